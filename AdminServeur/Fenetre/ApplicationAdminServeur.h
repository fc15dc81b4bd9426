#pragma once
// The console level of the application object, above the graphic level: it registers every
// service that the console's screens use, decides between local and remote administration,
// makes the main window and hands it those services, and undoes it all at the end. The product
// class supplies the logos, colours, texts and instanciators (PersonnaliserAffichage,
// PersonnaliserInstanciateurServeurs).
//
// Remote administration: the remote-servers list is active, or the command line names one server
//   console -AdminDistance -AdresseServeur serveur.lycee.fr -PortServeur 49300
// (a port text that is not a port ends start-up). Only in remote administration does the console
// hold an update-service client; its two names go together at the end, so that the client never
// outlives the sessions and settings it holds.
//
// Initialiser, CreerFenetres and Finaliser are ordered lists: the services of the subsystems that
// are not part of this program yet take their places there when they come (their place is
// marked), and the console starts and runs without them.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/ApplicationCommuneGraphique.h"
#include "AdminServeur/Application/PersonnalisationAdminServeur.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

class TFormePrincipaleAdminServeur;

VN_RESOURCESTRING(ApplicationAdminServeur_RS_PortHorsLimites_S, "Le port '%s' est hors des limites (1 à 65535).");

// The single remote server that the command line names, when it names one (AdminDistance, then
// AdresseServeur and PortServeur, each with a value). Raises EConvertError when the port is not
// a number, or a number outside 1 to 65535 (no server listens on port 0).
TypeInfosAdministrationADistance LireAdministrationADistance();

// The name of the pipes on which the product servers of this machine announce their start to
// the consoles of this identity.
std::string NomTubeSignalementConsole(const IPtr<IInformationApplication>& AInformation);

class TApplicationAdminServeur : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationAdminServeur, TApplicationCommuneGraphique)
public:
  // APortsInterdits: the ports that the publication settings refuse.
  TApplicationAdminServeur(const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte,
                           std::vector<uint16_t> APortsInterdits);
  ~TApplicationAdminServeur() override;

  const std::vector<uint16_t>& GetPortsInterdits() const { return FPortInterdits; }
  bool GetADistance() const { return FADistance; }
  const TypeInfosAdministrationADistance& GetAdministrationADistance() const { return FAdministrationADistance; }
  TFormePrincipaleAdminServeur* GetFormePrincipale() const { return FFormePrincipale; }

protected:
  void Initialiser() override;
  void CreerFenetres() override;
  void ApresBouclePrincipale() override;
  void Finaliser() override;

  // What the product shows and how its managed servers are made.
  virtual void PersonnaliserAffichage(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                                      bool AListeADistanceActive, TypePersonnalisationAffichage& AAffichage,
                                      TypePersonnalisationInstanciationServeursAdministres& AInstanciation) = 0;
  // The entity of the remote-servers list in the server bar and its banner; none here.
  virtual void PersonnaliserInstanciateurServeurs(TypePersonnalisationInstanciateurServeurs& APersonnalisation,
                                                  const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                                                  bool AListeADistanceActive);
  // The announcement pipes of the local servers (tests give the pipes of their own server).
  virtual std::string NomTubeSignalement();
  // The update-service client of remote administration over the shared settings document (tests
  // give their own).
  virtual IPtr<IClientSvcMajSecondaire> CreerClientSvcMaj(const IPtr<IPersistanceParametresApplicatif>& AParametresPartages);

private:
  // The parts of Initialiser: the HTTP sessions and this machine's mail settings; the page makers
  // of the managed servers; the set of managed servers.
  IPtr<ISessionsClientsHttp> InscrireSessionsEtMessagerie();
  void InscrirePagesServeurAdministre();
  IPtr<IGestionServeursAdministres> InscrireServeursAdministres(const IPtr<IListeServeursAdministresADistance>& AListeADistance,
                                                                const IPtr<IGestionTraitementDiffere>& ATraitements);
  void DeclarerClassesEchangees();

  TypePersonnalisationAffichage FPersonnalisationAffichage;
  TypePersonnalisationInstanciationServeursAdministres FPersonnalisationInstanciationServeursAdministres;
  std::vector<uint16_t> FPortInterdits;
  TFormePrincipaleAdminServeur* FFormePrincipale = nullptr;
  bool FADistance = false;
  TypeInfosAdministrationADistance FAdministrationADistance;
  // The executable's settings document (remote-servers list, lock) and the shared one (update).
  IPtr<IPersistanceParametresApplicatifPartages> FParametresExe;
  IPtr<IPersistanceParametresApplicatifPartages> FParametresPartages;
};
