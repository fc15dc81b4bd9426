#pragma once
// The catalogue of the export partners: the code under which a managed server stores each
// digital-workspace platform or data-exchange partner, the name the console shows for it, the
// platforms offered in each distribution country and the partners of each product. Codes are
// stored and sent exactly as written here.
//
//   TCleCryptageExport::GetStringAffichagePartenaire("kosmos");        // "Skolengo"
//   TypeTabInfosPartenaireENT L = TCleCryptageExport::GetInfosAffichablePartenairesENT(SoclesENTProposes(FRANCE));

#include <string>
#include <vector>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitaireCP_CryptageExportKltVersENT_RS_SocleEntAfficheAucun, "Aucun");

// The code that means no platform.
inline constexpr const char* CSocleEntAucun = "Aucun";

// One entry of a choice list of platforms or partners.
struct TypeInfosPartenaireENT
{
  std::string SocleEntPartenaire;  // the code
  std::string StrNomAffiche;
  bool Activable = false;  // false only for "Aucun"

  friend bool operator==(const TypeInfosPartenaireENT&, const TypeInfosPartenaireENT&) = default;
};
using TypeTabInfosPartenaireENT = std::vector<TypeInfosPartenaireENT>;

// The platform codes offered in a distribution country, "Aucun" first where there are any.
const std::vector<std::string>& SoclesENTProposes(TypePaysDistribution APays);
// The partner codes of a server's product: the timetable product's, or the school product's for
// any other.
const std::vector<std::string>& PartenairesDuProduit(TypeProduitVarneth AProduit);

class TCleCryptageExport
{
public:
  TCleCryptageExport() = delete;

  // The display name of a code, compared without regard to case (the foundation's invariant case
  // mapping) except "Aucun", which must be exact; empty for a code the catalogue does not know.
  static std::string GetStringAffichagePartenaire(const std::string& ASocleEnt);
  // True unless the code is exactly "Aucun".
  static bool GetActivablePartenaire(const std::string& ASocleEnt);
  // "Aucun" first, then the known codes by display name in UTF-16 code-unit order.
  static TypeTabInfosPartenaireENT GetInfosAffichablePartenairesENT(const std::vector<std::string>& APartenairesExport);
  static TypeModeExportTables GetModeExportPourENT(const std::string& ASocleEnt);
};
