/*
 * Keeps counted interface references in a map keyed by GUID, where one object may stand under
 * several GUIDs. Removal by GUID resolves to the object and then drops all entries holding that
 * pointer, while lookup asks the stored object for the requested interface.
 */
#include "CommunProduits/Fondation/DictionnaireExtensions.h"

void TDictionnaireExtensions::SupprimerObjetExtension(IInterface* AExtension)
{
  // Collected first, removed after: the dictionary is never changed while it is walked.
  std::vector<TGUID> LGuids;
  LGuids.reserve(FExtensions.size());
  for (const auto& [LGuid, LExtension] : FExtensions)
    if (LExtension.get() == AExtension)
      LGuids.push_back(LGuid);
  for (const TGUID& LGuid : LGuids)
    FExtensions.erase(LGuid);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension)
{
  if (!AExtension)
    return;
  // The insertion itself detects the duplicate, so the existing entry is neither replaced nor
  // released.
  if (!FExtensions.try_emplace(AGuid, AExtension).second)
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
}

void TDictionnaireExtensions::AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension)
{
  // Goes through the virtual method, so an override of AjouterExtension sees each GUID.
  for (const TGUID& LGuid : AGuids)
    AjouterExtension(LGuid, AExtension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid)
{
  auto LIt = FExtensions.find(AGuid);
  if (LIt == FExtensions.end())
    return;
  // Held while the entries go, since removing them releases the registry's references.
  IPtr<IInterface> LExtension = LIt->second;
  SupprimerObjetExtension(LExtension.get());
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& AGuid, IPtr<IInterface>& AExtension) const
{
  // Cleared first, so a failed lookup cannot leave the caller's earlier reference in place.
  AExtension = nullptr;
  auto LIt = FExtensions.find(AGuid);
  if (LIt == FExtensions.end())
    return false;
  // The pointer handed back is the one obtained for AGuid, not the stored one; the typed templates
  // rely on this for their static_cast.
  return LIt->second->QueryInterface(AGuid, AExtension.Sortie()) == S_OK && AExtension;
}

IPtr<IInterface> TDictionnaireExtensions::GetNonType(const TGUID& AGuid, bool AAutoriserNil) const
{
  IPtr<IInterface> LExtension;
  if (!TryGetNonType(AGuid, LExtension) && !AAutoriserNil)
    throw EExtensionNonSupportee_GraveNePasIgnorer(DictionnaireExtensions_RS_ExtensionIntrouvable_S, {AGuid.Texte()});
  return LExtension;
}
