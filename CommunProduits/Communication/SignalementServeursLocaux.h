#pragma once
// The names under which the data servers of the machine announce their start to the console
// that listens: derived from the console's identity, so that two consoles of one identity,
// genre, country and three-number version share them.
//
//   std::string LBase = NomTubeSignalementServeurs("AdminServeur", "CON", "FR", LVersion);
//   std::string LDeclaration = Format("%s\\%s", {LBase, "Declaration"});

#include <string>

#include "CommunProduits/Communication/ServiceSignalerServeurAdministrable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/Version.h"

std::string NomTubeSignalementServeurs(const std::string& AIdentifiant, const std::string& ACodeGenre, const std::string& ACodePays,
                                       const TypeVersion& AVersion);

// The exclusive-mode state service of a server and its clients, when the process registered one.
// Its interface belongs to the managed-server code, above this layer, which names it:
//   IPtr<IConsultationEtatModeExclusif> L;
//   if (TryGetConsultationEtatModeExclusif(L)) ...
template <class IConsultation>
[[nodiscard]] bool TryGetConsultationEtatModeExclusif(IPtr<IConsultation>& AConsultation)
{
  AConsultation = TSingletonDictionnaireExtensions::Get<IConsultation>(true);
  return AConsultation != nullptr;
}
