// The legal notices on the headless window back end: which rows a set of usage bits shows, the
// explanation for one line and for several, links and inert labels, the measured layout; and the
// built-in table held against the libraries the console's program links.
#include "AdminServeur/Application/FicheMentionsLegales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The link names of every outside library the console's program links, written by the build.
const char* const CBibliothequesLiees[] = {
#include "BibliothequesConsole.inc"
};

// Keeps the addresses the dialog would open instead of starting the desktop.
class TFicheMentionsLegalesEssai : public TFicheMentionsLegales
{
  VN_CLASSE(TFicheMentionsLegalesEssai, TFicheMentionsLegales)
public:
  using TFicheMentionsLegales::TFicheMentionsLegales;
  std::vector<std::string> FOuvertes;

protected:
  void OuvrirAdresse(const std::string& AAdresse) override { FOuvertes.push_back(AAdresse); }
};

// Three rows of each usage, one without a licence address, one without a home address.
TypeComposantsMentionsLegales TableEssai()
{
  return {
    {"Alpha", "https://alpha.example/", "(MIT License)", "https://alpha.example/licence", 1, {}},
    {"Beta", "https://beta.example/", "(zlib License)", "https://beta.example/licence", 2, {}},
    {"Gamma", "https://gamma.example/", "", "", 3, {}},
    {"Delta", "", "(BSD License)", "https://delta.example/licence", 4, {}},
  };
}

class FicheMentionsLegales : public FichePrincipaleEssai
{
protected:
  // Owned by the main form unless told: one form of a name per owner.
  TFicheMentionsLegalesEssai* Fiche(uint8_t AUsages, const std::string& ANomProduit, TypeComposantsMentionsLegales ATable = TableEssai(),
                                    bool ASansProprietaire = false)
  {
    auto* f = Creer<TFicheMentionsLegalesEssai>(ASansProprietaire ? nullptr : FFiche, std::move(ATable));
    if (AUsages)
      f->RemplirComposants(AUsages, ANomProduit);
    f->Show();
    Application->ProcessMessages();
    return f;
  }
  static std::vector<std::string> Noms(const TFicheMentionsLegales* f)
  {
    std::vector<std::string> LNoms;
    for (const TypeLigneMentionsLegales& l : f->Lignes())
      LNoms.push_back(l.LabelNom->GetCaption());
    return LNoms;
  }
  static bool EstLien(const TVnLabel* l) { return l->GetFont().GetColor() == clBlue && l->GetCursor() == crHandPoint && l->OnClick; }
  static bool EstInerte(const TVnLabel* l)
  {
    return l->GetFont().GetColor() == clBlack && !l->GetFont().GetStyle().Contient(fsUnderline) && !l->OnClick &&
      l->GetCursor() != crHandPoint;
  }
};

TEST_F(FicheMentionsLegales, LesBitsChoisissentLesLignesEtLeTexte)
{
  struct TCas
  {
    uint8_t Usages;
    const char* Produit;
    std::vector<std::string> Noms;
    const char* Explication;
  };
  const TCas LCas[] = {
    {1, "Brevane", {"Alpha", "Gamma"}, "Dans Brevane, VARNETH utilise les composants suivants :"},
    {2, "Brevane", {"Beta", "Gamma"}, "Dans Brevane, VARNETH utilise les composants suivants :"},
    {4, "Brevane", {"Delta"}, "Dans Brevane, VARNETH utilise le composant suivant :"},
    {4, "", {"Delta"}, "VARNETH utilise le composant suivant dans ses applications :"},
    {5, "", {"Alpha", "Gamma", "Delta"}, "VARNETH utilise les composants suivants dans ses applications :"},
    {7, "Junvel", {"Alpha", "Beta", "Gamma", "Delta"}, "Dans Junvel, VARNETH utilise les composants suivants :"},
    // Not filled before the show: every row, without a product name.
    {0, "", {"Alpha", "Beta", "Gamma", "Delta"}, "VARNETH utilise les composants suivants dans ses applications :"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Usages));
    TObjetPossede<TFicheMentionsLegalesEssai> f(Fiche(c.Usages, c.Produit));
    EXPECT_EQ(c.Noms, Noms(f.get()));
    EXPECT_EQ(c.Explication, f->LabelExplication()->GetCaption());
    EXPECT_EQ(c.Produit, f->NomProduit());
    EXPECT_TRUE(f->Rempli());
    EXPECT_FALSE(f->LabelModele()->GetVisible());
    EXPECT_FALSE(f->LabelInfoModele()->GetVisible());
    for (size_t i = 0; i < f->Lignes().size(); ++i) {
      EXPECT_EQ(intptr_t(i), f->Lignes()[i].LabelNom->GetTag());
      EXPECT_EQ(intptr_t(i), f->Lignes()[i].LabelInfo->GetTag());
    }
  }
}

TEST_F(FicheMentionsLegales, UnSecondRemplissageRemplaceLesLignes)
{
  TObjetPossede<TFicheMentionsLegalesEssai> f(Fiche(7, "Brevane"));
  const int LControles = f->ControlCount();
  f->RemplirComposants(1, "Brevane");
  EXPECT_EQ((std::vector<std::string>{"Alpha", "Gamma"}), Noms(f.get()));
  EXPECT_EQ(LControles - 4, f->ControlCount());
}

TEST_F(FicheMentionsLegales, TexteCaptionEtBouton)
{
  TObjetPossede<TFicheMentionsLegalesEssai> f(Fiche(7, "Brevane"));
  EXPECT_EQ("Mentions légales", f->GetCaption());
  EXPECT_EQ("Fermer", f->BtnFermer()->GetCaption());
  EXPECT_EQ(f->BtnFermer(), f->GetActiveControl());
  EXPECT_FALSE(f->GetResizeable());
  // The models: a blue, bold, underlined name, a blue licence.
  EXPECT_EQ(clBlue, f->LabelModele()->GetFont().GetColor());
  EXPECT_TRUE(f->LabelModele()->GetFont().GetStyle().Contient(fsBold));
  EXPECT_TRUE(f->LabelModele()->GetFont().GetStyle().Contient(fsUnderline));
  EXPECT_EQ(clBlue, f->LabelInfoModele()->GetFont().GetColor());
  EXPECT_FALSE(f->LabelInfoModele()->GetFont().GetStyle().Contient(fsUnderline));
}

TEST_F(FicheMentionsLegales, LiensEtLabelsInertes)
{
  TObjetPossede<TFicheMentionsLegalesEssai> f(Fiche(7, "Brevane"));
  const auto& L = f->Lignes();
  ASSERT_EQ(4u, L.size());
  // Alpha: both links, a bold underlined name.
  EXPECT_TRUE(EstLien(L[0].LabelNom));
  EXPECT_TRUE(L[0].LabelNom->GetFont().GetStyle().Contient(fsBold));
  EXPECT_TRUE(L[0].LabelNom->GetFont().GetStyle().Contient(fsUnderline));
  EXPECT_TRUE(EstLien(L[0].LabelInfo));
  EXPECT_EQ("(MIT License)", L[0].LabelInfo->GetCaption());
  // Gamma has no licence: an empty black label that does nothing. Delta has no home page.
  EXPECT_TRUE(EstLien(L[2].LabelNom));
  EXPECT_EQ("", L[2].LabelInfo->GetCaption());
  EXPECT_TRUE(EstInerte(L[2].LabelInfo));
  EXPECT_TRUE(EstInerte(L[3].LabelNom));
  EXPECT_TRUE(L[3].LabelNom->GetFont().GetStyle().Contient(fsBold));
  EXPECT_TRUE(EstLien(L[3].LabelInfo));

  // Clicked through the window's own mouse messages.
  Cliquer(L[0].LabelNom);
  Cliquer(L[1].LabelInfo);
  Cliquer(L[3].LabelNom);
  EXPECT_EQ((std::vector<std::string>{"https://alpha.example/", "https://beta.example/licence"}), f->FOuvertes);
  // The handlers themselves open nothing for an empty address or a sender that is no line.
  f->FOuvertes.clear();
  f->LabelInfoModeleClick(L[2].LabelInfo);
  f->LabelModeleClick(f->BtnFermer());
  f->LabelModeleClick(f->LabelModele());
  EXPECT_TRUE(f->FOuvertes.empty());
}

TEST_F(FicheMentionsLegales, LaFicheSuitLaPlusLongueLigne)
{
  TypeComposantsMentionsLegales LTable = TableEssai();
  TObjetPossede<TFicheMentionsLegalesEssai> f(Fiche(7, "Brevane", LTable));
  LTable[1].Nom = "Beta, une bibliothèque au nom bien plus long que celui des autres lignes";
  TObjetPossede<TFicheMentionsLegalesEssai> g(Fiche(7, "Brevane", LTable, true));
  EXPECT_GT(g->ClientWidth(), f->ClientWidth());
  EXPECT_EQ(f->ClientHeight(), g->ClientHeight());

  for (TFicheMentionsLegales* x : {f.get(), g.get()}) {
    const auto& L = x->Lignes();
    int LPlusADroite = 0;
    for (size_t i = 0; i < L.size(); ++i) {
      const TRect N = L[i].LabelNom->BoundsRect();
      const TRect I = L[i].LabelInfo->BoundsRect();
      // Each label as wide as its text; the licence 4 px right of the name; 4 px between lines.
      EXPECT_EQ(L[i].LabelNom->Canvas().TextWidth(L[i].Nom), N.Width());
      EXPECT_EQ(N.Right + 4, I.Left);
      EXPECT_EQ(N.Top, I.Top);
      EXPECT_EQ(x->LabelModele()->GetLeft(), N.Left);
      if (i > 0) {
        EXPECT_EQ(L[i - 1].LabelNom->BoundsRect().Bottom + 4, N.Top);
      }
      LPlusADroite = std::max(LPlusADroite, I.Right);
    }
    EXPECT_EQ(x->LabelModele()->GetTop(), L[0].LabelNom->GetTop());
    // Width: the longest line, 4 px, the left margin again and 20 px; the panel under the lines.
    EXPECT_EQ(std::max(LPlusADroite, x->LabelExplication()->BoundsRect().Right) + 4 + x->LabelModele()->GetLeft(), x->LargeurNecessaire());
    EXPECT_EQ(x->LargeurNecessaire() + 20, x->ClientWidth());
    EXPECT_EQ(L.back().LabelNom->BoundsRect().Bottom + 4 + x->PanelFermer()->GetHeight() + 16, x->HauteurNecessaire());
    EXPECT_EQ(x->HauteurNecessaire() + 5, x->ClientHeight());
    EXPECT_GE(x->PanelFermer()->GetTop(), L.back().LabelNom->BoundsRect().Bottom);
    // The close button stays 10 px from the right edge.
    EXPECT_EQ(x->PanelFermer()->ClientWidth() - 10, x->BtnFermer()->BoundsRect().Right);
  }
}

TEST_F(FicheMentionsLegales, AfficherMentionsLegalesEstModaleSurLaTableDeLaConsole)
{
  bool LVue = false;
  PendantDialogueModal<TFicheMentionsLegales>([&](TFicheMentionsLegales* f) {
    LVue = true;
    EXPECT_TRUE(f->EstModale());
    EXPECT_EQ("Brevane", f->NomProduit());
    EXPECT_EQ("Dans Brevane, VARNETH utilise les composants suivants :", f->LabelExplication()->GetCaption());
    size_t LAttendues = 0;
    for (const TypeComposantMentionsLegales& c : ComposantsMentionsLegales())
      LAttendues += (c.Usages & UsageMentionsLegalesProgramme) != 0;
    EXPECT_EQ(LAttendues, f->Lignes().size());
    Cliquer(f->BtnFermer());
  });
  AfficherMentionsLegales(UsageMentionsLegalesProgramme, "Brevane");
  EXPECT_TRUE(LVue);
}

// Every library the program links has its row, marked as linked; every row so marked names a
// library linked, so that a row outlives no library it speaks of.
TEST(ComposantsMentionsLegales, LaTableSuitLesBibliothequesLiees)
{
  const TypeComposantsMentionsLegales& LTable = ComposantsMentionsLegales();
  const std::set<std::string> LLiees(std::begin(CBibliothequesLiees), std::end(CBibliothequesLiees));
  ASSERT_GE(LLiees.size(), 10u);
  for (const std::string& LNom : LLiees) {
    SCOPED_TRACE(LNom);
    const auto LLigne = std::find_if(LTable.begin(), LTable.end(), [&](const TypeComposantMentionsLegales& c) {
      return std::find(c.NomsLiaison.begin(), c.NomsLiaison.end(), LNom) != c.NomsLiaison.end();
    });
    ASSERT_NE(LTable.end(), LLigne) << "une bibliothèque liée sans mention légale";
    EXPECT_TRUE(LLigne->Usages & UsageMentionsLegalesProgramme) << LLigne->Nom;
  }
  std::set<std::string> LNoms;
  for (const TypeComposantMentionsLegales& c : LTable) {
    SCOPED_TRACE(c.Nom);
    EXPECT_TRUE(LNoms.insert(c.Nom).second);
    EXPECT_NE(0, c.Usages & UsageMentionsLegalesTous);
    EXPECT_FALSE(c.Licence.empty());
    EXPECT_EQ(0u, c.AdresseLicence.rfind("http", 0));
    EXPECT_TRUE(c.Adresse.empty() || c.Adresse.rfind("http", 0) == 0);
    const bool LLiee = (c.Usages & UsageMentionsLegalesProgramme) != 0;
    EXPECT_EQ(LLiee, !c.NomsLiaison.empty());
    for (const std::string& n : c.NomsLiaison)
      EXPECT_TRUE(LLiees.count(n)) << n << " n'est plus liée";
  }
}
}  // namespace
