#pragma once
// A spooler for tests: the printers it lists, the ones whose settings cannot be read, and what
// was asked of it. Installed in the printer object for the life of the fixture.

#include <set>
#include <string>
#include <vector>

#include "Plateforme/Impression/Printer.h"

class TServiceImpressionFactice : public IServiceImpression
{
public:
  std::vector<TDescriptionImprimante> Liste;
  std::set<std::string> Illisibles;
  std::vector<std::string> Demandes;
  TSize ResolutionLue{600, 600};

  std::vector<TDescriptionImprimante> Imprimantes() override { return Liste; }
  TSize Resolution(const std::string& ANom) override
  {
    Lire(ANom);
    return ResolutionLue;
  }
  TParametresImpression Parametres(const std::string& ANom) override
  {
    Lire(ANom);
    TParametresImpression LParametres;
    LParametres.NomImprimante = ANom;
    return LParametres;
  }

private:
  void Lire(const std::string& ANom)
  {
    Demandes.push_back(ANom);
    if (Illisibles.count(ANom))
      throw Exception("pilote introuvable");
  }
};

// Installs a fake spooler in Printer() and removes it afterwards.
class TImprimantesFactices
{
public:
  explicit TImprimantesFactices(std::vector<TDescriptionImprimante> AListe)
  {
    auto LService = std::make_unique<TServiceImpressionFactice>();
    LService->Liste = std::move(AListe);
    FService = LService.get();
    Printer().DefinirService(std::move(LService));
  }
  ~TImprimantesFactices() { Printer().DefinirService(nullptr); }
  TServiceImpressionFactice& Service() { return *FService; }

private:
  TServiceImpressionFactice* FService;
};
