/*
 * Draws into cairo surfaces that keep drawing operations or write a document. A derived document's
 * constructor creates a stream surface with the document itself as closure and hands it to Ouvrir,
 * which puts a canvas on it. Cairo then pushes its bytes through EcrireOctets to the atomic write
 * or to the caller's stream; FEcriture being null is what marks the stream case. Terminer flushes
 * the last bytes, checks the status and validates the file.
 */
#include "Plateforme/Dessin/Surfaces.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <cmath>

#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"

TSurfaceEnregistrement::TSurfaceEnregistrement(int AWidth, int AHeight)
{
  cairo_rectangle_t LEtendue{0, 0, static_cast<double>(AWidth), static_cast<double>(AHeight)};
  // A width or height of zero or less passes null, which cairo takes as an unbounded recording: 0
  // × 50 drops the 50 as well.
  FSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, AWidth > 0 && AHeight > 0 ? &LEtendue : nullptr);
  FCanvas = std::make_unique<TCanvasCairo>(FSurface);
}

TSurfaceEnregistrement::~TSurfaceEnregistrement()
{
  FCanvas.reset();
  cairo_surface_destroy(FSurface);
}

void TSurfaceEnregistrement::Rejouer(TCanvasCairo& ACible, int X, int Y) const { ACible.DessinerSurface(FSurface, X, Y); }

TSize TSurfaceEnregistrement::Taille() const
{
  cairo_rectangle_t LEtendue{};
  if (!cairo_recording_surface_get_extents(FSurface, &LEtendue))
    return {0, 0};
  return {static_cast<int>(LEtendue.width), static_cast<int>(LEtendue.height)};
}

TRect TSurfaceEnregistrement::Etendue() const
{
  double x, y, w, h;
  cairo_recording_surface_ink_extents(FSurface, &x, &y, &w, &h);
  // Rounded outwards so that partly inked pixels count: ink from 1.5 to 3.7 gives 1 to 4.
  return Rect(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(x + w)),
              static_cast<int>(std::ceil(y + h)));
}

// AChemin has been moved from, so the writer reads FChemin, which must stay declared before
// FEcriture to be initialised first.
TSurfaceDocument::TSurfaceDocument(std::string AChemin)
    : FChemin(std::move(AChemin)), FEcriture(std::make_unique<TEcritureAtomique>(FChemin, ModeSousMasque(0666)))
{
  if (FEcriture->Creer())
    throw Exception(Surfaces_RS_DocumentImpossible_S, {FChemin});
}

TSurfaceDocument::TSurfaceDocument(TStream& AFlux) : FFlux(&AFlux) {}

// The bytes go to the temporary of the atomic write, or into the stream.
cairo_status_t TSurfaceDocument::EcrireOctets(void* ADocument, const unsigned char* AOctets, unsigned int ATaille)
{
  auto* LDocument = static_cast<TSurfaceDocument*>(ADocument);
  if (LDocument->FEcriture)
    return LDocument->FEcriture->Ecrire(AOctets, ATaille) == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  // An Exception must not unwind through cairo's C code. It becomes a write error, which Terminer
  // finds in the surface's status.
  try {
    LDocument->FFlux->WriteBuffer(AOctets, ATaille);
    return CAIRO_STATUS_SUCCESS;
  } catch (const Exception&) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

void TSurfaceDocument::LeverEchec() const
{
  if (FEcriture) {
    FEcriture->Abandonner();
    throw Exception(Surfaces_RS_DocumentImpossible_S, {FChemin});
  }
  throw Exception(Surfaces_RS_FluxImpossible.Texte());
}

void TSurfaceDocument::Ouvrir(cairo_surface_t* ASurface)
{
  // Cairo reports a failed creation by an error surface, not by null, and that surface is still
  // released here. FSurface stays null, so the base destructor, which runs when a derived
  // constructor throws, does not release it twice.
  if (cairo_surface_status(ASurface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(ASurface);
    LeverEchec();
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

// Must come before Terminer, which removes the canvas.
void TSurfaceDocument::NouvellePage() { cairo_show_page(FCanvas->Cairo()); }

void TSurfaceDocument::Terminer()
{
  if (FTermine)
    return;
  FCanvas.reset();
  // Finishing may still write through EcrireOctets, so the status is read after it and before the
  // surface goes. FSurface is then cleared so that the destructor leaves it alone, even when
  // LeverEchec throws.
  cairo_surface_finish(FSurface);
  cairo_status_t LStatut = cairo_surface_status(FSurface);
  cairo_surface_destroy(FSurface);
  FSurface = nullptr;
  if (LStatut != CAIRO_STATUS_SUCCESS || (FEcriture && FEcriture->Valider() != 0))
    LeverEchec();
  FTermine = true;
}

TSurfacePdf::TSurfacePdf(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints) : TSurfaceDocument(AChemin)
{
  // The base constructor has already set the destination, so cairo can write through this document
  // from here on.
  Ouvrir(cairo_pdf_surface_create_for_stream(EcrireOctets, this, ALargeurPoints, AHauteurPoints));
}

TSurfacePdf::TSurfacePdf(TStream& AFlux, double ALargeurPoints, double AHauteurPoints) : TSurfaceDocument(AFlux)
{
  Ouvrir(cairo_pdf_surface_create_for_stream(EcrireOctets, this, ALargeurPoints, AHauteurPoints));
}

void TSurfacePdf::DefinirTaillePage(double ALargeurPoints, double AHauteurPoints)
{
  cairo_pdf_surface_set_size(Surface(), ALargeurPoints, AHauteurPoints);
}

TSurfacePostScript::TSurfacePostScript(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints) : TSurfaceDocument(AChemin)
{
  Ouvrir(cairo_ps_surface_create_for_stream(EcrireOctets, this, ALargeurPoints, AHauteurPoints));
}
