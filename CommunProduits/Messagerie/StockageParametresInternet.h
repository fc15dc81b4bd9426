#pragma once
// This machine's mail settings store: the strategies of one kind (0: the shared settings file,
// 1: the user's registry, other values: none), the revision of the SMTP settings, the sending
// method manager, the settings editor, and the background refresh of the OAuth tokens, which it
// owns.
//
//   IPtr<IStockageParametresInternet> LStockage(Creer<TStockageParametresInternet>(
//     GenreStockageFichierParametres, OptionStockageEnvoiDepuisLePoste, LIdentite, LDossiers, LSessions, LAttente, LListe, nullptr));
//   uint8_t LEtat = LStockage->MettreAJourJetonsOAuth(true);   // waits while a refresh runs
//
// Destroying the store while a refresh runs stops the refresh and waits for the end of its request.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/ActualisationJetonsOAuthSmtp.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "CommunProduits/Messagerie/StrategiesParametresSMTP.h"

VN_RESOURCESTRING(StockageParametresInternet_RS_JetonsAActualiser,
                  "Les jetons OAuth pour l'envoi des e-mails doivent d'abord être actualisés.");

inline constexpr uint8_t GenreStockageFichierParametres = 0;
inline constexpr uint8_t GenreStockageRegistre = 1;

// Ends a wait once the refresh service runs no refresh; a wait being abandoned first asks the
// service to stop, once, when ArreterSiAbandon is set.
class TConditionFinDAttenteMajJetonsOAuthSmtp : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionFinDAttenteMajJetonsOAuthSmtp, TObjetInterfacable, IConditionFinDAttente)
public:
  TConditionFinDAttenteMajJetonsOAuthSmtp(IPtr<IServiceVarneActualisationJetonsOAuthSmtp> AService, bool AArreterSiAbandon)
      : FService(std::move(AService)), ArreterSiAbandon(AArreterSiAbandon)
  {}
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

private:
  IPtr<IServiceVarneActualisationJetonsOAuthSmtp> FService;

public:
  bool ArreterSiAbandon;
};

class TStockageParametresInternet : public TObjetInterfacable, public IStockageParametresInternet
{
  VN_CLASSE(TStockageParametresInternet, TObjetInterfacable, IStockageParametresInternet)
public:
  // AHorloge: the clock of the token refresh (TickCountMs when nil).
  TStockageParametresInternet(uint8_t AGenreStrategie, uint8_t AOptions, IPtr<IInformationApplication> AInformation,
                              IPtr<IDossierSpecial> ADossierSpecial, IPtr<ISessionsClientsHttp> ASessions, IPtr<IAttente> AAttente,
                              IPtr<IListePersistanceParametresApplicatif> AListe, IPtr<IInfosPorteeStockageParametresMessagerie> APortee,
                              THorlogeJetonsOAuth AHorloge = nullptr);
  ~TStockageParametresInternet() override;

  TypeParametresEmail GetParametresEmail() override;
  TypeParametresSmtp LireParametresSmtp() override;
  void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) override;
  TypeInfoExpediteurSmtp GetInfoExpediteur() override;
  TypeComptesExpediteur LireComptesExpediteur() override;
  void EcrireComptesExpediteur(const TypeComptesExpediteur& AComptes) override;
  TypeConfigSmtp LireConfigSmtp() override;
  void EcrireConfigSmtp(const TypeConfigSmtp& AConfig) override;
  int32_t GetRevisionConfigSmtp() override { return FRevision; }
  uint8_t GetEtatMajJetonsOAuth() override { return FEtatMajJetons; }
  void SetStrategieComptesExpediteur(const IPtr<IStrategieComptesExpediteur>& AStrategie) override;
  void SetStrategieConfigSmtp(const IPtr<IStrategieConfigSmtp>& AStrategie) override;
  uint8_t GetOptions() override { return FOptions; }
  void SetNotificationComptesExpediteur(const IPtr<IInterface>& ANotification) override { FNotification = ANotification; }
  IPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() override { return FGestionnaire; }
  void SetGestionnaireMethodeEnvoiEMail(const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire) override
  {
    FGestionnaire = AGestionnaire;
  }
  IPtr<IEditeurParametresEMails> GetEditeurParametresEMails() override { return FEditeur; }
  void SetEditeurParametresEMails(const IPtr<IEditeurParametresEMails>& AEditeur) override { FEditeur = AEditeur; }
  IPtr<IInterface> GetContexteEditeur() override { return FContexteEditeur; }
  void SetContexteEditeur(const IPtr<IInterface>& AContexte) override { FContexteEditeur = AContexte; }
  uint8_t MettreAJourJetonsOAuth(bool AAttendre) override;

  IPtr<IServiceVarneActualisationJetonsOAuthSmtp> GetServiceActualisation() const { return FServiceActualisation; }

private:
  IPtr<IStrategieComptesExpediteur> StrategieComptesParDefaut() const;
  IPtr<IStrategieConfigSmtp> StrategieConfigParDefaut() const;
  TypeComptesExpediteur LireComptesStrategie();
  void EcrireComptesStrategie(const TypeComptesExpediteur& AComptes);
  void MettreAJourRevision(const TypeConfigSmtp& AConfig);

  uint8_t FGenreStrategie;
  uint8_t FOptions;
  IPtr<IInfosPorteeStockageParametresMessagerie> FPortee;
  IPtr<IInformationApplication> FInformation;
  IPtr<IDossierSpecial> FDossierSpecial;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente;
  IPtr<IListePersistanceParametresApplicatif> FListe;
  IPtr<IStrategieComptesExpediteur> FStrategieComptes;
  IPtr<IStrategieConfigSmtp> FStrategieConfig;
  TServiceVarneActualisationJetonsOAuthSmtp* FService;  // owned through FServiceActualisation
  IPtr<IServiceVarneActualisationJetonsOAuthSmtp> FServiceActualisation;
  int32_t FRevision = 0;
  TypeConfigSmtp FDerniereConfig;
  uint8_t FEtatMajJetons = 0;
  IPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaire;
  IPtr<IEditeurParametresEMails> FEditeur;
  IPtr<IInterface> FContexteEditeur;
  IPtr<IInterface> FNotification;
};
