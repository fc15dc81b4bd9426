// The title panel: levels and height, the standard buttons, the separator rules, the shrinking
// of the side zones, the widths the user gives, and the expand control.
#include <gtest/gtest.h>

#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// Checks how a title panel sizes itself and arranges its buttons, separators, side zones, expand
// control and help button. The fixture gives each test a new title 400 wide on a shown form, and
// its Controle helper makes panels that have an owner but no parent, leaving their placement to
// the title. A change to the content or the width shows in the positions only after a layout, so
// tests call Disposer between changing and reading. Events are counted by small local listeners
// that hold a pointer to a counter in the test and must live as long as clicks can reach them.
class PanneauTitre : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 300);
    FTitre = Creer<TVnPanelTitre>(FFiche);
    FTitre->SetBounds(0, 0, 400, 26);
    FTitre->SetParent(FFiche);
    FFiche->Show();
  }
  TPanel* Controle(int ALargeur)
  {
    auto* p = Creer<TPanel>(FFiche);
    p->SetBounds(0, 0, ALargeur, 20);
    return p;
  }
  // Requests a layout and carries it out at once, so that positions can be read on the next line
  // without running messages.
  void Disposer()
  {
    FTitre->DemanderDisposition();
    FTitre->Disposer();
  }
  TVnPanelTitre* FTitre = nullptr;
};
}  // namespace

TEST_F(PanneauTitre, NiveauxEtHauteur)
{
  EXPECT_EQ(FTitre->GetNiveauTitre(), TT_Principal);
  EXPECT_EQ(FTitre->GetHeight(), 26) << "22 and 4 more for the main level";
  EXPECT_EQ(FTitre->GetColor(), TColor(0xDCDBD9));
  FTitre->SetHeight(60);
  EXPECT_EQ(FTitre->GetHeight(), 26) << "the height is the level's";
  const struct
  {
    TypeTitre Niveau;
    TColor Fond;
    bool Gras;
  } LCas[] = {
    {TT_Secondaire, CouleurFondPanneau(), true}, {TT_PiedDePage, TColor(0xE2E2E2), false}, {TT_SecondaireSkin, TColor(0x00D7FF), true}};
  // The same title goes through the levels in turn, so each case also shows that nothing of the
  // previous level's height, colour or bold is left behind.
  for (const auto& c : LCas) {
    FTitre->SetNiveauTitre(c.Niveau);
    EXPECT_EQ(FTitre->GetHeight(), 22) << static_cast<int>(c.Niveau);
    EXPECT_EQ(FTitre->GetColor(), c.Fond) << static_cast<int>(c.Niveau);
    EXPECT_EQ(FTitre->GetFont().GetStyle().Contient(fsBold), c.Gras) << static_cast<int>(c.Niveau);
  }
  FTitre->SetNiveauTitre(TT_CommandesApplication);
  FTitre->SetHeight(40);
  EXPECT_EQ(FTitre->GetHeight(), 40) << "the application commands keep a free height";
}

TEST_F(PanneauTitre, BoutonsStandard)
{
  FTitre->SetBouton(btAide, true);
  FTitre->SetBouton(btPhoto, true);
  FTitre->SetBouton(btBasculeCours, true);
  ASSERT_TRUE(FTitre->GetBouton(btAide));
  EXPECT_EQ(FTitre->Bouton(btAide)->GetHint(), "Aide");
  EXPECT_EQ(FTitre->Bouton(btAide)->GetGroupIndex(), 0) << "plain button";
  EXPECT_EQ(FTitre->Bouton(btPhoto)->GetGroupIndex(), 2) << "toggles take their index";
  EXPECT_EQ(FTitre->Bouton(btPhoto)->GlyphePrincipal().FCodeChar, 0xE9DAu);
  EXPECT_FALSE(FTitre->Bouton(btBasculeCours)->EstEnfonce());
  Disposer();
  // The group ends 5 pixels before the right edge, at 395. The buttons follow their index and not
  // the order in which they were added, since btAide was added first and still stands last.
  EXPECT_EQ(FTitre->Bouton(btAide)->GetLeft() + FTitre->Bouton(btAide)->GetWidth(), 400 - 5) << "rightmost: highest index";
  EXPECT_LT(FTitre->Bouton(btBasculeCours)->GetLeft(), FTitre->Bouton(btPhoto)->GetLeft());

  int LBascules = 0;
  struct TEcoute
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LEcoute{&LBascules};
  FTitre->OnBasculeCoursClick = TNotifyEvent(&LEcoute, &TEcoute::Clic);
  // The click turns the property from true to false and raises the event once. The button was up
  // at the start and is up again when the property is set back to true.
  FTitre->Bouton(btBasculeCours)->Click();
  EXPECT_FALSE(FTitre->GetAfficherCoursSelection());
  EXPECT_EQ(LBascules, 1);
  FTitre->SetAfficherCoursSelection(true);
  EXPECT_FALSE(FTitre->Bouton(btBasculeCours)->EstEnfonce());
  FTitre->SetBouton(btAide, false);
  EXPECT_FALSE(FTitre->GetBouton(btAide));
}

TEST_F(PanneauTitre, UnSeulSeparateurEntreDeuxControles)
{
  TTitleSep* s1 = FTitre->AjouterSeparateur(0);
  TPanel* a = Controle(40);
  // The result is the position within the zone, and separators count: s1 holds 0, so the panel
  // gets 1.
  ASSERT_EQ(FTitre->AjouterControle(a, 0, 5), 1);
  TTitleSep* s2 = FTitre->AjouterSeparateur(0);
  TTitleSep* s3 = FTitre->AjouterSeparateur(0);
  TPanel* b = Controle(40);
  FTitre->AjouterControle(b, 0, 5);
  TTitleSep* s4 = FTitre->AjouterSeparateur(0);
  // A refused call returns -1 and leaves the zones alone, so zone 0 still reads s1, a, s2, s3, b,
  // s4 for the layout below.
  EXPECT_EQ(FTitre->AjouterControle(a, 1, 5), -1) << "already placed";
  EXPECT_EQ(FTitre->AjouterControle(Controle(10), 3, 5), -1) << "no such zone";
  EXPECT_EQ(FTitre->AjouterControle(nullptr, 0, 5), -1);
  Disposer();
  EXPECT_FALSE(s1->GetVisible()) << "never first";
  EXPECT_TRUE(s2->GetVisible());
  EXPECT_FALSE(s3->GetVisible()) << "never two in a row";
  EXPECT_FALSE(s4->GetVisible()) << "never last";
  EXPECT_EQ(s2->GetWidth(), 1);
  EXPECT_EQ(s2->GetHeight(), FTitre->GetHeight() - 2);

  // Separators are judged again at each layout against what is visible then. With b hidden, s2 has
  // only s3 and s4 behind it.
  b->Hide();
  Disposer();
  EXPECT_FALSE(s2->GetVisible()) << "nothing visible after it";
}

TEST_F(PanneauTitre, RapportDeReductionDesZonesLaterales)
{
  TPanel* a = Controle(100);
  TPanel* b = Controle(60);
  // The space wanted is 100 + 10 for a and 60 + 10 for b, 180 in all. In a title 90 wide the ratio
  // is one half, giving 50 and 30.
  FTitre->AjouterControle(a, 0, 10);
  FTitre->AjouterControle(b, 1, 10);
  FTitre->SetCaption("Utilisateurs");
  FTitre->SetWidth(90);
  Disposer();
  EXPECT_EQ(a->GetWidth(), 50) << "90 / 180";
  EXPECT_EQ(b->GetWidth(), 30);
  EXPECT_TRUE(FTitre->RectCaption().IsEmpty()) << "no room for the caption";

  auto* LBouton = Creer<TVnFlatBoutonImage>(FFiche);
  LBouton->SetBounds(0, 0, 20, 20);
  // The flat button adds 20 to the space wanted, 200 in all, but is not shrunk itself. At a width
  // of 100 the ratio is again one half for the two panels.
  FTitre->AjouterControle(LBouton, 0, 0);
  FTitre->SetWidth(100);
  Disposer();
  EXPECT_EQ(a->GetWidth(), 50) << "100 / 200";
  EXPECT_EQ(b->GetWidth(), 30);
  EXPECT_EQ(LBouton->GetWidth(), 20) << "flat buttons keep their width";

  // Shrinking is not lasting: 400 is more than the 200 wanted, so a gets its full 100 back. The
  // title therefore works from a remembered width and not from the current one.
  FTitre->SetWidth(400);
  Disposer();
  EXPECT_EQ(a->GetWidth(), 100);
  EXPECT_FALSE(FTitre->RectCaption().IsEmpty()) << "every control fits: the caption has room";
  EXPECT_EQ(FTitre->RectCaption().Left, 5);
  EXPECT_LE(FTitre->RectCaption().Right, a->GetLeft());
}

TEST_F(PanneauTitre, LargeurDonneeParLUtilisateurEtCommandesApplication)
{
  TPanel* a = Controle(100);
  TPanel* b = Controle(60);
  FTitre->AjouterControle(a, 0, 10);
  FTitre->AjouterControle(b, 0, 10);
  Disposer();
  // A width changed from outside between two layouts becomes the control's new default, unlike a
  // width the title itself has reduced.
  a->SetWidth(70);
  Disposer();
  EXPECT_EQ(FTitre->Zone(0)[0]->FDefaultWidth, 70);
  EXPECT_EQ(a->GetWidth(), 70);
  // Each control has its own gap of 10 before it, so b starts at 90.
  EXPECT_EQ(b->GetLeft(), 10 + 70 + 10);

  FTitre->SetNiveauTitre(TT_CommandesApplication);
  // The controls want 70 + 60 and two gaps of 10, so 150. At another level a width of 90 would
  // reduce them to 42 and 36.
  FTitre->SetWidth(90);
  Disposer();
  EXPECT_EQ(a->GetWidth(), 70) << "never shrunk";
  EXPECT_EQ(b->GetWidth(), 60);
}

TEST_F(PanneauTitre, ControleDeploye)
{
  FTitre->SetAlign(alTop);
  auto* LVolet = Creer<TPanel>(FFiche);
  // Starts unaligned and away from the title, so both the alignment and the place under the title
  // have to come from SetExpandControl.
  LVolet->SetBounds(0, 100, 400, 80);
  LVolet->SetParent(FFiche);
  int LRepli = 0;
  struct TEcoute
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LEcoute{&LRepli};
  FTitre->OnCollapse = TNotifyEvent(&LEcoute, &TEcoute::Clic);
  FTitre->SetExpandControl(LVolet);
  ASSERT_EQ(FTitre->GetExpandControl(), LVolet);
  EXPECT_TRUE(FTitre->GetExpanded());
  EXPECT_EQ(LVolet->GetAlign(), alTop) << "corrected";
  EXPECT_EQ(LVolet->GetTop(), FTitre->GetTop() + FTitre->GetHeight());
  EXPECT_EQ(FTitre->BoutonExpand()->GlyphePrincipal().FCodeChar, 0xE95Du);
  EXPECT_EQ(FTitre->BoutonExpand()->GlypheEnfonce().FCodeChar, 0xE96Cu);

  FTitre->SetExpanded(false);
  EXPECT_FALSE(LVolet->GetVisible());
  EXPECT_EQ(LRepli, 1);

  // A pane can be expanded by one title only, and it must have the same parent as that title. A
  // refused control leaves the expand control null.
  auto* LAutre = Creer<TVnPanelTitre>(FFiche);
  LAutre->SetParent(FFiche);
  LAutre->SetExpandControl(LVolet);
  EXPECT_EQ(LAutre->GetExpandControl(), nullptr) << "already expanded by a sibling";
  auto* LAilleurs = Creer<TPanel>(FFiche);
  LAilleurs->SetParent(LVolet);
  LAutre->SetExpandControl(LAilleurs);
  EXPECT_EQ(LAutre->GetExpandControl(), nullptr) << "another parent";

  // Giving the pane up removes the expand button and ends the claim on the pane, so the sibling
  // refused earlier can now take it.
  FTitre->SetExpandControl(nullptr);
  EXPECT_EQ(FTitre->BoutonExpand(), nullptr);
  LAutre->SetExpandControl(LVolet);
  EXPECT_EQ(LAutre->GetExpandControl(), LVolet);
}

TEST_F(PanneauTitre, BoutonsSupplementaires)
{
  TVnBoutonTitre* a = FTitre->AjouterBouton(-1, "a");
  // Position 0 puts b in front of a, which was added before it with -1.
  TVnBoutonTitre* b = FTitre->AjouterBouton(0, "b");
  EXPECT_EQ(FTitre->BoutonsSupplementaires(), (std::vector<TVnBoutonTitre*>{b, a}));
  // The new index is one above the highest the added buttons use: 1 while none is set, then 5 once
  // a has 4.
  EXPECT_EQ(FTitre->NouveauGroupIndex(), 1);
  a->SetGroupIndex(4);
  EXPECT_EQ(FTitre->NouveauGroupIndex(), 5);
  EXPECT_EQ(FTitre->AjouterControle(a, 0, 5), -1) << "a title button of this title";
  FTitre->SupprimerBouton("b");
  EXPECT_EQ(FTitre->BoutonsSupplementaires(), std::vector<TVnBoutonTitre*>{a});
}

// What the title lays out itself: its own buttons and the controls placed in its zones; a child
// merely parented in it is not.
TEST_F(PanneauTitre, ControlesGeresParLeTitre)
{
  FTitre->SetBouton(btAide, true);
  TVnBoutonTitre* LSupplementaire = FTitre->AjouterBouton(-1, "a");
  TPanel* LPlace = Controle(40);
  // Positions are counted for each zone separately, so the first control of zone 1 gets 0.
  ASSERT_EQ(FTitre->AjouterControle(LPlace, 1, 5), 0);
  TPanel* LSeulementParente = Controle(40);
  LSeulementParente->SetParent(FTitre);
  struct Cas
  {
    const char* Nom;
    const TControl* Controle;
    bool Gere;
  };
  // The null case must simply answer false, so a caller may pass a control it has not found.
  for (const Cas& c :
       {Cas{"placé", LPlace, true}, Cas{"seulement parenté", LSeulementParente, false},
        Cas{"bouton du titre", FTitre->Bouton(btAide), true}, Cas{"bouton ajouté", LSupplementaire, true}, Cas{"aucun", nullptr, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FTitre->ControleGere(c.Controle), c.Gere);
  }
}

namespace
{
class TFichesAideEssai : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TFichesAideEssai, TObjetInterfacable, IMonsieurFiche)
public:
  // Shows nothing and answers at once, so a click on the help button cannot block the test. The
  // identifier is kept as proof that the click came here.
  int AfficherFiche(const std::string& AIdentifiant) override
  {
    Montrees.push_back(AIdentifiant);
    return mrOk;
  }
  std::string TitreFiche(const std::string& AIdentifiant) override { return "Fiche " + AIdentifiant; }
  std::vector<std::string> Montrees;
};
}  // namespace

TEST_F(PanneauTitre, IdentifiantAideParLeServiceDesFiches)
{
  int LAides = 0;
  struct TEcoute
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LEcoute{&LAides};
  FTitre->OnAideClick = TNotifyEvent(&LEcoute, &TEcoute::Clic);
  FTitre->SetIdentifiantAide("utilisateurs");
  EXPECT_FALSE(FTitre->GetBouton(btAide)) << "no help-sheet service: no button";

  // The test keeps the concrete type because the interface gives no access to Montrees.
  IPtr<TFichesAideEssai> LFiches(Creer<TFichesAideEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IMonsieurFiche::IID}, IPtr<IMonsieurFiche>(LFiches.get()));
  // The identifier is the same as before, and yet the button now appears: the service is looked up
  // each time it is set, not only when it changes.
  FTitre->SetIdentifiantAide("utilisateurs");
  ASSERT_TRUE(FTitre->GetBouton(btAide));
  EXPECT_EQ(FTitre->Bouton(btAide)->GetHint(), "Fiche utilisateurs");
  FTitre->Bouton(btAide)->Click();
  EXPECT_EQ(LFiches->Montrees, std::vector<std::string>{"utilisateurs"});
  EXPECT_EQ(LAides, 0) << "the sheet, not the event";
  // The button can be removed while the identifier stays, and setting the identifier again brings
  // it back.
  FTitre->SetBouton(btAide, false);
  EXPECT_FALSE(FTitre->GetBouton(btAide));
  FTitre->SetIdentifiantAide("utilisateurs");
  EXPECT_TRUE(FTitre->GetBouton(btAide)) << "created again";
  // The button stays when the service goes, and the choice between sheet and event is made at the
  // click. The dictionary is shared by the process, so the removal also keeps this service out of
  // later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  FTitre->Bouton(btAide)->Click();
  EXPECT_EQ(LAides, 1) << "without the service: the event";
}
