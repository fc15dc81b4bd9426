#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"

void TAbonneReponseServiceInvocableSynchrone::SurFin(bool AAvecErreur, const std::string& AMessage)
{
  if (FFinie)
    return;
  FFinie = true;
  if (AAvecErreur && !FException)
    FException = std::make_exception_ptr(Exception(AMessage));
}

bool TAbonneReponseServiceInvocableSynchrone::EstFinie(bool AArretApplication, bool)
{
  if (AArretApplication && FInterruptible && !FFinie) {
    FInterrompue = true;
    FFinie = true;
  }
  return FFinie;
}

void TAbonneReponseServiceInvocableSynchrone::Attendre(TBytes& AReponse, const IPtr<IAttente>& AAttente, int64_t ADelaiMaxAvantVerif)
{
  AAttente->Attendre(IPtr<IConditionFinDAttente>(this), ADelaiMaxAvantVerif);
  if (FException)
    std::rethrow_exception(FException);
  if (FInterrompue)
    throw EAbort(InvocateurInterlocuteur_RS_AttenteInterrompue.Texte());
  AReponse = FReponse;
}

void TInvocateurServiceInterlocuteur::Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres,
                                               int32_t AAutorisations, bool AAsynchronePossible)
{
  TGUID LPropre = FInterlocuteur->GetIdentifiant();
  TBytes LAnnexes = FInterlocuteur->GetDonneesAnnexes(AAutorisations);
  if (AAsynchronePossible) {
    FInterlocuteur->Envoyer(LPropre, FIdCible, 0, AAutorisations, AGuidService, AIndiceMethode, AParametres, LAnnexes);
    AParametres.clear();
    AReponse.clear();
    return;
  }
  IPtr<IAbonneReponseServiceInvocableSynchrone> LAbonne(
    Creer<TAbonneReponseServiceInvocableSynchrone>((AAutorisations & AutorisationAttenteNonInterruptible) == 0));
  IPtr<IGestionnaireReponsesServicesInvocables> LReponses = FInterlocuteur->GetGestionnaireReponses();
  int32_t n = LReponses->EnregistrerAbonne(LAbonne);
  if (FPatience) {
    // The exchange is known to the patience object before the call leaves: a refusal
    // ("Interruption en cours.") then leaves nothing running on the server nor pending here.
    try {
      FPatience->DebuterEchange(FInterlocuteur, LPropre, FIdCible, n, AAutorisations);
    } catch (...) {
      LReponses->Abandonner(n, false, std::string());
      throw;
    }
  }
  try {
    try {
      FInterlocuteur->Envoyer(LPropre, FIdCible, n, AAutorisations, AGuidService, AIndiceMethode, AParametres, LAnnexes);
    } catch (...) {
      LReponses->Abandonner(n, false, std::string());
      throw;
    }
    AParametres.clear();
    LAbonne->Attendre(AReponse, FAttente, FPatience ? 500 : 0);
  } catch (...) {
    if (FPatience)
      FPatience->TerminerEchange(FInterlocuteur, n);
    throw;
  }
  if (FPatience)
    FPatience->TerminerEchange(FInterlocuteur, n);
}

void TInvocateurNotificationInterlocuteur::Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode,
                                                    TBytes& AParametres, int32_t AAutorisations, bool)
{
  AReponse.clear();
  int32_t LDrapeaux = AAutorisations | AutorisationNotificationCS | AutorisationRoutageSilencieux;
  TBytes LAnnexes = FInterlocuteur->GetDonneesAnnexes(LDrapeaux);
  TGUID LPropre = FInterlocuteur->GetIdentifiant();
  struct TFinRestriction
  {
    IInterlocuteur* Interlocuteur;
    bool Active;
    ~TFinRestriction()
    {
      if (Active)
        Interlocuteur->DefinirCibleNotification(TGUID{});
    }
  } LFin{FInterlocuteur.get(), (AAutorisations & AutorisationCibleNotificationUnique) != 0};
  for (const TGUID& LId : FInterlocuteur->GetIdentifiantsConnectes())
    if (FInterlocuteur->AccepteNotification(LId, LDrapeaux))
      FInterlocuteur->Envoyer(LPropre, LId, 0, LDrapeaux, AGuidService, AIndiceMethode, AParametres, LAnnexes);
}

void TAbonneInterlocuteurPourCallback::SurSuppressionIdentifiantImage(const TGUID& AIdentifiant)
{
  if (FInvocateur && !FInvocateur->GetPairDisparu() && AIdentifiant == FInvocateur->GetIdCible())
    FInvocateur->SignalerPairDisparu();
}

TInvocateurCallbackInterlocuteur::TInvocateurCallbackInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t AOptions,
                                                                   const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations)
    : TInvocateurInterlocuteur(AInterlocuteur, AOptions, true),
      FIdCible(AIdCible),
      FNumeroAppel(ANumeroAppel),
      FDrapeaux(AAutorisations | AutorisationSansReponse | AutorisationRoutageSilencieux)
{
  FDisparitions = Interroger<IAvecAbonnesDisparitionPairs>(FInterlocuteur);
  if (FDisparitions) {
    FAbonne = IPtr<IAbonneDisparitionPair>(Creer<TAbonneInterlocuteurPourCallback>(this));
    FDisparitions->AbonnerDisparitionPair(FAbonne);
  }
}

TInvocateurCallbackInterlocuteur::~TInvocateurCallbackInterlocuteur()
{
  if (FDisparitions)
    FDisparitions->DesabonnerDisparitionPair(FAbonne);
  if (FPairDisparu)
    return;
  try {
    FInterlocuteur->Envoyer(FInterlocuteur->GetIdentifiant(), FIdCible, FNumeroAppel, FDrapeaux, TGUID{}, -1, {},
                            FInterlocuteur->GetDonneesAnnexes(FDrapeaux));
  } catch (...) {
    // A channel already closed has ended the callback on the other side too.
  }
}

void TInvocateurCallbackInterlocuteur::Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres,
                                                int32_t AAutorisations, bool)
{
  AReponse.clear();
  if (FPairDisparu)
    return;
  int32_t LDrapeaux = AAutorisations | FDrapeaux;
  FInterlocuteur->Envoyer(FInterlocuteur->GetIdentifiant(), FIdCible, FNumeroAppel, LDrapeaux, AGuidService, AIndiceMethode, AParametres,
                          FInterlocuteur->GetDonneesAnnexes(LDrapeaux));
  AParametres.clear();
}

IPtr<IInvocateurService> TFabriqueInvocateursInterlocuteurs::CreerInvocateur(const IPtr<IInterlocuteur>& AInterlocuteur,
                                                                             const TGUID& AIdCible, int32_t ANumeroAppel,
                                                                             int32_t AAutorisations)
{
  if (ANumeroAppel != 0)
    return IPtr<IInvocateurService>(
      Creer<TInvocateurCallbackInterlocuteur>(AInterlocuteur, FOptions, AIdCible, ANumeroAppel, AAutorisations));
  return IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(AInterlocuteur, FOptions, AIdCible, FAttente, FPatience));
}
