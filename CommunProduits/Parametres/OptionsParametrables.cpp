/*
 * Links the fields of an options record to two property trees, one of current values and one of
 * defaults, and moves them to and from an XML file and an editor. Everything passes through
 * LierOptions, which a wrapper class supplies: with ARelire false it fills both trees from the
 * records, with true it copies the value tree back into the working record. A tree must therefore
 * be filled before a file is read over it or an option is asked for by index. Editing changes the
 * tree alone, until AppliquerProprietes carries it to the record.
 */
#include "CommunProduits/Parametres/OptionsParametrables.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "CommunProduits/Fondation/EncodageSetOf.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/OptionsParametrablesEssais.h"
#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/InfoEnsemble.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Filled by EnregistrerOptionsWrapper and emptied by LireOptionsAuDemarrage. The pointers are not
// owned.
std::vector<const TClasse*> GClassesEnregistrees;
std::string GRepertoireOptions;  // computed on first use

void TraceParDefaut(const std::string& ATexte) { std::cerr << ATexte << '\n'; }
// Never null: InstallerTraceOptions puts the default back when it is given null, which is why
// TracerOptions calls it without a test.
TTraceOptions GTrace = &TraceParDefaut;

// Paths are compared without regard to case, so two options whose paths differ only in case would
// be the same option to Info.
bool MemesChemins(const std::string& A, const std::string& B) { return MinusculesInvariantes(A) == MinusculesInvariantes(B); }

// A value of the tree that a one-byte enumeration or a set is read from must be of that kind:
// the tree's own readers of these kinds take any value.
void VerifierGenre(const TProprietes& AProps, const std::string& AChemin, TypeTypeProp AAttendu)
{
  // A path that is absent passes without error, and the bind that follows deals with it. Only a
  // value that is present and of another kind raises, for example a text where an enumeration
  // expects tvInteger.
  TypeValeurProp LValeur;
  if (AProps.Get(AChemin, LValeur) && LValeur.TypeProp != AAttendu)
    throw EExceptionProprieteTypeMismatch(Proprietes_RS_TypeMismatch_DD, {static_cast<int>(AAttendu), static_cast<int>(LValeur.TypeProp)});
}

const char* NomGenreValeur(TypeTypeProp AGenre)
{
  // Without a default branch, the compiler can point out a kind added to the enumeration but not
  // named here. A value outside the list falls through to the empty text.
  switch (AGenre) {
    case tvInteger: return "Integer";
    case tvCardinal: return "Cardinal";
    case tvInt64: return "Int64";
    case tvDouble: return "Double";
    case tvString: return "STRING";
    case tvBoolean: return "Boolean";
    case tvProprietes: return "Proprietes";
    case tvSet: return "Set";
    case tvBlob: return "Blob";
    case tvTDateTime: return "TDateTime";
  }
  return "";
}

void RemplirEnumeration(TAutreInfo& AInfo, const TTypeInfo* AType)
{
  // With no type there are no names, and the option is then shown without them.
  if (!AType)
    return;
  // MinEnum is the ordinal of the first name in ListeEnum, so a value's name is at index value
  // minus MinEnum. In an enumeration starting at 1, value 3 is at index 2.
  AInfo.MinEnum = static_cast<int32_t>(AType->MinValue);
  AInfo.ListeEnum = AType->NomsValeurs;
}

// How a field of a record is bound, from its descriptor.
enum TypeLiaison : uint8_t { tlAucune, tlBoolean, tlCardinal, tlInteger, tlString, tlEnum, tlSet, tlDateTime, tlInt64 };

// Chooses the binder for a field: exact types are matched first by descriptor identity, and the
// rest by kind and size. The size tests matter because LierOptionsDeclarees casts the field's
// address to the binder's pointer type, so a wrong match would read or write the wrong number of
// bytes.
TypeLiaison LiaisonDe(const TypeInfoOptionDeclaree& AInfo)
{
  const TTypeInfo* T = AInfo.TypeInfo;
  if (!T)
    return tlAucune;
  if (T == TypeInfo<bool>())
    return tlBoolean;
  if (T == TypeInfo<uint32_t>())
    return tlCardinal;
  if (T == TypeInfo<int32_t>())
    return tlInteger;
  if (T == TypeInfo<std::string>())
    return tlString;
  switch (T->Kind) {
    // LierEnum works through a uint8_t pointer, so only one-byte enumerations qualify.
    case tkEnumeration: return T->Taille == 1 ? tlEnum : tlAucune;
    case tkSet: return AInfo.Taille > 0 ? tlSet : tlAucune;
    // An 8-byte float counts as a date here. LierDouble is thus never reached from descriptors,
    // only from a hand-written LierOptions.
    case tkFloat: return T->Taille == sizeof(double) ? tlDateTime : tlAucune;
    // Unsigned 64-bit fields are left out because LierInt64 handles signed values, which cannot
    // hold the upper half of the unsigned range.
    case tkInt64: return T->Taille == sizeof(int64_t) && T->EstSigne() ? tlInt64 : tlAucune;
    default: return tlAucune;
  }
}

// Walks the record depth first, adding up offsets and path segments. A group at offset 8 with an
// option at offset 4 inside it gives one entry at offset 12, counted from the start of the
// outermost record.
void DecrireRecord(const TTypeInfo* AType, const std::string& APrefixe, int32_t APosition, std::vector<TypeInfoOptionDeclaree>& AInfos)
{
  for (const TChampRecord& LChamp : AType->Champs) {
    const TTypeInfo* LType = LChamp.TypeInfo();
    if (!LType)
      continue;
    const int32_t LPosition = APosition + static_cast<int32_t>(LChamp.Offset);
    int32_t LTaille = static_cast<int32_t>(LType->Taille);
    // Never more bytes than the field holds, whatever the rounding says.
    if (LType->Kind == tkSet)
      LTaille = std::min(TailleTypeEnsemble(LType, true), LTaille);
    // Only a field with a DeclOption attribute gets an entry; other fields are passed over
    // silently.
    for (const auto& LAttribut : LChamp.Attributs)
      if (LAttribut && LAttribut->Est<DeclOption>())
        AInfos.push_back(
          {APrefixe + LChamp.Nom, static_cast<const DeclOption*>(LAttribut.get())->Description(), LPosition, LTaille, LType});
    // The descent does not depend on the attribute, so a group without a description still yields
    // the options inside it.
    if (LType->Kind == tkRecord)
      DecrireRecord(LType, APrefixe + LChamp.Nom + SeparateurProprietes, LPosition, AInfos);
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------

TOptionsWrapper::TOptionsWrapper() : FProprietes(std::make_unique<TProprietes>()), FProprietesDefaut(std::make_unique<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

// Gives null for a path without an entry, such as a group made by AjouterGroupe, so callers must
// test the result. When a path was added twice, the first entry is returned.
const TAutreInfo* TOptionsWrapper::Info(const std::string& AChemin) const
{
  for (const auto& [LChemin, LInfo] : FInfos)
    if (MemesChemins(LChemin, AChemin))
      return LInfo.get();
  return nullptr;
}

// Each entry sits in its own heap object, so the returned reference stays valid while FInfos grows
// and ends only with Vider.
TAutreInfo& TOptionsWrapper::AjouterInfo(const std::string& AChemin, const std::string& ADescription)
{
  auto LInfo = std::make_unique<TAutreInfo>();
  LInfo->Description = ADescription;
  FInfos.emplace_back(AChemin, std::move(LInfo));
  return *FInfos.back().second;
}

// The two trees and the descriptions are emptied together because they are matched by path. The
// record itself is not touched.
void TOptionsWrapper::Vider()
{
  FProprietes->Vider();
  FProprietesDefaut->Vider();
  FInfos.clear();
}

void TOptionsWrapper::Reinitialiser()
{
  // Needed before filling: the binders append their descriptions without looking for an existing
  // one, so a second fill would double every entry.
  Vider();
  LierOptions(false);
}

void TOptionsWrapper::AppliquerProprietes() { LierOptions(true); }

// ---- Binders ---------------------------------------------------------------------------------

namespace
{
template <class V>
void LierValeur(TProprietes& ACourantes, TProprietes& ADefauts, const std::string& AChemin, V* AValeur, V* ADefaut, bool ARelire)
{
  // The direction is seen from the tree: sEcrire puts the field's value into it, sLire takes the
  // tree's value back into the field.
  ACourantes.Lier(AChemin, *AValeur, ARelire ? sLire : sEcrire);
  // Defaults are written only while filling, so a re-read neither changes them nor looks at
  // ADefaut.
  if (!ARelire)
    ADefauts.Lier(AChemin, *ADefaut, sEcrire);
}
}  // namespace

void TOptionsWrapper::LierInteger(const std::string& AChemin, int32_t* AValeur, int32_t* ADefaut, const std::string& ADescription,
                                  bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  // The description is recorded on the first pass only; a re-read finds it already in FInfos. The
  // other binders follow the same rule.
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierCardinal(const std::string& AChemin, uint32_t* AValeur, uint32_t* ADefaut, const std::string& ADescription,
                                   bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierInt64(const std::string& AChemin, int64_t* AValeur, int64_t* ADefaut, const std::string& ADescription,
                                bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierDouble(const std::string& AChemin, double* AValeur, double* ADefaut, const std::string& ADescription,
                                 bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierDateTime(const std::string& AChemin, TDateTime* AValeur, TDateTime* ADefaut, const std::string& ADescription,
                                   bool ARelire)
{
  // Has its own tree call instead of going through LierValeur, which keeps a date distinct from a
  // plain double: the editor formats the two differently.
  FProprietes->LierDateTime(AChemin, *AValeur, ARelire ? sLire : sEcrire);
  if (!ARelire) {
    FProprietesDefaut->LierDateTime(AChemin, *ADefaut, sEcrire);
    AjouterInfo(AChemin, ADescription);
  }
}

void TOptionsWrapper::LierString(const std::string& AChemin, std::string* AValeur, std::string* ADefaut, const std::string& ADescription,
                                 bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierBoolean(const std::string& AChemin, bool* AValeur, bool* ADefaut, const std::string& ADescription, bool ARelire)
{
  LierValeur(*FProprietes, *FProprietesDefaut, AChemin, AValeur, ADefaut, ARelire);
  if (!ARelire)
    AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::LierEnum(const std::string& AChemin, uint8_t* AValeur, uint8_t* ADefaut, const TTypeInfo* ATypeEnum,
                               const std::string& ADescription, bool ARelire)
{
  if (ARelire) {
    // Checked before the bind, because the tree's enumeration reader would accept a value of any
    // kind and turn it into a byte.
    VerifierGenre(*FProprietes, AChemin, tvInteger);
    FProprietes->LierEnum(AChemin, *AValeur, sLire);
    return;
  }
  FProprietes->LierEnum(AChemin, *AValeur, sEcrire);
  FProprietesDefaut->LierEnum(AChemin, *ADefaut, sEcrire);
  TAutreInfo& LInfo = AjouterInfo(AChemin, ADescription);
  // Without a type the option still works, but it has no type name and no list of names to offer
  // in the editor.
  if (ATypeEnum) {
    LInfo.StrDuType = ATypeEnum->Nom;
    RemplirEnumeration(LInfo, ATypeEnum);
  }
}

void TOptionsWrapper::LierSetType(const std::string& AChemin, void* AValeur, void* ADefaut, int32_t ATaille, const TTypeInfo* ATypeEnsemble,
                                  const std::string& ADescription, bool ARelire)
{
  LierSet(AChemin, AValeur, ADefaut, ATaille, ADescription, ARelire);
  // On a re-read LierSet adds no description, so the last entry of FInfos would belong to some
  // other option. Leaving here protects that entry.
  if (ARelire || !ATypeEnsemble)
    return;
  // Relies on LierSet having just appended this option's entry as the last one; nothing may be
  // added between the two.
  TAutreInfo& LInfo = *FInfos.back().second;
  LInfo.StrDuType = ATypeEnsemble->Nom;
  // The names come from the element type, since a set type itself has no value names.
  RemplirEnumeration(LInfo, ATypeEnsemble->Element());
}

// Treats the set as ATaille raw bytes at the given address, so the size must match the field
// exactly. Used directly, it records no names, and the editor then shows the set in its encoded
// form.
void TOptionsWrapper::LierSet(const std::string& AChemin, void* AValeur, void* ADefaut, int32_t ATaille, const std::string& ADescription,
                              bool ARelire)
{
  if (ARelire) {
    VerifierGenre(*FProprietes, AChemin, tvSet);
    FProprietes->LierSet(AChemin, AValeur, ATaille, sLire);
    return;
  }
  FProprietes->LierSet(AChemin, AValeur, ATaille, sEcrire);
  FProprietesDefaut->LierSet(AChemin, ADefaut, ATaille, sEcrire);
  AjouterInfo(AChemin, ADescription);
}

void TOptionsWrapper::AjouterGroupe(const std::string& AChemin)
{
  // Each tree receives its own new node, because a node belongs to the tree that holds it. The
  // existence test makes the call harmless on a re-read, when replacing the group would drop the
  // values just loaded.
  for (TProprietes* LArbre : {FProprietes.get(), FProprietesDefaut.get()})
    if (!LArbre->ProprieteExiste(AChemin))
      LArbre->Ajouter(AChemin, TypeValeurProp(std::make_unique<TProprietes>()));
}

std::vector<TypeInfoOptionDeclaree> TOptionsWrapper::DecrireOptions(const TTypeInfo* ATypeRecord)
{
  std::vector<TypeInfoOptionDeclaree> LInfos;
  // A null type or one that is not a record gives an empty list rather than an error.
  if (ATypeRecord && ATypeRecord->Kind == tkRecord)
    DecrireRecord(ATypeRecord, std::string(), 0, LInfos);
  return LInfos;
}

// The offsets in AInfos are counted from the start of the described record, so AValeur and ADefaut
// must both point to objects of exactly that type. The same offset is applied to both, which keeps
// each value paired with its own default.
void TOptionsWrapper::LierOptionsDeclarees(const std::vector<TypeInfoOptionDeclaree>& AInfos, void* AValeur, void* ADefaut, bool ARelire)
{
  for (const TypeInfoOptionDeclaree& LInfo : AInfos) {
    void* V = static_cast<uint8_t*>(AValeur) + LInfo.Decalage;
    void* D = static_cast<uint8_t*>(ADefaut) + LInfo.Decalage;
    const std::string& P = LInfo.Chemin;
    const std::string& T = LInfo.Description;
    switch (LiaisonDe(LInfo)) {
      case tlBoolean: LierBoolean(P, static_cast<bool*>(V), static_cast<bool*>(D), T, ARelire); break;
      case tlCardinal: LierCardinal(P, static_cast<uint32_t*>(V), static_cast<uint32_t*>(D), T, ARelire); break;
      case tlInteger: LierInteger(P, static_cast<int32_t*>(V), static_cast<int32_t*>(D), T, ARelire); break;
      case tlString: LierString(P, static_cast<std::string*>(V), static_cast<std::string*>(D), T, ARelire); break;
      case tlEnum: LierEnum(P, static_cast<uint8_t*>(V), static_cast<uint8_t*>(D), LInfo.TypeInfo, T, ARelire); break;
      case tlSet: LierSetType(P, V, D, LInfo.Taille, LInfo.TypeInfo, T, ARelire); break;
      case tlDateTime: LierDateTime(P, static_cast<TDateTime*>(V), static_cast<TDateTime*>(D), T, ARelire); break;
      case tlInt64: LierInt64(P, static_cast<int64_t*>(V), static_cast<int64_t*>(D), T, ARelire); break;
      case tlAucune: break;  // a type the wrappers do not bind has no entry
    }
  }
}

// Writes zeros, not defaults: a field declared with 20 becomes 0. Only the described options that
// have a binding are touched, and the rest of the record keeps its content.
void TOptionsWrapper::MettreAZero(const std::vector<TypeInfoOptionDeclaree>& AInfos, void* AValeur)
{
  for (const TypeInfoOptionDeclaree& LInfo : AInfos) {
    void* V = static_cast<uint8_t*>(AValeur) + LInfo.Decalage;
    switch (LiaisonDe(LInfo)) {
      case tlBoolean: *static_cast<bool*>(V) = false; break;
      case tlCardinal: *static_cast<uint32_t*>(V) = 0; break;
      case tlInteger: *static_cast<int32_t*>(V) = 0; break;
      // A string is emptied through its own method, as overwriting its bytes would destroy its
      // internal pointers.
      case tlString: static_cast<std::string*>(V)->clear(); break;
      case tlEnum: *static_cast<uint8_t*>(V) = 0; break;
      case tlSet: std::memset(V, 0, static_cast<size_t>(LInfo.Taille)); break;
      case tlDateTime: *static_cast<TDateTime*>(V) = 0; break;
      case tlInt64: *static_cast<int64_t*>(V) = 0; break;
      case tlAucune: break;
    }
  }
}

// ---- Files -----------------------------------------------------------------------------------

std::string TOptionsWrapper::CheminFichier() const
{
  // The folder is looked up once and then shared by all wrappers, until OublierRepertoireOptions
  // clears it.
  if (GRepertoireOptions.empty())
    GRepertoireOptions = RepertoireInterneApplication();
  // Nothing is put between the folder and the name, so the folder text must end with its
  // separator. A wrapper named Test reads and writes Test.xml.
  return GRepertoireOptions + FNom + ".xml";
}

void OublierRepertoireOptions() { GRepertoireOptions.clear(); }

void TOptionsWrapper::MettreDeCote(const std::string& AChemin, const std::string& ARaison) const
{
  // Kept for whoever wants to see what was wrong with it; the run goes on with the values in force.
  const std::string LDeCote = AChemin + SuffixeFichierOptionsInvalide;
  std::error_code LErreur;
  // The error_code form keeps a failed rename from raising: it is traced, and the caller goes on
  // as for any refused file. A file set aside earlier under the same name is replaced.
  std::filesystem::rename(AChemin, LDeCote, LErreur);
  if (LErreur)
    TracerOptions(Format(OptionsParametrables_RS_FichierNonMisDeCote_SSS.Texte(), {AChemin, ARaison, LErreur.message()}));
  else
    TracerOptions(Format(OptionsParametrables_RS_FichierMisDeCote_SSS.Texte(), {AChemin, ARaison, LDeCote}));
}

// True only when the file was read and applied. A file that is missing, declined by the user,
// unreadable or invalid gives false, and only an invalid one is set aside.
bool TOptionsWrapper::LireFichier()
{
  const std::string LChemin = CheminFichier();
  std::error_code LErreur;
  // With the error_code form, a path that cannot be examined counts as having no file instead of
  // raising.
  if (!std::filesystem::is_regular_file(LChemin, LErreur))
    return false;
  // A program started by hand may not be meant to run with test options.
  if (TLigneDeCommande::ParamCount() == 0 &&
      MessageBoxSimple("", Format(OptionsParametrables_RS_QuestionLecture_S.Texte(), {ClassName()}), MB_YESNO | MB_ICONERROR) != IDYES)
    return false;

  // Binary mode hands the bytes to the XML parser unchanged, with no conversion of line ends.
  std::ifstream LFichier(LChemin, std::ios::binary);
  std::vector<uint8_t> LOctets((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  // Catches a file that could not be opened: the stream has failed without reaching its end. The
  // content is not known to be wrong, so the file is left in place.
  if (!LFichier && !LFichier.eof()) {
    TracerOptions(Format(OptionsParametrables_RS_FichierNonLu_SS.Texte(), {LChemin, std::string(std::strerror(errno))}));
    return false;
  }
  // Closed before any MettreDeCote, because Windows normally refuses to rename a file that is
  // still open.
  LFichier.close();

  // A parse failure comes back as a result with a message, not as an exception, so it is handled
  // here ahead of the try block.
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(LOctets.data(), LOctets.size());
  if (!LLu) {
    MettreDeCote(LChemin, LLu.Message());
    return false;
  }
  // The document is moved into a local that outlives the reading, since the node given to LireXML
  // belongs to it.
  TDocumentXml LDocument = std::move(LLu).Valeur();
  try {
    // Two steps in this order: the XML goes into the tree, then the tree into the record. An error
    // in the first step leaves the record as it was.
    TSauvegardeurXML::LireXML(*FProprietes, LDocument.Racine());
    AppliquerProprietesEnBloc();
  } catch (const EExceptionPropriete& E) {
    // An unknown element, a value of another kind than its option: the whole file is refused.
    MettreDeCote(LChemin, E.Message);
    return false;
  } catch (const EConvertError& E) {
    MettreDeCote(LChemin, E.Message);
    return false;
  } catch (const EListError& E) {
    // The same option twice.
    MettreDeCote(LChemin, E.Message);
    return false;
  }
  return true;
}

// Saves the value tree, not the record. If the program changed the record directly, Reinitialiser
// must run first, or the older tree values are written.
void TOptionsWrapper::EcrireFichier()
{
  const std::string LChemin = CheminFichier();
  try {
    TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine(RacineFichierOptions);
    EcrireXML(LDocument.Racine());
    // Creates the missing folders on the way to the file and does nothing when they exist, so a
    // first save needs no preparation.
    std::filesystem::create_directories(std::filesystem::path(LChemin).parent_path());
    TXMLUtils::SauverDocument(LDocument.Get(), LChemin);
  } catch (const std::exception& E) {
    // A failure at any step becomes one exception type that carries the file's path along with the
    // original message.
    throw EExceptionOptions(OptionsParametrables_RS_EchecEcriture_SS, {LChemin, std::string(E.what())});
  }
}

void TOptionsWrapper::SupprimerFichier()
{
  const std::string LChemin = CheminFichier();
  std::error_code LErreur;
  // Removing a file that does not exist is not an error for this call, so deleting twice is fine.
  // Only a real failure raises.
  std::filesystem::remove(LChemin, LErreur);
  if (LErreur)
    throw EExceptionOptions(OptionsParametrables_RS_EchecSuppression_SS, {LChemin, LErreur.message()});
}

// Unlike LireFichier, it catches nothing: a bad element or value reaches the caller as an
// exception.
void TOptionsWrapper::LireXML(xmlNode* ANoeud)
{
  TSauvegardeurXML::LireXML(*FProprietes, ANoeud);
  AppliquerProprietes();
}

void TOptionsWrapper::EcrireXML(xmlNode* ANoeud) const { TSauvegardeurXML::EcrireXML(*FProprietes, ANoeud); }

// ---- The editor's view -----------------------------------------------------------------------

int32_t TOptionsWrapper::NombreOptions() const
{
  // Counts by walking the tree with the same enumerator as ValeurOption, so valid indexes run from
  // 0 to the count minus 1.
  int32_t n = 0;
  for (TEnumerateurProprietes LEnum(*FProprietes); LEnum.MoveNext();)
    ++n;
  return n;
}

TypeValeurProp TOptionsWrapper::ValeurOption(int32_t AIndex, std::string& AChemin) const
{
  // The index is a position in the tree's enumeration and holds only while the tree keeps its
  // shape. Each call walks from the start, and a negative or too large index matches no position
  // and ends in the exception.
  int32_t n = 0;
  for (TEnumerateurProprietes LEnum(*FProprietes); LEnum.MoveNext(); ++n)
    if (n == AIndex) {
      TypeCoupleEnumere LCouple = LEnum.Current();
      AChemin = LCouple.PathProp;
      return LCouple.ValeurProp;
    }
  throw EArgumentOutOfRangeException(OptionsParametrables_RS_IndexOption_D, {AIndex});
}

void TOptionsWrapper::GetOption(int32_t AIndex, std::string& AChemin, TypeValeurProp& AValeur) const
{
  AValeur = ValeurOption(AIndex, AChemin);
}

std::string TOptionsWrapper::NomOption(int32_t AIndex) const
{
  std::string LChemin;
  ValeurOption(AIndex, LChemin);
  return LChemin;
}

std::string TOptionsWrapper::DescriptionOption(int32_t AIndex) const
{
  const TAutreInfo* LInfo = Info(NomOption(AIndex));
  // An item without an entry simply has an empty description.
  return LInfo ? LInfo->Description : std::string();
}

std::string TOptionsWrapper::NomTypeOption(int32_t AIndex) const
{
  std::string LChemin;
  TypeValeurProp LValeur = ValeurOption(AIndex, LChemin);
  const TAutreInfo* LInfo = Info(LChemin);
  // The declared type name is preferred, because the kind alone would call an enumeration
  // "Integer".
  if (LInfo && !LInfo->StrDuType.empty())
    return LInfo->StrDuType;
  return NomGenreValeur(LValeur.TypeProp);
}

std::string TOptionsWrapper::ValeurOptionEnTexte(int32_t AIndex) const
{
  std::string LChemin;
  TypeValeurProp LValeur = ValeurOption(AIndex, LChemin);
  const TAutreInfo* LInfo = Info(LChemin);
  static const std::vector<std::string> LAucunNom;
  const std::vector<std::string>& LNoms = LInfo ? LInfo->ListeEnum : LAucunNom;
  const int64_t LMin = LInfo ? LInfo->MinEnum : 0;
  switch (LValeur.TypeProp) {
    case tvInteger: {
      // Computed in 64 bits so that the subtraction cannot overflow. In an enumeration whose
      // minimum is 1, value 3 gives rank 2 and so the third name.
      const int64_t LRang = static_cast<int64_t>(LValeur.VInteger) - LMin;
      if (!LNoms.empty() && LRang >= 0 && LRang < static_cast<int64_t>(LNoms.size()))
        return LNoms[static_cast<size_t>(LRang)];
      return std::to_string(LRang);
    }
    case tvCardinal: return std::to_string(LValeur.VCardinal);
    case tvInt64: return std::to_string(LValeur.VInt64);
    case tvDouble: return FloatToStr(LValeur.VDouble);
    case tvString: return LValeur.VString;
    case tvBoolean: return LValeur.VBoolean ? "TRUE" : "FALSE";
    case tvProprietes: return "...";
    case tvSet: {
      // A set bound without its type has no names to show, so its encoded form is used.
      if (LNoms.empty()) {
        std::string LTexte;
        TEncodageSetOf::EncoderSetOfEnCHaine(LTexte, LValeur.VSet);
        return LTexte;
      }
      std::string LTexte = "[";
      bool LPremier = true;
      // Visits the 256 possible members, eight per byte. Member 10 is bit 2 of byte 1, since 10 /
      // 8 is 1 and 10 % 8 is 2.
      for (int b = 0; b < 256; ++b) {
        if (((LValeur.VSet[static_cast<size_t>(b / 8)] >> (b % 8)) & 1) == 0)
          continue;
        if (!LPremier)
          LTexte += ", ";
        LPremier = false;
        const int64_t LRang = b - LMin;
        // A member beyond the known names is shown by its number, so nothing in the set is hidden.
        // Members 0 and 2 of an enumeration starting at 0 give the first and third names between
        // brackets.
        LTexte += LRang >= 0 && LRang < static_cast<int64_t>(LNoms.size()) ? LNoms[static_cast<size_t>(LRang)] : std::to_string(b);
      }
      return LTexte + "]";
    }
    case tvBlob: return "Blob";
    // Short date format: the time of day does not appear in the text.
    case tvTDateTime: return FormatDateTime("ddddd", LValeur.VTDateTime);
  }
  return {};
}

bool TOptionsWrapper::EstValeurParDefaut(int32_t AIndex) const
{
  std::string LChemin;
  TypeValeurProp LValeur = ValeurOption(AIndex, LChemin);
  // Compares the two trees, not the records, and so takes account of edits not yet applied. It
  // relies on the binders having written each path to both trees; a path absent from the defaults
  // raises.
  return LValeur == FProprietesDefaut->GetAvecException(LChemin);
}

void TOptionsWrapper::RemettreValeurParDefaut(int32_t AIndex)
{
  std::string LChemin;
  ValeurOption(AIndex, LChemin);
  // Changes the tree only; the record follows at the next AppliquerProprietes.
  FProprietes->Affecter(LChemin, FProprietesDefaut->GetAvecException(LChemin));
}

// Flips a boolean at once and passes any other kind to the input object. Every normal return is
// true, even when the user gives up the input, so the result does not tell whether the value
// changed.
bool TOptionsWrapper::ModifierOption(int32_t AIndex, TObject* AFiche)
{
  std::string LChemin;
  TypeValeurProp LValeur = ValeurOption(AIndex, LChemin);
  if (LValeur.TypeProp == tvBoolean) {
    FProprietes->Affecter(LChemin, TypeValeurProp(!LValeur.VBoolean));
    return true;
  }
  // Booleans need no input object, which is why its absence is tested only after they are handled.
  if (!FSaisies)
    throw EExceptionOptions(OptionsParametrables_RS_SansSaisie_S, {FNom});
  const TAutreInfo* LInfo = Info(LChemin);
  static const std::vector<std::string> LAucunNom;
  const std::string LTitre = Format(OptionsParametrables_RS_TitreModification_SS.Texte(), {LChemin, NomTypeOption(AIndex)});
  // The input works on the local copy LValeur, which reaches the tree only if it was confirmed.
  if (FSaisies->SaisirValeur(LValeur, LTitre, AFiche, LInfo ? LInfo->ListeEnum : LAucunNom, LInfo ? LInfo->MinEnum : 0))
    FProprietes->Affecter(LChemin, LValeur);
  return true;
}

// ---- Start-up read ---------------------------------------------------------------------------

void EnregistrerOptionsWrapper(const TClasse* AClasse)
{
  // Null, unrelated and abstract classes are refused here, at registration. LireOptionsAuDemarrage
  // can then create each class and cast the object without testing it again.
  if (!AClasse || !AClasse->InheritsFrom(&TOptionsWrapper::ClasseStatique()) || !AClasse->EstInstanciable())
    throw EArgumentException(OptionsParametrables_RS_ClasseIncorrecte_S, {AClasse ? AClasse->ClassName() : std::string("nil")});
  GClassesEnregistrees.push_back(AClasse);
}

const std::vector<const TClasse*>& ClassesOptionsWrapperEnregistrees() { return GClassesEnregistrees; }

void LireOptionsAuDemarrage()
{
  // Taken first: the list is consumed even when a read raises.
  std::vector<const TClasse*> LClasses = std::move(GClassesEnregistrees);
  // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly. A
  // class registered during the loop goes into this emptied list and is not read in the current
  // pass.
  GClassesEnregistrees.clear();
  for (const TClasse* LClasse : LClasses) {
    // The wrapper lives for one turn only. What it read remains because LierOptions writes into a
    // record that exists outside it.
    TObjetPossede<TOptionsWrapper> LWrapper(static_cast<TOptionsWrapper*>(LClasse->Creer()));
    (void)LWrapper->LireFichier();
  }
}

void InitialiserOptionsParametrables()
{
  // The defaults go into the test record before the hook is chained, so a value read from a file
  // later is not overwritten by them.
  InitialiserTestOptionsParametrables();
  ChainerCrochetInitialisation(&LireOptionsAuDemarrage);
}

TTraceOptions InstallerTraceOptions(TTraceOptions ATrace)
{
  // The previous function is returned so that a caller can put it back after a temporary
  // redirection.
  TTraceOptions LPrecedente = GTrace;
  GTrace = ATrace ? ATrace : &TraceParDefaut;
  return LPrecedente;
}

void TracerOptions(const std::string& ATexte) { GTrace(ATexte); }

// ---- Self-test set ---------------------------------------------------------------------------

VN_RESOURCESTRING(OptionsParametrables_RS_NomTest, "Test");
VN_RESOURCESTRING(OptionsParametrables_RS_NotreBool, "ce que fait ce booleen");
VN_RESOURCESTRING(OptionsParametrables_RS_NotreInt, "une valeur entière");
VN_RESOURCESTRING(OptionsParametrables_RS_MaChaine, "chaine pour test");
VN_RESOURCESTRING(OptionsParametrables_RS_MonEnum, "enum pour test");
VN_RESOURCESTRING(OptionsParametrables_RS_MesSemaines, "des semaines");
VN_RESOURCESTRING(OptionsParametrables_RS_UnCardinal, "un cardinal");
VN_RESOURCESTRING(OptionsParametrables_RS_UnInt64, "un Int64");
VN_RESOURCESTRING(OptionsParametrables_RS_UnDouble, "un Double");
VN_RESOURCESTRING(OptionsParametrables_RS_TonSetOfType, "set of typé");
VN_RESOURCESTRING(OptionsParametrables_RS_TonSetOfNonType, "set of non typé");
VN_RESOURCESTRING(OptionsParametrables_RS_UneDate, "une date");

const TypeTestOptionsParametrables TestOptionsParametrablesParDefaut{};
TypeTestOptionsParametrables GTestOptionsParametrables;

void InitialiserTestOptionsParametrables() { GTestOptionsParametrables = TestOptionsParametrablesParDefaut; }

// The wrapper keeps its own copy of the defaults because the binders take non-const pointers and
// the declared record is const. The name set here also becomes the file name.
TOptionsWrapperTest::TOptionsWrapperTest() : FDefauts(TestOptionsParametrablesParDefaut) { FNom = OptionsParametrables_RS_NomTest.Texte(); }

// Written by hand, this calls each of the ten binders at least once. The same calls serve both
// directions, so filling and re-reading cannot disagree on a path or a field.
void TOptionsWrapperTest::LierOptions(bool ARelire)
{
  // All instances work on this one record, while each has its own defaults copy and its own trees.
  TypeTestOptionsParametrables& R = GTestOptionsParametrables;
  TypeTestOptionsParametrables& D = FDefauts;
  LierBoolean("NotreBool", &R.NotreBool, &D.NotreBool, OptionsParametrables_RS_NotreBool.Texte(), ARelire);
  LierInteger("NotreInt", &R.NotreInt, &D.NotreInt, OptionsParametrables_RS_NotreInt.Texte(), ARelire);
  // The group is created before its members, whose paths start with its name.
  AjouterGroupe("MesOptions");
  LierString("MesOptions.MaChaine", &R.MaChaine, &D.MaChaine, OptionsParametrables_RS_MaChaine.Texte(), ARelire);
  // The cast is right only while the enumeration is one byte wide, as LierEnum reads and writes a
  // single byte.
  LierEnum("MesOptions.MonEnum", reinterpret_cast<uint8_t*>(&R.MonEnum), reinterpret_cast<uint8_t*>(&D.MonEnum),
           TypeInfo<TypeEnumPourTest>(), OptionsParametrables_RS_MonEnum.Texte(), ARelire);
  // The size is taken from the container, so it follows if the field changes. With no type given,
  // this set is shown in its encoded form.
  LierSet("MesOptions.MesSemaines", R.MesSemaines.data(), D.MesSemaines.data(), static_cast<int32_t>(R.MesSemaines.size()),
          OptionsParametrables_RS_MesSemaines.Texte(), ARelire);
  LierCardinal("MesOptions.UnCardinal", &R.UnCardinal, &D.UnCardinal, OptionsParametrables_RS_UnCardinal.Texte(), ARelire);
  LierInt64("MesOptions.UnInt64", &R.UnInt64, &D.UnInt64, OptionsParametrables_RS_UnInt64.Texte(), ARelire);
  LierDouble("MesOptions.UnDouble", &R.UnDouble, &D.UnDouble, OptionsParametrables_RS_UnDouble.Texte(), ARelire);
  AjouterGroupe("TesOptions");
  // The 1 is the size of the set in bytes, room for up to eight members, and must follow the type
  // if it grows. Passing the type is what gives this set its names.
  LierSetType("TesOptions.TonSetOfType", &R.TonSetOfType, &D.TonSetOfType, 1, TypeInfo<TypeSetOfPourTest>(),
              OptionsParametrables_RS_TonSetOfType.Texte(), ARelire);
  LierSet("TesOptions.TonSetOfNonType", R.TonSetOfNonType.data(), D.TonSetOfNonType.data(), 4,
          OptionsParametrables_RS_TonSetOfNonType.Texte(), ARelire);
  LierDateTime("TesOptions.UneDate", &R.UneDate, &D.UneDate, OptionsParametrables_RS_UneDate.Texte(), ARelire);
}
