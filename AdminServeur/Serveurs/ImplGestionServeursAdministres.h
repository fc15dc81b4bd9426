#pragma once
// The console's one registry of managed servers, keyed by a string, filled in one of three
// ways decided at construction:
//   - local: the servers of this machine, from the administered-servers file that the product's
//     servers keep (key: their Windows-service identifier), re-read after each start announcement;
//   - remote: the entries of the persisted remote-servers list (key: the entry's identifier),
//     kept in step through the list's notifications;
//   - single server: the one server named on the command line (key "tcp").
//
//   IPtr<TGestionServeursAdministres> LServeurs(Creer<TGestionServeursAdministres>(LParametres));
//   LServeurs->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(LFenetre), false);  // IAbonneGestionServeursAdministres
//   LServeurs->Initialiser(LEntiteListe);
//   ...
//   LServeurs->Finaliser();

#include <sys/socket.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"
#include "AdminServeur/Serveurs/I_InstanciateurGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"

VN_RESOURCESTRING(ImplGestionServeursAdministres_RS_AucunServeurCompatible,
                  "Impossible de trouver un exécutable compatible.\r\nVeuillez réinstaller l'applicatif");
VN_RESOURCESTRING(ImplGestionServeursAdministres_RS_AttenteDemarrage, "Veuillez patienter pendant le démarrage de l'application");
VN_RESOURCESTRING(ImplGestionServeursAdministres_RS_CleEnDouble_S,
                  "Le serveur de clé « %s » est déjà dans la liste des serveurs administrés.");
VN_RESOURCESTRING(ImplGestionServeursAdministres_RS_ConfirmationSuppressionAServeurADistance,
                  "Confirmez-vous la suppression de l'administration à distance de ce serveur ?");

// The key of the server named on the command line.
inline constexpr const char* CleServeurMonoServeur = "tcp";

// How long a new local server has to show up connected, and how often the set looks for it.
inline constexpr int64_t DelaiApparitionNouveauServeurMs = 15000;
inline constexpr int64_t PasAttenteNouveauServeurMs = 200;

struct TypeInfosAdministrationADistance
{
  bool Active_MonoServeur = false;
  std::string AdresseServeur;
  uint16_t PortServeur = 0;
};

// The connector factories of the managed servers: over TCP to a socket address, over the named
// pipe of a local server. The communication layer gives the real ones.
struct IFabriquesConnecteursServeursAdministres : IInterface
{
  VN_IID(IFabriquesConnecteursServeursAdministres, "{D6A3F0B2-47C1-4E9A-9B58-2C0E71F4A936}");
  virtual IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueSocket(const sockaddr_storage& AAdresse) = 0;
  virtual IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueTubeNomme(const std::string& ANomTube) = 0;
};

// The real ones: the pipe client of a local server, the TCP client of a remote one. The set
// takes them when its parameters give none.
class TFabriquesConnecteursServeursAdministres : public TObjetInterfacable, public IFabriquesConnecteursServeursAdministres
{
  VN_CLASSE(TFabriquesConnecteursServeursAdministres, TObjetInterfacable, IFabriquesConnecteursServeursAdministres)
public:
  IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueSocket(const sockaddr_storage& AAdresse) override;
  IPtr<IFabriqueConnecteursServicesCommunication> CreerFabriqueTubeNomme(const std::string& ANomTube) override;
};

// The Windows services of the local servers, as the machine-configuration subsystem runs them.
struct IServicesWindowsServeursAdministres : IInterface
{
  VN_IID(IServicesWindowsServeursAdministres, "{8B2E5C71-0F94-4D3A-A6E8-51C9D7B20F4E}");
  virtual bool ServiceNTEstInstalle(const std::string& AIdentifiant) = 0;
  // Removes it (elevated when needed), silently but with its success message.
  virtual void SupprimerServiceWindows(const std::string& AIdentifiant) = 0;
  // Installs and starts the service of a new local server with the parameters of its product
  // class, showing what goes wrong but no success message.
  virtual void InstallerEtDemarrerServiceWindows(TGestionServeurAdministreSignale* AServeur) = 0;
};

struct TypeParametresGestionServeursAdministres
{
  IPtr<IInstanciateurGestionServeurAdministre> Instanciateur;
  IPtr<IFabriquesConnecteursServeursAdministres> Fabriques;
  std::string BaseTubesSignalement;
  int32_t NombreMaximumServeurs = 0;
  std::string TitreMenuAjoutServeur;
  std::string MessageConfirmationAjoutServeur;
  std::string MessageConfirmationSuppressionServeurSansSWin;
  std::string MessageConfirmationSuppressionServeurAvecSWin;
  TypeInfosAdministrationADistance AdministrationADistance;
  IPtr<IListeServeursAdministresADistance> ListeServeursADistance;
  IPtr<IGestionTraitementDiffere> TraitementsDifferes;
  IPtr<IInformationApplication> InformationApplication;
  IPtr<IAttente> Attente;
  IPtr<IDossierSpecial> DossierSpecial;
  IPtr<IRefJsonObject> DescripteurIdentite;
};

// A candidate executable of GetCheminExecutableCompatible: the one sharing the longest folder
// with the console wins, the earlier on equal lengths; one sharing nothing never wins.
std::string ChoisirExecutablePlusProche(const std::string& ACheminConsole, const std::vector<std::string>& ACandidats);

class TGestionSignalementServeursAdministrables;

class TGestionServeursAdministres : public TObjetInterfacable, public IGestionServeursAdministres
{
  VN_CLASSE(TGestionServeursAdministres, TObjetInterfacable, IGestionServeursAdministres)
public:
  explicit TGestionServeursAdministres(TypeParametresGestionServeursAdministres AParametres);
  ~TGestionServeursAdministres() override;

  // IGestionServeursAdministres.
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return FAbonnes; }
  std::vector<TGestionServeurAdministreSignale*> GetServeurs() override;
  bool ServeurExiste(const std::string& AIdentifiant) override { return FServeurs.count(AIdentifiant) != 0; }
  TGestionServeurAdministre* GetServeur(const std::string& AIdentifiant) override;
  void Initialiser(TEntiteAdministrable* AEntite) override;
  void SupprimerServeur(TGestionServeurAdministre* AGestion, bool ADemanderConfirmation) override;
  bool AjoutServeurPossible() override;
  void AjouterServeur(const std::string& AGUID) override;
  std::string GetTitreMenuAjoutServeur() override { return FParametres.TitreMenuAjoutServeur; }
  std::string GetCheminExecutableCompatible() override;
  TypeEtatServeurAdministre GetEtatServeur(const std::string& AIdentifiant) override;
  TEntiteAdministrable* GetEntiteInstanciateurServeurs() override { return FEntiteInstanciateur.get(); }
  void Finaliser() override;

  // The remote list's notifications.
  void SurAjoutServeurAdministreADistance(const std::string& AIdentifiant);
  void SurModificationServeurAdministreADistance(const std::string& AIdentifiant);
  void SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant);

  // Adds the server. When its address does not resolve, ALeverErreurs raises the resolution's
  // exception; otherwise the server is added all the same, never connecting, its last error
  // holding the resolution's message.
  void AjouterServeurDistant(const std::string& AAdresse, uint16_t APort, const std::string& ACle, const std::string& ANom,
                             const std::string& ADescription, bool ALeverErreurs);
  void AjouterServeurDistantDepuisListe(const std::string& AIdentifiant, bool APlusTard);
  // Re-reads the administered-servers file: known servers are updated (or removed when their
  // version changed), new ones of the console's version added; AInitial: nobody is told.
  void ChargerServeursSignales(bool AInitial);
  // Local mode only: the announcement pipes' manager; nil otherwise and after Finaliser.
  TGestionSignalementServeursAdministrables* GetSignalement() const { return FSignalement.get(); }

private:
  IAbonneGestionServeursAdministres* Abonnes();
  void Retirer(const std::string& ACle, bool ANotifier);
  bool ListeADistanceActive() const;

  TypeParametresGestionServeursAdministres FParametres;
  std::unique_ptr<TPersistanceInfosServeursAdministres> FPersistance;
  std::map<std::string, IPtr<TGestionServeurAdministreSignale>> FServeurs;
  IPtr<TEntiteAdministrable> FEntiteInstanciateur;
  IPtr<TObjInvocateurMultipleInterface> FAbonnes;
  IPtr<IAbonneListeServeursAdministresADistance> FAbonneListe;
  IPtr<TGestionSignalementServeursAdministrables> FSignalement;
};

class TAbonneListeServeursAdministresADistance : public TObjetInterfacable, public IAbonneListeServeursAdministresADistance
{
  VN_CLASSE(TAbonneListeServeursAdministresADistance, TObjetInterfacable, IAbonneListeServeursAdministresADistance)
public:
  explicit TAbonneListeServeursAdministresADistance(TGestionServeursAdministres* AServeurs) : FServeurs(AServeurs) {}
  void SurAjoutServeurAdministreADistance(const std::string& AIdentifiant) override
  {
    FServeurs->SurAjoutServeurAdministreADistance(AIdentifiant);
  }
  void SurModificationServeurAdministreADistance(const std::string& AIdentifiant) override
  {
    FServeurs->SurModificationServeurAdministreADistance(AIdentifiant);
  }
  void SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant) override
  {
    FServeurs->SurSuppressionServeurAdministreADistance(AIdentifiant);
  }

private:
  TGestionServeursAdministres* FServeurs;  // weak: the set unsubscribes this object before it goes
};

class TTraitementDiffereAjoutServeurADistance : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereAjoutServeurADistance, TTraitementDiffere)
public:
  TTraitementDiffereAjoutServeurADistance(TGestionServeursAdministres* AServeurs, std::string AIdentifiant)
      : FServeurs(AServeurs), FIdentifiant(std::move(AIdentifiant))
  {}
  [[nodiscard]] bool Executer() override
  {
    FServeurs->AjouterServeurDistantDepuisListe(FIdentifiant, false);
    return true;
  }

private:
  TGestionServeursAdministres* FServeurs;  // weak: the set lives as long as the application's registry
  std::string FIdentifiant;
};
