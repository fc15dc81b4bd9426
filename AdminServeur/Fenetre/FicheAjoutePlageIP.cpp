/*
 * Lets the user enter IP addresses either as one block, an address with a prefix length, or as a
 * range from a first to a last address that is converted into blocks. Each mode keeps its own
 * value, FBloc or FPlage, and the checked radio button decides which of the two ADesBlocs and
 * AjouterBlocs use. A click on an address field opens an in-place entry whose text goes to
 * ValiderSaisieAdresse, which updates the value, the fields and the Valider button. The mask list
 * is rebuilt for each accepted address, and its position alone encodes the chosen prefix length.
 */
#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "AdminServeur/Fenetre/EditionBlocsIp.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 520;
// Sizes in this group are unscaled; the construction code passes them through D, which adapts them
// to the form's current DPI.
constexpr int HauteurClient = 255;
constexpr int Marge = 10;
constexpr int HauteurPanelBoutons = 26;
constexpr int HauteurPanelModes = 28;
constexpr int LargeurBouton = 75;
constexpr int LargeurChampAdresse = 250;
constexpr int LargeurComboMasque = 90;
constexpr int LargeurListeBlocs = 200;
constexpr int HauteurListeBlocs = 98;
constexpr int HauteurElementListeBlocs = 14;
constexpr int MargeColonnesMasques = 5;
// The longest address text, an IPv6 address with an IPv4 tail.
constexpr int LongueurMaxAdresse = 39;

// 4 bytes give 32 and 16 bytes give 128, which is also the longest prefix length of that family;
// an empty address gives 0.
int LongueurEnBits(const TOctetsIp& AAdresse) { return static_cast<int>(AAdresse.size()) * 8; }

// The parts of an IPv4 mask entry: "/n", the dotted mask, the note (up to three).
std::vector<std::string> PartiesEntree(const std::string& AEntree)
{
  std::vector<std::string> LParties;
  size_t LDebut = 0;
  while (LParties.size() < 2) {
    const size_t p = AEntree.find(';', LDebut);
    if (p == std::string::npos)
      break;
    LParties.push_back(AEntree.substr(LDebut, p - LDebut));
    LDebut = p + 1;
  }
  LParties.push_back(AEntree.substr(LDebut));
  return LParties;
}

std::string EntreeMasqueIPv4(int n)
{
  TOctetsIp LMasque(4, 0);
  for (int i = 0; i < n; ++i)
    LMasque[static_cast<size_t>(i / 8)] |= static_cast<uint8_t>(0x80 >> (i % 8));
  std::string LEntree = "/" + std::to_string(n) + ";" + AdresseIPVersTexte(LMasque);
  const TChaineRessource* LNote = nullptr;
  // Just these five lengths carry a note; the others end after the dotted mask, and the drawing
  // code copes with the missing third part.
  switch (n) {
    case 0: LNote = &FicheAjoutePlageIP_RS_ToutesAdresses; break;
    case 8: LNote = &FicheAjoutePlageIP_RS_ClasseA; break;
    case 16: LNote = &FicheAjoutePlageIP_RS_ClasseB; break;
    case 24: LNote = &FicheAjoutePlageIP_RS_ClasseC; break;
    case 32: LNote = &FicheAjoutePlageIP_RS_CetteAdresse; break;
    default: break;
  }
  if (LNote)
    LEntree += ";" + LNote->Texte();
  return LEntree;
}
}  // namespace

TFicheAjoutePlageIP::TFicheAjoutePlageIP(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

// ---- Construction ------------------------------------------------------------------------------

int TFicheAjoutePlageIP::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

TVnLabel* TFicheAjoutePlageIP::Libelle(TWinControl* AParent, const char* ANom, const std::string& ACaption, int X, int Y, bool AItalique)
{
  // The italic variant uses the label class with a free font, since the font is replaced further
  // down.
  TVnLabel* l = AItalique ? Creer<TVnLabelPoliceLibre>(this) : Creer<TVnLabel>(this);
  l->SetName(ANom);
  l->SetAutoSize(true);
  l->SetCaption(ACaption);
  l->SetLeft(D(X));
  l->SetTop(D(Y));
  l->SetParent(AParent);
  if (AItalique) {
    // Works on a copy of the label's font, so that italic is added to the existing style and the
    // face and size stay as they are.
    TFont LPolice;
    LPolice.Assign(l->GetFont());
    LPolice.SetStyle(LPolice.GetStyle().Inclure(fsItalic));
    l->SetFont(LPolice);
  }
  return l;
}

TVnPanelEdit* TFicheAjoutePlageIP::Champ(TWinControl* AParent, const char* ANom, const std::string& AHint, int X, int Y)
{
  auto* c = Creer<TVnPanelEdit>(this);
  c->SetName(ANom);
  c->SetCaption("");
  c->SetBounds(D(X), D(Y), D(LargeurChampAdresse), 0);
  c->SetHint(AHint);
  c->SetParent(AParent);
  // The address fields share one handler, which finds the clicked field through its sender.
  c->OnClick = TNotifyEvent(this, &TFicheAjoutePlageIP::ChampAdresseClick);
  return c;
}

void TFicheAjoutePlageIP::ConstruireFiche()
{
  // Entry n stands at index n in both tables, and RemplirMasques relies on this to look an entry
  // up by its prefix length.
  for (int n = 0; n <= 32; ++n)
    FMasquesIPv4.push_back(EntreeMasqueIPv4(n));
  for (int n = 0; n <= 128; ++n)
    FMasquesIPv6.push_back("/" + std::to_string(n));

  SetName("FicheAjoutePlageIP");
  SetCaption(FicheAjoutePlageIP_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints({D(100), D(100), 0, 0});

  // The order matters: the first call creates the group box that the two mode panels take as
  // parent, and the settings below need the controls of both modes.
  ConstruireBoutonsEtModes();
  ConstruireModeBloc();
  ConstruireModePlage();

  // Hints on the first-address fields only, until an entry calls for the others.
  FChampAdresseBloc->SetShowHint(true);
  FChampPlageDebut->SetShowHint(true);
  FComboMasque->SetShowHint(false);
  FChampPlageFin->SetShowHint(false);
  FListeBlocsPlage->SetShowHint(false);
  FLabelIndication->SetVisible(false);
  FListeBlocsPlage->SetVisible(false);
  FLabelBlocsPlage->SetVisible(false);
  FComboMasque->SetEnabled(false);
  FChampPlageFin->SetEnabled(false);
  FBtnOk->SetEnabled(false);

  // The handler is called by hand to show the block panel and hide the range panel; as no block
  // has been entered yet, Valider stays disabled.
  SetCheckedSansClic(FRadioBloc, true);
  RadioConfigClick(FRadioBloc);
}

// Buttons.
void TFicheAjoutePlageIP::ConstruireBoutonsEtModes()
{
  // The row of buttons and the row of modes are created before the group box, which is aligned to
  // the client area and fills what they leave.
  TVnSkinPanel* LPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  const auto Bouton = [&](const char* ANom, TModalResult AResultat, const std::string& ACaption) {
    TVnButton* b = AjouterBoutonDialogue(this, LPanelBoutons, ANom, ACaption, D(LargeurBouton), D(3));
    b->SetModalResult(AResultat);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBtnAnnuler = Bouton("btnAnnuler", mrCancel, FicheAjoutePlageIP_RS_Annuler.Texte());
  // Makes the Escape key act as this button.
  FBtnAnnuler->SetCancel(true);
  FBtnOk = Bouton("btnOk", mrOk, FicheAjoutePlageIP_RS_Valider.Texte());

  // Mode choice.
  FPanelModes = CreerPanneauNu(this, nullptr, "VnSkinPanel1", alTop);
  // The height is set before the radio buttons are placed, because their vertical centring reads
  // the panel's client height.
  FPanelModes->SetHeight(D(HauteurPanelModes));
  FPanelModes->SetParent(this);
  const auto Radio = [&](const char* ANom, const std::string& ACaption) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetParent(FPanelModes);
    r->OnClick = TNotifyEvent(this, &TFicheAjoutePlageIP::RadioConfigClick);
    return r;
  };
  FRadioBloc = Radio("irdbtnConfigMasque", FicheAjoutePlageIP_RS_ParBloc.Texte());
  FRadioBloc->SetLeft(D(Marge));
  FRadioBloc->SetTop((FPanelModes->ClientHeight() - FRadioBloc->GetHeight()) / 2);
  FRadioPlage = Radio("irdbtnConfigPlage", FicheAjoutePlageIP_RS_ParPlage.Texte());
  // Placed after the real width of the first radio button, which depends on its caption, and not
  // at a fixed offset.
  FRadioPlage->SetLeft(FRadioBloc->GetLeft() + FRadioBloc->GetWidth() + D(5));
  FRadioPlage->SetTop(FRadioBloc->GetTop());

  FGroupBox = Creer<TVnGroupBox>(this);
  FGroupBox->SetName("VnGroupBox1");
  FGroupBox->SetCaption("");
  FGroupBox->SetAlignWithMargins(true);
  FGroupBox->Margins().Definir(D(Marge), 0, D(Marge), D(Marge));
  FGroupBox->SetAlign(alClient);
  FGroupBox->SetParent(this);
}

// Block mode.
void TFicheAjoutePlageIP::ConstruireModeBloc()
{
  // This panel and the range panel both fill the group box; RadioConfigClick shows one and hides
  // the other.
  FPanelMasque = CreerPanneauNu(this, FGroupBox, "pnlConfigMasque", alClient);
  FLabelInformationsBloc = Libelle(FPanelMasque, "lblInformationsBloc", FicheAjoutePlageIP_RS_SaisirBloc.Texte(), 8, 6, false);
  FLabelAdresseDebut = Libelle(FPanelMasque, "lblAdresseDebut", FicheAjoutePlageIP_RS_PremiereAdresseBloc.Texte(), 8, 30, true);
  FChampAdresseBloc = Champ(FPanelMasque, "VnPanelEditIPDebut", FicheAjoutePlageIP_RS_HintPremiereAdresseBloc.Texte(), 8, 48);
  // The slash stands at 8 + 250 + 5 = 263, in the gap between the end of the address field at 258
  // and the mask list at 274.
  FLabelBarre = Libelle(FPanelMasque, "VnLabel3", "/", 8 + LargeurChampAdresse + 5, 50, false);
  FLabelMasque = Libelle(FPanelMasque, "lblMasque", FicheAjoutePlageIP_RS_Masque.Texte(), 8 + LargeurChampAdresse + 16, 30, true);
  FComboMasque = Creer<TVnComboBox>(this);
  FComboMasque->SetName("icmbxMasque");
  FComboMasque->SetStyle(csOwnerDrawFixed);
  FComboMasque->SetDropDownCount(12);
  FComboMasque->SetBounds(D(8 + LargeurChampAdresse + 16), D(48), D(LargeurComboMasque), FComboMasque->GetHeight());
  FComboMasque->SetHint(FicheAjoutePlageIP_RS_HintMasque.Texte());
  FComboMasque->SetParent(FPanelMasque);
  // The closed box and the opened list are drawn by separate handlers: the first shows the prefix
  // alone, the second also the dotted mask and the note for IPv4.
  FComboMasque->OnClosedBoxDrawItem = TVnDrawItem(this, &TFicheAjoutePlageIP::ComboMasqueClosedBoxDrawItem);
  FComboMasque->OnComboBoxDrawItem = TVnDrawItem(this, &TFicheAjoutePlageIP::ComboMasqueDrawItem);
  FComboMasque->OnCalcItemWidth = TVnCalcItemWidth(this, &TFicheAjoutePlageIP::ComboMasqueCalcItemWidth);
  FComboMasque->OnSelect = TNotifyEvent(this, &TFicheAjoutePlageIP::ComboMasqueSelect);
  FLabelIndication = Creer<TVnLabel>(this);
  FLabelIndication->SetName("lblIndicationPlageAutorisee");
  FLabelIndication->SetCaption("");
  FLabelIndication->SetAutoSize(false);
  FLabelIndication->SetWordWrap(true);
  // The width is 520 - 20 - 16 - 4 = 480: the client width less the group box margins, the inner
  // margins of 8 and a small reserve. With wrapping on and automatic sizing off, a long
  // description breaks within these bounds.
  FLabelIndication->SetBounds(D(8), D(84), D(LargeurClient - 2 * Marge - 2 * 8 - 4), D(40));
  FLabelIndication->SetParent(FPanelMasque);
}

// Range mode.
void TFicheAjoutePlageIP::ConstruireModePlage()
{
  FPanelPlage = CreerPanneauNu(this, FGroupBox, "pnlConfigPlage", alClient);
  FLabelInformationsPlage = Libelle(FPanelPlage, "lblInformationsPlage", FicheAjoutePlageIP_RS_SaisirPlage.Texte(), 8, 6, false);
  FLabelPlageDebut = Libelle(FPanelPlage, "lblPlageDebut", FicheAjoutePlageIP_RS_PremiereAdressePlage.Texte(), 8, 30, true);
  FChampPlageDebut = Champ(FPanelPlage, "VnPanelEditPlageDebut", FicheAjoutePlageIP_RS_HintPremiereAdressePlage.Texte(), 8, 48);
  FLabelPlageFin = Libelle(FPanelPlage, "lblPlageFin", FicheAjoutePlageIP_RS_DerniereAdressePlage.Texte(), 8, 80, true);
  FChampPlageFin = Champ(FPanelPlage, "VnPanelEditPlageFin", FicheAjoutePlageIP_RS_HintDerniereAdressePlage.Texte(), 8, 98);
  FLabelBlocsPlage =
    Libelle(FPanelPlage, "lblPlagesAutorisees", FicheAjoutePlageIP_RS_PlageConvertie.Texte(), 8 + LargeurChampAdresse + 16, 30, false);
  FListeBlocsPlage = Creer<TVnListBox>(this);
  FListeBlocsPlage->SetName("ilstbxMasquesAAjouter");
  FListeBlocsPlage->SetItemHeight(D(HauteurElementListeBlocs));
  FListeBlocsPlage->SetBounds(D(8 + LargeurChampAdresse + 16), D(48), D(LargeurListeBlocs), D(HauteurListeBlocs));
  // The list only displays the result of the conversion, so it takes no input.
  FListeBlocsPlage->SetEnabled(false);
  FListeBlocsPlage->SetParent(FPanelPlage);
}

// ---- State -------------------------------------------------------------------------------------

bool TFicheAjoutePlageIP::EstModeBloc() const { return FRadioBloc->GetChecked(); }

// Tests the value of the current mode alone: a range entered earlier does not count while the
// block mode is chosen, and the reverse. An empty first address stands for no value.
bool TFicheAjoutePlageIP::ADesBlocs() const { return EstModeBloc() ? !FBloc.Plage.Debut.empty() : !FPlage.Debut.empty(); }

std::vector<std::string> TFicheAjoutePlageIP::EntreesMasques() const { return FComboMasque->GetItems(); }

std::string TFicheAjoutePlageIP::TexteMasqueFerme(int AIndex) const
{
  if (AIndex < 0 || AIndex >= FComboMasque->Count())
    return {};
  const std::string& LEntree = FComboMasque->GetItems()[static_cast<size_t>(AIndex)];
  return EstIPv4() ? LEntree.substr(0, LEntree.find(';')) : LEntree;
}

void TFicheAjoutePlageIP::ChargerBloc(const TypeBlocIp& ABloc)
{
  FBloc = ABloc;
  // The block also becomes the range, so that the user can switch modes and go on from the same
  // addresses. The converted list is filled when the range mode is chosen.
  FPlage = ABloc.Plage;
  FChampAdresseBloc->SetCaption(AdresseIPVersTexte(FBloc.Plage.Debut));
  if (FBloc.Plage.Debut.empty())
    ViderMasques();
  else
    RemplirMasques(FBloc.NombreBits, FBloc.Plage.Debut);
  FChampPlageDebut->SetCaption(AdresseIPVersTexte(FPlage.Debut));
  FChampPlageFin->SetCaption(AdresseIPVersTexte(FPlage.Fin));
}

void TFicheAjoutePlageIP::AjouterBlocs(std::vector<TypeBlocIp>& ABlocs) const
{
  if (!ADesBlocs())
    return;
  const std::vector<TypeBlocIp> LNouveaux = EstModeBloc() ? std::vector<TypeBlocIp>{FBloc} : PlageVersBlocs(FPlage);
  ABlocs = FusionnerBlocs(ABlocs, LNouveaux);
}

// ---- Modes -------------------------------------------------------------------------------------

void TFicheAjoutePlageIP::ChoisirModeBloc(bool ABloc)
{
  TVnRadioButton* LRadio = ABloc ? FRadioBloc : FRadioPlage;
  SetCheckedSansClic(FRadioBloc, ABloc);
  SetCheckedSansClic(FRadioPlage, !ABloc);
  // The buttons were set without a click, so the handler is called explicitly to switch the panels
  // and update Valider.
  RadioConfigClick(LRadio);
}

void TFicheAjoutePlageIP::RadioConfigClick(TObject* ASender)
{
  const bool LBloc = ASender == FRadioBloc;
  // A sender that is neither radio button changes nothing.
  if (!LBloc && ASender != FRadioPlage)
    return;
  // The buttons are set first because AfficherBlocsDeLaPlage, called below, reads the mode from
  // them to decide whether it may touch Valider.
  SetCheckedSansClic(FRadioBloc, LBloc);
  SetCheckedSansClic(FRadioPlage, !LBloc);
  FBtnOk->SetEnabled(false);
  FPanelMasque->SetVisible(LBloc);
  FPanelPlage->SetVisible(!LBloc);
  if (LBloc)
    // The block entered before a trip through the range mode is still there to add.
    FBtnOk->SetEnabled(!FBloc.Plage.Debut.empty());
  else
    AfficherBlocsDeLaPlage();
}

// ---- Entry of the addresses --------------------------------------------------------------------

void TFicheAjoutePlageIP::ChampAdresseClick(TObject* ASender)
{
  auto* LChamp = dynamic_cast<TVnPanelEdit*>(ASender);
  // A sender that is not an address field is ignored, as is a disabled one, such as the last
  // address before a first one has been entered.
  if (!LChamp || !LChamp->EnabledEffectif())
    return;
  // An entry already open elsewhere ends as validated, and this click opens none.
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
    return;
  IPtr<ISaisiesSurPlace> LSaisies = SaisiesSurPlace();
  if (!LSaisies)
    return;
  // The entry starts from the text shown and writes the new one into this copy, so an abandoned
  // entry leaves the field as it was.
  std::string LTexte = LChamp->GetCaption();
  TypeToucheDeValidation LTouche = tvAucune;
  if (LSaisies->SaisirTexteDansRect(LChamp, LChamp->RectTexte(), LongueurMaxAdresse, true, false, nullptr, LTouche, LTexte, nullptr, true))
    ValiderSaisieAdresse(LChamp, LTexte);
}

void TFicheAjoutePlageIP::ValiderSaisieAdresse(TVnPanelEdit* AChamp, const std::string& ATexte)
{
  TOctetsIp LAdresse;
  // A text that cannot be read as an address is reported, and the previous value and caption
  // remain. The converted address is written back as the caption, so the field shows the
  // normalised form.
  if (!EssayerTexteVersAdresseIP(ATexte, LAdresse)) {
    AfficherInformation(FicheAjoutePlageIP_RS_AdresseInvalide.Texte(), "");
    return;
  }
  if (AChamp == FChampAdresseBloc) {
    AChamp->SetCaption(AdresseIPVersTexte(LAdresse));
    if (LAdresse.empty()) {
      // An emptied field takes the block away: Valider has nothing left to add.
      FBloc = {};
      ViderMasques();
      return;
    }
    // A newly typed address starts as a block of one address, /32 or /128, whatever mask was
    // chosen before; the user then widens it in the mask list.
    FBloc = TypeBlocIp::Create(LAdresse, LongueurEnBits(LAdresse));
    RemplirMasques(FBloc.NombreBits, LAdresse);
    return;
  }
  if (AChamp == FChampPlageDebut) {
    FPlage.Debut = LAdresse;
    if (FPlage.Fin.size() != LAdresse.size() || ComparerAdresses(FPlage.Fin, LAdresse) < 0)
      FPlage.Fin = LAdresse;
  } else if (AChamp == FChampPlageFin) {
    FPlage.Fin = LAdresse;
    if (FPlage.Debut.size() != LAdresse.size() || ComparerAdresses(FPlage.Debut, LAdresse) > 0)
      FPlage.Debut = LAdresse;
  } else {
    return;
  }
  FChampPlageDebut->SetCaption(AdresseIPVersTexte(FPlage.Debut));
  FChampPlageFin->SetCaption(AdresseIPVersTexte(FPlage.Fin));
  AfficherBlocsDeLaPlage();
}

// ---- Block mode ----------------------------------------------------------------------------------

void TFicheAjoutePlageIP::ViderMasques()
{
  FComboMasque->SetItems({});
  FComboMasque->SetEnabled(false);
  FComboMasque->SetShowHint(false);
  FLabelIndication->SetVisible(false);
  FLabelIndication->SetCaption("");
  // In range mode Valider depends on FPlage, so emptying the masks leaves it alone there.
  if (EstModeBloc())
    FBtnOk->SetEnabled(false);
}

void TFicheAjoutePlageIP::RemplirMasques(int ANombreBits, const TOctetsIp& AAdresse)
{
  const int LLongueur = LongueurEnBits(AAdresse);
  const std::vector<std::string>& LEntrees = LLongueur == 32 ? FMasquesIPv4 : FMasquesIPv6;
  FComboMasque->SetEnabled(true);
  FComboMasque->SetShowHint(true);
  FBtnOk->SetEnabled(true);
  FLabelIndication->SetVisible(true);
  // Only the prefixes for which the address is the first of its block; a prefix shorter than
  // the address allows (a block read from elsewhere) still has its entry.
  const int LUtile = std::clamp(std::min(NombreBitsMasque(AAdresse), ANombreBits), 0, LLongueur);
  std::vector<std::string> LListe;
  for (int n = LLongueur; n >= LUtile; --n)
    LListe.push_back(LEntrees[static_cast<size_t>(n)]);
  FComboMasque->SetItems(std::move(LListe));
  // A block of /24 selects 32 - 24 = 8; the clamp keeps the index within the list just built.
  FComboMasque->SetItemIndex(LLongueur - std::clamp(ANombreBits, LUtile, LLongueur));
  // Called directly so that FBloc and the description follow the new selection without waiting for
  // the user to choose a mask.
  AppliquerMasque();
}

void TFicheAjoutePlageIP::ChoisirMasque(int AIndex)
{
  // The index counts from the longest prefix, so 0 is the single address; an index outside the
  // list is ignored.
  if (AIndex < 0 || AIndex >= FComboMasque->Count())
    return;
  FComboMasque->Choisir(AIndex);
}

void TFicheAjoutePlageIP::ComboMasqueSelect(TObject*) { AppliquerMasque(); }

void TFicheAjoutePlageIP::AppliquerMasque()
{
  if (FBloc.Plage.Debut.empty() || FComboMasque->GetItemIndex() < 0)
    return;
  // Turns the index back into a prefix length: index 8 on an IPv4 address gives 32 - 8 = 24. The
  // first address stays the same and the block is recomputed from it. This holds only while
  // RemplirMasques lists the prefixes downwards without gaps.
  FBloc = TypeBlocIp::Create(FBloc.Plage.Debut, LongueurEnBits(FBloc.Plage.Debut) - FComboMasque->GetItemIndex());
  FLabelIndication->SetCaption(TypeEditionBlocsIp::DescriptionBlocIp(FBloc));
}

// ---- Range mode ----------------------------------------------------------------------------------

void TFicheAjoutePlageIP::AfficherBlocsDeLaPlage()
{
  // Cleared before the test for an empty range, so that blocks of the previous range do not remain
  // in the list.
  FListeBlocsPlage->Clear();
  if (FPlage.Debut.empty()) {
    // No range: nothing shown, nothing to add.
    FListeBlocsPlage->SetVisible(false);
    FLabelBlocsPlage->SetVisible(false);
    if (!EstModeBloc())
      FBtnOk->SetEnabled(false);
    return;
  }
  for (const TypeBlocIp& LBloc : PlageVersBlocs(FPlage))
    FListeBlocsPlage->AddItem(BlocIpVersTexte(LBloc));
  FListeBlocsPlage->SetVisible(true);
  FLabelBlocsPlage->SetVisible(true);
  if (!EstModeBloc())
    FBtnOk->SetEnabled(true);
  // The last address can be edited once a range has a first address; until then ConstruireFiche
  // keeps the field disabled.
  FChampPlageFin->SetEnabled(true);
  FChampPlageFin->SetShowHint(true);
}

// ---- Drawing of the mask list --------------------------------------------------------------------

void TFicheAjoutePlageIP::MesurerColonnes(TCanvas& ACanvas)
{
  // The widths are measured once, on the first canvas received, and reused for later items.
  if (FColonnesMesurees)
    return;
  FColonnesMesurees = true;
  // The font has to be in place before the texts are measured, since the column positions depend
  // on it.
  ACanvas.Font().Assign(FComboMasque->GetFont());
  const int LMarge = ::AdapterAuDPI(MargeColonnesMasques, GetCurrentPPI());
  // Each column starts after the widest text of the one before, and the trailing spaces in the
  // sample make the gap between them.
  FColonne2 = LMarge + ACanvas.TextWidth("/32   ");
  FColonne3 = FColonne2 + ACanvas.TextWidth("255.255.255.255   ");
  int LNote = 0;
  for (const TChaineRessource* r : {&FicheAjoutePlageIP_RS_CetteAdresse, &FicheAjoutePlageIP_RS_ClasseA, &FicheAjoutePlageIP_RS_ClasseB,
                                    &FicheAjoutePlageIP_RS_ClasseC})
    LNote = std::max(LNote, ACanvas.TextWidth(r->Texte()));
  FLargeurIPv4 = FColonne3 + LNote;
  FLargeurIPv6 = LMarge + ACanvas.TextWidth("/128");
}

int TFicheAjoutePlageIP::LargeurElementsMasques(TCanvas& ACanvas)
{
  // Without a block the mask list is empty, so there is no width to measure.
  if (FBloc.Plage.Debut.empty())
    return 0;
  MesurerColonnes(ACanvas);
  return EstIPv4() ? FLargeurIPv4 : FLargeurIPv6;
}

int TFicheAjoutePlageIP::ComboMasqueCalcItemWidth(TWinControl*, TCanvas& ACanvas, int) { return LargeurElementsMasques(ACanvas); }

void TFicheAjoutePlageIP::ComboMasqueClosedBoxDrawItem(TWinControl*, TCanvas& ACanvas, int AIndex, int, int, const TRect& ATxtRect,
                                                       uint32_t)
{
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(FComboMasque->GetColor());
  ACanvas.FillRect(ATxtRect);
  // A clear brush lets the text be drawn over the background just filled; the solid style is put
  // back at the end for whatever is drawn next on this canvas.
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().Assign(FComboMasque->GetFont());
  ACanvas.Font().SetColor(CouleurPolice(FComboMasque->EnabledEffectif()));
  TRect t = ATxtRect;
  t.Left += 2;
  ACanvas.DrawText(TexteMasqueFerme(AIndex), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  ACanvas.Brush().SetStyle(bsSolid);
}

void TFicheAjoutePlageIP::ComboMasqueDrawItem(TWinControl*, TCanvas& ACanvas, int AIndex, int, int, const TRect& ATxtRect, uint32_t AState)
{
  // The column positions are needed for the IPv4 parts below, and an item may be drawn before any
  // width has been asked for.
  MesurerColonnes(ACanvas);
  // The highlight is for a selected row of the opened list; the same state in the edit part of the
  // box keeps the normal colours.
  const bool LChoisi = (AState & odSelected) && !(AState & odComboBoxEdit);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(LChoisi ? clHighlight : FComboMasque->GetColor());
  // The background is painted before the index is tested, so a call without a valid item still
  // erases the area.
  ACanvas.FillRect(ATxtRect);
  if (AIndex < 0 || AIndex >= FComboMasque->Count())
    return;
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().Assign(FComboMasque->GetFont());
  ACanvas.Font().SetColor(LChoisi ? clHighlightText : CouleurPolice(FComboMasque->EnabledEffectif()));
  const std::string& LEntree = FComboMasque->GetItems()[static_cast<size_t>(AIndex)];
  const int LMarge = ::AdapterAuDPI(MargeColonnesMasques, GetCurrentPPI());
  const auto Ecrire = [&](const std::string& ATexte, int AColonne) {
    // Each part gets its own copy of the rectangle, shifted to its column, so that one offset does
    // not add to the next.
    TRect t = ATxtRect;
    t.Left += AColonne;
    ACanvas.DrawText(ATexte, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  };
  if (!EstIPv4()) {
    Ecrire(LEntree, LMarge);
  } else {
    const std::vector<std::string> LParties = PartiesEntree(LEntree);
    const int LColonnes[] = {LMarge, FColonne2, FColonne3};
    // An entry without a note has two parts and leaves the third column blank.
    for (size_t i = 0; i < LParties.size() && i < 3; ++i)
      Ecrire(LParties[i], LColonnes[i]);
  }
  ACanvas.Brush().SetStyle(bsSolid);
}
