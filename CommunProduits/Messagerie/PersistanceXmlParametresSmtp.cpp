#include "CommunProduits/Messagerie/PersistanceXmlParametresSmtp.h"

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
std::string Texte(const xmlNode* ANoeud, const char* AElement)
{
  return TXMLUtils::ValeurTexte(ANoeud, std::string(AElement) + "/text()", "");
}

bool Booleen(const xmlNode* ANoeud, const char* AElement)
{
  return TXMLUtils::ValeurBool(ANoeud, std::string(AElement) + "/text()", false);
}

// An empty stored form is the obfuscated empty text, so that reading the value gives "".
template <typename TValeur>
void LireOffusque(const xmlNode* ANoeud, const char* AElement, TValeur& AValeur)
{
  std::string LHexa = Texte(ANoeud, AElement);
  if (LHexa.empty())
    AValeur = TValeur::Create("");
  else
    AValeur.AffecterValeurHexa(LHexa);
}

// The login read from an empty form compares with case, as a login that was never given.
void LireLoginOffusque(const xmlNode* ANoeud, const char* AElement, TypeLoginOffusque& AValeur)
{
  LireOffusque(ANoeud, AElement, AValeur);
  if (Texte(ANoeud, AElement).empty())
    AValeur.ModeComparaison = {};
}
}  // namespace

void EcrireInfoExpediteurXml(xmlNode* ANoeudPere, const TypeInfoExpediteurSmtp& AInfo)
{
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "NomExpediteur", AInfo.NomEtAdresse.Nom);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "AdresseExpediteur", AInfo.NomEtAdresse.Adresse);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "AdresseReponse", AInfo.AdresseReponse);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "ConserverUneCopie", AInfo.ConserverUneCopie);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "AdresseDesCopies", AInfo.AdresseDesCopies);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "TousEnCopieCachee", AInfo.TousEnCopieCachee);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "UtiliserIdentiteConnectee", AInfo.UtiliserIdentiteConnecte);
}

void LireInfoExpediteurXml(const xmlNode* ANoeud, TypeInfoExpediteurSmtp& AInfo)
{
  AInfo.NomEtAdresse = TypeNomEtAdresseEMail::Create(Texte(ANoeud, "NomExpediteur"), Texte(ANoeud, "AdresseExpediteur"));
  AInfo.AdresseReponse = Texte(ANoeud, "AdresseReponse");
  AInfo.ConserverUneCopie = Booleen(ANoeud, "ConserverUneCopie");
  AInfo.AdresseDesCopies = Texte(ANoeud, "AdresseDesCopies");
  AInfo.TousEnCopieCachee = Booleen(ANoeud, "TousEnCopieCachee");
  AInfo.UtiliserIdentiteConnecte = Booleen(ANoeud, "UtiliserIdentiteConnectee");
}

void EcrireConfigOAuthXml(xmlNode* ANoeudPere, const TypeConfigOAuthSmtp& AConfig)
{
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "Scenario", NomScenarioOAuth(AConfig.Scenario));
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "IdClient", AConfig.IdClient.ValeurHexa());
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "SecretClient", AConfig.SecretClient.ValeurHexa());
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "PointTermAutorisation", AConfig.PointTermAutorisation);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "PointTermJeton", AConfig.PointTermJeton);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "PointTermPeripherique", AConfig.PointTermPeripherique);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "Etendue", AConfig.Etendue);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "Pkce", AConfig.Pkce);
  if (AConfig.AvecJetons) {
    xmlNode* LJeton = TXMLUtils::AjouterNoeudTexte(ANoeudPere, "JetonAcces", AConfig.JetonAcces.ValeurHexa());
    TXMLUtils::AffecterAttribut(LJeton, "Expiration", TickEnChaineIso8601(AConfig.ExpirationJetonAcces));
    TXMLUtils::AjouterNoeudTexte(ANoeudPere, "JetonActualisation", AConfig.JetonActualisation.ValeurHexa());
  }
}

void LireConfigOAuthXml(const xmlNode* ANoeud, TypeConfigOAuthSmtp& AConfig)
{
  (void)LireScenarioOAuth(Texte(ANoeud, "Scenario"), AConfig.Scenario);
  LireLoginOffusque(ANoeud, "IdClient", AConfig.IdClient);
  LireOffusque(ANoeud, "SecretClient", AConfig.SecretClient);
  AConfig.PointTermAutorisation = Texte(ANoeud, "PointTermAutorisation");
  AConfig.PointTermJeton = Texte(ANoeud, "PointTermJeton");
  AConfig.PointTermPeripherique = Texte(ANoeud, "PointTermPeripherique");
  AConfig.Etendue = Texte(ANoeud, "Etendue");
  AConfig.Pkce = Booleen(ANoeud, "Pkce");
  std::string LExpiration = TXMLUtils::ValeurTexte(ANoeud, "JetonAcces/@Expiration", "");
  if (LExpiration.empty())
    return;
  AConfig.AvecJetons = true;
  AConfig.ExpirationJetonAcces = ChaineIso8601EnTick(LExpiration);
  LireOffusque(ANoeud, "JetonAcces", AConfig.JetonAcces);
  LireOffusque(ANoeud, "JetonActualisation", AConfig.JetonActualisation);
}

void EcrireConfigSmtpXml(xmlNode* ANoeudPere, const TypeConfigSmtp& AConfig)
{
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "NomServeur", AConfig.NomServeur);
  TXMLUtils::AjouterNoeudInt(ANoeudPere, "PortIpServeur", AConfig.PortTcpServeur);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "NomClient", AConfig.NomClient);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "AvecAuthentification", AConfig.AvecAuthentification);
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "IdentifiantChiffre", AConfig.Identifiant.ValeurHexa());
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "GenreAuthentification", NomGenreAuthentificationSmtp(AConfig.GenreAuthentification));
  TXMLUtils::AjouterNoeudTexte(ANoeudPere, "MotDePasseChiffre", AConfig.MotDePasse.ValeurHexa());
  EcrireConfigOAuthXml(ANoeudPere, AConfig.ConfigOAuth);
  // A connection without encryption has no implicit TLS either: the readers of other programs
  // would otherwise open TLS at once.
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "TLSImplicite", AConfig.TLSImplicite && !AConfig.SansChiffrement);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "IgnorerStartTls", AConfig.SansChiffrement);
  TXMLUtils::AjouterNoeudBool(ANoeudPere, "AccepterAnciennesVersionsTLS", AConfig.AccepterAnciennesVersionsTLS);
  TXMLUtils::AjouterNoeudInt64(ANoeudPere, "TimeOut", AConfig.TimeOut);
}

void LireConfigSmtpXml(const xmlNode* ANoeud, TypeConfigSmtp& AConfig)
{
  AConfig.NomServeur = Texte(ANoeud, "NomServeur");
  AConfig.PortTcpServeur = static_cast<uint16_t>(TXMLUtils::ValeurInt(ANoeud, "PortIpServeur/text()", 0));
  AConfig.NomClient = Texte(ANoeud, "NomClient");
  AConfig.AvecAuthentification = Booleen(ANoeud, "AvecAuthentification");
  LireLoginOffusque(ANoeud, "IdentifiantChiffre", AConfig.Identifiant);
  if (LireGenreAuthentificationSmtp(Texte(ANoeud, "GenreAuthentification"), AConfig.GenreAuthentification))
    LireConfigOAuthXml(ANoeud, AConfig.ConfigOAuth);
  LireOffusque(ANoeud, "MotDePasseChiffre", AConfig.MotDePasse);
  AConfig.TLSImplicite = Booleen(ANoeud, "TLSImplicite");
  AConfig.SansChiffrement = Booleen(ANoeud, "IgnorerStartTls");
  AConfig.AccepterAnciennesVersionsTLS = Booleen(ANoeud, "AccepterAnciennesVersionsTLS");
  // The engine checks the limit on every reply: a section that holds none, or 0, would make any
  // reply slower than a tick a fatal time-out.
  AConfig.TimeOut = TXMLUtils::ValeurInt64(ANoeud, "TimeOut/text()", 0);
  if (AConfig.TimeOut == 0)
    AConfig.TimeOut = TimeOutSmtpParDefaut;
}
