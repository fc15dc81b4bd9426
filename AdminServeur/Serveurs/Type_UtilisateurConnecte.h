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

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"

enum TypeColonneUtilisateurConnecte : uint8_t {
  TCUC_Poste, TCUC_NomUtil, TCUC_Base, TCUC_Mode, TCUC_EtatCnx, TCUC_DureeCnx, TCUC_Appli
};
VN_ENUMERATION(TypeColonneUtilisateurConnecte, TCUC_Poste, TCUC_NomUtil, TCUC_Base, TCUC_Mode, TCUC_EtatCnx,
               TCUC_DureeCnx, TCUC_Appli);

enum TypeGenreCumulUtilisateurConnecte : uint8_t { gcuc_aucun, gcuc_relais, gcuc_mode };
VN_ENUMERATION(TypeGenreCumulUtilisateurConnecte, gcuc_aucun, gcuc_relais, gcuc_mode);

enum TypeStatutConnexion : uint8_t {
  AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif, DemandeModifRestreinte, DemandeConsult,
  NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique
};
VN_ENUMERATION(TypeStatutConnexion, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif,
               DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique);

enum TypeGenreBaseDemandee : uint8_t {
  GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde, GBD_BaseLocaleClient,
  GBD_BaseSnapshot
};
VN_ENUMERATION(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive,
               GBD_BaseSauvegarde, GBD_BaseLocaleClient, GBD_BaseSnapshot);

enum TypeFiltreAffSession : uint8_t { FAS_ClientExecutable, FAS_ClientHttp };
VN_ENUMERATION(TypeFiltreAffSession, FAS_ClientExecutable, FAS_ClientHttp);
using TypeFiltresAffSession = TEnsemble<TypeFiltreAffSession>;

// The reason sent with a disconnection; the ordinals travel, the gaps are reserved.
enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_DeconnexionParAdministrateur = 1,
  MDA_ArretFonctionServeur = 3,
  MDA_AdresseIpInterditeACeTypeDeClient = 4,
  MDA_AdresseIpBlacklistee = 5,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 6,
  MDA_BaseProduitNonExposee = 11,
};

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
