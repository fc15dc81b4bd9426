/*
 * Hands out one shared record per GUID and per class, creating it on first request, and finds
 * records by name. Callers go through TSingletonMetaInfo, which holds the section while
 * TListeMetaInfo, which has no lock of its own, does the work. Adding a record empties the
 * exact-name cache and raises the generation, which tells readers to drop what they kept.
 */
#include "CommunProduits/Fondation/ListeMetaInfo.h"

#include "Plateforme/Systeme/Unicode.h"

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, std::string ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom))
{}

// Asks for the record of this object's own class; the section is recursive, so a thread already
// holding it may call this.
IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }

bool TMetaInfo::AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue)
{
  // A refused delegate leaves the generation alone, so readers keep their lookups.
  if (!TObjetInterfacableExtensible::AjouterInterfaceDeleguee(AIID, ADelegue))
    return false;
  TSingletonMetaInfo::SignalerModification();
  return true;
}

// A class record starts with an empty GUID flagged as not known.
TMetaInfoClasse::TMetaInfoClasse(std::string ANom, const TClasse* AClasse, IPtr<IMetaInfoClasse> AParent)
    : TMetaInfo(TGUID{}, false, std::move(ANom)), FClasse(AClasse), FParent(std::move(AParent))
{}

std::vector<IPtr<IMetaInfo>>& TListeMetaInfo::ListeDuNom(const std::string& ANom)
{
  return FAssocStringInterface[MajusculesInvariantes(ANom)];
}

void TListeMetaInfo::Modifiee()
{
  // A cached name may have had one record and now have two, in which case the right answer becomes
  // nil.
  FParNomExact.clear();
  TSingletonMetaInfo::SignalerModification();
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAutresNoms)
{
  auto LIt = FAssocGuidInterface.find(AGuid);
  if (LIt != FAssocGuidInterface.end())
    return LIt->second;
  IPtr<IMetaInfo> LMetaInfo(Creer<TMetaInfo>(AGuid, true, ANom));
  FAssocGuidInterface.emplace(AGuid, LMetaInfo);
  ListeDuNom(ANom).push_back(LMetaInfo);
  for (const std::string& LNom : AAutresNoms)
    ListeDuNom(LNom).push_back(LMetaInfo);
  Modifiee();
  return LMetaInfo;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse)
{
  if (!AClasse)
    return nullptr;
  std::string LCle = MajusculesInvariantes(AClasse->ClassName());
  for (const IPtr<IMetaInfo>& LMetaInfo : ListeDuNom(LCle)) {
    IPtr<IMetaInfoClasse> LMetaInfoClasse;
    // Records are listed by upper-cased name, which different classes can share, so the class
    // pointer decides.
    if (Supports(LMetaInfo, LMetaInfoClasse) && LMetaInfoClasse->GetClasse() == AClasse)
      return LMetaInfoClasse;
  }
  // Recurses up to the root, whose parent is null, so ancestors get their records before their
  // descendants.
  IPtr<IMetaInfoClasse> LParent = GetMetaInfoClasse(AClasse->ClassParent());
  IPtr<IMetaInfoClasse> LMetaInfoClasse(Creer<TMetaInfoClasse>(LCle, AClasse, LParent));
  // The parent's lookup may have grown the table: the list is taken again.
  ListeDuNom(LCle).push_back(LMetaInfoClasse);
  Modifiee();
  return LMetaInfoClasse;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const std::string& ANom)
{
  auto LExact = FParNomExact.find(ANom);
  if (LExact != FParNomExact.end())
    return LExact->second;
  // A pure lookup adds no key: names read from peers would otherwise grow the table for ever.
  auto LIt = FAssocStringInterface.find(MajusculesInvariantes(ANom));
  // A name shared by several records is ambiguous and answers nil, just like an unknown one.
  if (LIt == FAssocStringInterface.end() || LIt->second.size() != 1)
    return nullptr;
  // Once the cache is full a name is still found, only through the upper-casing each time.
  if (FParNomExact.size() < MaxNomsExacts)
    FParNomExact.emplace(ANom, LIt->second.front());
  return LIt->second.front();
}

TListeMetaInfo& TSingletonMetaInfo::Liste()
{
  if (!FListe) {
    FListe = new TListeMetaInfo;
    FSection = new std::recursive_mutex;
    // Registered only when the registry is created, so a run that never uses it has nothing to
    // finalise.
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FListe;
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAutresNoms)
{
  // Liste comes before the lock because it creates the section that the lock takes; the other two
  // lookups keep the same order.
  TListeMetaInfo& LListe = Liste();
  TVerrouMetaInfo LVerrou;
  return LListe.GetMetaInfo(AGuid, ANom, AAutresNoms);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse)
{
  TListeMetaInfo& LListe = Liste();
  TVerrouMetaInfo LVerrou;
  return LListe.GetMetaInfoClasse(AClasse);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const std::string& ANom)
{
  TListeMetaInfo& LListe = Liste();
  TVerrouMetaInfo LVerrou;
  return LListe.GetMetaInfoParNom(ANom);
}

void TSingletonMetaInfo::Finaliser()
{
  // The generation changes before anything is destroyed, so results kept by readers are already
  // out of date when the records go.
  SignalerModification();
  delete FSection;
  FSection = nullptr;
  TListeMetaInfo* LListe = FListe;
  // The pointer is null before the records are destroyed; a later call to Liste would build a new
  // registry and section.
  FListe = nullptr;
  delete LListe;
}
