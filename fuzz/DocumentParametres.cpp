// Settings documents are outside input: any program of the machine, another user or a damaged
// disk decides their bytes. A document that reads must come out as text that reads again to the
// same text, and its sections must read as property trees or fail with an exception.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TDocumentXml LDocument;
  std::string LErreur;
  if (!EssayerLireXml(AData, ATaille, LDocument, LErreur))
    return 0;
  std::string LTexte = TXMLUtils::DocumentEnChaine(LDocument.Get(), true);
  TDocumentXml LRelu;
  if (!EssayerLireXml(LTexte.data(), LTexte.size(), LRelu, LErreur))
    std::abort();
  if (TXMLUtils::DocumentEnChaine(LRelu.Get(), true) != LTexte)
    std::abort();
  for (xmlNode* LSection : ElementsFils(LDocument.Racine())) {
    TProprietes LProps;
    try {
      TSauvegardeurXML::LireXML(LProps, LSection);
    } catch (const Exception&) {
      continue;
    }
    TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("Options");
    TSauvegardeurXML::EcrireXML(LProps, LSortie.Racine());
  }
  (void)TXMLUtils::ValeurInt(LDocument.Racine(), "*/VERSION", 0);
  return 0;
}
