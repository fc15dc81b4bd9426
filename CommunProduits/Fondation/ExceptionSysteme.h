#pragma once
// Texts and exceptions of failed calls into the operating system. A pattern is a format text
// with %0 = the error code (an errno value), %1 = the system's text for it, %2 = a context,
// as a rule the name of the failed call:
//
//   if (pipe(LDescripteurs) != 0)
//     throw ExceptionDerniereErreurOS(ExceptionSysteme_RS_ErreurInterne_DSS, "pipe");
//   // "Erreur interne (pipe, 0x00000018) : Too many open files"

#include <string>
#include <string_view>

#include "Plateforme/Systeme/Exception.h"

inline constexpr TChaineRessource ExceptionSysteme_RS_ErreurInterne_DSS = Systeme_RS_ErreurSysteme_DSS;

std::string FormaterErreurOS(std::string_view AMotif, int ACode, std::string_view AContexte);
std::string FormaterErreurOSRes(const TChaineRessource& AMotif, int ACode, std::string_view AContexte);
std::string FormaterDerniereErreurOS(std::string_view AMotif, std::string_view AContexte);
std::string FormaterDerniereErreurOSRes(const TChaineRessource& AMotif, std::string_view AContexte);

// New exceptions with the formatted message and the code; the caller raises them.
EOSError ExceptionErreurOS(std::string_view AMotif, int ACode, std::string_view AContexte);
EOSError ExceptionErreurOSRes(const TChaineRessource& AMotif, int ACode, std::string_view AContexte);
EOSError ExceptionDerniereErreurOS(std::string_view AMotif, std::string_view AContexte);
EOSError ExceptionDerniereErreurOSRes(const TChaineRessource& AMotif, std::string_view AContexte);

// The calling thread's last error (errno).
int DerniereErreurOS();
// 0 when the call succeeded, else the last error.
int ErreurOSSiEchec(bool AResultat);
