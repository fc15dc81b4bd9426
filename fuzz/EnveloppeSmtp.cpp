// Recipient lists of any bytes, as records read from a file or a server would hold them: the
// envelope either refuses the mail or writes lines that each end with their only CR LF, one
// MAIL FROM and one RCPT TO per distinct recipient, so that no address adds a command.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "Plateforme/Systeme/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille == 0)
    return 0;
  // the first byte chooses SMTPUTF8; then addresses separated by 0xFF, the first byte of each
  // choosing the sender or a kind of recipient
  const bool LUtf8 = AData[0] & 1;
  std::string_view LReste(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  TypeCourrierSmtp LCourrier;
  for (;;) {
    size_t LFin = LReste.find('\xff');
    std::string_view LEntree = LReste.substr(0, LFin);
    if (!LEntree.empty()) {
      TypeNomEtAdresseEMail LAdresse{"", std::string(LEntree.substr(1))};
      const int LGenre = static_cast<unsigned char>(LEntree[0]) % 4;
      if (LGenre == 3)
        LCourrier.Expediteur = LAdresse;
      else
        LCourrier.Destinataires[LGenre].push_back(LAdresse);
    }
    if (LFin == std::string_view::npos)
      break;
    LReste.remove_prefix(LFin + 1);
  }
  std::vector<std::string> LCommandes;
  try {
    LCommandes = TClientSmtp::CommandesEnveloppe(LCourrier, LUtf8);
  } catch (const Exception&) {
    return 0;
  }
  if (LCommandes.size() != 1 + LCourrier.AdressesDestinataires().size())
    std::abort();
  for (size_t I = 0; I < LCommandes.size(); ++I) {
    const std::string& L = LCommandes[I];
    if (!L.starts_with(I == 0 ? "MAIL FROM: <" : "RCPT TO: <") || !L.ends_with("\r\n") || L.find_first_of("\r\n") != L.size() - 2)
      std::abort();
  }
  return 0;
}
