#include "Plateforme/Impression/Printer.h"

#include "Plateforme/Systeme/Format.h"

namespace
{
struct TMedia
{
  int Code;
  const char* Nom;
};
constexpr TMedia Medias[] = {
  {DMPAPER_LETTER, "na_letter_8.5x11in"}, {DMPAPER_LEGAL, "na_legal_8.5x14in"}, {DMPAPER_A3, "iso_a3_297x420mm"},
  {DMPAPER_A4, "iso_a4_210x297mm"},       {DMPAPER_A5, "iso_a5_148x210mm"},
};

int IndiceParDefaut(const std::vector<TDescriptionImprimante>& AImprimantes)
{
  for (size_t i = 0; i < AImprimantes.size(); ++i)
    if (AImprimantes[i].ParDefaut)
      return static_cast<int>(i);
  return AImprimantes.empty() ? -1 : 0;
}
}  // namespace

std::string NomMediaDuCodePapier(int ACode)
{
  for (const TMedia& m : Medias)
    if (m.Code == ACode)
      return m.Nom;
  return {};
}

int CodePapierDuNomMedia(const std::string& ANom)
{
  for (const TMedia& m : Medias)
    if (ANom == m.Nom)
      return m.Code;
  return DMPAPER_USER;
}

std::vector<std::string> TPrinter::Printers()
{
  std::vector<std::string> LNoms;
  if (FService)
    for (const TDescriptionImprimante& d : FService->Imprimantes())
      LNoms.push_back(d.Nom);
  return LNoms;
}

int TPrinter::GetPrinterIndex()
{
  if (!FService)
    return -1;
  if (FIndex)
    return *FIndex;
  return IndiceParDefaut(FService->Imprimantes());
}

void TPrinter::SetPrinterIndex(int AIndex)
{
  if (AIndex == -1) {
    FIndex.reset();
    return;
  }
  int LNombre = static_cast<int>(Printers().size());
  if (AIndex < 0 || AIndex >= LNombre)
    throw EPrinter(Format(Printer_RS_IndiceImprimanteIncorrect_D, {AIndex}));
  FIndex = AIndex;
}

std::string TPrinter::NomCourant()
{
  if (!FService)
    throw EPrinter(Printer_RS_AucuneImprimanteChoisie);
  std::vector<TDescriptionImprimante> LImprimantes = FService->Imprimantes();
  int LIndice = FIndex ? *FIndex : IndiceParDefaut(LImprimantes);
  // The list may have shrunk since the printer was chosen.
  if (LIndice < 0 || LIndice >= static_cast<int>(LImprimantes.size()))
    throw EPrinter(Printer_RS_AucuneImprimanteChoisie);
  return LImprimantes[LIndice].Nom;
}

TSize TPrinter::Resolution()
{
  std::string LNom = NomCourant();
  return FService->Resolution(LNom);
}

TParametresImpression TPrinter::ParametresCourants()
{
  std::string LNom = NomCourant();
  return FService->Parametres(LNom);
}

void TPrinter::DefinirService(std::unique_ptr<IServiceImpression> AService)
{
  FService = std::move(AService);
  FIndex.reset();
}

TPrinter& Printer()
{
  static TPrinter GPrinter;
  return GPrinter;
}
