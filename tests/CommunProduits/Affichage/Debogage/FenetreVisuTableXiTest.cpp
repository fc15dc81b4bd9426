// The window of the table viewer, headless: the notice without display index, the position kept
// from one viewer to the next, the column menu by kind, the filters (text, numbers, cumulative,
// cancelled), the selection asked by the opening list, the find in that list, and the opening
// through the list services' factory and its refusals.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Affichage/DonneesListe/InterfaceurListeEssai.h"

// One field of each kind that the column menu and the filters tell apart: text, integer, real and
// colour.
struct TypeArticleFenetre
{
  std::string Nom;
  int32_t Age = 0;
  double Taille = 0;
  TColor Couleur = 0;
};
// The tests find columns through these field names. Couleur is given its colour type explicitly,
// and the column menu then offers it the text operators instead of the numeric ones.
VN_RECORD(TypeArticleFenetre, VN_CHAMP(Nom), VN_CHAMP(Age), VN_CHAMP(Taille), VN_CHAMP_TYPE(Couleur, TTypeInfoColor));

namespace
{
// The opening list's side: answers the find with Reponse and records the numbers asked.
class TGestionnaireEssai : public TObjetInterfacable, public IHandlerEventFicheVisuTableAff
{
  VN_CLASSE(TGestionnaireEssai, TObjetInterfacable, IHandlerEventFicheVisuTableAff)
public:
  bool TrouverArticle(uint32_t ANumero) override
  {
    // Recorded before answering, so a refused search is counted as well.
    Numeros.push_back(ANumero);
    return Reponse;
  }
  std::vector<uint32_t> Numeros;
  bool Reponse = true;
};

// A list's data interface that says it hands out a table but holds none.
class TInterfaceurSansXi : public TInterfaceurListeEssai, public IGetCustomXi
{
  VN_CLASSE(TInterfaceurSansXi, TInterfaceurListeEssai, IGetCustomXi)
public:
  // The interface is there but yields null, which leads to the last of the factory's three
  // refusals.
  TCustomXi* GetCustomXi() override { return nullptr; }
};

// A display table of the opening list, with a display index (the sort value bound).
class TTableAppelante : public TXiTableAffListe<TypeLigneTable>
{
  VN_CLASSE(TTableAppelante, TXiTableAffListe<TypeLigneTable>)
public:
  TTableAppelante() { DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FVisible"); }
};

class FenetreVisuTableXi : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The kept position is shared by all viewers and outlives a test, so it is reset here.
    // Otherwise a viewer would open where one from an earlier test was closed.
    TXiOverview::PositionVisu() = TXiOverview::SansPosition;
    Application->SetMainForm(FFiche);  // the viewer stands where it is told beside the shown main form
    FFiche->Show();
    FSource = Creer<TXi<TypeArticleFenetre>>();
    // Holds a reference to the table for the whole test; FSource is a plain pointer to the same
    // object for direct access.
    FGardeSource = IPtr<IAvecConteneur>(FSource);
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
  }
  void TearDown() override
  {
    // The registration was made on FMessages, so it is withdrawn while that object is still held
    // by the fixture.
    FInscription.reset();
    // Keeps Application from pointing at the form while the base fixture is torn down.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  void Articles(std::initializer_list<TypeArticleFenetre> AArticles)
  {
    for (const TypeArticleFenetre& A : AArticles)
      (void)FSource->AjouterArticle(A);
  }
  // Opens a viewer on FSource; the interface stands for the calling list and does not change which
  // table is shown. Without it the viewer has no display index to work with. The default rectangle
  // has no size and just gives a corner, left 30 and top 40.
  TXiOverview* Ouvrir(const IPtr<IInterfaceurListe>& AInterfaceur = {}, bool AAvecLien = true, TRect APosition = {30, 40, 30, 40})
  {
    auto* f = Creer<TXiOverview>(FFiche);
    // Comes before Show, so the window has its source and its place when it appears.
    f->Preparer(APosition, FSource, AInterfaceur, IPtr<IHandlerEventFicheVisuTableAff>(FGestionnaire.get()), nullptr, AAvecLien);
    f->Show();
    return f;
  }
  // The names of the shown rows, in display order.
  static std::string Noms(TXiOverview* f)
  {
    std::string LRes;
    // Ranks start at 1. Each rank is turned into an article number, then into a row, so the result
    // follows the current sort and filters.
    for (int32_t i = 1; i <= f->Table()->GetNombreLignes(); ++i) {
      TypeLigneTable L;
      (void)f->Table()->Lire(f->Table()->GetNumeroArticleAuRang(i), L);
      // The space is added from the second name on, so an empty list gives an empty string and two
      // rows give a text such as "b d".
      LRes += (LRes.empty() ? "" : " ") + L.GetStrChamp(1);
    }
    return LRes;
  }
  static void Filtrer(TXiOverview* f, const char* AChamp, TypeOperateurFiltre AOperateur, const std::string& AValeur)
  {
    // Opening the menu sets the column that the operator and the text apply to, so it has to come
    // first. The operator is chosen next, then the text is entered and confirmed as if picked in
    // the field.
    f->OuvrirMenuColonne(f->ColonneDuChamp(AChamp));
    f->MnuOperatorClick(f->MnuOperateur(AOperateur));
    f->EdFilter()->SetText(AValeur);
    f->EdFilterItemSelected(f->EdFilter());
  }

  TXi<TypeArticleFenetre>* FSource = nullptr;
  IPtr<IAvecConteneur> FGardeSource;
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  // Built anew with the fixture for each test, so Numeros starts empty and Reponse true.
  IPtr<TGestionnaireEssai> FGestionnaire{Creer<TGestionnaireEssai>()};
};

// ---- Opening

TEST_F(FenetreVisuTableXi, LaFenetreMontreLesArticlesEtUneColonneParChamp)
{
  Articles({{"Alice", 30, 1.6, clRed}, {"Bruno", 5, 1.1, clBlue}});
  TXiOverview* f = Ouvrir();
  EXPECT_EQ(f->GetCaption(), "Contenu de la table xi");
  // One more than the four fields of the record.
  EXPECT_EQ(f->ListeValeurs()->Grille()->NombreColonnes(), 5);
  EXPECT_EQ(f->Table()->GetNombreLignes(), 2);
  EXPECT_FALSE(f->PanelSearch()->GetVisible());
  EXPECT_FALSE(f->ListeValeurs()->GetAvecBouton(bVisuTableAff));
  // A new viewer is sorted on its first column.
  EXPECT_EQ(f->ListeValeurs()->GetNomColonneTri(1), f->ListeValeurs()->Grille()->InfoColonne(1)->Nom);
  EXPECT_LE(f->ClientWidth(), TXiOverview::LargeurMaximale);
  EXPECT_LE(f->ClientHeight(), TXiOverview::HauteurMaximale);
  ASSERT_NE(f->MenuRechercher(), nullptr);
  EXPECT_EQ(f->MenuRechercher()->GetCaption(), "Rechercher et trouver dans liste appelante");
}

TEST_F(FenetreVisuTableXi, SansIndexAffichageLaNoticeEtLeSeulMessageDeRecherche)
{
  Articles({{"Alice", 30, 1.6, 0}});
  TXiOverview* f = Ouvrir();
  EXPECT_TRUE(f->LBlPasDIndex()->GetVisible());
  // The menu's preparation depends on the selected row, so a row is selected before it is called.
  f->ListeValeurs()->Grille()->SelectionnerLigne(1);
  f->ListeValeursInitBeforePopup(nullptr);
  EXPECT_TRUE(f->MenuRechercher()->GetVisible());
  // The item is offered even without a display index, but choosing it ends in the notice below and
  // the calling list is not asked, as the empty Numeros shows.
  f->MenuItemListeOrigineClick(nullptr);
  EXPECT_EQ(
    FMessages->Textes,
    (std::vector<std::string>{"0|Il faut déclarer un index affichage (SetChamps ou SetIndexAffichage) pour bénéficier de la résolution "
                              "numéro/rang"}));
  EXPECT_TRUE(FGestionnaire->Numeros.empty());
}

TEST_F(FenetreVisuTableXi, LaRechercheDansLaListeAppelanteDemandeLArticle)
{
  Articles({{"Alice", 30, 1.6, 0}, {"Bruno", 5, 1.1, 0}});
  TTableAppelante* LAppelante = Creer<TTableAppelante>();
  IPtr<IAvecConteneur> LGarde(LAppelante);
  LAppelante->Retrier();
  // The viewer still shows FSource; the calling table just brings its display index, which is
  // enough to hide the notice.
  TXiOverview* f = Ouvrir(LAppelante->Interfaceur());
  EXPECT_FALSE(f->LBlPasDIndex()->GetVisible());
  f->ListeValeurs()->Grille()->SelectionnerLigne(2);
  f->ListeValeursInitBeforePopup(nullptr);
  const uint32_t LNumero = f->NumeroDistantCourant();
  // Row 2 of the grid counts from 1 and Elements from 0, so both designate Bruno.
  EXPECT_EQ(LNumero, FSource->ListeNumeros().Elements()[1]);
  f->MenuItemListeOrigineClick(nullptr);
  // Asked once, with the article's number rather than its row. As the answer is true, no message
  // is shown.
  EXPECT_EQ(FGestionnaire->Numeros, std::vector<uint32_t>{LNumero});
  EXPECT_TRUE(FMessages->Textes.empty());
  // Same row and same number, but the list now answers that it did not find the article, and the
  // user is told.
  FGestionnaire->Reponse = false;
  f->MenuItemListeOrigineClick(nullptr);
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{"0|L'article n'est pas visible dans la liste"});

  // With no row selected the current number falls back to 0, which means none, and the search item
  // disappears from the menu.
  f->ListeValeurs()->Grille()->ViderSelection();
  f->ListeValeursInitBeforePopup(nullptr);
  EXPECT_FALSE(f->MenuRechercher()->GetVisible());
  EXPECT_EQ(f->NumeroDistantCourant(), 0u);
}

TEST_F(FenetreVisuTableXi, LeSecondVisualisateurSOuvreOuLePremierAEteFerme)
{
  Articles({{"Alice", 30, 1.6, 0}});
  TXiOverview* f = Ouvrir({}, true, {30, 40, 30, 40});
  // No position is kept yet, so the first viewer takes the left edge of the rectangle it was
  // given.
  EXPECT_EQ(f->GetLeft(), 30);
  f->SetLeft(210);
  f->SetTop(160);
  // The place is kept as the viewer goes away, after it was moved to 210, 160.
  f->Free();
  TXiOverview* g = Ouvrir({}, true, {500, 500, 500, 500});
  // The kept place wins over the requested 500, 500.
  EXPECT_EQ(g->GetLeft(), 210);
  EXPECT_EQ(g->GetTop(), 160);
}

TEST_F(FenetreVisuTableXi, LaSelectionDemandeeParLaListeAppelante)
{
  Articles({{"Alice", 30, 1.6, 0}, {"Bruno", 5, 1.1, 0}});
  TXiOverview* f = Ouvrir();
  const uint32_t LBruno = FSource->ListeNumeros().Elements()[1];
  f->SelectionnerNumero(LBruno);
  ASSERT_EQ(f->ListeValeurs()->Grille()->NombreLignesSelectionnees(), 1);
  // The second element of the source, index 1, is row 2 in the grid.
  EXPECT_EQ(f->ListeValeurs()->Grille()->LigneSelectionnee(1), 2u);
  f->SelectionnerNumero(9999);  // no row: nothing changes
  EXPECT_EQ(f->ListeValeurs()->Grille()->LigneSelectionnee(1), 2u);
}

// ---- Column menu, grouping and filters

TEST_F(FenetreVisuTableXi, LeMenuDeColonneSelonLeGenre)
{
  Articles({{"Alice", 30, 1.6, 0}});
  TXiOverview* f = Ouvrir();
  // The flag says whether the column offers the four ordering operators; a column without them
  // offers the four "contains" operators instead. Equal and different are offered for both.
  const std::pair<const char*, bool> LCas[] = {{"Nom", false}, {"Age", true}, {"Taille", true}, {"Couleur", false}};
  for (const auto& [LChamp, LNumerique] : LCas) {
    f->OuvrirMenuColonne(f->ColonneDuChamp(LChamp));
    EXPECT_TRUE(f->MnuOperateur(ofEgal)->GetVisible()) << LChamp;
    EXPECT_TRUE(f->MnuOperateur(ofDifferent)->GetVisible()) << LChamp;
    for (TypeOperateurFiltre o : {ofSuperieur, ofSuperieurOuEgal, ofInferieurOuEgal, ofInferieur})
      EXPECT_EQ(f->MnuOperateur(o)->GetVisible(), LNumerique) << LChamp;
    for (TypeOperateurFiltre o : {ofContient, ofNeContientPas, ofContientStrict, ofNeContientPasStrict})
      EXPECT_EQ(f->MnuOperateur(o)->GetVisible(), !LNumerique) << LChamp;
  }
  f->OuvrirMenuColonne(f->ColonneDuChamp("Nom"));
  EXPECT_FALSE(f->MnuGroupBy()->GetChecked());
  f->MnuGroupByClick(nullptr);
  // Grouping on one column adds one level above the rows, hence two.
  EXPECT_EQ(f->Table()->NombreNiveaux(), 2);
  // The check mark is read again after reopening the menu, the moment at which it is set for the
  // column.
  f->OuvrirMenuColonne(f->ColonneDuChamp("Nom"));
  EXPECT_TRUE(f->MnuGroupBy()->GetChecked());
}

TEST_F(FenetreVisuTableXi, ContientAvecEtSansCasse)
{
  Articles({{"xABCy", 1, 0, 0}, {"xyz", 2, 0, 0}});
  TXiOverview* f = Ouvrir();
  // Sorting by name fixes the row order that the comparisons of Noms depend on. Setting the
  // column's name comes first, then the handler applies the sort.
  f->ListeValeurs()->SetNomColonneTri(1, f->ColonneDuChamp("Nom")->Nom);
  f->ListeValeursSurTrierColonnes(nullptr, 1);
  Filtrer(f, "Nom", ofContient, "abc");
  EXPECT_TRUE(f->PanelSearch()->GetVisible());
  // The field's placeholder shows the operator in force.
  EXPECT_EQ(f->EdFilter()->GetTexteIndicatif(), "Contains");
  EXPECT_EQ(Noms(f), "xABCy");
  // Cancelling brings back both rows as well as hiding the filter panel, so the next filter starts
  // from the full list.
  f->BtnCancelFilterClick(nullptr);
  EXPECT_FALSE(f->PanelSearch()->GetVisible());
  EXPECT_EQ(Noms(f), "xABCy xyz");
  // The strict operator respects case: "abc" is not in "xABCy", so no row remains.
  Filtrer(f, "Nom", ofContientStrict, "abc");
  EXPECT_EQ(Noms(f), "");
}

TEST_F(FenetreVisuTableXi, LesFiltresNumeriquesSeCumulentJusquALAnnulation)
{
  Articles({{"a", 5, 1.0, 0}, {"b", 5, 12.0, 0}, {"c", 7, 15.0, 0}, {"d", 5, 20.0, 0}});
  TXiOverview* f = Ouvrir();
  Filtrer(f, "Age", ofEgal, "5");
  EXPECT_EQ(Noms(f), "a b d");
  // Applied on top of the age filter. Row c, at 15, would pass this one but its age of 7 already
  // excluded it; a falls because 1.0 is not above 10.
  Filtrer(f, "Taille", ofSuperieur, "10");
  EXPECT_EQ(Noms(f), "b d");
  // The text cannot be read as a number, so the two filters in force stay as they are and no
  // message appears.
  Filtrer(f, "Taille", ofInferieur, "pas un nombre");  // ignored
  EXPECT_EQ(Noms(f), "b d");
  Filtrer(f, "Taille", ofInferieurOuEgal, "   ");  // empty: nothing happens
  EXPECT_EQ(Noms(f), "b d");
  // A single cancel drops both filters at once.
  f->BtnCancelFilterClick(nullptr);
  EXPECT_EQ(Noms(f), "a b c d");
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST(FiltresVisuTableXi, UnReelSeLitAuPointEtALaVirgule)
{
  // Point and comma both serve as decimal separator, surrounding spaces are accepted, and an
  // integer column refuses "2.5" instead of cutting it to 2.
  struct
  {
    const char* Texte;
    TypeAffichable Genre;
    bool Lu;
    double Valeur;
  } LCas[] = {{"2.5", sFloat, true, 2.5}, {"2,5", sFloat, true, 2.5}, {"abc", sFloat, false, 0},
              {"12", sInt, true, 12},     {"2.5", sInt, false, 0},    {" 7 ", sInt, true, 7}};
  for (const auto& c : LCas) {
    double LValeur = 0;
    EXPECT_EQ(LireNombreFiltre(c.Texte, c.Genre, LValeur), c.Lu) << c.Texte;
    // The value is compared after a successful read alone; on a refusal the result is just the
    // false returned.
    if (c.Lu) {
      EXPECT_DOUBLE_EQ(LValeur, c.Valeur) << c.Texte;
    }
  }
}

TEST(FiltresVisuTableXi, LesOperateursSurTextesEtNombres)
{
  // Equal and different ignore case, as do the plain "contains" operators; the strict ones do not.
  // On the same cell and value an operator and its negation give opposite answers, as the xABCy
  // cases show.
  const std::tuple<TypeOperateurFiltre, const char*, const char*, bool> LTextes[] = {
    {ofEgal, "Paris", "paris", true},         {ofDifferent, "Paris", "paris", false},    {ofContient, "xABCy", "abc", true},
    {ofNeContientPas, "xABCy", "abc", false}, {ofContientStrict, "xABCy", "abc", false}, {ofNeContientPasStrict, "xABCy", "abc", true},
    {ofContientStrict, "xabcy", "abc", true}, {ofNeContientPas, "xyz", "abc", true}};
  for (const auto& [o, LCellule, LValeur, LPasse] : LTextes)
    EXPECT_EQ(PasseFiltreTexte(o, LCellule, LValeur), LPasse) << static_cast<int>(o) << " " << LCellule;
  const std::tuple<TypeOperateurFiltre, double, bool, bool, bool> LNombres[] = {
    // operator, then whether 4, 5 and 6 pass against 5
    {ofEgal, 0, false, true, false},           {ofDifferent, 0, true, false, true},  {ofSuperieur, 0, false, false, true},
    {ofSuperieurOuEgal, 0, false, true, true}, {ofInferieur, 0, true, false, false}, {ofInferieurOuEgal, 0, true, true, false}};
  for (const auto& [o, LRien, L4, L5, L6] : LNombres) {
    // The cell is the first number and the filter's value the second, so 4 against 5 passes for
    // "less than" and fails for "greater than".
    EXPECT_EQ(PasseFiltreNombre(o, 4, 5), L4) << static_cast<int>(o);
    EXPECT_EQ(PasseFiltreNombre(o, 5, 5), L5) << static_cast<int>(o);
    EXPECT_EQ(PasseFiltreNombre(o, 6, 5), L6) << static_cast<int>(o);
  }
}

// ---- Opening through the list services

TEST_F(FenetreVisuTableXi, LaFabriqueDesServicesDeListeOuvreLaFenetre)
{
  Articles({{"Alice", 30, 1.6, 0}});
  TTableAppelante* LAppelante = Creer<TTableAppelante>();
  IPtr<IAvecConteneur> LGarde(LAppelante);
  auto LServices = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
  // The creator function is registered before the factory is requested from the services.
  LServices->DefinirCreateurVisualisateur(CreateVisu);
  IPtr<IInstanciateurVisuTableAff> LFabrique = LServices->GetInstanciateurVisuTableAff();
  // No table is passed here: the viewer has to obtain it from the calling list's interface.
  IPtr<IFicheVisuTableAff> LFiche = LFabrique->CreerVisualisateur(FFiche, {10, 10, 10, 10}, LAppelante->Interfaceur(),
                                                                  IPtr<IHandlerEventFicheVisuTableAff>(FGestionnaire.get()), nullptr, true);
  ASSERT_TRUE(LFiche);
  // The factory returns an interface; the cast proves that the object behind it is the viewer and
  // gives access to its table.
  auto* f = dynamic_cast<TXiOverview*>(LFiche.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->GetVisible());
  // The source is the calling table itself, not FSource as in the tests that open the window
  // directly.
  EXPECT_EQ(f->Table()->Source(), LAppelante);

  EXPECT_TRUE(FMessages->Textes.empty());
}

// Tables that cannot be shown keep their three boxes, and no window opens for them.
TEST_F(FenetreVisuTableXi, LaFabriqueRefuseLesTablesQuiNePeuventEtreMontrees)
{
  auto LServices = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
  LServices->DefinirCreateurVisualisateur(CreateVisu);
  IPtr<IInstanciateurVisuTableAff> LFabrique = LServices->GetInstanciateurVisuTableAff();
  // Taken before the attempts: the form is passed as the viewer's owner, so a window left behind
  // would raise this count.
  const int LComposants = FFiche->ComponentCount();
  struct TCas
  {
    const char* Nom;
    IPtr<IInterfaceurListe> Interfaceur;
    std::string Message;
  };
  // The cases follow the checks in order: no interface at all, an interface without IGetCustomXi,
  // then one whose GetCustomXi returns null. Each gets past the check that stopped the one before.
  for (const TCas& c : {TCas{"sans interfaceur", nullptr, "La table d'affichage de cette liste n'implémente pas IInterfaceurListe"},
                        TCas{"sans table xi", IPtr<IInterfaceurListe>(Creer<TInterfaceurListeEssai>()),
                             "La table d'affichage de cette liste n'implemente pas IGetCustomXi"},
                        TCas{"table xi absente", IPtr<IInterfaceurListe>(Creer<TInterfaceurSansXi>()),
                             "Attention ! FXi de l'interfaceur n'est pas assigné !"}}) {
    SCOPED_TRACE(c.Nom);
    // Emptied at each turn so that the comparison below proves exactly one message for the case.
    FMessages->Textes.clear();
    EXPECT_FALSE(
      LFabrique->CreerVisualisateur(FFiche, {}, c.Interfaceur, IPtr<IHandlerEventFicheVisuTableAff>(FGestionnaire.get()), nullptr, true));
    EXPECT_EQ(FMessages->Textes, std::vector<std::string>{"0|" + c.Message});
  }
  EXPECT_EQ(FFiche->ComponentCount(), LComposants);
}
}  // namespace
