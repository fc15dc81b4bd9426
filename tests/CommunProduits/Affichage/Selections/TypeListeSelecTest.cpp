/*
 * Pins down the basic types of the selection lists: enumeration order, the integer form of the
 * options, default display options, coordinates and interface identifiers. Expected values are
 * written out as literals instead of being derived from the types, so inserting, moving or
 * renaming an enumeration value makes a test fail. The tests share no state, and most go through a
 * table of cases or start from deliberately altered values.
 */
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"

#include <gtest/gtest.h>

namespace
{

// Builds the vector of names from literals, which keeps the case table below readable.
std::vector<std::string> Noms(std::initializer_list<const char*> ANoms) { return {ANoms.begin(), ANoms.end()}; }

// Contents and screens store these ordinals: each enumeration keeps its values in this order.
TEST(TypeListeSelec, EnumerationsDansLOrdreDuSysteme)
{
  struct TCas
  {
    const TTypeInfo* Info;
    std::vector<std::string> Valeurs;
  };
  // The position in each list is the ordinal: cEtatMixte, third in its list, has the value 2. A
  // new value can go at the end without shifting the others, but its name must then be added here.
  const TCas LCas[] = {
    {TypeInfo<TypeEtatValidation>(), Noms({"cValidationDebut", "cValidationEnAttente", "cValidationAbort", "cValidationOk"})},
    {TypeInfo<TypeModeEditionSelec>(), Noms({"cEditSelecCellule", "cEditSelecLigne", "cEditSelecNouveau"})},
    {TypeInfo<TypeAffichageCellule>(), Noms({"caa_Standard", "caa_Shade", "caa_Total", "caa_Deactivated", "caa_Cumul", "caa_Couleur"})},
    {TypeInfo<TypeGenreBoutonCellule>(), Noms({"GB_Action", "GB_Parametre", "GB_Popup", "GB_Autre"})},
    {TypeInfo<TypeEtatCoche>(), Noms({"cEtatDecoche", "cEtatCoche", "cEtatMixte", "cEtatPseudoCoche", "cEtatPseudoMixte"})},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Info->Nom);
    // One byte per value is part of what is checked: a wider underlying type would fail even with
    // the same names.
    EXPECT_EQ(c.Info->Taille, 1u);
    EXPECT_EQ(c.Info->NomsValeurs, c.Valeurs);
  }
  EXPECT_EQ(TypeInfo<TypeOptionListeSelec>()->NomsValeurs.size(), 28u);
  // Two ordinals checked inside the long enumeration, whose names are not listed: a value inserted
  // before either of them shifts it, even if another is removed to keep the count at 28.
  EXPECT_EQ(cSansAjusterLargeurAuto, 18);
  EXPECT_EQ(cSelecAvecDocumentHtml, 26);
}

// The stored form of the options is read by settings and screens: bit n must stay option n.
TEST(TypeListeSelec, OptionsEtLeurFormeEntiere)
{
  struct TCas
  {
    TypeOptionsListeSelec Options;
    int32_t Entier;
  };
  // Option n gives 1 << n: cSelecLectureSeule, option 19, gives 0x80000. Three options combine by
  // addition: 0x2 + 0x80000 + 0x8000000 = 0x8080002. The full set fills bits 0 to 27, hence
  // 0x0FFFFFFF.
  const TCas LCas[] = {
    {{}, 0},
    {{cSelecAvecMultiSelection}, 0x1},
    {{cSelecAvecCheck}, 0x2},
    {{cSelecEditionPure}, 0x100},
    {{cSelecSansColorierSelection}, 0x2000},
    {{cSelecLectureSeule}, 0x80000},
    {{cSelecParseurSurColonneDeTri}, 0x8000000},
    {{cSelecAvecCheck, cSelecLectureSeule, cSelecParseurSurColonneDeTri}, 0x8080002},
    {TypeOptionsListeSelec::Tout(), 0x0FFFFFFF},
  };
  for (const TCas& L : LCas) {
    // Both directions are checked for each case, so a mistake made the same way in the two
    // conversions cannot cancel out.
    EXPECT_EQ(OptionsListeSelecEnEntier(L.Options), L.Entier) << std::hex << L.Entier;
    EXPECT_EQ(OptionsListeSelecDepuisEntier(L.Entier), L.Options) << std::hex << L.Entier;
  }
  // Bits above the last option name nothing and are dropped, the sign bit included.
  EXPECT_EQ(OptionsListeSelecDepuisEntier(static_cast<int32_t>(0xF0000002u)), TypeOptionsListeSelec{cSelecAvecCheck});
  EXPECT_EQ(TypeOptionsListeSelec::Tout().Nombre(), 28u);
}

TEST(TypeListeSelec, EtatsCochesAffichesSontLesBitsUnAQuatre)
{
  // 30 is 2 + 4 + 8 + 16, bits 1 to 4: every state from cEtatCoche to cEtatPseudoMixte. Bit 0,
  // cEtatDecoche, is left out.
  EXPECT_EQ(cEtatsCochesAffiches.Octets()[0], 30);
  EXPECT_FALSE(cEtatsCochesAffiches.Contient(cEtatDecoche));
}

TEST(TypeListeSelec, InitialiserLibereLesBoutonsEtRemetLesDefauts)
{
  TypeOptionsAffichageCumul L;
  // Every field receives a value other than its default, so a field that Initialiser forgot would
  // show below. Two defaults are not zero: FAvecCouleurs is true and FCustomColIndex is -1.
  L.FEstSelectionnable = true;
  L.FEstUnCumul = true;
  L.FGenreCumul = dcCellule;
  L.FEstDeploye = true;
  L.FNiveau = 4;
  L.FNiveauMax = 5;
  L.FCustomIndentNegatif = 7;
  L.FAvecCouleurs = false;
  L.FCustomColIndex = 3;
  L.FPropagerCoche = true;
  L.FEstCheckCumul = true;
  L.FBoutonsCumul = {bcPlus, bcPlus};

  L.Initialiser();

  EXPECT_FALSE(L.FEstSelectionnable);
  EXPECT_FALSE(L.FEstUnCumul);
  EXPECT_EQ(L.FGenreCumul, dcLigne);
  EXPECT_FALSE(L.FEstDeploye);
  EXPECT_EQ(L.FNiveau, 0);
  EXPECT_EQ(L.FNiveauMax, 0);
  EXPECT_EQ(L.FCustomIndentNegatif, 0);
  EXPECT_TRUE(L.FAvecCouleurs);
  EXPECT_EQ(L.FCustomColIndex, -1);
  EXPECT_FALSE(L.FPropagerCoche);
  EXPECT_FALSE(L.FEstCheckCumul);
  EXPECT_TRUE(L.FBoutonsCumul.empty());
}

TEST(TypeListeSelec, InitCumulLigneRepartLesArgumentsDansLOrdre)
{
  struct TCas
  {
    bool Deploye, Custom;
    int32_t Niveau, NiveauMax;
    TypeDessinCumul Genre;
  };
  // Within each case the two booleans differ, and so do the two levels, so swapped arguments would
  // be noticed. Custom is not stored as such: it selects dcLigneCustom over dcLigne.
  const TCas LCas[] = {
    {false, true, 2, 3, dcLigneCustom},
    {true, false, 1, 4, dcLigne},
  };
  for (const TCas& C : LCas) {
    TypeOptionsAffichageCumul L;
    // Leftovers from an earlier use, which InitCumulLigne must clear: the indent goes back to 0
    // and the button list is emptied.
    L.FCustomIndentNegatif = 9;
    L.FBoutonsCumul = {bcPlus};
    L.InitCumulLigne(C.Deploye, C.Custom, C.Niveau, C.NiveauMax);
    EXPECT_TRUE(L.FEstUnCumul);
    EXPECT_EQ(L.FEstDeploye, C.Deploye);
    EXPECT_EQ(L.FGenreCumul, C.Genre);
    EXPECT_EQ(L.FNiveau, C.Niveau);
    EXPECT_EQ(L.FNiveauMax, C.NiveauMax);
    EXPECT_TRUE(L.FPropagerCoche);
    EXPECT_TRUE(L.FEstCheckCumul);
    // What InitCumulLigne does not name comes from Initialiser.
    EXPECT_FALSE(L.FEstSelectionnable);
    EXPECT_EQ(L.FCustomIndentNegatif, 0);
    EXPECT_TRUE(L.FBoutonsCumul.empty());
    EXPECT_TRUE(L.FAvecCouleurs);
    EXPECT_EQ(L.FCustomColIndex, -1);
  }
}

TEST(TypeListeSelec, CoordonneesComparentColonneEtRang)
{
  const TypeCoordListeSelec L = TypeCoordListeSelec::Create(-1, 4);
  EXPECT_EQ(L.Colonne, -1);
  EXPECT_EQ(L.Rang, 4);
  EXPECT_EQ(L, TypeCoordListeSelec::Create(-1, 4));
  // The same two numbers exchanged: equality compares each field with its counterpart, and the
  // next check changes the rank alone.
  EXPECT_NE(L, TypeCoordListeSelec::Create(4, -1));
  EXPECT_NE(L, TypeCoordListeSelec::Create(-1, 5));
}

// Hosts are found by their identifiers through QueryInterface: the identifiers are fixed.
TEST(TypeListeSelec, IdentifiantsDesInterfaces)
{
  // An identifier that changed would make QueryInterface miss the interface at run time, with
  // nothing to report it at compilation.
  EXPECT_EQ(GuidDepuisTypeInfo<IListeSelec>(), TGUID::Depuis("{B3956FC4-6E94-41CB-AEAC-12AEC2F420EA}"));
  EXPECT_EQ(GuidDepuisTypeInfo<IContainerListeSelec>(), TGUID::Depuis("{2A5C2E56-5A7A-4A8D-9EF5-3946E80FCB84}"));
}

}  // namespace
