/*
 * Converts between the system's UTF-8 strings and bytes in UTF-8, UTF-16 or a code page.
 * GetEncoding picks the implementation from the code page number: UTF-8 and UTF-16 are handled
 * directly, and other numbers go to a pair of iconv descriptors, one for each direction. The
 * shared encodings are function-local statics, so their addresses are stable; IsStandardEncoding
 * relies on this, and DetecterEncodage hands those same objects out.
 */
#include "CommunProduits/Fondation/Encodage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Text and bytes have the same form here, so both directions come down to one pass of
// NettoyerUtf8.
class TEncodageUtf8 : public TEncoding
{
public:
  uint32_t CodePage() const override { return 65001; }
  std::vector<uint8_t> GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
  std::vector<uint8_t> GetBytes(std::string_view ATexte) const override
  {
    std::string LValide = NettoyerUtf8(ATexte);
    return {LValide.begin(), LValide.end()};
  }
  std::string GetString(const uint8_t* AOctets, size_t ATaille) const override
  {
    return NettoyerUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  }
};

// One class serves both byte orders; the flag set at construction decides the code page number,
// the mark and the order of the two bytes of each unit.
class TEncodageUtf16 : public TEncoding
{
public:
  explicit TEncodageUtf16(bool AGrosBoutiste) : FGrosBoutiste(AGrosBoutiste) {}
  uint32_t CodePage() const override { return FGrosBoutiste ? 1201 : 1200; }
  std::vector<uint8_t> GetPreamble() const override
  {
    return FGrosBoutiste ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
  }
  std::vector<uint8_t> GetBytes(std::string_view ATexte) const override
  {
    std::u16string LUnites = Utf8VersUtf16(ATexte);
    std::vector<uint8_t> LRes;
    LRes.reserve(LUnites.size() * 2);
    for (char16_t u : LUnites) {
      // For U+00E9, LFort is 00 and LFaible is E9: big-endian writes 00 E9, little-endian E9 00. A
      // character beyond U+FFFF is two units, each swapped on its own.
      auto LFort = static_cast<uint8_t>(u >> 8), LFaible = static_cast<uint8_t>(u & 0xFF);
      LRes.push_back(FGrosBoutiste ? LFort : LFaible);
      LRes.push_back(FGrosBoutiste ? LFaible : LFort);
    }
    return LRes;
  }
  std::string GetString(const uint8_t* AOctets, size_t ATaille) const override
  {
    std::u16string LUnites;
    LUnites.reserve(ATaille / 2 + 1);
    // Writing the test as i + 1 < ATaille keeps it right for an empty input, where ATaille - 1
    // would wrap round. With 3 bytes the loop reads one unit and leaves the last byte to the test
    // below.
    for (size_t i = 0; i + 1 < ATaille; i += 2)
      LUnites.push_back(static_cast<char16_t>(FGrosBoutiste ? (AOctets[i] << 8) | AOctets[i + 1] : (AOctets[i + 1] << 8) | AOctets[i]));
    std::string LRes = Utf16VersUtf8(LUnites);
    if (ATaille % 2)  // half a code unit at the end
      AjouterCaractereUtf8(LRes, CaractereRemplacement);
    return LRes;
  }

private:
  bool FGrosBoutiste;
};

// The result is either a literal or a pointer into ATampon, so the caller must keep ATampon alive
// and unchanged while using it. 28605 gives "ISO-8859-15" and 1252 gives "CP1252".
const char* NomIconv(uint32_t ACodePage, std::string& ATampon)
{
  switch (ACodePage) {
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 10000: return "MACINTOSH";
    case 50220: return "ISO-2022-JP";
    case 51932: return "EUC-JP";
    case 54936: return "GB18030";
    case 936: return "GBK";
    case 950: return "BIG5";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    default: break;
  }
  if (ACodePage >= 28591 && ACodePage <= 28605) {
    ATampon = "ISO-8859-" + std::to_string(ACodePage - 28590);
    return ATampon.c_str();
  }
  ATampon = "CP" + std::to_string(ACodePage);
  return ATampon.c_str();
}

// A code page through iconv. One converter each way, used under a lock: iconv descriptors
// keep state and the shared encodings may be used from any thread.
class TEncodagePageDeCode : public TEncoding
{
public:
  // Takes ownership of both descriptors, which the destructor closes; the base class forbids
  // copying, so they are not closed twice.
  TEncodagePageDeCode(uint32_t ACodePage, iconv_t AVers, iconv_t ADepuis) : FCodePage(ACodePage), FVers(AVers), FDepuis(ADepuis) {}
  ~TEncodagePageDeCode() override
  {
    iconv_close(FVers);
    iconv_close(FDepuis);
  }
  uint32_t CodePage() const override { return FCodePage; }

  std::vector<uint8_t> GetBytes(std::string_view ATexte) const override
  {
    // Cleaning first means that iconv stops at the start of a whole character, which
    // LireCaractereUtf8 can then read. The copy also provides the mutable buffer that iconv's
    // signature asks for.
    std::string LSource = NettoyerUtf8(ATexte);
    std::vector<uint8_t> LRes;
    LRes.reserve(LSource.size());
    std::lock_guard LVerrou(FVerrou);
    // The descriptor is reused from call to call, so it is put back in its initial state before
    // each text.
    iconv(FVers, nullptr, nullptr, nullptr, nullptr);
    char* LEntree = LSource.data();
    size_t LReste = LSource.size();
    char LTampon[4096];
    while (LReste > 0) {
      char* LSortie = LTampon;
      size_t LPlace = sizeof(LTampon);
      // iconv moves LEntree and lowers LReste as it goes, so what it converted before stopping is
      // kept and the next turn resumes from there. E2BIG only means that LTampon is full.
      size_t r = iconv(FVers, &LEntree, &LReste, &LSortie, &LPlace);
      LRes.insert(LRes.end(), LTampon, LSortie);
      if (r != static_cast<size_t>(-1) || errno == E2BIG)
        continue;
      // a character that the page cannot hold: its best fit, else "?"
      size_t i = static_cast<size_t>(LEntree - LSource.data());
      size_t LDebut = i;
      char32_t LApproche = CaractereAsciiApproche(LireCaractereUtf8(LSource, i));
      // The refused character is skipped whole, or the loop would stop on it again without end.
      // For "é" on the ASCII page, i - LDebut is 2 bytes and "e" is written in their place.
      LEntree += i - LDebut;
      LReste -= i - LDebut;
      std::string LRemplacement(1, LApproche ? static_cast<char>(LApproche) : '?');
      // The replacement goes through the same descriptor, so a stateful page writes it in its
      // current shift state. If even "?" is refused, the character leaves nothing in the output.
      if (!Convertir(FVers, LRemplacement, LRes))
        Convertir(FVers, "?", LRes);
    }
    Convertir(FVers, {}, LRes);  // the shift back to the initial state of stateful pages
    return LRes;
  }

  std::string GetString(const uint8_t* AOctets, size_t ATaille) const override
  {
    std::string LRes;
    LRes.reserve(ATaille);
    std::lock_guard LVerrou(FVerrou);
    iconv(FDepuis, nullptr, nullptr, nullptr, nullptr);
    auto* LEntree = const_cast<char*>(reinterpret_cast<const char*>(AOctets));
    size_t LReste = ATaille;
    char LTampon[1024];
    while (LReste > 0) {
      char* LSortie = LTampon;
      size_t LPlace = sizeof(LTampon);
      size_t r = iconv(FDepuis, &LEntree, &LReste, &LSortie, &LPlace);
      LRes.append(LTampon, static_cast<size_t>(LSortie - LTampon));
      // Both an invalid sequence and one cut short by the end of the input come here. One byte is
      // dropped and the state reset, so decoding resumes at the very next byte; the characters
      // decoded before the stop are already in LRes.
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        // a byte that starts no character of the page
        AjouterCaractereUtf8(LRes, CaractereRemplacement);
        ++LEntree;
        --LReste;
        iconv(FDepuis, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return NettoyerUtf8(LRes);
  }

private:
  // Converts the whole input (empty: flushes the shift state); false, output untouched, when
  // the page cannot hold it.
  static bool Convertir(iconv_t ADescripteur, std::string_view AEntree, std::vector<uint8_t>& ARes)
  {
    // Large enough because callers pass a single character or nothing.
    char LTampon[64];
    auto* LEntree = const_cast<char*>(AEntree.data());
    size_t LReste = AEntree.size();
    char* LSortie = LTampon;
    size_t LPlace = sizeof(LTampon);
    // With no input but a real output buffer, iconv writes the bytes that return to the initial
    // state; with no buffer at all, as at the start of GetBytes, it resets without writing.
    size_t r = AEntree.empty() ? iconv(ADescripteur, nullptr, nullptr, &LSortie, &LPlace)
                               : iconv(ADescripteur, &LEntree, &LReste, &LSortie, &LPlace);
    if (r == static_cast<size_t>(-1))
      return false;
    ARes.insert(ARes.end(), LTampon, LSortie);
    return true;
  }

  uint32_t FCodePage;
  iconv_t FVers;
  iconv_t FDepuis;
  // Mutable because the const conversions must lock it; one lock covers both directions.
  mutable std::mutex FVerrou;
};

// Gives null, not an exception, when iconv lacks either direction; GetEncoding turns that into the
// error.
std::unique_ptr<TEncoding> CreerPageDeCode(uint32_t ACodePage)
{
  std::string LTampon;
  const char* LNom = NomIconv(ACodePage, LTampon);
  iconv_t LVers = iconv_open(LNom, "UTF-8");
  if (LVers == reinterpret_cast<iconv_t>(-1))
    return nullptr;
  iconv_t LDepuis = iconv_open("UTF-8", LNom);
  if (LDepuis == reinterpret_cast<iconv_t>(-1)) {
    // No object owns the first descriptor yet, so it must be closed here.
    iconv_close(LVers);
    return nullptr;
  }
  return std::make_unique<TEncodagePageDeCode>(ACodePage, LVers, LDepuis);
}
}  // namespace

const TEncoding& TEncoding::UTF8()
{
  static const TEncodageUtf8 LEncodage;
  return LEncodage;
}

const TEncoding& TEncoding::Unicode()
{
  static const TEncodageUtf16 LEncodage(false);
  return LEncodage;
}

const TEncoding& TEncoding::BigEndianUnicode()
{
  static const TEncodageUtf16 LEncodage(true);
  return LEncodage;
}

const TEncoding& TEncoding::ASCII()
{
  static const std::unique_ptr<TEncoding> LEncodage = GetEncoding(20127);
  return *LEncodage;
}

const TEncoding& TEncoding::Default() { return UTF8(); }

bool TEncoding::IsStandardEncoding(const TEncoding* AEncodage)
{
  // Compares addresses, not code pages: a UTF-8 object obtained from GetEncoding(65001) is not a
  // standard one.
  return AEncodage == &UTF8() || AEncodage == &Unicode() || AEncodage == &BigEndianUnicode() || AEncodage == &ASCII();
}

std::unique_ptr<TEncoding> TEncoding::GetEncoding(uint32_t ACodePage)
{
  switch (ACodePage) {
    case 65001: return std::make_unique<TEncodageUtf8>();
    case 1200: return std::make_unique<TEncodageUtf16>(false);
    case 1201: return std::make_unique<TEncodageUtf16>(true);
    default: break;
  }
  if (auto LEncodage = CreerPageDeCode(ACodePage))
    return LEncodage;
  throw ENotSupportedException(Encodage_RS_PageDeCodeInconnue_D, {ACodePage});
}

size_t DetecterEncodage(const uint8_t* AOctets, size_t ATaille, const TEncoding*& AEncodage, const TEncoding* ADefaut)
{
  AEncodage = nullptr;
  for (const TEncoding* LCandidat : {&TEncoding::UTF8(), &TEncoding::Unicode(), &TEncoding::BigEndianUnicode()}) {
    std::vector<uint8_t> LMarque = LCandidat->GetPreamble();
    // The size test comes first because std::equal would otherwise read past a short buffer. EF BB
    // BF 41 selects UTF-8 and returns 3, the offset where the text starts.
    if (ATaille >= LMarque.size() && std::equal(LMarque.begin(), LMarque.end(), AOctets)) {
      AEncodage = LCandidat;
      return LMarque.size();
    }
  }
  AEncodage = ADefaut ? ADefaut : &TEncoding::Default();
  return 0;
}

std::string ConvertirParEncodage(std::string_view ATexte, const TEncoding& AEncodage)
{
  return AEncodage.GetString(AEncodage.GetBytes(ATexte));
}
