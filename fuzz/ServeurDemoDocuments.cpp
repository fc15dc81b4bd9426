// Documents of the demonstration server's data folder that a user edits or another version left,
// beside its state, journals, faults and bases: the update settings (MiseAJour.xml) and the mail
// settings, which the server keeps enciphered. First byte even: the rest is the update document.
// Odd: the rest is the mail settings in clear, which the harness enciphers with a fixed key
// first (mutated bytes would almost never decipher). Any document either reads or is refused
// with the server's own message naming it; one that reads is written out as a document that
// reads again to the same settings.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "Plateforme/Systeme/Modules.h"
#include "Simulateurs/ServeurDemo/ConfigMajServeurDemo.h"
#include "Simulateurs/ServeurDemo/MessagerieServeurDemo.h"

namespace
{
void ConfigMaj(const std::string& ATexte)
{
  TConfigMajDemo LConfig;
  try {
    LConfig = LireConfigMaj(ATexte, "MiseAJour.xml");
  } catch (const Exception& E) {
    if (E.Message.find("MiseAJour.xml") == std::string::npos)
      std::abort();
    return;
  }
  if (!(LireConfigMaj(ConfigMajEnTexte(LConfig), "MiseAJour.xml") == LConfig))
    std::abort();
}

void Messagerie(const std::vector<uint8_t>& AClair)
{
  const std::vector<uint8_t> LCle(32, 0x5A);
  TMessagerieDemo LMessagerie;
  try {
    LMessagerie = LireMessagerieChiffree(CreerChiffreurAesDepuisSecret(LCle)->Chiffrer(AClair), LCle, "Messagerie.bin");
  } catch (const Exception& E) {
    if (E.Message.find("Messagerie.bin") == std::string::npos)
      std::abort();
    return;
  }
  // what the server writes it reads back, whatever it read
  try {
    (void)LireMessagerieChiffree(MessagerieChiffree(LMessagerie, LCle), LCle, "Messagerie.bin");
  } catch (const Exception&) {
    std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // Started once and never shut down: classes described on first use are destroyed at exit
  // before a function-local static would be, and its shutdown would finalise them.
  alignas(TModulesDemarres) static unsigned char LPlace[sizeof(TModulesDemarres)];
  static const bool LDemarres = (new (LPlace) TModulesDemarres(ModulesPlateformeCommunProduitsEtAdminServeur()), true);
  (void)LDemarres;
  if (ATaille < 1)
    return 0;
  if (AData[0] & 1)
    Messagerie(std::vector<uint8_t>(AData + 1, AData + ATaille));
  else
    ConfigMaj(std::string(reinterpret_cast<const char*>(AData) + 1, ATaille - 1));
  return 0;
}
