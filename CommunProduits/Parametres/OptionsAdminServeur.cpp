/*
 * Defines the set's two records, both starting from the header's member initialisers.
 */
#include "CommunProduits/Parametres/OptionsAdminServeur.h"

const TypeOptionsAdminServeur OptionsAdminServeurParDefaut{};
TypeOptionsAdminServeur GOptionsAdminServeur;
