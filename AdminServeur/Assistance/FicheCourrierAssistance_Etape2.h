#pragma once
// The second step of the support request wizard, shown when the request offers the customer's
// database: the sender allows or refuses the consultation of his data, says which database goes
// (a file he chooses, or the one in use) and for how many days the access lasts. OK first makes
// sure that the request can travel by its sending method.
//
//   auto* f = Creer<TFicheEnvoiCourrierAssistance_Etape2>(nullptr);
//   f->Initialiser(&LCourrier, objBaseJointeAChoisir, LInformation);
//   if (f->ShowModal() == mrOk) LNbJours = f->GetNbJours();
//   f->Free();
//
// Without consent the request goes without its database, whatever the box says. Main thread only.

#include <functional>
#include <string>

#include "AdminServeur/Assistance/CourrierAssistance.h"
#include "AdminServeur/Assistance/Type_OptionBaseJointe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnHTMLViewer;
class TVnCustomHTMLViewer;
class THtmlContent;
class TVnLabel;
class TVnNumericEdit;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_TitreFenetre, "Poser une question au service d'assistance");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Description,
                  "Pour traiter votre demande et permettre à notre technicien de vous répondre efficacement, la consultation de\r\n"
                  " vos données pourrait être nécessaire. Dans le respect de la réglementation en vigueur, vous pouvez refuser ou\r\n"
                  " accepter de partager vos données.<br/>\r\n"
                  " <a href=\"%s\">En savoir plus</a>");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_C_Ident_Description, "consentement-cbc");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_NonAutorise_Consult, "Je n'autorise pas la consultation des données");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Autorise_Consult, "J'autorise la consultation des données");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_PourLaBase, "Pour la base ci-dessous");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Parcourir, "Parcourir...");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_JoindreFichier, "Joindre le fichier");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_RevocationApres, "La consultation de mes données sera automatiquement révoquée après");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Jours, "jours");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Envoyer, "Envoyer");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_Obligatoire, "Les champs marqués d'un astérisque (*) sont obligatoires.");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_VerifierBase, "Vérifier le nom et le chemin d'accès de la base.");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_BaseInexistante, "Base de données inexistante !");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_RenseignerBase, "Vous devez renseigner le nom de la base de données.");
VN_RESOURCESTRING(FicheCourrierAssistance_Etape2_RS_BaseAbsente, "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");

class TFicheEnvoiCourrierAssistance_Etape2 : public TVnSkinForm
{
  VN_CLASSE(TFicheEnvoiCourrierAssistance_Etape2, TVnSkinForm)
public:
  // Hands an address of the consent text to the desktop.
  using TypeOuvertureLien = std::function<void(const std::string&)>;

  explicit TFicheEnvoiCourrierAssistance_Etape2(TComponent* AOwner);

  // The request stays the caller's; AInformationApplication gives the documentation link.
  void Initialiser(TCourrierAssistance* ACourrier, TypeOptionBaseJointe AOptionBaseJointe,
                   const IPtr<IInformationApplication>& AInformationApplication);
  // The access's duration, in whole days (1 to 10).
  int32_t GetNbJours() const;
  // The sender allowed the consultation of his data.
  bool Consentement() const;
  // OK once the request can travel and the chosen database exists; any other close at once.
  bool CloseQuery() override;

  // A link of the consent text clicked: opened when it is a web address.
  void SurLien(const std::string& AAdresse);
  void SetOuvertureLien(TypeOuvertureLien AOuverture) { FOuvertureLien = std::move(AOuverture); }
  // The consent text as loaded into its viewer.
  const std::string& TexteConsentement() const { return FTexteConsentement; }

  TVnHTMLViewer* LabelRGPD() const { return FLabelRGPD; }
  TVnRadioButton* RBNonAutoriser() const { return FRBNonAutoriser; }
  TVnRadioButton* RBAutoriser() const { return FRBAutoriser; }
  TVnSkinPanel* PanelEnvoiBase() const { return FPanelEnvoiBase; }
  TVnSkinPanel* PanelAutorisation() const { return FPanelAutorisation; }
  TVnEdit* EditNomFichier() const { return FEditNomFichier; }
  TVnButton* BtnParcourir() const { return FBtnParcourir; }
  TVnCheckBox* CBAvecBase() const { return FCBAvecBase; }
  TVnNumericEdit* EditNbJours() const { return FEditNbJours; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnParametresAvances() const { return FBtnParametresAvances; }
  // The field that has, or would have, the focus.
  TWinControl* ChampFocus() const { return FChampFocus; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void ConstruireConsentement();
  void ConstruireBase();
  void ConstruireBas();
  void AppliquerConsentement();
  bool DepuisMemoire() const;
  void RBClick(TObject* ASender);
  void CBAvecBaseClick(TObject* ASender);
  void BtnParcourirClick(TObject* ASender);
  void BtnParametresAvancesClick(TObject* ASender);
  void EditNomFichierExit(TObject* ASender);
  void LienAvantNavigation(TVnCustomHTMLViewer* ASender, THtmlContent* AHC, bool& AExecuter);
  void Focaliser(TWinControl* AChamp);

  TCourrierAssistance* FCourrier = nullptr;
  TypeOptionBaseJointe FOptionBaseJointe = objSansBaseJointe;
  std::string FTexteConsentement;
  TypeOuvertureLien FOuvertureLien;
  TWinControl* FChampFocus = nullptr;
  // The controls are owned by the form.
  TVnHTMLViewer* FLabelRGPD = nullptr;
  TVnSkinPanel* FPanelConsentement = nullptr;
  TVnRadioButton* FRBNonAutoriser = nullptr;
  TVnRadioButton* FRBAutoriser = nullptr;
  TVnSkinPanel* FPanelEnvoiBase = nullptr;
  TVnLabel* FLabelEnvoiBase = nullptr;
  TVnSkinPanel* FPanelParcourir = nullptr;
  TVnEdit* FEditNomFichier = nullptr;
  TVnButton* FBtnParcourir = nullptr;
  TVnCheckBox* FCBAvecBase = nullptr;
  TVnSkinPanel* FPanelAutorisation = nullptr;
  TVnLabel* FLabelAutoriserAccesSAV = nullptr;
  TVnNumericEdit* FEditNbJours = nullptr;
  TVnLabel* FLabelNbJours = nullptr;
  TVnButton* FBtnParametresAvances = nullptr;
  TVnButton* FBtnValider = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};
