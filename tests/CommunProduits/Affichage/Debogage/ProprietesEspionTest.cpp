// The inspector's property view over a test form: the editors it fills and enables for the
// selected control, the property lines and anomalies, and the table they make.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "CommunProduits/Affichage/Debogage/ListeInfosControle.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The value of a property line, "" when the list has none by that name.
std::string Valeur(const TListeInfosControle& AInfos, const std::string& ANom)
{
  // A name is padded to 13 characters and followed by " : ", so the value starts at position 16. A
  // line with nothing after that gives "" as well, and anomalies are skipped, so a property
  // reported as an anomaly reads as absent here.
  for (const TypeLigneInfo& l : AInfos.Lignes())
    if (!l.Anomalie && l.Texte.size() > 16 && l.Texte.substr(0, 16).find(ANom + " : ") != std::string::npos)
      return l.Texte.substr(16);
  return {};
}
// Matches the start of the text only, so a caller may leave out the end of a long message.
bool AAnomalie(const TListeInfosControle& AInfos, const std::string& ADebut)
{
  return std::any_of(AInfos.Lignes().begin(), AInfos.Lignes().end(),
                     [&](const TypeLigneInfo& l) { return l.Anomalie && l.Texte.rfind(ADebut, 0) == 0; });
}

// A panel holding a button and a label; a client-aligned panel beside.
class ProprietesEspion : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The names are given because the tests read them back, in the name editor, the owner text and
    // the choice of editable text.
    FFiche->SetName("FicheInspectee");
    FPanneau = Ajouter<TPanel>(FFiche, Rect(10, 10, 210, 110));
    FPanneau->SetName("Panneau");
    FBouton = Ajouter<TButton>(FPanneau, Rect(5, 5, 85, 30));
    FBouton->SetName("Bouton");
    FBouton->SetCaption("Valider");
    FLabel = Ajouter<TVnLabel>(FPanneau, Rect(5, 40, 85, 60));
    FLabel->SetName("Libelle");
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // Freed here because it was created without an owner, and before the form whose controls it
    // shows.
    if (FEspion)
      FEspion->Free();
    FichePrincipaleEssai::TearDown();
  }
  void Ouvrir()
  {
    // Default options and no index path of its own, unlike the debug panel's fixture, so the
    // module names come from the index the inspector finds by itself.
    FEspion = Creer<TFicheEspionStructureF11>(nullptr, TypeOptionsEspionF11{}, FBouton, FBouton);
    FEspion->Show();
    ASSERT_TRUE(AttendreQue([&] { return FEspion->Arbre()->GetNombreNoeuds() > 0; }));
  }
  void Selectionner(TControl* AControle)
  {
    FEspion->Arbre()->SelectionnerNoeud(FEspion->NoeudDe(AControle));
    // Reads the control again even when its node was already the selected one, as when a test
    // changes FBouton and selects it a second time.
    FEspion->RefreshInfos();
  }
  bool Actif(const char* ANom) const { return FEspion->Editeur(ANom)->GetEnabled(); }
  // The cast is unchecked: the name must be that of a numeric editor.
  double Nombre(const char* ANom) const { return static_cast<TVnNumericEdit*>(FEspion->Editeur(ANom))->GetValue(); }
  std::string Texte(const char* ANom) const { return FEspion->Editeur(ANom)->GetText(); }
  TPanel* FPanneau = nullptr;
  TButton* FBouton = nullptr;
  TVnLabel* FLabel = nullptr;
  TFicheEspionStructureF11* FEspion = nullptr;
};
}  // namespace

TEST_F(ProprietesEspion, ActivationParAlignement)
{
  Ouvrir();
  struct Cas
  {
    TAlign Align;
    bool Left, Top, Width, Height;
  };
  // What the alignment decides is locked: alTop and alBottom fix the left and the width, alLeft
  // and alRight the top and the height, alClient all four. alCustom leaves everything open, like
  // alNone.
  for (const Cas& c : {Cas{alNone, true, true, true, true}, Cas{alTop, false, true, false, true}, Cas{alBottom, false, true, false, true},
                       Cas{alLeft, true, false, true, false}, Cas{alRight, true, false, true, false},
                       Cas{alClient, false, false, false, false}, Cas{alCustom, true, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.Align));
    FBouton->SetAlign(c.Align);
    Selectionner(FBouton);
    EXPECT_EQ(Actif("EdLeft"), c.Left);
    EXPECT_EQ(Actif("EdTop"), c.Top);
    EXPECT_EQ(Actif("EdWidth"), c.Width);
    EXPECT_EQ(Actif("EdHeight"), c.Height);
    EXPECT_EQ(Actif("CBAlignWithMargins"), c.Align != alNone);
    // Three outcomes: the real anchors without alignment, the word "Align" when an alignment takes
    // over, and no ordinary line at all for alCustom.
    EXPECT_EQ(Valeur(FEspion->Infos(), "Anchors"), c.Align == alNone ? "akLeft,akTop" : (c.Align == alCustom ? "" : "Align"));
  }
}

TEST_F(ProprietesEspion, IdentiteEtControleNonFenetre)
{
  Ouvrir();
  Selectionner(FLabel);
  EXPECT_EQ(Texte("EdName"), "Libelle");
  // the modules from the build tree's source index
  EXPECT_EQ(Texte("EdUnit"), "Plateforme/Vcl/Forms");
  EXPECT_EQ(Texte("EdClassUnit"), "CommunProduits/Affichage/Fiches/VnLabel");
  // The owner is shown as its name, a space, a colon and its class.
  EXPECT_EQ(Texte("EdOwner"), "FicheInspectee :TForm");
  EXPECT_EQ(Texte("EdClassName"), ChaineHeritage(FLabel, "TControl"));
  // a label has no window: no tab order, no handle, no padding, no double buffering
  EXPECT_EQ(Valeur(FEspion->Infos(), "TabOrder"), "");
  EXPECT_EQ(Valeur(FEspion->Infos(), "Handle"), "");
  for (const char* n : {"EdPdLeft", "EdPdTop", "EdPdRight", "EdPdBottom"}) {
    EXPECT_FALSE(Actif(n)) << n;
    // Disabled is not enough: the editors must also read zero, so that no padding from another
    // control stays on view.
    EXPECT_EQ(Nombre(n), 0) << n;
  }
  EXPECT_FALSE(Actif("CBDoubleBuffered"));
  EXPECT_FALSE(Actif("CBHScroll"));
  EXPECT_TRUE(Actif("CBAutosize"));
  // the caption is empty: the grey placeholder
  EXPECT_EQ(Texte("EdCaption"), "<pas de caption défini>");
  // The colour tells the placeholder from a real caption with the same words.
  EXPECT_EQ(FEspion->Editeur("EdCaption")->GetFont().GetColor(), clGray);

  Selectionner(FBouton);
  EXPECT_EQ(Valeur(FEspion->Infos(), "TabOrder"), std::to_string(FBouton->GetTabOrder()));
  // A windowed control does get a Handle line, here "n/a", where the label had none.
  EXPECT_EQ(Valeur(FEspion->Infos(), "Handle"), "n/a");
  EXPECT_TRUE(Actif("EdPdLeft"));
  EXPECT_EQ(Texte("EdCaption"), "Valider");
}

TEST_F(ProprietesEspion, TexteEditableSelonLeChoix)
{
  FBouton->SetHint("Enregistre");
  Ouvrir();
  Selectionner(FBouton);
  auto* LChoix = static_cast<TCustomComboBox*>(FEspion->Editeur("CBChangeString"));
  struct Cas
  {
    int Item;
    const char* Attendu;
  };
  // Item 0 comes last, when the editor holds the name, so a change that did nothing would leave
  // "Bouton" and fail.
  for (const Cas& c : {Cas{1, "Enregistre"}, Cas{2, "Bouton"}, Cas{0, "Valider"}}) {
    LChoix->SetItemIndex(c.Item);
    // The handler is called by hand, so the test does not depend on SetItemIndex raising the
    // event.
    LChoix->OnChange(LChoix);
    EXPECT_EQ(Texte("EdCaption"), c.Attendu);
  }
  // The caption is left alone: its placeholder is checked on the label in
  // IdentiteEtControleNonFenetre.
  FBouton->SetHint("");
  FBouton->SetName("");
  for (const Cas& c : {Cas{1, "<pas de hint défini>"}, Cas{2, "[PAS DE NOM]"}}) {
    LChoix->SetItemIndex(c.Item);
    LChoix->OnChange(LChoix);
    EXPECT_EQ(Texte("EdCaption"), c.Attendu);
  }
}

// Filling the view changes nothing: no editor event fires, so no font or flag is applied back.
TEST_F(ProprietesEspion, RafraichirSansEvenement)
{
  TFont LPolice = FBouton->GetFont();
  LPolice.SetSize(14);
  FBouton->SetFont(LPolice);
  FBouton->SetEnabled(false);
  // Taken before the inspector opens, so that any change made by it would show in the comparison
  // at the end.
  const int LTailleLabel = FLabel->GetFont().GetSize();
  Ouvrir();
  int LEvenements = 0;
  struct Compteur : TObject
  {
    int* N;
    void Compter(TObject*) { ++*N; }
  } LCompteur;
  LCompteur.N = &LEvenements;
  // Hooked after Ouvrir, so the first fill is not counted. Each assignment replaces the handler
  // the editor had.
  for (const char* n : {"CBEnabled", "CBVisible", "CBShowHint", "CBAutosize", "CBAlignWithMargins", "CBHScroll"})
    static_cast<TVnCheckBox*>(FEspion->Editeur(n))->OnClick = TNotifyEvent(&LCompteur, &Compteur::Compter);
  for (const char* n : {"EdFontSize", "EdLeft", "EdMgLeft", "EdPdLeft"})
    static_cast<TVnNumericEdit*>(FEspion->Editeur(n))->OnChange = TNotifyEvent(&LCompteur, &Compteur::Compter);
  Selectionner(FBouton);
  // Going back and forth between a disabled button of size 14 and the label makes the editors take
  // new values, which is when a stray event would fire.
  Selectionner(FLabel);
  EXPECT_EQ(Nombre("EdFontSize"), LTailleLabel);
  Selectionner(FBouton);
  EXPECT_EQ(LEvenements, 0);
  EXPECT_EQ(FLabel->GetFont().GetSize(), LTailleLabel);
  // If a fill were applied back, the size of one control could land on the other, so both are
  // checked, along with the disabled state set at the start.
  EXPECT_EQ(FBouton->GetFont().GetSize(), 14);
  EXPECT_EQ(Nombre("EdFontSize"), 14);
  EXPECT_FALSE(FBouton->GetEnabled());
}

TEST_F(ProprietesEspion, MargesEtBarres)
{
  FBouton->Margins().SetLeft(7);
  Ouvrir();
  Selectionner(FBouton);
  // AlignWithMargins off: the margins shown, not editable
  EXPECT_EQ(Nombre("EdMgLeft"), 7);
  EXPECT_FALSE(Actif("EdMgLeft"));
  // The margins become editable once the flag is on; the alignment makes the flag's own box
  // available, as ActivationParAlignement shows.
  FBouton->SetAlign(alTop);
  FBouton->SetAlignWithMargins(true);
  Selectionner(FBouton);
  EXPECT_TRUE(static_cast<TVnCheckBox*>(FEspion->Editeur("CBAlignWithMargins"))->GetChecked());
  EXPECT_TRUE(Actif("EdMgLeft"));

  auto* LDefilant = Ajouter<TScrollBox>(FFiche, Rect(220, 10, 300, 100));
  LDefilant->VertScrollBar().Visible = true;
  // The scroll box was added after the tree was built and has no node to select until it is
  // rebuilt.
  FEspion->ConstruireArbre();
  Selectionner(LDefilant);
  EXPECT_TRUE(Actif("CBHScroll"));
  EXPECT_TRUE(Actif("CBVScroll"));
  // Both boxes are enabled because the control has scroll bars; only the vertical one was made
  // visible, so only that box is ticked.
  EXPECT_FALSE(static_cast<TVnCheckBox*>(FEspion->Editeur("CBHScroll"))->GetChecked());
  EXPECT_TRUE(static_cast<TVnCheckBox*>(FEspion->Editeur("CBVScroll"))->GetChecked());
}

TEST(ListeInfosControle, LignesEtAnomalies)
{
  // No fixture here: the form has no owner and is freed at the end of the test, and it owns the
  // button.
  TForm* LFiche = Creer<TForm>(nullptr);
  LFiche->SetBounds(0, 0, 200, 100);
  auto* LBouton = Creer<TButton>(LFiche);
  LBouton->SetParent(LFiche);
  struct Cas
  {
    const char* Nom;
    TAnchors Ancres;
    const char* Ligne;
    bool Anomalie;
  };
  // Left and top alone make an ordinary line. Adding the right, or keeping only the bottom, turns
  // the same text into an anomaly, shown in brackets.
  for (const Cas& c :
       {Cas{"gauche et haut", {akLeft, akTop}, "akLeft,akTop", false},
        Cas{"et droite", {akLeft, akTop, akRight}, "akLeft,akTop,akRight", true}, Cas{"bas seul", {akBottom}, "akBottom", true}}) {
    SCOPED_TRACE(c.Nom);
    LBouton->SetAnchors(c.Ancres);
    // A new list for each case, because AjouterProprietes adds to what is there and an anomaly
    // from the case before would still be found.
    TListeInfosControle LInfos;
    AjouterProprietes(LInfos, LBouton);
    EXPECT_EQ(Valeur(LInfos, "Anchors"), c.Anomalie ? "" : c.Ligne);
    EXPECT_EQ(AAnomalie(LInfos, std::string("Anchors incompatible DPI ! [") + c.Ligne + "]"), c.Anomalie);
  }
  TListeInfosControle LInfos;
  LBouton->SetHint("<b>gras</b>");
  LBouton->SetShowHint(false);
  LBouton->SetConstraints({10, 5, 300, 200});
  AjouterProprietes(LInfos, LBouton);
  EXPECT_EQ(Valeur(LInfos, "ScalingFlags"), "aucun");
  EXPECT_EQ(Valeur(LInfos, "ParentFont"), "True");
  EXPECT_EQ(Valeur(LInfos, "Tag"), "0");
  // The four numbers are regrouped by direction: width from 10 to 300, height from 5 to 200. The
  // uneven spaces are part of the text.
  EXPECT_EQ(Valeur(LInfos, "Constraints"), "W(10 > 300) , H(5 > 200 )");
  // The list keeps the hint raw; it is escaped only when TableHTML builds the page.
  EXPECT_TRUE(AAnomalie(LInfos, "Hint sans ShowHint :<b>gras</b>"));
  // a hint holding markup shows as text
  const std::string LTable = LInfos.TableHTML();
  EXPECT_NE(LTable.find("&lt;b&gt;gras&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(LTable.find("<b>"), std::string::npos);

  // a form never shown has no window yet
  TListeInfosControle LFicheInfos;
  AjouterProprietes(LFicheInfos, LFiche);
  EXPECT_EQ(Valeur(LFicheInfos, "Handle"), "NOT ALLOCATED");
  LFiche->Free();
}

TEST(ListeInfosControle, TableDeuxColonnes)
{
  TListeInfosControle LInfos;
  // Three entries, an odd number, so that the last row of the table is left with a single cell.
  LInfos.AjouterLigneInfo("Tag", "4");
  LInfos.AjouterAnomalie("Rouge");
  LInfos.AjouterLigneInfo("ScalingFlags", "aucun");
  // Ten spaces and "Tag" make the 13 characters of the name column; ScalingFlags has 12 letters
  // and gets one space.
  EXPECT_EQ(LInfos.Lignes()[0].Texte, "          Tag : 4");
  // Entries fill the rows from left to right in the order added, anomalies included, so Rouge sits
  // beside Tag and the third entry starts a row that closes without a second cell.
  EXPECT_EQ(LInfos.TableHTML(),
            "<table style=\"width: 100%;\"><tr><td style=\"width: 50%;\">          Tag : 4</td>"
            "<td style=\"color: red;\">Rouge</td></tr><tr><td style=\"width: 50%;\"> ScalingFlags : aucun</td></tr>"
            "</table>");
  EXPECT_EQ(TexteScalingFlags(TScalingFlags{sfLeft, sfFont}), "sfLeft,sfFont");
}
