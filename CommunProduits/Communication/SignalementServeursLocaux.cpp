#include "CommunProduits/Communication/SignalementServeursLocaux.h"

#include "Plateforme/Systeme/Format.h"

std::string NomTubeSignalementServeurs(const std::string& AIdentifiant, const std::string& ACodeGenre, const std::string& ACodePays,
                                       const TypeVersion& AVersion)
{
  TypeVersion LVersion = TypeVersion::Create(AVersion, 3, true);
  return Format("\\\\.\\pipe\\Varneth\\%s\\%s\\%s\\%d.%d.%d",
                {AIdentifiant, ACodeGenre, ACodePays, LVersion.Numeros[0], LVersion.Numeros[1], LVersion.Numeros[2]});
}
