/*
 * Builds the column chooser inside a test form, moves columns between its two lists and checks
 * what the dialog then reports. A test first adjusts the fixture's descriptors, then opens the
 * dialog, which reads them at that moment, and afterwards acts through the transfer panel, the
 * combos or the buttons. Results are read from two places that must agree: the panel's two sides
 * and the dialog's own state and descriptors. Message boxes go to a registered test recorder, so
 * refusals can be counted. The last tests cover the variant with families of columns, and the
 * service that creates both dialogs.
 */
#include <gtest/gtest.h>

#include <map>

#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/FicheCPChoixColonne.h"
#include "CommunProduits/Affichage/Liste/InfoColonneChoixColonne.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
using TNoms = std::vector<std::string>;

// ANom serves as both of the first two arguments, and the long caption derives from it: "a" gives
// "Libellé a", the text the hint and drag tests look for.
TypeDescriptifColonne Colonne(const std::string& ANom, bool AVisible, bool ACumulable = false)
{
  TypeDescriptifColonne R = TypeDescriptifColonne::Create(ANom, ANom, "Libellé " + ANom, "", AVisible, false, false, 0, 0);
  // Create takes no cumulable flag here, so it is set on the result.
  R.Cumulable = ACumulable;
  return R;
}

// A family "t1".."tN" of columns whose number the user chooses; it notes the calls it receives.
class TFamilleEssai : public TObjetInterfacable, public IUtilitaireAffichageColonneDynamique
{
  VN_CLASSE(TFamilleEssai, TObjetInterfacable, IUtilitaireAffichageColonneDynamique)
public:
  TFamilleEssai(std::string ALibelle, int32_t ANombre) : Libelle(std::move(ALibelle)), Nombre(ANombre), Ouverture(ANombre) {}
  std::string GetLibelle() override { return Libelle; }
  int32_t GetNombreMax() override { return 4; }
  int32_t GetNombre() override { return Nombre; }
  // Returns the names that the change concerns, whichever its direction; the caller has to compare
  // the numbers itself to know whether to add or remove them.
  std::vector<std::string> SetNombre(int32_t ANombre) override
  {
    std::vector<std::string> LNoms;
    // Going from 2 to 4 gives t3 and t4; going from 4 to 1 gives t2, t3 and t4; an unchanged
    // number gives an empty list.
    for (int32_t i = std::min(ANombre, Nombre) + 1; i <= std::max(ANombre, Nombre); ++i)
      LNoms.push_back("t" + std::to_string(i));
    Nombre = ANombre;
    return LNoms;
  }
  void Preparer() override { Appels.push_back("Preparer"); }
  void Annuler() override
  {
    Appels.push_back("Annuler");
    // Goes back to the number given at construction, however many changes came in between.
    Nombre = Ouverture;
  }
  std::string GetLibelleCourt(const std::string& ANom) override { return ANom; }
  std::string GetLibelleLong(const std::string& ANom) override { return "Libellé " + ANom; }
  std::string GetHint(const std::string&) override { return ""; }
  bool EstVisible(const std::string&) override { return true; }
  std::string Libelle;
  int32_t Nombre;
  int32_t Ouverture;
  // Holds the calls to Preparer and Annuler in order; the other methods leave no trace here.
  TNoms Appels;
};

// Columns a (cumulable), b (cumulable), c, d (cumulable) shown, e hidden and cumulable.
class ChoixColonneFiche : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
  }
  // Creates the dialog with the test form as owner and fills it from Colonnes. Changes to Colonnes
  // must come before this call, and Cote and ChoisirDestination may be used only after it, because
  // they dereference Fiche.
  TFicheCPChoixColonne* Ouvrir(int32_t ANombreCumuls, bool AAvecZero = true, int32_t ANiveaux = 3,
                               const std::function<void(TFicheCPChoixColonne*)>& AAvant = nullptr)
  {
    Fiche = Creer<TFicheCPChoixColonne>(FFiche);
    // Runs between construction and Initialiser, for options such as marking or grouped columns
    // that must be set before the descriptors are loaded.
    if (AAvant)
      AAvant(Fiche);
    Fiche->Initialiser(Colonnes, 0, "Personnalisation de la liste", AAvecZero, ANombreCumuls, ANiveaux, false);
    return Fiche;
  }
  // The names of a side as the panel shows them.
  TNoms Cote(bool ADestination) const
  {
    TNoms LNoms;
    // The panel handles element numbers; the dialog's state turns each one back into a name. The
    // panel's order is kept, so comparisons also check the order.
    std::vector<uint32_t> LElements =
      ADestination ? Fiche->Transfert()->GetDestination().EnVecteur() : Fiche->Transfert()->GetOrigine().EnVecteur();
    for (uint32_t e : LElements)
      LNoms.push_back(Fiche->Etat().NomElement(static_cast<int32_t>(e)));
    return LNoms;
  }
  // Rows count from 1, so {3} picks c in the default set. Each call adds to the current selection;
  // a test that needs a fresh one clears it first.
  void ChoisirDestination(std::initializer_list<uint32_t> ALignes)
  {
    for (uint32_t l : ALignes)
      (void)Fiche->Transfert()->SkinListeDestination()->SelectionnerLigne(l);
  }
  std::vector<TypeDescriptifColonne> Colonnes{Colonne("a", true, true), Colonne("b", true, true), Colonne("c", true),
                                              Colonne("d", true, true), Colonne("e", false, true)};
  TFicheCPChoixColonne* Fiche = nullptr;  // owned by the test form
  IPtr<TMessagesSimplesEssai> Messages{Creer<TMessagesSimplesEssai>()};
  // Declared after Messages because members are initialised in declaration order and this one
  // takes Messages; it is also destroyed first.
  TInscriptionMessagesSimplesEssai Inscription{Messages};
};
}  // namespace

TEST_F(ChoixColonneFiche, LaFicheSeConstruitAvecSesTextes)
{
  Ouvrir(1);
  EXPECT_EQ(Fiche->GetCaption(), "Personnalisation de la liste");
  EXPECT_EQ(Fiche->BtnFermer()->GetCaption(), "Valider");
  EXPECT_EQ(Fiche->BtnFermer()->GetModalResult(), mrOk);
  EXPECT_EQ(Fiche->BtnAnnuler()->GetCaption(), "Annuler");
  EXPECT_EQ(Fiche->BtnAnnuler()->GetModalResult(), mrCancel);
  EXPECT_EQ(Fiche->GBDefinitionCumul()->GetCaption(), "Définition des cumuls");
  const std::string LHtml = TFicheCPChoixColonne::HTMLDefinitionCumuls();
  EXPECT_NE(LHtml.find("<img"), std::string::npos);
  // The searched text stops before the accented letter, so the check does not depend on how the
  // HTML writes that letter.
  EXPECT_NE(LHtml.find("seules les colonnes marqu"), std::string::npos);
  // The footer from the right: Valider, Annuler, then the default widths and the help.
  EXPECT_GT(Fiche->BtnFermer()->GetLeft(), Fiche->BtnAnnuler()->GetLeft());
  // Both lists show the long captions under their titles, one column each.
  ASSERT_EQ(Fiche->Transfert()->SkinListeDestination()->ColCount(), 1);
  // The side follows the visible flag: the four shown columns are in the destination, and e waits
  // in the origin.
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d"}));
  EXPECT_EQ(Cote(false), (TNoms{"e"}));
  EXPECT_TRUE(Fiche->Transfert()->GetToutSelectionnerSurToutTransferer());
  EXPECT_EQ(Fiche->IdentifiantAide(), "MFichePersonnaliserLaListe");
}

TEST_F(ChoixColonneFiche, LeBoutonDesLargeursParDefautParaitAvecSonEvenement)
{
  Ouvrir(1);
  // Without a handler the button stays hidden; assigning one is what shows it.
  EXPECT_FALSE(Fiche->BtnLargeursParDefaut()->GetVisible());
  int LClics = 0;
  // The handler must be a method of a TObject, hence this small local type. It counts through a
  // pointer because a local class cannot use the test's automatic variables.
  struct TCompteur : TObject
  {
    int* Clics;
    void Clic(TObject*) { ++*Clics; }
  } LCompteur;
  LCompteur.Clics = &LClics;
  Fiche->SetOnLargeursParDefaut(TNotifyEvent(&LCompteur, &TCompteur::Clic));
  EXPECT_TRUE(Fiche->BtnLargeursParDefaut()->GetVisible());
  Fiche->BtnLargeursParDefaut()->Click();
  EXPECT_EQ(LClics, 1);
}

TEST_F(ChoixColonneFiche, SansNiveauxNiBoiteDesCumulsNiCumul)
{
  // Two cumuls are asked for but no level is allowed: the zero levels win, and the number falls to
  // 0.
  Ouvrir(2, true, 0);
  EXPECT_FALSE(Fiche->GBDefinitionCumul()->GetVisible());
  EXPECT_EQ(Fiche->GetNombreCumuls(), 0);
  EXPECT_TRUE(Fiche->GetColonnesCumulees().empty());
}

TEST_F(ChoixColonneFiche, SansZeroLeComboOuvreSurUnNiveau)
{
  Ouvrir(0, false);
  EXPECT_TRUE(Fiche->GBDefinitionCumul()->GetVisible());
  // The 0 asked for is not on offer, so it is raised to 1. The items then start at "1", which
  // makes item index 0 stand for one cumul.
  EXPECT_EQ(Fiche->GetNombreCumuls(), 1);
  EXPECT_EQ(Fiche->CBNombresCumuls()->GetItems(), (TNoms{"1", "2", "3"}));
  EXPECT_EQ(Fiche->CBNombresCumuls()->GetItemIndex(), 0);
}

TEST_F(ChoixColonneFiche, UneColonneToujoursVisibleResteAAucune)
{
  // Index 2 is c, the one column that must survive the transfer of everything.
  Colonnes[2].ToujoursVisible = true;
  Ouvrir(0);
  Fiche->Transfert()->TransfererToutVersOrigine();
  EXPECT_EQ(Cote(true), TNoms{"c"});
  EXPECT_EQ(Cote(false), (TNoms{"a", "b", "d", "e"}));
  EXPECT_EQ(Fiche->GetColonnesAffichees(), TNoms{"c"});
  TListePairesColonnes LResultat;
  // The return value counts the shown columns, here c alone, while the list carries all five with
  // their visibility.
  EXPECT_EQ(Fiche->GetResultat(LResultat), 1);
  EXPECT_EQ(LResultat.size(), 5u);
  EXPECT_FALSE(Fiche->GetDescripteursParNom().GetItem("a").Visible);
}

TEST_F(ChoixColonneFiche, UneColonneQuiRevientReprendSaPlace)
{
  Ouvrir(0);
  // Row 2 is b. Once it has left, the origin holds b then e, in the overall order and not in order
  // of arrival.
  ChoisirDestination({2});
  Fiche->Transfert()->TransfererSelectionVersOrigine();
  EXPECT_EQ(Cote(true), (TNoms{"a", "c", "d"}));
  (void)Fiche->Transfert()->SkinListeOrigine()->SelectionnerLigne(1);  // b, before e
  Fiche->Transfert()->TransfererSelectionVersDestination();
  // b comes back between a and c, not at the end, because its place in the overall order was kept
  // while it was hidden.
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d"}));
  EXPECT_EQ(Fiche->Etat().Affichees, (TNoms{"a", "b", "c", "d"}));
  EXPECT_TRUE(Fiche->GetDescripteursParNom().GetItem("b").Visible);
}

TEST_F(ChoixColonneFiche, LesFlechesDeplacentLaColonneDansLOrdre)
{
  Ouvrir(0);
  ChoisirDestination({3});  // c
  Fiche->Transfert()->DeplacerSelection(-1);
  EXPECT_EQ(Cote(true), (TNoms{"a", "c", "b", "d"}));
  // The overall order also holds the hidden e, which keeps its place while c passes before b.
  EXPECT_EQ(Fiche->Etat().OrdreColonnes, (TNoms{"a", "c", "b", "d", "e"}));
  TListePairesColonnes LResultat;
  (void)Fiche->GetResultat(LResultat);
  // The result follows the new order too; index 1 is the second column.
  EXPECT_EQ(LResultat[1].Nom, "c");
}

TEST_F(ChoixColonneFiche, LePanneauDemandeAuxReglesDuChoix)
{
  Colonnes[1].Hint = "La bulle de b";
  // d becomes the fixed neighbour just below c, which the arrow and drop checks rely on.
  Colonnes[3].Fixe = true;
  Ouvrir(0);
  TVnSkinTransfert* T = Fiche->Transfert();
  // Hints: the descriptor's, else its long caption.
  EXPECT_EQ(T->HintElement(static_cast<uint32_t>(Fiche->Etat().NumeroElement("a"))), "Libellé a");
  EXPECT_EQ(T->HintElement(static_cast<uint32_t>(Fiche->Etat().NumeroElement("b"))), "La bulle de b");
  // Drag captions of the rows of each side; nothing outside.
  EXPECT_NE(T->SurInfoDragDestination(T, 0, 1).find("Libellé b"), std::string::npos);
  // The last argument counts rows from 0, unlike SelectionnerLigne: 0 is e, the origin's single
  // row, and 1 is already outside.
  EXPECT_NE(T->SurInfoDragOrigine(T, 0, 0).find("Libellé e"), std::string::npos);
  EXPECT_EQ(T->SurInfoDragOrigine(T, 0, 1), "");
  // Arrow buttons and drops: not without selection, not onto or from a fixed column.
  EXPECT_FALSE(T->SurAutoriserBoutonHaut(T));
  ChoisirDestination({3});  // c
  EXPECT_TRUE(T->SurAutoriserBoutonHaut(T));
  EXPECT_FALSE(T->SurAutoriserBoutonBas(T)) << "d below is fixed";
  // Positions count from 0: c at 2 may go to b's place at 1, but not to 3, where the fixed d
  // stands.
  EXPECT_TRUE(T->OnAcceptMove(T, 2, 1));
  EXPECT_FALSE(T->OnAcceptMove(T, 2, 3));
  EXPECT_TRUE(T->SurRequeteTransfert(T, 3, 1));
}

TEST_F(ChoixColonneFiche, ToutesFixesLaFicheDAideChangeEtRienNeBouge)
{
  for (TypeDescriptifColonne& D : Colonnes)
    D.Fixe = true;
  Ouvrir(0);
  // One column that is not fixed would be enough to change this answer; it goes along with the
  // other help page, whose title leaves out the order.
  EXPECT_TRUE(Fiche->GetToutesFixes());
  EXPECT_EQ(Fiche->IdentifiantAide(), "MFichePersoListeSaufOrdre");
  ChoisirDestination({3});
  Fiche->Transfert()->DeplacerSelection(-1);
  // The move asked for c is ignored on both levels, the panel's rows and the stored order.
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d"}));
  EXPECT_EQ(Fiche->Etat().OrdreColonnes, (TNoms{"a", "b", "c", "d", "e"}));
}

TEST_F(ChoixColonneFiche, UnNombreDeCumulsInvalideEstRefuseEtLeComboRevient)
{
  Ouvrir(1);
  // The cases run in sequence on one dialog, each starting from the number the previous one left.
  // Zero is offered, so item index and number are equal. Starting at 1: 2 is accepted, 3 is
  // refused with a message and the combo returns to 2, then 0 is accepted. Three levels do not fit
  // because c, third in the order, is not cumulable.
  struct
  {
    int Index;
    int32_t Attendu;
    bool Message;
  } LCas[] = {{2, 2, false}, {3, 2, true}, {0, 0, false}};
  for (const auto& K : LCas) {
    // Cleared before each choice so that the count covers this case alone.
    Messages->Textes.clear();
    Fiche->CBNombresCumuls()->Choisir(K.Index);
    EXPECT_EQ(Fiche->GetNombreCumuls(), K.Attendu) << K.Index;
    EXPECT_EQ(Fiche->CBNombresCumuls()->GetItemIndex(), K.Attendu) << K.Index;
    EXPECT_EQ(Messages->Textes.size(), K.Message ? 1u : 0u) << K.Index;
  }
  // The last case left the number at 0 and no message, so this refusal is the single one recorded.
  Fiche->CBNombresCumuls()->Choisir(3);
  ASSERT_EQ(Messages->Textes.size(), 1u);
  // The recorder writes the message type as a number, a bar, then the text.
  EXPECT_EQ(Messages->Textes[0], std::to_string(gmInformation) + "|Seules les colonnes marquées de (Σ) peuvent être cumulables");
}

TEST_F(ChoixColonneFiche, DesNiveauxQuiPartentSansRemplacantsRestentAffiches)
{
  Ouvrir(2);
  // The levels are taken from the front of the shown columns: a and b are the first two and both
  // are cumulable.
  EXPECT_EQ(Fiche->GetColonnesCumulees(), (TNoms{"a", "b"}));
  // a and b together would need two replacements: d alone is there.
  ChoisirDestination({1, 2});
  Fiche->Transfert()->TransfererSelectionVersOrigine();
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d"}));
  // A refused transfer keeps the selection, so the user can correct it.
  EXPECT_EQ(Fiche->Transfert()->GetSelectionDestination().EnVecteur(), (std::vector<uint32_t>{1, 2}));
  // a alone may go: d comes up.
  Fiche->Transfert()->SkinListeDestination()->ViderSelection();
  ChoisirDestination({1});
  Fiche->Transfert()->TransfererSelectionVersOrigine();
  EXPECT_EQ(Cote(true), (TNoms{"b", "c", "d"}));
  EXPECT_EQ(Fiche->GetDescripteursParNom().GetItem("a").Visible, false);
}

TEST_F(ChoixColonneFiche, CumulsParMarquage)
{
  // d is marked although it comes last among the shown columns.
  Colonnes[3].Cumulee = true;
  Ouvrir(2, true, 3, [](TFicheCPChoixColonne* F) { F->SetCumulsParMarquage(true); });
  EXPECT_TRUE(Fiche->GetCumulsParMarquage());
  // The marked column comes first; the second level asked for is then filled by a, the first
  // cumulable column that is not marked.
  EXPECT_EQ(Fiche->GetColonnesCumulees(), (TNoms{"d", "a"}));
}

TEST_F(ChoixColonneFiche, LesSurcolonnesSeDeplientAvecDesRangsConsecutifs)
{
  // x1 and x2 share one index, so the panel shows them as a single element: four columns give
  // three rows. The descriptors unfold the group again, with ranks 1 to 4 and no gap.
  Colonnes = {Colonne("a", true), Colonne("x1", true, true), Colonne("x2", true, true), Colonne("b", true)};
  Colonnes[1].IndexSurcolonne = 7;
  Colonnes[2].IndexSurcolonne = 7;
  Ouvrir(1, true, 3, [](TFicheCPChoixColonne* F) { F->SetAvecSurcolonnes(true); });
  EXPECT_EQ(Cote(true).size(), 3u);
  const std::vector<TypeDescriptifColonne> LDescripteurs = Fiche->GetDescripteurs();
  ASSERT_EQ(LDescripteurs.size(), 4u);
  for (size_t i = 0; i < LDescripteurs.size(); ++i)
    EXPECT_EQ(LDescripteurs[i].Rang, static_cast<int>(i) + 1) << LDescripteurs[i].Nom;
  EXPECT_EQ(LDescripteurs[1].Nom, "x1");
  EXPECT_EQ(LDescripteurs[2].Nom, "x2");
}

TEST_F(ChoixColonneFiche, LaFermetureRetireLesColonnes)
{
  Ouvrir(1);
  // Makes sure there is a column to remove; otherwise the checks for 0 below would prove nothing.
  ASSERT_GT(Fiche->Transfert()->SkinListeOrigine()->ColCount(), 0);
  TCloseAction LAction = caHide;
  // Called directly, since the dialog is not run modally here.
  Fiche->VnSkinFormClose(Fiche, LAction);
  EXPECT_EQ(Fiche->Transfert()->SkinListeOrigine()->ColCount(), 0);
  EXPECT_EQ(Fiche->Transfert()->SkinListeDestination()->ColCount(), 0);
  // The choice stays readable after the closing.
  EXPECT_EQ(Fiche->GetColonnesAffichees(), (TNoms{"a", "b", "c", "d"}));
}

TEST_F(ChoixColonneFiche, LeDecorateurEstPrevenuDesChangements)
{
  // Plays a decorator that wants notifications and lends the dialog a control to host.
  class TDecorateurEssai : public TObjetInterfacable, public IDecorateurChoixColonne
  {
    VN_CLASSE(TDecorateurEssai, TObjetInterfacable, IDecorateurChoixColonne)
  public:
    TControl* GetControle() override { return Controle; }
    bool AvecNotification() override { return true; }
    void Notifier(const std::vector<std::string>& AColonnes, int32_t ANombreCumuls) override
    {
      // Written as shown columns, a slash, then cumuls: four columns less c, with one cumul, give
      // "3/1".
      Notifications.push_back(std::to_string(AColonnes.size()) + "/" + std::to_string(ANombreCumuls));
    }
    TControl* Controle = nullptr;
    TNoms Notifications;
  };
  Ouvrir(1);
  IPtr<TDecorateurEssai> LDecorateur(Creer<TDecorateurEssai>());
  // The test form owns the panel, so it outlives its stay in the dialog and its parent can still
  // be read after the release.
  LDecorateur->Controle = Creer<TVnSkinPanel>(FFiche);
  Fiche->SetDecorateur(IPtr<IDecorateurChoixColonne>(LDecorateur.get()));
  EXPECT_EQ(LDecorateur->Controle->GetParent(), Fiche);
  // c is not cumulable, so its departure needs no replacement level.
  ChoisirDestination({3});
  Fiche->Transfert()->TransfererSelectionVersOrigine();
  EXPECT_EQ(LDecorateur->Notifications.back(), "3/1");
  Fiche->LibererDecorateur();
  // Releasing the decorator takes its control out of the dialog.
  EXPECT_EQ(LDecorateur->Controle->GetParent(), nullptr);
}

// ---- Families of columns ---------------------------------------------------------------------------

TEST_F(ChoixColonneFiche, LesFamillesOntLeurLigneEtChangentLesColonnes)
{
  IPtr<TFamilleEssai> LFamille(Creer<TFamilleEssai>("Nombre de trimestres", 2));
  // This family gets no combo, yet it is prepared and cancelled like the other.
  IPtr<TFamilleEssai> LSansLigne(Creer<TFamilleEssai>("", 0));
  // The family opens at 2, so t1 and t2 have to be among the descriptors from the start.
  Colonnes.push_back(Colonne("t1", true));
  Colonnes.push_back(Colonne("t2", true));
  // Ouvrir cannot be used, because this dialog receives its families in the constructor.
  auto* LFiche = Creer<TFicheCPChoixColonneDynamique>(
    FFiche,
    std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>{IPtr<IUtilitaireAffichageColonneDynamique>(LFamille.get()),
                                                            IPtr<IUtilitaireAffichageColonneDynamique>(LSansLigne.get())});
  // Lets Cote read this dialog as well.
  Fiche = LFiche;
  // Preparer has already been called by the constructor, before Initialiser.
  EXPECT_EQ(LFamille->Appels, TNoms{"Preparer"});
  EXPECT_EQ(LSansLigne->Appels, TNoms{"Preparer"});
  LFiche->Initialiser(Colonnes, 0, "Personnalisation de la liste", true, 0, 3, false);
  ASSERT_EQ(LFiche->CombosFamilles().size(), 2u);
  ASSERT_NE(LFiche->CombosFamilles()[0], nullptr);
  // The slot is kept as a null pointer, so combos and families share the same indexes; test for
  // null before using one.
  EXPECT_EQ(LFiche->CombosFamilles()[1], nullptr);
  TCustomComboBox* LCombo = LFiche->CombosFamilles()[0];
  // The items go from 0 to the family's maximum of 4, so the item index is the number itself.
  EXPECT_EQ(LCombo->GetItems(), (TNoms{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(LCombo->GetItemIndex(), 2);
  EXPECT_EQ(LFiche->PanneauFamilles()->GetHeight(), LCombo->GetHeight() + 5);

  // From 2 to 4, the family names t3 and t4, which join the end of the shown columns.
  LCombo->Choisir(4);
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d", "t1", "t2", "t3", "t4"}));
  LCombo->Choisir(1);
  EXPECT_EQ(Cote(true), (TNoms{"a", "b", "c", "d", "t1"}));
  // Columns taken away by the family leave the choice altogether; they do not fall back into the
  // origin as a hidden column does.
  EXPECT_EQ(Cote(false), TNoms{"e"});
  EXPECT_EQ(LFiche->Etat().Affichees, Cote(true));

  LFiche->BtnAnnuler()->Click();
  EXPECT_EQ(LFamille->Appels.back(), "Annuler");
  EXPECT_EQ(LSansLigne->Appels.back(), "Annuler");
  // The family had 1 after the second choice; Annuler brings back its opening number.
  EXPECT_EQ(LFamille->Nombre, 2);
}

// ---- The factories -----------------------------------------------------------------------------------

TEST_F(ChoixColonneFiche, LesFabriquesDesServicesDonnentLeVraiDialogue)
{
  IPtr<TInstanciateursServicesListe> LServices(Creer<TInstanciateursServicesListe>());
  int LCombos = 0;
  // The services call this for each combo a dialog needs, which lets the test count them. LCombos
  // is captured by reference and must live as long as the creator can be called.
  LServices->DefinirCreateurCombo([&LCombos](TComponent* AOwner) -> TCustomComboBox* {
    ++LCombos;
    return Creer<TComboBox>(AOwner);
  });
  IPtr<IFicheCPChoixColonne> LFiche = LServices->GetInstanciateurChoixColonne()->CreerFiche(FFiche);
  auto* LForme = dynamic_cast<TFicheCPChoixColonne*>(LFiche.get());
  ASSERT_NE(LForme, nullptr);
  EXPECT_EQ(LForme->GetOwner(), FFiche);
  EXPECT_EQ(LCombos, 1);
  // The list opens a new dialog in the same owner each time.
  IPtr<IFicheCPChoixColonne> LDeuxieme = LServices->GetInstanciateurChoixColonne()->CreerFiche(FFiche);
  ASSERT_NE(LDeuxieme, nullptr);
  EXPECT_NE(LDeuxieme.get(), LFiche.get());
  EXPECT_EQ(LCombos, 2);
  IPtr<TFamilleEssai> LFamille(Creer<TFamilleEssai>("Trimestres", 1));
  IPtr<IFicheCPChoixColonne> LDynamique =
    LServices->GetInstanciateurChoixColonne()->CreerFicheDynamique(FFiche, {IPtr<IUtilitaireAffichageColonneDynamique>(LFamille.get())});
  auto* LFormeDynamique = dynamic_cast<TFicheCPChoixColonneDynamique*>(LDynamique.get());
  ASSERT_NE(LFormeDynamique, nullptr);
  EXPECT_EQ(LFormeDynamique->GetOwner(), FFiche);
  // The dynamic dialog asks for two more, one for the cumuls and one for its family, and does so
  // at creation, before any Initialiser.
  EXPECT_EQ(LCombos, 4);
  EXPECT_EQ(LFamille->Appels, TNoms{"Preparer"});
}
