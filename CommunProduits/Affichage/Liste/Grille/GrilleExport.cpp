/*
 * Narrows an export to a selection, quotes and joins its fields, cuts and joins its lines, and
 * tracks nested exports. Perimetre builds the bounds and the row map that ColonneChoisie later
 * reads, while TexteDelimite passes each field through ChampDelimite. The only lasting state is
 * the current axes and the count of exports under way, both changed by TSession alone, whose
 * objects must end in the reverse order of their creation.
 */
#include "CommunProduits/Affichage/Liste/Grille/GrilleExport.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::string EnUtf8(char16_t C)
{
  std::string r;
  AjouterCaractereUtf8(r, C);
  return r;
}
}  // namespace

// ---- Range -------------------------------------------------------------------------------------

bool TGrilleExport::TPerimetre::ColonneChoisie(int32_t ARow, int32_t ACol, bool AModeCellule) const
{
  if (!AModeCellule || Lignes.empty())
    return true;
  const auto LLigne = Lignes.find(ARow);
  return LLigne != Lignes.end() && std::find(LLigne->second.begin(), LLigne->second.end(), ACol) != LLigne->second.end();
}

TGrilleExport::TPerimetre TGrilleExport::Perimetre(int32_t AColCount, int32_t AFixedRows, int32_t ARowCount, bool ASelectionSeule,
                                                   bool AModeCellule, const TypeEnsemble<uint32_t>& ALignes,
                                                   std::span<const TListCoord> ACellules)
{
  TPerimetre P;
  // Both ends are inclusive, so a grid with no data rows gets a LigneFin one below LigneDebut and
  // a loop over it does nothing.
  P.ColFin = AColCount - 1;
  P.LigneDebut = AFixedRows;
  P.LigneFin = ARowCount - 1;
  if (!ASelectionSeule)
    return P;
  if (!AModeCellule)
    for (int32_t i = 0; i < ALignes.Count(); ++i) {
      // Selected rows count from 1 after the fixed ones: with 2 fixed rows, row 1 is grid row 2. A
      // 0 falls on a fixed row and is dropped by the test below.
      const int32_t r = static_cast<int32_t>(ALignes[i]) + AFixedRows - 1;
      if (r >= AFixedRows && r < ARowCount)
        P.Lignes[r];
    }
  else
    for (const TListCoord& C : ACellules)
      if (C.Y >= AFixedRows && C.Y < ARowCount && C.X >= 0 && C.X < AColCount)
        P.Lignes[C.Y].push_back(C.X);
  if (P.Lignes.empty())
    return P;
  // The map is sorted by row, so its ends are the bounds. Unselected rows may lie between them,
  // which is why LigneRetenue is still needed.
  P.LigneDebut = P.Lignes.begin()->first;
  P.LigneFin = P.Lignes.rbegin()->first;
  if (AModeCellule) {
    // Inverted bounds let the first column set both ends; cells in columns 5 and 2 give 2 to 5.
    P.ColDebut = AColCount;
    P.ColFin = -1;
    for (const auto& [r, LCols] : P.Lignes)
      for (const int32_t c : LCols) {
        P.ColDebut = std::min(P.ColDebut, c);
        P.ColFin = std::max(P.ColFin, c);
      }
  }
  return P;
}

// ---- Fields and lines ----------------------------------------------------------------------------

std::string TChampsDelimites::ChampDelimite(const std::string& AChamp, char16_t ADelimiteur)
{
  const std::string LDelimiteur = EnUtf8(ADelimiteur);
  bool LGuillemets = false;
  for (const char c : AChamp) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 1 && u <= 32) || c == '"') {
      LGuillemets = true;
      break;
    }
  }
  // An empty delimiter must be ruled out first, because find would report it in every field.
  if (!LGuillemets && !LDelimiteur.empty() && AChamp.find(LDelimiteur) != std::string::npos)
    LGuillemets = true;
  if (!LGuillemets)
    return AChamp;
  std::string r = "\"";
  for (const char c : AChamp) {
    // Doubling keeps an inner quote from ending the field: a"b becomes "a""b".
    if (c == '"')
      r += '"';
    r += c;
  }
  r += '"';
  return r;
}

std::string TChampsDelimites::TexteDelimite(const std::vector<std::string>& AChamps, char16_t ADelimiteur)
{
  if (AChamps.size() == 1 && AChamps.front().empty())
    return "\"\"";
  const std::string LDelimiteur = EnUtf8(ADelimiteur);
  std::string r;
  for (size_t i = 0; i < AChamps.size(); ++i) {
    if (i > 0)
      r += LDelimiteur;
    r += ChampDelimite(AChamps[i], ADelimiteur);
  }
  return r;
}

std::vector<std::string> TGrilleExport::LignesDeTexte(const std::string& ATexte)
{
  std::vector<std::string> r;
  std::string LLigne;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '\r' || c == '\n') {
      r.push_back(std::move(LLigne));
      // A moved-from string has no guaranteed content, so it is cleared before the next line is
      // gathered.
      LLigne.clear();
      if (c == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n')
        ++i;
    } else
      LLigne += c;
  }
  // A final line break adds no extra line: "a" followed by CR LF gives one line, while two breaks
  // in a row do give an empty line between them.
  if (!LLigne.empty() || r.empty())
    r.push_back(std::move(LLigne));
  return r;
}

std::string TGrilleExport::TextePressePapiers(const std::vector<std::string>& ALignes)
{
  std::string r;
  for (const std::string& L : ALignes) {
    r += L;
    r += "\r\n";
  }
  return r;
}

const TChaineRessource& TGrilleExport::NoticePressePapiers(bool ASelectionSeule, int32_t ANiveau)
{
  if (ASelectionSeule)
    return VnSkinListe_RS_ClipboardCountOk;
  return ANiveau == -1 ? VnSkinListe_RS_ClipboardList : VnSkinListe_RS_ClipboardCumul;
}

// ---- Exports under way ---------------------------------------------------------------------------

TGrilleExport::TSession::TSession(TGrilleExport& AExport, const TListKltDrawInfo& AAxes, IPanneauGrille* APanneau)
    : FExport(AExport), FAxesAvant(AExport.FAxes), FProgression(AExport.FEnCours == 0 ? APanneau : nullptr)
{
  // The initialisers have by now saved the outer axes and tested the count; changing either before
  // them would lose the axes to restore or deny the outermost export its progress.
  FExport.FAxes = AAxes;
  ++FExport.FEnCours;
  if (FProgression)
    FProgression->DebutCollecteTextes();
}

TGrilleExport::TSession::~TSession()
{
  --FExport.FEnCours;
  FExport.FAxes = FAxesAvant;
  if (FProgression)
    FProgression->FinCollecteTextes();
}
