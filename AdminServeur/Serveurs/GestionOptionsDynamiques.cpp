#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/XMLUtils.h"

TGestionOptionsDynamiques::TGestionOptionsDynamiques(TGestionServeurAdministre* AServeur, std::vector<TJeuOptionsDynamiques*> AOptions,
                                                     IPtr<IEditeurOptionsDynamiques> AEditeur)
  : FOptionsWrapper(std::move(AOptions)), FGestionServeurAdministre(AServeur), FEditeur(std::move(AEditeur))
{
}

TGestionOptionsDynamiques::~TGestionOptionsDynamiques()
{
  for (TJeuOptionsDynamiques* LOptions : FOptionsWrapper)
    TObject::Detruire(LOptions);
}

void TGestionOptionsDynamiques::LireOptionsXML(const std::string& AFluxXML)
{
  TDocumentXml LDocument;
  std::string LErreur;
  if (!EssayerLireXml(AFluxXML.data(), AFluxXML.size(), LDocument, LErreur))
    throw Exception(GestionOptionsDynamiques_RS_OptionsIllisibles_S, {LErreur});
  if (!LDocument.Racine())
    throw Exception(GestionOptionsDynamiques_RS_OptionsAbsentes.Texte());
  for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "*")) {
    std::string LNom = TXMLUtils::ValeurAttribut(LNoeud, "nom");
    for (TJeuOptionsDynamiques* LOptions : FOptionsWrapper)
      if (LOptions->GetNom() == LNom) {
        LOptions->LireXML(LNoeud);
        break;
      }
  }
}

std::string TGestionOptionsDynamiques::EcrireOptionsXML() const
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("root");
  for (const TJeuOptionsDynamiques* LOptions : FOptionsWrapper) {
    xmlNode* LNoeud = TXMLUtils::AjouterNoeudFils(LDocument.Racine(), "optionsdyn");
    TXMLUtils::AffecterAttribut(LNoeud, "nom", LOptions->GetNom());
    LOptions->EcrireXML(LNoeud);
  }
  return TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
}

void TGestionOptionsDynamiques::ChargerOptionsServeur()
{
  IPtr<IServiceASOptionsDynamiquesServeur> LService = FGestionServeurAdministre->GetServiceASOptionsDynamiquesServeur();
  LireOptionsXML(LService->GetFluxXML());
  IPtr<IEditeurOptionsDynamiques> LEditeur = FEditeur ? FEditeur : TSingletonDictionnaireExtensions::Get<IEditeurOptionsDynamiques>();
  std::vector<std::string> LOptionsASauvegarder, LFichiersASupprimer;
  if (!LEditeur->Editer(GestionOptionsDynamiques_RS_TitreEditeur.Texte(), FOptionsWrapper, LOptionsASauvegarder, LFichiersASupprimer))
    return;
  LService->SetFluxXML(EcrireOptionsXML(), LOptionsASauvegarder, LFichiersASupprimer);
}
