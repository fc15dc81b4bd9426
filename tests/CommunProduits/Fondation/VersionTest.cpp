/*
 * Tests a version held as a list of unsigned numbers: its order, and its conversions to and from
 * text, bytes and XML. Round trips check that writing and reading agree, and most readers are
 * given a version that already holds numbers, to show that old content does not survive. The last
 * tests find a version block inside a program file and compare versions through a comparer that
 * knows just their type information. Temporary files are removed by the test that asked for them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include <libxml/tree.h>

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
TypeVersion V(std::initializer_list<uint32_t> ANumeros) { return TypeVersion::Create(ANumeros); }

std::vector<uint8_t> Octets(std::initializer_list<uint8_t> AOctets) { return AOctets; }

// A document with a root element, freed with the fixture.
struct TDocument
{
  TDocument() : Doc(xmlNewDoc(BAD_CAST "1.0")), Racine(xmlNewDocNode(Doc, nullptr, BAD_CAST "Serveur", nullptr))
  {
    xmlDocSetRootElement(Doc, Racine);
  }
  ~TDocument() { xmlFreeDoc(Doc); }
  // The text is copied into the string before the buffer that owns it is freed.
  std::string Texte(xmlNodePtr ANoeud) const
  {
    xmlBufferPtr LTampon = xmlBufferCreate();
    xmlNodeDump(LTampon, Doc, ANoeud, 0, 0);
    std::string LTexte(reinterpret_cast<const char*>(xmlBufferContent(LTampon)));
    xmlBufferFree(LTampon);
    return LTexte;
  }
  // Doc must stay declared before Racine: members are initialised in this order, and the root node
  // is created from the document.
  xmlDocPtr Doc;
  xmlNodePtr Racine;
};

// mkstemp replaces the six X with a unique name and creates the file. The caller receives the path
// and must unlink it.
std::string FichierTemporaire(const std::vector<uint8_t>& AContenu)
{
  char LModele[] = "/tmp/versionXXXXXX";
  const int LDescripteur = mkstemp(LModele);
  EXPECT_GE(LDescripteur, 0);
  EXPECT_EQ(write(LDescripteur, AContenu.data(), AContenu.size()), static_cast<ssize_t>(AContenu.size()));
  close(LDescripteur);
  return LModele;
}
}  // namespace

TEST(Version, OrdreEtTexte)
{
  // Numbers are compared as numbers, so 1.2 comes before 1.10. When one list is the start of the
  // other, the longer is greater, even if it adds just a zero: 1.0 is above 1. The case 4294967295
  // against 1 would go wrong with a signed 32-bit subtraction.
  const struct
  {
    TypeVersion A, B;
    int32_t Attendu;
  } LCas[] = {
    {V({}), V({}), 0},           {V({}), V({0}), -1},           {V({1, 0}), V({1}), 1},    {V({2024, 1}), V({2024, 1}), 0},
    {V({1, 2}), V({1, 10}), -1}, {V({4294967295u}), V({1}), 1}, {V({3}), V({2, 9, 9}), 1},
  };
  for (const auto& LUnCas : LCas) {
    EXPECT_EQ(TypeVersion::Comparer(LUnCas.A, LUnCas.B), LUnCas.Attendu) << LUnCas.A.EnChaine() << " " << LUnCas.B.EnChaine();
    // Swapping the operands must flip the sign, as a sort relies on it.
    EXPECT_EQ(TypeVersion::Comparer(LUnCas.B, LUnCas.A), -LUnCas.Attendu);
  }
  EXPECT_TRUE(V({1, 2}) < V({1, 3}));
  EXPECT_TRUE(V({1, 3}) > V({1, 2}));
  EXPECT_TRUE(V({1, 0}) != V({1}));
  TypeVersion LZeros = V({1, 0, 0});
  LZeros.EnleverZerosALaFin();
  EXPECT_EQ(LZeros, V({1}));
  // A version made of zeros loses all its numbers and equals the empty one.
  TypeVersion LNulle = V({0, 0});
  LNulle.EnleverZerosALaFin();
  EXPECT_TRUE(LNulle.Numeros.empty());

  const TypeVersion LVersion = V({2024, 1, 0, 12});
  EXPECT_EQ(LVersion.EnChaine(), "2024.1.0.12");
  // The second argument is the index of the first number written, so 1 skips 2024, and 4, the
  // count of numbers, gives an empty text.
  EXPECT_EQ(LVersion.EnChaine(".", 1), "1.0.12");
  EXPECT_EQ(LVersion.EnChaine(", ", 2), "0, 12");
  EXPECT_EQ(LVersion.EnChaine(".", 4), "");
  EXPECT_EQ(V({4294967295u}).EnChaine(), "4294967295");
  EXPECT_EQ(LVersion.VersionMajeure(), 2024u);
  EXPECT_EQ(V({}).VersionMajeure(), 0u);
  EXPECT_EQ(LVersion.GetNumeroOuZero(5), 0u);
  EXPECT_EQ(LVersion.GetNumeroOuZero(3), 12u);

  // The count cuts a longer version. A shorter one is padded with zeros when the flag is true and
  // left as it is otherwise.
  EXPECT_EQ(TypeVersion::Create(LVersion, 2, false), V({2024, 1}));
  EXPECT_EQ(TypeVersion::Create(V({3}), 3, false), V({3}));
  EXPECT_EQ(TypeVersion::Create(V({3}), 3, true), V({3, 0, 0}));
  // The second number is reduced to its high byte: 513 is 0x0201 and gives 2. Missing numbers
  // count as 0.
  EXPECT_EQ(VersionCourte(V({2024, 513, 7})), V({2024, 2}));
  EXPECT_EQ(VersionCourte(V({})), V({0, 0}));
  EXPECT_TRUE(EstDeQuatriemeNumeroEleve(V({1, 2, 3, 128})));
  EXPECT_FALSE(EstDeQuatriemeNumeroEleve(V({1, 2, 3, 127})));
  // The fourth number decides, here 4; the 200 after it has no effect.
  EXPECT_FALSE(EstDeQuatriemeNumeroEleve(V({1, 2, 3, 4, 200})));
}

TEST(Version, LectureDuTexte)
{
  // Runs of characters that are not digits separate the numbers, and empty places are skipped, so
  // "1,,2" gives 1.2. A number may have nine digits: "1234567890" is refused although it would fit
  // in 32 bits.
  const struct
  {
    const char* Texte;
    bool Lu;
    TypeVersion Attendu;
  } LCas[] = {
    {"1.2.3", true, V({1, 2, 3})}, {"V1 - 2", true, V({1, 2})},         {"1,,2", true, V({1, 2})},    {"", true, V({})},
    {"abc", true, V({})},          {"123456789", true, V({123456789})}, {"1234567890", false, V({})}, {"1.99999999999", false, V({})},
    {"007.1", true, V({7, 1})},
  };
  for (const auto& LUnCas : LCas) {
    // Starting from 9 proves the output is replaced on failure too, where it ends up empty.
    TypeVersion LVersion = V({9});
    EXPECT_EQ(TypeVersion::TryDepuisChaine(LUnCas.Texte, LVersion), LUnCas.Lu) << LUnCas.Texte;
    EXPECT_EQ(LVersion, LUnCas.Attendu) << LUnCas.Texte;
  }
}

TEST(Version, FormeOctets)
{
  // The short form uses one byte per number. A first byte of 0xFF announces the long form, with
  // four bytes per number, highest byte first. A version starting with 255 therefore needs the
  // long form, while 255 in second place does not: 1.255.3 is 01 FF 03. A number above 255, such
  // as 300, also forces it.
  const struct
  {
    TypeVersion Version;
    std::vector<uint8_t> Octets;
  } LCas[] = {
    {V({}), {}},
    {V({0}), Octets({0x00})},
    {V({1, 255, 3}), Octets({0x01, 0xFF, 0x03})},
    {V({255}), Octets({0xFF, 0, 0, 0, 0xFF})},
    {V({254, 300}), Octets({0xFF, 0, 0, 0, 0xFE, 0, 0, 0x01, 0x2C})},
    {V({2024, 1}), Octets({0xFF, 0x00, 0x00, 0x07, 0xE8, 0x00, 0x00, 0x00, 0x01})},
  };
  for (const auto& LUnCas : LCas) {
    EXPECT_EQ(static_cast<std::vector<uint8_t>>(LUnCas.Version), LUnCas.Octets) << LUnCas.Version.EnChaine();
    EXPECT_EQ(TypeVersion::DepuisOctets(LUnCas.Octets), LUnCas.Version) << LUnCas.Version.EnChaine();
  }
  // The marker with nothing after it is an empty version. After it the bytes must come in groups
  // of four, so three of them raise an exception.
  EXPECT_EQ(TypeVersion::DepuisOctets(Octets({0xFF})), V({}));
  try {
    TypeVersion::DepuisOctets(Octets({0xFF, 0, 0, 0}));
    FAIL() << "three bytes after the marker were read";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Numéros de version invalides.");
  }
}

TEST(Version, FormeXml)
{
  TDocument LDocument;
  V({2024, 1}).SerialiserDansXml(LDocument.Racine);
  xmlNodePtr LElement = V({2024, 1}).SerialiserDansXml(LDocument.Racine);
  // Written twice, one element.
  EXPECT_EQ(LDocument.Texte(LDocument.Racine), "<Serveur><TypeVersion><Numero>2024</Numero><Numero>1</Numero></TypeVersion></Serveur>");
  EXPECT_EQ(LDocument.Texte(LElement), "<TypeVersion><Numero>2024</Numero><Numero>1</Numero></TypeVersion>");

  TypeVersion LLue;
  // The parent is passed, not the version's own element; the reader finds that child itself.
  LLue.DeserialiserDepuisXml(LDocument.Racine);
  EXPECT_EQ(LLue, V({2024, 1}));

  V({}).SerialiserDansXml(LDocument.Racine);
  EXPECT_EQ(LDocument.Texte(LDocument.Racine), "<Serveur><TypeVersion/></Serveur>");
  // An empty element must clear the 3, not leave it in place.
  LLue = V({3});
  LLue.DeserialiserDepuisXml(LDocument.Racine);
  EXPECT_EQ(LLue, V({}));

  // A number without text gives nothing; a text that is no integer raises.
  xmlNodePtr LVersion = xmlFirstElementChild(LDocument.Racine);
  xmlNewChild(LVersion, nullptr, BAD_CAST "Numero", nullptr);
  xmlNewChild(LVersion, nullptr, BAD_CAST "Numero", BAD_CAST "7");
  LLue.DeserialiserDepuisXml(LDocument.Racine);
  EXPECT_EQ(LLue, V({7}));
  xmlNewChild(LVersion, nullptr, BAD_CAST "Numero", BAD_CAST "x1");
  EXPECT_THROW(LLue.DeserialiserDepuisXml(LDocument.Racine), EConvertError);

  TDocument LVide;
  // With no version element under the root, the result is an empty version and not an error.
  LLue = V({3});
  LLue.DeserialiserDepuisXml(LVide.Racine);
  EXPECT_EQ(LLue, V({}));
}

TEST(Version, VersionDUnFichier)
{
  // A block somewhere in the bytes of a program, as the resource compiler lays it.
  std::vector<uint8_t> LContenu(5000, 0x90);
  const std::vector<uint8_t> LBloc = BlocVersionFichier(V({3, 2, 0, 0}));
  LContenu.insert(LContenu.begin() + 1234, LBloc.begin(), LBloc.end());
  const std::string LFichier = FichierTemporaire(LContenu);
  EXPECT_EQ(VersionDeFichier(LFichier), V({3, 2}));
  const TInfosVersionFichier LInfos = LireInfosVersionFichier(LFichier);
  EXPECT_EQ(LInfos.Signature, 0xFEEF04BDu);
  // The first two numbers share 32 bits, sixteen each: 3 in the high half and 2 in the low half.
  EXPECT_EQ(LInfos.VersionFichierMS, 0x00030002u);
  unlink(LFichier.c_str());

  // A key whose fixed part is cut off, then nothing: no version.
  std::vector<uint8_t> LTronque(LBloc.begin(), LBloc.begin() + 50);
  const std::string LSansVersion = FichierTemporaire(LTronque);
  try {
    LireInfosVersionFichier(LSansVersion);
    FAIL() << "a version was read from a cut block";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message.rfind("Impossible de lire les informations de version du fichier " + LSansVersion + "\r\n", 0), 0u) << E.Message;
    EXPECT_NE(E.Message.find("(1813)"), std::string::npos) << E.Message;
  }
  unlink(LSansVersion.c_str());

  // A missing file must be reported with a different code from a file that exists but holds no
  // version.
  try {
    VersionDeFichier("/nonexistent/programme.exe");
    FAIL() << "a missing file was read";
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("(2)"), std::string::npos) << E.Message;
  }
}

TEST(Version, ComparateurParType)
{
  // The comparer receives untyped addresses, so the type information must lead it to the order of
  // TypeVersion. With it 1.0 ranks above 1, as in the first test.
  IPtr<IComparateurNonType> LComparateur = TInfosGlobalesComparateurs::Get(TypeInfo<TypeVersion>(), sizeof(TypeVersion));
  ASSERT_TRUE(LComparateur);
  const TypeVersion A = V({1, 0}), B = V({1});
  EXPECT_GT(LComparateur->Comparer(&A, &B), 0);
}
