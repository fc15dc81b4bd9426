// HTML cells of the grid: the shared document for HTML strings, the cache of the documents that
// the last paint drew (hints and link clicks hit-test them), the engine both share (selection
// and node marking, search-word marks, colours, placement, capture), the heights of HTML and
// plain texts, and the HTML the hints are written in.
//
// A cached document belongs to someone else (a display table, a screen) and may outlive the
// grid: the cache borrows its destruction notification only while it holds it, calls the
// owner's handler from its own, and gives the owner's handler back when it empties (at every
// paint and when the grid goes).

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Systeme/Unicode.h"

// Every cell drawing here ends in DessinerDocumentHTML: DrawStdHTML brings the shared FDocHtml to
// it, DrawStdHTMLCache a caller's document. It undoes the node colour of the previous paint, marks
// the selection or the search words, fills the background, then draws or feeds the capture canvas.
// FEtatsDocuments carries the marked node and its saved colour from one paint of a document to the
// next. Those states and the cache lists are keyed by document address, so a dying document must
// leave all of them. Measuring also goes through FDocHtml and replaces the string that the last
// drawing left there.
void TVarneListe::PreparerDocumentHTML(THtmlDocument& ADocument)
{
  AppliquerPoliceZoom();
  const TFont& LPolice = GetCanvas().Font();
  ADocument.SetDocMargin(0);
  ADocument.SetDefaultFont(LPolice.GetName(), LPolice.GetSize(), LPolice.GetStyle());
  ADocument.SetLineSpacing(lsTiny);
}

// FDocHtml is created on first use and then reused, so it holds only the string of the latest
// call.
void TVarneListe::DefinirHTML(const std::string& AHTML)
{
  if (!FDocHtml)
    FDocHtml = std::make_unique<THtmlDocument>();
  FDocHtml->SetHTMLString(AHTML);
  PreparerDocumentHTML(*FDocHtml);
}

// An empty string paints the background alone and returns the whole ARect. Mode 0 makes the
// marking start afresh at each call, because the shared document changes its content between
// cells.
TRect TVarneListe::DrawStdHTML(const TRect& ARect, const std::string& AHTML, TListKltDrawState AEtat, bool ATransparent)
{
  VN_ESPION_PEINTURE("DrawStdHTML");
  if (AHTML.empty()) {
    FillStdCell(ARect, AEtat);
    return ARect;
  }
  DefinirHTML(AHTML);
  return DessinerDocumentHTML(ARect, *FDocHtml, AEtat, nullptr, 0, ATransparent);
}

TRect TVarneListe::DrawStdHTMLCache(const TRect& ARect, THtmlDocument* ADocument, TListKltDrawState AEtat, THtmlContent* ANoeud,
                                    bool ATransparent)
{
  VN_ESPION_PEINTURE("DrawStdHTMLCache");
  if (!ADocument || ADocument->HTMLString().empty()) {
    FillStdCell(ARect, AEtat);
    return ARect;
  }
  const TRect LRes = DessinerDocumentHTML(ARect, *ADocument, AEtat, ANoeud, 1, ATransparent);
  // A document drawn twice in one paint is registered once. A second entry would record the grid's
  // own handler as the previous one, and emptying the cache would then leave that handler
  // installed.
  const bool LDejaEnCache = std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), ADocument) != FDocumentsHtml.end();
  // A document that produced no rectangle, or one without height, offers nothing to hit-test and
  // is left out.
  if (!ADocument->Rects().empty() && ADocument->Rects()[0].Height() > 0 && !LDejaEnCache) {
    FDocumentsHtml.push_back(ADocument);
    FGestionnairesDestruction.emplace_back(ADocument, ADocument->OnDestroy);
    ADocument->OnDestroy = TDelegue<void(THtmlDocument*)>(this, &TVarneListe::SurDestructionDocumentCache);
  }
  return LRes;
}

// The grid forgets the document and puts the owner's handler back before calling it. If no entry
// is found, LPrecedent stays empty and nothing is called.
void TVarneListe::SurDestructionDocumentCache(THtmlDocument* ADocument)
{
  TDelegue<void(THtmlDocument*)> LPrecedent;
  auto it = std::find_if(FGestionnairesDestruction.begin(), FGestionnairesDestruction.end(),
                         [&](const auto& LPaire) { return LPaire.first == ADocument; });
  if (it != FGestionnairesDestruction.end()) {
    LPrecedent = it->second;
    FGestionnairesDestruction.erase(it);
  }
  std::erase(FDocumentsHtml, ADocument);
  FEtatsDocuments.Remove(ADocument);
  ADocument->OnDestroy = LPrecedent;
  if (LPrecedent)
    LPrecedent(ADocument);
}

// The handlers are given back while the list still exists; clearing it first would leave documents
// calling into the grid. Every document listed must still be alive here, which holds because
// SurDestructionDocumentCache erases each one as it dies.
void TVarneListe::ViderCacheHtml()
{
  for (auto& [LDocument, LPrecedent] : FGestionnairesDestruction)
    LDocument->OnDestroy = LPrecedent;
  FGestionnairesDestruction.clear();
  FDocumentsHtml.clear();
  FEtatsDocuments.Clear();
}

// AMode is 0 for the shared document and 1 for a cached one; 2 takes the background from the
// canvas brush and draws in ARect without margins. The result is an empty rectangle for an empty
// document and for a canvas without a handle.
TRect TVarneListe::DessinerDocumentHTML(const TRect& ARect, THtmlDocument& ADocument, TListKltDrawState AEtat, THtmlContent* ANoeud,
                                        int32_t AMode, bool ATransparent)
{
  if (ADocument.HTMLString().empty()) {
    FillStdCell(ARect, AEtat);
    return TRect{};
  }
  TCanvas& LCanvas = GetCanvas();
  if (&ADocument != FDocHtml.get())
    PreparerDocumentHTML(ADocument);
  TEtatDocumentHtml LEtatDoc = FEtatsDocuments.ContainsKey(&ADocument) ? FEtatsDocuments.GetItem(&ADocument) : TEtatDocumentHtml{};
  // This must precede the marking, which may replace Noeud: the old node would then be out of
  // reach and keep the selection colour.
  if (LEtatDoc.Noeud && LEtatDoc.CouleurSauvee != clNone) {
    LEtatDoc.Noeud->SetColorBack(LEtatDoc.CouleurSauvee);
    LEtatDoc.CouleurSauvee = clNone;
  }
  TListKltDrawState LEtatSansSelection = AEtat;
  LEtatSansSelection.Exclure(gdSelected);
  ADocument.SetColorFont(CouleurPoliceAdaptee(LEtatSansSelection, clBlack));

  // AEtat is passed by reference. When search words are active it comes back without gdSelected,
  // so the code below paints the unselected background.
  MarquerSelectionDocument(ADocument, LEtatDoc, AEtat, ANoeud, AMode);
  const TFont& LPolice = LCanvas.Font();
  const bool LAvecHandle = LCanvas.HandleAllocated();
  if (AMode == 2) {
    ADocument.SetDefaultFont(LPolice.GetName(), LPolice.GetSize(), LPolice.GetStyle());
    if (!ATransparent)
      ADocument.SetColorBack(LCanvas.Brush().GetColor());
  } else if (LEtatDoc.Noeud && AEtat.Contient(gdSelected)) {
    // Only the marked node (and its descendants) shows the selection background.
    const TColor LFond = CouleurEtat(LEtatSansSelection);
    ADocument.SetColorBack(LFond);
    if (LAvecHandle) {
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(LFond);
      LCanvas.FillRect(ARect);
    }
    LEtatDoc.CouleurSauvee = LEtatDoc.Noeud->ColorBack();
    LEtatDoc.Noeud->SetColorBack(CouleurEtat(AEtat));
  } else {
    ADocument.SetDefaultFont(LPolice.GetName(), LPolice.GetSize(), LPolice.GetStyle());
    if (ATransparent)
      ADocument.SetColorBack(clNone);
    else {
      ADocument.SetColorBack(CouleurEtat(AEtat));
      if (LAvecHandle) {
        LCanvas.Brush().SetStyle(bsSolid);
        LCanvas.Brush().SetColor(CouleurEtat(AEtat));
        LCanvas.FillRect(ARect);
      }
    }
  }
  // LEtatDoc is a local copy. Without this store the next paint could neither restore the node's
  // colour nor recognise marking already done.
  FEtatsDocuments.SetItem(&ADocument, LEtatDoc);

  TRect R = ARect;
  if (AMode != 2) {
    const int32_t m = MargeTexte();
    const int32_t H = LCanvas.TextHeight("0");
    // When HauteurSuffisante refuses the margin, one line of text is centred instead: a height of
    // 20 and a text height of 15 give an offset of 2. A cell lower than the text gives 0, never a
    // negative offset.
    R.Top += HauteurSuffisante(R, m, H) ? m : std::max(0, (R.Height() - H) / 2);
    R.Left += m;
  }
  TypeDrawErrors LErreurs;
  if (LAvecHandle) {
    TypeDrawOptions LOptions{doForceFontSize, doCompactMode};
    if (ATransparent)
      LOptions.Inclure(doDoNotEraseBkg);
    return ADocument.Draw(LCanvas, R, LOptions, LErreurs);
  }
  // A canvas of another class gives a null LCapture and the mode meCSV, so the two branches that
  // use LCapture are not entered.
  auto* LCapture = dynamic_cast<TCanvasExportCSV*>(&LCanvas);
  const TModeExport LModeCapture = LCapture ? LCapture->GetModeExport() : meCSV;
  if (LModeCapture == meCalcSize) {
    // The capture canvas has no handle to measure with, so the bitmap's canvas does the measuring.
    const TRect LMesure = ADocument.Draw(FBitmap->Canvas(), R, {doCalcSize, doForceFontSize, doCompactMode}, LErreurs);
    LCapture->UpdateRect(LMesure);
  } else if (LModeCapture == meCalcInfoCell)
    LCapture->AjouterHtml(ADocument.HTMLString());
  else
    ADocument.Draw(LCanvas, Rect(0, 0, 65535, 65535), {doForceFontSize, doCompactMode}, LErreurs);
  return TRect{};
}

// Updates both the node marks and AEtatDocument, which the caller stores. Without search words the
// selection covers nothing, the whole document, or ANoeud with its descendants.
void TVarneListe::MarquerSelectionDocument(THtmlDocument& ADocument, TEtatDocumentHtml& AEtatDocument, TListKltDrawState& AEtat,
                                           THtmlContent* ANoeud, int32_t AMode)
{
  const auto Preparer = [&]() {
    ++FPreparationsHtml;
    ADocument.PrepareDocument();
  };
  const auto MarquerTous = [&](bool ASelection) {
    for (THtmlContent* LNoeud : ADocument.FlatChildNodes())
      LNoeud->SetSelected(ASelection);
  };
  const bool LSelection = AEtat.Contient(gdSelected);
  if (FMotsRecherche.empty()) {
    // Marks left by an earlier word search are removed by preparing the document again.
    if (ADocument.WordsSelected())
      Preparer();
    // A cached document whose stored state already matches is not marked again. The expected node
    // is null when unselected, since that branch stores null; the key test excludes a first
    // drawing, whose default state proves nothing.
    const bool LDejaDansEtat = AMode == 1 && ADocument.DocumentReady() && AEtatDocument.Selectionne == LSelection &&
      AEtatDocument.Noeud == (LSelection ? ANoeud : nullptr) && FEtatsDocuments.ContainsKey(&ADocument);
    if (!LDejaDansEtat) {
      if (!ADocument.DocumentReady())
        Preparer();
      if (!LSelection) {
        MarquerTous(false);
        AEtatDocument.Noeud = nullptr;
        ADocument.SetSelected(false);
      } else if (!ANoeud) {
        MarquerTous(true);
        AEtatDocument.Noeud = nullptr;
        ADocument.SetSelected(true);
      } else if (ANoeud != AEtatDocument.Noeud) {
        ADocument.SetSelected(false);
        MarquerTous(false);
        AEtatDocument.Noeud = ANoeud;
        // The node and everything under it.
        std::vector<THtmlContent*> LPile{ANoeud};
        while (!LPile.empty()) {
          THtmlContent* LCourant = LPile.back();
          LPile.pop_back();
          LCourant->SetSelected(true);
          for (const auto& LFils : LCourant->ChildNodes())
            LPile.push_back(LFils.get());
        }
      }
      AEtatDocument.Selectionne = LSelection;
    }
  } else {
    // The marks of the words replace the selection marking.
    (void)ADocument.SearchWords(FMotsRecherche, {});
    ++FPreparationsHtml;
    ADocument.SetSelected(false);
    MarquerTous(false);
    AEtatDocument.Noeud = nullptr;
    AEtatDocument.Selectionne = false;
    // This change reaches the caller, which then skips the selected-node background.
    AEtat.Exclure(gdSelected);
  }
}

// Lays out FDocHtml at the width left between the margins, with 65535 as a practically unlimited
// height. It returns true only if the layout finished and every node is fully visible; AHauteur is
// set in both cases and never falls below FDefaultRowHeight.
bool TVarneListe::MesurerHTML(int32_t ALargeur, const std::string& AHTML, int32_t& AHauteur)
{
  DefinirHTML(AHTML);
  TypeDrawErrors LErreurs;
  const TRect LRes =
    FDocHtml->Draw(GetCanvas(), Rect(0, 0, ALargeur - 2 * MargeTexte(), 65535), {doCalcSize, doForceFontSize, doCompactMode}, LErreurs);
  AHauteur = std::max(FDefaultRowHeight, HauteurAvecMarges(LRes.Height()));
  const auto& LNoeuds = FDocHtml->FlatChildNodes();
  return !LErreurs.Contient(deNotFinished) &&
    std::all_of(LNoeuds.begin(), LNoeuds.end(), [](THtmlContent* N) { return N->FullyVisible(); });
}

// The fit result is dropped, so a height comes back even when some content does not fit the width.
int32_t TVarneListe::HauteurHTML(int32_t ALargeur, const std::string& AHTML)
{
  AppliquerPoliceZoom();
  int32_t LHauteur = 0;
  MesurerHTML(ALargeur, AHTML, LHauteur);
  return LHauteur;
}

// Takes off the same margins and applies the same minimum as MesurerHTML, so plain and HTML cells
// of one row can be compared.
int32_t TVarneListe::HauteurTexte(int32_t ALargeur, const std::string& ATexte, TFontStyles AStyle)
{
  AppliquerPoliceZoom();
  const TRect LRect = CalculerRectTexte(GetCanvas(), 0, 0, ALargeur - 2 * MargeTexte(), ATexte, atGauche, AStyle, {});
  return std::max(FDefaultRowHeight, HauteurAvecMarges(LRect.Height()));
}
