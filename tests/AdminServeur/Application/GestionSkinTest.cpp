// The skin service: its colour sets against the ones the choosers must offer, value by value
// (and the light ones are the drawing layer's own), the sets by number, the skin data of the
// two kinds, the application colour set and the gauge animation copied into every skin data,
// the dark mode switched by the theme option, and the window colour-set event.
#include "AdminServeur/Application/GestionSkin.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
struct TCouleurs
{
  TColor Claire, Moyen, Foncee, Sombre;
};

void Comparer(const std::vector<TCouleurs>& AAttendus, const std::function<TJeuxCouleurs(int32_t)>& ALire, const char* AListe)
{
  for (size_t i = 0; i < AAttendus.size(); ++i) {
    const TJeuxCouleurs j = ALire(static_cast<int32_t>(i));
    const TCouleurs& a = AAttendus[i];
    EXPECT_EQ(j.CouleurClaire, a.Claire) << AListe << " " << i;
    EXPECT_EQ(j.CouleurMoyen, a.Moyen) << AListe << " " << i;
    EXPECT_EQ(j.CouleurFoncee, a.Foncee) << AListe << " " << i;
    EXPECT_EQ(j.CouleurSombre, a.Sombre) << AListe << " " << i;
  }
}

class GestionSkin : public ::testing::Test
{
protected:
  TypeOptionsLibrairies_GestionThemesVCL FOptions;
  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
};
}  // namespace

TEST_F(GestionSkin, JeuxDeCouleursClairsEtSombres)
{
  IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
  const std::vector<TCouleurs> LClairs = {
    {0xDBD5ED, 0xCDC2F8, 0x5F33B9, 0x421C91}, {0xD9D7F1, 0xB9B5FF, 0x443BC2, 0x282097}, {0xCCD7EE, 0x9DB9FA, 0x2257D0, 0x1140AC},
    {0xBDDBF1, 0x80CAFF, 0x0084E1, 0x0361B9}, {0xE3D7EA, 0xD8C1E4, 0x7F449D, 0x4E176B}, {0xEEDFE9, 0xF7C5DC, 0xA35588, 0x88326A},
    {0xEDD9DC, 0xF6BAC8, 0xB15C70, 0x8C3549}, {0xF2E5DA, 0xF9D6B5, 0xB57332, 0x884B11}, {0xF2E5DA, 0xF0E0AA, 0xA68102, 0x795F04},
    {0xE9E9D4, 0xDCDE9E, 0x868715, 0x656609}, {0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05}, {0xDDDAE4, 0xC2BECC, 0x797387, 0x60596F},
    {0xC8E4DB, 0x93E8CD, 0x009A69, 0x047A54}, {0xCDDCE2, 0x95CBDE, 0x337A93, 0x21637A},
  };
  ASSERT_EQ(s->NombreJeuxCouleursClairs(), 14);
  Comparer(
    LClairs, [&](int32_t i) { return s->GetJeuxCouleursClairs(i); }, "clair");
  // The light sets are the drawing layer's, not a copy of their values.
  const std::vector<TJeuxCouleurs> LDessin = ListeJeuxCouleurs();
  for (int32_t i = 0; i < 14; ++i)
    EXPECT_NE(std::find(LDessin.begin(), LDessin.end(), s->GetJeuxCouleursClairs(i)), LDessin.end()) << i;
  EXPECT_EQ(s->GetJeuxCouleursClairs(14), JeuCouleursParDefaut()) << "NEUTRE beyond the end";
  EXPECT_EQ(s->GetJeuxCouleursClairs(14).Nom, "NEUTRE");
  EXPECT_EQ(s->NomJeuxCouleursClairs(14), "");

  const std::vector<TCouleurs> LSombres = {
    {0xD2D2FF, 0x645CFF, 0x0F05CE, 0x2F2EA5}, {0xDBD5ED, 0x5F33B9, 0x412272, 0x271646}, {0x9CD8FF, 0x0562B3, 0x002E4D, 0x001929},
    {0xFCE7C7, 0xD5780E, 0x7B4B00, 0x543300}, {0xECEBB4, 0x888408, 0x504E0B, 0x322F06}, {0xE1EFCA, 0x558600, 0x345700, 0x253E00},
    {0xFFDBEB, 0xC75E93, 0x7F1B4A, 0x5D1337},
  };
  ASSERT_EQ(s->NombreJeuxCouleursSombres(), 7);
  Comparer(
    LSombres, [&](int32_t i) { return s->GetJeuxCouleursSombres(i); }, "sombre");
  EXPECT_EQ(s->GetJeuxCouleursSombres(7).CouleurClaire, 0xFCE7C7) << "the third dark set added, beyond the end";
  EXPECT_EQ(s->GetJeuxCouleursSombres(-1).CouleurClaire, 0xFCE7C7);
}

TEST_F(GestionSkin, RechercheParNom)
{
  IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
  TJeuxCouleurs LJeu{1, 2, 3, 4, "X"};
  EXPECT_FALSE(s->ChercherJeuxCouleursClairs("INCONNU", LJeu));
  EXPECT_EQ(LJeu, TJeuxCouleurs{}) << "a cleared set";
  EXPECT_FALSE(s->ChercherJeuxCouleursClairs("", LJeu)) << "unnamed sets are not found by name";
  EXPECT_FALSE(s->ChercherJeuxCouleursSombres("neutre", LJeu));

  // The light choices end with the default set, found by its name in any case.
  for (const char* LNom : {"NEUTRE", "neutre", "Neutre"}) {
    LJeu = TJeuxCouleurs{};
    EXPECT_TRUE(s->ChercherJeuxCouleursClairs(LNom, LJeu)) << LNom;
    EXPECT_EQ(LJeu, JeuCouleursParDefaut()) << LNom;
  }
}

TEST_F(GestionSkin, JeuxParNumeroEtSkinData)
{
  IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
  EXPECT_EQ(s->GetJeuxCouleursParNumero(0).CouleurClaire, 0xCCD7EE);
  EXPECT_EQ(s->GetJeuxCouleursParNumero(1), JeuCouleursParDefaut());
  EXPECT_THROW(s->GetJeuxCouleursParNumero(2), EListError);
  EXPECT_EQ(s->GetJeuxCouleursSkin(0), JeuCouleursParDefaut());
  EXPECT_EQ(s->GetJeuxCouleursSkin(1), JeuCouleursParDefaut());
  EXPECT_THROW(s->GetSkinData(2), EListError);

  const TJeuxCouleurs LVert{0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05, ""};
  s->SetJeuxCouleursParNumero(1, LVert);
  EXPECT_EQ(s->GetJeuxCouleursSkin(1), LVert) << "copied into the skin data of the same kind";
  EXPECT_EQ(s->GetJeuxCouleursSkin(0), JeuCouleursParDefaut());
  s->SetJeuxCouleursParNumero(7, LVert);
  EXPECT_EQ(s->GetJeuxCouleursParNumero(7), LVert) << "a number without skin data is stored";

  s->SetJeuxCouleursApplication(LVert);
  EXPECT_EQ(s->GetJeuxCouleursApplication(), LVert);
  EXPECT_EQ(s->GetAnimationJauge(), atComboPapillon);
  s->SetAnimationJauge(at3CarresAdmin);
  for (int32_t k : {0, 1}) {
    EXPECT_EQ(s->GetSkinData(k)->GetJeuCouleurs3(), LVert) << k;
    EXPECT_EQ(s->GetSkinData(k)->GetAnimation(), at3CarresAdmin) << "every skin data follows " << k;
  }
}

TEST_F(GestionSkin, AffecterSkinDataAUneFrame)
{
  InitialiserFenetres(bfHeadless);
  {
    IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
    TObjetPossede<TVnSkinFrame> f(Creer<TVnSkinFrame>());
    s->AffecterSkinData(f.get(), 1);
    EXPECT_EQ(f->GetVnSkinData(), s->GetSkinData(1));
    TObjetPossede<TControl> c(Creer<TControl>());
    s->AffecterSkinData(c.get(), 0);  // not skinnable: nothing
  }
  FinaliserFenetres();
}

TEST_F(GestionSkin, ThemeActifEtModeSombre)
{
  FOptions.themeactif = false;
  FOptions.ModeSombre = true;
  {
    IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
    EXPECT_FALSE(static_cast<TGestionSkin*>(s.get())->ModeSombreInscrit()) << "themeactif off: the default look stays";
    EXPECT_FALSE(ModeSombreActif());
  }
  FOptions.themeactif = true;
  {
    IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
    EXPECT_TRUE(ModeSombreActif());
    EXPECT_EQ(CouleurFondPanneau(), clBlack);
    FOptions.ModeSombre = false;
    EXPECT_FALSE(ModeSombreActif()) << "the option is read at every call";
  }
  FOptions.ModeSombre = true;
  EXPECT_FALSE(ModeSombreActif()) << "the service gone, the drawing layer's default";
}

TEST_F(GestionSkin, EvenementJeuCouleursFenetre)
{
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = FEvenements.GetInvocateur<IAbonneJeuCouleursFenetre>();
  {
    IPtr<IGestionSkin> s(Creer<TGestionSkin>(&FEvenements, FOptions));
    EXPECT_EQ(LInvocateur->NombreAbonnes(), 1);
    LInvocateur->Invocateur<IAbonneJeuCouleursFenetre>()->SurChangementJeuCouleursFenetre("BLEU", 0x111111, 0x222222, 0x333333, 0x444444);
    EXPECT_EQ(s->GetJeuxCouleursSkin(1), (TJeuxCouleurs{0x111111, 0x222222, 0x333333, 0x444444, "BLEU"}));
    EXPECT_EQ(s->GetJeuxCouleursSkin(0), JeuCouleursParDefaut()) << "kind 1 only";
  }
  EXPECT_EQ(LInvocateur->NombreAbonnes(), 0) << "unsubscribed at destruction";
}

TEST_F(GestionSkin, UnFichierDeStyleNePeutPasEtreChargeEtLeDitUneFois)
{
  const std::string LChemin = (std::filesystem::temp_directory_path() / ("vn_skin_" + std::to_string(::getpid()) + ".txt")).string();
  std::filesystem::remove(LChemin);
  TTraceSimple* LTrace = Creer<TTraceSimple>(NomTraceGestionSkin, LChemin, false, 1, false);
  LTrace->Activer(1);
  FOptions.themeactif = true;
  FOptions.chargementdepuisfichier = true;
  FOptions.fichier = "C:\\Styles\\Sombre.vsf";
  {
    IPtr<IGestionSkin> s(Creer<TGestionSkin>(nullptr, FOptions));
    s->SetAnimationJauge(atRotate);
  }
  LTrace->Free();
  std::ifstream LFichier(LChemin);
  std::vector<std::string> LLignes;
  for (std::string l; std::getline(LFichier, l);)
    if (l.find("Sombre.vsf") != std::string::npos)
      LLignes.push_back(l);
  EXPECT_EQ(LLignes.size(), 1u);
  std::filesystem::remove(LChemin);
}
