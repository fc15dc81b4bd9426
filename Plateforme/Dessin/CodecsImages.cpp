/*
 * Turns PNG, JPEG, GIF, TIFF and BMP bytes held in memory into a TBitmap of 32-bit premultiplied
 * pixels (alpha in the top byte, then red, green and blue), and turns such a bitmap back into PNG
 * or JPEG bytes. PNG goes through libpng's simplified interface and JPEG through libjpeg; the
 * other three formats share one gdk-pixbuf path, with a header check in front of it for BMP. The
 * decoders fill a local bitmap and give it to the caller's only as their last step, so a decode
 * that throws leaves the caller's bitmap as it was.
 */
#include "Plateforme/Dessin/CodecsImages.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>
#include <stdio.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "Plateforme/Dessin/Bitmap.h"

namespace
{
void VerifierTaille(int64_t W, int64_t H)
{
  // The sides are tested before the product, so W * H is only computed for sides up to 32767 and
  // cannot overflow. 4096 x 4096 is exactly the pixel limit and passes; 4097 x 4096 is refused.
  if (W <= 0 || H <= 0 || W > CoteMaxImage || H > CoteMaxImage || W * H > PixelsMaxImage)
    throw EInvalidGraphic(CodecsImages_RS_ImageTropGrande_DD,
                          {static_cast<int>(std::min<int64_t>(W, INT32_MAX)), static_cast<int>(std::min<int64_t>(H, INT32_MAX))});
}

// Packs one straight-alpha pixel. A colour component never comes out larger than A, which
// EncoderJpeg relies on when it adds the white background.
uint32_t Premultiplier(uint8_t A, uint8_t R, uint8_t G, uint8_t B)
{
  // Adding 127 rounds to the nearest value: v = 200 with A = 128 gives (25600 + 127) / 255 = 100.
  auto p = [A](uint32_t v) { return (v * A + 127) / 255; };
  return (static_cast<uint32_t>(A) << 24) | (p(R) << 16) | (p(G) << 8) | p(B);
}

// The inverse of Premultiplier, though not an exact one: 200 at alpha 128 is stored as 100 and
// comes back as (25500 + 64) / 128 = 199.
void Depremultiplier(uint32_t P, uint8_t& A, uint8_t& R, uint8_t& G, uint8_t& B)
{
  A = static_cast<uint8_t>(P >> 24);
  // Alpha 0 keeps no colour and would divide by zero, so it gives black. The cap at 255 covers a
  // component larger than its alpha, which would wrap in the cast.
  auto d = [A](uint32_t v) -> uint8_t { return A == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + A / 2) / A)); };
  R = d((P >> 16) & 0xFF);
  G = d((P >> 8) & 0xFF);
  B = d(P & 0xFF);
}
}  // namespace

bool EstPng(const uint8_t* ADonnees, size_t ATaille)
{
  static const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The size is tested first, so memcmp never reads past a buffer shorter than the signature.
  return ATaille >= 8 && std::memcmp(ADonnees, Signature, 8) == 0;
}

bool EstJpeg(const uint8_t* ADonnees, size_t ATaille)
{
  // FF D8 is the start-of-image marker, and the third byte is the FF that opens the next marker.
  return ATaille >= 3 && ADonnees[0] == 0xFF && ADonnees[1] == 0xD8 && ADonnees[2] == 0xFF;
}

void DecoderPng(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage)
{
  png_image LImage;
  // libpng wants the structure zeroed and its version set before the first call on it.
  std::memset(&LImage, 0, sizeof LImage);
  LImage.version = PNG_IMAGE_VERSION;
  // This step reads the header only, so the dimensions can be checked before any pixel memory is
  // reserved.
  if (!png_image_begin_read_from_memory(&LImage, ADonnees, ATaille))
    throw EInvalidGraphic(CodecsImages_RS_PngIllisible_S, {std::string(LImage.message)});
  try {
    VerifierTaille(LImage.width, LImage.height);
  } catch (...) {
    // From a successful begin until the end of finish_read, the image holds libpng state that an
    // early exit must free.
    png_image_free(&LImage);
    throw;
  }
  // Straight into the bitmap's memory (B, G, R, A bytes on this machine), premultiplied after.
  LImage.format = PNG_FORMAT_BGRA;
  int W = static_cast<int>(LImage.width), H = static_cast<int>(LImage.height);
  TBitmap LRes(W, H);
  uint32_t* LPremiere = LRes.ScanLine(0);
  // The distance between two rows is measured from the bitmap itself instead of assumed to be W *
  // 4. A one-row image has no second row to measure, so the end of its only row stands in.
  png_int_32 LPas =
    static_cast<png_int_32>(reinterpret_cast<uint8_t*>(H > 1 ? LRes.ScanLine(1) : LPremiere + W) - reinterpret_cast<uint8_t*>(LPremiere));
  // On success libpng releases its own state here, which is why only the failure branch calls
  // png_image_free.
  if (!png_image_finish_read(&LImage, nullptr, LPremiere, LPas, nullptr)) {
    std::string LMessage = LImage.message;
    png_image_free(&LImage);
    throw EInvalidGraphic(CodecsImages_RS_PngIllisible_S, {LMessage});
  }
  for (int y = 0; y < H; ++y) {
    uint32_t* L = LRes.ScanLine(y);
    for (int x = 0; x < W; ++x) {
      // B, G, R, A bytes read as a little-endian word put alpha in the top byte, so the shifts
      // below pick A, R, G and B in that order.
      uint32_t p = L[x];
      L[x] =
        Premultiplier(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
    }
  }
  LRes.Modifie();
  // The last step, after everything that can throw, so AImage changes only when the whole picture
  // was decoded.
  AImage.Echanger(LRes);
}

// PNG stores straight alpha, so the pixels are first copied to an R, G, B, A byte buffer with the
// premultiplication undone, and that buffer is then encoded in two passes.
std::vector<uint8_t> EncoderPng(const TBitmap& AImage)
{
  png_image LImage;
  std::memset(&LImage, 0, sizeof LImage);
  LImage.version = PNG_IMAGE_VERSION;
  LImage.width = static_cast<png_uint_32>(AImage.Width());
  LImage.height = static_cast<png_uint_32>(AImage.Height());
  LImage.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> LPixels(static_cast<size_t>(AImage.Width()) * AImage.Height() * 4);
  for (int y = 0; y < AImage.Height(); ++y) {
    const uint32_t* L = AImage.ScanLine(y);
    uint8_t* D = LPixels.data() + static_cast<size_t>(y) * AImage.Width() * 4;
    // The arguments follow Depremultiplier's A, R, G, B order, while D is laid out as R, G, B, A;
    // hence D[3] comes first.
    for (int x = 0; x < AImage.Width(); ++x, D += 4)
      Depremultiplier(L[x], D[3], D[0], D[1], D[2]);
  }
  png_alloc_size_t LTaille = 0;
  // The first pass writes nothing and only sets LTaille to the size needed. The row stride of 0
  // tells libpng that the rows are packed, as they are in LPixels.
  if (!png_image_write_get_memory_size(LImage, LTaille, 0, LPixels.data(), 0, nullptr))
    throw EInvalidGraphic(CodecsImages_RS_PngIllisible_S, {std::string(LImage.message)});
  std::vector<uint8_t> LRes(LTaille);
  if (!png_image_write_to_memory(&LImage, LRes.data(), &LTaille, 0, LPixels.data(), 0, nullptr))
    throw EInvalidGraphic(CodecsImages_RS_PngIllisible_S, {std::string(LImage.message)});
  // The second pass sets LTaille to the bytes really written, so the vector is cut to that length.
  LRes.resize(LTaille);
  return LRes;
}

namespace
{
// Extends libjpeg's error manager with what QuitterJpeg needs to leave the library: a place to
// jump back to and room for the message.
struct TErreurJpeg
{
  // Must stay the first member: libjpeg only knows this address, and QuitterJpeg casts it back to
  // the whole structure.
  jpeg_error_mgr Gestionnaire;
  std::jmp_buf Retour;
  char Message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit never return. The text is formatted before the jump, while the
// library's object still holds the error's details.
void QuitterJpeg(j_common_ptr AInfo)
{
  auto* LErreur = reinterpret_cast<TErreurJpeg*>(AInfo->err);
  (*AInfo->err->format_message)(AInfo, LErreur->Message);
  std::longjmp(LErreur->Retour, 1);
}

// Drops warnings and traces, so nothing is printed and decoding goes on wherever libjpeg can
// continue by itself.
void AvertissementJpeg(j_common_ptr, int) {}
}  // namespace

// No C++ object with a destructor lives across setjmp in the two functions below: the
// pixels are kept in buffers created before it.
void DecoderJpeg(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage)
{
  jpeg_decompress_struct LInfo;
  TErreurJpeg LErreur;
  // jpeg_std_error fills in all the handlers, so the two replacements have to come after it.
  LInfo.err = jpeg_std_error(&LErreur.Gestionnaire);
  LErreur.Gestionnaire.error_exit = QuitterJpeg;
  LErreur.Gestionnaire.emit_message = AvertissementJpeg;
  LErreur.Message[0] = 0;
  std::vector<uint8_t> LLigne;
  TBitmap LRes;
  // Volatile because these are written after setjmp and read after a longjmp; an ordinary local
  // changed in between would have an indeterminate value.
  volatile bool LTropGrande = false;
  volatile int LW = 0, LH = 0;
  // Both libjpeg's errors and the size refusal below land here. The flag tells them apart, since a
  // refused size has no libjpeg message.
  if (setjmp(LErreur.Retour)) {
    jpeg_destroy_decompress(&LInfo);
    if (LTropGrande)
      throw EInvalidGraphic(CodecsImages_RS_ImageTropGrande_DD, {static_cast<int>(LW), static_cast<int>(LH)});
    throw EInvalidGraphic(CodecsImages_RS_JpegIllisible_S, {std::string(LErreur.Message)});
  }
  jpeg_create_decompress(&LInfo);
  jpeg_mem_src(&LInfo, ADonnees, static_cast<unsigned long>(ATaille));
  jpeg_read_header(&LInfo, TRUE);
  // JDIMENSION is unsigned, so the value is capped before the cast to int; otherwise a huge width
  // could turn negative.
  LW = static_cast<int>(std::min<JDIMENSION>(LInfo.image_width, INT32_MAX));
  LH = static_cast<int>(std::min<JDIMENSION>(LInfo.image_height, INT32_MAX));
  if (LW <= 0 || LH <= 0 || LW > CoteMaxImage || LH > CoteMaxImage ||
      static_cast<int64_t>(LW) * static_cast<int64_t>(LH) > PixelsMaxImage) {
    LTropGrande = true;
    // Jumps rather than throws, so that the decompressor is destroyed in one place for all
    // failures.
    std::longjmp(LErreur.Retour, 1);
  }
  // libjpeg converts YCCK to CMYK but not to RGB, so four-ink files are taken as CMYK and turned
  // into RGB by hand in the loop.
  bool LCmjn = LInfo.jpeg_color_space == JCS_CMYK || LInfo.jpeg_color_space == JCS_YCCK;
  LInfo.out_color_space = LCmjn ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&LInfo);
  // The output dimensions and component count are settled by jpeg_start_decompress, so the row
  // buffer is sized after it: 3 bytes a pixel for RGB, 4 for CMYK.
  LLigne.resize(static_cast<size_t>(LInfo.output_width) * LInfo.output_components);
  LRes.SetSize(static_cast<int>(LInfo.output_width), static_cast<int>(LInfo.output_height));
  while (LInfo.output_scanline < LInfo.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    int y = static_cast<int>(LInfo.output_scanline);
    JSAMPROW LRangee = LLigne.data();
    jpeg_read_scanlines(&LInfo, &LRangee, 1);
    uint32_t* L = LRes.ScanLine(y);
    const uint8_t* S = LLigne.data();
    for (JDIMENSION x = 0; x < LInfo.output_width; ++x) {
      if (LCmjn) {
        // Adobe writes CMYK inverted: each component already is 255 - ink.
        uint32_t K = S[3];
        // With inverted components, multiplying by K darkens the colour: S[0] = 200 and K = 128
        // give 200 * 128 / 255 = 100. Alpha is 255, so Premultiplier changes nothing.
        L[x] = Premultiplier(255, static_cast<uint8_t>(S[0] * K / 255), static_cast<uint8_t>(S[1] * K / 255),
                             static_cast<uint8_t>(S[2] * K / 255));
        S += 4;
      } else {
        L[x] = Premultiplier(255, S[0], S[1], S[2]);
        S += 3;
      }
    }
  }
  jpeg_finish_decompress(&LInfo);
  jpeg_destroy_decompress(&LInfo);
  LRes.Modifie();
  AImage.Echanger(LRes);
}

// Flattens the bitmap onto white as packed RGB rows, all before setjmp, then has libjpeg compress
// them into a memory block it allocates itself.
std::vector<uint8_t> EncoderJpeg(const TBitmap& AImage, int AQualite)
{
  int W = AImage.Width(), H = AImage.Height();
  std::vector<uint8_t> LPixels(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y) {
    const uint32_t* L = AImage.ScanLine(y);
    uint8_t* D = LPixels.data() + static_cast<size_t>(y) * W * 3;
    for (int x = 0; x < W; ++x, D += 3) {
      // Premultiplied over white: c + (255 - a).
      uint32_t p = L[x], a = p >> 24;
      // Half-transparent red (a = 128, red 128) gives 128 + 127 = 255 for red and 0 + 127 = 127
      // for green and blue. The sum stays within 255 because a premultiplied component is at most
      // a.
      D[0] = static_cast<uint8_t>(((p >> 16) & 0xFF) + 255 - a);
      D[1] = static_cast<uint8_t>(((p >> 8) & 0xFF) + 255 - a);
      D[2] = static_cast<uint8_t>((p & 0xFF) + 255 - a);
    }
  }
  jpeg_compress_struct LInfo;
  TErreurJpeg LErreur;
  LInfo.err = jpeg_std_error(&LErreur.Gestionnaire);
  LErreur.Gestionnaire.error_exit = QuitterJpeg;
  LErreur.Message[0] = 0;
  // The pointer itself is volatile, since it is set after setjmp and read again in the error
  // branch.
  unsigned char* volatile LSortie = nullptr;
  unsigned long LTaille = 0;
  if (setjmp(LErreur.Retour)) {
    jpeg_destroy_compress(&LInfo);
    free(LSortie);
    throw EInvalidGraphic(CodecsImages_RS_JpegIllisible_S, {std::string(LErreur.Message)});
  }
  jpeg_create_compress(&LInfo);
  jpeg_mem_dest(&LInfo, const_cast<unsigned char**>(&LSortie), &LTaille);
  LInfo.image_width = static_cast<JDIMENSION>(W);
  LInfo.image_height = static_cast<JDIMENSION>(H);
  LInfo.input_components = 3;
  LInfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&LInfo);
  // Quality outside 1 to 100 is clamped, not refused.
  jpeg_set_quality(&LInfo, std::clamp(AQualite, 1, 100), TRUE);
  jpeg_start_compress(&LInfo, TRUE);
  while (LInfo.next_scanline < LInfo.image_height) {
    // next_scanline is advanced by jpeg_write_scanlines, so it serves as both the loop counter and
    // the row index.
    JSAMPROW LRangee = LPixels.data() + static_cast<size_t>(LInfo.next_scanline) * W * 3;
    jpeg_write_scanlines(&LInfo, &LRangee, 1);
  }
  // Finishing flushes the last bytes and sets the final LSortie and LTaille, so neither is read
  // before this call.
  jpeg_finish_compress(&LInfo);
  jpeg_destroy_compress(&LInfo);
  std::vector<uint8_t> LRes(LSortie, LSortie + LTaille);
  // The block came from libjpeg's malloc, hence free and not delete; LRes already has its own
  // copy.
  free(LSortie);
  return LRes;
}

namespace
{
// What the size callback of the loader saw: a picture over the bounds makes it stop before it
// allocates the pixels.
struct TControleTaille
{
  int64_t Largeur = 0;
  int64_t Hauteur = 0;
  bool TropGrande = false;
};

// Called by the loader once it knows the dimensions. It only records a refusal, because a C++
// exception must not pass through the C library; DecoderParPixbuf throws afterwards.
void SurTaillePreparee(GdkPixbufLoader* ALoader, int ALargeur, int AHauteur, gpointer AControle)
{
  auto* LControle = static_cast<TControleTaille*>(AControle);
  LControle->Largeur = ALargeur;
  LControle->Hauteur = AHauteur;
  if (ALargeur <= 0 || AHauteur <= 0 || ALargeur > CoteMaxImage || AHauteur > CoteMaxImage ||
      static_cast<int64_t>(ALargeur) * AHauteur > PixelsMaxImage) {
    LControle->TropGrande = true;
    // a size of 0 tells the loader to allocate nothing more: it will be closed
    gdk_pixbuf_loader_set_size(ALoader, 0, 0);
  }
}

// Feeds all the bytes to a loader fixed to one format, then copies its pixbuf into a bitmap. The
// loader owns the pixbuf, so every way out after its creation unrefs the loader, and only once the
// pixels are no longer needed.
void DecoderParPixbuf(const char* AType, const char* ANomFormat, const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage)
{
  GError* LErreur = nullptr;
  GdkPixbufLoader* LLoader = gdk_pixbuf_loader_new_with_type(AType, &LErreur);
  // Takes the text out of LErreur, then frees it and sets it to null. The fallback text serves
  // when the library gave no error, as with empty input.
  auto LMessage = [&]() {
    std::string LTexte = LErreur && LErreur->message ? LErreur->message : "données incomplètes";
    if (LErreur)
      g_error_free(LErreur);
    LErreur = nullptr;
    return LTexte;
  };
  if (!LLoader)
    throw EInvalidGraphic(CodecsImages_RS_ImageIllisible_SS, {std::string(ANomFormat), LMessage()});
  TControleTaille LControle;
  // The handler keeps the address of this local, which must therefore outlive the write and the
  // close.
  g_signal_connect(LLoader, "size-prepared", G_CALLBACK(SurTaillePreparee), &LControle);
  bool LEcrit = ATaille > 0 && gdk_pixbuf_loader_write(LLoader, ADonnees, ATaille, &LErreur);
  // A loader must be closed even after a failed write. LErreur is then already set, and GLib does
  // not allow a second error on top of it, so null is passed.
  bool LFerme = gdk_pixbuf_loader_close(LLoader, LEcrit ? &LErreur : nullptr);
  if (LControle.TropGrande) {
    if (LErreur)
      g_error_free(LErreur);
    g_object_unref(LLoader);
    // Applies the same bounds as the callback, so it throws here. The refusal is handled before
    // the general failure so that the message gives the dimensions.
    VerifierTaille(LControle.Largeur, LControle.Hauteur);
  }
  GdkPixbuf* LPixbuf = LEcrit && LFerme ? gdk_pixbuf_loader_get_pixbuf(LLoader) : nullptr;
  if (!LPixbuf) {
    std::string LTexte = LMessage();
    g_object_unref(LLoader);
    throw EInvalidGraphic(CodecsImages_RS_ImageIllisible_SS, {std::string(ANomFormat), LTexte});
  }
  int W = gdk_pixbuf_get_width(LPixbuf), H = gdk_pixbuf_get_height(LPixbuf);
  int LCanaux = gdk_pixbuf_get_n_channels(LPixbuf);
  bool LAlpha = gdk_pixbuf_get_has_alpha(LPixbuf);
  // The copy loop reads 8-bit R, G, B and an optional alpha, so any other layout is refused.
  if (gdk_pixbuf_get_colorspace(LPixbuf) != GDK_COLORSPACE_RGB || gdk_pixbuf_get_bits_per_sample(LPixbuf) != 8 ||
      LCanaux != (LAlpha ? 4 : 3)) {
    g_object_unref(LLoader);
    throw EInvalidGraphic(CodecsImages_RS_ImageIllisible_SS, {std::string(ANomFormat), std::string("format de pixels inattendu")});
  }
  try {
    // Checked again on the real pixbuf, whose dimensions size the bitmap.
    VerifierTaille(W, H);
  } catch (...) {
    g_object_unref(LLoader);
    throw;
  }
  int LPas = gdk_pixbuf_get_rowstride(LPixbuf);
  const guchar* LPixels = gdk_pixbuf_read_pixels(LPixbuf);
  TBitmap LRes(W, H);
  for (int y = 0; y < H; ++y) {
    // Rows may be padded, so each one starts at a multiple of the rowstride, not of W * LCanaux.
    const guchar* S = LPixels + static_cast<size_t>(y) * LPas;
    uint32_t* D = LRes.ScanLine(y);
    for (int x = 0; x < W; ++x, S += LCanaux)
      D[x] = Premultiplier(LAlpha ? S[3] : 255, S[0], S[1], S[2]);
  }
  LRes.Modifie();
  g_object_unref(LLoader);
  AImage.Echanger(LRes);
}
}  // namespace

void DecoderGif(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage) { DecoderParPixbuf("gif", "GIF", ADonnees, ATaille, AImage); }

void DecoderTiff(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage) { DecoderParPixbuf("tiff", "TIFF", ADonnees, ATaille, AImage); }

namespace
{
// The pixbuf loader trusts the figures of a BMP's headers and reserves what they give before it
// reads anything further: an information header said to be 4 GB long, pixels said to start 2 GB
// into a 70-byte file, a palette of four thousand million colours or a row 64 million pixels wide
// would each be allocated. Figures that no readable image holds are refused here.
void ControlerEnTetesBmp(const uint8_t* ADonnees, size_t ATaille)
{
  auto LRefuser = [](const char* ARaison) {
    throw EInvalidGraphic(CodecsImages_RS_ImageIllisible_SS, {std::string("BMP"), std::string(ARaison)});
  };
  // BMP fields are little-endian and may be unaligned, so they are put together byte by byte: 36
  // 00 gives 0x0036 = 54.
  auto LMot16 = [ADonnees](size_t APosition) {
    return static_cast<uint32_t>(ADonnees[APosition]) | static_cast<uint32_t>(ADonnees[APosition + 1]) << 8;
  };
  auto LMot32 = [&](size_t APosition) { return LMot16(APosition) | LMot16(APosition + 2) << 16; };
  constexpr size_t CDebutPixels = 10;
  constexpr size_t CDebutEnTete = 14;
  // Shorter files reach the loader, which says they are incomplete.
  if (ATaille < CDebutEnTete + 4)
    return;
  const uint32_t LPixels = LMot32(CDebutPixels);
  const uint32_t LTailleEnTete = LMot32(CDebutEnTete);
  // The known information headers run from 12 bytes (OS/2) to 124 (version 5).
  if (LTailleEnTete < 12 || LTailleEnTete > 124)
    LRefuser("en-tête de taille incorrecte");
  if (LPixels > ATaille)
    LRefuser("début des pixels hors du fichier");
  const bool LOs2 = LTailleEnTete == 12;
  // Sizes, then bits per pixel: 26 bytes in the OS/2 header, 30 in the others.
  if (ATaille < CDebutEnTete + LTailleEnTete || ATaille < (LOs2 ? 26u : 30u))
    return;
  // The OS/2 header has unsigned 16-bit sides; the others have signed 32-bit ones, where a
  // negative height means that the rows run from top to bottom.
  const int64_t LLargeur = LOs2 ? static_cast<int64_t>(LMot16(18)) : static_cast<int32_t>(LMot32(18));
  const int64_t LHauteur = LOs2 ? static_cast<int64_t>(LMot16(20)) : static_cast<int32_t>(LMot32(22));
  const uint32_t LBits = LOs2 ? LMot16(24) : LMot16(28);
  if (LLargeur <= 0 || LHauteur == 0)
    LRefuser("image sans largeur ou sans hauteur");
  // The height is negated as a 64-bit value, so even the smallest 32-bit integer has a valid
  // opposite.
  VerifierTaille(LLargeur, LHauteur < 0 ? -LHauteur : LHauteur);
  if (LBits != 1 && LBits != 4 && LBits != 8 && LBits != 16 && LBits != 24 && LBits != 32)
    LRefuser("nombre de bits par pixel incorrect");
  // The colour count sits at bytes 46 to 49, hence the size tests. With 4 bits per pixel, 16
  // colours pass and 17 are refused.
  if (!LOs2 && LTailleEnTete >= 40 && ATaille >= 50 && LBits <= 8 && LMot32(46) > (1u << LBits))
    LRefuser("palette plus grande que les couleurs possibles");
}
}  // namespace

void DecoderBmp(const uint8_t* ADonnees, size_t ATaille, TBitmap& AImage)
{
  // Has to run first: once the loader has the bytes, it acts on the header's figures.
  ControlerEnTetesBmp(ADonnees, ATaille);
  DecoderParPixbuf("bmp", "BMP", ADonnees, ATaille, AImage);
}
