#pragma once
// The postal-mail target that speaks HTTP to the service whose address the machine's settings
// hold (key Software\Varneth\Impression\ServiceCourrier, value "Adresse", e.g.
// "https://courrier.exemple/api/"). The real service's protocol is not known here: this is the
// exchange this target speaks, and a service in front of the real one must speak it too.
//
//   POST <Adresse>plis        body: {"Nom": ..., "Prenom": ..., "Pays": ...}  (application/json)
//     -> {"Identifiant": "<submission>"}              the letter's submission identifier
//   POST <Adresse>manifestes  body: the letter's manifest (application/xml)
//                             header "X-Identifiant-Pli: <submission>"
//     -> {"Identifiant": "<submission>"}              taken
//     -> {"Refus": <code above 100>, "Message": "..."} refused, whatever the HTTP status
//
// Any other answer (not 2xx, not a JSON object, no identifier, over 64 KiB, no answer within the
// time-outs) is a refusal with its French message: a letter the service did not take is never
// counted as sent.
//
//   auto* LCible = Creer<TCibleRapportMailEvaHttp>(LRapport);
//   LCible->DefinirClientHttp(LSessions, LAttente);
#include <cstddef>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEva.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"

VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_AucuneAdresse, "L'adresse du service de courrier n'est pas configurée.");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_ReponseTropLongue, "La réponse du service de courrier est trop longue.");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_ReponseIllisible, "La réponse du service de courrier est illisible.");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_ErreurHttp_S, "Le service de courrier a répondu par l'erreur HTTP %s.");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_Refus_D, "Le service de courrier a refusé le courrier (motif %d).");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_Injoignable_S, "Le service de courrier n'a pas pu être joint : %s");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_PaysRefuse, "Le pays du destinataire est hors des affranchissements disponibles.");
VN_RESOURCESTRING(ImpressionCibleMailevaHttp_RS_PliRefuse_S, "Le service de courrier n'a pas donné d'identifiant au courrier : %s");

// The kinds of refusal this target records beside the service's own codes.
constexpr TypeRefusEnvoiVersMaileva remServiceInjoignable = static_cast<TypeRefusEnvoiVersMaileva>(200);
constexpr TypeRefusEnvoiVersMaileva remReponseIllisible = static_cast<TypeRefusEnvoiVersMaileva>(201);

constexpr size_t TailleMaxReponseServiceCourrier = 64 * 1024;
constexpr size_t TailleMaxIdentifiantPli = 128;

// One answer of the service: an identifier, or a refusal with its message.
struct TypeReponseServiceCourrier
{
  std::string Identifiant;
  TypeRefusEnvoiVersMaileva Refus = remAucunRefus;
  std::string Message;
  bool Acceptee() const { return Refus == remAucunRefus; }
};

// AStatut is the HTTP status code as text.
TypeReponseServiceCourrier LireReponseServiceCourrier(const std::string& AStatut, const std::vector<uint8_t>& ACorps);
// The answer to a manifest posted for AIdentifiant: the service answers with the letter it took,
// and another letter's identifier is no receipt for this one.
TypeReponseServiceCourrier ReponsePourLePli(const TypeReponseServiceCourrier& AReponse, const std::string& AIdentifiant);

class TCibleRapportMailEvaHttp : public TCibleRapportMailEva
{
  VN_CLASSE(TCibleRapportMailEvaHttp, TCibleRapportMailEva)
public:
  using TCibleRapportMailEva::TCibleRapportMailEva;
  void DefinirClientHttp(IPtr<ISessionsClientsHttp> ASessions, IPtr<IAttente> AAttente);
  // In milliseconds.
  void DefinirDelais(int32_t AConnexion, int32_t AEnvoi, int32_t AReception);
  // With a final slash; empty when not configured.
  static std::string AdresseService();

  void GetIdentifiantPli(std::string& AIdentifiant, TStream& AFlux, const TypeDestinataireMaileva& AChamps) override;
  void SignalerRefus(const std::string& AIdentifiant, TypeRefusEnvoiVersMaileva ARefus) override;
  void EnvoyerManifestes(std::map<std::string, std::vector<uint8_t>>& AManifestes) override;
  // The service takes each letter as its manifest arrives: nothing more to agree on.
  bool ValiderEnvoi() override { return true; }
  // Numbered in turn within a sending.
  int32_t GetIdentifiantLettre(TStream&) override { return ++FNumeroLettre; }
  // Empty: the letter takes the job's name.
  void GetNomLettre(std::string& ANom, TStream&) override { ANom.clear(); }
  void GetContexteEnvoi(IPtr<IContexteEnvoiMaileva>& AContexte) override;
  // The exchange keeps no memory of past sendings.
  void GetDestinatairesDejaEnvoyes(TypeListeDestinatairesCourrier& ADestinataires) override { ADestinataires.clear(); }
  // Sending happens as the documents are handed over.
  void DemarrerEnvoi(const IPtr<IProgression>&) override {}

  struct TypeRefusSignale
  {
    std::string Identifiant;
    TypeRefusEnvoiVersMaileva Refus;
    std::string Message;
  };
  const std::vector<TypeRefusSignale>& RefusSignales() const { return FRefusSignales; }
  const std::vector<std::string>& PlisAcceptes() const { return FPlisAcceptes; }

private:
  TypeReponseServiceCourrier Poster(const std::string& AChemin, const std::string& AEntetes, const std::string& ACorps);

  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente;
  int32_t FDelaiConnexionMs = 30000, FDelaiEnvoiMs = 30000, FDelaiReceptionMs = 60000;
  int32_t FNumeroLettre = 0;
  // The message of the refusal being signalled; the service's text when it gave one.
  std::string FMessageRefus;
  std::vector<TypeRefusSignale> FRefusSignales;
  std::vector<std::string> FPlisAcceptes;
};
