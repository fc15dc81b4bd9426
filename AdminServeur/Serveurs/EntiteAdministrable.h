#pragma once
// The common base of every button of the server bar (a managed server, the list of remote
// servers): names, icons, pages, per-server adapters found by class, a refresh service that
// re-reads the adapters and the open page every 10 seconds while the entity is connected,
// forced refreshes through the deferred jobs, and two lists of subscribers. Main thread only.
//
//   LEntite->EnregistrerObjet(&TGestionASMessages::ClasseStatique(), LMessages, true, true, true);
//   TGestionASMessages* LMessages = LEntite->Get_<TGestionASMessages>();   // nil when absent
//   LEntite->ForcerActualisation(true, 0, 0);                               // at the next main-loop step
//
// Deferred jobs may outlive their entity: they derive from TTraitementDiffereAbonneEntiteAdministrable,
// whose reference the entity clears before it goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AdminServeur/Serveurs/AbonnesEntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_CollectionAffichage.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/ServiceVarneActualisation.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

// The tick (milliseconds) that the entities, their jobs and their reconnection services read:
// the application services' clock, which tests replace (HorlogesServicesApplicationEssais.h).
inline int64_t TickServeursAdministres() { return TickHorloge(); }

class TEntiteAdministrable : public TObjetInterfacable
{
  VN_CLASSE(TEntiteAdministrable, TObjetInterfacable)
public:
  TEntiteAdministrable(const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                       const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes, const std::string& ANomIcone,
                       const std::string& ANomIcone64);
  ~TEntiteAdministrable() override;

  const std::string& GetNom() const { return FNom; }
  void SetNom(const std::string& ANom) { FNom = ANom; }
  const std::string& GetDescriptif() const { return FDescriptif; }
  void SetDescriptif(const std::string& ADescriptif) { FDescriptif = ADescriptif; }
  const std::string& GetIdentifiantUnique() const { return FIdentifiantUnique; }
  void SetIdentifiantUnique(const std::string& AIdentifiant) { FIdentifiantUnique = AIdentifiant; }
  bool GetAdministrateur() const { return FAdministrateur; }
  bool GetLocal() const { return FLocal; }
  IPtr<IDossierSpecial> GetDossierSpecial() const { return FDossierSpecial; }
  IPtr<IInformationApplication> GetInformationApplication() const { return FInformationApplication; }
  const std::string& GetNomIcone() const { return FNomIcone; }
  const std::string& GetNomIcone64() const { return FNomIcone64; }
  bool GetVerrouille() const { return FVerrouille; }
  IPtr<IGestionTraitementDiffere> GetTraitementsDifferes() const { return FTraitementsDifferes; }
  IPtr<IVerrouillageAdministrationAuthentification> GetVerrouillage() const { return FVerrouillage; }
  IPtr<ICollectionAffichage> GetCollectionAffichage() const { return FCollectionAffichage; }
  IPtr<IControleCollectionAffichage> GetHotePages() const { return FHotePages; }
  // Set by the main window while it shows the entity, cleared when it leaves.
  void SetHotePages(const IPtr<IControleCollectionAffichage>& AHote) { FHotePages = AHote; }
  bool EstAffiche() const { return FHotePages != nullptr; }
  TServiceVarneActualisation* GetServiceActualisation() const { return FServiceActualisation; }
  bool GetActualisationActive() const { return FServiceActualisation && FServiceActualisation->GetActif(); }

  IPtr<TObjInvocateurMultipleInterface> GetInvocateurDemandesAction() const { return FAbonnesDemandesAction; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAvantDestruction() const { return FAbonnesAvantDestruction; }

  // Owned objects are freed with the entity (they must not free themselves when their count
  // falls: TObjetInterfacable(false)). A refreshable object that is not an IActualisable is
  // only stored.
  void EnregistrerObjet(const TClasse* AClasse, TObject* AObjet, bool AActualisable, bool APrioritaire, bool APossede);
  // Nil when no adapter is registered under the class.
  template <class C>
  C* Get_() const
  {
    return static_cast<C*>(FAdaptateurs->Get_(&C::ClasseStatique(), true));
  }

  void AjouterActualisable(const IPtr<IActualisable>& AObjet, bool APrioritaire);
  void EnleverActualisable(const IPtr<IActualisable>& AObjet, bool APrioritaire);
  // A change of state makes the first pass after activation run at once.
  void ActiverActualisation(bool AActiver);
  // Queued in the main-loop queue; ADelai (ms) puts it off, AJusquA (tick) repeats it until then.
  void ForcerActualisation(bool AAvecPrioritaires, int64_t AJusquA, int64_t ADelai);

  virtual IPtr<ICollectionAffichage> CreerCollectionAffichage() = 0;
  virtual void SetVerrouille(bool AVerrouille) = 0;
  // 1 remote-servers list, 2 remote server, 3 local server.
  virtual uint8_t GetGenre() = 0;
  virtual std::string GetHint();
  virtual std::string GetLibelle();
  virtual bool EstCommunicationActive() { return false; }
  virtual bool EstConnecte() = 0;
  virtual void DemanderActualisation() { ForcerActualisation(true, 0, 0); }
  virtual std::string GetMessageHTML() = 0;
  // Authenticates the user and unlocks; true when unlocked.
  [[nodiscard]] virtual bool Deverrouiller() = 0;
  virtual bool AvecVerrouillage() { return EstConnecte(); }

  void AfterConstruction() override;
  void BeforeDestruction() override;

protected:
  void SetAdministrateur(bool A) { FAdministrateur = A; }
  void SetLocal(bool A) { FLocal = A; }
  void SetDossierSpecial(const IPtr<IDossierSpecial>& A) { FDossierSpecial = A; }
  void SetInformationApplication(const IPtr<IInformationApplication>& A) { FInformationApplication = A; }
  void SetVerrouilleChamp(bool A) { FVerrouille = A; }

private:
  std::string FNom;
  std::string FDescriptif;
  std::string FIdentifiantUnique;
  bool FAdministrateur = false;
  IPtr<IDossierSpecial> FDossierSpecial;
  IPtr<IGestionTraitementDiffere> FTraitementsDifferes;
  bool FLocal = false;
  IPtr<IInformationApplication> FInformationApplication;
  std::string FNomIcone;
  std::string FNomIcone64;
  std::unique_ptr<TDictionnaireObjetParClasse, TDestructeurObjet> FAdaptateurs;
  TServiceVarneActualisation* FServiceActualisation = nullptr;  // owned, released by Liberer
  IPtr<ICollectionAffichage> FCollectionAffichage;
  IPtr<IControleCollectionAffichage> FHotePages;
  IPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
  bool FVerrouille = false;
  IPtr<TObjInvocateurMultipleInterface> FAbonnesDemandesAction;
  IPtr<TObjInvocateurMultipleInterface> FAbonnesAvantDestruction;
};

// A deferred job bound to an entity: the entity clears the reference before it goes, and the
// job then does nothing and is dropped. The entity's invoker holds the job while it waits, so
// the job leaves it once it has run or is dropped.
class TTraitementDiffereAbonneEntiteAdministrable : public TTraitementDiffere, public IAbonneAvantDestructionEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereAbonneEntiteAdministrable, TTraitementDiffere, IAbonneAvantDestructionEntiteAdministrable)
public:
  explicit TTraitementDiffereAbonneEntiteAdministrable(TEntiteAdministrable* AEntite) : FEntite(AEntite) {}
  ~TTraitementDiffereAbonneEntiteAdministrable() override;
  void AfterConstruction() override;

  // Done at once when the entity is gone; otherwise the subclass's step.
  [[nodiscard]] bool Executer() final;
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override;
  void AvantDestruction() override;

  TEntiteAdministrable* GetEntite() const { return FEntite; }

protected:
  // Runs only while the entity exists; true when done.
  [[nodiscard]] virtual bool ExecuterPourEntite() = 0;
  // The state while the entity exists (the entity gone: dropped).
  virtual TypeEtatTraitementDiffere GetEtatPourEntite(bool AAbandonDemande) { return TTraitementDiffere::GetEtat(AAbandonDemande); }

private:
  void Desabonner();

  TEntiteAdministrable* FEntite;  // weak: cleared by AvantDestruction
};

class TTraitementDiffereForcerActualisation : public TTraitementDiffereAbonneEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereForcerActualisation, TTraitementDiffereAbonneEntiteAdministrable)
public:
  TTraitementDiffereForcerActualisation(TEntiteAdministrable* AEntite, TServiceVarneActualisation* AService, bool AAvecPrioritaires,
                                        int64_t AJusquA, int64_t ADelai);

protected:
  TypeEtatTraitementDiffere GetEtatPourEntite(bool AAbandonDemande) override;
  [[nodiscard]] bool ExecuterPourEntite() override;

private:
  TServiceVarneActualisation* FService;  // weak: lives as long as the entity
  bool FAvecPrioritaires;
  int64_t FEcheance = 0;
  int64_t FJusquA;
  int64_t FDelai;
};
