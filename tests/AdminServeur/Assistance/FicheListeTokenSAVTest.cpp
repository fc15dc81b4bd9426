// The support access list: the dialog in each mode, the sort of its display table, ticking by
// the check column, the refusals of "Valider" and what reaches the manager.
#include "AdminServeur/Assistance/FicheListeTokenSAV.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "tests/AdminServeur/Assistance/GestionnaireListeTokenSAVEssai.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The warning boxes as the message double records them.
const std::string AucuneLigne = std::to_string(gmAvertissement) + "|Vous n'avez coché aucune ligne.";
// One text covers an empty, a blank and a malformed ticket number.
const std::string TicketIncorrect =
  std::to_string(gmAvertissement) + "|Le format du numéro de ticket est incorrect (exemple : 16335-A564 ou #12356 ou 12356).";

// Fixture around a manager double that supplies three rows and records the fills and applications
// asked of it. The dialog works on that same object, so a test reads the outcome there after the
// dialog has closed.
class FicheListeTokenSAVTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FGestionnaire->Lignes = TroisAccesTokenSAV();
  }

  // The identifiers of the rows in display order.
  static std::vector<uint32_t> Ordre(TTableAffTokenSAV& ATable)
  {
    // Ranks start at 1, not 0. The method is static, which lets lambdas without capture call it.
    std::vector<uint32_t> LOrdre;
    for (int32_t i = 1; i <= ATable.GetNombreLignes(); ++i)
      LOrdre.push_back(ATable.LigneAuRang(i)->Numero);
    return LOrdre;
  }
  // The dialog shown modally: AAction runs in it, then the loop ends (or it closed itself).
  bool Editer(bool AAttribution, std::function<void(TFicheListeTokenSAV*)> AAction)
  {
    // Registered first, because EditerListeTokenSAV does not return until its dialog has closed.
    // The result is true when the choice was validated and applied, false on a cancel or when the
    // manager reports an error.
    PendantDialogueModal<TFicheListeTokenSAV>(std::move(AAction));
    return EditerListeTokenSAV(nullptr, IPtr<IGestionnaireListeTokenSAV>(FGestionnaire.get()), AAttribution);
  }

  IPtr<TGestionnaireListeTokenSAVEssai> FGestionnaire{Creer<TGestionnaireListeTokenSAVEssai>()};
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  // Built from FMessages, so it must stay declared after it; it is also destroyed before it.
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  TCacheImagesEssai FCache;
};
}  // namespace

TEST_F(FicheListeTokenSAVTest, ChaqueModeASesTextesEtSesChamps)
{
  struct TCas
  {
    bool Attribution;
    const char* Titre;
    const char* Consigne;
    bool Italique;
  };
  for (const TCas& C : {TCas{true, "Attribuer de nouveaux droits d'accès à mes données", "* Champ obligatoire", true},
                        TCas{false, "Révoquer l'accès à mes données", "Cochez les accès que vous souhaitez révoquer", false}}) {
    SCOPED_TRACE(C.Titre);
    // Frees the form at the end of each turn. It is not shown here: texts, columns and default
    // sort are expected as soon as it is constructed.
    TObjetPossede<TFicheListeTokenSAV> f(
      Creer<TFicheListeTokenSAV>(nullptr, IPtr<IGestionnaireListeTokenSAV>(FGestionnaire.get()), C.Attribution));
    EXPECT_EQ(f->GetCaption(), C.Titre);
    EXPECT_EQ(f->LabelConsignes()->GetCaption(), C.Consigne);
    EXPECT_EQ(f->LabelConsignes()->GetFont().GetStyle().Contient(fsItalic), C.Italique);
    // Italics or not, the instruction keeps the labels' colour.
    EXPECT_EQ(f->LabelConsignes()->GetFont().GetColor(), f->LabelTicket()->GetFont().GetColor());
    // The duration and the ticket serve a grant alone; both panels are hidden when revoking.
    EXPECT_EQ(f->PanelDureeValidite()->GetVisible(), C.Attribution);
    EXPECT_EQ(f->PanelTicketSAV()->GetVisible(), C.Attribution);
    EXPECT_EQ(f->BtnValider()->GetCaption(), "&Valider");
    EXPECT_EQ(f->BtnAnnuler()->GetCaption(), "&Annuler");
    // The five days are preset in both modes, even where the panel is hidden.
    EXPECT_DOUBLE_EQ(f->EditNbJours()->GetValue(), 5);
    EXPECT_EQ(f->LabelNbJours1()->GetCaption(), "Ce nouvel accès sera révoqué après");
    EXPECT_EQ(f->LabelNbJours2()->GetCaption(), "jours.");
    EXPECT_EQ(f->LabelTicket()->GetCaption(), "Numéro de ticket concerné par votre demande *");

    // Six columns in their order, the check column alone editable, sorted on the end of validity.
    const TTableInfoColonneOrdreCreation& LColonnes = f->ListeTokenSAV()->Grille()->ColonnesOrdreCreation();
    ASSERT_EQ(LColonnes.Count(), 6);
    // Listed in the order of the enumeration, as the index is cast to a column below. The check
    // column has no text title.
    const std::vector<std::pair<std::string, std::string>> LAttendues = {{"colCoche", ""},        {"colGenre", "Genre"},
                                                                         {"colNom", "Nom"},       {"colPrenom", "Prenom"},
                                                                         {"colNature", "Nature"}, {"colValidite", "Validite"}};
    for (int32_t i = 0; i < 6; ++i) {
      auto* c = dynamic_cast<TInfoColonneToken*>(LColonnes[i]);
      ASSERT_NE(c, nullptr);
      // Creation index and column value must agree: other tests pick a column with
      // LColonnes[colCoche] or LColonnes[colNom].
      EXPECT_EQ(c->Col(), static_cast<TypeColonneListeTokenSAV>(i));
      EXPECT_EQ(c->Nom, LAttendues[i].first);
      EXPECT_EQ(c->TitreCourt, LAttendues[i].second);
      // A narrow column for the box, and one width shared by the five text columns.
      EXPECT_EQ(c->GetLargeurDefautDPI96(), i == 0 ? 20 : 125);
      EXPECT_EQ(c->GetEditable(), i == 0);
    }
    EXPECT_EQ(LColonnes[0]->GetGlyvoFontTitre().FCodeChar, 0xF046);
    EXPECT_EQ(f->ListeTokenSAV()->GetNomColonneTri(1), "colValidite");
    // The sort is held twice, as a name in the list and as a value in the table; the two must
    // match from the start.
    EXPECT_EQ(f->Table()->GetColonneTri(), colValidite);
  }
}

TEST_F(FicheListeTokenSAVTest, LeTriSuitLaColonneEtLeSens)
{
  // The table is sorted on its own, without a dialog or grid.
  TObjetPossede<TTableAffTokenSAV> LTable(Creer<TTableAffTokenSAV>());
  for (const TypeTokenSAV& LLigne : FGestionnaire->Lignes)
    (void)LTable->Ajouter(LLigne);
  struct TCas
  {
    TypeColonneListeTokenSAV Colonne;
    int8_t Sens;
    std::vector<uint32_t> Ordre;
  };
  // The first two cases keep the column and change the direction alone, so the order must flip
  // from 22, 11, 33 to 33, 11, 22 without a change of column.
  const std::vector<TCas> LCas = {
    {colValidite, 1, {22, 11, 33}}, {colValidite, -1, {33, 11, 22}}, {colNom, 1, {22, 33, 11}},
    {colPrenom, 1, {33, 11, 22}},   {colGenre, -1, {11, 33, 22}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(NomColonneTokenSAV(C.Colonne) + " " + std::to_string(C.Sens));
    // The direction goes in before the column, so that it is already known when the column is set
    // and the order read.
    LTable->Interfaceur()->SetSensTri({C.Sens, 1});
    LTable->SetColonneTri(C.Colonne);
    EXPECT_EQ(Ordre(*LTable), C.Ordre);
  }
  // The check and the nature columns hold every pair equal, whatever the direction.
  TypeTokenSAV LCochee = FGestionnaire->Lignes[0];
  // A copy of the first row, differing from it by the tick alone. If ticks counted in the
  // comparison, the pair made with its original would not be equal.
  LCochee.Coche = true;
  for (TypeColonneListeTokenSAV c : {colCoche, colNature})
    for (int8_t LSens : {int8_t(1), int8_t(-1)}) {
      SCOPED_TRACE(NomColonneTokenSAV(c));
      LTable->Interfaceur()->SetSensTri({LSens, 1});
      LTable->SetColonneTri(c);
      for (const TypeTokenSAV& LAutre : FGestionnaire->Lignes) {
        EXPECT_EQ(TTableAffTokenSAV::ComparerSurColonne(LCochee, LAutre, c), 0);
        // Second check through the table's own comparison, which also knows the direction:
        // reversing an equality must leave it at 0.
        EXPECT_EQ(LTable->ComparerLignesT(LCochee, LAutre), 0);
      }
    }
}

TEST_F(FicheListeTokenSAVTest, LeTriDeLaListeChangeLaColonneDeLaTable)
{
  (void)Editer(false, [](TFicheListeTokenSAV* f) {
    // The order on opening, by end of validity; the ranks used in the other tests rest on it: 1 is
    // 22, 2 is 11, 3 is 33.
    EXPECT_EQ(Ordre(*f->Table()), (std::vector<uint32_t>{22, 11, 33}));
    f->ListeTokenSAV()->SetNomColonneTri(1, "colNom");
    // The handler is called by hand with a null sender and 0, so the column to sort on has to come
    // from the name set in the list.
    f->ListeTokenSAVSurTrierColonnes(nullptr, 0);
    EXPECT_EQ(f->Table()->GetColonneTri(), colNom);
    EXPECT_EQ(Ordre(*f->Table()), (std::vector<uint32_t>{22, 33, 11}));
    // A name that is none of the six leaves the sort as it was.
    f->ListeTokenSAV()->SetNomColonneTri(1, "colInconnue");
    f->ListeTokenSAVSurTrierColonnes(nullptr, 0);
    EXPECT_EQ(f->Table()->GetColonneTri(), colNom);
  });
}

TEST_F(FicheListeTokenSAVTest, LeGestionnaireRemplitSelonLeModeEtUnGestionnaireVideDonneUneListeVide)
{
  (void)Editer(true, [](TFicheListeTokenSAV* f) { EXPECT_EQ(f->Table()->GetNombreLignes(), 3); });
  (void)Editer(false, [](TFicheListeTokenSAV*) {});
  // One entry for each fill asked, holding the opposite of the dialog's mode: a grant asks with
  // false, a revocation with true.
  EXPECT_EQ(FGestionnaire->Revocations, (std::vector<bool>{false, true}));

  FGestionnaire->Lignes.clear();
  (void)Editer(false, [](TFicheListeTokenSAV* f) {
    EXPECT_EQ(f->Table()->GetNombreLignes(), 0);
    // With no data the grid keeps its fixed rows alone, without a blank line below them.
    EXPECT_EQ(f->ListeTokenSAV()->Grille()->RowCount(), f->ListeTokenSAV()->Grille()->FixedRows());
    EXPECT_TRUE(f->Table()->NumerosCoches().empty());
  });
}

TEST_F(FicheListeTokenSAVTest, LaColonneDeCocheInverseLaCocheDeSaLigne)
{
  (void)Editer(false, [](TFicheListeTokenSAV* f) {
    TVarneListe* LGrille = f->ListeTokenSAV()->Grille();
    const TTableInfoColonneOrdreCreation& LColonnes = LGrille->ColonnesOrdreCreation();
    TypeToucheDeValidation LTouche = tvAucune;
    // Starts true so that the check column's change to false can be seen.
    bool LContinuer = true;
    // Rows 1 and 3 of the display (22 and 33), then row 1 again: only 33 stays ticked.
    for (int32_t LRang : {1, 3, 1})
      LColonnes[colCoche]->AppliquerProcedureEdition(colCoche, LGrille->FixedRows() + LRang - 1, LTouche, LContinuer);
    EXPECT_FALSE(LContinuer);
    EXPECT_EQ(f->Table()->NumerosCoches(), (std::vector<uint32_t>{33}));
    // The other columns tick nothing.
    LColonnes[colNom]->AppliquerProcedureEdition(colNom, LGrille->FixedRows(), LTouche, LContinuer);
    // The call aimed at the first row, 22, which is unticked at this point; a tick set by mistake
    // would give two identifiers here.
    EXPECT_EQ(f->Table()->NumerosCoches(), (std::vector<uint32_t>{33}));
    // The cells: a check box, and the end of validity with its four-digit year and no time.
    TListKltDrawState LEtat;
    TypeInfosCell LCellule;
    // Cells are asked for by article number, not by rank, so the third rank is converted first. It
    // is row 33, the one still ticked.
    const uint32_t LArticle = f->Table()->GetNumeroArticleAuRang(3);
    ASSERT_TRUE(LColonnes[colCoche]->GetInfosCell(LArticle, LEtat, LCellule));
    EXPECT_TRUE(LCellule.EstCoche());
    ASSERT_TRUE(LColonnes[colValidite]->GetInfosCell(LArticle, LEtat, LCellule));
    EXPECT_EQ(LCellule.ToString(iceDefault), "28/01/2026");
    // A number that matches no row yields false instead of a cell.
    EXPECT_FALSE(LColonnes[colNom]->GetInfosCell(999, LEtat, LCellule));
  });
}

TEST_F(FicheListeTokenSAVTest, UnClicSurLaCaseCocheEtDecocheSaLigne)
{
  (void)Editer(false, [](TFicheListeTokenSAV* f) {
    TVarneListe* g = f->ListeTokenSAV()->Grille();
    const auto Cliquer = [g](int32_t ACol, int32_t ARang) {
      // Ranks start at 1 and come below the fixed rows: with one fixed row, rank 2 is grid row 1 +
      // 2 - 1 = 2.
      const TRect r = g->CellRect(ACol, g->FixedRows() + ARang - 1);
      // The centre of the cell, well away from its borders.
      const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
      g->MouseDown(mbLeft, {}, x, y);
      g->MouseUp(mbLeft, {}, x, y);
      // A click is a press and a release at the same point; pending messages then run before the
      // ticks are read.
      Application->ProcessMessages();
    };
    Cliquer(colCoche, 2);
    EXPECT_EQ(f->Table()->NumerosCoches(), (std::vector<uint32_t>{11}));
    // Aimed at another row than the ticked one, so a tick by mistake would add 33 instead of
    // clearing 11.
    Cliquer(colNom, 3);
    EXPECT_EQ(f->Table()->NumerosCoches(), (std::vector<uint32_t>{11})) << "the name column ticks nothing";
    Cliquer(colCoche, 2);
    EXPECT_TRUE(f->Table()->NumerosCoches().empty());
  });
}

TEST_F(FicheListeTokenSAVTest, ValiderRefuseSansLigneCocheeEtSansTicketValide)
{
  struct TCas
  {
    const char* Nom;
    bool Attribution;
    bool Cocher;
    const char* Ticket;
    std::vector<std::string> Messages;
    bool Ferme;
  };
  // In a grant the tick is checked before the ticket, and a refusal gives one message. Spaces
  // around a good number are accepted, while spaces alone count as no ticket. The last case passes
  // with "abc" because a revocation does not look at the ticket.
  const std::vector<TCas> LCas = {
    {"révocation sans coche", false, false, "", {AucuneLigne}, false},
    {"attribution sans coche", true, false, "#12", {AucuneLigne}, false},
    {"attribution sans ticket", true, true, "", {TicketIncorrect}, false},
    {"attribution, ticket de blancs", true, true, "   ", {TicketIncorrect}, false},
    {"attribution, ticket mal formé", true, true, "abc", {TicketIncorrect}, false},
    {"attribution valide", true, true, " 16335-A564 ", {}, true},
    {"révocation valide", false, true, "abc", {}, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FMessages->Textes.clear();
    // Neither mrOk nor mrNone, so a dialog that did not open cannot pass for a result.
    int32_t LResultat = -1;
    (void)Editer(C.Attribution, [&](TFicheListeTokenSAV* f) {
      if (C.Cocher)
        f->InverserCocheAuRang(2);
      f->EditTicketSAV()->SetText(C.Ticket);
      f->BtnValiderClick(nullptr);
      // Read inside the loop, right after the click: mrNone at this moment means that the dialog
      // stays open.
      LResultat = f->GetModalResult();
    });
    EXPECT_EQ(FMessages->Textes, C.Messages);
    EXPECT_EQ(LResultat, C.Ferme ? mrOk : mrNone);
  }
}

TEST_F(FicheListeTokenSAVTest, LesJoursEtLeTicketArriventAuGestionnaireEnAttributionSeulement)
{
  EXPECT_TRUE(Editer(true, [](TFicheListeTokenSAV* f) {
    f->InverserCocheAuRang(1);
    f->InverserCocheAuRang(3);
    // Differs from the preset 5, so the value recorded must come from the field.
    f->EditNbJours()->SetValue(7);
    f->EditTicketSAV()->SetText("  #4521 ");
    f->BtnValiderClick(nullptr);
  }));
  EXPECT_TRUE(Editer(false, [](TFicheListeTokenSAV* f) {
    f->InverserCocheAuRang(2);
    f->BtnValiderClick(nullptr);
  }));
  // Cancelled: nothing applied.
  EXPECT_FALSE(Editer(true, [](TFicheListeTokenSAV* f) {
    // A row is ticked and a ticket typed, so the absence of a third application is due to the
    // cancel and not to a refusal.
    f->InverserCocheAuRang(1);
    f->EditTicketSAV()->SetText("12");
    f->BtnAnnuler()->Click();
  }));
  // Two validated dialogs, two entries. The test stops here otherwise, since the lines below index
  // them.
  ASSERT_EQ(FGestionnaire->Applications.size(), 2u);
  EXPECT_EQ(FGestionnaire->Applications[0].Coches, (std::vector<uint32_t>{22, 33}));
  // Checked before the content is read through the optional, which is undefined when it is empty.
  ASSERT_TRUE(FGestionnaire->Applications[0].Attribution.has_value());
  EXPECT_EQ(FGestionnaire->Applications[0].Attribution->NbJours, 7);
  // The ticket arrives trimmed: "  #4521 " becomes "#4521".
  EXPECT_EQ(FGestionnaire->Applications[0].Attribution->Ticket, "#4521");
  EXPECT_EQ(FGestionnaire->Applications[1].Coches, (std::vector<uint32_t>{11}));
  // A revocation carries no grant at all, rather than one with the preset days and an empty
  // ticket.
  EXPECT_FALSE(FGestionnaire->Applications[1].Attribution.has_value());
}

TEST_F(FicheListeTokenSAVTest, SansGestionnaireDisponibleLeDialogueNEstPasMontre)
{
  // A missing manager gives false at once. No dialog action is registered in this test, as no
  // dialog is expected.
  EXPECT_FALSE(EditerListeTokenSAV(nullptr, nullptr, true));
  FGestionnaire->Disponible = false;
  EXPECT_FALSE(EditerListeTokenSAV(nullptr, IPtr<IGestionnaireListeTokenSAV>(FGestionnaire.get()), false));
  // The unavailable manager was not even asked for its rows.
  EXPECT_TRUE(FGestionnaire->Revocations.empty());
  EXPECT_TRUE(FGestionnaire->Applications.empty());
}

TEST_F(FicheListeTokenSAVTest, UnGestionnaireEnEchecLaisseUneListeVideEtNeDitPasQueCEstFait)
{
  FGestionnaire->ErreurRemplir = "Le serveur ne répond pas.";
  (void)Editer(false, [](TFicheListeTokenSAV* f) { EXPECT_EQ(f->Table()->GetNombreLignes(), 0); });
  // The manager's own error text reaches the user as a warning, and the dialog still opens, with
  // an empty list.
  EXPECT_EQ(FMessages->Textes, (std::vector<std::string>{std::to_string(gmAvertissement) + "|Le serveur ne répond pas."}));

  // Shown again, the dialog fills afresh: no row twice.
  FGestionnaire->ErreurRemplir.clear();
  // Built directly, because EditerListeTokenSAV would give a new form each time and the point is
  // to show the same one twice.
  TObjetPossede<TFicheListeTokenSAV> f(Creer<TFicheListeTokenSAV>(nullptr, IPtr<IGestionnaireListeTokenSAV>(FGestionnaire.get()), false));
  f->Show();
  f->Hide();
  f->Show();
  // 3 and not 6: the second show must not add its rows to those of the first.
  EXPECT_EQ(f->Table()->GetNombreLignes(), 3);
  f->Hide();

  FMessages->Textes.clear();
  FGestionnaire->ErreurAppliquer = "Révocation refusée par le serveur.";
  // The dialog was validated, but the result follows the manager's answer: a failed application
  // returns false, so the caller does not take it for done.
  EXPECT_FALSE(Editer(false, [](TFicheListeTokenSAV* d) {
    d->InverserCocheAuRang(1);
    d->BtnValiderClick(nullptr);
  }));
  // The request did reach the manager, once; the refusal came from there and not from the dialog's
  // own checks.
  EXPECT_EQ(FGestionnaire->Applications.size(), 1u);
  EXPECT_EQ(FMessages->Textes, (std::vector<std::string>{std::to_string(gmAvertissement) + "|Révocation refusée par le serveur."}));
}
