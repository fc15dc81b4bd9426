/*
 * Checks how objects are written under their class name and made again from it: the name leads to
 * a record in the registry, the record to an instanciator, and the new object then reads its own
 * content. The small classes each isolate one point, such as who frees an object, which form a
 * format picks, or what happens to a class not yet declared. The registry is shared by the whole
 * process, so tests that depend on its state have classes of their own, and the one that finalises
 * it runs in a child process. The last tests cover contexts and set sizes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "CommunProduits/Serialisation/ContexteSerialisation.h"
#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"
#include "CommunProduits/Serialisation/InfoEnsemble.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "OutilsSerialisation.h"

namespace
{
// Adds nothing but its identity: it differs from its parent by its record and its instanciator.
class TNoeudDerive : public TNoeudEssai
{
  VN_CLASSE(TNoeudDerive, TNoeudEssai)
public:
  using TNoeudEssai::TNoeudEssai;
};

// Counts its destructions, to see who frees what.
class TCompteurEssai : public TObjetSerialisable
{
  VN_CLASSE(TCompteurEssai, TObjetSerialisable)
public:
  // With true the last reference frees the object; with false it belongs to whoever calls Free.
  explicit TCompteurEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  ~TCompteurEssai() override { ++Detruits; }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override
  {
    // A negative number stands for a bad content, so a test can make the reading fail after the
    // object was made.
    if (F->LireInteger() < 0)
      throw Exception("contenu refusé");
  }
  // Never reset, so tests compare it with a value taken at their start.
  static inline int Detruits = 0;
};

// Writes one thing per form, so that the chosen form shows in the bytes.
class TFormesEssai : public TObjetSerialisable, public IFSPourTrace, public IFSSerialisationGeneriqueV1
{
  VN_CLASSE(TFormesEssai, TObjetSerialisable, IFSPourTrace, IFSSerialisationGeneriqueV1)
public:
  using TObjetSerialisable::TObjetSerialisable;
  // The whole form writes 1, the trace form 2 and the generic form 3; each also notes the format
  // it was handed.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    Formats.push_back(AFormat);
    F->EcrireByte(1);
  }
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    Formats.push_back(AFormat);
    F->EcrireByte(2);
  }
  void SerialiserV1(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    Formats.push_back(AFormat);
    F->EcrireByte(3);
  }
  void DeserialiserV1(IFormatter* F, TypeClasseFormatSerialisation) override { F->LireByte(); }
  std::vector<TypeClasseFormatSerialisation> Formats;
};

// Supports interfaces but has no class record to give, so writing it must be refused.
struct TSansMeta : TObjetInterfacable
{
  VN_CLASSE(TSansMeta, TObjetInterfacable)
};

// Kept out of every DeclarerClasse call: its test relies on the first write to declare it.
class TNonDeclare : public TObjetSerialisable
{
  VN_CLASSE(TNonDeclare, TObjetSerialisable)
public:
  explicit TNonDeclare(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
};

// A class that the tests below declare late, make ambiguous or forget with the registry.
class TDeclareeTard : public TObjetSerialisable
{
  VN_CLASSE(TDeclareeTard, TObjetSerialisable)
public:
  explicit TDeclareeTard(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // Four bytes and nothing else, which is the content that ObjetNomme builds by hand.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override { F->EcrireInteger(Valeur); }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override { Valeur = F->LireInteger(); }
  int32_t Valeur = 0;
};
// A class apart for the test that finalises the registry; it reads and writes through its parent.
class TOublieeAvecLeRegistre : public TDeclareeTard
{
  VN_CLASSE(TOublieeAvecLeRegistre, TDeclareeTard)
public:
  using TDeclareeTard::TDeclareeTard;
};

// Read through Read and GetSize, not in place: the formatter reads memory streams of their own
// class only in place.
class TFluxHeritier : public TBytesStream
{
public:
  using TBytesStream::TBytesStream;
};

// The object written with the name as given, then its value.
TBytes ObjetNomme(std::string_view ANom, int32_t AValeur)
{
  // Length of the name on 4 bytes, the name without terminator, then the value on 4 bytes.
  // "TDECLAREETARD" has 13 letters, so the object takes 4 + 13 + 4 = 21 bytes.
  TBytes LOctets(4);
  int32_t n = static_cast<int32_t>(ANom.size());
  std::memcpy(LOctets.data(), &n, 4);
  LOctets.insert(LOctets.end(), ANom.begin(), ANom.end());
  LOctets.resize(LOctets.size() + 4);
  // The resize above made room for these last 4 bytes; LOctets.size() is already the final size.
  std::memcpy(LOctets.data() + LOctets.size() - 4, &AValeur, 4);
  return LOctets;
}

// Reads the object at APosition with the formatter: its value, or the message it raised.
std::string LireA(TBinaryFormatter& AFormateur, int64_t APosition)
{
  // Going back in the stream lets one formatter read the same object several times, keeping
  // whatever it remembers of the class.
  AFormateur.GetFlux()->SetPosition(APosition);
  try {
    IPtr<IInterface> LLu = AFormateur.LireObjetInterface(Tout());
    // Null for an absent object as for one of another class; both give "nil".
    TDeclareeTard* LObjet = ObjetDe<TDeclareeTard>(LLu);
    return LObjet ? std::to_string(LObjet->Valeur) : "nil";
  } catch (const Exception& E) {
    return E.Message;
  }
}

TEST(ObjetSerialisable, DeclarationUneFoisParClasseAvecSesInstanciateurs)
{
  IPtr<IMetaInfoClasse> LMeta = DeclarerClasse<TNoeudEssai>();
  // Declaring again returns the existing record, so tests may declare a class without caring who
  // did it before.
  EXPECT_EQ(LMeta, DeclarerClasse<TNoeudEssai>());
  // The record keeps the name in upper case, which is how it appears in the bytes.
  EXPECT_EQ(LMeta->GetNom(), "TNOEUDESSAI");
  IPtr<IInstanciateur> LInst1 = Interroger<IInstanciateur>(LMeta);
  EXPECT_EQ(LInst1, Interroger<IInstanciateur>(DeclarerClasse<TNoeudEssai>()));

  IPtr<IMetaInfoClasse> LMetaDerive = DeclarerClasse<TNoeudDerive>();
  EXPECT_NE(LMetaDerive, LMeta);
  // Parent records are linked as the classes are.
  EXPECT_EQ(LMetaDerive->GetMetaInfoParent(), LMeta);
  IPtr<IInstanciateur> LInstDerive = Interroger<IInstanciateur>(LMetaDerive);
  EXPECT_NE(LInstDerive, LInst1);
  for (auto [LInst, LClasse] :
       {std::pair{LInst1, &TNoeudEssai::ClasseStatique()}, std::pair{LInstDerive, &TNoeudDerive::ClasseStatique()}}) {
    // Each instanciator must make its own class, not the parent's: the derived one inherits from a
    // class that has an instanciator too.
    TObject* LObjet = LInst->Instancier();
    EXPECT_EQ(LObjet->ClassType(), LClasse);
    LObjet->Free();  // owned: not freed by references
  }
  // The record found by the object's interface is the one of its own class.
  IPtr<IAvecMetaInfoClasse> LAvec(Creer<TNoeudDerive>());
  EXPECT_EQ(LAvec->GetMetaInfoClasse(), LMetaDerive);
}

TEST(ObjetSerialisable, InstanciationLibereeOuPossedee)
{
  IPtr<IInstanciateurObjetSerialisable> LInst = Interroger<IInstanciateurObjetSerialisable>(DeclarerClasse<TCompteurEssai>());
  ASSERT_TRUE(LInst);
  // The destructions are counted from here: one more after the referenced object, a second after
  // the explicit Free.
  int LAvant = TCompteurEssai::Detruits;
  {
    IPtr<IInterface> LRef(InterfaceDeBase(LInst->InstancierObjetSerialisable(true)));
  }
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 1);
  // Made with false: the reference taken and dropped below must leave it alive, so the count does
  // not move until Free.
  TObjetSerialisable* LPossede = LInst->InstancierObjetSerialisable(false);
  {
    IPtr<IInterface> LRef(InterfaceDeBase(LPossede));
  }
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 1);
  LPossede->Free();
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 2);
}

TEST(ObjetSerialisable, ArbreRelu)
{
  IPtr<IInterface> LRacine(InterfaceDeBase(Creer<TNoeudEssai>()));
  ObjetDe(LRacine)->Valeur = 1;
  IPtr<IInterface> LFeuille(InterfaceDeBase(Creer<TNoeudDerive>()));
  ObjetDe(LFeuille)->Valeur = 2;
  ObjetDe(LRacine)->Enfant = LFeuille;
  DeclarerClasse<TNoeudDerive>();
  TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LRacine.get(), Tout()); });

  // The tree is a root holding 1 whose child, of the derived class, holds 2.
  TLecteurBinaire LLecteur(LOctets);
  IPtr<IInterface> LRelue = LLecteur.Formateur.LireObjetInterface(Tout());
  ASSERT_TRUE(ObjetDe(LRelue));
  EXPECT_EQ(ObjetDe(LRelue)->Valeur, 1);
  // Asked for as the derived class: the child must come back with its real class, not that of the
  // root.
  TNoeudDerive* LEnfant = ObjetDe<TNoeudDerive>(ObjetDe(LRelue)->Enfant);
  ASSERT_TRUE(LEnfant);
  EXPECT_EQ(LEnfant->Valeur, 2);
  // The leaf had no child, and the absent one is read back as null.
  EXPECT_FALSE(LEnfant->Enfant);
  // Every byte written was read: reading and writing agree on the length.
  EXPECT_EQ(LLecteur.Reste(), 0);
}

TEST(ObjetSerialisable, LireObjetRendUnObjetALAppelant)
{
  DeclarerClasse<TCompteurEssai>();
  int LAvant = TCompteurEssai::Detruits;
  IPtr<IInterface> LObjet(InterfaceDeBase(Creer<TCompteurEssai>()));
  // The 5 is a placeholder of 4 bytes, removed just below to leave the name alone.
  TBytes LBon = EcrireBinaire([&](auto& F) {
    F.EcrireObjetInterface(LObjet.get(), Tout());
    F.EcrireInteger(5);
  });
  LBon.erase(LBon.end() - 4, LBon.end());  // the counter wrote nothing: its content is added by hand
  // Copied while it holds the name alone; each copy then gets its own content.
  TBytes LMauvais = LBon;
  // Appends the number in little-endian order: 5 gives 05 00 00 00 to LBon, where the FF bytes are
  // turned into 0, and -5 gives FB FF FF FF to LMauvais.
  for (int32_t v : {5, -5})
    for (uint8_t o : TBytes{uint8_t(v & 0xFF), 0xFF, 0xFF, 0xFF})
      (v > 0 ? LBon : LMauvais).push_back(v > 0 && o == 0xFF ? 0 : o);
  {
    TLecteurBinaire LLecteur(LBon);
    // The caller owns what LireObjet returns; TObjetLu gives it back at the end of the block,
    // which counts one destruction.
    TObjetLu LLu(LLecteur.Formateur.LireObjet(Tout()));
    ASSERT_TRUE(LLu);
    EXPECT_TRUE(LLu->Est<TCompteurEssai>());
  }
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 1);
  // A content that fails frees the new object before the exception goes on.
  TLecteurBinaire LLecteur(LMauvais);
  EXPECT_THROW(LLecteur.Formateur.LireObjet(Tout()), Exception);
  // Nothing was returned to the caller, so the formatter itself must have freed the object it had
  // made.
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 2);
  TLecteurBinaire LLecteur2(LMauvais);
  EXPECT_THROW(LLecteur2.Formateur.LireObjetInterface(Tout()), Exception);
  // The same holds when the object is read as an interface.
  EXPECT_EQ(TCompteurEssai::Detruits, LAvant + 3);
}

TEST(ObjetSerialisable, ResultatLuParLireObjetVitJusquALaRestitution)
{
  IPtr<IResultat> LResultat(Creer<TResultat>());
  TLecteurBinaire LLecteur(EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LResultat.get(), Tout()); }));
  TObjetLu LLu(LLecteur.Formateur.LireObjet(Tout()));
  ASSERT_TRUE(LLu);
  // Takes a counted reference while LLu still owns the object, so that giving it back does not
  // destroy it.
  IPtr<IResultat> LRef = Interroger<IResultat>(IPtr<IInterface>(InterfaceDeBase(dynamic_cast<TObjetInterfacable*>(LLu.get()))));
  ASSERT_TRUE(LRef);
  LLu.reset();  // our reference keeps it
  EXPECT_FALSE(LRef->EstErreur());
}

TEST(ObjetSerialisable, ErreursDeLecture)
{
  struct TCas
  {
    TBytes Octets;
    const char* Message;
  };
  // Length 4, then a name that no record bears.
  TBytes LInconnu = {4, 0, 0, 0, 'Z', 'Z', 'Z', 'Q'};
  // Length 7, then the name of a format interface: its record exists but has nothing to make an
  // object with, hence a different message.
  TBytes LSansInstanciateur = {7, 0, 0, 0, 'I', 'F', 'S', 'T', 'O', 'U', 'T'};
  for (const TCas& LCas : {TCas{LInconnu, "Les méta-informations de nom \"ZZZQ\" sont incomplètes ou manquantes."},
                           TCas{LSansInstanciateur, "Pas d'instanciateur pour les méta-informations de nom IFSTout"}}) {
    TLecteurBinaire LLecteur(LCas.Octets);
    try {
      LLecteur.Formateur.LireObjetInterface(Tout());
      // Reached if nothing was thrown: without it, the test would pass when the read succeeds.
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, LCas.Message);
    }
  }
  TLecteurBinaire LPasClasse(LSansInstanciateur);
  try {
    // The same bytes read as a class: the record is found, but it describes an interface.
    LPasClasse.Formateur.LireClasse();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Le type IFSTout n'est pas une classe");
  }
  // A name read case-insensitively: the record's key is upper case.
  TLecteurBinaire LMinuscules({9, 0, 0, 0, 't', 'r', 'e', 's', 'u', 'l', 't', 'a', 't', 0, 0, 0, 0});
  EXPECT_TRUE(Interroger<IResultat>(LMinuscules.Formateur.LireObjetInterface(Tout())));

  // A nest of objects deeper than any real tree is refused instead of exhausting the stack.
  DeclarerClasse<TNoeudEssai>();
  TBytes LProfond;
  // Each turn adds 19 bytes: the length 11, the name and a value of 0. The next object is read as
  // the child of the one before, so 5000 turns make 5000 levels.
  for (int i = 0; i < 5000; ++i)
    for (uint8_t o : TBytes{11, 0, 0, 0, 'T', 'N', 'O', 'E', 'U', 'D', 'E', 'S', 'S', 'A', 'I', 0, 0, 0, 0})
      LProfond.push_back(o);
  TLecteurBinaire LLecteurProfond(LProfond);
  EXPECT_THROW(LLecteurProfond.Formateur.LireObjetInterface(Tout()), Exception);
}

// One formatter reads the same bytes again and again while the registry changes: each read
// answers as the registry does at that moment, whether the stream is read in place or not.
TEST(ObjetSerialisable, LesClassesLuesSuiventLeRegistre)
{
  const std::string LSansInstanciateur = "Pas d'instanciateur pour les méta-informations de nom TDECLAREETARD";
  const std::string LManquantes = "Les méta-informations de nom \"TDECLAREETARD\" sont incomplètes ou manquantes.";
  const std::string LManquantesMinuscules = "Les méta-informations de nom \"tdeclareetard\" sont incomplètes ou manquantes.";
  TBytes LOctets = ObjetNomme("TDECLAREETARD", 7);
  TBytes LMinuscules = ObjetNomme("tdeclareetard", 8);
  // The lower-case object starts after the first one, at byte 21.
  int64_t LPositionMinuscules = static_cast<int64_t>(LOctets.size());
  LOctets.insert(LOctets.end(), LMinuscules.begin(), LMinuscules.end());
  // The same bytes in two streams, one read in place and one through Read; both paths must give
  // the same answers.
  TBytesStream LEnPlace(LOctets);
  TFluxHeritier LParRead(LOctets);
  // Made once for the whole test: what a formatter remembers from one read must not outlive a
  // change of the registry.
  std::unique_ptr<TBinaryFormatter> LFormateurs[] = {std::make_unique<TBinaryFormatter>(&TEncoding::UTF8(), &LEnPlace, false),
                                                     std::make_unique<TBinaryFormatter>(&TEncoding::UTF8(), &LParRead, false)};
  // Reads the object at this position with both formatters and returns the two answers in order.
  auto LLireTout = [&](int64_t APosition) {
    std::vector<std::string> LLus;
    for (auto& LFormateur : LFormateurs)
      LLus.push_back(LireA(*LFormateur, APosition));
    return LLus;
  };
  using TLus = std::vector<std::string>;

  // A record without instanciators: known, but nothing can be made of it.
  TSingletonMetaInfo::GetMetaInfoClasse(&TDeclareeTard::ClasseStatique());
  EXPECT_EQ(LLireTout(0), (TLus{LSansInstanciateur, LSansInstanciateur}));
  // Declared: its instanciators are found by the formatters that met it without them.
  DeclarerClasse<TDeclareeTard>();
  EXPECT_EQ(LLireTout(0), (TLus{"7", "7"}));
  // A second read, now that both formatters have already met the class with its instanciators.
  EXPECT_EQ(LLireTout(0), (TLus{"7", "7"}));
  // The name is found whatever its case.
  EXPECT_EQ(LLireTout(LPositionMinuscules), (TLus{"8", "8"}));
  // Another record under the name, case ignored: the name no longer says which.
  TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{55555555-0000-0000-0000-000000000001}"), "TDeclareeTard");
  EXPECT_EQ(LLireTout(0), (TLus{LManquantes, LManquantes}));
  // The message quotes the name as it was read, so this one is in lower case.
  EXPECT_EQ(LLireTout(LPositionMinuscules), (TLus{LManquantesMinuscules, LManquantesMinuscules}));
}

// The registry is finalised as at shut-down, then started again: neither a formatter nor the
// declarations keep the records of the registry that went.
void OublierLeRegistre()
{
  // This reference keeps the old record alive, so the new one cannot take its address and the
  // inequality checked further down has a meaning.
  IPtr<IMetaInfoClasse> LAvant = DeclarerClasse<TOublieeAvecLeRegistre>();
  TBytes LOctets = ObjetNomme("TOUBLIEEAVECLEREGISTRE", 5);
  IPtr<IInterface> LObjet(InterfaceDeBase(Creer<TOublieeAvecLeRegistre>()));
  ObjetDe<TDeclareeTard>(LObjet)->Valeur = 5;
  EXPECT_EQ(EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LObjet.get(), Tout()); }), LOctets);
  TLecteurBinaire LLecteur(LOctets);
  // The formatter has now read the class once with success; it must still forget it below.
  EXPECT_EQ(LireA(LLecteur.Formateur, 0), "5");

  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  // Same formatter, same bytes: the name is no longer known, even to a reader that had found it.
  EXPECT_EQ(LireA(LLecteur.Formateur, 0), "Les méta-informations de nom \"TOUBLIEEAVECLEREGISTRE\" sont incomplètes ou manquantes.");
  IPtr<IMetaInfoClasse> LApres = DeclarerClasse<TOublieeAvecLeRegistre>();
  EXPECT_NE(LApres, LAvant);
  // The lookup by name leads to the new record, not to the one that LAvant holds.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("TOublieeAvecLeRegistre"), LApres);
  EXPECT_EQ(LireA(LLecteur.Formateur, 0), "5");
  // An object made before the finalisation is written as it was at first.
  EXPECT_EQ(EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LObjet.get(), Tout()); }), LOctets);
}

// In a child process: the rest of this program keeps its registry.
TEST(ObjetSerialisable, UnRegistreFinaliseEstOubliePartout)
{
  // Failures noted in the child do not reach the parent by themselves: the exit code carries them,
  // 0 meaning none. _Exit leaves at once, without running static destructors on the registry.
  EXPECT_EXIT(
    {
      OublierLeRegistre();
      std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    },
    testing::ExitedWithCode(0), "");
}

TEST(ObjetSerialisable, EcritureDObjetsSansIdentite)
{
  IPtr<IInterface> LSansMeta(InterfaceDeBase(Creer<TSansMeta>()));
  try {
    EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LSansMeta.get(), Tout()); });
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "L'interface ne supporte pas IAvecMetaInfoClasse");
  }
  // A bare TObject supports no interface at all, so it fails earlier than TSansMeta and with
  // another message. It is not counted by references and is freed by hand.
  TObject* LNu = Creer<TObject>();
  try {
    EcrireBinaire([&](auto& F) { F.EcrireObjet(LNu, Tout()); });
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "La classe TObject n'implémente pas IInterface");
  }
  LNu->Free();
  // A class never declared is declared when its first object is written.
  IPtr<IInterface> LNouveau(InterfaceDeBase(Creer<TNonDeclare>()));
  TLecteurBinaire LLecteur(EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LNouveau.get(), Tout()); }));
  // Reading needs the declared class, so success shows that the write above declared it.
  EXPECT_TRUE(LLecteur.Formateur.LireObjetInterface(Tout()));
}

TEST(FormatsSerialisation, ChoixDeLaFormeEtRepli)
{
  IPtr<IInterface> LFormes(InterfaceDeBase(Creer<TFormesEssai>()));
  IPtr<IInterface> LNoeud(InterfaceDeBase(Creer<TNoeudEssai>()));
  struct TCas
  {
    TypeClasseFormatSerialisation Format;
    uint8_t Octet;
  };
  // Each format with the byte it must produce. The two generic formats share one form, so both
  // give 3.
  for (TCas LCas : {TCas{FormatSerialisation<TFSTout>(), 1}, TCas{FormatSerialisation<TFSPourTrace>(), 2},
                    TCas{FormatSerialisation<TFSSerialisationGeneriqueV1>(), 3},
                    TCas{FormatSerialisation<TFSSerialisationGeneriqueV1SousParametre>(), 3}}) {
    SCOPED_TRACE(LCas.Format->ClassName());
    TBytes LOctets = EcrireBinaire([&](auto& F) { LCas.Format->Serialiser(LFormes.get(), F.CommeFormatter()); });
    // A single byte: called directly, a format writes the content without the class name that
    // EcrireObjetInterface puts before it.
    EXPECT_EQ(LOctets, TBytes{LCas.Octet});
    // The object is told the exact format, which tells apart the two that write the same byte.
    EXPECT_EQ(ObjetDe<TFormesEssai>(LFormes)->Formats.back(), LCas.Format);
    // An object that has only the whole form is written identically by every format.
    EXPECT_EQ(EcrireBinaire([&](auto& F) { LCas.Format->Serialiser(LNoeud.get(), F.CommeFormatter()); }),
              (TBytes{0, 0, 0, 0, 3, 0, 0, 0, 'N', 'I', 'L'}));
  }
  // A trace is never read back: nothing is consumed.
  TLecteurBinaire LLecteur({1, 2, 3});
  FormatSerialisation<TFSPourTrace>()->Deserialiser(LNoeud.get(), LLecteur.Formateur.CommeFormatter());
  EXPECT_EQ(LLecteur.Reste(), 3);
  // Without the basic interface nothing is written.
  TObject* LNu = Creer<TObject>();
  // A format skips such an object silently, whereas EcrireObjet raises an exception for it.
  EXPECT_TRUE(EcrireBinaire([&](auto& F) { FormatSerialisation<TFSTout>()->SerialiserObjet(LNu, F.CommeFormatter()); }).empty());
  LNu->Free();
}

TEST(FormatsSerialisation, LeFormatDemandeDescendDansLArbre)
{
  IPtr<IInterface> LRacine(InterfaceDeBase(Creer<TNoeudEssai>()));
  IPtr<IInterface> LFeuille(InterfaceDeBase(Creer<TFormesEssai>()));
  ObjetDe(LRacine)->Enfant = LFeuille;
  // The bytes are not looked at: the format that the leaf received is what counts.
  EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LRacine.get(), FormatSerialisation<TFSPourTrace>()); });
  // The root has no trace form and writes its whole form, yet it must pass on the format asked for
  // rather than its own.
  EXPECT_EQ(ObjetDe<TFormesEssai>(LFeuille)->Formats.back(), FormatSerialisation<TFSPourTrace>());
}

TEST(ContexteSerialisation, ChaineDeContextes)
{
  IPtr<IContexteSerialisation> LParent(Creer<TContexteSerialisation>());
  IPtr<IContexteSerialisation> LEnfant(Creer<TContexteSerialisation>(LParent));
  TObject* LA = Creer<TObject>();
  TObject* LB = Creer<TObject>();
  LParent->SetObjet("X", LA);
  // A name not found in the child is looked up in its parent.
  EXPECT_EQ(LEnfant->GetObjet("X"), LA);
  LEnfant->SetObjet("X", LB);
  // The child's entry hides the parent's without changing it.
  EXPECT_EQ(LEnfant->GetObjet("X"), LB);
  EXPECT_EQ(LParent->GetObjet("X"), LA);
  // Setting null removes the child's entry, and the parent's shows through again.
  LEnfant->SetObjet("X", nullptr);
  EXPECT_EQ(LEnfant->GetObjet("X"), LA);
  // Removing a name that was never set does nothing.
  LEnfant->SetObjet("Absent", nullptr);
  // Starts non-null, to show that a failed search clears the output.
  TObject* LSortie = LA;
  EXPECT_FALSE(LEnfant->TryGetObjet("x", LSortie));  // names are case-sensitive
  EXPECT_EQ(LSortie, nullptr);
  try {
    LEnfant->GetObjet("x");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Élément introuvable");
  }

  IPtr<IInterface> LI(InterfaceDeBase(Creer<TNoeudEssai>()));
  LParent->SetInterfaceNommee("Interlocuteur", LI);
  // Named interfaces go up the chain as objects do.
  EXPECT_EQ(LEnfant->GetInterfaceNommee("Interlocuteur"), LI);
  IPtr<IInterface> LRien = LI;
  EXPECT_FALSE(LEnfant->TryGetInterfaceNommee("Autre", LRien));
  EXPECT_FALSE(LRien);
  EXPECT_THROW(LEnfant->GetInterfaceNommee("Autre"), Exception);
  // The contexts do not own the objects set by name: the caller frees them.
  LA->Free();
  LB->Free();
}

TEST(InfoEnsemble, TaillesDesEnsembles)
{
  struct TCas
  {
    int Min, Max, Taille, Arrondie;
  };
  // The exact size is Max / 8 - Min / 8 + 1 with whole divisions: 8..20 gives 2 - 1 + 1 = 2 bytes.
  // The rounded size turns 3 into 4, and 6 into 8.
  for (TCas LCas : {TCas{0, 2, 1, 1}, TCas{0, 9, 2, 2}, TCas{8, 20, 2, 2}, TCas{0, 20, 3, 4}, TCas{0, 23, 3, 4}, TCas{0, 47, 6, 8},
                    TCas{0, 63, 8, 8}, TCas{0, 255, 32, 32}}) {
    TTypeInfo LElement = TTypeInfo::Ordinal(tkEnumeration, "E", 1, otUByte, LCas.Min, LCas.Max);
    // TypeElement is given a lambda without capture, which cannot reach the local LElement; it
    // goes through this static pointer, set again for each case.
    static const TTypeInfo* GElement;
    GElement = &LElement;
    TTypeInfo LEnsemble;
    LEnsemble.Kind = tkSet;
    LEnsemble.TypeElement = [] { return GElement; };
    EXPECT_EQ(TailleTypeEnsemble(&LEnsemble, false), LCas.Taille) << LCas.Min << ".." << LCas.Max;
    EXPECT_EQ(TailleTypeEnsemble(&LEnsemble, true), LCas.Arrondie) << LCas.Min << ".." << LCas.Max;
  }
  // From 5 to 8 bytes the size becomes 8; above 8 it stays as it is, so 9 gives 9.
  for (auto [n, r] : {std::pair{5, 8}, std::pair{7, 8}, std::pair{9, 9}})
    EXPECT_EQ(ArrondirTailleEnsemble(n), r);
}
}  // namespace
