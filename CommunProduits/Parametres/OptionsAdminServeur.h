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
                    VN_CHAMP(debug, std::make_shared<DeclOption>(OptionsAdminServeur_RS_debug.Texte())),
                    VN_CHAMP(ForcerVisibiliteBarre, std::make_shared<DeclOption>(OptionsAdminServeur_RS_ForcerVisibiliteBarre.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsAdminServeur OptionsAdminServeurParDefaut;
extern TypeOptionsAdminServeur GOptionsAdminServeur;

class TOptionsWrapperAdminServeur : public TOptionsWrapperRTTI<TypeOptionsAdminServeur>
{
  VN_CLASSE(TOptionsWrapperAdminServeur, TOptionsWrapperRTTI<TypeOptionsAdminServeur>)
public:
  TOptionsWrapperAdminServeur() { Initialiser(&GOptionsAdminServeur, OptionsAdminServeurParDefaut); }
};

// Module start-up: the working record takes the declared defaults (two Booleans: nothing to release).
void InitialiserOptionsAdminServeur();
