#pragma once
// The console lock: the watch of the user's activity, which locks after a delay without key or
// mouse input, and the lock itself with its button and delay menu. What "locked" means for the
// managed servers is the subclass's (TVerrouillageAdminAS).
//
//   IPtr<TVerrouillageAdminAS> LVerrou(Creer<TVerrouillageAdminAS>(LServeurs, LDocument, nullptr));
//   LVerrou->InitialiserBouton(LBoutonVerrou);
//
// Main thread only: the watch observes the main thread's messages and its timer is a platform timer.

#include <cstdint>

#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/ExtCtrls.h"

class TVnPopupMenu;

VN_RESOURCESTRING(VerrouillageAdministration_RS_Deverrouiller, "Déverrouiller l'accès à l'application.");
VN_RESOURCESTRING(VerrouillageAdministration_RS_Verrouiller, "Verrouiller l'accès à l'application.");
VN_RESOURCESTRING(VerrouillageAdministration_RS_ClicDroit, "Clic droit pour paramétrer le délais de verrouillage automatique.");
VN_RESOURCESTRING(VerrouillageAdministration_RS_3Min, "3 min");
VN_RESOURCESTRING(VerrouillageAdministration_RS_5Min, "5 min");
VN_RESOURCESTRING(VerrouillageAdministration_RS_10Min, "10 min");
VN_RESOURCESTRING(VerrouillageAdministration_RS_20Min, "20 min");
VN_RESOURCESTRING(VerrouillageAdministration_RS_30Min, "30 min");
VN_RESOURCESTRING(VerrouillageAdministration_RS_60Min, "60 min");

struct IControleurActiviteUtilisateur : IInterface
{
  VN_IID(IControleurActiviteUtilisateur, "{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
  virtual void Desactiver() = 0;
  // A delay of 0 keeps the watch stopped.
  virtual void Activer(const IPtr<IInterface>& AAbonne) = 0;
  // Stored in the settings document.
  virtual void SetDelai(int32_t ASecondes) = 0;
  virtual bool EstActif() = 0;
  virtual int32_t GetDelai() = 0;
  virtual void ReinitialiserDelai() = 0;
  virtual TDateTime GetMomentVerrouillage() = 0;
};

class TControleurActiviteUtilisateur : public TObjetInterfacable, public IControleurActiviteUtilisateur
{
  VN_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable, IControleurActiviteUtilisateur)
public:
  static constexpr int32_t DelaiParDefaut = 180;

  // ADelai 0: the stored delay, else the default one.
  TControleurActiviteUtilisateur(const IPtr<IPersistanceParametresApplicatif>& ADocument, int32_t ADelai);
  ~TControleurActiviteUtilisateur() override;

  void Desactiver() override;
  void Activer(const IPtr<IInterface>& AAbonne) override;
  void SetDelai(int32_t ASecondes) override;
  bool EstActif() override { return FMinuterie->GetEnabled(); }
  int32_t GetDelai() override { return FDelai; }
  void ReinitialiserDelai() override { FDelai = DelaiParDefaut; }
  TDateTime GetMomentVerrouillage() override { return FMomentVerrouillage; }

  // What the message filter does with each message of the main thread: keys and mouse count as
  // activity, a move only over an active console that really moved. Public for the tests.
  void ObserverMessage(const TMsg& AMessage);
  uint32_t GetIntervalleMinuterie() const { return FMinuterie->GetInterval(); }
  // The timer's event, as when the delay has elapsed.
  void SurMinuterie(TObject*);

protected:
  virtual void SurInactivite() = 0;
  // One of the console's windows has the focus.
  virtual bool ApplicationActive();

private:
  void SignalerActivite();
  void LireDelai();

  IPtr<IPersistanceParametresApplicatif> FDocument;
  int32_t FDelai = DelaiParDefaut;
  TDateTime FCreation = 0;
  TObjetPossede<TTimer> FMinuterie;
  int FFiltre = 0;
  IPtr<IInterface> FAbonne;
  TDateTime FMomentVerrouillage = 0;
  int64_t FDernierePosition = -1;
};

class TCustomVerrouillageAdmin : public TObjetInterfacable, public IVerrouillageAdministrationAuthentification
{
  VN_CLASSE(TCustomVerrouillageAdmin, TObjetInterfacable, IVerrouillageAdministrationAuthentification)
public:
  // AControleur nil: the lock's own watch, which queues the lock as a deferred job.
  TCustomVerrouillageAdmin(const IPtr<IPersistanceParametresApplicatif>& ADocument,
                           const IPtr<IControleurActiviteUtilisateur>& AControleur);
  ~TCustomVerrouillageAdmin() override;
  void AfterConstruction() override;

  bool GetVerrouille() override = 0;
  void SetVerrouille(bool AVerrouille) override;
  void Verrouiller() override;
  void ChangerVerrouillage(bool AVerrouille) override;
  int32_t GetDelaiVerrouillage() override { return FControleur->GetDelai(); }
  void SetDelaiVerrouillage(int32_t ASecondes) override;
  void ActiverSurveillance(bool AActive) override;
  TDateTime GetMomentVerrouillage() override { return FControleur->GetMomentVerrouillage(); }
  void InitialiserBouton(TVnFlatBoutonImage* ABouton) override;
  void ActualiserBouton(TVnFlatBoutonImage* ABouton) override;
  TAbonnesChangementVerrouillage& GetAbonnes() override { return FAbonnes; }

  IPtr<IControleurActiviteUtilisateur> GetControleur() const { return FControleur; }
  // The delay menu as last built (nil before the first right click).
  TVnPopupMenu* GetMenuDelai() const { return FMenuDelai; }
  // The right-button release on the lock button.
  void SurRelachementBouton(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);

protected:
  virtual void ChangerEtatVerrouillage(bool AVerrouille, bool AAutomatique) = 0;
  virtual bool EstToutVerrouille() = 0;
  // Shows the menu until it closes (tests see the call instead).
  virtual void AfficherMenuDelai(TVnPopupMenu* AMenu, int X, int Y);

private:
  void ConstruireMenuDelai();
  void SurChoixDelai(TObject* ASender);

  IPtr<IPersistanceParametresApplicatif> FDocument;
  IPtr<IControleurActiviteUtilisateur> FControleur;
  TVnPopupMenu* FMenuDelai = nullptr;  // owned
  TAbonnesChangementVerrouillage FAbonnes;
};

// The watch of the lock: inactivity queues the lock in the idle queue of the deferred jobs.
class TControleurActiviteUtilisateurVerrouillageIU : public TControleurActiviteUtilisateur
{
  VN_CLASSE(TControleurActiviteUtilisateurVerrouillageIU, TControleurActiviteUtilisateur)
public:
  TControleurActiviteUtilisateurVerrouillageIU(TCustomVerrouillageAdmin* AVerrouillage,
                                               const IPtr<IPersistanceParametresApplicatif>& ADocument, int32_t ADelai)
      : TControleurActiviteUtilisateur(ADocument, ADelai), FVerrouillage(AVerrouillage)
  {}

protected:
  void SurInactivite() override;

private:
  TCustomVerrouillageAdmin* FVerrouillage;  // weak: the lock owns this watch
};
