/*
 * Draws and sizes the splitter and the separator line. The splitter resets its thickness at each
 * alignment request and takes its direction from its cursor; mouse messages only trigger a
 * repaint, in which Paint tests the pointer itself. The line restores its thickness after each
 * resize.
 */
#include "CommunProduits/Affichage/Fiches/VnSplitter.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Fenetres/Fenetres.h"

TVnSplitter::TVnSplitter(TComponent* AOwner) : TSplitter(AOwner)
{
  SetResizeStyle(rsUpdate);
  // The platform's constructor aligned it before this class could hear of it.
  RequestAlign();
}

void TVnSplitter::RequestAlign()
{
  TSplitter::RequestAlign();
  // A splitter given another cursor keeps the thickness it has.
  if (GetCursor() != crHSplit && GetCursor() != crVSplit)
    return;
  if (GetAlign() == alTop || GetAlign() == alBottom)
    SetHeight(EpaisseurSplitter);
  else
    SetWidth(EpaisseurSplitter);
}

bool TVnSplitter::Survole() const
{
  const TPoint o = ClientToScreen(TPoint{0, 0});
  return Bounds(o.X, o.Y, GetWidth(), GetHeight()).Contains(GetCursorPos());
}

void TVnSplitter::Paint()
{
  TSplitter::Paint();
  TCanvas& c = Canvas();
  c.Pen().SetColor(Survole() ? PaletteGris[8] : CouleurSeparateur());
  // The dark line at 3 and the white one at 4 leave three pixels on either side of the 8.
  const int p = PositionRainureSplitter;
  if (GetCursor() == crHSplit) {
    c.MoveTo(p, 0);
    c.LineTo(p, GetHeight());
    c.Pen().SetColor(clWhite);
    c.MoveTo(p + 1, 0);
    c.LineTo(p + 1, GetHeight());
  } else {
    c.MoveTo(0, p);
    c.LineTo(GetWidth(), p);
    c.Pen().SetColor(clWhite);
    c.MoveTo(0, p + 1);
    c.LineTo(GetWidth(), p + 1);
  }
}

void TVnSplitter::CMMouseEnter(TMessage& AMessage)
{
  TSplitter::CMMouseEnter(AMessage);
  Invalidate();
}

void TVnSplitter::CMMouseLeave(TMessage& AMessage)
{
  TSplitter::CMMouseLeave(AMessage);
  Invalidate();
}

TVnLineSep::TVnLineSep(TComponent* AOwner) : TBevel(AOwner)
{
  SetShape(bsTopLine);
  RetablirEpaisseur();
}

void TVnLineSep::SetVertical(bool A)
{
  // Stored first, as RetablirEpaisseur reads it. A 100 x 2 line made vertical becomes 2 x 2, so
  // its height is set afterwards.
  FVertical = A;
  SetShape(A ? bsLeftLine : bsTopLine);
  RetablirEpaisseur();
}

void TVnLineSep::Resize()
{
  TBevel::Resize();
  RetablirEpaisseur();
}

// Setting a size brings Resize back here; the comparisons end that loop once the thickness is 2.
void TVnLineSep::RetablirEpaisseur()
{
  if (FVertical && GetWidth() != EpaisseurLigneSeparation)
    SetWidth(EpaisseurLigneSeparation);
  else if (!FVertical && GetHeight() != EpaisseurLigneSeparation)
    SetHeight(EpaisseurLigneSeparation);
}
