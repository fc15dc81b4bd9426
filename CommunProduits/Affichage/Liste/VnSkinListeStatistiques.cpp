// The sheet's statistics window: opened beside the list through the list services, fed with the
// selected cells through the statistics source, emptied when the list's rows or sizes change.

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeSourceStats.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// Both captions also serve as search keys in LibellerItemModeTableur, so neither may become a
// substring of the other.
constexpr const char* LibelleActiverModeTableur = "Activer le mode \"Tableur et statistiques\"";
constexpr const char* LibelleQuitterModeTableur = "Quitter le mode \"Tableur et statistiques\"";

IPtr<IFicheStats> FicheDe(const IPtr<IInterface>& AFiche) { return Interroger<IFicheStats>(AFiche); }
}  // namespace

void TVnCustomSkinListe::CreerSourceStatistiques() { FSourceStatistiques = IPtr<IDataSourceListe>(Creer<TGenStatsObjectListe>(FListe)); }

// Does nothing when a window is already held or no factory is available; in both cases the mode
// stays as it was.
void TVnCustomSkinListe::OuvrirStatistiques()
{
  if (FFicheStatistiques)
    return;
  IPtr<IInstanciateursServicesListe> LServices = InstanciateursServicesListe();
  IPtr<IInstanciateurStatistiquesListe> LFabrique = LServices ? LServices->GetInstanciateurStatistiques() : nullptr;
  if (!LFabrique)
    return;
  ActiverModeTableur();
  IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques);
  IPtr<IFicheStats> LFiche = LFabrique->CreateStatsForm(this, LSource);
  if (!LFiche) {
    // No window: the sheet would follow nothing.
    DesactiverModeTableur();
    return;
  }
  // Set before the relabelling, which picks its caption by testing this field.
  FFicheStatistiques = LFiche;
  LibellerItemModeTableur();
  if (IPtr<IVnForm> LForme = Interroger<IVnForm>(LFiche)) {
    const TPoint LCoin = ClientToScreen(TPoint{GetWidth(), 0});
    // Left equals right and top equals bottom, so only a position is given: a list 400 wide whose
    // client origin is at (100, 50) on screen yields (500, 50, 500, 50), its top right corner.
    LForme->DefinirRectangle(TRect{LCoin.X, LCoin.Y, LCoin.X, LCoin.Y});
    LForme->AfficherFiche();
    LForme->SetOnCloseFiche(TCloseEvent(this, &TVnCustomSkinListe::SurFermetureFicheStatistiques));
  }
}

void TVnCustomSkinListe::FermerStatistiques()
{
  // The field is emptied before the window is touched, so a nested call finds null and cannot
  // release it twice. With no window open, the menu caption and the mode are still reset below.
  if (IPtr<IInterface> LFiche = std::exchange(FFicheStatistiques, nullptr)) {
    // Released, not freed: the window may be running its own close when it calls us back.
    if (IPtr<IWindowForm> LFenetre = Interroger<IWindowForm>(LFiche)) {
      // Unhooked first, so that releasing the window does not lead back into this method.
      LFenetre->SetOnCloseFiche({});
      LFenetre->ReleaseFiche();
    }
  }
  LibellerItemModeTableur();
  DesactiverModeTableur();
}

void TVnCustomSkinListe::SurFermetureFicheStatistiques(TObject*, TCloseAction&) { FermerStatistiques(); }

void TVnCustomSkinListe::LibellerItemModeTableur()
{
  // During destruction the scroll bar is left alone, and the caption no longer matters.
  TMenuItem* LItem = !FEnDestruction && FAscenseurV ? FAscenseurV->ItemModeTableur() : nullptr;
  if (!LItem)
    return;
  // What precedes the words (the developer prefix) stays.
  std::string LCaption = LItem->GetCaption();
  size_t LDebut = LCaption.find(LibelleActiverModeTableur);
  if (LDebut == std::string::npos)
    LDebut = LCaption.find(LibelleQuitterModeTableur);
  // With "[x] Activer le mode..." the words are found at 4, so "[x] " is kept and the new words
  // follow it. If neither caption is found, the length is 0 and the whole text is replaced.
  LCaption = LCaption.substr(0, LDebut == std::string::npos ? 0 : LDebut);
  LItem->SetCaption(LCaption + (FFicheStatistiques ? LibelleQuitterModeTableur : LibelleActiverModeTableur));
}

void TVnCustomSkinListe::ReinitialiserStatistiques()
{
  // Column statistics are reset even outside the mode; the window and the source only within it.
  ReinitialiserStatsColonnes();
  if (!FModeTableur)
    return;
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->Clear();
  if (IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques))
    LSource->ClearCells();
}

void TVnCustomSkinListe::DebutMajStatistiques()
{
  ReinitialiserStatistiques();
  if (!FModeTableur)
    return;
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->ShowSelectionInProgress();
}

// The source receives a pointer to the caller's own vector, so the caller should not count on its
// contents afterwards.
void TVnCustomSkinListe::TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules)
{
  if (!FModeTableur)
    return;
  if (IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(FSourceStatistiques))
    LSource->SetCells(-1, &ACellules);
  // Comes after SetCells, since the window was created on this same source.
  if (IPtr<IFicheStats> LFiche = FicheDe(FFicheStatistiques))
    LFiche->Refresh();
}

// ---- The export menu's item ------------------------------------------------------------------

void TVnAscenseurVListe::ClicModeTableur(TObject*)
{
  TVnCustomSkinListe* LListe = SkinListe();
  if (!LListe)
    return;
  // The toggle follows the window's presence, as the item's caption does, not FModeTableur.
  if (LListe->FicheStatistiques())
    LListe->FermerStatistiques();
  else
    LListe->OuvrirStatistiques();
}
