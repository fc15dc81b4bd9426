#pragma once
// A managed server's TCP security service for the tests, published on an interlocutor's
// proxies, and the security-parameters cache's content in plain values. The service's own
// header (and with it the Xi tables) stays in ServiceSecuriteEssai.cpp, so that tests of the
// managed-server classes, which bring the class library, can use both.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"

class TListeProxiesServicesInvocables;

struct TPosteEssai
{
  std::vector<uint8_t> IP;
  std::string Machine;
  bool EnBlackListe = false;
  uint32_t NombreSuspension = 0;
  int64_t TickcountDernierEvenement = 0;
  bool operator==(const TPosteEssai&) const = default;
};

// What the service answers, or what a cache holds.
struct TValeursSecuriteEssai
{
  int32_t Niveau = 0;
  bool Filtrage = false;
  bool ParInterdiction = false;
  uint32_t Interdiction = 0;
  TypeBlocsIpBlacklistage Blocs;
  bool Consistant = false;
  std::vector<TPosteEssai> Postes;
  std::vector<double> Dates;
};

// The service's state, kept by the test. EffacerBlackList releases the blacklisted workstations.
struct TEtatServiceSecuriteEssai
{
  TValeursSecuriteEssai Valeurs;
  std::vector<std::string> Appels;  // method names, in order
  std::string MethodeEnEchec;  // this method raises TexteEchec (a serialisable exception)
  std::string TexteEchec = "Le service de sécurité est indisponible.";
};

// AEtat must outlive the interlocutor that holds AListe.
void PublierServiceSecuriteEssai(TListeProxiesServicesInvocables* AListe, TEtatServiceSecuriteEssai* AEtat);

// Everything the cache gives, read through LireParametres (into outputs that held other values)
// and its accessors.
TValeursSecuriteEssai ContenuCache(const TGestionCacheParametresSecurite& ACache);
// TryGetService, and whether its answer and its proxy agree.
bool ServiceSecuriteObtenu(TGestionCacheParametresSecurite& ACache);
