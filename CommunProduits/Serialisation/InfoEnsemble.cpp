#include "CommunProduits/Serialisation/InfoEnsemble.h"

#include <algorithm>

const TTypeInfo* TypeElementEnsemble(const TTypeInfo* AInfoEnsemble) { return AInfoEnsemble ? AInfoEnsemble->Element() : nullptr; }

void BornesEnsemble(const TTypeInfo* AInfoEnsemble, int& AMin, int& AMax)
{
  const TTypeInfo* LElement = TypeElementEnsemble(AInfoEnsemble);
  const TTypeInfo* LBornes = LElement ? LElement : AInfoEnsemble;
  AMin = static_cast<int>(std::clamp<int64_t>(LBornes->MinValue, 0, 255));
  AMax = static_cast<int>(std::clamp<int64_t>(LBornes->MaxValue, AMin, 255));
}

int TailleTypeEnsemble(const TTypeInfo* AInfoEnsemble, bool AArrondir)
{
  int LMin, LMax;
  BornesEnsemble(AInfoEnsemble, LMin, LMax);
  int n = LMax / 8 - LMin / 8 + 1;
  return AArrondir ? ArrondirTailleEnsemble(n) : n;
}

int ArrondirTailleEnsemble(int ATaille)
{
  if (ATaille > 7)
    return ATaille;
  int LRes = 1;
  while (LRes < ATaille)
    LRes *= 2;
  return LRes;
}

TDispositionEnsemble::TDispositionEnsemble(const TTypeInfo* AInfo)
{
  BornesEnsemble(AInfo, Min, Max);
  Base = Min & ~7;
  Octets = (Max - Base) / 8 + 1;
}

bool TDispositionEnsemble::Contient(const void* AValeur, int v) const
{
  return (static_cast<const uint8_t*>(AValeur)[(v - Base) / 8] >> ((v - Base) % 8)) & 1;
}

bool TDispositionEnsemble::HorsBornes(const void* AValeur) const
{
  for (int v = Base; v < Base + Octets * 8; ++v)
    if ((v < Min || v > Max) && Contient(AValeur, v))
      return true;
  return false;
}

void TDispositionEnsemble::NettoyerHorsBornes(void* AValeur) const
{
  auto* o = static_cast<uint8_t*>(AValeur);
  for (int v = Base; v < Base + Octets * 8; ++v)
    if (v < Min || v > Max)
      o[(v - Base) / 8] = static_cast<uint8_t>(o[(v - Base) / 8] & ~(1u << ((v - Base) % 8)));
}

void TDispositionEnsemble::Inclure(void* AValeur, int v) const
{
  auto* o = static_cast<uint8_t*>(AValeur);
  o[(v - Base) / 8] = static_cast<uint8_t>(o[(v - Base) / 8] | (1u << ((v - Base) % 8)));
}

size_t TDispositionEnsemble::Stockage(const TTypeInfo* AInfo) const
{
  size_t LArrondi = static_cast<size_t>(ArrondirTailleEnsemble(Octets));
  return AInfo->Taille ? std::min(LArrondi, AInfo->Taille) : static_cast<size_t>(Octets);
}
