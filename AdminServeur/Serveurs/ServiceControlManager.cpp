#include "AdminServeur/Serveurs/ServiceControlManager.h"

#include <algorithm>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int64_t CPasAttente = 1000;
constexpr int64_t CDelaiParDefaut = 10000;

// ASCII letters only, as the platform's ordinal comparison without case.
int ComparerSansCasseAscii(std::string_view A, std::string_view B)
{
  const auto LMinuscule = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  for (size_t i = 0; i < A.size() && i < B.size(); ++i)
    if (int LEcart = LMinuscule(A[i]) - LMinuscule(B[i]))
      return LEcart;
  return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

bool EstEnAttente(uint32_t AEtat) { return AEtat == 2 || AEtat == 3 || AEtat == 5 || AEtat == 6; }

[[noreturn]] void LeverErreurServices(const char* AAppel, uint32_t ACode)
{
  LeverErreurBibliotheque(AAppel, static_cast<int>(ACode), TexteCodeServices(ACode));
}

// The status, state 0 when the service can no longer be read (a removed service).
TypeStatutService LireStatut(TServicesMachine& AServices, const std::string& AIdent)
{
  TypeStatutService LStatut;
  if (AServices.Statut(AIdent, LStatut) != CServicesSucces)
    LStatut = {};
  return LStatut;
}

// A change the service accepts after its creation; true when it was made.
template <class F>
bool Completer(TServicesMachine& AServices, const std::string& AIdent, F AChangement)
{
  TypeEntreeService LEntree;
  if (AServices.Lire(AIdent, LEntree) != CServicesSucces)
    return false;
  AChangement(LEntree);
  return AServices.Modifier(LEntree) == CServicesSucces;
}

void Patienter(int64_t ADelai)
{
  IPtr<IAttente> LAttente = TSingletonDictionnaireExtensions::Get<IAttente>(true);
  if (LAttente)
    AttendreDelai(LAttente, ADelai, 0);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ADelai));
}
}  // namespace

int32_t CodeSortieRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison)
{
  return ARaison == RA_NonSpecifiee ? 0 : 999 + static_cast<int32_t>(ARaison);
}

bool RaisonArretServiceNTDeCode(int32_t ACode, TypeRaisonArretServiceNT& ARaison)
{
  for (TypeRaisonArretServiceNT R : {RA_NonSpecifiee, RA_MiseAJour, RA_TropInstancesLancees, RA_ServeurMemeContexteExecution})
    if (CodeSortieRaisonArretServiceNT(R) == ACode) {
      ARaison = R;
      return true;
    }
  return false;
}

std::string LibelleEtatServiceNT(uint32_t AEtat)
{
  static const TChaineRessource* const CLibelles[] = {
    &ServiceControlManager_RS_EtatArrete,   &ServiceControlManager_RS_EtatDemarrageEnCours,   &ServiceControlManager_RS_EtatArretEnCours,
    &ServiceControlManager_RS_EtatDemarre,  &ServiceControlManager_RS_EtatRedemarrageEnCours, &ServiceControlManager_RS_EtatVaEtreSuspendu,
    &ServiceControlManager_RS_EtatSuspendu,
  };
  return AEtat >= 1 && AEtat <= 7 ? CLibelles[AEtat - 1]->Texte() : std::string();
}

std::string LibelleModeDemarrageServiceNT(uint32_t AModeDemarrage)
{
  switch (AModeDemarrage) {
    case 0:
    case 1:
    case 2: return ServiceControlManager_RS_ModeAutomatique.Texte();
    case 3: return ServiceControlManager_RS_ModeManuel.Texte();
    case 4: return ServiceControlManager_RS_ModeDesactive.Texte();
    default: return {};
  }
}

bool TListeServices::Charger(TServicesMachine* AHandleGestionnaire, uint32_t /*AServiceType*/)
{
  FBuffer.clear();
  FNombreServices = 0;
  if (!AHandleGestionnaire || AHandleGestionnaire->Enumerer(FBuffer) != CServicesSucces) {
    FBuffer.clear();
    return false;
  }
  FNombreServices = static_cast<int32_t>(FBuffer.size());
  return true;
}

const TypeEntreeService* TListeServices::GetService(int32_t AIndice) const
{
  return AIndice >= 1 && AIndice <= FNombreServices ? &FBuffer[static_cast<size_t>(AIndice - 1)] : nullptr;
}

std::string TServiceControlManager::TexteDependances(const std::vector<std::string>& ADependances)
{
  std::string LTexte;
  for (const std::string& D : ADependances)
    LTexte += D + '\0';
  return ADependances.empty() ? LTexte : LTexte + '\0';
}

std::string TServiceControlManager::CheminImage(const std::string& AExecutable, const std::string& AParametresLigneDeCommande)
{
  return "\"" + AExecutable + "\" " + AParametresLigneDeCommande + " -svc";
}

std::string TServiceControlManager::ExecutableDeCheminImage(const std::string& ACheminImage)
{
  if (!ACheminImage.empty() && ACheminImage[0] == '"') {
    size_t LFin = ACheminImage.find('"', 1);
    return ACheminImage.substr(1, LFin == std::string::npos ? std::string::npos : LFin - 1);
  }
  std::string LMinuscules = ACheminImage;
  std::transform(LMinuscules.begin(), LMinuscules.end(), LMinuscules.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : static_cast<char>(c); });
  size_t LExe = LMinuscules.rfind(".exe");
  if (LExe != std::string::npos)
    return ACheminImage.substr(0, LExe + 4);
  return ACheminImage.substr(0, ACheminImage.find(' '));
}

bool TServiceControlManager::InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre, const std::string& ADescription,
                                                const std::string& AExecutable, const std::string& AParametresLigneDeCommande,
                                                const std::string& ANomCompte, const std::string& /*AMotDePasse*/,
                                                const std::vector<std::string>& ADependances, bool AAjouterPrefixeVarne, bool ADebutDiffere)
{
  // The account's password is not kept by the machine's back ends: a service runs under its
  // account's own rights, which the machine grants without it.
  std::shared_ptr<TServicesMachine> LServices = ServicesMachine();
  TypeEntreeService LEntree;
  LEntree.Nom = AIdentifiant;
  LEntree.Libelle = AAjouterPrefixeVarne ? std::string(CPrefixeServicesVarne) + ATitre : ATitre;
  LEntree.Executable = AExecutable;
  LEntree.LigneDeCommande = CheminImage(AExecutable, AParametresLigneDeCommande);
  LEntree.Arguments = MotsLigneDeCommande(AParametresLigneDeCommande + " -svc");
  LEntree.TypeDemarrage = CDemarrageServiceAutomatique;
  LEntree.Dependances = ADependances;
  LEntree.Compte = ANomCompte;
  if (LServices->Creer(LEntree) != CServicesSucces)
    return false;
  bool LResultat = true;
  if (ADebutDiffere)
    LResultat = Completer(*LServices, AIdentifiant, [](TypeEntreeService& E) { E.DebutDiffere = true; });
  Completer(*LServices, AIdentifiant, [&](TypeEntreeService& E) { E.Description = ADescription; });
  Completer(*LServices, AIdentifiant, [](TypeEntreeService& E) {
    E.DelaiRemiseAZero = 1800;
    E.DelaisRedemarrage = {60000, 60000, 900000};
  });
  return LResultat;
}

bool TServiceControlManager::DesinstallerServiceNT(const std::string& AIdentService)
{
  return ServicesMachine()->Supprimer(AIdentService) == CServicesSucces;
}

void TServiceControlManager::DesinstallerServicesVarne(const std::string& ACritereTitre, std::string& AMessage)
{
  static const TChaineRessource* const CLignes[] = {
    &ServiceControlManager_RS_Supprime_S,
    &ServiceControlManager_RS_SupprimeArrete_S,
    &ServiceControlManager_RS_SupprimeDemarrageEnCours_S,
    &ServiceControlManager_RS_SupprimeArretEnCours_S,
    &ServiceControlManager_RS_SupprimeLance_S,
    &ServiceControlManager_RS_SupprimeRedemarrageEnCours_S,
    &ServiceControlManager_RS_SupprimeVaEtreSuspendu_S,
    &ServiceControlManager_RS_SupprimeSuspendu_S,
  };
  AMessage.clear();
  for (const TypeInfosServiceNT& LService : ListerServicesVarne(ACritereTitre, "", true)) {
    DesinstallerServiceNT(LService.Ident);
    // The platform removes a service once nobody holds it: its state a moment later tells.
    Patienter(CPasAttente);
    uint32_t LEtat = EtatDuServiceNT(LService.Ident);
    if (LEtat > 7)
      continue;
    if (!AMessage.empty())
      AMessage += "\r\n";
    AMessage += Format(*CLignes[LEtat], {LService.Titre});
  }
}

bool TServiceControlManager::GetInfosServiceNT(const std::string& AIdentifiantServiceNT, TypeInfosServiceNT& AInfosServiceNT)
{
  std::shared_ptr<TServicesMachine> LServices = ServicesMachine();
  return GetInfosServiceNT(LServices.get(), AIdentifiantServiceNT, AInfosServiceNT, true);
}

bool TServiceControlManager::GetInfosServiceNT(TServicesMachine* AHandleGestionnaire, const std::string& AIdentifiantServiceNT,
                                               TypeInfosServiceNT& AInfosServiceNT, bool AAvecVersion)
{
  AInfosServiceNT = {};
  TypeEntreeService LEntree;
  if (!AHandleGestionnaire)
    return false;
  uint32_t LCode = AHandleGestionnaire->Lire(AIdentifiantServiceNT, LEntree);
  if (LCode == CServicesIntrouvable || LCode == CServicesNomInvalide)
    return false;
  AInfosServiceNT.Ident = AIdentifiantServiceNT;
  AInfosServiceNT.ModeDemarrage = CModeDemarrageServiceInconnu;
  if (LCode == CServicesSucces) {
    AInfosServiceNT.ModeDemarrage = LEntree.TypeDemarrage;
    AInfosServiceNT.Executable = LigneDeCommandeService(LEntree);
    AInfosServiceNT.Titre = LEntree.Libelle;
    if (AAvecVersion) {
      std::string LProgramme = ExecutableDeCheminImage(AInfosServiceNT.Executable);
      try {
        if (!LProgramme.empty() && ::access(LProgramme.c_str(), F_OK) == 0)
          AInfosServiceNT.Version = VersionDeFichier(LProgramme);
      } catch (const std::exception&) {
        AInfosServiceNT.Version = {};
      }
    }
    AInfosServiceNT.Description = LEntree.Description;
  }
  AInfosServiceNT.Etat = LireStatut(*AHandleGestionnaire, AIdentifiantServiceNT).Etat;
  return true;
}

std::vector<TypeInfosServiceNT> TServiceControlManager::ListerServicesVarne(const std::string& ACritereTitre,
                                                                            const std::string& AFichierExe, bool AAvecVersionExe)
{
  std::vector<TypeInfosServiceNT> LResultat;
  std::shared_ptr<TServicesMachine> LServices = ServicesMachine();
  TListeServices LListe;
  LListe.Charger(LServices.get(), 0);
  const std::string LFichier = MinusculesInvariantes(AFichierExe);
  for (int32_t i = 1; i <= LListe.GetNombreServices(); ++i) {
    const TypeEntreeService* LEntree = LListe.GetService(i);
    if (LEntree->Libelle.rfind(CPrefixeServicesVarne, 0) != 0)
      continue;
    if (!ACritereTitre.empty() && LEntree->Libelle.find(ACritereTitre) == std::string::npos &&
        LEntree->Nom.find(ACritereTitre) == std::string::npos)
      continue;
    TypeInfosServiceNT LInfos;
    if (!GetInfosServiceNT(LServices.get(), LEntree->Nom, LInfos, AAvecVersionExe))
      continue;
    if (!LFichier.empty()) {
      std::string LChemin = LInfos.Executable;
      if (!LChemin.empty() && LChemin[0] == '"')
        LChemin = ExecutableDeCheminImage(LChemin);
      if (MinusculesInvariantes(LChemin).rfind(LFichier, 0) != 0)
        continue;
    }
    auto LPlace = std::find_if(LResultat.begin(), LResultat.end(),
                               [&](const TypeInfosServiceNT& I) { return ComparerSansCasseAscii(I.Titre, LInfos.Titre) >= 0; });
    LResultat.insert(LPlace, std::move(LInfos));
  }
  return LResultat;
}

bool TServiceControlManager::ServiceNTEstInstalle(const std::string& AIdentService) { return EtatDuServiceNT(AIdentService) != 0; }

uint32_t TServiceControlManager::EtatDuServiceNT(const std::string& AIdentService)
{
  return LireStatut(*ServicesMachine(), AIdentService).Etat;
}

bool TServiceControlManager::ChangerEtatServiceNT(const std::string& AIdentService, uint32_t AEtatDemande, const IPtr<IAttente>& AAttente,
                                                  uint32_t& AEtatObtenu, int32_t& AExitCodeSpecifique)
{
  AExitCodeSpecifique = 0;
  AEtatObtenu = CEtatServiceInconnu;
  std::shared_ptr<TServicesMachine> LServices = ServicesMachine();
  TypeStatutService LStatut;
  if (uint32_t LCode = LServices->Statut(AIdentService, LStatut))
    LeverErreurServices("OpenService", LCode);
  AEtatObtenu = LStatut.Etat;
  if (AEtatObtenu == AEtatDemande)
    return true;
  if (AEtatDemande == 0) {
    if (uint32_t LCode = LServices->Supprimer(AIdentService))
      LeverErreurServices("DeleteService", LCode);
  } else if (AEtatDemande == CEtatServiceArrete) {
    TypeStatutService LApresArret;
    uint32_t LCode = LServices->Arreter(AIdentService, LApresArret);
    // A service already on its way down takes no more controls: it is waited for as if stopped now.
    if (LCode && !(LCode == CServicesControleImpossible && LApresArret.Etat == CEtatServiceArretEnCours))
      LeverErreurServices("ControlService", LCode);
  } else if (AEtatDemande == CEtatServiceDemarre) {
    if (uint32_t LCode = LServices->Demarrer(AIdentService))
      LeverErreurServices("StartService", LCode);
  }
  AttendreDelai(AAttente, CPasAttente, 0);
  LStatut = LireStatut(*LServices, AIdentService);
  const int64_t LDelai = LStatut.IndicationAttente != 0 ? LStatut.IndicationAttente : CDelaiParDefaut;
  int64_t LEcheance = TickHorloge() + LDelai;
  uint32_t LPointControle = LStatut.PointControle;
  while (EstEnAttente(LStatut.Etat)) {
    AttendreDelai(AAttente, CPasAttente, 0);
    LStatut = LireStatut(*LServices, AIdentService);
    if (LStatut.PointControle > LPointControle) {
      LEcheance = TickHorloge() + LDelai;
      LPointControle = LStatut.PointControle;
    } else if (TickHorloge() > LEcheance)
      break;
  }
  AEtatObtenu = LStatut.Etat;
  const bool LResultat = AEtatObtenu == AEtatDemande;
  if (!LResultat && AEtatDemande == CEtatServiceDemarre)
    AExitCodeSpecifique = static_cast<int32_t>(LStatut.CodeSortieSpecifique);
  return LResultat;
}
