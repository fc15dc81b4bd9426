#include <gtest/gtest.h>

#include "CommunProduits/Parametres/Proprietes.h"

namespace
{

template <typename E>
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const E& LErreur) {
    return LErreur.Message;
  }
  return "(rien levé)";
}

}  // namespace

TEST(Proprietes, CheminsEtSousArbres)
{
  TProprietes LProps;
  LProps.Affecter("a.b.c", 5);
  EXPECT_TRUE(LProps.ProprieteExiste("a.b"));
  EXPECT_TRUE(LProps.ProprieteExiste("A.B.C"));  // letter case ignored
  EXPECT_EQ(LProps.NbProprietes(), 1);
  EXPECT_EQ(static_cast<int32_t>(LProps.GetAvecException("a.b.c")), 5);
  EXPECT_EQ(static_cast<int32_t>(LProps.GetAvecException("a.b.c.")), 5);  // a final "." names the child before it

  LProps.Ajouter("x", 1);
  EXPECT_THROW(LProps.Ajouter("X", 2), EListError);
  LProps.Affecter("X", 3);
  EXPECT_EQ(static_cast<int32_t>(LProps.GetAvecException("x")), 3);
  EXPECT_EQ(LProps.NbProprietes(), 2);

  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] {
              TypeValeurProp V;
              LProps.Get("x.y", V);
            }),
            "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  EXPECT_FALSE(LProps.ProprieteExiste("x.y"));
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { LProps.Affecter("x.y", 1); }),
            "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { LProps.Affecter(".x", 1); }), "Séparateur \".\" mal placé dans \".x\"");
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { LProps.GetAvecException("a.z"); }), "Propriété non trouvée : a.z");
  TypeValeurProp LValeur;
  EXPECT_FALSE(LProps.Get("absent.y", LValeur));
  std::string LNom;
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { LProps.GetPropNumero(2, LNom, LValeur); }), "Index propriété hors limites (2)");
  LProps.GetPropNumero(0, LNom, LValeur);
  EXPECT_EQ(LNom, "a");
  EXPECT_EQ(LValeur.TypeProp, tvProprietes);
  EXPECT_TRUE(LValeur.SeraFinalise);
}

TEST(Proprietes, ConversionsTypees)
{
  TProprietes LProps;
  LProps.Affecter("c", 7u);
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { (void)static_cast<int32_t>(LProps.GetAvecException("c")); }),
            "Type mismatch : 0 attendu 1 trouvé");
  EXPECT_EQ(static_cast<uint32_t>(LProps.GetAvecException("c")), 7u);

  // Text outside Latin-1 survives.
  const std::string LTexte = "Ω ≠ 日本 🎉";
  LProps.Affecter("t", LTexte);
  EXPECT_EQ(static_cast<std::string>(LProps.GetAvecException("t")), LTexte);

  LProps.Affecter("d", TypeValeurProp::DepuisDateTime(45000.5));
  EXPECT_EQ(LProps.GetAvecException("d").EnDateTime(), 45000.5);
  EXPECT_THROW(LProps.GetAvecException("d").EnDouble(), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, Egalite)
{
  struct TCas
  {
    TypeValeurProp A, B;
    bool Egaux;
  };
  uint8_t LOctets1[] = {1, 2, 3}, LOctets2[] = {1, 2, 4};
  const TCas LCas[] = {
    {1, 1, true},
    {1, 1u, false},
    {int64_t(5), int64_t(5), true},
    {1.0, 1.0 + 1E-13, true},
    {1E6, 1E6 + 1E-5, false},
    {0.0, 5E-13, true},
    {TypeValeurProp::DepuisDateTime(1.0), TypeValeurProp::DepuisDateTime(1.0 + 1E-13), false},
    {"abc", "abc", true},
    {"abc", "ABC", false},
    {true, true, true},
    {TypeValeurProp::DepuisBlob(LOctets1, 3), TypeValeurProp::DepuisBlob(LOctets1, 3), true},
    {TypeValeurProp::DepuisBlob(LOctets1, 3), TypeValeurProp::DepuisBlob(LOctets2, 3), false},
    {TypeValeurProp::DepuisSet(LOctets1, 2), TypeValeurProp::DepuisSet(LOctets1, 2), true},
    {TypeValeurProp::DepuisSet(LOctets1, 2), TypeValeurProp::DepuisSet(LOctets1, 3), false},
  };
  int I = 0;
  for (const TCas& L : LCas)
    EXPECT_EQ(L.A == L.B, L.Egaux) << "cas " << I++;
  TypeValeurProp LArbre(std::make_unique<TProprietes>());
  TypeValeurProp LCopie = LArbre;
  EXPECT_TRUE(LArbre == LCopie);
  EXPECT_FALSE(LArbre == TypeValeurProp(std::make_unique<TProprietes>()));
}

TEST(Proprietes, EnumerationDesFeuilles)
{
  TProprietes LProps;
  LProps.Affecter("e", 3);
  LProps.Affecter("b.d", TypeValeurProp(std::make_unique<TProprietes>()));
  LProps.Affecter("b.c", 2);
  LProps.Affecter("a", 1);
  std::vector<std::string> LChemins;
  for (TEnumerateurProprietes LEnum(LProps); LEnum.MoveNext();)
    LChemins.push_back(LEnum.Current().PathProp);
  EXPECT_EQ(LChemins, (std::vector<std::string>{"a", "b.c", "e"}));
  TProprietes LVide;
  EXPECT_FALSE(LVide.GetEnumerator()->MoveNext());
}

TEST(Proprietes, BlobsEtEnsembles)
{
  TProprietes LSource, LCible;
  uint8_t LOctets[] = {9, 8, 7};
  LSource.Affecter("b", TypeValeurProp::DepuisBlob(LOctets, 3));
  // A blob read out of one tree and stored in another gets its own bytes.
  LCible.Affecter("b", LSource.GetAvecException("b"));
  LSource.Vider();
  TypeValeurProp LBlob = LCible.GetAvecException("b");
  ASSERT_EQ(LBlob.VTaille, 3u);
  EXPECT_EQ((*LBlob.VBuffer)[2], 7);

  uint8_t LSet[2] = {0x81, 0x01};
  LCible.AjouterSet("s", LSet, 2);
  uint8_t LLu[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_TRUE(LCible.GetSet("s", LLu, 4));
  EXPECT_EQ(LLu[0], 0x81);
  EXPECT_EQ(LLu[1], 0x01);
  EXPECT_EQ(LLu[2], 0);
  EXPECT_FALSE(LCible.GetSet("absent", LLu, 4));
}

TEST(Proprietes, Liaisons)
{
  enum TypeCouleur : uint8_t { Rouge, Vert, Bleu };
  TProprietes LProps;
  int32_t LEntier = 4;
  std::string LTexte = "x";
  bool LBooleen = true;
  TypeCouleur LCouleur = Bleu;
  TDateTime LDate = 100.25;
  LProps.Lier("Page.Largeur", LEntier, sEcrire);
  LProps.Lier("Page.Titre", LTexte, sEcrire);
  LProps.Lier("Bool", LBooleen, sEcrire);
  LProps.LierEnum("Couleur", LCouleur, sEcrire);
  LProps.LierDateTime("Date", LDate, sEcrire);
  EXPECT_THROW(LProps.Lier("Page.Largeur", LEntier, sEcrire), EListError);
  EXPECT_EQ(LProps.GetAvecException("Couleur").TypeProp, tvInteger);

  int32_t LEntierLu = 0, LAbsent = 77;
  std::string LTexteLu;
  bool LBooleenLu = false;
  TypeCouleur LCouleurLue = Rouge;
  TDateTime LDateLue = 0;
  LProps.Lier("Page.Largeur", LEntierLu, sLire);
  LProps.Lier("Page.Titre", LTexteLu, sLire);
  LProps.Lier("Bool", LBooleenLu, sLire);
  LProps.LierEnum("Couleur", LCouleurLue, sLire);
  LProps.LierDateTime("Date", LDateLue, sLire);
  LProps.Lier("Absent", LAbsent, sLire);
  EXPECT_EQ(LEntierLu, 4);
  EXPECT_EQ(LTexteLu, "x");
  EXPECT_TRUE(LBooleenLu);
  EXPECT_EQ(LCouleurLue, Bleu);
  EXPECT_EQ(LDateLue, 100.25);
  EXPECT_EQ(LAbsent, 77);
  EXPECT_THROW(LProps.Lier("Page.Titre", LEntierLu, sLire), EExceptionProprieteTypeMismatch);
}
