// Response headers come from whatever server or proxy answers the HTTP client: the status line,
// named headers, the authentication schemes a 407 offers and the check of a proxy's HTTP version
// must hold on any text. The header block the client hands on (CRLF lines) reads again to the
// same status, headers and schemes, and the credentials chosen for the schemes offered are always
// of one scheme that the stored record or the answer names.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"

namespace
{
// The queries the client makes, and whether the value comes trimmed (a named header's does).
const struct
{
  uint32_t Niveau;
  bool Nettoye;
} CNiveaux[] = {{WINHTTP_QUERY_VERSION, false},         {WINHTTP_QUERY_STATUS_CODE, false},
                {WINHTTP_QUERY_STATUS_TEXT, false},     {WINHTTP_QUERY_CONTENT_TYPE, true},
                {WINHTTP_QUERY_CONTENT_ENCODING, true}, {WINHTTP_QUERY_SET_COOKIE, true},
                {WINHTTP_QUERY_CONTENT_RANGE, true},    {WINHTTP_QUERY_RANGE, true},
                {WINHTTP_QUERY_LOCATION, true},         {WINHTTP_QUERY_LAST_MODIFIED, true}};
constexpr uint32_t CSchemasConnus = WINHTTP_AUTH_SCHEME_BASIC | WINHTTP_AUTH_SCHEME_NTLM | WINHTTP_AUTH_SCHEME_PASSPORT |
  WINHTTP_AUTH_SCHEME_DIGEST | WINHTTP_AUTH_SCHEME_NEGOTIATE;

bool Nettoye(const std::string& ATexte)
{
  return ATexte.empty() || (static_cast<unsigned char>(ATexte.front()) > ' ' && static_cast<unsigned char>(ATexte.back()) > ' ');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  // The first byte: the scheme of the stored credentials and the HTTP version the request was sent in.
  const uint8_t LChoix = AData[0];
  const std::string LEntetes(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);

  const std::string LBloc = EnteteHttpDeBloc(LEntetes, WINHTTP_QUERY_RAW_HEADERS_CRLF);
  for (const auto& N : CNiveaux) {
    const std::string LValeur = EnteteHttpDeBloc(LEntetes, N.Niveau);
    if (EnteteHttpDeBloc(LBloc, N.Niveau) != LValeur || (N.Nettoye && !Nettoye(LValeur)))
      std::abort();
  }
  if (!LBloc.empty() && (LBloc.size() < 4 || LBloc.compare(LBloc.size() - 4, 4, "\r\n\r\n") != 0))
    std::abort();
  if (EnteteHttpDeBloc(LBloc, WINHTTP_QUERY_RAW_HEADERS_CRLF) != LBloc)
    std::abort();
  // A name taken from the block itself: the text before the first colon of its second line.
  const size_t LFinStatut = LEntetes.find('\n');
  if (LFinStatut != std::string::npos) {
    const std::string LLigne = LEntetes.substr(LFinStatut + 1, LEntetes.find('\n', LFinStatut + 1) - LFinStatut - 1);
    const std::string LNom = LLigne.substr(0, LLigne.find(':'));
    if (ValeurEntete(LEntetes, LNom) != ValeurEntete(LBloc, LNom))
      std::abort();
  }

  uint32_t LSchemas = 0, LPremier = 0, LSchemasBloc = 0, LPremierBloc = 0;
  SchemasAuthOfferts(LEntetes, LSchemas, LPremier);
  SchemasAuthOfferts(LBloc, LSchemasBloc, LPremierBloc);
  if (LSchemas != LSchemasBloc || LPremier != LPremierBloc || (LSchemas & ~CSchemasConnus) != 0 || (LPremier & ~LSchemas) != 0 ||
      (LSchemas != 0) != (LPremier != 0))
    std::abort();

  TypeConfigClientsHttp LConfig;
  TypeInfoAuthHttp LStocke;
  LStocke.Schema = uint32_t{1} << (LChoix & 7) & CSchemasConnus;
  LConfig.SetInfoAuthProxy("proxy:3128", LStocke);
  uint32_t LRetenu = 0;
  TypeInfoAuthHttp LInfo;
  if (LConfig.TryGetInfoAuthProxy("proxy:3128", LSchemas, LPremier, LRetenu, LInfo) &&
      (LInfo.Schema != LRetenu || (LRetenu != LStocke.Schema && (LRetenu & LSchemas) == 0)))
    std::abort();

  try {
    VerifierVersionHttpReponse(LEntetes, LChoix & 8 ? "HTTP/1.0" : "HTTP/1.1");
  } catch (const Exception& E) {
    if (E.Message.empty() || EnteteHttpDeBloc(LEntetes, WINHTTP_QUERY_STATUS_CODE) != "407")
      std::abort();
  }
  return 0;
}
