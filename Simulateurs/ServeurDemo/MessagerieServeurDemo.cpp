#include "Simulateurs/ServeurDemo/MessagerieServeurDemo.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/SerialisateurParametre.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
constexpr size_t CTailleCle = 32;

// The profiles are an array inside the record: its operations are registered here, whether or
// not a contract that carries it was declared first.
IPtr<ISerialisateurParametre> SerialisateurMessagerie()
{
  DeclarerTableauDynamique<TypeProfilMessagerie>();
  return CreerSerialisateur(TypeInfoSerialisable<TMessagerieDemo>());
}

void EcrireChaine(std::vector<uint8_t>& AOctets, const std::string& ATexte)
{
  const uint32_t LTaille = static_cast<uint32_t>(ATexte.size());
  for (int i = 0; i < 4; ++i)
    AOctets.push_back(static_cast<uint8_t>(LTaille >> (8 * i)));
  AOctets.insert(AOctets.end(), ATexte.begin(), ATexte.end());
}
}  // namespace

std::vector<uint8_t> MessagerieChiffree(const TMessagerieDemo& AMessagerie, const std::vector<uint8_t>& ACle)
{
  TBytesStream LFlux;
  {
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    TMessagerieDemo LCopie = AMessagerie;
    SerialisateurMessagerie()->SerialiserValeur(&LCopie, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
  }
  return CreerChiffreurAesDepuisSecret(ACle)->Chiffrer(LFlux.Bytes());
}

TMessagerieDemo LireMessagerieChiffree(const std::vector<uint8_t>& AOctets, const std::vector<uint8_t>& ACle, const std::string& ANom)
{
  std::vector<uint8_t> LClair;
  TMessagerieDemo LMessagerie;
  if (!CreerChiffreurAesDepuisSecret(ACle)->TryDechiffrer(AOctets, LClair))
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_DocumentIllisible_S, {ANom}));
  try {
    TBytesStream LFlux(std::move(LClair));
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    SerialisateurMessagerie()->DeserialiserValeur(&LMessagerie, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
    if (LFlux.GetPosition() != LFlux.GetSize())
      throw Exception("reste");
  } catch (const Exception&) {
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_DocumentIllisible_S, {ANom}));
  }
  return LMessagerie;
}

std::vector<uint8_t> CleMessagerie()
{
  const std::string LFichier = FichierCleUtilisateur();
  std::optional<std::vector<uint8_t>> LCle = LireFichierSecret(LFichier);
  if (LCle && LCle->size() == CTailleCle)
    return std::move(*LCle);
  if (LCle)
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_DocumentIllisible_S, {LFichier}));
  std::vector<uint8_t> LNouvelle(CTailleCle);
  GenererOctetsAleatoires(LNouvelle.data(), LNouvelle.size());
  std::filesystem::create_directories(std::filesystem::path(LFichier).parent_path());
  EcrireFichierAtomique(LFichier, LNouvelle, 0600);
  return LNouvelle;
}

std::vector<uint8_t> AdressesIncorrectes(const std::vector<std::pair<std::string, std::string>>& AEntrees)
{
  std::vector<uint8_t> LOctets;
  uint32_t LNumero = 1;
  for (const auto& [LAdresse, LMessage] : AEntrees) {
    for (int i = 0; i < 4; ++i)
      LOctets.push_back(static_cast<uint8_t>(LNumero >> (8 * i)));
    ++LNumero;
    EcrireChaine(LOctets, LAdresse);
    EcrireChaine(LOctets, LMessage);
  }
  return LOctets;
}

std::vector<uint8_t> AdressesIncorrectesExemple()
{
  return AdressesIncorrectes({{"parent.durand@exemple.invalid", "550 5.1.1 Adresse inconnue"},
                              {"prof.martin@exemple.invalid", "552 5.2.2 Boîte aux lettres pleine"}});
}

std::vector<uint8_t> LireAdressesIncorrectesDemo(const std::string& ATexte, const std::string& ANom)
{
  if (ATexte.find_first_not_of(" \t\r\n") == std::string::npos)
    return {};
  std::vector<std::pair<std::string, std::string>> LEntrees;
  try {
    const nlohmann::json D = nlohmann::json::parse(ATexte);
    if (!D.is_array())
      throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_AdressesIllisibles_S, {ANom}));
    for (const nlohmann::json& E : D)
      LEntrees.emplace_back(E.at("adresse").get<std::string>(), E.at("message").get<std::string>());
  } catch (const nlohmann::json::exception&) {
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_AdressesIllisibles_S, {ANom}));
  }
  return AdressesIncorrectes(LEntrees);
}

namespace
{
// What the three services share: the caller's check, the settings and their changes.
class TMessagerieServeurDemo
{
public:
  TMessagerieServeurDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur) : FServeur(AServeur), FInterlocuteur(AInterlocuteur) {}

protected:
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  std::string Chemin() const { return (std::filesystem::path(FServeur->Dossier()) / NomFichierMessagerie).string(); }
  TMessagerieDemo Lire() const
  {
    VerifierConnecte();
    if (!std::filesystem::exists(Chemin()))
      return TMessagerieDemo{};
    return LireMessagerieChiffree(LireFichier(Chemin()), CleMessagerie(), NomFichierMessagerie);
  }
  // Written, then journaled (EcrireFichierJournalise).
  void Modifier(const std::function<void(TMessagerieDemo&)>& AModification, const std::string& AEvenement)
  {
    TMessagerieDemo LMessagerie = Lire();
    AModification(LMessagerie);
    const std::vector<uint8_t> LOctets = MessagerieChiffree(LMessagerie, CleMessagerie());
    EcrireFichierJournalise(*FServeur, NomFichierMessagerie,
                            std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()), CategorieJournalMessagerie,
                            AEvenement);
  }
  void ModifierConfiguration(const std::function<void(TMessagerieDemo&)>& AModification)
  {
    Modifier(AModification, MessagerieServeurDemo_RS_JournalConfiguration);
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
};

class TServiceConfigurationSMTPDemo : public TServiceInvocable, public IServiceConfigurationSMTPServeur, protected TMessagerieServeurDemo
{
  VN_CLASSE(TServiceConfigurationSMTPDemo, TServiceInvocable, IServiceConfigurationSMTPServeur)
public:
  TServiceConfigurationSMTPDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), TMessagerieServeurDemo(AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceConfigurationSMTPServeur>(), 128, false, nullptr));
  }

  void SetConfiguration(const TypeConfigSmtp& AConfig) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Config = AConfig; });
  }
  TypeConfigSmtp GetConfiguration() override { return Lire().Config; }
  void SetEnvoiServeurPossible(bool APossible) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.EnvoiServeurPossible = APossible; });
  }
  bool GetEnvoiServeurPossible() override { return Lire().EnvoiServeurPossible; }
  // The hosted sending service is not within the demonstration's reach.
  void SetEnvoiServeurParApi(bool AValeur) override
  {
    if (AValeur && !Lire().Infos.EnvoiMailParApiPossible)
      throw EExceptionSerialisable(std::string(MessagerieServeurDemo_RS_ApiIndisponible));
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Infos.EnvoiMailParApi = AValeur; });
  }
  bool GetActivationEnvoiNotifications() override { return Lire().NotificationsActives; }
  void SetActivationEnvoiNotifications(bool AValeur) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.NotificationsActives = AValeur; });
  }
  TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return Lire().Infos; }
  void SetNomExpediteurEnvoiMailServeur(const std::string& ANom) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Infos.NomExpediteurServeur = Trim(ANom); });
  }
  void SetAdresseExpediteurApiEnvoiMailServeur(const std::string& AAdresse) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Infos.AdresseExpediteurServeurApi = Trim(AAdresse); });
  }
  void SetAdresseExpediteurSmtpEnvoiMailServeur(const std::string& AAdresse) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) {
      M.Infos.AdresseExpediteurServeurSmtp = Trim(AAdresse);
      const size_t LArobase = M.Infos.AdresseExpediteurServeurSmtp.rfind('@');
      M.Infos.DomaineServeurSmtp =
        LArobase == std::string::npos ? std::string() : M.Infos.AdresseExpediteurServeurSmtp.substr(LArobase + 1);
    });
  }
  void SetListeDomainesAutorises(const std::string& AListe) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Infos.ListeDomainesAutorises = Trim(AListe); });
  }
  void SetDesactivationProtectionDomainesNonAutorises(bool ADesactiver) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.Infos.DesactivationProtectionDomaineNonAutorise = ADesactiver; });
  }
  // No mail leaves the demonstration server: the test ends at once with an error result saying so.
  void Tester(const std::string& AAdresseExpediteur, IPtr<ICallbackEMail> ACallback) override
  {
    VerifierConnecte();
    FServeur->Journaliser(CategorieJournalMessagerie, StatutJournalAvertissement,
                          Format(MessagerieServeurDemo_RS_JournalTest_S, {AAdresseExpediteur}));
    if (ACallback)
      ACallback->SurFinEnvoi(IPtr<IErreur>(Creer<TErreur>(Format(MessagerieServeurDemo_RS_AucunEnvoi_S, {AAdresseExpediteur}))),
                             std::string());
  }
  std::vector<uint8_t> GetAdressesIncorrectes() override
  {
    VerifierConnecte();
    const std::filesystem::path LChemin = std::filesystem::path(FServeur->Dossier()) / NomFichierAdressesIncorrectes;
    if (!std::filesystem::exists(LChemin))
      return AdressesIncorrectesExemple();
    const std::vector<uint8_t> LTexte = LireFichier(LChemin.string());
    return LireAdressesIncorrectesDemo(std::string(LTexte.begin(), LTexte.end()), NomFichierAdressesIncorrectes);
  }
  void SetEmplacementArchivesBEE(const std::string& AEmplacement) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.EmplacementArchivesBEE = AEmplacement; });
  }
  std::string GetEmplacementArchivesBEE() override { return Lire().EmplacementArchivesBEE; }
  void SetEmplacementMonofichierPrecedent(const std::string& AEmplacement) override
  {
    ModifierConfiguration([&](TMessagerieDemo& M) { M.EmplacementMonofichierPrecedent = AEmplacement; });
  }
  std::string GetEmplacementMonofichierPrecedent() override { return Lire().EmplacementMonofichierPrecedent; }
  bool LaBEEEstVide() override
  {
    VerifierConnecte();
    return true;
  }
  void InitialiserBEE(const std::string& AChemin) override
  {
    VerifierConnecte();
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_AucuneBEE_S, {AChemin}));
  }
};

class TServiceProfilsMessagerieDemo : public TServiceInvocable, public IServiceProfilsMessagerie, protected TMessagerieServeurDemo
{
  VN_CLASSE(TServiceProfilsMessagerieDemo, TServiceInvocable, IServiceProfilsMessagerie)
public:
  TServiceProfilsMessagerieDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), TMessagerieServeurDemo(AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceProfilsMessagerie>(), 128, false, nullptr));
  }

  TArrayProfilMessagerie RecupererListe() override { return Lire().Profils; }
  // The identifier is the server's, whatever the console sends.
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override
  {
    VerifierNom(AProfil);
    Modifier(
      [&](TMessagerieDemo& M) {
        VerifierNomLibre(M, AProfil.Nom, nullptr);
        TypeProfilMessagerie LProfil = AProfil;
        LProfil.Identifiant = "PROFIL-" + std::to_string(M.ProchainProfil++);
        M.Profils.push_back(std::move(LProfil));
      },
      Format(MessagerieServeurDemo_RS_JournalProfilAjoute_S, {Trim(AProfil.Nom)}));
  }
  void ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) override
  {
    VerifierNom(AProfil);
    Modifier(
      [&](TMessagerieDemo& M) {
        TypeProfilMessagerie& LProfil = Trouver(M, AIdentifiant);
        VerifierNomLibre(M, AProfil.Nom, &LProfil);
        LProfil.Nom = AProfil.Nom;
        LProfil.ConfigSmtp = AProfil.ConfigSmtp;
      },
      Format(MessagerieServeurDemo_RS_JournalProfilModifie_S, {Trim(AProfil.Nom)}));
  }
  void SupprimerProfil(const std::string& AIdentifiant) override
  {
    TMessagerieDemo LLue = Lire();
    const std::string LNom = Trouver(LLue, AIdentifiant).Nom;
    Modifier(
      [&](TMessagerieDemo& M) {
        M.Profils.erase(
          std::find_if(M.Profils.begin(), M.Profils.end(), [&](const TypeProfilMessagerie& P) { return P.Identifiant == AIdentifiant; }));
      },
      Format(MessagerieServeurDemo_RS_JournalProfilSupprime_S, {LNom}));
  }

private:
  static void VerifierNom(const TypeProfilMessagerie& AProfil)
  {
    if (Trim(AProfil.Nom).empty())
      throw EExceptionSerialisable(std::string(MessagerieServeurDemo_RS_ProfilSansNom));
  }
  // Two profiles never share a name, whatever its case (AProfil: the one being renamed).
  static void VerifierNomLibre(const TMessagerieDemo& AMessagerie, const std::string& ANom, const TypeProfilMessagerie* AProfil)
  {
    for (const TypeProfilMessagerie& P : AMessagerie.Profils)
      if (&P != AProfil && ComparerTextesCollation(Trim(P.Nom), Trim(ANom), fcSansCasse) == 0)
        throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_ProfilExistant_S, {Trim(ANom)}));
  }
  static TypeProfilMessagerie& Trouver(TMessagerieDemo& AMessagerie, const std::string& AIdentifiant)
  {
    for (TypeProfilMessagerie& P : AMessagerie.Profils)
      if (P.Identifiant == AIdentifiant)
        return P;
    throw EExceptionSerialisable(Format(MessagerieServeurDemo_RS_ProfilInconnu_S, {AIdentifiant}));
  }
};

class TServiceEnvoiMailDemo : public TServiceInvocable, public IServiceEnvoiMailServeur, protected TMessagerieServeurDemo
{
  VN_CLASSE(TServiceEnvoiMailDemo, TServiceInvocable, IServiceEnvoiMailServeur)
public:
  TServiceEnvoiMailDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), TMessagerieServeurDemo(AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceEnvoiMailServeur>(), 128, false, nullptr));
  }

  TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return Lire().Infos; }
  bool PermetEnvoi() override { return Lire().EnvoiServeurPossible; }
  // The sending journal is the mail events of the operations journal.
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    VerifierConnecte();
    return FServeur->Journal().Page(ACategories.empty() ? std::vector<std::string>{CategorieJournalMessagerie} : ACategories,
                                    AIndiceJournal);
  }
};
}  // namespace

void ServirMessagerie(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceConfigurationSMTPDemo>(AServeur, AInterlocuteur);
  Creer<TServiceProfilsMessagerieDemo>(AServeur, AInterlocuteur);
  Creer<TServiceEnvoiMailDemo>(AServeur, AInterlocuteur);
}
