/*
 * Turns a range of the grid into delimited text lines, one string per line: titles, then data
 * rows, then bottom rows, with the panel's right columns appended to the ends of those same lines.
 * The right columns are added last, in a separate pass, and find their line by index, so the order
 * of the three blocks and the list of exported data rows must stay in step. Grid reads that need a
 * capture take place while one is open, and each stage opens its own.
 */
#include "CommunProduits/Affichage/Liste/Grille/ExportDelimiteGrille.h"

#include <algorithm>
#include <utility>

namespace
{
// The grid's capture is given back on every path.
class TCapture
{
public:
  // If DebuterCapture throws, the object is not constructed, so the destructor does not run and
  // TerminerCapture is not called.
  explicit TCapture(ISourceExportGrille& ASource) : FSource(ASource) { FSource.DebuterCapture(); }
  ~TCapture() { FSource.TerminerCapture(); }
  // A copy would end the same capture twice.
  TCapture(const TCapture&) = delete;
  TCapture& operator=(const TCapture&) = delete;

private:
  ISourceExportGrille& FSource;
};
}  // namespace

std::vector<std::string> TExportDelimiteGrille::Exporter(const TGrilleExport::TPerimetre& APerimetre)
{
  std::vector<std::string> LLignes;
  std::vector<int32_t> LLignesDonnees;  // the grid row of each data line
  size_t LPremiereLigneBas = 0;
  {
    // The inner block closes this capture before the bottom rows and right columns open theirs, so
    // captures opened here do not nest.
    const TCapture LCapture(S);
    if (!O.SelectionSeule)
      ExporterTitres(APerimetre.ColDebut, APerimetre.ColFin, LLignes);
    ExporterLignesDonnees(APerimetre, LLignes, LLignesDonnees);
    // Taken before any bottom row is written, so it is both the count of title and data lines and
    // the index of the first bottom line.
    LPremiereLigneBas = LLignes.size();
  }
  if (!O.SelectionSeule)
    ExporterLignesBas(LLignes);
  // With a selection alone no title line was written, hence 0: any other count would append right
  // column titles to data lines.
  if (!F.ModeCellule)
    AjouterColonnesDroite(O.SelectionSeule ? 0 : F.LignesTitre, LLignesDonnees, LPremiereLigneBas, LLignes);
  return LLignes;
}

// ---- Titles --------------------------------------------------------------------------------------

void TExportDelimiteGrille::ExporterTitres(int32_t ADebut, int32_t AFin, std::vector<std::string>& ALignes)
{
  // A title shown on several title rows is written on the first of them only.
  std::vector<std::string> LDerniers(static_cast<size_t>(std::max(0, F.ColCount)));
  for (int32_t r = 0; r < F.LignesTitre; ++r)
    ALignes.push_back(TGrilleExport::TexteDelimite(ChampsTitre(r, ADebut, AFin, LDerniers), O.Delimiteur));
}

std::vector<std::string> TExportDelimiteGrille::ChampsTitre(int32_t ARow, int32_t ADebut, int32_t AFin, std::vector<std::string>& ADerniers)
{
  std::vector<std::string> LChamps;
  for (int32_t c = ADebut; c <= AFin; ++c) {
    const std::string* LNom = S.NomColonne(c);
    TGroupeExport LGroupe;
    // Grouped columns leave the loop turn before ADerniers is touched, so the repeat check
    // concerns ungrouped titles. The previous column counts from ADebut on, so a group cut by the
    // left edge of the range still gets its title at the first exported column.
    if (LNom && S.Groupe(*LNom, ARow, LGroupe)) {
      // A group's title at its first column, an empty field for the others.
      const std::string* LPrecedente = c > ADebut ? S.NomColonne(c - 1) : nullptr;
      if (LPrecedente && LGroupe.NomsColonnes.Contient(*LPrecedente))
        LChamps.emplace_back();
      else
        LChamps.push_back(!LGroupe.Titre.empty() ? LGroupe.Titre : S.TexteTitre(c, ARow));
      continue;
    }
    std::string LTexte = S.TexteTitre(c, ARow);
    std::string& LDernier = ADerniers[static_cast<size_t>(c)];
    // An empty title also replaces the remembered one: a column reading "A", "", "A" over three
    // rows writes "A" twice, while "A", "A" writes it once and then an empty field.
    if (!LTexte.empty() && LTexte == LDernier)
      LChamps.emplace_back();
    else {
      // Copied before the move below, which leaves LTexte without a reliable value.
      LDernier = LTexte;
      LChamps.push_back(std::move(LTexte));
    }
  }
  return LChamps;
}

// ---- Data rows -----------------------------------------------------------------------------------

void TExportDelimiteGrille::ExporterLignesDonnees(const TGrilleExport::TPerimetre& APerimetre, std::vector<std::string>& ALignes,
                                                  std::vector<int32_t>& ALignesDonnees)
{
  // The panel's data cursor walks along the rows; its position is given back on every path.
  bool LSauve = false;
  // The flag is cleared before the call, so one saved position is restored at most once, and
  // nothing is restored if none was saved.
  const auto Restaurer = [&] {
    if (std::exchange(LSauve, false))
      S.RestaurerParcours();
  };
  try {
    for (int32_t r = APerimetre.LigneDebut; r <= APerimetre.LigneFin; ++r) {
      S.Progression(APerimetre.LigneDebut, APerimetre.LigneFin, r);
      // True is passed until a call reports success; later rows pass false, so the position to
      // restore stays the one from before the walk.
      if (!LSauve)
        LSauve = S.ParcourirLigne(r, true);
      else
        (void)S.ParcourirLigne(r, false);
      bool LFin = false;
      const bool LRetenue = LigneRetenue(APerimetre, r, LFin);
      if (LFin)
        break;
      if (!LRetenue)
        continue;
      ALignes.push_back(TGrilleExport::TexteDelimite(ChampsLigneDonnees(APerimetre, r), O.Delimiteur));
      // Pushed together with the text line: entry i here belongs to the i-th data line, which the
      // right columns rely on. Skipped rows add to neither list.
      ALignesDonnees.push_back(r);
    }
  } catch (...) {
    Restaurer();
    throw;
  }
  Restaurer();
}

bool TExportDelimiteGrille::LigneRetenue(const TGrilleExport::TPerimetre& APerimetre, int32_t ARow, bool& AFin)
{
  // Tested before the level, so a hidden or unselected row is skipped without ending the export.
  if (!S.LigneAffichee(ARow) || !APerimetre.LigneRetenue(ARow))
    return false;
  if (O.Niveau < 0)
    return true;
  int32_t LNiveau = 0;
  // Past the collected cells no row has a level: the export of that level ends.
  if (!S.NiveauLigne(ARow, LNiveau)) {
    AFin = true;
    return false;
  }
  return LNiveau == O.Niveau;
}

std::vector<std::string> TExportDelimiteGrille::ChampsLigneDonnees(const TGrilleExport::TPerimetre& APerimetre, int32_t ARow)
{
  const TLigneExport LLigne = S.Ligne(ARow);
  std::vector<std::string> LChamps;
  bool LFinLigne = false;
  for (int32_t c = APerimetre.ColDebut; c <= APerimetre.ColFin && !LFinLigne; ++c) {
    TypeIndexation LType = idxAjouter;
    std::string LIndexe;
    // Rows are numbered from 1 after the fixed ones: with FixedRows at 2, grid row 2 gives 1. When
    // the returned text is empty, the type is ignored. Otherwise the text takes a field of its
    // own, and the type decides whether the cell's text follows, is replaced, or the whole line
    // stops there.
    S.Indexation(c, ARow - F.FixedRows + 1, LType, LIndexe);
    if (!LIndexe.empty()) {
      LChamps.push_back(std::move(LIndexe));
      if (LType == idxRemplacerCellule)
        continue;
      if (LType == idxRemplacerLigne)
        break;
    }
    // Must precede TextePrepare, which takes no cell argument and so depends on this preparation.
    const TCelluleExport LCellule = S.PreparerCellule(c, ARow, LLigne.Cumul);
    // c is passed by reference: ChampsCumul may move it to the last column of a span, and the
    // loop's own increment then reaches the next one.
    if (LLigne.Cumul.Initialized && ChampsCumul(APerimetre, LCellule, ARow, c, LChamps, LFinLigne))
      continue;
    int32_t LDebut = 0, LFin = 0;
    // Outside the selection an empty field; a merged span's text goes with its first column.
    if (!APerimetre.ColonneChoisie(ARow, c, F.ModeCellule) || (S.PlageFusion(c, ARow, LDebut, LFin) && LDebut < c)) {
      LChamps.emplace_back();
      continue;
    }
    LChamps.push_back(S.TextePrepare());
  }
  return LChamps;
}

// Returns true when it has written the fields for this column, false to let the caller treat it as
// an ordinary cell. Rows below the maximum level normally give a single field and end the line, so
// it may be shorter than the others.
bool TExportDelimiteGrille::ChampsCumul(const TGrilleExport::TPerimetre& APerimetre, const TCelluleExport& ACellule, int32_t ARow,
                                        int32_t& ACol, std::vector<std::string>& AChamps, bool& AFinLigne)
{
  const TypeInfoCumul& I = *ACellule.Cumul;
  if (I.Initialized && I.FLevel < I.FLevelMax) {
    if (I.DessinCumul != dcLigne && I.DessinCumul != dcTitre)
      return false;
    const TypeInfosCell& LContenu = *ACellule.Contenu;
    AChamps.push_back(LContenu.Initialized() ? S.TexteInfos(LContenu) : I.Texte);
    // A first check column keeps its box and lets the line go on.
    if (!(ACol == 0 && F.PremiereColonneCoche && LContenu.FDrawCell == dwCoche))
      AFinLigne = true;
    return true;
  }
  if (!ACellule.AvecInfos)
    return false;
  AChamps.push_back(APerimetre.ColonneChoisie(ARow, ACol, F.ModeCellule) ? S.TexteInfos(*ACellule.Infos) : std::string());
  // Pads the span with empty fields, stopping at the range's last column. A ColSpan of 3 at column
  // 4 with ColFin 5 gives the text and one empty field, and leaves ACol at 5.
  for (int32_t k = 1; k < ACellule.Infos->ColSpan && static_cast<int32_t>(AChamps.size()) < F.ColCount && ACol < APerimetre.ColFin; ++k) {
    AChamps.emplace_back();
    ++ACol;
  }
  return true;
}

// ---- Bottom rows ---------------------------------------------------------------------------------

void TExportDelimiteGrille::ExporterLignesBas(std::vector<std::string>& ALignes)
{
  const int32_t LBas = S.NombreLignesBas();
  if (LBas <= 0)
    return;
  const int32_t k = std::clamp(S.NombreColonnesTitreBas(), 0, F.ColCount);
  const TCapture LCapture(S);
  for (int32_t i = 0; i < LBas; ++i)
    ALignes.push_back(TGrilleExport::TexteDelimite(ChampsLigneBas(i, k), O.Delimiteur));
}

std::vector<std::string> TExportDelimiteGrille::ChampsLigneBas(int32_t ALigne, int32_t AColonnesTitre)
{
  const int32_t k = AColonnesTitre;
  // The title columns take k fields, k - 1 empty ones and then the title, so that column k's text
  // lands at field k. With k at 3: two empty fields, the title, then column 3.
  std::vector<std::string> LChamps(static_cast<size_t>(std::max(0, k - 1)));
  for (int32_t c = k; c < F.ColCount; ++c) {
    if (k > 0 && c == k)
      LChamps.push_back(S.TitreLigneBas(c, ALigne));
    std::string LTexte = S.NomColonne(c) ? S.TexteCelluleBas(c, ALigne, k) : std::string();
    if (k == 0 && c == 0) {
      // Without row titles the first cell may carry the whole line, one field a line.
      for (std::string& L : TGrilleExport::LignesDeTexte(LTexte))
        LChamps.push_back(std::move(L));
    } else
      LChamps.push_back(std::move(LTexte));
    int32_t LDebut = 0, LFin = 0;
    // Bottom rows are numbered after the grid's own rows for merging. A span from 2 to 4 writes
    // its text at 2, then two empty fields, and leaves c at 4 for the loop to move on to 5.
    if (S.PlageFusion(c, F.RowCount + ALigne, LDebut, LFin) && LDebut == c)
      for (; c < LFin && c + 1 < F.ColCount; ++c)
        LChamps.emplace_back();
  }
  return LChamps;
}

// ---- Right columns -------------------------------------------------------------------------------

void TExportDelimiteGrille::AjouterChampDroite(std::string& ALigne, const std::string& ATexte) const
{
  // A tab or a line break in the text cannot shift what is pasted after it.
  ALigne += '\t';
  ALigne += TGrilleExport::ChampDelimite(ATexte, O.Delimiteur);
}

void TExportDelimiteGrille::AjouterColonnesDroite(int32_t ATitres, const std::vector<int32_t>& ALignesDonnees, size_t APremiereLigneBas,
                                                  std::vector<std::string>& ALignes)
{
  const int32_t n = S.NombreColonnesDroite();
  if (n <= 0)
    return;
  const TCapture LCapture(S);
  AjouterTitresDroite(n, ATitres, ALignes);
  // Data lines end where the bottom ones start: with 2 title lines and 3 data rows the first
  // bottom line is 5, and 5 - 3 gives 2 as the first data line. The subtraction is unsigned but
  // cannot wrap, since each listed row pushed one line.
  AjouterDonneesDroite(n, ALignesDonnees, APremiereLigneBas - ALignesDonnees.size(), ALignes);
  AjouterPiedsDroite(n, APremiereLigneBas, ALignes);
}

void TExportDelimiteGrille::AjouterTitresDroite(int32_t ANombre, int32_t ATitres, std::vector<std::string>& ALignes)
{
  for (int32_t r = 0; r < ATitres && static_cast<size_t>(r) < ALignes.size(); ++r) {
    std::vector<std::string> LChamps;
    for (int32_t j = 0; j < ANombre; ++j) {
      const std::string* LNom = S.NomColonneDroite(j);
      TGroupeExport LGroupe;
      if (LNom && S.Groupe(*LNom, r, LGroupe)) {
        // A group's title at its first right column, an empty field for the others.
        const std::string* LPrecedente = j > 0 ? S.NomColonneDroite(j - 1) : nullptr;
        if (LPrecedente && LGroupe.NomsColonnes.Contient(*LPrecedente)) {
          LChamps.emplace_back();
          continue;
        }
        // A group without a title of its own falls through to the column's title below.
        if (!LGroupe.Titre.empty()) {
          LChamps.push_back(LGroupe.Titre);
          continue;
        }
      }
      LChamps.push_back(LNom ? S.TitreDroite(j, r) : std::string());
    }
    ALignes[static_cast<size_t>(r)] += '\t';
    ALignes[static_cast<size_t>(r)] += TGrilleExport::TexteDelimite(LChamps, O.Delimiteur);
  }
}

void TExportDelimiteGrille::AjouterDonneesDroite(int32_t ANombre, const std::vector<int32_t>& ALignesDonnees, size_t ADebutDonnees,
                                                 std::vector<std::string>& ALignes)
{
  for (size_t i = 0; i < ALignesDonnees.size(); ++i) {
    const int32_t LRow = ALignesDonnees[i];
    std::string& LChaine = ALignes[ADebutDonnees + i];
    // The row is read again from its grid number, as the text line does not keep it. Without an
    // article the fields are still added, empty, so that each data line gains the same number of
    // them.
    const TLigneExport LLigne = S.Ligne(LRow);
    for (int32_t j = 0; j < ANombre; ++j)
      AjouterChampDroite(LChaine, S.NomColonneDroite(j) && LLigne.AvecArticle ? S.TexteDroite(j, LRow, LLigne) : std::string());
  }
}

void TExportDelimiteGrille::AjouterPiedsDroite(int32_t ANombre, size_t APremiereLigneBas, std::vector<std::string>& ALignes)
{
  // The bottom lines the fixed bottom rows wrote, as far as a right column has bottom cells.
  int32_t LBas = 0;
  for (int32_t j = 0; j < ANombre; ++j)
    LBas = std::max(LBas, S.NombreCellulesPied(j));
  // With right columns of 1 and 3 cells and 2 bottom rows, two lines are completed, and the first
  // column is empty on the second. When only the selection is exported, no bottom line exists,
  // APremiereLigneBas equals the line count and the loop below does not run.
  LBas = std::min(LBas, S.NombreLignesBas());
  for (int32_t b = 0; b < LBas && APremiereLigneBas + static_cast<size_t>(b) < ALignes.size(); ++b) {
    std::string& LLigne = ALignes[APremiereLigneBas + static_cast<size_t>(b)];
    for (int32_t j = 0; j < ANombre; ++j)
      AjouterChampDroite(LLigne, S.NomColonneDroite(j) && S.NombreCellulesPied(j) > b ? S.TextePiedDroite(j, b) : std::string());
  }
}
