// Whoever answers the HTTP client (a server, a proxy, anything at an address) decides the bytes
// of the answer: the status line, the headers, the framing of the body (length, chunks, the end
// of the connection) and the body. The client's request either fails with its exception and a
// message, or gives a status of three digits and, for a plain body, bytes that the answer holds.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "DossierFuzz.h"
#include "Plateforme/Systeme/Modules.h"
#include "fuzz/ServeurHttpFuzz.h"

namespace
{

bool Contient(std::string ATexte, const std::string& AMinuscules)
{
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ATexte.find(AMinuscules) != std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static TServeurHttpFuzz LServeur;
  static TDossierFuzz LDossier("ReponsesHttp");
  static const IPtr<ISessionsClientsHttp> LSessions(
    Creer<TSessionsClientsHttp>(LDossier.Fichier(""), "Fuzz/1.0", nullptr, LDossier.Fichier("ia.bin"), LDossier.Fichier("cle.bin")));
  static const IPtr<IAttente> LAttente(Creer<TAttenteBloquante>());
  const std::string LOctets(reinterpret_cast<const char*>(AData), ATaille);
  // A redirection would lead the request away from the loopback: such answers are left out.
  if (Contient(LOctets, "location"))
    return 0;
  LServeur.DefinirReponse(LOctets);
  std::string LStatut;
  std::vector<uint8_t> LCorps;
  try {
    IPtr<IClientHttp> LClient = LSessions->GetSessionAvecProxy()->CreerClient("127.0.0.1", LServeur.Port());
    IPtr<IRequeteHttp> LRequete = LClient->CreerRequete(LAttente, "POST", "/service?x=1", false, false, "HTTP/1.1");
    LRequete->AffecterTimeOuts(2000, 2000, 2000, 2000);
    const std::string LEnvoi = "corps";
    LRequete->Executer(std::vector<uint8_t>(LEnvoi.begin(), LEnvoi.end()), "Content-Type: text/plain", true, 0);
    LStatut = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE);
    LCorps = LRequete->GetReponse();
  } catch (const Exception& E) {
    if (E.Message.empty())
      std::abort();
    return 0;
  }
  if (LStatut.size() != 3 || !std::all_of(LStatut.begin(), LStatut.end(), [](char c) { return c >= '0' && c <= '9'; }))
    std::abort();
  const std::string LTexteCorps(LCorps.begin(), LCorps.end());
  if (!Contient(LOctets, "chunked") && !Contient(LOctets, "content-encoding") && LOctets.find(LTexteCorps) == std::string::npos)
    std::abort();
  return 0;
}
