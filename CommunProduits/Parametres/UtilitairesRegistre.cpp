#include "CommunProduits/Parametres/UtilitairesRegistre.h"

#include <algorithm>

#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
bool TropLong(const std::string& ATexte) { return NombreCaracteres(ATexte) > TRegistre::LongueurMaxTexte; }
}  // namespace

std::string TRegistre::Lire(bool AMachine, const std::string& Path, const std::string& Key)
{
  fWasError = false;
  TClefRegistre LClef;
  if (TropLong(Path) || TClefRegistre::Ouvrir(AMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, Path, false, LClef) != ERROR_SUCCESS) {
    fErrorMessage = Format(UtilitairesRegistre_RS_OpenKeyFailed_S, {Path});
    fWasError = true;
    return {};
  }
  TypeDonneeRegistre LType;
  std::vector<uint8_t> LDonnees;
  if (TropLong(Key) || LClef.LireValeur(Key, LType, LDonnees, TailleMaxDonnees) != ERROR_SUCCESS) {
    fErrorMessage = Format(UtilitairesRegistre_RS_KeyNotFound_SS, {Key, Path});
    fWasError = true;
    return {};
  }
  // The data read as text up to its first zero, whatever the value's type.
  return std::string(LDonnees.begin(), std::find(LDonnees.begin(), LDonnees.end(), uint8_t{0}));
}

std::string TRegistre::LireClef(const std::string& Path, const std::string& Key) { return Lire(true, Path, Key); }
std::string TRegistre::LireUserClef(const std::string& Path, const std::string& Key) { return Lire(false, Path, Key); }

void TRegistre::EcrireUserClef(const std::string& Path, const std::string& Key, const std::string& Value)
{
  fWasError = false;
  TClefRegistre LClef;
  if (TropLong(Path) || TClefRegistre::Creer(HKEY_CURRENT_USER, Path, LClef) != ERROR_SUCCESS) {
    fErrorMessage = Format(UtilitairesRegistre_RS_CreateKeyFailed_S, {Path});
    fWasError = true;
    return;
  }
  if (TropLong(Key) || TropLong(Value) || LClef.EcrireChaine(Key, Value) != ERROR_SUCCESS) {
    fErrorMessage = Format(UtilitairesRegistre_RS_SetValueFailed_SS, {Path, Key});
    fWasError = true;
  }
}
