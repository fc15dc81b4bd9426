// The standard short choices, run to the end: each case acts on the pop-up from inside its loop
// (a press on one of its buttons) and reads what the choice answers.
#include "CommunProduits/Affichage/Selections/SaisieStd.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/ContenuSelecEnum.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
const TRect cEcran{0, 0, 1920, 1080};
const std::vector<std::string> cProfils{"Élève", "Professeur", "Parent", "Personnel"};

TVnSelec* SelecOuverte()
{
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* s = dynamic_cast<TVnSelec*>(Screen->Forms(i)); s && s->GetVisible())
      return s;
  return nullptr;
}

// What the pop-up showed while it ran.
struct TVu
{
  bool Ouverte = false;
  TypeOptionsSelec Options;
  TypeOptionsListeSelec OptionsListe;
  int32_t Lignes = 0;
  int32_t LignesTitre = 0;
  std::string TitreColonne;
  TControl* Parallele = nullptr;
  TAlign AlignParallele = alNone;
  TPoint Coin;
  int32_t Resultat = -1;  // the form's, after the press
};

class SaisieStd : public FicheEssai
{
protected:
  void SetUp() override
  {
    DefinirMoniteursHeadless({{cEcran, {0, 0, 1920, 1040}, 96, true}});
    FicheEssai::SetUp();
  }
  void TearDown() override
  {
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({});
  }
  // Once the pop-up runs: notes what it shows, then presses Valider or Annuler.
  void Presser(bool AValider)
  {
    Differer([this, AValider] {
      TVnSelec* s = SelecOuverte();
      FVu.Ouverte = s != nullptr;
      if (!s)
        return;
      TListeSelec* L = s->Liste();
      FVu.Options = s->Options();
      FVu.OptionsListe = L->GetOptions();
      FVu.Lignes = L->GetNombreLignes();
      FVu.LignesTitre = L->GetNombreLignesTitre();
      FVu.TitreColonne = L->GetContenu() ? L->GetContenu()->GetTitreColonne(L, 0, 0) : "?";
      FVu.Parallele = s->ControleParallele();
      FVu.AlignParallele = s->AlignParallele();
      FVu.Coin = {s->GetLeft(), s->GetTop()};
      (AValider ? s->BoutonValider() : s->BoutonFermer())->Click();
      FVu.Resultat = s->GetModalResult();
    });
  }
  // A single choice among the profiles, ADefaut chosen at first.
  int32_t Choisir(int32_t ADefaut, bool AValider, const TypeOptionsSelec& AOptions = {}, TControl* AParallele = nullptr)
  {
    Presser(AValider);
    return TSaisieStd::SaisirEnumeration("Profil", cProfils, {}, {}, {}, ADefaut, 7, AOptions, {}, Bounds(300, 200, 80, 22), AParallele);
  }

  TVu FVu;
};

TEST_F(SaisieStd, AnnulerRendLaValeurDAnnulationEtNonMoinsUn)
{
  EXPECT_EQ(Choisir(1, false), 7);
  EXPECT_TRUE(FVu.Ouverte);
  EXPECT_EQ(FVu.Resultat, 2);
  EXPECT_EQ(FVu.Lignes, 4);
  EXPECT_EQ(SelecOuverte(), nullptr);
}

TEST_F(SaisieStd, ValiderSansLigneChoisieRendLaValeurDAnnulation)
{
  // The form was validated (1), not cancelled: nothing chosen still answers the cancel value.
  EXPECT_EQ(Choisir(-1, true), 7);
  EXPECT_EQ(FVu.Resultat, 1);
}

TEST_F(SaisieStd, ValiderRendLaLigneChoisieEtLaFicheNeDetruitPasLeContenu)
{
  auto* LParallele = Creer<TVnLabel>(FFiche);
  LParallele->SetCaption("Profil du compte");
  EXPECT_EQ(Choisir(2, true, {cSelecDetruireContenu, cSelecResizeable}, LParallele), 2);
  // The content is freed by the choice itself, after the form.
  EXPECT_FALSE(FVu.Options.Contient(cSelecDetruireContenu));
  EXPECT_TRUE(FVu.Options.Contient(cSelecResizeable));
  EXPECT_EQ(FVu.Parallele, LParallele);
  EXPECT_EQ(FVu.AlignParallele, alTop);
  EXPECT_EQ(FVu.TitreColonne, "");
}

TEST_F(SaisieStd, LeRectangleRenduRouvreAuMemeEndroit)
{
  TRect LRect = Bounds(300, 200, 80, 22);
  Presser(false);
  (void)TSaisieStd::SaisirEnumerationAvecRetourPosition("Profil", cProfils, {}, {}, {}, 0, -1, {}, {}, LRect, nullptr);
  ASSERT_TRUE(FVu.Ouverte);
  EXPECT_EQ(FVu.Coin, (TPoint{385, 227}));
  EXPECT_EQ(LRect, (TRect{0, 0, FVu.Coin.X - 5, FVu.Coin.Y - 5}));
  // Placed with the rectangle given back, the next pop-up takes the same corner.
  const TPoint LPremier = FVu.Coin;
  Presser(false);
  (void)TSaisieStd::SaisirEnumeration("Profil", cProfils, {}, {}, {}, 0, -1, {}, {}, LRect, nullptr);
  EXPECT_EQ(FVu.Coin, LPremier);
}

TEST_F(SaisieStd, UnChoixMultipleAnnuleRendUnTableauVideEtLeResultatDeux)
{
  TModalResult LResultat = 0;
  Presser(false);
  const TypeLignesSelec LChoix = TSaisieStd::SaisirEnumerationsAvecRetourModalResult(
    "Profils", cProfils, {}, {}, {}, TypeLignesSelec{0, 2}, Bounds(300, 200, 80, 22), {}, {cSelecAvecCheck}, "Profil", nullptr, LResultat);
  EXPECT_EQ(LChoix.Length(), 0);
  EXPECT_EQ(LResultat, 2);
  EXPECT_TRUE(FVu.Ouverte);
  EXPECT_EQ(FVu.LignesTitre, 1);
  EXPECT_EQ(FVu.TitreColonne, "Profil");
}

TEST_F(SaisieStd, UnChoixMultipleValideRendLesLignesCochees)
{
  struct Cas
  {
    TypeOptionsListeSelec OptionsListe;
    std::string TitreColonne;
    int32_t LignesTitre;
  };
  for (const Cas& c : {Cas{{cSelecAvecCheck, cSelecToujoursValidable}, "Profil", 1}, Cas{{cSelecToujoursValidable}, "", 0}}) {
    TModalResult LResultat = 0;
    Presser(true);
    const TypeLignesSelec LChoix =
      TSaisieStd::SaisirEnumerationsAvecRetourModalResult("Profils", cProfils, {}, {}, {}, TypeLignesSelec{1, 3}, Bounds(300, 200, 80, 22),
                                                          {}, c.OptionsListe, c.TitreColonne, nullptr, LResultat);
    EXPECT_EQ(LChoix, (TypeLignesSelec{1, 3})) << c.TitreColonne;
    EXPECT_EQ(LResultat, 1) << c.TitreColonne;
    EXPECT_EQ(FVu.LignesTitre, c.LignesTitre) << c.TitreColonne;
    // Without checks the list selects several lines.
    EXPECT_TRUE(FVu.OptionsListe.Contient(cSelecAvecCheck) || FVu.OptionsListe.Contient(cSelecAvecMultiSelection)) << c.TitreColonne;
  }
}
}  // namespace
