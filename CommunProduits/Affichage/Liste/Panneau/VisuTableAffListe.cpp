/*
 * Opens one viewer for a list and relays selections between the two. OuvrirVisuTableAff creates
 * the viewer through a factory and hands it a handler object that points back to the list. A pick
 * in the viewer goes through that handler to SelectionnerArticleVisuTableAff, and a selection in
 * the list goes out through SignalerSelectionVisuTableAff. FSynchroVisuTableAff stops the first
 * path from triggering the second. LierHoteVisuTableAff must have run before any of this, as the
 * host and control pointers are used unchecked.
 */
#include "CommunProduits/Affichage/Liste/Panneau/VisuTableAffListe.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Xi/XiIndex.h"

namespace
{
// The list's answer to its viewer. The viewer may keep it after the list is gone: the list cuts
// the link when the viewer closes, and a cut link answers false.
class THandlerEventFicheVisuTableAff : public TObjetInterfacable, public IHandlerEventFicheVisuTableAff
{
  VN_CLASSE(THandlerEventFicheVisuTableAff, TObjetInterfacable, IHandlerEventFicheVisuTableAff)
public:
  explicit THandlerEventFicheVisuTableAff(TVisuTableAffListe* AListe) : FListe(AListe) {}
  bool ArticleSelectionne(uint32_t ANumeroArticle) { return FListe && FListe->SelectionnerArticleVisuTableAff(ANumeroArticle); }
  bool TrouverArticle(uint32_t ANumero) override { return ArticleSelectionne(ANumero); }
  void Delier() { FListe = nullptr; }

private:
  TVisuTableAffListe* FListe;  // weak
};
}  // namespace

void TVisuTableAffListe::OuvrirVisuTableAff()
{
  // A kept reference means the viewer is already open, so it is shown again and no second one is
  // created.
  if (FFicheVisuTableAff) {
    if (IPtr<IWindowForm> LFenetre = Interroger<IWindowForm>(FFicheVisuTableAff))
      LFenetre->AfficherFiche();
    return;
  }
  IPtr<IInstanciateursServicesListe> LServices = InstanciateursServicesListe();
  IPtr<IInstanciateurVisuTableAff> LFabrique = LServices ? LServices->GetInstanciateurVisuTableAff() : nullptr;
  if (!LFabrique)
    return;
  // The viewer starts at the right edge of whichever reaches further, grid or scroll bar. A grid
  // 400 wide with a bar at 400 that is 17 wide gives 417; without a bar, 400.
  const int32_t LX =
    std::max(FHote->Grille()->GetWidth(), FHote->AscenseurV() ? FHote->AscenseurV()->GetLeft() + FHote->AscenseurV()->GetWidth() : 0);
  const TPoint LCoin = FControle->ClientToScreen(TPoint{LX, 0});
  auto* LHandler = Creer<THandlerEventFicheVisuTableAff>(this);
  IPtr<IHandlerEventFicheVisuTableAff> LGarde(LHandler);
  IPtr<IFicheVisuTableAff> LFiche =
    LFabrique->CreerVisualisateur(FControle, TRect{LCoin.X, LCoin.Y, LCoin.X, LCoin.Y}, FHote->Grille()->GetInterfaceurListe(), LGarde,
                                  FControle->GetVnSkinData(), FVisuTableAffModale);
  if (!LFiche) {
    // The factory may have kept the handler even though it returned no viewer, so its pointer to
    // this list is cut.
    LHandler->Delier();
    return;
  }
  FFicheVisuTableAff = LFiche;
  FHandlerVisuTableAff = LGarde;
  if (IPtr<IWindowForm> LFenetre = Interroger<IWindowForm>(LFiche))
    LFenetre->SetOnCloseFiche(TCloseEvent(this, &TVisuTableAffListe::SurFermetureVisuTableAff));
}

void TVisuTableAffListe::SurFermetureVisuTableAff(TObject*, TCloseAction&) { FermerVisuTableAff(); }

void TVisuTableAffListe::FermerVisuTableAff()
{
  // The member is emptied before anything else runs, so a nested call finds null and does nothing.
  if (IPtr<IInterface> LHandler = std::exchange(FHandlerVisuTableAff, nullptr))
    if (auto* LObjet = dynamic_cast<THandlerEventFicheVisuTableAff*>(LHandler.get()))
      LObjet->Delier();
  IPtr<IInterface> LFiche = std::exchange(FFicheVisuTableAff, nullptr);
  if (!LFiche)
    return;
  // Released, not freed: the viewer may be running its own close when it calls us back.
  if (IPtr<IWindowForm> LFenetre = Interroger<IWindowForm>(LFiche)) {
    // The close event is detached before the release, so that closing does not lead back here.
    LFenetre->SetOnCloseFiche({});
    LFenetre->ReleaseFiche();
  }
}

bool TVisuTableAffListe::SelectionnerArticleVisuTableAff(uint32_t ANumeroArticle)
{
  const IPtr<IInterfaceurListe>& LInterfaceur = FHote->Grille()->GetInterfaceurListe();
  TIndexComparaison_* LOrdre = LInterfaceur ? LInterfaceur->GetClassementTri() : nullptr;
  // Ranks count from 1; zero or less means the article is not in the current order, and the
  // selection is left alone.
  const int32_t d = LOrdre ? LOrdre->RangDeNumero(ANumeroArticle) : 0;
  if (d <= 0)
    return false;
  // The previous value is saved, not assumed false, so a nested pick does not lift the guard of
  // the outer one.
  const bool LAncien = std::exchange(FSynchroVisuTableAff, true);
  try {
    FHote->Grille()->ViderSelection();
    FHote->MettreAJourEtatBoutons();
    // Rank 1 is the first row below the fixed ones: with 2 fixed rows, rank 5 gives row 5 + 2 - 1
    // = 6. The maximum keeps the current column but never lands in a fixed one.
    FHote->Grille()->SelectionnerLigneSeule(
      TListCoord::Create(std::max(FHote->Grille()->FixedCols(), FHote->Grille()->GetCurrent().X), d + FHote->Grille()->FixedRows() - 1));
    FHote->Grille()->AfficherSelection();
  } catch (...) {
    // Left set after an exception, the flag would silence every later notice to the viewer.
    FSynchroVisuTableAff = LAncien;
    throw;
  }
  FSynchroVisuTableAff = LAncien;
  return true;
}

void TVisuTableAffListe::SignalerSelectionVisuTableAff()
{
  if (!FFicheVisuTableAff || FSynchroVisuTableAff)
    return;
  IPtr<IFicheVisuTableAff> LFiche = Interroger<IFicheVisuTableAff>(FFicheVisuTableAff);
  if (!LFiche)
    return;
  // A selected row takes precedence over selected cells. With neither, -1 stays below FixedRows
  // and the test further down sends nothing.
  int32_t LLigne = -1;
  if (const uint32_t d = FHote->Grille()->LigneSelectionnee(1); d > 0)
    LLigne = static_cast<int32_t>(d) + FHote->Grille()->FixedRows() - 1;
  else if (!FHote->Grille()->CellsSelection().empty())
    LLigne = FHote->Grille()->CellsSelection().front().Y;
  uint32_t LArticle = 0;
  if (LLigne >= FHote->Grille()->FixedRows() && FHote->Grille()->ArticleDeLigne(LLigne, LArticle, false))
    LFiche->SelectionnerNumero(LArticle);
}
