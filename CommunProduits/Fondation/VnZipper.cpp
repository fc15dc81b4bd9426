/*
 * Implements the creation object: it opens the archive, checks the request and has TVnZipFile
 * deflate what is added.
 */
#include "CommunProduits/Fondation/VnZipper.h"

#include <sys/stat.h>

namespace
{
constexpr uint16_t MethodeDeflate = 8;
}

TVnZipper::~TVnZipper()
{
  // Closing while FZip is still whole lets TVnZipFile::BeforeClose run; from the base destructor
  // the call would stop at TZipFile.
  try {
    FZip.Close();
  } catch (...) {
    // A destructor cannot report a failed central directory.
  }
}

void TVnZipper::OuvrirFichier(const std::string& ANomFichier)
{
  struct stat LEtat;
  // An existing file is opened with its entries kept, so additions extend it.
  FZip.Open(ANomFichier, ::stat(ANomFichier.c_str(), &LEtat) == 0 ? zmReadWrite : zmWrite);
}

void TVnZipper::VerifierAjout(const std::string& ANom)
{
  if (ANom.empty())
    throw EZipException(Zip_RS_NomVide.Texte());
  if (FZip.Mode() != zmReadWrite && FZip.Mode() != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
}

void TVnZipper::AjouterOctets(const std::string& ANomDansArchive, const TBytes& AOctets)
{
  VerifierAjout(ANomDansArchive);
  FZip.Add(AOctets, ANomDansArchive, MethodeDeflate);
}

void TVnZipper::AjouterFlux(const std::string& ANomDansArchive, TStream& AFlux)
{
  VerifierAjout(ANomDansArchive);
  AFlux.SetPosition(0);
  FZip.Add(AFlux, ANomDansArchive, MethodeDeflate, 0);
}

void TVnZipper::AjouterFichier(const std::string& ACheminFichier, const std::string& ANomDansArchive)
{
  // The path is checked, not the archive name: TZipFile::Add derives an empty one from the path.
  VerifierAjout(ACheminFichier);
  FZip.Add(ACheminFichier, ANomDansArchive, MethodeDeflate);
}

IPtr<IZipper> CreerZipper() { return IPtr<IZipper>(Creer<TVnZipper>()); }
