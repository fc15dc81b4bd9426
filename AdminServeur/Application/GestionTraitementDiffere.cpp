/*
 * Runs work that callers put off, held in two queues: one served by an idle service, the other by
 * a service of the application's main loop. Adding a job appends it to its queue and enables a
 * timer that stays on while either queue holds something. Both services forward to the manager's
 * Traiter, which runs at most one ready job per call, and they share one re-entry counter. Menu
 * clicks can be deferred by item name, through a dictionary that a watcher component keeps free of
 * destroyed items. Stopping detaches the services first, then empties the queues.
 */
#include "AdminServeur/Application/GestionTraitementDiffere.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
bool ApplicationTerminee() { return Application != nullptr && Application->Terminated(); }

// Saves the shared re-entry counter and restores it when the job ends, also on error.
class TRestaurationCompteur
{
public:
  // With AOuvrir the counter drops from 1 to 0, so a nested Entrer succeeds while the job runs;
  // the destructor puts 1 back, which the outer Sortir then takes to 0.
  TRestaurationCompteur(int32_t& ACompteur, bool AOuvrir) : FCompteur(ACompteur), FValeur(ACompteur)
  {
    if (AOuvrir)
      FCompteur = 0;
  }
  ~TRestaurationCompteur() { FCompteur = FValeur; }

private:
  int32_t& FCompteur;
  int32_t FValeur;
};
}  // namespace

bool TTraitementDiffereMenu::Executer()
{
  try {
    // The item may have been forgotten between queueing and running, hence the test here. Whether
    // it is enabled was checked only when the job was queued.
    if (FItem != nullptr && FItem->OnClick)
      FItem->OnClick(FSender);
  } catch (const std::exception&) {}
  return true;
}

bool TTraitementDiffereNotifyEvent::Executer()
{
  try {
    if (FEvenement)
      FEvenement(FSender);
  } catch (const std::exception&) {}
  // Reached even when the event raised, so an owned sender is freed either way. The field is
  // cleared before Free so that the job never holds a pointer to a destroyed object.
  if (FLibererSender && FSender != nullptr) {
    TObject* LSender = FSender;
    FSender = nullptr;
    LSender->Free();
  }
  return true;
}

bool TTraitementDiffereCallback::Executer()
{
  try {
    if (FMethode)
      FMethode();
  } catch (const std::exception&) {}
  return true;
}

TTraitementDiffereApresSortieSaisieEtFermetureFiches::TTraitementDiffereApresSortieSaisieEtFermetureFiches(TControl* AControleAConserver)
    : FControleAConserver(AControleAConserver)
{
  // A first attempt at closing is made as soon as the job is created; its result is ignored
  // because GetEtat tries again at each pass.
  if (FControleAConserver != nullptr)
    (void)FermerFenetresEtSaisies(FControleAConserver);
}

TypeEtatTraitementDiffere TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(bool AAbandonDemande)
{
  // Abandonment is tested first, so a terminating application does not try to close windows again.
  if (AAbandonDemande)
    return etdAbandonner;
  // A true result postpones the job. Without a control to keep, nothing has to be closed and the
  // job is ready at once.
  if (FControleAConserver != nullptr && FermerFenetresEtSaisies(FControleAConserver))
    return etdPlusTard;
  return etdExecuter;
}

// One queue as an application service. The re-entry guard is the manager's, shared by both.
class TServiceTraitementDiffere : public TObjetInterfacable, public IServiceVarne
{
  VN_CLASSE(TServiceTraitementDiffere, TObjetInterfacable, IServiceVarne)
public:
  TServiceTraitementDiffere(TGestionTraitementDiffere* AGestion, bool ABouclePrincipale)
      : FGestion(AGestion), FBouclePrincipale(ABouclePrincipale)
  {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  [[nodiscard]] bool Executer() override { return FGestion == nullptr || FGestion->Traiter(FBouclePrincipale); }
  bool Entrer() override
  {
    // The counter belongs to the manager, so a job running from one queue also keeps the other
    // queue's service out, unless that job allows re-entry.
    if (FGestion == nullptr || FGestion->FCompteurReentrance != 0)
      return false;
    FGestion->FCompteurReentrance = 1;
    return true;
  }
  void Sortir() override
  {
    if (FGestion != nullptr)
      --FGestion->FCompteurReentrance;
  }
  // Whoever still holds a reference to this service after the manager has stopped gets harmless
  // answers: Executer reports true and Entrer refuses.
  void Oublier() { FGestion = nullptr; }

private:
  TGestionTraitementDiffere* FGestion;  // weak: it removes this service before it goes
  bool FBouclePrincipale;
};

// Told when a registered menu item is freed, so that the dictionary never names a freed item.
class TGestionTraitementDiffere::TSurveillantMenus : public TComponent
{
  VN_CLASSE(TSurveillantMenus, TComponent)
public:
  explicit TSurveillantMenus(TGestionTraitementDiffere* AGestion) : FGestion(AGestion) {}
  void Notification(TComponent* AComponent, TOperation AOperation) override
  {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove)
      FGestion->OublierMenu(AComponent);
  }

private:
  TGestionTraitementDiffere* FGestion;  // weak: its owner
};

TGestionTraitementDiffere::TGestionTraitementDiffere() : FSurveillant(Creer<TSurveillantMenus>(this)), FMinuterie(Creer<TTimer>(nullptr))
{
  FMinuterie->SetEnabled(false);
  // In milliseconds. The timer starts disabled and is switched on by the first job added.
  FMinuterie->SetInterval(500);
  FMinuterie->SetOnTimer(TNotifyEvent(this, &TGestionTraitementDiffere::SurMinuterie));
  FServiceIdle = IPtr<IServiceVarne>(Creer<TServiceTraitementDiffere>(this, false));
  TServicesApplication::Ajouter(FServiceIdle, dsiIdle, psiEnPremier, true);
  FServiceBouclePrincipale = IPtr<IServiceVarne>(Creer<TServiceTraitementDiffere>(this, true));
  TServicesApplication::Ajouter(FServiceBouclePrincipale, dsiBouclePrincApp, psiEnPremier, true);
}

TGestionTraitementDiffere::~TGestionTraitementDiffere()
{
  // The services are cut off before the menus are released. The notifications are then withdrawn
  // while the watcher still exists.
  Arreter();
  for (auto& [LNom, LItem] : FMenus)
    LItem->RemoveFreeNotification(FSurveillant.get());
  FMenus.clear();
}

void TGestionTraitementDiffere::EnregistrerMenus(TMenu* AMenu)
{
  if (AMenu == nullptr)
    return;
  // Depth first; a duplicate ends its own level only, the levels above go on.
  std::function<void(TMenuItem*)> LEnregistrerNiveau = [&](TMenuItem* ANiveau) {
    for (int I = 0; I < ANiveau->Count(); ++I) {
      TMenuItem* LItem = ANiveau->Items(I);
      try {
        EnregistrerMenu(LItem);
      } catch (const Exception&) {
        // With siblings A, B, A, C, the second A raises: A and B stay registered, but C and the
        // children of the second A are left out.
        return;
      }
      LEnregistrerNiveau(LItem);
    }
  };
  LEnregistrerNiveau(AMenu->Items());
}

void TGestionTraitementDiffere::EnregistrerMenu(TMenuItem* AItem)
{
  if (AItem == nullptr)
    return;
  // Names are unique across all registered menus, not just within one. On a duplicate the first
  // item keeps its entry, and the exception leaves before any notification is requested for the
  // second.
  if (!FMenus.emplace(AItem->GetName(), AItem).second)
    throw Exception(GestionTraitementDiffere_RS_DoublonsNonAutorises.Texte());
  AItem->FreeNotification(FSurveillant.get());
}

void TGestionTraitementDiffere::OublierMenu(TComponent* AItem)
{
  // Matched by pointer, not by name. The queues are swept as well, because a waiting menu job
  // holds its own pointer to the item.
  std::erase_if(FMenus, [AItem](const auto& APaire) { return APaire.second == AItem; });
  for (TFile* LFile : {&FFileBouclePrincipale, &FFileIdle})
    for (const IPtr<TTraitementDiffere>& LTraitement : *LFile)
      if (auto* LMenu = dynamic_cast<TTraitementDiffereMenu*>(LTraitement.get()))
        LMenu->OublierItem(AItem);
}

bool TGestionTraitementDiffere::AjouterNotifyEvent(TNotifyEvent AEvenement, TObject* ASender, bool ALibererSender, bool ABouclePrincipale)
{
  return Ajouter(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereNotifyEvent>(AEvenement, ASender, ALibererSender)), ABouclePrincipale);
}

bool TGestionTraitementDiffere::ExecuterMenu(const std::string& ANom, TObject* ASender, bool AImmediat, bool ABouclePrincipale)
{
  auto LTrouve = FMenus.find(ANom);
  if (LTrouve == FMenus.end())
    return false;
  TMenuItem* LItem = LTrouve->second;
  if (!LItem->OnClick || !LItem->GetEnabled())
    return false;
  TObject* LSender = ASender != nullptr ? ASender : LItem;
  // On this path true means only that the click was queued; on the immediate path it means that
  // the handler ended without a standard exception.
  if (!AImmediat)
    return Ajouter(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereMenu>(LItem, LSender)), ABouclePrincipale);
  try {
    LItem->OnClick(LSender);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool TGestionTraitementDiffere::AjouterTraitement(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale)
{
  return Ajouter(ATraitement, ABouclePrincipale);
}

bool TGestionTraitementDiffere::AjouterCallback(const std::function<void()>& AMethode, bool ABouclePrincipale)
{
  return Ajouter(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereCallback>(AMethode)), ABouclePrincipale);
}

bool TGestionTraitementDiffere::Ajouter(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale)
{
  // A null job is ignored, yet the call still returns true.
  if (ATraitement)
    File(ABouclePrincipale).push_back(ATraitement);
  ActualiserMinuterie();
  return true;
}

// A job leaves its queue before it runs, so the one being executed is not counted here, nor found
// by ContientTraitement.
bool TGestionTraitementDiffere::ContientTraitements() { return !FFileIdle.empty() || !FFileBouclePrincipale.empty(); }

bool TGestionTraitementDiffere::ContientTraitement(const std::string& ALibelle)
{
  for (TFile* LFile : {&FFileBouclePrincipale, &FFileIdle})
    for (const IPtr<TTraitementDiffere>& LTraitement : *LFile)
      if (LTraitement->GetLibelle() == ALibelle)
        return true;
  return false;
}

void TGestionTraitementDiffere::Arreter()
{
  for (IPtr<IServiceVarne>* LService : {&FServiceIdle, &FServiceBouclePrincipale}) {
    // Makes a second call harmless: the destructor calls Arreter even if the manager was already
    // stopped.
    if (!*LService)
      continue;
    (*LService)->SetActif(false);
    (void)TServicesApplication::Enlever(*LService);
    static_cast<TServiceTraitementDiffere*>(LService->get())->Oublier();
    *LService = nullptr;
  }
  FFileIdle.clear();
  FFileBouclePrincipale.clear();
  ActualiserMinuterie();
}

void TGestionTraitementDiffere::Retirer(TFile& AFile, const IPtr<TTraitementDiffere>& ATraitement)
{
  auto LPosition = std::find(AFile.begin(), AFile.end(), ATraitement);
  // The job may already be gone, for instance if its own GetEtat emptied the queue. If it was
  // queued twice, only the first entry goes.
  if (LPosition != AFile.end())
    AFile.erase(LPosition);
}

void TGestionTraitementDiffere::ActualiserMinuterie() { FMinuterie->SetEnabled(ContientTraitements()); }

// Returns true when the queue is empty or no job in it is ready, false when jobs remain after one
// has run. Three ready jobs that finish and add nothing give false, false, true over three calls.
bool TGestionTraitementDiffere::Traiter(bool ABouclePrincipale)
{
  struct TFinPas
  {
    TGestionTraitementDiffere* FGestion;
    // Done in a destructor so that the timer follows the queues on every way out, including the
    // early returns and a rethrown error.
    ~TFinPas() { FGestion->ActualiserMinuterie(); }
  } LFinPas{this};

  TFile& LFile = File(ABouclePrincipale);
  if (LFile.empty())
    return true;
  IPtr<TTraitementDiffere> LChoisi;
  // GetEtat can close windows and so run code that changes the queue. The copy keeps the iteration
  // valid and the jobs alive after their removal.
  const TFile LInstantane = LFile;
  const bool LTermine = ApplicationTerminee();
  for (const IPtr<TTraitementDiffere>& LTraitement : LInstantane) {
    TypeEtatTraitementDiffere LEtat;
    try {
      LEtat = LTraitement->GetEtat(LTermine);
    } catch (const Exception& E) {
      // A job whose state cannot be read is dropped, so it cannot fail again at the next pass. If
      // it does not handle the error itself, the exception goes on to the caller.
      Retirer(LFile, LTraitement);
      if (!LTraitement->TraiterErreur(false, E))
        throw;
      continue;
    }
    // A job that asks to wait keeps its place, and a ready one behind it may overtake it.
    if (LEtat == etdExecuter) {
      LChoisi = LTraitement;
      break;
    }
    if (LEtat == etdAbandonner)
      Retirer(LFile, LTraitement);
  }
  if (!LChoisi)
    return true;

  // Removed before it runs: if re-entry is allowed, a nested pass must not pick the same job
  // again.
  Retirer(LFile, LChoisi);
  // Stays true when Executer raises, so a failed job is not queued again.
  bool LFini = true;
  {
    TRestaurationCompteur LCompteur(FCompteurReentrance, LChoisi->AutoriserReentrance());
    try {
      LFini = LChoisi->Executer();
    } catch (const EAbort&) {
    } catch (const Exception& E) {
      (void)LChoisi->TraiterErreur(true, E);
    } catch (const std::exception&) {}
  }
  // A job that says it is not done yet goes back to the end of its queue.
  if (!LFini && (FServiceIdle || FServiceBouclePrincipale))
    LFile.push_back(LChoisi);
  // Read again because the job may have added others, or gone back to the queue itself.
  return File(ABouclePrincipale).empty();
}
