// The banner's menus in the main menu: where the ordered insertion puts an item, the parent menus
// found or made, their visibility, and their removal; then the hint and the link of the page shown
// for a server the console cannot reach.
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Serveurs/I_SaisieConnexionClient.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Vcl/ActnList.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"

namespace
{
void Rien(TObject*) {}

// A child as the test describes it: "-" a separator, "*" before the caption a command (an item
// with a handler), "+" an item with a child, a bare caption an item without handler.
TMenuItem* Item(TComponent* AProprietaire, const std::string& ADescription, int AGroupIndex)
{
  auto* i = Creer<TMenuItem>(AProprietaire);
  std::string LCaption = ADescription;
  if (!LCaption.empty() && LCaption[0] == '*') {
    LCaption.erase(0, 1);
    i->OnClick = TNotifyEvent(&Rien);
  } else if (!LCaption.empty() && LCaption[0] == '+') {
    LCaption.erase(0, 1);
    auto* f = Creer<TMenuItem>(AProprietaire);
    f->SetCaption("fils");
    i->Add(f);
  }
  i->SetCaption(LCaption);
  i->SetGroupIndex(static_cast<uint8_t>(AGroupIndex));
  return i;
}

std::vector<std::string> Captions(const TMenuItem* AParent, bool AVisiblesSeulement = false)
{
  std::vector<std::string> L;
  for (int i = 0; i < AParent->Count(); ++i)
    if (!AVisiblesSeulement || AParent->Items(i)->GetVisible())
      L.push_back(AParent->Items(i)->GetCaption() + "/" + std::to_string(AParent->Items(i)->GetGroupIndex()));
  return L;
}

TAction* Action(TComponent* AProprietaire, const std::string& ACaption, int AGroupIndex)
{
  auto* a = Creer<TAction>(AProprietaire);
  a->SetCaption(ACaption);
  a->SetGroupIndex(AGroupIndex);
  a->OnExecute = TNotifyEvent(&Rien);
  return a;
}
}  // namespace

TEST(MenusBandeau, InsertionOrdonnee)
{
  struct TCas
  {
    const char* Pourquoi;
    std::vector<std::pair<std::string, int>> Fils;
    std::string Nouveau;
    int Groupe;
    int Place;
  };
  const TCas LCas[] = {
    {"a lower group first", {{"*A", 10}, {"*B", 20}}, "*X", 15, 1},
    {"a higher group last", {{"*A", 10}, {"*B", 20}}, "*X", 30, 2},
    {"groups are bytes: 200 after 100", {{"*A", 100}}, "*X", 200, 1},
    {"groups are bytes: -1 is 255", {{"*A", 100}, {"*B", 254}}, "*X", -1, 2},
    {"a new separator before the items of its group", {{"*A", 10}, {"*B", 20}, {"*C", 20}}, "-", 20, 1},
    {"a separator of the group stays before a new command", {{"-", 20}, {"*B", 20}}, "*A", 20, 1},
    {"a new item without handler nor child first", {{"*B", 20}}, "Z", 20, 0},
    {"an existing one without handler nor child stays first", {{"Vide", 20}, {"*B", 20}}, "*A", 20, 1},
    {"captions without case", {{"*alpha", 20}, {"*Gamma", 20}}, "*beta", 20, 1},
    {"captions as the language orders them", {{"*Dossier", 20}, {"*Fichier", 20}}, "*Édition", 20, 1},
    {"an item with children counts as a command", {{"+Alpha", 20}, {"+Gamma", 20}}, "*Beta", 20, 1},
    {"after an equal caption", {{"*A", 20}, {"*B", 20}}, "*a", 20, 1},
  };
  for (const TCas& c : LCas) {
    TComponent LProprietaire;
    auto* p = Creer<TMenuItem>(&LProprietaire);
    for (const auto& [LDescription, LGroupe] : c.Fils)
      p->Add(Item(&LProprietaire, LDescription, LGroupe));
    TMenuItem* n = Item(&LProprietaire, c.Nouveau, 0);
    InsererMenuBandeau(p, n, c.Groupe);
    EXPECT_EQ(c.Place, p->IndexOf(n)) << c.Pourquoi;
    EXPECT_EQ(static_cast<uint8_t>(c.Groupe), n->GetGroupIndex()) << c.Pourquoi;
    EXPECT_EQ(static_cast<int>(c.Fils.size()) + 1, p->Count()) << c.Pourquoi;
  }
}

TEST(MenusBandeau, RechercheParCaption)
{
  TComponent LProprietaire;
  auto* p = Creer<TMenuItem>(&LProprietaire);
  p->Add(Item(&LProprietaire, "&Fichier", 1));
  p->Add(Item(&LProprietaire, "Édition", 2));
  EXPECT_EQ(p->Items(0), TrouverMenuParCaption(p, "fichier"));
  EXPECT_EQ(p->Items(0), TrouverMenuParCaption(p, "FICH&IER"));
  EXPECT_EQ(p->Items(1), TrouverMenuParCaption(p, "édition"));
  EXPECT_EQ(nullptr, TrouverMenuParCaption(p, "Fichiers"));
}

// The main menu of the window as the form has it, and a banner's requests.
class MenusBandeauAjout : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FMenu = Creer<TMainMenu>(&FProprietaire);
    TMenuItem* r = FMenu->Items();
    FFichier = Item(&FProprietaire, "&Fichier", 1);
    r->Add(FFichier);
    for (auto [c, g] :
         std::vector<std::pair<std::string, int>>{{"-", 190}, {"*Ajouter un serveur ...", 190}, {"-", 200}, {"*&Quitter", 200}})
      FFichier->Add(Item(&FProprietaire, c, g));
    r->Add(Item(&FProprietaire, "+Configuration", 10));
    r->Add(Item(&FProprietaire, "+MenuVarne", 240));
    FOuvrir = Action(&FProprietaire, "Ouvrir une base", 40);
    FFermer = Action(&FProprietaire, "Fermer la base", 40);
    FExporter = Action(&FProprietaire, "Exporter", 0);
    FComposantsAvant = FProprietaire.ComponentCount();
    FAvant = Arbre();
  }
  std::vector<TypeInfosMenus> Demandes()
  {
    return {CreerInfosMenus({"fichier"}, {}, {}, {FOuvrir, FFermer}, {{OFM_Break}, {}}),
            CreerInfosMenus({"Base", "Outils"}, {true, false}, {20, 0}, {FExporter}, {{OFM_Elevation}})};
  }
  std::string Arbre(const TMenuItem* AItem = nullptr)
  {
    const TMenuItem* i = AItem ? AItem : FMenu->Items();
    std::string L;
    for (int k = 0; k < i->Count(); ++k) {
      L += (k ? " " : "") + i->Items(k)->GetCaption() + "/" + std::to_string(i->Items(k)->GetGroupIndex());
      if (i->Items(k)->Count() && i->Items(k)->Items(0)->GetCaption() != "fils")
        L += "[" + Arbre(i->Items(k)) + "]";
    }
    return L;
  }

  TComponent FProprietaire;
  TMainMenu* FMenu = nullptr;
  TMenuItem* FFichier = nullptr;
  TAction *FOuvrir = nullptr, *FFermer = nullptr, *FExporter = nullptr;
  int FComposantsAvant = 0;
  std::string FAvant;
};

TEST_F(MenusBandeauAjout, AjoutSelonLesGroupesPuisRetrait)
{
  std::vector<TMenuItem*> LAjoutes;
  AjouterMenusBandeau(FMenu, &FProprietaire, Demandes(), 3, LAjoutes);
  // "fichier" is the form's own menu; the break of the first command puts a line before the
  // banner's group; "Base" comes after its line, between Configuration and MenuVarne.
  EXPECT_EQ("&Fichier/1[-/40 Fermer la base/40 Ouvrir une base/40 -/190 Ajouter un serveur .../190 -/200 &Quitter/200] "
            "Configuration/10 -/20 Base/20[Outils/0[Exporter/0]] MenuVarne/240",
            Arbre());
  // Made: the line and the two commands of Fichier, the line, Base, Outils and Exporter.
  ASSERT_EQ(7u, LAjoutes.size());
  TMenuItem* LBase = TrouverMenuParCaption(FMenu->Items(), "Base");
  ASSERT_NE(nullptr, LBase);
  TMenuItem* LExporter = LBase->Items(0)->Items(0);
  EXPECT_EQ(FExporter, LExporter->GetAction());
  EXPECT_EQ(3, LExporter->GetImageIndex());
  EXPECT_EQ(-1, TrouverMenuParCaption(FFichier, "Ouvrir une base")->GetImageIndex());
  // The parent menus made are visible: they show a command.
  EXPECT_TRUE(LBase->GetVisible());
  EXPECT_TRUE(LBase->Items(0)->GetVisible());

  RetirerMenusBandeau(LAjoutes);
  EXPECT_TRUE(LAjoutes.empty());
  EXPECT_EQ(FAvant, Arbre());
  // Nothing of the banner's is left behind (the items and the parents' actions are freed); the
  // banner's own actions are its.
  EXPECT_EQ(FComposantsAvant, FProprietaire.ComponentCount());
}

TEST_F(MenusBandeauAjout, BouclierSeulementAvecUnIndex)
{
  std::vector<TMenuItem*> LAjoutes;
  AjouterMenusBandeau(FMenu, &FProprietaire, Demandes(), -1, LAjoutes);
  TMenuItem* LBase = TrouverMenuParCaption(FMenu->Items(), "Base");
  ASSERT_NE(nullptr, LBase);
  EXPECT_EQ(-1, LBase->Items(0)->Items(0)->GetImageIndex());
  RetirerMenusBandeau(LAjoutes);
}

TEST_F(MenusBandeauAjout, UnMenuParentSansCommandeVisibleSeCache)
{
  std::vector<TMenuItem*> LAjoutes;
  FExporter->SetVisible(false);
  std::vector<TypeInfosMenus> LDemandes = Demandes();
  LDemandes.push_back(CreerInfosMenus({"Fichier", "Exports"}, {false, true}, {0, 250}, {FExporter}, {{}}));
  AjouterMenusBandeau(FMenu, &FProprietaire, LDemandes, -1, LAjoutes);
  // In Fichier, the line before the hidden Exports would end the menu: hidden too (and the
  // banner's first line, which would lead it).
  EXPECT_EQ(
    (std::vector<std::string>{"Fermer la base/40", "Ouvrir une base/40", "-/190", "Ajouter un serveur .../190", "-/200", "&Quitter/200"}),
    Captions(FFichier, true));
  TMenuItem* LBase = TrouverMenuParCaption(FMenu->Items(), "Base");
  ASSERT_NE(nullptr, LBase);
  // Outils shows nothing, so Base neither; its line stays, between two menus still shown.
  EXPECT_FALSE(LBase->Items(0)->GetVisible());
  EXPECT_FALSE(LBase->GetVisible());
  EXPECT_EQ((std::vector<std::string>{"&Fichier/1", "Configuration/10", "-/20", "MenuVarne/240"}), Captions(FMenu->Items(), true));

  // The command shown again: the next update of the parents' actions shows them and the line.
  FExporter->SetVisible(true);
  LBase->InitiateAction();
  EXPECT_TRUE(LBase->GetVisible());
  EXPECT_TRUE(LBase->Items(0)->GetVisible());
  EXPECT_EQ((std::vector<std::string>{"&Fichier/1", "Configuration/10", "-/20", "Base/20", "MenuVarne/240"}),
            Captions(FMenu->Items(), true));
  TrouverMenuParCaption(FFichier, "Exports")->InitiateAction();
  EXPECT_EQ("-/250", Captions(FFichier, true).at(6));
  EXPECT_EQ("Exports/250", Captions(FFichier, true).at(7));
  RetirerMenusBandeau(LAjoutes);
}

TEST(ActionVerifierFilsVisible, VisibleTantQuUnFilsEstUneCommandeVisible)
{
  struct TCas
  {
    std::vector<std::string> Fils;  // "-" a line, "x" a hidden command, other a visible one
    bool Visible;
  };
  const TCas LCas[] = {
    {{}, false}, {{"-"}, false}, {{"x"}, false}, {{"-", "x", "-"}, false}, {{"a"}, true}, {{"-", "x", "a"}, true},
  };
  for (const TCas& c : LCas) {
    TComponent LProprietaire;
    auto* LMenu = Creer<TMenuItem>(&LProprietaire);
    auto* LAction = Creer<TActionVerifierFilsVisible>(&LProprietaire, "&Outils", LMenu);
    LMenu->SetAction(LAction);
    for (const std::string& f : c.Fils) {
      auto* LFils = Creer<TMenuItem>(&LProprietaire);
      if (f == "-")
        LFils->SetCaption("-");
      else
        LFils->SetAction(Action(&LProprietaire, f, 0));
      if (f == "x")
        static_cast<TAction*>(LFils->GetAction())->SetVisible(false);
      LMenu->Add(LFils);
    }
    LAction->SetCaption("autre");
    EXPECT_TRUE(LAction->Update());
    EXPECT_EQ(c.Visible, LAction->GetVisible()) << c.Fils.size();
    EXPECT_EQ(c.Visible, LMenu->GetVisible()) << c.Fils.size();
    EXPECT_EQ("&Outils", LMenu->GetCaption());
    // Enabled and runnable whatever its children: its execute handler is empty.
    EXPECT_TRUE(LAction->GetEnabled());
    EXPECT_TRUE(LAction->Execute());
  }
}

// ---- the page of a server the console cannot reach ----

namespace
{
class TSaisieConnexionLienEssai : public TObjetInterfacable, public ISaisieConnexionClient
{
  VN_CLASSE(TSaisieConnexionLienEssai, TObjetInterfacable, ISaisieConnexionClient)
public:
  bool Saisir(const std::string& ATitre, const IPtr<IInformationApplication>&, TypeServeurAdministreADistance& AServeur,
              const std::vector<uint16_t>& APortsInterdits) override
  {
    FTitres.push_back(ATitre);
    FPortsInterdits = APortsInterdits;
    FRecu = AServeur;
    AServeur.AdresseServeur = "nouvelle.adresse";
    AServeur.PortServeur = 4100;
    return FValider;
  }
  bool FValider = true;
  std::vector<std::string> FTitres;
  std::vector<uint16_t> FPortsInterdits;
  TypeServeurAdministreADistance FRecu;
};

}  // namespace

TEST(PageServeurInaccessible, LeLienModifieLAdresseDuServeurDistant)
{
  IPtr<TListeServeursADistanceEssai> LListe(
    Creer<TListeServeursADistanceEssai>(std::vector<TypeServeurAdministreADistance>{}, std::vector<uint16_t>{21, 25}));
  TypeServeurAdministreADistance LServeur;
  LServeur.Identifiant = "cle-1";
  LServeur.AdresseServeur = "ancienne.adresse";
  LServeur.PortServeur = 4000;
  LServeur.Nom = "Lycée";
  LListe->Serveurs.push_back(LServeur);

  // No dialog registered: nothing happens.
  EXPECT_FALSE(ModifierServeurADistance(LListe.get(), "cle-1", nullptr));

  IPtr<TSaisieConnexionLienEssai> LSaisie(Creer<TSaisieConnexionLienEssai>());
  TInscriptionService<ISaisieConnexionClient> LInscription{IPtr<ISaisieConnexionClient>(LSaisie.get())};
  struct TCas
  {
    std::string Cle;
    bool Valider;
    bool Modifie;
  };
  for (const TCas& c : {TCas{"cle-1", true, true}, TCas{"cle-1", false, false}, TCas{"inconnue", true, false}}) {
    LSaisie->FValider = c.Valider;
    LListe->Modifications.clear();
    const size_t LDialogues = LSaisie->FTitres.size();
    EXPECT_EQ(c.Modifie, ModifierServeurADistance(LListe.get(), c.Cle, nullptr)) << c.Cle << c.Valider;
    ASSERT_EQ(c.Modifie ? 1u : 0u, LListe->Modifications.size()) << c.Cle << c.Valider;
    // An unknown key (a local server's page) opens no dialog.
    EXPECT_EQ(LDialogues + (c.Cle == "cle-1" ? 1 : 0), LSaisie->FTitres.size());
    if (c.Modifie) {
      EXPECT_EQ("cle-1", LListe->Modifications[0].first);
      EXPECT_EQ("nouvelle.adresse", LListe->Modifications[0].second.AdresseServeur);
      EXPECT_EQ(4100, LListe->Modifications[0].second.PortServeur);
      EXPECT_EQ("Lycée", LListe->Modifications[0].second.Nom);
      EXPECT_EQ("ancienne.adresse", LSaisie->FRecu.AdresseServeur);
      EXPECT_EQ("Ajouter un serveur", LSaisie->FTitres.back());
      EXPECT_EQ((std::vector<uint16_t>{21, 25}), LSaisie->FPortsInterdits);
    }
  }
  EXPECT_FALSE(ModifierServeurADistance(nullptr, "cle-1", nullptr));
}

TEST(PageServeurInaccessible, IndiceDerniereErreurDuServeurDuBloc)
{
  const std::vector<TypeDerniereErreurServeur> LServeurs = {{"{AB-12}", "Connexion refusée par l'hôte"}, {"{CD-34}", ""}};
  struct TCas
  {
    std::string Html;
    std::string Indice;  // what the hint becomes from "avant"
  };
  const TCas LCas[] = {
    {R"(<div id="IDErreurConnexion" title="{AB-12}">Voir</div>)", "Connexion refusée par l'hôte"},
    // keys compared without case
    {R"(<div id="IDErreurConnexion" title="{ab-12}">Voir</div>)", "Connexion refusée par l'hôte"},
    {R"(<div id="IDErreurConnexion" title="{CD-34}">Voir</div>)", "Aucun message n'est actuellement disponible"},
    // no server of that key, another block, no block
    {R"(<div id="IDErreurConnexion" title="{EF-56}">Voir</div>)", "avant"},
    {R"(<div id="Autre" title="{AB-12}">Voir</div>)", "avant"},
    {R"(<span id="IDErreurConnexion" title="{AB-12}">Voir</span>)", "avant"},
    // the first block that is the error block decides
    {R"(<div id="IDErreurConnexion" title="{CD-34}"><div id="IDErreurConnexion" title="{AB-12}">x</div></div>)",
     "Aucun message n'est actuellement disponible"},
  };
  for (const TCas& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    std::vector<THtmlContent*> LSurvoles(LDoc->FlatChildNodes().begin(), LDoc->FlatChildNodes().end());
    std::string LIndice = "avant";
    IndiceErreurConnexion(LSurvoles, LServeurs, LIndice);
    EXPECT_EQ(c.Indice, LIndice) << c.Html;
  }
}
