#include "AdminServeur/Application/ApplicationVarneVcl.h"

#include <algorithm>
#include <cstdint>

#include "AdminServeur/Application/AttenteApplicationVcl.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Serialisation/MinuteriesBouclePrincipale.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

void TApplicationVarneVcl::Initialiser()
{
  TApplicationVarne::Initialiser();
  AppliquerFormatDateSysteme();
  if (Application) {
    FApplicationEvents = Creer<TApplicationEvents>(nullptr);
    FApplicationEvents->OnIdle = TIdleEvent(this, &TApplicationVarneVcl::SurInactivite);
    FApplicationEvents->OnMessage = TMessageEvent(this, &TApplicationVarneVcl::SurMessageApplication);
    Application->OnFermeture = TNotifFermetureApplication(this, &TApplicationVarneVcl::AppelerFermetureApplication);
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    // Stopped until a main-thread timer runs; its tick only makes the blocked loop come back.
    FReveilMinuteries = Creer<TTimer>(nullptr);
    FReveilMinuteries->SetInterval(0);
    FReveilMinuteries->SetOnTimer(TNotifyEvent(this, &TApplicationVarneVcl::SurEcheanceMinuteries));
  }
  AjouterExtension(IAttente::IID, IPtr<IAttente>(Creer<TAttenteApplicationVcl>()));
  // The local progress factory: what the managed servers and the long operations ask for their
  // indicators, shown as wait forms.
  AjouterExtension(IFabriqueProgression::IID, CreerFabriqueMerePatience(false));
  // From now on the main-loop services stay apart from the idle ones.
  BouclePrincipaleDisponible = true;
}

void TApplicationVarneVcl::SurInactivite(TObject* /*ASender*/, bool& AFini)
{
  const bool LServicesFinis = TServicesApplication::Invoquer(dsiIdle);
  AFini = LServicesFinis && AFini;
  // The loop must not sleep past the next timer: a window timer brings it back then.
  const int64_t LProchaine = ExecuterMinuteriesEchues();
  if (LProchaine == 0)
    AFini = false;
  if (FReveilMinuteries)
    FReveilMinuteries->SetInterval(LProchaine > 0 ? static_cast<uint32_t>(std::min<int64_t>(LProchaine, UINT32_MAX)) : 0);
}

void TApplicationVarneVcl::Executer()
{
  // Whatever happened before: the main-loop trigger stops, then the hook runs, then the idle
  // trigger stops even if the hook raised.
  auto LArreterServices = [this] {
    TServicesApplication::Arreter(dsiBouclePrincApp);
    BouclePrincipaleDisponible = false;
    try {
      ApresBouclePrincipale();
    } catch (...) {
      TServicesApplication::Arreter(dsiIdle);
      throw;
    }
    TServicesApplication::Arreter(dsiIdle);
  };

  bool LFenetresCreees = false;
  try {
    CreerFenetres();
    LFenetresCreees = true;
  } catch (const EAbort&) {
    Application->Terminate();
  } catch (const std::exception& E) {
    if (*E.what())
      (void)AfficherAvertissement(E.what());
    Application->Terminate();
  }
  if (LFenetresCreees) {
    try {
      IPtr<IConditionFinDAttente> LCondition = CreerConditionAttenteBouclePrincipale();
      TConditionBoucleAttente LConditionBoucle(LCondition);
      Application->Run(&LConditionBoucle);
      // The main-loop services run a last time.
      (void)LCondition->EstFinie(true, true);
    } catch (...) {
      LArreterServices();
      throw;
    }
  }
  LArreterServices();
}

void TApplicationVarneVcl::Finaliser()
{
  SupprimerExtension(IFabriqueProgression::IID);
  SupprimerExtension(IAttente::IID);
  if (Application) {
    if (FReveilMinuteries)
      FReveilMinuteries->Free();
    FReveilMinuteries = nullptr;
    if (FApplicationEvents)
      FApplicationEvents->Free();
    FApplicationEvents = nullptr;
    Application->OnFermeture = nullptr;
    const HWND LFenetreApplication = Application->Handle();
    for (HWND h : EnumererFenetres())
      if (GetOwner(h) == LFenetreApplication && IsWindowVisible(h))
        (void)ShowWindow(h, SW_HIDE);
    Application->SetShowHint(false);
    // Every form goes now, while the services they use are still registered. The application
    // object itself stays whole: the class library frees it at its own shut-down.
    Application->DestroyComponents();
  }
  TApplicationVarne::Finaliser();
}

void TApplicationVarneVcl::SurErreurInitialisation(const TClasse* /*AClasseException*/, const std::string& AMessage)
{
  if (!AMessage.empty())
    (void)AfficherInformation(AMessage, "");
}

void TApplicationVarneVcl::SurErreurExecution(const TClasse* AClasseException, const std::string& AMessage)
{
  SurErreurInitialisation(AClasseException, AMessage);
}

void TApplicationVarneVcl::SurErreurFinalisation(const TClasse* /*AClasseException*/, const std::string& /*AMessage*/) {}

void TApplicationVarneVcl::AppliquerFormatDateSysteme() { DefinirFormatDateCourt(CalculerFormatsDate().Affichage); }

void TApplicationVarneVcl::SurMessageApplication(TMsg& AMsg, bool& ATraite)
{
  if (AMsg.message == WM_ENDSESSION)
    ATraite = true;
  else if (AMsg.message == WM_SETTINGCHANGE)
    AppliquerFormatDateSysteme();
}
