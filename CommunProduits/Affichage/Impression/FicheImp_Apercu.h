#pragma once
// The modal preview of a report whose preview pages are generated: one page at a time at a zoom of
// 20 to 240 %, every page as a thumbnail on the left, page and zoom commands in the title panel,
// dragging to pan, and the command that launches the report to its current target (for the
// printer, also the page-selection dialog). The zoom is kept in the report options and the
// placement in the user settings, apart for portrait and landscape reports.
//
//   auto* LApercu = Creer<TFicheApercuImp>(nullptr);
//   LApercu->SetRapport(&LRapport);              // LRapport.LancerApercu() already done
//   LApercu->SetTypeCible(impCibleImprimante);
//   const bool LLance = LApercu->Executer();
//   LApercu->Free();
//
// The page view and the thumbnails replay the page recordings scaled into bitmaps, kept per page
// until the zoom (or the thumbnail size) changes; nothing generates the report again.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TPaintBox;
class TRapport;
class TSurfaceEnregistrement;
class TVnButton;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnNumericEdit;
class TVnPanelTitre;
class TVnScrollBox;
class TVnSkinListe;
class TVnSkinPanel;

VN_RESOURCESTRING(ChainesImpression_RS_ApercuAvantImpression, "Aperçu avant impression");
VN_RESOURCESTRING(ChainesImpression_RS_ApercuAvantGeneration, "Aperçu avant génération");
VN_RESOURCESTRING(ChainesImpression_RS_ImprimerMailer, "Imprimer/Mailer");
VN_RESOURCESTRING(ChainesImpression_RS_Generer, "Générer");
VN_RESOURCESTRING(ChainesImpression_RS_Envoyer, "Envoyer");
VN_RESOURCESTRING(ChainesImpression_RS_ApercuImpossible, "Impossible d'afficher l'aperçu, une erreur s'est produite.");
VN_RESOURCESTRING(ChainesImpression_RS_TitreApercuImpossible, "Aperçu impossible");
VN_RESOURCESTRING(ChainesImpression_RS_PageTropGrande_S, "La page ne peut pas être affichée, même au plus petit zoom : %s");
VN_RESOURCESTRING(ChainesImpression_RS_Page, "Page");
VN_RESOURCESTRING(ChainesImpression_RS_Sur, "sur");
VN_RESOURCESTRING(ChainesImpression_RS_Ajuster, "Ajuster");
VN_RESOURCESTRING(ChainesImpression_RS_TailleReelle, "Taille réelle");
VN_RESOURCESTRING(ChainesImpression_RS_ZoomMoins, "Zoom -");
VN_RESOURCESTRING(ChainesImpression_RS_ZoomPlus, "Zoom +");
VN_RESOURCESTRING(ChainesImpression_RS_PremierePage, "Première page");
VN_RESOURCESTRING(ChainesImpression_RS_PagePrecedente, "Page précédente");
VN_RESOURCESTRING(ChainesImpression_RS_PageSuivante, "Page suivante");
VN_RESOURCESTRING(ChainesImpression_RS_DernierePage, "Dernière page");
VN_RESOURCESTRING(ChainesImpression_RS_AjusterLargeur, "Ajuster sur la largeur");
VN_RESOURCESTRING(ChainesImpression_RS_Configurer, "Configurer");
VN_RESOURCESTRING(ChainesImpression_RS_CadreEnveloppe, "CADRE ENVELOPPE RÉSERVÉ À MAILEVA");
VN_RESOURCESTRING(ChainesImpression_RS_AdresseSuivi, "Adresse, référence de suivi");

// The zoom limits and step of the preview.
inline constexpr int ZoomApercuMin = 20;
inline constexpr int ZoomApercuMax = 240;
inline constexpr int PasZoomApercu = 20;

class TFicheApercuImp : public TVnSkinForm
{
  VN_CLASSE(TFicheApercuImp, TVnSkinForm)
public:
  // Gives a bitmap its size; raises when it cannot (Cairo refuses more than 32767 pixels a side,
  // or memory runs out).
  using TDimensionnementBitmap = std::function<void(TBitmap&, int, int)>;

  explicit TFicheApercuImp(TComponent* AOwner);
  ~TFicheApercuImp() override;

  // A report without pages is not kept.
  void SetRapport(TRapport* ARapport);
  void SetTypeCible(TypeCibleRapport AType);
  // True when the window closed with OK; without a report, a message and false.
  bool Executer();
  void AfficherPage(int ANumPage, bool AActualiserMiniatures);
  int CalculerZoomPage();
  int CalculerZoomLargeur();

  TRapport* Rapport() const { return FRapport; }
  int PageCourante() const { return FPageCourante; }
  int Zoom() const { return FZoom; }
  int PageDebut() const { return FPageDebut; }
  int PageFin() const { return FPageFin; }
  TypeCibleRapport TypeCible() const { return FTypeCible; }
  const TRect& RectPage() const { return FRectPage; }
  // The picture the page view shows.
  const TBitmap& BitmapApercu() const { return FBitmapApercu; }
  // How the page view sizes its bitmap (tests make it fail).
  void SetDimensionnementBitmap(TDimensionnementBitmap A) { FDimensionnement = std::move(A); }
  // Pages replayed at the current zoom, and thumbnails, kept for reuse.
  size_t PagesEnCache() const { return FCachePages.size(); }
  // Drops them: the next display replays the recordings again.
  void ViderCaches()
  {
    FCachePages.clear();
    FCacheMiniatures.clear();
  }

  TVnPanelTitre* PaletteOutil() const { return FPaletteOutil; }
  TVnLabel* LblPage() const { return FLblPage; }
  TVnFlatBoutonImage* BoutonZoomAjuste() const { return FBoutonZoomAjuste; }
  TVnFlatBoutonImage* BoutonZoom100() const { return FBoutonZoom100; }
  TVnFlatBoutonImage* BoutonZoomMoins() const { return FBoutonZoomMoins; }
  TVnFlatBoutonImage* BoutonZoomPlus() const { return FBoutonZoomPlus; }
  TVnFlatBoutonImage* BoutonPremierePage() const { return FBoutonPremierePage; }
  TVnFlatBoutonImage* BoutonPagePrec() const { return FBoutonPagePrec; }
  TVnFlatBoutonImage* BoutonPageSuiv() const { return FBoutonPageSuiv; }
  TVnFlatBoutonImage* BoutonDernierePage() const { return FBoutonDernierePage; }
  TVnFlatBoutonImage* BoutonZoomLargeur() const { return FBoutonZoomLargeur; }
  TVnNumericEdit* EditZoom() const { return FEditZoom; }
  TVnNumericEdit* EditPage() const { return FEditPage; }
  TVnSkinPanel* PaletteBouton() const { return FPaletteBouton; }
  TVnButton* BoutonImprimer() const { return FBoutonImprimer; }
  TVnFlatBoutonImage* BoutonOutilImpression() const { return FBoutonOutilImpression; }
  TVnButton* BoutonFermer() const { return FBoutonFermer; }
  TVnScrollBox* SBApercu() const { return FSBApercu; }
  TPaintBox* Image1() const { return FImage1; }
  TVnSkinListe* ListeMiniatures() const { return FListeMiniatures; }

  // The handlers, as the controls call them.
  void BoutonZoomAjusteClick(TObject*);
  void BoutonZoom100Click(TObject*);
  void BoutonZoomMoinsClick(TObject*);
  void BoutonZoomPlusClick(TObject*);
  void BoutonZoomLargeurClick(TObject*);
  void BoutonPremierePageClick(TObject*);
  void BoutonPagePrecClick(TObject*);
  void BoutonPageSuivClick(TObject*);
  void BoutonDernierePageClick(TObject*);
  void EditZoomChange(TObject*);
  void EditPageChange(TObject*);
  void BoutonApercuOuImprimerClick(TObject*);
  void BoutonOutilImpressionClick(TObject*);
  void BoutonFermerClick(TObject*);
  void ListeMiniaturesSurSelection(TObject*);
  void SBApercuMouseWheel(TObject*, TShiftState AShift, int ADelta, TPoint APos, bool& AHandled);
  void VnSkinFormArrondieMouseWheel(TObject*, TShiftState AShift, int ADelta, TPoint APos, bool& AHandled);
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;

protected:
  void ConstruireFiche() override;
  void AvantAffichage() override;
  // The preview never shrinks into the work area with scroll bars.
  void PeutDefiler(bool& APeutDefiler) override { APeutDefiler = false; }
  void Resize() override;

private:
  void ConstruirePaletteOutil();
  void ConstruireMiniatures();
  void ConstruirePaletteBouton();
  TVnFlatBoutonImage* NouveauBouton(const char* ANom, uint16_t AGlyphe, const std::string& AHint, void (TFicheApercuImp::*AClic)(TObject*));
  void FormClose(TObject*, TCloseAction& AAction);
  void Image1Paint(TObject*);
  void Image1MouseDown(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void Image1MouseMove(TObject*, TShiftState AShift, int X, int Y);
  void Image1MouseUp(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ListeMiniaturesDrawCell(TObject*, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AEtat);

  // Steps of AfficherPage.
  void PeindrePage(int ANumPage, int AOmbre, int AMargeG, int AMargeH);
  bool AvecCadreEnveloppe(int ANumPage) const;
  void DessinerCadreMaileva(TCanvas& ACanvas);
  void ActualiserMiniatures();
  void ActualiserCommandes();
  void ActualiserCurseurGlissement();
  void RelacherBoutonsAjustement();
  void ChangerZoom(int AZoom);
  // The non-printable left and top margins of the target in screen pixels.
  TPoint MargesNonImprimablesEcran() const;
  TPoint MargesNonImprimablesImprimante() const;
  // The page size in millimetres.
  struct TTailleMm
  {
    double Largeur = 0, Hauteur = 0;
  };
  TTailleMm TailleMillimetres(const TSurfaceEnregistrement& APage) const;
  // The page replayed at that size, kept for the current zoom (or thumbnail size).
  const TBitmap& PageRejouee(std::map<int, TBitmap>& ACache, int ANumPage, const TSurfaceEnregistrement& APage, TSize ATaille);
  TPrinterOrientation Orientation() const;
  std::string SuffixeOrientation() const;

  TRapport* FRapport = nullptr;  // weak: the caller's
  int FPageCourante = 0;
  TRect FRectPage{};
  bool FGlissementEnCours = false;
  TPoint FPointGlissement{};
  int FZoom = 100;
  int FPageDebut = 1;
  int FPageFin = 1;
  TypeCibleRapport FTypeCible = impCibleAucune;
  TBitmap FBitmapApercu;
  TDimensionnementBitmap FDimensionnement;
  std::map<int, TBitmap> FCachePages;
  int FZoomCache = 0;
  std::map<int, TBitmap> FCacheMiniatures;
  TSize FTailleMiniatures{};
  bool FPremierAffichage = true;

  TVnPanelTitre* FPaletteOutil = nullptr;  // controls owned by the form
  TVnLabel* FLblPage = nullptr;
  TVnFlatBoutonImage* FBoutonZoomAjuste = nullptr;
  TVnFlatBoutonImage* FBoutonZoom100 = nullptr;
  TVnFlatBoutonImage* FBoutonZoomMoins = nullptr;
  TVnFlatBoutonImage* FBoutonZoomPlus = nullptr;
  TVnFlatBoutonImage* FBoutonPremierePage = nullptr;
  TVnFlatBoutonImage* FBoutonPagePrec = nullptr;
  TVnFlatBoutonImage* FBoutonPageSuiv = nullptr;
  TVnFlatBoutonImage* FBoutonDernierePage = nullptr;
  TVnFlatBoutonImage* FBoutonZoomLargeur = nullptr;
  TVnNumericEdit* FEditZoom = nullptr;
  TVnNumericEdit* FEditPage = nullptr;
  TVnSkinPanel* FPaletteBouton = nullptr;
  TVnButton* FBoutonImprimer = nullptr;
  TVnFlatBoutonImage* FBoutonOutilImpression = nullptr;
  TVnButton* FBoutonFermer = nullptr;
  TVnScrollBox* FSBApercu = nullptr;
  TPaintBox* FImage1 = nullptr;
  TVnSkinListe* FListeMiniatures = nullptr;
};
