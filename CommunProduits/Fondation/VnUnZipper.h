/*
 * Declares the extraction side of the zip support: TVnUnZipper holds one TVnZipFile by value and
 * serves the IUnZipper interface from it. Opening gives FZip a file or a stream, and the listing
 * members then query FZip. The destination folder, the options and the progress handler are kept
 * here beside the archive. A selection is held as entry indices, which callers receive as a
 * vector.
 */
#pragma once
// The extraction object over the system's zip archive.

#include "CommunProduits/Fondation/I_Zipper.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/VnZipFile.h"

class TVnUnZipper : public TObjetInterfacable, public IUnZipper
{
  VN_CLASSE(TVnUnZipper, TObjetInterfacable, IUnZipper)
public:
  TVnUnZipper();
  ~TVnUnZipper() override;

  void OuvrirFichier(const std::string& AZipFileName) override;
  void OuvrirFlux(TStream* AZipFileStream) override;
  void OuvrirFluxMemoire(TMemoryStream* AFlux) override { OuvrirFlux(AFlux); }
  void Fermer() override;
  void ExtraireTout() override;
  void ExtraireSelonFiltre(const std::string& AMasques) override;
  void ExtraireFichier(const std::string& ANom) override;
  void ExtraireIndex(int32_t AIndex) override;
  void ExtraireFichierVersFlux(const std::string& ANom, TStream& AFlux) override;
  void ExtraireIndexVersFlux(int32_t AIndex, TStream& AFlux) override;
  void ExtraireIndexSous(int32_t AIndex, const std::string& ANomFichierRelatifImpose) override;
  std::unique_ptr<TMemoryStream> RecupererFluxCompresse(int32_t AIndex) override;
  void Selectionner(const std::string& AMasques, bool AMasqueUnique) override;
  void ViderSelection() override;
  // FileCount raises when no archive is open, so ask EstOuvert first; an open archive without
  // entries gives 0.
  int32_t NombreFichiers() override { return FZip.FileCount(); }
  // Gives -1 when no entry matches; ASCII case is ignored and "\" counts as "/".
  int32_t IndexOf(const std::string& ANom) override { return FZip.IndexOf(ANom); }
  std::string NomFichier(int32_t AIndex) override;
  std::string NomFichierArchive(int32_t AIndex) override { return NomFichier(AIndex); }
  bool EstSelectionne(int32_t AIndex) override;
  bool EstOuvert() override { return FZip.Mode() != zmClosed; }
  // Returned by value: a caller may change its vector without touching the selection held here.
  std::vector<int32_t> IndicesSelectionnes() override { return FIndicesSelection; }
  std::string GetDossierDestination() override { return FDossierDestination; }
  void SetDossierDestination(const std::string& ADossier) override { FDossierDestination = ADossier; }
  void SetOptions(uint8_t AOptions) override { FOptions = AOptions; }
  TEvenementProgressionZip GetSurProgression() override { return FSurProgression; }
  void SetSurProgression(const TEvenementProgressionZip& AEvenement) override;
  // Events A and B are not kept: the setters drop the handler and the getters return an empty one,
  // so nothing set here can be read back.
  TEvenementZip GetSurEvenementA() override { return {}; }
  void SetSurEvenementA(const TEvenementZip&) override {}
  TEvenementZip GetSurEvenementB() override { return {}; }
  void SetSurEvenementB(const TEvenementZip&) override {}

private:
  bool EstEntreeDossier(int32_t AIndex) const;
  void Extraire(int32_t AIndex, const std::string& AImpose);
  void RestaurerDate(int32_t AIndex);

  TVnZipFile FZip;
  std::string FDossierDestination;
  uint8_t FOptions = 0;
  std::vector<TZipHeader> FSelection;
  std::vector<int32_t> FIndicesSelection;
  bool FOuvertSurFlux = false;
  TEvenementProgressionZip FSurProgression;
};

IPtr<IUnZipper> CreerUnZipper();
