#pragma once
// The first step of the support request wizard: the sender's details, the ticket, the subject,
// the topic, the attachments and the description. Each value goes into the request when the
// user leaves its field; OK is refused (warning titled "Envoi impossible !", focus on the
// field) until the request can go.
//
//   auto* f = Creer<TFicheEnvoiCourrierAssistance>(nullptr);
//   f->Initialiser(&LCourrier, false);
//   const bool LOk = f->ShowModal() == mrOk;
//   f->Free();
//
// Files dropped on the form from the desktop join the user's files. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephonesEdit.h"
#include "CommunProduits/Fondation/PieceJointeFichiersLibres.h"

class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnEdit;
class TVnLabel;
class TVnSkinPanel;
class TVnSpellRichEdit;
class TVnTelephonesEdit;

VN_RESOURCESTRING(FicheCourrierAssistance_RS_TitreFenetre, "Poser une question au service d'assistance");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_NumeroCompte, "N° de compte %0:s");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_VotreNom, "Votre nom");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_VotreEmail, "Votre e-mail");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_VotreEtablissement, "Votre établissement");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_NumTicket, "Numéro de ticket si dossier en cours");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Destinataire, "A %0:s");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Objet, "Objet");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_DetailDemande, "Détail de ma demande");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Joindre, "Joindre :");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_GlisserFichiers, "Glisser vos fichiers");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_SelectionnerFichiers, "Sélectionner les fichiers");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_FonctionConcernee, "Fonction concernée :");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Description, "Description du problème :");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Placeholder, "Bonjour, merci de formuler votre demande en fournissant un maximum de détails.");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Courtoisie,
                  "Veuillez noter que les demandes contenant des propos inappropriés ne seront pas traitées.");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Obligatoire, "Les champs marqués d'un astérisque (*) sont obligatoires.");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Suivant, "Suivant");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Envoyer, "Envoyer");
VN_RESOURCESTRING(FicheCourrierAssistance_RS_Annuler, "Annuler");

class TFicheEnvoiCourrierAssistance : public TVnSkinForm
{
  VN_CLASSE(TFicheEnvoiCourrierAssistance, TVnSkinForm)
public:
  explicit TFicheEnvoiCourrierAssistance(TComponent* AOwner);

  // The request stays the caller's. AEtapeSuivante: the button reads "Suivant", else "Envoyer".
  void Initialiser(TCourrierAssistance* ACourrier, bool AEtapeSuivante);
  // OK only once the request can go; any other close at once.
  bool CloseQuery() override;

  // Adds files to the user's files and refreshes their edit.
  void AjouterFichiers(const std::vector<std::string>& AFichiers);
  // The text of the user files' edit.
  std::string TextePiecesJointes() const;
  // Takes back every user file that the selection of the files' edit touches (or the file at its
  // caret), as Delete and Backspace do.
  void RetirerFichiersSelectionnes();

  TVnEdit* EditNom() const { return FEditNom; }
  TVnEdit* EditEmail() const { return FEditEmail; }
  TVnEdit* EditNumTicket() const { return FEditNumTicket; }
  TVnEdit* EditObjet() const { return FEditObjet; }
  TVnEdit* VnEditPiecesJointes() const { return FEditPiecesJointes; }
  TVnSpellRichEdit* MemoDescription() const { return FMemoDescription; }
  TVnTelephonesEdit* PanelTelephone() const { return FTelephones; }
  TVnComboBox* ComboFonction() const { return FComboFonction; }
  TVnCheckBox* CBPieceJointe(int i) const { return FCasesPiecesJointes[static_cast<size_t>(i)]; }
  TVnSkinPanel* PanelPiecesJointes() const { return FPanelPiecesJointes; }
  TVnSkinPanel* PanelPiecesJointesUtilisateur() const { return FPanelFichiers; }
  TVnSkinPanel* PanelFonctionDemande() const { return FPanelFonction; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnParametresAvances() const { return FBtnParametresAvances; }
  TVnLabel* LabelAdresseDestinataire() const { return FLabelAdresseDestinataire; }
  // The field that has, or would have, the focus.
  TWinControl* ChampFocus() const { return FChampFocus; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void WndProc(TMessage& AMessage) override;

private:
  void ConstruireExpediteur();
  void ConstruireDetail();
  void ConstruireBas();
  TVnEdit* AjouterLigne(TWinControl* AParent, const char* ANomLabel, const std::string& ACaption, const char* ANomEdit, int ATop,
                        bool AAsterisque);
  void ChampQuitte(TObject* ASender);
  void TelephoneChange(TypeGenreTelephone AGenre, const std::string& AValeur);
  void IndicatifChange(TypeGenreTelephone AGenre, const std::string& AValeur);
  void ComboFonctionChange(TObject* ASender);
  void CasePieceJointeClick(TObject* ASender);
  void BtnPieceJointeClick(TObject* ASender);
  void BtnParametresAvancesClick(TObject* ASender);
  void ActualiserPiecesJointes();
  void Focaliser(TWinControl* AChamp);
  void AlignerSaisies();
  void AjusterPanneauPiecesJointes(size_t ACasesUtilisees);
  void EditPiecesJointesKeyDown(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void LabelAdresseDestinataireDblClick(TObject* ASender);

  TCourrierAssistance* FCourrier = nullptr;
  IPtr<IPieceJointeFichiersLibres> FFichiersLibres;
  std::vector<int32_t> FCodesFonctions;
  TWinControl* FChampFocus = nullptr;
  // The controls are owned by the form.
  TVnSkinPanel* FPanelExpediteur = nullptr;
  TVnLabel* FLabelReference = nullptr;
  // The labels of the edits, each beside its edit.
  std::vector<std::pair<TVnLabel*, TWinControl*>> FLignes;
  TVnLabel* FLabelAdresseDestinataire = nullptr;
  TVnEdit* FEditAdresseDestinataire = nullptr;
  TVnEdit* FEditNom = nullptr;
  TVnEdit* FEditEmail = nullptr;
  TVnEdit* FEditEtablissement = nullptr;
  TVnTelephonesEdit* FTelephones = nullptr;
  TVnEdit* FEditNumTicket = nullptr;
  TVnEdit* FEditObjet = nullptr;
  TVnSkinPanel* FPanelPiecesJointes = nullptr;
  std::vector<TVnCheckBox*> FCasesPiecesJointes;
  TVnSkinPanel* FPanelFichiers = nullptr;
  TVnEdit* FEditPiecesJointes = nullptr;
  TVnSkinPanel* FPanelFonction = nullptr;
  TVnComboBox* FComboFonction = nullptr;
  TVnSpellRichEdit* FMemoDescription = nullptr;
  TVnButton* FBtnParametresAvances = nullptr;
  TVnButton* FBtnValider = nullptr;
};

// The wizard's steps as forms, for the run.
class TEtapesCourrierAssistanceFiches : public IEtapesCourrierAssistance
{
public:
  bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) override;
  // The consent step; the database is offered ticked.
  TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile& ACourrier, TypeOptionBaseJointe AOptionBaseJointe,
                                 const IPtr<IInformationApplication>& AInformationApplication) override;
};
