#pragma once
// The platform's text encodings: UTF-8, UTF-16 little- and big-endian, and the Windows code
// pages (over iconv). Texts are the system's UTF-8 strings; encoding a character that the code
// page cannot hold writes its best-fit letter (é → e) or "?", as the platform's converter does;
// decoding a byte sequence that is not valid gives U+FFFD.
//
//   std::vector<uint8_t> LOctets = TEncoding::UTF8().GetBytes("été");
//   std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Encodage_RS_PageDeCodeInconnue_D, "La page de code %d n'est pas prise en charge.");

class TEncoding
{
public:
  TEncoding() = default;
  TEncoding(const TEncoding&) = delete;
  TEncoding& operator=(const TEncoding&) = delete;
  virtual ~TEncoding() = default;

  virtual uint32_t CodePage() const = 0;
  // The byte-order mark written before a text; empty for code pages.
  virtual std::vector<uint8_t> GetPreamble() const { return {}; }
  virtual std::vector<uint8_t> GetBytes(std::string_view ATexte) const = 0;
  virtual std::string GetString(const uint8_t* AOctets, size_t ATaille) const = 0;
  std::string GetString(const std::vector<uint8_t>& AOctets) const { return GetString(AOctets.data(), AOctets.size()); }

  // Shared encodings, never freed by their users.
  static const TEncoding& UTF8();
  static const TEncoding& Unicode();  // UTF-16 little-endian
  static const TEncoding& BigEndianUnicode();  // UTF-16 big-endian
  static const TEncoding& ASCII();  // code page 20127
  // The encoding of texts that carry no byte-order mark: UTF-8, as on every Linux system.
  static const TEncoding& Default();
  static bool IsStandardEncoding(const TEncoding* AEncodage);

  // A new encoding for a Windows code page (65001, 1200 and 1201 included); raises
  // ENotSupportedException for a code page that the system cannot convert.
  static std::unique_ptr<TEncoding> GetEncoding(uint32_t ACodePage);
};

// The encoding that the byte-order mark at the start of AOctets names (UTF-8, UTF-16 LE, UTF-16
// BE), else ADefaut (nil: TEncoding::Default()); returns the length of the mark found, 0 for none.
// AEncodage is a shared encoding or ADefaut: its user never frees it (the encodings of code
// pages belong to whoever asked GetEncoding for them).
size_t DetecterEncodage(const uint8_t* AOctets, size_t ATaille, const TEncoding*& AEncodage, const TEncoding* ADefaut);
// The text as it comes back from AEncodage: each character the encoding cannot hold is replaced
// as the encoding replaces it (its best-fit letter or "?").
std::string ConvertirParEncodage(std::string_view ATexte, const TEncoding& AEncodage);
