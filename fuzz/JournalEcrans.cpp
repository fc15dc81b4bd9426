// The journal screens read what servers send: the dates of their events and their pages. The
// first byte chooses: even, the rest is a date text, which must read back the same once written
// again; odd, the rest is the current page of a journal source (its older page the same bytes),
// loaded into the journal table. A date that does not read is the only error a page may raise.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalEvenements.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
class TSourceFuzz : public TObjetInterfacable, public ISourceJournalEvenements
{
  VN_CLASSE(TSourceFuzz, TObjetInterfacable, ISourceJournalEvenements)
public:
  explicit TSourceFuzz(std::string ATexte) : FTexte(std::move(ATexte)) {}
  TDocumentXml GetDocumentJournal(const std::vector<std::string>&, int32_t AIndiceJournal) override
  {
    return AIndiceJournal < 3 ? TXMLUtils::ChargerTexteRecu(FTexte) : TDocumentXml();
  }
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }

private:
  std::string FTexte;
};

void Date(const std::string& ATexte)
{
  TDateTime LDate = 0;
  try {
    LDate = TXMLUtils::XsdEnDateTime(ATexte);
  } catch (const EConvertError&) {
    return;
  }
  for (bool LLocale : {true, false}) {
    const TDateTime LEcrite = LLocale ? LDate : UtcMsEnDateTime(DateTimeEnUtcMs(LDate, false), true);
    const TDateTime LRelue = TXMLUtils::XsdEnDateTime(TXMLUtils::DateTimeEnXsd(LEcrite, LLocale));
    if (DateTimeEnUtcMs(LRelue, true) != DateTimeEnUtcMs(LDate, true))
      std::abort();
  }
}

void PageRecue(const std::string& ATexte)
{
  IPtr<TTableAffEvenement> LTable(Creer<TTableAffEvenement>(IPtr<ISourceJournalEvenements>(Creer<TSourceFuzz>(ATexte)),
                                                            std::vector<std::string>{}, TypeDescripteurArticle{}, nullptr));
  try {
    LTable->AfficherLesPremiersEvenements();
    LTable->AfficherLesEvements(0, LTable->IntervalleAffiche().DateFin);
    LTable->SetAvecCumul(false);
    LTable->SetColonneTri(colNiveau);
    LTable->Raffraichir();
  } catch (const EConvertError&) {}
  (void)LTable->NombreEvenementsAffiches();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  if (ATaille == 0)
    return 0;
  const std::string LReste(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (AOctets[0] % 2 == 0)
    Date(LReste);
  else
    PageRecue(LReste);
  return 0;
}
