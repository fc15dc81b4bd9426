#pragma once
// The option set "Options CommunProduits Fichiers Internet": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_NomOptions, "Options CommunProduits Fichiers Internet");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DureeVieMaxPolling, "Duree de vie max du long polling en secondes (entre 10 et 240, 120 par defaut)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementJS, "Activer le regroupement des fichiers internet");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementCss, "Activer le regroupement des fichiers css");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActiverLectureRessource, "Activer la lecture des fichiers internet dans un fichier ressource");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_InclureFichiersDebug, "Inclure les fichiers de debug");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ActualisationProjetSurRechargement, "Actualisation du projet sur chaque rechargement (hors lecture ressource)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_GenererCodeProtege, "Génération de code javascript protégé sur le démarrage de l'application");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_CompilationTSDemarrage, "Compilation TS des projets sur le démarrage de l'application (hors lecture ressource)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_AvecNumeroRepertoireUrlJS, "Ajouter numero repertoire dans l'url des js (pour debugger VsCode)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DebugMappingTS, "Debug avec le mapping Typescript (uniquement en dev)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_DesactiverDeconnexionSurFermetureNav, "Desactiver la déconnexion sur fermeture du navigateur (utile pour simuler bcp de sessions)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurJs, "Activer offuscateur Javascript");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurCss, "Activer offuscateur Css");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCommentaires, "Supprimer les commentaires");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCaracteresInutile, "Supprimer les caracteres inutiles (fichiers Js)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerAssert, "Supprimer les assert (fichiers Js)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerZonesDebug, "Supprimer les zones DEBUG \"/*[IFDEBUG]*/\"");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_ConfigurationTestLocal, "Configuration test local");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_UrlTelechargementServeurLocal, "Url locale de téléchargement fonds écran (.data et images)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_RepertoireImagesServeurLocal, "Répertoire images serveur local");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_FichierDeclaratifDev, "Utilisation Fichier déclaration de développement (C_NomFileDev)");
VN_RESOURCESTRING(OptionsCommunProduitsFichiersInternet_RS_ChiffrementAESCompressionJSONEnHttps, "Chiffrement AES + compression requetes JSON en Https");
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
          VN_CHAMP(ActiverOffuscateurJs, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurJs.Texte())),
          VN_CHAMP(ActiverOffuscateurCss, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_ActiverOffuscateurCss.Texte())),
          VN_CHAMP(SupprimerCommentaires, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCommentaires.Texte())),
          VN_CHAMP(SupprimerCaracteresInutile, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerCaracteresInutile.Texte())),
          VN_CHAMP(SupprimerAssert, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerAssert.Texte())),
          VN_CHAMP(SupprimerZonesDebug, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_Offuscateur_SupprimerZonesDebug.Texte())));

struct TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources
{
  bool ConfigurationTestLocal = false;
  std::string UrlTelechargementServeurLocal;
  std::string RepertoireImagesServeurLocal = "images";
  bool FichierDeclaratifDev = false;
};
VN_RECORD(TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources,
          VN_CHAMP(ConfigurationTestLocal, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_ConfigurationTestLocal.Texte())),
          VN_CHAMP(UrlTelechargementServeurLocal, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_UrlTelechargementServeurLocal.Texte())),
          VN_CHAMP(RepertoireImagesServeurLocal, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_RepertoireImagesServeurLocal.Texte())),
          VN_CHAMP(FichierDeclaratifDev, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_TelechargementRessources_FichierDeclaratifDev.Texte())));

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
VN_RECORD_ATTRIBUTS(TypeOptionsCommunProduitsFichiersInternet, (std::make_shared<DeclNomOptions>(OptionsCommunProduitsFichiersInternet_RS_NomOptions.Texte())),
                    VN_CHAMP(DureeVieMaxPolling, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_DureeVieMaxPolling.Texte())),
                    VN_CHAMP(ActiverRegroupementJS, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementJS.Texte())),
                    VN_CHAMP(ActiverRegroupementCss, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ActiverRegroupementCss.Texte())),
                    VN_CHAMP(ActiverLectureRessource, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ActiverLectureRessource.Texte())),
                    VN_CHAMP(InclureFichiersDebug, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_InclureFichiersDebug.Texte())),
                    VN_CHAMP(ActualisationProjetSurRechargement, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ActualisationProjetSurRechargement.Texte())),
                    VN_CHAMP(GenererCodeProtege, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_GenererCodeProtege.Texte())),
                    VN_CHAMP(CompilationTSDemarrage, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_CompilationTSDemarrage.Texte())),
                    VN_CHAMP(AvecNumeroRepertoireUrlJS, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_AvecNumeroRepertoireUrlJS.Texte())),
                    VN_CHAMP(DebugMappingTS, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_DebugMappingTS.Texte())),
                    VN_CHAMP(DesactiverDeconnexionSurFermetureNav, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_DesactiverDeconnexionSurFermetureNav.Texte())),
                    VN_CHAMP(Offuscateur),
                    VN_CHAMP(TelechargementRessources),
                    VN_CHAMP(ChiffrementAESCompressionJSONEnHttps, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ChiffrementAESCompressionJSONEnHttps.Texte())),
                    VN_CHAMP(ActiverDemoGraphique, std::make_shared<DeclOption>(OptionsCommunProduitsFichiersInternet_RS_ActiverDemoGraphique.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsCommunProduitsFichiersInternet OptionsCommunProduitsFichiersInternetParDefaut;
extern TypeOptionsCommunProduitsFichiersInternet GOptionsCommunProduitsFichiersInternet;

class TOptionsWrapperCommunProduitsFichiersInternet : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>
{
  VN_CLASSE(TOptionsWrapperCommunProduitsFichiersInternet, TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>)
public:
  TOptionsWrapperCommunProduitsFichiersInternet() { Initialiser(&GOptionsCommunProduitsFichiersInternet, OptionsCommunProduitsFichiersInternetParDefaut); }
};

// Binds a copy of its own, zero-filled until a managed server's values are read into it.
class TOptionsWrapperCommunProduitsFichiersInternetAS : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>
{
  VN_CLASSE(TOptionsWrapperCommunProduitsFichiersInternetAS, TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>)
public:
  TOptionsWrapperCommunProduitsFichiersInternetAS()
  {
    Initialiser(&FCopie, OptionsCommunProduitsFichiersInternetParDefaut);
    MettreRecordAZero();
  }
  const TypeOptionsCommunProduitsFichiersInternet& Copie() const { return FCopie; }

private:
  TypeOptionsCommunProduitsFichiersInternet FCopie;
};

// Module start-up: the working record takes the declared defaults; shut-down releases its texts.
void InitialiserOptionsCommunProduitsFichiersInternet();
void FinaliserOptionsCommunProduitsFichiersInternet();
