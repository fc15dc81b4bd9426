// The support mail: its subject and its page, byte for byte where the maker's support reads
// them, and the values of the sender escaped wherever they go.
#include <fstream>
#include <sstream>

#include "AdminServeur/Assistance/PageCourrierAssistance.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Systeme/Unicode.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"
#include "tests/Commun/ComparaisonCaptures.h"

using namespace courrier_essai;

namespace
{
// Builds requests and renders them for the tests below. Complet fills every part for the byte
// comparison, while Minimal sets only the client number, the sender and a description, so that a
// test adds just the part it is about.
class PageCourrier : public CourrierAssistanceEssai
{
protected:
  // A request of the timetable product's console as a sender fills it, every part present.
  std::unique_ptr<TCourrierAssistanceSimple> Complet()
  {
    auto C = CreerCourrierAssistance<TCourrierAssistanceSimple>(Identite(PVN_KLT, FRANCE), nullptr, nullptr);
    C->SetNumeroClient("16335");
    C->SetVersionHebergee(true);
    C->SetNomEtablissement("Lycée Colbert");
    C->SetRneEtablissement("0750001A");
    C->SetNomExpediteur("Mme Martin");
    // The three telephones cover three shapes: dial code with number, dial code alone, and number
    // alone.
    C->SetTelephone(TypeTelephone::Create("+33", "0123456789"));
    C->SetTelephoneInd(TypeTelephone::Create("+33", ""));
    C->SetPortable(TypeTelephone::Create("", "0612345678"));
    C->SetTelephoneDirect(false);
    C->SetNumTicket("16335-A564");
    C->SetObjetDemande("Sauvegardes");
    C->SetEmailContact("support@editeur.fr");
    C->SetAdresseExpediteur("martin@lycee.fr");
    // Takes the first topic on offer, so the request's topic list must not be empty here.
    C->SetCodeFonctionDemande(C->FonctionsDemandes().front().CodeWDI);
    C->SetDescription({"Les sauvegardes échouent depuis lundi.", "Erreur < 3 & code \"12\"."});
    // The zip name and the true flag passed with the version are both needed for the database
    // version to appear on the page.
    C->SetNomFichierZip("/tmp/SAV/Base.zip");
    C->SetVersionBase(TypeVersion{2023, 2, 0, 1}, true);
    return C;
  }
  std::unique_ptr<TCourrierAssistanceSimple> Minimal()
  {
    auto C = CreerCourrierAssistance<TCourrierAssistanceSimple>(Identite(), nullptr, nullptr);
    C->SetNumeroClient("16335");
    C->SetNomExpediteur("Mme Martin");
    C->SetDescription({"Bonjour"});
    return C;
  }
  static std::string Page(const TCourrierAssistanceSimple& C, bool ARapide = false, const std::string& ASaviste = "")
  {
    // The subject is computed with the same ARapide as the page, so that the title and the body
    // describe the same kind of mail.
    return PageCourrierAssistance(C, ARapide, ASaviste, SujetCourrierAssistance(C, ARapide));
  }
  static bool Contient(const std::string& APage, const std::string& AMorceau) { return APage.find(AMorceau) != std::string::npos; }
  // Splits on CR LF only and keeps what follows the last break, even when empty: "a\r\n" gives "a"
  // and "".
  static std::vector<std::string> Lignes(const std::string& ATexte)
  {
    std::vector<std::string> LLignes;
    size_t d = 0;
    // p is set by the condition before it is used, and d then moves past the two characters of the
    // break.
    for (size_t p; (p = ATexte.find("\r\n", d)) != std::string::npos; d = p + 2)
      LLignes.push_back(ATexte.substr(d, p - d));
    LLignes.push_back(ATexte.substr(d));
    return LLignes;
  }
};

// Counts code points, not bytes. The reader advances i itself, which is why the loop header only
// increments n; "é" takes two bytes and counts once.
size_t NombreCaracteres(const std::string& ATexte)
{
  size_t n = 0;
  for (size_t i = 0; i < ATexte.size(); ++n)
    (void)LireCaractereUtf8(ATexte, i);
  return n;
}
}  // namespace

TEST_F(PageCourrier, PageCompleteOctetPourOctet)
{
  const std::string LPage = Page(*Complet(), false, "tech42");
  const std::filesystem::path LReference =
    vn_tests_captures::CheminReference("Assistance/PageCourrierAssistance").replace_extension(".html");
  // With this environment variable set, the page is written to the reference file before that file
  // is read, so such a run renews the reference. The temporary stream closes the file at the end
  // of its statement, in time for the reading below.
  if (std::getenv("VN_MAJ_REFERENCES"))
    std::ofstream(LReference, std::ios::binary) << LPage;
  std::ifstream LFichier(LReference, std::ios::binary);
  std::stringstream LAttendu;
  LAttendu << LFichier.rdbuf();
  EXPECT_EQ(LPage, LAttendu.str());
  // Every line ends with CR LF, the last aside, which is the end of the mail's HTML exactly.
  EXPECT_EQ(LPage.find('\n'), LPage.find("\r\n") + 1);
  for (size_t p = LPage.find('\n'); p != std::string::npos; p = LPage.find('\n', p + 1))
    EXPECT_EQ(LPage[p - 1], '\r') << p;
  EXPECT_TRUE(LPage.ends_with("  </body>\r\n</html>"));
}

TEST_F(PageCourrier, Sujet)
{
  auto C = Minimal();
  EXPECT_EQ(SujetCourrierAssistance(*C, false), "BREVANE - Client : 16335 - SAV");
  // An object made of blanks counts as no object: the subject must not end with a dangling " - ".
  // The mention of the direct sending comes last, after the object.
  C->SetObjetDemande("   ");
  EXPECT_EQ(SujetCourrierAssistance(*C, false), "BREVANE - Client : 16335 - SAV");
  C->SetObjetDemande("Sauvegardes");
  EXPECT_EQ(SujetCourrierAssistance(*C, false), "BREVANE - Client : 16335 - SAV - Sauvegardes");
  EXPECT_EQ(SujetCourrierAssistance(*C, true), "BREVANE - Client : 16335 - SAV - Sauvegardes - Envoi CBC direct");
}

// What each part of the request adds to the page, or leaves out.
TEST_F(PageCourrier, PartiesSelonLaDemande)
{
  // Preparer alters a minimal request, Rapide selects the kind of page, and the two lists hold
  // pieces that must or must not occur in it. Nom only labels the failures.
  struct TCas
  {
    const char* Nom;
    std::function<void(TCourrierAssistanceSimple&)> Preparer;
    bool Rapide;
    std::vector<std::string> Presents, Absents;
  };
  // Pieces spanning several lines also fix the neighbourhood: the "heberge" meta, for instance,
  // must directly follow "cbcdirect".
  const TCas LCas[] = {
    {"minimal",
     [](TCourrierAssistanceSimple&) {},
     false,
     {"<meta name=\"ref_client\" content=\"16335\"/>\r\n<meta name=\"cbcdirect\" content=\"False\"/>\r\n"
      "<meta name=\"heberge\" content=\"False\"/>\r\n",
      "<meta name=\"gamme\" content=\"BREVANE\"/>", "<meta name=\"pays_distribution\" content=\"FR\"/>",
      "<meta name=\"plateforme\" content=\"64bit\"/>", "<meta name=\"langue_logiciel\" content=\"fr-FR\"/>\r\n    <title>",
      "      <td>Ligne directe :</td>", "<p>Description du problème :</p>\r\n<p><b>Bonjour<br>\r\n</b></p>\r\n  </body>"},
     {"ref_ticket", "Numéro de ticket", "rne", "RNE :", "etablissement", "Id technicien", "identifiant_saviste", "fonction",
      "Fonction :", "Version de la base", "Hébergé"}},
    // Topic code 0: no topic meta nor row.
    {"sujet 0",
     [](TCourrierAssistanceSimple& C) {
       // The list is given an entry for code 0, label included, so the missing row can only come
       // from the code itself.
       C.SetFonctionsDemandes({{0, "Aucun"}}), C.SetCodeFonctionDemande(0);
     },
     false,
     {},
     {"name=\"fonction\"", "Fonction :"}},
    {"sujet 29",
     [](TCourrierAssistanceSimple& C) {
       // The meta joins code and label with "|", whereas the visible row shows the label alone.
       C.SetFonctionsDemandes({{29, "Emploi du temps"}}), C.SetCodeFonctionDemande(29);
     },
     false,
     {"<meta name=\"fonction\" content=\"29|Emploi du temps\"/>", "      <td>Fonction :</td>\r\n      <td><b>Emploi du temps</b></td>"},
     {}},
    // A ticket of blanks: its table (the length counts) but no meta (the trimmed text counts).
    {"ticket blanc",
     [](TCourrierAssistanceSimple& C) { C.SetNumTicket("   "); },
     false,
     {"  <body>\r\n<table>\r\n   <tr>\r\n      <td>Numéro de ticket :</td>\r\n      <td><b>   </b></td>\r\n   "
      "</tr>\r\n</table>\r\n<br>\r\n"},
     {"ref_ticket"}},
    {"rapide",
     [](TCourrierAssistanceSimple& C) { C.SetObjetDemande("Sauvegardes"); },
     true,
     {"<meta name=\"cbcdirect\" content=\"True\"/>", "<title>BREVANE - Client : 16335 - SAV - Sauvegardes - Envoi CBC direct</title>",
      "<br><br>\r\n<p><b>Envoi CBC direct</b></p>\r\n  </body>"},
     {"Description du problème", "Bonjour"}},
    // The database version only with a zipped database to attach.
    {"base sans zip",
     [](TCourrierAssistanceSimple& C) {
       C.SetVersionBase(TypeVersion{2023, 2}, true);
     },
     false,
     {},
     {"Version de la base"}},
    {"base jointe non montrée",
     [](TCourrierAssistanceSimple& C) {
       // The reverse of the previous case: a zip is there but the flag is false, and the version
       // still stays out.
       C.SetVersionBase(TypeVersion{2023, 2}, false);
       C.SetNomFichierZip("/tmp/Base.zip");
     },
     false,
     {},
     {"Version de la base"}},
    {"mobile seul avec indicatif",
     [](TCourrierAssistanceSimple& C) {
       C.SetPortable(TypeTelephone::Create("262", "0692123456"));
       C.SetPortableInd(TypeTelephone::Create("262", ""));
     },
     false,
     {"      <td>Portable :</td>\r\n      <td><b>(+ 262) 06 92 12 34 56</b></td>"},
     {}},
  };
  for (const TCas& K : LCas) {
    // A fresh request for each case, so nothing set by one Preparer reaches the next.
    auto C = Minimal();
    K.Preparer(*C);
    const std::string LPage = Page(*C, K.Rapide);
    for (const std::string& P : K.Presents)
      EXPECT_TRUE(Contient(LPage, P)) << K.Nom << ": " << P << "\n" << LPage;
    for (const std::string& A : K.Absents)
      EXPECT_FALSE(Contient(LPage, A)) << K.Nom << ": " << A;
    EXPECT_TRUE(LPage.ends_with("</html>")) << K.Nom;
  }
}

TEST_F(PageCourrier, DescriptionEchappeeEtEnEntites)
{
  auto C = Minimal();
  // Between tags, <, > and & become references but the double quotes stay as typed. Accented
  // letters turn into named entities, and each description line, the last included, gets its own
  // <br> and CR LF.
  C->SetDescription({"Erreur < 3 & \"x\" > 2", "Été à l'œil"});
  EXPECT_TRUE(
    Contient(Page(*C), "<p><b>Erreur &lt; 3 &amp; \"x\" &gt; 2<br>\r\n&Eacute;t&eacute; &agrave; l'&oelig;il<br>\r\n</b></p>\r\n"))
    << Page(*C);
}

TEST_F(PageCourrier, LongueLigneCoupeeA998AuPlus)
{
  struct TCas
  {
    const char* Nom;
    std::string Ligne;
  };
  std::string LMots;
  // "sauvegarde " has 11 characters, so the loop stops at 182 words, 2002 characters.
  while (LMots.size() < 2000)
    LMots += "sauvegarde ";
  const TCas LCas[] = {
    {"sans blanc", std::string(2000, 'x')},
    {"avec blancs", LMots},
    {"accents",
     [] {
       std::string L;
       // Once escaped, "éa<" becomes "&eacute;a&lt;", 13 characters. The 300 repetitions make
       // 3900, packed with references that a blind cut could split.
       for (int i = 0; i < 300; ++i)
         L += "éa<";
       return L;
     }()},
  };
  for (const TCas& K : LCas) {
    auto C = Minimal();
    C->SetDescription({K.Ligne});
    const std::string LPage = Page(*C);
    // Searches from the heading onwards so that an earlier "<p><b>" is not taken; the 8 added is
    // the length of "</b></p>", which keeps the closing tags in the extract.
    const size_t LDebut = LPage.find("<p><b>", LPage.find("Description du probl")), LFin = LPage.find("</b></p>", LDebut) + 8;
    const std::vector<std::string> LLignes = Lignes(LPage.substr(LDebut, LFin - LDebut));
    std::string LRecollee;
    for (const std::string& L : LLignes) {
      EXPECT_LE(L.size(), LongueurMaxLigneCourrier) << K.Nom;
      // No reference cut: every "&" of a line has its ";" on it.
      for (size_t a = L.find('&'); a != std::string::npos; a = L.find('&', a + 1))
        EXPECT_NE(L.find(';', a), std::string::npos) << K.Nom << ": " << L.substr(a);
      LRecollee += L;
    }
    // Each text has at least 2000 characters once on the page, and two lines of 998 hold only
    // 1996, hence three lines or more.
    EXPECT_GE(LLignes.size(), 3u) << K.Nom;
    // Nothing lost nor added but the breaks.
    auto LSansSauts = [](std::string S) {
      std::erase(S, '\r'), std::erase(S, '\n');
      return S;
    };
    EXPECT_EQ(LRecollee, LSansSauts(LPage.substr(LDebut, LFin - LDebut))) << K.Nom;
  }
  // A blank line breaks after its last blank within the width.
  const std::vector<std::string> LCoupees = Lignes(CouperLignesHtml(LMots, LongueurMaxLigneCourrier));
  EXPECT_TRUE(LCoupees[0].ends_with("sauvegarde ")) << LCoupees[0];
  // 90 words of 11 characters make 990, and a 91st would reach 1001, beyond 998. The first line is
  // therefore 990 long, which the lower bound of 980 allows while ruling out an early break.
  EXPECT_GT(LCoupees[0].size(), 980u);
}

// Fixes the order of preference for a cut: after the last blank within the width, the blank
// staying on its line; otherwise before an entity or tag that would be split; otherwise at the
// width itself. The width counts characters, so "ééé" at 2 gives "éé" then "é", although each
// letter takes two bytes.
TEST(CouperLignesHtml, JamaisDansUnCaractereUneEntiteOuUneBalise)
{
  struct TCas
  {
    std::string Texte;
    size_t Largeur;
    std::string Attendu;
  };
  // At width 8, "abc&eacute;def" breaks before the entity, since 3 + 8 exceeds 8; the entity then
  // fills a line alone. At width 4 the same entity can fit on no line, so it is cut into "&eac"
  // and "ute;". An "&" without ";" is plain text: "abc&def" at 5 gives "abc&d". A break already
  // present restarts the count, as the two "ligne" show.
  const TCas LCas[] = {
    {"abcdef", 6, "abcdef"},
    {"abcdefgh", 3, "abc\r\ndef\r\ngh"},
    {"ab cd ef", 4, "ab \r\ncd \r\nef"},
    {"abc&eacute;def", 8, "abc\r\n&eacute;\r\ndef"},
    {"ab<br>cd", 4, "ab\r\n<br>\r\ncd"},
    {"&eacute;&eacute;", 4, "&eac\r\nute;\r\n&eac\r\nute;"},
    {"ééé", 2, "éé\r\né"},
    {"a & b", 3, "a \r\n& b"},
    {"abc&def", 5, "abc&d\r\nef"},
    {"ligne 1\r\nligne 2", 5, "ligne\r\n 1\r\nligne\r\n 2"},
  };
  for (const TCas& K : LCas)
    EXPECT_EQ(CouperLignesHtml(K.Texte, K.Largeur), K.Attendu) << K.Texte;
  // 2000 accented letters: lines of 998 code points, each whole UTF-8.
  std::string LAccents;
  for (int i = 0; i < 2000; ++i)
    LAccents += "é";
  const std::string LCoupe = CouperLignesHtml(LAccents, LongueurMaxLigneCourrier);
  // 998 letters of two bytes each, then the two bytes of the break.
  EXPECT_EQ(LCoupe.substr(0, 998 * 2 + 2), LAccents.substr(0, 998 * 2) + "\r\n");
  // 2000 letters fill lines of 998, 998 and 4, so two breaks of two characters are added: 2004 in
  // all.
  EXPECT_EQ(NombreCaracteres(LCoupe), 2000u + 2 * 2);
}

// A name and a subject holding «"<&» stay text: the head keeps its 14 metas and the facts table
// its rows, and the HTML parser reads the name back as the sender wrote it.
TEST_F(PageCourrier, ValeursDangereusesEchappees)
{
  // Copied raw, this name would close the attribute it stands in and open a script element.
  const std::string LNom = "A\"<&b> \"/><script>x</script>";
  auto C = Complet();
  C->SetNomEtablissement(LNom);
  C->SetNomExpediteur(LNom);
  // Left raw, this value would add a meta of its own, which the count of 14 further down would
  // reveal.
  C->SetRneEtablissement("\"/><meta name=\"x");
  C->SetObjetDemande("</title><b>");
  const std::string LPage = Page(*C, false, "\"saviste\"");
  EXPECT_TRUE(
    Contient(LPage, "<meta name=\"etablissement\" content=\"A&quot;&lt;&amp;b&gt; &quot;/&gt;&lt;script&gt;x&lt;/script&gt;\"/>"));
  EXPECT_TRUE(Contient(LPage, "<meta name=\"identifiant_saviste\" content=\"&quot;saviste&quot;\"/>"));
  EXPECT_TRUE(Contient(LPage, "<title>KLT - Client : 16335 - SAV - &lt;/title&gt;&lt;b&gt;</title>"));
  // In a cell the double quote stays as it is, while in the attribute above it had to become
  // &quot;, since there it would end the value.
  EXPECT_TRUE(Contient(LPage, "<td><b>A\"&lt;&amp;b&gt; \"/&gt;&lt;script&gt;x&lt;/script&gt;</b></td>"));
  EXPECT_FALSE(Contient(LPage, "<script>"));

  THtmlDocument LDoc;
  LDoc.SetHTMLString(LPage);
  ASSERT_TRUE(LDoc.PrepareDocument());
  int LMetas = 0, LCellules = 0;
  for (THtmlContent* N : LDoc.FlatChildNodes())
    if (auto* B = dynamic_cast<THtmlBlock*>(N)) {
      // Each comparison yields 0 or 1, so the sums count the blocks of each type.
      LMetas += B->BlockType() == hbMeta;
      LCellules += B->BlockType() == hbTd;
    }
  EXPECT_EQ(LMetas, 14);
  // ticket 1 row, facts 7 rows, versions 3 rows
  EXPECT_EQ(LCellules, 2 * (1 + 7 + 3));
  // Reading the text back turns the references into characters again, so the name must be found
  // exactly as it was set.
  const std::string LTexte = LDoc.ToPlainText(true, false);
  EXPECT_NE(LTexte.find(LNom), std::string::npos) << LTexte;
}

TEST(ValeurTelephone, AvecOuSansIndicatif)
{
  // The dial code is right-aligned: "33" is preceded by two blanks, where "262" in the page test
  // has one. Without a number nothing is shown, even if a dial code is given.
  const std::pair<TypeTelephone, std::string> LCas[] = {
    {TypeTelephone::Create("33", "0123456789"), "(+  33) 01 23 45 67 89"},
    {TypeTelephone::Create("", "0123456789"), "01 23 45 67 89"},
    {TypeTelephone::Create("33", ""), ""},
    {TypeTelephone(), ""},
  };
  for (const auto& [LTelephone, LAttendu] : LCas)
    EXPECT_EQ(ValeurTelephone(LTelephone), LAttendu);
}
