#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Hexa.h"

#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

namespace
{
// Keeps what a proxy sends and answers with prepared bytes.
class TInvocateurEnregistreur : public TObjetInterfacable, public IInvocateurService
{
  VN_CLASSE(TInvocateurEnregistreur, TObjetInterfacable, IInvocateurService)
public:
  TInvocateurEnregistreur() : TObjetInterfacable(true) {}
  int32_t GetTypeDeClient() override { return 128; }
  bool EstSansReponse() override { return false; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  void Invoquer(TBytes& AReponse, const TGUID& AGuid, int32_t AIndiceMethode, TBytes& AParametres, int32_t, bool) override
  {
    Guid = AGuid;
    Indice = AIndiceMethode;
    Parametres = AParametres;
    AParametres.clear();
    AReponse = Reponse;
  }
  TGUID Guid;
  int32_t Indice = 0;
  TBytes Parametres, Reponse;
};

std::string Hexa(const TBytes& AOctets)
{
  return TableauOctetsEnHexa(AOctets, true);
}

class ContratsServeursAdministresTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclarerServicesContratsServeursAdministres(); }
  template <class I>
  IPtr<I> Service(IPtr<TInvocateurEnregistreur>& AInvocateur)
  {
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<I>(), 128, false, nullptr));
    AInvocateur = IPtr<TInvocateurEnregistreur>(Creer<TInvocateurEnregistreur>());
    LProxy->SetInvocateur(IPtr<IInvocateurService>(AInvocateur.get()));
    Liste.AjouterProxy(LProxy);
    return Liste.GetService<I>();
  }
  void TearDown() override { Liste.Vider(); }
  TListeProxiesServicesInvocables Liste;
};
} // namespace

TEST_F(ContratsServeursAdministresTest, NumerotationDesMethodes)
{
  struct { IPtr<IInfoServiceInvocable> Info; std::vector<const char*> Noms; } const CCas[] = {
    {DecrireService<IServiceASAuthentificationAsync>(), {"SeDeloguer"}},
    {DecrireService<IServiceRechercheSauvegardeArchivage>(), {"GetListeBases", "GetInfosBase"}},
    {DecrireService<IAbonneListeServeursAdministresADistance>(),
     {"SurAjoutServeurAdministreADistance", "SurModificationServeurAdministreADistance",
      "SurSuppressionServeurAdministreADistance"}},
  };
  for (const auto& C : CCas) {
    ASSERT_EQ(C.Info->GetNombreMethodes(), static_cast<int32_t>(3 + C.Noms.size()));
    for (size_t i = 0; i < C.Noms.size(); ++i) EXPECT_EQ(C.Info->GetMethode(static_cast<int32_t>(3 + i))->Nom, C.Noms[i]);
  }
}

TEST_F(ContratsServeursAdministresTest, OctetsDUnAppel)
{
  IPtr<TInvocateurEnregistreur> LInvocateur;
  IPtr<IServiceRechercheSauvegardeArchivage> LService = Service<IServiceRechercheSauvegardeArchivage>(LInvocateur);
  LInvocateur->Reponse = {0x01, 0x00, 0x00, 0x00, 'x', 0x01};
  std::string LCarte;
  EXPECT_TRUE(LService->GetInfosBase("b.sauv", "b", LCarte));
  EXPECT_EQ(LCarte, "x");
  EXPECT_EQ(LInvocateur->Guid, IServiceRechercheSauvegardeArchivage::IID);
  EXPECT_EQ(LInvocateur->Indice, 4);
  // Two counted UTF-8 strings; the out identity card travels only in the answer.
  EXPECT_EQ(Hexa(LInvocateur->Parametres), "06000000622E73617576" "01000000" "62");

  std::vector<std::string> LNoms;
  std::vector<int32_t> LIndex;
  std::vector<double> LDates;
  // The out arrays come back from the last to the first; one file found: "f", mask 0, date 2.0.
  LInvocateur->Reponse = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'f'};
  LService->GetListeBases({"C:\\*.sauv"}, {1}, LNoms, LIndex, LDates);
  EXPECT_EQ(LInvocateur->Indice, 3);
  // Open arrays: the highest index, then the elements.
  EXPECT_EQ(Hexa(LInvocateur->Parametres), "00000000" "09000000433A5C2A2E73617576" "00000000" "01");
  EXPECT_EQ(LNoms, (std::vector<std::string>{"f"}));
  EXPECT_EQ(LIndex, (std::vector<int32_t>{0}));
  EXPECT_EQ(LDates, (std::vector<double>{2.0}));
}
