#pragma once
// The console of the Brevane data server: the console level with the product's logos, colours,
// texts, banner and managed-server instanciators. The program entry creates it when the command
// line asks for no other mode (ChoixApplication.h).
//
// A console that fails to start ends with exit code 1 (a failure while running: 2), the failure
// shown in its box and written on the error output, so that a script that starts it knows.
//
// The remote-servers list (when active) gets its server-bar entity and banner through the factory
// IFabriqueEntiteListeServeursADistance, which the console's application object registers.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/ApplicationAdminServeur.h"
#include "AdminServeur/Application/I_FabriqueEntiteListeServeursADistance.h"

VN_RESOURCESTRING(ApplicationAdminServeurBrevane_RS_AjouterUnServeur, "Ajouter un serveur ...");

constexpr int cCodeSortieEchecDemarrageConsole = 1;
constexpr int cCodeSortieEchecExecutionConsole = 2;

class TApplicationAdminServeurBrevane : public TApplicationAdminServeur
{
  VN_CLASSE(TApplicationAdminServeurBrevane, TApplicationAdminServeur)
public:
  TApplicationAdminServeurBrevane(const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte,
                                  std::vector<uint16_t> APortsInterdits);

  // The product's about action of the remote-servers banner: the family's about dialog, modal.
  void AfficherAPropos();

protected:
  void Initialiser() override;
  void CreerFenetres() override;
  void SurErreurInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void SurErreurExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  // The failure's line on the error output (tests capture it).
  virtual void EcrireErreur(const std::string& ALigne);
  void Finaliser() override;
  void ApresBouclePrincipale() override;
  void PersonnaliserAffichage(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, bool AListeADistanceActive,
                              TypePersonnalisationAffichage& AAffichage,
                              TypePersonnalisationInstanciationServeursAdministres& AInstanciation) override;
  void PersonnaliserInstanciateurServeurs(TypePersonnalisationInstanciateurServeurs& APersonnalisation,
                                          const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                                          bool AListeADistanceActive) override;
};
