// The publication settings of the program with several consoles logged in: the changes that
// would cut the others off are refused with their count unless the caller waives the check.

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"

namespace
{
class PublicationServeurDemoReseau : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PreparerConsoleEssai();
    DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
    Serveur = std::make_unique<TServeurDemoLance>();
  }
  std::unique_ptr<TConsoleDistante> Connecter(bool ATcp, uint16_t APort = 0)
  {
    auto LConsole = std::make_unique<TConsoleDistante>(ATcp, *Serveur, APort ? APort : Serveur->PortTCP());
    EXPECT_TRUE(LConsole->Console) << "aucun serveur déclaré sur le canal";
    return LConsole;
  }
  std::unique_ptr<TServeurDemoLance> Serveur;
};

// The refusal as the console rebuilds it: its class, message and count of connected clients.
std::string Refus(const std::function<void()>& AAppel)
{
  try {
    AAppel();
  } catch (const EErreurArretMiseEnServiceClientsConnectesHlv& E) {
    return std::string(E.ClassName()) + "|" + std::to_string(E.GetDecompteSessions().NbClientsLourd) + "|" + E.Message;
  } catch (const Exception& E) {
    return std::string(E.ClassName()) + ": " + E.Message;
  }
  return "aucune exception";
}
}  // namespace

TEST_F(PublicationServeurDemoReseau, UnChangementQuiCouperaitLesAutresConsolesEstRefuseSaufSansVerification)
{
  uint16_t LNouveauPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
  {
    std::unique_ptr<TConsoleDistante> LPremiere = Connecter(false);
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(LPremiere->Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    LPremiere->Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    IPtr<IServiceASConfCommunication> LConf = LPremiere->Console->Service<IServiceASConfCommunication>();
    IPtr<IServiceASPublicationData> LPublication = LPremiere->Console->Service<IServiceASPublicationData>();
    // Alone, the check finds nobody else.
    LPublication->Publier({});
    LPublication->Depublier(TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));
    LPublication->Publier({});

    std::unique_ptr<TConsoleDistante> LSeconde = Connecter(true);
    ASSERT_TRUE(LSeconde->Console);
    LSeconde->Console->SeLoguer("admin", "secret42x");
    const std::string LAttendu = "EErreurArretMiseEnServiceClientsConnectesHlv|1|Un utilisateur est connecté.\r\n";
    const TypeContexteDepublication LAvecVerification(MDA_ArretFonctionServeur, true, true);
    const std::vector<std::pair<const char*, std::function<void()>>> LAppels = {
      {"SetPortTCP", [&] { LConf->SetPortTCP(LNouveauPort, LAvecVerification); }},
      {"SetIPv6", [&] { LConf->SetIPv6(true, LAvecVerification); }},
      {"Depublier", [&] { LPublication->Depublier(LAvecVerification); }},
    };
    for (const auto& [LNom, LAppel] : LAppels)
      EXPECT_EQ(Refus(LAppel).rfind(LAttendu, 0), 0u) << LNom << " : " << Refus(LAppel);
    // Nothing changed.
    TypeParametresConfCommunication LParametres;
    TypeEtatActivationCommunication LEtat;
    LConf->GetInfos(LParametres, LEtat);
    EXPECT_EQ(LParametres.PortTCP, Serveur->PortTCP());
    EXPECT_FALSE(LParametres.IPv6);
    EXPECT_TRUE(LPublication->GetEstPublie());
    // Without the check, the change is made.
    LConf->SetPortTCP(LNouveauPort, TypeContexteDepublication(MDA_ArretFonctionServeur, true, false));
    LConf->GetInfos(LParametres, LEtat);
    EXPECT_EQ(LParametres.PortTCP, LNouveauPort);
  }
  Serveur->Redemarrer();
  std::unique_ptr<TConsoleDistante> LDistante = Connecter(true, LNouveauPort);
  ASSERT_TRUE(LDistante->Console);
  LDistante->Console->SeLoguer("admin", "secret42x");
}
