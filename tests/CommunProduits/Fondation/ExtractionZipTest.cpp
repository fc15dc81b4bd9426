/*
 * Tests reading and writing zip archives end to end, in a folder of each test's own. Archives come
 * from the project's zipper, from the Info-ZIP tools when installed, or from helpers that forge
 * headers, damage a checksum or write deflate64 bits by hand. The extracted files are then
 * compared with the source texts, and failures are checked for what they leave on disk. Further
 * helpers describe a folder as text, look for temporaries and simulate huge files without using
 * the space.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "CommunProduits/Fondation/Inflate64.h"
#include "CommunProduits/Fondation/VnUnZipper.h"
#include "CommunProduits/Fondation/VnZipper.h"
#include "OutilsTestsZip.h"

namespace
{
using ExtractionZip = DossierZip;

// Writes entries with the headers the test forges (host, attributes), through the core.
void EcrireArchive(const std::string& AChemin, const std::vector<std::tuple<std::string, std::string, uint16_t, uint32_t>>& AEntrees)
{
  // Declared before the zip object, which writes through it until Close.
  TFileStream LFichier(AChemin, fmCreate);
  TZipFile LZip;
  LZip.Open(&LFichier, zmWrite);
  for (const auto& [LNom, LContenu, LHote, LAttributs] : AEntrees) {
    TZipHeader H;
    // The high byte names the host system: 3 gives 0x0300, Unix, and 0 the DOS family. It decides
    // how the external attributes are read.
    H.MadeByVersion = static_cast<uint16_t>(LHote << 8);
    H.CompressionMethod = 8;
    H.Flag = FlagUtf8;
    // Raw bytes, so that names such as "../x.txt" enter the archive unaltered.
    H.FileName.assign(LNom.begin(), LNom.end());
    H.ExternalAttributes = LAttributs;
    TBytesStream LDonnees(TBytes(LContenu.begin(), LContenu.end()));
    LZip.Add(&LDonnees, H, nullptr);
  }
  // Writes the central directory, without which the archive could not be opened for reading.
  LZip.Close();
}
}  // namespace

TEST_F(ExtractionZip, NotreArchiveLueParInfoZip)
{
  if (!InfoZipPresent())
    GTEST_SKIP() << "zip et unzip absents";
  const std::string LGrand = TexteVarie(1 << 20);
  Ecrire("src/grand.txt", LGrand);
  Ecrire("src/vide.txt", "");
  {
    IPtr<IZipper> LZip = CreerZipper();
    LZip->OuvrirFichier(Chemin("a.zip"));
    LZip->AjouterFichier(Chemin("src/grand.txt"), "d/e/grand.txt");
    // An empty entry name falls back to the file's own name: the entry is found below as
    // "vide.txt".
    LZip->AjouterFichier(Chemin("src/vide.txt"), "");
    LZip->AjouterOctets("élève.txt", TBytes{'o', 'k'});
    LZip->Fermer();
  }
  EXPECT_EQ(Executer("unzip -t a.zip"), 0);
  ASSERT_EQ(Executer("unzip -o a.zip -d sortie"), 0);
  EXPECT_EQ(Lire("sortie/d/e/grand.txt"), LGrand);
  EXPECT_EQ(Lire("sortie/vide.txt"), "");
  // Debian's unzip takes names from the OEM code page whatever the UTF-8 flag says: only the
  // bytes are compared here.
  EXPECT_EQ(Executer("unzip -p a.zip '*ve.txt' | grep -qx ok"), 0);
}

TEST_F(ExtractionZip, ArchiveInfoZipLueParNous)
{
  if (!InfoZipPresent())
    GTEST_SKIP() << "zip et unzip absents";
  const std::string LGrand = TexteVarie(700000, 3);
  Ecrire("src/a.txt", "alpha");
  Ecrire("src/sous/b.txt", LGrand);
  Ecrire("src/élève.csv", "1;2");
  // Zipping from inside src keeps that folder out of the entry names; -0 stores the data
  // uncompressed.
  ASSERT_EQ(Executer("mkdir -p src/vide && cd src && zip -qr ../a.zip . && zip -q0 ../stocke.zip a.txt"), 0);
  // A streamed archive: sizes and CRC in data descriptors.
  ASSERT_EQ(Executer("cat src/sous/b.txt | zip -q flux.zip -"), 0);
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFichier(Chemin("a.zip"));
  LLecteur->SetDossierDestination(Chemin("sortie"));
  LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
  LLecteur->ExtraireTout();
  EXPECT_EQ(Lire("sortie/a.txt"), "alpha");
  EXPECT_EQ(Lire("sortie/sous/b.txt"), LGrand);
  EXPECT_EQ(Lire("sortie/élève.csv"), "1;2");
  LLecteur->Fermer();
  // The same reader is opened again after Fermer. Extraction goes by index because the piped entry
  // does not carry the name of a source file.
  for (const char* LArchive : {"stocke.zip", "flux.zip"}) {
    LLecteur->OuvrirFichier(Chemin(LArchive));
    TMemoryStream LFlux;
    LLecteur->ExtraireIndexVersFlux(0, LFlux);
    EXPECT_EQ(std::string(LFlux.Octets().begin(), LFlux.Octets().end()), std::string(LArchive) == "flux.zip" ? LGrand : "alpha");
    LLecteur->Fermer();
  }
}

// Entry names and links that would leave the destination are refused before a byte is written.
TEST_F(ExtractionZip, ExtractionNeSortJamaisDuDossier)
{
  ASSERT_TRUE(CreerDossierSiAbsent(Chemin("cible")));
  // A link already inside the destination that leads to its parent: "dehors/x.txt" looks harmless
  // as text but would land beside "cible".
  ASSERT_EQ(symlink(FDossier.c_str(), Chemin("cible/dehors").c_str()), 0);
  // For link entries the content is the target. "sous/lien" starts one level down, so its two
  // climbs leave "cible". In the last case "../x.txt" seems to go from "cible/point" to "cible",
  // but "point" is "cible" itself, so the climb really ends outside.
  const std::vector<std::tuple<std::string, std::string, uint16_t, uint32_t>> LCas = {
    {"../x.txt", "x", 0, faArchive},
    {"..\\x.txt", "x", 0, faArchive},
    {"\\x.txt", "x", 0, faArchive},
    {"/x.txt", "x", 0, faArchive},
    {"C:\\x.txt", "x", 0, faArchive},
    {"a/../../x.txt", "x", 0, faArchive},
    {"dehors/x.txt", "x", 0, faArchive},
    {"lien", "../..", 0, faSymLink},
    {"lien", "/etc", 0, faSymLink},
    {"sous/lien", "../../x.txt", 0, faSymLink},
    {"point", ".", 0, faSymLink},  // inside: allowed...
    {"point/lien", "../x.txt", 0, faSymLink},  // ...but a climb through it is not
  };
  EcrireArchive(Chemin("mal.zip"), LCas);
  TVnZipFile LZip;
  LZip.Open(Chemin("mal.zip"), zmRead);
  for (int32_t I = 0; I < LZip.FileCount(); ++I) {
    // This one must really be extracted: the next entry is tested against the link it leaves on
    // disk.
    if (LZip.GetFileName(I) == "point") {
      LZip.Extract(I, Chemin("cible"), true, "");
      continue;
    }
    EXPECT_THROW(LZip.Extract(I, Chemin("cible"), true, ""), EZipException) << LZip.GetFileName(I);
  }
  // The place where the climbing names would have written.
  EXPECT_FALSE(Existe("x.txt"));
  EXPECT_FALSE(Existe("cible/lien"));
  EXPECT_FALSE(Existe("cible/point/lien"));
  // A name imposed by the caller is held to the same limit as one from the archive.
  EXPECT_THROW(LZip.Extract(0, Chemin("cible"), true, "../impose.txt"), EZipException);
  EXPECT_FALSE(Existe("impose.txt"));
}

TEST_F(ExtractionZip, EntreesDosEtUnixNomsImposesEtSousDossiers)
{
  EcrireArchive(Chemin("a.zip"),
                {{"d/e/f.txt", "fff", 0, faArchive | faReadOnly},
                 {"unix-dossier", "u", 3, 0x10 | (040755u << 16)},
                 {"dos-dossier", "", 0, faDirectory},
                 {"lien-dedans", "d/e/f.txt", 0, faSymLink}});
  TVnZipFile LZip;
  LZip.Open(Chemin("a.zip"), zmRead);
  // Without subfolders only the last part of the name counts: "d/e/f.txt" lands as "plat/f.txt".
  LZip.Extract(0, Chemin("plat"), false, "");
  LZip.Extract(0, Chemin("arbre"), true, "");
  LZip.Extract(0, Chemin("arbre"), true, "");  // its read-only copy is replaced
  // The imposed name replaces the entry's whole path, and its backslash separates folders.
  LZip.Extract(0, Chemin("impose"), true, "autre\\nom.txt");
  LZip.Extract(1, Chemin("arbre"), true, "");
  LZip.Extract(2, Chemin("arbre"), true, "");
  LZip.Extract(3, Chemin("arbre"), true, "");
  EXPECT_EQ(Lire("plat/f.txt"), "fff");
  EXPECT_EQ(Lire("arbre/d/e/f.txt"), "fff");
  EXPECT_EQ(Lire("impose/autre/nom.txt"), "fff");
  EXPECT_EQ(Lire("arbre/unix-dossier"), "u");  // a Unix host's bits are not Windows attributes
  struct stat L
  {};
  // lstat looks at the name itself; stat would follow the link examined further down and report
  // its target.
  ASSERT_EQ(lstat(Chemin("arbre/d/e/f.txt").c_str(), &L), 0);
  // 0222 covers the write bits of owner, group and others; the read-only attribute must have
  // removed all three.
  EXPECT_EQ(L.st_mode & 0222, 0u);
  ASSERT_EQ(lstat(Chemin("arbre/dos-dossier").c_str(), &L), 0);
  EXPECT_TRUE(S_ISDIR(L.st_mode));
  ASSERT_EQ(lstat(Chemin("arbre/lien-dedans").c_str(), &L), 0);
  EXPECT_TRUE(S_ISLNK(L.st_mode));
  EXPECT_EQ(Lire("arbre/lien-dedans"), "fff");
}

// A corrupt entry leaves neither a partial file nor a damaged former one.
TEST_F(ExtractionZip, CrcFauxNeLaissePasDeFichierPartiel)
{
  const std::string LTexte = TexteVarie(3 << 20);
  EcrireArchive(Chemin("a.zip"), {{"a.txt", LTexte, 0, faArchive}});
  {
    TFileStream LFichier(Chemin("a.zip"), fmOpenReadWrite);
    uint8_t LOctet;
    // The first local header starts at offset 0 and keeps its CRC at offset 14. The exclusive or
    // with 0x55 is sure to change the byte.
    LFichier.SetPosition(14);
    LFichier.ReadBuffer(&LOctet, 1);
    LOctet ^= 0x55;
    // The read moved the position on by one, so it is set back before writing.
    LFichier.SetPosition(14);
    LFichier.WriteBuffer(&LOctet, 1);
  }
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFichier(Chemin("a.zip"));
  LLecteur->SetDossierDestination(Chemin("sortie"));
  Ecrire("sortie/a.txt", "ancien");
  // The CRC of the data is known only once the last byte is decompressed, so the former file must
  // stay untouched until then.
  EXPECT_THROW(LLecteur->ExtraireIndex(0), EZipCRCException);
  EXPECT_EQ(Lire("sortie/a.txt"), "ancien");
  // The same failure under a name with no former file must leave nothing there.
  EXPECT_THROW(LLecteur->ExtraireIndexSous(0, "neuf.txt"), EZipCRCException);
  EXPECT_FALSE(Existe("sortie/neuf.txt"));
  TMemoryStream LFlux;
  EXPECT_THROW(LLecteur->ExtraireIndexVersFlux(0, LFlux), EZipCRCException);
}

namespace
{
// The temporaries left anywhere below a folder.
size_t Temporaires(const std::string& ADossier)
{
  size_t LNombre = 0;
  // A true comparison adds 1, so names containing ".tmp" are counted.
  for (const auto& E : std::filesystem::recursive_directory_iterator(ADossier))
    LNombre += E.path().filename().string().find(".tmp") != std::string::npos;
  return LNombre;
}

// What a folder holds, one line a name: folders end with "/", links give their target, files
// their content.
std::string Arbre(const std::string& ADossier)
{
  std::vector<std::string> LLignes;
  std::error_code LErreur;
  // With the error code, a folder that was never created gives an empty text instead of an
  // exception.
  for (const auto& E : std::filesystem::recursive_directory_iterator(ADossier, LErreur)) {
    std::string L = std::filesystem::relative(E.path(), ADossier).string();
    // Tested before folders, since is_directory follows links and would show a link to a folder as
    // a folder.
    if (E.is_symlink())
      L += " -> " + std::filesystem::read_symlink(E.path()).string();
    else if (E.is_directory())
      L += "/";
    else {
      const std::vector<uint8_t> LOctets = LireFichier(E.path().string());
      L += " = " + std::string(LOctets.begin(), LOctets.end());
    }
    LLignes.push_back(L);
  }
  // The iteration order is unspecified; sorting makes two trees comparable.
  std::sort(LLignes.begin(), LLignes.end());
  std::string LRes;
  for (const std::string& L : LLignes)
    LRes += L + "\n";
  return LRes;
}
}  // namespace

// The entries of an archive extracted together share one durability point: an entry that fails
// leaves those before it whole in place, the former file at its own name, nothing of those after
// it, and no temporary.
TEST_F(ExtractionZip, ExtractionInterrompueNeLaisseNiFichierPartielNiTemporaire)
{
  std::vector<std::tuple<std::string, std::string, uint16_t, uint32_t>> LEntrees;
  std::vector<std::string> LTextes;
  for (int I = 0; I < 5; ++I) {
    // Another seed for each entry gives different texts, so contents swapped between entries would
    // show.
    LTextes.push_back(TexteVarie(300000, static_cast<uint32_t>(I + 1)));
    LEntrees.emplace_back("d/e" + std::to_string(I) + ".txt", LTextes.back(), 0, faArchive);
  }
  EcrireArchive(Chemin("a.zip"), LEntrees);
  uint32_t LPosition = 0;
  {
    TZipFile LZip;
    LZip.Open(Chemin("a.zip"), zmRead);
    // The offset depends on the compressed sizes of the entries before it, so it is read from the
    // archive. The block closes the archive before its bytes are changed.
    LPosition = LZip.GetFileInfo(2).LocalHeaderOffset;
  }
  {
    // The third entry's CRC, in its local header.
    TFileStream LFichier(Chemin("a.zip"), fmOpenReadWrite);
    uint8_t LOctet;
    LFichier.SetPosition(LPosition + 14);
    LFichier.ReadBuffer(&LOctet, 1);
    LOctet ^= 0x55;
    LFichier.SetPosition(LPosition + 14);
    LFichier.WriteBuffer(&LOctet, 1);
  }
  const std::vector<std::pair<std::string, std::function<void(IUnZipper&)>>> LFacons = {
    {"tout", [](IUnZipper& Z) { Z.ExtraireTout(); }},
    {"filtre", [](IUnZipper& Z) { Z.ExtraireSelonFiltre("*.txt"); }},
  };
  for (const auto& [LDossier, LExtraire] : LFacons) {
    SCOPED_TRACE(LDossier);
    // Sits at the name of the damaged entry, to check that the failure does not touch it.
    Ecrire(LDossier + "/d/e2.txt", "ancien");
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFichier(Chemin("a.zip"));
    LLecteur->SetDossierDestination(Chemin(LDossier));
    LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
    // The third entry stops the run, so "e3" and "e4" are never put in place.
    EXPECT_THROW(LExtraire(*LLecteur), EZipCRCException);
    EXPECT_EQ(Lire(LDossier + "/d/e0.txt"), LTextes[0]);
    EXPECT_EQ(Lire(LDossier + "/d/e1.txt"), LTextes[1]);
    EXPECT_EQ(Lire(LDossier + "/d/e2.txt"), "ancien");
    EXPECT_FALSE(Existe(LDossier + "/d/e3.txt"));
    EXPECT_FALSE(Existe(LDossier + "/d/e4.txt"));
    EXPECT_EQ(Temporaires(Chemin(LDossier)), 0u);
  }
}

// Extracted together, the entries leave what an extraction one by one leaves, where a later
// entry meets the name of an earlier one.
TEST_F(ExtractionZip, ExtractionEnLotCommeUneAUne)
{
  using TEntrees = std::vector<std::tuple<std::string, std::string, uint16_t, uint32_t>>;
  // In each case a later entry meets something an earlier one left: the same name, a file where a
  // folder is needed, or a link on its path. Extraction in a batch must therefore take account of
  // earlier entries as if they were already in place.
  const std::vector<std::pair<const char*, TEntrees>> LCas = {
    {"même nom deux fois", {{"x.txt", "un", 0, faArchive}, {"x.txt", "deux", 0, faArchive}}},
    {"fichier puis entrée dessous", {{"a", "fichier", 0, faArchive}, {"a/b", "dessous", 0, faArchive}, {"c", "après", 0, faArchive}}},
    {"dossier puis fichier dedans", {{"d", "", 0, faDirectory}, {"d/f", "dedans", 0, faArchive}}},
    {"fichier puis dossier du même nom", {{"e", "fichier", 0, faArchive}, {"e", "", 0, faDirectory}, {"g", "après", 0, faArchive}}},
    {"fichier remplacé par un lien", {{"a", "fichier", 0, faArchive}, {"b", "cible", 0, faArchive}, {"a", "b", 0, faSymLink}}},
    {"fichier par un lien vers un dossier",
     {{"d", "", 0, faDirectory}, {"l", "d", 0, faSymLink}, {"l/f", "par le lien", 0, faArchive}, {"d/g", "direct", 0, faArchive}}},
  };
  int K = 0;
  for (const auto& [LNom, LEntrees] : LCas) {
    SCOPED_TRACE(LNom);
    const std::string LArchive = Chemin("cas" + std::to_string(K) + ".zip");
    // Separate destinations, so that neither way finds the files of the other.
    const std::string LLot = Chemin("lot" + std::to_string(K)), LUneAUne = Chemin("un" + std::to_string(K));
    ++K;
    EcrireArchive(LArchive, LEntrees);
    // Gives the error message with the destination replaced by a fixed word, because the two ways
    // extract into different folders. The replacement does not contain the destination, so the
    // loop ends.
    auto Message = [](const std::string& ARacine, const std::function<void()>& AAction) {
      try {
        AAction();
      } catch (const Exception& E) {
        std::string L = E.Message;
        for (size_t P; (P = L.find(ARacine)) != std::string::npos;)
          L.replace(P, ARacine.size(), "<racine>");
        return L;
      }
      return std::string("(aucune exception)");
    };
    IPtr<IUnZipper> LLecteur = CreerUnZipper();
    LLecteur->OuvrirFichier(LArchive);
    LLecteur->SetDossierDestination(LLot);
    LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
    const std::string LMessageLot = Message(LLot, [&] { LLecteur->ExtraireTout(); });
    TVnZipFile LZip;
    LZip.Open(LArchive, zmRead);
    // The whole loop is one action: the first failing entry ends it, as it ends the batch.
    const std::string LMessageUneAUne = Message(LUneAUne, [&] {
      for (int32_t I = 0; I < LZip.FileCount(); ++I)
        LZip.Extract(I, LUneAUne, true, "");
    });
    // Both ways must fail with the same message or both succeed; the trees are compared even after
    // a failure.
    EXPECT_EQ(LMessageLot, LMessageUneAUne);
    EXPECT_EQ(Arbre(LLot), Arbre(LUneAUne));
    EXPECT_EQ(Temporaires(LLot), 0u);
  }
}

namespace
{
// Zeros produced on demand: a source of any size without memory.
class TFluxZeros : public TStream
{
public:
  explicit TFluxZeros(int64_t ATaille) : FTaille(ATaille) {}
  int64_t Read(void* B, int64_t N) override
  {
    // Never more than what is left, so a read at the end returns 0.
    N = std::min(N, FTaille - FPos);
    std::memset(B, 0, static_cast<size_t>(N));
    FPos += N;
    return N;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  // Moves the position without limiting it and returns the new one.
  int64_t Seek(int64_t O, TSeekOrigin A) override { return FPos = (A == soBeginning ? O : A == soCurrent ? FPos + O : FTaille + O); }
  int64_t GetSize() override { return FTaille; }

private:
  int64_t FTaille, FPos = 0;
};

// A file stream that leaves holes for blocks of zeros, so that an archive of several GiB of
// stored zeros takes a few kilobytes of disk.
class TFluxCreux : public TFileStream
{
public:
  using TFileStream::TFileStream;
  int64_t Write(const void* B, int64_t N) override
  {
    const auto* P = static_cast<const uint8_t*>(B);
    // Comparing the block with itself shifted by one shows that every byte equals the one before;
    // as the first is 0, all are. Small writes, such as headers, go through as usual.
    if (N >= 4096 && P[0] == 0 && std::memcmp(P, P + 1, static_cast<size_t>(N - 1)) == 0) {
      const int64_t LFin = GetPosition() + N;
      // Growing the file without writing leaves the hole. Skipped bytes are not cleared, so this
      // relies on the zeros going to places not written before.
      if (LFin > GetSize())
        SetSize(LFin);
      // The caller must find the position where a real write would have left it.
      SetPosition(LFin);
      return N;
    }
    return TFileStream::Write(B, N);
  }
};
}  // namespace

TEST_F(ExtractionZip, Zip64AuDelaDeQuatreGio)
{
  // One million bytes more than a 32-bit size can express, to force the Zip64 fields.
  const int64_t LGrand = (int64_t{1} << 32) + 1000000;
  {
    TFluxCreux LFichier(Chemin("z64.zip"), fmCreate);
    TZipFile LZip;
    LZip.Open(&LFichier, zmWrite);
    TFluxZeros LZeros(LGrand);
    // Stored, so the zeros reach the stream unchanged and become holes.
    LZip.Add(LZeros, "zeros.bin", 0, 0);
    LZip.Add(TBytes{'a', 'p', 'r', 'e', 's'}, "apres.txt", 8);
    LZip.Close();
  }
  TVnZipFile LZip;
  LZip.Open(Chemin("z64.zip"), zmRead);
  ASSERT_EQ(LZip.FileCount(), 2);
  const TZipHeader H0 = LZip.GetFileInfo(0), H1 = LZip.GetFileInfo(1);
  // The 32-bit field holds just the marker; the helper on the next line gives the true size.
  EXPECT_EQ(H0.UncompressedSize, MarqueurZip64);
  EXPECT_EQ(TailleNonCompressee64(H0), static_cast<uint64_t>(LGrand));
  EXPECT_EQ(H0.RequiredVersion, 45);
  // This entry is tiny, but it starts after the first one, beyond 4 GiB, so its offset needs the
  // 64-bit field.
  EXPECT_EQ(H1.LocalHeaderOffset, MarqueurZip64);
  EXPECT_GT(PositionEnTeteLocal64(H1), uint64_t{1} << 32);
  // Only the small entry is extracted; the other would write more than 4 GiB.
  LZip.Extract(1, Chemin("sortie"), true, "");
  EXPECT_EQ(Lire("sortie/apres.txt"), "apres");
  if (InfoZipPresent()) {
    // 4294967296 + 1000000 = 4295967296, the size Info-ZIP must list.
    EXPECT_EQ(Executer("unzip -l z64.zip | grep -q 4295967296"), 0);
    EXPECT_EQ(Executer("test \"$(unzip -p z64.zip apres.txt)\" = apres"), 0);
  }
}

namespace
{
// Bits of a deflate stream, least significant first; Huffman codes most significant first.
struct TEcrivainBits
{
  TBytes Octets;
  uint32_t Tampon = 0;
  int Nombre = 0;
  // Takes the N low bits of V, lowest first, and fills each byte from its low end: V = 6 on 3 bits
  // adds 0, 1, 1. A full byte moves to Octets at once.
  void Bits(uint32_t V, int N)
  {
    for (int I = 0; I < N; ++I) {
      Tampon |= ((V >> I) & 1) << Nombre;
      if (++Nombre == 8) {
        Octets.push_back(static_cast<uint8_t>(Tampon));
        Tampon = 0;
        Nombre = 0;
      }
    }
  }
  // Sends the bits from the highest down, one at a time: 6 on 3 bits adds 1, 1, 0.
  void Code(uint32_t C, int N)
  {
    for (int I = N - 1; I >= 0; --I)
      Bits((C >> I) & 1, 1);
  }
  // The code length depends on the range of the symbol: 256, the end of block, is 0 on 7 bits, and
  // 285 is 0xC0 + 5 = 0xC5 on 8 bits.
  void Litteral(uint32_t S)  // fixed code
  {
    if (S < 144)
      Code(0x30 + S, 8);
    else if (S < 256)
      Code(0x190 + S - 144, 9);
    else if (S < 280)
      Code(S - 256, 7);
    else
      Code(0xC0 + S - 280, 8);
  }
  // Pads the last byte with zero bits. The buffer and the count are left as they are, so a caller
  // that goes on writing must reset them first.
  void Fin()
  {
    if (Nombre)
      Octets.push_back(static_cast<uint8_t>(Tampon));
  }
};

std::string LireInflate64(const TBytes& ADonnees)
{
  TBytesStream LSource(ADonnees);
  TFluxInflate64 LFlux(&LSource, ADonnees.size());
  std::string LTexte;
  char B[1000];
  // Pieces of 1000 bytes make the decoder stop and resume in the middle of the long matches.
  for (int64_t N; (N = LFlux.Read(B, sizeof B)) > 0;)
    LTexte.append(B, static_cast<size_t>(N));
  return LTexte;
}
}  // namespace

// What deflate64 adds to deflate: a 64 KiB window, length code 285 with 16 extra bits and
// distance codes 30 and 31.
TEST_F(ExtractionZip, Deflate64FenetreLongueursEtDistances)
{
  const std::string LDebut = TexteVarie(50000, 11);
  TEcrivainBits W;
  W.Bits(0, 1);  // stored block
  W.Bits(0, 2);
  // The data of a stored block starts on a byte boundary, so the three header bits are padded.
  W.Fin();
  // The length, low byte first, then its complement: 50000 is 0xC350, hence 50 C3 AF 3C.
  W.Octets.push_back(50000 & 0xFF);
  W.Octets.push_back(50000 >> 8);
  W.Octets.push_back(static_cast<uint8_t>(~50000 & 0xFF));
  W.Octets.push_back(static_cast<uint8_t>((~50000 >> 8) & 0xFF));
  W.Octets.insert(W.Octets.end(), LDebut.begin(), LDebut.end());
  // Drops the padded header bits still in the buffer; otherwise the next block would start after
  // them.
  W.Tampon = 0;
  W.Nombre = 0;
  W.Bits(1, 1);  // final fixed block
  W.Bits(1, 2);
  W.Litteral(285);  // length 3 + 1000
  W.Bits(1000, 16);
  W.Code(30, 5);  // distance 32769 + 100
  W.Bits(100, 14);
  // By now 50000 + 1003 = 51003 bytes are out, so a distance of 49158 stays within the data.
  W.Litteral(285);  // length 3 + 20000, distance 49153 + 5
  W.Bits(20000, 16);
  W.Code(31, 5);
  W.Bits(5, 14);
  W.Litteral(256);
  W.Fin();
  std::string LAttendu = LDebut;
  // The two matches coded above: 3 + 1000 bytes from 32769 + 100 back, then 3 + 20000 from 49153 +
  // 5 back. The text grows with each byte, so the source index moves along.
  for (auto [LLongueur, LDistance] : {std::pair<size_t, size_t>{1003, 32869}, {20003, 49158}})
    for (size_t I = 0; I < LLongueur; ++I)
      LAttendu.push_back(LAttendu[LAttendu.size() - LDistance]);
  EXPECT_EQ(LireInflate64(W.Octets), LAttendu);

  // Dynamic blocks as zlib writes them, on data whose matches stay below 258 (the one length
  // that deflate64 codes otherwise).
  const std::string LTexte = TexteVarie(200000, 5);
  // Room enough for the whole result, so that a single call with Z_FINISH can end the stream.
  TBytes LComprime(compressBound(LTexte.size()) + 100);
  z_stream Z{};
  // Negative window bits give raw deflate, without the zlib header and trailer.
  deflateInit2(&Z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(LTexte.data()));
  Z.avail_in = static_cast<uInt>(LTexte.size());
  Z.next_out = LComprime.data();
  Z.avail_out = static_cast<uInt>(LComprime.size());
  ASSERT_EQ(deflate(&Z, Z_FINISH), Z_STREAM_END);
  LComprime.resize(Z.total_out);
  deflateEnd(&Z);
  EXPECT_EQ(LireInflate64(LComprime), LTexte);

  // The same data as an entry of method 9, read and checked through the archive.
  TZipHeader H;
  H.CompressionMethod = 9;
  H.FileName = {'d', '6', '4'};
  H.CRC32 = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(LAttendu.data()), static_cast<uInt>(LAttendu.size())));
  TMemoryStream LArchive;
  {
    TZipFile LZip;
    LZip.Open(&LArchive, zmWrite);
    // Stored handler writes the deflate64 bytes as they are; the method is set afterwards.
    TBytesStream LDonnees(W.Octets);
    TZipHeader LStocke = H;
    LStocke.CompressionMethod = 0;
    LZip.Add(&LDonnees, LStocke, nullptr);
    LZip.Close();
  }
  TBytes O = LArchive.Octets();
  O[8] = 9;  // local method
  // Counted from the end: the closing record takes 22 bytes, and the one central header before it
  // 46 + 3 for the name, so 49. The method is at offset 10 of that header.
  O[O.size() - 22 - 49 + 10] = 9;  // central method
  for (int I = 0; I < 4; ++I) {  // CRC and size of the decompressed data
    // Low byte first. The CRC is at offset 14 of the local header and 16 of the central one, the
    // uncompressed size at 22 and 24; both copies must agree with the decompressed data.
    O[14 + I] = O[O.size() - 22 - 49 + 16 + I] = static_cast<uint8_t>(H.CRC32 >> (8 * I));
    O[22 + I] = O[O.size() - 22 - 49 + 24 + I] = static_cast<uint8_t>(LAttendu.size() >> (8 * I));
  }
  TBytesStream LFlux(O);
  IPtr<IUnZipper> LLecteur = CreerUnZipper();
  LLecteur->OuvrirFlux(&LFlux);
  TMemoryStream LSortie;
  LLecteur->ExtraireIndexVersFlux(0, LSortie);
  EXPECT_EQ(std::string(LSortie.Octets().begin(), LSortie.Octets().end()), LAttendu);
}

TEST_F(ExtractionZip, Deflate64DonneesInvalides)
{
  // In turn: no data at all, a final block of the reserved type 3, a stored block whose second
  // length is not the complement of the first, and the reserved type again with bytes after it.
  // Empty input must throw too, not give an empty text.
  for (TBytes LDonnees : {TBytes{}, TBytes{0x07}, TBytes{0x01, 0x05, 0x00, 0x05, 0x00}, TBytes{0xFF, 0xFF, 0xFF}})
    EXPECT_THROW(LireInflate64(LDonnees), EZipException);
}
