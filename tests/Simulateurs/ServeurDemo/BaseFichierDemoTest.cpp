// The database files of the demonstration server and its secured archives: what reads back,
// what is refused as no base of this server, and that nothing is ever half-written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConfigurationUtilisateurEssai.h"

namespace
{
// Builds a base with recognisable values. The refusal test edits the text written from it, so some
// values matter there: the first quantity must be 0 and the archiving options must hold
// oaQuotidien alone, or its replacements no longer find their place.
TBaseFichierDemo BaseRemplie()
{
  TBaseFichierDemo B = BaseVideDemo(GrilleParDefautDemo(), {2024, 1, 0}, "Lycée Jean Moulin", "0750001A");
  B.Commentaire = "Base de l'année « 2024 »\nseconde ligne";
  // Comes after the creation entry that the empty base already has, hence the two entries expected
  // after reading.
  B.Historique.push_back(OperationServeurDemo("Sauvegarde automatique", true));
  for (size_t i = 0; i < B.Quantites.size(); ++i)
    B.Quantites[i] = static_cast<int32_t>(i * 10);
  B.Sauvegarde.SauvegardeActive = true;
  B.Sauvegarde.FrequenceSauvegarde = 6;
  B.Archivage.OptionsArchivage.Inclure(oaQuotidien);
  B.Archivage.HeureArchivage = 0.75;
  return B;
}

std::string Texte(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

// The message of the remote file refusal that AAction raises; "" when it raises nothing.
template <class F>
std::string Refus(F AAction)
{
  try {
    AAction();
  } catch (const EExceptionGestionFichierADistance& E) {
    // An exception without a message gives "?", so that "" always means that nothing was raised.
    // Exceptions of other types are not caught and fail the test.
    return E.Message.empty() ? "?" : E.Message;
  }
  return {};
}
}  // namespace

TEST(BaseFichierDemo, UneBaseSeRelitTelleQuelle)
{
  const TBaseFichierDemo B = BaseRemplie();
  const TBaseFichierDemo L = LireBaseDemo(BaseDemoEnTexte(B), "Lycee.bvn");
  EXPECT_EQ(L.NomEtablissement, B.NomEtablissement);
  EXPECT_EQ(L.RneEtablissement, B.RneEtablissement);
  EXPECT_EQ(L.Version, B.Version);
  EXPECT_EQ(L.Commentaire, B.Commentaire);
  // ASSERT, because the lines below index both entries.
  ASSERT_EQ(L.Historique.size(), 2u);
  EXPECT_EQ(L.Historique[0].StrLibelle, "Création de la base");
  EXPECT_TRUE(L.Historique[1].OperationAutomatique);
  EXPECT_EQ(L.Historique[1].Produit, PVN_BREVANE);
  EXPECT_EQ(L.Quantites, B.Quantites);
  EXPECT_EQ(L.Grille.JoursOuvres, B.Grille.JoursOuvres);
  EXPECT_EQ(L.Grille.SequencesParJour, 8u);
  // The number goes through text, so it is compared with the few units of rounding that
  // EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(L.Grille.DureeSequence, B.Grille.DureeSequence);
  EXPECT_TRUE(L.Sauvegarde.SauvegardeActive);
  EXPECT_EQ(L.Sauvegarde.FrequenceSauvegarde, 6);
  EXPECT_TRUE(L.Archivage.OptionsArchivage.Contient(oaQuotidien));
  EXPECT_FALSE(L.Archivage.OptionsArchivage.Contient(oaAChaqueOuverture));
  EXPECT_DOUBLE_EQ(L.Archivage.HeureArchivage, 0.75);
}

TEST(BaseFichierDemo, CeQuiNEstPasUneBaseEstRefuse)
{
  const std::string LBonne = BaseDemoEnTexte(BaseRemplie());
  // Replaces the first occurrence of ADe in a good document, so that a case differs from a valid
  // base in one place. If the writer's layout changes and ADe is not found, the check reports it
  // and the text comes back unchanged.
  auto Remplacer = [&](const std::string& ADe, const std::string& AVers) {
    std::string L = LBonne;
    size_t P = L.find(ADe);
    EXPECT_NE(P, std::string::npos) << ADe;
    return P == std::string::npos ? L : L.replace(P, ADe.size(), AVers);
  };
  const struct
  {
    const char* Cas;
    std::string Octets;
  } CCas[] = {
    {"vide", ""},
    {"un zip", "PK\x03\x04"},
    {"en-tête seul", std::string(EnteteBaseDemo)},
    {"en-tête sans fin de ligne", std::string(EnteteBaseDemo) + "{}"},
    {"document tronqué", LBonne.substr(0, LBonne.size() / 2)},
    {"document vide", std::string(EnteteBaseDemo) + "\n{}"},
    {"autre disposition", Remplacer("\"format\": 1", "\"format\": 2")},
    {"version illisible", Remplacer("\"version\": \"2024.1.0\"", "\"version\": \"\"")},
    {"quantité négative", Remplacer("\"quantites\": [\n\t\t0,", "\"quantites\": [\n\t\t-1,")},
    {"quantité absente", Remplacer("\"quantites\": [\n\t\t0,", "\"quantites\": [\n")},
    {"jour ouvré d'un autre type", Remplacer("\"joursOuvres\": [\n\t\t\ttrue", "\"joursOuvres\": [\n\t\t\t1")},
    {"mode de grille hors limites", Remplacer("\"modeGrilles\": 0", "\"modeGrilles\": 3")},
    {"produit hors limites", Remplacer("\"produit\": 3", "\"produit\": 300")},
    {"option d'archivage inconnue", Remplacer("\"options\": [\n\t\t\t1\n\t\t]", "\"options\": [99]")},
  };
  // The name given to LireBaseDemo serves the message, as no file is opened here. A document
  // wrongly accepted gives an empty message, in which the sentence is not found, so the case fails
  // as well.
  for (const auto& C : CCas) {
    const std::string LMessage = Refus([&] { LireBaseDemo(C.Octets, "Lycee.bvn"); });
    EXPECT_NE(LMessage.find("Le fichier « Lycee.bvn » n'est pas une base de ce serveur"), std::string::npos) << C.Cas << ": " << LMessage;
  }
  try {
    // The loop has already covered the refusal of an empty text; this one looks at the title that
    // goes with the message.
    LireBaseDemo("", "x.bvn");
  } catch (const EExceptionGestionFichierADistance& E) {
    EXPECT_EQ(E.Titre(), "Ouverture impossible");
  }
}

TEST(BaseFichierDemo, EcritureAtomiqueEtFichiersAbsents)
{
  TDossierEssai D;
  const std::string LChemin = D.Chemin + "/Lycee.bvn";
  EnregistrerBaseDemo(LChemin, BaseRemplie());
  EXPECT_EQ(ChargerBaseDemo(LChemin).NomEtablissement, "Lycée Jean Moulin");
  struct stat LInfos
  {};
  ASSERT_EQ(stat(LChemin.c_str(), &LInfos), 0);
  // st_mode also holds the file type, and the mask keeps the permissions: 0600 is read and write
  // for the owner alone.
  EXPECT_EQ(LInfos.st_mode & 0777, 0600u);

  // A write that cannot be made leaves the previous file whole and nothing beside it.
  if (geteuid() != 0) {
    // Mode 0500 leaves the folder readable but lets no file be created or renamed in it. Root is
    // not held by these permissions, so the block is left out for it.
    ASSERT_EQ(chmod(D.Chemin.c_str(), 0500), 0);
    TBaseFichierDemo LAutre = BaseRemplie();
    LAutre.NomEtablissement = "Autre";
    const std::string LMessage = Refus([&] { EnregistrerBaseDemo(LChemin, LAutre); });
    // Put back before the checks, because deleting the folder's content needs the write
    // permission.
    chmod(D.Chemin.c_str(), 0700);
    EXPECT_NE(LMessage.find("ne peut pas être enregistré : l'accès est refusé"), std::string::npos) << LMessage;
    EXPECT_EQ(ChargerBaseDemo(LChemin).NomEtablissement, "Lycée Jean Moulin");
    // A single entry means that the failed write left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(D.Chemin), std::filesystem::directory_iterator()), 1);
  }
  EXPECT_NE(Refus([&] { ChargerBaseDemo(D.Chemin + "/Absente.bvn"); }).find("est introuvable"), std::string::npos);
  // A path that exists but is a folder gets the same answer as a missing file.
  EXPECT_NE(Refus([&] { ChargerBaseDemo(D.Chemin); }).find("est introuvable"), std::string::npos);
}

TEST(BaseFichierDemo, TracesDeConversionSelonLesVersions)
{
  const struct
  {
    TypeVersion De;
    TypeVersion Vers;
    bool Traces;
  } CCas[] = {
    {{2023, 2}, {2024, 1, 0}, true},
    {{2024, 1}, {2024, 1, 0}, false},
    {{2024, 1, 0, 0}, {2024, 1}, false},
    {{2025}, {2024, 1}, false},
  };
  // Missing version parts count as zero: 2024.1 and 2024.1.0 are equal and leave no trace. Going
  // from 2025 to 2024.1 leaves none either; only the move up from 2023.2 does.
  for (const auto& C : CCas) {
    const std::string L = TracesConversionBaseDemo(C.De, C.Vers);
    EXPECT_EQ(!L.empty(), C.Traces) << C.De.EnChaine() << " -> " << C.Vers.EnChaine();
    if (C.Traces) {
      EXPECT_EQ(L, "Conversion de la base de la version " + C.De.EnChaine() + " vers la version " + C.Vers.EnChaine() + ".");
    }
  }
}

TEST(BaseFichierDemo, ArchivesSecuriseesSousLaCleDuDossier)
{
  TConfigurationUtilisateurEssai LConfiguration;
  TDossierEssai D;
  const std::vector<uint8_t> LCle = CleArchivesSecuriseesDemo(D.Chemin);
  EXPECT_EQ(LCle.size(), 32u);
  // The second call finds the key of the folder again instead of making another, without which
  // earlier archives could not be opened.
  EXPECT_EQ(CleArchivesSecuriseesDemo(D.Chemin), LCle);
  // The key is at rest only enciphered.
  const std::string LFichierCle = Texte(LireFichierBaseDemo(D.Chemin + "/" + NomFichierCleArchivesDemo));
  EXPECT_EQ(LFichierCle.find(Texte(LCle)), std::string::npos);

  const std::string LBase = BaseDemoEnTexte(BaseRemplie());
  const std::vector<uint8_t> LZip = ArchiveZipDemo(
    {{NomBaseDansArchiveDemo, std::vector<uint8_t>(LBase.begin(), LBase.end())}, {"Journal/JournalOperations.xml", {'<', '/', '>'}}});
  const std::vector<uint8_t> LArchive = ArchiveSecuriseeDemo(LZip, LCle);
  EXPECT_TRUE(EstArchiveSecuriseeDemo(LArchive));
  EXPECT_FALSE(EstArchiveSecuriseeDemo(LZip));
  EXPECT_EQ(Texte(LArchive).find("Lycée Jean Moulin"), std::string::npos);
  // A plain zip shows its entry names in clear, so their absence means that the whole zip is
  // enciphered, not just the contents.
  EXPECT_EQ(Texte(LArchive).find(NomBaseDansArchiveDemo), std::string::npos);

  // The way back has two steps: decipher to the zip, then list its entries, which keep the order
  // in which they were given.
  const auto LEntrees = EntreesArchiveZipDemo(ZipDArchiveSecuriseeDemo(LArchive, LCle, "a.archs"), "a.archs");
  ASSERT_EQ(LEntrees.size(), 2u);
  EXPECT_EQ(LEntrees[0].first, NomBaseDansArchiveDemo);
  EXPECT_EQ(Texte(LEntrees[0].second), LBase);
  EXPECT_EQ(LEntrees[1].first, "Journal/JournalOperations.xml");

  // The other key has the right length, 32 bytes, so its content alone is wrong.
  std::vector<uint8_t> LAutreCle(32, 7);
  std::vector<uint8_t> LAlteree = LArchive;
  // One flipped bit in the middle must be enough for a refusal.
  LAlteree[LAlteree.size() / 2] ^= 1;
  // A wrong key, an altered archive, a plain zip and an archive cut to 40 bytes get the same
  // message, which does not tell the causes apart.
  for (const auto& [LOctets, LAvecCle] : {std::pair{LArchive, LAutreCle}, std::pair{LAlteree, LCle}, std::pair{LZip, LCle},
                                          std::pair{std::vector<uint8_t>(LArchive.begin(), LArchive.begin() + 40), LCle}})
    EXPECT_EQ(Refus([&] { ZipDArchiveSecuriseeDemo(LOctets, LAvecCle, "a.archs"); }),
              "Le fichier « a.archs » n'est pas une archive sécurisée de ce serveur.");
  // The bytes begin like a zip entry and stop at once. This error comes from reading the zip, so
  // its message differs from that of a secured archive.
  EXPECT_NE(Refus([&] {
              EntreesArchiveZipDemo({'P', 'K', 3, 4, 0}, "b.zip");
            }).find("L'archive « b.zip » est illisible"),
            std::string::npos);
}
