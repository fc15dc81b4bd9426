/*
 * Checks how interlocutors are published under role bits and found again, directly, through a
 * connected peer, or through the image of a remote one. The first test works on a manager of its
 * own; the other two use the free search functions, which reach the manager through the extension
 * dictionary. A test that registers a manager there must remove it again, because the test without
 * a registry expects to find none.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/CommunProduits/Communication/CanalEssai.h"

namespace
{
IPtr<TInterlocuteur> NouvelInterlocuteur(uint32_t ARoles) { return IPtr<TInterlocuteur>(Creer<TInterlocuteur>(ARoles, nullptr)); }
}  // namespace

TEST(GestionnaireInterlocuteurs, UnRoleNEstPublieQuUneFoisEtSeTrouveParSesBits)
{
  IPtr<TGestionnaireInterlocuteurs> LGestionnaire(Creer<TGestionnaireInterlocuteurs>());
  // Roles are bits: 1 | 1024 = 1025 occupies two roles at once, while 0 occupies none.
  IPtr<TInterlocuteur> LLocal = NouvelInterlocuteur(1 | 1024), LSansRole = NouvelInterlocuteur(0);
  LGestionnaire->PublierInterlocuteur(LLocal);
  LGestionnaire->PublierInterlocuteur(LSansRole);
  // Publishing the same interlocutor twice is accepted here because a role mask of 0 shares no bit
  // with anything.
  LGestionnaire->PublierInterlocuteur(LSansRole);
  // LLocal collides with its own publication, and the new interlocutor overlaps it on the single
  // bit 1024; one common bit is enough to be refused.
  for (IPtr<TInterlocuteur> LRefuse : {LLocal, NouvelInterlocuteur(1024)}) {
    try {
      LGestionnaire->PublierInterlocuteur(LRefuse);
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Deux interlocuteurs partageant le même rôle ne peuvent pas être publiés simultanément.");
    }
    // LLocal is still published and used below, so only the temporary interlocutor is closed.
    if (LRefuse != LLocal)
      LRefuse->Fermer();
  }
  EXPECT_EQ(LGestionnaire->GetInterlocuteurPublieDeRole(1).get(), LLocal.get());
  // Role 0 finds nothing even though an interlocutor without a role has been published.
  EXPECT_EQ(LGestionnaire->GetInterlocuteurPublieDeRole(0), nullptr);
  EXPECT_EQ(LGestionnaire->GetInterlocuteurPublieDeRole(2), nullptr);

  // A peer of role 2 reached through the interlocutor of role 1.
  IPtr<TInterlocuteur> LPair = NouvelInterlocuteur(2);
  RelierInterlocuteurs(LLocal.get(), LPair.get());
  EXPECT_EQ(TrouverInterlocuteurConnecteDeRole(LLocal, 2).get(), LPair.get());
  EXPECT_EQ(TrouverInterlocuteurConnecteDeRole(LLocal, 8), nullptr);
  EXPECT_EQ(TrouverInterlocuteurConnecteDeRole(nullptr, 2), nullptr);

  LGestionnaire->FermerInterlocuteurs();
  EXPECT_EQ(LGestionnaire->GetInterlocuteurPublieDeRole(1), nullptr);
  EXPECT_FALSE(LLocal->GetActif());
  // The peer was never published, so FermerInterlocuteurs does not cover it and it is closed
  // separately.
  LPair->Fermer();
}

TEST(GestionnaireInterlocuteurs, SansRegistreRienNEstTrouve)
{
  EXPECT_EQ(GetInterlocuteurDeRole(1), nullptr);
  EXPECT_EQ(TrouverInterlocuteurDeRole(2, 1), nullptr);
  try {
    TrouverInterlocuteurDeRoleObligatoire(2, 1);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Interlocuteur non trouvé.");
  }
}

TEST(GestionnaireInterlocuteurs, UnPairDistantSeTrouveParLImageQuEnDonneLInterlocuteurIntermediaire)
{
  IPtr<TGestionnaireInterlocuteurs> LGestionnaire(Creer<TGestionnaireInterlocuteurs>());
  // Registers the manager under its interface identifier, where the free search functions look it
  // up.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireInterlocuteurs::IID},
                                                      IPtr<IInterface>(static_cast<IGestionnaireInterlocuteurs*>(LGestionnaire.get())));
  // The local server (role 1) reaches, over a channel, a remote peer of role 2.
  IPtr<TInterlocuteur> LLocal = NouvelInterlocuteur(1), LDistant = NouvelInterlocuteur(2);
  LGestionnaire->PublierInterlocuteur(LLocal);
  TLiaisonEssai LLiaison(LLocal.get(), LDistant.get());
  LLiaison.Ouvrir(LLocal.get(), LDistant.get());
  // The role sought comes first, then the role of the local interlocutor through which to look.
  IPtr<TInterlocuteur> LTrouve = TrouverInterlocuteurDeRoleObligatoire(2, 1);
  ASSERT_TRUE(LTrouve);
  EXPECT_TRUE(LTrouve->EstImage());
  // What is found is a local image, not LDistant itself; its original identifier ties it to the
  // remote peer.
  EXPECT_EQ(LTrouve->GetIdInterlocuteurOrig(), LDistant->GetIdentifiant());
  // Published, an interlocutor of the role comes first.
  IPtr<TInterlocuteur> LPublie = NouvelInterlocuteur(2);
  // Two candidates now have role 2, the image and this one.
  LGestionnaire->PublierInterlocuteur(LPublie);
  EXPECT_EQ(TrouverInterlocuteurDeRole(2, 1).get(), LPublie.get());
  LGestionnaire->FermerInterlocuteurs();
  // The dictionary outlives the test, so the entry must be removed or later searches would still
  // find this manager.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  LLiaison.Couper();
  LDistant->Fermer();
}
