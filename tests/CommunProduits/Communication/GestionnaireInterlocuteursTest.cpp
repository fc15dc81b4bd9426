#include <gtest/gtest.h>

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"

namespace
{
IPtr<TInterlocuteur> NouvelInterlocuteur(uint32_t ARoles)
{
  return IPtr<TInterlocuteur>(Creer<TInterlocuteur>(ARoles, nullptr));
}
}  // namespace

TEST(GestionnaireInterlocuteurs, UnRoleNEstPublieQuUneFoisEtSeTrouveParSesBits)
{
  IPtr<TGestionnaireInterlocuteurs> LGestionnaire(Creer<TGestionnaireInterlocuteurs>());
  IPtr<TInterlocuteur> LLocal = NouvelInterlocuteur(1 | 1024), LSansRole = NouvelInterlocuteur(0);
  LGestionnaire->PublierInterlocuteur(LLocal);
  LGestionnaire->PublierInterlocuteur(LSansRole);
  LGestionnaire->PublierInterlocuteur(LSansRole);
  for (IPtr<TInterlocuteur> LRefuse : {LLocal, NouvelInterlocuteur(1024)}) {
    try {
      LGestionnaire->PublierInterlocuteur(LRefuse);
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Deux interlocuteurs partageant le même rôle ne peuvent pas être publiés simultanément.");
    }
    if (LRefuse != LLocal)
      LRefuse->Fermer();
  }
  EXPECT_EQ(LGestionnaire->GetInterlocuteurPublieDeRole(1).get(), LLocal.get());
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
