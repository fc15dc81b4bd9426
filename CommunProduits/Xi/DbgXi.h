#pragma once
// Developer descriptions of a table: its field names and article values as texts, for the
// developer viewer of tables, and the same texts put into the process-wide debugger evaluation
// buffer, from which a debugger reads them by number.
//
//   TDbgXi::DescriptionChamps(LXi);          // "Numero @0 : tkInteger", "Nom @0 : tkUString", ...
//   int32_t n = TDbgXi::EvaluerArticles(LXi, LIndex, 1, 20);   // then read text n in the debugger

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Xi/XiObj.h"

class TDbgXi
{
public:
  static std::vector<std::string> DescriptionChamps(TCustomXi* AXi);
  static std::vector<TValueAffichable> ValeursAffichables(TCustomXi* AXi, std::span<const uint32_t> ANumeros, int32_t ADernier);
  static std::vector<std::string> ContenusTexte(TCustomXi* AXi, std::span<const uint32_t> ANumeros, int32_t ADernier);
  // Numbers in the foundation's debugger evaluation buffer (TTamponEvaluationsDebogueur); 0 for no
  // table, or once the buffer is gone at the end of the program.
  static int32_t EvaluerNomsChamps(TCustomXi* AXi);
  // The articles at ranks APremierRang .. APremierRang + ANombre - 1 of the index (the table's
  // number order when none); 0 for no table or ANombre <= 0.
  static int32_t EvaluerArticles(TCustomXi* AXi, TIndexXi* AIndex, int32_t APremierRang, int32_t ANombre);
};
