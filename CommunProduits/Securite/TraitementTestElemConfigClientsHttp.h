#pragma once
// The connectivity test of one address through a given configuration: a GET on a worker thread,
// through a session of its own that answers the proxy questions from the configuration under
// test (running automatic discovery when that configuration asks for it) and the credentials
// from the live configuration. Failures never escape: they are the test's result.

#include <string>

#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/TraitementConfigClientsHttp.h"
#include "CommunProduits/Securite/Type_DemandeAuthProxy.h"
#include "CommunProduits/Securite/Type_ResultatTestConfigClientsHttp.h"

struct ITraitementTestElemConfigClientsHttp : ITraitementConfigClientsHttp
{
  VN_IID(ITraitementTestElemConfigClientsHttp, "{1458CBCE-F65D-49B6-9606-67FCF6EA3CA2}");
  virtual std::string GetUrlTest() = 0;
  virtual TypeResultatTestConfigClientsHttp GetResultat() = 0;
  virtual TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() = 0;
};

class TThreadTestElemConfigClientsHttp : public TThreadTraitementConfigClientsHttp
{
  VN_CLASSE(TThreadTestElemConfigClientsHttp, TThreadTraitementConfigClientsHttp)
public:
  TThreadTestElemConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfig, std::string AUrlTest)
      : TThreadTraitementConfigClientsHttp(AThreadConfig), FConfig(AConfig.Dupliquer()), FUrlTest(std::move(AUrlTest))
  {}

  const TypeResultatTestConfigClientsHttp& Resultat() const { return FResultat; }
  const TypeTabDemandesAuthProxy& TabDemandesAuthProxy() const { return FTabDemandesAuthProxy; }

  // The hooks of the test session.
  [[nodiscard]] bool TryGetProxyPourServeur(CURLSH* AHandleSession, const std::string& ANomServeur, uint16_t APortTcp, bool AHttps,
                                            const IPtr<IAttente>& AAttente, std::string& AProxy);
  [[nodiscard]] bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                         TypeInfoAuthHttp& AInfoAuth);

protected:
  void Travailler() override;

private:
  TypeConfigClientsHttp FConfig;
  std::string FUrlTest;
  TypeResultatTestConfigClientsHttp FResultat;
  TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

class TSessionClientsHttpTest : public TSessionClientsHttp
{
  VN_CLASSE(TSessionClientsHttpTest, TSessionClientsHttp)
public:
  TSessionClientsHttpTest(const TypeInfoCreationSessionClientsHttp& AInfoCreation, TThreadTestElemConfigClientsHttp* AThreadTest)
      : TSessionClientsHttp(AInfoCreation), FThreadTest(AThreadTest)
  {}

  [[nodiscard]] bool TryGetProxyPourServeur(const std::string& ANomServeur, uint16_t APortTcp, bool AHttps, const IPtr<IAttente>& AAttente,
                                            std::string& AProxy) override
  {
    return FThreadTest->TryGetProxyPourServeur(Handle(), ANomServeur, APortTcp, AHttps, AAttente, AProxy);
  }
  [[nodiscard]] bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema,
                                         TypeInfoAuthHttp& AInfoAuth) override
  {
    return FThreadTest->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, AInfoAuth);
  }

private:
  TThreadTestElemConfigClientsHttp* FThreadTest;  // weak: the test thread owns the session
};

class TTraitementTestElemConfigClientsHttp : public TTraitementConfigClientsHttp, public ITraitementTestElemConfigClientsHttp
{
  VN_CLASSE(TTraitementTestElemConfigClientsHttp, TTraitementConfigClientsHttp, ITraitementTestElemConfigClientsHttp,
            ITraitementConfigClientsHttp)
public:
  TTraitementTestElemConfigClientsHttp(IPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                                       const TypeConfigClientsHttp& AConfig, const std::string& AUrlTest);
  ~TTraitementTestElemConfigClientsHttp() override;

  void Avancer(TypeConfigClientsHttp& AConfig) override;
  bool EstAcheve() override { return Acheve(); }
  std::string GetUrlTest() override { return FUrlTest; }
  TypeResultatTestConfigClientsHttp GetResultat() override { return FResultat.Dupliquer(); }
  TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override { return DupliquerTabDemandesAuthProxy(FTabDemandesAuthProxy); }

private:
  TObjetPossede<TThreadTestElemConfigClientsHttp> FThread;
  std::string FUrlTest;
  TypeResultatTestConfigClientsHttp FResultat;
  TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};
