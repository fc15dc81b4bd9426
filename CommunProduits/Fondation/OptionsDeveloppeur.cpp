#include "CommunProduits/Fondation/OptionsDeveloppeur.h"

#include <atomic>

namespace
{
std::atomic<const TypeOptionsAssertions*> GAssertions{nullptr};
std::atomic<const bool*> GEspionStructureVarne{nullptr};
}  // namespace

void InstallerSourceOptionsDeveloppeur(const TypeSourceOptionsDeveloppeur& ASource)
{
  GAssertions.store(ASource.Assertions);
  GEspionStructureVarne.store(ASource.EspionStructureVarne);
}

TypeOptionsAssertions OptionsAssertions()
{
  const TypeOptionsAssertions* LOptions = GAssertions.load(std::memory_order_relaxed);
  return LOptions ? *LOptions : TypeOptionsAssertions{};
}

bool EspionStructureVarne()
{
  const bool* LEspion = GEspionStructureVarne.load(std::memory_order_relaxed);
  return LEspion && *LEspion;
}
