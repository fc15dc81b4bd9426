// What one message costs on the wire: packing (inner header, compression when asked, AES-CBC,
// the block and the frame) and reading back (frame reader, block, decipher, checks), against
// the plain cipher and zlib calls they stand on, for a 1 KiB payload.

#include <benchmark/benchmark.h>

#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"

namespace
{
struct TBanc
{
  TModulesDemarres* Modules = new TModulesDemarres(ModulesPlateformeEtCommunProduits());  // to the end of the program
  IPtr<IChiffreur> Partage = CreerChiffreurAesCbc(TBytes(32, 7), {});
  TBytes Contenu = TBytes(1024, 'a');
  TypeMessageCommunication Message(int32_t AAutorisations) const { return {AAutorisations, TGUID(), TGUID(), 1, Contenu}; }
};

TBanc& Banc()
{
  static TBanc* LBanc = new TBanc();
  return *LBanc;
}

void AllerRetour(benchmark::State& AEtat, int32_t AAutorisations)
{
  TBanc& B = Banc();
  TLecteurTrames LLecteur;
  std::string LErreur;
  TypeGraviteErreurCommunication LGravite;
  for (auto _ : AEtat) {
    TBytes LTrame = EncapsulerTrame(
      ConstruireBlocTransport(ProtocoleCommunication, {EmpaqueterMessage(B.Message(AAutorisations), nullptr, B.Partage.get())}));
    size_t LTaille = 0;
    LLecteur.Ajouter(
      LTrame.data(), LTrame.size(),
      [&](TBytes& T) { DepaqueterDonnees(T, nullptr, B.Partage.get(), [&](TypeMessageCommunication& M) { LTaille += M.Contenu.size(); }); },
      LErreur, LGravite);
    benchmark::DoNotOptimize(LTaille);
  }
}

void DirectementParLesBibliotheques(benchmark::State& AEtat, bool ACompression)
{
  TBanc& B = Banc();
  for (auto _ : AEtat) {
    TBytes LClair = ACompression ? CompresserZlib(B.Contenu) : B.Contenu;
    TBytes LChiffre = B.Partage->Chiffrer(LClair);
    TBytes LRetour = B.Partage->Dechiffrer(LChiffre);
    if (ACompression)
      LRetour = DecompresserZlib(LRetour.data(), LRetour.size(), 1 << 20);
    benchmark::DoNotOptimize(LRetour);
  }
}
}  // namespace

BENCHMARK_CAPTURE(AllerRetour, Message1Kio, 0x100);
BENCHMARK_CAPTURE(DirectementParLesBibliotheques, Chiffrement1Kio, false);
BENCHMARK_CAPTURE(AllerRetour, MessageCompresse1Kio, 0x500);
BENCHMARK_CAPTURE(DirectementParLesBibliotheques, CompressionEtChiffrement1Kio, true);
BENCHMARK_MAIN();
