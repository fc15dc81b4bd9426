// Loading the pictures of a screen from the resource bundle at 144 DPI: the toolkit's loader
// (read, decode, enlarge through the scaler's encoded copy and back) against the plain decode
// and resize of the same bytes by the platform's bitmap, which it stands on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
struct TFiche144 : IControleDPI
{
  int GetCurrentPPI() const override { return 144; }
  bool EnConception() const override { return false; }
};
TFiche144 GFiche;

class TFichePrincipale144 : public TObjetInterfacable, public IFichePrincipaleDPI
{
  VN_CLASSE(TFichePrincipale144, TObjetInterfacable, IFichePrincipaleDPI)
public:
  const IControleDPI* GetFichePrincipale() override { return &GFiche; }
};

void A144DPI() { static TInscriptionService<IFichePrincipaleDPI> LInscription(Creer<TFichePrincipale144>()); }

const std::vector<std::string> Noms = {"CocheVerte",  "CocheCroixRouge", "SystemeRechercher", "ConsoleListeServeur",
                                       "ImpPortrait", "ImpParametres",   "IconeBouclier",     "BandeEtatsBouton"};

void ChargerPngRessource144(benchmark::State& AEtat)
{
  A144DPI();
  for (auto _ : AEtat)
    for (const std::string& LNom : Noms)
      benchmark::DoNotOptimize(ChargerPngRessource(LNom));
}

void DecodeEtRedimensionnementBitmap144(benchmark::State& AEtat)
{
  A144DPI();
  for (auto _ : AEtat)
    for (const std::string& LNom : Noms) {
      std::vector<uint8_t> LOctets = LireRessourceImage(LNom, triPng);
      TBitmap B;
      B.LoadFromMemory(LOctets.data(), LOctets.size());
      B.Redimensionner(AdapterAuDPICourant(B.Width()), AdapterAuDPICourant(B.Height()));
      benchmark::DoNotOptimize(B.ScanLine(0));
    }
}
}  // namespace

BENCHMARK(ChargerPngRessource144)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeEtRedimensionnementBitmap144)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
