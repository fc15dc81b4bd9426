#include "CommunProduits/Parametres/OptionsAdminServeur.h"

const TypeOptionsAdminServeur OptionsAdminServeurParDefaut{};
TypeOptionsAdminServeur GOptionsAdminServeur;

void InitialiserOptionsAdminServeur() { GOptionsAdminServeur = OptionsAdminServeurParDefaut; }
void FinaliserOptionsAdminServeur() { GOptionsAdminServeur = TypeOptionsAdminServeur{}; }
