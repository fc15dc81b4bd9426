/*
 * Checks the print option classes: default values, what EcrireProps writes into a property tree
 * and LireProps takes back, unit conversions, copies by Assign and the protection of the PDF
 * password. The fixture points the configuration folder at a temporary one and installs a unit
 * converter set to 600 dpi, so the pixel figures do not hang on a real printer. Round trips go
 * through AllerRetour, which compares trees flattened by Feuilles; as that leaves the password
 * out, password values are checked apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Securite/ProtectionUtilisateur.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

namespace
{
namespace fs = std::filesystem;

// Every leaf of a tree as "type:value", by path; the protected password differs at each
// writing (a fresh nonce) and is compared by what it reads as.
std::map<std::string, std::string> Feuilles(const TProprietes& AArbre)
{
  // Keyed by path, so two trees compare equal whatever order the enumerator visits them in. The
  // type is part of the text: an integer 7 and a cardinal 7 give different leaves though both
  // print as 7.
  std::map<std::string, std::string> LFeuilles;
  for (TEnumerateurProprietes e(AArbre); e.MoveNext();) {
    TypeCoupleEnumere c = e.Current();
    if (c.PathProp == "PDFMdP")
      continue;
    const TypeValeurProp& v = c.ValeurProp;
    std::string LTexte;
    switch (v.TypeProp) {
      case tvInteger: LTexte = std::to_string(v.VInteger); break;
      case tvCardinal: LTexte = std::to_string(v.VCardinal); break;
      // Six decimals are kept, so 1.00000001 and 1.0 compare as equal here.
      case tvDouble: LTexte = std::to_string(v.VDouble); break;
      case tvBoolean: LTexte = v.VBoolean ? "vrai" : "faux"; break;
      case tvString: LTexte = v.VString; break;
      // A leaf of any other type is compared by its path and type, not by its value.
      default: LTexte = "?";
    }
    LFeuilles[c.PathProp] = std::to_string(v.TypeProp) + ":" + LTexte;
  }
  return LFeuilles;
}

// Options are read and written at 600 dpi, in a configuration folder of the test's own (the
// user's key of the PDF password).
class OptionsImpression : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer to a
    // literal.
    char LModele[] = "/tmp/vn_optionsimpXXXXXX";
    FDossier = mkdtemp(LModele);
    // Set before the test body runs: the user's key is kept under this folder, and writing a
    // password must not touch the real one.
    setenv("XDG_CONFIG_HOME", FDossier.c_str(), 1);
    FDetente = std::make_unique<TDetenteConvertisseur>(this, std::make_unique<TConvertisseurUnitesImp>(ghcManuel));
    // Gives the converter in force the resolution the margin tests count on: 1 cm is 600 / 2.54 =
    // 236.2 px, hence their 236.
    ConvertisseurCourant()->SetPixelsPerInchPrinter({600, 600});
  }
  void TearDown() override
  {
    // The converter is released while the window layer is still up, in the reverse order of SetUp.
    FDetente.reset();
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(FDossier);
    FinaliserFenetres();
  }

  // Written, read into a new object, written again: the same tree.
  template <typename T>
  T AllerRetour(const T& AOptions)
  {
    // Equal trees do not show a field that neither EcrireProps nor LireProps handles, so the
    // reread object is returned and callers check the fields that matter on it. T must be default
    // constructible: LLu starts from the defaults.
    TProprietes LArbre, LRelu;
    AOptions.EcrireProps(LArbre);
    T LLu;
    LLu.LireProps(LArbre);
    LLu.EcrireProps(LRelu);
    EXPECT_EQ(Feuilles(LArbre), Feuilles(LRelu));
    return LLu;
  }

  std::string FDossier;
  std::unique_ptr<TDetenteConvertisseur> FDetente;
};
}  // namespace

// Print options ------------------------------------------------------------------------------------

TEST_F(OptionsImpression, ValeursParDefautDUnRapport)
{
  TOptionsRapport o;
  // The conditions are evaluated while the table is built, before o is changed further down; the
  // label names the default that fails.
  const std::pair<const char*, bool> LCas[] = {
    {"paysage", o.Orientation == poLandscape},
    {"marges de 1 cm", o.MargesPage == Impression::TMarges(1.0, 1.0, 1.0, 1.0)},
    {"date", o.AvecDate},
    {"numéro de page", o.AvecPage},
    {"pied", o.AvecPied},
    {"nom d'établissement", o.AvecNomEtab},
    {"sans base", !o.AvecBase},
    {"zoom portrait 100", o.GetZoomApercu(poPortrait) == 100},
    {"zoom paysage 100", o.GetZoomApercu(poLandscape) == 100},
    {"entête et pied 0,5 cm", o.TaillesEnteteEtPied == TMargesHautEtBas(0.5, 0.5)},
    {"marge du pied 0,3 cm", o.MargePiedPage == TMargeVerticale(0.3)},
    {"police Arial 8/5", o.PoliceEntete == TPoliceImpression("Arial", 8, 5)},
    {"une répétition", o.NbRepetitionsPourMassicotage == 1},
    {"copyright", o.AvecCopyright},
    {"sortie permise", !o.InterdireSortie},
    {"entête présente", o.EnTetePagePresente()},
  };
  for (const auto& [LNom, LVrai] : LCas)
    EXPECT_TRUE(LVrai) << LNom;
  // Blanks do not count as a header: with date and page number off, two spaces leave it absent
  // even though AvecNomEtab is still on, and real text brings it back.
  o.AvecDate = o.AvecPage = false;
  o.EnteteGauche = "  ";
  EXPECT_FALSE(o.EnTetePagePresente());
  o.EnteteGauche = "Lycée Jean Moulin";
  EXPECT_TRUE(o.EnTetePagePresente());
  // The slash in "2e/3e" would otherwise be taken for a folder separator once the job name serves
  // as a file name.
  o.NomDuJob = "Relevé: 2e/3e";
  EXPECT_EQ(o.NomDuJobPourNomFichier().find_first_of(":/"), std::string::npos);
}

TEST_F(OptionsImpression, LesOptionsSEcriventEtSeRelisent)
{
  TOptionsRapport r;
  r.Orientation = poPortrait;
  r.AvecDate = false;
  r.AvecBase = r.AvecPhoto = true;
  // The empty middle line must survive: a footer is a list of lines, and dropping the blank one
  // would move the third up.
  r.Pied = {"Première ligne", "", "Troisième"};
  // Four different sides, so that two margins swapped between writing and reading would show.
  r.MargesPage = Impression::TMarges(1.5, 2.0, 0.5, 3.25);
  r.PolicePied = TPoliceImpression("Courier New", 10, 6);
  r.SetZoomApercu(poLandscape, 75);
  // The job name belongs to one print run and is not part of the written tree, so the reread
  // object does not get it back.
  r.NomDuJob = "non enregistré";
  TOptionsRapport rl = AllerRetour(r);
  EXPECT_EQ(rl.Pied, r.Pied);
  EXPECT_EQ(rl.MargesPage, r.MargesPage);
  EXPECT_EQ(rl.GetZoomApercu(poLandscape), 75);
  EXPECT_EQ(rl.NomDuJob, "");

  TOptionsImprimable i;
  i.GestionRenvois = impRenvoisCumulesALaFin;
  i.Police = TPoliceImpression("Calibri", 9, 4);
  i.RenduTitre.Police = TPoliceImpression("Arial", 14, 6);
  i.IdentModelePied = 7;
  i.IdentModeleEnteteEtab = 3;
  TOptionsImprimable il = AllerRetour(i);
  EXPECT_EQ(il.GestionRenvois, impRenvoisCumulesALaFin);
  EXPECT_EQ(il.RenduTitre.Police, i.RenduTitre.Police);
  EXPECT_EQ(il.IdentModelePied, 7u);

  TOptionsCibleImprimante p;
  p.CopiesTriees = p.NoirEtBlanc = true;
  p.FormatPapier = DMPAPER_A3;
  EXPECT_EQ(AllerRetour(p).FormatPapier, DMPAPER_A3);

  TOptionsCibleImage g;
  // A custom width in pixels goes through the tree and must come back within an equal TRenduImage.
  g.RenduImage.SetTailleDocumentPersonnaliseX(800);
  EXPECT_EQ(AllerRetour(g).RenduImage, g.RenduImage);

  TOptionsCiblePDF f;
  f.SetUnDocumentParRessource(true);
  f.PDFProtegeParMdp = true;
  f.PDFMotDePasse = "Sésame 42";
  f.OuvertureDossier = true;
  TOptionsCiblePDF fl = AllerRetour(f);
  // Feuilles skips PDFMdP, so the tree comparison says nothing of the password; this line checks
  // its round trip, accent and space included.
  EXPECT_EQ(fl.PDFMotDePasse, "Sésame 42");
  EXPECT_TRUE(fl.GetUnDocumentParRessource());
  EXPECT_EQ(fl.RenduImage, f.RenduImage);

  TOptionsCibleMaileva m;
  EXPECT_EQ(AllerRetour(m).RenduImage.GetFormatDocument(), impA4);
}

TEST_F(OptionsImpression, LectureDesSeulesClesPresentesEtDesTypesAttendus)
{
  TOptionsRapport o;
  // Set away from the default of 100: a read that reset absent keys would bring 100 back, while
  // the expected 150 shows that a missing key leaves the field alone.
  o.SetZoomApercu(poLandscape, 150);
  TProprietes LArbre;
  LArbre.Affecter("ZoomApercu.Portrait", 60);
  o.LireProps(LArbre);
  EXPECT_EQ(o.GetZoomApercu(poPortrait), 60);
  EXPECT_EQ(o.GetZoomApercu(poLandscape), 150);

  // The keys before the wrong one are read, the ones after are not.
  TProprietes LMauvais;
  LMauvais.Affecter("Orientation", 0);
  LMauvais.Affecter("Page.Entete.NomBase", true);
  LMauvais.Affecter("Page.Entete.Date", std::string("oui"));
  LMauvais.Affecter("Page.Marges.Haut", 4.0);
  TOptionsRapport m;
  // The throw comes at the date, a string where a boolean is expected, and nothing is rolled back.
  // The object is left half read: portrait instead of the default landscape, the base name on, but
  // a top margin still at 1.0 and not 4.0.
  EXPECT_THROW(m.LireProps(LMauvais), EExceptionProprieteTypeMismatch);
  EXPECT_EQ(m.Orientation, poPortrait);
  EXPECT_TRUE(m.AvecBase);
  EXPECT_EQ(m.MargesPage.Haut(), 1.0);

  // An older footer model of another type is passed over; the header model must be a number.
  TProprietes LModeles;
  LModeles.Affecter("Pied.IdentModelePied", std::string("12"));
  TOptionsImprimable i;
  EXPECT_NO_THROW(i.LireProps(LModeles));
  EXPECT_EQ(i.IdentModelePied, 0u);
  // The footer string is still in the tree and was accepted just above, so the throw can come only
  // from the header key added here.
  LModeles.Affecter("Entete.IdentModeleEnteteEtablissement", std::string("3"));
  EXPECT_THROW(i.LireProps(LModeles), EExceptionProprieteTypeMismatch);
}

TEST_F(OptionsImpression, MargesEnPixels)
{
  // 1 cm at 600 dpi is 236.2 px, rounded to 236 on each side.
  Impression::TMarges m(1.0, 1.0, 1.0, 1.0);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(m.ValeurEnPixels(i), 236) << i;
  EXPECT_DOUBLE_EQ(m.GaucheEnMillimetres(), 10.0);
  // Writing one side in pixels keeps the length of the others.
  m.SetGaucheEnPixels(50);
  // The unit belongs to the whole object, so setting one side in pixels converts the three others:
  // their 1 cm becomes 236 px instead of being read as 1 px.
  EXPECT_EQ(m.GetUnite(), impPixel);
  EXPECT_EQ(m.GaucheEnPixels(), 50);
  EXPECT_EQ(m.HautEnPixels(), 236);
  EXPECT_EQ(Impression::TMarges(1, 1, 1, 1, impInch).DroiteEnPixels(), 600);

  // Stored in centimetres, they read back as the same pixels.
  TOptionsRapport o;
  o.MargesPage = m;
  TProprietes LArbre;
  o.EcrireProps(LArbre);
  // 50 px / 600 * 2.54 = 0.2117 cm.
  EXPECT_NEAR(LArbre.GetAvecException("Page.Marges.Gauche").EnDouble(), 0.2117, 0.0001);
  TOptionsRapport l;
  l.LireProps(LArbre);
  // The centimetres are stored with enough decimals to round back to the pixel they came from: 236
  // px is 0.99907 cm, which gives 236 again and not 235.
  EXPECT_EQ(l.MargesPage.GaucheEnPixels(), 50);
  EXPECT_EQ(l.MargesPage.HautEnPixels(), 236);
  EXPECT_EQ(l.MargesPage.BasEnPixels(), 236);
}

TEST_F(OptionsImpression, TailleDUnDocumentImage)
{
  TRenduImage r;
  TConvertisseurUnitesImp e(ghcEcran);
  struct TCas
  {
    int Demande, Obtenue;
  };
  // A custom size is held between 10 mm and 700 mm at screen resolution: 5 px is raised to the
  // lower bound, 100000 px brought down to the upper one, and 500 px kept. The bounds are computed
  // with a screen converter because their pixel values follow the resolution.
  const TCas LCas[] = {{5, e.MillimetresEnPixelsEcranX(10)}, {100000, e.MillimetresEnPixelsEcranX(700)}, {500, 500}};
  for (const TCas& c : LCas) {
    r.SetTailleDocumentPersonnaliseX(c.Demande);
    EXPECT_EQ(r.TailleDocumentPersonnaliseX(), c.Obtenue) << c.Demande;
  }
  // The figures are tenths of a millimetre, 210 by 297 mm, and the custom width of 500 px set by
  // the loop does not change them.
  EXPECT_EQ(r.TailleDocumentMM(), (TSize{2100, 2970}));
  r.SetFormatDocument(impA5);
  EXPECT_EQ(r.TailleDocumentPixel(), (TSize{e.MillimetresEnPixelsEcranX(148), e.MillimetresEnPixelsEcranY(210)}));

  // The older layout kept the image keys under "ImageHTML".
  TOptionsCibleImage LActuel, LAncien;
  LActuel.RenduImage.SetFormatDocument(impA3);
  LActuel.RenduImage.SetTailleDocumentPersonnaliseY(400);
  TProprietes LArbre, LArbreAncien;
  LActuel.EcrireProps(LArbre);
  // Copies the four keys, which now sit at the root of the tree, to the older path and nowhere
  // else, so LireProps can find them only there.
  for (const char* k : {"FormatDocument", "TailleDocumentPersonnaliseX", "TailleDocumentPersonnaliseY", "UniteDocumentPersonnalise"})
    LArbreAncien.Affecter(std::string("ImageHTML.") + k, LArbre.GetAvecException(k));
  LAncien.LireProps(LArbreAncien);
  EXPECT_EQ(LAncien.RenduImage, LActuel.RenduImage);
}

TEST_F(OptionsImpression, LimitesDePagesEtAffectations)
{
  TOptionsCibleImprimante p;
  // With one document per resource a first-page limit has no effect and reads as 0. The limit is
  // set again once the option is off, so the test does not say whether the earlier 3 was
  // remembered.
  p.SetUnDocumentParRessource(true);
  p.SetLimiteNumeroPremierePage(3);
  EXPECT_EQ(p.GetLimiteNumeroPremierePage(), 0);
  p.SetUnDocumentParRessource(false);
  p.SetLimiteNumeroPremierePage(3);
  EXPECT_EQ(p.GetLimiteNumeroPremierePage(), 3);

  p.FormatPapierDisponible = {{"A4", DMPAPER_A4}, {"Lettre", DMPAPER_LETTER}};
  p.NbCopies = 4;
  TOptionsCibleImprimante q;
  q.Assign(p);
  // Assigned twice on purpose: the list of paper formats must be replaced by the second copy, not
  // added to.
  q.Assign(p);
  EXPECT_EQ(q.FormatPapierDisponible, p.FormatPapierDisponible);
  EXPECT_EQ(q.NbCopies, 4);
  EXPECT_EQ(q.GetLimiteNumeroPremierePage(), 0) << "les limites ne se copient pas";

  // A source of another class copies nothing.
  TOptionsCiblePDF f;
  f.Repertoire = "/tmp/pdf";
  TOptionsCibleImage g;
  // The flag sits in the part that f shares with g. Checking it after the throw shows that the
  // class is tested before anything is copied, the shared part included.
  f.DeclencherAlerteCible = true;
  EXPECT_THROW(f.Assign(g), EInvalidCast);
  EXPECT_THROW(q.Assign(f), EInvalidCast);
  EXPECT_EQ(f.Repertoire, "/tmp/pdf");
  EXPECT_TRUE(f.DeclencherAlerteCible);
  TOptionsCiblePDF h;
  h.Assign(f);
  EXPECT_EQ(h.Repertoire, "/tmp/pdf");
  g.Assign(f);  // a derived source is one of the class
  EXPECT_TRUE(g.DeclencherAlerteCible);
  EXPECT_EQ(g.RenduImage.GetFormatDocument(), impPersonnalise);
}

TEST_F(OptionsImpression, MargesNonImprimablesDeLImprimante)
{
  {
    // The block ends this printerless service before the next one is installed. Without a printer
    // the unprintable margins are those of a default TMarges.
    TImprimantesFactices LAucune({});
    TOptionsCibleImprimante p;
    EXPECT_EQ(p.MargesNonImprimable, Impression::TMarges());
  }
  // Media sizes and margins are in hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm,
  // and 420 is 4.2 mm.
  TImprimantesFactices LImprimantes({{"Bureau", true}});
  // 4.2 mm at the left, 5 mm at the top, as the spooler lists them.
  LImprimantes.Service().MediasParImprimante["Bureau"] = {{"iso_a4_210x297mm", "A4", 21000, 29700, 420, 500, 420, 500}};
  // Built after the media list is filled in, since its margins are read straight away with no call
  // to refresh them.
  TOptionsCibleImprimante p;
  // 4.2 mm: 99 px at 600 dpi, 41.9 tenths, taken up to 42; 5 mm: 118 px, 49.9 tenths, 50.
  EXPECT_EQ(p.MargesNonImprimable, Impression::TMarges(0.42, 0.5, 0.42, 0.5));
}

// The PDF password ---------------------------------------------------------------------------------

TEST_F(OptionsImpression, LeMotDePassePDFNEstJamaisEnClair)
{
  TOptionsCiblePDF f;
  f.PDFMotDePasse = "Sésame 42";
  TProprietes LArbre;
  f.EcrireProps(LArbre);
  // Kept for the last check too, which cuts it just after the first colon to reuse its mark in
  // front of unreadable bytes.
  const std::string LStocke = LArbre.GetAvecException("PDFMdP").EnString();
  EXPECT_EQ(LStocke.find("Sésame"), std::string::npos);
  EXPECT_NE(LStocke, "");

  // A clear value of an earlier version is read, then written back protected.
  TProprietes LAncien;
  LAncien.Affecter("PDFMdP", std::string("ancien"));
  TOptionsCiblePDF a;
  a.LireProps(LAncien);
  EXPECT_EQ(a.PDFMotDePasse, "ancien");
  TProprietes LReecrit;
  a.EcrireProps(LReecrit);
  EXPECT_EQ(LReecrit.GetAvecException("PDFMdP").EnString().find("ancien"), std::string::npos);
  EXPECT_EQ(LireMotDePassePDF(LReecrit.GetAvecException("PDFMdP").EnString()), "ancien");

  // Under a key made afresh (another user, another machine) it reads as no password.
  fs::remove(FichierCleUtilisateur());
  TOptionsCiblePDF b;
  // A value put there beforehand tells two cases apart: a password that cannot be deciphered
  // clears the field, whereas a key absent from the tree would leave "garde".
  b.PDFMotDePasse = "garde";
  EXPECT_NO_THROW(b.LireProps(LArbre));
  EXPECT_EQ(b.PDFMotDePasse, "");
  // Bytes that are not Base64 after the mark, likewise.
  EXPECT_EQ(LireMotDePassePDF(LStocke.substr(0, LStocke.find(':') + 1) + "%%%"), "");
}
