#pragma once
// Keys of the pages of a managed server (its page table), as the actions and refusals that
// choose a page name them.

inline constexpr const char* IdPageUtilisateursConnectes = "UTILISATEURSCONNECTES";
inline constexpr const char* IdPageParametresConnexion = "PARAMETRESCONNEXION";
inline constexpr const char* IdPageSauvegardeEtArchivage = "SAUVEGARDEETARCHIVAGE";
inline constexpr const char* IdPageDeleguerAuthentification = "DELEGUERAUTHENTIFICATION";
