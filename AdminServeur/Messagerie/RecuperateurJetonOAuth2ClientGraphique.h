#pragma once
// The OAuth 2.0 tokens of the SMTP settings, obtained for the administrator at the console: the
// code grant through the maker's relay (the browser signs in, the relay keeps the provider's
// redirection and the console pulls it), the device grant, and the refresh grant.
//
//   TRecuperateurJetonsOAuth2ClientGraphique LRecuperateur(LAttente, LSessions, soaCodeGrant, LUrlRelais, ...);
//   LRecuperateur.DemanderJetonsCodeGrant(LFiche, nullptr, LOk, LAvecJetons, LAcces, LActualisation, LExpiration);
//
// Every request is synchronous through the wait service; the relay's and the provider's answers
// are outside input, read only as bounded bodies and through TJSONUtilitaire. Errors are raised
// with the tokens of the answer masked.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/Type_ScenarioOAuth.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

class TForm;
class TCustomTraceur;

// What the browser-launch form is shown with: it polls Chemin on Client every IntervalleMs until
// the answer says that the sign-in is over.
struct TypeDemandeAuthNavigateur
{
  std::string Code;
  std::string Adresse;
  IPtr<IClientHttp> Client;
  IPtr<IAttente> Attente;
  std::string Chemin;
  bool Https = false;
  std::string Entetes;
  std::vector<uint8_t> Corps;
  int32_t IntervalleMs = 5000;
  TCustomTraceur* Traceur = nullptr;
  std::string HtmlExplications;
};

// The form's end: Ok when a poll ended it, with that last answer.
struct TypeFinAuthNavigateur
{
  bool Ok = false;
  std::string Statut;
  std::string TexteStatut;
  std::string TypeContenu;
  std::vector<uint8_t> Corps;
};

// Shows the form modally, owned by its first argument.
using TAfficheurAuthNavigateur = std::function<TypeFinAuthNavigateur(TForm*, const TypeDemandeAuthNavigateur&)>;

// The device authorisation answer, once its required members are there.
struct TypeAutorisationPeripherique
{
  std::string CodePeripherique;
  std::string CodeUtilisateur;
  std::string AdresseVerification;
  int32_t IntervalleMs = 5000;
};

inline constexpr const char* EnteteCorpsJson = "Content-Type: application/json; charset=utf-8";

// The body as UTF-8 text with the values of "access_token" and "refresh_token" replaced.
std::string MasquerJetonsReponse(std::string_view ACorps);
// Raises the missing-member error naming the member at fault.
TypeAutorisationPeripherique LireAutorisationPeripherique(const std::vector<uint8_t>& ACorps);
// "&code=…" of a pulled callback query, which must carry AParamCallback ("state=…") as one of its
// parts; nothing otherwise.
std::optional<std::string> PartieCodeRappel(std::string_view ARappel, std::string_view AParamCallback);

class TRecuperateurJetonsOAuth2ClientGraphique
{
public:
  TRecuperateurJetonsOAuth2ClientGraphique(IPtr<IAttente> AAttente, IPtr<ISessionsClientsHttp> ASessionHttp, TypeScenarioOAuth AScenario,
                                           std::string AUrlPasserelle, std::string APointTermAutorisation,
                                           std::string APointTermPeripherique, std::string APointTermJeton, TypeLoginOffusque AIdClient,
                                           TypeMotDePasseOffusque ASecretClient, std::string AEtendue, std::string ALoginHint,
                                           bool AAvecPkce, std::string AHtmlExplications, bool AUtiliserBasicAuth);

  // The form that the two interactive grants show; the console's own until replaced.
  void DefinirAfficheur(TAfficheurAuthNavigateur AAfficheur) { FAfficheur = std::move(AAfficheur); }

  void DemanderJetonsCodeGrant(TForm* AOwnerForm, TCustomTraceur* ATraceur, bool& ARecuperationOk, bool& AAvecJetons,
                               TypeMotDePasseOffusque& AJetonAcces, TypeMotDePasseOffusque& AJetonActualisation,
                               int64_t& AExpirationJetonAcces);
  void DemanderJetonsDeviceGrant(TForm* AOwnerForm, TCustomTraceur* ATraceur, bool& ARecuperationOk, bool& AAvecJetons,
                                 TypeMotDePasseOffusque& AJetonAcces, TypeMotDePasseOffusque& AJetonActualisation,
                                 int64_t& AExpirationJetonAcces);
  // AJetonActualisation holds the refresh token to use.
  void ActualiserJetons(bool& ARecuperationOk, bool& AAvecJetons, TypeMotDePasseOffusque& AJetonAcces,
                        TypeMotDePasseOffusque& AJetonActualisation, int64_t& AExpirationJetonAcces);

  // A token answer; the expiry counts from ANow (tick milliseconds).
  static void InterpreterReponse(const std::string& AStatut, const std::string& ATexteStatut, const std::string& ATypeContenu,
                                 const std::vector<uint8_t>& ACorps, bool AJetonActualisationObligatoire, bool& ARecuperationOk,
                                 bool& AAvecJetons, TypeMotDePasseOffusque& AJetonAcces, TypeMotDePasseOffusque& AJetonActualisation,
                                 int64_t& AExpirationJetonAcces, int64_t AMaintenant);

  TypeScenarioOAuth Scenario() const { return FScenario; }

private:
  struct TypeReponse
  {
    std::string Statut, TexteStatut, TypeContenu;
    std::vector<uint8_t> Corps;
  };
  TypeReponse Envoyer(const IPtr<IClientHttp>& AClient, const TypeUrlRequeteHttp& AUrl, const std::string& AChemin,
                      const std::string& ACorps, const std::string& AEntetes);
  IPtr<IClientHttp> CreerClient(const TypeUrlRequeteHttp& AUrl);
  TypeFinAuthNavigateur Afficher(TForm* AOwnerForm, const TypeDemandeAuthNavigateur& ADemande);

  IPtr<IAttente> FAttente;
  IPtr<ISessionsClientsHttp> FSessionHttp;
  TypeScenarioOAuth FScenario;
  std::string FUrlPasserelle;
  std::string FPointTermAutorisation, FPointTermPeripherique, FPointTermJeton;
  TypeLoginOffusque FIdClient;
  TypeMotDePasseOffusque FSecretClient;
  std::string FEtendue;
  std::string FLoginHint;
  bool FAvecPKCE;
  std::string FHtmlExplications;
  bool FUtiliserBasicAuth;
  TAfficheurAuthNavigateur FAfficheur;
};
