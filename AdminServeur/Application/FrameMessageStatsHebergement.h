#pragma once
// The report of a generation of hosting files: one line per kind of document that has elements,
// such as "- 12 photos générées (fichier Lycee.HPhotos)", the kind told by the file's extension.
// The module also holds the typed accessor of the blocking-wait service of the application.
//
//   const std::string LTexte =
//     TFrameMessageStatsHebergement::ConstruireMessage(TFrameMessageStatsHebergement::LignesDepuisDetails(LDetails), 0);

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

// The kinds of the hosting files; they index the details the server gives back.
VN_ENUMERATION(TypeGenreFichierHebergement, GFH_Photos, GFH_ArchivesCourriers, GFH_DocumentsJoints, GFH_DocumentsJointsEtablissement,
               GFH_DocumentsJointsEleves);

VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_PhotosGenerees, "%d photos générées (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_PhotosRecuperees, "%d photos récupérées (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_CourriersGeneres, "%d courriers archivés générés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_CourriersRecuperes, "%d courriers archivés récupérés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsGeneres, "%d documents joints générés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsRecuperes, "%d documents joints récupérés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsEtablissementGeneres, "%d documents joints établissement générés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsEtablissementRecuperes,
                  "%d documents joints établissement récupérés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsEleveGeneres, "%d documents joints élève générés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_DocJointsEleveRecuperes, "%d documents joints élève récupérés (fichier %s)");
VN_RESOURCESTRING(FrameMessageStatsHebergement_RS_ElementsInconnus, "%d éléments inconnus (fichier %s)");

// One line of the report.
struct TypeLigneMessage
{
  std::string FNomFichier;
  int32_t FNombreElements = 0;
};

class TFrameMessageStatsHebergement
{
public:
  // The pattern of a line (a count, then the file name) for the file's extension, compared
  // exactly: AGenre 0 for generated files, 1 for files read back, any other value for elements
  // of no known kind whatever the extension.
  static std::string LibelleLigne(const std::string& ANomFichier, int32_t AGenre);
  // "- " and the line for each line whose count is above 0, one per line, the whole trimmed.
  static std::string ConstruireMessage(const std::vector<TypeLigneMessage>& ALignes, int32_t AGenre);
  // The five details in the order of the report: archived letters, attached documents, those of
  // the school, those of the students, photos.
  static std::vector<TypeLigneMessage> LignesDepuisDetails(const TArrayDetailFichierGenereH& ADetails);
};

// The blocking wait of the application (its extension registry); nil only when AAutoriserNil,
// otherwise a missing service raises.
IPtr<IAttente> GetServiceAttente(bool AAutoriserNil);
