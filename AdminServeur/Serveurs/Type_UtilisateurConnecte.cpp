/*
 * Translates the columns of the connected-users list to and from their identifiers, and gives each
 * its title, hint and width. Identifiers come from the enumeration's runtime type information,
 * titles from the glossary, so the two can change separately.
 */
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"

#include "AdminServeur/Serveurs/Glossaire_UtilisateursConnectes.h"

TypeColonneUtilisateurConnecte ColonneUtilisateurConnecteDeNom(const std::string& ANom)
{
  int64_t LValeur = TypeInfo<TypeColonneUtilisateurConnecte>()->ValeurDeNom(ANom);
  // A negative lookup result is replaced before the cast, since it matches no column.
  return static_cast<TypeColonneUtilisateurConnecte>(LValeur < 0 ? 0 : LValeur);
}

std::string NomColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne)
{
  return TypeInfo<TypeColonneUtilisateurConnecte>()->NomValeur(AColonne);
}

std::string TitreColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne)
{
  switch (AColonne) {
    case TCUC_Poste: return Glossaire_UtilisateursConnectes_RS_Poste;
    case TCUC_NomUtil: return Glossaire_UtilisateursConnectes_RS_Utilisateur;
    case TCUC_Base: return Glossaire_UtilisateursConnectes_RS_Base;
    case TCUC_Mode: return Glossaire_UtilisateursConnectes_RS_Mode;
    case TCUC_EtatCnx: return Glossaire_UtilisateursConnectes_RS_Etat;
    case TCUC_DureeCnx: return Glossaire_UtilisateursConnectes_RS_Duree;
    case TCUC_Appli: return Glossaire_UtilisateursConnectes_RS_Application;
  }
  // The switch has no default, so a column added without a title here ends up with an empty one.
  return {};
}

std::string BulleColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne)
{
  // Only the application column has a hint of its own; the others repeat their title.
  if (AColonne == TCUC_Appli)
    return Glossaire_UtilisateursConnectes_RS_TypeClient;
  return TitreColonneUtilisateurConnecte(AColonne);
}

int32_t LargeurColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne)
{
  switch (AColonne) {
    case TCUC_Poste: return 130;
    case TCUC_NomUtil: return 150;
    case TCUC_Base: return 170;
    case TCUC_Mode: return 70;
    case TCUC_EtatCnx: return 150;
    case TCUC_DureeCnx: return 55;
    case TCUC_Appli: return 85;
  }
  return 80;
}
