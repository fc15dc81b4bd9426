#pragma once
// An invoker that records the payload of each call (service, method, authorisations) and answers
// with the bytes it was given: what a proxy would send to a peer, and how it reads the answer.

#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

class TInvocateurEnregistreur : public TObjetInterfacable, public IInvocateurService
{
  VN_CLASSE(TInvocateurEnregistreur, TObjetInterfacable, IInvocateurService)
public:
  TInvocateurEnregistreur() : TObjetInterfacable(true) {}
  int32_t GetTypeDeClient() override { return 128; }
  bool EstSansReponse() override { return false; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  void Invoquer(TBytes& AReponse, const TGUID& AGuid, int32_t AIndiceMethode, TBytes& AParametres, int32_t AAutorisations, bool) override
  {
    Guid = AGuid;
    Indice = AIndiceMethode;
    Autorisations = AAutorisations;
    Parametres = AParametres;
    AParametres.clear();
    AReponse = Reponse;
  }
  TGUID Guid;
  int32_t Indice = 0, Autorisations = 0;
  TBytes Parametres, Reponse;
};
