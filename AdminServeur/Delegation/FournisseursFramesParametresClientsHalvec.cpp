#include "AdminServeur/Delegation/FournisseursFramesParametresClientsHalvec.h"

namespace
{
// The product's part of a sheet's name: the timetable product, or the product and its sibling.
std::string SuffixeProduit(TypeProduitVarneth AProduit)
{
  switch (AProduit) {
    case PVN_KLT: return "Klt";
    case PVN_BREVANE:
    case PVN_BREVANEJNV: return "BV";
    default: return {};
  }
}

TypeIdentifiantsAideDelegation IdentifiantsAide(TypeProduitVarneth AProduit, const std::string& AProtocole)
{
  const std::string LSuffixe = SuffixeProduit(AProduit);
  auto LDuProduit = [&](const std::string& ARacine) { return LSuffixe.empty() ? std::string() : ARacine + AProtocole + LSuffixe; };
  TypeIdentifiantsAideDelegation L;
  L[CA_LoginDirect] = LDuProduit("MFicheAuthentificationServeur");
  L[CA_UrlServeurIdp] = "MFicheUrlServeur" + AProtocole;
  L[CA_UrlPublique] = LDuProduit("MFicheUrlPublique");
  L[CA_TelechargerMetadata] = "MFicheTelechargerMetadata" + AProtocole;
  return L;
}
}  // namespace

TypeIdentifiantsAideDelegation IdentifiantsAideSamlHalvec(TypeProduitVarneth AProduit) { return IdentifiantsAide(AProduit, "Saml"); }

TypeIdentifiantsAideDelegation IdentifiantsAideWsFedHalvec(TypeProduitVarneth AProduit) { return IdentifiantsAide(AProduit, "Adfs"); }

std::vector<TypeProfilGroupeDelegation> ProfilsGroupesWsFedHalvec()
{
  return {
    {puProfesseurs, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeProfesseurs.Texte()},
    {puEleves, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeEleves.Texte()},
    {puParents, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeParents.Texte()},
    {puMaitresDeStage, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeEntreprises.Texte()},
    {puInspecteurs, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeInspecteurs.Texte()},
    {puPersonnelsAdministratifs, Glossaire_CP_DelegationAuthentification_RS_SSO_GroupeVieScolaire.Texte()},
  };
}
