#pragma once
// The list panel's read-only sheet and its statistics window: the switch that keeps the list's
// own options aside while the sheet selects cells like a spreadsheet, the statistics source fed
// with the selected cells, the window opened beside the list through the list services, and the
// columns' statistics marks. The panel inherits it so that its callers keep their calls; it
// reaches the panel only through IHoteModeTableurListe.
//
//   LListe->OuvrirStatistiques();   // the sheet, with its window beside the list
//   LListe->FermerStatistiques();   // and back to the list's own options
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Forms.h"

class TVarneListe;
class TVnAscenseurVListe;

// What the sheet needs of the panel around it.
struct IHoteModeTableurListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;

protected:
  ~IHoteModeTableurListe() = default;
};

class TModeTableurListe : public virtual IPanneauGrille
{
public:
  bool EstModeTableur() const { return FModeTableur; }
  bool ModeTableur() override { return FModeTableur; }
  // The read-only sheet: cells selected like a spreadsheet, the list's own options put back on leaving.
  void ActiverModeTableur();
  void DesactiverModeTableur();
  // Header labels of the sheet: letters for a grid column, data row number for a grid row.
  std::string LibelleLigneTableur(int32_t ALigne) const;
  // Every column forgets the cells the statistics captured and its selection and highlight marks.
  void ReinitialiserStatsColonnes();
  // The sheet with its statistics window beside the list; nothing without the list services or
  // their statistics factory, or while the window is open.
  void OuvrirStatistiques();
  // Closes the window (without hearing back from it) and leaves the sheet.
  void FermerStatistiques();
  // The columns' captured cells and marks forgotten; in the sheet, the window and the source emptied.
  void ReinitialiserStatistiques() override;
  // A header drag starts: the window says a selection is being made.
  void DebutMajStatistiques();
  const IPtr<IInterface>& FicheStatistiques() const { return FFicheStatistiques; }
  const IPtr<IInterface>& SourceStatistiques() const { return FSourceStatistiques; }
  void TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules) override;
  void DebutSelectionPlageClavier() override { DebutMajStatistiques(); }

protected:
  // AControle places the window and owns the source; both are the panel.
  void LierHoteModeTableur(TControl* AControle, IHoteModeTableurListe* AHote)
  {
    FControle = AControle;
    FHote = AHote;
  }
  // The panel goes: the columns' descriptors and the bars may already be gone.
  void ArreterModeTableur() { FArrete = true; }
  // The window, or the source, let go without a word to them.
  void OublierFicheStatistiques() { FFicheStatistiques = nullptr; }
  void OublierSourceStatistiques() { FSourceStatistiques = nullptr; }

private:
  void CreerSourceStatistiques();
  void SurFermetureFicheStatistiques(TObject* ASender, TCloseAction& AAction);
  void LibellerItemModeTableur();

  TControl* FControle = nullptr;  // weak: the panel
  IHoteModeTableurListe* FHote = nullptr;  // weak: the panel
  IPtr<IInterface> FFicheStatistiques;
  bool FModeTableur = false;
  bool FArrete = false;
  TListOptions FOptionsAvantTableur;
  TKltOptions FKltOptionsAvantTableur;
  IPtr<IInterface> FSourceStatistiques;
};
