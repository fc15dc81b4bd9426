#include "AdminServeur/Assistance/FicheCourrierParamAvances.h"

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

namespace
{
constexpr int LargeurClient = 420;
constexpr int Marge = 8;
constexpr int HauteurLigne = 26;
constexpr int HauteurBande = 36;
constexpr int LargeurBouton = 90;
}  // namespace

TFicheCourrierParamAvances::TFicheCourrierParamAvances(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheCourrierParamAvances::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheCourrierParamAvances");
  SetPosition(poMainFormCenter);
  SetCaption(FicheCourrierParamAvances_RS_Titre.Texte());
  SetClientSize(D(LargeurClient), D(Marge) * 3 + D(HauteurLigne) * 2 + D(HauteurBande));

  TVnSkinPanel* LBoutons = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  LBoutons->SetName("PanelBoutons");
  // The first one added is the rightmost.
  TVnButton* LAnnuler =
    AjouterBoutonDialogue(this, LBoutons, "btnAnnuler", FicheCourrierParamAvances_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  LAnnuler->SetModalResult(mrCancel);
  LAnnuler->SetCancel(true);
  TVnButton* LValider =
    AjouterBoutonDialogue(this, LBoutons, "btnValider", FicheCourrierParamAvances_RS_Valider.Texte(), D(LargeurBouton), D(Marge));
  LValider->SetModalResult(mrOk);
  LValider->SetDefault(true);

  const auto Bouton = [&](const char* ANom, const std::string& ACaption, TypeMethodeEnvoi AMethode, int ATop) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetTag(static_cast<int>(AMethode));
    r->SetBounds(D(Marge * 2), ATop, D(LargeurClient - Marge * 4), D(HauteurLigne));
    r->SetParent(this);
    r->OnClick = TNotifyEvent(this, &TFicheCourrierParamAvances::RbMethodeClick);
    return r;
  };
  FRbMethodeHttp = Bouton("rbMethodeHttp", FicheCourrierParamAvances_RS_EnvoiHttp.Texte(), me_Http, D(Marge));
  FRbMethodeSmtp = Bouton("rbMethodeSmtp", FicheCourrierParamAvances_RS_EnvoiSmtp.Texte(), me_Smtp, D(Marge) * 2 + D(HauteurLigne));
  FRbMethodeHttp->SetChecked(true);
}

void TFicheCourrierParamAvances::SetMethode(TypeMethodeEnvoi AMethode)
{
  FMethode = AMethode;
  (AMethode == me_Smtp ? FRbMethodeSmtp : FRbMethodeHttp)->SetChecked(true);
}

void TFicheCourrierParamAvances::RbMethodeClick(TObject* ASender)
{
  if (auto* r = dynamic_cast<TVnRadioButton*>(ASender))
    FMethode = r->GetTag() == static_cast<int>(me_Smtp) ? me_Smtp : me_Http;
}
