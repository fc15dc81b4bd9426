// The print setup panel of a list: its parts shown and hidden by its properties, the ideal height
// that the printable form takes, the font and copies lists, the output group's printer states,
// the unit lists at each parenting, the columns' transfer panel routed to the host.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnSkinFormImpression.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"
#include "ImprimanteListeDesignEssai.h"
#include "ListeParametrableEssai.h"

namespace
{
// Puts one panel on a shown form for the tests below. The printers are a field, hence in place
// before SetUp creates the panel, which reads the current printer's name as it is built. The form
// owns the panel, so the fixture does not free it.
class ImprimanteListeDesign : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base SetUp has to run first, since FFiche is used from the next line on.
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 700, 700);
    P = Creer<TVnSkinImprimanteListeDesign>(FFiche);
    P->SetBounds(0, 0, 650, 600);
    P->SetParent(FFiche);
    FFiche->Show();
    // With its window, the group boxes fit their children.
    P->Arranger();
  }
  // The height a control takes in a stacked layout: its margins count only while AlignWithMargins
  // is on. A height of 30 with margins of 3 gives 36, or 30 with the flag off. The ideal height
  // tests build their expected sums from it.
  static int AvecMarges(TControl* c)
  {
    return c->GetHeight() + (c->GetAlignWithMargins() ? c->Margins().GetTop() + c->Margins().GetBottom() : 0);
  }
  TImprimantesFactices FImprimantes{{{"Accueil", true}, {"Secrétariat", false}}};
  TVnSkinImprimanteListeDesign* P = nullptr;  // owned by the form
};
}  // namespace

// ---- Parts and their properties -------------------------------------------------------------------

TEST_F(ImprimanteListeDesign, LesTextesEtLesPartiesParDefaut)
{
  EXPECT_EQ(P->GBRessAImprimer->GetCaption(), " Données à imprimer ");
  EXPECT_EQ(P->RBSelection->GetCaption(), "Sélection");
  EXPECT_EQ(P->BoutonPrint->GetCaption(), "Imprimer");
  EXPECT_EQ(P->BoutonPreview->GetCaption(), "Aperçu");
  EXPECT_EQ(P->BoutonQuitter->GetCaption(), "Fermer");
  EXPECT_EQ(P->BoutonQuitter->GetModalResult(), mrCancel);
  EXPECT_FALSE(P->BoutonFormatImpression->GetVisible());
  EXPECT_EQ(P->BoutonFormatImpression->GetCaption(), "Gestion des paramètres d'impression");
  EXPECT_EQ(P->ImpressionEntete->GetCaption(), "En-tête :");
  EXPECT_EQ(P->GBContenu->GetCaption(), " Personnalisation des colonnes ");
  EXPECT_EQ(P->PanelTypeSortie->GetCaption(), "Type de sortie :");
  EXPECT_FALSE(P->RBSortieIcal->GetVisible());
  EXPECT_FALSE(P->RBSortieMaileva->GetVisible());
  EXPECT_FALSE(P->CBUnDocumentParRessource->GetVisible());
  EXPECT_FALSE(P->PDFPanelDocParRess->GetVisible());
  EXPECT_TRUE(P->EmailCBApercu->GetVisible());
  EXPECT_FALSE(P->AdapterLisibiliteNoirEtBlanc->GetVisible());
  // Inside a group box, what is placed by coordinates goes under its caption.
  EXPECT_EQ(P->EFont->GetTop(), 17);
  EXPECT_EQ(P->EDroite->GetTop(), 37);
  EXPECT_EQ(P->ImagePortrait->GetTop(), 17);
  // Fatal on failure because the next line dereferences the image to compare widths.
  ASSERT_NE(P->ImagePortrait->Image(), nullptr);
  EXPECT_EQ(P->ImagePortrait->GetWidth(), P->ImagePortrait->Image()->Width());
  EXPECT_EQ(P->ETitre->GetMaxLength(), 250);
}

TEST_F(ImprimanteListeDesign, LesOngletsSuiventLeurProprieteAuParentage)
{
  // Fatal on failure: the loop below indexes pages 0 to 4.
  ASSERT_EQ(P->PageControle->PageCount(), 5);
  EXPECT_EQ(P->PageControle->GetActivePage(), P->TabMiseEnPage);
  const bool LAttendus[] = {true, false, false, false, false};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(P->PageControle->Pages(i)->GetTabVisible(), LAttendus[i]) << i;
  P->SetContenu_Affichage(true);
  // Options2 governs TabAutresOptions; TabOptions has to stay hidden, which the checks below tell
  // apart. The panel is already parented here, so both setters must act on the tabs at once.
  P->SetOptions2_Affichage(true);
  EXPECT_TRUE(P->TabContenu->GetTabVisible());
  EXPECT_TRUE(P->GBContenu->GetVisible());
  EXPECT_FALSE(P->TabOptions->GetTabVisible());
  EXPECT_TRUE(P->TabAutresOptions->GetTabVisible());
  EXPECT_FALSE(P->TabParametreEmail->GetTabVisible());
}

TEST_F(ImprimanteListeDesign, LaLigneDeMiseEnPageSuitSesTroisChoix)
{
  // The frame shows as soon as one of the three choices does. The left margin of the orientation
  // box follows the font choice alone: 5 with it, 0 without, even in the third case where the
  // orientation box itself is hidden.
  const struct
  {
    bool Orientation, Marges, Police, Cadre;
    int MargeOrientation;
  } LCas[] = {{false, false, false, false, 0}, {true, false, false, true, 0}, {false, false, true, true, 5}, {true, true, true, true, 5}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Orientation << c.Marges << c.Police);
    // The same panel serves the four cases, so the three properties are set each time and nothing
    // depends on the previous row.
    P->SetAvecChoixOrientation(c.Orientation);
    P->SetAvecChoixMarges(c.Marges);
    P->SetAvecChoixPolice(c.Police);
    EXPECT_EQ(P->CadreMMP->GetVisible(), c.Cadre);
    EXPECT_EQ(P->GBOrientation->GetVisible(), c.Orientation);
    EXPECT_EQ(P->GBMarges->GetVisible(), c.Marges);
    EXPECT_EQ(P->GBPolice->GetVisible(), c.Police);
    EXPECT_EQ(P->GBOrientation->Margins().GetLeft(), c.MargeOrientation);
  }
}

TEST_F(ImprimanteListeDesign, LesLignesDEnTeteEtDePiedMontrentLeurCadre)
{
  // The group box stays while one of its three lines is wanted. With header and title off, the
  // footer still holds it open; turning the footer off hides it, and turning the title back on
  // brings it back.
  P->SetAvecChoixInfosPageEntete(false);
  P->SetAvecChoixInfosPageTitreDePage(false);
  EXPECT_TRUE(P->GBTitrePage->GetVisible());
  P->SetAvecChoixInfosPagePiedDePage(false);
  EXPECT_FALSE(P->GBTitrePage->GetVisible());
  P->SetAvecChoixInfosPageTitreDePage(true);
  EXPECT_TRUE(P->GBTitrePage->GetVisible());
  EXPECT_TRUE(P->PanelTitrePage->GetVisible());
}

TEST_F(ImprimanteListeDesign, LeDetailDesDonneesSeMontreSurDemande)
{
  EXPECT_FALSE(P->PanelDetailRessAImprimer->GetVisible());
  P->SetB_DetailRessources(true);
  EXPECT_TRUE(P->PanelDetailRessAImprimer->GetVisible());
  EXPECT_EQ(P->LabelTitreDetailRessources->GetCaption(), "Détail :");
  EXPECT_GT(P->LabelDetailRessources->GetLeft(), P->LabelTitreDetailRessources->GetLeft());
  P->SetB_DetailRessources(false);
  EXPECT_FALSE(P->PanelDetailRessAImprimer->GetVisible());
}

TEST_F(ImprimanteListeDesign, LesPanneauxHotesPrennentLeursMargesAvecUneHauteur)
{
  P->SetHauteurPanelSurChoixDonnees(40);
  EXPECT_EQ(P->GetHauteurPanelSurChoixDonnees(), 40);
  EXPECT_TRUE(P->PanelSurChoixDonnees->GetAlignWithMargins());
  // A panel of no height must drop its margins too, otherwise they would still take room in the
  // alignment.
  P->SetHauteurPanelSurChoixDonnees(0);
  EXPECT_FALSE(P->PanelSurChoixDonnees->GetAlignWithMargins());
  // Below the tabs, the height follows the children.
  P->SetHauteurPanelSousOnglet(50);
  EXPECT_EQ(P->GetHauteurPanelSousOnglet(), 0);
  EXPECT_FALSE(P->PanelSousOnglet->GetVisible());
}

// ---- Font sizes and fonts ---------------------------------------------------------------------------

TEST_F(ImprimanteListeDesign, LesTaillesDePoliceSeBornentEntreUnEtTrenteNeuf)
{
  EXPECT_EQ(P->ETailleFont->Count(), 40);
  EXPECT_EQ(P->ETailleFont->GetText(), "8");
  // Neither value brings the maximum down: it still reads 40 after both.
  for (int v : {40, 0}) {
    P->SetTailleFontMax(v);
    EXPECT_EQ(P->GetTailleFontMax(), 40) << v;
  }
  // Both bounds are included, so 10 to 20 gives 11 sizes. The chosen size 8 is kept while the
  // range holds it, as in 1 to 20; otherwise the smallest takes its place, 10 or 2 here. A maximum
  // under the minimum, 10 and 5, leaves the minimum as the one size.
  const struct
  {
    int Min, Max;
    int Nombre;
    std::string Choisie;
  } LCas[] = {{1, 20, 20, "8"}, {10, 20, 11, "10"}, {10, 5, 1, "10"}, {2, 6, 5, "2"}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max);
    // Opening the range first keeps the bounds of the previous case out of this one. The minimum
    // then goes in before the maximum, so in the case 10 and 5 it is the maximum that arrives too
    // low.
    P->SetTailleFontMin(1);
    P->SetTailleFontMax(39);
    P->SetTailleFontMin(c.Min);
    P->SetTailleFontMax(c.Max);
    EXPECT_EQ(P->ETailleFont->Count(), c.Nombre);
    EXPECT_EQ(P->ETailleFont->GetText(), c.Choisie);
  }
}

TEST_F(ImprimanteListeDesign, LesPolicesSontCellesDuSystemeTrieesEtAucuneSansImprimante)
{
  const std::vector<std::string>& LPolices = P->EFont->GetItems();
  ASSERT_FALSE(LPolices.empty());
  // Sorted means by the user-language comparison, not by bytes, so accented names fall where a
  // user expects them. The predicate must be a strict less-than, hence the test below zero.
  EXPECT_TRUE(std::is_sorted(LPolices.begin(), LPolices.end(),
                             [](const std::string& a, const std::string& b) { return ComparerChainesUtilisateur(a, b) < 0; }));
  // The installed fonts depend on the machine: Arial is chosen where it exists, the first of the
  // sorted list elsewhere.
  const bool LArial = std::find(LPolices.begin(), LPolices.end(), "Arial") != LPolices.end();
  EXPECT_EQ(P->EFont->GetText(), LArial ? "Arial" : LPolices.front());

  // Replaces the fixture's printers until the end of the test. The list already filled does not
  // follow by itself, so RemplirPolices is called to read it again.
  TImprimantesFactices LAucune({});
  P->RemplirPolices();
  EXPECT_TRUE(P->EFont->GetItems().empty());
  EXPECT_EQ(P->EFont->GetItemIndex(), -1);
}

// ---- The output group -----------------------------------------------------------------------------

TEST_F(ImprimanteListeDesign, LImprimanteCouranteEstNommeeEtAucuneSansImprimante)
{
  EXPECT_EQ(P->LabelImp2->GetCaption(), "Accueil");
  EXPECT_EQ(P->LabelImp2->GetHint(), "Accueil");
  TImprimantesFactices LAucune({});
  // A second panel is needed because the name is read at creation. It is not parented, which shows
  // that the caption does not wait for a window.
  auto* LSans = Creer<TVnSkinImprimanteListeDesign>(FFiche);
  EXPECT_EQ(LSans->LabelImp2->GetCaption(), "Aucune");
  EXPECT_EQ(LSans->LabelImp2->GetHint(), "Aucune");
  // The settings button stands against the panel's right edge, the name widened up to it.
  P->Arranger();
  const TVnFlatBoutonImage& b = *P->BoutonImprimante;
  // Five pixels separate the button from the edge, and the next line leaves five more between name
  // and button. In a panel 300 wide with a button of 20, the button starts at 275 and the name
  // ends at 270.
  EXPECT_EQ(b.GetLeft() + b.GetWidth() + 5, P->PanelImprimante->GetWidth());
  EXPECT_EQ(P->LabelImp2->GetLeft() + P->LabelImp2->GetWidth() + 10 + b.GetWidth(), P->PanelImprimante->GetWidth());
}

TEST_F(ImprimanteListeDesign, CopiesTrieesEtLisibiliteSuiventLeursConditions)
{
  EXPECT_EQ(P->ELabelCopies->Count(), 50);
  EXPECT_EQ(P->ELabelCopies->GetText(), "1");
  EXPECT_FALSE(P->CopiesTriees->GetEnabled());
  P->ELabelCopies->SetItemIndex(2);
  // The sorting box follows the number of copies through this call, made once the new index is in
  // place.
  P->MettreAJourEtatsImprimante();
  EXPECT_TRUE(P->CopiesTriees->GetEnabled());
  P->ELabelCopies->SetItemIndex(0);
  P->MettreAJourEtatsImprimante();
  EXPECT_FALSE(P->CopiesTriees->GetEnabled());

  // Enabled takes both conditions, the option shown and black and white checked; one alone leaves
  // it disabled.
  const struct
  {
    bool Visible, NoirEtBlanc, Active;
  } LCas[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.Visible << c.NoirEtBlanc);
    // The check mark is set before the property, so the setter must work out the enabled state
    // from the box as it stands.
    P->ImpressionNoirEtBlanc->SetChecked(c.NoirEtBlanc);
    P->SetAffichageAdapterLisibiliteNoirEtBlanc(c.Visible);
    EXPECT_EQ(P->AdapterLisibiliteNoirEtBlanc->GetEnabled(), c.Active);
  }
}

TEST_F(ImprimanteListeDesign, DeuxParentagesLaissentDeuxUnites)
{
  auto* LAutre = Creer<TPanel>(FFiche);
  LAutre->SetParent(FFiche);
  // With the parenting done in SetUp, the panel is parented three times in all. Filling the unit
  // lists by adding to them would leave mm and px repeated; they have to be refilled from empty or
  // filled once.
  P->SetParent(LAutre);
  P->SetParent(FFiche);
  for (TVnComboBox* c : {P->EmailComboL, P->EmailComboH, P->PDFComboL, P->PDFComboH})
    EXPECT_EQ(c->GetItems(), (std::vector<std::string>{"mm", "px"}));
}

TEST_F(ImprimanteListeDesign, LesOptionsDAffichageMontrentLeursCases)
{
  P->SetAffichageUnDocumentParRessource(true);
  P->SetAffichagePDFUnDocumentParRessource(true);
  // Withdrawing the preview option also hides the box for fitting it to the editor, checked
  // further down.
  P->SetAffichageEmailApercuDansLeCorpsDuMail(false);
  EXPECT_TRUE(P->CBUnDocumentParRessource->GetVisible());
  EXPECT_TRUE(P->PDFPanelDocParRess->GetVisible());
  EXPECT_TRUE(P->PDFCBUnDocumentParRessource->GetVisible());
  EXPECT_FALSE(P->EmailCBApercu->GetVisible());
  EXPECT_FALSE(P->EmailCBAjusterDansEditeur->GetVisible());
  P->SetAvecChoixCible(false);
  EXPECT_FALSE(P->GetAvecChoixCible());
  EXPECT_FALSE(P->GBSortieImpression->GetVisible());
}

// ---- Ideal height and the printable form -----------------------------------------------------------

TEST_F(ImprimanteListeDesign, SansBoutonsLePanneauDesBoutonsNeComptePlus)
{
  // Measured before the buttons go, so that the difference is exactly what the button panel took:
  // its height of 30 and its two margins.
  const int LAvec = P->HauteurIdeale();
  P->SetBoutonsVisible({});
  EXPECT_FALSE(P->PanelBoutons->GetVisible());
  EXPECT_EQ(P->HauteurIdeale(), LAvec - 30 - P->PanelBoutons->Margins().GetTop() - P->PanelBoutons->Margins().GetBottom());
  // One button is enough to bring the panel back, and the buttons left out of the set stay hidden.
  P->SetBoutonsVisible({TypeBoutonImpression::BoutonFormatImpression});
  EXPECT_TRUE(P->PanelBoutons->GetVisible());
  EXPECT_TRUE(P->BoutonFormatImpression->GetVisible());
  EXPECT_FALSE(P->BoutonPrint->GetVisible());
}

TEST_F(ImprimanteListeDesign, SansOngletsLaHauteurEstLaBasePlusLaBoiteDesColonnes)
{
  THoteListeParametrable LHote;
  TVnSkinListeParametrable* LBoite = CreerListeParametrable(P, LHote);
  P->SetListeParametrable(LBoite);
  EXPECT_EQ(LBoite->GetParent(), P);
  EXPECT_EQ(LBoite->GetAlign(), alBottom);
  P->SetAvecOnglets(false);
  // The base is the data group, the output group and the button panel with their margins, plus the
  // panel's own padding. The column box is added separately, since it joins the sum once it has
  // been handed over by SetListeParametrable.
  const int LBase = AvecMarges(P->GBRessAImprimer) + AvecMarges(P->GBSortieImpression) + AvecMarges(P->PanelBoutons) +
    P->Padding().GetTop() + P->Padding().GetBottom();
  EXPECT_EQ(P->HauteurIdeale(), LBase + AvecMarges(LBoite));
  // With the tabs, the tallest visible sheet adds its children and the page control's frame.
  P->SetAvecOnglets(true);
  EXPECT_GT(P->HauteurIdeale(), LBase + AvecMarges(LBoite) + AvecMarges(P->CadreMMP) + AvecMarges(P->GBTitrePage));
}

TEST_F(ImprimanteListeDesign, LaFicheImprimableSAjusteAuPanneau)
{
  TObjetPossede<TVnSkinFormImpression> f(Creer<TVnSkinFormImpression>(FFiche, "Impression de la liste", nullptr));
  f->SetBounds(0, 0, 700, 300);
  auto* p = Creer<TVnSkinImprimanteListeDesign>(f.get());
  // The top of 6 must reappear in the form's client height. The starting heights, 200 here and 300
  // for the form, are only there to be replaced by the adjustment.
  p->SetBounds(0, 6, 650, 200);
  p->SetParent(f.get());
  // Parenting alone makes the panel known to the form; nothing is registered by hand.
  EXPECT_EQ(f->PanneauImpression(), p);
  const int LHauteur = p->HauteurIdeale();
  f->DemanderAjustement();
  EXPECT_EQ(f->ClientHeight(), 6 + LHauteur);
}

// ---- What the host reads and hears --------------------------------------------------------------

TEST_F(ImprimanteListeDesign, LeTransfertDesColonnesParleAuPanneau)
{
  // Notes the events in order and answers passage requests with Accord. A null sender or transfer
  // panel is noted as "?" and so fails the final comparison.
  struct TEcoute
  {
    std::vector<std::string> Recu;
    bool Accord = false;
    void Change(TObject* s, TVnSkinTransfert* t) { Recu.push_back(s && t ? "change" : "?"); }
    bool Passage(TObject*, TVnSkinTransfert*, uint32_t e)
    {
      Recu.push_back("passage " + std::to_string(e));
      return Accord;
    }
  } LEcoute;
  // Without a host handler, the passage is granted. Once one is connected, its answer decides:
  // Accord is false, so the same request is refused below.
  EXPECT_TRUE(P->EdtSelection->SurRequetePassage(P->EdtSelection, 3, TypeRequete::SelecVersDest));
  P->OnEdtSelectionListeChange = TVnSkinImprimanteListeDesign::TOnDefinirContenuListe(&LEcoute, &TEcoute::Change);
  P->OnEdtSelectionSurRequetePassage = TVnSkinImprimanteListeDesign::TVnSkinTransfertOnSurRequetePassage(&LEcoute, &TEcoute::Passage);
  EXPECT_FALSE(P->EdtSelection->SurRequetePassage(P->EdtSelection, 3, TypeRequete::SelecVersDest));
  P->EdtSelection->OnListeChange(P->EdtSelection);
  EXPECT_EQ(LEcoute.Recu, (std::vector<std::string>{"passage 3", "change"}));
  EXPECT_TRUE(P->EdtSelection->SurAutoriserBoutonBas(P->EdtSelection));
  EXPECT_TRUE(P->EdtSelection->SurAutoriserBoutonHaut(P->EdtSelection));
}

TEST_F(ImprimanteListeDesign, LHoteDefinitLesColonnesAuPremierParentageSeulement)
{
  struct TEcoute
  {
    int Appels = 0;
    TVnSkinTransfert* Transfert = nullptr;
    void Definir(TObject*, TVnSkinTransfert* t)
    {
      ++Appels;
      Transfert = t;
    }
  } LEcoute;
  // A new panel is needed: the fixture's was parented in SetUp, before a handler could be
  // connected.
  auto* p = Creer<TVnSkinImprimanteListeDesign>(FFiche);
  p->OnDefinirContenuListe = TVnSkinImprimanteListeDesign::TOnDefinirContenuListe(&LEcoute, &TEcoute::Definir);
  p->SetParent(FFiche);
  // Leaving the form and coming back must not ask the host again, as that would declare the
  // columns twice.
  p->SetParent(nullptr);
  p->SetParent(FFiche);
  EXPECT_EQ(LEcoute.Appels, 1);
  EXPECT_EQ(LEcoute.Transfert, p->EdtSelection);
}

TEST_F(ImprimanteListeDesign, LHoteLitLaMiseEnPageDansLesOptions)
{
  P->Portrait->SetChecked(true);
  // Top and left get different values so that swapping them would show; TMarges takes left, top,
  // right, bottom. Both are exact in binary.
  P->EHaut->SetValue(1.5);
  P->EGauche->SetValue(2.25);
  TOptionsRapport LOptions;
  LireMiseEnPage(*P, LOptions);
  EXPECT_EQ(LOptions.Orientation, poPortrait);
  EXPECT_DOUBLE_EQ(LOptions.MargesPage.Haut(), 1.5);
  EXPECT_DOUBLE_EQ(LOptions.MargesPage.Gauche(), 2.25);
  P->Paysage->SetChecked(true);
  // The second read goes into the same options, so the landscape value has to replace the portrait
  // one.
  LireMiseEnPage(*P, LOptions);
  EXPECT_EQ(LOptions.Orientation, poLandscape);
}
