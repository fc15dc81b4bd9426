// The selection list's line actions on a list of the headless back end: cell and line edits, the
// creation line, deletion, moves by the arrows and by dragging, the buttons, and the exceptions
// the content is offered.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
// The host: each notification as "E1", "E0" (edit starts, ends), "M<kind>:<line>", "S" (choice).
class TConteneurEditionEssai : public IContainerListeSelec
{
public:
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  void SurChangementSelection(IListeSelec*) override { Journal.emplace_back("S"); }
  void SurValidation(IListeSelec*, TypeEtatValidation AEtat) override { Journal.push_back("V" + std::to_string(static_cast<int>(AEtat))); }
  void SurModification(IListeSelec*, int32_t AGenre, int32_t ALigne) override
  {
    Journal.push_back("M" + std::to_string(AGenre) + ":" + (ALigne == cLigneModificationSansLigne ? "-" : std::to_string(ALigne)));
  }
  void SurEdition(IListeSelec*, bool AEnCours) override { Journal.emplace_back(AEnCours ? "E1" : "E0"); }
  void Redimensionner(IListeSelec*, int32_t, int32_t) override {}
  // Without the choice notices, which reloads may add.
  std::vector<std::string> Actions() const
  {
    std::vector<std::string> L;
    for (const std::string& s : Journal)
      if (s != "S")
        L.push_back(s);
    return L;
  }
  std::vector<std::string> Modifications() const
  {
    std::vector<std::string> L;
    for (const std::string& s : Journal)
      if (s[0] == 'M')
        L.push_back(s);
    return L;
  }
  std::vector<std::string> Journal;
};

// Lines that the content edits, creates, deletes and moves as each case sets; every question
// goes to Questions.
class TContenuEditionEssai : public TContenuLignesEssai
{
  VN_CLASSE(TContenuEditionEssai, TContenuLignesEssai)
public:
  bool ChargerLignes(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec&, int32_t& ANombre, bool) override
  {
    // The first load gives the checks; later ones keep the list's.
    ++Chargements;
    if (!InitialesDonnees && !Initiales.EstVide())
      ACochees = Initiales;
    InitialesDonnees = true;
    ANombre = Nombre;
    return false;
  }
  bool EditerCellule(TListeSelec*, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) override
  {
    Questions.push_back("Editer " + std::to_string(static_cast<int>(AMode)) + " " + std::to_string(AColonne) + " " +
                        std::to_string(ALigne));
    if (Exception == cOperationSelecEdition || (Exception == cOperationSelecCreation && AMode == cEditSelecNouveau))
      throw std::runtime_error("panne");
    if (ALigne >= 0 && LigneApresEdition != -100) {
      ALigne = LigneApresEdition;
      LigneApresEdition = -100;
    }
    return AColonne != ColonneRefusee;
  }
  bool ValiderEditionLigne(TListeSelec*, TypeEtatValidation AEtat, int32_t& ALigne) override
  {
    Questions.push_back("ValiderLigne " + std::to_string(static_cast<int>(AEtat)) + " " + std::to_string(ALigne));
    return AEtat == cValidationDebut || AccepterLigne;
  }
  void SurCreationLigne(TListeSelec*, TypeEtatValidation AEtat) override
  {
    Questions.push_back("Creation " + std::to_string(static_cast<int>(AEtat)));
  }
  bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage) override
  {
    Questions.push_back("AutoriserSuppression " + std::to_string(ALignes.Length()));
    const bool LParOption = TContenuSelec::AutoriserSuppression(AListe, ALignes, AMessage);
    AMessage = TexteFantome;
    return AutoriserSupprimer && LParOption;
  }
  bool ConfirmerSuppression(TListeSelec*, const TypeLignesSelec&) override
  {
    Questions.emplace_back("ConfirmerSuppression");
    return true;
  }
  void SupprimerLignes(TListeSelec*, const TypeLignesSelec& ALignes) override
  {
    Questions.push_back("Supprimer " + std::to_string(ALignes.Length()));
    if (Exception == cOperationSelecSuppression)
      throw std::runtime_error("panne");
  }
  int32_t DeplacerLigne(TListeSelec*, int32_t AOrigine, int32_t ADestination) override
  {
    Questions.push_back("Deplacer " + std::to_string(AOrigine) + " " + std::to_string(ADestination));
    return RefuserDeplacement || ADestination < 0 || ADestination >= Nombre ? -1 : ADestination;
  }
  bool TraiterException(int32_t AOperation, const std::exception&) override
  {
    Questions.push_back("Exception " + std::to_string(AOperation));
    return TraiterExceptions;
  }
  std::string GetTitreGlisser(TListeSelec*, const TypeCoordListeSelec&) override { return TitreGlisser; }

  TypeLignesSelec Initiales;
  bool InitialesDonnees = false;
  int Chargements = 0;
  int32_t ColonneRefusee = -100;
  int32_t LigneApresEdition = -100;
  int32_t Exception = -1;
  bool TraiterExceptions = false;
  bool AccepterLigne = true;
  bool AutoriserSupprimer = true;
  bool RefuserDeplacement = false;
  std::string TexteFantome;
  std::string TitreGlisser;
  std::vector<std::string> Questions;
};

// A message service that records the boxes shown.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage, TypeBoutonsMessage, TControl*, bool, bool,
                   TypeEmpilement, TypeOptionsMessage) override
  {
    Boites.push_back(ATitre + "|" + ATexte);
    return mrOk;
  }
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return mrOk;
  }
  bool EstInteractif() override { return true; }
  std::vector<std::string> Boites;
};

class ListeSelecEditionTest : public ListeSelecEssai
{
protected:
  void SetUp() override
  {
    ListeSelecEssai::SetUp();
    FFiche->Show();
  }
  // Three columns, 0 and 2 editable, all three entered on the creation line.
  TListeSelec* Liste(const TypeOptionsListeSelec& AOptions)
  {
    TListeSelec* L = TListeSelec::CreateIntegree(FFiche, &FConteneur);
    L->SetParent(FFiche);
    L->SetAlign(alClient);
    L->DefinirColonnes({0, 1, 2}, {50, 50, 50});
    L->DefinirEnsemblesColonnes({0, 2}, {0, 1, 2});
    EXPECT_TRUE(L->SetContenu(&FContenu, AOptions));
    FConteneur.Journal.clear();
    FContenu.Questions.clear();
    FContenu.Chargements = 0;
    return L;
  }
  static bool BoutonActif(TListeSelec* L, TypeBoutonInterne ABouton) { return L->ListeChoix()->GetBoutonInterne(ABouton)->GetEnabled(); }

  TContenuEditionEssai FContenu;
  TConteneurEditionEssai FConteneur;
};

using Journal = std::vector<std::string>;
using Lignes = std::vector<int32_t>;

Lignes EnVecteur(const TypeLignesSelec& A) { return Lignes(A.begin(), A.end()); }
Lignes EnVecteur(const TypeEnsembleLignesSelec& A) { return Lignes(A.begin(), A.end()); }

TEST_F(ListeSelecEditionTest, UneCelluleNEstEditableQuAvecUneOptionDEditionDansUneColonneEditableEtNonVerrouillee)
{
  struct Cas
  {
    TypeOptionsListeSelec Options;
    int32_t Colonne;
    bool Editable;
  };
  const Cas LCas[] = {
    {{cSelecEditableDoubleClic}, 0, true},
    {{cSelecEditableCrayon}, 2, true},
    {{cSelecEditableDoubleClic}, 1, false},  // not an editable column
    {{}, 0, false},  // no way to edit
    {{cSelecEditableDoubleClic, cSelecLectureSeule}, 0, false},
  };
  for (const Cas& c : LCas) {
    TListeSelec* L = Liste(c.Options);
    EXPECT_EQ(L->EstCelluleEditable(c.Colonne, 1), c.Editable) << c.Colonne;
  }
  TListeSelec* L = Liste({cSelecEditableDoubleClic});
  L->SetEnabled(false);
  EXPECT_FALSE(L->EstCelluleEditable(0, 1));
  // The list control asks for the cell's content column; the check column has none.
  L->SetEnabled(true);
  EXPECT_TRUE(L->ListeChoixSurRequeteModification(nullptr, TListCoord::Create(L->GetColonneListe(0), L->GetRangVue(1))));
  EXPECT_FALSE(L->ListeChoixSurRequeteModification(nullptr, TListCoord::Create(L->GetColonneListe(1), L->GetRangVue(1))));
}

TEST_F(ListeSelecEditionTest, UneCelluleEditeeEstSignaleeEtLaLigneEnvoyeePlusBasDevientLaSeuleChoisie)
{
  TListeSelec* L = Liste({cSelecEditableDoubleClic});
  int32_t LLigne = 1;
  EXPECT_TRUE(L->EditerCellule(LLigne, 0, true));
  EXPECT_EQ(FConteneur.Actions(), (Journal{"E1", "M1:1", "E0"}));
  EXPECT_EQ(FContenu.Questions, (Journal{"Editer 0 0 1"}));
  EXPECT_EQ(FContenu.Chargements, 1);

  // Sent three lines down: that line is the choice now.
  FContenu.LigneApresEdition = 4;
  LLigne = 1;
  EXPECT_TRUE(L->EditerCellule(LLigne, 2, false));
  EXPECT_EQ(LLigne, 4);
  EXPECT_EQ(EnVecteur(L->GetEnsembleCoches()), (Lignes{4}));

  // The double click that started the edit does not also validate the line; the next one does.
  L->SetLignesSelectionnees({2});
  (void)L->ListeChoixSurRequeteSelection(nullptr, TListCoord::Create(L->GetColonneListe(1), L->GetRangVue(2)));
  FConteneur.Journal.clear();
  LLigne = 2;
  EXPECT_TRUE(L->EditerCellule(LLigne, 0, true));
  L->ListeChoixDblClick(nullptr);
  EXPECT_EQ(FConteneur.Actions(), (Journal{"E1", "M1:2", "E0"}));
  L->ListeChoixDblClick(nullptr);
  EXPECT_EQ(FConteneur.Actions().back(), "V3");

  // Neither a column outside the editable ones nor the creation line is edited.
  FConteneur.Journal.clear();
  LLigne = 1;
  EXPECT_FALSE(L->EditerCellule(LLigne, 1, true));
  LLigne = -1;
  EXPECT_FALSE(L->EditerCellule(LLigne, 0, true));
  EXPECT_TRUE(FConteneur.Actions().empty());
}

TEST_F(ListeSelecEditionTest, LeCrayonEditeChaqueColonneEditableDeChaqueLigneChoisie)
{
  TListeSelec* L = Liste({cSelecEditableCrayon, cSelecAvecMultiSelection});
  L->SetLignesSelectionnees({1, 3});
  L->BoutonCrayonClick(nullptr);
  EXPECT_EQ(FContenu.Questions,
            (Journal{"ValiderLigne 0 1", "Editer 1 0 1", "Editer 1 2 1", "ValiderLigne 3 1", "ValiderLigne 0 3", "Editer 1 0 3",
                     "Editer 1 2 3", "ValiderLigne 3 3"}));
  EXPECT_EQ(FConteneur.Modifications(), (Journal{"M1:1", "M1:1", "M1:1", "M1:3", "M1:3", "M1:3"}));
  EXPECT_EQ(FContenu.Chargements, 2);

  // A refused cell stops the line, which is then told it was abandoned.
  FContenu.Questions.clear();
  FContenu.ColonneRefusee = 0;
  FContenu.AccepterLigne = false;
  L->SetLignesSelectionnees({2});
  L->BoutonCrayonClick(nullptr);
  EXPECT_EQ(FContenu.Questions, (Journal{"ValiderLigne 0 2", "Editer 1 0 2", "ValiderLigne 2 2"}));
}

TEST_F(ListeSelecEditionTest, LeCrayonSuitUneLigneSeuleQueLeContenuDeplace)
{
  TListeSelec* L = Liste({cSelecEditableCrayon});
  L->DefinirEnsemblesColonnes({0}, {});
  L->SetLignesSelectionnees({1});
  FContenu.LigneApresEdition = 3;
  L->BoutonCrayonClick(nullptr);
  EXPECT_EQ(FContenu.Questions,
            (Journal{"ValiderLigne 0 1", "Editer 1 0 1", "ValiderLigne 3 3", "ValiderLigne 0 3", "Editer 1 0 3", "ValiderLigne 3 3"}));
}

TEST_F(ListeSelecEditionTest, UneCreationSurTroisColonnesSignaleUneSeuleCreationEtRechargeUneFois)
{
  TListeSelec* L = Liste({cSelecAvecLigneNouveau});
  EXPECT_TRUE(L->EditerCelluleCreation(0, false));
  EXPECT_EQ(L->GetEtatCreation(), cValidationEnAttente);
  EXPECT_TRUE(L->EditerCelluleCreation(1, false));
  EXPECT_TRUE(L->EditerCelluleCreation(2, true));
  EXPECT_EQ(L->GetEtatCreation(), cValidationDebut);
  EXPECT_EQ(FConteneur.Modifications(), (Journal{"M0:-1"}));
  EXPECT_EQ(FContenu.Chargements, 1);
  EXPECT_EQ(FContenu.Questions,
            (Journal{"Creation 0", "Editer 2 0 -1", "Creation 1", "Creation 1", "Editer 2 1 -1", "Creation 1", "Creation 1",
                     "Editer 2 2 -1", "Creation 3"}));
  // The list control enters the creation columns in that order.
  const std::vector<int32_t>& LSequence = L->Grille()->SequenceCreation();
  ASSERT_GE(LSequence.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(LSequence[i], L->ListeChoix()->GetInfoColonneParNom(L->GetNomColonne(static_cast<int32_t>(i)))->Numero);
  EXPECT_TRUE(L->EstDerniereColonneCreation(2));
  EXPECT_FALSE(L->EstDerniereColonneCreation(1));
}

TEST_F(ListeSelecEditionTest, UneCreationRefuseeAbandonneEtRepartDuDebut)
{
  TListeSelec* L = Liste({cSelecAvecLigneNouveau});
  FContenu.ColonneRefusee = 1;
  EXPECT_TRUE(L->EditerCelluleCreation(0, false));
  EXPECT_FALSE(L->EditerCelluleCreation(1, true));
  EXPECT_EQ(L->GetEtatCreation(), cValidationAbort);
  FContenu.Questions.clear();
  EXPECT_TRUE(L->EditerCelluleCreation(0, true));
  EXPECT_EQ(FContenu.Questions, (Journal{"Creation 0", "Editer 2 0 -1", "Creation 1"}));
  EXPECT_TRUE(FConteneur.Modifications().empty());
}

TEST_F(ListeSelecEditionTest, LaSuppressionRefuseeLeDitEtSansLigneChoisieNeDemandeRienDePlus)
{
  IPtr<TMessagesEssai> LMessages = Creer<TMessagesEssai>();
  IPtr<TPileGestionMessageSimple> LPile = Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LMessages.get()));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(LPile.get())));
  TListeSelec* L = Liste({cSelecSupprPoubelle, cSelecAvecMultiSelection});
  L->SetLignesSelectionnees({1, 2});
  FContenu.AutoriserSupprimer = false;
  L->BoutonPoubelleClick(nullptr);
  EXPECT_EQ(LMessages->Boites, (Journal{"Suppression impossible !|La sélection ne peut pas être supprimée."}));
  EXPECT_EQ(FContenu.Questions, (Journal{"AutoriserSuppression 2"}));

  FContenu.AutoriserSupprimer = true;
  FContenu.Questions.clear();
  FConteneur.Journal.clear();
  L->SetLignesSelectionnees({});
  L->SupprimerSelection();
  EXPECT_EQ(FContenu.Questions, (Journal{"AutoriserSuppression 0"}));
  EXPECT_EQ(FConteneur.Actions(), (Journal{"E0"}));

  FContenu.Questions.clear();
  FConteneur.Journal.clear();
  L->SetLignesSelectionnees({0, 3});
  L->SupprimerSelection();
  EXPECT_EQ(FContenu.Questions, (Journal{"AutoriserSuppression 2", "ConfirmerSuppression", "Supprimer 2"}));
  EXPECT_EQ(FConteneur.Actions(), (Journal{"M2:-", "E0"}));
  EXPECT_EQ(FContenu.Chargements, 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

TEST_F(ListeSelecEditionTest, LaLectureSeuleBloqueEditionCreationSuppressionEtDeplacement)
{
  TListeSelec* L = Liste({cSelecLectureSeule, cSelecEditableDoubleClic, cSelecEditableCrayon, cSelecSupprPoubelle,
                          cSelecSupprAvecInfoFantome, cSelecAvecLigneNouveau, cSelecAvecBoutonsFleches, cSelecDropAvecInfoFantome});
  L->SetLignesSelectionnees({1});
  int32_t LLigne = 1;
  EXPECT_FALSE(L->EditerCellule(LLigne, 0, true));
  L->BoutonCrayonClick(nullptr);
  EXPECT_FALSE(L->EditerCelluleCreation(0, true));
  EXPECT_FALSE(L->ListeChoixSurRequeteCreation(nullptr, TListCoord::Create(1, 0)));
  L->BoutonPoubelleClick(nullptr);
  L->SupprimerSelection();
  L->ListeChoixSurSuppression(nullptr);
  EXPECT_FALSE(L->ListeChoixSurRequeteSuppression(nullptr, TListCoord::Create(1, 2)));
  L->BoutonFlecheClick(nullptr, 1);
  bool LBas = true, LHaut = true;
  L->EtatBoutonsFleches(nullptr, LBas, LHaut);
  EXPECT_FALSE(LBas);
  EXPECT_FALSE(LHaut);
  TDragControlVarne LDrag(L->ListeChoix(), dlaChangerPosition);
  EXPECT_FALSE(L->ListeChoixDragCreate(L->ListeChoix(), TListCoord::Create(1, L->GetRangVue(1)), &LDrag));
  L->ListeChoixOnDropInfos(nullptr, &LDrag, dtiExchangePos, TListCoord::Create(1, L->GetRangVue(1)),
                           TListCoord::Create(1, L->GetRangVue(3)));
  EXPECT_FALSE(L->EstCelluleEditable(0, 1));
  EXPECT_FALSE(BoutonActif(L, bPoubelle));
  EXPECT_FALSE(BoutonActif(L, bCrayon));
  EXPECT_TRUE(FConteneur.Modifications().empty());
  // The content was never asked to act.
  for (const std::string& q : FContenu.Questions)
    for (const char* LAction : {"Editer", "Supprimer", "Deplacer", "Creation"})
      EXPECT_NE(q.rfind(LAction, 0), 0u) << q;
}

TEST_F(ListeSelecEditionTest, LesFlechesDeplacentLaLigneEtLesCochesLaSuivent)
{
  FContenu.Initiales = {1};
  TListeSelec* L = Liste({cSelecAvecCheck, cSelecAvecBoutonsFleches});
  L->SetLignesSelectionnees({1});
  L->BoutonFlecheClick(nullptr, 1);
  EXPECT_EQ(FContenu.Questions, (Journal{"Deplacer 1 2"}));
  EXPECT_EQ(EnVecteur(L->GetLignesCochees()), (Lignes{2}));
  EXPECT_EQ(EnVecteur(L->GetLignesSelectionnees()), (Lignes{2}));
  EXPECT_EQ(FConteneur.Modifications(), (Journal{"M3:-"}));
  EXPECT_EQ(FContenu.Chargements, 1);

  // A move the content refuses changes nothing and is told to no one.
  FContenu.RefuserDeplacement = true;
  FContenu.Questions.clear();
  FConteneur.Journal.clear();
  L->BoutonFlecheClick(nullptr, -1);
  EXPECT_EQ(FContenu.Questions, (Journal{"Deplacer 2 1"}));
  EXPECT_TRUE(FConteneur.Actions().empty());
  EXPECT_EQ(EnVecteur(L->GetLignesCochees()), (Lignes{2}));
  EXPECT_EQ(FContenu.Chargements, 1);
}

TEST_F(ListeSelecEditionTest, LaFlecheDuHautEstInactiveSurLaPremiereLigneEtCelleDuBasSurLaDerniere)
{
  TListeSelec* L = Liste({cSelecAvecBoutonsFleches});
  struct Cas
  {
    int32_t Ligne;
    bool Bas, Haut;
  };
  for (const Cas c : {Cas{0, true, false}, Cas{2, true, true}, Cas{4, false, true}}) {
    L->SetLignesSelectionnees({c.Ligne});
    bool LBas = false, LHaut = false;
    L->EtatBoutonsFleches(nullptr, LBas, LHaut);
    EXPECT_EQ(LBas, c.Bas) << c.Ligne;
    EXPECT_EQ(LHaut, c.Haut) << c.Ligne;
  }
  // Line 0 moved up asks the content for the line before it, and nothing moves.
  L->SetLignesSelectionnees({0});
  L->BoutonFlecheClick(nullptr, 0);
  EXPECT_EQ(FContenu.Questions, (Journal{"Deplacer 0 -1"}));
  EXPECT_TRUE(FConteneur.Modifications().empty());
}

TEST_F(ListeSelecEditionTest, UnGlisserDeposerEchangeLesLignesEtNommeCeQuIlPorte)
{
  FContenu.Initiales = {1};
  TListeSelec* L = Liste({cSelecAvecCheck, cSelecAvecBoutonsFleches, cSelecDropAvecInfoFantome});
  const TListCoord LOrigine = TListCoord::Create(1, L->GetRangVue(1));
  const TListCoord LDestination = TListCoord::Create(1, L->GetRangVue(3));
  TDragControlVarne LDrag(L->ListeChoix(), dlaDeplacement);
  EXPECT_TRUE(L->ListeChoixDragCreate(L->ListeChoix(), LOrigine, &LDrag));
  L->ListeChoixDragInfos(nullptr, &LDrag, dsDragMove, LOrigine, LDestination);
  EXPECT_TRUE(LDrag.AcceptDrag());
  EXPECT_EQ(LDrag.LookDragAction(), dlaChangerPosition);
  EXPECT_EQ(LDrag.OverlayLine, dlpTop);
  L->ListeChoixDragInfos(nullptr, &LDrag, dsDragMove, LDestination, LOrigine);
  EXPECT_EQ(LDrag.OverlayLine, dlpBottom);
  L->ListeChoixOnDropInfos(nullptr, &LDrag, dtiExchangePos, LOrigine, LDestination);
  EXPECT_EQ(FContenu.Questions, (Journal{"Deplacer 1 3"}));
  EXPECT_EQ(EnVecteur(L->GetLignesCochees()), (Lignes{3}));
  EXPECT_EQ(FConteneur.Actions(), (Journal{"E1", "E0", "M3:-"}));

  // The title: the content's, else the text of the deletion, else the list's own.
  struct Cas
  {
    std::string Contenu, Fantome, Titre;
  };
  for (const Cas& c : {Cas{"Élève", "x", "Élève"}, Cas{"", "Deux élèves", "Deux élèves"}, Cas{"", "", "Sélection"}}) {
    FContenu.TitreGlisser = c.Contenu;
    FContenu.TexteFantome = c.Fantome;
    (void)L->ListeChoixSurRequeteSuppression(nullptr, LOrigine);
    EXPECT_EQ(L->ListeChoixDragTitle(nullptr, LOrigine.X, LOrigine.Y), c.Titre);
  }
}

TEST_F(ListeSelecEditionTest, LesBoutonsSuiventLaSelectionEtLesCellulesEditables)
{
  TListeSelec* L = Liste({cSelecEditableCrayon, cSelecSupprPoubelle});
  L->SetLignesSelectionnees({});
  L->MettreAJourBoutons();
  EXPECT_FALSE(BoutonActif(L, bPoubelle));
  EXPECT_FALSE(BoutonActif(L, bCrayon));
  L->SetLignesSelectionnees({2});
  L->MettreAJourBoutons();
  EXPECT_TRUE(BoutonActif(L, bPoubelle));
  EXPECT_TRUE(BoutonActif(L, bCrayon));
  // No displayed column is editable any more: the pencil has nothing to edit.
  L->DefinirEnsemblesColonnes({}, {});
  L->MettreAJourBoutons();
  EXPECT_TRUE(BoutonActif(L, bPoubelle));
  EXPECT_FALSE(BoutonActif(L, bCrayon));
}

TEST_F(ListeSelecEditionTest, UneExceptionEstOfferteAuContenuSelonLActionEtSinonContinueApresLaFinDeLEdition)
{
  struct Cas
  {
    int32_t Operation;
    bool Traitee;
  };
  for (const Cas c : {Cas{cOperationSelecEdition, true}, Cas{cOperationSelecEdition, false}, Cas{cOperationSelecCreation, true},
                      Cas{cOperationSelecCreation, false}, Cas{cOperationSelecSuppression, true}, Cas{cOperationSelecSuppression, false}}) {
    TListeSelec* L = Liste({cSelecEditableDoubleClic, cSelecAvecLigneNouveau, cSelecSupprPoubelle});
    L->SetLignesSelectionnees({1});
    FContenu.Exception = c.Operation;
    FContenu.TraiterExceptions = c.Traitee;
    auto LAction = [&]() {
      int32_t LLigne = 1;
      if (c.Operation == cOperationSelecEdition)
        EXPECT_FALSE(L->EditerCellule(LLigne, 0, true));
      else if (c.Operation == cOperationSelecCreation)
        EXPECT_FALSE(L->EditerCelluleCreation(0, true));
      else
        L->SupprimerSelection();
    };
    if (c.Traitee)
      EXPECT_NO_THROW(LAction()) << c.Operation;
    else
      EXPECT_THROW(LAction(), std::runtime_error) << c.Operation;
    EXPECT_EQ(FContenu.Questions.back(), "Exception " + std::to_string(c.Operation));
    EXPECT_EQ(FConteneur.Actions().back(), "E0") << c.Operation;
    EXPECT_TRUE(FConteneur.Modifications().empty()) << c.Operation;
    FContenu.Exception = -1;
  }
}
}  // namespace
