#pragma once
// The sample databases a managed server can open: the user's own (folders or files of the
// options), then the official ones that the installation describes in "ExConfig.ini" beside the
// binaries. None: the user is told; one: it opens at once; several: the user chooses.
//
//   TGestionOuvertureBasesExemples LExemples;
//   LExemples.Ouvrir(LOuverture);   // IGestionOuvertureFichierBaseExemple of the server's adapter
//
// Main thread only (the choice and the message are shown).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ImplGestionOuvertureBasesExemples_RS_AucuneBaseExempleTrouvee,
                  "Aucune base exemple trouvée !\r\nVeuillez installer de nouveau le logiciel.");
VN_RESOURCESTRING(ImplGestionOuvertureBasesExemples_RS_ChoixBaseExemple, "Bases exemples");

// The description file of the official samples, and what it says of each one.
inline constexpr const char* CNomFichierConfigurationBasesExemples = "ExConfig.ini";
inline constexpr const char* CPrefixeSectionBaseExemple = "Base_";
inline constexpr const char* CCleCheminBaseExemple = "Chemin";
inline constexpr const char* CCleArchiveBaseExemple = "Archive";
// The extension of a sample database in a folder of the user's own (case ignored).
inline constexpr const char* CExtensionBaseExemple = ".bvn";

class TGestionOuvertureBasesExemples
{
public:
  // The options and the binaries' folder are read at each listing unless given.
  TGestionOuvertureBasesExemples() = default;
  TGestionOuvertureBasesExemples(const TypeOptionsCommunProduits_PersonnalisationBasesExemples& AOptions,
                                 const std::string& ADossierExecutable);

  // Lists the samples and opens the chosen one through AGestionOuverture (nothing when nil).
  void Ouvrir(IGestionOuvertureFichierBaseExemple* AGestionOuverture);
  std::vector<TypeBaseExemple> ListerBasesExemples() const;
  // The first "ExConfig.ini" of ADossier, else of its subfolders depth-first; empty when none.
  static std::string ChercherFichierConfiguration(const std::string& ADossier);
  // The samples that a description file offers (missing files left out), in the file's order.
  static std::vector<TypeBaseExemple> LireFichierConfiguration(const std::string& AFichierIni);

  // The choice among several samples: the index of the chosen line, negative when cancelled.
  // The choice pop-up by default; tests answer in its place.
  using TChoixLigne = std::function<int32_t(const std::string& ATitre, const std::vector<std::string>& ALignes)>;
  void SetChoixLigne(TChoixLigne A) { FChoixLigne = std::move(A); }

private:
  bool FOptionsDonnees = false;
  TypeOptionsCommunProduits_PersonnalisationBasesExemples FOptions;
  std::string FDossierExecutable;
  TChoixLigne FChoixLigne;
};
