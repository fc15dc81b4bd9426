#pragma once
// The value records of the mail settings: the SMTP connection with its OAuth part, the sender
// accounts, a named profile and what a managed server says of its own mail sending. Records
// that travel in remote calls are written field by field in the order of their field lists,
// so that order is part of the wire contract and must not change.
//
//   TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
//   LConfig.NomServeur = "smtp.ecole.fr";
//   LConfig.Confirmes = true;
//   LConfig.ParametresIncomplets();   // false: no authentication asked

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/Type_GenreAuthentificationSmtp.h"
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "CommunProduits/Fondation/Type_ScenarioOAuth.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ParametresInternet_RS_ParametresIncomplets, "Les paramètres d'envoi des e-mails sont incomplets.");

inline constexpr uint16_t PortSmtpParDefaut = 587;
inline constexpr int64_t TimeOutSmtpParDefaut = 10000;

struct TypeConfigOAuthSmtp
{
  TypeScenarioOAuth Scenario = soaCodeGrant;
  TypeLoginOffusque IdClient;
  TypeMotDePasseOffusque SecretClient;
  std::string PointTermAutorisation;
  std::string PointTermJeton;
  std::string PointTermPeripherique;
  std::string Etendue;
  bool Pkce = false;
  bool AvecJetons = false;
  TypeMotDePasseOffusque JetonAcces;
  TypeMotDePasseOffusque JetonActualisation;
  // Milliseconds of the monotonic tick (TickMonotoneMs); storage writes it as UTC text.
  int64_t ExpirationJetonAcces = 0;

  // The secrets that never received a value get the obfuscated empty text, so that reading
  // them gives "" instead of failing; the client identifier then compares with case.
  void CompleterValeursParDefaut();
  // The client secret is never required: public clients have none.
  bool ParametresIncomplets(bool AJetonObligatoire) const;
  // A record that never held tokens has expiry 0, so it always asks for new ones.
  bool JetonsOAuthAMettreAJour() const;
  TypeConfigOAuthSmtp Dupliquer() const { return *this; }
  // The tokens count only while the record says it holds them.
  bool MemeValeurQue(const TypeConfigOAuthSmtp& AConfig) const;
  bool EstVide() const;
};
VN_RECORD(TypeConfigOAuthSmtp, VN_CHAMP(Scenario), VN_CHAMP(IdClient), VN_CHAMP(SecretClient), VN_CHAMP(PointTermAutorisation),
          VN_CHAMP(PointTermJeton), VN_CHAMP(PointTermPeripherique), VN_CHAMP(Etendue), VN_CHAMP(Pkce), VN_CHAMP(AvecJetons),
          VN_CHAMP(JetonAcces), VN_CHAMP(JetonActualisation), VN_CHAMP(ExpirationJetonAcces));

struct TypeConfigSmtp
{
  std::string NomServeur;
  uint16_t PortTcpServeur = PortSmtpParDefaut;
  // Completed with the machine's lower-case full name: some servers refuse a greeting whose
  // name does not resolve.
  std::string NomClient;
  bool AvecAuthentification = false;
  TypeLoginOffusque Identifiant;
  TypeGenreAuthentificationSmtp GenreAuthentification = gasIdentifiantMotDePasse;
  TypeMotDePasseOffusque MotDePasse;
  TypeConfigOAuthSmtp ConfigOAuth;
  bool TLSImplicite = false;
  // Stored under the name "IgnorerStartTls".
  bool SansChiffrement = false;
  bool AccepterAnciennesVersionsTLS = false;
  int64_t TimeOut = TimeOutSmtpParDefaut;
  // Read back from the system's own storage or accepted by the administrator; settings taken
  // from elsewhere (another mail client) must be confirmed before they are used.
  bool Confirmes = false;

  // Raises the error of NomCompletMachine when the machine's network parameters cannot be read.
  void CompleterValeursParDefaut();
  bool ParametresIncomplets() const;
  bool JetonsOAuthAMettreAJour() const;
  // Raises Exception ParametresInternet_RS_ParametresIncomplets.
  void Verifier() const;
  TypeConfigSmtp Dupliquer() const { return *this; }
  // Confirmes is not compared: confirming settings does not change them.
  bool Equals(const TypeConfigSmtp& AConfig) const;
  // "serveur:port".
  std::string Adresse() const;
};
VN_RECORD(TypeConfigSmtp, VN_CHAMP(NomServeur), VN_CHAMP(PortTcpServeur), VN_CHAMP(NomClient), VN_CHAMP(AvecAuthentification),
          VN_CHAMP(Identifiant), VN_CHAMP(GenreAuthentification), VN_CHAMP(MotDePasse), VN_CHAMP(ConfigOAuth), VN_CHAMP(TLSImplicite),
          VN_CHAMP(SansChiffrement), VN_CHAMP(AccepterAnciennesVersionsTLS), VN_CHAMP(TimeOut), VN_CHAMP(Confirmes));

// One sender account; its address is its key.
struct TypeInfoExpediteurSmtp
{
  TypeNomEtAdresseEMail NomEtAdresse;
  std::string AdresseReponse;
  bool ConserverUneCopie = false;
  std::string AdresseDesCopies;
  bool TousEnCopieCachee = true;
  bool EnvoyerSurLeServeur = true;
  bool UtiliserIdentiteConnecte = true;
  bool EstPartage = false;
  TypeMotDePasseOffusque CleRecuperation;
  bool Confirmes = false;

  bool ParametresIncomplets() const;
  // TypeNomEtAdresseEMail::VerifierAdresse on the sender's, the reply and the copies' addresses.
  void VerifierAdresses() const;
  TypeInfoExpediteurSmtp Dupliquer() const { return *this; }
};
VN_RECORD(TypeInfoExpediteurSmtp, VN_CHAMP(NomEtAdresse), VN_CHAMP(AdresseReponse), VN_CHAMP(ConserverUneCopie), VN_CHAMP(AdresseDesCopies),
          VN_CHAMP(TousEnCopieCachee), VN_CHAMP(EnvoyerSurLeServeur), VN_CHAMP(UtiliserIdentiteConnecte), VN_CHAMP(EstPartage),
          VN_CHAMP(CleRecuperation), VN_CHAMP(Confirmes));

struct TypeComptesExpediteur
{
  std::vector<TypeInfoExpediteurSmtp> InfoExpediteurs;
  // The address of the account in use, compared exactly.
  std::string CompteUtilise;
  bool EnvoyerSurLeServeur = true;

  // True when no account is the one in use.
  bool ParametresIncomplets() const;
  // The account in use, else the default account under that address.
  TypeInfoExpediteurSmtp GetInfoExpediteur() const;
  // Replaces the account of the same address in place, else appends it; it becomes the one in use.
  void AjouterInfoExpediteur(const TypeInfoExpediteurSmtp& AInfoExpediteur);
  TypeComptesExpediteur Dupliquer() const { return *this; }
};
VN_RECORD(TypeComptesExpediteur, VN_CHAMP(InfoExpediteurs), VN_CHAMP(CompteUtilise), VN_CHAMP(EnvoyerSurLeServeur));

struct TypeParametresSmtp
{
  TypeComptesExpediteur ComptesExpediteur;
  TypeConfigSmtp ConfigSmtp;

  void CompleterValeursParDefaut() { ConfigSmtp.CompleterValeursParDefaut(); }
  // Mails handed to the managed server need no SMTP settings here.
  bool ParametresIncomplets() const;
  bool JetonsOAuthAMettreAJour() const;
  void Verifier() const;
  TypeInfoExpediteurSmtp GetInfoExpediteur() const { return ComptesExpediteur.GetInfoExpediteur(); }
  TypeParametresSmtp Dupliquer() const { return *this; }
};
VN_RECORD(TypeParametresSmtp, VN_CHAMP(ComptesExpediteur), VN_CHAMP(ConfigSmtp));

struct TypeProfilMessagerie
{
  std::string Identifiant;
  std::string Nom;
  TypeConfigSmtp ConfigSmtp;
};
VN_RECORD(TypeProfilMessagerie, VN_CHAMP(Identifiant), VN_CHAMP(Nom), VN_CHAMP(ConfigSmtp));
using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

struct TypeInfosEnvoiMailServeur
{
  bool EnvoiMailParApiPossible = false;
  bool EnvoiMailParApi = false;
  std::string NomExpediteurServeur;
  std::string AdresseExpediteurServeurApi;
  std::string AdresseExpediteurServeurSmtp;
  std::string DomaineServeurSmtp;
  // Domains separated by ";".
  std::string ListeDomainesAutorises;
  bool DesactivationProtectionDomaineNonAutorise = false;

  bool Equals(const TypeInfosEnvoiMailServeur& AInfos) const { return *this == AInfos; }
  friend bool operator==(const TypeInfosEnvoiMailServeur&, const TypeInfosEnvoiMailServeur&) = default;
};
VN_RECORD(TypeInfosEnvoiMailServeur, VN_CHAMP(EnvoiMailParApiPossible), VN_CHAMP(EnvoiMailParApi), VN_CHAMP(NomExpediteurServeur),
          VN_CHAMP(AdresseExpediteurServeurApi), VN_CHAMP(AdresseExpediteurServeurSmtp), VN_CHAMP(DomaineServeurSmtp),
          VN_CHAMP(ListeDomainesAutorises), VN_CHAMP(DesactivationProtectionDomaineNonAutorise));

// The defaults every reader of stored settings starts from. The senders part of the default
// SMTP settings sends from this machine, whereas a lone default account list sends through the
// managed server.
inline const TypeConfigSmtp ConfigSmtpParDefaut{};
inline const TypeInfoExpediteurSmtp InfoExpediteurSmtpParDefaut{};
inline const TypeComptesExpediteur ComptesExpediteurParDefaut{};
inline const TypeParametresSmtp ParametresSmtpParDefaut{{{}, {}, false}, {}};

// Whether a sender address may be used with an SMTP server: its domain ends the server's name
// after a dot, or is one of the ";"-separated domains of the list (without case).
bool DomaineExpediteurAutorise(std::string_view AAdresse, std::string_view ANomServeur, std::string_view AListeDomaines);
