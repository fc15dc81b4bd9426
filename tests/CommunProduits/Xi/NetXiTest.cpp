#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/ContexteSerialisation.h"
#include "tests/CommunProduits/Xi/FixturesNetXi.h"

namespace
{
TBytes Concat(std::initializer_list<TBytes> AParties)
{
  TBytes L;
  for (const TBytes& p : AParties)
    L.insert(L.end(), p.begin(), p.end());
  return L;
}

TBytes Chaine(const std::string& s)
{
  TBytes L = Octets({static_cast<uint32_t>(s.size())});
  L.insert(L.end(), s.begin(), s.end());
  return L;
}

// The stored record of the fixture's serializer.
TBytes Enregistrement(uint32_t AIdent, const std::string& ANom, int32_t AValeur)
{
  return Concat({Octets({AIdent}), Chaine(ANom), Octets({static_cast<uint32_t>(AValeur)})});
}

const TBytes ArTi = {0x41, 0x72, 0x54, 0x69};
const TBytes AnEc = {0x41, 0x6E, 0x45, 0x63};

// Messages of a result and of all its descendants, depth first.
std::vector<std::string> Messages(const IPtr<IResultat>& R)
{
  std::vector<std::string> L{R->GetMessage()};
  for (const IPtr<IResultat>& s : R->GetTousSousResultats())
    L.push_back(s->GetMessage());
  return L;
}

template <class E, class F>
IPtr<IResultat> ResultatLeve(F AAction)
{
  try {
    AAction();
  } catch (const E& e) {
    return e.Resultat();
  }
  ADD_FAILURE() << "nothing raised";
  return nullptr;
}

// Records what the database object is told.
class TBaseDonneesTest : public TObjetInterfacable, public IInfosNetBase
{
  VN_CLASSE(TBaseDonneesTest, TObjetInterfacable, IInfosNetBase)
public:
  TBaseDonneesTest() : TObjetInterfacable(false) {}
  bool SansPersistanceXi() override { return false; }
  void SignalerAnomalieLecture(int32_t ACode) override { Anomalies.push_back(ACode); }
  bool IndicateurChargement() override { return false; }
  std::vector<int32_t> Anomalies;
};

class THookRefusSuppression : public THookXi
{
public:
  using THookXi::THookXi;
  bool PeutSupprimer(std::span<const uint32_t>, int32_t) override { return false; }
  THookXi* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(THookXi*) override {}
  void ValidationTransaction(THookXi*) override {}
};

class TChiffreurXor : public TObjetInterfacable, public IChiffreurBase
{
  VN_CLASSE(TChiffreurXor, TObjetInterfacable, IChiffreurBase)
public:
  TChiffreurXor() : TObjetInterfacable(true) {}
  TBytes Dechiffrer(const TBytes& A, IInterface*, TypeSensibiliteDonnees) override { return Xor(A); }
  TBytes Chiffrer(const TBytes& A, TypeSensibiliteDonnees) override { return Xor(A); }
  static TBytes Xor(TBytes A)
  {
    for (uint8_t& o : A)
      o ^= 0x5A;
    return A;
  }
};
}  // namespace

TEST(FluxTableXi, TableVideEnHuitOctets)
{
  TGardeNetArticles T;
  T.Xi()->SetIdentMax(41);
  EXPECT_EQ(T.Ecrire(), Octets({41, 0}));
}

TEST(FluxTableXi, EntreesDansLOrdreDesIdentifiants)
{
  TGardeNetArticles T;
  T.Ajouter(7, "b", -1);
  T.Ajouter(3, "a", 5);
  EXPECT_EQ(T.Ecrire(), Concat({Octets({7, 2}), ArTi, Enregistrement(3, "a", 5), ArTi, Enregistrement(7, "b", -1)}));
}

TEST(FluxTableXi, ConversionsEchoueesEtIdentifiantsLocauxEcriventUnMarqueurChacun)
{
  TGardeNetArticles T;
  T.Ajouter(1, "!un");
  T.Ajouter(2, "!deux");
  T.Ajouter(cIdentLocalMin + 1, "local");
  IPtr<IResultat> R = ResultatLeve<EExceptionSerializationNetDonnee>([&] { T.Ecrire(); });
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  EXPECT_THROW(T.Net->Serialiser(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>()), EExceptionSerializationNetDonnee);
  EXPECT_EQ(LFlux.Bytes(), Concat({Octets({2, 3}), AnEc, AnEc, AnEc}));
  ASSERT_TRUE(R);
  EXPECT_EQ(Messages(R),
            (std::vector<std::string>{"Erreur de sérialisation NetDonnee Articles", "Erreur écriture données de la table Articles",
                                      "Exception = invalide !un", "Exception = invalide !deux", "Article local pour TXiArticlesNet"}));
}

TEST(FluxTableXi, AllerRetour)
{
  TGardeNetArticles T;
  T.Ajouter(3, "a", 5);
  T.Ajouter(9, "b", 6);
  T.Xi()->SetIdentMax(20);
  TBytes LOctets = T.Ecrire();

  TGardeNetArticles L;
  L.Lire(LOctets);
  ASSERT_EQ(L.Xi()->NombreArticles(), 2);
  TypeArticleNet b = L.Xi()->Lu(L.Xi()->NumeroDIdent(9));
  EXPECT_EQ(b.Nom, "b");
  EXPECT_EQ(b.Valeur, 6);
  EXPECT_EQ(L.Xi()->IdentMax(), 20u);
  EXPECT_EQ(L.Ecrire(), LOctets);
}

TEST(FluxTableXi, LIdentifiantMaximumCouvreLesArticlesLus)
{
  TGardeNetArticles L;
  L.Lire(Concat({Octets({2, 1}), ArTi, Enregistrement(30, "x", 0)}));
  EXPECT_EQ(L.Xi()->IdentMax(), 30u);
  // A header of 0 never lowers what the table already gave out.
  L.Lire(Octets({0, 0}));
  EXPECT_EQ(L.Xi()->IdentMax(), 30u);
}

TEST(FluxTableXi, TableDejaRemplie)
{
  TGardeNetArticles L;
  L.Ajouter(1, "a");
  EXPECT_NO_THROW(L.Lire(Octets({5, 0})));
  IPtr<IResultat> R = ResultatLeve<EExceptionLectureFichier>([&] { L.Lire(Octets({5, 1})); });
  EXPECT_EQ(R->GetMessage(), "Lecture table contenant des articles Articles");
}

TEST(FluxTableXi, MarqueurInconnuLeveAussitot)
{
  TGardeNetArticles L;
  IPtr<IResultat> R = ResultatLeve<EExceptionLectureFichier>([&] { L.Lire(Concat({Octets({0, 1, 0x12345678})})); });
  EXPECT_EQ(R->GetMessage(), "Articles - Canary article non vérifié (décalage ?)");
  // A stored record cut short says why.
  R = ResultatLeve<EExceptionLectureFichier>([&] { L.Lire(Concat({Octets({0, 1}), ArTi, Octets({1, 50})})); });
  EXPECT_FALSE(R->GetMessage().empty());
  EXPECT_EQ(L.Xi()->NombreArticles(), 0);
}

TEST(FluxTableXi, EntreesNonEcritesIgnoreesEtEnErreur)
{
  TBaseDonneesTest LBaseDonnees;
  TGardeNetArticles L(nullptr, &LBaseDonnees);
  TBytes LOctets = Concat({Octets({9, 5}), AnEc, ArTi, Enregistrement(1, "ignorer", 0), ArTi, Enregistrement(0, "sans", 0), ArTi,
                           Enregistrement(2, "erreur2", 0), ArTi, Enregistrement(3, "bon", 0)});
  IPtr<IResultat> R = ResultatLeve<EExceptionDeserializationNetDonnee>([&] { L.Lire(LOctets); });
  EXPECT_EQ(
    Messages(R),
    (std::vector<std::string>{"Erreur de désérialisation NetDonnee Articles", "LireDonnee Articles : Erreur chargement",
                              "Articles - Article non écrit", "LireArticle Articles : Erreur de convertion",
                              "LireArticle Articles : Ident = 0", "LireArticle Articles : Erreur de convertion", "conversion de erreur2"}));
  EXPECT_EQ(LBaseDonnees.Anomalies, std::vector<int32_t>{cAnomalieArticleNonEcrit});
  // The article converted with an error is kept; the ignored one and the one without identifier are not.
  EXPECT_EQ(L.Xi()->NombreArticles(), 2);
  EXPECT_NE(L.Xi()->NumeroDIdent(2), 0u);
  EXPECT_EQ(L.Xi()->NumeroDIdent(1), 0u);
}

TEST(FluxTableXi, ArticleRefuseParUnIndex)
{
  TGardeNetArticles L;
  // RendreAcceptable renames the duplicate: the second is added as "a_dupl".
  L.Lire(Concat({Octets({0, 2}), ArTi, Enregistrement(1, "a", 0), ArTi, Enregistrement(2, "a", 0)}));
  EXPECT_EQ(L.Xi()->Lu(L.Xi()->NumeroDIdent(2)).Nom, "a_dupl");
}

TEST(FluxTableXi, MilleErreursAuPlusParTable)
{
  for (uint32_t n : {1000u, 1003u}) {
    TBytes LOctets = Octets({0, n});
    for (uint32_t i = 0; i < n; ++i)
      LOctets.insert(LOctets.end(), AnEc.begin(), AnEc.end());
    TGardeNetArticles L;
    IPtr<IResultat> R = ResultatLeve<EExceptionDeserializationNetDonnee>([&] { L.Lire(LOctets); });
    ASSERT_EQ(R->GetNombreSousResultats(), 1);
    EXPECT_EQ(R->GetSousResultats()[0]->GetNombreSousResultats(), 1000) << n;
  }
}

TEST(FluxTableXi, EnvoiPartielUneEntreeParIdentifiantCollecte)
{
  TGardeNetArticles T;
  uint32_t a = T.Ajouter(4, "a");
  T.Ajouter(5, "b");
  uint32_t c = T.Ajouter(6, "c");
  T.Net->SetEnvoiPartiel(true);
  TypeArticleNet LModifie{6, "c2", 1};
  T.Net->ModifierArticle(c, &LModifie);
  (void)T.Net->Xi()->SupprimerAvecControle(std::vector<uint32_t>{a}, 0);  // goes through the persistence
  // The identifier of the deleted article was collected before its deletion.
  T.Net->EnsembleEnvoiPartiel().Inclure(4);
  TBytes LOctets = T.Ecrire();
  EXPECT_EQ(LOctets, Concat({Octets({6, 2}), AnEc, ArTi, Enregistrement(6, "c2", 1)}));
  T.Net->SetEnvoiPartiel(false);
  EXPECT_EQ(T.Net->EnsembleEnvoiPartiel().Count(), 0);
}

TEST(FluxTableXi, TableChiffree)
{
  IPtr<IChiffreurBase> LChiffreur(Creer<TChiffreurXor>());
  TGardeNetArticles T(LChiffreur);
  T.Ajouter(3, "a", 5);
  TBytes LEnClair = Enregistrement(3, "a", 5);
  TBytes LOctets = T.Ecrire();
  EXPECT_EQ(LOctets, Concat({Octets({3, 1}), ArTi, Octets({static_cast<uint32_t>(LEnClair.size())}), TChiffreurXor::Xor(LEnClair)}));
  TGardeNetArticles L(LChiffreur);
  L.Lire(LOctets);
  EXPECT_EQ(L.Xi()->Lu(L.Xi()->NumeroDIdent(3)).Nom, "a");

  TGardeNetArticles LSimple;
  EXPECT_EQ(LSimple.Net->InfosArticle().PersistanceChiffree, false);
}

// ---- Persistence ------------------------------------------------------------------------

TEST(PersistanceTableXi, CreationEtModification)
{
  TGardeNetArticles T;
  T.Xi()->SetIdentMax(10);
  TypeArticleNet LNouveau{0, "a", 1};
  uint32_t n = T.Net->CreerArticle(&LNouveau);
  EXPECT_EQ(LNouveau.Ident, 11u);
  EXPECT_EQ(T.Xi()->IdentMax(), 11u);
  EXPECT_EQ(T.Xi()->Lu(n).Nom, "a");

  TypeArticleNet LDouble{0, "a", 2};
  try {
    T.Net->CreerArticle(&LDouble);
    FAIL();
  } catch (const EResultatAnnulation& e) {
    auto* R = dynamic_cast<TResultatBaseCreationImpossible*>(e.Resultat().get());
    ASSERT_NE(R, nullptr);
    EXPECT_FALSE(R->InfosIndex.empty());
    EXPECT_EQ(R->Table, T.Net.get());
  }
  TypeArticleNet LAutreIdent{99, "z", 0};
  EXPECT_THROW(T.Net->ModifierArticle(n, &LAutreIdent), EResultat);
  EXPECT_EQ(T.Xi()->Lu(n).Nom, "a");
}

TEST(PersistanceTableXi, SuppressionArreteeParLeControleOuRefusee)
{
  TGardeNetArticles T;
  uint32_t n = T.Ajouter(1, "a");
  T.Net->LeverAvantSuppression = true;
  std::vector<uint32_t> LNumeros{n};
  EXPECT_THROW(T.Net->EffacerArticles(LNumeros), Exception);
  EXPECT_TRUE(T.Xi()->ArticleExiste(n));
  EXPECT_THROW((void)T.Xi()->SupprimerAvecControle(LNumeros, 0), Exception);
  EXPECT_TRUE(T.Xi()->ArticleExiste(n));

  T.Net->LeverAvantSuppression = false;
  auto* LHook = new THookRefusSuppression(T.Xi());
  T.Xi()->AjouterHook(LHook);
  try {
    T.Net->EffacerArticles(LNumeros);
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message, "Suppression impossible");
  }
  EXPECT_TRUE(T.Xi()->ArticleExiste(n));
  EXPECT_FALSE(T.Xi()->SupprimerAvecControle(LNumeros, 0));
  T.Xi()->RetirerHook(LHook);
  delete LHook;

  T.Net->Journal.clear();
  T.Net->EffacerArticles(LNumeros);
  EXPECT_FALSE(T.Xi()->ArticleExiste(n));
  EXPECT_EQ(T.Net->Journal, (std::vector<std::string>{"AvantSuppression", "ApresSuppression"}));
}

// ---- Verification report ----------------------------------------------------------------

TEST(RapportVerificationListeNumeros, EnvoyeParIdentifiants)
{
  TGardeNetArticles T;
  uint32_t a = T.Ajouter(4, "a");
  uint32_t b = T.Ajouter(8, "b");
  TRapportVerificationListeNumeros LRapport;
  LRapport.Table = T.Net.get();
  LRapport.Numeros = {b, a, 0};
  TBytesStream LFlux;
  TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
  LRapport.Serialiser(LEcrivain.CommeFormatter(), FormatSerialisation<TFSTout>());
  EXPECT_EQ(LFlux.Bytes(), Concat({Chaine("Articles"), Octets({3, 8, 4, 0})}));

  TBytesStream LLecture(LFlux.Bytes());
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LLecture, false);
  IPtr<IContexteSerialisation> LContexte(Creer<TContexteSerialisation>());
  LContexte->SetObjet("Articles", T.Net.get());
  LLecteur.SetContexte(LContexte);
  TRapportVerificationListeNumeros LLu;
  LLu.Deserialiser(LLecteur.CommeFormatter(), FormatSerialisation<TFSTout>());
  EXPECT_EQ(LLu.Table, T.Net.get());
  EXPECT_EQ(LLu.Numeros, (std::vector<uint32_t>{b, a, 0}));

  LLu.Numeros.push_back(a);
  LLu.Numeros.push_back(9999);
  LLu.Consolider();
  EXPECT_EQ(LLu.Numeros, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));

  // An identifier without article, and a name that is no table.
  TBytesStream LInconnu(Concat({Chaine("Articles"), Octets({1, 77})}));
  TBinaryFormatter LLecteur2(&TEncoding::UTF8(), &LInconnu, false);
  LLecteur2.SetContexte(LContexte);
  EXPECT_THROW(LLu.Deserialiser(LLecteur2.CommeFormatter(), FormatSerialisation<TFSTout>()), EExceptionArticleInexistant);
  LContexte->SetObjet("Autre", &LLu);
  TBytesStream LAutre(Concat({Chaine("Autre"), Octets({0})}));
  TBinaryFormatter LLecteur3(&TEncoding::UTF8(), &LAutre, false);
  LLecteur3.SetContexte(LContexte);
  EXPECT_THROW(LLu.Deserialiser(LLecteur3.CommeFormatter(), FormatSerialisation<TFSTout>()), EExceptionLectureStream);
}
