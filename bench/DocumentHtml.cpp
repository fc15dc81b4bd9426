// Parsing a 200 KB page into the renderer's tree (string set and document prepared) against
// libxml2's HTML parser reading the same bytes into its DOM; then the renderer's parse and
// layout (a measuring draw 1000 pixels wide, on the text measures of the drawing layer), and a
// whole draw of the page on an image surface. The measure is held against the page's text runs
// laid out by Pango alone at the same width, one layout per paragraph: the counter "rapport" of
// the measure is the renderer's time over Pango's, in the same run.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstring>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Polices.h"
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

namespace
{
// A paragraph of the page: its text, the bold and italic runs in it, the width it is laid out in.
struct TParagraphe
{
  std::string Texte;
  std::vector<std::pair<uint32_t, uint32_t>> Gras, Italiques;
  int Largeur = LargeurPage;
};

bool Bloc(const char* ANom)
{
  for (const char* LBloc : {"p", "li", "ul", "ol", "td", "th", "tr", "table", "div", "body"})
    if (std::strcmp(ANom, LBloc) == 0)
      return true;
  return false;
}

class TParagraphesPage
{
public:
  explicit TParagraphesPage(const std::string& APage)
  {
    htmlDocPtr LDoc = htmlReadMemory(APage.data(), static_cast<int>(APage.size()), nullptr, "UTF-8",
                                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    Parcourir(xmlDocGetRootElement(LDoc), false, false, LargeurPage);
    Terminer();
    xmlFreeDoc(LDoc);
  }
  std::vector<TParagraphe> Paragraphes;

private:
  void Terminer()
  {
    if (!Courant.Texte.empty())
      Paragraphes.push_back(std::move(Courant));
    Courant = {};
  }
  void Parcourir(xmlNodePtr ANoeud, bool AGras, bool AItalique, int ALargeur)
  {
    for (xmlNodePtr N = ANoeud; N; N = N->next) {
      if (N->type == XML_TEXT_NODE && N->content) {
        const auto LDebut = static_cast<uint32_t>(Courant.Texte.size());
        Courant.Texte += reinterpret_cast<const char*>(N->content);
        Courant.Largeur = ALargeur;
        if (AGras)
          Courant.Gras.emplace_back(LDebut, static_cast<uint32_t>(Courant.Texte.size()));
        if (AItalique)
          Courant.Italiques.emplace_back(LDebut, static_cast<uint32_t>(Courant.Texte.size()));
        continue;
      }
      if (N->type != XML_ELEMENT_NODE)
        continue;
      const char* LNom = reinterpret_cast<const char*>(N->name);
      xmlChar* LStyle = xmlGetProp(N, reinterpret_cast<const xmlChar*>("style"));
      const std::string LCss = LStyle ? reinterpret_cast<const char*>(LStyle) : "";
      xmlFree(LStyle);
      const bool LGras = AGras || std::strcmp(LNom, "b") == 0 || std::strcmp(LNom, "th") == 0 || LCss.find("bold") != std::string::npos;
      const bool LItalique = AItalique || std::strcmp(LNom, "i") == 0 || LCss.find("italic") != std::string::npos;
      const int LLargeur = std::strcmp(LNom, "td") == 0 || std::strcmp(LNom, "th") == 0 ? LargeurPage / 2 : ALargeur;
      if (std::strcmp(LNom, "br") == 0)
        Courant.Texte += "\u2028";
      const bool LBloc = Bloc(LNom);
      if (LBloc)
        Terminer();
      Parcourir(N->children, LGras, LItalique, LLargeur);
      if (LBloc)
        Terminer();
    }
  }
  TParagraphe Courant;
};

// Pango alone: each paragraph set in one layout, with its runs' attributes, wrapped at its width;
// the heights summed as a page would stack them.
class TMiseEnPagePango
{
public:
  TMiseEnPagePango() : Paragraphes(TParagraphesPage(GPage).Paragraphes)
  {
    Layout = pango_layout_new(ContextePango());
    PangoFontDescription* LPolice = pango_font_description_from_string("Arial 8");
    pango_layout_set_font_description(Layout, LPolice);
    pango_font_description_free(LPolice);
    pango_layout_set_wrap(Layout, PANGO_WRAP_WORD);
  }
  ~TMiseEnPagePango() { g_object_unref(Layout); }
  TMiseEnPagePango(const TMiseEnPagePango&) = delete;
  TMiseEnPagePango& operator=(const TMiseEnPagePango&) = delete;

  int Hauteur()
  {
    int LHauteur = 0;
    for (const TParagraphe& P : Paragraphes) {
      PangoAttrList* LAttributs = pango_attr_list_new();
      for (const auto& [LDebut, LFin] : P.Gras)
        Inserer(LAttributs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), LDebut, LFin);
      for (const auto& [LDebut, LFin] : P.Italiques)
        Inserer(LAttributs, pango_attr_style_new(PANGO_STYLE_ITALIC), LDebut, LFin);
      pango_layout_set_attributes(Layout, LAttributs);
      pango_attr_list_unref(LAttributs);
      pango_layout_set_width(Layout, P.Largeur * PANGO_SCALE);
      pango_layout_set_text(Layout, P.Texte.data(), static_cast<int>(P.Texte.size()));
      int LL = 0, LH = 0;
      pango_layout_get_pixel_size(Layout, &LL, &LH);
      LHauteur += LH;
    }
    return LHauteur;
  }
  const std::vector<TParagraphe> Paragraphes;

private:
  static void Inserer(PangoAttrList* AListe, PangoAttribute* AAttribut, uint32_t ADebut, uint32_t AFin)
  {
    AAttribut->start_index = ADebut;
    AAttribut->end_index = AFin;
    pango_attr_list_insert(AListe, AAttribut);
  }
  PangoLayout* Layout = nullptr;
};

using THorloge = std::chrono::steady_clock;
double Secondes(THorloge::time_point ADebut) { return std::chrono::duration<double>(THorloge::now() - ADebut).count(); }
}  // namespace

// The measure alone, on a prepared document; each measure is followed, untimed, by Pango's
// layout of the same paragraphs.
static void BM_MiseEnPage_Vn(benchmark::State& AEtat)
{
  THtmlDocument LDoc;
  LDoc.SetHTMLString(GPage);
  (void)LDoc.PrepareDocument();
  TMiseEnPagePango LPango;
  double LRendu = 0, LReference = 0;
  for (auto _ : AEtat) {
    const THorloge::time_point LDebut = THorloge::now();
    TypeDrawErrors LErreurs;
    benchmark::DoNotOptimize(LDoc.Draw(Image().Canvas(), Rect(0, 0, LargeurPage, 1000), {doCalcSize}, LErreurs));
    LRendu += Secondes(LDebut);
    AEtat.PauseTiming();
    const THorloge::time_point LDebutPango = THorloge::now();
    benchmark::DoNotOptimize(LPango.Hauteur());
    LReference += Secondes(LDebutPango);
    AEtat.ResumeTiming();
  }
  AEtat.counters["Pango_ms"] = LReference * 1000 / static_cast<double>(AEtat.iterations());
  AEtat.counters["rapport"] = LReference > 0 ? LRendu / LReference : 0;
}
BENCHMARK(BM_MiseEnPage_Vn)->Unit(benchmark::kMillisecond);

// The page's paragraphs laid out by Pango alone at the same width.
static void MemesParagraphesPango(benchmark::State& AEtat)
{
  TMiseEnPagePango LPango;
  int LHauteur = 0;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(LHauteur = LPango.Hauteur());
  AEtat.counters["paragraphes"] = static_cast<double>(LPango.Paragraphes.size());
  AEtat.counters["hauteur"] = LHauteur;
}
BENCHMARK(MemesParagraphesPango)->Unit(benchmark::kMillisecond);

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
