#pragma once
// Our own reader of deflate64 data (zip method 9): deflate with a 64 KiB window, a length code
// 285 of 16 extra bits and two more distance codes. Debian packages no library that reads it.
// It decodes on demand, so an entry of any size needs only the window and one input buffer.

#include <array>
#include <cstdint>
#include <vector>

#include "Plateforme/Systeme/Flux.h"

class TFluxInflate64 : public TStream
{
  VN_CLASSE(TFluxInflate64, TStream)
public:
  // Reads at most ALimite compressed bytes of ASource from its position; ASource stays the caller's.
  TFluxInflate64(TStream* ASource, uint64_t ALimite);
  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void*, int64_t) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  // Compressed bytes taken from the source so far.
  uint64_t Consommes() const { return FConsommes; }

private:
  struct THuffman
  {
    std::array<uint16_t, 16> Compte{};
    std::array<uint16_t, 320> Symbole{};
  };
  uint32_t Bits(int ANombre);
  int Decoder(const THuffman& ATable);
  static bool Construire(THuffman& ATable, const uint8_t* ALongueurs, int ANombre);
  void DebuterBloc();
  void Produire(uint8_t AOctet);
  bool Avancer();

  TStream* FSource;  // weak
  uint64_t FReste;
  uint64_t FConsommes = 0;
  std::vector<uint8_t> FEntree;
  size_t FPosEntree = 0;
  uint64_t FTampon = 0;
  int FNombreBits = 0;
  std::vector<uint8_t> FFenetre;
  uint32_t FPosFenetre = 0;
  uint64_t FProduits = 0;
  // Decoded bytes not handed to the reader yet: positions in the window.
  uint32_t FEnAttente = 0;
  // 0: between blocks, 1: stored, 2: Huffman; FDernier once the final block began.
  int FEtat = 0;
  bool FDernier = false;
  bool FFini = false;
  uint32_t FResteStocke = 0;
  uint32_t FCopieLongueur = 0;
  uint32_t FCopieDistance = 0;
  THuffman FLitteraux;
  THuffman FDistances;
  int64_t FPosition = 0;
};
