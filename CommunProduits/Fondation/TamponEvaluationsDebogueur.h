#pragma once
// A numbered store of long texts for the debugger: a debug function puts its text here and
// returns the number, and the developer then reads the text by number, in one piece, from the
// debugger's evaluation window:
//
//   (gdb) print TTamponEvaluationsDebogueur::TailleEvaluation(12)
//   (gdb) print TTamponEvaluationsDebogueur::GetEvaluation(12)
//
// Usable from any thread; numbers are unique across threads. After the early finalisation
// every operation raises.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(TamponEvaluationsDebogueur_RS_DejaDetruit, "Le tampon d'évaluations a déjà été détruit.");

class TTamponEvaluationsDebogueur : public TClasseFinalisable
{
  VN_CLASSE(TTamponEvaluationsDebogueur, TClasseFinalisable)
public:
  // The number of the text stored; 0 (nothing stored) for an empty text.
  static int32_t AjouterEvaluation(const std::string& AEvaluation);
  // Empty for 0; a number never given raises EListError "Élément introuvable".
  static std::string GetEvaluation(int32_t AIndice);
  // The length in characters of the text as a quoted literal (apostrophes doubled, one at
  // each end).
  static int32_t TailleEvaluation(int32_t AIndice);
  static void Finaliser();

  // Module start-up: creates the buffer (and keeps the operations in the program).
  static void Initialiser();
};
