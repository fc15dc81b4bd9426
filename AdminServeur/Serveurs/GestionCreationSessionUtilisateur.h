#pragma once
// The console mirrors its own session on a managed server: after each login, the session the
// server opened becomes the current client-executable session of the server's sessions manager,
// so that the who, the rights and the annex data of later calls match the server's view. When
// the server's user base becomes ready while the console is connected and unlocked, a deferred
// job completes the login with the remembered credentials once the base says it is ready.
//
//   // in the family server's construction; freed with the server
//   FCreationSession = Creer<TGestionCreationSessionUtilisateur>(this, GetGestionSessions(), GetTraitementsDifferes());

#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"

class TGestionServeurAdministre;
class TGestionServeurAdministreSignale;

class TGestionCreationSessionUtilisateur : public TObjetInterfacable, public IAbonneEvenementLoginServeurAdministre
{
  VN_CLASSE(TGestionCreationSessionUtilisateur, TObjetInterfacable, IAbonneEvenementLoginServeurAdministre)
public:
  // Subscribes to the server's login events at once; the server detaches it before it goes.
  TGestionCreationSessionUtilisateur(TGestionServeurAdministre* AServeur, const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions,
                                     const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes);
  ~TGestionCreationSessionUtilisateur() override;
  void AfterConstruction() override;
  // Unsubscribes now (the server calls it before it goes).
  void Detacher();

  void SurMemorisationLogin(const TypeLoginOffusque&) override {}
  void SurServeurBaseUtilisateursPret() override;
  // Raises "Aucun Qui trouvé pour cette session !" when no who fits the session.
  void SurReussiteLogin(const TypeLoginOffusque& ALoginOffusque, const TypeIdSession& AIdSession, uint32_t AIdentUtilisateur) override;
  void SurDeLogin(bool ASurVerrouillage) override;

private:
  TGestionServeurAdministre* FServeur;  // weak
  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
  IPtr<IGestionTraitementDiffere> FGestionTraitementsDifferes;
  bool FAbonne = false;
};

// Completes the login of a server whose user base became ready. Bound to the server: dropped
// once the server is gone.
class TTraitementDiffereCreerSessionComplete : public TTraitementDiffereAbonneEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereCreerSessionComplete, TTraitementDiffereAbonneEntiteAdministrable)
public:
  explicit TTraitementDiffereCreerSessionComplete(TGestionServeurAdministreSignale* AServeur);

protected:
  // Asks the server's user base: ready runs the job, waiting asks again later, anything else
  // drops it; a server that cannot say yet is asked again later.
  TypeEtatTraitementDiffere GetEtatPourEntite(bool AAbandonDemande) override;
  [[nodiscard]] bool ExecuterPourEntite() override;

private:
  TGestionServeurAdministreSignale* FServeur;  // weak: the base's reference is cleared first
};
