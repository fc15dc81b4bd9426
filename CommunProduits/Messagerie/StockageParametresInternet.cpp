#include "CommunProduits/Messagerie/StockageParametresInternet.h"

bool TConditionFinDAttenteMajJetonsOAuthSmtp::EstFinie(bool AArretApplication, bool /*AAvantBlocage*/)
{
  if (AArretApplication && ArreterSiAbandon) {
    FService->DemanderArret();
    ArreterSiAbandon = false;
  }
  return !FService->GetActif();
}

TStockageParametresInternet::TStockageParametresInternet(uint8_t AGenreStrategie, uint8_t AOptions,
                                                         IPtr<IInformationApplication> AInformation, IPtr<IDossierSpecial> ADossierSpecial,
                                                         IPtr<ISessionsClientsHttp> ASessions, IPtr<IAttente> AAttente,
                                                         IPtr<IListePersistanceParametresApplicatif> AListe,
                                                         IPtr<IInfosPorteeStockageParametresMessagerie> APortee,
                                                         THorlogeJetonsOAuth AHorloge)
    : FGenreStrategie(AGenreStrategie),
      FOptions(AOptions),
      FPortee(std::move(APortee)),
      FInformation(std::move(AInformation)),
      FDossierSpecial(std::move(ADossierSpecial)),
      FSessions(std::move(ASessions)),
      FAttente(std::move(AAttente)),
      FListe(std::move(AListe)),
      FService(Creer<TServiceVarneActualisationJetonsOAuthSmtp>(std::move(AHorloge))),
      FServiceActualisation(FService)
{
  FStrategieComptes = StrategieComptesParDefaut();
  FStrategieConfig = StrategieConfigParDefaut();
}

TStockageParametresInternet::~TStockageParametresInternet()
{
  if (FServiceActualisation && FServiceActualisation->GetActif()) {
    FServiceActualisation->DemanderArret();
    if (FAttente)
      FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionFinDAttenteMajJetonsOAuthSmtp>(FServiceActualisation, false)), 0);
  }
  // a request that still runs (no wait service, or the wait abandoned) ends without this store
  FService->OublierStockage();
}

IPtr<IStrategieComptesExpediteur> TStockageParametresInternet::StrategieComptesParDefaut() const
{
  switch (FGenreStrategie) {
    case GenreStockageFichierParametres:
      return IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesExpediteurXCFG>(FPortee, FInformation, FDossierSpecial, FListe));
    case GenreStockageRegistre: return IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesExpediteurRegistre>());
    default: return nullptr;
  }
}

IPtr<IStrategieConfigSmtp> TStockageParametresInternet::StrategieConfigParDefaut() const
{
  switch (FGenreStrategie) {
    case GenreStockageFichierParametres:
      return IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigSMTPXCFG>(FPortee, FInformation, FDossierSpecial, FListe));
    case GenreStockageRegistre: return IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigSmtpRegistre>());
    default: return nullptr;
  }
}

TypeParametresEmail TStockageParametresInternet::GetParametresEmail()
{
  TypeParametresSmtp LParametres = LireParametresSmtp();
  if (LParametres.ParametresIncomplets())
    throw EAbort(ParametresInternet_RS_ParametresIncomplets.Texte());
  if (LParametres.JetonsOAuthAMettreAJour())
    throw Exception(StockageParametresInternet_RS_JetonsAActualiser.Texte());
  TypeParametresEmail LResultat;
  if (FGestionnaire) {
    LResultat.MethodeEnvoiEMail = FGestionnaire->CreerMethodeEnvoiEMail(LParametres);
    LResultat.ConvertisseurEMail = FGestionnaire->CreerConvertisseurEMail(LParametres);
    LResultat.ProtectionEnvoi = FGestionnaire->CreerProtectionEnvoi(LParametres);
  }
  return LResultat;
}

TypeParametresSmtp TStockageParametresInternet::LireParametresSmtp()
{
  TypeParametresSmtp LParametres;
  LParametres.ComptesExpediteur = LireComptesExpediteur();
  LParametres.ConfigSmtp = LireConfigSmtp();
  return LParametres;
}

void TStockageParametresInternet::EcrireParametresSmtp(const TypeParametresSmtp& AParametres)
{
  EcrireComptesStrategie(AParametres.ComptesExpediteur);
  EcrireConfigSmtp(AParametres.ConfigSmtp);
}

TypeComptesExpediteur TStockageParametresInternet::LireComptesStrategie()
{
  return FStrategieComptes ? FStrategieComptes->Lire() : ComptesExpediteurParDefaut;
}

void TStockageParametresInternet::EcrireComptesStrategie(const TypeComptesExpediteur& AComptes)
{
  if (FStrategieComptes)
    FStrategieComptes->Ecrire(AComptes);
}

TypeInfoExpediteurSmtp TStockageParametresInternet::GetInfoExpediteur() { return LireComptesStrategie().GetInfoExpediteur(); }

TypeComptesExpediteur TStockageParametresInternet::LireComptesExpediteur()
{
  TypeComptesExpediteur LComptes = LireComptesStrategie();
  if (FOptions & OptionStockageEnvoiDepuisLePoste)
    LComptes.EnvoyerSurLeServeur = false;
  return LComptes;
}

void TStockageParametresInternet::EcrireComptesExpediteur(const TypeComptesExpediteur& AComptes)
{
  EcrireComptesStrategie(AComptes);
  IPtr<INotificationComptesExpediteur> LNotification;
  if (FNotification && Supports(FNotification, LNotification))
    LNotification->ComptesExpediteurModifies();
}

TypeConfigSmtp TStockageParametresInternet::LireConfigSmtp()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  if (FStrategieConfig)
    LConfig = FStrategieConfig->Lire();
  MettreAJourRevision(LConfig);
  return LConfig;
}

void TStockageParametresInternet::EcrireConfigSmtp(const TypeConfigSmtp& AConfig)
{
  if (FStrategieConfig)
    FStrategieConfig->Ecrire(AConfig);
  MettreAJourRevision(AConfig);
}

void TStockageParametresInternet::MettreAJourRevision(const TypeConfigSmtp& AConfig)
{
  if (FRevision != 0 && AConfig.Equals(FDerniereConfig))
    return;
  ++FRevision;
  FDerniereConfig = AConfig;
}

void TStockageParametresInternet::SetStrategieComptesExpediteur(const IPtr<IStrategieComptesExpediteur>& AStrategie)
{
  FStrategieComptes = AStrategie ? AStrategie : StrategieComptesParDefaut();
}

void TStockageParametresInternet::SetStrategieConfigSmtp(const IPtr<IStrategieConfigSmtp>& AStrategie)
{
  FStrategieConfig = AStrategie ? AStrategie : StrategieConfigParDefaut();
}

uint8_t TStockageParametresInternet::MettreAJourJetonsOAuth(bool AAttendre)
{
  for (;;) {
    FEtatMajJetons = FServiceActualisation->Actualiser(IPtr<IStockageParametresInternet>(this), FSessions);
    if (!AAttendre || FEtatMajJetons != EtatJetonsActualisationEnCours || !FAttente)
      return FEtatMajJetons;
    FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionFinDAttenteMajJetonsOAuthSmtp>(FServiceActualisation, true)), 0);
  }
}
