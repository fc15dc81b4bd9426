/*
 * Checks the zip classes on archives built in memory, with single header bytes altered where a
 * test needs a bad value. Archive writes the entries, LireEntree reads one back to its end and
 * MessageDe returns the text of the exception an action raises. The program's umask function is
 * replaced by one that can hold its caller while a second thread creates a file, which shows
 * whether extraction ever changes the mask of the whole process. Other tests cover CRC and
 * encryption, zip64 directories, name lookup, transfer of compressed data and MS-DOS dates.
 */
#include "CommunProduits/Fondation/Zip.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "CommunProduits/Fondation/Inflate64.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/VnZipFile.h"
#include "OutilsTestsZip.h"

namespace
{
// Called when the process's umask is changed while a test watches: whatever another thread
// creates at that moment gets the changed mask.
std::function<void()> GPendantChangementMasque;
}  // namespace

// Every umask of the program passes here, so that a change is seen at the moment it is made.
extern "C" mode_t umask(mode_t AMasque) noexcept
{
  // The system call is made directly, since calling umask here would come back to this function.
  const auto LAncien = static_cast<mode_t>(::syscall(SYS_umask, AMasque));
  // The hook runs when the new mask is already in force and before the caller regains control, so
  // a change that is undone at once is still seen. Setting the same mask again does not trigger
  // it.
  if (LAncien != AMasque && GPendantChangementMasque)
    GPendantChangementMasque();
  return LAncien;
}

namespace
{
using ZipCoeur = DossierZip;

// A thread that creates files (mode 0666 asked) until told to stop, and one more each time the
// umask changes, before the change is undone; it keeps the modes they got.
class TCreateurFichiers
{
public:
  explicit TCreateurFichiers(std::string ADossier) : FDossier(std::move(ADossier))
  {
    GPendantChangementMasque = [this] {
      // Each mask change takes a number and waits until that many requests are served. The first
      // sets FDemandes to 1; the wait releases the mutex, Boucle creates a file under the changed
      // mask and sets FServies to 1, and only then does umask return.
      std::unique_lock L(FVerrou);
      const int LVoulu = ++FDemandes;
      FSignal.notify_all();
      FSignal.wait(L, [&] { return FServies >= LVoulu; });
    };
    FFil = std::thread([this] { Boucle(); });
  }
  ~TCreateurFichiers() { Arreter(); }
  void Arreter()
  {
    // Called by the test and again by the destructor; after the first join there is nothing left
    // to do.
    if (!FFil.joinable())
      return;
    {
      std::lock_guard L(FVerrou);
      FArret = true;
      FSignal.notify_all();
    }
    // Joined without the lock, which Boucle needs in order to see FArret.
    FFil.join();
    // The hook captures this object, so it must be gone before the object is: a later umask would
    // otherwise call into freed memory.
    GPendantChangementMasque = nullptr;
  }
  // Every mode that is not AAttendu, and how many files were made.
  std::vector<mode_t> FModesAutres;
  // Like FModesAutres, written by the file thread without regard to the lock; read it only after
  // Arreter.
  int FNombre = 0;
  // 0666 with the mask 022 taken off, so the test must set that mask before creating this object.
  mode_t FAttendu = 0644;

private:
  void Creer()
  {
    const std::string LChemin = FDossier + "/autre_" + std::to_string(FNombre++);
    const int LFd = ::open(LChemin.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (LFd < 0)
      return;
    struct stat LEtat;
    // 07777 drops the file type and keeps the permission bits.
    if (::fstat(LFd, &LEtat) == 0 && (LEtat.st_mode & 07777) != FAttendu)
      FModesAutres.push_back(LEtat.st_mode & 07777);
    ::close(LFd);
    ::unlink(LChemin.c_str());
  }
  void Boucle()
  {
    std::unique_lock L(FVerrou);
    for (;;) {
      // Requests are served before FArret is looked at, so a caller held in the hook is never
      // abandoned.
      if (FServies < FDemandes) {
        Creer();
        ++FServies;
        FSignal.notify_all();
        continue;
      }
      if (FArret)
        return;
      // Released during the free-running creation so that the hook and Arreter can take the lock.
      L.unlock();
      Creer();
      L.lock();
    }
  }
  std::string FDossier;
  std::mutex FVerrou;
  std::condition_variable FSignal;
  int FDemandes = 0, FServies = 0;
  bool FArret = false;
  std::thread FFil;
};

// An archive in memory whose entries are written through the core with raw names.
TBytes Archive(const std::vector<std::pair<std::string, std::string>>& AEntrees, uint16_t AMethode = 8)
{
  TMemoryStream LFlux;
  {
    // The inner scope ends with Close, which must come before the bytes are taken: a zip's central
    // directory is written after its entries.
    TZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    for (const auto& [LNom, LContenu] : AEntrees)
      LZip.Add(TBytes(LContenu.begin(), LContenu.end()), LNom, AMethode);
    LZip.Close();
  }
  return LFlux.Octets();
}

std::string LireEntree(TZipFile& AZip, int32_t AIndex, bool ACrc = true)
{
  std::unique_ptr<TStream> LFlux;
  TZipHeader LLocal;
  AZip.Read(AIndex, LFlux, LLocal, ACrc);
  std::string LTexte;
  char LTampon[4096];
  // Reads until the stream returns 0, because the CRC is judged only at the end of the data.
  for (int64_t N; (N = LFlux->Read(LTampon, sizeof LTampon)) > 0;)
    LTexte.append(LTampon, static_cast<size_t>(N));
  return LTexte;
}

template <class E>
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const E& LErreur) {
    return LErreur.Message;
  }
  // Returned when nothing was raised, so a missing exception shows up as a text mismatch. An
  // exception of another type passes through.
  return "(rien)";
}
}  // namespace

TEST_F(ZipCoeur, OuvertureDeFluxInvalides)
{
  // The end record of a zip takes at least 22 bytes, so both sizes are too short to hold one.
  for (size_t LTaille : {1, 21}) {
    TBytesStream LFlux(TBytes(LTaille, 'x'));
    TZipFile LZip;
    EXPECT_EQ(MessageDe<EZipException>([&] { LZip.Open(&LFlux, zmRead); }), "Erreur de lecture du fichier zip") << LTaille;
    EXPECT_EQ(LZip.Mode(), zmClosed);
  }
  TBytesStream LVide;
  TZipFile LZip;
  // A stream with no bytes cannot be read as an archive, but the same object then opens it for
  // read and write as a new archive with no entries.
  EXPECT_EQ(MessageDe<EReadError>([&] { LZip.Open(&LVide, zmRead); }), "Erreur de lecture du flux");
  LZip.Open(&LVide, zmReadWrite);
  EXPECT_EQ(LZip.FileCount(), 0);
  EXPECT_EQ(MessageDe<EZipException>([&] { LZip.Open(&LVide, zmClosed); }), "Argument non valide");
  // The refused opening has also left the object closed, although it was open just before.
  EXPECT_EQ(MessageDe<EZipException>([&] { LZip.FileCount(); }), "Le fichier doit être ouvert");
}

// Counts, offsets and sizes come from outside: each is held against the stream first.
TEST_F(ZipCoeur, ValeursForgeesRefuseesAvantAllocation)
{
  const TBytes LSaine = Archive({{"a.txt", TexteVarie(3000)}});
  // Start of the end record, which is 22 bytes long because the archive has no comment.
  const size_t LFin = LSaine.size() - 22;
  struct TCas
  {
    const char* Nom;
    // Forger alters a copy of the sound archive. Without an Agir, Open itself must refuse the
    // result; with one, the refusal may wait until the entry is read.
    std::function<void(TBytes&)> Forger;
    std::function<void(TZipFile&)> Agir;
  } LCas[] = {
    {"nombre d'entrées",
     [&](TBytes& A) {
       // Both entry counts become 0xFFFE, 65534 entries where the archive has one. It is one below
       // 0xFFFF, the value that refers to a zip64 directory.
       A[LFin + 8] = A[LFin + 10] = 0xFE;
       A[LFin + 9] = A[LFin + 11] = 0xFF;
     },
     {}},
    {"position du répertoire", [&](TBytes& A) { A[LFin + 19] = 0x7F; }, {}},
    {"localisateur zip64 absent", [&](TBytes& A) { std::memset(&A[LFin + 16], 0xFF, 4); }, {}},
    {"taille compressée", [&](TBytes& A) { std::memset(&A[18], 0x7F, 4); }, [](TZipFile& Z) { LireEntree(Z, 0); }},
    {"position de l'en-tête local",
     [&](TBytes& A) {
       // The central record is 46 fixed bytes plus the 5 of "a.txt", right before the end record;
       // the offset of the local header is at byte 42 of it.
       const size_t C = LFin - (46 + 5);
       std::memset(&A[C + 42], 0x7F, 4);
     },
     [](TZipFile& Z) { LireEntree(Z, 0); }},
  };
  for (const TCas& C : LCas) {
    TBytes LOctets = LSaine;
    C.Forger(LOctets);
    TBytesStream LFlux(LOctets);
    TZipFile LZip;
    EXPECT_EQ(MessageDe<EZipException>([&] {
                LZip.Open(&LFlux, zmRead);
                if (C.Agir)
                  C.Agir(LZip);
              }),
              "Erreur de lecture du fichier zip")
      << C.Nom;
  }
}

TEST_F(ZipCoeur, ExtractionLaisseLeMasqueDesAutresFils)
{
  // The expected modes depend on the mask, so it is fixed here and the former one is put back at
  // the end.
  const mode_t LAvant = ::umask(022);
  std::vector<std::pair<std::string, std::string>> LEntrees;
  for (int I = 0; I < 20; ++I)
    LEntrees.emplace_back("f" + std::to_string(I) + ".txt", "contenu");
  // The trailing slash makes this a folder entry, so the creation of folders is watched too.
  LEntrees.emplace_back("sous/", "");
  const TBytes LOctets = Archive(LEntrees);
  TBytesStream LFlux(LOctets);
  TZipFile LZip;
  LZip.Open(&LFlux, zmRead);
  ASSERT_TRUE(CreerDossierSiAbsent(Chemin("autres")));
  {
    TCreateurFichiers LCreateur(Chemin("autres"));
    for (int32_t I = 0; I < LZip.FileCount(); ++I)
      LZip.Extract(I, Chemin("cible"), true, "");
    LCreateur.Arreter();
    // Without this, an empty list of modes could merely mean that the other thread never ran.
    EXPECT_GT(LCreateur.FNombre, 0);
    EXPECT_EQ(LCreateur.FModesAutres, std::vector<mode_t>{});
  }
  struct stat LEtat;
  ASSERT_EQ(::stat(Chemin("cible/f3.txt").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 07777, 0644u);  // the extracted files keep to the umask too
  ::umask(LAvant);
}

TEST_F(ZipCoeur, EntreesStockeesEtDeflateRelues)
{
  const std::string LGrand = TexteVarie(300000);
  for (uint16_t LMethode : {0, 8}) {
    // Two names that differ only in their separator stay two entries. The last content is far
    // larger than the 4096-byte buffer of LireEntree, so it takes many reads.
    const TBytes LOctets = Archive({{"vide.txt", ""}, {"a\\b.txt", "xyz"}, {"a/b.txt", LGrand}}, LMethode);
    TBytesStream LFlux(LOctets);
    TVnZipFile LZip;
    LZip.Open(&LFlux, zmRead);
    ASSERT_EQ(LZip.FileCount(), 3);
    EXPECT_EQ(LZip.GetFileName(1), "a\\b.txt");  // separators kept as given
    EXPECT_EQ(LZip.GetFileName(2), "a/b.txt");
    EXPECT_EQ(LZip.GetFileInfo(0).UncompressedSize, 0u);
    EXPECT_EQ(LZip.GetFileInfo(0).CRC32, 0u);
    EXPECT_EQ(LZip.GetFileInfo(2).Flag, FlagUtf8);
    EXPECT_EQ(LZip.GetFileInfo(2).MadeByVersion, 20);
    EXPECT_EQ(LireEntree(LZip, 0), "");
    EXPECT_EQ(LireEntree(LZip, 2), LGrand) << LMethode;
  }
}

TEST_F(ZipCoeur, CrcFauxDetecteEnFinDeDonneesSeulement)
{
  TBytes LOctets = Archive({{"a.txt", TexteVarie(5000)}});
  // The CRC of the local header and of the central record.
  LOctets[14] ^= 1;
  // The central record starts 22 + 51 bytes before the end and has its CRC at byte 16. Both copies
  // get the same wrong bit, so they still agree with each other and only the data can reveal the
  // error.
  LOctets[LOctets.size() - 22 - 51 + 16] ^= 1;
  TBytesStream LFlux(LOctets);
  TZipFile LZip;
  LZip.Open(&LFlux, zmRead);
  EXPECT_EQ(MessageDe<EZipCRCException>([&] { LireEntree(LZip, 0); }), "Erreur de lecture du fichier zip");
  EXPECT_EQ(LireEntree(LZip, 0, false).size(), 5000u);
  std::unique_ptr<TStream> LPartiel;
  TZipHeader LLocal;
  LZip.Read(0, LPartiel, LLocal, true);
  char LTampon[100];
  EXPECT_EQ(LPartiel->Read(LTampon, 100), 100);  // never checked before the end
}

TEST(FluxCRC, LecturesParMorceauxEtControleALaFin)
{
  const std::string LDonnees = "0123456789";
  TZipHeader H;
  H.CRC32 = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(LDonnees.data()), 10));
  H.UncompressedSize = 10;
  TCRCStream LBon(std::make_unique<TBytesStream>(TBytes(LDonnees.begin(), LDonnees.end())), H);
  char B[4];
  EXPECT_EQ(LBon.Read(B, 4), 4);
  EXPECT_EQ(LBon.Read(B, 4), 4);
  // 4 + 4 + 2 reaches the announced 10 bytes, and this is the read on which the CRC is compared;
  // with a wrong CRC the first two reads still succeed.
  EXPECT_EQ(LBon.Read(B, 4), 2);
  H.CRC32 ^= 1;
  TCRCStream LFaux(std::make_unique<TBytesStream>(TBytes(LDonnees.begin(), LDonnees.end())), H);
  EXPECT_EQ(LFaux.Read(B, 4), 4);
  EXPECT_EQ(LFaux.Read(B, 4), 4);
  EXPECT_THROW(LFaux.Read(B, 4), EZipCRCException);
  // On an encrypted entry the same mismatch is reported as a wrong password.
  H.Flag = FlagChiffre;
  TCRCStream LChiffre(std::make_unique<TBytesStream>(TBytes(LDonnees.begin(), LDonnees.end())), H);
  char LTout[10];
  EXPECT_THROW(LChiffre.Read(LTout, 10), EZipWrongPassword);
  // The CRC is computed over the bytes in sequence, so jumping to a position is refused.
  EXPECT_THROW(LChiffre.Seek(3, soBeginning), EStreamError);
}

namespace
{
// A cipher of the tests only: a running xor of the password's bytes.
class TChiffreurEssai : public TObjetInterfacable, public IZipCryptor
{
  VN_CLASSE(TChiffreurEssai, TObjetInterfacable, IZipCryptor)
public:
  // Starts again at the first byte of the password, so that reading uses the same sequence as
  // writing. The password must not be empty, as its size is the divisor in Encrypt.
  void Init(const std::string& APassword, bool) override
  {
    FCle = APassword;
    FPos = 0;
  }
  // Xor undoes itself, so the same operation serves both ways.
  void Decrypt(TBytes& A) override { Encrypt(A); }
  void Encrypt(TBytes& A) override
  {
    // FPos carries on from one call to the next, so the result does not depend on how the data is
    // cut up.
    for (uint8_t& O : A)
      O ^= static_cast<uint8_t>(FCle[FPos++ % FCle.size()]);
  }

private:
  std::string FCle;
  size_t FPos = 0;
};
}  // namespace

TEST_F(ZipCoeur, EntreeChiffreeRelueAvecLeMemeMotDePasse)
{
  const std::string LTexte = TexteVarie(20000);
  TMemoryStream LFlux;
  {
    TZipFile LZip;
    LZip.SetPassword("secret");
    LZip.SetCryptor(IPtr<IZipCryptor>(Creer<TChiffreurEssai>()));
    LZip.Open(&LFlux, zmWrite);
    LZip.Add(TBytes(LTexte.begin(), LTexte.end()), "a.txt", 8);
    LZip.Close();
  }
  TZipFile LZip;
  LZip.SetPassword("secret");
  LZip.SetCryptor(IPtr<IZipCryptor>(Creer<TChiffreurEssai>()));
  LFlux.SetPosition(0);
  LZip.Open(&LFlux, zmRead);
  EXPECT_EQ(LZip.GetFileInfo(0).Flag & FlagChiffre, FlagChiffre);
  EXPECT_EQ(LireEntree(LZip, 0), LTexte);
  // The password may change while the archive is open and counts from the next read.
  LZip.SetPassword("autre!");
  EXPECT_THROW(LireEntree(LZip, 0), EZipWrongPassword);
  LZip.SetCryptor(nullptr);
  EXPECT_EQ(MessageDe<EZipException>([&] { LireEntree(LZip, 0); }), "Le moteur de cryptage du fichier zip n'est pas spécifié");
}

TEST_F(ZipCoeur, CheminUnicodeDuChampExtra)
{
  TZipHeader H;
  H.FileName = {'e', 'l', 'e', 'v', 'e'};
  const std::string LNom = "élève";
  auto Bloc = [&](uint32_t ACrc) {
    // Block 0x7075, low byte first, then its length: 1 for the version, 4 for the CRC and 7 for
    // "élève" in UTF-8, 12 in all.
    TBytes E = {0x75, 0x70, static_cast<uint8_t>(5 + LNom.size()), 0, 1};
    for (int I = 0; I < 4; ++I)
      E.push_back(static_cast<uint8_t>(ACrc >> (8 * I)));
    E.insert(E.end(), LNom.begin(), LNom.end());
    return E;
  };
  TZipFile LZip;
  std::string LTrouve;
  // The block holds the CRC of the raw header name, which ties the Unicode name to it.
  H.ExtraField = Bloc(static_cast<uint32_t>(crc32(0, H.FileName.data(), 5)));
  EXPECT_TRUE(LZip.GetUTF8PathFromExtraField(H, LTrouve));
  EXPECT_EQ(LTrouve, LNom);
  // A CRC that does not match means the block belongs to another name, so its path is not used.
  H.ExtraField = Bloc(1234);
  EXPECT_FALSE(LZip.GetUTF8PathFromExtraField(H, LTrouve));
  TVnZipFile LVn;
  EXPECT_FALSE(LVn.TesterExtraFields(H));
}

TEST_F(ZipCoeur, CommentaireMaximalEtFichierVideEnEcriture)
{
  // The longest comment the 16-bit length field allows; Open has to look for the end record 65535
  // + 22 bytes before the end.
  const std::string LCommentaire(65535, 'c');
  TMemoryStream LFlux;
  {
    TZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    LZip.Add(TBytes{'a'}, "a", 8);
    LZip.SetComment(LCommentaire);
    LZip.Close();
  }
  LFlux.SetPosition(0);
  TVnZipFile LZip;
  LZip.Open(&LFlux, zmRead);
  EXPECT_EQ(LZip.GetComment(), LCommentaire);
  LZip.Close();
  // An unchanged archive is left as it was; a new one without entries stays empty.
  const TBytes LAvant = LFlux.Octets();
  LFlux.SetPosition(0);
  LZip.Open(&LFlux, zmReadWrite);
  LZip.Close();
  EXPECT_EQ(LFlux.Octets(), LAvant);
  TMemoryStream LNeuf;
  LZip.Open(&LNeuf, zmWrite);
  LZip.Close();
  EXPECT_EQ(LNeuf.GetSize(), 0);
}

TEST_F(ZipCoeur, EcritureSurUnFluxPlusLongLeCoupe)
{
  TMemoryStream LFlux;
  LFlux.WriteBuffer(std::string(100000, 'z').data(), 100000);
  LFlux.SetPosition(0);
  TZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  LZip.Add(TBytes{'a'}, "a", 8);
  LZip.Close();
  // One entry named "a" needs 100 bytes of headers (30 + 1, 46 + 1 and 22) plus a few of data; old
  // bytes left after them would hide the end record.
  EXPECT_LT(LFlux.GetSize(), 200);
  LFlux.SetPosition(0);
  LZip.Open(&LFlux, zmRead);
  EXPECT_EQ(LZip.FileCount(), 1);
}

TEST_F(ZipCoeur, SoixanteDixMilleEntreesAvecRepertoireZip64)
{
  TMemoryStream LFlux;
  {
    TVnZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    // More than 65535 entries, so the 16-bit count is filled with 0xFFFF and the true number goes
    // to the zip64 record.
    for (int I = 0; I < 70000; ++I)
      LZip.Add(TBytes{static_cast<uint8_t>(I)}, "d/" + std::to_string(I), 0);
    LZip.Close();
  }
  const TBytes& O = LFlux.Octets();
  const size_t LFin = O.size() - 22;
  EXPECT_EQ(O[LFin + 10] | (O[LFin + 11] << 8), 0xFFFF);
  // The locator takes the 20 bytes just before the end record; its signature is 50 4B 06 07, hence
  // the two bytes tested.
  EXPECT_EQ(O[LFin - 20], 0x50);  // zip64 locator signature
  EXPECT_EQ(O[LFin - 17], 0x07);
  LFlux.SetPosition(0);
  TVnZipFile LZip;
  LZip.Open(&LFlux, zmRead);
  ASSERT_EQ(LZip.FileCount(), 70000);
  for (int I = 0; I < 70000; I += 997)
    EXPECT_EQ(LZip.IndexOf("D\\" + std::to_string(I)), I);
  // The content is the low byte of the index: 69999 - 273 * 256 = 111.
  EXPECT_EQ(LireEntree(LZip, 69999), std::string(1, static_cast<char>(69999 & 0xFF)));
}

TEST_F(ZipCoeur, IndexDesNomsSansEgardALaCasseNiAuSeparateur)
{
  TMemoryStream LFlux;
  TVnZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  // Names that land in the same bucket chain.
  std::vector<std::string> LMemeAlveole;
  // "n0" matches itself and is always the first name kept; the loop goes on to the next name that
  // shares its bucket. IndexOf must then compare the names, not only the bucket.
  for (int I = 0; LMemeAlveole.size() < 2; ++I)
    if (TVnZipFile::Alveole("n" + std::to_string(I)) == TVnZipFile::Alveole("n0"))
      LMemeAlveole.push_back("n" + std::to_string(I));
  for (const std::string& N : {std::string("A/B.TXT"), LMemeAlveole[0], LMemeAlveole[1], std::string("Liste/Inscrits.csv")})
    LZip.Add(TBytes{'x'}, N, 8);
  EXPECT_EQ(LZip.IndexOf("a\\b.txt"), 0);
  EXPECT_EQ(LZip.IndexOf(LMemeAlveole[0]), 1);
  EXPECT_EQ(LZip.IndexOf(LMemeAlveole[1]), 2);
  EXPECT_EQ(LZip.IndexOf("LISTE/INSCRITS.CSV"), 3);  // I and i fold alike whatever the user's locale
  EXPECT_EQ(LZip.IndexOf("absent"), -1);
  // The bucket has to ignore case as the comparison does, or the lookup would search the wrong
  // chain.
  EXPECT_EQ(TVnZipFile::Alveole("inscrits"), TVnZipFile::Alveole("INSCRITS"));
}

TEST_F(ZipCoeur, TransfertCompresseEntreArchives)
{
  const std::string LTexte = TexteVarie(50000);
  TMemoryStream LSource, LCible;
  {
    TVnZipFile LZip;
    LZip.Open(&LSource, zmWrite);
    LZip.Add(TBytes(LTexte.begin(), LTexte.end()), "a.txt", 8);
    LZip.Close();
  }
  LSource.SetPosition(0);
  TVnZipFile LZipSource;
  LZipSource.Open(&LSource, zmRead);
  const TZipHeader LOrigine = LZipSource.GetFileInfo(0);
  std::unique_ptr<TMemoryStream> LTransfert = LZipSource.RecupererFluxCompresse(0);
  // The stream is left at its end and is then added twice, so AjouterFluxCompresse cannot rely on
  // the current position.
  EXPECT_EQ(LTransfert->GetPosition(), LTransfert->GetSize());
  {
    TVnZipFile LZip;
    LZip.Open(&LCible, zmWrite);
    LZip.AjouterFluxCompresse("", *LTransfert);
    // The first copy is expected back under the source's name, a.txt, the second under the name
    // given here.
    LZip.AjouterFluxCompresse("copie/b.txt", *LTransfert);
    // The archive has two entries at this point, so index 5 is out of range.
    EXPECT_THROW(LZip.ChangerDateDerniereModification(5, 0), EArgumentOutOfRangeException);
    LZip.Close();
  }
  LCible.SetPosition(0);
  TVnZipFile LZip;
  LZip.Open(&LCible, zmRead);
  ASSERT_EQ(LZip.FileCount(), 2);
  EXPECT_EQ(LZip.GetFileName(0), "a.txt");
  EXPECT_EQ(LZip.GetFileName(1), "copie/b.txt");
  for (int I = 0; I < 2; ++I) {
    EXPECT_EQ(LireEntree(LZip, I), LTexte);
    EXPECT_EQ(LZip.GetFileInfo(I).CRC32, LOrigine.CRC32);
    EXPECT_EQ(LZip.GetFileInfo(I).ModifiedDateTime, LOrigine.ModifiedDateTime);
  }
  EXPECT_EQ(MessageDe<EZipException>([&] { LZip.ChangerDateDerniereModification(0, 0); }), "Le fichier doit être ouvert en écriture");
}

TEST_F(ZipCoeur, DatesMsDos)
{
  time_t LInstant;
  EXPECT_FALSE(FileDateToDateTime(0, LInstant));
  struct tm L
  {};
  // tm_year counts from 1900 and tm_mon from 0: this is 29 February 2024, a leap day.
  L.tm_year = 2024 - 1900;
  L.tm_mon = 1;
  L.tm_mday = 29;
  L.tm_hour = 13;
  L.tm_min = 45;
  L.tm_sec = 58;
  // Lets mktime work out whether daylight saving time applies at that local time.
  L.tm_isdst = -1;
  const uint32_t LDate = DateTimeToFileDate(mktime(&L));
  // The high half packs the years since 1980, the month and the day: 44 * 512 + 2 * 32 + 29 =
  // 22621.
  EXPECT_EQ(LDate >> 16, (2024u - 1980) * 512 + 2 * 32 + 29);
  // Seconds are stored in steps of two, 58 as 29; an even value is needed for the exact round trip
  // below.
  EXPECT_EQ(LDate & 0xFFFF, 13u * 2048 + 45 * 32 + 29);
  ASSERT_TRUE(FileDateToDateTime(LDate, LInstant));
  EXPECT_EQ(LInstant, mktime(&L));
  // The format starts in 1980, so an earlier date gives 0, the value refused as a date at the top
  // of this test.
  L.tm_year = 1979 - 1900;
  EXPECT_EQ(DateTimeToFileDate(mktime(&L)), 0u);
}
