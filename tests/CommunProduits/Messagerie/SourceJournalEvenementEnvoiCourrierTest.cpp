// The mail-sending journal of the sending server: asked of its service, empty whenever there is
// nothing to ask or nothing answered.

#include "CommunProduits/Messagerie/SourceJournalEvenementEnvoiCourrier.h"

#include <gtest/gtest.h>

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"

namespace
{
// Stands for the sending service behind the real proxy mechanism. It keeps the arguments of the
// last GetJournal call and answers with Texte, or throws when Refus is set.
class TEnvoiMailEssai : public TServiceInvocable, public IServiceEnvoiMailServeur
{
  VN_CLASSE(TEnvoiMailEssai, TServiceInvocable, IServiceEnvoiMailServeur)
public:
  explicit TEnvoiMailEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceEnvoiMailServeur>(), 128, false, nullptr));
  }
  TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return {}; }
  bool PermetEnvoi() override { return true; }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Categories = ACategories;
    Indice = AIndiceJournal;
    // The arguments are stored before the refusal, so they can be looked at even after a call that
    // threw.
    if (Refus)
      throw EExceptionSerialisable("Accès refusé");
    return Texte;
  }
  std::string Texte;
  bool Refus = false;
  std::vector<std::string> Categories;
  // An index that no call in the test asks for, so a 2 read later proves that the argument came
  // through.
  int32_t Indice = -1;
};

// The process-wide registry of interlocutors, for the time of a test.
struct TRegistreInterlocuteursEssai
{
  TRegistreInterlocuteursEssai() : Gestionnaire(Creer<TGestionnaireInterlocuteurs>())
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireInterlocuteurs::IID},
                                                        IPtr<IInterface>(static_cast<IGestionnaireInterlocuteurs*>(Gestionnaire.get())));
  }
  // As a destructor, this also runs when an ASSERT leaves the test early; the registration would
  // otherwise stay in the process for the tests that follow.
  ~TRegistreInterlocuteursEssai()
  {
    Gestionnaire->FermerInterlocuteurs();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  IPtr<TGestionnaireInterlocuteurs> Gestionnaire;
};
}  // namespace

// Adds one missing piece at a time, the registry, then the role, then the service, and expects no
// document until all are there. The order of the steps matters: the first call must come before
// LRegistre exists.
TEST(SourceJournalEvenementEnvoiCourrier, SansInterlocuteurServiceNiTexteAucunJournal)
{
  IPtr<ISourceJournalEvenements> LSource(Creer<TSourceJournalEvenementEnvoiCourrier>());
  // no registry, then a registry without the sending role
  EXPECT_FALSE(LSource->GetDocumentJournal({"HIST"}, 0));
  TRegistreInterlocuteursEssai LRegistre;
  EXPECT_FALSE(LSource->GetDocumentJournal({"HIST"}, 0));
  // the sending role without the service
  IPtr<TInterlocuteur> LEnvoi(Creer<TInterlocuteur>(RoleInterlocuteurEnvoiCourrier, nullptr));
  LRegistre.Gestionnaire->PublierInterlocuteur(LEnvoi);
  EXPECT_FALSE(LSource->GetDocumentJournal({"HIST"}, 0));
  EXPECT_FALSE(DocumentJournalEnvoiCourrier(nullptr, {}, 0));

  // The test keeps a bare pointer and relies on the interlocutor's list to hold the service, so
  // LEnvoi must outlive its uses.
  TEnvoiMailEssai* LService = Creer<TEnvoiMailEssai>(LEnvoi->GetListeProxies());
  struct TCas
  {
    const char* Nom;
    std::string Texte;
    bool Document;
    const char* Racine;
  };
  // An empty text gives no document at all, whereas a text that cannot be parsed gives a document
  // without a root. A caller therefore has to test the root as well as the document.
  for (const TCas& C : {TCas{"vide", "", false, nullptr}, TCas{"une page", "<ROOT><EVENTS/></ROOT>", true, "ROOT"},
                        TCas{"pas du XML", "<ROOT", true, nullptr}}) {
    SCOPED_TRACE(C.Nom);
    LService->Texte = C.Texte;
    TDocumentXml LDoc = LSource->GetDocumentJournal({"HIST", "SECURITE"}, 2);
    ASSERT_EQ(static_cast<bool>(LDoc), C.Document);
    if (LDoc) {
      EXPECT_EQ(C.Racine ? std::string(C.Racine) : std::string(), LDoc.Racine() ? NomNoeud(LDoc.Racine()) : std::string());
    }
  }
  EXPECT_EQ(LService->Categories, (std::vector<std::string>{"HIST", "SECURITE"}));
  EXPECT_EQ(LService->Indice, 2);
  // every category: the empty list travels as it is
  (void)LSource->GetDocumentJournal({}, 0);
  EXPECT_TRUE(LService->Categories.empty());

  // the remote refusal reaches the journal screens
  LService->Refus = true;
  try {
    (void)LSource->GetDocumentJournal({}, 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Accès refusé");
  }
  // Refus is still set here, but the message is another one: extraction is turned down for this
  // journal whatever the service would answer.
  try {
    (void)LSource->GetDocumentExtraction({});
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Extraction sur ce journal non implémentée");
  }
}
