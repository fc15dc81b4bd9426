/*
 * Turns a property value into an editable state and back, without touching any control.
 * GenreSaisieDiverse picks the entry kind, PreparerSaisieDiverse chooses the control and its first
 * content, and RelireSaisieDiverse decodes the edited state by the same kind and control. The last
 * two mirror each other: a change to how one encodes an index, a bit or a text must be matched in
 * the other.
 */
#include "CommunProduits/Affichage/Options/SaisieDiverse.h"

#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/EncodageSetOf.h"

// AGenre is written only when the result is true.
bool GenreSaisieDiverse(TypeTypeProp AType, TypeGenreSaisieDiverse& AGenre)
{
  switch (AType) {
    case tvInteger: AGenre = gsdEntier; return true;
    case tvCardinal: AGenre = gsdCardinal; return true;
    case tvInt64: AGenre = gsdInt64; return true;
    case tvDouble: AGenre = gsdDouble; return true;
    case tvString: AGenre = gsdChaine; return true;
    case tvSet: AGenre = gsdEnsemble; return true;
    case tvTDateTime: AGenre = gsdDate; return true;
    default: return false;
  }
}

namespace
{
bool BitPose(const TypeSetProp& ASet, int64_t ABit)
{
  // Bit 10 is in byte 10 / 8 = 1 under the mask 1 << 2. A bit outside the array reads as not set.
  return ABit >= 0 && ABit < TailleMaxSetProp * 8 && (ASet[static_cast<size_t>(ABit / 8)] & (1u << (ABit % 8))) != 0;
}

// A number of the numeric edit, truncated, when it fits the kind's range.
template <class T>
bool Tronquer(double ANombre, T& AValeur)
{
  // NaN would pass both range comparisons below, since each is false for it, and converting it to
  // an integer is undefined.
  if (!std::isfinite(ANombre))
    return false;
  // Truncating before the range test accepts 2147483647.9 as the largest int32_t, and -0.5 as 0
  // even for an unsigned type.
  double LTronque = std::trunc(ANombre);
  if (LTronque < static_cast<double>(std::numeric_limits<T>::min()) || LTronque > static_cast<double>(std::numeric_limits<T>::max()))
    return false;
  AValeur = static_cast<T>(LTronque);
  return true;
}

int32_t IndexDansNoms(int64_t AIndex, size_t ANombre)
{
  return AIndex >= 0 && AIndex < static_cast<int64_t>(ANombre) ? static_cast<int32_t>(AIndex) : -1;
}
}  // namespace

TypeEtatSaisieDiverse PreparerSaisieDiverse(const TypeValeurProp& AValeur, const std::vector<std::string>& ANoms, int32_t AMinEnum)
{
  TypeEtatSaisieDiverse LEtat;
  (void)GenreSaisieDiverse(AValeur.TypeProp, LEtat.Genre);
  LEtat.Noms = ANoms;
  LEtat.MinEnum = AMinEnum;
  switch (LEtat.Genre) {
    case gsdEntier:
      if (!ANoms.empty()) {
        LEtat.Controle = csdCombo;
        // Widening to 64 bits keeps the subtraction from overflowing. With a lowest ordinal of 1,
        // the value 3 selects index 2, while 0 gives -1 and so no selection.
        LEtat.IndexCombo = IndexDansNoms(static_cast<int64_t>(AValeur.VInteger) - AMinEnum, ANoms.size());
      } else
        LEtat.Nombre = AValeur.VInteger;
      break;
    case gsdCardinal:
      if (!ANoms.empty()) {
        LEtat.Controle = csdCombo;
        LEtat.IndexCombo = IndexDansNoms(AValeur.VCardinal, ANoms.size());
      } else
        LEtat.Nombre = AValeur.VCardinal;
      break;
    case gsdInt64:
      // Edited as text because Nombre is a double, which does not hold every integer beyond 2^53
      // exactly.
      LEtat.Controle = csdChaine;
      LEtat.Texte = std::to_string(AValeur.VInt64);
      break;
    case gsdDouble:
      LEtat.NombreEntier = false;
      LEtat.Nombre = AValeur.VDouble;
      break;
    case gsdChaine:
      LEtat.Controle = csdChaine;
      LEtat.Texte = AValeur.VString;
      break;
    case gsdEnsemble:
      if (!ANoms.empty()) {
        LEtat.Controle = csdCoches;
        // Box i stands for bit i + AMinEnum: with a lowest ordinal of 2, the first name shows bit
        // 2.
        for (size_t i = 0; i < ANoms.size(); ++i)
          LEtat.Coches.push_back(BitPose(AValeur.VSet, static_cast<int64_t>(i) + AMinEnum));
      } else {
        LEtat.Controle = csdChaine;
        // A set that cannot be encoded opens with an empty text.
        if (!TEncodageSetOf::EncoderSetOfEnCHaine(LEtat.Texte, AValeur.VSet))
          LEtat.Texte.clear();
      }
      break;
    case gsdDate:
      LEtat.Controle = csdDate;
      LEtat.Date = AValeur.VTDateTime;
      break;
  }
  return LEtat;
}

bool RelireSaisieDiverse(const TypeEtatSaisieDiverse& AEtat, TypeValeurProp& AValeur)
{
  // The new value is built apart and assigned only at the end, so that no early return leaves
  // AValeur half changed.
  TypeValeurProp LNouvelle;
  switch (AEtat.Genre) {
    case gsdEntier: {
      int32_t LEntier = 0;
      if (AEtat.Controle == csdCombo) {
        // Nothing chosen is refused even when the lowest ordinal would make the sum positive.
        int64_t LOrdinal = static_cast<int64_t>(AEtat.IndexCombo) + AEtat.MinEnum;
        if (AEtat.IndexCombo < 0 || LOrdinal < 0 || LOrdinal > std::numeric_limits<int32_t>::max())
          return false;
        LEntier = static_cast<int32_t>(LOrdinal);
      } else if (!Tronquer(AEtat.Nombre, LEntier))
        return false;
      LNouvelle = TypeValeurProp(LEntier);
      break;
    }
    case gsdCardinal: {
      uint32_t LCardinal = 0;
      if (AEtat.Controle == csdCombo) {
        if (AEtat.IndexCombo < 0)
          return false;
        LCardinal = static_cast<uint32_t>(AEtat.IndexCombo);
      } else if (!Tronquer(AEtat.Nombre, LCardinal))
        return false;
      LNouvelle = TypeValeurProp(LCardinal);
      break;
    }
    case gsdInt64: {
      int64_t LInt64 = 0;
      if (!TryStrToInt64(AEtat.Texte, LInt64))
        return false;
      LNouvelle = TypeValeurProp(LInt64);
      break;
    }
    case gsdDouble:
      if (!std::isfinite(AEtat.Nombre))
        return false;
      LNouvelle = TypeValeurProp(AEtat.Nombre);
      break;
    case gsdChaine: LNouvelle = TypeValeurProp(AEtat.Texte); break;
    case gsdEnsemble: {
      TypeSetOfOctets LSet{};
      if (AEtat.Controle == csdCoches) {
        // The set starts empty, so only checked boxes contribute bits. A box whose bit falls
        // outside the array is ignored, which keeps the write within bounds.
        for (size_t i = 0; i < AEtat.Coches.size(); ++i) {
          int64_t LBit = static_cast<int64_t>(i) + AEtat.MinEnum;
          if (AEtat.Coches[i] && LBit >= 0 && LBit < TailleMaxSetProp * 8)
            LSet[static_cast<size_t>(LBit / 8)] |= static_cast<uint8_t>(1u << (LBit % 8));
        }
      } else if (!TEncodageSetOf::DecoderChaineEnSetOf(AEtat.Texte, LSet))
        return false;
      LNouvelle = TypeValeurProp::DepuisSet(LSet.data(), AEtat.TailleEnsemble);
      break;
    }
    case gsdDate:
      if (!std::isfinite(AEtat.Date))
        return false;
      LNouvelle = TypeValeurProp::DepuisDateTime(AEtat.Date);
      break;
  }
  AValeur = LNouvelle;
  return true;
}
