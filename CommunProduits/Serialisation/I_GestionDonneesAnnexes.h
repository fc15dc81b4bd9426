#pragma once
// Annex data: the second block of bytes of every call, after its parameters, that carries what
// is not a parameter of the method (the user session, the language preferences). The caller's
// manager writes it, the executing side's manager reads it and returns the scope to set up
// around the call.

#include <cstdint>
#include <exception>
#include <string>

#include "CommunProduits/Serialisation/Serialisation.h"

struct IJournalInvocationsServices : IInterface
{
  VN_IID(IJournalInvocationsServices, "{7812A69C-CBA2-4EAC-B44F-EE8B3F307E04}");
  virtual void JournaliserInvocation(const std::string& ANomService, const std::string& ANomMethode) = 0;
  virtual void JournaliserException(const std::exception& AException, const TGUID& AGuidService, int32_t AIndiceMethode,
                                    int32_t AAutorisations) = 0;
  virtual void OperationReserveeJournal() = 0;
};

struct ITransactionBackendServices : IInterface
{
  VN_IID(ITransactionBackendServices, "{64581BE2-A6FB-4FC4-ADB0-9FC845844877}");
  virtual void Commencer(const IPtr<IJournalInvocationsServices>& AJournal) = 0;
  virtual void Terminer(bool ASucces) = 0;
};

struct IGestionDonneesAnnexes : IInterface
{
  VN_IID(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  virtual void EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations) = 0;
  // The scope of the incoming call, or nil.
  virtual void LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur, int32_t AAutorisations) = 0;
};
