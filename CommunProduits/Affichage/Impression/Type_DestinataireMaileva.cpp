/*
 * Writes the XML manifest of one letter: attributes on the root, then the recipient's fields, then
 * the PDF as Base64 text. Text from outside passes through TexteManifeste before it enters the
 * tree, which is built whole in memory and saved to the stream at the end. The file also gives the
 * number and the display name of each postage kind, and tells whether a letter exceeds the sheet
 * limit.
 */
#include "CommunProduits/Affichage/Impression/Type_DestinataireMaileva.h"

#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Imported address books bring any bytes: what XML 1.0 cannot hold (bytes that are not UTF-8,
// the control characters other than tab and line ends, U+FFFE and U+FFFF) would make a manifest
// the service cannot parse. Bad bytes become U+FFFD, the forbidden characters are left out.
std::string TexteManifeste(std::string_view ATexte)
{
  std::string LResultat;
  LResultat.reserve(ATexte.size());
  // Repairing comes first, so that the loop decodes only valid UTF-8. A replaced byte can grow to
  // the three bytes of U+FFFD, so the size reserved above is a starting guess and not a limit.
  const std::string LUtf8 = NettoyerUtf8(ATexte);
  for (size_t i = 0; i < LUtf8.size();) {
    const size_t LDebut = i;
    // The read moves i past the character, which is why the loop has no increment. The bytes from
    // LDebut to i are then copied as they are: "é" takes i from 0 to 2 and both bytes are kept,
    // while in "A", 0x01, "B" the middle one is skipped and "AB" remains.
    const char32_t c = LireCaractereUtf8(LUtf8, i);
    const bool LInterdit = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
    if (!LInterdit)
      LResultat.append(LUtf8, LDebut, i - LDebut);
  }
  return LResultat;
}

// Text fields should be added through this helper, since a direct call to AjouterNoeudTexte would
// skip the filtering.
void AjouterElementTexte(xmlNode* ANoeudPere, const char* ANom, const std::string& AValeur)
{
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, ANom, TexteManifeste(AValeur));
}
}  // namespace

// The enumerator's position is the value written to the manifest, so a new kind belongs at the end
// of the list.
int32_t AffranchissementEnEntier(TypeAffranchissementMailevaVarneth AAffranchissement) { return static_cast<int32_t>(AAffranchissement); }

std::string NomAffranchissement(TypeAffranchissementMailevaVarneth AAffranchissement)
{
  switch (AAffranchissement) {
    case AMVN_LETTRE_GRAND_COMPTE: return Glossaire_Maileva_RS_EnvoiRapideDetail;
    case AMVN_ECOPLI_GRAND_COMPTE: return Glossaire_Maileva_RS_EnvoiEcoDetail;
    case AMVN_LETTRE_VERTE: return Glossaire_Maileva_RS_LettreVerteDetail;
    case AMVN_ECOPLI_ECONOMIQUE: return Glossaire_Maileva_RS_SLOWDetail;
    case AMVN_STD_LETTRE_PRIORITAIRE: return Glossaire_Maileva_RS_StandardDetail;
  }
  // Reached only by a value cast from outside the enumeration. With no default label above,
  // compilers can warn when a new kind has no name.
  return {};
}

void TypeDestinataireMaileva::SaveToXMLNode(xmlNode* ANoeudPere) const
{
  AjouterElementTexte(ANoeudPere, "Civ", Civ);
  AjouterElementTexte(ANoeudPere, "Nom", Nom);
  AjouterElementTexte(ANoeudPere, "Prenom", Prenom);
  AjouterElementTexte(ANoeudPere, "Civ2", Civ2);
  AjouterElementTexte(ANoeudPere, "Nom2", Nom2);
  AjouterElementTexte(ANoeudPere, "Prenom2", Prenom2);
  AjouterElementTexte(ANoeudPere, "NomEntite", NomEntite);
  AjouterElementTexte(ANoeudPere, "AdrLigne1", AdresseLigne1);
  AjouterElementTexte(ANoeudPere, "AdrLigne2", AdresseLigne2);
  AjouterElementTexte(ANoeudPere, "AdrLigne3", AdresseLigne3);
  AjouterElementTexte(ANoeudPere, "AdrLigne4", AdresseLigne4);
  AjouterElementTexte(ANoeudPere, "CP", CodePostal);
  AjouterElementTexte(ANoeudPere, "Ville", Ville);
  // The country is the one element left out when empty; the other text elements are written even
  // without content.
  if (!Pays.empty())
    AjouterElementTexte(ANoeudPere, "Pays", Pays);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "Coul", EnCouleur);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "Reduc", AvecReduction);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "FPaysage", FormatPaysage);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "RV", RectoVerso);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "PND", PND);
  TXMLUtils::AjouterNoeudInt(ANoeudPere, "Affranchissement", AffranchissementEnEntier(Affranchissement));
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "AjusterAffranchissement", AjusterAffranchissement);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "AjoutPageGarde", AjoutPageDeGarde);
  TXMLUtils::AjouterNoeudCard(ANoeudPere, "NPages", NombrePages);
  AjouterElementTexte(ANoeudPere, "Email", Email);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "Destinataire2AAfficherEnPremier", Destinataire2AAfficherEnPremier);
}

bool NombreFeuillesDepasseLimite(int ANbPages, bool ARectoVerso, bool AAvecPageAdresse)
{
  constexpr int CFeuillesMax = 5;
  // Duplex rounds up, as an odd last page still takes a sheet: 9 pages give (9 + 1) / 2 = 5.
  int LFeuilles = ARectoVerso ? (ANbPages + 1) / 2 : ANbPages;
  // An address page takes a sheet of its own, so 10 duplex pages fit on 5 sheets without it, but
  // reach 6 and exceed the limit with it. Above five sheets one more is counted in any case, which
  // does not change the answer.
  if (LFeuilles > CFeuillesMax || AAvecPageAdresse)
    ++LFeuilles;
  return LFeuilles > CFeuillesMax;
}

void EcrireManifesteMaileva(const TypeDestinataireMaileva& AChamps, const std::string& AIdPliProduit, int32_t AIdLettreEnvoyee,
                            const std::string& ANomLettre, const std::string& AUtilisateur, TStream& AFlux, const std::string& APDFBase64)
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("ObjMaileva");
  xmlNode* LRacine = LDoc.Racine();
  // Every attribute is written, empty or not: the service reads them all, in this order.
  PoserAttribut(LRacine, "Version", "1.0");
  PoserAttribut(LRacine, "IDPliProduit", TexteManifeste(AIdPliProduit));
  PoserAttribut(LRacine, "IDLettreEnvoyee", std::to_string(AIdLettreEnvoyee));
  PoserAttribut(LRacine, "NomLettre", TexteManifeste(ANomLettre));
  // The sending time is read from the traces' clock when the manifest is written, the same clock
  // that dates the PDF documents.
  PoserAttribut(LRacine, "DateTimeEnvoi", DateHeureLongueTrace(HeureLocaleTrace(HorlogeTraces())));
  PoserAttribut(LRacine, "Utilisateur", TexteManifeste(AUtilisateur));
  AChamps.SaveToXMLNode(TXMLUtils::AjouterNoeudFils(LRacine, "Destinataire"));
  // Base64 uses only plain ASCII characters, so the filter leaves the content unchanged.
  TXMLUtils::AjouterNoeudTexte(LRacine, "PDF", TexteManifeste(APDFBase64));
  TXMLUtils::SauverDocument(LDoc.Get(), AFlux, false);
}
