// Painting: the back buffer of each window, its invalid area, WM_PAINT as the queue hands it
// out, and the painted area shown by the back end.
#include "Plateforme/Fenetres/Fenetres.h"

#include <algorithm>

#include "Plateforme/Fenetres/EtatFenetres.h"

using namespace FenetresInternes;

namespace FenetresInternes
{
void Redimensionner(TFenetre& F)
{
  int w = std::max(1, F.Limites.Width()), h = std::max(1, F.Limites.Height());
  if (F.Tampon && cairo_image_surface_get_width(F.Tampon) == w && cairo_image_surface_get_height(F.Tampon) == h)
    return;
  cairo_surface_t* LNouveau = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (F.Tampon) {
    // What was drawn stays where it was until the repaint.
    cairo_t* c = cairo_create(LNouveau);
    cairo_set_source_surface(c, F.Tampon, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_surface_destroy(F.Tampon);
  }
  F.Tampon = LNouveau;
  F.Invalide = {0, 0, F.Limites.Width(), F.Limites.Height()};
}

HWND FenetreAPeindre(int64_t AThread, HWND AFiltre)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  for (HWND h : E.Ordre) {
    TFenetre* F = Trouver(h);
    if (F->File->Thread == AThread && F->Visible && !F->Invalide.IsEmpty() && (!AFiltre || h == AFiltre))
      return h;
  }
  return 0;
}

void Presenter(HWND AFenetre, const TRect& AZone)
{
  TEtat& E = Etat();
  TBackendNatif* n = Natif();
  if (!n)
    return;
  cairo_surface_t* LTampon;
  {
    std::lock_guard LVerrou(E.M);
    TFenetre* F = Trouver(AFenetre);
    if (!F || !F->Tampon)
      return;
    LTampon = F->Tampon;
  }
  n->Presenter(AFenetre, LTampon, AZone);
}
}  // namespace FenetresInternes

// ---- Painting -------------------------------------------------------------------------------

bool InvalidateRect(HWND AFenetre, const TRect* ARect)
{
  std::shared_ptr<TFile> LFile;
  {
    std::lock_guard LVerrou(Etat().M);
    TFenetre* F = Trouver(AFenetre);
    if (!F)
      return false;
    TRect LTout{0, 0, F->Limites.Width(), F->Limites.Height()};
    TRect LZone = ARect ? IntersectionRect(*ARect, LTout) : LTout;
    F->Invalide = UnionRect(F->Invalide, LZone);
    LFile = F->File;
  }
  LFile->Reveiller();
  return true;
}

bool ValidateRect(HWND AFenetre, const TRect* ARect)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return false;
  // The invalid area is kept as one rectangle: validating part of it keeps the whole.
  if (!ARect || (IntersectionRect(*ARect, F->Invalide) == F->Invalide))
    F->Invalide = {};
  return true;
}

bool GetUpdateRect(HWND AFenetre, TRect& ARect)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F)
    return false;
  ARect = F->Invalide;
  return !ARect.IsEmpty();
}

bool UpdateWindow(HWND AFenetre)
{
  TRect r;
  if (GetUpdateRect(AFenetre, r) && IsWindowVisible(AFenetre))
    SendMessage(AFenetre, WM_PAINT, 0, 0);
  return IsWindow(AFenetre);
}

cairo_t* BeginPaint(HWND AFenetre, TPaintStruct& APaint)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  if (!F || !F->Tampon)
    return nullptr;
  APaint.rcPaint = F->Invalide;
  F->Invalide = {};
  APaint.Contexte = cairo_create(F->Tampon);
  cairo_rectangle(APaint.Contexte, APaint.rcPaint.Left, APaint.rcPaint.Top, APaint.rcPaint.Width(), APaint.rcPaint.Height());
  cairo_clip(APaint.Contexte);
  return APaint.Contexte;
}

void EndPaint(HWND AFenetre, TPaintStruct& APaint)
{
  if (APaint.Contexte) {
    cairo_destroy(APaint.Contexte);
    APaint.Contexte = nullptr;
  }
  {
    std::lock_guard LVerrou(Etat().M);
    if (TFenetre* F = Trouver(AFenetre))
      cairo_surface_flush(F->Tampon);
  }
  if (!APaint.rcPaint.IsEmpty())
    Presenter(AFenetre, APaint.rcPaint);
}

cairo_surface_t* TamponFenetre(HWND AFenetre)
{
  std::lock_guard LVerrou(Etat().M);
  TFenetre* F = Trouver(AFenetre);
  return F ? F->Tampon : nullptr;
}

bool EnregistrerFenetrePNG(HWND AFenetre, const std::string& AChemin)
{
  cairo_surface_t* LTampon = TamponFenetre(AFenetre);
  return LTampon && cairo_surface_write_to_png(LTampon, AChemin.c_str()) == CAIRO_STATUS_SUCCESS;
}
