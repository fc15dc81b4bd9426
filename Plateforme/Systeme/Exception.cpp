#include "Plateforme/Systeme/Exception.h"

#include <cstring>

void LeverErreurInterne(const std::string& ADetail) { throw Exception(Systeme_RS_ErreurInterne_S, {ADetail}); }

void LeverErreurBibliotheque(const char* AFonction, int ACode, const std::string& AMessage)
{
  throw EOSError(Format(Systeme_RS_ErreurSysteme_DSS, {ACode, AMessage, AFonction}), ACode);
}

std::string MessageErreurSysteme(int ACode)
{
  // strerror_r invents "Unknown error N" for codes it does not know; such a code has no text.
  if (!strerrordesc_np(ACode))
    return {};
  char LTampon[256];
  // GNU strerror_r returns the message, which may or may not live in the buffer; it is the
  // translated text when the locale has one.
  return strerror_r(ACode, LTampon, sizeof(LTampon));
}

void LeverErreurSysteme(const char* AFonction, int ACode) { LeverErreurBibliotheque(AFonction, ACode, MessageErreurSysteme(ACode)); }
