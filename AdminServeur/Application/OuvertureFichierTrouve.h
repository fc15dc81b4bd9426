#pragma once
// The action that the database file search runs on the file the user picked: it opens it on the
// server once data entry has ended and the other forms are closed, as a backup or archive when
// its extension says so, else as a database.
//
//   IPtr<IActionFichierTrouve> LAction(Creer<TGestionOuvertureFichierTrouveAdminServeur>(LServeur));
//   LAction->ExecuterAction("/partage/Lycee.sauvs");   // queued in the idle queue

#include <string>

#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"

// True for an archive or a secured file (".zip", ".sauvs", ".archs"...): those go to the
// archive opening; a plain ".sauv", ".arch" or ".bak" is a database.
bool OuvrirCommeArchive(const std::string& AChemin);
// The full path of a file of the console's machine; a server's UNC path stays as it is.
std::string CheminComplet(const std::string& AChemin);

// The job may wait long for the user: it watches its server's destruction, and a server gone
// meanwhile ends it with a false result (and drops it from the queue) instead of being used after
// it was freed. The opening's outcome is the result; the job is done either way, since the queue
// would run a job that says it is not done again, dialogs and all.
class TTraitementOuvertureBase : public TTraitementDiffereApresSortieSaisieEtFermetureFiches,
                                 public IAbonneAvantDestructionEntiteAdministrable
{
  VN_CLASSE(TTraitementOuvertureBase, TTraitementDiffereApresSortieSaisieEtFermetureFiches, IAbonneAvantDestructionEntiteAdministrable)
public:
  TTraitementOuvertureBase(const std::string& AChemin, TGestionServeurAdministre* AServeur, TControl* AControleAConserver);
  ~TTraitementOuvertureBase() override;
  void AfterConstruction() override;
  [[nodiscard]] bool Executer() override;
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override;
  void AvantDestruction() override { FServeur = nullptr; }
  bool GetResultat() const { return FResultat; }
  const std::string& GetChemin() const { return FChemin; }
  TGestionServeurAdministre* GetServeur() const { return FServeur; }

private:
  void Desabonner();

  std::string FChemin;
  TGestionServeurAdministre* FServeur;  // weak: cleared by AvantDestruction
  bool FResultat = false;
};

class TGestionOuvertureFichierTrouveAdminServeur : public TObjetInterfacable, public IActionFichierTrouve
{
  VN_CLASSE(TGestionOuvertureFichierTrouveAdminServeur, TObjetInterfacable, IActionFichierTrouve)
public:
  explicit TGestionOuvertureFichierTrouveAdminServeur(TGestionServeurAdministre* AServeur) : TObjetInterfacable(true), FServeur(AServeur) {}
  // Always true: the opening itself is the job's.
  bool ExecuterAction(const std::string& AChemin) override;

private:
  IPtr<TGestionServeurAdministre> FServeur;
};
