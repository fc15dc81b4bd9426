/*
 * Checks how the errors that refuse a server's start or stop survive serialisation and then steer
 * the caller's retry. Most tests first pass an exception through Recu, so what they handle is the
 * rebuilt object and not the one they constructed. GererErreur then receives a context and a page:
 * its result says whether to call again, and the context it alters says which check the next call
 * skips. Message boxes go to a recorder local to the test, which must exist before the error is
 * handled.
 */
#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/CommunProduits/Serialisation/ExceptionsEchangees.h"
#include "MessagesConsoleEnregistres.h"

namespace
{
using essai::EcrireLevee;
using essai::Relire;
using essai::Tout;

// The put-into-service loop of the settings adapters, over a server that refuses with the
// exceptions of AReponses in turn (a null entry: the call succeeds).
struct TResultatBoucle
{
  // Ends equal to Contextes.size(), as each pass of the loop adds one to both.
  int Appels = 0;
  // Copies taken before each call, so entry 1 shows what handling the first refusal changed.
  std::vector<TypeContextePublication> Contextes;
  std::string Page;
};

// AReponses must end with a null entry or with a refusal that GererErreur declines. Otherwise at()
// runs past the end and throws std::out_of_range, which fails the test instead of looping forever.
// An exception outside the EErreurActivationServeur family also leaves this function uncaught.
TResultatBoucle BouclePublication(const std::vector<std::exception_ptr>& AReponses)
{
  TResultatBoucle R;
  TypeContextePublication LContexte(true);
  for (;;) {
    R.Contextes.push_back(LContexte);
    std::exception_ptr LReponse = AReponses.at(static_cast<size_t>(R.Appels++));
    if (!LReponse)
      break;
    try {
      std::rethrow_exception(LReponse);
    } catch (EErreurActivationServeur& E) {
      if (!E.GererErreur(LContexte, R.Page))
        break;
    }
  }
  return R;
}

// E is deduced from the argument, so pass the concrete class: a reference to a base class would
// make a template for that base.
template <class E>
std::exception_ptr Recu(const E& AException)
{
  return Relire(EcrireLevee(AException));
}
}  // namespace

TEST(ErreursActivationDesactivationServeur, LesChampsTraversentEtLeDecompteDesClientsEchangeNeVoyagePas)
{
  EErreurMiseEnServiceEmplacementBaseInaproprie LBase("Base sur un disque réseau", "Mise en service", "\\\\nas\\base.hbase", true);
  try {
    // If the exception came back as another class, no handler here would match and it would leave
    // the test as a failure, so the checks below cannot be skipped silently.
    std::rethrow_exception(Recu(LBase));
  } catch (const EErreurMiseEnServiceEmplacementBaseInaproprie& E) {
    EXPECT_EQ(E.Message, "Base sur un disque réseau");
    EXPECT_EQ(E.GetTitre(), "Mise en service");
    EXPECT_TRUE(E.GetRecuperable());
    EXPECT_EQ(E.GetNomBase(), "\\\\nas\\base.hbase");
    EXPECT_TRUE(E.GetDisqueReseau());
  }

  // The six values differ, so two swapped fields would show. The fourth, 7, is the one expected
  // back as 0.
  TypeDecompteSessions LDecompte{2, 1, 3, 7, 4, 5};
  EErreurArretMiseEnServiceClientsConnectes LArret("2 utilisateurs sont connectés.", "Arrêt", "Serveur A", LDecompte);
  try {
    std::rethrow_exception(Recu(LArret));
  } catch (const EErreurArretMiseEnServiceClientsConnectes& E) {
    EXPECT_EQ(E.GetNomServeurDonnees(), "Serveur A");
    const TypeDecompteSessions& D = E.GetDecompteSessions();
    EXPECT_EQ(D.NbClientsLourd, 2);
    EXPECT_EQ(D.NbServeursHttp, 1);
    EXPECT_EQ(D.NbServicesWeb, 3);
    EXPECT_EQ(D.NbClientsEchangeData, 0);
    EXPECT_EQ(D.NbRelais, 4);
    EXPECT_EQ(D.NbServeurs, 5);
    EXPECT_TRUE(E.GetRecuperable());
  }
}

TEST(ErreursActivationDesactivationServeur, ChaqueClasseDeclareeSeReconstruitParSaClasse)
{
  // The two std::function members hide the exception's type, which lets unrelated classes share
  // one array.
  struct TCas
  {
    std::function<std::exception_ptr()> Envoi;
    std::function<bool(std::exception_ptr)> EstDeSaClasse;
  };
  auto Cas = [](auto AException) {
    using E = decltype(AException);
    // The exception is captured by copy because the lambda runs later, after the argument of Cas
    // is gone.
    return TCas{[AException] { return Recu(AException); },
                [](std::exception_ptr P) {
                  try {
                    std::rethrow_exception(P);
                  } catch (const E& e) {
                    // A handler for const E& also accepts classes derived from E; comparing typeid
                    // on the reference gives the dynamic type and demands exactly E. An object
                    // rebuilt as a base class falls to the catch-all and yields false.
                    return typeid(e) == typeid(E);
                  } catch (...) {}
                  return false;
                }};
  };
  const TCas LCas[] = {
    Cas(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule("m", "t")),
    Cas(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule("m", "t")),
    Cas(EErreurMiseEnServiceBaseNonChargee("m", "t")),
    Cas(EErreurMiseEnServiceFichierInaccessible("m", "t")),
    Cas(EErreurMiseEnServiceBaseNonSauvee("m", "t")),
    Cas(EErreurMiseEnServiceFichiersBaseInvalides("m", "t")),
    Cas(EErreurMiseEnServiceFormatFichierInconnu("m", "t")),
    Cas(EErreurMiseEnServiceArchiveOuverte("m", "t")),
    Cas(EErreurMiseEnServiceServiceNTPresent("m", "t")),
    Cas(EErreurMiseEnServiceServeurDonneesSansNomPublie("m", "t")),
    Cas(EErreurMiseEnServiceParametresSecuriteIncorrects("m", "t")),
    Cas(EErreurMiseEnServiceParametresDelegationsIncorrects("m", "t")),
    Cas(EErreurArretMiseEnServiceClientEnModeExclusif("m", "t")),
  };
  for (size_t i = 0; i < std::size(LCas); ++i)
    EXPECT_TRUE(LCas[i].EstDeSaClasse(LCas[i].Envoi())) << "cas " << i;
}

TEST(ErreursActivationDesactivationServeur, BaseSurDisqueReseauMontreLeMessageEtRepasseSansVerifierLEmplacement)
{
  TMessagesConsoleInstalles LMessages;
  // One refusal, then success: the second call happens only if GererErreur returned true.
  TResultatBoucle R =
    BouclePublication({Recu(EErreurMiseEnServiceEmplacementBaseInaproprie("Disque réseau", "Titre", "base", true)), nullptr});
  ASSERT_EQ(R.Appels, 2);
  EXPECT_TRUE(R.Contextes[0].VerifierEmplacementBase);
  EXPECT_FALSE(R.Contextes[1].VerifierEmplacementBase);
  ASSERT_EQ(LMessages.Boites().size(), 1u);
  EXPECT_EQ(LMessages.Boites()[0].Genre, "avertissement");
  EXPECT_EQ(LMessages.Boites()[0].Texte, "Disque réseau");
  EXPECT_EQ(LMessages.Boites()[0].Titre, "Titre");
  EXPECT_EQ(R.Page, "");
}

TEST(ErreursActivationDesactivationServeur, RefusNonRecuperableMontreUneFoisEtChoisitSaPage)
{
  struct TCas
  {
    std::exception_ptr Refus;
    size_t Boites;
    std::string Page;
  };
  // Both read-only locations lead to the same page, while a refusal with no page of its own must
  // leave the string empty.
  const TCas LCas[] = {
    {Recu(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule("Sauvegarde en lecture seule", "T")), 1, IdPageSauvegardeEtArchivage},
    {Recu(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule("Archivage en lecture seule", "T")), 1, IdPageSauvegardeEtArchivage},
    {Recu(EErreurMiseEnServiceParametresDelegationsIncorrects("Délégations", "T")), 1, IdPageDeleguerAuthentification},
    {Recu(EErreurMiseEnServiceBaseNonChargee("Aucune base", "T")), 1, ""},
    // A recoverable refusal without a handler of its own ends the loop silently.
    {std::make_exception_ptr(EErreurRecuperableActivationServeur("Récupérable", "T")), 0, ""},
  };
  for (const TCas& C : LCas) {
    // A new recorder for each case, so the box count starts again from zero.
    TMessagesConsoleInstalles LMessages;
    // With a single reply, a GererErreur that wrongly asked for a retry would make at() throw.
    TResultatBoucle R = BouclePublication({C.Refus});
    EXPECT_EQ(R.Appels, 1);
    EXPECT_EQ(LMessages.Boites().size(), C.Boites);
    EXPECT_EQ(R.Page, C.Page);
  }
}

TEST(ErreursActivationDesactivationServeur, ArretAvecClientsConnectesDemandeConfirmation)
{
  // The first answer accepts the stop, and 7 serves as an answer other than CResultatModalOui.
  for (int32_t LReponse : {CResultatModalOui, 7}) {
    TMessagesConsoleInstalles LMessages;
    // Must be set before GererErreur runs, since the question is answered during that call.
    LMessages->FReponse = LReponse;
    TypeContexteDepublication LContexte(MDA_ArretFonctionServeur, true, true);
    std::string LPage;
    try {
      std::rethrow_exception(Recu(EErreurArretMiseEnServiceClientsConnectes("2 utilisateurs sont connectés.", "Arrêt", "S", {2})));
    } catch (EErreurDesactivationServeur& E) {
      EXPECT_EQ(E.GererErreur(LContexte, LPage), LReponse == CResultatModalOui);
    }
    // Accepting turns off the client check for the next attempt: yes gives a true result and
    // VerifierClients false, 7 gives the reverse. The exclusive mode check stays on in both cases.
    EXPECT_EQ(LContexte.VerifierClients, LReponse != CResultatModalOui);
    EXPECT_TRUE(LContexte.VerifierModeExclusif);
    ASSERT_EQ(LMessages.Boites().size(), 1u);
    EXPECT_EQ(LMessages.Boites()[0].Genre, "question");
    EXPECT_EQ(LMessages.Boites()[0].Texte, "2 utilisateurs sont connectés.");
  }
}

TEST(ErreursActivationDesactivationServeur, DansUnServiceLesMessagesSeFermentSeuls)
{
  // Built with true, the recorder is expected to note a timed box, of kind "delai", instead of one
  // that waits for an answer.
  TMessagesConsoleInstalles LMessages(true);
  TypeContexteDepublication LContexte(MDA_ArretFonctionServeur, true, true);
  std::string LPage;
  try {
    std::rethrow_exception(Recu(EErreurArretMiseEnServiceClientEnModeExclusif("Mode exclusif", "Arrêt")));
  } catch (EErreurDesactivationServeur& E) {
    EXPECT_FALSE(E.GererErreur(LContexte, LPage));
  }
  ASSERT_EQ(LMessages.Boites().size(), 1u);
  EXPECT_EQ(LMessages.Boites()[0].Genre, "delai");
  EXPECT_EQ(LMessages.Boites()[0].Delai, DelaiMessageErreurServiceNTMs);
}

TEST(ErreursActivationDesactivationServeur, LaQuestionDArretDeLaFamilleCompteLesClientsParGenre)
{
  IPtr<IInformationApplication> LInfo(
    Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune));
  // The dictionary is a singleton that outlives this test, hence the removal at the end.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(LInfo.get()));
  const std::string LWeb = NomComplet(LInfo->GetNomProduit(), GAI_ServeurHttp);
  const std::string LServicesWeb = NomComplet(LInfo->GetNomProduit(), GAI_ServiceWeb);
  const std::string LRelais = NomComplet(LInfo->GetNomProduit(), GAI_Relais);
  struct TCas
  {
    TypeDecompteSessions Decompte;
    TypeGenreApplicationVarne Genre;
    std::string Attendu;
  };
  // Zero counts add no sentence, so the first case leaves only the question. In the last, {3, 2,
  // 4, 9, 2, 1}, the 9 and the final 1 appear nowhere in the text, and GAI_Relais changes only the
  // closing question.
  const TCas LCas[] = {
    {{0, 0, 0, 0, 0, 0}, GAI_ServeurDonnees, "Confirmez-vous l'arrêt du serveur ?"},
    {{1, 1, 0, 0, 1, 0},
     GAI_ServeurDonnees,
     "Un utilisateur est connecté.\r\nLa base est publiée sur Internet avec " + LWeb + ".\r\nUn " + LRelais +
       " est connecté.\r\nConfirmez-vous l'arrêt du serveur ?"},
    {{3, 2, 4, 9, 2, 1},
     GAI_Relais,
     "3 utilisateurs sont connectés.\r\n2 " + LWeb + " sont connectés.\r\n4 " + LServicesWeb + " sont connectés.\r\n2 " + LRelais +
       " sont connectés.\r\nConfirmez-vous l'arrêt du relais ?"},
  };
  // EXPECT and not ASSERT: a failed ASSERT would return before the extension is removed.
  for (const TCas& C : LCas)
    EXPECT_EQ(EErreurArretMiseEnServiceClientsConnectesHlv("", "", "S", C.Decompte, C.Genre).ConstruireMessage(), C.Attendu);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST(ErreursActivationDesactivationServeur, LaClasseDeLaFamilleSeReconstruitQuandElleEstDeclaree)
{
  // Declared before the exchange, so that reading can find the derived class.
  DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
  try {
    std::rethrow_exception(Recu(EErreurArretMiseEnServiceClientsConnectesHlv("m", "t", "S", {1, 0, 0, 0, 0, 0}, GAI_Relais)));
  } catch (const EErreurArretMiseEnServiceClientsConnectesHlv& E) {
    EXPECT_EQ(E.GetDecompteSessions().NbClientsLourd, 1);
    // Sent with GAI_Relais but read back as GAI_ServeurDonnees: the application kind does not
    // travel, unlike the session count.
    EXPECT_EQ(E.GetGenreApplication(), GAI_ServeurDonnees);
  }
}
