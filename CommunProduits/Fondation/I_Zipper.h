/*
 * Declares one contract for reading an archive and one for building it, with helpers that choose
 * entries by mask. A reader is opened on a file or a stream, given its destination and options,
 * and then asked to extract; entries are addressed by name, by index or by mask. Both contracts
 * hand out compressed streams as objects that the caller owns.
 */
#pragma once
// The interfaces through which the system reads and writes zip archives.
//
//   IPtr<IUnZipper> LLecteur = CreerUnZipper();
//   LLecteur->OuvrirFichier("/tmp/a.zip");
//   LLecteur->SetDossierDestination("/tmp/sortie");
//   LLecteur->SetOptions(OptionUnZipCreerSousDossiers);
//   LLecteur->ExtraireSelonFiltre("*.txt; *.xml");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Zip.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Interface.h"

// Progress of an extraction: the archive and a percentage 0..100 of the entry.
using TEvenementProgressionZip = TDelegue<void(TObject* ASender, int32_t APourcentage)>;
using TEvenementZip = TDelegue<void(TObject* ASender)>;

// Options of the extraction object.
inline constexpr uint8_t OptionUnZipInclureDossiers = 0x01;
// The options are separate bits that combine with |: 0x01 | 0x02 gives 0x03.
inline constexpr uint8_t OptionUnZipCreerSousDossiers = 0x02;

// The destination and the options are state of the reader, not arguments of the extraction calls,
// so they are set beforehand, as in the example above. The extraction methods that write files
// return nothing: a caller cannot learn from a result whether an entry was written.
struct IUnZipper : IInterface
{
  VN_IID(IUnZipper, "{285E0CB0-C653-4EA6-A387-13E0A8BA9CCB}");
  virtual void OuvrirFichier(const std::string& AZipFileName) = 0;
  virtual void OuvrirFlux(TStream* AZipFileStream) = 0;
  virtual void OuvrirFluxMemoire(TMemoryStream* AFlux) = 0;
  virtual void Fermer() = 0;
  virtual void ExtraireTout() = 0;
  virtual void ExtraireSelonFiltre(const std::string& AMasques) = 0;
  virtual void ExtraireFichier(const std::string& ANom) = 0;
  virtual void ExtraireIndex(int32_t AIndex) = 0;
  // The output is a reference, so the stream must exist before the call and its lifetime stays
  // with the caller.
  virtual void ExtraireFichierVersFlux(const std::string& ANom, TStream& AFlux) = 0;
  virtual void ExtraireIndexVersFlux(int32_t AIndex, TStream& AFlux) = 0;
  virtual void ExtraireIndexSous(int32_t AIndex, const std::string& ANomFichierRelatifImpose) = 0;
  virtual std::unique_ptr<TMemoryStream> RecupererFluxCompresse(int32_t AIndex) = 0;
  virtual void Selectionner(const std::string& AMasques, bool AMasqueUnique) = 0;
  virtual void ViderSelection() = 0;
  virtual int32_t NombreFichiers() = 0;
  virtual int32_t IndexOf(const std::string& ANom) = 0;
  virtual std::string NomFichier(int32_t AIndex) = 0;
  virtual std::string NomFichierArchive(int32_t AIndex) = 0;
  virtual bool EstSelectionne(int32_t AIndex) = 0;
  virtual bool EstOuvert() = 0;
  // A list by value: it does not follow later changes, so ask for it again after Selectionner or
  // ViderSelection.
  virtual std::vector<int32_t> IndicesSelectionnes() = 0;
  virtual std::string GetDossierDestination() = 0;
  virtual void SetDossierDestination(const std::string& ADossier) = 0;
  // Takes the whole mask and has no matching getter: a caller that wants to change one bit must
  // remember the others itself.
  virtual void SetOptions(uint8_t AOptions) = 0;
  virtual TEvenementProgressionZip GetSurProgression() = 0;
  virtual void SetSurProgression(const TEvenementProgressionZip& AEvenement) = 0;
  virtual TEvenementZip GetSurEvenementA() = 0;
  virtual void SetSurEvenementA(const TEvenementZip& AEvenement) = 0;
  virtual TEvenementZip GetSurEvenementB() = 0;
  virtual void SetSurEvenementB(const TEvenementZip& AEvenement) = 0;
};

// Entries are added from bytes, a stream or a file. Unlike the reader, this contract has no
// selection, options or events.
struct IZipper : IInterface
{
  VN_IID(IZipper, "{F9521309-2AD7-4E25-B492-027C09221F90}");
  virtual void OuvrirFichier(const std::string& ANomFichier) = 0;
  virtual void OuvrirFlux(TStream* AFlux) = 0;
  virtual void OuvrirFluxMemoire(TMemoryStream* AFlux) = 0;
  virtual void Fermer() = 0;
  virtual void AjouterOctets(const std::string& ANomDansArchive, const TBytes& AOctets) = 0;
  virtual void AjouterFlux(const std::string& ANomDansArchive, TStream& AFlux) = 0;
  // The path on disk comes first and the archive name second, whereas AjouterOctets and
  // AjouterFlux start with the archive name. Both are strings, so the compiler accepts them
  // swapped.
  virtual void AjouterFichier(const std::string& ACheminFichier, const std::string& ANomDansArchive) = 0;
  virtual void GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee) = 0;
  virtual void AjouterFluxCompresse(const std::string& ANomFichier, TStream& AStream) = 0;
  virtual void OperationVide() = 0;
  virtual std::unique_ptr<TMemoryStream> RecupererFluxCompresse(int32_t AIndex) = 0;
  virtual int64_t Taille() = 0;
  virtual int32_t NombreFichiers() = 0;
  virtual int32_t IndexOf(const std::string& ANom) = 0;
  virtual uint32_t CRC32Fichier(int32_t AIndex) = 0;
  // 32 bits wide, unlike Taille: a position returned here cannot exceed 4294967295.
  virtual uint32_t PositionFichier(int32_t AIndex) = 0;
  virtual bool AccepteFluxCompresse() = 0;
  virtual bool EstOuvert() = 0;
  virtual void ChangerDateDerniereModification(int32_t AIndex, uint32_t ADerniereModification) = 0;
  virtual void ChangerExternalAttributes(int32_t AIndex, uint32_t AValeur) = 0;
  virtual void OperationVide2() = 0;
};

// Whether an entry name matches one mask: folder part and file part, "*" and "?", case
// folded; a drive or UNC prefix of the mask is ignored.
bool NomCorrespondAuMasque(const std::string& ANom, bool AEstDossier, const std::string& AMasque);
// The masks of a list separated by ";", trimmed.
std::vector<std::string> DecouperMasques(const std::string& AMasques);
