/*
 * Scales pictures in place and turns imaging error codes into message text. A picture of any kind
 * goes through CopierEnImageWIC, RedimensionnerImageWIC and ReprendreDepuisImageWIC, in the order
 * RedimensionnerPngHauteQualite chains them. The width, height and box variants work out the
 * missing side from the proportions and end in RedimensionnerImageWIC, which tries Echelonner and
 * stretches the bitmap itself when that throws. No state is kept between calls.
 */
#include "CommunProduits/Affichage/Dessin/VnWicImage.h"

#include <utility>

#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Thrown by Echelonner and caught as Exception in RedimensionnerImageWIC, so its message does not
// reach the callers of the resizing functions.
VN_DECLARER_EXCEPTION(EErreurWIC, Exception);

struct TNomCode
{
  uint32_t Code;
  const char* Nom;
};

// The component's codes: some are the general COM codes, the others its own facility's.
constexpr TNomCode NomsCodes[] = {
  {0x80004001u, "WINCODEC_ERR_NOTIMPLEMENTED"},
  {0x80004004u, "WINCODEC_ERR_ABORTED"},
  {0x80004005u, "WINCODEC_ERR_GENERIC_ERROR"},
  {0x80070005u, "WINCODEC_ERR_ACCESSDENIED"},
  {0x8007000Eu, "WINCODEC_ERR_OUTOFMEMORY"},
  {0x80070057u, "WINCODEC_ERR_INVALIDPARAMETER"},
  {0x80070216u, "WINCODEC_ERR_VALUEOVERFLOW"},
  {0x88982F04u, "WINCODEC_ERR_WRONGSTATE"},
  {0x88982F05u, "WINCODEC_ERR_VALUEOUTOFRANGE"},
  {0x88982F07u, "WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
  {0x88982F0Bu, "WINCODEC_ERR_UNSUPPORTEDVERSION"},
  {0x88982F0Cu, "WINCODEC_ERR_NOTINITIALIZED"},
  {0x88982F0Du, "WINCODEC_ERR_ALREADYLOCKED"},
  {0x88982F40u, "WINCODEC_ERR_PROPERTYNOTFOUND"},
  {0x88982F41u, "WINCODEC_ERR_PROPERTYNOTSUPPORTED"},
  {0x88982F42u, "WINCODEC_ERR_PROPERTYSIZE"},
  {0x88982F43u, "WINCODEC_ERR_CODECPRESENT"},
  {0x88982F44u, "WINCODEC_ERR_CODECNOTHUMBNAIL"},
  {0x88982F45u, "WINCODEC_ERR_PALETTEUNAVAILABLE"},
  {0x88982F46u, "WINCODEC_ERR_CODECTOOMANYSCANLINES"},
  {0x88982F48u, "WINCODEC_ERR_INTERNALERROR"},
  {0x88982F49u, "WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS"},
  {0x88982F50u, "WINCODEC_ERR_COMPONENTNOTFOUND"},
  {0x88982F51u, "WINCODEC_ERR_IMAGESIZEOUTOFRANGE"},
  {0x88982F52u, "WINCODEC_ERR_TOOMUCHMETADATA"},
  {0x88982F60u, "WINCODEC_ERR_BADIMAGE"},
  {0x88982F61u, "WINCODEC_ERR_BADHEADER"},
  {0x88982F62u, "WINCODEC_ERR_FRAMEMISSING"},
  {0x88982F63u, "WINCODEC_ERR_BADMETADATAHEADER"},
  {0x88982F70u, "WINCODEC_ERR_BADSTREAMDATA"},
  {0x88982F71u, "WINCODEC_ERR_STREAMWRITE"},
  {0x88982F72u, "WINCODEC_ERR_STREAMREAD"},
  {0x88982F73u, "WINCODEC_ERR_STREAMNOTAVAILABLE"},
  {0x88982F80u, "WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT"},
  {0x88982F81u, "WINCODEC_ERR_UNSUPPORTEDOPERATION"},
  {0x88982F8Au, "WINCODEC_ERR_INVALIDREGISTRATION"},
  {0x88982F8Bu, "WINCODEC_ERR_COMPONENTINITIALIZEFAILURE"},
  {0x88982F8Cu, "WINCODEC_ERR_INSUFFICIENTBUFFER"},
  {0x88982F8Du, "WINCODEC_ERR_DUPLICATEMETADATAPRESENT"},
  {0x88982F8Eu, "WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE"},
  {0x88982F8Fu, "WINCODEC_ERR_UNEXPECTEDSIZE"},
  {0x88982F90u, "WINCODEC_ERR_INVALIDQUERYREQUEST"},
  {0x88982F91u, "WINCODEC_ERR_UNEXPECTEDMETADATATYPE"},
  {0x88982F92u, "WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT"},
  {0x88982F93u, "WINCODEC_ERR_INVALIDQUERYCHARACTER"},
  {0x88982F94u, "WINCODEC_ERR_WIN32ERROR"},
  {0x88982F95u, "WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
  {2200u, "FACILITY_WINCODEC_ERR"},
  {8192u, "WINCODEC_ERR_BASE"},
};

// The scaler of the platform: the high-quality filter whatever the mode asked (the stand-in
// has one filter).
void Echelonner(TWICImage& AImage, int ALargeur, int AHauteur, int /*AMode*/)
{
  // The work is done on a separate bitmap, handed over only once its size is checked: a throw
  // before that leaves AImage as it was for the fallback stretch.
  TBitmap LSortie(AImage.Bitmap());
  LSortie.Redimensionner(ALargeur, AHauteur);
  if (LSortie.Width() != ALargeur || LSortie.Height() != AHauteur)
    throw EErreurWIC(MessageErreurWIC(WINCODEC_ERR_INTERNALERROR));
  AImage.PrendreBitmap(LSortie);
}
}  // namespace

std::string NomCodeErreurWIC(HRESULT ACode)
{
  // The cast compares bit patterns, since HRESULT is signed: -2147467259 is 0x80004005 and gives
  // WINCODEC_ERR_GENERIC_ERROR.
  for (const TNomCode& N : NomsCodes)
    if (static_cast<uint32_t>(ACode) == N.Code)
      return N.Nom;
  return "Unknown WinCodec Error";
}

std::string MessageErreurWIC(HRESULT ACode) { return Format(VnWicImage_RS_WindowsCodecsErr, {NomCodeErreurWIC(ACode)}); }

// True only when Echelonner did the work. False covers both a picture left untouched and one
// resized by the fallback, so a caller that must tell them apart has to compare sizes.
bool RedimensionnerImageWIC(TWICImage* AImage, int ALargeur, int AHauteur, int AMode)
{
  // No size to scale to either: the picture is kept rather than replaced by an empty one.
  if (!AImage || AImage->Width() == 0 || AImage->Height() == 0 || ALargeur <= 0 || AHauteur <= 0 ||
      (AImage->Width() == ALargeur && AImage->Height() == AHauteur))
    return false;
  try {
    Echelonner(*AImage, ALargeur, AHauteur, AMode);
    return true;
  } catch (const Exception&) {
  } catch (const std::bad_alloc&) {}
  // The plain stretch of the platform, in the image's own format.
  TWICImageFormat LFormat = AImage->ImageFormat();
  TBitmap LEtiree(ALargeur, AHauteur);
  LEtiree.Canvas().StretchDraw(Rect(0, 0, ALargeur, AHauteur), AImage->Bitmap());
  // The format is read before this swap and set again after it, so the result does not depend on
  // what PrendreBitmap does to the format.
  AImage->PrendreBitmap(LEtiree);
  AImage->SetImageFormat(LFormat);
  return false;
}

bool RedimensionnerImageWICALargeur(TWICImage* AImage, int ALargeur, int AMode)
{
  if (!AImage || AImage->Width() == 0)
    return false;
  // A 200 × 100 picture asked at width 50 gives 100 / 200 * 50 = 25; without the cast the integer
  // division would give 0. A very flat picture can still round to 0 (1000 × 1 at width 100 gives
  // 0.1), and RedimensionnerImageWIC then leaves it unchanged.
  int LHauteur = Round(static_cast<double>(AImage->Height()) / AImage->Width() * ALargeur);
  return RedimensionnerImageWIC(AImage, ALargeur, LHauteur, AMode);
}

bool RedimensionnerImageWICAHauteur(TWICImage* AImage, int AHauteur, int AMode)
{
  // The height is the divisor here. A zero width passes this test but yields a width of 0, which
  // RedimensionnerImageWIC refuses.
  if (!AImage || AImage->Height() == 0)
    return false;
  int LLargeur = Round(static_cast<double>(AImage->Width()) / AImage->Height() * AHauteur);
  return RedimensionnerImageWIC(AImage, LLargeur, AHauteur, AMode);
}

bool RedimensionnerImageWICDansBoite(TWICImage* AImage, int ALargeur, int AHauteur, int AMode)
{
  if (!AImage || ALargeur == 0 || AHauteur == 0)
    return false;
  // The side with the larger ratio limits the scale. For 200 × 100 in a 50 × 50 box, 4 is not
  // below 2, so the width leads and the result is 50 × 25. A picture smaller than the box is
  // enlarged to fit it.
  if (static_cast<double>(AImage->Width()) / ALargeur < static_cast<double>(AImage->Height()) / AHauteur)
    return RedimensionnerImageWICAHauteur(AImage, AHauteur, AMode);
  return RedimensionnerImageWICALargeur(AImage, ALargeur, AMode);
}

bool CopierEnImageWIC(const TGraphic& AGraphic, int ALargeur, int AHauteur, std::unique_ptr<TWICImage>& AImage)
{
  // Emptied first, so AImage is null whenever the result is false, and also if the copy below
  // throws.
  AImage.reset();
  if (ALargeur < 2 || AHauteur < 2 || (ALargeur == AGraphic.Width() && AHauteur == AGraphic.Height()))
    return false;
  // The picture itself rather than a decoding of its encoded bytes: the same pixels, without
  // two encodings and decodings per picture (nor a JPEG's second loss).
  auto LImage = std::make_unique<TWICImage>();
  // The copy keeps the size of AGraphic; the asked size only decides whether a copy is worth
  // making.
  LImage->Assign(&AGraphic);
  AImage = std::move(LImage);
  return true;
}

void ReprendreDepuisImageWIC(TGraphic& AGraphic, std::unique_ptr<TWICImage> AImage)
{
  if (AImage)
    AGraphic.ReprendreImage(AImage->Bitmap());
}

void RedimensionnerPngHauteQualite(TGraphic& AImage, int ALargeur, int AHauteur)
{
  std::unique_ptr<TWICImage> LWic;
  if (!CopierEnImageWIC(AImage, ALargeur, AHauteur, LWic))
    return;
  // The result can be ignored: after the fallback the picture also has the asked size, and it is
  // taken back either way.
  RedimensionnerImageWIC(LWic.get(), ALargeur, AHauteur, WICBitmapInterpolationModeCubic);
  ReprendreDepuisImageWIC(AImage, std::move(LWic));
}
