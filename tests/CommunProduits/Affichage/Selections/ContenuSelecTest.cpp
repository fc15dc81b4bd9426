/*
 * Checks what a content answers to its selection list by default: the title's check box, checking
 * lines, hints, neighbours, deletion, validation and folding, then the starting values of the
 * display option records. A case fills the fields of a stub list, calls the content with that stub
 * as its list, and compares the return value or what the stub recorded. gtest builds a new stub
 * and content for each TEST_F, but the rows of a table share them, so a row has to set the fields
 * its answer depends on. The last two cases work on the option records alone.
 */
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"

#include <gtest/gtest.h>

#include <map>

#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{

// The list as a content sees it: lines, checks and options set by each case.
class TListeEssai : public TListeSelec
{
public:
  // The frame's face only: its controls are never built.
  TListeEssai() : TListeSelec(nullptr, nullptr, false) {}

  TypeOptionsListeSelec Options;
  int32_t NombreLignes = 0;
  TypeLignesSelec Cochees, AvecCoche, Visibles, CocheInitiale, CochesEditables, CocheesNonEditables;
  bool FiltreActif = false;
  // Read through GetEnsembleCoches and GetEnsembleDecoches, apart from Cochees above: filling one
  // does not fill the other, so a case sets the one its tested method reads.
  TypeEnsembleLignesSelec Coches, Decoches;
  // SetEtatCocheLigne appends here and leaves Cochees alone, so the order and number of the calls
  // stay visible.
  std::vector<std::pair<int32_t, TypeEtatCoche>> CochesPosees;
  int32_t CellulesOubliees = 0;

  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  // No count is kept: the stub belongs to the fixture, and releasing an interface reference must
  // not delete it.
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  TypeLignesSelec GetLignesCochees() override { return Cochees; }
  void SetLignesCochees(const TypeLignesSelec&) override {}
  TypeLignesSelec GetLignesSelectionnees() override { return {}; }
  bool EstSelectionNonVide() override { return false; }
  TypeLignesSelec GetLignesSelectionnables() override { return {}; }
  TypeEnsembleLignesSelec GetEnsembleCoches() override { return Coches; }
  TypeEnsembleLignesSelec GetEnsembleDecoches() override { return Decoches; }
  TypeCoordsListeSelec GetCellulesSelectionnees() override { return {}; }
  void SetLignesSelectionnees(const TypeLignesSelec&) override {}
  bool EstValidable() override { return false; }
  TListeSelec* GetListeSelec() override { return this; }

  TypeOptionsListeSelec GetOptions() const override { return Options; }
  int32_t GetNombreLignes() const override { return NombreLignes; }
  int32_t GetHauteurLigneDefaut() const override { return 22; }
  void SetEtatCocheLigne(int32_t ALigne, TypeEtatCoche AEtat) override { CochesPosees.emplace_back(ALigne, AEtat); }
  TypeLignesSelec GetLignesAvecCoche() override { return AvecCoche; }
  // The state asked for is ignored: CocheInitiale is the answer whatever the state.
  TypeLignesSelec GetLignesDEtatCocheInitial(TypeEtatCoche) override { return CocheInitiale; }
  TypeLignesSelec GetLignesCochesEditables() override { return CochesEditables; }
  TypeLignesSelec GetLignesCocheesNonEditables() override { return CocheesNonEditables; }
  // The row search hides the lines outside Visibles.
  TypeLignesSelec FiltrerLignesVisibles(const TypeLignesSelec& ALignes) override
  {
    // With the filter off Visibles is not read at all, so an empty Visibles does not mean that
    // nothing shows.
    if (!FiltreActif)
      return ALignes;
    // Keeps the order of ALignes: {0, 2, 4} with Visibles {0, 4} gives {0, 4}.
    std::vector<int32_t> L;
    for (int32_t v : ALignes)
      for (int32_t w : Visibles)
        if (v == w)
          L.push_back(v);
    return TypeLignesSelec(std::move(L));
  }
  void OublierCellulesSelectionnees() override { ++CellulesOubliees; }
};

// Copied to a vector so that gtest can compare the lines with a plain list and print both on a
// failure.
std::vector<int32_t> Vecteur(const TypeLignesSelec& A) { return {A.begin(), A.end()}; }

// A content with titles and texts of its own, and lines 1 and 3 that refuse to be selected.
class TContenuEssai : public TContenuSelec
{
public:
  TContenuEssai() : TContenuSelec(false) {}
  std::map<int32_t, bool> Refus;
  bool Valider(TListeSelec*, const TypeLignesSelec&, const TypeLignesSelec&) override { return true; }
  bool ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t&, bool) override { return false; }
  std::string GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre ALigneTitre) override
  {
    return "titre " + std::to_string(AColonne) + "/" + std::to_string(ALigneTitre);
  }
  std::string GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne) override
  {
    return "cellule " + std::to_string(AColonne) + "," + std::to_string(ALigne);
  }
  bool EstSelectionnable(TListeSelec*, int32_t ALigne, int32_t) override { return ALigne != 1; }
  void SurRequeteSelection(TListeSelec*, int32_t ALigne, int32_t, bool& AAccepter) override
  {
    if (ALigne == 3)
      AAccepter = false;
  }
};

class ContenuSelec : public ::testing::Test
{
protected:
  TListeEssai FListe;
  TContenuEssai FContenu;
};

TEST_F(ContenuSelec, LaBaseNaPasDeValidationNiDeChargement)
{
  TContenuSelec LBase(false);
  TypeLignesSelec LCochees, LDecochees;
  int32_t LNombre = 0;
  // The base can be built, yet these two calls throw: a derived content has to override both, as
  // TContenuEssai does.
  EXPECT_THROW(LBase.Valider(&FListe, LCochees, LDecochees), EAbstractError);
  EXPECT_THROW(LBase.ChargerLignes(&FListe, LCochees, LDecochees, LNombre, false), EAbstractError);
  EXPECT_FALSE(LBase.LibelleSelection);
  EXPECT_FALSE(LBase.LibelleExtraction);
}

TEST_F(ContenuSelec, LeContenuSimpleRefuseDeChargerEtAccepteTout)
{
  TContenuSelecSimple LSimple(false);
  TypeLignesSelec LCochees, LDecochees;
  // Starts at a value other than zero so that the check below proves that a refused load leaves
  // the count alone.
  int32_t LNombre = 5;
  // True means opposite things in the two calls: from ChargerLignes it is the refusal to load,
  // from Valider the acceptance.
  EXPECT_TRUE(LSimple.ChargerLignes(&FListe, LCochees, LDecochees, LNombre, false));
  EXPECT_EQ(LNombre, 5);
  EXPECT_TRUE(LSimple.Valider(&FListe, LCochees, LDecochees));
  EXPECT_TRUE(LSimple.EstCelluleVerrouillee(&FListe, 0, 0));
  EXPECT_TRUE(LSimple.GetTexteCellule(&FListe, 0, 0).empty());
}

TEST_F(ContenuSelec, EtatDeLaCocheGenerale)
{
  struct TCas
  {
    const char* Nom;
    TypeLignesSelec Cochees, AvecCoche;
    bool Filtre;
    TypeLignesSelec Visibles;
    TypeEtatCoche Attendu;
  };
  const TCas LCas[] = {
    {"rien de coche, aucune coche", {}, {}, false, {}, cEtatDecoche}, {"rien de coche", {}, {0, 1, 2}, false, {}, cEtatDecoche},
    {"tout coche", {0, 1, 2}, {0, 1, 2}, false, {}, cEtatCoche},      {"une de moins", {0, 2}, {0, 1, 2}, false, {}, cEtatMixte},
    {"une de plus", {0, 1, 2, 3}, {0, 1, 2}, false, {}, cEtatMixte},  {"toutes les visibles", {0, 2}, {0, 1, 2}, true, {0, 2}, cEtatCoche},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FListe.Cochees = C.Cochees;
    FListe.AvecCoche = C.AvecCoche;
    FListe.FiltreActif = C.Filtre;
    FListe.Visibles = C.Visibles;
    EXPECT_EQ(FContenu.GetEtatCocheGeneral(&FListe), C.Attendu);
  }
}

TEST_F(ContenuSelec, LignesDeLaCocheGenerale)
{
  // Unless a row says otherwise the answer joins these two: {0, 2} and {4} give {0, 2, 4}.
  FListe.CochesEditables = {0, 2};
  FListe.CocheesNonEditables = {4};
  struct TCas
  {
    const char* Nom;
    TypeEtatCoche Etat;
    TypeLignesSelec CocheInitiale;
    std::vector<int32_t> Attendu;
  };
  const TCas LCas[] = {
    {"decoche sans coche initiale", cEtatDecoche, {}, {0, 2, 4}},
    {"decoche avec coches initiales", cEtatDecoche, {5, 6}, {5, 6}},
    {"coche", cEtatCoche, {}, {4}},
    {"mixte", cEtatMixte, {5}, {0, 2, 4}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FListe.CocheInitiale = C.CocheInitiale;
    TypeLignesSelec LLignes;
    EXPECT_TRUE(FContenu.GetLignesCocheGenerale(&FListe, C.Etat, LLignes));
    EXPECT_EQ(Vecteur(LLignes), C.Attendu);
  }
  // The row search hides line 2.
  FListe.FiltreActif = true;
  FListe.Visibles = {0, 4};
  TypeLignesSelec LLignes;
  EXPECT_TRUE(FContenu.GetLignesCocheGenerale(&FListe, cEtatMixte, LLignes));
  EXPECT_EQ(Vecteur(LLignes), (std::vector<int32_t>{0, 4}));
  // The option turns the title's check box off.
  FListe.Options = {cSelecSansCocheGenerale};
  // Only the return value is checked: nothing is promised here about the lines left in LLignes.
  EXPECT_FALSE(FContenu.GetLignesCocheGenerale(&FListe, cEtatMixte, LLignes));
}

TEST_F(ContenuSelec, CocherLignesPasseParLaSelectionEtSaRequete)
{
  // Of the four lines, 1 is not selectable and 3 has its request refused, so 0 and 2 are set, in
  // that order. A refused line gets no call at all, not a call that unchecks it.
  FContenu.CocherLignes(&FListe, cEtatCoche, TypeLignesSelec{0, 1, 2, 3});
  EXPECT_EQ(FListe.CochesPosees, (std::vector<std::pair<int32_t, TypeEtatCoche>>{{0, cEtatCoche}, {2, cEtatCoche}}));
}

TEST_F(ContenuSelec, HintsDesCellulesEtDesTitres)
{
  struct TCas
  {
    int32_t Colonne, Ligne;
    std::string Attendu;
  };
  const TCas LCas[] = {
    {-1, 3, ""},
    {-1, -1, ""},
    {2, -1, "titre 2/0"},
    {2, 4, "cellule 2,4"},
  };
  for (const TCas& C : LCas) {
    // Starts true so that the check below proves the method writes false on each path, the empty
    // hint included.
    bool LForcer = true;
    EXPECT_EQ(FContenu.GetHintCellule(&FListe, C.Colonne, C.Ligne, LForcer), C.Attendu) << C.Colonne << " " << C.Ligne;
    EXPECT_FALSE(LForcer);
  }
  EXPECT_EQ(FContenu.GetTexteRecherche(&FListe, 1, 7), "cellule 1,7");
}

TEST_F(ContenuSelec, VoisinsDeLaPremiereLigne)
{
  // Neither expected value is 0, so the method must have written both.
  int32_t LPrecedente = 0, LSuivante = 0;
  FContenu.GetLignesVoisines(&FListe, 0, LPrecedente, LSuivante);
  EXPECT_EQ(LPrecedente, -1);
  // The stub's line count is 0 here, yet the next line is 1: the neighbours are the line minus one
  // and plus one, not held within the list. A caller must check both ends itself.
  EXPECT_EQ(LSuivante, 1);
}

TEST_F(ContenuSelec, SuppressionSelonLesOptions)
{
  struct TCas
  {
    TypeOptionsListeSelec Options;
    bool Attendu;
  };
  // One of the three cSelecSuppr options is enough to allow the deletion. The second row has
  // options of other kinds, among them the drop one with a similar name, and is refused.
  const TCas LCas[] = {
    {{}, false},
    {{cSelecAvecCheck, cSelecEditableCrayon, cSelecDropAvecInfoFantome}, false},
    {{cSelecSupprPoubelle}, true},
    {{cSelecSupprAvecInfoFantome}, true},
    {{cSelecSupprSansInfoFantome}, true},
  };
  for (const TCas& C : LCas) {
    FListe.Options = C.Options;
    // Starts with text so that the empty check proves the message is cleared, on a refusal as well
    // as on an acceptance.
    std::string LMessage = "reste";
    EXPECT_EQ(FContenu.AutoriserSuppression(&FListe, TypeLignesSelec{0}, LMessage), C.Attendu);
    EXPECT_TRUE(LMessage.empty());
  }
}

TEST_F(ContenuSelec, UneSuppressionRefuseeLeDitDansUneBoiteDInformation)
{
  InitialiserFenetres(bfHeadless);  // the boxes belong to the main thread
  IPtr<TMessagesSimplesEssai> LMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  FContenu.SignalerSuppressionImpossible(&FListe, TypeLignesSelec{0});
  // ASSERT and not EXPECT: with no box recorded, reading Textes[0] below would be out of range.
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  // A recorded box reads as the number of its kind, a bar, then its text, so this line checks both
  // the kind and the wording.
  EXPECT_EQ(LMessages->Textes[0], std::to_string(gmInformation) + "|La sélection ne peut pas être supprimée.");
}

TEST_F(ContenuSelec, ValidationSelonLesCochesExplicites)
{
  struct TCas
  {
    TypeEnsembleLignesSelec Coches, Decoches;
    bool Validable, ParDoubleClic;
  };
  // One explicit check or uncheck makes the list validable. A double click asks for more: exactly
  // one check and no uncheck, so {4} alone passes while {4, 5}, or {4} with 2 unchecked, does not.
  const TCas LCas[] = {
    {{}, {}, false, false}, {{4}, {}, true, true}, {{4, 5}, {}, true, false}, {{4}, {2}, true, false}, {{}, {2}, true, false},
  };
  for (const TCas& C : LCas) {
    FListe.Coches = C.Coches;
    FListe.Decoches = C.Decoches;
    // The two line lists passed are empty in every row, so the answer has to come from the sets
    // the list holds.
    EXPECT_EQ(FContenu.EstValidable(&FListe, {}, {}), C.Validable);
    EXPECT_EQ(FContenu.EstValidableParDoubleClic(&FListe), C.ParDoubleClic);
  }
}

TEST_F(ContenuSelec, RepliSousSelectionDeCellulesOublieLesCellules)
{
  // Two conditions are needed, and the first two calls each lack one: here the option is missing,
  // next the line is unfolded instead of folded. The count must still be 0 after both, and only
  // the third call forgets the cells.
  FContenu.SurDeploiement(&FListe, 0, false);
  FListe.Options = {cSelecSelectionCellule};
  FContenu.SurDeploiement(&FListe, 0, true);
  EXPECT_EQ(FListe.CellulesOubliees, 0);
  FContenu.SurDeploiement(&FListe, 0, false);
  EXPECT_EQ(FListe.CellulesOubliees, 1);
}

TEST(OptionsAffichageSelec, CelluleTotalCumulEtHtml)
{
  // The same cell goes through all the steps below, so their order matters: each one starts from
  // what the previous one left.
  TypeOptionsAffichageCellule LCellule(nullptr, 3, false);
  // Row 3 alone is a merge range that starts and ends on itself.
  EXPECT_EQ(LCellule.RowsViewAFusionner, std::make_pair(3, 3));
  EXPECT_TRUE(LCellule.FConserverFondCelluleHtml);
  EXPECT_EQ(LCellule.DecalageDroiteTexte, -1);
  EXPECT_EQ(LCellule.FontColor, 0);
  EXPECT_EQ(LCellule.GetState(), TListKltDrawState{gdNotEditable});

  TypeOptionsAffichageCellule LFixe(nullptr, 0, true);
  // A fixed cell differs from the ordinary one above by its font colour, clNone instead of 0, and
  // by gdFixed in its state.
  EXPECT_EQ(LFixe.FontColor, clNone);
  EXPECT_EQ(LFixe.GetState(), (TListKltDrawState{gdNotEditable, gdFixed}));

  EXPECT_TRUE(LCellule.InitTotal(tsLightTotal));
  EXPECT_EQ(LCellule.HAlign, taRightJustify);
  EXPECT_EQ(LCellule.FontColor, clNone);
  EXPECT_EQ(LCellule.FontStyles, TFontStyles{fsBold});

  // Set first so that the check after InitCumul shows the flag being taken away.
  LCellule.EstEditable = true;
  LCellule.InitCumul(2, false);
  EXPECT_FALSE(LCellule.EstEditable);
  EXPECT_EQ(LCellule.FTypeCellule, caa_Cumul);
  EXPECT_TRUE(LCellule.FusionLigneEntiere);
  EXPECT_EQ(LCellule.InfosCumul.FLevel, 2);
  EXPECT_EQ(LCellule.InfosCumul.FLevelMax, 3);

  // Asking for no HTML leaves the brush solid; asking for it makes the brush clear, so the text is
  // drawn without filling its background.
  LCellule.AfficherHtml(false);
  EXPECT_EQ(LCellule.BrushStyle, bsSolid);
  LCellule.AfficherHtml(true);
  EXPECT_TRUE(LCellule.FAfficherEnHtml);
  EXPECT_EQ(LCellule.BrushStyle, bsClear);

  LCellule.FEstSelectionne = true;
  // InitCumul had cleared this flag. Setting it again drops gdNotEditable from the state, which
  // leaves gdSelected alone.
  LCellule.EstEditable = true;
  EXPECT_EQ(LCellule.GetState(), TListKltDrawState{gdSelected});
}

TEST(OptionsAffichageSelec, TitreFusionneEtImage)
{
  TypeOptionsAffichageTitre LTitre;
  // Given out of order on purpose: the columns must come back as 3, 1, 2, not sorted.
  LTitre.FusionnerCellules({3, 1, 2}, 0, 1);
  EXPECT_TRUE(LTitre.FCelluleFusionnee);
  EXPECT_EQ(LTitre.FColsContenuFusion, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(LTitre.FTopRowFusion, 0);
  EXPECT_EQ(LTitre.FBottomRowFusion, 1);

  const TypeOptionsAffichageImageCellule LImage;
  EXPECT_EQ(LImage.HAlign, taCenter);
  EXPECT_EQ(LImage.VAlign, taVerticalCenter);
}

}  // namespace
