#pragma once
// Exceptions of the remote file management, with a title for the message box that shows them.

#include "CommunProduits/Serialisation/ExceptionSerialisable.h"

using TBaseExceptionGestionFichierADistance_ = TExceptionAvecTitre_<EExceptionSerialisable>;
class EExceptionGestionFichierADistance : public TBaseExceptionGestionFichierADistance_
{
  VN_EXCEPTION_SERIALISABLE(EExceptionGestionFichierADistance, TBaseExceptionGestionFichierADistance_)
};

// The server asks the user to choose another place to save the file.
class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance
{
  VN_EXCEPTION_SERIALISABLE(EExceptionGFADDemandeEnregistrerSous, EExceptionGestionFichierADistance)
};
