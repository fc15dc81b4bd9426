/*
 * Builds the message, and where wanted the exception, for a failed system call out of a pattern,
 * an error code and a context. The variants funnel into FormaterErreurOS, which fills the pattern,
 * and ExceptionErreurOS, which adds the code to that text; the Res forms first turn the resource
 * into text, the Derniere forms first read errno. Later calls may overwrite errno, so a Derniere
 * form belongs straight after the failing call.
 */
#include "CommunProduits/Fondation/ExceptionSysteme.h"

#include <cerrno>

std::string FormaterErreurOS(std::string_view AMotif, int ACode, std::string_view AContexte)
{
  return Format(AMotif, {ACode, MessageErreurSysteme(ACode), AContexte});
}

std::string FormaterErreurOSRes(const TChaineRessource& AMotif, int ACode, std::string_view AContexte)
{
  return FormaterErreurOS(AMotif.Texte(), ACode, AContexte);
}

std::string FormaterDerniereErreurOS(std::string_view AMotif, std::string_view AContexte)
{
  return FormaterErreurOS(AMotif, DerniereErreurOS(), AContexte);
}

std::string FormaterDerniereErreurOSRes(const TChaineRessource& AMotif, std::string_view AContexte)
{
  return FormaterErreurOSRes(AMotif, DerniereErreurOS(), AContexte);
}

EOSError ExceptionErreurOS(std::string_view AMotif, int ACode, std::string_view AContexte)
{
  return EOSError(FormaterErreurOS(AMotif, ACode, AContexte), ACode);
}

EOSError ExceptionErreurOSRes(const TChaineRessource& AMotif, int ACode, std::string_view AContexte)
{
  return ExceptionErreurOS(AMotif.Texte(), ACode, AContexte);
}

EOSError ExceptionDerniereErreurOS(std::string_view AMotif, std::string_view AContexte)
{
  return ExceptionErreurOS(AMotif, DerniereErreurOS(), AContexte);
}

EOSError ExceptionDerniereErreurOSRes(const TChaineRessource& AMotif, std::string_view AContexte)
{
  return ExceptionErreurOSRes(AMotif, DerniereErreurOS(), AContexte);
}

int DerniereErreurOS() { return errno; }

// After a success errno may still hold an older error, so it is read on failure alone.
int ErreurOSSiEchec(bool AResultat) { return AResultat ? 0 : errno; }
