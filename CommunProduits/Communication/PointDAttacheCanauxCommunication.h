#pragma once
// What the end points share: the lock flag of their sequencer and the answers that only some
// of them change; and, for the client end points, the one channel per start.

#include "CommunProduits/Communication/I_PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TPointDAttacheCanauxCommunication : public TObjetInterfacable, public IPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheCanauxCommunication, TObjetInterfacable, IPointDAttacheCanauxCommunication)
public:
  bool GetVerrouille() override { return FVerrouille; }
  void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
  bool ReveilSurInactiviteLongue() override { return false; }
  uint32_t Ouvrir(uint64_t) override { return 0; }
  uint32_t Fermer() override { return 0; }
  void CompleterMessageErreur(std::string&, uint32_t) override {}
  bool EstErreurFatale(uint32_t) override { return true; }

private:
  bool FVerrouille = false;
};

// A client yields one channel per start of its sequencer: a second opening in the same start
// answers 0 without a channel.
class TPointDAttacheCanalUnique : public TPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheCanalUnique, TPointDAttacheCanauxCommunication)
public:
  uint32_t Ouvrir(uint64_t) override
  {
    FCanalOuvert = false;
    return 0;
  }

protected:
  // True when this start has had its channel; marks it had.
  bool CanalDejaOuvert()
  {
    bool LDeja = FCanalOuvert;
    FCanalOuvert = true;
    return LDeja;
  }

private:
  bool FCanalOuvert = false;
};
