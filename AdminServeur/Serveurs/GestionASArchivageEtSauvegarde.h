#pragma once
// The backup and archive settings of a family server's loaded base, kept from the server's last
// answer, and their changes, folder checks, reinitialisations and manual runs, each one call to
// the server with its failure shown.
//
//   IPtr<IAdminGestionArchivageSauvegarde> LGestion(LServeur->Get_<TGestionASArchivageEtSauvegarde>());
//   int32_t LHeures = LGestion->GetIntervalleSauvegardes();

#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

class TGestionASFichierBase;

struct IAdminGestionArchivageSauvegarde : IInterface
{
  VN_IID(IAdminGestionArchivageSauvegarde, "{91D5CCCC-2AA8-467D-9A3E-8B303F18C172}");
  virtual TypeParametresArchivage GetParametresArchivage() = 0;
  virtual TypeParametresSauvegarde GetParametresSauvegarde() = 0;
  // Hours between two backups.
  virtual int32_t GetIntervalleSauvegardes() = 0;
  virtual std::string VerifierRepertoireArchivage() = 0;
  virtual std::string VerifierRepertoireSauvegarde() = 0;
  virtual bool RepertoireArchivageOK() = 0;
  virtual bool RepertoireSauvegardeOK() = 0;
  virtual bool BaseChargee() = 0;
  virtual bool GetContexteSAVBaseClient() = 0;
  virtual void Initialiser(bool ARAJDateArchivage) = 0;
  virtual void InitialiserArchivage(bool ARAJDateArchivage) = 0;
  virtual void InitialiserSauvegarde() = 0;
  virtual void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) = 0;
  virtual void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) = 0;
  virtual void SauvegarderManuellement() = 0;
  virtual void Reserve16() = 0;
  virtual void LancerArchivageSpecial() = 0;
};

// 24 div the backups per day; 24 when none is set.
int32_t IntervalleSauvegardes(int32_t AFrequenceSauvegarde);

class TGestionASArchivageEtSauvegarde : public TObjetInterfacable, public IAdminGestionArchivageSauvegarde, public IActualisable
{
  VN_CLASSE(TGestionASArchivageEtSauvegarde, TObjetInterfacable, IAdminGestionArchivageSauvegarde, IActualisable)
public:
  explicit TGestionASArchivageEtSauvegarde(TGestionServeurAdministre* AServeur) : TObjetInterfacable(false), FServeur(AServeur) {}
  void AfterConstruction() override;

  // Only with a loaded base: without one the settings keep their last values.
  void Actualiser() override;

  TypeParametresArchivage GetParametresArchivage() override { return FParametresArchivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return FParametresSauvegarde; }
  int32_t GetIntervalleSauvegardes() override { return IntervalleSauvegardes(FParametresSauvegarde.FrequenceSauvegarde); }
  std::string VerifierRepertoireArchivage() override;
  std::string VerifierRepertoireSauvegarde() override;
  bool RepertoireArchivageOK() override;
  bool RepertoireSauvegardeOK() override;
  bool BaseChargee() override;
  bool GetContexteSAVBaseClient() override { return FContexteSAVBaseClient; }
  void Initialiser(bool ARAJDateArchivage) override;
  void InitialiserArchivage(bool ARAJDateArchivage) override;
  void InitialiserSauvegarde() override;
  void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) override;
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override;
  // A backup changes no setting: nothing is reread.
  void SauvegarderManuellement() override;
  void Reserve16() override {}
  void LancerArchivageSpecial() override;

private:
  // The call, then the refresh when asked, under one guard: a failure of either is shown
  // without title. The proxy is taken before the guard.
  void Appeler(const std::function<void(IServiceASArchivageEtSauvegarde&)>& AAppel, bool AActualiser);

  TGestionServeurAdministre* FServeur;  // weak: the entity owns this adapter
  TGestionASFichierBase* FGestionFichierBase = nullptr;  // weak: an adapter of the same entity
  TypeParametresArchivage FParametresArchivage;
  TypeParametresSauvegarde FParametresSauvegarde;
  bool FContexteSAVBaseClient = false;
};
