// The list panel over 100,000 rows of 10 columns (texts, numbers, glyphs) bound to a display
// table, in a 1920 x 1080 form: one frame of scrolling by a page through the vertical bar, then
// the repaint of the grid's image, against filling and writing the same visible cells' texts
// and glyphs on a canvas directly, and against a hand-written grid drawing the same cells with
// Cairo and Pango alone (one layout reused), whose time each frame also takes: the counter
// "rapport" is the panel's frame over that grid's, in the same run.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "bench/MainBanc.h"

struct TypeLigneListeBanc
{
  int32_t Rang = 0;
  bool Visible = true;
  uint32_t ValeurTri = 0;
  std::string Nom;
};
VN_RECORD(TypeLigneListeBanc, VN_CHAMP(Rang), VN_CHAMP(Visible), VN_CHAMP(ValeurTri), VN_CHAMP(Nom));

namespace
{
constexpr int32_t Lignes = 100000, Colonnes = 10, Largeur = 180;
constexpr TypeCodeChar Etoile = 0xEA42;

class TTableListeBanc : public TXiTableAffListe<TypeLigneListeBanc>
{
  VN_CLASSE(TTableListeBanc, TXiTableAffListe<TypeLigneListeBanc>)
public:
  TTableListeBanc() { DefinirChamps("", "", "", "", "ValeurTri", "Visible"); }
};

std::string NombreLigne(int32_t ARang, int32_t ACol) { return std::to_string((ARang * 7 + ACol) % 1000) + ",25"; }

// Column kind by its number: a text, a number or a glyph.
class TColonneListeBanc : public TInfoColonne
{
  VN_CLASSE(TColonneListeBanc, TInfoColonne)
public:
  TColonneListeBanc() = default;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    TypeLigneListeBanc LLigne;
    if (!Table->Lire(ANumero, LLigne))
      return false;
    switch (Numero % 3) {
      case 1: AInfosCell.CreateStd(LLigne.Nom, taLeftJustify, ""); break;
      case 2: AInfosCell.CreateNombre(((LLigne.Rang * 7 + Numero) % 1000) + 0.25, 2, azVide, false); break;
      default:
        AInfosCell.CreateGlyvoFontInfos(TypeInfoChar::CreateBasic(Etoile, 0x0080FF, efsNormal, rGrand), taCenter, taVerticalCenter);
        break;
    }
    return true;
  }
  TTableListeBanc* Table = nullptr;  // weak
};

struct TListeBanc
{
  TListeBanc()
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    Fiche = Creer<TForm>(Application);
    Fiche->SetBounds(0, 0, 1920, 1080);
    Table = Creer<TTableListeBanc>();
    GardeTable = IPtr<IAvecConteneur>(Table);
    for (int32_t r = 1; r <= Lignes; ++r)
      (void)Table->Ajouter(TypeLigneListeBanc{r, true, static_cast<uint32_t>(r), "Élève " + std::to_string(r)});
    Table->Retrier();
    Table->RafraichirClassementAffichage();
    Liste = Creer<TVnSkinListe>(Fiche);
    Liste->SetBounds(0, 0, 1920, 1080);
    Liste->SetParent(Fiche);
    for (int32_t c = 0; c < Colonnes; ++c) {
      auto* LColonne = Creer<TColonneListeBanc>();
      LColonne->CreateNom("C" + std::to_string(c), Largeur, "");
      LColonne->Autorisee = true;
      LColonne->Table = Table;
      (void)Liste->AjouterColonne(LColonne);
    }
    Liste->SetFixedCols(1);
    Liste->SetInterfaceurListe(Table->Interfaceur());
    Liste->SetRowCount(Lignes + 1);
    Liste->Reorganiser();
    Liste->Grille()->PeindreImage();
  }
  ~TListeBanc()
  {
    Liste->SetInterfaceurListe(nullptr);
    Fiche->Free();
    GardeTable = nullptr;
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TForm* Fiche = nullptr;
  TVnSkinListe* Liste = nullptr;  // owned by the form
  TTableListeBanc* Table = nullptr;  // weak: GardeTable holds it
  IPtr<IAvecConteneur> GardeTable;
};

// The visible cells drawn as a hand-written grid would: white fills, the grid's lines, the texts
// and the glyphs through one Pango layout, each font description made once.
class TGrilleCairoPango
{
public:
  TGrilleCairoPango(const TListeBanc& AListe, int32_t ALargeur, int32_t AHauteur, int32_t AHauteurLigne)
      : Liste(AListe), Image(ALargeur, AHauteur), HauteurLigne(AHauteurLigne), Visibles(AHauteur / (AHauteurLigne + 1))
  {
    Cairo = cairo_create(Image.Surface());
    Layout = pango_layout_new(ContextePango());
    pango_layout_set_single_paragraph_mode(Layout, TRUE);
    Texte = pango_font_description_from_string("Arial 9");
    Glyphe = pango_font_description_from_string((std::string(NomPoliceGlyvo) + " 14").c_str());
    char LUtf8[8] = {};
    EtoileUtf8.assign(LUtf8, static_cast<size_t>(g_unichar_to_utf8(Etoile, LUtf8)));
  }
  ~TGrilleCairoPango()
  {
    pango_font_description_free(Glyphe);
    pango_font_description_free(Texte);
    g_object_unref(Layout);
    cairo_destroy(Cairo);
  }
  TGrilleCairoPango(const TGrilleCairoPango&) = delete;
  TGrilleCairoPango& operator=(const TGrilleCairoPango&) = delete;

  // The page whose first row is APremiere (a rank of the display order).
  void Peindre(int32_t APremiere)
  {
    cairo_set_source_rgb(Cairo, 1, 1, 1);
    for (int32_t r = 0; r < Visibles; ++r)
      for (int32_t c = 0; c < Colonnes; ++c)
        cairo_rectangle(Cairo, c * (Largeur + 1), (r + 1) * (HauteurLigne + 1), Largeur, HauteurLigne);
    cairo_fill(Cairo);
    cairo_set_source_rgb(Cairo, 0.75, 0.75, 0.75);
    cairo_set_line_width(Cairo, 1);
    for (int32_t r = 0; r <= Visibles; ++r) {
      cairo_move_to(Cairo, 0, (r + 1) * (HauteurLigne + 1) - 0.5);
      cairo_rel_line_to(Cairo, Colonnes * (Largeur + 1), 0);
    }
    for (int32_t c = 1; c <= Colonnes; ++c) {
      cairo_move_to(Cairo, c * (Largeur + 1) - 0.5, HauteurLigne + 1);
      cairo_rel_line_to(Cairo, 0, Visibles * (HauteurLigne + 1));
    }
    cairo_stroke(Cairo);
    const PangoFontDescription* LCourante = nullptr;
    for (int32_t r = 0; r < Visibles; ++r) {
      TypeLigneListeBanc LLigne;
      (void)Liste.Table->Lire(Liste.Table->GetClassementTri()->NumeroAuRang(APremiere + r), LLigne);
      const int32_t Y = (r + 1) * (HauteurLigne + 1);
      for (int32_t c = 0; c < Colonnes; ++c) {
        const int32_t LGenre = (c + 1) % 3;
        const PangoFontDescription* LPolice = LGenre == 0 ? Glyphe : Texte;
        if (LPolice != LCourante)
          pango_layout_set_font_description(Layout, LCourante = LPolice);
        const std::string LNombre = LGenre == 2 ? NombreLigne(LLigne.Rang, c + 1) : std::string();
        const std::string& LTexte = LGenre == 0 ? EtoileUtf8 : LGenre == 1 ? LLigne.Nom : LNombre;
        pango_layout_set_text(Layout, LTexte.data(), static_cast<int>(LTexte.size()));
        int LL = 0, LH = 0;
        pango_layout_get_pixel_size(Layout, &LL, &LH);
        const int32_t X = c * (Largeur + 1) + (LGenre == 0 ? (Largeur - LL) / 2 : LGenre == 1 ? 4 : Largeur - 4 - LL);
        if (LGenre == 0)
          cairo_set_source_rgb(Cairo, 1, 0.5, 0);
        else
          cairo_set_source_rgb(Cairo, 0, 0, 0);
        cairo_move_to(Cairo, X, Y + (HauteurLigne - LH) / 2);
        pango_cairo_show_layout(Cairo, Layout);
      }
    }
    cairo_surface_flush(Image.Surface());
  }
  int32_t Page(int32_t APremiere) const { return APremiere + Visibles > Lignes - Visibles ? 1 : APremiere + Visibles; }
  uint32_t Pixel() { return static_cast<uint32_t>(Image.CouleurPixel(10, 30)); }

  const TListeBanc& Liste;
  TBitmap Image;
  const int32_t HauteurLigne, Visibles;

private:
  cairo_t* Cairo = nullptr;
  PangoLayout* Layout = nullptr;
  PangoFontDescription* Texte = nullptr;
  PangoFontDescription* Glyphe = nullptr;
  std::string EtoileUtf8;
};

using THorloge = std::chrono::steady_clock;
double Secondes(THorloge::time_point ADebut) { return std::chrono::duration<double>(THorloge::now() - ADebut).count(); }

// One page down through the bar; back to the top, untimed, before the end, so that every frame
// scrolls by a full page.
void PageSuivante(benchmark::State& AEtat, TVarneListe* AGrille, TVnScrollBar* ABarre)
{
  if (AGrille->TopRow() > Lignes - 200) {
    AEtat.PauseTiming();
    ABarre->Scroll(scTop);
    AEtat.ResumeTiming();
  }
  ABarre->Scroll(scPageDown);
}

// Each frame is followed, untimed, by a frame of the hand-written grid over the same number of
// rows: "rapport" holds the two totals, taken under the same load.
void PageSuivanteParLaBarreEtRepeinte(benchmark::State& AEtat)
{
  TListeBanc B;
  TVarneListe* G = B.Liste->Grille();
  TVnScrollBar* LBarre = B.Liste->AscenseurV()->ScrollBar();
  TGrilleCairoPango LReference(B, G->GetWidth(), G->GetHeight(), G->DefaultRowHeight());
  double LPanneau = 0, LGrille = 0;
  int32_t LPremiere = 1;
  for (auto _ : AEtat) {
    const THorloge::time_point LDebut = THorloge::now();
    PageSuivante(AEtat, G, LBarre);
    G->PeindreImage();
    benchmark::DoNotOptimize(G->ImageHorsEcran().CouleurPixel(10, 30));
    LPanneau += Secondes(LDebut);
    AEtat.PauseTiming();
    const THorloge::time_point LDebutGrille = THorloge::now();
    LReference.Peindre(LPremiere = LReference.Page(LPremiere));
    benchmark::DoNotOptimize(LReference.Pixel());
    LGrille += Secondes(LDebutGrille);
    AEtat.ResumeTiming();
  }
  AEtat.counters["premiere_ligne"] = G->TopRow();
  AEtat.counters["CairoPango_ms"] = LGrille * 1000 / static_cast<double>(AEtat.iterations());
  AEtat.counters["rapport"] = LGrille > 0 ? LPanneau / LGrille : 0;
}

// The scroll and the layout it brings, without the repaint: what the frame spends before painting.
void PageSuivanteSansRepeindre(benchmark::State& AEtat)
{
  TListeBanc B;
  TVarneListe* G = B.Liste->Grille();
  TVnScrollBar* LBarre = B.Liste->AscenseurV()->ScrollBar();
  for (auto _ : AEtat) {
    PageSuivante(AEtat, G, LBarre);
    benchmark::DoNotOptimize(G->TopRow());
  }
}

// The texts and glyphs of the same visible cells, each cell filled and written on a canvas.
void MemesCellulesSurLeCanvas(benchmark::State& AEtat)
{
  TListeBanc B;
  TVarneListe* G = B.Liste->Grille();
  const int32_t LLargeur = G->GetWidth(), LHauteur = G->GetHeight();
  const int32_t LHauteurLigne = G->DefaultRowHeight();
  const int32_t LVisibles = LHauteur / (LHauteurLigne + 1);
  TBitmap LImage(LLargeur, LHauteur);
  TCanvas& C = LImage.Canvas();
  C.Font().SetName("Arial");
  C.Font().SetSize(9);
  const TypeInfoChar LEtoile = TypeInfoChar::CreateBasic(Etoile, 0x0080FF, efsNormal, rGrand);
  int32_t LPremiere = 1;
  for (auto _ : AEtat) {
    LPremiere = LPremiere + LVisibles > Lignes - LVisibles ? 1 : LPremiere + LVisibles;
    for (int32_t r = 0; r < LVisibles; ++r) {
      TypeLigneListeBanc LLigne;
      (void)B.Table->Lire(B.Table->GetClassementTri()->NumeroAuRang(LPremiere + r), LLigne);
      for (int32_t c = 0; c < Colonnes; ++c) {
        const TRect R = Bounds(c * (Largeur + 1), (r + 1) * (LHauteurLigne + 1), Largeur, LHauteurLigne);
        C.Brush().SetStyle(bsSolid);
        C.Brush().SetColor(clWhite);
        C.FillRect(R);
        C.Brush().SetStyle(bsClear);
        const int32_t LGenre = (c + 1) % 3;
        if (LGenre == 0)
          DessinerInfoChar(C, Rect(R.Left + 80, R.Top + 1, R.Left + 100, R.Bottom - 1), LEtoile, taLeftJustify, taAlignTop, clWhite);
        else
          DessinerTexte(C, R.Left + 4, R.Top + 3, Largeur - 8, LHauteurLigne - 4,
                        LGenre == 1 ? LLigne.Nom : NombreLigne(LLigne.Rang, c + 1), LGenre == 1 ? atGauche : atDroite, {},
                        {odtUneLigne, odtSansEllipse}, clNone);
      }
    }
    benchmark::DoNotOptimize(LImage.CouleurPixel(10, 30));
  }
  AEtat.counters["lignes_visibles"] = LVisibles;
}

// The same visible cells drawn with Cairo and Pango directly, one layout reused.
void MemesCellulesCairoPango(benchmark::State& AEtat)
{
  TListeBanc B;
  TVarneListe* G = B.Liste->Grille();
  TGrilleCairoPango LGrille(B, G->GetWidth(), G->GetHeight(), G->DefaultRowHeight());
  int32_t LPremiere = 1;
  for (auto _ : AEtat) {
    LGrille.Peindre(LPremiere = LGrille.Page(LPremiere));
    benchmark::DoNotOptimize(LGrille.Pixel());
  }
  AEtat.counters["lignes_visibles"] = LGrille.Visibles;
}
}  // namespace

BENCHMARK(PageSuivanteParLaBarreEtRepeinte)->Unit(benchmark::kMillisecond);
BENCHMARK(PageSuivanteSansRepeindre)->Unit(benchmark::kMillisecond);
BENCHMARK(MemesCellulesSurLeCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(MemesCellulesCairoPango)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
