/*
 * Checks how a support mail gathers its attachments and turns itself into JSON. Each test works in
 * its own temporary folder, made before it and removed after it, so files written under the same
 * name never meet across tests. Attachments come from a path or from a stream; the tests follow
 * them through naming, sizing, reading, releasing and identification, the step that lets them into
 * the JSON.
 */
#include <gtest/gtest.h>

#include <sys/file.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Assistance/MailAssistance.h"

namespace
{
class MailAssistance : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the six X in place, so the template must be a modifiable string of its own.
    std::string LModele = (std::filesystem::temp_directory_path() / "mailassistance-XXXXXX").string();
    FDossier = mkdtemp(LModele.data());
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  // Creates the parent folders too, so one test can hold "un/rapport.txt" and "deux/rapport.txt".
  // Writing to a path again truncates it, which is how tests change a file behind an attachment.
  std::string Ecrire(const std::string& ANom, const std::string& AContenu)
  {
    const std::string LChemin = FDossier + "/" + ANom;
    std::filesystem::create_directories(std::filesystem::path(LChemin).parent_path());
    // The temporary stream is destroyed at the end of the statement, so the content is flushed and
    // the file closed before the path is returned.
    std::ofstream(LChemin, std::ios::binary) << AContenu;
    return LChemin;
  }
  static std::string Lire(TStream& AFlux)
  {
    std::string LTexte(static_cast<size_t>(AFlux.GetSize()), '\0');
    AFlux.ReadBuffer(LTexte.data(), AFlux.GetSize());
    return LTexte;
  }
  // Returns the keys in iteration order; comparing them with a vector checks the order as well as
  // the presence.
  static std::vector<std::string> Cles(const TJsonObject& AObjet)
  {
    std::vector<std::string> LCles;
    for (const auto& E : AObjet.items())
      LCles.push_back(E.key());
    return LCles;
  }

  std::string FDossier;
};

const std::vector<std::string> CClesSansPieces = {"AdresseExpediteur", "AdresseDestinataire", "ClientId", "NomProduit", "Sujet", "Corps"};
}  // namespace

TEST_F(MailAssistance, MembresDansLOrdreEtPiecesIdentifieesSeulement)
{
  TMailAssistance LMail;
  LMail.SetExpediteur("moi@exemple.fr");
  LMail.SetDestinataire("support@exemple.fr");
  LMail.SetClientId("12345");
  LMail.SetProduit("bv");
  LMail.SetSujet("Sauvegardes");
  LMail.SetDescription("<html><body>é</body></html>");
  EXPECT_EQ(CClesSansPieces, Cles(*LMail.JSONValue()));

  TMemoryStream LFlux;
  LFlux.WriteBuffer("abc", 3);
  LMail.AjouterFlux("a.txt", LFlux);
  LMail.AjouterFlux("b.txt", LFlux);
  LMail.AjouterFlux("c.txt", LFlux);
  // None identified yet: still six members.
  EXPECT_EQ(CClesSansPieces, Cles(*LMail.JSONValue()));
  EXPECT_EQ(nullptr, LMail.ListePJ()[0].second->JSONValue());

  // Identified in the order c then a, with b left out: the array must follow the order of adding
  // and skip b.
  LMail.ListePJ()[2].second->SetIdentifiant("id-c");
  LMail.ListePJ()[0].second->SetIdentifiant("id-a");
  std::unique_ptr<TJsonObject> LJson = LMail.JSONValue();
  std::vector<std::string> LAttendues = CClesSansPieces;
  LAttendues.push_back("PiecesJointes");
  EXPECT_EQ(LAttendues, Cles(*LJson));
  EXPECT_EQ(R"([{"Nom":"a.txt","Identifiant":"id-a"},{"Nom":"c.txt","Identifiant":"id-c"}])", (*LJson)["PiecesJointes"].dump());
  EXPECT_EQ("<html><body>é</body></html>", (*LJson)["Corps"].get<std::string>());
  EXPECT_EQ("bv", (*LJson)["NomProduit"].get<std::string>());
}

// The name without its folder decides. The second file (10 bytes) and the stream (2 bytes) are
// both dropped, so the total stays 5 and the first path is kept.
TEST_F(MailAssistance, NomEnDoubleEcarteEtNonCompte)
{
  TMailAssistance LMail;
  LMail.AjouterFichier(Ecrire("un/rapport.txt", "12345"));
  LMail.AjouterFichier(Ecrire("deux/rapport.txt", "1234567890"));
  TMemoryStream LFlux;
  LFlux.WriteBuffer("xy", 2);
  LMail.AjouterFlux("rapport.txt", LFlux);
  ASSERT_EQ(1u, LMail.ListePJ().size());
  EXPECT_EQ(5, LMail.TailleTotale());
  EXPECT_EQ(FDossier + "/un/rapport.txt", LMail.ListePJ()[0].second->CheminFichier());
  EXPECT_EQ("rapport.txt", LMail.ListePJ()[0].first);
}

// The copy starts at the stream's beginning, wherever the caller left it, and the caller's stream
// is left as it is.
TEST_F(MailAssistance, FluxLuJusquAuBoutCopieEnEntier)
{
  TMailAssistance LMail;
  TMemoryStream LFlux;
  LFlux.WriteBuffer("contenu", 7);
  ASSERT_EQ(7, LFlux.GetPosition());
  LMail.AjouterFlux("journal.xml", LFlux);
  EXPECT_EQ(7, LMail.TailleTotale());
  TPieceJointeAssistance& LPiece = *LMail.ListePJ()[0].second;
  EXPECT_EQ("contenu", Lire(LPiece.FluxFichier()));
  // Asked again, the content starts at 0 again.
  EXPECT_EQ("contenu", Lire(LPiece.FluxFichier()));
  // Emptying the caller's stream leaves the attachment at 7 bytes, because it holds its own copy.
  LFlux.SetSize(0);
  EXPECT_EQ(7, LPiece.Taille());
}

TEST_F(MailAssistance, FichierOuvertALaDemandeEtLibere)
{
  const std::string LChemin = Ecrire("piece.bin", "premier");
  std::unique_ptr<TPieceJointeAssistance> LPiece = TPieceJointeAssistance::CreerPieceJointeAvecChemin(LChemin);
  EXPECT_EQ("piece.bin", LPiece->NomFichier());
  // Not opened yet: the file's size as it is now.
  Ecrire("piece.bin", "second contenu");
  // 14 is the length of "second contenu"; the 7 of "premier" would mean the size had been fixed at
  // creation.
  EXPECT_EQ(14, LPiece->Taille());
  EXPECT_EQ("second contenu", Lire(LPiece->FluxFichier()));
  // Releasing drops the open stream, so the next read opens the path again and sees "trois".
  LPiece->LibererFlux();
  Ecrire("piece.bin", "trois");
  EXPECT_EQ("trois", Lire(LPiece->FluxFichier()));

  // A stream attachment has no file to open again once released.
  auto LContenu = std::make_unique<TMemoryStream>();
  LContenu->WriteBuffer("m", 1);
  std::unique_ptr<TPieceJointeAssistance> LDuFlux = TPieceJointeAssistance::CreerPieceJointeAvecFlux("m.txt", std::move(LContenu));
  EXPECT_EQ("m", Lire(LDuFlux->FluxFichier()));
  LDuFlux->LibererFlux();
  EXPECT_THROW(LDuFlux->FluxFichier(), EFOpenError);

  LPiece->SetIdentifiant("id");
  // The name given here replaces the one taken from the path, and the JSON carries it.
  LPiece->SetNomFichier("nom-du-service.bin");
  EXPECT_EQ(R"({"Nom":"nom-du-service.bin","Identifiant":"id"})", LPiece->JSONValue()->dump());
}

TEST_F(MailAssistance, FichierAbsentOuVerrouille)
{
  // Creating an attachment on a missing path succeeds; only reading or sizing it throws. The
  // mail's AjouterFichier throws at once and leaves its list empty.
  std::unique_ptr<TPieceJointeAssistance> LAbsente = TPieceJointeAssistance::CreerPieceJointeAvecChemin(FDossier + "/absent.txt");
  EXPECT_THROW(LAbsente->FluxFichier(), EFOpenError);
  EXPECT_THROW((void)LAbsente->Taille(), EFOpenError);
  TMailAssistance LMail;
  EXPECT_THROW(LMail.AjouterFichier(FDossier + "/absent.txt"), EFOpenError);
  EXPECT_TRUE(LMail.ListePJ().empty());

  // A writer that holds the file's lock keeps it from being read half-written.
  const std::string LChemin = Ecrire("en-cours.txt", "écriture");
  TFileStream LEcrivain(LChemin, fmOpenReadWrite);
  // An flock lock belongs to the open file description, so two openings conflict even within one
  // process. LOCK_NB makes a refusal immediate instead of blocking the test.
  ASSERT_EQ(0, flock(LEcrivain.Descripteur(), LOCK_EX | LOCK_NB));
  std::unique_ptr<TPieceJointeAssistance> LVerrouillee = TPieceJointeAssistance::CreerPieceJointeAvecChemin(LChemin);
  EXPECT_THROW(LVerrouillee->FluxFichier(), EFOpenError);
  // Once the lock is gone, the same attachment object can be read: the failed attempt did not
  // spoil it.
  flock(LEcrivain.Descripteur(), LOCK_UN);
  EXPECT_EQ("écriture", Lire(LVerrouillee->FluxFichier()));
  // And the attachment held now keeps the writer out.
  EXPECT_NE(0, flock(LEcrivain.Descripteur(), LOCK_EX | LOCK_NB));
}
