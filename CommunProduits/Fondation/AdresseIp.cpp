/*
 * Converts IP addresses between text and bytes and does arithmetic on blocks and ranges of them.
 * Parsing fills local buffers and writes the output array only on success, so a failed IPv4
 * attempt leaves nothing behind for the IPv6 one. ComparerAdresses gives the order and Incrementer
 * the successor; TypePlageIp::Fusionner joins ranges with these two, PlageVersBlocs cuts a range
 * back into blocks, and FusionnerBlocs combines both on two sorted lists. The array length alone
 * tells IPv4 from IPv6.
 */
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/Hexa.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{
// Indexed by the number of leading one bits wanted in a byte, 0 to 8: entry 3 is 224, binary
// 11100000.
constexpr uint8_t CMasques[9] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

// The parts of a text between separators, without allocating: an address never has more than
// 9 (8 groups and one more, which rejects it).
struct TParties
{
  std::string_view Parties[9];
  size_t Nombre = 0;
  // More parts than the array holds.
  bool Trop = false;

  // An overflow reports SIZE_MAX, so the callers' tests on the count reject the text without
  // looking at Trop.
  size_t size() const { return Trop ? SIZE_MAX : Nombre; }
  const std::string_view* begin() const { return Parties; }
  const std::string_view* end() const { return Parties + Nombre; }
};

TParties Decouper(std::string_view ATexte, char ASeparateur)
{
  // An empty text has no parts: "::" then stands for its groups alone.
  TParties LParties;
  if (ATexte.empty())
    return LParties;
  size_t LDebut = 0;
  for (;;) {
    // Tested before the write, so nine parts still fit and a tenth sets Trop.
    if (LParties.Nombre == std::size(LParties.Parties)) {
      LParties.Trop = true;
      return LParties;
    }
    size_t LPos = ATexte.find(ASeparateur, LDebut);
    if (LPos == std::string_view::npos) {
      LParties.Parties[LParties.Nombre++] = ATexte.substr(LDebut);
      return LParties;
    }
    LParties.Parties[LParties.Nombre++] = ATexte.substr(LDebut, LPos - LDebut);
    LDebut = LPos + 1;
  }
}

bool EssayerIPv4(std::string_view ATexte, TOctetsIp& AOctets)
{
  TParties LParties = Decouper(ATexte, '.');
  if (LParties.size() != 4)
    return false;
  uint8_t LOctets[4];
  for (size_t i = 0; i < 4; ++i) {
    int32_t LValeur;
    // The range is tested on the full integer, since the narrowing below would turn 256 into 0.
    if (!TryStrToInt(LParties.Parties[i], LValeur) || LValeur < 0 || LValeur > 255)
      return false;
    LOctets[i] = static_cast<uint8_t>(LValeur);
  }
  AOctets.assign(LOctets, LOctets + 4);
  return true;
}

// Appends the groups of a part of an IPv6 text, each padded to 4 digits; false on a group that
// is empty or longer than 4 characters.
bool AjouterGroupes(const TParties& AGroupes, std::string& AChiffres)
{
  for (std::string_view LGroupe : AGroupes) {
    if (LGroupe.empty() || LGroupe.size() > 4)
      return false;
    // Padding keeps the digits aligned: "db8" becomes "0db8", and eight groups always make 32
    // digits. The characters themselves are not checked here.
    AChiffres.append(4 - LGroupe.size(), '0');
    AChiffres.append(LGroupe);
  }
  return true;
}

bool EssayerIPv6(std::string_view ATexte, TOctetsIp& AOctets)
{
  std::string LChiffres;
  LChiffres.reserve(32);
  // Only the first "::" is cut out. A second one stays in the right half and yields an empty group
  // there, which AjouterGroupes refuses, as in "1::2::3".
  size_t LDouble = ATexte.find("::");
  if (LDouble != std::string_view::npos) {
    TParties LAvant = Decouper(ATexte.substr(0, LDouble), ':');
    TParties LApres = Decouper(ATexte.substr(LDouble + 2), ':');
    // "::" never stands for a single group.
    if (LAvant.size() > 6 || LApres.size() > 6 - LAvant.size())
      return false;
    if (!AjouterGroupes(LAvant, LChiffres))
      return false;
    // Fills the gap up to 32 digits: "1::2" has one group on each side, so 4 * (8 - 1 - 1) = 24
    // zeros go between "0001" and "0002". The count check above also keeps this subtraction from
    // wrapping.
    LChiffres.append(4 * (8 - LAvant.size() - LApres.size()), '0');
    if (!AjouterGroupes(LApres, LChiffres))
      return false;
  } else {
    TParties LGroupes = Decouper(ATexte, ':');
    if (LGroupes.size() != 8 || !AjouterGroupes(LGroupes, LChiffres))
      return false;
  }
  uint8_t LOctets[16];
  if (!TryHexaEnOctets(LChiffres, LOctets, sizeof(LOctets)))
    return false;
  AOctets.assign(LOctets, LOctets + 16);
  return true;
}

std::string TexteIPv6(const TOctetsIp& AOctets, int AFormat)
{
  std::vector<std::string> LGroupes;
  for (size_t i = 0; i < 16; i += 2) {
    std::string LGroupe = OctetsEnHexa(&AOctets[i], 2, false);
    if (AFormat != CFormatIPv6Complet) {
      size_t LZeros = 0;
      // At most three zeros go, so a zero group keeps one digit and becomes "0", the text the run
      // search below looks for.
      while (LZeros < 3 && LGroupe[LZeros] == '0')
        ++LZeros;
      LGroupe.erase(0, LZeros);
    }
    LGroupes.push_back(LGroupe);
  }
  auto Joindre = [&](size_t ADebut, size_t AFin) {
    std::string LTexte;
    for (size_t i = ADebut; i < AFin; ++i) {
      if (i > ADebut)
        LTexte += ':';
      LTexte += LGroupes[i];
    }
    return LTexte;
  };
  if (AFormat == CFormatIPv6Complet || AFormat == CFormatIPv6SansZeros)
    return Joindre(0, 8);
  size_t LMeilleurDebut = 0, LMeilleureLongueur = 0;
  for (size_t i = 0; i < 8;) {
    if (LGroupes[i] != "0") {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < 8 && LGroupes[j] == "0")
      ++j;
    // Strictly longer, so the first of two equal runs wins. Groups 1 0 0 2 0 0 0 3 have runs of 2
    // and 3; the second is kept and the text is "1:0:0:2::3".
    if (j - i > LMeilleureLongueur) {
      LMeilleurDebut = i;
      LMeilleureLongueur = j - i;
    }
    i = j;
  }
  // A lone zero group stays "0", in line with the parser, which takes "::" for two groups or more.
  if (LMeilleureLongueur < 2)
    return Joindre(0, 8);
  // Either side may be empty: sixteen zero bytes form one run of 8 and give just "::".
  return Joindre(0, LMeilleurDebut) + "::" + Joindre(LMeilleurDebut + LMeilleureLongueur, 8);
}

// Position 0 is the highest bit of the first byte, so positions run along the prefix: position 10
// is the bit of value 32 in byte 1. The caller must keep APosition below 8 times the length.
bool Bit(const TOctetsIp& AOctets, int APosition) { return (AOctets[APosition / 8] >> (7 - APosition % 8)) & 1; }

// Position, from 0, of the last one bit; -1 when there is none.
int DernierBitUn(const TOctetsIp& AOctets)
{
  for (int i = static_cast<int>(AOctets.size()) * 8 - 1; i >= 0; --i)
    if (Bit(AOctets, i))
      return i;
  return -1;
}

// A block with the number of the list it came from, 1 or 2; FusionnerBlocs starts a merge only
// between neighbours of different origin.
struct TElementFusion
{
  TypeBlocIp Bloc;
  int Origine;
};
}  // namespace

std::string AdresseIPVersTexte(const TOctetsIp& AOctets, int AFormatIPv6)
{
  if (AOctets.empty())
    return {};
  if (AOctets.size() == 4)
    return std::to_string(AOctets[0]) + '.' + std::to_string(AOctets[1]) + '.' + std::to_string(AOctets[2]) + '.' +
      std::to_string(AOctets[3]);
  if (AOctets.size() == 16)
    return TexteIPv6(AOctets, AFormatIPv6);
  throw Exception(AdresseIp_RS_AdresseIpInvalide.Texte());
}

bool EssayerTexteVersAdresseIP(std::string_view ATexte, TOctetsIp& AOctets)
{
  if (ATexte.empty()) {
    AOctets.clear();
    return true;
  }
  return EssayerIPv4(ATexte, AOctets) || EssayerIPv6(ATexte, AOctets);
}

TOctetsIp TexteVersAdresseIP(std::string_view ATexte)
{
  TOctetsIp LOctets;
  if (!EssayerTexteVersAdresseIP(ATexte, LOctets))
    throw EConvertError(AdresseIp_RS_TexteAdresseInvalide_S, {ATexte});
  return LOctets;
}

void VerifierOctetsIPv4(const TOctetsIp& AOctets)
{
  if (AOctets.size() != 4)
    throw Exception(AdresseIp_RS_AdresseIpInvalide.Texte());
}

void VerifierOctetsIPv6(const TOctetsIp& AOctets)
{
  if (AOctets.size() != 16)
    throw Exception(AdresseIp_RS_AdresseIpInvalide.Texte());
}

int ComparerAdresses(const TOctetsIp& A, const TOctetsIp& B)
{
  // With the length compared first, IPv4 addresses sort before IPv6 ones, so a mixed list still
  // has one consistent order.
  if (A.size() != B.size())
    return static_cast<int>(A.size()) - static_cast<int>(B.size());
  for (size_t i = 0; i < A.size(); ++i)
    if (A[i] != B[i])
      return A[i] < B[i] ? -1 : 1;
  return 0;
}

bool Incrementer(const TOctetsIp& AOctets, TOctetsIp& AResultat)
{
  TOctetsIp LResultat = AOctets;
  for (size_t i = LResultat.size(); i-- > 0;) {
    if (LResultat[i] != 255) {
      ++LResultat[i];
      AResultat = std::move(LResultat);
      return true;
    }
    LResultat[i] = 0;
  }
  return false;
}

bool TypePlageIp::Fusionner(const TypePlageIp& APlage)
{
  if (APlage.Debut.size() != Debut.size() || APlage.Fin.size() != Fin.size())
    return false;
  TOctetsIp LApresFin;
  bool LTouche =
    ComparerAdresses(APlage.Debut, Fin) <= 0 || (Incrementer(Fin, LApresFin) && ComparerAdresses(APlage.Debut, LApresFin) == 0);
  // A range that starts before this one must also end at or after its start to join it;
  // merging it by its end alone would drop its first addresses.
  if (ComparerAdresses(APlage.Debut, Debut) < 0) {
    TOctetsIp LApresFinAutre;
    bool LToucheAvant =
      ComparerAdresses(Debut, APlage.Fin) <= 0 || (Incrementer(APlage.Fin, LApresFinAutre) && ComparerAdresses(Debut, LApresFinAutre) == 0);
    if (!LToucheAvant)
      return false;
    Debut = APlage.Debut;
    if (ComparerAdresses(APlage.Fin, Fin) > 0)
      Fin = APlage.Fin;
    return true;
  }
  if (!LTouche)
    return false;
  // The end only moves outwards, so a range lying wholly inside this one changes nothing.
  if (ComparerAdresses(APlage.Fin, Fin) > 0)
    Fin = APlage.Fin;
  return true;
}

TypeBlocIp TypeBlocIp::Create(const TOctetsIp& AAdresse, int ANombreBits)
{
  int LMax = static_cast<int>(AAdresse.size()) * 8;
  if (ANombreBits < 0 || ANombreBits > LMax)
    throw Exception(AdresseIp_RS_SuffixeHorsBornes_DD, {ANombreBits, LMax});
  TypeBlocIp LBloc;
  LBloc.Plage.Debut.resize(AAdresse.size());
  LBloc.Plage.Fin.resize(AAdresse.size());
  for (size_t k = 0; k < AAdresse.size(); ++k) {
    int i = ANombreBits - 8 * static_cast<int>(k);
    uint8_t LMasque = i >= 8 ? 255 : i <= 0 ? 0 : CMasques[i];
    LBloc.Plage.Debut[k] = AAdresse[k] & LMasque;
    LBloc.Plage.Fin[k] = AAdresse[k] | static_cast<uint8_t>(~LMasque);
  }
  LBloc.NombreBits = ANombreBits;
  return LBloc;
}

bool TypeBlocIp::Contient(const TOctetsIp& AAdresse) const
{
  if (AAdresse.size() != Plage.Debut.size())
    return false;
  // Only the prefix bits are compared, so a block of 0 bits contains every address of its own
  // length.
  for (int i = 0; i < NombreBits; ++i)
    if (Bit(AAdresse, i) != Bit(Plage.Debut, i))
      return false;
  return true;
}

int NombreBitsMasque(const TOctetsIp& AMasque) { return DernierBitUn(AMasque) + 1; }

std::string BlocIpVersTexte(const TypeBlocIp& ABloc, int AFormatIPv6)
{
  return AdresseIPVersTexte(ABloc.Plage.Debut, AFormatIPv6) + '/' + std::to_string(ABloc.NombreBits);
}

std::vector<TypeBlocIp> PlageVersBlocs(const TypePlageIp& APlage)
{
  const TOctetsIp& LFin = APlage.Fin;
  int LLargeur = static_cast<int>(LFin.size()) * 8;
  if (APlage.Debut.size() != LFin.size() || ComparerAdresses(LFin, APlage.Debut) < 0)
    throw Exception(AdresseIp_RS_PlageVide.Texte());
  std::vector<TypeBlocIp> LBlocs;
  TOctetsIp S = APlage.Debut;
  for (;;) {
    if (ComparerAdresses(S, LFin) == 0) {
      LBlocs.push_back(TypeBlocIp::Create(S, LLargeur));
      return LBlocs;
    }
    int P = 0;
    // Finds the first bit where S and LFin differ. The equality test above guarantees there is
    // one, so the loop cannot run past the last bit. As S is below LFin, S has 0 there and LFin
    // has 1.
    while (Bit(S, P) == Bit(LFin, P))
      ++P;
    int L = DernierBitUn(S);
    TypeBlocIp LBloc;
    // With a one bit after P, a block starting at S needs at least L + 1 prefix bits. It keeps bit
    // P at 0 and therefore ends before LFin.
    if (L > P) {
      LBloc = TypeBlocIp::Create(S, L + 1);
    } else {
      // S is all zeros from P on, so the block of P bits starts at S. It fits only when LFin is
      // all ones from P on; otherwise it would pass LFin, and its lower half, one bit longer, is
      // taken.
      LBloc = TypeBlocIp::Create(S, P);
      if (LBloc.Plage.Fin != LFin)
        LBloc = TypeBlocIp::Create(S, P + 1);
    }
    LBlocs.push_back(LBloc);
    if (LBloc.Plage.Fin == LFin || !Incrementer(LBloc.Plage.Fin, S))
      return LBlocs;
  }
}

std::vector<TypeBlocIp> FusionnerBlocs(const std::vector<TypeBlocIp>& ABlocs1, const std::vector<TypeBlocIp>& ABlocs2)
{
  std::vector<TElementFusion> LListe;
  LListe.reserve(ABlocs1.size() + ABlocs2.size());
  size_t i1 = 0, i2 = 0;
  while (i1 < ABlocs1.size() || i2 < ABlocs2.size()) {
    // On equal first addresses the block of the second list comes first.
    if (i2 < ABlocs2.size() && (i1 == ABlocs1.size() || ComparerAdresses(ABlocs2[i2].Plage.Debut, ABlocs1[i1].Plage.Debut) <= 0))
      LListe.push_back({ABlocs2[i2++], 2});
    else
      LListe.push_back({ABlocs1[i1++], 1});
  }

  size_t j = 0;
  while (j + 1 < LListe.size()) {
    // Neighbours from the same list are left as they are, even when they touch, until a block of
    // the other list joins one of them.
    if (LListe[j].Origine == LListe[j + 1].Origine) {
      ++j;
      continue;
    }
    TypePlageIp LPlage = LListe[j].Bloc.Plage;
    size_t k = j;
    while (k + 1 < LListe.size() && LPlage.Fusionner(LListe[k + 1].Bloc.Plage))
      ++k;
    if (k == j) {
      ++j;
      continue;
    }
    size_t LDebut = j;
    while (LDebut > 0) {
      TypePlageIp LAvant = LListe[LDebut - 1].Bloc.Plage;
      if (!LAvant.Fusionner(LPlage))
        break;
      LPlage = LAvant;
      --LDebut;
    }
    int LOrigine = LListe[LDebut].Origine;
    std::vector<TypeBlocIp> LNouveaux = PlageVersBlocs(LPlage);
    // Entries LDebut to k are all covered by LPlage, so they go together before its blocks take
    // their place.
    LListe.erase(LListe.begin() + LDebut, LListe.begin() + k + 1);
    std::vector<TElementFusion> LInseres;
    for (TypeBlocIp& LBloc : LNouveaux)
      LInseres.push_back({std::move(LBloc), LOrigine});
    LListe.insert(LListe.begin() + LDebut, LInseres.begin(), LInseres.end());
    // The list may have shrunk or grown, so the next index is counted from the insertion point and
    // not from k.
    j = LDebut + LInseres.size();
  }

  std::vector<TypeBlocIp> LResultat;
  LResultat.reserve(LListe.size());
  for (TElementFusion& LElement : LListe)
    LResultat.push_back(std::move(LElement.Bloc));
  return LResultat;
}

namespace
{
// A multicast block: its first address, its last one and its prefix length.
struct TBlocMulticast
{
  TOctetsIp Premiere;
  TOctetsIp Derniere;
  int NombreBits;
};

const TBlocMulticast& BlocMulticastIPv4()
{
  // Built once, on first use. 224 is binary 11100000, so fixing 4 bits lets the first byte run
  // from 224 to 239.
  static const TBlocMulticast LBloc{{224, 0, 0, 0}, {239, 255, 255, 255}, 4};
  return LBloc;
}

const TBlocMulticast& BlocMulticastIPv6()
{
  static const TBlocMulticast LBloc = [] {
    TBlocMulticast B{TOctetsIp(16, 0), TOctetsIp(16, 255), 8};
    B.Premiere[0] = 255;
    return B;
  }();
  return LBloc;
}

bool DansBlocMulticast(const TOctetsIp& AOctets, const TBlocMulticast& ABloc)
{
  if (AOctets.size() != ABloc.Premiere.size())
    return false;
  const size_t LOctetsEntiers = static_cast<size_t>(ABloc.NombreBits / 8);
  // The length check above is what allows reading AOctets here without a bound of its own.
  if (!std::equal(ABloc.Premiere.begin(), ABloc.Premiere.begin() + static_cast<std::ptrdiff_t>(LOctetsEntiers), AOctets.begin()))
    return false;
  const int LBitsRestants = ABloc.NombreBits % 8;
  // The 8-bit IPv6 block ends here; the 4-bit IPv4 one has no whole byte and is decided by the
  // mask below.
  if (LBitsRestants == 0)
    return true;
  const uint8_t LMasque = CMasques[LBitsRestants];
  return (AOctets[LOctetsEntiers] & LMasque) == (ABloc.Premiere[LOctetsEntiers] & LMasque);
}

void VerifierDansBlocMulticast(const TOctetsIp& AOctets, const TBlocMulticast& ABloc)
{
  if (!DansBlocMulticast(AOctets, ABloc))
    throw Exception(AdresseIp_RS_GroupeMulticastHorsPlage_SS, {AdresseIPVersTexte(ABloc.Premiere), AdresseIPVersTexte(ABloc.Derniere)});
}
}  // namespace

void VerifierAdresseMulticastIPv4(const TOctetsIp& AOctets) { VerifierDansBlocMulticast(AOctets, BlocMulticastIPv4()); }

void VerifierAdresseMulticastIPv6(const TOctetsIp& AOctets) { VerifierDansBlocMulticast(AOctets, BlocMulticastIPv6()); }
