#pragma once
// The toolkit's hint window: white, framed, drawn from a bitmap, showing plain text wrapped at
// 450 pixels or an HTML fragment (a text that starts with the HTML marker) laid out by the
// renderer; never wider than three quarters of the work area nor taller than it, a cut shown by
// a red bar with an arrow; placed at the mouse, above it or left of it when there is no room.
// It is the class library's hint displayer once the folder's module list has started.
//
//   LInfo.HintData = std::make_shared<TVnHintData>(LPointEcran);   // in a control's CM_HINTSHOW
//   BaliseImgGlyphe(LHtml, 16, LGlyphe, clRed);                      // a glyph inside an HTML hint
//
// The icon-font pictures for places that can only show images are here too. Main thread only.

#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Controls.h"

inline constexpr const char* NomClasseFenetreBulle = "TVnHintCommun";
// Widest plain hint, and the default width of an HTML one, at 96 DPI.
inline constexpr int LargeurBulleParDefaut = 450;

// Where a hint given with this datum goes instead of the mouse position.
class TVnHintData : public TObject
{
  VN_CLASSE(TVnHintData, TObject)
public:
  TVnHintData() = default;
  explicit TVnHintData(TPoint ACursorPos) : FCursorPos(ACursorPos) {}
  TPoint FCursorPos{};  // screen
};

class TVnHintCommun
{
public:
  TVnHintCommun();
  ~TVnHintCommun();
  TVnHintCommun(const TVnHintCommun&) = delete;
  TVnHintCommun& operator=(const TVnHintCommun&) = delete;

  // The size the hint needs (at 0, 0), its bitmap drawn; empty when no form is active.
  TRect CalcHintRect(int ALargeurMax, const std::string& ATexte);
  // Places the window over ARect, corrected near the work area's edges (see the source), and
  // shows it. A TVnHintData datum gives the reference point instead of the mouse.
  void ActivateHintData(TRect ARect, const std::string& ATexte, const TObject* AData);
  void Masquer();

  HWND Handle() const { return FHandle; }
  bool Visible() const;
  TRect LimitesEcran() const;
  const TBitmap& Bitmap() const { return FBitmap; }
  // The cuts of the last measure.
  bool CoupeEnHauteur() const { return FCoupeHauteur; }
  bool CoupeEnLargeur() const { return FCoupeLargeur; }
  // The rectangle that ActivateHintData would give for ARect around the point, whether a
  // correction applied.
  static bool PlacerDansZoneTravail(TRect& ARect, TPoint APoint);

private:
  bool FenetreValide() const;
  LRESULT Procedure(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);
  void Peindre();
  void DessinerCoupes();

  HWND FHandle = 0;
  THtmlDocument FDocument;
  TBitmap FBitmap;
  TypeDrawOptions FOptionsHtml{doForceFontSize, doCompactMode};
  TRect FRectContenu{};
  TRect FRectMesure{};  // the measure (cut) the bitmap was drawn for
  int FMargeTexteH = 3;
  int FMargeTexteV = 1;
  bool FCoupeHauteur = false;
  bool FCoupeLargeur = false;
  bool FBitmapHtmlDessine = false;
};

// Makes the class library show hints in the toolkit's window.
class THintManager : public TObject
{
  VN_CLASSE(THintManager, TObject)
public:
  // Hints become white.
  THintManager();
  // The application's OnShowHint: a hint with a text is shown by the toolkit's window.
  void OnShowHint(std::string& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
};

// The displayer given to the class library (nil information: the hint goes away).
void AfficherBulleCommune(const THintInfo* AInfo);
// The window of the hints shown so far, nil before the first one.
TVnHintCommun* BulleCommune();
void InstallerAfficheurBulles();
void RetirerAfficheurBulles();

// A picture of the glyph in the colour, centred on white (white made transparent when asked);
// nil when the glyph is not defined.
std::unique_ptr<TVnPngImage> CreerPngGlyphe(TSize ATaille, const TypeInfoChar& AGlyphe, bool ATransparent, TColor ACouleur);
// ABalise becomes an img tag of a square transparent picture of the glyph; left as it was when
// the glyph is not defined.
void BaliseImgGlyphe(std::string& ABalise, int ATaille, const TypeInfoChar& AGlyphe, TColor ACouleur);
