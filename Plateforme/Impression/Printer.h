#pragma once
// The platform's printer object: the printers the spooler knows, the current one (index -1
// selects the default, as the platform does), its resolution and the settings record of a job
// on it. The spooler is reached through a back end; the console installs the system's, tests a
// fake that lists printers and records what is asked of it.
//
//   if (Printer().Printers().empty()) ...
//   Printer().SetPrinterIndex(-1);
//   TParametresImpression LParametres = Printer().ParametresCourants();   // Exception on failure
//   Printer().SetTitle("Rapport");
//   Printer().BeginDoc();                    // the canvas draws in the printer's pixels
//   Printer().Canvas().TextOut(0, 0, "Page 1");
//   Printer().NewPage();
//   Printer().EndDoc();                      // Abort() instead cancels the job

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Dessin/CanvasCairo.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Printer_RS_AucuneImprimanteChoisie, "Aucune imprimante n'est choisie");
VN_RESOURCESTRING(Printer_RS_IndiceImprimanteIncorrect_D, "Le numéro d'imprimante %d n'existe pas");
VN_RESOURCESTRING(Printer_RS_NImprimePas, "L'imprimante n'imprime pas actuellement");
VN_RESOURCESTRING(Printer_RS_ImprimeDeja, "L'imprimante est en train d'imprimer");
VN_RESOURCESTRING(Printer_RS_EcritureTravail, "Le document n'a pas pu être envoyé à l'imprimante");

VN_DECLARER_EXCEPTION(EPrinter, Exception);

// Paper codes keep the platform's numbers; 256 is a size of the user's.
enum : int16_t {
  DMPAPER_LETTER = 1,
  DMPAPER_LEGAL = 5,
  DMPAPER_A3 = 8,
  DMPAPER_A4 = 9,
  DMPAPER_A5 = 11,
  DMPAPER_USER = 256,
};
// The media name of a paper code ("iso_a4_210x297mm"); empty for an unknown code or a user size.
std::string NomMediaDuCodePapier(int ACode);
// The paper code of a media name; DMPAPER_USER for a name that no code has.
int CodePapierDuNomMedia(const std::string& ANom);

// The settings of a job: what the platform keeps in a printer's device mode. Lengths in tenths
// of a millimetre; quality in dots per inch (negative values are the platform's draft to high
// levels); colour 1 monochrome, 2 colour.
struct TParametresImpression
{
  std::string NomImprimante;
  int CodePapier = DMPAPER_A4;
  int LongueurPapier = 2970;
  int LargeurPapier = 2100;
  int Copies = 1;
  int Qualite = 0;
  int Couleur = 2;
  bool Assembler = false;
  friend bool operator==(const TParametresImpression&, const TParametresImpression&) = default;
};

enum TPrinterOrientation { poPortrait, poLandscape };

struct TDescriptionImprimante
{
  std::string Nom;
  bool ParDefaut = false;
};

// A paper the printer takes: its media name, the spooler's label, its size and the margins it
// cannot print, in hundredths of a millimetre (portrait).
struct TMediaImprimante
{
  std::string Nom;
  std::string Libelle;
  int Largeur = 0;
  int Longueur = 0;
  int MargeGauche = 0;
  int MargeHaut = 0;
  int MargeDroite = 0;
  int MargeBas = 0;
  friend bool operator==(const TMediaImprimante&, const TMediaImprimante&) = default;
};

// What a job asks of the spooler besides its pages.
struct TOptionsTravail
{
  std::string Titre;
  std::string Media;  // a media name, or a size of the user's ("custom_...")
  int Copies = 1;
  bool Assembler = false;
  bool Couleur = true;
  int Qualite = 0;  // as TParametresImpression
  TPrinterOrientation Orientation = poPortrait;
  friend bool operator==(const TOptionsTravail&, const TOptionsTravail&) = default;
};

// A job opened on the spooler: its one document is written in pieces, then finished or
// cancelled.
class ITravailImpression
{
public:
  virtual ~ITravailImpression() = default;
  // Raises Exception when the spooler refuses the bytes.
  virtual void Ecrire(const unsigned char* AOctets, size_t ATaille) = 0;
  // Raises Exception when the spooler does not take the document.
  virtual void Terminer() = 0;
  // Never raises: the job is cancelled as far as the spooler lets it be.
  virtual void Annuler() = 0;
};

class IServiceImpression
{
public:
  virtual ~IServiceImpression() = default;
  virtual std::vector<TDescriptionImprimante> Imprimantes() = 0;
  // Raises Exception with the spooler's message when the printer cannot be read.
  virtual TSize Resolution(const std::string& ANom) = 0;
  virtual TParametresImpression Parametres(const std::string& ANom) = 0;
  // Empty when the spooler gives no list.
  virtual std::vector<TMediaImprimante> Medias(const std::string& ANom) = 0;
  // Raises Exception with the spooler's message when the job cannot be created.
  virtual std::unique_ptr<ITravailImpression> CommencerTravail(const std::string& ANom, const TOptionsTravail& AOptions) = 0;
};

// The system's spooler (CUPS), reached at the server of the environment (CUPS_SERVER) or the
// system's.
std::unique_ptr<IServiceImpression> CreerServiceImpressionCups();

class TPrinter
{
public:
  // The list as the back end gives it, read again at each call.
  std::vector<std::string> Printers();
  // -1 when nothing is selected and no printer is the default.
  int GetPrinterIndex();
  // -1 selects the default printer (the first one when none is marked).
  void SetPrinterIndex(int AIndex);
  // Raises EPrinter without a current printer, Exception when the back end fails.
  TSize Resolution();
  TParametresImpression ParametresCourants();
  // The settings the next job takes: read from the spooler once per printer chosen, and shared
  // with whoever changes them.
  std::shared_ptr<TParametresImpression> Reglages();
  std::vector<TMediaImprimante> Medias();

  TPrinterOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation AOrientation);
  int GetCopies();
  void SetCopies(int ACopies);
  const std::string& GetTitle() const { return FTitre; }
  void SetTitle(const std::string& ATitre) { FTitre = ATitre; }

  // The sheet of the settings' paper in the printer's pixels, in the current orientation;
  // PageWidth and PageHeight are its printable area, whose top left corner is the origin of the
  // canvas.
  TSize TaillePhysique();
  TPoint DecalagePhysique();
  int PageWidth();
  int PageHeight();

  // Raises EPrinter while a job is open, Exception when the spooler refuses the job.
  void BeginDoc();
  // Raise EPrinter ("L'imprimante n'imprime pas actuellement") without a job.
  void NewPage();
  void EndDoc();
  TCanvasCairo& Canvas();
  // Cancels the open job; nothing without one.
  void Abort();
  bool Printing() const { return FTravail != nullptr; }
  bool Aborted() const { return FAbandonne; }
  int PageNumber() const { return FNumeroPage; }

  // Installs the back end (nullptr: none, no printer at all); the selection starts afresh.
  void DefinirService(std::unique_ptr<IServiceImpression> AService);

  TPrinter();
  ~TPrinter();

private:
  struct TDocument;
  std::string NomCourant();
  TMediaImprimante MediaDesReglages(const TParametresImpression& AReglages);
  TRect MargesEnPixels();
  std::unique_ptr<IServiceImpression> FService;
  std::optional<int> FIndex;  // nullopt: the default printer
  std::string FNomReglages;
  std::shared_ptr<TParametresImpression> FReglages;
  TPrinterOrientation FOrientation = poPortrait;
  std::string FTitre;
  std::unique_ptr<TDocument> FTravail;
  bool FAbandonne = false;
  int FNumeroPage = 0;
};

TPrinter& Printer();
