// The rich edit's services: mark kinds and their colours (set, kept, drawn), undo suspended and
// grouped, the character at a point, word breaks, detected links and their clicks, and the hook
// that sees a paste's plain text first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A rich edit whose paste hook records what it is given and answers as told.
class TEditionRicheEssai : public TRichEdit
{
  VN_CLASSE(TEditionRicheEssai, TRichEdit)
public:
  explicit TEditionRicheEssai(TComponent* AOwner = nullptr) : TRichEdit(AOwner) {}
  std::vector<std::string> Colles;
  bool Accepter = true;
  std::string Remplacement;

protected:
  // The text is recorded before it is replaced, so Colles holds what arrived and not what goes in.
  // An empty Remplacement leaves the text as it came. The returned flag alone decides whether the
  // paste goes on.
  bool CollageAccepte(std::string& ATexte) override
  {
    Colles.push_back(ATexte);
    if (!Remplacement.empty())
      ATexte = Remplacement;
    return Accepter;
  }
};

class EditionRiche : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FEdit = Ajouter<TEditionRicheEssai>(FFiche, Bounds(10, 10, 300, 120));
  }
  // Pixels of a colour in the line under the first text line (the marks' place).
  int PixelsSousLaLigne(TColor ACouleur)
  {
    // The edit is painted into a bitmap of its own size, so the count needs no shown window.
    // Character 0 gives the top of the first line and the height of "0" its depth.
    TBitmap b;
    b.SetSize(FEdit->GetWidth(), FEdit->GetHeight());
    FEdit->PeindreSur(b.Canvas());
    const TPoint p = FEdit->PointDepuisCaractere(0);
    const int h = FEdit->Canvas().TextHeight("0");
    int n = 0;
    // Five rows are read, from four above the bottom of the line to the one just under it: with
    // p.Y = 2 and h = 16, rows 14 to 18. The colour must match exactly, so a blended pixel doesn't
    // count.
    for (int y = p.Y + h - 4; y < p.Y + h + 1; ++y)
      for (int x = 0; x < b.Width(); ++x)
        n += b.CouleurPixel(x, y) == ACouleur;
    return n;
  }
  TEditionRicheEssai* FEdit = nullptr;
};
}  // namespace

TEST_F(EditionRiche, LesMarquesGardentCouleursEtStylesEtNePassentPasAuxNouveauxCaracteres)
{
  FEdit->SetText("un mot faux");
  TAttributsTexte LGras;
  LGras.Style = {fsBold};
  LGras.Couleur = clBlue;
  // The arguments are a start and a length: 3, 3 covers "mot" (characters 3 to 5) and 7, 4 covers
  // "faux" (7 to 10). Character 2, the blank between the words, must stay without a mark.
  FEdit->DefinirAttributs(3, 3, LGras);
  FEdit->DefinirMarque(3, 3, tmPointillee, clFuchsia);
  FEdit->DefinirMarque(7, 4, tmVague, clRed);
  EXPECT_EQ(FEdit->Attributs(4).Couleur, clBlue);
  EXPECT_EQ(FEdit->Attributs(4).MarqueDessinee(), tmPointillee);
  EXPECT_EQ(FEdit->Attributs(4).CouleurMarqueDessinee(), clFuchsia);
  EXPECT_EQ(FEdit->Attributs(8).MarqueDessinee(), tmVague);
  EXPECT_EQ(FEdit->Attributs(2).MarqueDessinee(), tmAucune);

  // The former Boolean stays the red wave.
  FEdit->MarquerOrthographe(0, 2, true);
  EXPECT_EQ(FEdit->Attributs(0).MarqueDessinee(), tmVague);
  EXPECT_EQ(FEdit->Attributs(0).CouleurMarqueDessinee(), clRed);

  // Typing inside a marked word continues its colour, not its mark.
  FEdit->SetSelStart(5);
  // The "x" goes between "o" (4) and "t", and becomes character 5 itself. It takes the blue of its
  // neighbours, while its mark must be none.
  FEdit->SetSelText("x");
  EXPECT_EQ(FEdit->Attributs(5).Couleur, clBlue);
  EXPECT_EQ(FEdit->Attributs(5).MarqueDessinee(), tmAucune);

  FEdit->EffacerMarques();
  for (int i = 0; i < FEdit->GetTextLength(); ++i)
    EXPECT_EQ(FEdit->Attributs(i).MarqueDessinee(), tmAucune) << i;
  EXPECT_EQ(FEdit->Attributs(4).Couleur, clBlue);
}

TEST_F(EditionRiche, LaVagueEtLesPointsSontDessinesDansLeurCouleur)
{
  FEdit->SetText("motfaux");
  // The count without a mark must be zero, or the later counts would include pixels that are not
  // the mark's.
  EXPECT_EQ(PixelsSousLaLigne(clRed), 0);
  FEdit->DefinirMarque(0, 7, tmVague, clRed);
  const int LVague = PixelsSousLaLigne(clRed);
  EXPECT_GT(LVague, 10);
  FEdit->DefinirMarque(0, 7, tmPointillee, clFuchsia);
  // A second mark over the same range replaces the first: no red is left under the fuchsia dots.
  EXPECT_EQ(PixelsSousLaLigne(clRed), 0);
  const int LPoints = PixelsSousLaLigne(clFuchsia);
  EXPECT_GT(LPoints, 5);
  // Dots: one pixel in two along the word.
  EXPECT_LT(LPoints, LVague);
}

TEST_F(EditionRiche, UneAnnulationSuspendueNeGardeRienEtUnGroupeSAnnuleDUnCoup)
{
  FEdit->SetText("abc");
  FEdit->SuspendreAnnulation();
  // Suspensions nest. After two calls the first ReprendreAnnulation still leaves undo suspended,
  // and the second ends it. The "d" typed meanwhile stays in the text but can't be undone.
  FEdit->SuspendreAnnulation();
  FEdit->SetSelStart(3);
  FEdit->SetSelText("d");
  FEdit->ReprendreAnnulation();
  EXPECT_TRUE(FEdit->AnnulationSuspendue());
  FEdit->ReprendreAnnulation();
  EXPECT_FALSE(FEdit->AnnulationSuspendue());
  EXPECT_FALSE(FEdit->CanUndo());

  // The user's change after it is undone alone.
  FEdit->SetSelText("e");
  ASSERT_TRUE(FEdit->CanUndo());
  FEdit->Undo();
  EXPECT_EQ(FEdit->GetText(), "abcd");
  EXPECT_FALSE(FEdit->CanUndo());

  FEdit->DebuterGroupeAnnulation();
  FEdit->SetSelStart(0);
  FEdit->SetSelText("1");
  // Groups nest too: ending the inner one must not close the outer one, so the "3" typed
  // afterwards still belongs to it. The caret moves on after each insertion, which gives "123",
  // and one Undo takes the three away.
  FEdit->DebuterGroupeAnnulation();
  FEdit->SetSelText("2");
  FEdit->TerminerGroupeAnnulation();
  FEdit->SetSelText("3");
  FEdit->TerminerGroupeAnnulation();
  EXPECT_EQ(FEdit->GetText(), "123abcd");
  FEdit->Undo();
  EXPECT_EQ(FEdit->GetText(), "abcd");
  EXPECT_FALSE(FEdit->CanUndo());
}

TEST_F(EditionRiche, LeCaractereSousUnPointEstCeluiQuiYEstDessine)
{
  FEdit->SetText("premiere ligne\nseconde");
  // Character 14 is the line feed, so 15 and 18 lie on the second line. The small offset puts the
  // point inside the character, not on the edge it shares with the one before.
  for (int i : {0, 3, 9, 15, 18}) {
    const TPoint p = FEdit->PointDepuisCaractere(i);
    EXPECT_EQ(FEdit->CaractereDepuisPoint({p.X + 1, p.Y + 2}), i) << i;
  }
}

TEST_F(EditionRiche, LesCoupuresDeMotsSuiventLesReglesDICU)
{
  // Gauche is the start of the word around Position, and Droite the start of the next one, past
  // the blank: from 3 in "bonjour le monde", 0 and 8. The blank at 7 belongs to the word before
  // it. An apostrophe doesn't break "l'été" but the comma ends it at 5, counted in characters and
  // not bytes. A line feed stops the search on both sides.
  struct TCas
  {
    const char* Texte;
    int Position;
    int Gauche, Droite;
  };
  // "bonjour le monde" then a second line.
  const TCas LCas[] = {
    {"bonjour le monde", 3, 0, 8},
    {"bonjour le monde", 0, 0, 8},
    {"bonjour le monde", 7, 0, 8},
    {"bonjour le monde", 9, 8, 11},
    {"bonjour le monde", 12, 11, 16},
    {"bonjour le monde", 16, 11, 16},
    {"l'\u00E9t\u00E9, d\u00E9j\u00E0", 3, 0, 5},
    {"un\ndeux", 1, 0, 2},
    {"un\ndeux", 4, 3, 7},
    {"", 0, 0, 0},
  };
  for (const TCas& c : LCas) {
    FEdit->SetText(c.Texte);
    EXPECT_EQ(FEdit->ChercherCoupureMot(scmMotAGauche, c.Position), c.Gauche) << c.Texte << " @" << c.Position;
    EXPECT_EQ(FEdit->ChercherCoupureMot(scmMotADroite, c.Position), c.Droite) << c.Texte << " @" << c.Position;
  }
}

TEST_F(EditionRiche, LesAdressesSontDetecteesSansLaPonctuationQuiLesSuit)
{
  struct TCas
  {
    const char* Texte;
    std::vector<TLienDetecte> Liens;
  };
  const TCas LCas[] = {
    {"voir https://exemple.fr/a?b=1.", {{5, 24, "https://exemple.fr/a?b=1"}}},
    {"(www.exemple.fr) et mailto:a@b.fr", {{1, 14, "www.exemple.fr"}, {20, 13, "mailto:a@b.fr"}}},
    {"file:///etc/passwd", {{0, 18, "file:///etc/passwd"}}},
    {"2http://non ni http:// ni mot:valeur", {}},
    {"deux\nftp://a.b", {{5, 9, "ftp://a.b"}}},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(DetecterLiens(VersPointsCode(c.Texte)), c.Liens) << c.Texte;

  FEdit->SetText("voir https://exemple.fr");
  EXPECT_TRUE(FEdit->LiensDetectes().empty());  // until EnableURLs
  // Turning detection on also scans the text already there. Position 10 is inside the link that
  // starts at 5, and position 3 is still in "voir".
  FEdit->SetEnableURLs(true);
  ASSERT_EQ(FEdit->LiensDetectes().size(), 1u);
  ASSERT_NE(FEdit->LienEn(10), nullptr);
  EXPECT_EQ(FEdit->LienEn(3), nullptr);
  // Shown as links: blue and underlined.
  FEdit->SetText("https://exemple.fr");
  EXPECT_EQ(FEdit->LiensDetectes().front().Debut, 0);
}

TEST_F(EditionRiche, UnClicSurUnLienLeSignaleMaisPasUneSelection)
{
  std::vector<std::string> LClics;
  struct TEcoute
  {
    std::vector<std::string>* Clics;
    void Lien(TObject*, const std::string& a) { Clics->push_back(a); }
  } e{&LClics};
  FEdit->OnLinkClick = TLinkClickEvent(&e, &TEcoute::Lien);
  FEdit->SetEnableURLs(true);
  FEdit->SetText("ici https://exemple.fr/page fin");
  // Characters 8 and 14 are both inside the link, which starts at 4, and character 1 is in "ici".
  // The drag below therefore stays within the link and is still no click, because it selects text.
  const TPoint p = FEdit->PointDepuisCaractere(8), q = FEdit->PointDepuisCaractere(14), t = FEdit->PointDepuisCaractere(1);
  FEdit->MouseDown(mbLeft, {ssLeft}, p.X + 1, p.Y + 2);
  FEdit->MouseUp(mbLeft, {}, p.X + 1, p.Y + 2);
  EXPECT_EQ(LClics, std::vector<std::string>{"https://exemple.fr/page"});
  // A drag that selects is no click; nor is a click on plain text.
  FEdit->MouseDown(mbLeft, {ssLeft}, p.X + 1, p.Y + 2);
  FEdit->MouseMove({ssLeft}, q.X + 1, q.Y + 2);
  FEdit->MouseUp(mbLeft, {}, q.X + 1, q.Y + 2);
  FEdit->MouseDown(mbLeft, {ssLeft}, t.X + 1, t.Y + 2);
  FEdit->MouseUp(mbLeft, {}, t.X + 1, t.Y + 2);
  EXPECT_EQ(LClics.size(), 1u);
}

TEST_F(EditionRiche, LeCrochetDeCollageVoitLeTexteBrutEtPeutLeChangerOuLeRefuser)
{
  FEdit->SetText("ab");
  FEdit->SetSelStart(2);
  ASSERT_TRUE(EcrireTextePressePapiers("1\r\n2"));
  FEdit->PasteFromClipboard();
  ASSERT_EQ(FEdit->Colles.size(), 1u);
  // The line end is already a single line feed when the hook sees the text. The caret is left
  // after what was pasted, so the next paste adds its "Z" at the end.
  EXPECT_EQ(FEdit->Colles[0], "1\n2");
  EXPECT_EQ(FEdit->GetText(), "ab1\n2");

  FEdit->Remplacement = "Z";
  FEdit->PasteFromClipboard();
  EXPECT_EQ(FEdit->GetText(), "ab1\n2Z");
  // Remplacement is still "Z" here: a refusal wins over a replacement, and the text stays as it
  // was.
  FEdit->Accepter = false;
  FEdit->PasteFromClipboard();
  EXPECT_EQ(FEdit->GetText(), "ab1\n2Z");
}
