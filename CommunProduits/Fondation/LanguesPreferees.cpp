/*
 * Keeps a preferred-language list for each thread and one for the process, and merges them with
 * the user's language from the environment into the order in which a text's language is sought. A
 * thread's list is stored as a multi-string: setting it checks the form, and reading it parses it
 * again and filters out entries that name no language. The process lists are shared and guarded by
 * a mutex, while the thread's own needs no lock. Setting the process list also sets the calling
 * thread's list; other threads see the process languages through the merge.
 */
#include "CommunProduits/Fondation/LanguesPreferees.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "CommunProduits/Fondation/ExceptionSysteme.h"
#include "CommunProduits/Fondation/GestionIcu.h"

namespace
{
constexpr uint16_t LangueUtilisateurInconnue = 0x0400;  // LOCALE_USER_DEFAULT
constexpr uint16_t LangueInvariante = 0x007F;

// The platform's side of the calls: each thread's own list, as the platform keeps it.
thread_local std::u16string GMultiChaineThread(2, u'\0');

// The emulated process list and its expanded form (each identifier then its neutral language).
// Written by the language change once at start, read by every thread.
std::mutex GVerrouProcessus;
TypeLangues GLanguesProcessus;
TypeLangues GLanguesProcessusEtendues;

// Accepts both letter cases; -1 marks a character that is not a digit, which the caller turns into
// an error.
int ValeurHexadecimale(char16_t c)
{
  if (c >= u'0' && c <= u'9')
    return c - u'0';
  if (c >= u'A' && c <= u'F')
    return c - u'A' + 10;
  if (c >= u'a' && c <= u'f')
    return c - u'a' + 10;
  return -1;
}

bool EstLangueDeTextes(uint16_t ALangue)
{
  // 0x0400 has primary language 0 and 0x007F has 127, so both are refused; 1036 gives 12 and
  // passes.
  const uint16_t LPrimaire = LangueNeutre(ALangue);
  return LPrimaire != 0 && LPrimaire != LangueInvariante;
}

void AjouterUneFois(TypeLangues& AListe, uint16_t ALangue)
{
  // The first occurrence keeps its place, because the order of the list is the order of
  // preference.
  if (ALangue != 0 && std::find(AListe.begin(), AListe.end(), ALangue) == AListe.end())
    AListe.push_back(ALangue);
}

// The identifier with its neutral language after it (alone when it is its own neutral language).
void AjouterAvecNeutre(TypeLangues& AListe, uint16_t ALangue)
{
  // 1036 adds 1036 then 12, while 12 adds a single entry because its neutral form is itself.
  AjouterUneFois(AListe, ALangue);
  AjouterUneFois(AListe, LangueNeutre(ALangue));
}

// GetThreadPreferredUILanguages: the thread's list alone (MUI_THREAD_LANGUAGES), or merged with
// the fallbacks: each language's neutral one and the user's language. Only MUI_LANGUAGE_ID.
std::u16string ObtenirLanguesThreadSysteme(uint32_t AOptions, uint32_t& ANombre)
{
  constexpr std::string_view LFonction = "GetThreadPreferredUILanguages";
  if ((AOptions & MUI_LANGUAGE_ID) == 0)
    throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, LFonction);
  // No count is stored beside the thread's list, so the final null ends the reading.
  TypeLangues LThread = LireMultiChaineLangues(GMultiChaineThread, UINT32_MAX, LFonction);
  // MUI_THREAD_LANGUAGES takes precedence: when it is set, the merge flags have no effect.
  if ((AOptions & MUI_THREAD_LANGUAGES) == 0) {
    TypeLangues LFusion;
    if (AOptions & MUI_MERGE_SYSTEM_FALLBACK)
      for (uint16_t L : LThread)
        AjouterAvecNeutre(LFusion, L);
    else
      LFusion = LThread;
    if (AOptions & MUI_MERGE_USER_FALLBACK) {
      const uint16_t LUtilisateur = LangueUtilisateurParDefaut();
      if (EstLangueDeTextes(LUtilisateur))
        AjouterAvecNeutre(LFusion, LUtilisateur);
    }
    LThread = std::move(LFusion);
  }
  // The count is taken after filtering and merging, so it matches the entries written below and
  // LireLanguesThread can demand exactly that many.
  ANombre = static_cast<uint32_t>(LThread.size());
  return EcrireMultiChaineLangues(LThread);
}

TypeLangues LireLanguesThread(uint32_t AOptions)
{
  uint32_t LNombre = 0;
  const std::u16string LMultiChaine = ObtenirLanguesThreadSysteme(AOptions, LNombre);
  return LireMultiChaineLangues(LMultiChaine, LNombre, "GetThreadPreferredUILanguages");
}
}  // namespace

std::u16string EcrireMultiChaineLangues(const TypeLangues& ALangues)
{
  static constexpr char16_t Chiffres[] = u"0123456789ABCDEF";
  std::u16string LTexte;
  // Five characters per language and two for the end: 1036 and 12 give 040C, null, 000C, null,
  // null, which is 11 of the 12 reserved.
  LTexte.reserve(ALangues.size() * 5 + 2);
  for (uint16_t L : ALangues) {
    for (int LDecalage = 12; LDecalage >= 0; LDecalage -= 4)
      LTexte.push_back(Chiffres[(L >> LDecalage) & 0xF]);
    LTexte.push_back(u'\0');
  }
  if (ALangues.empty())
    LTexte.push_back(u'\0');
  LTexte.push_back(u'\0');
  return LTexte;
}

TypeLangues LireMultiChaineLangues(std::u16string_view AMultiChaine, uint32_t ANombre, std::string_view AFonction)
{
  TypeLangues LLangues;
  size_t LPosition = 0;
  // UINT32_MAX: as many as the multi-string holds (the platform's own lists).
  while (LLangues.size() < ANombre && LPosition < AMultiChaine.size() && AMultiChaine[LPosition] != u'\0') {
    const size_t LFin = AMultiChaine.find(u'\0', LPosition);
    // A missing terminator is refused like a wrong length, so the digits read below lie within the
    // view.
    if (LFin == std::u16string_view::npos || LFin - LPosition != 4)
      throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, AFonction);
    uint16_t LLangue = 0;
    for (size_t i = LPosition; i < LFin; ++i) {
      const int LChiffre = ValeurHexadecimale(AMultiChaine[i]);
      if (LChiffre < 0)
        throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, AFonction);
      // Each digit shifts the earlier ones up by four bits: 040C goes through 0, 4, 0x40 and ends
      // at 0x40C, which is 1036.
      LLangue = static_cast<uint16_t>((LLangue << 4) | LChiffre);
    }
    LLangues.push_back(LLangue);
    LPosition = LFin + 1;
  }
  // Tested before the filtering below, so an entry that is about to be dropped still counts
  // towards ANombre.
  if (ANombre != UINT32_MAX && LLangues.size() < ANombre)
    throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, AFonction);
  // Going backwards, an erase moves only entries that were already examined.
  for (size_t i = LLangues.size(); i-- > 0;)
    if (!EstLangueDeTextes(LLangues[i]))
      LLangues.erase(LLangues.begin() + static_cast<ptrdiff_t>(i));
  return LLangues;
}

void DefinirLanguesPrefereesProcessus(const TypeLangues& ALangues)
{
  TypeLangues LEtendues;
  // Repeats are left in: {1036, 12} becomes 1036, 12, 12, 12, and the merged list drops the extra
  // ones when it is read.
  for (uint16_t L : ALangues) {
    LEtendues.push_back(L);
    LEtendues.push_back(LangueNeutre(L));
  }
  {
    // The expanded list is built before the lock is taken, and both lists change under one hold of
    // it.
    std::lock_guard LVerrou(GVerrouProcessus);
    GLanguesProcessus = ALangues;
    GLanguesProcessusEtendues = std::move(LEtendues);
  }
  DefinirLanguesPrefereesThread(ALangues);
}

TypeLangues LanguesPrefereesThread() { return LireLanguesThread(MUI_LANGUAGE_ID | MUI_THREAD_LANGUAGES); }

void DefinirLanguesPrefereesThread(const TypeLangues& ALangues)
{
  std::u16string LMultiChaine = EcrireMultiChaineLangues(ALangues);
  // The platform checks what it is given as it reads it.
  (void)LireMultiChaineLangues(LMultiChaine, static_cast<uint32_t>(ALangues.size()), "SetThreadPreferredUILanguages");
  // Stored only once the check has passed, so an error leaves the thread's previous list in place.
  GMultiChaineThread = std::move(LMultiChaine);
}

TypeLangues LanguesPrefereesThreadAvecReplis()
{
  TypeLangues LFusion = LireLanguesThread(MUI_LANGUAGE_ID | MUI_MERGE_SYSTEM_FALLBACK | MUI_MERGE_USER_FALLBACK);
  if (LFusion.empty()) {
    const uint16_t LUtilisateur = LangueUtilisateurParDefaut();
    // An unknown user language, 0x0400, has neutral form 0 and leaves this list empty.
    if (LangueNeutre(LUtilisateur) != 0)
      LFusion = {LUtilisateur, LangueNeutre(LUtilisateur)};
  }
  TypeLangues LResultat;
  {
    std::lock_guard LVerrou(GVerrouProcessus);
    // Process languages come first: with {1036, 12} for the process and the thread, and 1033 for
    // the user, the result is 1036, 12, 1033, 9.
    for (uint16_t L : GLanguesProcessusEtendues)
      AjouterUneFois(LResultat, L);
  }
  for (uint16_t L : LFusion)
    AjouterUneFois(LResultat, L);
  return LResultat;
}

std::vector<std::string> NomsLanguesPrefereesThread()
{
  std::vector<std::string> LNoms;
  for (uint16_t L : LanguesPrefereesThreadAvecReplis()) {
    // The handler is inside the loop, so one unnamed language is skipped and the following ones
    // are still tried.
    try {
      std::string LNom = NomLocaleDepuisLcid(L);
      if (!LNom.empty())
        LNoms.push_back(std::move(LNom));
    } catch (const EOSError&) {
      // A language the console's table does not name.
    }
  }
  return LNoms;
}

uint16_t LangueDepuisNomLocale(std::string_view ANom)
{
  // Encoding and modifier are cut off and underscores become hyphens, so fr_FR.UTF-8 is looked up
  // as fr-FR.
  std::string LNom(ANom.substr(0, ANom.find_first_of(".@")));
  std::replace(LNom.begin(), LNom.end(), '_', '-');
  if (LNom.empty())
    return 0;
  if (const uint32_t LLcid = LcidDepuisNomLocale(LNom))
    return static_cast<uint16_t>(LLcid);
  const size_t LTiret = LNom.find('-');
  // An unknown region falls back to the language alone: for fr-XX the second lookup is fr.
  if (LTiret != std::string::npos)
    return static_cast<uint16_t>(LcidDepuisNomLocale(std::string_view(LNom).substr(0, LTiret)));
  return 0;
}

uint16_t LangueUtilisateurParDefaut()
{
  for (const char* LVariable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* LValeur = std::getenv(LVariable);
    if (!LValeur || !*LValeur)
      continue;
    std::string_view LNom(LValeur);
    // LANGUAGE may hold several entries separated by colons; fr_CA:en is read as fr_CA.
    LNom = LNom.substr(0, LNom.find(':'));
    if (LNom.empty() || LNom == "C" || LNom.starts_with("C.") || LNom == "POSIX")
      continue;
    const uint16_t LLangue = LangueDepuisNomLocale(LNom);
    // The first variable that names a locale ends the search even when the table does not know it;
    // later variables are not consulted.
    return LLangue != 0 ? LLangue : LangueUtilisateurInconnue;
  }
  return LangueFrancais;
}
