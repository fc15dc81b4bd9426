#pragma once
// The update mode of the console ("-maj" on the command line): no window. It connects to every
// server of the remote-servers list, learns the version of each data server that matches the
// console and, when the highest of them is newer than the console, has the update service install
// it without asking anybody; then the process ends. With "-traces" its steps are written to
// Journaux/TracesMaj/MisesAJour.traces in the data folder.
//
// The mode always ends: a server that connects but never answers, or an update service that
// neither installs nor stops the process, is given up once the overall bound has passed (the
// executable's settings, section MiseAJourEnLigneDeCommande, attribute DelaiMaxSecondes; 600 s
// by default), and the trace says so.
//
//   TObjetPossede<TApplicationVarne> LMode(Creer<TApplicationAdminServeurPourMaJ>(LIdentite, GAI_ServeurDonnees));
//   LMode->Execute();   // returns once every server answered (or none could be reached)

#include <cstdint>
#include <vector>

#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Fondation/I_RefJsonObject.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/Version.h"

// The role bit of a peer that answers for a remote managed server.
inline constexpr uint32_t CRoleServeurPourMaJ = 0x200;

// The overall bound of the mode, and where the executable's settings may change it.
inline constexpr int32_t CDelaiMaxMiseAJourSecondes = 600;
inline constexpr const char* SectionMiseAJourEnLigneDeCommande = "MiseAJourEnLigneDeCommande";
inline constexpr const char* AttributDelaiMaxSecondes = "DelaiMaxSecondes";

VN_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_DelaiMaxEcoule_DD,
                  "Délai maximal de %d s écoulé (%d serveur(s) sans réponse) : fin de la mise à jour.");

// Whether AServeur is a server the console follows: AAttendu's name, product and genre, and the
// same first two version numbers.
bool ServeurCompatiblePourMaJ(const IPtr<IInformationApplication>& AAttendu, const IPtr<IInformationApplication>& AServeur);
// A special build: four numbers, the fourth above 127.
bool EstVersionSpeciale(const TypeVersion& AVersion);
// The best version once AVersion is reported: AVersion when it beats AMeilleure and is not a
// special build (unless the console AVersionActuelle is one itself); AMeilleure otherwise.
TypeVersion MeilleureVersionApres(const TypeVersion& AMeilleure, const TypeVersion& AVersion, const TypeVersion& AVersionActuelle);

class TApplicationAdminServeurPourMaJ;

// One connection to a remote server, until it reported its version once.
class TGestionConnexionServeurAdministre : public TObject
{
  VN_CLASSE(TGestionConnexionServeurAdministre, TObject)
public:
  TGestionConnexionServeurAdministre(const TypeServeurAdministreADistance& AServeur, TypeGenreApplicationVarne AApplicationCompatible,
                                     TApplicationAdminServeurPourMaJ* AApplication, const IPtr<IGestionTraitementDiffere>& ATraitements,
                                     const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente,
                                     const IPtr<IRefJsonObject>& AInfoProtection, const IPtr<IClientSvcMajSecondaire>& AClientSvcMaj);
  ~TGestionConnexionServeurAdministre() override;

  // Resolves the address and starts the connector; false when either failed.
  bool Demarrer();
  // The peer's identity: its version when compatible, else no version.
  void NotifierConnexion(const IPtr<IInformationApplication>& AInfoApp);
  void NotifierErreur();

  const TypeServeurAdministreADistance& GetServeur() const { return FServeurAdministreADistance; }

private:
  // Queues the report and unsubscribes, so that each server reports once.
  void Signaler(const TypeVersion& AVersion);
  void Desabonner();

  TypeServeurAdministreADistance FServeurAdministreADistance;
  IPtr<IConnecteurServiceCommunication> FConnecteur;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteurLocal;
  IPtr<IAbonneInterlocuteur> FAbonneInterlocuteur;
  TApplicationAdminServeurPourMaJ* FApplicationAdminServeurPourMaJ;  // weak: it owns this connection
  IPtr<IGestionTraitementDiffere> FGestionTraitementDiffere;
  IPtr<IInformationApplication> FInformationApplication;
  TypeGenreApplicationVarne FApplicationCompatible;
  IPtr<IAttente> FAttente;
  IPtr<IRefJsonObject> FInfoProtection;
  IPtr<IClientSvcMajSecondaire> FClientSvcMajSecondaire;
  bool FSignale = false;
};

class TApplicationAdminServeurPourMaJ : public TApplicationVarneVcl
{
  VN_CLASSE(TApplicationAdminServeurPourMaJ, TApplicationVarneVcl)
public:
  TApplicationAdminServeurPourMaJ(const IPtr<IInformationApplication>& AInformationApplication,
                                  TypeGenreApplicationVarne AApplicationCompatible);
  ~TApplicationAdminServeurPourMaJ() override;

  // A server's answer (AVersion empty for none): the deferred job's step.
  void SignalerVersion(TGestionConnexionServeurAdministre* AConnexion, const TypeVersion& AVersion,
                       const IPtr<IClientSvcMajSecondaire>& AClientSvcMaj);

  const TypeVersion& GetMeilleureVersion() const { return FMeilleureVersion; }
  size_t NombreConnexionsEnAttente() const { return FListeConnexionServeurAdministre.size(); }

protected:
  void Initialiser() override;
  void CreerFenetres() override;
  void ApresBouclePrincipale() override;
  void Finaliser() override;
  // Nothing to show without windows: a failure ends the mode, traced when the trace is active.
  void SurErreurInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void SurErreurExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  // Asks the message loop to end.
  virtual void Terminer();
  // The overall bound, in seconds, from the executable's settings (at least 1).
  virtual int32_t DelaiMaxSecondes();

private:
  TypeGenreApplicationVarne FApplicationCompatible;
  std::vector<TGestionConnexionServeurAdministre*> FListeConnexionServeurAdministre;  // owned
  TypeVersion FMeilleureVersion;
  TypeVersion FVersionActuelle;
  IPtr<IPersistanceParametresApplicatif> FParametresPartages;
  IPtr<IPersistanceParametresApplicatif> FParametresExe;
  TTraceSimple* FTrace = nullptr;
  TTimer* FDelaiMax = nullptr;
  void SurDelaiMax(TObject* ASender);
};

// The mode chooser's factory of the update mode, in the extension registry while the module runs.
void DeclarerApplicationAdminServeurPourMaJ();
void RetirerApplicationAdminServeurPourMaJ();
