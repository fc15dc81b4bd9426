#include "CommunProduits/Langues/ModuleDeRessources.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Fondation/FichierIni.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/VnZipFile.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
std::string CleEntree(const std::string& AGenre, const std::string& ANom) { return MajusculesInvariantes(AGenre + "/" + ANom); }

[[noreturn]] void LeverModuleInvalide(const std::string& ANom, const TChaineRessource& ARaison)
{
  throw EModuleRessourcesInvalide(Format(ModuleDeRessources_RS_ModuleInvalide_SS, {ANom, ARaison.Texte()}));
}

class TArchiveModuleRessources : public TObjetInterfacable, public IModuleRessources
{
  VN_CLASSE(TArchiveModuleRessources, TObjetInterfacable, IModuleRessources)
public:
  TArchiveModuleRessources(std::string ANom, std::vector<uint8_t> AOctets) : FNom(std::move(ANom)), FFlux(std::move(AOctets))
  {
    FArchive.Open(&FFlux, zmRead);
    for (int32_t i = 0; i < FArchive.FileCount(); ++i)
      FIndices.emplace(MajusculesInvariantes(FArchive.GetFileName(i)), i);
    std::string LManifeste;
    if (!LireEntree(MajusculesInvariantes(EntreeManifesteModule), LManifeste))
      LeverModuleInvalide(FNom, ModuleDeRessources_RS_SansManifeste);
    const TFichierIniMemoire LIni = TFichierIniMemoire::DepuisTexte(LManifeste);
    if (!TypeVersion::TryDepuisChaine(LIni.LireChaine(SectionManifesteModule, "Version", ""), FVersion) || FVersion.Numeros.empty())
      FVersion = TypeVersion{1};
    // As a version resource reads: 1.0.0.0 is the one-number version 1.
    FVersion.EnleverZerosALaFin();
    if (FVersion.Numeros.empty())
      FVersion = TypeVersion{1};
    for (const std::string& LPartie : DecouperChaine(LIni.LireChaine(SectionManifesteModule, "Langues", ""), ",", -1, true)) {
      int32_t LLangue = 0;
      if (TryStrToInt(LPartie, LLangue) && LLangue > 0 && LLangue <= 0xFFFF &&
          FIndices.contains(CleEntree(DossierChainesModule, std::to_string(LLangue))))
        FLangues.push_back(static_cast<uint16_t>(LLangue));
    }
  }
  ~TArchiveModuleRessources() override { FArchive.Close(); }

  std::string Fichier() override { return FNom; }
  TypeVersion Version() override { return FVersion; }
  std::vector<uint16_t> LanguesChaines() override { return FLangues; }
  bool TrouverChaines(uint16_t AIdLangue, std::string& ATexte) override
  {
    return LireEntree(CleEntree(DossierChainesModule, std::to_string(AIdLangue)), ATexte);
  }
  bool TrouverRessource(const std::string& AGenre, const std::string& ANom, std::vector<uint8_t>& AOctets) override
  {
    std::string LTexte;
    if (!LireEntree(CleEntree(AGenre, ANom), LTexte))
      return false;
    AOctets.assign(LTexte.begin(), LTexte.end());
    return true;
  }

private:
  // An entry too large or damaged counts as absent: the program's own resource is used instead.
  // Its size is checked before anything is inflated: a forged archive may declare gigabytes.
  bool LireEntree(const std::string& ACle, std::string& ATexte)
  {
    std::lock_guard LVerrou(FVerrou);
    auto it = FIndices.find(ACle);
    if (it == FIndices.end() || TailleNonCompressee64(FArchive.GetFileInfo(it->second)) > TailleMaxEntreeModule)
      return false;
    try {
      std::unique_ptr<TStream> LDonnees;
      TZipHeader LLocal;
      FArchive.Read(it->second, LDonnees, LLocal, true);
      const uint64_t LTaille = TailleNonCompressee64(LLocal);
      if (LTaille > TailleMaxEntreeModule)
        return false;
      std::string LTexte(static_cast<size_t>(LTaille), '\0');
      LDonnees->ReadBuffer(LTexte.data(), static_cast<int64_t>(LTaille));
      ATexte = std::move(LTexte);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  std::string FNom;
  TBytesStream FFlux;
  TVnZipFile FArchive;
  std::map<std::string, int32_t> FIndices;
  TypeVersion FVersion;
  std::vector<uint16_t> FLangues;
  std::mutex FVerrou;
};

std::vector<uint8_t> LireFichierBorne(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  if (!LFlux)
    throw EFOpenError(Format(ModuleDeRessources_RS_ModuleInvalide_SS, {AFichier, std::string(std::strerror(errno))}));
  std::vector<uint8_t> LOctets;
  char LTampon[65536];
  while (LFlux.read(LTampon, sizeof LTampon) || LFlux.gcount() > 0) {
    LOctets.insert(LOctets.end(), LTampon, LTampon + LFlux.gcount());
    if (LOctets.size() > TailleMaxModuleRessources)
      LeverModuleInvalide(AFichier, ModuleDeRessources_RS_TropGrand);
  }
  return LOctets;
}

std::mutex GVerrouEnVigueur;
IPtr<IModuleRessources> GEnVigueur;

std::recursive_mutex GVerrouProgramme;
bool GProgrammeDemande = false;
bool GProgrammeEnCours = false;
IPtr<IModuleRessources> GModuleProgramme;

void DefinirEnVigueur(IPtr<IModuleRessources> AModule)
{
  std::lock_guard LVerrou(GVerrouEnVigueur);
  GEnVigueur = std::move(AModule);
}

// One GET of the update: the body when the answer is complete with status "200".
bool Telecharger(const IPtr<TClientHttp>& AClient, const IPtr<IAttente>& AAttente, const TypeUrlDecomposee& AUrl,
                 const std::string& AParamUrl, std::vector<uint8_t>& ACorps)
{
  IPtr<TRequeteHttp> LRequete = Creer<TRequeteHttp>(AClient, AAttente, "GET", AParamUrl, AUrl.Https, false, "HTTP/1.1");
  // Over plain HTTP the credentials would travel readable by anyone on the way: the request
  // goes without them, and a server that wants them answers 401, which keeps the old module.
  const std::string LEntetes = AUrl.Https ? AUrl.AuthentificationBasique() : std::string();
  LRequete->Executer({}, LEntetes, false, 0u, nullptr);
  if (LRequete->StatutReponse() != "200")
    return false;
  ACorps = LRequete->Reponse();
  return true;
}
}  // namespace

IPtr<IModuleRessources> OuvrirModuleRessourcesDepuisOctets(const std::string& ANom, std::vector<uint8_t> AOctets)
{
  if (AOctets.size() > TailleMaxModuleRessources)
    LeverModuleInvalide(ANom, ModuleDeRessources_RS_TropGrand);
  return Creer<TArchiveModuleRessources>(ANom, std::move(AOctets));
}

IPtr<IModuleRessources> OuvrirModuleRessources(const std::string& AFichier)
{
  return OuvrirModuleRessourcesDepuisOctets(AFichier, LireFichierBorne(AFichier));
}

TypeVersion VersionModuleRessources(const std::string& AFichier) { return OuvrirModuleRessources(AFichier)->Version(); }

IPtr<IModuleRessources> ModuleRessourcesEnVigueur()
{
  std::lock_guard LVerrou(GVerrouEnVigueur);
  return GEnVigueur;
}

IPtr<IModuleRessources> ModuleRessourcesDuProgramme()
{
  std::lock_guard LVerrou(GVerrouProgramme);
  if (GProgrammeEnCours || GProgrammeDemande)
    return GModuleProgramme;
  // Loading the module may ask for texts (an error's message): were the dictionary built then,
  // it would find the module being loaded, fail, and never be tried again, and the program would
  // stop at start. So the first text is asked first: on the main thread it builds the dictionary,
  // whose source loads the module in this very function, the normal order of the start.
  (void)CodeLangueCourante_RS_SP_CodeLangue.Texte();
  if (GProgrammeDemande)
    return GModuleProgramme;
  GProgrammeEnCours = true;
  try {
    GModuleProgramme = RechercherModuleRessources(ChangementDeLangueCourant().Environnement().CheminExecutable);
  } catch (...) {
    GModuleProgramme = nullptr;
  }
  GProgrammeEnCours = false;
  GProgrammeDemande = true;
  return GModuleProgramme;
}

void OublierModulesRessources()
{
  {
    std::lock_guard LVerrou(GVerrouProgramme);
    GProgrammeDemande = false;
    GModuleProgramme = nullptr;
  }
  DefinirEnVigueur(nullptr);
}

bool TModuleDeRessources::MettreAJour(const std::string& ACheminMiseAJour)
{
  const TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create(ACheminMiseAJour + fs::path(FNomFichier).filename().string());
  TypeInfoCreationSessionClientsHttp LInfo;
  LInfo.UserAgent = AgentMiseAJourModule;
  LInfo.UtiliserVersionsTLSDuSysteme = true;
  IPtr<TSessionClientsHttp> LSession = Creer<TSessionClientsHttp>(LInfo);
  IPtr<TClientHttp> LClient = Creer<TClientHttp>(LSession, LUrl.NomServeur, LUrl.PortTcp);
  IPtr<IAttente> LAttente = Creer<TAttenteBloquante>();

  std::error_code e;
  if (fs::exists(FNomFichier, e)) {
    std::vector<uint8_t> LOctets = LireFichierBorne(FNomFichier);
    const auto LEmpreinte = EmpreinteMd5(LOctets.data(), LOctets.size());
    const std::string LHexa = EnHexadecimal(LEmpreinte.data(), LEmpreinte.size(), true);
    std::vector<uint8_t> LCorps;
    // The whole body must be the 32 digits: a line break after them never matches. A byte
    // outside ASCII is no digit in the system's code page either, so the bytes are compared.
    if (Telecharger(LClient, LAttente, LUrl, LUrl.ParamUrl + ExtensionEmpreinteModule, LCorps) &&
        MajusculesInvariantes(std::string(LCorps.begin(), LCorps.end())) == LHexa)
      return true;
  }
  std::vector<uint8_t> LCorps;
  if (!Telecharger(LClient, LAttente, LUrl, LUrl.ParamUrl, LCorps))
    return false;
  // A proxy or a captive portal may answer "200" with a page of its own: only a module replaces
  // the working one.
  try {
    (void)OuvrirModuleRessourcesDepuisOctets(FNomFichier, LCorps);
  } catch (const std::exception&) {
    return false;
  }
  EcrireFichierAtomique(FNomFichier, std::span<const uint8_t>(LCorps), ModeConserve(FNomFichier, 0644));
  // The module held was read from the old file.
  FDernierHandle = nullptr;
  return true;
}

IPtr<IModuleRessources> TModuleDeRessources::Handle(bool AAppelantProprietaire)
{
  if (!FDernierHandle) {
    try {
      FDernierHandle = OuvrirModuleRessources(FNomFichier);
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  if (AAppelantProprietaire)
    return std::exchange(FDernierHandle, nullptr);
  return FDernierHandle;
}

void TModuleDeRessources::AttacherATousLesModules()
{
  // The module attached before goes when the new one takes its place.
  DefinirEnVigueur(Handle(true));
}

IPtr<IModuleRessources> RechercherModuleRessources(const std::string& ANomModule)
{
  try {
    TChangementDeLangue& LChangement = ChangementDeLangueCourant();
    (void)LChangement.ChargerModuleDeRessources();
    if (ANomModule == LChangement.Environnement().CheminExecutable)
      return ModuleRessourcesEnVigueur();
  } catch (const std::exception&) {}
  return nullptr;
}
