// Parsing a 200 KB page into the renderer's tree (string set and document prepared) against
// libxml2's HTML parser reading the same bytes into its DOM.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "bench/MainBanc.h"

namespace
{
// A page as the program writes them: paragraphs, nested lists, tables, spans with CSS and
// escaped texts with entities, about 200 KB.
std::string PageHtml()
{
  std::string LPage;
  for (int i = 0; LPage.size() < 200 * 1024; ++i) {
    std::string n = std::to_string(i);
    LPage += "<p>" +
      SpanStyle(EncoderTexteHTML("Serveur n°" + n + " : Dupont & Fils <principal>"), {fsBold}, ColorsArrayAvec(clNavy, fcsFont)) + " " +
      TexteVersHTML("état : démarré\r\nsauvegarde à 02:00") + "&nbsp;&eacute;t&eacute;</p>";
    LPage += "<ul type=\"square\"><li>" + EncoderTexteHTML("Base " + n) + "<ol type=\"I\"><li>archive</li><li>" +
      SpanStyle("restauration", {fsItalic}, ColorsArrayVide()) + "</li></ol></li><li>journal</li></ul>";
    LPage += "<table border=\"1\" cellpadding=\"2\" style=\"width: 100%\"><tr><th>Nom</th><th>Etat</th></tr><tr><td style=\"" +
      StyleCSSCouleurs(ColorsArrayDe(clSilver, clBlack, clNone)) + StyleCSSMarges(Rect(1, 2, 1, 2), false) + "\">" +
      EncoderTexteHTML("Poste <" + n + ">") + "</td><td>" +
      SpanAttributsCouleurs("actif", ColorsArrayAvec(clGreen, fcsFont), "id=\"e" + n + "\"") + "</td></tr></table>";
  }
  return LPage;
}
const std::string GPage = PageHtml();
}  // namespace

static void BM_PreparerDocument_Vn(benchmark::State& AEtat)
{
  THtmlDocument LDoc;
  for (auto _ : AEtat) {
    LDoc.SetHTMLString(GPage);
    benchmark::DoNotOptimize(LDoc.PrepareDocument());
  }
  AEtat.counters["octets"] = static_cast<double>(GPage.size());
  AEtat.counters["noeuds"] = static_cast<double>(LDoc.FlatChildNodes().size());
}
BENCHMARK(BM_PreparerDocument_Vn)->Unit(benchmark::kMillisecond);

static void BM_HtmlReadMemory_Libxml2(benchmark::State& AEtat)
{
  for (auto _ : AEtat) {
    htmlDocPtr LDoc = htmlReadMemory(GPage.data(), static_cast<int>(GPage.size()), nullptr, "UTF-8",
                                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    benchmark::DoNotOptimize(LDoc);
    xmlFreeDoc(LDoc);
  }
}
BENCHMARK(BM_HtmlReadMemory_Libxml2)->Unit(benchmark::kMillisecond);

VN_BANC_MAIN();
