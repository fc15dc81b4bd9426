/*
 * Answers from fixed lists which files a base can be chosen from and which annex kinds go with its
 * archives, holding no state between calls.
 */
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"

TypeDefinitionsFiltre TFournisseurInfosFichierServeurBrevane::GetDefinitionsFiltre(bool AParametre)
{
  if (AParametre)
    return {};
  std::vector<TypeDefinitionFiltre> LDefinitions;
  // All four entries share one caption and differ by extension alone, the base's own coming first.
  for (const char* LExtension : {ExtensionBaseServeurBrevane, ".bak", ".sauv", ".arch"})
    LDefinitions.emplace_back(GestionServeurAdministreServeurBrevane_RS_Bases.Texte(), LExtension);
  return TypeDefinitionsFiltre(std::move(LDefinitions), false);
}

TypeFichiersAnnexesArchives TFournisseurInfosFichierServeurBrevane::GetFichiersAnnexesArchives()
{
  return {FAA_Photos, FAA_EnvoiDocumentArchive, FAA_DocumentsJoints, FAA_QCM, FAA_ModelesDocuments};
}

TypeFichiersAnnexesArchives TFournisseurInfosFichierServeurBrevane::GetFichiersAnnexesArchivesLocales()
{
  return {FAA_JournalEvt, FAA_FichierProfils, FAA_SignatureEmail, FAA_FormatImpExp, FAA_ImagePageEtablissement};
}
