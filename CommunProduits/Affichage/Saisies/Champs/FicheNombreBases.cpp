#include "CommunProduits/Affichage/Saisies/Champs/FicheNombreBases.h"

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 300;
constexpr int HauteurClient = 110;
constexpr int Marge = 10;
constexpr int LargeurCombo = 60;
constexpr int HauteurCombo = 22;
constexpr int HauteurBoutons = 36;
}  // namespace

TFicheNombreBases::TFicheNombreBases(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TFicheNombreBases::~TFicheNombreBases() = default;

void TFicheNombreBases::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheNombreBases");
  SetCaption(FicheNombreBases_RS_Caption.Texte());
  SetShowCaption(FicheNombreBases_RS_Caption.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  SetClientSize(D(LargeurClient), D(HauteurClient));

  FPanelNombreBases = Creer<TPanel>(this);
  FPanelNombreBases->SetName("PanelNombreBases");
  FPanelNombreBases->SetCaption("");
  FPanelNombreBases->SetBevelOuter(bvNone);
  FPanelNombreBases->SetAlign(alClient);
  FPanelNombreBases->SetParent(this);

  const auto Libelle = [&](const char* ANom, const std::string& ATexte, int ATop) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetLeft(D(Marge));
    l->SetTop(ATop);
    l->SetParent(FPanelNombreBases);
    l->SetCaption(ATexte);
    return l;
  };
  FLabelNombreBases = Libelle("LabelNombreBases", FicheNombreBases_RS_NombreBases.Texte(), D(Marge));
  FComboNombreBases = Creer<TVnComboBox>(this);
  FComboNombreBases->SetName("ComboNombreBases");
  FComboNombreBases->SetBounds(D(Marge), D(Marge) + D(20), D(LargeurCombo), D(HauteurCombo));
  FComboNombreBases->SetParent(FPanelNombreBases);
  FComboNombreBases->OnChange = TNotifyEvent(this, &TFicheNombreBases::ComboNombreBasesChange);
  FLabelAfficherMenuRouvrir =
    Libelle("LabelAfficherMenuRouvrir", FicheNombreBases_RS_AfficherMenuRouvrir.Texte(), FComboNombreBases->GetTop() + D(3));
  FLabelAfficherMenuRouvrir->SetLeft(FComboNombreBases->GetLeft() + FComboNombreBases->GetWidth() + D(6));

  FBtnValider = Creer<TVnButton>(this);
  FBtnValider->SetName("BtnValider");
  FBtnValider->SetParent(FPanelNombreBases);
  FBtnValider->SetCaption(FicheNombreBases_RS_Valider.Texte());
  FBtnValider->OnClick = TNotifyEvent(this, &TFicheNombreBases::BtnValiderClick);
  FBtnAnnuler = Creer<TVnButton>(this);
  FBtnAnnuler->SetName("BtnAnnuler");
  FBtnAnnuler->SetParent(FPanelNombreBases);
  FBtnAnnuler->SetCaption(FicheNombreBases_RS_Annuler.Texte());
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  int LDroite = D(LargeurClient - Marge);
  for (TVnButton* b : {FBtnValider, FBtnAnnuler}) {
    b->SetTop(D(HauteurClient) - D(HauteurBoutons) + (D(HauteurBoutons) - b->GetHeight()) / 2);
    b->SetLeft(LDroite - b->GetWidth());
    b->SetAnchors({akRight, akBottom});
    LDroite = b->GetLeft() - D(6);
  }
}

void TFicheNombreBases::DoShow()
{
  std::vector<std::string> LNombres;
  for (int i = 1; i <= FNombreMaximum; ++i)
    LNombres.push_back(std::to_string(i));
  FComboNombreBases->SetItems(LNombres);
  FComboNombreBases->SetItemIndex(FNombreCourant >= 1 && FNombreCourant <= FNombreMaximum ? FNombreCourant - 1 : -1);
  ComboNombreBasesChange(FComboNombreBases);
  TVnSkinForm::DoShow();
}

int TFicheNombreBases::NombreChoisi() const
{
  const int i = FComboNombreBases->GetItemIndex();
  return i >= 0 ? i + 1 : 0;
}

void TFicheNombreBases::ComboNombreBasesChange(TObject*)
{
  // Choosing the number the menu already shows changes nothing: nothing to validate.
  if (NombreChoisi() == FNombreCourant || NombreChoisi() == 0) {
    FBtnValider->SetEnabled(false);
    SetActiveControl(FBtnAnnuler);
  } else {
    FBtnValider->SetEnabled(true);
    SetActiveControl(FBtnValider);
    FBtnAnnuler->SetCaption(FicheNombreBases_RS_Annuler.Texte());
  }
}

void TFicheNombreBases::BtnValiderClick(TObject*)
{
  const int LChoix = NombreChoisi();
  if (LChoix == 0)
    return;
  FNombreCourant = LChoix;
  SetModalResult(mrOk);
}
