/*
 * Draws a strip of tabs over a display collection and turns mouse input into activations, hover
 * menus and customisation ticks. The strip builds a tab for each visible object and sizes them
 * together; a tab paints itself from its object's state and asks the strip, then the object,
 * before a click takes effect. The hover timer is shared by the strips of the process and holds a
 * plain pointer to a single tab, which a tab must withdraw before it dies. Two strips can be
 * twinned, so that ticking in one repaints the other and the customisation button may sit on
 * either. Hover menus are freed through a message posted to a hidden window, after the call that
 * showed them.
 */
#include "AdminServeur/Application/ControleCollectionAffichage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Fondation/CollectionFabriqueAdresse.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
constexpr int LargeurMinOnglet = 40;
constexpr int MargeLibelle = 6;
constexpr int HauteurBarreGroupes = 30;
constexpr int HauteurBandeOr = 4;
constexpr TColor CouleurSeparateurPersonnalisation = TColor(0x949494);
constexpr TColor CouleurSeparateurNormal = TColor(0xC5C5C5);
constexpr TColor CouleurFondNormalOnglet = TColor(0xDCDBD9);
constexpr TColor CouleurFondSurvoleParam = TColor(0xEDEDED);
constexpr const char* NomClasseMessagesBarre = "TVnControleCollectionAffichage";

// Default value of FClasseOnglet. A strip that needs a derived tab class replaces that function
// instead of overriding the code that builds the tabs.
TGraphicTab* CreerGraphicTab(TVnControleCollectionAffichage* ABarre, TObjetAffichage* AObjet) { return Creer<TGraphicTab>(ABarre, AObjet); }

// The strips alive: the shared hover timer goes with the last one.
int GNombreBarres = 0;
TUTabTimer* GMinuterie = nullptr;

bool MenuOuvert() { return MenuSurgissantOuvert() != nullptr; }

void FermerMenuOuvert()
{
  if (TMenuSurgissantOuvert* LMenu = MenuSurgissantOuvert())
    LMenu->Fermer(nullptr);
}

// AEcran is in screen coordinates. A null control gives false, so callers can pass a twin strip
// that was not set, and a control that is not showing never counts as under the cursor.
bool SousLeCurseur(const TControl* AControle, TPoint AEcran)
{
  if (AControle == nullptr || !AControle->Showing())
    return false;
  return AControle->GetClientRect().Contains(AControle->ScreenToClient(AEcran));
}

// The object's sub-objects that the rights allow, ticked or not.
bool UnSousObjetCoche(const TCollectionAffichage* ACollection)
{
  for (int32_t I = 0; ACollection != nullptr && I < const_cast<TCollectionAffichage*>(ACollection)->Nombre(); ++I) {
    const TObjetAffichage* L = ACollection->Objet(I);
    if (L->VisibleDroitAcces && L->Coche)
      return true;
  }
  return false;
}

// Recurses through the whole subtree, hidden objects included, and a null collection ends the
// descent. Ticking a group with two tabs of three displays each therefore changes eight objects
// below it.
void CocherDescendants(TCollectionAffichage* ACollection, bool AValeur)
{
  for (int32_t I = 0; ACollection != nullptr && I < ACollection->Nombre(); ++I) {
    TObjetAffichage* L = ACollection->Objet(I);
    L->Cocher(AValeur);
    CocherDescendants(L->GetSousCollection(), AValeur);
  }
}

void CopierMode(TCollectionAffichage* ACollection, TypeTreeMode AMode)
{
  if (ACollection != nullptr)
    ACollection->SetModeParametrage(AMode);
}
}  // namespace

// ---- The hover timer -------------------------------------------------------------------------

TUTabTimer::TUTabTimer(TComponent* AOwner) : TTimer(AOwner)
{
  SetEnabled(false);
  SetInterval(100);
  SetOnTimer(TNotifyEvent(this, &TUTabTimer::Tick));
}

// Null until a tab has been hovered once; use Obtenir where the timer must exist.
TUTabTimer* TUTabTimer::Courant() { return GMinuterie; }

// Created on first use and without an owner, so nothing but the destructor of the last strip frees
// it.
TUTabTimer* TUTabTimer::Obtenir()
{
  if (GMinuterie == nullptr)
    GMinuterie = Creer<TUTabTimer>(nullptr);
  return GMinuterie;
}

// Stops the timer only if it is watching this very tab, so a tab that goes away does not cancel
// the hover of another. TGraphicTab::BeforeDestruction relies on it: without the call, the next
// tick would use a freed tab.
void TUTabTimer::Oublier(const TGraphicTab* AOnglet)
{
  if (GMinuterie != nullptr && GMinuterie->Onglet == AOnglet) {
    GMinuterie->SetEnabled(false);
    GMinuterie->Onglet = nullptr;
  }
}

// Leaves Onglet in place, unlike Oublier; the next mouse entry on an enabled tab sets it again.
void TUTabTimer::Arreter()
{
  if (GMinuterie != nullptr)
    GMinuterie->SetEnabled(false);
}

// Runs in two states. With no menu open, it waits until the cursor has stayed on the tab longer
// than Delai and then opens the menu. With a menu open, it watches the cursor and closes the menu
// once it has left the tab, its menu zone and the menu windows.
void TUTabTimer::Tick(TObject*)
{
  TGraphicTab* LOnglet = Onglet;
  // Gives up when no window of this thread is active, or when the tab shows a glyph or is being
  // destroyed; a later mouse entry starts the timer again.
  if (GetActiveWindow() == 0 || LOnglet == nullptr || !LOnglet->EstLibelle() || LOnglet->GetComponentState().Contient(csDestroying)) {
    SetEnabled(false);
    return;
  }
  const TPoint LCurseur = GetCursorPos();
  if (MenuOuvert()) {
    if (SousLeCurseur(LOnglet, LCurseur) || LOnglet->PointDansZoneMenu(LOnglet->ScreenToClient(LCurseur)))
      return;
    // Submenus are windows of their own, so the class of the window under the cursor is tested
    // rather than the bounds of one menu.
    const HWND LSous = WindowFromPoint(LCurseur);
    if (LSous != 0 && GetClassName(LSous) == NomClasseFenetreMenu)
      return;
    FermerMenuOuvert();
    TVnControleCollectionAffichage* LBarre = LOnglet->GetBarre();
    // While the cursor is still on this strip or its twin, the timer goes on with the old Debut,
    // so the menu of a neighbouring tab can open without a second wait. Outside both strips the
    // wait is reset and the timer stops.
    if (!SousLeCurseur(LBarre, LCurseur) && !SousLeCurseur(LBarre->GetJumelageControleGroupeEtOnglets(), LCurseur)) {
      Debut = TickHorloge();
      SetEnabled(false);
    }
    return;
  }
  if (SousLeCurseur(LOnglet, LCurseur) && TickHorloge() - Debut > static_cast<int64_t>(Delai))
    LOnglet->AfficherMenu(LOnglet->ScreenToClient(LCurseur));
}

// ---- The tab ---------------------------------------------------------------------------------

TGraphicTab::TGraphicTab(TVnControleCollectionAffichage* ABarre, TObjetAffichage* AObjet)
    : TGraphicControl(ABarre), FObjet(AObjet), FBarre(ABarre)
{
  // A tab shows either a glyph or text: an object with an initialised glyph gives a square tab
  // without a hover menu or a tick box.
  FLibelle = !AObjet->Glyphe.Initialized();
  SetShowHint(false);
  SetHint(AObjet->Indication);
  SetEnabled(AObjet->Actif && ABarre->GetEnabled());
  if (ABarre->GetOrientation() == OGT_Horizontal)
    SetHeight(ABarre->GetHeight());
  else
    SetWidth(ABarre->GetWidth());
  TFont LPolice = GetFont();
  LPolice.SetName("Tahoma");
  LPolice.SetSize(10);
  SetParentFont(false);
  SetFont(LPolice);
  // A right click goes through the same AfficherMenu as the hover timer, without the delay.
  OnContextPopup = TContextPopupEvent(this, &TGraphicTab::SurContextPopup);
  SetParent(ABarre);
}

void TGraphicTab::AfterConstruction()
{
  TGraphicControl::AfterConstruction();
  FReclic = ReclicAutorise();
  SetLibelle();
}

void TGraphicTab::BeforeDestruction()
{
  // Must come before the tab is torn down, because the shared timer keeps only a plain pointer to
  // it.
  TUTabTimer::Oublier(this);
  TGraphicControl::BeforeDestruction();
}

bool TGraphicTab::EstCourant() const
{
  TCollectionAffichage* LCollection = FObjet->GetCollection();
  return LCollection != nullptr && LCollection->GetCourant() == FObjet;
}

bool TGraphicTab::EnModePersonnalisation() const { return FBarre->GetModeArbre() == tmChangeSettings; }

// A text passed in replaces only what is drawn; the length is still computed from the object's own
// captions. DisposerOnglets calls this without a text, so a text passed in lasts until the next
// layout. Label mode 1 picks the short caption, or the full one when the short one is empty.
void TGraphicTab::SetLibelle(const std::optional<std::string>& ATexte)
{
  if (ATexte)
    FLibelleAffiche = *ATexte;
  else if (FBarre->GetModeLibelle() == 1 && !FObjet->LibelleCourt.empty())
    FLibelleAffiche = FObjet->LibelleCourt;
  else
    FLibelleAffiche = FObjet->Libelle;
  const int LLongueur = std::max(LargeurMinOnglet, LargeurNecessaire(FBarre->GetModeLibelle()));
  if (FBarre->GetOrientation() == OGT_Horizontal)
    SetWidth(FLibelle ? LLongueur : GetHeight());
  else
    SetHeight(LLongueur);
  Invalidate();
}

// Takes the mode as a parameter so that DisposerOnglets can ask for the full-caption width
// whatever mode is in force. With a 6 pixel margin, a 50 pixel caption needs 62 and a 20 pixel one
// is raised to the minimum of 40. Customisation adds half the height for the tick box: at a height
// of 30, 62 becomes 77.
int TGraphicTab::LargeurNecessaire(int AModeLibelle)
{
  if (!FLibelle)
    return GetHeight();
  const std::string& LTexte = (AModeLibelle == 1 && !FObjet->LibelleCourt.empty()) ? FObjet->LibelleCourt : FObjet->Libelle;
  TCanvas& LCanvas = Canvas();
  TFont LPolice = GetFont();
  // Measured in bold because the current tab is drawn in bold; measured in the normal style, a
  // caption could outgrow its tab on becoming current.
  LPolice.SetStyle({fsBold});
  LCanvas.Font().Assign(LPolice);
  int LLargeur = std::max(LargeurMinOnglet, LCanvas.TextWidth(LTexte) + 2 * AdapterAuDPI(MargeLibelle));
  if (EnModePersonnalisation())
    LLargeur += GetHeight() / 2;
  return LLargeur;
}

void TGraphicTab::RemplirFond(TColor ACouleur)
{
  Canvas().Brush().SetColor(ACouleur);
  Canvas().Brush().SetStyle(bsSolid);
  Canvas().FillRect(GetClientRect());
}

void TGraphicTab::DessinerFondSelectionne() { RemplirFond(FObjet->CouleurSelection()); }

void TGraphicTab::DessinerFondSurvole()
{
  if (FBarre->GetLook() == lookParam) {
    RemplirFond(CouleurFondSurvoleParam);
    return;
  }
  // The medium colour of the work group the tab belongs to (or is).
  TColor LCouleur = CouleurFondSurvoleParam;
  // Starts with the tab's own object and climbs, so the nearest work group wins; with none on the
  // path, the neutral hover colour stays.
  for (TObjetAffichage* L = FObjet; L != nullptr; L = L->Parent())
    if (auto* LGroupe = dynamic_cast<TGroupeDeTravail*>(L)) {
      LCouleur = LGroupe->JeuCouleurs().CouleurMoyen;
      break;
    }
  RemplirFond(LCouleur);
}

void TGraphicTab::DessinerFondNormal() { RemplirFond(CouleurFondNormalOnglet); }

// Draws the line on the tab's left edge. It is left out for the first tab, for the one just after
// the current tab, whose coloured background already marks the edge, and when the collection has
// no current object.
void TGraphicTab::DessinerSeparateur()
{
  TCollectionAffichage* LCollection = FObjet->GetCollection();
  if (LCollection == nullptr || LCollection->GetCourant() == nullptr)
    return;
  const auto& LOnglets = FBarre->Onglets();
  const auto LIci = std::find(LOnglets.begin(), LOnglets.end(), this);
  // Must precede the look at the previous tab: LIci - 1 does not exist for the first one.
  if (LIci == LOnglets.begin() || LIci == LOnglets.end())
    return;
  if ((*(LIci - 1))->EstCourant())
    return;
  TCanvas& LCanvas = Canvas();
  LCanvas.Pen().SetWidth(1);
  if (EnModePersonnalisation()) {
    LCanvas.Pen().SetColor(CouleurSeparateurPersonnalisation);
    LCanvas.MoveTo(0, 4);
    LCanvas.LineTo(0, GetHeight() - 5);
  } else {
    LCanvas.Pen().SetColor(CouleurSeparateurNormal);
    // The normal separator covers about the middle half of the height: for a height of 30 it runs
    // from 7 to 22.
    LCanvas.MoveTo(0, GetHeight() / 4);
    LCanvas.LineTo(0, GetHeight() / 4 + GetHeight() / 2);
  }
}

// Copies the tab's font to the canvas with the style and colour of its state. Call it before
// measuring or drawing text, since the canvas keeps whatever font was assigned last.
void TGraphicTab::PreparerPolice()
{
  TFont LPolice = GetFont();
  LPolice.SetStyle({});
  LPolice.SetColor(clBlack);
  if (EstCourant()) {
    LPolice.SetStyle({fsBold});
    LPolice.SetColor(clWhite);
  } else if (!GetEnabled())
    LPolice.SetColor(CouleurPolice(false));
  Canvas().Font().Assign(LPolice);
}

// Measures with the font now on the canvas and never exceeds the tab's width. In customisation
// mode the rectangle moves right by half the height to leave room for the tick box.
TRect TGraphicTab::RectangleLibelle()
{
  TCanvas& LCanvas = Canvas();
  const TSize LTaille = LCanvas.TextExtent(FLibelleAffiche);
  const int LLargeur = std::min(LTaille.cx + 2 * AdapterAuDPI(MargeLibelle), GetWidth());
  TRect LRect = Bounds(0, (GetHeight() - LTaille.cy) / 2, LLargeur, LTaille.cy);
  if (EnModePersonnalisation())
    LRect.Offset(GetHeight() / 2, 0);
  return LRect;
}

void TGraphicTab::DessinerLibelle()
{
  TCanvas& LCanvas = Canvas();
  if (!FLibelle) {
    // The glyph fills a centred square of three fifths of the width: a 30 pixel tab gets an 18
    // pixel glyph with 6 pixels on each side.
    const int LCote = GetWidth() * 3 / 5;
    TypeInfoChar LGlyphe = FObjet->Glyphe;
    LGlyphe.FontColor = LCanvas.Font().GetColor();
    const TRect LRect = Bounds((GetWidth() - LCote) / 2, (GetHeight() - LCote) / 2, LCote, LCote);
    DessinerInfoChar(LCanvas, LRect, LGlyphe, taCenter, taVerticalCenter, clNone);
    return;
  }
  TRect LRect = RectangleLibelle();
  LCanvas.Brush().SetStyle(bsClear);
  // DT_NOPREFIX keeps an ampersand in a caption as a visible character instead of an underline
  // mark.
  LCanvas.DrawText(FLibelleAffiche, LRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TGraphicTab::Paint()
{
  if (EstCourant())
    DessinerFondSelectionne();
  else if (FSurvole)
    DessinerFondSurvole();
  else {
    DessinerFondNormal();
    DessinerSeparateur();
  }
  PreparerPolice();
  // Emptied at each paint, so MouseUp cannot hit a box that is no longer drawn: an empty rectangle
  // contains no point.
  FRectCoche = TRect();
  if (EnModePersonnalisation() && FLibelle && CocheDessinable()) {
    // With a height of 30 and a text height of 15, the box side is 10 and the zone 20, so the box
    // spans 5 to 15 across and 10 to 20 down. The label area starts at 15, right where the box
    // ends.
    const int LCote = Canvas().TextHeight("0") * 2 / 3;
    const int LZone = GetHeight() * 2 / 3;
    FRectCoche = Bounds((LZone - LCote) / 2, (GetHeight() - LCote) / 2, LCote, LCote);
    TypeEtatDessinCoche LEtat;
    LEtat.Coche = FObjet->Coche;
    LEtat.Actif = GetEnabled();
    DessinerCase(Canvas(), FRectCoche.Left, FRectCoche.Top, LCote, LEtat);
    // Sets the font again for the label, so that it does not depend on what drawing the box left
    // on the canvas.
    PreparerPolice();
  }
  DessinerLibelle();
}

// Keeps the press point for the click test in MouseUp and stops the timer, so that a hover menu
// does not open in the middle of a click.
void TGraphicTab::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TGraphicControl::MouseDown(AButton, AShift, X, Y);
  FPointEnfonce = {X, Y};
  FBarre->MasquerToast();
  TUTabTimer::Arreter();
}

// Turns a press and release into a click. In customisation mode only the tick box reacts and
// nothing is activated. Otherwise three steps follow in order: the strip's query may refuse, the
// objects concerned may refuse in Activer, and only then is the page announced.
void TGraphicTab::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TGraphicControl::MouseUp(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  // A release too far from the press is a drag, not a click. With a system double-click width of
  // 4, a move of 2 pixels still counts and one of 3 does not.
  if (std::abs(X - FPointEnfonce.X) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(Y - FPointEnfonce.Y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
    return;
  if (EnModePersonnalisation()) {
    if (FRectCoche.Contains({X, Y}))
      Basculer();
    return;
  }
  if (!GetEnabled() || !FBarre->GetEnabled() || (EstCourant() && !FReclic))
    return;
  if (!FBarre->DemanderActivationPage(this))
    return;
  if (!FObjet->Activer(false, 1))
    return;
  FBarre->ActiverPage(this, 0);
}

void TGraphicTab::CMMouseEnter(TMessage& AMessage)
{
  TGraphicControl::CMMouseEnter(AMessage);
  if (!GetEnabled() || !FBarre->GetEnabled())
    return;
  FSurvole = true;
  if (FBarre->OnPageEnter)
    FBarre->OnPageEnter(FBarre, FObjet);
  if (!EstCourant())
    Invalidate();
  if (!EnModePersonnalisation()) {
    TUTabTimer* LMinuterie = TUTabTimer::Obtenir();
    // Debut restarts only if the timer was stopped. Leaving a tab stops it unless a menu is open,
    // so the full wait applies between tabs in general, while with a menu open the neighbour's
    // menu follows without a new wait.
    if (!LMinuterie->GetEnabled())
      LMinuterie->Debut = TickHorloge();
    LMinuterie->Onglet = this;
    LMinuterie->SetEnabled(true);
  }
}

// While a menu is open the timer keeps running and OnPageLeave is not raised, because Tick still
// has to decide when that menu closes.
void TGraphicTab::CMMouseLeave(TMessage& AMessage)
{
  TGraphicControl::CMMouseLeave(AMessage);
  if (!GetEnabled())
    return;
  if (TUTabTimer* LMinuterie = TUTabTimer::Courant(); LMinuterie != nullptr && !MenuOuvert()) {
    LMinuterie->SetEnabled(false);
    LMinuterie->Onglet = nullptr;
    if (FBarre->OnPageLeave)
      FBarre->OnPageLeave(FBarre, FObjet);
  }
  FSurvole = false;
  if (!EstCourant())
    Invalidate();
}

void TGraphicTab::SurContextPopup(TObject*, TPoint APoint, bool& AGere)
{
  AGere = true;
  AfficherMenu(APoint);
}

// APoint is in the tab's coordinates. On the current tab only the label area opens the menu; on
// another tab the whole surface does. Tabs with a glyph have no menu.
void TGraphicTab::AfficherMenu(TPoint APoint)
{
  if (!FLibelle)
    return;
  TRect LZone = GetClientRect();
  if (EstCourant())
    LZone.Right = LZone.Left + RectangleLibelle().Right;
  if (!LZone.Contains(APoint))
    return;
  TPopupMenu* LMenu = CreerMenu();
  if (LMenu == nullptr)
    return;
  const TPoint LEcran = ClientToScreen({0, GetHeight()});
  LMenu->SetPopupComponent(this);
  LMenu->Popup(LEcran.X, LEcran.Y);
  // The hover ends with the menu; a tab that the cursor left meanwhile hears it now.
  TUTabTimer::Oublier(this);
  // The tab may not have received its leave message while the menu was up; sending it here clears
  // the hover look and raises OnPageLeave.
  if (!SousLeCurseur(this, GetCursorPos()) && FSurvole) {
    TMessage LMessage{CM_MOUSELEAVE};
    CMMouseLeave(LMessage);
  }
  // The menu is not freed here, where code that is still handling it may be on the stack; the
  // strip frees it from a later message.
  FBarre->LibererMenuPlusTard(LMenu);
}

// Adds an item for each visible object and recurses where at least one sub-object is visible. Only
// items without such sub-objects get a click handler; the others just open their submenu. The Tag
// holds a plain object pointer, so the objects must outlive the menu.
void TGraphicTab::RemplirMenu(TMenuItem* AParent, TCollectionAffichage* ACollection)
{
  for (int32_t I = 0; ACollection != nullptr && I < ACollection->Nombre(); ++I) {
    TObjetAffichage* L = ACollection->Objet(I);
    if (!L->EstVisible())
      continue;
    auto* LItem = Creer<TMenuItem>(AParent->GetOwner());
    LItem->SetCaption(L->Libelle.empty() ? L->Identifiant + ControleCollectionAffichage_RS_OubliDescription.Texte() : L->Libelle);
    LItem->SetTag(reinterpret_cast<intptr_t>(L));
    AParent->Add(LItem);
    TCollectionAffichage* LSous = L->GetSousCollection();
    bool LSousVisibles = false;
    for (int32_t J = 0; LSous != nullptr && J < LSous->Nombre(); ++J)
      LSousVisibles = LSousVisibles || LSous->Objet(J)->EstVisible();
    if (LSousVisibles)
      RemplirMenu(LItem, LSous);
    else
      LItem->OnClick = TNotifyEvent(this, &TGraphicTab::SurClicElementMenu);
  }
}

TPopupMenu* TGraphicTab::CreerMenu()
{
  auto* LMenu = Creer<TPopupMenu>(this);
  RemplirMenu(LMenu->Items(), FObjet->GetSousCollection());
  return LMenu;
}

void TGraphicTab::SurClicElementMenu(TObject* ASender)
{
  auto* LItem = dynamic_cast<TMenuItem*>(ASender);
  if (LItem == nullptr)
    return;
  auto* LObjet = reinterpret_cast<TObjetAffichage*>(LItem->GetTag());
  if (!FBarre->DemanderActivationPage(this))
    return;
  // The path is activated too, since the chosen object may lie several levels below this tab.
  if (!LObjet->Activer(true, 1))
    return;
  // True keeps the existing tabs: a rebuild could free this very tab while its click handler is
  // still running. The strip still announces the current page.
  FBarre->MettreAJourOnglets(true);
}

// Ticks or unticks the object, gives its new state to the whole subtree, then adjusts the direct
// parent. The parent stays ticked while one child allowed by the rights is ticked: with T1 ticked
// and T2 not, unticking T1 unticks their group.
void TGraphicTab::Basculer()
{
  FObjet->Cocher(!FObjet->Coche);
  CocherDescendants(FObjet->GetSousCollection(), FObjet->Coche);
  if (TObjetAffichage* LParent = FObjet->Parent())
    LParent->Cocher(FObjet->Coche || UnSousObjetCoche(LParent->GetSousCollection()));
  // Recounts and updates the button before the repaints. Both strips are repainted, since a tick
  // in one can change boxes shown in the other.
  FBarre->MettreAJourPersonnalisation();
  if (TVnControleCollectionAffichage* LJumelle = FBarre->GetJumelageControleGroupeEtOnglets()) {
    LJumelle->Invalidate();
    for (int I = 0; I < LJumelle->ControlCount(); ++I)
      LJumelle->Controls(I)->Invalidate();
  }
  FBarre->Invalidate();
  for (int I = 0; I < FBarre->ControlCount(); ++I)
    FBarre->Controls(I)->Invalidate();
}

// ---- The strip -------------------------------------------------------------------------------

TVnControleCollectionAffichage::TVnControleCollectionAffichage(TComponent* AOwner)
    : TVnCustomSkinPanel(AOwner), FClasseOnglet(&CreerGraphicTab)
{
  ++GNombreBarres;
  SetParentFont(false);
  SetParentBackground(false);
  SetColor(CouleurFondPanneau());
  SetHeight(30);
  SetBorderWidth(0);
}

TVnControleCollectionAffichage::~TVnControleCollectionAffichage()
{
  // The timer has no owner, so the last strip frees it; clearing the pointer lets a strip created
  // later make a new one.
  if (--GNombreBarres == 0 && GMinuterie != nullptr) {
    GMinuterie->Free();
    GMinuterie = nullptr;
  }
}

// Undoes the links while the object is still whole. The twin drops its pointer, the tabs go with
// the menus they own, and the window is destroyed because its procedure captures this strip.
void TVnControleCollectionAffichage::BeforeDestruction()
{
  SetJumelageControleGroupeEtOnglets(nullptr);
  ViderOnglets();
  FMenusALiberer.clear();
  if (FFenetreMessages != 0 && IsWindow(FFenetreMessages))
    DestroyWindow(FFenetreMessages);
  FFenetreMessages = 0;
  TVnCustomSkinPanel::BeforeDestruction();
}

// Keeps the link mutual. Each side calls the other and the equality test ends the recursion: A
// takes B, B takes A, then A already has B and returns. A former twin is released on both sides
// first, with FJumelage cleared beforehand so that its call back returns at once.
void TVnControleCollectionAffichage::SetJumelageControleGroupeEtOnglets(TVnControleCollectionAffichage* A)
{
  if (A == FJumelage)
    return;
  TVnControleCollectionAffichage* LAncien = FJumelage;
  FJumelage = nullptr;
  if (LAncien != nullptr)
    LAncien->SetJumelageControleGroupeEtOnglets(nullptr);
  FJumelage = A;
  if (A != nullptr)
    A->SetJumelageControleGroupeEtOnglets(this);
}

void TVnControleCollectionAffichage::SetLook(TypeLook A)
{
  FLook = A;
  DisposerOnglets();
  Invalidate();
}

void TVnControleCollectionAffichage::SetOrientation(TOrientationGraphicTab A)
{
  FOrientation = A;
  DisposerOnglets();
  Invalidate();
}

void TVnControleCollectionAffichage::SetLargeurReservee(int A)
{
  FLargeurReservee = A;
  DisposerOnglets();
}

TColor TVnControleCollectionAffichage::CouleurFondBarre() { return CouleurFondPanneau(); }

TGraphicTab* TVnControleCollectionAffichage::CreerOnglet(TObjetAffichage* AObjet)
{
  TGraphicTab* LOnglet = FClasseOnglet(this, AObjet);
  return LOnglet;
}

void TVnControleCollectionAffichage::ViderOnglets()
{
  std::vector<TGraphicTab*> LOnglets;
  // The list is emptied before the tabs are freed, so code that runs during Free finds no dead tab
  // in FOnglets.
  LOnglets.swap(FOnglets);
  for (TGraphicTab* L : LOnglets)
    L->Free();
  FLargeurTotale = 0;
}

void TVnControleCollectionAffichage::AffecterCollection(TCollectionAffichage* ACollection)
{
  FCollection = ACollection;
  // Null unless this is the work group strip and the collection really is of that type; the code
  // specific to groups tests it before use.
  FCollectionGroupes = EstBarreGroupes() ? dynamic_cast<TGroupesDeTravail*>(ACollection) : nullptr;
  TUTabTimer::Arreter();
  TGraphicTab* LOnglet = ConstruireOnglets();
  // A disabled strip shows its tabs but announces no page.
  if (GetEnabled() && LOnglet != nullptr)
    ActiverPage(LOnglet, 1);
  MettreAJourPersonnalisation();
}

// Recreates the tabs in collection order and returns the one of the current object, or null when
// that object has no tab.
TGraphicTab* TVnControleCollectionAffichage::ConstruireOnglets()
{
  ViderOnglets();
  if (FCollection == nullptr)
    return nullptr;
  TObjetAffichage* LCourant = FCollection->GetCourant();
  if (GetEnabled() && (LCourant == nullptr || !LCourant->EstVisible() || !LCourant->Actif)) {
    // Scans from the end, so the last visible object becomes current. SetCourant stores it
    // directly, without the agreement that Activer asks for; if nothing is visible, the former
    // current object stays.
    for (int32_t I = FCollection->Nombre() - 1; I >= 0; --I)
      if (FCollection->Objet(I)->EstVisible()) {
        FCollection->SetCourant(FCollection->Objet(I));
        break;
      }
  }
  TGraphicTab* LResultat = nullptr;
  for (int32_t I = 0; I < FCollection->Nombre(); ++I) {
    TObjetAffichage* L = FCollection->Objet(I);
    if (!L->EstVisible())
      continue;
    FOnglets.push_back(CreerOnglet(L));
    if (L == FCollection->GetCourant())
      LResultat = FOnglets.back();
  }
  DisposerOnglets();
  return LResultat;
}

// Brings the tabs in line with the collection, reusing the existing ones, and announces the
// current page again. With ASansReconstruire true, the set of tabs is left alone.
void TVnControleCollectionAffichage::MettreAJourOnglets(bool ASansReconstruire)
{
  if (FCollection == nullptr)
    return;
  if (!ASansReconstruire) {
    std::vector<TGraphicTab*> LNouveaux;
    for (int32_t I = 0; I < FCollection->Nombre(); ++I) {
      TObjetAffichage* L = FCollection->Objet(I);
      if (!L->EstVisible())
        continue;
      auto LIt = std::find_if(FOnglets.begin(), FOnglets.end(), [L](TGraphicTab* T) { return T->GetObjet() == L; });
      if (LIt != FOnglets.end()) {
        (*LIt)->SetEnabled(L->Actif && GetEnabled());
        LNouveaux.push_back(*LIt);
        // A reused tab leaves the old list, so what remains there after the loop belongs to
        // objects that are gone or hidden and can be freed.
        FOnglets.erase(LIt);
      } else
        LNouveaux.push_back(CreerOnglet(L));
    }
    for (TGraphicTab* L : FOnglets)
      L->Free();
    FOnglets = std::move(LNouveaux);
  }
  if (TGraphicTab* LCourant = OngletDeObjet(FCollection->GetCourant())) {
    // Laid out first because ActiverPage computes the notification point from the tab's position
    // and size.
    DisposerOnglets();
    ActiverPage(LCourant, 0);
  }
  // Also serves the case where no tab is current and the block above was skipped.
  DisposerOnglets();
}

// Chooses full or short captions for the whole strip, sizes the tabs, shrinks them if they
// overflow, then places them and the extra controls. The order matters: SetLibelle reads
// FModeLibelle and the height, so both are set before it is called.
void TVnControleCollectionAffichage::DisposerOnglets()
{
  if (GetComponentState().Contient(csDesigning) || GetComponentState().Contient(csDestroying))
    return;
  const int LEcart = AdapterAuDPI(3);
  int LLargeurControles = 0;
  bool LControles = false;
  if (ControlesSupplementairesActifs)
    for (TControl* C : FControlesSupplementaires)
      if (C != nullptr) {
        LControles = true;
        if (C->GetVisible())
          LLargeurControles += C->GetWidth() + LEcart;
      }
  FLargeurControles = LLargeurControles;
  const int LDisponible = FOrientation == OGT_Horizontal ? GetWidth() - LLargeurControles - FLargeurReservee : GetHeight();
  int LTotalNecessaire = 0;
  // Always measured with full captions, whatever the mode in force, so that the choice does not
  // depend on its own result and flip at each layout. An exact fit already switches to short
  // captions.
  for (TGraphicTab* L : FOnglets)
    LTotalNecessaire += std::max(LargeurMinOnglet, L->LargeurNecessaire(0));
  const int LMode = LTotalNecessaire < LDisponible ? 0 : 1;
  const bool LModeChange = LMode != FModeLibelle;
  FModeLibelle = LMode;

  if (FOrientation == OGT_Horizontal) {
    const bool LGroupes = EstBarreGroupes() && FCollectionGroupes != nullptr;
    const int LHauteur = LGroupes ? AdapterAuDPI(HauteurBarreGroupes) : GetHeight();
    // In customisation mode the group strip is twice as high: the banner takes the upper half and
    // the tabs go below it.
    const int LHaut = LGroupes && FModeArbre == tmChangeSettings ? AdapterAuDPI(HauteurBarreGroupes) : 0;
    int LTotal = 0;
    int LSelection = 0;
    for (TGraphicTab* L : FOnglets) {
      L->SetHeight(LHauteur);
      L->SetLibelle();
      LTotal += L->GetWidth();
      if (L->EstCourant())
        LSelection = L->GetWidth();
    }
    if (LControles)
      LTotal += LLargeurControles + LEcart;
    if (LTotal > GetWidth() - FLargeurReservee) {
      // The current tab keeps its width and the others share what is left. In a 300 pixel strip
      // without extra controls, with tabs totalling 400 and a current one of 100, the factor is
      // 200 / 300, so the other 300 shrink to about 200. A denominator below 1 leaves nothing to
      // shrink, hence the factor 1.
      const double LDenominateur = static_cast<double>(LTotal - LSelection - LLargeurControles);
      const double LFacteur =
        LDenominateur < 1 ? 1.0 : static_cast<double>(GetWidth() - LSelection - FLargeurReservee - LLargeurControles) / LDenominateur;
      for (TGraphicTab* L : FOnglets)
        if (!L->EstCourant())
          L->SetWidth(static_cast<int>(L->GetWidth() * LFacteur));
    }
    int X = 0;
    for (TGraphicTab* L : FOnglets) {
      L->SetBounds(X, LHaut, L->GetWidth(), LHauteur);
      X += L->GetWidth();
    }
    FLargeurTotale = X;
    if (ControlesSupplementairesActifs) {
      // The extra controls sit at the right edge but never over the tabs: with a width of 500 and
      // 83 for the controls they start at 417, or at 450 if the tabs reach that far.
      int XC = std::max(X, GetWidth() - LLargeurControles);
      for (TControl* C : FControlesSupplementaires)
        if (C != nullptr) {
          C->SetVisible(GetEnabled());
          if (!C->GetVisible())
            continue;
          C->SetBounds(XC, LHaut + 1, C->GetWidth(), LHauteur - 2);
          XC += C->GetWidth() + LEcart;
        }
    }
  } else {
    int Y = 0;
    for (TGraphicTab* L : FOnglets) {
      // The width comes first; SetLibelle then sets the height, which in this orientation is the
      // tab's length.
      L->SetWidth(GetWidth());
      L->SetLibelle();
      L->SetBounds(0, Y, GetWidth(), L->GetHeight());
      Y += L->GetHeight();
    }
    FLargeurTotale = Y;
  }
  // Signalled last, when the new geometry is in place.
  if (LModeChange)
    ModeLibelleChange();
}

void TVnControleCollectionAffichage::ChangerModeParametrage(TypeTreeMode AMode)
{
  if (EstBarreGroupes() && FCollectionGroupes != nullptr) {
    SetHeight(AdapterAuDPI(HauteurBarreGroupes) * (AMode == tmChangeSettings ? 2 : 1));
    if (FBoutonBandeau != nullptr)
      FBoutonBandeau->SetVisible(false);
    Invalidate();
  }
  // The mode is stored here and copied into the objects before the tabs are updated, as the tabs
  // and the layout read it.
  FModeArbre = AMode;
  CopierMode(FCollection, AMode);
  // Entering customisation keeps the existing tabs and adds the missing ones. Leaving it rebuilds
  // the strip, which also picks another current object if the former one is now hidden.
  if (AMode == tmChangeSettings)
    MettreAJourOnglets(false);
  else
    AffecterCollection(FCollection);
  if (OnNotifyTreeSettings)
    OnNotifyTreeSettings(this, AMode);
}

// The button and its menu belong to only one strip of a pair; either strip can ask and gets the
// one that has them, or null.
TVnControleCollectionAffichage* TVnControleCollectionAffichage::BarrePersonnalisation()
{
  if (FBoutonPersonnalisation != nullptr)
    return this;
  if (FJumelage != nullptr && FJumelage->FBoutonPersonnalisation != nullptr)
    return FJumelage;
  return nullptr;
}

void TVnControleCollectionAffichage::MettreAJourPersonnalisation()
{
  TVnControleCollectionAffichage* LBarre = BarrePersonnalisation();
  if (LBarre == nullptr)
    return;
  const TypeTreeMode LMode = LBarre->FModeArbre;
  // One flag for each menu element, in the order of FElementsMenu. In tmApplySettings the flags
  // are true, false, true, false, true; in tmChangeSettings only the fourth is true.
  const std::array<bool, 5> LActifs{LMode == tmApplySettings, LMode == tmShowAll, LMode != tmChangeSettings, LMode == tmChangeSettings,
                                    LMode != tmChangeSettings};
  for (size_t I = 0; I < LActifs.size(); ++I)
    if (LBarre->FElementsMenu[I] != nullptr)
      LBarre->FElementsMenu[I]->SetEnabled(LActifs[I]);
  TGroupesDeTravail* LGroupes = LBarre->FCollectionGroupes;
  if (LGroupes == nullptr)
    return;
  // The counts read below are stored values, so they must be refreshed first.
  LGroupes->UpdateCounters();
  TVnFlatBoutonImage* LBouton = LBarre->FBoutonPersonnalisation;
  TFont LPolice = LBouton->GetFont();
  InitialiserPoliceParDefaut(&LPolice);
  LPolice.SetSize(9);
  LBouton->SetFont(LPolice);
  TCanvas& LCanvas = LBouton->Canvas();
  LCanvas.Font().Assign(LPolice);
  // Sized for the widest expected counts, so that the button keeps its width as the numbers
  // change.
  const TSize LTaille = LCanvas.TextExtent(Format(ControleCollectionAffichage_RS_Personnalise_DD, {999, 999}));
  LBouton->SetWidth(LTaille.cx + LTaille.cy * 3 / 2);
  // Nothing is hidden when all accessible objects are ticked, so the plain caption is shown and
  // the first menu element is disabled whatever the mode.
  if (LGroupes->GetCheckedCnt() == LGroupes->GetAccessCount()) {
    LBouton->SetCaption(ControleCollectionAffichage_RS_Personnaliser.Texte());
    if (LBarre->FElementsMenu[0] != nullptr)
      LBarre->FElementsMenu[0]->SetEnabled(false);
  } else if (LMode == tmShowAll)
    LBouton->SetCaption(ControleCollectionAffichage_RS_TousVisibles.Texte());
  else
    LBouton->SetCaption(Format(ControleCollectionAffichage_RS_Personnalise_DD, {LGroupes->GetCheckedCnt(), LGroupes->GetAccessCount()}));
}

void TVnControleCollectionAffichage::Paint()
{
  TCanvas& LCanvas = Canvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(GetColor());
  LCanvas.FillRect(GetClientRect());
  if (EstBarreGroupes() && FCollectionGroupes != nullptr && FModeArbre == tmChangeSettings) {
    LCanvas.Brush().SetColor(CouleurOr);
    LCanvas.FillRect(Rect(0, 0, GetWidth(), HauteurBandeOr));
    TFont LPolice = GetFont();
    LPolice.SetStyle({fsBold});
    LPolice.SetColor(CouleurOr);
    LCanvas.Font().Assign(LPolice);
    const std::string LTexte = ControleCollectionAffichage_RS_ModePersonnalisation.Texte();
    const TSize LTaille = LCanvas.TextExtent(LTexte);
    const int LLargeurBouton = FBoutonBandeau != nullptr ? FBoutonBandeau->GetWidth() + AdapterAuDPI(6) : 0;
    const int LDemi = AdapterAuDPI(HauteurBarreGroupes);
    // Text and button are centred as one block. With a width of 600, a text of 200 and a button of
    // 74 plus a gap of 6, the text starts at 160 and the button at 366.
    const int X = (GetWidth() - LTaille.cx - LLargeurBouton) / 2;
    LCanvas.Brush().SetStyle(bsClear);
    LCanvas.TextOut(X, (LDemi - LTaille.cy) / 2 + HauteurBandeOr / 2, LTexte);
    if (FBoutonBandeau != nullptr) {
      FBoutonBandeau->SetFaceColor(CouleurOr);
      // Placed during painting because its position depends on the measured text.
      // ChangerModeParametrage hides it at each change of mode, and it comes back here.
      FBoutonBandeau->SetBounds(X + LTaille.cx + AdapterAuDPI(6), (LDemi - FBoutonBandeau->GetHeight()) / 2 + HauteurBandeOr / 2,
                                FBoutonBandeau->GetWidth(), FBoutonBandeau->GetHeight());
      FBoutonBandeau->SetVisible(true);
    }
  }
}

void TVnControleCollectionAffichage::Resize()
{
  TVnCustomSkinPanel::Resize();
  DisposerOnglets();
  Invalidate();
}

void TVnControleCollectionAffichage::CMEnabledChanged(TMessage& AMessage)
{
  TVnCustomSkinPanel::CMEnabledChanged(AMessage);
  // A tab is enabled only if both its object is active and the strip is enabled.
  for (TGraphicTab* L : FOnglets)
    L->SetEnabled(L->GetObjet()->Actif && GetEnabled());
  if (!GetEnabled()) {
    if (FCollection != nullptr)
      FCollection->SetCourant(nullptr);
    TUTabTimer::Arreter();
  }
  DisposerOnglets();
}

// Without a handler the answer is yes; a handler refuses by clearing the flag.
bool TVnControleCollectionAffichage::DemanderActivationPage(TGraphicTab* AOnglet)
{
  bool LAutoriser = true;
  if (OnQueryPageActivate)
    OnQueryPageActivate(this, AOnglet->GetObjet(), LAutoriser);
  return LAutoriser;
}

// Middle of the tab, below the strip. The work group strip goes down twice its height: 60 instead
// of 30 for a strip of 30.
TPoint TVnControleCollectionAffichage::PointNotification(const TGraphicTab* AOnglet)
{
  const int LDecalage = GetHeight() * (EstBarreGroupes() ? 2 : 1);
  return AOnglet->ClientToScreen({AOnglet->GetWidth() / 2, LDecalage});
}

void TVnControleCollectionAffichage::NotifierPendant(const std::string& ATexte, TPoint AEcran)
{
  AfficherToastDansZone(1, ATexte, Rect(AEcran.X, AEcran.Y, AEcran.X, AEcran.Y), DelaiNotificationOnglet);
}

void TVnControleCollectionAffichage::ActiverPage(TGraphicTab* AOnglet, uint8_t)
{
  Invalidate();
  if (AOnglet == nullptr)
    return;
  // The point and the decision to notify are settled before OnPageActivate, whose handler may
  // rebuild the strip and free this tab; AOnglet is not used after that call.
  const TPoint LPoint = PointNotification(AOnglet);
  bool LNotifier = false;
  if (EstBarreGroupes() && FCollectionGroupes != nullptr) {
    TCollectionAffichage* LSous = AOnglet->GetObjet()->GetSousCollection();
    TObjetAffichage* LOngletGroupe = LSous != nullptr ? LSous->GetCourant() : nullptr;
    // The group's current tab is allowed and shown temporarily, yet the customisation hides it.
    // Clearing NotificationEnAttente makes the message appear once, not at each activation.
    if (LOngletGroupe != nullptr && LOngletGroupe->VisibleDroitAcces && LOngletGroupe->AfficheTemporairement &&
        !LOngletGroupe->EstVisible() && LOngletGroupe->NotificationEnAttente) {
      LOngletGroupe->NotificationEnAttente = false;
      LNotifier = true;
    }
  }
  if (OnPageActivate)
    OnPageActivate(this, AOnglet->GetObjet());
  if (LNotifier)
    NotifierPendant(ControleCollectionAffichage_RS_OngletMasque.Texte(), LPoint);
}

TGraphicTab* TVnControleCollectionAffichage::OngletDeObjet(const TObjetAffichage* AObjet) const
{
  for (TGraphicTab* L : FOnglets)
    if (AObjet != nullptr && L->GetObjet() == AObjet)
      return L;
  return nullptr;
}

TGraphicTab* TVnControleCollectionAffichage::OngletDeIdentifiant(const std::string& AIdentifiant) const
{
  for (TGraphicTab* L : FOnglets)
    if (MinusculesInvariantes(L->GetObjet()->Identifiant) == MinusculesInvariantes(AIdentifiant))
      return L;
  return nullptr;
}

// The first part of the address names a tab, the next ones descend through the sub-collections. A
// null result means an empty address, an unknown tab, or a tab that is already current without
// AForcer; a tab is also returned when the objects refused the activation, so the result does not
// prove success.
TGraphicTab* TVnControleCollectionAffichage::OngletDeAdresse(const std::string& AAdresse, bool AForcer)
{
  const std::vector<std::string> LParties = TFabriqueurAdresseCollection::SplitAdresse(AAdresse);
  if (LParties.empty())
    return nullptr;
  TGraphicTab* LResultat = OngletDeIdentifiant(LParties[0]);
  if (LResultat == nullptr)
    return nullptr;
  // The current tab again: nothing to do unless forced.
  if (!AForcer && LResultat->EstCourant())
    return nullptr;
  TObjetAffichage* LObjet = LResultat->GetObjet();
  bool LDejaCourant = LObjet->EstCourant();
  for (size_t I = 1; I < LParties.size(); ++I) {
    TCollectionAffichage* LSous = LObjet->GetSousCollection();
    if (LSous == nullptr)
      break;
    TObjetAffichage* LSuivant = LSous->Objet(LParties[I]);
    if (LSuivant == nullptr)
      LSuivant = LSous->GetCourant();
    if (LSuivant == nullptr)
      break;
    // Stays true only while each step was already current. Ancestors are activated only if
    // something on the path changes.
    LDejaCourant = LDejaCourant && LSous->GetCourant() == LSuivant;
    LObjet = LSuivant;
  }
  if (!LObjet->Activer(!LDejaCourant, 1))
    return LResultat;
  DisposerOnglets();
  ActiverPage(LResultat, 1);
  if (LObjet->AfficheTemporairement && LObjet->NotificationEnAttente) {
    LObjet->NotificationEnAttente = false;
    NotifierPendant(ControleCollectionAffichage_RS_ReactiveTemporairement.Texte(), PointNotification(LResultat));
  }
  return LResultat;
}

// Posts the release of the menu to the strip's hidden window. The number finds the entry in the
// map, and the guard tells whether the menu still exists when the message arrives.
void TVnControleCollectionAffichage::LibererMenuPlusTard(TPopupMenu* AMenu)
{
  if (AMenu == nullptr)
    return;
  if (FFenetreMessages == 0 || !IsWindow(FFenetreMessages) || GetClassName(FFenetreMessages) != NomClasseMessagesBarre) {
    // Messages posted to a lost window will not arrive, so their entries are dropped; those menus
    // still belong to their tabs and go with them.
    FMenusALiberer.clear();
    TCreationFenetre LCreation;
    LCreation.NomClasse = NomClasseMessagesBarre;
    LCreation.Genre = gfPopup;
    LCreation.Procedure = [this](HWND h, UINT m, WPARAM w, LPARAM l) { return ProcedureMessages(h, m, w, l); };
    FFenetreMessages = CreerFenetre(LCreation);
  }
  // The menu belongs to its tab, which may go first: the guard forgets it then.
  auto LGarde = NouvelleGardeComposants(nullptr);
  LGarde->Surveiller(AMenu);
  const WPARAM LNumero = FProchainMenu++;
  FMenusALiberer.emplace(LNumero, std::move(LGarde));
  PostMessage(FFenetreMessages, WM_LIBERER_MENU_ONGLET, LNumero, reinterpret_cast<LPARAM>(AMenu));
}

LRESULT TVnControleCollectionAffichage::ProcedureMessages(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  if (AMessage == WM_LIBERER_MENU_ONGLET) {
    // An unknown number means the entry was dropped meanwhile, so the pointer in the message is
    // not touched.
    auto LIt = FMenusALiberer.find(AW);
    if (LIt == FMenusALiberer.end())
      return 0;
    // Taken out of the map before the menu is freed, so the entry is gone whatever happens during
    // Free.
    auto LGarde = std::move(LIt->second);
    FMenusALiberer.erase(LIt);
    auto* LMenu = reinterpret_cast<TPopupMenu*>(AL);
    // The pointer may be stale if the tab went first and took its menu along; it is used only if
    // the guard still watches it.
    if (LGarde->Surveille(LMenu)) {
      try {
        LMenu->Free();
      } catch (...) {
        // A menu that fails to go is left to its owner.
      }
    }
    return 0;
  }
  return DefWindowProc(AFenetre, AMessage, AW, AL);
}

namespace
{
// Moves the free notification from the old component to the new one. Without it, Notification
// would not be called when the component dies elsewhere, and the field would keep a dangling
// pointer.
template <class T>
void Remplacer(TComponent* AObservateur, T*& AChamp, T* AValeur)
{
  if (AChamp == AValeur)
    return;
  if (AChamp != nullptr)
    AChamp->RemoveFreeNotification(AObservateur);
  AChamp = AValeur;
  if (AValeur != nullptr)
    AValeur->FreeNotification(AObservateur);
}
}  // namespace

void TVnControleCollectionAffichage::SetControleSupplementaire(size_t AIndex, TControl* AControle)
{
  Remplacer(this, FControlesSupplementaires.at(AIndex), AControle);
  DisposerOnglets();
}

void TVnControleCollectionAffichage::SetBoutonBandeau(TVnFlatBoutonImage* ABouton) { Remplacer(this, FBoutonBandeau, ABouton); }

void TVnControleCollectionAffichage::SetBoutonPersonnalisation(TVnFlatBoutonImage* ABouton)
{
  Remplacer(this, FBoutonPersonnalisation, ABouton);
}

void TVnControleCollectionAffichage::SetElementMenuPersonnalisation(size_t AIndex, TMenuItem* AElement)
{
  Remplacer(this, FElementsMenu.at(AIndex), AElement);
}

// Clears the fields that point to a component being removed. The extra controls and menu elements
// keep their slots, as null, which is why the loops over them test for it.
void TVnControleCollectionAffichage::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnCustomSkinPanel::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  for (TControl*& C : FControlesSupplementaires)
    if (C == AComponent)
      C = nullptr;
  for (TMenuItem*& E : FElementsMenu)
    if (E == AComponent)
      E = nullptr;
  if (FBoutonBandeau == AComponent)
    FBoutonBandeau = nullptr;
  if (FBoutonPersonnalisation == AComponent)
    FBoutonPersonnalisation = nullptr;
  if (FJumelage == AComponent)
    FJumelage = nullptr;
}
