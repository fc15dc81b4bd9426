#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Langues/ChangementDeLangueEssais.h"

#include <locale.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>

#include "CommunProduits/Fondation/FichierIni.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ExceptionSysteme.h"
#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Fondation/NomsDatesIcu.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/NomsJoursEtMois.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
TypeRacineRegistre Racine(bool AMachine) { return AMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

std::string FichierLangueDe(const TEnvironnementLangue& AEnvironnement)
{
  return CheminAbsolu(AEnvironnement.DossierBin, fs::path(AEnvironnement.CheminExecutable).replace_extension(".lng").filename().string(),
                      true);
}

std::string FichierModuleDe(const TEnvironnementLangue& AEnvironnement, const std::string& AFichier)
{
  return CheminAbsolu(AEnvironnement.DossierBin, AFichier, true);
}

uint16_t LangueDeTexte(const std::string& ATexte) { return static_cast<uint16_t>(StrToInt(Trim(ATexte))); }

// The first three numbers, a missing one counting as 0.
bool MemesTroisNumeros(const TypeVersion& A, const TypeVersion& B)
{
  for (int32_t i = 0; i < 3; ++i)
    if (A.GetNumeroOuZero(i) != B.GetNumeroOuZero(i))
      return false;
  return true;
}

// Re-entered by the thread that makes the language change: the message of an error raised while
// it is made asks the dictionary, which asks the module of the program again.
std::recursive_mutex GVerrouCourant;
std::unique_ptr<TChangementDeLangue> GCourant;
bool GCreationEnCours = false;
}  // namespace

TypeDefinitionLangue TypeDefinitionLangue::Create(uint16_t AIdLangue, uint16_t ALangueDemarrage)
{
  TypeDefinitionLangue D;
  D.IdLangue = AIdLangue;
  D.IdLangueNeutre = LangueNeutre(AIdLangue);
  D.Actif = AIdLangue == ALangueDemarrage;
  return D;
}

TEnvironnementLangue TEnvironnementLangue::DuProgramme()
{
  TEnvironnementLangue E;
  E.CheminExecutable = CheminExecutableCourant();
  E.DossierBin = GetDossierBin(1);
  E.VersionExecutable = ::VersionExecutable();
  E.LanguesInstallees = &LanguesInterfaceInstallees;
  E.DefinirLanguesProcessus = &DefinirLanguesPrefereesProcessus;
  return E;
}

bool TChangementDeLangue::MiseAJourDllRefusee()
{
  std::string LValeur;
  return TLigneDeCommande::ValeurParam(CommutateurMettreAJourDll, LValeur) && LValeur == ValeurMettreAJourDllFaux;
}

TChangementDeLangue::TChangementDeLangue(const TEnvironnementLangue& AEnvironnement) : FEnvironnement(AEnvironnement)
{
  const TFichierIniMemoire LIni = TFichierIniMemoire::DepuisFichier(FichierLangueDe(FEnvironnement));
  if (!MiseAJourDllRefusee())
    FCheminMiseAJour = LIni.LireChaine(SectionConfigurationLangue, "CheminMiseAJour", "");
  std::string LSectionPrise;
  for (const std::string& LSection : LIni.Sections()) {
    if (!LSection.starts_with(PrefixeSectionModuleLangue))
      continue;
    const std::string LFichier = FichierModuleDe(FEnvironnement, LIni.LireChaine(LSection, "Fichier", ""));
    std::error_code e;
    // With an update address the module is downloaded when missing.
    if (!FCheminMiseAJour.empty() || fs::is_regular_file(LFichier, e)) {
      FNomFichierDll = LFichier;
      LSectionPrise = LSection;
      break;
    }
  }
  if (LSectionPrise.empty())
    throw Exception(ChangementDeLangue_RS_ModuleIntrouvable.Texte());
  const std::string LLangues = LIni.LireChaine(LSectionPrise, "Langues", "");
  if (!LLangues.empty())
    for (const std::string& LPartie : DecouperChaine(LLangues, ","))
      FLanguesLng.push_back(LangueDeTexte(LPartie));

  std::string LLocale;
  uint16_t LLangue = 0;
  if (TLigneDeCommande::ValeurParam(CommutateurLocale, LLocale))
    FLangueDemarrage = LangueDeTexte(LLocale);
  else if (LireLangueExecutable(false, FEnvironnement.CheminExecutable, LLangue) ||
           LireLangueExecutable(true, FEnvironnement.CheminExecutable, LLangue))
    FLangueDemarrage = LLangue;
  else if (const std::string LDefaut = LIni.LireChaine(LSectionPrise, "LangueParDefaut", ""); !LDefaut.empty())
    FLangueDemarrage = LangueDeTexte(LDefaut);

  if (FLangueDemarrage != 0 && FEnvironnement.DefinirLanguesProcessus)
    FEnvironnement.DefinirLanguesProcessus(LanguesProcessus());
}

std::vector<uint16_t> TChangementDeLangue::LanguesProcessus() const
{
  if (FLangueDemarrage == 0)
    return {};
  const uint16_t LNeutre = LangueNeutre(FLangueDemarrage);
  if (LNeutre == FLangueDemarrage)
    return {FLangueDemarrage};
  return {FLangueDemarrage, LNeutre};
}

namespace
{
// The dates take the names of the language the texts are now read in: the first of the
// process's languages that the module translates. Without one the names stay as they are.
void AppliquerNomsDates(const std::vector<uint16_t>& ALanguesProcessus, const std::vector<uint16_t>& ALanguesModule)
{
  for (uint16_t LLangue : ALanguesProcessus) {
    if (std::find(ALanguesModule.begin(), ALanguesModule.end(), LLangue) == ALanguesModule.end())
      continue;
    std::string LLocale;
    try {
      LLocale = NomLocaleDepuisLcid(LLangue);
    } catch (const std::exception&) {
      return;
    }
    TFormatSettings LNoms;
    if (NomsJoursEtMoisDeLaLocale(LLocale, LNoms))
      DefinirNomsJoursEtMois(LNoms);
    return;
  }
}
}  // namespace

bool TChangementDeLangue::ChargerModuleDeRessources()
{
  TModuleDeRessources LModule(FNomFichierDll);
  if (!FCheminMiseAJour.empty()) {
    try {
      (void)LModule.MettreAJour(FCheminMiseAJour);
    } catch (const std::exception&) {
      // An update that fails leaves the file on disk as it was, and that one is loaded.
    }
  }
  // The file is read once: the version is checked on the module that is then attached.
  const IPtr<IModuleRessources> LOuvert = LModule.Handle(false);
  if (!LOuvert)
    return false;
  if (FCheminMiseAJour.empty()) {
    const TypeVersion LVersion = LOuvert->Version();
    if (LVersion != TypeVersion{1} && !MemesTroisNumeros(LVersion, FEnvironnement.VersionExecutable) && !MiseAJourDllRefusee())
      return false;
  }
  LModule.AttacherATousLesModules();
  AppliquerNomsDates(LanguesProcessus(), LOuvert->LanguesChaines());
  return true;
}

void TChangementDeLangue::ConstruireDefinitionsLangues(const std::vector<uint16_t>& ALanguesPresentes)
{
  std::vector<uint16_t> LIds;
  const auto Candidat = [&](uint16_t AId) {
    if (std::find(LIds.begin(), LIds.end(), AId) != LIds.end())
      return;
    const auto Present = [&](uint16_t L) {
      return std::find(ALanguesPresentes.begin(), ALanguesPresentes.end(), L) != ALanguesPresentes.end();
    };
    if (Present(AId) || Present(LangueNeutre(AId)))
      LIds.push_back(AId);
  };
  for (uint16_t L : FLanguesLng)
    Candidat(L);
  if (FLangueDemarrage != 0)
    Candidat(FLangueDemarrage);
  if (FEnvironnement.LanguesInstallees)
    for (uint16_t L : FEnvironnement.LanguesInstallees())
      Candidat(L);

  FDefinitionsLangues.clear();
  for (uint16_t L : LIds)
    FDefinitionsLangues.push_back(TypeDefinitionLangue::Create(L, FLangueDemarrage));
  for (TypeDefinitionLangue& D : FDefinitionsLangues) {
    D.SeuleLangueDeCetteLangueNeutre =
      std::count_if(FDefinitionsLangues.begin(), FDefinitionsLangues.end(),
                    [&](const TypeDefinitionLangue& A) { return A.IdLangueNeutre == D.IdLangueNeutre; }) == 1;
    try {
      D.Description = InfoLocale(D.IdLangue, D.SeuleLangueDeCetteLangueNeutre ? LOCALE_SNATIVELANGNAME : LOCALE_SNATIVEDISPLAYNAME);
    } catch (const Exception&) {
      // A language the locale table does not know keeps its number as its name.
      D.Description = std::to_string(D.IdLangue);
    }
  }
  std::stable_sort(FDefinitionsLangues.begin(), FDefinitionsLangues.end(),
                   [](const TypeDefinitionLangue& A, const TypeDefinitionLangue& B) {
                     return CompareStringUtilisateur(A.Description, B.Description) < 0;
                   });
}

TChangementDeLangue& ChangementDeLangueCourant()
{
  std::lock_guard LVerrou(GVerrouCourant);
  if (!GCourant) {
    // The question asked again while it is being made gets no language change; its French text
    // asks nothing more.
    if (GCreationEnCours)
      throw Exception(ChangementDeLangue_RS_ModuleIntrouvable.TexteParDefaut);
    GCreationEnCours = true;
    try {
      GCourant = std::make_unique<TChangementDeLangue>(TEnvironnementLangue::DuProgramme());
    } catch (...) {
      GCreationEnCours = false;
      throw;
    }
    GCreationEnCours = false;
  }
  return *GCourant;
}

void LibererChangementDeLangueCourant()
{
  std::lock_guard LVerrou(GVerrouCourant);
  GCourant.reset();
}

void DefinirChangementDeLangueCourant(std::unique_ptr<TChangementDeLangue> AChangement)
{
  {
    std::lock_guard LVerrou(GVerrouCourant);
    GCourant = std::move(AChangement);
  }
  // The module of the program is asked again of the new one.
  OublierModulesRessources();
}

bool ChargerModuleDeRessources() { return ChangementDeLangueCourant().ChargerModuleDeRessources(); }

void ConstruireDefinitionsLangues(const std::vector<uint16_t>& ALanguesPresentes)
{
  // Under the lock: another thread may read the definitions meanwhile.
  std::lock_guard LVerrou(GVerrouCourant);
  ChangementDeLangueCourant().ConstruireDefinitionsLangues(ALanguesPresentes);
}

TypeDefinitionsLangues DefinitionsLangues()
{
  std::lock_guard LVerrou(GVerrouCourant);
  return GCourant ? GCourant->DefinitionsLangues() : TypeDefinitionsLangues{};
}

void EnregistrerLangueExecutable(bool AMachine, const std::string& ACheminExecutable, uint16_t AIdLangue)
{
  TClefRegistre LClef;
  int32_t LCode = TClefRegistre::Creer(Racine(AMachine), ClefLocalesVarneth, LClef);
  if (LCode == ERROR_SUCCESS)
    LCode = LClef.EcrireEntier32(ACheminExecutable, AIdLangue);
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(MessageErreurRegistre(LCode));
}

bool LireLangueExecutable(bool AMachine, const std::string& ACheminExecutable, uint16_t& AIdLangue)
{
  try {
    TClefRegistre LClef;
    uint32_t LValeur = 0;
    if (TClefRegistre::Ouvrir(Racine(AMachine), ClefLocalesVarneth, false, LClef) != ERROR_SUCCESS ||
        LClef.LireEntier32(ACheminExecutable, LValeur) != ERROR_SUCCESS)
      return false;
    AIdLangue = static_cast<uint16_t>(LValeur & 0xFFFF);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace
{
// Deletes the key when no value is left in it.
void SupprimerClefSiVide(bool AMachine)
{
  TClefRegistre LClef;
  std::vector<std::string> LNoms, LSousClefs;
  if (TClefRegistre::Ouvrir(Racine(AMachine), ClefLocalesVarneth, false, LClef) == ERROR_SUCCESS &&
      LClef.NomsValeurs(LNoms) == ERROR_SUCCESS && LNoms.empty() && LClef.NomsSousClefs(LSousClefs) == ERROR_SUCCESS && LSousClefs.empty())
    (void)TClefRegistre::Supprimer(Racine(AMachine), ClefLocalesVarneth);
}
}  // namespace

void EffacerLangueExecutable(bool AMachine, const std::string& ACheminExecutable)
{
  TClefRegistre LClef;
  if (TClefRegistre::Ouvrir(Racine(AMachine), ClefLocalesVarneth, true, LClef) != ERROR_SUCCESS)
    return;
  (void)LClef.SupprimerValeur(ACheminExecutable);
  SupprimerClefSiVide(AMachine);
}

void PurgerLanguesExecutables(bool AMachine)
{
  TClefRegistre LClef;
  std::vector<std::string> LNoms;
  if (TClefRegistre::Ouvrir(Racine(AMachine), ClefLocalesVarneth, true, LClef) != ERROR_SUCCESS ||
      LClef.NomsValeurs(LNoms) != ERROR_SUCCESS)
    return;
  for (const std::string& LNom : LNoms) {
    std::error_code e;
    if (!fs::is_regular_file(LNom, e))
      (void)LClef.SupprimerValeur(LNom);
  }
  SupprimerClefSiVide(AMachine);
}

std::string InfoLocale(uint16_t AIdLangue, uint32_t AGenre)
{
  std::string LLocale;
  try {
    LLocale = NomLocaleDepuisLcid(AIdLangue);
  } catch (const Exception&) {
    throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, "GetLocaleInfo");
  }
  if (LLocale.empty())
    throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, "GetLocaleInfo");
  std::replace(LLocale.begin(), LLocale.end(), '-', '_');
  UChar LTampon[256];
  UErrorCode LStatut = U_ZERO_ERROR;
  int32_t LLongueur = 0;
  switch (AGenre) {
    case LOCALE_SNATIVELANGNAME:
      LLongueur = uloc_getDisplayLanguage(LLocale.c_str(), LLocale.c_str(), LTampon, std::size(LTampon), &LStatut);
      break;
    case LOCALE_SNATIVEDISPLAYNAME:
      LLongueur = uloc_getDisplayName(LLocale.c_str(), LLocale.c_str(), LTampon, std::size(LTampon), &LStatut);
      break;
    case LOCALE_SENGLISHLANGUAGENAME:
      LLongueur = uloc_getDisplayLanguage(LLocale.c_str(), "en", LTampon, std::size(LTampon), &LStatut);
      break;
    case LOCALE_SISO639LANGNAME: {
      char LLangue[16] = {};
      uloc_getLanguage(LLocale.c_str(), LLangue, sizeof LLangue - 1, &LStatut);
      return U_FAILURE(LStatut) ? std::string() : std::string(LLangue);
    }
    case LOCALE_SISO3166CTRYNAME: {
      char LPays[16] = {};
      uloc_getCountry(LLocale.c_str(), LPays, sizeof LPays - 1, &LStatut);
      return U_FAILURE(LStatut) ? std::string() : std::string(LPays);
    }
    default: throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, "GetLocaleInfo");
  }
  if (U_FAILURE(LStatut) || LStatut == U_USING_DEFAULT_WARNING || LLongueur <= 0)
    return {};
  const std::string LTexte = Utf16VersUtf8(
    std::u16string(reinterpret_cast<const char16_t*>(LTampon), static_cast<size_t>(std::min<int32_t>(LLongueur, std::size(LTampon)))));
  size_t LFinPremier = 0;
  (void)LireCaractereUtf8(LTexte, LFinPremier);
  return MajusculesInvariantes(LTexte.substr(0, LFinPremier)) + LTexte.substr(LFinPremier);
}

std::vector<uint16_t> LanguesInterfaceInstallees()
{
  std::vector<uint16_t> LLangues;
  for (uint32_t LLcid : LcidsLocalesConnues()) {
    const std::string LNom = NomLocaleDepuisLcid(LLcid);
    // A neutral name is no locale of the C library.
    if (LNom.find('-') == std::string::npos)
      continue;
    std::string LLocale = LNom;
    std::replace(LLocale.begin(), LLocale.end(), '-', '_');
    for (const char* LSuffixe : {".UTF-8", ".utf8", ""}) {
      if (locale_t L = newlocale(LC_ALL_MASK, (LLocale + LSuffixe).c_str(), static_cast<locale_t>(nullptr))) {
        freelocale(L);
        LLangues.push_back(static_cast<uint16_t>(LLcid));
        break;
      }
    }
  }
  return LLangues;
}

TypeVersion VersionExecutable()
{
  static const TypeVersion LVersion = VersionExecutableCourant();
  return LVersion;
}

// The peers know only the system's platform names: the console counts as the 64-bit one.
TypePlateforme PlateformeExecutable() { return win64; }
TypePlateforme PlateformeExecutableMiseAJour() { return win64; }
