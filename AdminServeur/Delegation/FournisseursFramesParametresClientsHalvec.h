#pragma once
// What the family's SAML and WS-Federation settings forms are given by their form providers:
// the help sheets of each form, by the product, and the user profiles that WS-Federation groups
// name, with their captions.
//
//   TypeIdentifiantsAideDelegation LAide = IdentifiantsAideSamlHalvec(LApplication->GetProduit());
//   LAide[CA_UrlServeurIdp];   // "MFicheUrlServeurSaml"

#include <array>
#include <string>
#include <vector>

#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"

VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeProfesseurs, "Enseignants");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeEleves, "Élèves");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeParents, "Parents");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeEntreprises, "Entreprise (Maîtres de stage)");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeInspecteurs, "Académie (Inspecteurs pédagogiques)");
VN_RESOURCESTRING(Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeVieScolaire, "Vie Scolaire ou Direction (Personnels)");

// By TypeContexteAide; an empty identifier: the product has no such sheet.
using TypeIdentifiantsAideDelegation = std::array<std::string, CA_TelechargerMetadata + 1>;

TypeIdentifiantsAideDelegation IdentifiantsAideSamlHalvec(TypeProduitVarneth AProduit);
TypeIdentifiantsAideDelegation IdentifiantsAideWsFedHalvec(TypeProduitVarneth AProduit);

struct TypeProfilGroupeDelegation
{
  TypeProfilUtilisateur Profil;
  std::string Libelle;
};
// In the order the WS-Federation form shows them.
std::vector<TypeProfilGroupeDelegation> ProfilsGroupesWsFedHalvec();
