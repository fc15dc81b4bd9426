#pragma once
// The delimited export of a grid: which cells make which fields of which lines. Title rows, then
// the data rows of the range, then the panel's bottom rows, then the panel's fixed right columns
// appended after a tab to the lines already written. The texts themselves are the grid's: it
// paints each cell into its capture and answers through ISourceExportGrille, so this part never
// sees the grid, the panel or the descriptors.
//
//   TExportDelimiteGrille LExport(LSource, {ColCount, FixedRows, RowCount, ...}, {u';', -1, false});
//   std::vector<std::string> LLignes = LExport.Exporter(LPerimetre);

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleExport.h"
#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"

// A data row as the export reads it: its article, and its grouping when the list gives one.
struct TLigneExport
{
  bool AvecArticle = false;
  uint32_t Article = 0;
  TypeInfoCumul Cumul;  // Initialized when the list answered for the row's article
};

// A cell as its preparation left it, held by the grid until the next cell is prepared.
struct TCelluleExport
{
  const TypeInfoCumul* Cumul = nullptr;  // the grouping the cell draws, Initialized when it does
  bool AvecInfos = false;  // the descriptor answered a record for the cell
  const TypeInfosCell* Infos = nullptr;  // that record
  const TypeInfosCell* Contenu = nullptr;  // a grouping cell's own content, when it has one
};

// A column group's title row above a column: its title and every column it covers.
struct TGroupeExport
{
  std::string Titre;
  TypeEnsemble<std::string> NomsColonnes;
};

// What the export asks of the grid. Columns are shown columns by grid index; a right column is
// the panel's fixed right column by its index.
class ISourceExportGrille
{
public:
  // The name of the column there; nil when no descriptor sits there.
  virtual const std::string* NomColonne(int32_t ACol) = 0;
  virtual const std::string* NomColonneDroite(int32_t AIndex) = 0;
  // The group the named column belongs to on title row ARow.
  virtual bool Groupe(const std::string& ANomColonne, int32_t ARow, TGroupeExport& AGroupe) = 0;

  // Title row ARow's cell of column ACol painted into the capture.
  virtual std::string TexteTitre(int32_t ACol, int32_t ARow) = 0;
  virtual TLigneExport Ligne(int32_t ARow) = 0;
  // A data cell prepared as the paint prepares it; TextePrepare paints that cell.
  virtual TCelluleExport PreparerCellule(int32_t ACol, int32_t ARow, const TypeInfoCumul& ACumulLigne) = 0;
  virtual std::string TextePrepare() = 0;
  virtual std::string TexteInfos(const TypeInfosCell& AInfos) = 0;
  // The row is shown (a row of height 0 is left out).
  virtual bool LigneAffichee(int32_t ARow) = 0;
  // The level of the row in the collected column cells; false past them.
  virtual bool NiveauLigne(int32_t ARow, int32_t& ANiveau) = 0;
  // The columns the merged cell holding (ACol, ARow) spans; false when none.
  virtual bool PlageFusion(int32_t ACol, int32_t ARow, int32_t& ADebut, int32_t& AFin) = 0;
  // The screen's own field for a data cell (its data row counted from 1), empty when none.
  virtual void Indexation(int32_t ACol, int32_t ALigneDonnees, TypeIndexation& AType, std::string& ATexte) = 0;

  // The walk along the data rows: the progress, and the panel's data cursor, saved on the
  // first row (APremiere) and given back by RestaurerParcours. True when it was saved.
  virtual void Progression(int32_t ADebut, int32_t AFin, int32_t ARow) = 0;
  virtual bool ParcourirLigne(int32_t ARow, bool APremiere) = 0;
  virtual void RestaurerParcours() = 0;

  // The panel's bottom rows: their count, the columns of row titles on their left, the title
  // of a row and the text of a cell.
  virtual int32_t NombreLignesBas() = 0;
  virtual int32_t NombreColonnesTitreBas() = 0;
  virtual std::string TitreLigneBas(int32_t ACol, int32_t ALigne) = 0;
  virtual std::string TexteCelluleBas(int32_t ACol, int32_t ALigne, int32_t AColonnesTitre) = 0;

  // The panel's fixed right columns: the title on a title row, the text on a data row, the
  // cells at their foot.
  virtual int32_t NombreColonnesDroite() = 0;
  virtual std::string TitreDroite(int32_t AIndex, int32_t ARow) = 0;
  virtual std::string TexteDroite(int32_t AIndex, int32_t ARow, const TLigneExport& ALigne) = 0;
  virtual int32_t NombreCellulesPied(int32_t AIndex) = 0;
  virtual std::string TextePiedDroite(int32_t AIndex, int32_t ALigne) = 0;

  // Every text read between these two is painted into the grid's capture, not on screen.
  virtual void DebuterCapture() = 0;
  virtual void TerminerCapture() = 0;

protected:
  ~ISourceExportGrille() = default;
};

class TExportDelimiteGrille
{
public:
  // The grid as it stands when the export starts.
  struct TForme
  {
    int32_t ColCount = 0;
    int32_t FixedRows = 0;
    int32_t RowCount = 0;
    int32_t LignesTitre = 0;  // the fixed rows less the creation row
    bool ModeCellule = false;  // cells are selected, not rows
    bool PremiereColonneCoche = false;  // column 0 holds the rows' check boxes
  };
  struct TOptions
  {
    char16_t Delimiteur = u'\t';
    int32_t Niveau = -1;  // -1 every row, else the rows of that level
    bool SelectionSeule = false;  // no title, bottom or right title lines
  };

  TExportDelimiteGrille(ISourceExportGrille& ASource, const TForme& AForme, const TOptions& AOptions) : S(ASource), F(AForme), O(AOptions)
  {}

  std::vector<std::string> Exporter(const TGrilleExport::TPerimetre& APerimetre);

private:
  void ExporterTitres(int32_t ADebut, int32_t AFin, std::vector<std::string>& ALignes);
  std::vector<std::string> ChampsTitre(int32_t ARow, int32_t ADebut, int32_t AFin, std::vector<std::string>& ADerniers);
  // The data lines of the range, each one's grid row in ALignesDonnees.
  void ExporterLignesDonnees(const TGrilleExport::TPerimetre& APerimetre, std::vector<std::string>& ALignes,
                             std::vector<int32_t>& ALignesDonnees);
  bool LigneRetenue(const TGrilleExport::TPerimetre& APerimetre, int32_t ARow, bool& AFin);
  std::vector<std::string> ChampsLigneDonnees(const TGrilleExport::TPerimetre& APerimetre, int32_t ARow);
  // The fields of a grouping cell or of a spanning cell; false for an ordinary cell.
  bool ChampsCumul(const TGrilleExport::TPerimetre& APerimetre, const TCelluleExport& ACellule, int32_t ARow, int32_t& ACol,
                   std::vector<std::string>& AChamps, bool& AFinLigne);
  void ExporterLignesBas(std::vector<std::string>& ALignes);
  std::vector<std::string> ChampsLigneBas(int32_t ALigne, int32_t AColonnesTitre);
  void AjouterColonnesDroite(int32_t ATitres, const std::vector<int32_t>& ALignesDonnees, size_t APremiereLigneBas,
                             std::vector<std::string>& ALignes);
  void AjouterTitresDroite(int32_t ANombre, int32_t ATitres, std::vector<std::string>& ALignes);
  void AjouterDonneesDroite(int32_t ANombre, const std::vector<int32_t>& ALignesDonnees, size_t ADebutDonnees,
                            std::vector<std::string>& ALignes);
  void AjouterPiedsDroite(int32_t ANombre, size_t APremiereLigneBas, std::vector<std::string>& ALignes);
  // A field after a tab whatever the delimiter, quoted like the others.
  void AjouterChampDroite(std::string& ALigne, const std::string& ATexte) const;

  ISourceExportGrille& S;
  const TForme F;
  const TOptions O;
};
