#pragma once
// The file of a trace or a journal, opened as the system opens them: for writing, created when
// absent, denying writes to every other opener. Other openers can still read it. A writer that
// finds the file taken gives up at once rather than wait, so a trace never holds its caller.

#include <string>

#include "Plateforme/Systeme/Flux.h"

VN_RESOURCESTRING(FichierTrace_RS_FichierVerrouille_S, "Le fichier %s est en cours d'écriture par un autre programme");

class TFluxFichierTrace : public TFileStream
{
  VN_CLASSE(TFluxFichierTrace, TFileStream)
public:
  // Positioned at the end of the file. Raises EFOpenError (the file is taken, or cannot be
  // opened) or EFCreateError.
  explicit TFluxFichierTrace(const std::string& AChemin);

private:
  TFluxFichierTrace(int ADescripteur, const std::string& AChemin) : TFileStream(ADescripteur, AChemin) {}
  static int Ouvrir(const std::string& AChemin);
};

bool FichierExiste(const std::string& AChemin);
// The folder part of a path, with its final "/"; empty when the path has none.
std::string DossierDuChemin(const std::string& AChemin);
