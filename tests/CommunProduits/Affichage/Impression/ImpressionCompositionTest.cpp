/*
 * Checks how a report lays blocks out on pages, without producing any file. A report is paired
 * with a recording target; printables and sources are added, LancerApercu composes the pages, and
 * the tests then read page counts, document names, block rectangles or the pixels of a page
 * replayed on a bitmap. Block placement is also tested directly, through DefinirZone, GetBloc and
 * ReleaseBloc. Pages are numbered from 1, and what a preview produced is read before
 * LibererApercu.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "RapportEssai.h"

using namespace essai_rapport;

namespace
{
// A report with its recording target.
struct TMontage
{
  // The report is the owned object here; the target and the printables are plain pointers created
  // with it as argument.
  TObjetPossede<TRapportEssai> Rapport = CreerPossede<TRapportEssai>();
  TCibleEssai* Cible = nullptr;

  TMontage()
  {
    Cible = Creer<TCibleEssai>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCiblePDF);
    Rapport->SetCibleRapport(Cible, impCiblePDF);
  }
  TImprimableEssai* Imprimable(const std::string& ATitre, int ANombreElements)
  {
    return Creer<TImprimableEssai>(Rapport.get(), ATitre, ANombreElements);
  }
  // Registers the source as well as creating it, and returns it so that a test can refer to that
  // source later. The order of the calls is the order of the documents.
  TSourceEssai* Source(const std::string& ANom)
  {
    auto* LSource = Creer<TSourceEssai>(ANom);
    Rapport->AjouterSourceImprimable(LSource);
    return LSource;
  }
  // The page replayed on a white bitmap.
  std::unique_ptr<TBitmap> Image(int APage) const
  {
    auto LImage = std::make_unique<TBitmap>(LargeurPage, HauteurPage);
    LImage->Canvas().Brush().SetColor(clWhite);
    // Encre takes any pixel that is not white for ink, so the background has to be painted before
    // the page is replayed.
    LImage->Canvas().FillRect({0, 0, LargeurPage, HauteurPage});
    Rapport->GetPageApercu(APage)->Rejouer(LImage->Canvas(), 0, 0);
    return LImage;
  }
  // Tells whether something was drawn in the rectangle, stopping at the first pixel that is not
  // white. The right and bottom edges are excluded.
  static bool Encre(const TBitmap& AImage, const TRect& R)
  {
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x)
        if (AImage.CouleurPixel(x, y) != clWhite)
          return true;
    return false;
  }
  // The printable's black square of 10 pixels has its corner there.
  static bool Carre(const TBitmap& AImage, int X, int Y)
  {
    // All 100 pixels must be black. The bounds are tested before the pixel is read, so a square
    // running off the page gives false instead of a read outside the bitmap.
    for (int y = Y; y < Y + 10; ++y)
      for (int x = X; x < X + 10; ++x)
        if (x >= LargeurPage || y >= HauteurPage || AImage.CouleurPixel(x, y) != clBlack)
          return false;
    return true;
  }
  // Flattens the recorded documents into pairs of name and page numbers, which a test can compare
  // with a literal in one go.
  std::vector<std::pair<std::string, std::vector<int>>> Documents() const
  {
    std::vector<std::pair<std::string, std::vector<int>>> LRes;
    for (int d = 0; d < Cible->Documents().Count(); ++d) {
      const TDocument& LDocument = *Cible->Documents().GetValeur(d);
      std::vector<int> LPages;
      for (int p = 0; p < LDocument.Pages().Count(); ++p)
        LPages.push_back(LDocument.Pages().GetElement(p).FNumeroPage);
      LRes.emplace_back(LDocument.Nom(), LPages);
    }
    return LRes;
  }
};

// TMontage is kept apart from the test base so that the table-driven tests can build a fresh one
// for each case.
struct TComposition : testing::Test, TMontage
{};

// Index 0 is the gap between blocks of a row, index 1 the gap between rows, both in pixels.
TGouttieres GouttieresPixels(int AHorizontal, int AVertical)
{
  TGouttieres LGouttieres;
  LGouttieres.SetUnite(impPixel);
  LGouttieres.SetValeur(0, AHorizontal);
  LGouttieres.SetValeur(1, AVertical);
  return LGouttieres;
}
}  // namespace

// In a zone 100 wide with gutters of 10, the first block takes x 0 to 40 and the second 50 to 90.
// The row is as high as its tallest block, 30, so the next one starts at 30 + 10 = 40. The third
// block goes there when forced to the left, or when it is too wide: 100 + 20 passes the zone's
// edge. A height of 200 fits nowhere below 40, and no block is given.
TEST_F(TComposition, LesBlocsSuiventLeurRangeeAvecLesGouttieres)
{
  const TGouttieres g = GouttieresPixels(10, 10);
  struct TCas
  {
    const char* Nom;
    TSize Troisieme;
    bool ForceAGauche;
    TRect Attendu;
  } LCas[] = {
    {"forcé à gauche", {40, 20}, true, {0, 40, 40, 60}},
    {"trop large pour la rangée", {20, 20}, false, {0, 40, 20, 60}},
    {"trop haut pour la page", {40, 200}, false, {}},
  };
  for (const TCas& c : LCas) {
    // Starts each case from an empty zone; otherwise the positions would carry on from the
    // previous case.
    Rapport->DefinirZone({0, 0}, {100, 200});
    TBlocImpression* b = Rapport->GetBloc(&g, {40, 30}, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Rect(), (TRect{0, 0, 40, 30}));
    Rapport->ReleaseBloc(b, false);
    b = Rapport->GetBloc(&g, {40, 20}, false);
    EXPECT_EQ(b->Rect(), (TRect{50, 0, 90, 20}));
    Rapport->ReleaseBloc(b, false);
    b = Rapport->GetBloc(&g, c.Troisieme, c.ForceAGauche);
    // A refused block is a null pointer, compared here as an empty rectangle.
    EXPECT_EQ(b ? b->Rect() : TRect{}, c.Attendu) << c.Nom;
    if (b)
      Rapport->ReleaseBloc(b, false);
  }
}

// The second argument of ReleaseBloc says that the block stayed blank: its place is then given
// back, and the next request of the same size gets the same rectangle. A block must be released
// before another is asked for.
TEST_F(TComposition, UnBlocResteViergeRendSaPlaceEtUnSeulBlocALaFois)
{
  Rapport->DefinirZone({20, 30}, {100, 200});
  TBlocImpression* b = Rapport->GetBloc(nullptr, {40, 30}, false);
  Rapport->ReleaseBloc(b, false);
  b = Rapport->GetBloc(nullptr, {40, 30}, false);
  const TRect LPlace = b->Rect();
  EXPECT_EQ(LPlace, (TRect{60, 30, 100, 60}));
  try {
    // The previous block is still held, so this request must throw and leave that block usable.
    Rapport->GetBloc(nullptr, {10, 10}, false);
    ADD_FAILURE() << "un second bloc a été donné";
  } catch (const EExceptionImpression& E) {
    EXPECT_EQ(E.Message, "Bloc verrouillé demandé pour impression");
  }
  Rapport->ReleaseBloc(b, true);
  // ReleaseBloc also clears the caller's pointer.
  EXPECT_EQ(b, nullptr);
  b = Rapport->GetBloc(nullptr, {40, 30}, false);
  EXPECT_EQ(b->Rect(), LPlace);
  Rapport->ReleaseBloc(b, false);
  // Without gutters the split is a whole division: 100 / 3 gives 33 and 50 / 2 gives 25.
  EXPECT_EQ(TRapport::DecoupageRegulier(3, 2, nullptr, {100, 50}), (TSize{33, 25}));
}

// The first preview, with Dupont alone, gives the reference position. Martin is then added as a
// source for which nothing is drawn: the page opened for it must vanish, its document too, and the
// free line must return to where Dupont left it.
TEST_F(TComposition, UnePageResteeVideEstRetireeEtLesPositionsReviennent)
{
  TImprimableEssai* LImprimable = Imprimable("Bulletin", 2);
  Source("Dupont");
  Rapport->LancerApercu();
  const int LPositionSeule = Rapport->PosLigneLibreY();
  Rapport->LibererApercu();

  LImprimable->SansDessinPour.insert(Source("Martin"));
  Rapport->LancerApercu();
  EXPECT_EQ(Rapport->NombrePagesApercu(), 1);
  EXPECT_EQ(Rapport->PosLigneLibreY(), LPositionSeule);
  EXPECT_EQ(Documents(), (std::vector<std::pair<std::string, std::vector<int>>>{{"Bulletin Dupont", {1}}}));
  Rapport->LibererApercu();
}

// Each source fills one page, so a blank one follows to start the next source on a front side. The
// last source gets its blank too, hence 6 pages for 3 sources, and the numbering runs on across
// the documents.
TEST_F(TComposition, RectoVersoUnePageBlancheApresChaqueSource)
{
  Rapport->Options()->GestionRectoVerso = true;
  Imprimable("Bulletin", 1);
  for (const char* LNom : {"Dupont", "Martin", "Durand"})
    Source(LNom);
  Rapport->LancerApercu();
  EXPECT_EQ(Rapport->NombrePagesApercu(), 6);
  EXPECT_EQ(Documents(),
            (std::vector<std::pair<std::string, std::vector<int>>>{
              {"Bulletin Dupont", {1, 2}}, {"Bulletin Martin", {3, 4}}, {"Bulletin Durand", {5, 6}}}));
  // The back sides carry the header and footer only: no row.
  const TRect LRangee{40, 60, 360, 80};
  // Fronts are the odd pages, the only ones expected to have ink in the row's area.
  for (int p = 1; p <= 6; ++p)
    EXPECT_EQ(Encre(*Image(p), LRangee), p % 2 == 1) << "page " << p;
  Rapport->LibererApercu();
}

// A page number is drawn in the reserved area when the document has several pages. A single-page
// document gets none unless AvecPageDeDocumentUnique is set.
TEST_F(TComposition, NumerosDePagesParDocument)
{
  const TRect LZone{300, 230, 390, 250};
  struct TCas
  {
    int Elements;
    bool PageDeDocumentUnique;
    int Pages;
    bool Numerotees;
  } LCas[] = {{8, false, 3, true}, {1, false, 1, false}, {1, true, 1, true}};
  for (const TCas& c : LCas) {
    // A report of its own for each case, so that sources and reservations do not add up.
    TMontage t;
    TImprimableEssai* LImprimable = t.Imprimable("Bulletin", c.Elements);
    LImprimable->NumeroReserve = LZone;
    t.Rapport->ReservationRectsNumeroPage()->AvecPageDeDocumentUnique = c.PageDeDocumentUnique;
    t.Source("Dupont");
    t.Rapport->LancerApercu();
    // Must stop the test on a mismatch, because the loop below replays pages up to the expected
    // count.
    ASSERT_EQ(t.Rapport->NombrePagesApercu(), c.Pages) << c.Elements;
    for (int p = 1; p <= c.Pages; ++p)
      EXPECT_EQ(Encre(*t.Image(p), LZone), c.Numerotees) << c.Elements << " éléments, page " << p;
    t.Rapport->LibererApercu();
  }
  TReservationRectsNumeroPage LReservations;
  struct TTexte
  {
    bool Totale, Libelle;
    std::string Attendu;
  } LTextes[] = {{true, true, "Page 2/3"}, {true, false, "2/3"}, {false, true, "Page 2"}, {false, false, "2"}};
  // The label and the total are independent: for page 2 of 3 the four combinations give "Page
  // 2/3", "2/3", "Page 2" and "2".
  for (const TTexte& c : LTextes) {
    LReservations.AvecPageTotale = c.Totale;
    LReservations.LibellePage = c.Libelle;
    EXPECT_EQ(TRapport::TexteNumeroPage(LReservations, 2, 3), c.Attendu);
  }
}

// Four repetitions share one sheet as a grid of two by two. The marked corner is located in the
// top left quarter, then looked for at the same offset in each quarter.
TEST_F(TComposition, QuatreRepetitionsPaventLaFeuille)
{
  Rapport->Options()->NbRepetitionsPourMassicotage = 4;
  TImprimableEssai* LImprimable = Imprimable("Bulletin", 1);
  LImprimable->MarqueCoin = true;
  Source("Dupont");
  Rapport->LancerApercu();
  ASSERT_EQ(Rapport->NombrePagesApercu(), 1);
  const std::unique_ptr<TBitmap> LPage = Image(1);
  // The copy's corner: the first block of a cell, whose margins are those of the sheet halved.
  TPoint LCoin{-1, -1};
  // The break leaves the inner loop only; the test on LCoin.X ends the outer one, so the topmost
  // match is kept.
  for (int y = 0; y < HauteurPage / 2 && LCoin.X < 0; ++y)
    for (int x = 0; x < LargeurPage / 2; ++x)
      if (Carre(*LPage, x, y)) {
        LCoin = {x, y};
        break;
      }
  // Still -1 if no square was found, in which case the offsets below would mean nothing.
  ASSERT_GE(LCoin.X, 0);
  for (const TPoint& LCellule :
       {TPoint{0, 0}, TPoint{LargeurPage / 2, 0}, TPoint{0, HauteurPage / 2}, TPoint{LargeurPage / 2, HauteurPage / 2}})
    EXPECT_TRUE(Carre(*LPage, LCellule.X + LCoin.X, LCellule.Y + LCoin.Y)) << LCellule.X << "," << LCellule.Y;
  Rapport->LibererApercu();
}

// Date, page and base come in that order, joined by " - ", and a part switched off takes its
// separator with it. The clock and the time zone are fixed because the date is written to the
// minute.
TEST_F(TComposition, TexteDeDroiteDeLEntete)
{
  const char* LTz = std::getenv("TZ");
  const std::string LAncienTz = LTz ? LTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });  // 2026-12-18 10:20:30.456 UTC
  Imprimable("Bulletin", 1);
  Source("Dupont");
  Rapport->Options()->NomBase = "Base 2026";
  struct TCas
  {
    bool Date, Page, Base;
    std::string Attendu;
  } LCas[] = {
    {true, true, true, "18/12/2026 10:20 - Page 1 - Base 2026"},
    {true, false, false, "18/12/2026 10:20"},
    {false, true, false, "Page 1"},
    {false, false, true, "Base 2026"},
    {false, true, true, "Page 1 - Base 2026"},
    {false, false, false, ""},
  };
  Rapport->LancerApercu();
  for (const TCas& c : LCas) {
    // The options change between calls without composing again, so the text has to be built from
    // their current values.
    Rapport->Options()->AvecDate = c.Date;
    Rapport->Options()->AvecPage = c.Page;
    Rapport->Options()->AvecBase = c.Base;
    EXPECT_EQ(Rapport->TexteEnteteDroit(), c.Attendu);
  }
  Rapport->LibererApercu();
  InstallerHorlogeTraces(nullptr);
  if (LAncienTz.empty())
    ::unsetenv("TZ");
  else
    ::setenv("TZ", LAncienTz.c_str(), 1);
  ::tzset();
}

namespace
{
// Asks, for some of its elements, options of its own.
class TImprimableOptions : public TImprimableEssai
{
  VN_CLASSE(TImprimableOptions, TImprimableEssai)
public:
  using TImprimableEssai::TImprimableEssai;
  // The base runs first because it receives the same AOptions; the element's own entry then has
  // the last word. The size is kept as the base gave it.
  TSize GetTailleBloc(bool AEnDebutDePage, bool AModeRenvois, TypeOptionsBlocImp& AOptions) override
  {
    const TSize LTaille = TImprimableEssai::GetTailleBloc(AEnDebutDePage, AModeRenvois, AOptions);
    if (const auto i = OptionsParElement.find(Element()); i != OptionsParElement.end())
      AOptions = i->second;
    return LTaille;
  }
  // The same minimum for every block, whatever its content, so that a case can set it alone.
  int HauteurMinimale(TBlocImpression& ABloc) override { return HauteurMin; }
  std::map<int, TypeOptionsBlocImp> OptionsParElement;
  int HauteurMin = 0;
};
}  // namespace

// The option is put on element 1, the middle one of three, so that both its own fate and that of
// element 2 show. Ignored, it is skipped and 2 is still drawn; with a new page, or a minimum of
// 1000, it moves to page 2 and nothing is lost.
TEST_F(TComposition, OptionsDesBlocs)
{
  struct TCas
  {
    const char* Nom;
    TypeOptionsBlocImp Options;
    int HauteurMin;
    int Pages;
    std::vector<int> Dessines;
  } LCas[] = {
    {"sans option", {obiNonAdaptatif}, 0, 1, {0, 1, 2}},
    {"ignoré", {obiIgnorer}, 0, 1, {0, 2}},
    {"nouvelle page", {obiNouvellePage, obiNonAdaptatif}, 0, 2, {0, 1, 2}},
    {"hauteur minimale atteinte", {obiHauteurMinimale}, 10, 1, {0, 1, 2}},
    {"hauteur minimale trop grande", {obiHauteurMinimale}, 1000, 2, {0, 1, 2}},
  };
  for (const TCas& c : LCas) {
    TMontage t;
    auto* LImprimable = Creer<TImprimableOptions>(t.Rapport.get(), "Bulletin", 3);
    // No gap between blocks, so the page counts depend on the options and the sizes alone.
    LImprimable->Options()->GouttieresBlocs = TGouttieres(0, 0);
    LImprimable->OptionsParElement[1] = c.Options;
    LImprimable->HauteurMin = c.HauteurMin;
    t.Source("Dupont");
    t.Rapport->LancerApercu();
    EXPECT_EQ(t.Rapport->NombrePagesApercu(), c.Pages) << c.Nom;
    EXPECT_EQ(LImprimable->Dessines, c.Dessines) << c.Nom;
    t.Rapport->LibererApercu();
  }
}
