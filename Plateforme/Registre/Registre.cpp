/*
 * Keeps a registry of keys and typed values in one XML file per root, and reads and changes it
 * through key handles. A handle stores just the root, the key names and a write flag; it holds no
 * file open, so each read loads and parses the hive again and walks down to its key. Changes go
 * through ModifierRuche, which takes a lock file, loads the hive afresh, applies a callback to the
 * tree in memory and replaces the file when the callback succeeds. Failures come back as registry
 * error codes, which MessageErreurRegistre turns into text. Value data is held as raw bytes, and
 * the XML layer uses a readable form where that form gives the same bytes back, hexadecimal
 * otherwise.
 */
#include "Plateforme/Registre/Registre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Systeme/Unicode.h"

VN_RESOURCESTRING(Registre_RS_Succes, "L'opération a réussi.");
VN_RESOURCESTRING(Registre_RS_Introuvable, "La clé ou la valeur du registre est introuvable.");
VN_RESOURCESTRING(Registre_RS_AccesRefuse, "Accès refusé : le registre ne peut pas être modifié avec les droits de cet utilisateur.");
VN_RESOURCESTRING(Registre_RS_ParametreIncorrect, "Nom de clé ou de valeur incorrect.");
VN_RESOURCESTRING(Registre_RS_DonneesTropLongues, "Les données de la valeur sont trop longues.");
VN_RESOURCESTRING(Registre_RS_RucheCorrompue, "Le fichier du registre est endommagé ; il n'a pas été modifié.");
VN_RESOURCESTRING(Registre_RS_LectureImpossible, "Le fichier du registre ne peut pas être lu.");
VN_RESOURCESTRING(Registre_RS_EcritureImpossible, "Le fichier du registre ne peut pas être écrit.");
VN_RESOURCESTRING(Registre_RS_ClefSupprimee, "La clé du registre a été supprimée.");
VN_RESOURCESTRING(Registre_RS_TypeNonPrisEnCharge, "Le type de la valeur du registre ne convient pas.");
VN_RESOURCESTRING(Registre_RS_ErreurInconnue_D, "Erreur du registre %d.");

namespace
{
// A change waits at most this long for another program's change of the same hive.
constexpr auto DelaiMaxVerrou = std::chrono::seconds(10);

// Purely textual: "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives ".".
// DossierExistantModifiable relies on this shrinking until it reaches "/" or ".".
std::string DossierDe(const std::string& AFichier)
{
  size_t LPos = AFichier.rfind('/');
  return LPos == std::string::npos ? std::string(".") : (LPos == 0 ? std::string("/") : AFichier.substr(0, LPos));
}

// Key and value names match without regard to case. The exact comparison comes first and spares
// the two conversions when the spelling is the same.
bool MemesNoms(const std::string& A, const std::string& B) { return A == B || MajusculesInvariantes(A) == MajusculesInvariantes(B); }

// Code points that an XML 1.0 document can carry; AAvecLignes admits tabs and line feeds (text
// content), never carriage returns, which a parser folds into line feeds.
bool TexteXmlSur(const std::string& ATexte, bool AAvecLignes)
{
  // Decodes UTF-8 by hand: the lead byte gives the number of continuation bytes and the high bits,
  // and each continuation byte adds six bits. For C3 A9, 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 is
  // 0xE9. Malformed sequences are refused along with the code points that XML cannot carry.
  const auto* P = reinterpret_cast<const unsigned char*>(ATexte.data());
  const auto* Fin = P + ATexte.size();
  while (P < Fin) {
    uint32_t LCode;
    int LSuite;
    if (*P < 0x80) {
      LCode = *P;
      LSuite = 0;
    } else if ((*P & 0xE0) == 0xC0) {
      LCode = *P & 0x1F;
      LSuite = 1;
    } else if ((*P & 0xF0) == 0xE0) {
      LCode = *P & 0x0F;
      LSuite = 2;
    } else if ((*P & 0xF8) == 0xF0) {
      LCode = *P & 0x07;
      LSuite = 3;
    } else
      return false;
    // The remaining count includes the lead byte, so LSuite + 1 bytes are needed; a sequence cut
    // off at the end of the text is refused before P[i] is read.
    if (Fin - P <= LSuite)
      return false;
    for (int i = 1; i <= LSuite; ++i) {
      if ((P[i] & 0xC0) != 0x80)
        return false;
      LCode = (LCode << 6) | (P[i] & 0x3F);
    }
    // The smallest code point that needs each length, indexed by the number of continuation bytes.
    // It refuses overlong forms: C0 80 decodes to 0, below 0x80.
    static constexpr uint32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    if (LCode < Minimum[LSuite])
      return false;
    P += LSuite + 1;
    if (LCode < 0x20) {
      if (!AAvecLignes || (LCode != '\t' && LCode != '\n'))
        return false;
    } else if ((LCode >= 0xD800 && LCode <= 0xDFFF) || LCode == 0xFFFE || LCode == 0xFFFF || LCode > 0x10FFFF)
      return false;
  }
  return true;
}

bool NomClefValide(const std::string& ANom)
{
  // The backslash separates levels in a path, so a name holding one could not be reached again.
  // The length limit counts bytes, not characters.
  return !ANom.empty() && ANom.size() <= LongueurMaxNomClef && ANom.find('\\') == std::string::npos && TexteXmlSur(ANom, false);
}

bool NomValeurValide(const std::string& ANom)
{
  // The empty name is the key's default value.
  return ANom.size() <= LongueurMaxNomValeur && TexteXmlSur(ANom, false);
}

bool DecouperChemin(const std::string& AChemin, std::vector<std::string>& ANiveaux)
{
  // Empty levels are skipped, so leading, trailing and doubled backslashes have no effect:
  // "\A\\B\" gives A and B. An empty path gives no level, which stands for the root key. When an
  // invalid name is met, ANiveaux keeps the levels already split.
  ANiveaux.clear();
  size_t LDebut = 0;
  while (LDebut <= AChemin.size()) {
    size_t LFin = AChemin.find('\\', LDebut);
    if (LFin == std::string::npos)
      LFin = AChemin.size();
    if (LFin > LDebut) {
      std::string LNiveau = AChemin.substr(LDebut, LFin - LDebut);
      if (!NomClefValide(LNiveau))
        return false;
      ANiveaux.push_back(std::move(LNiveau));
    }
    LDebut = LFin + 1;
  }
  return true;
}

TClefRuche* SousClef(TClefRuche& AClef, const std::string& ANom)
{
  // The pointer returned points into the SousClefs vector, so adding or erasing a sibling key can
  // invalidate it.
  for (TClefRuche& LSous : AClef.SousClefs)
    if (MemesNoms(LSous.Nom, ANom))
      return &LSous;
  return nullptr;
}

TClefRuche* Atteindre(TClefRuche& ARacine, const std::vector<std::string>& ANiveaux)
{
  // With no levels the result is the root itself. A null result means that some level on the way
  // does not exist.
  TClefRuche* LClef = &ARacine;
  for (const std::string& LNiveau : ANiveaux)
    if (!(LClef = SousClef(*LClef, LNiveau)))
      return nullptr;
  return LClef;
}

TValeurRuche* Valeur(TClefRuche& AClef, const std::string& ANom)
{
  for (TValeurRuche& LValeur : AClef.Valeurs)
    if (MemesNoms(LValeur.Nom, ANom))
      return &LValeur;
  return nullptr;
}

int32_t CodeDErreurFichier(int AErrno, int32_t ADefaut)
{
  // Errors that come from missing rights or a read-only file system become ERROR_ACCESS_DENIED;
  // the others get the code chosen by the caller, such as ERROR_CANTREAD or ERROR_CANTWRITE.
  return AErrno == EACCES || AErrno == EPERM || AErrno == EROFS ? ERROR_ACCESS_DENIED : ADefaut;
}

int32_t ChargerRuche(TypeRacineRegistre ARacine, TClefRuche& ARuche)
{
  // No lock is taken here. ModifierRuche calls this with the lock held, whereas plain reads call
  // it without one and rely on the file being replaced atomically.
  ARuche = TClefRuche{};
  std::string LFichier = FichierRuche(ARacine);
  int LFd = ::open(LFichier.c_str(), O_RDONLY | O_CLOEXEC);
  // A hive that has never been written counts as an empty root key, so reading from it reports a
  // missing key or value rather than a file error.
  if (LFd < 0)
    return errno == ENOENT || errno == ENOTDIR ? ERROR_SUCCESS : CodeDErreurFichier(errno, ERROR_CANTREAD);
  std::string LTexte;
  char LTampon[16384];
  for (;;) {
    ssize_t LLus = ::read(LFd, LTampon, sizeof(LTampon));
    if (LLus < 0 && errno == EINTR)
      continue;
    if (LLus < 0) {
      ::close(LFd);
      return ERROR_CANTREAD;
    }
    if (LLus == 0)
      break;
    LTexte.append(LTampon, static_cast<size_t>(LLus));
  }
  ::close(LFd);
  // An empty file is a hive created but never filled (the first write was interrupted).
  if (LTexte.empty())
    return ERROR_SUCCESS;
  TResultatLecture<TClefRuche> LRuche = LireRucheXml(LTexte);
  if (!LRuche)
    return ERROR_BADDB;
  ARuche = std::move(LRuche).Valeur();
  return ERROR_SUCCESS;
}

bool DossierExistantModifiable(std::string ADossier)
{
  // Climbs to the nearest ancestor that exists, because the missing folders below it would be
  // created there. If "/a/b/c" and "/a/b" are missing, the answer depends on "/a" being a folder
  // that can be written and entered.
  for (;;) {
    struct stat LEtat;
    if (::stat(ADossier.c_str(), &LEtat) == 0)
      return S_ISDIR(LEtat.st_mode) && ::access(ADossier.c_str(), W_OK | X_OK) == 0;
    if (ADossier == "/" || ADossier == ".")
      return false;
    ADossier = DossierDe(ADossier);
  }
}

bool RucheModifiable(TypeRacineRegistre ARacine)
{
  // Write access to the file is not enough: the folder must accept new entries too, since the lock
  // file is created beside the hive. A hive that does not exist yet depends on its folder alone.
  std::string LFichier = FichierRuche(ARacine);
  if (::access(LFichier.c_str(), F_OK) == 0 && ::access(LFichier.c_str(), W_OK) != 0)
    return false;
  return DossierExistantModifiable(DossierDe(LFichier));
}

// The user's hive holds his preferences alone: nobody else reads it.
mode_t ModeRuche(TypeRacineRegistre ARacine) { return ARacine == HKEY_CURRENT_USER ? 0600 : 0644; }
// Same split between user and machine as ModeRuche, with the execute bits that a folder needs to
// be entered.
mode_t ModeDossierRuche(TypeRacineRegistre ARacine) { return ARacine == HKEY_CURRENT_USER ? 0700 : 0755; }

// Owns the descriptor of the lock file. Closing it releases the flock, so the lock ends on
// whichever return leaves ModifierRuche; copying is forbidden because two owners would close the
// same descriptor twice.
class TVerrouRuche
{
public:
  explicit TVerrouRuche(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~TVerrouRuche()
  {
    if (FDescripteur >= 0)
      ::close(FDescripteur);
  }
  TVerrouRuche(const TVerrouRuche&) = delete;
  TVerrouRuche& operator=(const TVerrouRuche&) = delete;

private:
  int FDescripteur;
};

// Re-reads the hive under its lock, applies AModification and writes the hive back when the
// modification succeeded; a hive that does not parse is left as it is.
int32_t ModifierRuche(TypeRacineRegistre ARacine, const std::function<int32_t(TClefRuche&)>& AModification)
{
  if (!RucheModifiable(ARacine))
    return ERROR_ACCESS_DENIED;
  std::string LFichier = FichierRuche(ARacine);
  if (int LErreur = CreerDossiers(DossierDe(LFichier), ModeDossierRuche(ARacine)))
    return CodeDErreurFichier(LErreur, ERROR_CANTWRITE);

  // The lock sits on a file of its own because the hive may not exist yet, and because a lock on
  // the hive would stay with the old file once that is replaced. O_CLOEXEC keeps a started program
  // from inheriting the descriptor and holding the lock after it is closed here.
  int LFdVerrou = ::open((LFichier + ".verrou").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ModeRuche(ARacine));
  if (LFdVerrou < 0)
    return CodeDErreurFichier(errno, ERROR_CANTWRITE);
  TVerrouRuche LVerrou(LFdVerrou);
  // The lock is polled every 10 ms without blocking, so that the deadline can be kept. A steady
  // clock is used, which changes to the system time do not affect. When the delay runs out the
  // result is ERROR_CANTWRITE.
  auto LEcheance = std::chrono::steady_clock::now() + DelaiMaxVerrou;
  while (::flock(LFdVerrou, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= LEcheance)
      return ERROR_CANTWRITE;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  // Loading must come after the lock is taken: a tree read earlier could lack another program's
  // change, and writing it back would erase that change.
  TClefRuche LRuche;
  int32_t LCode = ChargerRuche(ARacine, LRuche);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  LCode = AModification(LRuche);
  if (LCode != ERROR_SUCCESS)
    return LCode;

  // A new hive gets its rights under the umask; an existing one keeps those it has.
  if (int LErreur = EssayerEcrireFichierAtomique(LFichier, EcrireRucheXml(LRuche), ModeConserve(LFichier, ModeRuche(ARacine))))
    return CodeDErreurFichier(LErreur, ERROR_CANTWRITE);
  return ERROR_SUCCESS;
}

// --- XML form -------------------------------------------------------------------------------

uint64_t EntierPetitBoutiste(const std::vector<uint8_t>& AOctets)
{
  // Starts from the last byte, which is the most significant: 10 27 00 00 becomes 0x27, then
  // 0x2710, which is 10000. The result holds eight bytes at most; the callers here check for or
  // pass a size of 4 or 8.
  uint64_t LValeur = 0;
  for (size_t i = AOctets.size(); i-- > 0;)
    LValeur = (LValeur << 8) | AOctets[i];
  return LValeur;
}

// Pairs each type name with its number as text and serves both directions. A type absent from the
// table is written as its bare number and read back from it.
constexpr const char* NomsTypes[][2] = {
  {"REG_NONE", "0"},  {"REG_SZ", "1"},       {"REG_EXPAND_SZ", "2"}, {"REG_BINARY", "3"},
  {"REG_DWORD", "4"}, {"REG_MULTI_SZ", "7"}, {"REG_QWORD", "11"},
};

std::string NomType(TypeDonneeRegistre AType)
{
  for (const auto& LNom : NomsTypes)
    if (std::to_string(AType) == LNom[1])
      return LNom[0];
  return std::to_string(AType);
}

// Accepts decimal digits only: no sign, no spaces, and at most 20 characters, the length of the
// largest 64-bit number.
bool LireNombre(const std::string& ATexte, uint64_t AMax, uint64_t& AValeur)
{
  if (ATexte.empty() || ATexte.size() > 20)
    return false;
  AValeur = 0;
  for (char C : ATexte) {
    if (C < '0' || C > '9')
      return false;
    uint64_t LChiffre = static_cast<uint64_t>(C - '0');
    // Tests for overflow before multiplying. With AMax 4294967295 and 429496729 read so far, the
    // digit 5 passes because (4294967295 - 5) / 10 is 429496729, while 6 gives 429496728 and is
    // refused.
    if (AValeur > (AMax - LChiffre) / 10)
      return false;
    AValeur = AValeur * 10 + LChiffre;
  }
  return true;
}

bool TypeDeNom(const std::string& ANom, TypeDonneeRegistre& AType)
{
  for (const auto& LNom : NomsTypes)
    if (ANom == LNom[0]) {
      AType = static_cast<TypeDonneeRegistre>(std::stoul(LNom[1]));
      return true;
    }
  // Not a known name, so a plain number is tried. "5" gives type 5, and a listed type written as
  // its number is accepted too.
  uint64_t LValeur;
  if (!LireNombre(ANom, UINT32_MAX, LValeur))
    return false;
  AType = static_cast<TypeDonneeRegistre>(LValeur);
  return true;
}

// The strings of string-list data; false when the data is not in that form.
bool ChainesDeListe(const std::vector<uint8_t>& ADonnees, std::vector<std::string>& ATextes)
{
  ATextes.clear();
  if (ADonnees.empty())
    return true;
  if (ADonnees.back() != 0)
    return false;
  std::string LCourant;
  // The last byte is left out as the list's own terminator. For "a\0b\0\0" the loop ends strings
  // after a and after b and leaves LCourant empty. For "a\0" it leaves "a" there unfinished, and
  // the data is refused below.
  for (size_t i = 0; i + 1 < ADonnees.size(); ++i) {
    if (ADonnees[i] == 0) {
      ATextes.push_back(std::move(LCourant));
      // A moved-from string has an unspecified content, so it is emptied before the next string is
      // gathered.
      LCourant.clear();
    } else
      LCourant += static_cast<char>(ADonnees[i]);
  }
  // The last string ends before the final zero: "a\0b\0\0" holds a and b.
  if (!LCourant.empty())
    return false;
  return true;
}

std::string TexteNoeud(xmlNode* ANoeud)
{
  xmlChar* LContenu = xmlNodeGetContent(ANoeud);
  std::string LRes = LContenu ? reinterpret_cast<const char*>(LContenu) : "";
  xmlFree(LContenu);
  return LRes;
}

bool Attribut(xmlNode* ANoeud, const char* ANom, std::string& AValeur)
{
  // A missing attribute gives false, while an empty one gives true with an empty text. The
  // difference matters for Nom, where the empty name is the default value. The string from
  // xmlGetProp is a copy that must be freed here.
  xmlChar* LValeur = xmlGetProp(ANoeud, reinterpret_cast<const xmlChar*>(ANom));
  if (!LValeur)
    return false;
  AValeur = reinterpret_cast<const char*>(LValeur);
  xmlFree(LValeur);
  return true;
}

bool EstElement(xmlNode* ANoeud, const char* ANom)
{
  return ANoeud->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(ANoeud->name), ANom) == 0;
}

// Only whitespace, comments and processing instructions may stand between the elements of a key.
bool NoeudIgnorable(xmlNode* ANoeud)
{
  if (ANoeud->type == XML_COMMENT_NODE || ANoeud->type == XML_PI_NODE)
    return true;
  if (ANoeud->type != XML_TEXT_NODE)
    return false;
  // Blank text has to be accepted because the writer indents its output. A CDATA section is
  // refused even when blank, as its node type is not a text node.
  for (const xmlChar* P = ANoeud->content; P && *P; ++P)
    if (*P != ' ' && *P != '\t' && *P != '\n' && *P != '\r')
      return false;
  return true;
}

// Checks the name and type first, then picks the form of the content: hexadecimal, a list of
// Chaine elements, plain text or a decimal number. It is the counterpart of EcrireValeurXml, and
// anything unexpected refuses the value, which in turn refuses the whole hive.
bool LireValeurXml(xmlNode* ANoeud, TValeurRuche& AValeur)
{
  std::string LType, LHexa;
  if (!Attribut(ANoeud, "Nom", AValeur.Nom) || !NomValeurValide(AValeur.Nom))
    return false;
  if (!Attribut(ANoeud, "Type", LType) || !TypeDeNom(LType, AValeur.Type))
    return false;
  bool LEnHexa = Attribut(ANoeud, "Hexa", LHexa) && LHexa == "1";
  // Types without a text form are read as hexadecimal even when the Hexa attribute is absent. For
  // the others, Hexa="1" marks data that the text form could not carry.
  if (LEnHexa ||
      (AValeur.Type != REG_SZ && AValeur.Type != REG_EXPAND_SZ && AValeur.Type != REG_MULTI_SZ && AValeur.Type != REG_DWORD &&
       AValeur.Type != REG_QWORD)) {
    for (xmlNode* N = ANoeud->children; N; N = N->next)
      if (N->type != XML_TEXT_NODE && !NoeudIgnorable(N))
        return false;
    return DepuisHexadecimal(TexteNoeud(ANoeud), AValeur.Donnees);
  }
  if (AValeur.Type == REG_MULTI_SZ) {
    std::vector<std::string> LTextes;
    for (xmlNode* N = ANoeud->children; N; N = N->next) {
      if (EstElement(N, "Chaine")) {
        for (xmlNode* T = N->children; T; T = T->next)
          if (T->type != XML_TEXT_NODE && T->type != XML_CDATA_SECTION_NODE)
            return false;
        LTextes.push_back(TexteNoeud(N));
        // An empty string is not accepted here; the writer puts a list that contains one in
        // hexadecimal instead.
        if (LTextes.back().empty() || !TexteXmlSur(LTextes.back(), true))
          return false;
      } else if (!NoeudIgnorable(N))
        return false;
    }
    AValeur.Donnees = DonneesListeChaines(LTextes);
    return true;
  }
  // Stricter than the hexadecimal form: a comment inside the text refuses the value. Blanks are
  // part of the content, so they are kept in a string, while around a number LireNombre refuses
  // them.
  for (xmlNode* N = ANoeud->children; N; N = N->next)
    if (N->type != XML_TEXT_NODE && N->type != XML_CDATA_SECTION_NODE)
      return false;
  std::string LTexte = TexteNoeud(ANoeud);
  if (AValeur.Type == REG_SZ || AValeur.Type == REG_EXPAND_SZ) {
    if (!TexteXmlSur(LTexte, true))
      return false;
    AValeur.Donnees = DonneesChaine(LTexte);
    return true;
  }
  uint64_t LNombre;
  // The limit follows the type, so 4294967296 is refused for a REG_DWORD but accepted for a
  // REG_QWORD.
  if (!LireNombre(LTexte, AValeur.Type == REG_DWORD ? UINT32_MAX : UINT64_MAX, LNombre))
    return false;
  AValeur.Donnees = AValeur.Type == REG_DWORD ? DonneesEntier32(static_cast<uint32_t>(LNombre)) : DonneesEntier64(LNombre);
  return true;
}

// False with AFautif the element refused (or the key too deep).
bool LireClefXml(xmlNode* ANoeud, TClefRuche& AClef, int AProfondeur, const xmlNode*& AFautif)
{
  // Set before the depth test so that a key nested too deep is itself reported. The loop then
  // moves it to each child, and after a refusal in a nested call it still points to the innermost
  // element, whose line LireRucheXml reports.
  AFautif = ANoeud;
  // Deeper than any real hive: a crafted file must not exhaust the stack.
  if (AProfondeur > 512)
    return false;
  for (xmlNode* N = ANoeud->children; N; N = N->next) {
    AFautif = N;
    if (EstElement(N, "Clef")) {
      TClefRuche LSous;
      // Two sibling keys whose names differ only by case refuse the hive: SousClef returns the
      // first match, so the second could never be reached. Values get the same test below.
      if (!Attribut(N, "Nom", LSous.Nom) || !NomClefValide(LSous.Nom) || SousClef(AClef, LSous.Nom))
        return false;
      if (!LireClefXml(N, LSous, AProfondeur + 1, AFautif))
        return false;
      AClef.SousClefs.push_back(std::move(LSous));
    } else if (EstElement(N, "Valeur")) {
      TValeurRuche LValeur;
      if (!LireValeurXml(N, LValeur) || Valeur(AClef, LValeur.Nom))
        return false;
      AClef.Valeurs.push_back(std::move(LValeur));
    } else if (!NoeudIgnorable(N))
      return false;
  }
  return true;
}

xmlNode* AjouterElement(xmlNode* AParent, const char* ANom)
{
  // The content is left null because xmlNewChild would interpret markup such as "&" in it.
  // AjouterTexte adds raw text as a separate node, which libxml2 escapes when it writes the
  // document.
  return xmlNewChild(AParent, nullptr, reinterpret_cast<const xmlChar*>(ANom), nullptr);
}

void PoserAttribut(xmlNode* ANoeud, const char* ANom, const std::string& AValeur)
{
  xmlSetProp(ANoeud, reinterpret_cast<const xmlChar*>(ANom), reinterpret_cast<const xmlChar*>(AValeur.c_str()));
}

void AjouterTexte(xmlNode* ANoeud, const std::string& ATexte)
{
  if (!ATexte.empty())
    xmlAddChild(ANoeud, xmlNewTextLen(reinterpret_cast<const xmlChar*>(ATexte.data()), static_cast<int>(ATexte.size())));
}

// Tries the readable form for the value's type and returns as soon as it is written. Data that
// does not fit falls through to the hexadecimal form at the end, so the bytes survive whether or
// not they match their type.
void EcrireValeurXml(xmlNode* AParent, const TValeurRuche& AValeur)
{
  xmlNode* LNoeud = AjouterElement(AParent, "Valeur");
  PoserAttribut(LNoeud, "Nom", AValeur.Nom);
  PoserAttribut(LNoeud, "Type", NomType(AValeur.Type));
  const std::vector<uint8_t>& D = AValeur.Donnees;
  // The text form drops the final zero, which DonneesChaine puts back on reading. "ab\0" is
  // therefore written as ab, while "ab" without its zero, or with a zero in the middle, goes as
  // hexadecimal.
  if ((AValeur.Type == REG_SZ || AValeur.Type == REG_EXPAND_SZ) && !D.empty() && D.back() == 0) {
    std::string LTexte(D.begin(), D.end() - 1);
    if (LTexte.find('\0') == std::string::npos && TexteXmlSur(LTexte, true)) {
      AjouterTexte(LNoeud, LTexte);
      return;
    }
  } else if (AValeur.Type == REG_MULTI_SZ) {
    std::vector<std::string> LTextes;
    // Rebuilding the data and comparing it catches forms that split well but would not come back
    // the same. Empty data splits into no strings, yet an empty list rebuilds as one zero byte, so
    // it goes as hexadecimal.
    bool LSur = ChainesDeListe(D, LTextes) && DonneesListeChaines(LTextes) == D;
    for (const std::string& T : LTextes)
      LSur = LSur && !T.empty() && TexteXmlSur(T, true);
    if (LSur) {
      for (const std::string& T : LTextes)
        AjouterTexte(AjouterElement(LNoeud, "Chaine"), T);
      return;
    }
  } else if ((AValeur.Type == REG_DWORD && D.size() == 4) || (AValeur.Type == REG_QWORD && D.size() == 8)) {
    AjouterTexte(LNoeud, std::to_string(EntierPetitBoutiste(D)));
    return;
  }
  // Whatever the text form cannot carry exactly goes as hexadecimal bytes.
  PoserAttribut(LNoeud, "Hexa", "1");
  AjouterTexte(LNoeud, EnHexadecimal(D, true));
}

void EcrireClefXml(xmlNode* ANoeud, const TClefRuche& AClef)
{
  for (const TValeurRuche& V : AClef.Valeurs)
    EcrireValeurXml(ANoeud, V);
  for (const TClefRuche& S : AClef.SousClefs) {
    xmlNode* LNoeud = AjouterElement(ANoeud, "Clef");
    PoserAttribut(LNoeud, "Nom", S.Nom);
    EcrireClefXml(LNoeud, S);
  }
}

void InitialiserXml()
{
  // Parser set-up runs once, even when several threads reach it together; the later ones wait
  // until it is done.
  static std::once_flag LUneFois;
  std::call_once(LUneFois, [] { xmlInitParser(); });
}

// Turns a modification of one key into a hive modification.
int32_t ModifierClef(TypeRacineRegistre ARacine, const std::vector<std::string>& ANiveaux,
                     const std::function<int32_t(TClefRuche&)>& AModification)
{
  // The key is looked up again in the tree just loaded, as another program may have deleted it
  // since the handle was opened. ERROR_KEY_DELETED then stops ModifierRuche before it writes
  // anything.
  return ModifierRuche(ARacine, [&](TClefRuche& ARuche) {
    TClefRuche* LClef = Atteindre(ARuche, ANiveaux);
    return LClef ? AModification(*LClef) : ERROR_KEY_DELETED;
  });
}
}  // namespace

// --- Folders --------------------------------------------------------------------------------

std::string FichierRuche(TypeRacineRegistre ARacine)
{
  // Only HKEY_LOCAL_MACHINE leads to the machine's folder; another root value gets the user's
  // hive.
  return ARacine == HKEY_LOCAL_MACHINE ? DossierMachine() + "/Registre/HKEY_LOCAL_MACHINE.xml"
                                       : DossierConfigurationUtilisateur() + "/Registre/HKEY_CURRENT_USER.xml";
}

std::string MessageErreurRegistre(int32_t ACode)
{
  switch (ACode) {
    case ERROR_SUCCESS: return Registre_RS_Succes.Texte();
    case ERROR_FILE_NOT_FOUND: return Registre_RS_Introuvable.Texte();
    case ERROR_ACCESS_DENIED: return Registre_RS_AccesRefuse.Texte();
    case ERROR_INVALID_PARAMETER: return Registre_RS_ParametreIncorrect.Texte();
    case ERROR_MORE_DATA: return Registre_RS_DonneesTropLongues.Texte();
    case ERROR_BADDB: return Registre_RS_RucheCorrompue.Texte();
    case ERROR_CANTREAD: return Registre_RS_LectureImpossible.Texte();
    case ERROR_CANTWRITE: return Registre_RS_EcritureImpossible.Texte();
    case ERROR_KEY_DELETED: return Registre_RS_ClefSupprimee.Texte();
    case ERROR_UNSUPPORTED_TYPE: return Registre_RS_TypeNonPrisEnCharge.Texte();
    default: return Format(Registre_RS_ErreurInconnue_D, {ACode});
  }
}

// --- Data forms -----------------------------------------------------------------------------

std::vector<uint8_t> DonneesChaine(const std::string& ATexte)
{
  // The terminating zero is part of the data: "ab" gives 61 62 00, and an empty text gives a
  // single 00.
  std::vector<uint8_t> LRes(ATexte.begin(), ATexte.end());
  LRes.push_back(0);
  return LRes;
}

std::vector<uint8_t> DonneesListeChaines(const std::vector<std::string>& ATextes)
{
  // One zero ends each string and one more ends the list: {"a", "b"} gives 61 00 62 00 00, and an
  // empty list gives a single 00.
  std::vector<uint8_t> LRes;
  for (const std::string& T : ATextes) {
    LRes.insert(LRes.end(), T.begin(), T.end());
    LRes.push_back(0);
  }
  LRes.push_back(0);
  return LRes;
}

std::vector<uint8_t> DonneesEntier32(uint32_t AValeur)
{
  // The low byte comes first whatever the machine's own order: 0x01020304 gives 04 03 02 01.
  // EntierPetitBoutiste is the reverse.
  return {static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8), static_cast<uint8_t>(AValeur >> 16),
          static_cast<uint8_t>(AValeur >> 24)};
}

std::vector<uint8_t> DonneesEntier64(uint64_t AValeur)
{
  std::vector<uint8_t> LRes(8);
  for (int i = 0; i < 8; ++i)
    LRes[i] = static_cast<uint8_t>(AValeur >> (8 * i));
  return LRes;
}

// --- XML reader and writer ------------------------------------------------------------------

TResultatLecture<TClefRuche> LireRucheXml(const std::string& AXml)
{
  using TResultat = TResultatLecture<TClefRuche>;
  InitialiserXml();
  // xmlReadMemory takes the size as an int, so a larger text is refused before the cast could
  // change its value.
  if (AXml.size() > static_cast<size_t>(INT32_MAX))
    return TResultat::Echec(ERucheRegistreInvalide(Registre_RS_RucheNonXml.Texte()));
  // No network, no external DTD, no entity substitution: a hive is plain elements.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> LDoc(xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), "registre.xml", "UTF-8",
                                                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                                                      &xmlFreeDoc);
  if (!LDoc)
    return TResultat::Echec(ERucheRegistreInvalide(Registre_RS_RucheNonXml.Texte()));
  // A document with a DOCTYPE is refused outright, which also rules out entities declared inside
  // it.
  if (LDoc->intSubset)
    return TResultat::Echec(ERucheRegistreInvalide(Registre_RS_RucheDeclarationType.Texte()));
  xmlNode* LRacine = xmlDocGetRootElement(LDoc.get());
  if (!LRacine || !EstElement(LRacine, "Registre"))
    return TResultat::Echec(ERucheRegistreInvalide(Registre_RS_RucheSansRacine.Texte()));
  TClefRuche LRuche;
  // Points into LDoc, so its line number has to be taken while the document still exists.
  const xmlNode* LFautif = nullptr;
  if (!LireClefXml(LRacine, LRuche, 0, LFautif))
    return TResultat::Echec(ERucheRegistreInvalide(Registre_RS_RucheContenuInvalide_D, {static_cast<int>(xmlGetLineNo(LFautif))}));
  return LRuche;
}

std::string EcrireRucheXml(const TClefRuche& ARacine)
{
  InitialiserXml();
  xmlDoc* LDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNode* LRacine = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Registre"));
  // From here the document owns the root and what is added under it, so xmlFreeDoc alone frees the
  // whole tree.
  xmlDocSetRootElement(LDoc, LRacine);
  PoserAttribut(LRacine, "Version", "1");
  EcrireClefXml(LRacine, ARacine);
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  // The final 1 asks for indentation. libxml2 adds none inside an element that holds text, so
  // string values are unchanged, and NoeudIgnorable skips the blanks between elements on reading.
  xmlDocDumpFormatMemoryEnc(LDoc, &LTexte, &LTaille, "UTF-8", 1);
  std::string LRes(reinterpret_cast<const char*>(LTexte), static_cast<size_t>(LTaille));
  xmlFree(LTexte);
  xmlFreeDoc(LDoc);
  return LRes;
}

// --- Keys -----------------------------------------------------------------------------------

std::string TClefRegistre::Chemin() const
{
  std::string LRes;
  // Level names are never empty, so an empty LRes marks the first level, which takes no separator.
  // The root key gives an empty path.
  for (const std::string& N : FNiveaux)
    LRes += (LRes.empty() ? "" : "\\") + N;
  return LRes;
}

int32_t TClefRegistre::Ouvrir(TypeRacineRegistre ARacine, const std::string& AChemin, bool AEcriture, TClefRegistre& AClef)
{
  // The handle is reset first, so a failed opening leaves it closed, even if it was open on
  // another key before.
  AClef = TClefRegistre{};
  std::vector<std::string> LNiveaux;
  if (!DecouperChemin(AChemin, LNiveaux))
    return ERROR_INVALID_PARAMETER;
  TClefRuche LRuche;
  int32_t LCode = ChargerRuche(ARacine, LRuche);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  std::vector<std::string> LTrouves;
  TClefRuche* LClef = &LRuche;
  for (const std::string& N : LNiveaux) {
    if (!(LClef = SousClef(*LClef, N)))
      return ERROR_FILE_NOT_FOUND;
    // Keeps the spelling found in the hive rather than the caller's: opening "software" when the
    // key is "Software" makes Chemin return "Software".
    LTrouves.push_back(LClef->Nom);
  }
  // Tested after the search, so a key that does not exist reports ERROR_FILE_NOT_FOUND even in a
  // hive that cannot be written. Creer depends on that code to go on.
  if (AEcriture && !RucheModifiable(ARacine))
    return ERROR_ACCESS_DENIED;
  AClef.FRacine = ARacine;
  AClef.FNiveaux = std::move(LTrouves);
  AClef.FEcriture = AEcriture;
  AClef.FOuverte = true;
  return ERROR_SUCCESS;
}

int32_t TClefRegistre::Creer(TypeRacineRegistre ARacine, const std::string& AChemin, TClefRegistre& AClef)
{
  AClef = TClefRegistre{};
  std::vector<std::string> LNiveaux;
  if (!DecouperChemin(AChemin, LNiveaux))
    return ERROR_INVALID_PARAMETER;
  // An existing key is simply opened, without rewriting the hive. Only ERROR_FILE_NOT_FOUND leads
  // to creation; success and the other errors are returned as they are.
  int32_t LCode = Ouvrir(ARacine, AChemin, true, AClef);
  if (LCode != ERROR_FILE_NOT_FOUND)
    return LCode;
  std::vector<std::string> LTrouves;
  LCode = ModifierRuche(ARacine, [&](TClefRuche& ARuche) {
    TClefRuche* LClef = &ARuche;
    for (const std::string& N : LNiveaux) {
      // Each level is searched again under the lock, since another program may have created it
      // after the attempt to open. Just the missing levels are added.
      TClefRuche* LSous = SousClef(*LClef, N);
      if (!LSous) {
        LClef->SousClefs.push_back(TClefRuche{N, {}, {}});
        // Taken after push_back, which may move the sibling keys. LClef stays valid because it is
        // the parent, not an element of the vector that grew.
        LSous = &LClef->SousClefs.back();
      }
      LClef = LSous;
      LTrouves.push_back(LClef->Nom);
    }
    return ERROR_SUCCESS;
  });
  if (LCode != ERROR_SUCCESS)
    return LCode;
  AClef.FRacine = ARacine;
  AClef.FNiveaux = std::move(LTrouves);
  AClef.FEcriture = true;
  AClef.FOuverte = true;
  return ERROR_SUCCESS;
}

int32_t TClefRegistre::Supprimer(TypeRacineRegistre ARacine, const std::string& AChemin)
{
  std::vector<std::string> LNiveaux;
  if (!DecouperChemin(AChemin, LNiveaux))
    return ERROR_INVALID_PARAMETER;
  // The root key cannot be deleted, and back() below needs at least one level.
  if (LNiveaux.empty())
    return ERROR_ACCESS_DENIED;
  std::string LNom = LNiveaux.back();
  LNiveaux.pop_back();
  return ModifierRuche(ARacine, [&](TClefRuche& ARuche) {
    TClefRuche* LParent = Atteindre(ARuche, LNiveaux);
    if (!LParent)
      return ERROR_FILE_NOT_FOUND;
    for (auto It = LParent->SousClefs.begin(); It != LParent->SousClefs.end(); ++It)
      if (MemesNoms(It->Nom, LNom)) {
        // Subkeys and values are nested in the key, so they go with it. Erasing invalidates It,
        // hence the return at once.
        LParent->SousClefs.erase(It);
        return ERROR_SUCCESS;
      }
    return ERROR_FILE_NOT_FOUND;
  });
}

int32_t TClefRegistre::LireValeur(const std::string& ANom, TypeDonneeRegistre& AType, std::vector<uint8_t>& ADonnees,
                                  size_t AMaxOctets) const
{
  // The outputs are reset first, so most failures give REG_NONE and no data. With ERROR_MORE_DATA
  // the type is set all the same and the data stays empty.
  AType = REG_NONE;
  ADonnees.clear();
  if (!NomValeurValide(ANom))
    return ERROR_INVALID_PARAMETER;
  return LireClef([&](TClefRuche& AClef) {
    TValeurRuche* LValeur = Valeur(AClef, ANom);
    if (!LValeur)
      return ERROR_FILE_NOT_FOUND;
    AType = LValeur->Type;
    // A limit of 0 means no limit; data of exactly AMaxOctets bytes is accepted.
    if (AMaxOctets && LValeur->Donnees.size() > AMaxOctets)
      return ERROR_MORE_DATA;
    // The data can be moved out because the tree was loaded for this call alone and is dropped
    // right after it.
    ADonnees = std::move(LValeur->Donnees);
    return ERROR_SUCCESS;
  });
}

int32_t TClefRegistre::LireChaine(const std::string& ANom, std::string& ATexte) const
{
  ATexte.clear();
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LDonnees;
  int32_t LCode = LireValeur(ANom, LType, LDonnees);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  if (LType != REG_SZ && LType != REG_EXPAND_SZ)
    return ERROR_UNSUPPORTED_TYPE;
  // Stops at the first zero, or takes the whole data when there is none, so a string stored
  // without its terminator can still be read.
  auto LFin = std::find(LDonnees.begin(), LDonnees.end(), uint8_t{0});
  ATexte.assign(LDonnees.begin(), LFin);
  return ERROR_SUCCESS;
}

int32_t TClefRegistre::LireListeChaines(const std::string& ANom, std::vector<std::string>& ATextes) const
{
  ATextes.clear();
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LDonnees;
  int32_t LCode = LireValeur(ANom, LType, LDonnees);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  if (LType != REG_MULTI_SZ || !ChainesDeListe(LDonnees, ATextes))
    return ERROR_UNSUPPORTED_TYPE;
  return ERROR_SUCCESS;
}

int32_t TClefRegistre::LireEntier(const std::string& ANom, TypeDonneeRegistre AType, size_t ATaille, uint64_t& AValeur) const
{
  AValeur = 0;
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LDonnees;
  int32_t LCode = LireValeur(ANom, LType, LDonnees);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  // Both type and size must match: a REG_DWORD is not widened for a caller that asks for 64 bits,
  // nor is a REG_DWORD of another size than 4 bytes accepted.
  if (LType != AType || LDonnees.size() != ATaille)
    return ERROR_UNSUPPORTED_TYPE;
  AValeur = EntierPetitBoutiste(LDonnees);
  return ERROR_SUCCESS;
}

int32_t TClefRegistre::LireEntier32(const std::string& ANom, uint32_t& AValeur) const
{
  // Needs no initial value, as LireEntier sets it to 0 before anything can fail. AValeur is
  // therefore 0 after an error.
  uint64_t LValeur;
  int32_t LCode = LireEntier(ANom, REG_DWORD, 4, LValeur);
  AValeur = static_cast<uint32_t>(LValeur);
  return LCode;
}

int32_t TClefRegistre::LireEntier64(const std::string& ANom, uint64_t& AValeur) const { return LireEntier(ANom, REG_QWORD, 8, AValeur); }

bool TClefRegistre::ValeurExiste(const std::string& ANom) const
{
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LDonnees;
  // False covers every failure, including a closed handle, a deleted key or an unreadable hive,
  // not just a missing value.
  return LireValeur(ANom, LType, LDonnees) == ERROR_SUCCESS;
}

int32_t TClefRegistre::LireClef(const std::function<int32_t(TClefRuche&)>& ALecture) const
{
  if (!FOuverte)
    return ERROR_INVALID_PARAMETER;
  // The tree lives only during this call, so ALecture must copy or move out what it needs and keep
  // no pointer into it. Changes it makes to the tree are not written back.
  TClefRuche LRuche;
  int32_t LCode = ChargerRuche(FRacine, LRuche);
  if (LCode != ERROR_SUCCESS)
    return LCode;
  TClefRuche* LClef = Atteindre(LRuche, FNiveaux);
  return LClef ? ALecture(*LClef) : ERROR_KEY_DELETED;
}

int32_t TClefRegistre::NomsValeurs(std::vector<std::string>& ANoms) const
{
  ANoms.clear();
  return LireClef([&](TClefRuche& AClef) {
    for (const TValeurRuche& V : AClef.Valeurs)
      ANoms.push_back(V.Nom);
    return ERROR_SUCCESS;
  });
}

int32_t TClefRegistre::NomsSousClefs(std::vector<std::string>& ANoms) const
{
  ANoms.clear();
  return LireClef([&](TClefRuche& AClef) {
    for (const TClefRuche& S : AClef.SousClefs)
      ANoms.push_back(S.Nom);
    return ERROR_SUCCESS;
  });
}

int32_t TClefRegistre::EcrireValeur(const std::string& ANom, TypeDonneeRegistre AType, const std::vector<uint8_t>& ADonnees)
{
  // A closed handle or a bad name is reported before the write right is looked at. The data is not
  // compared with AType; EcrireValeurXml falls back to hexadecimal when the two do not match.
  if (!FOuverte || !NomValeurValide(ANom))
    return ERROR_INVALID_PARAMETER;
  if (!FEcriture)
    return ERROR_ACCESS_DENIED;
  return ModifierClef(FRacine, FNiveaux, [&](TClefRuche& AClef) {
    if (TValeurRuche* LValeur = Valeur(AClef, ANom)) {
      // The name keeps the spelling it already has in the hive, even when ANom differs in case;
      // type and data are both replaced.
      LValeur->Type = AType;
      LValeur->Donnees = ADonnees;
    } else
      AClef.Valeurs.push_back(TValeurRuche{ANom, AType, ADonnees});
    return ERROR_SUCCESS;
  });
}

int32_t TClefRegistre::EcrireChaine(const std::string& ANom, const std::string& ATexte, TypeDonneeRegistre AType)
{
  return EcrireValeur(ANom, AType, DonneesChaine(ATexte));
}

int32_t TClefRegistre::EcrireListeChaines(const std::string& ANom, const std::vector<std::string>& ATextes)
{
  return EcrireValeur(ANom, REG_MULTI_SZ, DonneesListeChaines(ATextes));
}

int32_t TClefRegistre::EcrireEntier32(const std::string& ANom, uint32_t AValeur)
{
  return EcrireValeur(ANom, REG_DWORD, DonneesEntier32(AValeur));
}

int32_t TClefRegistre::EcrireEntier64(const std::string& ANom, uint64_t AValeur)
{
  return EcrireValeur(ANom, REG_QWORD, DonneesEntier64(AValeur));
}

int32_t TClefRegistre::SupprimerValeur(const std::string& ANom)
{
  if (!FOuverte || !NomValeurValide(ANom))
    return ERROR_INVALID_PARAMETER;
  if (!FEcriture)
    return ERROR_ACCESS_DENIED;
  return ModifierClef(FRacine, FNiveaux, [&](TClefRuche& AClef) {
    for (auto It = AClef.Valeurs.begin(); It != AClef.Valeurs.end(); ++It)
      if (MemesNoms(It->Nom, ANom)) {
        AClef.Valeurs.erase(It);
        return ERROR_SUCCESS;
      }
    // Deleting a value that does not exist is reported as an error, and the hive file is then not
    // rewritten.
    return ERROR_FILE_NOT_FOUND;
  });
}
