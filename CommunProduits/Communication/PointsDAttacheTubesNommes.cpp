#include "CommunProduits/Communication/PointsDAttacheTubesNommes.h"

#include "CommunProduits/Fondation/TraceSimple.h"
#include "Plateforme/Reseau/TubesNommes.h"

std::string DescripteurCanalTubeNomme(const char* ARole, const std::string& ANom, uint64_t ACanal)
{
  std::string LNom;
  for (char LCar : ANom) {
    LNom += LCar;
    if (LCar == '\\')
      LNom += '\\';
  }
  return std::string("{\"type\":\"namedpipe\",\"role\":\"") + ARole + "\",\"name\":\"" + LNom + "\",\"id\":\"CN_" +
    std::to_string(int64_t(ACanal)) + "\"}";
}

TPointDAttacheServeurTubesNommes::TPointDAttacheServeurTubesNommes(const std::string& ANom, uint32_t AModeOuverture, uint32_t AModeDonnees,
                                                                   uint32_t ANbInstancesMax, uint32_t ATailleTamponSortie,
                                                                   uint32_t ATailleTamponEntree, uint32_t ATimeoutParDefaut,
                                                                   const std::string& ASddl)
    : FNom(ANom),
      FModeOuverture(AModeOuverture),
      FModeDonnees(AModeDonnees),
      FNbInstancesMax(ANbInstancesMax),
      FTailleTamponSortie(ATailleTamponSortie),
      FTailleTamponEntree(ATailleTamponEntree),
      FTimeoutParDefaut(ATimeoutParDefaut)
{
  if (!ASddl.empty())
    FDroits = CreerDroitsWindows(ASddl, false);
}

uint32_t TPointDAttacheServeurTubesNommes::OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void*, uint64_t& ACanal)
{
  uint32_t LCode;
  uint64_t LInstance = CreerInstanceTube(FNom, FModeOuverture, FModeDonnees, FNbInstancesMax, ModeFichierDroits(FDroits.get()), LCode);
  if (LInstance == CHandleInvalide)
    return LCode;
  // Only the first instance asserts that the name is new.
  FModeOuverture &= ~CTubePremiereInstance;
  ACanal = LInstance;
  LCode = AttacherAuPort(LInstance, APortTerminaison, 0);
  if (LCode != CErreurSucces)
    return LCode;
  LCode = ConnecterClientTube(LInstance, APtrOverlapped);
  // A client came between the creation and the wait: connected at once, no packet queued.
  return LCode == CErreurTubeConnecte ? CErreurSucces : LCode;
}

bool TPointDAttacheServeurTubesNommes::DecrireCanal(uint64_t ACanal, std::string& ADescription)
{
  ADescription = DescripteurCanalTubeNomme("server", FNom, ACanal);
  return true;
}

uint32_t TPointDAttacheServeurTubesNommes::FermerCanal(uint64_t ACanal)
{
  if (ACanal == CHandleInvalide)
    return CErreurSucces;
  uint32_t LDeconnexion = DeconnecterTube(ACanal);
  uint32_t LFermeture = FermerHandle(ACanal);
  return LDeconnexion != CErreurSucces ? LDeconnexion : LFermeture;
}

bool TPointDAttacheServeurTubesNommes::EstEnModeMessage() { return (FModeDonnees & CTubeTypeMessage) != 0; }

uint32_t TPointDAttacheClientTubeNomme::OuvrirCanal(uint64_t APortTerminaison, TOverlapped*, void*, uint64_t& ACanal)
{
  if (CanalDejaOuvert())
    return CErreurSucces;
  uint32_t LCode;
  uint64_t LCanal = OuvrirTube(FNom, FAccesDesire, LCode);
  if (LCanal == CHandleInvalide) {
    // A server end of the wrong account looks like an absent service to the caller, which tries
    // again later; the trace keeps why.
    if (LCode == CErreurAccesRefuse && !RaisonRefusServeurTube().empty())
      TTraceSimple::Tracer(NomTraceMisesAJour, "Connexion au service de mise à jour refusée : " + RaisonRefusServeurTube() + ".", 1);
    return LCode;
  }
  ACanal = LCanal;
  LCode = AttacherAuPort(LCanal, APortTerminaison, 0);
  if (LCode == CErreurSucces)
    LCode = DefinirModeLectureTube(LCanal, FMode);
  return LCode;
}

bool TPointDAttacheClientTubeNomme::DecrireCanal(uint64_t ACanal, std::string& ADescription)
{
  ADescription = DescripteurCanalTubeNomme("client", FNom, ACanal);
  return true;
}

uint32_t TPointDAttacheClientTubeNomme::FermerCanal(uint64_t ACanal)
{
  if (ACanal == CHandleInvalide)
    return CErreurSucces;
  return FermerHandle(ACanal);
}

bool TPointDAttacheClientTubeNomme::EstEnModeMessage() { return (FMode & CTubeLectureMessage) != 0; }
