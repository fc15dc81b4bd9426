/*
 * Checks the option editor's columns on one wrapper in server mode: their fixed names, titles and
 * widths, the cells they give for an option, and the edit they start. The record is filled first,
 * then the wrapper is added and the table built by Remplir; the columns then read that table by
 * article number.
 */
#include "CommunProduits/Affichage/Options/ColonnesOptions.h"

#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Options/WrappersEssai.h"

TEST(TInfoColonneOption, NomsTitresEtCellules)
{
  TypeOptionsEssai LRecord;
  TWrapperEssai LWrapper("Alpha", &LRecord);
  TEditionOptions LEdition(meoServeur);
  // Set before Remplir so that the table is built with a value away from its default.
  LRecord.Nom = "z";
  IPtr<TSaisiesEssai> LSaisies(Creer<TSaisiesEssai>());
  LEdition.AjouterWrapper(&LWrapper, IPtr<IOptionSaisiesDiverses>(LSaisies.get()));
  LEdition.Remplir();
  struct
  {
    TypeColonneListe Type;
    const char* Nom;
    const char* Titre;
    int32_t MaxChar;
  } LCas[] = {
    {colId, "colId", "", 5},          {colProp, "colProp", "Identifiant", 250}, {colDesc, "colDesc", "Description", 500},
    {colType, "colType", "Type", 15}, {colVal, "colVal", "Valeur", 100},        {colDefault, "colDefault", "Défaut", 10},
  };
  for (const auto& c : LCas) {
    TObjetPossede<TInfoColonneOption> LColonne(Creer<TInfoColonneOption>(c.Type, &LEdition, nullptr));
    EXPECT_EQ(LColonne->Nom, c.Nom);
    EXPECT_EQ(LColonne->TitreCourt, c.Titre);
    EXPECT_EQ(LColonne->NombreMaxChar, c.MaxChar);
    EXPECT_TRUE(LColonne->EditableAvecProcedureEdition());
  }
  // The option "Nom" differs from its default: bold, no tick; "Debug.Actif" has its default.
  uint32_t LNom = 0, LActif = 0;
  // Article numbers are not known in advance, so both options are found by the text of their
  // property column.
  TTableauCardinaux LNumeros = LEdition.Table().ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeOption L;
    (void)LEdition.Table().Lire(n, L);
    if (L.FInfos[colProp] == "Nom")
      LNom = n;
    if (L.FInfos[colProp] == "Debug.Actif")
      LActif = n;
  }
  TObjetPossede<TInfoColonneOption> LValeur(Creer<TInfoColonneOption>(colVal, &LEdition, nullptr));
  TObjetPossede<TInfoColonneOption> LDefaut(Creer<TInfoColonneOption>(colDefault, &LEdition, nullptr));
  TListKltDrawState LEtat{};
  TypeInfosCell LCell;
  ASSERT_TRUE(LValeur->GetInfosCell(LNom, LEtat, LCell));
  EXPECT_EQ(LCell.FTexte, "z");
  EXPECT_TRUE(LCell.FFontStyle.Contient(fsBold));
  EXPECT_EQ(LCell.FHint, "nom du Alpha");
  // A fresh cell for each call, otherwise the bold style or text of the previous one could pass
  // for a new result.
  LCell = TypeInfosCell{};
  ASSERT_TRUE(LDefaut->GetInfosCell(LActif, LEtat, LCell));
  EXPECT_EQ(LCell.FDrawCell, dwImage);
  EXPECT_EQ(LCell.FNomRes, "CocheVerte");
  LCell = TypeInfosCell{};
  ASSERT_TRUE(LValeur->GetInfosCell(LActif, LEtat, LCell));
  EXPECT_FALSE(LCell.FFontStyle.Contient(fsBold));
  EXPECT_FALSE(LValeur->GetInfosCell(LEdition.Table().NumeroRacine(), LEtat, LCell)) << "the root row has no cells";
  // The edit runs through the column and stops the list's own editing.
  TypeToucheDeValidation LTouche{};
  bool LContinuer = true;
  // The result tells whether the edit changed something: the first call puts "Nom" back to its
  // default, the second finds nothing left to change, although the live record still holds "z".
  EXPECT_TRUE(LDefaut->AppliquerProcedureEditionInfosCell(LNom, LCell, LTouche, LContinuer));
  EXPECT_FALSE(LContinuer);
  EXPECT_EQ(LRecord.Nom, "z") << "server mode: the live record waits for the caller";
  // Set back to true to prove that the call clears it even when it changes nothing.
  LContinuer = true;
  EXPECT_FALSE(LDefaut->AppliquerProcedureEditionInfosCell(LNom, LCell, LTouche, LContinuer)) << "already at its default";
  EXPECT_FALSE(LContinuer);
}
