#pragma once

#include "CommunProduits/Serialisation/Serialisation.h"

struct IBinaryFormatter : IFormatter
{
  VN_IID(IBinaryFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  // The whole of ASource (from its beginning) behind its size on 4 bytes.
  virtual void EcrireFlux(TStream* ASource) = 0;
  // The bytes written by EcrireFlux, into ACible at its position.
  virtual void LireFlux(TStream* ACible) = 0;
  // Look-ahead reads: true and the value consumed when it is the one next in the stream,
  // otherwise false and the stream where it was (short reads are no error here).
  [[nodiscard]] virtual bool LireBytesSiEgaux(const TBytes& AValeur) = 0;
  [[nodiscard]] virtual bool LireChaineSiEgale(const std::string& AValeur) = 0;
  [[nodiscard]] virtual bool LireIntegerSiEgal(int32_t AValeur) = 0;
};
