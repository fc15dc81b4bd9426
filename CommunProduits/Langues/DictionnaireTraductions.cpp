/*
 * Builds one table of texts indexed by name and by module and identifier, then picks from it the
 * text that suits the calling thread's languages. The constructor settles the list of languages
 * first, because entries get their slots from it; it then reads the source's translations, and
 * last the name maps, which tie identifiers to entries and fill French slots still undefined.
 * ChargerChaineRessource goes from name to pair, then from pair to text, and falls back on the
 * text held by the program. GVerrouDictionnaire guards the process-wide pointer, while
 * FSectionCritique guards the contents of one dictionary.
 */
#include "CommunProduits/Langues/DictionnaireTraductions.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/EntiteSgml.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Langues/DictionnaireTraductionsEssais.h"
#include "Plateforme/Systeme/DossierRessources.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
constexpr std::string_view CheminCarteNomsProgramme = "Langues/NomsRessources.drc";

const TEntitesXml& EntitesXml()
{
  static const TEntitesXml LTable;
  return LTable;
}

// Names reach FDictParCle through this folding, so two spellings that differ only in case share
// one entry. FRessourcesParNom keeps the exact case instead.
std::string CleMinuscule(std::string_view ACle) { return MinusculesLocaleUtilisateur(ACle); }

// The cast matters: where char is signed, the bytes of a UTF-8 sequence are negative and would
// pass for control characters.
bool EstEspaceOuControle(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }
bool EstControle(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

int ValeurHexa(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// A string-table text from its first character to its closing quote, escapes resolved; APosition
// ends past the quote (at the end when there is none).
std::string LireTexteTable(std::string_view ATexte, size_t& APosition)
{
  // Consecutive \x units are gathered here and converted together, since the two halves of a
  // surrogate pair mean nothing apart: \xD83D\xDE00 gives one four-byte UTF-8 character. Whatever
  // else follows must call Vider first, or the characters would come out of order.
  std::u16string LUnites;
  std::string LResultat;
  auto Vider = [&] {
    if (!LUnites.empty()) {
      LResultat += Utf16VersUtf8(LUnites);
      LUnites.clear();
    }
  };
  size_t i = APosition;
  while (i < ATexte.size() && ATexte[i] != '"') {
    const char c = ATexte[i];
    // A backslash at the very end has nothing to escape and is copied as it is.
    if (c != '\\' || i + 1 >= ATexte.size()) {
      Vider();
      LResultat.push_back(c);
      ++i;
      continue;
    }
    const char e = ATexte[i + 1];
    // Needs exactly four hexadecimal digits: \x00E9 gives 0xE9. With fewer, the general case below
    // applies and only the backslash is dropped, so \x4G gives x4G.
    if (e == 'x' && i + 5 < ATexte.size() && ValeurHexa(ATexte[i + 2]) >= 0 && ValeurHexa(ATexte[i + 3]) >= 0 &&
        ValeurHexa(ATexte[i + 4]) >= 0 && ValeurHexa(ATexte[i + 5]) >= 0) {
      // One UTF-16 unit: a character beyond the first plane comes as two in a row.
      LUnites.push_back(static_cast<char16_t>((ValeurHexa(ATexte[i + 2]) << 12) | (ValeurHexa(ATexte[i + 3]) << 8) |
                                              (ValeurHexa(ATexte[i + 4]) << 4) | ValeurHexa(ATexte[i + 5])));
      i += 6;
      continue;
    }
    Vider();
    // Any other escaped character stands for itself, which is how a quote gets into a text without
    // ending it.
    LResultat.push_back(e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e);
    i += 2;
  }
  Vider();
  APosition = i < ATexte.size() ? i + 1 : i;
  return LResultat;
}

// The process-wide dictionary. Only the main thread builds it, once; any thread reads it.
std::mutex GVerrouDictionnaire;
IPtr<TDictionnaireTraductions> GDictionnaire;
// Set before the build begins and left set if it fails: this is what stops a text asked for during
// the build from starting a second one.
std::atomic<bool> GTentativeFaite{false};
// When it holds a value, even an empty list, it replaces the program's own name maps at the next
// build.
std::optional<std::vector<TypeCarteNoms>> GCartesEssais;

// The main thread: the one the window layer named, else the process's first thread (programs
// without windows).
bool SurThreadPrincipal() { return IdThreadPrincipal() != 0 ? EstThreadPrincipal() : IdThreadSysteme() == getpid(); }

bool CommutateurNumerosPresent()
{
  // The arguments are joined and searched as one string, so the switch is also recognised inside a
  // longer argument. The case must match.
  std::string LLigne;
  for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i)
    LLigne += TLigneDeCommande::ParamStr(i) + ' ';
  return LLigne.find(CommutateurNumerosClesTraduction) != std::string::npos;
}
}  // namespace

// Has no state of its own: GetDictionnaire registers this class for finalisation, and Finaliser
// drops the process-wide reference. GTentativeFaite stays set, so a text asked for afterwards does
// not start a new build.
class TSingletonDictionnaireTraductions : public TClasseFinalisable
{
  VN_CLASSE(TSingletonDictionnaireTraductions, TClasseFinalisable)
public:
  static void Finaliser()
  {
    // Declared before the lock so that it is destroyed after it: if this was the last reference,
    // the dictionary is freed with the mutex released.
    IPtr<TDictionnaireTraductions> LDictionnaire;
    std::lock_guard LVerrou(GVerrouDictionnaire);
    LDictionnaire = std::move(GDictionnaire);
  }
};

// ---- TChaineMultilingue ----------------------------------------------------------------------

std::string TChaineMultilingue::GetTraduction(const TypeLangues& ALangues, const TypeLangues& ALanguesThread, size_t AIndiceParDefaut,
                                              bool AAjouterPrefixe) const
{
  // The single language is necessarily French, which the constructor guarantees to be in the list.
  // Its text is returned without the number prefix, even when AAjouterPrefixe is set.
  if (ALangues.size() == 1)
    return FTraductions[0];
  // A language whose slot is undefined is passed over. With the dictionary's languages {9, 12} and
  // the thread's {1033, 9, 12}, 1033 is not found, then slot 0 is used if defined, else slot 1. If
  // nothing matches, the default slot is used even when undefined, which gives an empty text.
  const std::string* LTexte = &FTraductions[AIndiceParDefaut];
  for (uint16_t LLangue : ALanguesThread) {
    auto It = std::find(ALangues.begin(), ALangues.end(), LLangue);
    if (It != ALangues.end() && FDefinies[static_cast<size_t>(It - ALangues.begin())]) {
      LTexte = &FTraductions[static_cast<size_t>(It - ALangues.begin())];
      break;
    }
  }
  return AAjouterPrefixe ? FPrefixe + *LTexte : *LTexte;
}

void TChaineMultilingue::DefinirTraduction(size_t AIndice, std::string ATexte)
{
  FTraductions[AIndice] = std::move(ATexte);
  // The flag tells a translation given as empty, which is shown empty, from one never given, which
  // lets the search go on to the next language.
  FDefinies[AIndice] = true;
}

void TChaineMultilingue::Personnaliser(size_t AIndice, IPersonnalisationTraductions& APersonnalisation, uint16_t ALangue)
{
  if (!FDefinies[AIndice])
    return;
  // The first call saves the text as read; later ones restore it before customising. A
  // customisation that appends "!" thus still gives a single "!" after two calls.
  if (FPersonnalisees[AIndice])
    FTraductions[AIndice] = FTraductionsInit[AIndice];
  else {
    FTraductionsInit[AIndice] = FTraductions[AIndice];
    FPersonnalisees[AIndice] = true;
  }
  APersonnalisation.Personnaliser(FTraductions[AIndice], ALangue);
}

// ---- TDictionnaireTraductions ----------------------------------------------------------------

TDictionnaireTraductions::TDictionnaireTraductions(const IPtr<ISourceTraductions>& ASource, const std::vector<TypeCarteNoms>& ACartes,
                                                   bool AAjouterPrefixe)
    : TObjetInterfacable(true), FAjouterPrefixe(AAjouterPrefixe)
{
  if (!ASource || !ASource->ModuleAttache())
    throw Exception(DictionnaireTraductions_RS_InstallationIncorrecte.Texte());
  // Duplicates are dropped and the order kept, because a language's position here is its slot
  // number in the entries.
  for (uint16_t LLangue : ASource->LanguesChaines())
    if (std::find(FLangues.begin(), FLangues.end(), LLangue) == FLangues.end())
      FLangues.push_back(LLangue);
  auto LDev = std::find(FLangues.begin(), FLangues.end(), LangueFrancaisNeutre);
  if (LDev == FLangues.end()) {
    FLangues.push_back(LangueFrancaisNeutre);
    FLangueDevAjoutee = true;
    // push_back may have moved the vector's storage, so the iterator is taken again. For {9, 10}
    // the list becomes {9, 10, 12} and the default index 2.
    LDev = FLangues.end() - 1;
  }
  FIndiceLangueParDefaut = static_cast<size_t>(LDev - FLangues.begin());
  // The list must not change from here on: EntreeDeCle sizes new entries from it.
  ASource->LanguesTrouvees(FLangues);
  for (size_t i = 0; i < FLangues.size(); ++i)
    if (std::optional<std::string> LOctets = ASource->Chaines(FLangues[i]))
      LireChaines(*LOctets, i);
  // Read after the translations, because a map's French text is used only where they left the
  // French slot undefined.
  for (const TypeCarteNoms& LCarte : ACartes)
    LireCarteNoms(LCarte.Octets, LCarte.Module);
}

TChaineMultilingue& TDictionnaireTraductions::EntreeDeCle(std::string_view ACle)
{
  // Creates the entry on a miss. FDictParModuleEtIdRessource keeps raw pointers to these objects,
  // so an entry must neither be erased nor replaced while the dictionary lives.
  auto [It, LNouvelle] = FDictParCle.try_emplace(CleMinuscule(ACle));
  if (LNouvelle)
    It->second = std::make_unique<TChaineMultilingue>(FLangues.size());
  return *It->second;
}

// Searches for fixed marks instead of parsing XML. From <chaine numero="12"
// cle="A_RS_B">Bonjour</chaine> it takes the prefix "12 ", the name A_RS_B and the text Bonjour,
// then goes on after the end tag. A name that comes again in the same language replaces the
// earlier text.
void TDictionnaireTraductions::LireChaines(std::string_view AOctets, size_t AIndice)
{
  const std::string LTexte = NettoyerUtf8(AOctets);
  const std::string_view T(LTexte);
  constexpr std::string_view LNumero = "numero=\"", LCle = "cle=\"", LFin = "</chaine>";
  size_t P = 0;
  while (P < T.size()) {
    // Not bounded by the element: one without a number takes the next element's.
    std::string LPrefixe;
    const size_t LPosNumero = T.find(LNumero, P);
    if (LPosNumero != std::string_view::npos) {
      const size_t LDebut = LPosNumero + LNumero.size();
      LPrefixe = std::string(T.substr(LDebut, T.find('"', LDebut) - LDebut)) + ' ';
    }
    const size_t LPosCle = T.find(LCle, P);
    if (LPosCle == std::string_view::npos)
      break;
    const size_t LDebutNom = LPosCle + LCle.size();
    const size_t LFinNom = T.find('"', LDebutNom);
    if (LFinNom == std::string_view::npos)
      break;
    const std::string LNom = DecoderEntites(T.substr(LDebutNom, LFinNom - LDebutNom), EntitesXml(), false);
    std::string LTraduction;
    // The character right after the name's closing quote decides, so cle must be the last
    // attribute. A "/" there means an element without content, whose translation is defined as
    // empty; otherwise that character is taken for the ">" and skipped.
    if (LFinNom + 1 < T.size() && T[LFinNom + 1] == '/')
      P = LFinNom + 2;
    else {
      const size_t LDebutTexte = std::min(LFinNom + 2, T.size());
      // Without an end tag the text runs to the end of the input, and P then passes the end and
      // stops the loop.
      const size_t LFinTexte = std::min(T.find(LFin, LDebutTexte), T.size());
      // Decoding comes between the two other steps: what an entity yields is not subject to
      // line-break conversion, but does count in the trimming at the edges.
      LTraduction = std::string(
        RognerMiseEnPage(DecoderEntites(ConvertirSautsDeLigneDefaut(T.substr(LDebutTexte, LFinTexte - LDebutTexte)), EntitesXml(), false)));
      P = LFinTexte + LFin.size();
    }
    TChaineMultilingue& LEntree = EntreeDeCle(LNom);
    if (LNom.find(MarqueSansPrefixe) == std::string::npos)
      LEntree.SetPrefixe(std::move(LPrefixe));
    LEntree.DefinirTraduction(AIndice, std::move(LTraduction));
  }
}

// Two cursors move through the same text: D over the #define lines, S over the string table. A
// name and its identifier come from the first, its French text, if needed, from the second.
void TDictionnaireTraductions::LireCarteNoms(std::string_view AOctets, TypeModule AModule)
{
  const std::string LTexte = DecoderCarteNoms(AOctets);
  const std::string_view T(LTexte);
  constexpr std::string_view LDefine = "#define ";
  size_t D = 0, S = 0;
  for (;;) {
    const size_t LPosDefine = T.find(LDefine, D);
    if (LPosDefine == std::string_view::npos)
      break;
    const size_t LDebutNom = LPosDefine + LDefine.size();
    const size_t LEspace = T.find(' ', LDebutNom);
    if (LEspace == std::string_view::npos)
      break;
    const std::string LNom(T.substr(LDebutNom, LEspace - LDebutNom));
    const int32_t LId = StrToInt(Trim(T.substr(LEspace + 1, 5)));
    // Checked before the cast to 16 bits, where 65536 would become 0 and designate another text.
    if (LId < 0 || LId > 0xFFFF)
      throw ERangeError(Format(Systeme_RS_ErreurInterne_S, {"#define " + LNom + " " + std::to_string(LId)}));
    // Skips the space, the five characters of the identifier and one more. After "#define A_RS_B
    // 65535" and a line feed, D lands on the next "#"; a shorter identifier must be padded so that
    // the next definition does not begin before that point.
    D = LEspace + 7;

    TChaineMultilingue& LEntree = EntreeDeCle(LNom);
    // As entries ignore case, names that differ only in case are refused here too, including
    // across two maps.
    if (LEntree.GetDejaReferencee())
      throw Exception(Format(DictionnaireTraductions_RS_CleEnDoublon_S, {LNom}));
    LEntree.SetDejaReferencee();
    const TypeModuleEtIdRessource LRessource{AModule, static_cast<uint16_t>(LId)};
    // Reached with a new name, so a failure here means that two names share one identifier within
    // a module.
    if (!FDictParModuleEtIdRessource.try_emplace(LRessource, &LEntree).second)
      throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
    FRessourcesParNom.try_emplace(LNom, LRessource);

    if (!LEntree.EstDefinie(FIndiceLangueParDefaut)) {
      // The table lists the names in the order of the definitions: read on from the last one.
      const std::string LEntete = "\t" + LNom + ",\tL\"";
      const size_t LPosTexte = T.find(LEntete, S);
      // A name missing from the table leaves S where it was, so the names after it are still
      // found; its French slot stays undefined.
      if (LPosTexte != std::string_view::npos) {
        S = LPosTexte + LEntete.size();
        const std::string LBrut = LireTexteTable(T, S);
        LEntree.DefinirTraduction(FIndiceLangueParDefaut, std::string(RognerMiseEnPage(ConvertirSautsDeLigneDefaut(LBrut))));
      }
    }
  }
}

std::optional<size_t> TDictionnaireTraductions::IndiceLangue(uint16_t ALangue) const
{
  auto It = std::find(FLangues.begin(), FLangues.end(), ALangue);
  if (It == FLangues.end())
    return std::nullopt;
  return static_cast<size_t>(It - FLangues.begin());
}

TypeLangues TDictionnaireTraductions::Langues()
{
  std::lock_guard LVerrou(FSectionCritique);
  return FLangues;
}

TypeLangues TDictionnaireTraductions::LanguesEvaluees()
{
  std::lock_guard LVerrou(FSectionCritique);
  if (FLangues.size() == 1)
    return FLangues;
  // Keeps the thread's order and only the dictionary's languages: with {9, 12} here and {1033, 9}
  // for the thread, the answer is {9}. The default language is added only when nothing matches.
  TypeLangues LEvaluees;
  for (uint16_t L : LanguesPrefereesThreadAvecReplis())
    if (IndiceLangue(L) && std::find(LEvaluees.begin(), LEvaluees.end(), L) == LEvaluees.end())
      LEvaluees.push_back(L);
  if (LEvaluees.empty())
    LEvaluees.push_back(FLangues[FIndiceLangueParDefaut]);
  return LEvaluees;
}

std::string TDictionnaireTraductions::TraductionParCle(const std::string& ACle)
{
  // Needed even for a look-up, since EntreeDeCle inserts an entry for an unknown name.
  std::lock_guard LVerrou(FSectionCritique);
  const TChaineMultilingue& LEntree = EntreeDeCle(ACle);
  return LEntree.GetTraduction(FLangues, LanguesPrefereesThreadAvecReplis(), FIndiceLangueParDefaut, FAjouterPrefixe);
}

std::string TDictionnaireTraductions::TraductionParRessource(TypeModule AModule, uint16_t AIdRessource)
{
  std::lock_guard LVerrou(FSectionCritique);
  auto It = FDictParModuleEtIdRessource.find({AModule, AIdRessource});
  if (It == FDictParModuleEtIdRessource.end())
    return {};
  // With one language GetTraduction ignores the thread's list, so it is not computed.
  return It->second->GetTraduction(FLangues, FLangues.size() == 1 ? TypeLangues{} : LanguesPrefereesThreadAvecReplis(),
                                   FIndiceLangueParDefaut, FAjouterPrefixe);
}

void TDictionnaireTraductions::PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation, uint16_t ALangue)
{
  std::lock_guard LVerrou(FSectionCritique);
  const std::optional<size_t> LIndice = IndiceLangue(ALangue);
  if (!LIndice || !APersonnalisation)
    return;
  // For 1033 the neutral language is 9. When ALangue is already neutral both indexes are equal,
  // and the second is dropped so that a text is customised once.
  std::optional<size_t> LIndiceNeutre = IndiceLangue(LangueNeutre(ALangue));
  if (LIndiceNeutre == LIndice)
    LIndiceNeutre.reset();
  for (auto& [LCle, LEntree] : FDictParCle) {
    LEntree->Personnaliser(*LIndice, *APersonnalisation, ALangue);
    if (LIndiceNeutre)
      LEntree->Personnaliser(*LIndiceNeutre, *APersonnalisation, ALangue);
  }
}

bool TDictionnaireTraductions::EstCharge()
{
  std::lock_guard LVerrou(FSectionCritique);
  return !FDictParCle.empty() && !FDictParModuleEtIdRessource.empty();
}

std::optional<TypeModuleEtIdRessource> TDictionnaireTraductions::RessourceDuNom(std::string_view ANom) const
{
  auto It = FRessourcesParNom.find(std::string(ANom));
  if (It == FRessourcesParNom.end())
    return std::nullopt;
  return It->second;
}

// ---- The process-wide dictionary -------------------------------------------------------------

IPtr<TDictionnaireTraductions> GetDictionnaire()
{
  {
    std::lock_guard LVerrou(GVerrouDictionnaire);
    if (GDictionnaire || GTentativeFaite.load())
      return GDictionnaire;
  }
  // The order of the tests matters: a call from another thread returns before the exchange, so it
  // gets nil without using up the main thread's only attempt.
  if (!SurThreadPrincipal() || GTentativeFaite.exchange(true))
    return nullptr;
  // While it is built, the texts it asks for (an exception's message) are the French ones.
  InitialiserRestrictionsApiWindows();
  try {
    // Built with GVerrouDictionnaire released: the constructor may ask for texts, which come back
    // through GetDictionnaire, and this mutex is not recursive.
    IPtr<TDictionnaireTraductions> LDictionnaire(Creer<TDictionnaireTraductions>(TServiceInscrit<ISourceTraductions>::Courant(),
                                                                                 GCartesEssais ? *GCartesEssais : CartesNomsDesModules(),
                                                                                 CommutateurNumerosPresent()));
    std::lock_guard LVerrou(GVerrouDictionnaire);
    GDictionnaire = LDictionnaire;
    TClasseFinalisable::EnregistrerFinalisation(&TSingletonDictionnaireTraductions::ClasseStatique(), cfFinalisationTardive);
    return GDictionnaire;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string ChargerChaineRessource(const TChaineRessource& AChaine)
{
  // The local reference keeps the dictionary alive across both look-ups, even if the process-wide
  // one is dropped meanwhile.
  if (IPtr<TDictionnaireTraductions> LDictionnaire = GetDictionnaire())
    if (std::optional<TypeModuleEtIdRessource> LRessource = LDictionnaire->RessourceDuNom(AChaine.Nom))
      return LDictionnaire->TraductionParRessource(LRessource->Module, LRessource->IdRessource);
  return AChaine.TexteParDefaut;
}

std::vector<TypeCarteNoms> CartesNomsDesModules()
{
  const std::string LChemin = CheminRessource(CheminCarteNomsProgramme);
  std::error_code LErreur;
  // A missing file is not an error here: the dictionary is built without pairs, EstCharge answers
  // false and VerifierDictionnaireTraductions raises at start-up.
  if (!std::filesystem::is_regular_file(LChemin, LErreur))
    return {};
  TFileStream LFlux(LChemin, fmOpenRead);
  TBytes LOctets(static_cast<size_t>(LFlux.GetSize()));
  LFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  return {TypeCarteNoms{InstanceProgramme, std::string(LOctets.begin(), LOctets.end())}};
}

void VerifierDictionnaireTraductions()
{
  IPtr<TDictionnaireTraductions> LDictionnaire = GetDictionnaire();
  if (!LDictionnaire || !LDictionnaire->EstCharge())
    throw Exception(DictionnaireTraductions_RS_InstallationIncorrecte.Texte());
}

std::string DecoderCarteNoms(std::string_view AOctets)
{
  const auto* LOctets = reinterpret_cast<const uint8_t*>(AOctets.data());
  const size_t n = AOctets.size();
  if (n >= 3 && LOctets[0] == 0xEF && LOctets[1] == 0xBB && LOctets[2] == 0xBF)
    return NettoyerUtf8(AOctets.substr(3));
  // The mask drops an odd last byte, which cannot form a UTF-16 unit: 9 bytes leave 7 after the
  // mark, of which 6 are decoded.
  if (n >= 2 && LOctets[0] == 0xFF && LOctets[1] == 0xFE)
    return TEncoding::Unicode().GetString(LOctets + 2, (n - 2) & ~size_t(1));
  if (n >= 2 && LOctets[0] == 0xFE && LOctets[1] == 0xFF)
    return TEncoding::BigEndianUnicode().GetString(LOctets + 2, (n - 2) & ~size_t(1));
  static const std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  return L1252->GetString(LOctets, n);
}

// The two ends are judged separately: a line feed and three spaces before "Bonjour " are removed,
// while its final space stays. A text of spaces alone is kept whole; one of white space with a
// line break becomes empty. The result is a view into ATexte and must be copied before that text
// goes.
std::string_view RognerMiseEnPage(std::string_view ATexte)
{
  size_t LDebut = 0;
  while (LDebut < ATexte.size() && EstEspaceOuControle(ATexte[LDebut]))
    ++LDebut;
  if (std::none_of(ATexte.begin(), ATexte.begin() + static_cast<ptrdiff_t>(LDebut), EstControle))
    LDebut = 0;
  size_t LFin = ATexte.size();
  while (LFin > LDebut && EstEspaceOuControle(ATexte[LFin - 1]))
    --LFin;
  if (std::none_of(ATexte.begin() + static_cast<ptrdiff_t>(LFin), ATexte.end(), EstControle))
    LFin = ATexte.size();
  return ATexte.substr(LDebut, LFin - LDebut);
}

// ---- Test seams ------------------------------------------------------------------------------

void OublierDictionnaireTraductionsEssais()
{
  IPtr<TDictionnaireTraductions> LDictionnaire;
  std::lock_guard LVerrou(GVerrouDictionnaire);
  LDictionnaire = std::move(GDictionnaire);
  // Lets the next call on the main thread build again; callers that still hold the former
  // dictionary keep it.
  GTentativeFaite = false;
}

// Has no effect on a dictionary already built, so it must come before the first text or be
// combined with OublierDictionnaireTraductionsEssais. An empty optional restores the program's own
// maps.
void DefinirCartesNomsEssais(std::optional<std::vector<TypeCarteNoms>> ACartes) { GCartesEssais = std::move(ACartes); }
