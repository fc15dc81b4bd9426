#include "CommunProduits/Serialisation/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "CommunProduits/Serialisation/InfoEnsemble.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/Unicode.h"

// The form is the memory image of the values on x86-64.
static_assert(std::endian::native == std::endian::little, "the binary form is little endian");

namespace
{
constexpr int64_t TailleMorceau = 1 << 20;  // stream copies go by 1 MiB
constexpr size_t TailleInitialeTableauLu = 64;  // elements made room for before the first is read

// What EstUtf8Valide says, the ASCII run at the head of the text (most texts are all of it)
// passed over eight bytes at a time: ASCII bytes are whole characters, so the rest is judged
// as it would be in the whole.
bool EstUtf8ValideRapide(std::string_view ATexte)
{
  size_t i = 0;
  for (uint64_t LMot; i + 8 <= ATexte.size(); i += 8) {
    std::memcpy(&LMot, ATexte.data() + i, 8);
    if (LMot & 0x8080808080808080u)
      break;
  }
  while (i < ATexte.size() && !(static_cast<uint8_t>(ATexte[i]) & 0x80))
    ++i;
  return i == ATexte.size() || EstUtf8Valide(ATexte.substr(i));
}

const TTypeInfo* ElementTableau(const TTypeInfo* AInfo)
{
  const TTypeInfo* LElement = AInfo->Element();
  if (!LElement)
    throw Exception(BinaryFormatter_RS_SansInfoTypeElements_S, {AInfo->Nom});
  return LElement;
}
}  // namespace

void TBinaryFormatter::EcrireOctetsFlux(const void* AAdresse, int64_t ATaille)
{
  if (ATaille > 0 && GetFlux()->Write(AAdresse, ATaille) != ATaille)
    LeverErreurEcriture();
}

void TBinaryFormatter::LireOctetsFlux(void* AAdresse, int64_t ATaille)
{
  auto* LOctets = static_cast<uint8_t*>(AAdresse);
  while (ATaille > 0) {
    int64_t LLus = GetFlux()->Read(LOctets, ATaille);
    if (LLus <= 0)
      LeverErreurLecture();
    LOctets += LLus;
    ATaille -= LLus;
  }
}

int64_t TBinaryFormatter::OctetsRestants()
{
  if (TMemoryStream* LMemoire = FluxMemoire())
    return static_cast<int64_t>(LMemoire->OctetsRestants());
  return std::max<int64_t>(0, GetFlux()->GetSize() - GetFlux()->GetPosition());
}

void TBinaryFormatter::VerifierCompteLu(int64_t ACompte, int64_t ATailleElement)
{
  // A length from the stream is only a claim: it is held against the bytes that are there
  // before anything is allocated from it.
  if (ACompte < 0 || ACompte > OctetsRestants() / std::max<int64_t>(1, ATailleElement))
    LeverErreurLecture();
}

void TBinaryFormatter::EcrireChaine(const std::string& AValeur)
{
  if (!EncodageUtf8()) {
    EcrireBytes(GetEncodage()->GetBytes(AValeur));
    return;
  }
  VerifierTaille(AValeur.size());
  int32_t n = static_cast<int32_t>(AValeur.size());
  // Into a memory stream, the length and the bytes in one step.
  if (uint8_t* LPlace = FluxMemoire() ? FluxMemoire()->PlaceEnLigne(4 + AValeur.size()) : nullptr) {
    std::memcpy(LPlace, &n, 4);
    if (n)
      std::memcpy(LPlace + 4, AValeur.data(), AValeur.size());
    return;
  }
  EcrireNatif(n);
  EcrireOctets(AValeur.data(), static_cast<int64_t>(AValeur.size()));
}

std::string TBinaryFormatter::LireChaine()
{
  if (!EncodageUtf8()) {
    TBytes LOctets = LireBytes();
    return GetEncodage()->GetString(LOctets.data(), LOctets.size());
  }
  TMemoryStream* LMemoire = FluxMemoire();
  const uint8_t* LLongueur = LMemoire ? LMemoire->Regarder(4) : nullptr;
  // From a memory stream the text is made straight from the bytes where they lie; its length
  // is held against the bytes after it, as VerifierCompteLu does.
  auto LEnPlace = [&] {
    int32_t n;
    std::memcpy(&n, LLongueur, 4);
    LMemoire->Avancer(4);
    if (n < 0 || static_cast<size_t>(n) > LMemoire->OctetsRestants())
      LeverErreurLecture();
    LMemoire->Avancer(static_cast<size_t>(n));
    return std::string(reinterpret_cast<const char*>(LLongueur) + 4, static_cast<size_t>(n));
  };
  auto LParLeFlux = [&] {
    int32_t n = LireNatif<int32_t>();
    VerifierCompteLu(n, 1);
    std::string LLu(static_cast<size_t>(n), '\0');
    LireOctets(LLu.data(), n);
    return LLu;
  };
  std::string LTexte = LLongueur ? LEnPlace() : LParLeFlux();
  if (!EstUtf8ValideRapide(LTexte))
    LTexte = NettoyerUtf8(LTexte);
  return LTexte;
}

void TBinaryFormatter::EcrireBytes(const TBytes& AValeur)
{
  VerifierTaille(AValeur.size());
  EcrireNatif(static_cast<int32_t>(AValeur.size()));
  EcrireOctets(AValeur.data(), static_cast<int64_t>(AValeur.size()));
}

TBytes TBinaryFormatter::LireBytes()
{
  int32_t n = LireNatif<int32_t>();
  VerifierCompteLu(n, 1);
  TBytes LOctets(static_cast<size_t>(n));
  LireOctets(LOctets.data(), n);
  return LOctets;
}

const TCustomFormateur::TMetaInfoLue* TBinaryFormatter::LireMetaInfoLue()
{
  // A name met before is compared where it lies in a memory stream: neither copied nor checked
  // again (the entry holds the checked text, so equal bytes are valid ones).
  TMemoryStream* LMemoire = FluxMemoire();
  const uint8_t* LLongueur = LMemoire && EncodageUtf8() ? LMemoire->Regarder(4) : nullptr;
  if (LLongueur) {
    int32_t n;
    std::memcpy(&n, LLongueur, 4);
    const uint8_t* LOctets = n > 0 ? LMemoire->Regarder(4 + static_cast<size_t>(n)) : nullptr;
    if (LOctets) {
      std::string_view LNom(reinterpret_cast<const char*>(LOctets) + 4, static_cast<size_t>(n));
      const TMetaInfoLue* LLue = LNom == MetaInfoNil ? nullptr : MetaInfoLueEnCache(LNom);
      if (LLue || LNom == MetaInfoNil) {
        LMemoire->Avancer(4 + static_cast<size_t>(n));
        return LLue;
      }
    }
  }
  return TCustomFormateur::LireMetaInfoLue();
}

void TBinaryFormatter::EcrireTampon(const void* AAdresse, int32_t ATaille) { EcrireOctets(AAdresse, ATaille); }

void TBinaryFormatter::LireTampon(void* AAdresse, int32_t ATaille) { LireOctets(AAdresse, ATaille); }

void TBinaryFormatter::EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  if (AInfo && AInfo->Kind == tkEnumeration && !(AOptions & ovParNoms)) {
    EcrireCompte(static_cast<int32_t>(EnumerationAEcrire(AValeur, AInfo)));
    return;
  }
  if (AInfo && AInfo->Kind == tkSet && !(AOptions & ovParNoms)) {
    TDispositionEnsemble LDisposition(AInfo);
    if (LDisposition.HorsBornes(AValeur))
      throw ERangeError(Flux_RS_ErreurEcriture.Texte());
    EcrireTampon(AValeur, LDisposition.Octets);
    return;
  }
  if (AInfo && AInfo->Kind == tkDynArray) {
    const TTypeInfo* LElement = ElementTableau(AInfo);
    const TOperationsTableauDynamique* LOperations = OperationsTableauDynamique(AInfo);
    if (!LOperations)
      LeverNeSaitPasEcrire(AInfo);
    size_t n = LOperations->Longueur(AValeur);
    VerifierTaille(n);
    EcrireCompte(static_cast<int32_t>(n));
    void* LTableau = const_cast<void*>(AValeur);  // Element gives addresses; nothing is changed
    for (size_t i = 0; i < n; ++i)
      EcrireValeur(LOperations->Element(LTableau, i), AOptions, LElement);
    return;
  }
  TCustomFormateur::EcrireValeur(AValeur, AOptions, AInfo);
}

void TBinaryFormatter::LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo)
{
  if (AInfo && AInfo->Kind == tkEnumeration && !(AOptions & ovParNoms)) {
    StockerEnumerationLue(AValeur, LireCompte(), AOptions, AInfo);
    return;
  }
  if (AInfo && AInfo->Kind == tkSet && !(AOptions & ovParNoms)) {
    TDispositionEnsemble LDisposition(AInfo);
    uint8_t LOctets[32] = {};  // read aside: a refused value leaves the caller's untouched
    LireTampon(LOctets, LDisposition.Octets);
    if (AOptions & ovLectureTolerante)
      LDisposition.NettoyerHorsBornes(LOctets);
    else if (LDisposition.HorsBornes(LOctets))
      throw ERangeError(Flux_RS_ErreurLecture.Texte());
    std::memcpy(AValeur, LOctets, LDisposition.Stockage(AInfo));
    return;
  }
  if (AInfo && AInfo->Kind == tkDynArray) {
    const TTypeInfo* LElement = ElementTableau(AInfo);
    const TOperationsTableauDynamique* LOperations = OperationsTableauDynamique(AInfo);
    if (!LOperations)
      LeverNeSaitPasLire(AInfo);
    int32_t n = LireCompte();
    VerifierCompteLu(n, 1);  // every element takes at least one byte
    // The count is still a claim: an element of the array may take many times its bytes in
    // memory, so the array grows with the elements read, never ahead of them by more than as
    // many again.
    size_t LLongueur = 0;
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
      if (i == LLongueur) {
        LLongueur = std::min<size_t>(static_cast<size_t>(n), std::max<size_t>(TailleInitialeTableauLu, 2 * i));
        LOperations->Redimensionner(AValeur, LLongueur);
      }
      LireValeur(LOperations->Element(AValeur, i), AOptions, LElement);
    }
    if (n == 0)
      LOperations->Redimensionner(AValeur, 0);
    return;
  }
  TCustomFormateur::LireValeur(AValeur, AOptions, AInfo);
}

void TBinaryFormatter::EcrireFlux(TStream* ASource)
{
  int64_t n = ASource->GetSize();
  if (n > int64_t(UINT32_MAX))
    throw Exception(CustomFormateur_RS_ElementsTropGrands_D, {4});
  EcrireCardinal(static_cast<uint32_t>(n));
  if (n == 0)
    return;
  ReserverCapacite(n);
  ASource->SetPosition(0);
  std::vector<uint8_t> LMorceau(static_cast<size_t>(std::min(n, TailleMorceau)));
  int64_t LCopies = 0;
  while (LCopies < n) {
    int64_t LLus = ASource->Read(LMorceau.data(), std::min<int64_t>(n - LCopies, TailleMorceau));
    if (LLus <= 0)
      break;
    EcrireOctets(LMorceau.data(), LLus);
    LCopies += LLus;
  }
  if (LCopies != n)
    LeverErreurEcriture();
}

void TBinaryFormatter::LireFlux(TStream* ACible)
{
  int64_t n = LireCardinal();
  if (n == 0)
    return;
  // Refused before the target receives anything of it.
  if (n > OctetsRestants())
    LeverErreurLecture();
  ACible->AjusterCapacite(ACible->GetPosition() + n);
  std::vector<uint8_t> LMorceau(static_cast<size_t>(std::min(n, TailleMorceau)));
  while (n > 0) {
    int64_t LMorceauTaille = std::min(n, TailleMorceau);
    LireOctets(LMorceau.data(), LMorceauTaille);
    ACible->WriteBuffer(LMorceau.data(), LMorceauTaille);
    n -= LMorceauTaille;
  }
}

bool TBinaryFormatter::LireBytesSiEgaux(const TBytes& AValeur)
{
  VerifierTaille(AValeur.size());
  TStream* LFlux = GetFlux();
  int64_t LPosition = LFlux->GetPosition();
  auto LEgaux = [&] {
    int32_t LLongueur;
    if (LFlux->Read(&LLongueur, 4) != 4 || LLongueur != static_cast<int32_t>(AValeur.size()))
      return false;
    if (AValeur.empty())
      return true;
    if (OctetsRestants() < static_cast<int64_t>(AValeur.size()))
      return false;
    TBytes LLus(AValeur.size());
    return LFlux->Read(LLus.data(), static_cast<int64_t>(LLus.size())) == static_cast<int64_t>(LLus.size()) && LLus == AValeur;
  };
  if (LEgaux())
    return true;
  LFlux->SetPosition(LPosition);
  return false;
}

bool TBinaryFormatter::LireChaineSiEgale(const std::string& AValeur) { return LireBytesSiEgaux(GetEncodage()->GetBytes(AValeur)); }

bool TBinaryFormatter::LireIntegerSiEgal(int32_t AValeur)
{
  TStream* LFlux = GetFlux();
  int64_t LPosition = LFlux->GetPosition();
  int32_t LLu;
  if (LFlux->Read(&LLu, 4) == 4 && LLu == AValeur)
    return true;
  LFlux->SetPosition(LPosition);
  return false;
}
