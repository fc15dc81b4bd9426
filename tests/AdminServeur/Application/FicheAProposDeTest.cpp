// The "A propos" dialog on the headless window back end: the family's table of pictures and
// icons, what the dialog shows for an identity (the flag of a foreign country only), its layout,
// a missing picture that only hides its image, and the credits link that opens the legal notices.
#include "AdminServeur/Application/FicheAProposDe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AdminServeur/Application/FicheMentionsLegales.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImagesEssais.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace fs = std::filesystem;

namespace
{
// The cases vary only product, genre and country; the rest is fixed, including the name "BREVANE",
// which is also given to identities of other products. The pictures and icons expected below
// therefore follow the product and genre values, not that name. FRANCE, the default country, is
// the one case that expects no flag.
IPtr<IInformationApplication> Identite(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre, TypePaysDistribution APays = FRANCE)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", AProduit, AGenre, TypeVersion{2026, 1, 0, 7}, win64, APays, seAucune));
}

// One row of the expected table. The picture goes with the product alone, the icon with product
// and genre together; an empty string expects that no name is given.
struct TCasTable
{
  TypeProduitVarneth Produit;
  TypeGenreApplicationVarne Genre;
  const char* Image;
  const char* Icone;
};

TEST(TableAProposHalvec, ImagesEtIconesParProduitEtGenre)
{
  // An administration genre expects the icon of what it administers: GAI_Relais and
  // GAI_AdminRelais both give "IconeRelaisKlt". PVN_BREVANEJNV shares the picture of PVN_BREVANE
  // but has its own icons, and none for some genres, so a picture without an icon is a normal
  // answer.
  const TCasTable Cas[] = {
    {PVN_KLT, GAI_Monoposte, "AProposKlt", "IconeMonoposteKlt"},
    {PVN_KLT, GAI_Client, "AProposKlt", "IconeClientKlt"},
    {PVN_KLT, GAI_ServeurDonnees, "AProposKlt", "IconeServeurKlt"},
    {PVN_KLT, GAI_AdminServeurDonnees, "AProposKlt", "IconeServeurKlt"},
    {PVN_KLT, GAI_Relais, "AProposKlt", "IconeRelaisKlt"},
    {PVN_KLT, GAI_AdminRelais, "AProposKlt", "IconeRelaisKlt"},
    {PVN_KLT, GAI_ServeurHttp, "AProposKlt", ""},
    {PVN_KLT, GAI_AdminServeurHttp, "AProposKlt", ""},
    {PVN_BREVANE, GAI_Monoposte, "AProposBRV", "IconeMonoposteBV"},
    {PVN_BREVANE, GAI_Client, "AProposBRV", "IconeClientBV"},
    {PVN_BREVANE, GAI_ServeurDonnees, "AProposBRV", "IconeServeurBV"},
    {PVN_BREVANE, GAI_AdminServeurDonnees, "AProposBRV", "IconeServeurBV"},
    {PVN_BREVANE, GAI_Relais, "AProposBRV", "IconeRelaisBV"},
    {PVN_BREVANE, GAI_AdminRelais, "AProposBRV", "IconeRelaisBV"},
    {PVN_BREVANE, GAI_ServeurHttp, "AProposBRV", "IconeBVNet"},
    {PVN_BREVANE, GAI_AdminServeurHttp, "AProposBRV", "IconeBVNet"},
    {PVN_BREVANEJNV, GAI_Monoposte, "AProposBRV", ""},
    {PVN_BREVANEJNV, GAI_Client, "AProposBRV", "IconeClientBVJnv"},
    {PVN_BREVANEJNV, GAI_ServeurDonnees, "AProposBRV", "IconeServeurBVJnv"},
    {PVN_BREVANEJNV, GAI_AdminServeurDonnees, "AProposBRV", "IconeServeurBVJnv"},
    {PVN_BREVANEJNV, GAI_Relais, "AProposBRV", ""},
    {PVN_BREVANEJNV, GAI_ServeurHttp, "AProposBRV", ""},
    // other genres, other products: no name
    {PVN_BREVANE, GAI_Controleur, "AProposBRV", ""},
    {PVN_BREVANE, GAI_Indefini, "AProposBRV", ""},
    {PVN_KLT, GAI_ClientEchangeData, "AProposKlt", ""},
    {PVN_HALVEC, GAI_ServeurDonnees, "", ""},
    {PVN_CONSOLEBREVANE, GAI_AdminServeurDonnees, "", ""},
    {PVN_NONASSIGNE, GAI_Client, "", ""},
  };
  for (const TCasTable& c : Cas) {
    // All rows fail on the same two lines, so the trace tells which product and genre was wrong.
    SCOPED_TRACE(CodeProduit(c.Produit) + " / " + CodeGenre(c.Genre));
    EXPECT_EQ(c.Image, NomRessourceImageAProposHalvec(c.Produit));
    EXPECT_EQ(c.Icone, NomRessourceIconeAProposHalvec(c.Produit, c.Genre));
  }
}

TEST(TableAProposHalvec, LaFicheRepondParLIdentite)
{
  // This test has no fixture, so it starts and ends the window back end itself.
  InitialiserFenetres(bfHeadless);
  {
    // The inner block destroys the dialog while the back end still runs. LAPropos is declared
    // after f and so lets go of the interface before f is destroyed.
    TObjetPossede<TFicheAProposDeHalvec> f = CreerPossede<TFicheAProposDeHalvec>(nullptr);
    IPtr<IAProposDe> LAPropos(f.get());
    EXPECT_EQ("AProposBRV", LAPropos->NomRessourceImage(Identite(PVN_BREVANEJNV, GAI_Client)));
    EXPECT_EQ("IconeClientBVJnv", LAPropos->NomRessourceIcone(Identite(PVN_BREVANEJNV, GAI_Client)));
    // A null identity is a valid question: both answers are empty names.
    EXPECT_EQ("", LAPropos->NomRessourceImage(nullptr));
    EXPECT_EQ("", LAPropos->NomRessourceIcone(nullptr));
  }
  FinaliserFenetres();
}

class FicheAProposDe : public FichePrincipaleEssai
{
protected:
  // Fiche(...) makes the family's dialog; a case that wants the plain one names it, as
  // Fiche<TFicheAProposDe>(...).
  template <class F = TFicheAProposDeHalvec>
  TObjetPossede<F> Fiche(const IPtr<IInformationApplication>& AInformation)
  {
    // No owner: two dialogs of the same name may live together.
    TObjetPossede<F> f = CreerPossede<F>(nullptr);
    // The dialog comes back filled but not yet laid out: cases that check positions call Show or
    // Disposer first.
    f->Initialiser(AInformation);
    return f;
  }
  static std::string NomRessource(const TImageAPropos* AImage)
  {
    // The cast gives null both for an image that holds nothing and for a picture of another class,
    // so an empty name covers the two.
    auto* LPng = dynamic_cast<const TVnPngImage*>(AImage->GetImage());
    return LPng ? LPng->GetNomRessource() : "";
  }
};

TEST_F(FicheAProposDe, ConsoleEnFranceSansDrapeau)
{
  const IPtr<IInformationApplication> LInfo = Identite(PVN_BREVANE, GAI_AdminServeurDonnees);
  TObjetPossede<TFicheAProposDeHalvec> f = Fiche(LInfo);
  EXPECT_EQ("A propos", f->GetCaption());
  EXPECT_EQ("Fermer", f->BtnFermer()->GetCaption());
  EXPECT_TRUE(f->BtnFermer()->GetCancel());
  EXPECT_EQ(mrCancel, f->BtnFermer()->GetModalResult());
  EXPECT_EQ(poMainFormCenter, f->GetPosition());
  EXPECT_TRUE(f->GetKeyPreview());
  EXPECT_FALSE(f->GetMaximiser());
  EXPECT_TRUE(f->GetResizeable());
  EXPECT_EQ(391, f->LargeurContenu());

  EXPECT_TRUE(f->Image1()->GetVisible());
  ASSERT_NE(nullptr, f->Image1()->GetImage());
  // The image takes its height from the loaded picture, so a picture of another height moves
  // everything below it.
  EXPECT_EQ(f->Image1()->GetImage()->Height(), f->Image1()->GetHeight());
  EXPECT_FALSE(f->ImageFlagPays()->GetVisible());
  EXPECT_TRUE(f->ImageIconeProduit()->GetVisible());
  EXPECT_EQ("IconeServeurBV", NomRessource(f->ImageIconeProduit()));

  // The expected text is asked of the same identity, so this checks which parts of the label the
  // dialog requests rather than a fixed wording.
  EXPECT_EQ(LInfo->LibelleVersion(4, olvNomComplet | olvPlateforme), f->LabelNomApplication()->GetCaption());
  EXPECT_TRUE(f->LabelNomApplication()->GetFont().GetStyle().Contient(fsBold));
  EXPECT_EQ("\xC2\xA9 Varneth. Tous droits réservés.", f->Copyright()->GetCaption());
  EXPECT_FALSE(f->Copyright()->GetWordWrap());
  EXPECT_EQ("Crédits aux composants", f->LabelWebML()->GetCaption());
  EXPECT_EQ(lHyperText, f->LabelWebML()->GetLblStyle());
}

TEST_F(FicheAProposDe, PaysEtrangerDrapeauEnHautADroiteDeLImage)
{
  TObjetPossede<TFicheAProposDeHalvec> f = Fiche(Identite(PVN_BREVANE, GAI_AdminServeurDonnees, ITALIE));
  ASSERT_TRUE(f->ImageFlagPays()->GetVisible());
  EXPECT_EQ("flagIT", NomRessource(f->ImageFlagPays()));
  EXPECT_EQ(24, f->ImageFlagPays()->GetWidth());
  EXPECT_EQ(16, f->ImageFlagPays()->GetHeight());
  EXPECT_EQ((TAnchors{akTop, akRight}), f->ImageFlagPays()->GetAnchors());

  f->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(f->EstDisposee());
  // Before any show the same property is true, as the case above checks; it is false once the
  // dialog is laid out.
  EXPECT_FALSE(f->GetResizeable());
  EXPECT_EQ(f->BtnFermer(), f->GetActiveControl());
  // W + 2M wide; the 391-pixel picture centred in it: its right edge at 411 - 10.
  EXPECT_EQ(411, f->ClientWidth());
  const TRect LImage = f->Image1()->RectangleImage();
  EXPECT_EQ(391, LImage.Width());
  EXPECT_EQ(f->Image1()->GetTop() + 2, f->ImageFlagPays()->GetTop());
  // The flag keeps 2 pixels from the picture's top and right edges: its right edge is at 399, so
  // with its width of 24 it starts at 375.
  EXPECT_EQ(411 - 10 - 2, f->ImageFlagPays()->GetLeft() + f->ImageFlagPays()->GetWidth());

  TVnSkinPanel* p = f->PanelCopyRight();
  // The panel is as wide as the picture but starts at 7 instead of 10, so the two are not aligned.
  EXPECT_EQ(7, p->GetLeft());
  EXPECT_EQ(391, p->GetWidth());
  EXPECT_EQ(f->Image1()->GetTop() + f->Image1()->GetHeight(), p->GetTop());
  TVnLabel* LNom = f->LabelNomApplication();
  // Centring is checked on doubled values to avoid a division; the tolerance of 1 takes an odd
  // remainder. With a client width of 391 and a label of 200, a left of 95 gives -1 and 96 gives
  // 1.
  EXPECT_LE(std::abs(LNom->GetLeft() * 2 + LNom->GetWidth() - p->ClientWidth()), 1);
  // The name alone is centred; the icon hangs 5 pixels to its left and does not shift it.
  EXPECT_EQ(LNom->GetLeft() - 5, f->ImageIconeProduit()->GetLeft() + f->ImageIconeProduit()->GetWidth());
  EXPECT_EQ(391, f->LabelWebML()->GetLeft() + f->LabelWebML()->GetWidth());

  TVnSkinPanel* b = f->PanelFermer();
  EXPECT_EQ(p->GetTop() + p->GetHeight() + 10, b->GetTop());
  EXPECT_EQ(0, b->GetLeft());
  EXPECT_EQ(f->ClientWidth(), b->GetWidth());
  EXPECT_EQ(b->ClientWidth() - 10, f->BtnFermer()->GetLeft() + f->BtnFermer()->GetWidth());
  EXPECT_EQ(b->GetTop() + b->GetHeight() + 5, f->ClientHeight());

  // A second show keeps the layout.
  const TRect LAvant = f->BoundsRect();
  // Laying out again must start from the same base: margins added a second time would enlarge the
  // bounds.
  f->Disposer();
  EXPECT_EQ(LAvant, f->BoundsRect());
  f->Hide();
}

TEST_F(FicheAProposDe, IconeDuServeurHttpSelonLeProduit)
{
  TObjetPossede<TFicheAProposDeHalvec> LBrevane = Fiche(Identite(PVN_BREVANE, GAI_ServeurHttp));
  EXPECT_TRUE(LBrevane->ImageIconeProduit()->GetVisible());
  EXPECT_EQ("IconeBVNet", NomRessource(LBrevane->ImageIconeProduit()));
  TObjetPossede<TFicheAProposDeHalvec> LJunvel = Fiche(Identite(PVN_BREVANEJNV, GAI_ServeurHttp));
  EXPECT_FALSE(LJunvel->ImageIconeProduit()->GetVisible());
  // The image is not just hidden, it also holds no picture.
  EXPECT_EQ(nullptr, LJunvel->ImageIconeProduit()->GetImage());
  // the rest of the dialog is there
  EXPECT_TRUE(LJunvel->Image1()->GetVisible());
  EXPECT_FALSE(LJunvel->LabelNomApplication()->GetCaption().empty());
}

// A bundle of the test's own that lacks some pictures; the real one again at the end.
class FicheAProposDeBundleIncomplet : public FicheAProposDe
{
protected:
  void SetUp() override
  {
    FicheAProposDe::SetUp();
    // The real folder is read before the redirection below, as the icon is copied from it.
    const fs::path LReel = DossierRessourcesImages();
    // The process number keeps test processes running at the same time out of each other's folder.
    FDossier = fs::temp_directory_path() / ("bundle-apropos-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    // Overwriting lets the copy succeed over a file left by an interrupted run that had the same
    // number.
    fs::copy_file(LReel / "IconeServeurBV.png", FDossier / "IconeServeurBV.png", fs::copy_options::overwrite_existing);
    // the flag's line names a file that is not there
    std::ofstream(FDossier / "Index.txt") << "IconeServeurBV\tPNG\tIconeServeurBV.png\nflagIT\tPNG\tflagIT.png\n";
    // The redirection comes last, once the index and the icon are in place.
    DefinirDossierRessourcesImages(FDossier.string());
  }
  void TearDown() override
  {
    // The images stop using the folder before it is deleted.
    DefinirDossierRessourcesImages("");
    std::error_code e;
    // With an error code the removal does not throw, so the base's TearDown still runs if it
    // fails.
    fs::remove_all(FDossier, e);
    FicheAProposDe::TearDown();
  }
  fs::path FDossier;
};

TEST_F(FicheAProposDeBundleIncomplet, UneImageAbsenteNeMasqueQueSonImage)
{
  TObjetPossede<TFicheAProposDeHalvec> f = Fiche(Identite(PVN_BREVANE, GAI_AdminServeurDonnees, ITALIE));
  // Two kinds of absence are covered: the main picture has no line in the index, while the flag
  // has a line but no file.
  EXPECT_FALSE(f->Image1()->GetVisible());
  EXPECT_FALSE(f->ImageFlagPays()->GetVisible());
  EXPECT_TRUE(f->ImageIconeProduit()->GetVisible());
  EXPECT_EQ("IconeServeurBV", NomRessource(f->ImageIconeProduit()));
  EXPECT_FALSE(f->LabelNomApplication()->GetCaption().empty());
  // The layout is run directly, without showing the dialog.
  f->Disposer();
  // Without picture the text starts at the top.
  EXPECT_EQ(5, f->PanelCopyRight()->GetTop());
  EXPECT_EQ(f->PanelFermer()->GetTop() + f->PanelFermer()->GetHeight() + 5, f->ClientHeight());
}

TEST_F(FicheAProposDe, SansNomsDuProduitNiImageNiIcone)
{
  // The plain dialog asks no product for its names.
  TObjetPossede<TFicheAProposDe> f = Fiche<TFicheAProposDe>(Identite(PVN_BREVANE, GAI_Client, BELGIQUE));
  EXPECT_FALSE(f->Image1()->GetVisible());
  EXPECT_FALSE(f->ImageIconeProduit()->GetVisible());
  // The flag comes from the identity's country, so it shows even without product names or a main
  // picture.
  EXPECT_TRUE(f->ImageFlagPays()->GetVisible());
}

TEST_F(FicheAProposDe, LesCreditsOuvrentLesMentionsLegales)
{
  const IPtr<IInformationApplication> LInfo = Identite(PVN_BREVANE, GAI_AdminServeurDonnees);
  TObjetPossede<TFicheAProposDeHalvec> f = Fiche(LInfo);
  bool LOuverte = false;
  // The check is set up before the click, because the click opens a modal dialog and returns only
  // when it is closed.
  PendantDialogueModal<TFicheMentionsLegales>([&](TFicheMentionsLegales* m) {
    LOuverte = true;
    EXPECT_TRUE(m->Rempli());
    EXPECT_EQ(LInfo->LibelleVersion(1, 0), m->NomProduit());
    // every component of the table
    size_t LAttendues = 0;
    for (const TypeComposantMentionsLegales& c : ComposantsMentionsLegales())
      LAttendues += (c.Usages & 7) != 0;
    // Only components with at least one of the three low bits of Usages are expected: a value of 5
    // counts once, a value of 8 does not count.
    EXPECT_EQ(LAttendues, m->Lignes().size());
  });
  f->LabelWebML()->Click();
  // Without this flag, a dialog that did not open would skip the checks above and the case would
  // still pass.
  EXPECT_TRUE(LOuverte);
}
}  // namespace
