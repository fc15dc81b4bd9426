#include "CommunProduits/Affichage/Selections/FabriqueChoixSystemeFichiers.h"

#include "CommunProduits/Affichage/Selections/ChoixFichierADistance.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

namespace
{
IPtr<IServiceSystemeFichiersADistance> ServiceDuPair(const IPtr<IInterface>& APair)
{
  IPtr<IServiceSystemeFichiersADistance> LService;
  if (Supports(APair, LService))
    return LService;
  IPtr<IInterlocuteur> LInterlocuteur;
  if (!Supports(APair, LInterlocuteur) || !LInterlocuteur->GetListeProxies())
    return nullptr;
  IPtr<IInterface> LTrouve;
  if (!LInterlocuteur->GetListeProxies()->TryGetServiceDeGuid(IServiceSystemeFichiersADistance::IID, LTrouve) || !LTrouve)
    return nullptr;
  return IPtr<IServiceSystemeFichiersADistance>(static_cast<IServiceSystemeFichiersADistance*>(LTrouve.get()));
}
}  // namespace

IPtr<IGUIChoixFichier> TFabriqueChoixSystemeFichiers::CreerChoixFichier(bool ALocal, const IPtr<IInterface>& APair,
                                                                        const IPtr<IAttente>& AAttente, TOpenOptions AOptions)
{
  if (ALocal)
    return IPtr<IGUIChoixFichier>(Creer<TGUIChoixFichierLocal>(AOptions));
  IPtr<IServiceSystemeFichiersADistance> LService = ServiceDuPair(APair);
  if (!LService)
    return nullptr;
  return IPtr<IGUIChoixFichier>(Creer<TGUIChoixFichierADistance>(LService, AAttente, ""));
}

IPtr<IGUIChoixRepertoire> TFabriqueChoixSystemeFichiers::CreerChoixRepertoire(bool ALocal, const IPtr<IInterface>& APair,
                                                                              const IPtr<IAttente>& AAttente, TOpenOptions AOptions)
{
  if (ALocal)
    return IPtr<IGUIChoixRepertoire>(Creer<TGUIChoixRepertoireLocal>(!AOptions.Contient(ofNoChangeDir)));
  IPtr<IServiceSystemeFichiersADistance> LService = ServiceDuPair(APair);
  if (!LService)
    return nullptr;
  return IPtr<IGUIChoixRepertoire>(Creer<TGUIChoixRepertoireADistance>(LService, AAttente, ""));
}

void InscrireFabriqueChoixSystemeFichiers()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueChoixSystemeFichiers::IID},
    IPtr<IInterface>(static_cast<IFabriqueChoixSystemeFichiers*>(Creer<TFabriqueChoixSystemeFichiers>())));
}

void DesinscrireFabriqueChoixSystemeFichiers() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueChoixSystemeFichiers::IID); }
