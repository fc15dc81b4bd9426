#pragma once
// A console of the tests: an interlocutor linked in-process to the demonstration server's, its
// proxies of the server's services, and the login exchange done as the console does it.

#include <cstring>
#include <filesystem>
#include <string>

#include "AdminServeur/Serveurs/Qui.h"
#include <type_traits>

#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

class TPatienceConsoleEssai : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatienceConsoleEssai, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  TPatienceConsoleEssai() : TObjetInterfacable(true) {}
  void DebuterEchange(const IPtr<IInterlocuteur>&, const TGUID&, const TGUID&, int32_t, int32_t) override {}
  void TerminerEchange(const IPtr<IInterlocuteur>&, int32_t) override {}
};

// A temporary data folder, removed with its content.
struct TDossierEssai
{
  std::string Chemin;
  TDossierEssai()
  {
    std::string LModele = (std::filesystem::temp_directory_path() / "serveurdemo-XXXXXX").string();
    Chemin = mkdtemp(LModele.data());
  }
  ~TDossierEssai() { std::filesystem::remove_all(Chemin); }
};

class TConsoleEssai
{
public:
  explicit TConsoleEssai(TInterlocuteur* AServeur) : FIdServeur(AServeur->GetIdentifiant())
  {
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    RelierInterlocuteurs(Interlocuteur.get(), AServeur);
  }
  // A console whose interlocutor already reaches the server AIdServeur (over a channel).
  TConsoleEssai(const IPtr<TInterlocuteur>& AInterlocuteur, const TGUID& AIdServeur) : Interlocuteur(AInterlocuteur), FIdServeur(AIdServeur)
  {}
  ~TConsoleEssai()
  {
    FProxies.Vider();
    if (Interlocuteur->GetActif())
      Interlocuteur->Fermer();
  }

  // The login calls go under the shared cipher, as the server's published descriptions say.
  template <class I>
  IPtr<I> Service()
  {
    constexpr bool LLogin = std::is_same_v<I, IServiceASAuthentification> || std::is_same_v<I, IServiceASAuthentificationAsync>;
    IPtr<IProxyServiceInvocable> LProxy(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(LLogin ? AutorisationChiffrementPartage : 0), 128, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
      IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Interlocuteur.get())), 128, FIdServeur, AttenteConsoleDeTestInterface(),
      Patience ? Patience : IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatienceConsoleEssai>()))));
    FProxies.AjouterProxy(LProxy);
    return FProxies.GetService<I>();
  }

  // The interactive exchange; raises what the console would raise. Returns the user; AJeton
  // gets the token, the session's identifier.
  uint32_t SeLoguer(const std::string& ALogin, const std::string& AMotDePasse, TypeJetonLogin* AJeton = nullptr)
  {
    IPtr<IServiceASAuthentification> LAuth = Service<IServiceASAuthentification>();
    std::vector<uint8_t> LOpaque = LAuth->InitialiserLogin();
    if (LOpaque.empty())
      throw Exception("Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer plus tard.");
    TypeLoginOffusque LLogin = TypeLoginOffusque::Create(ALogin);
    TypeReponseIdentificationASUtilisateur LIdent = LAuth->IdentifierUtilisateur(LOpaque, LoginEnEmpreinteOffusquee(LLogin));
    TypeMotDePasseOffusque LSale = MotDePasseSale(TypeMotDePasseOffusque::Create(AMotDePasse), LIdent.AleaPourEmpreinteMotDePasse,
                                                  !LIdent.ModeComparaisonMotDePasse.EstVide());
    IPtr<IChiffreur> LChiffreur = CreerChiffreurAesDepuisTexte(TexteCleSession(LLogin, LSale, LIdent.ModeComparaisonLogin));
    std::vector<uint8_t> LReponse = LAuth->AuthentifierUtilisateur(LOpaque, LChiffreur->Chiffrer(LOpaque));
    if (LReponse.empty())
      throw ESAEchecAuthentification();
    std::vector<uint8_t> LClair;
    TypeReponseAuthentificationASUtilisateur LLue;
    if (!LChiffreur->TryDechiffrer(LReponse, LClair) || !LireReponseAuthentification(LClair, LLue))
      throw Exception("Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
    ChiffrerCanal(LLue.SecretChiffrement);
    TypeJetonLogin LJeton;
    std::string LRefus;
    if (!LAuth->SeLoguer(LOpaque, LJeton, LRefus))
      throw ESAEchecAuthentification(LRefus);
    if (AJeton)
      *AJeton = LJeton;
    return LLue.IdentUtilisateur;
  }

  // The password-less exchange; false when the server asks for an interactive one.
  bool SeLoguerAutomatiquement(const std::vector<uint8_t>& ACle, TypeReponseAuthentificationASUtilisateur& AReponse, bool AHeberge = false,
                               TypeJetonLogin* AJeton = nullptr)
  {
    IPtr<IServiceASAuthentification> LAuth = Service<IServiceASAuthentification>();
    std::vector<uint8_t> LOpaque;
    std::vector<uint8_t> LReponse = LAuth->AuthentificationNecessaire(AHeberge, LOpaque);
    if (LReponse.empty())
      return false;
    std::vector<uint8_t> LClair;
    if (!CreerChiffreurAesCbc(ACle, {})->TryDechiffrer(LReponse, LClair) || !LireReponseAuthentification(LClair, AReponse))
      throw Exception("Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
    ChiffrerCanal(AReponse.SecretChiffrement);
    TypeJetonLogin LJeton;
    std::string LRefus;
    if (!LAuth->SeLoguer(LOpaque, LJeton, LRefus))
      throw Exception(LRefus);
    if (AJeton)
      *AJeton = LJeton;
    return true;
  }
  // The logout, as the console sends it when it locks, and the channel's secret forgotten on
  // this side too.
  void SeDeloguer()
  {
    Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    ChiffrerCanal({});
  }

  IPtr<TInterlocuteur> Interlocuteur;
  // The console's patience with the server (none without).
  IPtr<IGestionAttenteMaxInterlocuteur> Patience;

private:
  // The session secret goes to the near end of the channel toward the server, through the
  // server's image; a server of the same process has no channel.
  void ChiffrerCanal(const std::vector<uint8_t>& ASecret)
  {
    TypeInfoRoutageInterlocuteur LRoute;
    if (Interlocuteur->TryGetRoute(FIdServeur, LRoute) && LRoute.Cible && LRoute.Cible->EstImage())
      ActiverChiffrementCanal(LRoute.Cible, ASecret);
  }

  TGUID FIdServeur;
  TListeProxiesServicesInvocables FProxies;
};

// The session identifier that a login's token carries.
inline TGUID SessionDuJeton(const TypeJetonLogin& AJeton)
{
  TGUID LId;
  if (AJeton.Octets.size() == sizeof(TGUID))
    std::memcpy(&LId, AJeton.Octets.data(), sizeof(TGUID));
  return LId;
}

inline std::string MessageDe(const std::function<void()>& AAppel)
{
  try {
    AAppel();
  } catch (const Exception& E) {
    return std::string(E.ClassName()) + ": " + E.Message;
  }
  return "aucune exception";
}
