// A result shown in a message box: the box's kind by the result, its text with the sub-results on
// lines of their own and escaped for HTML, a cancellation left unshown when asked.
#include "CommunProduits/Messagerie/AffichageResultat.h"

#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/Erreur.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
struct TAffichage
{
  std::string Texte, Titre;
  TypeGenreMessage Genre;
  TypeBoutonsMessage Boutons;
  bool AjusterLargeur;
  bool Attendre;
  TypeEmpilement Empilement;
  TypeOptionsMessage Options;
};

// Message handler that shows no window and records the arguments of each Afficher call, so that a
// test can compare what AfficherResultat asked for with what it expected.
class TMessagesEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl*, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override
  {
    Affichages.push_back({ATexte, ATitre, AGenre, ABoutons, AAjusterLargeur, AAttendre, AEmpilement, AOptions});
    // An answer unlike the 1 that AfficherResultat gives for a hidden cancellation, so a test can
    // tell the box's own answer passed through from a result given without any box.
    return 7;
  }
  // Records nothing: a result sent by this route would leave Affichages empty and fail the size
  // checks.
  int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                            TypeOptionsMessage) override
  {
    return 0;
  }
  bool EstInteractif() override { return true; }
  std::vector<TAffichage> Affichages;
};

// A result that is not an error. It covers the case where the box must be of kind gmAvertissement,
// whereas the IErreur cases expect gmInformation.
class TResultatTexte : public TResultat
{
  VN_CLASSE(TResultatTexte, TResultat)
public:
  explicit TResultatTexte(std::string AMessage) : FMessage(std::move(AMessage)) {}
  std::string GetMessage() override { return FMessage; }

private:
  std::string FMessage;
};

// The handler on the stack of the extension registry for the test's life.
class TInscription
{
public:
  explicit TInscription(const IPtr<TMessagesEssai>& AMessages)
      : FPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(AMessages.get())))
  {
    // the main thread's, where the service answers
    InitialiserFenetres(bfHeadless);
    // The registry entry is keyed by the interface of the stack, not by that of the handler, hence
    // the wrapping in FPile.
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
  }
  // The registry is reached through static calls, so an entry left behind would still hold this
  // test's handler when the next test runs.
  ~TInscription() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

private:
  IPtr<TPileGestionMessageSimple> FPile;
};

IPtr<IResultat> Erreur(const char* AMessage) { return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AMessage))); }

TEST(AffichageResultat, GenreTexteEtOptions)
{
  IPtr<TMessagesEssai> LMessages(Creer<TMessagesEssai>());
  TInscription LInscription(LMessages);
  IPtr<IResultat> LErreur = Erreur("Envoi impossible");
  LErreur->AjouterSousResultat(Erreur("Refus de <parent@exemple.fr> : 550 & plus"));
  // The line break inside this sub-result must come out as a br tag, the same mark that separates
  // one sub-result from the next.
  LErreur->AjouterSousResultat(Erreur("Ligne 1\nLigne 2"));
  const struct
  {
    IPtr<IResultat> Resultat;
    TypeGenreMessage Genre;
    std::string Texte;
  } LCas[] = {
    {LErreur, gmInformation,
     "Envoi impossible<br/><br/>Détail :<br/><br/>Refus de &lt;parent@exemple.fr&gt; : 550 &amp; plus<br/>Ligne 1<br/>Ligne 2"},
    {IPtr<IResultat>(Creer<TResultatTexte>("Envoi réussi \"test\"")), gmAvertissement, "Envoi réussi &quot;test&quot;"},
    // a cancellation is shown like any error when not asked to hide it
    {IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreurAnnulation>("Annulé"))), gmInformation, "Annulé"},
  };
  for (const auto& c : LCas) {
    // Emptied for each case, so that the size of 1 below proves that this case opened exactly one
    // box.
    LMessages->Affichages.clear();
    EXPECT_EQ(AfficherResultat(c.Resultat, "Titre", false, true, emEmpile), 7);
    ASSERT_EQ(LMessages->Affichages.size(), 1u);
    const TAffichage& a = LMessages->Affichages[0];
    // Escaping comes before the br tags are put in: the angle brackets of the address become
    // entities while the tags stay markup, which omHtml then has the box interpret.
    EXPECT_EQ(a.Texte, c.Texte);
    EXPECT_EQ(a.Titre, "Titre");
    EXPECT_EQ(a.Genre, c.Genre) << c.Texte;
    EXPECT_EQ(ValeurBoutonsMessage(a.Boutons), 8u);
    EXPECT_TRUE(a.AjusterLargeur);
    EXPECT_TRUE(a.Attendre);
    EXPECT_EQ(a.Empilement, emEmpile);
    EXPECT_TRUE(a.Options.Contient(omHtml));
  }
}

TEST(AffichageResultat, AnnulationIgnoreeSansRien)
{
  IPtr<TMessagesEssai> LMessages(Creer<TMessagesEssai>());
  TInscription LInscription(LMessages);
  // The third argument asks for cancellations to be hidden: the call gives 1 and the handler is
  // never reached.
  EXPECT_EQ(AfficherResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreurAnnulation>("Annulé"))), "", true, false, emDefaut), 1);
  EXPECT_TRUE(LMessages->Affichages.empty());
  // only a cancellation is hidden
  EXPECT_EQ(AfficherResultat(Erreur("Échec"), "", true, false, emDefaut), 7);
  EXPECT_EQ(LMessages->Affichages.size(), 1u);
}
}  // namespace
