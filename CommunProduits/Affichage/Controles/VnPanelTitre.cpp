/*
 * Lays out and paints a title band: an expand arrow, a glyph and a caption on the left, callers'
 * controls in three zones, buttons on the right. Setters seldom place anything themselves: they go
 * through DemanderDisposition, which raises a flag, and Paint runs Disposer before it draws. Paint
 * also compares the children with what the last layout recorded, so a child resized or hidden
 * directly is noticed too. LargeurNecessaire adds up the same elements with the same spacing and
 * separator rules, so the two must change together. Notification forgets a freed child, whichever
 * list holds it.
 */
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
constexpr TColor GrisSeparateur = 0xC5C5C5;
constexpr int HauteurTitreBase = 22;

// One row per standard button. The rows are read by the button's TypeBoutonTitre value, so their
// order must follow that enumeration; row 0 is a filler. A nil hint leaves the button without one.
struct TDescriptionBouton
{
  TypeCodeChar Glyphe;
  TypeCodeChar GlypheEnfonce;  // 0: none
  TypeGlyvoFontSuperposition Signe;
  bool Bascule;
  const TChaineRessource* Hint;
};

// Index 1 to 9: course toggle, photo, contact, assistant, help, pin, full screen, settings, quit.
const TDescriptionBouton DescriptionsBoutons[NombreBoutonsTitre + 1] = {
  {0, 0, fsNone, false, nullptr},
  {0xE9D0, 0, fsAjouter, true, nullptr},
  {0xE9DA, 0, fsNone, true, &VnPanelTitre_RS_Photo},
  {0xF2BC, 0, fsNone, true, &VnPanelTitre_RS_FicheContact},
  {0xF040, 0, fsEtoile, true, nullptr},
  {0xF128, 0, fsNone, false, &VnPanelTitre_RS_Aide},
  {0xF08D, 0, fsNone, true, nullptr},
  {0xF2D0, 0xF2D2, fsNone, true, nullptr},
  {0xF013, 0, fsNone, false, &VnPanelTitre_RS_ParametresDeLAffichage},
  {0xE98A, 0, fsNone, false, nullptr},
};

TypeInfoChar InfoGlyphe(TypeCodeChar ACode, TypeGlyvoFontSuperposition ASigne)
{
  return TypeInfoChar::CreateFull(ACode, ASigne, taAlignTop, fcNone, efsNormal);
}

IPtr<IMonsieurFiche> ServiceFiches() { return TSingletonDictionnaireExtensions::Get<IMonsieurFiche>(true); }

bool EstSaisie(TControl* AControl) { return dynamic_cast<TCustomEdit*>(AControl) || dynamic_cast<TCustomComboBox*>(AControl); }

// The two sets differ by doCalcSize only: a drawing option added to one belongs in the other, or
// the measured caption would no longer match the drawn one.
const TypeDrawOptions OptionsMesureCaption{doCalcSize, doForceFontSize, doCompactMode};
const TypeDrawOptions OptionsDessinCaption{doForceFontSize, doCompactMode};
}  // namespace

void TTitleSep::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(GrisSeparateur);
  c.FillRect(GetClientRect());
}

// ---- Creation and level ----------------------------------------------------------------------

TVnCustomPanelTitre::TVnCustomPanelTitre(TComponent* AOwner) : TVnCustomSkinPanel(AOwner)
{
  TFont LPolice = GetFont();
  InitialiserPoliceGras(&LPolice, CouleurPolice());
  SetFont(LPolice);
  SetParentColor(false);
  FDocument.SetDocMargin(0);
  FStyleCaption = TFontStyles{fsBold};
  SetShowCaption(false);
  SetShowHint(true);
  FNiveau = TT_CommandesApplication;  // so that the first level is applied
  SetNiveauTitre(TT_Principal);
}

TVnCustomPanelTitre::~TVnCustomPanelTitre() = default;

// Applying a level resets the ground, font, caption style, caption colour and height, so a
// caller's own colours and style must be set after it. There is no early exit for an unchanged
// level: InitialiserSkinData counts on that to apply a new skin.
void TVnCustomPanelTitre::SetNiveauTitre(TypeTitre A)
{
  FNiveau = A;
  const bool LSombre = ModeSombreActif();
  TFont LPolice = GetFont();
  LPolice.SetColor(CouleurPolice(true));
  switch (A) {
    case TT_Principal: SetColor(LSombre ? TColor(0x4B4B4B) : TColor(0xDCDBD9)); break;
    case TT_Secondaire:
    case TT_CommandesApplication: SetColor(CouleurFondPanneau()); break;
    case TT_SecondaireSkin: {
      TVnSkinData* s = GetVnSkinData();
      SetColor(s ? (LSombre ? s->GetJeuCouleurs().CouleurSombre : s->GetJeuCouleurs().CouleurClaire) : TColor(0x00D7FF));
      break;
    }
    case TT_PiedDePage: SetColor(LSombre ? clGray : TColor(0xE2E2E2)); break;
  }
  // The footer is the one level with a plain caption; the others are bold.
  LPolice.SetStyle(A == TT_PiedDePage ? TFontStyles() : TFontStyles{fsBold});
  SetFont(LPolice);
  FStyleCaption = LPolice.GetStyle();
  FCouleurCaption = LPolice.GetColor();
  CalculerHauteur();
  DemanderDisposition();
}

// At 96 DPI the principal level is 22 + 4 = 26 high, the others 22. The inherited SetBounds is
// called directly and raises no layout request, so callers follow with DemanderDisposition.
void TVnCustomPanelTitre::CalculerHauteur()
{
  FHauteurTitre = AdapterAuDPI(HauteurTitreBase) + (FNiveau == TT_Principal ? AdapterAuDPI(4) : 0);
  TVnCustomSkinPanel::SetBounds(GetLeft(), GetTop(), GetWidth(), FHauteurTitre);
}

void TVnCustomPanelTitre::InitialiserSkinData(TVnSkinData* ASkinData)
{
  TVnCustomSkinPanel::InitialiserSkinData(ASkinData);
  // The skin level is the one whose ground comes from the skin data, so the others need nothing
  // here.
  if (FNiveau == TT_SecondaireSkin)
    SetNiveauTitre(FNiveau);
}

void TVnCustomPanelTitre::ChangeScale(int M, int D)
{
  TVnCustomSkinPanel::ChangeScale(M, D);
  CalculerHauteur();
  // Recomputed from its 96 DPI value rather than multiplied by M / D, so that repeated scale
  // changes do not add up their roundings.
  FEspacement = AdapterAuDPI(5);
  DemanderDisposition();
}

void TVnCustomPanelTitre::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // The height is the level's, but for the application commands.
  if (FNiveau != TT_CommandesApplication)
    AHeight = FHauteurTitre;
  // A mere move needs no layout, since the children are placed relative to the band.
  if (AWidth != GetWidth() || AHeight != GetHeight())
    FDispositionNecessaire = true;
  TVnCustomSkinPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Before the first layout the flag alone is enough, as the first Paint will see it; afterwards a
// repaint has to be provoked.
void TVnCustomPanelTitre::DemanderDisposition()
{
  FDispositionNecessaire = true;
  if (GetVisible() && GetParent() && FDisposeUneFois)
    Invalidate();
}

// ---- Caption ---------------------------------------------------------------------------------

void TVnCustomPanelTitre::SetCaption(const std::string& A)
{
  FCaptionTitre = A;
  DemanderDisposition();
}

void TVnCustomPanelTitre::SetHTMLCaption(const std::string& A)
{
  FHTMLCaption = A;
  FDocument.SetHTMLString(A);
  DemanderDisposition();
}

// An HTML caption wins over a plain one. A plain caption equal to the component's name counts as
// none: a band named Titre1 whose caption is "Titre1" shows no text.
bool TVnCustomPanelTitre::AvecCaption() const { return !FHTMLCaption.empty() || (!FCaptionTitre.empty() && FCaptionTitre != GetName()); }

// The one document serves measuring, painting and the hint, so font and colours are given again
// before each use.
void TVnCustomPanelTitre::PreparerDocument()
{
  FDocument.SetDefaultFont(GetFont().GetName(), GetFont().GetSize(), FStyleCaption);
  FDocument.SetColorBack(GetColor());
  FDocument.SetColorFont(FCouleurCaption);
}

int TVnCustomPanelTitre::LargeurCaption()
{
  if (!AvecCaption())
    return 0;
  TCanvas& c = Canvas();
  if (!FHTMLCaption.empty()) {
    PreparerDocument();
    TypeDrawErrors e;
    // The rectangle is far wider than a title so that the text is measured without being wrapped
    // or cut.
    return FDocument.Draw(c, Rect(0, 0, 10000, FHauteurTitre), OptionsMesureCaption, e).Width();
  }
  // Paint sets the same font name, style and size; a difference would make the caption rectangle
  // too narrow or too wide.
  c.Font().SetName("Arial");
  c.Font().SetStyle(FStyleCaption);
  c.Font().SetSize(GetFont().GetSize());
  return c.TextWidth(FCaptionTitre);
}

void TVnCustomPanelTitre::DefinirCouleurCaption(TColor A)
{
  FCouleurCaption = A;
  DemanderDisposition();
}

void TVnCustomPanelTitre::DefinirStyleCaption(TFontStyles A)
{
  FStyleCaption = A;
  DemanderDisposition();
}

// ---- Zones and buttons -----------------------------------------------------------------------

int TVnCustomPanelTitre::AjouterControle(TControl* AControl, int AZone, int AEspacement)
{
  // Zone 0 is the left one, 1 the right one, 2 the middle one. The answer is the index in the
  // zone, or -1 when the control is nil, the zone does not exist, or the control is already a
  // button of this band or in one of its zones.
  if (!AControl || AZone < 0 || AZone > 2)
    return -1;
  if (dynamic_cast<TVnBoutonTitre*>(AControl) && AControl->GetParent() == this)
    return -1;
  for (const auto& z : FZones)
    for (const auto& r : z)
      if (r->FCtrl == AControl)
        return -1;
  // Disposer sets the bounds itself; an alignment or a right anchor would move the control behind
  // its back.
  AControl->SetAlign(alNone);
  AControl->SetAnchors({akLeft, akTop});
  AControl->SetParentFont(true);
  // Edits and combo boxes keep their own ground, the other controls take the band's.
  if (!EstSaisie(AControl))
    AControl->SetParentColor(true);
  if (auto* l = dynamic_cast<TCustomLabel*>(AControl))
    l->SetTransparent(false);
  AControl->SetParent(this);
  // Without this, a control owned elsewhere and freed there would leave its record pointing at
  // nothing.
  AControl->FreeNotification(this);
  auto r = std::make_unique<TCtrlRef>();
  r->FCtrlRefSpace = AEspacement;
  r->FCtrlsList = AZone;
  // The reference width: Disposer shrinks from it and returns to it, so a narrowed control gets
  // its size back when room returns.
  r->FDefaultWidth = AControl->GetWidth();
  r->FCtrl = AControl;
  r->TitleSep = dynamic_cast<TTitleSep*>(AControl) != nullptr;
  auto& z = FZones[static_cast<size_t>(AZone)];
  z.push_back(std::move(r));
  DemanderDisposition();
  return static_cast<int>(z.size()) - 1;
}

TTitleSep* TVnCustomPanelTitre::AjouterSeparateur(int AZone)
{
  auto* s = Creer<TTitleSep>(this);
  s->SetBounds(0, 1, 1, FHauteurTitre - 2);
  const int i = AjouterControle(s, AZone, 8);
  // Refused because the zone does not exist: the separator would stay a stray child of nobody's
  // zone, so it is freed.
  if (i < 0) {
    s->Free();
    return nullptr;
  }
  s->SetName("Sep" + std::to_string(i) + "_" + std::to_string(AZone));
  return s;
}

TVnBoutonTitre* TVnCustomPanelTitre::AjouterBouton(int AIndex, const std::string& ACle)
{
  auto* b = Creer<TVnBoutonTitre>(this);
  b->SetParent(this);
  b->Cle = ACle;
  // An index out of range appends. The layout goes from the right, so index 0 stands next to the
  // standard buttons and the last one furthest left.
  if (AIndex < 0 || AIndex >= static_cast<int>(FBoutonsSupp.size()))
    FBoutonsSupp.push_back(b);
  else
    FBoutonsSupp.insert(FBoutonsSupp.begin() + AIndex, b);
  DemanderDisposition();
  return b;
}

void TVnCustomPanelTitre::SupprimerBouton(const std::string& ACle)
{
  auto i = std::find_if(FBoutonsSupp.begin(), FBoutonsSupp.end(), [&](TVnBoutonTitre* b) { return b->Cle == ACle; });
  if (i == FBoutonsSupp.end())
    return;
  TVnBoutonTitre* b = *i;
  // Taken out of the list before it is freed, so that no list entry points at a button being
  // destroyed.
  FBoutonsSupp.erase(i);
  b->Free();
  DemanderDisposition();
}

int TVnCustomPanelTitre::NouveauGroupIndex()
{
  int m = 0;
  for (TVnBoutonTitre* b : FBoutonsSupp)
    m = std::max(m, b->GetGroupIndex());
  return m + 1;
}

void TVnCustomPanelTitre::SetBouton(TypeBoutonTitre AIndex, bool AExiste)
{
  // A reference to the slot, so creating and clearing below change the array itself. Asking for
  // the state a button already has creates and frees nothing.
  TVnBoutonTitre*& b = FBoutons[AIndex];
  if (AExiste && !b) {
    const TDescriptionBouton& d = DescriptionsBoutons[AIndex];
    b = Creer<TVnBoutonTitre>(this);
    b->SetParent(this);
    b->SetAllowAllUp(true);
    b->SetShowHint(true);
    // BoutonClic recognises the button by this tag.
    b->SetTag(AIndex);
    b->OnClick = TNotifyEvent(this, &TVnCustomPanelTitre::BoutonClic);
    b->SetTabStop(false);
    // Each toggle has a group of its own, its index, so pressing one does not release another;
    // together with AllowAllUp it can also be released by itself.
    b->SetGroupIndex(d.Bascule ? static_cast<int>(AIndex) : 0);
    if (d.GlypheEnfonce)
      b->AffecterInfoChars(InfoGlyphe(d.Glyphe, d.Signe), InfoGlyphe(d.GlypheEnfonce, d.Signe));
    else
      b->AffecterInfoChar(InfoGlyphe(d.Glyphe, d.Signe));
    if (d.Hint)
      b->SetHint(d.Hint->Texte());
    // Reversed on purpose: the button is pressed while the course selection is hidden.
    // SetAfficherCoursSelection keeps the same rule.
    if (AIndex == btBasculeCours)
      b->SetEnfonceSansClic(!FAfficherCoursSelection);
  } else if (!AExiste && b) {
    TVnBoutonTitre* LAncien = std::exchange(b, nullptr);
    LAncien->Free();
  }
  DemanderDisposition();
}

void TVnCustomPanelTitre::DefinirHintBouton(TypeBoutonTitre AIndex, const std::string& ATexte)
{
  if (FBoutons[AIndex])
    FBoutons[AIndex]->SetHint(ATexte);
}

void TVnCustomPanelTitre::BoutonClic(TObject* ASender)
{
  auto* b = dynamic_cast<TVnBoutonTitre*>(ASender);
  if (!b)
    return;
  // Handlers receive the band as sender, not the button that was clicked.
  auto Lancer = [&](const TNotifyEvent& e) {
    if (e)
      e(this);
  };
  switch (b->GetTag()) {
    case btBasculeCours:
      // The state changes before the event, so the handler reads the new one.
      SetAfficherCoursSelection(!FAfficherCoursSelection);
      Lancer(OnBasculeCoursClick);
      break;
    case btPhoto: Lancer(OnPhotoClick); break;
    case btContact: Lancer(OnContactClick); break;
    case btAssistant: Lancer(OnAssistantClick); break;
    case btAide:
      // When a sheet can be shown the break leaves the switch and OnAideClick is not raised. The
      // event serves the remaining cases: no identifier, design time or no sheet service.
      if (!FIdentifiantAide.empty() && !GetComponentState().Contient(csDesigning))
        if (IPtr<IMonsieurFiche> f = ServiceFiches()) {
          (void)f->AfficherFiche(FIdentifiantAide);
          break;
        }
      Lancer(OnAideClick);
      break;
    case btPunaise: Lancer(OnPunaiseClick); break;
    case btPleinEcran: Lancer(OnPleinEcranClick); break;
    case btConfiguration: Lancer(OnConfigurationClick); break;
    case btQuitter: Lancer(OnQuitterClick); break;
    default: break;
  }
}

void TVnCustomPanelTitre::SetAfficherCoursSelection(bool A)
{
  if (A != FAfficherCoursSelection) {
    FAfficherCoursSelection = A;
    if (FBoutons[btBasculeCours])
      FBoutons[btBasculeCours]->SetEnfonceSansClic(!A);
  }
  DemanderDisposition();
}

void TVnCustomPanelTitre::SetIdentifiantAide(const std::string& A)
{
  FIdentifiantAide = A;
  // An empty identifier is only stored; the help button stays as it was.
  if (A.empty() || GetComponentState().Contient(csDesigning))
    return;
  if (IPtr<IMonsieurFiche> f = ServiceFiches()) {
    SetBouton(btAide, true);
    FBoutons[btAide]->SetHint(f->TitreFiche(A));
  }
}

void TVnCustomPanelTitre::AffecterGlypheGauche(const TypeInfoChar& AGlyphe)
{
  if (!FImageGauche) {
    FImageGauche = Creer<TVnGlyvoFontImage>(this);
    FImageGauche->SetGlyphSize(18);
    // The glyph stands on the band: its own ground would hide a white glyph in a white square.
    FImageGauche->SetParentColor(true);
    FImageGauche->SetParent(this);
  }
  // A square as high as the band; the left position is given by the next layout.
  FImageGauche->SetBounds(0, 0, FHauteurTitre, FHauteurTitre);
  FImageGauche->SetInfoChar(AGlyphe);
  DemanderDisposition();
}

void TVnCustomPanelTitre::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnCustomSkinPanel::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == static_cast<TComponent*>(FExpandControl))
    FExpandControl = nullptr;
  // Erasing a record frees the record alone; the control belongs to its owner.
  for (auto& z : FZones)
    std::erase_if(z, [&](const std::unique_ptr<TCtrlRef>& r) { return static_cast<TComponent*>(r->FCtrl) == AComponent; });
  std::erase(FBoutonsSupp, static_cast<TVnBoutonTitre*>(dynamic_cast<TVnBoutonTitre*>(AComponent)));
  for (auto& b : FBoutons)
    if (static_cast<TComponent*>(b) == AComponent)
      b = nullptr;
  if (AComponent == static_cast<TComponent*>(FBoutonExpand))
    FBoutonExpand = nullptr;
  if (AComponent == static_cast<TComponent*>(FImageGauche))
    FImageGauche = nullptr;
}

// ---- Expand and collapse ---------------------------------------------------------------------

void TVnCustomPanelTitre::SetExpandControl(TControl* A)
{
  // Nil removes the arrow and leaves the former control as visible or hidden as it was.
  if (!A) {
    if (FBoutonExpand)
      std::exchange(FBoutonExpand, nullptr)->Free();
    if (FExpandControl)
      FExpandControl->RemoveFreeNotification(this);
    FExpandControl = nullptr;
    DemanderDisposition();
    return;
  }
  // Synchroniser compares and sets Top values of both, which makes sense only between children of
  // the same parent.
  if (A->GetParent() != GetParent())
    return;
  if (TWinControl* p = GetParent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto* t = dynamic_cast<TVnCustomPanelTitre*>(p->Controls(i)); t && t != this && t->FExpandControl == A)
        return;  // a sibling title already expands it
  if (!FBoutonExpand) {
    FBoutonExpand = Creer<TVnFlatBoutonImage>(this);
    FBoutonExpand->SetParent(this);
    FBoutonExpand->SetAllowAllUp(true);
    FBoutonExpand->SetShowHint(true);
    FBoutonExpand->OnClick = TNotifyEvent(this, &TVnCustomPanelTitre::ExpandClic);
    FBoutonExpand->SetHint(VnPanelTitre_RS_ExpandCtrl.Texte());
    // A non-zero group with AllowAllUp makes the arrow a toggle; its pressed state is the sole
    // record of "expanded", read by GetExpanded.
    FBoutonExpand->SetGroupIndex(-2);
    FBoutonExpand->SetDrawButtonFace(false);
    FBoutonExpand->SetGlyvoFontRatio(rPetit);
    FBoutonExpand->SetTabStop(false);
    FBoutonExpand->AffecterInfoChars(InfoGlyphe(0xE95D, fsNone), InfoGlyphe(0xE96C, fsNone));
  }
  FExpandControl = A;
  A->FreeNotification(this);
  SetExpanded(true);
  DemanderDisposition();
}

bool TVnCustomPanelTitre::GetExpanded() const { return FBoutonExpand && FBoutonExpand->EstEnfonce(); }

void TVnCustomPanelTitre::SetExpanded(bool A)
{
  if (FBoutonExpand)
    FBoutonExpand->SetEnfonceSansClic(A);
  Synchroniser();
}

void TVnCustomPanelTitre::ExpandClic(TObject*) { Synchroniser(); }

// Brings the control in line with the arrow. Disposer calls it at each layout that has an arrow,
// so the events are raised on a real change of visibility and not on each call.
void TVnCustomPanelTitre::Synchroniser()
{
  if (!FExpandControl)
    return;
  const bool LDeploye = GetExpanded();
  if (FExpandControl->GetVisible() != LDeploye) {
    FExpandControl->SetVisible(LDeploye);
    const TNotifyEvent& e = LDeploye ? OnExpand : OnCollapse;
    if (e)
      e(this);
  }
  if (!FExpandControl->GetVisible())
    return;
  if (TWinControl* p = GetParent())
    p->Realign();
  // Top-aligned siblings are stacked in the order of their Top, which is how the control ends up
  // just under its title. A client-aligned control keeps its alignment, and the band goes to that
  // control's top instead.
  if (FExpandControl->GetAlign() == alClient)
    SetTop(FExpandControl->GetTop());
  else if (FExpandControl->GetAlign() != alTop)
    FExpandControl->SetAlign(alTop);
  FExpandControl->SetTop(GetTop() + GetHeight());
}

// ---- Layout ----------------------------------------------------------------------------------

int TVnCustomPanelTitre::EspacementDe(const std::vector<std::unique_ptr<TCtrlRef>>& AZone, size_t AIndice) const
{
  // The gap before an item is its own, unless the nearest visible item before it is a separator,
  // whose gap is then used to give both its sides the same space. With a separator at 8 and a
  // button at 5, the gap is 8 before the separator and 8 after it.
  const TCtrlRef& r = *AZone[AIndice];
  for (size_t j = AIndice; j-- > 0;)
    if (AZone[j]->FCtrl->GetVisible())
      return r.FCtrl->AdapterAuDPI(AZone[j]->TitleSep ? AZone[j]->FCtrlRefSpace : r.FCtrlRefSpace);
  return r.FCtrl->AdapterAuDPI(r.FCtrlRefSpace);
}

void TVnCustomPanelTitre::MajSeparateurs(std::vector<std::unique_ptr<TCtrlRef>>& AZone)
{
  // Keeps a separator only between two visible controls. For separator, A, separator, hidden B,
  // separator, C, separator, the kept items are A, the second separator and C: the first has
  // nothing before it, the third follows another one, the last has nothing after it.
  std::vector<TCtrlRef*> LGardes;
  bool LApresControle = false;
  for (auto& r : AZone) {
    if (!r->TitleSep) {
      if (r->FCtrl->GetVisible()) {
        LGardes.push_back(r.get());
        LApresControle = true;
      }
    } else if (LApresControle) {
      LGardes.push_back(r.get());
      LApresControle = false;
    }
  }
  while (!LGardes.empty() && LGardes.back()->TitleSep)
    LGardes.pop_back();
  for (auto& r : AZone)
    if (r->TitleSep) {
      const bool v = std::find(LGardes.begin(), LGardes.end(), r.get()) != LGardes.end();
      r->FCtrl->SetVisible(v);
      // Recorded at once, so that VerifierDisposition does not take this change for one made from
      // outside.
      r->FLastVisible = v;
    }
}

bool TVnCustomPanelTitre::VerifierDisposition()
{
  if (FDispositionNecessaire)
    return true;
  // Widths are compared for visible controls only: a hidden one takes no room, and its return is
  // caught by the visibility test.
  for (const auto& z : FZones)
    for (const auto& r : z)
      if ((r->FCtrl->GetVisible() && r->FCtrl->GetWidth() != r->FLastWidth) || r->FCtrl->GetVisible() != r->FLastVisible)
        return true;
  for (TVnBoutonTitre* b : FBoutonsSupp)
    if (b->GetVisible() != b->VisibleDisposition)
      return true;
  for (TVnBoutonTitre* b : FBoutons)
    if (b && b->GetVisible() != b->VisibleDisposition)
      return true;
  return false;
}

void TVnCustomPanelTitre::Disposer()
{
  const TComponentState e = GetComponentState();
  // The flag stays raised on these exits, so the layout is still due at a later Paint.
  if (e.Contient(csLoading) || e.Contient(csDestroying) || !GetParent() || !HandleAllocated() || !FDispositionNecessaire)
    return;
  FDisposeUneFois = true;
  const int s = FEspacement;
  const int h = FHauteurTitre;
  // R is the right edge still free and L, below, the left one; each element placed moves one
  // towards the other.
  int R = GetWidth() - s;
  auto Placer = [&](TControl* c) {
    if (c->GetVisible()) {
      c->SetBounds(R - c->GetWidth(), std::max(0, (h - c->GetHeight()) / 2), c->GetWidth(), c->GetHeight());
      R = c->GetLeft() - s;
    }
  };
  // From the last index down, so the quit button is the rightmost.
  for (int i = NombreBoutonsTitre; i >= 1; --i)
    if (TVnBoutonTitre* b = FBoutons[static_cast<size_t>(i)]) {
      Placer(b);
      b->VisibleDisposition = b->GetVisible();
    }
  for (TVnBoutonTitre* b : FBoutonsSupp) {
    Placer(b);
    b->VisibleDisposition = b->GetVisible();
  }
  // Gives back the gap taken after the last button. At width 300 with a gap of 5 and one button 22
  // wide, R goes 295, 268, then 273, the button's left edge; with no button it is 300 again.
  R += s;
  // Leaves room for the small square that Paint draws at the left of a secondary title.
  int L = FNiveau == TT_Secondaire ? 2 * s : 0;
  if (FBoutonExpand) {
    L += s;
    FBoutonExpand->SetFaceColor(GetColor());
    const int t = FBoutonExpand->GetHeight();
    FBoutonExpand->SetBounds(L, std::max(0, (h - t) / 2), t, t);
    L = FBoutonExpand->GetLeft() + FBoutonExpand->GetWidth() + s;
    Synchroniser();
  }
  if (FImageGauche) {
    if (L == 0)
      L = s;
    FImageGauche->SetBounds(L, 0, h, h);
    L += FImageGauche->GetWidth();
  }
  for (int z = 0; z < 2; ++z)
    for (auto& r : FZones[static_cast<size_t>(z)]) {
      // MajSeparateurs decides on the separators further down.
      if (r->TitleSep)
        continue;
      // A width the user gave while the control showed becomes its default.
      if (r->FCtrl->GetVisible() && r->FCtrl->GetWidth() != r->FLastWidth)
        r->FDefaultWidth = r->FCtrl->GetWidth();
      r->FLastVisible = r->FCtrl->GetVisible();
    }
  // The middle controls share the remaining room, so their widths are results and are not learnt
  // as defaults.
  for (auto& r : FZones[2])
    r->FLastVisible = r->FCtrl->GetVisible();
  for (auto& z : FZones)
    MajSeparateurs(z);
  FRectCaption = TRect();

  // No room is left: the side controls shrink to nothing. Recording 0 as their last width keeps
  // this from being taken for a user's choice, so their default width survives.
  if (L >= R && FNiveau != TT_CommandesApplication) {
    for (int z = 0; z < 2; ++z)
      for (auto& r : FZones[static_cast<size_t>(z)])
        if (r->FCtrl->GetVisible()) {
          r->FCtrl->SetWidth(0);
          r->FLastWidth = 0;
        }
  } else if (L < R) {
    // N is the room that the visible controls of the left and right zones ask for, gaps included,
    // at default widths.
    int N = 0;
    for (int z = 0; z < 2; ++z) {
      const auto& LZone = FZones[static_cast<size_t>(z)];
      for (size_t i = 0; i < LZone.size(); ++i)
        if (LZone[i]->FCtrl->GetVisible())
          N += EspacementDe(LZone, i) + LZone[i]->FDefaultWidth;
    }
    double g = 1;
    if (R - L < N && FNiveau != TT_CommandesApplication) {
      // With 150 pixels free for 200 asked, g is 0.75 and a control 80 wide gets 60. The caption
      // is given up as soon as controls have to shrink.
      g = static_cast<double>(R - L) / N;
      N = static_cast<int>(std::trunc(N * g));
    }
    if (g == 1 && N < R - L && AvecCaption()) {
      if (L == 0 || (FImageGauche && FImageGauche->GetWidth() > 0))
        L += s;
      // The caption gets what the controls leave. With L at 30, R at 230 and N at 120, a caption
      // of 100 is cut to 80, and CMHintShow then offers the full text.
      const int w = std::max(0, std::min(LargeurCaption(), R - L - N));
      FRectCaption = Rect(L, 0, L + w, h);
      L = FRectCaption.Right;
    }
    auto Largeur = [&](const TCtrlRef& r) {
      // Image buttons keep their full width whatever the ratio.
      return dynamic_cast<TVnFlatBoutonImage*>(r.FCtrl) ? r.FDefaultWidth : static_cast<int>(std::trunc(r.FDefaultWidth * g));
    };
    auto Hauteur = [&](const TCtrlRef& r) { return r.TitleSep ? h - 2 : std::min(h, r.FCtrl->GetHeight()); };
    const auto& LZone0 = FZones[0];
    for (size_t i = 0; i < LZone0.size(); ++i) {
      TCtrlRef& r = *LZone0[i];
      if (!r.FCtrl->GetVisible())
        continue;
      const int w = Largeur(r), ch = Hauteur(r);
      r.FCtrl->SetBounds(L + EspacementDe(LZone0, i), std::max(0, (h - ch) / 2), w, ch);
      r.FLastWidth = r.FCtrl->GetWidth();
      L = r.FCtrl->GetLeft() + r.FCtrl->GetWidth();
    }
    const auto& LZone1 = FZones[1];
    for (size_t i = 0; i < LZone1.size(); ++i) {
      TCtrlRef& r = *LZone1[i];
      if (!r.FCtrl->GetVisible())
        continue;
      const int w = Largeur(r), ch = Hauteur(r);
      // Placed from right to left, so the first control added to this zone is the rightmost; the
      // limit at L keeps the zone from running over the left one.
      R = std::max(L, R - w - EspacementDe(LZone1, i));
      r.FCtrl->SetBounds(R, std::max(0, (h - ch) / 2), w, ch);
      r.FLastWidth = r.FCtrl->GetWidth();
      R = r.FCtrl->GetLeft();
    }
    const auto& LZone2 = FZones[2];
    const int LVisibles =
      static_cast<int>(std::count_if(LZone2.begin(), LZone2.end(), [](const auto& r) { return r->FCtrl->GetVisible(); }));
    if (R - L > 0 && LVisibles > 0) {
      int S = 0;
      for (const auto& r : LZone2)
        S += 2 * r->FCtrl->AdapterAuDPI(r->FCtrlRefSpace);
      // Equal shares: between 50 and 250, two controls with a gap of 5 on each side take (200 -
      // 20) / 2 = 90 each.
      const int w = (R - L - S) / LVisibles;
      for (const auto& r : LZone2) {
        if (!r->FCtrl->GetVisible())
          continue;
        const int sp = r->FCtrl->AdapterAuDPI(r->FCtrlRefSpace);
        const int ch = Hauteur(*r);
        r->FCtrl->SetBounds(L + sp, std::max(0, (h - ch) / 2), w, ch);
        r->FLastWidth = r->FCtrl->GetWidth();
        L = r->FCtrl->GetLeft() + r->FCtrl->GetWidth() + sp;
      }
    }
  }

  // Tab order: left zone, middle zone, right zone from the right, extra then standard buttons.
  int LOrdre = 0;
  auto Ordonner = [&](TControl* c) {
    // Controls without a window, hidden or shrunk to nothing take no number, so the order has no
    // holes.
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->GetVisible() && w->GetWidth() > 0)
      w->SetTabOrder(LOrdre++);
  };
  for (const auto& r : FZones[0])
    Ordonner(r->FCtrl);
  for (const auto& r : FZones[2])
    Ordonner(r->FCtrl);
  for (auto i = FZones[1].rbegin(); i != FZones[1].rend(); ++i)
    Ordonner((*i)->FCtrl);
  for (auto i = FBoutonsSupp.rbegin(); i != FBoutonsSupp.rend(); ++i)
    Ordonner(*i);
  for (int i = 1; i <= NombreBoutonsTitre; ++i)
    if (FBoutons[static_cast<size_t>(i)])
      Ordonner(FBoutons[static_cast<size_t>(i)]);
  FDispositionNecessaire = false;
}

int TVnCustomPanelTitre::LargeurNecessaire(bool AAvecLargeursParDefaut)
{
  const TComponentState e = GetComponentState();
  // Nothing can be measured in these states, so the current width is the answer.
  if (e.Contient(csLoading) || e.Contient(csDestroying) || !GetParent() || !HandleAllocated())
    return GetWidth();
  const int s = FEspacement;
  // With a gap of 5, one button of 22 and a caption of 100, the width is 5 + 27 + 105 = 137.
  int w = s;
  for (TVnBoutonTitre* b : FBoutons)
    if (b && b->GetVisible())
      w += b->GetWidth() + s;
  for (TVnBoutonTitre* b : FBoutonsSupp)
    if (b->GetVisible())
      w += b->GetWidth() + s;
  if (FNiveau == TT_Secondaire)
    w += 2 * s;
  if (FBoutonExpand && FBoutonExpand->GetVisible())
    w += FBoutonExpand->GetWidth() + s;
  if (FImageGauche)
    w += s + FImageGauche->GetWidth();
  for (auto& z : FZones) {
    // Needed before counting, but it really shows or hides separators: this measure is not free of
    // effects.
    MajSeparateurs(z);
    for (size_t i = 0; i < z.size(); ++i)
      if (z[i]->FCtrl->GetVisible())
        w += EspacementDe(z, i) + (AAvecLargeursParDefaut ? z[i]->FDefaultWidth : z[i]->FCtrl->GetWidth());
  }
  if (AvecCaption())
    w += s + LargeurCaption();
  return w;
}

// ---- Painting and hint -----------------------------------------------------------------------

void TVnCustomPanelTitre::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(GetColor());
  c.FillRect(GetClientRect());
  // Children moved or shown or hidden since the last layout: lay out again before drawing.
  if (GetParent() && VerifierDisposition()) {
    // VerifierDisposition may have found a changed child with the flag down, and Disposer does
    // nothing without the flag.
    FDispositionNecessaire = true;
    Disposer();
    if (OnCtrlPosUpdated)
      OnCtrlPosUpdated(this);
  }
  if (AvecCaption() && !FRectCaption.IsEmpty()) {
    if (!FHTMLCaption.empty()) {
      PreparerDocument();
      // One line of text is centred by hand: a line of 16 in a band of 26 goes from 5 to 21.
      const int LBande = c.TextHeight("0") + FDocument.LineSpacingSize();
      TRect r = Rect(FRectCaption.Left, (FHauteurTitre - LBande) / 2, FRectCaption.Right, (FHauteurTitre - LBande) / 2 + LBande);
      TypeDrawErrors e;
      (void)FDocument.Draw(c, r, OptionsDessinCaption, e);
    } else {
      c.Font().SetName("Arial");
      c.Font().SetStyle(FStyleCaption);
      c.Font().SetSize(GetFont().GetSize());
      c.Font().SetColor(FCouleurCaption);
      c.Brush().SetColor(GetColor());
      DessinerTexteCentreVerticalement(c, FRectCaption, FCaptionTitre, atGauche, TypeOptionsDessinTexte{odtUneLigne}, clNone);
    }
  }
  if (FNiveau == TT_Secondaire) {
    c.Pen().SetColor(CouleurSeparateur());
    c.MoveTo(2, GetHeight() - 1);
    c.LineTo(GetWidth(), GetHeight() - 1);
    const int t = AdapterAuDPI(3);
    c.Brush().SetColor(clBlack);
    c.FillRect(Bounds(FEspacement, (GetHeight() - t) / 2, t, t));
  }
  // Last, so that the handler draws over the ground and the caption.
  if (OnPaint)
    OnPaint(this);
}

void TVnCustomPanelTitre::CMHintShow(TMessage& AMessage)
{
  TVnCustomSkinPanel::CMHintShow(AMessage);
  auto* LInfo = reinterpret_cast<THintInfo*>(AMessage.LParam);
  // Outside the caption the inherited hint stands; inside, it is replaced only when the caption is
  // cut.
  if (!LInfo || FRectCaption.IsEmpty() || !FRectCaption.Contains(LInfo->CursorPos))
    return;
  bool LCoupee;
  std::string LTexte;
  if (!FHTMLCaption.empty()) {
    PreparerDocument();
    TypeDrawErrors e;
    const TRect n = FDocument.Draw(Canvas(), Rect(0, 0, 10000, 10000), OptionsMesureCaption, e);
    LCoupee = FRectCaption.Width() < n.Width() || FRectCaption.Height() < n.Height();
    LTexte = FHTMLCaption;
  } else {
    LCoupee = FRectCaption.Width() < LargeurCaption();
    // The hint is built as HTML, so a plain caption such as "A < B" must be encoded or its sign
    // would be read as the start of a tag.
    LTexte = EncoderTexteHTML(FCaptionTitre);
  }
  if (LCoupee)
    LInfo->HintStr = FormaterTexteHTML("<div style=\"font-weight: bold\">" + LTexte + "</div>", 0);
}

bool TVnCustomPanelTitre::ControleGere(const TControl* AControl) const
{
  // Needed before the searches: an absent button is a nil slot, which a nil control would match.
  if (!AControl)
    return false;
  if (AControl == FBoutonExpand || AControl == FImageGauche)
    return true;
  if (std::find(FBoutons.begin(), FBoutons.end(), AControl) != FBoutons.end() ||
      std::find(FBoutonsSupp.begin(), FBoutonsSupp.end(), AControl) != FBoutonsSupp.end())
    return true;
  for (const auto& LZone : FZones)
    for (const auto& LRef : LZone)
      if (LRef->FCtrl == AControl)
        return true;
  return false;
}
