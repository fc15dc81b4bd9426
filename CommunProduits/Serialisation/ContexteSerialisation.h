#pragma once
// A serialisation context: names are compared exactly; a name set here hides the same name of
// the parent, which is consulted for names this context does not hold.
//
//   IPtr<IContexteSerialisation> LContexte(Creer<TContexteSerialisation>(LContexteParent));
//   LContexte->SetInterfaceNommee("Interlocuteur", LInterlocuteur);
//   LFormateur->SetContexte(LContexte);

#include <string>
#include <unordered_map>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_ContexteSerialisation.h"

VN_RESOURCESTRING(ContexteSerialisation_RS_ElementIntrouvable, "Élément introuvable");

class TContexteSerialisation : public TObjetInterfacable, public IContexteSerialisation
{
  VN_CLASSE(TContexteSerialisation, TObjetInterfacable, IContexteSerialisation)
public:
  explicit TContexteSerialisation(IPtr<IContexteSerialisation> AParent = nullptr) : TObjetInterfacable(true), FParent(std::move(AParent)) {}

  TObject* GetObjet(const std::string& ANom) override;
  void SetObjet(const std::string& ANom, TObject* AObjet) override;
  IPtr<IInterface> GetInterfaceNommee(const std::string& ANom) override;
  void SetInterfaceNommee(const std::string& ANom, const IPtr<IInterface>& AInterface) override;
  [[nodiscard]] bool TryGetObjet(const std::string& ANom, TObject*& AObjet) override;
  [[nodiscard]] bool TryGetInterfaceNommee(const std::string& ANom, IPtr<IInterface>& AInterface) override;

private:
  std::unordered_map<std::string, TObject*> FObjets;  // not owned
  std::unordered_map<std::string, IPtr<IInterface>> FInterfaces;
  IPtr<IContexteSerialisation> FParent;
};
