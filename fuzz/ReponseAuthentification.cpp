// The answer of a managed server's login, as the console checks it: any bytes a peer sends in
// place of the enciphered answer, deciphered with the automatic-exchange key and with the key of
// fixed credentials, then read as the answer record. Whatever comes in, the check says yes or
// no and never raises; a yes gives exactly the fields that the deciphered bytes hold.
// First byte odd: the rest is what the peer sent. Even: the rest is the answer in clear, which
// the harness enciphers with each key first, since mutated bytes almost never decipher: the
// record reader is then reached with any content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "AdminServeur/ModulesAdminServeur.h"
#include "AdminServeur/Serveurs/AuthentificationServeurAdministre.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"

namespace
{
struct TBanc
{
  TBanc() : Modules(ModulesPlateformeCommunProduitsEtAdminServeur())
  {
    TypeReponseIdentificationASUtilisateur LIdentification;
    LIdentification.ModeComparaisonLogin = {coIgnoreCase};
    LIdentification.AleaPourEmpreinteMotDePasse = TypeMotDePasseOffusque::Create("0123456789ABCDEF");
    Chiffreurs.push_back(CreerChiffreurAesCbc(std::vector<uint8_t>(32, 0x3C), {}));
    Chiffreurs.push_back(
      CreerChiffreurIdentifiants(TypeLoginOffusque::Create("Admin"), TypeMotDePasseOffusque::Create("Mot de passe 7"), LIdentification));
  }
  TModulesDemarres Modules;
  std::vector<IPtr<IChiffreur>> Chiffreurs;
};

void Verifier(IChiffreur& AChiffreur, const std::vector<uint8_t>& AOctets)
{
  TypeReponseAuthentificationASUtilisateur LLue;
  const bool LAcceptee = LireReponseAuthentificationChiffree(AChiffreur, AOctets, LLue);
  std::vector<uint8_t> LClair;
  bool LDechiffree = false;
  try {
    LDechiffree = AChiffreur.TryDechiffrer(AOctets, LClair);
  } catch (const std::exception&) {
    LDechiffree = false;
  }
  if (LAcceptee != (LDechiffree && LClair.size() >= 5))
    std::abort();
  if (!LAcceptee) {
    if (LLue.IdentUtilisateur != 0 || LLue.NecessiteCreationSuperAdministrateur || !LLue.SecretChiffrement.empty())
      std::abort();
    return;
  }
  const uint32_t LIdent = static_cast<uint32_t>(LClair[0]) | static_cast<uint32_t>(LClair[1]) << 8 |
    static_cast<uint32_t>(LClair[2]) << 16 | static_cast<uint32_t>(LClair[3]) << 24;
  if (LLue.IdentUtilisateur != LIdent || LLue.NecessiteCreationSuperAdministrateur != (LClair[4] != 0) ||
      LLue.SecretChiffrement != std::vector<uint8_t>(LClair.begin() + 5, LClair.end()))
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  if (ATaille < 1)
    return 0;
  const std::vector<uint8_t> LOctets(AData + 1, AData + ATaille);
  for (const IPtr<IChiffreur>& LChiffreur : LBanc.Chiffreurs)
    Verifier(*LChiffreur, (AData[0] & 1) ? LOctets : LChiffreur->Chiffrer(LOctets));
  return 0;
}
