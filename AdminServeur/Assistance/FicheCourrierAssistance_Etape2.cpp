#include "AdminServeur/Assistance/FicheCourrierAssistance_Etape2.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "AdminServeur/Assistance/FicheCourrierParamAvances.h"
#include "AdminServeur/Assistance/LibellesFichesAssistance.h"
#include "AdminServeur/Assistance/VerificationCourrierAssistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int LargeurClient = 620;
constexpr int Marge = 8;
constexpr int HauteurLigne = 28;
constexpr int HauteurTexte = 96;
constexpr int HauteurBande = 40;
constexpr int LargeurBouton = 100;
constexpr int LargeurParcourir = 110;
constexpr int LongueurNomFichier = 200;
constexpr int NbJoursMin = 1;
constexpr int NbJoursMax = 10;
constexpr int NbJoursDefaut = 5;

using LibellesFichesAssistance::CreerLabel;

bool FichierExiste(const std::string& AChemin)
{
  std::error_code LErreur;
  return !AChemin.empty() && std::filesystem::is_regular_file(AChemin, LErreur);
}

// Where the database dialog opens without a typed path: the default folder when it exists.
std::string DossierRechercheBase(const std::string& ADossier)
{
  std::error_code LErreur;
  return !ADossier.empty() && std::filesystem::is_directory(ADossier, LErreur) ? ADossier : std::string();
}
}  // namespace

TFicheEnvoiCourrierAssistance_Etape2::TFicheEnvoiCourrierAssistance_Etape2(TComponent* AOwner)
    : TVnSkinForm(AOwner, 1), FOuvertureLien([](const std::string& AAdresse) {
        // The desktop's browser; a failure is no failure of the request.
        (void)LancerViaShell(AAdresse, {}, "", "open", false, SW_SHOWNORMAL, false);
      })
{}

void TFicheEnvoiCourrierAssistance_Etape2::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheEnvoiCourrierAssistance_Etape2");
  SetPosition(poMainFormCenter);
  SetCaption(FicheCourrierAssistance_Etape2_RS_TitreFenetre.Texte());
  ConstruireBas();
  ConstruireConsentement();
  ConstruireBase();
  (void)OrdonnerControlesAlignes({FLabelRGPD, FPanelConsentement, FPanelEnvoiBase, FPanelAutorisation});
  SetClientSize(D(LargeurClient),
                D(HauteurTexte) + D(Marge) + FPanelConsentement->GetHeight() + FPanelEnvoiBase->GetHeight() +
                  FPanelAutorisation->GetHeight() + D(HauteurBande));
}

void TFicheEnvoiCourrierAssistance_Etape2::ConstruireConsentement()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FLabelRGPD = Creer<TVnHTMLViewer>(this);
  FLabelRGPD->SetName("LabelRGPD");
  FLabelRGPD->SetRemoveScroll(true);
  FLabelRGPD->SetAlignWithMargins(true);
  FLabelRGPD->Margins().Definir(D(Marge), D(Marge), D(Marge), 0);
  FLabelRGPD->SetHeight(D(HauteurTexte));
  FLabelRGPD->SetAlign(alTop);
  FLabelRGPD->SetParent(this);
  FLabelRGPD->OnBeforeBrowse = TVnHTMLViewerBeforeBrowse(this, &TFicheEnvoiCourrierAssistance_Etape2::LienAvantNavigation);

  FPanelConsentement = CreerPanneauNu(this, this, "PanelConsentement", alTop);
  FPanelConsentement->SetHeight(D(HauteurLigne) * 2 + D(Marge));
  const auto Bouton = [&](const char* ANom, const std::string& ACaption, int ATop) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetBounds(D(Marge * 2), ATop, D(LargeurClient - Marge * 4), D(HauteurLigne - 4));
    r->SetParent(FPanelConsentement);
    DefinirStylePolice(r, TFontStyles{fsBold}, r->GetFont().GetColor());
    r->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance_Etape2::RBClick);
    return r;
  };
  FRBNonAutoriser = Bouton("RBNonAutoriser", FicheCourrierAssistance_Etape2_RS_NonAutorise_Consult.Texte(), D(Marge) / 2);
  FRBAutoriser = Bouton("RBAutoriser", FicheCourrierAssistance_Etape2_RS_Autorise_Consult.Texte(), D(Marge) / 2 + D(HauteurLigne));
  FRBNonAutoriser->SetChecked(true);
}

void TFicheEnvoiCourrierAssistance_Etape2::ConstruireBase()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelEnvoiBase = CreerPanneauNu(this, this, "PanelEnvoiBase", alTop);
  FPanelEnvoiBase->SetHeight(D(HauteurLigne) * 3 + D(Marge));
  FLabelEnvoiBase =
    CreerLabel(this, FPanelEnvoiBase, "LabelEnvoiBase", FicheCourrierAssistance_Etape2_RS_PourLaBase.Texte(), D(Marge * 5), D(5));
  FPanelParcourir = CreerPanneauNu(this, FPanelEnvoiBase, "PanelParcourir", alNone);
  FPanelParcourir->SetBounds(D(Marge * 5), D(HauteurLigne), D(LargeurClient - Marge * 7), D(HauteurLigne));
  FEditNomFichier = Creer<TVnEdit>(this);
  FEditNomFichier->SetName("EditNomFichier");
  FEditNomFichier->SetMaxLength(LongueurNomFichier);
  FEditNomFichier->SetBounds(0, 0, D(LargeurClient - Marge * 8 - LargeurParcourir), D(HauteurLigne - 4));
  FEditNomFichier->SetParent(FPanelParcourir);
  FEditNomFichier->OnExit = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance_Etape2::EditNomFichierExit);
  FBtnParcourir = Creer<TVnButton>(this);
  FBtnParcourir->SetName("BtnParcourir");
  FBtnParcourir->SetCaption(FicheCourrierAssistance_Etape2_RS_Parcourir.Texte());
  FBtnParcourir->SetBounds(D(LargeurClient - Marge * 7 - LargeurParcourir), 0, D(LargeurParcourir), D(HauteurLigne - 4));
  FBtnParcourir->SetParent(FPanelParcourir);
  FBtnParcourir->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance_Etape2::BtnParcourirClick);
  FCBAvecBase = Creer<TVnCheckBox>(this);
  FCBAvecBase->SetName("CBAvecBase");
  FCBAvecBase->SetCaption(FicheCourrierAssistance_Etape2_RS_JoindreFichier.Texte());
  FCBAvecBase->SetBounds(D(Marge * 5), D(HauteurLigne) * 2, D(LargeurClient - Marge * 7), D(HauteurLigne - 4));
  FCBAvecBase->SetParent(FPanelEnvoiBase);
  FCBAvecBase->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance_Etape2::CBAvecBaseClick);

  FPanelAutorisation = CreerPanneauNu(this, this, "PanelAutorisation", alTop);
  FPanelAutorisation->SetHeight(D(HauteurLigne) + D(Marge));
  FLabelAutoriserAccesSAV = CreerLabel(this, FPanelAutorisation, "LabelAutoriserAccesSAV",
                                       FicheCourrierAssistance_Etape2_RS_RevocationApres.Texte(), D(Marge * 5), D(5));
  const int x = FLabelAutoriserAccesSAV->GetLeft() + FLabelAutoriserAccesSAV->GetWidth() + D(Marge);
  FEditNbJours = Creer<TVnNumericEdit>(this);
  FEditNbJours->SetName("EditNbJours");
  FEditNbJours->SetValueType(vtInteger);
  FEditNbJours->SetDecimal(0);
  FEditNbJours->SetMinValue(NbJoursMin);
  FEditNbJours->SetMaxValue(NbJoursMax);
  FEditNbJours->SetIncrement(1);
  FEditNbJours->SetValue(NbJoursDefaut);
  FEditNbJours->SetBounds(x, 0, D(48), D(HauteurLigne - 4));
  FEditNbJours->SetParent(FPanelAutorisation);
  FLabelNbJours =
    CreerLabel(this, FPanelAutorisation, "LabelNbJours", FicheCourrierAssistance_Etape2_RS_Jours.Texte(), x + D(48 + Marge), D(5));
}

void TFicheEnvoiCourrierAssistance_Etape2::ConstruireBas()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  TVnSkinPanel* LBas = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  LBas->SetName("PanelBas");
  // The first one added is the rightmost.
  FBtnAnnuler =
    AjouterBoutonDialogue(this, LBas, "BtnAnnuler", FicheCourrierAssistance_Etape2_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnValider =
    AjouterBoutonDialogue(this, LBas, "BtnValider", FicheCourrierAssistance_Etape2_RS_Envoyer.Texte(), D(LargeurBouton), D(Marge));
  FBtnValider->SetModalResult(mrOk);
  FBtnParametresAvances = AjouterBoutonDialogue(this, LBas, "BtnParametresAvances", "...", D(36), D(Marge));
  FBtnParametresAvances->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance_Etape2::BtnParametresAvancesClick);
  auto* l = Creer<TVnLabelPoliceLibre>(this);
  l->SetName("LabelObligatoire");
  l->SetAutoSize(true);
  l->SetCaption(FicheCourrierAssistance_Etape2_RS_Obligatoire.Texte());
  l->SetLeft(D(Marge));
  l->SetTop(D(12));
  l->SetParent(LBas);
  DefinirStylePolice(l, {}, clRed);
}

void TFicheEnvoiCourrierAssistance_Etape2::Initialiser(TCourrierAssistance* ACourrier, TypeOptionBaseJointe AOptionBaseJointe,
                                                       const IPtr<IInformationApplication>& AInformationApplication)
{
  FCourrier = ACourrier;
  FOptionBaseJointe = AOptionBaseJointe;
  const std::string LLien = AInformationApplication
    ? LienDocumentationApplication(AInformationApplication, FicheCourrierAssistance_Etape2_C_Ident_Description.Texte(), "fr", "")
    : std::string();
  FTexteConsentement = Format(FicheCourrierAssistance_Etape2_RS_Description.Texte(), {EchapperXml(LLien, true)});
  (void)FLabelRGPD->ChargerHTML(FTexteConsentement);
  FBtnParametresAvances->SetVisible(FCourrier && FCourrier->StrategieMethodeEnvoi() == SME_PermettreChoix);
  const bool LAvecBase = FOptionBaseJointe != objSansBaseJointe;
  for (TControl* c : std::initializer_list<TControl*>{FLabelRGPD, FPanelConsentement, FPanelEnvoiBase, FPanelAutorisation})
    c->SetVisible(LAvecBase);
  if (FOptionBaseJointe != objBaseJointeAChoisir) {
    FEditNomFichier->SetEnabled(false);
    FBtnParcourir->SetEnabled(false);
    FBtnParcourir->SetVisible(false);
  }
}

bool TFicheEnvoiCourrierAssistance_Etape2::DepuisMemoire() const
{
  return FOptionBaseJointe == objBaseJointeEnMemoire || (FCourrier && FCourrier->EnvoiBaseMemoire());
}

void TFicheEnvoiCourrierAssistance_Etape2::DoShow()
{
  if (FCourrier) {
    SetCocheSansClic(FCBAvecBase, FCourrier->AvecBase() && !FCourrier->NomBase().empty());
    std::string LNom;
    if (FOptionBaseJointe == objBaseJointeEnMemoire)
      LNom = std::filesystem::path(FCourrier->NomBase()).filename().string();
    else if (FOptionBaseJointe == objBaseJointeAChoisir)
      LNom = FCourrier->NomBase();
    FEditNomFichier->SetText(LNom);
    AppliquerConsentement();
  }
  TVnSkinForm::DoShow();
}

bool TFicheEnvoiCourrierAssistance_Etape2::Consentement() const { return FRBAutoriser->GetChecked(); }

int32_t TFicheEnvoiCourrierAssistance_Etape2::GetNbJours() const { return static_cast<int32_t>(std::trunc(FEditNbJours->GetValue())); }

void TFicheEnvoiCourrierAssistance_Etape2::AppliquerConsentement()
{
  if (!FCourrier)
    return;
  const bool c = Consentement();
  for (TControl* x : std::initializer_list<TControl*>{FPanelAutorisation, FEditNbJours, FLabelAutoriserAccesSAV, FLabelNbJours,
                                                      FPanelEnvoiBase, FLabelEnvoiBase, FPanelParcourir})
    x->SetEnabled(c);
  const bool LChoix = FOptionBaseJointe == objBaseJointeAChoisir;
  FCBAvecBase->SetEnabled(c && (LChoix || TCourrierAssistance::VerificationExistenceBase(FCourrier->NomBase()) || DepuisMemoire()));
  const bool LCochee = c && FCourrier->AvecBase() && FCBAvecBase->GetEnabled() && FCBAvecBase->GetChecked();
  FEditNomFichier->SetEnabled(LChoix && LCochee && !DepuisMemoire());
  FBtnParcourir->SetEnabled(LChoix && LCochee);
}

void TFicheEnvoiCourrierAssistance_Etape2::RBClick(TObject*) { AppliquerConsentement(); }

void TFicheEnvoiCourrierAssistance_Etape2::CBAvecBaseClick(TObject*)
{
  if (!FCourrier)
    return;
  const bool LCochee = FCBAvecBase->GetChecked();
  FCourrier->SetAvecBase(LCochee);
  const bool LChoix = FOptionBaseJointe == objBaseJointeAChoisir;
  FEditNomFichier->SetEnabled(LChoix && LCochee && !DepuisMemoire());
  FBtnParcourir->SetEnabled(LChoix && LCochee);
}

void TFicheEnvoiCourrierAssistance_Etape2::BtnParcourirClick(TObject*)
{
  if (!FCourrier)
    return;
  const std::string LTape(Trim(FEditNomFichier->GetText()));
  std::string LNom, LDossier;
  if (!LTape.empty()) {
    LNom = LTape;
    LDossier = std::filesystem::path(LTape).parent_path().string();
  } else
    LDossier = DossierRechercheBase(FCourrier->EmplacementBaseParDefaut());
  if (!TVnDialogueFichiers::ChoisirFichier(LNom, FCourrier->FiltreRecherche(), FCourrier->ExtensionBase(), LDossier, "", "",
                                           TOpenOptions{ofFileMustExist}, this))
    return;
  FCourrier->SetNomBase(LNom);
  FCourrier->ActualiserVersionBase();
  FEditNomFichier->SetText(LNom);
  FCBAvecBase->SetEnabled(FichierExiste(LNom));
}

void TFicheEnvoiCourrierAssistance_Etape2::EditNomFichierExit(TObject*)
{
  if (!FCourrier || FOptionBaseJointe != objBaseJointeAChoisir)
    return;
  const std::string LTape(Trim(FEditNomFichier->GetText()));
  if (LTape.empty() || FichierExiste(LTape)) {
    FCourrier->SetNomBase(LTape);
    if (!LTape.empty())
      FCourrier->ActualiserVersionBase();
    return;
  }
  // On the way to the browse button or out of the form the path may stay wrong.
  const TWinControl* LSuivant = GetActiveControl();
  if (LSuivant == FBtnParcourir || LSuivant == FBtnAnnuler)
    return;
  (void)AfficherAvertissementAvecTitre(FicheCourrierAssistance_Etape2_RS_VerifierBase.Texte(),
                                       FicheCourrierAssistance_Etape2_RS_BaseInexistante.Texte());
  Focaliser(FEditNomFichier);
}

void TFicheEnvoiCourrierAssistance_Etape2::BtnParametresAvancesClick(TObject*)
{
  if (!FCourrier)
    return;
  auto* f = Creer<TFicheCourrierParamAvances>(this);
  f->SetMethode(FCourrier->GetMethodeEnvoi());
  if (f->ShowModal() == mrOk)
    FCourrier->SetMethodeEnvoi(f->Methode());
  f->Free();
}

void TFicheEnvoiCourrierAssistance_Etape2::LienAvantNavigation(TVnCustomHTMLViewer*, THtmlContent* AHC, bool& AExecuter)
{
  AExecuter = false;
  if (AHC)
    SurLien(AHC->URL());
}

void TFicheEnvoiCourrierAssistance_Etape2::SurLien(const std::string& AAdresse)
{
  // Only a web address leaves for the browser.
  if (FOuvertureLien && TVnCustomHTMLViewer::AdresseLienOuvrable(AAdresse))
    FOuvertureLien(AAdresse);
}

void TFicheEnvoiCourrierAssistance_Etape2::Focaliser(TWinControl* AChamp)
{
  FChampFocus = AChamp;
  if (AChamp && AChamp->CanFocus())
    AChamp->SetFocus();
}

bool TFicheEnvoiCourrierAssistance_Etape2::CloseQuery()
{
  if (GetModalResult() != mrOk || !FCourrier)
    return TVnSkinForm::CloseQuery();
  // The path typed and not yet left counts.
  if (FOptionBaseJointe == objBaseJointeAChoisir) {
    const std::string LTape(Trim(FEditNomFichier->GetText()));
    if (LTape != FCourrier->NomBase()) {
      FCourrier->SetNomBase(LTape);
      if (FichierExiste(LTape))
        FCourrier->ActualiserVersionBase();
    }
  }
  // The check shows its own messages.
  if (!FCourrier->VerifierConnectionInternet())
    return false;
  FCourrier->SetEmailContact(std::string(Trim(FCourrier->EmailContact())));
  const bool c = Consentement();
  FCourrier->SetAvecBase(c && FPanelEnvoiBase->GetVisible() && FCBAvecBase->GetEnabled() && FCBAvecBase->GetChecked());
  if (FCourrier->AvecBase() && !DepuisMemoire() && !TCourrierAssistance::VerificationExistenceBase(FCourrier->NomBase()) &&
      FOptionBaseJointe == objBaseJointeAChoisir) {
    const auto& LMessage =
      FCourrier->NomBase().empty() ? FicheCourrierAssistance_Etape2_RS_RenseignerBase : FicheCourrierAssistance_Etape2_RS_BaseAbsente;
    (void)AfficherAvertissementAvecTitre(LMessage.Texte(), CourrierAssistance_RS_EnvoiImpossible.Texte());
    Focaliser(FEditNomFichier);
    return false;
  }
  if (!c)
    FCourrier->SetAvecBase(false);
  return TVnSkinForm::CloseQuery();
}
