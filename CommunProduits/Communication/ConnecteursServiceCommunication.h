#pragma once
// The three connectors of the application: a TCP client toward a remote managed server, a
// named-pipe client toward a local server or the update service, and the named-pipe server on
// which local servers announce themselves. Each builds its end point, a service communication
// over it (streams framed) and attaches it.
//
//   IPtr<IConnecteurSockets> LConnecteur(Creer<TConnecteurClientSocket>(LAttente, LAdresse, LFabrique,
//                                                                       ProtocoleCommunication));
//   LConnecteur->SetAdresse(LAutreAdresse);   // the previous service is stopped and replaced

#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
// NomTubeServiceMiseAJour, the update service's pipe.
#include "Plateforme/Reseau/TubesNommes.h"

// The console's announcement pipe server and the pipe clients.
inline constexpr uint32_t NbInstancesTubeServeurConsole = 255;
inline constexpr uint32_t TailleTamponTubeServeurConsole = 65536;
inline constexpr uint32_t TimeoutTubeServeurConsole = 50;
// Network logons refused, every other user full access.
inline constexpr const char* SddlTubeServeurConsole = "D:(D;;GA;;;NU)(A;;GA;;;WD)";
inline constexpr uint32_t ModeOuvertureTubeServeurConsole = 0x40080003;
inline constexpr uint32_t AccesTubeClient = 0xC0000000;
inline constexpr uint32_t ModeTubeClientFlux = 0;
inline constexpr uint32_t ModeTubeClientMessages = 2;

class TConnecteurClientSocket : public TConnecteurServiceCommunication, public IConnecteurSockets
{
  VN_CLASSE(TConnecteurClientSocket, TConnecteurServiceCommunication, IConnecteurSockets)
public:
  TConnecteurClientSocket(const IPtr<IAttente>& AAttente, const sockaddr_storage& AAdresse,
                          const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs, uint32_t AProtocole);

  // Family 0: no service communication.
  void SetAdresse(const sockaddr_storage& AAdresse) override;
  sockaddr_storage GetAdresse() override { return FAdresse; }

  // The socket interface repeats the connector's: one body serves both.
  using TBase = TConnecteurServiceCommunication;
  bool GetActif() override { return TBase::GetActif(); }
  void SetActif(bool AActif) override { TBase::SetActif(AActif); }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return TBase::GetFabriqueInvocateurs(); }
  uint32_t GetProtocole() override { return TBase::GetProtocole(); }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() override { return TBase::GetInvocateurAbonnes(); }
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnesDemandesDifferees() override
  {
    return TBase::GetInvocateurAbonnesDemandesDifferees();
  }
  void Demarrer() override { TBase::Demarrer(); }
  void DemanderEnvoiDonnees(uint64_t ACanal, TBytes& ADonnees, int32_t AIdEchange) override
  {
    TBase::DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
  }
  void DemanderExecutionDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) override
  {
    TBase::DemanderExecutionDemandesDifferees(AOption);
  }
  void DemanderFermetureCanal(uint64_t ACanal, const std::string& ARaison, TypeGraviteErreurCommunication AGravite) override
  {
    TBase::DemanderFermetureCanal(ACanal, ARaison, AGravite);
  }
  void Detacher() override { TBase::Detacher(); }

private:
  IPtr<IAttente> FAttente;
  sockaddr_storage FAdresse{};
};

class TConnecteurClientTubeNomme : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurClientTubeNomme, TConnecteurServiceCommunication)
public:
  // An empty name: no service communication.
  TConnecteurClientTubeNomme(const IPtr<IAttente>& AAttente, const std::string& ANom,
                             const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs, uint32_t AProtocole,
                             uint32_t AAccesDesire, uint32_t AMode);
};

class TConnecteurServeurTubesNommes : public TConnecteurServiceCommunication
{
  VN_CLASSE(TConnecteurServeurTubesNommes, TConnecteurServiceCommunication)
public:
  TConnecteurServeurTubesNommes(const IPtr<IAttente>& AAttente, const std::string& ANom,
                                const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs, uint32_t AProtocole,
                                uint32_t AModeOuverture, uint32_t AModeDonnees);
  bool ServitPlusieursPairs() override { return true; }
};
