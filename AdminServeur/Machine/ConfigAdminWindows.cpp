#include "AdminServeur/Machine/ConfigAdminWindows.h"
#include "AdminServeur/Machine/ConfigAdminWindowsEssais.h"

#include <utility>

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Machine/FicheConfigAdminWindows.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplParametresServiceNT.h"
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/ServiceControlManager.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/DossiersSysteme.h"

namespace
{
TypeLanceurEleve& LanceurEleve()
{
  static TypeLanceurEleve GLanceur;
  return GLanceur;
}

bool ShiftEtCtrlSeuls()
{
  const TShiftState LTouches = EtatTouches();
  return LTouches.Contient(ssShift) && LTouches.Contient(ssCtrl) && !LTouches.Contient(ssAlt);
}

void OuvrirDansCeProcessus(TComponent* AProprietaire, const TypeParamConfigAdminWindows& AParam,
                           const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente)
{
  auto* LFiche = Creer<TFicheConfigAdminWindowsSkinnee>(AProprietaire);
  try {
    if (LFiche->Configurer(AParam, ASessions, AAttente))
      (void)LFiche->ShowModal();
    else
      // Nothing to show: the screen's messages still appear.
      Application->ProcessMessages();
  } catch (...) {
    LFiche->Free();
    throw;
  }
  LFiche->Free();
}

TypeParamConfigAdminWindows DemandeService(TypeGenreActionServiceWindows AAction, const std::string& ANomApplication, bool AModeSilencieux,
                                           bool ASansMessageReussite)
{
  TypeParamConfigAdminWindows P;
  P.ModeSilencieux = AModeSilencieux;
  P.SansMessageReussite = ASansMessageReussite;
  P.Titre = ConfigAdminServicesWindows_RS_GestionServiceNT.Texte();
  P.ServiceWindows.Action = AAction;
  P.ServiceWindows.NomApplication = ANomApplication;
  return P;
}

void DemanderActionServiceParIdentifiant(TypeGenreActionServiceWindows AAction, const std::string& AIdentifiant, bool AModeSilencieux,
                                         bool ASansMessageReussite)
{
  DemanderActionServiceWindows(AAction, IPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(nullptr, AIdentifiant, AIdentifiant)),
                               "", AModeSilencieux, ASansMessageReussite);
}
}  // namespace

std::vector<std::string> ParametresConfigAdminWindows(const TypeParamConfigAdminWindows& AParam)
{
  return {CParametreConfigAdminWindows, static_cast<std::string>(AParam)};
}

void DefinirLanceurEleve(TypeLanceurEleve ALanceur) { LanceurEleve() = std::move(ALanceur); }

bool LancerEleveParPkexec(const std::string& AProgramme, const std::vector<std::string>& AParametres, const IPtr<IAttente>& AAttente)
{
  uint32_t LCode = 0;
  if (!LancerEtAttendreFinProcessus(AProgramme, AParametres, "", "runas", true, SW_SHOWNORMAL, false, LCode, AAttente, 0))
    return false;
  // The elevated mode ends with 0 whatever it showed. pkexec answers 126 to a dismissed prompt and
  // 127 to a user who may not; a copy that got no display (no polkit action lets it keep one)
  // ends with 1: the user then sees the screen here.
  return LCode == 0;
}

void OuvrirConfigAdminWindows(TComponent* AProprietaire, const TypeParamConfigAdminWindows& AParam,
                              const IPtr<ISessionsClientsHttp>& ASessions)
{
  IPtr<IAttente> LAttente = TSingletonDictionnaireExtensions::Get<IAttente>(true);
  TypeParamConfigAdminWindows LParam = AParam;
  LParam.SignalementSvcMiseAJour = TSingletonDictionnaireExtensions::Get<IClientSvcMaj>(true) != nullptr;
  if (ShiftEtCtrlSeuls())
    LParam.Affichages = {cawServeurHttp, cawServices};
  if (!EstProcessusEleve()) {
    const TypeLanceurEleve& LLanceur = LanceurEleve();
    // Without an owner nothing of this process needs drawing: a plain wait on the process.
    const IPtr<IAttente> LAttenteEleve = AProprietaire ? LAttente : nullptr;
    const std::vector<std::string> LParametres = ParametresConfigAdminWindows(LParam);
    const bool LFait = LLanceur ? LLanceur(CheminProgrammeCourant(), LParametres, LAttenteEleve)
                                : LancerEleveParPkexec(CheminProgrammeCourant(), LParametres, LAttenteEleve);
    if (LFait)
      return;
  }
  // Elevated already, or the elevation refused or failed: read-only here unless elevated.
  OuvrirDansCeProcessus(AProprietaire, LParam, ASessions, LAttente);
}

void DemanderActionServiceWindows(TypeGenreActionServiceWindows AAction, const IPtr<IParametresServicesNT>& AService,
                                  const std::string& ANomApplication, bool AModeSilencieux, bool ASansMessageReussite)
{
  TypeParamConfigAdminWindows P = DemandeService(AAction, ANomApplication, AModeSilencieux, ASansMessageReussite);
  if (AService) {
    TypeParamGestionServiceWindows& S = P.ServiceWindows;
    S.Identifiant = AService->GetIdentifiant();
    S.Titre = AService->GetTitre();
    S.Description = AService->GetDescription();
    S.Executable = AService->GetExecutable();
    S.LigneDeCommande = AService->GetLigneDeCommande();
    S.Dependances = AService->GetDependances();
  }
  if (P.ServiceWindows.Executable.empty() && (AAction == GASW_Creation || AAction == GASW_CreationDemarrage))
    throw Exception(ConfigAdminServicesWindows_RS_ExecutableNonRenseigne.Texte());
  OuvrirConfigAdminWindows(Application ? Application->GetMainForm() : nullptr, P, nullptr);
}

void InstallerServiceServeur(const IPtr<IParametresServicesNT>& AService, const std::string& ANomApplication, bool AModeSilencieux,
                             bool ASansMessageReussite, int AGenre)
{
  const TypeGenreActionServiceWindows LAction = AGenre == 0 ? GASW_Creation : AGenre == 1 ? GASW_CreationDemarrage : GASW_Aucune;
  DemanderActionServiceWindows(LAction, AService, ANomApplication, AModeSilencieux, ASansMessageReussite);
}

void SupprimerServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite)
{
  DemanderActionServiceParIdentifiant(GASW_Suppression, AIdentifiant, AModeSilencieux, ASansMessageReussite);
}

void DemarrerServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite)
{
  DemanderActionServiceParIdentifiant(GASW_Demarrage, AIdentifiant, AModeSilencieux, ASansMessageReussite);
}

void ArreterServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite)
{
  DemanderActionServiceParIdentifiant(GASW_Arret, AIdentifiant, AModeSilencieux, ASansMessageReussite);
}

// ---- The registered services ---------------------------------------------------------------------

void TServicesConfigAdminWindows::LancerConfigAdminWindows(TCustomForm* AProprietaire, const TypeParamConfigAdminWindows& AParametres,
                                                           const IPtr<IInformationApplication>&,
                                                           const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>&)
{
  OuvrirConfigAdminWindows(AProprietaire, AParametres, ASessions);
}

void TServicesConfigAdminWindows::ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction,
                                                               const std::string& AIdentifiantService)
{
  switch (AAction) {
    case GASW_Demarrage: DemarrerServiceWindows(AIdentifiantService, false, false); break;
    case GASW_Arret: ArreterServiceWindows(AIdentifiantService, false, false); break;
    case GASW_Suppression: ::SupprimerServiceWindows(AIdentifiantService, false, false); break;
    default: DemanderActionServiceParIdentifiant(AAction, AIdentifiantService, false, false); break;
  }
}

bool TServicesConfigAdminWindows::ServiceNTEstInstalle(const std::string& AIdentifiant)
{
  return TServiceControlManager::ServiceNTEstInstalle(AIdentifiant);
}

void TServicesConfigAdminWindows::SupprimerServiceWindows(const std::string& AIdentifiant)
{
  ::SupprimerServiceWindows(AIdentifiant, false, false);
}

void TServicesConfigAdminWindows::InstallerEtDemarrerServiceWindows(TGestionServeurAdministreSignale* AServeur)
{
  if (!AServeur)
    return;
  const std::string LTitre = AServeur->GetLibelle();
  // The server's own description: the name the server bar and this screen read afterwards.
  InstallerServiceServeur(AServeur->GetParametresServiceNT(), LTitre, false, true, 1);
}

void DeclarerConfigAdminWindows()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {ILanceurConfigAdminWindows::IID, IConfigurationServicesWindows::IID, IServicesWindowsServeursAdministres::IID},
    IPtr<IInterface>(static_cast<ILanceurConfigAdminWindows*>(Creer<TServicesConfigAdminWindows>())));
  // The elevated mode takes the console's own kind of sessions: it copies their custom proxy.
  FabriquesConfigAdminWindows().Sessions = [](const IPtr<IInformationApplication>& AInformation, const IPtr<IDossierSpecial>& ADossiers) {
    return IPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttpAppGraphique>(AInformation, ADossiers));
  };
  // Asked to make itself known to the update service, the elevated mode decides with windows.
  FabriquesConfigAdminWindows().ClientSvcMaj = [](const IPtr<IInformationApplication>& AInformation, const IPtr<IAttente>& AAttente,
                                                  const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                                  const IPtr<ISessionsClientsHttp>& ASessions) {
    IPtr<IClientBasNiveauSvcMaj> LBasNiveau(
      Creer<TClientBasNiveauSvcMajGraphique>(AInformation, AAttente, APersistance, ASessions, TypeParamClientSvcMaj{}));
    return IPtr<IClientSvcMaj>(Creer<TClientSvcMajGraphique>(LBasNiveau));
  };
  FabriquesConfigAdminWindows().Fiche = [](TApplicationConfigAdminWindows& AApplication) -> TCustomForm* {
    TFicheConfigAdminWindows* LFiche = nullptr;
    AApplication.CreerFiche(LFiche);
    return LFiche;
  };
}

void RetirerConfigAdminWindows()
{
  FabriquesConfigAdminWindows().Fiche = nullptr;
  FabriquesConfigAdminWindows().ClientSvcMaj = nullptr;
  FabriquesConfigAdminWindows().Sessions = nullptr;
  for (const TGUID& LIid : {ILanceurConfigAdminWindows::IID, IConfigurationServicesWindows::IID, IServicesWindowsServeursAdministres::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(LIid);
}
