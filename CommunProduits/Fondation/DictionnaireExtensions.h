#pragma once
// The system's service locator: services registered as interface references under interface
// GUIDs, looked up by GUID. The process-wide registry is TSingletonDictionnaireExtensions;
// sessions and drag objects keep private ones.

#include <unordered_map>
#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Interface.h"

VN_RESOURCESTRING(DictionnaireExtensions_RS_ExtensionIntrouvable_S, "Extension non recensée %s");

// A required extension is missing.
VN_DECLARER_EXCEPTION(EExtensionNonSupportee_GraveNePasIgnorer, Exception);

class TDictionnaireExtensions
{
public:
  TDictionnaireExtensions() = default;
  TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
  TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;
  virtual ~TDictionnaireExtensions() = default;

  // Removes every entry that holds this very reference (the same pointer).
  virtual void SupprimerObjetExtension(IInterface* AExtension);
  // Registers AExtension under AGuid; nil is ignored. A GUID already registered raises
  // EListError "Doublons non autorisés" and changes nothing.
  virtual void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension);
  // AjouterExtension for each GUID in turn; a duplicate stops the loop, the GUIDs before it stay.
  virtual void AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension);
  // Removes the reference registered under AGuid under every GUID it is registered with.
  virtual void SupprimerExtension(const TGUID& AGuid);

  bool EstVide() const { return FExtensions.empty(); }
  void Vider() { FExtensions.clear(); }
  bool Connait(const TGUID& AGuid) const { return FExtensions.contains(AGuid); }

  // The registered object queried for the interface AGuid; false when nothing is registered
  // under AGuid or the object does not support it.
  [[nodiscard]] bool TryGetNonType(const TGUID& AGuid, IPtr<IInterface>& AExtension) const;
  // Same, nil or EExtensionNonSupportee_GraveNePasIgnorer "Extension non recensée {GUID}".
  IPtr<IInterface> GetNonType(const TGUID& AGuid, bool AAutoriserNil) const;

  // Typed access by the interface's declared GUID.
  template <InterfaceVn I>
  IPtr<I> Get(bool AAutoriserNil = false) const
  {
    IPtr<IInterface> LExtension = GetNonType(GuidDepuisTypeInfo<I>(), AAutoriserNil);
    // The object was queried for I: the pointer held is an I.
    return IPtr<I>::Adopter(static_cast<I*>(LExtension.Detacher()));
  }
  template <InterfaceVn I>
  [[nodiscard]] bool TryGet(IPtr<I>& AExtension) const
  {
    IPtr<IInterface> LExtension;
    bool LTrouve = TryGetNonType(GuidDepuisTypeInfo<I>(), LExtension);
    AExtension = IPtr<I>::Adopter(static_cast<I*>(LExtension.Detacher()));
    return LTrouve;
  }

protected:
  const std::unordered_map<TGUID, IPtr<IInterface>>& Extensions() const { return FExtensions; }

private:
  std::unordered_map<TGUID, IPtr<IInterface>> FExtensions;
};
