#include "CommunProduits/Fondation/ServiceVarneActualisation.h"

#include <algorithm>

#include "Plateforme/Threads/Thread.h"

TServiceVarneActualisation::TServiceVarneActualisation(int APeriodeSecondes, THorloge AHorloge)
    : TObjetInterfacable(false),
      FPeriode(static_cast<int64_t>(APeriodeSecondes) * 1000),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&TickMonotoneMs))
{}

TServiceVarneActualisation::~TServiceVarneActualisation() = default;

void TServiceVarneActualisation::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  // Registered once whole, so that the registry's reference counts a finished object.
  RecensementServicesVarne()->Ajouter(IPtr<IServiceVarne>(this), dsiIdle, psiIndifferent, false);
  FInscrit = true;
}

void TServiceVarneActualisation::BeforeDestruction()
{
  Desinscrire();
  TObjetInterfacable::BeforeDestruction();
}

void TServiceVarneActualisation::Desinscrire()
{
  FPrioritaires.clear();
  FNormaux.clear();
  FActif = false;
  if (!FInscrit)
    return;
  FInscrit = false;
  RecensementServicesVarne()->Enlever(IPtr<IServiceVarne>(this));
}

void TServiceVarneActualisation::Liberer()
{
  Desinscrire();
  TObjetInterfacable::Liberer();
}

void TServiceVarneActualisation::SetActif(bool AActif)
{
  if (AActif == FActif)
    return;
  FActif = AActif;
  FProchaineEcheance = 0;
}

bool TServiceVarneActualisation::Executer()
{
  int64_t LMaintenant = FHorloge();
  if (FProchaineEcheance == 0 || LMaintenant >= FProchaineEcheance) {
    FProchaineEcheance = LMaintenant + FPeriode;
    Actualiser(true);
  }
  return true;
}

bool TServiceVarneActualisation::Entrer()
{
  if (FCompteurEntrees != 0)
    return false;
  FCompteurEntrees = 1;
  return true;
}

void TServiceVarneActualisation::Sortir() { --FCompteurEntrees; }

void TServiceVarneActualisation::Ajouter(const IPtr<IActualisable>& AObjet, bool APrioritaire)
{
  if (!AObjet)
    return;
  std::vector<IPtr<IActualisable>>& LListe = APrioritaire ? FPrioritaires : FNormaux;
  if (std::find(LListe.begin(), LListe.end(), AObjet) == LListe.end())
    LListe.push_back(AObjet);
}

void TServiceVarneActualisation::Retirer(const IPtr<IActualisable>& AObjet, bool APrioritaire)
{
  std::vector<IPtr<IActualisable>>& LListe = APrioritaire ? FPrioritaires : FNormaux;
  auto LPosition = std::find(LListe.begin(), LListe.end(), AObjet);
  if (LPosition != LListe.end())
    LListe.erase(LPosition);
}

void TServiceVarneActualisation::Actualiser(bool AAvecPrioritaires)
{
  if (IPtr<ITestListeDeroulanteOuverte> LTest = TServiceInscrit<ITestListeDeroulanteOuverte>::Courant())
    if (LTest->ListeDeroulanteOuverte())
      return;
  if (AAvecPrioritaires)
    Actualiser(FPrioritaires);
  Actualiser(FNormaux);
}

void TServiceVarneActualisation::Actualiser(const std::vector<IPtr<IActualisable>>& AListe)
{
  // A refreshed object may withdraw itself or others from the list: the walk goes over a copy
  // and skips what has left the list meanwhile.
  const std::vector<IPtr<IActualisable>> LCopie = AListe;
  for (const IPtr<IActualisable>& LObjet : LCopie) {
    if (!FActif || std::find(AListe.begin(), AListe.end(), LObjet) == AListe.end())
      continue;
    try {
      LObjet->Actualiser();
    } catch (const EAbort&) {
      return;
    } catch (const std::exception&) {
      // A page that fails to refresh does not stop the others.
    }
  }
}
