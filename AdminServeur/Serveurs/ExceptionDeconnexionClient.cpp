#include "AdminServeur/Serveurs/ExceptionDeconnexionClient.h"

void EExceptionDeconnexionClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireShortInt(static_cast<int8_t>(FModeDeconnexion));
  AFormateur->EcrireChaine(FTitre);
}

void EExceptionDeconnexionClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  // The ordinal is kept as it came: a newer server may send a reason this console does not name.
  FModeDeconnexion = static_cast<TypeModeDeconnexionApplicatif>(static_cast<uint8_t>(AFormateur->LireShortInt()));
  FTitre = AFormateur->LireChaine();
}

void DeclarerExceptionDeconnexionClient() { DeclarerClasse<EExceptionDeconnexionClient>(); }
