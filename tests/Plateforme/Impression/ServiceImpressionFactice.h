#pragma once
// A spooler for tests: the printers it lists, the ones whose settings cannot be read, and what
// was asked of it. Installed in the printer object for the life of the fixture.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Plateforme/Impression/Printer.h"

// A job as the spooler received it.
struct TTravailFactice
{
  std::string Imprimante;
  TOptionsTravail Options;
  std::string Octets;
  bool Termine = false;
  bool Annule = false;
};

class TServiceImpressionFactice : public IServiceImpression
{
public:
  std::vector<TDescriptionImprimante> Liste;
  std::set<std::string> Illisibles;
  std::vector<std::string> Demandes;
  TSize ResolutionLue{600, 600};
  std::map<std::string, std::vector<TMediaImprimante>> MediasParImprimante;
  std::vector<std::shared_ptr<TTravailFactice>> Travaux;
  // The spooler stops taking bytes after this many (negative: never).
  long LimiteOctets = -1;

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

  std::vector<TMediaImprimante> Medias(const std::string& ANom) override
  {
    Lire(ANom);
    return MediasParImprimante[ANom];
  }
  std::unique_ptr<ITravailImpression> CommencerTravail(const std::string& ANom, const TOptionsTravail& AOptions) override
  {
    Lire(ANom);
    auto LTravail = std::make_shared<TTravailFactice>();
    LTravail->Imprimante = ANom;
    LTravail->Options = AOptions;
    Travaux.push_back(LTravail);
    return std::make_unique<TEnvoi>(LTravail, LimiteOctets);
  }

private:
  class TEnvoi : public ITravailImpression
  {
  public:
    TEnvoi(std::shared_ptr<TTravailFactice> ATravail, long ALimite) : FTravail(std::move(ATravail)), FLimite(ALimite) {}
    void Ecrire(const unsigned char* AOctets, size_t ATaille) override
    {
      if (FLimite >= 0 && static_cast<long>(FTravail->Octets.size() + ATaille) > FLimite)
        throw Exception("file d'attente pleine");
      FTravail->Octets.append(reinterpret_cast<const char*>(AOctets), ATaille);
    }
    void Terminer() override { FTravail->Termine = true; }
    void Annuler() override { FTravail->Annule = true; }

  private:
    std::shared_ptr<TTravailFactice> FTravail;
    long FLimite;
  };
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
