/*
 * Checks the XML layer from end to end: reading text, bytes and files, refusing bad input, then
 * building, editing, querying and writing a tree. The nodes are plain libxml2 pointers into the
 * tree that a TDocumentXml holds, so the document has to live as long as they are used. Reading
 * has two forms, one that throws EErreurXml and one that returns a result carrying the message;
 * ErreurLecture goes through the second for the refusal tests. The building test also reads its
 * own output back, which ties writer and reader together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Xml/Xml.h"

namespace
{

// Returns the message of a reading that must fail. It also checks that the result tests false and
// that asking for its value throws. The checks are EXPECT ones because ASSERT cannot be used in a
// function that returns a value.
std::string ErreurLecture(const std::string& ATexte, const TOptionsLectureXml& AOptions = {})
{
  TResultatLecture<TDocumentXml> LDoc = EssayerLireXml(ATexte.data(), ATexte.size(), AOptions);
  EXPECT_FALSE(LDoc) << ATexte;
  EXPECT_THROW((void)LDoc.Valeur(), EErreurXml) << ATexte;
  return LDoc.Message();
}

}  // namespace

TEST(Xml, LectureSimpleSansBlancsEntreElements)
{
  TDocumentXml LDoc = LireXmlTexte("<?xml version=\"1.0\"?>\n<ROOT a=\"1\">\n  <X> texte </X>\n  <Y/>\n</ROOT>\n");
  xmlNode* LRacine = LDoc.Racine();
  ASSERT_TRUE(EstElement(LRacine, "ROOT"));
  EXPECT_EQ(ValeurAttribut(LRacine, "a"), "1");
  std::vector<xmlNode*> LFils;
  // Walks the raw child list, where text nodes would appear too, so the count of two covers more
  // than the elements.
  for (xmlNode* N = LRacine->children; N; N = N->next)
    LFils.push_back(N);
  ASSERT_EQ(LFils.size(), 2u);  // no whitespace-only text between the elements
  EXPECT_EQ(ContenuTexte(LFils[0]), " texte ");
  EXPECT_EQ(TexteElementFils(LRacine, "X"), " texte ");
  EXPECT_EQ(TexteElementFils(LRacine, "Absent"), "");

  TOptionsLectureXml LAvecBlancs;
  // With this option the line break and space before X become the first child of R.
  LAvecBlancs.GarderBlancs = true;
  TDocumentXml LDoc2 = LireXmlTexte("<R>\n <X/>\n</R>", LAvecBlancs);
  EXPECT_TRUE(EstTexte(LDoc2.Racine()->children));
}

TEST(Xml, OctetsUtf16AvecMarque)
{
  // "<a>é</a>" in UTF-16 LE with its byte-order mark.
  const uint8_t LOctets[] = {0xFF, 0xFE, '<', 0, 'a', 0, '>', 0, 0xE9, 0, '<', 0, '/', 0, 'a', 0, '>', 0};
  TDocumentXml LDoc = LireXml(LOctets, sizeof(LOctets));
  EXPECT_EQ(ContenuTexte(LDoc.Racine()), "\xC3\xA9");
}

TEST(Xml, EntreesRefusees)
{
  struct TCas
  {
    const char* Texte;
    const char* Debut;
  };
  const TCas LCas[] = {
    {"", "Document XML illisible : le document est vide"},
    {"pas du xml", "Document XML illisible (ligne 1"},
    {"<a><b></a>", "Document XML illisible (ligne 1"},
    {"<a>&inconnue;</a>", "Document XML illisible"},
    // An entity bomb, an external entity and an external subset never get parsed.
    {"<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>", "Document XML refusé : les déclarations"},
    {"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", "Document XML refusé : les déclarations"},
    {"<!DOCTYPE a SYSTEM \"http://exemple.invalid/a.dtd\"><a/>", "Document XML refusé : les déclarations"},
  };
  // rfind with position 0 can only match at the start, so a result of 0 means that the message
  // begins with the expected text. The call in the failure message runs only when the check fails.
  for (const TCas& L : LCas)
    EXPECT_EQ(ErreurLecture(L.Texte).rfind(L.Debut, 0), 0u) << L.Texte << " -> " << ErreurLecture(L.Texte);
  EXPECT_THROW(LireXmlTexte("<a"), EErreurXml);
}

TEST(Xml, DeclarationTypeAdmiseSansChargementNiExpansion)
{
  TOptionsLectureXml LOptions;
  LOptions.AdmettreDeclarationType = true;
  TDocumentXml LDoc = LireXmlTexte("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>avant&e;apres</a>", LOptions);
  // The file named by the entity has a "root:" entry on usual Unix systems; finding it here would
  // mean that the entity had been loaded and expanded.
  EXPECT_EQ(ContenuTexte(LDoc.Racine()).find("root:"), std::string::npos);
}

TEST(Xml, ProfondeurBornee)
{
  auto LImbrique = [](int AProfondeur) {
    std::string LTexte;
    for (int I = 0; I < AProfondeur; ++I)
      LTexte += "<e>";
    for (int I = 0; I < AProfondeur; ++I)
      LTexte += "</e>";
    return LTexte;
  };
  TOptionsLectureXml LOptions;
  // The bound is inclusive: 10 nested elements are read, 11 are refused.
  LOptions.ProfondeurMax = 10;
  EXPECT_NO_THROW(LireXmlTexte(LImbrique(10), LOptions));
  EXPECT_EQ(ErreurLecture(LImbrique(11), LOptions), "Document XML refusé : imbrication des éléments plus profonde que 10 niveaux");
  // The default options refuse 5000 levels as well; only the presence of a message is checked.
  EXPECT_FALSE(ErreurLecture(LImbrique(5000)).empty());
  // The text has 9 bytes against 4 allowed. Its single level stays within the depth of 10 still
  // set, so the size alone causes the refusal.
  LOptions.TailleMax = 4;
  EXPECT_EQ(ErreurLecture("<abcdef/>", LOptions), "Document XML illisible : le document est trop grand");
}

TEST(Xml, ConstructionEtSerialisation)
{
  TDocumentXml LDoc = TDocumentXml::Nouveau();
  xmlNode* LRacine = PoserRacine(LDoc.Get(), "ROOT");
  PoserAttribut(LRacine, "VERSION", "1.2");
  // Setting an attribute again replaces its value: the output below has a single VERSION, 1.3.
  PoserAttribut(LRacine, "VERSION", "1.3");
  // Text is given raw and escaped only when written, so & and < come back unchanged after a
  // reading.
  xmlNode* LA = AjouterElement(LRacine, "A", "  x & <y>  ");
  AjouterElement(LA, "B");
  AjouterElement(LRacine, "C", "ligne1\nligne2");
  // The refused name adds no node: the output below has only A and C under the root.
  EXPECT_THROW(AjouterElement(LRacine, "pas un nom"), EErreurXml);

  EXPECT_EQ(SerialiserXml(LDoc.Get()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"1.3\"><A>  x &amp; &lt;y&gt;  <B/></A>"
            "<C>ligne1\nligne2</C></ROOT>\n");
  TOptionsEcritureXml LOptions{.Indenter = true, .Indentation = "\t", .FinDeLigne = "\r\n", .AvecDeclaration = false};
  // A holds text beside its child B, so nothing is indented inside it: added blanks would become
  // part of its text. The line break inside C is written as CR LF too, and an XML reader turns it
  // back into LF.
  EXPECT_EQ(SerialiserXml(LDoc.Get(), LOptions),
            "<ROOT VERSION=\"1.3\">\r\n\t<A>  x &amp; &lt;y&gt;  <B/></A>\r\n\t<C>ligne1\r\nligne2</C>\r\n</ROOT>\r\n");
  EXPECT_EQ(SerialiserNoeud(PremierElementFils(LRacine, "C")), "<C>ligne1\nligne2</C>");

  // CR LF line ends read back as the text that was written.
  TDocumentXml LRelu = LireXmlTexte(SerialiserXml(LDoc.Get(), LOptions));
  EXPECT_EQ(TexteElementFils(LRelu.Racine(), "C"), "ligne1\nligne2");
  EXPECT_EQ(TexteElementFils(LRelu.Racine(), "A"), "  x & <y>  ");

  EXPECT_TRUE(RetirerAttribut(LRacine, "VERSION"));
  EXPECT_FALSE(RetirerAttribut(LRacine, "VERSION"));
  // B goes with its parent, and LA must not be used from here on.
  SupprimerNoeud(LA);
  EXPECT_EQ(ElementsFils(LRacine).size(), 1u);
  // The detached node belongs to LC until the move gives it back to a tree.
  TNoeudXmlDetache LC = DetacherNoeud(PremierElementFils(LRacine));
  EXPECT_EQ(PremierElementFils(LRacine), nullptr);
  AjouterFils(LRacine, std::move(LC));
  EXPECT_EQ(NomNoeud(PremierElementFils(LRacine)), "C");
}

TEST(Xml, EspacesDeNomsEtXPath)
{
  const char* LUri = "urn:exemple:a";
  TDocumentXml LDoc = TDocumentXml::Nouveau();
  xmlNode* LRacine = PoserRacine(LDoc.Get(), "R");
  xmlNode* LE1 = AjouterElementNS(LRacine, LUri, "p:E");
  xmlNode* LE2 = AjouterElementNS(LE1, LUri, "p:E");
  PoserAttributNS(LE2, LUri, "p:att", "v");
  // An E without a namespace, to set against the two p:E in the XPath queries.
  AjouterElement(LRacine, "E", "sans");
  EXPECT_EQ(NomNoeud(LE2), "p:E");
  EXPECT_EQ(NomLocal(LE2), "E");
  EXPECT_EQ(EspaceNomsNoeud(LE2), LUri);
  // The inner element reuses the declaration in scope.
  EXPECT_EQ(LE2->nsDef, nullptr);
  EXPECT_EQ(ValeurAttribut(LE2, "p:att"), "v");
  // A declaration given as an attribute is one: the children and prefixed attributes use it.
  xmlNode* LD = AjouterElement(LRacine, "D");
  PoserAttribut(LD, "xmlns:t", "urn:exemple:t");
  // Giving the same declaration twice must leave one, as the serialised D shows.
  PoserAttribut(LD, "xmlns:t", "urn:exemple:t");
  PoserAttribut(LD, "t:type", "t:Valeur");
  xmlNode* LT = AjouterElementNS(LD, "urn:exemple:t", "t:F");
  EXPECT_EQ(LT->nsDef, nullptr);
  EXPECT_EQ(SerialiserNoeud(LD), "<D xmlns:t=\"urn:exemple:t\" t:type=\"t:Valeur\"><t:F/></D>");
  // xmlFreeNode does not take a node out of its parent, so it is unlinked first; otherwise the
  // root would keep a pointer to freed memory. LT is freed with it.
  xmlUnlinkNode(LD);
  xmlFreeNode(LD);

  std::vector<TEspaceNomsXml> LEspaces{{"q", LUri}};
  // The prefix q is matched by its URI, not by the p of the document. From the root, q:E reaches
  // only the direct child LE1; //q:E also finds LE2 inside it.
  EXPECT_EQ(SelectionnerXPath(LRacine, "q:E", LEspaces).size(), 1u);
  EXPECT_EQ(SelectionnerXPath(LDoc.Racine(), "//q:E", LEspaces).size(), 2u);
  EXPECT_EQ(SelectionnerXPath(LRacine, "E").size(), 1u);
  EXPECT_EQ(SelectionnerPremierXPath(LRacine, "E/text()")->type, XML_TEXT_NODE);
  EXPECT_EQ(SelectionnerPremierXPath(LRacine, "Absent"), nullptr);
  // The expression yields a number, not nodes, and gives an empty list rather than an error.
  EXPECT_TRUE(SelectionnerXPath(LRacine, "count(E)").empty());
  // libxml2 lets a document stand as a context node, since both structures begin with the same
  // fields; from there R is a child.
  EXPECT_EQ(SelectionnerPremierXPath(reinterpret_cast<xmlNode*>(LDoc.Get()), "R"), LRacine);
  EXPECT_THROW(SelectionnerXPath(LRacine, "E[["), EErreurXml);
  EXPECT_THROW(SelectionnerXPath(LRacine, "z:E"), EErreurXml);  // unknown prefix

  TDocumentXml LCopie = LDoc.Copier();
  EXPECT_EQ(SerialiserXml(LCopie.Get()), SerialiserXml(LDoc.Get()));
}

TEST(Xml, LectureFichier)
{
  std::string LChemin = testing::TempDir() + "/xml_lecture_fichier.xml";
  std::string LTexte = "\xEF\xBB\xBF<a>1</a>";
  EcrireFichierAtomique(LChemin, LTexte.data(), LTexte.size());
  // The byte-order mark is skipped. The temporary document lives until the end of the full
  // expression, long enough for its root to be read.
  EXPECT_EQ(ContenuTexte(LireXmlFichier(LChemin).Racine()), "1");
  std::remove(LChemin.c_str());
  // A missing file is an opening error, distinct from the EErreurXml of unreadable content.
  EXPECT_THROW(LireXmlFichier(LChemin), EFOpenError);
}
