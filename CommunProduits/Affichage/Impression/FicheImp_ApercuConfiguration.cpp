/*
 * Builds the print dialog and keeps its controls in step with one document record, which the
 * caller fills and reads back. ConstruireFiche creates the controls once, with ConstruireSelection
 * for the page group. Each DoShow then resets the range to the whole document, refreshes the
 * captions and copies the record into the edits. From there data flows the other way: the radio
 * buttons and the edits write the range and the copies into the record, and AfficherBornes shows a
 * range set by a radio button. The two closing buttons only record whether to print, so
 * NombrePage, PageCourante and NombreCopie must be set before the dialog is shown.
 */
#include "CommunProduits/Affichage/Impression/FicheImp_ApercuConfiguration.h"

#include <string>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 316;
// Made up of 4 above the group box, 99 for the box, 4 below it and 36 for the button panel.
constexpr int HauteurClient = 143;
constexpr int HauteurBoutons = 36;
constexpr int LargeurEdit = 40;
constexpr int HauteurEdit = 21;
// Four digits: page numbers and copies stay below 10000.
constexpr int LongueurEdit = 4;
}  // namespace

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(TComponent* AOwner)
    : TVnSkinForm(AOwner, 1), FDocumentImprime(std::make_unique<TDocumentImprime>())
{}

TFicheApercuImpConfiguration::~TFicheApercuImpConfiguration() = default;

// The captions given here hold only until the first show, as DoShow sets them from the resource
// strings each time.
void TFicheApercuImpConfiguration::ConstruireFiche()
{
  // Scales a 96 DPI length to the form's current density: at 144 DPI, 8 becomes 12. Every length
  // passes through it once; scaling a result again would enlarge it twice.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheApercuImpConfiguration");
  SetCaption(ChainesImpression_RS_LibPagesAImprimer.Texte());
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints(TSizeConstraints{100, 100, 0, 0});
  SetKeyPreview(true);
  SetPosition(poMainFormCenter);
  ConstruireSelection();

  FPanelBoutons = Creer<TVnSkinPanel>(this);
  FPanelBoutons->SetName("PanelBoutons");
  FPanelBoutons->SetCaption("");
  FPanelBoutons->SetAlign(alBottom);
  FPanelBoutons->SetHeight(D(HauteurBoutons));
  FPanelBoutons->SetParent(this);
  FBoutonImprimer = Creer<TVnButton>(this);
  FBoutonImprimer->SetName("BoutonImprimer");
  FBoutonImprimer->SetCaption(ChainesImpression_RS_Imprimer.Texte());
  // The modal result is what ends the dialog; the click handler only sets the flag.
  FBoutonImprimer->SetModalResult(mrOk);
  FBoutonImprimer->OnClick = TNotifyEvent(this, &TFicheApercuImpConfiguration::BoutonImprimerClick);
  FBoutonImprimer->SetParent(FPanelBoutons);
  FPanelSeparation2 = Creer<TVnSkinPanel>(this);
  FPanelSeparation2->SetName("PanelSeparation2");
  FPanelSeparation2->SetCaption("");
  FPanelSeparation2->SetParent(FPanelBoutons);
  FBoutonFermer = Creer<TVnButton>(this);
  FBoutonFermer->SetName("BoutonFermer");
  FBoutonFermer->SetCaption(ChainesImpression_RS_Fermer.Texte());
  FBoutonFermer->OnClick = TNotifyEvent(this, &TFicheApercuImpConfiguration::BoutonFermerClick);
  FBoutonFermer->SetParent(FPanelBoutons);
  int LDroite = D(LargeurClient) - D(8);
  // Lays the controls out from right to left, so the list order is the reverse of what is seen. At
  // 96 DPI the print button ends at 316 - 8 = 308, and each following control ends 4 pixels left
  // of the one before it.
  for (TControl* c : std::initializer_list<TControl*>{FBoutonImprimer, FPanelSeparation2, FBoutonFermer}) {
    const bool LSeparateur = c == FPanelSeparation2;
    // The separator stays one pixel wide at any density and only its height is scaled, giving it a
    // top of (36 - 20) / 2 = 8 at 96 DPI. The buttons keep the size they already have.
    const int LLargeur = LSeparateur ? 1 : c->GetWidth();
    const int LHauteur = LSeparateur ? D(20) : c->GetHeight();
    c->SetBounds(LDroite - LLargeur, (D(HauteurBoutons) - LHauteur) / 2, LLargeur, LHauteur);
    // Set after the bounds, so the distances to the right and bottom edges that the anchors keep
    // are the ones just computed.
    c->SetAnchors({akRight, akBottom});
    LDroite = c->GetLeft() - D(4);
  }
}

void TFicheApercuImpConfiguration::ConstruireSelection()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FGroupBoxSelectionPage = Creer<TVnGroupBox>(this);
  FGroupBoxSelectionPage->SetName("GroupBoxSelectionPage");
  FGroupBoxSelectionPage->SetCaption(" Sélection de pages ");
  // At 96 DPI the box is 316 - 16 = 300 wide and 143 - 36 - 8 = 99 high, which leaves 8 pixels at
  // each side.
  FGroupBoxSelectionPage->SetBounds(D(8), D(4), D(LargeurClient - 16), D(HauteurClient - HauteurBoutons - 8));
  FGroupBoxSelectionPage->SetParent(this);

  // ATop arrives already scaled, while the left position is scaled inside. The three buttons share
  // one parent, which makes them exclude one another.
  const auto Radio = [&](const char* ANom, const char* ACaption, int ATop, void (TFicheApercuImpConfiguration::*AClic)(TObject*)) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetLeft(D(12));
    r->SetTop(ATop);
    r->SetParent(FGroupBoxSelectionPage);
    r->OnClick = TNotifyEvent(this, AClic);
    return r;
  };
  FRadioBoutonToutesLesPages =
    Radio("RadioBoutonToutesLesPages", "Toutes ", D(22), &TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick);
  FRadioBoutonPageEnCours =
    Radio("RadioBoutonPageEnCours", "Page en cours", D(44), &TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick);
  // Only a starting state: DoShow moves the check to the button for all pages.
  FRadioBoutonPageEnCours->SetCheckedInterne(true);
  FRadioBoutonPagesChoisies =
    Radio("RadioBoutonPagesChoisies", "Page de ", D(66), &TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick);

  // The position arrives scaled and the size is scaled here.
  const auto Edit = [&](const char* ANom, const char* ATexte, int ALeft, int ATop,
                        void (TFicheApercuImpConfiguration::*ASortie)(TObject*)) {
    auto* e = Creer<TVnEdit>(this);
    e->SetName(ANom);
    e->SetMaxLength(LongueurEdit);
    e->SetText(ATexte);
    e->SetBounds(ALeft, ATop, D(LargeurEdit), D(HauteurEdit));
    e->SetParent(FGroupBoxSelectionPage);
    // The check runs when the user leaves the field, not at each keystroke, so a half-typed number
    // is not rejected: typing 12 does not first submit 1.
    e->OnExit = TNotifyEvent(this, ASortie);
    return e;
  };
  const auto Libelle = [&](const char* ANom, const char* ACaption, int ALeft, int ATop) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetCaption(ACaption);
    l->SetLeft(ALeft);
    l->SetTop(ATop);
    l->SetParent(FGroupBoxSelectionPage);
    return l;
  };
  // The 9999 is a filler of the greatest length allowed; DoShow replaces it with the real bounds.
  FEditPremierePageImp = Edit("EditPremierePageImp", "9999", D(92), D(64), &TFicheApercuImpConfiguration::EditPremierePageImpChange);
  FLabelA = Libelle("LabelA", "à", D(140), D(67));
  FEditDernierePageImp = Edit("EditDernierePageImp", "9999", D(156), D(64), &TFicheApercuImpConfiguration::EditDernierePageImpChange);
  FLabelNombreCopies = Libelle("LabelNombreCopies", "Nb. de copies : ", D(160), D(25));
  FEditNombreCopies = Edit("EditNombreCopies", "1", D(248), D(22), &TFicheApercuImpConfiguration::EditNombreCopiesChange);
}

void TFicheApercuImpConfiguration::DoShow()
{
  SetCaption(ChainesImpression_RS_LibPagesAImprimer.Texte());
  // Checking the radio button runs its handler, which sets the range to every page; it may be
  // checked already when the dialog shows again.
  if (FRadioBoutonToutesLesPages->GetChecked())
    RadioBoutonToutesLesPagesClick(FRadioBoutonToutesLesPages);
  else
    FRadioBoutonToutesLesPages->SetChecked(true);
  // With a single page, or none, choosing pages has no sense: only the button for all pages and
  // the number of copies stay usable.
  const bool LPlusieursPages = FDocumentImprime->NombrePage > 1;
  for (TControl* c : std::initializer_list<TControl*>{FRadioBoutonPageEnCours, FRadioBoutonPagesChoisies, FEditPremierePageImp, FLabelA,
                                                      FEditDernierePageImp})
    c->SetEnabled(LPlusieursPages);
  FGroupBoxSelectionPage->SetCaption(" " + ChainesImpression_RS_LibSelectionDePage.Texte() + " ");
  FRadioBoutonToutesLesPages->SetCaption(ChainesImpression_RS_LibToutes.Texte());
  FRadioBoutonPageEnCours->SetCaption(ChainesImpression_RS_LibPageEnCours.Texte() + " (" + ChainesImpression_RS_LibPageEnCoursNo.Texte() +
                                      std::to_string(FDocumentImprime->PageCourante) + ")");
  FRadioBoutonPagesChoisies->SetCaption(ChainesImpression_RS_LibPages.Texte() + " " + ChainesImpression_RS_LibDe.Texte());
  FLabelA->SetCaption(ChainesImpression_RS_LibA.Texte());
  FLabelNombreCopies->SetCaption(ChainesImpression_RS_LibNbDeCopies.Texte());
  FBoutonFermer->SetCaption(ChainesImpression_RS_Fermer.Texte());
  FBoutonImprimer->SetCaption(ChainesImpression_RS_Imprimer.Texte());
  AfficherBornes();
  FEditNombreCopies->SetText(std::to_string(FDocumentImprime->NombreCopie));
  TVnSkinForm::DoShow();
}

// Goes from the record to the edits only. Setting a text is not leaving the field, so the exit
// handlers do not run.
void TFicheApercuImpConfiguration::AfficherBornes()
{
  FEditPremierePageImp->SetText(std::to_string(FDocumentImprime->FPremierePage));
  FEditDernierePageImp->SetText(std::to_string(FDocumentImprime->FDernierePage));
}

void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick(TObject*)
{
  // Twelve pages give 1 to 12; an empty document gives 0 to 0 instead of a first page that does
  // not exist.
  FDocumentImprime->FPremierePage = FDocumentImprime->NombrePage >= 1 ? 1 : 0;
  FDocumentImprime->FDernierePage = FDocumentImprime->NombrePage;
  AfficherBornes();
}

void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick(TObject*)
{
  // Both bounds take the same page: with page 3 on screen the range is 3 to 3.
  FDocumentImprime->FPremierePage = FDocumentImprime->PageCourante;
  FDocumentImprime->FDernierePage = FDocumentImprime->PageCourante;
  AfficherBornes();
}

void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick(TObject*)
{
  // Both read before either is kept: a bad second number leaves the first page as it was.
  const int32_t LPremiere = StrToInt(FEditPremierePageImp->GetText());
  const int32_t LDerniere = StrToInt(FEditDernierePageImp->GetText());
  FDocumentImprime->FPremierePage = LPremiere;
  FDocumentImprime->FDernierePage = LDerniere;
}

// Keeps the first page between 1 and the current last page, and puts the former number back
// otherwise. With a range of 1 to 3, typing 5 is refused; to reach 5 to 8, the last page must be
// set to 8 first.
void TFicheApercuImpConfiguration::EditPremierePageImpChange(TObject*)
{
  const int32_t LPage = StrToInt(FEditPremierePageImp->GetText());
  if (LPage >= 1 && LPage <= FDocumentImprime->FDernierePage)
    FDocumentImprime->FPremierePage = LPage;
  else
    FEditPremierePageImp->SetText(std::to_string(FDocumentImprime->FPremierePage));
}

// The counterpart for the upper bound, held between the current first page and the page count.
// With a range of 3 to 10 in 12 pages, 12 is accepted, while 2 and 13 bring 10 back.
void TFicheApercuImpConfiguration::EditDernierePageImpChange(TObject*)
{
  const int32_t LPage = StrToInt(FEditDernierePageImp->GetText());
  if (LPage >= FDocumentImprime->FPremierePage && LPage <= FDocumentImprime->NombrePage)
    FDocumentImprime->FDernierePage = LPage;
  else
    FEditDernierePageImp->SetText(std::to_string(FDocumentImprime->FDernierePage));
}

void TFicheApercuImpConfiguration::EditNombreCopiesChange(TObject*)
{
  // Replaced before the conversion, because an empty text would make StrToInt raise. The text is
  // read again below, so the field and the record agree on 1.
  if (FEditNombreCopies->GetText().empty() || FEditNombreCopies->GetText() == "0")
    FEditNombreCopies->SetText("1");
  FDocumentImprime->NombreCopie = StrToInt(FEditNombreCopies->GetText());
}

void TFicheApercuImpConfiguration::BoutonFermerClick(TObject*)
{
  // The record outlives one showing, so a true left by an earlier print must be cleared here.
  FDocumentImprime->ImprimerDepuisConfig = false;
  Close();
}

void TFicheApercuImpConfiguration::BoutonImprimerClick(TObject*) { FDocumentImprime->ImprimerDepuisConfig = true; }
