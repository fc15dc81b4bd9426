#pragma once
// The pages of the maker's sites on which the user must be recognised, the customer area and
// the discussion forum, are not opened directly: a small signed "connection" document
// describing the establishment, the product and optionally the user is posted to a login end
// point, whose answer gives the address to open, already carrying the access, or an error.
//
//   IPtr<TServiceAccesSiteClient> LAcces(Creer<TServiceAccesSiteClient>(LSessions,
//     IPtr<IExploitantReponseAccesSiteClient>(Creer<TExploitationReponseAccesSiteClientGraphique>())));
//   LAcces->AccederEspaceClient("4242", "FR", "BREVANE", LVersion, "", false, "", "", "");
//   // returns at once; the answer is read on the main thread at idle
//
// The header X-Token carries the lower-case hexadecimal SHA-256 of the body followed by a secret
// shared with the end point (the machine setting SecretJetonSiteClient): an integrity check of
// the request, not an authentication. The secret is never traced, shown or kept. An address
// that the answer gives is opened only when it is https on one of the maker's hosts.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Serialisation/ServicesThreadSecondaire.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(ServiceAccesSiteClient_RS_TitreEspaceClient, "Accès à l'espace client impossible");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_TitreForum, "Accéder au forum de discussion");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_ServiceIndisponible,
                  "Ce service est momentanément indisponible, veuillez réessayer ultérieurement.");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_ErreurServeurAvecMessage_SS,
                  "Une erreur inattendue s'est produite sur le serveur.\r\n\r\nMessage renvoyé par le serveur : %s (code = %s).");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_ErreurServeur_S, "Une erreur inattendue s'est produite sur le serveur (code = %s).");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_AdresseRefusee_S,
                  "L'adresse « %s » donnée par le serveur n'est pas une adresse sécurisée d'un site de l'éditeur : elle n'a pas été "
                  "ouverte.");
VN_RESOURCESTRING(ServiceAccesSiteClient_RS_AccesNonConfigure,
                  "L'accès aux sites de l'éditeur n'est pas configuré sur cet ordinateur (adresse ou clé de signature absente).");

inline constexpr const char* CheminEspaceClient = "/spr-connect.php";
inline constexpr const char* CheminAccesForum = "/token/";

// Where the answers go: the graphic user opens the address or shows the failure.
struct IExploitantReponseAccesSiteClient : IInterface
{
  VN_IID(IExploitantReponseAccesSiteClient, "{6C1D0F39-27A4-4F0B-9B36-8E3B7D51A2C4}");
  // Raises, with the reason in French, when the address is not opened.
  virtual void OuvrirUrl(const std::string& AUrl) = 0;
  virtual void AfficherErreur(const std::string& ATitre, const std::string& AMessage) = 0;
};

// The "connection" document, built at construction.
class TSerialisateurXML : public TObject
{
  VN_CLASSE(TSerialisateurXML, TObject)
public:
  TSerialisateurXML(const std::string& ANumeroClientVarne, const std::string& APaysDistrb, const std::string& AIDNomProduit,
                    const TypeVersion& ANumeroVersion, bool AInclureInfoEstAdmin, bool AEstAdmin, const std::string& APageCible,
                    bool AAvecInfosNominatives, const std::string& ANom, const std::string& APrenom, const std::string& AEmail);

  // UTF-8 with the declaration.
  std::vector<uint8_t> Contenu() const;
  xmlNode* NoeudRacine() const { return FDocument.Racine(); }

private:
  TDocumentXml FDocument;
};

class TServiceAccesSiteClient_Base : public TServiceRequeteHttpThreadSecondaire
{
  VN_CLASSE(TServiceAccesSiteClient_Base, TServiceRequeteHttpThreadSecondaire)
public:
  TServiceAccesSiteClient_Base(IPtr<ISessionsClientsHttp> ASessionsHttp, IPtr<IExploitantReponseAccesSiteClient> AExploitant);

  // The answer of the exchange, on the main thread: AException is set for a communication
  // failure or a status that is not a success (its message is then the status text).
  virtual void ExploiterReponse(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime, const std::string& ASetCookie,
                                std::exception_ptr AException);
  virtual std::string TitreEchec() = 0;

  // Lower-case hexadecimal SHA-256 of the body's bytes followed by the secret's.
  static std::string CalculerJeton(const std::vector<uint8_t>& ACorps, const std::string& ASecret);
  // The two header lines of a body, signed with the machine's secret; false without secret.
  [[nodiscard]] static bool EntetesSignees(const std::vector<uint8_t>& ACorps, std::string& AEntetes);

protected:
  // Signs and posts the body on a thread of its own; a machine that names no address or no
  // secret shows why at once and posts nothing.
  void EnvoyerRequete(const std::string& AUrl, const std::vector<uint8_t>& ACorps);
  void SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime, const std::vector<TypeEnteteReponse>& AEntetes,
                      std::exception_ptr AException) override;

private:
  void ExploiterErreur(const xmlNode* ARacine);

  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IExploitantReponseAccesSiteClient> FExploitant;
};

class TServiceAccesSiteClient : public TServiceAccesSiteClient_Base
{
  VN_CLASSE(TServiceAccesSiteClient, TServiceAccesSiteClient_Base)
public:
  using TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base;

  void AccederEspaceClient(const std::string& ANumeroClient, const std::string& APays, const std::string& ANomProduit,
                           const TypeVersion& AVersion, const std::string& APageCible, bool AAvecInfosNominatives, const std::string& ANom,
                           const std::string& APrenom, const std::string& AEmail);
  std::string TitreEchec() override { return ServiceAccesSiteClient_RS_TitreEspaceClient.Texte(); }
  // The development option EspaceClientTest when active, else the maker's site; empty when the
  // machine names none.
  static std::string Url();
};

class TServiceDemandeAccesForum : public TServiceAccesSiteClient_Base
{
  VN_CLASSE(TServiceDemandeAccesForum, TServiceAccesSiteClient_Base)
public:
  using TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base;

  void DemanderAccesForum(const std::string& ANumeroClient, const std::string& APays, const std::string& ANomProduit,
                          const TypeVersion& AVersion, bool AEstAdmin);
  std::string TitreEchec() override { return ServiceAccesSiteClient_RS_TitreForum.Texte(); }
  // The development option DemandeAccesForum when active, else the Italian forum for "IT" and
  // the main forum otherwise; empty when the machine names none.
  static std::string Url(const std::string& APays);
};

// Opens an address with the desktop; false when it could not be started.
using TLanceurAdresse = std::function<bool(const std::string&)>;

class TExploitationReponseAccesSiteClientGraphique : public TObjetInterfacable, public IExploitantReponseAccesSiteClient
{
  VN_CLASSE(TExploitationReponseAccesSiteClientGraphique, TObjetInterfacable, IExploitantReponseAccesSiteClient)
public:
  // Without launcher, the desktop's (xdg-open, the address as its one argument).
  explicit TExploitationReponseAccesSiteClientGraphique(TLanceurAdresse ALanceur = {});

  // Only an https address on one of the maker's hosts; any other raises its refusal.
  void OuvrirUrl(const std::string& AUrl) override;
  // The message is the box's text, the title its title.
  void AfficherErreur(const std::string& ATitre, const std::string& AMessage) override;

  static bool AdresseAutorisee(const std::string& AUrl);

private:
  TLanceurAdresse FLanceur;
};
