#include "AdminServeur/Application/UtilAffichageListeActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"

namespace
{
using TInfo = TUtilAffichageListeActions::TypeInfoCategorie;

class UtilAffichageListeActions : public testing::Test
{
protected:
  void SetUp() override
  {
    FMenu = Creer<TPopupMenu>();
    FPere = Creer<TMenuItem>(FMenu);
    FPere->SetCaption("Serveur");
    FMenu->Items()->Add(FPere);
    FListe = Creer<TActionList>();
    FImages = Creer<TImageList>();
  }
  void TearDown() override
  {
    FMenu->Free();
    FListe->Free();
    FImages->Free();
  }
  TAction* Action(const std::string& ACaption, const std::string& ACategorie, int AImage = -1)
  {
    auto* a = Creer<TAction>(FListe);
    a->SetCaption(ACaption);
    a->SetCategory(ACategorie);
    a->SetImageIndex(AImage);
    a->SetActionList(FListe);
    return a;
  }
  static void RemplirImages(TCustomImageList* AListe, int ANombre)
  {
    for (int i = 0; i < ANombre; ++i)
      AListe->Add(TBitmap(16, 16));
  }
  TMenuItem* Item(const std::string& ACaption) const
  {
    TMenuItem* i = FPere->Find(ACaption);
    EXPECT_NE(i, nullptr) << ACaption;
    return i;
  }
  // The captions, "|" for a separator, sub-items in brackets, hidden items in parentheses.
  static std::string Plan(const TMenuItem* AParent)
  {
    std::string s;
    for (int i = 0; i < AParent->Count(); ++i) {
      const TMenuItem* e = AParent->Items(i);
      std::string c = e->IsLine() ? "|" : e->GetCaption();
      if (e->Count() > 0)
        c += "[" + Plan(e) + "]";
      s += (s.empty() ? "" : " ") + (e->GetVisible() ? c : "(" + c + ")");
    }
    return s;
  }
public:
  void MiseAJour(TBasicAction* AAction, bool& ATraite)
  {
    if (auto* a = dynamic_cast<TAction*>(AAction); a && a->GetTag() == 1)
      a->SetVisible(FVisibles);
    ATraite = false;
  }

protected:
  TPopupMenu* FMenu = nullptr;
  TMenuItem* FPere = nullptr;
  TActionList* FListe = nullptr;
  TImageList* FImages = nullptr;
  bool FVisibles = true;
};

TEST(CategorieListeActions, Segments)
{
  struct Cas
  {
    std::string Segment;
    std::string Titre;
    int Image;
  };
  const std::vector<Cas> LCas = {
    {"Outils", "Outils", -1},         {"Outils<3>", "Outils", 3},
    {"Outils<12>", "Outils", 12},     {"Outils<>", "Outils<>", -1},
    {"Outils<x>", "Outils<x>", -1},   {"Outils<3", "Outils<3", -1},
    {"Outils<-1>", "Outils<-1>", -1}, {"Outils<99999999999>", "Outils<99999999999>", -1},
  };
  for (const Cas& c : LCas) {
    const TInfo i = TUtilAffichageListeActions::LireSegmentCategorie(c.Segment);
    EXPECT_EQ(i.FTitre, c.Titre) << c.Segment;
    EXPECT_EQ(i.FIndiceImage, c.Image) << c.Segment;
  }
  auto LTitres = [](const std::string& ACategorie) {
    std::string s;
    for (const TInfo& i : TUtilAffichageListeActions::LireCategorie(ACategorie))
      s += (s.empty() ? "" : ">") + i.FTitre;
    return s;
  };
  EXPECT_EQ(LTitres(""), "");
  EXPECT_EQ(LTitres("Assistance"), "");
  EXPECT_EQ(LTitres("Assistance/Outils<3>/Plus"), "Outils>Plus");
  EXPECT_EQ(LTitres("Assistance//Outils/"), "Outils");
}

TEST_F(UtilAffichageListeActions, ListeVide)
{
  FListe->SetImages(FImages);
  RemplirImages(FImages, 2);
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, true), 0);
  EXPECT_EQ(FPere->Count(), 0);
  EXPECT_EQ(FPere->GetSubMenuImages(), nullptr);
}

TEST_F(UtilAffichageListeActions, SousMenusParCategorieEtImagesRemappees)
{
  // The menu already shows two images of its own: the action list's follow them.
  auto* LImagesMenu = Creer<TImageList>(FMenu);
  RemplirImages(LImagesMenu, 2);
  TUtilAffichageListeActions::AjouterListeImage(LImagesMenu, FPere);
  auto* LAvant = Creer<TMenuItem>(FMenu);
  LAvant->SetCaption("Ouvrir");
  FPere->Add(LAvant);
  RemplirImages(FImages, 4);
  FListe->SetImages(FImages);
  TAction* LAide = Action("Aide", "Assistance", 1);
  LAide->SetTag(42);
  Action("Journal", "Assistance/Outils<3>", 0);
  Action("Traces", "Assistance/Outils<3>");
  Action("Hors limites", "Assistance/Autres<9>");

  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, true), 4);
  EXPECT_EQ(Plan(FPere), "Ouvrir | Aide Outils[Journal Traces] Autres[Hors limites]");
  EXPECT_EQ(LImagesMenu->Count(), 6);
  EXPECT_EQ(Item("Aide")->GetImageIndex(), 3);
  EXPECT_EQ(Item("Aide")->GetTag(), 42);
  EXPECT_EQ(Item("Outils")->GetImageIndex(), 5);
  EXPECT_EQ(Item("Outils")->Items(0)->GetImageIndex(), 2);
  EXPECT_EQ(Item("Outils")->Items(1)->GetImageIndex(), -1);
  EXPECT_EQ(Item("Autres")->GetImageIndex(), -1);
  EXPECT_NE(dynamic_cast<THackedAction*>(Item("Outils")->GetAction()), nullptr);
  // The remapped indexes outlive the actions' other changes, not their own image changes.
  LAide->SetCaption("Aide en ligne");
  LAide->SetVisible(false);
  EXPECT_EQ(Item("Aide en ligne")->GetImageIndex(), 3);
  LAide->SetVisible(true);
  LAide->SetCaption("Aide");
  LAide->SetImageIndex(0);
  EXPECT_EQ(Item("Aide")->GetImageIndex(), 0);
  LAide->SetImageIndex(1);
  // The sub-menus' actions belong to the list's owner tree, not to its actions.
  EXPECT_EQ(FListe->ActionCount(), 4);

  // A second build with the same categories fills the sub-menus found by caption.
  TActionList* LAutre = Creer<TActionList>(FListe);
  auto* LSuite = Creer<TAction>(LAutre);
  LSuite->SetCaption("Réseau");
  LSuite->SetCategory("Assistance/Outils<3>");
  LSuite->SetActionList(LAutre);
  TUtilAffichageListeActions::ConstruireMenu(LAutre, FPere, false);
  EXPECT_EQ(Plan(FPere), "Ouvrir | Aide Outils[Journal Traces Réseau] Autres[Hors limites]");
}

TEST_F(UtilAffichageListeActions, ImagesCopieesDansUnMenuSansListe)
{
  RemplirImages(FImages, 3);
  FListe->SetImages(FImages);
  Action("Aide", "Assistance", 2);
  Action("Journal", "Assistance/Outils<1>");
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, true), 2);
  TCustomImageList* LCopie = FPere->GetSubMenuImages();
  ASSERT_NE(LCopie, nullptr);
  EXPECT_NE(LCopie, FImages);
  EXPECT_EQ(LCopie->GetOwner(), FPere);
  EXPECT_EQ(LCopie->Count(), 3);
  EXPECT_EQ(Item("Aide")->GetImageIndex(), 2);
  EXPECT_EQ(Item("Outils")->GetImageIndex(), 1);
  // Emptied and built again: the former copy goes, a new one replaces it.
  FPere->Clear();
  TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, false);
  EXPECT_NE(FPere->GetSubMenuImages(), nullptr);
  EXPECT_EQ(FPere->GetSubMenuImages()->Count(), 3);
  EXPECT_EQ(FPere->GetSubMenuImages()->GetOwner(), FPere);
}

TEST_F(UtilAffichageListeActions, SeparateurOptionnel)
{
  struct Cas
  {
    std::vector<std::string> Avant;
    bool AvecSeparateur;
    std::string Attendu;
    int Resultat;
  };
  const std::vector<Cas> LCas = {
    {{}, true, "Aide", 1},
    {{"Ouvrir"}, true, "Ouvrir | Aide", 2},
    {{"Ouvrir"}, false, "Ouvrir Aide", 1},
    {{"Ouvrir", "-"}, true, "Ouvrir | Aide", 1},
  };
  Action("Aide", "Assistance");
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Attendu);
    FPere->Clear();
    for (const std::string& s : c.Avant) {
      auto* i = Creer<TMenuItem>(FMenu);
      i->SetCaption(s);
      FPere->Add(i);
    }
    EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, c.AvecSeparateur), c.Resultat);
    EXPECT_EQ(Plan(FPere), c.Attendu);
  }
}

TEST_F(UtilAffichageListeActions, UnSousMenuSuitLaVisibiliteDeSesItems)
{
  Action("Aide", "Assistance");
  Action("Journal", "Assistance/Outils")->SetTag(1);
  Action("Traces", "Assistance/Outils")->SetTag(1);
  FListe->OnUpdate = TActionEvent(static_cast<UtilAffichageListeActions*>(this), &UtilAffichageListeActions::MiseAJour);
  FVisibles = false;
  TUtilAffichageListeActions::ConstruireMenu(FListe, FPere, false);
  EXPECT_EQ(Plan(FPere), "Aide (Outils[(Journal) (Traces)])");
  // The next update of the sub-menu's action updates its items until one shows; the others
  // follow at the list's own update.
  FVisibles = true;
  Item("Outils")->InitiateAction();
  EXPECT_EQ(Plan(FPere), "Aide Outils[Journal (Traces)]");
  FListe->UpdateActions();
  EXPECT_EQ(Plan(FPere), "Aide Outils[Journal Traces]");
  FVisibles = false;
  Item("Outils")->InitiateAction();
  EXPECT_EQ(Plan(FPere), "Aide (Outils[(Journal) (Traces)])");
}

TEST_F(UtilAffichageListeActions, AjouterListeImage)
{
  TUtilAffichageListeActions::AjouterListeImage(nullptr, FPere);
  EXPECT_EQ(FPere->GetSubMenuImages(), nullptr);
  TUtilAffichageListeActions::AjouterListeImage(FImages, FPere);
  EXPECT_EQ(FPere->GetSubMenuImages(), FImages);
  auto* LAutre = Creer<TImageList>(FMenu);
  TUtilAffichageListeActions::AjouterListeImage(LAutre, FPere);
  EXPECT_EQ(FPere->GetSubMenuImages(), FImages);
  // The menu forgets a list that is freed.
  FImages->Free();
  FImages = Creer<TImageList>();
  EXPECT_EQ(FPere->GetSubMenuImages(), nullptr);
}
}  // namespace
