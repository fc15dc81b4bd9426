#pragma once
// Work on managed servers that must not run inside the event that asks for it: the login that
// comes up by itself when the user switches to a locked server, the offer of the compatible
// console after a version check, the removal of a server asked from its own button. Each is
// queued in the main-loop queue of the deferred jobs and runs later.

#include <string>

#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"

// Queued by the main window after it switches to a server.
class TTraitementDiffereDeverrouillerGestionServeurAdministre : public TTraitementDiffereAbonneEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereDeverrouillerGestionServeurAdministre, TTraitementDiffereAbonneEntiteAdministrable)
public:
  using TTraitementDiffereAbonneEntiteAdministrable::TTraitementDiffereAbonneEntiteAdministrable;

protected:
  [[nodiscard]] bool ExecuterPourEntite() override;
};

// Queued when the server's interlocutor connects: reads the special-hosting unlock mode that the
// next login uses (none when the server cannot say).
class TTraitementDiffereGestionAuthentificationSpecialHebergement : public TTraitementDiffereAbonneEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereGestionAuthentificationSpecialHebergement, TTraitementDiffereAbonneEntiteAdministrable)
public:
  using TTraitementDiffereAbonneEntiteAdministrable::TTraitementDiffereAbonneEntiteAdministrable;

protected:
  [[nodiscard]] bool ExecuterPourEntite() override;
};

// Queued by the version check of a remote server.
class TTraitementDiffereMiseAJour : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereMiseAJour, TTraitementDiffere)
public:
  TTraitementDiffereMiseAJour(const TypeVersion& AVersion, const IPtr<IClientSvcMajSecondaire>& AClient, bool ACompatible)
      : FVersion(AVersion), FClient(AClient), FCompatible(ACompatible)
  {}
  [[nodiscard]] bool Executer() override;

private:
  TypeVersion FVersion;
  IPtr<IClientSvcMajSecondaire> FClient;
  bool FCompatible;
};

// Queued by the server bar. The server is held by its key and found again in the set when the
// job runs, so that a server removed meanwhile by another path is never reached.
class TTraitementDiffereSupprimerServeur : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereSupprimerServeur, TTraitementDiffere)
public:
  TTraitementDiffereSupprimerServeur(const IPtr<IGestionServeursAdministres>& AGestionServeurs, TGestionServeurAdministre* AServeur,
                                     bool ADemanderConfirmation);
  [[nodiscard]] bool Executer() override;

private:
  IPtr<IGestionServeursAdministres> FGestionServeurs;
  std::string FIdentifiantServeur;
  bool FDemanderConfirmation;
};
