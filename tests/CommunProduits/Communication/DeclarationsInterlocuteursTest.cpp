#include <gtest/gtest.h>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/CallbackAvecAttente.h"
#include "CommunProduits/Serialisation/DeclProxyNotification.h"
#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"
#include "CommunProduits/Serialisation/SerialisateurFabriqueProgression.h"
#include "tests/CommunProduits/Communication/CanalEssai.h"

namespace
{
// Writes down, in order, the events that reach one interlocutor's subscribers.
class TJournalAbonne : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TJournalAbonne, TObjetInterfacable, IAbonneInterlocuteur)
public:
  TJournalAbonne() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>& A) override { Evenements.push_back({'+', A.get()}); }
  void SurDeconnexion(const IPtr<IInterlocuteur>& A) override { Evenements.push_back({'-', A.get()}); }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*& AException) override
  {
    if (!Refus.empty())
      AException = Creer<EExceptionSerialisable>(Refus);
  }
  void SurAjoutIdentifiantImage(const TGUID& AId) override { Images.push_back("+" + AId.Texte()); }
  void SurSuppressionIdentifiantImage(const TGUID& AId) override { Images.push_back("-" + AId.Texte()); }
  void SurTrace(const std::string&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string&, TypeGenresErreurInterlocuteur) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  std::vector<std::pair<char, IInterlocuteur*>> Evenements;  // weak
  std::vector<std::string> Images;
  std::string Refus;
};

class Declarations : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclarerServicesServicesInterlocuteurEssai();
    AttenteConsoleDeTest();
  }
  void TearDown() override
  {
    for (auto& L : FInterlocuteurs)
      L->Fermer();
    for (auto& L : FLiaisons)
      L->Couper();
  }
  TInterlocuteur* Nouveau(const std::string& ANom, uint32_t ARoles = 1024u, bool AIsolation = false,
                          IPtr<IConnecteurInterlocuteur> AConnecteur = nullptr)
  {
    if (!AConnecteur)
      AConnecteur = IPtr<IConnecteurInterlocuteur>(Creer<TConnecteurEssai>());
    IPtr<TInterlocuteur> L(Creer<TInterlocuteur>(ARoles, AConnecteur, nullptr, AIsolation));
    FInterlocuteurs.push_back(L);
    Nommer(L.get(), ANom);
    return L.get();
  }
  void Nommer(TInterlocuteur* A, const std::string& ANom)
  {
    FNoms[static_cast<IInterlocuteur*>(A)] = ANom;
    IPtr<TJournalAbonne> LJournal(Creer<TJournalAbonne>());
    A->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(LJournal.get())), false);
    FJournaux[ANom] = LJournal;
  }
  TLiaisonEssai& Lier(TInterlocuteur* A, TInterlocuteur* B)
  {
    FLiaisons.push_back(std::make_unique<TLiaisonEssai>(A, B));
    return *FLiaisons.back();
  }
  // The interlocutor that A routes AId to.
  static TInterlocuteur* CibleDe(TInterlocuteur* A, const TGUID& AId)
  {
    TypeInfoRoutageInterlocuteur LRoute;
    return A->TryGetRoute(AId, LRoute) ? LRoute.Cible : nullptr;
  }
  static IIntermediaire* IntermediaireDe(TInterlocuteur* A, const TGUID& AId)
  {
    TypeInfoRoutageInterlocuteur LRoute;
    return A->TryGetRoute(AId, LRoute) ? LRoute.Intermediaire.get() : nullptr;
  }
  static IIntermediaire* Comme(TInterlocuteur* A) { return static_cast<IIntermediaire*>(A); }
  // The events of ANom's subscribers, with the interlocutors by the names the test gave them.
  std::vector<std::string> Evenements(const std::string& ANom)
  {
    std::vector<std::string> LTextes;
    for (auto [LSens, LInterlocuteur] : FJournaux.at(ANom)->Evenements) {
      auto L = FNoms.find(LInterlocuteur);
      LTextes.push_back(LSens + (L == FNoms.end() ? std::string("?") : L->second));
    }
    return LTextes;
  }
  std::vector<std::string>& Images(const std::string& ANom) { return FJournaux.at(ANom)->Images; }

  std::vector<IPtr<TInterlocuteur>> FInterlocuteurs;
  std::vector<std::unique_ptr<TLiaisonEssai>> FLiaisons;
  std::map<IInterlocuteur*, std::string> FNoms;
  std::map<std::string, IPtr<TJournalAbonne>> FJournaux;
};

std::string MessageDe(const std::function<void()>& AAppel)
{
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "aucune exception";
}

TypeInfoInterlocuteurConnectePortable Portable(const TGUID& AId, const TGUID& AOrig, const TGUID& ADeclarant = {})
{
  TypeInfoInterlocuteurConnectePortable P;
  P.Identifiant = AId;
  P.IdCible = AId;
  P.IdInterlocuteurOrig = AOrig;
  P.IdInterlocuteurDeclarant = ADeclarant;
  P.Roles = 8;
  return P;
}
}  // namespace

TEST_F(Declarations, LaDeclarationSEcritDansSaDisposition)
{
  const TGUID LDeclarant = TGUID::Depuis("{00000001-0000-0000-0000-000000000000}");
  const TGUID LId = TGUID::Depuis("{00000002-0000-0000-0000-000000000000}");
  TypeInfoInterlocuteurConnectePortable P = Portable(LId, LId);
  P.InfoProtection = RefJsonObjectDepuisTexte(R"({"a":1})");
  TypeInfoEtapeItineraire LPasInterlocuteur, LPasCanal;
  LPasInterlocuteur.EstInterlocuteur = true;
  LPasInterlocuteur.IDInterlocuteur = LDeclarant;
  P.InfoItineraire = {LPasInterlocuteur, LPasCanal};
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration{LDeclarant, {P}};
  TBytes LAttendu = {2, 0, 0, 0};
  auto Guid = [&](const TGUID& G) {
    LAttendu.insert(LAttendu.end(), reinterpret_cast<const uint8_t*>(&G), reinterpret_cast<const uint8_t*>(&G) + 16);
  };
  auto Entier = [&](uint32_t V) {
    for (int i = 0; i < 4; ++i)
      LAttendu.push_back(static_cast<uint8_t>(V >> (8 * i)));
  };
  Guid(LDeclarant);
  Entier(1);
  Guid(LId), Guid(LId), Guid(LId), Guid({});
  Entier(8);
  Entier(7);
  for (char c : std::string(R"({"a":1})"))
    LAttendu.push_back(static_cast<uint8_t>(c));
  Guid({});
  Entier(2);
  Entier(0), LAttendu.push_back(1), Guid(LDeclarant);  // interlocutor step
  Entier(0), LAttendu.push_back(0);  // intermediary step: no identifier
  EXPECT_EQ(TableauOctetsEnHexa(LDeclaration.Serialiser(), true), TableauOctetsEnHexa(LAttendu, true));

  TypeInfoInterlocuteursConnectesPortableEtDeclarant LLue = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LAttendu);
  EXPECT_EQ(LLue.IdInterlocuteurDeclarant, LDeclarant);
  ASSERT_EQ(LLue.InfoConnectes.size(), 1u);
  EXPECT_EQ(LLue.InfoConnectes[0].Roles, 8);
  EXPECT_EQ(LLue.InfoConnectes[0].InfoProtection->GetJsonObject(), TJsonObject({{"a", 1}}));
  ASSERT_EQ(LLue.InfoConnectes[0].InfoItineraire.size(), 2u);
  EXPECT_EQ(LLue.InfoConnectes[0].InfoItineraire[0].IDInterlocuteur, LDeclarant);
  EXPECT_FALSE(LLue.InfoConnectes[0].InfoItineraire[1].EstInterlocuteur);
  EXPECT_EQ(LLue.InfoConnectes[0].InfoItineraire[1].InfoProtection_, nullptr);

  // Other versions, counts beyond the bytes, cut contents, a descriptor that is not an object.
  TBytes LVersion1 = LAttendu, LVersion3 = LAttendu, LTropDeRoutes = LAttendu, LCoupee(LAttendu.begin(), LAttendu.end() - 3),
         LPasUnObjet = LAttendu;
  LVersion1[0] = 1;
  LVersion3[0] = 3;
  LTropDeRoutes[20] = 0xFF;
  const std::string LObjet = R"({"a":1})";
  auto LPosition = std::search(LPasUnObjet.begin(), LPasUnObjet.end(), LObjet.begin(), LObjet.end());
  std::copy_n("[1,2,3]", 7, LPosition);
  for (const TBytes& LMalFormee : {LVersion1, LVersion3, LTropDeRoutes, LCoupee, LPasUnObjet, TBytes{}})
    EXPECT_EQ(MessageDe([&] { TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LMalFormee); }),
              "Les informations de routage ont un format incorrect");
  // Received from a channel, the same refusal reaches the channel.
  TInterlocuteur* A = Nouveau("A");
  EXPECT_EQ(MessageDe([&] { A->TransmettreMessage(nullptr, LDeclarant, IdCibleDeclarationsInterlocuteurs, 0, 0x521, LVersion3); }),
            "Les informations de routage ont un format incorrect");
}

TEST_F(Declarations, DeuxInterlocuteursConnectesSeVoientEtSontAvertis)
{
  TInterlocuteur* A = Nouveau("A");
  TInterlocuteur* B = Nouveau("B");
  ConnecterInterlocuteurs(A, B);
  EXPECT_EQ(CibleDe(A, B->GetIdentifiant()), B);
  EXPECT_EQ(IntermediaireDe(A, B->GetIdentifiant()), Comme(B));
  EXPECT_EQ(CibleDe(B, A->GetIdentifiant()), A);
  EXPECT_EQ(IntermediaireDe(B, A->GetIdentifiant()), Comme(A));
  EXPECT_EQ(A->GetInterlocuteursConnectes(), (std::vector<IPtr<TInterlocuteur>>{IPtr<TInterlocuteur>(B)}));
  // B entered A's connected set: B's subscribers hear it, with A; and the other way round.
  EXPECT_EQ(Evenements("B"), (std::vector<std::string>{"+A"}));
  EXPECT_EQ(Evenements("A"), (std::vector<std::string>{"+B"}));
  // The itinerary toward B names B, completed with the interlocutor it stands for.
  TypeInfoItineraire LItineraire = A->GetItineraire(B->GetIdentifiant());
  ASSERT_EQ(LItineraire.size(), 1u);
  EXPECT_EQ(LItineraire[0].IDInterlocuteur, B->GetIdentifiant());
  EXPECT_EQ(LItineraire[0].Interlocuteur.get(), B);
  EXPECT_TRUE(A->GetItineraire(TGUID::Nouveau()).empty());

  // A third one linked to B is reached by A through B.
  TInterlocuteur* C = Nouveau("C");
  ConnecterInterlocuteurs(B, C);
  EXPECT_EQ(CibleDe(A, C->GetIdentifiant()), C);
  EXPECT_EQ(IntermediaireDe(A, C->GetIdentifiant()), Comme(B));
  EXPECT_EQ(IntermediaireDe(C, A->GetIdentifiant()), Comme(B));
  std::vector<std::string> LDeC = Evenements("C");
  std::sort(LDeC.begin(), LDeC.end());
  EXPECT_EQ(LDeC, (std::vector<std::string>{"+A", "+B"}));
  // Closed, B leaves the others' tables, and all that it led to with it.
  B->Fermer();
  EXPECT_EQ(CibleDe(A, B->GetIdentifiant()), nullptr);
  EXPECT_EQ(CibleDe(A, C->GetIdentifiant()), nullptr);
  EXPECT_EQ(CibleDe(C, A->GetIdentifiant()), nullptr);
  EXPECT_EQ(A->NombreRoutes(), 1u);
  std::vector<std::string> LDeB = Evenements("B");
  ASSERT_EQ(LDeB.size(), 4u);
  std::sort(LDeB.begin() + 2, LDeB.end());
  EXPECT_EQ(LDeB, (std::vector<std::string>{"+A", "+C", "-A", "-C"}));
  EXPECT_TRUE(A->GetActif());
  // Inactive ones are not linked.
  ConnecterInterlocuteurs(A, B);
  EXPECT_EQ(A->NombreRoutes(), 1u);
}

TEST_F(Declarations, DeuxInterlocuteursReliesParUnCanalSeDonnentDesImages)
{
  TInterlocuteur* C = Nouveau("C", 1024u);
  TInterlocuteur* S = Nouveau("S", 2u);
  Creer<TServiceCalculEssai>(S->GetListeProxies(), S);
  TLiaisonEssai& L = Lier(C, S);
  L.Ouvrir(C, S);
  // The console stands for the server by an image of role 2, linked to it.
  TInterlocuteur* LImageS = CibleDe(C, S->GetIdentifiant());
  ASSERT_NE(LImageS, nullptr);
  FNoms[static_cast<IInterlocuteur*>(LImageS)] = "image de S";
  EXPECT_TRUE(LImageS->EstImage());
  EXPECT_EQ(LImageS->GetRoles(), 2u);
  EXPECT_EQ(LImageS->GetIdInterlocuteurOrig(), S->GetIdentifiant());
  EXPECT_EQ(LImageS->GetIdInterlocuteurDeclarant(), S->GetIdentifiant());
  EXPECT_EQ(IntermediaireDe(C, S->GetIdentifiant()), L.VersB().get());
  EXPECT_EQ(C->GetInterlocuteursConnectes(), (std::vector<IPtr<TInterlocuteur>>{IPtr<TInterlocuteur>(LImageS)}));
  // The server knows the console under the identifier of its own image of it.
  TInterlocuteur* LImageC = CibleDe(S, C->GetIdentifiant());
  ASSERT_NE(LImageC, nullptr);
  EXPECT_EQ(C->GetIdentifiantsImages(), (std::vector<TGUID>{LImageC->GetIdentifiant()}));
  EXPECT_EQ(S->GetIdentifiantsImages(), (std::vector<TGUID>{LImageS->GetIdentifiant()}));
  EXPECT_EQ(Images("C"), (std::vector<std::string>{"+" + LImageC->GetIdentifiant().Texte()}));
  // The route toward the server went through the server and the channel.
  TypeInfoItineraire LItineraire = C->GetItineraire(S->GetIdentifiant());
  ASSERT_EQ(LItineraire.size(), 3u);
  EXPECT_EQ(LItineraire[0].IDInterlocuteur, S->GetIdentifiant());
  EXPECT_EQ(LItineraire[1].InfoProtection_->GetJsonObject()["de"], "B");
  EXPECT_EQ(LItineraire[2].InfoProtection_->GetJsonObject()["de"], "A");
  // Every declaration went to the fixed target with the declarant as source.
  for (const auto& M : L.Aller->Messages)
    if (M.Drapeaux & AutorisationDeclarationConnectes) {
      EXPECT_EQ(M.Drapeaux, 0x521);
      EXPECT_EQ(M.Cible, IdCibleDeclarationsInterlocuteurs);
      EXPECT_EQ(M.Source, C->GetIdentifiant());
    }

  // The image loads the server's proxies and calls through the channel.
  LImageS->InitialiserProxies(nullptr);
  IPtr<IServiceCalculEssai> LCalcul = LImageS->GetListeProxies()->GetService<IServiceCalculEssai>();
  ASSERT_TRUE(LCalcul);
  EXPECT_EQ(LCalcul->Additionner(19, 23), 42);
  EXPECT_EQ(LCalcul->Appelant(), LImageS->GetIdentifiant());

  // The server declares itself gone: the image goes, and the console's subscribers hear it.
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDepart{S->GetIdentifiant(), {Portable(S->GetIdentifiant(), S->GetIdentifiant())}};
  C->TransmettreMessage(L.VersB(), S->GetIdentifiant(), IdCibleDeclarationsInterlocuteurs, 0, 0x122, LDepart.Serialiser());
  EXPECT_EQ(CibleDe(C, S->GetIdentifiant()), nullptr);
  EXPECT_EQ(C->NombreRoutes(), 2u);  // itself and the server's image of it
  EXPECT_TRUE(C->GetInterlocuteursConnectes().empty());
  // C had entered the connected set of its image, and left it.
  EXPECT_EQ(Evenements("C"), (std::vector<std::string>{"+image de S", "-image de S"}));
}

TEST_F(Declarations, LesRoutesConnuesNeChangentPasEtLesOubliesSontDemandesEnRetour)
{
  TInterlocuteur* C = Nouveau("C");
  TInterlocuteur* S = Nouveau("S");
  TLiaisonEssai& L = Lier(C, S);
  L.Ouvrir(C, S);
  size_t LRoutes = C->NombreRoutes();
  TInterlocuteur* LImage = CibleDe(C, S->GetIdentifiant());
  // Declared again, a route held with its itinerary stays as it was.
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LEncore{S->GetIdentifiant(), {Portable(S->GetIdentifiant(), S->GetIdentifiant())}};
  L.Aller->Destination = nullptr;
  C->TransmettreMessage(L.VersB(), S->GetIdentifiant(), IdCibleDeclarationsInterlocuteurs, 0, 0x521, LEncore.Serialiser());
  EXPECT_EQ(C->NombreRoutes(), LRoutes);
  EXPECT_EQ(CibleDe(C, S->GetIdentifiant()), LImage);
  EXPECT_EQ(C->GetItineraire(S->GetIdentifiant()).size(), 3u);
  // An identifier that C itself declared once and no longer knows is sent back as gone.
  TGUID LOublie = TGUID::Nouveau();
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LRetour{S->GetIdentifiant(),
                                                             {Portable(TGUID::Nouveau(), LOublie, C->GetIdentifiant())}};
  size_t LEnvoyes = L.Aller->Messages.size();
  C->TransmettreMessage(L.VersB(), S->GetIdentifiant(), IdCibleDeclarationsInterlocuteurs, 0, 0x521, LRetour.Serialiser());
  EXPECT_EQ(C->NombreRoutes(), LRoutes);
  ASSERT_EQ(L.Aller->Messages.size(), LEnvoyes + 1);
  const auto& LReponse = L.Aller->Messages.back();
  EXPECT_EQ(LReponse.Drapeaux, 0x122);
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LLue =
    TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LReponse.Contenu);
  EXPECT_EQ(LLue.IdInterlocuteurDeclarant, C->GetIdentifiant());
  ASSERT_EQ(LLue.InfoConnectes.size(), 1u);
  EXPECT_EQ(LLue.InfoConnectes[0].Identifiant, LOublie);
  EXPECT_EQ(LLue.InfoConnectes[0].IdCible, LOublie);
}

TEST_F(Declarations, UneReconnexionParUnNouveauCanalSondeLAncien)
{
  TInterlocuteur* C = Nouveau("C");
  TInterlocuteur* S = Nouveau("S");
  TLiaisonEssai& L = Lier(C, S);
  L.Ouvrir(C, S);
  TInterlocuteur* LImage = CibleDe(C, S->GetIdentifiant());
  size_t LRoutes = C->NombreRoutes();
  // The same server declares itself through a second channel while the first still holds it.
  IPtr<TCanalEssai> LNouveau(Creer<TCanalEssai>());
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration{S->GetIdentifiant(),
                                                                  {Portable(S->GetIdentifiant(), S->GetIdentifiant())}};
  size_t LEnvoyes = L.Aller->Messages.size();
  C->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LNouveau.get())), S->GetIdentifiant(),
                        IdCibleDeclarationsInterlocuteurs, 0, 0x521, LDeclaration.Serialiser());
  // The old channel was probed and nothing of the new declaration stayed.
  ASSERT_EQ(L.Aller->Messages.size(), LEnvoyes + 1);
  EXPECT_EQ(L.Aller->Messages.back().Drapeaux, 0x4100);
  EXPECT_EQ(L.Aller->Messages.back().Cible, S->GetIdentifiant());
  EXPECT_EQ(L.Aller->Messages.back().Source, C->GetIdentifiant());
  EXPECT_TRUE(L.Aller->Messages.back().Contenu.empty());
  EXPECT_EQ(C->NombreRoutes(), LRoutes);
  EXPECT_EQ(CibleDe(C, S->GetIdentifiant()), LImage);
  EXPECT_TRUE(LNouveau->Messages.empty());

  // The far end passes a probe on toward the identifier, ignores one of itself, and answers one
  // of an identifier it does not know by its departure.
  TInterlocuteur* T = Nouveau("T");
  ConnecterInterlocuteurs(S, T);
  IPtr<TCanalEssai> LSonde(Creer<TCanalEssai>());
  IPtr<IIntermediaire> LParSonde(static_cast<IIntermediaire*>(LSonde.get()));
  TGUID LInconnu = TGUID::Nouveau();
  L.Retour->Messages.clear();
  S->TransmettreMessage(LParSonde, C->GetIdentifiant(), S->GetIdentifiant(), 0, 0x4100, {});
  S->TransmettreMessage(LParSonde, C->GetIdentifiant(), LImage->GetIdentifiant(), 0, 0x4100, {});
  EXPECT_TRUE(LSonde->Messages.empty());
  ASSERT_EQ(L.Retour->Messages.size(), 1u);  // toward the console's side, as it was
  EXPECT_EQ(L.Retour->Messages[0].Drapeaux, 0x4100);
  S->TransmettreMessage(LParSonde, C->GetIdentifiant(), LInconnu, 0, 0x4100, {});
  ASSERT_EQ(LSonde->Messages.size(), 1u);
  EXPECT_EQ(LSonde->Messages[0].Drapeaux, 0x122);
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LLue =
    TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LSonde->Messages[0].Contenu);
  ASSERT_EQ(LLue.InfoConnectes.size(), 1u);
  EXPECT_EQ(LLue.InfoConnectes[0].Identifiant, LInconnu);
  EXPECT_EQ(LLue.InfoConnectes[0].IdCible, LInconnu);
}

TEST_F(Declarations, UneDeclarationDefaiteLaisseLeConnecteurEnMarche)
{
  // A declaration through a new channel names a peer not known yet and the server that the first
  // channel still holds: it is undone, and the image made for the new peer goes without
  // switching off the connector that every other peer shares.
  TInterlocuteur* C = Nouveau("C");
  TInterlocuteur* S = Nouveau("S");
  TLiaisonEssai& L = Lier(C, S);
  L.Ouvrir(C, S);
  size_t LRoutes = C->NombreRoutes();
  IPtr<TCanalEssai> LNouveau(Creer<TCanalEssai>());
  const TGUID LPair = TGUID::Nouveau();
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDeclaration{
    S->GetIdentifiant(), {Portable(LPair, LPair), Portable(S->GetIdentifiant(), S->GetIdentifiant())}};
  C->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LNouveau.get())), S->GetIdentifiant(),
                        IdCibleDeclarationsInterlocuteurs, 0, 0x521, LDeclaration.Serialiser());
  EXPECT_EQ(C->NombreRoutes(), LRoutes);
  EXPECT_EQ(CibleDe(C, LPair), nullptr);
  EXPECT_TRUE(C->GetConnecteur()->GetActif());
  EXPECT_TRUE(CibleDe(C, S->GetIdentifiant())->GetActif());
}

TEST_F(Declarations, LIsolationParDeclarantCacheLesPairsLesUnsDesAutres)
{
  for (bool LIsolation : {true, false}) {
    TInterlocuteur* H = Nouveau("H", 1024u, LIsolation);
    TInterlocuteur* X = Nouveau("X", 8u);
    TInterlocuteur* Y = Nouveau("Y", 8u);
    Lier(H, Y).Ouvrir(H, Y);
    Lier(H, X).Ouvrir(H, X);
    // With isolation, each peer's routes carry its own identifier as isolation.
    TypeInfoRoutageInterlocuteur LRoute;
    ASSERT_TRUE(H->TryGetRoute(X->GetIdentifiant(), LRoute));
    EXPECT_EQ(LRoute.IdIsolation, LIsolation ? X->GetIdentifiant() : TGUID{});
    EXPECT_EQ(CibleDe(Y, X->GetIdentifiant()) != nullptr, !LIsolation) << LIsolation;
    EXPECT_EQ(CibleDe(X, Y->GetIdentifiant()) != nullptr, !LIsolation) << LIsolation;
    // The hub itself stays visible to both.
    EXPECT_NE(CibleDe(X, H->GetIdentifiant()), nullptr);
    EXPECT_NE(CibleDe(Y, H->GetIdentifiant()), nullptr);
    TearDown();
    FInterlocuteurs.clear();
    FLiaisons.clear();
  }
}

namespace
{
class TDeclNotifEssai : public TDeclProxyNotification
{
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override
  {
    DeclarerProxy(IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifEssai>(), -1, true, nullptr)));
  }
};

class TNotifEssai : public TObjetInterfacable, public INotifEssai
{
  VN_CLASSE(TNotifEssai, TObjetInterfacable, INotifEssai)
public:
  TNotifEssai() : TObjetInterfacable(true) {}
  void Signaler(const std::string& ATexte) override { Recus.push_back(ATexte); }
  std::vector<std::string> Recus;
};
}  // namespace

TEST_F(Declarations, LesNotificationsDuPairAttendentSesProxiesPuisAtteignentLesAbonnes)
{
  TInterlocuteur* C = Nouveau("C");
  TInterlocuteur* S = Nouveau("S", 2u);
  Lier(C, S).Ouvrir(C, S);
  TInterlocuteur* LImageS = CibleDe(C, S->GetIdentifiant());
  ASSERT_NE(LImageS, nullptr);
  // The server's notifications of INotifEssai go to every peer that knows it.
  TDeclProxyNotification::Declarer<TDeclNotifEssai>(
    &S->GetGestionnaireInvocateursCS(),
    IPtr<IInvocateurService>(Creer<TInvocateurNotificationInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(S)), -1)));
  auto Notifier = [&](const std::string& ATexte) {
    S->GetGestionnaireInvocateursCS().GetInvocateur<INotifEssai>()->Invocateur<INotifEssai>()->Signaler(ATexte);
  };
  // The console's subscribers listen on its own manager.
  TGestionnaireInvocateursMultiplesCS LConsole;
  IPtr<TNotifEssai> LAbonne(Creer<TNotifEssai>());
  LConsole.GetInvocateur<INotifEssai>()->Abonner(IPtr<IInterface>(static_cast<INotifEssai*>(LAbonne.get())), false);

  Notifier("avant");
  EXPECT_EQ(LImageS->NombreNotificationsEnAttente(), 1u);
  EXPECT_TRUE(LAbonne->Recus.empty());
  // The server refuses this console: the loading fails and nothing is delivered.
  FJournaux.at("S")->Refus = "Version de la console trop ancienne";
  EXPECT_EQ(MessageDe([&] { LImageS->InitialiserProxies(&LConsole); }), "Version de la console trop ancienne");
  EXPECT_FALSE(LImageS->ProxiesInitialises());
  EXPECT_FALSE(LImageS->GetListeProxies()->ProxyRecense(IServiceCalculEssai::IID));
  // Accepted, the queued notification comes first, then the next ones as they come.
  FJournaux.at("S")->Refus.clear();
  LImageS->InitialiserProxies(&LConsole);
  EXPECT_TRUE(LImageS->ProxiesInitialises());
  EXPECT_EQ(LAbonne->Recus, (std::vector<std::string>{"avant"}));
  Notifier("après");
  EXPECT_EQ(LAbonne->Recus, (std::vector<std::string>{"avant", "après"}));
  // Freed, the image's proxies no longer reach the console's subscribers.
  LImageS->LibererProxies(&LConsole);
  Notifier("ignorée");
  EXPECT_EQ(LAbonne->Recus.size(), 2u);
  LConsole.ViderListeProxies();
}

namespace
{
// The server side of long operations: its published description names the callback serialisers.
class TServiceLongEssai : public TServiceInvocable, public IServiceLongEssai
{
  VN_CLASSE(TServiceLongEssai, TServiceInvocable, IServiceLongEssai)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceLongEssai>();
    LInfo->GetMethode(3)->GetParametre(0).SetSerialisateur(
      IPtr<ISerialisateurParametre>(Creer<TSerialisateurFabriqueProgression>(DecrireService<IFabriqueProgressionAsync>())));
    LInfo->GetMethode(4)->GetParametre(0).SetSerialisateur(
      IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(DecrireService<IRappelEssai>())));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(LInfo, 128, false, nullptr));
  }
  void Sauvegarder(const IPtr<IFabriqueProgression>& AFabrique, int32_t AEtapes) override
  {
    IPtr<IProgression> LProgression = AFabrique->Creer(TVnPatienceOptions{VnPOInfinie}, "Sauvegarde");
    for (int32_t i = 1; i <= AEtapes; ++i)
      LProgression->SetTexteInfo("Étape " + std::to_string(i));
  }
  void Retenir(const IPtr<IRappelEssai>& ARappel) override
  {
    Retenu = ARappel;
    Retenu->Avancer(1);
  }
  IPtr<IRappelEssai> Retenu;
};

// The console's wait forms, as the indicators of the server drive them.
class TFabriqueAsyncEssai : public TObjetInterfacable, public IFabriqueProgressionAsync
{
  VN_CLASSE(TFabriqueAsyncEssai, TObjetInterfacable, IFabriqueProgressionAsync)
public:
  TFabriqueAsyncEssai() : TObjetInterfacable(true) {}
  void Instancier(const TGUID&, TVnPatienceOptions AOptions, const std::string& ACaption) override
  {
    Vus.push_back("Instancier " + ACaption + (AOptions.Contient(VnPOInfinie) ? " sans fin" : ""));
  }
  void Liberer(const TGUID&) override { Vus.push_back("Liberer"); }
  void Afficher(const TGUID&) override { Vus.push_back("Afficher"); }
  void Masquer(const TGUID&) override { Vus.push_back("Masquer"); }
  void SetChangeTitre(const TGUID&, const std::string& ATexte) override { Vus.push_back("Titre " + ATexte); }
  void SetTexteInfo(const TGUID&, const std::string& ATexte) override { Vus.push_back("Info " + ATexte); }
  void SetValeur(const TGUID&, int32_t AValeur) override { Vus.push_back("Valeur " + std::to_string(AValeur)); }
  void SetValeurMin(const TGUID&, int32_t AValeur) override { Vus.push_back("Min " + std::to_string(AValeur)); }
  void SetValeurMax(const TGUID&, int32_t AValeur) override { Vus.push_back("Max " + std::to_string(AValeur)); }
  void SetOptions(const TGUID&, TVnPatienceOptions) override { Vus.push_back("Options"); }
  std::vector<std::string> Vus;
};

// A callback that waits for an outcome.
class TRappelAsyncEssai : public TObjetInterfacable, public IRappelEssai, public ICallbackServiceAsynchrone
{
  VN_CLASSE(TRappelAsyncEssai, TObjetInterfacable, IRappelEssai, ICallbackServiceAsynchrone)
public:
  TRappelAsyncEssai() : TObjetInterfacable(true) {}
  void Avancer(int32_t AValeur) override { Valeurs.push_back(AValeur); }
  void SurEchecAppel(uint8_t AMotif, const std::string& AErreur) override { Echecs.push_back(std::to_string(AMotif) + " " + AErreur); }
  std::vector<int32_t> Valeurs;
  std::vector<std::string> Echecs;
};

class AppelsParLeReseau : public Declarations
{
protected:
  void SetUp() override
  {
    Declarations::SetUp();
    C = Nouveau("C");
    S = Nouveau("S", 2u);
    Service = Creer<TServiceLongEssai>(S->GetListeProxies());
    Liaison = &Lier(C, S);
    Liaison->Ouvrir(C, S);
    ImageS = CibleDe(C, S->GetIdentifiant());
    ImageS->InitialiserProxies(nullptr);
    Long = ImageS->GetListeProxies()->GetService<IServiceLongEssai>();
  }
  void TearDown() override
  {
    Long = nullptr;
    Declarations::TearDown();
  }
  TInterlocuteur *C = nullptr, *S = nullptr, *ImageS = nullptr;
  TServiceLongEssai* Service = nullptr;  // weak: its proxy holds it
  TLiaisonEssai* Liaison = nullptr;
  IPtr<IServiceLongEssai> Long;
};
}  // namespace

TEST_F(AppelsParLeReseau, UneFabriqueDeProgressionPasseeEnParametrePiloteLesFormesDAttenteDeLAppelant)
{
  ASSERT_TRUE(Long);
  IPtr<TFabriqueAsyncEssai> LFormes(Creer<TFabriqueAsyncEssai>());
  Long->Sauvegarder(CreerFabriqueProgression(IPtr<IFabriqueProgressionAsync>(LFormes.get())), 2);
  EXPECT_EQ(LFormes->Vus, (std::vector<std::string>{"Instancier Sauvegarde sans fin", "Info Étape 1", "Info Étape 2", "Liberer"}));
  // Released by the server at the end of the call, the factory's number is no longer pending.
  EXPECT_TRUE(ImageS->GetGestionnaireReponses()->EstVide());
  EXPECT_EQ(LFormes->CompteurReferences(), 1);
}

TEST_F(AppelsParLeReseau, UnRappelApprendLaFermetureDuCanalEtSonPairLuiNeRappellePlus)
{
  ASSERT_TRUE(Long);
  IPtr<TRappelAsyncEssai> LRappel(Creer<TRappelAsyncEssai>());
  Long->Retenir(IPtr<IRappelEssai>(LRappel.get()));
  EXPECT_EQ(LRappel->Valeurs, (std::vector<int32_t>{1}));
  EXPECT_FALSE(ImageS->GetGestionnaireReponses()->EstVide());
  // The server keeps calling back while the console is there.
  Service->Retenu->Avancer(2);
  EXPECT_EQ(LRappel->Valeurs, (std::vector<int32_t>{1, 2}));

  // The channel closes: on the server's side the console's identifier goes, and the callback
  // with it: nothing more is sent, not even the final message.
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDepartConsole{C->GetIdentifiant(),
                                                                    {Portable(ImageS->GetIdentifiant(), C->GetIdentifiant())}};
  Liaison->Aller->Destination = nullptr;
  S->TransmettreMessage(Liaison->VersA(), C->GetIdentifiant(), IdCibleDeclarationsInterlocuteurs, 0, 0x122, LDepartConsole.Serialiser());
  size_t LEnvoyes = Liaison->Retour->Messages.size();
  Service->Retenu->Avancer(3);
  Service->Retenu = nullptr;
  EXPECT_EQ(Liaison->Retour->Messages.size(), LEnvoyes);
  EXPECT_EQ(LRappel->Valeurs, (std::vector<int32_t>{1, 2}));
  // On the console's side the server goes: the callback that waited learns why.
  TypeInfoInterlocuteursConnectesPortableEtDeclarant LDepartServeur{S->GetIdentifiant(),
                                                                    {Portable(S->GetIdentifiant(), S->GetIdentifiant())}};
  C->TransmettreMessage(Liaison->VersB(), S->GetIdentifiant(), IdCibleDeclarationsInterlocuteurs, 0, 0x122, LDepartServeur.Serialiser());
  EXPECT_EQ(LRappel->Echecs, (std::vector<std::string>{"1 Le canal de communication a été fermé."}));
  EXPECT_EQ(LRappel->CompteurReferences(), 1);
}

// A client's image stands for its one server: its going switches the borrowed connector off,
// which is how the client learns the connection is lost. On an end point that several peers
// reach, the image of the one that goes leaves the others served.
TEST_F(Declarations, LeDepartDUnPairNEteintQueLeConnecteurDUnPairUnique)
{
  for (bool LPlusieurs : {false, true}) {
    SCOPED_TRACE(LPlusieurs);
    const std::string LSuffixe = LPlusieurs ? "2" : "1";
    IPtr<TConnecteurEssai> LConnecteur(Creer<TConnecteurEssai>());
    LConnecteur->Plusieurs = LPlusieurs;
    TInterlocuteur* C = Nouveau("C" + LSuffixe);
    TInterlocuteur* S = Nouveau("S" + LSuffixe, 2u, false, IPtr<IConnecteurInterlocuteur>(LConnecteur.get()));
    TLiaisonEssai& LLiaison = Lier(C, S);
    LLiaison.Ouvrir(C, S);
    ASSERT_FALSE(S->GetInterlocuteursConnectes().empty());
    // The channel to the peer goes.
    LLiaison.Aller->Destination = nullptr;
    S->RetirerInterlocuteursConnectesPar(LLiaison.VersA().get());
    EXPECT_TRUE(S->GetInterlocuteursConnectes().empty());
    EXPECT_EQ(LConnecteur->Actif, LPlusieurs);
  }
}

// A console also sees the other consoles its server declares, by images that the server only
// relays: one of them going (its own channel to the server closed) leaves this console's channel
// up; the server's own image going still switches it off.
TEST_F(Declarations, LeDepartDUnPairRelayeLaisseLeCanalDuClient)
{
  IPtr<TConnecteurEssai> LConnecteurServeur(Creer<TConnecteurEssai>());
  LConnecteurServeur->Plusieurs = true;
  IPtr<TConnecteurEssai> LConnecteurC2(Creer<TConnecteurEssai>());
  TInterlocuteur* S = Nouveau("S", 2u, false, IPtr<IConnecteurInterlocuteur>(LConnecteurServeur.get()));
  TInterlocuteur* C1 = Nouveau("C1");
  TInterlocuteur* C2 = Nouveau("C2", 1024u, false, IPtr<IConnecteurInterlocuteur>(LConnecteurC2.get()));
  TLiaisonEssai& L1 = Lier(C1, S);
  L1.Ouvrir(C1, S);
  TLiaisonEssai& L2 = Lier(C2, S);
  L2.Ouvrir(C2, S);
  TInterlocuteur* LImageC1 = CibleDe(C2, C1->GetIdentifiant());
  ASSERT_NE(LImageC1, nullptr);
  EXPECT_TRUE(LImageC1->EstImage());
  EXPECT_EQ(LImageC1->GetIdInterlocuteurDeclarant(), S->GetIdentifiant());
  ASSERT_NE(CibleDe(C2, S->GetIdentifiant()), nullptr);

  // C1's channel goes: the server tells C2, whose image of C1 goes.
  L1.Aller->Destination = nullptr;
  S->RetirerInterlocuteursConnectesPar(L1.VersA().get());
  EXPECT_EQ(CibleDe(C2, C1->GetIdentifiant()), nullptr);
  EXPECT_NE(CibleDe(C2, S->GetIdentifiant()), nullptr);
  EXPECT_TRUE(LConnecteurC2->Actif);
  EXPECT_TRUE(LConnecteurServeur->Actif);

  // The server's channel goes: its image takes the client's connector down with it.
  L2.Retour->Destination = nullptr;
  C2->RetirerInterlocuteursConnectesPar(L2.VersB().get());
  EXPECT_EQ(CibleDe(C2, S->GetIdentifiant()), nullptr);
  EXPECT_FALSE(LConnecteurC2->Actif);
}

namespace
{
class TAttenteEssai : public TObjetInterfacable, public IAbonneReponseServiceInvocable
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAbonneReponseServiceInvocable)
public:
  TAttenteEssai() : TObjetInterfacable(true) {}
  void SurReponse(int32_t, const IPtr<IContexteSerialisation>&, const TBytes&, int32_t) override { Vus.push_back("réponse"); }
  void SurException(std::exception_ptr AException) override
  {
    try {
      std::rethrow_exception(AException);
    } catch (const Exception& E) {
      Vus.push_back(std::string(E.ClassName()) + ": " + E.Message);
    }
  }
  void SurFin(bool, const std::string&) override {}
  std::vector<std::string> Vus;
};
}  // namespace

TEST_F(AppelsParLeReseau, UneInterruptionFaitLAllerRetourParLeServeurAvantDeFinirLAttente)
{
  IPtr<TAttenteEssai> LAttente(Creer<TAttenteEssai>());
  int32_t LNumero = ImageS->GetGestionnaireReponses()->EnregistrerAbonne(IPtr<IAbonneReponseServiceInvocable>(LAttente.get()));
  size_t LAller = Liaison->Aller->Messages.size(), LRetour = Liaison->Retour->Messages.size();
  ImageS->InterrompreAttente(ImageS->GetIdentifiant(), S->GetIdentifiant(), LNumero, 0, "Délai d'attente dépassé.");
  // Out to the server flagged to come back, back without the flag.
  ASSERT_EQ(Liaison->Aller->Messages.size(), LAller + 1);
  EXPECT_EQ(Liaison->Aller->Messages.back().Drapeaux, AutorisationReponse | AutorisationRenvoiReponse);
  ASSERT_EQ(Liaison->Retour->Messages.size(), LRetour + 1);
  EXPECT_EQ(Liaison->Retour->Messages.back().Drapeaux, AutorisationReponse);
  EXPECT_EQ(Liaison->Retour->Messages.back().Cible, ImageS->GetIdentifiant());
  EXPECT_EQ(LAttente->Vus, (std::vector<std::string>{"EInterruptionAttenteReponse: Délai d'attente dépassé."}));
  EXPECT_TRUE(ImageS->GetGestionnaireReponses()->EstVide());
}

TEST_F(Declarations, UnPairQuiNeDeclareRienEstRepresenteParSonIdentifiantEtPartAvecSonCanal)
{
  TInterlocuteur* C = Nouveau("C");
  IPtr<TCanalEssai> LCanal(Creer<TCanalEssai>());
  IPtr<IIntermediaire> LParCanal(static_cast<IIntermediaire*>(LCanal.get()));
  TGUID LPair = TGUID::Nouveau();
  C->TransmettreMessage(LParCanal, LPair, IdCibleDeclarationsInterlocuteurs, 0, AutorisationsDeclarationConnectes,
                        C->DeclarationPairSeul(LPair));
  TInterlocuteur* LImage = CibleDe(C, LPair);
  ASSERT_NE(LImage, nullptr);
  EXPECT_TRUE(LImage->EstImage());
  EXPECT_EQ(LImage->GetIdInterlocuteurOrig(), LPair);
  EXPECT_EQ(IntermediaireDe(C, LPair), LParCanal.get());
  // The channel closes: everything reached through it goes, nothing is declared back to it.
  size_t LEnvoyes = LCanal->Messages.size();
  C->RetirerInterlocuteursConnectesPar(LParCanal.get());
  EXPECT_EQ(CibleDe(C, LPair), nullptr);
  EXPECT_EQ(C->NombreRoutes(), 1u);
  EXPECT_EQ(LCanal->Messages.size(), LEnvoyes);
  EXPECT_TRUE(C->GetInterlocuteursConnectes().empty());
}

TEST_F(AppelsParLeReseau, LeSecretDeSessionVaAuBoutProcheDuDernierCanalVersLeServeur)
{
  // The image's itinerary toward the server: the server, both ends of the channel, the console.
  TypeInfoItineraire LItineraire = ImageS->GetItineraire(S->GetIdentifiant());
  ASSERT_EQ(LItineraire.size(), 4u);
  EXPECT_EQ(LItineraire[3].IDInterlocuteur, C->GetIdentifiant());
  ActiverChiffrementCanal(ImageS, TBytes{7, 7, 7});
  EXPECT_EQ(Liaison->Aller->DonneesRecues, (std::vector<TBytes>{{7, 7, 7}}));
  EXPECT_TRUE(Liaison->Retour->DonneesRecues.empty());
}
