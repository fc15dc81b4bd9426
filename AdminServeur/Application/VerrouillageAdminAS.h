#pragma once
// The console's lock: the locked state lives in each administrable entity (each managed server
// and the remote-servers entity) and the lock follows the entity shown in the main window. The
// automatic lock covers them all; a user lock or unlock, only the shown one.
//
//   IPtr<TVerrouillageAdminAS> LVerrou(Creer<TVerrouillageAdminAS>(LServeurs, LDocument, nullptr));
//   LVerrou->SetVerrouille(true);   // the shown entity only

#include "AdminServeur/Application/VerrouillageAdministration.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"

class TVerrouillageAdminAS : public TCustomVerrouillageAdmin, public IVerrouillageAdminAS
{
  VN_CLASSE(TVerrouillageAdminAS, TCustomVerrouillageAdmin, IVerrouillageAdminAS)
public:
  TVerrouillageAdminAS(const IPtr<IGestionServeursAdministres>& AServeurs, const IPtr<IPersistanceParametresApplicatif>& ADocument,
                       const IPtr<IControleurActiviteUtilisateur>& AControleur);
  void AfterConstruction() override;
  void BeforeDestruction() override;

  bool GetVerrouille() override;
  // Without a shown entity there is nothing to lock or unlock: nothing is done nor told.
  void ChangerVerrouillage(bool AVerrouille) override;
  bool EstToutVerrouille() override;
  void VerrouillerServeur(TEntiteAdministrable* AEntite, bool AVerrouille) override;

  TEntiteAdministrable* GetEntiteCourante() const { return FEntiteCourante; }
  void SetEntiteCourante(TEntiteAdministrable* AEntite) { FEntiteCourante = AEntite; }

protected:
  void ChangerEtatVerrouillage(bool AVerrouille, bool AAutomatique) override;

private:
  IPtr<IGestionServeursAdministres> FServeurs;
  TEntiteAdministrable* FEntiteCourante = nullptr;  // weak: the set owns it
  IPtr<IInterface> FAbonne;
};
