#include "Plateforme/Systeme/Exception.h"

#include <cstring>

void LeverErreurInterne(const std::string& ADetail)
{
  throw Exception(Systeme_RS_ErreurInterne_S, {ADetail});
}

void LeverErreurBibliotheque(const char* AFonction, int ACode, const std::string& AMessage)
{
  throw EOSError(Format(Systeme_RS_ErreurSysteme_DSS, {ACode, AMessage, AFonction}), ACode);
}

void LeverErreurSysteme(const char* AFonction, int ACode)
{
  char LTampon[256];
  // GNU strerror_r returns the message, which may or may not live in the buffer.
  const char* LMessage = strerror_r(ACode, LTampon, sizeof(LTampon));
  LeverErreurBibliotheque(AFonction, ACode, LMessage);
}
