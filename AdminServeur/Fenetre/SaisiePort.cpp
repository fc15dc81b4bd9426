#include "AdminServeur/Fenetre/SaisiePort.h"

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"

namespace
{
// A refusal or a warning of the checks, in an information box with its close button alone.
void AfficherMessagePort(const std::string& AMessage, TypeOptionsMessage AOptionsMessage)
{
  if (!AMessage.empty())
    (void)AfficherInformation(AMessage, "", AOptionsMessage);
}

std::string SansBlancs(std::string ATexte)
{
  std::erase_if(ATexte, [](char c) { return c == ' ' || c == '\t'; });
  return ATexte;
}
}  // namespace

bool VerifierTextePortSaisi(std::string& ATexte, bool ASansAvertissementPortReserve, const std::vector<uint16_t>& APortsInterdits,
                            uint16_t& APort, TypeOptionsMessage AOptionsMessage)
{
  // "80 80" is 8080: digits grouped by the user, or a blank typed by mistake.
  ATexte = SansBlancs(std::move(ATexte));
  std::string LMessage;
  const bool LAccepte = VerifierTextePort(ATexte, ASansAvertissementPortReserve, APortsInterdits, APort, LMessage);
  AfficherMessagePort(LMessage, AOptionsMessage);
  return LAccepte;
}

bool VerifierPortSaisi(uint16_t APort, bool ASansAvertissementPortReserve, TypeOptionsMessage AOptionsMessage,
                       const std::vector<uint16_t>& APortsInterdits)
{
  std::string LMessage;
  const bool LAccepte = VerifierPort(APort, ASansAvertissementPortReserve, APortsInterdits, LMessage);
  AfficherMessagePort(LMessage, AOptionsMessage);
  return LAccepte;
}

bool SaisirPort(uint16_t& APort, TControl* AControle, const TRect& ARect, TypeToucheDeValidation& AToucheFinale, bool ATexte,
                bool ASansAvertissementPortReserve, TypeOptionsMessage AOptionsMessage, bool AVideEstAnnulation,
                const std::vector<uint16_t>& APortsInterdits)
{
  // The click that lands here while another field is being typed only ends that entry.
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
    return false;
  if (ATexte) {
    std::string LTexte = PortVersTexte(APort);
    if (!SaisirTexteDansRect(AControle, ARect, LongueurMaxSaisiePort, true, false, &FiltreToucheRetourTabulation, AToucheFinale, LTexte,
                             nullptr, true))
      return false;
    if (AVideEstAnnulation && SansBlancs(LTexte).empty())
      return false;
    uint16_t LPort = 0;
    if (!VerifierTextePortSaisi(LTexte, ASansAvertissementPortReserve, APortsInterdits, LPort, AOptionsMessage))
      return false;
    APort = LPort;
    return true;
  }
  int LValeur = APort;
  if (!SaisirEntierDansRect(AControle, ARect, false, 0, 65535, true, AVideEstAnnulation, &FiltreToucheRetourTabulation, AToucheFinale,
                            LValeur, false, {}, true))
    return false;
  const auto LPort = static_cast<uint16_t>(LValeur);
  if (LPort == 0 && !AVideEstAnnulation) {
    APort = 0;
    return true;
  }
  if (!VerifierPortSaisi(LPort, ASansAvertissementPortReserve, AOptionsMessage, APortsInterdits))
    return false;
  APort = LPort;
  return true;
}

bool SaisirPortDansCellule(uint16_t& APort, TVarneListe* AListe, TypeToucheDeValidation& AToucheFinale, uint32_t AOptions,
                           const std::vector<uint16_t>& APortsInterdits)
{
  if (!AListe)
    return false;
  std::string LTexte = PortVersTexte(APort);
  if (!EditerTexteCelluleSurPlace(AListe, AListe->GetRectEdition(), LongueurMaxSaisiePort, AOptions, &FiltreToucheRetourTabulation,
                                  AToucheFinale, LTexte))
    return false;
  uint16_t LPort = 0;
  if (!VerifierTextePortSaisi(LTexte, true, APortsInterdits, LPort, {}))
    return false;
  APort = LPort;
  return true;
}
