#pragma once
// One row of the connected-users tree as a server sends it, the enumerations it carries, and the
// column vocabulary of the list that shows it.
//
//   for (TypeColonneUtilisateurConnecte C = TCUC_Poste; C <= TCUC_Appli; C = TypeColonneUtilisateurConnecte(C + 1))
//     LListe.AjouterColonne(TitreColonneUtilisateurConnecte(C), BulleColonneUtilisateurConnecte(C),
//                           LargeurColonneUtilisateurConnecte(C));

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"

VN_ENUMERATION(TypeColonneUtilisateurConnecte, TCUC_Poste, TCUC_NomUtil, TCUC_Base, TCUC_Mode, TCUC_EtatCnx, TCUC_DureeCnx, TCUC_Appli);

VN_ENUMERATION(TypeGenreCumulUtilisateurConnecte, gcuc_aucun, gcuc_relais, gcuc_mode);

VN_ENUMERATION(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde,
               GBD_BaseLocaleClient, GBD_BaseSnapshot);

VN_ENUMERATION(TypeFiltreAffSession, FAS_ClientExecutable, FAS_ClientHttp);
using TypeFiltresAffSession = TEnsemble<TypeFiltreAffSession>;

struct TypeAffUtilisateurConnecte
{
  int32_t ValeurTri = 0;
  bool Visible = false;
  bool Deploye = false;
  bool Deployable = false;
  uint32_t Pere = 0;
  bool ConnexionDirecte = false;
  TGUID IdentifiantPasserelle{};
  TGUID IdSession{};
  uint32_t IdentUtilisateur = 0;
  TypeGenreApplicationVarne GenreClient = GAI_Monoposte;
  TypeStatutConnexion Statut = AutoriseModif;
  TypeProduitVarneth Produit = PVN_NONASSIGNE;
  std::string Poste;
  std::string Espace;
  std::string StrVersion;
  std::string StrIdentite;
  std::string StrBase;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  uint8_t GenreUtilisateur = 0;
  TDateTime HeureConnexion = 0;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  // The display text of each column, in the order of TypeColonneUtilisateurConnecte.
  std::array<std::string, 7> StrAffiche;
  TypeGenreCumulUtilisateurConnecte GenreCumul = gcuc_aucun;
  TypeVersion Version;
};
VN_RECORD(TypeAffUtilisateurConnecte, VN_CHAMP(ValeurTri), VN_CHAMP(Visible), VN_CHAMP(Deploye), VN_CHAMP(Deployable), VN_CHAMP(Pere),
          VN_CHAMP(ConnexionDirecte), VN_CHAMP(IdentifiantPasserelle), VN_CHAMP(IdSession), VN_CHAMP(IdentUtilisateur),
          VN_CHAMP(GenreClient), VN_CHAMP(Statut), VN_CHAMP(Produit), VN_CHAMP(Poste), VN_CHAMP(Espace), VN_CHAMP(StrVersion),
          VN_CHAMP(StrIdentite), VN_CHAMP(StrBase), VN_CHAMP(GenreBaseDemandee), VN_CHAMP(GenreUtilisateur),
          VN_CHAMP_TYPE(HeureConnexion, TTypeInfoDateTime), VN_CHAMP(ModeExclusif), VN_CHAMP(ModeExclusifVerrouille), VN_CHAMP(StrAffiche),
          VN_CHAMP(GenreCumul), VN_CHAMP(Version));
using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

struct TypeSessionClient
{
  TGUID IdSession{};
  std::string NomPoste;
};
VN_RECORD(TypeSessionClient, VN_CHAMP(IdSession), VN_CHAMP(NomPoste));
using TypeSessionsClients = std::vector<TypeSessionClient>;

// The value whose identifier is ANom ("TCUC_Base", case ignored); TCUC_Poste when none is.
TypeColonneUtilisateurConnecte ColonneUtilisateurConnecteDeNom(const std::string& ANom);
std::string NomColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne);
// Empty for a value outside the enumeration.
std::string TitreColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne);
std::string BulleColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne);
// Pixels at 96 DPI; 80 for a value outside the enumeration.
int32_t LargeurColonneUtilisateurConnecte(TypeColonneUtilisateurConnecte AColonne);
