#include "Plateforme/HttpSys/ConfigurationHttpSys.h"
#include "Plateforme/HttpSys/ConfigurationHttpSysEssais.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>

#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Hexadecimal.h"

namespace
{
constexpr std::string_view CEntete = "VNHTTPSYS 1";
constexpr const char* CNomFichier = "configuration-http.txt";
constexpr const char* CNomVerrou = "configuration-http.verrou";
constexpr size_t CTailleMaxFichier = 16 * 1024 * 1024;

std::mutex GVerrouDossier;
std::string GDossier;

std::string Minuscules(std::string_view A)
{
  std::string LRes(A);
  std::transform(LRes.begin(), LRes.end(), LRes.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return LRes;
}

bool TexteSimple(std::string_view A)
{
  return A.find_first_of("\t\r\n") == std::string_view::npos && A.find('\0') == std::string_view::npos;
}

uint16_t PortDe(const sockaddr_storage& A)
{
  if (A.ss_family == AF_INET)
    return ntohs(reinterpret_cast<const sockaddr_in&>(A).sin_port);
  if (A.ss_family == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6&>(A).sin6_port);
  return 0;
}

bool MemeCle(const TypeLiaisonHttpSys& A, const TypeLiaisonHttpSys& B)
{
  if (A.Hote.empty() != B.Hote.empty() || PortDe(A.Adresse) != PortDe(B.Adresse))
    return false;
  if (!A.Hote.empty())
    return Minuscules(A.Hote) == Minuscules(B.Hote);
  if (A.Adresse.ss_family != B.Adresse.ss_family)
    return false;
  if (A.Adresse.ss_family == AF_INET)
    return reinterpret_cast<const sockaddr_in&>(A.Adresse).sin_addr.s_addr ==
      reinterpret_cast<const sockaddr_in&>(B.Adresse).sin_addr.s_addr;
  return std::memcmp(&reinterpret_cast<const sockaddr_in6&>(A.Adresse).sin6_addr,
                     &reinterpret_cast<const sockaddr_in6&>(B.Adresse).sin6_addr, sizeof(in6_addr)) == 0;
}

std::string AdresseEnTexte(const sockaddr_storage& A)
{
  char LTexte[INET6_ADDRSTRLEN] = {};
  if (A.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(A).sin_addr, LTexte, sizeof LTexte);
    return std::string(LTexte) + ":" + std::to_string(PortDe(A));
  }
  inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(A).sin6_addr, LTexte, sizeof LTexte);
  std::string LRes = "[";
  LRes += LTexte;
  LRes += "]:";
  LRes += std::to_string(PortDe(A));
  return LRes;
}

bool LirePort(std::string_view ATexte, uint16_t& APort)
{
  if (ATexte.empty() || ATexte.size() > 5)
    return false;
  unsigned LValeur = 0;
  auto [p, e] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), LValeur);
  if (e != std::errc() || p != ATexte.data() + ATexte.size() || LValeur == 0 || LValeur > 65535)
    return false;
  APort = static_cast<uint16_t>(LValeur);
  return true;
}

bool TexteEnAdresse(std::string_view ATexte, sockaddr_storage& AAdresse)
{
  AAdresse = {};
  size_t LDeuxPoints = ATexte.rfind(':');
  if (LDeuxPoints == std::string_view::npos)
    return false;
  uint16_t LPort = 0;
  if (!LirePort(ATexte.substr(LDeuxPoints + 1), LPort))
    return false;
  std::string_view LHote = ATexte.substr(0, LDeuxPoints);
  if (LHote.size() > 2 && LHote.front() == '[' && LHote.back() == ']') {
    std::string LAdresse(LHote.substr(1, LHote.size() - 2));
    auto& L6 = reinterpret_cast<sockaddr_in6&>(AAdresse);
    if (inet_pton(AF_INET6, LAdresse.c_str(), &L6.sin6_addr) != 1)
      return false;
    L6.sin6_family = AF_INET6;
    L6.sin6_port = htons(LPort);
    return true;
  }
  std::string LAdresse(LHote);
  auto& L4 = reinterpret_cast<sockaddr_in&>(AAdresse);
  if (inet_pton(AF_INET, LAdresse.c_str(), &L4.sin_addr) != 1)
    return false;
  L4.sin_family = AF_INET;
  L4.sin_port = htons(LPort);
  return true;
}

bool DepuisHexa(std::string_view ATexte, std::vector<uint8_t>& AOctets)
{
  return !ATexte.empty() && ATexte.size() <= 128 && DepuisHexadecimal(ATexte, AOctets);
}

std::vector<std::string_view> Champs(std::string_view ALigne)
{
  std::vector<std::string_view> LRes;
  for (;;) {
    size_t p = ALigne.find('\t');
    LRes.push_back(ALigne.substr(0, p));
    if (p == std::string_view::npos)
      return LRes;
    ALigne.remove_prefix(p + 1);
  }
}

bool LiaisonValide(const TypeLiaisonHttpSys& L)
{
  if (L.Adresse.ss_family != AF_INET && L.Adresse.ss_family != AF_INET6)
    return false;
  return PortDe(L.Adresse) != 0 && !L.EmpreinteCertificat.empty() && L.EmpreinteCertificat.size() <= 64 && TexteSimple(L.Hote) &&
    TexteSimple(L.NomMagasin) && L.Hote.find(' ') == std::string::npos;
}

std::string CheminFichier() { return TConfigurationHttpSys::Dossier() + "/" + CNomFichier; }

// The lock file of the machine-wide configuration, held for one read or one change.
class TVerrouFichier : public TVerrouFichierExclusif
{
public:
  TVerrouFichier() : TVerrouFichierExclusif(TConfigurationHttpSys::Dossier(), CNomVerrou) {}
};

// The platform's code of a failed file call. A folder that is missing or is not one is a
// configuration this process cannot reach, not a missing entry (2 is the entries' code).
uint32_t CodeDErreur(int AErrno)
{
  if (AErrno == ENOENT || AErrno == ENOTDIR)
    return CHttpSysAccesRefuse;
  return CodeWindowsDeErrno(AErrno, false);
}

uint32_t Charger(TypeConfigurationHttpSys& AConfiguration)
{
  AConfiguration = {};
  int LFd = ::open(CheminFichier().c_str(), O_RDONLY | O_CLOEXEC);
  if (LFd < 0)
    return errno == ENOENT ? CHttpSysSucces : CodeDErreur(errno);
  std::string LTexte;
  char LTampon[65536];
  for (;;) {
    ssize_t n = ::read(LFd, LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      int LErreur = errno;
      ::close(LFd);
      return CodeDErreur(LErreur);
    }
    if (n == 0)
      break;
    LTexte.append(LTampon, static_cast<size_t>(n));
    if (LTexte.size() > CTailleMaxFichier) {
      ::close(LFd);
      return CHttpSysDonneesInvalides;
    }
  }
  ::close(LFd);
  TResultatLecture<TypeConfigurationHttpSys> LLue = LireConfigurationHttpSys(LTexte);
  if (!LLue)
    return CHttpSysDonneesInvalides;
  AConfiguration = std::move(LLue).Valeur();
  return CHttpSysSucces;
}

uint32_t Sauver(const TypeConfigurationHttpSys& AConfiguration)
{
  int LErreur = EssayerEcrireFichierAtomique(CheminFichier(), EcrireConfigurationHttpSys(AConfiguration), ModeSousMasque(0644));
  return LErreur ? CodeDErreur(LErreur) : CHttpSysSucces;
}

// Reads the configuration under the lock and hands it to AAction (which answers a code);
// with AEcrire, what AAction left is written back when it answered 0.
template <class F>
uint32_t Acceder(bool AEcrire, F AAction)
{
  TVerrouFichier LVerrou;
  if (!LVerrou.Tenu())
    return CodeDErreur(LVerrou.Erreur());
  TypeConfigurationHttpSys LConfiguration;
  if (uint32_t LCode = Charger(LConfiguration))
    return LCode;
  if (uint32_t LCode = AAction(LConfiguration))
    return LCode;
  return AEcrire ? Sauver(LConfiguration) : CHttpSysSucces;
}

template <class F>
uint32_t Modifier(F AModifier)
{
  return Acceder(true, AModifier);
}

template <class F>
uint32_t Lire(F ALecteur)
{
  return Acceder(false, ALecteur);
}
}  // namespace

bool PrefixeUrlHttpSysValide(std::string_view APrefixe)
{
  std::string LMin = Minuscules(APrefixe);
  std::string_view L = LMin;
  if (!TexteSimple(L) || L.find(' ') != std::string_view::npos)
    return false;
  if (L.substr(0, 7) == "http://")
    L.remove_prefix(7);
  else if (L.substr(0, 8) == "https://")
    L.remove_prefix(8);
  else
    return false;
  size_t LChemin = L.find('/');
  if (LChemin == std::string_view::npos || L.back() != '/')
    return false;
  std::string_view LHotePort = L.substr(0, LChemin);
  size_t LDeuxPoints = LHotePort.rfind(':');
  if (LDeuxPoints == std::string_view::npos || LDeuxPoints == 0)
    return false;
  std::string_view LHote = LHotePort.substr(0, LDeuxPoints);
  uint16_t LPort = 0;
  if (!LirePort(LHotePort.substr(LDeuxPoints + 1), LPort))
    return false;
  if (LHote.front() == '[')
    return LHote.size() > 2 && LHote.back() == ']';
  return LHote.find_first_of("[]@?#") == std::string_view::npos;
}

bool PrefixesUrlHttpSysEgaux(std::string_view A, std::string_view B)
{
  size_t LCheminA = A.find('/', A.find("://") == std::string_view::npos ? 0 : A.find("://") + 3);
  size_t LCheminB = B.find('/', B.find("://") == std::string_view::npos ? 0 : B.find("://") + 3);
  return Minuscules(A.substr(0, LCheminA)) == Minuscules(B.substr(0, LCheminB)) &&
    A.substr(std::min(LCheminA, A.size())) == B.substr(std::min(LCheminB, B.size()));
}

bool PrefixesUrlHttpSysEnConflit(std::string_view A, std::string_view B)
{
  auto LSansSchema = [](std::string_view P) {
    size_t LSep = P.find("://");
    return LSep == std::string_view::npos ? P : P.substr(LSep + 3);
  };
  return PrefixesUrlHttpSysEgaux(std::string("x://") + std::string(LSansSchema(A)), std::string("x://") + std::string(LSansSchema(B)));
}

std::string MessageErreurHttpSys(uint32_t ACode)
{
  switch (ACode) {
    case CHttpSysSucces: return "L'opération a réussi.";
    case CHttpSysIntrouvable: return "Le fichier spécifié est introuvable.";
    case CHttpSysAccesRefuse: return "Accès refusé.";
    case CHttpSysDonneesInvalides: return "Les données ne sont pas valides.";
    case CHttpSysParametreIncorrect: return "Paramètre incorrect.";
    case CHttpSysDejaExistant: return "Impossible de créer un fichier déjà existant.";
    case CHttpSysPlusDElements: return "Il n'y a plus de données disponibles.";
    default: return MessageErreurWindows(ACode);
  }
}

std::string EcrireConfigurationHttpSys(const TypeConfigurationHttpSys& AConfiguration)
{
  std::string LRes(CEntete);
  LRes += "\n";
  for (const TypeReservationHttpSys& R : AConfiguration.Reservations)
    LRes += "R\t" + R.PrefixeUrl + "\t" + R.Sddl + "\n";
  for (const TypeLiaisonHttpSys& L : AConfiguration.Liaisons)
    LRes += "L\t" + AdresseEnTexte(L.Adresse) + "\t" + L.Hote + "\t" + EnHexadecimal(L.EmpreinteCertificat, true) + "\t" + L.AppId.Texte() +
      "\t" + L.NomMagasin + "\n";
  return LRes;
}

TResultatLecture<TypeConfigurationHttpSys> LireConfigurationHttpSys(std::string_view ATexte)
{
  using TResultat = TResultatLecture<TypeConfigurationHttpSys>;
  TypeConfigurationHttpSys LConfiguration;
  size_t LFinEntete = ATexte.find('\n');
  if (LFinEntete == std::string_view::npos || ATexte.substr(0, LFinEntete) != CEntete)
    return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_EnteteInconnu.Texte()));
  ATexte.remove_prefix(LFinEntete + 1);
  for (int LNumero = 2; !ATexte.empty(); ++LNumero) {
    size_t LFin = ATexte.find('\n');
    if (LFin == std::string_view::npos)  // a last line without its end was cut short
      return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_FichierTronque_D, {LNumero}));
    std::string_view LLigne = ATexte.substr(0, LFin);
    ATexte.remove_prefix(LFin + 1);
    const auto LMalFormee = [&] { return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_LigneMalFormee_D, {LNumero})); };
    if (LLigne.find('\r') != std::string_view::npos || LLigne.find('\0') != std::string_view::npos)
      return LMalFormee();
    std::vector<std::string_view> LChamps = Champs(LLigne);
    if (LChamps[0] == "R" && LChamps.size() == 3) {
      TypeReservationHttpSys R{std::string(LChamps[1]), std::string(LChamps[2])};
      if (!PrefixeUrlHttpSysValide(R.PrefixeUrl) || R.Sddl.empty())
        return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_ReservationInvalide_DS, {LNumero, R.PrefixeUrl}));
      for (const TypeReservationHttpSys& A : LConfiguration.Reservations)
        if (PrefixesUrlHttpSysEnConflit(A.PrefixeUrl, R.PrefixeUrl))
          return TResultat::Echec(
            EConfigurationHttpSysInvalide(HttpSys_RS_ReservationEnConflit_DSS, {LNumero, R.PrefixeUrl, A.PrefixeUrl}));
      LConfiguration.Reservations.push_back(std::move(R));
    } else if (LChamps[0] == "L" && LChamps.size() == 6) {
      TypeLiaisonHttpSys L;
      std::optional<TGUID> LAppId = TGUID::Lire(LChamps[4]);
      const auto LInvalide = [&] { return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_LiaisonInvalide_D, {LNumero})); };
      if (!TexteEnAdresse(LChamps[1], L.Adresse) || !DepuisHexa(LChamps[3], L.EmpreinteCertificat) || !LAppId)
        return LInvalide();
      L.Hote = std::string(LChamps[2]);
      L.AppId = *LAppId;
      L.NomMagasin = std::string(LChamps[5]);
      if (!LiaisonValide(L))
        return LInvalide();
      for (const TypeLiaisonHttpSys& A : LConfiguration.Liaisons)
        if (MemeCle(A, L))
          return TResultat::Echec(EConfigurationHttpSysInvalide(HttpSys_RS_LiaisonEnDouble_D, {LNumero}));
      LConfiguration.Liaisons.push_back(std::move(L));
    } else
      return LMalFormee();
  }
  return LConfiguration;
}

std::string TConfigurationHttpSys::Dossier()
{
  std::lock_guard LVerrou(GVerrouDossier);
  return GDossier.empty() ? DossierMachine() + "/httpsys" : GDossier;
}

void DefinirDossierConfigurationHttpSys(const std::string& ADossier)
{
  std::lock_guard LVerrou(GVerrouDossier);
  GDossier = ADossier;
}

uint32_t TConfigurationHttpSys::Initialiser()
{
  return Lire([](const TypeConfigurationHttpSys&) { return CHttpSysSucces; });
}

uint32_t TConfigurationHttpSys::AjouterReservation(const TypeReservationHttpSys& AReservation)
{
  if (!PrefixeUrlHttpSysValide(AReservation.PrefixeUrl) || AReservation.Sddl.empty() || !TexteSimple(AReservation.Sddl))
    return CHttpSysParametreIncorrect;
  return Modifier([&](TypeConfigurationHttpSys& C) {
    for (const TypeReservationHttpSys& R : C.Reservations)
      if (PrefixesUrlHttpSysEnConflit(R.PrefixeUrl, AReservation.PrefixeUrl))
        return CHttpSysDejaExistant;
    C.Reservations.push_back(AReservation);
    return CHttpSysSucces;
  });
}

uint32_t TConfigurationHttpSys::SupprimerReservation(std::string_view APrefixe)
{
  return Modifier([&](TypeConfigurationHttpSys& C) {
    auto LTrouve = std::find_if(C.Reservations.begin(), C.Reservations.end(),
                                [&](const TypeReservationHttpSys& R) { return PrefixesUrlHttpSysEgaux(R.PrefixeUrl, APrefixe); });
    if (LTrouve == C.Reservations.end())
      return CHttpSysIntrouvable;
    C.Reservations.erase(LTrouve);
    return CHttpSysSucces;
  });
}

uint32_t TConfigurationHttpSys::LireReservation(uint32_t AIndex, TypeReservationHttpSys& AReservation)
{
  return Lire([&](const TypeConfigurationHttpSys& C) {
    if (AIndex >= C.Reservations.size())
      return CHttpSysPlusDElements;
    AReservation = C.Reservations[AIndex];
    return CHttpSysSucces;
  });
}

uint32_t TConfigurationHttpSys::ChercherReservation(std::string_view APrefixe, TypeReservationHttpSys& AReservation)
{
  return Lire([&](const TypeConfigurationHttpSys& C) {
    for (const TypeReservationHttpSys& R : C.Reservations)
      if (PrefixesUrlHttpSysEgaux(R.PrefixeUrl, APrefixe)) {
        AReservation = R;
        return CHttpSysSucces;
      }
    return CHttpSysIntrouvable;
  });
}

uint32_t TConfigurationHttpSys::AjouterLiaison(const TypeLiaisonHttpSys& ALiaison)
{
  if (!LiaisonValide(ALiaison))
    return CHttpSysParametreIncorrect;
  return Modifier([&](TypeConfigurationHttpSys& C) {
    for (const TypeLiaisonHttpSys& L : C.Liaisons)
      if (MemeCle(L, ALiaison))
        return CHttpSysDejaExistant;
    C.Liaisons.push_back(ALiaison);
    return CHttpSysSucces;
  });
}

uint32_t TConfigurationHttpSys::SupprimerLiaison(const TypeLiaisonHttpSys& ALiaison)
{
  return Modifier([&](TypeConfigurationHttpSys& C) {
    auto LTrouve = std::find_if(C.Liaisons.begin(), C.Liaisons.end(), [&](const TypeLiaisonHttpSys& L) { return MemeCle(L, ALiaison); });
    if (LTrouve == C.Liaisons.end())
      return CHttpSysIntrouvable;
    C.Liaisons.erase(LTrouve);
    return CHttpSysSucces;
  });
}

uint32_t TConfigurationHttpSys::LireLiaison(bool ASni, uint32_t AIndex, TypeLiaisonHttpSys& ALiaison)
{
  return Lire([&](const TypeConfigurationHttpSys& C) {
    uint32_t LRang = 0;
    for (const TypeLiaisonHttpSys& L : C.Liaisons)
      if (L.Hote.empty() != ASni && LRang++ == AIndex) {
        ALiaison = L;
        return CHttpSysSucces;
      }
    return CHttpSysPlusDElements;
  });
}
