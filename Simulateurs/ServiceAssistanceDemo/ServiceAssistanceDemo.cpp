#include "Simulateurs/ServiceAssistanceDemo/ServiceAssistanceDemo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"
#include "AdminServeur/Assistance/SitesEditeur.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// The anti-virus test text: any file that holds it is refused as infected.
constexpr std::string_view TexteEicar = "EICAR-STANDARD-ANTIVIRUS-TEST-FILE";
constexpr size_t TailleMaxEntetes = 65536;
constexpr size_t TailleMaxCorps = 16 * 1024 * 1024;
constexpr size_t LongueurCle = 116;
constexpr size_t LongueurSecret = 48;
constexpr const char* CheminRapportErreurDemo = "/rapport-erreur.php";
constexpr const char* DeclarationXmlUtf8Demo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Minuscules(std::string ATexte)
{
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return ATexte;
}

std::string Nettoye(std::string_view ATexte)
{
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return std::string(ATexte);
}

std::string TexteFichier(const std::string& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream LTexte;
  LTexte << LFlux.rdbuf();
  return LTexte.str();
}

TReponseAssistanceDemo Json(int ACode, const std::string& ARaison, const nlohmann::json& ACorps)
{
  TReponseAssistanceDemo R;
  R.Code = ACode;
  R.Raison = ARaison;
  R.Entetes = "Content-Type: application/json; charset=utf-8\r\n";
  R.Corps = ACorps.dump();
  return R;
}

std::string CleAleatoire()
{
  unsigned char LOctets[LongueurCle / 2];
  if (RAND_bytes(LOctets, sizeof(LOctets)) != 1)
    throw Exception("Le service d'assistance de démonstration ne peut pas tirer sa clé.");
  static const char LChiffres[] = "0123456789ABCDEF";
  std::string LCle;
  for (unsigned char O : LOctets) {
    LCle += LChiffres[O >> 4];
    LCle += LChiffres[O & 15];
  }
  return LCle;
}

// "bytes a-b/n": the three numbers, or false.
bool LirePlage(const std::string& APlage, int64_t& ADebut, int64_t& AFin, int64_t& ATotal)
{
  long long LDebut = 0, LFin = 0, LTotal = 0;
  char LReste = 0;
  if (std::sscanf(APlage.c_str(), "bytes %lld-%lld/%lld%c", &LDebut, &LFin, &LTotal, &LReste) != 3)
    return false;
  if (LDebut < 0 || LFin < LDebut || LTotal <= LFin)
    return false;
  ADebut = LDebut;
  AFin = LFin;
  ATotal = LTotal;
  return true;
}

// A name that stays inside the folder.
bool NomFichierSur(const std::string& ANom)
{
  return !ANom.empty() && ANom != "." && ANom != ".." && ANom.find_first_of("/\\") == std::string::npos &&
    ANom.find('\0') == std::string::npos;
}

void LibererCle(EVP_PKEY* ACle) { EVP_PKEY_free(ACle); }

// The service's certificate for the loopback names, made and kept in the folder at the first
// start.
void AssurerCertificat(const std::string& ADossier)
{
  const std::string LCertificat = ADossier + "/certificat.pem", LCleFichier = ADossier + "/cle.pem";
  if (std::filesystem::exists(LCertificat) && std::filesystem::exists(LCleFichier))
    return;
  std::unique_ptr<EVP_PKEY, decltype(&LibererCle)> LCle(EVP_EC_gen("P-256"), &LibererCle);
  std::unique_ptr<X509, decltype(&X509_free)> LX509(X509_new(), &X509_free);
  if (!LCle || !LX509)
    throw Exception("Le certificat du service d'assistance de démonstration n'a pas pu être créé.");
  X509_set_version(LX509.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(LX509.get()), static_cast<long>(std::time(nullptr)));
  X509_gmtime_adj(X509_getm_notBefore(LX509.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(LX509.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(LX509.get(), LCle.get());
  X509_NAME* LNom = X509_get_subject_name(LX509.get());
  X509_NAME_add_entry_by_txt(LNom, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Service d'assistance de démonstration"), -1,
                             -1, 0);
  X509_set_issuer_name(LX509.get(), LNom);
  X509V3_CTX LCtx;
  X509V3_set_ctx_nodb(&LCtx);
  X509V3_set_ctx(&LCtx, LX509.get(), LX509.get(), nullptr, nullptr, 0);
  for (auto [LNid, LValeur] :
       {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"},
        std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}, std::pair{NID_ext_key_usage, "serverAuth"}}) {
    X509_EXTENSION* LExtension = X509V3_EXT_conf_nid(nullptr, &LCtx, LNid, LValeur);
    if (!LExtension)
      throw Exception("Le certificat du service d'assistance de démonstration n'a pas pu être créé.");
    X509_add_ext(LX509.get(), LExtension, -1);
    X509_EXTENSION_free(LExtension);
  }
  if (X509_sign(LX509.get(), LCle.get(), EVP_sha256()) <= 0)
    throw Exception("Le certificat du service d'assistance de démonstration n'a pas pu être signé.");
  auto EnPem = [](auto AEcrire) {
    std::unique_ptr<BIO, decltype(&BIO_free)> LBio(BIO_new(BIO_s_mem()), &BIO_free);
    AEcrire(LBio.get());
    char* LDonnees = nullptr;
    long LTaille = BIO_get_mem_data(LBio.get(), &LDonnees);
    return std::string(LDonnees, static_cast<size_t>(LTaille));
  };
  EcrireFichierAtomique(LCleFichier, EnPem([&](BIO* B) { PEM_write_bio_PrivateKey(B, LCle.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
                        0600);
  EcrireFichierAtomique(LCertificat, EnPem([&](BIO* B) { PEM_write_bio_X509(B, LX509.get()); }), 0644);
}
}  // namespace

std::string TRequeteAssistanceDemo::Entete(const std::string& ANom) const
{
  auto LTrouve = Entetes.find(Minuscules(ANom));
  return LTrouve == Entetes.end() ? std::string() : LTrouve->second;
}

// The support address of every product among the machine's French contacts, where none is set:
// without one the wizard has no recipient and refuses every request.
static void InscrireAdressesAssistanceDemo()
{
  TClefRegistre LClef;
  if (TClefRegistre::Creer(HKEY_LOCAL_MACHINE, std::string(ClefContactsVarneth) + "\\FR", LClef) != ERROR_SUCCESS)
    throw Exception("Les contacts de démonstration n'ont pas pu être inscrits dans le registre de la machine.");
  for (int p = PVN_NONASSIGNE; p <= PVN_CONSOLEEDITION; ++p) {
    const std::string LNom = "AdresseMailSAV." + TypeInfo<TypeProduitVarneth>()->NomValeur(p);
    std::string LValeur;
    if ((LClef.LireChaine(LNom, LValeur) != ERROR_SUCCESS || LValeur.empty()) &&
        LClef.EcrireChaine(LNom, AdresseAssistanceDemo) != ERROR_SUCCESS)
      throw Exception("Les contacts de démonstration n'ont pas pu être inscrits dans le registre de la machine.");
  }
}

void InscrireServiceAssistanceDemoSurMachine(const std::string& ADossier)
{
  const nlohmann::json LEtat = nlohmann::json::parse(TexteFichier(ADossier + "/Etat.json"), nullptr, false);
  const std::string LCle = LEtat.is_object() ? LEtat.value("cle", "") : "";
  TClefRegistre LClef;
  if (LCle.empty() || TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceAssistance, LClef) != ERROR_SUCCESS ||
      LClef.EcrireChaine(NomCleApiServiceAssistance, LCle) != ERROR_SUCCESS)
    throw Exception("La clé du service d'assistance de démonstration n'a pas pu être inscrite dans le registre de la machine.");
  const std::string LSecret = LEtat.value("secretJeton", "");
  if (LSecret.empty() || LClef.EcrireChaine(NomSecretJetonSiteClient, LSecret) != ERROR_SUCCESS)
    throw Exception("Le secret du service d'assistance de démonstration n'a pas pu être inscrit dans le registre de la machine.");
  InscrireAdressesAssistanceDemo();
  const std::string LPem = TexteFichier(ADossier + "/certificat.pem");
  OuvrirMagasinCertificats(CMagasinRacines, true)->Ajouter(ChargerCertificat(std::vector<uint8_t>(LPem.begin(), LPem.end())), "");
}

bool ReponseDemandee(const std::string& AMode, const nlohmann::json& AEtat, TReponseAssistanceDemo& AReponse)
{
  if (AMode == "refus") {
    nlohmann::json LCorps = {{"Statut", AEtat.value("statut", 1)}};
    if (AEtat.contains("exception"))
      LCorps["Exception"] = AEtat.value("exception", "");
    if (AEtat.contains("adresse"))
      LCorps["Adresse"] = AEtat.value("adresse", "");
    AReponse = Json(200, "OK", LCorps);
    return true;
  }
  if (AMode == "indisponible") {
    AReponse =
      TReponseAssistanceDemo{503, "Service Unavailable", "Content-Type: text/plain; charset=utf-8\r\n", "Maintenance en cours", false};
    return true;
  }
  if (AMode == "erreur500") {
    AReponse = TReponseAssistanceDemo{500, "Internal Server Error", "Content-Type: text/plain; charset=utf-8\r\n",
                                      "Erreur interne du serveur", false};
    return true;
  }
  if (AMode == "proxy") {
    AReponse = TReponseAssistanceDemo{200, "OK", "Content-Type: text/html; charset=utf-8\r\n",
                                      "<html><head><title>Proxy</title></head><body><h1>Accès refusé</h1>\n<p>La stratégie du proxy "
                                      "interdit cette adresse.</p></body></html>",
                                      false};
    return true;
  }
  if (AMode == "silence") {
    AReponse = TReponseAssistanceDemo{};
    AReponse.Silence = true;
    return true;
  }
  return false;
}

// ---- The service --------------------------------------------------------------------------------

TServiceAssistanceDemo::TServiceAssistanceDemo(std::string ADossier) : FDossier(std::move(ADossier))
{
  std::filesystem::create_directories(FDossier + "/televersements");
  std::filesystem::create_directories(FDossier + "/courriers");
  std::filesystem::create_directories(FDossier + "/rapports");
  std::filesystem::create_directories(FDossier + "/connexions");
  nlohmann::json LEtat = LireEtat();
  bool LNouveau = false;
  if (!LEtat.contains("cle") || !LEtat["cle"].is_string()) {
    LEtat["cle"] = CleAleatoire();
    LNouveau = true;
  }
  if (!LEtat.contains("secretJeton") || !LEtat["secretJeton"].is_string()) {
    LEtat["secretJeton"] = CleAleatoire().substr(0, LongueurSecret);
    LNouveau = true;
  }
  if (LNouveau)
    EcrireFichierAtomique(FDossier + "/Etat.json", LEtat.dump(2), 0600);
  AssurerCertificat(FDossier);
}

nlohmann::json TServiceAssistanceDemo::LireEtat() const
{
  nlohmann::json LEtat = nlohmann::json::parse(TexteFichier(FDossier + "/Etat.json"), nullptr, false);
  return LEtat.is_object() ? LEtat : nlohmann::json::object();
}

std::string TServiceAssistanceDemo::NouvelIdentifiant()
{
  unsigned char LOctets[8];
  RAND_bytes(LOctets, sizeof(LOctets));
  char LTexte[40];
  std::snprintf(LTexte, sizeof(LTexte), "%06llu-%02x%02x%02x%02x", static_cast<unsigned long long>(++FCompteur), LOctets[0], LOctets[1],
                LOctets[2], LOctets[3]);
  return LTexte;
}

void TServiceAssistanceDemo::Journaliser(const TRequeteAssistanceDemo& ARequete, bool ACleCorrecte, bool AJetonCorrect)
{
  nlohmann::json LEntetes = nlohmann::json::object();
  for (const auto& [LNom, LValeur] : ARequete.Entetes)
    LEntetes[LNom] = LNom == "api-key" ? (ACleCorrecte ? "correcte" : "incorrecte")
      : LNom == "x-token"              ? (AJetonCorrect ? "correct" : "incorrect")
                                       : LValeur;
  nlohmann::json LLigne = {
    {"methode", ARequete.Methode}, {"chemin", ARequete.Chemin}, {"entetes", LEntetes}, {"taille", ARequete.Corps.size()}};
  std::ofstream(FDossier + "/requetes.jsonl", std::ios::app)
    << LLigne.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

TReponseAssistanceDemo TServiceAssistanceDemo::Traiter(const TRequeteAssistanceDemo& ARequete)
{
  std::lock_guard LVerrou(FVerrou);
  const nlohmann::json LEtat = LireEtat();
  // The maker's sites: no API key.
  if (ARequete.Chemin == CheminRapportErreurDemo || ARequete.Chemin == CheminEspaceClient || ARequete.Chemin == CheminAccesForum) {
    if (ARequete.Methode != "POST") {
      Journaliser(ARequete, false);
      return Json(405, "Method Not Allowed", {{"Message", "Méthode non prise en charge."}});
    }
    return ARequete.Chemin == CheminRapportErreurDemo ? RecevoirRapport(ARequete, LEtat) : RecevoirConnexion(ARequete, LEtat);
  }
  const bool LCleCorrecte = ARequete.Entete("Api-Key") == LEtat.value("cle", std::string("\x01"));
  Journaliser(ARequete, LCleCorrecte);
  if (!LCleCorrecte)
    return Json(401, "Unauthorized", {{"Message", "Clé d'accès absente ou incorrecte."}});
  if (ARequete.Chemin == "/assistance/v1/Upload") {
    if (ARequete.Methode != "PUT")
      return Json(405, "Method Not Allowed", {{"Message", "Méthode non prise en charge."}});
    return Televerser(ARequete, LEtat);
  }
  if (ARequete.Chemin == "/assistance/v1/Mail") {
    if (ARequete.Methode != "POST")
      return Json(405, "Method Not Allowed", {{"Message", "Méthode non prise en charge."}});
    return RecevoirCourrier(ARequete, LEtat);
  }
  return Json(404, "Not Found", {{"Message", "Adresse inconnue."}});
}

TReponseAssistanceDemo TServiceAssistanceDemo::Televerser(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat)
{
  TReponseAssistanceDemo LDemandee;
  if (ReponseDemandee(AEtat.value("televersement", ""), AEtat, LDemandee))
    return LDemandee;
  const std::string LNom = ARequete.Entete("X-Upload-Content-Name");
  if (!NomFichierSur(LNom))
    return Json(400, "Bad Request", {{"Statut", 2}, {"Message", "Nom de fichier absent ou invalide."}});
  int64_t LDebut = 0, LFin = static_cast<int64_t>(ARequete.Corps.size()) - 1, LTotal = static_cast<int64_t>(ARequete.Corps.size());
  const std::string LPlage = ARequete.Entete("Content-Range");
  if (!LPlage.empty() && !LirePlage(LPlage, LDebut, LFin, LTotal))
    return Json(416, "Range Not Satisfiable", {{"Statut", 3}, {"Message", "Plage invalide."}});
  if (LFin - LDebut + 1 != static_cast<int64_t>(ARequete.Corps.size()) || LTotal == 0)
    return Json(400, "Bad Request", {{"Statut", 3}, {"Message", "La plage ne correspond pas au contenu."}});
  TTeleversement* LTeleversement = nullptr;
  if (LDebut == 0) {
    const std::string LId = NouvelIdentifiant();
    LTeleversement = &FEnCours[LId];
    *LTeleversement = {LId, LNom, 0};
  } else {
    // The cookie names the upload; without one, the upload of that name.
    const std::string LCookie = ARequete.Entete("Cookie");
    const size_t LEgal = LCookie.find("SessionTeleversement=");
    const std::string LId = LEgal == std::string::npos ? std::string() : LCookie.substr(LEgal + 21, LCookie.find(';', LEgal) - LEgal - 21);
    auto LTrouve = FEnCours.find(LId);
    if (LTrouve == FEnCours.end())
      LTrouve = std::find_if(FEnCours.begin(), FEnCours.end(), [&](const auto& P) { return P.second.Nom == LNom; });
    if (LTrouve == FEnCours.end() || LTrouve->second.Recu != LDebut || LTrouve->second.Nom != LNom)
      return Json(409, "Conflict", {{"Statut", 4}, {"Message", "Aucun téléversement ne reprend à cette position."}});
    LTeleversement = &LTrouve->second;
  }
  const std::string LPartiel = FDossier + "/televersements/" + LTeleversement->Identifiant + ".partiel";
  std::ofstream(LPartiel, std::ios::binary | (LDebut == 0 ? std::ios::trunc : std::ios::app)) << ARequete.Corps;
  LTeleversement->Recu = LFin + 1;
  if (LTeleversement->Recu < LTotal) {
    TReponseAssistanceDemo LSuite{206, "Partial Content", "", "", false};
    if (AEtat.value("sansCookiePour", "") != LNom)
      LSuite.Entetes = "Set-Cookie: SessionTeleversement=" + LTeleversement->Identifiant + "; Path=/assistance; Secure; HttpOnly\r\n";
    return LSuite;
  }
  return Terminer(*LTeleversement);
}

TReponseAssistanceDemo TServiceAssistanceDemo::Terminer(TTeleversement& ATeleversement)
{
  const std::string LPartiel = FDossier + "/televersements/" + ATeleversement.Identifiant + ".partiel";
  const std::string LContenu = TexteFichier(LPartiel);
  const TTeleversement LFini = ATeleversement;
  FEnCours.erase(LFini.Identifiant);
  if (LContenu.find(TexteEicar) != std::string::npos) {
    std::filesystem::remove(LPartiel);
    return Json(200, "OK", {{"Statut", 0}, {"UploadStatus", 1}, {"NomInfection", "EICAR-Test-File"}});
  }
  std::filesystem::rename(LPartiel, FDossier + "/televersements/" + LFini.Identifiant + "_" + LFini.Nom);
  return Json(200, "OK", {{"Statut", 0}, {"UploadStatus", 0}, {"NomFichier", LFini.Nom}, {"IdentifiantFichier", LFini.Identifiant}});
}

TReponseAssistanceDemo TServiceAssistanceDemo::RecevoirCourrier(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat)
{
  TReponseAssistanceDemo LDemandee;
  if (ReponseDemandee(AEtat.value("courrier", ""), AEtat, LDemandee))
    return LDemandee;
  // Kept as received, members in their order.
  const nlohmann::ordered_json LCourrier = nlohmann::ordered_json::parse(ARequete.Corps, nullptr, false);
  if (!LCourrier.is_object())
    return Json(400, "Bad Request", {{"Statut", 1}, {"Exception", "La demande n'est pas un objet JSON."}});
  for (const char* LCle : {"AdresseExpediteur", "AdresseDestinataire", "ClientId", "NomProduit", "Sujet", "Corps"})
    if (!LCourrier.contains(LCle) || !LCourrier[LCle].is_string())
      return Json(400, "Bad Request", {{"Statut", 1}, {"Exception", std::string("Le membre ") + LCle + " manque."}});
  if (LCourrier.contains("PiecesJointes"))
    for (const nlohmann::ordered_json& P : LCourrier["PiecesJointes"]) {
      const std::string LId = P.is_object() ? P.value("Identifiant", "") : "";
      const std::string LNom = P.is_object() ? P.value("Nom", "") : "";
      if (!NomFichierSur(LNom) || !std::filesystem::exists(FDossier + "/televersements/" + LId + "_" + LNom))
        return Json(200, "OK", {{"Statut", 1}, {"Exception", "Pièce jointe inconnue : " + LNom}});
    }
  size_t LNumero = 1;
  while (std::filesystem::exists(FDossier + "/courriers/" + std::to_string(LNumero) + ".json"))
    ++LNumero;
  EcrireFichierAtomique(FDossier + "/courriers/" + std::to_string(LNumero) + ".json", LCourrier.dump(2), 0600);
  return Json(200, "OK", {{"Statut", 0}});
}

// ---- Reading a request ------------------------------------------------------------------------

bool LireRequeteAssistanceDemo(std::string& ATampon, TRequeteAssistanceDemo& ARequete, bool& ARefus)
{
  ARefus = false;
  const size_t LFinEntetes = ATampon.find("\r\n\r\n");
  if (LFinEntetes == std::string::npos) {
    ARefus = ATampon.size() > TailleMaxEntetes;
    return ARefus;
  }
  if (LFinEntetes > TailleMaxEntetes) {
    ARefus = true;
    return true;
  }
  TRequeteAssistanceDemo LRequete;
  std::istringstream LLignes(ATampon.substr(0, LFinEntetes));
  std::string LLigne, LVersion;
  std::getline(LLignes, LLigne);
  std::istringstream LPremiere(Nettoye(LLigne));
  if (!(LPremiere >> LRequete.Methode >> LRequete.Chemin >> LVersion) || LVersion.rfind("HTTP/1.", 0) != 0) {
    ARefus = true;
    return true;
  }
  while (std::getline(LLignes, LLigne)) {
    const size_t LDeuxPoints = LLigne.find(':');
    if (LDeuxPoints == std::string::npos || LDeuxPoints == 0) {
      ARefus = true;
      return true;
    }
    LRequete.Entetes[Minuscules(Nettoye(LLigne.substr(0, LDeuxPoints)))] = Nettoye(LLigne.substr(LDeuxPoints + 1));
  }
  // Bodies come with their length: the client never sends them in chunks.
  if (!LRequete.Entete("Transfer-Encoding").empty()) {
    ARefus = true;
    return true;
  }
  size_t LLongueur = 0;
  const std::string LTexteLongueur = LRequete.Entete("Content-Length");
  if (!LTexteLongueur.empty()) {
    if (LTexteLongueur.find_first_not_of("0123456789") != std::string::npos || LTexteLongueur.size() > 9 ||
        (LLongueur = std::stoul(LTexteLongueur)) > TailleMaxCorps) {
      ARefus = true;
      return true;
    }
  }
  if (ATampon.size() < LFinEntetes + 4 + LLongueur)
    return false;
  LRequete.Corps = ATampon.substr(LFinEntetes + 4, LLongueur);
  ATampon.erase(0, LFinEntetes + 4 + LLongueur);
  ARequete = std::move(LRequete);
  return true;
}

// ---- The HTTPS end point ------------------------------------------------------------------------

TEcouteServiceAssistanceDemo::TEcouteServiceAssistanceDemo(TServiceAssistanceDemo& AService, uint16_t APort) : FService(AService)
{
  SSL_CTX* LCtx = SSL_CTX_new(TLS_server_method());
  FContexteTls = LCtx;
  if (!LCtx || SSL_CTX_use_certificate_chain_file(LCtx, (AService.Dossier() + "/certificat.pem").c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(LCtx, (AService.Dossier() + "/cle.pem").c_str(), SSL_FILETYPE_PEM) != 1)
    throw Exception("Le certificat du service d'assistance de démonstration est illisible.");
  FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int LOui = 1;
  setsockopt(FEcoute, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof(LOui));
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  LAdresse.sin_port = htons(APort);
  socklen_t LTaille = sizeof(LAdresse);
  if (FEcoute < 0 || bind(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 || listen(FEcoute, 16) != 0 ||
      getsockname(FEcoute, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) != 0)
    LeverErreurSysteme("bind", errno);
  FPort = ntohs(LAdresse.sin_port);
}

TEcouteServiceAssistanceDemo::~TEcouteServiceAssistanceDemo()
{
  if (FEcoute >= 0)
    close(FEcoute);
  // The connections end with the stop flag; their threads are waited for.
  while (FConnexions.load() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  SSL_CTX_free(static_cast<SSL_CTX*>(FContexteTls));
}

void TEcouteServiceAssistanceDemo::Servir(const std::atomic<bool>& AArret)
{
  while (!AArret.load()) {
    pollfd LAttente{FEcoute, POLLIN, 0};
    if (poll(&LAttente, 1, 100) <= 0)
      continue;
    const int LSocket = accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (LSocket < 0)
      continue;
    ++FConnexions;
    std::thread([this, LSocket, &AArret] {
      Connexion(LSocket, AArret);
      --FConnexions;
    }).detach();
  }
}

void TEcouteServiceAssistanceDemo::Connexion(int ASocket, const std::atomic<bool>& AArret)
{
  SSL* LSsl = SSL_new(static_cast<SSL_CTX*>(FContexteTls));
  SSL_set_fd(LSsl, ASocket);
  // Blocking reads that look at the stop flag every 100 ms.
  timeval LDelai{0, 100000};
  setsockopt(ASocket, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof(LDelai));
  auto Fin = [&] {
    SSL_free(LSsl);
    close(ASocket);
  };
  int LAccepte = -1;
  while (!AArret.load() && (LAccepte = SSL_accept(LSsl)) <= 0) {
    if (SSL_get_error(LSsl, LAccepte) != SSL_ERROR_WANT_READ)
      return Fin();
  }
  std::string LTampon;
  char LOctets[65536];
  while (!AArret.load()) {
    TRequeteAssistanceDemo LRequete;
    bool LRefus = false;
    if (!LireRequeteAssistanceDemo(LTampon, LRequete, LRefus)) {
      const int LLus = SSL_read(LSsl, LOctets, sizeof(LOctets));
      if (LLus > 0) {
        LTampon.append(LOctets, static_cast<size_t>(LLus));
        continue;
      }
      if (SSL_get_error(LSsl, LLus) == SSL_ERROR_WANT_READ)
        continue;
      break;
    }
    TReponseAssistanceDemo LReponse = LRefus
      ? TReponseAssistanceDemo{400, "Bad Request", "Content-Type: text/plain\r\n", "Requête invalide", false}
      : FService.Traiter(LRequete);
    if (LReponse.Silence) {
      while (!AArret.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      break;
    }
    const std::string LTexte = "HTTP/1.1 " + std::to_string(LReponse.Code) + " " + LReponse.Raison + "\r\n" + LReponse.Entetes +
      "Content-Length: " + std::to_string(LReponse.Corps.size()) + "\r\n" + (LRefus ? "Connection: close\r\n" : "") + "\r\n" +
      LReponse.Corps;
    if (SSL_write(LSsl, LTexte.data(), static_cast<int>(LTexte.size())) <= 0 || LRefus)
      break;
  }
  SSL_shutdown(LSsl);
  Fin();
}

// ---- The maker's sites ------------------------------------------------------------------------

void TServiceAssistanceDemo::Garder(const std::string& ASousDossier, const std::string& ACorps)
{
  int LNumero = 1;
  while (std::filesystem::exists(FDossier + "/" + ASousDossier + "/" + std::to_string(LNumero) + ".xml"))
    ++LNumero;
  EcrireFichierAtomique(FDossier + "/" + ASousDossier + "/" + std::to_string(LNumero) + ".xml", ACorps, 0600);
}

TReponseAssistanceDemo TServiceAssistanceDemo::RecevoirRapport(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat)
{
  Journaliser(ARequete, false);
  TReponseAssistanceDemo LDemandee;
  if (ReponseDemandee(AEtat.value("rapport", ""), AEtat, LDemandee))
    return LDemandee;
  Garder("rapports", ARequete.Corps);
  return TReponseAssistanceDemo{200, "OK", "Content-Type: text/plain; charset=utf-8\r\n", "OK", false};
}

TReponseAssistanceDemo TServiceAssistanceDemo::RecevoirConnexion(const TRequeteAssistanceDemo& ARequete, const nlohmann::json& AEtat)
{
  const std::string LSecret = AEtat.value("secretJeton", "");
  const bool LJetonCorrect = !LSecret.empty() &&
    ARequete.Entete("X-Token") ==
      TServiceAccesSiteClient_Base::CalculerJeton(std::vector<uint8_t>(ARequete.Corps.begin(), ARequete.Corps.end()), LSecret);
  Journaliser(ARequete, false, LJetonCorrect);
  TReponseAssistanceDemo LDemandee;
  if (ReponseDemandee(AEtat.value("acces", ""), AEtat, LDemandee))
    return LDemandee;
  Garder("connexions", ARequete.Corps);
  auto Xml = [](const std::string& ACorps) {
    return TReponseAssistanceDemo{200, "OK", "Content-Type: application/xml; charset=utf-8\r\n",
                                  std::string(DeclarationXmlUtf8Demo) + ACorps, false};
  };
  auto Erreur = [&](int ACode, const std::string& AMessage) {
    return Xml("<erreur><code>" + std::to_string(ACode) + "</code><message>" + EchapperXml(AMessage, false) + "</message></erreur>");
  };
  if (!LJetonCorrect)
    return Erreur(403, "Signature de la requête incorrecte.");
  if (AEtat.value("acces", "") == "erreur")
    return Erreur(AEtat.value("codeErreur", 150), AEtat.value("messageErreur", "Votre compte n'a pas accès à cet espace."));
  // An address of its own, on the host the request named.
  const std::string LHote = ARequete.Entete("Host").empty() ? std::string("127.0.0.1") : ARequete.Entete("Host");
  const std::string LPage = ARequete.Chemin == CheminAccesForum ? "/forum/" : "/espace-client/";
  return Xml("<login><url>" + EchapperXml("https://" + LHote + LPage + "?session=" + NouvelIdentifiant(), false) + "</url></login>");
}
