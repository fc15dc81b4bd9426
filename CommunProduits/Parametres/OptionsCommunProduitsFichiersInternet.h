#pragma once
// The option set "Options CommunProduits Fichiers Internet": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_NomOptions, "Options CommunProduits Fichiers Internet");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DureeVieMaxPolling,
                  "Duree de vie max du long polling en secondes (entre 10 et 240, 120 par defaut)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementJS, "Activer le regroupement des fichiers internet");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementCss, "Activer le regroupement des fichiers css");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverLectureRessource,
                  "Activer la lecture des fichiers internet dans un fichier ressource");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_InclureFichiersDebug, "Inclure les fichiers de debug");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActualisationProjetSurRechargement,
                  "Actualisation du projet sur chaque rechargement (hors lecture ressource)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_GenererCodeProtege,
                  "Génération de code javascript protégé sur le démarrage de l'application");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_CompilationTSDemarrage,
                  "Compilation TS des projets sur le démarrage de l'application (hors lecture ressource)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_AvecNumeroRepertoireUrlJS,
                  "Ajouter numero repertoire dans l'url des js (pour debugger VsCode)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DebugMappingTS, "Debug avec le mapping Typescript (uniquement en dev)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DesactiverDeconnexionSurFermetureNav,
                  "Desactiver la déconnexion sur fermeture du navigateur (utile pour simuler bcp de sessions)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurJs, "Activer offuscateur Javascript");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurCss, "Activer offuscateur Css");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCommentaires, "Supprimer les commentaires");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCaracteresInutile,
                  "Supprimer les caracteres inutiles (fichiers Js)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerAssert, "Supprimer les assert (fichiers Js)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerZonesDebug, "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_ConfigurationTestLocal, "Configuration test local");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_UrlTelechargementServeurLocal,
                  "Url locale de téléchargement fonds écran (.data et images)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_RepertoireImagesServeurLocal,
                  "Répertoire images serveur local");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_FichierDeclaratifDev,
                  "Utilisation Fichier déclaration de développement (C_NomFileDev)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ChiffrementAESCompressionJSONEnHttps,
                  "Chiffrement AES + compression requetes JSON en Https");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverDemoGraphique, "Activer les urls demo.graphique en prod");

struct TypeOptionsCommunProduitsFichiersInternet_Offuscateur
{
  bool ActiverOffuscateurJs = false;
  bool ActiverOffuscateurCss = false;
  bool SupprimerCommentaires = false;
  bool SupprimerCaracteresInutile = false;
  bool SupprimerAssert = false;
  bool SupprimerZonesDebug = false;
};
VN_RECORD(TypeOptionsCommunProduitsFichiersInternet_Offuscateur,
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, ActiverOffuscateurJs),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, ActiverOffuscateurCss),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, SupprimerCommentaires),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, SupprimerCaracteresInutile),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, SupprimerAssert),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_, SupprimerZonesDebug));

struct TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources
{
  bool ConfigurationTestLocal = false;
  std::string UrlTelechargementServeurLocal;
  std::string RepertoireImagesServeurLocal = "images";
  bool FichierDeclaratifDev = false;
};
VN_RECORD(TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources,
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_, ConfigurationTestLocal),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_, UrlTelechargementServeurLocal),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_, RepertoireImagesServeurLocal),
          VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_, FichierDeclaratifDev));

struct TypeOptionsCommunProduitsFichiersInternet
{
  int32_t DureeVieMaxPolling = 120;
  bool ActiverRegroupementJS = true;
  bool ActiverRegroupementCss = true;
  bool ActiverLectureRessource = true;
  bool InclureFichiersDebug = false;
  bool ActualisationProjetSurRechargement = false;
  bool GenererCodeProtege = false;
  bool CompilationTSDemarrage = false;
  bool AvecNumeroRepertoireUrlJS = false;
  bool DebugMappingTS = false;
  bool DesactiverDeconnexionSurFermetureNav = false;
  TypeOptionsCommunProduitsFichiersInternet_Offuscateur Offuscateur;
  TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources TelechargementRessources;
  bool ChiffrementAESCompressionJSONEnHttps = false;
  bool ActiverDemoGraphique = false;
};
VN_RECORD_ATTRIBUTS(TypeOptionsCommunProduitsFichiersInternet,
                    (std::make_shared<DeclNomOptions>(OptionsCommunProduitsFichiersInternet_RS_NomOptions.Texte())),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, DureeVieMaxPolling),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ActiverRegroupementJS),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ActiverRegroupementCss),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ActiverLectureRessource),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, InclureFichiersDebug),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ActualisationProjetSurRechargement),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, GenererCodeProtege),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, CompilationTSDemarrage),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, AvecNumeroRepertoireUrlJS),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, DebugMappingTS),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, DesactiverDeconnexionSurFermetureNav), VN_CHAMP(Offuscateur),
                    VN_CHAMP(TelechargementRessources),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ChiffrementAESCompressionJSONEnHttps),
                    VN_OPTION(OptionsCommunProduitsFichiersInternet_RS_, ActiverDemoGraphique));

VN_JEU_OPTIONS(TypeOptionsCommunProduitsFichiersInternet, GOptionsCommunProduitsFichiersInternet,
               OptionsCommunProduitsFichiersInternetParDefaut, TOptionsWrapperCommunProduitsFichiersInternet,
               TOptionsWrapperCommunProduitsFichiersInternetAS);
