/*
 * Builds a client/server table of three-field articles, the base that holds it and the stream that
 * writes and reads it. On writing, ConvertirAvantEcriture copies an article into a record, which
 * TSerialiseurArticleNet sends field by field; reading runs the other way and ends in
 * ConvertirApresLecture. TGardeNetArticles creates base and stream together and turns the table
 * into bytes and back in memory. Journal records the deletion hooks, so a test can check that they
 * ran.
 */
#pragma once
// A client/server table of articles, its base and its table stream, for the tests of the stream
// (also used by the fuzz target and the benchmark).

#include <cstring>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Xi/NetXi.h"
#include "CommunProduits/Xi/Xi.h"

struct TypeArticleNet
{
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Valeur = 0;
};
VN_RECORD(TypeArticleNet, VN_CHAMP(Ident), VN_CHAMP(Nom), VN_CHAMP(Valeur));

using TXiArticlesNetBase = TXi<TypeArticleNet, TXiClientServeur_>;
class TXiArticlesNet : public TXiArticlesNetBase
{
  VN_CLASSE(TXiArticlesNet, TXiArticlesNetBase)
public:
  TXiArticlesNet()
  {
    DefinirIdentifiant(offsetof(TypeArticleNet, Ident), CreerIndex(false, {"Ident"}, ""));
    ParNom = CreerIndex(true, {"Nom"}, "");
  }
  TIndexComparaison<TypeArticleNet>* ParNom;
  TypeArticleNet Lu(uint32_t n)
  {
    TypeArticleNet a;
    (void)LireArticle(n, a);
    return a;
  }
};

class TBaseArticlesNet : public TBaseXi
{
  VN_CLASSE(TBaseArticlesNet, TBaseXi)
public:
  // Null until CreerTables has run; the constructor of TNetArticles reads it, so the tables have
  // to exist before the stream is created.
  TXiArticlesNet* Articles = nullptr;

protected:
  void CreerTables() override
  {
    Articles = Creer<TXiArticlesNet>();
    AjouterTable(Articles);
  }
};

// The stored record: the three fields, written one by one.
class TSerialiseurArticleNet : public TObjetInterfacable, public ISerialiseurArticle
{
  VN_CLASSE(TSerialiseurArticleNet, TObjetInterfacable, ISerialiseurArticle)
public:
  TSerialiseurArticleNet() : TObjetInterfacable(true) {}
  TypeArticleNet Enregistrement;
  TDescripteurClasseArticle Descripteur;
  // The same record and descriptor serve each call, whatever the class name: the next article
  // overwrites the previous one, and LibererDescripteur has nothing to free.
  TDescripteurClasseArticle* DescripteurClasse(const std::string&) override
  {
    Descripteur.Enregistrement = &Enregistrement;
    return &Descripteur;
  }
  void LibererDescripteur(TDescripteurClasseArticle*) override {}
  void ReinitialiserEnregistrement(void* AEnregistrement) override { *static_cast<TypeArticleNet*>(AEnregistrement) = {}; }
  // Writes in the order Ident, Nom, Valeur; LireEnregistrement has to read the same types in the
  // same order, as nothing written here names the fields.
  void EcrireEnregistrement(TDescripteurClasseArticle* D, IFormatter* F, TypeClasseFormatSerialisation) override
  {
    auto* e = static_cast<TypeArticleNet*>(D->Enregistrement);
    F->EcrireCardinal(e->Ident);
    F->EcrireChaine(e->Nom);
    F->EcrireInteger(e->Valeur);
  }
  void LireEnregistrement(TDescripteurClasseArticle* D, IFormatter* F, TypeClasseFormatSerialisation) override
  {
    auto* e = static_cast<TypeArticleNet*>(D->Enregistrement);
    e->Ident = F->LireCardinal();
    e->Nom = F->LireChaine();
    e->Valeur = F->LireInteger();
  }
};

class TResultatIgnorer : public TResultat, public IArticleAIgnorer
{
  VN_CLASSE(TResultatIgnorer, TResultat, IArticleAIgnorer)
};

// Names steer the conversions: "!…" cannot be written, "ignorer" is dropped on reading,
// "erreur…" converts with an error.
class TNetArticles : public TNetXi
{
  VN_CLASSE(TNetArticles, TNetXi)
public:
  TNetArticles(TObject* AProprietaire, TBaseArticlesNet* ABase, IPtr<IChiffreurBase> AChiffreur = nullptr)
      : TNetXi(AProprietaire, ABase, ABase->Articles, "Articles", nullptr, {1, 0}, sizeof(TypeArticleNet), false, AChiffreur,
               AChiffreur != nullptr, SD_Normale)
  {}
  std::vector<std::string> Journal;
  bool LeverAvantSuppression = false;

  IPtr<ISerialiseurArticle> CreerSerialiseurArticle(const TypeInfosArticle&) override
  {
    return IPtr<ISerialiseurArticle>(Creer<TSerialiseurArticleNet>());
  }
  // An ignored article returns before the copy, so AArticle stays untouched. An article with an
  // error is still copied: "erreur1" gives both an error in R and a filled article.
  void ConvertirApresLecture(IPtr<IResultat>& R, void* AEnregistrement, void* AArticle, bool) override
  {
    auto* e = static_cast<TypeArticleNet*>(AEnregistrement);
    if (e->Nom == "ignorer") {
      R = IPtr<IResultat>(static_cast<TResultat*>(Creer<TResultatIgnorer>()));
      return;
    }
    if (e->Nom.starts_with("erreur"))
      R = IPtr<IErreur>(Creer<TErreur>("conversion de " + e->Nom));
    *static_cast<TypeArticleNet*>(AArticle) = *e;
  }
  // Refuses by throwing, before anything is copied to the record; the result parameter is left
  // alone.
  void ConvertirAvantEcriture(IPtr<IResultat>&, const void* AArticle, void* AEnregistrement, bool, uint32_t) override
  {
    auto* a = static_cast<const TypeArticleNet*>(AArticle);
    if (a->Nom.starts_with("!"))
      throw Exception("invalide " + a->Nom);
    *static_cast<TypeArticleNet*>(AEnregistrement) = *a;
  }
  void SurCreationArticle(uint32_t n) override { Noter(n); }
  void SurModificationArticle(uint32_t n) override { Noter(n); }
  void SurSuppressionArticles(std::span<const uint32_t> ANumeros) override
  {
    for (uint32_t n : ANumeros)
      Noter(n);
  }
  void AvantSuppressionArticles(std::span<const uint32_t>) override
  {
    // Logged before the throw, so a refused check still shows in Journal.
    Journal.push_back("AvantSuppression");
    if (LeverAvantSuppression)
      throw Exception("contrôle refusé");
  }
  void ApresSuppressionArticles(std::span<const uint32_t>) override { Journal.push_back("ApresSuppression"); }

private:
  // Creation, change and deletion all end here. Outside a partial sending nothing is collected;
  // the existence test comes first because the identifier is looked up from the number.
  void Noter(uint32_t n)
  {
    if (FEnvoiPartiel && Xi()->ArticleExiste(n))
      FEnsembleEnvoiPartiel.Inclure(Xi()->IdentDeNumero(n));
  }
};

// A base and its stream; the stream goes before the base that owns the table.
struct TGardeNetArticles
{
  explicit TGardeNetArticles(IPtr<IChiffreurBase> AChiffreur = nullptr, TObject* AProprietaire = nullptr)
      : Base(Creer<TBaseArticlesNet>()), Net(Creer<TNetArticles>(AProprietaire, Base.get(), AChiffreur))
  {}
  TXiArticlesNet* Xi() const { return Base->Articles; }
  uint32_t Ajouter(uint32_t AIdent, std::string ANom, int32_t AValeur = 0)
  {
    uint32_t n = Xi()->AjouterArticle(TypeArticleNet{AIdent, std::move(ANom), AValeur});
    // Keeps the table's highest identifier in step with those chosen by the test: with a maximum
    // of 4, adding 7 raises it to 7 unless 7 is a local identifier, and adding 3 leaves it.
    if (Xi()->IdentMax() < AIdent && !TXiClientServeur_::EstIdentLocal(AIdent))
      Xi()->SetIdentMax(AIdent);
    return n;
  }
  TBytes Ecrire()
  {
    TBytesStream LFlux;
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    Net->Serialiser(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>());
    return LFlux.Bytes();
  }
  void Lire(const TBytes& AOctets)
  {
    TBytesStream LFlux(AOctets);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    Net->Deserialiser(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>());
  }
  // Declaration order matters: Base is built first because Net takes its address, and members are
  // destroyed in reverse.
  TObjetPossede<TBaseArticlesNet> Base;
  TObjetPossede<TNetArticles> Net;
};

// Lays out each word on 4 bytes, lowest byte first: 0x01020304 gives 04 03 02 01.
inline TBytes Octets(std::initializer_list<uint32_t> AMots)
{
  TBytes LOctets;
  for (uint32_t m : AMots)
    for (int i = 0; i < 4; ++i)
      LOctets.push_back(static_cast<uint8_t>(m >> (8 * i)));
  return LOctets;
}
