/*
 * Checks the interfaces through which the list talks to services supplied from outside: their
 * identifiers, the data source read by a statistics window, and the registry of the list's
 * services. In the statistics part, a factory gives the window a source, the source reads the
 * grid, and the window never touches the grid itself. The source holds the grid by a bare pointer,
 * so the grid must outlive it, while the window shares ownership of the source. The registry is
 * common to the whole process, so the test that adds a service also removes it.
 */
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"

#include <gtest/gtest.h>

#include <set>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/HTML/I_HtmlTVDebugger.h"
#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/InfosDebug.h"
#include "tests/CommunProduits/Affichage/Liste/GrilleEssai.h"

namespace
{
TEST(ContratsListe, ChaqueInterfaceASonIdentifiant)
{
  // Those the system gives keep their values; the others are ours, and all differ.
  EXPECT_EQ(IDataSourceListe::IID, TGUID::Depuis("{24D2F7A6-5561-45EC-B997-638061354ECD}"));
  EXPECT_EQ(IFicheStats::IID, TGUID::Depuis("{D9B48DDB-5A05-4AEC-B21E-E0C05AB43D6F}"));
  EXPECT_EQ(IInstanciateurStatistiquesListe::IID, TGUID::Depuis("{372E50A6-B275-4D43-A2F3-AE7CBA8C337E}"));
  const TGUID LIdentifiants[] = {
    IInterfaceurListe::IID,
    ISelectionManagerListe::IID,
    IDrawControlManager::IID,
    IInstanciateursServicesListe::IID,
    IInstanciateurFicheChoixColonne::IID,
    IFicheCPChoixColonne::IID,
    IDecorateurChoixColonne::IID,
    IInstanciateurVisuTableAff::IID,
    IFicheVisuTableAff::IID,
    IHandlerEventFicheVisuTableAff::IID,
    IDataSourceListe::IID,
    IFicheStats::IID,
    IInstanciateurStatistiquesListe::IID,
    IPersistanceColonnes::IID,
    IInstanciateurInfoColonne::IID,
    IGestionExportCSVMultiListes::IID,
    IServiceTexteImageListe::IID,
    IAccepterLookTitre::IID,
    IHtmlTVDebugger::IID,
    IInstanciateurTVDebugger::IID,
    IInstanciateurMemoDebugger::IID,
    IHTMLMemoDebug::IID,
    IInfoDebug::IID,
    ICommandesDebug::IID,
  };
  // The set merges equal identifiers, so any duplicate would make it smaller than the array.
  std::set<TGUID> LDistincts(std::begin(LIdentifiants), std::end(LIdentifiants));
  EXPECT_EQ(LDistincts.size(), std::size(LIdentifiants));
  // An identifier left at zero would be unique and pass the previous check, so it is looked for
  // separately.
  EXPECT_EQ(LDistincts.count(TGUID{}), 0u);
}

// The list's side of the statistics, over the grid's columns.
class TSourceEssai : public TObjetInterfacable, public IDataSourceListe
{
  VN_CLASSE(TSourceEssai, TObjetInterfacable, IDataSourceListe)
public:
  explicit TSourceEssai(TVarneListe* AGrille) : FGrille(AGrille) {}
  // Columns are recognised by address, so one that is not in this grid is refused. The cells are
  // sized to 3 only when empty, so a second call keeps what they already hold.
  bool PrepareColumn(TAbstractInfoColonneBase* AColumn) override
  {
    for (TAbstractInfoColonne* LColonne : FGrille->ColonnesOrdreCreation())
      if (LColonne == AColumn) {
        if (LColonne->FStatInfosCell->empty())
          LColonne->FStatInfosCell->resize(3);
        return true;
      }
    return false;
  }
  // No sort column is reported: both names are emptied. Building the vector from iterators
  // converts each pointer to the base column type.
  std::vector<TAbstractInfoColonneBase*> GetColumns(std::string& ASortColumn1, std::string& ASortColumn2) override
  {
    ASortColumn1 = ASortColumn2 = "";
    return {FGrille->ColonnesOrdreCreation().begin(), FGrille->ColonnesOrdreCreation().end()};
  }
  std::string GetCellName(const TPoint& APosition) override { return "A" + std::to_string(APosition.Y); }
  // The index is in creation order, counts from 0 and is not checked, so the caller must stay
  // within the number of columns.
  TAbstractInfoColonneBase* GetColumn(int32_t AIndex) override { return FGrille->ColonnesOrdreCreation()[AIndex]; }
  std::vector<std::string> GetLevelNames() override { return std::vector<std::string>(9, "Niveau"); }
  void SelectColumn(TAbstractInfoColonneBase* AColumn, TAbstractInfoColonneBase* AHighlighted) override {}
  void MarkCells(const std::vector<TPoint>& APositions) override {}
  // A null list changes the level and leaves the previous cells in place; emptying them is the
  // work of ClearCells.
  void SetCells(int32_t ALevel, const std::vector<TypeInfosCell>* ACells) override
  {
    Niveau = ALevel;
    if (ACells)
      Cellules = *ACells;
  }
  void ClearCells() override { Cellules.clear(); }
  int32_t Niveau = 0;
  std::vector<TypeInfosCell> Cellules;

private:
  TVarneListe* FGrille;  // weak
};

// The statistics window, which sees the list only through its source.
class TFicheStatsEssai : public TObjetInterfacable, public IFicheStats
{
  VN_CLASSE(TFicheStatsEssai, TObjetInterfacable, IFicheStats)
public:
  explicit TFicheStatsEssai(IPtr<IDataSourceListe> ASource) : FSource(std::move(ASource)) {}
  void Refresh() override
  {
    std::string LTri1, LTri2;
    // The sort names are required by the call but not used; the number of columns alone decides
    // what HasData answers.
    Colonnes = FSource->GetColumns(LTri1, LTri2).size();
  }
  void Clear() override { Colonnes = 0; }
  void ShowSelectionInProgress() override {}
  bool HasData() override { return Colonnes > 0; }
  size_t Colonnes = 0;

private:
  IPtr<IDataSourceListe> FSource;
};

class TFabriqueStatsEssai : public TObjetInterfacable, public IInstanciateurStatistiquesListe
{
  VN_CLASSE(TFabriqueStatsEssai, TObjetInterfacable, IInstanciateurStatistiquesListe)
public:
  IPtr<IFicheStats> CreateStatsForm(TControl* AControl, const IPtr<IDataSourceListe>& ASource) override
  {
    return IPtr<IFicheStats>(Creer<TFicheStatsEssai>(ASource));
  }
};

// Follows the window from its creation, when it has no data, to the Refresh that makes it ask the
// source for the two columns. The source is then called directly for its own rules.
TEST(ContratsListe, LaFenetreDeStatistiquesLitLaListeParSaSource)
{
  auto LGrille = CreerPossede<TGrilleEssai>();
  LGrille->AjouterColonneEssai(Creer<TColonneEssai>("A"));
  LGrille->AjouterColonneEssai(Creer<TColonneEssai>("B"));
  IPtr<IDataSourceListe> LSource(Creer<TSourceEssai>(LGrille.get()));
  IPtr<IInstanciateurStatistiquesListe> LFabrique(Creer<TFabriqueStatsEssai>());
  IPtr<IFicheStats> LFiche = LFabrique->CreateStatsForm(LGrille.get(), LSource);
  EXPECT_FALSE(LFiche->HasData());
  LFiche->Refresh();
  EXPECT_TRUE(LFiche->HasData());

  TAbstractInfoColonneBase* LColonne = LSource->GetColumn(1);
  ASSERT_TRUE(LSource->PrepareColumn(LColonne));
  EXPECT_EQ(LColonne->FStatInfosCell->size(), 3u);
  // A column that never joined the grid, for which PrepareColumn must find no match.
  TInfoColonne LEtrangere("X", 10, "");
  EXPECT_FALSE(LSource->PrepareColumn(&LEtrangere));

  std::vector<TypeInfosCell> LCellules(2);
  LSource->SetCells(-1, &LCellules);
  // After these two calls the level is 2, from the second, and the two cells of the first are
  // still there.
  LSource->SetCells(2, nullptr);
  // The interface gives no way to read back what SetCells stored, so the test goes to the object
  // itself.
  auto* LObjet = static_cast<TSourceEssai*>(LSource.get());
  EXPECT_EQ(LObjet->Niveau, 2);
  EXPECT_EQ(LObjet->Cellules.size(), 2u);
  // This releases the window's reference to the source, which LSource still holds. The grid is
  // declared first and so destroyed last, as the source's bare pointer to it requires.
  LFiche = nullptr;
}
// The application's list services, played by the test.
class TServicesListeEssai : public TObjetInterfacable, public IInstanciateursServicesListe
{
  VN_CLASSE(TServicesListeEssai, TObjetInterfacable, IInstanciateursServicesListe)
public:
  IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() override { return nullptr; }
  IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() override { return nullptr; }
  IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() override { return nullptr; }
};

TEST(ContratsListe, LesServicesDeLaListeSontCeuxQueLApplicationRecense)
{
  // The test is meaningful only if nothing is registered beforehand, so it stops here otherwise.
  ASSERT_EQ(InstanciateursServicesListe(), nullptr);
  IPtr<IInstanciateursServicesListe> LServices(Creer<TServicesListeEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID}, IPtr<IInterface>(LServices));
  EXPECT_EQ(InstanciateursServicesListe(), LServices);
  // Without this removal the provider would stay registered for the tests that run later in the
  // same process.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  EXPECT_EQ(InstanciateursServicesListe(), nullptr);
}
}  // namespace
