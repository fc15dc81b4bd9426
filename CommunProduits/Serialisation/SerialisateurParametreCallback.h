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

// Changes the interface that travels for one that a callback can carry (procedures only), and
// back on arrival.
struct IConvertisseurInterfaceAsync : IInterface
{
  VN_IID(IConvertisseurInterfaceAsync, "{5208B61E-752C-482D-B076-9B4F477DE66B}");
  // The interface that the parameter holds before conversion.
  virtual TGUID GetGuidInterfaceConvertie() = 0;
  virtual IPtr<IInterface> VersAsync(const IPtr<IInterface>& AValeur) = 0;
  virtual IPtr<IInterface> DepuisAsync(const IPtr<IInterface>& AValeur) = 0;
};

class TSerialisateurParametreCallback : public TSerialisateurParametreInterface
{
  VN_CLASSE(TSerialisateurParametreCallback, TSerialisateurParametreInterface)
public:
  explicit TSerialisateurParametreCallback(bool ALiberer = true) : TSerialisateurParametreInterface(ALiberer) {}
  explicit TSerialisateurParametreCallback(const IPtr<IInfoServiceInvocable>& AInfo)
      : TSerialisateurParametreInterface(AInfo->GetGuidService()), FInfo(AInfo)
  {}
  // AGuid: the interface that the parameter holds, when a converter makes AInfo's travel.
  TSerialisateurParametreCallback(const TGUID& AGuid, const IPtr<IInfoServiceInvocable>& AInfo)
      : TSerialisateurParametreInterface(AGuid), FInfo(AInfo)
  {}

  // With AContenuSeul nothing travels: an in-out callback does not come back.
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  // Nil: the callback interface travels as it is.
  virtual IPtr<IConvertisseurInterfaceAsync> CreerConvertisseur() { return nullptr; }

private:
  IPtr<IConvertisseurInterfaceAsync> Convertisseur();
  IPtr<IInfoServiceInvocable> FInfo;
  IPtr<IConvertisseurInterfaceAsync> FConvertisseur;
  bool FConvertisseurCree = false;
};

// The passing side's subscriber: runs each call back on the local callback object.
class TAbonneReponseCallback : public TObjetInterfacable, public IAbonneReponseServiceInvocable
{
  VN_CLASSE(TAbonneReponseCallback, TObjetInterfacable, IAbonneReponseServiceInvocable)
public:
  explicit TAbonneReponseCallback(const IPtr<IProxyServiceInvocable>& AProxy) : TObjetInterfacable(true), FProxy(AProxy) {}
  void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets, int32_t AAutorisations) override;
  void SurException(std::exception_ptr) override {}
  // A callback object that waits for an outcome learns that none will come.
  void SurFin(bool AAvecErreur, const std::string& AMessage) override;

private:
  IPtr<IProxyServiceInvocable> FProxy;  // nil once the callback has ended
};
