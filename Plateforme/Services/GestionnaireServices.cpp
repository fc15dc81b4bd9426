/*
 * Keeps a table of named programs in one text file, and starts, stops and observes those programs
 * as separate processes. Work on the table goes through Acceder, which takes the lock file, loads
 * and checks the whole table, runs a callback on the entries and writes them back when asked.
 * Whether a service runs is not in the table: each started service has a ".pid" and a ".statut"
 * file in the same folder, and ProcessusEnCours decides whether the pid file still names a live
 * process. Steps answer with numeric codes where 0 is success, so a nonzero code ends the
 * operation before the table is written.
 */
#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"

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
#include "Plateforme/Systeme/Format.h"

namespace
{
// The first form had no dependencies, account, delayed start, failure actions nor command
// line; its tables still read, and are written again in the present form.
constexpr std::string_view CEnteteV1 = "VNSERVICES 1";
// The reader compares the whole first line with these two texts, and that line alone decides how
// many fixed fields each later line has.
constexpr std::string_view CEntete = "VNSERVICES 2";
constexpr size_t CChampsV1 = 5;
// Fields beyond the fixed ones are the program's arguments, so a present-form line of 12 fields
// carries two arguments.
constexpr size_t CChamps = 10;
constexpr const char* CNomFichier = "services.txt";
constexpr const char* CNomVerrou = "services.verrou";
// 4,194,304 bytes; Charger reports a larger table as damaged data, not as refused access.
constexpr size_t CTailleMaxFichier = 4 * 1024 * 1024;

// Guards GDossier between threads of this process; the table itself is guarded by the lock file.
std::mutex GVerrouDossier;
std::string GDossier;

// Tabs separate fields and line breaks end entries, so neither may appear raw inside a value. The
// backslash is doubled so that a literal backslash followed by "t" is not read back as a tab.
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

// The inverse of Echapper, and strict: an unknown escape letter fails. ARes may then hold the part
// already read, so it is usable only when the result is true.
bool Desechapper(std::string_view A, std::string& ARes)
{
  ARes.clear();
  for (size_t i = 0; i < A.size(); ++i) {
    if (A[i] != '\\') {
      ARes += A[i];
      continue;
    }
    // Steps onto the escape letter; a backslash that ends the text has none.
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

// The pieces are views into ALigne and live only as long as its text. Empty fields are kept so
// that positions hold: "a", tab, tab, "b" gives three fields, and an empty line gives one empty
// field.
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

// Creer and Modifier apply this before writing and LireTableServices after reading, so they do not
// add an entry that would make the whole table unreadable. Valid names hold no comma, tab or
// backslash, which is why dependencies can be joined with commas and written without escaping.
bool EntreeValide(const TypeEntreeService& A)
{
  return TGestionnaireServices::NomValide(A.Nom) && !A.Executable.empty() && A.Executable[0] == '/' &&
    A.TypeDemarrage >= CDemarrageServiceAutomatique && A.TypeDemarrage <= CDemarrageServiceDesactive &&
    std::all_of(A.Dependances.begin(), A.Dependances.end(), [](const std::string& D) { return TGestionnaireServices::NomValide(D); }) &&
    A.DelaisRedemarrage.size() <= 16;
}

// The numbers 5 and 10 give "5,10"; an empty list gives an empty text.
std::string Joindre(const std::vector<uint32_t>& ANombres)
{
  std::string LTexte;
  for (uint32_t N : ANombres)
    LTexte += (LTexte.empty() ? "" : ",") + std::to_string(N);
  return LTexte;
}

// from_chars stops at the first character that is not a digit, so the end pointer is compared too:
// "12x" is refused, although ANombre already holds 12 by then. An empty text, a sign or a value
// above 4294967295 is refused as well.
bool LireNombre(std::string_view ATexte, uint32_t& ANombre)
{
  auto [p, e] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), ANombre);
  return e == std::errc() && p == ATexte.data() + ATexte.size();
}

// "a,b,c" into its pieces; none for an empty text.
std::vector<std::string_view> Morceaux(std::string_view ATexte)
{
  std::vector<std::string_view> LMorceaux;
  while (!ATexte.empty()) {
    size_t LFin = ATexte.find(',');
    LMorceaux.push_back(ATexte.substr(0, LFin));
    if (LFin == std::string_view::npos)
      break;
    ATexte.remove_prefix(LFin + 1);
    // A trailing comma leaves nothing for the loop to see, so its empty last piece is added here.
    // "a," gives "a" and "", and the empty piece is refused later as a name or a number.
    if (ATexte.empty())
      LMorceaux.emplace_back();
  }
  return LMorceaux;
}

// Fields 5 to 9 of the present form: dependencies, account, delayed start, failure actions
// ("reset;delay,delay,..."), command line.
bool LireChampsAjoutes(const std::vector<std::string_view>& AChamps, TypeEntreeService& E)
{
  // Taken as they stand; EntreeValide checks each name once the entry is complete.
  for (std::string_view D : Morceaux(AChamps[5]))
    E.Dependances.emplace_back(D);
  uint32_t LDiffere = 0;
  if (!Desechapper(AChamps[6], E.Compte) || !LireNombre(AChamps[7], LDiffere) || LDiffere > 1 ||
      !Desechapper(AChamps[9], E.LigneDeCommande))
    return false;
  E.DebutDiffere = LDiffere == 1;
  std::string_view LActions = AChamps[8];
  if (LActions.empty())
    return true;
  // "60;1000,5000" means a reset after 60 and two delays; "60;" is a reset with no delay. An empty
  // field, handled above, leaves the defaults.
  size_t LSep = LActions.find(';');
  if (LSep == std::string_view::npos || !LireNombre(LActions.substr(0, LSep), E.DelaiRemiseAZero))
    return false;
  for (std::string_view D : Morceaux(LActions.substr(LSep + 1))) {
    uint32_t LDelai = 0;
    if (!LireNombre(D, LDelai))
      return false;
    E.DelaisRedemarrage.push_back(LDelai);
  }
  return true;
}

bool MemeNom(std::string_view A, std::string_view B)
{
  // Service names are case-insensitive on the platform.
  return A.size() == B.size() &&
    std::equal(A.begin(), A.end(), B.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string CheminDans(const std::string& ANom) { return TGestionnaireServices::Dossier() + "/" + ANom; }

// Holding the object is not proof of holding the lock: test Tenu() before touching the table or
// the pid files.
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
  // Tells an absent file (ENOENT) from one that exists but cannot be read, a difference Charger
  // depends on.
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
    // The exception is not examined for a cause, so a failed read counts as refused access.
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

// An absent file is an empty table, so the first Creer can make it. Other failures must not pass
// for an empty table: the next write would replace all the registered services with one.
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

// One lock covers the load, the action and the write, so two processes adding services cannot
// overwrite each other's entry. AAction returns a code; nonzero leaves the file untouched. With
// AEcrire false, changes made to the entries are dropped.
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

// Returns end() when no entry matches. The iterator is void once the vector grows or loses that
// entry.
std::vector<TypeEntreeService>::iterator Chercher(std::vector<TypeEntreeService>& AEntrees, std::string_view ANom)
{
  return std::find_if(AEntrees.begin(), AEntrees.end(), [&](const TypeEntreeService& E) { return MemeNom(E.Nom, ANom); });
}

// Acceder for the entry of a name: 123 for an invalid name, 1060 when there is none.
template <class F>
uint32_t AccederEntree(std::string_view ANom, bool AEcrire, F AAction)
{
  // Checked before the action runs, because the actions build file paths from the name: one
  // holding "/" must not get that far.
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
  // Set by Arreter and turned into "stop pending" by Etat for as long as the process lives.
  bool ArretDemande = false;
};

// The name is lowered because names match without regard to case while file names may not:
// "Serveur" and "SERVEUR" must reach the same file. The unsigned char parameter matters, since
// tolower is undefined for negative values.
std::string CheminDuService(std::string_view ANom, const char* AExtension)
{
  std::string LNom(ANom);
  std::transform(LNom.begin(), LNom.end(), LNom.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return CheminDans(LNom + AExtension);
}

std::string CheminPid(std::string_view ANom) { return CheminDuService(ANom, ".pid"); }
std::string CheminStatut(std::string_view ANom) { return CheminDuService(ANom, ".statut"); }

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
  // For "812 (mon prog) S 1 ..." the text left is " S 1 ...", whose first word is the state; hence
  // the count from 3.
  std::istringstream LFlux(LTexte.substr(LFin + 1));
  std::string LChamp;
  // Field 3 is the state, field 22 the start time.
  for (int i = 3; i <= 22 && LFlux >> LChamp; ++i) {
    if (i == 3 && (LChamp == "Z" || LChamp == "X"))
      return 0;
    if (i == 22) {
      uint64_t LDebut = 0;
      // An unreadable number also gives 0, which callers treat as no live process.
      auto [p, e] = std::from_chars(LChamp.data(), LChamp.data() + LChamp.size(), LDebut);
      return e == std::errc() ? LDebut : 0;
    }
  }
  return 0;
}

// The file holds three numbers, as in "812 45100 0": process, start time, stop requested. AFichier
// is reset first, so nothing from an earlier read survives.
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
  // Zero and negative identifiers are refused because kill() takes them as process groups or as
  // every process; the upper bound keeps the cast to pid_t exact.
  if (!(LFlux >> LPid >> AFichier.Debut >> LArret) || LPid <= 0 || LPid > INT32_MAX)
    return false;
  AFichier.Pid = static_cast<pid_t>(LPid);
  AFichier.ArretDemande = LArret != 0;
  return true;
}

// The order and the blanks must match what LirePid extracts.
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
  // If the file says 812 started at 45100 and process 812 now shows 99000, the identifier has been
  // reused and the file is stale. Since this call may delete the file, its callers hold the lock
  // file.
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
    std::string LDependances;
    for (const std::string& D : E.Dependances)
      LDependances += (LDependances.empty() ? "" : ",") + D;
    // Both values at their defaults give an empty field, which the reader takes back as defaults.
    // A delay of 1000 without a reset is still written, as "0;1000".
    const bool LAvecActions = E.DelaiRemiseAZero != 0 || !E.DelaisRedemarrage.empty();
    // The order here is the one the reader indexes from 0 to 9. Arguments come last because their
    // number varies.
    LTexte += Echapper(E.Nom) + '\t' + Echapper(E.Libelle) + '\t' + Echapper(E.Description) + '\t' + Echapper(E.Executable) + '\t' +
      std::to_string(E.TypeDemarrage) + '\t' + LDependances + '\t' + Echapper(E.Compte) + '\t' + (E.DebutDiffere ? "1" : "0") + '\t' +
      (LAvecActions ? std::to_string(E.DelaiRemiseAZero) + ";" + Joindre(E.DelaisRedemarrage) : "") + '\t' + Echapper(E.LigneDeCommande);
    // An empty argument still adds its tab, so it survives the round trip.
    for (const std::string& A : E.Arguments)
      LTexte += '\t' + Echapper(A);
    LTexte += '\n';
  }
  return LTexte;
}

// All or nothing: one bad line fails the whole read, so a caller never gets part of a table and
// writes it back shortened.
TResultatLecture<std::vector<TypeEntreeService>> LireTableServices(std::string_view ATexte)
{
  using TResultat = TResultatLecture<std::vector<TypeEntreeService>>;
  std::vector<TypeEntreeService> LEntrees;
  size_t LFinLigne = ATexte.find('\n');
  if (LFinLigne == std::string_view::npos || (ATexte.substr(0, LFinLigne) != CEntete && ATexte.substr(0, LFinLigne) != CEnteteV1))
    return TResultat::Echec(ETableServicesInvalide(Services_RS_EnteteInconnu.Texte()));
  const size_t LNombreChamps = ATexte.substr(0, LFinLigne) == CEntete ? CChamps : CChampsV1;
  ATexte.remove_prefix(LFinLigne + 1);
  for (int LLigne = 2; !ATexte.empty(); ++LLigne) {
    LFinLigne = ATexte.find('\n');
    if (LFinLigne == std::string_view::npos)  // a table always ends with a line break: anything else was cut
      return TResultat::Echec(ETableServicesInvalide(Services_RS_FichierTronque_D, {LLigne}));
    // The fields point into the caller's text. Shortening ATexte below only moves the view, so
    // they stay valid.
    std::vector<std::string_view> LChamps = Champs(ATexte.substr(0, LFinLigne));
    ATexte.remove_prefix(LFinLigne + 1);
    const auto LMalFormee = [&] { return TResultat::Echec(ETableServicesInvalide(Services_RS_LigneMalFormee_D, {LLigne})); };
    if (LChamps.size() < LNombreChamps)
      return LMalFormee();
    TypeEntreeService E;
    if (!Desechapper(LChamps[0], E.Nom) || !Desechapper(LChamps[1], E.Libelle) || !Desechapper(LChamps[2], E.Description) ||
        !Desechapper(LChamps[3], E.Executable))
      return LMalFormee();
    auto [p, e] = std::from_chars(LChamps[4].data(), LChamps[4].data() + LChamps[4].size(), E.TypeDemarrage);
    if (e != std::errc() || p != LChamps[4].data() + LChamps[4].size())
      return LMalFormee();
    // LireChampsAjoutes indexes up to field 9 without checking, relying on the count test above.
    // Lines of the first form keep the struct's defaults for these fields.
    if (LNombreChamps == CChamps && !LireChampsAjoutes(LChamps, E))
      return LMalFormee();
    for (size_t i = LNombreChamps; i < LChamps.size(); ++i) {
      std::string LArgument;
      if (!Desechapper(LChamps[i], LArgument))
        return LMalFormee();
      E.Arguments.push_back(std::move(LArgument));
    }
    if (!EntreeValide(E))
      return TResultat::Echec(ETableServicesInvalide(Services_RS_EntreeInvalide_DS, {LLigne, E.Nom}));
    // The comparison ignores case, as "Alpha" and "ALPHA" would share one pid file.
    if (Chercher(LEntrees, E.Nom) != LEntrees.end())
      return TResultat::Echec(ETableServicesInvalide(Services_RS_EntreeEnDouble_DS, {LLigne, E.Nom}));
    LEntrees.push_back(std::move(E));
  }
  return LEntrees;
}

// For example "2 0 3 5000" and a line break. The line break tells the reader that the line is
// complete.
std::string TexteStatutEcritService(const TypeStatutEcritService& AStatut)
{
  return std::to_string(AStatut.Etat) + " " + std::to_string(AStatut.CodeSortieSpecifique) + " " + std::to_string(AStatut.PointControle) +
    " " + std::to_string(AStatut.IndicationAttente) + "\n";
}

// Parses into a local copy, so AStatut keeps its value when the text is refused.
bool LireStatutEcritService(std::string_view ATexte, TypeStatutEcritService& AStatut)
{
  if (ATexte.empty() || ATexte.back() != '\n')
    return false;
  ATexte.remove_suffix(1);
  TypeStatutEcritService LLu;
  uint32_t* const LChamps[] = {&LLu.Etat, &LLu.CodeSortieSpecifique, &LLu.PointControle, &LLu.IndicationAttente};
  for (size_t i = 0; i < std::size(LChamps); ++i) {
    const bool LDernier = i + 1 == std::size(LChamps);
    // The last number takes all that remains: a fifth one would leave a blank inside it and
    // LireNombre would refuse it. A doubled blank fails too, as an empty number.
    const size_t LFin = LDernier ? ATexte.size() : ATexte.find(' ');
    if (LFin == std::string_view::npos || !LireNombre(ATexte.substr(0, LFin), *LChamps[i]))
      return false;
    ATexte.remove_prefix(LDernier ? LFin : LFin + 1);
  }
  AStatut = LLu;
  return true;
}

// Arguments are quoted only when they are empty or hold a space: /opt/a with -x, "b c" and an
// empty one gives "/opt/a" -x "b c" "".
std::string LigneDeCommandeService(const TypeEntreeService& AEntree)
{
  if (!AEntree.LigneDeCommande.empty())
    return AEntree.LigneDeCommande;
  std::string LLigne = "\"" + AEntree.Executable + "\"";
  for (const std::string& A : AEntree.Arguments)
    LLigne += A.find(' ') == std::string::npos && !A.empty() ? " " + A : " \"" + A + "\"";
  return LLigne;
}

// Quotes switch the splitting off and on and are not kept, even in mid-word: a" b"c is the single
// word "a bc". A quote left open runs to the end of the line.
std::vector<std::string> MotsLigneDeCommande(std::string_view ALigne)
{
  std::vector<std::string> LMots;
  std::string LMot;
  bool LDansMot = false, LEntreGuillemets = false;
  for (char c : ALigne) {
    if (c == '"') {
      LEntreGuillemets = !LEntreGuillemets;
      // Marks a word even if nothing follows, so that "" yields an empty word instead of
      // vanishing.
      LDansMot = true;
    } else if (c == ' ' && !LEntreGuillemets) {
      if (LDansMot)
        LMots.push_back(std::move(LMot));
      // A moved-from string has an unspecified content, so it is cleared before the next word.
      LMot.clear();
      LDansMot = false;
    } else {
      LMot += c;
      LDansMot = true;
    }
  }
  if (LDansMot)
    LMots.push_back(std::move(LMot));
  return LMots;
}

std::string TexteCodeServices(uint32_t ACode)
{
  switch (ACode) {
    case CServicesExecutableIntrouvable: return Services_RS_CodeExecutableIntrouvable.Texte();
    case CServicesAccesRefuse: return Services_RS_CodeAccesRefuse.Texte();
    case CServicesDonneesInvalides: return Services_RS_CodeDonneesInvalides.Texte();
    case CServicesParametreIncorrect: return Services_RS_CodeParametreIncorrect.Texte();
    case CServicesNomInvalide: return Services_RS_CodeNomInvalide.Texte();
    case CServicesDejaDemarre: return Services_RS_CodeDejaDemarre.Texte();
    case CServicesDesactive: return Services_RS_CodeDesactive.Texte();
    case CServicesIntrouvable: return Services_RS_CodeIntrouvable.Texte();
    case CServicesControleImpossible: return Services_RS_CodeControleImpossible.Texte();
    case CServicesNonDemarre: return Services_RS_CodeNonDemarre.Texte();
    case CServicesDejaExistant: return Services_RS_CodeDejaExistant.Texte();
    // Success has no text of its own and lands here too. The widening keeps codes above 2147483647
    // positive.
    default: return Format(Services_RS_CodeInconnu_D, {static_cast<int64_t>(ACode)});
  }
}

// Returns a copy, read anew for each path, so a changed folder takes effect from the next path
// built.
std::string TGestionnaireServices::Dossier()
{
  std::lock_guard LVerrou(GVerrouDossier);
  return GDossier.empty() ? DossierMachine() + "/services" : GDossier;
}

void DefinirDossierGestionnaireServices(const std::string& ADossier)
{
  std::lock_guard LVerrou(GVerrouDossier);
  GDossier = ADossier;
}

bool TGestionnaireServices::NomValide(std::string_view ANom)
{
  // The name becomes part of a file name, hence the length limit and the refusal of the two
  // directory names.
  if (ANom.empty() || ANom.size() > 256 || ANom == "." || ANom == "..")
    return false;
  return std::all_of(ANom.begin(), ANom.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

uint32_t TGestionnaireServices::Creer(const TypeEntreeService& AEntree)
{
  // EntreeValide would refuse a bad name too, but with the code for a wrong parameter; testing the
  // name first gives the precise one.
  if (!NomValide(AEntree.Nom))
    return CServicesNomInvalide;
  if (!EntreeValide(AEntree))
    return CServicesParametreIncorrect;
  return Acceder(true, [&](std::vector<TypeEntreeService>& LEntrees) {
    // Looked up under the same lock as the write, so two processes cannot both create the name.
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
  // The whole entry is replaced in place, so its rank in the table stays. A running process is not
  // touched and keeps its pid file, even if the letter case of the name changes.
  return AccederEntree(AEntree.Nom, true, [&](std::vector<TypeEntreeService>&, std::vector<TypeEntreeService>::iterator it) {
    *it = AEntree;
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Supprimer(std::string_view ANom)
{
  // The pid and status files go with the entry, so that a service created later under the same
  // name does not inherit them.
  return AccederEntree(ANom, true, [&](std::vector<TypeEntreeService>& LEntrees, std::vector<TypeEntreeService>::iterator it) {
    TypeFichierPid LPid;
    if (ProcessusEnCours(ANom, LPid))
      ::kill(LPid.Pid, SIGTERM);
    ::unlink(CheminPid(ANom).c_str());
    ::unlink(CheminStatut(ANom).c_str());
    LEntrees.erase(it);
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Lire(std::string_view ANom, TypeEntreeService& AEntree)
{
  // AEntree is assigned only on success; on any other code the caller's value is unchanged.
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
    // Filled by the check below, then reused for the new process, which is why each of its fields
    // is set again after the launch.
    TypeFichierPid LPid;
    if (ProcessusEnCours(ANom, LPid))
      return CServicesDejaDemarre;
    // Tested before the old status is removed, so a missing program leaves the last run's status
    // readable.
    if (::access(it->Executable.c_str(), X_OK) != 0)
      return CServicesExecutableIntrouvable;
    // What the previous run wrote is not this one's.
    ::unlink(CheminStatut(ANom).c_str());
    int LErreur = 0;
    std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer(it->Executable, it->Arguments, "/", LErreur, -1,
                                                                {std::string(CVariableFichierStatutService) + "=" + CheminStatut(ANom)});
    if (!LProcessus)
      return LErreur == ENOENT || LErreur == EACCES ? CServicesExecutableIntrouvable : CServicesAccesRefuse;
    LPid.Pid = LProcessus->Pid();
    // Read at once, because the pair of identifier and start time is what later calls recognise
    // the process by.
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
    // ESRCH means the process ended between the check and the signal, which amounts to not
    // running.
    if (::kill(LPid.Pid, SIGTERM) != 0)
      return errno == ESRCH ? CServicesNonDemarre : CServicesAccesRefuse;
    // Written back so that Etat answers 3 while the process winds down. Once it has ended,
    // ProcessusEnCours drops the file and the state becomes 1.
    LPid.ArretDemande = true;
    EcrirePid(ANom, LPid);
    return CServicesSucces;
  });
}

uint32_t TGestionnaireServices::Etat(std::string_view ANom)
{
  if (!NomValide(ANom))
    return CEtatServiceInconnu;
  // Stays so whenever Acceder fails: its code is discarded, so a lock not obtained or a damaged
  // table also reads as unknown.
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
  // The lock is taken without loading the table, as only the pid file matters here. Tenu() is
  // tested first, since ProcessusEnCours may delete that file.
  TVerrouFichier LVerrou;
  TypeFichierPid LPid;
  return LVerrou.Tenu() && ProcessusEnCours(ANom, LPid) ? LPid.Pid : 0;
}

// Takes no lock. The name is checked before a path is made from it, and any failure leaves AStatut
// at zeros.
bool TGestionnaireServices::StatutEcrit(std::string_view ANom, TypeStatutEcritService& AStatut)
{
  AStatut = {};
  std::string LTexte;
  int LErreur = 0;
  return NomValide(ANom) && LireTexte(CheminStatut(ANom), 256, LTexte, LErreur) && LireStatutEcritService(LTexte, AStatut);
}
