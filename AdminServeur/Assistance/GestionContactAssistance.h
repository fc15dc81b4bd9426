#pragma once
// The client of the maker's assistance web service: each attachment of a support request is
// uploaded in chunks, then the request itself is posted, naming the uploaded files by the
// identifiers the service gave them. Every exchange runs on the calling thread and waits through
// the wait service, so that the interface keeps running meanwhile.
//
//   TGestionContactAssistance LClient(LSessions, LAttente, LInfos.UrlAssistance);
//   LClient.SetProgression(LProgression);
//   IPtr<IResultat> LResultat = LClient.EnvoyerAttente(LMail);   // never raises
//   Afficher(LResultat->GetMessage());
//
// The service's address and its API key are settings of the machine (HoteServiceAssistance,
// CleApiServiceAssistance under SOFTWARE\Varneth\Contacts); the environment variable
// VN_URL_ASSISTANCE replaces the address, as the development option CourrierAssistance.urltest
// does when it is active. The key is sent in every request and never written anywhere else.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Assistance/MailAssistance.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/Resultat.h"

VN_RESOURCESTRING(GestionContactAssistance_RS_EnvoiEnCours, "Envoi de votre demande en cours");
VN_RESOURCESTRING(GestionContactAssistance_RS_EnvoiReussi, "Votre demande a été envoyée avec succès.");
VN_RESOURCESTRING(GestionContactAssistance_RS_EnvoiEchoue, "Votre demande n'a pas pu être envoyée.");
VN_RESOURCESTRING(GestionContactAssistance_RS_PieceJointeNonEnvoyee, "La pièce jointe suivante n'a pas été envoyée :");
VN_RESOURCESTRING(GestionContactAssistance_RS_PiecesJointesNonEnvoyees, "Les pièces jointes suivantes n'ont pas été envoyées :");
VN_RESOURCESTRING(GestionContactAssistance_RS_ConnexionBaseAssistance, "Impossible de se connecter à la base de données assistance");
VN_RESOURCESTRING(GestionContactAssistance_RS_EnvoiCourrierAdresse_S, "Impossible d'envoyer le courrier à l'adresse %0:s");
VN_RESOURCESTRING(GestionContactAssistance_RS_ReponseInattendue_SS,
                  "Le service d'assistance a fait une réponse inattendue (statut HTTP %0:s) : %1:s");
VN_RESOURCESTRING(GestionContactAssistance_RS_AdresseNonConfiguree,
                  "L'adresse du service d'assistance n'est pas configurée sur cet ordinateur.");

VN_RESOURCESTRING(GestionContactAssistance_RS_SessionInattendue,
                  "Les sessions HTTP données ne permettent pas d'envoyer les pièces jointes.");

inline constexpr const char* ClefServiceAssistance = "SOFTWARE\\Varneth\\Contacts";
inline constexpr const char* NomHoteServiceAssistance = "HoteServiceAssistance";
inline constexpr const char* NomCleApiServiceAssistance = "CleApiServiceAssistance";
inline constexpr const char* VariableUrlAssistance = "VN_URL_ASSISTANCE";
inline constexpr const char* NomTraceContactAssistance = "ContactAssistance";

inline constexpr uint32_t TailleMorceauAssistance = 0x40000;

// The result of one sending: its text and, when the request went through, the attachments that
// did not.
class TResultatContactAssistance : public TResultat
{
  VN_CLASSE(TResultatContactAssistance, TResultat)
public:
  std::string GetMessage() override;
  bool EstErreur() override { return FEnErreur; }

  void SetSucces(const std::string& AMessage);
  void SetEchec(const std::string& AMessage);
  // "\t<name> : <reason>".
  void AjouterPieceJointeEnErreur(const std::string& ANom, const std::string& ARaison);
  const std::vector<std::string>& PiecesEnErreur() const { return FPiecesEnErreur; }

private:
  bool FEnErreur = false;
  std::string FMessage;
  std::vector<std::string> FPiecesEnErreur;
};

// What an exchange brought back.
struct TypeReponseAssistance
{
  std::vector<uint8_t> Corps;
  std::string TypeContenu;
  std::string Statut;
  std::string SetCookie;
};

// How the answers of the service are read: the upload's final answer gives the attachment its
// identifier or a failure line; the request's answer is accepted or raises its refusal.
void LireReponsePieceJointe(TPieceJointeAssistance& APiece, const std::vector<uint8_t>& ACorps, TResultatContactAssistance& AResultat);
void LireReponseCourrier(const TypeReponseAssistance& AReponse);

class TGestionContactAssistance
{
public:
  // AUrl empty: the machine's address of the service.
  TGestionContactAssistance(IPtr<ISessionsClientsHttp> ASessionsHttp, IPtr<IAttente> AAttente, const std::string& AUrl);

  void SetProgression(IPtr<IProgression> AProgression) { FProgression = std::move(AProgression); }
  const std::string& URL() const { return FUrl; }
  const std::string& Cookie() const { return FCookie; }

  // Sends the request and always answers a result; the attachments' streams are released.
  IPtr<IResultat> EnvoyerAttente(TMailAssistance& AMail);

  // The address of the service before the overrides: "https://<host>/assistance/v1/", empty
  // when the machine has no host set.
  static std::string UrlParDefaut();

private:
  void Envoyer(TMailAssistance& AMail);
  void EnvoyerPieceJointe(TPieceJointeAssistance& APiece);
  void SignalerProgression(const std::string& ANom, int64_t AOffset, int64_t ATaille);
  void EnvoyerMorceau(TPieceJointeAssistance& APiece, TStream& AFlux, int64_t AOffset, int64_t ANombre, int64_t ATaille);
  void EnvoyerCourrier(const TJsonObject& AJson);
  TypeReponseAssistance ExecuterRequete(const std::string& AMethode, const std::string& AUrl, const std::string& AEntetes,
                                        const std::vector<uint8_t>& ACorps, uint32_t ATailleFlux = 0,
                                        const TGetDonneesAEnvoyer& AMorceaux = nullptr);
  IPtr<TClientHttp> GetClientHttp();
  std::string LigneCookie() const;

  std::string FUrl;
  std::string FCleApi;
  std::string FCookie;
  IPtr<TResultatContactAssistance> FResultat;
  IPtr<IProgression> FProgression;
  IPtr<TClientHttp> FClientHttp;
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
};
