#pragma once
// Rounding of doubles to 32-bit integers with a mode and a tolerance, the checksums the
// system's files and peers use, and the count of members of a set.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"

// Delphi's rounding modes of the processor.
VN_ENUMERATION(TRoundingMode, rmNearest, rmDown, rmUp, rmTruncate);

class TMethodesMathematique
{
public:
  // Clamped to ±2147483647; nearest takes halves up (-2.5 gives -2); 1e-12 of tolerance.
  static int32_t DoubleEnEntier(double AValeur, TRoundingMode AMode);
  // CRC-16/ARC: reflected 0x8005, initial 0, no final inversion.
  static uint16_t Crc16(const void* ABuffer, uint32_t ATaille);
  // zlib's CRC-32 continued from ACrcInitial (0 for a fresh one).
  static uint32_t Crc32(const void* ABuffer, int32_t ATaille, uint32_t ACrcInitial);
  static uint32_t Crc32(const std::vector<uint8_t>& ADonnees, uint32_t ACrcInitial);
  // The complement of the CRC-32 of the text's UTF-16LE bytes started from all ones: the form
  // older stored files carry.
  static uint32_t Crc32_Old(const std::string& AChaine);
  static int32_t CompterElements(const void* AEnsemble, int32_t ATaille);
};
