// Option override files are outside input: anyone who can write the program's internal folder
// decides their bytes. Read into the wrappers of the libraries' set, of the shared set (typed
// sets and enumerations) and of the hand-bound test set (a 27-byte set), a file is taken whole
// or refused with an exception, and a refused file leaves the record as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
// The wrapper's own reading of a file, as the start-up read does it.
class TLecteur : public TOptionsWrapperLibrairies
{
  VN_CLASSE(TLecteur, TOptionsWrapperLibrairies)
public:
  void Appliquer(xmlNode* ARacine)
  {
    TSauvegardeurXML::LireXML(Proprietes(), ARacine);
    AppliquerProprietesEnBloc();
  }
};

std::string Texte(TOptionsWrapper& AWrapper)
{
  AWrapper.Reinitialiser();
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("Options");
  AWrapper.EcrireXML(LDoc.Racine());
  return TXMLUtils::DocumentEnChaine(LDoc.Get(), false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu)
    return 0;
  const TDocumentXml& LDocument = LLu.Valeur();
  {
    GOptionsLibrairies = OptionsLibrairiesParDefaut;
    TObjetPossede<TLecteur> LLecteur(Creer<TLecteur>());
    const std::string LAvant = Texte(*LLecteur);
    try {
      LLecteur->Appliquer(LDocument.Racine());
    } catch (const EExceptionPropriete&) {
      if (Texte(*LLecteur) != LAvant)
        std::abort();
    } catch (const EConvertError&) {
      if (Texte(*LLecteur) != LAvant)
        std::abort();
    } catch (const EListError&) {
      if (Texte(*LLecteur) != LAvant)
        std::abort();
    }
  }
  for (TOptionsWrapper* LWrapper : {static_cast<TOptionsWrapper*>(Creer<TOptionsWrapperCommunProduitsAS>()),
                                    static_cast<TOptionsWrapper*>(Creer<TOptionsWrapperTest>())}) {
    TObjetPossede<TOptionsWrapper> LPossede(LWrapper);
    try {
      LWrapper->LireXML(LDocument.Racine());
      LWrapper->Reinitialiser();
      for (int32_t i = 0; i < LWrapper->NombreOptions(); ++i)
        (void)LWrapper->ValeurOptionEnTexte(i);
    } catch (const Exception&) {}
  }
  GTestOptionsParametrables = TestOptionsParametrablesParDefaut;
  return 0;
}
