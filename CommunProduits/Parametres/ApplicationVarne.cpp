/*
 * Runs an application through its three phases and keeps its services in the process-wide
 * extension registry. The constructor registers what the caller supplies, Initialiser runs the
 * chained hooks and then adds the services that depend on them or on factories, and Finaliser and
 * the destructor take everything out again. The hook chain and the exit code are globals of the
 * process, without a lock, so they outlive an application object. The console variant adds a wait
 * service and turns each phase's failure into a printed line and an exit code.
 */
#include "CommunProduits/Parametres/ApplicationVarne.h"

#include <sys/prctl.h>

#include <cstdio>
#include <cstring>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/JournalEvenementsWindows.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/ApplicationVarneEssais.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"

namespace
{
std::vector<TCrochetInitialisation> GCrochetsInitialisation;
int GCodeSortie = 0;

void NommerThreadCourant(const char* ANom)
{
  // The kernel keeps 15 bytes of a thread's name.
  char LNom[16] = {};
  // Copying at most 15 bytes into a zeroed buffer of 16 leaves the terminator in place: "Thread
  // principal" has 16 characters and becomes "Thread principa".
  std::memcpy(LNom, ANom, strnlen(ANom, sizeof(LNom) - 1));
  ::prctl(PR_SET_NAME, LNom, 0, 0, 0);
}
}  // namespace

void ChainerCrochetInitialisation(TCrochetInitialisation ACrochet)
{
  // A null hook is dropped here, so Initialiser can call each entry without testing it.
  if (ACrochet)
    GCrochetsInitialisation.push_back(ACrochet);
}
void DefinirCrochetInitialisation(TCrochetInitialisation ACrochet)
{
  // Clearing first makes a null argument leave the chain empty, since chaining null adds nothing.
  GCrochetsInitialisation.clear();
  ChainerCrochetInitialisation(ACrochet);
}
bool CrochetInitialisationDefini() { return !GCrochetsInitialisation.empty(); }
int CodeSortieApplication() { return GCodeSortie; }
void DefinirCodeSortieApplication(int ACode) { GCodeSortie = ACode; }

TApplicationVarne::TApplicationVarne(const IPtr<IInformationApplication>& AInformationApplication,
                                     const IPtr<IContexteExecution>& AContexteExecution, bool AOrdreStrictSuppressions)
{
  // The registry accepts the strict-order flag and does nothing with it.
  (void)AOrdreStrictSuppressions;
  // Comes before any hook can run: the spell checker's probe, for one, records its result in these
  // restrictions during Initialiser.
  InitialiserRestrictionsApiWindows();
  FDictionnaireExtensions = &TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
  if (AInformationApplication) {
    AjouterExtension(IInformationApplication::IID, AInformationApplication);
    if (AContexteExecution)
      AjouterExtension(IContexteExecution::IID, AContexteExecution);
  }
  AjouterExtension(ISurchargeRepertoiresWindows::IID, IPtr<ISurchargeRepertoiresWindows>(Creer<TSurchargeRepertoireWindows>()));
}

TApplicationVarne::~TApplicationVarne()
{
  // Removal is unconditional, even for the identity and the context that the constructor may have
  // skipped. The early finalisation comes last, once these services have left the registry.
  SupprimerExtension(ISurchargeRepertoiresWindows::IID);
  SupprimerExtension(IContexteExecution::IID);
  SupprimerExtension(IInformationApplication::IID);
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

void TApplicationVarne::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension)
{
  FDictionnaireExtensions->AjouterExtension(AGuid, AExtension);
}

void TApplicationVarne::AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension)
{
  FDictionnaireExtensions->AjouterExtensions(AGuids, AExtension);
}

void TApplicationVarne::SupprimerExtension(const TGUID& AGuid)
{
  // The registry may already be gone when the early finalisation ran before the destructor.
  FDictionnaireExtensions = &TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
  FDictionnaireExtensions->SupprimerExtension(AGuid);
}

void TApplicationVarne::Execute()
{
  try {
    // Stays false when Initialiser raises, which skips Executer but not Finaliser: a partly
    // initialised application is still cleaned up.
    bool LInitialise = false;
    try {
      Initialiser();
      LInitialise = true;
    } catch (const Exception& E) {
      EchecInitialisation(E.ClassType(), E.Message);
    }
    if (LInitialise) {
      try {
        Executer();
      } catch (const Exception& E) {
        EchecExecution(E.ClassType(), E.Message);
      }
    }
  } catch (...) {
    // Reached by exceptions outside the Exception class, and by whatever a failure operation
    // itself raises. An Exception from Finaliser is reported here and does not replace the first
    // one, which the bare throw below sends on.
    try {
      Finaliser();
    } catch (const Exception& E) {
      EchecFinalisation(E.ClassType(), E.Message);
    }
    throw;
  }
  try {
    Finaliser();
  } catch (const Exception& E) {
    EchecFinalisation(E.ClassType(), E.Message);
  }
}

void TApplicationVarne::Initialiser()
{
  IPtr<IContexteExecution> LContexte = GetExtension<IContexteExecution>(true);
  IPtr<IDossierSpecial> LDossierSpecial = GetExtension<IDossierSpecial>(true);
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>(true);
  // Asked for without allowing nil, unlike the three above, because the constructor registers it
  // in every case.
  IPtr<ISurchargeRepertoiresWindows> LSurcharges = GetExtension<ISurchargeRepertoiresWindows>();

  // Emptied first: a hook that fails is not run again by a later application object.
  std::vector<TCrochetInitialisation> LCrochets = std::move(GCrochetsInitialisation);
  GCrochetsInitialisation.clear();
  // The hooks run before the services below are registered, so they cannot count on finding them.
  // Iterating over the local list lets a hook chain another one without disturbing the loop; the
  // newcomer waits for a later Initialiser. A hook that raises ends the phase, and the hooks after
  // it are lost.
  for (TCrochetInitialisation LCrochet : LCrochets)
    LCrochet();
  NommerThreadCourant(NomThreadPrincipal);
  // An identifier set earlier, by a hook for instance, is kept.
  if (GetAppUserModelIdProcessus().empty())
    SetAppUserModelIdProcessus(CheminProgrammeAvecDossierConnu());
  // A console program runs in the terminal it was started from: there is no console to allocate.

  if (IPtr<IFabriquesServicesApplication> LFabriques = TServiceInscrit<IFabriquesServicesApplication>::Courant()) {
    if (IPtr<IInterface> LIcu = LFabriques->CreerGestionIcu())
      AjouterExtension(GUID_IGestionIcu, LIcu);
    if (IPtr<IInterface> LEvenements = LFabriques->CreerGestionGlobaleEvenements())
      AjouterExtension(GUID_IGestionGlobaleEvenements, LEvenements);
  }
  // A folder service registered beforehand takes precedence, and without an identity none is
  // created.
  if (LInformation && !LDossierSpecial)
    AjouterExtension(IDossierSpecial::IID, IPtr<IDossierSpecial>(Creer<TDossierSpecial>(LInformation, LContexte, LSurcharges)));
  AjouterExtension(IListePersistanceParametresApplicatif::IID,
                   IPtr<IListePersistanceParametresApplicatif>(Creer<TListePersistanceParametresApplicatif>()));
}

void TApplicationVarne::Finaliser()
{
  // Undoes Initialiser in reverse order. Each step has to cope with a service that was never
  // registered, as this also runs after a failed initialisation.
  SupprimerExtension(IListePersistanceParametresApplicatif::IID);
  SupprimerExtension(IDossierSpecial::IID);
  IPtr<IInterface> LEvenements = FDictionnaireExtensions->GetNonType(GUID_IGestionGlobaleEvenements, true);
  // Subscribers are notified while the events registry is still registered, but the settings list
  // and the special folders have already left the extension registry.
  if (IPtr<IFabriquesServicesApplication> LFabriques = TServiceInscrit<IFabriquesServicesApplication>::Courant(); LEvenements && LFabriques)
    LFabriques->NotifierFermetureApplication(LEvenements);
  SupprimerExtension(GUID_IGestionGlobaleEvenements);
  SupprimerExtension(GUID_IGestionIcu);
}

// --- TApplicationVarneConsole ---------------------------------------------------------------

void TApplicationVarneConsole::Initialiser()
{
  TApplicationVarne::Initialiser();
  if (IPtr<IFabriquesServicesApplication> LFabriques = TServiceInscrit<IFabriquesServicesApplication>::Courant())
    if (IPtr<IAttente> LAttente = LFabriques->CreerAttenteApplicationConsole())
      AjouterExtension(IAttente::IID, LAttente);
}

void TApplicationVarneConsole::Finaliser()
{
  // Removed before the base phase, mirroring Initialiser, where it is added last.
  SupprimerExtension(IAttente::IID);
  TApplicationVarne::Finaliser();
}

void TApplicationVarneConsole::EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireLigne(Format(ApplicationVarne_RS_EchecInitialisation_SS, {AClasseException->ClassName(), AMessage}));
  DefinirCodeSortieApplication(1);
}

void TApplicationVarneConsole::EchecExecution(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireLigne(Format(ApplicationVarne_RS_EchecExecution_SS, {AClasseException->ClassName(), AMessage}));
  DefinirCodeSortieApplication(2);
}

void TApplicationVarneConsole::EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireLigne(Format(ApplicationVarne_RS_EchecFinalisation_SS, {AClasseException->ClassName(), AMessage}));
  // The last failure wins: an execution failure sets 2, and if finalisation then fails too, the
  // process ends with 3.
  DefinirCodeSortieApplication(3);
}

void TApplicationVarneConsole::EcrireLigne(const std::string& ALigne)
{
  std::fwrite(ALigne.data(), 1, ALigne.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed line by line, so a failure is visible even if the process then ends abruptly.
  std::fflush(stdout);
}

IPtr<IJournalEvenements> CreerJournalEvenementsApplication(const IPtr<IInformationApplication>& AInformation)
{
  return IPtr<IJournalEvenements>(
    Creer<TJournalEvenementsWindows>(TLigneDeCommande::ParamStr(0), AInformation ? AInformation->GetMillesime() : ""));
}
