#pragma once
// The calls of an interlocutor that wait for an answer, by call number.

#include <cstdint>
#include <exception>
#include <string>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Serialisation/I_ContexteSerialisation.h"
#include "CommunProduits/Serialisation/Serialisation.h"

struct IAbonneReponseServiceInvocable : IInterface
{
  VN_IID(IAbonneReponseServiceInvocable, "{0F66AA33-B5A6-48C8-8564-EF2C9076DC5E}");
  virtual void SurReponse(int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets,
                          int32_t AAutorisations) = 0;
  virtual void SurException(std::exception_ptr AException) = 0;
  virtual void SurFin(bool AAvecErreur, const std::string& AMessage) = 0;
};

struct IAbonneReponseServiceInvocableSynchrone : IAbonneReponseServiceInvocable
{
  VN_IID(IAbonneReponseServiceInvocableSynchrone, "{909BE5E6-03B4-4C0C-BE28-87D1EF647399}");
  virtual void Attendre(TBytes& AReponse, const IPtr<IAttente>& AAttente, int64_t ADelaiMaxAvantVerif) = 0;
};

struct IGestionnaireReponsesServicesInvocables : IInterface
{
  VN_IID(IGestionnaireReponsesServicesInvocables, "{CBBD55CE-59C9-4428-91BA-9E91A48FB110}");
  virtual int32_t EnregistrerAbonne(const IPtr<IAbonneReponseServiceInvocable>& AAbonne) = 0;
  virtual void OublierNumerosRecents() = 0;
  virtual void AbandonnerNumerosRecents(const std::string& AMessage) = 0;
  virtual void SurReponse(int32_t ANumeroAppel, int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets,
                          int32_t AAutorisations) = 0;
  virtual void SurException(int32_t ANumeroAppel, std::exception_ptr AException) = 0;
  // ANumeroAppel 0: every pending call.
  virtual void Abandonner(int32_t ANumeroAppel, bool AAvecErreur, const std::string& AMessage) = 0;
  virtual bool EstVide() = 0;
};
