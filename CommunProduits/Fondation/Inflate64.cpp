/*
 * Decodes deflate64 data on demand into a 64 KiB ring that serves both as history for copies and
 * as output buffer. Read drains the ring and calls Avancer when it is empty; Avancer runs the
 * block state machine, which takes its input through Bits and puts each decoded byte in the ring
 * through Produire. DebuterBloc prepares the tables that Decoder then walks. The stream only goes
 * forward, and corrupt or truncated input raises EZipException.
 */
#include "CommunProduits/Fondation/Inflate64.h"

#include <algorithm>
#include <cstring>

#include "CommunProduits/Fondation/Zip.h"

namespace
{
constexpr uint32_t TailleFenetre = 65536;
// Works because the size is a power of two: 65535 + 1 wraps to 0, and an unsigned difference below
// zero wraps to the right place too.
constexpr uint32_t MasqueFenetre = TailleFenetre - 1;
// Decoded bytes kept ahead of the reader: well below the window, so that none is overwritten
// before it is delivered.
constexpr uint32_t AvanceMaximale = 32768;

// Indexed by length symbol minus 257. Symbol 266 is index 9: base 13 plus one extra bit, so 13 or
// 14. The last entry, symbol 285, is 3 plus 16 bits, so 3 to 65538.
constexpr uint16_t BaseLongueurs[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 3};
constexpr uint8_t ExtraLongueurs[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 16};
// The last code reaches 49153 + 16383 = 65536, exactly the window size.
constexpr uint16_t BaseDistances[32] = {1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,    65,    97,    129,   193,
                                        257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
constexpr uint8_t ExtraDistances[32] = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,  6,
                                        7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// The order in which a dynamic block sends the lengths of its code-length codes. It may send fewer
// than 19; the others stay 0, meaning unused.
constexpr uint8_t OrdreLongueursCodes[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

[[noreturn]] void LeverDonneesInvalides() { throw EZipException(Zip_RS_ErreurLecture.Texte()); }
}  // namespace

TFluxInflate64::TFluxInflate64(TStream* ASource, uint64_t ALimite) : FSource(ASource), FReste(ALimite), FFenetre(TailleFenetre) {}

int64_t TFluxInflate64::Write(const void*, int64_t) { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }

// Only asking for the position, or rewinding before anything was read, is accepted. The ring keeps
// just the last 64 KiB, so earlier output cannot be replayed.
int64_t TFluxInflate64::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  if (AOffset == 0 && AOrigin == soCurrent)
    return FPosition;
  if (AOffset == 0 && AOrigin == soBeginning && FPosition == 0)
    return 0;
  throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
}

// Takes bits from the low end: with 10110 buffered, Bits(3) gives 110 = 6 and leaves 10. Asking
// for 0 bits reads nothing and gives 0. Bytes enter FTampon only when needed, so FConsommes counts
// bytes used, while the source itself may already stand up to one input buffer further on.
uint32_t TFluxInflate64::Bits(int ANombre)
{
  while (FNombreBits < ANombre) {
    if (FPosEntree == FEntree.size()) {
      const uint64_t LVoulus = std::min<uint64_t>(FReste, 65536);
      if (LVoulus == 0)
        LeverDonneesInvalides();
      FEntree.resize(LVoulus);
      const int64_t LLus = FSource->Read(FEntree.data(), static_cast<int64_t>(LVoulus));
      // The source ended before the limit while the decoder still needs bits.
      if (LLus <= 0)
        LeverDonneesInvalides();
      FEntree.resize(static_cast<size_t>(LLus));
      FReste -= static_cast<uint64_t>(LLus);
      FPosEntree = 0;
    }
    FTampon |= static_cast<uint64_t>(FEntree[FPosEntree++]) << FNombreBits;
    FNombreBits += 8;
    ++FConsommes;
  }
  const uint32_t LValeur = static_cast<uint32_t>(FTampon & ((uint64_t{1} << ANombre) - 1));
  FTampon >>= ANombre;
  FNombreBits -= ANombre;
  return LValeur;
}

// Builds a canonical code from one length per symbol: counts per length, then symbols sorted by
// length and by value. Lengths {2, 1, 2} give Compte[1] = 1, Compte[2] = 2 and Symbole = {1, 0,
// 2}. An incomplete code is accepted; a bit pattern without a symbol then fails in Decoder.
bool TFluxInflate64::Construire(THuffman& ATable, const uint8_t* ALongueurs, int ANombre)
{
  ATable.Compte.fill(0);
  for (int I = 0; I < ANombre; ++I)
    ++ATable.Compte[ALongueurs[I]];
  if (ATable.Compte[0] == ANombre)
    return true;  // no code at all: any use of it fails when decoding
  // LReste is the number of codes still free at each length. Three codes of length 1 give 2 - 3 =
  // -1, which is refused.
  int LReste = 1;
  for (int L = 1; L < 16; ++L) {
    LReste = LReste * 2 - ATable.Compte[L];
    if (LReste < 0)
      return false;  // over-subscribed
  }
  std::array<uint16_t, 16> LDebut{};
  for (int L = 1; L < 15; ++L)
    LDebut[L + 1] = static_cast<uint16_t>(LDebut[L] + ATable.Compte[L]);
  for (int I = 0; I < ANombre; ++I)
    if (ALongueurs[I] != 0)
      ATable.Symbole[LDebut[ALongueurs[I]]++] = static_cast<uint16_t>(I);
  return true;
}

// Huffman codes arrive highest bit first, hence one bit at a time. LPremier is the first code of
// the current length and LIndice its place in Symbole. With the table above, bits 1, 0 pass length
// 1, then LCode = 2 and LPremier = 2 select Symbole[1], symbol 0.
int TFluxInflate64::Decoder(const THuffman& ATable)
{
  int LCode = 0, LPremier = 0, LIndice = 0;
  for (int L = 1; L < 16; ++L) {
    LCode |= static_cast<int>(Bits(1));
    const int LCompte = ATable.Compte[L];
    if (LCode - LCompte < LPremier)
      return ATable.Symbole[LIndice + (LCode - LPremier)];
    LIndice += LCompte;
    LPremier = (LPremier + LCompte) << 1;
    LCode <<= 1;
  }
  LeverDonneesInvalides();
}

void TFluxInflate64::DebuterBloc()
{
  FDernier = Bits(1) != 0;
  const uint32_t LType = Bits(2);
  if (LType == 0) {
    // A stored block starts on a byte boundary, so the rest of the current byte is dropped. Its
    // length is followed by its complement: 5 must come with 0xFFFA.
    const int LAlignement = FNombreBits & 7;
    FTampon >>= LAlignement;
    FNombreBits -= LAlignement;
    const uint32_t LLongueur = Bits(16);
    if ((Bits(16) ^ 0xFFFF) != LLongueur)
      LeverDonneesInvalides();
    FResteStocke = LLongueur;
    FEtat = 1;
    return;
  }
  uint8_t LLongueurs[320] = {};
  if (LType == 1) {
    std::fill(LLongueurs, LLongueurs + 144, 8);
    std::fill(LLongueurs + 144, LLongueurs + 256, 9);
    std::fill(LLongueurs + 256, LLongueurs + 280, 7);
    std::fill(LLongueurs + 280, LLongueurs + 288, 8);
    Construire(FLitteraux, LLongueurs, 288);
    std::fill(LLongueurs, LLongueurs + 32, 5);
    Construire(FDistances, LLongueurs, 32);
    FEtat = 2;
    return;
  }
  if (LType != 2)
    LeverDonneesInvalides();
  const int LNombreLitteraux = static_cast<int>(Bits(5)) + 257;
  const int LNombreDistances = static_cast<int>(Bits(5)) + 1;
  const int LNombreCodes = static_cast<int>(Bits(4)) + 4;
  // Five bits can announce up to 288 symbols, but 287 and 288 are refused. With at most 32
  // distances, the total of 318 fits LLongueurs.
  if (LNombreLitteraux > 286)
    LeverDonneesInvalides();
  for (int I = 0; I < LNombreCodes; ++I)
    LLongueurs[OrdreLongueursCodes[I]] = static_cast<uint8_t>(Bits(3));
  THuffman LCodes;
  if (!Construire(LCodes, LLongueurs, 19))
    LeverDonneesInvalides();
  std::fill(LLongueurs, LLongueurs + 320, 0);
  const int LTotal = LNombreLitteraux + LNombreDistances;
  // Both tables are read as one run, so a repetition may cross from literals into distances.
  for (int I = 0; I < LTotal;) {
    int LSymbole = Decoder(LCodes);
    if (LSymbole < 16) {
      LLongueurs[I++] = static_cast<uint8_t>(LSymbole);
      continue;
    }
    uint8_t LValeur = 0;
    int LRepetitions;
    // 16 repeats the previous length 3 to 6 times; 17 writes 3 to 10 zeros and 18 writes 11 to
    // 138.
    if (LSymbole == 16) {
      if (I == 0)
        LeverDonneesInvalides();
      LValeur = LLongueurs[I - 1];
      LRepetitions = 3 + static_cast<int>(Bits(2));
    } else if (LSymbole == 17)
      LRepetitions = 3 + static_cast<int>(Bits(3));
    else
      LRepetitions = 11 + static_cast<int>(Bits(7));
    if (I + LRepetitions > LTotal)
      LeverDonneesInvalides();
    while (LRepetitions--)
      LLongueurs[I++] = LValeur;
  }
  if (LLongueurs[256] == 0)
    LeverDonneesInvalides();  // a block that could never end
  if (!Construire(FLitteraux, LLongueurs, LNombreLitteraux) || !Construire(FDistances, LLongueurs + LNombreLitteraux, LNombreDistances))
    LeverDonneesInvalides();
  FEtat = 2;
}

void TFluxInflate64::Produire(uint8_t AOctet)
{
  FFenetre[FPosFenetre] = AOctet;
  FPosFenetre = (FPosFenetre + 1) & MasqueFenetre;
  ++FProduits;
  ++FEnAttente;
}

// Returns false only when the final block is finished and nothing is pending. A copy can be longer
// than AvanceMaximale, so its remainder stays in FCopieLongueur for the next call.
bool TFluxInflate64::Avancer()
{
  while (FEnAttente < AvanceMaximale && !FFini) {
    if (FCopieLongueur > 0) {
      // Byte by byte, because source and target may overlap: after "a", distance 1 and length 5
      // add five more "a". At distance 65536 the oldest byte is read just before it is
      // overwritten.
      Produire(FFenetre[(FPosFenetre - FCopieDistance) & MasqueFenetre]);
      --FCopieLongueur;
      continue;
    }
    switch (FEtat) {
      case 0:
        // FDernier is set when the final block starts, so the end is declared only on coming back
        // between blocks.
        if (FDernier)
          FFini = true;
        else
          DebuterBloc();
        break;
      case 1:
        if (FResteStocke == 0)
          FEtat = 0;
        else {
          Produire(static_cast<uint8_t>(Bits(8)));
          --FResteStocke;
        }
        break;
      default: {
        int LSymbole = Decoder(FLitteraux);
        if (LSymbole < 256)
          Produire(static_cast<uint8_t>(LSymbole));
        else if (LSymbole == 256)
          FEtat = 0;
        else {
          LSymbole -= 257;
          // The fixed table also has codes for symbols 286 and 287, which carry no length.
          if (LSymbole >= 29)
            LeverDonneesInvalides();
          const uint32_t LLongueur = BaseLongueurs[LSymbole] + Bits(ExtraLongueurs[LSymbole]);
          const int LCodeDistance = Decoder(FDistances);
          if (LCodeDistance >= 32)
            LeverDonneesInvalides();
          const uint32_t LDistance = BaseDistances[LCodeDistance] + Bits(ExtraDistances[LCodeDistance]);
          // A copy may not reach back before the first decoded byte, where the ring holds nothing
          // yet.
          if (LDistance > FProduits || LDistance > TailleFenetre)
            LeverDonneesInvalides();
          FCopieLongueur = LLongueur;
          FCopieDistance = LDistance;
        }
      }
    }
  }
  return FEnAttente > 0;
}

int64_t TFluxInflate64::Read(void* ABuffer, int64_t ACount)
{
  auto* LSortie = static_cast<uint8_t*>(ABuffer);
  int64_t LLivres = 0;
  while (LLivres < ACount) {
    if (FEnAttente == 0 && !Avancer())
      break;
    uint32_t LDebut = (FPosFenetre - FEnAttente) & MasqueFenetre;
    uint32_t LNombre = static_cast<uint32_t>(std::min<int64_t>(FEnAttente, ACount - LLivres));
    // Stops at the end of the ring; the next turn takes the rest. With FPosFenetre = 100 and 300
    // bytes pending, LDebut is 65336: 200 bytes are copied, then 100 from the start.
    LNombre = std::min(LNombre, TailleFenetre - LDebut);
    std::memcpy(LSortie + LLivres, FFenetre.data() + LDebut, LNombre);
    FEnAttente -= LNombre;
    LLivres += LNombre;
  }
  FPosition += LLivres;
  return LLivres;
}
