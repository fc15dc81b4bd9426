#pragma once
// The translation resources of the language module in force, as the translation dictionary
// reads them once, on the main thread, while it is built. The language module registers its
// source for its lifetime (TInscriptionService<ISourceTraductions>); with none registered the
// installation counts as broken and every text keeps its French default.
//
//   TInscriptionService<ISourceTraductions> LInscription(LSource);
//   ...
//   if (IPtr<ISourceTraductions> LSource = TServiceInscrit<ISourceTraductions>::Courant())
//     if (LSource->ModuleAttache())
//       for (uint16_t LLangue : LSource->LanguesChaines()) ...

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ServiceInscrit.h"

struct ISourceTraductions : IInterface
{
  VN_IID(ISourceTraductions, "{6E71FCDB-B5FF-448C-A0DA-789D1F28D0EF}");
  // Attaches the language module when it is not yet (the first lookup of the process does);
  // false when none could be: no dictionary is built and the program stops at start.
  virtual bool ModuleAttache() = 0;
  // The languages of the module's "CHAINES" entries, in the module's own order.
  virtual std::vector<uint16_t> LanguesChaines() = 0;
  // The bytes (UTF-8 text) of the "CHAINES" entry of a language; nothing when the module holds
  // none for it.
  virtual std::optional<std::string> Chaines(uint16_t ALangue) = 0;
  // The dictionary's languages once it knows them (the module's, then 12 when it was not among
  // them): the languages offered to the user are built from them.
  virtual void LanguesTrouvees(const std::vector<uint16_t>& ALangues) = 0;
};
