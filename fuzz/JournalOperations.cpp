// The operations journal reads its current file at start-up (a file anyone with access to the
// data folder may have changed) and the console reads journal pages that servers send. The first
// byte chooses: even, the rest is the current file, then the journal is opened, queried, written
// into and made to rotate; odd, the rest is a received page whose events are re-created. Nothing
// may raise, and a written journal must read back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "DossierFuzz.h"

namespace
{
void FichierCourant(const TDossierFuzz& ADossier, const std::string& AOctets)
{
  ADossier.Vider();
  TParametresJournalOperations LParametres = ParametresJournalOperations(ADossier.Fichier(""));
  // Small bounds so that one input reaches the rotation.
  LParametres.NombreMaxEvenements = 2;
  LParametres.NombreMaxFichiers = 3;
  std::filesystem::create_directories(ADossier.Fichier("JournalOperations"));
  std::ofstream(ADossier.Fichier("JournalOperations/JournalOperations.xml"), std::ios::binary) << AOctets;
  IPtr<TAdminServeurJournalEvenement> LJournal(Creer<TAdminServeurJournalEvenement>(LParametres));
  (void)LJournal->GetJournal({"HIST", "a/b\""}, 0);
  for (int i = 0; i < 5; ++i)
    LJournal->AjouterEvenement({"HIST"}, i, AOctets.substr(0, 64));
  for (int32_t i = 0; i < 4; ++i)
    (void)LJournal->GetDocumentJournal({}, i);
  // What the journal wrote reads back as a journal.
  TDocumentXml LRelu = LireXmlFichier(LJournal->GetCheminFichier());
  if (!LRelu.Racine() || !PremierElementFils(LRelu.Racine(), "EVENTS"))
    std::abort();
}

void PageRecue(const std::string& AOctets)
{
  TDocumentXml LPage = TXMLUtils::ChargerTexteRecu(AOctets);
  for (xmlNode* E : SelectionnerXPath(reinterpret_cast<const xmlNode*>(LPage.Get()), "/ROOT/EVENTS/EVENT"))
    if (IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(E))
      (void)LEvenement->GetMessage();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static TDossierFuzz LDossier("journal-operations");
  if (ATaille == 0)
    return 0;
  const std::string LReste(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (AOctets[0] % 2 == 0)
    FichierCourant(LDossier, LReste);
  else
    PageRecue(LReste);
  return 0;
}
