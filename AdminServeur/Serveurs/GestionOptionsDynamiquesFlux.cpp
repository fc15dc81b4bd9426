// The flux of the dynamic options apart from the managed server: the demonstration server
// builds its own with it, without the console's windows.
#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"

#include "CommunProduits/Parametres/XMLUtils.h"

std::string ConstruireFluxOptionsDynamiques(const std::vector<TOptionsWrapper*>& AWrappers)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("root");
  for (TOptionsWrapper* LOptions : AWrappers) {
    xmlNode* LNoeud = TXMLUtils::AjouterNoeudFils(LDocument.Racine(), "optionsdyn");
    TXMLUtils::AffecterAttribut(LNoeud, "nom", LOptions->GetNom());
    // The record (the private copy of a server's set) takes the edited values first.
    LOptions->AppliquerProprietes();
    LOptions->EcrireXML(LNoeud);
  }
  return TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
}

void LireFluxOptionsDynamiques(const std::string& AFluxXML, const std::vector<TOptionsWrapper*>& AWrappers)
{
  if (AFluxXML.size() > TailleMaxFluxOptionsDynamiques)
    throw Exception(GestionOptionsDynamiques_RS_FluxTropGrand_D, {static_cast<int64_t>(TailleMaxFluxOptionsDynamiques)});
  TOptionsLectureXml LOptionsLecture;
  LOptionsLecture.TailleMax = TailleMaxFluxOptionsDynamiques;
  LOptionsLecture.NomDocument = "optionsdyn.xml";
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AFluxXML.data(), AFluxXML.size(), LOptionsLecture);
  if (!LLu)
    throw Exception(GestionOptionsDynamiques_RS_OptionsIllisibles_S, {LLu.Message()});
  TDocumentXml LDocument = std::move(LLu).Valeur();
  if (!LDocument.Racine())
    throw Exception(GestionOptionsDynamiques_RS_OptionsAbsentes.Texte());
  for (xmlNode* LNoeud : TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "*")) {
    std::string LNom = TXMLUtils::ValeurAttribut(LNoeud, "nom");
    for (TOptionsWrapper* LOptions : AWrappers)
      if (LOptions->GetNom() == LNom) {
        // Each element is read into an empty tree and applied to the set's record, so that a
        // second element of the same name changes what it gives on top of the first.
        LOptions->Vider();
        LOptions->LireXML(LNoeud);
        break;
      }
  }
  // The trees then describe the values read, for the editor and for the answer.
  for (TOptionsWrapper* LOptions : AWrappers)
    LOptions->Reinitialiser();
}
