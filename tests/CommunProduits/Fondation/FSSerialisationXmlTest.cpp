#include "CommunProduits/Fondation/FSSerialisationXml.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"

namespace
{
class TEvenementEssai : public TObjetInterfacable, public IFSSerialisableXml
{
  VN_CLASSE(TEvenementEssai, TObjetInterfacable, IFSSerialisableXml, IAvecMetaInfoClasse)
public:
  TEvenementEssai() = default;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseStatique()); }
  void SerialiserDansXml(xmlNode* AElement) override
  {
    PoserAttribut(AElement, "code", std::to_string(Code));
    AjouterElement(AElement, "Libelle", Libelle);
  }
  void DeserialiserDepuisXml(const xmlNode* AElement) override
  {
    Code = std::stoi(ValeurAttribut(AElement, "code"));
    Libelle = TexteElementFils(AElement, "Libelle");
  }
  int Code = 0;
  std::string Libelle;
};

// Known to the registry but not writable to XML.
class TSansXml : public TObjetInterfacable, public IAvecMetaInfoClasse
{
  VN_CLASSE(TSansXml, TObjetInterfacable, IAvecMetaInfoClasse)
public:
  TSansXml() = default;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&ClasseStatique()); }
};

class TInstanciateurEssai : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurEssai, TCustomInstanciateur)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override { return Classe()->Creer(); }
};

template <class C>
void Declarer()
{
  IPtr<IMetaInfoClasse> LRecord = TSingletonMetaInfo::GetMetaInfoClasse(&C::ClasseStatique());
  IPtr<IInstanciateur> LInstanciateur(Creer<TInstanciateurEssai>(&C::ClasseStatique()));
  LRecord->AjouterInterfaceDeleguee(IInstanciateur::IID, Comme<IAvecConteneur>(LInstanciateur));
}

class FSSerialisationXml : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Declarer<TEvenementEssai>();
    Declarer<TSansXml>();
    FRacine = PoserRacine(FDoc.Get(), "Journal");
  }
  void TearDown() override { TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce); }
  TDocumentXml FDoc = TDocumentXml::Nouveau();
  xmlNode* FRacine = nullptr;
};
}  // namespace

TEST_F(FSSerialisationXml, AllerRetourParLElement)
{
  IPtr<IInterface> LObjet(InterfaceDeBase(Creer<TEvenementEssai>()));
  TEvenementEssai* LEvenement = dynamic_cast<TEvenementEssai*>(Comme<IFSSerialisableXml>(LObjet).get());
  LEvenement->Code = 42;
  LEvenement->Libelle = "Connexion <refusée> & journalisée";
  xmlNode* LElement = AjouterElement(FRacine, "Evenement");
  TFSSerialisationXml::SerialiserDansXml(LElement, LObjet.get());
  EXPECT_EQ(ValeurAttribut(LElement, AttributMetaInfo), LEvenement->GetMetaInfoClasse()->GetNom());

  // Through the text, as the journal keeps it.
  TDocumentXml LRelu = LireXmlTexte(SerialiserXml(FDoc.Get()));
  IPtr<IInterface> LCopie = TFSSerialisationXml::DeserialiserDepuisXml(PremierElementFils(LRelu.Racine()));
  ASSERT_TRUE(LCopie);
  auto* LLu = dynamic_cast<TEvenementEssai*>(Comme<IFSSerialisableXml>(LCopie).get());
  ASSERT_NE(LLu, nullptr);
  EXPECT_NE(LLu, LEvenement);
  EXPECT_EQ(LLu->Code, 42);
  EXPECT_EQ(LLu->Libelle, "Connexion <refusée> & journalisée");
}

TEST_F(FSSerialisationXml, NilEtElementSansNom)
{
  xmlNode* LElement = AjouterElement(FRacine, "Evenement");
  TFSSerialisationXml::SerialiserDansXml(LElement, nullptr);
  EXPECT_EQ(SerialiserNoeud(LElement), "<Evenement/>");
  EXPECT_FALSE(TFSSerialisationXml::DeserialiserDepuisXml(LElement));
  PoserAttribut(LElement, AttributMetaInfo, "");
  EXPECT_FALSE(TFSSerialisationXml::DeserialiserDepuisXml(LElement));
}

TEST_F(FSSerialisationXml, NomInconnuOuInterfaceAbsente)
{
  xmlNode* LElement = AjouterElement(FRacine, "Evenement");
  PoserAttribut(LElement, AttributMetaInfo, "TClasseAbsente");
  try {
    TFSSerialisationXml::DeserialiserDepuisXml(LElement);
    ADD_FAILURE() << "lu";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Meta info inconnue TClasseAbsente");
  }

  PoserAttribut(LElement, AttributMetaInfo, "TSansXml");
  EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(LElement), EIntfCastError);
  IPtr<IInterface> LSansXml(InterfaceDeBase(Creer<TSansXml>()));
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(LElement, LSansXml.get()), EIntfCastError);
  IPtr<IInterface> LSansMetaInfo(InterfaceDeBase(Creer<TObjetInterfacable>()));
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(LElement, LSansMetaInfo.get()), EIntfCastError);
}
