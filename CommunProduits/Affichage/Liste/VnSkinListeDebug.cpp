// Developer aids of the grid: the commands the developer inspector offers, the paint spy that
// counts the paint routines each cell enters, the report that tells whether a screen's
// SurAccederHint handler says more than the grid would by itself, and the HTML tables that
// describe the columns and the column groups. None of it changes the data; the spy's switch is
// off until a developer command turns it on.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// "#rrggbb" of a colour written $BBGGRR.
std::string CouleurHtmlDebug(TColor ACouleur)
{
  // The mask drops whatever a TColor holds above its 24 colour bits, so the text has six digits
  // whatever the high byte is.
  const auto c = static_cast<uint32_t>(ACouleur) & 0xFFFFFF;
  // Red is the low byte, so the bytes come out in the reverse of the written order: $FF8000 gives
  // 00, 80, ff and the text "#0080ff".
  return Format("#%.2x%.2x%.2x", {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)});
}

// ATitre goes in as markup, without escaping; the calls below pass literals.
std::string TitreDebug(const std::string& ATitre)
{
  return "<div style=\"font-weight: bold; font-size: 11pt; margin-bottom: 3px;\">" + ATitre + "</div>";
}

// A name the file system takes as one plain file name: the separators and the controls go.
std::string NomFichierSur(const std::string& ANom)
{
  std::string LNom;
  // Compared as unsigned: where char is signed, the bytes of an accented UTF-8 letter are negative
  // and would all pass for controls. "Liste/Clients" becomes "Liste_Clients".
  for (char c : ANom)
    LNom += (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\') ? '_' : c;
  // The loop leaves "." and ".." as they are, and both name directories; an empty name names
  // nothing. All three fall back to a fixed name.
  if (LNom.empty() || LNom == "." || LNom == "..")
    LNom = "Liste";
  return LNom;
}

// The button's glyph as HTML, empty without a button or a glyph.
std::string CelluleBoutonDebug(const TDrawControl* ABouton)
{
  // The cast gives null for a null ABouton as well as for a control of another class, so the test
  // on LPicto covers both cases.
  const auto* LPicto = dynamic_cast<const TDrawPictoClass*>(ABouton);
  std::string LBalise;
  if (LPicto && LPicto->GetInfoChar().Initialized())
    LBalise = BaliseGlyvoFont(LPicto->GetInfoChar(), ABouton->ClassName(), 0, "", "");
  // The cell is written even when it is empty: without it, the cells after it in the row would
  // slide under the wrong headings.
  return "<td>" + LBalise + "</td>";
}
}  // namespace

// ---- The paint spy --------------------------------------------------------------------------------

std::vector<std::string> TVarneListe::CollecterProcPeinture(const TListCoord& ACellule)
{
  // The list and the depth are members shared with the paint, so both are reset first; otherwise
  // the result would mix this cell with those drawn before it.
  FProcsPeinture.clear();
  FProfondeurEspion = 0;
  // Title rows are accepted too: the test is on the whole grid, 0 to FColCount - 1 and 0 to
  // FRowCount - 1.
  if (ACellule.X < 0 || ACellule.X >= FColCount || ACellule.Y < 0 || ACellule.Y >= FRowCount)
    return {};
  if (FStructPaint.FNbRowsVisible <= 0 || FStructPaint.FNBColsVisible <= 0)
    return {};
  // The cell is drawn into a capture canvas, not on the screen. The text and the width it yields
  // are dropped: the result is what the run leaves in FProcsPeinture.
  TCanvasExportCSV LCapture(FBitmap->Canvas(), MargeTexte(), EspacementImage(), meCSV);
  std::string LTexte;
  int32_t LLargeur = 0;
  (void)CapturerTexteCellule(ACellule, LCapture, LTexte, LLargeur);
  return FProcsPeinture;
}

// ---- Commands ---------------------------------------------------------------------------------------

std::unique_ptr<TDbgCommandList> TVarneListe::CommandesDebug()
{
  // The commands are bound to this grid, so the list must not be run once the grid is gone.
  auto LListe = std::make_unique<TDbgCommandList>();
  // One handler serves both entries; the number after it is the Tag that CommandeEspion tests, 1
  // to switch on and 0 to switch off.
  LListe->AjouterCommande("Activer espion structure peintures", TDbgCommand::TCmdProc(this, &TVarneListe::CommandeEspion), 1, nullptr);
  LListe->AjouterCommande("Désactiver espion structure peintures", TDbgCommand::TCmdProc(this, &TVarneListe::CommandeEspion), 0, nullptr);
  LListe->AjouterCommande("ClampInView pire cellule", TDbgCommand::TCmdProc(this, &TVarneListe::CommandeClampInView), 0, nullptr);
  // The set keeps one entry for each class, in alphabetical order: ten columns of two classes give
  // two commands.
  std::set<std::string> LClasses;
  for (const TAbstractInfoColonne* LColonne : FColonnesOrdonnees)
    if (LColonne)
      LClasses.insert(LColonne->ClassName());
  for (const std::string& LClasse : LClasses)
    LListe->AjouterOuvertureUnite("Ouvrir unité infocolonne " + LClasse, LClasse);
  if (FInterfaceurListe)
    if (const auto* LTable = dynamic_cast<const TObject*>(FInterfaceurListe.get()))
      LListe->AjouterOuvertureUnite("Ouvrir unité table affichage " + LTable->ClassName(), LTable->ClassName());
  // Without a handler on the panel there is nothing to compare with the grid's own hints, so the
  // command is not offered.
  if (FPanneau && FPanneau->SurAccederHint)
    LListe->AjouterCommande("Exporter le rapport éradication SurAccederHint",
                            TDbgCommand::TCmdProc(this, &TVarneListe::CommandeExporterRapport), 0, nullptr);
  return LListe;
}

void TVarneListe::CommandeEspion(TDbgCommand& ACommande)
{
  ActiverEspionPeinture(ACommande.Tag > 0);
  Invalidate();
}

void TVarneListe::CommandeClampInView(TDbgCommand&) { ClampInViewPireCellule(); }

// The path is dropped because the export opens the file itself; an export that fails returns an
// empty path and so passes in silence here.
void TVarneListe::CommandeExporterRapport(TDbgCommand&) { (void)ExporterRapportSurAccederHint(); }

// Finds its cell by way of a full export: the search fields are reset, every cell is drawn with
// the spy on, then the cell held in FPireCellule is brought into view. The spy stays on
// afterwards.
void TVarneListe::ClampInViewPireCellule()
{
  ActiverEspionPeinture(true);
  FNombrePireCellule = 0;
  // -1, -1 stands for "no cell kept"; the test after the export relies on it.
  FPireCellule = TListCoord{-1, -1};
  // The export draws every cell of the list once, through the spy.
  if (FPanneau)
    FPanneau->SetAvecBoutonExportCSV(true);
  (void)ExporterTexteDelimite(TParametresExport{});
  // Still negative when nothing was drawn, for instance when ExporterTexteDelimite returns at once
  // because the grid has no column.
  if (FPireCellule.X < 0 || FPireCellule.Y < 0)
    return;
  AfficherCellule(FPireCellule);
  // A cell of the fixed rows is shown but not selected: with FFixedRows at 2, row 1 is only
  // scrolled to, while row 2 is also selected.
  if (FPireCellule.Y >= FFixedRows) {
    ViderSelection();
    SelectionnerLigneSeule(FPireCellule);
  }
  Invalidate();
}

// ---- The SurAccederHint report ----------------------------------------------------------------------

std::string TVarneListe::HintAutomatiqueCellule(int32_t ACol, int32_t ARow)
{
  try {
    // Two sources in order: the hint built from the cell's infos, then, if that is empty, the text
    // the cell paints. The second costs a drawing, hence the test on LHint before
    // MetaInfosCellule.
    TypeInfosCell LInfo;
    std::string LHint;
    if (InfosCellule(ACol, ARow, CellRect(ACol, ARow), LInfo))
      LHint = LInfo.ToHint();
    if (LHint.empty() && MetaInfosCellule(TListCoord::Create(ACol, ARow))) {
      TCanvasExportCSV LCapture(FBitmap->Canvas(), MargeTexte(), EspacementImage(), meCSV);
      int32_t LLargeur = 0;
      (void)CapturerTexteCellule(TListCoord::Create(ACol, ARow), LCapture, LHint, LLargeur);
    }
    return LHint;
  } catch (...) {
    // What the grid would show is unknown: as if it showed nothing.
    return {};
  }
}

// Goes through the data rows of each column and compares the handler's hint with
// HintAutomatiqueCellule. Three counters, for equal, different and silent rows, each stop the
// column at LimiteRapportAccederHint, so a long list is not read to its end when the answer is
// already clear.
std::string TVarneListe::RapportSurAccederHint()
{
  const std::string LGlypheOk = BaliseGlyvoFontCaractere(0xE941, CouleurVerte(), "", 0, "");
  const std::string LGlypheKo = BaliseGlyvoFontCaractere(0xF071, CouleurRouge(), "", 0, "");
  // At least one data row is needed: two rows of which two are fixed give the error text.
  if (FColCount <= 0 || FRowCount <= FFixedRows)
    return "<div>Erreur données</div>";
  std::string LLignes;
  bool LAvecDifferences = false;
  // From here on FinCollecteTextes must be reached on every path, which is why the scan sits in a
  // try block that closes the collection before it raises again.
  if (FPanneauGrille)
    FPanneauGrille->DebutCollecteTextes();
  try {
    for (int32_t i = 0; i < FColCount; ++i) {
      const std::string N = NomColonneAffichee(i + 1);
      int32_t LMemes = 0, LDifferents = 0, LVides = 0;
      bool LAutoOk = false, LLargeurSup = false;
      std::string LPremiereDifference;
      // The handler counts columns and data rows from 1: with two fixed rows, grid cell (0, 2) is
      // asked for as (1, 1).
      for (int32_t r = FFixedRows; r < FRowCount; ++r) {
        if (FPanneauGrille)
          FPanneauGrille->ProgressionCollecteTextes(FFixedRows, FRowCount - 1, r);
        int32_t e = 0;
        std::string LHint;
        if (FPanneauGrille)
          (void)FPanneauGrille->DoAccederHint(i + 1, r - FFixedRows + 1, N, e, LHint);
        // One row with a positive width is enough to mark the whole column.
        if (e > 0)
          LLargeurSup = true;
        if (!LHint.empty()) {
          if (HintAutomatiqueCellule(i, r) != LHint) {
            // Only the first difference is quoted, with its grid row, fixed rows included; the
            // later ones are just counted.
            if (++LDifferents == 1)
              LPremiereDifference = Format("Row %d, %s\r\n", {r, LHint});
            if (LDifferents >= LimiteRapportAccederHint)
              break;
          } else if (++LMemes >= LimiteRapportAccederHint)
            break;
        } else if (!LAutoOk) {
          // A silent row serves to test the grid's own hint, until one test succeeds. LVides
          // counts these tests, the successful one included; after that, silent rows are passed
          // over and the scan goes on looking for handler texts.
          LAutoOk = !HintAutomatiqueCellule(i, r).empty();
          if (++LVides >= LimiteRapportAccederHint)
            break;
        }
      }
      std::string LSuggestion;
      // The verdict comes from the two counters: 0 equal and 0 different means a silent handler,
      // 12 and 0 a redundant one, 0 and 3 a specific one, 2 and 3 a mixture, when 3 is below the
      // limit. It speaks only for the rows scanned before the stop.
      if (LMemes == 0 && LDifferents == 0) {
        LPremiereDifference = "SurAccederHint ne renvoie rien";
        LSuggestion = LAutoOk ? "Le hint auto fonctionne" : Format("Stoppé à %d test auto, pas de données !", {LVides});
      } else if (LDifferents == 0)
        LSuggestion = "DOUBLONS (100%) => SurAccederHint inutile ?";
      else if (LDifferents < LimiteRapportAccederHint)
        LSuggestion = LMemes == 0 ? "Aucun doublon => SurAccederHint spécifique ?"
                                  : "Différence et doublons trouvés => SurAccederHint spécifique ou erreur ? ?";
      else
        LSuggestion = LMemes == 0
          ? Format("Stoppé à %d différences trouvées => SurAccederHint spécifique (à conserver) ?", {LDifferents})
          : Format("Stoppé à %d différences trouvées, et %d doublons => SurAccederHint spécifique ou erreur ?", {LDifferents, LMemes});
      // Gathered over all columns: a single difference anywhere changes the heading of the whole
      // report.
      LAvecDifferences = LAvecDifferences || LDifferents > 0;
      if (LLargeurSup)
        LPremiereDifference = "<span style=\"color: red;\"><b>LRG SUP !</span> " + LPremiereDifference;
      LLignes += Format("<tr><td>%s</td><td>%d</td><td>%d</td><td>%s</td><td>%s</td><td>%s</td></tr>",
                        {N, LMemes, LDifferents, LPremiereDifference, LAutoOk ? LGlypheOk : LGlypheKo, LSuggestion});
    }
  } catch (...) {
    if (FPanneauGrille)
      FPanneauGrille->FinCollecteTextes();
    throw;
  }
  if (FPanneauGrille)
    FPanneauGrille->FinCollecteTextes();
  const std::string LEntete = LAvecDifferences ? "<div>DessinerCellule : conserver seulement les hints non déductibles dans "
                                                 "SurAccederHint</div><div>GetInfosCell : renseigner seulement les hints non "
                                                 "déductibles dans TypeInfosCell.HintCell</div>"
                                               : "<div>AUCUNE DIFFERENCE TROUVEE - Supprimer SurAccederHint ?\?\?</div>";
  return LEntete +
    "<div style=\"color: red;\">Pour être sûr : pré-remplir qq lignes en entier, avec si possible toutes les combinaisons "
    "métiers pouvant faire varier les hints</div><table border=\"1\"><tr><th>NomColonne</th><th>Doublons</th>"
    "<th>Différents</th><th>SurAccederHint</th><th>Hint auto</th><th>Suggestion</th></tr>" +
    LLignes + "</table>";
}

// Returns the path of the file written, or an empty string when the folder, the file or the
// writing fails. An exception from the report itself goes on to the caller once the file is
// removed.
std::string TVarneListe::ExporterRapportSurAccederHint()
{
  namespace fs = std::filesystem;
  // With an error code the call reports a failure without throwing.
  std::error_code e;
  const fs::path LDossier = fs::temp_directory_path(e);
  if (e)
    return {};
  // A new name taken exclusively: a file already there, another list's or planted, is never
  // written over nor followed.
  std::string LModele = (LDossier / (NomFichierSur(FPanneau ? FPanneau->GetName() : GetName()) + "-XXXXXX.html")).string();
  // mkstemps writes the chosen name over the X's, so it needs a buffer of its own that can be
  // changed and ends with a zero.
  std::vector<char> LChemin(LModele.begin(), LModele.end());
  LChemin.push_back('\0');
  // 5 is the length of ".html", the suffix left in place after the six characters that are
  // replaced.
  const int f = ::mkstemps(LChemin.data(), 5);
  if (f < 0)
    return {};
  const std::string LNom(LChemin.data());
  std::string LRapport;
  try {
    LRapport = RapportSurAccederHint() + "\n";
  } catch (...) {
    (void)::close(f);
    (void)::unlink(LNom.c_str());
    throw;
  }
  size_t LEcrit = 0;
  // write may take only part of the text, so the loop starts again from what is left. A call
  // interrupted before writing is repeated; any other result of zero or less drops the file.
  while (LEcrit < LRapport.size()) {
    const ssize_t n = ::write(f, LRapport.data() + LEcrit, LRapport.size() - LEcrit);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      (void)::close(f);
      (void)::unlink(LNom.c_str());
      return {};
    }
    LEcrit += static_cast<size_t>(n);
  }
  // An error held back until closing still means an incomplete file, so it is removed and not
  // opened.
  if (::close(f) != 0) {
    (void)::unlink(LNom.c_str());
    return {};
  }
  OuvrirRapportDeveloppeur(LNom);
  return LNom;
}

// The outcome of the launch is ignored: the export returns its path even if nothing could display
// the file.
void TVarneListe::OuvrirRapportDeveloppeur(const std::string& AChemin)
{
  (void)LancerViaShell(AChemin, {}, "", "open", false, SW_SHOWNORMAL, false);
}

// ---- Descriptions of the columns and groups -------------------------------------------------------

std::string TVarneListe::TableColonnesDebug(bool AVisibles, int32_t& ARang)
{
  // Called once with true and once with false, it puts each non-null ordered column in exactly one
  // of the two tables.
  std::vector<TAbstractInfoColonne*> LColonnes;
  for (TAbstractInfoColonne* LColonne : FColonnesOrdonnees)
    if (LColonne && (FColonnesVisibles.IndexOf(LColonne) >= 0) == AVisibles)
      LColonnes.push_back(LColonne);
  if (LColonnes.empty())
    return {};
  std::string LTable =
    "<table border=\"1\"><tr><th>Rang</th><th>TInfoColonne</th><th>Numero</th><th>Nom</th><th>Long</th><th>Court</th>"
    "<th>DPI96</th><th>Largeur</th><th>LuePersistance</th><th>BtnPop</th><th>BtnAct</th><th>BtnPrm</th><th>Rect</th></tr>";
  // LigneTitres may be negative; row 0 then serves for the rectangles.
  const int32_t LTitres = std::max(0, LigneTitres());
  for (TAbstractInfoColonne* LColonne : LColonnes) {
    // -1 for a column that is not shown: it is then not fixed, and its rectangle is written as
    // Null.
    const int32_t LCol = FColonnesVisibles.IndexOf(LColonne);
    const bool LFixe = LCol >= 0 && LCol < FFixedCols;
    const TListKltDrawState LEtat = LFixe ? TListKltDrawState{gdFixed} : TListKltDrawState{};
    std::string LStyle;
    if (LColonne->ToujoursVisible)
      LStyle = "color: red;";
    else if (LFixe)
      LStyle = "color: " + CouleurHtmlDebug(CouleurPoliceAdaptee(LEtat, clNone)) + ";";
    std::string LClasse = LColonne->ClassName();
    // The search runs on a lower-case copy and the cut on the original, which works because both
    // have the same length. "TInfoColonneDate" loses its 12 first characters and is shown as
    // "Date".
    std::string LMinuscules = LClasse;
    std::transform(LMinuscules.begin(), LMinuscules.end(), LMinuscules.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const size_t p = LMinuscules.find("tinfocolonne"); p != std::string::npos)
      LClasse.erase(p, 12);
    LTable += Format("<tr style=\"%sbackground-color: %s;\">", {LStyle, CouleurHtmlDebug(CouleurEtat(LEtat))});
    LTable +=
      Format("<td>%d</td><td>%s</td><td>%d</td><td>%s</td><td>%s</td><td>%s</td><td>%d</td><td>%d</td><td>%s</td>",
             {++ARang, LClasse, LColonne->Numero, LColonne->Nom, LColonne->TitreLong, LColonne->TitreCourt,
              LColonne->GetLargeurDefautDPI96(), LColonne->Largeur, std::string(LColonne->GetLargeurLuePersistance() ? "True" : "False")});
    LTable += CelluleBoutonDebug(LColonne->BtnTitlePopupMenu()) + CelluleBoutonDebug(LColonne->BtnTitleAction()) +
      CelluleBoutonDebug(LColonne->BtnTitleParametre());
    LTable += LCol >= 0 ? "<td>" + FormaterRectDebug(CellRect(LCol, LTitres)) + "</td>" : std::string("<td>Null</td>");
    LTable += "</tr>";
  }
  return LTable + "</table>";
}

std::string TVarneListe::TableGroupesDebug()
{
  std::string LTable = "<table border=\"1\"><caption>Groupes de colonnes</caption><tr><th>ID</th><th>Titre</th><th>Rect</th><th>BtnPop</th>"
                       "<th>BtnAct</th><th>BtnPrm</th><th>NomsColonnes</th><th>Row</th></tr>";
  for (const TGroupeColonne& G : FGroupesColonnes) {
    std::string LStyle, LRect = FormaterRectDebug(G.Rect);
    // Two cases share the red style: a group with a width keeps its rectangle beside the remark,
    // one without has only the remark.
    if (!G.PeintureOk) {
      LStyle = "color: red; font-weight: bold;";
      LRect =
        G.Rect.Width() > 0 ? LRect + "<br/>DessinerCelluleTitre à éradiquer" : std::string("Groupe non appliqué<br/>peinture écrasée");
    }
    std::string LNoms;
    for (const std::string& LNom : G.NomsColonnes)
      LNoms += LNom + "<br />";
    // The three button cells bring their own td tags, so they fill one place of the format with no
    // tags around it.
    LTable +=
      Format("<tr style=\"%s\"><td>%d</td><td>%s</td><td>%s</td>%s<td>%s</td><td>%d</td></tr>",
             {LStyle, G.ID, G.Titre, LRect,
              CelluleBoutonDebug(G.BtnPopup) + CelluleBoutonDebug(G.BtnAction) + CelluleBoutonDebug(G.BtnParametres), LNoms, G.Row});
  }
  return LTable + "</table>";
}

std::unique_ptr<TypeDicoDebug> TVarneListe::InfosDebug(TypesDebugGenerique AGenres)
{
  auto LDico = std::make_unique<TypeDicoDebug>();
  LDico->AjouterInfo(dgInfos, Format("FixedCols: %d", {FFixedCols}));
  LDico->AjouterInfo(dgInfos, Format("FixedRows: %d", {FFixedRows}));
  // The report calls the handler over many rows, so it is made only when this kind is asked for.
  if (AGenres.Contient(dgSurAccederHint) && FPanneau && FPanneau->SurAccederHint)
    LDico->AjouterInfo(dgSurAccederHint, TitreDebug("Evaluation SurAccederHint") + RapportSurAccederHint());
  if (AGenres.Contient(dgInfosColonnes)) {
    if (FColonnesOrdreCreation.Count() == 0)
      LDico->AjouterInfo(dgInfos, "Aucune colonne");
    else if (FColonnesOrdonnees.Count() > 0) {
      // The rank runs on from one table to the next: after five visible columns the second table
      // starts at 6. Two separate statements fix that order, which operands of a single + would
      // not.
      int32_t LRang = 0;
      const std::string LVisibles = TableColonnesDebug(true, LRang);
      const std::string LAutres = TableColonnesDebug(false, LRang);
      LDico->AjouterInfo(dgInfosColonnes, TitreDebug("Triées visibles") + LVisibles + TitreDebug("Triées toutes") + LAutres);
    } else
      LDico->AjouterInfo(dgRecommande, "<div style=\"color: red; font-weight: bold;\">Liste codée sans InfoColonnes !");
    if (!FGroupesColonnes.empty())
      LDico->AjouterInfo(dgInfosColonnes, TableGroupesDebug());
    Invalidate();
  }
  return LDico;
}
