/*
 * Checks that dynamic options written to an XML stream by one group of wrappers are read back
 * unchanged into another. Each test builds fresh groups of six sets, inverts a Boolean in some of
 * them to make a visible difference, builds the stream and compares the options as text. The tests
 * cover the form of the stream, the matching of elements to wrappers by name, two wrappers sharing
 * a name, and refused input that must leave the values as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// The six sets of a product server, freed with the test.
struct TJeuxServeur
{
  // The factory hands over raw pointers, and this struct is their one owner: a copy of the struct
  // would free them twice.
  TJeuxServeur() : Wrappers(CreerOptionsWrappersServeurBrevane()) {}
  ~TJeuxServeur()
  {
    for (TOptionsWrapper* w : Wrappers)
      TObject::Detruire(w);
  }
  std::vector<TOptionsWrapper*> Wrappers;
};

// Every option's text, set by set.
std::vector<std::string> Valeurs(const std::vector<TOptionsWrapper*>& AWrappers)
{
  std::vector<std::string> L;
  for (TOptionsWrapper* w : AWrappers) {
    // The tree is rebuilt from the record before it is read, so the texts show what the record
    // holds and not an edit still pending in the tree.
    w->Reinitialiser();
    for (int32_t i = 0; i < w->NombreOptions(); ++i)
      L.push_back(w->GetNom() + "/" + w->NomOption(i) + "=" + w->ValeurOptionEnTexte(i));
  }
  return L;
}

// The first Boolean option of the wrapper, inverted in its tree (no dialog for a Boolean).
std::string InverserPremierBooleen(TOptionsWrapper& AWrapper)
{
  AWrapper.Reinitialiser();
  for (int32_t i = 0; i < AWrapper.NombreOptions(); ++i) {
    std::string LChemin;
    TypeValeurProp LValeur;
    AWrapper.GetOption(i, LChemin, LValeur);
    if (LValeur.TypeProp == tvBoolean) {
      (void)AWrapper.ModifierOption(i, nullptr);
      return LChemin;
    }
  }
  // An empty path tells the caller that the set has no Boolean option.
  return {};
}

std::string ValeurDe(TOptionsWrapper& AWrapper, const std::string& AChemin)
{
  for (int32_t i = 0; i < AWrapper.NombreOptions(); ++i)
    if (AWrapper.NomOption(i) == AChemin)
      return AWrapper.ValeurOptionEnTexte(i);
  // "?" stands for a path that is not found, so a comparison with "TRUE" or "FALSE" fails instead
  // of passing by chance.
  return "?";
}
}  // namespace

TEST(FluxOptionsDynamiques, ConstruitEtRelu)
{
  // LRecu is never edited: it can equal LEmis at the end only if the inverted Boolean travelled
  // through the stream.
  TJeuxServeur LEmis, LRecu;
  ASSERT_EQ(LEmis.Wrappers.size(), 6u);
  const std::string LChemin = InverserPremierBooleen(*LEmis.Wrappers[0]);
  ASSERT_FALSE(LChemin.empty());
  const std::string LFlux = ConstruireFluxOptionsDynamiques(LEmis.Wrappers);
  // The record took the edited tree before it was written: rebuilt from it, the change stays.
  LEmis.Wrappers[0]->Reinitialiser();
  EXPECT_EQ(ValeurDe(*LEmis.Wrappers[0], LChemin), "TRUE");
  TDocumentXml LDocument = LireXmlTexte(LFlux);
  EXPECT_EQ(NomNoeud(LDocument.Racine()), "root");
  std::vector<xmlNode*> LJeux = TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "*");
  ASSERT_EQ(LJeux.size(), 6u);
  for (size_t i = 0; i < LJeux.size(); ++i) {
    EXPECT_EQ(NomNoeud(LJeux[i]), "optionsdyn");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(LJeux[i], "nom"), LEmis.Wrappers[i]->GetNom()) << "in the wrappers' order";
  }
  LireFluxOptionsDynamiques(LFlux, LRecu.Wrappers);
  EXPECT_EQ(Valeurs(LRecu.Wrappers), Valeurs(LEmis.Wrappers));
}

TEST(FluxOptionsDynamiques, LesElementsSeJoignentParNomEtLeDernierJeuNonEnvoyeGardeSaCopie)
{
  TJeuxServeur LEmis, LRecu, LNeuf;
  (void)InverserPremierBooleen(*LEmis.Wrappers[0]);
  (void)InverserPremierBooleen(*LEmis.Wrappers[5]);
  TDocumentXml LDocument = LireXmlTexte(ConstruireFluxOptionsDynamiques(LEmis.Wrappers));
  // The elements in the reverse order, the BREVANE set left out, and a set nobody has.
  TDocumentXml LInverse = TXMLUtils::NouveauDocumentAvecRacine("root");
  std::vector<xmlNode*> LJeux = TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "*");
  xmlNode* LInconnu = TXMLUtils::AjouterNoeudFils(LInverse.Racine(), "optionsdyn");
  TXMLUtils::AffecterAttribut(LInconnu, "nom", "Options Inconnues");
  for (auto it = LJeux.rbegin(); it != LJeux.rend(); ++it)
    if (TXMLUtils::ValeurAttribut(*it, "nom") != LEmis.Wrappers[5]->GetNom())
      TXMLUtils::AjouterNoeudFils(LInverse.Racine(), TNoeudXmlDetache(xmlDocCopyNode(*it, LInverse.Get(), 1)));
  LireFluxOptionsDynamiques(TXMLUtils::DocumentEnChaine(LInverse.Get(), false), LRecu.Wrappers);
  std::vector<std::string> LAttendu = Valeurs(LEmis.Wrappers), LLu = Valeurs(LRecu.Wrappers), LZero = Valeurs(LNeuf.Wrappers);
  // Valeurs lists set by set and the set at index 5 comes last, so its first line is the total
  // less its own count. With 100 lines and 8 options in that set, the comparison splits at 92.
  const size_t LDebutBrevane = LAttendu.size() - static_cast<size_t>(LEmis.Wrappers[5]->NombreOptions());
  EXPECT_TRUE(std::equal(LLu.begin(), LLu.begin() + LDebutBrevane, LAttendu.begin())) << "matched by name";
  EXPECT_TRUE(std::equal(LLu.begin() + LDebutBrevane, LLu.end(), LZero.begin() + LDebutBrevane)) << "the set not sent keeps its copy";
}

TEST(FluxOptionsDynamiques, DeuxWrappersDuMemeNomSeulLePremierLit)
{
  TJeuxServeur LEmis;
  const std::string LChemin = InverserPremierBooleen(*LEmis.Wrappers[0]);
  const std::string LFlux = ConstruireFluxOptionsDynamiques({LEmis.Wrappers[0]});
  TJeuxServeur LA, LB;
  // Both wrappers answer to the one element sent. The first takes it and reads TRUE, while the
  // second keeps the FALSE it had before the inversion.
  LireFluxOptionsDynamiques(LFlux, {LA.Wrappers[0], LB.Wrappers[0]});
  EXPECT_EQ(ValeurDe(*LA.Wrappers[0], LChemin), "TRUE");
  EXPECT_EQ(ValeurDe(*LB.Wrappers[0], LChemin), "FALSE");
}

TEST(FluxOptionsDynamiques, UnFluxRefuseNeChangeAucunJeu)
{
  TJeuxServeur LJeux, LNeuf;
  const std::vector<std::string> LAvant = Valeurs(LNeuf.Wrappers);
  // A valid stream on its own. Followed by the maximum size in spaces it is still well-formed XML,
  // but longer than the limit by its own length, so size is the ground for refusal.
  const std::string LJeu = ConstruireFluxOptionsDynamiques({LJeux.Wrappers[0]});
  struct
  {
    std::string Flux;
    const char* Raison;
  } LCas[] = {
    {"", "Les options du serveur n'ont pas pu être lues"},
    {"pas du xml", "Les options du serveur n'ont pas pu être lues"},
    {"<!DOCTYPE root [<!ENTITY e \"x\">]><root>&e;</root>", "Les options du serveur n'ont pas pu être lues"},
    {LJeu + std::string(TailleMaxFluxOptionsDynamiques, ' '), "dépassent la taille admise"},
  };
  for (const auto& c : LCas) {
    try {
      // The same LJeux serves all four cases, so a value changed by one refused stream would also
      // show in the cases after it.
      LireFluxOptionsDynamiques(c.Flux, LJeux.Wrappers);
      ADD_FAILURE() << c.Raison;
    } catch (const Exception& E) {
      EXPECT_NE(E.Message.find(c.Raison), std::string::npos) << E.Message;
    }
    EXPECT_EQ(Valeurs(LJeux.Wrappers), LAvant) << c.Raison;
  }
}
