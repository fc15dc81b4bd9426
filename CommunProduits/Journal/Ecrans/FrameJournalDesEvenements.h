#pragma once
// The journal of one event source shown to the user: a frame with the date interval, the
// categories shown, the list of events (optionally under one row per category), a refresh button
// and a button that sends the journal to the support service; and the two windows that hold it.
//
//   AfficherJournalDesEvenements("Journal des envois", LSource, {"HIST", "SECURITE"}, TypeDescripteurArticle{},
//                                LInformation, LSessionsHttp, LAttente);
//
// Empty categories ask for every category. A descriptor that is not empty shows the source's
// extraction of that data item instead of its journals. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalEvenements.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

// Shows the journal in a resizable dialog with a close button over the foremost window, modally;
// always true.
bool AfficherJournalDesEvenements(const std::string& ATitre, const IPtr<ISourceJournalEvenements>& ASource,
                                  const std::vector<std::string>& ACategories, const TypeDescripteurArticle& ADescripteur,
                                  const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);

VN_RESOURCESTRING(FrameJournalEvenements_RS_Date, "Date");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Niveau, "Niv.");
VN_RESOURCESTRING(FrameJournalEvenements_RS_NiveauL, "Niveau");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Categorie, "Catégorie");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Message, "Message");
VN_RESOURCESTRING(FrameJournalEvenements_RS_HintNiveauInformation, "Information");
VN_RESOURCESTRING(FrameJournalEvenements_RS_HintNiveauAvertissement, "Avertissement");
VN_RESOURCESTRING(FrameJournalEvenements_RS_HintNiveauErreur, "Erreur");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Rafraichir, "Rafraîchir");
VN_RESOURCESTRING(FrameJournalEvenements_RS_HintAssistance, "Envoyer le journal des opérations à l'assistance d'VARNETH");
VN_RESOURCESTRING(FrameJournalEvenements_RS_CumulParCat, "Ordonner par catégorie");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Categories_S, "Catégories (%s)");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Toutes, "Toutes");
VN_RESOURCESTRING(FrameJournalEvenements_RS_SelectionCategories, "Sélection des catégories");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Du, "Du");
VN_RESOURCESTRING(FrameJournalEvenements_RS_Au, "Au");
VN_RESOURCESTRING(Fiche_JournalEvenements_RS_TitreFiche, "Journal des événements");
VN_RESOURCESTRING(Fiche_JournalEvenements_RS_Fermer, "Fermer");

class TButton;
class TVnButton;
class TVnEditDateCalendar;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnSkinPanel;
class TVnBoiteDeDialogueGenerale;
class TFrameJournalDesEvenements;

// The picture resource of a level; empty for none.
std::string ImageNiveauEvenement(TypeNiveauEvenement ANiveau);
std::string HintNiveauEvenement(TypeNiveauEvenement ANiveau);

// One column of the journal list; its cells are not editable.
class TInfoColonneListeEvenements : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneListeEvenements, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  // Adds the column to AListe.
  void CreateCol(TTableAffEvenement* ATable, TVnSkinListe* AListe, TypeColListeEvenements AColonne);
  // False when the table holds no article ANumero.
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
  TypeColListeEvenements Colonne() const { return FColonne; }

private:
  TTableAffEvenement* FTable = nullptr;  // weak: the frame owns it and outlives its columns
  TypeColListeEvenements FColonne = colDate;
};

class TFrameJournalDesEvenements : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameJournalDesEvenements, TVnSkinFrame, IActualisable)
public:
  explicit TFrameJournalDesEvenements(TComponent* AOwner = nullptr);
  ~TFrameJournalDesEvenements() override;
  void BeforeDestruction() override;

  // Reads the first journals of ASource (empty categories: all) and shows them; with
  // ACharger false, only binds them: ChargerSiBesoin reads them when they are first shown.
  void Initialiser(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                   const TypeDescripteurArticle& ADescripteur, const IPtr<IInformationApplication>& AInformationApplication,
                   const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente, bool ACharger = true);
  // Reads the first journals unless they were read already.
  void ChargerSiBesoin();
  // IActualisable: what was written since, the selection kept.
  void Actualiser() override;

  // The category choice's answer: the positions chosen among the labels met, in sorted order.
  void AppliquerChoixCategories(const TypeLignesSelec& APositions);
  // The labels met, and the shown ones, in sorted order.
  std::vector<std::string> CategoriesPresentesTriees() const;
  std::vector<std::string> CategoriesAfficheesTriees() const;

  TTableAffEvenement* Table() const { return FTable.get(); }
  TVnSkinListe* ListeEvenements() const { return FListeEvenements; }
  TVnEditDateCalendar* DCDu() const { return FDCDu; }
  TVnEditDateCalendar* DCAu() const { return FDCAu; }
  TVnSkinPanel* PanelCat() const { return FPanelCat; }
  TVnLabel* LabelCat() const { return FLabelCat; }
  TVnFlatBoutonImage* BtnCategorie() const { return FBtnCategorie; }
  TVnButton* BtnRafraichir() const { return FBtnRafraichir; }
  TVnFlatBoutonImage* BtnAssistance() const { return FBtnAssistance; }
  TVnSkinPanel* PanelHaut() const { return FPanelHaut; }
  TVnSkinPanel* PanelBas() const { return FPanelBas; }
  const IPtr<ISourceJournalEvenements>& Source() const { return FSource; }

  // The handlers, as the controls call them.
  void DCDateChange(TObject* ASender);
  void BoutonFamillesClick(TObject* ASender);
  void BtnRafraichirClick(TObject* ASender);
  void BtnCategorieClick(TObject* ASender);
  void BtnAssistanceClick(TObject* ASender);
  void ListeEvenementsSurAutoriserTri(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANomColonne, bool& AAutorise);
  void ListeEvenementsSurTrierColonnes(TObject* ASender, TypeTrisChanges AChangements);

protected:
  void ConstruireFrame() override;
  // Where a subclass adds its own controls; the frame's are all made when it runs.
  virtual void CreerControlesSupplementaires() {}

private:
  void CreerColonnes();
  void ActualiserListeEvenements();
  void MemoriserSelection();
  void RestaurerSelection();
  void DonnerLargeurLibre(int32_t ALargeur);
  void VnSkinFrameResize(TObject* ASender);
  bool FCharge = false;  // the first journals were read

  TVnSkinPanel* FPanelHaut = nullptr;  // the controls are owned by the frame as components
  TVnLabel* FLabelDu = nullptr;
  TVnEditDateCalendar* FDCDu = nullptr;
  TVnLabel* FLabelAu = nullptr;
  TVnEditDateCalendar* FDCAu = nullptr;
  TVnSkinPanel* FPanelCat = nullptr;
  TVnFlatBoutonImage* FBtnCategorie = nullptr;
  TVnLabel* FLabelCat = nullptr;
  TVnSkinListe* FListeEvenements = nullptr;
  TVnSkinPanel* FPanelBas = nullptr;
  TVnButton* FBtnRafraichir = nullptr;
  TVnFlatBoutonImage* FBtnAssistance = nullptr;

  TTableElargissementsColonnes FElargissements;
  IPtr<TTableAffEvenement> FTable;
  TypeEnsemble<uint32_t> FSelectionMemorisee;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  IPtr<ISourceJournalEvenements> FSource;
};

// The general dialog of AfficherJournalDesEvenements, not shown; AFrame is its body, owned by
// the caller, who frees it after the dialog.
TVnBoiteDeDialogueGenerale* CreerBoiteJournalDesEvenements(const std::string& ATitre, const IPtr<ISourceJournalEvenements>& ASource,
                                                           const std::vector<std::string>& ACategories,
                                                           const TypeDescripteurArticle& ADescripteur,
                                                           const IPtr<IInformationApplication>& AInformationApplication,
                                                           const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                           TFrameJournalDesEvenements*& AFrame);

// A resizable form with the journal frame and a close button.
class TFicheModaleJournalEvenements : public TVnSkinForm
{
  VN_CLASSE(TFicheModaleJournalEvenements, TVnSkinForm)
public:
  explicit TFicheModaleJournalEvenements(TComponent* AOwner = nullptr);

  // Initialises the frame, sets the client width to the list's ideal width; does not show.
  void Preparer(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                const TypeDescripteurArticle& ADescripteur, const IPtr<IInformationApplication>& AInformationApplication,
                const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
  // Preparer, then shows the form modally.
  void Afficher(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                const TypeDescripteurArticle& ADescripteur, const IPtr<IInformationApplication>& AInformationApplication,
                const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);

  TFrameJournalDesEvenements* Frame() const { return FFrame; }
  TVnButton* BtnFermer() const { return FBtnFermer; }

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;

private:
  TVnSkinPanel* FPanel1 = nullptr;  // owned by the form as components
  TVnButton* FBtnFermer = nullptr;
  TFrameJournalDesEvenements* FFrame = nullptr;
};
