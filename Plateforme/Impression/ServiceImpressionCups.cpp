// The printer object's back end over the system's spooler. Every call asks the server again:
// queues come and go while the console runs.

#include <cups/cups.h>

#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Systeme/Format.h"

// The _SS messages take the printer's name, then the spooler's text; _S messages take one string.
VN_RESOURCESTRING(ServiceImpressionCups_RS_Introuvable_SS, "L'imprimante %s est introuvable : %s");
VN_RESOURCESTRING(ServiceImpressionCups_RS_ReglagesIllisibles_SS, "Les réglages de l'imprimante %s n'ont pas pu être lus : %s");
VN_RESOURCESTRING(ServiceImpressionCups_RS_TravailRefuse_SS, "L'impression n'a pas pu commencer sur %s : %s");
VN_RESOURCESTRING(ServiceImpressionCups_RS_EnvoiRefuse_S, "Le document n'a pas pu être envoyé à l'imprimante : %s");
VN_RESOURCESTRING(ServiceImpressionCups_RS_ServeurInjoignable_S, "Le service d'impression %s ne répond pas");

namespace
{
// Dots per inch, used when the queue reports no resolution, a value of another type, or a figure
// that is not positive.
constexpr int ResolutionParDefaut = 600;

// The text describes the latest CUPS call, so copy it before any further request or cleanup can
// replace it. When CUPS has no text, the status code's own description serves.
std::string DerniereErreur()
{
  const char* LTexte = cupsLastErrorString();
  return LTexte && *LTexte ? LTexte : ippErrorString(cupsLastError());
}

// A queue with its capabilities, as the spooler describes it at the time of the call.
class TDestination
{
public:
  // Leaves both FDest and FInfo set, or throws. The connection is borrowed: the destructor frees
  // the two descriptions and leaves the connection open.
  TDestination(http_t* AConnexion, const std::string& ANom) : FConnexion(AConnexion)
  {
    std::string LNom = ANom, LInstance;
    // Undoes the joining done in Imprimantes: "Laser/Brouillon" gives queue "Laser" and instance
    // "Brouillon", while "Laser" alone passes a null instance.
    if (size_t p = ANom.find('/'); p != std::string::npos) {
      LNom = ANom.substr(0, p);
      LInstance = ANom.substr(p + 1);
    }
    FDest = cupsGetNamedDest(AConnexion, LNom.c_str(), LInstance.empty() ? nullptr : LInstance.c_str());
    if (!FDest)
      throw Exception(ServiceImpressionCups_RS_Introuvable_SS, {ANom, DerniereErreur()});
    FInfo = cupsCopyDestInfo(AConnexion, FDest);
    if (!FInfo) {
      // The destructor does not run when a constructor throws, so FDest is released by hand, after
      // the message is saved.
      std::string LErreur = DerniereErreur();
      cupsFreeDests(1, FDest);
      throw Exception(ServiceImpressionCups_RS_ReglagesIllisibles_SS, {ANom, LErreur});
    }
  }
  ~TDestination()
  {
    cupsFreeDestInfo(FInfo);
    cupsFreeDests(1, FDest);
  }
  // A copy would free the same CUPS structures twice.
  TDestination(const TDestination&) = delete;
  TDestination& operator=(const TDestination&) = delete;

  cups_dest_t* Dest() const { return FDest; }
  cups_dinfo_t* Info() const { return FInfo; }
  http_t* Connexion() const { return FConnexion; }

  // The default of an attribute, else its first supported value.
  ipp_attribute_t* Valeur(const char* AAttribut) const
  {
    // The attribute belongs to FInfo: read it while this object lives. Callers take value 0, which
    // for a supported list is its first entry.
    if (ipp_attribute_t* a = cupsFindDestDefault(FConnexion, FDest, FInfo, AAttribut))
      return a;
    return cupsFindDestSupported(FConnexion, FDest, FInfo, AAttribut);
  }

private:
  http_t* FConnexion;
  cups_dest_t* FDest = nullptr;
  cups_dinfo_t* FInfo = nullptr;
};

// The queue's own default paper: the library's default ignores it and falls back on Letter.
bool MediaParDefaut(const TDestination& ADestination, cups_size_t& ATaille)
{
  // An option stored with the destination wins over the default that the queue reports.
  ATaille = {};
  const char* LNom = cupsGetOption(CUPS_MEDIA, ADestination.Dest()->num_options, ADestination.Dest()->options);
  if (!LNom)
    if (ipp_attribute_t* a = cupsFindDestDefault(ADestination.Connexion(), ADestination.Dest(), ADestination.Info(), CUPS_MEDIA))
      LNom = ippGetString(a, 0, nullptr);
  // A name that matches no known size is not an error; the library's default is tried next.
  if (LNom && cupsGetDestMediaByName(ADestination.Connexion(), ADestination.Dest(), ADestination.Info(), LNom, 0, &ATaille))
    return true;
  return cupsGetDestMediaDefault(ADestination.Connexion(), ADestination.Dest(), ADestination.Info(), 0, &ATaille) != 0;
}

// Both sides count in hundredths of a millimetre, so A4 stays 21000 by 29700. Libelle is left
// empty for Medias to fill.
TMediaImprimante DepuisTaille(const cups_size_t& ATaille)
{
  TMediaImprimante LMedia;
  LMedia.Nom = ATaille.media;
  LMedia.Largeur = ATaille.width;
  LMedia.Longueur = ATaille.length;
  LMedia.MargeGauche = ATaille.left;
  LMedia.MargeHaut = ATaille.top;
  LMedia.MargeDroite = ATaille.right;
  LMedia.MargeBas = ATaille.bottom;
  return LMedia;
}

// cupsAddOption may move the array and returns the new count, so both are carried through each
// call, and the caller frees the list. Qualite 600 adds "600dpi", -2 draft, -3 normal, -4 high; 0
// adds neither option and leaves the choice to the queue.
void AjouterOptions(const TOptionsTravail& AOptions, int& ANombre, cups_option_t*& AListe)
{
  // A count of zero or less is sent as one copy.
  ANombre = cupsAddOption(CUPS_COPIES, std::to_string(std::max(1, AOptions.Copies)).c_str(), ANombre, &AListe);
  ANombre =
    cupsAddOption("multiple-document-handling",
                  AOptions.Assembler ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies", ANombre, &AListe);
  ANombre = cupsAddOption(CUPS_PRINT_COLOR_MODE, AOptions.Couleur ? CUPS_PRINT_COLOR_MODE_COLOR : CUPS_PRINT_COLOR_MODE_MONOCHROME, ANombre,
                          &AListe);
  // The platform's quality is a resolution in dots per inch, or a level from draft (-1) to high
  // (-4).
  if (AOptions.Qualite > 0)
    ANombre = cupsAddOption("printer-resolution", (std::to_string(AOptions.Qualite) + "dpi").c_str(), ANombre, &AListe);
  else if (AOptions.Qualite < 0)
    ANombre = cupsAddOption(CUPS_PRINT_QUALITY,
                            AOptions.Qualite >= -2     ? CUPS_PRINT_QUALITY_DRAFT
                              : AOptions.Qualite == -3 ? CUPS_PRINT_QUALITY_NORMAL
                                                       : CUPS_PRINT_QUALITY_HIGH,
                            ANombre, &AListe);
  // Without a media name the queue's own paper applies.
  if (!AOptions.Media.empty())
    ANombre = cupsAddOption(CUPS_MEDIA, AOptions.Media.c_str(), ANombre, &AListe);
  ANombre = cupsAddOption(CUPS_ORIENTATION, AOptions.Orientation == poLandscape ? CUPS_ORIENTATION_LANDSCAPE : CUPS_ORIENTATION_PORTRAIT,
                          ANombre, &AListe);
}

// A job on a connection of its own: its document is one request that stays open while the
// pages are written, and the cancel goes through the shared connection meanwhile.
class TTravailCups : public ITravailImpression
{
public:
  // Connects, describes the queue, creates the job, then opens its document; each step needs the
  // one before. A returned object is ready for Ecrire.
  TTravailCups(const std::string& ANom, const TOptionsTravail& AOptions)
  {
    // A blocking connection, given up after 30000 milliseconds.
    FConnexion = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!FConnexion)
      throw Exception(ServiceImpressionCups_RS_ServeurInjoignable_S, {std::string(cupsServer())});
    try {
      FDestination = std::make_unique<TDestination>(FConnexion, ANom);
      int LNombre = 0;
      cups_option_t* LListe = nullptr;
      AjouterOptions(AOptions, LNombre, LListe);
      ipp_status_t LStatut =
        cupsCreateDestJob(FConnexion, FDestination->Dest(), FDestination->Info(), &FNumero, AOptions.Titre.c_str(), LNombre, LListe);
      // Freed before the status is tested, so success and refusal both release the list.
      cupsFreeOptions(LNombre, LListe);
      // The success statuses end at this one, so a job whose options were substituted or conflict
      // still goes on. A positive number is needed to address the job later.
      if (LStatut > IPP_STATUS_OK_CONFLICTING || FNumero <= 0)
        throw Exception(ServiceImpressionCups_RS_TravailRefuse_SS, {ANom, DerniereErreur()});
      // The final 1 marks this as the job's last document. HTTP_STATUS_CONTINUE means that the
      // server is waiting for the data.
      if (cupsStartDestDocument(FConnexion, FDestination->Dest(), FDestination->Info(), FNumero, AOptions.Titre.c_str(), CUPS_FORMAT_PDF, 0,
                                nullptr, 1) != HTTP_STATUS_CONTINUE) {
        // The job already exists on the server, so it is cancelled. The message is saved first
        // because the cancel request replaces the last error.
        std::string LErreur = DerniereErreur();
        Annuler();
        throw Exception(ServiceImpressionCups_RS_TravailRefuse_SS, {ANom, LErreur});
      }
      // From here on, the destructor cancels a job that was neither finished nor cancelled.
      FDocumentOuvert = true;
    } catch (...) {
      // The destructor will not run after a throw. Annuler may already have closed everything,
      // which Fermer accepts.
      Fermer();
      throw;
    }
  }
  ~TTravailCups() override
  {
    if (FDocumentOuvert)
      Annuler();
    Fermer();
  }

  void Ecrire(const unsigned char* AOctets, size_t ATaille) override
  {
    // A refusal leaves FDocumentOuvert set, so destroying the object still cancels the job.
    if (cupsWriteRequestData(FConnexion, reinterpret_cast<const char*>(AOctets), ATaille) != HTTP_STATUS_CONTINUE)
      throw Exception(ServiceImpressionCups_RS_EnvoiRefuse_S, {DerniereErreur()});
  }

  void Terminer() override
  {
    // Cleared before the request, so the destructor does not cancel afterwards, even if the
    // refusal below raises. FNumero and FDestination remain, so Annuler can still be called.
    FDocumentOuvert = false;
    if (cupsFinishDestDocument(FConnexion, FDestination->Dest(), FDestination->Info()) > IPP_STATUS_OK_CONFLICTING)
      throw Exception(ServiceImpressionCups_RS_EnvoiRefuse_S, {DerniereErreur()});
  }

  // Can be called again: the first call resets FDestination, so a second sends no request. Ecrire
  // and Terminer must not follow it, as the connection is gone.
  void Annuler() override
  {
    FDocumentOuvert = false;
    // Must come before Fermer, which frees the destination. The result is dropped because the
    // interface promises not to raise.
    if (FNumero > 0 && FDestination)
      (void)cupsCancelDestJob(CUPS_HTTP_DEFAULT, FDestination->Dest(), FNumero);
    // The unfinished request goes with its connection.
    Fermer();
  }

private:
  void Fermer()
  {
    // The destination holds the connection's pointer, so it goes first. Clearing FConnexion makes
    // a second call harmless.
    FDestination.reset();
    if (FConnexion)
      httpClose(FConnexion);
    FConnexion = nullptr;
  }
  http_t* FConnexion = nullptr;
  std::unique_ptr<TDestination> FDestination;
  // Stays 0 until the server has given the job a number.
  int FNumero = 0;
  bool FDocumentOuvert = false;
};

// Keeps no state: each query builds a TDestination on the shared connection and frees it on
// return, while a job owns one on its own connection.
class TServiceImpressionCups : public IServiceImpression
{
public:
  std::vector<TDescriptionImprimante> Imprimantes() override
  {
    cups_dest_t* LDests = nullptr;
    int LNombre = cupsGetDests2(CUPS_HTTP_DEFAULT, &LDests);
    std::vector<TDescriptionImprimante> LListe;
    for (int i = 0; i < LNombre; ++i) {
      std::string LNom = LDests[i].name;
      // This is the form that TDestination splits, so a listed name can be handed back to the
      // other methods.
      if (LDests[i].instance)
        LNom += std::string("/") + LDests[i].instance;
      LListe.push_back({LNom, LDests[i].is_default != 0});
    }
    cupsFreeDests(LNombre, LDests);
    return LListe;
  }

  TSize Resolution(const std::string& ANom) override
  {
    TDestination LDestination(CUPS_HTTP_DEFAULT, ANom);
    ipp_attribute_t* LAttribut = LDestination.Valeur("printer-resolution");
    if (!LAttribut || ippGetValueTag(LAttribut) != IPP_TAG_RESOLUTION)
      return {ResolutionParDefaut, ResolutionParDefaut};
    int LY = 0;
    ipp_res_t LUnite = IPP_RES_PER_INCH;
    int LX = ippGetResolution(LAttribut, 0, &LY, &LUnite);
    // Converts dots per centimetre to dots per inch, rounded: 118 gives 299.72, then 300.
    if (LUnite == IPP_RES_PER_CM) {
      LX = static_cast<int>(LX * 2.54 + 0.5);
      LY = static_cast<int>(LY * 2.54 + 0.5);
    }
    if (LX <= 0 || LY <= 0)
      return {ResolutionParDefaut, ResolutionParDefaut};
    return {LX, LY};
  }

  TParametresImpression Parametres(const std::string& ANom) override
  {
    TDestination LDestination(CUPS_HTTP_DEFAULT, ANom);
    TParametresImpression LParametres;
    LParametres.NomImprimante = ANom;
    // Without a paper from the queue, the structure's A4 values stand. Otherwise hundredths of a
    // millimetre become tenths: 21000 gives 2100.
    if (cups_size_t LTaille; MediaParDefaut(LDestination, LTaille)) {
      LParametres.CodePapier = CodePapierDuNomMedia(LTaille.media);
      LParametres.LargeurPapier = LTaille.width / 10;
      LParametres.LongueurPapier = LTaille.length / 10;
    }
    if (ipp_attribute_t* a = LDestination.Valeur(CUPS_PRINT_COLOR_MODE)) {
      const char* LMode = ippGetString(a, 0, nullptr);
      // A missing mode or one other than monochrome counts as colour.
      LParametres.Couleur = LMode && std::string(LMode) == CUPS_PRINT_COLOR_MODE_MONOCHROME ? 1 : 2;
    }
    // Valeur is not used here because the supported value is a range of counts, not a count.
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, LDestination.Dest(), LDestination.Info(), CUPS_COPIES))
      LParametres.Copies = std::max(1, ippGetInteger(a, 0));
    // Qualite stays 0, so a job built from these settings unchanged requests no resolution or
    // quality.
    return LParametres;
  }

  std::vector<TMediaImprimante> Medias(const std::string& ANom) override
  {
    TDestination LDestination(CUPS_HTTP_DEFAULT, ANom);
    std::vector<TMediaImprimante> LListe;
    int LNombre = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, LDestination.Dest(), LDestination.Info(), 0);
    for (int i = 0; i < LNombre; ++i) {
      cups_size_t LTaille{};
      // An entry that cannot be read is skipped, so the list may be shorter than the count.
      if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, LDestination.Dest(), LDestination.Info(), i, 0, &LTaille))
        continue;
      TMediaImprimante LMedia = DepuisTaille(LTaille);
      const char* LLibelle = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, LDestination.Dest(), LDestination.Info(), 0, &LTaille);
      // Without a localized label, the media name is shown.
      LMedia.Libelle = LLibelle ? LLibelle : LMedia.Nom;
      LListe.push_back(LMedia);
    }
    return LListe;
  }

  std::unique_ptr<ITravailImpression> CommencerTravail(const std::string& ANom, const TOptionsTravail& AOptions) override
  {
    // Errors raised while the job is being opened pass straight to the caller.
    return std::make_unique<TTravailCups>(ANom, AOptions);
  }
};
}  // namespace

// Contacts no server yet; the first query or job does.
std::unique_ptr<IServiceImpression> CreerServiceImpressionCups() { return std::make_unique<TServiceImpressionCups>(); }
