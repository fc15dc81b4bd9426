#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "tests/CommunProduits/Langues/EssaisLangues.h"

using RessourcesDuModule = EssaiLangues;

// The pictures and help sheets of the language module in force come before the bundle's, and
// what the module lacks still comes from the bundle.
TEST_F(RessourcesDuModule, ModuleAvantLeBundle)
{
  std::vector<uint8_t> LBundle;
  ASSERT_TRUE(TrouverRessourceImage("CurseurClicDroit", triPng, LBundle));
  std::string LFicheBundle;
  ASSERT_TRUE(TrouverRessourceHtml("MFicheDemarrer", LFicheBundle));

  EcrireModule(FBin + "m.vnlng", "1", "1036",
               {{"CHAINES/1036", ""},
                {"PNG/CurseurClicDroit", "image du module"},
                {"HTML/MFicheDemarrer", "{\"fiche\":\"module\"}"},
                {"HTML/Enorme", std::string(TailleMaxRessourceHtml + 1, ' ')}});
  EcrireLng("[Module_M]\nFichier=m.vnlng\n");
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  std::vector<uint8_t> LOctets;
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
  EXPECT_FALSE(TrouverRessourceHtml("Enorme", LTexte));
  EXPECT_TRUE(LTexte.empty());
  DefinirChangementDeLangueCourant(nullptr);
}

// Without a usable language file the bundle answers alone, and nothing escapes.
TEST_F(RessourcesDuModule, SansModuleLeBundle)
{
  EcrireLng("[Module_M]\nFichier=absent.vnlng\n");
  EXPECT_THROW(TChangementDeLangue{FEnvironnement}, Exception);
  EXPECT_FALSE(ModuleRessourcesDuProgramme());
  std::vector<uint8_t> LOctets;
  EXPECT_TRUE(TrouverRessourceImage("CurseurClicDroit", triPng, LOctets));
  std::string LTexte;
  EXPECT_TRUE(TrouverRessourceHtml("MFicheDemarrer", LTexte));
}
