#include "CommunProduits/Parametres/FormatTicketAssistance.h"

#include <string_view>

#include "Plateforme/Systeme/Format.h"

namespace
{
// Without the characters up to the blank at both ends, as the platform trims.
std::string_view SansBlancs(std::string_view ATexte)
{
  size_t d = 0, f = ATexte.size();
  while (d < f && static_cast<unsigned char>(ATexte[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(ATexte[f - 1]) <= ' ')
    --f;
  return ATexte.substr(d, f - d);
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

bool QueDesChiffres(std::string_view ATexte)
{
  if (ATexte.empty())
    return false;
  for (char c : ATexte)
    if (!EstChiffre(c))
      return false;
  return true;
}

// 1 to 19 digits, the first not a zero.
bool EstNombreSansZeroDevant(std::string_view ATexte) { return QueDesChiffres(ATexte) && ATexte.size() <= 19 && ATexte.front() != '0'; }

// "<account>-<A, C or G><number>".
bool EstTicketDeCompte(std::string_view ATexte)
{
  const size_t LTiret = ATexte.find('-');
  if (LTiret == std::string_view::npos || LTiret + 1 >= ATexte.size())
    return false;
  const char LGenre = ATexte[LTiret + 1];
  return EstNombreSansZeroDevant(ATexte.substr(0, LTiret)) && (LGenre == 'A' || LGenre == 'C' || LGenre == 'G') &&
    EstNombreSansZeroDevant(ATexte.substr(LTiret + 2));
}

std::string NumeroClientDeLExemple(const std::string& ANumeroClient)
{
  const std::string_view LNumero = SansBlancs(ANumeroClient);
  if (!QueDesChiffres(LNumero) || LNumero.size() > 19)
    return NumeroClientExempleTicket;
  const size_t LPremier = LNumero.find_first_not_of('0');
  return LPremier == std::string_view::npos ? std::string("0") : std::string(LNumero.substr(LPremier));
}
}  // namespace

bool VerifierNumeroTicket(const std::string& ANumeroTicket, const std::string& ANumeroClient, bool AObligatoire, std::string& AMessage)
{
  AMessage.clear();
  const std::string_view LTicket = SansBlancs(ANumeroTicket);
  if (LTicket.empty() && !AObligatoire)
    return true;
  if (EstTicketDeCompte(LTicket) || (LTicket.size() > 1 && LTicket.front() == '#' && QueDesChiffres(LTicket.substr(1))) ||
      QueDesChiffres(LTicket))
    return true;
  AMessage = Format(FormatTicketAssistance_RS_FormatIncorrect_S, {NumeroClientDeLExemple(ANumeroClient)});
  return false;
}
