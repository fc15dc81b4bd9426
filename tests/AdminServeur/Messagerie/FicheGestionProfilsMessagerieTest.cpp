// The mail-profile dialog: what a read-only dialog still shows, the naming in place and its
// refusals, the frame's edits kept when the selection moves, and what Valider sends to the
// server in which order, with the failures reported together.
#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "tests/AdminServeur/Messagerie/ProfilsMessagerieEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class FicheGestionProfilsMessagerieTest : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FService->Profils = {ProfilEssai("P1", "Rectorat", "smtp.rectorat.fr"), ProfilEssai("P2", "Académie", "smtp.ac.fr"),
                         ProfilEssai("P3", "Lycée", "smtp.lycee.fr")};
  }
  void TearDown() override
  {
    if (FDialogue)
      FDialogue->Free();
    FichePrincipaleEssai::TearDown();
  }
  // The dialog shown (not modally) over the service's profiles.
  TListeProfilsEssai Ouvrir(bool AModifiable)
  {
    FDialogue = Creer<TFicheGestionProfilsMessagerie>(Application, nullptr, nullptr, AttenteConsoleDeTestInterface(), false);
    FDialogue->ChargerProfils(FService->RecupererListe());
    FDialogue->SetModifiable(AModifiable);
    FDialogue->Show();
    Application->ProcessMessages();
    return TListeProfilsEssai{FDialogue};
  }
  // The class operation, the user's work done by AAction inside the modal loop, then AFin
  // pressed.
  void Gerer(const std::function<void(const TListeProfilsEssai&)>& AAction, bool AValider = true)
  {
    PendantDialogueModal<TFicheGestionProfilsMessagerie>([=](TFicheGestionProfilsMessagerie* f) {
      AAction(TListeProfilsEssai{f});
      (AValider ? f->BtnValider : f->BtnAnnuler)->Click();
    });
    TFicheGestionProfilsMessagerie::GererProfilsMessagerie(nullptr, nullptr, AttenteConsoleDeTestInterface(), true,
                                                           IPtr<IServiceProfilsMessagerie>(FService.get()), false);
  }

  IPtr<TServiceProfilsNotant> FService{Creer<TServiceProfilsNotant>()};
  IPtr<TSaisiesProfilsEssai> FSaisies{Creer<TSaisiesProfilsEssai>()};
  TInscriptionService<ISaisiesSurPlace> FInscriptionSaisies{IPtr<ISaisiesSurPlace>(FSaisies.get())};
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai FInscriptionMessages{FMessages};
  TFicheGestionProfilsMessagerie* FDialogue = nullptr;
};

TEST_F(FicheGestionProfilsMessagerieTest, LesProfilsSontTriesParNomEtLecritureSeuleLaisseVoir)
{
  struct
  {
    bool Modifiable;
    int32_t LignesFixes;
  } const Cas[] = {{true, 2}, {false, 1}};
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Modifiable);
    TListeProfilsEssai L = Ouvrir(c.Modifiable);
    EXPECT_EQ(FDialogue->GetCaption(), "Gestion des profils d'envoi d'e-mails");
    EXPECT_EQ(L.Noms(), (std::vector<std::string>{"Académie", "Lycée", "Rectorat"}));
    EXPECT_EQ(L.Grille()->FixedRows(), c.LignesFixes);
    EXPECT_EQ(L.Grille()->GetKltOptions().Contient(AvecCreation), c.Modifiable);
    EXPECT_EQ(L.Grille()->GetKltOptions().Contient(AvecSuppression), c.Modifiable);
    EXPECT_EQ(FDialogue->PanelParametres->GetEnabled(), c.Modifiable);
    EXPECT_FALSE(FDialogue->Frame()->GetVisible());
    EXPECT_EQ(FDialogue->PanelParametres->GetCaption(), "Sélectionner un profil d'envoi d'e-mails dans la liste");
    // Viewed either way.
    L.Selectionner("Lycée");
    EXPECT_TRUE(FDialogue->Frame()->GetVisible());
    EXPECT_EQ(FDialogue->Frame()->EditSmtp->GetText(), "smtp.lycee.fr");
    EXPECT_EQ(FDialogue->ListeProfilsSurAccederInfoFantome(nullptr, 0, L.Grille()->FixedRows()), "Académie");
    // Read only: no entry is offered, nothing goes.
    L.Renommer("Lycée");
    L.Supprimer("Lycée");
    if (!c.Modifiable) {
      EXPECT_TRUE(FSaisies->Proposes.empty());
      EXPECT_EQ(L.Noms().size(), 3u);
      EXPECT_TRUE(FDialogue->IdentifiantsASupprimer().empty());
    }
    FDialogue->Free();
    FDialogue = nullptr;
    FSaisies->Proposes.clear();
  }
}

TEST_F(FicheGestionProfilsMessagerieTest, LeNomSeSaisitSurPlaceEtUnDoublonEstRefuse)
{
  const std::string LDoublon = "3|Un profil d'envoi d'e-mails existe déjà avec ce nom";
  struct
  {
    const char* Nom;
    bool Creation;  // else the rename of "Lycée"
    std::optional<std::string> Saisie;
    std::vector<std::string> Noms;
    std::vector<std::string> Messages;
  } const Cas[] = {
    {"nouveau", true, "Collège", {"Académie", "Collège", "Lycée", "Rectorat"}, {}},
    {"vide", true, "", {"Académie", "Lycée", "Rectorat"}, {}},
    {"espaces", true, "   ", {"Académie", "Lycée", "Rectorat"}, {}},
    {"annulé", true, std::nullopt, {"Académie", "Lycée", "Rectorat"}, {}},
    {"nom existant à la création", true, "ACADÉMIE", {"Académie", "Lycée", "Rectorat"}, {LDoublon}},
    {"renommé", false, " Zone ", {"Académie", "Rectorat", "Zone"}, {}},
    {"renommé comme un autre", false, "rectorat", {"Académie", "Lycée", "Rectorat"}, {LDoublon}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Nom);
    TListeProfilsEssai L = Ouvrir(true);
    FSaisies->Reponses = {c.Saisie};
    FSaisies->Proposes.clear();
    FMessages->Textes.clear();
    if (c.Creation)
      L.Creer();
    else
      L.Renommer("Lycée");
    ASSERT_EQ(FSaisies->Proposes.size(), 1u);
    EXPECT_EQ(FSaisies->Proposes[0], c.Creation ? "" : "Lycée");
    EXPECT_EQ(FSaisies->LongueursMax[0], 100);
    EXPECT_EQ(L.Noms(), c.Noms);
    EXPECT_EQ(FMessages->Textes, c.Messages);
    FDialogue->Free();
    FDialogue = nullptr;
  }
}

TEST_F(FicheGestionProfilsMessagerieTest, UnProfilCreeEstSelectionneAvecLesReglagesParDefautEtUnRenommeResteAffiche)
{
  TListeProfilsEssai L = Ouvrir(true);
  FSaisies->Reponses = {"Collège"};
  L.Creer();
  const TypeAffProfilMessagerie LCree = L.Article("Collège");
  EXPECT_EQ(LCree.Statut, SMP_Cree);
  EXPECT_EQ(LCree.Profil.Identifiant, "");
  TypeConfigSmtp LDefaut;
  LDefaut.CompleterValeursParDefaut();
  EXPECT_TRUE(LCree.Profil.ConfigSmtp.Equals(LDefaut));
  EXPECT_EQ(FDialogue->ArticleSelectionne(), FDialogue->ArticleDeLigne(L.Rang("Collège")));
  EXPECT_TRUE(FDialogue->Frame()->GetVisible());

  // "Académie" renamed "Zone" moves to the end: the selection follows it, typed settings kept.
  L.Selectionner("Académie");
  FDialogue->Frame()->EditSmtp->SetText("smtp.zone.fr");
  FSaisies->Reponses = {"Zone"};
  (void)L.Grille()->EditerCellule(TListCoord::Create(0, L.Grille()->FixedRows()));
  EXPECT_EQ(FDialogue->ArticleSelectionne(), FDialogue->ArticleDeLigne(L.Rang("Zone")));
  EXPECT_EQ(L.Article("Zone").Statut, SMP_Modifie);
  EXPECT_EQ(L.Article("Zone").Profil.ConfigSmtp.NomServeur, "smtp.zone.fr");
  L.Selectionner("Lycée");
  EXPECT_EQ(L.Article("Zone").Profil.ConfigSmtp.NomServeur, "smtp.zone.fr");
  EXPECT_EQ(L.Article("Lycée").Profil.ConfigSmtp.NomServeur, "smtp.lycee.fr");
  EXPECT_EQ(L.Article("Lycée").Statut, SMP_NonModifie);
}

TEST_F(FicheGestionProfilsMessagerieTest, ChangerDeSelectionGardeLesReglagesSaisis)
{
  TListeProfilsEssai L = Ouvrir(true);
  L.Selectionner("Rectorat");
  FDialogue->Frame()->EditSmtp->SetText("smtp2.rectorat.fr");
  L.Selectionner("Lycée");
  EXPECT_EQ(FDialogue->Frame()->EditSmtp->GetText(), "smtp.lycee.fr");
  EXPECT_EQ(L.Article("Rectorat").Profil.ConfigSmtp.NomServeur, "smtp2.rectorat.fr");
  EXPECT_EQ(L.Article("Rectorat").Statut, SMP_Modifie);
  // Looking changes nothing.
  L.Selectionner("Académie");
  EXPECT_EQ(L.Article("Lycée").Statut, SMP_NonModifie);
  L.Selectionner("Rectorat");
  EXPECT_EQ(FDialogue->Frame()->EditSmtp->GetText(), "smtp2.rectorat.fr");
  // A deletion hides the frame and leaves no row selected under it.
  L.Supprimer("Rectorat");
  EXPECT_FALSE(FDialogue->Frame()->GetVisible());
  EXPECT_EQ(FDialogue->ArticleSelectionne(), 0u);
  EXPECT_EQ(FDialogue->IdentifiantsASupprimer(), (std::vector<std::string>{"P1"}));
}

TEST_F(FicheGestionProfilsMessagerieTest, ValiderEnvoieSuppressionsPuisAjoutsEtModifications)
{
  using A = std::function<void(const TListeProfilsEssai&)>;
  auto Saisir = [this](std::vector<std::optional<std::string>> R) { FSaisies->Reponses.assign(R.begin(), R.end()); };
  struct
  {
    const char* Nom;
    std::set<std::string> Refus;
    A Action;
    bool Valider;
    std::vector<std::string> Appels;
    std::vector<std::string> Messages;
  } const Cas[] = {
    {"la première suppression refusée arrête les suivantes",
     {"SupprimerProfil P2", "AjouterProfil Collège"},
     [&](const TListeProfilsEssai& L) {
       L.Supprimer("Académie");
       L.Supprimer("Lycée");
       Saisir({"Rectorat 2", "Collège"});
       L.Renommer("Rectorat");
       L.Creer();
     },
     true,
     {"SupprimerProfil P2", "ModifierProfil P1 Rectorat 2", "AjouterProfil Collège"},
     {"3|2 échec(s)\r\nRefusé : SupprimerProfil P2\r\nRefusé : AjouterProfil Collège"}},
    {"créé puis supprimé : rien",
     {},
     [&](const TListeProfilsEssai& L) {
       Saisir({"Collège"});
       L.Creer();
       L.Supprimer("Collège");
     },
     true,
     {},
     {}},
    {"créé puis renommé : ajouté une fois",
     {},
     [&](const TListeProfilsEssai& L) {
       Saisir({"Collège", "Collège Nord"});
       L.Creer();
       L.Renommer("Collège");
     },
     true,
     {"AjouterProfil Collège Nord"},
     {}},
    {"modifié puis supprimé : supprimé seulement",
     {},
     [&](const TListeProfilsEssai& L) {
       L.Selectionner("Lycée");
       FDialogue->Frame()->EditSmtp->SetText("smtp2.lycee.fr");
       L.Selectionner("Académie");
       L.Supprimer("Lycée");
     },
     true,
     {"SupprimerProfil P3"},
     {}},
    {"les réglages affichés comptent à la validation",
     {},
     [&](const TListeProfilsEssai& L) {
       L.Selectionner("Lycée");
       FDialogue->Frame()->EditSmtp->SetText("smtp2.lycee.fr");
     },
     true,
     {"ModifierProfil P3 Lycée"},
     {}},
    {"annulé : rien",
     {},
     [&](const TListeProfilsEssai& L) {
       L.Supprimer("Lycée");
       Saisir({"Collège"});
       L.Creer();
     },
     false,
     {},
     {}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Nom);
    FService->Appels.clear();
    FService->Refus = c.Refus;
    FMessages->Textes.clear();
    Gerer(
      [&](const TListeProfilsEssai& L) {
        FDialogue = L.Fiche;
        c.Action(L);
        FDialogue = nullptr;
      },
      c.Valider);
    EXPECT_EQ(FService->Appels, c.Appels);
    EXPECT_EQ(FMessages->Textes, c.Messages);
  }
}

TEST_F(FicheGestionProfilsMessagerieTest, LeGestionnaireDuMenuExigeLeServiceDuServeur)
{
  // Nothing without a service.
  TFicheGestionProfilsMessagerie::GererProfilsMessagerie(nullptr, nullptr, AttenteConsoleDeTestInterface(), true, nullptr, false);
  IPtr<TInterlocuteur> LSansService(Creer<TInterlocuteur>(8u, nullptr));
  IPtr<IGestionnaireProfilsMessagerie> LGestionnaire(Creer<TGestionnaireProfilsMessagerie>(true, false));
  EXPECT_ANY_THROW(LGestionnaire->GererProfilsMessagerie(LSansService, nullptr, nullptr, AttenteConsoleDeTestInterface()));
  EXPECT_ANY_THROW(LGestionnaire->GererProfilsMessagerie(nullptr, nullptr, nullptr, AttenteConsoleDeTestInterface()));
  EXPECT_TRUE(FService->Appels.empty());
  LSansService->Fermer();
}
}  // namespace
