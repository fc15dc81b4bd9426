// The grid's cell controls: the declaration of each kind into the list of its kind, the title
// buttons made once and brought up to date afterwards, the placement of a control in a cell
// rectangle, the lookups by class and name, the exclusion of the radio buttons of one group, the
// drop-down list the combo boxes share, and the developer's source button of the HTML cells.

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"

VN_RESOURCESTRING(VnSkinListe_RS_DebugHtmlHint, "Voir le source HTML de la cellule");

namespace
{
constexpr TypeCodeChar CodeGlypheDebugHtml = 0xF188;
}  // namespace

// ---- Cell classes ---------------------------------------------------------------------------------

void TCellButton::AfficherMenu(int X, int Y)
{
  if (auto* LMenu = dynamic_cast<TVnPopupMenu*>(FMenu))
    LMenu->Popup(X, Y);
}

// ---- Kinds and host parameters --------------------------------------------------------------------

void TVarneListe::ParametresHoteDrawControl(TypeDrawCtrlKind AGenre, TCanvas*& ACanvas, TCanvas*& ACanvasFenetre, TWinControl*& AHote,
                                            bool& ASurimpression)
{
  ACanvas = &FBitmap->Canvas();
  ACanvasFenetre = &Canvas();
  AHote = this;
  ASurimpression = AGenre == dckInnerCellsOverlay || AGenre == dckFixedCellsOverlay;
}

// ---- Declarations -----------------------------------------------------------------------------------

// ---- Title buttons ----------------------------------------------------------------------------------

void TAbstractInfoColonne::DeclarerBtnTitreAction(const TypeInfoChar& AInfo, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                  const std::string& ATexte)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitreAction(AInfo, AHint, AOnClick, ATexte, FBtnTitleAction);
}

void TAbstractInfoColonne::DeclarerBtnTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitreParametre(AHint, AOnClick, FBtnTitleParametre);
}

void TAbstractInfoColonne::DeclarerBtnTitrePopup(TVnPopupMenu* APopupMenu, const std::string& AHint, const TNotifyEvent& AOnClick)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitrePopup(APopupMenu, AHint, AOnClick, FBtnTitlePopupMenu);
}

// ---- Placement ----------------------------------------------------------------------------------------

// ---- Lookups and the drop-down ---------------------------------------------------------------------

// ---- Developer source buttons of the HTML cells ------------------------------------------------------

void TVarneListe::AjouterBoutonsDebugHtml()
{
  if (!GOptionsLibrairies.debug)
    return;
  for (THtmlDocument* LDocument : FDocumentsHtml) {
    const std::vector<THtmlContent*>& LNoeuds = LDocument->FlatChildNodes();
    if (LNoeuds.empty() || !LNoeuds.front())
      continue;
    auto* LBouton = CreerDrawControl<THtmlDebugButton>(dckInnerCells);
    LBouton->FDocument = LDocument;
    LBouton->SetNom("DebugHtml");
    LBouton->SetHint(VnSkinListe_RS_DebugHtmlHint);
    LBouton->SetOnClick(TNotifyEvent(this, &TVarneListe::ClicBoutonDebugHtml));
    LBouton->SetCouleurs(TCtrlColors{static_cast<TColor>(0x0000FF), clWhite, clNone, 0});
    const int LTaille = TailleStandardDrawControl(1);
    LBouton->DefinirCaractere(CodeGlypheDebugHtml, LTaille, LTaille);
    const TRect LPremier = LNoeuds.front()->ZoneRect();
    LBouton->SetBounds(LPremier.Left - LTaille, LPremier.Top - LTaille, LTaille, LTaille);
    LBouton->SetVisible(true);
    FBoutonDebugHtml = LBouton;
  }
}

void TVarneListe::ClicBoutonDebugHtml(TObject* ASender)
{
  auto* LBouton = dynamic_cast<THtmlDebugButton*>(static_cast<TDrawControl*>(ASender));
  if (!LBouton || !LBouton->FDocument)
    return;
  IPtr<IInstanciateursServicesComposants> LServices = InstanciateursServicesComposants();
  IPtr<IInstanciateurMemoDebugger> LFabrique = LServices ? LServices->InstanciateurMemoDebugger() : nullptr;
  IPtr<IHTMLMemoDebug> LMemo = LFabrique ? LFabrique->CreerMemoDebug(this) : nullptr;
  if (!LMemo)
    return;
  THtmlDocument* LDocument = LBouton->FDocument;
  TRect LPlace{};
  // The document stays in the grid's cache while the editor is open: the paint that would drop it
  // does not run inside the modal window's own loop for this grid.
  (void)LMemo->AfficherSource(LDocument->HTMLString(), LPlace, [this, LDocument](const std::string& ASource) {
    if (std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), LDocument) == FDocumentsHtml.end())
      return;
    LDocument->SetHTMLString(ASource);
    LDocument->SetReservedDoNotUse(nullptr);
    Invalidate();
  });
}
