// Error reports: the box of an exception that reached the loop, with its report button only
// when a report can be made; the memo decides (only "Valider" sends, a cancelled memo leaves the
// box open); the class lists; what a report carries; the loop's handler goes with the manager.
#include "AdminServeur/Application/GestionRapportErreur.h"

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "EssaisApplication.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

// The fixture puts this class in the manager's ignored list and the next one in its list without
// reports. The third is in neither and shows that a listed class also covers those derived from
// it.
VN_DECLARER_EXCEPTION(EErreurIgnoreeEssai, Exception);
VN_DECLARER_EXCEPTION(EErreurSansRapportEssai, Exception);
VN_DECLARER_EXCEPTION(EErreurSansRapportDeriveeEssai, EErreurSansRapportEssai);

namespace
{
class TServiceRapportEssai : public TObjetInterfacable, public IServiceRapportErreur
{
  VN_CLASSE(TServiceRapportEssai, TObjetInterfacable, IServiceRapportErreur)
public:
  explicit TServiceRapportEssai(std::vector<TypeRapportErreur>* ARapports) : FRapports(ARapports) {}
  // The report goes into the fixture's vector because the factory makes a new service at each
  // call; one kept in the service could be lost with it.
  void Envoyer(const TypeRapportErreur& ARapport) override { FRapports->push_back(ARapport); }

private:
  std::vector<TypeRapportErreur>* FRapports;  // weak: the test's
};

class TFournisseurEssai : public TObjetInterfacable, public IFournisseurInformationsRapportErreur
{
  VN_CLASSE(TFournisseurEssai, TObjetInterfacable, IFournisseurInformationsRapportErreur)
public:
  void CompleterInformations(TypeDetailsRapportErreur& ADetails, TCustomForm* AFiche) override
  {
    ADetails[DetailAffichageCourant] = "Page des sauvegardes";
    // Reveals whether the form given to EnvoyerRapport came through to the provider.
    ADetails[DetailMoniteurs] = AFiche ? "fiche" : "sans fiche";
  }
};

// One object plays both sources, so a single set of flags controls the connection mode and the
// user state. With FLeve set, EstConnecte and TexteEtatConnexion throw, which shows how a report
// is made when its sources fail.
class TSourceModeEssai : public TObjetInterfacable, public ISourceModeConnexionRapportErreur, public ISourceUtilisateurRapportErreur
{
  VN_CLASSE(TSourceModeEssai, TObjetInterfacable, ISourceModeConnexionRapportErreur, ISourceUtilisateurRapportErreur)
public:
  bool FConnecte = false, FExclusif = false, FLeve = false;
  bool EstConnecte() override
  {
    if (FLeve)
      throw Exception("session fermée");
    return FConnecte;
  }
  bool EstModeExclusif() override { return FExclusif; }
  std::string TexteEtatConnexion() override
  {
    if (FLeve)
      throw Exception("session fermée");
    return "Non connecté";
  }
  std::string ClasseSession() override { return "TSessionEssai"; }
};

// Gives fixed answers to two questions that would otherwise depend on the account and the disk
// used for the run.
class TGestionRapportEssai : public TGestionRapportErreurAppGraphique
{
  VN_CLASSE(TGestionRapportEssai, TGestionRapportErreurAppGraphique)
public:
  using TGestionRapportErreurAppGraphique::TGestionRapportErreurAppGraphique;

protected:
  bool EstAdministrateur() override { return true; }
  bool ExecutableSurDisqueDistant() override { return false; }
};

class GestionRapportErreurTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // BoiteOuverte looks for the boxes among the components of the main form, so one has to be set
    // before an exception is handled.
    Application->SetMainForm(FFiche);
    FFiche->Show();
    InstallerDoubles();
  }
  void InstallerDoubles()
  {
    // The factory is shared and its function captures this fixture, which is why TearDown has to
    // clear it before the fixture disappears.
    FabriqueServiceRapportErreur() = [this](const IPtr<ISessionsClientsHttp>&) {
      return IPtr<IServiceRapportErreur>(Creer<TServiceRapportEssai>(&FRapports));
    };
  }
  // The real memo dialog, answered as a user would: its three texts recorded, FTexteSaisi
  // typed, then Valider or Annuler. Called before the report button is clicked.
  void PrevoirMemo()
  {
    PendantDialogueModal<TFicheMemo>([this](TFicheMemo* f) {
      FMemos.push_back(f->GetCaption() + "|" + f->LabelMemo()->GetCaption() + "|" + f->LabelRetourALaLigne()->GetCaption());
      // An empty FTexteSaisi types nothing, which is how a test validates a memo left blank.
      if (!FTexteSaisi.empty())
        InjecterTexte(FTexteSaisi);
      (FMemoValide ? f->BtnValider() : f->BtnAnnule())->Click();
    });
  }
  void TearDown() override
  {
    FabriqueServiceRapportErreur() = {};
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  IPtr<TGestionRapportEssai> Gestion()
  {
    // The three null arguments leave out what the box tests do not need. The first class list is
    // the ignored one, the second the one shown without a report.
    return IPtr<TGestionRapportEssai>(Creer<TGestionRapportEssai>(IdentiteConsoleEssai(), nullptr, nullptr, nullptr,
                                                                  TypeClassesExceptions{&EErreurIgnoreeEssai::ClasseStatique()},
                                                                  TypeClassesExceptions{&EErreurSansRapportEssai::ClasseStatique()}));
  }
  static TVnInformationNCheckBox* BoiteOuverte()
  {
    // Goes from the last component to the first, so with several visible boxes the most recently
    // added is returned. Hidden boxes are passed over, and nullptr means that none is on screen.
    for (int i = Application->GetMainForm()->ComponentCount() - 1; i >= 0; --i)
      if (auto* LBoite = dynamic_cast<TVnInformationNCheckBox*>(Application->GetMainForm()->Components(i)))
        if (LBoite->GetVisible())
          return LBoite;
    return nullptr;
  }

  std::vector<TypeRapportErreur> FRapports;
  std::vector<std::string> FMemos;
  bool FMemoValide = true;
  std::string FTexteSaisi;
};
}  // namespace

TEST_F(GestionRapportErreurTest, SeulValiderLeMemoEnvoieLeRapportEtUnMemoAnnuleLaisseLaBoiteOuverte)
{
  const std::string LMemo = "Envoi du rapport d'erreur|Complément d'informations|Merci de saisir ici les circonstances d'utilisation "
                            "ayant générées l'erreur (fonctionnalité utilisée, commande activée ...)\n"
                            "Pour insérer un retour à la ligne taper Maj. + Entrée";
  struct
  {
    const char* Nom;
    bool Valide;
    std::string Texte;
    size_t Rapports;
    // Whether the error box is still waiting for an answer once the memo is closed: true only for
    // the cancelled memo.
    bool BoiteOuverteApresMemo;
  } LCas[] = {
    {"valider avec un texte", true, "Pendant la sauvegarde", 1, false},
    {"valider sans rien saisir", true, "", 1, false},
    {"annuler le mémo", false, "Pendant la sauvegarde", 0, true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FRapports.clear();
    FMemos.clear();
    FMemoValide = C.Valide;
    FTexteSaisi = C.Texte;
    IPtr<TGestionRapportEssai> LGestion = Gestion();
    bool LBoiteVue = false, LOuverteApresMemo = false;
    std::string LTitre, LTexte;
    // Queued before TraiterException because that call blocks until its box is closed; the action
    // runs meanwhile, inside the box's own loop.
    Differer([&] {
      TVnInformationNCheckBox* LBoite = BoiteOuverte();
      LBoiteVue = LBoite && LBoite->Bouton(VnBRappErr);
      // If the report button is missing the box is closed all the same, since TraiterException
      // would otherwise never return. LBoiteVue stays false and fails the test afterwards.
      if (!LBoiteVue) {
        if (LBoite)
          LBoite->Close();
        return;
      }
      LTitre = LBoite->GetTitreMessage();
      LTexte = LBoite->GetTexteMessage();
      // The memo's answer has to be ready first: the click on the next line opens the memo and
      // returns only when it is closed.
      PrevoirMemo();
      Cliquer(LBoite->Bouton(VnBRappErr));
      // A box that closes has its modal result set; it is still on screen until its loop ends.
      LOuverteApresMemo = LBoite->GetVisible() && LBoite->GetModalResult() == mrNone;
      // After a cancelled memo the box is still open and has to be closed here to end the blocking
      // call.
      if (LOuverteApresMemo)
        Cliquer(LBoite->Bouton(VnBFermer));
    });
    LGestion->TraiterException(nullptr, Exception("Le fichier des sauvegardes est verrouillé"));
    EXPECT_TRUE(LBoiteVue);
    EXPECT_EQ(LTitre, "Une erreur est survenue");
    EXPECT_EQ(LTexte, "Le fichier des sauvegardes est verrouillé");
    EXPECT_EQ(FMemos, std::vector<std::string>{LMemo});
    EXPECT_EQ(LOuverteApresMemo, C.BoiteOuverteApresMemo);
    EXPECT_EQ(BoiteOuverte(), nullptr);
    ASSERT_EQ(FRapports.size(), C.Rapports);
    if (C.Rapports) {
      EXPECT_EQ(FRapports[0].ClasseException, "Exception");
      EXPECT_EQ(FRapports[0].MessageException, "Le fichier des sauvegardes est verrouillé");
      // The occurrence text is exactly what was typed, and empty when nothing was, since an error
      // seen for the first time adds no sentence of its own.
      EXPECT_EQ(FRapports[0].Occurrences, C.Texte);
      EXPECT_GT(FRapports[0].Moment, 0);
    }
  }
}

TEST_F(GestionRapportErreurTest, LesListesDeClassesEtLeBoutonDeRapportSelonCeQuiEstInstalle)
{
  struct
  {
    const char* Nom;
    std::function<void(IGestionRapportErreur&)> Lever;
    bool Expediteur;
    bool BoiteErreur, BoutonRapport;
    // The information boxes expected, written as kind, title and text with bars between them, in
    // the form that TMessagesInstalles gives back.
    std::vector<std::string> Informations;
  } LCas[] = {
    {"message vide: la boîte s'ouvre quand même",
     [](IGestionRapportErreur& G) { G.TraiterException(nullptr, Exception("")); },
     true,
     true,
     true,
     {}},
    {"sans expéditeur de rapports: pas de bouton",
     [](IGestionRapportErreur& G) { G.TraiterException(nullptr, Exception("x")); },
     false,
     true,
     false,
     {}},
    {"exception de la bibliothèque standard",
     [](IGestionRapportErreur& G) { G.TraiterException(nullptr, std::runtime_error("y")); },
     true,
     true,
     true,
     {}},
    {"classe ignorée", [](IGestionRapportErreur& G) { G.TraiterException(nullptr, EErreurIgnoreeEssai("z")); }, true, false, false, {}},
    {"classe sans rapport (et dérivée): boîte d'information",
     [](IGestionRapportErreur& G) { G.TraiterException(nullptr, EErreurSansRapportDeriveeEssai("Serveur arrêté")); },
     true,
     false,
     false,
     {std::to_string(gmInformation) + "|Une erreur est survenue|Serveur arrêté"}},
    {"classe sans rapport, message vide: rien",
     [](IGestionRapportErreur& G) { G.TraiterException(nullptr, EErreurSansRapportEssai("")); },
     true,
     false,
     false,
     {}},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // An earlier case may have removed the factory, so it is put back before each one.
    InstallerDoubles();
    if (!C.Expediteur)
      FabriqueServiceRapportErreur() = {};
    TMessagesInstalles LMessages;
    IPtr<TGestionRapportEssai> LGestion = Gestion();
    bool LBoiteVue = false, LBouton = false;
    // Without a box the call returns at once: a queued action would outlive this case.
    if (C.BoiteErreur)
      Differer([&] {
        if (TVnInformationNCheckBox* LBoite = BoiteOuverte()) {
          LBoiteVue = true;
          LBouton = LBoite->Bouton(VnBRappErr) != nullptr;
          // Without this click TraiterException would not return.
          Cliquer(LBoite->Bouton(VnBFermer));
        }
      });
    C.Lever(*LGestion);
    EXPECT_EQ(LBoiteVue, C.BoiteErreur);
    EXPECT_EQ(BoiteOuverte(), nullptr);
    EXPECT_EQ(LBouton, C.BoutonRapport);
    EXPECT_EQ(LMessages.Boites(), C.Informations);
    // Closing the box by its close button sends nothing, even where a report could have been made.
    EXPECT_TRUE(FRapports.empty());
  }
}

TEST_F(GestionRapportErreurTest, LeGestionnaireEstLeTraitementDesExceptionsDeLaBoucleJusquASaFin)
{
  int LTraitees = 0;
  {
    // The inner block sets the life of the manager: creating it installs the loop's handler, and
    // leaving the block must remove it.
    IPtr<TGestionRapportEssai> LGestion = Gestion();
    ASSERT_TRUE(static_cast<bool>(Application->OnException));
    Differer([&] {
      if (TVnInformationNCheckBox* LBoite = BoiteOuverte()) {
        ++LTraitees;
        Cliquer(LBoite->Bouton(VnBFermer));
      }
    });
    try {
      throw Exception("levée dans la boucle");
    } catch (...) {
      // HandleException is not given the exception, so it has to be called inside the catch block,
      // while that exception is still the current one.
      Application->HandleException(nullptr);
    }
  }
  EXPECT_EQ(LTraitees, 1);
  EXPECT_FALSE(static_cast<bool>(Application->OnException));
  // A handler installed after the manager is not the manager's to clear.
  IPtr<TGestionRapportEssai> LGestion = Gestion();
  TMessagesInstalles LMessages;
  Application->OnException = TExceptionEvent([](TObject*, const std::exception&) {});
  LGestion = nullptr;
  // The manager may clear the handler only if it is still its own; here another had replaced it
  // and must survive.
  EXPECT_TRUE(static_cast<bool>(Application->OnException));
  // The application object is shared, so the replacement is removed before the next test.
  Application->OnException = {};
}

TEST_F(GestionRapportErreurTest, CeQueLeRapportContient)
{
  IPtr<TSourceModeEssai> LSource(Creer<TSourceModeEssai>());
  TDateTime LPremiere = 0;
  ASSERT_TRUE(TryEncodeDate(2026, 3, 14, LPremiere));
  // A time is a fraction of a day, so adding it to the date gives 14/03/2026 09:05:07, the moment
  // expected in the occurrence text.
  LPremiere += EncodeTime(9, 5, 7, 0);
  struct
  {
    const char* Nom;
    // The kind of application comes before the flags: the client is "Deconnecte" although
    // connected, and the data server "Exclusif" although its flag is off. For GAI_Monoposte the
    // source decides: connected and exclusive, connected only, or the text of its state when not
    // connected.
    TypeGenreApplicationVarne Genre;
    bool Connecte, Exclusif, Leve;
    std::string Mode, Utilisateur;
  } LCas[] = {
    {"client sans serveur", GAI_Client, true, false, false, "Deconnecte", "Non connecté"},
    {"serveur de données connecté", GAI_ServeurDonnees, true, false, false, "Exclusif", "Non connecté"},
    {"connexion exclusive", GAI_Monoposte, true, true, false, "Exclusif", "Non connecté"},
    {"consultation", GAI_Monoposte, true, false, false, "ConsultTemporaire", "Non connecté"},
    {"non connecté", GAI_Monoposte, false, false, false, "Non connecté", "Non connecté"},
    {"la source lève", GAI_Monoposte, false, false, true, "Erreur recuparation infos mode connexion (session fermée)",
     "Erreur recuparation infos TQui (session fermée)"},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FRapports.clear();
    LSource->FConnecte = C.Connecte;
    LSource->FExclusif = C.Exclusif;
    LSource->FLeve = C.Leve;
    IPtr<TGestionRapportEssai> LGestion(Creer<TGestionRapportEssai>(
      IdentiteConsoleEssai(C.Genre), IPtr<ISourceUtilisateurRapportErreur>(LSource.get()),
      IPtr<ISourceModeConnexionRapportErreur>(LSource.get()), nullptr, TypeClassesExceptions{}, TypeClassesExceptions{}));
    IPtr<IFournisseurInformationsRapportErreur> LFournisseur(Creer<TFournisseurEssai>());
    LGestion->AbonnerFournisseur(LFournisseur);
    // This first report has everything: a subscribed provider, a first date, three occurrences, a
    // user's text and a form. The second one, sent after unsubscribing, has none of them.
    LGestion->EnvoyerRapport("EInOutError", "Disque plein", LPremiere, 46000.5, 3, "Pendant l'export", FFiche);
    LGestion->DesabonnerFournisseur(LFournisseur);
    LGestion->EnvoyerRapport("EInOutError", "Disque plein", 0, 46000.5, 1, "", nullptr);
    ASSERT_EQ(FRapports.size(), 2u);
    const TypeRapportErreur& R = FRapports[0];
    EXPECT_EQ(R.ModeConnexion, C.Mode);
    EXPECT_EQ(R.EtatUtilisateur, C.Utilisateur);
    // ClasseSession does not throw by itself, yet the field is expected empty when the source
    // fails. The error texts go into the mode and user fields, and the report is still sent.
    EXPECT_EQ(R.ClasseSession, C.Leve ? "" : "TSessionEssai");
    EXPECT_EQ(R.ClasseException, "EInOutError");
    EXPECT_EQ(R.MessageException, "Disque plein");
    EXPECT_EQ(R.Moment, 46000.5);
    // Built from the count, the first date and the user's text in brackets. With one occurrence
    // and no text, as in the second report, the whole field stays empty.
    EXPECT_EQ(R.Occurrences, "Cette erreur est apparue 3 fois depuis le 14/03/2026 à 09:05:07 (Pendant l'export)");
    EXPECT_EQ(R.AffichageCourant, "Page des sauvegardes");
    EXPECT_EQ(R.Moniteurs, "fiche");
    EXPECT_EQ(R.FichesOuvertes, "");
    EXPECT_EQ(R.CodePays, CodePays(FRANCE));
    EXPECT_EQ(R.Version, "2024.1");
    EXPECT_EQ(R.SeparateurDecimal, ",");
    EXPECT_TRUE(R.Administrateur);
    EXPECT_FALSE(R.NomMachine.empty());
    // The provider had unsubscribed before this report, so what it supplied must not linger from
    // the previous one.
    EXPECT_EQ(FRapports[1].AffichageCourant, "");
    EXPECT_EQ(FRapports[1].Occurrences, "");
  }
  // Without the support subsystem's sender nothing is sent, and nothing raises.
  FabriqueServiceRapportErreur() = {};
  FRapports.clear();
  // The temporary manager lives until the end of the statement, long enough for the call.
  Gestion()->EnvoyerRapport("E", "m", 0, 1, 1, "", nullptr);
  EXPECT_TRUE(FRapports.empty());
}

TEST_F(GestionRapportErreurTest, UneExceptionPendantUneBoiteAttendSonTourEtChaqueBoiteGardeSonRapport)
{
  FTexteSaisi = "Pendant la seconde";
  IPtr<TGestionRapportEssai> LGestion = Gestion();
  TVnInformationNCheckBox* LPremiere = nullptr;
  bool LSecondeVue = false;
  // The second box shows only once the first is answered; a timer closes it then (a queued
  // action that queued itself again would keep the queue from ever emptying).
  struct TFermeture
  {
    std::function<void()> Action;
    void Tic(TObject*) { Action(); }
  } LFermeture{[&] {
    TVnInformationNCheckBox* LSeconde = BoiteOuverte();
    // Acts only on a box other than the first and still unanswered. The check on the modal result
    // keeps a later tick from clicking again on a box that is already closing.
    if (LPremiere && LSeconde && LSeconde != LPremiere && LSeconde->GetModalResult() == mrNone) {
      LSecondeVue = true;
      Cliquer(LSeconde->Bouton(VnBFermer));
    }
  }};
  TObjetPossede<TTimer> LMinuterie(Creer<TTimer>(nullptr));
  LMinuterie->SetInterval(20);
  LMinuterie->SetOnTimer(TNotifyEvent(&LFermeture, &TFermeture::Tic));
  // Runs inside the first box's loop. It notes that box, queues the answer to it, then raises the
  // second exception, whose call has to wait. The queued answer runs during that wait, and the
  // second box appears once the first is closed.
  Differer([&] {
    LPremiere = BoiteOuverte();
    // Inside the lambda a failed assertion leaves only the lambda, not the test.
    ASSERT_NE(LPremiere, nullptr);
    // Answered while the second box waits for it to close.
    Differer([&] {
      PrevoirMemo();
      Cliquer(LPremiere->Bouton(VnBRappErr));
    });
    LGestion->TraiterException(nullptr, Exception("seconde"));
  });
  LGestion->TraiterException(nullptr, Exception("première"));
  EXPECT_TRUE(LSecondeVue);
  // Only the first box was answered with a report, so there is exactly one. Its message must be
  // "première" although a second exception arrived before the button was clicked: each box keeps
  // the error it was opened for.
  ASSERT_EQ(FRapports.size(), 1u);
  EXPECT_EQ(FRapports[0].MessageException, "première");
  EXPECT_EQ(FRapports[0].Occurrences, "Pendant la seconde");
  EXPECT_EQ(BoiteOuverte(), nullptr);
}
