#pragma once
// What a batch sent over SMTP tells beside its result: the counts and the failed recipients.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Interface.h"

struct IResultatEnvoiCourriersHtml : IInterface
{
  VN_IID(IResultatEnvoiCourriersHtml, "{8C3A9E51-0D74-4B26-95F3-E1B47A2C6D08}");
  virtual int32_t GetNbSucces() = 0;
  virtual int32_t GetNbEchecs() = 0;
  // Text forms, sorted, each once.
  virtual std::vector<std::string> GetDestinatairesEnEchec() = 0;
};
