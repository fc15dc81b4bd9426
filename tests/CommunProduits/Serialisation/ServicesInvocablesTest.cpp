// Calls of declared services: the bytes a proxy sends and reads for each kind of parameter, and
// whole calls, exceptions, refusals and notifications between two in-process interlocutors.

#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"
#include "CommunProduits/Serialisation/ImplServiceGestionProxies.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/InterlocuteurEssai.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "tests/CommunProduits/Serialisation/ServicesEssaiImpl.h"

namespace
{

// Spaces in the text only separate the values for the reader. A text that cannot be parsed fails
// the test and is shown, but does not stop it.
TBytes Hexa(const std::string& ATexte)
{
  TBytes LOctets;
  EXPECT_TRUE(DepuisHexadecimalEspace(ATexte, LOctets)) << ATexte;
  return LOctets;
}

void DeclarerServicesDeTest()
{
  DeclarerServicesServicesEssai();
  DeclarerClasse<TNoeudEssai>();
}

// ---- Bytes of one call and its answer, through a recording invoker ------------------------

class OctetsAppel : public ::testing::Test
{
protected:
  // A call on Essai goes to the proxy, which writes the arguments, hands them to Invocateur and
  // decodes Reponse as the answer. No implementation runs, so the results seen by the tests come
  // from the prepared bytes alone.
  void SetUp() override
  {
    DeclarerServicesDeTest();
    Proxy = IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceEssai>(), 128, false, nullptr));
    Invocateur = IPtr<TInvocateurEnregistreur>(Creer<TInvocateurEnregistreur>());
    Proxy->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
    Liste.AjouterProxy(Proxy);
    Essai = Liste.GetService<IServiceEssai>();
  }
  void TearDown() override
  {
    // The interface obtained from the list is dropped before the list is emptied.
    Essai = nullptr;
    Liste.Vider();
  }
  TListeProxiesServicesInvocables Liste;
  IPtr<IProxyServiceInvocable> Proxy;
  IPtr<TInvocateurEnregistreur> Invocateur;
  IPtr<IServiceEssai> Essai;
};

TEST_F(OctetsAppel, ChaqueGenreDeParametreEnvoieEtLitSesOctets)
{
  struct TCas
  {
    const char* Nom;
    // Number of the method in its service. The first one, Additionner, is 3 and the last,
    // Proteger, is 14.
    int32_t Indice;
    // Bytes the proxy must send, in hexadecimal.
    const char* Parametres;
    // Bytes given back to the proxy as the answer.
    const char* Reponse;
    std::function<void(IServiceEssai*)> Appeler;
  };
  // Numbers are written low byte first: the 32-bit integer 2 is 02000000. A string is its length
  // in bytes followed by its UTF-8 bytes, so "é" is 02000000 C3A9.
  const TCas LCas[] = {
    {"entiers, résultat en registre", 3, "02000000 03000000", "05000000", [](IServiceEssai* s) { EXPECT_EQ(s->Additionner(2, 3), 5); }},
    {"chaîne, out et var, résultat chaîne", 4, "02000000 C3A9 07000000", "08000000 02000000 03000000 C3A921",
     [](IServiceEssai* s) {
       // ALongueur is an output, so only the text and the 7 of ACompte are sent. In the answer
       // ACompte (8) comes before ALongueur (2), although it is declared after it, and the string
       // result is last.
       int32_t L = 0, C = 7;
       EXPECT_EQ(s->Decrire("é", L, C), "é!");
       EXPECT_EQ(L, 2);
       EXPECT_EQ(C, 8);
     }},
    {"flottants", 5, "000000000000F83F 00000040", "0000000000000840",
     [](IServiceEssai* s) {
       // 1.5 takes 8 bytes as a double and 2.0 takes 4 as a float; the product 3.0 comes back as a
       // double.
       double p = 0;
       s->Mesurer(1.5, 2.0f, p);
       EXPECT_EQ(p, 3.0);
     }},
    {"enregistrement", 6, "01000000 0000000000000440 01000000 41", "02000000 0000000000001440 02000000 4141",
     [](IServiceEssai* s) {
       // The fields follow each other in order, with nothing before them to mark a record: 1, then
       // 2.5, then the string "A".
       TypePointEssai r;
       s->Deplacer({1, 2.5, "A"}, r);
       EXPECT_EQ(r.X, 2);
       EXPECT_EQ(r.Y, 5.0);
       EXPECT_EQ(r.Nom, "AA");
     }},
    {"tableau ouvert", 7, "01000000 01000000 02000000", "0300000000000000",
     [](IServiceEssai* s) {
       // An open array is preceded by its last index, not by its count: 1 for two elements, and -1
       // (FFFFFFFF) for the empty array of the next case.
       EXPECT_EQ(s->Sommer({1, 2}), 3);
     }},
    {"tableau ouvert vide", 7, "FFFFFFFF", "0000000000000000", [](IServiceEssai* s) { EXPECT_EQ(s->Sommer({}), 0); }},
    {"tableau dynamique var", 8, "02000000 01000000 61 01000000 62", "02000000 01000000 62 01000000 61",
     [](IServiceEssai* s) {
       // A dynamic array, unlike an open one, is preceded by its count, here 2.
       std::vector<std::string> l{"a", "b"};
       s->Inverser(l);
       EXPECT_EQ(l, (std::vector<std::string>{"b", "a"}));
     }},
    {"tableau de taille fixe", 9, "0100 0200 0300", "0200 0400 0600",
     [](IServiceEssai* s) {
       // Both sides know the size, so no length is written: three 16-bit integers make 6 bytes.
       std::array<int16_t, 3> d{};
       s->Doubler({1, 2, 3}, d);
       EXPECT_EQ(d, (std::array<int16_t, 3>{2, 4, 6}));
     }},
    {"énumération et ensembles", 10, "01 01", "03",
     [](IServiceEssai* s) {
       // An enumeration takes one byte with its rank, 1 for geCarre. A set takes one byte with a
       // bit for each rank, so {geRond} is 01 and both together are 03.
       TypeGenresEssai r;
       s->Choisir(geCarre, {geRond}, r);
       EXPECT_EQ(r, (TypeGenresEssai{geRond, geCarre}));
     }},
    {"entier 64 bits", 12, "0807060504030201", "0102030405060708",
     [](IServiceEssai* s) {
       // The answer holds the bytes in the opposite order to those sent, so a value merely echoed
       // would not pass.
       int64_t v = 0;
       s->Echeance(0x0102030405060708, v);
       EXPECT_EQ(v, 0x0807060504030201);
     }},
    {"procédure sans paramètre", 14, "", "", [](IServiceEssai* s) { s->Proteger(); }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Must be in place before the call, because the proxy decodes it before returning.
    Invocateur->Reponse = Hexa(c.Reponse);
    c.Appeler(Essai.get());
    EXPECT_EQ(Invocateur->Indice, c.Indice);
    EXPECT_EQ(Invocateur->Parametres, Hexa(c.Parametres));
  }
  EXPECT_EQ(Invocateur->Autorisations, 0x100);  // the method's own bits travel with its calls
}

TEST_F(OctetsAppel, UnObjetVoyageParSonNomDeClassePuisSonContenu)
{
  IPtr<IFSTout> LNoeud(Creer<TNoeudEssai>());
  ObjetDe(IPtr<IInterface>(LNoeud.get()))->Valeur = 4;
  TBytes LAttendu = EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(LNoeud.get(), Tout()); });
  // The argument's own bytes serve as the answer, so the copy holds 4 and not 5: TServiceEssai,
  // which would add one, takes no part.
  Invocateur->Reponse = LAttendu;
  IPtr<IFSTout> LCopie;
  Essai->Copier(LNoeud, LCopie);
  EXPECT_EQ(Invocateur->Parametres, LAttendu);
  ASSERT_TRUE(LCopie);
  EXPECT_EQ(ObjetDe(IPtr<IInterface>(LCopie.get()))->Valeur, 4);
  // The first four bytes are the length of the class name, and the next eleven the name itself in
  // capitals.
  EXPECT_EQ(std::string(LAttendu.begin() + 4, LAttendu.begin() + 15), "TNOEUDESSAI");
}

TEST_F(OctetsAppel, UneReponseTropCourteEstUneErreurDeLecture)
{
  // Two bytes where a 32-bit result needs four.
  Invocateur->Reponse = Hexa("0500");
  try {
    Essai->Additionner(2, 3);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Erreur de lecture du flux");
  }
}

// ---- Whole calls between two interlocutors ---------------------------------------------------

class AppelsEntreInterlocuteurs : public ::testing::Test
{
protected:
  // Builds two ends in one process, linked to each other and sharing one message queue. The queue
  // is registered as an idle service: while the client waits for an answer, its wait runs the idle
  // services, and that is how messages get delivered on a single thread.
  void SetUp() override
  {
    DeclarerServicesDeTest();
    AttenteConsoleDeTest();
    File = IPtr<TFileMessagesEssai>(Creer<TFileMessagesEssai>());
    TServicesApplication::Ajouter(IPtr<IServiceVarne>(File.get()), dsiIdle, psiIndifferent, true);
    Client = IPtr<TInterlocuteurEssai>(Creer<TInterlocuteurEssai>(File.get()));
    Serveur = IPtr<TInterlocuteurEssai>(Creer<TInterlocuteurEssai>(File.get()));
    // Linked in both directions, since the answer travels from the server back to the client.
    Client->Relier(Serveur.get());
    Serveur->Relier(Client.get());
    Patience = IPtr<TPatienceEssai>(Creer<TPatienceEssai>());
    Invocateur = IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(IPtr<IInterlocuteur>(Client.get()), 128,
                                                                                 Serveur->GetIdentifiant(), AttenteConsoleDeTestInterface(),
                                                                                 IPtr<IGestionAttenteMaxInterlocuteur>(Patience.get())));
  }
  void TearDown() override
  {
    // The two ends are detached and the queue leaves the registry, which outlives the fixture;
    // otherwise the idle passes of later tests would still run this queue.
    Client->Detacher();
    Serveur->Detacher();
    TServicesApplication::Enlever(IPtr<IServiceVarne>(File.get()));
  }
  // The client's proxy of the service, from our own declaration.
  IPtr<IServiceEssai> ProxyLocal()
  {
    // Built from the local declaration, so it knows nothing of what the server may have added to
    // its own description.
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceEssai>(), 128, false, nullptr));
    LProxy->SetInvocateur(Invocateur);
    Client->GetListeProxies()->AjouterProxy(LProxy);
    return Client->GetListeProxies()->GetService<IServiceEssai>();
  }
  // The client's proxy as the server publishes it: its description travels.
  template <class I = IServiceEssai>
  IPtr<I> ProxyPublie()
  {
    // Takes the server's proxy, writes it and reads it back, as a transfer would. The resulting
    // proxy therefore has the server's authorisation bits and parameter serialisers.
    IPtr<IProxyServiceInvocable> LPublie = Serveur->GetListeProxies()->GetProxy(I::IID);
    TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(LPublie.get(), Tout()); });
    TLecteurBinaire L(LOctets);
    IPtr<IInterface> LLu;
    L.Formateur.LireObjetInterface(LLu, Tout());
    IPtr<IProxyServiceInvocable> LProxy = Comme<IProxyServiceInvocable>(LLu);
    // The proxy just read is given the client's invoker before it is registered, so that its calls
    // go to the server.
    LProxy->SetInvocateur(Invocateur);
    Client->GetListeProxies()->AjouterProxy(LProxy);
    return Client->GetListeProxies()->GetService<I>();
  }
  IPtr<TFileMessagesEssai> File;
  IPtr<TInterlocuteurEssai> Client, Serveur;
  IPtr<TPatienceEssai> Patience;
  IPtr<IInvocateurService> Invocateur;
};

TEST_F(AppelsEntreInterlocuteurs, UnAppelSynchroneRevientAvecSesSorties)
{
  // The pointer returned is not kept: creation registers a proxy in the server's list, and that
  // proxy holds the service.
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  EXPECT_EQ(LEssai->Additionner(40, 2), 42);
  int32_t L = 0, C = 1;
  EXPECT_EQ(LEssai->Decrire("abc", L, C), "abc!");
  EXPECT_EQ(L, 3);
  EXPECT_EQ(C, 2);
  TypePointEssai P;
  LEssai->Deplacer({5, 0.25, "xy"}, P);
  EXPECT_EQ(P.Nom, "xyxy");
  EXPECT_EQ(LEssai->Sommer({1, 2, 3, 4}), 10);
  IPtr<IFSTout> LNoeud(Creer<TNoeudEssai>()), LCopie;
  ObjetDe(IPtr<IInterface>(LNoeud.get()))->Valeur = 9;
  LEssai->Copier(LNoeud, LCopie);
  // 9 went out and 10 came back, so the server's implementation really ran.
  EXPECT_EQ(ObjetDe(IPtr<IInterface>(LCopie.get()))->Valeur, 10);

  // The call payload: service GUID, method index, lengths, parameters.
  TAppelServiceRecu LPremier = LireAppel(File->Appels.at(0));
  EXPECT_EQ(LPremier.GuidService, IServiceEssai::IID);
  EXPECT_EQ(LPremier.IndiceMethode, 3);
  // After the 16 bytes of the GUID come three integers: method 3, 8 bytes of parameters (two
  // 32-bit integers) and 0 bytes of annex data.
  EXPECT_EQ(TBytes(File->Appels[0].begin() + 16, File->Appels[0].begin() + 28), Hexa("03000000 08000000 00000000"));
  // Each exchange was known to the patience object and forgotten after its answer.
  EXPECT_EQ(Patience->Echanges, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // The five calls above took the numbers 1 to 5. They are retired in the same order because each
  // one waits for its answer before the next begins.
  EXPECT_EQ(Patience->Retires, Patience->Echanges);
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(AppelsEntreInterlocuteurs, UneExceptionDuServeurEstLeveeChezLAppelant)
{
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  try {
    LEssai->Echouer("Quota dépassé");
    FAIL();
  } catch (const EExceptionRendueSerialisable& e) {
    EXPECT_EQ(e.Message, "Quota dépassé");
    // Exception itself is not serialisable, so it arrives in its substitute class with the
    // original name beside the message.
    EXPECT_EQ(e.NomClasseExceptionOrigine(), "Exception");
  }
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(AppelsEntreInterlocuteurs, UnServiceNonRecenseRevientCommeErreur)
{
  // No service is created on the server here: the client has a proxy, but nothing answers to its
  // GUID at the other end.
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  try {
    LEssai->Additionner(1, 1);
    FAIL();
  } catch (const EExceptionRendueSerialisable& e) {
    EXPECT_EQ(e.Message, "Service non recensé " + IServiceEssai::IID.Texte());
  }
}

TEST_F(AppelsEntreInterlocuteurs, UnIndiceDeMethodeHorsDeLaDescriptionEstRefuseAvantToutArgument)
{
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  // The service has methods 3 to 14, so 2 and 15 are the nearest refused numbers on either side.
  // The list is called directly, with no interlocutor between.
  for (int32_t LIndice : {-1, 0, 2, 15, 1000}) {
    SCOPED_TRACE(LIndice);
    EXPECT_THROW(Serveur->GetListeProxies()->InvoquerService(IServiceEssai::IID, LIndice, {}, {}, nullptr, nullptr, 0), Exception);
  }
}

TEST_F(AppelsEntreInterlocuteurs, UnProxySansImplementationDuServiceRefuseLAppel)
{
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceEssai>(), 128, false, nullptr));
  // A node is a valid interface but not an IServiceEssai, so it cannot stand as the
  // implementation.
  LProxy->SetImplementation(IPtr<IInterface>(IPtr<IFSTout>(Creer<TNoeudEssai>()).get()));
  // The method number and the two integers are correct, so the refusal is not due to them.
  EXPECT_THROW(LProxy->ExecuterAppel(3, nullptr, Hexa("0100000001000000"), 0, nullptr), Exception);
}

TEST_F(AppelsEntreInterlocuteurs, UneInterruptionEnCoursNEnvoiePasLAppel)
{
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  // The patience object is asked before the sending: the call fails while the queue is still
  // empty, and no pending answer stays behind.
  Patience->Refuser = true;
  try {
    LEssai->Additionner(1, 2);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Interruption en cours.");
  }
  EXPECT_TRUE(File->Appels.empty());
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(AppelsEntreInterlocuteurs, UneAttenteInterrompueParLeTransportLeveLException)
{
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  // The server never answers: the transport's interruption ends the wait.
  Serveur->Relier(nullptr);
  // Runs as an idle service, so its turn comes while the client is waiting inside Additionner.
  struct TInterrompre : TServiceVarneNonReentrant
  {
    TInterrompre(TInterlocuteurEssai* AClient) : TServiceVarneNonReentrant(true), Client(AClient) {}
    bool Executer() override
    {
      Client->InterrompreAttente({}, {}, 1, 0, "Temps d'attente dépassé.");
      return true;
    }
    TInterlocuteurEssai* Client;
  };
  IPtr<IServiceVarne> LInterrompre(Creer<TInterrompre>(Client.get()));
  TServicesApplication::Ajouter(LInterrompre, dsiIdle, psiIndifferent, true);
  EXPECT_THROW(LEssai->Additionner(1, 2), EExceptionSerialisable);
  // The registry would otherwise keep a service whose Client is a plain pointer, and TearDown
  // removes only the queue.
  TServicesApplication::Enlever(LInterrompre);
  // The exchange is retired although no answer ever came.
  EXPECT_EQ(Patience->Retires, (std::vector<int32_t>{1}));
}

TEST_F(AppelsEntreInterlocuteurs, UnCanalFermeLeveSonMessageEtNeLaisseRienEnAttente)
{
  IPtr<IServiceEssai> LEssai = ProxyLocal();
  // The server has no service here and needs none: the call stops on the client's side.
  Client->Fermer();
  try {
    LEssai->Additionner(1, 2);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Le canal de communication a été fermé.");
  }
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
}

TEST_F(AppelsEntreInterlocuteurs, LesAutorisationsDuPairViennentDeSaDescription)
{
  // The server demands a bit our declaration does not give the method.
  Creer<TServiceEssai>(Serveur->GetListeProxies(), 0x200);
  try {
    // The local declaration lacks bit 0x200, so the call arrives without it and the server
    // refuses.
    ProxyLocal()->Additionner(1, 2);
    FAIL();
  } catch (const EExceptionRendueSerialisable& e) {
    EXPECT_EQ(e.Message, "Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.");
  }
  // The local proxy is dropped and the server's own description takes its place. It includes
  // 0x200, so the same call is accepted.
  Client->GetListeProxies()->Vider();
  EXPECT_EQ(ProxyPublie()->Additionner(1, 2), 3);
}

TEST_F(AppelsEntreInterlocuteurs, UneDescriptionRecueQuiDiffereDeLaDeclarationEstRefusee)
{
  IPtr<IInfoServiceInvocable> LAutre = DecrireService<INotificationEssai>();
  // Puts the GUID of one service on the methods of another. The concrete class is needed because
  // the field is set directly.
  dynamic_cast<TInfoServiceInvocable*>(LAutre.get())->GuidService = IServiceEssai::IID;
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(LAutre, 128, false, nullptr));
  TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(LProxy.get(), Tout()); });
  TLecteurBinaire L(LOctets);
  IPtr<IInterface> LLu;
  // The mismatch is found while the proxy is being read, so no such proxy can be registered or
  // called.
  EXPECT_THROW(L.Formateur.LireObjetInterface(LLu, Tout()), Exception);
}

TEST_F(AppelsEntreInterlocuteurs, UneNotificationVaAuPairSansAttente)
{
  auto* LRecepteur = Creer<TNotificationEssai>(Serveur->GetListeProxies());
  // Holds a reference to the receiver, because LRecepteur is a plain pointer that the test still
  // reads at the end.
  IPtr<IInterface> LGarde(static_cast<INotificationEssai*>(LRecepteur));
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotificationEssai>(), 128, true, nullptr));
  // This invoker gets neither a wait nor a patience object, since a notification expects no
  // answer.
  LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurNotificationInterlocuteur>(IPtr<IInterlocuteur>(Client.get()), 128)));
  Client->GetListeProxies()->AjouterProxy(LProxy);
  Client->GetListeProxies()->GetService<INotificationEssai>()->Signaler("démarré");
  EXPECT_TRUE(LRecepteur->Recus.empty());  // one way: nothing waited for it
  // No wait has run the idle services, so the queue is run by hand to deliver the message.
  File->Executer();
  EXPECT_EQ(LRecepteur->Recus, (std::vector<std::string>{"démarré"}));
  EXPECT_TRUE(File->Messages.empty());  // and nothing answered
}

// ---- Answer payloads -------------------------------------------------------------------------

TEST(FormatReponse, ResultatEtExceptionOntLeursOctets)
{
  // An answer is one byte for its kind (0 for a result), the length on four bytes, then the
  // content. An empty result still carries its length of 0.
  EXPECT_EQ(EmpaqueterReponse(Hexa("AABBCC")), Hexa("00 03000000 AABBCC"));
  EXPECT_EQ(EmpaqueterReponse({}), Hexa("00 00000000"));
  TBytes LException = EmpaqueterReponseException(std::make_exception_ptr(Exception("M")), nullptr);
  TBytes LAttendu = EcrireBinaire([](TBinaryFormatter& F) {
    F.EcrireChaine("EEXCEPTIONRENDUESERIALISABLE");
    F.EcrireChaine("M");
    F.EcrireChaine("Exception");
  });
  EXPECT_EQ(LException[0], 1);
  // The content starts at 5, after the kind and the length. It holds the class used for the
  // transfer, the message and the original class name.
  EXPECT_EQ(TBytes(LException.begin() + 5, LException.end()), LAttendu);
  TReponseServiceRecue LRelue = LireReponse(LException, nullptr);
  ASSERT_TRUE(LRelue.EstException);
  // Reading the answer does not raise anything: the exception is handed over as a pointer, and the
  // reader decides when to rethrow it.
  EXPECT_THROW(std::rethrow_exception(LRelue.Exception), EExceptionRendueSerialisable);
}

TEST(FormatReponse, LesChargesMalFormeesSontRefusees)
{
  // In turn: nothing at all, a length cut short, one byte announced but absent, one announced but
  // two present, and an unknown kind. The length must match the content exactly in both
  // directions.
  for (const char* LCharge : {"", "00 0000", "00 01000000", "00 01000000 AABB", "02 00000000"}) {
    SCOPED_TRACE(LCharge);
    EXPECT_THROW(LireReponse(Hexa(LCharge), nullptr), EExceptionSerialisable);
  }
  TBytes LAppel = EmpaqueterAppel(IServiceEssai::IID, 4, Hexa("010203040506"), {});
  // 16 bytes of GUID, 12 of the three integers and 6 of parameters.
  EXPECT_EQ(LAppel.size(), 34u);
  EXPECT_EQ(TBytes(LAppel.begin() + 16, LAppel.begin() + 28), Hexa("04000000 06000000 00000000"));
  EXPECT_EQ(LireAppel(LAppel).Parametres, Hexa("010203040506"));
  // One byte less, and the 6 bytes announced are no longer all there.
  LAppel.pop_back();
  EXPECT_THROW(LireAppel(LAppel), EExceptionSerialisable);
  // One byte short of the 28 that come before the parameters.
  EXPECT_THROW(LireAppel(TBytes(27, 0)), EExceptionSerialisable);
}

}  // namespace

namespace
{

TEST_F(AppelsEntreInterlocuteurs, LesProxiesDuPairSInstallentSansRemplacerUnServiceLocal)
{
  Creer<TServiceGestionProxies>(Serveur->GetListeProxies(), nullptr, nullptr);
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  Creer<TNotificationEssai>(Client->GetListeProxies());  // implemented here: the peer's must not replace it
  Creer<TNotificationEssai>(Serveur->GetListeProxies());
  IPtr<IGestionDonneesAnnexes> LGestion;
  // Asks the server for its proxies through the invoker and adds them to the client's list, where
  // INotificationEssai already has an implementation.
  RecupererProxiesDistants(*Client->GetListeProxies(), Invocateur, nullptr, LGestion);
  EXPECT_FALSE(LGestion);
  // Kind of client 128: the server's two services, not its proxies-management one.
  EXPECT_FALSE(Client->GetListeProxies()->ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_EQ(Client->GetListeProxies()->GetService<IServiceEssai>()->Additionner(20, 22), 42);
  // A proxy received from the server would have no implementation here; finding one shows that the
  // local service was kept.
  EXPECT_TRUE(Client->GetListeProxies()->GetProxy(INotificationEssai::IID)->GetImplementation());
}

}  // namespace

namespace
{

class TRappelEssai : public TObjetInterfacable, public IRappelEssai
{
  VN_CLASSE(TRappelEssai, TObjetInterfacable, IRappelEssai)
public:
  TRappelEssai() : TObjetInterfacable(true) {}
  void Progresser(int32_t APourcent) override { Recus.push_back(APourcent); }
  std::vector<int32_t> Recus;
};

// The server's description names the callback serialiser, as the servers publish theirs.
class TServiceAvecRappel : public TServiceInvocable, public IServiceAvecRappel
{
  VN_CLASSE(TServiceAvecRappel, TServiceInvocable, IServiceAvecRappel)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceAvecRappel>();
    // Method 3 is Parcourir and parameter 0 its callback. The serialiser is set on this
    // description only, so a client working from the plain declaration would not have it.
    LInfo->GetMethode(3)->GetParametre(0).SetSerialisateur(
      IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(DecrireService<IRappelEssai>())));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(LInfo, 128, false, nullptr));
  }
  void Parcourir(const IPtr<IRappelEssai>& ARappel, int32_t ANombre) override
  {
    // For 3 the callback receives 10, 20 and 30. For 0 the loop does not run, so a nil callback is
    // never used.
    for (int32_t i = 1; i <= ANombre; ++i)
      ARappel->Progresser(i * 10);
  }
};

TEST_F(AppelsEntreInterlocuteurs, UnRappelPasseEnParametreEstRappeleSousSonNumeroPuisOublie)
{
  // The server needs this to build an invoker towards the client, through which the callback is
  // called.
  Serveur->SetFabriqueInvocateurs(
    IPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr)));
  Creer<TServiceAvecRappel>(Serveur->GetListeProxies());
  // The client takes the server's published proxy: its description carries the callback serialiser.
  IPtr<IServiceAvecRappel> LService = ProxyPublie<IServiceAvecRappel>();
  IPtr<TRappelEssai> LRappel(Creer<TRappelEssai>());
  LService->Parcourir(IPtr<IRappelEssai>(LRappel.get()), 3);
  // Delivers what may still be queued once the call itself has returned.
  File->Executer();
  EXPECT_EQ(LRappel->Recus, (std::vector<int32_t>{10, 20, 30}));
  // The callback travelled as number 1, the call as number 2; both have ended.
  EXPECT_EQ(TBytes(File->Appels[0].begin() + 28, File->Appels[0].begin() + 32), Hexa("01000000"));
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());
  // Only the test's own reference is left: nothing keeps the callback after the call.
  EXPECT_EQ(LRappel->CompteurReferences(), 1);
  // A nil callback travels as 0.
  LService->Parcourir(nullptr, 0);
}

}  // namespace

namespace
{

// An annex member that reads one integer and opens a scope that records its steps.
class TAnnexeEssai : public TObjetInterfacable, public IGestionDonneesAnnexes, public ITransactionBackendServices
{
  VN_CLASSE(TAnnexeEssai, TObjetInterfacable, IGestionDonneesAnnexes, ITransactionBackendServices)
public:
  // The journal belongs to the test and must outlive the member. APortee says whether reading the
  // data also opens a scope.
  TAnnexeEssai(std::vector<std::string>* AJournal, std::string ANom, bool APortee)
      : TObjetInterfacable(true), FJournal(AJournal), FNom(std::move(ANom)), FPortee(APortee)
  {}
  void EcrireDonneesAnnexes(IFormatter* F, int32_t) override { F->EcrireInteger(7); }
  void LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* F, int32_t) override
  {
    // The integer is read even when no scope follows. The members share one stream, so one that
    // skipped its part would leave it to the next.
    FJournal->push_back(FNom + ".lu" + std::to_string(F->LireInteger()));
    // The object acts as its own scope; without one the transaction is set to null.
    ATransaction = FPortee ? IPtr<ITransactionBackendServices>(this) : nullptr;
  }
  void Commencer(const IPtr<IJournalInvocationsServices>&) override
  {
    // Refuses before logging, so a scope that fails to begin leaves no ".debut" line.
    if (Refuser)
      throw Exception("refus");
    FJournal->push_back(FNom + ".debut");
  }
  void Terminer(bool ASucces) override { FJournal->push_back(FNom + (ASucces ? ".ok" : ".echec")); }
  bool Refuser = false;

private:
  std::vector<std::string>* FJournal;
  std::string FNom;
  bool FPortee;
};

TEST_F(AppelsEntreInterlocuteurs, LesDonneesAnnexesOuvrentUnePorteeAutourDeLAppel)
{
  Creer<TServiceEssai>(Serveur->GetListeProxies());
  std::vector<std::string> LJournal;
  IPtr<TAnnexeEssai> A(Creer<TAnnexeEssai>(&LJournal, "a", true)), B(Creer<TAnnexeEssai>(&LJournal, "b", false)),
    C(Creer<TAnnexeEssai>(&LJournal, "c", true));
  auto* LComposee = Creer<TGestionDonneesAnnexesComposee>();
  IPtr<IGestionDonneesAnnexes> LGestion(LComposee);
  // The cast chooses one of the several interfaces of the class. The order of adding, a, b, c, is
  // the order of reading and beginning.
  for (auto* m : {A.get(), B.get(), C.get()})
    LComposee->Ajouter(IPtr<IGestionDonneesAnnexes>(static_cast<IGestionDonneesAnnexes*>(m)));
  // Written by the same composite that will read it, so each member finds its own integer.
  TBytes LAnnexes = EcrireBinaire([&](TBinaryFormatter& F) { LGestion->EcrireDonneesAnnexes(F.CommeFormatter(), 0); });
  TListeProxiesServicesInvocables* LListe = Serveur->GetListeProxies();
  TBytes LParametres = Hexa("0100000002000000");
  EXPECT_EQ(LListe->InvoquerService(IServiceEssai::IID, 3, LParametres, LAnnexes, LGestion, nullptr, 0), Hexa("03000000"));
  // All three read their data, but b opened no scope. The scopes begin in order, a then c, and end
  // in reverse, c then a.
  EXPECT_EQ(LJournal, (std::vector<std::string>{"a.lu7", "b.lu7", "c.lu7", "a.debut", "c.debut", "c.ok", "a.ok"}));

  // A failing call ends the scopes with failure; bit 0x8000 reads no annex data at all (and is
  // refused here, the service not expecting it).
  LJournal.clear();
  // Method 13 is Echouer, which raises the text it receives.
  EXPECT_THROW(LListe->InvoquerService(IServiceEssai::IID, 13, EcrireBinaire([](TBinaryFormatter& F) { F.EcrireChaine("x"); }), LAnnexes,
                                       LGestion, nullptr, 0),
               Exception);
  EXPECT_EQ(LJournal, (std::vector<std::string>{"a.lu7", "b.lu7", "c.lu7", "a.debut", "c.debut", "c.echec", "a.echec"}));
  LJournal.clear();
  EXPECT_THROW(LListe->InvoquerService(IServiceEssai::IID, 3, LParametres, {}, LGestion, nullptr, AutorisationSansDonneesAnnexes),
               Exception);
  EXPECT_TRUE(LJournal.empty());
  // A member that cannot begin ends those already begun.
  C->Refuser = true;
  EXPECT_THROW(LListe->InvoquerService(IServiceEssai::IID, 3, LParametres, LAnnexes, LGestion, nullptr, 0), Exception);
  // c never began, so it is not ended either; a had begun and ends with failure.
  EXPECT_EQ(LJournal, (std::vector<std::string>{"a.lu7", "b.lu7", "c.lu7", "a.debut", "a.echec"}));
}

}  // namespace

namespace
{

TEST(ListeProxies, OptionsRemplacementEtVidage)
{
  DeclarerServicesDeTest();
  TListeProxiesServicesInvocables LListe;
  auto Proxy = [](auto AInfo, int32_t AOptions) {
    return IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(AInfo, AOptions, false, nullptr));
  };
  // The second value is a set of bits: A has 128, B has 1024, C has none and D has them all.
  IPtr<IProxyServiceInvocable> A = Proxy(DecrireService<IServiceEssai>(), 128), B = Proxy(DecrireService<INotificationEssai>(), 1024),
                               C = Proxy(DecrireService<IRappelEssai>(), 0), D = Proxy(DecrireService<IServiceAvecRappel>(), -1);
  for (auto& p : {A, B, C, D})
    LListe.AjouterProxy(p);
  // A proxy is listed when it shares at least one bit with the request: 128 finds A and D.
  EXPECT_EQ(LListe.TableauProxies(128), (TypeTableauProxies{A, D}));
  // Even a request for every bit leaves out C, which has none to share.
  EXPECT_EQ(LListe.TableauProxies(-1), (TypeTableauProxies{A, B, D}));
  IPtr<IProxyServiceInvocable> A2 = Proxy(DecrireService<IServiceEssai>(), 128);
  LListe.AjouterProxy(A2);
  // A2 has the same service as A, so it takes A's place in the list instead of being added after
  // D.
  EXPECT_EQ(LListe.TableauProxies(128), (TypeTableauProxies{A2, D}));
  // Without implementation the proxy itself serves the interface.
  EXPECT_TRUE(LListe.GetService<IServiceEssai>());
  LListe.Vider();
  EXPECT_TRUE(LListe.TableauProxies(-1).empty());
  // A service without a proxy is an error in GetProxy, not a null answer.
  EXPECT_THROW(LListe.GetProxy(IServiceEssai::IID), EProxyNonRecense_GraveNePasIgnorer);
  // The list can be used again after being emptied, with a proxy it has held before.
  LListe.AjouterProxy(A);
  EXPECT_EQ(LListe.TableauProxies(-1), (TypeTableauProxies{A}));
}

// A service whose second declaration fails: the first proxy must not stay in the registry
// holding an object that Creer frees.
class TServiceDeclarationEchouee : public TServiceEssai
{
  VN_CLASSE(TServiceDeclarationEchouee, TServiceEssai)
public:
  using TServiceEssai::TServiceEssai;
  void DeclarerProxies() override
  {
    // The base declaration registers its proxy normally and the failure comes after it, so there
    // is something to withdraw.
    TServiceEssai::DeclarerProxies();
    throw Exception("déclaration impossible");
  }
};

TEST(ListeProxies, UneDeclarationQuiEchoueNeLaisseAucunProxy)
{
  DeclarerServicesDeTest();
  TListeProxiesServicesInvocables LListe;
  EXPECT_THROW(Creer<TServiceDeclarationEchouee>(&LListe), Exception);
  // The proxy registered before the failure is gone again.
  EXPECT_TRUE(LListe.TableauProxies(-1).empty());
  // A sound service still registers its proxy at once.
  Creer<TServiceEssai>(&LListe);
  EXPECT_EQ(LListe.TableauProxies(-1).size(), 1u);
  LListe.Vider();
}

}  // namespace
