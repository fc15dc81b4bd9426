/*
 * Each constructor turns an address or a pipe name into an end point, wraps it in a service
 * communication and hands that to the base class. An address of family 0 or an empty name leaves
 * the connector without a service. The socket client alone can change its target later, which is
 * why it keeps FAttente.
 */
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"

#include "CommunProduits/Communication/PointDAttacheSocket.h"
#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"
#include "CommunProduits/Communication/ServiceCommPointDAttache.h"

TConnecteurClientSocket::TConnecteurClientSocket(const IPtr<IAttente>& AAttente, const sockaddr_storage& AAdresse,
                                                 const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs, uint32_t AProtocole)
    : TConnecteurServiceCommunication(AFabriqueInvocateurs, AProtocole), FAttente(AAttente)
{
  SetAdresse(AAdresse);
}

void TConnecteurClientSocket::SetAdresse(const sockaddr_storage& AAdresse)
{
  // Stored even when the family is 0, so that GetAdresse gives back what was last set.
  FAdresse = AAdresse;
  if (FAdresse.ss_family == 0) {
    AttacherServiceCommunication(nullptr);
    return;
  }
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientSocket>(FAdresse));
  // An unchanged address still gets a new end point and service, which stays inactive until
  // SetActif.
  AttacherServiceCommunication(CreerServiceCommPointDAttache(LPoint, FAttente, true));
}

TConnecteurClientTubeNomme::TConnecteurClientTubeNomme(const IPtr<IAttente>& AAttente, const std::string& ANom,
                                                       const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs,
                                                       uint32_t AProtocole, uint32_t AAccesDesire, uint32_t AMode)
    : TConnecteurServiceCommunication(AFabriqueInvocateurs, AProtocole)
{
  if (ANom.empty())
    return;
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheClientTubeNomme>(ANom, AAccesDesire, AMode));
  AttacherServiceCommunication(CreerServiceCommPointDAttache(LPoint, AAttente, true));
}

TConnecteurServeurTubesNommes::TConnecteurServeurTubesNommes(const IPtr<IAttente>& AAttente, const std::string& ANom,
                                                             const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs,
                                                             uint32_t AProtocole, uint32_t AModeOuverture, uint32_t AModeDonnees)
    : TConnecteurServiceCommunication(AFabriqueInvocateurs, AProtocole)
{
  if (ANom.empty())
    return;
  // The instance count, buffer sizes, timeout and access rights are fixed here; the caller chooses
  // the name and the two modes.
  IPtr<IPointDAttacheCanauxCommunication> LPoint(Creer<TPointDAttacheServeurTubesNommes>(
    ANom, AModeOuverture, AModeDonnees, NbInstancesTubeServeurConsole, TailleTamponTubeServeurConsole, TailleTamponTubeServeurConsole,
    TimeoutTubeServeurConsole, SddlTubeServeurConsole));
  AttacherServiceCommunication(CreerServiceCommPointDAttache(LPoint, AAttente, true));
}
