#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"

#include <algorithm>
#include <filesystem>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Flux.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

std::string ExtractionJournal(const TFichierJournalDemo& AFichier, const TypeDescripteurArticle& ADescripteur)
{
  TFichierJournalDemo LHistoire;
  for (const TEvenementJournalDemo& E : AFichier.Evenements)
    if (std::any_of(ADescripteur.begin(), ADescripteur.end(),
                    [&](const TypeChampDescripteur& C) { return !C.valeur.empty() && E.Message.find(C.valeur) != std::string::npos; }))
      LHistoire.Evenements.push_back(E);
  return PageJournal(LHistoire, {}, false, false);
}

void EcrireFichierJournalise(TServeurDemo& AServeur, const std::string& ANom, std::string_view AOctets, const std::string& ACategorie,
                             const std::string& AEvenement)
{
  const std::string LChemin = (std::filesystem::path(AServeur.Dossier()) / ANom).string();
  const bool LExistait = std::filesystem::exists(LChemin);
  const std::vector<uint8_t> LAncien = LExistait ? LireFichier(LChemin) : std::vector<uint8_t>();
  EcrireFichierServeurDemo(LChemin, ANom, AOctets);
  try {
    AServeur.Journaliser(ACategorie, StatutJournalInformation, AEvenement);
  } catch (...) {
    if (LExistait)
      EcrireFichierServeurDemo(LChemin, ANom, std::string_view(reinterpret_cast<const char*>(LAncien.data()), LAncien.size()));
    else
      std::filesystem::remove(LChemin);
    throw;
  }
}

namespace
{
class TServiceJournalEvenementsDemo : public TServiceInvocable, public IServiceFournisseurJournalEvenements
{
  VN_CLASSE(TServiceJournalEvenementsDemo, TServiceInvocable, IServiceFournisseurJournalEvenements)
public:
  TServiceJournalEvenementsDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceFournisseurJournalEvenements>(), 128, false, nullptr));
  }

  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    VerifierConnecte();
    return FServeur->Journal().Page(ACategories, AIndiceJournal);
  }
  std::string GetExtractionJournal(const TypeDescripteurArticle& ADescripteur) override
  {
    VerifierConnecte();
    return ExtractionJournal(FServeur->Journal().Courant(), ADescripteur);
  }
  // No annex server runs beside this one: its journal is empty, and there is none before it.
  std::string GetJournalServeurAnnexe(TypeGenreApplicationVarne, const std::vector<std::string>& ACategories,
                                      int32_t AIndiceJournal) override
  {
    VerifierConnecte();
    if (AIndiceJournal != 0)
      return std::string();
    return PageJournal(TFichierJournalDemo{}, ACategories, false, false);
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirJournalEvenements(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceJournalEvenementsDemo>(AServeur, AInterlocuteur);
}
