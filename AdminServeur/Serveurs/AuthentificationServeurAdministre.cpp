// The console login of the signalled managed server. Nothing of the credentials, digests, tokens
// or channel secrets is written to a trace or shown: the messages shown are the servers' refusals
// and the texts of this file.
#include "AdminServeur/Serveurs/AuthentificationServeurAdministre.h"

#include <algorithm>
#include <cstring>

#include "AdminServeur/Serveurs/DialoguesAuthentification.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"

bool LireReponseAuthentificationChiffree(IChiffreur& AChiffreur, const std::vector<uint8_t>& AReponse,
                                         TypeReponseAuthentificationASUtilisateur& ALue)
{
  ALue = {};
  std::vector<uint8_t> LClair;
  try {
    if (!AChiffreur.TryDechiffrer(AReponse, LClair))
      return false;
  } catch (const std::exception&) {
    return false;
  }
  const bool LLue = LireReponseAuthentification(LClair, ALue);
  std::fill(LClair.begin(), LClair.end(), uint8_t{0});
  if (!LLue)
    ALue = {};
  return LLue;
}

IPtr<IChiffreur> CreerChiffreurIdentifiants(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                                            const TypeReponseIdentificationASUtilisateur& AIdentification)
{
  TypeMotDePasseOffusque LEmpreinte =
    MotDePasseSale(AMotDePasse, AIdentification.AleaPourEmpreinteMotDePasse, !AIdentification.ModeComparaisonMotDePasse.EstVide());
  std::string LTexte = TexteCleSession(ALogin, LEmpreinte, AIdentification.ModeComparaisonLogin);
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesDepuisTexte(LTexte);
  std::fill(LTexte.begin(), LTexte.end(), '\0');
  return LChiffreur;
}

TGUID IdSessionDuJeton(const TypeJetonLogin& AJeton)
{
  TGUID LId;
  if (AJeton.Octets.size() == sizeof(TGUID))
    std::memcpy(&LId, AJeton.Octets.data(), sizeof(TGUID));
  return LId;
}

namespace
{
TypeLoginOffusque LoginOffusque(const std::string& ALogin)
{
  return ALogin.empty() ? TypeLoginOffusque() : TypeLoginOffusque::Create(ALogin);
}

std::string LoginEnClair(const TypeLoginOffusque& ALogin)
{
  std::string L;
  return ALogin.ValeurOffusquee.empty() || !TryDesoffusquerTexte(ALogin.ValeurOffusquee, L) ? std::string() : L;
}
}  // namespace

bool TGestionServeurAdministreSignale::SaisirIdentifiants(const std::string& ALogin, std::string& ALoginSaisi,
                                                          TypeMotDePasseOffusque& AMotDePasse)
{
  return ExecuterVerificationMDP("", "", ALogin, ALoginSaisi, AMotDePasse);
}

bool TGestionServeurAdministreSignale::SaisirPremierSuperAdministrateur(TypeOptionsGenerationMotDePasse AOptions, int32_t ATailleMin,
                                                                        std::string& ANom, std::string& APrenom, TypeLoginOffusque& ALogin,
                                                                        TypeMotDePasseOffusque& AMotDePasse)
{
  return ExecuterCreationNouvelUtilisateur(GestionServeurAdministre_RS_TitreNouvelUser.Texte(),
                                           GestionServeurAdministre_RS_Explication.Texte(), AOptions, ATailleMin,
                                           GetApplicationAdministration(), ANom, APrenom, ALogin, AMotDePasse);
}

void TGestionServeurAdministreSignale::VerifierReponseAuthentification(IChiffreur& AChiffreur, const std::vector<uint8_t>& AReponse,
                                                                       uint32_t& AIdentUtilisateur,
                                                                       bool& ANecessiteCreationSuperAdministrateur)
{
  TypeReponseAuthentificationASUtilisateur LLue;
  if (!LireReponseAuthentificationChiffree(AChiffreur, AReponse, LLue))
    throw Exception(GestionServeurAdministre_RS_ServeurCompromis.Texte());
  AIdentUtilisateur = LLue.IdentUtilisateur;
  ANecessiteCreationSuperAdministrateur = LLue.NecessiteCreationSuperAdministrateur;
  // The server keys its end of the channel as it answers: the console keys its own, or the
  // next session-bound call would not be understood.
  struct TEffacement
  {
    std::vector<uint8_t>& Secret;
    ~TEffacement() { std::fill(Secret.begin(), Secret.end(), uint8_t{0}); }
  } LEffacement{LLue.SecretChiffrement};
  if (!FInterlocuteurServeur)
    throw Exception(UtilitaireInterlocuteursDistants_RS_CanalIntrouvable.Texte());
  ActiverChiffrementCanal(FInterlocuteurServeur.get(), LLue.SecretChiffrement);
}

bool TGestionServeurAdministreSignale::AuthentificationAutomatique(bool ACasHeberge, TypeJetonLogin& AJeton, uint32_t& AIdentUtilisateur)
{
  AJeton = {};
  AIdentUtilisateur = 0;
  IPtr<IServiceASAuthentification> LAuthentification;
  // A peer without the service proves nothing: the interactive login, which needs it, follows
  // (Deverrouiller refuses such a peer before asking anything).
  if (!TryGetServiceASAuthentification(LAuthentification) || !LAuthentification)
    return true;
  try {
    std::vector<uint8_t> LOpaque;
    std::vector<uint8_t> LReponse = LAuthentification->AuthentificationNecessaire(ACasHeberge, LOpaque);
    if (LReponse.empty())
      return true;
    IPtr<IChiffreur> LChiffreur;
    {
      std::vector<uint8_t> LCle = DesoffusquerOctets(CleEchangeAutomatiqueOffusquee());
      LChiffreur = CreerChiffreurAesCbc(LCle, {});
      std::fill(LCle.begin(), LCle.end(), uint8_t{0});
    }
    bool LPremierAdministrateur = false;
    VerifierReponseAuthentification(*LChiffreur, LReponse, AIdentUtilisateur, LPremierAdministrateur);
    MemoriserIdentifiants("", "");
    std::string LRefus;
    if (LAuthentification->SeLoguer(LOpaque, AJeton, LRefus))
      return false;
    (void)AfficherInformation(LRefus, "");
    return true;
  } catch (const Exception&) {
    return true;
  }
}

void TGestionServeurAdministreSignale::AuthentificationInteractive(const std::string& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                                                                   uint32_t& AIdentUtilisateur, TypeJetonLogin& AJeton)
{
  AIdentUtilisateur = 0;
  AJeton = {};
  IPtr<IServiceASAuthentification> LAuthentification = GetServiceASAuthentification();
  std::vector<uint8_t> LOpaque = LAuthentification->InitialiserLogin();
  if (LOpaque.empty())
    throw Exception(GestionServeurAdministre_RS_DemandeAuthentificationRejetee.Texte());
  // An empty login is an identifier like any other: the server refuses it as wrong credentials.
  const TypeLoginOffusque LLogin = TypeLoginOffusque::Create(ALogin);
  TypeReponseIdentificationASUtilisateur LIdentification =
    LAuthentification->IdentifierUtilisateur(LOpaque, LoginEnEmpreinteOffusquee(LLogin));
  IPtr<IChiffreur> LChiffreur = CreerChiffreurIdentifiants(LLogin, AMotDePasse, LIdentification);
  std::vector<uint8_t> LReponse = LAuthentification->AuthentifierUtilisateur(LOpaque, LChiffreur->Chiffrer(LOpaque));
  if (LReponse.empty())
    throw ESAEchecAuthentification();
  bool LPremierAdministrateur = false;
  VerifierReponseAuthentification(*LChiffreur, LReponse, AIdentUtilisateur, LPremierAdministrateur);
  std::string LRefus;
  if (!LAuthentification->SeLoguer(LOpaque, AJeton, LRefus))
    throw ESAEchecAuthentification(LRefus);
}

bool TGestionServeurAdministreSignale::CreationPremierSuperAdministrateur(std::string& ALogin)
{
  ALogin.clear();
  IPtr<IServiceASGestionUtilisateurs> LGestion = GetService<IServiceASGestionUtilisateurs>();
  int32_t LTailleMin = 0;
  TypeOptionsGenerationMotDePasse LOptions;
  LGestion->RecupererOptionsGenerationMotDePasse(LTailleMin, LOptions);
  std::string LNom, LPrenom;
  TypeLoginOffusque LLogin;
  TypeMotDePasseOffusque LMotDePasse;
  for (;;) {
    // The values come back after a refusal, so that the user finds them typed.
    if (!SaisirPremierSuperAdministrateur(LOptions, LTailleMin, LNom, LPrenom, LLogin, LMotDePasse))
      return false;
    try {
      LGestion->CreerPremierSuperAdministrateur(LNom, LPrenom, LLogin, LMotDePasse);
      MemoriserIdentifiantsOffusques(LLogin, LMotDePasse);
      ALogin = LoginEnClair(LLogin);
      return true;
    } catch (const Exception& E) {
      (void)AfficherAvertissement(E.Message);
    }
  }
}

bool TGestionServeurAdministreSignale::ReauthentifierAvecIdentifiantsMemorises(TypeJetonLogin& AJeton, uint32_t& AIdentUtilisateur,
                                                                               bool ANotifier)
{
  AJeton = {};
  AIdentUtilisateur = 0;
  IPtr<IGestionServeurAdministre> LGarde(this);
  std::string LLogin, LMotDePasseClair;
  if (!ExtraireIdentifiants(LLogin, LMotDePasseClair)) {
    AppliquerVerrouillageConsole();
    return false;
  }
  const TypeMotDePasseOffusque LMotDePasse = MotDePasseOffusqueTelQueSaisi(LMotDePasseClair);
  std::fill(LMotDePasseClair.begin(), LMotDePasseClair.end(), '\0');
  bool LReussi = false;
  try {
    ActiverActualisation(false);
    if (GetGestionSessions())
      GetGestionSessions()->FermerSessionClientCourante();
    AuthentificationInteractive(LLogin, LMotDePasse, AIdentUtilisateur, AJeton);
    // Still the credentials of this server's login: the next completion of the login uses them.
    MemoriserIdentifiantsOffusques(LoginOffusque(LLogin), LMotDePasse);
    LReussi = true;
    if (ANotifier)
      AnnoncerReussiteLogin(LLogin, AJeton, AIdentUtilisateur);
  } catch (const Exception&) {
    LReussi = false;
  }
  if (!LReussi)
    AppliquerVerrouillageConsole();
  ActiverActualisation(true);
  return LReussi;
}

void TGestionServeurAdministreSignale::AnnoncerReussiteLogin(const std::string& ALogin, const TypeJetonLogin& AJeton,
                                                             uint32_t AIdentUtilisateur)
{
  GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurReussiteLogin(
    LoginOffusque(ALogin), IdSessionDuJeton(AJeton), AIdentUtilisateur);
}

void TGestionServeurAdministreSignale::AppliquerVerrouillageConsole()
{
  if (GetVerrouillage())
    GetVerrouillage()->SetVerrouille(true);
}

void TGestionServeurAdministreSignale::LibererVerrouillageConsole()
{
  if (GetVerrouillage())
    GetVerrouillage()->SetVerrouille(false);
  // The console lock acts on the server shown; a server unlocked while another is shown is
  // released all the same.
  if (GetVerrouille())
    SetVerrouille(false);
}

bool TGestionServeurAdministreSignale::Deverrouiller()
{
  if (!GetVerrouille())
    return true;
  IPtr<IGestionServeurAdministre> LGarde(this);
  bool LHeberge = false;
  if (FModeDeverrouillageSpecialHebergement == MDSH_Varne)
    LHeberge = DemanderConfirmation(GestionServeurAdministre_RS_DeverrouillageSpecialHebergement.Texte(),
                                    GestionServeurAdministre_RS_TitreSpecialHebergement.Texte()) == CResultatModalOui;

  // A peer that does not offer the authentication cannot prove that it is the server: it is
  // never unlocked, whatever it answers to the rest.
  IPtr<IServiceASAuthentification> LAuthentification;
  if (!TryGetServiceASAuthentification(LAuthentification) || !LAuthentification) {
    (void)AfficherInformation(EstConnecteAuServeur() ? GestionServeurAdministre_RS_ServeurCompromis.Texte()
                                                     : GestionServeurAdministre_RS_ServeurInaccessible.Texte(),
                              "");
    AppliquerVerrouillageConsole();
    return false;
  }

  TypeJetonLogin LJeton;
  uint32_t LIdentUtilisateur = 0;
  std::string LLogin;
  bool LDeverrouille = !AuthentificationAutomatique(LHeberge, LJeton, LIdentUtilisateur);
  const bool LPremierAdministrateur = LDeverrouille && GetCreationPremierAdministrateur() && !LHeberge;

  for (int LEssais = 0; !LDeverrouille && LEssais < NombreEssaisAuthentification;) {
    // A server whose channel closed meanwhile (gone, or restarting) is out of reach: said once,
    // and no login is asked of it; its reconnection brings the unlock back.
    if (!EstConnecteAuServeur()) {
      (void)AfficherInformation(GestionServeurAdministre_RS_ServeurInaccessible.Texte(), "");
      break;
    }
    std::string LSaisi;
    TypeMotDePasseOffusque LMotDePasse;
    if (!SaisirIdentifiants(LoginEnClair(GetDernierLoginSaisi()), LSaisi, LMotDePasse))
      break;
    SetDernierLoginSaisi(LoginOffusque(LSaisi));
    try {
      AuthentificationInteractive(LSaisi, LMotDePasse, LIdentUtilisateur, LJeton);
      MemoriserIdentifiantsOffusques(LoginOffusque(LSaisi), LMotDePasse);
      LLogin = LSaisi;
      LDeverrouille = true;
    } catch (const ESAEchecAuthentification& E) {
      ++LEssais;
      (void)AfficherInformation(E.Message, "");
    } catch (const Exception& E) {
      // Not authorised, refused for now, not authentic: no try used.
      (void)AfficherInformation(E.Message, "");
    }
  }

  bool LEchec = !LDeverrouille;
  if (LDeverrouille && GetVerrouille()) {
    AnnoncerReussiteLogin(LLogin, LJeton, LIdentUtilisateur);
    if (LPremierAdministrateur) {
      std::string LNouveauLogin;
      bool LCree = false;
      try {
        LCree = CreationPremierSuperAdministrateur(LNouveauLogin);
      } catch (const Exception& E) {
        (void)AfficherInformation(E.Message, "");
      }
      // Logged in again as the new account, whose session is the one the console mirrors.
      LEchec = !LCree || !ReauthentifierAvecIdentifiantsMemorises(LJeton, LIdentUtilisateur, true);
      if (LCree) {
        SetDernierLoginSaisi(LoginOffusque(LNouveauLogin));
        LLogin = LNouveauLogin;
      }
    }
  }
  if (!LEchec) {
    GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurMemorisationLogin(LoginOffusque(LLogin));
    LibererVerrouillageConsole();
    // Nothing could be read over the channel before the session: the state the banner and the
    // bar show is read now, once every dialog of the login is closed, not at the next period of
    // the refresh. A login again as the first super-administrator switched the refresh off and
    // on, which reads at once already.
    if (!LPremierAdministrateur)
      ForcerActualisation(true, 0, 0);
    return true;
  }
  if (GetVerrouille())
    AppliquerVerrouillageConsole();
  return false;
}
