#pragma once
// A proxy that asked for credentials the configuration does not hold; the configuration tests
// collect them so that the screen can ask the user once per proxy.

#include <cstdint>
#include <string>
#include <vector>

struct TypeDemandeAuthProxy
{
  // Proxy address as the request used it.
  std::string Proxy;
  // Authentication scheme the credentials would be used with.
  uint32_t SchemaRetenu = 0;

  static TypeDemandeAuthProxy Create(std::string AProxy, uint32_t ASchemaRetenu) { return {std::move(AProxy), ASchemaRetenu}; }
  // A copy owning its own texts, to hand to another thread.
  TypeDemandeAuthProxy Dupliquer() const { return *this; }
  bool operator==(const TypeDemandeAuthProxy&) const = default;
};

using TypeTabDemandesAuthProxy = std::vector<TypeDemandeAuthProxy>;

TypeTabDemandesAuthProxy DupliquerTabDemandesAuthProxy(const TypeTabDemandesAuthProxy& ADemandes);
// Appends to AListe the requests of ANouvelles whose proxy (case ignored) AListe did not hold
// before the call; an empty AListe takes ANouvelles whole.
void FusionnerTabDemandesAuthProxy(TypeTabDemandesAuthProxy& AListe, const TypeTabDemandesAuthProxy& ANouvelles);
