/*
 * Builds a modal form that shows a window's control tree, with panels describing the selected
 * control. ConstruireFiche creates the widgets, ApresCreation loads the options into them, and
 * DoShow posts a private message whose handling fills the tree, so no tree is built before the
 * form is shown. A node's data points to a handle in FPoignees, which holds the control weakly;
 * tree and handles must therefore be emptied and refilled together. A selection change passes
 * through NoeudChange, which refreshes both information panels. Choices are written back to
 * FOptions, which the caller reads after the form closes.
 */
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"

#include <algorithm>
#include <charconv>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "CommunProduits/Affichage/Debogage/PoigneeControle.h"
#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/RechercheUniteProjet.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/UtilitairesRegistre.h"
#include "Plateforme/Dessin/CompteurSurfaces.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// TColor keeps blue in its high byte and red in its low one: 0x00A5FF is red 255, green 165, blue
// 0.
constexpr TColor CouleurOrangeMarque = 0x00A5FF;
// Widths and row height before DPI scaling; DisposerGrille scales them each time it lays out the
// grid.
constexpr int LargeurColonneLibelles = 90, LargeurColonneBoutons = 130, HauteurLigneGrille = 24;

// The six alignment names of the platform, alNone to alCustom.
const std::vector<std::string> NomsAlignements{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
// The position of a text is the value stored in FModeSurimpression and in the options, so
// reordering the list changes what a stored mode means. ChangementSurimpression clamps to 0..5,
// which must follow the number of texts.
const std::vector<std::string> TextesSurimpression{
  "Ctrl + (Fils directs avec leur TabOrder)",     "Ctrl + Margins/Padding",
  "Zone cliente et non cliente du Ctrl",          "Voir tous les ctrl identiques de la fiche/frame/scrollbox",
  "Voir tous les ctrl identiques de la treeview", "Sans surimpression"};

std::string NomOuClasse(const TControl* AControle) { return AControle->GetName().empty() ? AControle->ClassName() : AControle->GetName(); }

// A DWORD value of the machine's settings; 0 when it cannot be read.
int QuotaMachine(const char* ANom)
{
  TRegistre LRegistre;
  const std::string LTexte = LRegistre.LireClef(CleQuotasHandles, ANom);
  int LValeur = 0;
  // Empty text, text that does not start with a number and a value too large for int all give an
  // error code, hence 0. Only the start has to be numeric: "10000" and "10000 x" both give 10000.
  if (LRegistre.WasError() || std::from_chars(LTexte.data(), LTexte.data() + LTexte.size(), LValeur).ec != std::errc())
    return 0;
  return LValeur;
}

// Creates a named child control. AOwner governs its lifetime and AParent its place on screen,
// which may be two different objects. The alignment is set before the parent, so the control joins
// the parent's layout already aligned.
template <class C>
C* PlacerControle(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, TAlign AAlign = alNone)
{
  C* c = Creer<C>(AOwner);
  c->SetName(ANom);
  c->SetAlign(AAlign);
  c->SetParent(AParent);
  return c;
}
}  // namespace

// Takes the main form as owner when there is an application, none otherwise. Both controls
// received may be null and are held only through handles, so the form never keeps them alive.
// FSelectionAvant starts empty and is first filled by ClicInvisibles.
TFicheEspionStructureF11::TFicheEspionStructureF11(IInstanciateurFicheEspionStructureF11* AFabrique, const TypeOptionsEspionF11& AOptions,
                                                   TControl* ASousCurseur, TControl* AFocus)
    : TVnSkinForm(Application ? Application->GetMainForm() : nullptr, 1),
      FFabrique(AFabrique),
      FOptions(AOptions),
      FModeSurimpression(AOptions.ModeSurimpression),
      FSousCurseur(std::make_unique<TPoigneeControle>(ASousCurseur)),
      FFocus(std::make_unique<TPoigneeControle>(AFocus)),
      FSelectionAvant(std::make_unique<TPoigneeControle>(nullptr)),
      FCheminIndex(CheminIndexSources())
{
  // Climbs to the ancestor without a parent. It gets a handle of its own so that ConstruireArbre
  // still has a starting point if the control under the cursor is destroyed. A null ASousCurseur
  // leaves FRacine empty, and the tree then stays empty.
  TControl* LHaut = ASousCurseur;
  while (LHaut && LHaut->GetParent())
    LHaut = LHaut->GetParent();
  FRacine = std::make_unique<TPoigneeControle>(LHaut);
}

// Defined here and not in the header because the header only forward-declares TPoigneeControle,
// and unique_ptr needs the complete type to delete it.
TFicheEspionStructureF11::~TFicheEspionStructureF11() = default;

// The handles go before the tree: a control freed with the form never reaches a freed tree.
void TFicheEspionStructureF11::BeforeDestruction()
{
  FPoignees.clear();
  TVnSkinForm::BeforeDestruction();
}

// Creation order matters: the bottom and right panels exist before the tree, which as alClient
// takes the space they leave. The popup menu and the overlay come last because they are tied to a
// tree that must already exist.
void TFicheEspionStructureF11::ConstruireFiche()
{
  SetCaption(FicheEspion_RS_Titre.Texte());
  SetBounds(0, 0, 1060, 660);
  // Escape closes it whatever control has the focus
  SetKeyPreview(true);
  ConstruireBas();
  ConstruireFiltres();
  FTVControls = PlacerControle<TVnTreeviewListe>(this, this, "TVControls", alClient);
  FTVControls->OnNodeChange = TProcNodeEvent(this, &TFicheEspionStructureF11::NoeudChange);
  FTVControls->SetOnNodeAccederHint(TProcNodeStringEvent(this, &TFicheEspionStructureF11::AccederHint));
  auto* LSeparateur = PlacerControle<TSplitter>(this, this, "Splitter", alRight);
  LSeparateur->SetWidth(4);
  ConstruireMenu();
  FTVControls->SetPopupMenu(FPopupMenu);
  FSurimpression = Creer<TWCtrlFrameRect>(this);
  FSurimpression->SetArbre(FTVControls);
}

// Builds the lower area: alignment, overlay mode and editors on the right, identity grid, editable
// text and property list on the left. The grid's labels, fields and buttons get no bounds here;
// DisposerGrille places them from their position in FLignesGrille and FBoutonsGrille.
void TFicheEspionStructureF11::ConstruireBas()
{
  FPanelBottom = PlacerControle<TVnSkinPanel>(this, this, "PanelBottom", alBottom);
  FPanelBottom->SetHeight(260);
  FPanelRight = PlacerControle<TVnSkinPanel>(this, FPanelBottom, "PanelRight", alRight);
  FPanelRight->SetWidth(430);
  FCBAlign = PlacerControle<TVnComboBox>(this, FPanelRight, "CBAlign");
  FCBAlign->SetBounds(8, 8, 150, 22);
  FCBAlign->SetItems(NomsAlignements);
  FCBSurimpression = PlacerControle<TVnComboBox>(this, FPanelRight, "CBSurimpression");
  FCBSurimpression->SetBounds(8, 38, 414, 22);
  FCBSurimpression->SetItems(TextesSurimpression);
  FCBSurimpression->OnChange = TNotifyEvent(this, &TFicheEspionStructureF11::ChangementSurimpression);
  ConstruireEditeurs();

  // beside the right panel, over the whole height
  auto* LGauche = PlacerControle<TVnSkinPanel>(this, FPanelBottom, "PanelGauche", alClient);
  FGridNames = PlacerControle<TVnSkinPanel>(this, LGauche, "GridNames", alTop);
  // Five rows of 24 plus a margin of 4 give 124. The 5 must follow the number of LLigne calls
  // below.
  FGridNames->SetHeight(5 * HauteurLigneGrille + 4);
  FGridNames->OnResize = TNotifyEvent(this, &TFicheEspionStructureF11::DisposerGrille);
  // Adds one read-only row to the grid. The order of the calls is the order of the rows, and
  // DisposerGrille relies on it: "Unit" must stay second and "Class Unit" third for the buttons to
  // sit beside their own field.
  auto LLigne = [this](const char* ALibelle, const char* ANom) {
    auto* LLibelle = PlacerControle<TVnLabel>(this, FGridNames, std::string("Lbl") + ANom);
    LLibelle->SetCaption(ALibelle);
    auto* LEdit = PlacerControle<TVnEdit>(this, FGridNames, ANom);
    LEdit->SetReadOnly(true);
    FLignesGrille.push_back({LLibelle, LEdit});
    return LEdit;
  };
  FEdName = LLigne("Name", "EdName");
  FEdUnit = LLigne("Unit ", "EdUnit");
  FEdClassUnit = LLigne("Class Unit ", "EdClassUnit");
  FEdOwner = LLigne("Owner", "EdOwner");
  FEdClassName = LLigne("Class ", "EdClassName");
  // The positions in FBoutonsGrille are used directly afterwards: 0 opens the unit, 1 drops the
  // includes, 2 opens the class unit.
  for (const auto& [LNom, LTexte] :
       {std::pair{"BtnOpenUnit", "OPEN UNIT"}, {"BtnDropDownUses", "..."}, {"BtnOpenClassUnit", "OPEN CLASS UNIT"}}) {
    auto* b = PlacerControle<TVnButton>(this, FGridNames, LNom);
    b->SetCaption(LTexte);
    FBoutonsGrille.push_back(b);
  }
  FBoutonsGrille[0]->OnClick = FBoutonsGrille[2]->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicOuvrirUnite);
  FBoutonsGrille[1]->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::OuvrirMenuUses);

  auto* LTexte = PlacerControle<TVnSkinPanel>(this, LGauche, "PanelTexte", alTop);
  LTexte->SetHeight(30);
  FCBChangeString = PlacerControle<TVnComboBox>(this, LTexte, "CBChangeString");
  FCBChangeString->SetBounds(4, 4, 80, 22);
  FCBChangeString->SetItems({"Caption", "Hint", "Name"});
  // Selected before OnChange is connected, so this initial choice does not run
  // ChangementTexteEditable while the form is still being built.
  FCBChangeString->SetItemIndex(0);
  FCBChangeString->OnChange = TNotifyEvent(this, &TFicheEspionStructureF11::ChangementTexteEditable);
  FEdCaption = PlacerControle<TVnEdit>(this, LTexte, "EdCaption");
  FEdCaption->SetBounds(90, 4, 300, 22);
  FBtnAppliquerTexte = PlacerControle<TVnButton>(this, LTexte, "BtnAppliquerTexte");
  FBtnAppliquerTexte->SetBounds(396, 3, 130, 24);
  FBtnAppliquerTexte->SetCaption("▶ Appliquer Texte");
  FLblInfos = PlacerControle<TVnLabel>(this, LGauche, "LblInfos", alBottom);
  FHVLog = PlacerControle<TVnHTMLViewer>(this, LGauche, "HVLog", alClient);
  TFont LPolice = FHVLog->GetFont();
  LPolice.SetName("Courier New");
  LPolice.SetStyle({});
  FHVLog->SetFont(LPolice);
}

// Builds the debug panel: a flow panel of check boxes above an HTML view. There is one box per
// debug kind, and its index in FCasesGenres is the kind's value, which ApresCreation also uses to
// index FOptions.InfosDebug.
void TFicheEspionStructureF11::ConstruireFiltres()
{
  FPanelFiltres = PlacerControle<TVnSkinPanel>(this, this, "PanelFiltres", alRight);
  FPanelFiltres->SetWidth(320);
  FPanelFiltres->OnResize = TNotifyEvent(this, &TFicheEspionStructureF11::FiltresRedimensionnes);
  FPanelTitreInfosDebug = PlacerControle<TFlowPanel>(this, FPanelFiltres, "PanelTitreInfosDebug", alTop);
  FPanelTitreInfosDebug->SetColor(CouleurFondGris());
  auto LCase = [this](const std::string& ANom, const std::string& ACaption) {
    auto* c = PlacerControle<TVnCheckBox>(this, FPanelTitreInfosDebug, ANom);
    c->SetCaption(ACaption);
    c->SetAlignWithMargins(true);
    return c;
  };
  FCBPictures = LCase("CBPictures", "Images");
  FCBEfficiency = LCase("CBEfficiency", "Efficience");
  for (size_t i = 0; i < NombreGenresDebug; ++i)
    FCasesGenres[i] = LCase("CBGenre" + std::to_string(i), std::string(LibellesDebugGenerique[static_cast<TypeDebugGenerique>(i)]));
  // Measured once all the boxes exist, since the result depends on them. The height kept, at least
  // 24, is the one-row height from which FiltresRedimensionnes works.
  const TTailleMinimale LTaille = CalculerTailleMinimale(FPanelTitreInfosDebug, false);
  FHauteurFiltres = std::max(LTaille.Hauteur, 24);
  FPanelTitreInfosDebug->SetHeight(FHauteurFiltres);
  FHTMLViewer = PlacerControle<TVnHTMLViewer>(this, FPanelFiltres, "HTMLViewer", alClient);
  FHTMLViewer->OnAfterDraw = TNotifyEvent(this, &TFicheEspionStructureF11::HTMLViewerDessine);
}

void TFicheEspionStructureF11::ConstruireMenu()
{
  FPopupMenu = Creer<TPopupMenu>(this);
  FPopupMenu->SetName("PopupMenu");
  using TAction = void (TFicheEspionStructureF11::*)(TObject*);
  // Caption and handler of each entry, in display order. A null handler leaves the item without a
  // click action, as for the separators "-" and the last entry.
  const std::pair<const char*, TAction> LElements[] = {{"BringToFront", &TFicheEspionStructureF11::ClicAuPremierPlan},
                                                       {"SendToBack", &TFicheEspionStructureF11::ClicALArrierePlan},
                                                       {"Remove size constraints", &TFicheEspionStructureF11::ClicSansContraintes},
                                                       {"-", nullptr},
                                                       {"Expand Childs", &TFicheEspionStructureF11::ClicDeployer},
                                                       {"Export Childs", &TFicheEspionStructureF11::ClicExporter},
                                                       {"-", nullptr},
                                                       {"Commandes debug", nullptr}};
  for (const auto& [LTexte, LAction] : LElements) {
    auto* e = Creer<TMenuItem>(this);
    e->SetCaption(LTexte);
    if (LAction)
      e->OnClick = TNotifyEvent(this, LAction);
    FPopupMenu->Items()->Add(e);
    // Overwritten at each turn, so after the loop it designates the last item. "Commandes debug"
    // must therefore remain the final element of the table.
    FCmdDebug = e;
  }
  FCmdDebug->SetName("CmdDebug");
  FPopupMenuUses = Creer<TPopupMenu>(this);
  FPopupMenuUses->SetName("PopupMenuUses");
}

// Loads the options into widgets that already exist. The handlers of the debug boxes are connected
// after their initial state is set, and the editors are connected last, so that filling the form
// does not look like user input.
void TFicheEspionStructureF11::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  FTVControls->SetActiverEdition(false);
  FTVControls->SetActiverMultiSelection(true);
  AjouterBoutonsArbre();
  // The order of these glyphs is that of the Marque constants: 0 form or frame, 1 single
  // client-aligned child, 2 masked, 3 delegate. Nodes store only the number, so an insertion in
  // the middle would change the picture of existing marks.
  auto& LImages = FTVControls->ListeGlyphes();
  LImages.push_back(TypeInfoChar::CreateBasic(0xF0F6, clNone, efsNormal, rGrand));
  LImages.push_back(TypeInfoChar::CreateBasic(0xF059, CouleurOrangeMarque, efsNormal, rGrand));
  LImages.push_back(TypeInfoChar::CreateBasic(0xF0B2, CouleurRouge(), efsNormal, rGrand));
  LImages.push_back(TypeInfoChar::CreateBasic(0xF071, CouleurRouge(), efsNormal, rGrand));
  CocherSansEvenement(FCBEfficiency, FOptions.Efficience);
  CocherSansEvenement(FCBPictures, FOptions.Images);
  FCBEfficiency->OnClick = FCBPictures->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicCaseDebug);
  for (size_t i = 0; i < NombreGenresDebug; ++i) {
    CocherSansEvenement(FCasesGenres[i], FOptions.InfosDebug[i]);
    FCasesGenres[i]->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicCaseDebug);
  }
  FBoutons[BoutonInvisibles]->SetEnfonceSansClic(FOptions.AfficherInvisibles);
  FCBSurimpression->SetItemIndex(FModeSurimpression);
  ConnecterEditeurs();
}

// Adds the tree's buttons and keeps them in FBoutons. The table's order must match the Bouton
// constants, which other methods use to find a button.
void TFicheEspionStructureF11::AjouterBoutonsArbre()
{
  struct TDefinition
  {
    TypeCodeChar Glyphe;
    std::string Hint;
    void (TFicheEspionStructureF11::*Action)(TObject*);
  };
  // The depth hint starts with 0 because no tree exists yet; ConstruireArbre writes the real
  // maximum level into it after each build.
  const TDefinition LDefinitions[] = {
    {0xF090, FicheEspion_RS_HintFocus.Texte(), &TFicheEspionStructureF11::ClicFocus},
    {0xF245, FicheEspion_RS_HintSousCurseur.Texte(), &TFicheEspionStructureF11::ClicSousCurseur},
    {0xF059, FicheEspion_RS_HintAnomalies.Texte(), &TFicheEspionStructureF11::ClicAnomalies},
    {0xF0CB, Format(FicheEspion_RS_HintPlusProfond_D.Texte(), {0}), &TFicheEspionStructureF11::ClicPlusProfond},
    {0xF070, FicheEspion_RS_HintInvisibles.Texte(), &TFicheEspionStructureF11::ClicInvisibles}};
  for (int32_t i = 0; i < 5; ++i) {
    TVnSkinListeBoutonImage* b = FTVControls->AjouterBouton(true, i);
    b->AffecterGlyphe(LDefinitions[i].Glyphe, clNone);
    b->SetHint(LDefinitions[i].Hint);
    b->SetShowHint(true);
    b->OnClick = TNotifyEvent(this, LDefinitions[i].Action);
    FBoutons[static_cast<size_t>(i)] = b;
  }
  // a sticky toggle: down shows the invisible controls
  FBoutons[BoutonInvisibles]->SetGroupIndex(1);
  // Being alone in its group, the button could not be released by a click without this, and
  // invisible controls could not be hidden again.
  FBoutons[BoutonInvisibles]->SetAllowAllUp(true);
}

// Places the grid's rows and buttons for the current width and DPI. Unscaled with a client width
// of 600, the fields get 600 - 90 - 130 = 380 and start at 90; OPEN UNIT covers 472 to 572, the
// includes button 574 to 598, and OPEN CLASS UNIT 472 to 598. A grid too narrow for both side
// columns gives fields of width 0, never negative.
void TFicheEspionStructureF11::DisposerGrille(TObject*)
{
  const int LLibelles = AdapterAuDPICourant(LargeurColonneLibelles), LBoutons = AdapterAuDPICourant(LargeurColonneBoutons);
  const int LMilieu = std::max(0, FGridNames->ClientWidth() - LLibelles - LBoutons);
  const int h = AdapterAuDPICourant(HauteurLigneGrille);
  for (size_t i = 0; i < FLignesGrille.size(); ++i) {
    const int y = 2 + static_cast<int>(i) * h;
    FLignesGrille[i].first->SetBounds(4, y + 3, LLibelles - 8, h - 4);
    FLignesGrille[i].second->SetBounds(LLibelles, y, LMilieu, h - 2);
  }
  // OPEN UNIT and the includes on the unit's row, OPEN CLASS UNIT on the class unit's
  FBoutonsGrille[0]->SetBounds(LLibelles + LMilieu + 2, 2 + h, LBoutons - 30, h - 2);
  FBoutonsGrille[1]->SetBounds(LLibelles + LMilieu + LBoutons - 26, 2 + h, 24, h - 2);
  FBoutonsGrille[2]->SetBounds(LLibelles + LMilieu + 2, 2 + 2 * h, LBoutons - 4, h - 2);
}

// Gives the boxes one row when the panel is at least as wide as they need, two rows otherwise: a
// stored height of 24 becomes 48. The value is computed from FHauteurFiltres and not from the
// present height, so repeated resizing does not accumulate.
void TFicheEspionStructureF11::FiltresRedimensionnes(TObject*)
{
  const TTailleMinimale LTaille = CalculerTailleMinimale(FPanelTitreInfosDebug, false);
  FPanelTitreInfosDebug->SetHeight(FPanelTitreInfosDebug->GetWidth() >= LTaille.Largeur ? FHauteurFiltres : 2 * FHauteurFiltres);
}

// The grid is laid out explicitly, without waiting for a resize event, and only then is the tree
// requested.
void TFicheEspionStructureF11::DoShow()
{
  TVnSkinForm::DoShow();
  DisposerGrille(FGridNames);
  RafraichirArbre();
}

// Only posts the request; the tree is unchanged when this returns, and Reconstruire puts the
// normal cursor back once the work is done. Without a window handle nothing is posted, and DoShow
// makes the request again when the form appears.
void TFicheEspionStructureF11::RafraichirArbre()
{
  if (Screen)
    Screen->SetCursor(crHourGlass);
  if (HandleAllocated())
    PostMessage(Handle(), MessageReconstruireArbre, 0, 0);
}

void TFicheEspionStructureF11::WndProc(TMessage& AMessage)
{
  // The private message stops here and is not passed to the base class.
  if (AMessage.Msg == MessageReconstruireArbre) {
    Reconstruire();
    return;
  }
  TVnSkinForm::WndProc(AMessage);
}

void TFicheEspionStructureF11::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_ESCAPE) {
    // Clearing the key marks it as handled, so the focused control does not act on Escape as well.
    AKey = 0;
    SetModalResult(mrCancel);
    return;
  }
  TVnSkinForm::KeyDown(AKey, AShift);
}

// Runs when the posted message arrives. The control under the cursor is selected first, then
// replaced by the selection saved in FSelectionAvant if that control still exists. The order
// decides which of the two wins.
void TFicheEspionStructureF11::Reconstruire()
{
  ConstruireArbre();
  ClicSousCurseur(nullptr);
  if (FSelectionAvant->Controle())
    SelectionnerControle(FSelectionAvant->Controle());
  if (FTVControls->CanFocus())
    FTVControls->SetFocus();
  if (Screen)
    Screen->SetCursor(crDefault);
}

// ---- The tree ---------------------------------------------------------------------------------

void TFicheEspionStructureF11::ConstruireArbre()
{
  // The tree is emptied before the handles are freed, because its nodes point to them. The reverse
  // order would leave nodes with dangling data for a moment.
  FTVControls->Vider();
  FPoignees.clear();
  // The result tells whether this call opened the update block; only then does the end of the
  // method close it.
  const bool LBloc = FTVControls->DebutMiseAJour();
  FNoeudSousCurseur = FNoeudFocus = FNoeudSelectionAvant = 0;
  // the window is still there when the control under the cursor went
  TControl* LHaut = FSousCurseur->Controle() ? FSousCurseur->Controle() : FRacine->Controle();
  while (LHaut && LHaut->GetParent())
    LHaut = LHaut->GetParent();
  if (LHaut)
    AjouterBranche(LHaut, 0);
  // The counts need every node in place, so they are added after the whole branch. An empty tree
  // has no first node to start from.
  if (FTVControls->GetNombreNoeuds() > 0)
    AnnoterComptes();
  if (LBloc)
    FTVControls->FinMiseAJour();
  FBoutons[BoutonPlusProfond]->SetHint(Format(FicheEspion_RS_HintPlusProfond_D.Texte(), {FTVControls->GetNiveauMax()}));
  FLblInfos->SetCaption(TexteRessources());
}

// Adds a control, then its children in the parent's order, recursively. APere 0 makes a root.
// While adding, it notes the nodes of the controls held by the three handles.
void TFicheEspionStructureF11::AjouterBranche(TControl* AControle, uint32_t APere)
{
  const uint32_t LNoeud = AjouterNoeudControle(AControle, APere);
  // A control left out takes its whole branch with it. Going on with 0 as the parent would turn
  // its children into roots.
  if (LNoeud == 0)
    return;
  if (AControle == FSousCurseur->Controle())
    FNoeudSousCurseur = LNoeud;
  if (AControle == FFocus->Controle())
    FNoeudFocus = LNoeud;
  if (AControle == FSelectionAvant->Controle())
    FNoeudSelectionAvant = LNoeud;
  if (auto* LFenetre = dynamic_cast<TWinControl*>(AControle))
    for (int i = 0; i < LFenetre->ControlCount(); ++i)
      AjouterBranche(LFenetre->Controls(i), LNoeud);
}

// Creates the node of one control and returns its number, or 0 when the control is invisible and
// such controls are not shown. Colours are assigned in sequence and the last one wins, while image
// marks add up; a masked frame thus ends up green but keeps both its masked and its form mark.
uint32_t TFicheEspionStructureF11::AjouterNoeudControle(TControl* AControle, uint32_t APere)
{
  const bool V = EstReellementVisible(AControle);
  if (!V && !FOptions.AfficherInvisibles)
    return 0;
  std::string LPrefixe;
  // The handle is created only for a control that gets a node. The node stores its raw address,
  // which stays valid when the vector grows because the vector moves the unique_ptr and not the
  // handle itself.
  FPoignees.push_back(std::make_unique<TPoigneeControle>(AControle, [this](TPoigneeControle* p) { ControleDetruit(p); }));
  TypeTreeNode LNoeud =
    DefaultTreeNode((AControle->GetName().empty() ? FicheEspion_RS_SansNom.Texte() : AControle->GetName()) + ": " + AControle->ClassName(),
                    FPoignees.back().get());
  // Records one anomaly: prefix, image and red text. Called twice, it builds "DELEGATE - MASQUE -
  // " in front of the name and leaves two images.
  auto LMarquer = [&](const std::string& APrefixeEnPlus, int32_t AMarque) {
    LPrefixe += APrefixeEnPlus;
    LNoeud.LeftImageIndex.Ajouter(AMarque);
    LNoeud.FontColor = CouleurRouge();
  };
  // The delegate and masked tests apply only to visible controls; an invisible one just gets its
  // own prefix and red text.
  if (V) {
    // The root has no parent, and dynamic_cast on a null pointer gives null, so it is never
    // considered a delegate.
    auto* LTitre = dynamic_cast<TVnPanelTitre*>(AControle->GetParent());
    const bool LDelegate = LTitre && !LTitre->ControleGere(AControle);
    const bool LMasque = EstMasqueParParent(AControle);
    // both shown: "DELEGATE - " first, then "MASQUE - "
    if (LDelegate)
      LMarquer(FicheEspion_RS_Delegate.Texte(), MarqueDelegate);
    if (LMasque)
      LMarquer(FicheEspion_RS_Masque.Texte(), MarqueMasque);
    if (dynamic_cast<TCustomForm*>(AControle) || dynamic_cast<TVnCustomFrame*>(AControle)) {
      LNoeud.FontStyles = {fsBold, fsUnderline};
      LNoeud.FontColor = CouleurVerte();
      LNoeud.LeftImageIndex.Ajouter(MarqueFiche);
    }
    // Greys a disabled control, but not when an anomaly has already coloured it red, which matters
    // more here.
    if (!AControle->GetEnabled() && !LMasque && !LDelegate)
      LNoeud.FontColor = CouleurPolice(false);
  } else {
    LPrefixe = FicheEspion_RS_Invisible.Texte();
    LNoeud.FontColor = CouleurRouge();
  }
  if (auto* LFenetre = dynamic_cast<TWinControl*>(AControle)) {
    // Tested after the other colours so that red prevails, even over the green of a form. It adds
    // no image.
    if (EstDesynchroniseEnabledVisible(LFenetre))
      LNoeud.FontColor = CouleurRouge();
    if (EstSeulFilsAlClient(LFenetre))
      LNoeud.LeftImageIndex.Ajouter(MarqueSeulFilsAlClient);
    LNoeud.ActionDrop = TypeActionDrop{adDropIn};
  }
  LNoeud.Caption = LPrefixe + LNoeud.Caption;
  return FTVControls->AjouterNoeud(APere, LNoeud);
}

// Adds the counts to the caption of each node that has children, children before parents. For a
// root at level 0 with two children, one of which has a child, the leaves return 0, the first
// child returns 1, and the root gets (1 + 1) + (0 + 1) = 3 with deepest level 2: " [ 3 - 0/2 ]".
void TFicheEspionStructureF11::AnnoterComptes()
{
  struct TComptes
  {
    int32_t Total = 0, Maximum = 0;
  };
  // T, the descendants, and M, the deepest level of the branch, from the leaves up
  std::function<TComptes(uint32_t)> LCompter = [&](uint32_t ANumero) -> TComptes {
    // A local copy: the changes reach the tree only through ModifierNoeud.
    TypeTreeNode LNoeud = FTVControls->GetNoeud(ANumero);
    TComptes LComptes{0, LNoeud.Level};
    const TTableauCardinaux LFils = FTVControls->GetNoeudsDescendants(ANumero);
    for (int32_t i = 0; i < LFils.Length(); ++i) {
      if (LFils[i] == 0)
        continue;
      const TComptes c = LCompter(LFils[i]);
      LComptes.Total += c.Total + 1;
      LComptes.Maximum = std::max(LComptes.Maximum, c.Maximum);
    }
    if (LComptes.Total > 0) {
      LNoeud.Caption += Format(FicheEspion_RS_Comptes_DDD.Texte(), {LComptes.Total, LNoeud.Level, LComptes.Maximum});
      // The same three figures are kept as numbers, in the order total, level, maximum. HintNoeud
      // reads them by position and takes their presence as the sign that the node has children.
      LNoeud.Numeros.Vider();
      for (int32_t v : {LComptes.Total, LNoeud.Level, LComptes.Maximum})
        LNoeud.Numeros.Ajouter(static_cast<uint32_t>(v));
      FTVControls->ModifierNoeud(ANumero, LNoeud);
    }
    return LComptes;
  };
  // One start is enough, since ConstruireArbre adds a single root.
  LCompter(FTVControls->GetPremierNoeud());
}

// Called through the handle when its control is destroyed. The node stays in place so the tree
// keeps its shape, but its caption is replaced and its marks are removed, so ClicAnomalies no
// longer selects it. A handle without a node is ignored.
void TFicheEspionStructureF11::ControleDetruit(TPoigneeControle* APoignee)
{
  const uint32_t LNoeud = FTVControls->TrouverNoeudParData(APoignee);
  TypeTreeNode LRecord;
  if (LNoeud == 0 || !FTVControls->TrouverNoeud(LNoeud, LRecord))
    return;
  LRecord.Caption = FicheEspion_RS_Detruit.Texte();
  LRecord.LeftImageIndex.Vider();
  FTVControls->ModifierNoeud(LNoeud, LRecord);
}

// Goes from a node to its control through the handle in the node's data. Number 0 or an unknown
// node gives null, so callers must test the result.
TControl* TFicheEspionStructureF11::ControleDuNoeud(uint32_t ANumero) const
{
  TypeTreeNode LNoeud;
  return ANumero && FTVControls->TrouverNoeud(ANumero, LNoeud) ? ControleDeDonnee(LNoeud.Data) : nullptr;
}

uint32_t TFicheEspionStructureF11::NoeudDe(const TControl* AControle) const
{
  // Needed because a handle whose control is gone also gives null: without this test, a null
  // argument would match the first such handle and return the node of a destroyed control.
  if (!AControle)
    return 0;
  for (const auto& p : FPoignees)
    if (p->Controle() == AControle)
      return FTVControls->TrouverNoeudParData(p.get());
  return 0;
}

std::vector<TControl*> TFicheEspionStructureF11::ControlesSelectionnes() const
{
  std::vector<TControl*> LControles;
  for (uint32_t n : FTVControls->GetNoeudsSelectionnes())
    if (TControl* c = ControleDuNoeud(n))
      LControles.push_back(c);
  return LControles;
}

TControl* TFicheEspionStructureF11::ControleSelectionne() const { return ControleDuNoeud(FTVControls->GetNoeudSelectionne()); }

void TFicheEspionStructureF11::SelectionnerControle(TControl* AControle) { FTVControls->SelectionnerNoeud(NoeudDe(AControle)); }

// Builds the resource line from the process memory, divided by 1048576 (1024 x 1024) and shown
// without decimals, then windows against their quota and drawing surfaces against theirs. A quota
// that cannot be read appears as 0.
std::string TFicheEspionStructureF11::TexteRessources()
{
  const double LMo = static_cast<double>(TMemory::ProcessMemory()) / 1048576.0;
  const int LFenetres = static_cast<int>(EnumererFenetres().size());
  return Format(FicheEspion_RS_Ressources_FDDDD.Texte(),
                {LMo, LFenetres, QuotaMachine("USERProcessHandleQuota"), NombreSurfacesDessin(), QuotaMachine("GDIProcessHandleQuota")});
}

// ---- Buttons and events -----------------------------------------------------------------------

void TFicheEspionStructureF11::ClicFocus(TObject*) { FTVControls->SelectionnerNoeud(NoeudDe(FFocus->Controle())); }

void TFicheEspionStructureF11::ClicSousCurseur(TObject*) { FTVControls->SelectionnerNoeud(NoeudDe(FSousCurseur->Controle())); }

// Selects the nodes that carry a mark other than the plain form one. Marks [0] alone are normal
// and skipped, whereas [1] or [2, 0] are kept. When nothing qualifies, a message is shown and the
// current selection is left alone.
void TFicheEspionStructureF11::ClicAnomalies(TObject*)
{
  std::vector<uint32_t> LNoeuds;
  const TTableauCardinaux LTous = FTVControls->GetTousLesNoeuds();
  for (int32_t i = 0; i < LTous.Length(); ++i) {
    const TypeTreeNode LNoeud = FTVControls->GetNoeud(LTous[i]);
    const TypeListe<int32_t>& m = LNoeud.LeftImageIndex;
    if (m.Count() > 0 && !(m.Count() == 1 && m[0] == MarqueFiche))
      LNoeuds.push_back(LTous[i]);
  }
  if (LNoeuds.empty()) {
    AfficherInformation(FicheEspion_RS_AucunConseil.Texte(), FicheEspion_RS_Suggestions.Texte());
    return;
  }
  FTVControls->SelectionnerNoeuds(LNoeuds);
}

// Clears the selection, then brings into view the first node found at the maximum level. Other
// nodes of the same depth are ignored, and the node shown is not selected.
void TFicheEspionStructureF11::ClicPlusProfond(TObject*)
{
  FTVControls->SelectionnerNoeud(0);
  const TTableauCardinaux LTous = FTVControls->GetTousLesNoeuds();
  for (int32_t i = 0; i < LTous.Length(); ++i)
    if (FTVControls->GetNoeud(LTous[i]).Level == FTVControls->GetNiveauMax()) {
      FTVControls->RendreNoeudVisible(LTous[i]);
      return;
    }
}

void TFicheEspionStructureF11::ClicInvisibles(TObject*)
{
  FOptions.AfficherInvisibles = FBoutons[BoutonInvisibles]->EstEnfonce();
  // The selected control is saved before the rebuild, which destroys all the nodes and their
  // handles. This separate handle survives, letting Reconstruire find the control's new node.
  FSelectionAvant = std::make_unique<TPoigneeControle>(ControleSelectionne());
  RafraichirArbre();
}

void TFicheEspionStructureF11::ChangementSurimpression(TObject*)
{
  // A combo box without a selection gives -1, which becomes mode 0. The clamp also ensures that
  // the value fits in uint8_t.
  FModeSurimpression = static_cast<uint8_t>(std::clamp(FCBSurimpression->GetItemIndex(), 0, 5));
  FOptions.ModeSurimpression = FModeSurimpression;
  // Replays a selection change so that the new mode takes effect at once. The empty node is
  // harmless because NoeudChange reads none of its arguments.
  NoeudChange(FTVControls, FTVControls->GetNoeudSelectionne(), {});
}

void TFicheEspionStructureF11::NoeudChange(TObject*, uint32_t, const TypeTreeNode&)
{
  RefreshInfos();
  RefreshInfosDebug();
  // The tree takes the focus back after a selection change, except during a search, where that
  // would pull the focus away from it.
  if (!FTVControls->EstRechercheActive() && FTVControls->CanFocus())
    FTVControls->SetFocus();
}

void TFicheEspionStructureF11::AccederHint(TObject*, uint32_t ANumero, const TypeTreeNode&, std::string& AHint)
{
  AHint = HintNoeud(ANumero);
}

// Builds the hint in two independent parts: a table of counts for a node with children, and advice
// for a container around one client-aligned child. With neither, the text passed to the formatter
// is empty.
std::string TFicheEspionStructureF11::HintNoeud(uint32_t ANumero) const
{
  TypeTreeNode LNoeud;
  if (!ANumero || !FTVControls->TrouverNoeud(ANumero, LNoeud))
    return {};
  std::string LHint;
  if (LNoeud.Numeros.Count() == 3) {
    LHint = "<table style=\"margins: 3px;\" border=\"1\">";
    const std::pair<std::string, int> LLignes[] = {{FicheEspion_RS_FilsDirects.Texte(), FTVControls->GetNombreFils(ANumero)},
                                                   {FicheEspion_RS_ControlesTotal.Texte(), static_cast<int>(LNoeud.Numeros[0])},
                                                   {FicheEspion_RS_Profondeur.Texte(), static_cast<int>(LNoeud.Numeros[1])},
                                                   {FicheEspion_RS_ProfondeurMax.Texte(), static_cast<int>(LNoeud.Numeros[2])}};
    for (const auto& [LLibelle, LValeur] : LLignes)
      LHint += Format("<tr><td>%s</td><td style=\"text-align: center;\"><b>%d</td></tr>", {LLibelle, LValeur});
    LHint += "</table>";
  }
  auto* LFenetre = dynamic_cast<TWinControl*>(ControleDeDonnee(LNoeud.Data));
  // Checked again on the control itself and not from the node's mark, so the advice follows the
  // present state even if the controls changed after the tree was built. A destroyed control gives
  // null and gets no advice.
  if (LFenetre && EstSeulFilsAlClient(LFenetre)) {
    const std::string P = NomOuClasse(LFenetre), C = NomOuClasse(LFenetre->Controls(0));
    const std::string G = BaliseGlyvoFontCaractere(0xF059, CouleurOrangeMarque, "", 0, "");
    // The order follows the nine %s of the message: glyph, then container P and child C as each
    // sentence needs them. A change to the wording must keep this list in step.
    LHint += Format(FicheEspion_RS_ConseilAlClient_SSSSSSSSS.Texte(), {G, P, C, C, P, P, C, P, C});
  }
  return FormaterTexteHTML(LHint, 640);
}
