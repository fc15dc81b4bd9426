#pragma once
// Value types of the delegated authentication shared by every protocol: the claims a provider
// offers, the state of a provider's metadata, the authentication error kinds, and the rules of the
// first-connection recognition (modes, user attributes, profiles and their category filters).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

struct TypeClaim
{
  std::string Uri;
  std::string Description;
  bool operator==(const TypeClaim&) const = default;
};
VN_RECORD(TypeClaim, VN_CHAMP(Uri), VN_CHAMP(Description));

VN_ENUMERATION(TypeStatutContactServeur, scs_Inconnu, scs_Contacte, scs_EnCours, scs_Erreur);

// The names are also the XML texts of the error lists: the ordinals and names must not change.
VN_ENUMERATION(TypeErreurAuthentification, eCAS_IdentifiantSujet, eCAS_IdentifiantSAML, eCAS_AttributsSAML, eCAS_FormatSAML_Result,
               eCAS_FormatSAML_Namespace, eCAS_samlValidate_Statut, eCAS_samlValidate_Message, eCAS_serviceValidate_Statut,
               eCAS_serviceValidate_Message, eCAS_TicketManquant, eCAS_MethodeValidation, eCAS_AucunTrouve_IdCAS_sansSAML,
               eCAS_AucunTrouve_IdCAS_avecSAML, eCAS_AucunTrouve_Identite, eCAS_AucunTrouve_Identite_errIdCAS, eCAS_AucunTrouve_IdBrevane,
               eCAS_AucunTrouve_URLEspace, eCAS_AucunTrouve_AccesRefuse, eCAS_Conf_RNE, eCAS_Conf_URLServeurCAS, eCAS_Conf_Autres,
               eCAS_Conf_Certificat_NonDefini, eCAS_Conf_URLService_NonDefini, eCAS_Conf_Certificat_errService, eCAS_Plusieurs_IdCAS,
               eCAS_Plusieurs_Identite_Espaces, eCAS_Plusieurs_Identite_Homonymes, eCAS_Plusieurs_Identite_CP_Espaces,
               eCAS_Plusieurs_Identite_CP_Homonymes, eCAS_Plusieurs_IdBrevane, eCAS_PersonnelVSEtDirection, eEduConnect_Academie,
               eEduConnect_Etablissement, eEduConnect_NonTrouve, eEduConnect_Responsabilite, eEduConnect_VecteurIdentiteIncorrect,
               eEduConnect_ErreurVarne, eCAS_ErreurFormatDateNaissance);
using TypeListeErreursAuthentification = TEnsemble<TypeErreurAuthentification>;

// The errors reported by default: no user found, several users found.
TypeListeErreursAuthentification ErreursAuthentificationParDefaut();

VN_ENUMERATION(TypeModePremiereConnexion, mpcChercherParIdentite, mpcChercherParIdProduit, mpcDoubleAuth, mpcRefuserAcces);
VN_ENUMERATION(TypeAttributUtilisateur, auLogin, auCategories, auNom, auPrenom, auDateNaissance, auCodePostal, auIdProduit);
VN_ENUMERATION(TypeProfilUtilisateur, puInconnu, puProfesseurs, puEleves, puParents, puMaitresDeStage, puInspecteurs,
               puPersonnelsAdministratifs, puPersonnelsTechniques);
using TypeProfilsUtilisateur = TEnsemble<TypeProfilUtilisateur>;
VN_ENUMERATION(TypeDestExportIdpIdProduit, DEIP_Aucun, DEIP_Kosmos);

inline constexpr size_t NombreAttributsUtilisateur = auIdProduit + 1;
inline constexpr size_t NombreProfilsUtilisateur = puPersonnelsTechniques + 1;

using TypeNomsAttributs = std::array<std::string, NombreAttributsUtilisateur>;

struct TypeFiltreValeursAttribut
{
  std::vector<std::string> Valeurs;
  bool operator==(const TypeFiltreValeursAttribut&) const = default;
};
VN_RECORD(TypeFiltreValeursAttribut, VN_CHAMP(Valeurs));

using TypeFiltresCategories = std::array<TypeFiltreValeursAttribut, NombreProfilsUtilisateur>;

// The values joined by ";" without spaces; empty for no value.
std::string JoindreValeursAttribut(const TypeFiltreValeursAttribut& AFiltre);

VN_RESOURCESTRING(TypesDelegation_RS_ProfilInconnu, "Inconnu");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilProfesseurs, "Enseignants");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilEleves, "Élèves");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilParents, "Parents");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilMaitresDeStage, "Entreprise (Maîtres de stage)");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilInspecteurs, "Académie (Inspecteurs pédagogiques)");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilPersonnelsAdministratifs, "Vie Scolaire ou Direction (Personnels)");
VN_RESOURCESTRING(TypesDelegation_RS_ProfilPersonnelsTechniques, "Appariteurs");

// The display label of a user profile.
std::string LibelleProfilUtilisateur(TypeProfilUtilisateur AProfil);
// The address at which the users of a delegated server can still log in directly.
std::string UrlLoginDirect(const std::string& AAdresse);

// The name of an enumeration value as the documents write it.
template <class E>
std::string NomValeurDelegation(E AValeur)
{
  return TTypeInfoDe<E>::Get()->NomValeur(AValeur);
}

// The value of a name (case ignored); false when no value has it.
template <class E>
bool ValeurDeNomDelegation(const std::string& ANom, E& AValeur)
{
  int64_t LValeur = TTypeInfoDe<E>::Get()->ValeurDeNom(ANom);
  if (LValeur < 0)
    return false;
  AValeur = static_cast<E>(LValeur);
  return true;
}
