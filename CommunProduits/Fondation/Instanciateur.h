#pragma once
// Factories attached to meta-information records as delegated interfaces: the record of a
// class can create objects of it.

#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct IInstanciateur : IInterface
{
  VN_IID(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new instance, or nil.
  virtual TObject* Instancier() = 0;
  // The new instance as its basic interface, or nil.
  virtual IPtr<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public TObjetInterfacable, public IInstanciateur
{
  VN_CLASSE(TCustomInstanciateur, TObjetInterfacable, IInstanciateur)
public:
  explicit TCustomInstanciateur(const TClasse* AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

  TObject* Instancier() override = 0;
  IPtr<IInterface> InstancierInterface() override;

protected:
  const TClasse* Classe() const { return FClasse; }

private:
  const TClasse* FClasse;
};
