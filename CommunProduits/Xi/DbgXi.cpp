/*
 * Turns a table's fields and articles into flat lists for a developer to look at, and stores
 * joined texts in a buffer under a number. The list builders keep what was gathered before an
 * error. EvaluerArticles goes from ranks to article numbers, then through ContenusTexte to
 * Stocker. Each article starts with its number, followed by the fields that mfStd selects.
 */
#include "CommunProduits/Xi/DbgXi.h"

#include <algorithm>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/TamponEvaluationsDebogueur.h"

namespace
{
int32_t Stocker(const std::string& ATexte)
{
  try {
    return TTamponEvaluationsDebogueur::AjouterEvaluation(ATexte);
  } catch (...) {
    // A developer aid called during the program's end stores nothing.
    return 0;
  }
}
}  // namespace

std::vector<std::string> TDbgXi::DescriptionChamps(TCustomXi* AXi)
{
  std::vector<std::string> LRes;
  try {
    LRes.push_back("Numero @0 : tkInteger");
    for (std::string& LTexte : AXi->InfosChamps()->NomsChamps(mfStd))
      LRes.push_back(std::move(LTexte));
  } catch (...) {
    // A developer aid shows what it could build.
  }
  return LRes;
}

std::vector<TValueAffichable> TDbgXi::ValeursAffichables(TCustomXi* AXi, std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  std::vector<TValueAffichable> LRes;
  // ADernier is the last position, included: 4 with three numbers gives 3 articles, -1 gives none.
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(ANumeros.size()));
  try {
    const TInfosChamps* LInfos = AXi->InfosChamps();
    // The max keeps a negative count from turning into a huge size_t.
    LRes.reserve(static_cast<size_t>(std::max(LNombre, 0)) * (LInfos->Nombre() + 1));
    for (int32_t i = 0; i < LNombre; ++i) {
      uint32_t n = ANumeros[static_cast<size_t>(i)];
      LRes.push_back(TValueAffichable{std::to_string(n), TValue::De<uint32_t>(n)});
      // A number without article leaves only itself in the list, so entries cannot be grouped by a
      // fixed step: with two values per article, {5, 9} where 9 does not exist gives 3 + 1
      // entries.
      if (const void* LContenu = TCustomXi::ContenuParNumero(AXi, n))
        for (TValueAffichable& LValeur : LInfos->GetValuesAffichables(LContenu, mfStd))
          LRes.push_back(std::move(LValeur));
    }
  } catch (...) {}
  return LRes;
}

std::vector<std::string> TDbgXi::ContenusTexte(TCustomXi* AXi, std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  std::vector<std::string> LRes;
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(ANumeros.size()));
  try {
    const TInfosChamps* LInfos = AXi->InfosChamps();
    for (int32_t i = 0; i < LNombre; ++i) {
      uint32_t n = ANumeros[static_cast<size_t>(i)];
      LRes.push_back(std::to_string(n));
      const void* LContenu = TCustomXi::ContenuParNumero(AXi, n);
      // Unlike in ValeursAffichables, a missing article still gets texts, those of
      // ContenuInexistant.
      for (std::string& LTexte : LContenu ? LInfos->StrContenuSimple(LContenu, mfStd) : LInfos->ContenuInexistant(mfStd))
        LRes.push_back(std::move(LTexte));
    }
  } catch (...) {}
  return LRes;
}

int32_t TDbgXi::EvaluerNomsChamps(TCustomXi* AXi)
{
  if (!AXi)
    return 0;
  std::vector<std::string> LNoms = AXi->InfosChamps()->NomsChamps(mfStd);
  // Escaping keeps a ';' inside a name apart from the separator.
  return Stocker(JoindreChainesEchappees(LNoms, U';', U'\\'));
}

int32_t TDbgXi::EvaluerArticles(TCustomXi* AXi, TIndexXi* AIndex, int32_t APremierRang, int32_t ANombre)
{
  if (!AXi || ANombre <= 0)
    return 0;
  TIndexXi* LIndex = AIndex ? AIndex : AXi->IndexCreation();
  std::vector<uint32_t> LNumeros;
  LNumeros.reserve(static_cast<size_t>(ANombre));
  for (int32_t r = APremierRang; r < APremierRang + ANombre; ++r)
    LNumeros.push_back(LIndex->NumeroAuRang(r));
  // Ranks 1 to 20 give 20 numbers, so the last position passed is 19.
  std::vector<std::string> LTextes = ContenusTexte(AXi, LNumeros, static_cast<int32_t>(LNumeros.size()) - 1);
  return Stocker(JoindreChainesEchappees(LTextes, U';', U'\\'));
}
