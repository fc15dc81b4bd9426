// Rows dragged by the mouse out of a list: deleted outside it, moved inside it, received by
// another list; the destination clamped into the data area, the look given although the drag
// starts outside the grid, and a tree node moved by the mouse.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
TPoint Decale(TPoint A, int DX) { return {A.X + DX, A.Y}; }
std::string Coord(const TListCoord& A) { return std::to_string(A.X) + "," + std::to_string(A.Y); }
const char* Genre(TDropTargetInfo A) { return A == dtiExchangePos ? "echange" : A == dtiReceiveDrop ? "recu" : "sortie"; }

// What the screens of the lists hear; the drag over is accepted where the test says.
struct TEcouteGlisser : TObject
{
  std::vector<std::string> Notes;
  std::vector<TListCoord> Destinations;
  std::vector<TDragState> Etats;
  int Suppressions = 0;
  bool Accepter = false;
  bool SaufOrigine = true;  // refused over the origin's row
  TDragAction Action = dlaChangerPosition;
  TDropLinePosition Ligne = dlpNone;

  int Creations = 0;
  bool Creer = true;
  std::string TitreDonne;

  bool LeverALaSuppression = false;

  void Supprimer(TObject*)
  {
    ++Suppressions;
    if (LeverALaSuppression)
      throw EInvalidListOperation("suppression impossible");
  }
  bool Creation(TControl*, const TListCoord&, TDragControlVarne*)
  {
    ++Creations;
    return Creer;
  }
  std::string Titre(TObject*, int32_t, int32_t) { return TitreDonne; }
  void Infos(TObject* ASender, TDragControlVarne* ADrag, TDragState AEtat, const TListCoord& AOrigine, const TListCoord& ADestination)
  {
    Destinations.push_back(ADestination);
    Etats.push_back(AEtat);
    if (!Accepter || (SaufOrigine && ADrag->OnOrigin() && AOrigine.Y == ADestination.Y))
      return;
    ADrag->SetAcceptDrag(true);
    ADrag->SetLookDragAction(Action);
    ADrag->OverlayLine = Ligne;
  }
  void Depot(TObject* ASender, TDragControlVarne*, TDropTargetInfo AGenre, const TListCoord& AOrigine, const TListCoord& ADestination)
  {
    Notes.push_back(static_cast<TComponent*>(ASender)->GetName() + " " + Genre(AGenre) + " " + Coord(AOrigine) + ">" + Coord(ADestination));
  }
};

// Two bound lists side by side on a shown form: L (the fixture's) and L2.
class GlisserLignes : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->SetBounds(100, 100, 700, 400);
    L->SetName("L");
    Colonnes(3, 80, 11);
    Numeros = Lier();
    L2 = Creer<TPanneauListeEssai>(FFiche);
    L2->SetName("L2");
    L2->SetBounds(400, 0, 280, 300);
    L2->SetParent(FFiche);
    for (int32_t i = 1; i <= 3; ++i)
      (void)L2->AjouterColonne(Creer<TColonneDonneesEssai>("D" + std::to_string(i), 80));
    L2->SetFixedCols(1);
    L2->SetRowCount(11);
    Interfaceur2 = Creer<TInterfaceurDonneesEssai>();
    Garde2 = IPtr<IInterfaceurListe>(Interfaceur2);
    (void)Interfaceur2->Remplir(10);
    L2->SetInterfaceurListe(Garde2);
    for (TVnCustomSkinListe* p : {static_cast<TVnCustomSkinListe*>(L), static_cast<TVnCustomSkinListe*>(L2)}) {
      p->SurSuppression = TNotifyEvent(&Ecoute, &TEcouteGlisser::Supprimer);
      p->OnDragInfos = TEvenementDragInfos(&Ecoute, &TEcouteGlisser::Infos);
      p->OnDropInfos = TEvenementDropInfos(&Ecoute, &TEcouteGlisser::Depot);
    }
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    if (GlissementEnCours())
      AnnulerGlisser();
    SkinListePanneauEssai::TearDown();
  }
  static TPoint Centre(TVnCustomSkinListe* AListe, int32_t ACol, int32_t ARow)
  {
    const TRect r = AListe->Grille()->CellRect(ACol, ARow);
    return AListe->Grille()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  static void Souris(UINT AMessage, TPoint AEcran, WPARAM ATouches)
  {
    InjecterSouris(AMessage, AEcran, ATouches);
    Application->ProcessMessages();
  }
  // Pressed on a cell of L, the pointer moved out of the double-click area: the drag starts.
  void Presser(TPoint ADepart)
  {
    Souris(WM_MOUSEMOVE, ADepart, 0);
    Souris(WM_LBUTTONDOWN, ADepart, MK_LBUTTON);
    Souris(WM_MOUSEMOVE, Decale(ADepart, 12), MK_LBUTTON);
  }
  // The whole gesture from a cell of L to a screen point, released there.
  void Glisser(TPoint ADepart, const std::vector<TPoint>& AChemin)
  {
    Presser(ADepart);
    for (const TPoint& p : AChemin)
      Souris(WM_MOUSEMOVE, p, MK_LBUTTON);
    Souris(WM_LBUTTONUP, AChemin.empty() ? ADepart : AChemin.back(), 0);
  }
  // The grid is back at rest after a drag.
  void AuRepos(TVarneListe* AGrille)
  {
    EXPECT_EQ(AGrille->DragEnCours(), nullptr);
    EXPECT_FALSE(AGrille->Dragging());
    EXPECT_FALSE(AGrille->TimerActif(TVarneListe::TimerDefilementGlisser));
    EXPECT_EQ(Coord(AGrille->GetOrigineDrag()), "-1,-1");
    EXPECT_EQ(Coord(AGrille->GetDestinationDrag()), "-1,-1");
    EXPECT_EQ(AGrille->GetEtatCreation(), 0);
    EXPECT_FALSE(GlissementEnCours());
  }

  TPanneauListeEssai* L2 = nullptr;  // owned by the form
  TInterfaceurDonneesEssai* Interfaceur2 = nullptr;
  IPtr<IInterfaceurListe> Garde2;
  TEcouteGlisser Ecoute;
  std::vector<uint32_t> Numeros;  // of L, by rank
};
}  // namespace

// Whether a press and a move start the drag: the permissions, the grouping rows, the screen's
// answer and the title (an empty one cancels the drag without a word).
TEST_F(GlisserLignes, CeQuiPermetLeDemarrage)
{
  TypeInfoCumul LGroupe;
  LGroupe.CreateLevel(true, 1, 2, dcLigne);
  LGroupe.Texte = "Groupe";
  struct TCas
  {
    const char* Nom;
    TKltOptions Options;
    std::optional<TypeOptionsCumul> Groupe;  // the pressed row is a grouping row
    bool Creer;
    const char* Titre;
    bool SansTexte;  // the pressed cell gives no information
    bool Demarre;
    int Creations;
    const char* TitreFinal;
  };
  const TCas LCas[] = {
    {"no drag option", {}, std::nullopt, true, "", false, false, 0, ""},
    {"deletion", {AvecSuppression}, std::nullopt, true, "", false, true, 1, "C2:"},
    {"move, the screen's title", {AvecDragDrop}, std::nullopt, true, "Élève", false, true, 1, "Élève"},
    {"refused by the screen", {AvecDragDrop}, std::nullopt, false, "Élève", false, false, 1, ""},
    {"no title at all", {AvecDragDrop}, std::nullopt, true, "", true, false, 1, ""},
    {"grouping row, deletion only", {AvecSuppression}, TypeOptionsCumul{}, true, "Élève", false, false, 0, ""},
    {"grouping row deleted by drag, not draggable",
     {AvecSuppression},
     TypeOptionsCumul{ocSupprimableParDrag},
     true,
     "Élève",
     false,
     false,
     1,
     ""},
    {"draggable grouping row",
     {AvecSuppression},
     TypeOptionsCumul{ocSupprimableParDrag, ocDraggable},
     true,
     "Élève",
     false,
     true,
     1,
     "Élève"},
    {"draggable grouping row, its text", {AvecDragDrop}, TypeOptionsCumul{ocDraggable}, true, "", true, true, 1, "Groupe"},
  };
  auto* C2 = static_cast<TColonneDonneesEssai*>(L->Grille()->ColonneAffichee(1));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    L->SetKltOptions(L->GetKltOptions() - TKltOptions{AvecSuppression, AvecDragDrop} + c.Options);
    Interfaceur->Cumuls.clear();
    if (c.Groupe) {
      TypeInfoCumul g = LGroupe;
      g.OptionsCumul = *c.Groupe + TypeOptionsCumul{ocSelectionnable};
      Interfaceur->Cumuls[Numeros[2]] = g;
    }
    L->Grille()->Invalidate();
    Application->ProcessMessages();
    C2->SansReponse = c.SansTexte;
    Ecoute.Creer = c.Creer;
    Ecoute.TitreDonne = c.Titre;
    Ecoute.Creations = 0;
    L->OnDragCreate = TEvenementDragCreate(&Ecoute, &TEcouteGlisser::Creation);
    L->OnDragTitle = TEvenementTitreDrag(&Ecoute, &TEcouteGlisser::Titre);
    Presser(Centre(L, 1, 3));
    TDragControlVarne* LDrag = L->Grille()->DragEnCours();
    EXPECT_EQ(LDrag != nullptr, c.Demarre);
    EXPECT_EQ(L->Grille()->Dragging(), c.Demarre);
    EXPECT_EQ(Ecoute.Creations, c.Creations);
    if (LDrag) {
      EXPECT_EQ(LDrag->Title.rfind(c.TitreFinal, 0), 0u) << LDrag->Title;
    }
    Souris(WM_LBUTTONUP, Decale(Centre(L, 1, 3), 12), 0);
    if (c.Demarre)
      AuRepos(L->Grille());
    EXPECT_FALSE(GlissementEnCours());
  }
  C2->SansReponse = false;
}

// A deletion drag (deletion allowed, no drag and drop) deletes only when released outside the
// list, and once; over the list it deletes nothing, and no drop is told.
TEST_F(GlisserLignes, UnGlisserDeSuppressionNeSupprimeQueHorsDeLaListe)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecSuppression});
  struct TCas
  {
    const char* Nom;
    std::vector<TPoint> Chemin;
    int Suppressions;
    bool Echap = false;  // Escape before the release
  };
  const TCas LCas[] = {
    {"released on another row", {Centre(L, 1, 6)}, 0},
    {"released on its own row", {Centre(L, 1, 3)}, 0},
    {"released on the form beside the lists", {Centre(L, 1, 6), FFiche->ClientToScreen({350, 350})}, 1},
    {"released outside the form", {Centre(L, 1, 6), {1500, 900}}, 1},
    {"cancelled by Escape outside the form", {Centre(L, 1, 6), {1500, 900}}, 0, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecoute.Suppressions = 0;
    Presser(Centre(L, 1, 3));
    ASSERT_NE(L->Grille()->DragEnCours(), nullptr);
    EXPECT_EQ(L->Grille()->DragEnCours()->DefaultAction(), dlaSuppression);
    EXPECT_EQ(L->Grille()->DragEnCours()->Title.rfind("C2:", 0), 0u) << "the cell's text";
    EXPECT_TRUE(L->Grille()->TimerActif(TVarneListe::TimerDefilementGlisser));
    for (const TPoint& p : c.Chemin)
      Souris(WM_MOUSEMOVE, p, MK_LBUTTON);
    if (c.Echap) {
      InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
      Application->ProcessMessages();
      EXPECT_EQ(L->Grille()->DragEnCours(), nullptr);
    }
    Souris(WM_LBUTTONUP, c.Chemin.back(), 0);
    EXPECT_EQ(Ecoute.Suppressions, c.Suppressions);
    EXPECT_TRUE(Ecoute.Notes.empty());
    AuRepos(L->Grille());
  }
}

// A screen that raises at the end of the drag: the grid is left at rest all the same.
TEST_F(GlisserLignes, UneFinQuiLeveRemetToutEnPlace)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecSuppression});
  Ecoute.LeverALaSuppression = true;
  Presser(Centre(L, 1, 3));
  ASSERT_NE(L->Grille()->DragEnCours(), nullptr);
  Souris(WM_MOUSEMOVE, {1500, 900}, MK_LBUTTON);
  try {
    Souris(WM_LBUTTONUP, {1500, 900}, 0);
  } catch (const EInvalidListOperation&) {}
  EXPECT_EQ(Ecoute.Suppressions, 1);
  AuRepos(L->Grille());
  EXPECT_GT(L->Grille()->NombrePresentations(), 0);
}

// Inside its own list a row is told to the screen once it accepts; over the row it started from
// the action stays none and nothing is told.
TEST_F(GlisserLignes, UnDepotSurLaLigneDOrigineNeDitRien)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
  Ecoute.Accepter = true;
  Glisser(Centre(L, 1, 3), {Centre(L, 1, 6), Centre(L, 2, 3)});
  EXPECT_TRUE(Ecoute.Notes.empty());
  AuRepos(L->Grille());
  Glisser(Centre(L, 1, 3), {Centre(L, 1, 6)});
  EXPECT_EQ(Ecoute.Notes, (std::vector<std::string>{"L echange 1,3>1,6"}));
  AuRepos(L->Grille());
  EXPECT_EQ(Ecoute.Suppressions, 0);
}

// Between two lists: only a target that takes drags accepts; its screen hears the reception with
// the source's origin, the source's screen hears that its row went out.
TEST_F(GlisserLignes, UnDepotDUneListeALAutreEtSesPermissions)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
  Ecoute.Accepter = true;
  Ecoute.Action = dlaDeplacement;

  // The target without drag and drop never asks its screen, never accepts.
  Glisser(Centre(L, 1, 4), {Centre(L2, 1, 5), Centre(L2, 2, 7)});
  for (const TListCoord& d : Ecoute.Destinations)
    EXPECT_NE(Coord(d), "2,7") << "L2 was asked";
  EXPECT_TRUE(Ecoute.Notes.empty());
  AuRepos(L->Grille());

  L2->SetKltOptions(L2->GetKltOptions() + TKltOptions{AvecDragDrop});
  Ecoute.Destinations.clear();
  Glisser(Centre(L, 1, 4), {Centre(L2, 1, 5), Centre(L2, 2, 7)});
  ASSERT_FALSE(Ecoute.Destinations.empty());
  EXPECT_EQ(Coord(Ecoute.Destinations.back()), "2,7");
  EXPECT_EQ(Ecoute.Notes, (std::vector<std::string>{"L2 recu 1,4>2,7", "L sortie 1,4>1,4"}));
  AuRepos(L->Grille());

  // A source list without drag and drop (deleting only) gives nothing to the target.
  L->SetKltOptions(L->GetKltOptions() - TKltOptions{AvecDragDrop} + TKltOptions{AvecSuppression});
  Ecoute.Notes.clear();
  Ecoute.Destinations.clear();
  Glisser(Centre(L, 1, 4), {Centre(L2, 1, 5), Centre(L2, 2, 7)});
  for (const TListCoord& d : Ecoute.Destinations)
    EXPECT_NE(Coord(d), "2,7") << "L2 was asked";
  EXPECT_TRUE(Ecoute.Notes.empty());
  EXPECT_EQ(Ecoute.Suppressions, 1) << "released outside the source";
}

// The destination is clamped into the data area: over the fixed column, the first scrollable
// column; below the last row, the last one; over the titles, the first data row; never -1.
TEST_F(GlisserLignes, LaDestinationEstRameneeDansLesDonnees)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
  const TRect LTitre = L->Grille()->CellRect(0, 0);
  const TRect LDerniere = L->Grille()->CellRect(2, 10);
  ASSERT_LT(LDerniere.Bottom + 10, L->Grille()->ClientHeight());
  struct TCas
  {
    const char* Nom;
    TPoint Point;  // in the grid
    const char* Destination;
  };
  const TCas LCas[] = {
    {"over the fixed column", {10, (LDerniere.Top + LDerniere.Bottom) / 2}, "1,10"},
    {"below the last row (no cell there: the first column too)", {LDerniere.Left + 5, LDerniere.Bottom + 5}, "1,10"},
    {"over the titles", {LDerniere.Left + 5, (LTitre.Top + LTitre.Bottom) / 2}, "2,1"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Ecoute.Destinations.clear();
    Glisser(Centre(L, 1, 3), {L->Grille()->ClientToScreen(c.Point)});
    ASSERT_FALSE(Ecoute.Destinations.empty());
    EXPECT_EQ(Coord(Ecoute.Destinations.back()), c.Destination);
  }
}

// A drag that starts with the pointer already outside the grid: once the drag runs, the grid
// gives its look all the same (its screen hears a leave without destination, the card is drawn).
TEST_F(GlisserLignes, UnDebutHorsDeLaGrilleDonneQuandMemeSonAspect)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
  const TPoint LDepart = Centre(L, 1, 3);
  Souris(WM_MOUSEMOVE, LDepart, 0);
  Souris(WM_LBUTTONDOWN, LDepart, MK_LBUTTON);
  // The pointer is outside when the move reaches the grid.
  const TPoint LDehors = FFiche->ClientToScreen({350, 350});
  InjecterSouris(WM_MOUSEMOVE, LDehors, MK_LBUTTON);
  ASSERT_FALSE(L->Grille()->GetClientRect().Contains(L->Grille()->ScreenToClient(GetCursorPos())));
  auto* G = static_cast<TVarneListe*>(L->Grille());
  ASSERT_TRUE(G->DemarrerGlisser(TListCoord::Create(1, 3)));
  TDragControlVarne* LDrag = G->DragEnCours();
  ASSERT_NE(LDrag, nullptr);
  Ecoute.Etats.clear();
  Ecoute.Destinations.clear();
  const int LDessins = LDrag->NombreDessins();
  (void)ExecuterSynchronisations();
  ASSERT_EQ(Ecoute.Etats, std::vector<TDragState>{dsDragLeave});
  EXPECT_EQ(Coord(Ecoute.Destinations.back()), "-1,-1");
  EXPECT_GT(LDrag->NombreDessins(), LDessins) << "the card drawn again";
  Souris(WM_LBUTTONUP, LDehors, 0);
  AuRepos(G);
}

// With the action none (over the list it started from) the drag does not scroll the list; the
// end of the drag stops its timer.
TEST_F(GlisserLignes, SansActionLeGlisserNeDefilePas)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
  L->SetBounds(0, 0, 300, 120);
  L->Reorganiser();
  Application->ProcessMessages();
  Presser(Centre(L, 1, 2));
  TVarneListe* G = L->Grille();
  ASSERT_NE(G->DragEnCours(), nullptr);
  G->SetTopRow(3);
  Souris(WM_MOUSEMOVE, G->ClientToScreen({100, 3}), MK_LBUTTON);
  EXPECT_EQ(G->DragEnCours()->LookDragAction(), dlaAucun);
  G->SurTimer(TVarneListe::TimerDefilementGlisser);
  EXPECT_EQ(G->TopRow(), 3);
  G->DragEnCours()->SetLookDragAction(dlaChangerPosition);
  G->SurTimer(TVarneListe::TimerDefilementGlisser);
  EXPECT_EQ(G->TopRow(), 2) << "above the data area";
  Souris(WM_LBUTTONUP, G->ClientToScreen({100, 3}), 0);
  AuRepos(G);
}

// The drop mark over the other list stays through a paint of the whole grid while the drag is
// over it (an expose, a late paint of the first show), and goes when the drag leaves that list
// and when it ends there.
TEST_F(GlisserLignes, LaMarqueDeDepotResteAuRepeintJusquALaSortieOuALaFin)
{
  for (TVnCustomSkinListe* p : {static_cast<TVnCustomSkinListe*>(L), static_cast<TVnCustomSkinListe*>(L2)})
    p->SetKltOptions(p->GetKltOptions() + TKltOptions{AvecDragDrop});
  Ecoute.Accepter = true;
  Ecoute.Action = dlaChangerPosition;
  Ecoute.Ligne = dlpBottom;
  TVarneListe* G2 = L2->Grille();
  const TRect r = G2->CellRect(1, 5);
  // On the drop line under row 5, between its two arrows: the accepted green.
  const TPoint LSonde{(r.Left + r.Right) / 2, r.Bottom - 1};
  auto Montre = [&] { return PixelAffiche(*G2, FFiche->Handle(), LSonde); };
  auto Repeindre = [&] {
    G2->Invalidate();
    Application->ProcessMessages();
  };
  using TMarque = TVarneListe::TMarqueInteraction;
  const TColor LFond = Montre(), LVert = 0x008000;
  ASSERT_NE(LFond, LVert);

  Presser(Centre(L, 1, 2));
  ASSERT_NE(L->Grille()->DragEnCours(), nullptr);
  Souris(WM_MOUSEMOVE, Centre(L2, 1, 5), MK_LBUTTON);
  Souris(WM_MOUSEMOVE, Decale(Centre(L2, 1, 5), 2), MK_LBUTTON);
  ASSERT_EQ(G2->MarqueInteraction().Genre, TMarque::miDepot);
  EXPECT_EQ(Montre(), LVert);
  Repeindre();
  EXPECT_FALSE(G2->GetSurimpression()) << "the whole grid painted again";
  EXPECT_EQ(Montre(), LVert);

  // Back over the source list: the target's mark goes, and a paint does not bring it back.
  Souris(WM_MOUSEMOVE, Centre(L, 1, 4), MK_LBUTTON);
  EXPECT_EQ(G2->MarqueInteraction().Genre, TMarque::miAucune);
  EXPECT_EQ(Montre(), LFond);
  Repeindre();
  EXPECT_EQ(Montre(), LFond);

  // Over it again, then released there.
  Souris(WM_MOUSEMOVE, Centre(L2, 1, 5), MK_LBUTTON);
  EXPECT_EQ(Montre(), LVert);
  Souris(WM_LBUTTONUP, Centre(L2, 1, 5), 0);
  AuRepos(L->Grille());
  EXPECT_EQ(G2->MarqueInteraction().Genre, TMarque::miAucune);
  EXPECT_EQ(L->Grille()->MarqueInteraction().Genre, TMarque::miAucune);
  Repeindre();
  EXPECT_EQ(Montre(), LFond);
}

// A tree node dragged by the mouse below another one moves after it.
TEST_F(GlisserLignes, UnNoeudDeLArbreGlisseALaSouris)
{
  auto* A = Creer<TVnTreeviewListe>(FFiche);
  A->SetBounds(0, 0, 300, 300);
  A->SetParent(FFiche);
  L->SetVisible(false);
  A->SetActiverDragDrop(true);
  std::map<std::string, uint32_t> Noms;
  for (const char* n : {"a", "b", "c"}) {
    TypeTreeNode LNoeud = DefaultTreeNode(n, nullptr);
    LNoeud.ActionDrop = {adMovePos};
    Noms[n] = A->AjouterNoeud(0, LNoeud);
  }
  A->Reorganiser();
  Application->ProcessMessages();
  auto Point = [&](const char* ANom, bool ABas) {
    const TRect R = A->Grille()->CellRect(A->FixedCols(), A->LigneDuNoeud(Noms[ANom]));
    return A->Grille()->ClientToScreen({R.Left + 40, ABas ? R.Bottom - 2 : R.Top + 2});
  };
  Glisser(Point("a", false), {Point("b", true), Decale(Point("b", true), 2)});
  std::string LOrdre;
  for (uint32_t n : A->GetNoeudsDescendants(0).EnVecteur())
    LOrdre += A->GetNoeud(n).Caption;
  EXPECT_EQ(LOrdre, "bac");
  AuRepos(A->Grille());
}

// The look of a row dragged over a second list: the destination row tinted green with its drop
// line and arrows under it.
namespace
{
HWND FicheGlisserVersUneAutreListe()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 560, 240);
  f->SetCaption("Listes");
  TPanneauListeEssai* LListes[2];
  static IPtr<IInterfaceurListe> LGardes[2];
  static TEcouteGlisser LEcoute;
  for (int i = 0; i < 2; ++i) {
    auto* L = LListes[i] = Creer<TPanneauListeEssai>(f);
    L->SetBounds(i * 280, 0, 270, 240);
    L->SetParent(f);
    for (const char* n : {"Nom", "Classe"}) {
      auto* c = Creer<TColonneDonneesEssai>(n, 110);
      c->TitreLong = n;
      (void)L->AjouterColonne(c);
    }
    L->SetFixedCols(1);
    L->SetRowCount(8);
    auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
    LGardes[i] = IPtr<IInterfaceurListe>(LInterfaceur);
    (void)LInterfaceur->Remplir(7);
    L->SetInterfaceurListe(LGardes[i]);
    L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecDragDrop});
    L->OnDragInfos = TEvenementDragInfos(&LEcoute, &TEcouteGlisser::Infos);
  }
  LEcoute.Accepter = true;
  LEcoute.Action = dlaChangerPosition;
  LEcoute.Ligne = dlpBottom;
  f->Show();
  // The mark drawn next stays over any late paint of the first show: a short calm is enough.
  vn_tests_captures::PomperJusquAuCalme();
  // The second list under the drag of the first one's third row.
  TVarneListe* LCible = LListes[1]->Grille();
  auto* LDrag = new TDragControlVarne(LListes[0]->Grille(), dlaAucun);
  LDrag->Title = "Élève";
  LDrag->SetDragTarget(LCible);
  const TRect r = LCible->CellRect(1, 4);
  bool LAccepte = false;
  LCible->DragOver(LDrag, r.Left + 10, r.Top + 5, dsDragEnter, LAccepte);
  return f->Handle();
}
}  // namespace

TEST(GlisserLignesCapturesDeathTest, UneLigneAuDessusDUneAutreListeAvecSaLigneDeDepot)
{
  VN_COMPARER_CAPTURE(
    "Liste/GlisserVersUneAutreListe", []() -> HWND { return FicheGlisserVersUneAutreListe(); }, (TToleranceCapture{24, 0.01}));
}
