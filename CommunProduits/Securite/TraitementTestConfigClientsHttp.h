#pragma once
// The two composite jobs of the proxy configuration: the test of one configuration against the
// test addresses, and the search for other configurations that would work, which tests direct
// access and every known proxy against every test address, evaluates every known
// automatic-configuration address (and automatic detection), and turns the results into
// proposed changes, in this order: the system's settings (when they work), custom proxy pairs
// (direct access first, then the known proxies), automatic-configuration addresses, automatic
// detection last.

#include <memory>

#include "CommunProduits/Securite/GroupesTraitementsConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"

struct ITraitementTestConfigClientsHttp : ITraitementConfigClientsHttp
{
  VN_IID(ITraitementTestConfigClientsHttp, "{5A8777BF-6B94-48BE-B57E-3D647C8B4DE6}");
  virtual TypeTabResultatsTestsConfigClientsHttp GetTabResultats() = 0;
  virtual TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() = 0;
};

struct ITraitementRechercheAutresConfigClientsHttp : ITraitementConfigClientsHttp
{
  VN_IID(ITraitementRechercheAutresConfigClientsHttp, "{4CB89181-A2C1-4B2A-A87E-E9E221CEF13F}");
  virtual TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() = 0;
  virtual TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() = 0;
};

class TTraitementTestConfigClientsHttp : public TTraitementConfigClientsHttp, public ITraitementTestConfigClientsHttp
{
  VN_CLASSE(TTraitementTestConfigClientsHttp, TTraitementConfigClientsHttp, ITraitementTestConfigClientsHttp, ITraitementConfigClientsHttp)
public:
  TTraitementTestConfigClientsHttp(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                   const TypeConfigClientsHttp& AConfig)
      : TTraitementConfigClientsHttp(std::move(AReveilThread)),
        FTraitements(std::make_unique<TTraitementsTestsElemConfigClientsHttp>(AThreadConfig, AConfig))
  {}

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }
  TypeTabResultatsTestsConfigClientsHttp GetTabResultats() override { return DupliquerTabResultatsTests(FTabResultats); }
  TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override { return DupliquerTabDemandesAuthProxy(FTabDemandesAuthProxy); }

private:
  std::unique_ptr<TTraitementsTestsElemConfigClientsHttp> FTraitements;
  TypeTabResultatsTestsConfigClientsHttp FTabResultats;
  TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

class TTraitementRechercheAutresConfigClientsHttp : public TTraitementConfigClientsHttp, public ITraitementRechercheAutresConfigClientsHttp
{
  VN_CLASSE(TTraitementRechercheAutresConfigClientsHttp, TTraitementConfigClientsHttp, ITraitementRechercheAutresConfigClientsHttp,
            ITraitementConfigClientsHttp)
public:
  TTraitementRechercheAutresConfigClientsHttp(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                              CURLSH* AHandleSession, const TypeConfigClientsHttp& AConfigInit)
      : TTraitementConfigClientsHttp(std::move(AReveilThread)),
        FTraitementsAutoProxy(std::make_unique<TTraitementsAutoProxyTabUrlConfigClientsHttp>(AThreadConfig, AHandleSession)),
        FTraitementsTest(std::make_unique<TTraitementsTestTabProxiesClientsHttp>(AThreadConfig, AConfigInit))
  {}

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }
  TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() override { return DupliquerTabPropositionsModif(FTabPropositions); }
  TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override { return DupliquerTabDemandesAuthProxy(FTabDemandesAuthProxy); }

private:
  std::unique_ptr<TTraitementsAutoProxyTabUrlConfigClientsHttp> FTraitementsAutoProxy;
  std::unique_ptr<TTraitementsTestTabProxiesClientsHttp> FTraitementsTest;
  TypeTabPropositionsModifConfigClientsHttp FTabPropositions;
  TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};
