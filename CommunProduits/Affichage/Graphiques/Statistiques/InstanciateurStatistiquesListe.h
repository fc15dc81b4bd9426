#pragma once
// The factory that the list services hand to a list entering its spreadsheet mode: it makes the
// statistics window, owned by the form that holds the list (the main form when there is none),
// and leaves placing and showing it to the list.
//
//   LServices->SetInstanciateurStatistiques(IPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>()));
//
// Main thread only.

#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInstanciateurStatistiquesListe : public TObjetInterfacable, public IInstanciateurStatistiquesListe
{
  VN_CLASSE(TInstanciateurStatistiquesListe, TObjetInterfacable, IInstanciateurStatistiquesListe)
public:
  IPtr<IFicheStats> CreateStatsForm(TControl* AControl, const IPtr<IDataSourceListe>& ASource) override;
};
