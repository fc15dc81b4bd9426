#include "AdminServeur/Serveurs/GestionASMessages.h"

#include <functional>

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "ServeurEssai.h"

namespace
{
class TMessagesEssai : public TObjetInterfacable, public IServiceMessagesConsole
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IServiceMessagesConsole)
public:
  int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, uint8_t AGenre, int32_t ABoutons,
                                   bool AOption1, bool AOption2, bool AFormatHTML) override
  {
    FAffiches.push_back(ATexte + "|" + ATitre + "|" + std::to_string(ADelaiMs) + "|" + std::to_string(AGenre) + "|" +
                        std::to_string(ABoutons) + "|" + (AOption1 ? "1" : "0") + (AOption2 ? "1" : "0") + (AFormatHTML ? "1" : "0"));
    ++FProfondeur;
    FProfondeurMax = std::max(FProfondeur, FProfondeurMax);
    if (FPendantAffichage) {
      auto LAction = std::move(FPendantAffichage);
      LAction();
    }
    --FProfondeur;
    return 1;
  }
  void AfficherInformation(const std::string& ATexte, const std::string&) override { FInformations.push_back(ATexte); }
  void AfficherAvertissement(const std::string& ATexte, const std::string&) override { FAvertissements.push_back(ATexte); }
  int32_t DemanderConfirmation(const std::string&, const std::string&) override { return FReponseConfirmation; }
  bool ApplicationMinimisee() override { return FMinimisee; }

  std::vector<std::string> FAffiches, FInformations, FAvertissements;
  std::function<void()> FPendantAffichage;
  int FProfondeur = 0, FProfondeurMax = 0;
  int32_t FReponseConfirmation = CResultatModalOui;
  bool FMinimisee = false;
};

class GestionASMessagesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IServiceMessagesConsole::IID},
                                                        IPtr<IInterface>(static_cast<IServiceMessagesConsole*>(FMessages.get())));
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, IPtr<IAttente>(FAttente.get()));
    FNotifications = Creer<TObjInvocateurMultipleInterface>(DecrireService<INotificationMessagesServeur>(), geiPoursuivre);
    FStore = Creer<TGestionASMessagesServeur>(FServeur.get(), FNotifications);
    FAfficheur = Creer<TAfficheurMessagesServeurAS>(FServeur.get(), IPtr<IAttente>(FAttente.get()));
    FServeur->SetHotePages(IPtr<IControleCollectionAffichage>(FHote.get()));
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceMessagesConsole::IID);
  }
  void Recevoir(const std::string& AMessage, bool AHtml = false)
  {
    FNotifications->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage(AMessage, "Titre", AHtml);
  }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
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
  FHorloge.Avancer(5999);
  TypeMessagesServeur LMessage;
  ASSERT_TRUE(FStore->RetirerMessage(LMessage));  // 20.999 s old: still there
  EXPECT_EQ(LMessage.Message, "premier");
  Recevoir("troisieme");
  FHorloge.Avancer(15001);  // "second" is 21 s old
  ASSERT_TRUE(FStore->RetirerMessage(LMessage));
  EXPECT_EQ(LMessage.Message, "troisieme");
  EXPECT_FALSE(FStore->RetirerMessage(LMessage));
}

TEST_F(GestionASMessagesTest, ShownWhileTheServerIsShown)
{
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
  EXPECT_EQ(FMessages->FAffiches, (std::vector<std::string>{"texte|Titre|10000|3|8|101"}));
  EXPECT_EQ(FStore->NombreMessages(), 0u);
}

TEST_F(GestionASMessagesTest, MessagesTakenWhileMinimisedAreLost)
{
  FMessages->FMinimisee = true;
  Recevoir("perdu");
  FAfficheur->Actualiser();
  FMessages->FMinimisee = false;
  FAfficheur->Actualiser();
  EXPECT_TRUE(FMessages->FAffiches.empty());
}

TEST_F(GestionASMessagesTest, ArrivalsDuringAnOpenBoxAreShownByTheSameLoop)
{
  Recevoir("un");
  FMessages->FPendantAffichage = [this] {
    Recevoir("deux");
    FAfficheur->Actualiser();  // a refresh pass while the box is open
  };
  FAfficheur->Actualiser();
  ASSERT_EQ(FMessages->FAffiches.size(), 2u);
  EXPECT_EQ(FMessages->FAffiches[1].substr(0, 4), "deux");
  EXPECT_EQ(FMessages->FProfondeurMax, 1);
}

TEST_F(GestionASMessagesTest, TheStoreLeavesTheNotificationsWithTheServer)
{
  EXPECT_EQ(FNotifications->NombreAbonnes(), 1);
  FServeur = nullptr;
  EXPECT_EQ(FNotifications->NombreAbonnes(), 0);
}
}  // namespace
