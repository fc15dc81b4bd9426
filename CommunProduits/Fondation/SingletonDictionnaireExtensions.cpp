#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

#include <unistd.h>

#include "CommunProduits/Fondation/FabriqueDictionnaireExtensions.h"

namespace
{
TFabriqueDictionnaireExtensions GFabriqueDictionnaire = nullptr;
}  // namespace

TFabriqueDictionnaireExtensions DefinirFabriqueDictionnaireExtensions(TFabriqueDictionnaireExtensions AFabrique)
{
  TFabriqueDictionnaireExtensions LAvant = GFabriqueDictionnaire;
  GFabriqueDictionnaire = AFabrique;
  return LAvant;
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::GetDictionnaireExtensions()
{
  uint64_t LThread = static_cast<uint64_t>(gettid());
  uint64_t LAttendu = 0;
  if (!FThread.compare_exchange_strong(LAttendu, LThread) && LAttendu != LThread)
    throw Exception(SingletonDictionnaireExtensions_RS_PlusieursThreads.Texte());
  if (!FDictionnaire) {
    FDictionnaire = GFabriqueDictionnaire ? GFabriqueDictionnaire() : new TDictionnaireExtensions;
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FDictionnaire;
}

void TSingletonDictionnaireExtensions::Finaliser()
{
  // Cleared before the services go, so that a service released here finds no half-freed registry.
  TDictionnaireExtensions* LDictionnaire = FDictionnaire;
  FDictionnaire = nullptr;
  delete LDictionnaire;
}
