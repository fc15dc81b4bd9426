#pragma once
// The database files of the demonstration data server, in its own small format: a first line
// that names the format, then one JSON document with what the console's database screens show
// (school name and code, version, comment, operations history, the 36 counts, the time grid)
// and the base's backup and archive settings. Anything else is no base of this server and is
// refused as the console expects a remote file refusal (EExceptionGestionFichierADistance).
//
//   TBaseFichierDemo LBase = BaseVideDemo(LGrille, LVersionServeur, "Lycée Jean Moulin", "0750001A");
//   EnregistrerBaseDemo(LChemin, LBase);               // prepared beside, renamed last
//   TBaseFichierDemo LRelue = ChargerBaseDemo(LChemin);
//
// Its secured archives (".archs", ".sauvs") are plain zips enciphered whole under the server's
// archive key; that key is kept in the data folder enciphered under the per-user key file, so
// that neither the key nor a base's content is ever at rest in clear.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(BaseFichierDemo_RS_OuvertureImpossible, "Ouverture impossible");
VN_RESOURCESTRING(BaseFichierDemo_RS_EnregistrementImpossible, "Enregistrement impossible");
VN_RESOURCESTRING(BaseFichierDemo_RS_PasUneBase_SS, "Le fichier « %s » n'est pas une base de ce serveur : %s.");
VN_RESOURCESTRING(BaseFichierDemo_RS_FichierIntrouvable_S, "Le fichier « %s » est introuvable.");
VN_RESOURCESTRING(BaseFichierDemo_RS_LectureImpossible_SS, "Le fichier « %s » ne peut pas être lu : %s.");
VN_RESOURCESTRING(BaseFichierDemo_RS_EcritureImpossible_SS, "Le fichier « %s » ne peut pas être enregistré : %s.");
VN_RESOURCESTRING(BaseFichierDemo_RS_VersionPlusRecente_SS,
                  "La base « %s » a été enregistrée par une version plus récente (%s) : ce serveur ne peut pas l'ouvrir.");
VN_RESOURCESTRING(BaseFichierDemo_RS_TraceConversion_SS, "Conversion de la base de la version %s vers la version %s.");
VN_RESOURCESTRING(BaseFichierDemo_RS_PasUneArchiveSecurisee_S, "Le fichier « %s » n'est pas une archive sécurisée de ce serveur.");
VN_RESOURCESTRING(BaseFichierDemo_RS_ArchiveIllisible_SS, "L'archive « %s » est illisible : %s.");
VN_RESOURCESTRING(BaseFichierDemo_RS_CleIllisible_S, "La clé des archives sécurisées « %s » est illisible.");
VN_RESOURCESTRING(BaseFichierDemo_RS_EtablissementDemonstration, "Lycée de démonstration");

// The first line of every base file; the document follows it.
inline constexpr const char* EnteteBaseDemo = "BASE-DEMO-BREVANE";
// The layout of the document this server writes.
inline constexpr int32_t FormatBaseDemo = 1;
inline constexpr const char* ExtensionBaseDemo = ".bvn";
inline constexpr const char* ExtensionArchiveSecuriseeDemo = ".archs";
inline constexpr const char* ExtensionSauvegardeSecuriseeDemo = ".sauvs";
// What a file may weigh to be read: far above any demonstration base, and a forged size cannot
// make the server allocate at random.
inline constexpr uint64_t TailleMaxFichierBaseDemo = 64ull << 20;
// The name of the base file inside the server's archives.
inline constexpr const char* NomBaseDansArchiveDemo = "Base.bvn";
// The archive key's file in the data folder.
inline constexpr const char* NomFichierCleArchivesDemo = "CleArchives.chiffre";

struct TBaseFichierDemo
{
  std::string NomEtablissement;
  // The school's national code.
  std::string RneEtablissement;
  // The version of the server that last wrote it.
  TypeVersion Version;
  std::string Commentaire;
  // The operations done on it, the oldest first.
  TEventsBase Historique;
  TypeTableauDonneesQuantitativesBaseHlv Quantites{};
  TypeParametresGrilleNouvelleBase Grille;
  // Stored with the base, as the product's bases keep them.
  TypeParametresSauvegarde Sauvegarde;
  TypeParametresArchivage Archivage;
};

// A new base with no data (all counts 0), the grid given, written by AVersion; its history
// holds its creation. An empty school name gets the demonstration school's.
TBaseFichierDemo BaseVideDemo(const TypeParametresGrilleNouvelleBase& AGrille, const TypeVersion& AVersion,
                              const std::string& ANomEtablissement = {}, const std::string& ARne = {});
// The grid of a French school week (Monday to Friday, Saturday morning off, 8 sequences of an hour).
TypeParametresGrilleNouvelleBase GrilleParDefautDemo();

// The file's text.
std::string BaseDemoEnTexte(const TBaseFichierDemo& ABase);
// What is not a base of this format raises EExceptionGestionFichierADistance
// (BaseFichierDemo_RS_PasUneBase_SS naming ANom, title "Ouverture impossible").
TBaseFichierDemo LireBaseDemo(std::string_view AOctets, const std::string& ANom);
// Reads a base file; a missing or unreadable one raises EExceptionGestionFichierADistance too.
TBaseFichierDemo ChargerBaseDemo(const std::string& AChemin);
// The bytes of a file of at most TailleMaxFichierBaseDemo; raises EExceptionGestionFichierADistance.
std::vector<uint8_t> LireFichierBaseDemo(const std::string& AChemin);
// Writes the base atomically (prepared beside the target, renamed last), readable by its owner
// only; a failure raises EExceptionGestionFichierADistance with the reason, the previous file whole.
void EnregistrerBaseDemo(const std::string& AChemin, const TBaseFichierDemo& ABase);

// The traces of the conversion of a base of version ADe to AVers ("" when none is needed).
std::string TracesConversionBaseDemo(const TypeVersion& ADe, const TypeVersion& AVers);
// The history line of an operation done by the server now.
TEventBase OperationServeurDemo(const std::string& ALibelle, bool AAutomatique = false);

// A zip of the named entries, deflated.
std::vector<uint8_t> ArchiveZipDemo(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& AEntrees);
// The entries of a zip; raises EExceptionGestionFichierADistance (BaseFichierDemo_RS_ArchiveIllisible_SS).
std::vector<std::pair<std::string, std::vector<uint8_t>>> EntreesArchiveZipDemo(const std::vector<uint8_t>& AZip, const std::string& ANom);
// A secured archive: the zip enciphered under ACle, after a first line naming the format.
std::vector<uint8_t> ArchiveSecuriseeDemo(const std::vector<uint8_t>& AZip, const std::vector<uint8_t>& ACle);
// The zip of a secured archive; another file, or one of another key, raises
// EExceptionGestionFichierADistance (BaseFichierDemo_RS_PasUneArchiveSecurisee_S).
std::vector<uint8_t> ZipDArchiveSecuriseeDemo(const std::vector<uint8_t>& AOctets, const std::vector<uint8_t>& ACle,
                                              const std::string& ANom);
bool EstArchiveSecuriseeDemo(const std::vector<uint8_t>& AOctets);
// The archive key of the data folder: made (32 random bytes) on first need, kept enciphered
// under the per-user key file (made 0600 when missing).
std::vector<uint8_t> CleArchivesSecuriseesDemo(const std::string& ADossier);
