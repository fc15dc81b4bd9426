#pragma once
// The two windows that host the machine configuration screen: the plain main window of the
// elevated configuration mode, which another copy of the program may ask to end, and the
// skinned dialog the console opens in its own process. Both give the screen their whole client
// area, refresh it on F5 and ask it before closing.
//
//   auto* LFiche = Creer<TFicheConfigAdminWindowsSkinnee>(AProprietaire);
//   if (LFiche->Configurer(LParam, LSessions, LAttente)) LFiche->ShowModal();

#include <memory>

#include "AdminServeur/Application/ApplicationConfigAdminWindows.h"
#include "AdminServeur/Application/MessagesInterProcessus.h"
#include "AdminServeur/Machine/FrameConfigAdminWindows.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Vcl/Forms.h"

class TTimer;

// What both hosts do with their frame.
class THoteConfigAdminWindows
{
public:
  TFrameConfigAdminWindows* Frame() const { return FFrame; }

protected:
  // Creates the frame over the whole client area of AFiche, with F5 and the close check.
  void CreerFrame(TCustomForm* AFiche);
  bool ConfigurerFrame(TCustomForm* AFiche, const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                       const IPtr<IAttente>& AAttente);
  void TouchePressee(TObject* ASender, WPARAM& ATouche, TShiftState AShift);
  void FermetureDemandee(TObject* ASender, bool& ACanClose);

  TFrameConfigAdminWindows* FFrame = nullptr;  // owned by the form as a component
};

class TFicheConfigAdminWindows : public TForm, public THoteConfigAdminWindows, public IFicheConfigAdminWindows
{
  VN_CLASSE(TFicheConfigAdminWindows, TForm)
public:
  // How often the stop requests of other copies are read.
  static constexpr uint32_t IntervalleMessagesInterProcessus = 250;

  explicit TFicheConfigAdminWindows(TComponent* AOwner = nullptr);
  ~TFicheConfigAdminWindows() override;
  void AfterConstruction() override;

  // Sets the caption to the request's title; whether the screen has something to show.
  bool Configurer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente);
  bool Demarrer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                const IPtr<IAttente>& AAttente) override
  {
    return Configurer(AParam, ASessions, AAttente);
  }
  // The stop request of another copy.
  const TMessageInterProcessus& MessageArret() const { return FMessageArret; }
  void TraiterDemandesInterProcessus();

protected:
  void WndProc(TMessage& AMessage) override;

private:
  void FicheFermee(TObject* ASender, TCloseAction& AAction);
  void MinuterieMessagesTimer(TObject* ASender);

  TMessageInterProcessus FMessageArret;
  std::unique_ptr<TEcouteMessagesInterProcessus> FEcoute;
  TTimer* FMinuterie = nullptr;  // owned by the form as a component
};

class TFicheConfigAdminWindowsSkinnee : public TVnSkinForm, public THoteConfigAdminWindows
{
  VN_CLASSE(TFicheConfigAdminWindowsSkinnee, TVnSkinForm)
public:
  explicit TFicheConfigAdminWindowsSkinnee(TComponent* AOwner = nullptr);

  bool Configurer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente);

protected:
  void ConstruireFiche() override;
};
