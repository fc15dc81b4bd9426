/*
 * Turns values, class references and whole objects into calls to the basic typed writers and
 * readers that a concrete formatter supplies, and back again. A type descriptor selects the typed
 * call for a value; an object goes as a section holding its class's name, then the content handed
 * to a format class. Reading resolves that name through a small cache of registry records, creates
 * the instance, fills it and settles who owns it. The cache is tied to the registry's generation,
 * and the nesting depth is shared by all object reads of one formatter.
 */
#include "CommunProduits/Serialisation/CustomFormateur.h"

#include <cstring>
#include <typeinfo>

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/InfoEnsemble.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
// Folds only the letters a to z, by subtracting 32: 'e' (101) becomes 'E' (69). Other bytes, those
// of accented UTF-8 letters included, must match exactly.
bool EgauxSansCasseAscii(std::string_view A, std::string_view B)
{
  if (A.size() != B.size())
    return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char x = A[i], y = B[i];
    if (x >= 'a' && x <= 'z')
      x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z')
      y = static_cast<char>(y - 32);
    if (x != y)
      return false;
  }
  return true;
}

// The registry's section, created first when nothing has used the registry yet.
class TSectionMetaInfo
{
public:
  // The call with nil comes first because the section must exist before it is entered. LireClasse
  // holds it while MetaInfoLue may enter it again on the same thread, so it has to accept
  // re-entry.
  TSectionMetaInfo()
  {
    TSingletonMetaInfo::GetMetaInfoClasse(nullptr);
    TSingletonMetaInfo::EntrerSectionCritique();
  }
  ~TSectionMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  // A copy would leave the section twice for one entry.
  TSectionMetaInfo(const TSectionMetaInfo&) = delete;
  TSectionMetaInfo& operator=(const TSectionMetaInfo&) = delete;
};

// The sections' names as the formatters take them, made once rather than for every object.
const std::string& NomSectionObjet()
{
  static const std::string LNom(SectionObjet);
  return LNom;
}

const std::string& NomSectionNomMetaInfo()
{
  static const std::string LNom(SectionNomMetaInfo);
  return LNom;
}

// A nil format class stands for TFSTout, on writing and on reading alike, so both sides agree on
// the content.
TypeClasseFormatSerialisation FormatOuTout(TypeClasseFormatSerialisation AFormat)
{
  return AFormat ? AFormat : FormatSerialisation<TFSTout>();
}

// False for nil and for objects that are not TObjetSerialisable; those are freed directly by
// whoever owns them.
bool EstAutoLibere(TObject* AObjet)
{
  auto* LSerialisable = dynamic_cast<TObjetSerialisable*>(AObjet);
  return LSerialisable && LSerialisable->EstAutoLibere();
}
}  // namespace

// The whole text is tried first, and the prefix counts only when it is this type's own name. For a
// type TCouleur, "tcouleur.Rouge" fails as a whole, the point is found at 8, the first 8
// characters match the type's name, and "Rouge" is looked up alone. With another type's prefix the
// result stays negative.
int64_t ValeurNomEnumeration(const TTypeInfo* AInfo, std::string_view ANom)
{
  int64_t LValeur = AInfo->ValeurDeNom(ANom);
  if (LValeur < 0) {
    size_t LPoint = ANom.find('.');
    if (LPoint != std::string_view::npos && EgauxSansCasseAscii(ANom.substr(0, LPoint), AInfo->Nom))
      LValeur = AInfo->ValeurDeNom(ANom.substr(LPoint + 1));
  }
  return LValeur;
}

// Copies through memcpy, so the address needs no alignment. Sizes other than 1, 2 and 4 take the
// default branch and read 8 bytes, which must all be readable.
int64_t LireOrdinalMemoire(const void* AAdresse, size_t ATaille, bool ASigne)
{
  switch (ATaille) {
    case 1: {
      uint8_t v;
      std::memcpy(&v, AAdresse, 1);
      // The byte 0xFF gives -1 when signed and 255 when not.
      return ASigne ? static_cast<int8_t>(v) : v;
    }
    case 2: {
      uint16_t v;
      std::memcpy(&v, AAdresse, 2);
      return ASigne ? static_cast<int16_t>(v) : v;
    }
    case 4: {
      uint32_t v;
      std::memcpy(&v, AAdresse, 4);
      return ASigne ? static_cast<int32_t>(v) : v;
    }
    default: {
      int64_t v;
      std::memcpy(&v, AAdresse, 8);
      return v;
    }
  }
}

// Keeps the low bytes of the value without a range check, so callers check first: 300 stored on 1
// byte would become 44. The default branch writes 8 bytes.
void EcrireOrdinalMemoire(void* AAdresse, size_t ATaille, int64_t AValeur)
{
  switch (ATaille) {
    case 1: {
      auto v = static_cast<uint8_t>(AValeur);
      std::memcpy(AAdresse, &v, 1);
      break;
    }
    case 2: {
      auto v = static_cast<uint16_t>(AValeur);
      std::memcpy(AAdresse, &v, 2);
      break;
    }
    case 4: {
      auto v = static_cast<uint32_t>(AValeur);
      std::memcpy(AAdresse, &v, 4);
      break;
    }
    default: std::memcpy(AAdresse, &AValeur, 8);
  }
}

// Checks the bounds before the name is asked for, so a corrupt value in memory raises an error and
// no name is written for it.
int64_t EnumerationAEcrire(const void* AValeur, const TTypeInfo* AInfo)
{
  int64_t LValeur = LireOrdinalMemoire(AValeur, AInfo->Taille, false);
  if (LValeur < AInfo->MinValue || LValeur > AInfo->MaxValue)
    throw ERangeError(Flux_RS_ErreurEcriture.Texte());
  return LValeur;
}

// An unknown name arrives here as -1. For an enumeration going from 0 to 4 that is out of bounds:
// strict reading throws and leaves the destination untouched, tolerant reading stores 0.
void StockerEnumerationLue(void* AValeur, int64_t ALue, uint8_t AOptions, const TTypeInfo* AInfo)
{
  if (ALue < AInfo->MinValue || ALue > AInfo->MaxValue) {
    if (!(AOptions & ovLectureTolerante))
      throw ERangeError(Flux_RS_ErreurLecture.Texte());
    ALue = AInfo->MinValue;
  }
  EcrireOrdinalMemoire(AValeur, AInfo->Taille, ALue);
}

// Undoes what LireObjetCommun left to the caller of LireObjet: the reference kept by Detacher for
// a self-freeing object, plain ownership for the others. Nil is accepted, since a "NIL" object
// reads as nil.
void LibererObjetLu(TObject* AObjet)
{
  if (!AObjet)
    return;
  if (EstAutoLibere(AObjet))
    InterfaceDeBase(static_cast<TObjetInterfacable*>(dynamic_cast<TObjetSerialisable*>(AObjet)))->_Release();
  else
    AObjet->Free();
}

// ---- TMethodesParametreesCustomFormateur ---------------------------------------------------

void TMethodesParametreesCustomFormateur::EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  FFormateur->EcrireValeur(AValeur, AOptions, AInfo);
}

void TMethodesParametreesCustomFormateur::LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  FFormateur->LireValeur(AValeur, AOptions, AInfo);
}

// ---- TCustomFormateur -----------------------------------------------------------------------

TCustomFormateur::TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux)
    : TObjetInterfacable(false), FPossedeFlux(APossedeFlux || !AFlux), FFlux(AFlux ? AFlux : Creer<TBytesStream>())
{
  // Only the stream classes whose Write and Read are the memory stream's own: an heir may
  // override them (or GetSize).
  const std::type_info& LType = typeid(*FFlux);
  // Exact types are compared because a dynamic_cast would also accept heirs. With nil here,
  // FluxMemoire tells the formatters to go through the stream's virtual calls.
  FFluxMemoire = LType == typeid(TMemoryStream) || LType == typeid(TBytesStream) ? static_cast<TMemoryStream*>(FFlux) : nullptr;
  // During construction this runs the version of this class, even if an heir overrides
  // SetEncodage.
  SetEncodage(AEncodage);
}

// Nil selects UTF-8. The encoding is borrowed and must outlive its use here; the flag, true for
// code page 65001, is worked out once so that string code need not ask each time.
void TCustomFormateur::SetEncodage(const TEncoding* AEncodage)
{
  FEncodage = AEncodage ? AEncodage : &TEncoding::UTF8();
  FEncodageUtf8 = FEncodage->CodePage() == 65001;
}

TCustomFormateur::~TCustomFormateur()
{
  // A stream made by the constructor itself is owned whatever APossedeFlux said, so it is
  // destroyed here too.
  if (FPossedeFlux)
    TObject::Detruire(FFlux);
}

void TCustomFormateur::LeverErreurLecture() { throw Exception(Flux_RS_ErreurLecture.Texte()); }

void TCustomFormateur::LeverErreurEcriture() { throw Exception(Flux_RS_ErreurEcriture.Texte()); }

// Accepts a nil descriptor and reports it as tkUnknown, which lets EcrireValeur use it for its own
// nil check.
void TCustomFormateur::LeverNeSaitPasEcrire(const TTypeInfo* AInfo)
{
  throw Exception(CustomFormateur_RS_NeSaitPasEcrire_SS, {ClassName(), NomTypeKind(AInfo ? AInfo->Kind : tkUnknown)});
}

void TCustomFormateur::LeverNeSaitPasLire(const TTypeInfo* AInfo)
{
  throw Exception(CustomFormateur_RS_NeSaitPasLire_SS, {ClassName(), NomTypeKind(AInfo ? AInfo->Kind : tkUnknown)});
}

// Zero passes. Without the refusal, a count of -1 cast to size_t in LireTableau would ask for an
// enormous vector. The element size is ignored at this level and serves overriding formatters.
void TCustomFormateur::VerifierCompteLu(int64_t ACompte, int64_t)
{
  if (ACompte < 0)
    LeverErreurLecture();
}

// 2147483647 elements pass and 2147483648 are refused, so the cast to int32_t that follows in
// EcrireTableau cannot overflow.
void TCustomFormateur::VerifierTaille(size_t ATaille)
{
  if (ATaille >= (size_t(1) << 31))
    throw Exception(CustomFormateur_RS_ElementsTropGrands_D, {2});
}

// AValeur must point to storage of exactly the type AInfo describes, since the bytes are
// reinterpreted from the descriptor alone. Each case must mirror the one in LireValeur, or the
// stream can no longer be read back.
void TCustomFormateur::EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  if (!AInfo)
    LeverNeSaitPasEcrire(AInfo);
  switch (AInfo->Kind) {
    case tkInteger:
      switch (AInfo->OrdType) {
        case otSByte: EcrireShortInt(static_cast<int8_t>(LireOrdinalMemoire(AValeur, 1, true))); return;
        case otUByte: EcrireByte(static_cast<uint8_t>(LireOrdinalMemoire(AValeur, 1, false))); return;
        case otSWord: EcrireSmallInt(static_cast<int16_t>(LireOrdinalMemoire(AValeur, 2, true))); return;
        case otUWord: EcrireWord(static_cast<uint16_t>(LireOrdinalMemoire(AValeur, 2, false))); return;
        case otSLong: EcrireInteger(static_cast<int32_t>(LireOrdinalMemoire(AValeur, 4, true))); return;
        case otULong: EcrireCardinal(static_cast<uint32_t>(LireOrdinalMemoire(AValeur, 4, false))); return;
      }
      // An ordinal type outside the six leaves the inner switch and ends in the exception at the
      // bottom.
      break;
    case tkEnumeration: EcrireChaine(AInfo->NomValeur(EnumerationAEcrire(AValeur, AInfo))); return;
    case tkFloat:
      if (AInfo->FloatType == ftSingle) {
        float f;
        std::memcpy(&f, AValeur, sizeof f);
        EcrireSingle(f);
      } else if (AInfo->FloatType == ftDouble) {
        double d;
        std::memcpy(&d, AValeur, sizeof d);
        EcrireDouble(d);
      }
      return;
    case tkSet: EcrireEnsembleParNoms(AValeur, AInfo); return;
    case tkInt64:
      // The lower bound tells the two 64-bit types apart: nonzero means signed, zero means
      // unsigned. LireValeur makes the same test, so both sides choose the same typed call.
      if (AInfo->MinValue != 0)
        EcrireInt64(LireOrdinalMemoire(AValeur, 8, true));
      else
        EcrireUInt64(static_cast<uint64_t>(LireOrdinalMemoire(AValeur, 8, false)));
      return;
    case tkUString: EcrireChaine(*static_cast<const std::string*>(AValeur)); return;
    default:
      // Object pointers among them: an object is written by EcrireObjet, never as its class.
      break;
  }
  LeverNeSaitPasEcrire(AInfo);
}

// The value is read from the stream before the destination is touched, so a failing typed reader
// leaves the old value in place.
void TCustomFormateur::LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  if (!AInfo)
    LeverNeSaitPasLire(AInfo);
  switch (AInfo->Kind) {
    case tkInteger:
      switch (AInfo->OrdType) {
        case otSByte: EcrireOrdinalMemoire(AValeur, 1, LireShortInt()); return;
        case otUByte: EcrireOrdinalMemoire(AValeur, 1, LireByte()); return;
        case otSWord: EcrireOrdinalMemoire(AValeur, 2, LireSmallInt()); return;
        case otUWord: EcrireOrdinalMemoire(AValeur, 2, LireWord()); return;
        case otSLong: EcrireOrdinalMemoire(AValeur, 4, LireInteger()); return;
        case otULong: EcrireOrdinalMemoire(AValeur, 4, LireCardinal()); return;
      }
      break;
    // The options matter here and for sets only: they decide whether an unknown name is an error.
    case tkEnumeration: StockerEnumerationLue(AValeur, ValeurNomEnumeration(AInfo, LireChaine()), AOptions, AInfo); return;
    case tkFloat:
      if (AInfo->FloatType == ftSingle) {
        float f = LireSingle();
        std::memcpy(AValeur, &f, sizeof f);
      } else if (AInfo->FloatType == ftDouble) {
        double d = LireDouble();
        std::memcpy(AValeur, &d, sizeof d);
      }
      return;
    case tkSet: LireEnsembleParNoms(AValeur, AOptions, AInfo); return;
    case tkInt64:
      if (AInfo->MinValue != 0)
        EcrireOrdinalMemoire(AValeur, 8, LireInt64());
      else
        EcrireOrdinalMemoire(AValeur, 8, static_cast<int64_t>(LireUInt64()));
      return;
    // The destination must already be a constructed std::string, because it is assigned to and not
    // built in place.
    case tkUString: *static_cast<std::string*>(AValeur) = LireChaine(); return;
    default: break;
  }
  LeverNeSaitPasLire(AInfo);
}


// Writes the number of members, then their names in increasing order of value: a set holding 1 and
// 3 gives the count 2, then the name of 1 and the name of 3. The bounds are checked first, so a
// refused set leaves nothing in the stream.
void TCustomFormateur::EcrireEnsembleParNoms(const void* AValeur, const TTypeInfo* AInfo)
{
  TDispositionEnsemble LDisposition(AInfo);
  if (LDisposition.HorsBornes(AValeur))
    throw ERangeError(Flux_RS_ErreurEcriture.Texte());
  const TTypeInfo* LElement = TypeElementEnsemble(AInfo);
  int32_t LNombre = 0;
  for (int v = LDisposition.Min; v <= LDisposition.Max; ++v)
    LNombre += LDisposition.Contient(AValeur, v);
  EcrireCompte(LNombre);
  // An empty set skips this second pass, its count of 0 being enough.
  for (int v = LDisposition.Min; v <= LDisposition.Max && LNombre; ++v)
    if (LDisposition.Contient(AValeur, v))
      EcrireChaine(LElement ? LElement->NomValeur(v) : std::to_string(v));
}

// Reads exactly as many strings as the count announces, even when some are skipped, so that the
// stream stands after the set at the end.
void TCustomFormateur::LireEnsembleParNoms(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  TDispositionEnsemble LDisposition(AInfo);
  const TTypeInfo* LElement = TypeElementEnsemble(AInfo);
  int32_t n = LireCompte();
  VerifierCompteLu(n, 4);
  // Read aside: a failure leaves the caller's value as it was.
  uint8_t LOctets[32] = {};
  for (int32_t i = 0; i < n; ++i) {
    std::string LNom = LireChaine();
    int64_t v = LElement ? ValeurNomEnumeration(LElement, LNom) : -1;
    if (v < 0) {
      if (!(AOptions & ovLectureTolerante))
        throw ERangeError(Flux_RS_ErreurLecture.Texte());
      continue;
    }
    if (v >= LDisposition.Min && v <= LDisposition.Max)
      LDisposition.Inclure(LOctets, static_cast<int>(v));
    // else a member of the base enumeration outside the element range: skipped
  }
  // Copies only the bytes the set type occupies; the 32-byte buffer has room for 256 members.
  std::memcpy(AValeur, LOctets, LDisposition.Stockage(AInfo));
}

// The reference returned points into the list, which the next new name may clear or reallocate, so
// it must be used before another call.
const std::string& TCustomFormateur::NomAEcrire(const IPtr<IMetaInfo>& AMetaInfo)
{
  // A record's name never changes, and the entry keeps the record: its address stays its own.
  for (const auto& [LMetaInfo, LNom] : FNomsEcrits)
    if (LMetaInfo == AMetaInfo)
      return LNom;
  if (FNomsEcrits.size() >= MaxMetaInfos)
    FNomsEcrits.clear();
  return FNomsEcrits.emplace_back(AMetaInfo, AMetaInfo->GetNom()).second;
}

// The section is closed even when writing the name fails, which keeps openings and closings paired
// for an outer handler.
void TCustomFormateur::EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo)
{
  static const std::string LNil(MetaInfoNil);
  const std::string& LNom = AMetaInfo ? NomAEcrire(AMetaInfo) : LNil;
  EcrireDebutSection(NomSectionNomMetaInfo());
  try {
    EcrireChaine(LNom);
  } catch (...) {
    EcrireFinSection();
    throw;
  }
  EcrireFinSection();
}

// Returns a counted copy of the record, which stays good after the cached entry is gone.
IPtr<IMetaInfo> TCustomFormateur::LireMetaInfo()
{
  const TMetaInfoLue* LLue = LireMetaInfoLue();
  return LLue ? LLue->MetaInfo : nullptr;
}

const TCustomFormateur::TMetaInfoLue* TCustomFormateur::LireMetaInfoLue()
{
  LireDebutSection(NomSectionNomMetaInfo());
  std::string LNom = LireChaine();
  LireFinSection();
  if (LNom == MetaInfoNil)
    return nullptr;
  return &MetaInfoLue(LNom);
}

// Dropping the entries also drops their references to the records. The generation is taken over at
// the same time, so that entries added next are not judged stale.
void TCustomFormateur::OublierMetaInfosLues()
{
  FMetaInfosLues.clear();
  FGenerationMetaInfosLues = TSingletonMetaInfo::Generation();
}

const TCustomFormateur::TMetaInfoLue& TCustomFormateur::MetaInfoLue(const std::string& ANom)
{
  // A name already known is answered without entering the registry's section.
  if (const TMetaInfoLue* LConnue = MetaInfoLueEnCache(ANom))
    return *LConnue;
  // The lookup and the questions to the record go together: no delegate is added meanwhile,
  // and the generation read here is the one they answer for.
  TSectionMetaInfo LSection;
  uint64_t LGeneration = TSingletonMetaInfo::Generation();
  TMetaInfoLue LLue{ANom, TSingletonMetaInfo::GetMetaInfoParNom(ANom)};
  // Thrown before the list is touched, so an unknown name is never cached and is looked up again
  // next time.
  if (!LLue.MetaInfo)
    throw Exception(CustomFormateur_RS_MetaInfoManquante_S, {ANom});
  if (IPtr<IInstanciateur> LInstanciateur; Supports(LLue.MetaInfo, LInstanciateur))
    LLue.Instanciateur = LInstanciateur.get();
  if (IPtr<IInstanciateurObjetSerialisable> LInstanciateur; Supports(LLue.MetaInfo, LInstanciateur))
    LLue.InstanciateurSerialisable = LInstanciateur.get();
  // Emptied when the registry has changed or when 64 entries are held, so entries of two
  // generations never stand side by side.
  if (LGeneration != FGenerationMetaInfosLues || FMetaInfosLues.size() >= MaxMetaInfos) {
    FMetaInfosLues.clear();
    FGenerationMetaInfosLues = LGeneration;
  }
  // Adding may move the earlier entries in memory, so pointers to them must not be kept across
  // this call.
  return FMetaInfosLues.emplace_back(std::move(LLue));
}

void TCustomFormateur::EcrireClasse(const TClasse* AClasse)
{
  TSectionMetaInfo LSection;
  EcrireMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(AClasse));
}

// Nil means that "NIL" was read. A record that exists but does not describe a class is refused,
// unlike in LireMetaInfo, which returns any record.
const TClasse* TCustomFormateur::LireClasse()
{
  TSectionMetaInfo LSection;
  IPtr<IMetaInfo> LMetaInfo = LireMetaInfo();
  if (!LMetaInfo)
    return nullptr;
  IPtr<IMetaInfoClasse> LMetaInfoClasse;
  if (!Supports(LMetaInfo, LMetaInfoClasse))
    throw Exception(CustomFormateur_RS_PasUneClasse_S, {LMetaInfo->GetNom()});
  return LMetaInfoClasse->GetClasse();
}

// The count goes first, then the elements: {7, 9} is written as 2, 7, 9.
void TCustomFormateur::EcrireTableauInteger(const std::vector<int32_t>& AValeur)
{
  EcrireTableau(AValeur, [this](int32_t v) { EcrireInteger(v); });
}

std::vector<int32_t> TCustomFormateur::LireTableauInteger()
{
  return LireTableau<int32_t>([this] { return LireInteger(); });
}

void TCustomFormateur::EcrireTableauCardinal(const std::vector<uint32_t>& AValeur)
{
  EcrireTableau(AValeur, [this](uint32_t v) { EcrireCardinal(v); });
}

// The elements are unsigned but the count is still the signed one, so it passes the same check for
// negatives.
std::vector<uint32_t> TCustomFormateur::LireTableauCardinal()
{
  return LireTableau<uint32_t>([this] { return LireCardinal(); });
}

// The class's name must precede the content, because the reader creates the object from it. A nil
// instance is a section holding only the name "NIL", with no content after it.
void TCustomFormateur::EcrireObjetInterface(IInterface* AInstance, TypeClasseFormatSerialisation AFormat)
{
  EcrireDebutSection(NomSectionObjet());
  try {
    if (!AInstance)
      EcrireMetaInfo(nullptr);
    else {
      IPtr<IAvecMetaInfoClasse> LAvecMetaInfo;
      if (!Supports(AInstance, LAvecMetaInfo))
        throw Exception(CustomFormateur_RS_SansMetaInfoClasse.Texte());
      // The registry takes its section itself when it must: a class once declared gives its
      // record without it.
      EcrireMetaInfo(LAvecMetaInfo->GetMetaInfoClasse());
      FormatOuTout(AFormat)->Serialiser(AInstance, CommeFormatter());
    }
  } catch (...) {
    EcrireFinSection();
    throw;
  }
  EcrireFinSection();
}

// Goes through the object's IInterface, so both entry points give the same stream. LInstance holds
// a reference until the writing is over.
void TCustomFormateur::EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat)
{
  if (!AObjet) {
    EcrireObjetInterface(nullptr, AFormat);
    return;
  }
  IPtr<IInterface> LInstance;
  if (!AObjet->GetInterface(IInterface::IID, LInstance.Sortie()))
    throw Exception(CustomFormateur_RS_SansIInterface_S, {AObjet->ClassName()});
  EcrireObjetInterface(LInstance.get(), AFormat);
}

// Shared by LireObjet and LireObjetInterface. It creates the object from the name read, fills it,
// then hands over either a raw pointer or an interface; AInterface is given only with the
// Interface mode, and later steps rely on that.
TObject* TCustomFormateur::LireObjetCommun(TypeClasseFormatSerialisation AFormat, TypeLectureObjet ALecture, IPtr<IInterface>* AInterface)
{
  // Tested before the level is counted: with 512 objects open, one more is refused and the counter
  // stays unchanged.
  if (FProfondeurObjets >= ProfondeurMaxObjets)
    LeverErreurLecture();
  // The destructor lowers the counter on each way out, exceptions included, so a failed read does
  // not use up depth for later ones.
  struct TNiveau
  {
    int& Profondeur;
    explicit TNiveau(int& AProfondeur) : Profondeur(++AProfondeur) {}
    ~TNiveau() { --Profondeur; }
  } LNiveau(FProfondeurObjets);
  LireDebutSection(NomSectionObjet());
  TObject* LObjet = nullptr;
  TObjetSerialisable* LSerialisable = nullptr;
  // The entry serves the creation only: the content read next may name other classes.
  if (const TMetaInfoLue* LLue = LireMetaInfoLue()) {
    if (!LLue->Instanciateur)
      throw Exception(CustomFormateur_RS_PasDInstanciateur_S, {LLue->MetaInfo->GetNom()});
    // An object read as an interface lives by its references: created self-freeing when its
    // class can, so that it does not outlive the last of them.
    if (ALecture == TypeLectureObjet::Interface && LLue->InstanciateurSerialisable)
      LObjet = LSerialisable = LLue->InstanciateurSerialisable->InstancierObjetSerialisable(true);
    else
      LObjet = LLue->Instanciateur->Instancier();
  }
  // No object was named or none was created: the section is closed all the same, so the next read
  // starts in the right place.
  if (!LObjet) {
    LireFinSection();
    return nullptr;
  }
  // The type is asked of the object once, and not at all of one made as serialisable.
  if (!LSerialisable)
    LSerialisable = dynamic_cast<TObjetSerialisable*>(LObjet);
  // Decides who disposes of the object in every path below: its last reference, or an explicit
  // owner.
  bool LAutoLibere = LSerialisable && LSerialisable->EstAutoLibere();
  // Can be nil when reading as an object, where no reference count is needed; reading as an
  // interface refuses that case just below.
  TObjetInterfacable* LCompte = LSerialisable ? LSerialisable : dynamic_cast<TObjetInterfacable*>(LObjet);
  if (ALecture == TypeLectureObjet::Interface && !LCompte) {
    // Its references would never free it (an exception, say): nobody could own it.
    LObjet->Free();
    throw Exception(CustomFormateur_RS_ObjetsInterfacables.Texte());
  }
  // Holds a reference throughout the reading, so that a self-freeing object is not destroyed when
  // the format class releases its own.
  IPtr<IInterface> LInstance;
  try {
    if (!LObjet->GetInterface(IInterface::IID, LInstance.Sortie()))
      throw Exception(CustomFormateur_RS_ObjetsInterfacables.Texte());
    FormatOuTout(AFormat)->Deserialiser(LInstance.get(), CommeFormatter());
    LireFinSection();
  } catch (...) {
    // Nothing half-read reaches the caller; an object that lives by its references goes with
    // the last of them, an owned one is freed here.
    LInstance = nullptr;
    if (!LAutoLibere)
      LObjet->Free();
    throw;
  }
  // The ownership change is made while LInstance still holds its reference, so the object survives
  // until the caller's interface takes it over.
  if (AInterface) {
    // An owned object read as an interface has no owner but its references: it goes with
    // the last of them.
    if (!LAutoLibere)
      LCompte->Liberer();
    *AInterface = std::move(LInstance);
  } else if (LAutoLibere)
    LInstance.Detacher();  // the caller's reference, given back by LibererObjetLu
  return LObjet;
}

// The caller's reference is dropped at once and set again only after a complete read, so a failure
// leaves it nil and not on the former object.
void TCustomFormateur::LireObjetInterface(IPtr<IInterface>& AInstance, TypeClasseFormatSerialisation AFormat)
{
  AInstance = nullptr;
  IPtr<IInterface> LInstance;
  LireObjetCommun(AFormat, TypeLectureObjet::Interface, &LInstance);
  AInstance = std::move(LInstance);
}

TObject* TCustomFormateur::LireObjet(TypeClasseFormatSerialisation AFormat)
{
  return LireObjetCommun(AFormat, TypeLectureObjet::Objet, nullptr);
}

// Counts from the current position: at position 100, a request for 50 asks for a capacity of 150.
// Zero and negative sizes are ignored.
void TCustomFormateur::ReserverCapacite(int64_t ATaille)
{
  if (ATaille > 0)
    FFlux->AjusterCapacite(FFlux->GetPosition() + ATaille);
}
