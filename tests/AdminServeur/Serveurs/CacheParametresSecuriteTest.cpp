#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASCacheParametresSecurite.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurEssai.h"
#include "ServiceSecuriteEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
TPosteEssai Poste(std::vector<uint8_t> AIP, std::string AMachine, bool AEnBlackListe)
{
  return {std::move(AIP), std::move(AMachine), AEnBlackListe, AEnBlackListe ? 2u : 0u};
}

TValeursSecuriteEssai ValeursA()
{
  TValeursSecuriteEssai V;
  V.Niveau = 3;
  V.Filtrage = true;
  V.ParInterdiction = true;
  V.Interdiction = 0x21;
  V.Blocs[ParametreSecurite_AdresseControlee].push_back(TypeBlocIp::Create({10, 0, 0, 0}, 8));
  V.Blocs[ParametreSecurite_AdresseClientEchangeData].push_back(TypeBlocIp::Create({192, 168, 1, 0}, 24));
  V.Blocs[ParametreSecurite_AdresseClientEchangeData].push_back(TypeBlocIp::Create({192, 168, 2, 0}, 24));
  V.Consistant = true;
  V.Postes = {Poste({192, 168, 1, 77}, "poste-a", true), Poste({10, 1, 2, 3}, "poste-b", false)};
  V.Dates = {46000.5, 46001.25};
  return V;
}

// Every value differs from ValeursA, lists included (fewer elements, other indexes, none).
TValeursSecuriteEssai ValeursB()
{
  TValeursSecuriteEssai V;
  V.Niveau = 1;
  V.Interdiction = 0x4;
  V.Blocs[ParametreSecurite_AdresseServeur].push_back(TypeBlocIp::Create({172, 16, 0, 0}, 12));
  V.Postes = {Poste({172, 16, 0, 9}, "poste-c", false)};
  return V;
}

// A managed server whose interlocutors by role are set by the test.
class TServeurRolesEssai : public TServeurEssai
{
  VN_CLASSE(TServeurRolesEssai, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override
  {
    FRolesDemandes.push_back(ARole);
    auto it = FInterlocuteurs.find(ARole);
    return it != FInterlocuteurs.end() ? it->second : nullptr;
  }
  std::map<uint32_t, IPtr<IInterface>> FInterlocuteurs;
  std::vector<uint32_t> FRolesDemandes;
};

IPtr<IInterface> I(const IPtr<TInterlocuteur>& A) { return IPtr<IInterface>(static_cast<IInterlocuteur*>(A.get())); }

class CacheParametresSecuriteTest : public ::testing::Test
{
protected:
  static constexpr int32_t CRoleServeur = 2;

  void SetUp() override
  {
    AttenteConsoleDeTest();
    // The server process's interlocutor publishes the service; the console reaches it through
    // its image, whose proxies are loaded from the server as on a connection.
    FDistant = Creer<TInterlocuteur>(1024u, nullptr);
    PublierServiceSecuriteEssai(FDistant->GetListeProxies(), &FEtat);
    TGUID LOrigine = FDistant->GetIdentifiant();
    FImage = Creer<TInterlocuteur>(1024u, IPtr<IConnecteurInterlocuteur>(Creer<TConnecteurImageEssai>()), nullptr, false, nullptr, nullptr,
                                   true, &LOrigine);
    RelierInterlocuteurs(FImage.get(), FDistant.get());
    FImage->InitialiserProxies(nullptr);
    ASSERT_TRUE(FImage->ProxiesInitialises());

    FServeur = Creer<TServeurRolesEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(),
                                         false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->FInterlocuteurs[CRoleServeur] = I(FImage);
    FCache = Creer<TGestionASCacheParametresSecurite>(FServeur.get(), CRoleServeur);
  }
  void TearDown() override
  {
    FCache = nullptr;
    FServeur = nullptr;
    FTraitements->Vider();
    for (const IPtr<TInterlocuteur>& L : {FImage, FDistant, FLocal})
      if (L)
        L->Fermer();
  }

  // The cache's whole content, compared with what the server gave.
  void VerifierCache(const TValeursSecuriteEssai& AAttendu, const char* AContexte)
  {
    SCOPED_TRACE(AContexte);
    TValeursSecuriteEssai L = ContenuCache(*FCache);
    EXPECT_EQ(L.Niveau, AAttendu.Niveau);
    EXPECT_EQ(L.Filtrage, AAttendu.Filtrage);
    EXPECT_EQ(L.ParInterdiction, AAttendu.ParInterdiction);
    EXPECT_EQ(L.Interdiction, AAttendu.Interdiction);
    EXPECT_EQ(L.Blocs, AAttendu.Blocs);
    EXPECT_EQ(L.Consistant, AAttendu.Consistant);
    EXPECT_EQ(FCache->GetNiveauSecurite(), AAttendu.Niveau);
    EXPECT_EQ(FCache->GetConsistant(), AAttendu.Consistant);
    ASSERT_EQ(L.Postes.size(), AAttendu.Postes.size());
    for (size_t i = 0; i < L.Postes.size(); ++i)
      EXPECT_TRUE(L.Postes[i] == AAttendu.Postes[i]) << "poste " << i << " : " << L.Postes[i].Machine;
    EXPECT_EQ(L.Dates, AAttendu.Dates);
  }
  const std::vector<std::string> CLecture{"GetParametres", "GetListePostesConnectes", "GetDatesSaturation"};

  TMessagesConsoleInstalles FMessages;
  TEtatServiceSecuriteEssai FEtat;  // before the interlocutors, which hold the service
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TInterlocuteur> FDistant, FImage, FLocal;
  IPtr<TServeurRolesEssai> FServeur;
  TGestionASCacheParametresSecurite* FCache = nullptr;  // owned by the server
};
}  // namespace

TEST_F(CacheParametresSecuriteTest, LAdaptateurSeRecenseSousLaClasseDuCacheEtPrendLInterlocuteurDeSonRole)
{
  // The pages find it under the cache's class, not under its own.
  EXPECT_EQ(FServeur->Get_<TGestionCacheParametresSecurite>(), FCache);
  EXPECT_EQ(FServeur->Get_<TGestionASCacheParametresSecurite>(), nullptr);
  EXPECT_EQ(FCache->GetRole(), CRoleServeur);

  IPtr<IInterlocuteur> LInterlocuteur;
  ASSERT_TRUE(FCache->GetInterlocuteur(LInterlocuteur));
  EXPECT_EQ(LInterlocuteur.get(), static_cast<IInterlocuteur*>(FImage.get()));
  EXPECT_EQ(FServeur->FRolesDemandes, std::vector<uint32_t>{2u});
  EXPECT_TRUE(ServiceSecuriteObtenu(*FCache));

  // Refreshed with the adapters (priority list), before the pages: a pass without them leaves it.
  FServeur->ActiverActualisation(true);
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_TRUE(FEtat.Appels.empty());
  FEtat.Valeurs = ValeursA();
  FServeur->ForcerActualisation(true, 0, 0);
  EXPECT_EQ(FTraitements->Traiter(), 1);
  EXPECT_EQ(FEtat.Appels, CLecture);
  VerifierCache(ValeursA(), "après la passe d'actualisation");

  // A failing re-read stays inside the refresh pass.
  FEtat.MethodeEnEchec = "GetParametres";
  FServeur->ForcerActualisation(true, 0, 0);
  EXPECT_EQ(FTraitements->Traiter(), 1);
  VerifierCache(ValeursA(), "après une passe en échec");
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST_F(CacheParametresSecuriteTest, UneRelectureRemplaceChaqueValeurEnEntier)
{
  VerifierCache(TValeursSecuriteEssai{}, "avant toute lecture");

  FEtat.Valeurs = ValeursA();
  FCache->Relire();
  EXPECT_EQ(FEtat.Appels, CLecture);
  VerifierCache(ValeursA(), "première lecture");

  // Nothing of the first read survives the second: lists shorter, elsewhere, or empty.
  FEtat.Valeurs = ValeursB();
  FCache->Actualiser();
  VerifierCache(ValeursB(), "seconde lecture");

  FEtat.Valeurs = TValeursSecuriteEssai{};
  FCache->Relire();
  VerifierCache(TValeursSecuriteEssai{}, "serveur vide");
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST_F(CacheParametresSecuriteTest, SansInterlocuteurNiServiceRienNEstLuNiEfface)
{
  FEtat.Valeurs = ValeursA();
  FCache->Relire();
  FEtat.Appels.clear();
  FEtat.Valeurs = ValeursB();

  // An interlocutor that publishes nothing of the kind: its proxies hold only its own services.
  FLocal = Creer<TInterlocuteur>(1024u, nullptr);
  struct
  {
    const char* Cas;
    std::map<uint32_t, IPtr<IInterface>> Interlocuteurs;
  } const CCas[] = {
    {"aucun interlocuteur", {}},
    {"interlocuteur d'un autre rôle", {{4u, I(FImage)}}},
    {"interlocuteur sans le service", {{2u, I(FLocal)}}},
    {"objet qui n'est pas un interlocuteur", {{2u, IPtr<IInterface>(static_cast<ICollectionAffichage*>(Creer<TCollectionEssai>()))}}},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Cas);
    FServeur->FInterlocuteurs = C.Interlocuteurs;
    EXPECT_FALSE(ServiceSecuriteObtenu(*FCache));
    FCache->Relire();
    EXPECT_FALSE(FCache->EffacerBlackList());
    EXPECT_TRUE(FEtat.Appels.empty());
    VerifierCache(ValeursA(), C.Cas);
    EXPECT_TRUE(FMessages.Boites().empty());
  }
  IPtr<IInterlocuteur> LInterlocuteur;
  FServeur->FInterlocuteurs.clear();
  EXPECT_FALSE(FCache->GetInterlocuteur(LInterlocuteur));
  EXPECT_FALSE(LInterlocuteur);
}

TEST_F(CacheParametresSecuriteTest, UnAppelEnEchecRemonteEtLaisseLesValeursQuIlDevaitRemplacer)
{
  // By failing method: how many of the three reads (parameters, workstations, dates) took the new values.
  struct
  {
    const char* Methode;
    int Remplaces;
  } const CCas[] = {{"GetParametres", 0}, {"GetListePostesConnectes", 1}, {"GetDatesSaturation", 2}};
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Methode);
    FEtat.MethodeEnEchec.clear();
    FEtat.Valeurs = ValeursA();
    FCache->Relire();
    FEtat.Valeurs = ValeursB();
    FEtat.MethodeEnEchec = C.Methode;
    FEtat.Appels.clear();
    try {
      FCache->Relire();
      ADD_FAILURE() << "l'échec n'est pas remonté";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, FEtat.TexteEchec);
    }
    EXPECT_EQ(FEtat.Appels, std::vector<std::string>(CLecture.begin(), CLecture.begin() + C.Remplaces + 1));
    TValeursSecuriteEssai LAttendu = ValeursA();
    const TValeursSecuriteEssai LNouvelles = ValeursB();
    if (C.Remplaces >= 1) {
      LAttendu.Niveau = LNouvelles.Niveau;
      LAttendu.Filtrage = LNouvelles.Filtrage;
      LAttendu.ParInterdiction = LNouvelles.ParInterdiction;
      LAttendu.Interdiction = LNouvelles.Interdiction;
      LAttendu.Blocs = LNouvelles.Blocs;
      LAttendu.Consistant = LNouvelles.Consistant;
    }
    if (C.Remplaces >= 2)
      LAttendu.Postes = LNouvelles.Postes;
    VerifierCache(LAttendu, C.Methode);
  }
  // A re-read is not a user action: nothing is shown.
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST_F(CacheParametresSecuriteTest, EffacerLaListeNoireLaVideSurLeServeurPuisRelit)
{
  FEtat.Valeurs = ValeursA();
  FCache->Relire();
  ASSERT_TRUE(ContenuCache(*FCache).Postes[0].EnBlackListe);
  FEtat.Appels.clear();

  EXPECT_TRUE(FCache->EffacerBlackList());
  std::vector<std::string> LAttendus{"EffacerBlackList"};
  LAttendus.insert(LAttendus.end(), CLecture.begin(), CLecture.end());
  EXPECT_EQ(FEtat.Appels, LAttendus);
  // The control panel shows the released addresses at its next display.
  TValeursSecuriteEssai LLiberes = ValeursA();
  for (TPosteEssai& P : LLiberes.Postes) {
    P.EnBlackListe = false;
    P.NombreSuspension = 0;
  }
  VerifierCache(LLiberes, "après l'effacement");
  EXPECT_TRUE(FMessages.Boites().empty());
}

TEST_F(CacheParametresSecuriteTest, UnEffacementEnEchecEstSignaleEtNeVautPasReussite)
{
  // The server refuses the clearing: its text in a warning box without title, nothing re-read.
  FEtat.Valeurs = ValeursA();
  FCache->Relire();
  FEtat.Appels.clear();
  FEtat.Valeurs = ValeursB();
  FEtat.TexteEchec = "Effacement refusé par le serveur.";
  FEtat.MethodeEnEchec = "EffacerBlackList";
  EXPECT_FALSE(FCache->EffacerBlackList());
  EXPECT_EQ(FEtat.Appels, std::vector<std::string>{"EffacerBlackList"});
  ASSERT_EQ(FMessages.Boites().size(), 1u);
  EXPECT_EQ(FMessages.Boites()[0].Genre, "avertissement");
  EXPECT_EQ(FMessages.Boites()[0].Texte, "Effacement refusé par le serveur.");
  EXPECT_EQ(FMessages.Boites()[0].Titre, "");
  VerifierCache(ValeursA(), "effacement refusé");

  // Cleared, but the re-read fails: the clearing is done, the failure is shown, the cache
  // keeps what it had.
  FEtat.Appels.clear();
  FEtat.TexteEchec = "Lecture impossible.";
  FEtat.MethodeEnEchec = "GetParametres";
  EXPECT_TRUE(FCache->EffacerBlackList());
  EXPECT_EQ(FEtat.Appels, (std::vector<std::string>{"EffacerBlackList", "GetParametres"}));
  ASSERT_EQ(FMessages.Boites().size(), 2u);
  EXPECT_EQ(FMessages.Boites()[1].Texte, "Lecture impossible.");
  VerifierCache(ValeursA(), "relecture en échec");

  // The server is gone: its proxies went with the channel, so nothing is cleared, nor said to be.
  FEtat.MethodeEnEchec.clear();
  FEtat.Appels.clear();
  FDistant->Fermer();
  EXPECT_FALSE(FCache->EffacerBlackList());
  EXPECT_TRUE(FEtat.Appels.empty());
  EXPECT_EQ(FMessages.Boites().size(), 2u);
  VerifierCache(ValeursA(), "serveur parti");
}
