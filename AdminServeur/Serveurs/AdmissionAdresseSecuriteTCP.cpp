#include "AdminServeur/Serveurs/AdmissionAdresseSecuriteTCP.h"

#include <algorithm>
#include <iterator>

namespace
{
bool DansListe(const TypeBlocsIpBlacklistage& ABlocs, TypeParametreSecuriteClientServeur AListe, const std::vector<uint8_t>& AAdresse)
{
  const std::vector<TypeBlocIp>& L = ABlocs[AListe];
  return std::any_of(L.begin(), L.end(), [&](const TypeBlocIp& B) { return B.Contient(AAdresse); });
}

constexpr TypeParametreSecuriteClientServeur CListesApplications[] = {
  ParametreSecurite_AdresseServeur,    ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseRelais,
  ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient,      ParametreSecurite_AdresseClientEchangeData};

}  // namespace

bool AdresseAdmiseParParametresSecurite(int32_t ANiveauSecurite, bool AFiltrageDesApplications, bool AGererParInterdiction,
                                        const TypeBlocsIpBlacklistage& ABlocs, const std::vector<uint8_t>& AAdresse)
{
  if (ANiveauSecurite <= 1 || DansListe(ABlocs, ParametreSecurite_AdressePrivilegiee, AAdresse))
    return true;
  if (AGererParInterdiction)
    return !DansListe(ABlocs, ParametreSecurite_AdresseInterdite, AAdresse);
  if (DansListe(ABlocs, ParametreSecurite_AdresseControlee, AAdresse))
    return true;
  return AFiltrageDesApplications &&
    std::any_of(std::begin(CListesApplications), std::end(CListesApplications),
                [&](TypeParametreSecuriteClientServeur L) { return DansListe(ABlocs, L, AAdresse); });
}
