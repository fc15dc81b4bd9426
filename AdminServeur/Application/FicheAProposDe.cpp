/*
 * Draws pictures in a small control of its own and builds, fills and lays out the dialog that
 * shows them. ConstruireFiche makes the controls with provisional positions, Initialiser stores
 * the identity and fills them through Remplir, and the first show runs Disposer, which measures
 * the filled controls and sets the final client size. Initialiser therefore has to come before the
 * show. PanelCopyRightResize is the positioning step shared by the filling, the layout and the
 * panel's resize event. Picture and icon names come from the form's own IAProposDe, and a load
 * that throws ends as a hidden image.
 */
#include "AdminServeur/Application/FicheAProposDe.h"

#include "AdminServeur/Application/FicheMentionsLegales.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurContenuConception = 391;
constexpr int Marge = 10;  // M
constexpr int Gouttiere = 5;  // G
constexpr int DecalageDrapeau = 2;
constexpr int HauteurPanelCopyRight = 62;
constexpr int CoteIcone = 32;
constexpr int HautIcone = 4;
// Top of the bottom line, inside the 62-pixel panel: 18 pixels remain for the notice and the link.
constexpr int HautLignesBas = 44;
constexpr int HauteurPanelFermer = 26;
constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 22;
// The UTF-8 bytes of the sign, escaped so that the source file's encoding does not matter; the
// space also ends the hexadecimal escape.
constexpr const char* SigneCopyright = "\xC2\xA9 ";
// The header writes the bits as a plain number; the build stops here if the notices' full set of
// usages changes, so the credits link cannot silently miss one.
static_assert(BitsUtilisationCreditsAPropos == UsageMentionsLegalesTous);
}  // namespace

// ---- TImageAPropos -----------------------------------------------------------------------

TImageAPropos::TImageAPropos(TComponent* AOwner) : TGraphicControl(AOwner) {}

// Defined here, where TGraphic is complete: the header only declares it, and the unique_ptr needs
// the full type to delete the graphic.
TImageAPropos::~TImageAPropos() = default;

// The previous graphic is freed by the move. A null image leaves the control at its present size,
// since AjusterTaille then does nothing.
void TImageAPropos::SetImage(std::unique_ptr<TGraphic> AImage)
{
  FImage = std::move(AImage);
  AjusterTaille();
  Invalidate();
}

void TImageAPropos::SetCentre(bool A)
{
  if (FCentre == A)
    return;
  FCentre = A;
  Invalidate();
}

void TImageAPropos::SetEtire(bool A)
{
  if (FEtire == A)
    return;
  FEtire = A;
  Invalidate();
}

void TImageAPropos::SetProportionnel(bool A)
{
  if (FProportionnel == A)
    return;
  FProportionnel = A;
  Invalidate();
}

// No test for an unchanged value, unlike the other setters: setting true again takes the graphic's
// size again. Setting false keeps the current size.
void TImageAPropos::SetAutoTaille(bool A)
{
  FAutoTaille = A;
  AjusterTaille();
}

// Keeps the top-left corner and takes the graphic's own pixels, without DPI scaling.
void TImageAPropos::AjusterTaille()
{
  if (FAutoTaille && FImage && !FImage->Empty())
    SetBounds(GetLeft(), GetTop(), FImage->Width(), FImage->Height());
}

// Used by Paint to draw and by Disposer to find the visible edge of the picture, so both agree on
// the same rounding.
TRect TImageAPropos::RectangleImage() const
{
  if (!FImage || FImage->Empty())
    return {};
  int w = FImage->Width(), h = FImage->Height();
  const int cw = GetWidth(), ch = GetHeight();
  if (FEtire) {
    if (FProportionnel) {
      // The whole picture in the control, the ratio kept.
      if (int64_t(cw) * h <= int64_t(ch) * w) {
        // The width is the limit. Cross products in 64 bits compare the ratios without rounding or
        // overflow: an 800x200 picture in a 391x100 control gives 78200 <= 80000, so it is drawn
        // 391 wide and 200 * 391 / 800 = 97 high.
        h = w ? int(int64_t(h) * cw / w) : 0;
        w = cw;
      } else {
        // The height is the limit: the same picture in a 391x50 control gives 78200 > 40000, so it
        // is drawn 200 wide and 50 high.
        w = h ? int(int64_t(w) * ch / h) : 0;
        h = ch;
      }
    } else {
      w = cw;
      h = ch;
    }
  } else if (FProportionnel && (w > cw || h > ch)) {
    // Proportional alone only shrinks.
    if (int64_t(cw) * h <= int64_t(ch) * w) {
      // A 100x50 picture in a 50x50 control becomes 50x25; one that already fits never gets here
      // and keeps its size.
      h = int(int64_t(h) * cw / w);
      w = cw;
    } else {
      w = int(int64_t(w) * ch / h);
      h = ch;
    }
  }
  // A graphic larger than the control starts at a negative offset: 80 wide in 50 gives -15, so
  // both sides lose the same amount.
  if (FCentre)
    return Bounds((cw - w) / 2, (ch - h) / 2, w, h);
  return Bounds(0, 0, w, h);
}

void TImageAPropos::Paint()
{
  if (!FImage || FImage->Empty())
    return;
  FImage->Draw(Canvas(), RectangleImage());
}

// ---- TFicheAProposDe ---------------------------------------------------------------------

TFicheAProposDe::TFicheAProposDe(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TFicheAProposDe::~TFicheAProposDe() = default;

// Sizes are scaled from their 96 DPI values to the form's current DPI. Positions that depend on a
// caption or an image are left for Remplir and Disposer.
void TFicheAProposDe::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheAProposDe");
  SetCaption(FicheAProposDe_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetMaximiser(false);
  // Until the first layout, which fixes the size.
  SetResizeable(true);
  FLargeurContenu = D(LargeurContenuConception);
  // The width is final, 391 + 2 * 10 = 411 at 96 DPI; the height is a placeholder that Disposer
  // replaces.
  SetClientSize(FLargeurContenu + 2 * D(Marge), D(200));

  FImage1 = Creer<TImageAPropos>(this);
  FImage1->SetName("Image1");
  FImage1->SetAlign(alTop);
  FImage1->SetCentre(true);
  FImage1->SetProportionnel(true);
  // Stretched with its ratio kept, the picture grows or shrinks to fit, and centring splits the
  // free space evenly. Disposer's flag position counts on this.
  FImage1->SetEtire(true);
  FImage1->SetParent(this);

  FImageFlagPays = Creer<TImageAPropos>(this);
  FImageFlagPays->SetName("ImageFlagPays");
  FImageFlagPays->SetCentre(true);
  // The flag's width is then known as soon as it is loaded; Disposer needs it to align the flag on
  // the right.
  FImageFlagPays->SetAutoTaille(true);
  FImageFlagPays->SetAnchors({akTop, akRight});
  FImageFlagPays->SetVisible(false);
  FImageFlagPays->SetParent(this);

  FPanelCopyRight = Creer<TVnSkinPanel>(this);
  FPanelCopyRight->SetName("PanelCopyRight");
  FPanelCopyRight->SetCaption("");
  FPanelCopyRight->SetBevelOuter(bvNone);
  // Starts 3 pixels left of the margin, at 7 for 96 DPI; Disposer uses the same offset and the two
  // must stay equal.
  FPanelCopyRight->SetBounds(D(Marge) - D(3), 0, FLargeurContenu, D(HauteurPanelCopyRight));
  FPanelCopyRight->SetParent(this);

  FImageIconeProduit = Creer<TImageAPropos>(this);
  FImageIconeProduit->SetName("ImageIconeProduit");
  FImageIconeProduit->SetCentre(true);
  FImageIconeProduit->SetBounds(0, D(HautIcone), D(CoteIcone), D(CoteIcone));
  FImageIconeProduit->SetParent(FPanelCopyRight);

  FLabelNomApplication = Creer<TVnLabel>(this);
  FLabelNomApplication->SetName("LabelNomApplication");
  FLabelNomApplication->SetAutoSize(true);
  FLabelNomApplication->SetWordWrap(false);
  FLabelNomApplication->SetParent(FPanelCopyRight);

  FCopyright = Creer<TVnLabel>(this);
  FCopyright->SetName("Copyright");
  FCopyright->SetAutoSize(true);
  FCopyright->SetWordWrap(false);
  FCopyright->SetLeft(0);
  FCopyright->SetTop(D(HautLignesBas));
  FCopyright->SetParent(FPanelCopyRight);

  FLabelWebML = Creer<TVnLabel>(this);
  FLabelWebML->SetName("LabelWebML");
  FLabelWebML->SetAutoSize(true);
  FLabelWebML->SetTop(D(HautLignesBas));
  FLabelWebML->SetLblStyle(lHyperText);
  FLabelWebML->OnClick = TNotifyEvent(this, &TFicheAProposDe::LabelWebMLClick);
  FLabelWebML->SetParent(FPanelCopyRight);

  FPanelFermer = Creer<TVnSkinPanel>(this);
  FPanelFermer->SetName("PanelFermer");
  FPanelFermer->SetCaption("");
  FPanelFermer->SetBevelOuter(bvNone);
  FPanelFermer->SetBounds(0, 0, ClientWidth(), D(HauteurPanelFermer));
  FPanelFermer->SetParent(this);

  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetCaption(FicheAProposDe_RS_Fermer.Texte());
  FBtnFermer->SetCancel(true);
  FBtnFermer->SetModalResult(mrCancel);
  FBtnFermer->SetBounds(0, (D(HauteurPanelFermer) - D(HauteurBouton)) / 2, D(LargeurBouton), D(HauteurBouton));
  FBtnFermer->SetParent(FPanelFermer);

  // Connected last: the handler tests only the panel for null, then uses the name label, the icon
  // and the link, which must all exist by then.
  FPanelCopyRight->OnResize = TNotifyEvent(this, &TFicheAProposDe::PanelCopyRightResize);
  SetActiveControl(FBtnFermer);
}

// Accepts a null identity: the name stays empty and the images are hidden. The width is computed
// again from the current DPI, before Remplir, because the link is aligned on it.
void TFicheAProposDe::Initialiser(const IPtr<IInformationApplication>& AInformation)
{
  FInformation = AInformation;
  FLargeurContenu = ::AdapterAuDPI(LargeurContenuConception, GetCurrentPPI());
  Remplir();
}

void TFicheAProposDe::Remplir()
{
  SetCaption(FicheAProposDe_RS_Titre.Texte());
  FBtnFermer->SetCaption(FicheAProposDe_RS_Fermer.Texte());

  // Stays null for a form that does not implement the interface. The result can be ignored because
  // the filling methods test the pointer themselves.
  IPtr<IAProposDe> LAPropos;
  (void)Supports<IAProposDe>(static_cast<TComponent*>(this), LAPropos);
  RemplirImage(LAPropos.get());
  RemplirDrapeau();
  RemplirIcone(LAPropos.get());

  // The label's style owns its font: the bold one.
  FLabelNomApplication->SetLblStyle(LMainInformation);
  FLabelNomApplication->SetCaption(FInformation ? FInformation->LibelleVersion(NombreNumerosVersionAPropos, OptionsLibelleVersionAPropos)
                                                : std::string());
  FCopyright->SetWordWrap(false);
  FCopyright->SetCaption(std::string(SigneCopyright) + FicheAProposDe_RS_MentionEditeur.Texte());
  FLabelWebML->SetLblStyle(lHyperText);
  FLabelWebML->SetCaption(FicheAProposDe_RS_CreditsComposants.Texte());
  // The new captions have changed the widths of the auto-sized labels but not necessarily the
  // panel's size, so no resize event can be counted on.
  PanelCopyRightResize(nullptr);
}

void TFicheAProposDe::RemplirImage(IAProposDe* AAPropos)
{
  try {
    std::unique_ptr<TJPEGImage> LImage = ChargerJpegRessource(AAPropos && FInformation ? AAPropos->NomRessourceImage(FInformation) : "");
    // Read before the move, which leaves LImage null. The file's pixels count as 96 DPI pixels,
    // and the stretched picture follows the scaled height.
    const int LHauteur = ::AdapterAuDPI(LImage->Height(), GetCurrentPPI());
    FImage1->SetImage(std::move(LImage));
    FImage1->SetHeight(LHauteur);
    FImage1->SetVisible(true);
  } catch (const std::exception&) {
    // Also drops the picture of an earlier identity; Disposer then sees a hidden image and closes
    // the space it would have taken.
    FImage1->SetImage(nullptr);
    FImage1->SetVisible(false);
  }
}

void TFicheAProposDe::RemplirDrapeau()
{
  const bool LEtranger = FInformation && EstEtranger(FInformation->GetPaysDistribution());
  FImageFlagPays->SetVisible(LEtranger);
  if (!LEtranger) {
    // Without this the flag of an earlier identity would stay in memory behind the hidden control.
    FImageFlagPays->SetImage(nullptr);
    return;
  }
  try {
    // The toolkit's usual loader hides a missing picture behind a red square: here it hides the flag.
    auto LDrapeau = std::make_unique<TVnPngImage>();
    // Loaded into a local object first, so the control receives only a flag that was read
    // completely.
    LDrapeau->LoadFromResourceName(0, NomRessourceDrapeau(FInformation->GetPaysDistribution()));
    FImageFlagPays->SetImage(std::move(LDrapeau));
  } catch (const std::exception&) {
    FImageFlagPays->SetImage(nullptr);
    FImageFlagPays->SetVisible(false);
  }
}

// The icon control neither stretches nor sizes itself: the PNG is drawn at its own pixel size,
// centred in the scaled 32-pixel square.
void TFicheAProposDe::RemplirIcone(IAProposDe* AAPropos)
{
  try {
    const std::string LNom = AAPropos && FInformation ? AAPropos->NomRessourceIcone(FInformation) : "";
    auto LIcone = std::make_unique<TVnPngImage>();
    LIcone->LoadFromResourceName(0, LNom);
    FImageIconeProduit->SetImage(std::move(LIcone));
    FImageIconeProduit->SetVisible(true);
  } catch (const std::exception&) {
    FImageIconeProduit->SetImage(nullptr);
    FImageIconeProduit->SetVisible(false);
  }
}

// The order matters: the name is centred first, then the icon is placed from the name's left edge.
void TFicheAProposDe::PanelCopyRightResize(TObject*)
{
  if (!FPanelCopyRight)
    return;
  const int LLargeur = FPanelCopyRight->ClientWidth();
  const int D5 = ::AdapterAuDPI(Gouttiere, GetCurrentPPI());
  const int LMilieuIcone = FImageIconeProduit->GetTop() + FImageIconeProduit->GetHeight() / 2;
  // At 96 DPI, a name 201 wide in a panel of 391 starts at 95, which puts the icon at 95 - 5 - 32
  // = 58.
  FLabelNomApplication->SetLeft((LLargeur - FLabelNomApplication->GetWidth()) / 2);
  FLabelNomApplication->SetTop(LMilieuIcone - FLabelNomApplication->GetHeight() / 2);
  FImageIconeProduit->SetLeft(FLabelNomApplication->GetLeft() - D5 - FImageIconeProduit->GetWidth());
  // Aligned on the content width, not on the panel's current width.
  FLabelWebML->SetLeft(FLargeurContenu - FLabelWebML->GetWidth());
}

void TFicheAProposDe::Disposer()
{
  if (FDisposee)
    return;
  FDisposee = true;
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const int M = D(Marge), G = D(Gouttiere);
  // The width comes first because the picture, aligned at the top, takes its own width from the
  // form.
  SetClientSize(FLargeurContenu + 2 * M, ClientHeight());

  // The flag at the top right corner of the picture as drawn.
  int LDroiteImage = FImage1->GetLeft() + FImage1->GetWidth();
  const TRect LRectImage = FImage1->RectangleImage();
  // Only a picture narrower than its control needs the correction. The +1 matches the rounding of
  // RectangleImage: 300 drawn in 411 starts at 55 and ends at 355, and 411 - (111 + 1) / 2 is also
  // 355.
  if (FImage1->GetCentre() && !LRectImage.IsEmpty() && LRectImage.Width() < FImage1->GetWidth())
    LDroiteImage -= (FImage1->GetWidth() - LRectImage.Width() + 1) / 2;
  FImageFlagPays->SetLeft(LDroiteImage - D(DecalageDrapeau) - FImageFlagPays->GetWidth());
  FImageFlagPays->SetTop(FImage1->GetTop() + D(DecalageDrapeau));

  // Without a picture, a small gap stands in for it above the panel.
  const int LHautPanel = FImage1->GetVisible() ? FImage1->GetTop() + FImage1->GetHeight() : G;
  FPanelCopyRight->SetBounds(M - D(3), LHautPanel, FLargeurContenu, FPanelCopyRight->GetHeight());
  PanelCopyRightResize(nullptr);

  FPanelFermer->SetBounds(0, FPanelCopyRight->GetTop() + FPanelCopyRight->GetHeight() + 2 * G, ClientWidth(), FPanelFermer->GetHeight());
  FBtnFermer->SetLeft(FPanelFermer->ClientWidth() - M - FBtnFermer->GetWidth());
  SetClientSize(ClientWidth(), FPanelFermer->GetTop() + FPanelFermer->GetHeight() + G);
  SetResizeable(false);
}

// The latest point before display, when the captions and images to be measured are in place.
void TFicheAProposDe::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  Disposer();
}

void TFicheAProposDe::DoShow()
{
  TVnSkinForm::DoShow();
  if (FBtnFermer && FBtnFermer->CanFocus())
    FBtnFermer->SetFocus();
}

void TFicheAProposDe::LabelWebMLClick(TObject*)
{
  // The product named with its one-number version, as the notices name it in their text.
  AfficherMentionsLegales(BitsUtilisationCreditsAPropos, FInformation ? FInformation->LibelleVersion(1, 0) : std::string());
}

// The address is the caption of the clicked label, so one handler serves several labels. A null
// sender or one that is not a label fails the cast and nothing is opened.
void TFicheAProposDe::LabelWebClick(TObject* ASender)
{
  auto* LLabel = dynamic_cast<TCustomLabel*>(ASender);
  if (LLabel && !LLabel->GetCaption().empty())
    (void)LancerViaShell(LLabel->GetCaption(), {}, "", "open", false, SW_SHOWNORMAL, false);
}

// Same rule as LabelWebClick; the prefix makes the shell hand the address to the mail program.
void TFicheAProposDe::LabelMailClick(TObject* ASender)
{
  auto* LLabel = dynamic_cast<TCustomLabel*>(ASender);
  if (LLabel && !LLabel->GetCaption().empty())
    (void)LancerViaShell("mailto:" + LLabel->GetCaption(), {}, "", "open", false, SW_SHOWNORMAL, false);
}

// ---- TFicheAProposDeHalvec ---------------------------------------------------------------

std::string NomRessourceImageAProposHalvec(TypeProduitVarneth AProduit)
{
  // Both Brevane editions share one picture. An empty name means that the product has none.
  switch (AProduit) {
    case PVN_KLT: return "AProposKlt";
    case PVN_BREVANE:
    case PVN_BREVANEJNV: return "AProposBRV";
    default: return "";
  }
}

// The genre selects a column and the product a row: PVN_BREVANE with GAI_AdminRelais gives column
// 3, "IconeRelaisBV".
std::string NomRessourceIconeAProposHalvec(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre)
{
  // Columns: single-user, client, data server, relay, HTTP server; the administration consoles
  // of a kind show the icon of that kind.
  enum { cMonoposte, cClient, cServeur, cRelais, cHttp };
  int LColonne = cMonoposte;
  switch (AGenre) {
    case GAI_Monoposte: LColonne = cMonoposte; break;
    case GAI_Client: LColonne = cClient; break;
    case GAI_ServeurDonnees:
    case GAI_AdminServeurDonnees: LColonne = cServeur; break;
    case GAI_Relais:
    case GAI_AdminRelais: LColonne = cRelais; break;
    case GAI_ServeurHttp:
    case GAI_AdminServeurHttp: LColonne = cHttp; break;
    // Leaving here keeps the column within 0 to 4 for the tables below.
    default: return "";
  }
  // Each row follows the order of the enum and needs five entries; an empty one marks a pair
  // without an icon. A new genre column has to be added to every row.
  static constexpr const char* Klt[] = {"IconeMonoposteKlt", "IconeClientKlt", "IconeServeurKlt", "IconeRelaisKlt", ""};
  static constexpr const char* Brevane[] = {"IconeMonoposteBV", "IconeClientBV", "IconeServeurBV", "IconeRelaisBV", "IconeBVNet"};
  static constexpr const char* Junvel[] = {"", "IconeClientBVJnv", "IconeServeurBVJnv", "", ""};
  switch (AProduit) {
    case PVN_KLT: return Klt[LColonne];
    case PVN_BREVANE: return Brevane[LColonne];
    case PVN_BREVANEJNV: return Junvel[LColonne];
    default: return "";
  }
}

std::string TFicheAProposDeHalvec::NomRessourceImage(const IPtr<IInformationApplication>& AInformation)
{
  return AInformation ? NomRessourceImageAProposHalvec(AInformation->GetProduit()) : "";
}

std::string TFicheAProposDeHalvec::NomRessourceIcone(const IPtr<IInformationApplication>& AInformation)
{
  return AInformation ? NomRessourceIconeAProposHalvec(AInformation->GetProduit(), AInformation->GetGenre()) : "";
}
