/*
 * Settles the identifier of an execution context before building the object, and derives a default
 * identifier from the program path. A context is created only once an explicit, command-line or
 * generated identifier has been chosen.
 */
#include "CommunProduits/Fondation/ContexteExecution.h"

#include <cstring>

#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Systeme/Unicode.h"

IPtr<IContexteExecution> CreerContexteExecution(const std::string& aCommutateur, bool AIndicateur, const std::string& AIdentifiant,
                                                bool AGenererSiAbsent, bool AAutoriserAbsent)
{
  std::string LIdentifiant = AIdentifiant;
  // An absent switch and one with an empty value end alike: the identifier stays empty and the two
  // flags below decide.
  if (LIdentifiant.empty() && !TLigneDeCommande::ValeurParam(aCommutateur, LIdentifiant))
    LIdentifiant.clear();
  if (LIdentifiant.empty()) {
    if (AGenererSiAbsent)
      LIdentifiant = IdentifiantContexteParDefaut();
    else if (AAutoriserAbsent)
      return nullptr;
    else
      throw Exception(ContexteExecution_RS_ParametresAbsents.Texte());
  }
  return IPtr<IContexteExecution>(Creer<TContexteExecution>(AIndicateur, LIdentifiant));
}

std::string IdentifiantContexteDuProgramme(const std::string& ACheminProgramme)
{
  std::array<uint8_t, 16> LEmpreinte = EmpreinteMd5(MajusculesInvariantes(ACheminProgramme));
  TGUID LGuid;
  // The 16 digest bytes are copied raw over the GUID, so the two sizes must match exactly.
  static_assert(sizeof(LGuid) == sizeof(LEmpreinte));
  std::memcpy(&LGuid, LEmpreinte.data(), sizeof(LGuid));
  return LGuid.Texte();
}

std::string IdentifiantContexteParDefaut() { return IdentifiantContexteDuProgramme(TLigneDeCommande::ParamStr(0)); }
