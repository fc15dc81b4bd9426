/*
 * Applies the lock to administrable entities: a subscriber on the server set keeps FEntiteCourante
 * on the active one, and the base class's lock flow calls back here to read and write the state.
 * An automatic change reaches each server and the remote-servers entity, a user change only the
 * current one. The subscription opens in AfterConstruction and must close in BeforeDestruction,
 * because the subscriber points back to the lock.
 */
#include "AdminServeur/Application/VerrouillageAdminAS.h"

#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

namespace
{
// Follows the entity shown in the main window; the lock keeps it alive only as a subscriber.
class TAbonneGestionServeursAdministres : public TObjetInterfacable, public IAbonneGestionServeursAdministres
{
  VN_CLASSE(TAbonneGestionServeursAdministres, TObjetInterfacable, IAbonneGestionServeursAdministres)
public:
  explicit TAbonneGestionServeursAdministres(TVerrouillageAdminAS* AVerrouillage) : FVerrouillage(AVerrouillage) {}
  void SurAjoutServeur(const IPtr<IGestionServeurAdministre>&) override {}
  void SurSuppressionServeur(const IPtr<IGestionServeurAdministre>&) override {}
  void SurChangementServeurActif(const IPtr<IInterface>&, const IPtr<IInterface>& ANouvelleGestion, bool) override
  {
    // A new active object that is null or no TEntiteAdministrable gives null here, which leaves
    // the lock without a current entity until the next change.
    FVerrouillage->SetEntiteCourante(dynamic_cast<TEntiteAdministrable*>(ANouvelleGestion.get()));
  }

private:
  TVerrouillageAdminAS* FVerrouillage;  // weak: it unsubscribes before it goes
};
}  // namespace

TVerrouillageAdminAS::TVerrouillageAdminAS(const IPtr<IGestionServeursAdministres>& AServeurs,
                                           const IPtr<IPersistanceParametresApplicatif>& ADocument,
                                           const IPtr<IControleurActiviteUtilisateur>& AControleur)
    : TCustomVerrouillageAdmin(ADocument, AControleur), FServeurs(AServeurs)
{}

void TVerrouillageAdminAS::AfterConstruction()
{
  // The base step runs first and, through ChangerEtatVerrouillage(false, true), unlocks the
  // entities before changes of active server are followed.
  TCustomVerrouillageAdmin::AfterConstruction();
  FAbonne = IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(Creer<TAbonneGestionServeursAdministres>(this)));
  if (FServeurs && FServeurs->GetInvocateurAbonnes())
    (void)FServeurs->GetInvocateurAbonnes()->Abonner(FAbonne, false);
}

void TVerrouillageAdminAS::BeforeDestruction()
{
  if (FServeurs && FServeurs->GetInvocateurAbonnes() && FAbonne)
    (void)FServeurs->GetInvocateurAbonnes()->Desabonner(FAbonne);
  FAbonne = nullptr;
  TCustomVerrouillageAdmin::BeforeDestruction();
}

bool TVerrouillageAdminAS::GetVerrouille() { return FEntiteCourante != nullptr && FEntiteCourante->GetVerrouille(); }

void TVerrouillageAdminAS::ChangerVerrouillage(bool AVerrouille)
{
  // The base would notify the subscribers even with no entity to change, so the whole call is
  // skipped, watch included.
  if (FEntiteCourante != nullptr)
    TCustomVerrouillageAdmin::ChangerVerrouillage(AVerrouille);
}

void TVerrouillageAdminAS::ChangerEtatVerrouillage(bool AVerrouille, bool AAutomatique)
{
  // Without a server set, an automatic change falls through to the current entity alone.
  if (AAutomatique && FServeurs) {
    for (TGestionServeurAdministreSignale* LServeur : FServeurs->GetServeurs())
      LServeur->SetVerrouille(AVerrouille);
    if (TEntiteAdministrable* LListe = FServeurs->GetEntiteInstanciateurServeurs())
      LListe->SetVerrouille(AVerrouille);
    return;
  }
  if (FEntiteCourante != nullptr)
    FEntiteCourante->SetVerrouille(AVerrouille);
}

bool TVerrouillageAdminAS::EstToutVerrouille()
{
  if (!FServeurs)
    return GetVerrouille();
  for (TGestionServeurAdministreSignale* LServeur : FServeurs->GetServeurs())
    if (!LServeur->GetVerrouille())
      return false;
  TEntiteAdministrable* LListe = FServeurs->GetEntiteInstanciateurServeurs();
  // With no server and no remote-servers entity the answer is true: nothing is left for the watch
  // to lock.
  return LListe == nullptr || LListe->GetVerrouille();
}

void TVerrouillageAdminAS::VerrouillerServeur(TEntiteAdministrable* AEntite, bool AVerrouille)
{
  if (AEntite != nullptr)
    AEntite->SetVerrouille(AVerrouille);
  // Told even for a null entity; unlike ChangerVerrouillage, this path leaves the activity watch
  // as it is.
  GetAbonnes().Notifier(AVerrouille);
}
