#pragma once
// The option set "Options Admin Serveur": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(OptionsAdminServeur_RS_NomOptions, "Options Admin Serveur");
VN_RESOURCESTRING(OptionsAdminServeur_RS_debug, "active le mode de debug");
VN_RESOURCESTRING(OptionsAdminServeur_RS_ForcerVisibiliteBarre, "Force la visibilité de la barre de contrôle");

struct TypeOptionsAdminServeur
{
  bool debug = false;
  bool ForcerVisibiliteBarre = false;
};
VN_RECORD_ATTRIBUTS(TypeOptionsAdminServeur, (std::make_shared<DeclNomOptions>(OptionsAdminServeur_RS_NomOptions.Texte())),
                    VN_OPTION(OptionsAdminServeur_RS_, debug), VN_OPTION(OptionsAdminServeur_RS_, ForcerVisibiliteBarre));

VN_JEU_OPTIONS(TypeOptionsAdminServeur, GOptionsAdminServeur, OptionsAdminServeurParDefaut, TOptionsWrapperAdminServeur);
