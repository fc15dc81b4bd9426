/*
 * Checks how sizes given for 96 DPI are scaled and how controls and forms are prepared for the
 * current DPI and theme. The DPI in use comes from the registered main form or, when GFiche is
 * null, from the primary monitor, so tests set one or the other before calling the code.
 * TControleEssai plays both controls and forms: scaling reads its DPI, while the initialisers
 * change its fields and fill its journal, which the tests then compare. The main form, the
 * monitors and the theme restriction are shared by the whole process and are put back after each
 * test.
 */
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"

#include <gtest/gtest.h>

#include <optional>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/CommunProduits/Affichage/Dessin/DPIEssai.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"

namespace
{
// A control of the class library, as the initialisers see it; it notes what is done to it.
class TControleEssai : public IControleInitialisable
{
public:
  int GetCurrentPPI() const override { return DPI; }
  bool EnConception() const override { return Conception; }
  void RetirerFondParent() override { Noter("fond parent retiré"); }
  void SetParentDoubleBuffered(bool AValeur) override { Noter(AValeur ? "double tampon parent" : "sans double tampon parent"); }
  void SetDoubleBuffered(bool AValeur) override { Noter(AValeur ? "double tampon" : "sans double tampon"); }
  TStyleElements GetStyleElements() const override { return Elements; }
  void SetStyleElements(TStyleElements AElements) override
  {
    Elements = AElements;
    Noter("éléments de style");
  }
  int GetLeft() const override { return Limites.Left; }
  int GetTop() const override { return Limites.Top; }
  // Not written to the journal, like SetColor and SetPixelsPerInch: the expected journals list
  // only the style calls, and these effects are checked through the fields.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override { Limites = Bounds(ALeft, ATop, AWidth, AHeight); }
  void SetColor(TColor ACouleur) override { Couleur = ACouleur; }
  TFont& Font() override { return Police; }
  void SetPixelsPerInch(int ADPI) override { PixelsPerInch = ADPI; }
  void RecreateWnd() override { Noter("fenêtre recréée"); }

  int DPI = 96;
  bool Conception = false;
  // All three elements at the start, so that a removal shows.
  TStyleElements Elements{seFont, seClient, seBorder};
  // A position other than zero shows that the initialisers change the size and keep the place.
  TRect Limites = Bounds(7, 9, 100, 50);
  TColor Couleur = clBtnFace;
  TFont Police;
  int PixelsPerInch = 0;
  std::vector<std::string> Journal;

private:
  void Noter(const std::string& ATexte) { Journal.push_back(ATexte); }
};

// The main form and the monitors played by the tests, put back at the end.
class AdaptationDPI : public ::testing::Test
{
protected:
  void SetUp() override
  {
    GFiche = nullptr;
    // The address of the pointer is registered, not the form, so a test can change or remove the
    // main form later just by assigning GFiche.
    FPrincipale.emplace(&GFiche);
    // Saved before Ecran replaces the list, otherwise TearDown would put back the test's own
    // monitors.
    FMoniteurs = Moniteurs();
    Ecran(96);
  }
  void TearDown() override
  {
    FPrincipale.reset();
    DefinirMoniteursHeadless(FMoniteurs);
    RestrictionsApiWindows().SansThemeZoneNCFenetres = false;
  }
  void Ecran(int ADPI)
  {
    // The primary monitor comes second, after one at negative coordinates that stays at 96. Code
    // that took the first monitor would give 96 instead of ADPI.
    DefinirMoniteursHeadless({{{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, 96, false}, {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, ADPI, true}});
  }
  void FichePrincipale(int ADPI)
  {
    FFiche.DPI = ADPI;
    GFiche = &FFiche;
  }

  // Static, so it outlives each fixture while FFiche does not. SetUp clears it so that it does not
  // point to the form of an earlier test.
  static inline const IControleDPI* GFiche = nullptr;
  TControleEssai FFiche;
  std::vector<TMoniteur> FMoniteurs;
  std::optional<TFichePrincipaleEssai> FPrincipale;
};

TEST_F(AdaptationDPI, Formules)
{
  struct TCas
  {
    int Valeur;
    int DPI;
    int Attendu;
  };
  // Value * DPI / 96, truncated towards zero: 13 at 120 is 16.25 and gives 16, -13 gives -16, and
  // 1 at 191 is 1.99 and still gives 1.
  const TCas Cas[] = {
    {13, 120, 16}, {-13, 120, -16}, {20, 144, 30}, {20, 120, 25}, {20, 110, 22},  {20, 96, 20},
    {-7, 96, -7},  {0, 144, 0},     {1, 191, 1},   {1, 192, 2},   {69, 168, 120}, {22, 72, 16},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(AdapterAuDPI(C.Valeur, C.DPI), C.Attendu) << C.Valeur << " à " << C.DPI;
}

TEST_F(AdaptationDPI, DPICourantFicheOuEcran)
{
  // Without a main form: the primary monitor, wherever it lies in the list.
  Ecran(144);
  EXPECT_EQ(PixelsPerInchEcran(), 144);
  EXPECT_EQ(DPICourant(), 144);
  EXPECT_EQ(AdapterAuDPICourant(20), 30);
  {
    // A registration holding null counts as no main form. It lasts for this block only; the cases
    // below need the fixture's registration back.
    TInscriptionService<IFichePrincipaleDPI> LAucune(nullptr);
    EXPECT_EQ(DPICourant(), 144);
  }

  struct TCas
  {
    int DPI;
    int Vingt;
    bool Au_dessus;
    int Coche;
  };
  // The menu check mark is not truncated like the other sizes: 15 at 120 is 18.75 and gives 19,
  // and 15 at 144 is 22.5 and gives 23.
  const TCas Cas[] = {{96, 20, false, 15}, {110, 22, true, 17}, {120, 25, true, 19}, {144, 30, true, 23}};
  for (const TCas& C : Cas) {
    FichePrincipale(C.DPI);  // the main form wins over the screen
    EXPECT_EQ(DPICourant(), C.DPI);
    EXPECT_EQ(AdapterAuDPICourant(20), C.Vingt) << C.DPI;
    EXPECT_EQ(HauteurSaisieStandard(), C.Vingt) << C.DPI;
    EXPECT_EQ(EstAuDessusDe96DPI(), C.Au_dessus) << C.DPI;
    EXPECT_EQ(HauteurCocheMenu(), C.Coche) << C.DPI;
  }
  EXPECT_EQ(AdapterAuDPICourant(13), 19);  // 19.5 truncated

  // With neither a form nor a monitor, the DPI falls back to 96.
  DefinirMoniteursHeadless({});
  GFiche = nullptr;
  EXPECT_EQ(DPICourant(), 96);
}

TEST_F(AdaptationDPI, AdaptationALaPolice)
{
  // At 96 DPI the value itself, whatever the real height of the font's "0".
  for (int v : {0, 14, 100, -7})
    EXPECT_EQ(AdapterALaPolice(v), v);
  // Above, the font's height at that DPI decides: about the DPI's ratio.
  FichePrincipale(192);
  // The plain ratio would give 280. The result depends on the real height of the font, so only a
  // range around it is checked.
  int LDouble = AdapterALaPolice(140);
  EXPECT_GE(LDouble, 240);
  EXPECT_LE(LDouble, 320);
  FichePrincipale(120);
  EXPECT_LE(AdapterALaPolice(140), LDouble);
  EXPECT_EQ(AdapterALaPolice(0), 0);
}

TEST_F(AdaptationDPI, TailleCible)
{
  TControleEssai LCoche;
  LCoche.DPI = 120;
  TTailleCibleDPI LTaille = TTailleCibleDPI::Create(&LCoche);
  EXPECT_EQ(LTaille.DPILargeur, 120);
  EXPECT_EQ(LTaille.DPIHauteur, 120);
  EXPECT_EQ(LTaille.Largeur, 0);
  EXPECT_EQ(LTaille.Hauteur, 0);
  EXPECT_EQ(LTaille.Controle, &LCoche);

  // Each setter records the control's DPI at that moment, and the getters scale from that pair.
  LCoche.DPI = 96;
  LTaille.SetLargeur(100);
  LTaille.SetHauteur(13);
  EXPECT_EQ(LTaille.DPILargeur, 96);
  LCoche.DPI = 144;
  EXPECT_EQ(LTaille.GetLargeur(), 150);
  EXPECT_EQ(LTaille.GetHauteur(), 19);
  LCoche.DPI = 120;
  // Worked out from the 13 given at 96, not from the last result: 13 * 120 / 96 is 16.25, while
  // going through the 19 read at 144 would give 15.
  EXPECT_EQ(LTaille.GetHauteur(), 16);
  LTaille.SetHauteur(16);  // given again at 120: read back at 96 as 12.8, truncated
  LCoche.DPI = 96;
  EXPECT_EQ(LTaille.GetHauteur(), 12);

  // While designing the size is the one given; once shown it holds at 96 DPI.
  LCoche.Conception = true;
  LTaille.SetLargeur(40);
  // A recorded DPI of 0 marks a size given while designing. It is returned as it is in that state,
  // then read as a size at 96 once shown: 40 at 144 gives 60.
  EXPECT_EQ(LTaille.DPILargeur, 0);
  LCoche.DPI = 144;
  EXPECT_EQ(LTaille.GetLargeur(), 40);
  LCoche.Conception = false;
  EXPECT_EQ(LTaille.GetLargeur(), 60);

  // Without a control there is no DPI to scale to, and the size comes back unchanged.
  TTailleCibleDPI LSansControle = TTailleCibleDPI::Create(nullptr);
  LSansControle.SetLargeur(20);
  EXPECT_EQ(LSansControle.GetLargeur(), 20);
}

TEST_F(AdaptationDPI, InitialisationDesControles)
{
  // The journals are compared whole, so the order of these calls counts as well as their presence.
  const std::vector<std::string> LStyle = {"fond parent retiré", "sans double tampon parent", "sans double tampon", "éléments de style"};
  TControleEssai LSaisie;
  InitialiserControleSaisie(&LSaisie, {seBorder});
  EXPECT_EQ(LSaisie.Journal, LStyle);
  EXPECT_EQ(LSaisie.Elements, TStyleElements{seBorder});
  EXPECT_EQ(LSaisie.Limites, Bounds(7, 9, 60, 20));

  TControleEssai LBouton;
  InitialiserBouton(&LBouton);
  EXPECT_EQ(LBouton.Journal, LStyle);
  EXPECT_EQ(LBouton.Elements, (TStyleElements{seClient, seBorder}));
  EXPECT_EQ(LBouton.Limites, Bounds(7, 9, 69, 22));

  TControleEssai LAutre;
  // Applies the style alone: unlike the two initialisers above, it leaves the size as it was.
  AppliquerStyleElements(&LAutre, {});
  EXPECT_EQ(LAutre.Journal, LStyle);
  EXPECT_TRUE(LAutre.Elements.EstVide());
  EXPECT_EQ(LAutre.Limites, Bounds(7, 9, 100, 50));

  // A null control is accepted and ignored by all four functions.
  AppliquerStyleElements(nullptr, {});
  InitialiserControleSaisie(nullptr, {});
  InitialiserBouton(nullptr);
  InitialiserSkinFiche(nullptr);
}

TEST_F(AdaptationDPI, InitialisationDesFiches)
{
  const std::vector<std::string> LStyle = {"fond parent retiré", "sans double tampon parent", "sans double tampon", "éléments de style"};
  TThemeEssai LTheme;
  TControleEssai LFiche;
  // Bold beforehand, to show that the initialiser resets the style of the font and not only its
  // name and height.
  LFiche.Police.SetStyle({fsBold});
  InitialiserSkinFiche(&LFiche);
  EXPECT_EQ(LFiche.Couleur, 0xF8F8F8);
  EXPECT_EQ(LFiche.Elements, TStyleElements{seBorder});
  EXPECT_EQ(LFiche.Journal, LStyle);  // not recreated
  EXPECT_EQ(LFiche.PixelsPerInch, 96);
  EXPECT_EQ(LFiche.Police.GetName(), "Arial");
  EXPECT_EQ(LFiche.Police.GetHeight(), -11);
  EXPECT_TRUE(LFiche.Police.GetStyle().EstVide());
  EXPECT_EQ(LFiche.Police.GetColor(), clWindowText);

  // Frames the system leaves unthemed: no style elements, and the window recreated only when
  // that changes them.
  RestrictionsApiWindows().SansThemeZoneNCFenetres = true;
  LTheme.Sombre(true);
  TControleEssai LNonTheme;
  InitialiserSkinFiche(&LNonTheme);
  EXPECT_TRUE(LNonTheme.Elements.EstVide());
  std::vector<std::string> LRecreee = LStyle;
  LRecreee.push_back("fenêtre recréée");
  EXPECT_EQ(LNonTheme.Journal, LRecreee);
  EXPECT_EQ(LNonTheme.Couleur, clBlack);
  EXPECT_EQ(LNonTheme.Police.GetColor(), clWhite);

  // On the second call the style elements are already empty, so nothing changes and the window is
  // not recreated. The four style calls are made again all the same.
  LNonTheme.Journal.clear();
  InitialiserSkinFiche(&LNonTheme);
  EXPECT_EQ(LNonTheme.Journal, LStyle);
}
}  // namespace
