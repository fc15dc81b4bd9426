/*
 * Keeps two separate name tables, one of borrowed object pointers and one of counted interfaces,
 * and answers lookups from them or from the parent chain. Each throwing getter relies on its Try
 * counterpart, so the search rule stands in one place per table.
 */
#include "CommunProduits/Serialisation/ContexteSerialisation.h"

TObject* TContexteSerialisation::GetObjet(const std::string& ANom)
{
  TObject* LObjet = nullptr;
  if (!TryGetObjet(ANom, LObjet))
    throw Exception(ContexteSerialisation_RS_ElementIntrouvable.Texte());
  return LObjet;
}

void TContexteSerialisation::SetObjet(const std::string& ANom, TObject* AObjet)
{
  // Storing nil removes the entry, so a parent's value of the same name shows through again; no
  // nil is kept as a value.
  if (AObjet)
    FObjets[ANom] = AObjet;
  else
    FObjets.erase(ANom);
}

IPtr<IInterface> TContexteSerialisation::GetInterfaceNommee(const std::string& ANom)
{
  IPtr<IInterface> LInterface;
  if (!TryGetInterfaceNommee(ANom, LInterface))
    throw Exception(ContexteSerialisation_RS_ElementIntrouvable.Texte());
  return LInterface;
}

void TContexteSerialisation::SetInterfaceNommee(const std::string& ANom, const IPtr<IInterface>& AInterface)
{
  if (AInterface)
    FInterfaces[ANom] = AInterface;
  else
    FInterfaces.erase(ANom);
}

bool TContexteSerialisation::TryGetObjet(const std::string& ANom, TObject*& AObjet)
{
  // Cleared first, so a miss without a parent hands back nil.
  AObjet = nullptr;
  auto LIt = FObjets.find(ANom);
  if (LIt != FObjets.end()) {
    AObjet = LIt->second;
    return true;
  }
  return FParent && FParent->TryGetObjet(ANom, AObjet);
}

bool TContexteSerialisation::TryGetInterfaceNommee(const std::string& ANom, IPtr<IInterface>& AInterface)
{
  AInterface = nullptr;
  auto LIt = FInterfaces.find(ANom);
  if (LIt != FInterfaces.end()) {
    AInterface = LIt->second;
    return true;
  }
  return FParent && FParent->TryGetInterfaceNommee(ANom, AInterface);
}
