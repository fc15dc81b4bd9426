/*
 * Translates errno values into the Windows-style codes that the communication layer compares, and
 * turns such codes back into text. Both directions read one constant table: going out, a row is
 * picked by its errno and then by column, while going back, a code is sought in both columns. A
 * smaller table of texts is consulted first on the way back. LeverErreurWindows builds on that
 * text to raise an EOSError carrying the code. Nothing here changes after start-up, so the lookups
 * share no mutable state.
 */
#include "Plateforme/Reseau/ErreursWindows.h"

#include <cerrno>
#include <iterator>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

VN_RESOURCESTRING(ErreursWindows_RS_DelaiAttente, "Le délai d'attente a expiré.");
VN_RESOURCESTRING(ErreursWindows_RS_NomIncorrect, "La syntaxe du nom de fichier, de répertoire ou de volume est incorrecte.");
VN_RESOURCESTRING(ErreursWindows_RS_DescripteurSecuriteIncorrect, "La structure du descripteur de sécurité n'est pas valide.");
VN_RESOURCESTRING(ErreursWindows_RS_TubeEnEcoute, "Le canal attend qu'un processus s'y connecte.");
VN_RESOURCESTRING(ErreursWindows_RS_ErreurInterne, "Une erreur interne s'est produite.");

namespace
{

// Each errno has one row, but several rows can share a code, so the way back may land on another
// errno: EPERM gives file code 5, whose text is then that of EACCES, the earlier row.
struct TypeCorrespondanceErreur
{
  int Errno;
  uint32_t CodeFichier;
  uint32_t CodeSocket;
};

// The one table. A code that appears on several lines takes its text from the first; so the
// line that names its meaning best comes first.
constexpr TypeCorrespondanceErreur CCorrespondances[] = {
  {0, CErreurSucces, CErreurSucces},
  {ENOENT, CErreurFichierIntrouvable, CErreurSocketConnexionRefusee},
  {EMFILE, CErreurTropDeFichiers, CErreurSocketTropDeSockets},
  {EACCES, CErreurAccesRefuse, CErreurSocketAccesRefuse},
  {EPERM, CErreurAccesRefuse, CErreurSocketAccesRefuse},
  {EBADF, CErreurHandleInvalide, CErreurSocketInvalide},
  {ENOMEM, CErreurMemoireInsuffisante, CErreurSocketMemoireInsuffisante},
  {ENOBUFS, CErreurMemoireInsuffisante, CErreurSocketMemoireInsuffisante},
  {EINVAL, CErreurParametreIncorrect, CErreurSocketParametreIncorrect},
  {EPIPE, CErreurTubeRompu, CErreurSocketConnexionReinitialisee},
  {ENAMETOOLONG, CErreurNomTropLong, CErreurSocketNomTropLong},
  {EADDRINUSE, CErreurTubeOccupe, CErreurSocketAdresseUtilisee},
  {EAGAIN, CErreurTubeOccupe, CErreurSocketBloquante},
  {ENOTCONN, CErreurTubeNonConnecte, CErreurSocketNonConnectee},
  {EMSGSIZE, CErreurDonneesSupplementaires, CErreurSocketMessageTropLong},
  {ETIME, CErreurDelaiAttente, CErreurSocketDelaiDepasse},
  {EISCONN, CErreurTubeConnecte, CErreurSocketDejaConnectee},
  {ECANCELED, CErreurOperationAbandonnee, CErreurOperationAbandonnee},
  {EINPROGRESS, CErreurESEnCours, CErreurESEnCours},
  {EALREADY, CErreurESEnCours, CErreurSocketDejaEnCours},
  {EPROTOTYPE, CErreurParametreIncorrect, CErreurSocketMauvaisType},
  {EAFNOSUPPORT, CErreurParametreIncorrect, CErreurSocketFamilleNonGeree},
  {EADDRNOTAVAIL, CErreurParametreIncorrect, CErreurSocketAdresseIndisponible},
  {ENETDOWN, CErreurTubeRompu, CErreurSocketReseauHorsService},
  {ENETUNREACH, CErreurTubeRompu, CErreurSocketReseauInaccessible},
  {ECONNABORTED, CErreurTubeRompu, CErreurSocketConnexionAbandonnee},
  {ECONNRESET, CErreurTubeRompu, CErreurSocketConnexionReinitialisee},
  {ETIMEDOUT, CErreurDelaiAttente, CErreurSocketDelaiDepasse},
  {ECONNREFUSED, CErreurFichierIntrouvable, CErreurSocketConnexionRefusee},
  {EHOSTUNREACH, CErreurTubeRompu, CErreurSocketHoteInaccessible},
  {EHOSTDOWN, CErreurTubeRompu, CErreurSocketHoteInaccessible},
  {EFAULT, CErreurInterne, CErreurInterne},
  // Files only: a socket never reports them.
  {ENOSPC, CErreurDisquePlein, CErreurInterne},
  {EDQUOT, CErreurDisquePlein, CErreurInterne},
  {EROFS, CErreurProtegeEnEcriture, CErreurInterne},
};

// Codes that no errno stands for, with the texts the platform gives them.
struct TypeTexteCode
{
  uint32_t Code;
  // Points to the resource string itself; its text is fetched only when a message is asked for.
  const TChaineRessource* Texte;
};

// Codes 258 and 1359 also occur in the errno table; being listed here, they take these texts
// instead of those of ETIME and EFAULT.
const TypeTexteCode CTextesPropres[] = {
  {CErreurDelaiAttente, &ErreursWindows_RS_DelaiAttente},
  {CErreurNomIncorrect, &ErreursWindows_RS_NomIncorrect},
  {CErreurDescripteurSecuriteIncorrect, &ErreursWindows_RS_DescripteurSecuriteIncorrect},
  {CErreurTubeEnEcoute, &ErreursWindows_RS_TubeEnEcoute},
  {CErreurInterne, &ErreursWindows_RS_ErreurInterne},
};

}  // namespace

uint32_t CodeWindowsDeErrno(int AErrno, bool ASocket)
{
  // The table lists only EAGAIN, so a platform where EWOULDBLOCK has a different value still finds
  // that row: 10035 for a socket, 231 otherwise.
  if (AErrno == EWOULDBLOCK)
    AErrno = EAGAIN;
  for (const TypeCorrespondanceErreur& LLigne : CCorrespondances)
    if (LLigne.Errno == AErrno)
      return ASocket ? LLigne.CodeSocket : LLigne.CodeFichier;
  // An unlisted errno becomes 1359 in both columns, never 0, so a failure cannot pass for success.
  return CErreurInterne;
}

std::string MessageErreurWindows(uint32_t ACode)
{
  // Must run before the errno table, or 1359 would get the text of EFAULT.
  for (const TypeTexteCode& LTexte : CTextesPropres)
    if (LTexte.Code == ACode)
      return std::string(LTexte.Texte->Texte());
  // The first matching row decides, so row order matters: 109 stands on several rows and takes the
  // text of EPIPE. Code 0 answers a fixed word without asking for a system message.
  for (const TypeCorrespondanceErreur& LLigne : CCorrespondances)
    if (LLigne.CodeFichier == ACode || LLigne.CodeSocket == ACode)
      return LLigne.Errno == 0 ? std::string("Success") : MessageErreurSysteme(LLigne.Errno);
  return {};
}

void LeverErreurWindows(const char* AFonction, uint32_t ACode)
{
  // Declared [[noreturn]], so every path has to throw. A code without text still raises, with an
  // empty message part.
  throw EOSError(Format(Systeme_RS_ErreurSysteme_DSS, {ACode, MessageErreurWindows(ACode), AFonction}), int(ACode));
}
