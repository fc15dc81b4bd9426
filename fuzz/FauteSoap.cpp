// The body of a failed SOAP call comes from the server or from anything on the way (a proxy's
// error page, a truncated answer): the transport decides whether it is a SOAP fault of the
// service's version, and otherwise turns it into the exception's text from the servers' code
// page. A fault is always a document that reads; the text is UTF-8 that goes back to the same
// bytes (those the code page leaves undefined come back as "?").
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Securite/TransportSoapWinHTTP.h"
#include "Plateforme/Systeme/Modules.h"
#include "Plateforme/Xml/Xml.h"

namespace
{
const char* const CTypesContenu[] = {CTypeContenuSoap11, CTypeContenuSoap12, "TEXT/XML", "text/html; charset=iso-8859-1"};

bool EstUtf8(const std::string& ATexte)
{
  for (size_t i = 0; i < ATexte.size();) {
    const auto c = static_cast<unsigned char>(ATexte[i]);
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > ATexte.size())
      return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(ATexte[i + k]) & 0xC0) != 0x80)
        return false;
    i += n;
  }
  return true;
}

bool IndefiniEn1252(uint8_t AOctet) { return AOctet == 0x81 || AOctet == 0x8D || AOctet == 0x8F || AOctet == 0x90 || AOctet == 0x9D; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static const std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  if (ATaille < 1)
    return 0;
  // The first byte: the service's SOAP version and the answer's content type.
  const std::vector<uint8_t> LCorps(AData + 1, AData + ATaille);
  IPtr<TTransportSoapWinHTTP> LTransport(
    Creer<TTransportSoapWinHTTP>("https://services.exemple.fr/soap", nullptr, nullptr, "", nullptr, false, nullptr, TypeTimeOutsSoap{}));
  LTransport->SetOptions(AData[0] & 1 ? wnoSoap12 : 0);
  if (LTransport->EstFauteSoap(LCorps, CTypesContenu[(AData[0] >> 1) % std::size(CTypesContenu)]) &&
      !EssayerLireXml(LCorps.data(), LCorps.size()))
    std::abort();

  const std::string LTexte = L1252->GetString(LCorps);
  if (!EstUtf8(LTexte))
    std::abort();
  const std::vector<uint8_t> LRelu = L1252->GetBytes(LTexte);
  if (LRelu.size() != LCorps.size())
    std::abort();
  for (size_t i = 0; i < LCorps.size(); ++i)
    if (LRelu[i] != LCorps[i] && !(IndefiniEn1252(LCorps[i]) && LRelu[i] == '?'))
      std::abort();
  return 0;
}
