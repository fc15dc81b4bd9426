#include "CommunProduits/Chiffrement/SecuriteWindows.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{

// The size of a SID in the platform's binary form: 8 bytes and 4 per sub-authority.
uint32_t TailleSid(const std::string& ASid)
{
  return ASid.empty() ? 0 : 8 + 4 * uint32_t(std::max<ptrdiff_t>(0, std::count(ASid.begin(), ASid.end(), '-') - 2));
}

// The self-relative form's size: header, owner, group, and the DACL with its entries.
uint32_t TailleDescripteur(const TypeDescripteurSddl& ADescripteur)
{
  uint32_t LTaille = 20 + TailleSid(ADescripteur.Proprietaire) + TailleSid(ADescripteur.Groupe);
  if (ADescripteur.DaclPresente && !ADescripteur.DaclNulle) {
    LTaille += 8;
    for (const TypeEntreeSddl& LEntree : ADescripteur.Entrees)
      LTaille += 8 + TailleSid(LEntree.Sid);
  }
  return LTaille;
}

constexpr const char* CSidsTousUtilisateurs[] = {"S-1-1-0", "S-1-5-32-545", "S-1-5-11", "S-1-5-4"};
constexpr const char* CSidAdministrateurs = "S-1-5-32-544";

bool EstTousUtilisateurs(const std::string& ASid)
{
  return std::any_of(std::begin(CSidsTousUtilisateurs), std::end(CSidsTousUtilisateurs), [&](const char* LSid) { return ASid == LSid; });
}

// Read and write bits (as 04 and 02) that an access mask grants.
mode_t BitsDeMasque(uint32_t AMasque)
{
  mode_t LBits = 0;
  if (AMasque & (CDroitGeneriqueTout | CDroitGeneriqueLecture | 0x1))
    LBits |= 04;
  if (AMasque & (CDroitGeneriqueTout | CDroitGeneriqueEcriture | 0x2))
    LBits |= 02;
  return LBits;
}

}  // namespace

TDroitsWindows::TDroitsWindows(const std::string& ASddl, bool AHeritable)
{
  if (ASddl == CSddlSansControleAcces) {
    FDescripteur.Sddl.DaclPresente = true;
    FDescripteur.Sddl.DaclNulle = true;
    FTailleDescripteur = 40;  // the absolute form with its nil DACL
  } else {
    TResultatLecture<TypeDescripteurSddl> LSddl = LireSddl(ASddl);
    if (!LSddl)
      throw Exception(Format(SecuriteWindows_RS_DescripteurNonCree_DS,
                             {CErreurDescripteurSecuriteIncorrect, MessageErreurWindows(CErreurDescripteurSecuriteIncorrect)}));
    FDescripteur.Sddl = std::move(LSddl).Valeur();
    FTailleDescripteur = TailleDescripteur(FDescripteur.Sddl);
  }
  FDescripteur.ModeFichier = ModeFichierDeSddl(FDescripteur.Sddl);
  FAttributs.lpSecurityDescriptor = &FDescripteur;
  FAttributs.bInheritHandle = AHeritable ? 1 : 0;
}

IPtr<IDroitsWindows> CreerDroitsWindows(const std::string& ASddl, bool AHeritable)
{
  return IPtr<IDroitsWindows>(Creer<TDroitsWindows>(ASddl, AHeritable));
}

mode_t ModeFichierDroits(IDroitsWindows* ADroits)
{
  if (!ADroits)
    return 0600;
  return static_cast<const TDescripteurSecurite*>(ADroits->GetDescripteurSecurite())->ModeFichier;
}

mode_t ModeFichierDeSddl(const TypeDescripteurSddl& ADescripteur)
{
  if (!ADescripteur.DaclPresente || ADescripteur.DaclNulle)
    return 0666;
  mode_t LTous = 0, LTousRefuses = 0, LAdministrateurs = 0;
  for (const TypeEntreeSddl& LEntree : ADescripteur.Entrees) {
    const bool LTousUtilisateurs = EstTousUtilisateurs(LEntree.Sid);
    if (!LTousUtilisateurs && LEntree.Sid != CSidAdministrateurs)
      continue;
    const mode_t LBits = BitsDeMasque(LEntree.Masque);
    if (LEntree.Type == CTypeEntreeRefus) {
      if (LTousUtilisateurs)
        LTousRefuses |= LBits;
    } else if (LEntree.Type == CTypeEntreeAutorisation)
      (LTousUtilisateurs ? LTous : LAdministrateurs) |= LBits;
  }
  const mode_t LAutres = LTous & ~LTousRefuses;
  return 0600 | ((LAutres | LAdministrateurs) << 3) | LAutres;
}

uint32_t AccorderControleTotalUtilisateurs(const std::string& ADossier, bool AForcer)
{
  struct stat LEtat;
  if (stat(ADossier.c_str(), &LEtat) != 0)
    return CodeWindowsDeErrno(errno, false);
  if (!S_ISDIR(LEtat.st_mode))
    return CErreurParametreIncorrect;
  // The sticky bit keeps what every user may now write from being replaced or deleted by
  // another user: a service's files stay the service's.
  constexpr mode_t CTous = 077 | S_ISVTX;
  if (!AForcer && (LEtat.st_mode & CTous) == CTous)
    return CErreurSucces;
  if (chmod(ADossier.c_str(), (LEtat.st_mode & 07777) | CTous) != 0)
    return CodeWindowsDeErrno(errno, false);
  return CErreurSucces;
}

bool EstAdministrateurLocal()
{
  if (IPtr<IVerificationAdministrateur> LVerification = TServiceInscrit<IVerificationAdministrateur>::Courant())
    return LVerification->EstAdministrateur();
  if (geteuid() == 0)
    return true;
  std::vector<gid_t> LGroupes(1, getegid());
  int LNombre = getgroups(0, nullptr);
  if (LNombre > 0) {
    std::vector<gid_t> LSupplementaires(static_cast<size_t>(LNombre));
    LNombre = getgroups(LNombre, LSupplementaires.data());
    if (LNombre > 0)
      LGroupes.insert(LGroupes.end(), LSupplementaires.begin(), LSupplementaires.begin() + LNombre);
  }
  for (const char* LNom : {"sudo", "wheel", "admin"}) {
    group LGroupe;
    group* LResultat = nullptr;
    char LTampon[4096];
    if (getgrnam_r(LNom, &LGroupe, LTampon, sizeof(LTampon), &LResultat) == 0 && LResultat &&
        std::find(LGroupes.begin(), LGroupes.end(), LResultat->gr_gid) != LGroupes.end())
      return true;
  }
  return false;
}

int ChercherOctets(const void* AMotif, int ALongueurMotif, const void* ADonnees, int ALongueur)
{
  if (ALongueurMotif < 0 || ALongueur < ALongueurMotif)
    return -1;
  const auto* LDonnees = static_cast<const uint8_t*>(ADonnees);
  for (int I = 0; I <= ALongueur - ALongueurMotif; ++I)
    if (std::memcmp(LDonnees + I, AMotif, size_t(ALongueurMotif)) == 0)
      return I;
  return -1;
}
