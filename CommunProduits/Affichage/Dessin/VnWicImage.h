#pragma once
// Resizing of pictures with the high-quality scaler: an image in the imaging component's
// form is scaled, and a picture of any kind goes through a copy in that form and back (its
// pixels are copied rather than encoded and decoded again: the same picture, five times
// faster). A scaler failure falls back to a stretched drawing; the caller only sees the false
// result.
//
//   RedimensionnerPngHauteQualite(LPng, 24, 24);   // 16 × 16 picture shown at 144 DPI

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"

VN_RESOURCESTRING(VnWicImage_RS_WindowsCodecsErr, "Erreur lors de l'utilisation de windowscodecs.dll (ERR %s)");

// Interpolation modes of the scaler.
enum : int {
  WICBitmapInterpolationModeNearestNeighbor = 0,
  WICBitmapInterpolationModeLinear = 1,
  WICBitmapInterpolationModeCubic = 2,
  WICBitmapInterpolationModeFant = 3,
  WICBitmapInterpolationModeHighQualityCubic = 4
};

// Failure codes of the imaging component that the messages name.
inline constexpr HRESULT WINCODEC_ERR_WRONGSTATE = static_cast<HRESULT>(0x88982F04u);
inline constexpr HRESULT WINCODEC_ERR_INTERNALERROR = static_cast<HRESULT>(0x88982F48u);
inline constexpr HRESULT WINCODEC_ERR_UNSUPPORTEDOPERATION = static_cast<HRESULT>(0x88982F81u);

// The name of a failure code ("Unknown WinCodec Error" for others).
std::string NomCodeErreurWIC(HRESULT ACode);
std::string MessageErreurWIC(HRESULT ACode);

bool RedimensionnerImageWIC(TWICImage* AImage, int ALargeur, int AHauteur, int AMode);
bool RedimensionnerImageWICALargeur(TWICImage* AImage, int ALargeur, int AMode);
bool RedimensionnerImageWICAHauteur(TWICImage* AImage, int AHauteur, int AMode);
bool RedimensionnerImageWICDansBoite(TWICImage* AImage, int ALargeur, int AHauteur, int AMode);

// False when a side is below 2 or nothing would change; else AImage holds a copy (in JPEG
// form for a JPEG picture, else PNG).
[[nodiscard]] bool CopierEnImageWIC(const TGraphic& AGraphic, int ALargeur, int AHauteur, std::unique_ptr<TWICImage>& AImage);
// The graphic takes the image's picture; the image is freed whatever happens.
void ReprendreDepuisImageWIC(TGraphic& AGraphic, std::unique_ptr<TWICImage> AImage);
void RedimensionnerPngHauteQualite(TGraphic& AImage, int ALargeur, int AHauteur);
