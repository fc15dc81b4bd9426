#include "Plateforme/Dessin/Surfaces.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <cmath>

#include "Plateforme/Systeme/EcritureAtomique.h"

namespace
{
// The documents' bytes go to the temporary of their atomic write.
cairo_status_t EcrireDocument(void* AEcriture, const unsigned char* AOctets, unsigned int ATaille)
{
  return static_cast<TEcritureAtomique*>(AEcriture)->Ecrire(AOctets, ATaille) == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
}  // namespace

TSurfaceEnregistrement::TSurfaceEnregistrement(int AWidth, int AHeight)
{
  cairo_rectangle_t LEtendue{0, 0, static_cast<double>(AWidth), static_cast<double>(AHeight)};
  FSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, AWidth > 0 && AHeight > 0 ? &LEtendue : nullptr);
  FCanvas = std::make_unique<TCanvasCairo>(FSurface);
}

TSurfaceEnregistrement::~TSurfaceEnregistrement()
{
  FCanvas.reset();
  cairo_surface_destroy(FSurface);
}

void TSurfaceEnregistrement::Rejouer(TCanvasCairo& ACible, int X, int Y) const { ACible.DessinerSurface(FSurface, X, Y); }

TRect TSurfaceEnregistrement::Etendue() const
{
  double x, y, w, h;
  cairo_recording_surface_ink_extents(FSurface, &x, &y, &w, &h);
  return Rect(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(x + w)),
              static_cast<int>(std::ceil(y + h)));
}

TSurfaceDocument::TSurfaceDocument(std::string AChemin)
    : FChemin(std::move(AChemin)), FEcriture(std::make_unique<TEcritureAtomique>(FChemin, ModeSousMasque(0666)))
{
  if (FEcriture->Creer())
    throw Exception(Surfaces_RS_DocumentImpossible_S, {FChemin});
}

void TSurfaceDocument::Ouvrir(cairo_surface_t* ASurface)
{
  if (cairo_surface_status(ASurface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(ASurface);
    FEcriture->Abandonner();
    throw Exception(Surfaces_RS_DocumentImpossible_S, {FChemin});
  }
  FSurface = ASurface;
  FCanvas = std::make_unique<TCanvasCairo>(FSurface);
}

TSurfaceDocument::~TSurfaceDocument()
{
  FCanvas.reset();
  if (FSurface) {
    cairo_surface_finish(FSurface);
    cairo_surface_destroy(FSurface);
  }
  // A document left unfinished goes with its temporary (the writer's destructor removes it).
}

void TSurfaceDocument::NouvellePage() { cairo_show_page(FCanvas->Cairo()); }

void TSurfaceDocument::Terminer()
{
  if (FTermine)
    return;
  FCanvas.reset();
  cairo_surface_finish(FSurface);
  cairo_status_t LStatut = cairo_surface_status(FSurface);
  cairo_surface_destroy(FSurface);
  FSurface = nullptr;
  if (LStatut != CAIRO_STATUS_SUCCESS || FEcriture->Valider() != 0) {
    FEcriture->Abandonner();
    throw Exception(Surfaces_RS_DocumentImpossible_S, {FChemin});
  }
  FTermine = true;
}

TSurfacePdf::TSurfacePdf(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints) : TSurfaceDocument(AChemin)
{
  Ouvrir(cairo_pdf_surface_create_for_stream(EcrireDocument, FEcriture.get(), ALargeurPoints, AHauteurPoints));
}

TSurfacePostScript::TSurfacePostScript(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints) : TSurfaceDocument(AChemin)
{
  Ouvrir(cairo_ps_surface_create_for_stream(EcrireDocument, FEcriture.get(), ALargeurPoints, AHauteurPoints));
}
