// The list panel's read-only sheet and its statistics window: opened beside the list through the
// list services, fed with the selected cells through the statistics source, emptied when the
// list's rows or sizes change.

#include "CommunProduits/Affichage/Liste/Panneau/ModeTableurListe.h"

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeSourceStats.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
constexpr const char* LibelleActiverModeTableur = "Activer le mode \"Tableur et statistiques\"";
constexpr const char* LibelleQuitterModeTableur = "Quitter le mode \"Tableur et statistiques\"";

IPtr<IFicheStats> FicheDe(const IPtr<IInterface>& AFiche) { return Interroger<IFicheStats>(AFiche); }
}  // namespace

void TModeTableurListe::CreerSourceStatistiques()
{
  FSourceStatistiques = IPtr<IDataSourceListe>(Creer<TGenStatsObjectListe>(FHote->Grille()));
}

void TModeTableurListe::OuvrirStatistiques()
{
  if (FFicheStatistiques)
    return;
  IPtr<IInstanciateursServicesListe> LServices = InstanciateursServicesListe();
  IPtr<IInstanciateurStatistiquesListe> LFabrique = LServices ? LServices->GetInstanciateurStatistiques() : nullptr;
  if (!LFabrique)
    return;
  ActiverModeTableur();
  IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques);
  IPtr<IFicheStats> LFiche = LFabrique->CreateStatsForm(FControle, LSource);
  if (!LFiche) {
    // No window: the sheet would follow nothing.
    DesactiverModeTableur();
    return;
  }
  FFicheStatistiques = LFiche;
  LibellerItemModeTableur();
  if (IPtr<IVnForm> LForme = Interroger<IVnForm>(LFiche)) {
    const TPoint LCoin = FControle->ClientToScreen(TPoint{FControle->GetWidth(), 0});
    LForme->DefinirRectangle(TRect{LCoin.X, LCoin.Y, LCoin.X, LCoin.Y});
    LForme->AfficherFiche();
    LForme->SetOnCloseFiche(TCloseEvent(this, &TModeTableurListe::SurFermetureFicheStatistiques));
  }
}

void TModeTableurListe::FermerStatistiques()
{
  if (IPtr<IInterface> LFiche = std::exchange(FFicheStatistiques, nullptr)) {
    // Released, not freed: the window may be running its own close when it calls us back.
    if (IPtr<IWindowForm> LFenetre = Interroger<IWindowForm>(LFiche)) {
      LFenetre->SetOnCloseFiche({});
      LFenetre->ReleaseFiche();
    }
  }
  LibellerItemModeTableur();
  DesactiverModeTableur();
}

void TModeTableurListe::SurFermetureFicheStatistiques(TObject*, TCloseAction&) { FermerStatistiques(); }

void TModeTableurListe::LibellerItemModeTableur()
{
  TMenuItem* LItem = !FArrete && FHote->AscenseurV() ? FHote->AscenseurV()->ItemModeTableur() : nullptr;
  if (!LItem)
    return;
  // What precedes the words (the developer prefix) stays.
  std::string LCaption = LItem->GetCaption();
  size_t LDebut = LCaption.find(LibelleActiverModeTableur);
  if (LDebut == std::string::npos)
    LDebut = LCaption.find(LibelleQuitterModeTableur);
  LCaption = LCaption.substr(0, LDebut == std::string::npos ? 0 : LDebut);
  LItem->SetCaption(LCaption + (FFicheStatistiques ? LibelleQuitterModeTableur : LibelleActiverModeTableur));
}

void TModeTableurListe::ReinitialiserStatistiques()
{
  ReinitialiserStatsColonnes();
  if (!FModeTableur)
    return;
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->Clear();
  if (IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques))
    LSource->ClearCells();
}

void TModeTableurListe::DebutMajStatistiques()
{
  ReinitialiserStatistiques();
  if (!FModeTableur)
    return;
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->ShowSelectionInProgress();
}

void TModeTableurListe::TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules)
{
  if (!FModeTableur)
    return;
  if (IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques))
    LSource->SetCells(-1, &ACellules);
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->Refresh();
}

// ---- The sheet ------------------------------------------------------------------------------------

std::string TModeTableurListe::LibelleLigneTableur(int32_t ALigne) const
{
  return std::to_string(ALigne - FHote->Grille()->FixedRows() + 1);
}

void TModeTableurListe::ActiverModeTableur()
{
  if (FModeTableur)
    return;
  CreerSourceStatistiques();
  FModeTableur = true;
  FOptionsAvantTableur = FHote->Grille()->GetOptions();
  FKltOptionsAvantTableur = FHote->Grille()->GetKltOptions();
  // Only the editing and dragging rights survive: a sheet always selects, several cells at once,
  // fixed columns included.
  const TKltOptions LGardees{AvecDragMulti, AvecCreation, AvecSuppression, AvecModification, AvecDragDrop};
  FHote->Grille()->DefinirOptionsSansPeinture(FOptionsAvantTableur + TListOptions{goRangeSelect, goCellSelect},
                                              (FKltOptionsAvantTableur * LGardees) + TKltOptions{AvecMultiSelec, AvecSelectionFixedCol});
  Reorganiser();
}

void TModeTableurListe::DesactiverModeTableur()
{
  // The open statistics window follows the sheet's cells: it is closed first, by FermerStatistiques.
  if (!FModeTableur || FFicheStatistiques)
    return;
  FModeTableur = false;
  FSourceStatistiques = nullptr;
  ReinitialiserStatsColonnes();
  if (FArrete)
    return;
  FHote->Grille()->ViderSelectionCellules();
  FHote->Grille()->DefinirOptionsSansPeinture(FOptionsAvantTableur, FKltOptionsAvantTableur);
  Reorganiser();
}

void TModeTableurListe::ReinitialiserStatsColonnes()
{
  // The descriptors may already be gone while the panel is destroyed.
  if (FArrete)
    return;
  for (TAbstractInfoColonne* LColonne : FHote->Grille()->ColonnesOrdonnees()) {
    if (!LColonne)
      continue;
    if (LColonne->FStatInfosCell)
      LColonne->FStatInfosCell->clear();
    LColonne->Selected = false;
    LColonne->Highlighted = false;
  }
}

// ---- The export menu's item ------------------------------------------------------------------

void TVnAscenseurVListe::ClicModeTableur(TObject*)
{
  TVnCustomSkinListe* LListe = SkinListe();
  if (!LListe)
    return;
  if (LListe->FicheStatistiques())
    LListe->FermerStatistiques();
  else
    LListe->OuvrirStatistiques();
}
