#pragma once
// The dialog "Informations sur la base": the name, version, last modification, location and size
// of the database a server holds, a picture of its product, its last operations, the counts of
// its main data, the structure of its time grid, and the comment on the base that the
// administrator may edit. The database menu of the product's server banner opens it:
//
//   AfficherAProposBase(LBandeau, LServeur->GetApplicationServeurAttendue(), LServeur, LSessionsHttp, LAttente);
//
// Everything is read through IGestionAProposBaseHlv and the quantities provider; the frames of
// the last operations and of the time grid, and the journal's form, come from the instanciators
// registered for them (none: their place stays empty). Closing sends a changed comment; when the
// server refuses it, its message is shown and the dialog stays open with the typed text.
// Main thread only.

#include <memory>
#include <string>

#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameDonneesQuantitatives;
class TGestionServeurAdministre;
class TPageControl;
class TTabSheet;
class TVnButton;
class TVnDrawingZone;
class TVnLabel;
class TVnPngImage;
class TVnSkinPanel;
class TVnSpellRichEdit;
struct IFournisseurDonneesQuantitativesBaseHlv;

VN_RESOURCESTRING(FicheAProposBase_RS_Titre, "Informations sur la base");
VN_RESOURCESTRING(FicheAProposBase_RS_AProposDeLaBase_S, "A Propos de la base %s");
VN_RESOURCESTRING(FicheAProposBase_RS_DernieresOperations, "Dernières opérations");
VN_RESOURCESTRING(FicheAProposBase_RS_DonneesPrincipales, "Données principales");
VN_RESOURCESTRING(FicheAProposBase_RS_StructureGrille, "Structure de la grille");
VN_RESOURCESTRING(FicheAProposBase_RS_CommentaireSurLaBase, "Commentaire sur la base");
VN_RESOURCESTRING(FicheAProposBase_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheAProposBase_RS_ConsulterJournal, "Consulter le journal des opérations");
VN_RESOURCESTRING(FicheAProposBase_RS_JournalDesOperations, "Journal des opérations de la base");
VN_RESOURCESTRING(FicheAProposBase_RS_DernieresOperationsRealisees, "Dernières opérations réalisées");
VN_RESOURCESTRING(FicheAProposBase_RS_Base, "Base :");
VN_RESOURCESTRING(FicheAProposBase_RS_DerniereModification, "Dernière modification :");
VN_RESOURCESTRING(FicheAProposBase_RS_Emplacement, "Emplacement :");
VN_RESOURCESTRING(FicheAProposBase_RS_TailleFichier, "Taille du fichier :");
VN_RESOURCESTRING(FicheAProposBase_RS_SP_IdentificateurBase_D, " (IdentificateurBase : %d)");
VN_RESOURCESTRING(FicheAProposBase_RS_SP_IdentifiantBase, "IdentifiantBase : ");

// The pictures of the products, in Ressources/Images.
inline constexpr const char* CImageAProposBaseKlt = "AProposBaseKlt";
inline constexpr const char* CImageAProposBaseBV = "AProposBaseBV";
inline constexpr const char* CImageAProposBaseBVJnv = "AProposBaseBVJnv";
// The comment is at most this many characters.
inline constexpr int CLongueurMaxCommentaireBase = 255;

// The picture that shows a base, and the product it is shown as: a base of one of the family's
// products other than the console's shows that product; else its extension (".klt", ".bvn",
// case ignored) decides; else the console's product. An empty name: no picture.
void ChoisirImageAProposBase(TypeProduitVarneth AProduitFichier, TypeProduitVarneth AProduitConsole, const std::string& ANomFichier,
                             std::string& ANomImage, TypeProduitVarneth& AProduitAffichage);

class TFicheAProposBase : public TVnSkinForm
{
  VN_CLASSE(TFicheAProposBase, TVnSkinForm)
public:
  explicit TFicheAProposBase(TComponent* AOwner = nullptr);
  ~TFicheAProposBase() override;

  // Keeps the arguments and fills the dialog. AInformation is the identity the console shows
  // the base with; ASourceJournal (nil from the console) is an event source of the journal part.
  void Initialiser(const IPtr<IInformationApplication>& AInformation, const IPtr<IGestionAProposBaseHlv>& ADonnees,
                   const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseurQuantites, const IPtr<IInterface>& ASourceJournal,
                   const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);

  TypeProduitVarneth GetProduitAffichage() const { return FProduitAffichage; }
  // The name of the picture shown; empty when none.
  const std::string& GetNomImage() const { return FNomImage; }

  TVnSkinPanel* PanelHaut() const { return FPanelHaut; }
  TVnDrawingZone* Img1() const { return FImg1; }
  TVnSkinPanel* PanelInfosBase() const { return FPanelInfosBase; }
  TVnLabel* LabelBase() const { return FLabelBase; }
  TVnLabel* LabelValeurBase() const { return FLabelValeurBase; }
  TVnLabel* LabelValeurVersion() const { return FLabelValeurVersion; }
  TVnLabel* LabelDate() const { return FLabelDate; }
  TVnLabel* LabelValeurDate() const { return FLabelValeurDate; }
  TVnLabel* LabelEmplacement() const { return FLabelEmplacement; }
  TVnLabel* LabelValeurEmplacement() const { return FLabelValeurEmplacement; }
  TVnLabel* LabelTaille() const { return FLabelTaille; }
  TVnLabel* LabelValeurTaille() const { return FLabelValeurTaille; }
  TPageControl* PageControlBase() const { return FPageControlBase; }
  TTabSheet* TabDernieresOperations() const { return FTabDernieresOperations; }
  TTabSheet* TabDonnees() const { return FTabDonnees; }
  TTabSheet* TabStructureGrille() const { return FTabStructureGrille; }
  TVnSkinPanel* PanelHistorique() const { return FPanelHistorique; }
  TVnSkinPanel* PanelRecapitulatif() const { return FPanelRecapitulatif; }
  TVnSkinPanel* PanelStructureBase() const { return FPanelStructureBase; }
  TVnSkinPanel* PanelCommentaire() const { return FPanelCommentaire; }
  TVnLabel* LabelTitreCommentaire() const { return FLabelTitreCommentaire; }
  TVnSpellRichEdit* MemoCommentaire() const { return FMemoCommentaire; }
  TVnSkinPanel* PanelFermer() const { return FPanelFermer; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  TVnButton* BtnConsulterJournal() const { return FBtnConsulterJournal; }
  // Nil until Initialiser.
  TFrameDonneesQuantitatives* FrameDonnees() const { return FFrameDonnees; }

  // Sends a changed comment, then closes with OK; a refusal is shown and the dialog stays open.
  void BtnFermerClick(TObject* ASender);
  void BtnConsulterJournalClick(TObject* ASender);

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void Remplir();
  void ChargerImage();
  void RemplirInformations();
  void CreerFrames();
  void DisposerAuPremierAffichage();
  void Img1Dessin(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);

  IPtr<IInformationApplication> FInformation;
  IPtr<IGestionAProposBaseHlv> FDonnees;
  IPtr<IFournisseurDonneesQuantitativesBaseHlv> FFournisseurQuantites;
  IPtr<IInterface> FSourceJournal;
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  TypeProduitVarneth FProduitAffichage = PVN_NONASSIGNE;
  std::string FNomImage;
  std::unique_ptr<TVnPngImage> FImage;
  bool FDispose = false;

  // All owned by the form.
  TVnSkinPanel* FPanelHaut = nullptr;
  TVnDrawingZone* FImg1 = nullptr;
  TVnSkinPanel* FPanelInfosBase = nullptr;
  TVnLabel* FLabelBase = nullptr;
  TVnLabel* FLabelValeurBase = nullptr;
  TVnLabel* FLabelValeurVersion = nullptr;
  TVnLabel* FLabelDate = nullptr;
  TVnLabel* FLabelValeurDate = nullptr;
  TVnLabel* FLabelEmplacement = nullptr;
  TVnLabel* FLabelValeurEmplacement = nullptr;
  TVnLabel* FLabelTaille = nullptr;
  TVnLabel* FLabelValeurTaille = nullptr;
  TPageControl* FPageControlBase = nullptr;
  TTabSheet* FTabDernieresOperations = nullptr;
  TTabSheet* FTabDonnees = nullptr;
  TTabSheet* FTabStructureGrille = nullptr;
  TVnSkinPanel* FPanelHistorique = nullptr;
  TVnSkinPanel* FPanelRecapitulatif = nullptr;
  TVnSkinPanel* FPanelStructureBase = nullptr;
  TVnSkinPanel* FPanelCommentaire = nullptr;
  TVnLabel* FLabelTitreCommentaire = nullptr;
  TVnSpellRichEdit* FMemoCommentaire = nullptr;
  TVnSkinPanel* FPanelFermer = nullptr;
  TVnButton* FBtnFermer = nullptr;
  TVnButton* FBtnConsulterJournal = nullptr;
  TFrameDonneesQuantitatives* FFrameDonnees = nullptr;
};

// Opens the dialog over a managed server: its description and the counts of its data from the
// server, shown modally, freed. Any failure while opening or showing is swallowed (the dialog
// does not appear); false then.
bool AfficherAProposBase(TComponent* AOwner, const IPtr<IInformationApplication>& AInformation, TGestionServeurAdministre* AServeur,
                         const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);
