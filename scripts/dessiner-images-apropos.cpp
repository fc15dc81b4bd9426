// Draws the pictures of the "A propos" dialog into Ressources/Images and adds their lines to the
// index of the bundle when they are missing: the products' pictures (JPEG, 391 x 120), the icons
// of the applications by product and genre (PNG, 32 x 32) and the flags of the foreign
// distribution countries (PNG, 24 x 16). Our own simple art: lettering, plain shapes and stripes.
//
// Built and run by scripts/dessiner-images-apropos.sh (Cairo, Pango and libjpeg); the pictures
// are committed, the tool is run again only to change them.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
// After <cstdio>: the header needs FILE and size_t.
#include <jpeglib.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Components run from 0 to 1, as Cairo takes them. Opacity is not part of a colour: it is given to
// Source at each use.
struct Couleur
{
  double r, g, b;
};

// Takes 0xRRGGBB and ignores the bits above the low 24. Hex(0x1E5AA8) gives 30/255, 90/255 and
// 168/255, about 0.12, 0.35 and 0.66.
Couleur Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
void Source(cairo_t* c, Couleur k, double a = 1) { cairo_set_source_rgba(c, k.r, k.g, k.b, a); }

// Set by main before the first picture is drawn, since both writers and CompleterIndex build their
// paths from it. They add the slash themselves.
std::string Dossier;
// One line for each picture written in this run, in drawing order. CompleterIndex merges them into
// the index at the end.
std::vector<std::string> LignesIndex;

// The index line is added only once the file is written, so a failed write leaves no entry. For
// "flagIT" the line holds flagIT, PNG and flagIT.png, separated by tabs.
void EcrirePng(cairo_surface_t* s, const std::string& ANom)
{
  const std::string LChemin = Dossier + "/" + ANom + ".png";
  if (cairo_surface_write_to_png(s, LChemin.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("écriture impossible : " + LChemin);
  LignesIndex.push_back(ANom + "\tPNG\t" + ANom + ".png");
}

// Expects an image surface of 32-bit pixels painted opaque all over. Alpha is dropped without
// undoing Cairo's premultiplication, so a half-transparent pixel would come out darkened.
void EcrireJpeg(cairo_surface_t* s, const std::string& ANom)
{
  // Cairo may hold drawing back, so it must be flushed before the pixels are read directly from
  // memory.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // The stride is the length of a row in bytes and may exceed w * 4, so rows are found with it and
  // not with the width.
  const int pas = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const std::string LChemin = Dossier + "/" + ANom + ".jpg";
  FILE* f = std::fopen(LChemin.c_str(), "wb");
  if (!f)
    throw std::runtime_error("écriture impossible : " + LChemin);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first. They also reset the quality, so
  // jpeg_set_quality has to follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 92, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> ligne(w * 3);
  // jpeg_write_scanlines advances next_scanline itself, which is why the loop has no step of its
  // own.
  while (cinfo.next_scanline < cinfo.image_height) {
    // A pixel is one 32-bit word in the machine's byte order, with red in bits 16 to 23. Shifting
    // the word therefore gives the right channel on either byte order, where reading single bytes
    // would not.
    const uint32_t* p = reinterpret_cast<const uint32_t*>(d + cinfo.next_scanline * pas);
    for (int x = 0; x < w; ++x) {
      ligne[x * 3] = (p[x] >> 16) & 255;
      ligne[x * 3 + 1] = (p[x] >> 8) & 255;
      ligne[x * 3 + 2] = p[x] & 255;
    }
    JSAMPROW r = ligne.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
  LignesIndex.push_back(ANom + "\tJPEG\t" + ANom + ".jpg");
}

// ADessin starts on a fully transparent surface and only borrows the context. The context is
// destroyed before AEcrire gets the finished surface, and the surface is freed afterwards, so
// neither callback may keep its pointer. Both run before the return, so lambdas may capture the
// caller's locals by reference.
void Dessiner(int w, int h, const std::function<void(cairo_t*)>& ADessin, const std::function<void(cairo_surface_t*)>& AEcrire)
{
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  ADessin(c);
  cairo_destroy(c);
  AEcrire(s);
  cairo_surface_destroy(s);
}

// y is the top of the text, not its baseline. x is the left edge, or the middle when ACentre is
// true: a text 20 pixels wide centred on 16 starts at 6. The colour is set here, and stays the
// current source after the call.
void Texte(cairo_t* c, const std::string& ATexte, const char* APolice, double x, double y, Couleur k, bool ACentre = false)
{
  PangoLayout* l = pango_cairo_create_layout(c);
  PangoFontDescription* fd = pango_font_description_from_string(APolice);
  pango_layout_set_font_description(l, fd);
  pango_layout_set_text(l, ATexte.c_str(), -1);
  int tw, th;
  pango_layout_get_pixel_size(l, &tw, &th);
  cairo_move_to(c, ACentre ? x - tw / 2.0 : x, y);
  Source(c, k);
  pango_cairo_show_layout(c, l);
  pango_font_description_free(fd);
  g_object_unref(l);
}

// Only adds the outline to the current path; the caller fills or strokes it. Cairo joins the four
// corner arcs with the straight sides. r must not exceed half the shorter side, or the arcs would
// cross.
void RectArrondi(cairo_t* c, double x, double y, double w, double h, double r)
{
  // Without a new sub-path, Cairo would draw a line from any current point to the first arc.
  cairo_new_sub_path(c);
  cairo_arc(c, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(c, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(c, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(c);
}

// ---- The products' pictures ----

void ImageProduit(const std::string& ANom, Couleur AFonce, Couleur AClair, Couleur AAccent, const std::string& ANomProduit,
                  const std::string& ASousTitre)
{
  // Layers go from back to front: gradient, rings, stripe, then lettering. The gradient covers the
  // whole surface with opaque colour, which EcrireJpeg relies on.
  Dessiner(
    391, 120,
    [&](cairo_t* c) {
      // The gradient follows the diagonal, from AFonce at the top left to AClair at the bottom
      // right, so the white lettering begins on the darker side.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 391, 120);
      cairo_pattern_add_color_stop_rgb(p, 0, AFonce.r, AFonce.g, AFonce.b);
      cairo_pattern_add_color_stop_rgb(p, 1, AClair.r, AClair.g, AClair.b);
      cairo_set_source(c, p);
      cairo_paint(c);
      cairo_pattern_destroy(p);
      // Soft rings at the right, the accent stripe at the bottom.
      for (int i = 0; i < 4; ++i) {
        // The radii are 30, 52, 74 and 96 and the opacities 0.10, 0.08, 0.06 and 0.04, so the
        // rings fade outwards. What passes the picture's edge is clipped.
        cairo_arc(c, 340, 40, 30 + i * 22, 0, 2 * M_PI);
        Source(c, {1, 1, 1}, 0.10 - i * 0.02);
        cairo_set_line_width(c, 9);
        cairo_stroke(c);
      }
      cairo_rectangle(c, 0, 108, 391, 12);
      Source(c, AAccent);
      cairo_fill(c);
      Texte(c, ANomProduit, "DejaVu Sans Bold 34", 24, 22, {1, 1, 1});
      Texte(c, ASousTitre, "DejaVu Sans 11", 27, 76, {1, 1, 1});
    },
    [&](cairo_surface_t* s) { EcrireJpeg(s, ANom); });
}

// ---- The icons: a rounded square of the product's colour, the genre's figure in white ----

enum Figure { fgMonoposte, fgClient, fgServeur, fgRelais, fgNet };

// Draws in the current source colour, which the caller sets first. The stand reaches 5 below y +
// h: for 8, 4, 16, 10 the neck spans 14 to 17 and the foot 17 to 19, clear of the lettering that
// starts at 20.5.
void Ecran(cairo_t* c, double x, double y, double w, double h)
{
  RectArrondi(c, x, y, w, h, 1.5);
  cairo_set_line_width(c, 2);
  cairo_stroke(c);
  cairo_rectangle(c, x + w / 2 - 1.5, y + h, 3, 3);
  cairo_rectangle(c, x + w / 2 - 5, y + h + 3, 10, 2);
  cairo_fill(c);
}

// The corners outside the rounded square stay transparent, which PNG keeps. Figures must end above
// y = 20.5, where AMarque is written; an empty AMarque leaves the figure alone.
void Icone(const std::string& ANom, Couleur AFond, Figure AFigure, const std::string& AMarque)
{
  Dessiner(
    32, 32,
    [&](cairo_t* c) {
      RectArrondi(c, 1, 1, 30, 30, 6);
      Source(c, AFond);
      cairo_fill(c);
      // The figures below count on white being current here; a case that changes the source has to
      // set it back.
      Source(c, {1, 1, 1});
      switch (AFigure) {
      case fgMonoposte:
        Ecran(c, 8, 4, 16, 10);
        break;
      case fgClient:
        Ecran(c, 4, 7, 13, 8);
        Ecran(c, 16, 4, 12, 8);
        break;
      case fgServeur:
        for (int i = 0; i < 3; ++i) {
          // The bars start at 4, 9.5 and 15 and are 4.2 high, leaving gaps of 1.3. The lamp
          // centres at 6.1, 11.6 and 17.1 are the middles of the bars.
          RectArrondi(c, 8, 4 + i * 5.5, 16, 4.2, 1);
          cairo_fill(c);
          // The lamp is painted in the background colour so that it looks like a hole; white then
          // returns for the next bar.
          Source(c, AFond);
          cairo_arc(c, 21, 6.1 + i * 5.5, 0.9, 0, 2 * M_PI);
          cairo_fill(c);
          Source(c, {1, 1, 1});
        }
        break;
      case fgRelais:
        cairo_set_line_width(c, 2.2);
        cairo_move_to(c, 6, 7);
        // The shaft stops at 24, inside the head, whose tip is at 26. There the head is 2.8 high
        // and hides the square end of the 2.2 line. The lower arrow mirrors this with 8 and 6.
        cairo_line_to(c, 24, 7);
        cairo_stroke(c);
        cairo_move_to(c, 26, 7);
        cairo_line_to(c, 21, 3.5);
        cairo_line_to(c, 21, 10.5);
        cairo_close_path(c);
        cairo_fill(c);
        cairo_move_to(c, 26, 15);
        cairo_line_to(c, 8, 15);
        cairo_stroke(c);
        cairo_move_to(c, 6, 15);
        cairo_line_to(c, 11, 11.5);
        cairo_line_to(c, 11, 18.5);
        cairo_close_path(c);
        cairo_fill(c);
        break;
      case fgNet:
        cairo_set_line_width(c, 1.6);
        cairo_arc(c, 16, 11, 7, 0, 2 * M_PI);
        cairo_stroke(c);
        // The scale applies only while the path is built, giving an ellipse 3.15 by 7 in radius.
        // It is undone before the stroke because the pen would be scaled too and the sides drawn
        // thinner than the other lines.
        cairo_save(c);
        cairo_translate(c, 16, 11);
        cairo_scale(c, 0.45, 1);
        cairo_arc(c, 0, 0, 7, 0, 2 * M_PI);
        cairo_restore(c);
        cairo_stroke(c);
        cairo_move_to(c, 9, 11);
        cairo_line_to(c, 23, 11);
        cairo_stroke(c);
        break;
      }
      if (!AMarque.empty())
        Texte(c, AMarque, "DejaVu Sans Bold 5.5", 16, 20.5, {1, 1, 1}, true);
    },
    [&](cairo_surface_t* s) { EcrirePng(s, ANom); });
}

// ---- The flags (24 x 16), with a thin grey frame ----

void Bandes(cairo_t* c, const std::vector<Couleur>& ABandes, bool AVerticales)
{
  // A double, so that bands may have fractional sizes: three horizontal ones are 5.33 high each.
  // The extra 0.01 makes neighbours overlap slightly, which avoids a faint seam; the next band
  // covers it, and the last one's is clipped.
  const double n = ABandes.size();
  for (size_t i = 0; i < ABandes.size(); ++i) {
    if (AVerticales)
      cairo_rectangle(c, 24 * i / n, 0, 24 / n + 0.01, 16);
    else
      cairo_rectangle(c, 0, 16 * i / n, 24, 16 / n + 0.01);
    Source(c, ABandes[i]);
    cairo_fill(c);
  }
}

// Only builds the path, for the caller to fill or stroke. Vertices alternate between radius r and
// r * ACreux, starting straight up: five points make ten vertices, 36 degrees apart. A smaller
// ACreux gives sharper points.
void Etoile(cairo_t* c, double cx, double cy, double r, int APointes, double ACreux)
{
  for (int i = 0; i < APointes * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / APointes, rr = i % 2 ? r * ACreux : r;
    if (i == 0)
      cairo_move_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(c);
}

// ACode becomes part of the file name and of the index entry: "IT" gives flagIT.
void Drapeau(const std::string& ACode, const std::function<void(cairo_t*)>& ADessin)
{
  Dessiner(
    24, 16,
    [&](cairo_t* c) {
      ADessin(c);
      // The half-pixel inset puts the one-pixel line exactly on the outermost pixels; on whole
      // coordinates it would blur over two. The frame comes last so that the flag cannot cover it.
      cairo_rectangle(c, 0.5, 0.5, 23, 15);
      cairo_set_line_width(c, 1);
      Source(c, Hex(0x808080), 0.6);
      cairo_stroke(c);
    },
    [&](cairo_surface_t* s) { EcrirePng(s, "flag" + ACode); });
}

void Drapeaux()
{
  const Couleur Rouge = Hex(0xD52B1E), Blanc = {1, 1, 1}, Vert = Hex(0x009246), Noir = Hex(0x000000), Jaune = Hex(0xFDDA24),
                Or = Hex(0xFFCE00), Bleu = Hex(0x21468B), BleuFonce = Hex(0x012169), BleuUS = Hex(0x3C3B6E);
  Drapeau("IT", [&](cairo_t* c) { Bandes(c, {Vert, Blanc, Hex(0xCE2B37)}, true); });
  Drapeau("BE", [&](cairo_t* c) { Bandes(c, {Noir, Jaune, Hex(0xEF3340)}, true); });
  Drapeau("NL", [&](cairo_t* c) { Bandes(c, {Hex(0xAE1C28), Blanc, Bleu}, false); });
  Drapeau("DE", [&](cairo_t* c) { Bandes(c, {Noir, Hex(0xDD0000), Or}, false); });
  Drapeau("CH", [&](cairo_t* c) {
    // A single band serves as a plain background.
    Bandes(c, {Rouge}, false);
    Source(c, Blanc);
    // Both bars are centred on 12, 8 and filled as one path. They run in the same direction, so
    // Cairo's default winding rule keeps their crossing filled.
    cairo_rectangle(c, 10, 3, 4, 10);
    cairo_rectangle(c, 7, 6, 10, 4);
    cairo_fill(c);
  });
  Drapeau("GB", [&](cairo_t* c) {
    // The order makes the white borders: each red shape is narrower than the white one under it.
    // The cross is 3 wide over 5, leaving 1 on each side, and it covers the diagonals where they
    // meet.
    Bandes(c, {BleuFonce}, false);
    cairo_set_line_width(c, 3.2);
    Source(c, Blanc);
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 24, 16);
    cairo_move_to(c, 24, 0);
    cairo_line_to(c, 0, 16);
    cairo_stroke(c);
    cairo_set_line_width(c, 1.2);
    Source(c, Hex(0xC8102E));
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 24, 16);
    cairo_move_to(c, 24, 0);
    cairo_line_to(c, 0, 16);
    cairo_stroke(c);
    Source(c, Blanc);
    cairo_rectangle(c, 9.5, 0, 5, 16);
    cairo_rectangle(c, 0, 5.5, 24, 5);
    cairo_fill(c);
    Source(c, Hex(0xC8102E));
    cairo_rectangle(c, 10.5, 0, 3, 16);
    cairo_rectangle(c, 0, 6.5, 24, 3);
    cairo_fill(c);
  });
  Drapeau("MA", [&](cairo_t* c) {
    Bandes(c, {Hex(0xC1272D)}, false);
    // The star is only outlined. Cairo reads the colour at the stroke, so it can be set after the
    // path.
    Etoile(c, 12, 8.4, 5, 5, 0.38);
    cairo_set_line_width(c, 1);
    Source(c, Hex(0x006233));
    cairo_stroke(c);
  });
  Drapeau("CA", [&](cairo_t* c) {
    // Two white bands side by side make the middle 12 wide between red sides of 6.
    Bandes(c, {Rouge, Blanc, Blanc, Rouge}, true);
    Source(c, Rouge);
    Etoile(c, 12, 7.5, 5, 7, 0.5);
    cairo_fill(c);
    cairo_rectangle(c, 11.5, 10, 1, 3.5);
    cairo_fill(c);
  });
  Drapeau("US", [&](cairo_t* c) {
    for (int i = 0; i < 7; ++i) {
      // Each turn draws a red stripe and the white one below it: for i = 1, red starts at 2.29 and
      // white at 3.43.
      cairo_rectangle(c, 0, i * 16 / 7.0, 24, 16 / 14.0 + 0.01);
      Source(c, Hex(0xB22234));
      cairo_fill(c);
      cairo_rectangle(c, 0, i * 16 / 7.0 + 16 / 14.0, 24, 16 / 14.0 + 0.01);
      Source(c, Blanc);
      cairo_fill(c);
    }
    // Painted after the stripes, which it must cover.
    cairo_rectangle(c, 0, 0, 10, 8.6);
    Source(c, BleuUS);
    cairo_fill(c);
    Source(c, Blanc);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        // Odd rows are shifted by 0.8. The farthest dot ends at 9.75 across and 7.75 down, within
        // the 10 by 8.6 blue field.
        cairo_arc(c, 1.6 + x * 2.3 + (y % 2) * 0.8, 1.3 + y * 2.0, 0.45, 0, 2 * M_PI);
        cairo_fill(c);
      }
  });
}

// Keeps the existing lines in their order and appends only those not found, so a second run adds
// nothing. Lines are compared whole: an entry differing in a single character counts as missing.
// With no index to read, the list starts empty and holds this run's lines alone.
void CompleterIndex()
{
  const std::string LChemin = Dossier + "/Index.txt";
  std::ifstream LEntree(LChemin);
  std::vector<std::string> LLignes;
  std::set<std::string> LPresentes;
  for (std::string l; std::getline(LEntree, l);) {
    LLignes.push_back(l);
    LPresentes.insert(l);
  }
  LEntree.close();
  // LPresentes is not extended here, so a picture drawn twice in one run would be listed twice;
  // names must stay unique.
  for (const std::string& l : LignesIndex)
    if (!LPresentes.count(l))
      LLignes.push_back(l);
  // The new index is written beside the old one, which stays whole meanwhile. The stream is closed
  // before the rename so that its buffered text is in the file.
  std::ofstream LSortie(LChemin + ".tmp");
  for (const std::string& l : LLignes)
    LSortie << l << "\n";
  LSortie.close();
  std::rename((LChemin + ".tmp").c_str(), LChemin.c_str());
}
}  // namespace

// The index is completed last, once the writers have collected their lines. A picture that cannot
// be written stops the run before that, leaving the index as it was.
int main(int argc, char** argv)
{
  if (argc != 2) {
    std::cerr << "usage: dessiner-images-apropos <dossier Ressources/Images>\n";
    return 2;
  }
  Dossier = argv[1];
  const Couleur BleuBrv = Hex(0x1E5AA8), VertKlt = Hex(0x2E8B57), VioletJnv = Hex(0x6E3FA3);
  ImageProduit("AProposBRV", Hex(0x0F3C78), Hex(0x3C8CDC), Hex(0xF2A33A), "Brevane", "Gestion de la vie scolaire");
  ImageProduit("AProposKlt", Hex(0x1D5E3A), Hex(0x4DB37A), Hex(0xF2D23A), "Klt", "Emplois du temps");
  Icone("IconeMonoposteKlt", VertKlt, fgMonoposte, "KLT");
  Icone("IconeClientKlt", VertKlt, fgClient, "KLT");
  Icone("IconeServeurKlt", VertKlt, fgServeur, "KLT");
  Icone("IconeRelaisKlt", VertKlt, fgRelais, "KLT");
  Icone("IconeMonoposteBV", BleuBrv, fgMonoposte, "BV");
  Icone("IconeClientBV", BleuBrv, fgClient, "BV");
  Icone("IconeServeurBV", BleuBrv, fgServeur, "BV");
  Icone("IconeRelaisBV", BleuBrv, fgRelais, "BV");
  Icone("IconeBVNet", BleuBrv, fgNet, "NET");
  Icone("IconeClientBVJnv", VioletJnv, fgClient, "JNV");
  Icone("IconeServeurBVJnv", VioletJnv, fgServeur, "JNV");
  Drapeaux();
  CompleterIndex();
  return 0;
}
