#include "AdminServeur/Delegation/FrameAS_ConfigClientCasBV.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The layout's units at 96 dpi: the margin and the smallest edit.
constexpr int M = 3;
constexpr int W = 100;
constexpr int HauteurLigne = 26;
constexpr int HauteurEdit = 21;
constexpr int InsetGroupe = 18;

// The attributes of the identity, in the order of their edits: two columns, then the profile.
constexpr std::array<TypeAttributUtilisateur, 5> AttributsIdentite = {auNom, auPrenom, auDateNaissance, auCodePostal, auCategories};

TVnLabel* CreerLibelle(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, const std::string& ACaption)
{
  auto* l = Creer<TVnLabel>(AOwner);
  l->SetName(ANom);
  l->SetCaption(ACaption);
  l->SetParent(AParent);
  return l;
}

TVnEdit* CreerEdit(TComponent* AOwner, TWinControl* AParent, const std::string& ANom)
{
  auto* e = Creer<TVnEdit>(AOwner);
  e->SetName(ANom);
  e->SetParent(AParent);
  return e;
}

// A label sized for at most AMaximum: its caption's width, cut to that.
int Dimensionner(TVnLabel* ALibelle, int AMaximum)
{
  ALibelle->SetAutoSize(true);
  const int LLargeur = std::max(0, std::min(ALibelle->GetWidth(), AMaximum));
  ALibelle->SetAutoSize(false);
  ALibelle->SetWidth(LLargeur);
  return LLargeur;
}

int PlusLarge(const std::vector<TVnLabel*>& ALibelles, int AMaximum)
{
  int L = 0;
  for (TVnLabel* l : ALibelles)
    L = std::max(L, Dimensionner(l, AMaximum));
  return L;
}
}  // namespace

int TFrameASConfigClientCasBV::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

void TFrameASConfigClientCasBV::ConstruireFrame()
{
  SetName("FrameASConfigClientCasBV");
  SetBounds(0, 0, D(735), D(490));
  IPtr<IInformationApplication> LInformation = InformationApplication(true);
  const std::string LProduit = LInformation ? LInformation->GetNomProduit() : std::string("BREVANE");
  FPanelParametres = CreerPanneauNu(this, this, "PanelParametres", alClient);
  ConstruireLogin(FPanelParametres, LProduit);

  FGroupBoxPremiereConnexion = Creer<TVnGroupBox>(this);
  FGroupBoxPremiereConnexion->SetName("GroupBoxPremiereConnexion");
  FGroupBoxPremiereConnexion->SetCaption(Format(FrameAS_ConfigClientCasBV_RS_PremiereConnexion_S, {LProduit}));
  FGroupBoxPremiereConnexion->SetParent(FPanelParametres);
  FComboPremiereConnexion = Creer<TVnComboBox>(this);
  FComboPremiereConnexion->SetName("ComboPremiereConnexion");
  FComboPremiereConnexion->SetStyle(csDropDownList);
  FComboPremiereConnexion->SetParent(FGroupBoxPremiereConnexion);
  for (const std::string& LEntree :
       {FrameAS_ConfigClientCasBV_RS_ParIdentite.Texte(), FrameAS_ConfigClientCasBV_RS_ParIdProduit.Texte(),
        FrameAS_ConfigClientCasBV_RS_DoubleAuth.Texte(), Format(FrameAS_ConfigClientCasBV_RS_RefuserAcces_S, {LProduit})})
    (void)FComboPremiereConnexion->AddItem(LEntree);
  FComboPremiereConnexion->OnChange = TNotifyEvent(this, &TFrameASConfigClientCasBV::ComboPremiereConnexionChange);

  FPanelInfoAuth = CreerPanneauNu(this, FGroupBoxPremiereConnexion, "PanelInfoAuth", alNone);
  ConstruireAttributs(FPanelInfoAuth);
  ConstruireFiltres(FPanelInfoAuth);
  FPanelIdProduit = CreerPanneauNu(this, FGroupBoxPremiereConnexion, "PanelIdProduit", alNone);
  FLibellesAttributs[auIdProduit] =
    CreerLibelle(this, FPanelIdProduit, "lbNomAttributIdProduit", FrameAS_ConfigClientCasBV_RS_AttributIdProduit);
  FEditsAttributs[auIdProduit] = CreerEdit(this, FPanelIdProduit, "edNomAttributIdProduit");
  FPanelAccesRefuse = CreerPanneauNu(this, FGroupBoxPremiereConnexion, "PanelAccesRefuse", alNone);
  FLabelInfoAccesRefuse = CreerLibelle(this, FPanelAccesRefuse, "LabelInfoAccesRefuse", FrameAS_ConfigClientCasBV_RS_InfoAccesRefuse);
  Disposer();
  ActualiserTitreFiltres();
}

void TFrameASConfigClientCasBV::ConstruireLogin(TWinControl* AParent, const std::string& AProduit)
{
  FGroupBoxAttributLogin = Creer<TVnGroupBox>(this);
  FGroupBoxAttributLogin->SetName("GroupBoxAttributLogin");
  FGroupBoxAttributLogin->SetCaption(Format(FrameAS_ConfigClientCasBV_RS_GroupeLogin_S, {AProduit}));
  FGroupBoxAttributLogin->SetParent(AParent);
  FrbSubject = Creer<TVnRadioButton>(this);
  FrbSubject->SetName("rbSubject");
  FrbSubject->SetCaption(FrameAS_ConfigClientCasBV_RS_Subject);
  FrbSubject->SetParent(FGroupBoxAttributLogin);
  FrbSubject->OnClick = TNotifyEvent(this, &TFrameASConfigClientCasBV::rbNomAttributLoginClick);
  FrbAttributLogin = Creer<TVnRadioButton>(this);
  FrbAttributLogin->SetName("rbAttributLogin");
  FrbAttributLogin->SetCaption(FrameAS_ConfigClientCasBV_RS_AttributLogin);
  FrbAttributLogin->SetParent(FGroupBoxAttributLogin);
  FrbAttributLogin->OnClick = TNotifyEvent(this, &TFrameASConfigClientCasBV::rbNomAttributLoginClick);
  FedNomAttributLogin = CreerEdit(this, FGroupBoxAttributLogin, "edNomAttributLogin");
}

void TFrameASConfigClientCasBV::ConstruireAttributs(TWinControl* AParent)
{
  FGroupBoxAutresAttributs = Creer<TVnGroupBox>(this);
  FGroupBoxAutresAttributs->SetName("GroupBoxAutresAttributs");
  FGroupBoxAutresAttributs->SetCaption(FrameAS_ConfigClientCasBV_RS_AttributsUtilises);
  FGroupBoxAutresAttributs->SetParent(AParent);
  const std::array<std::pair<const char*, const TChaineRessource*>, 5> LLignes = {
    {{"NomAttributNom", &FrameAS_ConfigClientCasBV_RS_Nom},
     {"NomAttributPrenom", &FrameAS_ConfigClientCasBV_RS_Prenom},
     {"NomAttributDateNaissance", &FrameAS_ConfigClientCasBV_RS_DateNaissance},
     {"NomAttributCodePostal", &FrameAS_ConfigClientCasBV_RS_CodePostal},
     {"NomAttributCategories", &FrameAS_ConfigClientCasBV_RS_Profil}}};
  for (size_t i = 0; i < AttributsIdentite.size(); ++i) {
    const TypeAttributUtilisateur a = AttributsIdentite[i];
    FLibellesAttributs[a] = CreerLibelle(this, FGroupBoxAutresAttributs, std::string("lb") + LLignes[i].first, LLignes[i].second->Texte());
    FEditsAttributs[a] = CreerEdit(this, FGroupBoxAutresAttributs, std::string("ed") + LLignes[i].first);
  }
  // The filters' caption names the profile attribute as it is typed.
  FEditsAttributs[auCategories]->OnChange = TNotifyEvent(this, &TFrameASConfigClientCasBV::edNomAttributCategoriesChange);
}

void TFrameASConfigClientCasBV::ConstruireFiltres(TWinControl* AParent)
{
  FGroupBoxFiltres = Creer<TVnGroupBox>(this);
  FGroupBoxFiltres->SetName("GroupBoxFiltres");
  FGroupBoxFiltres->SetParent(AParent);
  const std::array<const char*, 6> LNoms = {"Professeurs", "Eleves", "Parents", "MaitresDeStage", "Inspecteurs", "Personnels"};
  for (size_t i = 0; i < ProfilsFrameConfigClientCas.size(); ++i) {
    FLibellesProfils.push_back(
      CreerLibelle(this, FGroupBoxFiltres, std::string("lbCategorie") + LNoms[i],
                   Format(FrameAS_ConfigClientCasBV_RS_LibelleProfil_S, {LibelleProfilUtilisateur(ProfilsFrameConfigClientCas[i])})));
    FEditsProfils.push_back(CreerEdit(this, FGroupBoxFiltres, std::string("edCategorie") + LNoms[i]));
  }
}

void TFrameASConfigClientCasBV::Disposer()
{
  const int m = D(M), w = D(W), h = D(HauteurLigne), e = D(HauteurEdit), t = D(InsetGroupe);
  const int LLargeur = GetWidth() - 2 * m;
  // Login: the two radio buttons and the edit on one line.
  FGroupBoxAttributLogin->SetBounds(m, m, LLargeur, t + h + m);
  const int LRadio = (LLargeur - 6 * m - w) / 2;
  FrbSubject->SetBounds(m, t, LRadio, e);
  FrbAttributLogin->SetBounds(3 * m + LRadio, t, LRadio, e);
  FedNomAttributLogin->SetBounds(5 * m + 2 * LRadio, t, std::max(w, LLargeur - 6 * m - 2 * LRadio), e);

  // The first connection: the combo, then the three panels at one place.
  const int LHautGroupe = FGroupBoxAttributLogin->GetTop() + FGroupBoxAttributLogin->GetHeight() + m;
  FGroupBoxPremiereConnexion->SetLeft(m);
  FGroupBoxPremiereConnexion->SetTop(LHautGroupe);
  FGroupBoxPremiereConnexion->SetWidth(LLargeur);
  FComboPremiereConnexion->SetBounds(2 * m, t, std::min(LLargeur - 4 * m, D(360)), e);
  const int LHautPanneaux = t + e + 2 * m;
  const int LLargeurPanneau = LLargeur - 4 * m;

  // Attributes: two columns of label and edit, the profile alone on the third line.
  FGroupBoxAutresAttributs->SetBounds(0, 0, LLargeurPanneau, t + 3 * h + m);
  // The group's width inside its frame.
  const int LLargeurAttributs = LLargeurPanneau - 2 * m;
  const int LMaxLibelle = std::max(0, (LLargeurAttributs - 8 * m - 2 * w) / 2);
  std::vector<TVnLabel*> LLibelles;
  for (TypeAttributUtilisateur a : AttributsIdentite)
    LLibelles.push_back(FLibellesAttributs[a]);
  const int L = PlusLarge(LLibelles, LMaxLibelle);
  const int LEdit = std::max(w, (LLargeurAttributs - 8 * m - 2 * L) / 2);
  auto Placer = [&](TypeAttributUtilisateur a, int ALigne, bool ADroite) {
    const int LHaut = t + ALigne * h;
    TVnLabel* l = FLibellesAttributs[a];
    l->SetAlignment(taRightJustify);
    const int LFinLibelle = ADroite ? 7 * m + 2 * L + LEdit : m + L;
    l->SetBounds(LFinLibelle - L, LHaut + D(3), L, D(16));
    FEditsAttributs[a]->SetBounds(LFinLibelle + 2 * m, LHaut, LEdit, e);
  };
  Placer(auNom, 0, false);
  Placer(auPrenom, 0, true);
  Placer(auDateNaissance, 1, false);
  Placer(auCodePostal, 1, true);
  Placer(auCategories, 2, false);

  // Profile values: one line each.
  FGroupBoxFiltres->SetBounds(0, FGroupBoxAutresAttributs->GetHeight() + m, LLargeurPanneau,
                              t + static_cast<int>(FEditsProfils.size()) * h + m);
  const int LFiltre = PlusLarge(FLibellesProfils, LLargeurPanneau - 4 * m - w);
  for (size_t i = 0; i < FEditsProfils.size(); ++i) {
    const int LHaut = t + static_cast<int>(i) * h;
    FLibellesProfils[i]->SetAlignment(taRightJustify);
    FLibellesProfils[i]->SetBounds(m, LHaut + D(3), LFiltre, D(16));
    FEditsProfils[i]->SetBounds(LFiltre + 3 * m, LHaut, std::max(w, LLargeurPanneau - 4 * m - LFiltre), e);
  }
  FPanelInfoAuth->SetBounds(2 * m, LHautPanneaux, LLargeurPanneau, FGroupBoxFiltres->GetTop() + FGroupBoxFiltres->GetHeight());

  // Product identifier, and the refused access's text.
  const int LIdProduit = Dimensionner(FLibellesAttributs[auIdProduit], LLargeurPanneau - 4 * m - w);
  FLibellesAttributs[auIdProduit]->SetTop(D(3));
  FLibellesAttributs[auIdProduit]->SetLeft(m);
  FEditsAttributs[auIdProduit]->SetBounds(LIdProduit + 3 * m, 0, std::max(w, LLargeurPanneau - 4 * m - LIdProduit), e);
  FPanelIdProduit->SetBounds(2 * m, LHautPanneaux, LLargeurPanneau, e + m);
  FLabelInfoAccesRefuse->SetWordWrap(true);
  (void)Dimensionner(FLabelInfoAccesRefuse, LLargeurPanneau - 2 * m);
  FLabelInfoAccesRefuse->SetBounds(m, 0, FLabelInfoAccesRefuse->GetWidth(), D(32));
  FPanelAccesRefuse->SetBounds(2 * m, LHautPanneaux, LLargeurPanneau, D(32));

  const int LPlusHaut = std::max({FPanelInfoAuth->GetHeight(), FPanelIdProduit->GetHeight(), FPanelAccesRefuse->GetHeight()});
  FGroupBoxPremiereConnexion->SetHeight(LPlusHaut + t + e + 4 * m);
  SetHeight(FGroupBoxPremiereConnexion->GetTop() + FGroupBoxPremiereConnexion->GetHeight() + m);
}

void TFrameASConfigClientCasBV::ComboPremiereConnexionChange(TObject* ASender)
{
  const int LPosition = FComboPremiereConnexion->GetItemIndex();
  if (LPosition < 0)
    return;
  FPanelInfoAuth->SetVisible(LPosition == mpcChercherParIdentite);
  FPanelIdProduit->SetVisible(LPosition == mpcChercherParIdProduit);
  FPanelAccesRefuse->SetVisible(LPosition == mpcRefuserAcces);
}

void TFrameASConfigClientCasBV::edNomAttributCategoriesChange(TObject*) { ActualiserTitreFiltres(); }

void TFrameASConfigClientCasBV::rbNomAttributLoginClick(TObject*) { FedNomAttributLogin->SetEnabled(FrbAttributLogin->GetChecked()); }

void TFrameASConfigClientCasBV::ActualiserTitreFiltres()
{
  FGroupBoxFiltres->SetCaption(Format(FrameAS_ConfigClientCasBV_RS_Filtres_S, {FEditsAttributs[auCategories]->GetText()}));
}

void TFrameASConfigClientCasBV::AfficherParametres(const TypeParametresCas& AParametres)
{
  const TypePremiereReconnaissance& R = AParametres.PremierReconnaissance;
  FComboPremiereConnexion->SetItemIndex(static_cast<int>(R.ModePremiereConnexion));
  ComboPremiereConnexionChange(FComboPremiereConnexion);
  if (AParametres.ParamAuthCas.UtiliserAttributLogin)
    FrbAttributLogin->SetChecked(true);
  else
    FrbSubject->SetChecked(true);
  rbNomAttributLoginClick(nullptr);
  FedNomAttributLogin->SetText(AParametres.ParamAuthCas.AttributLogin);
  for (TypeAttributUtilisateur a : {auNom, auPrenom, auDateNaissance, auCodePostal, auCategories, auIdProduit})
    FEditsAttributs[a]->SetText(R.NomsAttributs[a]);
  for (size_t i = 0; i < ProfilsFrameConfigClientCas.size(); ++i)
    FEditsProfils[i]->SetText(JoindreValeursAttribut(R.FiltresCategories[ProfilsFrameConfigClientCas[i]]));
  ActualiserTitreFiltres();
}

void TFrameASConfigClientCasBV::ActualiserSelonParametres(const TypeParametresCas& AParametres)
{
  FedNomAttributLogin->SetEnabled(AParametres.ParamAuthCas.UtiliserAttributLogin);
  FGroupBoxFiltres->SetCaption(
    Format(FrameAS_ConfigClientCasBV_RS_Filtres_S, {AParametres.PremierReconnaissance.NomsAttributs[auCategories]}));
}

void TFrameASConfigClientCasBV::LireParametres(TypeParametresCas& AParametres, const TypeParametresCas& ABase)
{
  AParametres = ABase;
  AParametres.ParamAuthCas.UtiliserAttributLogin = FrbAttributLogin->GetChecked();
  AParametres.ParamAuthCas.AttributLogin = FedNomAttributLogin->GetText();
  TypePremiereReconnaissance& R = AParametres.PremierReconnaissance;
  if (FComboPremiereConnexion->GetItemIndex() >= 0)
    R.ModePremiereConnexion = static_cast<TypeModePremiereConnexion>(FComboPremiereConnexion->GetItemIndex());
  for (TypeAttributUtilisateur a : {auNom, auPrenom, auDateNaissance, auCodePostal, auCategories, auIdProduit})
    R.NomsAttributs[a] = FEditsAttributs[a]->GetText();
  for (size_t i = 0; i < ProfilsFrameConfigClientCas.size(); ++i)
    R.FiltresCategories[ProfilsFrameConfigClientCas[i]].Valeurs = DecouperListeSansDoublons(FEditsProfils[i]->GetText());
}

bool TFrameASConfigClientCasBV::Valider(std::string& AMessage)
{
  if (FComboPremiereConnexion->GetItemIndex() == mpcDoubleAuth) {
    AMessage = FrameAS_ConfigClientCasBV_RS_DoubleAuthInterdite;
    return false;
  }
  AMessage.clear();
  return true;
}
