#pragma once
// Small value types, texts and checks shared by the console's screens and the managed-server
// objects: connection states, login spaces, delegation protocols, the client/server security word, export errors,
// kinds of database, backup and archive files, semicolon lists and support ticket numbers.
//
//   uint32_t LMot = 0;
//   DefinirInterdiction(LMot, ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais, true);
//   if (EstInterdit(LMot, ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais)) ...

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(TypesPartagesConsole_RS_ConnecteEnModification, "Connecté en modification");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ConnecteEnConsultation, "Connecté en consultation");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ConnexionEnCours, "Connexion en cours");
VN_RESOURCESTRING(TypesPartagesConsole_RS_Administratif, "Administratif");
VN_RESOURCESTRING(TypesPartagesConsole_RS_Enseignant, "Enseignant");
VN_RESOURCESTRING(TypesPartagesConsole_RS_VieScolaire, "Vie Scolaire");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ModeInconnu, "???");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ErreurInterneXml, "Erreur interne: problème XML");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ClientNonRenseigne, "N° de compte non renseigné");
VN_RESOURCESTRING(TypesPartagesConsole_RS_RNENonRenseigne, "Le code RNE de l'établissement n'est pas renseigné.");
VN_RESOURCESTRING(TypesPartagesConsole_RS_EchecCommunicationSweb, "Problème d'accès à internet ou au réseau.");
VN_RESOURCESTRING(TypesPartagesConsole_RS_ENTNonAutorise, "Cet ENT n'a pas acquis de droits pour récupérer les données générées");
VN_RESOURCESTRING(TypesPartagesConsole_RS_RestrictionDepartement,
                  "Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.");
VN_RESOURCESTRING(TypesPartagesConsole_RS_FiltreArchivesChiffrees_S, "chiffrée (%s) ...");
VN_RESOURCESTRING(TypesPartagesConsole_RS_FormatTicketIncorrect_S,
                  "Le format du numéro de ticket est incorrect (exemple : %s-A564 ou #12356 ou 12356).");

// State of a user's connection to a managed server.
VN_ENUMERATION(TypeStatutConnexion, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif, DemandeModifRestreinte,
               DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique);
// The state as the connected-users list shows it; empty for the states it does not name.
std::string LibelleEtatConnexion(TypeStatutConnexion AStatut);

// The reason sent with a disconnection, one byte; the ordinals travel. The reserved ordinals are
// named only so that the descriptor gives every value its place.
VN_ENUMERATION(TypeModeDeconnexionApplicatif, MDA_Aucun, MDA_DeconnexionParAdministrateur, MDA_Reserve2, MDA_ArretFonctionServeur,
               MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee, MDA_DeconnexionParAdministrateurAvantRedemarrage,
               MDA_Reserve7, MDA_Reserve8, MDA_Reserve9, MDA_Reserve10, MDA_BaseProduitNonExposee, MDA_Reserve12);

VN_ENUMERATION(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire);
using TypeModesDeLogin = TEnsemble<TypeModeDeLogin>;
std::string LibelleModeDeLogin(TypeModeDeLogin AMode);

VN_ENUMERATION(TypeDelegationAuthentification, daAucune, daCAS, daWsFed, daEduConnect, daSAML, daOidc);
// The protocol's display name; empty for daAucune.
std::string NomDelegationAuthentification(TypeDelegationAuthentification ADelegation);

VN_ENUMERATION(TypeParametreSecuriteClientServeur, ParametreSecurite_AdresseControlee, ParametreSecurite_AdressePrivilegiee,
               ParametreSecurite_AdresseInterdite, ParametreSecurite_AdresseServeur, ParametreSecurite_AdresseServeurHttp,
               ParametreSecurite_AdresseRelais, ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient,
               ParametreSecurite_AdresseClientEchangeData);

// The bit of the security word that bans AConnectant from connecting to ACible; 0 for a pair
// that the word cannot ban.
uint32_t MasqueInterdiction(TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible);
bool EstInterdit(uint32_t AMot, TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible);
void DefinirInterdiction(uint32_t& AMot, TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible,
                         bool AInterdiction);

// Ordinal 5 is not used; the ordinals travel.
enum TypeErreurExportENT : uint8_t {
  EEE_OK = 0,
  EEE_ENTAucun = 1,
  EEE_ErreurInterneXml = 2,
  EEE_ClientNonRenseigne = 3,
  EEE_RNENonRenseigne = 4,
  EEE_EchecCommunicationSweb = 6,
  EEE_MauvaiseReponseSweb = 7,
  EEE_ENTNonAutorise = 8,
  EEE_RestrictionDepartement = 9
};
// The result's message, followed by CR LF and ADetail when a detail is given.
std::string MessageErreurExportENT(TypeErreurExportENT AErreur, std::string_view ADetail = {});

bool EstExtensionArchiveChiffree(std::string_view AExtension);
bool EstExtensionArchive(std::string_view AExtension);
// 0 a plain file, 1 a compressed one, 2 an enciphered one.
int FormeFichierSauvegarde(std::string_view ANomFichier);
// The description of enciphered files in open dialogs.
std::string FiltreArchivesChiffrees(bool AArchivesSeules);
std::string AjouterSuffixeDuplication(std::string_view ANomFichier);

std::string JoindreListe(const std::vector<std::string>& ATextes);
// Trimmed, non-empty items, each once, in their first order.
std::vector<std::string> DecouperListeSansDoublons(std::string_view ATexte);

// A support ticket number; AMessage is set only when the number is refused.
bool ValiderNumeroTicket(std::string_view ATicket, std::string_view ANumeroClient, bool AObligatoire, std::string& AMessage);

struct IGestionColonneApplication : IInterface
{
  VN_IID(IGestionColonneApplication, "{379A01A4-502E-47CA-BDA0-F32388B87FEC}");
  virtual void Initialiser() = 0;
  // The picture resource of the product and genre, empty when none.
  virtual std::string NomImage(int32_t AProduit, TypeGenreApplicationVarne AGenre) = 0;
  virtual bool EstDisponible() = 0;
};

// The icon of the "application" column of the connected-users list.
class TGestionColonneApplicationHLV : public TObjetInterfacable, public IGestionColonneApplication
{
  VN_CLASSE(TGestionColonneApplicationHLV, TObjetInterfacable, IGestionColonneApplication)
public:
  void Initialiser() override;
  std::string NomImage(int32_t AProduit, TypeGenreApplicationVarne AGenre) override;
  bool EstDisponible() override { return true; }

private:
  struct TypeLigne
  {
    int32_t Produit;
    TypeGenreApplicationVarne Genre;
    std::string Image;
  };
  std::vector<TypeLigne> FLignes;
};
