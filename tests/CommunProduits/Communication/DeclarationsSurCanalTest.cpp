// Declarations between two interlocutors over real channel intermediaries: the bytes of the
// messages go through the wire formats and the test service communications' byte pipe.

#include <gtest/gtest.h>

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "tests/CommunProduits/Communication/CanalEssai.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"

namespace
{
struct TBout
{
  IPtr<TServiceCommunicationEssai> Service{Creer<TServiceCommunicationEssai>(false)};
  IPtr<TConnecteurServiceCommunication> Connecteur{Creer<TConnecteurServiceCommunication>(
    IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr)),
    ProtocoleCommunication)};
  IPtr<TInterlocuteurServiceCommunication> Interlocuteur;
  explicit TBout(uint32_t ARoles)
  {
    Connecteur->AttacherServiceCommunication(IPtr<IServiceCommunication>(Service));
    Interlocuteur = IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(
      ARoles, IPtr<IConnecteurServiceCommunication>(Connecteur), nullptr, false, nullptr, nullptr));
    Interlocuteur->SetConnecteurActif(true);
  }
  ~TBout()
  {
    Service->Pair = nullptr;
    Interlocuteur->Fermer();
  }
  // The channel intermediary that the route of AId goes through.
  IPtr<IIntermediaireCommunication> Canal(const TGUID& AId) const
  {
    TypeInfoRoutageInterlocuteur LRoute;
    if (!Interlocuteur->TryGetRoute(AId, LRoute))
      return nullptr;
    return Interroger<IIntermediaireCommunication>(LRoute.Intermediaire);
  }
};
}  // namespace

TEST(DeclarationsSurCanal, DeuxInterlocuteursSeDeclarentEtSAppellentParLeursImages)
{
  DefinirClePartageeCommunication(TBytes(32, 0x5A));
  DeclarerServicesServicesInterlocuteurEssai();
  TBout C(1024u), S(2u);
  Creer<TServiceCalculEssai>(S.Interlocuteur->GetListeProxies(), S.Interlocuteur.get());
  C.Service->Pair = S.Service.get();
  C.Service->CanalChezPair = 2;
  S.Service->Pair = C.Service.get();
  S.Service->CanalChezPair = 1;
  C.Service->Thread->TraiterOuvertureCanal(1, R"({"type":"canal"})");
  S.Service->Thread->TraiterOuvertureCanal(2, R"({"type":"canal"})");
  for (int i = 0; i < 4; ++i)
    PomperEtapesInactivite();

  // Each side stands for the other by an image reached through its channel.
  TypeInfoRoutageInterlocuteur LRoute;
  ASSERT_TRUE(C.Interlocuteur->TryGetRoute(S.Interlocuteur->GetIdentifiant(), LRoute));
  TInterlocuteur* LImageS = LRoute.Cible;
  ASSERT_TRUE(LImageS && LImageS->EstImage());
  EXPECT_EQ(LImageS->GetRoles(), 2u);
  ASSERT_TRUE(S.Interlocuteur->TryGetRoute(C.Interlocuteur->GetIdentifiant(), LRoute));
  EXPECT_TRUE(LRoute.Cible && LRoute.Cible->EstImage());
  EXPECT_TRUE(C.Service->Fermetures.empty());
  EXPECT_TRUE(S.Service->Fermetures.empty());

  // Once the session secret is on both ends, the image loads the server's proxies and calls.
  const TBytes LSecret{'s', 'e', 'c', 'r', 'e', 't'};
  ASSERT_TRUE(C.Canal(S.Interlocuteur->GetIdentifiant()));
  ASSERT_TRUE(S.Canal(C.Interlocuteur->GetIdentifiant()));
  C.Canal(S.Interlocuteur->GetIdentifiant())->RecevoirDonneesCanal(LSecret);
  S.Canal(C.Interlocuteur->GetIdentifiant())->RecevoirDonneesCanal(LSecret);
  LImageS->InitialiserProxies(nullptr);
  IPtr<IServiceCalculEssai> LCalcul = LImageS->GetListeProxies()->GetService<IServiceCalculEssai>();
  ASSERT_TRUE(LCalcul);
  EXPECT_EQ(LCalcul->Additionner(30, 12), 42);
  EXPECT_EQ(LCalcul->Appelant(), LImageS->GetIdentifiant());
  LCalcul = nullptr;

  // The server's channel closes: the console forgets the server and its image.
  C.Service->Thread->TraiterFermetureCanal(1);
  for (int i = 0; i < 2; ++i)
    PomperEtapesInactivite();
  EXPECT_FALSE(C.Interlocuteur->TryGetRoute(S.Interlocuteur->GetIdentifiant(), LRoute));
  EXPECT_EQ(C.Interlocuteur->NombreRoutes(), 1u);
}
