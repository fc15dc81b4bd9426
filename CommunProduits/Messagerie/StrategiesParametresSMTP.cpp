#include "CommunProduits/Messagerie/StrategiesParametresSMTP.h"

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Messagerie/PersistanceXmlParametresSmtp.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
// The values of the own key. A required value that is missing or of another type raises, so that
// the whole key is skipped rather than half read.
class TLecteurClef
{
public:
  explicit TLecteurClef(const TClefRegistre& AClef) : FClef(AClef) {}
  bool Existe(const char* ANom) const { return FClef.ValeurExiste(ANom); }
  std::string Chaine(const char* ANom) const
  {
    std::string LTexte;
    Verifier(FClef.LireChaine(ANom, LTexte));
    return LTexte;
  }
  uint32_t Entier(const char* ANom) const
  {
    uint32_t LValeur = 0;
    Verifier(FClef.LireEntier32(ANom, LValeur));
    return LValeur;
  }
  bool Booleen(const char* ANom) const { return Entier(ANom) != 0; }
  // Only the obfuscated bytes are stored; the comparison options stay those of the record.
  template <typename TValeur>
  void Offusque(const char* ANom, TValeur& AValeur) const
  {
    TypeDonneeRegistre LType = REG_NONE;
    std::vector<uint8_t> LOctets;
    Verifier(FClef.LireValeur(ANom, LType, LOctets));
    if (LType != REG_BINARY)
      Verifier(ERROR_UNSUPPORTED_TYPE);
    AValeur.ValeurOffusquee = std::move(LOctets);
  }

private:
  static void Verifier(int32_t ACode)
  {
    if (ACode != ERROR_SUCCESS)
      throw ERegistryException(MessageErreurRegistre(ACode));
  }
  const TClefRegistre& FClef;
};

class TEcrivainClef
{
public:
  explicit TEcrivainClef(TClefRegistre& AClef) : FClef(AClef) {}
  void Chaine(const char* ANom, const std::string& ATexte) { Verifier(FClef.EcrireChaine(ANom, ATexte)); }
  void Entier(const char* ANom, uint32_t AValeur) { Verifier(FClef.EcrireEntier32(ANom, AValeur)); }
  void Booleen(const char* ANom, bool AValeur) { Entier(ANom, AValeur ? 1 : 0); }
  void Offusque(const char* ANom, const TypeValeurOffusquee& AValeur)
  {
    Verifier(FClef.EcrireValeur(ANom, REG_BINARY, AValeur.ValeurOffusquee));
  }
  void Supprimer(const char* ANom)
  {
    if (FClef.ValeurExiste(ANom))
      Verifier(FClef.SupprimerValeur(ANom));
  }

private:
  static void Verifier(int32_t ACode)
  {
    if (ACode != ERROR_SUCCESS)
      throw ERegistryException(MessageErreurRegistre(ACode));
  }
  TClefRegistre& FClef;
};

TypeLoginOffusque LoginVide()
{
  TypeLoginOffusque LLogin = TypeLoginOffusque::Create("");
  LLogin.ModeComparaison = {};
  return LLogin;
}

void LireConfigOAuthRegistre(const TLecteurClef& ALecteur, TypeConfigOAuthSmtp& AOAuth)
{
  if (ALecteur.Existe("Scenario"))
    (void)LireScenarioOAuth(ALecteur.Chaine("Scenario"), AOAuth.Scenario);
  if (ALecteur.Existe("IdClient"))
    ALecteur.Offusque("IdClient", AOAuth.IdClient);
  if (ALecteur.Existe("SecretClient"))
    ALecteur.Offusque("SecretClient", AOAuth.SecretClient);
  AOAuth.PointTermAutorisation = ALecteur.Existe("PointTermAutorisation") ? ALecteur.Chaine("PointTermAutorisation") : "";
  AOAuth.PointTermJeton = ALecteur.Existe("PointTermJeton") ? ALecteur.Chaine("PointTermJeton") : "";
  AOAuth.PointTermPeripherique = ALecteur.Existe("PointTermPeripherique") ? ALecteur.Chaine("PointTermPeripherique") : "";
  AOAuth.Etendue = ALecteur.Existe("Etendue") ? ALecteur.Chaine("Etendue") : "";
  AOAuth.Pkce = ALecteur.Booleen("Pkce");
  if (!ALecteur.Existe("ExpirationJetonAcces"))
    return;
  AOAuth.AvecJetons = true;
  AOAuth.ExpirationJetonAcces = ChaineIso8601EnTick(ALecteur.Chaine("ExpirationJetonAcces"));
  ALecteur.Offusque("JetonAcces", AOAuth.JetonAcces);
  ALecteur.Offusque("JetonActualisation", AOAuth.JetonActualisation);
}

bool LireConfigClefPropre(TypeConfigSmtp& AConfig)
{
  TClefRegistre LClef;
  if (TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefParametresSmtp, false, LClef) != ERROR_SUCCESS)
    return false;
  try {
    TLecteurClef LLecteur(LClef);
    TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
    LConfig.Confirmes = true;
    LConfig.NomServeur = LLecteur.Existe("NomServeur") ? LLecteur.Chaine("NomServeur") : "";
    LConfig.PortTcpServeur = static_cast<uint16_t>(LLecteur.Entier("PortIpServeur"));
    LConfig.NomClient = LLecteur.Existe("NomClient") ? LLecteur.Chaine("NomClient") : "";
    LConfig.AvecAuthentification = LLecteur.Booleen("AvecAuthentification");
    if (LLecteur.Existe("IdentifiantChiffre"))
      LLecteur.Offusque("IdentifiantChiffre", LConfig.Identifiant);
    else {
      LConfig.Identifiant = LoginVide();
      LConfig.Confirmes = false;
    }
    if (LLecteur.Existe("GenreAuthentification")) {
      if (LireGenreAuthentificationSmtp(LLecteur.Chaine("GenreAuthentification"), LConfig.GenreAuthentification))
        LireConfigOAuthRegistre(LLecteur, LConfig.ConfigOAuth);
      else
        LConfig.Confirmes = false;
    }
    if (LLecteur.Existe("MotDePasseChiffre"))
      LLecteur.Offusque("MotDePasseChiffre", LConfig.MotDePasse);
    else {
      LConfig.MotDePasse = TypeMotDePasseOffusque::Create("");
      LConfig.Confirmes = false;
    }
    if (LLecteur.Existe("TLSImplicite"))
      LConfig.TLSImplicite = LLecteur.Booleen("TLSImplicite");
    if (LLecteur.Existe("IgnorerStartTls"))
      LConfig.SansChiffrement = LLecteur.Booleen("IgnorerStartTls");
    if (LLecteur.Existe("AccepterAnciennesVersionsTLS"))
      LConfig.AccepterAnciennesVersionsTLS = LLecteur.Booleen("AccepterAnciennesVersionsTLS");
    // a zero limit would time out every reply slower than a tick
    if (LLecteur.Existe("TimeOut") && LLecteur.Entier("TimeOut") != 0)
      LConfig.TimeOut = LLecteur.Entier("TimeOut");
    LConfig.CompleterValeursParDefaut();
    AConfig = std::move(LConfig);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool LireExpediteurClefPropre(TypeInfoExpediteurSmtp& AInfo)
{
  TClefRegistre LClef;
  if (TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefParametresSmtp, false, LClef) != ERROR_SUCCESS)
    return false;
  try {
    TLecteurClef LLecteur(LClef);
    TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
    LInfo.Confirmes = true;
    auto LChaine = [&](const char* ANom) { return LLecteur.Existe(ANom) ? LLecteur.Chaine(ANom) : std::string(); };
    LInfo.NomEtAdresse = TypeNomEtAdresseEMail::Create(LChaine("NomExpediteur"), LChaine("AdresseExpediteur"));
    LInfo.AdresseReponse = LChaine("AdresseReponse");
    if (LLecteur.Existe("ConserverUneCopie"))
      LInfo.ConserverUneCopie = LLecteur.Booleen("ConserverUneCopie");
    if (LLecteur.Existe("AdresseDesCopies"))
      LInfo.AdresseDesCopies = LLecteur.Chaine("AdresseDesCopies");
    if (LLecteur.Existe("TousEnCopieCachee"))
      LInfo.TousEnCopieCachee = LLecteur.Booleen("TousEnCopieCachee");
    if (LLecteur.Existe("UtiliserIdentiteConnectee"))
      LInfo.UtiliserIdentiteConnecte = LLecteur.Booleen("UtiliserIdentiteConnectee");
    AInfo = std::move(LInfo);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// One account, the one in use, sending as the account says.
TypeComptesExpediteur ComptesDe(const TypeInfoExpediteurSmtp& AInfo)
{
  TypeComptesExpediteur LComptes = ComptesExpediteurParDefaut;
  LComptes.InfoExpediteurs = {AInfo};
  LComptes.CompteUtilise = AInfo.NomEtAdresse.Adresse;
  LComptes.EnvoyerSurLeServeur = AInfo.EnvoyerSurLeServeur;
  return LComptes;
}

const TypeInfoExpediteurSmtp& PremierCompte(const TypeComptesExpediteur& AComptes)
{
  return AComptes.InfoExpediteurs.empty() ? InfoExpediteurSmtpParDefaut : AComptes.InfoExpediteurs.front();
}

template <typename TLecture>
bool EssayerSource(const TLecture& ALecture)
{
  try {
    return ALecture();
  } catch (const Exception&) {
    return false;
  }
}
}  // namespace

TStrategieConfigSmtpRegistre::TStrategieConfigSmtpRegistre(IPtr<ISourceComptesMessagerieSysteme> ASource)
    : FSource(ASource ? std::move(ASource) : IPtr<ISourceComptesMessagerieSysteme>(Creer<TSourceComptesMessagerieSystemeAbsente>()))
{}

TypeConfigSmtp TStrategieConfigSmtpRegistre::Lire()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  if (LireConfigClefPropre(LConfig))
    return LConfig;
  TypeConfigSmtp LSysteme = ConfigSmtpParDefaut;
  if (EssayerSource([&] { return FSource->LireConfigSmtp(LSysteme); })) {
    LSysteme.Confirmes = false;
    return LSysteme;
  }
  LConfig = ConfigSmtpParDefaut;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

void TStrategieConfigSmtpRegistre::Ecrire(const TypeConfigSmtp& AConfig)
{
  TClefRegistre LClef;
  int32_t LCode = TClefRegistre::Creer(HKEY_CURRENT_USER, ClefParametresSmtp, LClef);
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(MessageErreurRegistre(LCode));
  TEcrivainClef LEcrivain(LClef);
  LEcrivain.Chaine("NomServeur", AConfig.NomServeur);
  LEcrivain.Entier("PortIpServeur", AConfig.PortTcpServeur);
  LEcrivain.Chaine("NomClient", AConfig.NomClient);
  LEcrivain.Booleen("AvecAuthentification", AConfig.AvecAuthentification);
  LEcrivain.Offusque("IdentifiantChiffre", AConfig.Identifiant);
  LEcrivain.Chaine("GenreAuthentification", NomGenreAuthentificationSmtp(AConfig.GenreAuthentification));
  LEcrivain.Offusque("MotDePasseChiffre", AConfig.MotDePasse);
  const TypeConfigOAuthSmtp& LOAuth = AConfig.ConfigOAuth;
  LEcrivain.Chaine("Scenario", NomScenarioOAuth(LOAuth.Scenario));
  LEcrivain.Offusque("IdClient", LOAuth.IdClient);
  LEcrivain.Offusque("SecretClient", LOAuth.SecretClient);
  LEcrivain.Chaine("PointTermAutorisation", LOAuth.PointTermAutorisation);
  LEcrivain.Chaine("PointTermJeton", LOAuth.PointTermJeton);
  LEcrivain.Chaine("PointTermPeripherique", LOAuth.PointTermPeripherique);
  LEcrivain.Chaine("Etendue", LOAuth.Etendue);
  LEcrivain.Booleen("Pkce", LOAuth.Pkce);
  if (LOAuth.AvecJetons) {
    LEcrivain.Chaine("ExpirationJetonAcces", TickEnChaineIso8601(LOAuth.ExpirationJetonAcces));
    LEcrivain.Offusque("JetonAcces", LOAuth.JetonAcces);
    LEcrivain.Offusque("JetonActualisation", LOAuth.JetonActualisation);
  } else
    for (const char* LNom : {"ExpirationJetonAcces", "JetonAcces", "JetonActualisation"})
      LEcrivain.Supprimer(LNom);
  LEcrivain.Booleen("TLSImplicite", AConfig.TLSImplicite && !AConfig.SansChiffrement);
  LEcrivain.Booleen("IgnorerStartTls", AConfig.SansChiffrement);
  LEcrivain.Booleen("AccepterAnciennesVersionsTLS", AConfig.AccepterAnciennesVersionsTLS);
  LEcrivain.Entier("TimeOut", static_cast<uint32_t>(AConfig.TimeOut));
}

TStrategieComptesExpediteurRegistre::TStrategieComptesExpediteurRegistre(IPtr<ISourceComptesMessagerieSysteme> ASource)
    : FSource(ASource ? std::move(ASource) : IPtr<ISourceComptesMessagerieSysteme>(Creer<TSourceComptesMessagerieSystemeAbsente>()))
{}

TypeComptesExpediteur TStrategieComptesExpediteurRegistre::Lire()
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  if (!LireExpediteurClefPropre(LInfo)) {
    TypeInfoExpediteurSmtp LSysteme = InfoExpediteurSmtpParDefaut;
    if (EssayerSource([&] { return FSource->LireInfoExpediteur(LSysteme); })) {
      LSysteme.Confirmes = false;
      LInfo = LSysteme;
    } else
      LInfo = InfoExpediteurSmtpParDefaut;
  }
  return ComptesDe(LInfo);
}

void TStrategieComptesExpediteurRegistre::Ecrire(const TypeComptesExpediteur& AComptes)
{
  TClefRegistre LClef;
  int32_t LCode = TClefRegistre::Creer(HKEY_CURRENT_USER, ClefParametresSmtp, LClef);
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(MessageErreurRegistre(LCode));
  const TypeInfoExpediteurSmtp& LInfo = PremierCompte(AComptes);
  TEcrivainClef LEcrivain(LClef);
  LEcrivain.Chaine("NomExpediteur", LInfo.NomEtAdresse.Nom);
  LEcrivain.Chaine("AdresseExpediteur", LInfo.NomEtAdresse.Adresse);
  LEcrivain.Chaine("AdresseReponse", LInfo.AdresseReponse);
  LEcrivain.Booleen("ConserverUneCopie", LInfo.ConserverUneCopie);
  LEcrivain.Chaine("AdresseDesCopies", LInfo.AdresseDesCopies);
  LEcrivain.Booleen("TousEnCopieCachee", LInfo.TousEnCopieCachee);
  LEcrivain.Booleen("UtiliserIdentiteConnectee", LInfo.UtiliserIdentiteConnecte);
}

TStrategieParametresMessagerieXCFG::TStrategieParametresMessagerieXCFG(IPtr<IInfosPorteeStockageParametresMessagerie> APortee,
                                                                       IPtr<IInformationApplication> AInformation,
                                                                       IPtr<IDossierSpecial> ADossierSpecial,
                                                                       IPtr<IListePersistanceParametresApplicatif> AListe)
    : FPortee(std::move(APortee)),
      FInformation(std::move(AInformation)),
      FDossierSpecial(std::move(ADossierSpecial)),
      FListe(std::move(AListe))
{}

IPtr<IPersistanceParametresApplicatif> TStrategieParametresMessagerieXCFG::Document()
{
  if (FPortee && FPortee->EstPartage())
    return FListe ? FListe->Get(NDS_Application) : nullptr;
  std::string LDossier = FDossierSpecial->Dossier(bdsDonneesCommunes, NDS_Societe, odsCreer, DossierParametresMessagerie);
  return IPtr<IPersistanceParametresApplicatif>(
    TPersistanceParametresApplicatif::Create(FInformation, LDossier + NomFichierParametresMessagerie));
}

xmlNode* TStrategieParametresMessagerieXCFG::Section(const IPtr<IPersistanceParametresApplicatif>& ADocument, const char* ANom)
{
  for (const char* LNom : {ANom, SectionParametresSmtpAncienne}) {
    xmlNode* LSection = nullptr;
    bool LModele = false;
    int32_t LVersion = 0;
    if (ADocument->AtteindreNoeud(LNom, LSection, LModele, LVersion) && LSection)
      return LSection;
  }
  return nullptr;
}

void TStrategieParametresMessagerieXCFG::Ecrire(const char* ASection, const std::function<void(xmlNode*)>& AEcriture)
{
  IPtr<IPersistanceParametresApplicatif> LDocument = Document();
  if (!LDocument)
    return;
  // the older section stays: older programs still read it
  AEcriture(LDocument->AjouterNoeud(ASection, VersionSectionsMessagerie, true));
  bool LEcrit = false;
  try {
    LEcrit = LDocument->EcrireFichier();
  } catch (const Exception&) {
    // the folder's rights are what the user can mend: the text below names the folder
  }
  if (!LEcrit)
    throw Exception(StrategiesParametresSMTP_RS_ErreurEcriture_S, {FDossierSpecial->Dossier(bdsDonneesCommunes, NDS_Societe, 0, "")});
}

TypeConfigSmtp TStrategieConfigSMTPXCFG::Lire()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  try {
    if (IPtr<IPersistanceParametresApplicatif> LDocument = Document())
      if (xmlNode* LSection = Section(LDocument, SectionConfigSmtp)) {
        LireConfigSmtpXml(LSection, LConfig);
        LConfig.CompleterValeursParDefaut();
        LConfig.Confirmes = true;
      }
  } catch (const Exception&) {
    // what was read so far stays; the settings are not confirmed
  }
  if (!LConfig.Confirmes) {
    LConfig.Identifiant = LoginVide();
    LConfig.MotDePasse = TypeMotDePasseOffusque::Create("");
  }
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

void TStrategieConfigSMTPXCFG::Ecrire(const TypeConfigSmtp& AConfig)
{
  TStrategieParametresMessagerieXCFG::Ecrire(SectionConfigSmtp, [&](xmlNode* ASection) { EcrireConfigSmtpXml(ASection, AConfig); });
}

TypeComptesExpediteur TStrategieComptesExpediteurXCFG::Lire()
{
  TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
  try {
    if (IPtr<IPersistanceParametresApplicatif> LDocument = Document())
      if (xmlNode* LSection = Section(LDocument, SectionInfoExpediteur)) {
        LInfo.Confirmes = true;
        LireInfoExpediteurXml(LSection, LInfo);
      }
  } catch (const Exception&) {
    // what was read so far stays
  }
  return ComptesDe(LInfo);
}

void TStrategieComptesExpediteurXCFG::Ecrire(const TypeComptesExpediteur& AComptes)
{
  TStrategieParametresMessagerieXCFG::Ecrire(SectionInfoExpediteur,
                                             [&](xmlNode* ASection) { EcrireInfoExpediteurXml(ASection, PremierCompte(AComptes)); });
}
