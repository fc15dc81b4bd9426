/*
 * Follows a drag through its whole life: what it may do at the start, its title, the area and mark
 * shown while it hovers, and what its end asks for. The functions under test are static and take
 * their facts as arguments; the start and the title also question the grid through
 * ISourceGlisserGrille, played here by a scripted source. That source records three of the
 * questions, so the tests can check both the answers and that no needless question is put. The
 * result of Demarrage is then handed to Titre. Most tests are tables, where neighbouring cases
 * differ by little to isolate one rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/GrilleGlisser.h"

namespace
{
// A grid as the start of a drag asks it: one row, plain or grouping; records the questions.
class TSourceGlisser final : public ISourceGlisserGrille
{
public:
  bool AvecCumul = false;
  TypeInfoCumul Cumul;
  bool Suppression = true, Deplacement = true;
  std::string TitreDuPanneau, Texte;
  bool AvecTexte = true;
  std::vector<std::string> Questions;

  // The row number is ignored, since the source plays a single row. ACumul is written only when
  // the answer is true, so a plain row leaves the caller's value untouched.
  bool InfosCumul(int32_t, TypeInfoCumul& ACumul) override
  {
    Questions.push_back("cumul");
    if (AvecCumul)
      ACumul = Cumul;
    return AvecCumul;
  }
  bool SuppressionAdmise(const TListCoord&) override
  {
    Questions.push_back("suppression");
    return Suppression;
  }
  bool DeplacementAdmis(const TListCoord&) override
  {
    Questions.push_back("deplacement");
    return Deplacement;
  }
  std::string TitrePanneau(const TListCoord&) override { return TitreDuPanneau; }
  // The text is written even when the answer is false; this question and the panel's title are not
  // recorded in Questions.
  bool TexteCellule(const TListCoord&, std::string& ATexte) override
  {
    ATexte = Texte;
    return AvecTexte;
  }
};

// Without options a group can be neither dragged nor deleted by the option flags. The text
// "Groupe" is the last resort that the title test looks for.
TypeInfoCumul CumulDeNiveau(int32_t ANiveau, int32_t AMax, TypeOptionsCumul AOptions = {})
{
  TypeInfoCumul c;
  c.FLevel = ANiveau;
  c.FLevelMax = AMax;
  c.OptionsCumul = AOptions;
  c.Texte = "Groupe";
  return c;
}
}  // namespace

TEST(GrilleGlisserDemarrage, LaSuppressionEtLeDeplacementSeDemandentSeulementQuandLaGrilleLesPermet)
{
  struct TCas
  {
    const char* Nom;
    bool AvecCumul;
    TypeInfoCumul Cumul;
    // The first two are the grid's own settings, passed to Demarrage; the Ecran pair is what the
    // source answers when asked. The next two are the expected rights.
    bool Suppressions, DeplacementArme, EcranSupprime, EcranDeplace;
    bool Suppression, Deplacement;
    // Compared as a sequence: a name missing here means the question must not be put at all, and
    // the order counts.
    std::vector<std::string> Questions;
  };
  // A right needs the grid's setting first, then a yes from the source, so a setting that is off
  // saves the question. A group at the last level (2 of 2) is asked about deletion like a plain
  // row. One above it (1 of 2) is refused without asking, although the source would say yes,
  // unless it carries ocSupprimableParDrag.
  const TCas LCas[] = {
    {"ligne simple", false, {}, true, true, true, true, true, true, {"cumul", "suppression", "deplacement"}},
    {"sans suppression par la grille", false, {}, false, true, true, true, false, true, {"cumul", "deplacement"}},
    {"déplacement non armé", false, {}, true, false, true, true, true, false, {"cumul", "suppression"}},
    {"l'écran refuse tout", false, {}, true, true, false, false, false, false, {"cumul", "suppression", "deplacement"}},
    {"groupe du dernier niveau", true, CumulDeNiveau(2, 2), true, false, true, true, true, false, {"cumul", "suppression"}},
    {"groupe au-dessus", true, CumulDeNiveau(1, 2), true, false, true, true, false, false, {"cumul"}},
    {"groupe supprimable",
     true,
     CumulDeNiveau(1, 2, TypeOptionsCumul{ocSupprimableParDrag}),
     true,
     false,
     true,
     true,
     true,
     false,
     {"cumul", "suppression"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceGlisser s;
    s.AvecCumul = c.AvecCumul;
    s.Cumul = c.Cumul;
    s.Suppression = c.EcranSupprime;
    s.Deplacement = c.EcranDeplace;
    const auto d = TGrilleGlisser::Demarrage(s, {1, 3}, c.Suppressions, c.DeplacementArme);
    EXPECT_EQ(d.Suppression, c.Suppression);
    EXPECT_EQ(d.Deplacement, c.Deplacement);
    // Initialized tells a grouping row from a plain one after the start, so it must stay false
    // when the source gave no group.
    EXPECT_EQ(d.Cumul.Initialized, c.AvecCumul);
    EXPECT_EQ(s.Questions, c.Questions);
  }
}

TEST(GrilleGlisserDemarrage, LeTitreVientDuPanneauSinonDeLaCelluleEtUnGroupeNonGlissableNEnAPas)
{
  struct TCas
  {
    const char* Nom;
    bool AvecCumul;
    TypeInfoCumul Cumul;
    std::string Panneau, Texte;
    bool AvecTexte;
    std::string Titre;
  };
  const TypeOptionsCumul LGlissable{ocDraggable};
  // The panel's title wins, then the cell's text, then the group's own text. A group above the
  // last level without ocDraggable gets an empty title even when the panel and the cell both offer
  // one. At level 2 of 2 the option is not needed: "Dupont" is used.
  const TCas LCas[] = {
    {"le panneau d'abord", false, {}, "3 élèves", "Dupont", true, "3 élèves"},
    {"sinon la cellule", false, {}, "", "Dupont", true, "Dupont"},
    {"ni l'un ni l'autre", false, {}, "", "", false, ""},
    {"groupe non glissable", true, CumulDeNiveau(1, 2), "3 élèves", "Dupont", true, ""},
    {"groupe glissable, sa cellule", true, CumulDeNiveau(1, 2, LGlissable), "", "Dupont", true, "Dupont"},
    {"groupe glissable sans cellule", true, CumulDeNiveau(1, 2, LGlissable), "", "", false, "Groupe"},
    {"groupe du dernier niveau", true, CumulDeNiveau(2, 2), "", "Dupont", true, "Dupont"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceGlisser s;
    s.AvecCumul = c.AvecCumul;
    s.Cumul = c.Cumul;
    s.TitreDuPanneau = c.Panneau;
    s.Texte = c.Texte;
    s.AvecTexte = c.AvecTexte;
    const auto d = TGrilleGlisser::Demarrage(s, {1, 3}, true, false);
    EXPECT_EQ(TGrilleGlisser::Titre(s, {1, 3}, d), c.Titre);
  }
}

TEST(GrilleGlisserSurvol, UneListeVoisineNEstAdmiseQueSiLesDeuxPrennentDesLignes)
{
  // With the first argument true the source is admitted even with false and true after it. With it
  // false, only the pair true, false passes here: dropping the second argument or raising the
  // third is enough to refuse.
  EXPECT_TRUE(TGrilleGlisser::SourceAdmise(true, false, true));
  EXPECT_TRUE(TGrilleGlisser::SourceAdmise(false, true, false));
  EXPECT_FALSE(TGrilleGlisser::SourceAdmise(false, false, false));
  EXPECT_FALSE(TGrilleGlisser::SourceAdmise(false, true, true));
}

TEST(GrilleGlisserSurvol, LaZoneTeinteeSuitLAspectDuGlisserEtLaCelluleNEstCalculeeQuAuBesoin)
{
  const TRect LClient{0, 0, 400, 300}, LCellule{50, 40, 120, 58};
  struct TCas
  {
    const char* Nom;
    TDragState Etat;
    TDragAction Action;
    bool Accepte;
    TRect Overlay;
    TListCoord Destination;
    bool ModeCellule;
    TRect Zone;
    bool CelluleDemandee;
  };
  // Changing position is tinted even when refused, whereas inserting inside needs acceptance.
  // Outside cell mode the zone keeps the cell's top and bottom, 40 and 58, but runs from 0 to 380,
  // the width passed in, and not to the client's 400. An accepted move tints the whole client
  // area, and a non-empty overlay is used as it stands. No destination, a drag that leaves, or a
  // deletion gives an empty zone.
  const TCas LCas[] = {
    {"changer de place, même refusé", dsDragMove, dlaChangerPosition, false, {}, {2, 3}, true, LCellule, true},
    {"hors mode cellule, la ligne entière", dsDragMove, dlaChangerPosition, true, {}, {2, 3}, false, {0, 40, 380, 58}, true},
    {"insérer dedans refusé", dsDragMove, dlaInsererDedans, false, {}, {2, 3}, true, {}, false},
    {"déplacement accepté, toute la grille", dsDragEnter, dlaDeplacement, true, {}, {2, 3}, true, LClient, false},
    {"le rectangle de l'objet glissé", dsDragMove, dlaInsererDedans, true, {5, 5, 9, 9}, {2, 3}, true, {5, 5, 9, 9}, false},
    {"sans destination", dsDragMove, dlaChangerPosition, true, {}, {-1, -1}, true, {}, false},
    {"le glisser s'en va", dsDragLeave, dlaChangerPosition, true, {}, {2, 3}, true, {}, false},
    {"suppression", dsDragMove, dlaSuppression, true, {}, {2, 3}, true, {}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    bool LDemandee = false;
    const TRect r = TGrilleGlisser::ZoneDepot(c.Etat, c.Action, c.Accepte, c.Overlay, c.Destination, c.ModeCellule, LClient, 380,
                                              [&](const TListCoord& d) {
                                                // Notes that the cell was asked for, so the test
                                                // fails if the rectangle is computed in a case that
                                                // doesn't use it.
                                                LDemandee = true;
                                                EXPECT_EQ(d, c.Destination);
                                                return LCellule;
                                              });
    EXPECT_EQ(r, c.Zone);
    EXPECT_EQ(LDemandee, c.CelluleDemandee);
  }
}

TEST(GrilleGlisserSurvol, LaMarqueEstVerteOuRougeEtSaFlecheImpaireSuitLeZoom)
{
  struct TCas
  {
    double Zoom;
    bool Accepte;
    TColor Couleur;
    int32_t Marge, Fleche;
  };
  // The margin is 3 times the zoom, so 4.5 becomes 5 at 1.5. The arrow starts from 7: at 1.5, 10.5
  // becomes 11, and at 2.0 the even 14 becomes 15, as an odd size has a middle pixel for its tip.
  // Acceptance changes the colour alone; TColor keeps red in its low byte, hence 0x0000FF for red.
  const TCas LCas[] = {
    {1.0, true, 0x008000, 3, 7}, {1.0, false, 0x0000FF, 3, 7}, {1.5, true, 0x008000, 5, 11}, {2.0, true, 0x008000, 6, 15}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Zoom);
    const auto m = TGrilleGlisser::MarqueDepot({1, 2, 3, 4}, dlpTop, c.Accepte, c.Zoom);
    EXPECT_EQ(m.Rect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(m.Ligne, dlpTop);
    EXPECT_EQ(m.Couleur, c.Couleur);
    EXPECT_EQ(m.Marge, c.Marge);
    EXPECT_EQ(m.Fleche, c.Fleche);
  }
}

TEST(GrilleGlisserFin, LaFinDemandeLaSuppressionLEchangeOuLeDepotSelonOuEtCommentLeGlisserSeTermine)
{
  using I = TGrilleGlisser::TIssue;
  struct TCas
  {
    const char* Nom;
    TGrilleGlisser::TFin Fin;
    I Issue;
  };
  // After the action, the cases show the flags in this order: released, inside the grid, dropped,
  // accepted, target present; the last is true for the cases inside the grid. A deletion needs a
  // release outside and no drop, so its other flags can all be false. Inside, changing position
  // and inserting both lead to EchangePosition, while a plain move leads to nothing. The refused
  // and not dropped cases each turn off one flag of the successful position change, which shows
  // that either one cancels it.
  const TCas LCas[] = {
    {"suppression relâchée dehors", {dlaSuppression, true, false, false, false, false, false}, I::Suppression},
    {"suppression relâchée dans la grille", {dlaSuppression, true, true, true, true, true, true}, I::Aucune},
    {"suppression annulée dehors", {dlaSuppression, false, false, false, false, false, false}, I::Aucune},
    {"changer de place dans la grille", {dlaChangerPosition, true, true, true, true, true, true}, I::EchangePosition},
    {"insérer dedans dans la grille", {dlaInsererDedans, true, true, true, true, true, true}, I::EchangePosition},
    {"déplacement dans la grille", {dlaDeplacement, true, true, true, true, true, true}, I::Aucune},
    {"sur une autre liste", {dlaDeplacement, true, false, true, true, true, false}, I::DepotExterieur},
    {"refusé", {dlaChangerPosition, true, true, true, false, true, true}, I::Aucune},
    {"non déposé", {dlaChangerPosition, true, true, false, true, true, true}, I::Aucune},
    {"sans cible", {dlaDeplacement, true, false, true, true, false, false}, I::Aucune},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TGrilleGlisser::Issue(c.Fin), c.Issue);
  }
  // A drop received from another control: never a deletion, never the grid's own drag.
  EXPECT_TRUE(TGrilleGlisser::DepotRecu(true, true, false, dlaDeplacement));
  EXPECT_FALSE(TGrilleGlisser::DepotRecu(true, true, false, dlaSuppression));
  EXPECT_FALSE(TGrilleGlisser::DepotRecu(true, true, true, dlaDeplacement));
  // Differs from the accepted call by its second argument alone, which is thus enough to refuse
  // the drop.
  EXPECT_FALSE(TGrilleGlisser::DepotRecu(true, false, false, dlaDeplacement));
}
