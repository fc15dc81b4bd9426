#pragma once
// The exception a server raises towards a client it is disconnecting: it carries the reason,
// so that the client can tell an administrator's action from a refused address or a stopped
// server, and the title of the message that tells the user.
//
//   throw EExceptionDeconnexionClient(MDA_AdresseIpBlacklistee, "Connexion refusée", LMessage);
//   ...
//   catch (const EExceptionDeconnexionClient& E) { if (E.ModeDeconnexion() == MDA_AdresseIpBlacklistee) ... }

#include <string>

#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"

class EExceptionDeconnexionClient : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EExceptionDeconnexionClient, EExceptionSerialisable)
public:
  EExceptionDeconnexionClient(TypeModeDeconnexionApplicatif AModeDeconnexion, std::string ATitre, std::string AMessage)
      : EExceptionSerialisable(std::move(AMessage)), FModeDeconnexion(AModeDeconnexion), FTitre(std::move(ATitre))
  {}

  // The message, the reason's ordinal on one byte, then the title.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  TypeModeDeconnexionApplicatif ModeDeconnexion() const { return FModeDeconnexion; }
  const std::string& Titre() const { return FTitre; }

private:
  TypeModeDeconnexionApplicatif FModeDeconnexion = MDA_Aucun;
  std::string FTitre;
};

// Declares the class, so that a disconnection read from a server is raised again by its class.
void DeclarerExceptionDeconnexionClient();
