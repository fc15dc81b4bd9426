#pragma once
// Callback parameters: an interface that the callee calls back, later and possibly many times.
// It cannot travel as an object, so it travels as a number: the passing side registers a
// subscriber under a new call number of its interlocutor and writes the number; the receiving
// side builds a proxy of the callback interface whose invoker sends every call back to the
// passing side under that number. These serialisers come inside the descriptions the servers
// publish; their formatters' context names the interlocutor ("Interlocuteur").

#include "CommunProduits/Serialisation/I_GestionnaireReponsesServicesInvocables.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

VN_RESOURCESTRING(SerialisateurParametreCallback_RS_SansInterlocuteur,
                  "Erreur interne : un paramètre de rappel ne peut voyager sans interlocuteur.");

class TSerialisateurParametreCallback : public TSerialisateurParametreInterface
{
  VN_CLASSE(TSerialisateurParametreCallback, TSerialisateurParametreInterface)
public:
  explicit TSerialisateurParametreCallback(bool ALiberer = true) : TSerialisateurParametreInterface(ALiberer) {}
  explicit TSerialisateurParametreCallback(const IPtr<IInfoServiceInvocable>& AInfo)
    : TSerialisateurParametreInterface(AInfo->GetGuidService()), FInfo(AInfo) {}

  // With AContenuSeul nothing travels: an in-out callback does not come back.
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  IPtr<IInfoServiceInvocable> FInfo;
};

// The passing side's subscriber: runs each call back on the local callback object.
class TAbonneReponseCallback : public TObjetInterfacable, public IAbonneReponseServiceInvocable
{
  VN_CLASSE(TAbonneReponseCallback, TObjetInterfacable, IAbonneReponseServiceInvocable)
public:
  explicit TAbonneReponseCallback(const IPtr<IProxyServiceInvocable>& AProxy) : TObjetInterfacable(true), FProxy(AProxy) {}
  void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets, int32_t AAutorisations) override;
  void SurException(std::exception_ptr) override {}
  void SurFin(bool AAvecErreur, const std::string& AMessage) override { FProxy = nullptr; }

private:
  IPtr<IProxyServiceInvocable> FProxy;  // nil once the callback has ended
};
