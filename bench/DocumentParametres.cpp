// Loading and saving a settings document of about 1 MB (a few thousand sections, as a console
// that administers many servers keeps) against libxml2's own parse and save of the same file.
// The document's save re-indents, forces the declaration, writes beside the file, flushes it to
// the disk and renames; the libxml2 save only writes. The in-memory variants take the disk out.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
std::string GDossier;

std::string Fichier() { return GDossier + "/Reglages.xcfg"; }

void PreparerFichier()
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = TPersistanceParametresApplicatif::CreateAvecVersion(Fichier(), "2024.1");
  for (int I = 0; LDoc && I < 4000; ++I) {
    xmlNode* LSection = LDoc->AjouterNoeud("SERVEUR" + std::to_string(I), 2, false);
    TXMLUtils::AjouterNoeudTexte(LSection, "NOM", "Serveur de données numéro " + std::to_string(I));
    TXMLUtils::AjouterNoeudTexte(LSection, "ADRESSE", "serveur" + std::to_string(I) + ".exemple.fr");
    TXMLUtils::AjouterNoeudInt(LSection, "PORT", 50000 + I);
    TXMLUtils::AjouterNoeudBool(LSection, "CHIFFRE", I % 2 == 0);
    TXMLUtils::AjouterNoeudTexte(LSection, "COMMENTAIRE", "  Un texte libre avec ses espaces, é à ü  ");
  }
  LDoc->EcrireFichier();
}

void BM_Chargement_DocumentParametres(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    IPtr<IPersistanceParametresApplicatifPartages> LDoc = TPersistanceParametresApplicatif::CreateAvecVersion(Fichier(), "2024.1");
    benchmark::DoNotOptimize(LDoc->GetNodeRoot());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Chargement_DocumentParametres)->Unit(benchmark::kMillisecond);

void BM_Chargement_Libxml2(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    xmlDoc* LDoc = xmlReadFile(Fichier().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    benchmark::DoNotOptimize(xmlDocGetRootElement(LDoc));
    xmlFreeDoc(LDoc);
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Chargement_Libxml2)->Unit(benchmark::kMillisecond);

void BM_Sauvegarde_DocumentParametres(benchmark::State& AEtat)
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = TPersistanceParametresApplicatif::CreateAvecVersion(Fichier(), "2024.1");
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(LDoc->EcrireFichier());
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Sauvegarde_DocumentParametres)->Unit(benchmark::kMillisecond);

void BM_Sauvegarde_Libxml2(benchmark::State& AEtat)
{
  xmlDoc* LDoc = xmlReadFile(Fichier().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
  std::string LCible = GDossier + "/Libxml2.xml";
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(xmlSaveFormatFileEnc(LCible.c_str(), LDoc, "UTF-8", 1));
  xmlFreeDoc(LDoc);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Sauvegarde_Libxml2)->Unit(benchmark::kMillisecond);

void BM_Texte_DocumentEnChaine(benchmark::State& AEtat)
{
  IPtr<IPersistanceParametresApplicatifPartages> LDoc = TPersistanceParametresApplicatif::CreateAvecVersion(Fichier(), "2024.1");
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(TXMLUtils::DocumentEnChaine(LDoc->GetDocument()->Get(), true));
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Texte_DocumentEnChaine)->Unit(benchmark::kMillisecond);

void BM_Texte_Libxml2(benchmark::State& AEtat)
{
  xmlDoc* LDoc = xmlReadFile(Fichier().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
  for (auto _ : AEtat) {
    xmlChar* LTexte = nullptr;
    int LTaille = 0;
    xmlDocDumpFormatMemoryEnc(LDoc, &LTexte, &LTaille, "UTF-8", 1);
    benchmark::DoNotOptimize(LTexte);
    xmlFree(LTexte);
  }
  xmlFreeDoc(LDoc);
  AEtat.SetBytesProcessed(AEtat.iterations() * static_cast<int64_t>(std::filesystem::file_size(Fichier())));
}
BENCHMARK(BM_Texte_Libxml2)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
  char LModele[] = "/tmp/vn_bench_parametres_XXXXXX";
  GDossier = ::mkdtemp(LModele);
  ::setenv(VariableDossierMachine, (GDossier + "/machine").c_str(), 1);
  TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  PreparerFichier();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(GDossier);
  return 0;
}
