#include "CommunProduits/Communication/ServiceCommunication.h"

#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

namespace
{
// The delegates hold a plain pointer: the service owns them and clears it when it goes, so that
// an invoker or a thread proxy that outlives the service reaches nothing.
class TDelegueAbonneCommunication : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TDelegueAbonneCommunication, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TDelegueAbonneCommunication(TServiceCommunication* AService) : FService(AService) {}
  void Oublier() { FService = nullptr; }

  void TraiterActivation() override
  {
    if (FService)
      FService->TraiterActivation();
  }
  void TraiterDesactivation() override
  {
    if (FService)
      FService->TraiterFinCommunication();
  }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal) override
  {
    if (FService)
      FService->TraiterOuvertureCanal(ACanal, ANomCanal);
  }
  void TraiterFermetureCanal(uint64_t ACanal) override
  {
    if (FService)
      FService->TraiterFermetureCanal(ACanal);
  }
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange) override
  {
    if (FService)
      FService->TraiterEnvoiDonnees(ACanal, AIdEchange);
  }
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    if (FService)
      FService->TraiterReceptionDonnees(ACanal, ADonnees);
  }
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override
  {
    if (FService)
      FService->TraiterErreur(ACanal, AMessage, AGravite);
  }
  void TraiterTrace(const std::string& ATrace) override
  {
    if (FService)
      FService->TraiterTrace(ATrace);
  }

private:
  TServiceCommunication* FService;  // weak
};

class TDelegueAvecPileActions : public TObjetInterfacable, public IAvecPileActionsAbonneCommunication
{
  VN_CLASSE(TDelegueAvecPileActions, TObjetInterfacable, IAvecPileActionsAbonneCommunication)
public:
  explicit TDelegueAvecPileActions(TServiceCommunication* AService) : FService(AService) {}
  // Called from the communication thread while the service lives: the service stops its thread
  // before it goes.
  void Oublier() { FService.store(nullptr); }

  void EmpilerAction(TActionAbonneCommunicationPossedee AAction) override
  {
    if (TServiceCommunication* LService = FService.load())
      LService->EmpilerActionAbonne(std::move(AAction));
  }

private:
  std::atomic<TServiceCommunication*> FService;  // weak
};

IAbonneCommunication* Abonnes(const IPtr<TObjInvocateurMultipleInterface>& AInvocateur)
{
  return AInvocateur ? static_cast<IAbonneCommunication*>(AInvocateur->GetInvocateurMultiple().get()) : nullptr;
}

IPtr<IAbonneServiceAvecDemandesDifferees> AbonnesDemandesDifferees(const IPtr<TObjInvocateurMultipleInterface>& AInvocateur)
{
  if (!AInvocateur)
    return nullptr;
  return AInvocateur->Invocateur<IAbonneServiceAvecDemandesDifferees>();
}
}  // namespace

TServiceCommunication::TServiceCommunication(const IPtr<IAttente>& AAttente, bool AActif, bool AReveilSurInactiviteLongue)
    : FAttente(AAttente), FActif(AActif), FReveilSurInactiviteLongue(AReveilSurInactiviteLongue)
{
  FDelegueAbonne = IPtr<IAbonneCommunication>(Creer<TDelegueAbonneCommunication>(this));
  FDelegueAvecPile = IPtr<IAvecPileActionsAbonneCommunication>(Creer<TDelegueAvecPileActions>(this));
}

TServiceCommunication::~TServiceCommunication()
{
  static_cast<TDelegueAbonneCommunication*>(FDelegueAbonne.get())->Oublier();
  static_cast<TDelegueAvecPileActions*>(FDelegueAvecPile.get())->Oublier();
}

void TServiceCommunication::SetActif(bool AActif)
{
  SetActifCommunication(AActif);
  // Events still queued (the deactivation among them) are replayed by the idle steps that the
  // wait keeps running, so that nothing is lost when the connector lets the service go.
  if (!AActif && ATraitementsEnAttente() && FAttente)
    FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionAttenteArretServiceCommunication>(this)), 0);
}

bool TServiceCommunication::Executer()
{
  if (FPileInvocations)
    FPileInvocations->Traiter();
  if (FDemandesDifferees[oedExecuterAvantTraitements]) {
    FDemandesDifferees[oedExecuterAvantTraitements] = false;
    if (auto LAbonnes = AbonnesDemandesDifferees(FInvocateurDemandesDifferees))
      LAbonnes->ExecuterDemandesDifferees(oedExecuterAvantTraitements);
  }
  TraiterActionsAbonne();
  if (FDemandesDifferees[oedExecuterApresTraitements]) {
    FDemandesDifferees[oedExecuterApresTraitements] = false;
    if (auto LAbonnes = AbonnesDemandesDifferees(FInvocateurDemandesDifferees))
      LAbonnes->ExecuterDemandesDifferees(oedExecuterApresTraitements);
  }
  if (FReveilSurInactiviteLongue)
    if (auto LAbonnes = AbonnesDemandesDifferees(FInvocateurDemandesDifferees))
      LAbonnes->VerifierInactivite();
  return !ATraitementsEnAttente();
}

void TServiceCommunication::SetActifCommunication(bool AActif)
{
  if (AActif == FActif)
    return;
  IPtr<TConditionAttenteActivationServiceCommunication> LCondition(Creer<TConditionAttenteActivationServiceCommunication>(AActif));
  IPtr<IInterface> LAbonne(static_cast<IAbonneCommunication*>(LCondition.get()));
  // Kept here: the connector may take its invoker back while the switch waits.
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = FInvocateurAbonnes;
  if (LInvocateur)
    LInvocateur->Abonner(LAbonne, false);
  struct TDesabonnement
  {
    IPtr<TObjInvocateurMultipleInterface>& Invocateur;
    IPtr<IInterface>& Abonne;
    ~TDesabonnement()
    {
      if (Invocateur)
        Invocateur->Desabonner(Abonne);
    }
  } LDesabonnement{LInvocateur, LAbonne};
  IPtr<IConditionFinDAttente> LAttendue(static_cast<IConditionFinDAttente*>(LCondition.get()));
  if (AActif) {
    Demarrer();
    FAttente->Attendre(LAttendue, 0);
    LCondition->LeverErreur();
    return;
  }
  DemanderArret(false);
  LCondition->SetDelai(DelaiArretServiceCommunication);
  FAttente->Attendre(LAttendue, DelaiArretServiceCommunication);
  if (FActif) {
    DemanderArret(true);
    LCondition->SetDelai(0);
    FAttente->Attendre(LAttendue, 0);
  }
}

void TServiceCommunication::Demarrer()
{
  if (TServicesApplication::GetArretEnCours(dsiIdle))
    throw CreerExceptionArretApplication();
}

void TServiceCommunication::DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption)
{
  FDemandesDifferees[AOption] = true;
}

int32_t TServiceCommunication::NouvelIdEchange()
{
  if (FIdEchange == INT32_MAX)
    FIdEchange = 0;
  return ++FIdEchange;
}

void TServiceCommunication::TraiterActivation()
{
  FActif = true;
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterActivation();
  // The idle steps, and with them the inactivity checks, must go on while nothing happens.
  if (FReveilSurInactiviteLongue && FAttente)
    FAttente->ActiverReveilSurInactiviteLongue();
}

void TServiceCommunication::TraiterFinCommunication()
{
  if (FActif) {
    if (FReveilSurInactiviteLongue && FAttente)
      FAttente->DesactiverReveilSurInactiviteLongue();
    FActif = false;
  }
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterDesactivation();
}

void TServiceCommunication::TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterOuvertureCanal(ACanal, ANomCanal);
}

void TServiceCommunication::TraiterFermetureCanal(uint64_t ACanal)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterFermetureCanal(ACanal);
}

void TServiceCommunication::TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterEnvoiDonnees(ACanal, AIdEchange);
}

void TServiceCommunication::TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterReceptionDonnees(ACanal, ADonnees);
}

void TServiceCommunication::TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterErreur(ACanal, AMessage, AGravite);
}

void TServiceCommunication::TraiterTrace(const std::string& ATrace)
{
  if (auto* LAbonnes = Abonnes(FInvocateurAbonnes))
    LAbonnes->TraiterTrace(ATrace);
}

bool TServiceCommunication::ATraitementsEnAttente() { return FDemandesDifferees[0] || FDemandesDifferees[1]; }

// --- Wait conditions ---

bool TConditionAttenteActivationServiceCommunication::EstFinie(bool AArretApplication, bool)
{
  if (!FFini) {
    if (AArretApplication && FActivationAttendue) {
      AjouterErreur(I_Attente_RS_ArretApplication.Texte());
      FFini = true;
    } else if (FEcheance != INT64_MAX && TickHorloge() > FEcheance) {
      AjouterErreur(ServiceCommunication_RS_DelaiOuvertureDepasse.Texte());
      FFini = true;
    }
  }
  return FFini;
}

void TConditionAttenteActivationServiceCommunication::SetDelai(int64_t ADelai)
{
  FFini = false;
  FEcheance = ADelai == 0 ? INT64_MAX : TickHorloge() + ADelai;
}

void TConditionAttenteActivationServiceCommunication::LeverErreur()
{
  if (FErreur)
    throw Exception(FTexteErreur);
}

void TConditionAttenteActivationServiceCommunication::TraiterActivation()
{
  if (FActivationAttendue)
    FFini = true;
}

void TConditionAttenteActivationServiceCommunication::TraiterDesactivation()
{
  if (FFini)
    return;
  if (FActivationAttendue && !FErreur)
    AjouterErreur(ServiceCommunication_RS_EchecOuvertureCanal.Texte());
  FFini = true;
}

void TConditionAttenteActivationServiceCommunication::TraiterErreur(uint64_t, const std::string& AMessage, TypeGraviteErreurCommunication)
{
  if (FActivationAttendue && !FFini)
    AjouterErreur(AMessage);
}

void TConditionAttenteActivationServiceCommunication::AjouterErreur(const std::string& AMessage)
{
  if (FErreur)
    FTexteErreur += "\r\n";
  FTexteErreur += AMessage;
  FErreur = true;
}

bool TConditionAttenteArretServiceCommunication::EstFinie(bool, bool)
{
  if (!FFini)
    FFini = !FService->GetActif() || FService->GetActifCommunication();
  return FFini;
}
