/*
 * Computes digests of memory, text and streams, and holds two helpers beside them: a byte
 * comparison and a Base64 encoding of text in Windows-1252. A handle is first resolved to an
 * OpenSSL digest by Algorithme, and Longueur refuses one without a usable size. Data in memory is
 * then digested in one call, other streams piece by piece through TCalculEmpreinte. The SHA-256
 * and MD5 forms also check the length of what comes back.
 */
#include "CommunProduits/Chiffrement/Hachage.h"

#include <algorithm>

#include <openssl/crypto.h>
#include <unicode/utf8.h>

#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
constexpr uint32_t CTailleMd5 = 16;
constexpr uint32_t CTailleSha256 = 32;
constexpr int64_t CTailleMorceauFlux = 16384;

const EVP_MD* Algorithme(TypeHandleAlgorithme AAlgo)
{
  const TAlgorithmeCrypto& LAlgo = SubstituerPseudoHandleBCrypt(AAlgo);
  if (!LAlgo.EstHachage())
    // Digesting with a cipher: OpenSSL's own refusal, as with a wrong handle.
    TCalculEmpreinte LRefus(nullptr, LeverEchecHachageOpenSsl);
  return LAlgo.Hachage();
}

uint32_t Longueur(const EVP_MD* AMd)
{
  int LTaille = EVP_MD_get_size(AMd);
  // Checked before the cast, which would turn a size of -1 into 4294967295.
  if (LTaille <= 0)
    throw ExceptionTailleHachage();
  return static_cast<uint32_t>(LTaille);
}

std::vector<uint8_t> Verifier(std::vector<uint8_t> AHachage, uint32_t ATaille)
{
  if (AHachage.size() != ATaille)
    throw ExceptionTailleHachage();
  return AHachage;
}

// Restores a stream's position however the digest ends.
class TPositionGardee
{
public:
  // The position is read here, so the guard has to exist before the stream is first moved.
  explicit TPositionGardee(TStream& AFlux) : FFlux(AFlux), FPosition(AFlux.GetPosition()) {}
  ~TPositionGardee()
  {
    // An exception leaving a destructor would end the program, so a failed restoration is silent
    // and the digest, or the error already under way, goes on to the caller.
    try {
      FFlux.SetPosition(FPosition);
    } catch (...) {}
  }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

private:
  TStream& FFlux;
  int64_t FPosition;
};

// The Windows-1252 byte of the code points 0x80 to 0x9F of that page; the other bytes are the
// Latin-1 code points.
struct TCorrespondance1252
{
  char32_t CodePoint;
  uint8_t Octet;
};
constexpr TCorrespondance1252 CTable1252[] = {
  {0x20AC, 0x80},
  {0x201A, 0x82},
  {0x0192, 0x83},
  {0x201E, 0x84},
  {0x2026, 0x85},
  {0x2020, 0x86},
  {0x2021, 0x87},
  {0x02C6, 0x88},
  {0x2030, 0x89},
  {0x0160, 0x8A},
  {0x2039, 0x8B},
  {0x0152, 0x8C},
  {0x017D, 0x8E},
  {0x2018, 0x91},
  {0x2019, 0x92},
  {0x201C, 0x93},
  {0x201D, 0x94},
  {0x2022, 0x95},
  {0x2013, 0x96},
  {0x2014, 0x97},
  {0x02DC, 0x98},
  {0x2122, 0x99},
  {0x0161, 0x9A},
  {0x203A, 0x9B},
  {0x0153, 0x9C},
  {0x017E, 0x9E},
  {0x0178, 0x9F},
  // Unassigned in the page, kept by Windows as the same C1 control.
  {0x0081, 0x81},
  {0x008D, 0x8D},
  {0x008F, 0x8F},
  {0x0090, 0x90},
  {0x009D, 0x9D},
};
constexpr uint8_t CRemplacementAnsi = '?';

uint8_t OctetAnsi(UChar32 ACodePoint)
{
  // In these ranges code point and byte are equal: U+00E9 gives 0xE9.
  if (ACodePoint < 0x80 || (ACodePoint >= 0xA0 && ACodePoint <= 0xFF))
    return static_cast<uint8_t>(ACodePoint);
  // U+20AC gives 0x80 here, while U+0080 itself has no row and becomes a question mark.
  for (const TCorrespondance1252& LLigne : CTable1252)
    if (static_cast<UChar32>(LLigne.CodePoint) == ACodePoint)
      return LLigne.Octet;
  return CRemplacementAnsi;
}
}  // namespace

Exception ExceptionTailleHachage() { return Exception(Hachage_RS_TailleHachageIncorrecte.Texte()); }

uint32_t LongueurHachage(TypeHandleAlgorithme AAlgo) { return Longueur(Algorithme(AAlgo)); }

std::vector<uint8_t> Hacher(TypeHandleAlgorithme AAlgo, const void* AAdresse, size_t ALongueur)
{
  const EVP_MD* LMd = Algorithme(AAlgo);
  Longueur(LMd);  // an algorithm without a digest length is refused
  // An empty input is passed as a null address whatever the caller's pointer was, so empty
  // vectors, texts and memory streams take the same path.
  return CalculerEmpreinte(LMd, ALongueur ? AAdresse : nullptr, ALongueur, LeverEchecHachageOpenSsl);
}

std::vector<uint8_t> HacherOctets(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& AOctets)
{
  return Hacher(AAlgo, AOctets.data(), AOctets.size());
}

std::vector<uint8_t> HacherChaine(TypeHandleAlgorithme AAlgo, std::string_view ATexte)
{
  return Hacher(AAlgo, ATexte.data(), ATexte.size());
}

std::vector<uint8_t> HacherFlux(TypeHandleAlgorithme AAlgo, TStream& AFlux)
{
  // A memory stream is digested whole, straight from its buffer, without this method setting its
  // position.
  if (auto* LMemoire = dynamic_cast<TMemoryStream*>(&AFlux))
    return Hacher(AAlgo, LMemoire->Memory(), static_cast<size_t>(LMemoire->GetSize()));

  const EVP_MD* LMd = Algorithme(AAlgo);
  Longueur(LMd);  // an algorithm without a digest length is refused
  TCalculEmpreinte LCalcul(LMd, LeverEchecHachageOpenSsl);
  {
    TPositionGardee LGarde(AFlux);
    // The size is read once: bytes added to the stream during the loop are not digested.
    int64_t LReste = AFlux.GetSize();
    AFlux.SetPosition(0);
    // No larger than a short stream needs. A stream of 40000 bytes is read as 16384, 16384 and
    // 7232; an empty one skips the loop and gives the digest of no data.
    std::vector<uint8_t> LTampon(static_cast<size_t>(std::min(LReste, CTailleMorceauFlux)));
    while (LReste > 0) {
      int64_t LMorceau = std::min(LReste, CTailleMorceauFlux);
      AFlux.ReadBuffer(LTampon.data(), LMorceau);
      LCalcul.Ajouter(LTampon.data(), static_cast<size_t>(LMorceau));
      LReste -= LMorceau;
    }
  }
  return LCalcul.Terminer();
}

std::vector<uint8_t> HacheSha256(const std::vector<uint8_t>& AOctets)
{
  return Verifier(HacherOctets(HandleAlgoSha256, AOctets), CTailleSha256);
}

std::vector<uint8_t> HacheSha256Chaine(std::string_view ATexte) { return Verifier(HacherChaine(HandleAlgoSha256, ATexte), CTailleSha256); }

std::vector<uint8_t> HacheMd5Chaine(std::string_view ATexte) { return Verifier(HacherChaine(HandleAlgoMd5, ATexte), CTailleMd5); }

std::vector<uint8_t> HacheMd5Flux(TStream& AFlux) { return Verifier(HacherFlux(HandleAlgoMd5, AFlux), CTailleMd5); }

bool OctetsEgaux(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B)
{
  // Different lengths return at once, so the time taken can reveal a length difference but not
  // where the contents differ.
  if (A.size() != B.size())
    return false;
  // CRYPTO_memcmp goes through all the bytes whatever their values; two empty arrays are equal
  // without handing it addresses that may be null.
  return A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

std::string NomAlgorithme(TypeHandleAlgorithme AAlgo) { return SubstituerPseudoHandleBCrypt(AAlgo).Nom(); }

std::string Base64DeChaineAnsi(std::string_view ATexte)
{
  std::vector<uint8_t> LAnsi;
  // Enough for the whole loop: each turn consumes at least one byte of text and adds exactly one.
  LAnsi.reserve(ATexte.size());
  const auto* s = reinterpret_cast<const uint8_t*>(ATexte.data());
  auto LLongueur = static_cast<int32_t>(ATexte.size());
  int32_t i = 0;
  while (i < LLongueur) {
    UChar32 c;
    // Moves i past the sequence it reads and gives a negative c for malformed UTF-8, which becomes
    // a question mark instead of stopping the conversion.
    U8_NEXT(s, i, LLongueur, c);
    LAnsi.push_back(c < 0 ? CRemplacementAnsi : OctetAnsi(c));
  }
  // Four characters for each group of three bytes, the last group rounded up: 4 bytes give 8
  // characters. "été" is 5 bytes in UTF-8 but 3 here (E9 74 E9), hence the 4 characters "6XTp".
  // EVP_EncodeBlock also writes a final zero, which falls on the string's own terminator.
  std::string LRes(4 * ((LAnsi.size() + 2) / 3), '\0');
  static const uint8_t CVide = 0;
  int LEcrit =
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(LRes.data()), LAnsi.empty() ? &CVide : LAnsi.data(), static_cast<int>(LAnsi.size()));
  LRes.resize(static_cast<size_t>(LEcrit));
  return LRes;
}
