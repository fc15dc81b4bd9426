#include "AdminServeur/Serveurs/EntiteAdministrable.h"

TEntiteAdministrable::TEntiteAdministrable(const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                           const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes, const std::string& ANomIcone,
                                           const std::string& ANomIcone64)
    : FTraitementsDifferes(ATraitementsDifferes),
      FNomIcone(ANomIcone),
      FNomIcone64(ANomIcone64),
      FAdaptateurs(Creer<TDictionnaireObjetParClasse>(true)),
      FVerrouillage(AVerrouillage)
{
  FAbonnesDemandesAction =
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneDemandeActionSurEntiteAdministrable>(), geiPoursuivre);
  FAbonnesAvantDestruction =
    Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneAvantDestructionEntiteAdministrable>(), geiPoursuivre);
  FServiceActualisation = Creer<TServiceVarneActualisation>(10, [] { return TickServeursAdministres(); });
}

TEntiteAdministrable::~TEntiteAdministrable()
{
  // Jobs still queued for the entity forget it before anything of it goes.
  if (FAbonnesAvantDestruction) {
    FAbonnesAvantDestruction->Invocateur<IAbonneAvantDestructionEntiteAdministrable>()->AvantDestruction();
    FAbonnesAvantDestruction->ViderAbonnes();
  }
  if (FServiceActualisation) {
    FServiceActualisation->Liberer();
    FServiceActualisation = nullptr;
  }
  FAdaptateurs.reset();
}

void TEntiteAdministrable::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FCollectionAffichage = CreerCollectionAffichage();
}

void TEntiteAdministrable::BeforeDestruction()
{
  FCollectionAffichage = nullptr;
  FHotePages = nullptr;
  TObjetInterfacable::BeforeDestruction();
}

void TEntiteAdministrable::EnregistrerObjet(const TClasse* AClasse, TObject* AObjet, bool AActualisable, bool APrioritaire, bool APossede)
{
  FAdaptateurs->EnregistrerObjet(AClasse, AObjet, APossede);
  if (!AActualisable || !AObjet)
    return;
  IActualisable* LActualisable = nullptr;
  if (AObjet->GetInterface(IActualisable::IID, reinterpret_cast<void**>(&LActualisable))) {
    IPtr<IActualisable> LRef(LActualisable);
    LActualisable->_Release();  // GetInterface gave one reference, the holder took its own
    FServiceActualisation->Ajouter(LRef, APrioritaire);
  }
}

void TEntiteAdministrable::AjouterActualisable(const IPtr<IActualisable>& AObjet, bool APrioritaire)
{
  FServiceActualisation->Ajouter(AObjet, APrioritaire);
}

void TEntiteAdministrable::EnleverActualisable(const IPtr<IActualisable>& AObjet, bool APrioritaire)
{
  FServiceActualisation->Retirer(AObjet, APrioritaire);
}

void TEntiteAdministrable::ActiverActualisation(bool AActiver) { FServiceActualisation->SetActif(AActiver); }

void TEntiteAdministrable::ForcerActualisation(bool AAvecPrioritaires, int64_t AJusquA, int64_t ADelai)
{
  if (!FTraitementsDifferes)
    return;
  FTraitementsDifferes->AjouterTraitement(
    IPtr<TTraitementDiffere>(Creer<TTraitementDiffereForcerActualisation>(this, FServiceActualisation, AAvecPrioritaires, AJusquA, ADelai)),
    true);
}

std::string TEntiteAdministrable::GetHint() { return FDescriptif.empty() ? FNom : FNom + "\r\n" + FDescriptif; }

std::string TEntiteAdministrable::GetLibelle()
{
  return FInformationApplication ? FInformationApplication->LibelleVersion(4, olvNomComplet) : std::string();
}

// --- Jobs bound to an entity

TTraitementDiffereAbonneEntiteAdministrable::~TTraitementDiffereAbonneEntiteAdministrable() = default;

void TTraitementDiffereAbonneEntiteAdministrable::AfterConstruction()
{
  TTraitementDiffere::AfterConstruction();
  if (FEntite)
    FEntite->GetInvocateurAvantDestruction()->Abonner(IPtr<IInterface>(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this)),
                                                      false);
}

void TTraitementDiffereAbonneEntiteAdministrable::Desabonner()
{
  TEntiteAdministrable* LEntite = FEntite;
  FEntite = nullptr;
  if (LEntite)
    LEntite->GetInvocateurAvantDestruction()->Desabonner(IPtr<IInterface>(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this)));
}

bool TTraitementDiffereAbonneEntiteAdministrable::Executer()
{
  if (!FEntite)
    return true;
  // The job may be the last holder of itself once it leaves the invoker.
  IPtr<IInterface> LGarde(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this));
  bool LFini = true;
  try {
    LFini = ExecuterPourEntite();
  } catch (...) {
    Desabonner();
    throw;
  }
  if (LFini)
    Desabonner();
  return LFini;
}

TypeEtatTraitementDiffere TTraitementDiffereAbonneEntiteAdministrable::GetEtat(bool AAbandonDemande)
{
  TypeEtatTraitementDiffere LEtat = FEntite ? GetEtatPourEntite(AAbandonDemande) : etdAbandonner;
  if (LEtat == etdAbandonner && FEntite) {
    IPtr<IInterface> LGarde(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this));
    Desabonner();
  }
  return LEtat;
}

void TTraitementDiffereAbonneEntiteAdministrable::AvantDestruction()
{
  // Called from the entity's invoker, which is emptied right after: only the reference goes.
  FEntite = nullptr;
}

TTraitementDiffereForcerActualisation::TTraitementDiffereForcerActualisation(TEntiteAdministrable* AEntite,
                                                                             TServiceVarneActualisation* AService, bool AAvecPrioritaires,
                                                                             int64_t AJusquA, int64_t ADelai)
    : TTraitementDiffereAbonneEntiteAdministrable(AEntite),
      FService(AService),
      FAvecPrioritaires(AAvecPrioritaires),
      FJusquA(AJusquA),
      FDelai(ADelai)
{
  if (ADelai != 0)
    FEcheance = TickServeursAdministres() + ADelai;
}

TypeEtatTraitementDiffere TTraitementDiffereForcerActualisation::GetEtatPourEntite(bool AAbandonDemande)
{
  if (AAbandonDemande || !FService || !FService->GetActif())
    return etdAbandonner;
  if (FEcheance != 0 && TickServeursAdministres() < FEcheance)
    return etdPlusTard;
  return etdExecuter;
}

bool TTraitementDiffereForcerActualisation::ExecuterPourEntite()
{
  if (FService->Entrer()) {
    try {
      FService->Actualiser(FAvecPrioritaires);
    } catch (const Exception&) {
      // A page that fails its refresh must not stop the main loop's jobs.
    }
    FService->Sortir();
  }
  if (FJusquA != 0 && TickServeursAdministres() < FJusquA)
    GetEntite()->ForcerActualisation(FAvecPrioritaires, FJusquA, FDelai);
  return true;
}
