// The servers administered at a distance are kept in a section of the console's settings file,
// which other programs and other users' tools may have written. Whatever the file holds, the list
// loads (an unreadable entry leaves it), and what the list then writes is read by the next run
// to the same servers, retained addresses included, and the same switch.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/ModulesAdminServeur.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Modules.h"
#include "fuzz/DossierFuzz.h"

namespace
{
struct TBanc
{
  // Never finalised: libFuzzer ends the process with exit(), when the class descriptors first made
  // during the run (the extension registry's, looked up for an unreadable entry) are already gone.
  TModulesDemarres* Modules = new TModulesDemarres(ModulesPlateformeCommunProduitsEtAdminServeur());
  TDossierFuzz Dossier{"fuzz-serveurs-a-distance"};
  const std::string Fichier = Dossier.Fichier("console.xcfg");
};

IPtr<TListeServeursAdministresADistance> Charger(const std::string& AFichier)
{
  return IPtr<TListeServeursAdministresADistance>(Creer<TListeServeursAdministresADistance>(
    IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(AFichier, "1")), nullptr,
    std::vector<uint16_t>{}));
}

bool Memes(const TypeServeurAdministreADistance& A, const TypeServeurAdministreADistance& B)
{
  return A.AdresseServeur == B.AdresseServeur && A.PortServeur == B.PortServeur && A.Nom == B.Nom && A.Description == B.Description &&
    FamilleFichierDeAdresse(A.AdresseIPRetenue) == FamilleFichierDeAdresse(B.AdresseIPRetenue) &&
    TexteAdresseRetenue(A.AdresseIPRetenue) == TexteAdresseRetenue(B.AdresseIPRetenue);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  // The copies of the file made before unreadable entries leave it are not kept from one input to
  // the next.
  LBanc.Dossier.Vider();
  EcrireFichierAtomique(LBanc.Fichier, AData, ATaille);
  IPtr<TListeServeursAdministresADistance> LListe = Charger(LBanc.Fichier);
  const bool LActive = LListe->EstActive();
  // Each change rewrites the section.
  LListe->SetActive(!LActive);
  LListe->SetActive(LActive);
  IPtr<TListeServeursAdministresADistance> LRelue = Charger(LBanc.Fichier);
  const std::vector<TypeServeurAdministreADistance> LAvant = LListe->GetServeurs(), LApres = LRelue->GetServeurs();
  if (LRelue->EstActive() != LActive || LAvant.size() != LApres.size())
    std::abort();
  for (size_t i = 0; i < LAvant.size(); ++i)
    if (!Memes(LAvant[i], LApres[i]))
      std::abort();
  return 0;
}
