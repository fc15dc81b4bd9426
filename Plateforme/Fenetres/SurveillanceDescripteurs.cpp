// The descriptor watch: a window of the main thread is told by a posted message when a
// descriptor has data to read, one notification at a time, as the sockets' window notifications
// do; the main thread's wait (FilesMessages.cpp and the back ends) polls the watched descriptors
// with its wake-up.
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Fenetres/Fenetres.h"

using namespace FenetresInternes;

namespace
{
TSurveillance* SurveillanceDe(TEtat& E, int ADescripteur)
{
  auto LIt =
    std::find_if(E.Surveillances.begin(), E.Surveillances.end(), [&](const TSurveillance& s) { return s.Descripteur == ADescripteur; });
  return LIt == E.Surveillances.end() ? nullptr : &*LIt;
}

bool EstNotification(const TMsg& AMsg, const TSurveillance& s)
{
  return AMsg.hwnd == s.Fenetre && AMsg.message == s.Message && AMsg.wParam == static_cast<WPARAM>(s.Descripteur);
}

// Under M: the watch ends, and its notification leaves the queue, so that a closed (and maybe
// reused) descriptor is never read on an old message.
void Retirer(TEtat& E, int ADescripteur)
{
  TSurveillance* s = SurveillanceDe(E, ADescripteur);
  if (!s)
    return;
  if (TFenetre* F = Trouver(s->Fenetre)) {
    std::lock_guard LVerrou(F->File->M);
    std::erase_if(F->File->Postes, [&](const TMsg& m) { return EstNotification(m, *s); });
  }
  std::erase_if(E.Surveillances, [&](const TSurveillance& t) { return t.Descripteur == ADescripteur; });
}

// The error that poll reports on a descriptor: a socket's pending error (reading it clears it, so
// that it is told once), else EIO.
int ErreurDescripteur(int ADescripteur)
{
  int LErreur = 0;
  socklen_t LLongueur = sizeof(LErreur);
  if (getsockopt(ADescripteur, SOL_SOCKET, SO_ERROR, &LErreur, &LLongueur) != 0 || LErreur == 0)
    return EIO;
  return LErreur;
}
}  // namespace

namespace FenetresInternes
{
void ReveillerSurveillance()
{
  int LReveil = Etat().Reveil.load();
  if (LReveil < 0)
    return;
  const uint64_t LUn = 1;
  // A full counter already wakes the wait.
  [[maybe_unused]] ssize_t r = write(LReveil, &LUn, sizeof(LUn));
}

std::vector<pollfd> DescripteursAAttendre()
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  if (E.Surveillances.empty())
    return {};
  uint64_t LCompte;
  while (read(E.Reveil, &LCompte, sizeof(LCompte)) > 0) {}
  std::vector<pollfd> LRes{{E.Reveil.load(), POLLIN, 0}};
  std::vector<int> LPerimees;
  for (TSurveillance& s : E.Surveillances) {
    struct stat LEtatFichier;
    if (fstat(s.Descripteur, &LEtatFichier) != 0 || LEtatFichier.st_dev != s.Peripherique || LEtatFichier.st_ino != s.Inode) {
      LPerimees.push_back(s.Descripteur);
      continue;
    }
    if (s.Signalee && s.EnTraitement == 0) {
      // Taken from the queue but not dispatched (a filter consumed it, a loop dropped it): no
      // window will handle it, so the watch is armed again.
      TFenetre* F = Trouver(s.Fenetre);
      std::lock_guard LVerrouFile(F->File->M);
      if (std::none_of(F->File->Postes.begin(), F->File->Postes.end(), [&](const TMsg& m) { return EstNotification(m, s); }))
        s.Signalee = false;
    }
    if (!s.Signalee)
      LRes.push_back({s.Descripteur, POLLIN, 0});
  }
  for (int d : LPerimees)
    Retirer(E, d);
  if (LRes.size() == 1)
    LRes.clear();
  return LRes;
}

void SignalerDescripteurs(std::span<const pollfd> ADescripteurs)
{
  TEtat& E = Etat();
  std::vector<std::pair<std::shared_ptr<TFile>, TMsg>> LNotifications;
  {
    std::lock_guard LVerrou(E.M);
    for (const pollfd& p : ADescripteurs) {
      if (p.fd == E.Reveil || !p.revents)
        continue;
      // A window's procedure may have run in the wait (input that the back end turned into
      // sends): the watch may be gone or already told.
      TSurveillance* s = SurveillanceDe(E, p.fd);
      TFenetre* F = s ? Trouver(s->Fenetre) : nullptr;
      if (!F || s->Signalee)
        continue;
      if (p.revents & POLLNVAL) {
        Retirer(E, p.fd);
        continue;
      }
      const int LErreur = (p.revents & POLLERR) ? ErreurDescripteur(p.fd) : 0;
      s->Signalee = true;
      LNotifications.emplace_back(F->File,
                                  Message(s->Fenetre, s->Message, static_cast<WPARAM>(p.fd), WSAMAKESELECTREPLY(FD_READ, LErreur)));
    }
  }
  for (auto& [LFile, LMsg] : LNotifications)
    LFile->Poster(LMsg, false);
}

void RetirerSurveillancesFenetre(HWND AFenetre)
{
  TEtat& E = Etat();
  std::vector<int> LDescripteurs;
  for (const TSurveillance& s : E.Surveillances)
    if (s.Fenetre == AFenetre)
      LDescripteurs.push_back(s.Descripteur);
  for (int d : LDescripteurs)
    Retirer(E, d);
}

bool DebutTraitementNotification(HWND AFenetre, UINT AMessage, WPARAM AW)
{
  TEtat& E = Etat();
  if (E.Surveillances.empty() || AW > static_cast<WPARAM>(INT32_MAX))
    return false;
  TSurveillance* s = SurveillanceDe(E, static_cast<int>(AW));
  if (!s || s->Fenetre != AFenetre || s->Message != AMessage || !s->Signalee)
    return false;
  ++s->EnTraitement;
  return true;
}

void FinTraitementNotification(HWND AFenetre, UINT AMessage, WPARAM AW)
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  // The procedure may have ended the watch, or set another on the same descriptor.
  TSurveillance* s = SurveillanceDe(E, static_cast<int>(AW));
  if (!s || s->Fenetre != AFenetre || s->Message != AMessage || s->EnTraitement == 0)
    return;
  if (--s->EnTraitement == 0)
    s->Signalee = false;
}
}  // namespace FenetresInternes

// ---- Descriptor watch -----------------------------------------------------------------------

int SurveillerDescripteur(HWND AFenetre, int ADescripteur, UINT AMessage)
{
  if (IdThread() != IdThreadPrincipal())
    return EINVAL;
  struct stat LEtatFichier;
  if (ADescripteur < 0 || fstat(ADescripteur, &LEtatFichier) != 0)
    return EBADF;
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  TFenetre* F = Trouver(AFenetre);
  if (!F || F->EnDestruction || F->File->Thread != IdThread())
    return EINVAL;
  if (E.Reveil < 0) {
    int LReveil = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (LReveil < 0)
      return errno;
    E.Reveil = LReveil;
  }
  Retirer(E, ADescripteur);
  TSurveillance s;
  s.Descripteur = ADescripteur;
  s.Fenetre = AFenetre;
  s.Message = AMessage;
  s.Peripherique = LEtatFichier.st_dev;
  s.Inode = LEtatFichier.st_ino;
  E.Surveillances.push_back(s);
  return 0;
}

bool CesserSurveillance(int ADescripteur)
{
  if (IdThread() != IdThreadPrincipal())
    return false;
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.M);
  if (!SurveillanceDe(E, ADescripteur))
    return false;
  Retirer(E, ADescripteur);
  return true;
}
