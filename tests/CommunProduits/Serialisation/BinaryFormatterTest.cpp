/*
 * Checks the binary wire format byte by byte, then reads the bytes back to show that writing and
 * reading agree. A case writes through a TBinaryFormatter by way of EcrireBinaire, compares the
 * resulting TBytes with a literal, and hands them to a TLecteurBinaire, whose Formateur reads and
 * whose Reste() tells what was left unread. Two tables drive the direct operations and the values
 * written by type descriptor. The later tests cover object trees, out-of-range values, hostile
 * lengths, conditional reads, streams and encodings. Tests that need a false stream length use
 * TFluxAnnonce and measure allocations while reading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CommunProduits/Fondation/BaseSerializer.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "OutilsSerialisation.h"

// The three enumerations have 3, 10 and 21 values so that sets over them take one, two and three
// bytes on the wire. Adding or removing values here changes the expected bytes of the set tests.
VN_ENUMERATION(TypeCouleurEssai, ceRouge, ceVert, ceBleu);
VN_ENUMERATION(TypeChiffreEssai, c0, c1, c2, c3, c4, c5, c6, c7, c8, c9);
VN_ENUMERATION(TypeLettreEssai, l0, l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15, l16, l17, l18, l19, l20);

namespace
{
// One row of a byte table: Ecrire produces the bytes, Attendu is what they must be, and
// RelireEtVerifier consumes them again with its own expectations. The rows give generic lambdas,
// which std::function instantiates for TBinaryFormatter.
struct TCasOctets
{
  const char* Nom;
  std::function<void(TBinaryFormatter&)> Ecrire;
  TBytes Attendu;
  std::function<void(TBinaryFormatter&)> RelireEtVerifier;
};

TEST(BinaryFormatter, ChaqueOperationDonneSesOctetsEtSeRelit)
{
  const TGUID LGuid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // Numbers go out least significant byte first: 0x1234 becomes 34 12, and the date 2.5 is the
  // double 0x4004000000000000, hence 4, 0x40 at the end. A string is preceded by its length in
  // bytes, not characters, so "é" announces 2. A lone Char has no length and is one UTF-16 unit. A
  // GUID swaps its first three fields and keeps its last eight bytes in text order.
  const TCasOctets LCas[] = {
    {"Booleen",
     [](auto& F) {
       F.EcrireBooleen(true);
       F.EcrireBooleen(false);
     },
     {1, 0},
     [](auto& F) {
       EXPECT_TRUE(F.LireBooleen());
       EXPECT_FALSE(F.LireBooleen());
     }},
    {"ShortInt", [](auto& F) { F.EcrireShortInt(-2); }, {0xFE}, [](auto& F) { EXPECT_EQ(F.LireShortInt(), -2); }},
    {"Byte", [](auto& F) { F.EcrireByte(200); }, {200}, [](auto& F) { EXPECT_EQ(F.LireByte(), 200); }},
    {"SmallInt", [](auto& F) { F.EcrireSmallInt(-2); }, {0xFE, 0xFF}, [](auto& F) { EXPECT_EQ(F.LireSmallInt(), -2); }},
    {"Word", [](auto& F) { F.EcrireWord(0x1234); }, {0x34, 0x12}, [](auto& F) { EXPECT_EQ(F.LireWord(), 0x1234); }},
    {"Integer", [](auto& F) { F.EcrireInteger(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}, [](auto& F) { EXPECT_EQ(F.LireInteger(), -2); }},
    {"Compte", [](auto& F) { F.EcrireCompte(3); }, {3, 0, 0, 0}, [](auto& F) { EXPECT_EQ(F.LireCompte(), 3); }},
    {"Cardinal",
     [](auto& F) { F.EcrireCardinal(0x80000001u); },
     {1, 0, 0, 0x80},
     [](auto& F) { EXPECT_EQ(F.LireCardinal(), 0x80000001u); }},
    {"CompteNonSigne", [](auto& F) { F.EcrireCompteNonSigne(7); }, {7, 0, 0, 0}, [](auto& F) { EXPECT_EQ(F.LireCompteNonSigne(), 7u); }},
    {"Int64",
     [](auto& F) { F.EcrireInt64(-2); },
     {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
     [](auto& F) { EXPECT_EQ(F.LireInt64(), -2); }},
    {"UInt64",
     [](auto& F) { F.EcrireUInt64(0x0102030405060708ull); },
     {8, 7, 6, 5, 4, 3, 2, 1},
     [](auto& F) { EXPECT_EQ(F.LireUInt64(), 0x0102030405060708ull); }},
    {"Single", [](auto& F) { F.EcrireSingle(1.0f); }, {0, 0, 0x80, 0x3F}, [](auto& F) { EXPECT_EQ(F.LireSingle(), 1.0f); }},
    {"Double", [](auto& F) { F.EcrireDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, [](auto& F) { EXPECT_EQ(F.LireDouble(), 1.0); }},
    {"DateTime",
     [](auto& F) { F.EcrireDateTime(2.5, true); },
     {0, 0, 0, 0, 0, 0, 4, 0x40},
     [](auto& F) { EXPECT_EQ(F.LireDateTime(false), 2.5); }},
    {"Char", [](auto& F) { F.EcrireChar(u'é'); }, {0xE9, 0}, [](auto& F) { EXPECT_EQ(F.LireChar(), u'é'); }},
    {"Chaine", [](auto& F) { F.EcrireChaine("abc"); }, {3, 0, 0, 0, 'a', 'b', 'c'}, [](auto& F) { EXPECT_EQ(F.LireChaine(), "abc"); }},
    {"ChaineVide", [](auto& F) { F.EcrireChaine(""); }, {0, 0, 0, 0}, [](auto& F) { EXPECT_EQ(F.LireChaine(), ""); }},
    {"ChaineUTF8", [](auto& F) { F.EcrireChaine("é"); }, {2, 0, 0, 0, 0xC3, 0xA9}, [](auto& F) { EXPECT_EQ(F.LireChaine(), "é"); }},
    {"Guid",
     [&](auto& F) { F.EcrireGuid(LGuid); },
     {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF},
     [&](auto& F) { EXPECT_EQ(F.LireGuid(), LGuid); }},
    {"Bytes",
     [](auto& F) {
       F.EcrireBytes({9, 8});
     },
     {2, 0, 0, 0, 9, 8},
     [](auto& F) {
       EXPECT_EQ(F.LireBytes(), (TBytes{9, 8}));
     }},
    {"Tampon",
     [](auto& F) {
       // A raw buffer has no length in front of it, so the reader must already know the size and
       // ask for the same 3 bytes.
       uint8_t t[3] = {1, 2, 3};
       F.EcrireTampon(t, 3);
     },
     {1, 2, 3},
     [](auto& F) {
       uint8_t t[3];
       F.LireTampon(t, 3);
       EXPECT_EQ(t[2], 3);
     }},
    {"TableauInteger",
     [](auto& F) {
       F.EcrireTableauInteger({1, -1});
     },
     {2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
     [](auto& F) {
       EXPECT_EQ(F.LireTableauInteger(), (std::vector<int32_t>{1, -1}));
     }},
    {"TableauCardinal",
     [](auto& F) { F.EcrireTableauCardinal({5}); },
     {1, 0, 0, 0, 5, 0, 0, 0},
     [](auto& F) { EXPECT_EQ(F.LireTableauCardinal(), (std::vector<uint32_t>{5})); }},
    {"Sections",
     [](auto& F) {
       // Sections leave no trace in the binary form: the expected bytes are empty and reading a
       // section consumes nothing.
       F.EcrireDebutSection("X");
       F.EcrireFinSection();
     },
     {},
     [](auto& F) {
       F.LireDebutSection("X");
       F.LireFinSection();
     }},
    {"ClasseNil",
     [](auto& F) { F.EcrireClasse(nullptr); },
     {3, 0, 0, 0, 'N', 'I', 'L'},
     [](auto& F) { EXPECT_EQ(F.LireClasse(), nullptr); }},
    {"ObjetNil",
     [](auto& F) { F.EcrireObjetInterface(nullptr, Tout()); },
     {3, 0, 0, 0, 'N', 'I', 'L'},
     [](auto& F) {
       // A nil object is the string "NIL" where a class name would otherwise stand, the same seven
       // bytes as a nil class. Reading it succeeds and leaves the pointer empty.
       IPtr<IInterface> L;
       F.LireObjetInterface(L, Tout());
       EXPECT_FALSE(L);
     }},
  };
  // The range expression is looked up before the loop variable is in scope, so the table and its
  // row can share the name LCas. Inside the body the name means the row.
  for (const TCasOctets& LCas : LCas) {
    SCOPED_TRACE(LCas.Nom);
    TBytes LOctets = EcrireBinaire(LCas.Ecrire);
    EXPECT_EQ(LOctets, LCas.Attendu);
    TLecteurBinaire LLecteur(LOctets);
    LCas.RelireEtVerifier(LLecteur.Formateur);
    // Without this check a reader that stops too early, and would shift whatever follows in a real
    // frame, could still pass its value comparison.
    EXPECT_EQ(LLecteur.Reste(), 0);
  }
}

// A value written by its type descriptor, as the servers lay each kind out: integers in their
// width, 64-bit ones signed or not by their range, floats in IEEE form, texts behind their length,
// a Boolean as the enumeration it is (4 bytes unless by name), dynamic arrays behind their count.
template <class T>
TCasOctets CasTypee(const char* ANom, T AValeur, TBytes AAttendu, uint8_t AOptions = 0)
{
  // Both lambdas capture by copy because they outlive this call: the row keeps them and runs them
  // later, when AValeur and AOptions no longer exist. The same options must serve both directions,
  // since a value written by name cannot be read back as a number.
  return {ANom, [=](auto& F) { EcrireValeurTypee(F.CommeFormatter(), AValeur, AOptions); }, std::move(AAttendu),
          [=](auto& F) {
            // Value-initialised so that the comparison below depends on what was read and not on
            // leftover memory.
            T LLu{};
            LireValeurTypee(F.CommeFormatter(), LLu, AOptions);
            EXPECT_EQ(LLu, AValeur);
          }};
}

TEST(BinaryFormatter, ChaqueGenreDeTypeDonneSesOctetsEtSeRelit)
{
  // Some expected bytes, worked out: -1.5f is 0xBFC00000, and the UInt64 row exceeds the signed
  // range so that a signed treatment would show. The set {ceRouge, ceBleu} has bits 0 and 2, hence
  // 5. By names, a set is a count followed by strings, so {ceBleu} gives 1, then 6, then the six
  // letters. Array elements of Boolean type take 4 bytes as a lone Boolean does.
  const TCasOctets LCas[] = {
    CasTypee<int8_t>("ShortInt", -2, {0xFE}),
    CasTypee<uint8_t>("Byte", 200, {0xC8}),
    CasTypee<int16_t>("SmallInt", -2, {0xFE, 0xFF}),
    CasTypee<uint16_t>("Word", 0x1234, {0x34, 0x12}),
    CasTypee<int32_t>("Integer", -2, {0xFE, 0xFF, 0xFF, 0xFF}),
    CasTypee<uint32_t>("Cardinal", 0x80000001u, {0x01, 0x00, 0x00, 0x80}),
    CasTypee<int64_t>("Int64", -2, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
    CasTypee<uint64_t>("UInt64", 0x8000000000000001ull, {0x01, 0, 0, 0, 0, 0, 0, 0x80}),
    CasTypee<float>("Single", -1.5f, {0x00, 0x00, 0xC0, 0xBF}),
    CasTypee<double>("Double", -0.5, {0, 0, 0, 0, 0, 0, 0xE0, 0xBF}),
    CasTypee<std::string>("String", "é", {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}),
    CasTypee<bool>("Booleen", true, {0x01, 0x00, 0x00, 0x00}),
    CasTypee<bool>("BooleenParNom", false, {0x05, 0x00, 0x00, 0x00, 'F', 'a', 'l', 's', 'e'}, ovParNoms),
    CasTypee<TypeCouleurEssai>("Enumeration", ceVert, {0x01, 0x00, 0x00, 0x00}),
    CasTypee<TEnsemble<TypeCouleurEssai>>("Ensemble", TEnsemble<TypeCouleurEssai>{ceRouge, ceBleu}, {0x05}),
    CasTypee<TEnsemble<TypeCouleurEssai>>("EnsembleParNoms", TEnsemble<TypeCouleurEssai>{ceBleu},
                                          {0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 'c', 'e', 'B', 'l', 'e', 'u'}, ovParNoms),
    CasTypee<std::vector<TBooleen>>("TableauDeBooleens", {true, false},
                                    {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
    CasTypee<std::vector<uint8_t>>("TableauVide", {}, {0x00, 0x00, 0x00, 0x00}),
  };
  for (const TCasOctets& LCas : LCas) {
    SCOPED_TRACE(LCas.Nom);
    TBytes LOctets = EcrireBinaire(LCas.Ecrire);
    EXPECT_EQ(LOctets, LCas.Attendu);
    // Reads the expected bytes rather than those just written, so reading is judged on its own
    // even when the comparison above has failed.
    TLecteurBinaire LLecteur(LCas.Attendu);
    LCas.RelireEtVerifier(LLecteur.Formateur);
    EXPECT_EQ(LLecteur.Reste(), 0);
  }
}

TEST(BinaryFormatter, ArbreDObjetsOctetPourOctet)
{
  // An object starts with its class name in capitals behind a length, here 9 for TRESULTAT. The
  // four zero bytes after it are the count of sub-results.
  IPtr<IResultat> LVide(Creer<TResultat>());
  EXPECT_EQ(EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LVide.get(), Tout()); }),
            (TBytes{9, 0, 0, 0, 'T', 'R', 'E', 'S', 'U', 'L', 'T', 'A', 'T', 0, 0, 0, 0}));

  IPtr<IErreur> LErreur(Creer<TErreur>("ko"));
  LErreur->AjouterSousResultat(IPtr<IResultat>(Creer<TResultat>()));
  // The inherited part comes before the error's own field: after the 7 letters of TERREUR comes
  // the count 1, then the whole nested TRESULTAT with its own count 0, and last the message,
  // length 2 and "ko". Moving a field in the class order would break this layout.
  TBytes LAttendu = {7,   0,   0,   0,   'T', 'E', 'R', 'R', 'E', 'U', 'R', 1, 0, 0, 0, 9, 0, 0,   0,
                     'T', 'R', 'E', 'S', 'U', 'L', 'T', 'A', 'T', 0,   0,   0, 0, 2, 0, 0, 0, 'k', 'o'};
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LErreur.get(), Tout()); });
  EXPECT_EQ(LOctets, LAttendu);

  TLecteurBinaire LLecteur(LOctets);
  // The reader creates the object from the name in the stream and returns a general interface, so
  // the error must be asked for. The assertion stops the test if that fails, because the lines
  // after it dereference the result.
  IPtr<IErreur> LRelue = Interroger<IErreur>(LLecteur.Formateur.LireObjetInterface(Tout()));
  ASSERT_TRUE(LRelue);
  EXPECT_EQ(LRelue->GetMessage(), "ko");
  ASSERT_EQ(LRelue->GetNombreSousResultats(), 1);
  EXPECT_FALSE(LRelue->GetSousResultats()[0]->EstErreur());
}

TEST(BinaryFormatter, EnumerationsEtEnsemblesParValeurOuParNom)
{
  TypeCouleurEssai LBleu = ceBleu;
  EXPECT_EQ(EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LBleu); }), (TBytes{2, 0, 0, 0}));
  EXPECT_EQ(EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LBleu, ovParNoms); }),
            (TBytes{6, 0, 0, 0, 'c', 'e', 'B', 'l', 'e', 'u'}));

  // Value n occupies bit n % 8 of byte n / 8. Here c1 is bit 1 of byte 0 and c9 is bit 1 of byte
  // 1, so both bytes are 0x02.
  TEnsemble<TypeChiffreEssai> LChiffres{c1, c9};
  TBytes LOctets = EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LChiffres); });
  EXPECT_EQ(LOctets, (TBytes{0x02, 0x02}));
  TEnsemble<TypeChiffreEssai> LRelu;
  TLecteurBinaire LLecteur(LOctets);
  LireValeurTypee(LLecteur.Formateur.CommeFormatter(), LRelu);
  EXPECT_EQ(LRelu, LChiffres);

  // 0..20: three bytes on the wire, the fourth byte of the storage cleared on reading.
  TEnsemble<TypeLettreEssai> LLettres{l0, l20};
  LOctets = EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LLettres); });
  EXPECT_EQ(LOctets, (TBytes{0x01, 0x00, 0x10}));
  TEnsemble<TypeLettreEssai> LSale;
  // Dirties the storage byte that has no counterpart on the wire. If reading copied just the three
  // bytes received, the 0xFF would survive and the set would differ from LLettres.
  LSale.Octets()[3] = 0xFF;
  TLecteurBinaire LLecteur2(LOctets);
  LireValeurTypee(LLecteur2.Formateur.CommeFormatter(), LSale);
  EXPECT_EQ(LSale.Octets()[3], 0);
  EXPECT_EQ(LSale, LLettres);

  // By names, in increasing order.
  LOctets = EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LChiffres, ovParNoms); });
  // Read with the elementary operations instead of the set reader, which shows the raw structure:
  // a count of 2, then one string per member.
  TLecteurBinaire LLecteur3(LOctets);
  EXPECT_EQ(LLecteur3.Formateur.LireCompte(), 2);
  EXPECT_EQ(LLecteur3.Formateur.LireChaine(), "c1");
  EXPECT_EQ(LLecteur3.Formateur.LireChaine(), "c9");
}

TEST(BinaryFormatter, ValeursHorsBornes)
{
  // 7 into an enumeration of 0..2: refused, or the minimum with tolerant reading.
  TBytes LSept = EcrireBinaire([](auto& F) { F.EcrireCompte(7); });
  // Starts at ceVert, which is neither the refused value nor the minimum. The strict read can thus
  // be seen to leave it alone, and the tolerant one to replace it with ceRouge.
  TypeCouleurEssai LCouleur = ceVert;
  TLecteurBinaire LStrict(LSept);
  EXPECT_THROW(LireValeurTypee(LStrict.Formateur.CommeFormatter(), LCouleur), ERangeError);
  EXPECT_EQ(LCouleur, ceVert);
  TLecteurBinaire LTolerant(LSept);
  LireValeurTypee(LTolerant.Formateur.CommeFormatter(), LCouleur, ovLectureTolerante);
  EXPECT_EQ(LCouleur, ceRouge);

  // Bits above 9 in a set over 0..9.
  TBytes LHors = {0x00, 0x04};
  // The bytes 00 04 hold the single bit 10, one past c9. Strict reading throws and keeps c3, while
  // tolerant reading drops the bit and still replaces the former content, which leaves the set
  // empty.
  TEnsemble<TypeChiffreEssai> LEnsemble{c3};
  TLecteurBinaire LStrict2(LHors);
  EXPECT_THROW(LireValeurTypee(LStrict2.Formateur.CommeFormatter(), LEnsemble), ERangeError);
  EXPECT_TRUE(LEnsemble.Contient(c3));
  TLecteurBinaire LTolerant2(LHors);
  LireValeurTypee(LTolerant2.Formateur.CommeFormatter(), LEnsemble, ovLectureTolerante);
  EXPECT_TRUE(LEnsemble.EstVide());

  // Writing checks the range too: 5 is past ceBleu, and the set below has bit 15 set, since 0x80
  // in byte 1 is bit 8 + 7. Neither can reach the wire.
  TypeCouleurEssai LInvalide = static_cast<TypeCouleurEssai>(5);
  EXPECT_THROW(EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LInvalide); }), ERangeError);
  TEnsemble<TypeChiffreEssai> LSale;
  LSale.Octets()[1] = 0x80;
  EXPECT_THROW(EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LSale); }), ERangeError);
}

TEST(BinaryFormatter, TableauxDynamiquesParType)
{
  std::vector<std::vector<int16_t>> LTableau = {{1, 2}, {}, {-1}};
  TBytes LOctets = EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LTableau); });
  EXPECT_EQ(LOctets, (TBytes{3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF}));
  // The target already holds a row of four values, to show that reading replaces old content, in
  // the outer array as in the inner ones, and does not append to it.
  std::vector<std::vector<int16_t>> LRelu = {{9, 9, 9, 9}};
  TLecteurBinaire LLecteur(LOctets);
  LireValeurTypee(LLecteur.Formateur.CommeFormatter(), LRelu);
  EXPECT_EQ(LRelu, LTableau);

  std::vector<std::string> LNoms = {"a", ""};
  LOctets = EcrireBinaire([&](auto& F) { EcrireValeurTypee(F.CommeFormatter(), LNoms); });
  EXPECT_EQ(LOctets, (TBytes{2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0}));
}

TEST(BinaryFormatter, GenresQuiNeSEcriventPas)
{
  // An object pointer is not a class reference: refused rather than written as its class.
  TResultat* LObjet = nullptr;
  try {
    EcrireBinaire([&](auto& F) { F.GetMethodesParametrees()->EcrireValeur(&LObjet, 0, TypeInfo<TResultat*>()); });
    // FAIL returns from the test and throws nothing by default, so the handler below cannot
    // mistake it for the expected exception.
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkClass");
  }
  TGUID LGuid;
  // Sixteen bytes are exactly a GUID, so the refusal comes from the kind of the type and not from
  // a lack of data. A GUID has its own pair of operations, EcrireGuid and LireGuid.
  TLecteurBinaire LLecteur(TBytes(16));
  try {
    LLecteur.Formateur.LireValeur(&LGuid, 0, TypeInfo<TGUID>());
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord");
  }
}

TEST(BinaryFormatter, LongueursLuesRefuseesAvantAllocation)
{
  // A length that announces more than what is left, or a negative one, is refused before
  // anything is sized from it.
  const TBytes LCas[] = {
    {5, 0, 0, 0, 'a', 'b'},
    {0xFF, 0xFF, 0xFF, 0x7F},
    {0xFF, 0xFF, 0xFF, 0xFF, 'a'},
    {1, 0},
  };
  for (const TBytes& LOctets : LCas) {
    // One reader per operation, because a reader's position moves and a second operation on the
    // same one would not start at the length. The last case is shorter than a length field, so
    // there the read of the length itself fails.
    TLecteurBinaire L1(LOctets), L2(LOctets), L3(LOctets), L4(LOctets);
    auto LErreurLecture = [](auto AFonction) {
      try {
        AFonction();
        ADD_FAILURE() << "pas d'exception";
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message, "Erreur de lecture du flux");
      }
    };
    LErreurLecture([&] { L1.Formateur.LireChaine(); });
    LErreurLecture([&] { L2.Formateur.LireBytes(); });
    LErreurLecture([&] { L3.Formateur.LireTableauInteger(); });
    std::vector<int32_t> LTableau;
    LErreurLecture([&] { LireValeurTypee(L4.Formateur.CommeFormatter(), LTableau); });
  }
  // Four elements announced, three there.
  TLecteurBinaire LCourt({4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  EXPECT_THROW(LCourt.Formateur.LireTableauInteger(), Exception);
}

TEST(BinaryFormatter, UnCompteAnnonceNAlloueQueCeQuiEstLu)
{
  // 2^28 elements announced in a frame that claims 1 GiB and holds one: the array grows with
  // what is read, and the read fails on the second element after a few KiB, not after GiB.
  struct TCas
  {
    const char* Nom;
    TBytes Octets;
    std::function<void(TBinaryFormatter&)> Lire;
  };
  const TCas LCas[] = {
    {"tableaux de chaînes",
     {0, 0, 0, 0x10, 1, 0, 0, 0, 1, 0, 0, 0, 'a'},
     [](TBinaryFormatter& F) {
       std::vector<std::vector<std::string>> LValeur;
       LireValeurTypee(F.CommeFormatter(), LValeur);
     }},
    {"chaînes",
     {0, 0, 0, 0x10, 1, 0, 0, 0, 'a'},
     [](TBinaryFormatter& F) {
       std::vector<std::string> LValeur;
       LireValeurTypee(F.CommeFormatter(), LValeur);
     }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The stream holds the few bytes of the case but claims 2^30, so a comparison of the count
    // with the announced size does not protect the reader here. What bounds memory is how the
    // array is grown.
    TFluxAnnonce LFlux(c.Octets, int64_t(1) << 30);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    size_t LPlusGrande = PlusGrandeAllocationPendant([&] {
      try {
        c.Lire(LFormateur);
        ADD_FAILURE() << "pas d'exception";
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message, "Erreur de lecture du flux");
      }
    });
    // The limit is 1 MiB. Sizing the array from the count would ask for 2^28 elements in one go
    // and exceed it by far.
    EXPECT_LT(LPlusGrande, size_t(1) << 20);
  }
}

TEST(BinaryFormatter, LecturesConditionnelles)
{
  TLecteurBinaire LLecteur(EcrireBinaire([](auto& F) {
    F.EcrireChaine("abc");
    F.EcrireInteger(42);
  }));
  // A conditional read compares first and moves the position just when the value matches. The
  // failed attempts therefore leave the position at 0, and the later successful read of "abc"
  // still finds its beginning.
  EXPECT_FALSE(LLecteur.Formateur.LireChaineSiEgale("abd"));
  EXPECT_FALSE(LLecteur.Formateur.LireIntegerSiEgal(4));  // the length field holds 3
  EXPECT_EQ(LLecteur.Flux.GetPosition(), 0);
  EXPECT_TRUE(LLecteur.Formateur.LireChaineSiEgale("abc"));
  EXPECT_FALSE(LLecteur.Formateur.LireBytesSiEgaux({1}));
  EXPECT_TRUE(LLecteur.Formateur.LireIntegerSiEgal(42));
  EXPECT_FALSE(LLecteur.Formateur.LireIntegerSiEgal(42));  // at the end: no exception
  // Even an empty string needs its 4-byte length, so at the end of the stream there is nothing
  // equal to it and the answer is false.
  EXPECT_FALSE(LLecteur.Formateur.LireChaineSiEgale(""));
  EXPECT_EQ(LLecteur.Reste(), 0);
}

TEST(BinaryFormatter, Flux)
{
  TBytesStream LVide;
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireFlux(&LVide); });
  EXPECT_EQ(LOctets, (TBytes{0, 0, 0, 0}));
  // The target has a byte and stands at its end, so that an empty source can be seen to neither
  // truncate nor overwrite it.
  TBytesStream LCible(TBytes{7});
  LCible.SetPosition(1);
  TLecteurBinaire LLecteurVide(LOctets);
  LLecteurVide.Formateur.LireFlux(&LCible);
  EXPECT_EQ(LCible.Bytes(), TBytes{7});

  TBytes LGrand(3 << 20);
  for (size_t i = 0; i < LGrand.size(); ++i)
    LGrand[i] = static_cast<uint8_t>(i * 7);
  TBytesStream LSource(LGrand);
  LSource.SetPosition(100);  // copied from its beginning whatever its position
  LOctets = EcrireBinaire([&](auto& F) { F.EcrireFlux(&LSource); });
  // The 4 extra bytes are the length in front of the content. The assertion guards the cut made
  // further down on the same bytes.
  ASSERT_EQ(LOctets.size(), LGrand.size() + 4);
  TLecteurBinaire LLecteur(LOctets);
  TBytesStream LCopie;
  LLecteur.Formateur.LireFlux(&LCopie);
  EXPECT_EQ(LCopie.Bytes(), LGrand);

  // A truncated stream gives nothing to the target.
  LOctets.resize(LOctets.size() - 1);
  TLecteurBinaire LTronque(LOctets);
  TBytesStream LRien;
  EXPECT_THROW(LTronque.Formateur.LireFlux(&LRien), Exception);
  EXPECT_EQ(LRien.GetSize(), 0);
}

TEST(BinaryFormatter, FluxPropreEtEcrituresRefusees)
{
  // With a null stream the formatter creates its own, reachable through GetFlux. Writing leaves
  // the position after the 4 bytes, which is why reading at once fails instead of giving back 1.
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), nullptr, false);
  LFormateur.EcrireInteger(1);
  EXPECT_EQ(LFormateur.GetFlux()->GetSize(), 4);
  EXPECT_THROW(LFormateur.LireInteger(), Exception);  // at the end of its own stream
}

TEST(BinaryFormatter, EncodageUnicode)
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::Unicode(), &LFlux, false);
  LFormateur.EcrireChaine("aé");
  // The length counts encoded bytes: two characters of 2 bytes each give 4.
  EXPECT_EQ(LFlux.Bytes(), (TBytes{4, 0, 0, 0, 'a', 0, 0xE9, 0}));
  // Reading and writing share the stream and its position, so it must be rewound before the text
  // can be read back.
  LFlux.SetPosition(0);
  EXPECT_EQ(LFormateur.LireChaine(), "aé");
}

TEST(BinaryFormatter, SerialiseursDesChampsInstallesAuDemarrage)
{
  // The serialiser is looked up by type descriptor and size, without a prior registration in this
  // test. Its first argument false selects writing, and the bytes must equal those of
  // EcrireChaine.
  TSerialiseur_ LChaine = TInfosGlobalesSerialiseurs::Get(TypeInfo<std::string>(), sizeof(std::string));
  ASSERT_NE(LChaine, nullptr);
  std::string LValeur = "abc";
  TBytes LOctets = EcrireBinaire([&](auto& F) { LChaine(false, &LValeur, *F.CommeFormatter()); });
  EXPECT_EQ(LOctets, (TBytes{3, 0, 0, 0, 'a', 'b', 'c'}));
}

TEST(BinaryFormatter, OctetsInvalidesEnUTF8)
{
  TLecteurBinaire LLecteur({2, 0, 0, 0, 'a', 0xFF});
  // 0xFF cannot occur in UTF-8. It is decoded as the replacement character U+FFFD, which is EF BF
  // BD here, and the read does not throw.
  EXPECT_EQ(LLecteur.Formateur.LireChaine(), "a\xEF\xBF\xBD");
}
}  // namespace
