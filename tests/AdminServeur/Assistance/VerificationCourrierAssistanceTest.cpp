// The checks before a support request goes: their order, the field each refusal points at, the
// ticket's example on the customer's account, and the size of the user's files once zipped.
#include <fstream>
#include <random>

#include "AdminServeur/Assistance/VerificationCourrierAssistance.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"

using namespace courrier_essai;

namespace
{
class VerificationCourrierAssistance : public CourrierAssistanceEssai
{
protected:
  // A request that passes every check.
  std::unique_ptr<TCourrierAssistance> Complet(bool AAvecFonction = true)
  {
    auto C = Courrier();
    C->SetNumeroClient("0016335");
    C->SetNomExpediteur("Mme Martin");
    C->SetTelephone(TypeTelephone::Create("", "0123456789"));
    C->SetEmailContact("  support@editeur.fr ");
    C->SetAdresseExpediteur("martin@lycee.fr");
    C->SetDescription({"Les sauvegardes échouent."});
    C->SetFonctionsDemandes({TypeFonctionDemandeWDI::Create(12, "Sauvegardes")});
    if (AAvecFonction)
      C->SetCodeFonctionDemande(12);
    return C;
  }
  // A file of AOctets bytes that zipping does not shrink.
  std::string FichierAleatoire(const std::string& ANom, size_t AOctets)
  {
    std::string LContenu(AOctets, '\0');
    std::mt19937 LGenerateur(7);
    for (char& c : LContenu)
      c = static_cast<char>(LGenerateur());
    const std::string LChemin = FDossier + "/" + ANom;
    std::ofstream(LChemin, std::ios::binary) << LContenu;
    return LChemin;
  }
};
}  // namespace

TEST_F(VerificationCourrierAssistance, LePremierRefusDitPourquoiEtOuAllerDansLOrdre)
{
  const std::string LTicket = "Le format du numéro de ticket est incorrect (exemple : 16335-A564 ou #12356 ou 12356).";
  struct TCas
  {
    const char* Nom;
    std::function<void(TCourrierAssistance&)> Modifier;
    TypeChampCourrierAssistance Champ;
    std::string Message;
  };
  const std::vector<TCas> LCas = {
    {"complet", [](TCourrierAssistance&) {}, ccaAucun, ""},
    {"ticket bien formé", [](TCourrierAssistance& C) { C.SetNumTicket("16335-A564"); }, ccaAucun, ""},
    // A domain without a dot fails before the ticket is looked at.
    {"adresse sans point, ticket faux",
     [](TCourrierAssistance& C) {
       C.SetAdresseExpediteur("martin@lycee");
       C.SetNumTicket("abc");
     },
     ccaEmail, "Le format de votre adresse e-mail est incorrect."},
    {"ticket abc", [](TCourrierAssistance& C) { C.SetNumTicket("abc"); }, ccaNumTicket, LTicket},
    {"sans description", [](TCourrierAssistance& C) { C.SetDescription({}); }, ccaDescription,
     "Un des champs obligatoires n'est pas rempli."},
    {"sans nom", [](TCourrierAssistance& C) { C.SetNomExpediteur(""); }, ccaNom, "Un des champs obligatoires n'est pas rempli."},
    {"sans téléphone", [](TCourrierAssistance& C) { C.SetTelephone(TypeTelephone::Create("", "")); }, ccaTelephone,
     "Un des champs obligatoires n'est pas rempli."},
    {"sans fonction offerte", [](TCourrierAssistance& C) { C.SetFonctionsDemandes({}); }, ccaAucun, ""},
    {"sans destinataire", [](TCourrierAssistance& C) { C.SetEmailContact(" "); }, ccaEmail, "Un des champs obligatoires n'est pas rempli."},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    auto LCourrier = Complet();
    C.Modifier(*LCourrier);
    TypeRefusCourrierAssistance LRefus;
    EXPECT_EQ(VerifierAvantEnvoi(*LCourrier, LRefus, nullptr), C.Champ == ccaAucun);
    EXPECT_EQ(LRefus.Champ, C.Champ);
    EXPECT_EQ(LRefus.Message, C.Message);
  }
  // Topics offered, none chosen.
  TypeRefusCourrierAssistance LRefus;
  EXPECT_FALSE(VerifierAvantEnvoi(*Complet(false), LRefus, nullptr));
  EXPECT_EQ(LRefus.Champ, ccaFonction);
  // The recipient is kept trimmed.
  auto LCourrier = Complet();
  ASSERT_TRUE(VerifierAvantEnvoi(*LCourrier, LRefus, nullptr));
  EXPECT_EQ(LCourrier->EmailContact(), "support@editeur.fr");
}

TEST_F(VerificationCourrierAssistance, LesFichiersDeLUtilisateurTropGrosUneFoisZippes)
{
  auto LCourrier = Complet();
  IPtr<IPieceJointeFichiersLibres> LLibres = CreerPieceJointeFichiersLibres();
  LCourrier->PiecesJointes() = {IPtr<IPieceJointeCourrierAssistance>(LLibres.get())};
  ASSERT_EQ(PieceJointeFichiersLibresDe(*LCourrier).get(), LLibres.get());
  LLibres->Ajouter(FichierAleatoire("petit.pdf", 1000));
  TypeRefusCourrierAssistance LRefus;
  EXPECT_TRUE(VerifierAvantEnvoi(*LCourrier, LRefus, nullptr));

  LLibres->Ajouter(FichierAleatoire("gros.pdf", 8100000));
  EXPECT_FALSE(VerifierAvantEnvoi(*LCourrier, LRefus, nullptr));
  EXPECT_EQ(LRefus.Champ, ccaPiecesJointes);
  EXPECT_EQ(LRefus.Message,
            "Taille des pièces jointes trop importante. La totalité des pièces jointes comprésées ne peut dépasser 8 Mo.\r\n"
            "Veuillez enlever des pièces jointes.");
}
