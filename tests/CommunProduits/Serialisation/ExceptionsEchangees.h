#pragma once
// An exception as it crosses between peers: written where it was raised, rebuilt by class name
// where it is read. Shared by the test programs of the layers that declare serialisable exceptions.

#include <exception>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/FSTout.h"

namespace essai
{
inline TypeClasseFormatSerialisation Tout() { return FormatSerialisation<TFSTout>(); }

template <class E>
TBytes EcrireLevee(const E& AException)
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  try {
    throw AException;
  } catch (...) {
    EcrireException(LFormateur.CommeFormatter(), std::current_exception(), Tout());
  }
  return LFlux.Bytes();
}

inline std::exception_ptr Relire(const TBytes& AOctets)
{
  TBytesStream LFlux(AOctets);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  return LireException(LFormateur.CommeFormatter(), Tout());
}
}  // namespace essai
