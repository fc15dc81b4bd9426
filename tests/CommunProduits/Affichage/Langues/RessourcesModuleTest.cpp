/*
 * Checks that pictures and help sheets are looked up in the language module first and in the
 * bundle next, then runs the language dialog as the program does. A test writes a module file and
 * the language file that names it, builds a TChangementDeLangue from them and makes it current.
 * That current object is global, so tests that set it put it back to null before they end.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "CommunProduits/Langues/ChangementDeLangueEssais.h"
#include "tests/CommunProduits/Affichage/Langues/EssaisAffichageLangues.h"
#include "tests/CommunProduits/Langues/EssaisLangues.h"

using RessourcesDuModule = EssaiLangues;

// The pictures and help sheets of the language module in force come before the bundle's, and
// what the module lacks still comes from the bundle.
TEST_F(RessourcesDuModule, ModuleAvantLeBundle)
{
  std::vector<uint8_t> LBundle;
  // Both names are first shown to exist in the bundle, so the module's answers below prove
  // precedence and not a mere absence.
  ASSERT_TRUE(TrouverRessourceImage("CurseurClicDroit", triPng, LBundle));
  std::string LFicheBundle;
  ASSERT_TRUE(TrouverRessourceHtml("MFicheDemarrer", LFicheBundle));

  // The module and the language file must be on disk before TChangementDeLangue is built from
  // them. "Enorme" is one byte over the size limit.
  EcrireModule(FBin + "m.vnlng", "1", "1036",
               {{"CHAINES/1036", ""},
                {"PNG/CurseurClicDroit", "image du module"},
                {"HTML/MFicheDemarrer", "{\"fiche\":\"module\"}"},
                {"HTML/Enorme", std::string(TailleMaxRessourceHtml + 1, ' ')}});
  EcrireLng("[Module_M]\nFichier=m.vnlng\n");
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  std::vector<uint8_t> LOctets;
  // The module stores the name with capitals, so this also shows that the lookup ignores case.
  ASSERT_TRUE(TrouverRessourceImage("curseurclicdroit", triPng, LOctets));
  EXPECT_EQ("image du module", std::string(LOctets.begin(), LOctets.end()));
  // Another kind is another resource.
  EXPECT_FALSE(TrouverRessourceImage("CurseurClicDroit", triJpeg, LOctets));
  ASSERT_TRUE(TrouverRessourceImage("CocheVerte", triPng, LOctets));
  EXPECT_NE("image du module", std::string(LOctets.begin(), LOctets.end()));
  std::string LTexte;
  ASSERT_TRUE(TrouverRessourceHtml("MFicheDemarrer", LTexte));
  EXPECT_EQ("{\"fiche\":\"module\"}", LTexte);
  ASSERT_TRUE(TrouverRessourceHtml("MFicheParametresSecurite", LTexte));
  // The oversized sheet is refused, and the text left by the previous call is emptied and not
  // kept.
  EXPECT_FALSE(TrouverRessourceHtml("Enorme", LTexte));
  EXPECT_TRUE(LTexte.empty());
  DefinirChangementDeLangueCourant(nullptr);
}

// Without a usable language file the bundle answers alone, and nothing escapes.
TEST_F(RessourcesDuModule, SansModuleLeBundle)
{
  EcrireLng("[Module_M]\nFichier=absent.vnlng\n");
  // The language file names a module that is not there: construction throws, so no module becomes
  // current and the bundle answers below.
  EXPECT_THROW(TChangementDeLangue{FEnvironnement}, Exception);
  EXPECT_FALSE(ModuleRessourcesDuProgramme());
  std::vector<uint8_t> LOctets;
  EXPECT_TRUE(TrouverRessourceImage("CurseurClicDroit", triPng, LOctets));
  std::string LTexte;
  EXPECT_TRUE(TrouverRessourceHtml("MFicheDemarrer", LTexte));
}

// The dialog of the "Langues ..." action, over the languages the dictionary found: modal, the
// choice written for the running program, the dialog freed after.
TEST_F(RessourcesDuModule, ChoisirLangueModale)
{
  InitialiserFenetres(bfHeadless);
  Application->Reinitialiser();
  {
    IPtr<langues_essai::TMessagesEssai> LMessages = Creer<langues_essai::TMessagesEssai>();
    langues_essai::TInscriptionMessagesEssai LInscription(LMessages);
    EcrireModule(FBin + "m.vnlng", "1", "1033,1036", {{"CHAINES/1033", ""}, {"CHAINES/1036", ""}});
    EcrireLng("[Module_M]\nFichier=m.vnlng\nLangues=1036,1033\nLangueParDefaut=1036\n");
    DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
    // 12 is neither in the language file nor in the module, and the dialog below offers only the
    // other two.
    ConstruireDefinitionsLangues({1033, 1036, 12});
    bool LVue = false;
    // Queued before ChoisirLangue, which does not return until the dialog closes; the closure runs
    // inside the modal loop. Its captures by reference hold because the test is still waiting in
    // that call.
    Differer([&] {
      auto* f = dynamic_cast<TFicheChoixLangue*>(TrouverFicheGlobale("FicheChoixLangue"));
      LVue = f && f->EstModale();
      ASSERT_TRUE(f);
      EXPECT_EQ((std::vector<std::string>{"English", "Français"}), f->CBLangues()->GetItems());
      // Index 1 is Français, the file's default language 1036. English comes first in the list
      // although the file names 1036 first.
      EXPECT_EQ(1, f->CBLangues()->GetItemIndex());
      f->CBLangues()->ChoisirDepuisListe(0);
      f->BtnValider()->Click();
    });
    ChoisirLangue();
    EXPECT_TRUE(LVue);
    EXPECT_FALSE(TrouverFicheGlobale("FicheChoixLangue"));
    uint16_t LLangue = 0;
    // The choice is stored under the path of the running program, here the test executable.
    ASSERT_TRUE(LireLangueExecutable(false, CheminExecutableCourant(), LLangue));
    EXPECT_EQ(1033, LLangue);
    EXPECT_EQ(1u, LMessages->Textes.size());
    DefinirChangementDeLangueCourant(nullptr);
  }
  // The message service is already gone at the end of the block; what is still queued runs before
  // the windows are shut down.
  Application->ProcessMessages();
  FinaliserFenetres();
}
