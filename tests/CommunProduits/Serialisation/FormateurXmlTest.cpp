/*
 * Tests the XML formatter by writing documents in memory and reading them back, from single
 * sections to a tree of objects. EcrireXml produces the text and TLecteurXml opens a reader on it;
 * reads must follow the order and the section names of the writes. Other tests check the errors
 * raised for unexpected nodes, unbalanced sections and malformed documents. The last one covers
 * the trace functions, which turn an object into XML or indented text.
 */
#include "CommunProduits/Serialisation/FormateurXml.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
// The first three bytes are the UTF-8 byte order mark, which explains the offsets of 3 in the
// trace test.
const std::string Entete = EnteteFormateurXml;

std::string EcrireXml(const std::function<void(TFormateurXml&)>& AEcrire)
{
  TBytesStream LFlux;
  TFormateurXml LFormateur(&LFlux, false, "Essai");
  AEcrire(LFormateur);
  // The bytes are copied while the formatter is still alive, so the text must have reached the
  // stream without waiting for its destruction.
  return std::string(LFlux.Bytes().begin(), LFlux.Bytes().end());
}

struct TLecteurXml
{
  // Flux has to stay declared before Formateur: members are built in declaration order, and the
  // formatter is given the address of the stream.
  explicit TLecteurXml(const std::string& ATexte) : Flux(TBytes(ATexte.begin(), ATexte.end())), Formateur(&Flux, false) {}
  TBytesStream Flux;
  TFormateurXml Formateur;
};

// Every value in a section of its own, as the layout asks.
class TValeursEssai : public TObjetSerialisable
{
  VN_CLASSE(TValeursEssai, TObjetSerialisable)
public:
  explicit TValeursEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // Keeps opening and closing paired around the value in both directions. If AValeur throws, the
  // section is left open.
  template <class F>
  static void DansSection(IFormatter* AFormateur, const char* ANom, bool AEcriture, F AValeur)
  {
    if (AEcriture)
      AFormateur->EcrireDebutSection(ANom);
    else
      AFormateur->LireDebutSection(ANom);
    AValeur();
    if (AEcriture)
      AFormateur->EcrireFinSection();
    else
      AFormateur->LireFinSection();
  }
  // Deserialiser must mirror this sequence step by step, base class first, because each read
  // expects the section name written at that point.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Serialiser(F, AFormat);
    DansSection(F, "Texte", true, [&] { F->EcrireChaine(Texte); });
    // No count is written. The reader loops over its own vector, so the writer must hold as many
    // doubles as the default size, seven.
    for (double d : Doubles)
      DansSection(F, "Double", true, [&] { F->EcrireDouble(d); });
    DansSection(F, "Entier", true, [&] { F->EcrireInt64(Entier); });
    DansSection(F, "Guid", true, [&] { F->EcrireGuid(Guid); });
    DansSection(F, "Octets", true, [&] { F->EcrireBytes(Octets); });
    DansSection(F, "Vrai", true, [&] { F->EcrireBooleen(Vrai); });
    // The child gets no section from DansSection, since writing an object opens an element of its
    // own. A null child is written too, and ends the recursion.
    F->EcrireObjetInterface(Enfant.get(), AFormat);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Deserialiser(F, AFormat);
    DansSection(F, "Texte", false, [&] { Texte = F->LireChaine(); });
    for (double& d : Doubles)
      DansSection(F, "Double", false, [&] { d = F->LireDouble(); });
    DansSection(F, "Entier", false, [&] { Entier = F->LireInt64(); });
    DansSection(F, "Guid", false, [&] { Guid = F->LireGuid(); });
    DansSection(F, "Octets", false, [&] { Octets = F->LireBytes(); });
    DansSection(F, "Vrai", false, [&] { Vrai = F->LireBooleen(); });
    IPtr<IInterface> LEnfant;
    F->LireObjetInterface(LEnfant, AFormat);
    Enfant = LEnfant;
  }
  std::string Texte;
  std::vector<double> Doubles = std::vector<double>(7);
  int64_t Entier = 0;
  TGUID Guid{};
  TBytes Octets;
  bool Vrai = false;
  IPtr<IInterface> Enfant;
};

class TEcritureImpossible : public TObjetSerialisable
{
  VN_CLASSE(TEcritureImpossible, TObjetSerialisable)
public:
  explicit TEcritureImpossible(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // Fails on purpose, to show what the trace functions return when an object cannot be written.
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { throw Exception("Écriture refusée"); }
};
}  // namespace

TEST(FormateurXml, SectionEchappeeEtRelue)
{
  std::string LXml = EcrireXml([](TFormateurXml& F) {
    F.EcrireDebutSection("Nom");
    F.EcrireChaine("a<b & c>d");
    F.EcrireFinSection();
  });
  // The ampersand has to be escaped along with the angle brackets, or text that already looks like
  // an entity would change when read.
  EXPECT_EQ(LXml, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Nom>a&lt;b &amp; c&gt;d</Nom>");
  TLecteurXml L(LXml);
  L.Formateur.LireDebutSection("Nom");
  EXPECT_EQ(L.Formateur.LireChaine(), "a<b & c>d");
  L.Formateur.LireFinSection();
}

TEST(FormateurXml, ChainesDelicatesRelues)
{
  // Spaces alone, line ends of every kind, and text that looks like markup or entities.
  const std::vector<std::string> LChaines = {"", "   ", "a\r\nb\rc\nd", "\t", "&amp; &#60; ]]>", "Élève € 𝄞", "\"'"};
  std::string LXml = EcrireXml([&](TFormateurXml& F) {
    F.EcrireDebutSection("Liste");
    for (const std::string& s : LChaines) {
      F.EcrireDebutSection("S");
      F.EcrireChaine(s);
      F.EcrireFinSection();
    }
    F.EcrireDebutSection("Fin");
    F.EcrireFinSection();
    F.EcrireFinSection();
  });
  TLecteurXml L(LXml);
  L.Formateur.LireDebutSection("Liste");
  for (const std::string& s : LChaines) {
    L.Formateur.LireDebutSection("S");
    // XML parsing turns CR LF and a lone CR into LF, so equality here requires the writer to
    // protect carriage returns.
    EXPECT_EQ(L.Formateur.LireChaine(), s);
    L.Formateur.LireFinSection();
  }
  // An empty value left the position on the next element.
  L.Formateur.LireDebutSection("Fin");
  EXPECT_EQ(L.Formateur.LireChaine(), "");
}

TEST(FormateurXml, ArbreDObjetsAllerRetour)
{
  // The document names the class of each object, so the class is declared before anything is read
  // back.
  DeclarerClasse<TValeursEssai>();
  IPtr<IInterface> LRacine(InterfaceDeBase(Creer<TValeursEssai>()));
  IPtr<IInterface> LFeuille(InterfaceDeBase(Creer<TValeursEssai>()));
  auto* R = ObjetDe<TValeursEssai>(LRacine);
  auto* Fe = ObjetDe<TValeursEssai>(LFeuille);
  R->Texte = "racine <1>";
  R->Doubles = {0.1, 1.0 / 3, -2.5e-300, DBL_MAX, std::numeric_limits<double>::denorm_min(), 123456789012345680.0, -0.0};
  R->Entier = INT64_MIN;
  R->Guid = TGUID::Depuis("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
  R->Octets = TBytes(200, 0xA5);
  R->Vrai = true;
  R->Enfant = LFeuille;
  Fe->Texte = "feuille";
  // The first value is the double just above 1, about 1.0000000000000002, which is lost if the
  // text has too few digits.
  Fe->Doubles = {std::nextafter(1.0, 2.0), 1e15, 1e-5, 5e-324, 0.3, 2.0 / 3, 1e22};

  std::string LXml = EcrireXml([&](TFormateurXml& F) { F.EcrireObjetInterface(LRacine.get(), Tout()); });
  // Equal positions mean that the first Double element, the root's since its values precede the
  // child, holds exactly 0.1 and not a longer expansion.
  EXPECT_EQ(LXml.find("<Double>0.1</Double>"), LXml.find("<Double>"));  // shortest form
  TLecteurXml L(LXml);
  IPtr<IInterface> LRelu = L.Formateur.LireObjetInterface(Tout());
  auto* R2 = ObjetDe<TValeursEssai>(LRelu);
  ASSERT_NE(R2, nullptr);
  auto* F2 = ObjetDe<TValeursEssai>(R2->Enfant);
  ASSERT_NE(F2, nullptr);
  // The leaf was given no child, and its null must come back as null.
  EXPECT_FALSE(F2->Enfant);
  for (auto [LAvant, LApres] : {std::pair{R, R2}, std::pair{Fe, F2}}) {
    EXPECT_EQ(LApres->Texte, LAvant->Texte);
    for (size_t i = 0; i < LAvant->Doubles.size(); ++i) {
      EXPECT_EQ(LApres->Doubles[i], LAvant->Doubles[i]) << i;
    }
    EXPECT_EQ(LApres->Entier, LAvant->Entier);
    EXPECT_EQ(LApres->Guid, LAvant->Guid);
    EXPECT_EQ(LApres->Octets, LAvant->Octets);
    EXPECT_EQ(LApres->Vrai, LAvant->Vrai);
  }
}

TEST(FormateurXml, NoeudsInattendus)
{
  std::string LXml = EcrireXml([](TFormateurXml& F) {
    F.EcrireDebutSection("Nom");
    F.EcrireChaine("x");
    F.EcrireFinSection();
  });
  struct TCas
  {
    const char* Nom;
    std::function<void(TFormateurXml&)> Lire;
  };
  const TCas LCas[] = {
    {"casse", [](TFormateurXml& F) { F.LireDebutSection("nom"); }},
    {"texte",
     [](TFormateurXml& F) {
       // After this opening the position is on the text x, so the second opening meets text where
       // it needs an element.
       F.LireDebutSection("Nom");
       F.LireDebutSection("Nom");
     }},
    {"fin",
     [](TFormateurXml& F) {
       F.LireDebutSection("Nom");
       // Reading the text moves on to the closing tag, which the next opening then meets instead
       // of an element.
       F.LireChaine();
       F.LireDebutSection("Nom");
     }},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Each case starts with a new reader, since a failed read leaves the previous one partway
    // through the document.
    TLecteurXml L(LXml);
    try {
      C.Lire(L.Formateur);
      ADD_FAILURE() << "lu";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Type de noeud inattendu");
    }
  }
}

TEST(FormateurXml, FinDeSectionSansDebut)
{
  try {
    EcrireXml([](TFormateurXml& F) {
      F.EcrireDebutSection("A");
      F.EcrireFinSection();
      // Nothing is left to close here. The XML formatter refuses the surplus call, whereas the
      // plain text formatter accepts it and keeps an empty indentation.
      F.EcrireFinSection();
    });
    ADD_FAILURE() << "écrit";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Des balises XML ouvrantes et fermantes ne concordent pas.");
  }
}

TEST(FormateurXml, DocumentsMalFormes)
{
  // In order: an empty document, an element left open, a closing tag of another name, a byte that
  // UTF-8 never uses, and two documents that declare entities, which must be refused rather than
  // expanded.
  const char* const LDocuments[] = {
    "",
    "<?xml version=\"1.0\"?><A>",
    "<A></B>",
    "\xEF\xBB\xBF<A>\xFF</A>",
    "<!DOCTYPE A [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><A>&e;</A>",
    "<!DOCTYPE A [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><A>&b;</A>",
  };
  for (const char* LDocument : LDocuments) {
    SCOPED_TRACE(LDocument);
    TLecteurXml L(LDocument);
    try {
      // The error is expected from this first opening even where the tag A itself is well formed
      // and the defect comes later in the text.
      L.Formateur.LireDebutSection("A");
      ADD_FAILURE() << "lu";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "XML mal formé");
    }
  }
}

TEST(FormateurXml, Traces)
{
  DeclarerClasse<TNoeudEssai>();
  IPtr<IInterface> LNoeud(InterfaceDeBase(Creer<TNoeudEssai>()));
  ObjetDe(LNoeud)->Valeur = 7;
  // The name is taken from the class information, so the expected texts do not depend on how it is
  // spelled.
  const std::string LNom = Interroger<IAvecMetaInfoClasse>(LNoeud)->GetMetaInfoClasse()->GetNom();

  const std::string LXml = XmlTraceInterface(LNoeud.get());
  EXPECT_EQ(LXml.substr(0, Entete.size() - 3), Entete.substr(3));  // the mark is read as such
  // The value 7 stands directly inside Objet because TNoeudEssai writes it without a section; its
  // null child appears as an object named NIL.
  EXPECT_EQ(LXml.substr(Entete.size() - 3),
            "<Objet><NomMetaInfo>" + LNom + "</NomMetaInfo>7<Objet><NomMetaInfo>NIL</NomMetaInfo></Objet></Objet>");
  EXPECT_EQ(XmlTraceObjet(ObjetDe(LNoeud)), LXml);

  const std::string LTexte = TexteTraceInterface(LNoeud.get());
  EXPECT_EQ(LTexte, "Objet\r\n  NomMetaInfo\r\n    " + LNom + "\r\n  7\r\n  Objet\r\n    NomMetaInfo\r\n      NIL\r\n");
  EXPECT_EQ(TexteTraceObjet(ObjetDe(LNoeud)), LTexte);
  EXPECT_EQ(TexteTraceInterface(nullptr), "Objet\r\n  NomMetaInfo\r\n    NIL\r\n");

  DeclarerClasse<TEcritureImpossible>();
  IPtr<IInterface> LImpossible(InterfaceDeBase(Creer<TEcritureImpossible>()));
  // When writing fails, the message of the exception is the whole result: neither the header nor
  // the part already written remains.
  EXPECT_EQ(XmlTraceInterface(LImpossible.get()), "Écriture refusée");
  EXPECT_EQ(TexteTraceInterface(LImpossible.get()), "Écriture refusée");
}
