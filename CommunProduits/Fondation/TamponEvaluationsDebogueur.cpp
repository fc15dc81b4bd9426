#include "CommunProduits/Fondation/TamponEvaluationsDebogueur.h"

#include <map>
#include <mutex>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::mutex GVerrou;
std::map<int32_t, std::string>* GTextes = nullptr;
// 0: never created; otherwise the number of the next text.
int32_t GProchain = 0;

// With the lock held.
std::map<int32_t, std::string>& Textes()
{
  if (GTextes)
    return *GTextes;
  if (GProchain != 0)
    throw Exception(TamponEvaluationsDebogueur_RS_DejaDetruit.Texte());
  GTextes = new std::map<int32_t, std::string>;
  GProchain = 1;
  TClasseFinalisable::EnregistrerFinalisation(&TTamponEvaluationsDebogueur::ClasseStatique(), cfFinalisationPrecoce);
  return *GTextes;
}
}  // namespace

int32_t TTamponEvaluationsDebogueur::AjouterEvaluation(const std::string& AEvaluation)
{
  std::lock_guard LVerrou(GVerrou);
  std::map<int32_t, std::string>& LTextes = Textes();
  if (AEvaluation.empty())
    return 0;
  int32_t LNumero = GProchain++;
  LTextes.emplace(LNumero, AEvaluation);
  return LNumero;
}

std::string TTamponEvaluationsDebogueur::GetEvaluation(int32_t AIndice)
{
  std::lock_guard LVerrou(GVerrou);
  std::map<int32_t, std::string>& LTextes = Textes();
  if (AIndice == 0)
    return {};
  auto LIt = LTextes.find(AIndice);
  if (LIt == LTextes.end())
    LeverErreurElementIntrouvable();
  return LIt->second;
}

int32_t TTamponEvaluationsDebogueur::TailleEvaluation(int32_t AIndice)
{
  std::string LTexte = GetEvaluation(AIndice);
  int32_t LApostrophes = 0;
  for (char c : LTexte)
    LApostrophes += c == '\'';
  return static_cast<int32_t>(NombreCaracteres(LTexte)) + LApostrophes + 2;
}

void TTamponEvaluationsDebogueur::Finaliser()
{
  std::lock_guard LVerrou(GVerrou);
  delete GTextes;
  GTextes = nullptr;
}

void TTamponEvaluationsDebogueur::Initialiser() { TailleEvaluation(0); }
