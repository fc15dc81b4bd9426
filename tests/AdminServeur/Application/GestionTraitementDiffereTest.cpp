#include "AdminServeur/Application/GestionTraitementDiffere.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// A job whose readiness the test sets and whose runs it records.
class TTraitementEssai : public TTraitementDiffere
{
  VN_CLASSE(TTraitementEssai, TTraitementDiffere)
public:
  TTraitementEssai(std::vector<std::string>& AJournal, std::string ANom) : FJournal(AJournal) { FLibelle = std::move(ANom); }
  bool Executer() override
  {
    FJournal.push_back(FLibelle);
    if (FPendant)
      FPendant();
    return true;
  }
  TypeEtatTraitementDiffere GetEtat(bool AAbandon) override { return FEtat ? *FEtat : TTraitementDiffere::GetEtat(AAbandon); }
  bool AutoriserReentrance() override { return FReentrance; }

  std::vector<std::string>& FJournal;
  std::optional<TypeEtatTraitementDiffere> FEtat;
  bool FReentrance = false;
  std::function<void()> FPendant;
};

class GestionTraitementDiffere : public testing::Test
{
protected:
  void SetUp() override
  {
    FBoucleAvant = BouclePrincipaleDisponible;
    BouclePrincipaleDisponible = true;
    // After the flag: the main-loop service registers under its own trigger.
    FGestion = Creer<TGestionTraitementDiffere>();
  }
  void TearDown() override
  {
    FGestion->Arreter();
    BouclePrincipaleDisponible = FBoucleAvant;
  }
  IPtr<TTraitementEssai> Ajouter(const std::string& ANom, bool ABouclePrincipale = true)
  {
    IPtr<TTraitementEssai> LTraitement(Creer<TTraitementEssai>(FJournal, ANom));
    EXPECT_TRUE(FGestion->AjouterTraitement(IPtr<TTraitementDiffere>(LTraitement.get()), ABouclePrincipale));
    return LTraitement;
  }

  IPtr<TGestionTraitementDiffere> FGestion;
  std::vector<std::string> FJournal;
  bool FBoucleAvant = false;
};

TEST_F(GestionTraitementDiffere, UnTraitementPasPretLaissePasserLeSuivant)
{
  IPtr<TTraitementEssai> A = Ajouter("A");
  IPtr<TTraitementEssai> B = Ajouter("B");
  A->FEtat = etdPlusTard;
  EXPECT_FALSE(FGestion->Traiter(true));  // B ran, A still waits
  EXPECT_EQ(FJournal, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(FGestion->ContientTraitement("A"));
  EXPECT_TRUE(FGestion->MinuterieActive());
  EXPECT_TRUE(FGestion->Traiter(true));  // still not ready: nothing runs
  A->FEtat = etdExecuter;
  EXPECT_TRUE(FGestion->Traiter(true));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"B", "A"}));
  EXPECT_FALSE(FGestion->ContientTraitements());
  EXPECT_FALSE(FGestion->MinuterieActive());
}

TEST_F(GestionTraitementDiffere, UnTraitementParPasEtParFileDansLOrdre)
{
  Ajouter("I1", false);
  Ajouter("B1");
  Ajouter("B2");
  EXPECT_TRUE(FGestion->ContientTraitement("I1"));
  EXPECT_FALSE(FGestion->ContientTraitement("i1"));  // exact text
  EXPECT_FALSE(FGestion->Traiter(true));
  EXPECT_TRUE(FGestion->Traiter(false));
  EXPECT_TRUE(FGestion->Traiter(true));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"B1", "I1", "B2"}));
}

TEST_F(GestionTraitementDiffere, EtatAbandonEtApplicationTerminee)
{
  IPtr<TTraitementEssai> A = Ajouter("A");
  A->FEtat = etdAbandonner;
  EXPECT_TRUE(FGestion->Traiter(true));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_FALSE(FGestion->ContientTraitements());

  ASSERT_NE(Application, nullptr);
  Ajouter("B");
  Ajouter("C");
  Application->Terminate();
  Application->ProcessMessages();
  ASSERT_TRUE(Application->Terminated());
  const bool LVide = FGestion->Traiter(true);
  Application->Reinitialiser();
  EXPECT_TRUE(LVide);
  EXPECT_TRUE(FJournal.empty());
  EXPECT_FALSE(FGestion->ContientTraitements());
}

// A modal dialog inside a job pumps idle steps: the other queue runs only when the job allows it.
TEST_F(GestionTraitementDiffere, ReentranceSelonLeTraitement)
{
  for (bool LReentrance : {false, true}) {
    SCOPED_TRACE(LReentrance);
    FJournal.clear();
    IPtr<TTraitementEssai> LModal = Ajouter("modal");
    LModal->FReentrance = LReentrance;
    LModal->FPendant = [] { (void)TServicesApplication::Invoquer(dsiIdle); };
    Ajouter("autre", false);
    (void)TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(FJournal, LReentrance ? (std::vector<std::string>{"modal", "autre"}) : (std::vector<std::string>{"modal"}));
    (void)TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(FJournal.back(), "autre");
    EXPECT_FALSE(FGestion->ContientTraitements());
  }
}

TEST_F(GestionTraitementDiffere, ErreursDesTraitements)
{
  int LAppels = 0;
  ASSERT_TRUE(FGestion->AjouterCallback(
    [&] {
      ++LAppels;
      throw Exception("échec");
    },
    true));
  ASSERT_TRUE(FGestion->AjouterCallback([&] { ++LAppels; }, true));
  EXPECT_FALSE(FGestion->Traiter(true));
  EXPECT_TRUE(FGestion->Traiter(true));
  EXPECT_EQ(LAppels, 2);
}

class TCibleMenu : public TComponent
{
  VN_CLASSE(TCibleMenu, TComponent)
public:
  using TComponent::TComponent;
  void Clic(TObject* ASender)
  {
    FSenders.push_back(ASender);
    if (FLever)
      throw Exception("clic");
  }
  std::vector<TObject*> FSenders;
  bool FLever = false;
};

TEST_F(GestionTraitementDiffere, ExecuterMenu)
{
  TObjetPossede<TMenu> LMenu(Creer<TPopupMenu>(nullptr));
  TCibleMenu* LCible = Creer<TCibleMenu>(LMenu.get());
  auto Item = [&](const std::string& ANom, bool AAvecClic, bool AActif) {
    TMenuItem* LItem = Creer<TMenuItem>(LMenu.get());
    LItem->SetName(ANom);
    if (AAvecClic)
      LItem->OnClick = TNotifyEvent(LCible, &TCibleMenu::Clic);
    LItem->SetEnabled(AActif);
    LMenu->Items()->Add(LItem);
    return LItem;
  };
  TMenuItem* LOuvrir = Item("Ouvrir", true, true);
  Item("SansClic", false, true);
  Item("Inactif", true, false);
  FGestion->EnregistrerMenus(LMenu.get());

  EXPECT_FALSE(FGestion->ExecuterMenu("Inconnu", nullptr, true, true));
  EXPECT_FALSE(FGestion->ExecuterMenu("SansClic", nullptr, true, true));
  EXPECT_FALSE(FGestion->ExecuterMenu("Inactif", nullptr, true, true));
  EXPECT_TRUE(LCible->FSenders.empty());
  EXPECT_FALSE(FGestion->ContientTraitements());

  EXPECT_TRUE(FGestion->ExecuterMenu("Ouvrir", nullptr, true, true));
  ASSERT_EQ(LCible->FSenders.size(), 1u);
  EXPECT_EQ(LCible->FSenders[0], LOuvrir);  // a nil sender is the item itself

  EXPECT_TRUE(FGestion->ExecuterMenu("Ouvrir", LCible, false, false));
  EXPECT_EQ(LCible->FSenders.size(), 1u);
  EXPECT_TRUE(FGestion->Traiter(false));
  ASSERT_EQ(LCible->FSenders.size(), 2u);
  EXPECT_EQ(LCible->FSenders[1], LCible);

  LCible->FLever = true;
  EXPECT_FALSE(FGestion->ExecuterMenu("Ouvrir", nullptr, true, true));

  // A freed item is forgotten rather than called, also by a job queued for it.
  LCible->FLever = false;
  EXPECT_TRUE(FGestion->ExecuterMenu("Ouvrir", nullptr, false, true));
  LOuvrir->Free();
  const size_t LAppels = LCible->FSenders.size();
  EXPECT_TRUE(FGestion->Traiter(true));
  EXPECT_EQ(LCible->FSenders.size(), LAppels);
  EXPECT_FALSE(FGestion->ExecuterMenu("Ouvrir", nullptr, true, true));
}

TEST_F(GestionTraitementDiffere, UnDoublonArreteSonNiveau)
{
  TObjetPossede<TMenu> LMenu(Creer<TPopupMenu>(nullptr));
  // Owned by their parent item: the names of one owner's components are unique.
  auto Item = [&](TMenuItem* AParent, const std::string& ANom) {
    TMenuItem* LItem = Creer<TMenuItem>(AParent == LMenu->Items() ? static_cast<TComponent*>(LMenu.get()) : AParent);
    LItem->SetName(ANom);
    LItem->OnClick = TNotifyEvent(+[](TObject*) {});
    AParent->Add(LItem);
    return LItem;
  };
  TMenuItem* LFichier = Item(LMenu->Items(), "Fichier");
  Item(LFichier, "Ouvrir");
  Item(LFichier, "Fichier");  // duplicate: ends the level of Fichier
  Item(LFichier, "Fermer");
  Item(LMenu->Items(), "Aide");
  FGestion->EnregistrerMenus(LMenu.get());
  EXPECT_TRUE(FGestion->ExecuterMenu("Ouvrir", nullptr, true, true));
  EXPECT_FALSE(FGestion->ExecuterMenu("Fermer", nullptr, true, true));
  EXPECT_TRUE(FGestion->ExecuterMenu("Aide", nullptr, true, true));
  EXPECT_THROW(FGestion->EnregistrerMenu(LFichier), Exception);
}

TEST_F(GestionTraitementDiffere, EvenementEtLiberationDuSender)
{
  TCibleMenu* LCible = Creer<TCibleMenu>(nullptr);
  TComponent* LSender = Creer<TComponent>(nullptr);
  LCible->FLever = true;
  ASSERT_TRUE(FGestion->AjouterNotifyEvent(TNotifyEvent(LCible, &TCibleMenu::Clic), LSender, true, true));
  EXPECT_TRUE(FGestion->Traiter(true));  // raised, swallowed, sender freed (the leak check sees it)
  ASSERT_EQ(LCible->FSenders.size(), 1u);
  LCible->Free();
}

TEST_F(GestionTraitementDiffere, ArreterVideLesFiles)
{
  Ajouter("A");
  Ajouter("B", false);
  FGestion->Arreter();
  EXPECT_FALSE(FGestion->ContientTraitements());
  EXPECT_FALSE(FGestion->MinuterieActive());
  Ajouter("C");
  (void)TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_TRUE(FJournal.empty());  // queued after the stop: stays queued
  EXPECT_TRUE(FGestion->ContientTraitement("C"));
}
}  // namespace
