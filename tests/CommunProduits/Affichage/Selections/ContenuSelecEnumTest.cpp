// The contents of the short choices, installed in a real list: texts, hints, pictures and glyphs
// by line, the width the labels need, and the title's check box over labels and strings.
#include "CommunProduits/Affichage/Selections/ContenuSelecEnum.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
class ContenuSelecEnum : public ListeSelecEssai
{
protected:
  // Only the character code varies between the cases, so comparing FCodeChar is enough to identify
  // a glyph.
  static TypeInfoChar Glyphe(TypeCodeChar ACode) { return TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal); }
  // The margin is 10 scaled to the screen's DPI. The expected widths must scale in the same way to
  // hold on every screen.
  static int32_t Marge() { return AdapterAuDPI(10, PixelsPerInchEcran()); }
};

TEST_F(ContenuSelecEnum, ChaqueLigneDonneSonLabelSonIndiceSonImageEtSonGlyphe)
{
  TVnPngImage LPng;
  // The pictures have different widths, 16 and 12, so the width alone tells which one a line
  // received.
  LPng.AssignBitmap(TBitmap(16, 16));
  TJPEGImage LJpeg;
  LJpeg.AssignBitmap(TBitmap(12, 12));
  // The hints, pictures and glyphs are shorter than the four labels on purpose. A line past the
  // end of one of these lists, or holding a null picture, simply has none.
  TContenuSelecEnum LContenu({"Élève", "Professeur", "Parent", "Personnel"}, {"Un élève", "Un professeur"}, {&LPng, nullptr, &LJpeg},
                             {TypeInfoChar::Empty(), Glyphe(0xE001)}, "Genre");
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenuEnum(&LContenu, LContenu.NombreLabels(), {}, {}, 100));

  TypeOptionsAffichageImageCellule LOptionsImage;
  TypeOptionsAffichageCellule LOptions;
  bool LForcer = false;
  struct Cas
  {
    int32_t Ligne;
    const char* Texte;
    const char* Hint;
    bool HintForce;
    int ImageLargeur;  // 0: none
    TypeCodeChar Glyphe;
  };
  for (const Cas& c : {Cas{0, "Élève", "Un élève", true, 16, 0}, Cas{1, "Professeur", "Un professeur", true, 0, 0xE001},
                       Cas{2, "Parent", "", false, 12, 0}, Cas{3, "Personnel", "", false, 0, 0}, Cas{4, "", "", false, 0, 0},
                       Cas{-1, "", "", false, 0, 0}}) {
    EXPECT_EQ(LContenu.GetTexteCellule(L, 0, c.Ligne), c.Texte) << c.Ligne;
    // Starts from the opposite of the expected value, so the check fails if the call leaves the
    // flag unwritten.
    LForcer = !c.HintForce;
    EXPECT_EQ(LContenu.GetHintCellule(L, 0, c.Ligne, LForcer), c.Hint) << c.Ligne;
    EXPECT_EQ(LForcer, c.HintForce) << c.Ligne;
    TVnPngImage* LImage = LContenu.GetImageCellule(L, 0, c.Ligne, LOptionsImage);
    EXPECT_EQ(LImage ? LImage->Width() : 0, c.ImageLargeur) << c.Ligne;
    EXPECT_EQ(LContenu.GetGlyphCellule(L, 0, c.Ligne, LOptions).FCodeChar, c.Glyphe) << c.Ligne;
  }
  // A picture or glyph stands left, its label beside it; no picture leaves the options alone.
  for (const auto& [LLigne, LGauche] : {std::pair{0, true}, std::pair{1, false}, std::pair{3, false}}) {
    TypeOptionsAffichageImageCellule LOptionsLigne;
    (void)LContenu.GetImageCellule(L, 0, LLigne, LOptionsLigne);
    EXPECT_EQ(LOptionsLigne.HAlign == taLeftJustify, LGauche) << LLigne;
  }
  for (const auto& [LLigne, LGauche] : {std::pair{1, true}, std::pair{2, false}}) {
    TypeOptionsAffichageCellule LOptionsLigne;
    // Starts centred so that an alignment left alone can be told from one set to the left.
    LOptionsLigne.HAlign = taCenter;
    (void)LContenu.GetGlyphCellule(L, 0, LLigne, LOptionsLigne);
    EXPECT_EQ(LOptionsLigne.HAlign == taLeftJustify, LGauche) << LLigne;
  }
  // The PNG is the caller's own; the JPEG is drawn from a copy.
  EXPECT_EQ(LContenu.GetImageCellule(L, 0, 0, LOptionsImage), &LPng);
  EXPECT_EQ(LContenu.GetTitreColonne(L, 0, 0), "Genre");
  EXPECT_TRUE(LContenu.LigneSansImage());
  EXPECT_EQ(L->GetContenu(), &LContenu);
  EXPECT_EQ(LignesDeDonnees(L), 4);
}

TEST_F(ContenuSelecEnum, UneLigneSansImageNiGlypheSeRemarque)
{
  TVnPngImage LPng;
  LPng.AssignBitmap(TBitmap(8, 8));
  struct Cas
  {
    std::vector<TGraphic*> Images;
    std::vector<TypeInfoChar> Glyphes;
    bool SansImage;
  };
  for (const Cas& c : {Cas{{&LPng}, {TypeInfoChar::Empty(), Glyphe(0xE002)}, false}, Cas{{&LPng, nullptr}, {}, true},
                       Cas{{}, {Glyphe(0xE002), Glyphe(0)}, true},
                       Cas{{}, {Glyphe(0xE002), TypeInfoChar::CreateBaseString("A", clNone, efsNormal)}, false}, Cas{{}, {}, true}}) {
    TContenuSelecEnum LContenu({"Un", "Deux"}, {}, c.Images, c.Glyphes, "");
    EXPECT_EQ(LContenu.LigneSansImage(), c.SansImage) << c.Images.size() << " " << c.Glyphes.size();
  }
}

TEST_F(ContenuSelecEnum, UnLabelDeDeuxLignesALaLargeurDeSaLigneLaPlusLarge)
{
  TListeSelecEssai* L = Integree();
  const std::string LLongue = "Une ligne bien plus longue que l'autre";
  TContenuSelecEnum LDeuxLignes({"Court", "Début\r\n" + LLongue}, {}, {}, {}, "");
  ASSERT_TRUE(L->SetContenuEnum(&LDeuxLignes, 2, {}, {}, 100));
  // The needed width is the widest line of text, plus the margin, plus the list's fixed part.
  const int32_t LAttendue = L->GetLargeurTexte(LLongue) + Marge() + L->GetLargeurFixe();
  EXPECT_EQ(LDeuxLignes.LargeurNecessaire(L), LAttendue);
  // Measuring the whole label as a single run would add "Début" to the long line and give too wide
  // a column.
  EXPECT_LT(LDeuxLignes.LargeurNecessaire(L), L->GetLargeurTexte("Début\r\n" + LLongue) + Marge() + L->GetLargeurFixe());
  // The same text on one line measures the same.
  TContenuSelecEnum LUneLigne({"Court", LLongue}, {}, {}, {}, "");
  EXPECT_EQ(LUneLigne.LargeurNecessaire(L), LAttendue);

  // A picture adds its width and the scaled margin to its own line only.
  TVnPngImage LPng;
  LPng.AssignBitmap(TBitmap(20, 20));
  TContenuSelecEnum LAvecImage({"Court", LLongue}, {}, {&LPng}, {}, "");
  // The maximum is taken over whole lines: "Court" with its 20-pixel picture and margin competes
  // with the long text alone. The common margin and the fixed part are added once, afterwards.
  EXPECT_EQ(LAvecImage.LargeurNecessaire(L),
            std::max(L->GetLargeurTexte("Court") + 20 + Marge(), L->GetLargeurTexte(LLongue)) + Marge() + L->GetLargeurFixe());
  TContenuSelecEnum LImageSurLaLongue({"Court", LLongue}, {}, {nullptr, &LPng}, {}, "");
  // Here the picture is on the widest line, so its width and a second margin add to the result in
  // full.
  EXPECT_EQ(LImageSurLaLongue.LargeurNecessaire(L), LAttendue + 20 + Marge());
  TContenuSelecEnum LVide({}, {}, {}, {}, "");
  EXPECT_EQ(LVide.LargeurNecessaire(L), Marge() + L->GetLargeurFixe());
}

// The title's box over four labels, the second one's check locked.
class TContenuEnumVerrouille : public TContenuSelecEnum
{
public:
  TContenuEnumVerrouille() : TContenuSelecEnum({"A", "B", "C", "D"}, {}, {}, {}, "Lettres") {}
  // Locks one line at most; -1 matches no label and so locks none.
  bool EstCocheVerrouillee(int32_t ALigne) override { return ALigne == Verrouillee; }
  int32_t Verrouillee = -1;
};

TEST_F(ContenuSelecEnum, LaCocheGeneraleDesLabelsSuitLesLignesCocheesEtVerrouillees)
{
  TContenuEnumVerrouille LContenu;
  TListeSelecEssai* L = Integree();
  struct Cas
  {
    TypeLignesSelec Cochees;
    int32_t Verrouillee;
    TypeEtatCoche Etat;
  };
  for (const Cas& c : {Cas{{}, -1, cEtatDecoche}, Cas{{}, 1, cEtatDecoche}, Cas{{0, 2}, -1, cEtatMixte}, Cas{{0, 2, 3}, -1, cEtatMixte},
                       Cas{{0, 2, 3}, 1, cEtatCoche}, Cas{{0, 1, 2, 3}, -1, cEtatCoche}, Cas{{0, 2}, 1, cEtatMixte}}) {
    LContenu.Verrouillee = c.Verrouillee;
    // The content is installed again for each case because the checked lines are given at
    // installation.
    ASSERT_TRUE(L->SetContenuEnum(&LContenu, 4, c.Cochees, {cSelecAvecCheck}, 80));
    EXPECT_EQ(LContenu.GetEtatCocheGeneral(L), c.Etat) << c.Cochees.Length() << " " << c.Verrouillee;
  }
}

TEST_F(ContenuSelecEnum, LaCocheGeneraleCocheToutSaufQuandToutEstCoche)
{
  const std::vector<std::string> LChaines{"Un", "Deux", "Trois"};
  TContenuSelecEnum LEnum({"A", "B", "C", "D"}, {}, {}, {}, "");
  TContenuSelecStrings LStrings(&LChaines, "Nombres");
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenuEnum(&LEnum, 4, {}, {cSelecAvecCheck}, 80));
  struct Cas
  {
    TypeEtatCoche Etat;
    TypeLignesSelec Enum;
    TypeLignesSelec Strings;
  };
  // Unchecked and mixed both lead to checking every line, 0 to 3 for the labels and 0 to 2 for the
  // strings. Checked leads to an empty set. The two pseudo states leave the caller's set as it
  // was.
  for (const Cas& c : {Cas{cEtatDecoche, {0, 1, 2, 3}, {0, 1, 2}}, Cas{cEtatMixte, {0, 1, 2, 3}, {0, 1, 2}}, Cas{cEtatCoche, {}, {}},
                       Cas{cEtatPseudoCoche, {7}, {7}}, Cas{cEtatPseudoMixte, {7}, {7}}}) {
    // 7 is a line of neither content, so finding it afterwards proves that the set was not
    // touched.
    TypeLignesSelec LLignes{7};
    EXPECT_TRUE(LEnum.GetLignesCocheGenerale(L, c.Etat, LLignes));
    EXPECT_EQ(LLignes, c.Enum) << static_cast<int>(c.Etat);
    LLignes = TypeLignesSelec{7};
    EXPECT_TRUE(LStrings.GetLignesCocheGenerale(L, c.Etat, LLignes));
    EXPECT_EQ(LLignes, c.Strings) << static_cast<int>(c.Etat);
  }
}

TEST_F(ContenuSelecEnum, LesChainesDonnentLeursTextesEtComptentLesCochesSurLeurNombre)
{
  const std::vector<std::string> LChaines{"Un", "Deux", "Trois"};
  TContenuSelecStrings LContenu(&LChaines, "Nombres");
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenuEnum(&LContenu, 3, {}, {cSelecAvecCheck}, 80));
  EXPECT_EQ(LContenu.GetTexteCellule(L, 0, 1), "Deux");
  EXPECT_EQ(LContenu.GetTexteCellule(L, 0, 3), "");
  EXPECT_EQ(LContenu.GetTexteCellule(L, 0, -1), "");
  EXPECT_EQ(LContenu.GetTitreColonne(L, 0, 0), "Nombres");
  TypeOptionsAffichageImageCellule LOptionsImage;
  EXPECT_EQ(LContenu.GetImageCellule(L, 0, 0, LOptionsImage), nullptr);
  struct Cas
  {
    TypeLignesSelec Cochees;
    TypeEtatCoche Etat;
  };
  // The state follows from the number of checked lines against the three strings: none is
  // unchecked, one is mixed and three is checked.
  for (const Cas& c : {Cas{{}, cEtatDecoche}, Cas{{1}, cEtatMixte}, Cas{{0, 1, 2}, cEtatCoche}}) {
    ASSERT_TRUE(L->SetContenuEnum(&LContenu, 3, c.Cochees, {cSelecAvecCheck}, 80));
    EXPECT_EQ(LContenu.GetEtatCocheGeneral(L), c.Etat) << c.Cochees.Length();
  }
  // Without a list of strings, a line has an empty text, just like a line out of range.
  TContenuSelecStrings LSansListe(nullptr, "");
  EXPECT_EQ(LSansListe.GetTexteCellule(L, 0, 0), "");
}
}  // namespace
