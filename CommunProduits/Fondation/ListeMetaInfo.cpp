#include "CommunProduits/Fondation/ListeMetaInfo.h"

#include "Plateforme/Systeme/Unicode.h"

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidConnu, std::string ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom))
{}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClassType()); }

TMetaInfoClasse::TMetaInfoClasse(std::string ANom, const TClasse* AClasse, IPtr<IMetaInfoClasse> AParent)
    : TMetaInfo(TGUID{}, false, std::move(ANom)), FClasse(AClasse), FParent(std::move(AParent))
{}

std::vector<IPtr<IMetaInfo>>& TListeMetaInfo::ListeDuNom(const std::string& ANom)
{
  return FAssocStringInterface[MajusculesInvariantes(ANom)];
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
  return LMetaInfo;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse)
{
  if (!AClasse)
    return nullptr;
  std::string LCle = MajusculesInvariantes(AClasse->ClassName());
  for (const IPtr<IMetaInfo>& LMetaInfo : ListeDuNom(LCle)) {
    IPtr<IMetaInfoClasse> LMetaInfoClasse;
    if (Supports(LMetaInfo, LMetaInfoClasse) && LMetaInfoClasse->GetClasse() == AClasse)
      return LMetaInfoClasse;
  }
  IPtr<IMetaInfoClasse> LParent = GetMetaInfoClasse(AClasse->ClassParent());
  IPtr<IMetaInfoClasse> LMetaInfoClasse(Creer<TMetaInfoClasse>(LCle, AClasse, LParent));
  // The parent's lookup may have grown the table: the list is taken again.
  ListeDuNom(LCle).push_back(LMetaInfoClasse);
  return LMetaInfoClasse;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const std::string& ANom)
{
  // A pure lookup adds no key: names read from peers would otherwise grow the table for ever.
  auto LIt = FAssocStringInterface.find(MajusculesInvariantes(ANom));
  return LIt != FAssocStringInterface.end() && LIt->second.size() == 1 ? LIt->second.front() : nullptr;
}

TListeMetaInfo& TSingletonMetaInfo::Liste()
{
  if (!FListe) {
    FListe = new TListeMetaInfo;
    FSection = new std::recursive_mutex;
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FListe;
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const std::string& ANom, const std::vector<std::string>& AAutresNoms)
{
  return Liste().GetMetaInfo(AGuid, ANom, AAutresNoms);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) { return Liste().GetMetaInfoClasse(AClasse); }

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const std::string& ANom) { return Liste().GetMetaInfoParNom(ANom); }

void TSingletonMetaInfo::Finaliser()
{
  delete FSection;
  FSection = nullptr;
  TListeMetaInfo* LListe = FListe;
  FListe = nullptr;
  delete LListe;
}
