#pragma once
// The console's managed server toward the demonstration server with the connected-users page as
// the page table gives it; its connection is the real one. The end-to-end tests that open that
// page in the main window start from it.

#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

class TServeurDemoUtilisateurs : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoUtilisateurs, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    Page = Creer<TOngletAS>(L.get(), "UTILISATEURSCONNECTES", this);
    Page->Libelle = "Utilisateurs connectés";
    Page->Instanciateur = IPtr<IInstanciateurFrameAS>(
      Creer<TInstanciateurUtilisateurConnectesAS>(this, IPtr<IGestionColonneApplication>(Creer<TGestionColonneApplicationHLV>())));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Page = nullptr;  // weak
};
