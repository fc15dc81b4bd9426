// The list of backups and archives: the masks sent to the server per mode and genre, the rows
// built from its answers and their cards, the order of the rows, and what a failing or
// interrupted call leaves.
#include "AdminServeur/Bases/AffichageRestaurationBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"

namespace
{
const std::string CBase = "C:\\Bases\\Lycee.bvn";

TDateTime Date(int32_t A, int32_t M, int32_t J, int32_t H, int32_t Mi)
{
  TDateTime LJour = 0;
  EXPECT_TRUE(TryEncodeDate(A, M, J, LJour));
  return LJour + EncodeTime(H, Mi, 0, 0);
}

std::string Carte(const std::string& AElements) { return "<CARTEIDENTITE>" + AElements + "</CARTEIDENTITE>"; }

class TProgressionEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionEssai, TObjetInterfacable, IProgression)
public:
  bool Interruption() override { return false; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return FValeur; }
  void SetValeur(int32_t A) override { FValeur = A; }
  int32_t GetValeurMin() override { return FMin; }
  void SetValeurMin(int32_t A) override { FMin = A; }
  int32_t GetValeurMax() override { return FMax; }
  void SetValeurMax(int32_t A) override { FMax = A; }
  void Avancer(int32_t A) override { FAvance += A; }
  TVnPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TVnPatienceOptions A) override { FOptions = A; }
  bool GetVisible() override { return false; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  int32_t FValeur = 0, FMin = 0, FMax = 0, FAvance = 0;
  TVnPatienceOptions FOptions;
};

class AffichageRestaurationBaseTest : public ::testing::Test
{
protected:
  AffichageRestaurationBaseTest()
  {
    FArchivage->FSauvegarde.RepertoireSauvegarde = "D:\\Sauv";
    FArchivage->FArchivage.RepertoireArchivage = "E:\\Arch";
  }
  TInfosAffichageRestaurationBase Modele(TypeModeAffichageListeRestauration AMode)
  {
    return TInfosAffichageRestaurationBase(IPtr<IServiceInfosFichiersServeur>(FInfos),
                                           IPtr<IServiceRechercheSauvegardeArchivage>(FRecherche),
                                           IPtr<IAdminGestionArchivageSauvegarde>(FArchivage), 2, 1, AMode);
  }
  std::vector<TypeAffichageRestaurationBase> Lignes(const TInfosAffichageRestaurationBase& AModele)
  {
    std::vector<TypeAffichageRestaurationBase> L;
    TypeAffichageRestaurationBase A;
    for (int32_t i = 1; AModele.AffichageDeLigneNumero(i, A); ++i)
      L.push_back(A);
    return L;
  }

  IPtr<TInfosFichiersServeurEssai> FInfos{Creer<TInfosFichiersServeurEssai>()};
  IPtr<TRechercheSauvegardesEssai> FRecherche{Creer<TRechercheSauvegardesEssai>()};
  IPtr<TArchivageSauvegardeEssai> FArchivage{Creer<TArchivageSauvegardeEssai>()};
};
}  // namespace

TEST_F(AffichageRestaurationBaseTest, LesMasquesSuiventLeModeEtLeGenre)
{
  struct TCas
  {
    const char* Nom;
    TypeModeAffichageListeRestauration Mode;
    TypeGenreAffichageRestaurationBase Genre;
    std::vector<std::string> Masques;
    std::vector<bool> SousRepertoires;
    std::vector<uint8_t> Codes;
    std::string Filtre;
  };
  const std::vector<TCas> LCas = {
    {"produit avec emploi du temps",
     MALR_BVKlt,
     GARB_SauvegardesEtArchives,
     {"D:\\Sauv\\Lycee*.sauvs", "D:\\Sauv\\Lycee*.sauv.zip", "D:\\Sauv\\Lycee*.sauv", "E:\\Arch\\Lycee_*.archs",
      "E:\\Arch\\Lycee_*.arch.zip", "E:\\Arch\\Lycee.arch.zip"},
     {false, false, false, false, false, true},
     {2, 2, 2, 1, 1, 1},
     "Lycee"},
    {"emploi du temps en réseau",
     MALR_Klt,
     GARB_SauvegardesEtArchives,
     {"D:\\Sauv\\Lycee*.sauvs", "D:\\Sauv\\Lycee*.sauv.zip", "D:\\Sauv\\Lycee*.sauv", "E:\\Arch\\Lycee_*.archs",
      "E:\\Arch\\Lycee_*.arch.zip", "E:\\Arch\\Lycee_*.arch", "E:\\Arch\\Lycee-MS_*.arch"},
     {false, false, false, false, false, false, false},
     {2, 2, 2, 1, 1, 1, 5},
     "Lycee"},
    {"emploi du temps monoposte, sauvegardes", MALR_KltMONO, GARB_Sauvegardes, {"C:\\Bases\\Lycee.sauv"}, {false}, {2}, "Lycee"},
    {"archives seules",
     MALR_BV,
     GARB_Archives,
     {"E:\\Arch\\Lycee_*.archs", "E:\\Arch\\Lycee_*.arch.zip", "E:\\Arch\\Lycee.arch.zip"},
     {false, false, true},
     {1, 1, 1},
     "Lycee"},
    {"dernières bases", MALR_BV, GARB_DernieresBases, {""}, {false}, {4}, ""},
    {"même dossier", MALR_BV, GARB_BasesDossierActuel, {"C:\\Bases\\*.bvn"}, {false}, {3}, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TInfosAffichageRestaurationBase LModele = Modele(C.Mode);
    std::string LFiltre = "Lycee";
    const auto LMasques = LModele.Masques(CBase, C.Genre, LFiltre);
    std::vector<std::string> LTextes;
    std::vector<bool> LSous;
    std::vector<uint8_t> LCodes;
    for (const auto& M : LMasques) {
      LTextes.push_back(M.Masque);
      LSous.push_back(M.AvecSousRepertoires);
      LCodes.push_back(M.Code);
    }
    EXPECT_EQ(LTextes, C.Masques);
    EXPECT_EQ(LSous, C.SousRepertoires);
    EXPECT_EQ(LCodes, C.Codes);
    EXPECT_EQ(LFiltre, C.Filtre);

    // The same masks reach the server, and the filter goes with each file.
    FRecherche->FFichiers = {{"F:\\x.bvn", 0, 1.0, ""}};
    FRecherche->FFiltres.clear();
    LModele.Actualiser(CBase, nullptr, C.Genre);
    EXPECT_EQ(FRecherche->FMasques, C.Masques);
    EXPECT_EQ(FRecherche->FSousRepertoires, C.SousRepertoires);
    EXPECT_EQ(FRecherche->FFiltres, std::vector<std::string>{C.Filtre});
  }
}

TEST_F(AffichageRestaurationBaseTest, SansGenreSeuleLaBaseEnServiceEstListee)
{
  TInfosAffichageRestaurationBase LModele = Modele(MALR_BVKlt);
  FRecherche->FFichiers = {{"D:\\Sauv\\Lycee1.sauv", 2, 1.0, ""}};
  LModele.Actualiser(CBase, nullptr, GARB_Aucune);
  EXPECT_TRUE(FRecherche->FMasques.empty());
  ASSERT_EQ(LModele.NombreDeRestaurationBase(), 1);
  const auto L = Lignes(LModele);
  EXPECT_EQ(L[0].StrTypeRestauration, "Base en service");
  EXPECT_EQ(L[0].TypeRestauration, Memoire);
  EXPECT_EQ(L[0].StrNomFichierComplet, CBase);
  EXPECT_EQ(L[0].StrNomRepertoireSeul, "C:\\Bases\\");
  EXPECT_EQ(L[0].StrNomFichierSeul, "Lycee.bvn");
  EXPECT_EQ(L[0].NumeroOrdre, 1u);
  // The base's own card failing gives a row without card.
  FInfos->FEchecCarte = true;
  LModele.Actualiser(CBase, nullptr, GARB_Aucune);
  ASSERT_EQ(LModele.NombreDeRestaurationBase(), 1);
  EXPECT_EQ(Lignes(LModele)[0].StrCarteIdentite, "");
  EXPECT_EQ(Lignes(LModele)[0].StrNbEleves, "-");
}

TEST_F(AffichageRestaurationBaseTest, LesLignesPrennentLeurTypeEtLeurCarte)
{
  TInfosAffichageRestaurationBase LModele = Modele(MALR_Klt);
  FInfos->FCarteBase = Carte("<NBELEVES>800</NBELEVES>");
  const TDateTime LSauv = Date(2024, 9, 2, 17, 5);
  FRecherche->FFichiers = {
    {"D:\\Sauv\\Lycee1.sauv", 2, LSauv, Carte("<NBELEVES>750</NBELEVES><NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL>")},
    {"E:\\Arch\\Lycee_1.arch", 6, Date(2024, 6, 1, 8, 0),
     Carte("<DATEECRITURE>2024-06-30 18:45:10</DATEECRITURE><NOMBASEORIGINAL>AUCUNEVALEUR</NOMBASEORIGINAL><NBNOTES>12</NBNOTES>"
           "<NBAPPREC>3</NBAPPREC><NBABSENCESRESSOURCES>4</NBABSENCESRESSOURCES>")},
    {"E:\\Arch\\Autre_1.arch", 6, Date(2024, 5, 1, 8, 0), "", true},  // not of the base: no row, its number is spent
    {"E:\\Arch\\Lycee_2.arch", 6, Date(2024, 4, 1, 8, 0), Carte("<NBNOTES>12a</NBNOTES><NBELEVES>5</NBELEVES>")},
  };
  LModele.Actualiser(CBase, nullptr, GARB_SauvegardesEtArchives);
  const auto L = Lignes(LModele);
  ASSERT_EQ(L.size(), 4u);
  // Later date first: the base in service (now), the backup, then the archive.
  EXPECT_EQ(L[0].TypeRestauration, Memoire);
  EXPECT_EQ(L[0].StrNbEleves, "800");
  EXPECT_EQ(L[1].StrTypeRestauration, "Sauvegarde");
  EXPECT_EQ(L[1].TypeRestauration, Sauvegarde);
  EXPECT_EQ(L[1].NumeroOrdre, 2u);
  EXPECT_EQ(L[1].DateHeure, LSauv);
  EXPECT_EQ(L[1].StrDateHeure, "lun. 02/09/24 17:05");
  EXPECT_EQ(L[1].StrNomBaseOriginal, "Lycee");
  EXPECT_EQ(L[1].StrNbEleves, "750");
  EXPECT_EQ(L[1].StrNbNotes, "-");
  EXPECT_EQ(TexteCelluleRestaurationBase(L[1], TCAC_NumeroOrdre), "2");
  EXPECT_EQ(TexteCelluleRestaurationBase(L[1], TCAC_NbEleves), "750");
  // The card's writing date replaces the file's; "AUCUNEVALEUR" names no original base.
  EXPECT_EQ(L[2].StrTypeRestauration, "Arch.de mise en service");
  EXPECT_EQ(L[2].TypeRestauration, Archive);
  EXPECT_TRUE(L[2].EstExceptionnel);
  EXPECT_EQ(L[2].StrDateHeure, "dim. 30/06/24 18:45");
  EXPECT_EQ(L[2].StrNomBaseOriginal, "");
  EXPECT_EQ(L[2].StrNbNotes, "12");
  EXPECT_EQ(L[2].StrNbAppreciations, "3");
  EXPECT_EQ(L[2].StrNbAbsences, "4");
  EXPECT_EQ(TexteCelluleRestaurationBase(L[2], TCAC_NbAppreciations), "3");
  // A card that does not read: the counts stay empty, the row stays.
  EXPECT_EQ(L[3].NumeroOrdre, 5u);
  EXPECT_EQ(L[3].StrNbNotes, "");
  EXPECT_EQ(L[3].StrNbEleves, "");
  EXPECT_FALSE(L[3].StrCarteIdentite.empty());
}

TEST_F(AffichageRestaurationBaseTest, LesDernieresBasesSontNumeroteesDansLOrdreRecu)
{
  TInfosAffichageRestaurationBase LModele = Modele(MALR_BV);
  FRecherche->FFichiers = {{"C:\\A.bvn", 0, Date(2024, 1, 1, 8, 0), ""}, {"C:\\B.bvn", 0, Date(2024, 3, 1, 8, 0), ""}};
  LModele.Actualiser(CBase, nullptr, GARB_DernieresBases);
  EXPECT_EQ(LModele.GetColsTriRestaurationBase(), (TAffichageRestaurationBaseDynArray{TCAC_Type, TCAC_NumeroOrdre, TCAC_DateHeure}));
  const auto L = Lignes(LModele);
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[1].StrTypeRestauration, "Base récente 2");
  EXPECT_EQ(L[2].StrTypeRestauration, "Base récente 3");
  EXPECT_EQ(L[2].NumeroOrdre, 3u);
  EXPECT_EQ(L[2].StrNomFichierComplet, "C:\\B.bvn");
  EXPECT_EQ(L[1].StrNbMatieres, "-");
}

TEST_F(AffichageRestaurationBaseTest, LOrdreDesLignesSuitLesColonnesDeTri)
{
  TInfosAffichageRestaurationBase LModele = Modele(MALR_BV);
  const TDateTime D = Date(2024, 1, 1, 8, 0);
  // Given out of order: the comparator alone orders them.
  ASSERT_TRUE(LModele.AjouterLigne(4, "", "C:\\b.bvn", D, 3));
  ASSERT_TRUE(LModele.AjouterLigne(3, "", "C:\\a.bvn", D, 4));
  ASSERT_TRUE(LModele.AjouterLigne(2, "", "D:\\s.sauv", D, 5));
  ASSERT_TRUE(LModele.AjouterLigne(1, "", "E:\\a.arch", D, 6));
  ASSERT_TRUE(LModele.AjouterLigne(0, "", CBase, D, 1));
  ASSERT_TRUE(LModele.AjouterLigne(2, "", "D:\\t.sauv", D + 1, 7));
  auto Types = [&] {
    std::vector<uint32_t> R;
    for (const auto& L : Lignes(LModele))
      R.push_back(L.NumeroOrdre);
    return R;
  };
  struct TCas
  {
    const char* Nom;
    TAffichageRestaurationBaseDynArray Colonnes;
    std::vector<uint32_t> Ordre;
  };
  const std::vector<TCas> LCas = {
    {"par défaut: date décroissante puis type", {TCAC_DateHeure, TCAC_Type}, {7, 1, 6, 5, 4, 3}},
    {"sans colonne: date décroissante puis type", {}, {7, 1, 6, 5, 4, 3}},
    {"type puis numéro", {TCAC_Type, TCAC_NumeroOrdre}, {1, 6, 5, 7, 4, 3}},
    {"nom de fichier sans casse", {TCAC_NomFichierSeul, TCAC_NumeroOrdre}, {6, 4, 3, 1, 5, 7}},
    {"une colonne de nombres ne départage rien", {TCAC_NbEleves, TCAC_NumeroOrdre}, {1, 3, 4, 5, 6, 7}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    LModele.SetColsTriRestaurationBase(C.Colonnes);
    EXPECT_EQ(LModele.GetColsTriRestaurationBase(), C.Colonnes);
    EXPECT_EQ(Types(), C.Ordre);
  }
  // The same type, flag, date and file again is refused.
  EXPECT_FALSE(LModele.AjouterLigne(2, "", "D:\\s.sauv", D, 9));
  EXPECT_TRUE(LModele.AjouterLigne(5, "", "D:\\s.sauv", D, 9));
  EXPECT_EQ(LModele.NombreDeRestaurationBase(), 7);
}

TEST_F(AffichageRestaurationBaseTest, UneInterruptionOuUnEchecArreteLaConstruction)
{
  struct TCas
  {
    const char* Nom;
    std::function<void()> EchecListe;
    std::function<bool(const std::string&)> EchecFichier;
    int32_t Lignes;
    bool Interrompu;
  };
  const std::vector<TCas> LCas = {
    {"interruption au premier fichier", nullptr, [](const std::string&) -> bool { throw EAbort("interrompu"); }, 1, true},
    {"interruption au second fichier", nullptr, [](const std::string& F) -> bool { return F == "2" ? throw EAbort("interrompu") : false; },
     2, false},
    {"interruption pendant la liste", [] { throw EAbort("interrompu"); }, nullptr, 1, true},
    {"échec au second fichier", nullptr, [](const std::string& F) { return F == "2"; }, 2, false},
    {"échec de la liste", [] { throw Exception("Connexion perdue"); }, nullptr, 1, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TInfosAffichageRestaurationBase LModele = Modele(MALR_BV);
    FRecherche->FFichiers = {{"1", 0, 1.0, ""}, {"2", 0, 2.0, ""}, {"3", 0, 3.0, ""}};
    FRecherche->FEchecListe = C.EchecListe;
    FRecherche->FEchecFichier = C.EchecFichier;
    LModele.Actualiser(CBase, nullptr, GARB_Sauvegardes);
    EXPECT_EQ(LModele.NombreDeRestaurationBase(), C.Lignes);
    EXPECT_EQ(LModele.GetTraitementInterrompuParUtilisateur(), C.Interrompu);
  }
  // An answer naming a mask that was not sent stops the build there.
  TInfosAffichageRestaurationBase LModele = Modele(MALR_BV);
  FRecherche->FEchecListe = nullptr;
  FRecherche->FEchecFichier = nullptr;
  FRecherche->FFichiers = {{"1", 0, 1.0, ""}, {"2", 3, 2.0, ""}, {"3", 0, 3.0, ""}};
  LModele.Actualiser(CBase, nullptr, GARB_Sauvegardes);
  EXPECT_EQ(LModele.NombreDeRestaurationBase(), 2);
  EXPECT_FALSE(LModele.GetTraitementInterrompuParUtilisateur());
}

TEST_F(AffichageRestaurationBaseTest, LaProgressionAvanceDUnPasParFichier)
{
  TInfosAffichageRestaurationBase LModele = Modele(MALR_BV);
  IPtr<TProgressionEssai> LPatience(Creer<TProgressionEssai>());
  FRecherche->FFichiers = {{"1", 0, 1.0, "", true}, {"2", 0, 2.0, ""}, {"3", 0, 3.0, ""}};
  LModele.Actualiser(CBase, IPtr<IProgression>(LPatience), GARB_Sauvegardes);
  EXPECT_EQ(LPatience->FOptions, TVnPatienceOptions{VnPOPourcentageProgression});
  EXPECT_EQ(LPatience->FMin, 1);
  EXPECT_EQ(LPatience->FMax, 3);
  EXPECT_EQ(LPatience->FAvance, 3);
  FRecherche->FFichiers.clear();
  LModele.Actualiser(CBase, IPtr<IProgression>(LPatience), GARB_Sauvegardes);
  EXPECT_EQ(LPatience->FMax, 1);
}

TEST(AffichageRestaurationBaseColonnesTest, NomsTitresEtLignesDeLaListe)
{
  EXPECT_EQ(TInfosAffichageRestaurationBase::GetColonneDeNom("NbResEvals"), TCAC_NbResEvaluations);
  EXPECT_EQ(TInfosAffichageRestaurationBase::GetColonneDeNom("Nom fichier"), TCAC_NomFichierComplet);
  EXPECT_EQ(TInfosAffichageRestaurationBase::GetColonneDeNom("Inconnue"), TCAC_Type);
  EXPECT_EQ(TInfosAffichageRestaurationBase::GetHintColonne(TCAC_NbServPrev), "Nombre de Services Prévisionnels");
  EXPECT_EQ(DescriptionColonneRestaurationBase(TCAC_NbGroupes).Largeur, 100);
  EXPECT_STREQ(DescriptionColonneRestaurationBase(TCAC_NbAbsencesEleves).Titre, "Abs. Élèves");
  // Every column has its own name.
  for (size_t i = 0; i < CNombreColonnesAffichageRestaurationBase; ++i) {
    const auto C = static_cast<TypeColonneAffichageRestaurationBase>(i);
    EXPECT_EQ(TInfosAffichageRestaurationBase::GetColonneDeNom(DescriptionColonneRestaurationBase(C).Nom), C);
    EXPECT_EQ(EstColonneNombreRestaurationBase(C), i >= 6);
  }
  EXPECT_EQ(TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(Memoire), GBD_BasePubliee);
  EXPECT_EQ(TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(Archive), GBD_BaseArchive);
  EXPECT_EQ(TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(Sauvegarde), GBD_BaseSauvegarde);
  EXPECT_EQ(TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(DerniereBase), GBD_Nul);
  // Two fixed rows of which one shows the first table line.
  TInfosAffichageRestaurationBase LModele(nullptr, nullptr, nullptr, 2, 1, MALR_BV);
  EXPECT_EQ(LModele.Row2Ligne(1), 1);
  EXPECT_EQ(LModele.Row2Ligne(2), 2);
  EXPECT_EQ(LModele.LigneSelectionnee2Ligne(1), 2);
}

TEST(AffichageRestaurationBaseCheminsTest, LesCheminsDuServeurSeCoupentSansLeSystemeDeFichiers)
{
  struct TCas
  {
    const char* Chemin;
    const char* Dossier;
    const char* Nom;
    const char* SansExtension;
  };
  const std::vector<TCas> LCas = {
    {"C:\\Bases\\Lycee.bvn", "C:\\Bases\\", "Lycee.bvn", "C:\\Bases\\Lycee"},
    {"/srv/bases/Lycee.v2.bvn", "/srv/bases/", "Lycee.v2.bvn", "/srv/bases/Lycee.v2"},
    {"C:\\Ba.ses\\Lycee", "C:\\Ba.ses\\", "Lycee", "C:\\Ba.ses\\Lycee"},
    {"C:Lycee.bvn", "C:", "Lycee.bvn", "C:Lycee"},
    {"", "", "", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Chemin);
    EXPECT_EQ(DossierDeFichierServeur(C.Chemin), C.Dossier);
    EXPECT_EQ(NomDeFichierServeur(C.Chemin), C.Nom);
    EXPECT_EQ(ChangerExtensionFichierServeur(C.Chemin, ""), C.SansExtension);
  }
}
