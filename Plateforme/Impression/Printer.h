#pragma once
// The platform's printer object: the printers the spooler knows, the current one (index -1
// selects the default, as the platform does), its resolution and the settings record of a job
// on it. The spooler is reached through a back end; the console installs the system's, tests a
// fake that lists printers and records what is asked of it.
//
//   if (Printer().Printers().empty()) ...
//   Printer().SetPrinterIndex(-1);
//   TParametresImpression LParametres = Printer().ParametresCourants();   // Exception on failure

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Printer_RS_AucuneImprimanteChoisie, "Aucune imprimante n'est choisie");
VN_RESOURCESTRING(Printer_RS_IndiceImprimanteIncorrect_D, "Le numéro d'imprimante %d n'existe pas");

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

struct TDescriptionImprimante
{
  std::string Nom;
  bool ParDefaut = false;
};

class IServiceImpression
{
public:
  virtual ~IServiceImpression() = default;
  virtual std::vector<TDescriptionImprimante> Imprimantes() = 0;
  // Raises Exception with the spooler's message when the printer cannot be read.
  virtual TSize Resolution(const std::string& ANom) = 0;
  virtual TParametresImpression Parametres(const std::string& ANom) = 0;
};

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

  // Installs the back end (nullptr: none, no printer at all); the selection starts afresh.
  void DefinirService(std::unique_ptr<IServiceImpression> AService);

private:
  std::string NomCourant();
  std::unique_ptr<IServiceImpression> FService;
  std::optional<int> FIndex;  // nullopt: the default printer
};

TPrinter& Printer();
