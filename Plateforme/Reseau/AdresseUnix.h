#pragma once
// The address of a local socket file. A path that does not fit the address (about 107 bytes)
// is refused rather than cut: a cut path would name another file, which somebody else may own.
//
//   sockaddr_un LAdresse;
//   if (!AdresseUnix(LChemin, LAdresse)) return false;
//   ::connect(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <string>

inline bool AdresseUnix(const std::string& AChemin, sockaddr_un& AAdresse)
{
  AAdresse = sockaddr_un{};
  AAdresse.sun_family = AF_UNIX;
  if (AChemin.empty() || AChemin.size() >= sizeof(AAdresse.sun_path) || AChemin.find('\0') != std::string::npos)
    return false;
  std::memcpy(AAdresse.sun_path, AChemin.c_str(), AChemin.size() + 1);
  return true;
}
