#pragma once
// The panel of the toolkit: no bevel, coloured from the skin, with a caption of its own in one
// of the three caption formats, its enabled state passed on to what it holds (GestionActivation),
// OnPreResize before each size change and one OnPostResize after a burst of them, developer
// aids, and a target for dropped files with a green (accepted) or red (refused) veil.
//
//   auto* LPanneau = Creer<TVnSkinPanel>(LFiche);
//   LPanneau->SetParent(LFiche);
//   LPanneau->SetCaption("Aucun serveur");       // own caption; the platform's stays empty
//   LPanneau->SetShowCaption(true);              // drawn only when asked
//   LPanneau->OnFileDrop = TFileDragAction(this, &TFiche::FichiersRecus);
//
// Derived panels (title panel, list panel) override the virtual operations below rather than
// take the events. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/ToastDetenu.h"
#include "CommunProduits/Affichage/Fiches/VnShowCaption.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "CommunProduits/Affichage/Fiches/VnTransmetteurActivation.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Vcl/ExtCtrls.h"

enum TDragCursor : uint8_t { dcCopy, dcLink, dcMove };
// The drop effect that the drag source is told, per cursor.
int EffetDepotCurseur(TDragCursor ACurseur);

using TFileDragAction = TDelegue<bool(TObject*, TShiftState, TPoint, TDragCursor&)>;
using TFileDragOver = TFileDragAction;
using TFileDragLeave = TDelegue<bool(TObject*)>;
using TFileCustomDrag = TDelegue<void(TObject*, TPoint, TRect&)>;

// The data of a drag as the panel reads it: the shell's file list, or nil when the data offers
// no list of files.
using TFichiersGlisses = const std::vector<std::string>*;

// Answers of the drop target: the drag is accepted, refused.
inline constexpr int DepotAccepte = 0;
inline constexpr int DepotRefuse = 1;
// The veil over an accepted or refused drag.
inline constexpr TColor CouleurVoileAccepte = TColor(0x008000);
inline constexpr TColor CouleurVoileRefuse = TColor(0x0000FF);
inline constexpr uint8_t OpaciteVoileDepot = 80;
// Longest name of a dropped file taken in (characters).
inline constexpr size_t LongueurMaxFichierDepose = 2048;

class TVnCustomSkinPanel : public TCustomPanel,
                           public ITransmetteurActivable,
                           public TSkinnableDelegue,
                           public IInfoDebug,
                           public ICommandesDebug
{
  VN_CLASSE(TVnCustomSkinPanel, TCustomPanel, ITransmetteurActivable, ISkinnable, IInfoDebug, ICommandesDebug)
public:
  explicit TVnCustomSkinPanel(TComponent* AOwner = nullptr);
  ~TVnCustomSkinPanel() override;

  // The own caption; a caption equal to the panel's name is none.
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& A);
  TypePCaptionFormat GetCaptionFormat() const { return FCaptionFormat; }
  void SetCaptionFormat(TypePCaptionFormat A);
  TVerticalAlignment GetVerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment A);
  // Where the caption went at the last painting; empty when nothing was drawn.
  const TRect& LabelRect() const { return FLabelRect; }

  bool GetGestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool A) { FGestionActivation = A; }
  TVnCustomSkinnable* VnSkinInformations() const { return FSkinnable.get(); }
  bool PostResizeEnAttente() const;

  // Toasts over the panel, made on first use by the toast factory of the component-service
  // instanciators; without them nothing is shown. The delayed ones hide ADelai ms after the last
  // call (panel timer 10); AZone is in screen coordinates.
  void AfficherToast(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement);
  void AfficherToastPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai);
  void AfficherToastDansZone(uint8_t AGenre, const std::string& ATexte, const TRect& AZone, uint32_t ADelai);
  void MasquerToast();
  bool ToastVisible() const;
  IToast* Toast() const { return FToast.Toast(); }

  // The drop target (AEcran in screen coordinates; AEffet receives the cursor's drop effect).
  int DragEnter(TFichiersGlisses AFichiers, TShiftState AShift, TPoint AEcran, int& AEffet);
  int DragOver(TShiftState AShift, TPoint AEcran, int& AEffet);
  int DragLeave();
  int Drop(TFichiersGlisses AFichiers, TShiftState AShift, TPoint AEcran, int& AEffet);
  // The files of a WM_DROPFILES of the form (its wParam): a drop at the screen point.
  int DeposerFichiersDuBureau(WPARAM ADepot, TPoint AEcran);
  // The existing files of the last drag.
  const std::vector<std::string>& FichiersDeposes() const { return FFichiersDeposes; }
  // The remembered veil (empty when none) and whether it says accepted.
  const TRect& RectRetourGlisser() const { return FRectRetour; }
  bool AcceptationGlisser() const { return FAcceptation; }

  // ITransmetteurActivable
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent AEvenement) override;
  void MAJActivationDesDescandants(bool AActivation) override;
  // IInfoDebug, ICommandesDebug
  std::unique_ptr<TypeDicoDebug> GetInfosDebug(TypesDebugGenerique) override { return InformationsDebug(); }
  std::unique_ptr<TDbgCommandList> GetCommandesDebug() override { return CommandesDebug(); }

  void SetParent(TWinControl* AParent) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void BeforeDestruction() override;

  TNotifyEvent OnPostInitSkinData;
  TNotifyEvent OnPaint;
  TNotifyEvent OnPreResize;
  TNotifyEvent OnPostResize;
  TFileDragAction OnFileDragEnter;
  TFileDragAction OnFileDrop;
  TFileDragOver OnFileDragOver;
  TFileDragLeave OnFileDragLeave;
  TFileCustomDrag OnFileCustomDrag;

protected:
  void Paint() override;
  void Resize() override;
  void PeindreFond(TCanvas& ACanvas) override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void CMVisibleChanged(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

  virtual bool DoFileDragEnter(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur);
  virtual bool DoFileDrop(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur);
  virtual bool DoFileDragOver(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur, bool& ARetour);
  virtual bool DoFileDragLeave();
  virtual void InitialiserSkinData(TVnSkinData* ASkinData);
  virtual std::unique_ptr<TypeDicoDebug> InformationsDebug();
  virtual std::unique_ptr<TDbgCommandList> CommandesDebug();
  virtual void InitialiserSkinSiNecessaire();
  virtual void DoPreResize();
  virtual void DoPostResize();

private:
  void FinPostResize(TObject* ASender);
  void SurDelaiToast(TObject*);
  // The existing files of the data; how many.
  size_t RelireFichiers(TFichiersGlisses AFichiers);
  void OublierRetour();
  void CommandeShowCaption(TDbgCommand& ACommande);

  std::string FCaption;
  TypePCaptionFormat FCaptionFormat = pcfDefault;
  TVerticalAlignment FVerticalAlignment = taVerticalCenter;
  TRect FLabelRect;
  std::unique_ptr<TVnTransmetteurActivation> FTransmetteur;
  bool FGestionActivation = false;
  std::vector<std::string> FFichiersDeposes;
  TRect FRectRetour;
  bool FAcceptation = false;
  TObjetPossede<TTimer> FMinuteriePostResize;
  TObjetPossede<TTimer> FMinuterieToast;
  TToastDetenu FToast{*this};
  bool FConstruit = false;
};

class TVnSkinPanel : public TVnCustomSkinPanel
{
  VN_CLASSE(TVnSkinPanel, TVnCustomSkinPanel)
public:
  using TVnCustomSkinPanel::TVnCustomSkinPanel;
};
