#pragma once
// The contract of one attachment of a support request, as the support subsystem uses it.

#include <string>

#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Interface.h"

struct IPieceJointeCourrierAssistance : IInterface
{
  VN_IID(IPieceJointeCourrierAssistance, "{35EFB6AD-8089-43AD-B72D-2B73CB010918}");
  virtual bool EstSelectionnee() = 0;
  virtual void SetSelectionnee(bool AValeur) = 0;
  virtual bool IndicateurA() = 0;
  virtual bool IndicateurB() = 0;
  virtual std::string Libelle() = 0;
  virtual std::string NomFichier() = 0;
  // Writes the attachment at the stream's position; false when its content could not be made.
  [[nodiscard]] virtual bool EcrireDans(TStream& AFlux) = 0;
};
