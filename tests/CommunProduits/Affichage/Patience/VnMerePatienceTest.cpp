// The wait forms and their factory on the headless window back end: deferred records replayed
// on show, the progress arithmetic, the display by options, the windows disabled meanwhile, and
// the wait for a peer on a fake clock.
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/PatienceInterlocuteur.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
int64_t GTick = 10000;

class MerePatience : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    InstallerHorlogeTickCount([] { return GTick; });
    FPrincipale = Application->CreateForm<TForm>();
    FPrincipale->SetBounds(100, 100, 600, 400);
    FPrincipale->Show();
  }
  void TearDown() override
  {
    FFabrique = nullptr;
    InstallerHorlogeTickCount(nullptr);
    if (Screen)
      Screen->SetCursor(crDefault);
    FPrincipale->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
  }
  TFabriqueMerePatience& Fabrique(bool ADiffere)
  {
    FFabrique = IPtr<IFabriqueProgressionAsync>(static_cast<IFabriqueProgressionAsync*>(Creer<TFabriqueMerePatience>(ADiffere)));
    return *static_cast<TFabriqueMerePatience*>(static_cast<IFabriqueProgressionAsync*>(FFabrique.get()));
  }
  bool PrincipaleActive() const { return IsWindowEnabled(FPrincipale->Handle()); }

  TForm* FPrincipale = nullptr;
  IPtr<IFabriqueProgressionAsync> FFabrique;
  const TGUID Id = TGUID::Nouveau();
};

// A peer that answers when the test says so; the interruptions it is asked for are recorded.
class TPairLent : public TInterlocuteur
{
  VN_CLASSE(TPairLent, TInterlocuteur)
public:
  TPairLent() : TInterlocuteur(1024u, nullptr) {}
  void InterrompreAttente(const TGUID&, const TGUID&, int32_t ANumeroAppel, int32_t, const std::string& AMessage) override
  {
    Interruptions.push_back({ANumeroAppel, AMessage});
  }
  std::vector<std::pair<int32_t, std::string>> Interruptions;
};
}  // namespace

// Nothing is made before the first show; what was set meanwhile is there at once when it shows,
// and the windows are disabled from the moment the wait is instanced.
TEST_F(MerePatience, LaFabriqueDiffereeRejoueLesValeursALAffichage)
{
  TFabriqueMerePatience& F = Fabrique(true);
  F.SetValeur(Id, 5);  // unknown: nothing
  EXPECT_EQ(F.CreationDifferee(Id), nullptr);
  EXPECT_TRUE(F.Interruption(Id));  // neither form nor record

  F.Instancier(Id, {VnPOChiffreProgression}, "Sauvegarde");
  ASSERT_NE(F.CreationDifferee(Id), nullptr);
  EXPECT_EQ(F.MerePatience(Id), nullptr);
  EXPECT_FALSE(PrincipaleActive());
  // Nobody could have pressed a button that is not there yet.
  EXPECT_FALSE(F.Interruption(Id));
  F.SetChangeTitre(Id, "Sauvegarde de la base");
  F.SetValeurMax(Id, 200);
  F.SetValeur(Id, 150);
  F.SetOptions(Id, {VnPOChiffreProgression, VnPOInfoSecondaire});
  F.SetTexteInfo(Id, "Fichier 3 sur 4");
  F.Masquer(Id);  // a record stays as it is
  ASSERT_NE(F.CreationDifferee(Id), nullptr);
  EXPECT_EQ(F.CreationDifferee(Id)->Valeur, 150);
  EXPECT_FALSE(F.CreationDifferee(Id)->MinDefini);
  EXPECT_EQ(F.GetScreenRect(Id), TRect{});

  F.Afficher(Id);
  EXPECT_EQ(F.CreationDifferee(Id), nullptr);
  TVnMerePatience* LForme = F.MerePatience(Id);
  ASSERT_NE(LForme, nullptr);
  EXPECT_TRUE(LForme->GetVisible());
  EXPECT_EQ(LForme->GetOwner(), FPrincipale);
  EXPECT_EQ(LForme->LabelTitre()->GetCaption(), "Sauvegarde de la base\nFichier 3 sur 4");
  EXPECT_EQ(LForme->Jauge()->GetMax(), 200);
  EXPECT_EQ(LForme->Jauge()->GetValeur(), 150);
  EXPECT_EQ(LForme->Jauge()->GetProgressCaptions(), TProgressCaptions{pcMinMax});
  EXPECT_FALSE(PrincipaleActive());
  EXPECT_TRUE(IsWindowEnabled(LForme->Handle()));
  EXPECT_FALSE(F.GetScreenRect(Id).IsEmpty());
  // Visible, it cannot be closed by the user; hidden, the windows come back.
  LForme->Close();
  EXPECT_TRUE(LForme->GetVisible());
  F.Masquer(Id);
  EXPECT_FALSE(LForme->GetVisible());
  EXPECT_TRUE(PrincipaleActive());
  F.Afficher(Id);
  EXPECT_FALSE(PrincipaleActive());
  F.Liberer(Id);
  EXPECT_EQ(F.MerePatience(Id), nullptr);
  EXPECT_TRUE(PrincipaleActive());

  // A record released before it showed gives the windows back too.
  F.Instancier(Id, {}, "");
  EXPECT_FALSE(PrincipaleActive());
  F.Liberer(Id);
  EXPECT_EQ(F.CreationDifferee(Id), nullptr);
  EXPECT_TRUE(PrincipaleActive());
}

TEST_F(MerePatience, LaFabriqueImmediateFaitLaFicheEtNeDesactiveQuALAffichage)
{
  TFabriqueMerePatience& F = Fabrique(false);
  F.Instancier(Id, {VnPOAvecInterruption}, "");
  TVnMerePatience* LForme = F.MerePatience(Id);
  ASSERT_NE(LForme, nullptr);
  EXPECT_EQ(LForme->GetTitre(), "Traitement en cours...");
  EXPECT_EQ(LForme->LabelPatientez()->GetCaption(), "Veuillez patienter.");
  EXPECT_EQ(LForme->BoutonInterrompre()->GetCaption(), "&Interrompre");
  EXPECT_FALSE(LForme->GetVisible());
  EXPECT_TRUE(PrincipaleActive());
  F.Afficher(Id);
  EXPECT_FALSE(PrincipaleActive());
  EXPECT_TRUE(LForme->Jauge()->EnCours());
  EXPECT_FALSE(F.Interruption(Id));
  LForme->BoutonInterrompre()->Click();
  EXPECT_TRUE(F.Interruption(Id));
  F.NettoyerInterruption(Id);
  EXPECT_FALSE(F.Interruption(Id));
  // A form freed by its owner leaves the factory's list.
  LForme->Free();
  EXPECT_EQ(F.MerePatience(Id), nullptr);
  EXPECT_TRUE(F.Interruption(Id));
  EXPECT_TRUE(PrincipaleActive());
}

TEST_F(MerePatience, ValeursBorneesEtRestant)
{
  TFabriqueMerePatience& F = Fabrique(false);
  F.Instancier(Id, {}, "Calcul");
  TVnMerePatience* LForme = F.MerePatience(Id);
  ASSERT_NE(LForme, nullptr);
  struct TCas
  {
    TVnPatienceOptions Options;
    int32_t Depart, Pas, Valeur, Affichee;
  };
  const TCas LCas[] = {
    {{}, 90, 25, 100, 100},  // clamped at the maximum
    {{}, 10, -25, 0, 0},  // and at the minimum
    {{VnPODecroissant}, 10, 25, 0, 0},  // counts down by at most the value
    {{VnPODecroissant}, 60, 25, 35, 35},
    {{VnPOAfficherRestant}, 20, 10, 30, 70},  // the rest shown
    {{VnPOAfficherRestant, VnPODecroissant}, 40, 10, 30, 30},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Depart);
    LForme->SetOptions(C.Options);
    LForme->SetValeurMax(100);
    LForme->SetValeurMin(0);
    LForme->SetValeur(C.Depart);
    LForme->Avancer(C.Pas, 0);
    EXPECT_EQ(LForme->GetValeur(), C.Valeur);
    EXPECT_EQ(LForme->Jauge()->GetValeur(), C.Affichee);
  }
  // The maximum grows with the step; Demarrer starts again from nothing and shows.
  LForme->SetOptions({});
  LForme->SetValeur(100);
  LForme->Avancer(5, 10);
  EXPECT_EQ(LForme->GetValeurMax(), 110);
  EXPECT_EQ(LForme->GetValeur(), 105);
  LForme->Demarrer(40);
  EXPECT_TRUE(LForme->GetVisible());
  EXPECT_EQ(LForme->GetValeurMax(), 40);
  EXPECT_EQ(LForme->GetValeur(), 0);
  LForme->SetSablier(true);
  EXPECT_EQ(Screen->GetCursor(), crHourGlass);
  LForme->SetSablier(false);
  EXPECT_EQ(Screen->GetCursor(), crDefault);
}

TEST_F(MerePatience, AffichageSelonLesOptions)
{
  TFabriqueMerePatience& F = Fabrique(false);
  F.Instancier(Id, {}, "Titre");
  TVnMerePatience* LForme = F.MerePatience(Id);
  ASSERT_NE(LForme, nullptr);
  LForme->SetTexteInfo("info");
  struct TCas
  {
    TVnPatienceOptions Options;
    TProgressCaptions Legendes;
    bool Bouton;
    const char* Texte;
  };
  const TCas LCas[] = {
    {{}, {}, false, "Titre"},
    {{VnPOPourcentageProgression}, {pcPerCent}, false, "Titre"},
    {{VnPOPourcentageProgression, VnPOChiffreProgression}, {pcMinMax}, false, "Titre"},
    {{VnPOInfinie, VnPOChiffreProgression}, {}, false, "Titre"},
    {{VnPOAvecInterruption, VnPOInfoSecondaire}, {}, true, "Titre\ninfo"},
  };
  for (const TCas& C : LCas) {
    LForme->SetOptions(C.Options);
    EXPECT_EQ(LForme->Jauge()->GetProgressCaptions(), C.Legendes);
    EXPECT_EQ(LForme->BoutonInterrompre()->GetVisible(), C.Bouton);
    EXPECT_EQ(LForme->LabelTitre()->GetCaption(), C.Texte);
  }
  // Without skin data: the butterfly and the default layout; with the 3-squares animation of
  // the skin, the compact one.
  EXPECT_EQ(LForme->Jauge()->GetAnimationType(), atComboPapillon);
  EXPECT_EQ(LForme->ClientWidth(), 280);
  TVnSkinData LSkin(nullptr);
  LSkin.SetAnimation(at3CarresAdmin);
  LForme->SetVnSkinData(&LSkin);
  LForme->SetChangeTitre("Titre");
  EXPECT_EQ(LForme->Jauge()->GetAnimationType(), at3CarresAdmin);
  EXPECT_EQ(LForme->ClientWidth(), 358);
  EXPECT_EQ(LForme->LabelTitre()->GetAlignment(), taLeftJustify);
  EXPECT_EQ(LForme->GetHeight(), LForme->GetConstraints().MinHeight);
  EXPECT_LT(LForme->GetHeight(), 200);
  LForme->SetVnSkinData(nullptr);
}

// The peer wait on a fake clock: a call answered within 3 s shows nothing and is not
// interrupted; a longer one shows the form, whose button ends it with the system's message.
TEST_F(MerePatience, PatiencePourUnPairQuiRepondTard)
{
  IPtr<TPatienceInterlocuteur> LPatience(Creer<TPatienceInterlocuteur>(true));
  IPtr<TPairLent> LPair(Creer<TPairLent>());
  IPtr<IInterlocuteur> LInterlocuteur(static_cast<IInterlocuteur*>(LPair.get()));
  const TGUID Source = TGUID::Nouveau(), Cible = TGUID::Nouveau();

  LPatience->DebuterEchange(LInterlocuteur, Source, Cible, 1, 0);
  ASSERT_TRUE(LPatience->Progression());
  EXPECT_EQ(Screen->GetCursor(), crHourGlass);
  for (int t = 0; t <= 2900; t += 100) {
    GTick += 100;
    LPatience->Surveiller();
  }
  EXPECT_FALSE(LPatience->Progression()->GetVisible());
  LPatience->TerminerEchange(LInterlocuteur, 1);
  EXPECT_FALSE(LPatience->Progression());
  EXPECT_EQ(Screen->GetCursor(), crDefault);
  EXPECT_TRUE(LPair->Interruptions.empty());
  EXPECT_TRUE(PrincipaleActive());

  LPatience->DebuterEchange(LInterlocuteur, Source, Cible, 2, 0);
  GTick += 3000;
  LPatience->Surveiller();
  EXPECT_FALSE(LPatience->Progression()->GetVisible());
  GTick += 1;
  LPatience->Surveiller();
  ASSERT_TRUE(LPatience->Progression()->GetVisible());
  EXPECT_TRUE(LPair->Interruptions.empty());
  auto* LFabrique = dynamic_cast<TFabriqueMerePatience*>(LPatience->Fabrique()->GetFabriqueAsync().get());
  ASSERT_TRUE(LFabrique);
  const TGUID LId = static_cast<TProgressionFabriqueAsync*>(LPatience->Progression())->Identifiant();
  TVnMerePatience* LForme = LFabrique->MerePatience(LId);
  ASSERT_TRUE(LForme);
  EXPECT_TRUE(LForme->BoutonInterrompre()->GetVisible());
  LForme->BoutonInterrompre()->Click();
  LPatience->Surveiller();
  LPatience->Surveiller();
  ASSERT_EQ(LPair->Interruptions.size(), 1u);
  EXPECT_EQ(LPair->Interruptions[0].first, 2);
  EXPECT_EQ(LPair->Interruptions[0].second, "Appel interrompu sur demande de l'utilisateur");
  LPatience->TerminerEchange(LInterlocuteur, 2);
  EXPECT_EQ(LFabrique->MerePatience(LId), nullptr);
  EXPECT_TRUE(PrincipaleActive());

  // Not interruptible: no button.
  IPtr<TPatienceInterlocuteur> LSansBouton(Creer<TPatienceInterlocuteur>(false));
  LSansBouton->DebuterEchange(LInterlocuteur, Source, Cible, 3, 0);
  GTick += 3001;
  LSansBouton->Surveiller();
  EXPECT_FALSE(LSansBouton->Progression()->GetOptions().Contient(VnPOAvecInterruption));
  LSansBouton->TerminerEchange(LInterlocuteur, 3);
  LPair->Fermer();
}
