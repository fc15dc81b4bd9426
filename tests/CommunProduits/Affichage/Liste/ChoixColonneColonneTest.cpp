#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Liste/InfoColonneChoixColonne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "tests/CommunProduits/Affichage/Dessin/CanvasEspion.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The dialog as the column sees it, answered from a chooser state.
class TFicheChoixEtat : public TObjetInterfacable, public IFicheCPChoixColonne
{
  VN_CLASSE(TFicheChoixEtat, TObjetInterfacable, IFicheCPChoixColonne)
public:
  TEtatChoixColonne Etat;
  void Initialiser(const std::vector<TypeDescriptifColonne>& D, int32_t AMax, const std::string&, bool AZero, int32_t ANombre,
                   int32_t ANiveaux, bool AColonneCumul) override
  {
    Etat.Initialiser(D, AMax, AZero, ANombre, ANiveaux, AColonneCumul);
  }
  void SetOnLargeursParDefaut(const TNotifyEvent&) override {}
  void SetDecorateur(const IPtr<IDecorateurChoixColonne>&) override {}
  void LibererDecorateur() override {}
  void Reinitialiser() override { Etat.Reinitialiser(); }
  void SetCumulsParMarquage(bool A) override { Etat.CumulsParMarquage = A; }
  void SetAvecSurcolonnes(bool A) override { Etat.AvecSurcolonnes = A; }
  void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>& S, bool A) override { Etat.SetSurcolonnes(S, A); }
  int32_t GetResultat(TListePairesColonnes& R) override { return Etat.GetResultat(R); }
  std::vector<std::string> GetColonnesAffichees() override { return Etat.Affichees; }
  std::vector<TypeDescriptifColonne> GetDescripteurs() override { return Etat.GetDescripteurs(); }
  int32_t GetNombreCumuls() override { return Etat.NombreCumuls; }
  int32_t GetNombreNiveauxMax() override { return Etat.NombreNiveauxMax; }
  bool GetToutesFixes() override { return Etat.ToutesFixes; }
  std::string GetNomColonneLigne(TypeListeSelection Z, int32_t R) override { return Etat.GetNomColonneLigne(Z, R); }
  std::vector<std::string> GetColonnesCumulees() override { return Etat.ColonnesCumulees; }
  THashMap<std::string, TypeDescriptifColonne> GetDescripteursParNom() override { return Etat.Descripteurs; }
  int32_t ShowModal() override { return 2; }
  bool GetCumulsParMarquage() override { return Etat.CumulsParMarquage; }
};

// The spy canvas that also notes the colour and boldness of every text it paints.
class TCanvasChoix : public TCanvasEspion
{
public:
  struct TTexte
  {
    std::string Texte;
    TColor Couleur;
    bool Gras;
  };
  std::vector<TTexte> Textes;
  std::vector<TTrace> Remplissages(TColor ACouleur) const
  {
    std::vector<TTrace> LRes;
    for (const TTrace& T : Traces)
      if (T.Genre == "FillRect" && T.Brosse == ACouleur)
        LRes.push_back(T);
    return LRes;
  }

protected:
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override
  {
    Textes.push_back({std::string(ATexte), Font().GetColor(), Font().GetStyle().Contient(fsBold)});
    TCanvasEspion::PeindreTexte(X, Y, ATexte, AClip);
  }
};

TypeDescriptifColonne Colonne(const std::string& ANom, bool AVisible, bool ACumulable = false)
{
  TypeDescriptifColonne R = TypeDescriptifColonne::Create(ANom, "C" + ANom, "Libellé " + ANom, "", AVisible, false, false, 0, 0);
  R.Cumulable = ACumulable;
  return R;
}

// Shown: a (cumulable, level 1), r (always visible), g (grey), p (palette), s (a colour), t
// (right-fixed); hidden: h.
struct ColonneChoixDessin : ::testing::Test
{
  TThemeEssai Theme;
  TGrilleMontee M{0, 8};
  TCanvasChoix C;
  IPtr<TFicheChoixEtat> Fiche{Creer<TFicheChoixEtat>()};
  void SetUp() override
  {
    std::vector<TypeDescriptifColonne> D{Colonne("a", true, true), Colonne("r", true), Colonne("g", true), Colonne("p", true),
                                         Colonne("s", true),       Colonne("t", true), Colonne("h", false)};
    D[1].ToujoursVisible = true;
    D[2].Cachee = true;
    D[3].AvecImgPaletteCouleur = true;
    D[4].Couleur = clLime;
    D[5].FixedRight = true;
    Fiche->Initialiser(D, 0, "", true, 1, 3, true);
    M->DefinirCanvasDessin(&C);
    M->AppliquerPoliceZoom();
    // The pictures loaded or drawn are told by the developer's record of the resources used.
    FEspion = std::exchange(GOptionsLibrairies.EspionStructureVarne, true);
  }
  void TearDown() override { GOptionsLibrairies.EspionStructureVarne = FEspion; }
  bool FEspion = false;
  TInfoColonneChoixColonne* Ajouter(const char* ANom, TypeListeSelection AZone)
  {
    auto* LColonne = Creer<TInfoColonneChoixColonne>();
    LColonne->CreateChxCol(IPtr<IFicheCPChoixColonne>(Fiche.get()), AZone, ANom, "Colonnes affichées", 150);
    (void)M->AjouterColonne(LColonne);
    return LColonne;
  }
  // The texts and pictures of one data row (0-based) of the column.
  void Dessiner(TInfoColonneChoixColonne* AColonne, int32_t ALigne)
  {
    C.Traces.clear();
    C.Textes.clear();
    TDebuggerListeImage::Reset();
    TRect R = Rect(0, 0, 150, 20);
    AColonne->DessinerCellule(0, ALigne + M->FixedRows(), R, {});
  }
  static TypeEnsemble<std::string> Images() { return TDebuggerListeImage::Utilisations()[TDebuggerListeImage::dtPng]; }
};
}  // namespace

TEST_F(ColonneChoixDessin, LeLibelleSuitLeStyleDeLaLigne)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Destination);
  TInfoColonneChoixColonne* L1 = Ajouter(CColonneChoixLibelleCourt, TypeListeSelection::Destination);
  struct
  {
    TInfoColonneChoixColonne* Colonne;
    int32_t Ligne;
    const char* Texte;  // nullptr: no text
    TColor Couleur;
    bool Gras;
  } LCas[] = {
    {L2, 0, "Libellé a", clBlack, true},
    {L1, 0, "Ca", clBlack, true},
    {L2, 1, "Libellé r", clRed, false},
    {L1, 1, "Cr", clRed, false},
    {L2, 2, "Libellé g", RGB(128, 128, 128), false},
    {L2, 3, "Libellé p", clBlack, false},
    {L1, 3, nullptr, clBlack, false},
    {L2, 4, "Libellé s", clBlack, false},
  };
  for (const auto& K : LCas) {
    Dessiner(K.Colonne, K.Ligne);
    if (!K.Texte) {
      EXPECT_TRUE(C.Textes.empty()) << K.Ligne;
      continue;
    }
    ASSERT_EQ(C.Textes.size(), 1u) << K.Texte;
    EXPECT_EQ(C.Textes[0].Texte, K.Texte);
    EXPECT_EQ(C.Textes[0].Couleur, K.Couleur) << K.Texte;
    EXPECT_EQ(C.Textes[0].Gras, K.Gras) << K.Texte;
  }
}

TEST_F(ColonneChoixDessin, ImagesDuCumulDeLaPaletteEtCarreDeCouleur)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Destination);
  Dessiner(L2, 0);
  EXPECT_TRUE(Images().Contient(CImageSigma));
  EXPECT_TRUE(Images().Contient("DeployerPourListe1"));
  // r is not cumulable: a blank in place of the mark, no level.
  Dessiner(L2, 1);
  EXPECT_EQ(Images().Count(), 0);
  Dessiner(L2, 3);
  EXPECT_TRUE(Images().Contient(CImagePaletteDesCouleurs));
  Dessiner(L2, 4);
  std::vector<TCanvasEspion::TTrace> LCarres = C.DuGenre("Rectangle");
  ASSERT_EQ(LCarres.size(), 1u);
  EXPECT_EQ(LCarres[0].Brosse, clLime);
  EXPECT_EQ(LCarres[0].Stylo, clBlack);
  EXPECT_EQ(LCarres[0].Rect.Height(), 20 - 2);
  EXPECT_EQ(LCarres[0].Rect.Width(), 20 - 2);
}

TEST_F(ColonneChoixDessin, UneColonneCumulableCacheeAUnSigmaInactif)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Origine);
  Fiche->Etat.Descripteurs.SetItem("h", Colonne("h", false, true));
  // The first drawing loads the pictures (and the loading notes them).
  Dessiner(L2, 0);
  Dessiner(L2, 0);
  EXPECT_TRUE(Images().Contient(CImageSigmaInactif));
  EXPECT_FALSE(Images().Contient(CImageSigma));
  ASSERT_EQ(C.Textes.size(), 1u);
  EXPECT_FALSE(C.Textes[0].Gras);
}

TEST_F(ColonneChoixDessin, SansNiveauxNiSigmaNiNiveau)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Destination);
  Fiche->Etat.NombreNiveauxMax = 0;
  Dessiner(L2, 0);
  EXPECT_FALSE(Images().Contient(CImageSigma));
}

TEST_F(ColonneChoixDessin, UneColonneFixeADroiteSeDessineCommeUnTotal)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Destination);
  TColor LFond = clNone, LTexte = clNone;
  M->CouleursTotal({}, tsDarkTotal, LFond, LTexte);
  Dessiner(L2, 5);
  ASSERT_EQ(C.Textes.size(), 1u);
  EXPECT_EQ(C.Textes[0].Texte, "Libellé t");
  EXPECT_EQ(C.Textes[0].Couleur, LTexte);
  EXPECT_FALSE(C.Remplissages(LFond).empty());
}

TEST_F(ColonneChoixDessin, HorsDesLignesLeFondSeul)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Origine);
  Dessiner(L2, 5);
  EXPECT_TRUE(C.Textes.empty());
  EXPECT_EQ(C.DuGenre("FillRect").size(), 1u);
  L2->LibererFiche();
  Dessiner(L2, 0);
  EXPECT_TRUE(C.Traces.empty());
}

TEST_F(ColonneChoixDessin, LesNiveauxParMarquageSuiventLOrdreDesCumuls)
{
  TInfoColonneChoixColonne* L2 = Ajouter(CColonneChoixLibelleLong, TypeListeSelection::Destination);
  Fiche->Etat.CumulsParMarquage = true;
  Fiche->Etat.ColonnesCumulees = {"s", "a"};
  Fiche->Etat.NombreCumuls = 0;
  Dessiner(L2, 4);
  EXPECT_TRUE(Images().Contient("DeployerPourListe1"));
  Dessiner(L2, 0);
  EXPECT_TRUE(Images().Contient("DeployerPourListe2"));
}
