#pragma once
// The root of every executable mode: the application object runs the three phases
// (Initialiser, Executer, Finaliser) and owns, through the extension registry, every service of
// the application for its lifetime.
//
//   int main(int argc, char** argv) {
//     TModulesDemarres LModules(...);
//     IPtr<IInformationApplication> LInfo(Creer<TInformationApplicationCommuneVarne>(...));
//     TObjetPossede<TApplicationInstallation> LApplication(Creer<TApplicationInstallation>(LInfo));
//     LApplication->Execute();
//     return CodeSortieApplication();
//   }
//
// Services that are built by the levels above this one, or that are not available yet, are made
// through factories registered at start-up (TInscriptionService<IFabriquesServicesApplication>): the
// collation service and the global events registry of the base level, the wait service of the
// console programs. A factory that is not installed leaves its service unregistered.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/ContexteExecution.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Delegue.h"

// The GUIDs of the services registered under interfaces declared elsewhere.
inline constexpr TGUID GUID_IGestionIcu = TGUID::Depuis("{44B5EEF8-E09E-4EC9-BEFB-D4F22BDC7FA6}");
inline constexpr TGUID GUID_IGestionGlobaleEvenements = TGUID::Depuis("{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}");

// The subscribers of the notification that the application is closing.
using TNotifFermetureApplication = TDelegue<void()>;

// Each factory answers nil for a service it does not make.
struct IFabriquesServicesApplication : IInterface
{
  VN_IID(IFabriquesServicesApplication, "{FCC60F51-DD6F-4CEE-A1A6-E51205BC30B2}");
  virtual IPtr<IInterface> CreerGestionIcu() = 0;
  virtual IPtr<IInterface> CreerGestionGlobaleEvenements() = 0;
  // Calls every TNotifFermetureApplication subscriber of the global events registry.
  virtual void NotifierFermetureApplication(const IPtr<IInterface>& AGestionGlobaleEvenements) = 0;
  virtual IPtr<IAttente> CreerAttenteApplicationConsole() = 0;
};

// The start-up hook: procedures that library components chain to finish their own
// initialisation before any other code uses them; the first phase runs them once, in the order
// they were chained, and empties the chain.
using TCrochetInitialisation = void (*)();
void ChainerCrochetInitialisation(TCrochetInitialisation ACrochet);
bool CrochetInitialisationDefini();

// The exit code of the process, set by the failure operations of the console programs.
int CodeSortieApplication();
void DefinirCodeSortieApplication(int ACode);

// The name given to the main thread for debuggers (the system keeps its first 15 bytes).
inline constexpr const char* NomThreadPrincipal = "Thread principal";

class TApplicationVarne : public TObject
{
  VN_CLASSE(TApplicationVarne, TObject)
public:
  // Both interfaces may be nil; the context is registered only with an identity.
  TApplicationVarne(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IContexteExecution>& AContexteExecution,
                    bool AOrdreStrictSuppressions);
  ~TApplicationVarne() override;
  TApplicationVarne(const TApplicationVarne&) = delete;
  TApplicationVarne& operator=(const TApplicationVarne&) = delete;

  // The three phases; a failure of the base exception class goes to the matching failure
  // operation, any other exception goes on once Finaliser has run.
  void Execute();

  void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension);
  void AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension);
  void SupprimerExtension(const TGUID& AGuid);
  template <InterfaceVn I>
  IPtr<I> GetExtension(bool AAutoriserNil = false) const
  {
    return FDictionnaireExtensions->Get<I>(AAutoriserNil);
  }
  TDictionnaireExtensions& DictionnaireExtensions() const { return *FDictionnaireExtensions; }

  virtual void AfficherAide(const std::string& AIdentifiant) { (void)AIdentifiant; }
  virtual std::string TitreAide(const std::string& AIdentifiant)
  {
    (void)AIdentifiant;
    return {};
  }

protected:
  virtual void Initialiser();
  virtual void Executer() = 0;
  virtual void Finaliser();
  virtual void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) = 0;
  virtual void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) = 0;
  virtual void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) = 0;

private:
  TDictionnaireExtensions* FDictionnaireExtensions;  // weak: the process-wide registry
};

VN_RESOURCESTRING(ApplicationVarne_RS_EchecInitialisation_SS, "Échec à l'initialisation - [%s] %s");
VN_RESOURCESTRING(ApplicationVarne_RS_EchecExecution_SS, "Échec - [%s] %s");
VN_RESOURCESTRING(ApplicationVarne_RS_EchecFinalisation_SS, "Échec à la finalisation - [%s] %s");

// Programs that report on a console: one line on standard output per failure, exit codes 1
// (initialisation), 2 (execution), 3 (finalisation).
class TApplicationVarneConsole : public TApplicationVarne
{
  VN_CLASSE(TApplicationVarneConsole, TApplicationVarne)
public:
  using TApplicationVarne::TApplicationVarne;

protected:
  void Initialiser() override;
  void Finaliser() override;
  void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) override;
  // The line written for a failure (standard output; tests capture it).
  virtual void EcrireLigne(const std::string& ALigne);
};

// The event-log writer of an application: its source is the program and the version label of
// the identity ("adminserveur 2024").
IPtr<IJournalEvenements> CreerJournalEvenementsApplication(const IPtr<IInformationApplication>& AInformation);
