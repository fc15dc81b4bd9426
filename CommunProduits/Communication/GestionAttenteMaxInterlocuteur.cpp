#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{

// Holds a plain reference to its watcher, which owns it (through the registry) and removes it
// before it goes.
class TServiceAttenteMaxInterlocuteur : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceAttenteMaxInterlocuteur, TServiceVarneNonReentrant)
public:
  explicit TServiceAttenteMaxInterlocuteur(TGestionAttenteMaxInterlocuteur* AGestion) : TServiceVarneNonReentrant(true), FGestion(AGestion)
  {}
  bool Executer() override
  {
    FGestion->Surveiller();
    return true;
  }

private:
  TGestionAttenteMaxInterlocuteur* FGestion;  // weak
};
}  // namespace

int32_t DelaiAttenteMaxInterlocuteur()
{
  IPtr<ILecteurDelaiAttenteMax> LLecteur = TServiceInscrit<ILecteurDelaiAttenteMax>::Courant();
  return LLecteur ? LLecteur->DelaiAttenteMax() : DelaiAttenteMaxParDefaut;
}

void TInfoEchangeInterlocuteur::Interrompre(const std::string& AMessage)
{
  FInterlocuteur->InterrompreAttente(FIdSource, FIdCible, FNumeroAppel, FAutorisations, AMessage);
}

TGestionAttenteMaxInterlocuteur::TGestionAttenteMaxInterlocuteur()
    : TObjetInterfacable(true), FService(Creer<TServiceAttenteMaxInterlocuteur>(this))
{
  TServicesApplication::Ajouter(FService, dsiIdle, psiIndifferent, false);
}

TGestionAttenteMaxInterlocuteur::~TGestionAttenteMaxInterlocuteur()
{
  FService->SetActif(false);
  TServicesApplication::Enlever(FService);
}

bool TGestionAttenteMaxInterlocuteur::ServiceActif() const { return FService->GetActif(); }

void TGestionAttenteMaxInterlocuteur::DebuterEchange(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdSource,
                                                     const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations)
{
  if (FInterruptionEnCours)
    throw Exception(GestionAttenteMaxInterlocuteur_RS_InterruptionEnCours.Texte());
  FEchanges.push_back(
    IPtr<IInfoEchangeInterlocuteur>(Creer<TInfoEchangeInterlocuteur>(AInterlocuteur, AIdSource, AIdCible, ANumeroAppel, AAutorisations)));
  if (FEchanges.size() == 1)
    Activer();
}

void TGestionAttenteMaxInterlocuteur::TerminerEchange(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel)
{
  for (auto it = FEchanges.begin(); it != FEchanges.end(); ++it)
    if ((*it)->GetInterlocuteur().get() == AInterlocuteur.get() && (*it)->GetNumeroAppel() == ANumeroAppel) {
      FEchanges.erase(it);
      if (FEchanges.empty())
        Desactiver();
      return;
    }
}

void TGestionAttenteMaxInterlocuteur::Interrompre(const std::string& AMessage)
{
  if (FInterruptionEnCours)
    return;
  FInterruptionEnCours = true;
  // A copy: an interrupted call may end, and leave the list, while the others are interrupted.
  const std::vector<IPtr<IInfoEchangeInterlocuteur>> LEchanges = FEchanges;
  for (const auto& LEchange : LEchanges)
    LEchange->Interrompre(AMessage);
}

void TGestionAttenteMaxInterlocuteur::Activer() { FService->SetActif(true); }

void TGestionAttenteMaxInterlocuteur::Desactiver()
{
  FInterruptionEnCours = false;
  FService->SetActif(false);
}

void TTimeoutInterlocuteur::Activer()
{
  TGestionAttenteMaxInterlocuteur::Activer();
  FEcheance = FDureeMax == 0 ? INT64_MAX : TickHorloge() + FDureeMax;
}

void TTimeoutInterlocuteur::Surveiller()
{
  if (FEcheance != INT64_MAX && FEcheance < TickHorloge())
    Interrompre(GestionAttenteMaxInterlocuteur_RS_DureeMaxDepassee.Texte());
}
