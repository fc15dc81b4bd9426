// The XML formatter against libxml2 used directly: 10,000 small objects (integer, double,
// string, each in its own element) written as one document and read back by class name,
// against building the same tree with libxml2, serialising it, parsing it and walking it.
#include <benchmark/benchmark.h>

#include <libxml/tree.h>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/CustomFormateurTexte.h"
#include "CommunProduits/Serialisation/FormateurXml.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
// Writes a list of small objects as XML and reads it back, once through the formatter and once
// with libxml2 calls. Both writers start from the same objects made by Objets(), and each reader
// parses text that its own writer produced before the loop. The formatter path goes through the
// objects' own Serialiser and Deserialiser and creates new objects on reading, whereas the libxml2
// path only converts and sums the values. The main function must start the modules and declare the
// class before the benchmarks run.
constexpr int NombreObjets = 10000;

class TMesureXml : public TObjetSerialisable
{
  VN_CLASSE(TMesureXml, TObjetSerialisable)
public:
  explicit TMesureXml(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // Each value sits in its own named section, and Deserialiser opens the same names in the same
  // order; a field added to one must be added to the other at the same place.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    F->EcrireDebutSection("N");
    F->EcrireInteger(Numero);
    F->EcrireFinSection();
    F->EcrireDebutSection("V");
    F->EcrireDouble(Valeur);
    F->EcrireFinSection();
    F->EcrireDebutSection("S");
    F->EcrireChaine(Nom);
    F->EcrireFinSection();
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    F->LireDebutSection("N");
    Numero = F->LireInteger();
    F->LireFinSection();
    F->LireDebutSection("V");
    Valeur = F->LireDouble();
    F->LireFinSection();
    F->LireDebutSection("S");
    Nom = F->LireChaine();
    F->LireFinSection();
  }
  int32_t Numero = 0;
  double Valeur = 0;
  std::string Nom;
};

std::vector<IPtr<IInterface>> Objets()
{
  std::vector<IPtr<IInterface>> LObjets;
  for (int i = 0; i < NombreObjets; ++i) {
    auto* M = Creer<TMesureXml>();
    M->Numero = i;
    M->Valeur = i * 0.1;
    // The angle brackets make both writers escape the text and both readers restore it; object 123
    // is named "capteur <23>".
    M->Nom = "capteur <" + std::to_string(i % 100) + ">";
    // The vector holds the objects through their interface pointers, so they stay alive as long as
    // the caller keeps the list.
    LObjets.emplace_back(InterfaceDeBase(M));
  }
  return LObjets;
}

TBytes EcrireFormateur(const std::vector<IPtr<IInterface>>& AObjets)
{
  TBytesStream LFlux;
  TFormateurXml F(&LFlux, false);
  // The enclosing section gives the document its single root; the reader has to open the same
  // section before asking for the first object.
  F.EcrireDebutSection("Liste");
  for (const auto& LObjet : AObjets)
    F.EcrireObjetInterface(LObjet.get(), FormatSerialisation<TFSTout>());
  F.EcrireFinSection();
  return LFlux.Prendre();
}

std::string EcrireLibxml2(const std::vector<IPtr<IInterface>>& AObjets)
{
  xmlDoc* LDoc = xmlNewDoc(BAD_CAST "1.0");
  xmlNode* LListe = xmlNewDocNode(LDoc, nullptr, BAD_CAST "Liste", nullptr);
  xmlDocSetRootElement(LDoc, LListe);
  for (const auto& LObjet : AObjets) {
    // The list only holds base interfaces, so the concrete object is recovered through a query and
    // a cast to reach its fields directly.
    auto* M = dynamic_cast<TMesureXml*>(Interroger<IFSTout>(LObjet).get());
    xmlNode* LNoeud = xmlNewChild(LListe, nullptr, BAD_CAST "Objet", nullptr);
    // xmlNewTextChild escapes markup characters in the content, which xmlNewChild does not fully
    // do; the S values with their brackets depend on it.
    xmlNewTextChild(LNoeud, nullptr, BAD_CAST "NomMetaInfo", BAD_CAST "TMESUREXML");
    xmlNewTextChild(LNoeud, nullptr, BAD_CAST "N", BAD_CAST std::to_string(M->Numero).c_str());
    xmlNewTextChild(LNoeud, nullptr, BAD_CAST "V", BAD_CAST FlottantEnTexte(M->Valeur).c_str());
    xmlNewTextChild(LNoeud, nullptr, BAD_CAST "S", BAD_CAST M->Nom.c_str());
  }
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpMemoryEnc(LDoc, &LTexte, &LTaille, "UTF-8");
  // The dump is allocated by libxml2, so it is copied into a string and then released with
  // xmlFree; xmlFreeDoc releases the whole tree, nodes included.
  std::string LRes(reinterpret_cast<const char*>(LTexte), static_cast<size_t>(LTaille));
  xmlFree(LTexte);
  xmlFreeDoc(LDoc);
  return LRes;
}

void BM_Ecrire_FormateurXml(benchmark::State& AEtat)
{
  auto LObjets = Objets();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EcrireFormateur(LObjets));
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_Ecrire_FormateurXml)->Unit(benchmark::kMillisecond);

void BM_Ecrire_Libxml2(benchmark::State& AEtat)
{
  auto LObjets = Objets();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(EcrireLibxml2(LObjets));
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_Ecrire_Libxml2)->Unit(benchmark::kMillisecond);

void BM_Lire_FormateurXml(benchmark::State& AEtat)
{
  TBytes LOctets = EcrireFormateur(Objets());
  for (auto _ : AEtat) {
    TBytesStream LFlux(LOctets);
    TFormateurXml F(&LFlux, false);
    F.LireDebutSection("Liste");
    // The loop asks for exactly as many objects as Objets() made and does not look for the end of
    // the list, so both must keep using NombreObjets.
    for (int i = 0; i < NombreObjets; ++i)
      benchmark::DoNotOptimize(F.LireObjetInterface(FormatSerialisation<TFSTout>()));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_Lire_FormateurXml)->Unit(benchmark::kMillisecond);

// Parsing and walking the tree, the values converted, no objects created.
void BM_Lire_Libxml2(benchmark::State& AEtat)
{
  std::string LTexte = EcrireLibxml2(Objets());
  for (auto _ : AEtat) {
    xmlDoc* LDoc = xmlReadMemory(LTexte.data(), static_cast<int>(LTexte.size()), nullptr, nullptr, XML_PARSE_NONET);
    int64_t LSomme = 0;
    // The writer dumps without indentation, so there are no blank text nodes between elements and
    // the walk meets only Objet nodes and their four children.
    for (xmlNode* o = xmlDocGetRootElement(LDoc)->children; o; o = o->next)
      for (xmlNode* v = o->children; v; v = v->next) {
        xmlChar* LContenu = xmlNodeGetContent(v);
        // Reset for each element because NomMetaInfo and S hold text that is not a number, and the
        // outcome of the conversion is not tested.
        double d = 0;
        TexteEnFlottant(reinterpret_cast<const char*>(LContenu), d);
        // The sum gives the converted values a use, so the work cannot be dropped. It adds whole
        // parts: N = 123 and V = 12.3 contribute 123 + 12 = 135.
        LSomme += static_cast<int64_t>(d);
        // xmlNodeGetContent returns a new copy at each call, which the caller must free.
        xmlFree(LContenu);
      }
    benchmark::DoNotOptimize(LSomme);
    xmlFreeDoc(LDoc);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * NombreObjets);
}
BENCHMARK(BM_Lire_Libxml2)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
  // Held in a local of main so that the modules stay started until every benchmark has finished.
  TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  // The formatter reads objects back by class name, so the class has to be declared before the
  // first read.
  DeclarerClasse<TMesureXml>();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
