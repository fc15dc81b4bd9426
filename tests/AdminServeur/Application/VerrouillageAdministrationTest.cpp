#include "AdminServeur/Application/VerrouillageAdministration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AdminServeur/Application/VerrouillageAdminAS.h"
#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The watch with the console's activity and the inactivity played by the test.
class TControleurEssai : public TControleurActiviteUtilisateur
{
  VN_CLASSE(TControleurEssai, TControleurActiviteUtilisateur)
public:
  using TControleurActiviteUtilisateur::TControleurActiviteUtilisateur;
  bool FActive = true;
  int FInactivites = 0;

protected:
  void SurInactivite() override { ++FInactivites; }
  bool ApplicationActive() override { return FActive; }
};

class ControleurActiviteUtilisateur : public testing::Test
{
protected:
  ControleurActiviteUtilisateur()
  {
    InstallerHorlogeDateHeure([this] { return FMaintenant; });
  }
  ~ControleurActiviteUtilisateur() override { InstallerHorlogeDateHeure({}); }
  TMsg Message(UINT AMessage, int X = 0, int Y = 0)
  {
    TMsg M;
    M.message = AMessage;
    M.lParam = static_cast<LPARAM>((static_cast<uint32_t>(Y) << 16) | static_cast<uint16_t>(X));
    return M;
  }
  // Whether the message, an hour later, postponed the planned lock.
  bool Reporte(TControleurEssai& AControleur, const TMsg& AMessage)
  {
    const TDateTime LAvant = AControleur.GetMomentVerrouillage();
    FMaintenant += 1.0 / 24;
    AControleur.ObserverMessage(AMessage);
    return AControleur.GetMomentVerrouillage() != LAvant;
  }

  TDateTime FMaintenant = 46000.0;
};

TEST_F(ControleurActiviteUtilisateur, CeQuiCompteCommeActivite)
{
  IPtr<TControleurEssai> C(Creer<TControleurEssai>(nullptr, 0));
  EXPECT_EQ(C->GetDelai(), 180);
  EXPECT_FALSE(C->EstActif());
  C->Activer(nullptr);
  EXPECT_TRUE(C->EstActif());
  EXPECT_EQ(C->GetIntervalleMinuterie(), 180000u);
  EXPECT_DOUBLE_EQ(C->GetMomentVerrouillage(), FMaintenant + 180.0 / 86400);

  struct
  {
    const char* Nom;
    UINT Message;
    int X;
    bool Active;
    bool Reporte;
  } const Cas[] = {
    {"touche, console inactive", 256, 0, false, true},
    {"dernier message clavier", 265, 0, false, true},
    {"hors clavier et souris", 266, 0, true, false},
    {"déplacement, console inactive", 512, 10, false, false},
    {"déplacement, console active", 512, 10, true, true},
    {"même position", 512, 10, true, false},
    {"autre position", 512, 11, true, true},
    {"clic, console inactive", 513, 11, false, true},
    {"dernier message souris", 526, 0, false, true},
    {"après la souris", 527, 0, true, false},
  };
  for (const auto& L : Cas) {
    SCOPED_TRACE(L.Nom);
    C->FActive = L.Active;
    EXPECT_EQ(Reporte(*C, Message(L.Message, L.X, 5)), L.Reporte);
  }

  // A stopped watch counts nothing.
  C->Desactiver();
  EXPECT_FALSE(Reporte(*C, Message(256)));
  C->SurMinuterie(nullptr);
  EXPECT_EQ(C->FInactivites, 1);
  EXPECT_FALSE(C->EstActif());
}

TEST_F(ControleurActiviteUtilisateur, DelaiNulEtDelaiDonne)
{
  IPtr<TControleurEssai> C(Creer<TControleurEssai>(nullptr, 0));
  C->SetDelai(0);
  C->Activer(nullptr);
  EXPECT_FALSE(C->EstActif());
  IPtr<TControleurEssai> D(Creer<TControleurEssai>(nullptr, 42));
  EXPECT_EQ(D->GetDelai(), 42);
  D->ReinitialiserDelai();
  EXPECT_EQ(D->GetDelai(), 180);
}

class TVerrouillageEssai : public TCustomVerrouillageAdmin
{
  VN_CLASSE(TVerrouillageEssai, TCustomVerrouillageAdmin)
public:
  using TCustomVerrouillageAdmin::TCustomVerrouillageAdmin;
  bool GetVerrouille() override { return FVerrouille; }
  std::vector<std::pair<bool, bool>> FEtats;  // (locked, automatic)
  bool FVerrouille = false;
  bool FLever = false;
  int FMenusAffiches = 0;

protected:
  void ChangerEtatVerrouillage(bool AVerrouille, bool AAutomatique) override
  {
    FEtats.emplace_back(AVerrouille, AAutomatique);
    if (FLever)
      throw Exception("refus");
    FVerrouille = AVerrouille;
  }
  bool EstToutVerrouille() override { return FVerrouille; }
  void AfficherMenuDelai(TVnPopupMenu*, int, int) override { ++FMenusAffiches; }
};

class VerrouillageAdministration : public ControleurActiviteUtilisateur
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_verrouillage_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FDocument = IPtr<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(FDossier + "/Console.xcfg", "1"));
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  struct TNotes
  {
    void Noter(bool A) { FValeurs.push_back(A); }
    std::vector<bool> FValeurs;
  };

  std::string FDossier;
  IPtr<IPersistanceParametresApplicatif> FDocument;
  TNotes FNotifications;
};

TEST_F(VerrouillageAdministration, EtatsEtNotifications)
{
  IPtr<TVerrouillageEssai> V(Creer<TVerrouillageEssai>(FDocument, nullptr));
  ASSERT_EQ(V->FEtats.size(), 1u);
  EXPECT_EQ(V->FEtats[0], std::make_pair(false, true));  // unlocked at creation, for every entity
  V->GetAbonnes().Ajouter(TEvenementNotificationChangementVerrouillageIU(&FNotifications, &TNotes::Noter));

  V->SetVerrouille(false);  // no change: nothing
  EXPECT_EQ(V->FEtats.size(), 1u);
  V->SetVerrouille(true);
  EXPECT_EQ(V->FEtats.back(), std::make_pair(true, false));
  EXPECT_FALSE(V->GetControleur()->EstActif());  // everything locked: no watch
  V->ChangerVerrouillage(false);
  EXPECT_TRUE(V->GetControleur()->EstActif());
  V->Verrouiller();
  EXPECT_EQ(V->FEtats.back(), std::make_pair(true, true));
  EXPECT_FALSE(V->GetControleur()->EstActif());

  V->FLever = true;
  EXPECT_THROW(V->ChangerVerrouillage(false), Exception);
  EXPECT_EQ(FNotifications.FValeurs, (std::vector<bool>{true, false, true, false}));  // told even when it raised
  V->GetAbonnes().Retirer(TEvenementNotificationChangementVerrouillageIU(&FNotifications, &TNotes::Noter));
}

TEST_F(VerrouillageAdministration, MenuDuDelai)
{
  IPtr<TVerrouillageEssai> V(Creer<TVerrouillageEssai>(FDocument, nullptr));
  TObjetPossede<TVnFlatBoutonImage> LBouton(Creer<TVnFlatBoutonImage>(nullptr));
  V->InitialiserBouton(LBouton.get());
  EXPECT_TRUE(LBouton->EstEnfonce());  // down while unlocked
  EXPECT_EQ(LBouton->HintEnfonce,
            "Verrouiller l'accès à l'application.\r\nClic droit pour paramétrer le délais de verrouillage automatique.");
  EXPECT_EQ(LBouton->GlyphePrincipal().FCodeChar, 0xF023u);
  EXPECT_EQ(LBouton->GlypheEnfonce().FCodeChar, 0xF09Cu);

  V->FVerrouille = true;
  V->SurRelachementBouton(LBouton.get(), mbRight, {}, 0, 0);
  EXPECT_EQ(V->FMenusAffiches, 0);  // locked: no menu
  EXPECT_EQ(V->GetMenuDelai(), nullptr);
  V->FVerrouille = false;
  V->SurRelachementBouton(LBouton.get(), mbLeft, {}, 0, 0);
  EXPECT_EQ(V->FMenusAffiches, 0);
  V->SurRelachementBouton(LBouton.get(), mbRight, {}, 0, 0);
  ASSERT_EQ(V->FMenusAffiches, 1);
  TMenuItem* LRacine = V->GetMenuDelai()->Items();
  std::vector<std::string> LLibelles;
  for (int I = 0; I < LRacine->Count(); ++I)
    if (!LRacine->Items(I)->IsLine() && LRacine->Items(I)->GetTag() != 0)
      LLibelles.push_back(LRacine->Items(I)->GetCaption() + (LRacine->Items(I)->GetChecked() ? "*" : ""));
  EXPECT_EQ(LLibelles, (std::vector<std::string>{"3 min*", "5 min", "10 min", "20 min", "30 min", "60 min"}));

  // "20 min": stored, and the watch restarted with it.
  for (int I = 0; I < LRacine->Count(); ++I)
    if (LRacine->Items(I)->GetTag() == 1200) {
      LRacine->Items(I)->Click();
      break;
    }
  EXPECT_EQ(V->GetDelaiVerrouillage(), 1200);
  for (int I = 0; I < LRacine->Count(); ++I)
    if (LRacine->Items(I)->GetTag() != 0) {
      EXPECT_EQ(LRacine->Items(I)->GetChecked(), LRacine->Items(I)->GetTag() == 1200) << LRacine->Items(I)->GetCaption();
    }
  auto* LControleur = dynamic_cast<TControleurActiviteUtilisateur*>(V->GetControleur().get());
  ASSERT_NE(LControleur, nullptr);
  EXPECT_EQ(LControleur->GetIntervalleMinuterie(), 1200000u);
  std::ifstream LFichier(FDossier + "/Console.xcfg");
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  EXPECT_NE(LTexte.str().find("<ControleurActiviteUtilisateur VERSION=\"1\">"), std::string::npos) << LTexte.str();
  EXPECT_NE(LTexte.str().find("<Delai>1200</Delai>"), std::string::npos) << LTexte.str();

  // A new watch over the same document reads it back.
  IPtr<TControleurEssai> LRelu(Creer<TControleurEssai>(FDocument, 0));
  EXPECT_EQ(LRelu->GetDelai(), 1200);
}
// Without a current entity nothing is locked and a user lock changes nothing.
TEST_F(VerrouillageAdministration, SansEntiteCourante)
{
  IPtr<TVerrouillageAdminAS> V(Creer<TVerrouillageAdminAS>(nullptr, FDocument, nullptr));
  V->GetAbonnes().Ajouter(TEvenementNotificationChangementVerrouillageIU(&FNotifications, &TNotes::Noter));
  EXPECT_FALSE(V->GetVerrouille());
  V->SetVerrouille(true);
  EXPECT_FALSE(V->GetVerrouille());
  EXPECT_TRUE(FNotifications.FValeurs.empty());
  V->VerrouillerServeur(nullptr, true);  // the callbacks follow a server's own lock
  EXPECT_EQ(FNotifications.FValeurs, (std::vector<bool>{true}));
  V->GetAbonnes().Retirer(TEvenementNotificationChangementVerrouillageIU(&FNotifications, &TNotes::Noter));
}
// The automatic lock over a console with a dialog open and a blocking wait running.
class VerrouillageDiffere : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    TSingletonDictionnaireExtensions::AjouterExtensions({GuidDepuisTypeInfo<IGestionTraitementDiffere>()},
                                                        IPtr<IInterface>(static_cast<IGestionTraitementDiffere*>(FTraitements.get())));
    TSingletonDictionnaireExtensions::AjouterExtensions({GuidDepuisTypeInfo<IAttente>()},
                                                        IPtr<IInterface>(static_cast<IAttente*>(FAttente.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(GuidDepuisTypeInfo<IGestionTraitementDiffere>());
    TSingletonDictionnaireExtensions::SupprimerExtension(GuidDepuisTypeInfo<IAttente>());
    FTraitements->Arreter();
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  TVnSkinForm* Dialogue()
  {
    auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, "Dialogue", 1);
    f->SetBounds(150, 150, 200, 150);
    f->Show();
    return f;
  }

  IPtr<TGestionTraitementDiffere> FTraitements{Creer<TGestionTraitementDiffere>()};
  IPtr<TAttenteEssai> FAttente{Creer<TAttenteEssai>()};
};

TEST_F(VerrouillageDiffere, AttendLaFermetureDesFenetresEtLaFinDeLAttente)
{
  IPtr<TVerrouillageEssai> V(Creer<TVerrouillageEssai>(nullptr, nullptr));
  V->ActiverSurveillance(true);
  TVnSkinForm* LPremier = Dialogue();
  auto* LControleur = dynamic_cast<TControleurActiviteUtilisateur*>(V->GetControleur().get());
  ASSERT_NE(LControleur, nullptr);
  LControleur->SurMinuterie(nullptr);  // the delay went by without activity
  EXPECT_FALSE(LPremier->GetVisible());  // closed as the lock was queued
  ASSERT_TRUE(FTraitements->ContientTraitements());

  TVnSkinForm* LSecond = Dialogue();  // opened meanwhile: closed, and the lock waits one more step
  EXPECT_TRUE(FTraitements->Traiter(false));
  EXPECT_FALSE(LSecond->GetVisible());
  EXPECT_FALSE(V->FVerrouille);

  FAttente->FEnCours = true;  // a blocking wait runs
  EXPECT_TRUE(FTraitements->Traiter(false));
  EXPECT_FALSE(V->FVerrouille);

  FAttente->FEnCours = false;
  EXPECT_TRUE(FTraitements->Traiter(false));
  EXPECT_TRUE(V->FVerrouille);
  EXPECT_EQ(V->FEtats.back(), std::make_pair(true, true));  // every entity
  EXPECT_FALSE(V->GetControleur()->EstActif());
  EXPECT_FALSE(FTraitements->ContientTraitements());
  LPremier->Free();
  LSecond->Free();
}
// The watch hears the messages the window layer hands to the main thread, and passes them on.
TEST_F(VerrouillageDiffere, LeFiltreObserveSansConsommer)
{
  TDateTime LMaintenant = 46000.0;
  InstallerHorlogeDateHeure([&] { return LMaintenant; });
  IPtr<TControleurEssai> C(Creer<TControleurEssai>(nullptr, 0));
  C->Activer(nullptr);
  const TDateTime LAvant = C->GetMomentVerrouillage();
  int LRecus = 0;
  const int LFiltreEssai = AjouterFiltre(tfMessages, [&](TMsg& M) {
    LRecus += M.message == 256;
    return false;
  });
  LMaintenant += 1.0 / 24;
  ASSERT_TRUE(PostMessage(FFiche->Handle(), 256, 'A', 0));
  Application->ProcessMessages();
  RetirerFiltre(LFiltreEssai);
  InstallerHorlogeDateHeure({});
  EXPECT_EQ(LRecus, 1);  // the console's own filters still see it
  EXPECT_GT(C->GetMomentVerrouillage(), LAvant);
}
}  // namespace
