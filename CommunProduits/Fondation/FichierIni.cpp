/*
 * Reads INI text into a list of sections, each with its key and value pairs, and answers lookups
 * from it by linear search. DepuisFichier loads the bytes and passes them to DepuisTexte, which
 * does all the parsing. Oversized input gives an empty object, and malformed lines are skipped
 * without an error.
 */
#include "CommunProduits/Fondation/FichierIni.h"

#include <fstream>
#include <iterator>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
bool MemeNom(std::string_view A, std::string_view B) { return MinusculesInvariantes(A) == MinusculesInvariantes(B); }

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";
}  // namespace

TFichierIniMemoire TFichierIniMemoire::DepuisTexte(std::string_view ATexte)
{
  TFichierIniMemoire LIni;
  if (ATexte.size() > TailleMaxFichierIni)
    return LIni;
  // Left in place, the mark would stand before the first "[" and that section line would not be
  // recognised.
  if (ATexte.starts_with(MarqueUtf8))
    ATexte.remove_prefix(MarqueUtf8.size());
  const std::string LTexte = EstUtf8Valide(ATexte) ? std::string(ATexte) : NettoyerUtf8(ATexte);
  // Lines before any section belong to none and are not read, as the platform's INI files do.
  TSection* LCourante = nullptr;
  size_t LDebut = 0;
  // A "\r\n" pair yields an extra empty line, which is skipped below. LDebut ends at size + 1,
  // which stops the loop.
  while (LDebut <= LTexte.size()) {
    size_t LFin = LTexte.find_first_of("\r\n", LDebut);
    if (LFin == std::string::npos)
      LFin = LTexte.size();
    const std::string_view LLigne = Trim(std::string_view(LTexte).substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
    if (LLigne.empty() || LLigne[0] == ';')
      continue;
    // A section line is a whole "[...]": a line that only starts with "[" is a line of values.
    if (LLigne.size() >= 2 && LLigne.front() == '[' && LLigne.back() == ']') {
      // This points into FSections, which may move when a section is added; each section line sets
      // the pointer anew, so it is not used after such a move.
      LCourante = &LIni.SectionOuNouvelle(Trim(LLigne.substr(1, LLigne.size() - 2)));
      continue;
    }
    const size_t LEgal = LLigne.find('=');
    if (!LCourante || LEgal == std::string_view::npos || LEgal == 0)
      continue;
    const std::string_view LCle = Trim(LLigne.substr(0, LEgal));
    if (LCle.empty())
      continue;
    // Looked up before adding, so that the first value of a repeated key stays.
    bool LConnue = false;
    for (const auto& [LNom, LValeur] : LCourante->Valeurs)
      LConnue = LConnue || MemeNom(LNom, LCle);
    // The split is at the first "=", so "a=b=c" gives the key "a" and the value "b=c".
    if (!LConnue)
      LCourante->Valeurs.emplace_back(std::string(LCle), std::string(Trim(LLigne.substr(LEgal + 1))));
  }
  return LIni;
}

TFichierIniMemoire TFichierIniMemoire::DepuisFichier(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  if (!LFlux)
    return {};
  std::string LTexte;
  char LTampon[8192];
  // The last, short block makes read fail although bytes arrived; gcount tells that case from the
  // real end.
  while (LFlux.read(LTampon, sizeof LTampon) || LFlux.gcount() > 0) {
    LTexte.append(LTampon, static_cast<size_t>(LFlux.gcount()));
    // Tested after each block, so an endless or huge source is given up at most one block past the
    // limit.
    if (LTexte.size() > TailleMaxFichierIni)
      return {};
  }
  return DepuisTexte(LTexte);
}

std::vector<std::string> TFichierIniMemoire::Sections() const
{
  std::vector<std::string> LNoms;
  for (const TSection& S : FSections)
    LNoms.push_back(S.Nom);
  return LNoms;
}

bool TFichierIniMemoire::SectionExiste(std::string_view ASection) const { return Section(ASection) != nullptr; }

std::string TFichierIniMemoire::LireChaine(std::string_view ASection, std::string_view ACle, const std::string& ADefaut) const
{
  if (const TSection* S = Section(ASection))
    for (const auto& [LNom, LValeur] : S->Valeurs)
      if (MemeNom(LNom, ACle))
        return LValeur;
  return ADefaut;
}

const TFichierIniMemoire::TSection* TFichierIniMemoire::Section(std::string_view ANom) const
{
  for (const TSection& S : FSections)
    if (MemeNom(S.Nom, ANom))
      return &S;
  return nullptr;
}

TFichierIniMemoire::TSection& TFichierIniMemoire::SectionOuNouvelle(std::string_view ANom)
{
  for (TSection& S : FSections)
    if (MemeNom(S.Nom, ANom))
      return S;
  FSections.push_back({std::string(ANom), {}});
  // The reference holds until another section is added.
  return FSections.back();
}
