#pragma once
// The writer of the system's event log, registered by the application's common level.
//
//   LJournal->EcrireEvenement("Application", I_JournalEvenements_RS_PrioriteWarning, "Démarrage", LDetail);

#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"

VN_RESOURCESTRING(I_JournalEvenements_RS_PrioriteInfo, "Informations");
VN_RESOURCESTRING(I_JournalEvenements_RS_PrioriteWarning, "Avertissement");
VN_RESOURCESTRING(I_JournalEvenements_RS_PrioriteSuccesSecurite, "SuccesSecurite");
VN_RESOURCESTRING(I_JournalEvenements_RS_PrioriteEchecSecurite, "EchecSecurite");
VN_RESOURCESTRING(I_JournalEvenements_RS_PrioriteErreur, "Anomalie");

struct IJournalEvenements : IInterface
{
  VN_IID(IJournalEvenements, "{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
  // APriorite is one of the priority texts above (in the current language); any other text
  // is written as an error.
  virtual void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ATitre,
                               const std::string& ATexte) = 0;
  // Opens the viewer of the system's log; raises when none can be started.
  virtual bool AfficherObservateur() = 0;
};
