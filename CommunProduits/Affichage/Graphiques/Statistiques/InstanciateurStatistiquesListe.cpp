/*
 * Makes a new statistics window on each call and returns it through its IFicheStats interface,
 * without keeping a reference.
 */
#include "CommunProduits/Affichage/Graphiques/Statistiques/InstanciateurStatistiquesListe.h"

#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"
#include "Plateforme/Vcl/Forms.h"

IPtr<IFicheStats> TInstanciateurStatistiquesListe::CreateStatsForm(TControl* AControl, const IPtr<IDataSourceListe>& ASource)
{
  TComponent* LProprietaire = AControl ? AControl->ParentForm() : nullptr;
  // With neither a parent form nor an Application, the window is created without an owner.
  if (!LProprietaire && Application)
    LProprietaire = Application->GetMainForm();
  return IPtr<IFicheStats>(Creer<TFormSkinListeStats>(LProprietaire, ASource));
}
