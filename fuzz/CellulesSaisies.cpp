// Texts typed in a list: any UTF-8 (or not) text gives a cell or stays text, never a fault, and
// the typing search over a small column of every kind gives a row of the column or none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"

namespace
{
std::vector<TypeInfosCell> Colonne(TypeDrawCell AGenre)
{
  std::vector<TypeInfosCell> L(6);
  for (size_t I = 0; I < L.size(); ++I) {
    const double V = static_cast<double>(I) * 3 - 4;
    switch (AGenre) {
      case dwNombre: L[I].CreateNombre(V, 1, azVide, false); break;
      case dwDate: L[I].CreateDate(45000 + V * 10, {dfAnnee4Digits}, 0); break;
      case dwValTexte: L[I].CreateValTexte(V, I % 2 ? "kg" : "€", "", 2, azVide); break;
      case dwDuree: L[I].CreateDuree(V / 24, nullptr, azVide); break;
      default: L[I].CreateStd(std::string("Élève ") + static_cast<char>('a' + I), taLeftJustify, ""); break;
    }
    L[I].FCellPos = TPoint{0, static_cast<int>(I) + 1};
  }
  return L;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TypeInfosCell LCellule;
  LCellule.CreateDepuisTexte(LTexte);
  if (LTexte.empty() ? LCellule.Initialized() : !LCellule.Initialized())
    std::abort();
  for (TypeInfoCellExport LUsage : {iceDefault, iceStat, iceParseur, iceCsv})
    (void)TypeInfosCell(LCellule).ToString(LUsage);

  static const std::vector<std::vector<TypeInfosCell>> LColonnes = {Colonne(dwTexte), Colonne(dwNombre), Colonne(dwDate),
                                                                    Colonne(dwValTexte), Colonne(dwDuree)};
  static const TypeDrawCell LGenres[] = {dwTexte, dwNombre, dwDate, dwValTexte, dwDuree};
  for (size_t I = 0; I < LColonnes.size(); ++I) {
    const TMatchParse LMatch = ChercherValeurDansColonne(LTexte, LColonnes[I], LGenres[I]);
    if (LMatch.Index < -1 || LMatch.Index > static_cast<int32_t>(LColonnes[I].size()))
      std::abort();
  }
  return 0;
}
