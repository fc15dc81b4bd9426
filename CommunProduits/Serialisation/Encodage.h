#pragma once
// Text encodings of the formatters: strings are UTF-8 inside the program and become the bytes
// of an encoding only where they are written (UTF-8 for every binary formatter, UTF-16 little
// endian where a peer or a file asks for it).
//
//   TBytes LOctets = TEncodage::UTF8().Encoder("abc");
//   std::string LTexte = TEncodage::UTF8().Decoder(LOctets.data(), LOctets.size());

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::vector<uint8_t>;

class TEncodage
{
public:
  virtual ~TEncodage() = default;

  virtual std::string Nom() const = 0;
  // The bytes of a UTF-8 text in this encoding, without byte-order mark or terminator.
  virtual TBytes Encoder(std::string_view ATexte) const = 0;
  // The UTF-8 text of bytes of this encoding; a sequence that is not valid in it becomes
  // U+FFFD, so that a text read from outside is always valid UTF-8.
  virtual std::string Decoder(const uint8_t* AOctets, size_t ATaille) const = 0;
  virtual bool EstUTF8() const { return false; }

  static const TEncodage& UTF8();
  // UTF-16 little endian (the platform's "Unicode" encoding).
  static const TEncodage& Unicode();
};

// A UTF-8 text made valid: every ill-formed sequence replaced by U+FFFD.
std::string UTF8Valide(std::string_view AOctets);
// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool EstUTF8Valide(std::string_view AOctets);
// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value above U+10FFFF).
void AjouterUTF8(std::string& ADestination, uint32_t ACodePoint);
// The code points of a UTF-8 text (already valid).
std::u32string CodePointsUTF8(std::string_view ATexte);
