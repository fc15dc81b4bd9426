/*
 * Lets the user choose which columns of a list are shown, in what order and with how many cumul
 * levels. FEtat holds the data and the rules by column name, while the two-sided panel FTransfert
 * works with element numbers; the handlers keep them in step, SynchroniserCotes copying the
 * panel's sides into FEtat and Changement telling the decorator. ConstruireFiche must run before
 * Initialiser, which uses its controls and creates the panel. The derived dialog adds a combo per
 * labelled family of dynamic columns, whose changes add or remove elements in the same panel.
 */
#include "CommunProduits/Affichage/Liste/FicheCPChoixColonne.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/UtilitaireCP_Affichage.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGridPanel.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/InfoColonneChoixColonne.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// The short and long columns together make 50 + 130 = 180, the width of the single column, so a
// side of the panel has the same total width in both layouts.
constexpr int CLargeurColonneCourte = 50;
constexpr int CLargeurColonneLongue = 130;
constexpr int CLargeurColonneSeule = 180;

constexpr int CEcartPied = 4;
}  // namespace

// ---- Construction ------------------------------------------------------------------------------

TFicheCPChoixColonne::TFicheCPChoixColonne(TComponent* AOwner, TCreateurComboChoixColonne ACreateurCombo)
    : TVnSkinForm(AOwner, 1), FCreateurCombo(std::move(ACreateurCombo))
{}

TFicheCPChoixColonne::~TFicheCPChoixColonne() = default;

TCustomComboBox* TFicheCPChoixColonne::CreerCombo(TComponent* AOwner)
{
  // The caller's factory may be absent or return null; a plain TComboBox then takes its place. The
  // style is set after that choice, so a combo from either source is a drop-down list in which no
  // free text can be typed.
  TCustomComboBox* LCombo = FCreateurCombo ? FCreateurCombo(AOwner) : nullptr;
  if (!LCombo)
    LCombo = Creer<TComboBox>(AOwner);
  LCombo->SetStyle(csDropDownList);
  return LCombo;
}

std::string TFicheCPChoixColonne::HTMLDefinitionCumuls()
{
  // The image has to live until its tag is built, which this pointer ensures up to the return. The
  // definition's text is encoded because it is inserted into markup; the tag goes in as it is.
  const std::unique_ptr<TVnPngImage> LSigma = ChargerPngRessource(CImageSigma);
  return Format("<div style=\"text-overflow:clip;\"> %s %s </div>",
                {BaliseImgPng(LSigma.get(), idPng, TRect{}, "", ""), EncoderTexteHTML(FicheCP_ChoixColonne_RS_DefinitionCumuls.Texte())});
}

void TFicheCPChoixColonne::ConstruireFiche()
{
  // No name: the list opens a new dialog in the same owner each time.
  SetCaption(FicheCP_ChoixColonne_RS_Caption.Texte());
  SetClientSize(467, 424);
  SetKeyPreview(true);
  SetPosition(poMainFormCenter);
  SetBorderWidth(1);

  FPanelPiedDePage = Creer<TVnSkinPanel>(this);
  FPanelPiedDePage->SetName("PanelPiedDePage");
  FPanelPiedDePage->SetParent(this);
  FPanelPiedDePage->SetAlignWithMargins(true);
  FPanelPiedDePage->SetHeight(25);
  FPanelPiedDePage->SetAlign(alBottom);
  const auto Bouton = [this](const char* ANom, const std::string& ACaption) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetParent(FPanelPiedDePage);
    b->SetCaption(ACaption);
    return b;
  };
  FBtnFermer = Bouton("BtnFermer", FicheCP_ChoixColonne_RS_Valider.Texte());
  FBtnFermer->SetModalResult(mrOk);
  FBtnAnnuler = Bouton("BtnAnnuler", FicheCP_ChoixColonne_RS_Annuler.Texte());
  FBtnAnnuler->SetCancel(true);
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnLargeursParDefaut = Bouton("BtnLargeursParDefaut", FicheCP_ChoixColonne_RS_LargeursParDefaut.Texte());
  FBtnLargeursParDefaut->OnClick = TNotifyEvent(this, &TFicheCPChoixColonne::LargeursParDefautClick);
  // Stays hidden until SetOnLargeursParDefaut shows it and lays the footer out again.
  FBtnLargeursParDefaut->SetVisible(false);
  FBtnFicheAide = Creer<TVnFlatBoutonImage>(this);
  FBtnFicheAide->SetName("BtnFicheAide");
  FBtnFicheAide->SetParent(FPanelPiedDePage);
  FBtnFicheAide->SetBounds(0, 0, 20, 19);
  // The footer's controls are placed by calculation, so this call has to come after the four of
  // them exist, with their visibility set.
  PlacerPied();

  FGBDefinitionCumul = Creer<TVnGroupBox>(this);
  FGBDefinitionCumul->SetName("GB_DefinitionCumul");
  FGBDefinitionCumul->SetParent(this);
  FGBDefinitionCumul->SetCaption(FicheCP_ChoixColonne_RS_TitreGBDefinition.Texte());
  FGBDefinitionCumul->SetAlignWithMargins(true);
  FGBDefinitionCumul->SetHeight(73);
  FGBDefinitionCumul->SetAlign(alTop);
  FPanelDefinitionCumuls = Creer<TVnGridPanel>(this);
  FPanelDefinitionCumuls->SetName("PanelDefinitionCumuls");
  FPanelDefinitionCumuls->SetParent(FGBDefinitionCumul);
  FPanelDefinitionCumuls->SetAlign(alTop);
  // The label, the combo just right of it, and the rest; the explanation over the three.
  FPanelDefinitionCumuls->SetColonnes({{ssAbsolute, 100}, {ssAbsolute, 100}, {ssAbsolute, 100}});
  // Starting sizes, like those of the columns: VnSkinFormPostResize replaces them with measured
  // ones when the box is visible.
  FPanelDefinitionCumuls->SetLignes({{ssAbsolute, 20}, {ssAbsolute, 24}});
  FHTMLViewerDefinitionCumuls = Creer<TVnHTMLViewer>(this);
  FHTMLViewerDefinitionCumuls->SetName("HTMLViewerDefinitionCumuls");
  FHTMLViewerDefinitionCumuls->SetRemoveScroll(true);
  FHTMLViewerDefinitionCumuls->SetParent(FPanelDefinitionCumuls);
  FHTMLViewerDefinitionCumuls->SetAlign(alClient);
  FPanelDefinitionCumuls->PlacerControle(FHTMLViewerDefinitionCumuls, 0, 0, 3);
  FLabelNombreCumuls = Creer<TVnLabel>(this);
  FLabelNombreCumuls->SetName("LabelNombreCumuls");
  FLabelNombreCumuls->SetParent(FPanelDefinitionCumuls);
  FLabelNombreCumuls->SetCaption(FicheCP_ChoixColonne_RS_NombreCumuls.Texte());
  FPanelDefinitionCumuls->PlacerControle(FLabelNombreCumuls, 0, 1);
  FCBNombresCumuls = CreerCombo(this);
  FCBNombresCumuls->SetName("CBNombresCumuls");
  FCBNombresCumuls->SetParent(FPanelDefinitionCumuls);
  FCBNombresCumuls->SetWidth(60);
  FCBNombresCumuls->OnChange = TNotifyEvent(this, &TFicheCPChoixColonne::CBNombresCumulsChange);
  FPanelDefinitionCumuls->PlacerControle(FCBNombresCumuls, 1, 1);
  FHTMLViewerDefinitionCumuls->Document().SetDocMargin(0);
  (void)FHTMLViewerDefinitionCumuls->ChargerHTML(HTMLDefinitionCumuls());

  // The events are hooked last, because VnSkinFormPostResize uses the footer, the box and the grid
  // without testing that they exist.
  OnClose = TCloseEvent(this, &TFicheCPChoixColonne::VnSkinFormClose);
  OnPostResize = TNotifyEvent(this, &TFicheCPChoixColonne::VnSkinFormPostResize);
}

void TFicheCPChoixColonne::PlacerPied()
{
  // From the right, the visible ones only: a hidden button leaves no gap.
  int LDroite = FPanelPiedDePage->ClientWidth();
  // The list runs from right to left. In a panel 400 wide with buttons of 75, the first is placed
  // at 325; the right edge then drops by 75 + 4 to 321, and the second is placed at 246.
  for (TControl* c : std::initializer_list<TControl*>{FBtnFermer, FBtnAnnuler, FBtnLargeursParDefaut, FBtnFicheAide}) {
    if (!c->GetVisible())
      continue;
    // A control taller than the panel starts at 0 instead of at a negative top.
    c->SetBounds(LDroite - c->GetWidth(), std::max(0, (FPanelPiedDePage->ClientHeight() - c->GetHeight()) / 2), c->GetWidth(),
                 c->GetHeight());
    LDroite -= c->GetWidth() + CEcartPied;
  }
}

void TFicheCPChoixColonne::VnSkinFormPostResize(TObject*)
{
  PlacerPied();
  if (!FGBDefinitionCumul->GetVisible())
    return;
  // The explanation takes the height of its text at the box's width, the grid and the box follow.
  const int LLargeur = std::max(1, FGBDefinitionCumul->RectClient().Width());
  TRect LZone = Rect(0, 0, LLargeur, 0);
  // The zone gives the width to fill and a height of 0; the height needed is read from the
  // rectangle returned.
  const TRect LContenu = FHTMLViewerDefinitionCumuls->CalculerTailleDocument(LZone, LLargeur, nullptr, false);
  std::vector<TCellItem>& LLignes = FPanelDefinitionCumuls->RowCollection();
  LLignes[0] = {ssAbsolute, static_cast<double>(std::max(1, LContenu.Height()))};
  LLignes[1] = {ssAbsolute, static_cast<double>(std::max(FCBNombresCumuls->GetHeight(), FLabelNombreCumuls->GetHeight()))};
  std::vector<TCellItem>& LColonnes = FPanelDefinitionCumuls->ColumnCollection();
  // The three widths add up to the box's width when there is room: with a box of 440, a label of
  // 120 and a combo of 60, they are 124, 60 and 256. The floor of 1 keeps the last column from
  // becoming zero or negative in a narrow box.
  LColonnes[0] = {ssAbsolute, static_cast<double>(std::max(1, FLabelNombreCumuls->GetWidth() + 4))};
  LColonnes[1] = {ssAbsolute, static_cast<double>(FCBNombresCumuls->GetWidth())};
  LColonnes[2] = {ssAbsolute,
                  static_cast<double>(std::max(1, LLargeur - FLabelNombreCumuls->GetWidth() - 4 - FCBNombresCumuls->GetWidth()))};
  // The grid needs its final height before the box is fitted to it: a text of 32 over a row of 24
  // gives 56.
  FPanelDefinitionCumuls->SetHeight(static_cast<int>(LLignes[0].Value + LLignes[1].Value));
  FPanelDefinitionCumuls->Realign();
  FGBDefinitionCumul->AjusterHauteur();
  // Laid out again at its new size.
  FHTMLViewerDefinitionCumuls->MettreEnPage(false);
}

// ConstruireAffichage gives the columns a counted reference to this dialog, while the dialog owns
// the panel that holds them. Removing the columns on closing breaks that circle.
void TFicheCPChoixColonne::VnSkinFormClose(TObject*, TCloseAction&)
{
  // The columns hold the dialog: they go with the closing.
  if (FTransfert)
    FTransfert->SupprimerColonnes();
}

// ---- Filling -----------------------------------------------------------------------------------

void TFicheCPChoixColonne::Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix,
                                       const std::string& ATitre, bool AAvecCumulZero, int32_t ANombreCumuls, int32_t ANombreNiveauxMax,
                                       bool AAvecColonneCumul)
{
  // Must come first: the visibility of the box, the combo's entries, the panel's contents and the
  // help sheet are all read from FEtat below.
  FEtat.Initialiser(ADescripteurs, ANombreMaxChoix, AAvecCumulZero, ANombreCumuls, ANombreNiveauxMax, AAvecColonneCumul);
  FGBDefinitionCumul->SetVisible(FEtat.AvecDefinitionCumul());
  if (FEtat.AvecDefinitionCumul())
    RemplirCombo();
  ConstruireAffichage();
  // Reaches a decorator that was set before Initialiser; SetDecorateur itself sends no
  // notification.
  Changement();
  AppliquerNombreCumuls(FEtat.NombreCumuls);
  SetCaption(ATitre);
  FFicheAide = FEtat.FicheAide();
  AffecterAide(FFicheAide, FBtnFicheAide);
  // The box may just have been shown or hidden, and the help button assigned, so the layout is
  // redone without waiting for a resize.
  VnSkinFormPostResize(this);
}

void TFicheCPChoixColonne::RemplirCombo()
{
  // Entries and index both come from FEtat, and NombreDeLIndex converts an index back into a
  // count. Do not take the combo's index for the count itself.
  FCBNombresCumuls->SetItems(FEtat.EntreesCombo());
  FCBNombresCumuls->SetItemIndex(FEtat.IndexCombo());
}

void TFicheCPChoixColonne::ConstruireAffichage()
{
  // The panel is created on the first call and kept for later ones; Vider then empties it before
  // columns and elements are added.
  if (!FTransfert) {
    FTransfert = Creer<TVnSkinTransfert>(this);
    FTransfert->SetName("Transfert");
    FTransfert->SetToutSelectionnerSurToutTransferer(true);
    FTransfert->SetParent(this);
    FTransfert->SetAlignWithMargins(true);
    FTransfert->SetAlign(alClient);
    FTransfert->SetTabOrder(1);
  }
  FTransfert->Vider();
  const IPtr<IFicheCPChoixColonne> LMoi(this);
  const auto Colonne = [&](bool ADestination, const char* ANom, int ALargeur) {
    auto* LColonne = Creer<TInfoColonneChoixColonne>();
    LColonne->CreateChxCol(
      LMoi, ADestination ? TypeListeSelection::Destination : TypeListeSelection::Origine, ANom,
      ADestination ? FicheCP_ChoixColonne_RS_ColonnesAffichees.Texte() : FicheCP_ChoixColonne_RS_ColonnesDisponibles.Texte(), ALargeur);
    FTransfert->AjouterColonne(ADestination, LColonne);
  };
  // False stands for the origin side, the available columns, and true for the destination side,
  // the displayed ones.
  for (bool LDestination : {false, true}) {
    if (FEtat.AvecColonneCumul) {
      Colonne(LDestination, CColonneChoixLibelleCourt, CLargeurColonneCourte);
      Colonne(LDestination, CColonneChoixLibelleLong, CLargeurColonneLongue);
    } else
      Colonne(LDestination, CColonneChoixLibelleLong, CLargeurColonneSeule);
  }
  FTransfert->RegrouperColonnes();
  FTransfert->SetLibellesBoutonsTout(FicheCP_ChoixColonne_RS_Toutes.Texte(), FicheCP_ChoixColonne_RS_Aucune.Texte());
  FTransfert->SetOnListeChange(TNotifyEvent(this, &TFicheCPChoixColonne::TransfertListeChange));
  FTransfert->SetSurRequetePassage(TRequetePassage(this, &TFicheCPChoixColonne::TransfertRequetePassage));
  FTransfert->SetSurRequeteTransfert(TRequeteTransfert(this, &TFicheCPChoixColonne::TransfertRequeteTransfert));
  FTransfert->SetOnAcceptMove(TTriAcceptEvent(this, &TFicheCPChoixColonne::TransfertAcceptMove));
  FTransfert->SetSurAutoriserBoutonHaut(TRequeteAutoriser(this, &TFicheCPChoixColonne::TransfertAutoriserHaut));
  FTransfert->SetSurAutoriserBoutonBas(TRequeteAutoriser(this, &TFicheCPChoixColonne::TransfertAutoriserBas));
  FTransfert->SetSurInfoDragOrigine(TChaineEvent(this, &TFicheCPChoixColonne::TransfertInfoDragOrigine));
  FTransfert->SetSurInfoDragDestination(TChaineEvent(this, &TFicheCPChoixColonne::TransfertInfoDragDestination));
  FTransfert->SetSurPassageVersOrigine(TPassageEvent(this, &TFicheCPChoixColonne::TransfertPassageVersOrigine));
  FTransfert->SetSurPassageVersDestination(TPassageEvent(this, &TFicheCPChoixColonne::TransfertPassageVersDestination));
  FTransfert->SetOnMoveItem(TTriEvent(this, &TFicheCPChoixColonne::TransfertMoveItem));
  FTransfert->ViderHints();
  // Elements are added in the column order. A column fixed on the right goes to the displayed side
  // even if its descriptor is not marked visible.
  for (const std::string& LNom : FEtat.OrdreColonnes) {
    const TypeDescriptifColonne LDescripteur = FEtat.Descripteurs.GetItem(LNom);
    AjouterAuTransfert(LNom, LDescripteur.Visible || LDescripteur.FixedRight);
  }
  // The sides go into FEtat before the cumulated columns are computed, so that the computation
  // works on the panel's present contents; the panel is refreshed last to show the result.
  SynchroniserCotes();
  FEtat.CalculerColonnesCumulees();
  FTransfert->Actualiser();
}

void TFicheCPChoixColonne::AjouterAuTransfert(const std::string& ANom, bool AVisible)
{
  // FEtat must already know ANom, since its number and its descriptor are read straight away.
  const uint32_t LElement = static_cast<uint32_t>(FEtat.NumeroElement(ANom));
  const TypeDescriptifColonne LDescripteur = FEtat.Descripteurs.GetItem(ANom);
  (void)FTransfert->AjouterElement(LElement, AVisible, false);
  // The long label stands in for an empty hint.
  FTransfert->AjouterHint(LElement, LDescripteur.Hint.empty() ? LDescripteur.LibelleLong : LDescripteur.Hint);
}

void TFicheCPChoixColonne::RetirerDuTransfert(const std::string& ANom)
{
  // Only a number above zero designates an element of the panel; for another result there is
  // nothing to remove.
  if (const int32_t LElement = FEtat.NumeroElement(ANom); LElement > 0)
    FTransfert->RetirerElement(static_cast<uint32_t>(LElement));
}

void TFicheCPChoixColonne::SynchroniserCotes()
{
  // Both lists are rebuilt from the panel, order included, and replace those of FEtat. Call this
  // after moving, adding or removing elements, or FEtat goes on reasoning on the former sides.
  std::vector<std::string> LCachees, LAffichees;
  for (uint32_t e : FTransfert->GetOrigine().EnVecteur())
    LCachees.push_back(FEtat.NomElement(static_cast<int32_t>(e)));
  for (uint32_t e : FTransfert->GetDestination().EnVecteur())
    LAffichees.push_back(FEtat.NomElement(static_cast<int32_t>(e)));
  FEtat.DefinirCotes(std::move(LCachees), std::move(LAffichees));
}

void TFicheCPChoixColonne::TrierAffichees()
{
  // The comparers of the panel take no context: the order is reached by moves.
  std::vector<uint32_t> LVoulus = FTransfert->GetDestination().EnVecteur();
  // A stable sort, so that columns with the same position keep their present order.
  std::stable_sort(LVoulus.begin(), LVoulus.end(), [this](uint32_t A, uint32_t B) {
    return FEtat.PositionOrdre(FEtat.NomElement(static_cast<int32_t>(A))) < FEtat.PositionOrdre(FEtat.NomElement(static_cast<int32_t>(B)));
  });
  // After turn i, places 0 to i are final. If the panel holds 3, 1, 2 and the order wanted is 1,
  // 2, 3, moving 1 from place 1 to 0 gives 1, 3, 2, then moving 2 from place 2 to 1 gives 1, 2, 3.
  for (size_t i = 0; i < LVoulus.size(); ++i) {
    // Read again at each turn, because the previous move has shifted places.
    const std::vector<uint32_t> LActuels = FTransfert->GetDestination().EnVecteur();
    const auto j = std::find(LActuels.begin(), LActuels.end(), LVoulus[i]) - LActuels.begin();
    if (static_cast<size_t>(j) != i)
      FTransfert->DeplacerDestination(static_cast<int32_t>(j), static_cast<int32_t>(i));
  }
}

void TFicheCPChoixColonne::Changement()
{
  // The decorator receives the displayed columns as FEtat knows them, so SynchroniserCotes has to
  // run before this when the panel has changed.
  if (FDecorateur && FDecorateur->AvecNotification())
    FDecorateur->Notifier(FEtat.Affichees, FEtat.NombreCumuls);
}

std::vector<int32_t> TFicheCPChoixColonne::LignesChoisies() const
{
  std::vector<int32_t> LLignes;
  if (FTransfert)
    for (uint32_t r : FTransfert->GetSelectionDestination().EnVecteur())
      LLignes.push_back(static_cast<int32_t>(r) - 1);
  return LLignes;
}

// ---- Cumul levels ------------------------------------------------------------------------------

void TFicheCPChoixColonne::AppliquerNombreCumuls(int32_t ANombre)
{
  // The panel is refreshed when FEtat answers true. The combo, if in use, is set from FEtat in
  // both cases, so that it shows the count actually held there.
  if (FEtat.AppliquerNombreCumuls(ANombre) && FTransfert)
    FTransfert->Actualiser();
  if (FEtat.AvecDefinitionCumul())
    FCBNombresCumuls->SetItemIndex(FEtat.IndexCombo());
}

void TFicheCPChoixColonne::CBNombresCumulsChange(TObject*)
{
  const int32_t LNombre = FEtat.NombreDeLIndex(FCBNombresCumuls->GetItemIndex());
  if (FEtat.EstCumulValide(LNombre)) {
    AppliquerNombreCumuls(LNombre);
    Changement();
    return;
  }
  // The combo already displays the user's choice at this point; a count that FEtat does not accept
  // is replaced by the current one before the message appears.
  FCBNombresCumuls->SetItemIndex(FEtat.IndexCombo());
  (void)AfficherInformation(FicheCP_ChoixColonne_RS_ProblemeCumul.Texte(), FicheCP_ChoixColonne_RS_ModificationImpossible.Texte());
}

// ---- The operations ------------------------------------------------------------------------------

void TFicheCPChoixColonne::SetOnLargeursParDefaut(const TNotifyEvent& AEvent)
{
  FOnLargeursParDefaut = AEvent;
  // The button appears even for an empty event, which is why the click handler tests it before
  // calling. PlacerPied has to follow, since it gave no place to the button while it was hidden.
  FBtnLargeursParDefaut->SetVisible(true);
  PlacerPied();
}

void TFicheCPChoixColonne::LargeursParDefautClick(TObject*)
{
  if (FOnLargeursParDefaut)
    FOnLargeursParDefaut(this);
}

void TFicheCPChoixColonne::SetDecorateur(const IPtr<IDecorateurChoixColonne>& ADecorateur)
{
  // A null decorator leaves the current one in place; LibererDecorateur is the way to remove it.
  if (!ADecorateur)
    return;
  // The former decorator's control must leave the form before the new one enters, or both would be
  // aligned at the top.
  LibererDecorateur();
  FDecorateur = ADecorateur;
  if (TControl* LControle = FDecorateur->GetControle()) {
    LControle->SetParent(this);
    LControle->SetAlign(alTop);
  }
}

void TFicheCPChoixColonne::LibererDecorateur()
{
  if (!FDecorateur)
    return;
  // The control is reached through the decorator, so it is detached before the reference is
  // dropped.
  if (TControl* LControle = FDecorateur->GetControle())
    LControle->SetParent(nullptr);
  FDecorateur = nullptr;
}

void TFicheCPChoixColonne::Reinitialiser()
{
  FEtat.Reinitialiser();
  if (FTransfert)
    FTransfert->SetOnMoveItem(TTriEvent(this, &TFicheCPChoixColonne::TransfertMoveItem));
}

// ---- The panel's events ------------------------------------------------------------------------

void TFicheCPChoixColonne::TransfertListeChange(TObject*)
{
  // Same order as when the panel is built: sides, then cumulated columns. The combo comes after
  // them in case the computation changed its index, and the decorator last, so that it is given
  // the settled state.
  SynchroniserCotes();
  FEtat.CalculerColonnesCumulees();
  if (FEtat.AvecDefinitionCumul())
    FCBNombresCumuls->SetItemIndex(FEtat.IndexCombo());
  Changement();
}

bool TFicheCPChoixColonne::TransfertRequetePassage(TObject*, uint32_t AElement, TypeRequete)
{
  const std::string LNom = FEtat.NomElement(static_cast<int32_t>(AElement));
  // An element without a name is refused; for the others, FEtat decides with the displayed lines
  // currently selected.
  return !LNom.empty() && FEtat.PassageAutorise(LNom, LignesChoisies());
}

bool TFicheCPChoixColonne::TransfertAcceptMove(TObject*, int32_t AOldPos, int32_t ANewPos)
{
  std::vector<int32_t> LLignes = LignesChoisies();
  // A move can be asked for with nothing selected; the line being moved then stands for the
  // selection, so that the rule has a line to judge.
  if (LLignes.empty())
    LLignes.push_back(AOldPos);
  return FEtat.PeutDeplacer(AOldPos, ANewPos, LLignes);
}

bool TFicheCPChoixColonne::TransfertAutoriserHaut(TObject*) { return FEtat.PeutMonter(LignesChoisies()); }

bool TFicheCPChoixColonne::TransfertAutoriserBas(TObject*) { return FEtat.PeutDescendre(LignesChoisies()); }

std::string TFicheCPChoixColonne::TransfertInfoDragOrigine(TObject*, int32_t, int32_t ARow)
{
  return FEtat.TexteDrag(TypeListeSelection::Origine, ARow);
}

std::string TFicheCPChoixColonne::TransfertInfoDragDestination(TObject*, int32_t, int32_t ARow)
{
  return FEtat.TexteDrag(TypeListeSelection::Destination, ARow);
}

void TFicheCPChoixColonne::TransfertPassageVersOrigine(TObject*, const TTableauCardinaux& AElements)
{
  // Visibility is recorded column by column in FEtat, besides the two lists that SynchroniserCotes
  // replaces.
  for (uint32_t e : AElements)
    FEtat.MarquerVisible(FEtat.NomElement(static_cast<int32_t>(e)), false);
  SynchroniserCotes();
}

void TFicheCPChoixColonne::TransfertPassageVersDestination(TObject*, const TTableauCardinaux& AElements)
{
  // The three steps keep this order: SynchroniserCotes reads the panel, so if it ran before
  // TrierAffichees, FEtat would keep the order from before the sort.
  for (uint32_t e : AElements)
    FEtat.MarquerVisible(FEtat.NomElement(static_cast<int32_t>(e)), true);
  // A column that comes back takes its place in the column order, not the end of the list.
  TrierAffichees();
  SynchroniserCotes();
}

void TFicheCPChoixColonne::TransfertMoveItem(TObject*, uint32_t AElementInf, uint32_t AElementSup)
{
  if (FEtat.ToutesFixes)
    return;
  const std::vector<uint32_t> LDestination = FTransfert->GetDestination().EnVecteur();
  const auto a = static_cast<int32_t>(std::find(LDestination.begin(), LDestination.end(), AElementInf) - LDestination.begin());
  const auto b = static_cast<int32_t>(std::find(LDestination.begin(), LDestination.end(), AElementSup) - LDestination.begin());
  const int32_t n = static_cast<int32_t>(LDestination.size());
  // For an element that is not on the displayed side, std::find stops at the end and its place
  // equals n; the move is then dropped.
  if (a >= n || b >= n)
    return;
  // The panel cleared its selection before asking: the rule is asked for the moving line.
  if (!FEtat.Deplacer(a, b, {a}))
    return;
  // The panel moves after FEtat has accepted, with the same two places, so a refused move leaves
  // the panel as it was.
  FTransfert->DeplacerDestination(a, b);
  SynchroniserCotes();
  Changement();
}

// ---- The chooser with families -------------------------------------------------------------------

TFicheCPChoixColonneDynamique::TFicheCPChoixColonneDynamique(TComponent* AOwner,
                                                             std::vector<IPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires,
                                                             TCreateurComboChoixColonne ACreateurCombo)
    : TFicheCPChoixColonne(AOwner, std::move(ACreateurCombo)), FUtilitaires(std::move(AUtilitaires))
{
  // Null families are tolerated and stay in the list, because a family's place there is also that
  // of its combo.
  for (const auto& LFamille : FUtilitaires)
    if (LFamille)
      LFamille->Preparer();
}

void TFicheCPChoixColonneDynamique::ConstruireFiche()
{
  // The base goes first: the cancel button hooked on the next line is created there.
  TFicheCPChoixColonne::ConstruireFiche();
  BtnAnnuler()->OnClick = TNotifyEvent(this, &TFicheCPChoixColonneDynamique::BtnAnnulerClick);
  FPanneauFamilles = Creer<TVnSkinPanel>(this);
  FPanneauFamilles->SetName("PanneauFamilles");
  FPanneauFamilles->SetParent(this);
  FPanneauFamilles->SetAlignWithMargins(true);
  FPanneauFamilles->SetAlign(alTop);
  int LHauteur = 0;
  for (size_t i = 0; i < FUtilitaires.size(); ++i) {
    IUtilitaireAffichageColonneDynamique* LFamille = FUtilitaires[i].get();
    // These two lists receive an entry even for a family that is null or has no label, so that one
    // index serves them and FUtilitaires; a skipped family keeps a null combo.
    FNombresInitiaux.push_back(LFamille ? LFamille->GetNombre() : 0);
    FCombos.push_back(nullptr);
    if (!LFamille || LFamille->GetLibelle().empty())
      continue;
    auto* LLigne = Creer<TVnSkinPanel>(this);
    LLigne->SetParent(FPanneauFamilles);
    LLigne->SetAlignWithMargins(true);
    LLigne->Margins().Definir(0, 5, 0, 0);
    // Controls aligned at the top are stacked by their Top, so a value beyond the lines already
    // placed puts this one last: with 30 used so far, it is 130.
    LLigne->SetTop(LHauteur + 100);
    LLigne->SetAlign(alTop);
    auto* LLibelle = Creer<TVnLabel>(this);
    LLibelle->SetParent(LLigne);
    LLibelle->SetCaption(LFamille->GetLibelle());
    LLibelle->SetAlignWithMargins(true);
    LLibelle->Margins().Definir(0, 0, 5, 0);
    LLibelle->SetAlign(alLeft);
    TCustomComboBox* LCombo = CreerCombo(this);
    LCombo->SetParent(LLigne);
    // Placed beyond the label before alLeft applies, so that the alignment keeps the label first:
    // with a label 80 wide, the combo starts from 90.
    LCombo->SetLeft(LLibelle->GetWidth() + 10);
    LCombo->SetWidth(60);
    LCombo->SetAlign(alLeft);
    std::vector<std::string> LEntrees;
    // The entries start at 0 and include the maximum, so an entry's index equals its number: a
    // maximum of 3 gives 0, 1, 2, 3. This is why the count serves directly as an index below, and
    // the index as a count in ComboFamilleChange.
    for (int32_t n = 0; n <= LFamille->GetNombreMax(); ++n)
      LEntrees.push_back(std::to_string(n));
    LCombo->SetItems(LEntrees);
    LCombo->SetItemIndex(LFamille->GetNombre());
    // The tag holds the family's index, by which the handler shared by these combos finds the
    // right family.
    LCombo->SetTag(static_cast<intptr_t>(i));
    LCombo->OnChange = TNotifyEvent(this, &TFicheCPChoixColonneDynamique::ComboFamilleChange);
    LLigne->SetHeight(LCombo->GetHeight());
    LHauteur += HauteurAvecMarges(LLigne);
    FCombos.back() = LCombo;
  }
  // The sum of the lines with their margins; it stays at 0 when no family has a line.
  FPanneauFamilles->SetHeight(LHauteur);
}

void TFicheCPChoixColonneDynamique::ComboFamilleChange(TObject* ASender)
{
  auto* LCombo = dynamic_cast<TCustomComboBox*>(ASender);
  // The panel does not exist until Initialiser has run; a change that comes earlier is ignored.
  if (!LCombo || !Transfert())
    return;
  // A negative tag turns into a very large unsigned value, so the single upper bound below rejects
  // it too.
  const auto i = static_cast<size_t>(LCombo->GetTag());
  if (i >= FUtilitaires.size() || !FUtilitaires[i])
    return;
  IUtilitaireAffichageColonneDynamique& LFamille = *FUtilitaires[i];
  // Read before ChangerNombreFamille, which may change the family's count. Comparing the two
  // numbers gives the direction: from 2 to 4 the names returned are added to the panel, from 4 to
  // 1 they are removed.
  const int32_t LActuel = LFamille.GetNombre();
  const int32_t LNombre = LCombo->GetItemIndex();
  // A name that leaves keeps its element number: the panel's element is found after.
  const std::vector<std::string> LChanges = FEtat.ChangerNombreFamille(LFamille, LNombre);
  for (const std::string& LNom : LChanges) {
    if (LNombre < LActuel)
      RetirerDuTransfert(LNom);
    else
      AjouterAuTransfert(LNom, FEtat.Descripteurs.GetItem(LNom).Visible);
  }
  // Added elements still have to take their place in the column order; a removal leaves the
  // remaining ones in theirs.
  if (LNombre > LActuel)
    TrierAffichees();
  SynchroniserCotes();
  FEtat.CalculerColonnesCumulees();
  Transfert()->Actualiser();
  Changement();
}

void TFicheCPChoixColonneDynamique::BtnAnnulerClick(TObject*)
{
  // The base gives this button a modal result but no OnClick, so this handler takes nothing away
  // from it. The families come from the caller, and the cancelling has to be passed on to them.
  for (const auto& LFamille : FUtilitaires)
    if (LFamille)
      LFamille->Annuler();
}
