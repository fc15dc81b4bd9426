#pragma once
// The small modes the program entry can start besides the console: the certificate import into
// the machine's store, and the closing of the other running copies of this executable for an
// installer or updater that must replace the file.
//
// The closing mode tells its result through the exit status of the process (Linux keeps the
// low 8 bits of the code):
//   1  done, or nothing found when only searching
//   2  only searching, and at least one other copy runs
//   12 (-500) failure while initialising, 11 (-501) while running, 10 (-502) while finishing

#include <cstdint>
#include <string>

#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(ApplicationsSecondaires_RS_TitreImportCertificats, "Import de certificats");

// The delay a copy gets to end after being asked to stop.
constexpr int cDelaiArretApplicationSoeurMs = 10000;

constexpr int cCodeSortieSoeursTraitees = 1;
constexpr int cCodeSortieSoeursTrouvees = 2;
constexpr int cCodeSortieEchecInitialisationSoeurs = -500;
constexpr int cCodeSortieEchecExecutionSoeurs = -501;
constexpr int cCodeSortieEchecFinalisationSoeurs = -502;

// The full path of this process's executable.
std::string CheminExecutableProcessus();

// The number of the other processes of this user that run the executable AChemin (compared
// exactly: Linux paths distinguish case). Unless AChercherSeulement, each one is asked to stop
// (the stop message named after its path) and, when it has not ended ADelaiMs later, killed.
int FermerApplicationsSoeurs(const std::string& AChemin, bool AChercherSeulement, int ADelaiMs = cDelaiArretApplicationSoeurMs);

class TApplicationFermetureApplicationSoeurs : public TApplicationVarne
{
  VN_CLASSE(TApplicationFermetureApplicationSoeurs, TApplicationVarne)
public:
  TApplicationFermetureApplicationSoeurs();

  const std::string& GetCheminCompletApplication() const { return FCheminCompletApplication; }
  bool GetChercherSeulement() const { return FChercherSeulement; }

protected:
  void Initialiser() override;
  void Executer() override;
  // The executable whose copies are looked for (tests give another one).
  virtual std::string CheminApplication() { return CheminExecutableProcessus(); }
  // The wait granted to each copy (tests shorten it).
  virtual int DelaiArretMs() { return cDelaiArretApplicationSoeurMs; }

  // Nothing is shown: an installer reads the exit code.
  void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) override;

private:
  std::string FCheminCompletApplication;
  bool FChercherSeulement = false;
};

class TApplicationImportCertificat : public TApplicationVarneVcl
{
  VN_CLASSE(TApplicationImportCertificat, TApplicationVarneVcl)
public:
  using TApplicationVarneVcl::TApplicationVarneVcl;

protected:
  // For an administrator, the import wizard into the machine's "MY" store; then no main form
  // and the end of the application, so that the loop ends at once.
  void CreerFenetres() override;
  // Tests answer for the process.
  virtual bool EstAdministrateur();
};
