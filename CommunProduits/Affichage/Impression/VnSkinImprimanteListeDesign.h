/*
 * Declares the panel's texts, two small helper controls and the panel class, with the one creation
 * template that its source files share. The children are public raw pointers that stay null until
 * the private creation routines have run, so members that read a child need a fully built panel.
 * State lives in two places: some choices are flags of the class, others are simply the visibility
 * of a child. Control flows from creation to captions, then to placement, because several
 * positions depend on caption widths. Giving the panel a parent comes after that and completes the
 * page control.
 */
#pragma once
// The print setup panel of a list: in one control, every choice made before printing a list —
// the rows to print, the output kind and its settings, the page layout (font, orientation,
// margins, header, page title and footer), the columns to print — and the Print, Preview and
// Close buttons. It builds its children itself and offers them to its host: the host reads them
// and writes the report options, the panel writes none. A column layout box may be docked at its
// bottom; a printable form fits its height to the panel (IPanneauConfigurationImpression).
//
//   auto* LPanneau = Creer<TVnSkinImprimanteListeDesign>(LFiche);
//   LPanneau->SetContenu_Affichage(true);
//   LPanneau->SetParent(LFiche);            // the page control and its sheets are completed
//   LPanneau->RBTout->SetChecked(true);
//   ... LPanneau->EFont->GetText(), LPanneau->Paysage->GetChecked() when the user prints
//
// The events of the controls are stored for the host; the panel raises only those the
// transfer panel of the columns and the content definition route to it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinFormImpression.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Impression/VnSkinListeParametrable.h"
#include "CommunProduits/Affichage/Liste/VnSkinTransfert.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Systeme/ChaineRessource.h"

// ---- Texts of the panel
VN_RESOURCESTRING(ImpListeDesign_RS_DonneesAImprimer, "Données à imprimer");
VN_RESOURCESTRING(ImpListeDesign_RS_Selection, "Sélection");
VN_RESOURCESTRING(ImpListeDesign_RS_Extraction, "Extraction");
VN_RESOURCESTRING(ImpListeDesign_RS_Tout, "Tout");
// This text carries its own colon, like the margin texts below. Texts stored without one, such as
// "Nom", get it when the caption is set; mixing the two ways would show two colons.
VN_RESOURCESTRING(ImpListeDesign_RS_Detail, "Détail :");
VN_RESOURCESTRING(ImpListeDesign_RS_Imprimer, "Imprimer");
VN_RESOURCESTRING(ImpListeDesign_RS_Apercu, "Aperçu");
VN_RESOURCESTRING(ImpListeDesign_RS_Fermer, "Fermer");
VN_RESOURCESTRING(ImpListeDesign_RS_GestionParametres, "Gestion des paramètres d'impression");
VN_RESOURCESTRING(ImpListeDesign_RS_MiseEnPage, "Mise en page");
VN_RESOURCESTRING(ImpListeDesign_RS_Contenu, "Contenu");
VN_RESOURCESTRING(ImpListeDesign_RS_Options, "Options");
VN_RESOURCESTRING(ImpListeDesign_RS_AutresOptions, "Autres options");
VN_RESOURCESTRING(ImpListeDesign_RS_ParametresEmail, "Paramètres e-mail");
VN_RESOURCESTRING(ImpListeDesign_RS_Police, "Police");
VN_RESOURCESTRING(ImpListeDesign_RS_TailleStandard, "Taille standard");
VN_RESOURCESTRING(ImpListeDesign_RS_Orientation, "Orientation");
VN_RESOURCESTRING(ImpListeDesign_RS_Portrait, "Portrait");
VN_RESOURCESTRING(ImpListeDesign_RS_Paysage, "Paysage");
VN_RESOURCESTRING(ImpListeDesign_RS_Marges, "Marges (cm)");
VN_RESOURCESTRING(ImpListeDesign_RS_Haut, "Haut :");
VN_RESOURCESTRING(ImpListeDesign_RS_Bas, "Bas :");
VN_RESOURCESTRING(ImpListeDesign_RS_Gauche, "Gauche :");
VN_RESOURCESTRING(ImpListeDesign_RS_Droite, "Droite :");
VN_RESOURCESTRING(ImpListeDesign_RS_EnteteEtPied, "En-tête et pied de page");
VN_RESOURCESTRING(ImpListeDesign_RS_Entete, "En-tête");
VN_RESOURCESTRING(ImpListeDesign_RS_DateEtHeure, "Date et heure");
VN_RESOURCESTRING(ImpListeDesign_RS_NumeroPage, "Numéro de page");
VN_RESOURCESTRING(ImpListeDesign_RS_NomBase, "Nom de base");
VN_RESOURCESTRING(ImpListeDesign_RS_NomEtablissement, "Nom de l'établissement");
VN_RESOURCESTRING(ImpListeDesign_RS_TitreDePage, "Titre de page :");
VN_RESOURCESTRING(ImpListeDesign_RS_ChoixEntete, "Choix en-tête");
VN_RESOURCESTRING(ImpListeDesign_RS_PiedDePage, "Pied de page :");
VN_RESOURCESTRING(ImpListeDesign_RS_ChoixPied, "Choix pied de page");
VN_RESOURCESTRING(ImpListeDesign_RS_PersonnalisationColonnes, "Personnalisation des colonnes");
// ---- Texts of the output group
VN_RESOURCESTRING(ImpListeDesign_RS_TypeSortie, "Type de sortie");
// The five kinds of output, one per radio of the title bar. "iCal" and "Maileva" are set on their
// radios like the others, although those two radios start hidden.
VN_RESOURCESTRING(ImpListeDesign_RS_Imprimante, "Imprimante");
VN_RESOURCESTRING(ImpListeDesign_RS_Email, "E-mail");
VN_RESOURCESTRING(ImpListeDesign_RS_PDF, "PDF");
VN_RESOURCESTRING(ImpListeDesign_RS_Ical, "iCal");
VN_RESOURCESTRING(ImpListeDesign_RS_Maileva, "Maileva");
VN_RESOURCESTRING(ImpListeDesign_RS_Nom, "Nom");
// Shown in place of a printer name when the printer list is empty, when no valid printer is
// selected or when reading the printers raises an exception.
VN_RESOURCESTRING(ImpListeDesign_RS_Aucune, "Aucune");
// Stored bare: ChargerLibellesSortie appends " :" for the printer panel. The e-mail and PDF panels
// use ImpListeDesign_RS_FormatDeuxPoints as it stands, so the three labels read the same.
VN_RESOURCESTRING(ImpListeDesign_RS_Format, "Format");
VN_RESOURCESTRING(ImpListeDesign_RS_NbCopies, "Nb. de copies :");
VN_RESOURCESTRING(ImpListeDesign_RS_CopiesTriees, "Copies triées");
VN_RESOURCESTRING(ImpListeDesign_RS_NoirEtBlanc, "Impression en noir et blanc");
VN_RESOURCESTRING(ImpListeDesign_RS_Lisibilite, "Améliorer la lisibilité");
VN_RESOURCESTRING(ImpListeDesign_RS_UnDocumentParRessource, "Un document par ressource");
VN_RESOURCESTRING(ImpListeDesign_RS_Configuration, "Configuration");
VN_RESOURCESTRING(ImpListeDesign_RS_Joindre, "Joindre");
// A caption of a check box, not a file filter; the same goes for the "*.mhtml" and "*.ics (iCal)"
// texts.
VN_RESOURCESTRING(ImpListeDesign_RS_FichierPdf, "*.pdf");
VN_RESOURCESTRING(ImpListeDesign_RS_Protege, "Protégé");
// One hint for two boxes, EmailCBProtegerPDF and PDFCBProtegerPDF: changing the wording changes
// both panels.
VN_RESOURCESTRING(ImpListeDesign_RS_HintProtege, "Empêche toutes modifications du *.pdf");
VN_RESOURCESTRING(ImpListeDesign_RS_Imprimable, "Imprimable");
VN_RESOURCESTRING(ImpListeDesign_RS_HintImprimable, "Empêche l'impression du *.pdf");
VN_RESOURCESTRING(ImpListeDesign_RS_FichierMhtml, "*.mhtml");
VN_RESOURCESTRING(ImpListeDesign_RS_FichierIcs, "*.ics (iCal)");
VN_RESOURCESTRING(ImpListeDesign_RS_ApercuCorps, "Aperçu (*.png) dans le corps du mail");
VN_RESOURCESTRING(ImpListeDesign_RS_AjusterEditeur, "Ajuster dans l'éditeur de mail du destinataire s'il le permet");
VN_RESOURCESTRING(ImpListeDesign_RS_FormatDeuxPoints, "Format :");
VN_RESOURCESTRING(ImpListeDesign_RS_ImprimerExemplaire, "Imprimer un exemplaire");
VN_RESOURCESTRING(ImpListeDesign_RS_TousDestinataires, "A tous les destinataires");
VN_RESOURCESTRING(ImpListeDesign_RS_SansEmail, "Uniquement à ceux qui ne reçoivent pas d'e-mail");
// The paper sizes, "Personnalisé" and the two dimension letters serve the e-mail panel and the PDF
// panel alike, set by a single loop in ChargerLibellesSortie.
VN_RESOURCESTRING(ImpListeDesign_RS_A5, "A5");
VN_RESOURCESTRING(ImpListeDesign_RS_A4, "A4");
VN_RESOURCESTRING(ImpListeDesign_RS_A3, "A3");
VN_RESOURCESTRING(ImpListeDesign_RS_Personnalise, "Personnalisé");
VN_RESOURCESTRING(ImpListeDesign_RS_L, "L :");
VN_RESOURCESTRING(ImpListeDesign_RS_H, "H :");
VN_RESOURCESTRING(ImpListeDesign_RS_AvecFuseau, "Utiliser le fuseau horaire des paramètres système");
VN_RESOURCESTRING(ImpListeDesign_RS_SansFuseau, "Ne pas se référer au fuseau horaire");
VN_RESOURCESTRING(ImpListeDesign_RS_PdfParRessource, "Un document *.pdf par ressource");
// Used twice: by the folder box of the PDF panel and by that of the iCal panel.
VN_RESOURCESTRING(ImpListeDesign_RS_OuvrirDossier, "Ouvrir le dossier à l'issue de la génération");
VN_RESOURCESTRING(ImpListeDesign_RS_DateDansNom, "Ajouter la date au nom du fichier");

// The bottom buttons of the print setup panel.
VN_ENUMERATION(TypeBoutonImpression, BoutonFermer, BoutonApercu, BoutonImprimer, BoutonFormatImpression);

// A picture of the image cache at its natural size.
class TImagePngRessource : public TGraphicControl
{
  VN_CLASSE(TImagePngRessource, TGraphicControl)
public:
  using TGraphicControl::TGraphicControl;
  // The picture of that resource; the control takes its size. Nothing for an unknown name.
  void Charger(const std::string& ANom);
  // The control keeps ownership; the pointer is only lent. It is null as long as no picture has
  // been loaded, so test it before use.
  const TVnPngImage* Image() const { return FImage.get(); }

protected:
  // A paint can come before any call to Charger, when FImage is still empty; the drawing code has
  // to allow for that.
  void Paint() override;

private:
  // Sole owner of the picture, which is freed with the control.
  std::unique_ptr<TVnPngImage> FImage;
};

// The page control of the panel: the skinned one, nothing added.
class TPageControlHacked : public TVnPageControl
{
  VN_CLASSE(TPageControlHacked, TVnPageControl)
public:
  using TVnPageControl::TVnPageControl;
};

// The second base is what lets a form ask for the needed height without knowing this class. When
// adding a property, decide first where its value lives: a flag remembers what the host asked,
// while a getter on a child reports the child's present state and needs that child to exist.
class TVnSkinImprimanteListeDesign : public TVnCustomSkinPanel, public IPanneauConfigurationImpression
{
  VN_CLASSE(TVnSkinImprimanteListeDesign, TVnCustomSkinPanel)
public:
  using TypeBouton = TypeBoutonImpression;
  using TypeBoutons = TEnsemble<TypeBouton>;
  using TOnClickButton = TDelegue<void(TObject*, uint32_t)>;
  using TOnEvenement = TNotifyEvent;
  using TOnDefinirContenuListe = TDelegue<void(TObject*, TVnSkinTransfert*)>;
  using TVnSkinTransfertOnListeChange = TOnDefinirContenuListe;
  using TVnSkinTransfertOnSurRequetePassage = TDelegue<bool(TObject*, TVnSkinTransfert*, uint32_t)>;
  using TVnSkinTransfertOnSurAutoriserBoutonBas = TDelegue<bool(TObject*, TVnSkinTransfert*)>;
  using TVnSkinTransfertOnSurAutoriserBoutonHaut = TVnSkinTransfertOnSurAutoriserBoutonBas;
  using TVnSkinTransfertOnClickBoutonBas = TDelegue<void(TObject*, TVnSkinTransfert*, uint32_t, uint32_t)>;
  using TVnSkinTransfertOnClickBoutonHaut = TVnSkinTransfertOnClickBoutonBas;

  // Create it with Creer<T>: the children are made once the panel stands.
  explicit TVnSkinImprimanteListeDesign(TComponent* AOwner = nullptr);
  ~TVnSkinImprimanteListeDesign() override;
  // Runs after the constructor, when the object has its final type, so a virtual call such as
  // ChargerLibelles can reach an override of a derived class from here.
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // With a parent: the unit lists refilled, the page control completed with its sheets; the
  // first time, the host defines the columns to print (OnDefinirContenuListe).
  void SetParent(TWinControl* AParent) override;
  // Every caption and hint from the texts; nothing when the text "Configuration" is empty.
  virtual void ChargerLibelles();
  // The height the panel needs for its visible parts and its tallest visible sheet.
  int HauteurIdeale();
  // The answer given to the form through the interface is the same as HauteurIdeale; a change to
  // that calculation therefore also changes the height of the host form.
  int HauteurContenuNecessaire() override { return HauteurIdeale(); }
  void Arranger();
  void ArrangerEnteteEtPied();
  // The printer states: sorted copies with more than one copy, readability with black and white.
  void MettreAJourEtatsImprimante();
  // The readability half of MettreAJourEtatsImprimante, callable alone:
  // SetAffichageAdapterLisibiliteNoirEtBlanc needs just this part, as the sorted copies do not
  // depend on that box.
  void MettreAJourEtatLisibilite();

  // ---- Properties
  TVnSkinListeParametrable* GetListeParametrable() const { return FListeParametrable; }
  void SetListeParametrable(TVnSkinListeParametrable* A);
  // Orientation, margins and font are remembered as flags, unlike the data and output choices
  // below, whose getters ask the group box itself.
  bool GetAvecChoixOrientation() const { return FAvecChoixOrientation; }
  void SetAvecChoixOrientation(bool A);
  bool GetAvecChoixMarges() const { return FAvecChoixMarges; }
  void SetAvecChoixMarges(bool A);
  bool GetAvecChoixPolice() const { return FAvecChoixPolice; }
  void SetAvecChoixPolice(bool A);
  // The visibility of the group box is the stored value: code that hides GBRessAImprimer directly
  // changes this answer too. The child must exist, as the pointer is used without a test.
  bool GetAvecChoixDonnees() const { return GBRessAImprimer->GetVisible(); }
  void SetAvecChoixDonnees(bool A) { ChangerVisibilite(GBRessAImprimer, A, false); }
  bool GetAvecChoixCible() const { return GBSortieImpression->GetVisible(); }
  void SetAvecChoixCible(bool A) { ChangerVisibilite(GBSortieImpression, A, false); }
  bool GetAvecChoixInfosPageEntete() const { return PanelEntete->GetVisible(); }
  // The last argument is true for the header, page title and footer panels and false for the other
  // groups; it tells ChangerVisibilite that the control belongs to the header and footer part.
  void SetAvecChoixInfosPageEntete(bool A) { ChangerVisibilite(PanelEntete, A, true); }
  bool GetAvecChoixInfosPageTitreDePage() const { return PanelTitrePage->GetVisible(); }
  void SetAvecChoixInfosPageTitreDePage(bool A) { ChangerVisibilite(PanelTitrePage, A, true); }
  bool GetAvecChoixInfosPagePiedDePage() const { return PanelPiedDePage->GetVisible(); }
  void SetAvecChoixInfosPagePiedDePage(bool A) { ChangerVisibilite(PanelPiedDePage, A, true); }
  // Concerns the page control as a whole. When it is hidden its sheets cannot be seen, whatever
  // the Contenu and Options flags say.
  bool GetAvecOnglets() const { return PageControle->GetVisible(); }
  void SetAvecOnglets(bool A) { ChangerVisibilite(PageControle, A, false); }
  TypeBoutons GetBoutonsVisible() const { return FBoutonsVisible; }
  // Takes the complete set, not a change to it: a button left out of A is no longer asked for. To
  // add BoutonFormatImpression to the default three, pass all four values.
  void SetBoutonsVisible(TypeBoutons A);
  bool GetAffichageUnDocumentParRessource() const { return CBUnDocumentParRessource->GetVisible(); }
  // Changes the visibility of the box directly, without ChangerVisibilite, since it stands at a
  // fixed place inside the printer panel.
  void SetAffichageUnDocumentParRessource(bool A) { CBUnDocumentParRessource->SetVisible(A); }
  // Reads the row panel, while the setter writes both the row and the box in it; the two stay
  // equal as long as the change goes through the setter.
  bool GetAffichagePDFUnDocumentParRessource() const { return PDFPanelDocParRess->GetVisible(); }
  void SetAffichagePDFUnDocumentParRessource(bool A);
  // Asks one of the two boxes that the setter shows and hides together, so it answers for the
  // pair.
  bool GetAffichageEmailApercuDansLeCorpsDuMail() const { return EmailCBApercu->GetVisible(); }
  void SetAffichageEmailApercuDansLeCorpsDuMail(bool A);
  bool GetAffichageAdapterLisibiliteNoirEtBlanc() const { return AdapterLisibiliteNoirEtBlanc->GetVisible(); }
  // More than a visibility switch: the enabled state of the box depends on its visibility, so it
  // is worked out again at the same time.
  void SetAffichageAdapterLisibiliteNoirEtBlanc(bool A);
  // The three sheet flags start false: a host that wants one of these sheets has to ask for it.
  // The usage example does so before SetParent, the call that completes the page control.
  bool GetContenu_Affichage() const { return FContenuAffichage; }
  void SetContenu_Affichage(bool A);
  bool GetOptions_Affichage() const { return FOptionsAffichage; }
  void SetOptions_Affichage(bool A);
  bool GetOptions2_Affichage() const { return FOptions2Affichage; }
  void SetOptions2_Affichage(bool A);
  bool GetB_DetailRessources() const { return FDetailRessources; }
  void SetB_DetailRessources(bool A);
  int GetHauteurPanelSurChoixDonnees() const { return PanelSurChoixDonnees->GetHeight(); }
  // The three panels a host may size all go through DimensionnerPanneauHote, while the getters
  // read the real height of the panel rather than the last value asked for.
  void SetHauteurPanelSurChoixDonnees(int A) { DimensionnerPanneauHote(PanelSurChoixDonnees, A); }
  int GetHauteurPanelSousChoixDonnees() const { return PanelSousChoixDonnees->GetHeight(); }
  void SetHauteurPanelSousChoixDonnees(int A) { DimensionnerPanneauHote(PanelSousChoixDonnees, A); }
  int GetHauteurPanelSousChoixCible() const { return PanelSousChoixCible->GetHeight(); }
  void SetHauteurPanelSousChoixCible(int A) { DimensionnerPanneauHote(PanelSousChoixCible, A); }
  // Follows its children: writing it changes nothing.
  int GetHauteurPanelSousOnglet() const { return PanelSousOnglet->GetHeight(); }
  void SetHauteurPanelSousOnglet(int) {}
  int GetTailleFontMin() const { return FTailleFontMin; }
  void SetTailleFontMin(int A);
  int GetTailleFontMax() const { return FTailleFontMax; }
  void SetTailleFontMax(int A);
  // The font sizes TailleFontMin..TailleFontMax, 8 chosen when in range.
  void RemplirTaillesPolice();
  // The families the font service offers, sorted for the user, "Arial" chosen (else the first);
  // none without a printer.
  void RemplirPolices();

  // ---- Events, stored for the host unless the panel's description says it raises them
  TOnClickButton OnClickButton;
  // Plain notifications: a handler receives the sender only and reads the new state from the
  // public children. For instance, CopiesTrieesOnClickButton carries no value; the state is in
  // CopiesTriees->GetChecked().
  TOnEvenement FormatImpressionOnClickButton, InsererTitreBalisesOnClickButton, PortraitOnClickButton, PaysageOnClickButton,
    NoirEtBlancOnClickButton, AdapterLisibiliteOnClickButton, CopiesTrieesOnClickButton, MargeHautOnExit, MargeDroiteOnExit, MargeBasOnExit,
    MargeGaucheOnExit, OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick, ChangeCibleOnClick, OptionsPDFOnClick, OptionsMailOnClick,
    ConfigurationOnClickButton, OnClickUnDocumentParRessource, OnClickUnDocumentParRessourcePDF, OnClickAvecEtab;
  // Assign it before the panel first gets its parent, since that is the moment when the panel asks
  // for the columns.
  TOnDefinirContenuListe OnDefinirContenuListe;
  // Same delegate type as OnDefinirContenuListe, so one handler can serve both; here it reports a
  // change in the list rather than asking for its first content.
  TVnSkinTransfertOnListeChange OnEdtSelectionListeChange;
  // The handler returns the decision as a boolean. It receives one number, whereas
  // TransfertPassage gets an element and a kind of request, so the host does not see both of them.
  TVnSkinTransfertOnSurRequetePassage OnEdtSelectionSurRequetePassage;
  TVnSkinTransfertOnSurAutoriserBoutonBas OnEdtSelectionSurAutoriserBoutonBas;
  TVnSkinTransfertOnSurAutoriserBoutonHaut OnEdtSelectionSurAutoriserBoutonHaut;
  TVnSkinTransfertOnClickBoutonBas OnEdtSelectionClickBoutonBas;
  TVnSkinTransfertOnClickBoutonHaut OnEdtSelectionClickBoutonHaut;

  // ---- The children (owned by the panel as components)
  TVnSkinPanel *PanelSurChoixDonnees = nullptr, *PanelRessAImprimer = nullptr, *PanelDetailRessAImprimer = nullptr,
               *PanelSousChoixDonnees = nullptr, *PanelSousChoixCible = nullptr, *PanelSousOnglet = nullptr, *PanelSousListe = nullptr,
               *PanelBoutons = nullptr;
  // Its visibility is the value of the AvecChoixDonnees property.
  TVnGroupBox* GBRessAImprimer = nullptr;
  TVnRadioButton *RBSelection = nullptr, *RBExtraction = nullptr, *RBTout = nullptr;
  TVnLabel *LabelTitreDetailRessources = nullptr, *LabelDetailRessources = nullptr;
  TPageControlHacked* PageControle = nullptr;
  TTabSheet *TabMiseEnPage = nullptr, *TabContenu = nullptr, *TabOptions = nullptr, *TabAutresOptions = nullptr,
            *TabParametreEmail = nullptr;
  // One button for each value of TypeBoutonImpression, three of them under another name:
  // BoutonPrint for BoutonImprimer, BoutonPreview for BoutonApercu, BoutonQuitter for
  // BoutonFermer. FBoutonsVisible uses the names of the enumeration.
  TVnButton *BoutonPrint = nullptr, *BoutonPreview = nullptr, *BoutonQuitter = nullptr, *BoutonFormatImpression = nullptr;
  // "Mise en page"
  TVnSkinPanel* CadreMMP = nullptr;
  TVnGroupBox *GBPolice = nullptr, *GBOrientation = nullptr, *GBMarges = nullptr, *GBTitrePage = nullptr;
  // Both are lists filled by the panel, through RemplirPolices and RemplirTaillesPolice; the host
  // reads the choice as text, so a size has to be converted to a number.
  TVnComboBox *EFont = nullptr, *ETailleFont = nullptr;
  TVnLabel* TailleFont = nullptr;
  TVnRadioButton *Portrait = nullptr, *Paysage = nullptr;
  TImagePngRessource *ImagePortrait = nullptr, *ImagePaysage = nullptr;
  TVnLabel *Haut = nullptr, *Bas = nullptr, *Gauche = nullptr, *Droite = nullptr;
  // Values in centimetres, as the caption of the group says. These are numeric fields, unlike the
  // custom paper sizes of the e-mail and PDF panels, which are plain text.
  TVnNumericEdit *EHaut = nullptr, *EBas = nullptr, *EGauche = nullptr, *EDroite = nullptr;
  // The visibility of these three panels is the value of the three AvecChoixInfosPage properties.
  TVnSkinPanel *PanelEntete = nullptr, *PanelTitrePage = nullptr, *PanelPiedDePage = nullptr;
  TVnLabel *ImpressionEntete = nullptr, *ImpressionTitreDePage = nullptr, *FLblChoixEnteteEtab = nullptr, *ImpressionPiedDePage = nullptr,
           *FLblChoixPied = nullptr;
  TVnCheckBox *ImpressionDateEtHeure = nullptr, *ImpressionNumeroPage = nullptr, *AvecNomBase = nullptr,
              *ImpressionNomEtablissement = nullptr, *ChkTitre = nullptr, *ChkPied = nullptr;
  TVnEdit *ETitre = nullptr, *EPied = nullptr;
  TVnComboBox *ChoixEnteteEtablissement = nullptr, *ChoixPiedDePagePersonnalise = nullptr;
  // "Contenu"
  TVnGroupBox* GBContenu = nullptr;
  TVnSkinPanel* PanelSelection = nullptr;
  // Its events reach the host through the private Transfert routines, which raise the
  // OnEdtSelection events.
  TVnSkinTransfert* EdtSelection = nullptr;
  // ---- The output group
  TVnGroupBox* GBSortieImpression = nullptr;
  TVnPanelTitre* PanelTypeSortie = nullptr;
  // In one title bar, so that checking one releases the others. RBSortieIcal and RBSortieMaileva
  // are created hidden; a host that supports these outputs shows them.
  TVnRadioButton *RBSortieImprimante = nullptr, *RBSortieEmail = nullptr, *RBSortiePDF = nullptr, *RBSortieIcal = nullptr,
                 *RBSortieMaileva = nullptr;
  // All five fill the same area of the group box, so exactly one should be visible at a time. The
  // host makes that choice from the checked radio.
  TVnSkinPanel *PanelImprimante = nullptr, *PanelEmail = nullptr, *PanelPDF = nullptr, *PanelIcal = nullptr, *PanelMaileva = nullptr;
  TVnLabel *LabelImp1 = nullptr, *LabelImp2 = nullptr, *LabelFormat = nullptr, *LabelCopies = nullptr;
  // Two lists, despite the names. ELabelCopies holds "1" to "50" in order, so the number of copies
  // is the item index plus one: index 2 means 3 copies.
  TVnComboBox *ELabelFormat = nullptr, *ELabelCopies = nullptr;
  TVnCheckBox *CopiesTriees = nullptr, *ImpressionNoirEtBlanc = nullptr, *AdapterLisibiliteNoirEtBlanc = nullptr,
              *CBUnDocumentParRessource = nullptr;
  // Kept against the right edge by PlacerImprimante, not by an alignment.
  TVnFlatBoutonImage* BoutonImprimante = nullptr;
  TVnLabel *EmailLabelJoindre = nullptr, *EmailLabelFormat = nullptr, *EmailLabelL = nullptr, *EmailLabelH = nullptr;
  TVnCheckBox *EmailCBAvecPDF = nullptr, *EmailCBProtegerPDF = nullptr, *EmailCBPDFImprimable = nullptr, *EmailCBAvecMhtml = nullptr,
              *EmailCBAvecIcal = nullptr, *EmailCBApercu = nullptr, *EmailCBAjusterDansEditeur = nullptr,
              *EmailModeCBAvecImpression = nullptr;
  TVnFlatBoutonImage *EmailBtnPDFProtegerAvance = nullptr, *EmailBtnPDFOptionsAvancees = nullptr;
  TVnSkinPanel *EmailPanelMode = nullptr, *EmailPanelTailleFormat = nullptr, *EmailPanelSeparateur = nullptr, *EmailPanelIcal = nullptr;
  // Three independent choices, each in its own parent panel: who gets a printed copy, the paper
  // size and the use of the time zone. Moving a radio to another parent would make it compete with
  // the wrong group.
  TVnRadioButton *EmailModeRBDoubleImpression = nullptr, *EmailModeRBImpressionSiAucunMail = nullptr, *EmailRBA5 = nullptr,
                 *EmailRBA4 = nullptr, *EmailRBA3 = nullptr, *EmailRBPersonnalise = nullptr, *EmailRBIcalAvecFuseauHoraire = nullptr,
                 *EmailRBIcalSansFuseauHoraire = nullptr;
  // Text fields: the host converts what was typed and must cope with empty or invalid input. The
  // unit of each one is in the list beside it, EmailComboL or EmailComboH, so the two dimensions
  // may use different units.
  TVnEdit *EmailEditL = nullptr, *EmailEditH = nullptr;
  TVnComboBox *EmailComboL = nullptr, *EmailComboH = nullptr;
  // PDFPanelOptions holds three rows stacked from the top (one document per resource, protections,
  // folder), and PDFPanelFormat stands to its right. Hiding a row lets the next ones move up.
  TVnSkinPanel *PDFPanelOptions = nullptr, *PDFPanelDocParRess = nullptr, *PDFPanelProtectionsPDF = nullptr, *PDFPanelDossier = nullptr,
               *PDFPanelFormat = nullptr;
  TVnCheckBox *PDFCBUnDocumentParRessource = nullptr, *PDFCBProtegerPDF = nullptr, *PDFCBPDFImprimable = nullptr,
              *PDFCBOuvertureDossier = nullptr;
  TVnFlatBoutonImage *PDFBtnProtegerAvance = nullptr, *PDFBtnOptionsPDFAvancees = nullptr;
  TVnLabel *PDFLabelFormat = nullptr, *PDFLabelL = nullptr, *PDFLabelH = nullptr;
  TVnRadioButton *PDFRBA5 = nullptr, *PDFRBA4 = nullptr, *PDFRBA3 = nullptr, *PDFRBPersonnalise = nullptr;
  TVnEdit *PDFEditL = nullptr, *PDFEditH = nullptr;
  TVnComboBox *PDFComboL = nullptr, *PDFComboH = nullptr;
  TVnCheckBox *IcalCBAvecDateDansNomFichier = nullptr, *IcalCBOuvertureDossier = nullptr;

private:
  // ---- Creation routines: owner the panel, name, parent, caption, visibility, bounds; 17 pixels
  // added to the top inside a group box for the kinds placed under its caption.
  template <class T>
  T* CreerControle(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth, int AHeight, bool AVisible = true);
  // A height of -1 goes with an alignment that decides the height itself, as the alClient panels
  // of the output group do.
  TVnSkinPanel* CreerPanel(TWinControl* AParent, const std::string& ANom, TAlign AAlign, int AHauteur);
  TVnGroupBox* CreerGroupBox(TWinControl* AParent, const std::string& ANom, TAlign AAlign, int ALargeur, int AHauteur);
  TVnLabel* CreerLabel(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop);
  TVnCheckBox* CreerCheckBox(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop);
  TVnRadioButton* CreerRadio(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop);
  // Adds a start visibility to the version above. It has no default value for AVisible, which
  // would make calls with four arguments ambiguous.
  TVnRadioButton* CreerRadio(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, bool AVisible);
  TVnComboBox* CreerCombo(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth);
  TVnEdit* CreerEdit(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth);
  TVnNumericEdit* CreerMarge(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop);
  TVnButton* CreerBouton(TWinControl* AParent, const std::string& ANom, TAlign AAlign);
  TVnFlatBoutonImage* CreerBoutonPlat(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop);
  TTabSheet* CreerOnglet(const std::string& ANom);
  void CreerDonnees();
  void CreerMiseEnPage();
  void CreerEnteteEtPied();
  void CreerContenu();
  void CreerBoutons();
  // The output group (VnSkinImprimanteListeDesignSortie.cpp).
  void CreerSortie();
  // The four routines fill panels that CreerSortie has already made, and they use those panels as
  // parents without a test. There is no such routine for PanelMaileva, which gets no child from
  // this group.
  void CreerPanelImprimante();
  void CreerPanelEmail();
  void CreerPanelPDF();
  void CreerPanelIcal();
  void ChargerLibellesSortie();
  // Depends on the width of PanelImprimante and on the left edge of LabelImp2. Run it again after
  // either changes, hence also after PlacerSelonLibelles.
  void PlacerImprimante();
  // What stands just right of a control whose width follows its caption.
  void PlacerSelonLibelles();
  void RemplirUnites();
  void RemplirCopies();
  // Gives a displayable text in every ordinary case, with "Aucune" standing in when there is no
  // usable printer.
  std::string NomImprimanteCourante() const;

  // AEnteteEtPied is true only for the three panels of the header and footer group.
  void ChangerVisibilite(TControl* AControle, bool AVisible, bool AEnteteEtPied);
  void DimensionnerPanneauHote(TVnSkinPanel* APanneau, int AHauteur);
  void AppliquerCadreMMP();
  int HauteurAvecMarges(TControl* AControle) const;
  // The four Transfert routines receive the events of EdtSelection, whose sender is a plain
  // TObject, and pass them to the host's delegates, which expect the transfer panel as an argument
  // of its own.
  void TransfertListeChange(TObject* ASender);
  bool TransfertPassage(TObject* ASender, uint32_t AElement, TypeRequete ARequete);
  bool TransfertAutoriserBas(TObject* ASender);
  bool TransfertAutoriserHaut(TObject* ASender);

  TVnSkinListeParametrable* FListeParametrable = nullptr;  // a child once given
  // These choices start as offered, and a host withdraws what it does not support. The sheet flags
  // below work the other way round.
  bool FAvecChoixOrientation = true, FAvecChoixMarges = true, FAvecChoixPolice = true;
  // BoutonFormatImpression is the one value left out, so that button appears only on request.
  TypeBoutons FBoutonsVisible{TypeBoutonImpression::BoutonFermer, TypeBoutonImpression::BoutonApercu, TypeBoutonImpression::BoutonImprimer};
  bool FContenuAffichage = false, FOptionsAffichage = false, FOptions2Affichage = false, FDetailRessources = false;
  // With these bounds the list runs from 1 to 40, and size 8 is the eighth entry, index 7. A
  // minimum of 10 would leave 8 out, so it would not be preselected.
  int FTailleFontMin = 1, FTailleFontMax = 40;
  bool FConstruit = false;
  // Keeps the definition of the columns to the first time: a later change of parent must not make
  // the host fill the list again.
  bool FContenuDefini = false;
};

// Stands in the header because several source files create children with it, and a template must
// be visible where it is instantiated. T has to be a control that Creer can build with the panel
// as its owner.
template <class T>
T* TVnSkinImprimanteListeDesign::CreerControle(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, int AWidth, int AHauteur,
                                               bool AVisible)
{
  // The panel is the owner, so it frees the child; the public pointers must not be deleted by
  // hand.
  T* c = Creer<T>(this);
  c->SetName(ANom);
  c->SetParent(AParent);
  c->SetVisible(AVisible);
  // A negative width or height keeps the size the control already has, while zero is taken
  // literally. For example, -1 and 24 for PanelTypeSortie keep its own width and make it 24 pixels
  // high.
  c->SetBounds(ALeft, ATop, AWidth < 0 ? c->GetWidth() : AWidth, AHauteur < 0 ? c->GetHeight() : AHauteur);
  return c;
}
