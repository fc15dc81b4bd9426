// The recipient's fields come from the user's data and from imported address books: any text may
// reach the manifest. Whatever the fields hold, the manifest must read back, and every field that
// XML can carry (well-formed UTF-8 without the control characters XML 1.0 forbids) must read back
// as it was written; the others are written so that the document still parses.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/Type_DestinataireMaileva.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// What XML 1.0 carries: well-formed UTF-8 without the forbidden characters.
bool TexteXmlValide(const std::string& ATexte)
{
  if (!EstUtf8Valide(ATexte))
    return false;
  for (size_t i = 0; i < ATexte.size();) {
    const char32_t c = LireCaractereUtf8(ATexte, i);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF)
      return false;
  }
  return true;
}

void Verifier(bool ACondition, const char* AQuoi)
{
  if (!ACondition) {
    fprintf(stderr, "manifeste relu différent : %s\n", AQuoi);
    abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
  // The fields, separated by NUL bytes, in the record's order; the last byte gives the Booleans.
  std::vector<std::string> LParties(1);
  for (size_t i = 0; i < ASize; ++i) {
    if (AData[i] == 0)
      LParties.emplace_back();
    else
      LParties.back().push_back(static_cast<char>(AData[i]));
  }
  LParties.resize(18);
  const uint8_t LBits = ASize ? AData[ASize - 1] : 0;
  TypeDestinataireMaileva c;
  std::string* const LTextes[] = {&c.Civ,           &c.Nom,        &c.Prenom,        &c.Civ2,          &c.Nom2,
                                  &c.Prenom2,       &c.NomEntite,  &c.AdresseLigne1, &c.AdresseLigne2, &c.AdresseLigne3,
                                  &c.AdresseLigne4, &c.CodePostal, &c.Ville,         &c.Pays,          &c.Email};
  for (size_t i = 0; i < std::size(LTextes); ++i)
    *LTextes[i] = LParties[i];
  c.EnCouleur = LBits & 1;
  c.RectoVerso = LBits & 2;
  c.PND = LBits & 4;
  c.AjoutPageDeGarde = LBits & 8;
  c.Affranchissement = static_cast<TypeAffranchissementMailevaVarneth>((LBits >> 4) % 5);
  c.NombrePages = static_cast<uint32_t>(LParties[15].size() * 1000003u);

  TMemoryStream LFlux;
  EcrireManifesteMaileva(c, LParties[16], 7, LParties[17], LParties[0], LFlux, "JVBERi0K");
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(LFlux.Memory(), static_cast<size_t>(LFlux.GetSize()));
  Verifier(static_cast<bool>(LLu), "le document ne se relit pas");
  const xmlNode* LRacine = LLu.Valeur().Racine();
  const xmlNode* LDest = TXMLUtils::SelectionnerNoeud(LRacine, "Destinataire");
  Verifier(LDest != nullptr, "pas de destinataire");
  static const char* const CElements[] = {"Civ",       "Nom",       "Prenom",    "Civ2", "Nom2",  "Prenom2", "NomEntite", "AdrLigne1",
                                          "AdrLigne2", "AdrLigne3", "AdrLigne4", "CP",   "Ville", "Pays",    "Email"};
  for (size_t i = 0; i < std::size(LTextes); ++i)
    if (TexteXmlValide(*LTextes[i]) && !(i == 13 && LTextes[i]->empty()))
      Verifier(TXMLUtils::ValeurTexte(LDest, CElements[i], "") == *LTextes[i], CElements[i]);
  Verifier(TXMLUtils::NoeudExiste(LDest, "Pays") == !c.Pays.empty(), "Pays");
  Verifier(TXMLUtils::ValeurBool(LDest, "RV", !c.RectoVerso) == c.RectoVerso, "RV");
  Verifier(TXMLUtils::ValeurInt(LDest, "Affranchissement", -1) == AffranchissementEnEntier(c.Affranchissement), "Affranchissement");
  Verifier(TXMLUtils::ValeurCardinal(LDest, "NPages", 0) == c.NombrePages, "NPages");
  if (TexteXmlValide(LParties[17]))
    Verifier(TXMLUtils::ValeurAttribut(LRacine, "NomLettre") == LParties[17], "NomLettre");
  Verifier(TXMLUtils::ValeurTexte(LRacine, "PDF", "") == "JVBERi0K", "PDF");
  return 0;
}
