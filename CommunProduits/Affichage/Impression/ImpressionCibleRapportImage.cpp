/*
 * Gives a report its page size and resolution from an image rendering instead of a printer's
 * paper. GetTaillePage takes the rendering's size in screen pixels, turns it for landscape and
 * scales it to GetResolution; NouvellePage then creates a recording of that size with the same
 * vertical resolution for its fonts.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportImage.h"

#include <cstdint>
#include <utility>

namespace
{
// The 64-bit product cannot overflow, and adding half the divisor rounds positive values to the
// nearest: 794 pixels at 96 dpi become (476400 + 48) / 96 = 4963 at 600 dpi.
int MulDiv(int A, int B, int C) { return C == 0 ? 0 : static_cast<int>((static_cast<int64_t>(A) * B + C / 2) / C); }
}  // namespace

TCibleRapportImage::TCibleRapportImage(TRapport* ARapport)
    : TCibleRapport(ARapport), FAvecImprimante(ARapport->GetPrinterHandle().has_value())
{}

TSize TCibleRapportImage::GetResolution()
{
  // The handle is asked for again because the report may have lost its printer since the target
  // was made; the fixed resolution then applies.
  if (FAvecImprimante)
    if (const std::optional<TContexteResolution> LImprimante = FRapport->GetPrinterHandle())
      return TConvertisseurUnitesImp::GetResolution(*LImprimante);
  return ResolutionSansImprimante;
}

TSize TCibleRapportImage::GetTaillePage()
{
  const TRenduImage& LRendu = OptionsImage()->RenduImage;
  TSize LTaille = LRendu.TailleDocumentPixel();
  // A custom size keeps its sides as they are, whatever the orientation.
  if (LRendu.GetFormatDocument() != impPersonnalise && FRapport->Options()->Orientation == poLandscape)
    std::swap(LTaille.cx, LTaille.cy);
  const TSize LEcran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  const TSize LResolution = GetResolution();
  return {MulDiv(LTaille.cx, LResolution.cx, LEcran.cx), MulDiv(LTaille.cy, LResolution.cy, LEcran.cy)};
}

void TCibleRapportImage::GetTailleFeuille(TSize& ATaille)
{
  ATaille = GetTaillePage();
  FRapport->SetTaillePage(ATaille);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImage::CreerConvertisseur()
{
  return std::make_unique<TConvertisseurUnitesImp>(ghcImprimante, FAvecImprimante ? FRapport->GetPrinterHandle() : std::nullopt);
}

std::unique_ptr<TSurfaceEnregistrement> TCibleRapportImage::NouvellePage()
{
  const TSize LTaille = GetTaillePage();
  auto LPage = std::make_unique<TSurfaceEnregistrement>(LTaille.cx, LTaille.cy);
  // Fonts in points keep their size at the recording's resolution.
  LPage->Canvas().Font().SetPixelsPerInch(GetResolution().cy);
  return LPage;
}

void TCibleRapportImage::LireParametresPeripherique(bool& AFormatChange)
{
  AFormatChange = false;
  PreparerGeneration();
}

void TCibleRapportImage::PreparerGeneration() { FRapport->SetTaillePapier(OptionsImage()->RenduImage.TailleDocumentMM()); }

void TCibleRapportImage::DefinirOrientation(TPrinterOrientation AOrientation)
{
  TSize LTaille = OptionsImage()->RenduImage.TailleDocumentMM();
  if (AOrientation == poLandscape)
    std::swap(LTaille.cx, LTaille.cy);
  FRapport->SetTaillePapier(LTaille);
}
