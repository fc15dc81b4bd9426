#include "CommunProduits/Delegation/TypesDelegation.h"

TypeListeErreursAuthentification ErreursAuthentificationParDefaut()
{
  TypeListeErreursAuthentification LErreurs;
  for (int e = eCAS_AucunTrouve_IdCAS_sansSAML; e <= eCAS_AucunTrouve_AccesRefuse; ++e)
    LErreurs.Inclure(static_cast<TypeErreurAuthentification>(e));
  for (int e = eCAS_Plusieurs_IdCAS; e <= eCAS_Plusieurs_IdBrevane; ++e)
    LErreurs.Inclure(static_cast<TypeErreurAuthentification>(e));
  return LErreurs;
}

std::string JoindreValeursAttribut(const TypeFiltreValeursAttribut& AFiltre)
{
  std::string LTexte;
  for (const std::string& LValeur : AFiltre.Valeurs) {
    if (!LTexte.empty())
      LTexte += ';';
    LTexte += LValeur;
  }
  return LTexte;
}

std::string LibelleProfilUtilisateur(TypeProfilUtilisateur AProfil)
{
  switch (AProfil) {
    case puInconnu: return TypesDelegation_RS_ProfilInconnu.Texte();
    case puProfesseurs: return TypesDelegation_RS_ProfilProfesseurs.Texte();
    case puEleves: return TypesDelegation_RS_ProfilEleves.Texte();
    case puParents: return TypesDelegation_RS_ProfilParents.Texte();
    case puMaitresDeStage: return TypesDelegation_RS_ProfilMaitresDeStage.Texte();
    case puInspecteurs: return TypesDelegation_RS_ProfilInspecteurs.Texte();
    case puPersonnelsAdministratifs: return TypesDelegation_RS_ProfilPersonnelsAdministratifs.Texte();
    case puPersonnelsTechniques: return TypesDelegation_RS_ProfilPersonnelsTechniques.Texte();
  }
  return std::string();
}

std::string UrlLoginDirect(const std::string& AAdresse)
{
  std::string LUrl = AAdresse;
  if (LUrl.empty() || LUrl.back() != '/')
    LUrl += '/';
  return LUrl + "?login=true";
}
