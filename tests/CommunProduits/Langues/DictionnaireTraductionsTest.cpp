// The translation dictionary: the readers of the translations and of the name maps, the choice
// of a text by the thread's languages, the number mode, customisation, the process-wide build and
// the resource-string loader.
#include "CommunProduits/Langues/DictionnaireTraductions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Langues/DictionnaireTraductionsEssais.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/ApplicationVarneEssais.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/TraducteurChaines.h"
#include "Plateforme/Systeme/Unicode.h"
#include "tests/CommunProduits/Fondation/EnvironnementLocaleEssai.h"

// Two strings that belong to the tests. The first is listed in the maps that the process-wide
// tests install, the second in none, so it has only the text given here.
VN_RESOURCESTRING(EssaiLangues_RS_Fermer, "Fermer");
VN_RESOURCESTRING(EssaiLangues_RS_Absente, "Absente de la carte");

namespace
{
// A language module as the dictionary sees it.
class TSourceEssai : public TObjetInterfacable, public ISourceTraductions
{
  VN_CLASSE(TSourceEssai, TObjetInterfacable, ISourceTraductions)
public:
  // With AAttache false the source plays a language module that could not be loaded.
  TSourceEssai(std::vector<std::pair<uint16_t, std::string>> AChaines, bool AAttache = true)
      : TObjetInterfacable(true), FChaines(std::move(AChaines)), FAttache(AAttache)
  {}
  bool ModuleAttache() override
  {
    // Counts how often a build asked for the module, which lets a test prove that an attempt was
    // made once or not at all.
    ++Attachements;
    return FAttache;
  }
  // The order of the texts given is the order that the dictionary has to keep in Langues().
  std::vector<uint16_t> LanguesChaines() override
  {
    std::vector<uint16_t> L;
    for (const auto& [LLangue, LTexte] : FChaines)
      L.push_back(LLangue);
    return L;
  }
  std::optional<std::string> Chaines(uint16_t ALangue) override
  {
    for (const auto& [LLangue, LTexte] : FChaines)
      if (LLangue == ALangue)
        return LTexte;
    // A language outside the list has no text, except 12 when the test sets HorsListe12. A
    // dictionary that reads only the listed languages does not meet that text.
    return ALangue == LangueFrancaisNeutre ? HorsListe12 : std::nullopt;
  }
  void LanguesTrouvees(const std::vector<uint16_t>& ALangues) override
  {
    Trouvees = ALangues;
    // Runs in the middle of the dictionary's construction, so a test can ask for texts before the
    // dictionary is ready.
    if (PendantLaConstruction)
      PendantLaConstruction();
  }

  std::vector<uint16_t> Trouvees;
  std::function<void()> PendantLaConstruction;
  // What the module would give for 12 without listing it: never read.
  std::optional<std::string> HorsListe12;
  int Attachements = 0;

private:
  std::vector<std::pair<uint16_t, std::string>> FChaines;
  bool FAttache;
};

IPtr<TSourceEssai> Source(std::vector<std::pair<uint16_t, std::string>> AChaines, bool AAttache = true)
{
  return IPtr<TSourceEssai>(Creer<TSourceEssai>(std::move(AChaines), AAttache));
}

// A name map in the build's form: definitions ended by CR LF, then the string table.
std::string Carte(const std::vector<std::tuple<std::string, int, std::string>>& AEntrees)
{
  std::string LTexte;
  // Two passes over the same entries give the definitions and the texts the same order, which
  // matters because the reader only moves forward in the table.
  for (const auto& [LNom, LId, LChaine] : AEntrees)
    LTexte += "#define " + LNom + " " + std::to_string(LId) + "\r\n";
  LTexte += "\r\nSTRINGTABLE\r\nBEGIN\r\n";
  for (const auto& [LNom, LId, LChaine] : AEntrees)
    LTexte += "\t" + LNom + ",\tL\"" + LChaine + "\"\r\n";
  return LTexte + "END\r\n";
}

// Fiche_RS_Seulement12 has a text here but no translation in Chaines1033 or Chaines1036, so it
// shows when a lookup falls back to the map. Its escape \x00E7 takes exactly four hexadecimal
// digits and reads as "ç".
const std::string CarteEssai = Carte({
  {"Fiche_RS_Fermer", 65535, "Fermer"},
  {"Fiche_RS_Ouvrir", 65534, "Ouvrir"},
  {"CodeLangueCourante_RS_SP_IdLangue", 65533, "fr"},
  {"Fiche_RS_Seulement12", 65532, "Seulement en fran\\x00E7ais"},
});

const std::string Chaines1033 = "<chaine numero=\"125\" cle=\"Fiche_RS_Fermer\">Close</chaine>\n"
                                "<chaine numero=\"126\" cle=\"Fiche_RS_Ouvrir\">Open</chaine>\n"
                                "<chaine numero=\"127\" cle=\"CodeLangueCourante_RS_SP_IdLangue\">en</chaine>\n";
const std::string Chaines1036 = "<chaine numero=\"125\" cle=\"Fiche_RS_Fermer\">Fermer</chaine>\n"
                                "<chaine numero=\"126\" cle=\"Fiche_RS_Ouvrir\">Ouvrir</chaine>\n"
                                "<chaine numero=\"127\" cle=\"CodeLangueCourante_RS_SP_IdLangue\">fr</chaine>\n";

// The map is filed under InstanceProgramme, and lookups by resource have to give that same module:
// an identifier is known only together with its module.
IPtr<TDictionnaireTraductions> NouveauDictionnaire(std::vector<std::pair<uint16_t, std::string>> AChaines, std::string ACarte = CarteEssai,
                                                   bool AAjouterPrefixe = false)
{
  return IPtr<TDictionnaireTraductions>(
    Creer<TDictionnaireTraductions>(Source(std::move(AChaines)), std::vector<TypeCarteNoms>{{InstanceProgramme, ACarte}}, AAjouterPrefixe));
}

// Gives back the message so that it can be compared. "(rien)" marks an action that threw nothing,
// so a missing exception fails with a readable text.
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "(rien)";
}

// Each test starts with the thread's and the process's lists empty, a French user and no
// process-wide dictionary.
class Dictionnaire : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // These lists and the process-wide dictionary outlive a test, so they are reset before as well
    // as after it.
    DefinirLanguesPrefereesProcessus({});
    OublierDictionnaireTraductionsEssais();
  }
  void TearDown() override
  {
    DefinirLanguesPrefereesProcessus({});
    // nullopt is not the same as an empty list: with an empty list the dictionary is built without
    // a map, a state that one of the tests below sets up.
    DefinirCartesNomsEssais(std::nullopt);
    OublierDictionnaireTraductionsEssais();
  }

private:
  // The user's language is a fallback after the thread's languages, so results would depend on the
  // machine if it were not fixed.
  TEnvironnementLocale FEnvironnement{nullptr, nullptr, nullptr, "fr_FR.UTF-8"};
};
}  // namespace

TEST_F(Dictionnaire, LanguesDuModuleDansLeurOrdrePuisDouzeEtLeChoixDuThread)
{
  IPtr<TSourceEssai> LSource = Source({{1033, Chaines1033}, {1036, Chaines1036}});
  // Were 12 read from the source without being listed, this name would give "lu" instead of the
  // map's text.
  LSource->HorsListe12 = "<chaine numero=\"1\" cle=\"Fiche_RS_Seulement12\">lu</chaine>";
  IPtr<TDictionnaireTraductions> D(
    Creer<TDictionnaireTraductions>(LSource, std::vector<TypeCarteNoms>{{InstanceProgramme, CarteEssai}}, false));
  // The module does not list 12, so it is added at the end, GetLangueDevAjoutee() reports it, and
  // the source is told the completed list.
  EXPECT_EQ(D->Langues(), (TypeLangues{1033, 1036, 12}));
  EXPECT_TRUE(D->GetLangueDevAjoutee());
  EXPECT_EQ(LSource->Trouvees, (TypeLangues{1033, 1036, 12}));
  EXPECT_TRUE(D->EstCharge());
  struct
  {
    TypeLangues Thread;
    std::string Fermer;
    std::string Seulement12;
    // The dictionary's languages in the order they are tried. For {1033, 9}, 1033 is held and 9 is
    // not; the user's 1036 and then 12 follow. Fiche_RS_Seulement12 has no text in 1033 or 1036,
    // so its answer comes from 12.
    TypeLangues Evaluees;
  } LCas[] = {
    {{1033, 9}, "Close", "Seulement en français", {1033, 1036, 12}},
    {{1036}, "Fermer", "Seulement en français", {1036, 12}},
    {{0x0407}, "Fermer", "Seulement en français", {1036, 12}},  // neither: language 12 (the user's French follows)
    {{12}, "Fermer", "Seulement en français", {12, 1036}},
  };
  for (const auto& L : LCas) {
    DefinirLanguesPrefereesProcessus(L.Thread);
    EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), L.Fermer);
    // The name is written in lower case on purpose: keys are found without regard to case.
    EXPECT_EQ(D->TraductionParCle("fiche_rs_fermer"), L.Fermer);
    EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65532), L.Seulement12);
    EXPECT_EQ(D->LanguesEvaluees(), L.Evaluees);
  }
  // An unknown identifier, or a known one under another module, gives an empty text and no
  // exception.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 1), "");
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme + 1, 65535), "");
}

TEST_F(Dictionnaire, SansAucuneLangueDuDictionnaireLesTextesDeDouze)
{
  ::setenv("LANG", "de_DE.UTF-8", 1);
  IPtr<TDictionnaireTraductions> D =
    NouveauDictionnaire({{1033, Chaines1033}, {0x0407, "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Schließen</chaine>"}});
  // The dictionary holds 1033, 0x0407 and 12, so 0x0410 matches none of them and the user's German
  // decides.
  DefinirLanguesPrefereesProcessus({0x0410});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Schließen");  // the user's language is a fallback
  ::setenv("LANG", "it_IT.UTF-8", 1);
  // LANG has changed since the dictionary was built and the answer changes with it, so the user's
  // language is looked up again at this point. Italian is not held either, which leaves 12 and the
  // map's own text.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Fermer");
  EXPECT_EQ(D->LanguesEvaluees(), (TypeLangues{12}));
}

TEST_F(Dictionnaire, DouzeTraduitParLeModuleGardeSaTraduction)
{
  IPtr<TDictionnaireTraductions> D =
    NouveauDictionnaire({{12, "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Fermer (module)</chaine>"}, {1033, Chaines1033}});
  // The module lists 12 itself: nothing is added, and 12 keeps the first place the module gave it.
  EXPECT_FALSE(D->GetLangueDevAjoutee());
  EXPECT_EQ(D->Langues(), (TypeLangues{12, 1033}));
  DefinirLanguesPrefereesProcessus({12});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Fermer (module)");
  // The module's 12 lacks this name, so the map fills the gap. Where both have a text, as for
  // 65535, the module's wins.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65534), "Ouvrir");
}

TEST_F(Dictionnaire, ModeNumerosSaufPourLesNomsSansPrefixeEtAvecUneSeuleLangue)
{
  DefinirLanguesPrefereesProcessus({1036});
  IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, Chaines1033}, {1036, Chaines1036}}, CarteEssai, true);
  // The prefix is the element's "numero" and a space, put before the text: 125 and "Fermer".
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "125 Fermer");
  // The module gives this name the number 127, yet the text stays bare in number mode; "127 fr"
  // would no longer be a language code.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65533), "fr");
  EXPECT_EQ(D->TraductionParCle("CodeLangueCourante_RS_SP_IdLangue"), "fr");
  // A name the module does not translate has no number.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65532), "Seulement en français");

  // The number of the last language read wins, for every language.
  IPtr<TDictionnaireTraductions> LDerniere = NouveauDictionnaire({{1033, "<chaine numero=\"125\" cle=\"Fiche_RS_Fermer\">Close</chaine>"},
                                                                  {1036, "<chaine numero=\"126\" cle=\"Fiche_RS_Fermer\">Fermer</chaine>"}},
                                                                 CarteEssai, true);
  // Numbers are kept by name and not by language: 126, read last with 1036, also goes before the
  // English text below.
  EXPECT_EQ(LDerniere->TraductionParRessource(InstanceProgramme, 65535), "126 Fermer");
  DefinirLanguesPrefereesProcessus({1033});
  EXPECT_EQ(LDerniere->TraductionParRessource(InstanceProgramme, 65535), "126 Close");

  // With 12 as the only language nothing is prefixed, although the mode is on and the element
  // carries a number.
  IPtr<TDictionnaireTraductions> LSeule =
    NouveauDictionnaire({{12, "<chaine numero=\"125\" cle=\"Fiche_RS_Fermer\">Fermer</chaine>"}}, CarteEssai, true);
  EXPECT_EQ(LSeule->Langues(), TypeLangues{12});
  EXPECT_EQ(LSeule->TraductionParRessource(InstanceProgramme, 65535), "Fermer");
  EXPECT_EQ(LSeule->LanguesEvaluees(), TypeLangues{12});
}

TEST_F(Dictionnaire, LectureDesTraductions)
{
  struct
  {
    const char* Nom;
    // The case with references at its edges fixes the order of the steps. Line breaks and
    // indentation are trimmed first, the references are decoded next, and line breaks take the CR
    // LF form last. That is why the space from &#32; survives and the lone &#10; at the end
    // becomes CR LF.
    std::string Chaines;
    // Names are decoded and compared without regard to case, accents included. The text starts two
    // characters after the closing quote, whatever the character between them is: "é" takes two
    // bytes in UTF-8 but counts as one, so "Texte" comes out whole.
    std::string Cle;
    std::string Attendu;  // with thread 1033
  } LCas[] = {
    {"élément fermé sur lui-même : texte vide présent", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\"/>", "Fiche_RS_Fermer", ""},
    {"entités du nom et du texte", "<chaine numero=\"1\" cle=\"Fiche&#95;RS_Fermer\">A &amp; B &lt;&#233;&gt;</chaine>", "Fiche_RS_Fermer",
     "A & B <é>"},
    {"mise en page rognée, espaces propres gardés", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">\n    Fermer : \n  </chaine>",
     "Fiche_RS_Fermer", "Fermer :"},
    {"bords écrits en références gardés", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">\n  &#32;Fin ?&#13;&#10;&#10;\n</chaine>",
     "Fiche_RS_Fermer", " Fin ?\r\n\r\n"},
    {"espaces du texte lui-même", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\"> Fichier : </chaine>", "Fiche_RS_Fermer", " Fichier : "},
    {"sauts de ligne à la forme du système", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">a\nb\r\nc</chaine>", "Fiche_RS_Fermer",
     "a\r\nb\r\nc"},
    {"le dernier texte d'un nom l'emporte",
     "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Un</chaine><chaine numero=\"2\" cle=\"fiche_rs_fermer\">Deux</chaine>",
     "Fiche_RS_Fermer", "Deux"},
    {"élément sans fin", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Close", "Fiche_RS_Fermer", "Close"},
    {"nom sans guillemet fermant", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer", "Fiche_RS_Fermer", "Fermer"},
    {"le texte commence deux caractères après le guillemet", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\"éTexte</chaine>",
     "Fiche_RS_Fermer", "Texte"},
    {"nom non ASCII sans égard à la casse", "<chaine numero=\"1\" cle=\"Clé_ÉTÉ\">x</chaine>", "CLÉ_été", "x"},
    {"UTF-8 invalide remplacé", "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">a\xFF</chaine>", "Fiche_RS_Fermer", "a\xEF\xBF\xBD"},
  };
  DefinirLanguesPrefereesProcessus({1033});
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Nom);
    IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, L.Chaines}});
    // An element with an empty text is an answer and gives "". An element whose name has no
    // closing quote is not read at all, so the lookup falls back to the map and gives "Fermer". A
    // name that is only in the module, such as Clé_ÉTÉ, can still be read by key.
    EXPECT_EQ(D->TraductionParCle(L.Cle), L.Attendu);
  }
}

TEST_F(Dictionnaire, NumeroChercheAuDelaDeLElement)
{
  DefinirLanguesPrefereesProcessus({1033});
  // The first element has no "numero" of its own. The search goes on past its end and finds the 7
  // of the next element, so both texts carry the same number.
  IPtr<TDictionnaireTraductions> D = NouveauDictionnaire(
    {{1033, "<chaine cle=\"Fiche_RS_Fermer\">Close</chaine><chaine numero=\"7\" cle=\"Fiche_RS_Ouvrir\">Open</chaine>"}}, CarteEssai, true);
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "7 Close");
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65534), "7 Open");
}

TEST_F(Dictionnaire, EchappementsDeLaTableDesChaines)
{
  struct
  {
    // The text as it stands in the string table; the C++ literal doubles each backslash.
    std::string Ecrit;
    // A lone \r or \n becomes CR LF, while the pair \r\n stays one line break. Two \x escapes that
    // form a surrogate pair give one character, here U+1F600, and half a pair gives U+FFFD.
    std::string Attendu;
  } LCas[] = {
    {"\\x00E9t\\x00E9", "été"},
    {"dit \\\"oui\\\"", "dit \"oui\""},
    {"a\\\\b", "a\\b"},
    {"a\\tb\\rc\\nd", "a\tb\r\nc\r\nd"},
    {" bords \\r\\n\\r\\n", " bords \r\n\r\n"},  // the program's text exactly: nothing trimmed
    {"\\xD83D\\xDE00", "\xF0\x9F\x98\x80"},
    {"\\xD83D!", "\xEF\xBF\xBD!"},  // half a pair
    {"\\x00G1", "x00G1"},  // not four digits: the letter itself
    {"\\q", "q"},
  };
  DefinirLanguesPrefereesProcessus({12});
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Ecrit);
    // The module has no text for this name, so the answer can only come from the map.
    IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, Chaines1033}}, Carte({{"Fiche_RS_Texte", 40000, L.Ecrit}}));
    EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 40000), L.Attendu);
  }
}

TEST_F(Dictionnaire, TableLueDansLOrdreDesDefinitions)
{
  // The table is read on from the last text found: a name listed before the previous one is
  // not found, and keeps no text of 12.
  std::string LCarte = "#define Fiche_RS_A 40001\r\n#define Fiche_RS_B 40002\r\n\r\nSTRINGTABLE\r\nBEGIN\r\n"
                       "\tFiche_RS_B,\tL\"b\"\r\n\tFiche_RS_A,\tL\"a\"\r\nEND\r\n";
  IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, Chaines1033}}, LCarte);
  DefinirLanguesPrefereesProcessus({12});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 40001), "a");
  // The text of Fiche_RS_A stands second in the table. Once it is found, the search for Fiche_RS_B
  // starts behind it, meets only the end and leaves an empty text.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 40002), "");
  // A name translated into 12 by the module is not looked for in the table.
  IPtr<TDictionnaireTraductions> D12 = NouveauDictionnaire({{12, "<chaine numero=\"1\" cle=\"Fiche_RS_A\">a (module)</chaine>"}}, LCarte);
  EXPECT_EQ(D12->TraductionParRessource(InstanceProgramme, 40001), "a (module)");
  // Fiche_RS_A was not looked for this time, so the reading position is still at the start of the
  // table and the text of Fiche_RS_B is found.
  EXPECT_EQ(D12->TraductionParRessource(InstanceProgramme, 40002), "b");
}

TEST_F(Dictionnaire, CarteSelonSaMarqueDOrdreDesOctets)
{
  // There is no byte order mark here and "é" is the single byte E9, as in Windows-1252.
  const std::string LCarte = Carte({{"Fiche_RS_Texte", 40000, "Caf\xE9"}});
  std::u16string LUtf16 = u"\uFEFF" + Utf8VersUtf16(Carte({{"Fiche_RS_Texte", 40000, "Café"}}));
  // The code units are taken as they lie in memory, two bytes each, which gives UTF-16 LE on a
  // little-endian machine.
  std::string LUtf16Le(reinterpret_cast<const char*>(LUtf16.data()), LUtf16.size() * 2);
  std::string LUtf16Be;
  // The big-endian form is written by hand, high byte first; the mark at the start of the text is
  // swapped along with the rest.
  for (char16_t c : LUtf16) {
    LUtf16Be.push_back(static_cast<char>(c >> 8));
    LUtf16Be.push_back(static_cast<char>(c & 0xFF));
  }
  for (const std::string& LOctets : {LCarte, "\xEF\xBB\xBF" + Carte({{"Fiche_RS_Texte", 40000, "Café"}}), LUtf16Le, LUtf16Be}) {
    IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, Chaines1033}}, LOctets);
    EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 40000), "Café");
  }
}

TEST_F(Dictionnaire, CartesFautives)
{
  struct
  {
    const char* Nom;
    std::vector<std::string> Cartes;
    // The whole message is compared. Names are duplicates without regard to case, and the message
    // quotes the second spelling, FICHE_RS_FERMER. 99999 is a valid number but exceeds 65535, the
    // largest 16-bit identifier, so it fails with another message than 6x535.
    std::string Message;
  } LCas[] = {
    {"un nom défini deux fois",
     {Carte({{"Fiche_RS_Fermer", 65535, "Fermer"}, {"Fiche_RS_Fermer", 65534, "Fermer"}})},
     "La clé de traduction Fiche_RS_Fermer est en doublon."},
    {"un nom dans deux cartes",
     {Carte({{"Fiche_RS_Fermer", 65535, "Fermer"}}), Carte({{"FICHE_RS_FERMER", 65534, "Fermer"}})},
     "La clé de traduction FICHE_RS_FERMER est en doublon."},
    {"un identifiant donné deux fois",
     {Carte({{"Fiche_RS_Fermer", 65535, "Fermer"}, {"Fiche_RS_Ouvrir", 65535, "Ouvrir"}})},
     "Doublons non autorisés"},
    {"un identifiant qui n'est pas un nombre", {"#define Fiche_RS_Fermer 6x535\r\n"}, "'6x535' n'est pas une valeur entière correcte"},
    {"un identifiant hors des 16 bits", {"#define Fiche_RS_Fermer 99999\r\n"}, "Erreur interne : #define Fiche_RS_Fermer 99999"},
  };
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Nom);
    std::vector<TypeCarteNoms> LCartes;
    for (const std::string& C : L.Cartes)
      LCartes.push_back({InstanceProgramme, C});
    // The maps are read in the constructor, so the exception comes out of Creer. Free() is reached
    // only when the construction succeeded, and then the message is "(rien)".
    EXPECT_EQ(MessageDe([&] { Creer<TDictionnaireTraductions>(Source({{1033, Chaines1033}}), LCartes, false)->Free(); }), L.Message);
  }
  // The same name in two modules' maps is still one name.
  std::vector<TypeCarteNoms> LDeuxModules{{1, Carte({{"Fiche_RS_Fermer", 65535, "Fermer"}})},
                                          {2, Carte({{"Fiche_RS_Fermer", 65535, "Fermer"}})}};
  // Only the fact that something is thrown is checked here, not the message.
  EXPECT_NE(MessageDe([&] { Creer<TDictionnaireTraductions>(Source({}), LDeuxModules, false)->Free(); }), "(rien)");
}

TEST_F(Dictionnaire, SansModuleAttacheLInstallationEstIncorrecte)
{
  const std::string LAttendu = "Installation incorrecte : impossible de charger le module de ressources.";
  EXPECT_EQ(MessageDe([] {
              Creer<TDictionnaireTraductions>(Source({{1033, Chaines1033}}, false), std::vector<TypeCarteNoms>{}, false)->Free();
            }),
            LAttendu);
  // A missing source and a source whose module is not attached give the same message.
  EXPECT_EQ(MessageDe([] { Creer<TDictionnaireTraductions>(nullptr, std::vector<TypeCarteNoms>{}, false)->Free(); }), LAttendu);
  // Nothing read: built, but not loaded.
  IPtr<TDictionnaireTraductions> D(Creer<TDictionnaireTraductions>(Source({{1033, Chaines1033}}), std::vector<TypeCarteNoms>{}, false));
  // EstCharge() follows the name map and not the translations: with texts but no map it is false,
  // while the dictionary below has a map and no texts and is loaded, with 12 as its only language.
  EXPECT_FALSE(D->EstCharge());
  IPtr<TDictionnaireTraductions> LSansChaines(
    Creer<TDictionnaireTraductions>(Source({}), std::vector<TypeCarteNoms>{{1, CarteEssai}}, false));
  EXPECT_TRUE(LSansChaines->EstCharge());
  EXPECT_EQ(LSansChaines->Langues(), TypeLangues{12});
}

TEST_F(Dictionnaire, TraductionParCleInconnueLaisseUneEntreeVide)
{
  IPtr<TDictionnaireTraductions> D(Creer<TDictionnaireTraductions>(Source({}), std::vector<TypeCarteNoms>{}, false));
  EXPECT_FALSE(D->EstCharge());
  // Asking for an unknown name gives an empty text, and must not make an unloaded dictionary pass
  // for a loaded one.
  EXPECT_EQ(D->TraductionParCle("Inconnue_RS_X"), "");
  EXPECT_FALSE(D->EstCharge());  // the name map is still empty
}

namespace
{
class TPersonnalisationEssai : public TObjetInterfacable, public IPersonnalisationTraductions
{
  VN_CLASSE(TPersonnalisationEssai, TObjetInterfacable, IPersonnalisationTraductions)
public:
  explicit TPersonnalisationEssai(std::string AAjout) : TObjetInterfacable(true), FAjout(std::move(AAjout)) {}
  void Personnaliser(std::string& ATexte, uint16_t ALangue) override
  {
    // Adding a suffix makes a repeated customisation visible: a text customised twice in a row
    // would end in " [1] [2]".
    ATexte += FAjout;
    Langues.push_back(ALangue);
  }
  std::vector<uint16_t> Langues;

private:
  std::string FAjout;
};
}  // namespace

TEST_F(Dictionnaire, PersonnalisationToujoursDepuisLesTextesInitiaux)
{
  IPtr<TDictionnaireTraductions> D =
    NouveauDictionnaire({{1033, Chaines1033}, {1036, Chaines1036}, {12, "<chaine numero=\"1\" cle=\"Fiche_RS_Fermer\">Fermer12</chaine>"}});
  IPtr<TPersonnalisationEssai> P1(Creer<TPersonnalisationEssai>(" [1]")), P2(Creer<TPersonnalisationEssai>(" [2]"));
  D->PersonnaliserTraductions(IPtr<IPersonnalisationTraductions>(P1.get()), 1036);
  // The second customisation starts again from the initial texts and replaces the first, so the
  // result is "Fermer [2]".
  D->PersonnaliserTraductions(IPtr<IPersonnalisationTraductions>(P2.get()), 1036);
  DefinirLanguesPrefereesProcessus({1036});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Fermer [2]");
  DefinirLanguesPrefereesProcessus({12});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Fermer12 [2]");  // the neutral language too
  // Texts that came from the map are customised like those of the module.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65532), "Seulement en français [2]");
  DefinirLanguesPrefereesProcessus({1033});
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "Close");
  // The callback gets the language that was asked for, 1036, even when the text belongs to its
  // neutral language 12.
  for (uint16_t L : P2->Langues)
    EXPECT_EQ(L, 1036);
  // Each given text of the two languages once: 3 in 1036, 4 in 12.
  EXPECT_EQ(P2->Langues.size(), 7u);
  // A language that the dictionary lacks changes nothing.
  IPtr<TPersonnalisationEssai> P3(Creer<TPersonnalisationEssai>(" [3]"));
  // The neutral language of 0x0C0C is 12, which the dictionary holds. That is not enough: the
  // language itself has to be there before anything is customised.
  D->PersonnaliserTraductions(IPtr<IPersonnalisationTraductions>(P3.get()), 0x0C0C);
  EXPECT_TRUE(P3->Langues.empty());
}

// ---- The process-wide dictionary and the loader ----------------------------------------------

namespace
{
class TApplicationEssaiLangues : public TApplicationVarneConsole
{
  VN_CLASSE(TApplicationEssaiLangues, TApplicationVarneConsole)
public:
  using TApplicationVarneConsole::TApplicationVarneConsole;
  std::vector<std::string> Lignes;
  // Set by Executer alone, so it tells whether the start got as far as the application's own work.
  bool Executee = false;

protected:
  void Executer() override { Executee = true; }
  // Keeps the lines in memory so that the start-up error can be compared word for word.
  void EcrireLigne(const std::string& ALigne) override { Lignes.push_back(ALigne); }
};

class DictionnaireProcessus : public Dictionnaire
{
protected:
  void Installer(IPtr<TSourceEssai> ASource, std::vector<TypeCarteNoms> ACartes)
  {
    // Kept so that the tests can read the counters of the source they installed.
    FSource = ASource;
    // The previous registration goes first: it puts back what it replaced.
    FInscription.reset();
    // The assignment alone would build the new registration before destroying the old one, whose
    // end would then undo the new one.
    FInscription = std::make_unique<TInscriptionService<ISourceTraductions>>(IPtr<ISourceTraductions>(ASource.get()));
    DefinirCartesNomsEssais(std::move(ACartes));
  }
  void TearDown() override
  {
    // The registration is withdrawn first, so that a dictionary built after the reset cannot find
    // the source of a finished test.
    FInscription.reset();
    Dictionnaire::TearDown();
  }
  IPtr<TSourceEssai> FSource;
  std::unique_ptr<TInscriptionService<ISourceTraductions>> FInscription;
};
}  // namespace

TEST_F(DictionnaireProcessus, ConstruitAuPremierTexteDuThreadPrincipalEtUtiliseParLesChainesDeRessource)
{
  Installer(Source({{1033, "<chaine numero=\"1\" cle=\"EssaiLangues_RS_Fermer\">Close</chaine>"}}),
            {{InstanceProgramme, Carte({{"EssaiLangues_RS_Fermer", 60000, "Fermer"}})}});
  DefinirLanguesPrefereesProcessus({1033});
  // A worker thread before the build: the program's own French, nothing built.
  std::string LDuTravailleur;
  // The join comes before the text is read, so the string needs no lock.
  std::thread([&] { LDuTravailleur = EssaiLangues_RS_Fermer.Texte(); }).join();
  EXPECT_EQ(LDuTravailleur, "Fermer");
  EXPECT_EQ(FSource->Attachements, 0);
  // The first request from the main thread builds the dictionary and asks the source for its
  // module once. The count is still 1 at the end of the test, after more lookups and the check.
  ASSERT_NE(GetDictionnaire(), nullptr);
  EXPECT_EQ(FSource->Attachements, 1);
  EXPECT_EQ(EssaiLangues_RS_Fermer.Texte(), "Close");
  EXPECT_EQ(ChargerChaineRessource(EssaiLangues_RS_Fermer), "Close");
  // A name that no map lists keeps its own text.
  EXPECT_EQ(EssaiLangues_RS_Absente.Texte(), "Absente de la carte");
  // Once built, every thread reads it, each in its own languages.
  std::string LAnglais;
  std::thread([&] {
    // This thread has no list of its own yet, so the process's 1033 applies.
    LAnglais = EssaiLangues_RS_Fermer.Texte();
    DefinirLanguesPrefereesThread({1036});
  }).join();
  EXPECT_EQ(LAnglais, "Close");
  EXPECT_NO_THROW(VerifierDictionnaireTraductions());
  EXPECT_EQ(FSource->Attachements, 1);
}

TEST_F(DictionnaireProcessus, PendantLaConstructionLesTextesRestentFrancaisEtChaqueThreadLitLesSiens)
{
  Installer(Source({{1033, "<chaine numero=\"1\" cle=\"EssaiLangues_RS_Fermer\">Close</chaine>"},
                    {0x0C0A, "<chaine numero=\"1\" cle=\"EssaiLangues_RS_Fermer\">Cerrar</chaine>"}}),
            {{InstanceProgramme, Carte({{"EssaiLangues_RS_Fermer", 60000, "Fermer"}})}});
  DefinirLanguesPrefereesProcessus({1033});
  std::string LPendant = "?";
  bool LDictionnairePendant = true;
  // Called on the thread that is building. A text asked for here must neither wait for the build
  // nor start another one: it gets the string's own French, and GetDictionnaire() gives null.
  FSource->PendantLaConstruction = [&] {
    LPendant = EssaiLangues_RS_Fermer.Texte();
    LDictionnairePendant = GetDictionnaire() != nullptr;
  };
  ASSERT_NE(GetDictionnaire(), nullptr);
  EXPECT_EQ(LPendant, "Fermer");
  EXPECT_FALSE(LDictionnairePendant);
  // Many threads at once, each in its own languages (no process list: it would come first).
  DefinirLanguesPrefereesProcessus({});
  struct
  {
    TypeLangues Langues;
    std::string Attendu;
  } LCas[] = {{{1033}, "Close"}, {{0x0C0A}, "Cerrar"}, {{0x0407}, "Fermer"}, {{12}, "Fermer"}};
  // Atomic because the four threads may count a wrong text at the same moment.
  std::atomic<int> LFautes{0};
  std::vector<std::thread> LThreads;
  // The threads hold references to the cases and the counter, which stay valid because the joins
  // come before the end of the test.
  for (const auto& L : LCas)
    LThreads.emplace_back([&L, &LFautes] {
      // The list belongs to the thread, so one string gives different answers at the same time.
      // 0x0407 is not in the dictionary, and neither is the user's 1036, so that thread reads the
      // text of 12.
      DefinirLanguesPrefereesThread(L.Langues);
      // Many rounds give the four threads a chance to overlap.
      for (int i = 0; i < 2000; ++i)
        if (EssaiLangues_RS_Fermer.Texte() != L.Attendu)
          ++LFautes;
    });
  for (auto& T : LThreads)
    T.join();
  EXPECT_EQ(LFautes.load(), 0);
}

TEST_F(DictionnaireProcessus, EchecJamaisRetenteEtArretAuDemarrage)
{
  // The same name stands twice in the map, which makes the dictionary's constructor throw.
  Installer(Source({{1033, Chaines1033}}),
            {{InstanceProgramme, Carte({{"EssaiLangues_RS_Fermer", 60000, "Fermer"}, {"EssaiLangues_RS_Fermer", 60001, "Fermer"}})}});
  DefinirLanguesPrefereesProcessus({1033});
  EXPECT_EQ(GetDictionnaire(), nullptr);
  // The second request gives null again without a new attempt: the source was asked for its module
  // once.
  EXPECT_EQ(GetDictionnaire(), nullptr);
  EXPECT_EQ(FSource->Attachements, 1);
  // After a failed build the texts still work, in the French they carry themselves.
  EXPECT_EQ(EssaiLangues_RS_Fermer.Texte(), "Fermer");
  // The check gives the general installation message and not the duplicate name that caused the
  // failure.
  EXPECT_EQ(MessageDe(&VerifierDictionnaireTraductions), "Installation incorrecte : impossible de charger le module de ressources.");
  // The check that the module list chains stops the application's start.
  DefinirCrochetInitialisation(&VerifierDictionnaireTraductions);
  TObjetPossede<TApplicationEssaiLangues> LApplication(Creer<TApplicationEssaiLangues>(nullptr, nullptr, false));
  // The hook's exception does not leave Execute(): it becomes one line of output and the exit code
  // 1, and Executer is not reached.
  LApplication->Execute();
  EXPECT_FALSE(LApplication->Executee);
  EXPECT_EQ(LApplication->Lignes,
            std::vector<std::string>{
              "Échec à l'initialisation - [Exception] Installation incorrecte : impossible de charger le module de ressources."});
  EXPECT_EQ(CodeSortieApplication(), 1);
  // The exit code belongs to the process, so the 1 is cleared again.
  DefinirCodeSortieApplication(0);
}

TEST_F(DictionnaireProcessus, ModuleSansCarteNiSourceArreteAussi)
{
  Installer(Source({{1033, Chaines1033}}), {});
  EXPECT_NE(GetDictionnaire(), nullptr);
  // A dictionary exists here but has no name map, so it is not loaded. The check asks for more
  // than a dictionary that is not null.
  EXPECT_EQ(MessageDe(&VerifierDictionnaireTraductions), "Installation incorrecte : impossible de charger le module de ressources.");
  OublierDictionnaireTraductionsEssais();
  // No source at all, not even the language module's own that the program's module list registers.
  FInscription.reset();
  // A null registration covers any source registered earlier, so the dictionary finds none.
  FInscription = std::make_unique<TInscriptionService<ISourceTraductions>>(nullptr);
  EXPECT_EQ(GetDictionnaire(), nullptr);
  EXPECT_EQ(MessageDe(&VerifierDictionnaireTraductions), "Installation incorrecte : impossible de charger le module de ressources.");
  // Texts asked before the module's source is registered do not use up the attempt.
  Installer(Source({{1033, Chaines1033}}), {{InstanceProgramme, CarteEssai}});
  // The requests made without a source did not count as an attempt, unlike the failed build of the
  // test before, which is final. The same process can still build once a source is there.
  EXPECT_EQ(FSource->Attachements, 0);
  ASSERT_NE(GetDictionnaire(), nullptr);
  EXPECT_NO_THROW(VerifierDictionnaireTraductions());
}

TEST_F(DictionnaireProcessus, ModeNumerosParLaLigneDeCommande)
{
  Installer(Source({{1033, "<chaine numero=\"125\" cle=\"EssaiLangues_RS_Fermer\">Close</chaine>"}}),
            {{InstanceProgramme, Carte({{"EssaiLangues_RS_Fermer", 60000, "Fermer"}})}});
  DefinirLanguesPrefereesProcessus({1033});
  // The mode's name is found inside a longer parameter, here with an "x" before and a "y" after
  // it.
  TLigneDeCommande::DefinirParametres({"/opt/brevane/AdminServeur", "x-NumerosClesTraductionsy"});
  ASSERT_NE(GetDictionnaire(), nullptr);
  EXPECT_TRUE(GetDictionnaire()->GetAjouterPrefixe());
  EXPECT_EQ(EssaiLangues_RS_Fermer.Texte(), "125 Close");
  // The mode is fixed when the dictionary is built, so another command line shows only after a new
  // build.
  OublierDictionnaireTraductionsEssais();
  // The final "s" is missing, so this parameter does not turn the mode on.
  TLigneDeCommande::DefinirParametres({"/opt/brevane/AdminServeur", "-numerosclestraduction"});
  ASSERT_NE(GetDictionnaire(), nullptr);
  EXPECT_EQ(EssaiLangues_RS_Fermer.Texte(), "Close");
  // The command line is shared by the process and is emptied for the tests that follow.
  TLigneDeCommande::DefinirParametres({});
}

// ---- The build's own name map and French translations ------------------------------------------

namespace
{
std::string LireTout(const std::string& AChemin)
{
  const std::vector<uint8_t> LOctets = LireFichier(AChemin);
  return std::string(LOctets.begin(), LOctets.end());
}

std::string CheminChainesFrancaisDuBuild()
{
  // The link gives the path of the running program. Its directory and one more level are removed,
  // so /b/tests/essai leads to /b/Langues/CHAINES/1036. This needs /proc and a test program that
  // sits one directory below the root of the build.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Langues" / "CHAINES" / "1036").string();
}
}  // namespace

TEST_F(Dictionnaire, CarteEtChainesFrancaisesDuBuildConcordent)
{
  std::vector<TypeCarteNoms> LCartes = CartesNomsDesModules();
  ASSERT_EQ(LCartes.size(), 1u);
  const std::string LFrancais = LireTout(CheminChainesFrancaisDuBuild());
  ASSERT_FALSE(LFrancais.empty());
  // The French file feeds 1036 and the map feeds 12, so reading a name in both languages compares
  // the two sources.
  IPtr<TDictionnaireTraductions> D(Creer<TDictionnaireTraductions>(Source({{1036, LFrancais}}), LCartes, false));
  EXPECT_TRUE(D->EstCharge());
  EXPECT_EQ(D->Langues(), (TypeLangues{1036, 12}));
  // Every name: its French translation reads as the name map's text.
  size_t LNombre = 0;
  for (size_t LDebut = LCartes[0].Octets.find("#define "); LDebut != std::string::npos;
       LDebut = LCartes[0].Octets.find("#define ", LDebut + 1)) {
    // The prefix "#define " is 8 characters long and the name runs to the next space: "#define
    // Fiche_RS_A 40001" gives Fiche_RS_A.
    const size_t LEspace = LCartes[0].Octets.find(' ', LDebut + 8);
    const std::string LNom = LCartes[0].Octets.substr(LDebut + 8, LEspace - LDebut - 8);
    const auto LRessource = D->RessourceDuNom(LNom);
    ASSERT_TRUE(LRessource) << LNom;
    DefinirLanguesPrefereesThread({1036});
    const std::string L1036 = D->TraductionParRessource(LRessource->Module, LRessource->IdRessource);
    // The process's list comes before the thread's, so this turns the next lookup to 12 although
    // the thread still asks for 1036.
    DefinirLanguesPrefereesProcessus({12});
    EXPECT_EQ(D->TraductionParRessource(LRessource->Module, LRessource->IdRessource), L1036) << LNom;
    // Emptied again, otherwise the next turn would read 12 twice and compare a text with itself.
    DefinirLanguesPrefereesProcessus({});
    ++LNombre;
  }
  // Guards against a loop that found few names or none and so proved nothing.
  EXPECT_GT(LNombre, 1000u);
  // This program's own texts are among them, with their text.
  DefinirLanguesPrefereesThread({1036});
  const auto LRessource = D->RessourceDuNom("DictionnaireTraductions_RS_CleEnDoublon_S");
  ASSERT_TRUE(LRessource);
  // The placeholder %s comes back as it is: the dictionary does not format.
  EXPECT_EQ(D->TraductionParRessource(LRessource->Module, LRessource->IdRessource), "La clé de traduction %s est en doublon.");
  EXPECT_FALSE(D->RessourceDuNom("EssaiLangues_RS_Fermer"));  // tests are not the program
  // Texts whose edges are white space or line breaks keep them in both languages.
  for (const TChaineRessource* LChaine : {&IntercepteurAssertions_RS_Ligne, &IntercepteurAssertions_RS_ConfirmationDesactivation,
                                          &IntercepteurAssertions_RS_AssertionNonValideTitre}) {
    // The string's own name is the key, and the text it carries in the program is the reference
    // for both languages.
    const auto LIdentifiee = D->RessourceDuNom(LChaine->Nom);
    ASSERT_TRUE(LIdentifiee) << LChaine->Nom;
    for (const TypeLangues& LLangues : {TypeLangues{1036}, TypeLangues{12}}) {
      DefinirLanguesPrefereesThread(LLangues);
      EXPECT_EQ(D->TraductionParRessource(LIdentifiee->Module, LIdentifiee->IdRessource), LChaine->TexteParDefaut) << LChaine->Nom;
    }
  }
}

TEST(RognerMiseEnPage, SeulementLesBlancsQuiPortentUnSautOuUnControle)
{
  struct
  {
    std::string Texte;
    // Each edge is judged by itself: its white space goes only if it holds a line break or a
    // control character. " A \n" loses its end and keeps its first space; " \t " is one run with a
    // tab and goes entirely; "   " has neither and stays. The literal "\x01" "A" is split because
    // the escape would otherwise take the A as a hexadecimal digit.
    std::string Attendu;
  } LCas[] = {
    {"", ""},
    {"   ", "   "},
    {"\n", ""},
    {" \t ", ""},
    {"Fichier : ", "Fichier : "},
    {" (ligne ", " (ligne "},
    {"\r\n  A  \r\n", "A"},
    {"\n A ", "A "},
    {" A \n", " A"},
    {"\x01"
     "A",
     "A"},
  };
  for (const auto& L : LCas)
    EXPECT_EQ(RognerMiseEnPage(L.Texte), L.Attendu) << L.Texte;
}

TEST_F(DictionnaireProcessus, LaListeDesModulesInstalleLeDictionnaireCommeTraducteur)
{
  // Taken before the test's source is installed; the same translator then answers from the
  // dictionary built on that source.
  IPtr<ITraducteurChaines> LTraducteur = TServiceInscrit<ITraducteurChaines>::Courant();
  ASSERT_NE(LTraducteur, nullptr);
  Installer(Source({{1033, "<chaine numero=\"1\" cle=\"EssaiLangues_RS_Fermer\">Close</chaine>"}}),
            {{InstanceProgramme, Carte({{"EssaiLangues_RS_Fermer", 60000, "Fermer"}})}});
  DefinirLanguesPrefereesProcessus({1033});
  std::string LTexte = "inchangé";
  // For an unknown name the translator answers false and leaves the text it was given as it was.
  EXPECT_FALSE(LTraducteur->Traduire("EssaiLangues_RS_Absente", LTexte));
  EXPECT_EQ(LTexte, "inchangé");
  EXPECT_TRUE(LTraducteur->Traduire("EssaiLangues_RS_Fermer", LTexte));
  EXPECT_EQ(LTexte, "Close");
}

TEST_F(Dictionnaire, TraductionsSansNumerosLuesEnUnPassage)
{
  // Each element would otherwise search the rest of the text for a number: hours for this one.
  std::string LChaines;
  // None of these 200000 elements has a number, and the only one in the text stands after the last
  // of them.
  for (int i = 0; i < 200000; ++i)
    LChaines += "<chaine cle=\"Fiche_RS_Fermer\">Close</chaine>";
  LChaines += "<chaine numero=\"9\" cle=\"Fiche_RS_Ouvrir\">Open</chaine>";
  const auto LDebut = std::chrono::steady_clock::now();
  IPtr<TDictionnaireTraductions> D = NouveauDictionnaire({{1033, LChaines}}, CarteEssai, true);
  // A generous limit: it is there to catch a time that grows with the square of the text, not to
  // measure speed.
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(30));
  DefinirLanguesPrefereesProcessus({1033});
  // The 9 found at the end serves the elements before it as well.
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65535), "9 Close");
  EXPECT_EQ(D->TraductionParRessource(InstanceProgramme, 65534), "9 Open");
}

TEST(DecoderCarteNoms, MarqueDOrdreSinonWindows1252)
{
  struct
  {
    // The UTF-16 cases contain a zero byte, so their length is given; a plain literal would end
    // there. In the first of them the five bytes are the mark, E9 00, and a single 41 that forms
    // no code unit and is dropped.
    std::string Octets;
    std::string Attendu;
  } LCas[] = {
    {"\x80 \xE9\x9C", "€ éœ"},  // Windows-1252, bytes above 0x7F included
    {"\xEF\xBB\xBF\xC3\xA9\xFF", "é\xEF\xBF\xBD"},  // UTF-8, an invalid byte replaced
    {std::string("\xFF\xFE\xE9\x00"
                 "A",
                 5),
     "é"},  // UTF-16 LE, the odd last byte dropped
    {std::string("\xFE\xFF\x00\xE9", 4), "é"},  // UTF-16 BE
    {"", ""},
  };
  for (const auto& L : LCas)
    EXPECT_EQ(DecoderCarteNoms(L.Octets), L.Attendu);
}
