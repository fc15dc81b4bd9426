#pragma once
// Security texts over POSIX permissions. The callers speak SDDL, as they did to the platform's
// security API ("D:(D;;GA;;;NU)(A;;GA;;;WD)" for a pipe that every local user may open); the
// descriptor made from it carries the file mode that says the same here (owner read and write
// always; group and others as the entries for everyone, the users, the interactive or
// authenticated users and the administrators allow and do not deny; network logons do not
// exist for local sockets and are ignored).
//
//   IPtr<IDroitsWindows> LDroits = CreerDroitsWindows("D:(A;;GA;;;WD)", false);
//   ModeFichierDroits(LDroits.get());   // 0666
//   EstAdministrateurLocal();           // root, or a member of the administration group

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/HttpSys/Sddl.h"

VN_RESOURCESTRING(SecuriteWindows_RS_DescripteurNonCree_DS, "Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s");

inline constexpr const char* CSddlSansControleAcces = "D:NO_ACCESS_CONTROL";

// The platform's record, 24 bytes in its 64-bit form.
struct TAttributsSecurite
{
  uint32_t nLength = 24;
  void* lpSecurityDescriptor = nullptr;
  int32_t bInheritHandle = 0;
};

// What lpSecurityDescriptor points to.
struct TDescripteurSecurite
{
  TypeDescripteurSddl Sddl;
  mode_t ModeFichier = 0600;
};

struct IDroitsWindows : IInterface
{
  VN_IID(IDroitsWindows, "{9BAC2093-84CC-42D6-861C-0E9B8FE9867B}");
  // Valid while the object lives.
  virtual TAttributsSecurite* GetAttributsSecurite() = 0;
  virtual void* GetDescripteurSecurite() = 0;
  virtual uint32_t GetTailleDescripteur() = 0;
};

class TDroitsWindows : public TObjetInterfacable, public IDroitsWindows
{
  VN_CLASSE(TDroitsWindows, TObjetInterfacable, IDroitsWindows)
public:
  // Raises the descriptor message on a text that is not a security descriptor.
  TDroitsWindows(const std::string& ASddl, bool AHeritable);

  TAttributsSecurite* GetAttributsSecurite() override { return &FAttributs; }
  void* GetDescripteurSecurite() override { return &FDescripteur; }
  uint32_t GetTailleDescripteur() override { return FTailleDescripteur; }

private:
  TAttributsSecurite FAttributs;
  uint32_t FTailleDescripteur = 0;
  TDescripteurSecurite FDescripteur;
};

IPtr<IDroitsWindows> CreerDroitsWindows(const std::string& ASddl, bool AHeritable);
// The mode of the files and sockets made under these rights; 0600 without rights.
mode_t ModeFichierDroits(IDroitsWindows* ADroits);
mode_t ModeFichierDeSddl(const TypeDescripteurSddl& ADescripteur);

// Every local user gets full control of the folder and of what it will hold (group and others
// read, write and search), each keeping his own files (the sticky bit); a code of the platform's table, 0 when done or nothing to do.
// Without AForcer a folder that already grants it is left as it is.
uint32_t AccorderControleTotalUtilisateurs(const std::string& ADossier, bool AForcer);
// Who answers "is the user a local administrator?" for the whole program. Nothing is registered
// in the programs: the answer then comes from the user's identity (EstAdministrateurLocal). A
// test registers its own (TInscriptionService<IVerificationAdministrateur>) to play either user.
struct IVerificationAdministrateur : IInterface
{
  VN_IID(IVerificationAdministrateur, "{5D0B7C52-3E1A-4F0B-9A26-7C4E9B1D2F83}");
  virtual bool EstAdministrateur() = 0;
};

// The registered check when there is one; else the effective user is root or belongs (effective
// group or supplementary groups) to one of the administration groups of the distributions
// ("sudo", "wheel", "admin").
bool EstAdministrateurLocal();
// The offset of the first occurrence of the pattern, -1 when absent or longer than the data.
int ChercherOctets(const void* AMotif, int ALongueurMotif, const void* ADonnees, int ALongueur);
