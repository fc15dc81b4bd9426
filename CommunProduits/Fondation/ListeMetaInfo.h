#pragma once
// The meta-information registry: records by GUID and by upper-cased name, and a record for
// every class that asks for one. Formatters and other readers by meta-information bracket
// their lookups with EntrerSectionCritique and SortirSectionCritique.

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/MetaInfo.h"
#include "CommunProduits/Fondation/ObjetInterfacableExtensible.h"

struct ICacheGuid : IInterface
{
  VN_IID(ICacheGuid, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool AConnu) = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible, public ICacheGuid, public IAvecMetaInfoClasse, public IMetaInfo
{
  VN_CLASSE(TMetaInfo, TObjetInterfacableExtensible, ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)
public:
  TMetaInfo(const TGUID& AGuid, bool AGuidConnu, std::string ANom);

  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool AConnu) override { FGuidConnu = AConnu; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
  std::string GetNom() override { return FNom; }
  bool AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue) override
  {
    return TObjetInterfacableExtensible::AjouterInterfaceDeleguee(AIID, ADelegue);
  }

private:
  TGUID FGuid;
  bool FGuidConnu;
  std::string FNom;
};

class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse
{
  VN_CLASSE(TMetaInfoClasse, TMetaInfo, IMetaInfoClasse)
public:
  TMetaInfoClasse(std::string ANom, const TClasse* AClasse, IPtr<IMetaInfoClasse> AParent);

  const TClasse* GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetMetaInfoParent() override { return FParent; }
  std::string GetNom() override { return TMetaInfo::GetNom(); }
  bool AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue) override
  {
    return TMetaInfo::AjouterInterfaceDeleguee(AIID, ADelegue);
  }

private:
  const TClasse* FClasse;
  IPtr<IMetaInfoClasse> FParent;
};

class TListeMetaInfo
{
public:
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAutresNoms);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  IPtr<IMetaInfo> GetMetaInfoParNom(const std::string& ANom);

private:
  // The list of a name's key; looking a key up creates its (empty) list.
  std::vector<IPtr<IMetaInfo>>& ListeDuNom(const std::string& ANom);

  std::unordered_map<std::string, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
};

class TSingletonMetaInfo : public TClasseFinalisable
{
  VN_CLASSE(TSingletonMetaInfo, TClasseFinalisable)
public:
  // The record of a GUID; created with these names on first request, the names of later
  // requests ignored.
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAutresNoms = {});
  // The record of a class, created with the records of its ancestors on first request; nil for
  // a nil class.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  // The one record under a name (case ignored); nil when none or several.
  static IPtr<IMetaInfo> GetMetaInfoParNom(const std::string& ANom);

  // The registry's section; they rely on the registry existing (start-up registers first).
  static void EntrerSectionCritique() { FSection->lock(); }
  static void SortirSectionCritique() { FSection->unlock(); }

  static void Finaliser();

private:
  static TListeMetaInfo& Liste();

  static inline TListeMetaInfo* FListe = nullptr;
  static inline std::recursive_mutex* FSection = nullptr;
};

// Holds the registry's section for a scope.
class TVerrouMetaInfo
{
public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};
