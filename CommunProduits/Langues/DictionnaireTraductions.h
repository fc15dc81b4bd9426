#pragma once
// The translation dictionary: the texts of every resource string in each language of the
// language module, chosen for the calling thread's preferred languages.
//
//   std::string LTexte = ChargerChaineRessource(Fiche_ChoixLangue_RS_Caption);   // what Texte() asks
//   IPtr<IDictionnaireTraductions> LDictionnaire = GetDictionnaire();          // nil: French texts
//
// It is built once, at the first text asked on the main thread, from two sources: the module's
// "CHAINES" translations by name (ISourceTraductions), and the name map of the program, made by
// the build from the VN_RESOURCESTRING declarations, which ties each name to its 16-bit
// identifier and French text. French (12, the language of the code) is always one of its
// languages: when the module does not translate into 12, the name map's texts are the 12 ones.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Fondation/LanguesPreferees.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Langues/SourceTraductions.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(DictionnaireTraductions_RS_InstallationIncorrecte,
                  "Installation incorrecte : impossible de charger le module de ressources.");
VN_RESOURCESTRING(DictionnaireTraductions_RS_CleEnDoublon_S, "La clé de traduction %s est en doublon.");

// A module instance: the program itself is the only module of this system.
using TypeModule = uintptr_t;
inline constexpr TypeModule InstanceProgramme = 1;

// Names that never get a number prefix (texts built from parts, codes read by the program).
inline constexpr std::string_view MarqueSansPrefixe = "_RS_SP_";
// The switch that prefixes every text with its translation number (for the translators).
inline constexpr std::string_view CommutateurNumerosClesTraduction = "-NumerosClesTraduction";

struct TypeModuleEtIdRessource
{
  TypeModule Module = 0;
  uint16_t IdRessource = 0;
  bool operator==(const TypeModuleEtIdRessource&) const = default;
};

template <>
struct std::hash<TypeModuleEtIdRessource>
{
  size_t operator()(const TypeModuleEtIdRessource& A) const noexcept
  {
    return std::hash<uint64_t>()((uint64_t(A.Module) << 16) ^ A.IdRessource);
  }
};

// A name map: the text of a module's "DRC" resource (a byte-order mark, else Windows-1252).
struct TypeCarteNoms
{
  TypeModule Module = InstanceProgramme;
  std::string Octets;
};

struct IPersonnalisationTraductions : IInterface
{
  VN_IID(IPersonnalisationTraductions, "{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
  // Changes the text in place; ALangue is the language the customisation was asked for.
  virtual void Personnaliser(std::string& ATexte, uint16_t ALangue) = 0;
};

struct IDictionnaireTraductions : IInterface
{
  VN_IID(IDictionnaireTraductions, "{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
  virtual TypeLangues Langues() = 0;
  // The languages in the order a text is looked for in, for the calling thread.
  virtual TypeLangues LanguesEvaluees() = 0;
  // A name without entry gives an empty text (and an empty entry under that name).
  virtual std::string TraductionParCle(const std::string& ACle) = 0;
  // Empty when no name map lists the pair.
  virtual std::string TraductionParRessource(TypeModule AModule, uint16_t AIdRessource) = 0;
  // Customises the given texts of a language (and of its neutral language when that one is
  // another language of the dictionary), always from the texts as first read.
  virtual void PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation, uint16_t ALangue) = 0;
  // True when both the translations and the name maps gave entries.
  virtual bool EstCharge() = 0;
};

// The texts of one resource-string name, one slot per language of the dictionary.
class TChaineMultilingue
{
public:
  explicit TChaineMultilingue(size_t ANombreLangues)
      : FTraductions(ANombreLangues), FDefinies(ANombreLangues), FTraductionsInit(ANombreLangues), FPersonnalisees(ANombreLangues)
  {}

  // ALangues: the dictionary's; ALanguesThread: the thread's preferred ones with their fallbacks.
  std::string GetTraduction(const TypeLangues& ALangues, const TypeLangues& ALanguesThread, size_t AIndiceParDefaut,
                            bool AAjouterPrefixe) const;
  void DefinirTraduction(size_t AIndice, std::string ATexte);
  bool EstDefinie(size_t AIndice) const { return FDefinies[AIndice]; }
  const std::string& Traduction(size_t AIndice) const { return FTraductions[AIndice]; }
  void Personnaliser(size_t AIndice, IPersonnalisationTraductions& APersonnalisation, uint16_t ALangue);

  const std::string& GetPrefixe() const { return FPrefixe; }
  void SetPrefixe(std::string APrefixe) { FPrefixe = std::move(APrefixe); }
  bool GetDejaReferencee() const { return FDejaReferencee; }
  void SetDejaReferencee() { FDejaReferencee = true; }

private:
  std::vector<std::string> FTraductions;
  std::vector<bool> FDefinies;
  std::vector<std::string> FTraductionsInit;
  std::vector<bool> FPersonnalisees;
  std::string FPrefixe;
  bool FDejaReferencee = false;
};

class TDictionnaireTraductions : public TObjetInterfacable, public IDictionnaireTraductions
{
  VN_CLASSE(TDictionnaireTraductions, TObjetInterfacable, IDictionnaireTraductions)
public:
  // Reads the source's translations, then each name map in order. Raises the installation
  // message without a source or an attached module, "La clé de traduction %s est en doublon."
  // for a name that two definitions give, "Doublons non autorisés" for a pair given twice, and
  // the readers' errors (an unknown entity, an identifier that is not a number).
  TDictionnaireTraductions(const IPtr<ISourceTraductions>& ASource, const std::vector<TypeCarteNoms>& ACartes, bool AAjouterPrefixe);

  TypeLangues Langues() override;
  TypeLangues LanguesEvaluees() override;
  std::string TraductionParCle(const std::string& ACle) override;
  std::string TraductionParRessource(TypeModule AModule, uint16_t AIdRessource) override;
  void PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation, uint16_t ALangue) override;
  bool EstCharge() override;

  // The pair that a name map gives a name (exact case), which the resource-string loader asks
  // for; nothing for a name that no map lists. Fixed once built: read without the lock.
  std::optional<TypeModuleEtIdRessource> RessourceDuNom(std::string_view ANom) const;
  bool GetLangueDevAjoutee() const { return FLangueDevAjoutee; }
  bool GetAjouterPrefixe() const { return FAjouterPrefixe; }

private:
  TChaineMultilingue& EntreeDeCle(std::string_view ACle);
  void LireChaines(std::string_view AOctets, size_t AIndice);
  void LireCarteNoms(std::string_view AOctets, TypeModule AModule);
  std::optional<size_t> IndiceLangue(uint16_t ALangue) const;

  std::recursive_mutex FSectionCritique;
  TypeLangues FLangues;
  bool FLangueDevAjoutee = false;
  size_t FIndiceLangueParDefaut = 0;
  std::unordered_map<std::string, std::unique_ptr<TChaineMultilingue>> FDictParCle;
  std::unordered_map<TypeModuleEtIdRessource, TChaineMultilingue*> FDictParModuleEtIdRessource;
  std::unordered_map<std::string, TypeModuleEtIdRessource> FRessourcesParNom;
  bool FAjouterPrefixe = false;
};

// The process-wide dictionary; nil before the first attempt on the main thread, during it, and
// for ever after a failed one (the program then runs in French and stops at start).
IPtr<TDictionnaireTraductions> GetDictionnaire();
// The text of a resource string: the dictionary's when it exists and a name map lists the name,
// else the program's own French text.
std::string ChargerChaineRessource(const TChaineRessource& AChaine);
// The name maps of the program's modules: the program's own, from its resources.
std::vector<TypeCarteNoms> CartesNomsDesModules();
// The start-up check chained into the application's start-up hook: raises the installation
// message when there is no dictionary or it read nothing.
void VerifierDictionnaireTraductions();

// The text of a name map's string table, from the byte-order mark (UTF-8, UTF-16) or as
// Windows-1252, in UTF-8.
std::string DecoderCarteNoms(std::string_view AOctets);
// Trims the layout around a translation: a run of white space at either end goes when it holds a
// line break or another control character, so that a text's own edge spaces stay.
std::string_view RognerMiseEnPage(std::string_view ATexte);
