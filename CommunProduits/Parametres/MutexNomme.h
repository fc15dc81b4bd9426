#pragma once
// Machine-wide named mutexes: a lock file held with flock, shared by the processes of every user.
// The files live in one folder of the machine folder that every account may create files in but
// nobody may remove another's; a lock file is readable by all and writable by its creator only
// (locking needs read access alone).
//
//   TMutexNomme LMutex("Global\\0CC175B9C0F1B6A831C399E269772661");
//   {
//     TVerrouMutexNomme LVerrou(LMutex);   // bounded wait, EExceptionMutexNomme when it runs out
//     ... read or write the shared file ...
//   }
//
// Like the system's mutexes, an object may be acquired again by its holder (counted).

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Exception.h"

VN_DECLARER_EXCEPTION(EExceptionMutexNomme, Exception);

VN_RESOURCESTRING(MutexNomme_RS_DelaiDepasse_SD, "Le verrou partagé « %s » n'a pas pu être obtenu en %d ms : un autre programme le garde.");
VN_RESOURCESTRING(MutexNomme_RS_CreationImpossible_SS, "Le verrou partagé « %s » ne peut pas être créé : %s");

// The wait of every acquisition unless told otherwise (ms).
inline constexpr int DelaiAttenteMutexNommeMs = 30000;

class TMutexNomme
{
public:
  explicit TMutexNomme(std::string ANom);
  ~TMutexNomme();
  TMutexNomme(const TMutexNomme&) = delete;
  TMutexNomme& operator=(const TMutexNomme&) = delete;

  void Acquerir(int ADelaiMs = DelaiAttenteMutexNommeMs);
  void Liberer();
  const std::string& Nom() const { return FNom; }
  // The lock file of a name.
  static std::string FichierVerrou(const std::string& ANom);

private:
  void Fermer();

  std::string FNom;
  int FDescripteur = -1;
  int FCompteur = 0;
};

class TVerrouMutexNomme
{
public:
  explicit TVerrouMutexNomme(TMutexNomme& AMutex, int ADelaiMs = DelaiAttenteMutexNommeMs) : FMutex(AMutex) { FMutex.Acquerir(ADelaiMs); }
  ~TVerrouMutexNomme() { FMutex.Liberer(); }
  TVerrouMutexNomme(const TVerrouMutexNomme&) = delete;
  TVerrouMutexNomme& operator=(const TVerrouMutexNomme&) = delete;

private:
  TMutexNomme& FMutex;
};
