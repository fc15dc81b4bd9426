/*
 * Puts a test folder and a test cache into the static slots of TRessourcesDelegation, makes one
 * SAML and one OpenID Connect delegation, gives each a URL, and looks for both URLs in the calls
 * the cache recorded. The slots are filled before the delegations are made and emptied at the end,
 * since their content is shared by the whole process.
 */
#include "CommunProduits/Delegation/RessourcesDelegation.h"

#include <gtest/gtest.h>

#include "CommunProduits/Delegation/ParametresDelegationOidc.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "EssaisDelegation.h"

using namespace EssaisDelegation;

// The delegations made by their instanciators read their providers' files through the one cache
// of the process, whatever their protocol; the end of the module releases it.
TEST(RessourcesDelegation, LesProtocolesPartagentLeCacheDuProcessus)
{
  // Kept under its concrete type so that Appels can be read after the slot has received it as an
  // interface.
  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  TRessourcesDelegation::Dossier() = IPtr<IDossierSpecial>(Creer<TDossierEssai>());
  TRessourcesDelegation::Cache() = IPtr<IGestionnaireMiseAjourFichiers>(LCache.get());
  {
    // The inner scope drops the instanciators and the delegation pointers before Liberer runs.
    TInstanciateurParametresDelegationSaml LSaml(&TParametresDelegationSaml::ClasseStatique());
    IPtr<IParametresDelegationAuthentificationSaml> LParametresSaml;
    ASSERT_TRUE(Supports(LSaml.Instancier(IdA, "Idp", SourceA), LParametresSaml));
    LParametresSaml->SetURLMetadataServeur("https://idp.exemple.fr/metadata");
    TInstanciateurParametresDelegationOidc LOidc(&TParametresDelegationOidc::ClasseStatique());
    IPtr<IParametresDelegationAuthentificationOidc> LParametresOidc;
    ASSERT_TRUE(Supports(LOidc.Instancier(IdA, "OpenID", SourceA), LParametresOidc));
    LParametresOidc->SetURLWellKnown("https://idp.exemple.fr/.well-known/openid-configuration");
  }
  // Searches by substring, so a recorded call may hold more than the URL.
  auto LContient = [&](const std::string& AUrl) {
    for (const std::string& L : LCache->Appels)
      if (L.find(AUrl) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(LContient("https://idp.exemple.fr/metadata"));
  EXPECT_TRUE(LContient("https://idp.exemple.fr/.well-known/openid-configuration"));

  TRessourcesDelegation::Liberer();
  EXPECT_EQ(TRessourcesDelegation::Cache(), nullptr);
  EXPECT_EQ(TRessourcesDelegation::Dossier(), nullptr);
}
