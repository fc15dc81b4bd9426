#include "CommunProduits/Fondation/RegEx.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "Plateforme/Systeme/Format.h"

struct TRegEx::TCode
{
  pcre2_code* Code = nullptr;
  ~TCode() { pcre2_code_free(Code); }
};

namespace
{
struct TDonneesCorrespondance
{
  explicit TDonneesCorrespondance(const pcre2_code* ACode) : Donnees(pcre2_match_data_create_from_pattern(ACode, nullptr))
  {
    if (!Donnees)
      throw std::bad_alloc();
  }
  ~TDonneesCorrespondance() { pcre2_match_data_free(Donnees); }
  TDonneesCorrespondance(const TDonneesCorrespondance&) = delete;
  TDonneesCorrespondance& operator=(const TDonneesCorrespondance&) = delete;
  pcre2_match_data* Donnees;
};

std::string MessagePcre(int ACode)
{
  PCRE2_UCHAR LTampon[256];
  pcre2_get_error_message(ACode, LTampon, sizeof(LTampon));
  return reinterpret_cast<const char*>(LTampon);
}
}  // namespace

TRegEx::TRegEx(std::string_view AExpression, uint32_t AOptions)
{
  uint32_t LOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (AOptions & roIgnoreCase)
    LOptions |= PCRE2_CASELESS;
  if (AOptions & roMultiLine)
    LOptions |= PCRE2_MULTILINE;
  if (AOptions & roSingleLine)
    LOptions |= PCRE2_DOTALL;
  if (AOptions & roIgnorePatternSpace)
    LOptions |= PCRE2_EXTENDED;
  if (AOptions & roNotEmpty)
    FOptionsCorrespondance |= PCRE2_NOTEMPTY;
  int LErreur;
  PCRE2_SIZE LPosition;
  pcre2_code* LCode =
    pcre2_compile(reinterpret_cast<PCRE2_SPTR>(AExpression.data()), AExpression.size(), LOptions, &LErreur, &LPosition, nullptr);
  if (!LCode)
    throw ERegularExpressionError(RegEx_RS_ExpressionIncorrecte_SDS, {AExpression, static_cast<int64_t>(LPosition), MessagePcre(LErreur)});
  FCode = std::make_shared<TCode>();
  FCode->Code = LCode;
}

bool TRegEx::IsMatch(std::string_view ATexte) const
{
  if (!FCode)
    return false;
  TDonneesCorrespondance LDonnees(FCode->Code);
  int r = pcre2_match(FCode->Code, reinterpret_cast<PCRE2_SPTR>(ATexte.data()), ATexte.size(), 0, FOptionsCorrespondance, LDonnees.Donnees,
                      nullptr);
  return r >= 0;
}

std::string TRegEx::Replace(std::string_view ATexte, std::string_view ARemplacement) const
{
  if (!FCode)
    return std::string(ATexte);
  TDonneesCorrespondance LDonnees(FCode->Code);
  std::string LRes;
  size_t LDebut = 0;  // first byte not yet copied
  size_t LRecherche = 0;
  while (LRecherche <= ATexte.size()) {
    int r = pcre2_match(FCode->Code, reinterpret_cast<PCRE2_SPTR>(ATexte.data()), ATexte.size(), LRecherche, FOptionsCorrespondance,
                        LDonnees.Donnees, nullptr);
    if (r < 0)
      break;
    const PCRE2_SIZE* LOvecteur = pcre2_get_ovector_pointer(LDonnees.Donnees);
    size_t LDebutCorrespondance = LOvecteur[0], LFinCorrespondance = LOvecteur[1];
    if (LFinCorrespondance < LDebutCorrespondance)  // \K may put the end before the start
      LFinCorrespondance = LDebutCorrespondance;
    LRes.append(ATexte.substr(LDebut, LDebutCorrespondance - LDebut));
    LRes.append(ARemplacement);
    LDebut = LRecherche = LFinCorrespondance;
    if (LFinCorrespondance == LDebutCorrespondance) {
      // an empty match: the next search starts one character further on
      if (LRecherche >= ATexte.size())
        break;
      size_t LSuivant = LRecherche + 1;
      while (LSuivant < ATexte.size() && (static_cast<unsigned char>(ATexte[LSuivant]) & 0xC0) == 0x80)
        ++LSuivant;
      LRes.append(ATexte.substr(LDebut, LSuivant - LDebut));
      LDebut = LRecherche = LSuivant;
    }
  }
  LRes.append(ATexte.substr(LDebut));
  return LRes;
}
