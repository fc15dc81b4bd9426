/*
 * Ties a PNG picture to the name of its resource, so that it can be rebuilt from the source at
 * either size instead of being copied. Loading records the name, enlarges when the screen asks for
 * it, and leaves the treatment to a separate step that Cloner runs afterwards. Assigning from
 * anything but another TVnPngImage breaks that tie through ViderInfos. The free functions load
 * pictures by name and differ on failure: some raise, one gives a substitute, one returns false.
 */
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnWicImage.h"
#include "CommunProduits/Fondation/TracePngEcran.h"

void TVnPngImage::LoadFromResourceNameNoDPI(const std::string& AName)
{
  // Recorded before the read, so the name remains even when loading raises.
  FNomRessource = AName;
  LoadFromBytes(LireRessourceImage(AName, triPng));
}

void TVnPngImage::LoadFromResourceName(HINSTANCE /*AInstance*/, const std::string& AName)
{
  LoadFromResourceNameNoDPI(AName);
  // Counts the loads made through here, also those where the screen needs no enlargement.
  ++FUpscaleCnt;
  if (DPICourant() > DPIConception) {
    FUpscaled = true;
    // A picture 16 wide becomes 24 at 144 DPI. At the design DPI or below, it keeps its own size.
    RedimensionnerPngHauteQualite(*this, AdapterAuDPICourant(Width()), AdapterAuDPICourant(Height()));
  }
}

// Builds the clone from the resource, not from the pixels held here, so changes made on this
// canvas are not carried over and a resource name must be known.
std::unique_ptr<TVnPngImage> TVnPngImage::Cloner(bool ADPI) const
{
  auto LClone = std::make_unique<TVnPngImage>();
  LClone->FTraitement = FTraitement;
  std::string LNom = FTraitement ? FTraitement->NomRessourceTraitee() : FNomRessource;
  if (ADPI)
    LClone->LoadFromResourceName(0, LNom);
  else
    LClone->LoadFromResourceNameNoDPI(LNom);
  // Loading recorded the treatment's resource name; the clone must carry the original one, like
  // its source.
  LClone->FNomRessource = FNomRessource;
  // Loading replaces the pixels, so the treatment has to come after it, on the final size.
  if (ADPI)
    LClone->ExecuterTraitement();
  else
    LClone->ExecuterTraitementNoDPI();
  return LClone;
}

std::unique_ptr<TVnPngImage> TVnPngImage::CloneDPI() const { return Cloner(true); }

std::unique_ptr<TVnPngImage> TVnPngImage::CloneNoDPI() const { return Cloner(false); }

// Works in place and does nothing without a treatment. A second call would treat pixels that are
// already treated.
void TVnPngImage::ExecuterTraitement()
{
  if (FTraitement)
    FTraitement->AppliquerTraitement(Canvas(), Rect(0, 0, Width(), Height()));
}

// Lowers the font's pixels per inch for the length of the treatment and puts them back on both
// ways out, so later writing on this canvas is not affected.
void TVnPngImage::ExecuterTraitementNoDPI()
{
  if (!FTraitement)
    return;
  TFont& LPolice = Canvas().Font();
  int LAncien = LPolice.GetPixelsPerInch();
  LPolice.SetPixelsPerInch(DPIConception);
  try {
    FTraitement->AppliquerTraitement(Canvas(), Rect(0, 0, Width(), Height()));
  } catch (...) {
    LPolice.SetPixelsPerInch(LAncien);
    throw;
  }
  LPolice.SetPixelsPerInch(LAncien);
}

void TVnPngImage::ViderInfos()
{
  FUpscaled = false;
  FUpscaleCnt = 0;
  FNomRessource.clear();
  FTraitement = nullptr;
}

void TVnPngImage::Assign(const TGraphic* ASource)
{
  if (ASource == this)
    return;
  // A null source also fails this cast and clears the resource information.
  if (auto LSource = dynamic_cast<const TVnPngImage*>(ASource)) {
    FUpscaled = LSource->FUpscaled;
    FUpscaleCnt = LSource->FUpscaleCnt;
    FNomRessource = LSource->FNomRessource;
    FTraitement = LSource->FTraitement;
  } else
    ViderInfos();
  TPngImage::Assign(ASource);
}

void TVnPngImage::AssignBitmap(const TBitmap& ABitmap)
{
  ViderInfos();
  TPngImage::AssignBitmap(ABitmap);
}

void TVnPngImage::Draw(TCanvas& ACanvas, const TRect& ARect) const
{
  TPngImage::Draw(ACanvas, ARect);
  TDebuggerListeImage::TraceImgRessource(FNomRessource);
}

void TVnPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const
{
  ABitmap.SetSize(Width(), Height());
  TCanvas& C = ABitmap.Canvas();
  C.Brush().SetColor(ATransparentColor);
  C.FillRect(Rect(0, 0, Width(), Height()));
  // An enlarged picture is drawn from a new clone, loaded and treated again, into the size of this
  // one.
  if (FUpscaled) {
    std::unique_ptr<TVnPngImage> LClone = CloneDPI();
    LClone->Draw(C, Rect(0, 0, Width(), Height()));
  } else
    Draw(C, Rect(0, 0, Width(), Height()));
  ABitmap.SetTransparentColor(ATransparentColor);
  ABitmap.SetTransparent(true);
}

std::unique_ptr<TVnPngImage> ChargerPngRessource(const std::string& AName)
{
  auto LImage = std::make_unique<TVnPngImage>();
  try {
    LImage->LoadFromResourceName(0, AName);
    TDebuggerListeImage::TraceImgRessource(AName);
  } catch (...) {
    // A picture missing from the bundle must show, not stop the screen that wanted it.
    try {
      TBitmap LSubstitut(CoteSubstitutImage, CoteSubstitutImage);
      LSubstitut.Canvas().Brush().SetColor(clRed);
      LSubstitut.Canvas().FillRect(Rect(0, 0, CoteSubstitutImage, CoteSubstitutImage));
      // The base version is named on purpose: the override would call ViderInfos and lose the
      // resource name recorded by the failed load. If even the square cannot be made, the image is
      // returned as it stands, still not null.
      LImage->TPngImage::AssignBitmap(LSubstitut);
    } catch (...) {}
  }
  return LImage;
}

std::unique_ptr<TJPEGImage> ChargerJpegRessource(const std::string& AName)
{
  auto LImage = std::make_unique<TJPEGImage>();
  LImage->LoadFromBytes(LireRessourceImage(AName, triJpeg));
  return LImage;
}

std::unique_ptr<TBitmap> ChargerBitmapRessource(const std::string& AName)
{
  std::vector<uint8_t> LOctets = LireRessourceImage(AName, triBitmap);
  auto LImage = std::make_unique<TBitmap>();
  LImage->LoadFromMemory(LOctets.data(), LOctets.size());
  return LImage;
}

void DessinerGraphicCentre(const TGraphic* AGraphic, TCanvas& ACanvas, const TRect& ARect)
{
  if (!AGraphic || AGraphic->Empty())
    return;
  // A picture 24 wide in a cell of 30 starts 3 in. One 40 wide gets an offset of 0 and runs past
  // the right edge, since nothing is clipped here.
  int X = ARect.Left + std::max(0, ARect.Width() - AGraphic->Width()) / 2;
  int Y = ARect.Top + std::max(0, ARect.Height() - AGraphic->Height()) / 2;
  AGraphic->Draw(ACanvas, Bounds(X, Y, AGraphic->Width(), AGraphic->Height()));
}

bool ChargerIconeBouclier(TBitmap& ABitmap)
{
  std::vector<uint8_t> LOctets;
  try {
    if (!TrouverRessourceImage(NomRessourceIconeBouclier, triPng, LOctets))
      return false;
    // Loaded and resized in a local bitmap, so the caller's is untouched unless both steps
    // succeed.
    TBitmap LIcone;
    LIcone.LoadFromMemory(LOctets.data(), LOctets.size());
    // The shell's small icons follow the screen's DPI.
    LIcone.Redimensionner(AdapterAuDPICourant(LIcone.Width()), AdapterAuDPICourant(LIcone.Height()));
    ABitmap.Assign(LIcone);
    ABitmap.SetTransparent(true);
  } catch (const Exception&) {
    return false;
  }
  return true;
}
