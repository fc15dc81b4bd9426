/*
 * Checks how a postal recipient is written out: as a complete manifest, compared byte for byte
 * with a reference file or read back as XML, and as a record saved under an XML node.
 * ChampsComplets supplies a filled recipient that the tests then alter or reset. The manifest
 * tests run in a fixture that freezes the clock and the time zone, because the output carries a
 * date. Two table-driven tests cover the sheet limit and the postage names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../../../Commun/ComparaisonCaptures.h"
#include "CommunProduits/Affichage/Impression/Type_DestinataireMaileva.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// The manifest's date comes from the traces' clock in local time: both are fixed.
class ManifesteMaileva : public testing::Test
{
protected:
  void SetUp() override
  {
    // getenv gives null when the variable is not set; FAncienTz then stays empty, which tells
    // TearDown to remove TZ instead of restoring it. The value is copied before setenv replaces
    // it.
    if (const char* LTz = std::getenv("TZ"))
      FAncienTz = LTz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });  // 2026-12-18 10:20:30.456 UTC
  }
  void TearDown() override
  {
    InstallerHorlogeTraces(nullptr);
    if (FAncienTz.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", FAncienTz.c_str(), 1);
    ::tzset();
  }
  // All arguments but the recipient are constant, so two manifests differ only by its fields. The
  // stream's size bounds the copy, as its memory is not a terminated string.
  static std::string Ecrire(const TypeDestinataireMaileva& AChamps)
  {
    TMemoryStream LFlux;
    EcrireManifesteMaileva(AChamps, "PLI-2026-17", 42, "Bulletin & relevé", "Élodie", LFlux, "JVBERi0xLjQK");
    return std::string(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
  }
  // Binary mode keeps the line endings as stored, which a byte comparison needs. If the file
  // cannot be opened the result is empty, and the comparison fails.
  static std::string Lire(const std::string& ANom)
  {
    std::ifstream LFichier(vn_tests_captures::CheminReference(ANom).replace_extension(".xml"), std::ios::binary);
    std::stringstream LTexte;
    LTexte << LFichier.rdbuf();
    return LTexte.str();
  }

private:
  std::string FAncienTz;
};

TypeDestinataireMaileva ChampsComplets()
{
  TypeDestinataireMaileva c;
  c.Civ = "M.";
  c.Nom = "Durand";
  c.Prenom = "Hervé";
  c.Civ2 = "Mme";
  c.Nom2 = "Durand-Ly";
  c.Prenom2 = "Anaïs";
  c.NomEntite = "Lycée <Les Pins>";
  c.AdresseLigne1 = "12 rue des Lilas";
  c.AdresseLigne3 = "Bât. \"C\"";
  c.CodePostal = "97400";
  c.Ville = "Saint-Denis";
  c.Pays = "FRANCE";
  c.Destinataire2AAfficherEnPremier = true;
  c.EnCouleur = true;
  c.PND = true;
  c.Affranchissement = AMVN_LETTRE_VERTE;
  c.NombrePages = 4;
  c.Email = "herve.durand@example.org";
  c.AjusterAffranchissement = false;
  c.AjoutPageDeGarde = true;
  return c;
}
}  // namespace

TEST_F(ManifesteMaileva, OctetPourOctet)
{
  const std::string LEcrit = Ecrire(ChampsComplets());
  EXPECT_EQ(LEcrit, Lire("Impression/ManifesteMaileva"));
  // The text must not begin with the UTF-8 byte order mark.
  EXPECT_NE(LEcrit.substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(ManifesteMaileva, PaysSeulementRenseigne)
{
  TypeDestinataireMaileva c = ChampsComplets();
  EXPECT_NE(Ecrire(c).find("<Pays>FRANCE</Pays>"), std::string::npos);
  c.Pays.clear();
  // Searched without the closing bracket, so that an empty element would be found too.
  EXPECT_EQ(Ecrire(c).find("<Pays"), std::string::npos);
}

TEST(DestinataireMaileva, EnregistrementInitialise)
{
  TypeDestinataireMaileva c = ChampsComplets();
  // Starts from a filled record, so each default checked below has to replace a value or already
  // match it.
  c.Initialiser();
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("Destinataire");
  c.SaveToXMLNode(LDoc.Racine());
  xmlNode* r = LDoc.Racine();
  // "?" comes back for a missing node, so a field that was not written cannot pass for its
  // default.
  EXPECT_EQ(TXMLUtils::ValeurTexte(r, "RV", "?"), "true");
  EXPECT_EQ(TXMLUtils::ValeurTexte(r, "AjusterAffranchissement", "?"), "true");
  EXPECT_EQ(TXMLUtils::ValeurTexte(r, "Affranchissement", "?"), "1");
  EXPECT_EQ(TXMLUtils::ValeurTexte(r, "NPages", "?"), "0");
  for (const char* LFaux : {"Coul", "Reduc", "FPaysage", "PND", "AjoutPageGarde", "Destinataire2AAfficherEnPremier"})
    EXPECT_EQ(TXMLUtils::ValeurTexte(r, LFaux, "?"), "false") << LFaux;
  for (const char* LVide : {"Civ", "Nom", "Prenom", "NomEntite", "AdrLigne1", "CP", "Ville", "Email"}) {
    // Here the fallback equals the expected empty text, so the node's presence is checked
    // separately.
    EXPECT_TRUE(TXMLUtils::NoeudExiste(r, LVide)) << LVide;
    EXPECT_EQ(TXMLUtils::ValeurTexte(r, LVide, ""), "") << LVide;
  }
  EXPECT_FALSE(TXMLUtils::NoeudExiste(r, "Pays"));
  EXPECT_EQ(TXMLUtils::SelectionnerNoeuds(r, "*").size(), 24u);
}

TEST(DestinataireMaileva, LimiteDesFeuilles)
{
  struct TCas
  {
    int Pages;
    bool RectoVerso, PageAdresse, Depasse;
  };
  // The limit is five sheets. Ten pages on both sides make 5, and the address page adds a sixth;
  // eleven pages round up to 6. On one side each page is a sheet, so 4 plus the address page still
  // passes.
  for (const TCas& c : {TCas{10, true, false, false}, TCas{10, true, true, true}, TCas{11, true, false, true}, TCas{5, false, false, false},
                        TCas{5, false, true, true}, TCas{4, false, true, false}, TCas{6, false, false, true}, TCas{0, true, false, false}})
    EXPECT_EQ(NombreFeuillesDepasseLimite(c.Pages, c.RectoVerso, c.PageAdresse), c.Depasse)
      << c.Pages << " pages, recto-verso " << c.RectoVerso << ", page d'adresse " << c.PageAdresse;
}

TEST(DestinataireMaileva, Affranchissements)
{
  const std::pair<TypeAffranchissementMailevaVarneth, const char*> LNoms[] = {
    {AMVN_LETTRE_GRAND_COMPTE, "Envoi Courant J+3"},   {AMVN_ECOPLI_GRAND_COMPTE, "Envoi Economique J+4"},
    {AMVN_LETTRE_VERTE, "Lettre Verte J+3"},           {AMVN_ECOPLI_ECONOMIQUE, "Ecopli Economique J+4"},
    {AMVN_STD_LETTRE_PRIORITAIRE, "Lettre Verte J+3"},
  };
  int32_t LOrdinal = 0;
  for (const auto& [LAffranchissement, LNom] : LNoms) {
    // The table follows the ordinals from 0. Two entries share the name "Lettre Verte J+3", so a
    // name does not identify its postage.
    EXPECT_EQ(AffranchissementEnEntier(LAffranchissement), LOrdinal++);
    EXPECT_EQ(NomAffranchissement(LAffranchissement), LNom);
  }
  // 5 is just past the last listed ordinal: the name is empty.
  EXPECT_EQ(NomAffranchissement(static_cast<TypeAffranchissementMailevaVarneth>(5)), "");
  EXPECT_EQ(AffranchissementParDefaut, AMVN_ECOPLI_GRAND_COMPTE);
}

TEST_F(ManifesteMaileva, TexteQueXmlNePortePas)
{
  TypeDestinataireMaileva c;
  // The literal is split because a hex escape takes in every hex digit after it, and B and C are
  // such digits. The length of 7 covers A, the control character, B, the invalid byte, C, CR and
  // LF.
  c.Nom = std::string("A\x01"
                      "B\xFF"
                      "C\r\n",
                      7);
  const std::string LEcrit = Ecrire(c);
  TDocumentXml LDoc = LireXmlTexte(LEcrit);
  // XML cannot carry the control character, so it is dropped, and the byte that is not UTF-8
  // becomes U+FFFD. A parser turns a raw CR LF into LF, so the CR survives only if written as a
  // character reference.
  EXPECT_EQ(TXMLUtils::ValeurTexte(LDoc.Racine(), "Destinataire/Nom", ""),
            "AB\xEF\xBF\xBD"
            "C\r\n");
}
