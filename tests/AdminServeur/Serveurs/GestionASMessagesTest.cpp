/*
 * Follows a server message from its arrival to its display. A notification sent through the
 * invoker reaches the store, which dates it and asks for a refresh; the displayer then takes
 * messages out of the store and shows them, provided the server is shown and no blocking wait is
 * running. The doubles record each box as one line of text and can run an action while a box is
 * open. A test clock drives the ageing of stored messages.
 */
#include "AdminServeur/Serveurs/GestionASMessages.h"

#include <functional>

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurEssai.h"

namespace
{
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelaiMs, TypeGenreMessage AGenre,
                            TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override
  {
    // One line per box: text, title, delay in milliseconds, kind, buttons, then three digits for
    // waiting, a stacking other than the default, and HTML.
    FAffiches.push_back(ATexte + "|" + ATitre + "|" + std::to_string(ADelaiMs) + "|" + std::to_string(AGenre) + "|" +
                        std::to_string(ValeurBoutonsMessage(ABoutons)) + "|" + (AAttendre ? "1" : "0") +
                        (AEmpilement != emDefaut ? "1" : "0") + (AOptions.Contient(omHtml) ? "1" : "0"));
    // The depth rises above 1 only if a box opens while another is still open, and the maximum
    // keeps the trace of it.
    ++FProfondeur;
    FProfondeurMax = std::max(FProfondeur, FProfondeurMax);
    if (FPendantAffichage) {
      // The action is taken out before it runs. Left in place it would run again for the box it
      // leads to, and that box would bring a further message, without end.
      auto LAction = std::move(FPendantAffichage);
      LAction();
    }
    --FProfondeur;
    return 1;
  }
  // The store shows nothing else.
  int32_t Afficher(bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    return CResultatModalOui;
  }
  bool EstInteractif() override { return true; }

  std::vector<std::string> FAffiches;
  std::function<void()> FPendantAffichage;
  int FProfondeur = 0, FProfondeurMax = 0;
};

class GestionASMessagesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()));
    FNotifications = Creer<TObjInvocateurMultipleInterface>(DecrireService<INotificationMessagesServeur>(), geiPoursuivre);
    // The store subscribes to the notifications on its own as it is built; the last test counts
    // that subscription.
    FStore = Creer<TGestionASMessagesServeur>(FServeur.get(), FNotifications);
    FAfficheur = Creer<TAfficheurMessagesServeurAS>(FServeur.get(), IPtr<IAttente>(FAttente.get()));
    // With a host for its pages the server counts as shown. A test sets it to null to hide the
    // server.
    FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
  }
  void Recevoir(const std::string& AMessage, bool AHtml = false)
  {
    // Goes through the invoker and not straight to the store, so the subscription is tested too.
    FNotifications->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage(AMessage, "Titre", AHtml);
  }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  TGestionMessagesInstallee FInstallation{IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()))};
  TFenetrePrincipaleEssai FFenetre;
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
  IPtr<THotePagesEssai> FHote{Creer<THotePagesEssai>()};
  IPtr<TServeurEssai> FServeur;
  IPtr<TObjInvocateurMultipleInterface> FNotifications;
  TGestionASMessages* FStore = nullptr;
  TAfficheurMessagesServeurAS* FAfficheur = nullptr;
};

TEST_F(GestionASMessagesTest, StoredOldestFirstForAbout20Seconds)
{
  EXPECT_EQ(FServeur->Get_<TGestionASMessages>(), FStore);
  EXPECT_EQ(FServeur->Get_<TAfficheurMessagesServeurAS>(), FAfficheur);
  Recevoir("premier");
  FHorloge.Avancer(15000);
  Recevoir("second");
  // Each arrival asks for a refresh.
  EXPECT_EQ(FTraitements->FBouclePrincipale.size(), 2u);
  // "premier" arrived at 0 and the clock now stands at 15000 + 5999 = 20999.
  FHorloge.Avancer(5999);
  TypeMessagesServeur LMessage;
  ASSERT_TRUE(FStore->RetirerMessage(LMessage));  // 20.999 s old: still there
  EXPECT_EQ(LMessage.Message, "premier");
  Recevoir("troisieme");
  // The clock reaches 36000. "second", from 15000, is 21000 old and has been dropped, while
  // "troisieme", from 20999, is 15001 old and comes out next.
  FHorloge.Avancer(15001);  // "second" is 21 s old
  ASSERT_TRUE(FStore->RetirerMessage(LMessage));
  EXPECT_EQ(LMessage.Message, "troisieme");
  EXPECT_FALSE(FStore->RetirerMessage(LMessage));
}

TEST_F(GestionASMessagesTest, ShownWhileTheServerIsShown)
{
  // With the server hidden, the refresh leaves the message in the store, so it can still be shown
  // later.
  FServeur->SetHotePages(nullptr);
  Recevoir("texte", true);
  FAfficheur->Actualiser();
  EXPECT_TRUE(FMessages->FAffiches.empty());
  EXPECT_EQ(FStore->NombreMessages(), 1u);
  // During a blocking wait it waits too.
  FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
  FAttente->FEnCours = true;
  FAfficheur->Actualiser();
  EXPECT_TRUE(FMessages->FAffiches.empty());
  FAttente->FEnCours = false;
  FAfficheur->Actualiser();
  // "101" reads as waiting, default stacking and HTML, the last coming from the true passed to
  // Recevoir.
  EXPECT_EQ(FMessages->FAffiches, (std::vector<std::string>{"texte|Titre|10000|3|8|101"}));
  EXPECT_EQ(FStore->NombreMessages(), 0u);
}

TEST_F(GestionASMessagesTest, MessagesTakenWhileMinimisedAreLost)
{
  FFenetre.SetMinimisee(true);
  Recevoir("perdu");
  // This pass takes the message out of the store without showing it, so the pass after the window
  // is restored finds nothing.
  FAfficheur->Actualiser();
  FFenetre.SetMinimisee(false);
  FAfficheur->Actualiser();
  EXPECT_TRUE(FMessages->FAffiches.empty());
}

TEST_F(GestionASMessagesTest, ArrivalsDuringAnOpenBoxAreShownByTheSameLoop)
{
  Recevoir("un");
  FMessages->FPendantAffichage = [this] {
    Recevoir("deux");
    // This inner call must return without opening a box. The outer call, still in its loop, finds
    // "deux" once the first box closes, which keeps the depth at 1.
    FAfficheur->Actualiser();  // a refresh pass while the box is open
  };
  FAfficheur->Actualiser();
  ASSERT_EQ(FMessages->FAffiches.size(), 2u);
  EXPECT_EQ(FMessages->FAffiches[1].substr(0, 4), "deux");
  EXPECT_EQ(FMessages->FProfondeurMax, 1);
}

TEST_F(GestionASMessagesTest, TheStoreLeavesTheNotificationsWithTheServer)
{
  // One subscriber, although two adapters were built: the displayer reads from the store and does
  // not subscribe.
  EXPECT_EQ(FNotifications->NombreAbonnes(), 1);
  FServeur = nullptr;
  // The fixture holds its own reference to the invoker, so it can still be asked once the server
  // is gone.
  EXPECT_EQ(FNotifications->NombreAbonnes(), 0);
}
}  // namespace
