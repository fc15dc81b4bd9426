#pragma once
// Value types that the sessions manager, its notifications and its listings exchange.
//
//   TypeContexteImpersonnalisation LContexte;
//   LNotif->EntrerSectionImpersonnalisationEnTantQueApp(LContexte);
//   ... runs as the application ...
//   LNotif->SortirSectionImpersonnalisation(LContexte);

#include <cstdint>
#include <limits>
#include <string>

#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"

VN_ENUMERATION(TypeEventImpactantSession, EIS_ChargementBase);

// A level that no section leaves: the section was not entered, leaving it changes nothing.
inline constexpr int32_t NiveauImpersonnalisationAucun = std::numeric_limits<int32_t>::max();

struct TypeContexteImpersonnalisation
{
  int32_t NiveauImpersonnalisation = NiveauImpersonnalisationAucun;
};
VN_RECORD(TypeContexteImpersonnalisation, VN_CHAMP(NiveauImpersonnalisation));

struct TypeContexteSessionCourante
{
  TGUID IdSession{};
  // -1 when no session is current.
  int32_t NiveauImpersonnalisation = -1;
};

// One row of the connected-users display (filtered by TypeFiltresAffSession); what a kind does
// not fill stays empty.
struct TypeAffichageSession
{
  TGUID IdSession{};
  TGUID IdInterlocuteur{};
  uint32_t IdentUtilisateur = 0;
  bool ConnexionDirecte = false;
  TGUID IdentifiantPasserelle{};
  TDateTime HeureCreation = 0;
  std::string NomPoste;
  std::string NomEspace;
  TypeProduitVarneth GenreProduit = PVN_NONASSIGNE;
  TypeGenreApplicationVarne GenreApplication = GAI_Monoposte;
  std::string StrVersion;
  TypeStatutConnexion Statut = AutoriseModif;
  uint8_t GetGenreIndividuGUC = 0;
  std::string StrIdentite;
};

struct TypeDecompteSurveillanceSessions
{
  std::string Produit;
  std::string Espace;
  // True for client programs, false for HTTP clients.
  bool ClientLourd = false;
  int32_t Nombre = 0;
};

// Remote client programs by application kind.
struct TypeDecompteClients
{
  int32_t Client = 0;
  int32_t ServeurHttp = 0;
  int32_t ServiceWeb = 0;
  int32_t ClientEchangeData = 0;
  int32_t Relais = 0;
  int32_t ServeurDonnees = 0;
};
