/*
 * Starts a cupsd for each test and points libcups and the Printer() object at it, so that printing
 * is tried without touching the system's queues. SetUp lays out the folder, writes the
 * configuration, starts the daemon, waits until the queue answers and then installs the CUPS
 * service. TearDown undoes this in reverse, service first and folder last. The free functions read
 * back what happened: the job's attributes and state over IPP, and the printed file from disk.
 * They use the default libcups connection, so they need the server that SetUp has set.
 */
#pragma once
// A spooler of its own for the printer object: a private cupsd on a socket in a temporary
// folder, with one queue that writes what it prints to a file there and keeps each job's
// document in its spool (spool/d<job>-001).

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Processus/Processus.h"
#include "tests/Commun/AttendreQue.h"

namespace essai_spouleur
{
namespace fs = std::filesystem;

// An office printer as its driver describes it: A4 and Letter with a 1/4 inch margin, 600 dpi,
// and PDF taken as it comes (the filter copies it).
inline constexpr const char* CPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FICHIER.PPD"
*Manufacturer: "Essai"
*Product: "(Fichier)"
*ModelName: "Fichier PDF"
*ShortNickName: "Fichier PDF"
*NickName: "Fichier PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 copie"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577.28 823.89"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595.28 841.89"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 DPI: ""
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// The stream is a temporary that is closed at the end of its statement, so the text is on disk
// before the permissions change.
inline void Ecrire(const fs::path& AChemin, const std::string& ATexte, fs::perms ADroits = fs::perms(0644))
{
  std::ofstream(AChemin) << ATexte;
  fs::permissions(AChemin, ADroits);
}

// A file that cannot be opened gives an empty string, which lets failure messages quote a log that
// may not exist yet.
inline std::string Lire(const fs::path& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>()};
}

// Counts page objects by searching the raw text. "/Type /Page" is also the start of "/Type
// /Pages", the page tree node, so the 12 characters there are compared to leave it out: one Pages
// node and two Page objects give 2.
inline int NombrePages(const std::string& APdf)
{
  int LNombre = 0;
  for (size_t p = APdf.find("/Type /Page"); p != std::string::npos; p = APdf.find("/Type /Page", p + 1))
    if (APdf.compare(p, 12, "/Type /Pages") != 0)
      ++LNombre;
  return LNombre;
}

// The attributes of a job as the spooler keeps them; nullptr when it does not answer.
inline ipp_t* AttributsTravail(int ANumero)
{
  ipp_t* LRequete = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(LRequete, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/printers/Fichier");
  ippAddInteger(LRequete, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", ANumero);
  ippAddString(LRequete, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  // cupsDoRequest frees the request. The response belongs to the caller, who must pass it to
  // ippDelete.
  return cupsDoRequest(CUPS_HTTP_DEFAULT, LRequete, "/");
}

// Gives 0 when there is no answer or no such job. IPP job states start at 3, so a caller polling
// for a final state simply goes on waiting.
inline int EtatTravail(int ANumero)
{
  ipp_t* LReponse = AttributsTravail(ANumero);
  ipp_attribute_t* a = LReponse ? ippFindAttribute(LReponse, "job-state", IPP_TAG_ENUM) : nullptr;
  int LEtat = a ? ippGetInteger(a, 0) : 0;
  // The attribute points into the response, so its value is read before this. ippDelete accepts a
  // null response.
  ippDelete(LReponse);
  return LEtat;
}

// IPP_TAG_ZERO matches an attribute of whatever type, and ippAttributeString writes enums as
// keywords: orientation 4 becomes "landscape". An absent attribute gives an empty string, and a
// text over 255 bytes is cut.
inline std::string Texte(ipp_t* AReponse, const char* AAttribut)
{
  ipp_attribute_t* a = ippFindAttribute(AReponse, AAttribut, IPP_TAG_ZERO);
  if (!a)
    return {};
  char LValeur[256];
  ippAttributeString(a, LValeur, sizeof LValeur);
  return LValeur;
}

// GoogleTest runs TearDown even when SetUp skips or fails, so TearDown checks what was really set
// up before undoing it.
class SpouleurPrive : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const std::string LCupsd = fs::exists("/usr/sbin/cupsd") ? "/usr/sbin/cupsd" : CheminProgramme("cupsd");
    if (LCupsd.empty())
      GTEST_SKIP() << "cupsd est absent (paquet cups-daemon) : l'impression par le spouleur n'est pas essayée";
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char LModele[] = "/tmp/vn-cupsd-XXXXXX";
    ASSERT_NE(mkdtemp(LModele), nullptr);
    FDossier = LModele;
    // The filters run as the spooler's own account when it is started as root.
    fs::permissions(FDossier, fs::perms(0755));
    for (const char* d : {"spool/temp", "log", "cache", "ppd", "bin/filter"})
      fs::create_directories(FDossier / d);
    // ServerBin points at this folder so that cupsd finds the test's filter. The other helper
    // programs are still the system's, reached through links.
    for (const char* d : {"backend", "daemon", "notifier"})
      fs::create_directory_symlink(fs::path("/usr/lib/cups") / d, FDossier / "bin" / d);
    // A CUPS filter gets the document's name as its sixth argument, or reads standard input when
    // there is none. The script's name must match the one on the cupsFilter2 line of CPpd.
    Ecrire(FDossier / "bin/filter/copie", "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; fi\nexec cat\n", fs::perms(0755));
    // cupsd finds a queue's PPD by the queue's name, so this file must be called Fichier.
    Ecrire(FDossier / "ppd/Fichier.ppd", CPpd);
    const std::string D = FDossier.string();
    // Without FileDevice Yes, cupsd refuses a queue whose device is a file: address.
    Ecrire(FDossier / "cups-files.conf",
           "FileDevice Yes\nServerRoot " + D + "\nServerBin " + D + "/bin\nStateDir " + D + "\nCacheDir " + D + "/cache\nRequestRoot " + D +
             "/spool\nTempDir " + D + "/spool/temp\nErrorLog " + D + "/log/error_log\nAccessLog " + D + "/log/access_log\nPageLog " + D +
             "/log/page_log\n");
    // Listening on a socket in the folder takes no network port, so a cupsd already running on the
    // machine is not in the way.
    Ecrire(FDossier / "cupsd.conf",
           "Listen " + D +
             "/cups.sock\nPreserveJobFiles Yes\nBrowsing Off\nWebInterface No\nLogLevel info\n<Policy default>\n<Limit All>\n"
             "Order Allow,Deny\nAllow all\n</Limit>\n</Policy>\n");
    Ecrire(FDossier / "printers.conf",
           "<DefaultPrinter Fichier>\nDeviceURI file://" + D + "/sortie.pdf\nState Idle\nAccepting Yes\n</DefaultPrinter>\n",
           fs::perms(0600));
    int LErreur = 0;
    // With -f the daemon stays in the foreground, so the process started here is the one TearDown
    // signals.
    FCupsd = TProcessus::Lancer(LCupsd, {"-f", "-c", D + "/cupsd.conf", "-s", D + "/cups-files.conf"}, D, LErreur);
    ASSERT_TRUE(FCupsd) << "cupsd ne démarre pas : " << LErreur;
    setenv("CUPS_SERVER", (D + "/cups.sock").c_str(), 1);
    // Resets the server name libcups has remembered, so that it reads CUPS_SERVER again.
    cupsSetServer(nullptr);
    // Also stops waiting when the daemon has exited, so a bad configuration fails at once instead
    // of after 20 seconds. The assertion after it tells the two outcomes apart.
    ASSERT_TRUE(AttendreQue([&] { return FCupsd->EstTermine() || EtatImprimante(); }, 20000)) << "cupsd ne répond pas :\n"
                                                                                              << Lire(FDossier / "log/error_log");
    ASSERT_FALSE(FCupsd->EstTermine()) << Lire(FDossier / "log/error_log");
    Printer().DefinirService(CreerServiceImpressionCups());
  }

  void TearDown() override
  {
    Printer().DefinirService(nullptr);
    if (FCupsd) {
      kill(FCupsd->Pid(), SIGTERM);
      if (!FCupsd->Attendre(10000))
        FCupsd->Terminer(1);
    }
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    // remove_all deletes symbolic links without following them, so the system's folders linked
    // under bin are left alone. The path is still empty when SetUp was skipped.
    if (!FDossier.empty())
      fs::remove_all(FDossier);
  }

  static bool EtatImprimante()
  {
    cups_dest_t* LDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, "Fichier", nullptr);
    cupsFreeDests(LDest ? 1 : 0, LDest);
    return LDest != nullptr;
  }

  fs::path FDossier;
  std::shared_ptr<TProcessus> FCupsd;
};
}  // namespace essai_spouleur
