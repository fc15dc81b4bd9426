/*
 * Tests the postal-mail target without a network: which countries it accepts, what its
 * confirmation says, and what it keeps or sends afterwards. The fixture connects a test report, a
 * test target and a recorder of message boxes whose Reponse answers the confirmation. Preparer
 * adds recipients and runs the preview that creates the documents, so it must come before Lancer,
 * which sorts the recipients into accepted and refused and builds the PDFs. EnvoyerDocuments then
 * turns those PDFs into manifests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../Commun/MessagesSimplesEssai.h"
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEva.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "CibleMailEvaEssai.h"
#include "RapportEssai.h"

using namespace essai_rapport;

namespace
{
// Leaves the name empty, because the country check under test is given nothing but the country.
TypeDestinataireImpressionCourrier DestinataireAvecPays(const std::string& APays)
{
  TypeDestinataireImpressionCourrier D;
  D.FChampsMaileva.Pays = APays;
  return D;
}

TypeDestinataireImpressionCourrier DestinataireNomme(const std::string& ACiv, const std::string& ANom, const std::string& APrenom)
{
  TypeDestinataireImpressionCourrier D;
  D.FChampsMaileva.Civ = ACiv;
  D.FChampsMaileva.Nom = ANom;
  D.FChampsMaileva.Prenom = APrenom;
  return D;
}

struct TCibleMailEva : testing::Test
{
  TObjetPossede<TRapportCourrierEssai> Rapport = CreerPossede<TRapportCourrierEssai>();
  TCibleMailEvaEssai* Cible = nullptr;
  // Created by the first call to Preparer and reused by later ones.
  TImprimableEssai* Imprimable = nullptr;
  IPtr<TMessagesSimplesEssai> Messages = Creer<TMessagesSimplesEssai>();
  std::unique_ptr<TInscriptionMessagesSimplesEssai> Inscription;

  TCibleMailEva()
  {
    InitialiserFenetres(bfHeadless);
    // Manifests carry a date, so the clock is frozen to let the target and the expected manifest
    // agree byte for byte.
    InstallerHorlogeTraces([]() -> int64_t { return 13442062830456; });
    Inscription = std::make_unique<TInscriptionMessagesSimplesEssai>(Messages);
    // The answer given to the confirmation. A test that wants the user to decline sets 7 instead.
    Messages->Reponse = 6;
    Cible = Creer<TCibleMailEvaEssai>(Rapport.get());
    Rapport->ListeCibles()->AjouterCible(Cible, impCibleMaileva);
    Rapport->SetCibleRapport(Cible, impCibleMaileva);
    Rapport->Options()->NomDuJob = "Bulletins";
    Rapport->Options()->Orientation = poPortrait;
    Rapport->Archivee = true;
    Cible->FAffranchissement = AMVN_LETTRE_VERTE;
  }
  ~TCibleMailEva() override
  {
    // The report is destroyed while the message recorder and the window layer still exist; the
    // frozen clock is then removed so that it does not reach other tests.
    Rapport.reset();
    Inscription.reset();
    InstallerHorlogeTraces(nullptr);
    FinaliserFenetres();
  }
  // One document of ANbPages pages per recipient, each page a single row.
  void Preparer(const std::vector<std::pair<std::string, std::string>>& APays, int ANbPages, bool AAvecCadreAdresse = true)
  {
    // A test may call Preparer several times on the same report; only the number of pages changes
    // after the first call.
    if (!Imprimable) {
      Imprimable = Creer<TImprimableEssai>(Rapport.get(), "Bulletin", ANbPages);
      Imprimable->HauteurRangee = 4000;
      Imprimable->HauteurPolice = 80;
    }
    Imprimable->NombreElements = ANbPages;
    for (const auto& [LNom, LPays] : APays) {
      Rapport->AjouterSourceImprimable(Creer<TSourceCourrierEssai>(LNom, std::set<TypeCibleRapport>{impCibleMaileva}));
      // A "?" leaves the recipient without an entry in Pays, the case with no address. That
      // differs from an empty country, which is stored and accepted.
      if (LPays != "?")
        Rapport->Pays[LNom] = LPays;
    }
    Rapport->LancerApercu();
    // The documents exist only after the preview, so their address frame can be set only here,
    // before Lancer reads it.
    for (int i = 0; i < Cible->Documents().Count(); ++i)
      Cible->Documents().GetValeur(i)->SetAvecCadreAdresse(AAvecCadreAdresse);
  }
  // Gives an empty string when no message was shown, which lets a test expect silence. Recorded
  // texts start with "1|" for the confirmation and "0|" for the failure messages.
  std::string DernierTexte() const { return Messages->Textes.empty() ? std::string() : Messages->Textes.back(); }
  std::string DernierTitre() const { return Messages->Titres.empty() ? std::string() : Messages->Titres.back(); }
  bool Contient(const std::string& ATexte) const { return DernierTexte().find(ATexte) != std::string::npos; }
};
}  // namespace

TEST(CibleMailEvaPays, SansCasseNiAccents)
{
  // An empty country is accepted, and case, accents and the cedilla are ignored. The whole name
  // must match: FRANCE METROPOLITAINE is refused although FRANCE alone passes in the tests below.
  const std::pair<const char*, bool> LCas[] = {
    {"", true},
    {"reunion", true},
    {"RÉUNION", true},
    {"Réunion", true},
    {"guyane française", true},
    {"GUYANE FRANCAISE", true},
    {"monaco", true},
    {"Mayotte", true},
    {"Belgique", false},
    {"FRANCE METROPOLITAINE", false},
  };
  for (const auto& [LPays, LAccepte] : LCas) {
    // Starts as a refusal, so an accepted country also proves that VerifierPays resets the reason
    // to remAucunRefus.
    TypeRefusEnvoiVersMaileva LRefus = remPaysHorsAffranchissement;
    EXPECT_EQ(TCibleRapportMailEva::VerifierPays(DestinataireAvecPays(LPays), LRefus), LAccepte) << LPays;
    EXPECT_EQ(LRefus, LAccepte ? remAucunRefus : remPaysHorsAffranchissement) << LPays;
  }
}

TEST(CibleMailEvaTextes, DejaEnvoyesTriesParNomPuisPrenom)
{
  EXPECT_EQ(TCibleRapportMailEva::GetChaineDestinatairesDejaEnvoyes({}), "");
  // One recipient gives the singular sentence without a count. The empty title and first name
  // still leave spaces around the name.
  EXPECT_EQ(TCibleRapportMailEva::GetChaineDestinatairesDejaEnvoyes({DestinataireNomme("", "Petit", "")}),
            "<strong>Attention un des courriers a déjà été envoyé récemment à Maileva :</strong><br />-  Petit <br />");
  // Several recipients give the plural with their number. They are given as Petit, Durand Zoé,
  // Durand Aimé and come out by name, then first name, whatever their title.
  EXPECT_EQ(
    TCibleRapportMailEva::GetChaineDestinatairesDejaEnvoyes(
      {DestinataireNomme("M.", "Petit", "Luc"), DestinataireNomme("Mme", "Durand", "Zoé"), DestinataireNomme("M.", "Durand", "Aimé")}),
    "<strong>Attention certains courriers (3) ont déjà été envoyés récemment à Maileva :</strong><br />"
    "- M.  Durand  Aimé<br />- Mme  Durand  Zoé<br />- M.  Petit  Luc<br />");
}

TEST_F(TCibleMailEva, RefusCompteEtListeDansLaConfirmation)
{
  Preparer({{"Dupont", "FRANCE"}, {"Martin", "reunion"}, {"Moreau", "Belgique"}}, 3);
  // Three recipients of 3 pages make 9 pages in the preview. Moreau's 3 are refused, so the
  // confirmation announces 6.
  ASSERT_EQ(Rapport->NumeroDernierePage(), 9);
  // A recent sending only adds a warning: Dupont still gets a PDF below.
  Cible->DejaEnvoyes = {DestinataireNomme("M.", "Dupont", "Jean")};
  EXPECT_TRUE(Cible->Lancer());
  EXPECT_EQ(DernierTitre(), "Envoi par Maileva");
  EXPECT_EQ(DernierTexte(),
            std::string("1|Vous allez envoyer <strong>6</strong> pages par Maileva. Cet envoi sera facturé sur la base de "
                        "l'affranchissement ") +
              NomAffranchissement(AMVN_LETTRE_VERTE) +
              ".<br /><br /><strong>Le courrier de 1 destinataire ne sera pas envoyé :</strong><br />Pays hors affranchissements "
              "disponibles :<br />- M.  Moreau  Jean (Belgique)<br /><br /><br /><strong>Attention un des courriers a déjà été envoyé "
              "récemment à Maileva :</strong><br />- M.  Dupont  Jean<br /><br /> <br />Confirmez-vous l'envoi ?");
  EXPECT_EQ(Cible->Validations, 1);
  ASSERT_NE(Cible->PDFsParDestinataire(), nullptr);
  ASSERT_EQ(Cible->PDFsParDestinataire()->size(), 2u);
  for (const auto& [LDestinataire, LPdf] : *Cible->PDFsParDestinataire()) {
    // rfind with position 0 can match only at the very start, so this checks the prefix of the
    // encoded PDF.
    EXPECT_EQ(LPdf.rfind("JVBER", 0), 0u) << LDestinataire.FNom;
    EXPECT_EQ(LDestinataire.FChampsMaileva.NombrePages, 3u);
    EXPECT_EQ(LDestinataire.FChampsMaileva.Affranchissement, AMVN_LETTRE_VERTE);
    EXPECT_FALSE(LDestinataire.FChampsMaileva.AjoutPageDeGarde);
  }
  EXPECT_EQ(Cible->NombreRefuses(), 1);
  // at(0) throws on an empty list, so a missing refusal fails the test instead of reading out of
  // bounds.
  EXPECT_EQ(Cible->GetRefusesDeType(remPaysHorsAffranchissement).at(0).FNom, "Moreau");
  EXPECT_TRUE(Cible->GetRefusesDeType(remAucunRefus).empty());
}

TEST_F(TCibleMailEva, PhraseAuSingulier)
{
  // The empty country is stored, not left out, so this letter is accepted and its single page
  // calls for the singular.
  Preparer({{"Dupont", ""}}, 1);
  EXPECT_TRUE(Cible->Lancer());
  EXPECT_TRUE(Contient("Vous allez envoyer <strong>1</strong> page par Maileva.")) << DernierTexte();
}

TEST_F(TCibleMailEva, SansCadreAdresseUnePageDePlus)
{
  Preparer({{"Dupont", "FRANCE"}}, 2, false);
  EXPECT_TRUE(Cible->Lancer());
  EXPECT_TRUE(Contient("Maileva ajoutera des pages porte adresses <strong>facturées</strong>")) << DernierTexte();
  ASSERT_EQ(Cible->DestinatairesAcceptes().size(), 1u);
  EXPECT_TRUE(Cible->DestinatairesAcceptes()[0].FChampsMaileva.AjoutPageDeGarde);
  // The 2 pages of the document plus the added address page, since there is no address frame.
  EXPECT_EQ(Cible->DestinatairesAcceptes()[0].FChampsMaileva.NombrePages, 3u);
  EXPECT_EQ(Cible->NombreAvecPageDeGarde(), 1);
  EXPECT_EQ(Cible->NombrePaysage(), 0);
}

TEST_F(TCibleMailEva, PaysageSignaleLesPagesPorteAdresse)
{
  // Set before Preparer, because the preview lays the pages out with this orientation.
  Rapport->Options()->Orientation = poLandscape;
  Preparer({{"Dupont", "FRANCE"}}, 1);
  EXPECT_TRUE(Cible->Lancer());
  EXPECT_EQ(Cible->NombrePaysage(), 1);
  // Landscape brings the same warning about address pages as a missing frame, but it is counted
  // apart and does not count as a cover page.
  EXPECT_EQ(Cible->NombreAvecPageDeGarde(), 0);
  EXPECT_TRUE(Contient("Maileva ajoutera des pages porte adresses")) << DernierTexte();
}

TEST_F(TCibleMailEva, RienNEstGardeSansEnvoi)
{
  // The title is compared in every case, an empty one meaning that no message appeared. An empty
  // Texte means only that the text is not checked.
  struct TCas
  {
    const char* Nom;
    std::string Pays;
    bool Archivee, Probleme;
    int Reponse;
    std::string Titre, Texte;
  } LCas[] = {
    {"confirmation refusée", "FRANCE", true, false, 7, "Envoi par Maileva", ""},
    {"archivage inactif", "FRANCE", false, false, 6, "L'envoi via Maileva a échoué.",
     "Veuillez vérifier que tous les destinataires ont une adresse postale complète et que l'archivage des courriers et impressions "
     "est activé (Paramètres > Communication)."},
    {"sans adresse", "?", true, false, 6, "L'envoi via Maileva a échoué.", ""},
    {"tous refusés", "Belgique", true, false, 6, "Aucun courrier à envoyer",
     "<strong>Le courrier de 1 destinataire ne sera pas envoyé :</strong><br />Pays hors affranchissements disponibles :<br />- M.  "
     "Dupont  Jean (Belgique)<br /><br />"},
    {"service indisponible", "FRANCE", true, true, 6, "", ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // All the cases share one report and one target, so recipients, countries and recorded
    // messages are cleared first; otherwise an earlier case would add its letters and its last
    // title to the next.
    Rapport->ViderSourcesImprimable();
    Rapport->Pays.clear();
    Messages->Textes.clear();
    Messages->Titres.clear();
    Rapport->Archivee = c.Archivee;
    Cible->ContexteEssai->Probleme = c.Probleme;
    Messages->Reponse = c.Reponse;
    Preparer({{"Dupont", c.Pays}}, 1);
    EXPECT_FALSE(Cible->Lancer());
    EXPECT_EQ(DernierTitre(), c.Titre);
    if (!c.Texte.empty()) {
      EXPECT_EQ(DernierTexte(), "0|" + c.Texte);
    }
    // Whatever the reason for stopping, nothing may remain that a later sending could pick up: no
    // PDFs, no accepted recipients, no validation.
    EXPECT_EQ(Cible->PDFsParDestinataire(), nullptr);
    EXPECT_TRUE(Cible->DestinatairesAcceptes().empty());
    EXPECT_EQ(Cible->Validations, 0);
    // Frees the pages of this case before the next one runs its own preview.
    Rapport->LibererPages();
  }
}

TEST_F(TCibleMailEva, UnManifesteParDocumentArchive)
{
  Preparer({{"Dupont", "FRANCE"}, {"Martin", "MONACO"}, {"Moreau", "Belgique"}}, 1);
  ASSERT_TRUE(Cible->Lancer());
  TypeDocumentsArchives LArchives;
  // Three archives go in but only two manifests come out, because Moreau's country was refused by
  // Lancer.
  for (int i = 0; i < Cible->Documents().Count(); ++i)
    LArchives.emplace_back(std::make_unique<TBytesStream>(std::vector<uint8_t>{1, 2, 3}), Cible->Documents().GetValeur(i));
  Cible->EnvoyerDocuments("admin", LArchives);
  ASSERT_EQ(Cible->Manifestes.size(), 2u);
  for (const auto& [LDestinataire, LPdf] : *Cible->PDFsParDestinataire()) {
    TMemoryStream LAttendu;
    // The test target numbers both manifests 7, unlike the HTTP target, which counts 1, 2.
    EcrireManifesteMaileva(LDestinataire.FChampsMaileva, "PLI-" + LDestinataire.FNom, 7, "Bulletins", "admin", LAttendu, LPdf);
    EXPECT_EQ(Cible->Manifestes["PLI-" + LDestinataire.FNom], LAttendu.Octets()) << LDestinataire.FNom;
  }
  // The refusal is reported at sending time under the letter's identifier, with 101 as the code
  // for the country.
  EXPECT_EQ(Cible->Refus, (std::vector<std::string>{"PLI-Moreau|101"}));
}
