// The printable form: its client height follows the print setup panel's needs on each refit
// (the panel's top, its content, its bottom margin when aligned with margins), the panel then
// fills the client area, and nothing moves without a panel.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnSkinFormImpression.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Stands for the print setup panel of a list.
class TPanneauImpressionEssai : public TPanel, public IPanneauConfigurationImpression
{
  VN_CLASSE(TPanneauImpressionEssai, TPanel)
public:
  using TPanel::TPanel;
  int HauteurContenuNecessaire() override { return Hauteur; }
  int Hauteur = 0;
};

class TInterfaceEssai : public TObjetInterfacable
{
  VN_CLASSE(TInterfaceEssai, TObjetInterfacable)
};

class VnSkinFormImpressionTest : public FicheEssai
{
protected:
  TObjetPossede<TVnSkinFormImpression> Fiche(IPtr<IInterface> AInterface = nullptr)
  {
    TObjetPossede<TVnSkinFormImpression> f(Creer<TVnSkinFormImpression>(FFiche, "Impression des élèves", AInterface));
    f->SetBounds(0, 0, 500, 400);
    return f;
  }
};
}  // namespace

TEST_F(VnSkinFormImpressionTest, LaHauteurSuitLePanneauDImpression)
{
  struct
  {
    const char* Nom;
    int Haut, Contenu;
    bool AvecMarges;
    int MargeBas;
    int Attendue;
  } LCas[] = {
    {"sans marges", 12, 250, false, 9, 262},
    {"alignée avec marges", 12, 250, true, 9, 271},
    {"contenu plus haut que la fiche", 0, 700, false, 0, 700},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TObjetPossede<TVnSkinFormImpression> f = Fiche();
    auto* LAutre = Creer<TPanel>(f.get());
    LAutre->SetBounds(0, 0, 100, 10);
    LAutre->SetParent(f.get());
    auto* p = Creer<TPanneauImpressionEssai>(f.get());
    p->SetBounds(0, C.Haut, 300, 50);
    p->SetAlignWithMargins(C.AvecMarges);
    p->Margins().Definir(0, 0, 0, C.MargeBas);
    p->Hauteur = C.Contenu;
    p->SetParent(f.get());
    EXPECT_EQ(p, f->PanneauImpression());
    // A form scrolled down to see a panel taller than itself.
    f->VertScrollBar().Visible = true;
    const int LLargeur = f->GetWidth();
    f->DemanderAjustement();
    EXPECT_LT(f->GetWidth(), LLargeur);
    EXPECT_EQ(C.Attendue, f->ClientHeight());
    EXPECT_EQ(alClient, p->GetAlign());
    EXPECT_FALSE(f->VertScrollBar().Visible);
  }
}

TEST_F(VnSkinFormImpressionTest, SansPanneauRienNeBouge)
{
  IPtr<IInterface> LInterface(Creer<TInterfaceEssai>());
  TObjetPossede<TVnSkinFormImpression> f = Fiche(LInterface);
  EXPECT_EQ("Impression des élèves", f->Titre());
  EXPECT_EQ(LInterface.get(), f->InterfaceDonnee().get());
  auto* LAutre = Creer<TPanel>(f.get());
  LAutre->SetBounds(0, 20, 100, 10);
  LAutre->SetParent(f.get());
  const int LAvant = f->ClientHeight();
  EXPECT_EQ(nullptr, f->PanneauImpression());
  f->InitialiserControles();
  f->DemanderAjustement();
  EXPECT_EQ(LAvant, f->ClientHeight());
  EXPECT_EQ(alNone, LAutre->GetAlign());
}
