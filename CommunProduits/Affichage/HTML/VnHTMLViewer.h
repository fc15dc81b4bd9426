#pragma once
// The HTML viewer: a vertically scrolling control that shows one document, laid out at its own
// width, sized to its content when asked, scrolled with its bar, the keys and the wheel, zoomed
// with Ctrl and the wheel. The console's rich text panes (messages, help, information boxes)
// are such viewers.
//
//   auto* LVue = Creer<TVnHTMLViewer>(LFiche);
//   LVue->SetParent(LFiche);
//   LVue->SetContraintesTaille(LVue->GetWidth(), 400);
//   (void)LVue->ChargerHTML("<p>Sauvegarde <b>réussie</b></p>");
//   LVue->SetContraintesTaille(0, 0);
//
// The document is drawn on a buffered drawing zone, the viewer's only painted child, as wide as
// the viewer less its scroll bar and as tall as the document; the zone moves up as the viewer
// scrolls; mouse coordinates on the zone are those of the document. Text inputs, selects and
// text areas are edited in place by three hidden editors, children of the viewer; the mouse
// selects text, Ctrl+C copies it. The context menu offers the copy and, with the library option
// "debug", the developer's aids (the same items as developer commands). Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/I_HtmlTVDebugger.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Vcl/Forms.h"

class TVnCustomHTMLViewer;
class TEdit;
class TListBox;
class TMemo;
class TMenuItem;
class TPopupMenu;

VN_ENUMERATION(TypePrepareEdit, peEraseAll, peSelectAll, peSelectEnd);
VN_ENUMERATION(TypeNodeOverEffect, noeSelection, noeSelectionSkin, noeCustom, noeEncadre);
using TypeNodeOverEffects = TEnsemble<TypeNodeOverEffect>;

using TVnHTMLViewerNotifyEvent = TDelegue<void(TVnCustomHTMLViewer* ASender)>;
using TVnHTMLViewerInlineEvent = TDelegue<void(TVnCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline)>;
using TVnHTMLViewerCanCheck = TDelegue<void(TVnCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, bool& AAccept, bool AChecked)>;
using TVnHTMLViewerCanEdit =
  TDelegue<void(TVnCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, bool& AAccept, const std::string& AText)>;
using TVnHTMLViewerPrepareEdit =
  TDelegue<void(TVnCustomHTMLViewer* ASender, THtmlInLine* AHtmlInline, const std::string& AText, TypePrepareEdit& APrepareEdit)>;
using TVnHTMLViewerBeforeBrowse = TDelegue<void(TVnCustomHTMLViewer* ASender, THtmlContent* AHC, bool& AExecute)>;
using TVnHTMLViewerHitTestEvent =
  TDelegue<void(TVnCustomHTMLViewer* ASender, TShiftState AShift, const std::vector<THtmlBlock*>& AHtmlBlocks,
                const std::vector<THtmlInLine*>& AHtmlInlines)>;
using TVnHTMLViewerNodeMouseOverEvent = TDelegue<void(TVnCustomHTMLViewer* ASender, TShiftState AShift, const std::string& AProcId,
                                                      THtmlContent* AHtmlContent, TypeNodeOverEffects& ANodeEffect)>;
using TVnHTMLViewerNodeMouseEvent =
  TDelegue<void(TVnCustomHTMLViewer* ASender, TShiftState AShift, const std::string& AProcId, THtmlContent* AHtmlContent)>;
using TVnHTMLViewerCustomCursor =
  TDelegue<TCursor(TVnCustomHTMLViewer* ASender, TCursor ANewCursor, const std::vector<THtmlBlock*>& AHtmlBlocks,
                   const std::vector<THtmlInLine*>& AHtmlInlines)>;
using TVnHTMLViewerOnHint = TDelegue<void(TVnCustomHTMLViewer* ASender, const std::vector<THtmlContent*>& AHCs, std::string& AHint)>;

// One selected piece of text: the text node, the index of its piece and where it lies in the
// zone.
struct TTxtInfo
{
  THtmlInLine* Noeud = nullptr;  // weak: the document's
  int Index = 0;
  TRect Rect;
};
using TListTxtInfo = std::vector<TTxtInfo>;

// A label of "Afficher les parents": the depth (and id) written, and where.
struct TEtiquetteParent
{
  std::string Texte;
  TRect Rect;
};

// The viewer's drawing zone: what the viewer shows over the document (selection, hover marks,
// developer frames) is drawn on the window's canvas during the zone's paint, after the buffer is
// copied, since a canvas outside a paint reaches no window on this platform.
class TVnZoneHtml : public TVnDrawingZone
{
  VN_CLASSE(TVnZoneHtml, TVnDrawingZone)
public:
  explicit TVnZoneHtml(TComponent* AOwner = nullptr) : TVnDrawingZone(AOwner) {}
  // Run after the buffer is copied by each paint.
  std::function<void()> ApresCopie;
  // Whether a paint is copying (1) or drawing over the copy (2); 0 outside a paint.
  int Phase() const { return FPhase; }
  // A paint asked for, without drawing the buffer again.
  void Reafficher() { TGraphicControl::Invalidate(); }

protected:
  void Paint() override;

private:
  int FPhase = 0;
};

// The library option "debug" (the developer's zoom on any viewer), read at each zoom step. The
// settings register its reader; without one the option is off.
struct ILecteurOptionDebugHtml : IInterface
{
  VN_IID(ILecteurOptionDebugHtml, "{6E0B5E0D-5B8B-4F7A-9C51-3B1C2A7E4D91}");
  virtual bool Debug() = 0;
};

class TVnCustomHTMLViewer : public TScrollingWinControl, public ISkinnable, public ICommandesDebug
{
  VN_CLASSE(TVnCustomHTMLViewer, TScrollingWinControl, ISkinnable, ICommandesDebug)
public:
  // The timers of the viewer, by their numbers.
  enum : int { TimerMiseEnPage = 1, TimerEdition = 2, TimerZoom = 3, TimerAjout = 4, TimerSurvol = 5, TimerDefilement = 6 };
  // A document's layout measures at most this height, and the scroll range stops there.
  static constexpr int HauteurMaxDocument = 65535;

  explicit TVnCustomHTMLViewer(TComponent* AOwner = nullptr);
  ~TVnCustomHTMLViewer() override;

  // Sets the HTML and prepares the display; what the preparation answered.
  bool ChargerHTML(const std::string& AHTML);
  // Appends to the document; shown scrolled to its end 50 ms later.
  bool AjouterHTML(const std::string& AHTML);
  // The layout's width and height limits (0: none), set around a ChargerHTML so that the viewer
  // takes its content's size once.
  void SetContraintesTaille(int ALargeurMax, int AHauteurMax);
  // Lays the document out at ALargeur less the scroll bar and gives the content's rectangle;
  // ACalcul, when given, receives the measured document.
  TRect CalculerTailleDocument(TRect& ARect, int ALargeur, const std::function<void(THtmlDocument&)>& ACalcul, bool AInvalider);
  virtual void MettreEnPage(bool AFinDeDocument);
  // The screen canvas on which the presentation is made.
  virtual TCanvas& CanvasAffichage();
  bool PreparerAffichage();
  void AppliquerPoliceEtCouleurs();
  void Rafraichir();
  // Scrolls to the position (clamped to the range); restarts the post-scroll timer.
  void Defiler(int APosition);

  THtmlDocument& Document() { return *FDocument; }
  TVnDrawingZone& Zone() { return *FZone; }
  bool MiseEnPageFaite() const { return FMiseEnPageFaite; }
  // The caption of the last zoom step ("X 2", "X 0,50").
  const std::string& LegendeZoom() const { return FLegendeZoom; }
  TListTxtInfo& Selection() { return FSelection; }
  THtmlContent* LienSurvole() const { return FLienSurvole; }
  void SetLienSurvole(THtmlContent* AHC) { FLienSurvole = AHC; }
  THtmlInLine* SaisieSurvolee() const { return FSaisieSurvolee; }

  // Selection and text
  // The selected pieces in reading order; CR LF between lines, none at the end.
  std::string TexteSelection() const;
  void SelectionnerTout();
  // Forgets the selection, the hovered link and input; no repaint.
  void ViderSelection();
  // The pieces of text between two points of the document, sorted by top then left.
  void CalculerSelection(TPoint AP, TPoint AQ, TListTxtInfo& AListe) const;
  // The whole document as plain text, lists and tables drawn with box characters.
  std::string TexteBrut();
  // Whether a link of a document may be started: web and mail addresses, and addresses without
  // scheme (opened as web addresses); never another scheme (file:, javascript:…) nor a path.
  static bool AdresseLienOuvrable(std::string_view AAdresse);
  // The hint of the zone at a point of the document.
  std::string HintZone(int X, int Y);

  // Inline editors
  // Ends the inline edition: the editor's text goes back to the node unless OnCanEdit refuses.
  void TerminerEdition();
  TWinControl* Editeur() const { return FEditeur; }
  THtmlInLine* NoeudEdite() const { return FNoeudEdite; }
  TEdit* EditeurLigne() const { return FEditeurLigne; }
  TListBox* EditeurListe() const { return FEditeurListe; }
  TMemo* EditeurMemo() const { return FEditeurMemo; }

  // Context menu and developer aids
  TPopupMenu* MenuContextuel() const { return FMenu; }
  // Brings the menu's items up to date and fires OnBeforePopup, as the menu does before it shows.
  void PreparerMenu();
  // Opens or closes the layout debugger of the registered HTML debug tools.
  void AfficherDebugger(bool AAfficher);
  IHtmlTVDebugger* Debugger() const { return FDebugger.get(); }
  // Frames the node on the screen canvas: red for a block, lime for an inline.
  void DessinerCadreNoeud(THtmlContent* ANoeud);
  // The source in the registered source memo; what the developer applies is loaded.
  void ShowSource();
  // The ancestors of the node at a point of the document, framed and numbered by depth on the
  // zone's buffer, then shown; the labels written, from the node up.
  std::vector<TEtiquetteParent> AfficherParents(TPoint APoint);
  // Where the last layout debugger was closed, shared by every viewer; the next one opens there.
  static TRect& RectangleFenetreDebug();
  // The source saved under the temporary folder with the application's name and the time,
  // then opened; the file's path ("" when it could not be written).
  std::string EnregistrerEtOuvrirSource();

  // ICommandesDebug
  std::unique_ptr<TDbgCommandList> GetCommandesDebug() override;

  // Properties
  bool GetCompactMode() const { return FCompactMode; }
  void SetCompactMode(bool A) { FCompactMode = A; }
  bool GetEditable() const { return FEditable; }
  void SetEditable(bool A)
  {
    TerminerEdition();
    FEditable = A;
  }
  bool GetSelectText() const { return FSelectText; }
  void SetSelectText(bool A) { FSelectText = A; }
  TCursor GetCursorEdit() const { return FCursorEdit; }
  void SetCursorEdit(TCursor A) { FCursorEdit = A; }
  bool GetHTMLFontSize() const { return FHTMLFontSize; }
  void SetHTMLFontSize(bool A) { FHTMLFontSize = A; }
  bool GetAutoScroll() const { return FAutoScrollVue; }
  void SetAutoScroll(bool A) { FAutoScrollVue = A; }
  bool GetRemoveScroll() const { return FRemoveScroll; }
  void SetRemoveScroll(bool A) { FRemoveScroll = A; }

  // ISkinnable
  TVnSkinData* GetVnSkinData() override { return FSkinnable->GetVnSkinData(); }
  void SetVnSkinData(TVnSkinData* ASkinData) override { FSkinnable->SetVnSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable->IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData A) override { FOnInitialiseSkinData = A; }
  bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
  void SetUseSkinFont(bool A) override { FSkinnable->SetUseSkinFont(A); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }

  void SetParent(TWinControl* AParent) override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

  TVnHTMLViewerInlineEvent OnButtonClick;
  TVnHTMLViewerCanCheck OnCanCheck;
  TVnHTMLViewerCanEdit OnCanEdit;
  TVnHTMLViewerPrepareEdit OnPrepareEdit;
  TVnHTMLViewerInlineEvent OnInlineChanged;
  TVnHTMLViewerBeforeBrowse OnBeforeBrowse;
  TNotifyEvent OnBeforePopup;
  TNotifyEvent OnDocumentLoaded;
  TVnHTMLViewerNotifyEvent OnPostScroll;
  TVnHTMLViewerNotifyEvent OnPostZoom;
  TVnHTMLViewerHitTestEvent OnHitTestClick, OnHitTestMove, OnHitTestMouseDown, OnHitTestMouseUp;
  TVnHTMLViewerNodeMouseOverEvent NodeOnMouseOver;
  TVnHTMLViewerNodeMouseEvent NodeOnMouseOut, NodeOnMouseClick;
  TVnHTMLViewerCustomCursor NodeOnCustomCursor;
  TVnHTMLViewerOnHint OnHint;
  TOnDecodeClassProc OnDecodeClass;
  TNotifyEvent OnAfterDraw;

protected:
  void Paint() override;
  void Resize() override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMColorChanged(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;

  // Each timer is stopped before it is started again; one that cannot be set (no window yet) is
  // left.
  void DemarrerTimer(int AIdentifiant, uint32_t AIntervalle);
  void ArreterTimer(int AIdentifiant);
  bool TimerActif(int AIdentifiant) const { return FTimers[static_cast<size_t>(AIdentifiant)]; }
  virtual void SurTimer(int AIdentifiant);

  // The mouse on the zone (document coordinates).
  virtual void SourisEnfoncee(TMouseButton AButton, TShiftState AShift, int X, int Y);
  virtual void SourisDeplacee(TShiftState AShift, int X, int Y);
  virtual void SourisRelachee(TMouseButton AButton, TShiftState AShift, int X, int Y);
  // A link's address handed to the desktop (OuvrirURL), once AdresseLienOuvrable let it through.
  virtual void OuvrirAdresse(const std::string& AAdresse);
  // The saved source handed to the desktop; a failure is ignored.
  virtual void OuvrirFichier(const std::string& AChemin);
  // Sets the zone's cursor, through NodeOnCustomCursor when assigned.
  void DefinirCurseur(TCursor ACurseur, int X, int Y);

private:
  TypeDrawOptions OptionsDessin(bool AMesure) const;
  void DessinerZone(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);
  void Presenter();
  // The buffer shown again: at once during the zone's paint, else by the next paint.
  void MontrerTampon();
  void SkinDataRecue(TVnSkinData* ASkinData);
  void ReinitialiserBarre();
  void Zoomer(bool AVersUtilisateur);
  void DessinerLegendeZoom();
  void OublierSurvol();
  // Interaction
  void ZoneMouseDown(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ZoneMouseMove(TObject*, TShiftState AShift, int X, int Y);
  void ZoneMouseUp(TObject*, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ZoneHint(TObject*, int X, int Y, std::string& AHint);
  void SurvolDocument(TShiftState AShift, int X, int Y);
  void LibererSaisieSurvolee();
  bool ClicSurNoeud(int X, int Y, TShiftState AShift);
  void FireHitTest(const TVnHTMLViewerHitTestEvent& AEvent, TShiftState AShift, int X, int Y);
  void FireMouseClick(THtmlContent* AHC, TShiftState AShift);
  void FireMouseOver(THtmlContent* AHC, TShiftState AShift);
  void FireMouseOut(THtmlContent* AHC, TShiftState AShift);
  void DessinerEffetNoeud();
  bool EffacerEffetNoeud();
  void OuvrirEditeur(THtmlInLine* ANoeud);
  void PreparerEditeurs();
  void ChoixListe(TObject*);
  void EditeurQuitte(TObject*);
  void TexteBrutNoeud(THtmlContent* ANoeud, std::string& S);
  // Menu
  void CreerMenu();
  TMenuItem* AjouterElement(const std::string& ACaption, bool ADebug, TNotifyEvent AClic);
  void MettreAJourMenu();
  TPoint PointMenu() const;
  void ClicContoursBlocs(TObject* ASender);
  void ClicParents(TObject*);
  void ClicDebugger(TObject* ASender);
  void ClicSource(TObject*);
  void ClicEnregistrer(TObject*);
  void ClicExtraireTexte(TObject*);
  void ClicRecharger(TObject*);
  void ClicCopier(TObject*);
  void ClicTexteBrut(TObject*);
  void CommandeDebug(TDbgCommand& ACommande);
  void DebuggerFerme(TObject* ASender, TCloseAction& AAction);
  void MenuSurPopup(TObject*);

  std::unique_ptr<THtmlDocument> FDocument;
  TVnZoneHtml* FZone = nullptr;  // owned, freed before the document
  THtmlContent* FNoeudEncadre = nullptr;  // weak: the node the layout debugger frames
  std::unique_ptr<TBitmap> FBitmap;
  TListTxtInfo FSelection;
  std::unique_ptr<TVnCustomSkinnable> FSkinnable;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FCompactMode = false, FEditable = true, FSelectText = true, FHTMLFontSize = true;
  bool FAutoScrollVue = true, FRemoveScroll = false;
  TCursor FCursorEdit = crHandPoint;
  int FLargeurMax = 0, FHauteurMax = 0;
  bool FMiseEnPageFaite = false;
  std::array<bool, 7> FTimers{};
  HWND FFenetreTimers = 0;  // the viewer's own window for its timers, made on first need
  THtmlContent* FLienSurvole = nullptr;  // weak: the document's
  THtmlInLine* FSaisieSurvolee = nullptr;  // weak: the document's
  THtmlContent* FNoeudSurvol = nullptr;  // weak: the node under the mouse at the last move
  THtmlContent* FNoeudMouseOver = nullptr;  // weak: the nearest node with an onmouseover
  THtmlContent* FNoeudMouseOut = nullptr;  // weak: the nearest node with an onmouseout
  TypeNodeOverEffects FEffetNoeud;
  THtmlInLine* FBoutonEnfonce = nullptr;  // weak: the push button held down
  TPoint FAncre{}, FPointAppui{};
  TRect FDernierMorceau{};
  std::string FLegendeZoom;
  // The inline editors: children of the viewer, freed with it.
  TEdit* FEditeurLigne = nullptr;
  TListBox* FEditeurListe = nullptr;
  TMemo* FEditeurMemo = nullptr;
  TWinControl* FEditeur = nullptr;  // the one shown
  THtmlInLine* FNoeudEdite = nullptr;  // weak: the document's
  // The context menu, owned by the viewer.
  TPopupMenu* FMenu = nullptr;
  TMenuItem *FMenuContoursBlocs = nullptr, *FMenuContoursInlines = nullptr, *FMenuDebugger = nullptr;
  TMenuItem *FMenuNavigation = nullptr, *FMenuCopier = nullptr;
  IPtr<IHtmlTVDebugger> FDebugger;
};

// The viewer with its properties and events offered to forms.
class TVnHTMLViewer : public TVnCustomHTMLViewer
{
  VN_CLASSE(TVnHTMLViewer, TVnCustomHTMLViewer)
public:
  explicit TVnHTMLViewer(TComponent* AOwner = nullptr) : TVnCustomHTMLViewer(AOwner) {}
};
