/*
 * Declares the writing counterpart of the extraction object: TVnZipper owns one TVnZipFile and
 * exposes it through IZipper. Most members forward straight to it, while additions first check
 * name and mode. The directory reaches the archive at Fermer, or at destruction if that comes
 * first.
 */
#pragma once
// The creation object over the system's zip archive: every addition is deflated.

#include "CommunProduits/Fondation/I_Zipper.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/VnZipFile.h"

class TVnZipper : public TObjetInterfacable, public IZipper
{
  VN_CLASSE(TVnZipper, TObjetInterfacable, IZipper)
public:
  TVnZipper() = default;
  ~TVnZipper() override;

  void OuvrirFichier(const std::string& ANomFichier) override;
  // The archive starts at the stream's current position and the stream stays the caller's. It must
  // live until Fermer, which writes the directory into it and cuts it off after the end record.
  void OuvrirFlux(TStream* AFlux) override { FZip.Open(AFlux, zmWrite); }
  void OuvrirFluxMemoire(TMemoryStream* AFlux) override { OuvrirFlux(AFlux); }
  void Fermer() override { FZip.Close(); }
  void AjouterOctets(const std::string& ANomDansArchive, const TBytes& AOctets) override;
  void AjouterFlux(const std::string& ANomDansArchive, TStream& AFlux) override;
  void AjouterFichier(const std::string& ACheminFichier, const std::string& ANomDansArchive) override;
  // The size given is added to the end of the entry data to set the stream's capacity; nothing
  // happens when no archive is open.
  void GererPreAllocation(int64_t ATaille) override { FZip.GererPreAllocation(ATaille); }
  void AjouterFluxCompresse(const std::string& ANomFichier, TStream& AStream) override { FZip.AjouterFluxCompresse(ANomFichier, AStream); }
  void OperationVide() override {}
  std::unique_ptr<TMemoryStream> RecupererFluxCompresse(int32_t AIndex) override { return FZip.RecupererFluxCompresse(AIndex); }
  int64_t Taille() override { return FZip.Size(); }
  int32_t NombreFichiers() override { return FZip.FileCount(); }
  int32_t IndexOf(const std::string& ANom) override { return FZip.IndexOf(ANom); }
  uint32_t CRC32Fichier(int32_t AIndex) override { return FZip.GetFileInfo(AIndex).CRC32; }
  // This is the 32-bit field of the record: for an entry whose offset needs zip64 it holds the
  // marker, not the position.
  uint32_t PositionFichier(int32_t AIndex) override { return FZip.GetFileInfo(AIndex).LocalHeaderOffset; }
  bool AccepteFluxCompresse() override { return true; }
  bool EstOuvert() override { return FZip.Mode() != zmClosed; }
  void ChangerDateDerniereModification(int32_t AIndex, uint32_t ADate) override { FZip.ChangerDateDerniereModification(AIndex, ADate); }
  void ChangerExternalAttributes(int32_t AIndex, uint32_t AValeur) override { FZip.ChangerExternalAttributes(AIndex, AValeur); }
  void OperationVide2() override {}

private:
  void VerifierAjout(const std::string& ANom);
  TVnZipFile FZip;
};

IPtr<IZipper> CreerZipper();
