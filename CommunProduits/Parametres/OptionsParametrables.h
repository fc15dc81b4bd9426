#pragma once
// Declared options: debug, test and tuning switches held in plain records whose fields carry a
// DeclOption attribute (the description) and whose type carries DeclNomOptions (the set's name).
// A wrapper binds such a record, through its type descriptor, to two property trees (current
// values and defaults), so that an editor can list, change and reset every option, and so that
// the set's override file, read once at start-up, changes the process-wide record before any
// other code reads it.
//
//   VN_RESOURCESTRING(OptionsArchivage_RS_actif, "activer l'archivage");
//   VN_RESOURCESTRING(OptionsArchivage_RS_delai, "délai en minutes");
//   struct TypeOptionsArchivage { bool actif = false; int32_t delai = 30; };
//   VN_RECORD_ATTRIBUTS(TypeOptionsArchivage, (std::make_shared<DeclNomOptions>("Options Archivage")),
//                       VN_OPTION(OptionsArchivage_RS_, actif),
//                       VN_OPTION(OptionsArchivage_RS_, delai));
//   VN_JEU_OPTIONS(TypeOptionsArchivage, GOptionsArchivage, OptionsArchivageParDefaut, TOptionsWrapperArchivage,
//                  TOptionsWrapperArchivageAS);
//   // the set's .cpp
//   const TypeOptionsArchivage OptionsArchivageParDefaut{};
//   TypeOptionsArchivage GOptionsArchivage;
//   // the start-up list, then the registration for the start-up read
//   {"OptionsArchivage", &InitialiserJeuOptions<GOptionsArchivage, OptionsArchivageParDefaut>,
//    &FinaliserJeuOptions<GOptionsArchivage>},
//   EnregistrerOptionsWrapper(&TOptionsWrapperArchivage::ClasseStatique());
//
// A record bound otherwise (a test's, a copy the caller owns) derives from TOptionsWrapperRTTI
// and calls Initialiser itself.
//
// Override files live in the program's internal folder, one per set ("<name>.xml", root
// "Options", the property tree in the XML saver's form). A file that cannot be read is renamed
// aside (".invalide") and the reason goes to the options trace; it never stops the program.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/OptionsDynamiques.h"
#include "CommunProduits/Parametres/Proprietes.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Xml/Xml.h"

VN_DECLARER_EXCEPTION(EExceptionOptions, Exception);

VN_RESOURCESTRING(OptionsParametrables_RS_QuestionLecture_S,
                  "Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été compilé en mode release\r\n"
                  "et que le fichier xml ne contient pas forcément les options de production ?");
VN_RESOURCESTRING(OptionsParametrables_RS_TitreModification_SS, "Modification de %s (%s)");
VN_RESOURCESTRING(OptionsParametrables_RS_FichierMisDeCote_SSS,
                  "Le fichier d'options « %s » est illisible (%s) : il a été renommé en « %s » et les options gardent leurs valeurs.");
VN_RESOURCESTRING(OptionsParametrables_RS_FichierNonMisDeCote_SSS,
                  "Le fichier d'options « %s » est illisible (%s) et n'a pas pu être renommé : %s");
VN_RESOURCESTRING(OptionsParametrables_RS_FichierNonLu_SS, "Le fichier d'options « %s » n'a pas pu être lu : %s");
VN_RESOURCESTRING(OptionsParametrables_RS_EchecEcriture_SS, "Impossible d'enregistrer les options dans le fichier « %s » : %s");
VN_RESOURCESTRING(OptionsParametrables_RS_EchecSuppression_SS, "Impossible de supprimer le fichier d'options « %s » : %s");
VN_RESOURCESTRING(OptionsParametrables_RS_SansSaisie_S, "Aucune saisie de valeur n'est associée aux options « %s ».");
VN_RESOURCESTRING(OptionsParametrables_RS_ClasseIncorrecte_S, "La classe %s n'est pas une classe d'options instanciable.");
VN_RESOURCESTRING(OptionsParametrables_RS_IndexOption_D, "Numéro d'option hors limites (%d)");

// Root element of an override file and suffix given to a file put aside.
inline constexpr const char* RacineFichierOptions = "Options";
inline constexpr const char* SuffixeFichierOptionsInvalide = ".invalide";

// What the editor shows of an option besides its value.
class TAutreInfo
{
public:
  std::string Description;
  std::string StrDuType;  // name of the enumeration or set type; empty otherwise
  std::vector<std::string> ListeEnum;  // names of the values, lowest ordinal first
  int32_t MinEnum = 0;
};

// The value editor of the option editor.
struct IOptionSaisiesDiverses : IInterface
{
  VN_IID(IOptionSaisiesDiverses, "{32DF87D5-B3FE-4235-A270-3162E2EDA608}");
  // True when the user confirmed and AValeur took the new value. AFiche: the form to centre on (may be nil).
  virtual bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ATitre, TObject* AFiche, const std::vector<std::string>& AListeEnum,
                            int32_t AMinEnum) = 0;
};

// One declared option found in a record's descriptor.
struct TypeInfoOptionDeclaree
{
  std::string Chemin;
  std::string Description;
  int32_t Decalage = 0;  // from the start of the record, through the enclosing records
  int32_t Taille = 0;  // sets: their storage size as the binder handles it
  const TTypeInfo* TypeInfo = nullptr;
};

class TOptionsWrapper : public TObject
{
  VN_CLASSE(TOptionsWrapper, TObject)
public:
  TOptionsWrapper();
  ~TOptionsWrapper() override;

  // Binds every option in order: ARelire false writes the record and the defaults into the
  // trees and describes each option; true reads the current tree into the record.
  virtual void LierOptions(bool ARelire) = 0;

  const std::string& GetNom() const { return FNom; }
  TProprietes& Proprietes() { return *FProprietes; }
  const TProprietes& ProprietesDefaut() const { return *FProprietesDefaut; }
  // Case ignored; nil for a path that is not an option.
  const TAutreInfo* Info(const std::string& AChemin) const;
  size_t NombreInfos() const { return FInfos.size(); }
  // The option editor sets it while it shows this wrapper.
  void SetSaisies(const IPtr<IOptionSaisiesDiverses>& ASaisies) { FSaisies = ASaisies; }

  void Vider();
  void Reinitialiser();
  void AppliquerProprietes();

  std::string CheminFichier() const;
  // False when there is no file, when the user declines to read it, or when it cannot be read
  // (the file is then renamed aside and the reason traced; the record keeps its values).
  [[nodiscard]] bool LireFichier();
  // Raises EExceptionOptions with the reason when the file cannot be written; the previous file
  // is then left as it was.
  void EcrireFichier();
  // Nothing when there is no file; EExceptionOptions when it cannot be removed.
  void SupprimerFichier();
  void LireXML(xmlNode* ANoeud);
  void EcrireXML(xmlNode* ANoeud) const;

  // The editor's view, options numbered in the current tree's order (leaves by name).
  int32_t NombreOptions() const;
  void GetOption(int32_t AIndex, std::string& AChemin, TypeValeurProp& AValeur) const;
  std::string NomOption(int32_t AIndex) const;
  std::string DescriptionOption(int32_t AIndex) const;
  std::string NomTypeOption(int32_t AIndex) const;
  std::string ValeurOptionEnTexte(int32_t AIndex) const;
  bool EstValeurParDefaut(int32_t AIndex) const;
  void RemettreValeurParDefaut(int32_t AIndex);
  // Booleans are inverted at once; other values go through the value editor. Always true.
  [[nodiscard]] bool ModifierOption(int32_t AIndex, TObject* AFiche);

protected:
  // The binders: the live value, its default, and what the editor shows.
  void LierInteger(const std::string& AChemin, int32_t* AValeur, int32_t* ADefaut, const std::string& ADescription, bool ARelire);
  void LierCardinal(const std::string& AChemin, uint32_t* AValeur, uint32_t* ADefaut, const std::string& ADescription, bool ARelire);
  void LierInt64(const std::string& AChemin, int64_t* AValeur, int64_t* ADefaut, const std::string& ADescription, bool ARelire);
  void LierDouble(const std::string& AChemin, double* AValeur, double* ADefaut, const std::string& ADescription, bool ARelire);
  void LierDateTime(const std::string& AChemin, TDateTime* AValeur, TDateTime* ADefaut, const std::string& ADescription, bool ARelire);
  void LierString(const std::string& AChemin, std::string* AValeur, std::string* ADefaut, const std::string& ADescription, bool ARelire);
  void LierBoolean(const std::string& AChemin, bool* AValeur, bool* ADefaut, const std::string& ADescription, bool ARelire);
  // A one-byte enumeration described by ATypeEnum.
  void LierEnum(const std::string& AChemin, uint8_t* AValeur, uint8_t* ADefaut, const TTypeInfo* ATypeEnum, const std::string& ADescription,
                bool ARelire);
  void LierSetType(const std::string& AChemin, void* AValeur, void* ADefaut, int32_t ATaille, const TTypeInfo* ATypeEnsemble,
                   const std::string& ADescription, bool ARelire);
  void LierSet(const std::string& AChemin, void* AValeur, void* ADefaut, int32_t ATaille, const std::string& ADescription, bool ARelire);
  void AjouterGroupe(const std::string& AChemin);

  // The declared options of a record type, depth first, in declaration order.
  static std::vector<TypeInfoOptionDeclaree> DecrireOptions(const TTypeInfo* ATypeRecord);
  // Binds declared options of a record at AValeur whose defaults are at ADefaut.
  void LierOptionsDeclarees(const std::vector<TypeInfoOptionDeclaree>& AInfos, void* AValeur, void* ADefaut, bool ARelire);
  static void MettreAZero(const std::vector<TypeInfoOptionDeclaree>& AInfos, void* AValeur);
  // Applies the current tree as one change: a value of the wrong kind leaves the record as it
  // was (records that can be copied restore themselves).
  virtual void AppliquerProprietesEnBloc() { AppliquerProprietes(); }

  std::string FNom;
  std::unique_ptr<TProprietes> FProprietes;
  std::unique_ptr<TProprietes> FProprietesDefaut;
  // Path -> information, in binding order, found without regard to case.
  std::vector<std::pair<std::string, std::unique_ptr<TAutreInfo>>> FInfos;
  IPtr<IOptionSaisiesDiverses> FSaisies;

private:
  TAutreInfo& AjouterInfo(const std::string& AChemin, const std::string& ADescription);
  TypeValeurProp ValeurOption(int32_t AIndex, std::string& AChemin) const;
  void MettreDeCote(const std::string& AChemin, const std::string& ARaison) const;
};

// A wrapper over a record type T described with VN_RECORD(_ATTRIBUTS).
template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper
{
  VN_CLASSE(TOptionsWrapperRTTI<T>, TOptionsWrapper)
public:
  using TypeInfoOpt = TypeInfoOptionDeclaree;

  // Binds the live record ARecord and takes a copy of the defaults; the trees stay empty.
  void Initialiser(T* ARecord, const T& ADefauts)
  {
    FRecord = ARecord;
    FDefauts = ADefauts;
    const TTypeInfo* LType = TypeInfo<T>();
    FNom.clear();
    for (const auto& LAttribut : LType->Attributs)
      if (LAttribut && LAttribut->template Est<DeclNomOptions>())
        FNom = static_cast<const DeclNomOptions*>(LAttribut.get())->Description();
    FInfosOpt = DecrireOptions(LType);
  }
  void LierOptions(bool ARelire) override { LierOptionsDeclarees(FInfosOpt, FRecord, &FDefauts, ARelire); }

  T* Record() const { return FRecord; }
  const T& Defauts() const { return FDefauts; }
  const std::vector<TypeInfoOpt>& InfosOpt() const { return FInfosOpt; }

protected:
  // Every declared option of the live record to false, 0, an empty text or an empty set.
  void MettreRecordAZero() { MettreAZero(FInfosOpt, FRecord); }
  void AppliquerProprietesEnBloc() override
  {
    T LAvant = *FRecord;
    try {
      AppliquerProprietes();
    } catch (...) {
      *FRecord = std::move(LAvant);
      throw;
    }
  }

private:
  T* FRecord = nullptr;  // weak: the process-wide record or a copy held by the concrete wrapper
  T FDefauts{};
  std::vector<TypeInfoOpt> FInfosOpt;
};

// One option of a set's record: its description is the resource string named after the field,
// Prefixe being what comes before the field's name ("OptionsArchivage_RS_", or
// "OptionsArchivage_RS_purge_" inside the group "purge"). A field that is a group takes no
// description: VN_CHAMP(purge).
#define VN_OPTION(Prefixe, Champ) VN_CHAMP(Champ, std::make_shared<DeclOption>(Prefixe##Champ.Texte()))

// The wrapper of a set compiled into the program: binds the process-wide working record ARecord,
// with the set's declared defaults ADefauts. It adds no class descriptor: the set's own class
// (VN_JEU_OPTIONS) gives the name that registration, the managed servers' lists and the editor
// go by, and its parent class is TOptionsWrapperRTTI<T>, as for any other record's wrapper.
template <class T, T* ARecord, const T* ADefauts>
class TOptionsWrapperJeu : public TOptionsWrapperRTTI<T>
{
protected:
  TOptionsWrapperJeu() { this->Initialiser(ARecord, *ADefauts); }
};

// The private-copy wrapper of such a set: a copy of its own, zero-filled until a managed
// server's values are read into it, so that nothing of this process's record shows through;
// the defaults column stays the declared one.
template <class T, const T* ADefauts>
class TOptionsWrapperJeuAS : public TOptionsWrapperRTTI<T>
{
public:
  const T& Copie() const { return FCopie; }

protected:
  TOptionsWrapperJeuAS()
  {
    this->Initialiser(&FCopie, *ADefauts);
    this->MettreRecordAZero();
  }

private:
  T FCopie;
};

// Declares a set compiled into the program, after its record's descriptor: the declared defaults
// Defauts (constant) and the working record Record, which the set's .cpp defines; the module's
// start-up sets Record to the defaults, the set's override file then overrides it, and any code
// of the main thread reads it directly. Then the named classes of its wrappers, each with its
// class descriptor: Wrapper over Record and, for a set that managed servers have, the private
// copy WrapperAS.
#define VN_JEU_OPTIONS(TypeRecord, Record, Defauts, Wrapper, ...)          \
  extern const TypeRecord Defauts;                                         \
  extern TypeRecord Record;                                                \
  __VA_OPT__(VN_OPTIONS_WRAPPER_AS_(TypeRecord, Defauts, __VA_ARGS__);)    \
  class Wrapper : public TOptionsWrapperJeu<TypeRecord, &Record, &Defauts> \
  {                                                                        \
    VN_CLASSE(Wrapper, TOptionsWrapperRTTI<TypeRecord>)                    \
  }
#define VN_OPTIONS_WRAPPER_AS_(TypeRecord, Defauts, WrapperAS)        \
  class WrapperAS : public TOptionsWrapperJeuAS<TypeRecord, &Defauts> \
  {                                                                   \
    VN_CLASSE(WrapperAS, TOptionsWrapperRTTI<TypeRecord>)             \
  }

// A set's module: at start-up the working record takes the declared defaults, before anything
// reads it or the override file changes it; at shut-down it gives back what its texts hold.
template <auto& ARecord, const auto& ADefauts>
void InitialiserJeuOptions()
{
  static_assert(std::is_same_v<std::remove_cvref_t<decltype(ARecord)>, std::remove_cvref_t<decltype(ADefauts)>>,
                "the defaults of another set");
  ARecord = ADefauts;
}
template <auto& ARecord>
void FinaliserJeuOptions()
{
  ARecord = std::remove_cvref_t<decltype(ARecord)>{};
}

// The start-up read: the classes of the process-wide wrappers whose override files are read
// once, in registration order, by the start-up hook of the application object.
void EnregistrerOptionsWrapper(const TClasse* AClasse);
const std::vector<const TClasse*>& ClassesOptionsWrapperEnregistrees();
void LireOptionsAuDemarrage();
// Module start-up: the self-test record takes its defaults and LireOptionsAuDemarrage is chained
// into the application's start-up hook.
void InitialiserOptionsParametrables();

// The program's internal folder, computed on first use and kept; forgotten for a program (or
// a test) that moves its data root.
void OublierRepertoireOptions();

// Where the problems met with override files are reported: standard error, or a test's
// reporter (OptionsParametrablesEssais.h).
using TTraceOptions = void (*)(const std::string& ATexte);
void TracerOptions(const std::string& ATexte);

// ---- The self-test set, bound by hand with one option of each binder ----------------------

VN_ENUMERATION(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept);
using TypeSetOfPourTest = TEnsemble<TypeEnumPourTest>;

struct TypeTestOptionsParametrables
{
  bool NotreBool = false;
  int32_t NotreInt = 3;
  std::string MaChaine = "Yep";
  TypeEnumPourTest MonEnum = Deux;
  std::array<uint8_t, 27> MesSemaines{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};  // 1 to 52
  uint32_t UnCardinal = 1500;
  int64_t UnInt64 = 99999999999;
  double UnDouble = 3.141592653589793;
  TypeSetOfPourTest TonSetOfType{Un, Quatre};
  std::array<uint8_t, 4> TonSetOfNonType{0x0E, 0x03, 0x00, 0x00};  // 1, 2, 3, 8, 9
  TDateTime UneDate = 37200.0;  // 5 November 2001
};

extern const TypeTestOptionsParametrables TestOptionsParametrablesParDefaut;
extern TypeTestOptionsParametrables GTestOptionsParametrables;
void InitialiserTestOptionsParametrables();

// Shown by the option editor's example button; never registered for the start-up read.
class TOptionsWrapperTest : public TOptionsWrapper
{
  VN_CLASSE(TOptionsWrapperTest, TOptionsWrapper)
public:
  TOptionsWrapperTest();
  void LierOptions(bool ARelire) override;

private:
  TypeTestOptionsParametrables FDefauts;
};
