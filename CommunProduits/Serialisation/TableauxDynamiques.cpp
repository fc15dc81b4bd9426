#include "CommunProduits/Serialisation/TableauxDynamiques.h"

#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace
{
struct TRegistreTableaux
{
  std::shared_mutex Verrou;
  std::unordered_map<const TTypeInfo*, const TOperationsTableauDynamique*> Operations;
};

TRegistreTableaux& Registre()
{
  // Never destroyed: formatters may still walk arrays while statics are torn down.
  static TRegistreTableaux* LRegistre = new TRegistreTableaux;
  return *LRegistre;
}
}  // namespace

const TOperationsTableauDynamique* OperationsTableauDynamique(const TTypeInfo* AInfo)
{
  TRegistreTableaux& LRegistre = Registre();
  std::shared_lock LVerrou(LRegistre.Verrou);
  auto LIt = LRegistre.Operations.find(AInfo);
  return LIt == LRegistre.Operations.end() ? nullptr : LIt->second;
}

void EnregistrerOperationsTableauDynamique(const TTypeInfo* AInfo, const TOperationsTableauDynamique* AOperations)
{
  TRegistreTableaux& LRegistre = Registre();
  std::unique_lock LVerrou(LRegistre.Verrou);
  LRegistre.Operations[AInfo] = AOperations;
}

void DeclarerTableauxDynamiquesDeBase()
{
  DeclarerTableauDynamique<int8_t>();
  DeclarerTableauDynamique<uint8_t>();
  DeclarerTableauDynamique<int16_t>();
  DeclarerTableauDynamique<uint16_t>();
  DeclarerTableauDynamique<int32_t>();
  DeclarerTableauDynamique<uint32_t>();
  DeclarerTableauDynamique<int64_t>();
  DeclarerTableauDynamique<uint64_t>();
  DeclarerTableauDynamique<float>();
  DeclarerTableauDynamique<double>();
  DeclarerTableauDynamique<std::string>();
  DeclarerTableauDynamique<TGUID>();
}
