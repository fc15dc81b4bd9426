/*
 * Feeds hand-written answers of the support service to the functions that read them, with no
 * network involved. An upload's answer updates the attachment or adds an error line to the result,
 * whereas the answer to the request itself is either accepted or turned into an exception. The
 * last test follows the text that the result builds from its outcome and its failed attachments.
 */
#include <gtest/gtest.h>

#include "AdminServeur/Assistance/GestionContactAssistance.h"

namespace
{
std::vector<uint8_t> Octets(const std::string& ATexte) { return {ATexte.begin(), ATexte.end()}; }

// Reduces the outcome to one string: the exception's message, or "accepté" when nothing is thrown.
// An exception with an empty message thus remains distinct from success.
std::string ErreurCourrier(const std::string& AStatut, const std::string& ACorps)
{
  try {
    LireReponseCourrier({Octets(ACorps), "application/json", AStatut, ""});
  } catch (const Exception& E) {
    return E.Message;
  }
  return "accepté";
}
}  // namespace

TEST(ReponsesAssistance, ReponseDuTeleversement)
{
  struct TCas
  {
    std::string Corps;
    std::string Nom, Identifiant;  // of the attachment afterwards
    std::vector<std::string> Lignes;
  };
  // Success takes both statuses as the number 0; a missing Statut or the text "0" is an error.
  // When both are 0 but the name or a non-empty identifier is lacking, the attachment stays
  // untouched and no error line is added.
  const TCas LCas[] = {
    {R"({"Statut":0,"UploadStatus":0,"NomFichier":"n.bin","IdentifiantFichier":"id1"})", "n.bin", "id1", {}},
    {R"({"Statut":0,"UploadStatus":0,"NomFichier":"n.bin","IdentifiantFichier":""})", "f.bin", "", {}},
    {R"({"Statut":0,"UploadStatus":0,"IdentifiantFichier":"id1"})", "f.bin", "", {}},
    {R"({"Statut":0,"UploadStatus":1,"NomInfection":"Eicar"})", "f.bin", "", {"\tf.bin : Eicar"}},
    {R"({"Statut":0,"UploadStatus":1})", "f.bin", "", {"\tf.bin : "}},
    {R"({"Statut":0,"UploadStatus":7})", "f.bin", "", {"\tf.bin : "}},
    {R"({"Statut":0})", "f.bin", "", {"\tf.bin : "}},
    {R"({"Statut":1,"UploadStatus":0,"NomFichier":"n","IdentifiantFichier":"i"})", "f.bin", "", {"\tf.bin : "}},
    {R"({"Statut":"0","UploadStatus":0,"NomFichier":"n","IdentifiantFichier":"i"})", "f.bin", "", {"\tf.bin : "}},
    {R"({"UploadStatus":0,"NomFichier":"n","IdentifiantFichier":"i"})", "f.bin", "", {"\tf.bin : "}},
    {"<html>proxy</html>", "f.bin", "", {"\tf.bin : "}},
    {"", "f.bin", "", {"\tf.bin : "}},
    {"[0]", "f.bin", "", {"\tf.bin : "}},
  };
  for (const TCas& C : LCas) {
    // No such file is needed: creation does not open the path, and only its last part, "f.bin",
    // serves as the name.
    auto LPiece = TPieceJointeAssistance::CreerPieceJointeAvecChemin("/x/f.bin");
    IPtr<TResultatContactAssistance> LResultat(Creer<TResultatContactAssistance>());
    LireReponsePieceJointe(*LPiece, Octets(C.Corps), *LResultat);
    EXPECT_EQ(C.Nom, LPiece->NomFichier()) << C.Corps;
    EXPECT_EQ(C.Identifiant, LPiece->Identifiant()) << C.Corps;
    EXPECT_EQ(C.Lignes, LResultat->PiecesEnErreur()) << C.Corps;
  }
}

TEST(ReponsesAssistance, ReponseALaDemande)
{
  struct TCas
  {
    std::string Statut, Corps, Resultat;
  };
  const std::string LInattendue = "Le service d'assistance a fait une réponse inattendue (statut HTTP ";
  // Here a missing Statut is accepted with HTTP 200, unlike in an upload. A known error code keeps
  // its own message even under HTTP 500, while Statut 0 under 500 is unexpected. The quoted body
  // loses its tags, has its blanks merged and is cut at 200 characters: 300 "e" give 200 and "…".
  // Each invalid byte becomes one replacement character.
  const TCas LCas[] = {
    {"200", R"({"Statut":0})", "accepté"},
    {"200", R"({})", "accepté"},
    {"201", R"({"Statut":0,"Autre":1})", "accepté"},
    {"200", R"({"Statut":1,"Exception":"Refusé"})", "Refusé"},
    {"200", R"({"Statut":1})", ""},
    {"200", R"({"Statut":2})", "Impossible de se connecter à la base de données assistance"},
    {"200", R"({"Statut":4,"Adresse":"a@b.fr"})", "Impossible d'envoyer le courrier à l'adresse a@b.fr"},
    {"500", R"({"Statut":3,"Adresse":"a@b.fr"})", "Impossible d'envoyer le courrier à l'adresse a@b.fr"},
    {"500", R"({"Statut":0})", LInattendue + "500) : {\"Statut\":0}"},
    {"200", R"({"Statut":-1})", LInattendue + "200) : {\"Statut\":-1}"},
    {"200", R"({"Statut":6})", LInattendue + "200) : {\"Statut\":6}"},
    {"200", R"({"Statut":"0"})", LInattendue + "200) : {\"Statut\":\"0\"}"},
    {"200", "", LInattendue + "200) : "},
    {"200", "<html><body><p>Portail\n\n captif</p></body></html>", LInattendue + "200) : Portail captif"},
    {"302", "", LInattendue + "302) : "},
    {"200", std::string(300, 'e'), LInattendue + "200) : " + std::string(200, 'e') + "…"},
    {"200", "\xff\xfe", LInattendue + "200) : \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(C.Resultat, ErreurCourrier(C.Statut, C.Corps)) << C.Statut << " " << C.Corps;
}

TEST(ReponsesAssistance, TexteDuResultat)
{
  IPtr<TResultatContactAssistance> LResultat(Creer<TResultatContactAssistance>());
  LResultat->SetSucces("Envoyé.");
  EXPECT_EQ("Envoyé.", LResultat->GetMessage());
  EXPECT_FALSE(LResultat->EstErreur());
  EXPECT_FALSE(LResultat->EstAnnulation());
  LResultat->AjouterPieceJointeEnErreur("a.txt", "raison");
  EXPECT_EQ("Envoyé.\r\nLa pièce jointe suivante n'a pas été envoyée :\r\n\ta.txt : raison", LResultat->GetMessage());
  // A second failed attachment turns the heading into the plural, and an empty reason still leaves
  // the " : " after the name.
  LResultat->AjouterPieceJointeEnErreur("b.txt", "");
  EXPECT_EQ("Envoyé.\r\nLes pièces jointes suivantes n'ont pas été envoyées :\r\n\ta.txt : raison\r\n\tb.txt : ", LResultat->GetMessage());
  // The failure text replaces the whole message: the two attachments recorded above no longer
  // show.
  LResultat->SetEchec("Échec.");
  EXPECT_TRUE(LResultat->EstErreur());
  EXPECT_EQ("Échec.", LResultat->GetMessage());
  EXPECT_EQ(0, LResultat->GetNombreSousResultats());
}
