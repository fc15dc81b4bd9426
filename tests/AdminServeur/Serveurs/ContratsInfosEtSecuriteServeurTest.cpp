/*
 * Pins down the binary contract of three remote services: the order of their methods and the exact
 * bytes of their parameters and results. Calls made through a service obtained from Appels end in
 * a recording invoker, where the tests read the interface identifier, the method index and the
 * parameters in hexadecimal. A reply is loaded into Reponse before the call that has to decode it.
 * For the notification, which travels the other way, ExecuterSur plays raw bytes into a local
 * implementation. Integers are little endian, and lists and strings start with a 32-bit count.
 */
#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "tests/CommunProduits/Parametres/AppelsEnregistres.h"

namespace
{
// Invocateur() gives the one recorder held by Appels, which shows the latest call; the checks on a
// call must therefore come before the next call.
class ContratsInfosEtSecuriteServeurTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // SetUp runs before each test, so within one process these declarations are repeated and must
    // bear it.
    DeclarerServicesI_ServiceInfosServeur();
    DeclarerServicesI_ServiceSecuriteServeurTCP();
  }
  TAppelsEnregistres Appels;
  TInvocateurEnregistreur& Invocateur() { return *Appels.Invocateur; }
};

// {00000001-0000-0000-0000-000000000002} as it travels.
const char* const CGuidHexa = "01000000"
                              "0000"
                              "0000"
                              "0000000000000002";
// Same value as CGuidHexa: the first field, 00000001, travels as the little-endian integer
// 01000000, while the last eight bytes keep their order and leave the 02 at the end.
const TGUID CGuid = TGUID::Depuis("{00000001-0000-0000-0000-000000000002}");
}  // namespace

// The position of a name fixes the index on the wire. Numbering starts at 3, so
// GetInfosClientsConnectes is 3 and GetIdentServeurDonnees, the seventh, is 9. Inserting or moving
// a method shifts the ones after it and breaks the exchange with a peer that kept the former
// order.
TEST_F(ContratsInfosEtSecuriteServeurTest, NumerotationDesMethodes)
{
  struct
  {
    IPtr<IInfoServiceInvocable> Info;
    std::vector<std::string> Noms;
  } const CCas[] = {
    {DecrireService<IServiceInfosServeur>(),
     {"GetInfosClientsConnectes", "DeconnecterClientConnecte", "DemanderInfosClients", "NombreClientsConnectes", "GetModeExclusifServeur",
      "SetNotifInfosClients", "GetIdentServeurDonnees"}},
    {DecrireService<INotifInfosClients>(), {"DemandeInfosClients"}},
    {DecrireService<IServiceSecuriteServeurTCP>(),
     {"GetModePasDeBlackListage", "GetModeBlackListageMachine", "GetListePostesConnectes", "GetDatesSaturation", "GetNiveauSecurite",
      "GetParametres", "SetModePasDeBlackListage", "SetModeBlackListageMachine", "SetNiveauSecurite", "SetOptionsSecurite",
      "SetInterdictionApplication", "SetBlocsIpBlacklistage", "EffacerBlackList"}},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(NomsMethodes(C.Info), C.Noms) << C.Info->GetNomService();
}

TEST_F(ContratsInfosEtSecuriteServeurTest, ClientsConnectes)
{
  IPtr<IServiceInfosServeur> LService = Appels.Service<IServiceInfosServeur>();
  // Sixteen bytes of GUID, then the enumeration in a single byte holding its ordinal, 11 (0B).
  LService->DeconnecterClientConnecte(CGuid, MDA_BaseProduitNonExposee);
  EXPECT_EQ(Invocateur().Guid, IServiceInfosServeur::IID);
  EXPECT_EQ(Invocateur().Indice, 4);
  EXPECT_EQ(Hexa(Invocateur().Parametres), std::string(CGuidHexa) + "0B");

  LService->DemanderInfosClients({{CGuid, "p"}});
  EXPECT_EQ(Invocateur().Indice, 5);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "01000000" + std::string(CGuidHexa) + "0100000070");

  // One row, field by field in the servers' order; the outs come back from the last to the first.
  const std::string LLigne = std::string("FEFFFFFF"
                                         "01"
                                         "00"
                                         "01"
                                         "07000000"
                                         "01") +
    CGuidHexa + CGuidHexa +
    "2A000000"
    "01"
    "02"
    "03"
    "0100000061"
    "0100000062"
    "0100000063"
    "0100000064"
    "0100000065"
    "04"
    "09"
    "0000000000000440"
    "01"
    "00"
    "0100000031"
    "0100000032"
    "0100000033"
    "0100000034"
    "0100000035"
    "0100000036"
    "0100000037"
    "02"
    "02000000"
    "E8070000"
    "01000000";
  // The row list comes first, with its count of 1, and the last 01 is LExclusif, declared before
  // the list.
  Invocateur().Reponse = OctetsDeHexa("01000000" + LLigne + "01");
  bool LExclusif = false;
  TAffUtilisateurConnecteDynArray LLignes;
  LService->GetInfosClientsConnectes({FAS_ClientHttp}, LExclusif, LLignes);
  EXPECT_EQ(Invocateur().Indice, 3);
  // Only the input travels out: a set is sent as a bit mask, here bit 1 alone, hence 02.
  EXPECT_EQ(Hexa(Invocateur().Parametres), "02");
  EXPECT_TRUE(LExclusif);
  ASSERT_EQ(LLignes.size(), 1u);
  const TypeAffUtilisateurConnecte& L = LLignes[0];
  EXPECT_EQ(L.ValeurTri, -2);
  EXPECT_TRUE(L.Visible && !L.Deploye && L.Deployable && L.ConnexionDirecte);
  EXPECT_EQ(L.Pere, 7u);
  EXPECT_EQ(L.IdSession, CGuid);
  EXPECT_EQ(L.IdentUtilisateur, 42u);
  EXPECT_EQ(L.GenreClient, static_cast<TypeGenreApplicationVarne>(1));
  EXPECT_EQ(L.Statut, AutoriseConsult);
  EXPECT_EQ(L.Produit, PVN_BREVANE);
  // Five strings of one distinct letter each, so a single comparison also catches two fields read
  // in the wrong order.
  EXPECT_EQ(L.Poste + L.Espace + L.StrVersion + L.StrIdentite + L.StrBase, "abcde");
  EXPECT_EQ(L.GenreBaseDemandee, GBD_BaseSauvegarde);
  EXPECT_EQ(L.GenreUtilisateur, 9);
  // 0000000000000440 is the little-endian double 0x4004000000000000, which is 2.5.
  EXPECT_EQ(L.HeureConnexion, 2.5);
  EXPECT_TRUE(L.ModeExclusif && !L.ModeExclusifVerrouille);
  // The row carries seven display strings, "1" to "7"; finding "7" here shows that this column
  // takes the last one.
  EXPECT_EQ(L.StrAffiche[TCUC_Appli], "7");
  EXPECT_EQ(L.GenreCumul, gcuc_mode);
  EXPECT_EQ(L.Version.Numeros, (std::vector<uint32_t>{2024, 1}));

  Invocateur().Reponse = OctetsDeHexa("FFFFFFFF");
  EXPECT_EQ(LService->GetIdentServeurDonnees(), 0xFFFFFFFFu);
  EXPECT_EQ(Invocateur().Indice, 9);
}

namespace
{
// Keeps the list it receives, so the test can look at what was decoded once the call is over.
class TNotifInfosClientsEssai : public TObjetInterfacable, public INotifInfosClients
{
  VN_CLASSE(TNotifInfosClientsEssai, TObjetInterfacable, INotifInfosClients)
public:
  TNotifInfosClientsEssai() : TObjetInterfacable(true) {}
  void DemandeInfosClients(TypeSessionsClients AClientsSuspects) override { Recus = std::move(AClientsSuspects); }
  TypeSessionsClients Recus;
};
}  // namespace

// The server asks the console about the sessions it suspects.
TEST_F(ContratsInfosEtSecuriteServeurTest, DemandeDInfosClients)
{
  IPtr<TNotifInfosClientsEssai> LNotif(Creer<TNotifInfosClientsEssai>());
  // Two sessions with the same GUID; the second has an empty name, sent as a zero length with no
  // bytes after it.
  TBytes LParametres = OctetsDeHexa("02000000" + std::string(CGuidHexa) + "0100000070" + CGuidHexa + "00000000");
  EXPECT_TRUE(ExecuterSur<INotifInfosClients>(LNotif.get(), 3, LParametres).empty());
  ASSERT_EQ(LNotif->Recus.size(), 2u);
  EXPECT_EQ(LNotif->Recus[0].IdSession, CGuid);
  EXPECT_EQ(LNotif->Recus[0].NomPoste, "p");
  EXPECT_EQ(LNotif->Recus[1].NomPoste, "");
  // A count beyond the bytes is refused, not trusted.
  EXPECT_THROW(ExecuterSur<INotifInfosClients>(LNotif.get(), 3, OctetsDeHexa("FFFFFF7F")), Exception);
}

TEST_F(ContratsInfosEtSecuriteServeurTest, SecuriteTCP)
{
  IPtr<IServiceSecuriteServeurTCP> LService = Appels.Service<IServiceSecuriteServeurTCP>();
  TypeBlocsIpBlacklistage LBlocs;
  LBlocs[ParametreSecurite_AdresseClient].push_back(TypeBlocIp::Create({192, 168, 1, 77}, 24));
  LService->SetBlocsIpBlacklistage(LBlocs);
  EXPECT_EQ(Invocateur().Guid, IServiceSecuriteServeurTCP::IID);
  EXPECT_EQ(Invocateur().Indice, 14);
  // Nine lists, one per kind of address; only the clients' holds a block.
  std::string LAttendu;
  // Seven empty lists precede the clients' one, which is the eighth; the closing 00000000 of
  // LAttendu is the ninth. Each address carries its own length of 4.
  for (int i = 0; i < 7; ++i)
    LAttendu += "00000000";
  LAttendu += "01000000"
              "04000000C0A80100"
              "04000000C0A801FF"
              "18000000"
              "00000000";
  EXPECT_EQ(Hexa(Invocateur().Parametres), LAttendu);

  // The outs from the last to the first: consistent, the blocks, the ban word, two flags, the level.
  Invocateur().Reponse = OctetsDeHexa("01" + LAttendu +
                                      "21000000"
                                      "00"
                                      "01"
                                      "03000000");
  // Matched with the reply from its end: 03000000 is LNiveau, 01 LFiltrage, 00 LParInterdiction,
  // 21000000 (33) LInterdiction, then LAttendu fills LLus and the leading 01 is LConsistant.
  int32_t LNiveau = 0;
  bool LFiltrage = false, LParInterdiction = false, LConsistant = false;
  TypeParametreInterdictionApplication LInterdiction;
  TypeBlocsIpBlacklistage LLus;
  LService->GetParametres(LNiveau, LFiltrage, LParInterdiction, LInterdiction, LLus, LConsistant);
  EXPECT_EQ(Invocateur().Indice, 8);
  EXPECT_EQ(LNiveau, 3);
  EXPECT_TRUE(LFiltrage);
  EXPECT_FALSE(LParInterdiction);
  EXPECT_EQ(LInterdiction.FValeur, 33u);
  EXPECT_EQ(LLus, LBlocs);
  EXPECT_TRUE(LConsistant);

  Invocateur().Reponse = OctetsDeHexa("01000000"
                                      "04000000C0A8014D"
                                      "0100000078"
                                      "01"
                                      "02000000"
                                      "03000000"
                                      "0500000000000000");
  TIPPostesConnectesDynArray LPostes = LService->GetListePostesConnectes();
  EXPECT_EQ(Invocateur().Indice, 5);
  ASSERT_EQ(LPostes.size(), 1u);
  EXPECT_EQ(LPostes[0].IP, (std::vector<uint8_t>{192, 168, 1, 77}));
  EXPECT_EQ(LPostes[0].IdentifiantMachine, "x");
  EXPECT_TRUE(LPostes[0].EnBlackListe);
  EXPECT_EQ(LPostes[0].NombreSuspension, 2u);
  EXPECT_EQ(LPostes[0].PointBlackList, 3u);
  EXPECT_EQ(LPostes[0].TickcountDernierEvenement, 5);

  LService->SetOptionsSecurite(true, false);
  EXPECT_EQ(Invocateur().Indice, 12);
  // Inputs go in declared order, unlike the outs: true then false gives 01 then 00.
  EXPECT_EQ(Hexa(Invocateur().Parametres), "0100");
}
