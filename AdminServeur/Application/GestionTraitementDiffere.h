#pragma once
// The deferred-jobs service of the graphical process: an idle queue and a main-loop queue, each
// run one job per step by an application service of its own, and a dictionary of menu items so
// that a menu action can be triggered by name, at once or later.
//
//   IPtr<IGestionTraitementDiffere> LTraitements(Creer<TGestionTraitementDiffere>());
//   LTraitements->AjouterCallback([this] { ChangerPage(); }, true);
//   ...
//   LTraitements->Arreter();   // once the message loop has ended
//
// Both queues share one re-entry counter: while a job runs, the messages a blocking wait pumps
// inside it run no other job, unless the job allows re-entry. Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"

VN_RESOURCESTRING(GestionTraitementDiffere_RS_DoublonsNonAutorises, "Doublons non autorisés");

// Runs the click handler of a menu item with the sender; what the handler raises is swallowed.
class TTraitementDiffereMenu : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereMenu, TTraitementDiffere)
public:
  TTraitementDiffereMenu(TMenuItem* AItem, TObject* ASender) : FItem(AItem), FSender(ASender) {}
  [[nodiscard]] bool Executer() override;
  // The item is being freed: the job will do nothing.
  void OublierItem(const TComponent* AItem)
  {
    if (AItem == FItem)
      FItem = nullptr;
  }

private:
  TMenuItem* FItem;  // weak: the menu owns it; cleared by the service when it is freed
  TObject* FSender;  // weak
};

class TTraitementDiffereNotifyEvent : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereNotifyEvent, TTraitementDiffere)
public:
  TTraitementDiffereNotifyEvent(TNotifyEvent AEvenement, TObject* ASender, bool ALibererSender)
      : FEvenement(AEvenement), FSender(ASender), FLibererSender(ALibererSender)
  {}
  [[nodiscard]] bool Executer() override;

private:
  TNotifyEvent FEvenement;
  TObject* FSender;  // owned once run when FLibererSender
  bool FLibererSender;
};

class TTraitementDiffereCallback : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereCallback, TTraitementDiffere)
public:
  explicit TTraitementDiffereCallback(std::function<void()> AMethode) : FMethode(std::move(AMethode)) {}
  [[nodiscard]] bool Executer() override;

private:
  std::function<void()> FMethode;
};

// The base of jobs that must wait until no other window is open and no input is in progress (the
// lock, the main window's page changes). Given a control to keep, its creation already closes
// every other window and ends the input; it stays not ready while something was still found.
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TTraitementDiffere)
public:
  explicit TTraitementDiffereApresSortieSaisieEtFermetureFiches(TControl* AControleAConserver);
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override;

protected:
  TControl* FControleAConserver;  // weak: the main form, which outlives the queues
};

class TServiceTraitementDiffere;

class TGestionTraitementDiffere : public TObjetInterfacable, public IGestionTraitementDiffere
{
  VN_CLASSE(TGestionTraitementDiffere, TObjetInterfacable, IGestionTraitementDiffere)
public:
  TGestionTraitementDiffere();
  ~TGestionTraitementDiffere() override;

  void EnregistrerMenus(TMenu* AMenu) override;
  void EnregistrerMenu(TMenuItem* AItem) override;
  bool AjouterNotifyEvent(TNotifyEvent AEvenement, TObject* ASender, bool ALibererSender, bool ABouclePrincipale) override;
  bool ExecuterMenu(const std::string& ANom, TObject* ASender, bool AImmediat, bool ABouclePrincipale) override;
  bool AjouterTraitement(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale) override;
  bool AjouterCallback(const std::function<void()>& AMethode, bool ABouclePrincipale) override;
  bool ContientTraitements() override;
  bool ContientTraitement(const std::string& ALibelle) override;
  void Arreter() override;

  // One step of a queue: at most one ready job runs; true when nothing is left to run now.
  bool Traiter(bool ABouclePrincipale);
  // The 500 ms timer that wakes the loop while a job is queued, so that a waiting job is asked again.
  bool MinuterieActive() const { return FMinuterie->GetEnabled(); }

private:
  friend class TServiceTraitementDiffere;
  class TSurveillantMenus;
  using TFile = std::deque<IPtr<TTraitementDiffere>>;

  TFile& File(bool ABouclePrincipale) { return ABouclePrincipale ? FFileBouclePrincipale : FFileIdle; }
  bool Ajouter(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale);
  void Retirer(TFile& AFile, const IPtr<TTraitementDiffere>& ATraitement);
  void ActualiserMinuterie();
  void SurMinuterie(TObject*) {}
  void OublierMenu(TComponent* AItem);

  std::map<std::string, TMenuItem*> FMenus;  // weak: forgotten when an item is freed
  TObjetPossede<TSurveillantMenus> FSurveillant;
  TFile FFileIdle;
  TFile FFileBouclePrincipale;
  int32_t FCompteurReentrance = 0;
  IPtr<IServiceVarne> FServiceIdle;
  IPtr<IServiceVarne> FServiceBouclePrincipale;
  TObjetPossede<TTimer> FMinuterie;
};
