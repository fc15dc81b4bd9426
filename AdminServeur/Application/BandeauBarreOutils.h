#pragma once
// The top of a console window: the tool bar takes a colour that the band panels, title panels
// and buttons around it share, so that bar and band read as one strip; its border shows whether
// the window is active; the band drags the window; and buttons without image show a bold
// caption on a rounded white face.
//
//   auto* LBande = Creer<TBorderPanel>(LFenetre);
//   auto* LAide = Creer<TBoutonSansImageEcranPrincipaux>(LTitre, "Aide", LCouleurBarre, clBlue, clGray);
//   LAide->SetParent(LTitre);                      // the caption shows from here on
//   AppliquerCouleurBarreOutils(LBarre, {LBande}, {LTitre}, {LAide});
//   // in the main window's message handling:
//   TraiterMessageNonClient(LFenetre, LMessage, LBarre);

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"

// The non-client messages the main window hands over.
inline constexpr UINT MessageNcPaint = 0x85;
inline constexpr UINT MessageNcActivate = 0x86;
// The tool bar's border while its window is active, and while it is not.
inline constexpr TColor CouleurBordureBarreActive = 0xFFFFFF;
inline constexpr TColor CouleurBordureBarreInactive = 0xC5C5C5;

// The band at the top of a main window: dragging it with the left button moves the window.
class TBorderPanel : public TVnSkinPanel
{
  VN_CLASSE(TBorderPanel, TVnSkinPanel)
public:
  explicit TBorderPanel(TCustomForm* AFiche);
  TCustomForm* GetFiche() const { return FFiche; }

protected:
  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

private:
  TCustomForm* FFiche = nullptr;  // weak: the owner
};

// A text-only button of the main windows' bands.
class TBoutonSansImageEcranPrincipaux : public TVnFlatBoutonImage
{
  VN_CLASSE(TBoutonSansImageEcranPrincipaux, TVnFlatBoutonImage)
public:
  // The caption waits for the parent: its font and height come from there.
  TBoutonSansImageEcranPrincipaux(TComponent* AOwner, const std::string& ACaption, TColor ACouleurFace, TColor ACouleurSurvol,
                                  TColor ACouleurRepos);
  void SetParent(TWinControl* AParent) override;
  TColor GetCouleurSurvol() const { return FCouleurSurvol; }
  TColor GetCouleurRepos() const { return FCouleurRepos; }
  // The colour the caption is drawn in now.
  TColor CouleurTexte() const;

protected:
  void Paint() override;

private:
  std::string FCaptionEnAttente;
  TColor FCouleurSurvol;
  TColor FCouleurRepos;
};

// The bar's colour goes to the bar itself, to the band and title panels, and to the buttons' face.
void AppliquerCouleurBarreOutils(TVnToolBar* ABarre, const std::vector<TBorderPanel*>& ABandes,
                                 const std::vector<TVnCustomPanelTitre*>& ATitres, const std::vector<TVnFlatBoutonImage*>& ABoutons);
// White border while active, grey while not; the bar is redrawn only when the colour changes.
void ActiverBordureBarreOutils(TVnToolBar* ABarre, bool AActive);
// The window manager draws the frame here, so no frame strip is painted: activation alone
// matters, through the bar's border. Other messages are ignored.
void TraiterMessageNonClient(TCustomForm* AFiche, const TMessage& AMessage, TVnToolBar* ABarre);
