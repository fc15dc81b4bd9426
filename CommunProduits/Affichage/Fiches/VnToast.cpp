/*
 * Shows a short coloured message near an anchor control and hides it on a click or when a timer
 * fires. Showing sets text, colour and glyph, makes the form visible, then computes a screen
 * position and clamps it to the monitor's work area. The form is counted through its interface,
 * but the count frees it only once the factory has handed it over. Anchor and glyph pointers are
 * cleared by free notifications, so the drawing and placing code tests them before use.
 */
#include "CommunProduits/Affichage/Fiches/VnToast.h"

#include <algorithm>
#include <array>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/VnMinuterie.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// Indexed by the kind, so the order matters, and the last entry also serves larger values. TColor
// is stored as 0x00BBGGRR: 0x0000B5 is a red.
constexpr std::array<TypeGenreToast, 4> GenresToast{{
  {C_icon_ok, TColor(0x345700)},
  {C_icon_etat_de_debut_cours_Klt, TColor(0xA85900)},
  {C_icon_exclamation, TColor(0xB40091)},
  {C_icon_warning_sign, TColor(0x0000B5)},
}};

TComponent* ProprietaireToast(TControl* AControl)
{
  // Without a control the main form is used, which may itself be null.
  if (!AControl)
    return Application ? Application->GetMainForm() : nullptr;
  if (auto* LFiche = dynamic_cast<TCustomForm*>(AControl))
    return LFiche;
  return AControl->ParentForm();
}

TControl* AncreToast(TControl* AControl)
{
  if (AControl)
    return AControl;
  return Application ? Application->GetMainForm() : nullptr;
}

// The point kept inside the work area of the monitor that holds most of AZone.
TPoint DansZoneTravail(TPoint APoint, int ALargeur, int AHauteur, const TRect& AZone)
{
  const TRect z = MoniteurDeRect(AZone).ZoneTravail;
  // With a work area from 0 to 1920 and a width of 320, a left of 1800 becomes 1600. The maximum
  // is applied last, so a toast larger than the area keeps its top left corner visible.
  return {std::max(z.Left, std::min(APoint.X, z.Right - ALargeur)), std::max(z.Top, std::min(APoint.Y, z.Bottom - AHauteur))};
}
}  // namespace

TypeGenreToast GenreToast(uint8_t AGenre) { return GenresToast[std::min<size_t>(AGenre, GenresToast.size() - 1)]; }

TVnToastForm::TVnToastForm(TControl* AControl) : TVnSkinForm(ProprietaireToast(AControl), 1)
{
  ChangerReference(FAncre, AncreToast(AControl));
}

TVnToastForm::~TVnToastForm() = default;

void TVnToastForm::ConstruireFiche()
{
  SetBounds(0, 0, LargeurToast, HauteurToast);
  Padding().Definir(4, 0, 4, 0);
  FGlyvoFontImage = Creer<TVnGlyvoFontImage>(this);
  FGlyvoFontImage->SetName("GlyvoFontImage");
  FGlyvoFontImage->SetBounds(0, 0, HauteurToast, HauteurToast);
  FGlyvoFontImage->SetAlign(alLeft);
  FGlyvoFontImage->SetParent(this);
  // The glyph is part of the toast: a click on it hides the toast too.
  FGlyvoFontImage->OnClick = TNotifyEvent(this, &TVnToastForm::VnSkinFormClick);
  OnClick = TNotifyEvent(this, &TVnToastForm::VnSkinFormClick);
}

void TVnToastForm::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  // Size constraints are lifted first, as they could prevent the toast's small height: 40 at 96
  // DPI, 60 at 144.
  SetConstraints({});
  SetHeight(::AdapterAuDPI(HauteurToast, GetCurrentPPI()));
  SetSansBordure(true);
}

void TVnToastForm::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnSkinForm::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  if (AComponent == FAncre)
    FAncre = nullptr;
  if (AComponent == FGlyvoFontImage)
    FGlyvoFontImage = nullptr;
}

int32_t TVnToastForm::_AddRef() { return ++FReferences; }

int32_t TVnToastForm::_Release()
{
  const int32_t LReste = --FReferences;
  // Three conditions: no reference left, the form handed over, and no destruction under way, which
  // would otherwise lead to a second Free. The count is returned from a local because the object
  // may be gone by then.
  if (LReste == 0 && FRemiseAInterface && !EnDestruction())
    Free();
  return LReste;
}

void TVnToastForm::Afficher(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement)
{
  SetShowCaption(ATexte);
  const TypeGenreToast LGenre = GenreToast(AGenre);
  FCouleurGenre = LGenre.Couleur;
  SetColor(clWhite);
  if (FGlyvoFontImage) {
    FGlyvoFontImage->SetInfoChar(TypeInfoChar::CreateBasic(LGenre.Glyphe, clWhite, efsNormal, rNormal));
    FGlyvoFontImage->SetColor(FCouleurGenre);
  }
  Show();
  // Placed after Show, so that these bounds override any position the base form chose while
  // showing.
  Placer(APlacement);
  Repaint();
}

void TVnToastForm::Placer(uint8_t APlacement)
{
  const int W = GetWidth(), H = GetHeight();
  if (APlacement == PlacementToastRectangle) {
    // The recorded corner, inside the work area: the base form would take the monitor of the
    // form in front, which need not be the anchor's.
    if (!PlacementEnregistre() || (PointEnregistre().X == 0 && PointEnregistre().Y == 0))
      return;
    FPointDemande = PointEnregistre();
    // This rectangle only selects the monitor: the anchor's if there is one, else that of the
    // requested point.
    const TRect LZone = FAncre
      ? Bounds(FAncre->ClientToScreen({0, 0}).X, FAncre->ClientToScreen({0, 0}).Y, FAncre->GetWidth(), FAncre->GetHeight())
      : Bounds(FPointDemande.X, FPointDemande.Y, W, H);
    const TPoint p = DansZoneTravail(FPointDemande, W, H, LZone);
    SetBounds(p.X, p.Y, W, H);
    return;
  }
  if (!FAncre)
    return;
  const TRect LClient = FAncre->GetClientRect();
  const TPoint LOrigine = FAncre->ClientToScreen({LClient.Left, LClient.Top});
  const TRect r = Bounds(LOrigine.X, LOrigine.Y, LClient.Width(), LClient.Height());
  const int S = GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI());
  const int B = GetSystemMetricsForDpi(SM_CYHSCROLL, GetCurrentPPI());
  // For an anchor from (100, 100) to (900, 700), a toast of 320 x 40 and scroll bars of 17, the
  // centre gives (340, 380), below the control (546, 700), and any other value the bottom right
  // corner, (546, 626).
  switch (APlacement) {
    case PlacementToastCentre: FPointDemande = {(r.Left + r.Right) / 2 - W / 2, (r.Top + r.Bottom) / 2 - H / 2}; break;
    case PlacementToastSousLeControle: FPointDemande = {r.Right - W - 2 * S, r.Bottom}; break;
    default: FPointDemande = {r.Right - W - 2 * S, r.Bottom - H - 2 * B}; break;
  }
  // (0, 0) is "no point", as for PlacerAuPoint.
  if (FPointDemande.X == 0 && FPointDemande.Y == 0)
    return;
  const TPoint p = DansZoneTravail(FPointDemande, W, H, r);
  SetBounds(p.X, p.Y, W, H);
}

void TVnToastForm::Masquer() { Hide(); }

void TVnToastForm::AfficherPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai)
{
  Afficher(AGenre, ATexte, APlacement);
  // Calling again while the toast is up starts the delay afresh.
  RelancerMinuterie(FMinuterieDelai, ADelai, TNotifyEvent(this, &TVnToastForm::SurDelai));
}

void TVnToastForm::SurDelai(TObject*)
{
  // The timer would repeat, so it is stopped at its first tick.
  ArreterMinuterie(FMinuterieDelai);
  Masquer();
}

void TVnToastForm::VnSkinFormClick(TObject*)
{
  // A delay still running would otherwise hide a toast shown again after the click.
  ArreterMinuterie(FMinuterieDelai);
  Masquer();
}

void TVnToastForm::Paint()
{
  TCanvas& c = Canvas();
  InitialiserPolice(&c.Font(), {fsBold}, 10, clWhite);
  const TRect LClient = GetClientRect();
  c.Brush().SetColor(clWhite);
  c.FillRect(LClient);
  c.Brush().SetColor(FCouleurGenre);
  c.FillRect(LClient);
  TRect r = LClient;
  if (FGlyvoFontImage && FGlyvoFontImage->GetVisible())
    r.Left = FGlyvoFontImage->GetLeft() + FGlyvoFontImage->GetWidth();
  // The text starts right of the glyph, and the left padding serves both sides: with a width of
  // 320 and a glyph of 40, it runs from 44 to 316.
  r = Rect(r.Left + Padding().GetLeft(), r.Top + Padding().GetTop(), r.Right - Padding().GetLeft(), r.Bottom - Padding().GetTop());
  c.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(c, r, GetShowCaption(), atCentre, {}, clNone);
}

IPtr<IToast> TInstanciateurToast::CreerToast(TControl* AControl)
{
  if (!AControl || !ProprietaireToast(AControl))
    return nullptr;
  auto* LToast = Creer<TVnToastForm>(AControl);
  IPtr<IToast> LResultat(static_cast<IToast*>(LToast));
  // Done only once LResultat holds a reference; earlier, a temporary reference released during
  // creation could free the form.
  LToast->RemettreAInterface();
  return LResultat;
}
