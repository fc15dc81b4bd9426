#include "CommunProduits/Securite/GroupesTraitementsConfigClientsHttp.h"

#include <algorithm>

namespace
{
template <class T>
T* TrouverParUrl(const std::vector<IPtr<T>>& ATraitements, const std::string& AUrl)
{
  for (const IPtr<T>& LTraitement : ATraitements)
    if (MemeTexteSansCasse(LTraitement->GetUrlTest(), AUrl))
      return LTraitement.get();
  return nullptr;
}
ITraitementAutoProxy* TrouverParUrl(const std::vector<IPtr<ITraitementAutoProxy>>& ATraitements, const std::string& AUrl)
{
  for (const IPtr<ITraitementAutoProxy>& LTraitement : ATraitements)
    if (MemeTexteSansCasse(LTraitement->GetUrl(), AUrl))
      return LTraitement.get();
  return nullptr;
}

// Steps every unfinished job, in creation order.
template <class T>
bool Avancer(const std::vector<IPtr<T>>& ATraitements, TypeConfigClientsHttp& AConfig)
{
  bool LRes = true;
  for (const IPtr<T>& LTraitement : ATraitements) {
    if (LTraitement->EstAcheve())
      continue;
    LTraitement->Avancer(AConfig);
    LRes = LRes && LTraitement->EstAcheve();
  }
  return LRes;
}
}  // namespace

bool TTraitementsAutoProxyUrlConfigClientsHttp::EffectuerTraitements(TypeConfigClientsHttp& AConfig,
                                                                     const std::vector<std::string>& ATabUrlTest)
{
  for (const std::string& LUrl : ATabUrlTest)
    if (!TrouverParUrl(FTraitements, LUrl))
      FTraitements.emplace_back(Creer<TTraitementAutoProxy>(nullptr, FThreadConfig, FHandleSession, FUrlConfig, LUrl));
  return Avancer(FTraitements, AConfig);
}

std::vector<std::string> TTraitementsAutoProxyUrlConfigClientsHttp::GetProxiesTrouves(const std::vector<std::string>& ATabUrlTest) const
{
  std::vector<std::string> LProxies;
  for (const std::string& LUrl : ATabUrlTest) {
    ITraitementAutoProxy* LTraitement = TrouverParUrl(FTraitements, LUrl);
    if (!LTraitement || !LTraitement->GetSucces())
      return {};
    LProxies.push_back(LTraitement->GetProxy());
  }
  return LProxies;
}

bool TTraitementsAutoProxyTabUrlConfigClientsHttp::EffectuerTraitements(const std::vector<std::string>& ATabUrlConfig,
                                                                        const std::vector<std::string>& ATabUrlTest,
                                                                        TypeConfigClientsHttp& AConfig)
{
  for (const std::string& LUrlConfig : ATabUrlConfig) {
    bool LConnue =
      std::any_of(FTraitements.begin(), FTraitements.end(), [&](const auto& G) { return MemeTexteSansCasse(G->UrlConfig(), LUrlConfig); });
    if (!LConnue)
      FTraitements.push_back(std::make_unique<TTraitementsAutoProxyUrlConfigClientsHttp>(FThreadConfig, FHandleSession, LUrlConfig));
  }
  bool LRes = true;
  for (const auto& G : FTraitements)
    LRes = G->EffectuerTraitements(AConfig, ATabUrlTest) && LRes;
  return LRes;
}

std::vector<std::string> TTraitementsAutoProxyTabUrlConfigClientsHttp::GetProxiesTrouves(const std::string& AUrlConfig,
                                                                                         const std::vector<std::string>& ATabUrlTest) const
{
  for (const auto& G : FTraitements)
    if (MemeTexteSansCasse(G->UrlConfig(), AUrlConfig))
      return G->GetProxiesTrouves(ATabUrlTest);
  return {};
}

bool TTraitementsTestsElemConfigClientsHttp::EffectuerTraitements(TypeConfigClientsHttp& AConfig,
                                                                  const std::vector<std::string>& ATabUrlTest)
{
  for (const std::string& LUrl : ATabUrlTest)
    if (!TrouverParUrl(FTraitements, LUrl))
      FTraitements.emplace_back(Creer<TTraitementTestElemConfigClientsHttp>(nullptr, FThreadConfig, FConfig, LUrl));
  return Avancer(FTraitements, AConfig);
}

TypeTabResultatsTestsConfigClientsHttp TTraitementsTestsElemConfigClientsHttp::GetTabResultats() const
{
  TypeTabResultatsTestsConfigClientsHttp LResultats;
  for (const auto& T : FTraitements)
    LResultats.push_back(T->GetResultat());
  return LResultats;
}

TypeTabDemandesAuthProxy TTraitementsTestsElemConfigClientsHttp::GetTabDemandesAuthProxy() const
{
  TypeTabDemandesAuthProxy LDemandes;
  for (const auto& T : FTraitements)
    FusionnerTabDemandesAuthProxy(LDemandes, T->GetTabDemandesAuthProxy());
  return LDemandes;
}

TTraitementsTestProxyClientsHttp::TTraitementsTestProxyClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                                                   const TypeConfigClientsHttp& AConfigInit, const std::string& AProxy)
    : TTraitementsTestsElemConfigClientsHttp(AThreadConfig, AConfigInit), FProxy(AProxy)
{
  FConfig.SetGenreConfigProxy(gcpConfigVarne);
  FConfig.SetProxyHttpVarne(AProxy);
  FConfig.SetProxyHttpsVarne(AProxy);
}

bool TTraitementsTestTabProxiesClientsHttp::EffectuerTraitements(const std::vector<std::string>& ATabProxies,
                                                                 const std::vector<std::string>& ATabUrlTest,
                                                                 TypeConfigClientsHttp& AConfig)
{
  for (const std::string& LProxy : ATabProxies) {
    bool LConnu =
      std::any_of(FTraitements.begin(), FTraitements.end(), [&](const auto& G) { return MemeTexteSansCasse(G->Proxy(), LProxy); });
    if (!LConnu)
      FTraitements.push_back(std::make_unique<TTraitementsTestProxyClientsHttp>(FThreadConfig, FConfigInit, LProxy));
  }
  bool LRes = true;
  for (const auto& G : FTraitements)
    LRes = G->EffectuerTraitements(AConfig, ATabUrlTest) && LRes;
  return LRes;
}

TypeTabResultatsTestsConfigClientsHttp TTraitementsTestTabProxiesClientsHttp::GetTabResultatsDeProxy(const std::string& AProxy) const
{
  for (const auto& G : FTraitements)
    if (MemeTexteSansCasse(G->Proxy(), AProxy))
      return G->GetTabResultats();
  return {};
}

TypeTabDemandesAuthProxy TTraitementsTestTabProxiesClientsHttp::GetTabDemandesAuthProxy() const
{
  TypeTabDemandesAuthProxy LDemandes;
  for (const auto& G : FTraitements)
    FusionnerTabDemandesAuthProxy(LDemandes, G->GetTabDemandesAuthProxy());
  return LDemandes;
}
