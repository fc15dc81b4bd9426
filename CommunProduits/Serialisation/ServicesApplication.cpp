/*
 * Keeps services in lists by trigger and priority, and runs the active ones each time a trigger is
 * invoked. Ajouter files a service, Invoquer walks the lists of one trigger, and Arreter marks a
 * trigger as stopping, then deactivates and drops its services. The lists are global state created
 * on first use and released by Finaliser. The wait condition at the end lets a blocking wait run
 * the main-loop services.
 */
#include "CommunProduits/Serialisation/ServicesApplication.h"

#include <array>
#include <vector>

bool BouclePrincipaleDisponible = false;

namespace
{
using TListeServices = std::vector<IPtr<IServiceVarne>>;
constexpr size_t NombreDeclenchements = 2;
constexpr size_t NombrePriorites = 3;

// The six lists exist from the first Ajouter or Invoquer to the finalisation.
std::array<std::array<TListeServices, NombrePriorites>, NombreDeclenchements>* GListes = nullptr;
std::array<bool, NombreDeclenchements> GArretEnCours{};

void CreerListesSiNecessaire()
{
  if (GListes)
    return;
  TClasseFinalisable::EnregistrerFinalisation(&TServicesApplication::ClasseStatique(), cfFinalisationPrecoce);
  GListes = new std::array<std::array<TListeServices, NombrePriorites>, NombreDeclenchements>();
}

// Without a main loop, main-loop work goes to the idle lists. The flag is read at each call, so a
// service already filed stays where it is when the flag changes.
TypeDeclenchementServiceVarne DeclenchementEffectif(TypeDeclenchementServiceVarne ADeclenchement)
{
  return ADeclenchement == dsiBouclePrincApp && !BouclePrincipaleDisponible ? dsiIdle : ADeclenchement;
}

bool EnleverDe(const IPtr<IServiceVarne>& AService, TypeDeclenchementServiceVarne ADeclenchement)
{
  for (TListeServices& LListe : (*GListes)[ADeclenchement])
    for (auto It = LListe.begin(); It != LListe.end(); ++It)
      if (*It == AService) {
        LListe.erase(It);
        return true;
      }
  return false;
}
}  // namespace

bool TServicesApplication::Ajouter(const IPtr<IServiceVarne>& AServiceVarne, TypeDeclenchementServiceVarne ADeclenchement,
                                   TypePrioriteServiceVarne APriorite, bool AActiverService)
{
  if (GArretEnCours[ADeclenchement])
    throw Exception(I_Attente_RS_ArretApplication.Texte());
  ADeclenchement = DeclenchementEffectif(ADeclenchement);
  CreerListesSiNecessaire();
  // Removing first keeps a service in one list at most: adding it again moves it to the end of the
  // list for its new trigger and priority, and the result is then false.
  const bool LTrouve = Enlever(AServiceVarne);
  (*GListes)[ADeclenchement][APriorite].push_back(AServiceVarne);
  if (AActiverService)
    AServiceVarne->SetActif(true);
  return !LTrouve;
}

bool TServicesApplication::Enlever(const IPtr<IServiceVarne>& AServiceVarne)
{
  if (!GListes)
    return false;
  // Both searches must run, so their results are stored before the "or", which would otherwise
  // skip the second.
  const bool LDansBoucle = EnleverDe(AServiceVarne, dsiBouclePrincApp);
  const bool LDansIdle = EnleverDe(AServiceVarne, dsiIdle);
  return LDansBoucle || LDansIdle;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceVarne ADeclenchement)
{
  ADeclenchement = DeclenchementEffectif(ADeclenchement);
  CreerListesSiNecessaire();
  bool LResultat = true;
  for (size_t LPriorite = 0; LPriorite < NombrePriorites; ++LPriorite) {
    // A copy: services added or removed by a service do not change this pass.
    const TListeServices LInstantane = (*GListes)[ADeclenchement][LPriorite];
    for (const IPtr<IServiceVarne>& LService : LInstantane) {
      try {
        if (!LService->GetActif() || !LService->Entrer())
          continue;
        bool LFait;
        try {
          LFait = LService->Executer();
        } catch (...) {
          // Each successful Entrer is matched by one Sortir, on failure as well as on success.
          LService->Sortir();
          throw;
        }
        LService->Sortir();
        // One false makes the whole pass false: true, false, true gives false. Skipped or failing
        // services leave the result unchanged, so an empty pass gives true.
        LResultat = LResultat && LFait;
      } catch (const Exception&) {
        // A failing service loses its step; the others still run.
      }
    }
  }
  return LResultat;
}

void TServicesApplication::Arreter(TypeDeclenchementServiceVarne ADeclenchement)
{
  GArretEnCours[ADeclenchement] = true;
  if (!GListes)
    return;
  for (TListeServices& LListe : (*GListes)[ADeclenchement]) {
    // The copy keeps the iteration valid if a service removes itself while being deactivated.
    const TListeServices LServices = LListe;
    for (const IPtr<IServiceVarne>& LService : LServices)
      LService->SetActif(false);
    LListe.clear();
  }
}

bool TServicesApplication::GetArretEnCours(TypeDeclenchementServiceVarne ADeclenchement) { return GArretEnCours[ADeclenchement]; }

void TServicesApplication::Finaliser()
{
  // Detached first: a service released here may unregister itself.
  auto* LListes = GListes;
  GListes = nullptr;
  delete LListes;
}

bool TServiceVarneNonReentrant::Entrer()
{
  // Refuses a nested entry, so an Invoquer made from within Executer skips this service.
  if (FCompteurEntrees != 0)
    return false;
  FCompteurEntrees = 1;
  return true;
}

bool TConditionAttenteBouclePrincipale::EstFinie(bool /*AArretApplication*/, bool AAvantBlocage)
{
  if (!AAvantBlocage)
    return false;
  // The wait ends once a service returns false; with nothing to run, it goes on.
  return !TServicesApplication::Invoquer(dsiBouclePrincApp);
}

IPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale()
{
  return IPtr<IConditionFinDAttente>(Creer<TConditionAttenteBouclePrincipale>());
}
