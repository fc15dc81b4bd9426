#pragma once
// Keys of the pages of a managed server (its page table), as the page table and the actions and
// refusals that choose a page name them.

inline constexpr const char* IdPageUtilisateursConnectes = "UTILISATEURSCONNECTES";
inline constexpr const char* IdPageParametresConnexion = "PARAMETRESCONNEXION";
inline constexpr const char* IdPageSauvegardeEtArchivage = "SAUVEGARDEETARCHIVAGE";
inline constexpr const char* IdPageDeleguerAuthentification = "DELEGUERAUTHENTIFICATION";
inline constexpr const char* IdPageParametresSecurite = "PARAMETRESSECURITE";
inline constexpr const char* IdPageEmailsServeur = "EMAILSSERVEUR";
inline constexpr const char* IdPageMiseAJour = "MISEAJOUR";
inline constexpr const char* IdPageJournalAdmin = "JOURNALADMIN";
inline constexpr const char* IdPageAdministrationDistance = "ADMINISTRATIONDISTANCE";
