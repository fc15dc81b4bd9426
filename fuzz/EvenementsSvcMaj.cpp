// The update service writes its journal, and the console reads the events of that journal (or of a
// page a server sent) back from their EVENT elements. Whatever the bytes, an element or a page of
// elements, reading never raises past the journal's reader; an event that reads writes an element
// that reads back, and writes that element again attribute for attribute.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "AdminServeur/Machine/EvenementsSvcMaj.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
struct TBanc
{
  // Never finalised: libFuzzer ends the process with exit(), after the class descriptors are gone.
  TModulesDemarres* Modules = new TModulesDemarres(ModulesPlateformeCommunProduitsEtAdminServeur());
};

using TAttributs = std::vector<std::pair<std::string, std::string>>;

TAttributs Attributs(const xmlNode* AElement)
{
  TAttributs LAttributs;
  for (const xmlAttr* A = AElement->properties; A; A = A->next) {
    const char* LNom = reinterpret_cast<const char*>(A->name);
    LAttributs.emplace_back(LNom, ValeurAttribut(AElement, LNom));
  }
  return LAttributs;
}

TAttributs Ecrit(const IPtr<IEvenementJournal>& AEvenement, TDocumentXml& ADocument)
{
  ADocument = TDocumentXml::Nouveau();
  xmlNode* LElement = PoserRacine(ADocument.Get(), "EVENT");
  TFSSerialisationXml::SerialiserDansXml(LElement, AEvenement.get());
  return Attributs(LElement);
}

void Evenement(const xmlNode* AElement)
{
  (void)TexteEvenementSvcMaj(AElement);
  IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(AElement);
  if (!LEvenement)
    return;
  (void)LEvenement->GetMessage();
  TDocumentXml LPremier;
  TAttributs LEcrit = Ecrit(LEvenement, LPremier);
  IPtr<IEvenementJournal> LRelu = RecreerEvenementJournal(LPremier.Racine());
  if (!LRelu)
    std::abort();
  TDocumentXml LSecond;
  if (Ecrit(LRelu, LSecond) != LEcrit || LRelu->GetMessage() != LEvenement->GetMessage())
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille)
{
  static TBanc LBanc;
  TDocumentXml LDocument = TXMLUtils::ChargerTexteRecu(std::string(reinterpret_cast<const char*>(AOctets), ATaille));
  const xmlNode* LRacine = LDocument.Racine();
  if (!LRacine)
    return 0;
  if (EstElement(LRacine, "EVENT"))
    Evenement(LRacine);
  for (xmlNode* E : SelectionnerXPath(LRacine, "/ROOT/EVENTS/EVENT"))
    Evenement(E);
  return 0;
}
