#include "AdminServeur/Serveurs/ExceptionDeconnexionClient.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "tests/CommunProduits/Serialisation/ExceptionsEchangees.h"

namespace
{
using essai::EcrireLevee;
using essai::Relire;

// A string as the binary formatter writes it: its length on four bytes, then its UTF-8 bytes.
void AjouterChaine(TBytes& AOctets, const std::string& AChaine)
{
  const uint32_t LTaille = static_cast<uint32_t>(AChaine.size());
  for (int I = 0; I < 4; ++I)
    AOctets.push_back(static_cast<uint8_t>(LTaille >> (8 * I)));
  AOctets.insert(AOctets.end(), AChaine.begin(), AChaine.end());
}

TEST(ExceptionDeconnexionClient, TraverseAvecSaClasseSonMotifEtSonTitre)
{
  // Known by name before this process ever wrote one: a console that only reads it (the client
  // being disconnected) finds its class through the start-up list.
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("EExceptionDeconnexionClient"));

  const struct
  {
    TypeModeDeconnexionApplicatif Mode;
    const char* Titre;
    const char* Message;
  } LCas[] = {
    {MDA_DeconnexionParAdministrateur, "Déconnexion", "Vous avez été déconnecté par l'administrateur."},
    {MDA_AdresseIpBlacklistee, "Connexion refusée", "Votre adresse est bloquée."},
    {MDA_Aucun, "", ""},
    {MDA_Reserve12, "Titre", "le dernier motif nommé"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Message);
    const TBytes LOctets = EcrireLevee(EExceptionDeconnexionClient(C.Mode, C.Titre, C.Message));

    // The content closes the object: the message, the reason on a single byte, the title.
    TBytes LContenu;
    AjouterChaine(LContenu, C.Message);
    LContenu.push_back(static_cast<uint8_t>(C.Mode));
    AjouterChaine(LContenu, C.Titre);
    ASSERT_GT(LOctets.size(), LContenu.size());
    EXPECT_TRUE(std::equal(LContenu.begin(), LContenu.end(), LOctets.end() - static_cast<std::ptrdiff_t>(LContenu.size())));

    try {
      std::rethrow_exception(Relire(LOctets));
    } catch (const EExceptionDeconnexionClient& E) {
      EXPECT_EQ(E.ModeDeconnexion(), C.Mode);
      EXPECT_EQ(E.Titre(), C.Titre);
      EXPECT_EQ(E.Message, C.Message);
      continue;
    } catch (...) {}
    ADD_FAILURE() << "not rebuilt as EExceptionDeconnexionClient";
  }
}
}  // namespace
