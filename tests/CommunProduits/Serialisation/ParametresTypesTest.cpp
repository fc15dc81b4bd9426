/*
 * Pins down parameter classes and per-type method tables through type-registry lookups, literal
 * bytes and literal trace text. Values go out through EcrireBinaire and come back through
 * TLecteurBinaire into a separate instance, so nothing left over in the source object can make a
 * comparison pass. A parameter is written in two shapes: its elements alone through IFSElements,
 * or as an object whose class name leads the bytes. Method tables are called statically, with no
 * parameter around the value.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/FormateurTexte.h"
#include "CommunProduits/Serialisation/ParametresTypes.h"
#include "OutilsSerialisation.h"

namespace
{
// Gives null when the type carries no link to a parameter class, so callers assert on the result
// before following it.
IPtr<IMetaInfoClasse> ClasseParametreDuType(const IPtr<IMetaInfo>& AType)
{
  IPtr<IAvecClasseParametre> LLien;
  return Supports(AType, LLien) ? LLien->GetClasseParametre() : nullptr;
}

TEST(ParametresTypes, LiensEntreTypesEtClasses)
{
  struct TCas
  {
    const char* NomType;
    const TClasse* Classe;
  };
  for (TCas LCas : {TCas{"STRING", &TParametreString::ClasseStatique()}, TCas{"TDateTime", &TParametreDateTime::ClasseStatique()},
                    TCas{"INTEGER", &TParametreInteger::ClasseStatique()}, TCas{"longint", &TParametreInteger::ClasseStatique()},
                    TCas{"BYTE", &TParametreByte::ClasseStatique()}, TCas{"UINT32", &TParametreCardinal::ClasseStatique()},
                    TCas{"TBYTEDYNARRAY", &TParametreBytes::ClasseStatique()}}) {
    SCOPED_TRACE(LCas.NomType);
    IPtr<IMetaInfo> LType = TSingletonMetaInfo::GetMetaInfoParNom(LCas.NomType);
    ASSERT_TRUE(LType);
    IPtr<IMetaInfoClasse> LClasse = ClasseParametreDuType(LType);
    ASSERT_TRUE(LClasse);
    EXPECT_EQ(LClasse->GetClasse(), LCas.Classe);
    IPtr<IAvecMetaInfoTypeDonnee> LRetour;
    ASSERT_TRUE(Supports(LClasse, LRetour));
    // Closes the loop from class back to type. TParametreInteger has one type to return, so
    // INTEGER and longint must both resolve to that one meta-info; a separate one per name would
    // fail here.
    EXPECT_EQ(LRetour->GetMetaInfoTypeDonnee(), LType);
  }
  // The byte and the integer are two types: each found by its own name.
  EXPECT_NE(TSingletonMetaInfo::GetMetaInfoParNom("BYTE"), TSingletonMetaInfo::GetMetaInfoParNom("INTEGER"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("IParametreString"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("IAvecClasseArray"));
  // Declaring again changes nothing.
  IPtr<IMetaInfoClasse> LMeta = DeclarerClasse<TParametreString>();
  EXPECT_EQ(LMeta, DeclarerClasse<TParametreString>());
}

TEST(ParametresTypes, FormesEntiereEtValeurSeule)
{
  IPtr<IParametreByte> LByte(Creer<TParametreByte>());
  LByte->SetValeur(200);
  IPtr<IFSElements> LElements = Interroger<IFSElements>(LByte);
  TBytes LOctets = EcrireBinaire([&](auto& F) { LElements->SerialiserElements(F.CommeFormatter(), Tout()); });
  // One byte travels as four, low byte first. 200 is above 127, so a signed conversion on the way
  // would turn it into -56 and show as 200, 255, 255, 255.
  EXPECT_EQ(LOctets, (TBytes{200, 0, 0, 0}));
  IPtr<IParametreByte> LRelu(Creer<TParametreByte>());
  TLecteurBinaire LLecteur(LOctets);
  Interroger<IFSElements>(LRelu)->DeserialiserElements(LLecteur.Formateur.CommeFormatter(), Tout());
  EXPECT_EQ(LRelu->GetValeur(), 200);

  IPtr<IParametreString> LChaine(Creer<TParametreString>());
  LChaine->SetNom("P");
  LChaine->SetValeur("v");
  LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LChaine.get(), Tout()); });
  // Length 16 and the class name in capitals, length 1 and the name P, one zero byte for
  // LibererValeur, then length 1 and the value v.
  TBytes LAttendu = {16,  0,   0,   0,   'T', 'P', 'A', 'R', 'A', 'M', 'E', 'T', 'R', 'E', 'S', 'T',
                     'R', 'I', 'N', 'G', 1,   0,   0,   0,   'P', 0,   1,   0,   0,   0,   'v'};
  EXPECT_EQ(LOctets, LAttendu);
  TLecteurBinaire LLecteur2(LOctets);
  IPtr<IParametreString> LChaineRelue = Interroger<IParametreString>(LLecteur2.Formateur.LireObjetInterface(Tout()));
  ASSERT_TRUE(LChaineRelue);
  EXPECT_EQ(LChaineRelue->GetNom(), "P");
  EXPECT_EQ(LChaineRelue->GetValeur(), "v");

  // Empty arrays travel as a count of 0.
  for (IPtr<IFSElements> LVide : {Interroger<IFSElements>(IPtr<IParametreBytes>(Creer<TParametreBytes>())),
                                  Interroger<IFSElements>(IPtr<IParametreIntegerDynArray>(Creer<TParametreIntegerDynArray>()))})
    EXPECT_EQ(EcrireBinaire([&](auto& F) { LVide->SerialiserElements(F.CommeFormatter(), Tout()); }), (TBytes{0, 0, 0, 0}));
}

TEST(ParametresTypes, FormeDeTrace)
{
  IPtr<IParametreBooleen> LParametre(Creer<TParametreBooleen>());
  LParametre->SetNom("P");
  LParametre->SetValeur(true);
  TBytesStream LFlux;
  TFormateurTexte LTrace(&TEncoding::UTF8(), &LFlux, false);
  FormatSerialisation<TFSPourTrace>()->Serialiser(LParametre.get(), LTrace.CommeFormatter());
  // A field name stands on its own line with the value below it, indented by two spaces. The order
  // Nom, LibererValeur, Valeur matches the binary form.
  EXPECT_EQ(std::string(LFlux.Bytes().begin(), LFlux.Bytes().end()), "Nom\r\n  P\r\nLibererValeur\r\n  false\r\nValeur\r\n  true\r\n");
}

TEST(ParametresTypes, CopieDUnParametre)
{
  IPtr<IParametreInteger> LSource(Creer<TParametreInteger>());
  LSource->SetNom("N");
  LSource->SetLibererValeur(true);
  LSource->SetValeur(-5);
  IPtr<IParametreInteger> LCopie(Creer<TParametreInteger>());
  LCopie->CopierDe(LSource);
  EXPECT_EQ(LCopie->GetNom(), "N");
  EXPECT_TRUE(LCopie->GetLibererValeur());
  EXPECT_EQ(LCopie->GetValeur(), -5);

  // From another kind: refused, and nothing taken.
  IPtr<IParametreString> LAutre(Creer<TParametreString>());
  // A name different from N shows whether common fields were taken before the kind was refused.
  LAutre->SetNom("autre");
  EXPECT_THROW(LCopie->CopierDe(LAutre), EIntfCastError);
  EXPECT_EQ(LCopie->GetNom(), "N");
}

TEST(MethodesValeurs, TablesDesTypes)
{
  std::string LChaine = "x";
  TMethodesString::Vider(LChaine, true);
  EXPECT_TRUE(TMethodesString::EstValeurNulle(LChaine));
  EXPECT_EQ(TMethodesInteger::Comparer(1, 2, 0, nullptr), -1);
  EXPECT_EQ(TMethodesDouble::Comparer(2, 2, 0, nullptr), 0);
  // The first byte decides before the length does: 2 beats 1, so the shorter array ranks higher.
  // Comparing lengths first would give -1.
  EXPECT_EQ(TMethodesBytes::Comparer({2}, {1, 9}, 0, nullptr), 1);
  for (TypeClasseMethodes LTable : TablesMethodesDeBase())
    EXPECT_TRUE(LTable->DeclarerMetaInfo()) << LTable->ClassName();
  EXPECT_EQ(TMethodesDateTime::DeclarerMetaInfo()->GetNom(), "TDateTime");
}
}  // namespace

TEST(ParametresTypes, DomaineEnSaFormePropre)
{
  // 8 bytes while every cycle is below 64, 32 once one is above; read back whole.
  struct TCas
  {
    std::vector<uint32_t> Cycles;
    size_t Taille;
  };
  // Highest cycle 5 stays in 8 bytes; 70 and 208 force 32 although 2 alone would fit in 8. The
  // sizes match one bit per cycle, 64 or 256 in all. An empty domain still takes the 8-byte form.
  for (const TCas& LCas : {TCas{{1, 3, 5}, 8}, TCas{{2, 70, 208}, 32}, TCas{{}, 8}}) {
    IPtr<IParametreDomaine> LParametre(Creer<TParametreDomaine>());
    TypeDomaine LDomaine;
    for (uint32_t c : LCas.Cycles)
      LDomaine.Inclure(c);
    LParametre->SetValeur(LDomaine);
    IPtr<IFSElements> LElements = Comme<IFSElements>(LParametre);
    TBytes LOctets = EcrireBinaire([&](auto& F) { LElements->SerialiserElements(F.CommeFormatter(), Tout()); });
    EXPECT_EQ(LOctets.size(), LCas.Taille);
    IPtr<IParametreDomaine> LRelu(Creer<TParametreDomaine>());
    TLecteurBinaire L(LOctets);
    Comme<IFSElements>(LRelu)->DeserialiserElements(L.Formateur.CommeFormatter(), Tout());
    EXPECT_EQ(LRelu->GetValeur(), LDomaine);
    // Reading only 8 bytes of the wide form would leave 24 here.
    EXPECT_EQ(L.Reste(), 0);
  }
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("TypeDomaineCycle").get(), TMethodesDomaine_::DeclarerMetaInfo().get());
}
