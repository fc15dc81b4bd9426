#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) decoding and encoding of bitmaps, and GIF, TIFF and BMP
// decoding (gdk-pixbuf, each with its own loader only, never guessed from the bytes). Decoders read
// outside input: they check every size before allocating and raise EInvalidGraphic with a
// French message on a damaged or oversized file.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Exception.h"

class TBitmap;

VN_DECLARER_EXCEPTION(EInvalidGraphic, Exception);

VN_RESOURCESTRING(CodecsImages_RS_PngIllisible_S, "Image PNG illisible : %s");
VN_RESOURCESTRING(CodecsImages_RS_JpegIllisible_S, "Image JPEG illisible : %s");
VN_RESOURCESTRING(CodecsImages_RS_FormatInconnu, "Format d'image inconnu.");
VN_RESOURCESTRING(CodecsImages_RS_ImageIllisible_SS, "Image %s illisible : %s");
VN_RESOURCESTRING(CodecsImages_RS_ImageTropGrande_DD, "Image trop grande (%d × %d pixels).");
VN_RESOURCESTRING(CodecsImages_RS_EcritureImpossible_S, "Impossible d'écrire l'image %s.");
VN_RESOURCESTRING(CodecsImages_RS_LectureImpossible_S, "Impossible de lire l'image %s.");

// Largest side and largest pixel count accepted from a file.
constexpr int CoteMaxImage = 32767;
constexpr int64_t PixelsMaxImage = 16LL * 1024 * 1024;

bool EstPng(const uint8_t* ADonnees, size_t ATaille);
bool EstJpeg(const uint8_t* ADonnees, size_t ATaille);

void DecoderPng(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage);
std::vector<uint8_t> EncoderPng(const TBitmap& AImage);
// Transparent pixels are composed on white (JPEG has no alpha).
void DecoderJpeg(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage);
std::vector<uint8_t> EncoderJpeg(const TBitmap& AImage, int AQualite = 90);
// The first picture of an animated GIF or of a TIFF with several pages.
void DecoderGif(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage);
void DecoderTiff(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage);
void DecoderBmp(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage);
