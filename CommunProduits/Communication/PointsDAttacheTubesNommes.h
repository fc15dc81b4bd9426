#pragma once
// The named-pipe end points: a server that keeps instances waiting and yields one channel per
// client, and a client that yields one channel per start.
//
//   IPtr<IPointDAttacheCanauxCommunication> LServeur(Creer<TPointDAttacheServeurTubesNommes>(
//     "\\\\.\\pipe\\Varneth\\Console", 0x40080003, 0, 255, 65536, 65536, 50, "D:(D;;GA;;;NU)(A;;GA;;;WD)"));
//   IPtr<IPointDAttacheCanauxCommunication> LClient(Creer<TPointDAttacheClientTubeNomme>(
//     "\\\\.\\pipe\\Varneth\\ServiceMiseAJour\\v1.0", 0xC0000000, 2));

#include <string>

#include "CommunProduits/Communication/PointDAttacheCanauxCommunication.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"

// {"type":"namedpipe","role":...,"name":...,"id":"CN_<handle>"}; every backslash of the name
// doubled and nothing else escaped.
std::string DescripteurCanalTubeNomme(const char* ARole, const std::string& ANom, uint64_t ACanal);

class TPointDAttacheServeurTubesNommes : public TPointDAttacheCanauxCommunication
{
  VN_CLASSE(TPointDAttacheServeurTubesNommes, TPointDAttacheCanauxCommunication)
public:
  // An invalid SDDL raises the descriptor message.
  TPointDAttacheServeurTubesNommes(const std::string& ANom, uint32_t AModeOuverture, uint32_t AModeDonnees, uint32_t ANbInstancesMax,
                                   uint32_t ATailleTamponSortie, uint32_t ATailleTamponEntree, uint32_t ATimeoutParDefaut,
                                   const std::string& ASddl);

  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon, uint64_t& ACanal) override;
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(uint64_t ACanal) override;
  bool EstEnModeMessage() override;

  uint32_t GetModeOuverture() const { return FModeOuverture; }

private:
  std::string FNom;
  uint32_t FModeOuverture;
  uint32_t FModeDonnees;
  uint32_t FNbInstancesMax;
  uint32_t FTailleTamponSortie;
  uint32_t FTailleTamponEntree;
  uint32_t FTimeoutParDefaut;
  IPtr<IDroitsWindows> FDroits;
};

class TPointDAttacheClientTubeNomme : public TPointDAttacheCanalUnique
{
  VN_CLASSE(TPointDAttacheClientTubeNomme, TPointDAttacheCanalUnique)
public:
  TPointDAttacheClientTubeNomme(const std::string& ANom, uint32_t AAccesDesire, uint32_t AMode)
      : FNom(ANom), FAccesDesire(AAccesDesire), FMode(AMode)
  {}

  // No waiting for a busy pipe: the callers reconnect.
  uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon, uint64_t& ACanal) override;
  bool DecrireCanal(uint64_t ACanal, std::string& ADescription) override;
  uint32_t FermerCanal(uint64_t ACanal) override;
  bool EstEnModeMessage() override;

private:
  std::string FNom;
  uint32_t FAccesDesire;
  uint32_t FMode;
};
