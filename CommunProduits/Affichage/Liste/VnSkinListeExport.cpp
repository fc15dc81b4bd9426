// The grid as delimited text, and the list's copy commands and shortcuts. Every text is taken by
// painting the cell into a capture canvas, so that what is pasted is what the screen shows:
// formatted numbers, element texts, pictures' hints, HTML as plain text.

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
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
  TCaptureExport(TVarneListe& AGrille, TModeExport AMode) : FGrille(AGrille) { FGrille.CreerCanvasExport(AMode); }
  ~TCaptureExport() { FGrille.LibererCanvasExport(); }
  TCaptureExport(const TCaptureExport&) = delete;
  TCaptureExport& operator=(const TCaptureExport&) = delete;

private:
  TVarneListe& FGrille;
};

// Each text of a right column after a tab whatever the delimiter; quoted like the other fields,
// so that a tab or a line break in it cannot shift what is pasted after it.
void AjouterChampDroite(std::string& ALigne, const std::string& ATexte, char16_t ADelimiteur)
{
  ALigne += '\t';
  ALigne += TGrilleExport::ChampDelimite(ATexte, ADelimiteur);
}
}  // namespace

// ---- Fields and lines ----------------------------------------------------------------------------

std::string TVarneListe::ChampDelimite(const std::string& AChamp, char16_t ADelimiteur)
{
  return TGrilleExport::ChampDelimite(AChamp, ADelimiteur);
}

std::string TVarneListe::TexteDelimite(const std::vector<std::string>& AChamps, char16_t ADelimiteur)
{
  return TGrilleExport::TexteDelimite(AChamps, ADelimiteur);
}

std::vector<std::string> TVarneListe::NomsColonnes() const
{
  std::vector<std::string> r;
  for (int32_t i = 0; i < FColonnesVisibles.Count(); ++i)
    if (TAbstractInfoColonne* LColonne = ColonneAffichee(i))
      r.push_back(LColonne->Nom);
  return r;
}

// ---- Texts of cells ------------------------------------------------------------------------------

std::string TVarneListe::TexteExportInfosCell(const TypeInfosCell& AInfo)
{
  if (!AInfo.Initialized())
    return {};
  if (AInfo.FDrawCell == dwHtml)
    return TexteExportHTML(AInfo);
  return AInfo.ToString(iceCsv);
}

std::string TVarneListe::TexteExportHTML(const TypeInfosCell& AInfo)
{
  if (!AInfo.CustomExportCSV.empty())
    return AInfo.CustomExportCSV;
  if (AInfo.FHtmlDoc)
    return AInfo.FHtmlDoc->ToPlainText(true, true);
  const TRect R{0, 0, GetWidth(), GetHeight()};
  TCaptureExport LCapture(*this, meCSV);
  PreparerCelluleExport(R);
  DrawStdHTML(R, AInfo.FTexte, TListKltDrawState{}, true);
  return TexteExport();
}

void TVarneListe::PreparerMetaExport(TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TypeInfoCumul* ACumulLigne,
                                     TypeInfosCell* AContenuCumul)
{
  TAbstractInfoColonne* LColonne = ACol < FColonnesVisibles.Count() ? ColonneAffichee(ACol) : nullptr;
  const TRect R{0, 0, GetColWidths(ACol), GetRowHeights(ARow)};
  AMeta.FInitialized = true;
  AMeta.FInfoCol = LColonne;
  AMeta.AssignPosCellRect(ACol, ARow, R);
  AMeta.FRightCol = ACol;
  AMeta.FInfosCell.DefaultInfoCell(R, TPoint{ACol, ARow});
  if (ARow < FFixedRows) {
    AMeta.FState = TListKltDrawState{gdFixed};
    return;
  }
  uint32_t LArticle = 0;
  if (!LColonne || !ArticleDeLigne(ARow, LArticle, false))
    return;
  AMeta.FNumeroArticle = LArticle;
  if (ACumulLigne && ACumulLigne->Initialized) {
    TypeInfoCumul LCumul = *ACumulLigne;
    TypeInfosCell LSpecial;
    if (CompleterCumulCellule(LColonne, ACol, LCumul, LSpecial)) {
      AMeta.FInfosCumul = LCumul;
      if (AContenuCumul)
        *AContenuCumul = std::move(LSpecial);
    }
  }
  if (!AMeta.FInfosCumul.Initialized || AMeta.FInfosCumul.FLevel >= AMeta.FInfosCumul.FLevelMax) {
    TListKltDrawState LEtat = AMeta.FState;
    AMeta.FResultatGetInfosCell = LColonne->GetInfosCell(LArticle, LEtat, AMeta.FInfosCell);
    if (AMeta.FResultatGetInfosCell) {
      AMeta.FState = LEtat;
      AMeta.FInfosCell.DefaultsProps(R, TPoint{ACol, ARow});
    }
  }
}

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
  const auto TexteService = [&] {
    if (!AParametres.ServiceTexteImage)
      return std::string();
    TGraphic LGraphique;
    LGraphique.AssignBitmap(*LImage);
    return AParametres.ServiceTexteImage->TexteImage(&LGraphique);
  };
  if (LRow < FFixedRows) {
    LTexte = TexteService();
    if (LTexte.empty() && LColonne)
      LTexte = LColonne->HintCelluleTitre();
    return LTexte;
  }
  if (AParametres.SurAccederHint) {
    int32_t LLargeurSup = 0;
    LTexte = AParametres.SurAccederHint(LCol + 1, LRow - FFixedRows + 1, LColonne ? LColonne->Nom : std::string(), LLargeurSup);
  }
  if (LTexte.empty())
    LTexte = TexteService();
  if (LTexte.empty() && AParametres.ColonnesSansTexte && LColonne) {
    auto& L = *AParametres.ColonnesSansTexte;
    if (std::find(L.begin(), L.end(), LColonne) == L.end())
      L.push_back(LColonne);
  }
  return LTexte;
}

// ---- The export ----------------------------------------------------------------------------------

void TVarneListe::ExporterTitres(const TParametresExport& AParametres, int32_t ATitres, int32_t ADebut, int32_t AFin,
                                 std::vector<std::string>& ALignes)
{
  // A title shown on several title rows is written on the first of them only.
  std::vector<std::string> LDerniers(static_cast<size_t>(FColCount));
  for (int32_t r = 0; r < ATitres; ++r) {
    std::vector<std::string> LChamps;
    for (int32_t c = ADebut; c <= AFin; ++c) {
      TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      TGroupeColonne LGroupe;
      if (LColonne && TrouverGroupeDeColonne(LColonne->Nom, LGroupe, r)) {
        TAbstractInfoColonne* LPrecedente = c > ADebut ? ColonneAffichee(c - 1) : nullptr;
        if (LPrecedente && LGroupe.NomsColonnes.Contient(LPrecedente->Nom)) {
          LChamps.emplace_back();
          continue;
        }
        std::string LTexte = LGroupe.Titre;
        if (LTexte.empty()) {
          TMetaInfosCell LMeta;
          PreparerMetaExport(LMeta, c, r, nullptr);
          LTexte = TexteExportCellule(AParametres, LMeta);
        }
        LChamps.push_back(std::move(LTexte));
        continue;
      }
      TMetaInfosCell LMeta;
      PreparerMetaExport(LMeta, c, r, nullptr);
      std::string LTexte = TexteExportCellule(AParametres, LMeta);
      std::string& LDernier = LDerniers[static_cast<size_t>(c)];
      if (!LTexte.empty() && LTexte == LDernier)
        LChamps.emplace_back();
      else {
        LDernier = LTexte;
        LChamps.push_back(std::move(LTexte));
      }
    }
    ALignes.push_back(TexteDelimite(LChamps, AParametres.Delimiteur));
  }
}

std::vector<std::string> TVarneListe::ExporterTexteDelimite(const TParametresExport& AParametres)
{
  std::vector<std::string> LLignes;
  if (FColonnesVisibles.Count() != FColCount || FColCount == 0)
    return LLignes;
  const int32_t LTitres = std::max(0, FFixedRows - (FKltOptions.Contient(AvecCreation) ? 1 : 0));
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, EtendueExport, EtendueExport, 2);
  const TGrilleExport::TSession LSession(FExport, LAxes, FPanneauGrille);
  const TGrilleExport::TPerimetre LPerimetre = TGrilleExport::Perimetre(FColCount, FFixedRows, FRowCount, AParametres.SelectionSeule,
                                                                        LModeCellule, FSelection, FSelectionGrille.Cellules());

  std::vector<int32_t> LLignesDonnees;  // the grid row of each data line
  size_t LPremiereLigneBas = 0;
  {
    TCaptureExport LCapture(*this, meCSV);
    if (!AParametres.SelectionSeule)
      ExporterTitres(AParametres, LTitres, LPerimetre.ColDebut, LPerimetre.ColFin, LLignes);
    ExporterLignesDonnees(AParametres, LPerimetre, LSession.Progression(), LLignes, LLignesDonnees);
    LPremiereLigneBas = LLignes.size();
  }
  if (!AParametres.SelectionSeule)
    ExporterLignesBas(AParametres, LLignes);
  if (!LModeCellule)
    AjouterColonnesDroite(AParametres, AParametres.SelectionSeule ? 0 : LTitres, LLignesDonnees, LPremiereLigneBas, LLignes);

  if (!AParametres.PressePapiers)
    return LLignes;
  if (!LLignes.empty())
    CopierTexteEtNotifier(TGrilleExport::TextePressePapiers(LLignes),
                          TGrilleExport::NoticePressePapiers(AParametres.SelectionSeule, AParametres.Niveau).Texte());
  return {};
}

void TVarneListe::ExporterLignesDonnees(const TParametresExport& AParametres, const TGrilleExport::TPerimetre& APerimetre,
                                        IPanneauGrille* AProgression, std::vector<std::string>& ALignes,
                                        std::vector<int32_t>& ALignesDonnees)
{
  // The panel's data cursor walks along the rows; its position is given back on every path.
  bool LPointeursSauves = false;
  const auto Restaurer = [&] {
    if (LPointeursSauves && FPanneauGrille)
      FPanneauGrille->DoRestaurerPointeurs();
    LPointeursSauves = false;
  };
  try {
    const std::vector<TypeInfosCell>& LNiveaux = FCellulesColonne;
    for (int32_t r = APerimetre.LigneDebut; r <= APerimetre.LigneFin; ++r) {
      if (AProgression)
        AProgression->ProgressionCollecteTextes(APerimetre.LigneDebut, APerimetre.LigneFin, r);
      if (FPanneauGrille) {
        const TListCoord LCellule = TListCoord::Create(0, r);
        if (!LPointeursSauves) {
          FPanneauGrille->DoSauverPointeurs();
          FPanneauGrille->DoAccederAuPremier(LCellule);
          LPointeursSauves = true;
        } else if (!FInterfaceurListe)
          FPanneauGrille->DoAvancerSur(LCellule);
      }
      if (GetRowHeights(r) == 0 || !APerimetre.LigneRetenue(r))
        continue;
      if (AParametres.Niveau >= 0) {
        if (r >= static_cast<int32_t>(LNiveaux.size()))
          break;
        if (LNiveaux[static_cast<size_t>(r)].Level != AParametres.Niveau)
          continue;
      }
      ALignes.push_back(TexteDelimite(ChampsLigneDonnees(AParametres, APerimetre, r), AParametres.Delimiteur));
      ALignesDonnees.push_back(r);
    }
  } catch (...) {
    Restaurer();
    throw;
  }
  Restaurer();
}

std::vector<std::string> TVarneListe::ChampsLigneDonnees(const TParametresExport& AParametres, const TGrilleExport::TPerimetre& APerimetre,
                                                         int32_t ARow)
{
  const bool LModeCellule = FOptions.Contient(goCellSelect);
  TypeInfoCumul LCumulLigne;
  uint32_t LArticle = 0;
  if (FInterfaceurListe && ArticleDeLigne(ARow, LArticle, false)) {
    LCumulLigne.NumeroArticle = LArticle;
    if (FInterfaceurListe->GetInfoCumul(LArticle, LCumulLigne))
      LCumulLigne.Initialized = true;
  }
  std::vector<std::string> LChamps;
  bool LFinLigne = false;
  for (int32_t c = APerimetre.ColDebut; c <= APerimetre.ColFin && !LFinLigne; ++c) {
    if (FPanneauGrille) {
      TypeIndexation LType = idxAjouter;
      std::string LTexte;
      FPanneauGrille->DoIndexationLigne(c, ARow - FFixedRows + 1, LType, LTexte);
      if (!LTexte.empty()) {
        LChamps.push_back(std::move(LTexte));
        if (LType == idxRemplacerCellule)
          continue;
        if (LType == idxRemplacerLigne)
          break;
      }
    }
    TMetaInfosCell LMeta;
    TypeInfosCell LContenu;
    PreparerMetaExport(LMeta, c, ARow, &LCumulLigne, &LContenu);
    if (LCumulLigne.Initialized && ChampsCumulExport(APerimetre, LMeta, LContenu, c, LChamps, LFinLigne))
      continue;
    if (!APerimetre.ColonneChoisie(ARow, c, LModeCellule)) {
      LChamps.emplace_back();
      continue;
    }
    if (FFusionCellules) {
      TPlageFusion LPlage;
      if (PlageHorsCapture(TListCoord::Create(c, ARow), LPlage) && LPlage.Debut < c) {
        // The span's text goes with its first column.
        LChamps.emplace_back();
        continue;
      }
    }
    LChamps.push_back(TexteExportCellule(AParametres, LMeta));
  }
  return LChamps;
}

bool TVarneListe::ChampsCumulExport(const TGrilleExport::TPerimetre& APerimetre, const TMetaInfosCell& AMeta, const TypeInfosCell& AContenu,
                                    int32_t& ACol, std::vector<std::string>& AChamps, bool& AFinLigne)
{
  const TypeInfoCumul& I = AMeta.FInfosCumul;
  if (I.Initialized && I.FLevel < I.FLevelMax) {
    if (I.DessinCumul != dcLigne && I.DessinCumul != dcTitre)
      return false;
    AChamps.push_back(AContenu.Initialized() ? TexteExportInfosCell(AContenu) : I.Texte);
    // A first check column keeps its box and lets the line go on.
    if (!(ACol == 0 && FPremiereColonneCoche && AContenu.FDrawCell == dwCoche))
      AFinLigne = true;
    return true;
  }
  if (!AMeta.FResultatGetInfosCell)
    return false;
  const int32_t LRow = AMeta.FPositionCell.Y;
  AChamps.push_back(APerimetre.ColonneChoisie(LRow, ACol, FOptions.Contient(goCellSelect)) ? TexteExportInfosCell(AMeta.FInfosCell)
                                                                                           : std::string());
  for (int32_t k = 1; k < AMeta.FInfosCell.ColSpan && static_cast<int32_t>(AChamps.size()) < FColCount && ACol < APerimetre.ColFin; ++k) {
    AChamps.emplace_back();
    ++ACol;
  }
  return true;
}

void TVarneListe::ExporterLignesBas(const TParametresExport& AParametres, std::vector<std::string>& ALignes)
{
  const int32_t LBas = FPanneauGrille ? FPanneauGrille->NombreLignesFixesBas() : 0;
  if (LBas <= 0)
    return;
  const int32_t k = std::clamp(FPanneauGrille->NombreColonnesTitreBas(), 0, FColCount);
  TCaptureExport LCapture(*this, meCSV);
  for (int32_t i = 0; i < LBas; ++i) {
    std::vector<std::string> LChamps(static_cast<size_t>(std::max(0, k - 1)));
    const int32_t h = FPanneauGrille->HauteurLigneFixeBas(i);
    for (int32_t c = k; c < FColCount; ++c) {
      TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      const TRect R{0, 0, GetColWidths(c), h};
      TListKltDrawState LEtat{gdFixed};
      if (k > 0 && c == k) {
        TypeInfosCell LTitre;
        LTitre.DefaultInfoCell(R, TPoint{0, i});
        if (LColonne && LColonne->GetFixedBottomTitleInfosCell(i, LEtat, LTitre))
          LChamps.push_back(TexteExportInfosCell(LTitre));
        else
          LChamps.emplace_back();
      }
      std::string LTexte;
      if (LColonne) {
        TMetaInfosCell LMeta;
        LMeta.FInitialized = true;
        LMeta.FInfoCol = LColonne;
        LMeta.FCellRect = R;
        LMeta.FCadran = cBottom;
        LMeta.FPositionCell = TListCoord::Create(c, FRowCount + i);
        LMeta.FInfosCell.DefaultInfoCell(R, TPoint{c - k, i});
        LEtat = TListKltDrawState{gdFixed};
        if (LColonne->GetFixedInfosCell(0, fckFixedBottomRow, i, LEtat, LMeta.FInfosCell))
          LTexte = TexteExportInfosCell(LMeta.FInfosCell);
        else {
          LMeta.FState = LEtat;
          PreparerCelluleExport(R);
          DessinerCelluleMeta(AxesExport(), LMeta);
          LTexte = TexteExport();
        }
      }
      if (k == 0 && c == 0) {
        // Without row titles the first cell may carry the whole line, one field a line.
        for (std::string& L : TGrilleExport::LignesDeTexte(LTexte))
          LChamps.push_back(std::move(L));
      } else
        LChamps.push_back(std::move(LTexte));
      if (FFusionCellules) {
        TPlageFusion LPlage;
        if (PlageHorsCapture(TListCoord::Create(c, FRowCount + i), LPlage) && LPlage.Debut == c)
          for (; c < LPlage.Fin && c + 1 < FColCount; ++c)
            LChamps.emplace_back();
      }
    }
    ALignes.push_back(TexteDelimite(LChamps, AParametres.Delimiteur));
  }
}

void TVarneListe::AjouterColonnesDroite(const TParametresExport& AParametres, int32_t ATitres, const std::vector<int32_t>& ALignesDonnees,
                                        size_t APremiereLigneBas, std::vector<std::string>& ALignes)
{
  const int32_t n = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;
  if (n <= 0)
    return;
  std::vector<TAbstractInfoColonne*> LColonnes;
  for (int32_t j = 0; j < n; ++j)
    LColonnes.push_back(FPanneauGrille->ColonneFixeDroite(j));
  TCaptureExport LCapture(*this, meCSV);
  AjouterTitresDroite(AParametres, LColonnes, ATitres, ALignes);
  AjouterDonneesDroite(AParametres, LColonnes, ALignesDonnees, APremiereLigneBas - ALignesDonnees.size(), ALignes);
  AjouterPiedsDroite(AParametres, LColonnes, APremiereLigneBas, ALignes);
}

void TVarneListe::AjouterTitresDroite(const TParametresExport& AParametres, const std::vector<TAbstractInfoColonne*>& AColonnes,
                                      int32_t ATitres, std::vector<std::string>& ALignes)
{
  for (int32_t r = 0; r < ATitres && static_cast<size_t>(r) < ALignes.size(); ++r) {
    std::vector<std::string> LChamps;
    for (size_t j = 0; j < AColonnes.size(); ++j) {
      TAbstractInfoColonne* LColonne = AColonnes[j];
      std::string LTexte;
      TGroupeColonne LGroupe;
      if (LColonne && TrouverGroupeDeColonne(LColonne->Nom, LGroupe, r)) {
        // A group's title at its first right column, an empty field for the others.
        TAbstractInfoColonne* LPrecedente = j > 0 ? AColonnes[j - 1] : nullptr;
        if (LPrecedente && LGroupe.NomsColonnes.Contient(LPrecedente->Nom)) {
          LChamps.emplace_back();
          continue;
        }
        if (!LGroupe.Titre.empty()) {
          LChamps.push_back(LGroupe.Titre);
          continue;
        }
      }
      if (LColonne) {
        LTexte = !LColonne->TitreLong.empty() ? LColonne->TitreLong : LColonne->TitreCourt;
        if (LTexte.empty()) {
          TypeInfosCell LInfo;
          TListKltDrawState LEtat{gdFixed};
          LInfo.DefaultInfoCell(TRect{0, 0, LargeurColonneDroite(static_cast<int32_t>(j)), GetRowHeights(r)}, TPoint{0, r});
          if (LColonne->GetTitleInfosCellAtypique(r, LEtat, LInfo))
            LTexte = TexteExportInfosCell(LInfo);
        }
      }
      LChamps.push_back(std::move(LTexte));
    }
    ALignes[static_cast<size_t>(r)] += '\t';
    ALignes[static_cast<size_t>(r)] += TexteDelimite(LChamps, AParametres.Delimiteur);
  }
}

void TVarneListe::AjouterDonneesDroite(const TParametresExport& AParametres, const std::vector<TAbstractInfoColonne*>& AColonnes,
                                       const std::vector<int32_t>& ALignesDonnees, size_t ADebutDonnees, std::vector<std::string>& ALignes)
{
  for (size_t i = 0; i < ALignesDonnees.size(); ++i) {
    const int32_t LRow = ALignesDonnees[i];
    std::string& LLigne = ALignes[ADebutDonnees + i];
    uint32_t LArticle = 0;
    const bool LAvecArticle = ArticleDeLigne(LRow, LArticle, false);
    TypeInfoCumul LCumulLigne;
    if (LAvecArticle && FInterfaceurListe) {
      LCumulLigne.NumeroArticle = LArticle;
      LCumulLigne.Initialized = FInterfaceurListe->GetInfoCumul(LArticle, LCumulLigne);
    }
    for (size_t j = 0; j < AColonnes.size(); ++j) {
      TAbstractInfoColonne* LColonne = AColonnes[j];
      std::string LTexte;
      if (LColonne && LAvecArticle) {
        TypeInfoCumul LCumul = LCumulLigne;
        TypeInfosCell LContenu;
        if (LCumul.Initialized && CompleterCumulCellule(LColonne, -1, LCumul, LContenu) && LCumul.FLevel < LCumul.FLevelMax)
          LTexte = LContenu.Initialized() ? TexteExportInfosCell(LContenu) : LCumul.Texte;
        else {
          TypeInfosCell LInfo;
          TListKltDrawState LEtat;
          LInfo.DefaultInfoCell(TRect{0, 0, LargeurColonneDroite(static_cast<int32_t>(j)), GetRowHeights(LRow)}, TPoint{0, LRow});
          if (LColonne->GetInfosCell(LArticle, LEtat, LInfo))
            LTexte = TexteExportInfosCell(LInfo);
        }
      }
      AjouterChampDroite(LLigne, LTexte, AParametres.Delimiteur);
    }
  }
}

void TVarneListe::AjouterPiedsDroite(const TParametresExport& AParametres, const std::vector<TAbstractInfoColonne*>& AColonnes,
                                     size_t APremiereLigneBas, std::vector<std::string>& ALignes)
{
  // The bottom lines the fixed bottom rows wrote, as far as a right column has bottom cells.
  const int32_t n = static_cast<int32_t>(AColonnes.size());
  int32_t LBas = 0;
  for (int32_t j = 0; j < n; ++j)
    LBas = std::max(LBas, FPanneauGrille->NombreCellulesPied(j));
  LBas = std::min(LBas, FPanneauGrille->NombreLignesFixesBas());
  for (int32_t b = 0; b < LBas && APremiereLigneBas + static_cast<size_t>(b) < ALignes.size(); ++b) {
    std::string& LLigne = ALignes[APremiereLigneBas + static_cast<size_t>(b)];
    for (int32_t j = 0; j < n; ++j) {
      std::string LTexte;
      TAbstractInfoColonne* LColonne = AColonnes[static_cast<size_t>(j)];
      if (LColonne && FPanneauGrille->NombreCellulesPied(j) > b) {
        TypeInfosCell LInfo;
        TListKltDrawState LEtat{gdFixed};
        LInfo.DefaultInfoCell(TRect{0, 0, LargeurColonneDroite(j), FPanneauGrille->HauteurLigneFixeBas(b)}, TPoint{0, b});
        if (LColonne->GetFixedInfosCell(0, fckFixedBottomRow, b, LEtat, LInfo))
          LTexte = TexteExportInfosCell(LInfo);
      }
      AjouterChampDroite(LLigne, LTexte, AParametres.Delimiteur);
    }
  }
}

// ---- The list's copies and shortcuts -------------------------------------------------------------

TVarneListe::TParametresExport TVnCustomSkinListe::ParametresCopie()
{
  TVarneListe::TParametresExport P;
  P.Delimiteur = u'\t';
  P.ServiceTexteImage = TServiceInscrit<IServiceTexteImageListe>::Courant();
  P.PressePapiers = true;
  if (SurAccederHint)
    P.SurAccederHint = [this](int32_t AColonne, int32_t ALigne, const std::string& ANomCol, int32_t& ALargeurSup) {
      return SurAccederHint(this, AColonne, ALigne, ANomCol, ALargeurSup);
    };
  return P;
}

void TVnCustomSkinListe::CopierTexteGestionnaire()
{
  std::string LTexte;
  FGestionExportCSVMultiListes->TexteExport(LTexte, u'\t');
  FListe->CopierTexteEtNotifier(LTexte, VnSkinListe_RS_ClipboardList.Texte());
}

void TVnCustomSkinListe::CopierListe(std::vector<TAbstractInfoColonne*>* AColonnesSansTexte, int32_t ANiveau)
{
  if (FListe->ColCount() == 0 || FListe->RowCount() == 0)
    return;
  if (FGestionExportCSVMultiListes) {
    CopierTexteGestionnaire();
    return;
  }
  TVarneListe::TParametresExport P = ParametresCopie();
  P.ColonnesSansTexte = AColonnesSansTexte;
  P.Niveau = ANiveau;
  (void)FListe->ExporterTexteDelimite(P);
}

void TVnCustomSkinListe::CopierListeRaccourci(bool ASelectionSeule)
{
  TVnSkinListeBoutonImage* LBouton =
    FAscenseurV && FAscenseurV->ExisteBoutonInterne(bExport) ? FAscenseurV->BoutonInterne(bExport) : nullptr;
  if (LBouton && LBouton->GetVisible() && LBouton->GetEnabled()) {
    TVarneListe::TParametresExport P = ParametresCopie();
    P.SelectionSeule = ASelectionSeule;
    (void)FListe->ExporterTexteDelimite(P);
  } else if (FGestionExportCSVMultiListes)
    CopierTexteGestionnaire();
}

void TVnCustomSkinListe::TraiterRaccourcis(WPARAM& AKey, TShiftState AShift)
{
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
