/*
 * Keeps the sender's details in the registry, chooses between the web service and SMTP, and checks
 * a support request and its connection. The constructor prepares the folder, the registry key and
 * the strategy; Initialiser then lays the remembered values over the base class's defaults, and
 * the setters of those values update field and registry together. The inherited
 * EnvoyerMailAssistance calls back into GetMethodeEnvoi and, for e-mail, EnvoyerParSmtp. The
 * connection check follows the same GetMethodeEnvoi, and on the SMTP road it alternates between
 * testing the settings and letting the user edit them.
 */
#include "AdminServeur/Assistance/CourrierAssistance.h"

#include <filesystem>
#include <system_error>

#include "AdminServeur/Machine/DialogueTestAccesInternet.h"
#include "AdminServeur/Messagerie/DemandeParametresInternet.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Messagerie/EnvoiCourriersHtml.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/FormatageResultat.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Names of the registry values, shared by LireValeursRetenues and the setters. Changing one makes
// the values already stored under the old name unread.
constexpr const char* CMethodeEnvoiCourrier = "MethodeEnvoiCourrier";
constexpr const char* CNumeroClient = "NumeroClient";
constexpr const char* CVersionHebergee = "VersionHebergee";
constexpr const char* CNomEtablissement = "NomEtablissement";
constexpr const char* CRneEtablissement = "RneEtablissement";
constexpr const char* CNomExpediteur = "NomExpediteur";
constexpr const char* CTelephone = "Telephone";
constexpr const char* CPortable = "Portable";
constexpr const char* CTelephoneIndicatif = "TelephoneIndicatif";
constexpr const char* CPortableIndicatif = "PortableIndicatif";
constexpr const char* CTelephoneDirect = "TelephoneDirect";

std::string Texte01(bool AValeur) { return AValeur ? "1" : "0"; }

// The lines of a result's text joined by " - ", blank lines dropped, to fit in parentheses.
std::string TexteSurUneLigne(const std::string& ATexte)
{
  std::string LRes;
  size_t LDebut = 0;
  // "a\r\nb" gives "a", then an empty piece between \r and \n, then "b": the result is "a - b".
  // The last piece sets LFin to the size, 4, so LDebut becomes 5 and the loop ends.
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find_first_of("\r\n", LDebut);
    if (LFin == std::string::npos)
      LFin = ATexte.size();
    const std::string_view LLigne = Trim(std::string_view(ATexte).substr(LDebut, LFin - LDebut));
    if (!LLigne.empty())
      LRes += (LRes.empty() ? "" : " - ") + std::string(LLigne);
    LDebut = LFin + 1;
  }
  return LRes;
}

// The folder "SAV" of this application and version under the temporary folder, made empty; a
// failure is not told here: writing into it fails later, where the user sees it.
std::string PreparerDossierTemporaire()
{
  // Without a folder service the path stays empty, and the destructor then has nothing to remove.
  IPtr<IDossierSpecial> LDossiers = TSingletonDictionnaireExtensions::Get<IDossierSpecial>(true);
  if (!LDossiers)
    return {};
  const std::string LDossier = LDossiers->Dossier(bdsTemporaire, NDS_AppliVersionnee, 0, "") + NomDossierTemporaireAssistance;
  std::error_code LErreur;
  // Removal comes first because create_directories accepts an existing folder and would keep the
  // files of an earlier request in it.
  std::filesystem::remove_all(LDossier, LErreur);
  std::filesystem::create_directories(LDossier, LErreur);
  return LDossier;
}
}  // namespace

IPtr<IStockageParametresInternet> GetStockageParametresInternet(bool AAutoriserNil)
{
  return TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>(AAutoriserNil);
}

TCourrierAssistance::TCourrierAssistance(IPtr<IInformationApplication> AInformationApplication, IPtr<ISessionsClientsHttp> ASessionsHttp,
                                         IPtr<IAttente> AAttente, TypeStrategieMethodeEnvoiCA AStrategieMethodeEnvoi)
    : TCourrierAssistanceSimple(std::move(AInformationApplication), std::move(ASessionsHttp), std::move(AAttente))
{
  FRepertoireTemp = PreparerDossierTemporaire();
  FRegistre = std::make_unique<TRegistre>();
  // Read through the accessor: the constructor's own parameter has already been moved into the
  // base class.
  IInformationApplication& LInfo = *InformationApplication();
  FClefRegistre = Format("%s\\%s\\%s\\%s",
                         {ClefInfoCourrierAssistance, LInfo.GetNomProduit(), CodePays(LInfo.GetPaysDistribution()), LInfo.GetMillesime()});
  FStockageParametresInternet = GetStockageParametresInternet(false);
  // Resolved once, here: a program strategy defined later does not reach this request.
  FStrategieMethodeEnvoi = StrategieEffective(AStrategieMethodeEnvoi);
}

TCourrierAssistance::~TCourrierAssistance()
{
  if (!FRepertoireTemp.empty()) {
    std::error_code LErreur;
    // The error_code form matters in a destructor, where an exception for a file still in use
    // would end the program.
    std::filesystem::remove_all(FRepertoireTemp, LErreur);
  }
}

std::string TCourrierAssistance::Lire(const char* ANom) { return FRegistre->LireUserClef(FClefRegistre, ANom); }

void TCourrierAssistance::Ecrire(const char* ANom, const std::string& AValeur) { FRegistre->EcrireUserClef(FClefRegistre, ANom, AValeur); }

void TCourrierAssistance::Initialiser()
{
  // The base class goes first because it resets the method to me_Http; run after
  // LireValeursRetenues, it would wipe out a remembered me_Smtp.
  TCourrierAssistanceSimple::Initialiser();
  LireValeursRetenues();
  // Only the sender's consent in the wizard attaches the customer's database.
  FAvecBase = false;
  // A stored account whose address does not read leaves the sender's address to the sender.
  try {
    SetAdresseExpediteur(FStockageParametresInternet->LireParametresSmtp().GetInfoExpediteur().NomEtAdresse.Adresse);
  } catch (const Exception&) {
    // The empty address makes VerificationConformiteInfos answer TECIEmail until the sender gives
    // one.
    SetAdresseExpediteur("");
  }
}

// Fills the fields and calls the base class's SetMethodeEnvoi, not the setters of this class,
// which would write every value straight back to the registry.
void TCourrierAssistance::LireValeursRetenues()
{
  // The method is stored by its name, not its number. Whatever does not read as me_Smtp counts as
  // me_Http.
  const int64_t LMethode = TypeInfo<TypeMethodeEnvoi>()->ValeurDeNom(Lire(CMethodeEnvoiCourrier));
  TCourrierAssistanceSimple::SetMethodeEnvoi(LMethode == me_Smtp ? me_Smtp : me_Http);
  FInformationClient.NumeroClient = Lire(CNumeroClient);
  // Only "1" means hosted, so an empty value gives false.
  FInformationClient.VersionHebergee = Lire(CVersionHebergee) == "1";
  FNomEtablissement = Lire(CNomEtablissement);
  FRneEtablissement = Lire(CRneEtablissement);
  FNomExpediteur = Lire(CNomExpediteur);
  FTelephone.SetNumero(Lire(CTelephone));
  FPortable.SetNumero(Lire(CPortable));
  FTelephone.SetIndicatif(Lire(CTelephoneIndicatif));
  FPortable.SetIndicatif(Lire(CPortableIndicatif));
  // The test is the reverse of the hosted flag's: only "0" means the switchboard, so an empty
  // value gives true, the field's initial value.
  FTelephoneDirect = Lire(CTelephoneDirect) != "0";
}

// Worked out at each call, never stored. Any strategy but SME_PermettreChoix overrides the
// remembered method. With SME_PermettreChoix, a remembered me_Http and an empty service address,
// the answer is me_Smtp.
TypeMethodeEnvoi TCourrierAssistance::GetMethodeEnvoi()
{
  if (FStrategieMethodeEnvoi != SME_PermettreChoix)
    return me_Http;
  if (MethodeEnvoiRetenue() == me_Smtp)
    return me_Smtp;
  // The user may choose, but without the service's address the web service cannot be taken.
  return GestionContactAssistance().URL().empty() ? me_Smtp : me_Http;
}

// The choice is remembered even under a strategy that forces the web service; GetMethodeEnvoi
// simply does not consult it then.
void TCourrierAssistance::SetMethodeEnvoi(TypeMethodeEnvoi AMethode)
{
  TCourrierAssistanceSimple::SetMethodeEnvoi(AMethode);
  Ecrire(CMethodeEnvoiCourrier, TypeInfo<TypeMethodeEnvoi>()->NomValeur(AMethode));
}

void TCourrierAssistance::SetNumeroClient(const std::string& AValeur)
{
  FInformationClient.NumeroClient = Trim(AValeur);
  Ecrire(CNumeroClient, FInformationClient.NumeroClient);
}

void TCourrierAssistance::SetVersionHebergee(bool AValeur)
{
  // An unchanged flag is not written. A value never stored therefore stays absent, and
  // LireValeursRetenues gives it the same default next time.
  if (AValeur == FInformationClient.VersionHebergee)
    return;
  FInformationClient.VersionHebergee = AValeur;
  Ecrire(CVersionHebergee, Texte01(AValeur));
}

void TCourrierAssistance::SetNomEtablissement(const std::string& AValeur)
{
  FNomEtablissement = Trim(AValeur);
  Ecrire(CNomEtablissement, FNomEtablissement);
}

void TCourrierAssistance::SetRneEtablissement(const std::string& AValeur)
{
  FRneEtablissement = Trim(AValeur);
  Ecrire(CRneEtablissement, FRneEtablissement);
}

void TCourrierAssistance::SetNomExpediteur(const std::string& AValeur)
{
  FNomExpediteur = Trim(AValeur);
  Ecrire(CNomExpediteur, FNomExpediteur);
}

// Takes the number alone. Number and calling code are stored under separate names, so a telephone
// carrying both has to go through SetTelephone and SetTelephoneInd.
void TCourrierAssistance::SetTelephone(const TypeTelephone& ATelephone)
{
  FTelephone.SetNumero(Trim(ATelephone.GetNumero()));
  Ecrire(CTelephone, FTelephone.GetNumero());
}

void TCourrierAssistance::SetTelephoneInd(const TypeTelephone& ATelephone)
{
  FTelephone.SetIndicatif(Trim(ATelephone.GetIndicatif()));
  Ecrire(CTelephoneIndicatif, FTelephone.GetIndicatif());
}

void TCourrierAssistance::SetPortable(const TypeTelephone& APortable)
{
  FPortable.SetNumero(Trim(APortable.GetNumero()));
  Ecrire(CPortable, FPortable.GetNumero());
}

void TCourrierAssistance::SetPortableInd(const TypeTelephone& APortable)
{
  FPortable.SetIndicatif(Trim(APortable.GetIndicatif()));
  Ecrire(CPortableIndicatif, FPortable.GetIndicatif());
}

void TCourrierAssistance::SetTelephoneDirect(bool AValeur)
{
  if (AValeur == FTelephoneDirect)
    return;
  FTelephoneDirect = AValeur;
  Ecrire(CTelephoneDirect, Texte01(AValeur));
}

void TCourrierAssistance::SetNumTicket(const std::string& AValeur) { TCourrierAssistanceSimple::SetNumTicket(std::string(Trim(AValeur))); }

void TCourrierAssistance::SetObjetDemande(const std::string& AValeur)
{
  TCourrierAssistanceSimple::SetObjetDemande(std::string(Trim(AValeur)));
}

void TCourrierAssistance::SetEmailContact(const std::string& AValeur)
{
  TCourrierAssistanceSimple::SetEmailContact(std::string(Trim(AValeur)));
}

// Stops at the first missing piece, so the order of the tests decides which one the user is asked
// for when several are missing.
TypeErreurConformiteInfos TCourrierAssistance::VerificationConformiteInfos()
{
  if (Description().empty())
    return TECIDescription;
  if (NomExpediteur().empty())
    return TECINomExpediteur;
  // One number is enough, landline or mobile; calling codes are not looked at.
  if (Telephone().GetNumero().empty() && Portable().GetNumero().empty())
    return TECITelephone;
  // Recipient and sender address share one answer: TECIEmail does not tell which of the two is
  // empty or badly formed.
  if (EmailContact().empty() || AdresseExpediteur().empty() || !TOutilsAdresseMail::SontCorrectementFormees(EmailContact()) ||
      !TOutilsAdresseMail::SontCorrectementFormees(AdresseExpediteur()))
    return TECIEmail;
  // A topic is required only when some are offered. The code starts at 0 and
  // SetCodeFonctionDemande accepts only offered ones, so 0 means that none was chosen.
  if (!FonctionsDemandes().empty() && CodeFonctionDemande() <= 0)
    return TECIFonctionDemande;
  return TECIAucun;
}

bool TCourrierAssistance::VerificationExistenceBase(const std::string& ANomBase)
{
  std::error_code LErreur;
  // With the error_code form, a path that cannot be examined counts as absent instead of raising.
  return !ANomBase.empty() && std::filesystem::exists(ANomBase, LErreur);
}

bool TCourrierAssistance::VerifierConnectionInternet()
{
  // Asks the same question as EnvoyerMailAssistance, so that the road tested is the one the
  // request will take.
  if (GetMethodeEnvoi() == me_Http)
    return VerifierAccesInternet(SessionsHttp(), Attente(), false, nullptr);
  return VerifierConnexionSmtp();
}

IPtr<IResultat> TCourrierAssistance::EnvoyerParSmtp(TEnvoiCourriersHtml& AEnvoi)
{
  // The settings are asked for at the moment of sending, so the editor may open here and a
  // cancellation raises out of this call.
  return AEnvoi.EnvoyerTout(GetParametresEmail(), false, nullptr, false, nullptr);
}

bool TCourrierAssistance::TestConnectionInternet(const TypeParametresEmail& AParametresEmail, const IPtr<IProgression>& APatience)
{
  std::string LMessage;
  // Incomplete settings are refused without contacting the server.
  if (AParametresEmail.ParametresIncomplets())
    LMessage = ParametresInternet_RS_ParametresIncomplets.Texte();
  else {
    IPtr<IResultat> LResultat;
    try {
      // No mail is added to this batch: only the connection is tried.
      TEnvoiCourriersHtml LEnvoi("TCourrierAssistance", "", false);
      LResultat = LEnvoi.EnvoyerTout(AParametresEmail, true, nullptr, false, nullptr);
    } catch (const Exception& E) {
      // An exception becomes an error result, so that both kinds of failure end in the same
      // message below.
      LResultat = IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(E.Message)));
    }
    // No result at all counts as success, as it does for EnvoyerMailAssistance on the SMTP road.
    if (!LResultat || !LResultat->EstErreur())
      return true;
    LMessage = Format(ChainesFicheParametresInternet_RS_EchecConnexion_S, {TexteSurUneLigne(TexteResultatAvecDetails(LResultat, 0))}) +
      "\r\n" + ChainesFicheParametresInternet_RS_VeuillezCompleterParametre.Texte();
  }
  if (APatience && APatience->GetVisible())
    APatience->Masquer();
  (void)AfficherInformation(LMessage, "");
  return false;
}

TypeParametresEmail TCourrierAssistance::GetParametresEmail() { return DemanderParametresEmail(); }

IPtr<IProgression> TCourrierAssistance::CreerPatienceConnexion()
{
  return CreerProgressionPatience({VnPOInfinie}, Chaine_EnvoiCourrierAssistance_RS_VerificationConnexion.Texte());
}

// Tests, lets the user edit, and tests again until the server answers or he gives up. LArreter
// runs on every way out, so the wait form does not outlive the check.
bool TCourrierAssistance::VerifierConnexionSmtp()
{
  IPtr<IProgression> LPatience = CreerPatienceConnexion();
  auto LArreter = [&] {
    if (LPatience && LPatience->GetVisible())
      LPatience->Masquer();
  };
  try {
    if (LPatience)
      LPatience->Afficher();
    // Inside the try because this call may raise when the user cancels; the wait form must be
    // hidden then too.
    TypeParametresEmail LParametres = GetParametresEmail();
    while (!TestConnectionInternet(LParametres, LPatience)) {
      if (!TDemandeParametresInternet::EditerParametres(FStockageParametresInternet, false, nullptr)) {
        LArreter();
        return false;
      }
      // The failed test hid the wait form to show its message; the next attempt needs it back.
      if (LPatience && !LPatience->GetVisible())
        LPatience->Afficher();
      // Read straight from the store, not through GetParametresEmail, which could open the editor
      // a second time. Settings still incomplete are caught by the next test.
      LParametres = FStockageParametresInternet->GetParametresEmail();
    }
  } catch (...) {
    LArreter();
    throw;
  }
  // TestConnectionInternet hides the form only on failure, so success has to do it here.
  LArreter();
  return true;
}
