#pragma once
// What a grid's export needs besides the painting of its cells: the quoting of the fields, the
// rows and columns a selection narrows the export to, the text and notice of a copy to the
// clipboard, and the axes of the exports under way (an export may run inside another, when a
// handler asks for the text again).

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class IPanneauGrille;

// The notices of the copies to the clipboard.
VN_RESOURCESTRING(VnSkinListe_RS_ClipboardList, "La liste a été copiée dans le presse-papiers");
VN_RESOURCESTRING(VnSkinListe_RS_ClipboardCumul, "Les lignes ont été copiées dans le presse-papiers");
VN_RESOURCESTRING(VnSkinListe_RS_ClipboardCountOk, "La sélection a été copiée dans le presse-papiers");

// The quoting of the fields of a delimited text. The grid shows it on its own surface too.
class TChampsDelimites
{
public:
  // Fields joined by ADelimiteur; a field holding a control character or a space, a double quote
  // or the delimiter is quoted with its quotes doubled, and a lone empty field is written "".
  static std::string TexteDelimite(const std::vector<std::string>& AChamps, char16_t ADelimiteur);
  // One field quoted by that rule, an empty field left empty.
  static std::string ChampDelimite(const std::string& AChamp, char16_t ADelimiteur);
};

class TGrilleExport : public TChampsDelimites
{
public:
  // The rows and columns an export takes, grid coordinates.
  struct TPerimetre
  {
    int32_t ColDebut = 0, ColFin = -1;
    int32_t LigneDebut = 0, LigneFin = -1;
    // A selection's grid rows, each with its selected columns (empty: the whole row).
    std::map<int32_t, std::vector<int32_t>> Lignes;

    bool AvecSelection() const { return !Lignes.empty(); }
    // A row outside a non-empty selection is left out.
    bool LigneRetenue(int32_t ARow) const { return Lignes.empty() || Lignes.contains(ARow); }
    // In cell mode a column the row's selection does not hold gives an empty field.
    bool ColonneChoisie(int32_t ARow, int32_t ACol, bool AModeCellule) const;
  };
  // The data rows and every column; with ASelectionSeule, the selected rows (row mode, data
  // rows from 1) or cells (cell mode) inside the grid and the columns that bound them. An empty
  // selection leaves the whole grid.
  static TPerimetre Perimetre(int32_t AColCount, int32_t AFixedRows, int32_t ARowCount, bool ASelectionSeule, bool AModeCellule,
                              const TypeEnsemble<uint32_t>& ALignes, std::span<const TListCoord> ACellules);

  // Lines of a text, CR LF, CR or LF ending each; an empty text is one empty line.
  static std::vector<std::string> LignesDeTexte(const std::string& ATexte);
  // The lines as the clipboard takes them, each ended by CR LF.
  static std::string TextePressePapiers(const std::vector<std::string>& ALignes);
  // The notice of a copy: the selection, the whole list, or the rows of one level.
  static const TChaineRessource& NoticePressePapiers(bool ASelectionSeule, int32_t ANiveau);

  // The axes of the innermost export under way, else those of the last paint.
  const TListKltDrawInfo& Axes(const TListKltDrawInfo& AAxesPeinture) const { return FEnCours > 0 ? FAxes : AAxesPeinture; }
  int32_t ExportsEnCours() const { return FEnCours; }

  // One export under way for its lifetime: its axes replace the outer ones, given back when it
  // ends. The outermost one alone shows its progress in the panel (when there is one).
  class TSession
  {
  public:
    TSession(TGrilleExport& AExport, const TListKltDrawInfo& AAxes, IPanneauGrille* APanneau);
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;
    // The panel that shows the progress, nil when this export does not.
    IPanneauGrille* Progression() const { return FProgression; }

  private:
    TGrilleExport& FExport;
    TListKltDrawInfo FAxesAvant;
    IPanneauGrille* FProgression;  // weak
  };

private:
  TListKltDrawInfo FAxes;
  int32_t FEnCours = 0;
};
