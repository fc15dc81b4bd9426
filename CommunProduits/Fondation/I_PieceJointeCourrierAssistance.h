#pragma once
// The contract of one attachment of a support request, as the support subsystem uses it.

#include <string>

#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Interface.h"

struct IPieceJointeCourrierAssistance : IInterface
{
  VN_IID(IPieceJointeCourrierAssistance, "{2AF403BE-2F89-454F-AB1D-51F029C3070D}");
  virtual bool GetJointe() = 0;
  virtual void SetJointe(bool AValeur) = 0;
  virtual bool EstDisponible() = 0;
  virtual bool AvecCaseACocher() = 0;
  virtual std::string GetLibelle() = 0;
  virtual std::string GetNomFichier() = 0;
  // Writes the attachment at the stream's position; false when its content could not be made.
  [[nodiscard]] virtual bool EcrireDansFlux(TStream& AFlux) = 0;
};
