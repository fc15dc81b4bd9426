// The look of the operations journal page of a managed server in a real window: the error-report
// box ticked above the journal of the server's provider, with its history events.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cstdlib>
#include <ctime>

#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// 2026-12-05 12:00:00 UTC: the day after the newest event.
int64_t Horloge() { return 13440945600000; }

// Stands in for the server's journal provider. It is built on the proxy list of the interlocutor
// and declares its proxy there, so the page reaches it through that interlocutor and not through
// FServices.
class TFournisseurCapture : public TServiceInvocable, public IServiceFournisseurJournalEvenements
{
  VN_CLASSE(TFournisseurCapture, TServiceInvocable, IServiceFournisseurJournalEvenements)
public:
  explicit TFournisseurCapture(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceFournisseurJournalEvenements>(), 128, false, nullptr));
  }
  std::string GetJournal(const std::vector<std::string>&, int32_t AIndiceJournal) override
  {
    // Only index 0 has events. A request for a later index gets an empty answer, so the same four
    // lines can't be delivered twice.
    if (AIndiceJournal != 0)
      return {};
    // The four events share the category that PageDansFiche passes to the page; changing one
    // without the other would make them disagree.
    const std::string H = "<CATEGORIE>HIST</CATEGORIE>";
    // The times carry the +01:00 offset of Paris in winter, which matches the time zone set in
    // PageDansFiche: 09:12:05 is shown as written, although it is 08:12:05 in UTC.
    return Page(Evenement(H, "0", "Le serveur s'appelle désormais « Lycée Pasteur »", "2026-12-01T09:12:05.000+01:00") +
                  Evenement(H, "1", "Sauvegarde automatique différée : base en cours de modification", "2026-12-02T14:30:00.000+01:00") +
                  Evenement(H, "0", "Sauvegarde de la base terminée", "2026-12-03T02:00:41.000+01:00") +
                  Evenement(H, "2", "Échec de l'envoi du rapport d'erreur", "2026-12-04T18:45:10.000+01:00"),
                false);
  }
  std::string GetExtractionJournal(const TypeDescripteurArticle&) override { return {}; }
  std::string GetJournalServeurAnnexe(TypeGenreApplicationVarne, const std::vector<std::string>&, int32_t) override { return {}; }
};

class TAdministrationCapture : public TObjetInterfacable, public IServiceAdministrationApplicatifServeur
{
  VN_CLASSE(TAdministrationCapture, TObjetInterfacable, IServiceAdministrationApplicatifServeur)
public:
  void StopperApplication() override {}
  void AffecterLibelles(const std::string&, const std::string&) override {}
  // Gives the ticked state of the error-report box. The setter below discards its value, so this
  // answer stays true whatever is sent.
  bool GetConfigRapportErreur() override { return true; }
  void SetConfigRapportErreur(bool) override {}
  void GenererException() override {}
};

class TServeurJournalCapture : public TServeurEssai
{
  VN_CLASSE(TServeurJournalCapture, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  // Answers for role 2 alone, the number given to the page when it is created; another role gets
  // null.
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override
  {
    return ARole == 2 ? IPtr<IInterface>(static_cast<IInterlocuteur*>(Interlocuteur)) : nullptr;
  }
  // A plain pointer that holds no reference: PageDansFiche takes one itself, and must set this
  // field before the page asks for the role.
  TInterlocuteur* Interlocuteur = nullptr;
};

// The child process ends with the drawing: what the page uses is left to it.
HWND PageDansFiche()
{
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  // Freezes the clock so that the picture is the same whatever day the test runs. Noon UTC reads
  // as 13:00 in the zone set just above.
  InstallerHorlogeTraces(&Horloge);
  auto* LCache = Creer<TGestionCacheImages>();
  LCache->_AddRef();
  // The picture cache is registered before the page is built, since check boxes and the journal's
  // levels draw from it.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                      IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache)));
  // The contracts are declared before the provider is created, because its DeclarerProxies asks
  // for a service description.
  DeclarerServicesContratsServeursAdministres();
  auto* LServeur = Creer<TServeurJournalCapture>(nullptr, IPtr<IGestionTraitementDiffere>(Creer<TTraitementsDifferesEssai>()),
                                                 ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  auto* LAdministration = Creer<TAdministrationCapture>();
  LAdministration->_AddRef();
  // The key is the identifier of the interface, and the cast selects that same interface of the
  // object before it is stored as a plain IInterface.
  LServeur->FServices[IServiceAdministrationApplicatifServeur::IID] =
    IPtr<IInterface>(static_cast<IServiceAdministrationApplicatifServeur*>(LAdministration));
  // Must come before the provider, whose constructor takes this object's proxy list.
  LServeur->Interlocuteur = Creer<TInterlocuteur>(1024u, nullptr);
  LServeur->Interlocuteur->_AddRef();
  (void)Creer<TFournisseurCapture>(LServeur->Interlocuteur->GetListeProxies());

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Journal des opérations");
  f->SetBounds(40, 40, 820, 340);
  // The role 2 leads back to GetInterlocuteurDeRole, and the category is that of the provider's
  // events.
  auto* LPage = Creer<TFrameJournalDesEvenementsAS>(f, LServeur, nullptr, nullptr, 2u, std::vector<std::string>{"HIST"});
  // The page fills the form, so the fixed bounds above decide the size of the picture.
  LPage->SetAlign(alClient);
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesJournalDesEvenementsASDeathTest, CaseDesRapportsEtJournalDuServeur)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/JournalDesEvenementsAS", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
