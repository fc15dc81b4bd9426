/*
 * Keeps one settings document per folder level in a map, the key being the level that the document
 * itself reports.
 */
#include "CommunProduits/Parametres/ListePersistanceParametresApplicatif.h"

#include "CommunProduits/Fondation/DictionnaireExtensions.h"

IPtr<IPersistanceParametresApplicatif> TListePersistanceParametresApplicatif::Get(TypeNiveauDossierSpecial ANiveau)
{
  auto It = FDocuments.find(ANiveau);
  return It == FDocuments.end() ? nullptr : It->second;
}

void TListePersistanceParametresApplicatif::Ajouter(const IPtr<IPersistanceParametresApplicatif>& ADocument)
{
  if (!ADocument)
    return;
  // emplace changes nothing when the level is taken, so the first document stays in place after
  // the exception.
  if (!FDocuments.emplace(ADocument->GetNiveauDossierSpecial(), ADocument).second)
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
}
