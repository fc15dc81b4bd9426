/*
 * Turns a picked file into a deferred opening on a managed server. ExecuterAction wraps the path
 * and server in a job and queues it; when the queue runs the job, Executer chooses between archive
 * recovery and database opening from the extension. Until then the job is subscribed to the
 * server's destruction notice, and its server pointer doubles as the sign that it still has work
 * to do.
 */
#include "AdminServeur/Application/OuvertureFichierTrouve.h"

#include <filesystem>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Vcl/Forms.h"

bool OuvrirCommeArchive(const std::string& AChemin)
{
  const size_t LPoint = AChemin.find_last_of('.');
  const size_t LDelim = AChemin.find_last_of("/\\");
  // The dot must belong to the file name: in "/srv.d/base" the last dot is at 4 and the last
  // delimiter at 6, so there is no extension and the answer is false.
  if (LPoint == std::string::npos || (LDelim != std::string::npos && LPoint < LDelim))
    return false;
  const std::string LExtension = AChemin.substr(LPoint);
  return EstExtensionArchive(LExtension) || EstExtensionArchiveChiffree(LExtension);
}

std::string CheminComplet(const std::string& AChemin)
{
  // A server's path (UNC) is the server's; Linux maps no drive letters, so nothing to rewrite.
  if (EstCheminReseau(AChemin))
    return AChemin;
  std::error_code LErreur;
  std::filesystem::path LAbsolu = std::filesystem::absolute(AChemin, LErreur);
  // The error_code overload reports failure without throwing, and the path is then kept as given.
  // Normalising is purely textual: "/partage/../x.bak" becomes "/x.bak" without reading the disk.
  return LErreur ? AChemin : LAbsolu.lexically_normal().string();
}

TTraitementOuvertureBase::TTraitementOuvertureBase(const std::string& AChemin, TGestionServeurAdministre* AServeur,
                                                   TControl* AControleAConserver)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AControleAConserver), FChemin(CheminComplet(AChemin)), FServeur(AServeur)
{}

TTraitementOuvertureBase::~TTraitementOuvertureBase() { Desabonner(); }

void TTraitementOuvertureBase::AfterConstruction()
{
  TTraitementDiffereApresSortieSaisieEtFermetureFiches::AfterConstruction();
  // A null server is accepted: nothing is subscribed, and GetEtat then answers etdAbandonner.
  if (FServeur)
    FServeur->GetInvocateurAvantDestruction()->Abonner(IPtr<IInterface>(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this)),
                                                       false);
}

void TTraitementOuvertureBase::Desabonner()
{
  TGestionServeurAdministre* LServeur = FServeur;
  // Cleared before the call, so a second Desabonner, such as the destructor's after Executer, does
  // nothing.
  FServeur = nullptr;
  if (LServeur)
    LServeur->GetInvocateurAvantDestruction()->Desabonner(IPtr<IInterface>(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this)));
}

TypeEtatTraitementDiffere TTraitementOuvertureBase::GetEtat(bool AAbandonDemande)
{
  return FServeur ? TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(AAbandonDemande) : etdAbandonner;
}

bool TTraitementOuvertureBase::Executer()
{
  FResultat = false;
  if (!FServeur)
    return true;
  // The server's invoker may hold the last reference to this job.
  IPtr<IInterface> LGarde(static_cast<IAbonneAvantDestructionEntiteAdministrable*>(this));
  // Desabonner clears FServeur, hence the local copy for the opening below.
  TGestionServeurAdministre* LServeur = FServeur;
  Desabonner();
  if (TGestionASFichierBase* LBase = LServeur->Get_<TGestionASFichierBase>())
    FResultat = OuvrirCommeArchive(FChemin) ? LBase->RecupererArchive(FChemin, true) : LBase->OuvrirFichierBase(FChemin, false);
  return true;
}

bool TGestionOuvertureFichierTrouveAdminServeur::ExecuterAction(const std::string& AChemin)
{
  // With no queue available nothing is opened, and the answer is still true.
  IPtr<IGestionTraitementDiffere> LTraitements = TSingletonDictionnaireExtensions::Get<IGestionTraitementDiffere>(true);
  if (LTraitements)
    (void)LTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementOuvertureBase>(
                                            AChemin, FServeur.get(), Application ? Application->GetMainForm() : nullptr)),
                                          false);
  return true;
}
