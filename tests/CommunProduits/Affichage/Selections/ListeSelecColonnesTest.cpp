// The selection list's columns on a list of the headless back end: declared widths, names, the
// grid/content mapping, the fitting of widths, the user's moves, the sort cursors, the row heights
// and where merged cells draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
// Answers the display options each case sets, for every cell.
class TContenuColonnesEssai : public TContenuLignesEssai
{
  VN_CLASSE(TContenuColonnesEssai, TContenuLignesEssai)
public:
  bool GetOptionsAffichageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageCellule& AOptions) override
  {
    AOptions.FAfficherEnHtml = EnHtml;
    AOptions.ColsContenuAFusionner = Fusion;
    return true;
  }
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override
  {
    ColonnesTextes.push_back(AColonne);
    return TContenuLignesEssai::GetTexteCellule(AListe, AColonne, ALigne);
  }
  void SurDessinCellule(TListeSelec*, int32_t, int32_t, const TypeOptionsAffichageCellule&, TCanvas*, const TRect& ARect) override
  {
    RectsDessines.push_back(ARect);
  }
  int32_t GetHauteurLigne(TListeSelec* AListe, int32_t ALigne) override
  {
    return ALigne == 2 && HauteurLigne2 > 0 ? HauteurLigne2 : TContenuLignesEssai::GetHauteurLigne(AListe, ALigne);
  }
  int32_t HauteurLigne2 = 0;
  std::vector<int32_t> Fusion;
  std::vector<int32_t> ColonnesTextes;
  std::vector<TRect> RectsDessines;
  void SurChangementTri(TListeSelec*, int32_t AColonne1, int32_t AColonne2) override
  {
    Tris.push_back(std::to_string(AColonne1) + "," + std::to_string(AColonne2));
  }
  bool EnHtml = false;
  std::vector<std::string> Tris;
};

// A screen that keeps column 1 from being sorted.
class TListeSelecNonTriable : public TListeSelec
{
  VN_CLASSE(TListeSelecNonTriable, TListeSelec)
public:
  using TListeSelec::TListeSelec;

protected:
  std::vector<int32_t> GetColonnesNonTriables() const override { return {1}; }
};

class ListeSelecColonnesTest : public ListeSelecEssai
{
protected:
  // A plain list, so that the columns are the list's own.
  TListeSelec* Liste(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs, const TypeOptionsListeSelec& AOptions,
                     const std::vector<int32_t>& AMasquees = {})
  {
    TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
    L->SetParent(FFiche);
    L->SetAlign(alClient);
    L->DefinirColonnes(AColonnes, ALargeurs, AMasquees);
    EXPECT_TRUE(L->SetContenu(&FContenu, AOptions));
    return L;
  }
  static int32_t Largeur(TListeSelec* L, int32_t AColonne) { return L->ListeChoix()->GetLargeurColonneParNom(L->GetNomColonne(AColonne)); }

  TContenuColonnesEssai FContenu;
};

TEST_F(ListeSelecColonnesTest, UneLargeurSousLeMinimumEstReleveeEtSeuleLaColonneProportionnelleSuitLeCadre)
{
  TListeSelec* L = Liste({0, 1}, {5, -30}, {cSelecAvecColonnesManuelles});
  EXPECT_EQ(L->GetLargeurDeclaree(0), 10);
  EXPECT_EQ(L->GetLargeurDeclaree(1), -30);
  for (int32_t LCadre : {300, 420, 250}) {
    SCOPED_TRACE(LCadre);
    L->AjusterLargeursColonnes(LCadre, false, 0);
    EXPECT_EQ(Largeur(L, 1), 30);
    EXPECT_EQ(Largeur(L, 0), LCadre - L->GetLargeurFixe() - 30);
  }
  // The user may resize the proportional column only.
  for (const auto& [LColonneGrille, LAttendu] : std::vector<std::pair<int32_t, bool>>{{0, true}, {1, false}}) {
    bool LAutorise = true;
    L->ListeChoix()->AutoriserChangerTailleColonne(LColonneGrille, LAutorise);
    EXPECT_EQ(LAutorise, LAttendu) << LColonneGrille;
  }
}

TEST_F(ListeSelecColonnesTest, LesPoidsSePartagentLaPlaceArrondisAuPairEtLeResteVaALaDerniere)
{
  struct Cas
  {
    std::vector<int32_t> Poids;
    int32_t Place;
    std::vector<int32_t> Attendues;  // in the list control
    int32_t DerniereRetenue;  // the last column's stored width
  };
  const Cas cCas[] = {
    {{10, 20}, 100, {33, 67}, 67},
    {{10, 10, 20}, 50, {12, 12, 25}, 26},  // 12.5 goes to 12: the last takes the pixel left
    {{30, 30, 30}, 100, {33, 33, 33}, 34},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(c.Place);
    std::vector<int32_t> LColonnes;
    for (size_t i = 0; i < c.Poids.size(); ++i)
      LColonnes.push_back(static_cast<int32_t>(i));
    TListeSelec* L = Liste(LColonnes, c.Poids, {});
    L->AjusterLargeursColonnes(c.Place, true, 0);
    for (size_t i = 0; i < c.Attendues.size(); ++i)
      EXPECT_EQ(Largeur(L, static_cast<int32_t>(i)), c.Attendues[i]) << i;
    EXPECT_EQ(L->GetLargeurColonne(LColonnes.back()), c.DerniereRetenue);
  }
}

TEST_F(ListeSelecColonnesTest, UnAjustementQuiPasseraitSousLeMinimumSArreteApresLesColonnesDejaAjustees)
{
  TListeSelec* L = Liste({0, 1, 2}, {60, 30, 10}, {});
  L->AjusterLargeursColonnes(400, true, 0);
  const int32_t LAvant = L->GetLargeurColonne(2);
  L->AjusterLargeursColonnes(60, true, 0);
  EXPECT_EQ(Largeur(L, 0), 36);
  EXPECT_EQ(Largeur(L, 1), 18);
  // 6 pixels would be under the 10 of the minimum: the last column keeps its width.
  EXPECT_EQ(L->GetLargeurColonne(2), LAvant);
}

TEST_F(ListeSelecColonnesTest, UneColonneMasqueeResteDeclareeMaisNEstPasAffichee)
{
  for (bool LAvecCoche : {false, true}) {
    SCOPED_TRACE(LAvecCoche);
    TListeSelec* L = Liste({0, 1, 2}, {10, 10, 10}, LAvecCoche ? TypeOptionsListeSelec{cSelecAvecCheck} : TypeOptionsListeSelec{}, {1});
    EXPECT_EQ(L->GetColonnes(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(L->GetOrdreColonnes(), (std::vector<int32_t>{0, 2}));
    EXPECT_GE(L->ListeChoix()->NumeroColonne(L->GetNomColonne(1)), 0);
    EXPECT_FALSE(L->ListeChoix()->EstColonneVisible(L->GetNomColonne(1)));
    const int32_t d = LAvecCoche ? 1 : 0;
    EXPECT_EQ(L->GetColonneListe(0), d);
    EXPECT_EQ(L->GetColonneListe(2), 1 + d);
    EXPECT_EQ(L->GetColonneListe(1), -1);
    EXPECT_EQ(L->GetColonneContenu(1 + d), 2);
    EXPECT_EQ(L->GetColonneContenu(2 + d), -1);
    EXPECT_EQ(L->AvecColonneCoche(), LAvecCoche);
    if (LAvecCoche) {
      EXPECT_EQ(L->GetColonneContenu(0), -1);
      EXPECT_EQ(L->ListeChoix()->NomColonneAffichee(1), cNomColonneCoche);
    }
  }
}

TEST_F(ListeSelecColonnesTest, LesNomsParDefautEtLesTitres)
{
  TListeSelec* L = Liste({0, 1, 2}, {10, 10, 10}, {});
  EXPECT_EQ(L->GetNomColonne(2), "TListeSelec_2");
  EXPECT_EQ(L->GetColonneDeNom("TListeSelec_1"), 1);
  L->DefinirColonnes({0, 1}, {10, 10}, {}, {"Nom", "Prénom"});
  EXPECT_EQ(L->GetNomColonne(1), "Prénom");
  EXPECT_EQ(L->GetColonneDeNom("Nom"), 0);
  EXPECT_EQ(L->GetColonneDeNom("TListeSelec_1"), -1);
  EXPECT_GE(L->ListeChoix()->NumeroColonne("Prénom"), 0);
}

TEST_F(ListeSelecColonnesTest, LaColonneDesCochesNeSeDeplacePasEtNeRecoitPasDeColonne)
{
  TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
  L->SetParent(FFiche);
  L->ListeChoix()->SetAvecBoutonCle(true);
  L->DefinirColonnes({0, 1}, {10, 10});
  ASSERT_TRUE(L->SetContenu(&FContenu, {cSelecAvecCheck, cSelecAvecColonnesManuelles}));
  const struct
  {
    int32_t De, Vers;
    bool Permis;
  } cCas[] = {{0, 2, false}, {2, 0, false}, {1, 2, true}, {2, 1, true}};
  for (const auto& c : cCas)
    EXPECT_EQ(L->ListeChoix()->DoAutoriserDeplacementColonne(c.De, c.Vers), c.Permis) << c.De << ">" << c.Vers;
}

TEST_F(ListeSelecColonnesTest, UnCurseurDeTriHorsDesColonnesDeclareesRevientALaColonneDeTri)
{
  TListeSelec* L = Liste({0, 1}, {10, 10}, {cSelecAvecCheck});
  L->ListeChoix()->SetNombreTris(1);
  L->ListeChoix()->SetNomColonneTri(1, "TListeSelec_1");
  L->SurChangementTriListe(TriChange1);
  EXPECT_EQ(L->GetTriColonne1(), 1);
  ASSERT_FALSE(FContenu.Tris.empty());
  EXPECT_EQ(FContenu.Tris.back(), "1,-1");
  // The check column is no declared column.
  L->ListeChoix()->SetNomColonneTri(1, cNomColonneCoche);
  L->SurChangementTriListe(TriChange1);
  EXPECT_EQ(L->GetTriColonne1(), 1);
  EXPECT_EQ(L->ListeChoix()->GetNomColonneTri(1), "TListeSelec_1");
}

TEST_F(ListeSelecColonnesTest, LesCoordonneesDeLaGrilleDeviennentDesCellulesDuContenu)
{
  TListeSelec* L = Liste({0, 1}, {10, 10}, {cSelecAvecCheck, cSelecAvecLigneNouveau});
  L->SetNombreLignesFixes(1);
  const int32_t f = L->ListeChoix()->FixedRows();
  ASSERT_EQ(f, 2);
  EXPECT_EQ(L->GetCoordSelec({0, f}), TypeCoordListeSelec::Create(-1, 0));
  EXPECT_EQ(L->GetCoordSelec({2, f + 3}), TypeCoordListeSelec::Create(1, 3));
  EXPECT_EQ(L->GetCoordSelec({1, f - 1}), TypeCoordListeSelec::Create(0, -1));
  EXPECT_EQ(L->GetCoordSelec({-1, -1}), TypeCoordListeSelec::Create(0, L->ListeChoix()->RowCount() - f));
  for (const auto& [LLigne, LInvalide] : std::vector<std::pair<int32_t, bool>>{{-2, true}, {-1, false}, {0, false}})
    EXPECT_EQ(L->EstLigneInvalide(LLigne), LInvalide) << LLigne;
  // The data rows stay when the title rows change.
  const int32_t LDonnees = L->ListeChoix()->RowCount() - f;
  L->SetNombreLignesFixes(2);
  EXPECT_EQ(L->ListeChoix()->FixedRows(), 3);
  EXPECT_EQ(L->ListeChoix()->RowCount() - 3, LDonnees);
}

TEST_F(ListeSelecColonnesTest, LesCellulesFusionneesCouvrentLaLigneUnePlageDeColonnesOuDesLignes)
{
  TListeSelec* L = Liste({0, 1, 2}, {-50, -60, -70}, {});
  const int32_t r = L->GetRangVue(1);
  auto Rect = [L](int32_t c, int32_t ARow) { return L->ListeChoix()->CellRect(c, ARow); };
  TypeOptionsAffichageCellule LOptions;
  LOptions.FusionLigneEntiere = true;
  auto LFusion = L->GetFusionCellule(LOptions, 1, r, Rect(1, r));
  EXPECT_EQ(LFusion.Rect.Left, Rect(0, r).Left);
  EXPECT_EQ(LFusion.Rect.Right, Rect(2, r).Right);
  EXPECT_EQ(LFusion.ColonneTete, 0);
  EXPECT_EQ(LFusion.Largeur, 180);

  LOptions = {};
  LOptions.ColsContenuAFusionner = {1, 2};
  LFusion = L->GetFusionCellule(LOptions, 2, r, Rect(2, r));
  EXPECT_EQ(LFusion.Rect.Left, Rect(1, r).Left);
  EXPECT_EQ(LFusion.Rect.Right, Rect(2, r).Right);
  EXPECT_EQ(LFusion.ColonneTete, 1);
  EXPECT_EQ(LFusion.Largeur, 130);
  // A column outside the merge keeps its own cell.
  LFusion = L->GetFusionCellule(LOptions, 0, r, Rect(0, r));
  EXPECT_EQ(LFusion.Rect, Rect(0, r));
  EXPECT_EQ(LFusion.ColonneTete, 0);

  LOptions = {};
  LOptions.RowsViewAFusionner = {r, r + 2};
  LFusion = L->GetFusionCellule(LOptions, 0, r, Rect(0, r));
  EXPECT_EQ(LFusion.Rect.Bottom, Rect(0, r + 2).Bottom);
  EXPECT_FALSE(LFusion.Couverte);
  EXPECT_TRUE(L->GetFusionCellule(LOptions, 0, r + 1, Rect(0, r + 1)).Couverte);
  EXPECT_FALSE(L->GetFusionCellule(LOptions, 0, r + 3, Rect(0, r + 3)).Couverte);
}

TEST_F(ListeSelecColonnesTest, LaHauteurDUneLigneSuitSonTexteOuSonHtml)
{
  for (bool LHtml : {false, true}) {
    SCOPED_TRACE(LHtml);
    FContenu.EnHtml = LHtml;
    FContenu.Textes = {"Court", "Un texte bien trop long pour tenir sur une seule ligne d'une colonne aussi étroite que celle-ci", "Court",
                       "Court", "Court"};
    TListeSelec* L = Liste({0}, {-80}, {cSelecAdapterHauteurLignes});
    const int32_t LDefaut = L->ListeChoix()->DefaultRowHeight();
    L->AjusterHauteurLigne(0);
    L->AjusterHauteurLigne(1);
    EXPECT_EQ(L->ListeChoix()->GetRowHeights(L->GetRangVue(0)), LDefaut);
    EXPECT_GT(L->ListeChoix()->GetRowHeights(L->GetRangVue(1)), LDefaut);
  }
}
TEST_F(ListeSelecColonnesTest, LesColonnesDuCadreSontDesColonnesDeSelectionEtSuiventLeCadre)
{
  TListeSelec* L = Liste({0, 1, 2}, {10, -40, 10}, {}, {2});
  L->DefinirEnsemblesColonnes({1}, {2});
  for (int32_t c : {0, 1, 2}) {
    SCOPED_TRACE(c);
    auto* LColonne = dynamic_cast<TInfoColonneListeSelec*>(L->ListeChoix()->GetInfoColonneParNom(L->GetNomColonne(c)));
    ASSERT_NE(LColonne, nullptr);
    EXPECT_EQ(LColonne->GetColContenu(), static_cast<uint32_t>(c));
    EXPECT_EQ(LColonne->GetEditable(), c != 0);
  }
  // A width set by hand is taken as it is; a declared one is a new declaration.
  L->SetLargeurColonne(1, 55, true);
  EXPECT_EQ(Largeur(L, 1), 55);
  EXPECT_EQ(L->GetLargeurDeclaree(1), -40);
  L->SetLargeurColonne(1, -45, false);
  EXPECT_EQ(Largeur(L, 1), 45);
  EXPECT_EQ(L->GetLargeurDeclaree(1), -45);
}

TEST_F(ListeSelecColonnesTest, UnDeplacementParLUtilisateurRelitLOrdreEtPrevientLeProprietaire)
{
  TListeSelec* L = Liste({0, 1, 2}, {10, 10, 10}, {cSelecAvecCheck, cSelecAvecColonnesManuelles});
  int LChangements = 0;
  L->FSurChangementColonnes = [&LChangements](TListeSelec*) { ++LChangements; };
  L->ListeChoix()->DeplacerColonne(L->GetNomColonne(2), 2);
  ASSERT_TRUE(L->ListeChoix()->OnColumnMoved);
  L->ListeChoix()->OnColumnMoved(L->ListeChoix(), 3, 1);
  EXPECT_EQ(L->GetColonnes(), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(L->GetOrdreColonnes(), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(L->GetColonneListe(2), 1);
  EXPECT_EQ(LChangements, 1);
  // No move, nothing told.
  L->ListeChoix()->OnColumnMoved(L->ListeChoix(), 2, 2);
  EXPECT_EQ(LChangements, 1);
}

TEST_F(ListeSelecColonnesTest, UneCelluleFusionneeMontreLaColonneDeTeteSurTouteLaPlage)
{
  TListeSelec* L = Liste({0, 1, 2}, {-50, -60, -70}, {});
  FContenu.Fusion = {0, 1};
  const int32_t r = L->GetRangVue(0);
  auto* LSeconde = L->ListeChoix()->GetInfoColonneParNom(L->GetNomColonne(1));
  TRect LRect = L->ListeChoix()->CellRect(1, r);
  FContenu.ColonnesTextes.clear();
  FContenu.RectsDessines.clear();
  LSeconde->DessinerCellule(1, r, LRect, {});
  EXPECT_EQ(FContenu.ColonnesTextes, std::vector<int32_t>{0});
  ASSERT_EQ(FContenu.RectsDessines.size(), 1u);
  EXPECT_EQ(FContenu.RectsDessines[0].Left, L->ListeChoix()->CellRect(0, r).Left);
  EXPECT_EQ(FContenu.RectsDessines[0].Right, L->ListeChoix()->CellRect(1, r).Right);
  // A row covered by a span draws nothing.
  FContenu.Fusion.clear();
  TypeOptionsAffichageCellule LOptions;
  LOptions.RowsViewAFusionner = {r - 1, r};
  EXPECT_TRUE(L->GetFusionCellule(LOptions, 1, r, LRect).Couverte);
}
TEST_F(ListeSelecColonnesTest, SansAdaptationChaqueLigneALaHauteurQueDonneLeContenu)
{
  FContenu.HauteurLigne2 = 41;
  TListeSelec* L = Liste({0}, {10}, {});
  EXPECT_EQ(L->ListeChoix()->GetRowHeights(L->GetRangVue(2)), 41);
  EXPECT_EQ(L->ListeChoix()->GetRowHeights(L->GetRangVue(1)), L->ListeChoix()->DefaultRowHeight());
}

TEST_F(ListeSelecColonnesTest, LesLargeursParDefautReviennentAuxLargeursDeclareesDesColonnesManuelles)
{
  for (bool LManuelles : {true, false}) {
    SCOPED_TRACE(LManuelles);
    TListeSelec* L = Liste({0, 1}, {-60, -40}, LManuelles ? TypeOptionsListeSelec{cSelecAvecColonnesManuelles} : TypeOptionsListeSelec{});
    L->SetLargeurColonne(0, 90, true);
    const bool LTraitee = L->ListeChoix()->OnActionPersoColonne && L->ListeChoix()->OnActionPersoColonne(L->ListeChoix(), pcParDefaut);
    EXPECT_EQ(LTraitee, LManuelles);
    if (LManuelles) {
      EXPECT_EQ(Largeur(L, 0), 60);
      EXPECT_EQ(L->GetLargeurColonne(0), -60);
    }
  }
}
TEST_F(ListeSelecColonnesTest, NiLaColonneDesCochesNiUneColonneNonTriableNeSeTrient)
{
  auto* L = TListeSelec::CreateIntegree<TListeSelecNonTriable>(FFiche, nullptr);
  L->SetParent(FFiche);
  L->DefinirColonnes({0, 1}, {10, 10});
  ASSERT_TRUE(L->SetContenu(&FContenu, {cSelecAvecCheck}));
  ASSERT_TRUE(L->ListeChoix()->SurAutoriserTri);
  for (const auto& [LNom, LPermis] :
       std::vector<std::pair<std::string, bool>>{{cNomColonneCoche, false}, {L->GetNomColonne(0), true}, {L->GetNomColonne(1), false}}) {
    bool LAutorise = true;
    L->ListeChoix()->SurAutoriserTri(L->ListeChoix(), 1, 0, LNom, LAutorise);
    EXPECT_EQ(LAutorise, LPermis) << LNom;
  }
}
TEST_F(ListeSelecColonnesTest, UneColonneElargieALaSourisPrendSurLaDerniere)
{
  TListeSelec* L = TListeSelec::CreateIntegree(FFiche, nullptr);
  L->SetParent(FFiche);
  L->SetAlign(alClient);
  L->SetNombreLignesFixes(1);
  L->DefinirColonnes({0, 1}, {10, 10});
  ASSERT_TRUE(L->SetContenu(&FContenu, {cSelecAvecColonnesManuelles}));
  int LChangements = 0;
  L->FSurChangementColonnes = [&LChangements](TListeSelec*) { ++LChangements; };
  const int32_t LAvant0 = L->GetLargeurColonne(0);
  const int32_t LAvant1 = L->GetLargeurColonne(1);
  TVarneListe* G = L->Grille();
  const TRect LTitre = G->CellRect(0, 0);
  const int32_t x = LTitre.Right, y = (LTitre.Top + LTitre.Bottom) / 2;
  FFiche->Show();
  G->MouseMove({}, x, y);
  G->MouseDown(mbLeft, {}, x, y);
  ASSERT_EQ(G->GetEtatSouris(), TVarneListe::RedimColonne);
  G->MouseMove(TShiftState{ssLeft}, x + 20, y);
  G->MouseUp(mbLeft, {}, x + 20, y);
  EXPECT_EQ(L->GetLargeurColonne(0), LAvant0 + 20);
  EXPECT_EQ(L->GetLargeurColonne(1), LAvant1 - 20);
  EXPECT_EQ(Largeur(L, 1), LAvant1 - 20);
  EXPECT_GE(LChangements, 1);
}
}  // namespace
