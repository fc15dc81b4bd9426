// Hints of the grid: the answer to the class library's hint request, the zones registered while
// painting, and the cell hints of titles and data cells. A data cell's hint repeats its text,
// so it is worth showing only when the cell cuts that text; the measure follows the way the
// cell lays it out (plain text wrapped in the cell's width, or the HTML layout).

#include <algorithm>

#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(VnSkinListe_RS_HintRedimensionnement, "Double-cliquer pour redimensionner automatiquement la colonne");

namespace
{
bool EstBlanc(const std::string& ATexte)
{
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}
}  // namespace

void TVarneListe::CMHintShow(TMessage& AMessage)
{
  TCustomControl::CMHintShow(AMessage);
  if (auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam))
    DemanderBulle(*LInfo);
}

void TVarneListe::DemanderBulle(THintInfo& AInfo)
{
  if (FDrag)
    return;
  const TPoint P = AInfo.CursorPos;
  AInfo.HintStr.clear();
  // The title nearest the node under the point, in the first document that has a node there; a
  // link shows where it leads rather than its title.
  for (THtmlDocument* LDocument : FDocumentsHtml) {
    THtmlContent* LNoeud = nullptr;
    if (!LDocument || !LDocument->HitTest(P.X, P.Y, LNoeud) || !LNoeud)
      continue;
    for (THtmlContent* N = LNoeud; N; N = N->Parent()) {
      const std::string LTitre = N->Title();
      if (LTitre.empty())
        continue;
      if (THtmlDocument::TestInLineType(N, {hiA}) && !N->URL().empty())
        AInfo.HintStr =
          FormaterTexteHTML(SpanStyle(EncoderTexteHTML(N->URL()), {fsUnderline}, ColorsArrayAvec(CouleurBulleLien, fcsFont)), 0);
      else
        AInfo.HintStr = LTitre;
      break;
    }
    break;
  }
  const TypeCadran LCadran = CadranAuPoint(P.X, P.Y);
  TMetaInfosCell* LMeta = MetaInfosCellAuPoint(P, LCadran);
  // The hint holds while the pointer stays on the painted cell it was asked for.
  if (LMeta)
    AInfo.CursorRect = LMeta->FCellRect;
  // A disabled control still says what it is for.
  if (AInfo.HintStr.empty())
    if (TDrawControl* LControle = ControleAuPoint(P.X, P.Y, LCadran, 1, true))
      AInfo.HintStr = TexteEnHTMLHint(LControle->GetHintAt(P.X, P.Y), ColorsArrayVide(), {});
  if (AInfo.HintStr.empty())
    AInfo.HintStr = HintDessinEn(P);
  if (AInfo.HintStr.empty()) {
    if (LMeta) {
      // The row's own grouping record: the painted one does not carry the article.
      TypeInfoCumul LCumul;
      TypeBoutonCumul LGenre{};
      std::string LHint;
      if (LMeta->FPositionCell.X >= 0 && LMeta->FPositionCell.Y >= FFixedRows && InfosCumulLigne(LMeta->FPositionCell.Y, LCumul) &&
          LCumul.Initialized && LCumul.FLevel != LCumul.FLevelMax && BoutonCumulEn(LCumul, P.X, LGenre) >= 0 && FPanneauGrille &&
          FPanneauGrille->DoBoutonCumulHint(LCumul.NumeroArticle, LGenre, LHint)) {
        // The button's own text, shown as the screen gives it.
        AInfo.HintStr = LHint;
        return;
      }
      if (LMeta->FInfoCol && LMeta->FCadran == cBottom) {
        AInfo.HintStr = LMeta->FInfoCol->HintFixedBottomRow(LMeta->FPositionCell.Y);
        return;
      }
    }
    // A border being dragged or a row or column being moved: the cell under the pointer is not
    // what the user looks at.
    if (FEtatSouris < RedimLigne || FEtatSouris > SourisDeplacementColonne)
      HintCelluleListe(AInfo);
  }
  if (EspionPeintureActif())
    AjouterEspionBulle(AInfo);
  AInfo.ReshowTimeout = AInfo.HintStr.empty() ? 0 : DelaiReaffichageBulle;
}

std::string TVarneListe::HintDessinEn(const TPoint& APoint)
{
  const int32_t LLargeur = ClientWidth();
  const std::string* LTexte = nullptr;
  for (auto it = FHintsDessin.rbegin(); it != FHintsDessin.rend(); ++it) {
    TRect R = it->FRect;
    R.Right = std::min(R.Right, LLargeur);
    if (!R.Contains(APoint))
      continue;
    // A picture says more precisely what lies under the pointer than the text around it.
    if (it->FPicto)
      return it->FTexte;
    if (!LTexte)
      LTexte = &it->FTexte;
  }
  return LTexte ? *LTexte : std::string();
}

void TVarneListe::HintCelluleListe(THintInfo& AHintInfo)
{
  AHintInfo.HintStr.clear();
  const TListCoord LCellule = MouseCoord(AHintInfo.CursorPos.X, AHintInfo.CursorPos.Y);
  if (LCellule.X < 0 || LCellule.Y < 0)
    return;
  std::string LTexte, LHint;
  if (HintCellule(LCellule, AHintInfo.CursorPos, LTexte, LHint))
    AHintInfo.HintStr = LHint;
}

bool TVarneListe::HintCellule(const TListCoord& ACellule, const TPoint& APoint, std::string& ATexte, std::string& AHint)
{
  ATexte.clear();
  AHint.clear();
  const int32_t d = ACellule.Y - FFixedRows + 1;
  AppliquerPoliceZoom();
  const bool LAvecCreation = FKltOptions.Contient(AvecCreation);
  if (ACellule.Y < FFixedRows && !(LAvecCreation && ACellule.Y == FFixedRows - 1)) {
    // Over a border the sizing cursor shows: the hint says what a double click does there.
    if (FOptions.Contient(goColSizing) && GetCursor() == crHSplit) {
      AHint = TexteEnHTMLHint(VnSkinListe_RS_HintRedimensionnement.Texte(), ColorsArrayVide(), {});
      return true;
    }
    if (!FPanneauGrille || !FPanneauGrille->HintsTitresAffiches())
      return true;
    std::string LTitre;
    if (FPanneauGrille->DoHintTitre(ACellule.X, ACellule.Y, LTitre) && !LTitre.empty())
      AHint = TexteEnHTMLHint(LTitre, ColorsArrayVide(), {});
    if (AHint.empty() && ACellule.X >= 0 && ACellule.X < FColonnesVisibles.Count())
      if (TAbstractInfoColonne* LColonne = ColonneAffichee(ACellule.X))
        AHint = TexteEnHTMLHint(LColonne->HintCelluleTitre(), ColorsArrayVide(), {});
    return true;
  }
  if (d < 1)
    return true;
  const TAbstractInfoColonne* LAffichee = ACellule.X >= 0 && ACellule.X < FColonnesVisibles.Count() ? ColonneAffichee(ACellule.X) : nullptr;
  const std::string LNomColonne = LAffichee ? LAffichee->Nom : NomColonneAffichee(ACellule.X + 1);

  bool LForce = false, LCumulee = false;
  TRect r;
  int32_t w = 0, e = 0;
  if (TMetaInfosCell* LMeta = MetaInfosCellAuPoint(APoint, CadranAuPoint(APoint.X, APoint.Y))) {
    const int32_t LLargeurListe = FStructPaint.FDrawInfo.ListWidth;
    r = LMeta->FCellRect;
    r.Right = std::min(r.Right, LLargeurListe);
    w = r.Width() - MargeTexte();
    if (FPanneauGrille)
      (void)FPanneauGrille->DoAccederHint(ACellule.X + 1, d, LNomColonne, e, AHint);
    if (AHint.empty() && FInterfaceurListe) {
      TypeInfoCumul LCumul;
      TypeInfosCell LInfo;
      if (InfosCumulLigne(ACellule.Y, LCumul) && LCumul.Initialized && LCumul.FLevel != LCumul.FLevelMax) {
        AHint = LMeta->FInfosCell.Initialized() ? LMeta->FInfosCell.ToHint() : LCumul.Texte;
        // The grouping text starts after the indentation, the arrow and the buttons.
        const int32_t o = DecalageTexteCumul(LCumul);
        if (LCumul.DessinCumul == dcLigne || LCumul.DessinCumul == dcTitre)
          w = LLargeurListe - o - MargeTexte();
        else if (o >= r.Left && o < r.Right)
          w = r.Right - o - MargeTexte();
        LCumulee = true;
      } else if (InfosCellule(ACellule.X, ACellule.Y, LMeta->FCellRect, LInfo)) {
        AHint = LInfo.ToHint();
        // An address is shown as the cell shows it, whether it fits or not.
        if (!AHint.empty() && (LInfo.FDrawCell == dwMail || LInfo.FDrawCell == dwLink)) {
          AHint = FormaterTexteHTML(SpanStyle(EncoderTexteHTML(AHint), LInfo.FFontStyle, ColorsArrayAvec(LInfo.FFontColor, fcsFont)), 0);
          return true;
        }
        e = LargeurContenuCellule(LInfo);
      }
    }
  }
  if (FPanneauGrille)
    (void)FPanneauGrille->DoForcerHint(d, LNomColonne, LForce);
  if (AHint.empty()) {
    TCanvasExportCSV LCapture(FBitmap->Canvas(), MargeTexte(), EspacementImage(), meCSV);
    int32_t LLargeurTexte = 0;
    if (CapturerTexteCellule(ACellule, LCapture, AHint, LLargeurTexte) && w < LLargeurTexte)
      LForce = true;
  }
  if (EstBlanc(AHint))
    return true;
  ATexte = AHint;
  const TFontStyles LStyle = LCumulee ? TFontStyles{fsBold} : TFontStyles{};
  if (!EstTexteHTML(AHint)) {
    if (!LForce) {
      const TRect LMesure = CalculerRectTexte(GetCanvas(), 0, 0, std::max(w, 1), AHint, atGauche, LStyle, {});
      if (w < LMesure.Width() + e)
        LForce = true;
      else if (LMesure.Height() > GetCanvas().TextHeight("0"))
        LForce = r.Height() < HauteurAvecMarges(LMesure.Height());
    }
    if (LForce)
      AHint = HTMLEnHTMLHint(LignesVersHTML(AHint), ColorsArrayVide(), LStyle, 0);
  } else {
    int p = 0;
    const std::string LHtml = ExtraireTexteHTML(AHint, p, 0);
    if (!LForce) {
      if (p > 0 && p > w)
        LForce = true;
      else {
        int32_t LHauteur = 0;
        LForce = !MesurerHTML(w, LHtml, LHauteur) || LHauteur > r.Height();
      }
    }
    if (LForce)
      AHint = HTMLEnHTMLHint(LHtml, ColorsArrayVide(), LStyle, p);
  }
  return LForce;
}

void TVarneListe::AjouterEspionBulle(THintInfo& AInfo)
{
  const TPoint P = AInfo.CursorPos;
  const std::vector<std::string> LProcs = CollecterProcPeinture(MouseCoord(P.X, P.Y));
  if (!LProcs.empty()) {
    int LLargeur = 0;
    std::string LHtml = EstTexteHTML(AInfo.HintStr) ? ExtraireTexteHTML(AInfo.HintStr, LLargeur, 0) + "<br/>"
                                                    : "<p>" + EncoderTexteHTML(AInfo.HintStr) + "</p>";
    LHtml += "<b><u>Liste des proc peinture</b></u><ol>";
    for (const std::string& LProc : LProcs)
      LHtml += "<li>" + LProc + "</li>";
    AInfo.HintStr = FormaterTexteHTML(LHtml + "</ol>", 0);
  }
  AInfo.HintStr = InfoCelluleDeveloppeur(AInfo.HintStr, P.X, P.Y);
}
