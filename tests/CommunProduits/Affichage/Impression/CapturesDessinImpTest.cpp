// A fixed page sample drawn by the print drawing operations in a real window at 96 DPI:
// fitted and multi-line texts, framed cells, a turned text and a picture in greys.
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
struct TPeintreEchantillon
{
  TPngImage Image;

  TPeintreEchantillon()
  {
    TBitmap LBandes(60, 40);
    const TColor LCouleurs[] = {clRed, RGB(0, 160, 0), clBlue};
    for (int i = 0; i < 3; ++i) {
      LBandes.Canvas().Brush().SetColor(LCouleurs[i]);
      LBandes.Canvas().FillRect({i * 20, 0, (i + 1) * 20, 40});
    }
    Image.AssignBitmap(LBandes);
  }

  void Peindre(TObject* ASender)
  {
    TCanvas& c = static_cast<TPaintBox*>(ASender)->Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect({0, 0, 400, 300});
    c.Pen().SetColor(clBlack);
    c.Font().SetName("Arial");
    c.Font().SetColor(clBlack);
    c.Font().SetHeight(-14);

    const TRect LTitre{10, 10, 190, 40};
    TDessinImp::EncadrerRect(c, LTitre, {impTraitCadre});
    TDessinImp::EcrireTexteAjuste(c, LTitre, "Bulletin du premier trimestre", 5, taCenter, taCenter, true, "...");

    const TRect LCellule{200, 10, 390, 40};
    TDessinImp::EncadrerRect(c, LCellule, {impTraitHaut, impTraitBas});
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, LCellule, "Page 1/3", "Classe de seconde", 6, taCenter);

    c.Font().SetHeight(-12);
    const TRect LParagraphe{10, 50, 190, 130};
    TDessinImp::EncadrerRect(c, LParagraphe, {impTraitGauche, impTraitDroite});
    TDessinImp::EcrireTexteMultiligne(c, LParagraphe,
                                      "Les appréciations de chaque enseignant sont reportées ici, ligne après ligne, "
                                      "jusqu'à remplir le cadre prévu.\r\nUn second paragraphe suit le premier et "
                                      "déborde du cadre : la dernière ligne visible le signale.",
                                      taLeftJustify, taLeftJustify, 2, " ", "...", false);

    std::unique_ptr<TFont> LTournee = TDessinImp::CreerPoliceInclinee(c.Font(), 900);
    TFont LAvant;
    LAvant.Assign(c.Font());
    c.Font().Assign(*LTournee);
    TDessinImp::EcrireTexte(c, {200, 50, 230, 170}, "Vertical", taCenter, taCenter, false, "");
    c.Font().Assign(LAvant);

    TDessinImp::DessinerImageSurCanvas(c, {250, 60, 310, 100}, &Image, false, clWhite);
    TDessinImp::DessinerImageSurCanvas(c, {320, 60, 380, 100}, &Image, true, clWhite);
    TDessinImp::EcrireTexte(c, {250, 110, 380, 130}, "Couleur et gris", taCenter, taLeftJustify, false, "");
  }
};

constexpr TToleranceCapture ToleranceImpression{24, 0.002};
}  // namespace

TEST(CapturesDessinImpDeathTest, Echantillon)
{
  VN_COMPARER_CAPTURE(
    "Impression/EchantillonDessin",
    []() -> HWND {
      static TPeintreEchantillon* LPeintre = nullptr;  // lives as long as the child process
      LPeintre = new TPeintreEchantillon;
      auto* f = Creer<TForm>(Application);
      f->SetBounds(40, 40, 400, 200);
      f->SetCaption("Impression");
      auto* b = Creer<TPaintBox>(f);
      b->SetAlign(alClient);
      b->OnPaint = TNotifyEvent(LPeintre, &TPeintreEchantillon::Peindre);
      b->SetParent(f);
      f->Show();
      return f->Handle();
    },
    ToleranceImpression);
}
