#include "Plateforme/Services/ServicesSystemd.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "Plateforme/Processus/Processus.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
constexpr std::string_view CMarque = "# Unité écrite par la console d'administration : ne pas la modifier à la main.";
constexpr std::string_view CSuffixe = ".service";
constexpr std::string_view CReseau = "network-online.target";
constexpr int64_t CDelaiSystemctl = 30000;
constexpr size_t CTailleMaxSortie = 64 * 1024;
constexpr size_t CTailleMaxUnite = 256 * 1024;

// Values stay on one line: the table's escapes.
std::string Echapper(std::string_view A)
{
  std::string LRes;
  for (char c : A)
    switch (c) {
      case '\\': LRes += "\\\\"; break;
      case '\n': LRes += "\\n"; break;
      case '\r': LRes += "\\r"; break;
      case '\t': LRes += "\\t"; break;
      default: LRes += c;
    }
  return LRes;
}

std::string Desechapper(std::string_view A)
{
  std::string LRes;
  for (size_t i = 0; i < A.size(); ++i) {
    if (A[i] != '\\' || i + 1 == A.size()) {
      LRes += A[i];
      continue;
    }
    switch (A[++i]) {
      case 'n': LRes += '\n'; break;
      case 'r': LRes += '\r'; break;
      case 't': LRes += '\t'; break;
      default: LRes += A[i];
    }
  }
  return LRes;
}

// systemd expands "%" specifiers in the title: doubled, it stays itself.
std::string DoublerPourcents(std::string_view A)
{
  std::string LRes;
  for (char c : A)
    LRes += c == '%' ? std::string("%%") : std::string(1, c);
  return LRes;
}

std::string SimplifierPourcents(std::string_view A)
{
  std::string LRes;
  for (size_t i = 0; i < A.size(); ++i) {
    LRes += A[i];
    if (A[i] == '%' && i + 1 < A.size() && A[i + 1] == '%')
      ++i;
  }
  return LRes;
}

// The words of ExecStart= as MotExecStart wrote them.
std::vector<std::string> MotsExecStart(std::string_view ALigne)
{
  std::vector<std::string> LMots;
  size_t i = 0;
  while (i < ALigne.size()) {
    if (ALigne[i] == ' ') {
      ++i;
      continue;
    }
    std::string LMot;
    const bool LCite = ALigne[i] == '"';
    if (LCite)
      ++i;
    for (; i < ALigne.size(); ++i) {
      const char c = ALigne[i];
      if (LCite && c == '"') {
        ++i;
        break;
      }
      if (!LCite && c == ' ')
        break;
      if (c == '\\' && i + 1 < ALigne.size())
        LMot += ALigne[++i];
      else if ((c == '%' || c == '$') && i + 1 < ALigne.size() && ALigne[i + 1] == c)
        LMot += ALigne[++i];
      else
        LMot += c;
    }
    LMots.push_back(std::move(LMot));
  }
  return LMots;
}

bool LireNombre(std::string_view ATexte, uint32_t& ANombre)
{
  auto [p, e] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), ANombre);
  return e == std::errc() && p == ATexte.data() + ATexte.size() && !ATexte.empty();
}

std::vector<std::string_view> Mots(std::string_view ATexte, char ASeparateur)
{
  std::vector<std::string_view> LMots;
  size_t LDebut = 0;
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find(ASeparateur, LDebut);
    if (LFin == std::string_view::npos)
      LFin = ATexte.size();
    if (LFin > LDebut)
      LMots.push_back(ATexte.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
  }
  return LMots;
}

bool EntreeAcceptable(const TypeEntreeService& A)
{
  return !A.Executable.empty() && A.Executable[0] == '/' && A.TypeDemarrage >= CDemarrageServiceAutomatique &&
    A.TypeDemarrage <= CDemarrageServiceDesactive &&
    std::all_of(A.Dependances.begin(), A.Dependances.end(), [](const std::string& D) { return TGestionnaireServices::NomValide(D); }) &&
    A.Compte.find_first_of(" \t\r\n") == std::string::npos;
}
}  // namespace

std::string MotExecStart(std::string_view AMot)
{
  std::string LMot;
  for (char c : AMot) {
    if (c == '\\' || c == '"')
      LMot += '\\';
    if (c == '%' || c == '$')
      LMot += c;
    LMot += c;
  }
  return AMot.empty() || AMot.find_first_of(" \t\"\\'") != std::string_view::npos ? "\"" + LMot + "\"" : LMot;
}

std::string UniteSystemd(const TypeEntreeService& AEntree)
{
  std::string LApres, LRequis;
  for (const std::string& D : AEntree.Dependances) {
    LApres += (LApres.empty() ? "" : " ") + D + std::string(CSuffixe);
    LRequis += (LRequis.empty() ? "" : " ") + D + std::string(CSuffixe);
  }
  if (AEntree.DebutDiffere)
    LApres += (LApres.empty() ? "" : " ") + std::string(CReseau);
  std::string LExec = MotExecStart(AEntree.Executable);
  for (const std::string& A : AEntree.Arguments)
    LExec += " " + MotExecStart(A);
  const bool LActions = AEntree.DelaiRemiseAZero != 0 || !AEntree.DelaisRedemarrage.empty();
  std::string LTexte = std::string(CMarque) + "\n[Unit]\nDescription=" + DoublerPourcents(Echapper(AEntree.Libelle)) + "\n";
  LTexte += "X-Description=" + Echapper(AEntree.Description) + "\n";
  if (!LApres.empty())
    LTexte += "After=" + LApres + "\n";
  if (!LRequis.empty())
    LTexte += "Requires=" + LRequis + "\n";
  if (LActions)
    LTexte += "StartLimitIntervalSec=" + std::to_string(AEntree.DelaiRemiseAZero) + "\n";
  LTexte += "\n[Service]\nType=simple\nExecStart=" + LExec + "\n";
  if (!AEntree.Compte.empty())
    LTexte += "User=" + AEntree.Compte + "\n";
  if (LActions) {
    const uint32_t LPremier = AEntree.DelaisRedemarrage.empty() ? 0 : AEntree.DelaisRedemarrage[0];
    std::string LDelais;
    for (uint32_t D : AEntree.DelaisRedemarrage)
      LDelais += (LDelais.empty() ? "" : ",") + std::to_string(D);
    LTexte += "Restart=on-failure\nRestartSec=" + std::to_string(LPremier / 1000) + "\nX-DelaisRedemarrage=" + LDelais + "\n";
  }
  LTexte += "X-TypeDemarrage=" + std::to_string(AEntree.TypeDemarrage) + "\n\n[Install]\nWantedBy=multi-user.target\n";
  return LTexte;
}

bool LireUniteSystemd(std::string_view ATexte, std::string_view ANom, TypeEntreeService& AEntree)
{
  AEntree = {};
  AEntree.Nom = ANom;
  if (ATexte.substr(0, CMarque.size()) != CMarque)
    return false;
  std::string LExec;
  for (std::string_view LLigne : Mots(ATexte, '\n')) {
    const size_t LEgal = LLigne.find('=');
    if (LLigne[0] == '#' || LLigne[0] == '[' || LEgal == std::string_view::npos)
      continue;
    const std::string_view LCle = LLigne.substr(0, LEgal), LValeur = LLigne.substr(LEgal + 1);
    if (LCle == "Description")
      AEntree.Libelle = Desechapper(SimplifierPourcents(LValeur));
    else if (LCle == "X-Description")
      AEntree.Description = Desechapper(LValeur);
    else if (LCle == "After") {
      for (std::string_view M : Mots(LValeur, ' '))
        if (M == CReseau)
          AEntree.DebutDiffere = true;
    } else if (LCle == "Requires") {
      for (std::string_view M : Mots(LValeur, ' '))
        if (M.size() > CSuffixe.size() && M.substr(M.size() - CSuffixe.size()) == CSuffixe)
          AEntree.Dependances.emplace_back(M.substr(0, M.size() - CSuffixe.size()));
    } else if (LCle == "StartLimitIntervalSec") {
      if (!LireNombre(LValeur, AEntree.DelaiRemiseAZero))
        return false;
    } else if (LCle == "ExecStart")
      LExec = LValeur;
    else if (LCle == "User")
      AEntree.Compte = LValeur;
    else if (LCle == "X-DelaisRedemarrage") {
      for (std::string_view M : Mots(LValeur, ',')) {
        uint32_t LDelai = 0;
        if (!LireNombre(M, LDelai))
          return false;
        AEntree.DelaisRedemarrage.push_back(LDelai);
      }
    } else if (LCle == "X-TypeDemarrage" && !LireNombre(LValeur, AEntree.TypeDemarrage))
      return false;
  }
  std::vector<std::string> LMots = MotsExecStart(LExec);
  if (LMots.empty())
    return false;
  AEntree.Executable = LMots[0];
  AEntree.Arguments.assign(LMots.begin() + 1, LMots.end());
  return EntreeAcceptable(AEntree);
}

bool LireReponseShow(std::string_view ATexte, TypeStatutService& AStatut)
{
  AStatut = {};
  std::string_view LChargement, LActif;
  for (std::string_view LLigne : Mots(ATexte, '\n')) {
    const size_t LEgal = LLigne.find('=');
    if (LEgal == std::string_view::npos)
      continue;
    const std::string_view LCle = LLigne.substr(0, LEgal), LValeur = LLigne.substr(LEgal + 1);
    if (LCle == "LoadState")
      LChargement = LValeur;
    else if (LCle == "ActiveState")
      LActif = LValeur;
    else if (LCle == "ExecMainStatus" && !LireNombre(LValeur, AStatut.CodeSortieSpecifique))
      return false;
  }
  if (LChargement != "loaded")
    return false;
  if (LActif == "active" || LActif == "reloading")
    AStatut.Etat = CEtatServiceDemarre;
  else if (LActif == "activating")
    AStatut.Etat = CEtatServiceDemarrageEnCours;
  else if (LActif == "deactivating")
    AStatut.Etat = CEtatServiceArretEnCours;
  else if (LActif == "inactive" || LActif == "failed")
    AStatut.Etat = CEtatServiceArrete;
  else
    return false;
  return true;
}

TServicesMachineSystemd::TServicesMachineSystemd(std::string ADossierUnites, std::string ASystemctl, bool AAdministrateur)
    : FDossierUnites(std::move(ADossierUnites)), FSystemctl(std::move(ASystemctl)), FAdministrateur(AAdministrateur)
{}

bool TServicesMachineSystemd::EstAdministrateur() { return ::geteuid() == 0; }

std::string TServicesMachineSystemd::CheminUnite(std::string_view ANom) const
{
  return FDossierUnites + "/" + std::string(ANom) + std::string(CSuffixe);
}

int TServicesMachineSystemd::Systemctl(const std::vector<std::string>& AArguments, std::string* ASortie) const
{
  int LTube[2];
  if (::pipe2(LTube, O_CLOEXEC) != 0)
    return -1;
  int LErreur = 0;
  std::shared_ptr<TProcessus> LProcessus = TProcessus::Lancer(FSystemctl, AArguments, "", LErreur, LTube[1]);
  ::close(LTube[1]);
  std::string LSortie;
  if (LProcessus) {
    // Read until it closes its output, for as long as it may take.
    pollfd LAttente{LTube[0], POLLIN, 0};
    char LTampon[4096];
    while (::poll(&LAttente, 1, static_cast<int>(CDelaiSystemctl)) > 0) {
      const ssize_t LLu = ::read(LTube[0], LTampon, sizeof(LTampon));
      if (LLu <= 0)
        break;
      if (LSortie.size() < CTailleMaxSortie)
        LSortie.append(LTampon, static_cast<size_t>(LLu));
    }
  }
  ::close(LTube[0]);
  if (!LProcessus)
    return -1;
  if (!LProcessus->Attendre(CDelaiSystemctl)) {
    LProcessus->Terminer(1);
    return -1;
  }
  if (ASortie)
    *ASortie = std::move(LSortie);
  return static_cast<int>(LProcessus->CodeSortie());
}

uint32_t TServicesMachineSystemd::Ecrire(const TypeEntreeService& AEntree, bool ANouveau)
{
  if (!FAdministrateur)
    return CServicesAccesRefuse;
  if (!TGestionnaireServices::NomValide(AEntree.Nom))
    return CServicesNomInvalide;
  if (!EntreeAcceptable(AEntree))
    return CServicesParametreIncorrect;
  const bool LExiste = ::access(CheminUnite(AEntree.Nom).c_str(), F_OK) == 0;
  if (ANouveau && LExiste)
    return CServicesDejaExistant;
  if (!ANouveau && !LExiste)
    return CServicesIntrouvable;
  if (EssayerEcrireFichierAtomique(CheminUnite(AEntree.Nom), UniteSystemd(AEntree), 0644) != 0)
    return CServicesAccesRefuse;
  if (Systemctl({"daemon-reload"}) != 0)
    return CServicesAccesRefuse;
  const std::string LUnite = AEntree.Nom + std::string(CSuffixe);
  if (AEntree.TypeDemarrage == CDemarrageServiceAutomatique)
    return Systemctl({"enable", LUnite}) == 0 ? CServicesSucces : CServicesAccesRefuse;
  return ANouveau || Systemctl({"disable", LUnite}) == 0 ? CServicesSucces : CServicesAccesRefuse;
}

uint32_t TServicesMachineSystemd::Creer(const TypeEntreeService& AEntree) { return Ecrire(AEntree, true); }

uint32_t TServicesMachineSystemd::Modifier(const TypeEntreeService& AEntree) { return Ecrire(AEntree, false); }

uint32_t TServicesMachineSystemd::Supprimer(std::string_view ANom)
{
  TypeEntreeService LEntree;
  if (uint32_t LCode = Lire(ANom, LEntree))
    return LCode;
  if (!FAdministrateur)
    return CServicesAccesRefuse;
  const std::string LUnite = std::string(ANom) + std::string(CSuffixe);
  // A running service is stopped first, so that no program is left running unnamed.
  if (Systemctl({"stop", LUnite}) != 0 || Systemctl({"disable", LUnite}) != 0)
    return CServicesAccesRefuse;
  if (::unlink(CheminUnite(ANom).c_str()) != 0)
    return CServicesAccesRefuse;
  return Systemctl({"daemon-reload"}) == 0 ? CServicesSucces : CServicesAccesRefuse;
}

uint32_t TServicesMachineSystemd::Lire(std::string_view ANom, TypeEntreeService& AEntree)
{
  if (!TGestionnaireServices::NomValide(ANom))
    return CServicesNomInvalide;
  const std::string LChemin = CheminUnite(ANom);
  if (::access(LChemin.c_str(), F_OK) != 0)
    return CServicesIntrouvable;
  std::string LTexte;
  try {
    std::vector<uint8_t> LOctets = LireFichier(LChemin);
    if (LOctets.size() > CTailleMaxUnite)
      return CServicesDonneesInvalides;
    LTexte.assign(LOctets.begin(), LOctets.end());
  } catch (const std::exception&) {
    return CServicesAccesRefuse;
  }
  // A unit this system did not write is none of its services.
  return LireUniteSystemd(LTexte, ANom, AEntree) ? CServicesSucces : CServicesIntrouvable;
}

uint32_t TServicesMachineSystemd::Enumerer(std::vector<TypeEntreeService>& AEntrees)
{
  AEntrees.clear();
  DIR* LDossier = ::opendir(FDossierUnites.c_str());
  if (!LDossier)
    return errno == ENOENT ? CServicesSucces : CServicesAccesRefuse;
  std::vector<std::string> LNoms;
  while (dirent* LElement = ::readdir(LDossier)) {
    std::string_view LFichier = LElement->d_name;
    if (LFichier.size() > CSuffixe.size() && LFichier.substr(LFichier.size() - CSuffixe.size()) == CSuffixe)
      LNoms.emplace_back(LFichier.substr(0, LFichier.size() - CSuffixe.size()));
  }
  ::closedir(LDossier);
  std::sort(LNoms.begin(), LNoms.end());
  for (const std::string& LNom : LNoms) {
    TypeEntreeService LEntree;
    if (Lire(LNom, LEntree) == CServicesSucces)
      AEntrees.push_back(std::move(LEntree));
  }
  return CServicesSucces;
}

uint32_t TServicesMachineSystemd::Demarrer(std::string_view ANom)
{
  TypeEntreeService LEntree;
  if (uint32_t LCode = Lire(ANom, LEntree))
    return LCode;
  if (!FAdministrateur)
    return CServicesAccesRefuse;
  if (LEntree.TypeDemarrage == CDemarrageServiceDesactive)
    return CServicesDesactive;
  TypeStatutService LStatut;
  if (Statut(ANom, LStatut) == CServicesSucces && LStatut.Etat == CEtatServiceDemarre)
    return CServicesDejaDemarre;
  return Systemctl({"start", "--no-block", std::string(ANom) + std::string(CSuffixe)}) == 0 ? CServicesSucces : CServicesAccesRefuse;
}

uint32_t TServicesMachineSystemd::Arreter(std::string_view ANom, TypeStatutService& AStatut)
{
  if (uint32_t LCode = Statut(ANom, AStatut))
    return LCode;
  if (!FAdministrateur)
    return CServicesAccesRefuse;
  if (AStatut.Etat == CEtatServiceArrete)
    return CServicesNonDemarre;
  if (AStatut.Etat == CEtatServiceArretEnCours)
    return CServicesControleImpossible;
  if (Systemctl({"stop", "--no-block", std::string(ANom) + std::string(CSuffixe)}) != 0)
    return CServicesAccesRefuse;
  Statut(ANom, AStatut);
  return CServicesSucces;
}

uint32_t TServicesMachineSystemd::Statut(std::string_view ANom, TypeStatutService& AStatut)
{
  AStatut = {};
  TypeEntreeService LEntree;
  if (uint32_t LCode = Lire(ANom, LEntree))
    return LCode;
  std::string LSortie;
  if (Systemctl({"show", "-p", "LoadState,ActiveState,SubState,ExecMainStatus,MainPID", std::string(ANom) + std::string(CSuffixe)},
                &LSortie) != 0)
    return CServicesAccesRefuse;
  return LireReponseShow(LSortie, AStatut) ? CServicesSucces : CServicesIntrouvable;
}
