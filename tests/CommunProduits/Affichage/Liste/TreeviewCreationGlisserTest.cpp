// The tree view's node creation with its caption entry, its pictures and colours, and the drag
// of nodes: start, drag over, drop.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Fenetres/Messages.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The in-place entry: answers the text the test chose, or is abandoned as Escape abandons it.
class TSaisieLibelle : public TObjetInterfacable, public ISaisiesSurPlace
{
  VN_CLASSE(TSaisieLibelle, TObjetInterfacable, ISaisiesSurPlace)
public:
  // The call is counted first, so an entry that raises or is abandoned counts too, and Lever wins
  // over Echap. Both ordinary endings also set the entry state held by the singleton, which is
  // shared and outlives this stub; the abandoned one leaves ATexte as it came.
  bool SaisirTexteDansRect(TControl*, const TRect&, int, bool, bool, TypeFiltreToucheValidation, TypeToucheDeValidation& AToucheFinale,
                           std::string& ATexte, const TypeProcKeyOverride&, bool) override
  {
    ++Appels;
    if (Lever)
      throw Exception("saisie interrompue");
    if (Echap) {
      AToucheFinale = tvAucune;
      TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
      return false;
    }
    AToucheFinale = tvRetour;
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
    ATexte = Reponse;
    return true;
  }
  int Appels = 0;
  bool Echap = false;
  bool Lever = false;
  std::string Reponse = "Nouveau";
};

class TThemeSombre : public TObjetInterfacable, public ILecteurModeSombre
{
  VN_CLASSE(TThemeSombre, TObjetInterfacable, ILecteurModeSombre)
public:
  bool ModeSombre() override { return true; }
};

// A tree view on a headless form, its nodes named, the entry answered by the test.
class TreeviewCreationGlisser : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    A = Ajouter<TVnTreeviewListe>(FFiche, Rect(0, 0, 300, 300));
    A->Reorganiser();
  }
  // By default the node accepts only a change of position from a drop; tests that drop inside it
  // pass adDropIn as well. The parent must already be in Noms, or at() throws.
  uint32_t Fils(const std::string& APere, const std::string& ANom, TypeActionDrop AAction = {adMovePos})
  {
    TypeTreeNode LNoeud = DefaultTreeNode(ANom, nullptr);
    LNoeud.ActionDrop = AAction;
    return Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), LNoeud);
  }
  // Number 0 is no node, so it is written as a dash without asking the tree.
  std::string Nom(uint32_t ANumero) { return ANumero == 0 ? "-" : A->GetNoeud(ANumero).Caption; }
  // The captions in display order, children after a ">" and closed by "<".
  std::string Arbre(uint32_t APere = 0)
  {
    std::string LRes;
    // The recursion counts on this call giving the direct children only: a deeper node would be
    // written twice. With a1 under a, then b, the result is "a > a1 < b".
    for (uint32_t n : A->GetNoeudsDescendants(APere).EnVecteur()) {
      LRes += (LRes.empty() ? "" : " ") + Nom(n);
      if (A->GetNombreFils(n) > 0)
        LRes += " > " + Arbre(n) + " <";
    }
    return LRes;
  }
  std::string Selection()
  {
    std::string LRes;
    for (uint32_t n : A->GetNoeudsSelectionnes())
      LRes += (LRes.empty() ? "" : " ") + Nom(n);
    return LRes;
  }
  TListCoord Cellule(const std::string& ANom) { return {A->FixedCols(), A->LigneDuNoeud(Noms.at(ANom))}; }
  // The pointer in the upper or the lower half of a node's row.
  void PointerSur(const std::string& ANom, bool AMoitieBasse)
  {
    const TRect R = A->Grille()->CellRect(A->FixedCols(), A->LigneDuNoeud(Noms.at(ANom)));
    // The drag methods receive cells, not pixels, so the half of the row can only come from where
    // the pointer is. Two pixels inside the top or bottom edge leaves no doubt about the half, and
    // the point is converted because the injected position is in screen coordinates.
    InjecterSouris(WM_MOUSEMOVE, A->Grille()->ClientToScreen({R.Left + 20, AMoitieBasse ? R.Bottom - 2 : R.Top + 2}));
  }

  // Must stay declared before FInscription, whose initializer uses it: members are initialized in
  // the order of their declaration.
  IPtr<TSaisieLibelle> FSaisie{Creer<TSaisieLibelle>()};
  TInscriptionService<ISaisiesSurPlace> FInscription{IPtr<ISaisiesSurPlace>(FSaisie.get())};
  TVnTreeviewListe* A = nullptr;  // owned by the form
  std::map<std::string, uint32_t> Noms;
};

struct TEcouteNoeuds : TObject
{
  std::vector<std::string> Notes;
  bool AccepterEdition = true;
  void Edite(TObject*, uint32_t, const TypeTreeNode& ANode) { Notes.push_back("edite " + ANode.Caption); }
  void Edition(TObject*, uint32_t, const TypeTreeNode&, std::string&, bool& AAccept) { AAccept = AccepterEdition; }
};
}  // namespace

TEST_F(TreeviewCreationGlisser, LeFondEstCeluiDesMessagesEtLesHuitCouleursNenFontQuUne)
{
  EXPECT_EQ(A->Grille()->GetCouleurFond(), CouleurFondMessage());
  EXPECT_TRUE(A->OnBoutonPlusClick);
  EXPECT_TRUE(A->OnBoutonCrayonClick);
  EXPECT_TRUE(A->ListeGlyphes().empty());
  EXPECT_TRUE(A->ListeImages().empty());

  const std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  auto Verifier = [&](TColor AAttendue) {
    // AppliquerCouleursGrille rewrites the two sets it is given. Entries 5 and 7 are only starting
    // values, copied here so that the list of sets stays as it was read.
    TJeuxCouleurs LTitre = LJeux.at(5), LCellules = LJeux.at(7);
    A->AppliquerCouleursGrille(LTitre, LCellules);
    for (const TJeuxCouleurs& J : {LTitre, LCellules})
      for (TColor c : {J.CouleurClaire, J.CouleurMoyen, J.CouleurFoncee, J.CouleurSombre})
        EXPECT_EQ(c, AAttendue);
  };
  Verifier(LJeux.at(1).CouleurClaire);
  IPtr<TThemeSombre> LSombre(Creer<TThemeSombre>());
  TInscriptionService<ILecteurModeSombre> LInscription(IPtr<ILecteurModeSombre>(LSombre.get()));
  Verifier(LJeux.back().CouleurClaire);
  // Keeps the light and dark checks from both passing on one and the same colour.
  EXPECT_NE(LJeux.back().CouleurClaire, LJeux.at(1).CouleurClaire);
}

TEST_F(TreeviewCreationGlisser, LePlusSansSelectionCreeUnPremierNoeudQuEchapRetire)
{
  A->SetActiverCreation(true);
  Fils("", "a");
  TEcouteNoeuds LEcoute;
  A->OnNodeEdited = TProcNodeEvent(&LEcoute, &TEcouteNoeuds::Edite);
  ASSERT_TRUE(A->AscenseurV());

  FSaisie->Echap = true;
  A->AscenseurV()->BoutonInterne(bPlus)->Click();
  EXPECT_EQ(FSaisie->Appels, 1);
  // The tree, the node count and the rows are read separately, so that a node removed from one but
  // left in another would show.
  EXPECT_EQ(Arbre(), "a");
  EXPECT_EQ(A->GetNombreNoeuds(), 1);
  EXPECT_EQ(A->RowCount(), 1);
  EXPECT_TRUE(LEcoute.Notes.empty());
  EXPECT_FALSE(A->GetKltOptions().Contient(AvecModification)) << "the entry's permission is the creation's alone";

  FSaisie->Echap = false;
  A->AscenseurV()->BoutonInterne(bPlus)->Click();
  EXPECT_EQ(Arbre(), "Nouveau a") << "the first top-level node";
  EXPECT_EQ(Selection(), "Nouveau");
  EXPECT_EQ(LEcoute.Notes, std::vector<std::string>{"edite Nouveau"}) << "the screen still hears of the entry";
  EXPECT_TRUE(A->OnNodeEdited == TProcNodeEvent(&LEcoute, &TEcouteNoeuds::Edite));
  EXPECT_FALSE(A->GetKltOptions().Contient(AvecModification));

  // An entry that raises leaves no node either, and the tree view as it was.
  FSaisie->Lever = true;
  // Clears the selection: "Nouveau" was left selected by the creation above, and the next node
  // would otherwise be created under it.
  A->SelectionnerNoeud(0);
  // The exception reaches the caller, but only after the unfinished node is gone and the event
  // handler and the options are back in place, as the next lines check.
  EXPECT_THROW(A->CreerNoeud(), Exception);
  EXPECT_EQ(Arbre(), "Nouveau a");
  EXPECT_TRUE(A->OnNodeEdited == TProcNodeEvent(&LEcoute, &TEcouteNoeuds::Edite));
  EXPECT_FALSE(A->GetKltOptions().Contient(AvecModification));
}

TEST_F(TreeviewCreationGlisser, LaCreationSousLeNoeudSelectionneLeDeploieEtUnRefusNeLaissePasDeNoeud)
{
  Fils("", "a");
  Fils("a", "a1");
  Fils("", "b");
  TEcouteNoeuds LEcoute;
  A->OnNodeEditing = TProcAcceptEditingEvent(&LEcoute, &TEcouteNoeuds::Edition);
  struct Cas
  {
    bool Creation;  // ActiverCreation, for the keypad plus
    bool Echap;
    bool Accepte;
    const char* Arbre;
    const char* Selection;
  };
  const Cas LCas[] = {
    {true, false, true, "a > Nouveau a1 < b", "Nouveau"},
    {true, true, true, "a > a1 < b", "a"},
    {true, false, false, "a > a1 < b", "a"},  // the screen refused the entry
    {false, false, true, "a > a1 < b", "a"},  // the key needs ActiverCreation
  };
  // The rounds share one tree. Each removes the node it created before the next begins, so all of
  // them start from "a > a1 < b".
  for (const Cas& c : LCas) {
    A->SetActiverCreation(c.Creation);
    A->SetActiverEdition(true);
    FSaisie->Echap = c.Echap;
    LEcoute.AccepterEdition = c.Accepte;
    A->SelectionnerNoeud(Noms["a"]);
    WPARAM LTouche = VK_ADD;
    A->OnKeyDown(A, LTouche, {});
    EXPECT_EQ(Arbre(), c.Arbre) << c.Creation << c.Echap << c.Accepte;
    EXPECT_EQ(Selection(), c.Selection) << c.Creation << c.Echap << c.Accepte;
    // To be read as an implication: where creation is enabled, a must be unfolded so that its new
    // child shows. The last case asks nothing of it.
    EXPECT_TRUE(A->GetNoeud(Noms["a"]).EstDeploye || !c.Creation);
    EXPECT_TRUE(A->GetKltOptions().Contient(AvecModification)) << "the list's own permission is kept";
    // Back to the start.
    for (uint32_t n : A->GetTousLesNoeuds().EnVecteur())
      if (A->GetNoeud(n).Caption == "Nouveau")
        A->SupprimerNoeuds(TTableauCardinaux(std::vector<uint32_t>{n}));
  }
}

TEST_F(TreeviewCreationGlisser, LesIndexDImagesDesignentLesGlyphesEtLesImagesDuCache)
{
  TCacheImagesEssai LCache;
  A->ListeGlyphes().push_back(TypeInfoChar::CreateBasic(0xF00D, clRed, efsNormal, rNormal));
  A->ListeImages() = {"CocheVerte", ""};
  TypeInfoChar LGlyphe;
  EXPECT_TRUE(A->GlypheDIndex(0, LGlyphe));
  EXPECT_EQ(LGlyphe.FCodeChar, 0xF00D);
  // The list holds one glyph, so 0 is its only valid index and both neighbours are refused.
  for (int32_t i : {-1, 1})
    EXPECT_FALSE(A->GlypheDIndex(i, LGlyphe)) << i;
  ASSERT_NE(A->ImageDIndex(0), nullptr);
  // Pointers are compared: the tree view hands out the cache's own image and not a copy of it.
  EXPECT_EQ(A->ImageDIndex(0), ImageEnCache("CocheVerte"));
  // With two entries in the list, 2 is the first index past its end and -1 lies before its start;
  // both give a null pointer instead of raising.
  for (int32_t i : {-1, 1, 2})
    EXPECT_EQ(A->ImageDIndex(i), nullptr) << i;
}

TEST_F(TreeviewCreationGlisser, UnGlisserPartDUnNoeudEtPorteSonInfo)
{
  Fils("", "a");
  Fils("", "b");
  EXPECT_FALSE(A->DoDragCreate({0, 5}, nullptr)) << "no node on that row";
  EXPECT_EQ(A->DragNoeud(), nullptr);

  ASSERT_TRUE(A->DoDragCreate(Cellule("b"), nullptr));
  TDragControlVarne* LDrag = A->DragNoeud();
  ASSERT_NE(LDrag, nullptr);
  // The drag is tied to the inner grid and not to the tree view around it, which matters to code
  // that compares the control.
  EXPECT_EQ(LDrag->Control(), A->Grille());
  EXPECT_EQ(LDrag->DefaultAction(), dlaChangerPosition);
  EXPECT_EQ(LDrag->Title, "b");
  IPtr<IInterface> LExtension;
  // Looked up by its literal identifier, so that a change of the identifier in the drag's code
  // fails here.
  ASSERT_TRUE(LDrag->DicoExtensions().TryGetNonType(TGUID::Depuis("{0E1BC676-25DB-4DD0-9DC4-970FA468E1E6}"), LExtension));
  TypeNodeInfo LInfo;
  ASSERT_TRUE(NoeudGlisse(LDrag, LInfo));
  EXPECT_EQ(LInfo.Numero, Noms["b"]);
  // b is the second of two top-level nodes, and both indexes count from 0.
  EXPECT_EQ(LInfo.Index, 1);
  EXPECT_EQ(LInfo.AbsoluteIndex, 1);
  EXPECT_EQ(LInfo.Node.Caption, "b");

  // The screen decides, and may put its own object in place of the tree's.
  struct TCreation : TObject
  {
    bool Reponse = false;
    bool Remplacer = false;
    std::string Origine;
    // ADrag is a reference: the screen may replace the object it holds, and the result says
    // whether the drag starts. The cast relies on the sender being the tree view itself.
    bool Creer(TControl* ASender, const TypeNodeInfo& AOrigin, TDragControlVarne*& ADrag)
    {
      Origine = AOrigin.Node.Caption;
      if (Remplacer)
        ADrag = new TDragControlVarne(static_cast<TVnTreeviewListe*>(ASender)->Grille(), dlaDeplacement);
      return Reponse;
    }
  } LCreation;
  A->OnDragCreate = TTVDragCreateEvent(&LCreation, &TCreation::Creer);
  EXPECT_FALSE(A->DoDragCreate(Cellule("a"), nullptr));
  EXPECT_EQ(LCreation.Origine, "a");
  EXPECT_EQ(A->DragNoeud(), nullptr) << "the previous drag went with the refused one";
  LCreation.Reponse = LCreation.Remplacer = true;
  ASSERT_TRUE(A->DoDragCreate(Cellule("a"), nullptr));
  EXPECT_EQ(A->DragNoeud()->DefaultAction(), dlaDeplacement);
  // The object made by the screen carries no node information, so none can be read from it,
  // although the drag did start from a.
  EXPECT_FALSE(NoeudGlisse(A->DragNoeud(), LInfo));
}

TEST_F(TreeviewCreationGlisser, LeSurvolRefuseLaBrancheDeLOrigineEtSuitLaMoitieDeLaLigne)
{
  const TypeActionDrop LDeux{adDropIn, adMovePos};
  Fils("", "a", LDeux);
  Fils("a", "a1", LDeux);
  Fils("", "b", LDeux);
  Fils("", "c", LDeux);
  // a1 needs a row of its own for the cell and the pointer to aim at.
  A->DeployerNoeud(Noms["a"], true);
  struct TEcouteDrag : TObject
  {
    std::vector<std::string> Notes;
    void Infos(TObject*, TDragControlVarne*, TDragState, const TypeNodeInfo& AOrigin, const TypeNodeInfo& ADestination)
    {
      Notes.push_back(AOrigin.Node.Caption + ">" + ADestination.Node.Caption);
    }
  } LEcoute;
  A->OnDragInfos = TTVDragInfosEvent(&LEcoute, &TEcouteDrag::Infos);
  struct Cas
  {
    const char* Origine;
    const char* Cible;
    bool MoitieBasse;
    bool Accepte;
    TDropLinePosition Ligne;
    const char* Message;
  };
  // Owns the characters the table points to through c_str(), so it has to outlive the loop and
  // stay unchanged.
  const std::string LRefus = "Cette action n'est pas possible";
  // The half of the target nearer the origin means inside, the farther one a change of position.
  // From a down to b the upper half is the near one; from c up to b it is the lower half. The
  // branch of the origin is refused whatever the half.
  const Cas LCas[] = {
    {"a", "a1", true, false, dlpNone, LRefus.c_str()},  // into its own branch
    {"a", "b", false, true, dlpInside, "Déposer dedans"},  // downward, upper half
    {"a", "b", true, true, dlpBottom, "Déplacer en-dessous"},  // downward, lower half
    {"c", "b", false, true, dlpTop, "Déplacer au-dessus"},  // upward, upper half
    {"c", "b", true, true, dlpInside, "Déposer dedans"},  // upward, lower half
  };
  for (const Cas& c : LCas) {
    ASSERT_TRUE(A->DoDragCreate(Cellule(c.Origine), nullptr));
    TDragControlVarne* LDrag = A->DragNoeud();
    LDrag->SetDragTarget(A->Grille());
    PointerSur(c.Cible, c.MoitieBasse);
    // Cleared after the pointer has moved, so that only the direct call below can leave a note.
    LEcoute.Notes.clear();
    A->DoDragInfos(LDrag, dsDragMove, Cellule(c.Origine), Cellule(c.Cible));
    EXPECT_EQ(LDrag->AcceptDrag(), c.Accepte) << c.Origine << ">" << c.Cible << c.MoitieBasse;
    EXPECT_EQ(LDrag->OverlayLine, c.Ligne) << c.Origine << ">" << c.Cible << c.MoitieBasse;
    EXPECT_EQ(LDrag->TexteMessage(), c.Message) << c.Origine << ">" << c.Cible << c.MoitieBasse;
    // The screen is told once for each drag over, including the one that is refused.
    EXPECT_EQ(LEcoute.Notes, std::vector<std::string>{std::string(c.Origine) + ">" + c.Cible});
  }

  // A target that takes neither kind refuses with the same message.
  TypeTreeNode LB = A->GetNoeud(Noms["b"]);
  LB.ActionDrop = {};
  A->ModifierNoeud(Noms["b"], LB);
  ASSERT_TRUE(A->DoDragCreate(Cellule("a"), nullptr));
  // The pointer is not placed again: once the target allows no action, the half of the row makes
  // no difference.
  A->DoDragInfos(A->DragNoeud(), dsDragMove, Cellule("a"), Cellule("b"));
  EXPECT_FALSE(A->DragNoeud()->AcceptDrag());
  EXPECT_EQ(A->DragNoeud()->Hint, LRefus);
}

TEST_F(TreeviewCreationGlisser, LeDepotDeplaceLeNoeudDedansOuApresEtLaSelectionLeSuit)
{
  const TypeActionDrop LDeux{adDropIn, adMovePos};
  struct TEcouteDepot : TObject
  {
    bool Accepte = true;
    std::vector<std::string> Notes;
    // The answer goes back through AAccept. ADestination and AKind are references too, but this
    // handler leaves them alone and only notes the kind as a number.
    void Depot(TObject*, TDragControlVarne*, TDropTargetInfo, const TypeNodeInfo& AOrigin, TypeNodeInfo& ADestination, TypeDropKind& AKind,
               bool& AAccept)
    {
      Notes.push_back(AOrigin.Node.Caption + ">" + ADestination.Node.Caption + " " + std::to_string(int(AKind)));
      AAccept = Accepte;
    }
  } LEcoute;
  struct Cas
  {
    const char* Origine;
    const char* Cible;
    bool MoitieBasse;
    bool Accepte;
    const char* Note;
    const char* Arbre;
  };
  // Each note ends with the kind: 0 before the target, 1 after it, 2 inside it. Dropping a on the
  // lower half of b, for instance, notes "a>b 1" and turns "a b c" into "b a c".
  const Cas LCas[] = {
    {"a", "b", false, true, "a>b 2", "b > a < c"},  // dkInside
    {"a", "b", true, true, "a>b 1", "b a c"},  // dkBottom: after the target
    {"c", "b", false, true, "c>b 0", "a c b"},  // dkUp: before the target
    {"a", "b", true, false, "a>b 1", "a b c"},  // refused by the screen
  };
  for (const Cas& c : LCas) {
    // An accepted drop changes the order, so each round rebuilds the three nodes; their new
    // numbers replace the old ones in Noms.
    A->Vider();
    Fils("", "a", LDeux);
    Fils("", "b", LDeux);
    Fils("", "c", LDeux);
    A->OnDropInfos = TTVDropInfosEvent(&LEcoute, &TEcouteDepot::Depot);
    LEcoute.Accepte = c.Accepte;
    LEcoute.Notes.clear();
    ASSERT_TRUE(A->DoDragCreate(Cellule(c.Origine), nullptr));
    TDragControlVarne* LDrag = A->DragNoeud();
    PointerSur(c.Cible, c.MoitieBasse);
    // The drag over has to come first: it leaves its line mark on the drag object, and the drop
    // then works with that same object.
    A->DoDragInfos(LDrag, dsDragMove, Cellule(c.Origine), Cellule(c.Cible));
    A->DoDropInfos(LDrag, dtiExchangePos, Cellule(c.Origine), Cellule(c.Cible));
    EXPECT_EQ(LEcoute.Notes, std::vector<std::string>{c.Note});
    EXPECT_EQ(Arbre(), c.Arbre) << c.Note;
    if (c.Accepte) {
      EXPECT_EQ(Selection(), c.Origine) << "the selection follows the moved node";
    }
  }

  // Dropped on its own row or without a node under it: nothing happens, nobody is asked.
  LEcoute.Notes.clear();
  // The last round was refused, so the tree still reads "a b c" here.
  ASSERT_TRUE(A->DoDragCreate(Cellule("a"), nullptr));
  A->DoDropInfos(A->DragNoeud(), dtiExchangePos, Cellule("a"), Cellule("a"));
  A->DoDropInfos(A->DragNoeud(), dtiExchangePos, Cellule("a"), {0, 7});
  EXPECT_TRUE(LEcoute.Notes.empty());
  EXPECT_EQ(Arbre(), "a b c");
}

TEST_F(TreeviewCreationGlisser, UnDepotDansSaPropreBrancheNeChangeRien)
{
  Fils("", "a", {adDropIn, adMovePos});
  Fils("a", "a1", {adDropIn, adMovePos});
  A->DeployerNoeud(Noms["a"], true);
  // A drop that skipped the drag over (or a drag object from elsewhere naming it) is not trusted.
  ASSERT_TRUE(A->DoDragCreate(Cellule("a"), nullptr));
  // Sets by hand a mark that the drag over does not give for a target in the origin's own branch,
  // so that the drop has to make the check itself.
  A->DragNoeud()->OverlayLine = dlpInside;
  A->DoDropInfos(A->DragNoeud(), dtiExchangePos, Cellule("a"), Cellule("a1"));
  EXPECT_EQ(Arbre(), "a > a1 <");
  // Had the move gone through, a and a1 would each be the other's parent and neither could be
  // reached from the top level.
  EXPECT_EQ(A->GetNumeroPere(Noms["a"]), 0u);
}

TEST_F(TreeviewCreationGlisser, UnGlisserVenuDAilleursNeFaitQueSignaler)
{
  Fils("", "a", {adDropIn, adMovePos});
  Fils("", "b", {adMovePos});
  auto* LAutre = Creer<TVnTreeviewListe>(FFiche);
  LAutre->SetParent(FFiche);
  // Built directly on another control, this drag carries no node of the tree, which is why the
  // origin reads 0 in the notes.
  TDragControlVarne LEtranger(LAutre, dlaDeplacement);
  struct TEcoute : TObject
  {
    std::vector<std::string> Notes;
    void Infos(TObject*, TDragControlVarne*, TDragState, const TypeNodeInfo& AOrigin, const TypeNodeInfo& ADestination)
    {
      Notes.push_back("survol " + std::to_string(AOrigin.Numero) + ">" + ADestination.Node.Caption);
    }
    void Depot(TObject*, TDragControlVarne*, TDropTargetInfo, const TypeNodeInfo& AOrigin, TypeNodeInfo& ADestination, TypeDropKind&, bool&)
    {
      Notes.push_back("depot " + std::to_string(AOrigin.Numero) + ">" + ADestination.Node.Caption);
    }
  } LEcoute;
  A->OnDragInfos = TTVDragInfosEvent(&LEcoute, &TEcoute::Infos);
  A->OnDropInfos = TTVDropInfosEvent(&LEcoute, &TEcoute::Depot);
  A->DoDragInfos(&LEtranger, dsDragMove, {-1, -1}, Cellule("b"));
  // b accepts only a change of position, which means nothing for an object that has no place in
  // this tree, so no line is marked.
  EXPECT_EQ(LEtranger.OverlayLine, dlpNone);
  A->DoDragInfos(&LEtranger, dsDragMove, {-1, -1}, Cellule("a"));
  EXPECT_EQ(LEtranger.OverlayLine, dlpInside) << "a target taking both kinds is marked for a drop inside";
  A->DoDropInfos(&LEtranger, dtiReceiveDrop, {-1, -1}, Cellule("a"));
  // The drop is reported to the screen and nothing more: the tree adds and moves no node by
  // itself.
  EXPECT_EQ(LEcoute.Notes, (std::vector<std::string>{"survol 0>b", "survol 0>a", "depot 0>a"}));
  EXPECT_EQ(Arbre(), "a b");
}

namespace
{
struct TEcouteCoches : TObject
{
  std::vector<std::string> Notes;
  // Writes the caption, a plus or minus for the new state, then "c" for a change made by
  // constraints or "u" for any other context. A node p checked by the user gives "p+u".
  void Coche(TObject*, uint32_t, const TypeTreeNode& ANode, TypeCheckContext AContext)
  {
    Notes.push_back(ANode.Caption + (ANode.Checked ? "+" : "-") + (AContext == ccConstraints ? "c" : "u"));
  }
  void Fin(TObject*) { Notes.push_back("fin"); }
};
}  // namespace

TEST_F(TreeviewCreationGlisser, EspaceCocheEnCascadePuisSignaleLaFinDesContraintes)
{
  TEcouteCoches LEcoute;
  A->OnNodeChecked = TProcCheckNodeEvent(&LEcoute, &TEcouteCoches::Coche);
  A->OnEndOfCheckConstraints = TNotifyEvent(&LEcoute, &TEcouteCoches::Fin);
  auto Case = [&](const std::string& APere, const std::string& ANom, TypeNodeCheck AType, bool ACoche, TypeChildCheckCtrls ACtrls = {}) {
    TypeTreeNode N = DefaultTreeNode(ANom, nullptr);
    N.SetCheckOpts(ACoche, AType, ACtrls, -1);
    Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), N);
  };
  struct Cas
  {
    std::function<void()> Construire;
    const char* Presse;
    std::vector<std::string> Attendu;
  };
  const Cas LCas[] = {
    // The linked children follow the user's check; the end comes after the whole cascade.
    {[&] {
       // The link option sits on the parent alone; it carries the check down to c1 and c2, which
       // have no option of their own.
       Case("", "p", ncCheck, false, {ccCheckedLink});
       Case("p", "c1", ncCheck, false);
       Case("p", "c2", ncCheck, false);
     },
     "p",
     {"p+u", "c1+u", "c2+u", "fin"}},
    // A radio checked unchecks its checked sibling.
    {[&] {
       Case("", "r1", ncRadio, true);
       Case("", "r2", ncRadio, false);
     },
     "r2",
     {"r2+u", "r1-u", "fin"}},
  };
  for (const Cas& c : LCas) {
    A->Vider();
    c.Construire();
    A->SelectionnerNoeud(Noms[c.Presse]);
    // Cleared once the nodes are built and selected, so that only the effects of the space bar are
    // compared.
    LEcoute.Notes.clear();
    WPARAM LTouche = VK_SPACE;
    A->OnKeyDown(A, LTouche, {});
    // The order counts as much as the content: the pressed node, then the nodes it changed, then a
    // single "fin".
    EXPECT_EQ(LEcoute.Notes, c.Attendu) << c.Presse;
  }
}

TEST_F(TreeviewCreationGlisser, ModifierNoeudRemplaceOuRetireLeDocumentEtRecocheQuandLeTypeDeCaseChange)
{
  TEcouteCoches LEcoute;
  A->OnNodeChecked = TProcCheckNodeEvent(&LEcoute, &TEcouteCoches::Coche);
  const uint32_t n = A->AjouterNoeud(0, DefaultHtmlTreeNode("<b>avant</b>", nullptr));
  // A weak pointer watches the first document without keeping it alive; a shared one would stop it
  // from ever expiring.
  std::weak_ptr<THtmlDocument> LAncien = A->GetNoeud(n).HtmlDocument;
  ASSERT_FALSE(LAncien.expired());

  TypeTreeNode LNouveau = DefaultHtmlTreeNode("<i>après</i>", nullptr);
  A->ModifierNoeud(n, LNouveau);
  // The node shares the very document it was given, since the comparison is between pointers and
  // not contents.
  EXPECT_EQ(A->GetNoeud(n).HtmlDocument, LNouveau.HtmlDocument);
  EXPECT_TRUE(LAncien.expired()) << "the replaced document is freed";

  LNouveau.HtmlDocument.reset();
  LNouveau.Caption = "texte";
  A->ModifierNoeud(n, LNouveau);
  EXPECT_EQ(A->GetNoeud(n).HtmlDocument, nullptr);
  // Replacing the document, removing it or changing the caption raises no check event.
  EXPECT_TRUE(LEcoute.Notes.empty());

  // A box appears: the cascade runs with the given state, as constraints.
  LNouveau.CheckType = ncCheck;
  A->ModifierNoeud(n, LNouveau);
  // The minus comes from the given node, which is unchecked: the event is raised because a box
  // appeared, not because one was checked.
  EXPECT_EQ(LEcoute.Notes, std::vector<std::string>{"texte-c"});
  EXPECT_EQ(A->GetNoeud(n).CheckType, ncCheck);
}

TEST_F(TreeviewCreationGlisser, LaColonneSuitLaLargeurEtUneEchelleRecompteLesHauteurs)
{
  const int32_t LColonne = A->ColonneArbre()->Numero;
  // The widths go up and then down, so the column is seen both growing and shrinking with the
  // list.
  for (int32_t LLargeur : {300, 420, 180}) {
    A->SetBounds(0, 0, LLargeur, 300);
    A->Reorganiser();
    EXPECT_EQ(A->Grille()->LargeurColonne(LColonne), LLargeur - A->LargeurHorsColonnes()) << LLargeur;
  }
  TypeTreeNode N = DefaultTreeNode("trois", nullptr);
  N.NombreLignes = 3;
  const uint32_t n = A->AjouterNoeud(0, N);
  A->SetVariableRowHeight(true);
  ASSERT_EQ(A->GetRowHeights(A->LigneDuNoeud(n)), 3 * A->DefaultRowHeight());
  A->ScaleForPPI(144);
  EXPECT_EQ(A->DefaultRowHeight(), 24);
  EXPECT_EQ(A->GetRowHeights(A->LigneDuNoeud(n)), 72);
  // Compared with the width read after the scaling, as the list itself may have been resized by
  // it.
  EXPECT_EQ(A->Grille()->LargeurColonne(LColonne), A->GetWidth() - A->LargeurHorsColonnes());
}

TEST_F(TreeviewCreationGlisser, F2EtLeCrayonSaisissentLeLibelleDuNoeudSelectionne)
{
  Fils("", "a");
  Fils("", "b");
  struct Cas
  {
    bool Edition;
    std::function<void()> Demander;
    int Appels;
  };
  const Cas LCas[] = {
    {true,
     [&] {
       // The function keys have consecutive codes, so this is F2.
       WPARAM LTouche = VK_F1 + 1;
       A->OnKeyDown(A, LTouche, {});
     },
     1},
    {false,
     [&] {
       WPARAM LTouche = VK_F1 + 1;
       A->OnKeyDown(A, LTouche, {});
     },
     0},
    {true, [&] { A->AscenseurV()->BoutonInterne(bCrayon)->Click(); }, 1},
  };
  for (const Cas& c : LCas) {
    A->SetActiverEdition(c.Edition);
    A->SelectionnerNoeud(Noms["b"]);
    FSaisie->Appels = 0;
    // The answer, "b0" or "b1", always differs from the caption "b", so an entry that should not
    // have opened would also show in the node.
    FSaisie->Reponse = "b" + std::to_string(c.Appels);
    c.Demander();
    EXPECT_EQ(FSaisie->Appels, c.Appels);
    EXPECT_EQ(Nom(Noms["b"]), c.Appels ? FSaisie->Reponse : std::string("b"));
    TypeTreeNode LB = A->GetNoeud(Noms["b"]);
    // Puts the caption back, because the case without edition expects to find "b" untouched.
    LB.Caption = "b";
    A->ModifierNoeud(Noms["b"], LB);
  }
}
