// The image cache service: one load per key, treatments (first one holds, late ones wait for a
// purge), the img tag and its margin order, the replacement texts and their reverse map.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Fondation/TracePngEcran.h"

#include <optional>

namespace
{
// Paints the whole image in one colour and names the resource it wants loaded.
class TTraitementEssai : public TObjetInterfacable, public ITraitementImage
{
  VN_CLASSE(TTraitementEssai, TObjetInterfacable, ITraitementImage)
public:
  TTraitementEssai(TColor ACouleur, std::string ASource) : FCouleur(ACouleur), FSource(std::move(ASource)) {}
  void AppliquerTraitement(TCanvas& ACanvas, const TRect& ARect) override
  {
    ++Appels;
    ACanvas.Brush().SetColor(FCouleur);
    ACanvas.FillRect(ARect);
  }
  std::string NomRessourceTraitee() override { return FSource; }
  int Appels = 0;

private:
  TColor FCouleur;
  std::string FSource;
};

class CacheImages : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FSource.emplace(Creer<TSourceOptionsDeveloppeur>(nullptr, &FEspion));
    TDebuggerListeImage::Reset();
  }
  void TearDown() override
  {
    TGestionPngImage::MarquerImageARecharger(FCache->CleImage("CocheVerte"), false);
    FSource.reset();
    TDebuggerListeImage::Reset();
  }
  TGestionCacheImages* FObjet = Creer<TGestionCacheImages>();
  IPtr<IGestionCacheImages> FCache{FObjet};
  IPtr<IFournisseurTexteRemplacementImage> Textes() { return IPtr<IFournisseurTexteRemplacementImage>(FObjet); }
  bool FEspion = true;
  std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> FSource;
};
}  // namespace

TEST_F(CacheImages, UnChargementParCle)
{
  EXPECT_EQ(FCache->CleImage("CocheVerte"), "TVnPngImage-#CocheVerte");
  EXPECT_NE(FCache->CleImage("cocheverte"), FCache->CleImage("CocheVerte"));
  TVnPngImage* LPremiere = FCache->Image("CocheVerte");
  ASSERT_NE(LPremiere, nullptr);
  TVnPngImage* LSeconde = FCache->Image("CocheVerte");
  EXPECT_EQ(LSeconde, LPremiere);
  EXPECT_TRUE(TDebuggerListeImage::Utilisations()[TDebuggerListeImage::dtPng].Contient("CocheVerte"));
  // A missing resource is kept as its error picture like any image.
  TVnPngImage* LAbsente = FCache->Image("RessourceQuiNExistePas");
  ASSERT_NE(LAbsente, nullptr);
  EXPECT_EQ(FCache->Image("RessourceQuiNExistePas"), LAbsente);
}

TEST_F(CacheImages, TraitementsEnregistresUneFoisEtPurge)
{
  auto* LBleu = Creer<TTraitementEssai>(clBlue, "CocheGrise");
  IPtr<ITraitementImage> LTraitementBleu(LBleu);
  auto* LRouge = Creer<TTraitementEssai>(clRed, "CocheGrise");
  IPtr<ITraitementImage> LTraitementRouge(LRouge);
  FCache->EnregistrerTraitement(FCache->CleImage("CocheBleue"), LTraitementBleu);
  FCache->EnregistrerTraitement(FCache->CleImage("CocheBleue"), LTraitementRouge);
  TVnPngImage* LBleue = FCache->Image("CocheBleue");
  EXPECT_EQ(LBleu->Appels, 1);
  EXPECT_EQ(LRouge->Appels, 0);
  EXPECT_EQ(LBleue->GetNomRessource(), "CocheBleue");
  EXPECT_EQ(LBleue->GetTraitement().get(), LTraitementBleu.get());
  EXPECT_EQ(LBleue->Pixel(0, 0), clBlue);

  // Registered after the image was cached: no effect until the key is purged.
  TVnPngImage* LVerte = FCache->Image("CocheVerte");
  FCache->EnregistrerTraitement(FCache->CleImage("CocheVerte"), LTraitementRouge);
  EXPECT_EQ(FCache->Image("CocheVerte"), LVerte);
  EXPECT_EQ(LRouge->Appels, 0);
  FCache->Purger();  // the key is not marked: nothing goes
  EXPECT_EQ(FCache->Image("CocheVerte"), LVerte);
  TGestionPngImage::MarquerImageARecharger(FCache->CleImage("CocheVerte"), true);
  FCache->Purger();
  TVnPngImage* LTraitee = FCache->Image("CocheVerte");
  EXPECT_EQ(LRouge->Appels, 1);
  EXPECT_EQ(LTraitee->GetNomRessource(), "CocheVerte");
  EXPECT_EQ(FCache->Image("CocheBleue"), LBleue);  // other keys stay
}

TEST_F(CacheImages, BaliseImg)
{
  struct TCas
  {
    TRect Marges;
    const char* Titre;
    const char* Identifiant;
    const char* Balise;
  } LCas[] = {
    {Rect(1, 2, 3, 4), "", "", "<img style=\"margin: 2px 3px 4px 1px;\"  resourceid=\"CocheVerte\"/>"},
    {Rect(0, 0, 0, 0), "", "", "<img  resourceid=\"CocheVerte\"/>"},
    {Rect(0, 0, 0, 0), "A & <b> \"c\"", "c1", "<img id=\"c1\" title=\"A &amp; &lt;b&gt; &quot;c&quot;\"  resourceid=\"CocheVerte\"/>"},
    {Rect(0, 5, 0, 0), "", "c2", "<img id=\"c2\" style=\"margin: 5px 0px 0px 0px;\"  resourceid=\"CocheVerte\"/>"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(FCache->BaliseImg("CocheVerte", c.Marges, c.Titre, c.Identifiant), c.Balise);
}

TEST_F(CacheImages, TextesDeRemplacement)
{
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("CocheGrise")), "(X)");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("CocheVerte")), "X");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("PaletteDesCouleurs")), "Couleur");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("AutreImage")), "");
  EXPECT_EQ(Textes()->TexteRemplacement(nullptr), "");
  // Added after the image was loaded: not found for it.
  Textes()->AjouterTexteRemplacement("[image]", "AutreImage");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("AutreImage")), "");
  // Added before: found; a new text for a known key replaces the old one.
  Textes()->AjouterTexteRemplacement("[neuve]", "ImageNeuve");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("ImageNeuve")), "[neuve]");
  Textes()->AjouterTexteRemplacement("[autre]", "ImageNeuve");
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("ImageNeuve")), "[autre]");
  // A purged image leaves the reverse map with the cache.
  TVnPngImage* LVerte = FCache->Image("CocheVerte");
  TGestionPngImage::MarquerImageARecharger(FCache->CleImage("CocheVerte"), true);
  FCache->Purger();
  EXPECT_EQ(Textes()->TexteRemplacement(FCache->Image("CocheVerte")), "X");
  (void)LVerte;
}
