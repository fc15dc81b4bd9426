// Service descriptions and parameter serialisers: the peers' argument layout, the three forms of
// a description, composite values and the pending answers of an interlocutor.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>

#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"
#include "CommunProduits/Serialisation/FormateurXml.h"
#include "CommunProduits/Serialisation/GestionnaireReponsesServicesInvocables.h"
#include "CommunProduits/Serialisation/SerialisateurParametreComposeEssais.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "CommunProduits/Serialisation/TrameAppel.h"
#include "tests/CommunProduits/Serialisation/ServicesEssaiImpl.h"

namespace
{
// A deliberately heavy array element: its fields take 4 + 512 * 8 = 4100 bytes, so an array sized
// from an announced count would stand out at once in the measured allocations.
struct TEnregistrementLourdEssai
{
  int32_t Numero = 0;
  std::array<int64_t, 512> Valeurs{};
};
}  // namespace
// The fields are serialised in the order listed: Numero, then the 512 values, with no padding
// between them on the wire.
VN_RECORD(TEnregistrementLourdEssai, VN_CHAMP(Numero), VN_CHAMP(Valeurs));

namespace
{

// Builds a description with a single declared method, at index 3, after the three indices taken by
// the base interface methods. AMethode runs between Methode and Terminer, so the result and
// parameters it declares belong to that method, and the callers fetch it with GetMethode(3).
IPtr<IInfoServiceInvocable> Decrire(const std::function<void(TConstructeurInfoService&)>& AMethode)
{
  TConstructeurInfoService L(TGUID::Nouveau(), "IEssai", 0, 4);
  L.Methode(3, "M");
  AMethode(L);
  return L.Terminer();
}

TEST(DescriptionServices, DispositionDesArgumentsChezLesPairs)
{
  // A packed record of three bytes.
  auto* LRecord3 = Creer<TSerialisateurParametreRecord>();
  // The smart pointer keeps the object alive, while the raw pointer gives access to the record's
  // own methods, which the interface is not used for here.
  IPtr<ISerialisateurParametre> LTroisOctets(LRecord3);
  LRecord3->SetCompacte(true);
  LRecord3->AjouterChamps(3);
  for (int i = 0; i < 3; ++i)
    LRecord3->GetChamp(i).Serialisateur = CreerSerialisateur(TypeInfo<uint8_t>());
  // Comes last because the layout depends on the packing, the number of fields and their
  // serialisers. Packed, the three bytes sit at 0, 1 and 2 and the record measures 3.
  LRecord3->CalculerDisposition();
  // Offsets also gives the expected number of parameters. An empty Modes means that the modes are
  // not compared for that case.
  struct TCas
  {
    const char* Nom;
    std::function<void(TConstructeurInfoService&)> Construire;
    std::vector<int32_t> Offsets;
    int32_t TaillePile;
    uint8_t MasqueSse;
    std::vector<TypeModesParametre> Modes;
  };
  // Slots are 8 bytes wide from offset 24, where the interface pointer is, so parameter slots
  // start at 32. MasqueSse has one bit per slot that carries a floating-point value: a double at
  // 40 is slot 2, hence 4, and one at 48 is slot 3, hence 8. A double passed by reference sets no
  // bit, as it travels as a pointer. The stack size is at least 32, and five integers need 8 + 5 *
  // 8 = 48.
  const TCas LCas[] = {
    {"Integer puis Double",
     [](auto& L) {
       L.Parametre("A", TParamFlags{}, TypeInfo<int32_t>());
       L.Parametre("B", TParamFlags{}, TypeInfo<double>());
     },
     {32, 40},
     32,
     4,
     {Mode(mpEntrant), Mode(mpEntrant)}},
    {"fonction entière en registre",
     [](auto& L) {
       L.Resultat(TypeInfo<int32_t>());
       L.Parametre("A", TParamFlags{}, TypeInfo<double>());
     },
     {0, 32},
     32,
     2,
     {Mode(mpSortant), Mode(mpEntrant)}},
    {"fonction chaîne", [](auto& L) { L.Resultat(TypeInfo<std::string>()); }, {32}, 32, 0, {Mode(mpSortant) | Mode(mpParReference)}},
    {"sans paramètre", [](auto&) {}, {}, 32, 0, {}},
    {"cinq entiers: 48 octets",
     [](auto& L) {
       for (const char* n : {"A", "B", "C", "D", "E"})
         L.Parametre(n, TParamFlags{}, TypeInfo<int32_t>());
     },
     {32, 40, 48, 56, 64},
     48,
     0,
     {}},
    {"var et out",
     [](auto& L) {
       L.Parametre("A", TParamFlags{pfVar}, TypeInfo<double>());
       L.Parametre("B", TParamFlags{pfOut}, TypeInfo<int32_t>());
       L.Parametre("C", TParamFlags{pfConst}, TypeInfo<double>());
     },
     {32, 40, 48},
     32,
     8,
     {Mode(mpEntrant) | Mode(mpSortant) | Mode(mpParReference), Mode(mpSortant) | Mode(mpParReference), Mode(mpEntrant)}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IInfoServiceInvocable> LInfo = Decrire(c.Construire);
    TInfoMethodeServiceInvocable* M = LInfo->GetMethode(3);
    // Stops here on a mismatch, since the loop indexes the expected offsets by the actual
    // parameter count.
    ASSERT_EQ(M->GetNombreParametres(), static_cast<int32_t>(c.Offsets.size()));
    for (int32_t i = 0; i < M->GetNombreParametres(); ++i) {
      EXPECT_EQ(M->GetParametre(i).Offset, c.Offsets[i]) << i;
      if (!c.Modes.empty()) {
        EXPECT_EQ(M->GetParametre(i).Modes, c.Modes[i]) << i;
      }
    }
    EXPECT_EQ(M->TaillePile, c.TaillePile);
    EXPECT_EQ(M->MasqueSse, c.MasqueSse);
    EXPECT_EQ(M->OffsetInterface, 24);
  }
  // A 3-byte value declared {E} goes by reference; a set-typed one ({E, R32}) by value.
  IPtr<IInfoServiceInvocable> LInfo = Decrire([](auto& L) {
    L.Parametre("A", TParamFlags{}, TypeInfo<int32_t>());
    L.Parametre("B", TParamFlags{}, TypeInfo<int32_t>());
  });
  // A reference into the description, valid while LInfo lives and its parameter list is not
  // rebuilt. It is used across the two recalculations below.
  TInfoParametreServiceInvocable& p = LInfo->GetMethode(3)->GetParametre(0);
  p.SetSerialisateur(nullptr);
  p.SetSerialisateur(LTroisOctets);
  // ModesAPriori is the declared input and Modes the computed outcome. Changing the first has no
  // effect on the second until CalculerOffsets runs, so the call is repeated after each change.
  p.ModesAPriori = Mode(mpEntrant);
  LInfo->GetMethode(3)->CalculerOffsets();
  EXPECT_EQ(p.Modes, Mode(mpEntrant) | Mode(mpParReference));
  p.ModesAPriori = Mode(mpEntrant) | Mode(mpRegles32En64);
  LInfo->GetMethode(3)->CalculerOffsets();
  EXPECT_EQ(p.Modes, Mode(mpEntrant));
}

TEST(DescriptionServices, LaDeclarationDonneLesIndicesDeMethode)
{
  // The tests that describe IServiceEssai declare the services themselves, so they do not lean on
  // another test having run before.
  DeclarerServicesServicesEssai();
  IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceEssai>();
  EXPECT_EQ(LInfo->GetNomService(), "IServiceEssai");
  EXPECT_EQ(LInfo->GetGuidService(), IServiceEssai::IID);
  // The three methods of the base interface count, so the twelve of the service occupy indices 3
  // to 14. The assertion protects the loop over the names.
  ASSERT_EQ(LInfo->GetNombreMethodes(), 15);
  // The order is the contract: a method's index is its rank in the declaration, so inserting or
  // moving a method shifts the index of those after it.
  const char* LNoms[] = {"QueryInterface", "_AddRef", "_Release", "Additionner", "Decrire",  "Mesurer", "Deplacer", "Sommer",
                         "Inverser",       "Doubler", "Choisir",  "Copier",      "Echeance", "Echouer", "Proteger"};
  for (int32_t i = 0; i < 15; ++i)
    EXPECT_EQ(LInfo->GetMethode(i)->Nom, LNoms[i]);
  // The lookup by name ignores case: "decrire" finds Decrire, at index 4.
  EXPECT_EQ(LInfo->GetMethodeParNom("decrire"), LInfo->GetMethode(4));
  EXPECT_EQ(LInfo->GetMethode(14)->AutorisationsSpeciales, 0x100);
  EXPECT_FALSE(LInfo->EstSansSortie(false));
  EXPECT_TRUE(DecrireService<INotificationEssai>()->EstSansSortie(true));
  // The set parameter of Choisir is laid out by the set rule: one byte, by value.
  EXPECT_EQ(LInfo->GetMethode(10)->GetParametre(1).Modes, Mode(mpEntrant));
}

// The frame that the generated code checks its slots against: the values must fill it exactly,
// in order, each of its slot's type; a distinct descriptor's slot holds the C++ type it stands for.
TEST(DescriptionServices, LaTrameLieChaqueEmplacementASonDescripteur)
{
  using TTrame = TTrameAppel<TEmplacement<int32_t>, TEmplacementDistinct<TTypeInfoDateTime>, TEmplacement<std::vector<int32_t>>>;
  // These checks run at compile time, so a frame that accepts a wrong list of values stops the
  // build rather than failing a run.
  static_assert(TTrame::NombreEmplacements == 3);
  static_assert(TTrame::Remplie<int32_t, double, std::vector<int32_t>>());
  // References and const are stripped before the comparison, so a call may pass its values by
  // reference without changing what fills the slot.
  static_assert(TTrame::Remplie<const int32_t&, double&, const std::vector<int32_t>&>());
  static_assert(!TTrame::Remplie<int32_t, double>());  // a slot missing
  static_assert(!TTrame::Remplie<int32_t, double, std::vector<int32_t>, int32_t>());  // one too many
  static_assert(!TTrame::Remplie<double, int32_t, std::vector<int32_t>>());  // two swapped
  static_assert(!TTrame::Remplie<int64_t, double, std::vector<int32_t>>());  // a wider integer
  static_assert(!TTrame::Remplie<int32_t, double, std::vector<int64_t>>());  // another element
  static_assert(std::is_same_v<TTrame::Type<1>, double>);
  // The empty frame is filled by an empty list and by nothing else, which covers methods without
  // parameters.
  static_assert(TTrameAppel<>::Remplie<>() && !TTrameAppel<>::Remplie<int32_t>());
  EXPECT_EQ(TTrame::Descripteur<0>(), TypeInfo<int32_t>());
  // The date slot holds a double in C++ but keeps its own descriptor. If the descriptor were
  // derived from the C++ type, a date could not be told from an ordinary double.
  EXPECT_EQ(TTrame::Descripteur<1>(), TTypeInfoDateTime::Get());
  EXPECT_NE(TTrame::Descripteur<1>(), TypeInfo<double>());
}

// Whole form then version 1: the same methods, names and modes come back.
TEST(DescriptionServices, LesFormesToutEtV1SeRelisent)
{
  DeclarerServicesServicesEssai();
  // 0x40 is an arbitrary mark, different from the 256 that version 1 yields on reading, so that
  // the check further down can tell a value carried through from one set by the reader.
  IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceEssai>(0x40);
  // Both forms go through the same steps: write the description, read it into a blank one and
  // compare. The places where they differ are tested on LFormat.
  for (TypeClasseFormatSerialisation LFormat : {FormatSerialisation<TFSTout>(), FormatSerialisation<TFSSerialisationGeneriqueV1>()}) {
    SCOPED_TRACE(LFormat->ClassName());
    TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { LFormat->Serialiser(LInfo.get(), F.CommeFormatter()); });
    TLecteurBinaire L(LOctets);
    // An empty description to be filled by Deserialiser. Its methods and parameters have to come
    // from the stream, as none are declared on it here.
    IPtr<IInfoServiceInvocable> LRelue(Creer<TInfoServiceInvocable>(0));
    LFormat->Deserialiser(LRelue.get(), L.Formateur.CommeFormatter());
    EXPECT_EQ(L.Reste(), 0);
    EXPECT_EQ(LRelue->GetAutorisationsSpeciales(), LFormat == FormatSerialisation<TFSTout>() ? 0x40 : 256);
    ASSERT_EQ(LRelue->GetNombreMethodes(), LInfo->GetNombreMethodes());
    // Starts at 3, past the base interface methods, as the declared ones are what a description
    // has to carry.
    for (int32_t m = 3; m < LInfo->GetNombreMethodes(); ++m) {
      TInfoMethodeServiceInvocable *A = LInfo->GetMethode(m), *B = LRelue->GetMethode(m);
      EXPECT_EQ(B->Nom, A->Nom);
      EXPECT_EQ(B->AvecValeurRetour, A->AvecValeurRetour) << A->Nom;
      // The stack size, the mask and the offsets follow from the parameters. Their equality shows
      // that the description read back leads to the same argument layout as the one written.
      EXPECT_EQ(B->TaillePile, A->TaillePile) << A->Nom;
      EXPECT_EQ(B->MasqueSse, A->MasqueSse) << A->Nom;
      ASSERT_EQ(B->GetNombreParametres(), A->GetNombreParametres());
      for (int32_t i = 0; i < A->GetNombreParametres(); ++i) {
        EXPECT_EQ(B->GetParametre(i).Modes, A->GetParametre(i).Modes) << A->Nom << i;
        EXPECT_EQ(B->GetParametre(i).Offset, A->GetParametre(i).Offset) << A->Nom << i;
        // Version 1 does not carry the element count of fixed-size arrays.
        if (LFormat == FormatSerialisation<TFSTout>()) {
          EXPECT_EQ(B->GetParametre(i).GetTaille(), A->GetParametre(i).GetTaille()) << A->Nom << i;
        }
      }
    }
  }
}

TEST(DescriptionServices, UnResultEnMinusculesNEstPasUneFonctionEnV1)
{
  IPtr<IInfoServiceInvocable> LInfo = Decrire([](auto& L) { L.Resultat(TypeInfo<int32_t>()); });
  // Just the name of the result parameter changes, and the method remains a function in LInfo. Its
  // flag is nevertheless lost after reading, so version 1 recognises a function by that name, with
  // case taken into account.
  LInfo->GetMethode(3)->GetParametre(0).Nom = "result";
  auto V1 = FormatSerialisation<TFSSerialisationGeneriqueV1>();
  TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { V1->Serialiser(LInfo.get(), F.CommeFormatter()); });
  TLecteurBinaire L(LOctets);
  IPtr<IInfoServiceInvocable> LRelue(Creer<TInfoServiceInvocable>(0));
  V1->Deserialiser(LRelue.get(), L.Formateur.CommeFormatter());
  EXPECT_FALSE(LRelue->GetMethode(3)->AvecValeurRetour);
}

TEST(SerialisateursParametres, TaillesEtCompatibilites)
{
  // Three useful bytes occupy 4, while the alignment given explicitly stays 1. In the second case,
  // -1 stands for an alignment equal to the size, so 24 gives 24.
  IPtr<ISerialisateurParametre> LEnsemble(Creer<TSerialisateurParametreRaw>(3, 1));
  EXPECT_EQ(LEnsemble->GetTaille(), 4);
  EXPECT_EQ(LEnsemble->GetAlignement(), 1);
  IPtr<ISerialisateurParametre> LTableau(Creer<TSerialisateurParametreRaw>(24, -1));
  EXPECT_EQ(LTableau->GetAlignement(), 24);
  // The floating-point property depends on the type and not on its width: an Int64 is as wide as a
  // double and still is not one. It is this distinction that the slot mask of a method needs.
  EXPECT_FALSE(CreerSerialisateur(TypeInfo<int64_t>())->EstFlottant());
  EXPECT_TRUE(CreerSerialisateur(TypeInfo<float>())->EstFlottant());
  // A record that contains a string is managed, whereas an array of plain integers is not.
  EXPECT_TRUE(CreerSerialisateur(TypeInfo<TypePointEssai>())->EstGere());
  EXPECT_FALSE((CreerSerialisateur(TypeInfo<std::array<int16_t, 3>>())->EstGere()));
  IPtr<ISerialisateurParametre> I1(Creer<TSerialisateurParametreInterface>(IFSTout::IID));
  IPtr<ISerialisateurParametre> I2(Creer<TSerialisateurParametreInterface>(IServiceEssai::IID));
  // Two interface serialisers with different identifiers do not match, even though both carry
  // interfaces. One is compatible with itself.
  EXPECT_FALSE(I1->EstCompatibleAvec(I2.get()));
  EXPECT_TRUE(I1->EstCompatibleAvec(I1.get()));
  // A record of a string and a double: 8 + 8 bytes at the peers', whatever std::string takes here.
  EXPECT_EQ(CreerSerialisateur(TypeInfo<TypePointEssai>())->GetTaille(), 24);
}

TEST(SerialisateursParametres, DispositionDesEnregistrements)
{
  auto* LRecord = Creer<TSerialisateurParametreRecord>();
  IPtr<ISerialisateurParametre> LGarde(LRecord);
  LRecord->AjouterChamps(2);
  LRecord->GetChamp(0).Serialisateur = CreerSerialisateur(TypeInfo<uint8_t>());
  LRecord->GetChamp(1).Serialisateur = CreerSerialisateur(TypeInfo<int32_t>());
  // With natural alignment the integer after the one-byte field moves up to 4, and the total is 4
  // + 4 = 8, with the alignment of its widest field.
  LRecord->CalculerDisposition();
  EXPECT_EQ(LRecord->GetChamp(1).Offset, 4);
  EXPECT_EQ(LRecord->GetTaille(), 8);
  EXPECT_EQ(LRecord->GetAlignement(), 4);
  LRecord->SetCompacte(true);
  // Needed after SetCompacte for the new layout to be computed. Packed, the integer follows at 1,
  // the size is 1 + 4 = 5 and the alignment drops to 1.
  LRecord->CalculerDisposition();
  EXPECT_EQ(LRecord->GetChamp(1).Offset, 1);
  EXPECT_EQ(LRecord->GetTaille(), 5);
  EXPECT_EQ(LRecord->GetAlignement(), 1);
}

TEST(SerialisateursParametres, UnCompteImpossibleEstRefuseAvantToutAllocation)
{
  IPtr<ISerialisateurParametre> LDynamique = CreerSerialisateur(TypeInfoSerialisable<std::vector<int32_t>>());
  IPtr<ISerialisateurParametre> LOuvert = CreerSerialisateurTableauOuvert(TypeInfo<int32_t>());
  // An open array is created from its element type alone, so it must be told which local container
  // it fills before a value can be read. The dynamic one was created from the vector's own
  // descriptor.
  LOuvert->LierTypeLocal(TypeInfoSerialisable<std::vector<int32_t>>());
  for (const auto& [LNom, LSerialisateur] : {std::pair{"dynamique", LDynamique}, std::pair{"ouvert", LOuvert}})
    for (int32_t LCompte : {-5, 100, 0x7FFFFFFF}) {
      SCOPED_TRACE(std::string(LNom) + " " + std::to_string(LCompte));
      TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) {
        // One integer of 4 bytes follows the count, whatever the count says. So 100 would need 400
        // bytes, -5 is negative, and 0x7FFFFFFF would overflow a 32-bit product with the element
        // size.
        F.EcrireCompte(LCompte);
        F.EcrireInteger(1);
      });
      TLecteurBinaire L(LOctets);
      // Starts with one element so that the final check proves something: after a refused count
      // the array is empty, not left as it was.
      std::vector<int32_t> LValeur{7};
      EXPECT_THROW(LSerialisateur->DeserialiserValeur(&LValeur, L.Formateur.CommeFormatter(), Tout(), false), EReadError);
      EXPECT_TRUE(LValeur.empty());
    }
}

TEST(SerialisateursParametres, UnCompteAnnonceNAlloueQueCeQuiEstLu)
{
  // Half a million records of 4 KiB pass the count check against a frame that claims 1 GiB; only
  // one is there. The array grows with the records read: a few hundred KiB, never 2 GiB.
  IPtr<ISerialisateurParametre> LSerialisateur = CreerSerialisateur(TypeInfoSerialisable<std::vector<TEnregistrementLourdEssai>>());
  // Announces 500000 records but writes a single one, field by field in the order of VN_RECORD.
  // The read therefore fails at the start of the second record.
  TBytes LOctets = EcrireBinaire([](TBinaryFormatter& F) {
    F.EcrireCompte(500000);
    F.EcrireInteger(7);
    for (int i = 0; i < 512; ++i)
      F.EcrireInt64(i);
  });
  // The claimed size is far beyond the real content, so the check of the count against the
  // remaining bytes lets it through and the growth of the array is what is tested.
  TFluxAnnonce LFlux(LOctets, int64_t(1) << 30);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  std::vector<TEnregistrementLourdEssai> LValeur;
  size_t LPlusGrande = PlusGrandeAllocationPendant([&] {
    try {
      LSerialisateur->DeserialiserValeur(&LValeur, LFormateur.CommeFormatter(), Tout(), false);
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Erreur de lecture du flux");
    }
  });
  // The measured value stays under 1 MiB, whereas half a million records of about 4 KiB come to
  // roughly 2 GB.
  EXPECT_LT(LPlusGrande, size_t(1) << 20);
#ifdef VN_ESSAIS_ALLOCATIONS_OBSERVEES
  // With 8-byte alignment a record takes 4104 bytes in memory, so 64 of them are 262656 bytes,
  // well below the upper limit. This lower bound is compiled just where allocations are observed,
  // since elsewhere there is nothing to compare it with.
  EXPECT_GE(LPlusGrande, 64 * sizeof(TEnregistrementLourdEssai));  // the first lot was seen
#endif
  // The record read before the failure remains in the array, so a caller that catches the
  // exception finds partial content. The assertion precedes the access to element 0.
  ASSERT_FALSE(LValeur.empty());
  EXPECT_EQ(LValeur[0].Numero, 7);
  EXPECT_EQ(LValeur[0].Valeurs[511], 511);
}

TEST(SerialisateursParametres, BooleensEtEnumerationsLusDUnPair)
{
  // A Boolean is true for any byte but 0 and is stored as 1; an enumeration outside its bounds is
  // refused and the value left as it was. A peer may send an enumeration wider than ours.
  IPtr<ISerialisateurParametre> LBooleen = CreerSerialisateur(TypeInfo<bool>());
  IPtr<ISerialisateurParametre> LGenre = CreerSerialisateur(TypeInfo<TypeGenreEssai>());
  IPtr<ISerialisateurParametre> LGenreLarge(Creer<TSerialisateurParametreRaw>(4, 4));
  // The peer's form is 4 bytes wide and the local type one byte. Binding them makes the serialiser
  // narrow the value and check it against the local bounds.
  LGenreLarge->LierTypeLocal(TypeInfo<TypeGenreEssai>());
  struct TCas
  {
    const char* Nom;
    ISerialisateurParametre* Serialisateur;
    TBytes Octets;
    int Attendu;  // -1: refused
  };
  // The wide out-of-range case is 1, 0, 1, 0, that is 65537. Its low byte alone would be a valid
  // 1, so a check made after narrowing would miss it. The value 3 is the first one past
  // geTriangle.
  const TCas LCas[] = {
    {"faux", LBooleen.get(), {0}, 0},
    {"vrai", LBooleen.get(), {1}, 1},
    {"octet quelconque", LBooleen.get(), {0x5D}, 1},
    {"octet haut", LBooleen.get(), {0x80}, 1},
    {"dernière valeur", LGenre.get(), {2}, geTriangle},
    {"juste au-delà", LGenre.get(), {3}, -1},
    {"octet haut", LGenre.get(), {0xFF}, -1},
    {"large dans les bornes", LGenreLarge.get(), {1, 0, 0, 0}, geCarre},
    {"large hors bornes", LGenreLarge.get(), {1, 0, 1, 0}, -1},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TLecteurBinaire L(c.Octets);
    // 0x77 is neither a stored Boolean nor a valid member of the enumeration, so a refused read
    // that touched the destination would be seen.
    uint8_t LValeur = 0x77;
    if (c.Attendu < 0) {
      try {
        c.Serialisateur->DeserialiserValeur(&LValeur, L.Formateur.CommeFormatter(), Tout(), false);
        ADD_FAILURE() << "pas d'exception";
      } catch (const Exception& E) {
        EXPECT_EQ(E.Message, "Erreur de lecture du flux");
      }
      EXPECT_EQ(LValeur, 0x77);
    } else {
      c.Serialisateur->DeserialiserValeur(&LValeur, L.Formateur.CommeFormatter(), Tout(), false);
      EXPECT_EQ(LValeur, c.Attendu);
    }
  }
  // The elements of a Boolean array as well.
  TLecteurBinaire L({3, 0, 0, 0, 0x5D, 0, 2});
  std::vector<TBooleen> LTableau;
  CreerSerialisateur(TypeInfoSerialisable<std::vector<TBooleen>>())
    ->DeserialiserValeur(&LTableau, L.Formateur.CommeFormatter(), Tout(), false);
  ASSERT_EQ(LTableau.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    uint8_t LOctet;
    // Looks at the stored byte itself. Comparing the element as a Boolean could hide a stored
    // value such as 0x5D, which also counts as true.
    std::memcpy(&LOctet, &LTableau[i], 1);
    EXPECT_EQ(LOctet, i == 1 ? 0 : 1) << i;
  }
}

TEST(DescriptionServices, DesTaillesDemesureesSontRefusees)
{
  // The argument area is summed wide: sizes of a peer's description near 2^30 or beyond what a
  // frame holds are refused, not wrapped.
  struct TCas
  {
    const char* Nom;
    std::vector<int32_t> Tailles;
    int32_t TaillePile;  // 0: refused
  };
  // The accepted case is the interface slot plus the data, rounded up to 16: 8 + 1048576 gives
  // 1048592. For the two large sizes the sum with the slot is 2^31 - 8, which still fits 32 bits,
  // but rounding brings it to 2^31, which does not. A value of 64 MiB is refused as the slot comes
  // on top of it.
  const TCas LCas[] = {
    {"1 Mio", {1 << 20}, (8 + (1 << 20) + 15) / 16 * 16},
    {"deux de près de 2^30", {(1 << 30) - 8, (1 << 30) - 8}, 0},
    {"2^31 - 1", {0x7FFFFFFF}, 0},
    {"une trame entière", {64 << 20}, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IInfoServiceInvocable> LInfo = Decrire([](auto&) {});
    TInfoMethodeServiceInvocable* M = LInfo->GetMethode(3);
    // Replaces whatever the builder set up with a list of the wanted length. The parameters must
    // exist before GetParametre can give them a mode and a serialiser.
    M->ViderParametres();
    M->CreerInfoParametres(static_cast<int32_t>(c.Tailles.size()));
    for (size_t i = 0; i < c.Tailles.size(); ++i) {
      M->GetParametre(static_cast<int32_t>(i)).ModesAPriori = Mode(mpEntrant);
      M->GetParametre(static_cast<int32_t>(i))
        .SetSerialisateur(IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(c.Tailles[i], 8)));
    }
    if (c.TaillePile) {
      M->CalculerOffsets();
      EXPECT_EQ(M->TaillePile, c.TaillePile);
    } else {
      EXPECT_THROW(M->CalculerOffsets(), EReadError);
    }
  }
  // A raw serialiser of a peer's description whose size is beyond a frame is refused on reading.
  for (int32_t LTaille : {-1, (64 << 20) + 1, 1 << 30}) {
    SCOPED_TRACE(LTaille);
    // Writing such a serialiser is accepted, which lets the test produce the bytes a peer could
    // send. The refusal belongs to the reading side.
    TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) {
      IPtr<ISerialisateurParametre> LRaw(Creer<TSerialisateurParametreRaw>(LTaille, 8));
      F.EcrireObjetInterface(LRaw.get(), Tout());
    });
    TLecteurBinaire L(LOctets);
    IPtr<IInterface> LLu;
    EXPECT_THROW(L.Formateur.LireObjetInterface(LLu, Tout()), EReadError);
  }
}

TEST(SerialisateursParametres, UnTickCountVoyageEnTempsAbsoluOuEnDelai)
{
  // The first clock is the tick count, at 1000, and the second the absolute time, at 50000.
  // Constant clocks make the expected values exact.
  InstallerHorlogesTickCountRel({[]() -> int64_t { return 1000; }, []() -> int64_t { return 50000; }});
  struct TCas
  {
    TypeGenreConversionTickCountRel Genre;
    int64_t Precision, Tick, Ecrit, Relu;
  };
  // Absolute: 1500 is 500 after the current tick, so 50500 is written and 1500 comes back.
  // Relative: 400 gives 400 - 1000 = -600, and a past tick is allowed. The precision acts on
  // reading, as the delay is written unrounded: with a step of 10, 14 becomes 10 and gives 1010,
  // while 15 becomes 20 and gives 1020.
  const TCas LCas[] = {
    {gctTickCountAbsolu, 0, 1500, 50500, 1500},
    {gctRelatifAMaintenant, 0, 400, -600, 400},
    {gctRelatifAMaintenant, 10, 1014 - 1000 + 1000, 14, 1010},
    {gctRelatifAMaintenant, 10, 1015, 15, 1020},
  };
  for (const TCas& c : LCas) {
    IPtr<ISerialisateurParametre> S(Creer<TSerialisateurParametreTickCountRel>(c.Genre, c.Precision));
    int64_t t = c.Tick;
    TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { S->SerialiserValeur(&t, F.CommeFormatter(), Tout(), false); });
    TLecteurBinaire L(LOctets);
    EXPECT_EQ(L.Formateur.LireInt64(), c.Ecrit);
    // A second reader on the same bytes, because the first has already consumed the number to
    // check its raw value.
    TLecteurBinaire L2(LOctets);
    int64_t r = 0;
    S->DeserialiserValeur(&r, L2.Formateur.CommeFormatter(), Tout(), false);
    EXPECT_EQ(r, c.Relu);
  }
  // The clocks are shared by the whole process, so they are put back to the empty state for the
  // tests that follow. The loop uses non-fatal expectations, so a failed comparison does not skip
  // this line.
  InstallerHorlogesTickCountRel({});
}

// A subscriber that records what it is told, so that the test can check the order and number of
// the calls. It keeps the indices and the closing messages, and drops the contents of the answers.
class TAbonne : public TObjetInterfacable, public IAbonneReponseServiceInvocable
{
  VN_CLASSE(TAbonne, TObjetInterfacable, IAbonneReponseServiceInvocable)
public:
  TAbonne() : TObjetInterfacable(true) {}
  void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>&, const TBytes&, int32_t) override { Indices.push_back(AIndice); }
  void SurException(std::exception_ptr) override { ++Exceptions; }
  void SurFin(bool AAvecErreur, const std::string& AMessage) override { Fins.push_back(AMessage); }
  std::vector<int32_t> Indices;
  std::vector<std::string> Fins;
  int Exceptions = 0;
};

TEST(ReponsesEnAttente, NumerotationAbandonsEtInvocationsDeCallback)
{
  auto* LGestionnaire = Creer<TGestionnaireReponsesServicesInvocables>();
  // G owns the manager and is used as a caller would. The raw pointer serves just to set the last
  // number, in order to reach the wrap without two billion registrations.
  IPtr<IGestionnaireReponsesServicesInvocables> G(LGestionnaire);
  IPtr<TAbonne> A(Creer<TAbonne>()), B(Creer<TAbonne>()), C(Creer<TAbonne>());
  EXPECT_EQ(G->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(A.get())), 1);
  // A non-negative index is an answer that leaves the subscriber registered. The index -1 ends it:
  // the subscriber still receives that call, then SurFin, and its number is released.
  G->SurReponse(1, 5, nullptr, {}, 0);
  EXPECT_FALSE(G->EstVide());
  G->SurReponse(1, -1, nullptr, {}, 0);
  EXPECT_TRUE(G->EstVide());
  G->SurReponse(1, -1, nullptr, {}, 0);  // already ended: ignored
  EXPECT_EQ(A->Indices, (std::vector<int32_t>{5, -1}));
  EXPECT_EQ(A->Fins.size(), 1u);

  // After the wrap, a number still pending is skipped.
  LGestionnaire->SetDernierNumero(0x7FFFFFFE);
  EXPECT_EQ(G->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(B.get())), 0x7FFFFFFF);
  // Trace: B holds 0x7FFFFFFF. Starting again from 0 gives 1 to C. Back at 0x7FFFFFFE, the next
  // number is B's, the wrap leads to 1, which is C's, and so A gets 2. Reusing a pending number
  // would send one subscriber's answers to another.
  LGestionnaire->SetDernierNumero(0);
  G->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(C.get()));
  LGestionnaire->SetDernierNumero(0x7FFFFFFE);
  EXPECT_EQ(G->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(A.get())), 2);
  // Number 0 designates all pending subscribers; the numbering skips it on the wrap. They are
  // removed and receive the message through SurFin.
  G->Abandonner(0, true, "X");
  EXPECT_TRUE(G->EstVide());
  EXPECT_EQ(B->Fins, (std::vector<std::string>{"X"}));
  EXPECT_EQ(C->Fins, (std::vector<std::string>{"X"}));
}

}  // namespace

namespace
{

// The names of the sections of a trace, in the order they open.
std::vector<std::string> SectionsDe(const std::string& AXml)
{
  std::vector<std::string> LNoms;
  for (size_t i = AXml.find('<'); i != std::string::npos; i = AXml.find('<', i + 1)) {
    size_t LFin = i + 1;
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold for the bytes of an accented letter.
    while (LFin < AXml.size() && std::isalpha(static_cast<unsigned char>(AXml[LFin])))
      ++LFin;
    if (LFin > i + 1 && LFin < AXml.size() && AXml[LFin] == '>')
      LNoms.push_back(AXml.substr(i + 1, LFin - i - 1));
  }
  return LNoms;
}

TEST(DescriptionServices, LaFormeDeTraceNommeChaqueValeur)
{
  // A const integer is chosen because its declared and computed modes differ, which the last check
  // of the test relies on.
  IPtr<IInfoServiceInvocable> LInfo =
    Decrire([](TConstructeurInfoService& L) { L.Parametre("A", TParamFlags{pfConst}, TypeInfo<int32_t>()); });
  TBytesStream LFlux;
  TFormateurXml LFormateur(&LFlux, false, "Trace");
  TFSPourTrace::Serialiser(FormatSerialisation<TFSPourTrace>(), LInfo.get(), LFormateur.CommeFormatter());
  std::string LXml(LFlux.Bytes().begin(), LFlux.Bytes().end());
  // The whole trace is used for the leading sections. For the method, the text is cut at the last
  // "<Methode>", which skips the earlier entries and cannot match "<Methodes>" because of the
  // closing bracket.
  std::vector<std::string> LSections = SectionsDe(LXml);
  // Makes sure that begin() + 4 below stays within the vector.
  ASSERT_GE(LSections.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(LSections.begin(), LSections.begin() + 4),
            (std::vector<std::string>{"GuidService", "NomService", "AutorisationsSpeciales", "Methodes"}));
  // The declared method, after the three placeholders, with its parameter and its serialiser.
  EXPECT_EQ(SectionsDe(LXml.substr(LXml.rfind("<Methode>"))),
            (std::vector<std::string>{"Methode",
                                      "Classe",
                                      "Nom",
                                      "AvecValeurRetour",
                                      "TaillePile",
                                      "AutorisationsSpeciales",
                                      "OffsetInterface",
                                      "MasqueSse",
                                      "Parametres",
                                      "Parametre",
                                      "Classe",
                                      "Nom",
                                      "Offset",
                                      "ModesAPriori",
                                      "Mode",
                                      "Mode",
                                      "Modes",
                                      "Mode",
                                      "Serialisateur",
                                      "Classe",
                                      "TailleUtile",
                                      "Taille",
                                      "Alignement",
                                      "NePasLibererLaValeur",
                                      "PlusieursParametres",
                                      "InfoCouplages"}))
    << LXml;
  EXPECT_NE(LXml.find("<NomService>IEssai</NomService>"), std::string::npos) << LXml;
  // The const parameter is declared as incoming and by reference, but a 4-byte integer fits a
  // slot, so the computed mode keeps the incoming part alone. The trace shows both, with the
  // offset 32 of the first parameter.
  EXPECT_NE(LXml.find("<Offset>32</Offset><ModesAPriori><Mode>mpEntrant</Mode><Mode>mpParReference</Mode></ModesAPriori>"
                      "<Modes><Mode>mpEntrant</Mode></Modes>"),
            std::string::npos)
    << LXml;
}

}  // namespace
