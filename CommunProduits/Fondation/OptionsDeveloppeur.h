#pragma once
// The developer options of the libraries that this subsystem reads: how a failed assertion is
// handled, and whether the screens record the images they draw. The records are declared here,
// low, so that the libraries' options record of the settings subsystem can hold them; that
// subsystem registers the source of its process-wide working copy at start-up. Until it does,
// the declared defaults are in force.
//
//   // in the settings' start-up, GOptionsLibrairies being the working copy:
//   TInscriptionService<ISourceOptionsDeveloppeur> LSource(
//     Creer<TSourceOptionsDeveloppeur>(&GOptionsLibrairies.assertions, &GOptionsLibrairies.EspionStructureVarne));

#include <cstdint>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/OptionsDynamiques.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_ENUMERATION(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue);

VN_RESOURCESTRING(OptionsDeveloppeur_RS_AssertThreadPrincipal, "Point d'arrêt automatique sur assertion fausse (thread principal)");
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

// The working copy of the options, read from any thread.
struct ISourceOptionsDeveloppeur : IInterface
{
  VN_IID(ISourceOptionsDeveloppeur, "{E89172AA-9E5D-4521-BF49-EE827F351EFD}");
  virtual TypeOptionsAssertions GetOptionsAssertions() = 0;
  virtual bool GetEspionStructureVarne() = 0;
};

// A source over fields that live elsewhere, read, never written; a nil field keeps its
// declared default.
class TSourceOptionsDeveloppeur : public TObjetInterfacable, public ISourceOptionsDeveloppeur
{
  VN_CLASSE(TSourceOptionsDeveloppeur, TObjetInterfacable, ISourceOptionsDeveloppeur)
public:
  TSourceOptionsDeveloppeur(const TypeOptionsAssertions* AAssertions, const bool* AEspionStructureVarne)
      : FAssertions(AAssertions), FEspionStructureVarne(AEspionStructureVarne)
  {}
  TypeOptionsAssertions GetOptionsAssertions() override { return FAssertions ? *FAssertions : TypeOptionsAssertions{}; }
  bool GetEspionStructureVarne() override { return FEspionStructureVarne && *FEspionStructureVarne; }

private:
  const TypeOptionsAssertions* FAssertions;  // weak
  const bool* FEspionStructureVarne;  // weak
};

// The registered source's values, the declared defaults while none is registered.
TypeOptionsAssertions OptionsAssertions();
bool EspionStructureVarne();
