// The demonstration server's operations journal: its files as the product's journals lay them
// out, the rotation, the pages a journal page reads, and the files it refuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Xml/Xml.h"
#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

namespace
{
std::string Contenu(const std::string& AChemin)
{
  std::ifstream LFlux(AChemin);
  return std::string(std::istreambuf_iterator<char>(LFlux), {});
}

TEvenementJournalDemo Evenement(int ARang, const std::string& ACategorie = "HIST")
{
  return {{ACategorie}, 0, "événement " + std::to_string(ARang), "2024-03-05T14:22:07.123+01:00"};
}

// A journal folder whose current file holds AEvenements, written as the server writes it.
void EcrireCourant(const std::string& ADossier, const TFichierJournalDemo& AFichier)
{
  std::filesystem::create_directories(ADossier);
  std::ofstream(ADossier + "/" + NomFichierJournal) << FichierJournalEnTexte(AFichier);
}

class JournalServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override { std::filesystem::create_directories(Chemin); }
  std::unique_ptr<TJournalServeurDemo> Ouvrir()
  {
    auto LJournal = std::make_unique<TJournalServeurDemo>(Chemin);
    LJournal->Horodatage = [] { return std::string("2024-03-05T14:22:07.123+01:00"); };
    return LJournal;
  }
  TDossierEssai Dossier;
  std::string Chemin = Dossier.Chemin + "/Journal";
};
}  // namespace

// A new journal writes nothing until its first event; then the current file holds the
// declaration, the empty list of previous files and the event, and reads back as written.
TEST_F(JournalServeurDemo, PremierEvenementCreeLeFichierQuiSeRelit)
{
  std::filesystem::create_directories(Chemin);
  auto LJournal = Ouvrir();
  EXPECT_FALSE(std::filesystem::exists(LJournal->CheminCourant()));
  LJournal->Ajouter({"HIST", "CONNEXION"}, StatutJournalAvertissement, "Échec de la connexion de « admin » depuis le poste « PC ».");
  std::string LTexte = Contenu(LJournal->CheminCourant());
  EXPECT_EQ(LTexte.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << LTexte;
  TDocumentXml LDocument = LireXmlTexte(LTexte);
  xmlNode* LPrecedents = PremierElementFils(LDocument.Racine(), "JOURNAUXPRECEDENTS");
  ASSERT_TRUE(LPrecedents);
  EXPECT_EQ(ValeurAttribut(LPrecedents, "INDICEMAX"), "0");
  std::vector<xmlNode*> LEvenements = ElementsFils(PremierElementFils(LDocument.Racine(), "EVENTS"), "EVENT");
  ASSERT_EQ(LEvenements.size(), 1u);
  std::vector<std::string> LFils;
  for (xmlNode* F : ElementsFils(LEvenements[0]))
    LFils.push_back(NomNoeud(F) + "=" + ContenuTexte(F));
  EXPECT_EQ(
    LFils,
    (std::vector<std::string>{"CATEGORIE=HIST", "CATEGORIE=CONNEXION", "STATUT=1",
                              "MESSAGE=Échec de la connexion de « admin » depuis le poste « PC ».", "DATE=2024-03-05T14:22:07.123+01:00"}));
  TResultatLecture<TFichierJournalDemo> LRelu = LireFichierJournal(LireFichier(LJournal->CheminCourant()), "JournalOperations.xml");
  ASSERT_TRUE(LRelu) << LRelu.Message();
  EXPECT_EQ(LRelu.Valeur(), LJournal->Courant());
  EXPECT_EQ(Ouvrir()->Courant(), LJournal->Courant());
}

// The date of an event is the local time with its offset from UTC.
TEST_F(JournalServeurDemo, LaDateEstLHeureLocaleAvecSonDecalage)
{
  TJournalServeurDemo LJournal(Chemin);
  LJournal.Ajouter({"HIST"}, 0, "x");
  const std::string& LDate = LJournal.Courant().Evenements.at(0).Date;
  ASSERT_GE(LDate.size(), 24u) << LDate;
  EXPECT_EQ(LDate[4], '-');
  EXPECT_EQ(LDate[10], 'T');
  EXPECT_EQ(LDate[19], '.');
  EXPECT_TRUE(LDate.back() == 'Z' || LDate[LDate.size() - 6] == '+' || LDate[LDate.size() - 6] == '-') << LDate;
}

// Rotation by count at the 1000th event, by size once the file reached 512000 bytes, the
// oldest previous files pruned so that 50 files at most remain.
TEST_F(JournalServeurDemo, RotationParNombreParTailleEtPurge)
{
  struct
  {
    const char* Nom;
    int Evenements;
    size_t TailleMessage;
    size_t Archives;
    size_t Deplaces;
    size_t Restants;
  } const CCas[] = {
    {"999e événement", 998, 1, 0, 0, 999},
    {"1000e événement", 999, 1, 1, 500, 500},
    {"fichier de 512000 octets", 7, 80000, 1, 4, 4},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Nom);
    std::filesystem::remove_all(Chemin);
    TFichierJournalDemo LFichier;
    for (int i = 0; i < C.Evenements; ++i) {
      LFichier.Evenements.push_back(Evenement(i));
      LFichier.Evenements.back().Message += std::string(C.TailleMessage, 'x');
    }
    EcrireCourant(Chemin, LFichier);
    auto LJournal = Ouvrir();
    LJournal->Ajouter({"HIST"}, 0, "dernier");
    EXPECT_EQ(LJournal->Courant().Precedents.size(), C.Archives);
    EXPECT_EQ(LJournal->Courant().Evenements.size(), C.Restants);
    EXPECT_EQ(LJournal->Courant().Evenements.back().Message, "dernier");
    if (C.Archives == 0)
      continue;
    EXPECT_EQ(LJournal->Courant().IndiceMax, 1);
    EXPECT_EQ(LJournal->Courant().Precedents[0], "JournalOperations_1.xml");
    TResultatLecture<TFichierJournalDemo> LArchive = LireFichierJournal(LireFichier(Chemin + "/JournalOperations_1.xml"), "archive");
    ASSERT_TRUE(LArchive) << LArchive.Message();
    EXPECT_FALSE(LArchive.Valeur().Courant);
    ASSERT_EQ(LArchive.Valeur().Evenements.size(), C.Deplaces);
    EXPECT_EQ(LArchive.Valeur().Evenements[0].Message.substr(0, 13), "événement 0");
  }

  // 49 previous files: the next rotation removes the oldest, file and entry, and adds its own.
  std::filesystem::remove_all(Chemin);
  TFichierJournalDemo LFichier;
  LFichier.IndiceMax = 60;
  for (int i = 60; i > 11; --i) {
    LFichier.Precedents.push_back("JournalOperations_" + std::to_string(i) + ".xml");
    std::filesystem::create_directories(Chemin);
    std::ofstream(Chemin + "/" + LFichier.Precedents.back()) << "<ROOT><EVENTS/></ROOT>";
  }
  for (int i = 0; i < 999; ++i)
    LFichier.Evenements.push_back(Evenement(i));
  EcrireCourant(Chemin, LFichier);
  auto LJournal = Ouvrir();
  LJournal->Ajouter({"HIST"}, 0, "dernier");
  const std::vector<std::string>& LPrecedents = LJournal->Courant().Precedents;
  ASSERT_EQ(LPrecedents.size(), 49u);
  EXPECT_EQ(LPrecedents.front(), "JournalOperations_61.xml");
  EXPECT_EQ(LPrecedents.back(), "JournalOperations_13.xml");
  EXPECT_FALSE(std::filesystem::exists(Chemin + "/JournalOperations_12.xml"));
  EXPECT_TRUE(std::filesystem::exists(Chemin + "/JournalOperations_13.xml"));
  int LFichiers = 0;
  for ([[maybe_unused]] const auto& F : std::filesystem::directory_iterator(Chemin))
    ++LFichiers;
  EXPECT_EQ(LFichiers, 50);
}

// The pages a journal page reads: by journal number, with the categories asked (cleaned as the
// product's journals clean them), and whether a newer and an older journal exist.
TEST_F(JournalServeurDemo, PagesParNumeroEtCategories)
{
  TFichierJournalDemo LArchive;
  LArchive.Courant = false;
  LArchive.Evenements = {Evenement(1, "SECURITE"), Evenement(2)};
  std::filesystem::create_directories(Chemin);
  std::ofstream(Chemin + "/JournalOperations_1.xml") << FichierJournalEnTexte(LArchive);
  TFichierJournalDemo LCourant;
  LCourant.IndiceMax = 1;
  LCourant.Precedents = {"JournalOperations_1.xml"};
  LCourant.Evenements = {Evenement(3, "abc"), Evenement(4), Evenement(5, "ETAT")};
  EcrireCourant(Chemin, LCourant);
  auto LJournal = Ouvrir();

  auto Messages = [&](const std::vector<std::string>& ACategories, int32_t AIndice) {
    std::string LPage = LJournal->Page(ACategories, AIndice);
    if (LPage.empty())
      return std::string("aucune page");
    TDocumentXml LDocument = LireXmlTexte(LPage);
    std::string LTexte =
      TexteElementFils(LDocument.Racine(), "JOURNALPRECEDENT") + "/" + TexteElementFils(LDocument.Racine(), "JOURNALSUIVANT");
    for (xmlNode* E : ElementsFils(PremierElementFils(LDocument.Racine(), "EVENTS"), "EVENT"))
      LTexte += " " + TexteElementFils(E, "MESSAGE").substr(12);
    return LTexte;
  };
  struct
  {
    std::vector<std::string> Categories;
    int32_t Indice;
    const char* Attendu;
  } const CCas[] = {
    {{}, 0, "false/true 3 4 5"},    {{"HIST"}, 0, "false/true 4"}, {{"HIST", "ETAT"}, 0, "false/true 4 5"},
    {{"a/b.c"}, 0, "false/true 3"}, {{"HIST"}, 1, "true/false 2"}, {{}, 1, "true/false 1 2"},
    {{}, 2, "aucune page"},         {{}, -1, "aucune page"},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(Messages(C.Categories, C.Indice), C.Attendu) << C.Indice;
  EXPECT_EQ(LJournal->Page({}, 0).rfind("<ROOT>", 0), 0u);

  // A damaged previous file is no page: the console never shows an error box for it.
  std::ofstream(Chemin + "/JournalOperations_1.xml") << "<ROOT>";
  EXPECT_EQ(LJournal->Page({}, 1), "");
  EXPECT_FALSE(LJournal->Page({}, 0).empty());
}

// What is not a journal file is refused with its reason, and the server's journal does not open
// over it: the file is left as it is.
TEST_F(JournalServeurDemo, FichiersRefuses)
{
  struct
  {
    const char* Texte;
    const char* Raison;
  } const CCas[] = {
    {"<ROOT><EVENTS>", "Document XML illisible"},
    {"<JOURNAL><EVENTS/></JOURNAL>", "élément ROOT avec EVENTS attendu"},
    {"<ROOT/>", "élément ROOT avec EVENTS attendu"},
    {"<ROOT><EVENTS><EVENT><STATUT>0</STATUT><DATE/></EVENT></EVENTS></ROOT>", "un événement sans STATUT, MESSAGE ou DATE"},
    {"<ROOT><EVENTS><EVENT><STATUT>zéro</STATUT><MESSAGE/><DATE/></EVENT></EVENTS></ROOT>", "un statut qui n'est pas un nombre"},
    {"<ROOT><JOURNAUXPRECEDENTS><JOURNAL>../ServeurDemo.json</JOURNAL></JOURNAUXPRECEDENTS><EVENTS/></ROOT>",
     "nom de journal précédent refusé « ../ServeurDemo.json »"},
    {"<!DOCTYPE ROOT [<!ENTITY e \"x\">]><ROOT><EVENTS/></ROOT>", "Document XML refusé"},
  };
  std::filesystem::create_directories(Chemin);
  for (const auto& C : CCas) {
    std::ofstream(Chemin + "/" + NomFichierJournal) << C.Texte;
    std::string LMessage = MessageDe([&] { TJournalServeurDemo LJournal(Chemin); });
    EXPECT_EQ(LMessage.rfind("Exception: Le fichier du journal Journal/JournalOperations.xml est illisible : ", 0), 0u) << LMessage;
    EXPECT_NE(LMessage.find(C.Raison), std::string::npos) << LMessage;
    EXPECT_EQ(Contenu(Chemin + "/" + NomFichierJournal), C.Texte);
  }
  // A list without INDICEMAX takes its largest number.
  std::string LSans = "<ROOT><JOURNAUXPRECEDENTS><JOURNAL>JournalOperations_7.xml</JOURNAL><JOURNAL>JournalOperations_12.xml</JOURNAL>"
                      "</JOURNAUXPRECEDENTS><EVENTS/></ROOT>";
  TResultatLecture<TFichierJournalDemo> LLu = LireFichierJournal(std::vector<uint8_t>(LSans.begin(), LSans.end()), "x");
  ASSERT_TRUE(LLu) << LLu.Message();
  EXPECT_EQ(LLu.Valeur().IndiceMax, 12);
}

// A journal that cannot be written raises its reason and keeps what it had, in memory and on disk.
TEST_F(JournalServeurDemo, UnEvenementQuiNePeutEtreEcritNeChangeRien)
{
  auto LJournal = Ouvrir();
  LJournal->Ajouter({"HIST"}, 0, "premier");
  std::string LAvant = Contenu(LJournal->CheminCourant());
  // The folder replaced by a file: even root cannot write in it.
  std::filesystem::rename(Chemin, Chemin + ".dossier");
  std::ofstream(Chemin) << "pas un dossier";
  EXPECT_EQ(
    MessageDe([&] { LJournal->Ajouter({"HIST"}, 0, "second"); }),
    "EExceptionSerialisable: Impossible d'enregistrer « Journal/JournalOperations.xml » : un élément du chemin n'est pas un dossier.");
  EXPECT_EQ(LJournal->Courant().Evenements.size(), 1u);
  std::filesystem::remove(Chemin);
  std::filesystem::rename(Chemin + ".dossier", Chemin);
  EXPECT_EQ(Contenu(LJournal->CheminCourant()), LAvant);
  LJournal->Ajouter({"HIST"}, 0, "second");
  EXPECT_EQ(Ouvrir()->Courant().Evenements.size(), 2u);
}

// Texts are written so that they read back: control characters become spaces, bytes that are
// no UTF-8 the replacement character.
TEST_F(JournalServeurDemo, LesTextesSeRelisentTelsQuEcrits)
{
  auto LJournal = Ouvrir();
  LJournal->Ajouter({"HI\x01ST"}, 0, std::string("a\x02") + "b \xff\tc\nd  ");
  TJournalServeurDemo LRelu(Chemin);
  ASSERT_EQ(LRelu.Courant().Evenements.size(), 1u);
  EXPECT_EQ(LRelu.Courant().Evenements[0].Categories, std::vector<std::string>{"HI ST"});
  EXPECT_EQ(LRelu.Courant().Evenements[0].Message, "a b \xEF\xBF\xBD\tc\nd  ");
}

namespace
{
// 2026-12-18 10:20:30.456 UTC.
int64_t HorlogeCroisee() { return 13442062830456; }
}  // namespace

// The demonstration server and the console keep the same files: each reads what the other wrote
// and both give the same pages for the same events.
TEST_F(JournalServeurDemo, LeJournalDeLaConsoleLitLesFichiersDuServeurEtInversement)
{
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  InstallerHorlogeTraces(&HorlogeCroisee);
  const std::vector<std::vector<std::string>> LCategories = {{}, {"HIST"}, {"SECURITE", "ETAT"}, {"a/b.c"}};
  {
    auto LServeur = Ouvrir();
    LServeur->Horodatage = [] { return std::string("2026-12-18T10:20:30.456Z"); };
    LServeur->Ajouter({"HIST"}, 0, "Connexion");
    LServeur->Ajouter({"SECURITE", "abc"}, 1, "Libellés modifiés");
    // The server's folder is "Journal": the console's journal is pointed at it.
    TParametresJournalOperations LParametres = ParametresJournalOperations(Dossier.Chemin);
    LParametres.NomSousRepertoire = "Journal";
    IPtr<TAdminServeurJournalEvenement> LConsole(Creer<TAdminServeurJournalEvenement>(LParametres));
    for (const auto& C : LCategories)
      EXPECT_EQ(LConsole->GetJournal(C, 0), LServeur->Page(C, 0));
    LConsole->AjouterEvenement({"ETAT"}, 2, "Arrêt");
  }
  auto LServeur = Ouvrir();
  TParametresJournalOperations LParametres = ParametresJournalOperations(Dossier.Chemin);
  LParametres.NomSousRepertoire = "Journal";
  IPtr<TAdminServeurJournalEvenement> LConsole(Creer<TAdminServeurJournalEvenement>(LParametres));
  EXPECT_EQ(LServeur->Courant().Evenements.size(), 3u);
  for (const auto& C : LCategories)
    EXPECT_EQ(LConsole->GetJournal(C, 0), LServeur->Page(C, 0));
  InstallerHorlogeTraces(nullptr);
}
