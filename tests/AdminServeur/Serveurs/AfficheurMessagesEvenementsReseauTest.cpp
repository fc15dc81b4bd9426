/*
 * Checks how network messages are queued by kind, then shown one at a time in a box whose form
 * depends on the options and the services available. Montage wires the service to three test
 * doubles: one records the boxes, one counts diagnosis launches, and one holds the subscribers to
 * connection recovery. A test posts messages, asks for a display, then compares the recorded boxes
 * in order. Recovery is played by calling the subscriber directly: between entry and exit,
 * messages go to the episode instead of the queues, and the exit reason decides whether one comes
 * back.
 */
#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/AfficheurMessagesEvenementsReseau.h"

namespace
{

// The boxes the service asks for, recorded; a box can post or show again while it is open.
class TBoitesEssai : public TObjetInterfacable, public IBoitesMessagesReseau
{
  VN_CLASSE(TBoitesEssai, TObjetInterfacable, IBoitesMessagesReseau)
public:
  // Each entry starts with the kind of box (delai, info or avert), so a single vector comparison
  // checks form, order and text together.
  std::vector<std::string> FVues;
  // The answer given by the information box: true plays a user who clicked the added button.
  bool FCliquerDiagnostic = false;
  std::function<void()> FPendantBoite;

  void AfficherMessageAvecDelai(const std::string& ATexte, const std::string&, int32_t ADelaiMs, bool AHtml) override
  {
    Vue("delai " + std::to_string(ADelaiMs) + (AHtml ? " html " : " ") + ATexte);
  }
  bool AfficherInformationAvecBouton(const std::string&, const std::string& ATexte, bool, const std::string& ALibelle,
                                     const std::string& ANom) override
  {
    Vue("info [" + ALibelle + "/" + ANom + "] " + ATexte);
    return FCliquerDiagnostic;
  }
  void AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, bool) override
  {
    Vue("avert " + ATitre + ": " + ATexte);
  }

private:
  void Vue(std::string ATexte)
  {
    FVues.push_back(std::move(ATexte));
    // Runs after the box is recorded and before the display call returns, which is what makes it
    // count as open. The test is needed because calling an empty std::function throws.
    if (FPendantBoite)
      FPendantBoite();
  }
};

class TDiagnostiqueurEssai : public TObjetInterfacable, public IDiagnostiqueurReseau
{
  VN_CLASSE(TDiagnostiqueurEssai, TObjetInterfacable, IDiagnostiqueurReseau)
public:
  int FLancements = 0;
  void LancerDiagnostic() override { ++FLancements; }
};

class TEpisodeEssai : public TObjetInterfacable, public IInfosRetablissementConnexion
{
  VN_CLASSE(TEpisodeEssai, TObjetInterfacable, IInfosRetablissementConnexion)
public:
  TDictionnaireObjetParClasse FDictionnaire;
  TDictionnaireObjetParClasse* GetDictionnaire() override { return &FDictionnaire; }
};

class TSourceEssai : public TObjetInterfacable, public ISourceRetablissementConnexion
{
  VN_CLASSE(TSourceEssai, TObjetInterfacable, ISourceRetablissementConnexion)
public:
  std::vector<IPtr<IAbonneGestionRetablissementConnexion>> FAbonnes;
  void Abonner(const IPtr<IAbonneGestionRetablissementConnexion>& A) override { FAbonnes.push_back(A); }
  void Desabonner(const IPtr<IAbonneGestionRetablissementConnexion>& A) override
  {
    // Compares the objects' addresses, so the caller may pass another IPtr to the same subscriber.
    // An unknown subscriber removes nothing.
    std::erase_if(FAbonnes, [&](const auto& X) { return X.get() == A.get(); });
  }
};

// Afficheur is declared last because its initialiser reads the three doubles above it; it is also
// released first, while the source it subscribed to is still there.
struct Montage
{
  IPtr<TBoitesEssai> Boites{Creer<TBoitesEssai>()};
  IPtr<TDiagnostiqueurEssai> Diagnostic{Creer<TDiagnostiqueurEssai>()};
  IPtr<TSourceEssai> Source{Creer<TSourceEssai>()};
  IPtr<TAfficheurMessagesEvenementsReseau> Afficheur;

  explicit Montage(bool AAvecDiagnostic = false, bool AAvecDelai = false)
      : Afficheur(Creer<TAfficheurMessagesEvenementsReseau>(
          AAvecDelai, nullptr, nullptr, AAvecDiagnostic ? IPtr<IDiagnostiqueurReseau>(Diagnostic.get()) : IPtr<IDiagnostiqueurReseau>(),
          nullptr, nullptr, IPtr<ISourceRetablissementConnexion>(Source.get()), IPtr<IBoitesMessagesReseau>(Boites.get())))
  {}
  void Poster(TypeGenreMessageReseau AGenre, const std::string& ATexte, TypeOptionsMessageReseau AOptions = {})
  {
    Afficheur->AjouterMessageReseau(AGenre, "10.0.0.5", 49300, ATexte, "Titre", AOptions);
  }
  void Entrer(const IPtr<IInfosRetablissementConnexion>& AEpisode)
  {
    // Guards the index on the next line. Sortir has no such check, so call it only after Entrer or
    // while the service is subscribed.
    ASSERT_EQ(Source->FAbonnes.size(), 1u);
    Source->FAbonnes[0]->SurEntreeModeRetablissementConnexion(AEpisode, 30);
  }
  void Sortir(TypeRaisonSortieModeRetablissementConnexion ARaison, const IPtr<IInfosRetablissementConnexion>& AEpisode)
  {
    Source->FAbonnes[0]->SurSortieModeRetablissementConnexion(ARaison, AEpisode);
  }
};

}  // namespace

TEST(AfficheurMessagesEvenementsReseau, FilesParGenre)
{
  Montage M;
  M.Poster(GM_Deconnexion, "perdue 1");
  M.Poster(GM_Deconnexion, "perdue 2");
  M.Poster(GM_Delogin, "fermée 1");
  M.Poster(GM_Delogin, "fermée 2");
  EXPECT_EQ(M.Afficheur->NombreEnAttente(GM_Deconnexion), 1u);
  // One call shows at most one message. Round one shows "perdue 1" and "fermée 1", round two only
  // "fermée 2", and round three nothing. "perdue 2" never appears: a disconnection already waiting
  // makes the next one be dropped, while GM_Delogin keeps both.
  for (int i = 0; i < 3; ++i) {
    M.Afficheur->AfficherMessageReseau(GM_Deconnexion, false);
    M.Afficheur->AfficherMessageReseau(GM_Delogin, false);
  }
  EXPECT_EQ(M.Boites->FVues, (std::vector<std::string>{"avert Titre: perdue 1", "avert Titre: fermée 1", "avert Titre: fermée 2"}));
  EXPECT_EQ(M.Afficheur->DerniereAdresse(), "10.0.0.5");
  EXPECT_EQ(M.Afficheur->DernierPort(), 49300);
}

TEST(AfficheurMessagesEvenementsReseau, RienPendantUneBoite)
{
  Montage M;
  M.Poster(GM_Delogin, "a");
  M.Poster(GM_Delogin, "b");
  // "a" leaves the queue before its box opens, so only "b" is counted here. The nested call must
  // return without showing it; otherwise this callback would run again inside itself.
  M.Boites->FPendantBoite = [&] {
    EXPECT_TRUE(M.Afficheur->AffichageEnCours());
    M.Afficheur->AfficherMessageReseau(GM_Delogin, false);
    EXPECT_EQ(M.Afficheur->NombreEnAttente(GM_Delogin), 1u);
  };
  M.Afficheur->AfficherMessageReseau(GM_Delogin, false);
  // Closing the box does not show "b" by itself: it waits for another display call.
  EXPECT_EQ(M.Boites->FVues.size(), 1u);
  EXPECT_FALSE(M.Afficheur->AffichageEnCours());
}

TEST(AfficheurMessagesEvenementsReseau, FormesDeBoites)
{
  TypeOptionsMessageReseau LDiag{omrAvecBoutonDiagReseau};
  TypeOptionsMessageReseau LHtml{omrFormatHTML};
  {
    Montage M(true);
    M.Poster(GM_Deconnexion, "d", LDiag);
    M.Afficheur->AfficherMessageReseau(GM_Deconnexion, false);
    // Set only after the first box, so "d" is shown without a click and "e" with one, hence a
    // single launch at the end.
    M.Boites->FCliquerDiagnostic = true;
    M.Poster(GM_Deconnexion, "e", LDiag);
    M.Afficheur->AfficherMessageReseau(GM_Deconnexion, false);
    M.Poster(GM_Delogin, "f", LHtml);
    // The second argument asks for the timed box for this call, even though this service was built
    // with AAvecDelai false.
    M.Afficheur->AfficherMessageReseau(GM_Delogin, true);
    EXPECT_EQ(M.Boites->FVues,
              (std::vector<std::string>{"info [Diagnostiquer .../BtnLancerDiagReseau] d", "info [Diagnostiquer .../BtnLancerDiagReseau] e",
                                        "delai 10000 html f"}));
    EXPECT_EQ(M.Diagnostic->FLancements, 1);
  }
  {
    // Without a diagnosis service the button would promise nothing: a plain warning.
    Montage M(false);
    M.Poster(GM_Deconnexion, "d", LDiag);
    M.Afficheur->AfficherMessageReseau(GM_Deconnexion, false);
    EXPECT_EQ(M.Boites->FVues, (std::vector<std::string>{"avert Titre: d"}));
  }
  {
    // Here the timed form comes from the constructor: the display call passes false, and the
    // button option is ignored even though a diagnosis service is present.
    Montage M(true, true);
    M.Poster(GM_ReussiteTestConnexion, "ok", LDiag);
    M.Afficheur->AfficherMessageReseau(GM_ReussiteTestConnexion, false);
    EXPECT_EQ(M.Boites->FVues, (std::vector<std::string>{"delai 10000 ok"}));
  }
}

TEST(AfficheurMessagesEvenementsReseau, RetablissementDeConnexion)
{
  struct
  {
    TypeRaisonSortieModeRetablissementConnexion Raison;
    size_t Attendus;
  } LCas[] = {
    {RSMRC_Connecte, 0},
    {RSMRC_AbandonUtilisateur, 0},
    {RSMRC_ReconnexionImpossible, 1},
  };
  // A new Montage and episode for each row, so that queues and recorded boxes start empty.
  for (auto& C : LCas) {
    Montage M;
    IPtr<TEpisodeEssai> LEpisode(Creer<TEpisodeEssai>());
    M.Entrer(IPtr<IInfosRetablissementConnexion>(LEpisode.get()));
    M.Poster(GM_Delogin, "premier");
    M.Poster(GM_Delogin, "second");
    EXPECT_EQ(M.Afficheur->NombreEnAttente(GM_Delogin), 0u);
    // Two posts leave one entry in the episode's dictionary, and only "premier" can come back from
    // it.
    EXPECT_EQ(LEpisode->FDictionnaire.Count(), 1);
    M.Sortir(C.Raison, IPtr<IInfosRetablissementConnexion>(LEpisode.get()));
    ASSERT_EQ(M.Afficheur->NombreEnAttente(GM_Delogin), C.Attendus) << int(C.Raison);
    // Also empties the queue in the failed reconnection case, so that the count of 1 after the
    // last post holds for every row.
    M.Afficheur->AfficherMessageReseau(GM_Delogin, false);
    if (C.Attendus) {
      EXPECT_EQ(M.Boites->FVues, (std::vector<std::string>{"avert Titre: premier"}));
    }
    // After the episode messages are queued again.
    M.Poster(GM_Delogin, "après");
    EXPECT_EQ(M.Afficheur->NombreEnAttente(GM_Delogin), 1u);
  }
}

TEST(AfficheurMessagesEvenementsReseau, DesabonnementALaFin)
{
  IPtr<TSourceEssai> LSource(Creer<TSourceEssai>());
  {
    // The block ends the test's hold on the service while LSource lives on, so the list can be
    // checked afterwards: a finished service must not stay subscribed.
    IPtr<IGestionMessagesEvenementsReseau> LService(Creer<TAfficheurMessagesEvenementsReseau>(
      false, nullptr, nullptr, nullptr, nullptr, nullptr, IPtr<ISourceRetablissementConnexion>(LSource.get())));
    EXPECT_EQ(LSource->FAbonnes.size(), 1u);
    EXPECT_FALSE(LService->TraitementParticulierMessagesReseau());
  }
  EXPECT_TRUE(LSource->FAbonnes.empty());
}
