/*
 * Builds the inputs that a mail settings dialog needs under test: plain settings values, plus
 * doubles of the services it queries. ParametresCompte starts from the defaults and yields a
 * complete, confirmed configuration without authentication; AvecOAuthExpire then alters the SMTP
 * part of such a value in place. The doubles are returned or held through interface pointers, and
 * their public fields let a test set the answers and read back what was asked.
 */
#pragma once
// What the tests of the workstation's mail settings share: the console's identity of a genre, a
// connected user, stored settings of one account, OAuth settings whose access token has expired,
// and a server that says whether it sends this station's mails.

#include <string>

#include "AdminServeur/Messagerie/FicheParametresInternet.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Threads/Thread.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Parametres/InformationApplication.h"

namespace essais_parametres_internet
{
inline IPtr<IInformationApplication> Identite(TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
}

class TUtilisateurConnecteEssai : public TObjetInterfacable, public IFournisseurUtilisateurConnecteEMail
{
  VN_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable, IFournisseurUtilisateurConnecteEMail)
public:
  TUtilisateurConnecteEssai(std::string ANom, std::string AAdresses) : Nom(std::move(ANom)), Adresses(std::move(AAdresses)) {}
  std::string GetNomUtilisateurConnecte() override { return Nom; }
  std::string GetAdressesEMailUtilisateurConnecte() override { return Adresses; }
  std::string Nom, Adresses;
};

inline IPtr<IFournisseurUtilisateurConnecteEMail> UtilisateurConnecte(const std::string& ANom, const std::string& AAdresses)
{
  return IPtr<IFournisseurUtilisateurConnecteEMail>(Creer<TUtilisateurConnecteEssai>(ANom, AAdresses));
}

// One account, sending from this station through a confirmed server without authentication.
inline TypeParametresSmtp ParametresCompte(const std::string& ANom, const std::string& AAdresse)
{
  // Begins with the defaults, so a field not named below keeps its default value.
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse = {ANom, AAdresse};
  LCompte.UtiliserIdentiteConnecte = false;
  LCompte.EnvoyerSurLeServeur = false;
  LCompte.Confirmes = true;
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  // Sending through the server is turned off at both levels, for the account above and for the
  // list of accounts here.
  P.ComptesExpediteur.EnvoyerSurLeServeur = false;
  P.ConfigSmtp.NomServeur = "smtp.ecole.fr";
  P.ConfigSmtp.NomClient = "poste.ecole.fr";
  P.ConfigSmtp.Confirmes = true;
  return P;
}

inline void AvecOAuthExpire(TypeConfigSmtp& AConfig)
{
  AConfig.AvecAuthentification = true;
  AConfig.GenreAuthentification = gasOAuth;
  AConfig.Identifiant.AffecterValeur("secretariat@ecole.fr");
  TypeConfigOAuthSmtp& o = AConfig.ConfigOAuth;
  o.IdClient.AffecterValeur("mon-appli");
  // The .invalid top-level domain is reserved and never resolves, so a token request a test did
  // not expect fails instead of reaching a real host.
  o.PointTermAutorisation = "https://idp.invalid/autoriser";
  o.PointTermJeton = "https://idp.invalid/jeton";
  o.Etendue = "smtp";
  o.AvecJetons = true;
  o.JetonAcces.AffecterValeur("jeton.ancien");
  o.JetonActualisation.AffecterValeur("R-1");
  // This is an instant, not a lifetime: 1 is long past, so the access token counts as stale while
  // the refresh token stays available.
  o.ExpirationJetonAcces = 1;
}

class TServiceEnvoiEssai : public TObjetInterfacable, public IServiceEnvoiMailServeur
{
  VN_CLASSE(TServiceEnvoiEssai, TObjetInterfacable, IServiceEnvoiMailServeur)
public:
  TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return {}; }
  bool PermetEnvoi() override
  {
    // Counted before answering, so refusals are included; a test may change Permet between two
    // calls.
    ++Questions;
    return Permet;
  }
  std::string GetJournal(const std::vector<std::string>&, int32_t) override { return {}; }
  bool Permet = true;
  int Questions = 0;
};
}  // namespace essais_parametres_internet
