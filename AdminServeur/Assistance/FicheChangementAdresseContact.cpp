/*
 * Asks for one e-mail address and refuses to close until it is well formed. FAdresse holds the
 * value: SetAdresse fills it before the dialog is shown, DoShow puts it in the edit field, and
 * each change of the text is written back to it. Both buttons only set a modal result, and
 * CloseQuery then decides whether the dialog may close.
 */
#include "AdminServeur/Assistance/FicheChangementAdresseContact.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

namespace
{
constexpr int LargeurClient = 380;
constexpr int Marge = 8;
constexpr int HauteurBande = 36;
constexpr int LargeurBouton = 90;
}  // namespace

TFicheChangementAdresseContact::TFicheChangementAdresseContact(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheChangementAdresseContact::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheChangementAdresseContact");
  SetPosition(poMainFormCenter);
  SetCaption(FicheChangementAdresseContact_RS_EmailDest.Texte());

  TVnSkinPanel* LBoutons = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  LBoutons->SetName("PanelBoutons");
  // The first one added is the rightmost.
  FBtnCancel =
    AjouterBoutonDialogue(this, LBoutons, "btnCancel", FicheChangementAdresseContact_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBtnCancel->SetModalResult(mrCancel);
  // Escape acts as this button, as Enter does for the default one below.
  FBtnCancel->SetCancel(true);
  FBtnOk = AjouterBoutonDialogue(this, LBoutons, "btnOk", FicheChangementAdresseContact_RS_Valider.Texte(), D(LargeurBouton), D(Marge));
  FBtnOk->SetModalResult(mrOk);
  FBtnOk->SetDefault(true);

  FEdtEmailContact = Creer<TVnEdit>(this);
  FEdtEmailContact->SetName("edtEmailContact");
  FEdtEmailContact->SetAlignWithMargins(true);
  FEdtEmailContact->Margins().Definir(D(Marge), D(Marge), D(Marge), 0);
  FEdtEmailContact->SetAlign(alTop);
  FEdtEmailContact->SetParent(this);
  // The handlers are attached after the field is set up, so none of the steps above can overwrite
  // FAdresse.
  FEdtEmailContact->OnChange = TNotifyEvent(this, &TFicheChangementAdresseContact::EdtEmailContactChange);
  FEdtEmailContact->OnExit = TNotifyEvent(this, &TFicheChangementAdresseContact::EdtEmailContactExit);
  // The field has no bottom margin, so the second margin is the gap above the buttons: a field 24
  // high gives 16 + 24 + 36 = 76 at 96 DPI.
  SetClientSize(D(LargeurClient), D(Marge) * 2 + FEdtEmailContact->GetHeight() + D(HauteurBande));
}

void TFicheChangementAdresseContact::DoShow()
{
  TUtilitaireAdresseEmail::EditerDesAdresses(FAdresse, FEdtEmailContact);
  TVnSkinForm::DoShow();
}

// Runs on each change, so Adresse() also holds the typed text after a cancel; callers must look at
// the modal result.
void TFicheChangementAdresseContact::EdtEmailContactChange(TObject*) { FAdresse = FEdtEmailContact->GetText(); }

void TFicheChangementAdresseContact::EdtEmailContactExit(TObject*)
{
  TUtilitaireAdresseEmail::EditerDesAdresses(FAdresse, FEdtEmailContact);
}

bool TFicheChangementAdresseContact::CloseQuery()
{
  // Whichever button: the dialog is left only with an address that can be written to.
  TFont LPolice = FEdtEmailContact->GetFont();
  const bool LBonne = TUtilitaireAdresseEmail::SetFontPourAdresseMail(FEdtEmailContact->GetText(), LPolice, true);
  // Applied for a good address too, so that the red of an earlier refusal goes away.
  FEdtEmailContact->SetFont(LPolice);
  if (!LBonne) {
    FEdtEmailContact->SetFocus();
    return false;
  }
  return TVnSkinForm::CloseQuery();
}
