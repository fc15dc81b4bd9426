/*
 * Builds, shows and draws pop-up menus, and lists their items as HTML. Popup runs the caller's
 * events, brings the search entry up to date from the number of commands, then shows the menu. The
 * entry is recognised by its tag alone, so counting and removal do not depend on its caption.
 * Measuring and painting an item share the same TMetriquesMenu lengths and font setup, which is
 * what makes the text fit the width asked for.
 */
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
bool EstEntreeRecherche(const TMenuItem* AItem) { return AItem->GetTag() == TagEntreeRechercheMenu; }

bool FaitQuelqueChose(const TMenuItem* AItem) { return static_cast<bool>(AItem->OnClick) || AItem->GetAction() != nullptr; }

bool ASousElementsVisibles(const TMenuItem* AItem)
{
  for (int i = 0; i < AItem->Count(); ++i)
    if (AItem->Items(i)->GetVisible())
      return true;
  return false;
}

// Writes the rows depth first, each item before its sub-items. AParentInvisible is handed down, so
// everything under a hidden sub-menu is shown as hidden too. APremiere is one flag shared by the
// whole recursion, so only the first row of the table gets the top border.
void LignesHtml(const TMenuItem* AParent, int AProfondeur, bool AParentInvisible, bool& APremiere, std::string& AHtml)
{
  for (int i = 0; i < AParent->Count(); ++i) {
    const TMenuItem* LItem = AParent->Items(i);
    const bool LInvisible = AParentInvisible || !LItem->GetVisible();
    std::string LStyle = Format("padding-left: %dpx;", {20 * AProfondeur});
    // An item with no handler, no action and no sub-items is styled as a title.
    if (!FaitQuelqueChose(LItem) && LItem->Count() == 0)
      LStyle += " text-align: center; font-weight: bold;";
    if (LInvisible)
      LStyle += " color: red;";
    else if (!LItem->GetEnabled())
      LStyle += " color: gray;";
    if (APremiere)
      LStyle += " border-top: 1px;";
    APremiere = false;
    // The ampersands go before escaping; in the other order, those that escaping writes would be
    // stripped as well.
    const std::string LTexte = LItem->IsLine() ? "-----------------" : EchapperXml(SansEsperluettes(LItem->GetCaption()), true);
    // A bottom edge closes each group of siblings, and also an item whose sub-items follow it.
    const bool LBordBas = i == AParent->Count() - 1 || LItem->Count() > 0;
    const std::string LStyleInterieur = std::string("border-color: gray; padding-left: 5px; padding-right: 5px; ") +
      (LBordBas ? "border-width: 0 1 1 1px;" : "border-width: 0 1 0 1px;");
    AHtml += "<tr>" + Format("<td style=\"%s\"><div style=\"%s\">%s</div></td>", {LStyle, LStyleInterieur, LTexte});
    if (LItem->GetShortCut() != 0)
      AHtml += Format("<td>%s</td>", {EchapperXml(ShortCutToText(LItem->GetShortCut()), true)});
    AHtml += "</tr>";
    LignesHtml(LItem, AProfondeur + 1, LInvisible, APremiere, AHtml);
  }
}
}  // namespace

void TDrawMenuItem::SetGlyphe(const TypeInfoChar& AGlyphe)
{
  FGlyphe = AGlyphe;
  // An item not yet inserted in a menu has no one to notify. Unlike the style, a glyph is not
  // compared first, so each call notifies the menu.
  if (TMenu* m = GetParentMenu())
    m->Changer();
}

void TDrawMenuItem::SetStylePolice(TFontStyles AStyle)
{
  if (AStyle == FStylePolice)
    return;
  FStylePolice = AStyle;
  if (TMenu* m = GetParentMenu())
    m->Changer();
}

std::string SansEsperluettes(const std::string& ATexte) { return SansEsperluettesMenu(ATexte); }

int CompterCommandesMenu(const TMenuItem* AParent, int AMaximum)
{
  int LNombre = 0;
  std::vector<const TMenuItem*> LPile{AParent};
  // Both loops stop one past AMaximum, since exceeding the limit is all the caller needs to know:
  // with 15, a menu of 200 commands returns 16.
  while (!LPile.empty() && LNombre <= AMaximum) {
    const TMenuItem* p = LPile.back();
    LPile.pop_back();
    for (int i = 0; i < p->Count() && LNombre <= AMaximum; ++i) {
      const TMenuItem* LItem = p->Items(i);
      // Skipping a hidden item here also drops its whole sub-tree, as it is never put on the
      // stack.
      if (!LItem->GetVisible() || EstEntreeRecherche(LItem))
        continue;
      // An item with sub-items is opened rather than counted, even if it has a handler of its own.
      if (LItem->Count() > 0)
        LPile.push_back(LItem);
      else if (FaitQuelqueChose(LItem))
        ++LNombre;
    }
  }
  return LNombre;
}

TDrawMenuItem* TVnPopupMenu::AjouterElement(const std::string& ACaption, TNotifyEvent AOnClick, int APosition)
{
  TDrawMenuItem* LItem = Creer<TDrawMenuItem>(this);
  LItem->SetCaption(ACaption);
  LItem->OnClick = AOnClick;
  try {
    Items()->Insert(APosition == -1 ? Items()->Count() : APosition, LItem);
  } catch (...) {
    // The insertion can fail, for example on a position out of range; the item is then freed so
    // that it does not linger as a component of the menu without being in it.
    LItem->Free();
    throw;
  }
  return LItem;
}

TDrawMenuItem* TVnPopupMenu::AjouterElementGlyphe(const std::string& ACaption, const TypeInfoChar& AGlyphe, TNotifyEvent AOnClick,
                                                  int APosition)
{
  TDrawMenuItem* LItem = AjouterElement(ACaption, AOnClick, APosition);
  LItem->SetGlyphe(AGlyphe);
  return LItem;
}

TMenuItem* TVnPopupMenu::GetEntreeRecherche() const
{
  return Items()->Count() > 0 && EstEntreeRecherche(Items()->Items(0)) ? Items()->Items(0) : nullptr;
}

void TVnPopupMenu::RetirerEntreeRecherche(int AIndex)
{
  Items()->Delete(AIndex);
  // After the deletion the next item has taken the same index. It goes only if it is a line, so a
  // command that the program put right after the entry stays.
  if (AIndex < Items()->Count() && Items()->Items(AIndex)->IsLine())
    Items()->Delete(AIndex);
}

void TVnPopupMenu::PreparerEntreeRecherche()
{
  TMenuItem* LRacine = Items();
  // Without the instanciators the search box cannot open: an entry that would do nothing is
  // not shown.
  const bool LVoulue =
    CompterCommandesMenu(LRacine, NombreCommandesSansRecherche) > NombreCommandesSansRecherche && InstanciateursServicesComposants();
  if (!LVoulue) {
    // Going backwards keeps the indices still to be visited valid while items are removed.
    for (int i = LRacine->Count() - 1; i >= 0; --i)
      if (EstEntreeRecherche(LRacine->Items(i)))
        RetirerEntreeRecherche(i);
    return;
  }
  // The separator goes in first and the entry is then inserted above it, which leaves them at
  // positions 1 and 0.
  if (!GetEntreeRecherche()) {
    TDrawMenuItem* LSeparateur = Creer<TDrawMenuItem>(this);
    LSeparateur->SetCaption("-");
    LRacine->Insert(0, LSeparateur);
    TDrawMenuItem* LEntree =
      AjouterElementGlyphe(VnPopupMenu_RS_ChercherDansMenu.Texte(), TypeInfoChar::CreateBasic(C_icon_search, clNone, efsNormal, rNormal),
                           TNotifyEvent(this, &TVnPopupMenu::ChercherDansMenu), 0);
    LEntree->SetStylePolice({fsItalic});
    LEntree->SetTag(TagEntreeRechercheMenu);
  }
  // An entry that the program moved down (it inserted items above it) goes.
  for (int i = 2; i < LRacine->Count(); ++i)
    if (EstEntreeRecherche(LRacine->Items(i))) {
      // If the program inserted one item at the top, the old entry was at 1, so a new pair was
      // added above and the old entry is now at 3 with its separator at 4. Both are removed here.
      RetirerEntreeRecherche(i);
      break;
    }
}

void TVnPopupMenu::ChercherDansMenu(TObject*)
{
  // The services are asked for again at each click, and a null at either step ends the call
  // quietly.
  if (IPtr<IInstanciateursServicesComposants> LInstanciateurs = InstanciateursServicesComposants())
    if (IPtr<IInstanciateurSearchPopupMenuItem> LRecherche = LInstanciateurs->InstanciateurSearchPopupMenuItem())
      (void)LRecherche->ChercherDansMenu(this);
}

void TVnPopupMenu::Popup(int X, int Y)
{
  DefinirPointPopup({X, Y});
  if (OnInitBeforePopup)
    OnInitBeforePopup(this);
  // OnPopup before the items are counted: a menu rebuilt there (the context-menu model) is
  // counted and shown as it will be.
  if (OnPopup)
    OnPopup(this);
  // An empty menu ends here: nothing is shown and OnPopupClosed is not called.
  if (Items()->Count() == 0)
    return;
  PreparerEntreeRecherche();
  try {
    Afficher();
  } catch (...) {
    if (OnPopupClosed)
      OnPopupClosed(this);
    throw;
  }
  // This call stays outside the try block, so a handler that throws here is not called a second
  // time by the catch.
  if (OnPopupClosed)
    OnPopupClosed(this);
}

std::string HtmlElementsMenu(const TMenu* AMenu)
{
  if (!AMenu || AMenu->Items()->Count() == 0)
    return "";
  std::string LHtml = "<table cellpadding=\"0\">";
  bool LPremiere = true;
  LignesHtml(AMenu->Items(), 0, false, LPremiere, LHtml);
  return LHtml + "</table>";
}

// ---- Drawing ------------------------------------------------------------------------------

TMetriquesMenu MetriquesMenu()
{
  TMetriquesMenu M;
  M.MargeCoche = AdapterAuDPICourant(3);
  // The square is never smaller than the check mark. If the adapted lengths equal the numbers
  // given here and the check mark is 13 high, the square is 16, the item height 16 + 2 * 3 = 22
  // and the text starts at 3 + 16 + 3 + 6 = 28.
  M.TailleCoche = std::max(HauteurCocheMenu(), AdapterAuDPICourant(16));
  M.HauteurElement = M.TailleCoche + 2 * M.MargeCoche;
  M.HauteurSeparateur = AdapterAuDPICourant(7);
  M.Gouttiere = AdapterAuDPICourant(6);
  M.EcartRaccourci = AdapterAuDPICourant(24);
  M.LargeurFleche = AdapterAuDPICourant(18);
  // At least one pixel, so that rounding cannot make the frame vanish.
  M.Bordure = std::max(1, AdapterAuDPICourant(1));
  return M;
}

void InitialiserPoliceElementMenu(TFont& AFont, const TMenuItem* AItem)
{
  InitialiserPoliceMoyenne(&AFont);
  // The item's style goes on top of the common font, so it has to be set after it.
  if (const auto* d = dynamic_cast<const TDrawMenuItem*>(AItem))
    AFont.SetStyle(d->GetStylePolice());
}

int LargeurElementMenu(TCanvas& ACanvas, const TMenuItem* AItem, const TMetriquesMenu& AMetriques)
{
  if (AItem->IsLine())
    return AMetriques.DebutTexte();
  InitialiserPoliceElementMenu(ACanvas.Font(), AItem);
  int LLargeur = AMetriques.DebutTexte() + ACanvas.TextExtent(SansEsperluettes(AItem->GetCaption())).cx;
  if (AItem->GetShortCut() != 0)
    LLargeur += AMetriques.EcartRaccourci + ACanvas.TextExtent(ShortCutToText(AItem->GetShortCut())).cx;
  // The arrow zone is reserved for items without sub-menus too, which keeps the shortcuts in one
  // column. With a text start of 28, a caption of 80 and a shortcut of 40, the width is 28 + 80 +
  // 24 + 40 + 18 = 190.
  return LLargeur + AMetriques.LargeurFleche;
}

void DessinerElementMenu(TCanvas& ACanvas, const TMenu* AMenu, const TMenuItem* AItem, const TRect& ARect, bool ASelectionne,
                         const TMetriquesMenu& AMetriques)
{
  const bool LInactif = !AItem->GetEnabled();
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(!ASelectionne ? CouleurFondElementMenu
                             : LInactif  ? CouleurFondElementMenuSelectionInactif
                                         : CouleurFondElementMenuSelection);
  ACanvas.FillRect(ARect);
  if (AItem->IsLine()) {
    const int y = (ARect.Top + ARect.Bottom) / 2;
    ACanvas.Pen().SetStyle(psSolid);
    ACanvas.Pen().SetWidth(1);
    ACanvas.Pen().SetColor(CouleurSeparateur());
    ACanvas.MoveTo(ARect.Left + AMetriques.DebutTexte() - AMetriques.Gouttiere / 2, y);
    ACanvas.LineTo(ARect.Right - AMetriques.MargeCoche, y);
    return;
  }
  const TColor LCouleurTexte = LInactif ? clGrayText : clBlack;
  InitialiserPoliceElementMenu(ACanvas.Font(), AItem);
  ACanvas.Font().SetColor(LCouleurTexte);

  const TRect LCarre = Bounds(ARect.Left + AMetriques.MargeCoche, ARect.Top + (ARect.Height() - AMetriques.TailleCoche) / 2,
                              AMetriques.TailleCoche, AMetriques.TailleCoche);
  const auto* LDessine = dynamic_cast<const TDrawMenuItem*>(AItem);
  // A sub-menu's own images come first, as on the platform.
  const TCustomImageList* LImages = AItem->GetImageList();
  if (!LImages && AMenu)
    LImages = AMenu->GetImages();
  ACanvas.Brush().SetStyle(bsClear);
  // The square shows one thing only: the glyph, else the picture, else the check mark. A checked
  // item with a glyph or a valid picture therefore shows no check mark.
  if (LDessine && LDessine->GetGlyphe().Initialized()) {
    // Works on a copy, so the greyed state does not stay in the item's own glyph.
    TypeInfoChar LGlyphe = LDessine->GetGlyphe();
    if (LInactif)
      LGlyphe.PictoState = efsDisabled;
    DessinerInfoChar(ACanvas, LCarre, LGlyphe, taCenter, taVerticalCenter, clNone);
    ACanvas.Font().SetColor(LCouleurTexte);
  } else if (LImages && AItem->GetImageIndex() >= 0 && AItem->GetImageIndex() < LImages->Count()) {
    LImages->Draw(ACanvas, LCarre.Left + (LCarre.Width() - LImages->GetWidth()) / 2,
                  LCarre.Top + (LCarre.Height() - LImages->GetHeight()) / 2, AItem->GetImageIndex(), !LInactif);
  } else if (AItem->GetChecked()) {
    TypeInfoChar LCoche = TypeInfoChar::CreateBasic(AItem->GetRadioItem() ? C_icon_radio_on : C_icon_check, LCouleurTexte,
                                                    LInactif ? efsDisabled : efsNormal, rMoyen);
    DessinerInfoChar(ACanvas, LCarre, LCoche, taCenter, taVerticalCenter, clNone);
    ACanvas.Font().SetColor(LCouleurTexte);
  }
  // The glyph was drawn on the same canvas, so the font, colour and clear brush are set again
  // rather than assumed unchanged.
  InitialiserPoliceElementMenu(ACanvas.Font(), AItem);
  ACanvas.Font().SetColor(LCouleurTexte);
  ACanvas.Brush().SetStyle(bsClear);

  TRect LTexte = Rect(ARect.Left + AMetriques.DebutTexte(), ARect.Top, ARect.Right - AMetriques.LargeurFleche, ARect.Bottom);
  if (AItem->GetShortCut() != 0) {
    const std::string LRaccourci = ShortCutToText(AItem->GetShortCut());
    DessinerTexteCentreVerticalement(ACanvas, LTexte, LRaccourci, atDroite, {odtUneLigne}, clNone);
    // Keeps the caption clear of the shortcut. In an item 190 wide starting at 0, the zone runs
    // from 28 to 172; a shortcut of 40 and the gap of 24 bring the right side to 108, leaving the
    // 80 that LargeurElementMenu measured.
    LTexte.Right -= ACanvas.TextExtent(LRaccourci).cx + AMetriques.EcartRaccourci;
  }
  // The raw caption is passed because odtPrefixe deals with the ampersands, whereas the measuring
  // function strips them itself.
  DessinerTexteCentreVerticalement(ACanvas, LTexte, AItem->GetCaption(), atGauche, {odtUneLigne, odtPrefixe}, clNone);
  // A sub-menu whose items are all hidden gets no arrow.
  if (ASousElementsVisibles(AItem))
    DessinerFlecheAlignee(ACanvas, Rect(ARect.Right - AMetriques.LargeurFleche, ARect.Top, ARect.Right, ARect.Bottom),
                          AdapterAuDPICourant(4), 1, 2, 2, LCouleurTexte, LCouleurTexte);
}
