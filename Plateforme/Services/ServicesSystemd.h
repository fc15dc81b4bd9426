#pragma once
// The machine's services as systemd keeps them: one unit file a service in the units folder
// (/etc/systemd/system), written in one step, and systemctl, run with its arguments (never a
// shell), for the rest. Only the units this system wrote (their first line says so) are listed.
// Changes need the administrator: without it every change answers 5.
//
//   DefinirServicesMachine(std::make_shared<TServicesMachineSystemd>());

#include <string>
#include <string_view>

#include "Plateforme/Services/ServicesMachine.h"

class TServicesMachineSystemd : public TServicesMachine
{
public:
  explicit TServicesMachineSystemd(std::string ADossierUnites = "/etc/systemd/system", std::string ASystemctl = "systemctl",
                                   bool AAdministrateur = TServicesMachineSystemd::EstAdministrateur());

  uint32_t Creer(const TypeEntreeService& AEntree) override;
  uint32_t Modifier(const TypeEntreeService& AEntree) override;
  uint32_t Supprimer(std::string_view ANom) override;
  uint32_t Lire(std::string_view ANom, TypeEntreeService& AEntree) override;
  uint32_t Enumerer(std::vector<TypeEntreeService>& AEntrees) override;
  uint32_t Demarrer(std::string_view ANom) override;
  uint32_t Arreter(std::string_view ANom, TypeStatutService& AStatut) override;
  uint32_t Statut(std::string_view ANom, TypeStatutService& AStatut) override;

  static bool EstAdministrateur();

private:
  std::string CheminUnite(std::string_view ANom) const;
  // systemctl's exit code; -1 when it could not be run. ASortie: what it wrote.
  int Systemctl(const std::vector<std::string>& AArguments, std::string* ASortie = nullptr) const;
  uint32_t Ecrire(const TypeEntreeService& AEntree, bool ANouveau);

  std::string FDossierUnites;
  std::string FSystemctl;
  bool FAdministrateur;
};

// The unit of an entry, and the entry read back from a unit this system wrote (false for any
// other text).
std::string UniteSystemd(const TypeEntreeService& AEntree);
bool LireUniteSystemd(std::string_view ATexte, std::string_view ANom, TypeEntreeService& AEntree);
// A word of ExecStart= as systemd reads it back: quoted when it holds a blank, a quote, a
// backslash or nothing; "%" and "$" doubled so that systemd expands neither.
std::string MotExecStart(std::string_view AMot);
// The answer of "systemctl show -p LoadState,ActiveState,SubState,ExecMainStatus,MainPID":
// false when the unit is unknown or the answer unreadable.
bool LireReponseShow(std::string_view ATexte, TypeStatutService& AStatut);
