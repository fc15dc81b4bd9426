/*
 * Lays out a message as an HTML view, a panel of named controls and a bottom check box, and sizes
 * the frame to fit them. A box makes its frame in its constructor, installs it as its control,
 * then ties the two through TVnCustomNCheckBox. From then on a text or an added control goes to
 * the frame, which rebuilds, and then the dialog recomputes its dimensions. The list of keys and
 * controls in the frame is the shared state behind the operations by name. The delay object is
 * separate: it stops its timer, sets the modal result and asks a modal window to close.
 */
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int MargeHautCheckBoxBas = 15;
constexpr const char* SeparateurParties = "<br />";
constexpr const char* PartieGrasse = "<div style=\"font-weight: bold;\">%s</div>";
constexpr const char* PartieSimple = "<div>%s</div>";

// Every character up to the space, at both ends (UTF-8 sequences lie above it).
std::string Rogner(const std::string& ATexte)
{
  // The text kept is the half-open range from d to f: two spaces, "Oui" and a newline give d = 2
  // and f = 5, hence three characters. A blank text ends with d equal to f and gives an empty
  // string. Without the unsigned cast, UTF-8 bytes could compare as negative and be trimmed.
  size_t d = 0, f = ATexte.size();
  while (d < f && static_cast<unsigned char>(ATexte[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(ATexte[f - 1]) <= ' ')
    --f;
  return ATexte.substr(d, f - d);
}

int HauteurAvecMarges(TControl* AControle)
{
  return AControle->GetHeight() + AControle->Margins().GetTop() + AControle->Margins().GetBottom();
}

std::string Partie(const char* AModele, const std::string& ATexte) { return Format(AModele, {ATexte}); }
}  // namespace

// ---- The frame --------------------------------------------------------------------------------------

TFrameNCheckBox::TFrameNCheckBox(TComponent* AOwner) : TVnFrame(AOwner)
{
  const int LDPI = GetCurrentPPI();
  SetParentColor(true);
  Padding().SetLeft(::AdapterAuDPI(RetraitFrameNCheckBox, LDPI));
  SetBounds(0, 0, ::AdapterAuDPI(LargeurMinimaleCorpsDialogue, LDPI), ::AdapterAuDPI(HauteurMinimaleCorpsDialogue, LDPI));
  // The constraints are read, changed and written back, so the limits other than the maximum
  // height keep their values.
  TSizeConstraints LContraintes = GetConstraints();
  LContraintes.MaxHeight = ::AdapterAuDPI(HauteurMaxFrameNCheckBox, LDPI);
  SetConstraints(LContraintes);

  FHTMLViewer = Creer<TVnHTMLViewer>(this);
  FHTMLViewer->SetRemoveScroll(true);
  FHTMLViewer->SetAlignWithMargins(true);
  FHTMLViewer->Margins().Definir(0, 0, 0, 0);
  FHTMLViewer->SetAlign(alTop);
  FHTMLViewer->SetParent(this);

  FPanelCheckBox = Creer<TVnSkinPanel>(this);
  FPanelCheckBox->SetBevelOuter(bvNone);
  FPanelCheckBox->SetBevelInner(bvNone);
  FPanelCheckBox->SetParentColor(true);
  FPanelCheckBox->SetAlignWithMargins(true);
  FPanelCheckBox->Margins().Definir(::AdapterAuDPI(RetraitFrameNCheckBox, LDPI), 0, 0, 0);
  FPanelCheckBox->SetAlign(alTop);
  FPanelCheckBox->SetHeight(0);
  FPanelCheckBox->SetParent(this);
  // The panel stays hidden and without height until AjouterControle shows it, so Reconstruire
  // leaves it out of the layout of a plain message.
  FPanelCheckBox->Hide();

  FCheckBoxBas = Creer<TVnCheckBox>(this);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAlignWithMargins(true);
  FCheckBoxBas->Margins().Definir(0, ::AdapterAuDPI(MargeHautCheckBoxBas, LDPI), 0, 0);
  FCheckBoxBas->SetAlign(alTop);
  FCheckBoxBas->SetCaption("");
  FCheckBoxBas->SetParent(this);
  FCheckBoxBas->Hide();
}

bool TFrameNCheckBox::DefinirTexte(TypeTexte AGenre, const std::string& ATexte)
{
  // An unchanged text skips the rebuild, and with it a reload of the viewer.
  if (FTextes[AGenre] == ATexte)
    return false;
  FTextes[AGenre] = ATexte;
  Reconstruire();
  return true;
}

// Joins the parts in display order. An empty part adds neither its block nor a separator: a
// message title and a question text alone give two blocks with a single break between them.
std::string TFrameNCheckBox::ConstruireHTML() const
{
  std::string LHTML;
  auto Ajouter = [&](const char* AModele, const std::string& ATexte, bool AEchapper) {
    if (ATexte.empty())
      return;
    if (!LHTML.empty())
      LHTML += SeparateurParties;
    LHTML += Partie(AModele, AEchapper ? LignesVersHTML(ATexte) : ATexte);
  };
  Ajouter(PartieGrasse, FTextes[ttTitreMessage], true);
  // The message text is the one part that can go in as raw HTML; the titles and the question text
  // are converted whatever the flag says.
  Ajouter(PartieSimple, FTextes[ttTexteMessage], !FDisplayHTML);
  Ajouter(PartieGrasse, FTextes[ttTitreQuestion], true);
  Ajouter(PartieSimple, FTextes[ttTexteQuestion], true);
  return LHTML;
}

void TFrameNCheckBox::Reconstruire()
{
  // The bottom box is updated first because its visibility and height enter the room computed for
  // the viewer below.
  const std::string& LBas = FTextes[ttCheckBoxBas];
  FCheckBoxBas->SetVisible(!LBas.empty());
  FCheckBoxBas->SetCaption(LBas);

  FHTML = ConstruireHTML();
  FHTMLViewer->SetVisible(!FHTML.empty());
  if (!FHTML.empty()) {
    // The room left is the maximum height less the visible parts. With a maximum of 450, no viewer
    // margins, a hidden panel and a bottom box 17 high with a top margin of 15, the viewer may
    // take 418.
    int LDisponible = GetConstraints().MaxHeight - FHTMLViewer->Margins().GetTop() - FHTMLViewer->Margins().GetBottom();
    if (FCheckBoxBas->GetVisible())
      LDisponible -= HauteurAvecMarges(FCheckBoxBas);
    if (FPanelCheckBox->GetVisible())
      LDisponible -= HauteurAvecMarges(FPanelCheckBox);
    // The limit holds for the load only and is reset to 0 after it. It stays at least 1 even when
    // the other parts use up the whole height.
    FHTMLViewer->SetContraintesTaille(0, std::max(1, LDisponible));
    (void)FHTMLViewer->ChargerHTML(FHTML);
    FHTMLViewer->SetContraintesTaille(0, 0);
  }

  std::vector<TControl*> LPile;
  // The order of this list is the stacking order from top to bottom.
  for (TControl* c : {static_cast<TControl*>(FHTMLViewer), static_cast<TControl*>(FPanelCheckBox), static_cast<TControl*>(FCheckBoxBas)})
    if (c->GetVisible())
      LPile.push_back(c);
  const int LBas2 = OrdonnerControlesAlignes(LPile);
  // The frame takes what its parts need, within its maximum height.
  int LHauteur = LBas2 + Padding().GetTop() + Padding().GetBottom();
  if (GetConstraints().MaxHeight > 0)
    LHauteur = std::min(LHauteur, GetConstraints().MaxHeight);
  // With nothing visible the frame keeps its current height instead of shrinking to its padding.
  if (!LPile.empty())
    SetHeight(LHauteur);
}

void TFrameNCheckBox::AjouterControle(TControl* AControle, const std::string& ANom, int APosition, int ANiveau)
{
  FPanelCheckBox->Show();
  AControle->SetAlignWithMargins(true);
  TMarges& m = AControle->Margins();
  // The control's own left margin is the indent unit: a margin of 3 gives 0 at level 0 and 6 at
  // level 2. The bottom margin is kept as the gap to the next control.
  m.Definir(ANiveau * m.GetLeft(), 0, 0, m.GetBottom());
  AControle->SetAlign(alTop);
  AControle->SetParent(FPanelCheckBox);
  // Keys are not checked for duplicates; ControleNomme returns the first match in list order.
  const std::string LCle = ANom.empty() ? AControle->GetCaption() : ANom;
  // With three controls listed, position 1 inserts before the second, while -1 or 3 appends.
  if (APosition >= 0 && APosition < static_cast<int>(FListe.size()))
    FListe.insert(FListe.begin() + APosition, {LCle, AControle});
  else
    FListe.emplace_back(LCle, AControle);
  // The panel gets its height first, since Reconstruire subtracts that height from the viewer's
  // room and stacks the panel with it.
  DisposerPanel();
  Reconstruire();
}

void TFrameNCheckBox::DisposerPanel()
{
  // The panel's width first: it was hidden until the first addition.
  Realign();
  std::vector<TControl*> LControles;
  for (auto& [LNom, c] : FListe) {
    if (auto* b = dynamic_cast<TButtonChoix*>(c)) {
      // A choice button keeps its own width whatever the panel's.
      TMarges& m = b->Margins();
      // The right margin absorbs the spare width: a panel 400 wide with a left margin of 0 and a
      // button of 120 gives 280. It stops at 0 when the panel is narrower than the button.
      m.Definir(m.GetLeft(), m.GetTop(), std::max(0, FPanelCheckBox->GetWidth() - m.GetLeft() - b->LargeurPropre()), m.GetBottom());
    }
    LControles.push_back(c);
  }
  FPanelCheckBox->SetHeight(OrdonnerControlesAlignes(LControles));
}

TControl* TFrameNCheckBox::ControleNomme(const std::string& ANom) const
{
  for (const auto& [LNom, c] : FListe)
    if (LNom == ANom)
      return c;
  throw EArgumentException(Format(FrameNCheckBox_RS_NomInconnu_S.Texte(), {ANom}));
}

// ---- The tie between a box and its frame --------------------------------------------------------------

namespace
{
// The named control when it is a check box or a radio button; raises otherwise.
template <class F>
auto SurCase(const TFrameNCheckBox& AFrame, const std::string& ANom, F AAction)
{
  TControl* c = AFrame.ControleNomme(ANom);
  if (auto* LCase = dynamic_cast<TVnCheckBox*>(c))
    return AAction(LCase);
  if (auto* LRadio = dynamic_cast<TVnRadioButton*>(c))
    return AAction(LRadio);
  throw EArgumentException(Format(FrameNCheckBox_RS_PasUneCase_S.Texte(), {ANom}));
}
}  // namespace

void TVnCustomNCheckBox::Recalculer()
{
  // Without a dialog the frame still changes; only the resizing is skipped.
  if (FParent)
    FParent->CalculerDimensions(true);
}

// The size is recomputed even when the trimmed text equals the stored one and the frame did not
// rebuild.
void TVnCustomNCheckBox::SetTexte(TFrameNCheckBox::TypeTexte AGenre, const std::string& ATexte)
{
  (void)FFrameNCheck->DefinirTexte(AGenre, Rogner(ATexte));
  Recalculer();
}

void TVnCustomNCheckBox::SetDisplayHTML(bool A)
{
  // The flag is read by ConstruireHTML, so it counts from the frame's next rebuild.
  FFrameNCheck->SetDisplayHTML(A);
  Recalculer();
}

bool TVnCustomNCheckBox::GetCheckBoxBasChecked() const { return FFrameNCheck->CheckBoxBas()->GetChecked(); }
void TVnCustomNCheckBox::SetCheckBoxBasChecked(bool A) { FFrameNCheck->CheckBoxBas()->SetChecked(A); }
bool TVnCustomNCheckBox::GetCheckBoxBasEnabled() const { return FFrameNCheck->CheckBoxBas()->GetEnabled(); }
void TVnCustomNCheckBox::SetCheckBoxBasEnabled(bool A) { FFrameNCheck->CheckBoxBas()->SetEnabled(A); }

bool TVnCustomNCheckBox::GetCheckBoxChecked(const std::string& ANom) const
{
  return SurCase(*FFrameNCheck, ANom, [](auto* c) { return c->GetChecked(); });
}

void TVnCustomNCheckBox::SetCheckBoxChecked(const std::string& ANom, bool A)
{
  SurCase(*FFrameNCheck, ANom, [A](auto* c) { c->SetChecked(A); });
}

TNotifyEvent TVnCustomNCheckBox::GetCheckBoxOnClick(const std::string& ANom) const
{
  return SurCase(*FFrameNCheck, ANom, [](auto* c) { return c->OnClick; });
}

void TVnCustomNCheckBox::SetCheckBoxOnClick(const std::string& ANom, TNotifyEvent A)
{
  SurCase(*FFrameNCheck, ANom, [A](auto* c) { c->OnClick = A; });
}

// Works on choice buttons too, as it does not go through SurCase; an unknown name still raises.
bool TVnCustomNCheckBox::GetCheckBoxEnabled(const std::string& ANom) const { return FFrameNCheck->ControleNomme(ANom)->GetEnabled(); }

void TVnCustomNCheckBox::SetCheckBoxEnabled(const std::string& ANom, bool A) { FFrameNCheck->ControleNomme(ANom)->SetEnabled(A); }

// Counts the visible entries of the list, radio and choice buttons included. The bottom check box
// is not in that list.
int TVnCustomNCheckBox::GetNbCheckBox() const
{
  const auto& l = FFrameNCheck->Liste();
  return static_cast<int>(std::count_if(l.begin(), l.end(), [](const auto& e) { return e.second->GetVisible(); }));
}

std::string TVnCustomNCheckBox::GetNomIemeCheckBoxVisible(uint32_t AIeme) const
{
  uint32_t n = 0;
  // The index starts at 0 and n advances on visible controls only: with A hidden and B and C
  // visible, 0 gives B, 1 gives C and 2 gives an empty string.
  for (const auto& [LNom, c] : FFrameNCheck->Liste())
    if (c->GetVisible() && n++ == AIeme)
      return LNom;
  return {};
}

namespace
{
template <class C>
C* NouvelleCase(TFrameNCheckBox* AFrame, const std::string& ATexte, bool AChecked, TNotifyEvent AOnClick)
{
  auto* c = Creer<C>(AFrame);
  c->SetWordWrap(true);
  // The initial state is set before OnClick is attached, so setting it cannot call the caller's
  // handler.
  c->SetChecked(AChecked);
  c->SetCaption(ATexte);
  c->OnClick = AOnClick;
  c->SetTargetHeight(AFrame->GetHeight());
  return c;
}
}  // namespace

void TVnCustomNCheckBox::AjouterUneCheckBox(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                                            TNotifyEvent AOnClick)
{
  FFrameNCheck->AjouterControle(NouvelleCase<TVnCheckBox>(FFrameNCheck, ATexte, AChecked, AOnClick), ANom, APosition, ANiveau);
  Recalculer();
}

void TVnCustomNCheckBox::AjouterUnRadioButton(const std::string& ATexte, int ANiveau, const std::string& ANom, int APosition, bool AChecked,
                                              TNotifyEvent AOnClick)
{
  FFrameNCheck->AjouterControle(NouvelleCase<TVnRadioButton>(FFrameNCheck, ATexte, AChecked, AOnClick), ANom, APosition, ANiveau);
  Recalculer();
}

void TVnCustomNCheckBox::AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int APosition, TNotifyEvent AOnClick)
{
  auto* b = Creer<TButtonChoix>(FFrameNCheck);
  b->SetGroupeAlignementIndex(0);
  b->SetCaption(ATitre);
  b->OnClick = AOnClick;
  // Must follow the caption and precede AjouterControle: the panel then stretches the button, and
  // DisposerPanel needs the width noted here to undo that.
  b->NoterLargeurPropre();
  FFrameNCheck->AjouterControle(b, ANom, APosition, 0);
  Recalculer();
}

// ---- The boxes --------------------------------------------------------------------------------------

TVnSkinBoiteDeDialogueNCheckBox::TVnSkinBoiteDeDialogueNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons, const std::string& ATitre)
    : TVnBoiteDeDialogueGenerale(AOwner, ABoutons, ATitre, nullptr)
{
  // The base receives no control because the frame needs the box as its owner. Lier comes before
  // any INCheckBoxable call can work, as the delegate dereferences the object it creates.
  TFrameNCheckBox* LFrame = NouvelleFrame(this);
  DefinirControle(LFrame);
  Lier(this, LFrame);
}

void TVnSkinBoiteDeDialogueNCheckBox::AfterConstruction()
{
  TVnBoiteDeDialogueGenerale::AfterConstruction();
  // Called here and not in the constructor, where a virtual call would not reach the override of a
  // derived class. The variants with a delay create their delay object at this point.
  Initialiser();
}

TVnConfirmationNCheckBox::TVnConfirmationNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons) : TVnConfirmation(AOwner, ABoutons, nullptr)
{
  TFrameNCheckBox* LFrame = NouvelleFrame(this);
  DefinirControle(LFrame);
  Lier(this, LFrame);
}

void TVnConfirmationNCheckBox::AfterConstruction()
{
  TVnConfirmation::AfterConstruction();
  Initialiser();
}

TVnInformationNCheckBox::TVnInformationNCheckBox(TComponent* AOwner, TVnBDBoutons ABoutons)
    : TVnInformation(AOwner, ABoutons + TVnBDBoutons{VnBFermer}, nullptr)
{
  TFrameNCheckBox* LFrame = NouvelleFrame(this);
  DefinirControle(LFrame);
  Lier(this, LFrame);
}

void TVnInformationNCheckBox::AfterConstruction()
{
  TVnInformation::AfterConstruction();
  Initialiser();
}

// ---- The delay ----------------------------------------------------------------------------------------

TVnCustomDelai::TVnCustomDelai(TComponent* AOwner, TVnCustomBoiteDeDialogue* ABoite) : TComponent(AOwner), FBoite(ABoite) {}

uint32_t TVnCustomDelai::GetDelai() const { return FTimer ? FTimer->GetInterval() : 0; }

void TVnCustomDelai::SetDelai(uint32_t AMillisecondes)
{
  if (!FBoite)
    return;
  if (AMillisecondes == 0) {
    if (FTimer) {
      TTimer* t = FTimer;
      // The member is cleared before the timer is freed, so it never points to a destroyed object
      // and GetDelai answers 0.
      FTimer = nullptr;
      t->Free();
    }
    return;
  }
  if (!FTimer)
    FTimer = Creer<TTimer>(this);
  // Stopping and restarting makes the full interval run again: 5000 set three seconds into an
  // earlier delay falls due five seconds from now.
  FTimer->SetEnabled(false);
  FTimer->SetInterval(AMillisecondes);
  FTimer->SetOnTimer(TNotifyEvent(this, &TVnCustomDelai::SurTimer));
  FTimer->SetEnabled(true);
}

void TVnCustomDelai::SurDelaiEcoule()
{
  if (!FBoite)
    return;
  // A TTimer fires repeatedly, so it is stopped before the box is closed.
  if (FTimer)
    FTimer->SetEnabled(false);
  FBoite->SetModalResult(mrOk);
  // A box that is not modal only receives the result. HandleAllocated is tested first so that
  // reading Handle does not create a window just to close it.
  if (FBoite->GetFormState().Contient(fsModal) && FBoite->HandleAllocated())
    SendMessage(FBoite->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}
