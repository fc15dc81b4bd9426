#include "CommunProduits/Messagerie/ParametresInternet.h"

#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Threads/Thread.h"

namespace
{
// A secret that never received a value reads as empty rather than failing: settings read from
// an older store may lack one.
bool EstVideEnClair(const TypeValeurOffusquee& AValeur) { return AValeur.ValeurOffusquee.empty() || AValeur.ValeurEnClair().empty(); }

void CompleterVide(TypeValeurOffusquee& AValeur, TCompareOptions AMode)
{
  if (!AValeur.ValeurOffusquee.empty())
    return;
  AValeur.ValeurOffusquee = OffusquerTexte("");
  AValeur.ModeComparaison = AMode;
}

bool MemesOctetsOuValeur(const TypeValeurOffusquee& A, const TypeValeurOffusquee& B)
{
  if (A.ValeurOffusquee.empty() || B.ValeurOffusquee.empty())
    return EstVideEnClair(A) && EstVideEnClair(B);
  return A.MemeValeurQue(B);
}
}  // namespace

// ---- TypeConfigOAuthSmtp ----------------------------------------------------------------

void TypeConfigOAuthSmtp::CompleterValeursParDefaut()
{
  CompleterVide(IdClient, {});
  CompleterVide(SecretClient, {});
  CompleterVide(JetonAcces, {});
  CompleterVide(JetonActualisation, {});
}

bool TypeConfigOAuthSmtp::ParametresIncomplets(bool AJetonObligatoire) const
{
  if (PointTermJeton.empty() || Etendue.empty() || (AJetonObligatoire && !AvecJetons) || EstVideEnClair(IdClient))
    return true;
  switch (Scenario) {
    case soaCodeGrant: return PointTermAutorisation.empty();
    case soaDeviceGrant: return PointTermPeripherique.empty();
  }
  return false;
}

bool TypeConfigOAuthSmtp::JetonsOAuthAMettreAJour() const { return ExpirationJetonAcces < TickMonotoneMs(); }

bool TypeConfigOAuthSmtp::MemeValeurQue(const TypeConfigOAuthSmtp& AConfig) const
{
  if (Scenario != AConfig.Scenario || PointTermAutorisation != AConfig.PointTermAutorisation || PointTermJeton != AConfig.PointTermJeton ||
      PointTermPeripherique != AConfig.PointTermPeripherique || Etendue != AConfig.Etendue || Pkce != AConfig.Pkce ||
      AvecJetons != AConfig.AvecJetons || ExpirationJetonAcces != AConfig.ExpirationJetonAcces)
    return false;
  if (!MemesOctetsOuValeur(IdClient, AConfig.IdClient) || !MemesOctetsOuValeur(SecretClient, AConfig.SecretClient))
    return false;
  return !AvecJetons ||
    (MemesOctetsOuValeur(JetonAcces, AConfig.JetonAcces) && MemesOctetsOuValeur(JetonActualisation, AConfig.JetonActualisation));
}

bool TypeConfigOAuthSmtp::EstVide() const
{
  return PointTermAutorisation.empty() && PointTermJeton.empty() && PointTermPeripherique.empty() && Etendue.empty() &&
    EstVideEnClair(IdClient) && EstVideEnClair(SecretClient);
}

// ---- TypeConfigSmtp ---------------------------------------------------------------------

void TypeConfigSmtp::CompleterValeursParDefaut()
{
  if (NomClient.empty())
    NomClient = MinusculesInvariantes(NomCompletMachine());
  CompleterVide(Identifiant, {coIgnoreCase});
  CompleterVide(MotDePasse, {});
  ConfigOAuth.CompleterValeursParDefaut();
}

bool TypeConfigSmtp::ParametresIncomplets() const
{
  if (!Confirmes || NomServeur.empty() || PortTcpServeur == 0)
    return true;
  if (!AvecAuthentification)
    return false;
  if (EstVideEnClair(Identifiant))
    return true;
  switch (GenreAuthentification) {
    case gasIdentifiantMotDePasse: return EstVideEnClair(MotDePasse);
    case gasOAuth: return ConfigOAuth.ParametresIncomplets(true);
  }
  return false;
}

bool TypeConfigSmtp::JetonsOAuthAMettreAJour() const
{
  return AvecAuthentification && GenreAuthentification == gasOAuth && ConfigOAuth.JetonsOAuthAMettreAJour();
}

void TypeConfigSmtp::Verifier() const
{
  if (ParametresIncomplets())
    throw Exception(ParametresInternet_RS_ParametresIncomplets.Texte());
}

bool TypeConfigSmtp::Equals(const TypeConfigSmtp& AConfig) const
{
  return NomServeur == AConfig.NomServeur && PortTcpServeur == AConfig.PortTcpServeur && NomClient == AConfig.NomClient &&
    AvecAuthentification == AConfig.AvecAuthentification && MemesOctetsOuValeur(Identifiant, AConfig.Identifiant) &&
    GenreAuthentification == AConfig.GenreAuthentification && MemesOctetsOuValeur(MotDePasse, AConfig.MotDePasse) &&
    ConfigOAuth.MemeValeurQue(AConfig.ConfigOAuth) && TLSImplicite == AConfig.TLSImplicite && SansChiffrement == AConfig.SansChiffrement &&
    AccepterAnciennesVersionsTLS == AConfig.AccepterAnciennesVersionsTLS && TimeOut == AConfig.TimeOut;
}

std::string TypeConfigSmtp::Adresse() const { return NomServeur + ":" + std::to_string(PortTcpServeur); }

// ---- Senders ----------------------------------------------------------------------------

bool TypeInfoExpediteurSmtp::ParametresIncomplets() const
{
  return !(Confirmes && !NomEtAdresse.Nom.empty() && !NomEtAdresse.Adresse.empty() && (!ConserverUneCopie || !AdresseDesCopies.empty()));
}

void TypeInfoExpediteurSmtp::VerifierAdresses() const
{
  TypeNomEtAdresseEMail::VerifierAdresse(NomEtAdresse.Adresse);
  TypeNomEtAdresseEMail::VerifierAdresse(AdresseReponse);
  TypeNomEtAdresseEMail::VerifierAdresse(AdresseDesCopies);
}

bool TypeComptesExpediteur::ParametresIncomplets() const
{
  for (const TypeInfoExpediteurSmtp& LInfo : InfoExpediteurs)
    if (LInfo.NomEtAdresse.Adresse == CompteUtilise)
      return LInfo.ParametresIncomplets();
  return true;
}

TypeInfoExpediteurSmtp TypeComptesExpediteur::GetInfoExpediteur() const
{
  for (const TypeInfoExpediteurSmtp& LInfo : InfoExpediteurs)
    if (LInfo.NomEtAdresse.Adresse == CompteUtilise) {
      // The accounts may come from a file or a server as they were written: the headers, the
      // envelope, the send protection and the settings test all read the sender from here.
      LInfo.VerifierAdresses();
      return LInfo.Dupliquer();
    }
  TypeInfoExpediteurSmtp LRes = InfoExpediteurSmtpParDefaut;
  LRes.NomEtAdresse.Adresse = CompteUtilise;
  LRes.VerifierAdresses();
  return LRes;
}

void TypeComptesExpediteur::AjouterInfoExpediteur(const TypeInfoExpediteurSmtp& AInfoExpediteur)
{
  AInfoExpediteur.VerifierAdresses();
  CompteUtilise = AInfoExpediteur.NomEtAdresse.Adresse;
  for (TypeInfoExpediteurSmtp& LInfo : InfoExpediteurs)
    if (LInfo.NomEtAdresse.Adresse == CompteUtilise) {
      LInfo = AInfoExpediteur.Dupliquer();
      return;
    }
  InfoExpediteurs.push_back(AInfoExpediteur.Dupliquer());
}

// ---- TypeParametresSmtp -----------------------------------------------------------------

bool TypeParametresSmtp::ParametresIncomplets() const
{
  return ComptesExpediteur.ParametresIncomplets() || (!ComptesExpediteur.EnvoyerSurLeServeur && ConfigSmtp.ParametresIncomplets());
}

bool TypeParametresSmtp::JetonsOAuthAMettreAJour() const
{
  return !ComptesExpediteur.EnvoyerSurLeServeur && ConfigSmtp.JetonsOAuthAMettreAJour();
}

void TypeParametresSmtp::Verifier() const
{
  if (ParametresIncomplets())
    throw Exception(ParametresInternet_RS_ParametresIncomplets.Texte());
}

// ---- Domains ----------------------------------------------------------------------------

bool DomaineExpediteurAutorise(std::string_view AAdresse, std::string_view ANomServeur, std::string_view AListeDomaines)
{
  size_t LArobase = AAdresse.find('@');
  std::string_view LDomaine = LArobase == std::string_view::npos ? AAdresse : AAdresse.substr(LArobase + 1);
  std::string LPointDomaine = "." + std::string(LDomaine);
  if (ANomServeur.ends_with(LPointDomaine))
    return true;
  std::string LDomaineMinuscule = MinusculesInvariantes(LPointDomaine);
  size_t LDebut = 0;
  for (;;) {
    size_t LFin = AListeDomaines.find(';', LDebut);
    std::string_view LItem = AListeDomaines.substr(LDebut, LFin == std::string_view::npos ? std::string_view::npos : LFin - LDebut);
    if (MinusculesInvariantes("." + std::string(LItem)) == LDomaineMinuscule)
      return true;
    if (LFin == std::string_view::npos)
      return false;
    LDebut = LFin + 1;
  }
}
