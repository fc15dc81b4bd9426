// The two-list transfer panel: its buttons and their four commands, the screen's vetoes, the
// reordering of the destination, the double click, the drag hints and drops, the hints of the
// elements and the layout of the lists and the buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinTransfert.h"
#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Liste/EditRechercheEssai.h"

namespace
{
// A column that writes the element of its row, found through the panel's containers.
class TColonneElementEssai : public TInfoColonne
{
  VN_CLASSE(TColonneElementEssai, TInfoColonne)
public:
  TColonneElementEssai(const std::string& ANom, TVnSkinTransfert* APanneau, bool ADestination)
      : TInfoColonne(ANom, 60, ""), FPanneau(APanneau), FDestination(ADestination)
  {
    TitreCourt = TitreLong = ANom;
    Autorisee = true;
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    const int32_t p = ARow - 1;
    std::string LTexte;
    if (FDestination && p >= 0 && p < FPanneau->GetDestination().Count())
      LTexte = "Élément " + std::to_string(FPanneau->GetDestination()[p]);
    else if (!FDestination && p >= 0 && p < FPanneau->GetOrigine().Count())
      LTexte = "Élément " + std::to_string(FPanneau->GetOrigine()[p]);
    GetKltStringList()->DrawStdCell(ARect, LTexte, AState);
  }

private:
  TVnSkinTransfert* FPanneau;
  bool FDestination;
};

std::vector<uint32_t> Vecteur(const TypeEnsemble<uint32_t>& A) { return A.EnVecteur(); }
std::vector<uint32_t> Vecteur(const TypeListe<uint32_t>& A) { return A.EnVecteur(); }

// What the screen hears and answers.
struct TEcran : TObject
{
  std::vector<uint32_t> Refuses;  // SurRequetePassage says no to these
  bool Confirmer = true;
  std::vector<std::string> Notes;
  std::vector<std::pair<uint32_t, TypeRequete>> Demandes;
  std::vector<uint32_t> SelectionOrigineALaDemande;  // the origin's selected rows at the first question
  TVnSkinTransfert* Panneau = nullptr;
  std::vector<std::pair<int32_t, int32_t>> Deplacements;
  std::vector<std::pair<int32_t, int32_t>> Refus;  // OnAcceptMove says no to these
  bool Haut = true, Bas = true;

  bool Passage(TObject*, uint32_t AElement, TypeRequete ARequete)
  {
    if (Demandes.empty() && Panneau)
      SelectionOrigineALaDemande = Vecteur(Panneau->SkinListeOrigine()->GetSelection());
    Demandes.emplace_back(AElement, ARequete);
    return std::find(Refuses.begin(), Refuses.end(), AElement) == Refuses.end();
  }
  bool Transfert(TObject*, uint32_t ADemandes, uint32_t AAccordes)
  {
    Notes.push_back("transfert " + std::to_string(ADemandes) + "/" + std::to_string(AAccordes));
    return Confirmer;
  }
  void Changement(TObject*) { Notes.push_back("change"); }
  void VersDestination(TObject*, const TTableauCardinaux& A)
  {
    std::string s = "dest";
    for (uint32_t e : A.Elements())
      s += " " + std::to_string(e);
    Notes.push_back(s);
  }
  void VersOrigine(TObject*, const TTableauCardinaux& A)
  {
    std::string s = "orig";
    for (uint32_t e : A.Elements())
      s += " " + std::to_string(e);
    Notes.push_back(s);
  }
  // Reorders as screens do: the element moves to the other's place.
  void Deplacer(TObject*, uint32_t AInf, uint32_t ASup)
  {
    const TypeListe<uint32_t> d = Panneau->GetDestination();
    const int32_t a = d.Rechercher(AInf), b = d.Rechercher(ASup);
    Notes.push_back("move " + std::to_string(AInf) + ">" + std::to_string(ASup));
    Panneau->DeplacerDestination(a, b);
  }
  bool AccepterDeplacement(TObject*, int32_t ADe, int32_t AVers)
  {
    Deplacements.emplace_back(ADe, AVers);
    return std::find(Refus.begin(), Refus.end(), std::make_pair(ADe, AVers)) == Refus.end();
  }
  bool AutoriserHaut(TObject*) { return Haut; }
  bool AutoriserBas(TObject*) { return Bas; }

  // The relayed events, noted with whether the sender was the panel.
  void Noter(const std::string& ANom, TObject* ASender) { Notes.push_back(ANom + (ASender == Panneau ? "" : "?")); }
  void SelectionO(TObject* S) { Noter("selectionO", S); }
  void SelectionD(TObject* S) { Noter("selectionD", S); }
  void SauverO(TObject* S) { Noter("sauverO", S); }
  void RestaurerD(TObject* S) { Noter("restaurerD", S); }
  void SuppressionO(TObject* S) { Noter("suppressionO", S); }
  void SuppressionD(TObject* S) { Noter("suppressionD", S); }
  bool AvancerD(TObject* S, const TListCoord& C)
  {
    Noter("avancerD " + std::to_string(C.Y), S);
    return true;
  }
  bool PremierO(TObject* S, const TListCoord& C)
  {
    Noter("premierO " + std::to_string(C.Y), S);
    return true;
  }
  std::string Titre(TObject*, int32_t, int32_t ARow) { return "Ligne " + std::to_string(ARow); }
  std::string TitreO(TObject* S, int32_t, int32_t ARow) { return (S == Panneau->SkinListeOrigine() ? "O" : "?") + std::to_string(ARow); }
};

class TransfertListes : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 500, 300);
    P = Creer<TVnSkinTransfert>(FFiche);
    P->SetParent(FFiche);
    Ecran.Panneau = P;
  }
  // Columns on both lists and the elements on their sides.
  void Remplir(std::initializer_list<uint32_t> AOrigine, std::initializer_list<uint32_t> ADestination)
  {
    P->AjouterColonne(false, Creer<TColonneElementEssai>("Cachees", P, false));
    P->AjouterColonne(true, Creer<TColonneElementEssai>("Affichees", P, true));
    for (uint32_t e : AOrigine)
      EXPECT_TRUE(P->AjouterElement(e, false, false));
    for (uint32_t e : ADestination)
      EXPECT_TRUE(P->AjouterElement(e, true, false));
    P->Actualiser();
  }
  void Ecouter()
  {
    P->SetSurRequetePassage(TRequetePassage(&Ecran, &TEcran::Passage));
    P->SetSurRequeteTransfert(TRequeteTransfert(&Ecran, &TEcran::Transfert));
    P->SetOnListeChange(TNotifyEvent(&Ecran, &TEcran::Changement));
    P->SetSurPassageVersDestination(TPassageEvent(&Ecran, &TEcran::VersDestination));
    P->SetSurPassageVersOrigine(TPassageEvent(&Ecran, &TEcran::VersOrigine));
  }
  void Selectionner(TVnSkinListe* AListe, std::initializer_list<uint32_t> ALignes)
  {
    for (uint32_t r : ALignes)
      (void)AListe->SelectionnerLigne(r);
    AListe->NotifierSelection();
  }
  std::vector<uint32_t> Boutons() const
  {
    return {P->BoutonVersDestination()->GetEnabled(), P->BoutonVersOrigine()->GetEnabled(), P->BoutonTous()->GetEnabled(),
            P->BoutonAucun()->GetEnabled()};
  }
  // ">>", "<<", "Tous >", "< Aucun".
  void Commande(int ANumero)
  {
    switch (ANumero) {
      case 0: P->TransfererSelectionVersDestination(); break;
      case 1: P->TransfererSelectionVersOrigine(); break;
      case 2: P->TransfererToutVersDestination(); break;
      default: P->TransfererToutVersOrigine(); break;
    }
  }
  TVnSkinListe* O() const { return P->SkinListeOrigine(); }
  TVnSkinListe* D() const { return P->SkinListeDestination(); }
  int32_t LignesDonnees(TVnSkinListe* AListe) const { return AListe->RowCount() - AListe->FixedRows(); }

  TVnSkinTransfert* P = nullptr;  // owned by the form
  TEcran Ecran;
};
}  // namespace

// The panel as it is made: its size, its children and the lists' settings.
TEST_F(TransfertListes, LaConstructionPrepareLesDeuxListesEtLesBoutons)
{
  EXPECT_EQ(P->GetWidth(), 314);
  EXPECT_EQ(P->GetHeight(), 174);
  EXPECT_EQ(P->GetCaption(), "");
  EXPECT_FALSE(P->GetToutSelectionnerSurToutTransferer());
  EXPECT_EQ(O()->GetName(), "SkinListeOrigine");
  EXPECT_EQ(D()->GetName(), "SkinListeDestination");
  for (TVnSkinListe* L : {O(), D()}) {
    SCOPED_TRACE(L->GetName());
    EXPECT_EQ(L->GetKltOptions(), (TKltOptions{AvecMultiSelec, AvecDragMulti, AvecDragDrop}));
    EXPECT_EQ(L->FixedRows(), 1);
    EXPECT_EQ(L->FixedCols(), 0);
    EXPECT_EQ(L->NombreColonnes(), 0);
    EXPECT_FALSE(L->LibelleExtraction()->GetVisible());
    EXPECT_FALSE(L->LibelleSelection()->GetVisible());
    EXPECT_FALSE(L->GetAvecBoutonExportCSV());
    EXPECT_TRUE(L->GetAvecBoutonRecherche());
    EXPECT_TRUE(L->GetCalculHauteursTitreDesactive());
    EXPECT_EQ(L->GetScrollBars(), ssVertical);
  }
  EXPECT_FALSE(O()->GetAvecBoutonsFleches());
  EXPECT_TRUE(D()->GetAvecBoutonsFleches());
  EXPECT_EQ(P->BoutonVersDestination()->GetCaption(), ">>");
  EXPECT_EQ(P->BoutonVersOrigine()->GetCaption(), "<<");
  EXPECT_EQ(P->BoutonTous()->GetCaption(), "Tous >");
  EXPECT_EQ(P->BoutonAucun()->GetCaption(), "< Aucun");
  P->SetLibellesBoutonsTout("Toutes >", "< Aucune");
  EXPECT_EQ(P->BoutonTous()->GetCaption(), "Toutes >");
  EXPECT_EQ(P->BoutonAucun()->GetCaption(), "< Aucune");
  // The interface is the panel's own.
  void* LIntf = nullptr;
  ASSERT_TRUE(P->GetInterface(ITransfertOrigineDestination::IID, &LIntf));
  EXPECT_EQ(static_cast<ITransfertOrigineDestination*>(LIntf)->GetControle(), P);
}

// Both lists empty: nothing to move, every button disabled, and ">>" moves nothing.
TEST_F(TransfertListes, ListesVidesBoutonsDesactives)
{
  Remplir({}, {});
  Ecouter();
  P->Actualiser();
  EXPECT_EQ(Boutons(), (std::vector<uint32_t>{0, 0, 0, 0}));
  P->TransfererSelectionVersDestination();
  P->TransfererToutVersDestination();
  EXPECT_EQ(P->GetDestination().Count(), 0);
  EXPECT_EQ(P->GetOrigine().Count(), 0);
  EXPECT_TRUE(Ecran.Demandes.empty());
}

// Which buttons are enabled, without the screen and with a screen that refuses some elements.
TEST_F(TransfertListes, EtatDesBoutons)
{
  struct TCas
  {
    const char* Nom;
    bool AvecEcran;
    std::vector<uint32_t> Refuses;
    std::vector<uint32_t> SelectionOrigine, SelectionDestination;
    std::vector<uint32_t> Attendu;  // >>, <<, Tous >, < Aucun
  };
  const TCas LCas[] = {
    {"nothing selected", false, {}, {}, {}, {0, 0, 1, 1}},
    {"origin selection", false, {}, {1}, {}, {1, 0, 1, 1}},
    {"destination selection", false, {}, {}, {2}, {0, 1, 1, 1}},
    {"screen accepts all", true, {}, {1, 2}, {}, {1, 0, 1, 1}},
    {"screen refuses the selected origin lines", true, {10, 20}, {1, 2}, {}, {0, 0, 1, 1}},
    {"one selected line passes", true, {10}, {1, 2}, {}, {1, 0, 1, 1}},
    {"screen refuses every element", true, {10, 20, 30, 1, 2}, {}, {1}, {0, 0, 0, 0}},
    {"screen refuses the destination", true, {1, 2}, {}, {1}, {0, 0, 1, 0}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    P->Vider();
    P->SetSurRequetePassage(nullptr);
    Remplir({10, 20, 30}, {1, 2});
    Ecran.Refuses = c.Refuses;
    if (c.AvecEcran)
      P->SetSurRequetePassage(TRequetePassage(&Ecran, &TEcran::Passage));
    for (uint32_t r : c.SelectionOrigine)
      (void)O()->SelectionnerLigne(r);
    for (uint32_t r : c.SelectionDestination)
      (void)D()->SelectionnerLigne(r);
    P->MettreAJourBoutons();
    EXPECT_EQ(Boutons(), c.Attendu);
  }
}

// ">>" and "<<": the screen is asked for each selected line, the refused lines stay selected
// where they are, the moved ones are selected on their new side.
TEST_F(TransfertListes, LesLignesRefuseesRestentSelectionnees)
{
  Remplir({10, 20, 30, 40}, {1});
  Ecouter();
  Ecran.Refuses = {20};
  Selectionner(O(), {1, 2, 4});
  Ecran.Notes.clear();
  Ecran.Demandes.clear();
  P->TransfererSelectionVersDestination();
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{20, 30}));
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 10, 40}));
  EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"transfert 3/2", "dest 10 40", "change"}));
  EXPECT_EQ(Vecteur(O()->GetSelection()), (std::vector<uint32_t>{1}));  // 20, now the first line
  EXPECT_EQ(Vecteur(D()->GetSelection()), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(LignesDonnees(O()), 2);
  EXPECT_EQ(LignesDonnees(D()), 3);
  ASSERT_FALSE(Ecran.Demandes.empty());
  EXPECT_EQ(Ecran.Demandes[0], std::make_pair(10u, TypeRequete::SelecVersDest));

  // Back: 1 is refused and stays selected in the destination.
  O()->ViderSelection();
  D()->ViderSelection();
  Ecran.Refuses = {1};
  Ecran.Notes.clear();
  Ecran.Demandes.clear();
  Selectionner(D(), {1, 3});
  Ecran.Demandes.clear();
  P->TransfererSelectionVersOrigine();
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 10}));
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{20, 30, 40}));
  EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"transfert 2/1", "orig 40", "change"}));
  EXPECT_EQ(Vecteur(D()->GetSelection()), (std::vector<uint32_t>{1}));
  EXPECT_EQ(Vecteur(O()->GetSelection()), (std::vector<uint32_t>{3}));
  EXPECT_EQ(Ecran.Demandes[0].second, TypeRequete::SelecVersOrig);
}

// The screen refuses the whole transfer: no line moves, no selection changes, yet the lists are
// refreshed and OnListeChange fires.
TEST_F(TransfertListes, TransfertRefuseNeDeplaceRien)
{
  struct TCas
  {
    const char* Nom;
    int Commande;
    bool SelectionDestination;
  };
  const TCas LCas[] = {{">>", 0, false}, {"<<", 1, true}, {"Tous >", 2, false}, {"< Aucun", 3, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    P->Vider();
    Remplir({10, 20}, {1, 2});
    Ecouter();
    Ecran.Confirmer = false;
    Ecran.Notes.clear();
    Selectionner(c.SelectionDestination ? D() : O(), {2});
    // A stale row count shows that the lists were refreshed.
    O()->SetRowCount(1);
    D()->SetRowCount(1);
    Commande(c.Commande);
    EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 20}));
    EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2}));
    ASSERT_EQ(Ecran.Notes.size(), 2u);
    EXPECT_EQ(Ecran.Notes[1], "change");
    EXPECT_EQ(Vecteur((c.SelectionDestination ? D() : O())->GetSelection()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(LignesDonnees(O()), 2);
    EXPECT_EQ(LignesDonnees(D()), 2);
  }
}

// "Tous >" takes every origin element; with ToutSelectionnerSurToutTransferer every origin
// row is selected before the screen is asked.
TEST_F(TransfertListes, ToutVersDestination)
{
  for (bool LToutSelectionner : {false, true}) {
    SCOPED_TRACE(LToutSelectionner);
    P->Vider();
    Remplir({30, 10, 20}, {5});
    Ecouter();
    Ecran.Demandes.clear();
    Ecran.Notes.clear();
    Ecran.Refuses = {20};
    P->SetToutSelectionnerSurToutTransferer(LToutSelectionner);
    Selectionner(D(), {1});
    Ecran.Demandes.clear();
    P->TransfererToutVersDestination();
    const std::vector<uint32_t> LSelectionAttendue = LToutSelectionner ? std::vector<uint32_t>{1, 2, 3} : std::vector<uint32_t>{};
    EXPECT_EQ(Ecran.SelectionOrigineALaDemande, LSelectionAttendue);
    ASSERT_FALSE(Ecran.Demandes.empty());
    EXPECT_EQ(Ecran.Demandes[0], std::make_pair(10u, TypeRequete::ToutVersDest));
    EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{5, 10, 30}));
    EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{20}));
    EXPECT_EQ(Vecteur(O()->GetSelection()), (std::vector<uint32_t>{1}));
    // The destination's selection stays, the moved lines join it.
    EXPECT_EQ(Vecteur(D()->GetSelection()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"transfert 3/2", "dest 10 30", "change"}));
  }
}

// "< Aucun" puts every destination element back in its sorted place, selected there; the
// origin's own selection keeps its elements although the rows shift.
TEST_F(TransfertListes, ToutVersOrigine)
{
  Remplir({20, 40}, {50, 10, 30});
  Ecouter();
  Ecran.Refuses = {30};
  Selectionner(O(), {2});  // 40
  Ecran.Notes.clear();
  Ecran.Demandes.clear();
  P->TransfererToutVersOrigine();
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 20, 40, 50}));
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{30}));
  EXPECT_EQ(Vecteur(O()->GetSelection()), (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(Vecteur(D()->GetSelection()), (std::vector<uint32_t>{1}));
  EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"transfert 3/2", "orig 10 50", "change"}));
  EXPECT_EQ(Ecran.Demandes[0], std::make_pair(50u, TypeRequete::ToutVersOrig));
}

// While the destination's row search box shows, "< Aucun" is disabled and does nothing.
TEST_F(TransfertListes, AucunDesactivePendantLaRecherche)
{
  TInscriptionEditRechercheEssai LInscription;
  Remplir({10}, {1, 2});
  FFiche->Show();
  Application->ProcessMessages();
  P->Actualiser();
  EXPECT_TRUE(P->BoutonAucun()->GetEnabled());
  D()->OuvrirRecherche();
  ASSERT_TRUE(D()->EstRechercheActive());
  P->MettreAJourBoutons();
  EXPECT_FALSE(P->BoutonAucun()->GetEnabled());
  P->TransfererToutVersOrigine();
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2}));
  D()->FermerRecherche(false);
  P->MettreAJourBoutons();
  EXPECT_TRUE(P->BoutonAucun()->GetEnabled());
}

// A new selection in one list empties the other's and is told to the screen.
TEST_F(TransfertListes, UneSelectionVideLAutreListe)
{
  Remplir({10, 20}, {1, 2});
  P->SurSelectionOrigine = TNotifyEvent(&Ecran, &TEcran::SelectionO);
  P->SurSelectionDestination = TNotifyEvent(&Ecran, &TEcran::SelectionD);
  Selectionner(O(), {1});
  Selectionner(D(), {2});
  EXPECT_EQ(O()->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Vecteur(D()->GetSelection()), (std::vector<uint32_t>{2}));
  EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"selectionO", "selectionD"}));
  EXPECT_EQ(Boutons(), (std::vector<uint32_t>{0, 1, 1, 1}));
}

// A double click on a line moves the selection to the other side; the release then empties the
// list's selection. While the double click runs, the selection events stay silent.
TEST_F(TransfertListes, DoubleClicTransfere)
{
  Remplir({10, 20}, {1});
  P->SurSelectionOrigine = TNotifyEvent(&Ecran, &TEcran::SelectionO);
  Selectionner(O(), {2});
  ASSERT_EQ(Ecran.Notes.size(), 1u);
  O()->GrilleMouseDown(mbLeft, TShiftState{ssLeft, ssDouble}, 5, 30);
  EXPECT_TRUE(P->EnDoubleClic());
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 20}));
  (void)O()->SelectionnerLigne(1);
  O()->NotifierSelection();
  EXPECT_EQ(Ecran.Notes.size(), 1u);
  O()->GrilleMouseUp(mbLeft, TShiftState{}, 5, 30);
  EXPECT_EQ(O()->NombreLignesSelectionnees(), 0);
  // A simple press ends the double click; back from the destination by another double click.
  D()->GrilleMouseDown(mbLeft, TShiftState{ssLeft}, 5, 30);
  EXPECT_FALSE(P->EnDoubleClic());
  D()->ViderSelection();
  (void)D()->SelectionnerLigne(2);
  D()->GrilleMouseDown(mbLeft, TShiftState{ssLeft, ssDouble}, 5, 30);
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1}));
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 20}));
}

// The destination's container by position: moves (negative positions from the end), the range
// error, sorting.
TEST_F(TransfertListes, DeplacerEtTrierLaDestination)
{
  struct TCas
  {
    int32_t De, Vers;
    std::vector<uint32_t> Attendu;
    bool Erreur;
  };
  const TCas LCas[] = {
    {0, 2, {2, 3, 1, 4}, false}, {3, 0, {4, 1, 2, 3}, false}, {-1, 1, {1, 4, 2, 3}, false},
    {1, 1, {1, 2, 3, 4}, false}, {4, 0, {1, 2, 3, 4}, true},  {0, -5, {1, 2, 3, 4}, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.De) + " > " + std::to_string(c.Vers));
    P->Vider();
    for (uint32_t e : {1u, 2u, 3u, 4u})
      P->AjouterDestination(e);
    if (c.Erreur) {
      try {
        P->DeplacerDestination(c.De, c.Vers);
        ADD_FAILURE() << "no range error";
      } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Erreur de vérification d'étendue");
      }
    } else
      P->DeplacerDestination(c.De, c.Vers);
    EXPECT_EQ(Vecteur(P->GetDestination()), c.Attendu);
  }
  P->TrierDestination(nullptr);
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3, 4}));
  P->TrierDestination([](const uint32_t& A, const uint32_t& B) { return A > B ? -1 : A < B ? 1 : 0; });
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{4, 3, 2, 1}));
}

// Adding and removing elements: no double on one side, the selection below a removed line
// follows its elements up.
TEST_F(TransfertListes, AjouterEtRetirerDesElements)
{
  Remplir({10, 20, 30, 40}, {1, 2, 3});
  EXPECT_FALSE(P->AjouterElement(20, false, true));
  EXPECT_FALSE(P->AjouterOrigine(20));
  EXPECT_FALSE(P->AjouterElement(2, true, true));
  // On both sides when the screen wants it; removal takes the destination's first.
  EXPECT_TRUE(P->AjouterElement(20, true, true));
  EXPECT_EQ(LignesDonnees(D()), 4);
  P->RetirerElement(20);
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 20, 30, 40}));

  (void)O()->SelectionnerLigne(1);
  (void)O()->SelectionnerLigne(2);
  (void)O()->SelectionnerLigne(3);
  (void)O()->SelectionnerLigne(4);
  P->RetirerElement(20);  // row 2
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 30, 40}));
  EXPECT_EQ(Vecteur(O()->GetSelection()), (std::vector<uint32_t>{1, 2, 3}));  // 10, 30, 40
  P->RetirerElement(99);
  EXPECT_EQ(P->GetOrigine().Count(), 3);

  P->Vider();
  EXPECT_EQ(P->GetOrigine().Count() + P->GetDestination().Count(), 0);
  EXPECT_EQ(O()->NombreColonnes() + D()->NombreColonnes(), 0);
  EXPECT_EQ(O()->NombreLignesSelectionnees(), 0);
}

// The arrows of the destination move the selected lines through OnMoveItem; a selection that
// would leave the list stays put.
TEST_F(TransfertListes, ReordonnerLaDestination)
{
  Remplir({}, {1, 2, 3, 4});
  P->SetOnListeChange(TNotifyEvent(&Ecran, &TEcran::Changement));
  P->SetOnMoveItem(TTriEvent(&Ecran, &TEcran::Deplacer));
  EXPECT_TRUE(D()->GetAvecBoutonsFleches());
  struct TCas
  {
    const char* Nom;
    std::vector<uint32_t> Selection;
    int32_t Decalage;
    std::vector<uint32_t> Ordre, SelectionApres;
    std::vector<std::string> Notes;
  };
  const TCas LCas[] = {
    {"first line up", {1, 3}, -1, {1, 2, 3, 4}, {1, 3}, {}},
    {"last line down", {4}, 1, {1, 2, 3, 4}, {4}, {}},
    {"two lines up, from the top", {2, 3}, -1, {2, 3, 1, 4}, {1, 2}, {"move 2>1", "move 3>1", "change"}},
    {"two lines down, from the bottom", {2, 3}, 1, {1, 4, 2, 3}, {3, 4}, {"move 3>4", "move 2>4", "change"}},
    {"by the drag: two rows down", {1}, 2, {2, 3, 1, 4}, {3}, {"move 1>3", "change"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    P->Vider();
    for (uint32_t e : {1u, 2u, 3u, 4u})
      P->AjouterDestination(e);
    P->Actualiser();
    for (uint32_t r : c.Selection)
      (void)D()->SelectionnerLigne(r);
    Ecran.Notes.clear();
    P->DeplacerSelection(c.Decalage);
    EXPECT_EQ(Vecteur(P->GetDestination()), c.Ordre);
    EXPECT_EQ(Vecteur(P->GetSelectionDestination()), c.SelectionApres);
    EXPECT_EQ(Ecran.Notes, c.Notes);
  }
  // Without a handler the arrows go, and nothing moves.
  P->SetOnMoveItem(nullptr);
  EXPECT_FALSE(D()->GetAvecBoutonsFleches());
  P->DeplacerSelection(-1);
  EXPECT_EQ(Vecteur(P->GetSelectionDestination()), (std::vector<uint32_t>{3}));
}

// The arrows' states: the first or last line, and the screen's extra conditions.
TEST_F(TransfertListes, EtatDesFleches)
{
  Remplir({}, {1, 2, 3});
  P->SetOnMoveItem(TTriEvent(&Ecran, &TEcran::Deplacer));
  P->SetSurAutoriserBoutonHaut(TRequeteAutoriser(&Ecran, &TEcran::AutoriserHaut));
  P->SetSurAutoriserBoutonBas(TRequeteAutoriser(&Ecran, &TEcran::AutoriserBas));
  struct TCas
  {
    std::vector<uint32_t> Selection;
    bool Haut, Bas;  // the screen's answers
    bool HautActif, BasActif;
  };
  const TCas LCas[] = {
    {{}, true, true, false, false},     {{1}, true, true, false, true},  {{3}, true, true, true, false},  {{2}, true, true, true, true},
    {{1, 3}, true, true, false, false}, {{2}, false, true, false, true}, {{2}, true, false, true, false},
  };
  for (const TCas& c : LCas) {
    D()->ViderSelection();
    for (uint32_t r : c.Selection)
      (void)D()->SelectionnerLigne(r);
    Ecran.Haut = c.Haut;
    Ecran.Bas = c.Bas;
    D()->MettreAJourEtatBoutons();
    EXPECT_EQ(D()->AscenseurV()->BoutonInterne(bFlecheHaut)->GetEnabled(), c.HautActif);
    EXPECT_EQ(D()->AscenseurV()->BoutonInterne(bFlecheBas)->GetEnabled(), c.BasActif);
  }
}

// Hints: an element keeps its first hint; both lists look it up by row, and always show it.
TEST_F(TransfertListes, BullesDesElements)
{
  Remplir({10, 20}, {30});
  P->AjouterHint(10, "dix");
  P->AjouterHint(10, "autre");
  P->AjouterHint(30, "trente");
  int32_t e = 0;
  EXPECT_EQ(O()->SurAccederHint(O(), 0, 1, "Cachees", e), "dix");
  EXPECT_EQ(O()->SurAccederHint(O(), 0, 2, "Cachees", e), "");
  EXPECT_EQ(O()->SurAccederHint(O(), 0, 3, "Cachees", e), "");
  EXPECT_EQ(D()->SurAccederHint(D(), 0, 1, "Affichees", e), "trente");
  EXPECT_EQ(D()->SurAccederHint(D(), 0, 0, "Affichees", e), "");
  EXPECT_TRUE(O()->SurForcerHint(O(), 1, "Cachees"));
  EXPECT_TRUE(D()->SurForcerHint(D(), 1, "Affichees"));
  P->ViderHints();
  EXPECT_EQ(O()->SurAccederHint(O(), 0, 1, "Cachees", e), "");
}

// The lists' own events reach the screen with the panel as sender; the drag caption gets the
// list and the row less the title row.
TEST_F(TransfertListes, EvenementsRelayes)
{
  Remplir({10}, {20});
  P->SurSauverOrigine = TNotifyEvent(&Ecran, &TEcran::SauverO);
  P->SurRestaurerDestination = TNotifyEvent(&Ecran, &TEcran::RestaurerD);
  P->SurSuppressionOrigine = TNotifyEvent(&Ecran, &TEcran::SuppressionO);
  P->SurSuppressionDestination = TNotifyEvent(&Ecran, &TEcran::SuppressionD);
  P->SurAvancerDestination = TRequeteEvent(&Ecran, &TEcran::AvancerD);
  P->SurAccederAuPremierOrigine = TRequeteEvent(&Ecran, &TEcran::PremierO);
  P->SetSurInfoDragOrigine(TChaineEvent(&Ecran, &TEcran::TitreO));
  O()->SurSauverPointeurs(O());
  D()->SurRestaurerPointeurs(D());
  O()->SurSuppression(O());
  D()->SurSuppression(D());
  EXPECT_TRUE(D()->SurAvancer(D(), TListCoord::Create(0, 1)));
  EXPECT_TRUE(O()->SurAccederAuPremier(O(), TListCoord::Create(0, 2)));
  EXPECT_FALSE(O()->SurAvancer(O(), TListCoord::Create(0, 1)));  // not set: false
  EXPECT_EQ(O()->DoDragTitle(0, 1), "O0");
  EXPECT_EQ(D()->DoDragTitle(0, 1), "");
  EXPECT_EQ(Ecran.Notes, (std::vector<std::string>{"sauverO", "restaurerD", "suppressionO", "suppressionD", "avancerD 1", "premierO 2"}));
}

namespace
{
// What a drag over a list of the panel shows.
struct TVueDrag
{
  bool Accepte;
  TDragAction Action;
  std::string Hint;
  TDropLinePosition Ligne;
  friend bool operator==(const TVueDrag&, const TVueDrag&) = default;
};
std::ostream& operator<<(std::ostream& os, const TVueDrag& v)
{
  return os << v.Accepte << " " << static_cast<int>(v.Action) << " '" << v.Hint << "' " << static_cast<int>(v.Ligne);
}
}  // namespace

// The drag hints over both lists: from the origin to the destination, back, and reordering
// inside the destination with the screen's OnAcceptMove.
TEST_F(TransfertListes, IndicationsDuGlisser)
{
  Remplir({10, 20}, {1, 2, 3});
  Ecouter();
  Ecran.Refuses = {20};
  P->SetOnAcceptMove(TTriAcceptEvent(&Ecran, &TEcran::AccepterDeplacement));
  Ecran.Refus = {{0, 0}, {1, 0}};
  struct TCas
  {
    const char* Nom;
    bool SourceDestination;  // the drag started in the destination
    bool SurDestination;  // the pointer is over the destination
    std::vector<uint32_t> SelectionOrigine, SelectionDestination;
    TListCoord Origine, Cible;
    TDragState Etat;
    TVueDrag Attendu;
  };
  const TListCoord x{-1, -1};
  const TCas LCas[] = {
    {"origin lines that may go",
     false,
     true,
     {1},
     {},
     {0, 1},
     {0, 2},
     dsDragMove,
     {true, dlaDeplacement, VnSkinTransfert_RS_AjouterSelection.Texte(), dlpNone}},
    {"origin lines that may not go",
     false,
     true,
     {2},
     {},
     {0, 2},
     {0, 2},
     dsDragMove,
     {false, dlaDeplacement, VnSkinTransfert_RS_ImpossibleAjouterSelection.Texte(), dlpNone}},
    {"destination lines back to the origin",
     true,
     false,
     {},
     {2},
     {0, 2},
     {0, 1},
     dsDragMove,
     {true, dlaDeplacement, VnSkinTransfert_RS_RetirerSelection.Texte(), dlpNone}},
    {"destination lines that may not come back",
     true,
     false,
     {},
     {},
     {0, 2},
     {0, 1},
     dsDragMove,
     {false, dlaDeplacement, VnSkinTransfert_RS_ImpossibleRetirerSelection.Texte(), dlpNone}},
    {"origin lines over the origin", false, false, {1}, {}, {0, 1}, {0, 2}, dsDragMove, {false, dlaAucun, "", dlpNone}},
    {"a fixed line",
     true,
     true,
     {},
     {1},
     {0, 1},
     {0, 2},
     dsDragMove,
     {false, dlaChangerPosition, VnSkinTransfert_RS_LigneFixe.Texte(), dlpNone}},
    {"refused place, one line",
     true,
     true,
     {},
     {2},
     {0, 2},
     {0, 1},
     dsDragMove,
     {false, dlaChangerPosition, VnSkinTransfert_RS_DepotMonoRefuse.Texte(), dlpNone}},
    {"refused place, two lines",
     true,
     true,
     {},
     {2, 3},
     {0, 2},
     {0, 1},
     dsDragMove,
     {false, dlaChangerPosition, VnSkinTransfert_RS_DepotMultiRefuse.Texte(), dlpNone}},
    {"a line up", true, true, {}, {3}, {0, 3}, {0, 1}, dsDragMove, {true, dlaChangerPosition, "", dlpTop}},
    {"a line down", true, true, {}, {2}, {0, 2}, {0, 3}, dsDragMove, {true, dlaChangerPosition, "", dlpBottom}},
    {"outside the lines", true, true, {}, {2}, {0, 2}, x, dsDragMove, {false, dlaAucun, "", dlpNone}},
    {"on the titles", true, true, {}, {2}, {0, 2}, {0, 0}, dsDragMove, {false, dlaAucun, "", dlpNone}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    O()->ViderSelection();
    D()->ViderSelection();
    for (uint32_t r : c.SelectionOrigine)
      (void)O()->SelectionnerLigne(r);
    for (uint32_t r : c.SelectionDestination)
      (void)D()->SelectionnerLigne(r);
    P->MettreAJourBoutons();
    TDragControlVarne LDrag((c.SourceDestination ? D() : O())->Grille(), dlaChangerPosition);
    LDrag.Hint = "avant";
    (c.SurDestination ? D() : O())->DoDragInfos(&LDrag, c.Etat, c.Origine, c.Cible);
    const TVueDrag LVue{LDrag.AcceptDrag(), LDrag.LookDragAction(), LDrag.Hint, LDrag.OverlayLine};
    EXPECT_EQ(LVue, c.Attendu);
  }
}

// Drops: lines from the destination received by the origin, origin lines taken by the
// destination (once, from the origin's event), and a reorder inside the destination.
TEST_F(TransfertListes, DeposerSurLesListes)
{
  Remplir({10, 20}, {1, 2, 3});
  P->SetOnMoveItem(TTriEvent(&Ecran, &TEcran::Deplacer));
  {
    (void)D()->SelectionnerLigne(3);
    TDragControlVarne LDrag(D()->Grille(), dlaChangerPosition);
    O()->DoDropInfos(&LDrag, dtiReceiveDrop, TListCoord::Create(0, 3), TListCoord::Create(0, 1));
    EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{3, 10, 20}));
  }
  {
    O()->ViderSelection();
    (void)O()->SelectionnerLigne(2);
    TDragControlVarne LDrag(O()->Grille(), dlaChangerPosition);
    LDrag.SetDragTarget(D()->Grille());
    // The destination hears of it too, but the transfer is the origin's.
    D()->DoDropInfos(&LDrag, dtiReceiveDrop, TListCoord::Create(0, 2), TListCoord::Create(0, 1));
    EXPECT_EQ(P->GetDestination().Count(), 2);
    O()->DoDropInfos(&LDrag, dtiOuterDrop, TListCoord::Create(0, 2), TListCoord::Create(0, 1));
    EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 10}));
    // Dropped on another control: nothing.
    (void)O()->SelectionnerLigne(1);
    LDrag.SetDragTarget(FFiche);
    O()->DoDropInfos(&LDrag, dtiOuterDrop, TListCoord::Create(0, 1), TListCoord::Create(0, 1));
    EXPECT_EQ(P->GetDestination().Count(), 3);
  }
  {
    D()->ViderSelection();
    (void)D()->SelectionnerLigne(1);
    TDragControlVarne LDrag(D()->Grille(), dlaChangerPosition);
    D()->DoDropInfos(&LDrag, dtiExchangePos, TListCoord::Create(0, 1), TListCoord::Create(0, 1));
    EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 10}));
    D()->DoDropInfos(&LDrag, dtiExchangePos, TListCoord::Create(0, 1), TListCoord::Create(0, 3));
    EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{2, 10, 1}));
    EXPECT_EQ(Vecteur(P->GetSelectionDestination()), (std::vector<uint32_t>{3}));
  }
}

// The layout: the lists share the width left by the widest button, an odd pixel going to the
// destination; the buttons are stacked 2 pixels apart and centred; each list's columns share
// its free width, the last one taking the remainder.
TEST_F(TransfertListes, DispositionEtLargeursDesColonnes)
{
  Remplir({10}, {1});
  P->AjouterColonne(true, Creer<TColonneElementEssai>("Autre", P, true));
  P->AjouterColonne(true, Creer<TColonneElementEssai>("Encore", P, true));
  for (int32_t LLargeur : {400, 401}) {
    SCOPED_TRACE(LLargeur);
    P->SetBounds(0, 0, LLargeur, 200);
    const int32_t B = P->PanneauBoutons()->GetWidth();
    const int32_t W = P->ClientWidth();
    EXPECT_EQ(O()->GetLeft(), 0);
    EXPECT_EQ(O()->GetWidth(), (W - B) / 2);
    EXPECT_EQ(P->PanneauBoutons()->GetLeft(), (W - B) / 2);
    EXPECT_EQ(D()->GetLeft(), B + (W - B) / 2);
    EXPECT_EQ(D()->GetWidth(), (W - B) / 2 + (W - B) % 2);
    EXPECT_EQ(O()->GetHeight(), P->ClientHeight());
    int32_t LHauteurs = 0, LLargeurMax = 0;
    TVnButton* const LBoutons[] = {P->BoutonVersDestination(), P->BoutonVersOrigine(), P->BoutonTous(), P->BoutonAucun()};
    for (TVnButton* b : LBoutons) {
      EXPECT_EQ(b->GetWidth(), B);
      LHauteurs += b->GetHeight() + 2;
      LLargeurMax = std::max(LLargeurMax, b->TailleMesuree().cx);
    }
    EXPECT_GT(B, 0);
    EXPECT_EQ(LBoutons[0]->GetTop(), (P->PanneauBoutons()->ClientHeight() - LHauteurs) / 2);
    for (int i = 1; i < 4; ++i)
      EXPECT_EQ(LBoutons[i]->GetTop(), LBoutons[i - 1]->GetTop() + LBoutons[i - 1]->GetHeight() + 2);
    for (TVnSkinListe* L : {O(), D()}) {
      const int32_t LLibre = L->GetWidth() - L->LargeurHorsColonnes();
      const int32_t n = L->ColCount();
      int32_t LSomme = 0;
      for (int32_t c = 0; c < n; ++c) {
        EXPECT_EQ(L->GetColWidths(c), LLibre / n + (c == n - 1 ? LLibre % n : 0));
        LSomme += L->GetColWidths(c);
      }
      EXPECT_EQ(LSomme, LLibre);
    }
  }
}

// Only list columns are taken; a list of several columns gets one group titled by its first.
TEST_F(TransfertListes, ColonnesEtGroupes)
{
  TObject LAutre;
  P->AjouterColonne(false, &LAutre);
  EXPECT_EQ(O()->NombreColonnes(), 0);
  P->AjouterColonne(false, Creer<TColonneElementEssai>("A", P, false));
  P->AjouterColonne(true, Creer<TColonneElementEssai>("B", P, true));
  P->AjouterColonne(true, Creer<TColonneElementEssai>("C", P, true));
  P->RegrouperColonnes();
  EXPECT_FALSE(O()->Grille()->AvecGroupes());
  ASSERT_EQ(D()->Grille()->GroupesColonnes().size(), 1u);
  const TGroupeColonne& G = D()->Grille()->GroupesColonnes()[0];
  EXPECT_EQ(G.Titre, "B");
  EXPECT_EQ(G.NomsColonnes.Count(), 2);
  P->SupprimerColonnes();
  EXPECT_EQ(D()->NombreColonnes(), 0);
}

// A drag from a list beside the panel means nothing over the destination; leaving the
// destination changes nothing of what the drag shows.
TEST_F(TransfertListes, GlisserDUneAutreListeOuEnSortant)
{
  Remplir({10}, {1, 2});
  auto* LAutre = Creer<TVnSkinListe>(FFiche);
  LAutre->SetParent(FFiche);
  TDragControlVarne LDrag(LAutre->Grille(), dlaChangerPosition);
  LDrag.Hint = "avant";
  D()->DoDragInfos(&LDrag, dsDragMove, TListCoord::Create(0, 1), TListCoord::Create(0, 2));
  EXPECT_FALSE(LDrag.AcceptDrag());
  EXPECT_EQ(LDrag.LookDragAction(), dlaAucun);
  EXPECT_EQ(LDrag.Hint, "");
  TDragControlVarne LSortie(D()->Grille(), dlaChangerPosition);
  LSortie.SetLookDragAction(dlaInsererDedans);
  LSortie.Hint = "avant";
  D()->DoDragInfos(&LSortie, dsDragLeave, TListCoord::Create(0, 1), TListCoord::Create(0, 2));
  EXPECT_EQ(LSortie.LookDragAction(), dlaInsererDedans);
  EXPECT_EQ(LSortie.Hint, "avant");
}

namespace
{
// The panel on a shown form, driven by the window's own mouse messages.
class TransfertListesSouris : public TransfertListes
{
protected:
  void SetUp() override
  {
    TransfertListes::SetUp();
    P->SetBounds(0, 0, 480, 260);
    Remplir({10, 20, 30}, {1, 2, 3});
    Ecouter();
    P->SetOnMoveItem(TTriEvent(&Ecran, &TEcran::Deplacer));
    // A drag without a caption does not start.
    P->SetSurInfoDragOrigine(TChaineEvent(&Ecran, &TEcran::Titre));
    P->SetSurInfoDragDestination(TChaineEvent(&Ecran, &TEcran::Titre));
    FFiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    if (GlissementEnCours())
      AnnulerGlisser();
    TransfertListes::TearDown();
  }
  static TPoint Centre(TVnSkinListe* AListe, int32_t ARow)
  {
    const TRect r = AListe->Grille()->CellRect(0, ARow);
    return AListe->Grille()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  static void Souris(UINT AMessage, TPoint AEcran, WPARAM ATouches)
  {
    InjecterSouris(AMessage, AEcran, ATouches);
    Application->ProcessMessages();
  }
  // Pressed on a row, moved out of the double-click area, carried along the path and released.
  static void Glisser(TPoint ADepart, const std::vector<TPoint>& AChemin)
  {
    Souris(WM_MOUSEMOVE, ADepart, 0);
    Souris(WM_LBUTTONDOWN, ADepart, MK_LBUTTON);
    Souris(WM_MOUSEMOVE, {ADepart.X + 12, ADepart.Y}, MK_LBUTTON);
    for (const TPoint& p : AChemin)
      Souris(WM_MOUSEMOVE, p, MK_LBUTTON);
    Souris(WM_LBUTTONUP, AChemin.back(), 0);
  }
  int Transferts() const
  {
    return static_cast<int>(
      std::count_if(Ecran.Notes.begin(), Ecran.Notes.end(), [](const std::string& n) { return n.rfind("transfert", 0) == 0; }));
  }
};
}  // namespace

// Origin lines dropped on the destination move there, once; destination lines dropped on the
// origin come back.
TEST_F(TransfertListesSouris, GlisserDUneListeALAutre)
{
  Ecran.Notes.clear();
  const TPoint LCible = Centre(D(), 2);
  Glisser(Centre(O(), 2), {LCible, {LCible.X + 2, LCible.Y}});
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3, 20}));
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 30}));
  EXPECT_EQ(Transferts(), 1);
  EXPECT_FALSE(GlissementEnCours());

  Ecran.Notes.clear();
  const TPoint LRetour = Centre(O(), 1);
  Glisser(Centre(D(), 4), {LRetour, {LRetour.X + 2, LRetour.Y}});
  EXPECT_EQ(Vecteur(P->GetOrigine()), (std::vector<uint32_t>{10, 20, 30}));
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Transferts(), 1);
}

// Inside the destination the drag reorders; dropped on its own row nothing moves.
TEST_F(TransfertListesSouris, GlisserDansLaDestinationReordonne)
{
  const TPoint LSurPlace = Centre(D(), 1);
  Glisser(LSurPlace, {{LSurPlace.X + 14, LSurPlace.Y}});
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3}));
  D()->ViderSelection();
  const TPoint LCible = Centre(D(), 3);
  Glisser(Centre(D(), 1), {LCible, {LCible.X + 2, LCible.Y}});
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_EQ(Vecteur(P->GetSelectionDestination()), (std::vector<uint32_t>{3}));
}

// A real double click on an origin line moves it, and the release leaves the origin unselected.
TEST_F(TransfertListesSouris, DoubleClicALaSouris)
{
  const TPoint p = Centre(O(), 1);
  Souris(WM_MOUSEMOVE, p, 0);
  Souris(WM_LBUTTONDOWN, p, MK_LBUTTON);
  Souris(WM_LBUTTONUP, p, 0);
  Souris(WM_LBUTTONDBLCLK, p, MK_LBUTTON);
  Souris(WM_LBUTTONUP, p, 0);
  EXPECT_EQ(Vecteur(P->GetDestination()), (std::vector<uint32_t>{1, 2, 3, 10}));
  EXPECT_EQ(O()->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Vecteur(P->GetSelectionDestination()), (std::vector<uint32_t>{4}));
}

// The look of the panel while origin lines are dragged over the destination, which accepts them.
namespace
{
HWND FicheTransfertPendantUnGlisser()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 220);
  f->SetCaption("Transfert");
  auto* P = Creer<TVnSkinTransfert>(f);
  P->SetParent(f);
  P->SetAlign(alClient);
  P->AjouterColonne(false, Creer<TColonneElementEssai>("Disponibles", P, false));
  P->AjouterColonne(true, Creer<TColonneElementEssai>("Choisis", P, true));
  for (uint32_t e : {3u, 5u, 8u, 13u})
    (void)P->AjouterElement(e, false, false);
  for (uint32_t e : {21u, 2u})
    (void)P->AjouterElement(e, true, false);
  P->Actualiser();
  f->Show();
  vn_tests_captures::PomperJusquAuCalme();
  (void)P->SkinListeOrigine()->SelectionnerLigne(2);
  P->SkinListeOrigine()->NotifierSelection();
  // The mark drawn next stays over any late paint of the first show: a short calm is enough.
  vn_tests_captures::PomperJusquAuCalme();
  TVarneListe* LCible = P->SkinListeDestination()->Grille();
  auto* LDrag = new TDragControlVarne(P->SkinListeOrigine()->Grille(), dlaAucun);
  LDrag->Title = "Élément 5";
  LDrag->SetDragTarget(LCible);
  const TRect r = LCible->CellRect(0, 1);
  bool LAccepte = false;
  LCible->DragOver(LDrag, r.Left + 10, r.Top + 5, dsDragEnter, LAccepte);
  return f->Handle();
}
}  // namespace

TEST(TransfertListesCapturesDeathTest, LesLignesDeGaucheAuDessusDeLaDestination)
{
  VN_COMPARER_CAPTURE(
    "Liste/TransfertPendantUnGlisser", []() -> HWND { return FicheTransfertPendantUnGlisser(); }, (TToleranceCapture{24, 0.01}));
}
