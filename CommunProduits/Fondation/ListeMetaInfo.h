#pragma once
// The meta-information registry: records by GUID and by upper-cased name, and a record for
// every class that asks for one. Its operations take the registry's section; a reader that
// asks several questions of it as one brackets them with TVerrouMetaInfo. Its generation
// changes with every record or delegate added and when it is finalised, so that readers may
// keep what they looked up for as long as it stays the same.

#include <atomic>
#include <cstdint>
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
  // A delegate added (an instanciator, say) changes the registry's generation.
  bool AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue) override;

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
  // A record is added: the names already looked up may now answer otherwise.
  void Modifiee();

  std::unordered_map<std::string, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
  // The names looked up, as written, with the one record they found: the upper-casing of a
  // name goes through Unicode's tables, and readers look the same few names up again and
  // again. Emptied whenever a record is added; names from peers are bounded by
  // MaxNomsExacts, and a name that finds nothing is not kept.
  static constexpr size_t MaxNomsExacts = 4096;
  std::unordered_map<std::string, IPtr<IMetaInfo>> FParNomExact;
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

  // Changes whenever a record or a delegate of a record is added, and when the registry is
  // finalised: what a reader looked up stays true while it does not change.
  static uint64_t Generation() { return FGeneration.load(std::memory_order_acquire); }
  static void SignalerModification() { FGeneration.fetch_add(1, std::memory_order_acq_rel); }

  static void Finaliser();

private:
  static TListeMetaInfo& Liste();

  static inline TListeMetaInfo* FListe = nullptr;
  static inline std::recursive_mutex* FSection = nullptr;
  static inline std::atomic<uint64_t> FGeneration{1};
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
