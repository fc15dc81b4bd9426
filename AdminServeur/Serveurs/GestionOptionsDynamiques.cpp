/*
 * Runs one edit round for a server's options: fetch the XML, load it into the owned sets, show the
 * editor, and send the sets back once confirmed. The same sets serve as input, editing buffer and
 * answer, so the steps must keep this order.
 */
#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/XMLUtils.h"

TGestionOptionsDynamiques::TGestionOptionsDynamiques(TGestionServeurAdministre* AServeur, std::vector<TOptionsWrapper*> AOptions,
                                                     IPtr<IEditeurOptionsDynamiques> AEditeur)
    : FOptionsWrapper(std::move(AOptions)), FGestionServeurAdministre(AServeur), FEditeur(std::move(AEditeur))
{}

TGestionOptionsDynamiques::~TGestionOptionsDynamiques()
{
  for (TOptionsWrapper* LOptions : FOptionsWrapper)
    TObject::Detruire(LOptions);
}

void TGestionOptionsDynamiques::ChargerOptionsServeur()
{
  IPtr<IServiceASOptionsDynamiquesServeur> LService = FGestionServeurAdministre->GetServiceASOptionsDynamiquesServeur();
  LireOptionsXML(LService->GetFluxXML());
  IPtr<IEditeurOptionsDynamiques> LEditeur = FEditeur ? FEditeur : TSingletonDictionnaireExtensions::Get<IEditeurOptionsDynamiques>();
  std::vector<std::string> LOptionsASauvegarder, LFichiersASupprimer;
  // Cancelling returns before SetFluxXML, so nothing is sent to the server, although the sets here
  // already hold what was read.
  if (!LEditeur->Editer(GestionOptionsDynamiques_RS_TitreEditeur.Texte(), FOptionsWrapper, LOptionsASauvegarder, LFichiersASupprimer))
    return;
  LService->SetFluxXML(EcrireOptionsXML(), LOptionsASauvegarder, LFichiersASupprimer);
}
