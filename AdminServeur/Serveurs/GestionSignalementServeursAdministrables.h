#pragma once
// How the product servers of this machine make the consoles reload their set at once when they
// start. A starting server calls IServiceSignalerServeurAdministrable on "<base>\Declaration";
// the one console that owns that pipe and "<base>\Diffusion" reloads its set, then passes the
// news on to the other consoles, which are clients of its diffusion pipe. A client that loses
// its owner tries to own the pipes; the console that wins becomes the owner, the others its
// clients again. Everything runs on the main thread, from deferred jobs.
//
//   IPtr<TGestionSignalementServeursAdministrables> LSignalement(Creer<TGestionSignalementServeursAdministrables>(
//     LServeurs, LTraitements, NomTubeSignalementServeurs(...), LAttente, LDescripteurIdentite));
//   ...                                   // the owner role is tried from the idle queue
//   LSignalement->Arreter();              // the pipes closed, the subscriptions dropped

#include <string>

#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/ServiceSignalerServeurAdministrable.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/DeclProxyNotification.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"

class TGestionServeursAdministres;

// The roles of the console on the announcement pipes, as the interlocutors see them.
inline constexpr uint32_t RolesProprietaireTubesSignalement = 1024;
inline constexpr uint32_t RolesClientTubeDiffusion = 2048;
inline constexpr int32_t OptionsFabriqueProprietaireSignalement = 1024;
inline constexpr int32_t OptionsFabriqueClientSignalement = 512;
inline constexpr int32_t OptionsProxyServiceSignalement = 2048;
inline constexpr int32_t OptionsNotificationSignalement = 512;

class TGestionSignalementServeursAdministrables : public TObjetInterfacable, public INotifieurSignalementServeurAdministrable
{
  VN_CLASSE(TGestionSignalementServeursAdministrables, TObjetInterfacable, INotifieurSignalementServeurAdministrable)
public:
  // AServeurs: weak, the owner. Nothing is opened here: the owner role is queued.
  TGestionSignalementServeursAdministrables(TGestionServeursAdministres* AServeurs, const IPtr<IGestionTraitementDiffere>& ATraitements,
                                            const std::string& ABaseTubes, const IPtr<IAttente>& AAttente,
                                            const IPtr<IRefJsonObject>& ADescripteurIdentite);
  ~TGestionSignalementServeursAdministrables() override;

  // Client role: the owner passed on an announcement.
  void SignalerDemarrageServeur() override;

  // Owner role; on failure (another console owns a pipe) both pipes are closed and the client
  // role is queued.
  void DemarrerServeursTubes();
  // Client role; a failure to reach the owner comes back as a lost connection.
  void ConnecterClientDiffusion();
  // The client connection went: the owner role is tried from the idle queue.
  void TraiterPerteConnexionClient();
  // Owner role, after a reload: every client console is told.
  void DiffuserSignalementDemarrage();
  // Closes whichever role is set up; the manager does nothing more afterwards.
  void Arreter();

  const std::string& GetNomTubeDeclaration() const { return FNomTubeDeclaration; }
  const std::string& GetNomTubeDiffusion() const { return FNomTubeDiffusion; }
  bool EstArrete() const { return FArrete; }
  bool EstProprietaire() const { return FInterlocuteurDeclaration != nullptr; }
  bool EstClient() const { return FInterlocuteurClient != nullptr; }
  IPtr<TInterlocuteurServiceCommunication> GetInterlocuteurDeclaration() const { return FInterlocuteurDeclaration; }
  IPtr<TInterlocuteurServiceCommunication> GetInterlocuteurDiffusion() const { return FInterlocuteurDiffusion; }
  IPtr<TInterlocuteurServiceCommunication> GetInterlocuteurClient() const { return FInterlocuteurClient; }

private:
  IPtr<TInterlocuteurServiceCommunication> CreerInterlocuteurServeur(const std::string& ANom,
                                                                     const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique);
  void FermerRoleProprietaire();
  void FermerRoleClient();
  void MettreEnFile(bool AProprietaire);

  IPtr<IAttente> FAttente;
  IPtr<IRefJsonObject> FDescripteurIdentite;
  std::string FNomTubeDeclaration;
  std::string FNomTubeDiffusion;
  IPtr<IGestionTraitementDiffere> FTraitements;
  TGestionServeursAdministres* FServeurs;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteurDeclaration;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteurDiffusion;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteurClient;
  IPtr<IAbonneInterlocuteur> FAbonneClient;
  bool FArrete = false;
  // One role switch waits in the queue at a time: a lost connection reported twice tries once.
  bool FBasculeEnFile = false;
};

// Answers the product servers on the declaration pipe: the reload runs later, outside the call.
class TServiceSignalerServeurAdministrable : public TServiceInvocable, public IServiceSignalerServeurAdministrable
{
  VN_CLASSE(TServiceSignalerServeurAdministrable, TServiceInvocable, IServiceSignalerServeurAdministrable)
public:
  TServiceSignalerServeurAdministrable(TListeProxiesServicesInvocables* AListeProxies,
                                       TGestionSignalementServeursAdministrables* ASignalement, TGestionServeursAdministres* AServeurs,
                                       const IPtr<IGestionTraitementDiffere>& ATraitements)
      : TServiceInvocable(AListeProxies), FSignalement(ASignalement), FServeurs(AServeurs), FTraitements(ATraitements)
  {}
  void DeclarerProxies() override;
  void SignalerDemarrageServeur() override;

private:
  TGestionSignalementServeursAdministrables* FSignalement;  // weak: closes the pipe before it goes
  TGestionServeursAdministres* FServeurs;  // weak
  IPtr<IGestionTraitementDiffere> FTraitements;
};

class TImplNotifieurSignalementServeurAdministrable : public TDeclProxyNotification
{
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override;
};

// On the client interlocutor: the owner's proxies joined while it is connected, its loss (or a
// failure to reach it) handed to the manager.
class TAbonneInterlocuteurRoleClient : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneInterlocuteurRoleClient, TObjetInterfacable, IAbonneInterlocuteur)
public:
  explicit TAbonneInterlocuteurRoleClient(TGestionSignalementServeursAdministrables* ASignalement) : FSignalement(ASignalement) {}
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override;
  void SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override;
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>& AInterlocuteur, const std::string& AMessage, TypeGenresErreurInterlocuteur AGenres) override;
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}

private:
  TGestionSignalementServeursAdministrables* FSignalement;  // weak: unsubscribes this object before it goes
};

class TTraitementDiffereGestionSignalementServeur : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereGestionSignalementServeur, TTraitementDiffere)
public:
  TTraitementDiffereGestionSignalementServeur(TGestionSignalementServeursAdministrables* ASignalement, bool AProprietaire)
      : FSignalement(ASignalement), FProprietaire(AProprietaire)
  {}
  [[nodiscard]] bool Executer() override;

private:
  IPtr<TGestionSignalementServeursAdministrables> FSignalement;
  bool FProprietaire;
};

class TTraitementDiffereSignalementDemarrageServeur : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereSignalementDemarrageServeur, TTraitementDiffere)
public:
  TTraitementDiffereSignalementDemarrageServeur(TGestionSignalementServeursAdministrables* ASignalement,
                                                TGestionServeursAdministres* AServeurs)
      : FSignalement(ASignalement), FServeurs(AServeurs)
  {}
  [[nodiscard]] bool Executer() override;

private:
  IPtr<TGestionSignalementServeursAdministrables> FSignalement;
  TGestionServeursAdministres* FServeurs;  // weak: the set lives as long as the application's registry
};
