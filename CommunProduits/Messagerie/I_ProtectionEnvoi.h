#pragma once
// The check of a batch's recipients before anything of it is converted or sent.

#include <memory>
#include <vector>

#include "Plateforme/Systeme/Interface.h"

class TCourrierHtml;
using TListeCourriersHtml = std::vector<std::unique_ptr<TCourrierHtml>>;

struct IProtectionEnvoi : IInterface
{
  VN_IID(IProtectionEnvoi, "{B6D04A27-3E51-4C8F-A1F9-5C72E8B03D16}");
  // True: the batch may be sent.
  virtual bool Verifier() = 0;
  // The batch's mails (borrowed), or nil to let them go.
  virtual void SetCourriers(const TListeCourriersHtml* ACourriers) = 0;
};
