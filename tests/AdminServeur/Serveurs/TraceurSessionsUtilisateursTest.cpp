/*
 * Runs the session tracer against a folder set up per test and reads its journal files back as
 * text. The fixture fixes the clock and the time zone, so stamps and file names can be compared
 * literally. Tests raise the level, call the trace methods directly or let a real session reach
 * the tracer through its registration as a service, then compare the lines of a day's file.
 * Nothing is written until the level is set, so SetNiveau comes first wherever lines are expected.
 */
#include "AdminServeur/Serveurs/TraceurSessionsUtilisateurs.h"

#include <gtest/gtest.h>

#include <optional>

#include "AdminServeur/Serveurs/Qui.h"
#include "AdminServeur/Serveurs/SessionUtilisateur.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "tests/CommunProduits/Fondation/OutilsTestsTraces.h"

namespace
{
class TraceurSessions : public TDossierTraces
{
protected:
  void SetUp() override
  {
    // The base fixture goes first because the tracer is built on FDossier; the clock is fixed
    // before the tracer exists.
    TDossierTraces::SetUp();
    Regler(CInstant);
    Traceur = IPtr<TTraceurSessionsUtilisateurs>(Creer<TTraceurSessionsUtilisateurs>(FDossier));
  }
  void TearDown() override
  {
    // Undone in reverse: the registration goes before the tracer it publishes, and the base
    // fixture closes last.
    FInscription.reset();
    Traceur = nullptr;
    TDossierTraces::TearDown();
  }
  std::string Fichier(const std::string& ADate) { return FDossier + "Journaux/SessionsUtilisateurs/" + ADate + ".log"; }
  // The lines of the day without their time stamps.
  std::vector<std::string> Textes(const std::string& ADate = "2026-12-18")
  {
    // Cuts at the first " : " only, so later ones survive: "2026-12-18T10:20:30.456Z : Purge (nb :
    // 3)" gives "Purge (nb : 3)".
    std::vector<std::string> LTextes;
    for (const std::string& L : Lignes(Lire(Fichier(ADate))))
      LTextes.push_back(L.substr(L.find(" : ") + 3));
    return LTextes;
  }
  // Builds a real session under the fixed Id. The 12 given both to the user object and to the
  // identification is the "ident=12" expected in the journal.
  IPtr<ISessionUtilisateur> Session(TGUID AJeton = TGUID{})
  {
    return IPtr<ISessionUtilisateur>(
      Creer<TSessionUtilisateur>(gsClientHttp, Id, AJeton, std::vector<IPtr<IInterface>>{}, TGUID{}, Creer<TQuiAdminServeur>(12),
                                 TypeIdentificationUtilisateurSession(3, 0, 0, 12, 0), std::vector<IPtr<IRemplisseurSessionUtilisateur>>{},
                                 0, TypeDrapeauxSession{0}));
  }

  // A member, hence in force before SetUp runs; the expected stamps in Z and the day boundaries
  // depend on it.
  TFuseauHoraire FZone{"UTC0"};
  TGUID Id = TGUID::Depuis("{11111111-2222-3333-4444-555555555555}");
  IPtr<TTraceurSessionsUtilisateurs> Traceur;
  // Left empty by default: only the test that needs a session to find the tracer by itself fills
  // it.
  std::optional<TInscriptionService<ITraceurSessionsUtilisateurs>> FInscription;
};

TEST_F(TraceurSessions, InactifNeCreeRienPuisAnnonceSonActivation)
{
  Traceur->TracerSuppression(Id);
  // Checked before SetNiveau: an inactive tracer must not even create the folder.
  EXPECT_FALSE(Existe(FDossier + "Journaux"));
  Traceur->SetNiveau(1);
  Traceur->TracerPurge(3, 1);
  auto LLignes = Lignes(Lire(Fichier("2026-12-18")));
  ASSERT_EQ(LLignes.size(), 2u);
  EXPECT_EQ(LLignes[0], "2026-12-18T10:20:30.456Z : Trace activée");
  EXPECT_EQ(LLignes[1],
            "2026-12-18T10:20:30.456Z : Purge vieilles sessions gelées (nb sessions ouvertes : 3; nb "
            "sessions gelées : 1)");
}

TEST_F(TraceurSessions, LignesDeLaVieDUneSession)
{
  Traceur->SetNiveau(1);
  // From here the session writes its own lines: creation, filling, invalidity and renewal are
  // expected below without a direct call to the tracer.
  FInscription.emplace(IPtr<ITraceurSessionsUtilisateurs>(Traceur));
  TGUID LJeton = TGUID::Depuis("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
  const std::string LIdTexte = "{11111111-2222-3333-4444-555555555555}";
  {
    // The inner block ends the session's life before the journal is read; its destruction gives
    // the last expected line, "Suppression de la session".
    auto LSession = Session(LJeton);
    LSession->Fermer();
    // The same token gives the "(inchangé)" wording, the different one on the next call "Le
    // nouveau token". Each renewal is followed by a filling line.
    LSession->Revalider(LJeton, TGUID{}, TypeIdentificationUtilisateurSession());
    LSession->Revalider(TGUID::Depuis("{AAAAAAAA-BBBB-CCCC-DDDD-000000000000}"), TGUID{}, TypeIdentificationUtilisateurSession());
    Traceur->TracerSuiteRemplissage(LSession, LSession->GetQui(), 2);
    // Zero fillers left switches the text from "Suite du remplissage" to "Fin du remplissage".
    Traceur->TracerSuiteRemplissage(LSession, LSession->GetQui(), 0);
    Traceur->TracerRemplissage(LSession, LSession->GetQui(), 2);
    // Once marked, the session is no longer named by its identifier: the same call as before now
    // prints "Session invalide".
    LSession->Marquer();
    Traceur->TracerRemplissage(LSession, LSession->GetQui(), 2);
    Traceur->TracerGel(Id, 1, 2);
    Traceur->TracerDegel(Id, 2, 1);
    Traceur->TracerDesenregistrement(Id, 0, 0);
    Traceur->TracerNouvelleSession(Id, 1, 0);
    Traceur->TracerAffectationSessionLocale(Id);
    // Adds no line, since tracing of current session changes was not asked for here.
    Traceur->TracerChangementSessionCourante(nullptr, LSession, 1);
  }
  const std::string LEmpreinte = EmpreinteJetonTrace(LJeton);
  const std::string LNouvelle = EmpreinteJetonTrace(TGUID::Depuis("{AAAAAAAA-BBBB-CCCC-DDDD-000000000000}"));
  std::vector<std::string> LAttendu = {
    "Trace activée",
    "Création de la session " + LIdTexte + " de genre ClientHttp (utilisateur : genre=255, ident=12) avec le token de reconnexion " +
      LEmpreinte,
    "Remplissage de la session " + LIdTexte + " (utilisateur : Admin)",
    "La session " + LIdTexte + " est invalide",
    "La session " + LIdTexte + " est à nouveau valide. Le token de reconnexion est " + LEmpreinte + " (inchangé)",
    "Remplissage de la session " + LIdTexte + " (utilisateur : Admin)",
    "La session " + LIdTexte + " est à nouveau valide. Le nouveau token de reconnexion est " + LNouvelle,
    "Remplissage de la session " + LIdTexte + " (utilisateur : Admin)",
    "Suite du remplissage de la session " + LIdTexte + " de l'utilisateur genre=255, ident=12 (il reste 2 remplisseurs à appeler)",
    "Fin du remplissage de la session " + LIdTexte + " de l'utilisateur Admin",
    "Remplissage de la session " + LIdTexte + " (reste 2 remplisseurs à appeler)",
    "Remplissage de la session Session invalide (reste 2 remplisseurs à appeler)",
    "La session " + LIdTexte + " est gelée (nb sessions ouvertes : 1; nb sessions gelées : 2)",
    "La session " + LIdTexte + " est dégelée (nb sessions ouvertes : 2; nb sessions gelées : 1)",
    "La session " + LIdTexte + " n'est plus enregistrée (nb sessions ouvertes : 0; nb sessions gelées : 0)",
    "Nouvelle session mémorisée : " + LIdTexte + " (nb sessions ouvertes : 1; nb sessions gelées : 0)",
    "La session " + LIdTexte + " est affectée à la session locale",
    "Suppression de la session " + LIdTexte,
  };
  // Comparing the whole list fixes the order and the number of lines, so an extra line fails too.
  EXPECT_EQ(Textes(), LAttendu);
  // The token itself recovers a frozen session: it never reaches the journal.
  EXPECT_EQ(Lire(Fichier("2026-12-18")).find("AAAAAAAA"), std::string::npos);
}

TEST_F(TraceurSessions, ChangementDeSessionCouranteSurDemandeEtSessionInvalide)
{
  Traceur->SetNiveau(1);
  // A separate switch on top of the level; without it the next call would leave no trace.
  Traceur->SetTracerChangementsSessionCourante(true);
  Traceur->TracerChangementSessionCourante(nullptr, nullptr, 2);
  Traceur->TracerSessionInvalide(Id);
  EXPECT_EQ(Textes(),
            (std::vector<std::string>{"Trace activée", "Changement de session courante : null - > null (niveau impersonnalisation = 2)",
                                      "Session invalide : {11111111-2222-3333-4444-555555555555}"}));
}

TEST_F(TraceurSessions, GenresEtJoursDistincts)
{
  EXPECT_EQ(TexteGenreSession(0), "Applicative");
  EXPECT_EQ(TexteGenreSession(1), "ClientExecutable");
  EXPECT_EQ(TexteGenreSession(3), "ApiRest");
  EXPECT_EQ(TexteGenreSession(7), "???");
  Traceur->SetNiveau(1);
  Regler(CInstant + CJour - 37230456 - 1);  // 23:59:59.999
  Traceur->TracerSuppression(Id);
  // 37230456 ms is 10:20:30.456, the time of day of CInstant, so this is 2026-12-19T00:00:00.000,
  // one millisecond after the previous line.
  Regler(CInstant + CJour - 37230456);
  Traceur->TracerSuppression(Id);
  // Two lines on the first day, the activation and the deletion; one on the next, so a new day's
  // file does not repeat the activation.
  EXPECT_EQ(Textes("2026-12-18").size(), 2u);
  EXPECT_EQ(Textes("2026-12-19").size(), 1u);
}
}  // namespace

namespace
{
TEST_F(TraceurSessions, DixMegaOctetsAuPlusSurTousLesFichiers)
{
  // Created by hand because the tracer has written nothing yet.
  ASSERT_TRUE(CreerDossierSiAbsent(FDossier + "Journaux/SessionsUtilisateurs/"));
  Ecrire(Fichier("2026-12-10"), 6 * 1024 * 1024);
  Ecrire(Fichier("2026-12-11"), 3 * 1024 * 1024);
  Ecrire(Fichier("2026-12-12"), 3 * 1024 * 1024);
  Traceur->SetNiveau(1);
  Traceur->TracerSuppression(Id);
  // 6 + 3 + 3 = 12 MiB exceeds the limit; dropping the oldest file alone brings the total to 6
  // MiB, so the recent ones can stay.
  EXPECT_FALSE(Existe(Fichier("2026-12-10")));
  EXPECT_TRUE(Existe(Fichier("2026-12-12")));
  EXPECT_TRUE(Existe(Fichier("2026-12-18")));
}
}  // namespace
