#pragma once
// An annex-data manager made of several: each member writes and reads its own part of the annex
// data in member order (the session, then the language preferences...), and the scopes they
// return around an incoming call are begun in order and ended last first.

#include <vector>

#include "CommunProduits/Fondation/LanguesPreferees.h"
#include "CommunProduits/Serialisation/I_GestionDonneesAnnexes.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

class TGestionDonneesAnnexesComposee : public TObjetSerialisable, public IGestionDonneesAnnexes
{
  VN_CLASSE(TGestionDonneesAnnexesComposee, TObjetSerialisable, IGestionDonneesAnnexes)
public:
  explicit TGestionDonneesAnnexesComposee(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void Ajouter(const IPtr<IGestionDonneesAnnexes>& AMembre) { FMembres.push_back(AMembre); }

  void EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations) override;
  // No scope: nil; one: that scope; several: a composite scope over them.
  void LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur, int32_t AAutorisations) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  std::vector<IPtr<IGestionDonneesAnnexes>> FMembres;
};

class TTransactionBackendServicesComposee : public TObjetInterfacable, public ITransactionBackendServices
{
  VN_CLASSE(TTransactionBackendServicesComposee, TObjetInterfacable, ITransactionBackendServices)
public:
  explicit TTransactionBackendServicesComposee(std::vector<IPtr<ITransactionBackendServices>> AMembres)
      : TObjetInterfacable(true), FMembres(std::move(AMembres))
  {}
  // A member that fails ends those already begun (with failure), last first.
  void Commencer(const IPtr<IJournalInvocationsServices>& AJournal) override;
  void Terminer(bool ASucces) override;

private:
  std::vector<IPtr<ITransactionBackendServices>> FMembres;
};

// Calls that carry no language preferences (notifications, among others).
inline constexpr int32_t OptionSansPreferencesLinguistiques = 0x10;

// Runs the code that serves a call in the caller's languages: the caller writes the merged list
// of its thread's preferred languages (a count, then one 16-bit identifier each, with the call's
// formatter), the serving side reads it into a scope.
class TGestionDonneesAnnexesPreferencesLinguistiques : public TObjetSerialisable, public IGestionDonneesAnnexes
{
  VN_CLASSE(TGestionDonneesAnnexesPreferencesLinguistiques, TObjetSerialisable, IGestionDonneesAnnexes)
public:
  explicit TGestionDonneesAnnexesPreferencesLinguistiques(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  void EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations) override;
  // A count larger than the bytes left raises the stream's reading error: it is never trusted.
  void LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur, int32_t AAutorisations) override;
};

// Between Commencer and Terminer the serving thread's own list is the caller's.
class TTransactionBackendServicesPreferencesLinguistiques : public TObjetInterfacable, public ITransactionBackendServices
{
  VN_CLASSE(TTransactionBackendServicesPreferencesLinguistiques, TObjetInterfacable, ITransactionBackendServices)
public:
  explicit TTransactionBackendServicesPreferencesLinguistiques(TypeLangues ALangues)
      : TObjetInterfacable(true), FLangues(std::move(ALangues))
  {}
  void Commencer(const IPtr<IJournalInvocationsServices>& AJournal) override;
  void Terminer(bool ASucces) override;

  const TypeLangues& GetLangues() const { return FLangues; }

private:
  TypeLangues FLangues;
  TypeLangues FLanguesRemplacees;
};
