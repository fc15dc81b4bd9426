// Parsing a 200 KB page into the renderer's tree (string set and document prepared) against
// libxml2's HTML parser reading the same bytes into its DOM; then the renderer's parse and
// layout (a measuring draw 1000 pixels wide, on the text measures of the drawing layer), and a
// whole draw of the page on an image surface.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Bitmap.h"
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

namespace
{
constexpr int LargeurPage = 1000;

TBitmap& Image()
{
  static TBitmap LImage(LargeurPage, 1000);
  return LImage;
}
}  // namespace

// Parse, preparation and measure, as a client that needs the document's size does.
static void BM_AnalyseEtMiseEnPage_Vn(benchmark::State& AEtat)
{
  THtmlDocument LDoc;
  TRect LRes;
  for (auto _ : AEtat) {
    LDoc.SetHTMLString(GPage);
    (void)LDoc.PrepareDocument();
    TypeDrawErrors LErreurs;
    LRes = LDoc.Draw(Image().Canvas(), Rect(0, 0, LargeurPage, 1000), {doCalcSize}, LErreurs);
    benchmark::DoNotOptimize(LRes);
  }
  // A measure stops at 65535 pixels, as the renderer's measures do.
  AEtat.counters["hauteur"] = LRes.Bottom;
}
BENCHMARK(BM_AnalyseEtMiseEnPage_Vn)->Unit(benchmark::kMillisecond);

// The measure alone, on a prepared document.
static void BM_MiseEnPage_Vn(benchmark::State& AEtat)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString(GPage);
  (void)LDoc.PrepareDocument();
  for (auto _ : AEtat) {
    TypeDrawErrors LErreurs;
    benchmark::DoNotOptimize(LDoc.Draw(Image().Canvas(), Rect(0, 0, LargeurPage, 1000), {doCalcSize}, LErreurs));
  }
}
BENCHMARK(BM_MiseEnPage_Vn)->Unit(benchmark::kMillisecond);

// The whole page laid out and painted in a rectangle tall enough for it, on a 1000 x 1000 image
// (what falls below the image is drawn and clipped by the surface).
static void BM_DessinComplet_Vn(benchmark::State& AEtat)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString(GPage);
  (void)LDoc.PrepareDocument();
  TRect LRes;
  for (auto _ : AEtat) {
    TypeDrawErrors LErreurs;
    LRes = LDoc.Draw(Image().Canvas(), Rect(0, 0, LargeurPage, 2000000), {}, LErreurs);
    benchmark::DoNotOptimize(LRes);
  }
  AEtat.counters["hauteur"] = LRes.Bottom;
}
BENCHMARK(BM_DessinComplet_Vn)->Unit(benchmark::kMillisecond);

VN_BANC_MAIN();
