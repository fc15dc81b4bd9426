#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

namespace
{
// At 96 dpi.
constexpr int LargeurClient = 742;
constexpr int HauteurClient = 478;
constexpr int HauteurPanelBoutons = 32;
constexpr int LargeurBouton = 80;
constexpr int Marge = 6;
}  // namespace

void TFicheAS_ConfigClientIdentification::ConstruireFiche()
{
  const int LPpi = GetCurrentPPI();
  const auto D = [LPpi](int AValeur) { return ::AdapterAuDPI(AValeur, LPpi); };
  SetCaption(FichesAS_ConfigClientIdentification_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  FPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  FPanelBoutons->SetName("PanelBoutons");
  // The first one aligned at the right is the rightmost.
  FbtnAnnuler = AjouterBoutonDialogue(this, FPanelBoutons, "btnAnnuler", FichesAS_ConfigClientIdentification_RS_Annuler.Texte(),
                                      D(LargeurBouton), D(3));
  FbtnAnnuler->SetModalResult(mrCancel);
  FbtnAnnuler->SetCancel(true);
  FbtnValider = AjouterBoutonDialogue(this, FPanelBoutons, "btnValider", FichesAS_ConfigClientIdentification_RS_Valider.Texte(),
                                      D(LargeurBouton), D(3));
  FbtnValider->OnClick = TNotifyEvent(this, &TFicheAS_ConfigClientIdentification::btnValiderClick);
}

void TFicheAS_ConfigClientIdentification::DoShow()
{
  if (FFrame) {
    FFrame->SetParent(this);
    const int LLargeur = FFrame->GetWidth(), LHauteur = FFrame->GetHeight();
    // The client area is the frame's design size with its margins, above the buttons' bar with its own.
    const TMarges& F = FFrame->Margins();
    const TMarges& B = FPanelBoutons->Margins();
    const int LMargesBoutons = FPanelBoutons->GetAlignWithMargins() ? B.GetTop() + B.GetBottom() : 0;
    SetClientSize(LLargeur + F.GetLeft() + F.GetRight(),
                  LHauteur + F.GetTop() + F.GetBottom() + FPanelBoutons->GetHeight() + LMargesBoutons);
    FFrame->SetAlign(alClient);
    // What the border and the skin take is known once the frame is laid out: the form grows or
    // shrinks by what the frame lacks or has in excess.
    SetBounds(GetLeft(), GetTop(), GetWidth() + LLargeur - FFrame->GetWidth(), GetHeight() + LHauteur - FFrame->GetHeight());
  }
  TVnSkinForm::DoShow();
}

void TFicheAS_ConfigClientIdentification::btnValiderClick(TObject*) { SetModalResult(mrOk); }

void TFicheAS_ConfigClientCas::BeforeDestruction()
{
  // Released before the owned frame goes with the form's components.
  FGestion = nullptr;
  TFicheAS_ConfigClientIdentification::BeforeDestruction();
}

void TFicheAS_ConfigClientCas::SetFrame(TControl* AFrame)
{
  TFicheAS_ConfigClientIdentification::SetFrame(AFrame);
  FGestion = nullptr;
  if (AFrame)
    (void)Supports(static_cast<IInterface*>(dynamic_cast<TComponent*>(AFrame)), FGestion);
}

void TFicheAS_ConfigClientCas::Charger(const TypeParametresCas& AParametres)
{
  FTransmettre = false;
  FParametres = AParametres;
  if (FGestion)
    FGestion->AfficherParametres(FParametres);
  FTransmettre = true;
  SurModificationParametre(nullptr);
}

void TFicheAS_ConfigClientCas::SurModificationParametre(TObject*)
{
  if (!FTransmettre || !FGestion)
    return;
  TypeParametresCas L;
  FGestion->LireParametres(L, FParametres);
  FGestion->ActualiserSelonParametres(L);
}

void TFicheAS_ConfigClientCas::LireParametres(TypeParametresCas& AParametres)
{
  AParametres = FParametres;
  if (FGestion)
    FGestion->LireParametres(AParametres, FParametres);
}

void TFicheAS_ConfigClientCas::btnValiderClick(TObject*)
{
  std::string LMessage;
  if (FGestion && !FGestion->Valider(LMessage)) {
    (void)AfficherInformation(LMessage, "");
    return;
  }
  SetModalResult(mrOk);
}
