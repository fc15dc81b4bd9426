/*
 * Fetches a journal through a stub provider placed on a local interlocutor's proxy list and checks
 * that the text of the answer becomes an XML document. The stub records its arguments and returns
 * a text the test sets, so the path from call to document runs in one process. The second test
 * changes one stub step by step, so its checks depend on the order of the calls.
 */
#include "CommunProduits/Journal/Operations/SourceJournalDistante.h"

#include <gtest/gtest.h>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"

namespace
{
// The server's provider as the registry of the interlocutor holds it; a refusal stands for the
// exception a remote call raises.
class TFournisseurEssai : public TServiceInvocable, public IServiceFournisseurJournalEvenements
{
  VN_CLASSE(TFournisseurEssai, TServiceInvocable, IServiceFournisseurJournalEvenements)
public:
  explicit TFournisseurEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void DeclarerProxies() override
  {
    // Declaring the proxy under the description of the provider interface is what lets
    // GetServiceFournisseurJournalEvenements find this object in the list.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceFournisseurJournalEvenements>(), 128, false, nullptr));
  }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    // Recorded before the refusal is tested, so a refused call leaves its arguments too.
    Categories = ACategories;
    Indice = AIndiceJournal;
    if (Refus)
      throw EExceptionSerialisable("Accès refusé");
    return Texte;
  }
  std::string GetExtractionJournal(const TypeDescripteurArticle&) override { return Texte; }
  std::string GetJournalServeurAnnexe(TypeGenreApplicationVarne, const std::vector<std::string>&, int32_t) override { return {}; }

  std::string Texte;
  bool Refus = false;
  std::vector<std::string> Categories;
  int32_t Indice = -1;
};
}  // namespace

TEST(SourceJournalDistante, SansInterlocuteurNiFournisseurAucunDocument)
{
  EXPECT_FALSE(DocumentJournalDistant(nullptr, {}, 0));
  EXPECT_FALSE(DocumentExtractionDistante(nullptr, {}));
  IPtr<TInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(1024u, nullptr));
  IPtr<IInterlocuteur> LDistant(static_cast<IInterlocuteur*>(LInterlocuteur.get()));
  // An interlocutor that offers no provider gives the same false document as a null one.
  EXPECT_FALSE(DocumentJournalDistant(LDistant, {"HIST"}, 0));
  IPtr<IServiceFournisseurJournalEvenements> LService;
  EXPECT_FALSE(GetServiceFournisseurJournalEvenements(LInterlocuteur->GetListeProxies(), LService));
  EXPECT_FALSE(LService);
  LInterlocuteur->Fermer();
}

TEST(SourceJournalDistante, LesReponsesDuFournisseurDeviennentDesDocuments)
{
  DeclarerServicesContratsServeursAdministres();
  IPtr<TInterlocuteur> LInterlocuteur(Creer<TInterlocuteur>(1024u, nullptr));
  IPtr<IInterlocuteur> LDistant(static_cast<IInterlocuteur*>(LInterlocuteur.get()));
  // A raw pointer kept to change the stub between calls; the test does not free it.
  TFournisseurEssai* LFournisseur = Creer<TFournisseurEssai>(LInterlocuteur->GetListeProxies());
  IPtr<IServiceFournisseurJournalEvenements> LService;
  ASSERT_TRUE(GetServiceFournisseurJournalEvenements(LInterlocuteur->GetListeProxies(), LService));

  struct TCas
  {
    const char* Nom;
    std::string Texte;
    const char* Racine;  // nullptr: an empty document
  };
  for (const TCas& C : {TCas{"une page", "<ROOT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS/></ROOT>", "ROOT"},
                        TCas{"pas du XML", "pas du XML <", nullptr}, TCas{"vide", "", nullptr}}) {
    SCOPED_TRACE(C.Nom);
    LFournisseur->Texte = C.Texte;
    TDocumentXml LDoc = DocumentJournalDistant(LDistant, {"a/b.c", "HIST"}, 3);
    // Text that is not XML, or is empty, still gives a document that tests true; only its root is
    // missing. Callers have to test Racine() before using it.
    ASSERT_TRUE(LDoc);
    EXPECT_EQ(C.Racine ? std::string(C.Racine) : std::string(), LDoc.Racine() ? NomNoeud(LDoc.Racine()) : std::string());
  }
  // The server filters: the categories travel as they are.
  EXPECT_EQ(LFournisseur->Categories, (std::vector<std::string>{"a/b.c", "HIST"}));
  EXPECT_EQ(LFournisseur->Indice, 3);
  LFournisseur->Texte = "<EXTRACTION/>";
  TDocumentXml LExtraction = DocumentExtractionDistante(LDistant, {});
  ASSERT_TRUE(LExtraction && LExtraction.Racine());

  LFournisseur->Refus = true;
  // A refusal comes out as an exception, which tells it apart from a missing provider.
  EXPECT_THROW((void)DocumentJournalDistant(LDistant, {}, 0), EExceptionSerialisable);
  // The service reference is dropped before its interlocutor is closed.
  LService = nullptr;
  LInterlocuteur->Fermer();
}
