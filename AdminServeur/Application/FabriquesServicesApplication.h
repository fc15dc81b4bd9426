#pragma once
// The services that the base level of the application object makes through factories, because
// they belong to the subsystems above it: the collation service (IGestionIcu, on the library
// option ComparaisonsParIcu), the global events registry (TGestionGlobaleEvenements), whose
// IAbonneFermetureApplication subscribers hear once that the application ends, and the wait of the
// console programs (TAttenteApplicationConsole; the graphical modes register their own).
// Registered by this folder's module list.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"

class TFabriquesServicesApplicationVarne : public TObjetInterfacable, public IFabriquesServicesApplication
{
  VN_CLASSE(TFabriquesServicesApplicationVarne, TObjetInterfacable, IFabriquesServicesApplication)
public:
  IPtr<IInterface> CreerGestionIcu() override;
  IPtr<IInterface> CreerGestionGlobaleEvenements() override;
  void NotifierFermetureApplication(const IPtr<IInterface>& AGestionGlobaleEvenements) override;
  IPtr<IAttente> CreerAttenteApplicationConsole() override;
};
