#pragma once
// The support request that the console sends: it remembers the sender's details from one
// request to the next (under HKEY_CURRENT_USER, key ClefInfoCourrierAssistance followed by the
// product, the country and the year label; each value written as soon as its setter runs, so that
// a cancelled wizard keeps what was typed), decides how the request travels (the sending
// strategy), checks that it is complete, and sends by e-mail through this machine's SMTP settings
// when it must. It owns a temporary folder "SAV", made empty when the request is created and
// removed with it.
//
//   std::unique_ptr<TCourrierAssistance> LCourrier =
//     CreerCourrierAssistance<TCourrierAssistance>(LInformation, LSessions, LAttente, SME_Applicative);
//   if (LCourrier->VerificationConformiteInfos() == TECIAucun && LCourrier->VerifierConnectionInternet())
//     LCourrier->EnvoyerMailAssistance(false, "");
//
// The ticket, the subject, the description, the topic, the recipient and the sender address are
// never stored.

#include <memory>
#include <string>

#include "AdminServeur/Assistance/CourrierAssistanceSimple.h"
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"
#include "AdminServeur/Assistance/Type_OptionBaseJointe.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "CommunProduits/Parametres/UtilitairesRegistre.h"

VN_RESOURCESTRING(Chaine_EnvoiCourrierAssistance_RS_VerificationConnexion, "Vérification de la connexion au serveur de messagerie");
VN_RESOURCESTRING(ChainesFicheParametresInternet_RS_EchecConnexion_S, "La connexion avec le serveur SMTP a échoué (%s).");
VN_RESOURCESTRING(ChainesFicheParametresInternet_RS_VeuillezCompleterParametre, "Veuillez compléter vos paramètres de connexion.");

// The first missing piece of a request (TECIBase, TECIEmailExp and TECIAutorisationsPersonnes are
// the wizard's own checks).
VN_ENUMERATION(TypeErreurConformiteInfos, TECIAucun, TECIBase, TECIDescription, TECINomExpediteur, TECITelephone, TECIEmail, TECIEmailExp,
               TECIAutorisationsPersonnes, TECIFonctionDemande);

inline constexpr const char* ClefInfoCourrierAssistance = "Software\\Varneth\\InfoCourrierAssistance";
inline constexpr const char* NomDossierTemporaireAssistance = "SAV";

// The mail settings store of the extension registry; nil when none and AAutoriserNil, else raises.
IPtr<IStockageParametresInternet> GetStockageParametresInternet(bool AAutoriserNil);

class TCourrierAssistance : public TCourrierAssistanceSimple
{
public:
  // The mail settings store must be registered. SME_Applicative takes the program's strategy
  // (DefinirCalculateurStrategie), the web service when none is set.
  TCourrierAssistance(IPtr<IInformationApplication> AInformationApplication, IPtr<ISessionsClientsHttp> ASessionsHttp,
                      IPtr<IAttente> AAttente, TypeStrategieMethodeEnvoiCA AStrategieMethodeEnvoi);
  ~TCourrierAssistance() override;

  // The remembered details; the database is not attached until the sender consents to it.
  void Initialiser() override;
  TypeMethodeEnvoi GetMethodeEnvoi() override;
  void SetMethodeEnvoi(TypeMethodeEnvoi AMethode) override;
  IPtr<IResultat> EnvoyerParSmtp(TEnvoiCourriersHtml& AEnvoi) override;
  // The database version once the database is known; the run fills it.
  virtual void ActualiserVersionBase() {}

  // Trimmed and written at once.
  void SetNumeroClient(const std::string& AValeur) override;
  void SetVersionHebergee(bool AValeur) override;
  void SetNomEtablissement(const std::string& AValeur) override;
  void SetRneEtablissement(const std::string& AValeur) override;
  void SetNomExpediteur(const std::string& AValeur) override;
  void SetTelephone(const TypeTelephone& ATelephone) override;
  void SetTelephoneInd(const TypeTelephone& ATelephone) override;
  void SetPortable(const TypeTelephone& APortable) override;
  void SetPortableInd(const TypeTelephone& APortable) override;
  void SetTelephoneDirect(bool AValeur) override;
  // Trimmed, not stored.
  void SetNumTicket(const std::string& AValeur) override;
  void SetObjetDemande(const std::string& AValeur) override;
  void SetEmailContact(const std::string& AValeur) override;

  TypeErreurConformiteInfos VerificationConformiteInfos();
  static bool VerificationExistenceBase(const std::string& ANomBase);
  // The web service: the internet access check; e-mail: VerifierConnexionSmtp.
  bool VerifierConnectionInternet();
  // The SMTP server answers with the stored settings, the user completing them meanwhile; false
  // when he gives up. An abort of GetParametresEmail goes through.
  bool VerifierConnexionSmtp();
  // Connects and authenticates with AParametresEmail; on failure the wait form is stopped and the
  // reason shown.
  static bool TestConnectionInternet(const TypeParametresEmail& AParametresEmail, const IPtr<IProgression>& APatience);
  // The sending chain from the stored settings, the SMTP settings editor opened when they are
  // incomplete or their tokens cannot be refreshed; raises EAbort saying why when the user cancels.
  TypeParametresEmail GetParametresEmail();
  // A second step (the consent to send the database) when the database is offered.
  static bool EtapeSuivante(TypeOptionBaseJointe AOptionBaseJointe) { return AOptionBaseJointe != objSansBaseJointe; }

  TypeStrategieMethodeEnvoiCA StrategieMethodeEnvoi() const { return FStrategieMethodeEnvoi; }
  const std::string& ClefRegistre() const { return FClefRegistre; }
  const TRegistre& Registre() const { return *FRegistre; }
  const IPtr<IStockageParametresInternet>& StockageParametresInternet() const { return FStockageParametresInternet; }
  bool AvecBase() const { return FAvecBase; }
  void SetAvecBase(bool AValeur) { FAvecBase = AValeur; }
  const std::string& NomBase() const { return FNomBase; }
  void SetNomBase(const std::string& AValeur) { FNomBase = AValeur; }
  const std::string& RepertoireTempAssistance() const { return FRepertoireTemp; }
  const std::string& ExtensionBase() const { return FExtensionBase; }
  void SetExtensionBase(const std::string& AValeur) { FExtensionBase = AValeur; }
  const std::string& EmplacementBaseParDefaut() const { return FEmplacementBaseParDefaut; }
  void SetEmplacementBaseParDefaut(const std::string& AValeur) { FEmplacementBaseParDefaut = AValeur; }
  const std::string& FiltreRecherche() const { return FFiltreRecherche; }
  void SetFiltreRecherche(const std::string& AValeur) { FFiltreRecherche = AValeur; }
  bool EnvoiBaseMemoire() const { return FEnvoiBaseMemoire; }
  void SetEnvoiBaseMemoire(bool AValeur) { FEnvoiBaseMemoire = AValeur; }

protected:
  // The wait form of the SMTP connection check.
  virtual IPtr<IProgression> CreerPatienceConnexion();

private:
  void LireValeursRetenues();
  void Ecrire(const char* ANom, const std::string& AValeur);
  std::string Lire(const char* ANom);

  std::unique_ptr<TRegistre> FRegistre;
  std::string FClefRegistre;
  TypeStrategieMethodeEnvoiCA FStrategieMethodeEnvoi = SME_ForcerEnvoiHttp;
  IPtr<IStockageParametresInternet> FStockageParametresInternet;
  bool FAvecBase = false;
  std::string FNomBase;
  std::string FRepertoireTemp;
  std::string FExtensionBase;
  std::string FEmplacementBaseParDefaut;
  std::string FFiltreRecherche;
  bool FEnvoiBaseMemoire = false;
};
