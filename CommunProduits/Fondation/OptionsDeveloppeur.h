#pragma once
// The developer options of the libraries that this subsystem reads: how a failed assertion is
// handled, and whether the screens record the images they draw. The records are declared here,
// low, so that the libraries' options record of the settings subsystem can hold them; that
// subsystem points this one at its process-wide working copy at start-up. Until it does, the
// declared defaults are in force.
//
//   // in the options module's start-up, GOptionsLibrairies being the working copy:
//   InstallerSourceOptionsDeveloppeur({&GOptionsLibrairies.assertions, &GOptionsLibrairies.EspionStructureVarne});

#include <cstdint>

#include "CommunProduits/Fondation/OptionsDynamiques.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

enum TypeOptionAssert : uint8_t { cAssertStd = 0, cAssertAsmInt3 = 1, cAssertDialogue = 2 };
VN_ENUMERATION(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue);

VN_RESOURCESTRING(OptionsDeveloppeur_RS_AssertThreadPrincipal,
                  "Point d'arrêt automatique sur assertion fausse (thread principal)");
VN_RESOURCESTRING(OptionsDeveloppeur_RS_AssertAutreThread, "Point d'arrêt automatique sur assertion fausse (autre thread)");

// The sub-record "assertions" of the libraries' options.
struct TypeOptionsAssertions
{
  TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
  TypeOptionAssert OptionAssertAutreThread = cAssertStd;
};
VN_RECORD(TypeOptionsAssertions,
          VN_CHAMP(OptionAssertThreadPrincipal, std::make_shared<DeclOption>(OptionsDeveloppeur_RS_AssertThreadPrincipal.Texte())),
          VN_CHAMP(OptionAssertAutreThread, std::make_shared<DeclOption>(OptionsDeveloppeur_RS_AssertAutreThread.Texte())));

// Where the working copy lives (both read, never written, from any thread). Nil fields keep
// the declared defaults.
struct TypeSourceOptionsDeveloppeur
{
  const TypeOptionsAssertions* Assertions = nullptr;
  const bool* EspionStructureVarne = nullptr;
};
void InstallerSourceOptionsDeveloppeur(const TypeSourceOptionsDeveloppeur& ASource);

TypeOptionsAssertions OptionsAssertions();
bool EspionStructureVarne();
