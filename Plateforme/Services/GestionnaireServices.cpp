#include "Plateforme/Services/GestionnaireServices.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>

#include "Plateforme/Processus/Processus.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
constexpr std::string_view CEntete = "VNSERVICES 1";
constexpr const char* CNomFichier = "services.txt";
constexpr const char* CNomVerrou = "services.verrou";
constexpr size_t CTailleMaxFichier = 4 * 1024 * 1024;

std::mutex GVerrouDossier;
std::string GDossier;

std::string Echapper(std::string_view A)
{
  std::string LRes;
  LRes.reserve(A.size());
  for (char c : A) {
    switch (c) {
      case '\\': LRes += "\\\\"; break;
      case '\t': LRes += "\\t"; break;
      case '\n': LRes += "\\n"; break;
      case '\r': LRes += "\\r"; break;
      default: LRes += c;
    }
  }
  return LRes;
}

bool Desechapper(std::string_view A, std::string& ARes)
{
  ARes.clear();
  for (size_t i = 0; i < A.size(); ++i) {
    if (A[i] != '\\') {
      ARes += A[i];
      continue;
    }
    if (++i == A.size())
      return false;
    switch (A[i]) {
      case '\\': ARes += '\\'; break;
      case 't': ARes += '\t'; break;
      case 'n': ARes += '\n'; break;
      case 'r': ARes += '\r'; break;
      default: return false;
    }
  }
  return true;
}

std::vector<std::string_view> Champs(std::string_view ALigne)
{
  std::vector<std::string_view> LChamps;
  size_t LDebut = 0;
  for (;;) {
    size_t LFin = ALigne.find('\t', LDebut);
    LChamps.push_back(ALigne.substr(LDebut, LFin == std::string_view::npos ? std::string_view::npos : LFin - LDebut));
    if (LFin == std::string_view::npos)
      return LChamps;
    LDebut = LFin + 1;
  }
}

bool EntreeValide(const TypeEntreeService& A)
{
  return TGestionnaireServices::NomValide(A.Nom) && !A.Executable.empty() && A.Executable[0] == '/' &&
    A.TypeDemarrage >= CDemarrageServiceAutomatique && A.TypeDemarrage <= CDemarrageServiceDesactive;
}

bool MemeNom(std::string_view A, std::string_view B)
{
  // Service names are case-insensitive on the platform.
  return A.size() == B.size() &&
    std::equal(A.begin(), A.end(), B.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string CheminDans(const std::string& ANom) { return TGestionnaireServices::Dossier() + "/" + ANom; }

class TVerrouFichier : public TVerrouFichierExclusif
{
public:
  TVerrouFichier() : TVerrouFichierExclusif(TGestionnaireServices::Dossier(), CNomVerrou) {}
};

// Reads a small file whole; false when it cannot be opened or is larger than AMax.
bool LireTexte(const std::string& AChemin, size_t AMax, std::string& ATexte, int& AErreur)
{
  ATexte.clear();
  AErreur = 0;
  if (::access(AChemin.c_str(), F_OK) != 0) {
    AErreur = errno;
    return false;
  }
  try {
    std::vector<uint8_t> LOctets = LireFichier(AChemin);
    if (LOctets.size() > AMax) {
      AErreur = EFBIG;
      return false;
    }
    ATexte.assign(LOctets.begin(), LOctets.end());
    return true;
  } catch (const std::exception&) {
    AErreur = EACCES;
    return false;
  }
}

bool EcrireTexte(const std::string& AChemin, const std::string& ATexte)
{
  try {
    EcrireFichierAtomique(AChemin, ATexte.data(), ATexte.size());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

uint32_t Charger(std::vector<TypeEntreeService>& AEntrees)
{
  AEntrees.clear();
  std::string LTexte;
  int LErreur = 0;
  if (!LireTexte(CheminDans(CNomFichier), CTailleMaxFichier, LTexte, LErreur))
    return LErreur == ENOENT ? CServicesSucces : LErreur == EFBIG ? CServicesDonneesInvalides : CServicesAccesRefuse;
  TResultatLecture<std::vector<TypeEntreeService>> LTable = LireTableServices(LTexte);
  if (!LTable)
    return CServicesDonneesInvalides;
  AEntrees = std::move(LTable).Valeur();
  return CServicesSucces;
}

template <class F>
uint32_t Acceder(bool AEcrire, F AAction)
{
  TVerrouFichier LVerrou;
  if (!LVerrou.Tenu())
    return CServicesAccesRefuse;
  std::vector<TypeEntreeService> LEntrees;
  if (uint32_t LCode = Charger(LEntrees))
    return LCode;
  if (uint32_t LCode = AAction(LEntrees))
    return LCode;
  if (!AEcrire)
    return CServicesSucces;
  return EcrireTexte(CheminDans(CNomFichier), EcrireTableServices(LEntrees)) ? CServicesSucces : CServicesAccesRefuse;
}

std::vector<TypeEntreeService>::iterator Chercher(std::vector<TypeEntreeService>& AEntrees, std::string_view ANom)
{
  return std::find_if(AEntrees.begin(), AEntrees.end(), [&](const TypeEntreeService& E) { return MemeNom(E.Nom, ANom); });
}

// Acceder for the entry of a name: 123 for an invalid name, 1060 when there is none.
template <class F>
uint32_t AccederEntree(std::string_view ANom, bool AEcrire, F AAction)
{
  if (!TGestionnaireServices::NomValide(ANom))
    return CServicesNomInvalide;
  return Acceder(AEcrire, [&](std::vector<TypeEntreeService>& LEntrees) {
    auto it = Chercher(LEntrees, ANom);
    if (it == LEntrees.end())
      return CServicesIntrouvable;
    return AAction(LEntrees, it);
  });
}

// What the pid file of a started service says.
struct TypeFichierPid
{
  pid_t Pid = 0;
  uint64_t Debut = 0;  // start time of the process, in clock ticks since boot
  bool ArretDemande = false;
};

std::string CheminPid(std::string_view ANom)
{
  std::string LNom(ANom);
  std::transform(LNom.begin(), LNom.end(), LNom.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return CheminDans(LNom + ".pid");
}

// The start time of a live process, 0 when it does not exist or has ended (a zombie).
uint64_t DebutProcessus(pid_t APid)
{
  std::string LTexte;
  int LErreur = 0;
  if (APid <= 0 || !LireTexte("/proc/" + std::to_string(APid) + "/stat", 4096, LTexte, LErreur))
    return 0;
  // The command name is between parentheses and may hold spaces: the fields start after the last ")".
  size_t LFin = LTexte.rfind(')');
  if (LFin == std::string::npos)
    return 0;
  std::istringstream LFlux(LTexte.substr(LFin + 1));
  std::string LChamp;
  // Field 3 is the state, field 22 the start time.
  for (int i = 3; i <= 22 && LFlux >> LChamp; ++i) {
    if (i == 3 && (LChamp == "Z" || LChamp == "X"))
      return 0;
    if (i == 22) {
      uint64_t LDebut = 0;
      auto [p, e] = std::from_chars(LChamp.data(), LChamp.data() + LChamp.size(), LDebut);
      return e == std::errc() ? LDebut : 0;
    }
  }
  return 0;
}

bool LirePid(std::string_view ANom, TypeFichierPid& AFichier)
{
  AFichier = {};
  std::string LTexte;
  int LErreur = 0;
  if (!LireTexte(CheminPid(ANom), 256, LTexte, LErreur))
    return false;
  std::istringstream LFlux(LTexte);
  long long LPid = 0;
  int LArret = 0;
  if (!(LFlux >> LPid >> AFichier.Debut >> LArret) || LPid <= 0 || LPid > INT32_MAX)
    return false;
  AFichier.Pid = static_cast<pid_t>(LPid);
  AFichier.ArretDemande = LArret != 0;
  return true;
}

bool EcrirePid(std::string_view ANom, const TypeFichierPid& AFichier)
{
  return EcrireTexte(CheminPid(ANom),
                     std::to_string(AFichier.Pid) + " " + std::to_string(AFichier.Debut) + " " + (AFichier.ArretDemande ? "1" : "0") +
                       "\n");
}

// The pid file of a service whose process still runs; a stale file is removed.
bool ProcessusEnCours(std::string_view ANom, TypeFichierPid& AFichier)
{
  if (!LirePid(ANom, AFichier))
    return false;
  if (AFichier.Debut != 0 && DebutProcessus(AFichier.Pid) == AFichier.Debut)
    return true;
  ::unlink(CheminPid(ANom).c_str());
  return false;
}
}  // namespace

std::string EcrireTableServices(const std::vector<TypeEntreeService>& AEntrees)
{
  std::string LTexte(CEntete);
  LTexte += '\n';
  for (const TypeEntreeService& E : AEntrees) {
    LTexte += Echapper(E.Nom) + '\t' + Echapper(E.Libelle) + '\t' + Echapper(E.Description) + '\t' + Echapper(E.Executable) + '\t' +
      std::to_string(E.TypeDemarrage);
    for (const std::string& A : E.Arguments)
      LTexte += '\t' + Echapper(A);
    LTexte += '\n';
  }
  return LTexte;
}

TResultatLecture<std::vector<TypeEntreeService>> LireTableServices(std::string_view ATexte)
{
  using TResultat = TResultatLecture<std::vector<TypeEntreeService>>;
  std::vector<TypeEntreeService> LEntrees;
  size_t LFinLigne = ATexte.find('\n');
  if (LFinLigne == std::string_view::npos || ATexte.substr(0, LFinLigne) != CEntete)
    return TResultat::Echec(ETableServicesInvalide(Services_RS_EnteteInconnu.Texte()));
  ATexte.remove_prefix(LFinLigne + 1);
  for (int LLigne = 2; !ATexte.empty(); ++LLigne) {
    LFinLigne = ATexte.find('\n');
    if (LFinLigne == std::string_view::npos)  // a table always ends with a line break: anything else was cut
      return TResultat::Echec(ETableServicesInvalide(Services_RS_FichierTronque_D, {LLigne}));
    std::vector<std::string_view> LChamps = Champs(ATexte.substr(0, LFinLigne));
    ATexte.remove_prefix(LFinLigne + 1);
    const auto LMalFormee = [&] { return TResultat::Echec(ETableServicesInvalide(Services_RS_LigneMalFormee_D, {LLigne})); };
    if (LChamps.size() < 5)
      return LMalFormee();
    TypeEntreeService E;
    if (!Desechapper(LChamps[0], E.Nom) || !Desechapper(LChamps[1], E.Libelle) || !Desechapper(LChamps[2], E.Description) ||
        !Desechapper(LChamps[3], E.Executable))
      return LMalFormee();
    auto [p, e] = std::from_chars(LChamps[4].data(), LChamps[4].data() + LChamps[4].size(), E.TypeDemarrage);
    if (e != std::errc() || p != LChamps[4].data() + LChamps[4].size())
      return LMalFormee();
    for (size_t i = 5; i < LChamps.size(); ++i) {
      std::string LArgument;
      if (!Desechapper(LChamps[i], LArgument))
        return LMalFormee();
      E.Arguments.push_back(std::move(LArgument));
    }
    if (!EntreeValide(E))
      return TResultat::Echec(ETableServicesInvalide(Services_RS_EntreeInvalide_DS, {LLigne, E.Nom}));
    if (Chercher(LEntrees, E.Nom) != LEntrees.end())
      return TResultat::Echec(ETableServicesInvalide(Services_RS_EntreeEnDouble_DS, {LLigne, E.Nom}));
    LEntrees.push_back(std::move(E));
  }
  return LEntrees;
}

std::string TGestionnaireServices::Dossier()
{
  std::lock_guard LVerrou(GVerrouDossier);
  return GDossier.empty() ? DossierMachine() + "/services" : GDossier;
}

void TGestionnaireServices::DefinirDossier(const std::string& ADossier)
{
  std::lock_guard LVerrou(GVerrouDossier);
  GDossier = ADossier;
}

bool TGestionnaireServices::NomValide(std::string_view ANom)
{
  if (ANom.empty() || ANom.size() > 256 || ANom == "." || ANom == "..")
    return false;
  return std::all_of(ANom.begin(), ANom.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

uint32_t TGestionnaireServices::Creer(const TypeEntreeService& AEntree)
{
  if (!NomValide(AEntree.Nom))
    return CServicesNomInvalide;
  if (!EntreeValide(AEntree))
    return CServicesParametreIncorrect;
  return Acceder(true, [&](std::vector<TypeEntreeService>& LEntrees) {
    if (Chercher(LEntrees, AEntree.Nom) != LEntrees.end())
      return CServicesDejaExistant;
    LEntrees.push_back(AEntree);
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Modifier(const TypeEntreeService& AEntree)
{
  if (!NomValide(AEntree.Nom))
    return CServicesNomInvalide;
  if (!EntreeValide(AEntree))
    return CServicesParametreIncorrect;
  return AccederEntree(AEntree.Nom, true, [&](std::vector<TypeEntreeService>&, std::vector<TypeEntreeService>::iterator it) {
    *it = AEntree;
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Supprimer(std::string_view ANom)
{
  return AccederEntree(ANom, true, [&](std::vector<TypeEntreeService>& LEntrees, std::vector<TypeEntreeService>::iterator it) {
    TypeFichierPid LPid;
    if (ProcessusEnCours(ANom, LPid))
      ::kill(LPid.Pid, SIGTERM);
    ::unlink(CheminPid(ANom).c_str());
    LEntrees.erase(it);
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Lire(std::string_view ANom, TypeEntreeService& AEntree)
{
  return AccederEntree(ANom, false, [&](std::vector<TypeEntreeService>&, std::vector<TypeEntreeService>::iterator it) {
    AEntree = *it;
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Enumerer(std::vector<TypeEntreeService>& AEntrees)
{
  return Acceder(false, [&](std::vector<TypeEntreeService>& LEntrees) {
    AEntrees = LEntrees;
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Demarrer(std::string_view ANom)
{
  // Under the table's lock, so that two consoles starting the same service start it once.
  return AccederEntree(ANom, false, [&](std::vector<TypeEntreeService>&, std::vector<TypeEntreeService>::iterator it) {
    if (it->TypeDemarrage == CDemarrageServiceDesactive)
      return CServicesDesactive;
    TypeFichierPid LPid;
    if (ProcessusEnCours(ANom, LPid))
      return CServicesDejaDemarre;
    if (::access(it->Executable.c_str(), X_OK) != 0)
      return CServicesExecutableIntrouvable;
    int LErreur = 0;
    std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer(it->Executable, it->Arguments, "/", LErreur);
    if (!LProcessus)
      return LErreur == ENOENT || LErreur == EACCES ? CServicesExecutableIntrouvable : CServicesAccesRefuse;
    LPid.Pid = LProcessus->Pid();
    LPid.Debut = DebutProcessus(LPid.Pid);
    LPid.ArretDemande = false;
    if (LPid.Debut == 0)
      return CServicesSucces;  // already ended: nothing left to name
    if (!EcrirePid(ANom, LPid)) {
      // A service that cannot be found again must not be left running.
      LProcessus->Terminer(1);
      return CServicesAccesRefuse;
    }
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Arreter(std::string_view ANom)
{
  return AccederEntree(ANom, false, [&](std::vector<TypeEntreeService>&, std::vector<TypeEntreeService>::iterator) {
    TypeFichierPid LPid;
    if (!ProcessusEnCours(ANom, LPid))
      return CServicesNonDemarre;
    if (::kill(LPid.Pid, SIGTERM) != 0)
      return errno == ESRCH ? CServicesNonDemarre : CServicesAccesRefuse;
    LPid.ArretDemande = true;
    EcrirePid(ANom, LPid);
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Etat(std::string_view ANom)
{
  if (!NomValide(ANom))
    return CEtatServiceInconnu;
  uint32_t LEtat = CEtatServiceInconnu;
  Acceder(false, [&](std::vector<TypeEntreeService>& LEntrees) {
    if (Chercher(LEntrees, ANom) == LEntrees.end())
      return CServicesIntrouvable;
    TypeFichierPid LPid;
    LEtat = !ProcessusEnCours(ANom, LPid) ? CEtatServiceArrete : LPid.ArretDemande ? CEtatServiceArretEnCours : CEtatServiceDemarre;
    return CServicesSucces;
  });
  return LEtat;
}

int32_t TGestionnaireServices::Pid(std::string_view ANom)
{
  if (!NomValide(ANom))
    return 0;
  TVerrouFichier LVerrou;
  TypeFichierPid LPid;
  return LVerrou.Tenu() && ProcessusEnCours(ANom, LPid) ? LPid.Pid : 0;
}
