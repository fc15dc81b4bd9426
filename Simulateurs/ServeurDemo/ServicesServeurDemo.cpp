/*
 * Answers the console's calls about logins, the first account, connected users, communication,
 * dynamic options and TCP security, and implements the server object that these services share.
 * Servir attaches a set of services to an interlocutor; a service identifies its caller through
 * that interlocutor and changes the state through TServeurDemo::Modifier, which writes to disk
 * before it touches the memory. A login starts as an exchange held by the server and becomes a
 * session in SeLoguer. The ends of sendings and the closings of channels come back to the server,
 * which then runs postponed actions and ends lost sessions. The services hold plain pointers, so
 * the server must outlive their calls.
 */
#include "Simulateurs/ServeurDemo/AdministrationDistanceServeurDemo.h"
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"
#include "Simulateurs/ServeurDemo/HebergementServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

#include "Simulateurs/ServeurDemo/AdministrationServeurDemo.h"
#include "Simulateurs/ServeurDemo/ConfigMajServeurDemo.h"
#include "Simulateurs/ServeurDemo/DelegationsServeurDemo.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/MessagerieServeurDemo.h"
#include "Simulateurs/ServeurDemo/OptionsDynamiquesServeurDemo.h"
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"
#include "Simulateurs/ServeurDemo/SystemeFichiersServeurDemo.h"
#include "Simulateurs/ServeurDemo/TachesAutoServeurDemo.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <sys/socket.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <netinet/in.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"
#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "Plateforme/Reseau/SocketsTcp.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Format.h"

std::string CheminBaseServeurDemo(const std::string& ADossier, const TBaseDemo& ABase)
{
  std::filesystem::path LFichier(ABase.Fichier);
  // A relative name is taken under Bases: with the folder /srv/demo, "essai.db" gives
  // /srv/demo/Bases/essai.db, while an absolute name is kept as it stands.
  return LFichier.is_absolute() ? LFichier.string() : (std::filesystem::path(ADossier) / "Bases" / LFichier).string();
}

bool CheminSurDisqueReseau(const std::string& AChemin)
{
  // A share named as Windows names it, or a folder of a network file system.
  if (AChemin.rfind("//", 0) == 0 || AChemin.rfind("\\\\", 0) == 0)
    return true;
  // The folder is queried rather than the file, so the answer does not depend on the base file
  // being there.
  std::filesystem::path LDossier = std::filesystem::path(AChemin).parent_path();
  struct statfs LSysteme
  {};
  // A bare file name has no parent folder, and a folder that cannot be queried tells nothing; both
  // count as local.
  if (LDossier.empty() || ::statfs(LDossier.c_str(), &LSysteme) != 0)
    return false;
  // The type of f_type varies between platforms. Cut to 32 unsigned bits, a constant with its high
  // bit set, such as 0xFF534D42, still matches when the field is signed or wider.
  switch (static_cast<uint32_t>(LSysteme.f_type)) {
    case 0x6969u:  // NFS
    case 0x517Bu:  // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x65735546u:  // FUSE (sshfs and the like)
      return true;
    default: return false;
  }
}

namespace
{
std::vector<uint8_t> Aleatoire(size_t ATaille)
{
  // The bytes serve as exchange identifiers, session secrets and the first account's salt, so
  // their source has to stay unpredictable.
  std::vector<uint8_t> LOctets(ATaille);
  GenererOctetsAleatoires(LOctets.data(), LOctets.size());
  return LOctets;
}

// Logins are compared as the console folds them: case and accents ignored.
TCompareOptions ModeComparaisonLogin()
{
  // IdentifierUtilisateur sends these options to the console and AuthentifierUtilisateur puts them
  // into the session key. Both must use the same ones, or the two sides could derive different
  // keys from a right password.
  TCompareOptions LMode;
  LMode.Inclure(coIgnoreCase).Inclure(coIgnoreNonSpace);
  return LMode;
}

// Who calls, as the connected-users list shows it: the workstation, its address, the application.
struct TPairDemo
{
  std::string Poste;
  std::vector<uint8_t> IP;
  // A peer that declares no application keeps this kind, and is therefore shown as an
  // administration console.
  TypeGenreApplicationVarne Genre = GAI_AdminServeurDonnees;
  std::string Version;
  std::string Application;
};

bool EstBoucleLocale(const std::vector<uint8_t>& AIP)
{
  static const std::vector<uint8_t> CBoucle6 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // For IPv4 the whole block whose first byte is 127 is the loopback; for IPv6 it is one address.
  return (AIP.size() == 4 && AIP[0] == 127) || AIP == CBoucle6;
}

// Each service reaches the server and, for the caller being served, the interlocutor.
class TServiceDemo : public TServiceInvocable
{
  VN_CLASSE(TServiceDemo, TServiceInvocable)
public:
  // The transport is fixed when the service is created. PairAppelant and the TCP suspensions rely
  // on it, so an interlocutor is expected to carry a single transport.
  TServiceDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur, TypeTransportServeurDemo ATransport)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(AServeur), FInterlocuteur(AInterlocuteur), FTransport(ATransport)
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
  // caller of the same process has no channel. An empty secret takes the cipher away.
  void ChiffrerCanalAppelant(const std::vector<uint8_t>& ASecret)
  {
    if (IPtr<IIntermediaireCommunication> LCanal = CanalAppelant())
      LCanal->RecevoirDonneesCanal(ASecret);
  }
  IPtr<IIntermediaireCommunication> CanalAppelant() const { return CanalDe(Appelant()); }
  IPtr<IIntermediaireCommunication> CanalDe(const TGUID& AAppelant) const
  {
    TypeInfoRoutageInterlocuteur LRoute;
    // An unknown route gives null, and so the users of this method test the pointer. A caller in
    // the same process is the usual case.
    if (!FInterlocuteur->TryGetRoute(AAppelant, LRoute))
      return nullptr;
    return Interroger<IIntermediaireCommunication>(LRoute.Intermediaire);
  }
  // The caller's workstation and application: the TCP peer's address, this machine for the
  // local socket, and the application that the peer's declaration tells.
  TPairDemo PairAppelant()
  {
    TPairDemo LPair;
    // This default holds for the local socket, and also for a TCP peer whose address cannot be
    // read: the address is replaced below only when the socket gives a usable one.
    LPair.IP = {127, 0, 0, 1};
    TypeInfoRoutageInterlocuteur LRoute;
    if (FInterlocuteur->TryGetRoute(Appelant(), LRoute)) {
      if (auto* LCanal = dynamic_cast<TIntermediaireServiceCommunication*>(LRoute.Intermediaire.get()); LCanal && FTransport == TSD_Tcp) {
        sockaddr_storage LAdresse{};
        if (AdresseDistanteSocket(LCanal->GetCanal(), LAdresse) == 0 && !OctetsAdresse(LAdresse).empty())
          LPair.IP = OctetsAdresse(LAdresse);
      }
      if (LRoute.Cible) {
        IPtr<IRefJsonObject> LDescripteur = LRoute.Cible->GetInfoProtection();
        TypeOptionsLancementExecutable LOptions;
        IPtr<IInformationApplication> LIdentite =
          TUtilitaireInfoProtection::LireInfoApp(LDescripteur ? &LDescripteur->GetJsonObject() : nullptr, LOptions);
        // A peer whose declaration names no kind of application keeps the defaults of TPairDemo,
        // with an empty version.
        if (LIdentite->GetGenre() != GAI_Indefini) {
          LPair.Genre = LIdentite->GetGenre();
          LPair.Version = LIdentite->GetVersion().EnChaine(".", 0);
        }
      }
    }
    // A workstation is named by its host; a remote address is shown as it is, since looking
    // its name up could hold the server.
    LPair.Poste = EstBoucleLocale(LPair.IP) ? FServeur->NomPosteLocal() : AdresseEnTexte(LPair.IP);
    // The administration applications are consoles; anything else that logs in is shown as the
    // stored rows show their clients.
    LPair.Application = LPair.Genre >= GAI_AdminServeurDonnees && LPair.Genre <= GAI_AdminServiceWeb
      ? ServeurDemo_RS_ApplicationConsole.Texte()
      : ServeurDemo_RS_ApplicationClient.Texte();
    return LPair;
  }
  static std::string AdresseEnTexte(const std::vector<uint8_t>& AIP) { return AdresseIpEnTexte(AIP); }
  TGUID Appelant() const { return FInterlocuteur->GetIdAppelantEnCours(); }
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(Appelant()))
      throw ESANonAutorise();
  }
  std::string CompteAppelant() const
  {
    // Empty in two cases: the caller has no session, or its session was opened without an account
    // because the server had no user yet.
    const TSessionDemo* S = FServeur->Session(Appelant());
    return S ? S->Compte : std::string();
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
  TypeTransportServeurDemo FTransport;
};

// Two paths lead to a session. With a password, InitialiserLogin opens an exchange,
// IdentifierUtilisateur ties it to an account and returns the salt, AuthentifierUtilisateur checks
// the reply to the challenge and SeLoguer opens the session. Without one,
// AuthentificationNecessaire creates an exchange that is already authenticated and SeLoguer
// follows directly. The opaque bytes are at once the key of the exchange in the server's table and
// the challenge that the console has to encrypt.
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

  // Granted without password while the server has no user (the console then creates the first
  // super-administrator), and, in special-hosting mode, to the hosting centre's console that
  // asks it, as the first super-administrator. Only a holder of the automatic-exchange key reads
  // the answer, and with it the session's secret.
  std::vector<uint8_t> AuthentificationNecessaire(bool ACasHeberge, std::vector<uint8_t>& ADonneesOpaques) override
  {
    // Cleared before the early returns, so that an empty answer, which means that a password login
    // is needed, never comes with leftover exchange bytes.
    ADonneesOpaques.clear();
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    const bool LSansCompte = LEtat.Utilisateurs.empty();
    TServeurDemo::TEchangeLogin LEchange;
    LEchange.Authentifie = true;
    LEchange.Automatique = true;
    LEchange.IdentUtilisateur = static_cast<uint32_t>(IdentUtilisateurAucun);
    if (!LSansCompte) {
      if (!ACasHeberge || !FServeur->Hebergement)
        return {};
      auto LAdministrateur =
        std::find_if(LEtat.Utilisateurs.begin(), LEtat.Utilisateurs.end(), [](const TUtilisateurDemo& U) { return U.SuperAdministrateur; });
      if (LAdministrateur == LEtat.Utilisateurs.end())
        return {};
      LEchange.Heberge = true;
      // The position in the list, not the identifier: SeLoguer uses it to find the account's login
      // and name for the session and its event.
      LEchange.Utilisateur = LAdministrateur - LEtat.Utilisateurs.begin();
      LEchange.IdentUtilisateur = LAdministrateur->Ident;
    }
    ADonneesOpaques = FServeur->NouvelEchange(LEchange);
    TypeReponseAuthentificationASUtilisateur LReponse{LEchange.IdentUtilisateur, LSansCompte, Aleatoire(32)};
    ChiffrerCanalAppelant(LReponse.SecretChiffrement);
    return CreerChiffreurAesCbc(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), {})
      ->Chiffrer(EcrireReponseAuthentification(LReponse));
  }

  std::vector<uint8_t> InitialiserLogin() override
  {
    // An empty result means that no exchange was opened. This first hold comes from the
    // server-wide count of failures and applies to both transports; the next one concerns a single
    // address and exists over TCP only.
    if (FServeur->LoginsBloques())
      return {};
    if (FTransport == TSD_Tcp && FServeur->SecuriteTcp.Suspendu(FServeur->Etat(), PairAppelant().IP, FServeur->Horloge()))
      return {};
    return FServeur->NouvelEchange({});
  }

  TypeReponseIdentificationASUtilisateur IdentifierUtilisateur(std::vector<uint8_t>& ADonneesOpaques,
                                                               std::vector<uint8_t> AEmpreinteLoginOffusquee) override
  {
    TServeurDemo::TEchangeLogin* LEchange = EchangeOuErreur(ADonneesOpaques);
    std::vector<uint8_t> LEmpreinte;
    // A fingerprint that cannot be read is treated as an empty one and goes on as a login to look
    // for, instead of ending in an error of its own.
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
      : TableauOctetsEnHexa(HacheSha256Chaine(TableauOctetsEnHexa(DesoffusquerOctets(CleEchangeAutomatiqueOffusquee()), true) + "/" +
                                              TableauOctetsEnHexa(LEmpreinte, true)),
                            true)
          .substr(0, 32);
    // Both kinds of salt have the same length. The first account's is 16 random bytes written as
    // 32 hexadecimal characters; the one made up for an unknown login is the first 32 of the 64
    // characters of a SHA-256. A difference in length would tell the two cases apart.
    LReponse.AleaPourEmpreinteMotDePasse = TypeMotDePasseOffusque::Create(LSel);
    return LReponse;
  }

  std::vector<uint8_t> AuthentifierUtilisateur(std::vector<uint8_t>& ADonneesOpaques, std::vector<uint8_t> AReponseDefi) override
  {
    TServeurDemo::TEchangeLogin* LEchange = EchangeOuErreur(ADonneesOpaques);
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    // The index is -1 when the login matched no account, and it can lie past the end if the list
    // shrank since the identification. Refuser does not return, so the access below is within the
    // list.
    if (LEchange->Utilisateur < 0 || static_cast<size_t>(LEchange->Utilisateur) >= LEtat.Utilisateurs.size())
      Refuser(ADonneesOpaques, ServeurDemo_RS_IdentifiantInconnu);
    const TUtilisateurDemo& LUtilisateur = LEtat.Utilisateurs[static_cast<size_t>(LEchange->Utilisateur)];
    // The key comes from the login and the stored salted fingerprint, which lets the server check
    // the reply without holding the password in clear.
    IPtr<IChiffreur> LChiffreur = CreerChiffreurAesDepuisTexte(
      TexteCleSession(TypeLoginOffusque::Create(LUtilisateur.Login), TypeMotDePasseOffusque::Create(LUtilisateur.EmpreinteMotDePasse),
                      ModeComparaisonLogin()));
    std::vector<uint8_t> LDefi;
    // The reply must decrypt to the very bytes of this exchange. A wrong password shows either as
    // a failed decryption or as other bytes, and both take the same refusal.
    if (!LChiffreur->TryDechiffrer(AReponseDefi, LDefi) || LDefi != ADonneesOpaques)
      Refuser(ADonneesOpaques, LUtilisateur.Login);
    FServeur->NoterReussite();
    // The address's failures go back to zero, so that occasional mistakes spread over several
    // successful logins do not add up to a suspension. A suspension already running is not
    // shortened.
    if (FTransport == TSD_Tcp)
      FServeur->SecuriteTcp.NoterReussiteLogin(PairAppelant().IP);
    // SeLoguer refuses an exchange without this mark, so it is set after the challenge has been
    // checked.
    LEchange->Authentifie = true;
    LEchange->IdentUtilisateur = LUtilisateur.Ident;
    TypeReponseAuthentificationASUtilisateur LReponse{LUtilisateur.Ident, false, Aleatoire(32)};
    ChiffrerCanalAppelant(LReponse.SecretChiffrement);
    return LChiffreur->Chiffrer(EcrireReponseAuthentification(LReponse));
  }

  // The console becomes a connected user: the login's event is written first, so that a
  // journal that cannot be written refuses the login whole.
  bool SeLoguer(std::vector<uint8_t> ADonneesOpaques, TypeJetonLogin& AJetonObtenu, std::string& AMessageRefus) override
  {
    TServeurDemo::TEchangeLogin* LEchange = FServeur->Echange(ADonneesOpaques);
    // Both results are reset before the first return: a refusal never carries a token, and a
    // success carries no message.
    AJetonObtenu = {};
    AMessageRefus.clear();
    // An exchange that is unknown, dropped or not finished is told by a message and false, not by
    // an exception.
    if (!LEchange || !LEchange->Authentifie) {
      AMessageRefus = ServeurDemo_RS_AuthentificationInachevee;
      return false;
    }
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    TPairDemo LPair = PairAppelant();
    TSessionDemo LSession;
    LSession.IdAppelant = Appelant();
    LSession.IdSession = TGUID::Nouveau();
    LSession.IdentUtilisateur = LEchange->IdentUtilisateur;
    LSession.Poste = LPair.Poste;
    LSession.IP = LPair.IP;
    LSession.Genre = LPair.Genre;
    LSession.Version = LPair.Version;
    LSession.Application = LPair.Application;
    LSession.HeureConnexion = MaintenantDateHeure();
    LSession.Interlocuteur = FInterlocuteur;
    // The channel number lets TraiterFermetureCanal find this session when the connection drops. A
    // caller of the same process has none and keeps the default.
    if (auto* LCanal = dynamic_cast<TIntermediaireServiceCommunication*>(CanalAppelant().get()))
      LSession.Canal = LCanal->GetCanal();
    std::string LEvenement;
    if (LEchange->Utilisateur >= 0 && static_cast<size_t>(LEchange->Utilisateur) < LEtat.Utilisateurs.size()) {
      const TUtilisateurDemo& U = LEtat.Utilisateurs[static_cast<size_t>(LEchange->Utilisateur)];
      LSession.Compte = U.Login;
      LSession.NomUtilisateur = U.Prenom.empty() ? U.Nom : U.Nom + " " + U.Prenom;
      LEvenement = Format(LEchange->Heberge ? ServeurDemo_RS_JournalConnexionHebergement_SS : ServeurDemo_RS_JournalConnexion_SS,
                          {U.Login, LPair.Poste});
    } else {
      LSession.NomUtilisateur = ServeurDemo_RS_PremierAdministrateurACreer;
      // The right to create the first account needs both an automatic login and an empty list of
      // users. A hosted login is automatic too, but it comes with existing users and goes through
      // the other branch.
      LSession.PremierAdministrateurPermis = LEchange->Automatique && LEtat.Utilisateurs.empty();
      LEvenement = Format(ServeurDemo_RS_JournalConnexionPremierAdministrateur_S, {LPair.Poste});
    }
    // Copied now because the session is moved into the server just below, while the token is still
    // to be built from its identifier.
    TGUID LIdSession = LSession.IdSession;
    FServeur->OuvrirSession(std::move(LSession), LEvenement);
    // Forgotten after the session is open: if the journal cannot be written, OuvrirSession throws
    // and the exchange can serve another try. LEchange must not be used past this point.
    FServeur->OublierEchange(ADonneesOpaques);
    AJetonObtenu = JetonDeSession(LIdSession);
    return true;
  }

  TypeModeDeverrouillageSpecialHebergement GetModeDeverrouillageSpecialHebergement() override
  {
    return FServeur->Hebergement ? MDSH_Varne : MDSH_Aucun;
  }
  TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return FServeur->BaseUtilisateursPrete() ? EBUP_Prete : EBUP_EnAttente; }
  // The session ends and its channel loses the secret: nothing but a new login goes on it.
  void SeDeloguer() override
  {
    const TSessionDemo* LSession = FServeur->Session(Appelant());
    if (!LSession)
      return;
    // The event text is built while the session still exists. If it cannot be written,
    // FermerSession throws before removing anything, and the channel keeps its secret as well.
    FServeur->FermerSession(Appelant(), Format(ServeurDemo_RS_JournalDeconnexion_SS, {NomCompte(*LSession), LSession->Poste}));
    ChiffrerCanalAppelant({});
  }

private:
  static std::string NomCompte(const TSessionDemo& ASession)
  {
    return ASession.Compte.empty() ? std::string(ServeurDemo_RS_PremierAdministrateurACreer) : ASession.Compte;
  }
  TServeurDemo::TEchangeLogin* EchangeOuErreur(const std::vector<uint8_t>& AOpaque)
  {
    // The pointer leads into the server's table. It no longer holds once the exchange is
    // forgotten, or once NouvelEchange has dropped it to make room.
    TServeurDemo::TEchangeLogin* LEchange = FServeur->Echange(AOpaque);
    if (!LEchange)
      throw ESAEchecAuthentification(std::string(ServeurDemo_RS_EchangeInconnu));
    return LEchange;
  }
  // The failure is in the journal before it counts: a journal that cannot be written refuses
  // the call with its reason, and nothing of it is kept.
  [[noreturn]] void Refuser(const std::vector<uint8_t>& AOpaque, const std::string& ACompte)
  {
    TPairDemo LPair = PairAppelant();
    FServeur->Journaliser(std::vector<std::string>{CategorieJournalConnexion, CategorieJournalSecurite}, StatutJournalAvertissement,
                          Format(ServeurDemo_RS_JournalEchecConnexion_SS, {ACompte, LPair.Poste}));
    // The exchange goes with the failure, so one challenge gives one try at a password; the next
    // try has to start from InitialiserLogin, where the holds are checked.
    FServeur->OublierEchange(AOpaque);
    // This count covers the whole server whatever the caller, unlike the one of SecuriteTcp, which
    // is kept per address.
    FServeur->NoterEchec();
    // Only a TCP peer is suspended: the local socket stays open to undo a lock-out.
    if (FTransport == TSD_Tcp && FServeur->SecuriteTcp.NoterEchecLogin(FServeur->Etat(), LPair.IP, FServeur->Horloge()))
      FServeur->JournaliserSiPossible(
        std::vector<std::string>{CategorieJournalConnexion, CategorieJournalSecurite}, StatutJournalAvertissement,
        Format(ServeurDemo_RS_JournalSuspension_SD,
               {AdresseEnTexte(LPair.IP), RegleNiveauSecuriteDemo(FServeur->Etat().NiveauSecurite).MinutesSuspension}));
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
    const TReglesMotDePasseDemo& LRegles = FServeur->Etat().ReglesMotDePasse;
    ATailleMin = LRegles.TailleMin;
    AOptions = LRegles.Options;
  }

  // Only the console that logged in without password on a server without user may create the
  // first account, with a password that the rules the dialog showed accept.
  void CreerPremierSuperAdministrateur(std::string ANom, std::string APrenom, TypeLoginOffusque ALogin,
                                       TypeMotDePasseOffusque AMotDePasse) override
  {
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    // Tested before the caller's right, so that a console overtaken by another one learns that an
    // administrator exists rather than that it is not authorised.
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
    const TReglesMotDePasseDemo& LRegles = LEtat.ReglesMotDePasse;
    TypesPwdChar LManquants;
    bool LTropCourt = false, LRepetitions = false, LChaines = false;
    bool LAccepte = TUtilitaireMotDePasse::VerifContrainte(
      LRegles.TailleMin, LRegles.Options, LMotDePasse, {}, LRegles.Options.Contient(OGMDP_AvecControleIdentifiantDifferent),
      EmpreinteLogin(LLogin) == EmpreinteLogin(LMotDePasse), LManquants, LTropCourt, LRepetitions, LChaines);
    // Looked at before the general verdict, because this message can tell the length required.
    if (LTropCourt)
      throw EExceptionSerialisable(ServeurDemo_RS_MotDePasseTropCourt_D, {LRegles.TailleMin});
    if (!LAccepte)
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_MotDePasseNonConforme));
    TUtilisateurDemo LUtilisateur;
    // The list was found empty above, so the first number is free.
    LUtilisateur.Ident = 1;
    LUtilisateur.Login = LLogin;
    LUtilisateur.Nom = ANom;
    LUtilisateur.Prenom = APrenom;
    LUtilisateur.Sel = TableauOctetsEnHexa(Aleatoire(16), true);
    // The account keeps the salted fingerprint, not the password. AuthentifierUtilisateur derives
    // its key from this same value and IdentifierUtilisateur hands out the salt, so the two fields
    // must change together.
    LUtilisateur.EmpreinteMotDePasse = MotDePasseSale(AMotDePasse, TypeMotDePasseOffusque::Create(LUtilisateur.Sel), false).ValeurEnClair();
    LUtilisateur.SuperAdministrateur = true;
    // The account is written before the session is touched. If the writing fails, no account
    // exists and the session keeps its right to try again.
    FServeur->Modifier([&](TEtatServeurDemo& E) { E.Utilisateurs.push_back(LUtilisateur); }, CategorieJournalEtat,
                       Format(ServeurDemo_RS_JournalPremierSuperAdministrateur_S, {LLogin}));
    // The session that created the account is that account's from now on.
    if (TSessionDemo* LSession = FServeur->Session(Appelant())) {
      LSession->Compte = LUtilisateur.Login;
      LSession->NomUtilisateur = LUtilisateur.Prenom.empty() ? LUtilisateur.Nom : LUtilisateur.Nom + " " + LUtilisateur.Prenom;
      LSession->IdentUtilisateur = LUtilisateur.Ident;
      // The right is used up with the account.
      LSession->PremierAdministrateurPermis = false;
    }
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
    // The rows come from two sources: the connected users stored in the state and the live
    // sessions of the consoles.
    ATableau = LignesUtilisateursConnectes(FServeur->Etat(), FServeur->Sessions(), AFiltres, MaintenantDateHeure());
  }
  // A console's row: the answer leaves, then its channel closes, so that the console sees the
  // loss, connects again and logs in again. A stored row is removed from the state.
  void DeconnecterClientConnecte(TGUID AIdSessionUtilisateur, TypeModeDeconnexionApplicatif) override
  {
    VerifierConnecte();
    std::string LAdministrateur = CompteAppelant();
    if (const TSessionDemo* LSession = FServeur->SessionDIdentifiant(AIdSessionUtilisateur)) {
      // The identifier and the interlocutor are copied because FermerSession destroys the session
      // that LSession points to.
      TGUID LCible = LSession->IdAppelant;
      TInterlocuteur* LCote = LSession->Interlocuteur;
      std::string LEvenement =
        Format(ServeurDemo_RS_JournalDeconnexionAdministrateur_SSS,
               {LAdministrateur, LSession->Compte.empty() ? std::string(ServeurDemo_RS_PremierAdministrateurACreer) : LSession->Compte,
                LSession->Poste});
      IPtr<IIntermediaireCommunication> LCanal;
      if (LCote) {
        // The route is asked from the interlocutor that serves the target, which can be another
        // one than the caller's when the two consoles use different transports. It has to be found
        // before the session is closed.
        TypeInfoRoutageInterlocuteur LRoute;
        if (LCote->TryGetRoute(LCible, LRoute))
          LCanal = Interroger<IIntermediaireCommunication>(LRoute.Intermediaire);
      }
      FServeur->FermerSession(LCible, LEvenement);
      auto* LIntermediaire = dynamic_cast<TIntermediaireServiceCommunication*>(LCanal.get());
      // A session without a remote channel has nothing to close: ending it is enough.
      if (!LIntermediaire)
        return;
      // A console that disconnects itself still has to receive the answer to this call, so its
      // channel closes when the sending of that numbered answer ends. Another console's channel is
      // closed at once.
      if (LCible == Appelant())
        FServeur->FermerCanalApresReponse(LIntermediaire->GetCanal(), FInterlocuteur->GetNumeroAppelEnCours(), LCanal);
      else
        LCanal->RecevoirSignalCanal();
      return;
    }
    const std::vector<TConnecteDemo>& LConnectes = FServeur->Etat().Connectes;
    auto LPos =
      std::find_if(LConnectes.begin(), LConnectes.end(), [&](const TConnecteDemo& C) { return C.IdSession == AIdSessionUtilisateur; });
    if (LPos == LConnectes.end())
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_ClientNonConnecte));
    // The text is built before Modifier runs, since LPos points into the state that Modifier
    // replaces.
    std::string LEvenement =
      Format(ServeurDemo_RS_JournalDeconnexionAdministrateur_SSS, {LAdministrateur, LPos->NomUtilisateur, LPos->Poste});
    FServeur->Modifier(
      [&](TEtatServeurDemo& E) {
        std::erase_if(E.Connectes, [&](const TConnecteDemo& C) { return C.IdSession == AIdSessionUtilisateur; });
      },
      CategorieJournalConnexion, LEvenement);
  }
  // A real server asks its console about sessions it suspects; here the console's own request
  // is passed back to its subscriber.
  void DemanderInfosClients(TypeSessionsClients AClientsSuspects) override
  {
    VerifierConnecte();
    if (const TSessionDemo* LSession = FServeur->Session(Appelant()); LSession && LSession->Notif)
      LSession->Notif->DemandeInfosClients(std::move(AClientsSuspects));
  }
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override
  {
    VerifierConnecte();
    // The stored clients and the live consoles are added up, as they are in the list; no relay is
    // ever counted.
    ANbClients = static_cast<int32_t>(FServeur->Etat().Connectes.size() + FServeur->Sessions().size());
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
    FServeur->Session(Appelant())->Notif = std::move(ANotifInfosClients);
  }
  uint32_t GetIdentServeurDonnees() override { return FServeur->Etat().IdentServeur; }
};

class TServiceConfCommunicationDemo : public TServiceDemo, public IServiceASConfCommunication, public IServiceASPublicationData
{
  VN_CLASSE(TServiceConfCommunicationDemo, TServiceDemo, IServiceASConfCommunication, IServiceASPublicationData)
public:
  TServiceConfCommunicationDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur, TypeTransportServeurDemo ATransport)
      : TServiceDemo(AServeur, AInterlocuteur, ATransport)
  {
    // The refusals of the family's data servers travel by class.
    DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
    DeclarerClasse<EErreurArretMiseEnServiceClientEnModeExclusif>();
    DeclarerClasse<EErreurMiseEnServiceBaseNonChargee>();
    DeclarerClasse<EErreurMiseEnServiceEmplacementBaseInaproprie>();
    DeclarerClasse<EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule>();
    DeclarerClasse<EErreurMiseEnServiceEmplacementArchivageEnLectureSeule>();
  }
  void DeclarerProxies() override
  {
    Declarer<IServiceASConfCommunication>();
    Declarer<IServiceASPublicationData>();
  }

  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    VerifierConnecte();
    AParametres = FServeur->Etat().Communication;
    // The errors and the state of the listening belong to the running server and are not read from
    // the stored settings, so they are filled in on the copy that goes back.
    AParametres.ErreurActivationTCP = FServeur->ErreurEcouteTCP;
    AParametres.ErreurActivationUDP = FServeur->ErreurEcouteUDP;
    AEtat.ActifTcp = FServeur->EcouteTCPActive;
  }
  // The discovery answerer follows its settings at once: it does not carry the caller.
  void SetActiverUDP(bool AActiver) override
  {
    Modifier([&](TypeParametresConfCommunication& K) { K.ActiverUDP = AActiver; });
    // The flag is raised after the setting is saved: a refused or failed change leaves the
    // answerer where it is.
    FServeur->DeplacementUdpDemande = true;
  }
  void SetPortUDP(uint16_t APortUDP) override
  {
    VerifierPort(APortUDP);
    Modifier([&](TypeParametresConfCommunication& K) { K.PortUDP = APortUDP; });
    FServeur->DeplacementUdpDemande = true;
  }
  void SetAdresseGroupeMulticast(std::vector<uint8_t> AAdresse) override
  {
    // Checked first, so that the choice below sees either 4 bytes or 16: whatever is not IPv4 can
    // be taken as IPv6.
    VerifierAdresse(AAdresse, false);
    // A group outside the multicast block of its version would announce nothing.
    try {
      if (AAdresse.size() == 4)
        VerifierAdresseMulticastIPv4(AAdresse);
      else
        VerifierAdresseMulticastIPv6(AAdresse);
    } catch (const Exception& E) {
      // Raised again under the class that the other refusals of this service use, with the same
      // message.
      throw EExceptionSerialisable(E.Message);
    }
    Modifier([&](TypeParametresConfCommunication& K) { K.AdresseGroupeMulticast = AAdresse; });
    FServeur->DeplacementUdpDemande = true;
  }
  // The changes that move the listening end the publication first.
  void SetPortTCP(uint16_t APortTCP, const TypeContexteDepublication& AContexte) override
  {
    VerifierPort(APortTCP);
    // The checks come before any change: a refusal leaves both the port and the publication as
    // they were.
    VerifierClientsConnectes(AContexte);
    Modifier([&](TypeParametresConfCommunication& K) { K.PortTCP = APortTCP; }, true);
  }
  void SetIPv6(bool AIPv6, const TypeContexteDepublication& AContexte) override
  {
    VerifierClientsConnectes(AContexte);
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
  // The refusals that the console's publication handles by class: no base, a base on a network
  // drive (unless the caller waives the check), a backup or archive folder that cannot be written.
  void Publier(TypeContextePublication AContexte) override
  {
    VerifierConnecte();
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    // The first obstacle found is the one reported, in this order: no base, the place of the base,
    // the backups folder, the archives folder. The state changes once all of them have passed.
    if (LEtat.Bases.empty())
      throw EErreurMiseEnServiceBaseNonChargee(std::string(ServeurDemo_RS_AucuneBase), {});
    const TBaseDemo& LBase = LEtat.Bases.front();
    // The first base of the list is the one examined.
    if (AContexte.VerifierEmplacementBase && CheminSurDisqueReseau(CheminBaseServeurDemo(FServeur->Dossier(), LBase)))
      throw EErreurMiseEnServiceEmplacementBaseInaproprie(Format(ServeurDemo_RS_BaseSurReseau_S, {LBase.Nom}), {}, LBase.Nom, true);
    const std::filesystem::path LDossier(FServeur->Dossier());
    // The test also fails when the folder does not exist, so an absent folder gets the same
    // refusal as a read-only one.
    if (::access((LDossier / "Sauvegardes").c_str(), W_OK) != 0)
      throw EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule(
        Format(ServeurDemo_RS_SauvegardesLectureSeule_S, {(LDossier / "Sauvegardes").string()}), {});
    if (::access((LDossier / "Archives").c_str(), W_OK) != 0)
      throw EErreurMiseEnServiceEmplacementArchivageEnLectureSeule(
        Format(ServeurDemo_RS_ArchivesLectureSeule_S, {(LDossier / "Archives").string()}), {});
    ChangerPublication(true);
  }
  void Depublier(TypeContexteDepublication AContexte) override
  {
    VerifierConnecte();
    VerifierClientsConnectes(AContexte);
    ChangerPublication(false);
  }

private:
  // The other consoles would lose the server: when the caller asks it, the change is refused
  // with their count, and the console asks its user whether to go on without the check.
  void VerifierClientsConnectes(const TypeContexteDepublication& AContexte)
  {
    VerifierConnecte();
    // An operation under the exclusive mode must not be cut: no question, a plain refusal.
    if (AContexte.VerifierModeExclusif && FServeur->Etat().ModeExclusif)
      throw EErreurArretMiseEnServiceClientEnModeExclusif(ServeurDemo_RS_ModeExclusif.Texte(), ServeurDemo_RS_TitreArretImpossible.Texte());
    if (!AContexte.VerifierClients)
      return;
    TypeDecompteSessions LDecompte;
    // The caller's own session is left out, so a console alone on the server is asked nothing. The
    // clients stored in the state are not part of this count.
    for (const TSessionDemo* S : FServeur->Sessions())
      if (S->IdAppelant != Appelant())
        ++LDecompte.NbClientsLourd;
    if (LDecompte.NbClientsLourd == 0)
      return;
    const std::string& LNom = FServeur->Etat().NomServeur;
    // This first object is never thrown: it serves to compose the message and the title from the
    // name and the count, which the exception thrown next then carries.
    EErreurArretMiseEnServiceClientsConnectesHlv LModele({}, {}, LNom, LDecompte, GAI_ServeurDonnees);
    throw EErreurArretMiseEnServiceClientsConnectesHlv(LModele.ConstruireMessage(), LModele.ConstruireTitre(), LNom, LDecompte,
                                                       GAI_ServeurDonnees);
  }
  // ADepublier: a change of the TCP listening, which ends the publication first and moves the
  // listening once the answer has left.
  template <class F>
  void Modifier(F AModification, bool ADepublier = false)
  {
    VerifierConnecte();
    // Read before the change, which sets the publication to false. An unpublished server therefore
    // gets its new setting without an event that tells of an end of publication.
    bool LDepublie = ADepublier && FServeur->Etat().Publie;
    FServeur->Modifier(
      [&](TEtatServeurDemo& E) {
        AModification(E.Communication);
        // Saved in the same writing as the setting, so the document never shows the new listening
        // with the old publication.
        if (ADepublier)
          E.Publie = false;
      },
      LDepublie ? CategorieJournalEtat : "", LDepublie ? std::string(ServeurDemo_RS_JournalDepublication) : std::string());
    if (!ADepublier)
      return;
    // The listening that is about to move may carry this very call. Moving it now could cut the
    // connection before the answer has left, hence the wait on the channel and the call number;
    // without a channel, the number 0 makes ApresReponse act at once.
    auto* LCanal = dynamic_cast<TIntermediaireServiceCommunication*>(CanalAppelant().get());
    // The action holds the server and not this service, which may be gone by the time the answer
    // has been sent.
    TServeurDemo* LServeur = FServeur;
    FServeur->ApresReponse(LCanal ? LCanal->GetCanal() : 0, FInterlocuteur->GetNumeroAppelEnCours(),
                           [LServeur] { LServeur->DeplacementEcouteDemande = true; });
  }
  // A change of the publication is an event of the journal; asking for the state it has is not.
  void ChangerPublication(bool APublie)
  {
    // Compared before the change. An empty message makes Modifier save the state without writing
    // an event.
    bool LChange = FServeur->Etat().Publie != APublie;
    FServeur->Modifier([&](TEtatServeurDemo& E) { E.Publie = APublie; }, LChange ? CategorieJournalEtat : "",
                       LChange ? std::string(APublie ? ServeurDemo_RS_JournalPublication : ServeurDemo_RS_JournalDepublication)
                               : std::string());
  }
  static void VerifierPort(uint16_t APort)
  {
    if (APort == 0)
      throw EExceptionSerialisable(ServeurDemo_RS_PortInvalide_D, {0});
  }
  // Empty stands for any address where the server listens.
  static void VerifierAdresse(const std::vector<uint8_t>& AAdresse, bool AVideAdmis)
  {
    // An address has 4 or 16 bytes; an empty one passes only where the caller of this check admits
    // it.
    if ((AAdresse.empty() && !AVideAdmis) || (!AAdresse.empty() && AAdresse.size() != 4 && AAdresse.size() != 16))
      throw EExceptionSerialisable(std::string(ServeurDemo_RS_AdresseInvalide));
  }
};
// The saved sets after a change: those not named keep their saved form, those to save take the
// sent one, those whose saved file goes lose theirs.
std::string SetsSauvegardes(const std::string& ASauvegardes, const TDocumentXml& AFlux, const std::vector<std::string>& ASauvegarder,
                            const std::vector<std::string>& ASupprimer)
{
  // Suppose A and B are saved and the stream holds A and C, with A to save and B to remove. The
  // old A and B are both skipped, the new A is copied, and C, which is named nowhere, is not
  // saved. The result holds the new A alone.
  auto Nomme = [](const std::vector<std::string>& ANoms, const std::string& ANom) {
    return std::find(ANoms.begin(), ANoms.end(), ANom) != ANoms.end();
  };
  TDocumentXml LResultat = TXMLUtils::NouveauDocumentAvecRacine("root");
  auto Copier = [&](xmlNode* ANoeud) {
    // The node is copied with its whole content into the result's document, because the two source
    // documents are released on their own.
    TXMLUtils::AjouterNoeudFils(LResultat.Racine(), TNoeudXmlDetache(xmlDocCopyNode(ANoeud, LResultat.Get(), 1)));
  };
  if (!ASauvegardes.empty()) {
    TDocumentXml LAnciens = LireXmlTexte(ASauvegardes);
    for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(LAnciens.Racine(), "optionsdyn")) {
      std::string LNom = TXMLUtils::ValeurAttribut(LNoeud, "nom");
      // The sets to save are skipped here as well, since their new form comes from the stream
      // below; keeping both would leave two sets under one name.
      if (!Nomme(ASauvegarder, LNom) && !Nomme(ASupprimer, LNom))
        Copier(LNoeud);
    }
  }
  for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(AFlux.Racine(), "optionsdyn"))
    if (Nomme(ASauvegarder, TXMLUtils::ValeurAttribut(LNoeud, "nom")))
      Copier(LNoeud);
  // With no set left the result is an empty text rather than an empty root. The constructor reads
  // an empty text as nothing saved.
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
    return FServeur->OptionsDynamiquesAppliquees();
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
    // When the saved sets come out the same, nothing is written to disk.
    if (LSauvegardes != FServeur->Etat().OptionsDynamiques)
      FServeur->Modifier([&](TEtatServeurDemo& E) { E.OptionsDynamiques = LSauvegardes; });
    // The whole stream applies from now on, including the sets that were not saved. Those last
    // until the server stops, since a start takes up the saved ones alone.
    FServeur->DefinirOptionsDynamiquesAppliquees(AFluxXML);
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
      // Several users at one address under the same workstation name share a row, the first one
      // found.
      if (std::any_of(LPostes.begin(), LPostes.end(),
                      [&](const TypeIPPosteConnecte& P) { return P.IP == C.IP && P.IdentifiantMachine == C.Poste; }))
        continue;
      TypeIPPosteConnecte P;
      P.IP = C.IP;
      P.IdentifiantMachine = C.Poste;
      P.EnBlackListe = std::find(LEtat.PostesBlacklistes.begin(), LEtat.PostesBlacklistes.end(), C.IP) != LEtat.PostesBlacklistes.end();
      // A stored user counts as active now, so its last event is the current time of the server's
      // clock.
      P.TickcountDernierEvenement = FServeur->Horloge();
      LPostes.push_back(std::move(P));
    }
    // Then the workstations seen over TCP, with their suspensions.
    for (TypeIPPosteConnecte& P : FServeur->SecuriteTcp.Postes(LEtat, FServeur->Horloge())) {
      // The security layer knows addresses and no names, so the name is added here in the way
      // PairAppelant gives it.
      P.IdentifiantMachine = EstBoucleLocale(P.IP) ? FServeur->NomPosteLocal() : AdresseEnTexte(P.IP);
      // A row is marked when its address is suspended or when it stands in the state's own
      // blacklist.
      P.EnBlackListe =
        P.EnBlackListe || std::find(LEtat.PostesBlacklistes.begin(), LEtat.PostesBlacklistes.end(), P.IP) != LEtat.PostesBlacklistes.end();
      LPostes.push_back(std::move(P));
    }
    return LPostes;
  }
  std::vector<double> GetDatesSaturation() override
  {
    // Called for its session check; the dates themselves are not part of the state.
    Lire();
    return FServeur->SecuriteTcp.DatesSaturation();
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
    // Told with the settings, so that the console can see at once when they would leave no address
    // able to connect.
    AConsistant = ParametresSecuriteConsistants(LEtat);
  }
  void SetModePasDeBlackListage(bool AValeur) override
  {
    if (Lire().PasDeBlackListage != AValeur)
      ModifierRegles([&](TEtatServeurDemo& E) { E.PasDeBlackListage = AValeur; });
  }
  void SetModeBlackListageMachine(bool AValeur) override
  {
    if (Lire().BlackListageMachine != AValeur)
      ModifierRegles([&](TEtatServeurDemo& E) { E.BlackListageMachine = AValeur; });
  }
  void SetNiveauSecurite(int32_t ANiveauSecurite) override
  {
    if (Lire().NiveauSecurite != ANiveauSecurite)
      FServeur->Modifier([&](TEtatServeurDemo& E) { E.NiveauSecurite = ANiveauSecurite; }, CategorieJournalSecurite,
                         Format(ServeurDemo_RS_JournalNiveauSecurite_DS, {ANiveauSecurite, CompteAppelant()}));
  }
  void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) override
  {
    const TEtatServeurDemo& LEtat = Lire();
    // Equal settings return before the writing, so the security journal does not fill with changes
    // that change nothing.
    if (LEtat.FiltrageDesApplications == AFiltrageDesApplications && LEtat.GererParInterdiction == AGererParInterdiction)
      return;
    ModifierRegles([&](TEtatServeurDemo& E) {
      E.FiltrageDesApplications = AFiltrageDesApplications;
      E.GererParInterdiction = AGererParInterdiction;
    });
  }
  void SetInterdictionApplication(TypeParametreInterdictionApplication AInterdiction) override
  {
    if (Lire().InterdictionApplication != AInterdiction.FValeur)
      ModifierRegles([&](TEtatServeurDemo& E) { E.InterdictionApplication = AInterdiction.FValeur; });
  }
  // Nothing of a list with one bad block is kept.
  void SetBlocsIpBlacklistage(TypeBlocsIpBlacklistage ABlocs) override
  {
    VerifierConnecte();
    // The blocks are all examined before anything is written.
    for (const std::vector<TypeBlocIp>& LListe : ABlocs.Valeurs)
      for (const TypeBlocIp& B : LListe)
        if (!BlocIpValide(B))
          throw EExceptionSerialisable(std::string(ServeurDemo_RS_BlocIpInvalide));
    if (Lire().BlocsBlacklistage != ABlocs)
      FServeur->Modifier([&](TEtatServeurDemo& E) { E.BlocsBlacklistage = std::move(ABlocs); }, CategorieJournalSecurite,
                         Format(ServeurDemo_RS_JournalBlocsIp_S, {CompteAppelant()}));
  }
  // Every suspension goes with the blacklist, and the logins that the failures held are open
  // again.
  void EffacerBlackList() override
  {
    // The stored blacklist comes first because its writing can fail. In that case the exception
    // leaves the suspensions and the login block untouched.
    Modifier([&](TEtatServeurDemo& E) { E.PostesBlacklistes.clear(); });
    FServeur->SecuriteTcp.EffacerSuspensions();
    FServeur->LeverBlocageLogins();
    // By now everything is lifted, so a journal that cannot be written must not turn the call into
    // a failure.
    FServeur->JournaliserSiPossible(std::vector<std::string>{CategorieJournalConnexion, CategorieJournalSecurite}, StatutJournalInformation,
                                    Format(ServeurDemo_RS_JournalSuspensionsLevees_S, {CompteAppelant()}));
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
    FServeur->Modifier(AModification);
  }
  // A change of the rules that refuse addresses, in the security journal.
  template <class F>
  void ModifierRegles(F AModification)
  {
    // No session check is made here. The callers have made it through Lire while comparing the
    // values, and a new caller has to do the same.
    FServeur->Modifier(AModification, CategorieJournalSecurite, Format(ServeurDemo_RS_JournalReglesRefus_S, {CompteAppelant()}));
  }
};
}  // namespace

// Follows the peers of one served interlocutor: a peer that goes ends its session. Its server
// pointer is cleared when the server goes first.
class TServeurDemo::TAbonnePairs : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TServeurDemo::TAbonnePairs, TObjetInterfacable, IAbonneInterlocuteur)
public:
  TAbonnePairs(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TObjetInterfacable(true), Serveur(AServeur), Interlocuteur(AInterlocuteur)
  {}
  void SurConnexion(const IPtr<IInterlocuteur>&) override {}
  void SurDeconnexion(const IPtr<IInterlocuteur>& APair) override
  {
    auto* LPair = dynamic_cast<TInterlocuteur*>(APair.get());
    // The pointer is null once the server is gone; the notice then has nothing to act on.
    if (!Serveur || !LPair)
      return;
    // A peer can be known by two identifiers, and a session is held under one of them. The call
    // with the other finds no session and does nothing.
    Serveur->TraiterDepartPair(Interlocuteur, LPair->GetIdInterlocuteurOrig());
    Serveur->TraiterDepartPair(Interlocuteur, LPair->GetIdentifiant());
  }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}

  TServeurDemo* Serveur;  // weak
  TInterlocuteur* Interlocuteur;  // weak
};

std::vector<uint8_t> EcrireReponseAuthentification(const TypeReponseAuthentificationASUtilisateur& AReponse)
{
  std::vector<uint8_t> LOctets;
  // The identifier goes out low byte first whatever the machine: 258 gives 2, 1, 0, 0. Then come
  // the flag byte and the secret, so a 32-byte secret makes 37 bytes in all. A reader relies on
  // these positions, as no length is written.
  for (int i = 0; i < 4; ++i)
    LOctets.push_back(static_cast<uint8_t>(AReponse.IdentUtilisateur >> (8 * i)));
  LOctets.push_back(AReponse.NecessiteCreationSuperAdministrateur ? 1 : 0);
  LOctets.insert(LOctets.end(), AReponse.SecretChiffrement.begin(), AReponse.SecretChiffrement.end());
  return LOctets;
}

TypeJetonLogin JetonDeSession(const TGUID& AIdSession)
{
  TypeJetonLogin LJeton;
  const auto* LOctets = reinterpret_cast<const uint8_t*>(&AIdSession);
  // The token is the identifier's memory as it stands, in the byte order of the machine, so
  // whoever compares it must read it in the same way.
  LJeton.Octets.assign(LOctets, LOctets + sizeof(TGUID));
  return LJeton;
}

namespace
{
std::string DureeConnexion(TDateTime AMaintenant, TDateTime ADepuis)
{
  // Dates count in days, and a day has 1440 minutes: a difference of 0.0625 is 90 minutes and
  // shows as "1h30", while 65 minutes shows as "1h05". A clock that was set back gives a negative
  // difference, shown as zero.
  int64_t LMinutes = std::max<int64_t>(0, static_cast<int64_t>(std::floor((AMaintenant - ADepuis) * 1440.0)));
  return Format("%dh%.2d", {LMinutes / 60, LMinutes % 60});
}
}  // namespace

TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat,
                                                            const std::vector<const TSessionDemo*>& ASessions,
                                                            TypeFiltresAffSession AFiltres, TDateTime AMaintenant)
{
  TAffUtilisateurConnecteDynArray LLignes;
  // The rank runs on from the stored clients to the consoles and advances for the rows kept, so
  // the sort values have no gap when a filter leaves some out.
  int32_t LRang = 0;
  for (const TConnecteDemo& C : AEtat.Connectes) {
    // HTTP servers follow one filter and all other kinds the other, so a row depends on a single
    // flag.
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
    // The order of these texts is that of the columns: workstation, user, base, mode, state,
    // duration, application. The consoles' rows below must keep the same seven places.
    L.StrAffiche = {C.Poste,      C.NomUtilisateur, C.Base, "Modification", "Connecté", DureeConnexion(AMaintenant, C.HeureConnexion),
                    C.Application};
    (void)TypeVersion::TryDepuisChaine(AEtat.Version, L.Version);
    LLignes.push_back(std::move(L));
  }
  // The consoles are client executables that open no database.
  if (!AFiltres.Contient(FAS_ClientExecutable))
    return LLignes;
  for (const TSessionDemo* S : ASessions) {
    TypeAffUtilisateurConnecte L;
    L.ValeurTri = LRang++;
    L.Visible = true;
    L.ConnexionDirecte = true;
    L.IdSession = S->IdSession;
    L.IdentUtilisateur = S->IdentUtilisateur;
    L.GenreClient = S->Genre;
    L.Statut = AutoriseModif;
    L.Produit = PVN_BREVANE;
    L.Poste = S->Poste;
    L.StrIdentite = S->NomUtilisateur;
    L.StrVersion = S->Version;
    L.GenreBaseDemandee = GBD_Nul;
    L.HeureConnexion = S->HeureConnexion;
    // The base stays as an empty text so that the following columns do not shift.
    L.StrAffiche = {S->Poste,      S->NomUtilisateur, "", "Administration", "Connecté", DureeConnexion(AMaintenant, S->HeureConnexion),
                    S->Application};
    (void)TypeVersion::TryDepuisChaine(S->Version, L.Version);
    LLignes.push_back(std::move(L));
  }
  return LLignes;
}

TAffUtilisateurConnecteDynArray LignesUtilisateursConnectes(const TEtatServeurDemo& AEtat, TypeFiltresAffSession AFiltres,
                                                            TDateTime AMaintenant)
{
  return LignesUtilisateursConnectes(AEtat, {}, AFiltres, AMaintenant);
}

// The initialiser of FEtat reads FDossier and sets FEtatAEcrire. Members are initialised in the
// order of their declaration in the class, so both must stay declared before FEtat there.
TServeurDemo::TServeurDemo(std::string ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster, bool AEcrituresDifferees)
    : FDossier(std::move(ADossier)),
      FEcrituresDifferees(AEcrituresDifferees),
      FEtat(ChargerOuPreparerEtat(FDossier, AAjuster, FEtatAEcrire)),
      FPannes(FDossier)
{
  // With deferred writings, a state that was prepared or adjusted stays in memory until
  // FinirEcrituresDemarrage.
  if (!AEcrituresDifferees && FEtatAEcrire)
    Enregistrer();
  // The folders are made before the journal object, whose own folder is one of the server's
  // subfolders.
  CreerDossiersServeurDemo(FDossier);
  FJournal = std::make_unique<TJournalServeurDemo>((std::filesystem::path(FDossier) / "Journal").string());
  // Without saved sets the applied stream stays unset, and its first reading builds it.
  if (!FEtat.OptionsDynamiques.empty())
    FOptionsDynamiquesAppliquees = FEtat.OptionsDynamiques;
  // A steady clock does not follow changes of the system's time, so setting the date neither
  // lengthens nor lifts a block or a suspension. It is a replaceable member, and its readers must
  // all go through it.
  Horloge = [] {
    return static_cast<int64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
  };
}

TServeurDemo::~TServeurDemo()
{
  // The interlocutors can hold these subscribers longer than the server lives. With the pointer
  // cleared, a late departure is ignored.
  for (const IPtr<TAbonnePairs>& A : FAbonnes)
    A->Serveur = nullptr;
}

void TServeurDemo::Servir(TInterlocuteur* AInterlocuteur, TypeTransportServeurDemo ATransport)
{
  Creer<TServiceAuthentificationDemo>(this, AInterlocuteur, ATransport);
  Creer<TServiceGestionUtilisateursDemo>(this, AInterlocuteur, ATransport);
  Creer<TServiceInfosServeurDemo>(this, AInterlocuteur, ATransport);
  Creer<TServiceConfCommunicationDemo>(this, AInterlocuteur, ATransport);
  Creer<TServiceSecuriteTCPDemo>(this, AInterlocuteur, ATransport);
  Creer<TServiceOptionsDynamiquesDemo>(this, AInterlocuteur, ATransport);
  ServirJournalEvenements(this, AInterlocuteur);
  ServirConfigMaj(this, AInterlocuteur);
  ServirMessagerie(this, AInterlocuteur);
  ServirAdministrationServeurDemo(*this, AInterlocuteur);
  ServirSauvegardes(this, AInterlocuteur, ATransport == TSD_SocketLocale);
  ServirFichiersBase(*this, AInterlocuteur);
  ServirHebergement(*this, AInterlocuteur);
  ServirAdministrationDistance(*this, AInterlocuteur);
  ServirSystemeFichiers(*this, AInterlocuteur);
  ServirDelegations(*this, AInterlocuteur);
  ServirTachesAuto(*this, AInterlocuteur);
  // The server keeps its own reference to the subscriber, which its destructor needs in order to
  // clear the pointer.
  FAbonnes.push_back(IPtr<TAbonnePairs>(Creer<TAbonnePairs>(this, AInterlocuteur)));
  AInterlocuteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(FAbonnes.back().get())), false);
}

const std::string& TServeurDemo::OptionsDynamiquesAppliquees()
{
  // Built once and then kept, so later readings return the same text until SetFluxXML replaces it.
  if (!FOptionsDynamiquesAppliquees)
    FOptionsDynamiquesAppliquees = FluxOptionsDynamiquesServeurDemo();
  return *FOptionsDynamiquesAppliquees;
}

void TServeurDemo::Enregistrer()
{
  EnregistrerEtat(FDossier, FEtat);
  // Lowered after the writing: if that throws, the state is still marked as to be written.
  FEtatAEcrire = false;
}

void TServeurDemo::FinirEcrituresDemarrage()
{
  // The pending state goes to disk before the demonstration base is created.
  if (FEtatAEcrire)
    Enregistrer();
  if (FEcrituresDifferees) {
    // Lowered first, so a second call does not create the base again.
    FEcrituresDifferees = false;
    CreerBaseDemonstrationSiAbsente(*this);
  }
}

void TServeurDemo::Modifier(const std::function<void(TEtatServeurDemo&)>& AModification, const std::string& ACategorie,
                            const std::string& AMessage)
{
  // The change is made on a copy. If it throws, or if a writing fails, the state in memory has not
  // moved. When it succeeds the whole state is replaced, so pointers to accounts, bases or rows
  // taken before the call must not be used after it.
  TEtatServeurDemo LNouvel = FEtat;
  AModification(LNouvel);
  // The event goes first; when the document then fails, the journal is put back as it was, so
  // that neither tells of a change that was not made.
  std::string LAncienJournal;
  const bool LAvecEvenement = !AMessage.empty();
  bool LJournalExistait = false;
  if (LAvecEvenement) {
    // The journal is noted as it was before the event: its text, or the fact that it had no file
    // yet.
    LJournalExistait = std::filesystem::exists(FJournal->CheminCourant());
    if (LJournalExistait)
      LAncienJournal = FichierJournalEnTexte(FJournal->Courant());
    Journaliser(ACategorie, StatutJournalInformation, AMessage);
  }
  try {
    EnregistrerEtat(FDossier, LNouvel);
  } catch (...) {
    if (LAvecEvenement) {
      // A journal that existed gets its former text back; a file that the event created is
      // removed. The result of the rewriting is ignored, so that the first failure is the one
      // reported.
      if (LJournalExistait)
        (void)EssayerEcrireFichierAtomique(FJournal->CheminCourant(), LAncienJournal, 0600);
      else
        std::filesystem::remove(FJournal->CheminCourant());
      // The object that took the event is replaced by a new one, which starts from the journal as
      // restored.
      FJournal = std::make_unique<TJournalServeurDemo>(FJournal->Dossier());
    }
    throw;
  }
  // Memory follows once the document is on disk, so the running server never shows a change that a
  // restart would lose.
  FEtat = std::move(LNouvel);
  FEtatAEcrire = false;
}

void TServeurDemo::Journaliser(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage)
{
  // An empty category becomes an empty list, and the event then stands under the history category
  // alone.
  Journaliser(ACategorie.empty() ? std::vector<std::string>{} : std::vector<std::string>{ACategorie}, AStatut, AMessage);
}

void TServeurDemo::Journaliser(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage)
{
  // The history category comes first on all events, ahead of those the caller names.
  std::vector<std::string> LCategories = {CategorieJournalHistorique};
  LCategories.insert(LCategories.end(), ACategories.begin(), ACategories.end());
  FJournal->Ajouter(LCategories, AStatut, AMessage);
}

void TServeurDemo::JournaliserSiPossible(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage)
{
  JournaliserSiPossible(ACategorie.empty() ? std::vector<std::string>{} : std::vector<std::string>{ACategorie}, AStatut, AMessage);
}

void TServeurDemo::JournaliserSiPossible(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage)
{
  try {
    // Failures of the Exception family end on the error output and the caller goes on; an
    // exception of another type still passes through.
    Journaliser(ACategories, AStatut, AMessage);
  } catch (const Exception& E) {
    std::cerr << "ServeurDemo : " << E.Message << std::endl;
  }
}

const std::string& TServeurDemo::NomPosteLocal()
{
  // The name is asked from the system once. The fallback is kept as well, so a failure is not
  // tried again at each call.
  if (FNomPosteLocal.empty()) {
    try {
      FNomPosteLocal = ParametresReseau().NomMachine;
    } catch (const Exception&) {
      FNomPosteLocal = "localhost";
    }
  }
  return FNomPosteLocal;
}

std::vector<uint8_t> TServeurDemo::NouvelEchange(const TEchangeLogin& AEchange)
{
  // The table is bounded: when it is full, the oldest exchange is dropped and a login still using
  // it has to start again. The map and the order list must hold the same keys, which is why both
  // change together here and in OublierEchange.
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

// Zero stands for no block. A block ends by itself when the clock reaches its end, with nothing to
// reset.
bool TServeurDemo::LoginsBloques() { return FFinBlocage != 0 && Horloge() < FFinBlocage; }

void TServeurDemo::NoterEchec()
{
  if (++FEchecs >= EchecsAvantBlocage) {
    // The count starts again with the block, so the next block needs a full series of failures.
    // With MinutesBlocage at 5, the end lies 300000 ms ahead.
    FEchecs = 0;
    FFinBlocage = Horloge() + static_cast<int64_t>(FEtat.MinutesBlocage) * 60000;
  }
}

void TServeurDemo::OuvrirSession(TSessionDemo ASession, const std::string& AEvenement)
{
  // Written before the session is stored: if the journal refuses, the console is not connected.
  if (!AEvenement.empty())
    Journaliser(CategorieJournalConnexion, StatutJournalInformation, AEvenement);
  // A console that logs in again (after creating the first super-administrator) keeps one
  // session: the new one.
  TGUID LAppelant = ASession.IdAppelant;
  // The subscriber of the former session moves to the new one, so a console that logs in again
  // keeps receiving notices without subscribing afresh.
  if (TSessionDemo* LAncienne = Session(LAppelant))
    ASession.Notif = LAncienne->Notif;
  FSessions[LAppelant] = std::move(ASession);
  PrevenirSessions(FSessions[LAppelant], LAppelant);
}

void TServeurDemo::FermerSession(const TGUID& AAppelant, const std::string& AEvenement)
{
  auto LPos = FSessions.find(AAppelant);
  if (LPos == FSessions.end())
    return;
  // A journal that refuses the event throws here, and the session stays open.
  if (!AEvenement.empty())
    Journaliser(CategorieJournalConnexion, StatutJournalInformation, AEvenement);
  // Taken out of the table before it is removed, because the notice to the other consoles still
  // needs its identifier and workstation. AAppelant is read after the removal too, so it must not
  // refer to a field or a key of that session.
  TSessionDemo LPartie = std::move(LPos->second);
  FSessions.erase(LPos);
  PrevenirSessions(LPartie, AAppelant);
}

void TServeurDemo::NoterConnexion(const TGUID& AAppelant, bool APremierAdministrateurPermis)
{
  TSessionDemo LSession;
  LSession.IdAppelant = AAppelant;
  LSession.IdSession = TGUID::Nouveau();
  LSession.PremierAdministrateurPermis = APremierAdministrateurPermis;
  LSession.HeureConnexion = MaintenantDateHeure();
  // No event is written and no other console is told, unlike OuvrirSession. A session that the
  // caller already had is replaced without keeping its subscriber.
  FSessions[AAppelant] = std::move(LSession);
}

void TServeurDemo::OublierConnexion(const TGUID& AAppelant) { FSessions.erase(AAppelant); }

const TSessionDemo* TServeurDemo::Session(const TGUID& AAppelant) const
{
  auto LPos = FSessions.find(AAppelant);
  return LPos == FSessions.end() ? nullptr : &LPos->second;
}

TSessionDemo* TServeurDemo::Session(const TGUID& AAppelant)
{
  auto LPos = FSessions.find(AAppelant);
  return LPos == FSessions.end() ? nullptr : &LPos->second;
}

const TSessionDemo* TServeurDemo::SessionDIdentifiant(const TGUID& AIdSession) const
{
  // The table is keyed by caller, so finding a session by its own identifier means going through
  // it.
  for (const auto& [LAppelant, S] : FSessions)
    if (S.IdSession == AIdSession)
      return &S;
  return nullptr;
}

std::vector<const TSessionDemo*> TServeurDemo::Sessions() const
{
  // The pointers lead into the table of sessions and hold until the session is removed, so the
  // list is for immediate use.
  std::vector<const TSessionDemo*> LSessions;
  for (const auto& [LAppelant, S] : FSessions)
    LSessions.push_back(&S);
  // In the order of their arrival, as a server lists its connections.
  std::stable_sort(LSessions.begin(), LSessions.end(),
                   [](const TSessionDemo* A, const TSessionDemo* B) { return A->HeureConnexion < B->HeureConnexion; });
  return LSessions;
}

// Every other console with a subscriber is asked about the session that came or went; a console
// that cannot be reached any more is passed over.
void TServeurDemo::PrevenirSessions(const TSessionDemo& ASession, const TGUID& AAppelantExclu)
{
  // The subscribers are gathered first and called afterwards. A call to a console may end or open
  // a session, which would change the table while it is being read.
  std::vector<IPtr<INotifInfosClients>> LAbonnes;
  for (const auto& [LAppelant, S] : FSessions)
    if (LAppelant != AAppelantExclu && S.Notif)
      LAbonnes.push_back(S.Notif);
  TypeSessionsClients LConcernees = {{ASession.IdSession, ASession.Poste}};
  for (const IPtr<INotifInfosClients>& A : LAbonnes) {
    // Caught for each subscriber in turn, so one lost console does not keep the notice from the
    // others.
    try {
      A->DemandeInfosClients(LConcernees);
    } catch (const Exception&) {
      // Its own departure comes with the loss of its channel.
    }
  }
}

void TServeurDemo::TraiterDepartPair(TInterlocuteur* AInterlocuteur, const TGUID& AIdPair)
{
  const TSessionDemo* LSession = Session(AIdPair);
  // A session under this identifier but served by another interlocutor is left alone: the peer
  // that went is not the one that carries it.
  if (!LSession || LSession->Interlocuteur != AInterlocuteur)
    return;
  TerminerSessionPerdue(AIdPair);
}

void TServeurDemo::TerminerSessionPerdue(const TGUID& AAppelant)
{
  const TSessionDemo* LSession = Session(AAppelant);
  // The loss of a peer and the closing of its channel may both report one session. The second
  // report finds nothing and writes no second event.
  if (!LSession)
    return;
  std::string LEvenement =
    Format(ServeurDemo_RS_JournalCanalFerme_SS,
           {LSession->Compte.empty() ? std::string(ServeurDemo_RS_PremierAdministrateurACreer) : LSession->Compte, LSession->Poste});
  // The connection is already lost, so a journal that cannot be written must not keep the session
  // alive. The event goes here, and FermerSession gets an empty text so as not to write another.
  JournaliserSiPossible(CategorieJournalConnexion, StatutJournalInformation, LEvenement);
  FermerSession(AAppelant, {});
}

void TServeurDemo::FermerCanalApresReponse(uint64_t ACanal, int32_t ANumero, const IPtr<IIntermediaireCommunication>& AIntermediaire)
{
  // One closing waits per channel, and a later request replaces the earlier one. The entry keeps a
  // reference to the intermediary until the closing is done.
  FFermeturesDifferees[ACanal] = {ANumero, AIntermediaire};
}

void TServeurDemo::ApresReponse(uint64_t ACanal, int32_t ANumero, std::function<void()> AAction)
{
  // Channel 0 means that no answer has to leave first, so the action runs before this method
  // returns.
  if (ACanal == 0)
    AAction();
  else
    FActionsApresReponse.push_back({ACanal, ANumero, std::move(AAction)});
}

// ANumero nil: the channel closed, every action waiting on it runs.
void TServeurDemo::ExecuterApresReponse(uint64_t ACanal, const int32_t* ANumero)
{
  // The actions are taken out of the waiting list before any of them runs. One that adds another
  // action then cannot disturb the search, and none can run twice.
  std::vector<std::function<void()>> LActions;
  std::erase_if(FActionsApresReponse, [&](TActionApresReponse& A) {
    // With a number, the actions of that one answer are chosen; those waiting for another answer
    // on the same channel stay.
    if (A.Canal != ACanal || (ANumero && A.Numero != *ANumero))
      return false;
    LActions.push_back(std::move(A.Action));
    return true;
  });
  for (const std::function<void()>& A : LActions)
    A();
}

void TServeurDemo::TraiterEnvoiTermine(uint64_t ACanal, int32_t ANumero)
{
  // The actions tied to the answer run before the channel is closed.
  ExecuterApresReponse(ACanal, &ANumero);
  auto LPos = FFermeturesDifferees.find(ACanal);
  if (LPos == FFermeturesDifferees.end() || LPos->second.Numero != ANumero)
    return;
  // The reference is copied and the entry removed before the signal. Closing can come back through
  // TraiterFermetureCanal, which erases the same entry and would otherwise leave LPos invalid.
  IPtr<IIntermediaireCommunication> LIntermediaire = LPos->second.Intermediaire;
  FFermeturesDifferees.erase(LPos);
  LIntermediaire->RecevoirSignalCanal();
}

void TServeurDemo::TraiterFermetureCanal(uint64_t ACanal, TInterlocuteur* AInterlocuteur)
{
  // The channel is already closed, so the closing that was waiting for it has no purpose left.
  FFermeturesDifferees.erase(ACanal);
  // The caller went before its answer left: what it asked is still made.
  ExecuterApresReponse(ACanal, nullptr);
  if (!AInterlocuteur || ACanal == CanalCommunicationAucun)
    return;
  // The callers are listed first because ending a session removes it from the table being read.
  // Both the channel and the interlocutor must match.
  std::vector<TGUID> LPerdues;
  for (const auto& [LAppelant, LSession] : FSessions)
    if (LSession.Canal == ACanal && LSession.Interlocuteur == AInterlocuteur)
      LPerdues.push_back(LAppelant);
  for (const TGUID& LAppelant : LPerdues)
    TerminerSessionPerdue(LAppelant);
}

const TPanneServeurDemo* TServeurDemo::PanneDe(const TGUID& AService, int32_t AMethode, bool ASocketLocale)
{
  // Without a declared fault the method returns before it builds the description of the service,
  // which spares ordinary calls that work.
  const TPannesServeurDemo& LPannes = FPannes.Actuelles();
  if (LPannes.empty())
    return nullptr;
  // A service that is not among the declared ones cannot be named, so no fault applies to it.
  const TServiceInvocableDeclare* LDeclare = ServiceInvocableDeclare(AService);
  if (!LDeclare)
    return nullptr;
  IPtr<IInfoServiceInvocable> LInfo = DecrireServiceDeclare(AService);
  std::string LMethode;
  // A number outside the service's methods leaves the name empty, and the search goes on with the
  // service's name and the transport.
  if (AMethode >= 0 && AMethode < LInfo->GetNombreMethodes())
    if (TInfoMethodeServiceInvocable* M = LInfo->GetMethode(AMethode))
      LMethode = M->Nom;
  return PanneApplicable(LPannes, LInfo->GetNomService(), LMethode, ASocketLocale);
}
