/*
 * Converts text between the program's UTF-8 strings and the bytes of two encodings, and holds the
 * UTF-8 routines that both rest on. LongueurSequence is the single judge of what is well formed:
 * validation, repair and code point extraction all walk a string by the lengths it returns, and
 * step one byte where it returns 0. AjouterUTF8 does the reverse and turns surrogates and
 * out-of-range values into U+FFFD. The two encoding classes have no fields, so one shared constant
 * instance of each is enough.
 */
#include "CommunProduits/Serialisation/Encodage.h"

namespace
{
// Length of the well-formed sequence at APos, 0 when it is ill-formed (RFC 3629 table).
size_t LongueurSequence(std::string_view s, size_t APos, uint32_t& ACodePoint)
{
  // Bytes go through uint8_t because char may be signed, and 0xE2 would then compare as a negative
  // number. APos must be below s.size(), as the lead byte is read without a check.
  auto o = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  uint8_t c = o(APos);
  size_t n = s.size() - APos;
  if (c < 0x80) {
    ACodePoint = c;
    return 1;
  }
  // Tests the bound before it reads, so a sequence cut off by the end of the string is ill-formed
  // and nothing past the end is touched.
  auto Suite = [&](size_t i, uint8_t bas = 0x80, uint8_t haut = 0xBF) { return i < n && o(APos + i) >= bas && o(APos + i) <= haut; };
  // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
  if (c >= 0xC2 && c <= 0xDF && Suite(1)) {
    ACodePoint = ((c & 0x1Fu) << 6) | (o(APos + 1) & 0x3Fu);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    // Only the second byte has a narrowed range. After E0 it starts at A0, which bars overlong
    // forms of values below 0x800; after ED it stops at 9F, which bars the surrogates D800 to
    // DFFF.
    uint8_t bas = c == 0xE0 ? 0xA0 : 0x80, haut = c == 0xED ? 0x9F : 0xBF;
    if (Suite(1, bas, haut) && Suite(2)) {
      ACodePoint = ((c & 0x0Fu) << 12) | ((o(APos + 1) & 0x3Fu) << 6) | (o(APos + 2) & 0x3Fu);
      return 3;
    }
    return 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    // After F0 the second byte starts at 90, which bars values below 0x10000; after F4 it stops at
    // 8F, which keeps the result at or below 0x10FFFF.
    uint8_t bas = c == 0xF0 ? 0x90 : 0x80, haut = c == 0xF4 ? 0x8F : 0xBF;
    if (Suite(1, bas, haut) && Suite(2) && Suite(3)) {
      ACodePoint = ((c & 0x07u) << 18) | ((o(APos + 1) & 0x3Fu) << 12) | ((o(APos + 2) & 0x3Fu) << 6) | (o(APos + 3) & 0x3Fu);
      return 4;
    }
  }
  // Reached by stray continuation bytes, C0, C1, F5 and above, and by incomplete sequences.
  // ACodePoint is left unset, so callers must test for 0 before using it.
  return 0;
}

class TEncodageUTF8 final : public TEncodage
{
public:
  std::string Nom() const override { return "UTF-8"; }
  // Copies the bytes without validating them; the repair of ill-formed input takes place in
  // Decoder.
  TBytes Encoder(std::string_view ATexte) const override { return TBytes(ATexte.begin(), ATexte.end()); }
  std::string Decoder(const uint8_t* AOctets, size_t ATaille) const override
  {
    return UTF8Valide(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  }
  bool EstUTF8() const override { return true; }
};

class TEncodageUnicode final : public TEncodage
{
public:
  std::string Nom() const override { return "UTF-16LE"; }
  TBytes Encoder(std::string_view ATexte) const override
  {
    TBytes LRes;
    LRes.reserve(ATexte.size() * 2);
    auto LUnite = [&](uint32_t u) {
      LRes.push_back(static_cast<uint8_t>(u & 0xFF));
      LRes.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (char32_t cp : CodePointsUTF8(UTF8Valide(ATexte))) {
      if (cp >= 0x10000) {
        // Splits a code point above U+FFFF into a surrogate pair. U+1F600 less 0x10000 is 0xF600,
        // which gives D83D then DE00, written as the bytes 3D D8 00 DE.
        cp -= 0x10000;
        LUnite(0xD800 + (cp >> 10));
        LUnite(0xDC00 + (cp & 0x3FF));
      } else
        LUnite(cp);
    }
    return LRes;
  }
  std::string Decoder(const uint8_t* AOctets, size_t ATaille) const override
  {
    std::string LRes;
    LRes.reserve(ATaille);
    size_t i = 0;
    auto LUnite = [&](size_t j) { return static_cast<uint32_t>(AOctets[j] | (AOctets[j + 1] << 8)); };
    // Written as i + 1 < ATaille because ATaille - 1 would wrap round for an empty input.
    for (; i + 1 < ATaille; i += 2) {
      uint32_t u = LUnite(i);
      // A high surrogate needs two more bytes after its own unit. If the next unit is not a low
      // surrogate, only the first is consumed and the next one is decoded on its own.
      if (u >= 0xD800 && u <= 0xDBFF && i + 3 < ATaille) {
        uint32_t v = LUnite(i + 2);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          AjouterUTF8(LRes, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
          i += 2;
          continue;
        }
      }
      AjouterUTF8(LRes, u);  // a lone surrogate becomes U+FFFD
    }
    // An odd length leaves one byte over, which is reported as U+FFFD and not dropped.
    if (i < ATaille)
      AjouterUTF8(LRes, 0xFFFD);
    return LRes;
  }
};
}  // namespace

const TEncodage& TEncodage::UTF8()
{
  static const TEncodageUTF8 LEncodage;
  return LEncodage;
}

const TEncodage& TEncodage::Unicode()
{
  static const TEncodageUnicode LEncodage;
  return LEncodage;
}

void AjouterUTF8(std::string& ADestination, uint32_t c)
{
  // Replacing the value first means the branches below can only produce well-formed sequences. As
  // an example, U+20AC takes the three-byte branch and gives E2 82 AC.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    c = 0xFFFD;
  if (c < 0x80)
    ADestination += static_cast<char>(c);
  else if (c < 0x800) {
    ADestination += static_cast<char>(0xC0 | (c >> 6));
    ADestination += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    ADestination += static_cast<char>(0xE0 | (c >> 12));
    ADestination += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ADestination += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ADestination += static_cast<char>(0xF0 | (c >> 18));
    ADestination += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    ADestination += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ADestination += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool EstUTF8Valide(std::string_view s)
{
  uint32_t cp;
  for (size_t i = 0; i < s.size();) {
    if (static_cast<uint8_t>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t n = LongueurSequence(s, i, cp);
    if (n == 0)
      return false;
    i += n;
  }
  return true;
}

std::string UTF8Valide(std::string_view s)
{
  if (EstUTF8Valide(s))
    return std::string(s);
  std::string LRes;
  // A replaced byte grows from one to three, so the 8 spare bytes absorb four replacements before
  // the string may have to reallocate.
  LRes.reserve(s.size() + 8);
  uint32_t cp;
  for (size_t i = 0; i < s.size();) {
    size_t n = LongueurSequence(s, i, cp);
    if (n == 0) {
      AjouterUTF8(LRes, 0xFFFD);
      // Skips a single byte and tries again from the next one, so a valid character after a bad
      // byte is kept. A truncated E2 82 therefore yields two U+FFFD.
      ++i;
    } else {
      LRes.append(s.substr(i, n));
      i += n;
    }
  }
  return LRes;
}

std::u32string CodePointsUTF8(std::string_view s)
{
  std::u32string LRes;
  uint32_t cp;
  for (size_t i = 0; i < s.size();) {
    size_t n = LongueurSequence(s, i, cp);
    // Ill-formed input is tolerated with the same one-byte step as UTF8Valide, so the result
    // matches that of the repaired string.
    if (n == 0) {
      LRes += U'\uFFFD';
      ++i;
    } else {
      LRes += static_cast<char32_t>(cp);
      i += n;
    }
  }
  return LRes;
}
