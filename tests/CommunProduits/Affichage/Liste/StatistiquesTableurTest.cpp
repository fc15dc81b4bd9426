/*
 * Checks the statistics source that reads a list's grid, then the window that shows those
 * statistics. The first fixture queries the source directly; the second registers a fake window
 * factory among the extensions, where the list looks it up when its statistics are opened. Opening
 * puts the list in sheet mode, a selection reaches the source and then refreshes the window, and
 * closing releases the window and leaves the sheet. The fake window logs the calls it receives in
 * Appels, so the tests can compare their order as well as their presence.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeSourceStats.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// ---- The statistics source over the grid ---------------------------------------------------------

class SourceStatistiquesListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    // The 6 rows include the title row, hence the 5 records and the 5 selected cells expected of a
    // whole column below.
    Colonnes(4, 60, 6);
    (void)Lier();
    Source = IPtr<IDataSourceListe>(Creer<TGenStatsObjectListe>(Grille()));
  }
  TAbstractInfoColonne* Colonne(const std::string& ANom) { return Grille()->ColonnesOrdreCreation().ColonneParNom(ANom); }
  IPtr<IDataSourceListe> Source;
};

TEST_F(SourceStatistiquesListe, SeulesLesColonnesAfficheesSontCaptureesEtUneSeuleFois)
{
  TAbstractInfoColonne* C2 = Colonne("C2");
  TAbstractInfoColonne* C3 = Colonne("C3");
  Grille()->SetColonneVisibleParNom("C3", false);
  EXPECT_FALSE(Source->PrepareColumn(C3));
  // A refused column may have no cell list or an empty one; both mean that nothing was captured.
  EXPECT_TRUE(!C3->FStatInfosCell || C3->FStatInfosCell->empty());
  EXPECT_FALSE(Source->PrepareColumn(nullptr));

  ASSERT_TRUE(Source->PrepareColumn(C2));
  ASSERT_TRUE(C2->FStatInfosCell);
  // One record per data row, the title row left out.
  ASSERT_EQ(C2->FStatInfosCell->size(), 5u);
  EXPECT_EQ((*C2->FStatInfosCell)[0].FTexte.substr(0, 3), "C2:");
  EXPECT_EQ(C2->FStatTypeCell, dwTexte);
  auto* LColonne = static_cast<TColonneDonneesEssai*>(C2);
  // Demandes is read between the two calls: if it stays the same, the second preparation asked the
  // column for nothing.
  const int32_t LDemandes = LColonne->Demandes;
  EXPECT_TRUE(Source->PrepareColumn(C2));
  EXPECT_EQ(LColonne->Demandes, LDemandes);
}

TEST_F(SourceStatistiquesListe, LesColonnesAfficheesViennentAvecLesNomsDesTris)
{
  Grille()->SetColonneVisibleParNom("C3", false);
  // The strings start non-empty so that the test sees GetColumns overwrite both of them even when
  // the list has no sort.
  std::string LTri1 = "x", LTri2 = "y";
  std::vector<TAbstractInfoColonneBase*> LColonnes = Source->GetColumns(LTri1, LTri2);
  EXPECT_EQ(LTri1, "");
  EXPECT_EQ(LTri2, "");
  EXPECT_EQ(LColonnes, (std::vector<TAbstractInfoColonneBase*>{Colonne("C1"), Colonne("C2"), Colonne("C4")}));
  // The index counts the shown columns. With C3 hidden they are C1, C2 and C4, so 2 is C4 and 3 is
  // already past the end and throws.
  EXPECT_EQ(Source->GetColumn(2), Colonne("C4"));
  EXPECT_THROW(Source->GetColumn(3), EInvalidListOperation);

  // Only the second sort gets a column. The first name must still come back empty, so the two
  // names do not shift to fill a gap.
  L->SetNomColonneTri(2, "C4");
  (void)Source->GetColumns(LTri1, LTri2);
  EXPECT_EQ(LTri1, "");
  EXPECT_EQ(LTri2, "C4");
}

TEST_F(SourceStatistiquesListe, LesNiveauxPrennentLesLibellesDeLeursBoutons)
{
  // Nine default names are expected whatever the number of levels, "Niveau 1" to "Niveau 9".
  std::vector<std::string> LAttendus;
  for (int32_t k = 1; k <= 9; ++k)
    LAttendus.push_back("Niveau " + std::to_string(k));
  EXPECT_EQ(Source->GetLevelNames(), LAttendus);

  L->SetNombreNiveaux(3);
  ASSERT_NE(L->AscenseurV()->BoutonNiveau(1), nullptr);
  L->AscenseurV()->BoutonNiveau(1)->SetCaption("Classes");
  // Button indexes start at 0 as the list of names does, so button 1 renames the entry that was
  // "Niveau 2".
  LAttendus[1] = "Classes";
  EXPECT_EQ(Source->GetLevelNames(), LAttendus);
}

TEST_F(SourceStatistiquesListe, LesCellulesSontNommeesCommeLesEnTetesDeLaFeuille)
{
  // X gives the letter, with A for column 0, and Y is the number as it stands: X 3 and Y 5 give
  // "D5".
  EXPECT_EQ(Source->GetCellName(TPoint{1, 1}), "B1");
  EXPECT_EQ(Source->GetCellName(TPoint{3, 5}), "D5");
}

TEST_F(SourceStatistiquesListe, MettreEnEvidenceUneColonneLaSelectionneSeule)
{
  TAbstractInfoColonne* C2 = Colonne("C2");
  TAbstractInfoColonne* C3 = Colonne("C3");
  C2->Highlighted = true;
  // A single cell in another column gives a selection of known size, which the next call must
  // leave as it is.
  Grille()->SelectionnerCelluleSeule(TListCoord::Create(3, 2));
  // Both nil: the highlights go, the selection stays.
  Source->SelectColumn(nullptr, nullptr);
  EXPECT_FALSE(C2->Highlighted);
  EXPECT_EQ(Grille()->CellsSelection().size(), 1u);

  Source->SelectColumn(C2, C3);
  EXPECT_TRUE(C3->Highlighted);
  EXPECT_FALSE(C2->Highlighted);
  EXPECT_TRUE(C2->Selected);
  // The 5 data cells of C2 replace the cell selected in column 3 instead of being added to it,
  // which would give 6.
  EXPECT_EQ(Grille()->CellsSelection().size(), 5u);
  for (const TListCoord& LCellule : Grille()->CellsSelection())
    EXPECT_EQ(LCellule.X, 1);
  // Selected already: nothing is selected again.
  Grille()->SelectionnerCelluleSeule(TListCoord::Create(1, 2));
  // The flag is set by hand while a single cell is selected. The size staying at 1 shows that
  // SelectColumn relies on the flag and does not look at the selected cells.
  C2->Selected = true;
  Source->SelectColumn(C2, nullptr);
  EXPECT_EQ(Grille()->CellsSelection().size(), 1u);
  EXPECT_FALSE(C3->Highlighted);
}

TEST_F(SourceStatistiquesListe, EncadrerDesCellulesPresenteToujoursLImage)
{
  L->SetRowCount(60);
  // Counts are compared with this starting value, because building and painting the grid may
  // already have presented images.
  const int32_t LPresentations = Grille()->NombrePresentations();
  const int32_t LHaut = Grille()->TopRow();
  // An empty list has no cell to reach, so the image is presented once and the grid does not
  // scroll.
  Source->MarkCells({});
  EXPECT_EQ(Grille()->NombrePresentations(), LPresentations + 1);
  EXPECT_EQ(Grille()->TopRow(), LHaut);
  // Rows 50 and 51 lie below the rows in view, so the grid must scroll to them, and the two cells
  // together cost one presentation.
  Source->MarkCells({TPoint{2, 50}, TPoint{2, 51}});
  EXPECT_EQ(Grille()->NombrePresentations(), LPresentations + 2);
  EXPECT_GT(Grille()->TopRow(), LHaut);
}

// ---- The statistics window of the sheet ----------------------------------------------------------

// The statistics window, recording what the list asks of it.
class TFicheStatsEssai : public TObjetInterfacable, public IFicheStats, public IVnForm
{
  VN_CLASSE(TFicheStatsEssai, TObjetInterfacable, IFicheStats, IVnForm, IWindowForm)
public:
  explicit TFicheStatsEssai(IPtr<IDataSourceListe> ASource) : Source(std::move(ASource)) {}
  void Refresh() override { Appels.push_back("Refresh"); }
  void Clear() override { Appels.push_back("Clear"); }
  void ShowSelectionInProgress() override { Appels.push_back("EnCours"); }
  bool HasData() override { return false; }
  void SetPositionFiche(TPosition) override {}
  void LibererFiche() override { Appels.push_back("Liberer"); }
  void ReleaseFiche() override { Appels.push_back("Release"); }
  void AfficherFiche() override { Appels.push_back("Afficher"); }
  void MasquerFiche() override {}
  // Keeps the callback so that a test can fire the close itself. An empty event is logged as
  // "SansRappel", which tells unhooking the callback from setting it.
  void SetOnCloseFiche(TCloseEvent AEvenement) override
  {
    Fermeture = AEvenement;
    Appels.push_back(AEvenement ? "Rappel" : "SansRappel");
  }
  void SetOnHideFiche(TNotifyEvent) override {}
  bool VisibleFiche() override { return true; }
  int LargeurFiche() override { return 200; }
  void SetBoundsFiche(int, int, int, int) override {}
  void DefinirRectangle(const TRect& ARect) override { Coin = ARect.TopLeft(); }
  void PlacerAutourDe(const TRect&) override {}
  void SetFermetureForcee(bool) override {}
  bool GetFermetureForcee() override { return false; }
  bool EstModaleFiche() override { return false; }
  void SetShowCaptionFormat(TypePCaptionFormat) override {}
  void SetShowCaption(const std::string&) override {}
  void SetShowCaptionHAlign(TAlignment) override {}
  void SetShowCaptionVAlign(TVerticalAlignment) override {}
  void Encadrer(bool) override {}

  IPtr<IDataSourceListe> Source;
  std::vector<std::string> Appels;
  TCloseEvent Fermeture;
  TPoint Coin{};
};

// Fake factory that remembers the control it was given and the last window made. Garde is a
// counted reference: a test clears it when the list and the test must be the only holders of the
// window.
class TFabriqueStatsEssai : public TObjetInterfacable, public IInstanciateurStatistiquesListe
{
  VN_CLASSE(TFabriqueStatsEssai, TObjetInterfacable, IInstanciateurStatistiquesListe)
public:
  IPtr<IFicheStats> CreateStatsForm(TControl* AControl, const IPtr<IDataSourceListe>& ASource) override
  {
    Controle = AControl;
    Derniere = Creer<TFicheStatsEssai>(ASource);
    Garde = IPtr<IFicheStats>(Derniere);
    return Garde;
  }
  TControl* Controle = nullptr;
  TFicheStatsEssai* Derniere = nullptr;  // weak: Garde holds it
  IPtr<IFicheStats> Garde;
};

// Serves the statistics factory and returns null for the other services. Fabrique may itself be
// set to null to imitate a service without statistics.
class TServicesListeEssai : public TObjetInterfacable, public IInstanciateursServicesListe
{
  VN_CLASSE(TServicesListeEssai, TObjetInterfacable, IInstanciateursServicesListe)
public:
  IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() override { return nullptr; }
  IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() override { return nullptr; }
  IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() override { return Fabrique; }
  IPtr<IInstanciateurStatistiquesListe> Fabrique;
};

class FenetreStatistiquesListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 60, 6);
    (void)Lier();
    // A known set of options, so that the closing test can check that leaving the sheet gives back
    // exactly these.
    L->SetKltOptions(TKltOptions{SansSelection});
    Fabrique = Creer<TFabriqueStatsEssai>();
    Services = Creer<TServicesListeEssai>();
    Services->Fabrique = IPtr<IInstanciateurStatistiquesListe>(Fabrique);
    GardeServices = IPtr<IInstanciateursServicesListe>(Services);
    // The list finds the factory through this entry, so it must be in place before a test calls
    // OuvrirStatistiques.
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID}, IPtr<IInterface>(GardeServices));
  }
  void TearDown() override
  {
    // The dictionary is not part of the fixture. An entry left there would keep this factory alive
    // and offer it to the tests that follow.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
    SkinListePanneauEssai::TearDown();
  }
  TFicheStatsEssai* Fiche() const { return Fabrique->Derniere; }
  // The reference returned by Interroger ends with this expression, so the pointer is good only
  // while the list holds its source, between opening and closing the statistics.
  TGenStatsObject* Source() const { return static_cast<TGenStatsObject*>(Interroger<IDataSourceListe>(L->SourceStatistiques()).get()); }

  TFabriqueStatsEssai* Fabrique = nullptr;  // weak: the services hold it
  TServicesListeEssai* Services = nullptr;  // weak: GardeServices holds it
  IPtr<IInstanciateursServicesListe> GardeServices;
};

TEST_F(FenetreStatistiquesListe, SansFabriqueNiServicesRienNeSOuvre)
{
  // Two different causes are tried: services that give no factory, then no services at all. The
  // list must stay out of sheet mode in both.
  Services->Fabrique = nullptr;
  L->OuvrirStatistiques();
  EXPECT_FALSE(L->EstModeTableur());
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  L->OuvrirStatistiques();
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_FALSE(L->FicheStatistiques());
}

TEST_F(FenetreStatistiquesListe, LaFenetreSOuvreAuCoinDeLaListeSurLaSourceDeLaGrille)
{
  L->OuvrirStatistiques();
  ASSERT_NE(Fiche(), nullptr);
  EXPECT_TRUE(L->EstModeTableur());
  EXPECT_EQ(Fabrique->Controle, L);
  // The window must receive the very source the list holds; with another one, cells handed to the
  // list's source would not be seen by the window.
  EXPECT_EQ(Fiche()->Source, Interroger<IDataSourceListe>(L->SourceStatistiques()));
  EXPECT_NE(dynamic_cast<TGenStatsObjectListe*>(Source()), nullptr);
  // The expected corner is the top right point of the list, converted to screen coordinates.
  EXPECT_EQ(Fiche()->Coin, L->ClientToScreen(TPoint{L->GetWidth(), 0}));
  EXPECT_EQ(Fiche()->Appels, (std::vector<std::string>{"Afficher", "Rappel"}));
  // Open already: no second window.
  TFicheStatsEssai* LPremiere = Fiche();
  L->OuvrirStatistiques();
  EXPECT_EQ(Fiche(), LPremiere);
  // The sheet cannot be left while the window shows it.
  L->DesactiverModeTableur();
  EXPECT_TRUE(L->EstModeTableur());
}

TEST_F(FenetreStatistiquesListe, LaSelectionDeCellulesVaALaSourcePuisALaFenetre)
{
  L->OuvrirStatistiques();
  Fiche()->Appels.clear();
  // Each change of the selection display hands the cells over.
  Grille()->SelectionnerPlageCellules(TListCoord::Create(1, 1), TListCoord::Create(2, 3));
  EXPECT_EQ(Fiche()->Appels, std::vector<std::string>{"Refresh"});
  // Columns 1 to 2 by rows 1 to 3 make 6 cells.
  EXPECT_EQ(Source()->GetCells()->size(), 6u);
  EXPECT_EQ(Source()->Niveau(), -1);
  // Not while a drag selects: the release hands the last selection over.
  L->G()->SetDimensionnement(TVarneListe::SourisSelection, 0, 0);
  Grille()->SelectionnerPlageCellules(TListCoord::Create(1, 1), TListCoord::Create(1, 2));
  EXPECT_EQ(Fiche()->Appels.size(), 1u);
  EXPECT_EQ(Source()->GetCells()->size(), 6u);
  Grille()->TransmettreSelectionStatistiques();
  EXPECT_EQ(Fiche()->Appels.size(), 2u);
  EXPECT_EQ(Source()->GetCells()->size(), 2u);
  // Ends the drag state, which would otherwise go on holding back the selection.
  L->G()->SetDimensionnement(0, 0, 0);

  // A selection starts: the window is emptied, then says so; the source forgets its cells.
  TAbstractInfoColonne* C2 = Grille()->ColonnesOrdreCreation().ColonneParNom("C2");
  C2->Highlighted = true;
  Fiche()->Appels.clear();
  L->DebutMajStatistiques();
  EXPECT_EQ(Fiche()->Appels, (std::vector<std::string>{"Clear", "EnCours"}));
  EXPECT_TRUE(Source()->GetCells()->empty());
  EXPECT_FALSE(C2->Highlighted);
}

// New sizes or any change of the table's rows empty the window and the source, whatever the kind.
TEST_F(FenetreStatistiquesListe, UneTailleOuDesLignesChangeesRemettentLesStatistiquesAZero)
{
  L->OuvrirStatistiques();
  // The first trigger passes the current column and row counts, so the reset comes from the call
  // itself and not from a difference in size.
  const std::function<void()> LDeclencheurs[] = {
    [this] { Grille()->ChangerTaille(Grille()->ColCount(), Grille()->RowCount(), false); },
    [this] { Interfaceur->SurModification({}, 0, 0); },
    [this] { Interfaceur->SurModification({}, 0, 1); },
  };
  int32_t LLigne = 1;
  for (const auto& Declencher : LDeclencheurs) {
    // LLigne grows before use, so the ranges end at rows 2, 3 and 4. Each turn thus makes a new
    // selection and refills the source that the previous trigger emptied.
    Grille()->SelectionnerPlageCellules(TListCoord::Create(1, 1), TListCoord::Create(2, ++LLigne));
    ASSERT_FALSE(Source()->GetCells()->empty());
    Fiche()->Appels.clear();
    Declencher();
    EXPECT_EQ(Fiche()->Appels, std::vector<std::string>{"Clear"});
    EXPECT_TRUE(Source()->GetCells()->empty());
  }
}

// The key button customises the list's columns: it leaves the sheet and its window first.
TEST_F(FenetreStatistiquesListe, LeBoutonCleQuitteLaFeuilleAvantDePersonnaliser)
{
  struct TEcran : TObject
  {
    // Starts true, so the test fails both when the click comes while the sheet is still open and
    // when the handler is not called.
    bool EnFeuille = true;
    TVnCustomSkinListe* Liste = nullptr;
    // Reads the mode at the moment of the click event; reading it after Click would not show which
    // came first.
    void Cle(TObject*) { EnFeuille = Liste->EstModeTableur(); }
  } LEcran;
  LEcran.Liste = L;
  L->SetAvecBoutonCle(true);
  L->OnBoutonCleClick = TNotifyEvent(&LEcran, &TEcran::Cle);
  L->OuvrirStatistiques();
  TFicheStatsEssai* F = Fiche();
  ASSERT_NE(F, nullptr);
  L->GetBoutonInterne(bCle)->Click();
  EXPECT_FALSE(LEcran.EnFeuille);
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_FALSE(L->FicheStatistiques());
  // F can still be read after its release by the list, because the factory's Garde holds it.
  EXPECT_EQ(F->Appels.back(), "Release");
}

TEST_F(FenetreStatistiquesListe, FermerLibereLaFenetreSansRappelEtQuitteLaFeuille)
{
  L->OuvrirStatistiques();
  // A second reference keeps the window alive through the closing, so its log can be read
  // afterwards.
  IPtr<IFicheStats> LFiche = Fabrique->Garde;
  TFicheStatsEssai* F = Fiche();
  F->Appels.clear();
  L->FermerStatistiques();
  // The callback is removed before the release. Otherwise a window that closes while being
  // released could call back into a list that is already closing it.
  EXPECT_EQ(F->Appels, (std::vector<std::string>{"SansRappel", "Release"}));
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_FALSE(L->FicheStatistiques());
  EXPECT_FALSE(L->SourceStatistiques());
  EXPECT_EQ(L->GetKltOptions(), TKltOptions{SansSelection});
}

TEST_F(FenetreStatistiquesListe, LaFenetreQuiSeFermeFermeLaFeuille)
{
  L->OuvrirStatistiques();
  TFicheStatsEssai* F = Fiche();
  IPtr<IFicheStats> LGarde = Fabrique->Garde;
  // Drops the factory's reference. LGarde keeps the window readable once the list lets go of it.
  Fabrique->Garde = nullptr;
  TCloseAction LAction = caHide;
  // Fires the stored callback as a closing window would, so the closing starts from the window and
  // not from the list.
  F->Fermeture(F, LAction);
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_EQ(F->Appels.back(), "Release");
}

TEST_F(FenetreStatistiquesListe, DetruireLaListeFermeSaFenetre)
{
  L->OuvrirStatistiques();
  TFicheStatsEssai* F = Fiche();
  IPtr<IFicheStats> LGarde = Fabrique->Garde;
  Fabrique->Garde = nullptr;
  L->Free();
  // Free destroys the list, so the fixture must not keep its address.
  L = nullptr;
  // The window would otherwise read a list that is gone through its source.
  EXPECT_EQ(F->Appels.back(), "Release");
}

TEST_F(FenetreStatistiquesListe, LElementDuMenuPorteLesDeuxLibelles)
{
  // The menu is prepared with this option on. It is global, so it is put back at once, before an
  // assertion can leave the test early.
  const bool LEspion = std::exchange(GOptionsLibrairies.EspionStructureVarne, true);
  L->AscenseurV()->PreparerMenuExport();
  GOptionsLibrairies.EspionStructureVarne = LEspion;
  TMenuItem* LItem = L->AscenseurV()->ItemModeTableur();
  ASSERT_NE(LItem, nullptr);
  EXPECT_EQ(LItem->GetCaption(), "DEBUG - Activer le mode \"Tableur et statistiques\"");
  // The same item enters and leaves the sheet, and its caption names what the next click will do.
  LItem->Click();
  EXPECT_TRUE(L->EstModeTableur());
  EXPECT_EQ(LItem->GetCaption(), "DEBUG - Quitter le mode \"Tableur et statistiques\"");
  LItem->Click();
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_EQ(LItem->GetCaption(), "DEBUG - Activer le mode \"Tableur et statistiques\"");
}
}  // namespace
