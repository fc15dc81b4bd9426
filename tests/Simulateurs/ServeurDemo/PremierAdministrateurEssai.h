#pragma once
// The first console of a new server: its password-less login, then the super-administrator
// "admin" (password "secret42x") that later consoles log in as.

#include <gtest/gtest.h>

#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

inline void CreerPremierAdministrateurEssai(TConsoleEssai& AConsole)
{
  TypeReponseAuthentificationASUtilisateur LReponse;
  ASSERT_TRUE(AConsole.SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
  AConsole.Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur("Martin", "Claire", TypeLoginOffusque::Create("admin"),
                                                                                     TypeMotDePasseOffusque::Create("secret42x"));
}
