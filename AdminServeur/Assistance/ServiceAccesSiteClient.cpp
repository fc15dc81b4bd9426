/*
 * Builds the "connection" document, signs its bytes, posts them and acts on the answer. The two
 * services differ in address, title and document content; both go through EnvoyerRequete, and the
 * answer comes back later through SurReponseHttp to ExploiterReponse. There the root element
 * decides: "login" passes an address to the IExploitantReponseAccesSiteClient, "erreur" a message,
 * and any other root is ignored. The graphic implementation checks the address against the known
 * hosts before launching it and raises on refusal, which ExploiterReponse turns into a message.
 */
#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"

#include <algorithm>
#include <charconv>

#include "AdminServeur/Assistance/SitesEditeur.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The four delays are in milliseconds and are passed to the request thread in this order.
constexpr int32_t DelaiResolutionMs = 0;
constexpr int32_t DelaiConnexionMs = 60000;
constexpr int32_t DelaiEnvoiMs = 30000;
constexpr int32_t DelaiReceptionMs = 30000;
constexpr const char* EnteteContenu = "Content-Type: application/xml; charset=\"utf-8\"";
// The desktop's default show state.
constexpr int AffichageParDefaut = 10;
// The codes of an "erreur" answer: above the first, the server's own message; above the second,
// an unexpected failure.
constexpr int32_t SeuilMessageServeur = 100;
// The comparisons are strict on both sides, so 200 itself belongs to neither range.
constexpr int32_t SeuilErreurInattendue = 200;
// Counted in characters, not bytes.
constexpr size_t CaracteresAdresseMontres = 200;

// Strips every byte up to the blank, control characters included. The unsigned parameter matters:
// as signed values, the bytes of accented UTF-8 letters would be negative and be taken for blanks.
std::string SansBlancs(std::string ATexte)
{
  const auto LBlanc = [](unsigned char C) { return C <= ' '; };
  ATexte.erase(ATexte.begin(), std::find_if_not(ATexte.begin(), ATexte.end(), LBlanc));
  ATexte.erase(std::find_if_not(ATexte.rbegin(), ATexte.rend(), LBlanc).base(), ATexte.end());
  return ATexte;
}

// A decimal integer, optionally signed, blanks around allowed; false for anything else.
bool LireEntier(const std::string& ATexte, int32_t& AValeur)
{
  const std::string LTexte = SansBlancs(ATexte);
  // from_chars accepts a leading minus but not a plus, which is therefore skipped by hand.
  const char* LDebut = LTexte.data() + (!LTexte.empty() && LTexte.front() == '+' ? 1 : 0);
  const char* LFin = LTexte.data() + LTexte.size();
  const auto [LArret, LErreur] = std::from_chars(LDebut, LFin, AValeur);
  // The stop must be at the end, so "12a" is refused although 12 was read, and a number too large
  // for 32 bits fails through LErreur. AValeur may have changed even on false.
  return !LTexte.empty() && LErreur == std::errc() && LArret == LFin;
}

// Rethrowing is the way to reach the text behind an exception_ptr. The pointer must not be null;
// ExploiterReponse tests it first. An exception of another kind gives an empty text.
std::string Message(const std::exception_ptr& AException)
{
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return {};
  }
}

// An address from outside as a box shows it: valid text, cut.
std::string AdresseMontree(const std::string& AUrl)
{
  // Cleaned before it is measured, so that the count and the cut work on whole characters. An
  // address of 201 characters shows its first 200 and an ellipsis.
  std::string LTexte = NettoyerUtf8(AUrl);
  if (NombreCaracteres(LTexte) > CaracteresAdresseMontres)
    LTexte = LTexte.substr(0, OctetDuCaractere(LTexte, CaracteresAdresseMontres)) + "…";
  return LTexte;
}

// Overwritten before it is freed: the secret does not linger in the heap.
struct TSecretLu
{
  // Read from the machine's settings each time an object is made, so a changed secret serves from
  // the next request on.
  std::string Valeur = ParametreMachineAssistance(NomSecretJetonSiteClient);
  ~TSecretLu() { std::fill(Valeur.begin(), Valeur.end(), '\0'); }
};
}  // namespace

// ---- TSerialisateurXML ----------------------------------------------------------------------

TSerialisateurXML::TSerialisateurXML(const std::string& ANumeroClientVarne, const std::string& APaysDistrb,
                                     const std::string& AIDNomProduit, const TypeVersion& ANumeroVersion, bool AInclureInfoEstAdmin,
                                     bool AEstAdmin, const std::string& APageCible, bool AAvecInfosNominatives, const std::string& ANom,
                                     const std::string& APrenom, const std::string& AEmail)
    : FDocument(TXMLUtils::NouveauDocumentAvecRacine("connection"))
{
  xmlNode* LRacine = FDocument.Racine();
  TXMLUtils::AffecterAttribut(LRacine, "version", "1.0");
  // The moment of construction, not of sending. As it is part of the body, it also enters the
  // signature.
  TXMLUtils::AjouterNoeudTexte(LRacine, "date", UtcMsEnChaineIso8601(MaintenantUtcMs()));
  TXMLUtils::AjouterNoeudTexte(LRacine, "idclient", ANumeroClientVarne);
  TXMLUtils::AjouterNoeudTexte(LRacine, "distribution", APaysDistrb);
  TXMLUtils::AjouterNoeudTexte(LRacine, "langue", CodeLangueCourante_RS_SP_CodeLangueIetf.Texte());
  TXMLUtils::AjouterNoeudTexte(LRacine, "produit", AIDNomProduit);
  ANumeroVersion.SerialiserDansXml(TXMLUtils::AjouterNoeudFils(LRacine, "release"));
  // An absent "estadmin" differs from a false one: the customer area request leaves it out, the
  // forum request always states it.
  if (AInclureInfoEstAdmin)
    TXMLUtils::AjouterNoeudBool(LRacine, "estadmin", AEstAdmin);
  if (!APageCible.empty())
    TXMLUtils::AjouterNoeudTexte(LRacine, "pagecible", APageCible);
  // Once asked for, the three nodes are written even when their values are empty.
  if (AAvecInfosNominatives) {
    TXMLUtils::AjouterNoeudTexte(LRacine, "nom", ANom);
    TXMLUtils::AjouterNoeudTexte(LRacine, "prenom", APrenom);
    TXMLUtils::AjouterNoeudTexte(LRacine, "email", AEmail);
  }
}

// Serialises again at each call. The signature covers exact bytes, so one result must serve both
// for signing and for sending.
std::vector<uint8_t> TSerialisateurXML::Contenu() const
{
  const std::string LTexte = TXMLUtils::DocumentEnChaine(FDocument.Get(), false);
  return {LTexte.begin(), LTexte.end()};
}

// ---- TServiceAccesSiteClient_Base -----------------------------------------------------------

TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base(IPtr<ISessionsClientsHttp> ASessionsHttp,
                                                           IPtr<IExploitantReponseAccesSiteClient> AExploitant)
    : FSessionsHttp(std::move(ASessionsHttp)), FExploitant(std::move(AExploitant))
{}

// Body "ab" and secret "cd" are hashed as "abcd". The 32 bytes of the digest become 64 characters.
std::string TServiceAccesSiteClient_Base::CalculerJeton(const std::vector<uint8_t>& ACorps, const std::string& ASecret)
{
  std::vector<uint8_t> LSigne(ACorps);
  LSigne.insert(LSigne.end(), ASecret.begin(), ASecret.end());
  const std::string LJeton = TableauOctetsEnHexa(HacheSha256(LSigne), false);
  // The working copy holds the secret, so it is zeroed before its memory is released.
  std::fill(LSigne.begin(), LSigne.end(), 0);
  return LJeton;
}

bool TServiceAccesSiteClient_Base::EntetesSignees(const std::vector<uint8_t>& ACorps, std::string& AEntetes)
{
  // Lives to the end of the function, so its destructor clears the secret on both ways out.
  const TSecretLu LSecret;
  if (LSecret.Valeur.empty())
    return false;
  // A line end separates the two headers and none follows the second.
  AEntetes = Format("%s\r\n%s: %s", {EnteteContenu, "X-Token", CalculerJeton(ACorps, LSecret.Valeur)});
  return true;
}

void TServiceAccesSiteClient_Base::EnvoyerRequete(const std::string& AUrl, const std::vector<uint8_t>& ACorps)
{
  std::string LEntetes;
  // The tests run from left to right: the secret is read only once there is an address and a
  // session provider. All three failures show the same message.
  if (AUrl.empty() || !FSessionsHttp || !EntetesSignees(ACorps, LEntetes)) {
    if (FExploitant)
      FExploitant->AfficherErreur(TitreEchec(), ServiceAccesSiteClient_RS_AccesNonConfigure.Texte());
    return;
  }
  // ACorps is the very vector that was just signed; any change to it in between would make X-Token
  // wrong.
  Lancer(CreerPossede<TThreadRequeteHttp>(FSessionsHttp, AUrl, "POST", LEntetes, ACorps, std::vector<std::string>{}, DelaiResolutionMs,
                                          DelaiConnexionMs, DelaiEnvoiMs, DelaiReceptionMs));
}

void TServiceAccesSiteClient_Base::SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime,
                                                  const std::vector<TypeEnteteReponse>&, std::exception_ptr AException)
{
  // The response headers are not used, and the cookie argument is passed empty.
  ExploiterReponse(AReponse, ATypeMime, std::string(), std::move(AException));
}

void TServiceAccesSiteClient_Base::ExploiterReponse(const std::vector<uint8_t>& AReponse, const std::string&, const std::string&,
                                                    std::exception_ptr AException)
{
  // Without anyone to receive it the answer is dropped. ExploiterErreur relies on this test and
  // uses FExploitant without one of its own.
  if (!FExploitant)
    return;
  const std::string LTitre = TitreEchec();
  // Comes before any reading of the body: after a failed exchange the body is ignored, whatever it
  // holds.
  if (AException) {
    FExploitant->AfficherErreur(LTitre, ServiceAccesSiteClient_RS_ServiceIndisponible.Texte() + "\r\n\r\n" + Message(AException));
    return;
  }
  const TDocumentXml LDocument = TXMLUtils::ChargerTexteRecu(std::string(AReponse.begin(), AReponse.end()));
  const xmlNode* LRacine = LDocument.Racine();
  // No root means the answer could not be read as XML, and the user is told the service is
  // unavailable.
  if (!LRacine) {
    FExploitant->AfficherErreur(LTitre, ServiceAccesSiteClient_RS_ServiceIndisponible.Texte());
    return;
  }
  const std::string LNom = NomNoeud(LRacine);
  if (LNom == "login") {
    // A login without address opens nothing.
    if (!TXMLUtils::NoeudExiste(LRacine, "./url"))
      return;
    // OuvrirUrl reports a refused address by raising. Caught here, the reason becomes a message
    // instead of leaving the response handler.
    try {
      FExploitant->OuvrirUrl(TXMLUtils::ValeurTexte(LRacine, "./url", ""));
    } catch (const std::exception& E) {
      FExploitant->AfficherErreur(LTitre, E.what());
    }
  } else if (LNom == "erreur") {
    ExploiterErreur(LRacine);
  }
}

void TServiceAccesSiteClient_Base::ExploiterErreur(const xmlNode* ARacine)
{
  // The code is kept as text for display, as the server wrote it; the parsed number only selects
  // the wording.
  const std::string LCode = TXMLUtils::ValeurTexte(ARacine, "./code", "");
  const std::string LMessage = TXMLUtils::ValeurTexte(ARacine, "./message", "");
  int32_t LValeur = 0;
  // A code that is no number ends the exchange without a word.
  if (!LireEntier(LCode, LValeur))
    return;
  const std::string LTitre = TitreEchec();
  // Code 250 shows the message and the code, 150 the server's message alone, while 100 and 200
  // fall to the last case and show the code alone.
  if (LValeur > SeuilErreurInattendue)
    FExploitant->AfficherErreur(LTitre, Format(ServiceAccesSiteClient_RS_ErreurServeurAvecMessage_SS, {LMessage, LCode}));
  else if (LValeur > SeuilMessageServeur && LValeur < SeuilErreurInattendue)
    FExploitant->AfficherErreur(LTitre, LMessage);
  else
    FExploitant->AfficherErreur(LTitre, Format(ServiceAccesSiteClient_RS_ErreurServeur_S, {LCode}));
}

// ---- The two kinds --------------------------------------------------------------------------

std::string TServiceAccesSiteClient::Url()
{
  // An active option wins even if its address is empty; EnvoyerRequete then reports that access is
  // not configured.
  if (GOptionsCommunProduits.EspaceClientTest.urlactive)
    return GOptionsCommunProduits.EspaceClientTest.url;
  const std::string LSite = OrigineSiteEditeur(NomHoteSiteEditeur);
  // The origin is tested before the path is joined: a bare path would not be empty and would get
  // past the check in EnvoyerRequete.
  return LSite.empty() ? std::string() : LSite + CheminEspaceClient;
}

void TServiceAccesSiteClient::AccederEspaceClient(const std::string& ANumeroClient, const std::string& APays,
                                                  const std::string& ANomProduit, const TypeVersion& AVersion,
                                                  const std::string& APageCible, bool AAvecInfosNominatives, const std::string& ANom,
                                                  const std::string& APrenom, const std::string& AEmail)
{
  const TSerialisateurXML LDocument(ANumeroClient, APays, ANomProduit, AVersion, false, false, APageCible, AAvecInfosNominatives, ANom,
                                    APrenom, AEmail);
  // The document is local, yet its bytes are enough: nothing later refers back to it.
  EnvoyerRequete(Url(), LDocument.Contenu());
}

std::string TServiceDemandeAccesForum::Url(const std::string& APays)
{
  if (GOptionsCommunProduits.DemandeAccesForum.urlactive)
    return GOptionsCommunProduits.DemandeAccesForum.url;
  // The comparison is exact, so "it" in lower case leads to the main forum.
  const std::string LForum = OrigineSiteEditeur(APays == "IT" ? NomHoteForumItalie : NomHoteForum);
  return LForum.empty() ? std::string() : LForum + CheminAccesForum;
}

void TServiceDemandeAccesForum::DemanderAccesForum(const std::string& ANumeroClient, const std::string& APays,
                                                   const std::string& ANomProduit, const TypeVersion& AVersion, bool AEstAdmin)
{
  // States the administrator flag but gives no target page and no personal details.
  const TSerialisateurXML LDocument(ANumeroClient, APays, ANomProduit, AVersion, true, AEstAdmin, "", false, "", "", "");
  EnvoyerRequete(Url(APays), LDocument.Contenu());
}

// ---- TExploitationReponseAccesSiteClientGraphique -------------------------------------------

TExploitationReponseAccesSiteClientGraphique::TExploitationReponseAccesSiteClientGraphique(TLanceurAdresse ALanceur)
    : FLanceur(std::move(ALanceur))
{
  // An empty std::function would raise when called, so a default is put in its place and OuvrirUrl
  // can call FLanceur untested.
  if (!FLanceur)
    FLanceur = [](const std::string& AUrl) { return LancerViaShell(AUrl, {}, "", "open", false, AffichageParDefaut, true); };
}

bool TExploitationReponseAccesSiteClientGraphique::AdresseAutorisee(const std::string& AUrl)
{
  std::string LHote;
  if (!HoteAdresseHttps(AUrl, LHote))
    return false;
  const std::vector<std::string> LHotes = HotesEditeur();
  // The whole host must equal a listed one: a subdomain of a listed host is refused unless it is
  // listed too.
  return std::find(LHotes.begin(), LHotes.end(), LHote) != LHotes.end();
}

void TExploitationReponseAccesSiteClientGraphique::OuvrirUrl(const std::string& AUrl)
{
  // The check comes before the launch, so a refused address never reaches FLanceur. The text shown
  // is shortened, while the check and the launch use the address as received.
  if (!AdresseAutorisee(AUrl))
    throw Exception(Format(ServiceAccesSiteClient_RS_AdresseRefusee_S, {AdresseMontree(AUrl)}));
  (void)FLanceur(AUrl);
}

// The box takes the text first and the title second, the reverse of the order here.
void TExploitationReponseAccesSiteClientGraphique::AfficherErreur(const std::string& ATitre, const std::string& AMessage)
{
  (void)AfficherInformation(AMessage, ATitre);
}
