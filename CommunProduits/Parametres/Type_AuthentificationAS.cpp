#include "CommunProduits/Parametres/Type_AuthentificationAS.h"

#include "CommunProduits/Fondation/Chaine.h"

bool LireReponseAuthentification(const std::vector<uint8_t>& AOctets, TypeReponseAuthentificationASUtilisateur& AReponse)
{
  if (AOctets.size() < 5)
    return false;
  AReponse.IdentUtilisateur = static_cast<uint32_t>(AOctets[0]) | static_cast<uint32_t>(AOctets[1]) << 8 |
    static_cast<uint32_t>(AOctets[2]) << 16 | static_cast<uint32_t>(AOctets[3]) << 24;
  AReponse.NecessiteCreationSuperAdministrateur = AOctets[4] != 0;
  AReponse.SecretChiffrement.assign(AOctets.begin() + 5, AOctets.end());
  return true;
}

std::string TexteCleSession(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse, TCompareOptions AOptionsComparaison)
{
  // The normaliser takes the options as the bits of the platform's set.
  uint16_t LOptions = 0;
  for (int i = TCompareOptions::Min; i <= TCompareOptions::Max; ++i)
    if (AOptionsComparaison.Contient(static_cast<TCompareOption>(i)))
      LOptions |= static_cast<uint16_t>(1u << i);
  return "$" + NormaliserChainePourComparaison(ALogin.ValeurEnClair(), LOptions, false) + "-" + AMotDePasse.ValeurEnClair() + "$";
}

void DeclarerExceptionsAuthentificationAS()
{
  DeclarerClasse<ESAEchecAuthentification>();
  DeclarerClasse<ESANonAutorise>();
}
