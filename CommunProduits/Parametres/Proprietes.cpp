/*
 * Keeps typed values in a tree of name-sorted lists and reaches them through dotted paths. A path
 * is consumed one segment per level: the head is looked up by binary search on its lower-cased
 * key, and the rest is handed to the sub-tree found there. Insertions and replacements all end in
 * SetValeur, while path readings go through Get, which the binding functions also use so that one
 * call can serve both saving and loading. A value carries a type tag that selects the payload in
 * use, and most typed readings check that tag before touching it. The enumerator and the numbered
 * access bypass paths and walk the sorted entries directly.
 */
#include "CommunProduits/Parametres/Proprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{

// Head and rest of a dotted path; a rest that is empty counts as none.
void SeparerChemin(const std::string& AChemin, std::string& ATete, std::string& AReste)
{
  // Testing the first character is enough to catch doubled separators too: "A..B" splits into "A"
  // and ".B", and ".B" is refused when the next level splits it.
  if (!AChemin.empty() && AChemin[0] == SeparateurProprietes)
    throw EExceptionProprietePathInvalide(Proprietes_RS_SeparateurMalPlace_SS, {std::string(1, SeparateurProprietes), AChemin});
  size_t LPos = AChemin.find(SeparateurProprietes);
  if (LPos == std::string::npos) {
    ATete = AChemin;
    AReste.clear();
  } else {
    ATete = AChemin.substr(0, LPos);
    AReste = AChemin.substr(LPos + 1);
  }
}

// Insertion and lookup must both build their keys here, otherwise a stored name could not be found
// again.
std::string CleNom(const std::string& ANom) { return MinusculesLocaleUtilisateur(ANom); }

// The user's linguistic order of the lower-cased names, bytes breaking ties so that the order
// stays total and agrees with the equality of the keys.
int ComparerCles(const std::string& A, const std::string& B)
{
  int LResultat = CompareStringUtilisateur(A, B);
  if (LResultat != 0)
    return LResultat;
  // The linguistic comparison may call two different byte strings equal. Falling back on bytes
  // gives 0 for identical keys alone, so such names stay separate entries with a fixed order.
  return A.compare(B) < 0 ? -1 : (A == B ? 0 : 1);
}

// Looser than the key comparison: texts with different bytes still count as equal when the user's
// linguistic order does not tell them apart.
bool TextesEgaux(const std::string& A, const std::string& B) { return A == B || CompareStringUtilisateur(A, B) == 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------

TypeValeurProp::TypeValeurProp(std::unique_ptr<TProprietes> AValeur) : TypeProp(tvProprietes), VProprietes(std::move(AValeur)) {}

TypeValeurProp TypeValeurProp::DepuisDateTime(TDateTime AValeur)
{
  TypeValeurProp LValeur;
  LValeur.TypeProp = tvTDateTime;
  LValeur.VTDateTime = AValeur;
  return LValeur;
}

TypeValeurProp TypeValeurProp::DepuisSet(const void* ASet, int ATaille)
{
  TypeValeurProp LValeur;
  LValeur.TypeProp = tvSet;
  // A negative size becomes 0 and a size above 32 becomes 32. The bytes not copied stay zero from
  // the initialisation of VSet: with ATaille 4, bytes 4 to 31 are zero, which matters because
  // equality compares all 32.
  int LTaille = std::clamp(ATaille, 0, TailleMaxSetProp);
  if (LTaille > 0)
    std::memcpy(LValeur.VSet.data(), ASet, static_cast<size_t>(LTaille));
  return LValeur;
}

TypeValeurProp TypeValeurProp::DepuisBlob(const void* ABuffer, uint32_t ATaille)
{
  TypeValeurProp LValeur;
  LValeur.TypeProp = tvBlob;
  LValeur.VTaille = ATaille;
  // A size of 0 leaves VBuffer null and does not read ABuffer, so a null pointer is acceptable for
  // an empty blob.
  if (ATaille > 0) {
    const auto* LOctets = static_cast<const uint8_t*>(ABuffer);
    LValeur.VBuffer = std::make_shared<std::vector<uint8_t>>(LOctets, LOctets + ATaille);
  }
  return LValeur;
}

// Guards the union: a member is read only if it is the one that was written. The match is exact,
// so EnInt64 on a tvInteger throws with 2 expected and 0 found, even though the number would fit.
void TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const
{
  if (TypeProp != AAttendu)
    throw EExceptionProprieteTypeMismatch(Proprietes_RS_TypeMismatch_DD, {static_cast<int>(AAttendu), static_cast<int>(TypeProp)});
}

int32_t TypeValeurProp::EnInteger() const
{
  VerifierType(tvInteger);
  return VInteger;
}
uint32_t TypeValeurProp::EnCardinal() const
{
  VerifierType(tvCardinal);
  return VCardinal;
}
int64_t TypeValeurProp::EnInt64() const
{
  VerifierType(tvInt64);
  return VInt64;
}
double TypeValeurProp::EnDouble() const
{
  VerifierType(tvDouble);
  return VDouble;
}
TDateTime TypeValeurProp::EnDateTime() const
{
  VerifierType(tvTDateTime);
  return VTDateTime;
}
std::string TypeValeurProp::EnString() const
{
  VerifierType(tvString);
  return VString;
}
bool TypeValeurProp::EnBoolean() const
{
  VerifierType(tvBoolean);
  return VBoolean;
}
TypeSetProp TypeValeurProp::EnSet() const
{
  VerifierType(tvSet);
  return VSet;
}

// The reference points into the shared sub-tree, so changes made through it are seen by the tree
// the value came from, despite the const. It stays valid while some value or tree still holds that
// sub-tree.
TProprietes& TypeValeurProp::EnProprietes() const
{
  VerifierType(tvProprietes);
  return *VProprietes;
}

bool operator==(const TypeValeurProp& A, const TypeValeurProp& B)
{
  // Tags are compared before payloads, so an Integer 1 and a Cardinal 1 are different values.
  if (A.TypeProp != B.TypeProp)
    return false;
  switch (A.TypeProp) {
    case tvInteger: return A.VInteger == B.VInteger;
    case tvCardinal: return A.VCardinal == B.VCardinal;
    case tvInt64: return A.VInt64 == B.VInt64;
    // Compares pointers, not content: two sub-trees with the same entries are unequal unless they
    // are the same object.
    case tvProprietes: return A.VProprietes == B.VProprietes;
    case tvDouble: {
      double LA = A.VDouble, LB = B.VDouble;
      // The tolerance is relative to the smaller magnitude, with an absolute floor of 1E-12 for
      // values near zero. At 1000000 it is 1E-6, so 1000000 and 1000000.0000005 are equal; 0 and
      // 5E-13 are equal through the floor.
      double LTolerance = std::max(std::min(std::fabs(LA), std::fabs(LB)) * 1E-12, 1E-12);
      return std::fabs(LA - LB) <= LTolerance;
    }
    case tvTDateTime: return A.VTDateTime == B.VTDateTime;
    case tvString: return TextesEgaux(A.VString, B.VString);
    case tvBoolean: return A.VBoolean == B.VBoolean;
    case tvSet: return A.VSet == B.VSet;
    case tvBlob:
      // Empty blobs have no buffer, so the size is tested before the pointers. The comparison
      // reads VTaille bytes from both buffers, which must be at least that long.
      return A.VTaille == B.VTaille &&
        (A.VTaille == 0 || (A.VBuffer && B.VBuffer && std::memcmp(A.VBuffer->data(), B.VBuffer->data(), A.VTaille) == 0));
  }
  return false;
}

// ---------------------------------------------------------------------------------------------

TValeurProp::TValeurProp(TypeValeurProp AVal) : FValeur(std::move(AVal))
{
  // A blob read out of another tree still belongs to it: the stored value gets its own bytes.
  if (FValeur.SeraFinalise && FValeur.TypeProp == tvBlob && FValeur.VBuffer)
    FValeur.VBuffer = std::make_shared<std::vector<uint8_t>>(*FValeur.VBuffer);
  // Keeps the rule that an existing buffer holds at least VTaille bytes, on which comparison and
  // saving rely; the missing tail is filled with zeros.
  if (FValeur.TypeProp == tvBlob && FValeur.VBuffer && FValeur.VBuffer->size() < FValeur.VTaille)
    FValeur.VBuffer->resize(FValeur.VTaille, 0);
  // Copies read out of the tree inherit this mark, which is how the constructor recognises a
  // borrowed blob when such a copy is stored again.
  FValeur.SeraFinalise = true;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(int ATaille, const void* ASet)
{
  return std::make_unique<TValeurProp>(TypeValeurProp::DepuisSet(ASet, ATaille));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, uint32_t ATaille)
{
  return std::make_unique<TValeurProp>(TypeValeurProp::DepuisBlob(ABuffer, ATaille));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

// ---------------------------------------------------------------------------------------------

size_t TProprietes::Chercher(const std::string& ANom, bool& ATrouve) const
{
  std::string LCle = CleNom(ANom);
  // The binary search is valid only because entries are inserted at the position found with this
  // same comparison.
  auto LPos = std::lower_bound(FProps.begin(), FProps.end(), LCle,
                               [](const TEntree& AEntree, const std::string& ACle) { return ComparerCles(AEntree.Cle, ACle) < 0; });
  // The search stops at the first key not below the one wanted. As the order yields 0 for
  // identical keys only, a match can be nowhere else.
  ATrouve = LPos != FProps.end() && LPos->Cle == LCle;
  return static_cast<size_t>(LPos - FProps.begin());
}

// The pointer survives insertions, because values live on the heap outside the vector. It dies
// when the value is replaced or the tree is emptied.
const TValeurProp* TProprietes::Trouver(const std::string& ANom) const
{
  bool LTrouve;
  size_t LPos = Chercher(ANom, LTrouve);
  return LTrouve ? FProps[LPos].Valeur.get() : nullptr;
}

void TProprietes::SetValeur(const std::string& APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable)
{
  std::string LTete, LReste;
  SeparerChemin(APathProp, LTete, LReste);
  bool LTrouve;
  size_t LPos = Chercher(LTete, LTrouve);
  if (LReste.empty()) {
    if (LTrouve) {
      if (!AModifiable)
        throw EListError(Proprietes_RS_Doublon_S, {LTete});
      // Only the value changes: the entry keeps the spelling it was created with, so assigning
      // "base" over "Base" still lists "Base".
      FProps[LPos].Valeur = std::move(AValeur);
      return;
    }
    // Inserting at the position returned by the search is what keeps the list sorted. Nom keeps
    // the caller's letter case for display and saving.
    FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(LPos), TEntree{LTete, CleNom(LTete), std::move(AValeur)});
    return;
  }
  if (LTrouve) {
    const TypeValeurProp& LValeur = FProps[LPos].Valeur->FValeur;
    // A leaf in the middle of a path is refused even when AModifiable is true; that flag concerns
    // the last segment and does not turn a leaf into a sub-tree.
    if (LValeur.TypeProp != tvProprietes)
      throw EExceptionProprietePathInvalide(Proprietes_RS_PathInvalideEcriture_DD,
                                            {static_cast<int>(LValeur.TypeProp), static_cast<int>(tvProprietes)});
    LValeur.VProprietes->SetValeur(LReste, std::move(AValeur), AModifiable);
    return;
  }
  auto LSousArbre = std::make_unique<TProprietes>();
  // The raw pointer is taken before the move empties LSousArbre. It remains valid because the
  // stored value takes over the same object without copying it.
  TProprietes* LSous = LSousArbre.get();
  Affecter(LTete, TypeValeurProp(std::move(LSousArbre)));
  // On an empty tree, "Page.Entete.NomBase" creates Page here, then the recursive call creates
  // Entete in it, and the last one stores NomBase.
  LSous->SetValeur(LReste, std::move(AValeur), AModifiable);
}

void TProprietes::Ajouter(const std::string& APathProp, TypeValeurProp AVal)
{
  SetValeur(APathProp, std::make_unique<TValeurProp>(std::move(AVal)), false);
}

void TProprietes::AjouterSet(const std::string& APathProp, const void* ASet, int ATaille)
{
  SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}

void TProprietes::Affecter(const std::string& APathProp, TypeValeurProp AVal)
{
  SetValeur(APathProp, std::make_unique<TValeurProp>(std::move(AVal)), true);
}

bool TProprietes::Get(const std::string& APathProp, TypeValeurProp& AVal) const
{
  std::string LTete, LReste;
  SeparerChemin(APathProp, LTete, LReste);
  const TValeurProp* LValeur = Trouver(LTete);
  // A missing segment at any depth gives false and leaves AVal as it was, whereas a leaf met in
  // mid-path throws below.
  if (!LValeur)
    return false;
  if (LReste.empty()) {
    AVal = LValeur->FValeur;
    return true;
  }
  if (LValeur->FValeur.TypeProp != tvProprietes)
    throw EExceptionProprietePathInvalide(Proprietes_RS_PathInvalideLecture_DD,
                                          {static_cast<int>(LValeur->FValeur.TypeProp), static_cast<int>(tvProprietes)});
  return LValeur->FValeur.VProprietes->Get(LReste, AVal);
}

TypeValeurProp TProprietes::GetAvecException(const std::string& APathProp) const
{
  TypeValeurProp LValeur;
  if (!Get(APathProp, LValeur))
    throw EExceptionProprieteInexistante(Proprietes_RS_ProprieteNonTrouvee_S, {APathProp});
  return LValeur;
}

bool TProprietes::ProprieteExiste(const std::string& APathProp) const
{
  std::string LTete, LReste;
  SeparerChemin(APathProp, LTete, LReste);
  const TValeurProp* LValeur = Trouver(LTete);
  if (!LValeur)
    return false;
  if (LReste.empty())
    return true;
  // Unlike Get, asks no more than whether the path leads somewhere, so crossing a leaf is a plain
  // "no".
  if (LValeur->FValeur.TypeProp != tvProprietes)
    return false;
  return LValeur->FValeur.VProprietes->ProprieteExiste(LReste);
}

bool TProprietes::GetSet(const std::string& APathProp, void* ASet, int ATaille) const
{
  TypeValeurProp LValeur;
  if (!Get(APathProp, LValeur))
    return false;
  // With ATaille 40, 32 bytes are written and the last 8 of the caller's buffer are left alone.
  int LTaille = std::clamp(ATaille, 0, TailleMaxSetProp);
  if (LTaille > 0)
    std::memcpy(ASet, LValeur.VSet.data(), static_cast<size_t>(LTaille));
  return true;
}

// Numbers the direct children from 0 in name order. Adding a property can shift the numbers of
// those after it.
void TProprietes::GetPropNumero(int ANumero, std::string& ANom, TypeValeurProp& AValeur) const
{
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Proprietes_RS_IndexHorsLimites_D, {ANumero});
  const TEntree& LEntree = FProps[static_cast<size_t>(ANumero)];
  ANom = LEntree.Nom;
  AValeur = LEntree.Valeur->FValeur;
}

// The enumerator points at this tree without owning it: the tree must outlive it.
std::unique_ptr<TEnumerateurProprietes> TProprietes::GetEnumerator() const { return std::make_unique<TEnumerateurProprietes>(*this); }

namespace
{

// Writing uses Ajouter, so binding the same path twice throws. Reading a missing path keeps AVal,
// which lets the caller set a default beforehand; a value of another type throws in ALecture.
template <typename T>
void LierValeur(TProprietes& AProps, const std::string& AChemin, T& AVal, TypeSensLiaison AMode, T (TypeValeurProp::*ALecture)() const,
                TypeValeurProp (*AConstruire)(T))
{
  if (AMode == sEcrire) {
    AProps.Ajouter(AChemin, AConstruire(AVal));
    return;
  }
  TypeValeurProp LValeur;
  if (AProps.Get(AChemin, LValeur))
    AVal = (LValeur.*ALecture)();
}

}  // namespace

void TProprietes::Lier(const std::string& APathProp, int32_t& AVal, TypeSensLiaison AMode)
{
  LierValeur<int32_t>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnInteger, [](int32_t V) { return TypeValeurProp(V); });
}

void TProprietes::Lier(const std::string& APathProp, uint32_t& AVal, TypeSensLiaison AMode)
{
  LierValeur<uint32_t>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnCardinal, [](uint32_t V) { return TypeValeurProp(V); });
}

void TProprietes::Lier(const std::string& APathProp, int64_t& AVal, TypeSensLiaison AMode)
{
  LierValeur<int64_t>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnInt64, [](int64_t V) { return TypeValeurProp(V); });
}

void TProprietes::Lier(const std::string& APathProp, double& AVal, TypeSensLiaison AMode)
{
  LierValeur<double>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnDouble, [](double V) { return TypeValeurProp(V); });
}

void TProprietes::Lier(const std::string& APathProp, std::string& AVal, TypeSensLiaison AMode)
{
  LierValeur<std::string>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnString,
                          [](std::string V) { return TypeValeurProp(std::move(V)); });
}

void TProprietes::Lier(const std::string& APathProp, bool& AVal, TypeSensLiaison AMode)
{
  LierValeur<bool>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnBoolean, [](bool V) { return TypeValeurProp(V); });
}

void TProprietes::LierDateTime(const std::string& APathProp, TDateTime& AVal, TypeSensLiaison AMode)
{
  // TDateTime is the same C++ type as double, so the pair of functions passed here is what makes
  // the stored tag tvTDateTime.
  LierValeur<double>(*this, APathProp, AVal, AMode, &TypeValeurProp::EnDateTime, &TypeValeurProp::DepuisDateTime);
}

void TProprietes::LierOctet(const std::string& APathProp, uint8_t& AVal, TypeSensLiaison AMode)
{
  if (AMode == sEcrire) {
    Ajouter(APathProp, static_cast<int32_t>(AVal));
    return;
  }
  TypeValeurProp LValeur;
  if (Get(APathProp, LValeur))
    AVal = static_cast<uint8_t>(LValeur.VInt64 & 0xFF);
}

void TProprietes::LierSet(const std::string& APathProp, void* ASet, int ATaille, TypeSensLiaison AMode)
{
  if (AMode == sEcrire)
    AjouterSet(APathProp, ASet, ATaille);
  else
    GetSet(APathProp, ASet, ATaille);
}

// ---------------------------------------------------------------------------------------------

bool TEnumerateurProprietes::MoveNext()
{
  // A sub-tree under way is exhausted before this level advances. Dropping Fils afterwards makes
  // Current look at this level again.
  if (Fils) {
    if (Fils->MoveNext())
      return true;
    Fils.reset();
  }
  // Indice starts at -1, so the first call lands on entry 0. Entries must not be added or removed
  // during the walk, since the position is a plain index.
  while (++Indice < Props->NbProprietes()) {
    const TProprietes::TEntree& LEntree = Props->FProps[static_cast<size_t>(Indice)];
    const TypeValeurProp& LValeur = LEntree.Valeur->FValeur;
    if (LValeur.TypeProp != tvProprietes)
      return true;
    std::string LPrefixe = Prefixe.empty() ? LEntree.Nom : Prefixe + SeparateurProprietes + LEntree.Nom;
    Fils = std::make_unique<TEnumerateurProprietes>(*LValeur.VProprietes, std::move(LPrefixe));
    if (Fils->MoveNext())
      return true;
    // The sub-tree held no leaf, being empty or made of empty sub-trees, so the loop goes on to
    // the next entry.
    Fils.reset();
  }
  return false;
}

// Requires that the last MoveNext returned true. The call goes down to the deepest active
// enumerator, whose prefix already holds the full path of its ancestors.
TypeCoupleEnumere TEnumerateurProprietes::Current() const
{
  if (Fils)
    return Fils->Current();
  const TProprietes::TEntree& LEntree = Props->FProps[static_cast<size_t>(Indice)];
  return {Prefixe.empty() ? LEntree.Nom : Prefixe + SeparateurProprietes + LEntree.Nom, LEntree.Valeur->FValeur};
}
