// The product banner made by its instanciator over the demonstration server: its two commands
// show for the server's open base, "A propos de la base ..." opens the dialog over what the server
// says of its base, and the hosting dialog proposes the name of that base in ".HBVN". Run in a
// child process (the services loop carries the connection).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Application/BandeauServeurDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"

namespace
{
// The server's folder chooser as the banner asks for it: whether for this machine's disks.
class TFabriqueChoixEssai : public TObjetInterfacable, public IFabriqueChoixSystemeFichiers
{
  VN_CLASSE(TFabriqueChoixEssai, TObjetInterfacable, IFabriqueChoixSystemeFichiers)
public:
  IPtr<IGUIChoixFichier> CreerChoixFichier(bool, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override { return nullptr; }
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool ALocal, const IPtr<IInterface>&, const IPtr<IAttente>&, TOpenOptions) override
  {
    FLocaux.push_back(ALocal);
    return IPtr<IGUIChoixRepertoire>(Creer<TGUIChoixRepertoireLocal>(false));
  }
  std::vector<bool> FLocaux;
};

class TScenarioBandeauBrevane : public TScenarioBandeauServeurDemo
{
public:
  void Jouer();
};

void TScenarioBandeauBrevane::Jouer()
{
  TGestionASFichierBase* LFichiers = ConnecterEtCreerAdaptateurs();
  ASSERT_NE(nullptr, LFichiers);
  ASSERT_TRUE(LFichiers->BaseChargee());
  const std::string LNomBase = std::filesystem::path(LFichiers->GetInfosBaseChargee().NomFichier).filename().string();

  auto* LMenuConfiguration = Creer<TGestionMenuConfigurationAdminServeur>(FFiche, Serveur.get(), nullptr, nullptr);
  IPtr<IInstanciateurFrameAdminServeur> LInstanciateur(Creer<TInstanciateurFrameBandeauServeurBrevane>(nullptr, nullptr));
  std::vector<TypeInfosMenus> LMenus;
  IPtr<IFournisseurActionsAssistance> LAssistance;
  auto* LBandeau = dynamic_cast<TFrameBandeauServeurDonneesBrevane*>(
    LInstanciateur->CreerFrameBandeau(FFiche, FMenu, Serveur.get(), nullptr, clWhite, "", LMenuConfiguration, LMenus, LAssistance));
  ASSERT_NE(nullptr, LBandeau);
  LBandeau->SetParent(FFiche);
  LBandeau->ActionListServeurDonnees()->UpdateActions();
  EXPECT_TRUE(LBandeau->ActionRecuperationAutoKlt->GetVisible());
  EXPECT_TRUE(LBandeau->ActionGenererFichiersHebergement->GetVisible());

  // The dialog over the server's own description of its base.
  std::string LTitre;
  PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) { LTitre = f->GetCaption(); });
  (void)LMenuConfiguration->Action_AProposDeLaBase->Execute();
  EXPECT_EQ("A Propos de la base " + LNomBase, LTitre);

  // The hosting dialog for that base, with the remote server's folder chooser, cancelled.
  IPtr<TFabriqueChoixEssai> LFabrique(Creer<TFabriqueChoixEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IFabriqueChoixSystemeFichiers::IID},
                                                      IPtr<IInterface>(static_cast<IFabriqueChoixSystemeFichiers*>(LFabrique.get())));
  std::string LCaption;
  PendantDialogueModal<TFicheGenerationFichiersHebergement>([&](TFicheGenerationFichiersHebergement* f) {
    LCaption = f->GetCaption();
    f->BoutonAnnuler()->Click();
  });
  (void)LBandeau->ActionGenererFichiersHebergement->Execute();
  EXPECT_EQ("Générer le fichier " + std::filesystem::path(LNomBase).stem().string() + ".HBVN pour l'hébergement", LCaption);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID);
  EXPECT_EQ(std::vector<bool>{Serveur->GetLocal()}, LFabrique->FLocaux);
  LBandeau->Free();
}

TEST(BandeauBrevaneEtServeurDemoDeathTest, LesDialoguesDuBandeauSurLaBaseDuServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioBandeauBrevane LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
