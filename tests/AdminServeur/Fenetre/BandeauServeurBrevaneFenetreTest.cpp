// The main window given the product's banner instanciator: the product banner over the current
// server, its "Klt" and "HEBERGEMENT DE BREVANE" menus under "Fichier" among the family's, all of
// them gone with the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
std::vector<std::string> Captions(const TMenuItem* AParent)
{
  std::vector<std::string> L;
  for (int i = 0; i < AParent->Count(); ++i)
    L.push_back(AParent->Items(i)->GetCaption() + "/" + std::to_string(AParent->Items(i)->GetGroupIndex()));
  return L;
}

class FenetreBandeauServeurBrevane : public FenetrePrincipaleEssai
{
protected:
  TFormePrincipaleAdminServeur* FenetreBrevane()
  {
    FFenetre = Creer<TFormePrincipaleAdminServeur>(Application);
    FFenetre->InitialiserServices(
      nullptr, nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), nullptr,
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionServeursAdministres>(FServeurs.get()), nullptr, ApplicationAdministrationEssai(), nullptr);
    FFenetre->InitialiserPersonnalisation(
      false, FPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurFrameBandeauServeurBrevane>(nullptr, nullptr)),
      IPtr<IInstanciateurFrameAdminServeur>(FBandeauListe.get()));
    FFenetre->Show();
    Oublier();
    return FFenetre;
  }
};
}  // namespace

TEST_F(FenetreBandeauServeurBrevane, LesMenusDuProduitSousFichierEtLeurDepartAvecLeBandeau)
{
  TServeurFenetreEssai* a = Serveur("A");
  FServeurs->FListe = FListe.get();
  TFormePrincipaleAdminServeur* f = FenetreBrevane();
  TMenuItem* LFichier = TrouverMenuParCaption(f->MainMenu()->Items(), "Fichier");
  ASSERT_NE(nullptr, LFichier);
  Montrer(FListe.get());
  const std::vector<std::string> LSansBandeauServeur = Captions(LFichier);
  Montrer(a);

  auto* LBandeau = dynamic_cast<TFrameBandeauServeurDonneesBrevane*>(f->FrameBandeau());
  ASSERT_NE(nullptr, LBandeau);
  EXPECT_EQ(a, LBandeau->GetServeur());
  EXPECT_EQ(f->PanelBandeauServeur(), LBandeau->GetParent());

  // "Klt" after a separator of its group, then the hosting menu, between the family's close
  // (12) and export (30) items.
  const std::vector<std::string> LMenus = Captions(LFichier);
  const int LKlt = static_cast<int>(std::find(LMenus.begin(), LMenus.end(), "Klt/20") - LMenus.begin());
  ASSERT_LT(LKlt + 2, static_cast<int>(LMenus.size()));
  ASSERT_GE(LKlt, 2);
  EXPECT_EQ("Fermer la base/12", LMenus[LKlt - 2]);
  EXPECT_EQ("-/20", LMenus[LKlt - 1]);
  EXPECT_EQ("HEBERGEMENT DE BREVANE/22", LMenus[LKlt + 1]);
  EXPECT_EQ("Vers socle ENT/30", LMenus[LKlt + 2]);
  TMenuItem* LMenuKlt = TrouverMenuParCaption(LFichier, "Klt");
  TMenuItem* LMenuHebergement = TrouverMenuParCaption(LFichier, "HEBERGEMENT DE BREVANE");
  ASSERT_NE(nullptr, LMenuKlt);
  ASSERT_NE(nullptr, LMenuHebergement);
  ASSERT_EQ(1, LMenuKlt->Count());
  EXPECT_EQ(LBandeau->ActionRecuperationAutoKlt, LMenuKlt->Items(0)->GetAction());
  ASSERT_EQ(1, LMenuHebergement->Count());
  EXPECT_EQ(LBandeau->ActionGenererFichiersHebergement, LMenuHebergement->Items(0)->GetAction());

  // The Configuration menu's "A propos ..." now opens the banner's dialog.
  ASSERT_NE(nullptr, f->MenuConfiguration());
  EXPECT_TRUE(static_cast<bool>(f->MenuConfiguration()->Action_APropos->OnExecute));

  // Another entity: the product's menus go with the banner.
  Montrer(FListe.get());
  EXPECT_EQ(nullptr, dynamic_cast<TFrameBandeauServeurDonneesBrevane*>(f->FrameBandeau()));
  EXPECT_EQ(LSansBandeauServeur, Captions(LFichier));
}
