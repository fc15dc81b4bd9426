#pragma once
// The inspector's overlay: a translucent pop-up laid over the inspected window exactly where the
// selected control is, drawing its box with its children and their tab order, its margins and
// padding, its client area, or every control of its class, as the inspector's overlay mode asks.
// It never takes the focus, the activation nor the mouse, and stays above the inspected window.
//
//   FSurimpression = Creer<TWCtrlFrameRect>(this);       // hidden, owned by the inspector
//   FSurimpression->SetArbre(FArbre);                      // modes 3 and 4 walk the tree
//   FSurimpression->Show();
//   FSurimpression->DessinerSurimpression(LControle, LMode);
//
// Modes: 0 the control and its direct children, 1 margins and padding, 2 the client area, 3 the
// controls of its class in the nearest form, frame or scroll box, 4 those of the whole tree; any
// other hides the overlay.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Forms.h"

class TVnTreeviewListe;

VN_RESOURCESTRING(WCtrlFrameRect_RS_Trouves_DS, "%d %s trouvé(s)");

class TWCtrlFrameRect : public TForm
{
  VN_CLASSE(TWCtrlFrameRect, TForm)
public:
  explicit TWCtrlFrameRect(TComponent* AOwner);

  static constexpr uint8_t OpaciteSurimpression = 150;
  // Not really shown (hidden by a parent, say): the overlay takes it in modes 0 to 2.
  static constexpr TColor CouleurNonVisible = 0x008CFF;

  // Places the overlay over the control, sizes it and draws it. Mode 3 on a control the tree
  // does not hold, or whose form, frame or scroll box it does not hold, leaves it as it was.
  void DessinerSurimpression(TControl* AControle, int AMode);
  // The rectangle on the picture in a solid pen of the colour, then in a white dotted one.
  void DessinerCadre(TColor ACouleur, const TRect& ARect);

  TVnTreeviewListe* GetArbre() const { return FArbre; }
  void SetArbre(TVnTreeviewListe* AArbre) { ChangerReference(FArbre, AArbre); }
  // What the overlay shows, at its own size.
  const TBitmap& Image() const { return FImage; }
  // The count written over modes 3 and 4 ("2 TVnButton trouvé(s)"), empty in the others.
  const std::string& Legende() const { return FLegende; }

protected:
  void Paint() override;
  void DoShow() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void PlacerAuDessusDe(TCustomForm* AFiche);
  // Modes 3 and 4: the container's rectangle and those of the controls of the class, relative
  // to it; false when there is nothing to draw.
  bool RectanglesIdentiques(TControl* AControle, int AMode, TRect& AZone, std::vector<TRect>& ARects) const;
  void DessinerIdentiques(TControl* AControle, std::vector<TRect>& ARects);
  void DessinerControle(TControl* AControle, int AMode, const TRect& AEcran, const TRect& AZone);
  void DessinerDebordement(TControl* AControle, int ALargeurZero);

  TBitmap FImage;
  std::string FLegende;
  TVnTreeviewListe* FArbre = nullptr;  // weak, free-notified
};
