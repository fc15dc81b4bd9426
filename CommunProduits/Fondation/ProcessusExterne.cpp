#include "CommunProduits/Fondation/ProcessusExterne.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "Plateforme/Threads/Thread.h"

namespace
{

std::string MinusculesAscii(std::string ATexte)
{
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return ATexte;
}

// "scheme:..." as URLs begin (a one-letter scheme would be a drive letter elsewhere).
bool EstAdresse(const std::string& AFichier)
{
  size_t LDeuxPoints = AFichier.find(':');
  if (LDeuxPoints == std::string::npos || LDeuxPoints < 2)
    return false;
  for (size_t i = 0; i < LDeuxPoints; ++i) {
    char c = AFichier[i];
    bool LLettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!LLettre && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
      return false;
  }
  return true;
}

std::string CheminAbsolu(const std::string& AChemin)
{
  char* LReel = realpath(AChemin.c_str(), nullptr);
  if (!LReel)
    return AChemin;
  std::string LRes = LReel;
  std::free(LReel);
  return LRes;
}

size_t NombreCaracteres(const std::string& ATexte)
{
  size_t n = 0;
  for (unsigned char c : ATexte)
    n += (c & 0xC0) != 0x80;
  return n;
}

// The byte position of the code point of rank ARang (the size when beyond).
size_t PositionCaractere(const std::string& ATexte, size_t ARang)
{
  size_t n = 0;
  for (size_t i = 0; i < ATexte.size(); ++i)
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80 && n++ == ARang)
      return i;
  return ATexte.size();
}

std::mutex GVerrouLigne;
std::optional<std::vector<std::string>> GParametres;
int GNombreParametres = 0;

std::vector<std::string> LireParametresSysteme()
{
  std::ifstream LFlux("/proc/self/cmdline", std::ios::binary);
  std::string LContenu((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
  std::vector<std::string> LRes;
  size_t LDebut = 0;
  while (LDebut < LContenu.size()) {
    size_t LFin = LContenu.find('\0', LDebut);
    if (LFin == std::string::npos)
      LFin = LContenu.size();
    LRes.push_back(LContenu.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
  }
  // Parameter 0 is the full path of the program, whatever the caller wrote.
  char LExe[PATH_MAX];
  ssize_t LTaille = readlink("/proc/self/exe", LExe, sizeof(LExe) - 1);
  if (LTaille > 0) {
    if (LRes.empty())
      LRes.emplace_back();
    LRes[0].assign(LExe, static_cast<size_t>(LTaille));
  }
  return LRes;
}

const std::vector<std::string>& Parametres()
{
  if (!GParametres)
    GParametres = LireParametresSysteme();
  return *GParametres;
}

std::mutex GVerrouIdentite;
std::string GIdentiteProcessus;
}  // namespace

bool LancerViaShell(const std::string& AFichier, const std::vector<std::string>& AParametres, const std::string& ARepertoire,
                    const std::string& AVerbe, bool AAvecParametres, int AAffichage, bool ALeverException,
                    std::shared_ptr<TProcessus>* AProcessus)
{
  (void)AAffichage;
  const std::string LVerbe = MinusculesAscii(AVerbe);
  const std::vector<std::string> LParametres = AAvecParametres ? AParametres : std::vector<std::string>();
  const bool LAdresse = EstAdresse(AFichier);
  std::shared_ptr<TProcessus> LProcessus;
  int LCode = 0;
  std::string LTexte;

  if (LVerbe == "runas") {
    std::string LProgramme = LAdresse ? std::string() : CheminProgramme(AFichier);
    if (CheminProgramme("pkexec").empty()) {
      LCode = ENOENT;
      LTexte = ProcessusExterne_RS_ElevationSansPkexec.Texte();
    } else if (LProgramme.empty()) {
      LCode = ENOENT;
    } else {
      // An absolute path, so that pkexec never reads the program as one of its options.
      std::vector<std::string> LArguments{CheminAbsolu(LProgramme)};
      LArguments.insert(LArguments.end(), LParametres.begin(), LParametres.end());
      LProcessus = TProcessus::Lancer("pkexec", LArguments, ARepertoire, LCode);
    }
  } else if ((LVerbe.empty() || LVerbe == "open") && !LAdresse && !CheminProgramme(AFichier).empty()) {
    LProcessus = TProcessus::Lancer(AFichier, LParametres, ARepertoire, LCode);
  } else if (LVerbe.empty() || LVerbe == "open" || LVerbe == "explore") {
    struct stat LInfo
    {};
    std::string LCible = AFichier;
    if (!LAdresse) {
      std::string LChemin = ARepertoire.empty() || AFichier.starts_with('/') ? AFichier : ARepertoire + "/" + AFichier;
      if (stat(LChemin.c_str(), &LInfo) != 0)
        LCode = errno;
      // A name that begins with "-" would be read as an option of the opener.
      else if (AFichier.starts_with('-'))
        LCible = "./" + AFichier;
    }
    if (LCode == 0)
      LProcessus = TProcessus::Lancer("xdg-open", {LCible}, ARepertoire, LCode);
  } else {
    LCode = EINVAL;
    LTexte = Format(ProcessusExterne_RS_VerbeNonPrisEnCharge_S, {AVerbe});
  }

  if (!LProcessus) {
    if (ALeverException)
      throw Exception(ProcessusExterne_RS_ErreurShellExecuteEx_SDS,
                      {AFichier, LCode, LTexte.empty() ? MessageErreurSysteme(LCode) : LTexte});
    return false;
  }
  if (AProcessus)
    *AProcessus = LProcessus;
  return true;
}

bool LancerEtAttendreFinProcessus(const std::string& AFichier, const std::vector<std::string>& AParametres, const std::string& ARepertoire,
                                  const std::string& AVerbe, bool AAvecParametres, int AAffichage, bool ALeverException,
                                  uint32_t& ACodeSortie, const IPtr<IAttente>& AAttente, int ADelaiMax)
{
  ACodeSortie = 0;
  // The windows are given back whatever happens.
  struct TFenetresDesactivees
  {
    const IPtr<IAttente>& FAttente;
    void* FFenetres = FAttente ? FAttente->DesactiverFenetres() : nullptr;
    ~TFenetresDesactivees()
    {
      if (FAttente)
        FAttente->ReactiverFenetres(FFenetres);
    }
  } LFenetres{AAttente};

  std::shared_ptr<TProcessus> LProcessus;
  if (!LancerViaShell(AFichier, AParametres, ARepertoire, AVerbe, AAvecParametres, AAffichage, ALeverException, &LProcessus))
    return false;

  if (AAttente) {
    IPtr<TConditionAttenteFinProcessus> LCondition(Creer<TConditionAttenteFinProcessus>(LProcessus, ADelaiMax));
    AAttente->Attendre(IPtr<IConditionFinDAttente>(LCondition.get()), 1000);
    if (LCondition->Interrompu())
      throw CreerExceptionArretApplication();
    ACodeSortie = LCondition->CodeSortie();
    return !LCondition->DelaiDepasse();
  }
  if (!LProcessus->Attendre(ADelaiMax > 0 ? ADelaiMax : -1)) {
    LProcessus->Terminer(CodeSortieDelaiDepasse);
    ACodeSortie = CodeSortieDelaiDepasse;
    return false;
  }
  ACodeSortie = LProcessus->CodeSortie();
  return true;
}

void AfficherDansExplorateur(const std::string& AChemin)
{
  if (AChemin.empty() || AChemin.ends_with('/')) {
    (void)LancerViaShell(AChemin.empty() ? "." : AChemin, {}, "", "explore", false, SW_SHOW, true);
    return;
  }
  // The desktops have no common way to select a file in its folder: the folder is opened.
  size_t LBarre = AChemin.find_last_of('/');
  std::string LDossier = LBarre == std::string::npos ? "." : LBarre == 0 ? "/" : AChemin.substr(0, LBarre);
  (void)LancerViaShell(LDossier, {}, "", "open", false, SW_SHOWNORMAL, true);
}

bool LancerParShellExecute(const std::string& AFichier, const std::string& AVerbe, const std::vector<std::string>& AParametres,
                           const std::string& ARepertoire, bool ACache)
{
  return LancerViaShell(AFichier, AParametres, ARepertoire, AVerbe, true, ACache ? SW_HIDE : SW_SHOWNORMAL, false);
}

TConditionAttenteFinProcessus::TConditionAttenteFinProcessus(std::shared_ptr<TProcessus> AProcessus, int ADelaiMax)
    : FProcessus(std::move(AProcessus)), FEcheance(ADelaiMax != 0 ? TickMonotoneMs() + ADelaiMax : INT64_MAX)
{}

bool TConditionAttenteFinProcessus::EstFinie(bool AArretApplication, bool AAvantBlocage)
{
  (void)AAvantBlocage;
  if (FFini)
    return true;
  if (!FProcessus || FProcessus->EstTermine()) {
    FCodeSortie = FProcessus ? FProcessus->CodeSortie() : 0;
    FFini = true;
    return true;
  }
  if (AArretApplication) {
    FInterrompu = true;
    FFini = true;
    FProcessus->Terminer(0);
    return true;
  }
  if (FEcheance != INT64_MAX && FEcheance < TickMonotoneMs()) {
    FDelaiDepasse = true;
    FCodeSortie = CodeSortieDelaiDepasse;
    FFini = true;
    FProcessus->Terminer(CodeSortieDelaiDepasse);
    return true;
  }
  return false;
}

void TLigneDeCommande::DefinirParametres(std::vector<std::string> AParametres)
{
  std::lock_guard LVerrou(GVerrouLigne);
  GParametres = std::move(AParametres);
  GNombreParametres = 0;
}

int TLigneDeCommande::ParamCount()
{
  std::lock_guard LVerrou(GVerrouLigne);
  if (GNombreParametres > 0)
    return GNombreParametres;
  const std::vector<std::string>& LParametres = Parametres();
  int LNombre = 0;
  for (size_t i = 1; i < LParametres.size() && LParametres[i] != "--"; ++i)
    ++LNombre;
  GNombreParametres = LNombre;
  return LNombre;
}

std::string TLigneDeCommande::ParamStr(int APosition)
{
  if (APosition < 0 || APosition > ParamCount())
    return {};
  std::lock_guard LVerrou(GVerrouLigne);
  const std::vector<std::string>& LParametres = Parametres();
  return static_cast<size_t>(APosition) < LParametres.size() ? LParametres[static_cast<size_t>(APosition)] : std::string();
}

bool TLigneDeCommande::IemeParametreEst(int APosition, const std::string& aCommutateur)
{
  std::string LParametre = ParamStr(APosition);
  return LParametre == "-" + aCommutateur || LParametre == "/" + aCommutateur;
}

bool TLigneDeCommande::ParametrePresent(const std::string& aCommutateur)
{
  for (int i = 0, n = ParamCount(); i <= n; ++i)
    if (IemeParametreEst(i, aCommutateur))
      return true;
  return false;
}

bool TLigneDeCommande::ValeurParam(const std::string& aCommutateur, std::string& aValeur)
{
  for (int i = 0, n = ParamCount(); i <= n; ++i)
    if (IemeParametreEst(i, aCommutateur)) {
      aValeur = ParamStr(i + 1);
      return !ParametreEstUneOption(aValeur);
    }
  return false;
}

bool TLigneDeCommande::ParametreEstUneOption(const std::string& AParam)
{
  return !AParam.empty() && (AParam[0] == '/' || AParam[0] == '-');
}

std::string GetAppUserModelIdProcessus()
{
  std::lock_guard LVerrou(GVerrouIdentite);
  return GIdentiteProcessus;
}

void SetAppUserModelIdProcessus(const std::string& AIdentifiant)
{
  std::string LIdentifiant = AIdentifiant;
  size_t LNombre = NombreCaracteres(LIdentifiant);
  if (LNombre >= 128)
    LIdentifiant =
      LIdentifiant.substr(0, PositionCaractere(LIdentifiant, 63)) + LIdentifiant.substr(PositionCaractere(LIdentifiant, LNombre - 64));
  std::lock_guard LVerrou(GVerrouIdentite);
  GIdentiteProcessus = LIdentifiant;
}

std::string CheminProgrammeAvecDossierConnu() { return TLigneDeCommande::ParamStr(0); }
