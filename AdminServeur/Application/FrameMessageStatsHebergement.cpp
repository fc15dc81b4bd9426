/*
 * Turns the file names and element counts of a generation into a text report. LignesDepuisDetails
 * puts the details in report order, ConstruireMessage drops the empty ones and formats the rest,
 * and LibelleLigne gives it the pattern for each line from the file's extension and AGenre. These
 * methods are static and share only a constant table.
 */
#include "AdminServeur/Application/FrameMessageStatsHebergement.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Holds pointers to the resource strings, so the text is read when a line is built and not when
// the table is initialised.
struct TypeLibellesExtension
{
  const char* Extension;
  const TChaineRessource* Genere;
  const TChaineRessource* Recupere;
};

// Extensions are matched whole, with their dot and their case, so the order of the entries does
// not matter.
const TypeLibellesExtension LibellesExtensions[] = {
  {".HPhotos", &FrameMessageStatsHebergement_RS_PhotosGenerees, &FrameMessageStatsHebergement_RS_PhotosRecuperees},
  {".HCourriers", &FrameMessageStatsHebergement_RS_CourriersGeneres, &FrameMessageStatsHebergement_RS_CourriersRecuperes},
  {".HDocJoints", &FrameMessageStatsHebergement_RS_DocJointsGeneres, &FrameMessageStatsHebergement_RS_DocJointsRecuperes},
  {".HDocJointEtablissement", &FrameMessageStatsHebergement_RS_DocJointsEtablissementGeneres,
   &FrameMessageStatsHebergement_RS_DocJointsEtablissementRecuperes},
  {".HDocJointEleve", &FrameMessageStatsHebergement_RS_DocJointsEleveGeneres, &FrameMessageStatsHebergement_RS_DocJointsEleveRecuperes},
};

// From the last dot of the last name, dot included; empty without one.
std::string ExtensionDe(const std::string& ANomFichier)
{
  const size_t LPoint = ANomFichier.find_last_of('.');
  // A dot before the last separator belongs to a folder: "a.b/Lycee" has no extension, while
  // "Lycee.HPhotos" gives ".HPhotos".
  const size_t LSeparateur = ANomFichier.find_last_of("/\\");
  if (LPoint == std::string::npos || (LSeparateur != std::string::npos && LPoint < LSeparateur))
    return {};
  return ANomFichier.substr(LPoint);
}
}  // namespace

std::string TFrameMessageStatsHebergement::LibelleLigne(const std::string& ANomFichier, int32_t AGenre)
{
  if (AGenre == 0 || AGenre == 1) {
    const std::string LExtension = ExtensionDe(ANomFichier);
    for (const TypeLibellesExtension& L : LibellesExtensions)
      if (LExtension == L.Extension)
        return (AGenre == 0 ? L.Genere : L.Recupere)->Texte();
  }
  return FrameMessageStatsHebergement_RS_ElementsInconnus.Texte();
}

std::string TFrameMessageStatsHebergement::ConstruireMessage(const std::vector<TypeLigneMessage>& ALignes, int32_t AGenre)
{
  std::string LMessage;
  for (const TypeLigneMessage& L : ALignes)
    if (L.FNombreElements > 0)
      LMessage += "- " + Format(LibelleLigne(L.FNomFichier, AGenre), {L.FNombreElements, L.FNomFichier}) + "\r\n";
  // Trim removes the line break after the last line; when no count is above 0 the result is empty.
  return std::string(Trim(LMessage));
}

std::vector<TypeLigneMessage> TFrameMessageStatsHebergement::LignesDepuisDetails(const TArrayDetailFichierGenereH& ADetails)
{
  std::vector<TypeLigneMessage> LLignes;
  // This list sets the report order, which differs from the enumeration's: photos come first there
  // and last here.
  for (TypeGenreFichierHebergement G :
       {GFH_ArchivesCourriers, GFH_DocumentsJoints, GFH_DocumentsJointsEtablissement, GFH_DocumentsJointsEleves, GFH_Photos})
    LLignes.push_back({ADetails[G].NomFichier, ADetails[G].NombreElements});
  return LLignes;
}

IPtr<IAttente> GetServiceAttente(bool AAutoriserNil) { return TSingletonDictionnaireExtensions::Get<IAttente>(AAutoriserNil); }
