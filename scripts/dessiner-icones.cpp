// Draws the console's pictures that are icons of the Material Design Icons font (the source of
// our icon font) or plain Cairo drawings, into Ressources/Images, and sets their lines in the
// index of the bundle (a line of the same name is replaced, a missing one added at the end):
//   - the page-tab strips of the main window (three states side by side: normal, disabled,
//     and selected, white over the tab's dark background), 3 x 32 by 32;
//   - the pictures of the managed entities (server bar 48, banner 64) and the product's logo;
//   - the frames of the wait animations (butterfly, bee, turning cube);
//   - the ticks of the image cache's replacement texts (16).
//
// Built and run by scripts/dessiner-icones.sh (Cairo, FreeType); the pictures are committed, the
// tool is run again only to change them.

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct Couleur
{
  double r, g, b, a = 1;
};

Couleur Rvb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
void Source(cairo_t* c, Couleur k) { cairo_set_source_rgba(c, k.r, k.g, k.b, k.a); }

// The colours of the existing tab strip (users tab): normal, disabled, selected.
const Couleur BleuOnglet = Rvb(30, 110, 200), GrisOnglet = Rvb(170, 170, 175), Blanc = Rvb(255, 255, 255);
const Couleur BleuFonce = Rvb(32, 72, 128), Vert = Rvb(40, 150, 60), Orange = Rvb(236, 112, 20);

std::string Dossier;
std::map<std::string, std::string> LignesIndex;  // name -> its line
std::vector<std::string> OrdreIndex;

FT_Library Bibliotheque = nullptr;
FT_Face Face = nullptr;
cairo_font_face_t* PoliceCairo = nullptr;

void OuvrirPolice(const std::string& AChemin)
{
  if (FT_Init_FreeType(&Bibliotheque) != 0 || FT_New_Face(Bibliotheque, AChemin.c_str(), 0, &Face) != 0)
    throw std::runtime_error("police illisible : " + AChemin);
  PoliceCairo = cairo_ft_font_face_create_for_ft_face(Face, 0);
}

unsigned IndexGlyphe(const std::string& ANom)
{
  const unsigned i = FT_Get_Name_Index(Face, ANom.c_str());
  if (i == 0)
    throw std::runtime_error("glyphe absent de la police : " + ANom);
  return i;
}

// The glyph named ANom, its ink box centred on (cx, cy), its em square ATaille high.
void Glyphe(cairo_t* c, const std::string& ANom, double cx, double cy, double ATaille, Couleur k)
{
  cairo_save(c);
  cairo_set_font_face(c, PoliceCairo);
  cairo_set_font_size(c, ATaille);
  cairo_glyph_t g{IndexGlyphe(ANom), 0, 0};
  cairo_text_extents_t e;
  cairo_glyph_extents(c, &g, 1, &e);
  g.x = cx - (e.x_bearing + e.width / 2);
  g.y = cy - (e.y_bearing + e.height / 2);
  Source(c, k);
  cairo_show_glyphs(c, &g, 1);
  cairo_restore(c);
}

void Ecrire(cairo_surface_t* s, const std::string& ANom)
{
  const std::string LChemin = Dossier + "/" + ANom + ".png";
  if (cairo_surface_write_to_png(s, LChemin.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("écriture impossible : " + LChemin);
  if (!LignesIndex.count(ANom))
    OrdreIndex.push_back(ANom);
  LignesIndex[ANom] = ANom + "\tPNG\t" + ANom + ".png";
}

void Dessiner(const std::string& ANom, int w, int h, const std::function<void(cairo_t*)>& ADessin)
{
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  ADessin(c);
  cairo_destroy(c);
  Ecrire(s, ANom);
  cairo_surface_destroy(s);
}

// ---- Page tabs ---------------------------------------------------------------------------------

void Onglet(const std::string& ANom, const std::string& AGlyphe)
{
  Dessiner(ANom, 96, 32, [&](cairo_t* c) {
    const Couleur LEtats[] = {BleuOnglet, GrisOnglet, Blanc};
    for (int i = 0; i < 3; ++i)
      Glyphe(c, AGlyphe, 32 * i + 16, 16, 30, LEtats[i]);
  });
}

// ---- Entities and product ----------------------------------------------------------------------

// An entity of the server bar (on the bar's dark colour) and of the banner (on a pale one): its
// glyph in blue on a pale rounded tile, so that it reads on both.
// A glyph alone, filling a small square: the icons of list cells.
void Pictogramme(const std::string& ANom, int ACote, const std::string& AGlyphe, Couleur k)
{
  Dessiner(ANom, ACote, ACote, [&](cairo_t* c) { Glyphe(c, AGlyphe, ACote / 2.0, ACote / 2.0, ACote * 1.0, k); });
}

void Entite(const std::string& ANom, int ACote, const std::string& AGlyphe)
{
  Dessiner(ANom, ACote, ACote, [&](cairo_t* c) {
    const double m = ACote / 24.0, r = ACote / 5.0, a = m, b = ACote - m;
    cairo_new_sub_path(c);
    cairo_arc(c, b - r, a + r, r, -M_PI / 2, 0);
    cairo_arc(c, b - r, b - r, r, 0, M_PI / 2);
    cairo_arc(c, a + r, b - r, r, M_PI / 2, M_PI);
    cairo_arc(c, a + r, a + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(c);
    cairo_pattern_t* LDegrade = cairo_pattern_create_linear(0, a, 0, b);
    cairo_pattern_add_color_stop_rgb(LDegrade, 0, 0.96, 0.97, 0.99);
    cairo_pattern_add_color_stop_rgb(LDegrade, 1, 0.80, 0.87, 0.95);
    cairo_set_source(c, LDegrade);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(LDegrade);
    Source(c, Rvb(90, 120, 160));
    cairo_set_line_width(c, m);
    cairo_stroke(c);
    Glyphe(c, AGlyphe, ACote / 2.0, ACote / 2.0, ACote * 0.85, BleuOnglet);
  });
}

// The product's emblem: a blue hexagon with a white B, the letter drawn as strokes.
void Embleme(cairo_t* c, double cx, double cy, double r)
{
  cairo_new_path(c);
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 6 + i * M_PI / 3;
    cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(c);
  Source(c, BleuOnglet);
  cairo_fill_preserve(c);
  Source(c, BleuFonce);
  cairo_set_line_width(c, r * 0.08);
  cairo_stroke(c);
  // The B: a stem and two bowls.
  const double e = r * 0.2, x0 = cx - r * 0.32, h = r * 1.0, y0 = cy - h / 2;
  cairo_set_line_width(c, e);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(c, x0, y0);
  cairo_line_to(c, x0, y0 + h);
  cairo_move_to(c, x0, y0);
  cairo_line_to(c, x0 + r * 0.28, y0);
  cairo_arc(c, x0 + r * 0.28, y0 + h / 4, h / 4, -M_PI / 2, M_PI / 2);
  cairo_line_to(c, x0, y0 + h / 2);
  cairo_move_to(c, x0, y0 + h / 2);
  cairo_line_to(c, x0 + r * 0.34, y0 + h / 2);
  cairo_arc(c, x0 + r * 0.34, y0 + 3 * h / 4, h / 4, -M_PI / 2, M_PI / 2);
  cairo_line_to(c, x0, y0 + h);
  Source(c, Blanc);
  cairo_stroke(c);
}

// The product's lettering beside the emblem, in bold strokes of a sans-serif face.
void Logo()
{
  Dessiner("IconeLogoBV", 200, 64, [](cairo_t* c) {
    Embleme(c, 32, 32, 28);
    cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, 30);
    cairo_text_extents_t e;
    cairo_text_extents(c, "Brevane", &e);
    const double LLargeur = 200 - 66 - 4;
    const double k = std::min(1.0, LLargeur / e.x_advance);
    cairo_set_font_size(c, 30 * k);
    cairo_text_extents(c, "Brevane", &e);
    cairo_move_to(c, 66 - e.x_bearing, 32 - (e.y_bearing + e.height / 2));
    Source(c, BleuFonce);
    cairo_show_text(c, "Brevane");
  });
  Dessiner("IconeLogoBvViewerGeogebra", 48, 48, [](cairo_t* c) { Embleme(c, 24, 24, 22); });
}

// ---- Wait animations ---------------------------------------------------------------------------

void Ellipse(cairo_t* c, double cx, double cy, double rx, double ry, double AAngle)
{
  cairo_save(c);
  cairo_translate(c, cx, cy);
  cairo_rotate(c, AAngle);
  cairo_scale(c, rx, ry);
  cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(c);
}

// A butterfly seen from above, its wings closing and opening again over the ten frames.
void Papillon(int i)
{
  char LNom[32];
  std::snprintf(LNom, sizeof LNom, "LoaderSequencePap%.2d", i);
  Dessiner(LNom, 96, 96, [i](cairo_t* c) {
    const double k = 0.25 + 0.75 * std::fabs(std::cos(M_PI * i / 10));
    cairo_translate(c, 48, 50);
    for (int s : {-1, 1}) {
      cairo_save(c);
      cairo_scale(c, s * k, 1);
      Ellipse(c, 19, -14, 20, 15, -0.5);
      Source(c, Rvb(240, 140, 30));
      cairo_fill_preserve(c);
      Source(c, Rvb(120, 60, 10));
      cairo_set_line_width(c, 2);
      cairo_stroke(c);
      Ellipse(c, 14, 14, 13, 11, 0.6);
      Source(c, Rvb(130, 60, 180));
      cairo_fill_preserve(c);
      Source(c, Rvb(70, 30, 100));
      cairo_stroke(c);
      Ellipse(c, 24, -18, 4.5, 4.5, 0);
      Source(c, Blanc);
      cairo_fill(c);
      cairo_restore(c);
    }
    Ellipse(c, 0, 0, 4, 24, 0);
    Source(c, Rvb(60, 40, 30));
    cairo_fill(c);
    cairo_set_line_width(c, 2);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    for (int s : {-1, 1}) {
      cairo_move_to(c, 0, -22);
      cairo_curve_to(c, s * 3, -32, s * 8, -38, s * 12, -40);
    }
    cairo_stroke(c);
  });
}

// A bee hovering: its body bobs up and down and its wings beat.
void Abeille(int i)
{
  char LNom[32];
  std::snprintf(LNom, sizeof LNom, "LoaderSequenceAb%.2d", i);
  Dessiner(LNom, 96, 96, [i](cairo_t* c) {
    const double t = 2 * M_PI * i / 10;
    const double dy = 5 * std::sin(t), a = 0.35 * std::cos(2 * t);
    cairo_translate(c, 48, 52 + dy);
    for (int s : {-1, 1}) {
      Ellipse(c, s * 12, -20, 16, 9, s * (-0.9 + a));
      Source(c, Rvb(190, 225, 250, 0.85));
      cairo_fill_preserve(c);
      Source(c, Rvb(90, 140, 190));
      cairo_set_line_width(c, 1.5);
      cairo_stroke(c);
    }
    Ellipse(c, 0, 0, 28, 17, 0);
    Source(c, Rvb(245, 195, 30));
    cairo_fill_preserve(c);
    cairo_save(c);
    cairo_clip(c);
    Source(c, Rvb(40, 30, 20));
    for (double x : {-8.0, 4.0, 16.0})
      cairo_rectangle(c, x, -20, 6, 40);
    cairo_fill(c);
    cairo_restore(c);
    Ellipse(c, 0, 0, 28, 17, 0);
    Source(c, Rvb(40, 30, 20));
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    Ellipse(c, -26, -2, 9, 9, 0);
    cairo_fill(c);
    Ellipse(c, -29, -5, 2.2, 2.2, 0);
    Source(c, Blanc);
    cairo_fill(c);
    Source(c, Rvb(40, 30, 20));
    cairo_move_to(c, 28, 0);
    cairo_line_to(c, 36, 0);
    cairo_stroke(c);
  });
}

// A cube turning a quarter turn about its upright axis over the 26 frames (so that the last
// frame leads back to the first), seen from a little above, in a frame twice as wide as high.
void Cube(int i)
{
  char LNom[32];
  std::snprintf(LNom, sizeof LNom, "LoaderSequenceCube%.2d", i);
  Dessiner(LNom, 192, 96, [i](cairo_t* c) {
    const double a = (M_PI / 2) * i / 26, b = 0.5;  // turn, and the tilt of the view
    struct P
    {
      double x, y, z;
    };
    auto Projeter = [&](P p) {
      const double x = p.x * std::cos(a) + p.z * std::sin(a), z = -p.x * std::sin(a) + p.z * std::cos(a);
      const double y = p.y * std::cos(b) - z * std::sin(b), zz = p.y * std::sin(b) + z * std::cos(b);
      return P{96 + 25 * x, 48 - 25 * y, zz};
    };
    const std::array<std::array<P, 4>, 6> LFaces = {{
      {{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
      {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
      {{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}},
      {{{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}},
      {{{-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}}},
      {{{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}}},
    }};
    // Only the faces turned to the viewer (their projected outline runs clockwise on screen).
    for (const auto& f : LFaces) {
      std::array<P, 4> q;
      for (int k = 0; k < 4; ++k)
        q[k] = Projeter(f[k]);
      double LAire = 0;
      for (int k = 0; k < 4; ++k)
        LAire += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
      if (LAire <= 0)
        continue;
      const bool LDessus = f[0].y == 1 && f[1].y == 1 && f[2].y == 1;
      const double LLumiere = LDessus ? 1.0 : 0.55 + 0.45 * std::fabs(std::cos(std::atan2(q[1].y - q[0].y, q[1].x - q[0].x)));
      cairo_move_to(c, q[0].x, q[0].y);
      for (int k = 1; k < 4; ++k)
        cairo_line_to(c, q[k].x, q[k].y);
      cairo_close_path(c);
      Source(c, LDessus ? Rvb(120, 180, 240) : Couleur{0.12 * LLumiere, 0.43 * LLumiere, 0.78 * LLumiere});
      cairo_fill_preserve(c);
      Source(c, BleuFonce);
      cairo_set_line_width(c, 2);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(c);
    }
  });
}

// ---- Ticks of the replacement texts ------------------------------------------------------------

void Coche(const std::string& ANom, Couleur k, bool ACroix)
{
  Dessiner(ANom, 16, 16, [&](cairo_t* c) {
    cairo_set_line_width(c, 2.4);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    if (ACroix) {
      cairo_move_to(c, 4, 4);
      cairo_line_to(c, 12, 12);
      cairo_move_to(c, 12, 4);
      cairo_line_to(c, 4, 12);
    } else {
      cairo_move_to(c, 3, 8.5);
      cairo_line_to(c, 6.5, 12);
      cairo_line_to(c, 13, 4);
    }
    Source(c, k);
    cairo_stroke(c);
  });
}

void CompleterIndex()
{
  const std::string LChemin = Dossier + "/Index.txt";
  std::ifstream f(LChemin);
  if (!f)
    throw std::runtime_error("index illisible : " + LChemin);
  std::vector<std::string> LLignes;
  for (std::string l; std::getline(f, l);) {
    const std::string LNom = l.substr(0, l.find('\t'));
    if (!l.empty() && l[0] != '#' && LignesIndex.count(LNom)) {
      l = LignesIndex[LNom];
      LignesIndex.erase(LNom);
    }
    LLignes.push_back(l);
  }
  for (const std::string& n : OrdreIndex)
    if (LignesIndex.count(n))
      LLignes.push_back(LignesIndex[n]);
  std::ofstream o(LChemin + ".tmp");
  for (const std::string& l : LLignes)
    o << l << '\n';
  o.close();
  if (!o || std::rename((LChemin + ".tmp").c_str(), LChemin.c_str()) != 0)
    throw std::runtime_error("écriture impossible : " + LChemin);
}
}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::cerr << "usage : dessiner-icones DOSSIER_IMAGES POLICE.ttf\n";
    return 2;
  }
  try {
    Dossier = argv[1];
    OuvrirPolice(argv[2]);
    const std::pair<const char*, const char*> LOnglets[] = {
      {"ConsoleListeServeur", "dns"},
      {"ConsoleSauvegardeArchive", "archive"},
      {"ConsoleParametreConnexion", "lan-connect"},
      {"ConsoleDeleguerAuthentification", "account-key"},
      {"ConsoleParametreSecurite", "server-security"},
      {"ConsoleJournal", "book-open-page-variant"},
      {"ConsoleMiseAJour", "cloud-download"},
      {"ConsoleServeurDistant", "server-network"},
    };
    for (const auto& [n, g] : LOnglets)
      Onglet(n, g);
    Entite("IconeServeur", 48, "server");
    Entite("IconeServeur64", 64, "server");
    Entite("IconeAjouterServeur", 48, "server-plus");
    // The mode of an operation in a base's history: done on schedule, or by a person.
    Pictogramme("OperationAutomatique", 16, "calendar-clock", BleuOnglet);
    Pictogramme("OperationManuelle", 16, "account", Rvb(90, 90, 95));
    Logo();
    for (int i = 0; i < 10; ++i) {
      Papillon(i);
      Abeille(i);
    }
    for (int i = 0; i < 26; ++i)
      Cube(i);
    Coche("CocheGrise", Rvb(128, 128, 128), false);
    Coche("CocheCroixGrise", Rvb(128, 128, 128), true);
    Coche("cocheskinee", BleuOnglet, false);
    Coche("CocheAbsencePersonnalisee", Orange, false);
    CompleterIndex();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
