// The family data-server banner's menus as the main window inserts them: under "Fichier", in
// the order of their group indexes, around the window's own items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// An empty handler is enough for the insertion to rank an item as a command rather than as a bare
// caption.
void Rien(TObject*) {}

// Joins the direct children as "caption/group", in menu order, so that one string comparison
// checks place, group and count together. Sub-menus are not descended into: each needs its own
// call.
std::string Captions(const TMenuItem* AParent)
{
  std::string L;
  for (int i = 0; i < AParent->Count(); ++i)
    L += (i ? " | " : "") + AParent->Items(i)->GetCaption() + "/" + std::to_string(AParent->Items(i)->GetGroupIndex());
  return L;
}

class MenusBandeauServeur : public FicheEssai
{};
}  // namespace

TEST_F(MenusBandeauServeur, LesMenusDuBandeauSousFichierSelonLeurGroupe)
{
  auto* LMenu = Creer<TMainMenu>(FFiche);
  auto* LFichier = Creer<TMenuItem>(FFiche);
  LFichier->SetCaption("&Fichier");
  LMenu->Items()->Add(LFichier);
  // Both groups are above 50, the highest the banner uses here, so everything it adds must land
  // before these two items.
  for (auto [c, g] : std::vector<std::pair<std::string, int>>{{"Ajouter un serveur ...", 190}, {"&Quitter", 200}}) {
    auto* i = Creer<TMenuItem>(FFiche);
    i->SetCaption(c);
    i->SetGroupIndex(static_cast<uint8_t>(g));
    i->OnClick = TNotifyEvent(&Rien);
    LFichier->Add(i);
  }
  auto* LBandeau = Creer<TFrameBandeauServeurDonneesHlv>(FFiche);
  std::vector<TypeInfosMenus> LInfos;
  LBandeau->GetInfosMenus(LInfos);
  std::vector<TMenuItem*> LAjoutes;
  // The -1 means no shield image for commands needing elevation. LAjoutes receives the items made,
  // which the removal below needs.
  AjouterMenusBandeau(LMenu, FFiche, LInfos, -1, LAjoutes);
  // A separator comes first in its group: "-/7" precedes "Enregistrer/7", and "-/50" precedes
  // "Utilitaires/50".
  EXPECT_EQ("Ouvrir une base .../1 | Rouvrir une base/2 | Fabriquer une archive/3 | Récupérer une archive/3 | Nouvelle base .../5 | "
            "Ouvrir la base exemple .../6 | -/7 | Enregistrer/7 | Enregistrer sous .../8 | Créer une copie de la base .../10 | "
            "Fermer la base/12 | Vers socle ENT/30 | -/50 | Utilitaires/50 | Ajouter un serveur .../190 | &Quitter/200",
            Captions(LFichier));
  TMenuItem* LRecuperer = TrouverMenuParCaption(LFichier, "Récupérer une archive");
  ASSERT_NE(nullptr, LRecuperer);
  // Equal groups go by caption; inside a sub-menu the groups order the commands too.
  EXPECT_EQ("compressée (*.zip) .../1 | chiffrée (*.archs, *.sauvs) .../2 | en la déchiffrant seulement .../4", Captions(LRecuperer));
  // Takes out only what LAjoutes holds, so the window's own two items must remain.
  RetirerMenusBandeau(LAjoutes);
  EXPECT_EQ("Ajouter un serveur .../190 | &Quitter/200", Captions(LFichier));
}
