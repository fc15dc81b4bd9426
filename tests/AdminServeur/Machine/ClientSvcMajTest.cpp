// The update client's decisions over a low-level client double that answers from its fields and
// writes down what it is asked: the version to install, and when the client without windows
// downloads, installs, raises or drops, and turns the scheduled-update notices on or off.

#include <gtest/gtest.h>

#include "AdminServeur/Machine/ImplClientSvcMajNonGraphique.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/AdminServeur/Machine/ClientSvcMajEssai.h"

namespace
{

// Pairs a client without windows with the double beneath it. BasNiveau is declared first because
// members are built in that order and Client is made from it.
struct TClient
{
  explicit TClient(const TypeVersion& ACourante)
      : BasNiveau(Creer<TBasNiveauEssai>(ACourante)), Client(Creer<TClientSvcMajNonGraphiqueSecondaire>(BasNiveau))
  {}
  IPtr<TBasNiveauEssai> BasNiveau;
  IPtr<TClientSvcMajNonGraphiqueSecondaire> Client;
};

// Checks how a requested version becomes the one to install. Latest 2024.1.2.5 shares its first
// three numbers with requested 2024.1.2 and is taken whole; latest 2024.1.3.0 does not, so
// 2024.1.2 stays. A short 2024.1 counts as 2024.1.0 and so takes 2024.1.0.9.
TEST(ClientSvcMajTest, VersionAInstaller)
{
  struct TCas
  {
    const char* Nom;
    TypeVersion Demandee, Derniere;
    bool Automatique;
    TypeVersion Attendue;
    // Empty for the special version: its fourth number, 200, makes it final as requested, and the
    // service is not asked.
    const char* Appels;
  } LCas[] = {
    {"la dernière de la même branche", {2024, 1, 2}, {2024, 1, 2, 5}, false, {2024, 1, 2, 5}, "derniere(forcee) "},
    {"une autre branche: les trois numéros", {2024, 1, 2}, {2024, 1, 3, 0}, false, {2024, 1, 2}, "derniere(forcee) "},
    {"version courte complétée de zéros", {2024, 1}, {2024, 1, 0, 9}, true, {2024, 1, 0, 9}, "derniere "},
    {"version spéciale inchangée, sans question", {2024, 1, 2, 200}, {2024, 1, 2, 5}, false, {2024, 1, 2, 200}, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TClient L({2024, 1, 0});
    L.BasNiveau->Derniere = C.Derniere;
    EXPECT_EQ(VersionAInstaller(*L.BasNiveau, C.Demandee, C.Automatique), C.Attendue);
    // The function also stores its result in the low-level client, which the later decisions read.
    EXPECT_EQ(L.BasNiveau->Meilleure, C.Attendue) << "the result is the best version";
    EXPECT_EQ(L.BasNiveau->Appels, C.Appels);
  }
}

// One decision of the client without windows: what it asks the service, whether the process is
// stopping, and the notices left.
TEST(ClientSvcMajTest, DecisionsSansFenetres)
{
  struct TCas
  {
    const char* Nom;
    bool Derniere;  // InstallerDerniereVersion, else InstallerVersion of 2024.1.5
    // ModeMaj passes over both the MajDemarrage setting and the question about a recent failure:
    // its rows have no "echoue?" in their calls. Outside that mode, an automatic decision asks
    // that question before it downloads or installs.
    bool Automatique, ConnexionPossible, MajDemarrage, ModeMaj, Disponible, EchecRecent;
    const char* Appels;
    bool Arret;
    // True in the rows that install nothing, false in those that end in a stop.
    bool Notification;
  } LCas[] = {
    {"à la main: téléchargée puis installée", false, false, true, false, false, false, false,
     "derniere(forcee) telecharger 2024.1.5 installer 2024.1.5 ", true, false},
    {"automatique, non téléchargée, connexion possible: rien", false, true, true, true, false, false, false, "derniere ", false, true},
    {"automatique, non téléchargée, connexion impossible", false, true, false, true, false, false, false,
     "derniere echoue? 2024.1.5/5 telecharger 2024.1.5 installer 2024.1.5 ", true, false},
    {"automatique, déjà téléchargée: installée sans téléchargement", false, true, true, true, false, true, false,
     "derniere echoue? 2024.1.5/5 installer 2024.1.5 ", true, false},
    {"automatique sans mise à jour au démarrage: rien", false, true, false, false, false, true, false, "derniere ", false, true},
    {"automatique après un échec récent: rien", false, true, false, true, false, true, true, "derniere echoue? 2024.1.5/5 ", false, true},
    {"mode mise à jour: installée sans regarder le réglage", false, true, true, false, true, false, false,
     "derniere telecharger 2024.1.5 installer 2024.1.5 ", true, false},
    {"dernière version à la main", true, false, true, false, false, false, false,
     "derniere(forcee) telecharger 2024.1.5 installer 2024.1.5 ", true, false},
    {"dernière version automatique sans réglage: rien", true, true, true, false, false, false, false, "derniere ", false, true},
    {"dernière version automatique, échec récent", true, true, true, true, false, false, true, "derniere echoue? 2024.1.5/5 ", false, true},
    {"dernière version en mode mise à jour", true, true, true, false, true, true, false, "derniere installer 2024.1.5 ", true, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TClient L({2024, 1, 2});
    TBasNiveauEssai& B = *L.BasNiveau;
    // Above the running 2024.1.2 and equal to the version given below, so both decisions aim at
    // the same version and can share the table.
    B.Derniere = {2024, 1, 5};
    B.Param.MajDemarrage = C.MajDemarrage;
    B.ModeMaj = C.ModeMaj;
    B.Disponible = C.Disponible;
    B.EchecRecent = C.EchecRecent;
    const bool LArret = C.Derniere ? L.Client->InstallerDerniereVersion(C.Automatique)
                                   : L.Client->InstallerVersion(TypeVersion{2024, 1, 5}, C.ConnexionPossible, C.Automatique);
    EXPECT_EQ(B.Appels, C.Appels);
    EXPECT_EQ(LArret, C.Arret);
    EXPECT_EQ(B.Notification, C.Notification);
    // Holds even in rows that install nothing, because the version is settled before the decision
    // to install it.
    EXPECT_EQ(B.Meilleure, (TypeVersion{2024, 1, 5}));
  }
}

// Beyond equal and older versions, special and ordinary ones do not replace each other: a client
// running 2024.1.2 does not take 2024.1.5.200, nor 2024.1.2.200 take 2024.1.5, though the numbers
// are higher.
TEST(ClientSvcMajTest, RienDePlusRecentCoupeLesAvis)
{
  struct TCas
  {
    const char* Nom;
    TypeVersion Courante, Demandee;
  } LCas[] = {
    {"la même version", {2024, 1, 5}, {2024, 1, 5}},
    {"une plus ancienne", {2024, 1, 5}, {2024, 1, 4}},
    {"une version spéciale pour une version ordinaire", {2024, 1, 2}, {2024, 1, 5, 200}},
    {"une version ordinaire pour une version spéciale", {2024, 1, 2, 200}, {2024, 1, 5}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TClient L(C.Courante);
    L.BasNiveau->Derniere = C.Demandee;
    // Raised first, so that finding it false afterwards shows the client turned it off.
    L.BasNiveau->Notification = true;
    EXPECT_FALSE(L.Client->InstallerVersion(C.Demandee, true, false));
    EXPECT_FALSE(L.BasNiveau->Notification);
    EXPECT_EQ(L.BasNiveau->Appels.find("installer"), std::string::npos);
  }
}

// Asked by hand, a failure reaches the caller; automatic, it is dropped and the notices resume.
TEST(ClientSvcMajTest, EchecsLevesALaMainIgnoresEnAutomatique)
{
  struct TCas
  {
    const char* Nom;
    // Applied to each new double, since a pair is built for every combination of failure, decision
    // and mode.
    std::function<void(TBasNiveauEssai&)> Preparer;
    const char* Message;
  } LCas[] = {
    {"arrêt refusé", [](TBasNiveauEssai& B) { B.RaisonRefus = "Une saisie est en cours."; }, "Une saisie est en cours."},
    {"téléchargement en échec", [](TBasNiveauEssai& B) { B.TelechargementEchoue = true; }, "Le téléchargement a échoué."},
  };
  for (const TCas& C : LCas)
    for (bool LDerniere : {false, true}) {
      SCOPED_TRACE(std::string(C.Nom) + (LDerniere ? ", dernière version" : ", version donnée"));
      for (bool LAutomatique : {false, true}) {
        TClient L({2024, 1, 2});
        L.BasNiveau->Derniere = {2024, 1, 5};
        // Takes the automatic calls as far as the failure. Without it, a version that is not
        // downloaded and a possible connection would end the decision early, and the false
        // expected below would prove nothing.
        L.BasNiveau->ModeMaj = true;
        C.Preparer(*L.BasNiveau);
        auto LDecider = [&] {
          return LDerniere ? L.Client->InstallerDerniereVersion(LAutomatique)
                           : L.Client->InstallerVersion({2024, 1, 5}, true, LAutomatique);
        };
        if (!LAutomatique) {
          try {
            LDecider();
            // Not an exception, so the catch below does not hide it.
            ADD_FAILURE() << "no failure raised";
          } catch (const Exception& E) {
            EXPECT_EQ(E.Message, C.Message);
          }
        } else {
          EXPECT_FALSE(LDecider());
          EXPECT_TRUE(L.BasNiveau->Notification);
        }
      }
    }
}

// Without the service, the query's silent abort reaches the caller of a search by hand, and of the
// given-version decision even when automatic (the version to install is computed outside the
// protection); the automatic latest-version decision drops it.
TEST(ClientSvcMajTest, ServiceInjoignable)
{
  TClient L({2024, 1, 2});
  L.BasNiveau->Injoignable = true;
  EXPECT_THROW(L.Client->RechercherMaj(), EAbort);
  EXPECT_THROW(L.Client->InstallerVersion({2024, 1, 5}, true, true), EAbort);
  EXPECT_THROW(L.Client->InstallerDerniereVersion(false), EAbort);
  EXPECT_FALSE(L.Client->InstallerDerniereVersion(true));
}

// Both settings must end at 2024.1.2.7. Following the latest version reaches it directly;
// following the best one starts from 2024.1.2, the running version, and is completed to the latest
// of the same branch.
TEST(ClientSvcMajTest, RechercherMajSuitLeReglage)
{
  for (bool LDerniere : {false, true}) {
    SCOPED_TRACE(LDerniere ? "suit la dernière version" : "suit la meilleure version");
    TClient L({2024, 1, 2});
    TBasNiveauEssai& B = *L.BasNiveau;
    B.Derniere = {2024, 1, 2, 7};
    B.Meilleure = {2024, 1, 2};
    // Otherwise the parameters keep their defaults, which follow the best version.
    if (LDerniere)
      B.Param.OptionsMaj = TypeOptionsSvcMaj{osmDerniereVersion};
    EXPECT_TRUE(L.Client->RechercherMaj());
    // The search counts as one by hand: it is forced, and it downloads without looking at the
    // startup setting.
    EXPECT_EQ(B.Appels, "derniere(forcee) telecharger 2024.1.2.7 installer 2024.1.2.7 ");
  }
}

TEST(ClientSvcMajTest, JournalRenvoisEtSecondaire)
{
  TClient L({2024, 1, 2});
  TBasNiveauEssai& B = *L.BasNiveau;
  B.Journal = "<EVENTS><EVENT/></EVENTS>";
  TDocumentXml LPage = L.Client->GetDocumentJournal({"HIST"}, 2);
  ASSERT_TRUE(LPage);
  EXPECT_EQ(NomNoeud(LPage.Racine()), "EVENTS");
  // Empty text and broken text differ: the first gives an empty document, the unclosed element
  // further down raises an XML error.
  B.Journal.clear();
  EXPECT_FALSE(L.Client->GetDocumentJournal({}, 3)) << "no text: no page, the reading of older pages stops";
  B.Journal = "<EVENTS>";
  EXPECT_THROW(L.Client->GetDocumentJournal({}, 0), EErreurXml);
  // The call that ended in an error is recorded too, and the two calls without a category show the
  // double space.
  EXPECT_EQ(B.Appels, "journal HIST 2 journal  3 journal  0 ");
  try {
    L.Client->GetDocumentExtraction({});
    ADD_FAILURE() << "extraction accepted";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Extraction sur ce journal non implémentée.");
  }

  // Through either interface the same client, forwarding to the low-level one.
  IPtr<IClientSvcMajSecondaire> LSecondaire(L.Client);
  // The cast names the base through which the interface is reached. Both pointers then lead to one
  // object, so the version set through this one is read back through the other.
  IPtr<IClientSvcMaj> LClient(static_cast<TClientSvcMaj*>(L.Client.get()));
  LClient->SetMeilleureVersion({2024, 3});
  EXPECT_EQ(LSecondaire->GetMeilleureVersion(), (TypeVersion{2024, 3}));
  LSecondaire->Demarrer();
  LClient->Arreter();
  // Both sides are brought to the same interface type, since the addresses of different bases of
  // one object may differ.
  EXPECT_EQ(LClient->GetClientBasNiveau().get(), static_cast<IClientBasNiveauSvcMaj*>(L.BasNiveau.get()));
  // Without windows, another major version is not installed: the answer is false, and the unbroken
  // sequence checked below shows that no recorded request was made for it.
  EXPECT_FALSE(LSecondaire->InstallerVersionMajeure({2025, 1}));
  B.Derniere = {2024, 1, 5};
  EXPECT_TRUE(LSecondaire->InstallerVersion({2024, 1, 5}, true, false));
  // Searched for and not compared whole, because the journal calls made earlier are still at the
  // front of Appels.
  EXPECT_NE(B.Appels.find("demarrer arreter derniere(forcee) telecharger 2024.1.5 installer 2024.1.5"), std::string::npos) << B.Appels;
}

}  // namespace
