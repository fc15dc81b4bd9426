// The developer commands of the dynamic options, as the main window's internal menu calls them.
#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "ServeurEssai.h"

namespace
{
// Makes FicheEssai's form the application's main form, so that an editor attached to the main form
// turns up among FFiche's components. Editeurs() then picks the editors out by dynamic_cast,
// whatever else the form owns.
class CommandesOptionsDynamiques : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
  }
  void TearDown() override
  {
    // Reverse order of SetUp: the application lets go of FFiche before the base tear-down, so it
    // is not left pointing at a form that may be destroyed there.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // The editors the main form owns.
  std::vector<TVnFicheParametrageVarne*> Editeurs() const
  {
    std::vector<TVnFicheParametrageVarne*> L;
    for (int i = 0; i < FFiche->ComponentCount(); ++i)
      if (auto* f = dynamic_cast<TVnFicheParametrageVarne*>(FFiche->Components(i)))
        L.push_back(f);
    return L;
  }
  TCacheImagesEssai FCacheImages;
};
}  // namespace

TEST_F(CommandesOptionsDynamiques, OptionsDebugAdminServeurSurLesTroisJeuxDuProcessus)
{
  // Kept because the edit below writes to the process-wide record, which other tests share.
  const bool LAvant = GOptionsAdminServeur.debug;
  CommandeOptionsDebugAdminServeur();
  std::vector<TVnFicheParametrageVarne*> LEditeurs = Editeurs();
  ASSERT_EQ(LEditeurs.size(), 1u);
  TVnFicheParametrageVarne* f = LEditeurs[0];
  EXPECT_EQ(f->GetCaption(), "Options dynamiques");
  EXPECT_TRUE(f->GetVisible()) << "not modal";
  EXPECT_TRUE(f->Edition().EstDebug());
  EXPECT_TRUE(f->BtnDemo()->GetVisible());
  EXPECT_FALSE(f->BtnAnnuler()->GetVisible());
  EXPECT_EQ(f->BtnFermer()->GetCaption(), "Fermer");
  std::vector<std::string> LNoms;
  for (TOptionsWrapper* w : f->Edition().Wrappers())
    LNoms.push_back(w->GetNom());
  // Order counts as well as content: Wrappers()[0] is taken below as the AdminServeur set.
  EXPECT_EQ(LNoms,
            (std::vector<std::string>{TOptionsWrapperAdminServeur().GetNom(), TOptionsWrapperCommunProduits().GetNom(),
                                      TOptionsWrapperLibrairies().GetNom()}));
  // A change reaches the process-wide record at once.
  TOptionsWrapper* LAdmin = f->Edition().Wrappers()[0];
  // The row is searched for, not assumed: testing the wrapper keeps out an option named debug in
  // either of the other two sets. If no row matched, nothing would be edited and the EXPECT_NE
  // after the loop would fail.
  TTableauCardinaux LNumeros = f->Table().ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeOption L;
    (void)f->Table().Lire(n, L);
    if (L.EstOption() && L.FWrapper == LAdmin && L.FInfos[colProp] == "debug") {
      EXPECT_TRUE(f->EditerCellule(n, colVal));
    }
  }
  EXPECT_NE(GOptionsAdminServeur.debug, LAvant);
  GOptionsAdminServeur.debug = LAvant;
  f->BtnFermer()->Click();
  // The form may be freed by a queued message and not within the click, so the queue is processed
  // before the editors are looked for again.
  Application->ProcessMessages();
  EXPECT_TRUE(Editeurs().empty()) << "closed, the editor went with its wrappers";
}

// No server, or a connected one that has no option sets to edit: the command says so.
TEST_F(CommandesOptionsDynamiques, OptionsDebugServeurSansServeurOuSansOptions)
{
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TServeurEssai> LSansOptions(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                        ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
                                                        nullptr));
  LSansOptions->FConnecte = true;
  const struct
  {
    TGestionServeurAdministre* Serveur;
    const char* Message;
  } LCas[] = {{nullptr, "Aucun serveur connecté n'est sélectionné."},
              {LSansOptions.get(), "Ce serveur ne propose aucune option dynamique."}};
  for (const auto& C : LCas) {
    // The refusal comes as an exception carrying the text to show; a command that returned
    // normally would reach ADD_FAILURE.
    try {
      CommandeOptionsDebugServeur(C.Serveur);
      ADD_FAILURE() << C.Message;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, C.Message);
    }
  }
  // The null case has no server to unlock, so this single unlocking belongs to the second case,
  // and it happens even though the command then refuses.
  EXPECT_EQ(LSansOptions->FDeverrouillages, 1);
  LSansOptions = nullptr;
  LTraitements->Vider();
}
