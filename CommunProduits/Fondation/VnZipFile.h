#pragma once
// The system's zip archive: the zip component with a hashed name index, transfers of entries
// in their compressed form between archives, in-place changes of an entry's date and
// attributes, and a close that leaves an unchanged archive untouched.
//
//   TVnZipFile LSource, LCible;
//   LSource.Open("a.zip", zmRead);
//   LCible.Open("b.zip", zmWrite);
//   std::unique_ptr<TMemoryStream> LEntree = LSource.RecupererFluxCompresse(LSource.IndexOf("x.txt"));
//   LCible.AjouterFluxCompresse("copie/x.txt", *LEntree);   // no recompression

#include <array>
#include <memory>

#include "CommunProduits/Fondation/Zip.h"

class TVnZipFile : public TZipFile
{
  VN_CLASSE(TVnZipFile, TZipFile)
public:
  TVnZipFile();

  int32_t IndexOf(const std::string& AFileName) override;
  // Appends an entry given in transfer form; a non-empty name replaces the stored one.
  void AjouterFluxCompresse(const std::string& ANomFichier, TStream& AStream);
  // Entry AIndex in transfer form, positioned at its end.
  std::unique_ptr<TMemoryStream> RecupererFluxCompresse(int32_t AIndex);
  void ChangerDateDerniereModification(int32_t AIndex, uint32_t ADerniereModification);
  void ChangerExternalAttributes(int32_t AIndex, uint32_t AValeur);
  void GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee);
  int64_t Size() const { return FEndFileData; }
  bool TesterExtraFields(const TZipHeader& AHeader) const;
  bool IsDirty() const { return FIsDirty; }

  static constexpr int32_t NombreAlveoles = 1021;
  // The bucket of a name: case folded without regard to the user's locale, so that the
  // index and the comparison of IndexOf agree on every machine.
  static int32_t Alveole(const std::string& ANom);

protected:
  void ClearHeaders() override;
  void StoreHeader(const TZipHeader& AHeader, int32_t AIndex, bool AChangesArchive) override;
  bool FileNameExists(const std::string& AName) override { return IndexOf(AName) >= 0; }
  void BeforeClose() override;

private:
  void VerifierEcriture() const;

  std::array<int32_t, NombreAlveoles> FHashTable;
  bool FIsDirty = false;
};
