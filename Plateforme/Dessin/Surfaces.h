#pragma once
// Surfaces that are not bitmaps: a recording that replays onto any canvas (the metafile of
// the platform), and PDF and PostScript documents page by page (printing and PDF export).
// Documents are written to the temporary of an atomic write (EcritureAtomique.h) put in place by
// Terminer; one left unfinished is removed, so that no half-written document is ever seen. A
// document may instead be written into a stream as it goes (the caller then owns what is there).
//
//   TSurfacePdf LDocument("/tmp/rapport.pdf", 595, 842);   // A4 in points
//   LDocument.Canvas().TextOut(72, 72, "Rapport");
//   LDocument.NouvellePage();
//   LDocument.Terminer();

#include <memory>
#include <string>

#include <cairo.h>

#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Systeme/Exception.h"

class TEcritureAtomique;
class TStream;

VN_RESOURCESTRING(Surfaces_RS_DocumentImpossible_S, "Impossible d'écrire le document %s.");
VN_RESOURCESTRING(Surfaces_RS_FluxImpossible, "Impossible d'écrire le document dans son flux.");

class TSurfaceEnregistrement
{
public:
  // The recording's extent; drawing outside it is kept too.
  TSurfaceEnregistrement(int AWidth, int AHeight);
  ~TSurfaceEnregistrement();
  TCanvasCairo& Canvas() { return *FCanvas; }
  // Replays everything drawn so far with the recording's origin at (X, Y).
  void Rejouer(TCanvasCairo& ACible, int X, int Y) const;
  // The area that was drawn on.
  TRect Etendue() const;
  // The extent given at creation; (0, 0) for an unbounded recording.
  TSize Taille() const;

private:
  cairo_surface_t* FSurface;
  std::unique_ptr<TCanvasCairo> FCanvas;
};

class TSurfaceDocument
{
public:
  virtual ~TSurfaceDocument();
  TCanvasCairo& Canvas() { return *FCanvas; }
  // Ends the page and starts the next with the same size.
  void NouvellePage();
  // Finishes the document and moves it in place.
  void Terminer();

protected:
  explicit TSurfaceDocument(std::string AChemin);
  // AFlux (weak) receives the document at its position.
  explicit TSurfaceDocument(TStream& AFlux);
  // Takes a surface created with EcrireOctets and this document as its closure.
  void Ouvrir(cairo_surface_t* ASurface);
  cairo_surface_t* Surface() const { return FSurface; }
  static cairo_status_t EcrireOctets(void* ADocument, const unsigned char* AOctets, unsigned int ATaille);
  std::string FChemin;
  std::unique_ptr<TEcritureAtomique> FEcriture;

private:
  [[noreturn]] void LeverEchec() const;
  TStream* FFlux = nullptr;  // weak
  cairo_surface_t* FSurface = nullptr;
  std::unique_ptr<TCanvasCairo> FCanvas;
  bool FTermine = false;
};

// Sizes in points (1/72 inch); the canvas draws in points too.
class TSurfacePdf : public TSurfaceDocument
{
public:
  TSurfacePdf(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints);
  TSurfacePdf(TStream& AFlux, double ALargeurPoints, double AHauteurPoints);
  // The size of the page to come: before anything is drawn on it (first page, or just after
  // NouvellePage).
  void DefinirTaillePage(double ALargeurPoints, double AHauteurPoints);
};

class TSurfacePostScript : public TSurfaceDocument
{
public:
  TSurfacePostScript(const std::string& AChemin, double ALargeurPoints, double AHauteurPoints);
};
