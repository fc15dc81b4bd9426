#pragma once
// Exceptions of the remote file management, with a title for the message box that shows them.

#include "CommunProduits/Serialisation/ExceptionSerialisable.h"

class EExceptionGestionFichierADistance : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EExceptionGestionFichierADistance, EExceptionSerialisable)
public:
  EExceptionGestionFichierADistance(std::string AMessage, std::string ATitre)
    : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  const std::string& Titre() const { return FTitre; }

private:
  std::string FTitre;
};

// The server asks the user to choose another place to save the file.
class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance
{
  VN_EXCEPTION_SERIALISABLE(EExceptionGFADDemandeEnregistrerSous, EExceptionGestionFichierADistance)
};
