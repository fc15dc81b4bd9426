/*
 * Builds the identity of the running program: names, version labels, distribution country and
 * deployment environment. Free functions turn enumeration values, version numbers and ".distrib"
 * files into texts, years and countries. TInformationApplication computes its names and year once
 * in its constructor and then determines the environment; TInformationApplicationCommuneVarne
 * first settles the country and the product code to hand to it. The version of the program is
 * process-wide state behind a mutex and is copied into each identity at construction, so it has to
 * be set before an identity is built. The last two functions fetch the shared identity from the
 * extension dictionary.
 */
#include "CommunProduits/Parametres/InformationApplication.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/FluxTexte.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/Unicode.h"

VN_RESOURCESTRING(InformationApplication_RS_Monoposte, "Monoposte");
VN_RESOURCESTRING(InformationApplication_RS_Client, "Client");
VN_RESOURCESTRING(InformationApplication_RS_Serveur, "Serveur");
VN_RESOURCESTRING(InformationApplication_RS_Relais, "Relais");
VN_RESOURCESTRING(InformationApplication_RS_Controleur, "Contrôleur");
VN_RESOURCESTRING(InformationApplication_RS_ServiceWeb, "Service web");
VN_RESOURCESTRING(InformationApplication_RS_AdministrationServeur, "Administration Serveur");
VN_RESOURCESTRING(InformationApplication_RS_AdministrationRelais, "Administration Relais");
// No space between the two parts: the second one is a suffix such as ".net" or ".data", which must
// touch the product name.
VN_RESOURCESTRING(InformationApplication_RS_Administration_SS, "Administration %s%s");
VN_RESOURCESTRING(InformationApplication_RS_AdministrationServiceWeb_SS, "Administration %s %s");
VN_RESOURCESTRING(InformationApplication_RS_AdministrationControleur, "Administration Contrôleur");
VN_RESOURCESTRING(InformationApplication_RS_Application, "Application");
VN_RESOURCESTRING(InformationApplication_RS_Surveillant, "Surveillant");
VN_RESOURCESTRING(InformationApplication_RS_EcritureEnvironnement_SS, "Impossible d'enregistrer l'environnement de déploiement (%s) : %s");

namespace
{
// Indexed by the value of TypeGenreApplicationVarne, so the order must follow that enumeration
// exactly; a new genre needs its entry here and a new upper bound in CodeGenre.
constexpr const char* CodesGenres[] = {
  "MONOPOSTE",
  "CLIENT",
  "SERVEUR",
  "RELAIS",
  "POINTNET",
  "CONTROLEUR",
  "SERVICEWEB",
  "ADMINSERVEUR",
  "ADMINRELAIS",
  "ADMINSERVEURHTTP",
  "ADMINCONTROLEUR",
  "ADMINSERVICEWEB",
  "VELDRA",
  "INDEFINI",
  "SURVEILLANT",
  "ADMINCLIENTECHANGEDATA",
  "CLIENTECHANGEDATA",
};

// Indexed by TypeProduitVarneth, with an empty code for PVN_NONASSIGNE. The codes also serve as
// application identifiers in TInformationApplicationCommuneVarne, so changing one changes what
// ApplicationsIdentiques compares.
constexpr const char* CodesProduits[] = {
  "",          "HALVEC",    "KLT",    "BREVANE",   "SOLVARIN",  "PRODUIT5",  "PRODUIT6",  "PRODUIT7",   "OUTILS",
  "CONSOLEQX", "CONSOLEBV", "BRVJUN", "PRODUIT12", "PRODUIT13", "PRODUIT14", "PRODUIT15", "CONSOLEKLT", "CONSOLEED",
};

constexpr const char* CodesPays[] = {"FR", "IT", "BE", "CH", "NL", "DE", "GB", "MA", "CA", "US"};
// Also the texts stored in the registry by SetEnvironnement: once one is renamed, values already
// stored under the old text read back as production.
constexpr const char* TextesEnvironnements[] = {"production", "staging", "development"};

// A ".distrib" file holds one short line; anything far larger is not one.
constexpr size_t TailleMaxFichierDistrib = 4096;

// Guards the two variables below, which are read and written together.
std::mutex GVerrouVersion;
TypeVersion GVersionExecutable;
// Tells a version already settled from one not yet looked for; an empty version cannot serve as
// that sign, since it is also a possible result.
bool GVersionDefinie = false;

std::string TexteGenre(const TChaineRessource& AMot, const std::string& ANomProduit) { return AMot.Texte() + " " + ANomProduit; }
}  // namespace

std::string CodeGenre(TypeGenreApplicationVarne AGenre) { return AGenre <= GAI_ClientEchangeData ? CodesGenres[AGenre] : ""; }

std::string CodeProduit(TypeProduitVarneth AProduit) { return AProduit <= PVN_CONSOLEEDITION ? CodesProduits[AProduit] : ""; }

// Only two products have a label that differs from their code; the others show the code itself, so
// an unassigned product has an empty label.
std::string LibelleProduit(TypeProduitVarneth AProduit)
{
  switch (AProduit) {
    case PVN_QX: return "BREVANE Sorvel";
    case PVN_BREVANEJNV: return "BREVANE Junvel";
    default: return CodeProduit(AProduit);
  }
}

// The kind normally precedes the name ("Serveur BREVANE"), but "Monoposte", ".net" and ".data"
// follow it. For example, GAI_AdminServeurHttp gives "Administration BREVANE.net". GAI_Indefini
// and unknown values return the name alone.
std::string NomComplet(const std::string& N, TypeGenreApplicationVarne AGenre)
{
  switch (AGenre) {
    case GAI_Monoposte: return N + " " + InformationApplication_RS_Monoposte.Texte();
    case GAI_Client: return TexteGenre(InformationApplication_RS_Client, N);
    case GAI_ServeurDonnees: return TexteGenre(InformationApplication_RS_Serveur, N);
    case GAI_Relais: return TexteGenre(InformationApplication_RS_Relais, N);
    case GAI_ServeurHttp: return N + ".net";
    case GAI_Controleur: return TexteGenre(InformationApplication_RS_Controleur, N);
    case GAI_ServiceWeb: return TexteGenre(InformationApplication_RS_ServiceWeb, N);
    case GAI_AdminServeurDonnees: return TexteGenre(InformationApplication_RS_AdministrationServeur, N);
    case GAI_AdminRelais: return TexteGenre(InformationApplication_RS_AdministrationRelais, N);
    case GAI_AdminServeurHttp: return Format(InformationApplication_RS_Administration_SS, {N, ".net"});
    case GAI_AdminControleur: return TexteGenre(InformationApplication_RS_AdministrationControleur, N);
    case GAI_AdminServiceWeb:
      return Format(InformationApplication_RS_AdministrationServiceWeb_SS, {InformationApplication_RS_ServiceWeb.Texte(), N});
    case GAI_Veldra: return TexteGenre(InformationApplication_RS_Application, N);
    case GAI_Surveillant: return TexteGenre(InformationApplication_RS_Surveillant, N);
    case GAI_AdminClientEchangeData: return Format(InformationApplication_RS_Administration_SS, {N, ".data"});
    case GAI_ClientEchangeData: return N + ".data";
    default: return N;
  }
}

std::string CodePays(TypePaysDistribution APays) { return APays <= USA ? CodesPays[APays] : ""; }
// The code is appended as it stands: ITALIE gives "flagIT", and a value outside the enumeration
// gives just "flag".
std::string NomRessourceDrapeau(TypePaysDistribution APays) { return "flag" + CodePays(APays); }
bool EstEtranger(TypePaysDistribution APays) { return APays != FRANCE; }
// Every value other than win32 counts as 64-bit, osx64 included.
std::string TextePlateforme(TypePlateforme APlateforme) { return APlateforme == win32 ? "32bit" : "64bit"; }

// An out-of-range value becomes "production" rather than an empty text, in line with the fallback
// of EnvironnementDeTexte.
std::string TexteEnvironnement(TypeEnvironnementDeploiement AEnvironnement)
{
  return AEnvironnement <= ED_Developpement ? TextesEnvironnements[AEnvironnement] : TextesEnvironnements[0];
}

TypeEnvironnementDeploiement EnvironnementDeTexte(const std::string& ATexte)
{
  std::string LTexte = MinusculesInvariantes(ATexte);
  for (int i = 0; i < 3; ++i)
    if (LTexte == TextesEnvironnements[i])
      return static_cast<TypeEnvironnementDeploiement>(i);
  return ED_Production;
}

// Each product has its own ranges, as the same major number can stand for different years. A
// number outside them is returned unchanged: 2024 stays 2024, which is already a year, while 19
// stays 19. LibelleVersionProduit relies on this to recognise numbers that have no year.
uint32_t AnneeVersionDe(TypeProduitVarneth AProduit, uint32_t n)
{
  switch (AProduit) {
    case PVN_HALVEC:
      if (n == 20 || n == 21)
        return 2011;
      if (n == 22 || n == 23)
        return 2012;
      // 24 gives 2013 and 28 gives 2017.
      if (n >= 24 && n <= 28)
        return n + 1989;
      break;
    case PVN_KLT:
      if (n >= 11 && n <= 16)
        return n + 1994;
      if (n == 20)
        return 2011;
      if (n == 22)
        return 2012;
      if (n >= 24 && n <= 28)
        return n + 1989;
      break;
    case PVN_BREVANE:
      // Covers 0 to 12, that is 1998 to 2010. Numbers 0 to 2 give years up to 2000, which
      // LibelleVersionProduit shows as plain numbers.
      if (n < 13)
        return n + 1998;
      if (n == 21)
        return 2011;
      if (n == 23)
        return 2012;
      if (n >= 24 && n <= 28)
        return n + 1989;
      break;
    case PVN_QX:
      if (n >= 4 && n <= 15)
        return n + 2002;
      break;
    default: break;
  }
  return n;
}

std::string CheminExecutableCourant()
{
  char LChemin[PATH_MAX];
  // readlink adds no final zero, so the string is built from the returned length. On failure the
  // path falls back to the first command-line argument.
  ssize_t LTaille = ::readlink("/proc/self/exe", LChemin, sizeof(LChemin) - 1);
  if (LTaille <= 0)
    return TLigneDeCommande::ParamStr(0);
  return std::string(LChemin, static_cast<size_t>(LTaille));
}

std::string DossierExecutableCourant()
{
  std::string LDossier = GetDossierBin(1);
  // The size test keeps a lone "/" intact, so the root folder does not become an empty path.
  while (LDossier.size() > 1 && LDossier.back() == '/')
    LDossier.pop_back();
  return LDossier;
}

std::string FichierDistribExecutableCourant()
{
  std::string LChemin = CheminExecutableCourant();
  // When the path holds no "/", rfind returns npos and npos + 1 wraps to 0, so the whole text is
  // taken as the file name.
  return CheminAbsolu(DossierExecutableCourant(), FichierDistribDe(LChemin.substr(LChemin.rfind('/') + 1)), false);
}

TypeVersion VersionExecutableCourant()
{
  std::lock_guard LVerrou(GVerrouVersion);
  if (!GVersionDefinie) {
#ifdef VN_VERSION_PROGRAMME
    (void)TypeVersion::TryDepuisChaine(VN_VERSION_PROGRAMME, GVersionExecutable);
#endif
    // Set even when the build gives no version or its text cannot be parsed: the attempt is made
    // once, and later calls return the same result until DefinirVersionExecutableCourant replaces
    // it.
    GVersionDefinie = true;
  }
  return GVersionExecutable;
}

// Takes precedence over the build's version, whether called before or after the first read.
// Identities already constructed keep the version they copied.
void DefinirVersionExecutableCourant(const TypeVersion& AVersion)
{
  std::lock_guard LVerrou(GVerrouVersion);
  GVersionExecutable = AVersion;
  GVersionDefinie = true;
}

TypePlateforme PlateformeExecutableCourant() { return sizeof(void*) == 8 ? win64 : win32; }

std::string FichierDistribDe(const std::string& ACheminExecutable)
{
  size_t LSlash = ACheminExecutable.rfind('/');
  size_t LPoint = ACheminExecutable.rfind('.');
  // A dot counts as an extension only inside the file name and not as its first character after a
  // slash: "/opt/prog.exe" gives "/opt/prog.distrib", but "/opt/app.d/prog" gives
  // "/opt/app.d/prog.distrib" and "/opt/.prog" gives "/opt/.prog.distrib".
  bool LAvecExtension = LPoint != std::string::npos && (LSlash == std::string::npos || LPoint > LSlash + 1);
  return (LAvecExtension ? ACheminExecutable.substr(0, LPoint) : ACheminExecutable) + ".distrib";
}

bool LirePaysFichierDistrib(const std::string& AFichier, TypePaysDistribution& APays)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  if (!LFlux)
    return false;
  // One byte more than the limit is requested, so that a larger file yields 4097 bytes and is
  // refused by LirePaysTexteDistrib instead of being cut and accepted.
  std::string LOctets(TailleMaxFichierDistrib + 1, '\0');
  LFlux.read(LOctets.data(), static_cast<std::streamsize>(LOctets.size()));
  // A file shorter than the buffer sets the end and fail states, which is the normal case here;
  // only bad() means a real read error.
  if (LFlux.bad())
    return false;
  LOctets.resize(static_cast<size_t>(LFlux.gcount()));
  return LirePaysTexteDistrib(LOctets, APays);
}

// APays is written only on success, so callers must not read it after false.
bool LirePaysTexteDistrib(const std::string& AOctets, TypePaysDistribution& APays)
{
  if (AOctets.size() > TailleMaxFichierDistrib)
    return false;
  std::string LTexte;
  TFluxMemoireTexte LFluxTexte(std::vector<uint8_t>(AOctets.begin(), AOctets.end()));
  LFluxTexte.LireContenu(LTexte, &TEncoding::UTF8());
  // The whole trimmed content must equal one entry: case and surrounding blanks are ignored, but a
  // second line or a space beside "=" makes it fail.
  LTexte = MajusculesInvariantes(Trim(LTexte));
  const TTypeInfo* LInfo = TypeInfo<TypePaysDistribution>();
  for (int i = FRANCE; i <= USA; ++i)
    if (LTexte == "PAYSDISTRIBUTION=" + LInfo->NomValeur(i)) {
      APays = static_cast<TypePaysDistribution>(i);
      return true;
    }
  return false;
}

// --- TInformationApplication ----------------------------------------------------------------

TInformationApplication::TInformationApplication(const std::string& AIdentifiant, TypeProduitVarneth AProduit,
                                                 TypeGenreApplicationVarne AGenre, const TypeVersion& AVersion, TypePlateforme APlateforme,
                                                 TypePaysDistribution APays, TypeSourceEnvironnement ASourceEnvironnement)
    : FIdentifiant(AIdentifiant),
      FProduit(AProduit),
      FGenre(AGenre),
      FVersion(AVersion),
      FPlateforme(APlateforme),
      FPays(APays),
      FSourceEnvironnement(ASourceEnvironnement)
{
  // Without a defined genre the identifier serves as both names and the genre code stays empty,
  // although CodesGenres has an entry for it.
  if (AGenre == GAI_Indefini) {
    FNomProduit = FNomComplet = AIdentifiant;
  } else {
    FNomProduit = LibelleProduit(AProduit);
    FNomComplet = NomComplet(FNomProduit, AGenre);
    FCodeGenre = CodeGenre(AGenre);
  }
  FNomAffichage = FNomProduit;
  // Without version numbers the year stays empty and the display name is the bare product name.
  // For BREVANE 24.1 the year is "2013" and the display name "BREVANE 2013".
  if (!FVersion.Numeros.empty()) {
    FMillesime = std::to_string(AnneeVersion(FVersion.Numeros[0]));
    FNomAffichage = FNomProduit + " " + FMillesime;
  }
  DeterminerEnvironnement();
}

TInformationApplication* TInformationApplication::CreateExecutableCourant(const std::string& AIdentifiant, TypeProduitVarneth AProduit,
                                                                          TypeGenreApplicationVarne AGenre, TypePaysDistribution APays,
                                                                          TypeSourceEnvironnement ASourceEnvironnement)
{
  return Creer<TInformationApplication>(AIdentifiant, AProduit, AGenre, VersionExecutableCourant(), PlateformeExecutableCourant(), APays,
                                        ASourceEnvironnement);
}

// The "env" parameter wins over the configured source, even with seAucune. When it is present but
// unrecognised the result is production and the source is not consulted. An exception also ends in
// production, so reading the environment does not make construction fail.
void TInformationApplication::DeterminerEnvironnement()
{
  FEnvironnement = ED_Production;
  try {
    if (TLigneDeCommande::ParametrePresent("env")) {
      std::string LValeur;
      TLigneDeCommande::ValeurParam("env", LValeur);
      FEnvironnement = EnvironnementDeTexte(LValeur);
      return;
    }
    if (FSourceEnvironnement == seRegistreUtilisateur) {
      TClefRegistre LClef;
      std::string LTexte;
      // The value is named after the program's full path, so each installed copy has its own
      // environment and a moved program no longer finds its old one.
      if (TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefEnvironnementDeploiement, false, LClef) == ERROR_SUCCESS &&
          LClef.LireChaine(CheminExecutableCourant(), LTexte) == ERROR_SUCCESS)
        FEnvironnement = EnvironnementDeTexte(LTexte);
    } else if (FSourceEnvironnement == seVariableEnvironnement) {
      const char* LValeur = std::getenv(VariableEnvironnementDeploiement);
      // An empty variable is treated like an absent one.
      if (LValeur && *LValeur)
        FEnvironnement = EnvironnementDeTexte(LValeur);
    }
  } catch (const std::exception&) {
    FEnvironnement = ED_Production;
  }
}

void TInformationApplication::SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement)
{
  // The value in memory changes first and stays changed even if the registry write then fails or
  // raises. A key that cannot be created is ignored silently.
  FEnvironnement = AEnvironnement;
  if (FSourceEnvironnement != seRegistreUtilisateur)
    return;
  TClefRegistre LClef;
  if (TClefRegistre::Creer(HKEY_CURRENT_USER, ClefEnvironnementDeploiement, LClef) != ERROR_SUCCESS)
    return;
  int32_t LCode = LClef.EcrireChaine(CheminExecutableCourant(), TexteEnvironnement(AEnvironnement));
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(InformationApplication_RS_EcritureEnvironnement_SS,
                             {TexteEnvironnement(AEnvironnement), MessageErreurRegistre(LCode)});
}

uint32_t TInformationApplication::AnneeVersion(uint32_t ANumeroMajeur) { return AnneeVersionDe(FProduit, ANumeroMajeur); }

uint32_t TInformationApplication::AnneeVersionProduit(TypeProduitVarneth AProduit, uint32_t ANumeroMajeur, int32_t ADecalage)
{
  // The offset may be negative: BREVANE, 24 and -1 give 2012.
  return static_cast<uint32_t>(static_cast<int64_t>(AnneeVersionDe(AProduit, ANumeroMajeur)) + ADecalage);
}

std::string TInformationApplication::AnneeVersionEnChaine(uint32_t ANumeroMajeur) { return std::to_string(AnneeVersion(ANumeroMajeur)); }

std::string TInformationApplication::LibelleVersion(int ANbNumeros, TypeOptionsLibelleVersion AOptions)
{
  return LibelleVersionDe(FVersion, ANbNumeros, AOptions);
}

std::string TInformationApplication::LibelleVersionDe(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions)
{
  return LibelleVersionProduit(AVersion, ANbNumeros, AOptions, FProduit, FGenre);
}

std::string TInformationApplication::LibelleVersionProduit(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions,
                                                           TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre)
{
  // The family's versions 22 and 23 were releases of the timetable product and of the product.
  if (AProduit == PVN_HALVEC) {
    if (AVersion.VersionMajeure() == 22)
      AProduit = PVN_KLT;
    else if (AVersion.VersionMajeure() == 23)
      AProduit = PVN_BREVANE;
    else if (FProduit == PVN_KLT || FProduit == PVN_BREVANE || FProduit == PVN_BREVANEJNV)
      AProduit = FProduit;
  }
  std::string LRes;
  // olvSansNom takes priority over olvNomComplet. The label then starts with the separator of the
  // version part, for example " 2013.1".
  if (AOptions & olvSansNom) {
  } else if (AOptions & olvNomComplet) {
    if (AProduit != FProduit)
      LRes = NomComplet(LibelleProduit(AProduit), AGenre);
    else if (AGenre == FGenre)
      LRes = FNomComplet;
    else
      LRes = NomComplet(FNomProduit, AGenre);
  } else
    LRes = AProduit == FProduit ? FNomProduit : LibelleProduit(AProduit);

  // With 0 the label has no version part.
  if (ANbNumeros != 0) {
    TypeVersion LNumeros(AVersion, ANbNumeros, false);
    uint32_t LAnnee = AnneeVersionDe(AProduit, AVersion.VersionMajeure());
    // No usable year: BREVANE 2.3 maps to 2000 and gives "BREVANE - 2.3", and 13, which has no
    // mapping, gives "BREVANE - 13".
    if (LAnnee <= 2000)
      LRes += " - " + LNumeros.EnChaine(".", 0);
    else {
      LRes += " " + std::to_string(LAnnee);
      // The year replaces the major number, so only the numbers after it are appended; a version
      // with a single number shows the year alone.
      if (ANbNumeros > 1 && LNumeros.Numeros.size() > 1)
        LRes += "." + LNumeros.EnChaine(".", 1);
    }
  }
  // The platform is this application's own, even when the label describes another product or
  // version.
  if (AOptions & olvPlateforme)
    LRes += " (" + TextePlateforme(FPlateforme) + ")";
  return LRes;
}

bool TInformationApplication::ApplicationsIdentiques(const IPtr<IInformationApplication>& AAutre, int ANbNumeros)
{
  // A null AAutre gives false before anything is read from it. Platform and environment are not
  // compared; with ANbNumeros at 2, versions 24.1.3 and 24.1.5 count as the same.
  return AAutre && AAutre->GetIdentifiant() == FIdentifiant && AAutre->GetProduit() == FProduit && AAutre->GetGenre() == FGenre &&
    AAutre->GetPaysDistribution() == FPays &&
    TypeVersion(AAutre->GetVersion(), ANbNumeros, false) == TypeVersion(FVersion, ANbNumeros, false);
}

// --- TInformationApplicationCommuneVarne ----------------------------------------------------

std::optional<TypePaysDistribution> TInformationApplicationCommuneVarne::PaysDuProgramme(bool ALireFichierDistrib)
{
  TypePaysDistribution LPays;
  // LPays has no initial value and is used only after a successful read; a file that was not asked
  // for and one that gives no country both end as nullopt.
  if (ALireFichierDistrib && LirePaysFichierDistrib(FichierDistribExecutableCourant(), LPays))
    return LPays;
  return std::nullopt;
}

// Delegates so that the file is read once: the same result supplies the country needed by the base
// constructor and, afterwards, FPaysParDefaut.
TInformationApplicationCommuneVarne::TInformationApplicationCommuneVarne(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                                                         bool ALireFichierDistrib, TypePaysDistribution APaysParDefaut,
                                                                         uint8_t ASourceEnvironnement)
    : TInformationApplicationCommuneVarne(AProduit, AGenre, PaysDuProgramme(ALireFichierDistrib), APaysParDefaut, ASourceEnvironnement)
{}

// A source number above 2 is treated as seAucune, so the cast stays within the enumeration.
TInformationApplicationCommuneVarne::TInformationApplicationCommuneVarne(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                                                         std::optional<TypePaysDistribution> APaysLu,
                                                                         TypePaysDistribution APaysParDefaut, uint8_t ASourceEnvironnement)
    : TInformationApplication(CodeProduit(AProduit), AProduit, AGenre, VersionExecutableCourant(), PlateformeExecutableCourant(),
                              APaysLu.value_or(APaysParDefaut),
                              static_cast<TypeSourceEnvironnement>(ASourceEnvironnement <= 2 ? ASourceEnvironnement : 0))
{
  // Tells where the country came from, not its value: a file naming FRANCE gives false even when
  // the default is also FRANCE.
  FPaysParDefaut = !APaysLu;
}

IPtr<IInformationApplication> InformationApplication(bool AAutoriserNil)
{
  return TSingletonDictionnaireExtensions::Get<IInformationApplication>(AAutoriserNil);
}

bool TryGetInformationApplication(IPtr<IInformationApplication>& AInformation)
{
  return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(AInformation);
}
