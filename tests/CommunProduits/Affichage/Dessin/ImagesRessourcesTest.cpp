/*
 * Follows pictures from the resource bundle to the screen: lookup through the index, loading
 * adapted to the DPI, cloning, cutting strips of button states, resizing, and the cache service.
 * ChargerPngRessource is the usual way in, and most later tests start from the picture it returns.
 * Three things are shared by the whole process: the DPI set through TDPIEssai, the bundle folder
 * redirected by TBundleEssai and the dictionary of extensions. A test that needs one of them sets
 * it before loading, because the result depends on its value at that moment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImagesEssais.h"
#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Dessin/VnWicImage.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "tests/CommunProduits/Affichage/Dessin/DPIEssai.h"

namespace fs = std::filesystem;

namespace
{
// A strip of six 16 × 16 states whose pixels tell where they come from: red = x, green = y,
// blue = 100 + state, alpha = 4 × x + 3 (never 0, so that colours survive the premultiplying).
std::unique_ptr<TVnPngImage> BandeEssai()
{
  TBitmap B(96, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 96; ++x) {
      // % binds tighter than |, so the top bit is set last and alpha never falls below 128: x = 0
      // gives 3 | 0x80 = 131. Blue alone tells the state: x = 32 is the first column of state 2
      // and gives 102.
      uint32_t a = (4 * x + 3) % 256 | 0x80, r = x, g = y * 10, b = 100 + x / 16;
      // Scan lines hold colours already multiplied by alpha. With x = 32 and alpha 131, red is
      // stored as 32 * 131 / 255 = 16. The rounding down costs less than one unit, which dividing
      // by an alpha of at least 128 can double, hence the tolerance of 2 where colours are
      // compared.
      B.ScanLine(y)[x] = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
    }
  B.Modifie();
  auto LBande = std::make_unique<TVnPngImage>();
  // Passing through PNG bytes gives the strip the colour type of a loaded file, which the cutting
  // depends on.
  LBande->LoadFromBytes(EncoderPng(B));
  LBande->SetNomRessource("BandeEssai");
  return LBande;
}

// The checkout's test pictures: from $VN_SOURCES (CTest sets it), else from a folder above the
// program, where a build tree inside the checkout sits.
fs::path DossierDonnees()
{
  const fs::path LRelatif = fs::path("tests") / "CommunProduits" / "Affichage" / "Dessin" / "Donnees";
  // A variable that is set but empty counts as unset; it would otherwise give a relative path that
  // hides the search below.
  if (const char* LSources = std::getenv("VN_SOURCES"); LSources && *LSources)
    return fs::path(LSources) / LRelatif;
  std::error_code e;
  // The error code keeps a failed read from throwing: the path is then empty, the loop does not
  // run, and the relative path is returned.
  for (fs::path P = fs::read_symlink("/proc/self/exe", e).parent_path(); !P.empty(); P = P.parent_path()) {
    if (fs::is_directory(P / LRelatif, e))
      return P / LRelatif;
    // The parent of the root is the root itself, so without this stop the loop would never end.
    if (P == P.root_path())
      break;
  }
  return LRelatif;
}

// A bundle of its own for the cases the real one does not hold; the real one again at the end.
class TBundleEssai
{
public:
  TBundleEssai()
  {
    // The process number keeps test programs that run at the same time out of each other's folder.
    FDossier = fs::temp_directory_path() / ("bundle-essai-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
  }
  ~TBundleEssai()
  {
    // Lookups leave this folder before it is deleted, so that later tests do not search a folder
    // that is gone.
    DefinirDossierRessourcesImages("");
    std::error_code e;
    // The overload with an error code, because a destructor must not let an exception out.
    fs::remove_all(FDossier, e);
  }
  void Ecrire(const std::string& ANom, const std::vector<uint8_t>& AOctets)
  {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // method returns. Binary mode keeps the bytes as they are.
    std::ofstream(FDossier / ANom, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  }
  void Index(const std::string& ATexte)
  {
    std::ofstream(FDossier / "Index.txt") << ATexte;
    // Only from here do lookups use this folder; a test that writes files alone still reads the
    // real bundle. The index is written first so that it is there when the folder becomes current.
    DefinirDossierRessourcesImages(FDossier.string());
  }
  fs::path FDossier;
};

TEST(RessourcesImages, BundleTrouveDepuisLeProgrammeSansEgardALaCasse)
{
  std::vector<uint8_t> LOctets;
  ASSERT_TRUE(TrouverRessourceImage("CocheVerte", triPng, LOctets)) << DossierRessourcesImages();
  EXPECT_TRUE(EstPng(LOctets.data(), LOctets.size()));
  EXPECT_TRUE(TrouverRessourceImage("COCHEVERTE", triPng, LOctets));
  // The type is part of the lookup: a name known as PNG is not found as JPEG.
  EXPECT_FALSE(TrouverRessourceImage("CocheVerte", triJpeg, LOctets));
  EXPECT_FALSE(TrouverRessourceImage("Absente", triPng, LOctets));
  // Two ways to report an absent resource: TrouverRessourceImage returns false, LireRessourceImage
  // throws.
  EXPECT_THROW(LireRessourceImage("Absente", triPng), EResNotFound);
  std::vector<std::string> LNoms = NomsRessourcesImages(triPng);
  for (const char* LNom : {"CocheVerte", "CocheCroixRouge", "SystemeRechercher", "ConsoleListeServeur", "ImpPortrait", "ImpPaysage",
                           "ImpParametres", "IconeBouclier", "BandeEtatsBouton"})
    EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), LNom), LNoms.end()) << LNom;
  // the framed check boxes of the list cells, both sizes; the empty inactive one of normal size
  // keeps its lower-case initial
  for (const char* LNom : {"CocheVerteAvecCadre", "CocheGriseAvecCadre", "CocheVideAvecCadre", "CocheCocheeInactiveAvecCadre",
                           "CocheCocheeGriseInactiveAvecCadre", "cocheInactiveAvecCadre"}) {
    EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), LNom), LNoms.end()) << LNom;
    // The small size adds "Petit" to the name, except for the one with the lower-case initial,
    // whose small version starts with a capital.
    const std::string LPetite = std::string(LNom) == "cocheInactiveAvecCadre" ? "CocheInactiveAvecCadrePetit" : std::string(LNom) + "Petit";
    EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), LPetite), LNoms.end()) << LPetite;
  }
}

TEST(RessourcesImages, IndexNeFaitLireQueLesFichiersDuDossier)
{
  TBundleEssai LBundle;
  TBitmap LPetite(2, 2);
  LBundle.Ecrire("a.png", EncoderPng(LPetite));
  LBundle.Ecrire("photo.jpg", EncoderJpeg(LPetite));
  // A row is a name, a type and a file name separated by tabs, with either line ending. Rows that
  // lead out of the folder or into a subfolder, have an unknown type or lack fields are skipped
  // without stopping the reading: Photo, after several of them, is still found.
  LBundle.Index("# commentaire\r\nA\tPNG\ta.png\r\nDehors\tPNG\t../a.png\nSousDossier\tPNG\tx/a.png\nInconnu\tGIF\ta.png\n"
                "Photo\tJPEG\tphoto.jpg\nPerdu\tPNG\tmanque.png\nincomplete\n");
  std::vector<uint8_t> LOctets;
  EXPECT_TRUE(TrouverRessourceImage("a", triPng, LOctets));
  EXPECT_FALSE(TrouverRessourceImage("Dehors", triPng, LOctets));
  EXPECT_FALSE(TrouverRessourceImage("SousDossier", triPng, LOctets));
  EXPECT_FALSE(TrouverRessourceImage("Inconnu", triPng, LOctets));
  // Named but missing: a failure that says so, not an absent resource.
  EXPECT_THROW(TrouverRessourceImage("Perdu", triPng, LOctets), EResNotFound);
  std::unique_ptr<TJPEGImage> LPhoto = ChargerJpegRessource("Photo");
  EXPECT_EQ(LPhoto->Width(), 2);
  // "A" exists, but as PNG, so asking for a JPEG of that name fails like an absent one.
  EXPECT_THROW(ChargerJpegRessource("A"), EResNotFound);
}

TEST(VnPngImage, ChargementAdapteAuDPI)
{
  struct TCas
  {
    int DPI;
    int Cote;
    bool Agrandie;
  } Cas[] = {{96, 16, false}, {72, 16, false}, {120, 20, true}, {144, 24, true}, {192, 32, true}};
  // The picture is 16 pixels wide at 96 DPI, so 120 DPI gives 16 * 120 / 96 = 20. Below 96 it is
  // not reduced: 72 DPI still gives 16.
  for (const TCas& C : Cas) {
    // Must come before the load, which is where the size is adapted.
    TDPIEssai LDPI(C.DPI);
    std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource("CocheVerte");
    EXPECT_EQ(LImage->Width(), C.Cote) << C.DPI;
    EXPECT_EQ(LImage->Height(), C.Cote) << C.DPI;
    EXPECT_EQ(LImage->GetUpscaled(), C.Agrandie) << C.DPI;
    // The count is 1 even where the size did not change, so it does not tell whether the picture
    // was enlarged; GetUpscaled does.
    EXPECT_EQ(LImage->GetUpscaleCnt(), 1) << C.DPI;
    EXPECT_EQ(LImage->GetNomRessource(), "CocheVerte");
    std::unique_ptr<TVnPngImage> LSans = LImage->CloneNoDPI();
    // This clone is back at 16 pixels whatever the DPI, with a count of 0, while CloneDPI below
    // keeps the adapted size.
    EXPECT_EQ(LSans->Width(), 16) << C.DPI;
    EXPECT_EQ(LSans->GetUpscaleCnt(), 0);
    std::unique_ptr<TVnPngImage> LAvec = LImage->CloneDPI();
    EXPECT_EQ(LAvec->Width(), C.Cote) << C.DPI;
    EXPECT_EQ(LAvec->GetNomRessource(), "CocheVerte");
  }
}

TEST(VnPngImage, RessourceAbsenteDonneLeCarreRouge)
{
  std::unique_ptr<TVnPngImage> LImage;
  // Unlike the JPEG loader, this one does not throw on an unknown name: it gives an opaque red
  // square, so callers always have a picture to draw.
  ASSERT_NO_THROW(LImage = ChargerPngRessource("Inexistante"));
  ASSERT_NE(LImage, nullptr);
  EXPECT_EQ(LImage->Width(), CoteSubstitutImage);
  EXPECT_EQ(LImage->Height(), CoteSubstitutImage);
  EXPECT_EQ(LImage->Pixel(10, 10), clRed);
  EXPECT_EQ(LImage->Alpha(0, 19), 255);
}

// Treatment double: loads another resource and paints a mark on the picture, counting calls and
// noting the DPI of the canvas font at each.
class TTraitementEssai : public TObjetInterfacable, public ITraitementImage
{
  VN_CLASSE(TTraitementEssai, TObjetInterfacable, ITraitementImage)
public:
  void AppliquerTraitement(TCanvas& ACanvas, const TRect& ARect) override
  {
    ++Appels;
    DPIPolice = ACanvas.Font().GetPixelsPerInch();
    ACanvas.Brush().SetColor(clBlue);
    // Marks only the top-left pixel, so that the rest of the picture still shows which resource
    // was loaded.
    ACanvas.FillRect(Rect(ARect.Left, ARect.Top, ARect.Left + 1, ARect.Top + 1));
  }
  // Deliberately not the resource of the picture under test: a clone that shows the cross proves
  // that this name was used.
  std::string NomRessourceTraitee() override { return "CocheCroixRouge"; }
  int Appels = 0;
  int DPIPolice = 0;
};

TEST(VnPngImage, ClonesRechargesDepuisLaRessourceDuTraitement)
{
  TDPIEssai LDPI(144);
  IPtr<TTraitementEssai> LTraitement(Creer<TTraitementEssai>());
  std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource("CocheVerte");
  LImage->SetTraitement(IPtr<ITraitementImage>(LTraitement.get()));
  // Differs from the 96 expected in the clone, so a treatment run on the source's canvas would be
  // noticed.
  LImage->Canvas().Font().SetPixelsPerInch(144);
  std::unique_ptr<TVnPngImage> LClone = LImage->CloneNoDPI();
  // One call, made by the clone: setting the treatment did not run it on the picture.
  EXPECT_EQ(LTraitement->Appels, 1);
  EXPECT_EQ(LTraitement->DPIPolice, 96);
  EXPECT_EQ(LClone->Canvas().Font().GetPixelsPerInch(), 96);  // a new picture's canvas: 96 before the call too
  // The clone keeps the name of its source, although its pixels come from the resource named by
  // the treatment.
  EXPECT_EQ(LClone->GetNomRessource(), "CocheVerte");
  EXPECT_EQ(LClone->Pixel(0, 0), clBlue);
  // The treated resource is the one loaded: the red cross, not the green tick.
  std::unique_ptr<TVnPngImage> LCroix = ChargerPngRessource("CocheCroixRouge");
  std::unique_ptr<TVnPngImage> LCroixSans = LCroix->CloneNoDPI();
  // Compared at the centre, away from the corner that the treatment painted, and with a cross also
  // taken without DPI so that both are the same size.
  EXPECT_EQ(LClone->Pixel(8, 8), LCroixSans->Pixel(8, 8));
  std::unique_ptr<TVnPngImage> LCloneDPI = LImage->CloneDPI();
  EXPECT_EQ(LCloneDPI->Width(), 24);
  EXPECT_EQ(LTraitement->Appels, 2);
  // The clone carries the treatment on, so cloning it again can apply it too.
  EXPECT_EQ(LCloneDPI->GetTraitement(), IPtr<ITraitementImage>(LTraitement.get()));
}

TEST(VnPngImage, AssignGardeOuEffaceLesInformationsDeRessource)
{
  TDPIEssai LDPI(120);
  std::unique_ptr<TVnPngImage> LSource = ChargerPngRessource("CocheVerte");
  TVnPngImage LCopie;
  LCopie.Assign(LSource.get());
  EXPECT_EQ(LCopie.GetNomRessource(), "CocheVerte");
  EXPECT_TRUE(LCopie.GetUpscaled());
  EXPECT_EQ(LCopie.GetUpscaleCnt(), 1);
  EXPECT_EQ(LCopie.Width(), 20);
  TPngImage LSimple;
  // A plain TPngImage has no place for the resource information, so passing through it loses the
  // name and the scaling marks.
  LSimple.Assign(LSource.get());
  LCopie.Assign(&LSimple);
  EXPECT_EQ(LCopie.GetNomRessource(), "");
  EXPECT_FALSE(LCopie.GetUpscaled());
  EXPECT_EQ(LCopie.GetUpscaleCnt(), 0);
  // The pixels stay at the enlarged size while the count says 0: after such a copy the count no
  // longer tells that the picture was scaled.
  EXPECT_EQ(LCopie.Width(), 20);
}

TEST(VnPngImage, BitmapTransparentEtDessinCentre)
{
  TDPIEssai LDPI(96);
  std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource("CocheVerte");
  TBitmap LBitmap;
  LImage->InitTransparentBitmap(LBitmap, clFuchsia);
  EXPECT_EQ(LBitmap.Width(), 16);
  EXPECT_TRUE(LBitmap.GetTransparent());
  EXPECT_EQ(LBitmap.GetTransparentColor(), clFuchsia);
  EXPECT_EQ(LBitmap.CouleurPixel(0, 0), clFuchsia);

  struct TCas
  {
    TRect Zone;
    TRect Attendu;
  } Cas[] = {
    {Rect(10, 10, 42, 42), Rect(18, 18, 34, 34)},  // centred, unscaled
    {Rect(10, 10, 20, 15), Rect(10, 10, 26, 26)},  // larger than the rectangle: at its top-left
    {Rect(0, 0, 17, 16), Rect(0, 0, 16, 16)},  // odd margin rounded down
  };
  for (const TCas& C : Cas) {
    // A new canvas for each case, so that Images()[0] belongs to that case. In the first, the
    // margin is (32 - 16) / 2 = 8, so the picture starts at 10 + 8 = 18.
    TCanvasCapture LCanvas;
    DessinerGraphicCentre(LImage.get(), LCanvas, C.Zone);
    ASSERT_EQ(LCanvas.Images().size(), 1u);
    EXPECT_EQ(LCanvas.Images()[0], C.Attendu);
  }
  TCanvasCapture LCanvas;
  // A null picture is accepted and draws nothing.
  DessinerGraphicCentre(nullptr, LCanvas, Rect(0, 0, 10, 10));
  EXPECT_TRUE(LCanvas.Images().empty());
}

TEST(VnPngImage, IconeBouclier)
{
  TDPIEssai LDPI(144);
  TBitmap LBouclier;
  ASSERT_TRUE(ChargerIconeBouclier(LBouclier));
  EXPECT_EQ(LBouclier.Width(), 24);
  EXPECT_TRUE(LBouclier.GetTransparent());
  TBundleEssai LBundle;
  // An empty index leaves no icon to find. The loader then answers false and does not throw, so
  // callers must test the result.
  LBundle.Index("");
  EXPECT_FALSE(ChargerIconeBouclier(LBouclier));
}

TEST(GestionPngImage, DecoupeDUnEtatAvecSonAlpha)
{
  std::unique_ptr<TVnPngImage> LBandeP = BandeEssai();
  TVnPngImage& LBande = *LBandeP;
  // Required by what follows: a strip of another colour type is left uncut, as
  // BandesGrisesOuAPaletteNonDecoupees shows.
  ASSERT_EQ(LBande.ColorType(), PNG_COLOR_TYPE_RGB_ALPHA);
  TVnPngImage LEtat;
  // State 2 of 6 in a strip 96 wide: a state is 96 / 6 = 16 pixels and this one starts at x = 32,
  // hence the offset used in the comparisons below.
  TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&LEtat, &LBande, 2, 6);
  ASSERT_EQ(LEtat.Width(), 16);
  ASSERT_EQ(LEtat.Height(), 16);
  EXPECT_EQ(LEtat.GetNomRessource(), "BandeEssai");
  EXPECT_TRUE(LEtat.AvecAlpha());
  for (int y = 0; y < 16; y += 5)
    for (int x = 0; x < 16; x += 5) {
      // Alpha must match exactly; only the colours, which went through the multiplication by
      // alpha, are allowed a small difference.
      EXPECT_EQ(LEtat.Alpha(x, y), LBande.Alpha(32 + x, y)) << x << "," << y;
      TColor A = LEtat.Pixel(x, y), B = LBande.Pixel(32 + x, y);
      EXPECT_NEAR(GetRValue(A), GetRValue(B), 2) << x << "," << y;
      EXPECT_NEAR(GetGValue(A), GetGValue(B), 2);
      EXPECT_NEAR(GetBValue(A), 102, 2);
    }
  // One state: the whole strip.
  TVnPngImage LEntiere;
  TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&LEntiere, &LBande, 0, 1);
  EXPECT_EQ(LEntiere.Width(), 96);
  // More states than pixels, or a state past the end: nothing cut.
  TVnPngImage LRien;
  // 96 / 200 gives a width of 0. In the next call the valid states are 0 to 5, so 6 lies past the
  // end.
  TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&LRien, &LBande, 0, 200);
  TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&LRien, &LBande, 6, 6);
  EXPECT_TRUE(LRien.Empty());
}

TEST(GestionPngImage, BandesGrisesOuAPaletteNonDecoupees)
{
  for (const char* LFichier : {"BandePalette.png", "BandeGris.png"}) {
    std::ifstream LFlux(DossierDonnees() / LFichier, std::ios::binary);
    ASSERT_TRUE(LFlux) << (DossierDonnees() / LFichier);
    std::vector<uint8_t> LOctets((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
    TPngImage LBande;
    LBande.LoadFromBytes(LOctets);
    EXPECT_NE(LBande.ColorType(), PNG_COLOR_TYPE_RGB_ALPHA) << LFichier;
    TVnPngImage LEtat;
    // A 3 x 3 picture put in the destination first: finding it unchanged shows that a refused cut
    // does not clear what was there.
    LEtat.AssignBitmap(TBitmap(3, 3));
    TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(&LEtat, &LBande, 1, 6);
    EXPECT_EQ(LEtat.Width(), 3) << LFichier;
  }
}

TEST(GestionPngImage, EtatAjouteUneSeuleFoisParDPI)
{
  TGraphicsEtats LEtats;
  std::unique_ptr<TVnPngImage> LBandeP = BandeEssai();
  TVnPngImage& LBande = *LBandeP;
  {
    TDPIEssai LDPI(96);
    TGestionPngImage::AddOrUpdateState(LEtats, &LBande, FBITI_MouseOn, 6);
    ASSERT_NE(LEtats[FBITI_MouseOn], nullptr);
    EXPECT_EQ(LEtats[FBITI_MouseOn]->Width(), 16);
    // Only the state asked for is cut; the others stay null until their turn.
    EXPECT_EQ(LEtats[FBITI_Normal], nullptr);
    // A mark that a second cut would wipe out.
    LEtats[FBITI_MouseOn]->Canvas().Brush().SetColor(clLime);
    LEtats[FBITI_MouseOn]->Canvas().FillRect(Rect(0, 0, 1, 1));
    TGestionPngImage::AddOrUpdateState(LEtats, &LBande, FBITI_MouseOn, 6);
    EXPECT_EQ(LEtats[FBITI_MouseOn]->Pixel(0, 0), clLime);
  }
  {
    // A change of DPI makes the state stale: it is cut again at 16 * 144 / 96 = 24 pixels, and the
    // mark painted above disappears.
    TDPIEssai LDPI(144);
    TGestionPngImage::AddOrUpdateState(LEtats, &LBande, FBITI_MouseOn, 6);
    EXPECT_EQ(LEtats[FBITI_MouseOn]->Width(), 24);
    EXPECT_EQ(LEtats[FBITI_MouseOn]->Height(), 24);
    EXPECT_NE(LEtats[FBITI_MouseOn]->Pixel(0, 0), clLime);
  }
  // Without a strip the slot stays null, so code that draws a state must expect that.
  TGestionPngImage::AddOrUpdateState(LEtats, nullptr, FBITI_Down, 6);
  EXPECT_EQ(LEtats[FBITI_Down], nullptr);
}

TEST(GestionPngImage, SubstitutDesSixEtats)
{
  TPngImage LPng;
  TGestionPngImage::GenericPngLoadFromRessError(&LPng, 16);
  ASSERT_EQ(LPng.Width(), 96);
  ASSERT_EQ(LPng.Height(), 16);
  for (int i = 0; i < NombreEtatsFBI; ++i) {
    // Six squares side by side, crossed by their diagonals. On row 3 of a square of 16 these pass
    // at x = 3 and x = 12, so x = 8 shows the fill. The second goes through (5, 10), since 5 + 10
    // = 15.
    int x = i * 16;
    EXPECT_EQ(LPng.Pixel(x + 8, 3), CouleursSubstitutEtats[i]) << i;  // between the diagonals
    EXPECT_EQ(LPng.Pixel(x + 5, 5), clBlack) << i;  // on the first diagonal
    EXPECT_EQ(LPng.Pixel(x + 5, 10), clBlack) << i;  // on the second
  }
  TGestionPngImage::GenericPngLoadFromRessError(nullptr, 16);
}

TEST(VnWicImage, RedimensionnementsEtCopies)
{
  TWICImage LImage;
  LImage.LoadFromBytes(EncoderPng(TBitmap(20, 10)));
  // False means that nothing was done, here because the size is already the one asked.
  EXPECT_FALSE(RedimensionnerImageWIC(&LImage, 20, 10, WICBitmapInterpolationModeCubic));
  EXPECT_FALSE(RedimensionnerImageWIC(nullptr, 20, 10, WICBitmapInterpolationModeCubic));
  // These steps build on one another. From 20 x 10, width 40 gives height 20; height 5 then gives
  // width 10. In the box of 100 x 10 the ratios are 10 and 2, and the smaller one gives 20 x 10.
  EXPECT_TRUE(RedimensionnerImageWICALargeur(&LImage, 40, WICBitmapInterpolationModeCubic));
  EXPECT_EQ(LImage.Height(), 20);
  EXPECT_TRUE(RedimensionnerImageWICAHauteur(&LImage, 5, WICBitmapInterpolationModeCubic));
  EXPECT_EQ(LImage.Width(), 10);
  EXPECT_TRUE(RedimensionnerImageWICDansBoite(&LImage, 100, 10, WICBitmapInterpolationModeCubic));  // bound by the height
  EXPECT_EQ(LImage.Width(), 20);
  EXPECT_EQ(LImage.Height(), 10);
  // No size to scale to: the picture stays.
  EXPECT_FALSE(RedimensionnerImageWIC(&LImage, 0, 10, WICBitmapInterpolationModeCubic));
  EXPECT_EQ(LImage.Width(), 20);

  TPngImage LPng;
  LPng.AssignBitmap(TBitmap(16, 16));
  std::unique_ptr<TWICImage> LWic;
  // Refused for a width of 1, and below for a size equal to the source's. In both cases the
  // destination stays null, so it may be used only after a true result.
  EXPECT_FALSE(CopierEnImageWIC(LPng, 1, 16, LWic));
  EXPECT_FALSE(CopierEnImageWIC(LPng, 16, 16, LWic));
  EXPECT_EQ(LWic, nullptr);
  EXPECT_TRUE(CopierEnImageWIC(LPng, 24, 24, LWic));
  EXPECT_EQ(LWic->ImageFormat(), wifPng);
  RedimensionnerPngHauteQualite(LPng, 24, 24);
  EXPECT_EQ(LPng.Width(), 24);
}

TEST(VnWicImage, MessagesDesCodes)
{
  struct TCas
  {
    uint32_t Code;
    const char* Nom;
  } Cas[] = {{0x88982F04u, "WINCODEC_ERR_WRONGSTATE"},
             {0x80004005u, "WINCODEC_ERR_GENERIC_ERROR"},
             {0x88982F95u, "WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
             {2200, "FACILITY_WINCODEC_ERR"},
             {8192, "WINCODEC_ERR_BASE"},
             {1, "Unknown WinCodec Error"}};
  // HRESULT is a signed 32-bit type, so codes from 0x80000000 up become negative in the cast and
  // must still be recognised. A code outside the table gets the "Unknown" text.
  for (const TCas& C : Cas)
    EXPECT_EQ(MessageErreurWIC(static_cast<HRESULT>(C.Code)),
              std::string("Erreur lors de l'utilisation de windowscodecs.dll (ERR ") + C.Nom + ")");
}

// The image cache service of a later layer, played by the tests.
class TCacheEssai : public TObjetInterfacable, public IGestionCacheImages
{
  VN_CLASSE(TCacheEssai, TObjetInterfacable, IGestionCacheImages)
public:
  TVnPngImage* Image(const std::string& ANomRessource) override
  {
    // operator[] creates an empty slot for a new key, and the reference lets the load fill it in
    // place. Later requests find it filled and load nothing.
    std::unique_ptr<TVnPngImage>& LImage = FImages[CleCacheImage(ANomRessource)];
    if (!LImage)
      LImage = ChargerPngRessource(ANomRessource);
    // The map keeps ownership: callers must not delete the picture, and the pointer lives no
    // longer than its entry.
    return LImage.get();
  }
  std::string BaliseImg(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                        const std::string& AIdentifiant) override
  {
    return "<img resourceid=\"" + ANomRessource + "\" title=\"" + ATitre + "\" id=\"" + AIdentifiant + "\" " +
      std::to_string(AMarges.Left) + ">";
  }
  void EnregistrerTraitement(const std::string&, const IPtr<ITraitementImage>&) override {}
  std::string CleImage(const std::string& ANom) override { return CleCacheImage(ANom); }
  void Purger() override {}
  std::map<std::string, std::unique_ptr<TVnPngImage>> FImages;
};

TEST(GestionCacheImages, PointsDEntree)
{
  EXPECT_EQ(CleCacheImage("CocheVerte"), "TVnPngImage-#CocheVerte");
  // Removes any service already registered, so that the two calls below meet none. They must
  // throw, not return a null picture or an empty tag.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  EXPECT_THROW(ImageEnCache("CocheVerte"), EExtensionNonSupportee_GraveNePasIgnorer);
  EXPECT_THROW(BaliseImgEnCache("CocheVerte", {}, "", ""), EExtensionNonSupportee_GraveNePasIgnorer);

  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  TVnPngImage* LImage = ImageEnCache("CocheVerte");
  ASSERT_NE(LImage, nullptr);
  // The same pointer shows that the second request was served from the cache and not loaded again.
  EXPECT_EQ(ImageEnCache("CocheVerte"), LImage);
  EXPECT_EQ(LCache->FImages.count("TVnPngImage-#CocheVerte"), 1u);
  EXPECT_EQ(BaliseImgEnCache("CocheVerte", Rect(2, 0, 0, 0), "Valide", "c1"),
            "<img resourceid=\"CocheVerte\" title=\"Valide\" id=\"c1\" 2>");
  // The dictionary outlives the test and holds a reference to this cache; left there, it would
  // answer requests made by later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}
}  // namespace
