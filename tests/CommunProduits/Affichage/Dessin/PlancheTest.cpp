// The sheet of every figure and state, for checking by eye. Written only when the environment
// asks (VN_PLANCHE_DESSIN: a file path, or any other value for planche-dessin.png beside the
// test program); otherwise the same painting runs and only its survival is checked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "tests/CommunProduits/Affichage/Dessin/DPIEssai.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"

namespace
{
// The bitmap of the test and the white fill share this size, while the positions below are
// literals, so a section added at the bottom needs a larger height.
constexpr int Largeur = 760, Hauteur = 720;

// Leaves the brush clear and the font black, so a section that fills shapes sets its own brush
// after its title.
void Titre(TCanvas& C, int Y, const char* ATexte)
{
  C.Brush().SetStyle(bsClear);
  C.Font().SetColor(clBlack);
  C.Font().SetStyle({fsBold});
  C.TextOut(8, Y, ATexte);
  C.Font().SetStyle({});
}

// A value with a slash or ending in ".png" is used as it stands, relative to the current directory
// if it isn't absolute; "1", for example, gives planche-dessin.png in the directory of the
// executable.
std::string CheminPlanche(const char* AValeur)
{
  std::string LValeur = AValeur;
  if (LValeur.find('/') != std::string::npos || LValeur.ends_with(".png"))
    return LValeur;
  std::error_code e;
  // With an error code, read_symlink reports a failure by an empty path instead of throwing, and
  // the result is then the bare file name in the current directory.
  return (std::filesystem::read_symlink("/proc/self/exe", e).parent_path() / "planche-dessin.png").string();
}

// Paints the sections from top to bottom at fixed positions. The pen, brush and font of the one
// canvas carry over from a section to the next, so moving a section means checking what it
// inherits. ADPI is expected at 96 on entry and is put back to 96 after each picture.
void PeindrePlanche(TBitmap& B, TDPIEssai& ADPI)
{
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clWhite);
  C.FillRect(Rect(0, 0, Largeur, Hauteur));
  C.Font().SetName("Arial");
  C.Font().SetHeight(-11);
  auto G = CreerGraphicsGDIPlus(C);

  // Check boxes, radio buttons and toggles: every combination of checked, indeterminate,
  // enabled, hovered, black and white.
  Titre(C, 4, "Cases, boutons radio, interrupteurs (GDI+) et cases, ronds (GDI)");
  int x = 8;
  // The five low bits of i are the five flags, which gives 32 combinations in two rows of 16. For
  // i = 21 (binary 10101) the figure is checked, enabled and black and white, at X = 8 + 5 * 46 =
  // 238 and Y = 22 + 80 = 102.
  for (int i = 0; i < 32; ++i) {
    TypeEtatDessinCoche E{
      .Coche = (i & 1) != 0, .Indetermine = (i & 2) != 0, .Actif = (i & 4) != 0, .Survole = (i & 8) != 0, .NoirEtBlanc = (i & 16) != 0};
    int X = x + (i % 16) * 46, Y = 22 + (i / 16) * 80;
    C.Pen().SetWidth(1);
    C.Pen().SetStyle(psSolid);
    DessinerCaseACocherGDIPlus(*G, C, Bounds(X, Y, 15, 15), E);
    DessinerBoutonRadioGDIPlus(*G, C, Bounds(X + 20, Y, 15, 15), E);
    // The radio button leaves the pen 2 wide, as PrimitivesTest checks, so the width is set back
    // before the toggle and the shapes after it.
    C.Pen().SetWidth(1);
    DessinerInterrupteurGDIPlus(*G, C, Bounds(X, Y + 20, 34, 16), E, 1);
    DessinerCase(C, X, Y + 42, 13, E);
    DessinerRond(C, X + 20, Y + 42, 12, E);
  }

  // Six-state backgrounds, plain and framed, light and dark theme.
  Titre(C, 184, "Fonds six états : simple, encadré ; thème clair puis sombre");
  // Indexed by the state's number, so the captions must follow the order of EnumFBITypeImage and
  // be at least NombreEtatsFBI.
  const char* Etats[] = {"Normal", "Inactif", "Clic", "Enfoncé", "Survol", "Enf.+surv."};
  for (int LSombre = 0; LSombre < 2; ++LSombre) {
    TThemeEssai LTheme;
    LTheme.Sombre(LSombre != 0);
    for (int e = 0; e < NombreEtatsFBI; ++e)
      for (int LCadre = 0; LCadre < 2; ++LCadre) {
        // A state takes 122 pixels: the plain version, 56 wide, then the framed one 60 further
        // right. The last one ends at 8 + 610 + 60 + 56 = 734, inside the 760 of the sheet.
        TRect R = Bounds(8 + e * 122 + LCadre * 60, 202 + LSombre * 28, 56, 22);
        DessinerFond6Etats(C, R, static_cast<EnumFBITypeImage>(e), LCadre == 1, false, clNone, clNone, clNone, clNone);
        // Cleared again after each background, so that the caption does not paint a box over it.
        C.Brush().SetStyle(bsClear);
        C.TextOut(R.Left + 3, R.Top + 4, Etats[e]);
      }
  }

  // Captioned shapes in three perimeters, with and without GDI+.
  Titre(C, 262, "Formes légendées : fin, épais, sans ; GDI+ puis GDI");
  // The loop below counts to a literal 10, so a shape added here is drawn only if that bound and
  // the 74-pixel columns are adapted too.
  const TypeCharShape Formes[] = {csRect,     csFixedRect, csRoundRect, csLosange, csCircle,
                                  csTriangle, csFicheT,    csPentagon,  csHexagon, csOctogon};
  // Pass 0 gives true as the last argument of DessinerForme, pass 1 gives false and draws 36
  // pixels further right, so the two renderings of a shape stand side by side.
  for (int LGdi = 0; LGdi < 2; ++LGdi)
    for (int p = 0; p < 3; ++p)
      for (int f = 0; f < 10; ++f) {
        C.Font().SetHeight(-11);
        TRect R = Bounds(8 + f * 74 + LGdi * 36, 280 + p * 34, 30, 28);
        DessinerForme(C, Formes[f], R, TCtrlColors::CreateMulti(clWhite, CouleurAccent(), clNavy, clNone), "12",
                      static_cast<TypePerimetre>(p), false, LGdi == 0);
      }

  // Primitives: pills, rounded rectangles, tabs, pies, arcs, hatches, lines.
  Titre(C, 384, "Pilules, rectangles arrondis, onglets, camemberts, arcs, hachures, lignes");
  C.Font().SetHeight(-11);
  C.Pen().SetColor(clNavy);
  C.Pen().SetWidth(1);
  C.Brush().SetColor(0xF0CAA6);
  DessinerPiluleGDIPlus(C, Bounds(8, 402, 80, 22), 0);
  C.Pen().SetWidth(3);
  DessinerRectArrondiGDIPlus(C, Bounds(96, 402, 80, 30), 0, 6);
  C.Pen().SetWidth(1);
  for (int LCote = 0; LCote < 4; ++LCote)
    RemplirOngletGDIPlus(C, Bounds(184 + LCote * 54, 402, 48, 30), LCote, 8, 0);
  C.Brush().SetColor(clYellow);
  // The pie is filled before it is outlined with the same rectangle and angles; in the other order
  // the fill would cover the inner part of the outline.
  RemplirCamembertGDIPlus(*G, C, Bounds(404, 400, 34, 34), -90, 120, 0, HachureSolide);
  DessinerCamembertGDIPlus(*G, C, Bounds(404, 400, 34, 34), -90, 120);
  C.Pen().SetWidth(2);
  DessinerArcGDIPlus(*G, C, Bounds(444, 400, 34, 34), 0, 270);
  C.Pen().SetWidth(1);
  C.Brush().SetColor(clWhite);
  RemplirEllipseGDIPlus(*G, C, Bounds(484, 400, 34, 34), 0, 21);
  DessinerEllipseGDIPlus(*G, C, Bounds(484, 400, 34, 34));
  C.Brush().SetColor(clLime);
  DessinerRectangleGDIPlus(*G, C, Bounds(524, 400, 34, 34), 128, HachureSolide);
  DessinerLigneGDIPlus(*G, C, {564, 400}, {600, 434});
  // The number after the points is the index of the last one, not their count: 3 for these four
  // points, 2 for the three of the polygon below.
  DessinerLignesGDIPlus(*G, C, {{604, 434}, {620, 400}, {636, 434}, {652, 400}}, 3);
  RemplirPolygoneGDIPlus(*G, C, {{660, 434}, {676, 400}, {700, 420}}, 2, 160, HachureSolide);

  // Labels, pills with text and image, three dots, circle-plus.
  Titre(C, 444, "Étiquettes fléchées, pilules texte et image, trois points, cercle plus");
  C.Font().SetHeight(-11);
  C.Font().SetColor(clBlack);
  C.Pen().SetColor(clBlack);
  DessinerEtiquetteFlecheGDIPlus(*G, C, {8, 472}, 0, "Nouveau", 0, 0xC0FFC0, clGreen);
  DessinerEtiquetteFlecheGDIPlus(*G, C, {200, 472}, 0, "Ancien", 1, 0xC0C0FF, clMaroon);
  // The picture is owned here and only lent to the two pills by get(), so it has to live until
  // both are drawn.
  std::unique_ptr<TVnPngImage> LCoche = ChargerPngRessource("CocheVerte");
  C.Brush().SetColor(PaletteGris[2]);
  C.Pen().SetColor(clGray);
  DessinerPiluleTexteImage(*G, C, Bounds(210, 460, 110, 24), "Valide", LCoche.get(), 0);
  // Set again so that the second pill does not depend on the brush the first one leaves.
  C.Brush().SetColor(PaletteGris[2]);
  DessinerPiluleTexteImage(*G, C, Bounds(330, 460, 110, 24), "Valide", LCoche.get(), 1);
  DessinerTroisPoints(C, Bounds(450, 460, 40, 24), 4, clNone);
  DessinerCerclePlus(*G, C, CouleurAccent(), Bounds(500, 460, 24, 24));

  // Arrows, thick arrows, legend symbols, overlays and translucent fills.
  Titre(C, 494, "Flèches, flèches épaisses, symboles, calques, remplissages translucides");
  for (int d = 0; d < 5; ++d)
    DessinerFleche(C, 8 + d * 24, 514, 9, d, clBlack, CouleurPicto());
  for (int d = 0; d < 4; ++d)
    DessinerFlecheEpaisse(C, 136 + d * 24, 514, 15, d, clNavy, CouleurAccent());
  for (int k = 0; k < 5; ++k)
    DessinerSymbole(C, 240 + k * 24, 514, 12, k, clMaroon, clRed);
  C.Brush().SetColor(clWhite);
  DessinerOverlay(C, Bounds(370, 510, 40, 24), 0);
  DessinerOverlay(C, Bounds(416, 510, 40, 24), 1);
  RemplirRectTransparent(C, 128, Bounds(462, 510, 40, 24), clNavy, clBlue);

  // Pictures of the bundle at 96 and 144 DPI, then the states cut out of the strip and the
  // substitute of a strip that cannot be loaded.
  Titre(C, 548, "Images du paquet de ressources (96 puis 144 DPI), états découpés, substitut");
  int X = 8;
  // The DPI that counts is the one in force when a picture is loaded. Each name is therefore
  // loaded twice, and each copy is drawn at its own size, without stretching.
  for (const std::string& LNom : NomsRessourcesImages(triPng)) {
    std::unique_ptr<TVnPngImage> L96 = ChargerPngRessource(LNom);
    L96->Draw(C, Bounds(X, 566, L96->Width(), L96->Height()));
    ADPI.Changer(144);
    std::unique_ptr<TVnPngImage> L144 = ChargerPngRessource(LNom);
    // Back to 96 before anything else is drawn, so that only the load runs at 144.
    ADPI.Changer(96);
    L144->Draw(C, Bounds(X, 604, L144->Width(), L144->Height()));
    // Advances by the wider copy, with at least 24 pixels plus a gap of 12: a picture 24 wide at
    // 144 DPI moves X by 36, one of 48 by 60.
    X += std::max(L144->Width(), 24) + 12;
  }
  std::unique_ptr<TVnPngImage> LBande = ChargerPngRessource("BandeEtatsBouton");
  TGraphicsEtats LEtats;
  // The state has to be cut out of the strip before LEtats[e] is read; the strip stays loaded for
  // all the cuts.
  for (int e = 0; e < NombreEtatsFBI; ++e) {
    TGestionPngImage::AddOrUpdateState(LEtats, LBande.get(), static_cast<EnumFBITypeImage>(e), NombreEtatsFBI);
    LEtats[e]->Draw(C, Bounds(8 + e * 24, 650, LEtats[e]->Width(), LEtats[e]->Height()));
  }
  TPngImage LSubstitut;
  TGestionPngImage::GenericPngLoadFromRessError(&LSubstitut, 16);
  LSubstitut.Draw(C, Bounds(170, 650, LSubstitut.Width(), LSubstitut.Height()));
  // The loader must give a picture even for this name, not a null pointer, since the next line
  // reads its size.
  std::unique_ptr<TVnPngImage> LManque = ChargerPngRessource("Absente");
  LManque->Draw(C, Bounds(280, 648, LManque->Width(), LManque->Height()));
}

// The painting runs in every case, and an exception fails the test before any file is written. An
// unset variable and an empty one both mean that no sheet is wanted.
TEST(PlancheDessin, ToutesLesFormesEtTousLesEtats)
{
  // Fixes the starting DPI before the painting, so that the sheet does not depend on the machine's
  // setting, and stays in scope until the end of the test.
  TDPIEssai LDPI(96);
  TBitmap B(Largeur, Hauteur);
  ASSERT_NO_THROW(PeindrePlanche(B, LDPI));
  const char* LDemande = std::getenv("VN_PLANCHE_DESSIN");
  if (!LDemande || !*LDemande)
    return;
  std::string LChemin = CheminPlanche(LDemande);
  B.SaveToFile(LChemin);
  std::cout << "Planche : " << LChemin << "\n";
}
}  // namespace
