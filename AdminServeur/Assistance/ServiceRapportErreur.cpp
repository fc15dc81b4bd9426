/*
 * Turns the description of an unexpected error into an XML document and posts it to the receiver
 * over HTTP. Envoyer drives the path: ConstruireRapport fills the document in the calling thread,
 * Url picks the destination, and a request thread then takes both away. The answer comes back
 * through SurReponseHttp, which passes it to ExploiterReponse, whose body is empty. The only state
 * kept between two reports is the HTTP session object; the rest comes from the record, the machine
 * settings and the global options.
 */
#include "AdminServeur/Assistance/ServiceRapportErreur.h"

#include "AdminServeur/Assistance/SitesEditeur.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The four delays are handed to the request thread in this order: resolution, connection, sending,
// reception.
constexpr int32_t DelaiResolutionMs = 0;
constexpr int32_t DelaiConnexionMs = 60000;
constexpr int32_t DelaiEnvoiMs = 30000;
constexpr int32_t DelaiReceptionMs = 30000;
constexpr const char* EnteteRapport = "Content-Type: application/xml; charset=\"utf-8\"";

const char* TexteBooleen(bool AValeur) { return AValeur ? "True" : "False"; }

// The texts the receiver reads unescaped once more: they carry their entities escaped.
void AjouterTextePreEchappe(xmlNode* ARacine, const std::string& ANom, const std::string& ATexte)
{
  // Escaped here, then escaped again when the document is written: "a<b" is stored as "a&lt;b",
  // and a reader that parses the XML once still sees "a&lt;b", not "a<b".
  TXMLUtils::AjouterNoeudTexte(ARacine, ANom, EchapperXml(ATexte, false));
}

// One character, whatever its length in UTF-8 (an Arabic separator takes two bytes).
std::string PremierCaractere(const std::string& ATexte) { return ATexte.substr(0, OctetDuCaractere(ATexte, 1)); }

// An empty text gives the default version, while a text that is present but unreadable raises.
// That exception leaves through ConstruireRapport and Envoyer, so no report goes out with a wrong
// version.
TypeVersion VersionDe(const std::string& ATexte)
{
  TypeVersion LVersion;
  if (!ATexte.empty() && !TypeVersion::TryDepuisChaine(ATexte, LVersion))
    throw Exception(Version_RS_NumerosInvalides.Texte());
  return LVersion;
}
}  // namespace

TServiceRapportErreur::TServiceRapportErreur(IPtr<ISessionsClientsHttp> ASessionsHttp) : FSessionsHttp(std::move(ASessionsHttp)) {}

std::string TServiceRapportErreur::NettoyerCommentaire(std::string ACommentaire)
{
  // Replaces byte by byte, so the length stays the same: "l'eau <b>" becomes "l eau  b ". UTF-8
  // text is not damaged, because the bytes of a multi-byte character are never equal to these
  // ASCII signs.
  for (char& C : ACommentaire)
    if (C == '<' || C == '>' || C == '\'')
      C = ' ';
  return ACommentaire;
}

std::string TServiceRapportErreur::Plateforme(const std::string& ALibelleIdentite)
{
  // The machine's setting is taken whole, without " Linux" added to it.
  const std::string LReglage = ParametreMachineAssistance(NomPlateformeRapportErreur);
  if (!LReglage.empty())
    return LReglage;
  // "64bit" gives "64bit Linux"; an empty label gives plain "Linux", without a leading blank.
  return ALibelleIdentite.empty() ? std::string("Linux") : ALibelleIdentite + " Linux";
}

std::vector<uint8_t> TServiceRapportErreur::ConstruireRapport(const TypeRapportErreur& R)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("RapportErreur");
  // The node pointers used below belong to LDocument and are valid only as long as it lives.
  xmlNode* LRacine = LDocument.Racine();
  TXMLUtils::AffecterAttribut(LRacine, "version", "1.0");

  xmlNode* LProduit = TXMLUtils::AjouterNoeudFils(TXMLUtils::AjouterNoeudFils(LRacine, "IdentificationErreur"), "Produit");
  TXMLUtils::AffecterAttribut(LProduit, "NomProduit", R.CodeProduit);
  TXMLUtils::AffecterAttribut(LProduit, "NomComposant", R.Environnement);
  TXMLUtils::AffecterAttribut(LProduit, "PaysDistrib", R.CodePays);
  // The one step here that deliberately raises on bad input; it runs before anything is sent.
  VersionDe(R.Version).SerialiserDansXml(LProduit);
  TXMLUtils::AffecterAttribut(LProduit, "Plateforme", Plateforme(R.Plateforme));
  TXMLUtils::AjouterNoeudTexte(LProduit, "AdresseErreur", R.AdresseException);

  xmlNode* LClient = TXMLUtils::AjouterNoeudFils(LRacine, "IdentificationClient");
  TXMLUtils::AjouterNoeudTexte(LClient, "IdClient", R.NumeroClient);
  TXMLUtils::AjouterNoeudTexte(LClient, "IdMachine", R.NomMachine);
  TXMLUtils::AjouterNoeudTexte(LClient, "Os", R.SystemeExploitation);

  TXMLUtils::AjouterNoeudTexte(LRacine, "ClassName", R.ClasseException);
  TXMLUtils::AjouterNoeudTexte(LRacine, "CauseTechnique", R.MessageException);
  // Escaping alone would not do here: a parser would restore the signs, so they are removed from
  // the text itself.
  TXMLUtils::AjouterNoeudTexte(LRacine, "Commentaire", NettoyerCommentaire(R.Occurrences));
  // An empty separator gives an empty node, since substr from position 0 accepts an empty string.
  TXMLUtils::AjouterNoeudTexte(LRacine, "FormatDecimal", PremierCaractere(R.SeparateurDecimal));
  TXMLUtils::AjouterNoeudTexte(LRacine, "DateMachine", TXMLUtils::DateTimeEnXsd(R.Moment, true));
  TXMLUtils::AjouterNoeudTexte(LRacine, "AffichageCourant", R.AffichageCourant);
  AjouterTextePreEchappe(LRacine, "FichesOuvertes", R.FichesOuvertes);
  AjouterTextePreEchappe(LRacine, "Moniteurs", R.Moniteurs);
  // The session's class; the text of its failure when it could not be read.
  TXMLUtils::AjouterNoeudTexte(LRacine, "TQui", R.ClasseSession.empty() ? R.EtatUtilisateur : R.ClasseSession);
  AjouterTextePreEchappe(LRacine, "ModeConnexion", R.ModeConnexion);
  TXMLUtils::AjouterNoeudTexte(LRacine, "Debug", TexteBooleen(GOptionsCommunProduits.debug));
  TXMLUtils::AjouterNoeudTexte(LRacine, "DisqueDistant", TexteBooleen(R.DisqueDistant));
  TXMLUtils::AjouterNoeudTexte(LRacine, "Admin", TexteBooleen(R.Administrateur));

  const std::string LTexte = TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
  // The iterator pair selects the range constructor: the bytes are copied one for one, without a
  // terminating zero.
  return {LTexte.begin(), LTexte.end()};
}

std::string TServiceRapportErreur::Url()
{
  // The development address is used as it stands: CheminRapportErreur is not appended, and the
  // site's settings are not read.
  if (GOptionsCommunProduits.RapportErreurTest.urlactive)
    return GOptionsCommunProduits.RapportErreurTest.url;
  const std::string LSite = OrigineSiteEditeur(NomHoteSiteEditeur);
  return LSite.empty() ? std::string() : LSite + CheminRapportErreur;
}

void TServiceRapportErreur::Envoyer(const TypeRapportErreur& ARapport)
{
  // Built before the address is looked at, so an unreadable version raises even on a machine that
  // would send nothing.
  std::vector<uint8_t> LCorps = ConstruireRapport(ARapport);
  const std::string LUrl = Url();
  // Nowhere to send it: the report is dropped as a failed one would be.
  if (LUrl.empty() || !FSessionsHttp)
    return;
  Lancer(CreerPossede<TThreadRequeteHttp>(FSessionsHttp, LUrl, "POST", EnteteRapport, LCorps, std::vector<std::string>{}, DelaiResolutionMs,
                                          DelaiConnexionMs, DelaiEnvoiMs, DelaiReceptionMs));
}

void TServiceRapportErreur::SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime,
                                           const std::vector<TypeEnteteReponse>&, std::exception_ptr AException)
{
  // The response headers are dropped here; the body, the type and the failure go on to the virtual
  // method, which a derived class can override to look at them.
  ExploiterReponse(AReponse, ATypeMime, std::move(AException));
}

// AException is neither rethrown nor examined, so a failed request ends here without reaching the
// caller of Envoyer.
void TServiceRapportErreur::ExploiterReponse(const std::vector<uint8_t>&, const std::string&, std::exception_ptr) {}
