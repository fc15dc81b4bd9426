#pragma once
// The bytes of a call and of an answer inside a message, as the peers lay them out (all
// integers little-endian):
//   call:   service GUID (16), method index (4), P (4), A (4), P bytes of parameters, A bytes of annex data
//   answer: exception flag (1: 0 result, 1 exception), R (4), R bytes (the out-parameters, or one exception object)
// The readers take bytes from outside: every length is checked against what is there.

#include <cstdint>
#include <exception>

#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/Serialisation.h"

VN_RESOURCESTRING(FormatAppelService_RS_FormatRequeteIncorrecte, "La requête a un format incorrect.");
VN_RESOURCESTRING(FormatAppelService_RS_FormatReponseIncorrecte, "La réponse a un format incorrect.");

inline constexpr size_t TailleEnTeteAppel = 28;
inline constexpr size_t TailleEnTeteReponse = 5;

struct TAppelServiceRecu
{
  TGUID GuidService;
  int32_t IndiceMethode = 0;
  TBytes Parametres;
  TBytes DonneesAnnexes;
};

TBytes EmpaqueterAppel(const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes);
// Raises an EExceptionSerialisable "La requête a un format incorrect." for a payload shorter than
// its header or whose lengths do not add up to its size.
TAppelServiceRecu LireAppel(const TBytes& AOctets);

TBytes EmpaqueterReponse(const TBytes& AResultat);
// The exception as one object (TFSTout, UTF-8): a serialisable one as it is, any other as an
// EExceptionRendueSerialisable with its message and class name.
TBytes EmpaqueterReponseException(std::exception_ptr AException, const IPtr<IContexteSerialisation>& AContexte);

struct TReponseServiceRecue
{
  bool EstException = false;
  TBytes Resultat;  // a result
  std::exception_ptr Exception;  // an exception, rebuilt as its own class
};
// Raises "La réponse a un format incorrect." for a payload whose length does not add up or whose
// flag is neither 0 nor 1; errors of the exception object read pass through.
TReponseServiceRecue LireReponse(const TBytes& AOctets, const IPtr<IContexteSerialisation>& AContexte);
