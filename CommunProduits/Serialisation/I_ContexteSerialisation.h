#pragma once
// The table of named objects and interfaces that the code driving a serialisation hands to the
// formatter, so that the objects written or read can reach their surroundings (the
// communication layer puts its interlocutor there under "Interlocuteur").

#include <string>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

struct IContexteSerialisation : IInterface
{
  VN_IID(IContexteSerialisation, "{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // Raise "Élément introuvable" when neither this context nor a parent knows the name.
  virtual TObject* GetObjet(const std::string& ANom) = 0;
  // A nil object removes the name from this context (the parent is never touched).
  virtual void SetObjet(const std::string& ANom, TObject* AObjet) = 0;
  virtual IPtr<IInterface> GetInterfaceNommee(const std::string& ANom) = 0;
  virtual void SetInterfaceNommee(const std::string& ANom, const IPtr<IInterface>& AInterface) = 0;
  [[nodiscard]] virtual bool TryGetObjet(const std::string& ANom, TObject*& AObjet) = 0;
  [[nodiscard]] virtual bool TryGetInterfaceNommee(const std::string& ANom, IPtr<IInterface>& AInterface) = 0;
};
