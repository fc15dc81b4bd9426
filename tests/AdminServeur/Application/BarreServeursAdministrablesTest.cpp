// The server bar on the headless window back end: its items, their order and places, the
// arrows, the selection and what the subscribers of the set of managed servers are told.
#include "AdminServeur/Application/BarreServeursAdministrables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <optional>

#include "AdminServeur/Serveurs/I_SaisieLibellesServeurAdministre.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/ServeursAdministresEssai.h"
#include "tests/AdminServeur/Serveurs/ParametresServiceEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/AdministrateurEssai.h"

namespace
{
// What the subscribers of the set hear of the current entity.
class TAbonneEssai : public TObjetInterfacable, public IAbonneGestionServeursAdministres
{
  VN_CLASSE(TAbonneEssai, TObjetInterfacable, IAbonneGestionServeursAdministres)
public:
  void SurAjoutServeur(const IPtr<IGestionServeurAdministre>&) override {}
  void SurSuppressionServeur(const IPtr<IGestionServeurAdministre>&) override {}
  void SurChangementServeurActif(const IPtr<IInterface>& AAvant, const IPtr<IInterface>& AApres, bool) override
  {
    FChangements.emplace_back(dynamic_cast<TEntiteAdministrable*>(AAvant.get()), dynamic_cast<TEntiteAdministrable*>(AApres.get()));
  }
  std::vector<std::pair<TEntiteAdministrable*, TEntiteAdministrable*>> FChangements;
};


class BarreServeursAdministrables : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 400, 800);
    FServeurs->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(FAbonne.get())), false);
  }
  void TearDown() override
  {
    FBarre.reset();
    FServeursCrees.clear();
    FicheEssai::TearDown();
  }
  template <class S = TServeurSignaleEssai>
  S* Serveur(const std::string& ANom, bool ADansLeJeu = true, bool ALocal = false)
  {
    // A pipe without name connects nowhere: a local server that stays disconnected.
    IPtr<IFabriqueConnecteursServicesCommunication> LFabrique;
    if (ALocal)
      LFabrique = IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsTubesNommes>(""));
    IPtr<S> L(
      Creer<S>(LFabrique, false, "",
               IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
               IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), nullptr, false, "Icone", "Icone64",
               GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(ANom);
    L->SetIdentifiantUnique("id-" + ANom);
    if (ADansLeJeu)
      FServeurs->FServeurs.push_back(L.get());
    FServeursCrees.push_back(IPtr<TServeurSignaleEssai>(L.get()));
    return L.get();
  }
  TBarreServeursAdministrables* Barre(int AHauteur, bool AAvecListe, int ADecalageHaut = 0, bool AOcculterLibelles = false)
  {
    if (AAvecListe)
      FServeurs->FListe = FListe.get();
    FBarre = CreerPossede<TBarreServeursAdministrables>(nullptr);
    FBarre->SetBounds(0, 0, 120, AHauteur);
    FBarre->SetParent(FFiche);
    FBarre->Initialiser(TJeuxCouleurs{}, clYellow, IPtr<IGestionServeursAdministres>(FServeurs.get()),
                        IPtr<IGestionTraitementDiffere>(FTraitements.get()), AOcculterLibelles, ADecalageHaut);
    return FBarre.get();
  }
  static std::vector<std::string> NomsVisibles(TBarreServeursAdministrables* b)
  {
    std::vector<std::string> L;
    for (TControleServeurAdministrable* c : b->ControlesTries())
      if (c->GetVisible())
        L.push_back(c->LabelNom()->GetCaption());
    return L;
  }

  THorlogeEssai FHorloge;
  IPtr<TVerrouillageServeursEssai> FVerrou{Creer<TVerrouillageServeursEssai>()};
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServeursEssai> FServeurs{Creer<TServeursEssai>()};
  IPtr<TAbonneEssai> FAbonne{Creer<TAbonneEssai>()};
  IPtr<TEntiteListeEssai> FListe{Creer<TEntiteListeEssai>("Serveurs distants")};
  std::vector<IPtr<TServeurSignaleEssai>> FServeursCrees;
  TObjetPossede<TBarreServeursAdministrables> FBarre;
};

TEST_F(BarreServeursAdministrables, SansServeurLEntiteDesServeursDistantsEstSelectionnee)
{
  TBarreServeursAdministrables* b = Barre(600, true, 30);
  ASSERT_NE(nullptr, b->ControleInstanciateur());
  EXPECT_EQ(b->ControleInstanciateur(), b->ControleSelectionne());
  EXPECT_EQ(FListe.get(), b->ControleInstanciateur()->GetEntite());
  EXPECT_EQ("Serveurs distants", b->ControleInstanciateur()->LabelNom()->GetCaption());
  EXPECT_EQ(30, b->ControleInstanciateur()->GetTop());
  EXPECT_FALSE(b->ControleInstanciateur()->AvecLigneEtat());
  // Selected as it was made: nobody is told.
  EXPECT_TRUE(FAbonne->FChangements.empty());
  // Black and bold on the selected colour.
  EXPECT_EQ(clYellow, b->ControleInstanciateur()->GetColor());
  EXPECT_TRUE(b->ControleInstanciateur()->LabelNom()->GetFont().GetStyle().Contient(fsBold));
}

TEST_F(BarreServeursAdministrables, OrdreEtPlaces)
{
  struct TCas
  {
    bool AvecListe;
    std::vector<std::string> Noms;
    std::vector<std::string> Ordre;
  };
  const TCas LCas[] = {
    {false, {"gamma", "alpha", "Beta"}, {"alpha", "Beta", "gamma"}},
    {true, {"Beta", "gamma", "alpha"}, {"alpha", "Beta", "gamma"}},
    {false, {"Zoé", "zed", "Alpha"}, {"Alpha", "zed", "Zoé"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Noms.front());
    FServeurs->FServeurs.clear();
    FServeurs->FListe = nullptr;
    FAbonne->FChangements.clear();
    for (const std::string& N : C.Noms)
      (void)Serveur(N);
    TBarreServeursAdministrables* b = Barre(500, C.AvecListe);
    const std::vector<TControleServeurAdministrable*> LTries = b->ControlesTries();
    ASSERT_EQ(C.Ordre.size(), LTries.size());
    int LAttendu = C.AvecListe ? b->ControleInstanciateur()->GetTop() + b->ControleInstanciateur()->GetHeight() + 5 : 500 / 5;
    for (size_t i = 0; i < LTries.size(); ++i) {
      EXPECT_EQ(C.Ordre[i], LTries[i]->LabelNom()->GetCaption());
      EXPECT_TRUE(LTries[i]->GetVisible());
      EXPECT_EQ(LAttendu, LTries[i]->GetTop());
      EXPECT_EQ(0, LTries[i]->GetLeft());
      EXPECT_EQ(120, LTries[i]->GetWidth());
      LAttendu += LTries[i]->GetHeight() + 5;
    }
    EXPECT_FALSE(b->FlecheHaut()->GetVisible());
    EXPECT_FALSE(b->FlecheBas()->GetVisible());
    // Nothing was selected: the first server is, and the subscribers hear of it.
    EXPECT_EQ(LTries.front(), b->ControleSelectionne());
    ASSERT_EQ(1u, FAbonne->FChangements.size());
    EXPECT_EQ(nullptr, FAbonne->FChangements[0].first);
    EXPECT_EQ(LTries.front()->GetEntite(), FAbonne->FChangements[0].second);
    FBarre.reset();
  }
}

TEST_F(BarreServeursAdministrables, GeometrieDUnServeur)
{
  (void)Serveur("alpha");
  TBarreServeursAdministrables* b = Barre(500, false);
  TControleServeurAdministrable* c = b->ControlesTries().front();
  // No cache registered: the default picture size, centred.
  EXPECT_EQ(48, c->ImageEntite()->GetWidth());
  EXPECT_EQ(10, c->ImageEntite()->GetTop());
  EXPECT_EQ((120 - 48) / 2, c->ImageEntite()->GetLeft());
  EXPECT_EQ(10 + 48 + 3, c->LabelNom()->GetTop());
  EXPECT_EQ(2, c->LabelNom()->GetLeft());
  EXPECT_EQ(118, c->LabelNom()->GetWidth());
  const int LLigneEtat = std::max(c->LabelEtat()->GetHeight(), c->ImageEtat()->GetHeight());
  EXPECT_EQ(10 + 48 + 3 + c->LabelNom()->GetHeight() + 3 + LLigneEtat + 3, c->GetHeight());
  // The state picture and text form one group centred under the name; without a cache the
  // picture named by the state has no size but keeps its margin.
  std::string LImage, LTexte;
  static_cast<TServeurSignaleEssai*>(c->GetServeur())->GetDiode(LImage, LTexte);
  EXPECT_EQ(LTexte, c->LabelEtat()->GetCaption());
  EXPECT_EQ(!LImage.empty(), c->ImageEtat()->GetVisible());
  const int LMarge = c->ImageEtat()->GetVisible() ? c->ImageEtat()->GetWidth() + 3 : 0;
  EXPECT_EQ((120 - c->LabelEtat()->GetWidth() - LMarge) / 2, c->ImageEtat()->GetLeft());
  EXPECT_EQ(c->ImageEtat()->GetLeft() + LMarge, c->LabelEtat()->GetLeft());
  EXPECT_EQ(c->ImageEtat()->GetTop(), c->LabelEtat()->GetTop());
  EXPECT_EQ(c->LabelNom()->GetTop() + c->LabelNom()->GetHeight() + 3, c->LabelEtat()->GetTop());
}

TEST_F(BarreServeursAdministrables, FlechesEtDefilement)
{
  for (const char* N : {"a", "b", "c", "d", "e", "f"})
    (void)Serveur(N);
  TBarreServeursAdministrables* b = Barre(400, false);
  const int LHauteurItem = b->ControlesTries().front()->GetHeight();
  ASSERT_GT(6 * LHauteurItem, 400 - 80);
  ASSERT_TRUE(b->FlecheHaut()->GetVisible());
  ASSERT_TRUE(b->FlecheBas()->GetVisible());
  EXPECT_EQ(80, b->FlecheHaut()->GetTop());
  EXPECT_EQ((120 - b->FlecheHaut()->GetWidth()) / 2, b->FlecheHaut()->GetLeft());
  EXPECT_FALSE(b->FlecheHaut()->GetEnabled());
  EXPECT_TRUE(b->FlecheBas()->GetEnabled());
  const std::vector<std::string> LDebut = NomsVisibles(b);
  ASSERT_FALSE(LDebut.empty());
  EXPECT_EQ("a", LDebut.front());
  EXPECT_EQ(80 + b->FlecheHaut()->GetHeight(), b->ControlesTries().front()->GetTop());
  // Every item shown ends above the down arrow, which sits below the last one.
  TControleServeurAdministrable* LDernier = b->ControleServeur("id-" + LDebut.back());
  EXPECT_EQ(LDernier->GetTop() + LDernier->GetHeight() + 5, b->FlecheBas()->GetTop());

  int LClics = 0;
  while (b->FlecheBas()->GetEnabled() && LClics < 10) {
    b->FlecheBas()->Click();
    ++LClics;
    EXPECT_EQ(LClics, b->GetDecalageDefilement());
    EXPECT_TRUE(b->FlecheHaut()->GetEnabled());
    const std::vector<std::string> LVisibles = NomsVisibles(b);
    ASSERT_FALSE(LVisibles.empty());
    EXPECT_EQ(std::string(1, static_cast<char>('a' + LClics)), LVisibles.front());
  }
  EXPECT_EQ("f", NomsVisibles(b).back());
  EXPECT_FALSE(b->FlecheBas()->GetEnabled());
  // The first item, hidden, keeps the selection: no other one is chosen.
  EXPECT_EQ(b->ControleServeur("id-a"), b->ControleSelectionne());
  b->FlecheHaut()->Click();
  EXPECT_EQ(LClics - 1, b->GetDecalageDefilement());
  // A bar tall enough for all: no arrows, no offset.
  b->SetHeight(2000);
  EXPECT_FALSE(b->FlecheHaut()->GetVisible());
  EXPECT_FALSE(b->FlecheBas()->GetVisible());
  EXPECT_EQ(0, b->GetDecalageDefilement());
  EXPECT_EQ(6u, NomsVisibles(b).size());
}

TEST_F(BarreServeursAdministrables, SelectionEtNotifications)
{
  TServeurSignaleEssai* A = Serveur("alpha");
  TServeurSignaleEssai* B = Serveur("beta");
  TBarreServeursAdministrables* b = Barre(600, true);
  // The remote-servers item is not the selection when there are servers: the first one is.
  EXPECT_EQ(b->ControleServeur("id-alpha"), b->ControleSelectionne());
  FAbonne->FChangements.clear();

  // A click on another item selects it and tells everyone.
  b->ControleServeur("id-beta")->Click();
  EXPECT_EQ(b->ControleServeur("id-beta"), b->ControleSelectionne());
  EXPECT_FALSE(b->ControleServeur("id-alpha")->GetSelectionne());
  ASSERT_EQ(1u, FAbonne->FChangements.size());
  EXPECT_EQ(A, FAbonne->FChangements[0].first);
  EXPECT_EQ(B, FAbonne->FChangements[0].second);
  // A click on the selected item does nothing.
  b->ControleServeur("id-beta")->Click();
  EXPECT_EQ(1u, FAbonne->FChangements.size());

  // Another subscriber changed the entity: the bar follows without telling.
  b->SurChangementServeurActif(nullptr, IPtr<IInterface>(FListe.get()), false);
  EXPECT_EQ(b->ControleInstanciateur(), b->ControleSelectionne());
  EXPECT_EQ(1u, FAbonne->FChangements.size());

  // A new server is selected at once, and that is told.
  TServeurSignaleEssai* C = Serveur("aa", false);
  b->SurAjoutServeur(IPtr<IGestionServeurAdministre>(C));
  EXPECT_EQ(b->ControleServeur("id-aa"), b->ControleSelectionne());
  ASSERT_EQ(2u, FAbonne->FChangements.size());
  EXPECT_EQ(FListe.get(), FAbonne->FChangements[1].first);
  EXPECT_EQ(C, FAbonne->FChangements[1].second);
  EXPECT_EQ("aa", NomsVisibles(b).front());

  // The selected server removed: the first item is selected, with notification.
  b->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(C));
  EXPECT_EQ(nullptr, b->ControleServeur("id-aa"));
  EXPECT_EQ(b->ControleServeur("id-alpha"), b->ControleSelectionne());
  ASSERT_EQ(3u, FAbonne->FChangements.size());
  EXPECT_EQ(nullptr, FAbonne->FChangements[2].first);
  EXPECT_EQ(A, FAbonne->FChangements[2].second);
  // An unknown server removed changes nothing.
  b->SurSuppressionServeur(IPtr<IGestionServeurAdministre>(C));
  EXPECT_EQ(3u, FAbonne->FChangements.size());
}

TEST_F(BarreServeursAdministrables, LesElementsNonSelectionnesPrennentLaCouleurDuPanneauDeLaBarre)
{
  (void)Serveur("alpha");
  (void)Serveur("beta");
  // The bar stands in a panel as in the main window, which colours the panel alone.
  TWinControl* LPanneau = Creer<TWinControl>(FFiche);
  LPanneau->SetBounds(0, 0, 120, 600);
  LPanneau->SetParent(FFiche);
  LPanneau->SetColor(clGrayText);
  FBarre = CreerPossede<TBarreServeursAdministrables>(nullptr);
  FBarre->SetBounds(0, 0, 120, 600);
  FBarre->SetParent(LPanneau);
  FBarre->Initialiser(TJeuxCouleurs{}, clYellow, IPtr<IGestionServeursAdministres>(FServeurs.get()),
                      IPtr<IGestionTraitementDiffere>(FTraitements.get()), false, 0);
  TControleServeurAdministrable* A = FBarre->ControleServeur("id-alpha");
  TControleServeurAdministrable* B = FBarre->ControleServeur("id-beta");
  ASSERT_TRUE(A->GetSelectionne());
  EXPECT_EQ(FBarre->GetColor(), clGrayText);
  EXPECT_EQ(B->GetColor(), clGrayText);
  EXPECT_EQ(A->GetColor(), clYellow);
  // A later colour of the panel reaches the items not selected, and an item left keeps it.
  LPanneau->SetColor(clNavy);
  EXPECT_EQ(B->GetColor(), clNavy);
  EXPECT_EQ(A->GetColor(), clYellow);
  FBarre->Selectionner(B, false);
  EXPECT_EQ(A->GetColor(), clNavy);
  EXPECT_EQ(B->GetColor(), clYellow);
}

TEST_F(BarreServeursAdministrables, PoliceAuSurvolEtLibellesSuivis)
{
  (void)Serveur("alpha");
  TServeurSignaleEssai* B = Serveur("beta");
  TBarreServeursAdministrables* b = Barre(600, false);
  TControleServeurAdministrable* c = b->ControleServeur("id-beta");
  ASSERT_FALSE(c->GetSelectionne());
  const auto Gras = [c] { return c->LabelNom()->GetFont().GetStyle().Contient(fsBold); };
  EXPECT_FALSE(Gras());
  EXPECT_EQ(clWhite, c->LabelNom()->GetFont().GetColor());
  c->Perform(CM_MOUSEENTER);
  EXPECT_TRUE(Gras());
  EXPECT_EQ(clBlack, c->LabelNom()->GetFont().GetColor());
  c->Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(Gras());
  EXPECT_EQ(clWhite, c->LabelNom()->GetFont().GetColor());

  // New labels reach the item and the order at the next layout.
  B->AppliquerLibelles("0-beta", "Salle B");
  EXPECT_EQ("0-beta", c->LabelNom()->GetCaption());
  b->Positionner();
  EXPECT_EQ(c, b->ControlesTries().front());
  EXPECT_NE(std::string::npos, c->GetHint().find("0-beta"));
}

TEST_F(BarreServeursAdministrables, ActionsDuMenuContextuel)
{
  std::optional<TAdministrateurEssai> LUtilisateur(std::in_place, false);
  TServeurSignaleEssai* A = Serveur("alpha", true, true);
  ASSERT_TRUE(A->GetLocal());
  TServeurSignaleEssai* R = Serveur("distant");
  TBarreServeursAdministrables* b = Barre(600, false);
  LUtilisateur.reset();
  ASSERT_NE(nullptr, b->ImagesBouclier());
  for (TServeurSignaleEssai* S : {A, R}) {
    TControleServeurAdministrable* c = b->ControleServeur(S->GetIdentifiantUnique());
    SCOPED_TRACE(S->GetNom());
    c->ActionModifierLibelles()->Update();
    c->ActionSupprimer()->Update();
    EXPECT_EQ("Modifier les libellés ...", c->ActionModifierLibelles()->GetCaption());
    EXPECT_EQ("Supprimer", c->ActionSupprimer()->GetCaption());
    // Disconnected: no label editing; removal allowed (a local server only while disconnected).
    EXPECT_TRUE(c->ActionModifierLibelles()->GetVisible());
    EXPECT_FALSE(c->ActionModifierLibelles()->GetEnabled());
    EXPECT_TRUE(c->ActionSupprimer()->GetEnabled());
    // No service installed: no shield.
    EXPECT_EQ(-1, c->ActionSupprimer()->GetImageIndex());
    // The removal is queued on the main-loop queue, not done.
    const size_t LAvant = FTraitements->FBouclePrincipale.size();
    c->ActionSupprimer()->Execute();
    EXPECT_EQ(LAvant + 1, FTraitements->FBouclePrincipale.size());
    EXPECT_NE(nullptr, b->ControleServeur(S->GetIdentifiantUnique()));
  }
  FTraitements->Vider();

  // The local server's service installed (in a service table of the test's own): the shield.
  const std::string LDossierAvant = TGestionnaireServices::Dossier();
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("barre-services-" + std::to_string(getpid()));
  DefinirDossierGestionnaireServices(LDossier.string());
  // The service is the one the server's description names (its version and settings file), not
  // the name the servers' file recorded.
  TEnregistrementFabriqueDescriptionsEssai LDescriptions;
  LDescriptions.Fabrique->Sommes = {{"/opt/brevane/serveur.xcfg", 0x1A2B3C4D}};
  A->SetIdentifiantServiceWindows("ServiceBarreEssai");
  A->SetCheminExecutable("/opt/brevane/serveur");
  const std::string LService = A->GetParametresServiceNT()->GetIdentifiant();
  EXPECT_EQ(0u, LService.rfind("ServeurKIRO", 0));
  EXPECT_NE(std::string::npos, LService.find("Service1A2B3C4D"));
  EXPECT_EQ(LService, A->GetIdentifiantServiceNT());
  ASSERT_EQ(CServicesSucces, TGestionnaireServices::Creer({"ServiceBarreEssai", "Service", "", "/bin/true", {}}));
  TControleServeurAdministrable* c = b->ControleServeur(A->GetIdentifiantUnique());
  c->ActionSupprimer()->Update();
  EXPECT_EQ(-1, c->ActionSupprimer()->GetImageIndex());
  ASSERT_EQ(CServicesSucces, TGestionnaireServices::Creer({LService, "Service", "", "/bin/true", {}}));
  c->ActionSupprimer()->Update();
  EXPECT_EQ(0, c->ActionSupprimer()->GetImageIndex());
  // A remote server has no service of this machine.
  R->SetIdentifiantServiceWindows("ServiceBarreEssai");
  b->ControleServeur(R->GetIdentifiantUnique())->ActionSupprimer()->Update();
  EXPECT_EQ(-1, b->ControleServeur(R->GetIdentifiantUnique())->ActionSupprimer()->GetImageIndex());
  (void)TGestionnaireServices::Supprimer("ServiceBarreEssai");
  (void)TGestionnaireServices::Supprimer(LService);
  DefinirDossierGestionnaireServices(LDossierAvant);
  std::filesystem::remove_all(LDossier);
}

// ---- The menu of a right click ----------------------------------------------------------------

// The menus the bar shows and where: they are recorded instead of running the skinned menu's
// own loop, which only a user (or a capture) ends.
struct TMenuAffiche
{
  TPopupMenu* Menu;
  TPoint Ecran;
};
std::vector<TMenuAffiche> GMenusAffiches;
void AfficheurEssai(TPopupMenu* AMenu, TPoint AEcran) { GMenusAffiches.push_back({AMenu, AEcran}); }

// A server whose connection the test decides.
class TServeurConnectableEssai : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurConnectableEssai, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  TypeEtatServeurAdministre GetEtat() override
  {
    TypeEtatServeurAdministre LEtat = TServeurSignaleEssai::GetEtat();
    LEtat.Connecte = FConnecte;
    return LEtat;
  }
  bool FConnecte = false;
};

// The labels dialog: what it was asked, always cancelled.
class TSaisieLibellesEssai : public TObjetInterfacable, public ISaisieLibellesServeurAdministre
{
  VN_CLASSE(TSaisieLibellesEssai, TObjetInterfacable, ISaisieLibellesServeurAdministre)
public:
  bool Saisir(const std::string&, std::string& ANom, std::string& ADescriptif) override
  {
    FDemandes.push_back(ANom + "|" + ADescriptif);
    return false;
  }
  std::vector<std::string> FDemandes;
};

// The set of managed servers that finds its servers and records the removals asked of it.
class TServeursSuppressionEssai : public TServeursEssai
{
  VN_CLASSE(TServeursSuppressionEssai, TServeursEssai)
public:
  TGestionServeurAdministre* GetServeur(const std::string& AIdentifiant) override
  {
    for (TGestionServeurAdministreSignale* S : FServeurs)
      if (S->GetIdentifiantUnique() == AIdentifiant)
        return S;
    return nullptr;
  }
  void SupprimerServeur(TGestionServeurAdministre* AServeur, bool AConfirmation) override
  {
    FSuppressions.push_back(AServeur->GetNom() + (AConfirmation ? " (confirmation)" : ""));
  }
  std::vector<std::string> FSuppressions;
};

class MenuBarreServeurs : public BarreServeursAdministrables
{
protected:
  MenuBarreServeurs() { FServeurs = IPtr<TServeursEssai>(FSuppressions.get()); }
  void SetUp() override
  {
    BarreServeursAdministrables::SetUp();
    GMenusAffiches.clear();
    TPopupMenu::DefinirAfficheur(&AfficheurEssai);
    TSingletonDictionnaireExtensions::AjouterExtensions({ISaisieLibellesServeurAdministre::IID},
                                                        IPtr<IInterface>(static_cast<ISaisieLibellesServeurAdministre*>(FSaisie.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(ISaisieLibellesServeurAdministre::IID);
    InstallerAfficheurMenusSurgissants();
    GMenusAffiches.clear();
    BarreServeursAdministrables::TearDown();
  }
  // A right click of the mouse at (5, 5) of the control, as the back end delivers it.
  static TPoint CliquerDroit(TControl* AControle)
  {
    const TPoint LEcran = AControle->ClientToScreen({5, 5});
    InjecterSouris(WM_RBUTTONDOWN, LEcran, MK_RBUTTON);
    InjecterSouris(WM_RBUTTONUP, LEcran);
    Application->ProcessMessages();
    return LEcran;
  }
  static std::vector<std::string> Entrees(TPopupMenu* AMenu)
  {
    std::vector<std::string> L;
    for (int i = 0; i < AMenu->Items()->Count(); ++i) {
      TMenuItem* m = AMenu->Items()->Items(i);
      L.push_back(m->GetCaption() + (m->GetVisible() ? "" : " (cachée)") + (m->GetEnabled() ? "" : " (grisée)"));
    }
    return L;
  }

  IPtr<TServeursSuppressionEssai> FSuppressions{Creer<TServeursSuppressionEssai>()};
  IPtr<TSaisieLibellesEssai> FSaisie{Creer<TSaisieLibellesEssai>()};
};

TEST_F(MenuBarreServeurs, ClicDroitSurUnServeurEtSurLaListeDistante)
{
  auto* LLocal = Serveur<TServeurConnectableEssai>("alpha", true, true);
  LLocal->AppliquerLibelles("alpha", "Salle A");
  auto* LDistant = Serveur<TServeurConnectableEssai>("distant");
  TBarreServeursAdministrables* b = Barre(600, true);
  FFiche->Show();
  Application->ProcessMessages();

  struct TCas
  {
    const char* Nom;
    TServeurConnectableEssai* Serveur;
    bool Connecte;
    std::vector<std::string> Entrees;
  };
  const TCas LCas[] = {
    // A local server is removed only while disconnected; labels need the connection.
    {"local déconnecté", LLocal, false, {"Modifier les libellés ... (grisée)", "Supprimer"}},
    {"local connecté", LLocal, true, {"Modifier les libellés ...", "Supprimer (grisée)"}},
    {"distant déconnecté", LDistant, false, {"Modifier les libellés ... (grisée)", "Supprimer"}},
    {"distant connecté", LDistant, true, {"Modifier les libellés ...", "Supprimer"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    C.Serveur->FConnecte = C.Connecte;
    TControleServeurAdministrable* c = b->ControleServeur(C.Serveur->GetIdentifiantUnique());
    GMenusAffiches.clear();
    FSaisie->FDemandes.clear();
    FSuppressions->FSuppressions.clear();
    FTraitements->Vider();
    // Twice over the name first (the item's child): the menu is emptied before it is built again.
    for (int i = 0; i < 2; ++i)
      (void)CliquerDroit(c->LabelNom());
    const TPoint LEcran = CliquerDroit(c);
    ASSERT_EQ(3u, GMenusAffiches.size());
    EXPECT_EQ(c->MenuContextuel(), GMenusAffiches.back().Menu);
    EXPECT_EQ(LEcran, GMenusAffiches.back().Ecran);
    TPopupMenu* LMenu = GMenusAffiches.back().Menu;
    ASSERT_EQ(2, LMenu->Items()->Count());
    EXPECT_EQ(C.Entrees, Entrees(LMenu));
    // The right click changes nothing of the selection.
    EXPECT_EQ(b->ControleServeur(LLocal->GetIdentifiantUnique()), b->ControleSelectionne());

    // "Modifier les libellés ..." opens the labels dialog on the server's labels.
    LMenu->Items()->Items(0)->Click();
    EXPECT_EQ(LMenu->Items()->Items(0)->GetEnabled() ? std::vector<std::string>{C.Serveur->GetNom() + "|" + C.Serveur->GetDescriptif()}
                                                     : std::vector<std::string>{},
              FSaisie->FDemandes);
    // "Supprimer" queues the removal, with confirmation, on the main-loop queue; it runs there.
    LMenu->Items()->Items(1)->Click();
    const bool LSupprimable = LMenu->Items()->Items(1)->GetEnabled();
    ASSERT_EQ(LSupprimable ? 1u : 0u, FTraitements->FBouclePrincipale.size());
    EXPECT_TRUE(FSuppressions->FSuppressions.empty());
    if (LSupprimable) {
      EXPECT_NE(nullptr, dynamic_cast<TTraitementDiffereSupprimerServeur*>(FTraitements->FBouclePrincipale.front().get()));
    }
    (void)FTraitements->Traiter();
    EXPECT_EQ(LSupprimable ? std::vector<std::string>{C.Serveur->GetNom() + " (confirmation)"} : std::vector<std::string>{},
              FSuppressions->FSuppressions);
  }

  // The remote-servers item has no menu of its own, nor has the bar: nothing is shown.
  GMenusAffiches.clear();
  (void)CliquerDroit(b->ControleInstanciateur());
  EXPECT_TRUE(GMenusAffiches.empty());

  // Label editing hidden by the console: the entry is there, not shown.
  FBarre.reset();
  b = Barre(600, true, 0, true);
  FFiche->Show();
  Application->ProcessMessages();
  LLocal->FConnecte = true;
  (void)CliquerDroit(b->ControleServeur(LLocal->GetIdentifiantUnique()));
  ASSERT_EQ(1u, GMenusAffiches.size());
  EXPECT_EQ((std::vector<std::string>{"Modifier les libellés ... (cachée)", "Supprimer (grisée)"}), Entrees(GMenusAffiches[0].Menu));
}
}  // namespace
