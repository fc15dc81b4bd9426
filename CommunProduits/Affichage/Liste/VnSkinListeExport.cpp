// The grid as delimited text, and the list's copy commands and shortcuts. Every text is taken by
// painting the cell into a capture canvas, so that what is pasted is what the screen shows:
// formatted numbers, element texts, pictures' hints, HTML as plain text.

#include <algorithm>
#include <optional>
#include <utility>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Liste/Grille/ExportDelimiteGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/GrilleExport.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// The axes of the whole grid, as if every row and column were shown.
constexpr int32_t EtendueExport = 65535;

// The capture of an export is given back on every path.
class TCaptureExport
{
public:
  // Created and released in pairs; copying is forbidden because a second object would release the
  // same capture again.
  TCaptureExport(TVarneListe& AGrille, TModeExport AMode) : FGrille(AGrille) { FGrille.CreerCanvasExport(AMode); }
  ~TCaptureExport() { FGrille.LibererCanvasExport(); }
  TCaptureExport(const TCaptureExport&) = delete;
  TCaptureExport& operator=(const TCaptureExport&) = delete;

private:
  TVarneListe& FGrille;
};
}  // namespace

// ---- Fields and lines ----------------------------------------------------------------------------

// ---- Texts of cells ------------------------------------------------------------------------------

std::string TVarneListe::TexteExportInfosCell(const TypeInfosCell& AInfo)
{
  // An uninitialised cell gives an empty text. HTML has its own path, because its text must be
  // freed of markup; every other kind converts itself in its CSV form.
  if (!AInfo.Initialized())
    return {};
  if (AInfo.FDrawCell == dwHtml)
    return TexteExportHTML(AInfo);
  return AInfo.ToString(iceCsv);
}

std::string TVarneListe::TexteExportHTML(const TypeInfosCell& AInfo)
{
  // From the cheapest to the dearest: the text supplied for the export, then the parsed document,
  // and a drawing into the capture only if neither exists.
  if (!AInfo.CustomExportCSV.empty())
    return AInfo.CustomExportCSV;
  if (AInfo.FHtmlDoc)
    return AInfo.FHtmlDoc->ToPlainText(true, true);
  // The area is the whole grid, not the cell, whose size plays no part in this text.
  const TRect R{0, 0, GetWidth(), GetHeight()};
  TCaptureExport LCapture(*this, meCSV);
  PreparerCelluleExport(R);
  DrawStdHTML(R, AInfo.FTexte, TListKltDrawState{}, true);
  return TexteExport();
}

// The painted text wins. Only a cell that painted a picture and no text goes on to look for words
// for it, and the order of those attempts differs between title rows and data rows.
std::string TVarneListe::TexteExportCellule(const TParametresExport& AParametres, TMetaInfosCell& AMeta)
{
  PreparerCelluleExport(AMeta.FCellRect);
  DessinerCelluleMeta(AxesExport(), AMeta);
  std::string LTexte = TexteExport();
  const TBitmap* LImage = ImageExport();
  if (!LTexte.empty() || !LImage)
    return LTexte;
  const int32_t LCol = AMeta.FPositionCell.X, LRow = AMeta.FPositionCell.Y;
  TAbstractInfoColonne* LColonne = AMeta.FInfoCol;
  // Asks the optional service to name the picture; without a service the answer is empty and the
  // next source is tried.
  const auto TexteService = [&] {
    if (!AParametres.ServiceTexteImage)
      return std::string();
    TGraphic LGraphique;
    LGraphique.AssignBitmap(*LImage);
    return AParametres.ServiceTexteImage->TexteImage(&LGraphique);
  };
  // A title asks the service first and falls back on the column's title hint; it returns here, so
  // it is never counted among the columns without text.
  if (LRow < FFixedRows) {
    LTexte = TexteService();
    if (LTexte.empty() && LColonne)
      LTexte = LColonne->HintCelluleTitre();
    return LTexte;
  }
  // For data the screen's hint comes before the service. The handler counts from 1: with two fixed
  // rows, grid cell (3, 5) is asked for as (4, 4).
  if (AParametres.SurAccederHint) {
    int32_t LLargeurSup = 0;
    LTexte = AParametres.SurAccederHint(LCol + 1, LRow - FFixedRows + 1, LColonne ? LColonne->Nom : std::string(), LLargeurSup);
  }
  if (LTexte.empty())
    LTexte = TexteService();
  // Reached when every source failed. The column is noted once, however many of its cells have no
  // text, so that the caller can report it.
  if (LTexte.empty() && AParametres.ColonnesSansTexte && LColonne) {
    auto& L = *AParametres.ColonnesSansTexte;
    if (std::find(L.begin(), L.end(), LColonne) == L.end())
      L.push_back(LColonne);
  }
  return LTexte;
}

// ---- The export ----------------------------------------------------------------------------------

// The grid's answers to the delimited export, for one export: the cells prepared and painted
// into the capture as the paint draws them, the panel's bottom rows and right columns.
class TVarneListe::THoteExport final : public ISourceExportGrille
{
public:
  // Keeps references to the grid and to the parameters, so both must outlive this object; it is
  // made for one call of ExporterTexteDelimite.
  THoteExport(TVarneListe& AGrille, const TParametresExport& AParametres, IPanneauGrille* AProgression)
      : G(AGrille), P(AParametres), FProgression(AProgression), FPanneau(AGrille.FPanneauGrille)
  {}

  // The pointer leads into the column itself and is good only while that column exists; null means
  // there is no column at this place.
  const std::string* NomColonne(int32_t ACol) override
  {
    TAbstractInfoColonne* LColonne = G.ColonneAffichee(ACol);
    return LColonne ? &LColonne->Nom : nullptr;
  }
  const std::string* NomColonneDroite(int32_t AIndex) override
  {
    TAbstractInfoColonne* LColonne = ColonneDroite(AIndex);
    return LColonne ? &LColonne->Nom : nullptr;
  }
  bool Groupe(const std::string& ANomColonne, int32_t ARow, TGroupeExport& AGroupe) override
  {
    TGroupeColonne LGroupe;
    if (!G.TrouverGroupeDeColonne(ANomColonne, LGroupe, ARow))
      return false;
    // LGroupe is a local copy, so its strings can be moved out without touching the grid's group.
    AGroupe.Titre = std::move(LGroupe.Titre);
    AGroupe.NomsColonnes = std::move(LGroupe.NomsColonnes);
    return true;
  }

  std::string TexteTitre(int32_t ACol, int32_t ARow) override
  {
    TMetaInfosCell LMeta;
    // No total and no content to receive: a title is prepared from its position alone.
    Preparer(LMeta, ACol, ARow, nullptr, nullptr);
    return G.TexteExportCellule(P, LMeta);
  }
  TLigneExport Ligne(int32_t ARow) override
  {
    TLigneExport L;
    // AvecArticle is false for a row that has no article; Article and Cumul then have no use.
    L.AvecArticle = G.ArticleDeLigne(ARow, L.Article, false);
    if (L.AvecArticle && G.FInterfaceurListe) {
      // The article number goes in before the call, and the total counts as initialised only if
      // the table answers yes.
      L.Cumul.NumeroArticle = L.Article;
      if (G.FInterfaceurListe->GetInfoCumul(L.Article, L.Cumul))
        L.Cumul.Initialized = true;
    }
    return L;
  }
  TCelluleExport PreparerCellule(int32_t ACol, int32_t ARow, const TypeInfoCumul& ACumulLigne) override
  {
    // Both members are renewed for each cell. The pointers returned lead into them, so they hold
    // only until the next PreparerCellule.
    FMeta.emplace();
    FContenu = TypeInfosCell{};
    Preparer(*FMeta, ACol, ARow, &ACumulLigne, &FContenu);
    return TCelluleExport{&FMeta->FInfosCumul, FMeta->FResultatGetInfosCell, &FMeta->FInfosCell, &FContenu};
  }
  // Paints the cell prepared last, and gives an empty text if none was prepared. Painting is thus
  // put off until the export asks for it.
  std::string TextePrepare() override { return FMeta ? G.TexteExportCellule(P, *FMeta) : std::string(); }
  std::string TexteInfos(const TypeInfosCell& AInfos) override { return G.TexteExportInfosCell(AInfos); }
  bool LigneAffichee(int32_t ARow) override { return G.GetRowHeights(ARow) != 0; }
  bool NiveauLigne(int32_t ARow, int32_t& ANiveau) override
  {
    // FCellulesColonne is indexed by grid row and may be shorter than the grid; a row beyond it
    // has no level.
    if (ARow < 0 || ARow >= static_cast<int32_t>(G.FCellulesColonne.size()))
      return false;
    ANiveau = G.FCellulesColonne[static_cast<size_t>(ARow)].Level;
    return true;
  }
  bool PlageFusion(int32_t ACol, int32_t ARow, int32_t& ADebut, int32_t& AFin) override
  {
    TPlageFusion LPlage;
    if (!G.FFusionCellules || !G.PlageHorsCapture(TListCoord::Create(ACol, ARow), LPlage))
      return false;
    ADebut = LPlage.Debut;
    AFin = LPlage.Fin;
    return true;
  }
  void Indexation(int32_t ACol, int32_t ALigneDonnees, TypeIndexation& AType, std::string& ATexte) override
  {
    if (FPanneau)
      FPanneau->DoIndexationLigne(ACol, ALigneDonnees, AType, ATexte);
  }

  void Progression(int32_t ADebut, int32_t AFin, int32_t ARow) override
  {
    if (FProgression)
      FProgression->ProgressionCollecteTextes(ADebut, AFin, ARow);
  }
  bool ParcourirLigne(int32_t ARow, bool APremiere) override
  {
    if (!FPanneau)
      return false;
    const TListCoord LCellule = TListCoord::Create(0, ARow);
    // The screen's pointers are saved before the first move, so that RestaurerParcours can put
    // them back. Later rows advance them only when there is no display table.
    if (APremiere) {
      FPanneau->DoSauverPointeurs();
      FPanneau->DoAccederAuPremier(LCellule);
    } else if (!G.FInterfaceurListe)
      FPanneau->DoAvancerSur(LCellule);
    return true;
  }
  void RestaurerParcours() override
  {
    if (FPanneau)
      FPanneau->DoRestaurerPointeurs();
  }

  int32_t NombreLignesBas() override { return FPanneau ? FPanneau->NombreLignesFixesBas() : 0; }
  int32_t NombreColonnesTitreBas() override { return FPanneau ? FPanneau->NombreColonnesTitreBas() : 0; }
  std::string TitreLigneBas(int32_t ACol, int32_t ALigne) override;
  std::string TexteCelluleBas(int32_t ACol, int32_t ALigne, int32_t AColonnesTitre) override;

  int32_t NombreColonnesDroite() override { return FPanneau ? FPanneau->NombreColonnesFixesDroite() : 0; }
  std::string TitreDroite(int32_t AIndex, int32_t ARow) override;
  std::string TexteDroite(int32_t AIndex, int32_t ARow, const TLigneExport& ALigne) override;
  int32_t NombreCellulesPied(int32_t AIndex) override { return FPanneau ? FPanneau->NombreCellulesPied(AIndex) : 0; }
  std::string TextePiedDroite(int32_t AIndex, int32_t ALigne) override;

  void DebuterCapture() override { G.CreerCanvasExport(meCSV); }
  void TerminerCapture() override { G.LibererCanvasExport(); }

private:
  // Null without a panel; the right-hand methods below are meant for indexes under
  // NombreColonnesDroite, which is 0 in that case.
  TAbstractInfoColonne* ColonneDroite(int32_t AIndex) { return FPanneau ? FPanneau->ColonneFixeDroite(AIndex) : nullptr; }
  // A cell of the whole grid prepared as the paint prepares it; AContenuCumul receives a
  // grouping cell's own content.
  void Preparer(TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TypeInfoCumul* ACumulLigne, TypeInfosCell* AContenuCumul);

  TVarneListe& G;
  // A reference, not a copy: the parameters passed to the export must last as long as this object.
  const TParametresExport& P;
  IPanneauGrille* FProgression;  // weak: nil when an outer export shows the progress
  IPanneauGrille* FPanneau;  // weak
  // Empty until the first PreparerCellule; TextePrepare tests it.
  std::optional<TMetaInfosCell> FMeta;  // the cell prepared last
  TypeInfosCell FContenu;
};

void TVarneListe::THoteExport::Preparer(TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TypeInfoCumul* ACumulLigne,
                                        TypeInfosCell* AContenuCumul)
{
  // A column beyond the visible ones gets no column object, and for a data row the preparation
  // then stops after the default infos.
  TAbstractInfoColonne* LColonne = ACol < G.FColonnesVisibles.Count() ? G.ColonneAffichee(ACol) : nullptr;
  const TRect R{0, 0, G.GetColWidths(ACol), G.GetRowHeights(ARow)};
  AMeta.FInitialized = true;
  AMeta.FInfoCol = LColonne;
  AMeta.AssignPosCellRect(ACol, ARow, R);
  AMeta.FRightCol = ACol;
  AMeta.FInfosCell.DefaultInfoCell(R, TPoint{ACol, ARow});
  // Title rows leave with the fixed state: they have no article, so neither total nor column infos
  // are asked for.
  if (ARow < G.FFixedRows) {
    AMeta.FState = TListKltDrawState{gdFixed};
    return;
  }
  uint32_t LArticle = 0;
  if (!LColonne || !G.ArticleDeLigne(ARow, LArticle, false))
    return;
  AMeta.FNumeroArticle = LArticle;
  if (ACumulLigne && ACumulLigne->Initialized) {
    // Completed on a copy, because the row's total is shared by all its cells and each column
    // completes it in its own way.
    TypeInfoCumul LCumul = *ACumulLigne;
    TypeInfosCell LSpecial;
    if (G.CompleterCumulCellule(LColonne, ACol, LCumul, LSpecial)) {
      AMeta.FInfosCumul = LCumul;
      if (AContenuCumul)
        *AContenuCumul = std::move(LSpecial);
    }
  }
  // Below the last level the cell belongs to a grouping row and shows its total, so the column is
  // not asked: level 1 of 3 skips this, level 3 of 3 goes through it, as does a row without a
  // total.
  if (!AMeta.FInfosCumul.Initialized || AMeta.FInfosCumul.FLevel >= AMeta.FInfosCumul.FLevelMax) {
    TListKltDrawState LEtat = AMeta.FState;
    AMeta.FResultatGetInfosCell = LColonne->GetInfosCell(LArticle, LEtat, AMeta.FInfosCell);
    if (AMeta.FResultatGetInfosCell) {
      AMeta.FState = LEtat;
      // Done after GetInfosCell, so that the defaults apply to what the column has filled in.
      AMeta.FInfosCell.DefaultsProps(R, TPoint{ACol, ARow});
    }
  }
}

std::string TVarneListe::THoteExport::TitreLigneBas(int32_t ACol, int32_t ALigne)
{
  TAbstractInfoColonne* LColonne = G.ColonneAffichee(ACol);
  TypeInfosCell LTitre;
  LTitre.DefaultInfoCell(TRect{0, 0, G.GetColWidths(ACol), FPanneau->HauteurLigneFixeBas(ALigne)}, TPoint{0, ALigne});
  TListKltDrawState LEtat{gdFixed};
  // An empty text when there is no column or when the column gives no title for this row.
  return LColonne && LColonne->GetFixedBottomTitleInfosCell(ALigne, LEtat, LTitre) ? G.TexteExportInfosCell(LTitre) : std::string();
}

std::string TVarneListe::THoteExport::TexteCelluleBas(int32_t ACol, int32_t ALigne, int32_t AColonnesTitre)
{
  TAbstractInfoColonne* LColonne = G.ColonneAffichee(ACol);
  const TRect R{0, 0, G.GetColWidths(ACol), FPanneau->HauteurLigneFixeBas(ALigne)};
  TMetaInfosCell LMeta;
  LMeta.FInitialized = true;
  LMeta.FInfoCol = LColonne;
  LMeta.FCellRect = R;
  LMeta.FCadran = cBottom;
  // The bottom rows are numbered after the grid's own: with 20 rows, the second one, ALigne 1, is
  // row 21.
  LMeta.FPositionCell = TListCoord::Create(ACol, G.FRowCount + ALigne);
  // The infos count columns after the title ones: with two title columns, column 3 is passed as 1.
  LMeta.FInfosCell.DefaultInfoCell(R, TPoint{ACol - AColonnesTitre, ALigne});
  TListKltDrawState LEtat{gdFixed};
  // If the column describes the cell, its infos give the text; otherwise the cell is painted into
  // the capture and the text read back, which needs PreparerCelluleExport first.
  if (LColonne->GetFixedInfosCell(0, fckFixedBottomRow, ALigne, LEtat, LMeta.FInfosCell))
    return G.TexteExportInfosCell(LMeta.FInfosCell);
  LMeta.FState = LEtat;
  G.PreparerCelluleExport(R);
  G.DessinerCelluleMeta(G.AxesExport(), LMeta);
  return G.TexteExport();
}

std::string TVarneListe::THoteExport::TitreDroite(int32_t AIndex, int32_t ARow)
{
  TAbstractInfoColonne* LColonne = ColonneDroite(AIndex);
  // The long title is preferred, then the short one; the column's special title infos are asked
  // for only when both are empty.
  std::string LTexte = !LColonne->TitreLong.empty() ? LColonne->TitreLong : LColonne->TitreCourt;
  if (!LTexte.empty())
    return LTexte;
  TypeInfosCell LInfo;
  TListKltDrawState LEtat{gdFixed};
  LInfo.DefaultInfoCell(TRect{0, 0, G.LargeurColonneDroite(AIndex), G.GetRowHeights(ARow)}, TPoint{0, ARow});
  return LColonne->GetTitleInfosCellAtypique(ARow, LEtat, LInfo) ? G.TexteExportInfosCell(LInfo) : std::string();
}

std::string TVarneListe::THoteExport::TexteDroite(int32_t AIndex, int32_t ARow, const TLigneExport& ALigne)
{
  TAbstractInfoColonne* LColonne = ColonneDroite(AIndex);
  TypeInfoCumul LCumul = ALigne.Cumul;
  TypeInfosCell LContenu;
  // A right-hand column has no place among the grid's columns, hence -1. On a grouping row its own
  // content is written if there is any, otherwise the total's text; at the last level the
  // article's infos below are used.
  if (LCumul.Initialized && G.CompleterCumulCellule(LColonne, -1, LCumul, LContenu) && LCumul.FLevel < LCumul.FLevelMax)
    return LContenu.Initialized() ? G.TexteExportInfosCell(LContenu) : LCumul.Texte;
  TypeInfosCell LInfo;
  TListKltDrawState LEtat;
  LInfo.DefaultInfoCell(TRect{0, 0, G.LargeurColonneDroite(AIndex), G.GetRowHeights(ARow)}, TPoint{0, ARow});
  return LColonne->GetInfosCell(ALigne.Article, LEtat, LInfo) ? G.TexteExportInfosCell(LInfo) : std::string();
}

std::string TVarneListe::THoteExport::TextePiedDroite(int32_t AIndex, int32_t ALigne)
{
  TAbstractInfoColonne* LColonne = ColonneDroite(AIndex);
  TypeInfosCell LInfo;
  TListKltDrawState LEtat{gdFixed};
  LInfo.DefaultInfoCell(TRect{0, 0, G.LargeurColonneDroite(AIndex), FPanneau->HauteurLigneFixeBas(ALigne)}, TPoint{0, ALigne});
  return LColonne->GetFixedInfosCell(0, fckFixedBottomRow, ALigne, LEtat, LInfo) ? G.TexteExportInfosCell(LInfo) : std::string();
}

// Returns the lines, or copies them and returns nothing when PressePapiers is set. An empty result
// is thus normal for a copy and does not mean that it failed.
std::vector<std::string> TVarneListe::ExporterTexteDelimite(const TParametresExport& AParametres)
{
  // The display must agree with the column list: during a change where FColCount lags behind
  // FColonnesVisibles, indexes would point at the wrong columns.
  if (FColonnesVisibles.Count() != FColCount || FColCount == 0)
    return {};
  TExportDelimiteGrille::TForme LForme;
  LForme.ColCount = FColCount;
  LForme.FixedRows = FFixedRows;
  LForme.RowCount = FRowCount;
  // The creation row is one of the fixed rows but not a title: two fixed rows with creation on
  // leave one title row.
  LForme.LignesTitre = std::max(0, FFixedRows - (FKltOptions.Contient(AvecCreation) ? 1 : 0));
  LForme.ModeCellule = FOptions.Contient(goCellSelect);
  LForme.PremiereColonneCoche = FPremiereColonneCoche;
  TListKltDrawInfo LAxes;
  // Measured over an extent far beyond the screen, so that rows and columns scrolled out of view
  // are part of the axes.
  CalcDrawInfo(LAxes, EtendueExport, EtendueExport, 2);
  // Declared before the host, which takes its progress target from it, and therefore destroyed
  // after it.
  const TGrilleExport::TSession LSession(FExport, LAxes, FPanneauGrille);
  const TGrilleExport::TPerimetre LPerimetre = TGrilleExport::Perimetre(FColCount, FFixedRows, FRowCount, AParametres.SelectionSeule,
                                                                        LForme.ModeCellule, FSelection, FSelectionGrille.Cellules());
  THoteExport LHote(*this, AParametres, LSession.Progression());
  std::vector<std::string> LLignes =
    TExportDelimiteGrille(LHote, LForme, {AParametres.Delimiteur, AParametres.Niveau, AParametres.SelectionSeule}).Exporter(LPerimetre);
  if (!AParametres.PressePapiers)
    return LLignes;
  // With no lines the clipboard keeps what it held and no notice appears.
  if (!LLignes.empty())
    CopierTexteEtNotifier(TGrilleExport::TextePressePapiers(LLignes),
                          TGrilleExport::NoticePressePapiers(AParametres.SelectionSeule, AParametres.Niveau).Texte());
  return {};
}

// ---- The list's copies and shortcuts -------------------------------------------------------------

void TVnCustomSkinListe::TraiterRaccourcis(WPARAM& AKey, TShiftState AShift)
{
  // Every shortcut here needs Ctrl; other keys go by untouched.
  if (!AShift.Contient(ssCtrl))
    return;
  const WPARAM LCaractere = AKey >= 'a' && AKey <= 'z' ? AKey - 'a' + 'A' : AKey;
  if (LCaractere == 'A') {
    if (ModeTableur())
      FListe->SelectionnerTout();
  } else if (LCaractere == 'C')
    CopierListeRaccourci(!AShift.Contient(ssShift));
  else if (LCaractere == 'F' && GetAvecBoutonRecherche() && FAscenseurV && FAscenseurV->BoutonInterne(bRecherche) &&
           FAscenseurV->BoutonInterne(bRecherche)->GetEnabled() && !EstRechercheActive())
    OuvrirRecherche();
  // Selecting, copying and searching stay possible while a cell is being edited; zooming does not,
  // as it would resize the grid under the open entry.
  if (FListe->GetEditionEnCours())
    return;
  if (AKey == '0' || AKey == VK_NUMPAD0) {
    // At level 1 already, the zoom buttons keep the state the list gave them.
    if (FListe->GetZoom() != 1)
      FListe->ReinitialiserZoom(true);
  } else if (AKey == VK_ADD)
    FListe->ChangerZoom(1);
  else if (AKey == VK_SUBTRACT)
    FListe->ChangerZoom(-1);
}

void TVnCustomSkinListe::DoToucheRelachee(WPARAM& AKey, TShiftState AShift) { TraiterRaccourcis(AKey, AShift); }
