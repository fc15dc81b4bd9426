#pragma once
// The console's object for one managed server, whatever the way it is reached: identity and
// version of the administered application, the server's user-sessions manager, the remembered
// credentials of the console user, a state record whose changes go to subscribers, login
// events, the progress displays that the server drives, the HTML message shown when the server
// cannot be administered, the status light of the server bar and its remote services by GUID.
// The communication itself comes with TGestionServeurAdministreSignale; the product classes
// fill the pages and the remaining abstract operations.
//
//   IPtr<IServiceAdministrationApplicatifServeur> LService = LServeur->GetServiceAdministrationApplicatifServeur();  // raises when absent
//   LServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(LFenetre), false);  // IAbonneGestionServeurAdministre

#include <map>
#include <string>

#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Securite/Droits.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "Plateforme/Vcl/ActnList.h"

VN_RESOURCESTRING(GestionServeurAdministre_RS_ServiceNonRecense_S, "Service non recensé %s");
VN_RESOURCESTRING(GestionServeurAdministre_RS_DroitsInsuffisants, "Droits insuffisants");
VN_RESOURCESTRING(GestionServeurAdministre_RS_AucunMessage, "Aucun message n'est actuellement disponible");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ServeurInaccessible, "Le serveur est inaccessible.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_PhraseVerification,
                  "Veuillez vérifier :\nque le serveur est démarré,\nque le serveur est administrable à distance,\n"
                  "que votre adresse IP est autorisée sur le serveur,\nque cet applicatif est compatible avec le serveur,\n"
                  "les paramètres de connexion\nVoir la dernière erreur");
VN_RESOURCESTRING(GestionServeurAdministre_RS_EtatEteint, "Eteint");
VN_RESOURCESTRING(GestionServeurAdministre_RS_EtatInaccessible, "Inaccessible");
VN_RESOURCESTRING(GestionServeurAdministre_RS_EtatEnService, "En service");
VN_RESOURCESTRING(GestionServeurAdministre_RS_EtatArrete, "Arrêté");
VN_RESOURCESTRING(GestionServeurAdministre_RS_SaisieLibelles, "Saisie des libellés du serveur");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ServeurIncompatible, "Serveur incompatible");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ApplicationIncompatible_SS,
                  "%s ne peut pas administrer à distance %s.\r\nLes deux applications sont incompatibles.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ApplicationPaysDifferent_SS,
                  "Les deux applications ne sont pas du même pays de distribution (%s - %s).");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ArreterApplication_S, "Arrêter l'application %s");
VN_RESOURCESTRING(GestionServeurAdministre_RS_ServiceWindowsAssocie_S, "Service Windows associé : %s");
VN_RESOURCESTRING(GestionServeurAdministre_RS_AucunChoixFichierInstalle, "Aucun sélecteur de fichiers n'est installé.");
VN_RESOURCESTRING(GestionServeurAdministre_RS_EchecArretApplication_S, "L'application n'a pas pu être arrêtée : %s");

// Identifier of the red block of the HTML message, by which the main window shows the last error.
inline constexpr const char* CIdErreurConnexionServeurAdministre = "IDErreurConnexion";

// The seven-byte state of a managed server, stored and compared as a whole.
struct TypeEtatServeurAdministre
{
  bool Connecte = false;
  // 0 remote server, 1 local server without a Windows service, 2 local server with one.
  uint8_t GenreServiceWindows = 0;
  uint8_t EtatComplementaire = 0;
  // 0 none, 1 server unreachable, 2 other error.
  uint8_t GenreErreur = 0;
  bool CommunicationActive = false;
  bool BaseChargee = false;
  bool Publie = false;

  // Every byte but the error kind: a change of the error kind alone is not worth a broadcast.
  bool MemeEtatDiffuse(const TypeEtatServeurAdministre& A) const
  {
    return Connecte == A.Connecte && GenreServiceWindows == A.GenreServiceWindows && EtatComplementaire == A.EtatComplementaire &&
      CommunicationActive == A.CommunicationActive && BaseChargee == A.BaseChargee && Publie == A.Publie;
  }
};

struct TypeEtatMiseEnService
{
  bool CommunicationActive = false;
  bool BaseChargee = false;
  bool Publie = false;
};

class TGestionServeurAdministre : public TEntiteAdministrable, public IGestionServeurAdministre
{
  VN_CLASSE(TGestionServeurAdministre, TEntiteAdministrable, IGestionServeurAdministre)
public:
  TGestionServeurAdministre(const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                            const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                            const IPtr<IInformationApplication>& AApplicationAdministration, bool ACreationPremierAdministrateur,
                            const std::string& ANomIcone, const std::string& ANomIcone64,
                            TypeGenreApplicationVarne AGenreApplicationServeur, const IPtr<IAttente>& AAttente);
  ~TGestionServeurAdministre() override;

  const TypeVersion& GetVersion() const { return FVersion; }
  TypePaysDistribution GetPaysDistribution() const { return FPaysDistribution; }
  IPtr<IAttente> GetAttente() const { return FAttente; }
  const std::string& GetDerniereErreur() const { return FDerniereErreur; }
  void SetDerniereErreur(const std::string& A) { FDerniereErreur = A; }
  bool GetCreationPremierAdministrateur() const { return FCreationPremierAdministrateur; }
  IPtr<IGestionSessionsUtilisateurs> GetGestionSessions() const { return FGestionSessions; }
  IPtr<INotifieurChangementSession> GetNotifieurChangementSession() const { return FNotifieurChangementSession; }
  IPtr<INotifieurEventImpactantSession> GetNotifieurEventImpactantSession() const { return FNotifieurEventImpactantSession; }
  const TypeEtatServeurAdministre& GetDernierEtat() const { return FDernierEtat; }
  IPtr<IInformationApplication> GetApplicationAdministration() const { return FApplicationAdministration; }
  IPtr<IInformationApplication> GetApplicationServeurAttendue() const { return FApplicationServeurAttendue; }
  const std::string& GetCheminExecutable() const { return FCheminExecutable; }
  void SetCheminExecutable(const std::string& A) { FCheminExecutable = A; }
  const TypeLoginOffusque& GetDernierLoginSaisi() const { return FDernierLoginSaisi; }
  void SetDernierLoginSaisi(const TypeLoginOffusque& A) { FDernierLoginSaisi = A; }
  TAction* GetActionServeur() const { return FActionServeur; }
  // The customer's account number, as the server tells it when it connects; empty when it
  // tells none.
  const std::string& GetNumeroClient() const { return FNumeroClient; }
  void SetNumeroClient(const std::string& ANumero) { FNumeroClient = ANumero; }

  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FAbonnesServeur; }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesLogin() const { return FAbonnesLogin; }
  TGestionOptionsDynamiques* CreerGestionOptionsDynamiques() override = 0;
  TGestionServeurAdministre* GetGestionServeurAdministre() override { return this; }

  bool EstConnecte() override { return !EstDeconnecte(); }
  bool EstDeconnecte() { return !GetEtat().Connecte; }
  void SetVerrouille(bool AVerrouille) override;
  std::string GetMessageHTML() override;

  // The remote service's proxy, or EProxyNonRecense_GraveNePasIgnorer "Service non recensé".
  IPtr<IInterface> GetServiceServeurAdministre(const TGUID& AGuid);
  template <class I>
  IPtr<I> GetService()
  {
    return IPtr<I>(static_cast<I*>(GetServiceServeurAdministre(I::IID).get()));
  }
  template <class I>
  [[nodiscard]] bool TryGetServiceType(IPtr<I>& AService)
  {
    IPtr<IInterface> LService;
    bool LTrouve = TryGetService(I::IID, LService);
    AService = LTrouve ? IPtr<I>(static_cast<I*>(LService.get())) : nullptr;
    return LTrouve;
  }
  IPtr<IServiceAdministrationApplicatifServeur> GetServiceAdministrationApplicatifServeur()
  {
    return GetService<IServiceAdministrationApplicatifServeur>();
  }
  IPtr<IServiceASOptionsDynamiquesServeur> GetServiceASOptionsDynamiquesServeur()
  {
    return GetService<IServiceASOptionsDynamiquesServeur>();
  }
  IPtr<IServiceASAuthentification> GetServiceASAuthentification() { return GetService<IServiceASAuthentification>(); }
  [[nodiscard]] bool TryGetServiceASAuthentification(IPtr<IServiceASAuthentification>& AService) { return TryGetServiceType(AService); }
  IPtr<IServiceSystemeFichiersADistance> GetServiceSystemeFichiersADistance() { return GetService<IServiceSystemeFichiersADistance>(); }

  // The choosers of this server's files: the console's own for a local server or when forced,
  // the remote explorer of the server otherwise; nil when no chooser factory is installed.
  IPtr<IGUIChoixFichier> CreerChoixFichierServeur(bool AForcerLocal, TOpenOptions AOptions);
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoireServeur(bool AForcerLocal, TOpenOptions AOptions);

  // Empty texts clear the memory.
  void MemoriserIdentifiants(const std::string& ALogin, const std::string& AMotDePasse);
  // The records as they are: a password typed with spaces keeps them. Empty records clear the memory.
  void MemoriserIdentifiantsOffusques(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse);
  // Gives and forgets them when both are remembered; false (and empty outputs) otherwise.
  bool ExtraireIdentifiants(std::string& ALogin, std::string& AMotDePasse);
  void AppliquerLibelles(const std::string& ANom, const std::string& ADescriptif);
  // After the login, lets the user edit the labels and sends them to the server; a failure is
  // shown and the labels stay as they were.
  void ModifierLibelles();
  // The right of the current session; false when there is none.
  [[nodiscard]] bool VerifierDroitAdministration(IPtr<IDroitAdministrationServeur>& ADroit);
  // The stop commands need bit 3 of the right.
  bool DroitArretServeur();
  void SelectionnerPage(const std::string& ACle);

  void AjouterProgression(const TGUID& AId, const IPtr<IProgression>& AProgression) { FProgressions[AId] = AProgression; }
  void RetirerProgression(const TGUID& AId) { FProgressions.erase(AId); }
  [[nodiscard]] bool TryGetProgression(const TGUID& AId, IPtr<IProgression>& AProgression) const;
  bool ProgressionVisible() const;
  void MasquerProgressions();

  // Image name (empty: none) and text of the status light of the server bar.
  virtual void GetDiode(std::string& AImage, std::string& ATexte);

  // Product-defined parts.
  virtual void InitialiserGestionSessions() = 0;
  virtual void ActionServeurUpdate(TObject* ASender) = 0;
  virtual void ActionServeurExecute(TObject* ASender) = 0;
  virtual TypeEtatMiseEnService GetEtatMiseEnService() = 0;
  virtual uint8_t GetGenreErreur() = 0;
  // First flag: the version text of the caption gets the option 4.
  virtual void GetOptionsLibelleVersion(bool& AOption1, bool& AOption2)
  {
    AOption1 = true;
    AOption2 = true;
  }
  // True: the Windows service may be stopped even while the server publishes.
  virtual bool ArretServiceToujoursPossible() { return false; }
  virtual uint8_t GetEtatComplementaire() = 0;
  virtual std::string GetMessageHTMLErreur() = 0;
  virtual std::string GetMessageHTMLServeurLocal() = 0;
  // Computes the record and broadcasts a change.
  virtual TypeEtatServeurAdministre GetEtat() = 0;
  virtual bool ServiceRecense(const TGUID& AGuid) = 0;
  [[nodiscard]] virtual bool TryGetService(const TGUID& AGuid, IPtr<IInterface>& AService) = 0;
  // 128: the server itself.
  virtual IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) = 0;

  void AfterConstruction() override;

protected:
  // Stores the record and tells the subscribers when a broadcast byte changed.
  void MemoriserEtat(const TypeEtatServeurAdministre& AEtat);
  void NotifierChangementEtat();

private:
  void SurActionServeurUpdate(TObject* ASender) { ActionServeurUpdate(ASender); }
  void SurActionServeurExecute(TObject* ASender) { ActionServeurExecute(ASender); }

  TypeVersion FVersion;
  TypePaysDistribution FPaysDistribution = FRANCE;
  IPtr<IAttente> FAttente;
  std::string FDerniereErreur;
  TypeLoginOffusque FLoginMemorise;
  TypeMotDePasseOffusque FMotDePasseMemorise;
  bool FCreationPremierAdministrateur;
  IPtr<INotifieurChangementSession> FNotifieurChangementSession;
  IPtr<INotifieurEventImpactantSession> FNotifieurEventImpactantSession;
  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
  TypeEtatServeurAdministre FDernierEtat;
  IPtr<TObjInvocateurMultipleInterface> FAbonnesServeur;
  std::map<TGUID, IPtr<IProgression>> FProgressions;
  std::string FCheminExecutable;
  TAction* FActionServeur = nullptr;  // owned
  IPtr<IInformationApplication> FApplicationAdministration;
  IPtr<IInformationApplication> FApplicationServeurAttendue;
  TypeLoginOffusque FDernierLoginSaisi;
  IPtr<TObjInvocateurMultipleInterface> FAbonnesLogin;
  std::string FNumeroClient;
};

// Keeps the tabs of the shown server in step with its pages at every refresh pass.
class TGestionActualisationMoteurAffichage : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionActualisationMoteurAffichage, TObjetInterfacable, IActualisable)
public:
  explicit TGestionActualisationMoteurAffichage(TEntiteAdministrable* AEntite) : TObjetInterfacable(false), FEntite(AEntite) {}
  void Actualiser() override;

private:
  TEntiteAdministrable* FEntite;  // weak: the entity owns this object
};

// "&", "<" and ">" of a text written into HTML.
std::string EchapperTexteHTMLServeur(const std::string& ATexte);
