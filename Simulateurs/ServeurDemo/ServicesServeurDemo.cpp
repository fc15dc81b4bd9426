#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
std::vector<uint8_t> Aleatoire(size_t ATaille)
{
  std::vector<uint8_t> LOctets(ATaille);
  GenererOctetsAleatoires(LOctets.data(), LOctets.size());
  return LOctets;
}

// Logins are compared as the console folds them: case and accents ignored.
TCompareOptions ModeComparaisonLogin()
{
  TCompareOptions LMode;
  LMode.Inclure(coIgnoreCase).Inclure(coIgnoreNonSpace);
  return LMode;
}

// Each service reaches the server and, for the caller being served, the interlocutor.
class TServiceDemo : public TServiceInvocable
{
  VN_CLASSE(TServiceDemo, TServiceInvocable)
public:
  TServiceDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(AServeur), FInterlocuteur(AInterlocuteur)
  {}

protected:
  // AAutorisations: the flags that every call of the published description carries.
  template <class I>
  void Declarer(int32_t AAutorisations = 0)
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(AAutorisations), 128, false, nullptr));
  }
  // The session secret becomes the cipher of the caller's channel: the answer that carries it
  // still goes under the shared cipher of the login calls, everything after under this one. A
  // caller of the same process has no channel.
  void ChiffrerCanalAppelant(const std::vector<uint8_t>& ASecret)
  {
    TypeInfoRoutageInterlocuteur LRoute;
    if (!FInterlocuteur->TryGetRoute(Appelant(), LRoute))
      return;
    if (IPtr<IIntermediaireCommunication> LCanal = Interroger<IIntermediaireCommunication>(LRoute.Intermediaire))
      LCanal->RecevoirDonneesCanal(ASecret);
  }
  TGUID Appelant() const { return FInterlocuteur->GetIdAppelantEnCours(); }
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(Appelant()))
      throw ESANonAutorise();
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
};

class TServiceAuthentificationDemo : public TServiceDemo, public IServiceASAuthentification, public IServiceASAuthentificationAsync
{
  VN_CLASSE(TServiceAuthentificationDemo, TServiceDemo, IServiceASAuthentification, IServiceASAuthentificationAsync)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override
  {
    // The login goes before the session has its secret: under the shared cipher.
    Declarer<IServiceASAuthentification>(AutorisationChiffrementPartage);
    Declarer<IServiceASAuthentificationAsync>(AutorisationChiffrementPartage);
  }

  // Granted without password only while the server has no user: the console then creates the
  // first super-administrator.
  std::vector<uint8_t> AuthentificationNecessaire(bool, std::vector<uint8_t>& ADonneesOpaques) override
  {
    ADonneesOpaques.clear();
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    if (!LEtat.Utilisateurs.empty())
      return {};
    TServeurDemo::TEchangeLogin LEchange;
    LEchange.Authentifie = true;
    LEchange.Automatique = true;
    LEchange.IdentUtilisateur = static_cast<uint32_t>(IdentUtilisateurAucun);
    ADonneesOpaques = FServeur->NouvelEchange(LEchange);
    TypeReponseAuthentificationASUtilisateur LReponse{LEchange.IdentUtilisateur, true, Aleatoire(32)};
    ChiffrerCanalAppelant(LReponse.SecretChiffrement);
    return CreerChiffreurAesCbc(LEtat.CleEchangeAutomatique, {})->Chiffrer(EcrireReponseAuthentification(LReponse));
  }

  std::vector<uint8_t> InitialiserLogin() override
  {
    if (FServeur->LoginsBloques())
      return {};
    return FServeur->NouvelEchange({});
  }

  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(std::vector<uint8_t>& ADonneesOpaques,
                                                               std::vector<uint8_t> AEmpreinteLoginOffusquee) override
  {
    TServeurDemo::TEchangeLogin* LEchange = EchangeOuErreur(ADonneesOpaques);
    std::vector<uint8_t> LEmpreinte;
    if (!TryDesoffusquerOctets(AEmpreinteLoginOffusquee, LEmpreinte))
      LEmpreinte.clear();
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    LEchange->Utilisateur = -1;
    for (size_t i = 0; i < LEtat.Utilisateurs.size(); ++i)
      if (EmpreinteLogin(LEtat.Utilisateurs[i].Login) == LEmpreinte)
        LEchange->Utilisateur = static_cast<int64_t>(i);
    TypeReponseIdentificationASUtilisateur LReponse;
    LReponse.ModeComparaisonLogin = ModeComparaisonLogin();
    // An unknown login gets a salt of its own that stays the same from one try to the next, so
    // that the answer does not tell which logins exist.
    std::string LSel = LEchange->Utilisateur >= 0
      ? LEtat.Utilisateurs[static_cast<size_t>(LEchange->Utilisateur)].Sel
      : TableauOctetsEnHexa(
          HacheSha256Chaine(TableauOctetsEnHexa(LEtat.CleEchangeAutomatique, true) + "/" + TableauOctetsEnHexa(LEmpreinte, true)), true)
          .substr(0, 32);
    LReponse.AleaPourEmpreinteMotDePasse = TypeMotDePasseOffusque::Create(LSel);
    return LReponse;
  }

  std::vector<uint8_t> AuthentifierUtilisateur(std::vector<uint8_t>& ADonneesOpaques, std::vector<uint8_t> AReponseDefi) override
  {
    TServeurDemo::TEchangeLogin* LEchange = EchangeOuErreur(ADonneesOpaques);
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    if (LEchange->Utilisateur < 0 || static_cast<size_t>(LEchange->Utilisateur) >= LEtat.Utilisateurs.size())
      Refuser(ADonneesOpaques);
    const TUtilisateurDemo& LUtilisateur = LEtat.Utilisateurs[static_cast<size_t>(LEchange->Utilisateur)];
    IPtr<IChiffreur> LChiffreur = CreerChiffreurAesDepuisTexte(
      TexteCleSession(TypeLoginOffusque::Create(LUtilisateur.Login), TypeMotDePasseOffusque::Create(LUtilisateur.EmpreinteMotDePasse),
                      ModeComparaisonLogin()));
    std::vector<uint8_t> LDefi;
    if (!LChiffreur->TryDechiffrer(AReponseDefi, LDefi) || LDefi != ADonneesOpaques)
      Refuser(ADonneesOpaques);
    FServeur->NoterReussite();
    LEchange->Authentifie = true;
    LEchange->IdentUtilisateur = LUtilisateur.Ident;
    TypeReponseAuthentificationASUtilisateur LReponse{LUtilisateur.Ident, false, Aleatoire(32)};
    ChiffrerCanalAppelant(LReponse.SecretChiffrement);
    return LChiffreur->Chiffrer(EcrireReponseAuthentification(LReponse));
  }

  bool SeLoguer(std::vector<uint8_t> ADonneesOpaques, TypeJetonLogin& AJetonObtenu, std::string& AMessageRefus) override
  {
    TServeurDemo::TEchangeLogin* LEchange = FServeur->Echange(ADonneesOpaques);
    AJetonObtenu = {};
    AMessageRefus.clear();
    if (!LEchange || !LEchange->Authentifie) {
      AMessageRefus = ServeurDemo_RS_AuthentificationInachevee;
      return false;
    }
    FServeur->NoterConnexion(Appelant(), LEchange->Automatique);
    FServeur->OublierEchange(ADonneesOpaques);
    AJetonObtenu.Octets = Aleatoire(16);
    return true;
  }

  TypeModeDeverrouillageSpecialHebergement GetModeDeverrouillageSpecialHebergement() override { return MDSH_Aucun; }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return EBUP_Prete; }
  void SeDeloguer() override { FServeur->OublierConnexion(Appelant()); }

private:
  TServeurDemo::TEchangeLogin* EchangeOuErreur(const std::vector<uint8_t>& AOpaque)
  {
    TServeurDemo::TEchangeLogin* LEchange = FServeur->Echange(AOpaque);
    if (!LEchange)
      throw ESAEchecAuthentification(std::string(ServeurDemo_RS_EchangeInconnu));
    return LEchange;
  }
  [[noreturn]] void Refuser(const std::vector<uint8_t>& AOpaque)
  {
    FServeur->OublierEchange(AOpaque);
    FServeur->NoterEchec();
    throw ESAEchecAuthentification();
  }
};

class TServiceGestionUtilisateursDemo : public TServiceDemo, public IServiceASGestionUtilisateurs
{
  VN_CLASSE(TServiceGestionUtilisateursDemo, TServiceDemo, IServiceASGestionUtilisateurs)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override { Declarer<IServiceASGestionUtilisateurs>(); }

  void RecupererOptionsGenerationMotDePasse(int32_t& ATailleMin, TypeOptionsGenerationMotDePasse& AOptions) override
  {
    ATailleMin = FServeur->Etat().TailleMinMotDePasse;
    AOptions = FServeur->Etat().OptionsMotDePasse;
  }

  // Only the console that logged in without password on a server without user may create the
  // first account.
  void CreerPremierSuperAdministrateur(std::string ANom, std::string APrenom, TypeLoginOffusque ALogin,
                                       TypeMotDePasseOffusque AMotDePasse) override
  {
    TEtatServeurDemo& LEtat = FServeur->Etat();
    if (!LEtat.Utilisateurs.empty())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_SuperAdministrateurExistant));
    if (!FServeur->PeutCreerPremierAdministrateur(Appelant()))
      throw ESANonAutorise();
    std::string LLogin = ALogin.ValeurOffusquee.empty() ? std::string() : ALogin.ValeurEnClair();
    std::string LMotDePasse = AMotDePasse.ValeurOffusquee.empty() ? std::string() : AMotDePasse.ValeurEnClair();
    if (LLogin.empty())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_LoginObligatoire));
    if (ANom.empty())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_NomObligatoire));
    TypesPwdChar LManquants;
    bool LTropCourt = false, LRepetitions = false, LChaines = false;
    bool LAccepte = TUtilitaireMotDePasse::VerifContrainte(LEtat.TailleMinMotDePasse, LEtat.OptionsMotDePasse, LMotDePasse, {},
                                                           LEtat.OptionsMotDePasse.Contient(OGMDP_AvecControleIdentifiantDifferent),
                                                           EmpreinteLogin(LLogin) == EmpreinteLogin(LMotDePasse), LManquants, LTropCourt,
                                                           LRepetitions, LChaines);
    if (LTropCourt)
      throw EExceptionSerialisable(ServeurDemo_RS_MotDePasseTropCourt_D, {LEtat.TailleMinMotDePasse});
    if (!LAccepte)
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_MotDePasseNonConforme));
    TUtilisateurDemo LUtilisateur;
    LUtilisateur.Ident = 1;
    LUtilisateur.Login = LLogin;
    LUtilisateur.Nom = ANom;
    LUtilisateur.Prenom = APrenom;
    LUtilisateur.Sel = TableauOctetsEnHexa(Aleatoire(16), true);
    LUtilisateur.EmpreinteMotDePasse = MotDePasseSale(AMotDePasse, TypeMotDePasseOffusque::Create(LUtilisateur.Sel), false).ValeurEnClair();
    LUtilisateur.SuperAdministrateur = true;
    LEtat.Utilisateurs.push_back(LUtilisateur);
    FServeur->Enregistrer();
  }
};

class TServiceInfosServeurDemo : public TServiceDemo, public IServiceInfosServeur
{
  VN_CLASSE(TServiceInfosServeurDemo, TServiceDemo, IServiceInfosServeur)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override { Declarer<IServiceInfosServeur>(); }

  void GetInfosClientsConnectes(TypeFiltresAffSession AFiltres, bool& AServeurModeExclusif,
                                TAffUtilisateurConnecteDynArray& ATableau) override
  {
    VerifierConnecte();
    AServeurModeExclusif = FServeur->Etat().ModeExclusif;
    ATableau = LignesUtilisateursConnectes(FServeur->Etat(), AFiltres, MaintenantDateHeure());
  }
  void DeconnecterClientConnecte(TGUID AIdSessionUtilisateur, TypeModeDeconnexionApplicatif) override
  {
    VerifierConnecte();
    std::vector<TConnecteDemo>& LConnectes = FServeur->Etat().Connectes;
    auto LPos =
      std::find_if(LConnectes.begin(), LConnectes.end(), [&](const TConnecteDemo& C) { return C.IdSession == AIdSessionUtilisateur; });
    if (LPos == LConnectes.end())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_ClientNonConnecte));
    LConnectes.erase(LPos);
    FServeur->Enregistrer();
  }
  // A real server asks its console about sessions it suspects; here the console's own request
  // is passed back to its subscriber.
  void DemanderInfosClients(TypeSessionsClients AClientsSuspects) override
  {
    VerifierConnecte();
    if (FServeur->NotifInfosClients)
      FServeur->NotifInfosClients->DemandeInfosClients(std::move(AClientsSuspects));
  }
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override
  {
    VerifierConnecte();
    ANbClients = static_cast<int32_t>(FServeur->Etat().Connectes.size());
    ANbRelais = 0;
  }
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override
  {
    VerifierConnecte();
    AServeurModeExclusif = FServeur->Etat().ModeExclusif;
  }
  void SetNotifInfosClients(IPtr<INotifInfosClients> ANotifInfosClients) override
  {
    VerifierConnecte();
    FServeur->NotifInfosClients = std::move(ANotifInfosClients);
  }
  uint32_t GetIdentServeurDonnees() override { return FServeur->Etat().IdentServeur; }
};

class TServiceConfCommunicationDemo : public TServiceDemo, public IServiceASConfCommunication, public IServiceASPublicationData
{
  VN_CLASSE(TServiceConfCommunicationDemo, TServiceDemo, IServiceASConfCommunication, IServiceASPublicationData)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override
  {
    Declarer<IServiceASConfCommunication>();
    Declarer<IServiceASPublicationData>();
  }

  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    VerifierConnecte();
    AParametres = FServeur->Etat().Communication;
    AParametres.ErreurActivationTCP = FServeur->ErreurEcouteTCP;
    AEtat.ActifTcp = FServeur->EcouteTCPActive;
  }
  void SetActiverUDP(bool AActiver) override
  {
    Modifier([&](TypeParametresConfCommunication& K) { K.ActiverUDP = AActiver; });
  }
  void SetPortUDP(uint16_t APortUDP) override
  {
    VerifierPort(APortUDP);
    Modifier([&](TypeParametresConfCommunication& K) { K.PortUDP = APortUDP; });
  }
  void SetAdresseGroupeMulticast(std::vector<uint8_t> AAdresse) override
  {
    VerifierAdresse(AAdresse, false);
    Modifier([&](TypeParametresConfCommunication& K) { K.AdresseGroupeMulticast = AAdresse; });
  }
  // The changes that move the listening end the publication first.
  void SetPortTCP(uint16_t APortTCP, const TypeContexteDepublication&) override
  {
    VerifierPort(APortTCP);
    Modifier([&](TypeParametresConfCommunication& K) { K.PortTCP = APortTCP; }, true);
  }
  void SetIPv6(bool AIPv6, const TypeContexteDepublication&) override
  {
    Modifier([&](TypeParametresConfCommunication& K) { K.IPv6 = AIPv6; }, true);
  }
  void SetAdresseEcoute(std::vector<uint8_t> AAdresseEcoute, const TypeContexteDepublication&) override
  {
    VerifierAdresse(AAdresseEcoute, true);
    Modifier([&](TypeParametresConfCommunication& K) { K.AdresseEcoute = AAdresseEcoute; }, true);
  }

  bool GetEstPublie() override
  {
    VerifierConnecte();
    return FServeur->Etat().Publie;
  }
  void Publier(TypeContextePublication) override
  {
    VerifierConnecte();
    if (FServeur->Etat().Bases.empty())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_AucuneBase));
    FServeur->Etat().Publie = true;
    FServeur->Enregistrer();
  }
  void Depublier(TypeContexteDepublication) override
  {
    VerifierConnecte();
    FServeur->Etat().Publie = false;
    FServeur->Enregistrer();
  }

private:
  template <class F>
  void Modifier(F AModification, bool ADepublier = false)
  {
    VerifierConnecte();
    TEtatServeurDemo& LEtat = FServeur->Etat();
    AModification(LEtat.Communication);
    if (ADepublier)
      LEtat.Publie = false;
    FServeur->Enregistrer();
  }
  static void VerifierPort(uint16_t APort)
  {
    if (APort == 0)
      throw EExceptionSerialisable(ServeurDemo_RS_PortInvalide_D, {0});
  }
  // Empty stands for any address where the server listens.
  static void VerifierAdresse(const std::vector<uint8_t>& AAdresse, bool AVideAdmis)
  {
    if ((AAdresse.empty() && !AVideAdmis) || (!AAdresse.empty() && AAdresse.size() != 4 && AAdresse.size() != 16))
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_AdresseInvalide));
  }
};
// The saved sets after a change: those not named keep their saved form, those to save take the
// sent one, those whose saved file goes lose theirs.
std::string SetsSauvegardes(const std::string& ASauvegardes, const TDocumentXml& AFlux, const std::vector<std::string>& ASauvegarder,
                            const std::vector<std::string>& ASupprimer)
{
  auto Nomme = [](const std::vector<std::string>& ANoms, const std::string& ANom) {
    return std::find(ANoms.begin(), ANoms.end(), ANom) != ANoms.end();
  };
  TDocumentXml LResultat = TXMLUtils::NouveauDocumentAvecRacine("root");
  auto Copier = [&](xmlNode* ANoeud) {
    TXMLUtils::AjouterNoeudFils(LResultat.Racine(), TNoeudXmlDetache(xmlDocCopyNode(ANoeud, LResultat.Get(), 1)));
  };
  if (!ASauvegardes.empty()) {
    TDocumentXml LAnciens = LireXmlTexte(ASauvegardes);
    for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(LAnciens.Racine(), "optionsdyn")) {
      std::string LNom = TXMLUtils::ValeurAttribut(LNoeud, "nom");
      if (!Nomme(ASauvegarder, LNom) && !Nomme(ASupprimer, LNom))
        Copier(LNoeud);
    }
  }
  for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(AFlux.Racine(), "optionsdyn"))
    if (Nomme(ASauvegarder, TXMLUtils::ValeurAttribut(LNoeud, "nom")))
      Copier(LNoeud);
  if (TXMLUtils::SelectionnerNoeuds(LResultat.Racine(), "*").empty())
    return std::string();
  return TXMLUtils::DocumentEnChaine(LResultat.Get(), false);
}

class TServiceOptionsDynamiquesDemo : public TServiceDemo, public IServiceASOptionsDynamiquesServeur
{
  VN_CLASSE(TServiceOptionsDynamiquesDemo, TServiceDemo, IServiceASOptionsDynamiquesServeur)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override { Declarer<IServiceASOptionsDynamiquesServeur>(); }

  std::string GetFluxXML() override
  {
    VerifierConnecte();
    return FServeur->OptionsDynamiquesAppliquees;
  }
  void SetFluxXML(const std::string& AFluxXML, const std::vector<std::string>& AOptionsASauvegarder,
                  const std::vector<std::string>& AFichiersOptionsASupprimer) override
  {
    VerifierConnecte();
    TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AFluxXML.data(), AFluxXML.size());
    if (!LLu)
      throw EExceptionSerialisable(Format(ServeurDemo_RS_OptionsIllisibles_S, {LLu.Message()}));
    const TDocumentXml& LFlux = LLu.Valeur();
    if (!EstElement(LFlux.Racine(), "root"))
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_OptionsSansRacine));
    // The saved sets are written before anything changes in memory: a failed write leaves the
    // server as it was.
    std::string LSauvegardes = SetsSauvegardes(FServeur->Etat().OptionsDynamiques, LFlux, AOptionsASauvegarder, AFichiersOptionsASupprimer);
    if (LSauvegardes != FServeur->Etat().OptionsDynamiques) {
      std::string LAnciennes = FServeur->Etat().OptionsDynamiques;
      FServeur->Etat().OptionsDynamiques = LSauvegardes;
      try {
        FServeur->Enregistrer();
      } catch (...) {
        FServeur->Etat().OptionsDynamiques = LAnciennes;
        throw;
      }
    }
    FServeur->OptionsDynamiquesAppliquees = AFluxXML;
  }
};

class TServiceSecuriteTCPDemo : public TServiceDemo, public IServiceSecuriteServeurTCP
{
  VN_CLASSE(TServiceSecuriteTCPDemo, TServiceDemo, IServiceSecuriteServeurTCP)
public:
  using TServiceDemo::TServiceDemo;
  void DeclarerProxies() override { Declarer<IServiceSecuriteServeurTCP>(); }

  bool GetModePasDeBlackListage() override { return Lire().PasDeBlackListage; }
  bool GetModeBlackListageMachine() override { return Lire().BlackListageMachine; }
  // One row per workstation address (and machine), from the connected users.
  TIPPostesConnectesDynArray GetListePostesConnectes() override
  {
    const TEtatServeurDemo& LEtat = Lire();
    TIPPostesConnectesDynArray LPostes;
    for (const TConnecteDemo& C : LEtat.Connectes) {
      if (std::any_of(LPostes.begin(), LPostes.end(),
                      [&](const TypeIPPosteConnecte& P) { return P.IP == C.IP && P.IdentifiantMachine == C.Poste; }))
        continue;
      TypeIPPosteConnecte P;
      P.IP = C.IP;
      P.IdentifiantMachine = C.Poste;
      P.EnBlackListe = std::find(LEtat.PostesBlacklistes.begin(), LEtat.PostesBlacklistes.end(), C.IP) != LEtat.PostesBlacklistes.end();
      P.TickcountDernierEvenement = FServeur->Horloge();
      LPostes.push_back(std::move(P));
    }
    return LPostes;
  }
  std::vector<double> GetDatesSaturation() override
  {
    Lire();
    return {};
  }
  int32_t GetNiveauSecurite() override { return Lire().NiveauSecurite; }
  void GetParametres(int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                     TypeParametreInterdictionApplication& AInterdictionApplication, TypeBlocsIpBlacklistage& ABlocsIpBlacklistage,
                     bool& AConsistant) override
  {
    const TEtatServeurDemo& LEtat = Lire();
    ANiveauSecurite = LEtat.NiveauSecurite;
    AFiltrageDesApplications = LEtat.FiltrageDesApplications;
    AGererParInterdiction = LEtat.GererParInterdiction;
    AInterdictionApplication.FValeur = LEtat.InterdictionApplication;
    ABlocsIpBlacklistage = LEtat.BlocsBlacklistage;
    AConsistant = true;
  }
  void SetModePasDeBlackListage(bool AValeur) override
  {
    Modifier([&](TEtatServeurDemo& E) { E.PasDeBlackListage = AValeur; });
  }
  void SetModeBlackListageMachine(bool AValeur) override
  {
    Modifier([&](TEtatServeurDemo& E) { E.BlackListageMachine = AValeur; });
  }
  void SetNiveauSecurite(int32_t ANiveauSecurite) override
  {
    Modifier([&](TEtatServeurDemo& E) { E.NiveauSecurite = ANiveauSecurite; });
  }
  void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) override
  {
    Modifier([&](TEtatServeurDemo& E) {
      E.FiltrageDesApplications = AFiltrageDesApplications;
      E.GererParInterdiction = AGererParInterdiction;
    });
  }
  void SetInterdictionApplication(TypeParametreInterdictionApplication AInterdiction) override
  {
    Modifier([&](TEtatServeurDemo& E) { E.InterdictionApplication = AInterdiction.FValeur; });
  }
  // Nothing of a list with one bad block is kept.
  void SetBlocsIpBlacklistage(TypeBlocsIpBlacklistage ABlocs) override
  {
    VerifierConnecte();
    for (const std::vector<TypeBlocIp>& LListe : ABlocs.Valeurs)
      for (const TypeBlocIp& B : LListe)
        if (!BlocIpValide(B))
          throw EExceptionSerialisable(std::string(ServeurDemo_RS_BlocIpInvalide));
    Modifier([&](TEtatServeurDemo& E) { E.BlocsBlacklistage = std::move(ABlocs); });
  }
  void EffacerBlackList() override
  {
    Modifier([&](TEtatServeurDemo& E) { E.PostesBlacklistes.clear(); });
  }

private:
  const TEtatServeurDemo& Lire()
  {
    VerifierConnecte();
    return FServeur->Etat();
  }
  template <class F>
  void Modifier(F AModification)
  {
    VerifierConnecte();
    AModification(FServeur->Etat());
    FServeur->Enregistrer();
  }
};
}  // namespace

std::vector<uint8_t> EcrireReponseAuthentification(const TypeReponseAuthentificationASUtilisateur& AReponse)
{
  std::vector<uint8_t> LOctets;
  for (int i = 0; i < 4; ++i)
    LOctets.push_back(static_cast<uint8_t>(AReponse.IdentUtilisateur >> (8 * i)));
  LOctets.push_back(AReponse.NecessiteCreationSuperAdministrateur ? 1 : 0);
  LOctets.insert(LOctets.end(), AReponse.SecretChiffrement.begin(), AReponse.SecretChiffrement.end());
  return LOctets;
}

TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat, TypeFiltresAffSession AFiltres,
                                                            TDateTime AMaintenant)
{
  TAffUtilisateurConnecteDynArray LLignes;
  int32_t LRang = 0;
  for (const TConnecteDemo& C : AEtat.Connectes) {
    bool LHttp = C.Genre == GAI_ServeurHttp;
    if (!AFiltres.Contient(LHttp ? FAS_ClientHttp : FAS_ClientExecutable))
      continue;
    TypeAffUtilisateurConnecte L;
    L.ValeurTri = LRang++;
    L.Visible = true;
    L.ConnexionDirecte = true;
    L.IdSession = C.IdSession;
    L.IdentUtilisateur = C.IdentUtilisateur;
    L.GenreClient = C.Genre;
    L.Statut = AutoriseModif;
    L.Produit = PVN_BREVANE;
    L.Poste = C.Poste;
    L.StrIdentite = C.NomUtilisateur;
    L.StrBase = C.Base;
    L.StrVersion = AEtat.Version;
    L.GenreBaseDemandee = GBD_BasePubliee;
    L.HeureConnexion = C.HeureConnexion;
    int64_t LMinutes = std::max<int64_t>(0, static_cast<int64_t>(std::floor((AMaintenant - C.HeureConnexion) * 1440.0)));
    L.StrAffiche = {C.Poste,      C.NomUtilisateur, C.Base, "Modification", "Connecté", Format("%dh%.2d", {LMinutes / 60, LMinutes % 60}),
                    C.Application};
    (void)TypeVersion::TryDepuisChaine(AEtat.Version, L.Version);
    LLignes.push_back(std::move(L));
  }
  return LLignes;
}

TServeurDemo::TServeurDemo(std::string ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster)
    : FDossier(std::move(ADossier)), FEtat(ChargerOuCreerEtat(FDossier, AAjuster))
{
  OptionsDynamiquesAppliquees = FEtat.OptionsDynamiques.empty()
    ? TXMLUtils::DocumentEnChaine(TXMLUtils::NouveauDocumentAvecRacine("root").Get(), false)
    : FEtat.OptionsDynamiques;
  Horloge = [] {
    return static_cast<int64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
  };
}

void TServeurDemo::Servir(TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceAuthentificationDemo>(this, AInterlocuteur);
  Creer<TServiceGestionUtilisateursDemo>(this, AInterlocuteur);
  Creer<TServiceInfosServeurDemo>(this, AInterlocuteur);
  Creer<TServiceConfCommunicationDemo>(this, AInterlocuteur);
  Creer<TServiceSecuriteTCPDemo>(this, AInterlocuteur);
  Creer<TServiceOptionsDynamiquesDemo>(this, AInterlocuteur);
}

void TServeurDemo::Enregistrer() { EnregistrerEtat(FDossier, FEtat); }

std::vector<uint8_t> TServeurDemo::NouvelEchange(const TEchangeLogin& AEchange)
{
  if (FOrdreEchanges.size() >= EchangesLoginMax) {
    FEchanges.erase(FOrdreEchanges.front());
    FOrdreEchanges.erase(FOrdreEchanges.begin());
  }
  std::vector<uint8_t> LOpaque = Aleatoire(32);
  FEchanges[LOpaque] = AEchange;
  FOrdreEchanges.push_back(LOpaque);
  return LOpaque;
}

TServeurDemo::TEchangeLogin* TServeurDemo::Echange(const std::vector<uint8_t>& AOpaque)
{
  auto LPos = FEchanges.find(AOpaque);
  return LPos == FEchanges.end() ? nullptr : &LPos->second;
}

void TServeurDemo::OublierEchange(const std::vector<uint8_t>& AOpaque)
{
  FEchanges.erase(AOpaque);
  std::erase(FOrdreEchanges, AOpaque);
}

bool TServeurDemo::LoginsBloques() { return FFinBlocage != 0 && Horloge() < FFinBlocage; }

void TServeurDemo::NoterEchec()
{
  if (++FEchecs >= EchecsAvantBlocage) {
    FEchecs = 0;
    FFinBlocage = Horloge() + static_cast<int64_t>(FEtat.MinutesBlocage) * 60000;
  }
}

void TServeurDemo::NoterConnexion(const TGUID& AAppelant, bool APremierAdministrateurPermis)
{
  FConnectes.insert(AAppelant);
  if (APremierAdministrateurPermis)
    FPremierAdministrateur.insert(AAppelant);
  else
    FPremierAdministrateur.erase(AAppelant);
}

void TServeurDemo::OublierConnexion(const TGUID& AAppelant)
{
  FConnectes.erase(AAppelant);
  FPremierAdministrateur.erase(AAppelant);
}
