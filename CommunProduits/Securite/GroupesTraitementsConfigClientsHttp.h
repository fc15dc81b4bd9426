#pragma once
// Groups of single proxy-configuration jobs that the composite jobs step from their own
// Avancer: one discovery per test address for an automatic-configuration address (and one such
// group per address), one connectivity test per test address for a configuration (and one such
// group per proxy). The configuration thread does not see them. Addresses and proxies are
// compared without letter case.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Securite/TraitementAutoProxy.h"
#include "CommunProduits/Securite/TraitementTestElemConfigClientsHttp.h"

class TTraitementsAutoProxyUrlConfigClientsHttp
{
public:
  TTraitementsAutoProxyUrlConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig, CURLSH* AHandleSession, std::string AUrlConfig)
      : FThreadConfig(AThreadConfig), FHandleSession(AHandleSession), FUrlConfig(std::move(AUrlConfig))
  {}

  const std::string& UrlConfig() const { return FUrlConfig; }
  // Starts the jobs of the new test addresses and steps the others; true when all are finished.
  [[nodiscard]] bool EffectuerTraitements(TypeConfigClientsHttp& AConfig, const std::vector<std::string>& ATabUrlTest);
  // The proxy found for each test address, in order; empty as soon as one has no answer.
  std::vector<std::string> GetProxiesTrouves(const std::vector<std::string>& ATabUrlTest) const;

private:
  TThreadConfigClientsHttp* FThreadConfig;  // weak
  CURLSH* FHandleSession;  // weak
  std::string FUrlConfig;
  std::vector<IPtr<ITraitementAutoProxy>> FTraitements;
};

class TTraitementsAutoProxyTabUrlConfigClientsHttp
{
public:
  TTraitementsAutoProxyTabUrlConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig, CURLSH* AHandleSession)
      : FThreadConfig(AThreadConfig), FHandleSession(AHandleSession)
  {}

  [[nodiscard]] bool EffectuerTraitements(const std::vector<std::string>& ATabUrlConfig, const std::vector<std::string>& ATabUrlTest,
                                          TypeConfigClientsHttp& AConfig);
  std::vector<std::string> GetProxiesTrouves(const std::string& AUrlConfig, const std::vector<std::string>& ATabUrlTest) const;

private:
  TThreadConfigClientsHttp* FThreadConfig;  // weak
  CURLSH* FHandleSession;  // weak
  std::vector<std::unique_ptr<TTraitementsAutoProxyUrlConfigClientsHttp>> FTraitements;
};

class TTraitementsTestsElemConfigClientsHttp
{
public:
  TTraitementsTestsElemConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfig)
      : FThreadConfig(AThreadConfig), FConfig(AConfig.Dupliquer())
  {}
  virtual ~TTraitementsTestsElemConfigClientsHttp() = default;

  [[nodiscard]] bool EffectuerTraitements(TypeConfigClientsHttp& AConfig, const std::vector<std::string>& ATabUrlTest);
  TypeTabResultatsTestsConfigClientsHttp GetTabResultats() const;
  TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const;

protected:
  TThreadConfigClientsHttp* FThreadConfig;  // weak
  TypeConfigClientsHttp FConfig;
  std::vector<IPtr<ITraitementTestElemConfigClientsHttp>> FTraitements;
};

// The tests of one proxy ('' = direct access): the starting configuration with both custom
// proxies set to it.
class TTraitementsTestProxyClientsHttp : public TTraitementsTestsElemConfigClientsHttp
{
public:
  TTraitementsTestProxyClientsHttp(TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfigInit,
                                   const std::string& AProxy);
  const std::string& Proxy() const { return FProxy; }

private:
  std::string FProxy;
};

class TTraitementsTestTabProxiesClientsHttp
{
public:
  TTraitementsTestTabProxiesClientsHttp(TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfigInit)
      : FThreadConfig(AThreadConfig), FConfigInit(AConfigInit.Dupliquer())
  {}

  [[nodiscard]] bool EffectuerTraitements(const std::vector<std::string>& ATabProxies, const std::vector<std::string>& ATabUrlTest,
                                          TypeConfigClientsHttp& AConfig);
  TypeTabResultatsTestsConfigClientsHttp GetTabResultatsDeProxy(const std::string& AProxy) const;
  TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const;

private:
  TThreadConfigClientsHttp* FThreadConfig;  // weak
  TypeConfigClientsHttp FConfigInit;
  std::vector<std::unique_ptr<TTraitementsTestProxyClientsHttp>> FTraitements;
};
