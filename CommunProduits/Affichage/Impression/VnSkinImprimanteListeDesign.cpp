/*
 * Builds the print settings panel in code and keeps it arranged: choice of data and output at the
 * top, tabs in the middle, host panels and buttons at the bottom. AfterConstruction creates the
 * controls, fills them and then sets FConstruit; until then Arranger and the placing work of
 * SetParent do nothing. SetParent attaches the tabs to the page control and lets the host declare
 * its columns once. The property setters record a flag, show or hide the matching controls and,
 * where the outer layout is affected, call Arranger. HauteurIdeale measures the result, and the
 * events of the column transfer control are relayed to the host.
 */
#include "CommunProduits/Affichage/Impression/VnSkinImprimanteListeDesign.h"

#include <pango/pango.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Fondation/Generics.Commun.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Room for a group box's caption above what is placed in it by coordinates.
constexpr int DecalageGroupBox = 17;
constexpr int EspacementInterieur = 3;
constexpr int HauteurCoche = 17;

std::string AvecDeuxPoints(const std::string& ATexte) { return ATexte + " :"; }
std::string Encadre(const std::string& ATexte) { return " " + ATexte + " "; }
}  // namespace

// ---- The picture control -----------------------------------------------------------------------

void TImagePngRessource::Charger(const std::string& ANom)
{
  FImage = ChargerPngRessource(ANom);
  // When the resource yields no picture, the control keeps its former bounds and Paint draws
  // nothing.
  if (FImage)
    SetBounds(GetLeft(), GetTop(), FImage->Width(), FImage->Height());
  Invalidate();
}

void TImagePngRessource::Paint()
{
  if (FImage)
    FImage->Draw(Canvas(), TRect{0, 0, GetWidth(), GetHeight()});
}

// ---- Construction ---------------------------------------------------------------------------------

TVnSkinImprimanteListeDesign::TVnSkinImprimanteListeDesign(TComponent* AOwner) : TVnCustomSkinPanel(AOwner) {}

TVnSkinImprimanteListeDesign::~TVnSkinImprimanteListeDesign() = default;


TVnSkinPanel* TVnSkinImprimanteListeDesign::CreerPanel(TWinControl* AParent, const std::string& ANom, TAlign AAlign, int AHauteur)
{
  auto* p = CreerControle<TVnSkinPanel>(AParent, ANom, 0, 0, -1, AHauteur);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetAlign(AAlign);
  return p;
}

TVnGroupBox* TVnSkinImprimanteListeDesign::CreerGroupBox(TWinControl* AParent, const std::string& ANom, TAlign AAlign, int ALargeur,
                                                         int AHauteur)
{
  auto* g = CreerControle<TVnGroupBox>(AParent, ANom, 0, 0, ALargeur, AHauteur);
  g->SetAlign(AAlign);
  return g;
}

namespace
{
// Callers give ordinates counted from below a group box's caption: 25 in a group box becomes 42,
// while in a plain panel it stays 25. A control created without this helper must add the offset
// itself.
int HautDansParent(TWinControl* AParent, int ATop) { return dynamic_cast<TVnGroupBox*>(AParent) ? ATop + DecalageGroupBox : ATop; }
}  // namespace

TVnLabel* TVnSkinImprimanteListeDesign::CreerLabel(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop)
{
  auto* l = CreerControle<TVnLabel>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), -1, -1);
  l->SetAutoSize(true);
  return l;
}

TVnCheckBox* TVnSkinImprimanteListeDesign::CreerCheckBox(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop)
{
  auto* c = CreerControle<TVnCheckBox>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), -1, -1);
  // The margins are only recorded here; they count once the caller turns SetAlignWithMargins on,
  // as CreerEnteteEtPied does.
  c->Margins().Definir(6, 0, 0, 0);
  return c;
}

TVnRadioButton* TVnSkinImprimanteListeDesign::CreerRadio(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop)
{
  return CreerControle<TVnRadioButton>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), -1, -1);
}

TVnComboBox* TVnSkinImprimanteListeDesign::CreerCombo(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth)
{
  auto* c = CreerControle<TVnComboBox>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), AWidth, -1);
  c->SetStyle(csDropDownList);
  return c;
}

TVnEdit* TVnSkinImprimanteListeDesign::CreerEdit(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth)
{
  return CreerControle<TVnEdit>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), AWidth, -1);
}

TVnNumericEdit* TVnSkinImprimanteListeDesign::CreerMarge(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop)
{
  // The editor takes a decimal value from 0 to 99, so a negative margin lies outside its range.
  auto* e = CreerControle<TVnNumericEdit>(AParent, ANom, ALeft, HautDansParent(AParent, ATop), 33, -1);
  e->SetValueType(vtFloat);
  e->SetDecimal(2);
  e->SetMinValue(0);
  e->SetMaxValue(99);
  e->SetShowDigits(true);
  return e;
}

TVnButton* TVnSkinImprimanteListeDesign::CreerBouton(TWinControl* AParent, const std::string& ANom, TAlign AAlign)
{
  auto* b = CreerControle<TVnButton>(AParent, ANom, 0, 0, -1, -1);
  b->SetAlign(AAlign);
  return b;
}

TVnFlatBoutonImage* TVnSkinImprimanteListeDesign::CreerBoutonPlat(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop)
{
  return CreerControle<TVnFlatBoutonImage>(AParent, ANom, ALeft, ATop, -1, -1);
}

// The sheet belongs to no page control yet: SetParent attaches it. Until then the page control has
// no page for it, which is why the tab setters test PageCount first.
TTabSheet* TVnSkinImprimanteListeDesign::CreerOnglet(const std::string& ANom)
{
  auto* t = Creer<TTabSheet>(this);
  t->SetName(ANom);
  return t;
}

// The order matters: the tabs must exist before CreerMiseEnPage and CreerContenu fill them, and
// the controls before the lists and captions are loaded into them.
void TVnSkinImprimanteListeDesign::AfterConstruction()
{
  TVnCustomSkinPanel::AfterConstruction();
  SetBevelOuter(bvNone);
  SetCaption("");
  Padding().Definir(EspacementInterieur, EspacementInterieur, EspacementInterieur, EspacementInterieur);
  CreerDonnees();
  CreerSortie();
  PanelSousChoixCible = CreerPanel(this, "PanelSousChoixCible", alTop, 0);
  PanelSousChoixCible->Margins().Definir(0, 0, 0, 8);

  PageControle = CreerControle<TPageControlHacked>(this, "PageControle", 0, 0, -1, -1);
  PageControle->SetAlign(alClient);
  TabMiseEnPage = CreerOnglet("TabMiseEnPage");
  TabContenu = CreerOnglet("TabContenu");
  TabOptions = CreerOnglet("TabOptions");
  TabAutresOptions = CreerOnglet("TabAutresOptions");
  TabParametreEmail = CreerOnglet("TabParametreEmail");
  CreerMiseEnPage();
  CreerContenu();

  // These two panels start with no height and are hidden by Arranger as long as they have none, so
  // their 5-pixel top margin leaves no gap under the tabs.
  PanelSousOnglet = CreerPanel(this, "PanelSousOnglet", alBottom, 0);
  PanelSousListe = CreerPanel(this, "PanelSousListe", alBottom, 0);
  for (TVnSkinPanel* p : {PanelSousOnglet, PanelSousListe}) {
    p->Margins().Definir(0, 5, 0, 0);
    p->SetAlignWithMargins(true);
  }
  CreerBoutons();

  SetAffichageUnDocumentParRessource(false);
  SetAffichagePDFUnDocumentParRessource(false);
  SetAffichageEmailApercuDansLeCorpsDuMail(true);
  SetAffichageAdapterLisibiliteNoirEtBlanc(false);
  // What the platform's loading of the panel does: the lists, the host's columns, the texts.
  RemplirPolices();
  RemplirTaillesPolice();
  RemplirCopies();
  ChargerLibelles();
  MettreAJourEtatsImprimante();
  // Set only once the controls exist, because Arranger uses them without testing for null. Moved
  // higher, it would let a setter called during construction arrange controls that are not created
  // yet.
  FConstruit = true;
  ArrangerEnteteEtPied();
  Arranger();
}

void TVnSkinImprimanteListeDesign::BeforeDestruction()
{
  // Cleared first, so that a call to Arranger or SetParent during the destruction returns before
  // touching the child controls.
  FConstruit = false;
  // The handlers are methods of this panel and relay to the host; detached, the transfer control
  // can no longer call either while the panel is being destroyed.
  if (EdtSelection) {
    EdtSelection->SetOnListeChange(nullptr);
    EdtSelection->SetSurRequetePassage(nullptr);
    EdtSelection->SetSurAutoriserBoutonBas(nullptr);
    EdtSelection->SetSurAutoriserBoutonHaut(nullptr);
  }
  TVnCustomSkinPanel::BeforeDestruction();
}

void TVnSkinImprimanteListeDesign::CreerDonnees()
{
  // The height of 0 is a starting point: the panel takes no room until a height is given to it,
  // and its bottom margin counts only once SetAlignWithMargins is on.
  PanelSurChoixDonnees = CreerPanel(this, "PanelSurChoixDonnees", alTop, 0);
  PanelSurChoixDonnees->Margins().Definir(0, 0, 0, 3);
  GBRessAImprimer = CreerGroupBox(this, "GBRessAImprimer", alTop, -1, 45);
  GBRessAImprimer->Margins().Definir(0, 0, 0, 8);
  GBRessAImprimer->SetAlignWithMargins(true);
  PanelRessAImprimer = CreerPanel(GBRessAImprimer, "PanelRessAImprimer", alTop, 0);
  RBSelection = CreerRadio(PanelRessAImprimer, "RBSelection", 0, 0);
  RBExtraction = CreerRadio(PanelRessAImprimer, "RBExtraction", 0, 0);
  RBTout = CreerRadio(PanelRessAImprimer, "RBTout", 0, 0);
  int x = 0;
  for (TVnRadioButton* r : {RBSelection, RBExtraction, RBTout}) {
    r->SetAlign(alLeft);
    r->Margins().Definir(5, 0, 5, 5);
    r->SetAlignWithMargins(true);
    // The radios start at 100, 200 and 300, and these rising positions give the left alignment its
    // order: selection, extraction, all.
    r->SetBounds(x += 100, 0, 90, HauteurCoche);
  }
  // 17 for a radio plus the 5 of its bottom margin, that is 22.
  PanelRessAImprimer->SetHeight(HauteurCoche + 5);
  PanelDetailRessAImprimer = CreerPanel(GBRessAImprimer, "PanelDetailRessAImprimer", alBottom, 16);
  PanelDetailRessAImprimer->Margins().Definir(0, 4, 0, 0);
  PanelDetailRessAImprimer->SetAlignWithMargins(true);
  // Hidden until SetB_DetailRessources(true), which also puts the two labels back side by side.
  PanelDetailRessAImprimer->SetVisible(false);
  LabelTitreDetailRessources = CreerLabel(PanelDetailRessAImprimer, "LabelTitreDetailRessources", 0, 0);
  LabelDetailRessources = CreerLabel(PanelDetailRessAImprimer, "LabelDetailRessources", 100, 0);
  for (TVnLabel* l : {LabelTitreDetailRessources, LabelDetailRessources}) {
    l->SetAlign(alLeft);
    l->Margins().Definir(5, 0, 0, 0);
    l->SetAlignWithMargins(true);
  }
  PanelSousChoixDonnees = CreerPanel(this, "PanelSousChoixDonnees", alTop, 0);
  PanelSousChoixDonnees->Margins().Definir(0, 0, 0, 8);
}

void TVnSkinImprimanteListeDesign::CreerMiseEnPage()
{
  // The font box holds the left edge and the margins box the right; the orientation box, aligned
  // to the client area, takes what is left and widens when one of the others is hidden.
  CadreMMP = CreerPanel(TabMiseEnPage, "CadreMMP", alTop, 65);
  GBPolice = CreerGroupBox(CadreMMP, "GBPolice", alLeft, 185, -1);
  GBPolice->Margins().Definir(0, 0, 5, 0);
  GBPolice->SetAlignWithMargins(true);
  EFont = CreerCombo(GBPolice, "EFont", 10, 0, 160);
  TailleFont = CreerLabel(GBPolice, "TailleFont", 10, 25);
  ETailleFont = CreerCombo(GBPolice, "ETailleFont", 125, 23, 45);

  GBMarges = CreerGroupBox(CadreMMP, "GBMarges", alRight, 200, -1);
  GBMarges->Margins().Definir(5, 0, 0, 0);
  GBMarges->SetAlignWithMargins(true);
  Haut = CreerLabel(GBMarges, "Haut", 10, 2);
  Bas = CreerLabel(GBMarges, "Bas", 10, 22);
  Gauche = CreerLabel(GBMarges, "Gauche", 95, 2);
  Droite = CreerLabel(GBMarges, "Droite", 95, 22);
  EHaut = CreerMarge(GBMarges, "EHaut", 45, 0);
  EBas = CreerMarge(GBMarges, "EBas", 45, 20);
  EGauche = CreerMarge(GBMarges, "EGauche", 147, 0);
  EDroite = CreerMarge(GBMarges, "EDroite", 147, 20);

  GBOrientation = CreerGroupBox(CadreMMP, "GBOrientation", alClient, -1, -1);
  GBOrientation->Margins().Definir(5, 0, 0, 0);
  GBOrientation->SetAlignWithMargins(true);
  Portrait = CreerRadio(GBOrientation, "Portrait", 10, 0);
  Paysage = CreerRadio(GBOrientation, "Paysage", 10, 20);
  // Created without HautDansParent, so 17 is the real ordinate: level with the Portrait radio,
  // whose 0 is shifted to 17.
  ImagePortrait = CreerControle<TImagePngRessource>(GBOrientation, "ImagePortrait", 100, 17, -1, -1);
  ImagePortrait->Charger("ImpPortrait");
  // The pictures of the resources are 32 pixels: one under the other they would overlap and the
  // second would be cut by the box, so they stand side by side.
  ImagePaysage = CreerControle<TImagePngRessource>(GBOrientation, "ImagePaysage", 100, 17, -1, -1);
  ImagePaysage->Charger("ImpPaysage");
  // Needs both pictures' places to be settled: Charger has just given ImagePortrait its width.
  // With a picture of 32 pixels at 100, this one goes to 100 + 32 + 8 = 140.
  ImagePaysage->SetLeft(ImagePortrait->GetLeft() + ImagePortrait->GetWidth() + 8);
  CreerEnteteEtPied();
}

void TVnSkinImprimanteListeDesign::CreerEnteteEtPied()
{
  // The height of 104 is provisional: Arranger calls AjusterHauteur on this box once the panel has
  // a window handle, and hides the box when its three rows are all hidden.
  GBTitrePage = CreerGroupBox(TabMiseEnPage, "GBTitrePage", alTop, -1, 104);
  PanelEntete = CreerPanel(GBTitrePage, "PanelEntete", alTop, 23);
  PanelTitrePage = CreerPanel(GBTitrePage, "PanelTitrePage", alTop, 23);
  PanelPiedDePage = CreerPanel(GBTitrePage, "PanelPiedDePage", alTop, 23);

  ImpressionEntete = CreerLabel(PanelEntete, "ImpressionEntete", 0, 0);
  ImpressionEntete->Margins().Definir(8, 0, 0, 0);
  ImpressionDateEtHeure = CreerCheckBox(PanelEntete, "ImpressionDateEtHeure", 100, 0);
  ImpressionNumeroPage = CreerCheckBox(PanelEntete, "ImpressionNumeroPage", 200, 0);
  AvecNomBase = CreerCheckBox(PanelEntete, "AvecNomBase", 300, 0);
  ImpressionNomEtablissement = CreerCheckBox(PanelEntete, "ImpressionNomEtablissement", 400, 0);
  // The left positions from 0 to 400 given at creation set the order of the row; the alignment
  // then decides the real places.
  for (TControl* c :
       std::vector<TControl*>{ImpressionEntete, ImpressionDateEtHeure, ImpressionNumeroPage, AvecNomBase, ImpressionNomEtablissement}) {
    c->SetAlign(alLeft);
    c->SetAlignWithMargins(true);
  }

  ImpressionTitreDePage = CreerLabel(PanelTitrePage, "ImpressionTitreDePage", 0, 0);
  ImpressionTitreDePage->Margins().Definir(8, 0, 0, 0);
  ChkTitre = CreerCheckBox(PanelTitrePage, "ChkTitre", 100, 0);
  // ChargerLibelles gives this box no caption, as it only switches the edit next to it, so a
  // narrow width is enough. ChkPied follows the same rule.
  ChkTitre->SetWidth(20);
  ChkTitre->Margins().Definir(5, 0, 0, 0);
  ETitre = CreerEdit(PanelTitrePage, "ETitre", 130, 0, 200);
  ETitre->Margins().Definir(5, 0, 0, 0);
  ETitre->SetMaxLength(250);
  // The combo and its label are not in the left-aligned loop below: ArrangerEnteteEtPied aligns
  // them to the right edge of the row.
  ChoixEnteteEtablissement = CreerCombo(PanelTitrePage, "ChoixEnteteEtablissement", 500, 0, 90);
  FLblChoixEnteteEtab = CreerLabel(PanelTitrePage, "FLblChoixEnteteEtab", 400, 0);

  ImpressionPiedDePage = CreerLabel(PanelPiedDePage, "ImpressionPiedDePage", 0, 0);
  ImpressionPiedDePage->Margins().Definir(8, 0, 0, 0);
  ChkPied = CreerCheckBox(PanelPiedDePage, "ChkPied", 100, 0);
  ChkPied->SetWidth(20);
  ChkPied->Margins().Definir(5, 0, 0, 0);
  EPied = CreerEdit(PanelPiedDePage, "EPied", 130, 0, 200);
  EPied->Margins().Definir(6, 0, 0, 0);
  EPied->SetMaxLength(250);
  ChoixPiedDePagePersonnalise = CreerCombo(PanelPiedDePage, "ChoixPiedDePagePersonnalise", 500, 0, 90);
  FLblChoixPied = CreerLabel(PanelPiedDePage, "FLblChoixPied", 400, 0);
  for (TControl* c : std::vector<TControl*>{ImpressionTitreDePage, ChkTitre, ETitre, ImpressionPiedDePage, ChkPied, EPied}) {
    c->SetAlign(alLeft);
    c->SetAlignWithMargins(true);
  }
}

void TVnSkinImprimanteListeDesign::CreerContenu()
{
  GBContenu = CreerGroupBox(TabContenu, "GBContenu", alTop, -1, 190);
  // The box starts in the state of the flag, which SetParent also applies to the tab itself.
  GBContenu->SetVisible(FContenuAffichage);
  PanelSelection = CreerPanel(GBContenu, "PanelSelection", alClient, -1);
  PanelSelection->Margins().Definir(6, 0, 6, 0);
  PanelSelection->SetAlignWithMargins(true);
  EdtSelection = Creer<TVnSkinTransfert>(this);
  EdtSelection->SetName("EdtSelection");
  EdtSelection->SetParent(PanelSelection);
  EdtSelection->SetAlign(alClient);
  // The transfer control is bound to this panel's own relays and not to the host's handlers. The
  // relays look the host's handlers up at each event, so the host may assign or change them at any
  // time after construction.
  EdtSelection->SetOnListeChange(TNotifyEvent(this, &TVnSkinImprimanteListeDesign::TransfertListeChange));
  EdtSelection->SetSurRequetePassage(TRequetePassage(this, &TVnSkinImprimanteListeDesign::TransfertPassage));
  EdtSelection->SetSurAutoriserBoutonBas(TRequeteAutoriser(this, &TVnSkinImprimanteListeDesign::TransfertAutoriserBas));
  EdtSelection->SetSurAutoriserBoutonHaut(TRequeteAutoriser(this, &TVnSkinImprimanteListeDesign::TransfertAutoriserHaut));
}

void TVnSkinImprimanteListeDesign::CreerBoutons()
{
  PanelBoutons = CreerPanel(this, "PanelBoutons", alBottom, 30);
  PanelBoutons->SetAlignWithMargins(true);
  // The three buttons share the right edge; their order comes from the last ordering in Arranger,
  // not from the order of creation.
  BoutonPrint = CreerBouton(PanelBoutons, "BoutonPrint", alRight);
  BoutonPreview = CreerBouton(PanelBoutons, "BoutonPreview", alRight);
  BoutonQuitter = CreerBouton(PanelBoutons, "BoutonQuitter", alRight);
  // The button needs no click handler here: its modal result closes a modal form with mrCancel.
  BoutonQuitter->SetModalResult(mrCancel);
  for (TVnButton* b : {BoutonPrint, BoutonPreview, BoutonQuitter}) {
    b->Margins().Definir(2, 3, 0, 0);
    b->SetAlignWithMargins(true);
  }
  BoutonFormatImpression = CreerBouton(PanelBoutons, "BoutonFormatImpression", alLeft);
  BoutonFormatImpression->Margins().Definir(0, 3, 0, 0);
  BoutonFormatImpression->SetAlignWithMargins(true);
  BoutonFormatImpression->SetWidth(230);
  // Hidden at creation; SetBoutonsVisible shows it when the set contains BoutonFormatImpression.
  BoutonFormatImpression->SetVisible(false);
}

// ---- Captions ---------------------------------------------------------------------------------------

void TVnSkinImprimanteListeDesign::ChargerLibelles()
{
  // This one text answers for the whole set: when it is empty, no caption is touched, including
  // those of ChargerLibellesSortie.
  if (ImpListeDesign_RS_Configuration.Texte().empty())
    return;
  GBRessAImprimer->SetCaption(Encadre(ImpListeDesign_RS_DonneesAImprimer.Texte()));
  RBSelection->SetCaption(ImpListeDesign_RS_Selection.Texte());
  RBExtraction->SetCaption(ImpListeDesign_RS_Extraction.Texte());
  RBTout->SetCaption(ImpListeDesign_RS_Tout.Texte());
  LabelTitreDetailRessources->SetCaption(ImpListeDesign_RS_Detail.Texte());
  BoutonPrint->SetCaption(ImpListeDesign_RS_Imprimer.Texte());
  BoutonPreview->SetCaption(ImpListeDesign_RS_Apercu.Texte());
  BoutonQuitter->SetCaption(ImpListeDesign_RS_Fermer.Texte());
  BoutonFormatImpression->SetCaption(ImpListeDesign_RS_GestionParametres.Texte());
  TabMiseEnPage->SetCaption(ImpListeDesign_RS_MiseEnPage.Texte());
  TabContenu->SetCaption(ImpListeDesign_RS_Contenu.Texte());
  TabOptions->SetCaption(ImpListeDesign_RS_Options.Texte());
  TabAutresOptions->SetCaption(ImpListeDesign_RS_AutresOptions.Texte());
  TabParametreEmail->SetCaption(ImpListeDesign_RS_ParametresEmail.Texte());
  GBPolice->SetCaption(Encadre(ImpListeDesign_RS_Police.Texte()));
  TailleFont->SetCaption(ImpListeDesign_RS_TailleStandard.Texte());
  GBOrientation->SetCaption(Encadre(ImpListeDesign_RS_Orientation.Texte()));
  Portrait->SetCaption(ImpListeDesign_RS_Portrait.Texte());
  Paysage->SetCaption(ImpListeDesign_RS_Paysage.Texte());
  GBMarges->SetCaption(Encadre(ImpListeDesign_RS_Marges.Texte()));
  Haut->SetCaption(ImpListeDesign_RS_Haut.Texte());
  Bas->SetCaption(ImpListeDesign_RS_Bas.Texte());
  Gauche->SetCaption(ImpListeDesign_RS_Gauche.Texte());
  Droite->SetCaption(ImpListeDesign_RS_Droite.Texte());
  GBTitrePage->SetCaption(Encadre(ImpListeDesign_RS_EnteteEtPied.Texte()));
  ImpressionEntete->SetCaption(AvecDeuxPoints(ImpListeDesign_RS_Entete.Texte()));
  ImpressionDateEtHeure->SetCaption(ImpListeDesign_RS_DateEtHeure.Texte());
  ImpressionNumeroPage->SetCaption(ImpListeDesign_RS_NumeroPage.Texte());
  AvecNomBase->SetCaption(ImpListeDesign_RS_NomBase.Texte());
  ImpressionNomEtablissement->SetCaption(ImpListeDesign_RS_NomEtablissement.Texte());
  ImpressionTitreDePage->SetCaption(ImpListeDesign_RS_TitreDePage.Texte());
  FLblChoixEnteteEtab->SetCaption(ImpListeDesign_RS_ChoixEntete.Texte());
  ImpressionPiedDePage->SetCaption(ImpListeDesign_RS_PiedDePage.Texte());
  FLblChoixPied->SetCaption(ImpListeDesign_RS_ChoixPied.Texte());
  GBContenu->SetCaption(Encadre(ImpListeDesign_RS_PersonnalisationColonnes.Texte()));
  ChargerLibellesSortie();
}

// ---- Lists ---------------------------------------------------------------------------------------

void TVnSkinImprimanteListeDesign::RemplirPolices()
{
  std::vector<std::string> LNoms;
  // Without a printer the list stays empty, and the selection below is then -1.
  if (!Printer().Printers().empty()) {
    PangoFontFamily** LFamilles = nullptr;
    int n = 0;
    pango_font_map_list_families(pango_context_get_font_map(ContextePango()), &LFamilles, &n);
    for (int i = 0; i < n; ++i)
      LNoms.emplace_back(pango_font_family_get_name(LFamilles[i]));
    // Only the array is the caller's to free: Pango keeps the families, and their names have
    // already been copied into LNoms.
    g_free(LFamilles);
    std::sort(LNoms.begin(), LNoms.end(), [](const std::string& a, const std::string& b) { return ComparerChainesUtilisateur(a, b) < 0; });
    // std::unique removes only neighbours that are equal, hence the sort before it.
    LNoms.erase(std::unique(LNoms.begin(), LNoms.end()), LNoms.end());
  }
  EFont->SetItems(LNoms);
  const auto it = std::find(LNoms.begin(), LNoms.end(), "Arial");
  // Selects Arial where it is present, otherwise the first name. With Arial in third place the
  // index is 2; without it, 0.
  EFont->SetItemIndex(LNoms.empty() ? -1 : it != LNoms.end() ? static_cast<int>(it - LNoms.begin()) : 0);
}

// Rebuilds the list from the two bounds and selects size 8 again, so a size already chosen by the
// user is lost whenever a bound is set.
void TVnSkinImprimanteListeDesign::RemplirTaillesPolice()
{
  std::vector<std::string> LTailles;
  for (int t = FTailleFontMin; t <= FTailleFontMax; ++t)
    LTailles.push_back(std::to_string(t));
  ETailleFont->SetItems(LTailles);
  // The index counts from the lowest size: for 6 to 12, size 8 is at 8 - 6 = 2. When 8 is outside
  // the range the lowest size is taken, so 10 to 14 selects 10. Inverted bounds give an empty list
  // and no selection.
  if (FTailleFontMax < FTailleFontMin)
    ETailleFont->SetItemIndex(-1);
  else if (FTailleFontMax < 8 || FTailleFontMin > 8)
    ETailleFont->SetItemIndex(0);
  else
    ETailleFont->SetItemIndex(8 - FTailleFontMin);
}

void TVnSkinImprimanteListeDesign::SetTailleFontMin(int A)
{
  // A value outside 1 to 39 is ignored without notice, and the list is left as it was.
  if (A < 1 || A > 39)
    return;
  // The minimum never pushes the maximum up. To go from 6-12 to 20-30, set the maximum first:
  // setting the minimum first would stop it at 12 and end with 12-30.
  FTailleFontMin = std::min(A, FTailleFontMax);
  RemplirTaillesPolice();
}

void TVnSkinImprimanteListeDesign::SetTailleFontMax(int A)
{
  if (A < 1 || A > 39)
    return;
  // The same rule the other way round: a maximum below the minimum is raised to it, so a range is
  // moved down by setting the minimum first.
  FTailleFontMax = std::max(A, FTailleFontMin);
  RemplirTaillesPolice();
}

// ---- Parent, arranging ---------------------------------------------------------------------------

void TVnSkinImprimanteListeDesign::SetParent(TWinControl* AParent)
{
  TVnCustomSkinPanel::SetParent(AParent);
  // A null parent means the panel is being detached, and before FConstruit is set there are no
  // tabs to attach; in both cases only the inherited work is done.
  if (!AParent || !FConstruit)
    return;
  RemplirUnites();
  PageControle->SetParent(this);
  PageControle->SetAlign(alClient);
  // The order is a contract: SetContenu_Affichage, SetOptions_Affichage and SetOptions2_Affichage
  // reach their tabs by the page numbers 1, 2 and 3 that result from it. A tab inserted here must
  // shift those numbers too. The flags are applied again at each placing, and the e-mail tab is
  // hidden again.
  const std::pair<TTabSheet*, bool> LOnglets[] = {{TabMiseEnPage, true},
                                                  {TabContenu, FContenuAffichage},
                                                  {TabOptions, FOptionsAffichage},
                                                  {TabAutresOptions, FOptions2Affichage},
                                                  {TabParametreEmail, false}};
  for (const auto& [LOnglet, LVisible] : LOnglets) {
    LOnglet->SetPageControl(PageControle);
    LOnglet->SetTabVisible(LVisible);
  }
  // Whatever tab was active before, each placing under a parent brings the panel back to its first
  // page.
  PageControle->SetActivePage(nullptr);
  PageControle->SetActivePage(PageControle->Pages(0));
  // Built in code, the panel hears its host's handlers only after its construction: the host
  // declares the columns to print when it first places the panel.
  if (!FContenuDefini) {
    // Set before the call, so that a handler which places the panel again does not call itself
    // back. It is also set when no handler is assigned: the host must therefore assign
    // OnDefinirContenuListe before giving the panel its first parent.
    FContenuDefini = true;
    if (OnDefinirContenuListe)
      OnDefinirContenuListe(this, EdtSelection);
  }
  Arranger();
}

// Heights are settled first, then visibility, which depends on them, and the order along each edge
// last. Safe to call repeatedly, as it works from the controls' current state.
void TVnSkinImprimanteListeDesign::Arranger()
{
  if (!FConstruit)
    return;
  PlacerImprimante();
  GBTitrePage->SetVisible(PanelEntete->GetVisible() || PanelTitrePage->GetVisible() || PanelPiedDePage->GetVisible());
  // The measured heights are applied only once a window handle exists; until then the heights
  // given at creation remain.
  if (HandleAllocated()) {
    GBTitrePage->AjusterHauteur();
    GBRessAImprimer->AjusterHauteur();
    for (TVnSkinPanel* p : {PanelSousOnglet, PanelSousListe})
      p->SetHeight(CalculerTailleMinimale(p, true).Hauteur);
  }
  // An empty panel measures 0 and is hidden, which also removes its margins from HauteurIdeale.
  for (TVnSkinPanel* p : {PanelSousOnglet, PanelSousListe})
    p->SetVisible(p->GetHeight() > 0);
  (void)OrdonnerControlesAlignes({PanelSurChoixDonnees, GBRessAImprimer, PanelSousChoixDonnees, GBSortieImpression, PanelSousChoixCible});
  // The list runs from the bottom edge upwards: the buttons lowest, then PanelSousListe, the
  // configurable list when there is one, and PanelSousOnglet directly under the tabs.
  std::vector<TControl*> LBas{PanelBoutons, PanelSousListe};
  // The list is ordered only while it really sits on this panel's bottom edge; one moved
  // elsewhere, or hidden when it was assigned and so never aligned by SetListeParametrable, stays
  // out.
  if (FListeParametrable && FListeParametrable->GetParent() == this && FListeParametrable->GetAlign() == alBottom)
    LBas.push_back(FListeParametrable);
  LBas.push_back(PanelSousOnglet);
  (void)OrdonnerControlesAlignes(LBas);
  (void)OrdonnerControlesAlignes({BoutonPrint, BoutonPreview, BoutonQuitter});
}

// Restores the order of the header and footer rows. The right-aligned pairs are listed from the
// edge inwards, so the combo stands at the edge and its label just before it. The alignments are
// set before the ordering, which works on aligned controls.
void TVnSkinImprimanteListeDesign::ArrangerEnteteEtPied()
{
  for (TVnLabel* l : {FLblChoixPied, FLblChoixEnteteEtab}) {
    l->SetAutoSize(true);
    l->Margins().Definir(0, 0, 4, 0);
    l->SetAlignWithMargins(true);
  }
  for (TControl* c : std::vector<TControl*>{FLblChoixPied, ChoixPiedDePagePersonnalise, FLblChoixEnteteEtab, ChoixEnteteEtablissement})
    c->SetAlign(alRight);
  (void)OrdonnerControlesAlignes({ChoixPiedDePagePersonnalise, FLblChoixPied});
  (void)OrdonnerControlesAlignes({ChoixEnteteEtablissement, FLblChoixEnteteEtab});
  (void)OrdonnerControlesAlignes({ImpressionPiedDePage, ChkPied, EPied});
  (void)OrdonnerControlesAlignes({ImpressionTitreDePage, ChkTitre, ETitre});
  (void)OrdonnerControlesAlignes({PanelEntete, PanelTitrePage, PanelPiedDePage});
}

void TVnSkinImprimanteListeDesign::ChangerVisibilite(TControl* AControle, bool AVisible, bool AEnteteEtPied)
{
  // Nothing is rearranged when the state does not change, so callers may repeat the same value at
  // little cost.
  if (AControle->GetVisible() == AVisible)
    return;
  AControle->SetVisible(AVisible);
  // The rows are put back in order before Arranger, which then decides from their visibility
  // whether the whole box is shown.
  if (AEnteteEtPied)
    ArrangerEnteteEtPied();
  Arranger();
}

void TVnSkinImprimanteListeDesign::DimensionnerPanneauHote(TVnSkinPanel* APanneau, int AHauteur)
{
  APanneau->SetHeight(AHauteur);
  // The margins follow the height: an empty host panel takes no room at all, while
  // PanelSousChoixCible, with its bottom margin of 8, takes 48 for a height of 40. HauteurIdeale
  // relies on this for the panels it counts without testing their visibility.
  APanneau->SetAlignWithMargins(AHauteur != 0);
}

// ---- Properties ------------------------------------------------------------------------------------

void TVnSkinImprimanteListeDesign::AppliquerCadreMMP()
{
  // The frame disappears only when its three boxes are all switched off. The setters update their
  // flag before calling this, since it reads the flags and not the boxes.
  CadreMMP->SetVisible(FAvecChoixOrientation || FAvecChoixMarges || FAvecChoixPolice);
  // The 5 pixels separate the orientation box from the font box; without the font box it starts
  // flush with the left edge.
  GBOrientation->Margins().SetLeft(FAvecChoixPolice ? 5 : 0);
}

void TVnSkinImprimanteListeDesign::SetAvecChoixOrientation(bool A)
{
  if (A == FAvecChoixOrientation)
    return;
  FAvecChoixOrientation = A;
  GBOrientation->SetVisible(A);
  AppliquerCadreMMP();
}

void TVnSkinImprimanteListeDesign::SetAvecChoixMarges(bool A)
{
  if (A == FAvecChoixMarges)
    return;
  FAvecChoixMarges = A;
  GBMarges->SetVisible(A);
  AppliquerCadreMMP();
}

void TVnSkinImprimanteListeDesign::SetAvecChoixPolice(bool A)
{
  FAvecChoixPolice = A;
  GBPolice->SetVisible(A);
  AppliquerCadreMMP();
}

void TVnSkinImprimanteListeDesign::SetBoutonsVisible(TypeBoutons A)
{
  if (A == FBoutonsVisible)
    return;
  FBoutonsVisible = A;
  BoutonQuitter->SetVisible(A.Contient(TypeBoutonImpression::BoutonFermer));
  BoutonPreview->SetVisible(A.Contient(TypeBoutonImpression::BoutonApercu));
  BoutonPrint->SetVisible(A.Contient(TypeBoutonImpression::BoutonImprimer));
  BoutonFormatImpression->SetVisible(A.Contient(TypeBoutonImpression::BoutonFormatImpression));
  // With an empty set the whole strip goes, margins included. With only BoutonApercu and
  // BoutonFermer in the set, the strip stays and the print button is hidden.
  PanelBoutons->SetVisible(!A.EstVide());
  PanelBoutons->SetAlignWithMargins(!A.EstVide());
  Arranger();
}

void TVnSkinImprimanteListeDesign::SetB_DetailRessources(bool A)
{
  if (A == FDetailRessources)
    return;
  FDetailRessources = A;
  PanelDetailRessAImprimer->SetVisible(A);
  if (A) {
    LabelTitreDetailRessources->SetVisible(true);
    LabelDetailRessources->SetVisible(true);
    // The title goes to 0 first, then the detail one pixel past its right edge, so that the left
    // alignment keeps the title in front. A title 60 pixels wide at 0 puts the detail at 61.
    LabelTitreDetailRessources->SetLeft(0);
    LabelDetailRessources->SetLeft(LabelTitreDetailRessources->GetLeft() + LabelTitreDetailRessources->GetWidth() + 1);
  }
  Arranger();
}

void TVnSkinImprimanteListeDesign::SetContenu_Affichage(bool A)
{
  FContenuAffichage = A;
  GBContenu->SetVisible(A);
  // Before the panel has a parent there is no page 1: the flag is kept and SetParent applies it
  // when it attaches the tabs.
  if (PageControle->PageCount() > 1)
    PageControle->Pages(1)->SetTabVisible(A);
}

void TVnSkinImprimanteListeDesign::SetOptions_Affichage(bool A)
{
  FOptionsAffichage = A;
  // Page 2 is TabOptions in the order fixed by SetParent; before the tabs are attached only the
  // flag is recorded.
  if (PageControle->PageCount() > 2)
    PageControle->Pages(2)->SetTabVisible(A);
}

void TVnSkinImprimanteListeDesign::SetOptions2_Affichage(bool A)
{
  FOptions2Affichage = A;
  if (PageControle->PageCount() > 3)
    PageControle->Pages(3)->SetTabVisible(A);
}

void TVnSkinImprimanteListeDesign::SetListeParametrable(TVnSkinListeParametrable* A)
{
  FListeParametrable = A;
  // Null only clears the reference, after which Arranger and HauteurIdeale no longer take the list
  // into account.
  if (!A)
    return;
  A->SetParent(this);
  // The list is aligned and its area computed before Arranger runs, because Arranger orders it
  // only when it is already aligned to the bottom.
  if (A->GetVisible()) {
    A->SetAlign(alBottom);
    A->CalculerZone();
  }
  Arranger();
}

// ---- Ideal height ------------------------------------------------------------------------------------

int TVnSkinImprimanteListeDesign::HauteurAvecMarges(TControl* AControle) const
{
  if (!AControle)
    return 0;
  // GBRessAImprimer, created 45 high with a bottom margin of 8, counts for 53; with its margins
  // switched off it would count for 45.
  int h = AControle->GetHeight();
  if (AControle->GetAlignWithMargins())
    h += AControle->Margins().GetTop() + AControle->Margins().GetBottom();
  return h;
}

// Gives the height at which the tallest visible tab fits, so that changing tabs needs no resizing.
// Example: 200 around the tabs, of which 6 are the panel's own margins, a tab frame of 30, and
// tabs of 169 and 190 give 399 and 420; the larger, less the 6, is 414. A visible configurable
// list of 80 brings it to 494.
int TVnSkinImprimanteListeDesign::HauteurIdeale()
{
  int LBase = HauteurAvecMarges(PanelSurChoixDonnees) + HauteurAvecMarges(PanelSousChoixDonnees) + HauteurAvecMarges(PanelSousChoixCible);
  // The panels below the tabs are shown only with a height: hidden, their margins take no room.
  for (TControl* c : std::vector<TControl*>{GBRessAImprimer, GBSortieImpression, PanelSousOnglet, PanelSousListe, PanelBoutons})
    if (c->GetVisible())
      LBase += HauteurAvecMarges(c);
  const int LMargesPropres = Margins().GetTop() + Margins().GetBottom();
  LBase += LMargesPropres + Padding().GetTop() + Padding().GetBottom();

  int LResultat = LBase;
  bool LOngletCompte = false;
  if (PageControle->GetVisible()) {
    TRect LAffichage = PageControle->GetClientRect();
    PageControle->AdjustClientRect(LAffichage);
    // What the tab strip and borders take, above and below the display area. For a control 300
    // high whose area runs from 26 to 296, that is 26 + 300 - 296 = 30.
    int LCadre = LAffichage.Top + PageControle->GetHeight() - LAffichage.Bottom;
    if (PageControle->GetAlignWithMargins())
      LCadre += PageControle->Margins().GetTop() + PageControle->Margins().GetBottom();
    for (int i = 0; i < PageControle->PageCount(); ++i) {
      TTabSheet* LOnglet = PageControle->Pages(i);
      // A hidden tab cannot raise the height. When no tab is visible, the result stays at the
      // base, without the frame.
      if (!LOnglet->GetTabVisible())
        continue;
      int h = LBase + LCadre;
      // Only the direct children are added up, as if stacked from top to bottom. That holds for
      // controls aligned to the top, as CadreMMP and GBTitrePage are: 65 + 104 = 169 at their
      // creation heights. Controls placed side by side directly on a tab would be counted twice
      // over.
      for (int c = 0; c < LOnglet->ControlCount(); ++c)
        if (LOnglet->Controls(c)->GetVisible())
          h += HauteurAvecMarges(LOnglet->Controls(c));
      if (LOnglet->GetAlignWithMargins())
        h += LOnglet->Margins().GetTop() + LOnglet->Margins().GetBottom();
      // The first visible tab replaces the base, which its own height already includes; the
      // following ones are kept only when taller.
      LResultat = LOngletCompte ? std::max(LResultat, h) : h;
      LOngletCompte = true;
    }
  }
  // The panel's own margins lie outside its height, so what was added to the base is taken off
  // again.
  if (LResultat > 0)
    LResultat -= LMargesPropres;
  // Added after the tabs are compared, because the list stands below them whichever tab is active.
  if (FListeParametrable && FListeParametrable->GetVisible())
    LResultat += HauteurAvecMarges(FListeParametrable);
  return LResultat;
}

// ---- The columns' transfer panel -----------------------------------------------------------------

void TVnSkinImprimanteListeDesign::TransfertListeChange(TObject*)
{
  // The host receives this panel as the sender, along with the transfer control; without a handler
  // the change goes unreported.
  if (OnEdtSelectionListeChange)
    OnEdtSelectionListeChange(this, EdtSelection);
}

bool TVnSkinImprimanteListeDesign::TransfertPassage(TObject*, uint32_t AElement, TypeRequete)
{
  // Without a handler every element may pass. The kind of request is not handed on to the host,
  // which decides from the element alone.
  return !OnEdtSelectionSurRequetePassage || OnEdtSelectionSurRequetePassage(this, EdtSelection, AElement);
}

bool TVnSkinImprimanteListeDesign::TransfertAutoriserBas(TObject*)
{
  // An unassigned handler means yes: the button is blocked only by a host that answers false.
  return !OnEdtSelectionSurAutoriserBoutonBas || OnEdtSelectionSurAutoriserBoutonBas(this, EdtSelection);
}

bool TVnSkinImprimanteListeDesign::TransfertAutoriserHaut(TObject*)
{
  // Same default as for the other button, with its own handler, so the host can restrict one
  // direction and leave the other free.
  return !OnEdtSelectionSurAutoriserBoutonHaut || OnEdtSelectionSurAutoriserBoutonHaut(this, EdtSelection);
}
