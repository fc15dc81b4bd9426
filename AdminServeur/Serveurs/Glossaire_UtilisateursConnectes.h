#pragma once
// Column titles and hints of the connected-users list.

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Poste, "Poste");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Utilisateur, "Utilisateur");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Base, "Base");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Mode, "Mode");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Etat, "État");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Duree, "Durée");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_Application, "Appli.");
VN_RESOURCESTRING(Glossaire_UtilisateursConnectes_RS_TypeClient, "Application connectée");
