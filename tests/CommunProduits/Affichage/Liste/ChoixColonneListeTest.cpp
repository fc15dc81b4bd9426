// The list's "Personnalisation" with the real chooser: the registered list services make the
// dialog, the user hides a column and validates, the list shows the choice.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/FicheCPChoixColonne.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// Puts the real list services in the shared dictionary for the length of one test, so that the
// list finds them by itself when it is asked for a choice.
class ChoixColonneListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 60, 6);
    // The cast chooses the interface whose identifier is registered beside it.
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID},
                                                        IPtr<IInterface>(static_cast<IInstanciateursServicesListe*>(Services.get())));
  }
  void TearDown() override
  {
    // The dictionary outlives the fixture; left registered, these services would be found by later
    // tests.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
    SkinListePanneauEssai::TearDown();
  }
  std::vector<std::string> Affichees()
  {
    std::vector<std::string> r;
    for (int32_t i = 1; i <= Grille()->ColCount(); ++i)
      r.push_back(Grille()->NomColonneAffichee(i));
    return r;
  }
  // Counts the choosers still owned by the form, derived dialogs included; 0 after a choice shows
  // that the list has released its dialog.
  int32_t DialoguesPresents() const
  {
    int32_t n = 0;
    for (int i = 0; i < FFiche->ComponentCount(); ++i)
      n += FFiche->Components(i)->InheritsFrom(&TFicheCPChoixColonne::ClasseStatique()) ? 1 : 0;
    return n;
  }
  IPtr<TInstanciateursServicesListe> Services{Creer<TInstanciateursServicesListe>()};
};
}  // namespace

TEST_F(ChoixColonneListe, LeVraiDialogueCacheUneColonneEtLaListeSuit)
{
  FFiche->Show();
  std::vector<std::string> LOuvertes;
  // Set up before ChoisirColonnes, since that call does not return until the dialog has closed.
  PendantDialogueModal<TFicheCPChoixColonne>([&LOuvertes](TFicheCPChoixColonne* f) {
    // Copied out because the dialog no longer exists when the check is made.
    LOuvertes = f->GetColonnesAffichees();
    const std::vector<std::string>& LAffichees = f->Etat().Affichees;
    const auto i = std::find(LAffichees.begin(), LAffichees.end(), "C3") - LAffichees.begin();
    // A missing name would give the size of the list; a found one gives an index from 0, so C3 at
    // 2 becomes row 3 below.
    ASSERT_LT(static_cast<size_t>(i), LAffichees.size());
    (void)f->Transfert()->SkinListeDestination()->SelectionnerLigne(static_cast<uint32_t>(i) + 1);
    f->Transfert()->TransfererSelectionVersOrigine();
    f->SetModalResult(mrOk);
  });
  int32_t LRetour = 0;
  EXPECT_TRUE(L->ChoisirColonnes({}, LRetour, 0, true, false));
  EXPECT_EQ(LOuvertes, (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "C2", "C4"}));
  EXPECT_EQ(DialoguesPresents(), 0);
}

TEST_F(ChoixColonneListe, AnnulerNeChangeRien)
{
  FFiche->Show();
  PendantDialogueModal<TFicheCPChoixColonne>([](TFicheCPChoixColonne* f) {
    // Hides what it can first, so that the cancel has real changes to drop.
    f->Transfert()->TransfererToutVersOrigine();
    f->BtnAnnuler()->Click();
  });
  int32_t LRetour = 0;
  EXPECT_FALSE(L->ChoisirColonnes({}, LRetour, 0, true, false));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  EXPECT_EQ(DialoguesPresents(), 0);
}
