// The page area of the main window on a bare scroll box: the frame kept at its natural size, the
// bars exactly when it is larger than the box, the frame freed on its way out.
#include <gtest/gtest.h>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurHotePages.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class TFrameHoteEssai : public TFrame
{
  VN_CLASSE(TFrameHoteEssai, TFrame)
public:
  explicit TFrameHoteEssai(TComponent* AOwner) : TFrame(AOwner) { ++Vivantes; }
  ~TFrameHoteEssai() override { --Vivantes; }
  static inline int Vivantes = 0;
};

class HotePages : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Boite = Ajouter<TScrollBox>(FFiche, Rect(0, 0, 400, 300));
    Boite->HorzScrollBar().Visible = false;
    Boite->VertScrollBar().Visible = false;
    Panneau = Ajouter<TPanel>(Boite, Rect(0, 0, 200, 200));
    Hote = std::make_unique<THotePages>(*Boite, *Panneau);
  }
  void TearDown() override
  {
    Hote.reset();
    FicheEssai::TearDown();
  }
  TFrameHoteEssai* Frame(int ALargeur, int AHauteur)
  {
    auto* L = Creer<TFrameHoteEssai>(FFiche);
    L->SetBounds(0, 0, ALargeur, AHauteur);
    return L;
  }
  TSize TaillePanneau() const { return {Panneau->GetWidth(), Panneau->GetHeight()}; }

  TScrollBox* Boite = nullptr;
  TPanel* Panneau = nullptr;
  std::unique_ptr<THotePages> Hote;
};
}  // namespace

TEST_F(HotePages, LePanneauPrendLaTailleNaturelleOuLaBoiteSelonLesBarres)
{
  const int e = Boite->EpaisseurBarres();
  struct TCas
  {
    int Largeur, Hauteur;
    TSize Panneau;
  };
  const TCas LCas[] = {
    {200, 100, {400, 300}},  // smaller both ways: no bar, the whole box
    {700, 520, {700, 520}},  // larger both ways: the frame's size
    {380, 350, {400 - e, 350}},  // taller: the vertical bar takes its room from the width
    {700, 100, {700, 300 - e}},  // wider: the horizontal bar takes its room from the height
  };
  for (const TCas& c : LCas) {
    TFrameHoteEssai* LFrame = Frame(c.Largeur, c.Hauteur);
    Hote->Accueillir(LFrame);
    EXPECT_EQ(Hote->Frame(), LFrame);
    EXPECT_EQ(LFrame->GetParent(), Panneau);
    EXPECT_EQ(Hote->TailleNaturelle(), (TSize{c.Largeur, c.Hauteur}));
    EXPECT_EQ(TaillePanneau(), c.Panneau) << c.Largeur << "x" << c.Hauteur;
    Hote->Liberer();
  }
}

TEST_F(HotePages, AjusterSuitLaBoiteSansDescendreSousLaTailleNaturelle)
{
  Hote->AjusterA(900, 900);
  EXPECT_EQ(TaillePanneau(), (TSize{200, 200}));  // no frame: the panel is left as it is
  Hote->Accueillir(Frame(700, 520));
  struct TCas
  {
    int Largeur, Hauteur;
    TSize Panneau;
  };
  const TCas LCas[] = {{500, 400, {700, 520}}, {900, 300, {900, 520}}, {600, 800, {700, 800}}, {1000, 900, {1000, 900}}};
  for (const TCas& c : LCas) {
    Hote->AjusterA(c.Largeur, c.Hauteur);
    EXPECT_EQ(TaillePanneau(), c.Panneau) << c.Largeur << "x" << c.Hauteur;
  }
}

TEST_F(HotePages, LibererEtCouvrir)
{
  const int LAvant = TFrameHoteEssai::Vivantes;
  Hote->Accueillir(Frame(700, 520));
  EXPECT_EQ(TFrameHoteEssai::Vivantes, LAvant + 1);
  Hote->Liberer();
  EXPECT_EQ(TFrameHoteEssai::Vivantes, LAvant);
  EXPECT_EQ(Hote->Frame(), nullptr);
  EXPECT_EQ(Hote->TailleNaturelle(), (TSize{0, 0}));
  EXPECT_EQ(TaillePanneau(), (TSize{700, 520}));  // the panel keeps its bounds until covered
  Hote->Liberer();  // nothing left to free
  Hote->Couvrir();
  EXPECT_EQ(TaillePanneau(), (TSize{400, 300}));
}
