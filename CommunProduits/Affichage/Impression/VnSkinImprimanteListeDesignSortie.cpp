// The output group of the print setup panel: the output kind and, per kind, its settings panel.
// Like the rest of the panel it offers controls only: which settings panel shows for which
// radio, and what the radios and buttons do, belong to the host.
#include <string>
#include <tuple>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Impression/VnSkinImprimanteListeDesign.h"
#include "Plateforme/Impression/Printer.h"

namespace
{
// The glyph of the advanced-options buttons.
constexpr TypeCodeChar GlypheOptionsAvancees = 0xF031;

// Turns "Nom" into "Nom :". Texts that already end with a colon, such as "Nb. de copies :", must
// not go through it.
std::string AvecDeuxPoints(const std::string& ATexte) { return ATexte + " :"; }
}  // namespace

// Builds from the outside in: group box, title bar with its radios, five settings panels, then the
// content of four of them. The panels must exist before the routines called at the end, which use
// them as parents. No text is set here apart from the empty group caption; ChargerLibellesSortie
// does that later.
void TVnSkinImprimanteListeDesign::CreerSortie()
{
  GBSortieImpression = CreerGroupBox(this, "GBSortieImpression", alTop, -1, 120);
  // The group box shows no caption of its own because PanelTypeSortie serves as its title.
  GBSortieImpression->SetCaption("");
  GBSortieImpression->Margins().Definir(0, 0, 0, 8);
  // Without this the margins set just above would have no effect, and the 8 pixels that separate
  // the group from the next one would be lost.
  GBSortieImpression->SetAlignWithMargins(true);
  GBSortieImpression->Padding().Definir(3, 3, 3, 3);
  PanelTypeSortie = CreerControle<TVnPanelTitre>(GBSortieImpression, "PanelTypeSortie", 0, 0, -1, 24);
  PanelTypeSortie->SetAlign(alTop);
  RBSortieImprimante = CreerRadio(PanelTypeSortie, "RBSortieImprimante", 0, 0);
  RBSortieEmail = CreerRadio(PanelTypeSortie, "RBSortieEmail", 0, 0);
  RBSortiePDF = CreerRadio(PanelTypeSortie, "RBSortiePDF", 0, 0);
  RBSortieIcal = CreerRadio(PanelTypeSortie, "RBSortieIcal", 0, 0, false);
  RBSortieMaileva = CreerRadio(PanelTypeSortie, "RBSortieMaileva", 0, 0, false);
  // All five go to the title bar in this order, hidden ones included, so that the host only has to
  // show a radio later. The width is fixed because the captions are still empty.
  for (TVnRadioButton* r : {RBSortieImprimante, RBSortieEmail, RBSortiePDF, RBSortieIcal, RBSortieMaileva}) {
    r->SetWidth(90);
    (void)PanelTypeSortie->AjouterControle(r, 0, 5);
  }
  // Repeated although both were created hidden: whatever AjouterControle does to a control it
  // takes in, these two end up invisible.
  RBSortieIcal->SetVisible(false);
  RBSortieMaileva->SetVisible(false);
  // The five panels share the area left under the title bar and are told apart by visibility
  // alone.
  PanelImprimante = CreerPanel(GBSortieImpression, "PanelImprimante", alClient, -1);
  PanelEmail = CreerPanel(GBSortieImpression, "PanelEmail", alClient, -1);
  PanelPDF = CreerPanel(GBSortieImpression, "PanelPDF", alClient, -1);
  PanelIcal = CreerPanel(GBSortieImpression, "PanelIcal", alClient, -1);
  PanelMaileva = CreerPanel(GBSortieImpression, "PanelMaileva", alClient, -1);
  CreerPanelImprimante();
  CreerPanelEmail();
  CreerPanelPDF();
  CreerPanelIcal();
}

// Lets the usual routine do all the work and sets the visibility last, so that its own setting
// does not win.
TVnRadioButton* TVnSkinImprimanteListeDesign::CreerRadio(TWinControl* AParent, const std::string& ANom, int ALeft, int ATop, bool AVisible)
{
  TVnRadioButton* r = CreerRadio(AParent, ANom, ALeft, ATop);
  r->SetVisible(AVisible);
  return r;
}

// Lays out four rows, with tops near 5, 25, 46 and 64. The parent is a panel, not a group box, so
// these values are used without the 17 pixels added under a group caption.
void TVnSkinImprimanteListeDesign::CreerPanelImprimante()
{
  TVnSkinPanel* p = PanelImprimante;
  LabelImp1 = CreerLabel(p, "LabelImp1", 10, 5);
  LabelImp2 = CreerLabel(p, "LabelImp2", 60, 5);
  // The width must stay free of the caption: PlacerImprimante sets it to the room left before the
  // button. A long printer name may then be cut, which is why the hint repeats it in full.
  LabelImp2->SetAutoSize(false);
  LabelImp2->SetShowHint(true);
  LabelFormat = CreerLabel(p, "LabelFormat", 10, 25);
  ELabelFormat = CreerCombo(p, "ELabelFormat", 60, 23, 185);
  // The rest of the row is chained to ELabelFormat: 60 + 185 + 30 puts this label at 275, the list
  // of copies at 355 and the sorting box at 415. Widening the format list moves all three.
  LabelCopies = CreerLabel(p, "LabelCopies", ELabelFormat->GetLeft() + ELabelFormat->GetWidth() + 30, 25);
  ELabelCopies = CreerCombo(p, "ELabelCopies", LabelCopies->GetLeft() + 80, 23, 50);
  CopiesTriees = CreerCheckBox(p, "CopiesTriees", ELabelCopies->GetLeft() + 60, 24);
  ImpressionNoirEtBlanc = CreerCheckBox(p, "ImpressionNoirEtBlanc", 10, 46);
  AdapterLisibiliteNoirEtBlanc = CreerCheckBox(p, "AdapterLisibiliteNoirEtBlanc", 200, 46);
  CBUnDocumentParRessource = CreerCheckBox(p, "CBUnDocumentParRessource", 10, 64);
  BoutonImprimante = CreerBoutonPlat(p, "BoutonImprimante", 0, 4);
  BoutonImprimante->AffecterImageRessource("ImpParametres");
  // Set after the picture, so that the button measures 24 by 24 whatever size it had. The left
  // edge of 0 is provisional; PlacerImprimante moves the button to the right.
  BoutonImprimante->SetBounds(0, 4, 24, 24);
  BoutonImprimante->SetShowHint(true);
  // The left and right margins of 5 are read by PlacerImprimante as the gaps around the button.
  BoutonImprimante->Margins().Definir(5, 0, 5, 0);
  // The printer name is read at creation. Loading the captions later replaces it only when there
  // is no printer at all, so a change of printer has to be written to this label separately.
  LabelImp2->SetCaption(NomImprimanteCourante());
  LabelImp2->SetHint(LabelImp2->GetCaption());
}

// Places the e-mail settings at fixed coordinates, with three sub-panels for the print mode, the
// paper size and the iCal options. Positions computed from a width are provisional here, as the
// captions are still empty.
void TVnSkinImprimanteListeDesign::CreerPanelEmail()
{
  TVnSkinPanel* p = PanelEmail;
  EmailLabelJoindre = CreerLabel(p, "EmailLabelJoindre", 8, 6);
  EmailCBAvecPDF = CreerCheckBox(p, "EmailCBAvecPDF", 52, 4);
  EmailCBProtegerPDF = CreerCheckBox(p, "EmailCBProtegerPDF", 110, 4);
  // PlacerSelonLibelles repeats this calculation and the two that follow once the captions are
  // known. The gaps (0, then 8 and 8) must be kept equal in both places.
  EmailBtnPDFProtegerAvance = CreerBoutonPlat(
    p, "EmailBtnPDFProtegerAvance", EmailCBProtegerPDF->GetLeft() + EmailCBProtegerPDF->GetWidth(), EmailCBProtegerPDF->GetTop() - 2);
  EmailCBPDFImprimable =
    CreerCheckBox(p, "EmailCBPDFImprimable", EmailBtnPDFProtegerAvance->GetLeft() + EmailBtnPDFProtegerAvance->GetWidth() + 8, 4);
  EmailCBAvecMhtml = CreerCheckBox(p, "EmailCBAvecMhtml", 52, 24);
  EmailBtnPDFOptionsAvancees = CreerBoutonPlat(
    p, "EmailBtnPDFOptionsAvancees", EmailCBAvecMhtml->GetLeft() + EmailCBAvecMhtml->GetWidth() + 8, EmailCBAvecMhtml->GetTop() - 4);
  EmailCBAvecIcal = CreerCheckBox(p, "EmailCBAvecIcal", 52, 44);
  // Hidden from the start because it stands on the same line as EmailCBApercu: tops of 44 and 40.
  // A host that shows it has to hide the preview box.
  EmailCBAvecIcal->SetVisible(false);
  EmailCBApercu = CreerCheckBox(p, "EmailCBApercu", 8, 40);
  EmailCBAjusterDansEditeur = CreerCheckBox(p, "EmailCBAjusterDansEditeur", 30, 57);
  EmailLabelFormat = CreerLabel(p, "EmailLabelFormat", 345, 5);

  EmailPanelMode = CreerPanel(p, "EmailPanelMode", alNone, 49);
  EmailPanelMode->SetBounds(8, 89, 270, 49);
  EmailModeCBAvecImpression = CreerCheckBox(EmailPanelMode, "EmailModeCBAvecImpression", 0, 0);
  EmailModeRBDoubleImpression = CreerRadio(EmailPanelMode, "EmailModeRBDoubleImpression", 8, 16);
  EmailModeRBImpressionSiAucunMail = CreerRadio(EmailPanelMode, "EmailModeRBImpressionSiAucunMail", 8, 32);

  EmailPanelTailleFormat = CreerPanel(p, "EmailPanelTailleFormat", alNone, 80);
  EmailPanelTailleFormat->SetBounds(350, 20, 185, 80);
  TVnSkinPanel* f = EmailPanelTailleFormat;
  EmailPanelSeparateur = CreerPanel(f, "EmailPanelSeparateur", alNone, 25);
  EmailPanelSeparateur->SetBounds(0, 0, 2, 25);
  EmailPanelSeparateur->SetVisible(false);
  EmailRBA5 = CreerRadio(f, "EmailRBA5", 0, 0);
  EmailRBA4 = CreerRadio(f, "EmailRBA4", 0, 20);
  EmailRBA3 = CreerRadio(f, "EmailRBA3", 0, 40);
  EmailRBPersonnalise = CreerRadio(f, "EmailRBPersonnalise", 42, 0);
  // Narrow enough to leave the next column clickable: the radios end at 40 and EmailRBPersonnalise
  // begins at 42.
  for (TVnRadioButton* r : {EmailRBA5, EmailRBA4, EmailRBA3})
    r->SetWidth(40);
  EmailLabelL = CreerLabel(f, "EmailLabelL", 55, 22);
  EmailLabelH = CreerLabel(f, "EmailLabelH", 55, 42);
  EmailEditL = CreerEdit(f, "EmailEditL", 75, 20, 40);
  EmailEditH = CreerEdit(f, "EmailEditH", 75, 40, 40);
  EmailComboL = CreerCombo(f, "EmailComboL", 120, 20, 50);
  EmailComboH = CreerCombo(f, "EmailComboH", 120, 40, 50);

  EmailPanelIcal = CreerPanel(p, "EmailPanelIcal", alNone, 34);
  // Covers 240 to 510 across and 40 to 74 down, which overlaps the paper size panel starting at
  // 350. That is why it starts hidden and cannot usefully be shown together with that panel.
  EmailPanelIcal->SetBounds(240, 40, 270, 34);
  EmailPanelIcal->Margins().Definir(0, 0, 0, 1);
  EmailPanelIcal->SetVisible(false);
  EmailRBIcalAvecFuseauHoraire = CreerRadio(EmailPanelIcal, "EmailRBIcalAvecFuseauHoraire", 10, 4);
  EmailRBIcalSansFuseauHoraire = CreerRadio(EmailPanelIcal, "EmailRBIcalSansFuseauHoraire", 10, 18);
  // 260 is the widest value that fits: the iCal radios start at 10 in a panel of 270, and the mode
  // radios at 8 in a panel of the same width.
  for (TVnRadioButton* r :
       {EmailModeRBDoubleImpression, EmailModeRBImpressionSiAucunMail, EmailRBIcalAvecFuseauHoraire, EmailRBIcalSansFuseauHoraire})
    r->SetWidth(260);
  EmailBtnPDFOptionsAvancees->SetAllowAllUp(true);
  for (TVnFlatBoutonImage* b : {EmailBtnPDFProtegerAvance, EmailBtnPDFOptionsAvancees})
    b->AffecterInfoChars(TypeInfoChar::CreateBasic(GlypheOptionsAvancees, clNone, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(GlypheOptionsAvancees, clNone, efsNormal, rNormal));
}

// Relies on alignment instead of fixed places: options on the left in stacked rows, paper size in
// a column on the right. The buttons therefore follow the captions by themselves, and
// PlacerSelonLibelles has nothing to do for this panel.
void TVnSkinImprimanteListeDesign::CreerPanelPDF()
{
  PDFPanelOptions = CreerPanel(PanelPDF, "PDFPanelOptions", alClient, -1);
  PDFPanelOptions->Margins().Definir(0, 6, 0, 0);
  PDFPanelOptions->SetAlignWithMargins(true);
  PDFPanelDocParRess = CreerPanel(PDFPanelOptions, "PDFPanelDocParRess", alTop, 18);
  PDFCBUnDocumentParRessource = CreerCheckBox(PDFPanelDocParRess, "PDFCBUnDocumentParRessource", 0, 0);
  PDFPanelProtectionsPDF = CreerPanel(PDFPanelOptions, "PDFPanelProtectionsPDF", alTop, 19);
  PDFCBProtegerPDF = CreerCheckBox(PDFPanelProtectionsPDF, "PDFCBProtegerPDF", 0, 0);
  // The left values in this row (0, 80, 125, 250) are not final places. They give the order from
  // left to right in which the alignment packs the controls.
  PDFBtnProtegerAvance = CreerBoutonPlat(PDFPanelProtectionsPDF, "PDFBtnProtegerAvance", 80, 0);
  // The right margin of 15 separates this button from the next box; it counts because the loop
  // below turns margins on.
  PDFBtnProtegerAvance->Margins().Definir(0, 0, 15, 0);
  PDFCBPDFImprimable = CreerCheckBox(PDFPanelProtectionsPDF, "PDFCBPDFImprimable", 125, 0);
  PDFBtnOptionsPDFAvancees = CreerBoutonPlat(PDFPanelProtectionsPDF, "PDFBtnOptionsPDFAvancees", 250, 0);
  PDFBtnOptionsPDFAvancees->SetAllowAllUp(true);
  for (TVnFlatBoutonImage* b : {PDFBtnProtegerAvance, PDFBtnOptionsPDFAvancees})
    b->AffecterInfoChars(TypeInfoChar::CreateBasic(GlypheOptionsAvancees, clNone, efsNormal, rNormal),
                         TypeInfoChar::CreateBasic(GlypheOptionsAvancees, clNone, efsNormal, rNormal));
  PDFPanelDossier = CreerPanel(PDFPanelOptions, "PDFPanelDossier", alTop, 18);
  PDFCBOuvertureDossier = CreerCheckBox(PDFPanelDossier, "PDFCBOuvertureDossier", 0, 0);
  // The list holds boxes and buttons together, hence the common type TControl given explicitly.
  for (TControl* c : std::vector<TControl*>{PDFCBUnDocumentParRessource, PDFCBProtegerPDF, PDFBtnProtegerAvance, PDFCBPDFImprimable,
                                            PDFBtnOptionsPDFAvancees, PDFCBOuvertureDossier}) {
    c->SetAlign(alLeft);
    c->SetAlignWithMargins(true);
  }
  (void)OrdonnerControlesAlignes({PDFPanelDocParRess, PDFPanelProtectionsPDF, PDFPanelDossier});

  PDFPanelFormat = CreerPanel(PanelPDF, "PDFPanelFormat", alRight, -1);
  // The width comes separately because CreerPanel takes only a height. The content needs 175 of
  // these 200 pixels: the unit lists start at 125 and are 50 wide.
  PDFPanelFormat->SetWidth(200);
  TVnSkinPanel* f = PDFPanelFormat;
  PDFLabelFormat = CreerLabel(f, "PDFLabelFormat", 0, 5);
  PDFRBA5 = CreerRadio(f, "PDFRBA5", 5, 20);
  PDFRBA4 = CreerRadio(f, "PDFRBA4", 5, 40);
  PDFRBA3 = CreerRadio(f, "PDFRBA3", 5, 60);
  PDFRBPersonnalise = CreerRadio(f, "PDFRBPersonnalise", 45, 20);
  // Starting at 5 with a width of 40, these radios end at 45, exactly where PDFRBPersonnalise
  // begins.
  for (TVnRadioButton* r : {PDFRBA5, PDFRBA4, PDFRBA3})
    r->SetWidth(40);
  PDFLabelL = CreerLabel(f, "PDFLabelL", 60, 42);
  PDFLabelH = CreerLabel(f, "PDFLabelH", 60, 60);
  PDFEditL = CreerEdit(f, "PDFEditL", 80, 40, 40);
  PDFEditH = CreerEdit(f, "PDFEditH", 80, 60, 40);
  PDFComboL = CreerCombo(f, "PDFComboL", 125, 40, 50);
  PDFComboH = CreerCombo(f, "PDFComboH", 125, 60, 50);
}

void TVnSkinImprimanteListeDesign::CreerPanelIcal()
{
  IcalCBAvecDateDansNomFichier = CreerCheckBox(PanelIcal, "IcalCBAvecDateDansNomFichier", 10, 5);
  IcalCBOuvertureDossier = CreerCheckBox(PanelIcal, "IcalCBOuvertureDossier", 10, 25);
}

// Looks up the selected index in the list of printers. With three printers, index 1 gives the
// second name, while -1 or 3 gives "Aucune".
std::string TVnSkinImprimanteListeDesign::NomImprimanteCourante() const
{
  // Asking for printers can raise an exception, for example when no printer is installed. Catching
  // it lets the panel be built anyway, with the fallback text below.
  try {
    const std::vector<std::string> LImprimantes = Printer().Printers();
    const int i = Printer().GetPrinterIndex();
    // Both bounds are needed: the index is negative when nothing is selected, and converting it to
    // size_t without the first test would give a huge position.
    if (i >= 0 && i < static_cast<int>(LImprimantes.size()))
      return LImprimantes[static_cast<size_t>(i)];
  } catch (const std::exception&) {}
  return ImpListeDesign_RS_Aucune.Texte();
}

// Sets the texts of the output group, then the positions that depend on them. It needs all the
// children of CreerSortie, and may run again, since it replaces texts without creating anything.
void TVnSkinImprimanteListeDesign::ChargerLibellesSortie()
{
  PanelTypeSortie->SetCaption(AvecDeuxPoints(ImpListeDesign_RS_TypeSortie.Texte()));
  RBSortieImprimante->SetCaption(ImpListeDesign_RS_Imprimante.Texte());
  RBSortieEmail->SetCaption(ImpListeDesign_RS_Email.Texte());
  RBSortiePDF->SetCaption(ImpListeDesign_RS_PDF.Texte());
  RBSortieIcal->SetCaption(ImpListeDesign_RS_Ical.Texte());
  RBSortieMaileva->SetCaption(ImpListeDesign_RS_Maileva.Texte());
  LabelImp1->SetCaption(AvecDeuxPoints(ImpListeDesign_RS_Nom.Texte()));
  // With at least one printer the name written at creation is kept; this line only refreshes the
  // "Aucune" text.
  if (Printer().Printers().empty())
    LabelImp2->SetCaption(ImpListeDesign_RS_Aucune.Texte());
  // The hint must follow the caption, which may just have changed.
  LabelImp2->SetHint(LabelImp2->GetCaption());
  LabelFormat->SetCaption(AvecDeuxPoints(ImpListeDesign_RS_Format.Texte()));
  LabelCopies->SetCaption(ImpListeDesign_RS_NbCopies.Texte());
  CopiesTriees->SetCaption(ImpListeDesign_RS_CopiesTriees.Texte());
  ImpressionNoirEtBlanc->SetCaption(ImpListeDesign_RS_NoirEtBlanc.Texte());
  AdapterLisibiliteNoirEtBlanc->SetCaption(ImpListeDesign_RS_Lisibilite.Texte());
  CBUnDocumentParRessource->SetCaption(ImpListeDesign_RS_UnDocumentParRessource.Texte());
  BoutonImprimante->SetHint(ImpListeDesign_RS_Configuration.Texte());
  EmailLabelJoindre->SetCaption(ImpListeDesign_RS_Joindre.Texte());
  EmailCBAvecPDF->SetCaption(ImpListeDesign_RS_FichierPdf.Texte());
  // The e-mail and PDF boxes get their text together, so the same option reads the same in both
  // panels.
  for (TVnCheckBox* c : {EmailCBProtegerPDF, PDFCBProtegerPDF}) {
    c->SetCaption(ImpListeDesign_RS_Protege.Texte());
    c->SetHint(ImpListeDesign_RS_HintProtege.Texte());
    c->SetShowHint(true);
  }
  for (TVnCheckBox* c : {EmailCBPDFImprimable, PDFCBPDFImprimable}) {
    c->SetCaption(ImpListeDesign_RS_Imprimable.Texte());
    c->SetHint(ImpListeDesign_RS_HintImprimable.Texte());
    c->SetShowHint(true);
  }
  EmailCBAvecMhtml->SetCaption(ImpListeDesign_RS_FichierMhtml.Texte());
  EmailCBAvecIcal->SetCaption(ImpListeDesign_RS_FichierIcs.Texte());
  EmailCBApercu->SetCaption(ImpListeDesign_RS_ApercuCorps.Texte());
  EmailCBAjusterDansEditeur->SetCaption(ImpListeDesign_RS_AjusterEditeur.Texte());
  EmailLabelFormat->SetCaption(ImpListeDesign_RS_FormatDeuxPoints.Texte());
  PDFLabelFormat->SetCaption(ImpListeDesign_RS_FormatDeuxPoints.Texte());
  EmailModeCBAvecImpression->SetCaption(ImpListeDesign_RS_ImprimerExemplaire.Texte());
  EmailModeRBDoubleImpression->SetCaption(ImpListeDesign_RS_TousDestinataires.Texte());
  EmailModeRBImpressionSiAucunMail->SetCaption(ImpListeDesign_RS_SansEmail.Texte());
  // The two tuples must list their controls in the same order, as the names on the left are bound
  // by position. Their types must match as well: four radios, then two labels.
  for (auto [a5, a4, a3, perso, l, h] : {std::tuple{EmailRBA5, EmailRBA4, EmailRBA3, EmailRBPersonnalise, EmailLabelL, EmailLabelH},
                                         std::tuple{PDFRBA5, PDFRBA4, PDFRBA3, PDFRBPersonnalise, PDFLabelL, PDFLabelH}}) {
    a5->SetCaption(ImpListeDesign_RS_A5.Texte());
    a4->SetCaption(ImpListeDesign_RS_A4.Texte());
    a3->SetCaption(ImpListeDesign_RS_A3.Texte());
    perso->SetCaption(ImpListeDesign_RS_Personnalise.Texte());
    l->SetCaption(ImpListeDesign_RS_L.Texte());
    h->SetCaption(ImpListeDesign_RS_H.Texte());
  }
  EmailRBIcalAvecFuseauHoraire->SetCaption(ImpListeDesign_RS_AvecFuseau.Texte());
  EmailRBIcalSansFuseauHoraire->SetCaption(ImpListeDesign_RS_SansFuseau.Texte());
  PDFCBUnDocumentParRessource->SetCaption(ImpListeDesign_RS_PdfParRessource.Texte());
  PDFCBOuvertureDossier->SetCaption(ImpListeDesign_RS_OuvrirDossier.Texte());
  IcalCBAvecDateDansNomFichier->SetCaption(ImpListeDesign_RS_DateDansNom.Texte());
  IcalCBOuvertureDossier->SetCaption(ImpListeDesign_RS_OuvrirDossier.Texte());
  // Must stay last: it reads widths that are right only once the captions are in place.
  PlacerSelonLibelles();
}

// Goes from left to right, each step using the position just set. If LabelImp1 stands at 10 and is
// 30 wide, LabelImp2 starts at 50. The width of LabelImp2 is not corrected here; PlacerImprimante
// does that.
void TVnSkinImprimanteListeDesign::PlacerSelonLibelles()
{
  LabelImp2->SetLeft(LabelImp1->GetLeft() + LabelImp1->GetWidth() + 10);
  EmailBtnPDFProtegerAvance->SetLeft(EmailCBProtegerPDF->GetLeft() + EmailCBProtegerPDF->GetWidth());
  // Must come after the button has moved; otherwise the box would be placed from its old position.
  EmailCBPDFImprimable->SetLeft(EmailBtnPDFProtegerAvance->GetLeft() + EmailBtnPDFProtegerAvance->GetWidth() + 8);
  EmailBtnPDFOptionsAvancees->SetLeft(EmailCBAvecMhtml->GetLeft() + EmailCBAvecMhtml->GetWidth() + 8);
}

void TVnSkinImprimanteListeDesign::RemplirCopies()
{
  std::vector<std::string> LCopies;
  for (int i = 1; i <= 50; ++i)
    LCopies.push_back(std::to_string(i));
  ELabelCopies->SetItems(LCopies);
  // One copy by default. The choice is made after the items are set, because the index refers to
  // the new list.
  ELabelCopies->SetItemIndex(0);
}

// Gives the four lists the same units in the same order, index 0 for "mm" and 1 for "px". No unit
// is chosen here.
void TVnSkinImprimanteListeDesign::RemplirUnites()
{
  for (TVnComboBox* c : {EmailComboL, EmailComboH, PDFComboL, PDFComboH})
    c->SetItems({"mm", "px"});
}

void TVnSkinImprimanteListeDesign::MettreAJourEtatsImprimante()
{
  // Index 0 is one copy, where sorting has no meaning; -1, nothing chosen, also disables the box.
  // From index 1, two copies, it becomes available.
  CopiesTriees->SetEnabled(ELabelCopies->GetItemIndex() > 0);
  MettreAJourEtatLisibilite();
}

void TVnSkinImprimanteListeDesign::MettreAJourEtatLisibilite()
{
  // Only the enabled state changes. The box keeps its check mark when disabled, so a host should
  // test GetEnabled as well as GetChecked.
  AdapterLisibiliteNoirEtBlanc->SetEnabled(AdapterLisibiliteNoirEtBlanc->GetVisible() && ImpressionNoirEtBlanc->GetChecked());
}

// Puts the button at the right edge and gives the printer name the rest. With a panel of 500, a
// button of 24, margins of 5 and the name starting at 50, the button goes to 471 and the name gets
// 416, ending at 466, 5 pixels before it.
void TVnSkinImprimanteListeDesign::PlacerImprimante()
{
  const int w = PanelImprimante->GetWidth();
  const int b = BoutonImprimante->GetWidth();
  const TMarges& m = BoutonImprimante->Margins();
  BoutonImprimante->SetLeft(w - b - m.GetRight());
  LabelImp2->SetWidth(w - LabelImp2->GetLeft() - b - m.GetLeft() - m.GetRight());
}

void TVnSkinImprimanteListeDesign::SetAffichagePDFUnDocumentParRessource(bool A)
{
  // Hiding the row, not just its box, is what frees its 18 pixels for the rows below.
  PDFPanelDocParRess->SetVisible(A);
  PDFCBUnDocumentParRessource->SetVisible(A);
}

// The adjustment box goes with the preview box above it, as it only refines that option; showing
// one without the other would leave a setting with no object.
void TVnSkinImprimanteListeDesign::SetAffichageEmailApercuDansLeCorpsDuMail(bool A)
{
  EmailCBApercu->SetVisible(A);
  EmailCBAjusterDansEditeur->SetVisible(A);
}

void TVnSkinImprimanteListeDesign::SetAffichageAdapterLisibiliteNoirEtBlanc(bool A)
{
  AdapterLisibiliteNoirEtBlanc->SetVisible(A);
  // Must follow the change of visibility, which the calculation reads: a box that has just been
  // hidden becomes disabled, and one shown again is enabled only if black and white is checked.
  MettreAJourEtatLisibilite();
}
