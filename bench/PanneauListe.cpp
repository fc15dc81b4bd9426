// The list panel over 100,000 rows of 10 columns (texts, numbers, glyphs) bound to a display
// table, in a 1920 x 1080 form: one frame of scrolling by a page through the vertical bar, then
// the repaint of the grid's image, against filling and writing the same visible cells' texts
// and glyphs on a canvas directly, in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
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

void PageSuivanteParLaBarreEtRepeinte(benchmark::State& AEtat)
{
  TListeBanc B;
  TVarneListe* G = B.Liste->Grille();
  TVnScrollBar* LBarre = B.Liste->AscenseurV()->ScrollBar();
  for (auto _ : AEtat) {
    PageSuivante(AEtat, G, LBarre);
    G->PeindreImage();
    benchmark::DoNotOptimize(G->ImageHorsEcran().CouleurPixel(10, 30));
  }
  AEtat.counters["premiere_ligne"] = G->TopRow();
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
}  // namespace

BENCHMARK(PageSuivanteParLaBarreEtRepeinte)->Unit(benchmark::kMillisecond);
BENCHMARK(PageSuivanteSansRepeindre)->Unit(benchmark::kMillisecond);
BENCHMARK(MemesCellulesSurLeCanvas)->Unit(benchmark::kMillisecond);
VN_BANC_MAIN();
