#pragma once
// The publication of a managed server's database (put into service, or stopped), as its
// publication service last gave it, and the two loops that change it: each refusal of the server
// handles itself (message, retry with one check switched off, page to show).
//
//   TGestionASPublicationData* LPublication = LServeur->Get_<TGestionASPublicationData>();
//   LPublication->GetPublie() ? LPublication->Depublier() : LPublication->Publier();

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/I_Actualisable.h"

class TGestionASPublicationData : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionASPublicationData, TObjetInterfacable, IActualisable)
public:
  explicit TGestionASPublicationData(TGestionServeurAdministre* AEntite) : TObjetInterfacable(false), FEntite(AEntite) {}
  void AfterConstruction() override;

  void Actualiser() override;

  // True when the server put the database into service. Opens the connected-users page on
  // success, else the connection-parameters page or the one the refusal chose; the service's
  // absence reaches the caller.
  bool Publier();
  // True when the server stopped. Any failure is shown.
  bool Depublier();

  bool GetPublie() const { return FPublie; }

private:
  void OuvrirPage(const std::string& AIdPage);

  TGestionServeurAdministre* FEntite;  // weak: the entity owns this adapter
  bool FPublie = false;
};
