/*
 * Checks that Init brings a filled display customisation back to its defaults, and that
 * CreerInfosMenus builds menu entries from parallel lists. The lists are matched by index, and a
 * list that is too short is completed with neutral values.
 */
#include "AdminServeur/Application/PersonnalisationAdminServeur.h"

#include <gtest/gtest.h>

TEST(PersonnalisationAdminServeur, InitEfface)
{
  TypePersonnalisationAffichage p;
  // The fields are first given values other than their defaults, so that a field Init forgot would
  // be seen.
  p.NomImageProduit = "Logo";
  p.StrechImageVerrouillage = true;
  p.CouleurFond = 0x123456;
  p.OptionsAdminConfigSuppl = {cawServices};
  p.MinHeight = 600;
  p.OcculterModificationLibelles = true;
  p.JeuxCouleursAffichage.Nom = "NEUTRE";
  p.Init();
  EXPECT_EQ(p.NomImageProduit, "");
  EXPECT_FALSE(p.StrechImageVerrouillage);
  EXPECT_EQ(p.CouleurFond, 0);
  EXPECT_EQ(p.OptionsAdminConfigSuppl, TypeAffichagesConfigAdminWindows{});
  EXPECT_EQ(p.MinHeight, 0);
  EXPECT_FALSE(p.OcculterModificationLibelles);
  EXPECT_EQ(p.JeuxCouleursAffichage, TJeuxCouleurs{});
  // The two confirmation messages do not come back empty: their default is a full sentence.
  EXPECT_EQ(p.MessageConfirmationSuppressionServeurSansSWin, "Confirmez-vous la suppression de ce serveur ?");
  EXPECT_EQ(p.MessageConfirmationSuppressionServeurAvecSWin,
            "Confirmez-vous la suppression de ce serveur ainsi que le service windows associé ?");
}

TEST(PersonnalisationAdminServeur, InfosMenusDepuisTableauxParalleles)
{
  TAction LSauver, LRestaurer;
  // Captions, breaks, group indexes, actions and options, in that order. The group indexes and the
  // options have one entry for two menus and two actions, so index 1 falls outside them.
  TypeInfosMenus LInfos = CreerInfosMenus({"Serveur", "Sauvegardes"}, {false, true}, {40}, {&LSauver, &LRestaurer}, {{OFM_Elevation}});
  ASSERT_EQ(LInfos.MenusPeres.size(), 2u);
  EXPECT_EQ(LInfos.MenusPeres[0].Caption, "Serveur");
  EXPECT_FALSE(LInfos.MenusPeres[0].BREAK);
  EXPECT_EQ(LInfos.MenusPeres[0].GroupIndex, 40);
  EXPECT_TRUE(LInfos.MenusPeres[1].BREAK);
  // What the shorter arrays lack counts as none.
  EXPECT_EQ(LInfos.MenusPeres[1].GroupIndex, 0);
  ASSERT_EQ(LInfos.Actions.size(), 2u);
  EXPECT_EQ(LInfos.Actions[0].Action, &LSauver);
  EXPECT_EQ(LInfos.Actions[0].Options, TypeOptionsFabricationMenus{OFM_Elevation});
  EXPECT_EQ(LInfos.Actions[1].Action, &LRestaurer);
  EXPECT_EQ(LInfos.Actions[1].Options, TypeOptionsFabricationMenus{});
}
