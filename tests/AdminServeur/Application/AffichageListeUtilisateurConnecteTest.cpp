/*
 * Checks the list of connected users that the console fills from a managed server: grouping under
 * relays and user kinds, column texts, sort order and behaviour when a refresh fails. A test puts
 * connections in the service double, calls Remplir, then reads the rows back by rank; Arbre turns
 * the parent links into indentation so that a whole tree compares as a list of strings. The
 * fixture fixes the program's clock for as long as a test runs, which makes the durations exact.
 * The texts for duration and version are also checked directly, without a table. The last test
 * follows one failure through the table, the event log and the trace file.
 */
#include "AdminServeur/Application/AffichageListeUtilisateurConnecte.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/AdminServeur/Application/UtilisateursConnectesEssai.h"

namespace
{
using TLigne = TypeAffUtilisateurConnecte;

// The two identifiers differ in their last digit alone, so a client joins the right relay only if
// the whole value is compared.
constexpr TGUID CRelaisA = TGUID::Depuis("{6B1E0C52-3D43-4C3B-9E55-0A1D2C3B4A51}");
constexpr TGUID CRelaisB = TGUID::Depuis("{6B1E0C52-3D43-4C3B-9E55-0A1D2C3B4A52}");
const TDateTime CMaintenant = 46000.5;  // noon
// A TDateTime counts days, so an hour is 1/24 and 40 * CHeure / 60 is forty minutes.
constexpr double CHeure = 1.0 / 24;

class AffichageListeUtilisateurConnecte : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Durations are the gap between the connection time and now, so the clock must stand still
    // before the table is filled.
    InstallerHorlogeDateHeure([] { return CMaintenant; });
  }
  // The clock is shared by the whole program; giving an empty function takes the fixed one away
  // for the tests that follow.
  void TearDown() override { InstallerHorlogeDateHeure({}); }

  bool Remplir() { return Table->Remplir(IPtr<IServiceInfosServeur>(Service.get())); }
  // Positions start at 1 in display order. The rank is first turned into an article number, which
  // is what Lire takes and what Pere holds. A failed read is reported and the test goes on with a
  // blank row.
  TLigne Ligne(int32_t APosition, TAffichageListeUtilisateurConnecte* ATable = nullptr)
  {
    TAffichageListeUtilisateurConnecte* T = ATable ? ATable : Table;
    TLigne L;
    EXPECT_TRUE(T->Lire(T->GetNumeroArticleAuRang(APosition), L));
    return L;
  }
  // The rows in display order, indented by depth: "[Mode]" for a user-kind row, else the
  // user text.
  std::vector<std::string> Arbre(TAffichageListeUtilisateurConnecte* ATable = nullptr)
  {
    TAffichageListeUtilisateurConnecte* T = ATable ? ATable : Table;
    std::vector<std::string> LRes;
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TLigne L = Ligne(i, T);
      std::string LTexte = L.GenreCumul == gcuc_mode ? "[" + L.StrAffiche[TCUC_Mode] + "]" : L.StrAffiche[TCUC_NomUtil];
      // Climbs from the row to the top, where Pere is 0, and adds two spaces per parent. A user
      // under a relay under a user kind has two parents and gets four spaces, as in "    Prof".
      for (uint32_t p = L.Pere; p != 0;) {
        LTexte = "  " + LTexte;
        TLigne LPere;
        EXPECT_TRUE(T->Lire(p, LPere));
        p = LPere.Pere;
      }
      LRes.push_back(LTexte);
    }
    return LRes;
  }
  TLigne LigneDe(const std::string& AIdentite)
  {
    // Rows are searched by identity because sorting moves them about. Group rows are passed over,
    // and if two connections share an identity the first one displayed is returned.
    for (int32_t i = 1; i <= Table->GetNombreLignes(); ++i)
      if (TLigne L = Ligne(i); L.StrIdentite == AIdentite && L.GenreCumul == gcuc_aucun)
        return L;
    ADD_FAILURE() << AIdentite << " absent";
    return {};
  }

  // Declaration order counts: Garde is built from Table, so Table must come first. Garde holds the
  // reference that keeps the table alive, while the tests call it through the plain pointer.
  TAffichageListeUtilisateurConnecte* Table = Creer<TAffichageListeUtilisateurConnecte>();
  IPtr<IAvecConteneur> Garde{Table};
  IPtr<TInfosServeurEssai> Service{Creer<TInfosServeurEssai>()};
};

using TArbre = std::vector<std::string>;

TEST_F(AffichageListeUtilisateurConnecte, LesRelaisSontDesLignesOuDesGroupesSelonLeursConnexions)
{
  struct TCas
  {
    const char* Nom;
    TAffUtilisateurConnecteDynArray Connexions;
    TArbre Attendu;
  };
  // The relay's text carries its number of clients, with a plural from two on. Once it has a
  // client, the relay becomes the parent row and has no ordinary row besides. The order of the
  // answer does not matter: in the third case Bruno arrives before his relay and is still placed
  // under it, after Alice.
  const std::vector<TCas> LCas = {
    {"relay alone: an ordinary row", {ConnexionRelaisEssai(CRelaisA), ConnexionEssai("Zoé", "PC-Z")}, {"Relais (aucune connexion)", "Zoé"}},
    {"one client", {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Bruno")}, {"Relais (1 connexion)", "  Bruno"}},
    {"two clients: the relay is their group row only",
     {ConnexionParRelaisEssai(CRelaisA, "Bruno"), ConnexionEssai("Zoé", "PC-Z"), ConnexionRelaisEssai(CRelaisA),
      ConnexionParRelaisEssai(CRelaisA, "Alice")},
     {"Relais (2 connexions)", "  Alice", "  Bruno", "Zoé"}},
    {"two relays, each over its own",
     {ConnexionParRelaisEssai(CRelaisB, "Yves"), ConnexionRelaisEssai(CRelaisB, "RELAIS-02"), ConnexionRelaisEssai(CRelaisA),
      ConnexionParRelaisEssai(CRelaisA, "Alice")},
     {"Relais (1 connexion)", "  Alice", "Relais (1 connexion)", "  Yves"}},
    {"a client whose relay is not in the answer stays out of the other relay's group",
     {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Alice"), ConnexionParRelaisEssai(CRelaisB, "Yves")},
     {"Relais (1 connexion)", "  Alice", "Yves"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Service->Connexions = c.Connexions;
    // The same table is filled again for each case, so a row left over from the case before would
    // show up in the comparison.
    ASSERT_TRUE(Remplir());
    EXPECT_EQ(Arbre(), c.Attendu);
  }
  // The table asks the server for executable clients alone; the double keeps the filters of the
  // last call.
  EXPECT_EQ(Service->Filtres, TypeFiltresAffSession{FAS_ClientExecutable});
  // The relay group row keeps the relay's own texts.
  Service->Connexions = {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Alice")};
  ASSERT_TRUE(Remplir());
  TLigne LRelais = Ligne(1);
  EXPECT_EQ(LRelais.GenreCumul, gcuc_relais);
  EXPECT_EQ(LRelais.StrAffiche[TCUC_Poste], "RELAIS-01");
  EXPECT_EQ(LRelais.StrAffiche[TCUC_Base], "-");
  EXPECT_EQ(LRelais.StrAffiche[TCUC_Mode], "-");
  EXPECT_EQ(LRelais.StrAffiche[TCUC_EtatCnx], "Connecté");
  EXPECT_TRUE(LRelais.Deployable && LRelais.Deploye);
}

TEST_F(AffichageListeUtilisateurConnecte, ParModeUnRelaisParaitSousChaqueGenreQuiASesClients)
{
  // Administrative is kind 0, teacher 1 and school life 2, and the kind rows appear in that order.
  // The relay has one client in each of the last two, so it is shown twice. Both rows say "2
  // connexions": the number is the relay's total, not that of the clients listed beneath.
  Service->Connexions = {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Prof", 1),
                         ConnexionParRelaisEssai(CRelaisA, "CPE", 2), ConnexionEssai("Gestion", "PC-G", 0),
                         ConnexionEssai("Maths", "PC-M", 1)};
  Table->SetOrdonnerParMode(true);
  ASSERT_TRUE(Remplir());
  EXPECT_EQ(Arbre(),
            (TArbre{"[Administratif]", "  Gestion", "[Enseignant]", "  Maths", "  Relais (2 connexions)", "    Prof", "[Vie scolaire]",
                    "  Relais (2 connexions)", "    CPE"}));
  // The grouping is applied at the next filling. The relay is then a single row again, with both
  // clients beneath it in alphabetical order.
  Table->SetOrdonnerParMode(false);
  ASSERT_TRUE(Remplir());
  EXPECT_EQ(Arbre(), (TArbre{"Gestion", "Maths", "Relais (2 connexions)", "  CPE", "  Prof"}));
}

TEST_F(AffichageListeUtilisateurConnecte, InformationDesLignesDeGroupe)
{
  Service->Connexions = {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Prof", 1),
                         ConnexionParRelaisEssai(CRelaisA, "Maths", 1)};
  for (bool LParMode : {false, true}) {
    SCOPED_TRACE(LParMode ? "by user kind" : "flat");
    Table->SetOrdonnerParMode(LParMode);
    ASSERT_TRUE(Remplir());
    for (int32_t i = 1; i <= Table->GetNombreLignes(); ++i) {
      TLigne L = Ligne(i);
      TypeInfoCumul LInfo;
      // The result tells a group row from an ordinary one: for a plain connection the call returns
      // false, and LInfo is not read.
      bool LGroupe = Table->GetInfoCumul(Table->GetNumeroArticleAuRang(i), LInfo);
      if (L.GenreCumul == gcuc_relais) {
        ASSERT_TRUE(LGroupe);
        // In the flat list the relay is at level 1 of 2, above its clients. Grouped by user kind,
        // the kind row takes level 1, which pushes the relay to 2 and the maximum to 3.
        EXPECT_EQ(LInfo.FLevel, LParMode ? 2 : 1);
        EXPECT_EQ(LInfo.FLevelMax, LParMode ? 3 : 2);
        EXPECT_EQ(LInfo.DessinCumul, dcCustom);
        EXPECT_FALSE(LInfo.AvecCouleurs);
        EXPECT_EQ(LInfo.CustomColIndex, 0);
        EXPECT_EQ(LInfo.OptionsCumul, (TypeOptionsCumul{ocSelectionnable, ocDeployable}));
        EXPECT_TRUE(LInfo.FEstDeploye);
      } else if (L.GenreCumul == gcuc_mode) {
        ASSERT_TRUE(LGroupe);
        EXPECT_EQ(LInfo.Texte, "Enseignant");
        EXPECT_EQ(LInfo.FLevel, 1);
      } else
        EXPECT_FALSE(LGroupe) << L.StrIdentite;
    }
  }
}

TEST(TexteDureeUtilisateurConnecte, JoursPuisHeureDuJour)
{
  const std::string LHeure = FormatSettingsParDefaut().LongTimeFormat;
  // The gap is split into whole days and a time of day: 1 + 3/24 gives "1 jour" followed directly
  // by "03:00:00", with no space between. Under one day the first part is left out. A connection
  // later than now counts as zero and shows "00:00:00". The state matters too: DemandeModif gives
  // an empty text whatever the gap.
  struct TCas
  {
    TDateTime Ecart;
    TDateTime Heure;  // 0: no connection time
    TypeStatutConnexion Statut;
    std::string Attendu;
  } LCas[] = {
    {1 + 3 * CHeure, 1, AutoriseModif, "1 jour" + FormatDateTime(LHeure, 3 * CHeure)},
    {40 * CHeure / 60, 1, AutoriseConsult, FormatDateTime(LHeure, 40 * CHeure / 60)},
    {2 + CHeure, 1, AutoriseModifRestreinte, "2 jours" + FormatDateTime(LHeure, CHeure)},
    {5, 0, AutoriseModif, "-"},
    {5, 1, DemandeModif, ""},
    {-CHeure, 1, AutoriseModif, FormatDateTime(LHeure, 0)},
  };
  // The expected texts above use the same formatting function as the code under test, so this line
  // fixes once what that format really gives.
  EXPECT_EQ(FormatDateTime(LHeure, 3 * CHeure), "03:00:00");
  for (const TCas& c : LCas) {
    // Heure serves as a mark: 0 stands for an unknown connection time, which gives "-" even with a
    // gap of five days.
    TDateTime LConnexion = c.Heure == 0 ? 0 : CMaintenant - c.Ecart;
    EXPECT_EQ(TexteDureeUtilisateurConnecte(LConnexion, c.Statut, CMaintenant), c.Attendu) << c.Ecart;
  }
}

TEST(TexteVersionUtilisateurConnecte, TrancheAuTiretDepuisLaSixiemePosition)
{
  // The hyphen is looked for from the sixth character, and the five characters before it are kept.
  // In "ABCDEFGH-1.2" it is the ninth, so the text starts at the fourth: "DEFGH-1.2". In "AB-1.2"
  // it comes too early, and in "2026.1.0" there is none, so both are returned whole.
  const std::pair<const char*, const char*> LCas[] = {
    {"ABCDEFGH-1.2", "DEFGH-1.2"}, {"AB-1.2", "AB-1.2"},     {"ABCDE-1.2", "ABCDE-1.2"},
    {"ABCDEF-1-2", "BCDEF-1-2"},   {"2026.1.0", "2026.1.0"}, {"", ""},
  };
  for (const auto& [LTexte, LAttendu] : LCas)
    EXPECT_EQ(TexteVersionUtilisateurConnecte(LTexte), LAttendu) << LTexte;
}

TEST_F(AffichageListeUtilisateurConnecte, TextesDesColonnes)
{
  struct TCas
  {
    const char* Nom;
    TLigne Connexion;
    TypeColonneUtilisateurConnecte Colonne;
    std::string Attendu;
  };
  // Each case starts from the same ordinary connection and changes just what its name says, so a
  // difference in the column comes from that change.
  auto Avec = [](auto AModifier) {
    TLigne L = ConnexionEssai("Alice", "PC-A");
    AModifier(L);
    return L;
  };
  const std::vector<TCas> LCas = {
    {"identity", Avec([](TLigne&) {}), TCUC_NomUtil, "Alice"},
    {"no identity", Avec([](TLigne& L) { L.StrIdentite.clear(); }), TCUC_NomUtil, "Non disponible"},
    {"HTTP server", Avec([](TLigne& L) { L.GenreClient = GAI_ServeurHttp; }), TCUC_NomUtil, LibelleProduit(PVN_BREVANE) + ".net"},
    {"workstation", Avec([](TLigne&) {}), TCUC_Poste, "PC-A"},
    {"published base", Avec([](TLigne&) {}), TCUC_Base, "Base 2026"},
    {"previous year", Avec([](TLigne& L) {
       // For a base of the previous year StrBase holds the year alone, and the column adds the
       // word before it. Archive and backup work in the same way with a date.
       L.GenreBaseDemandee = GBD_BaseAnneePrecedente;
       L.StrBase = "2025";
     }),
     TCUC_Base, "Année 2025"},
    {"archive", Avec([](TLigne& L) {
       L.GenreBaseDemandee = GBD_BaseArchive;
       L.StrBase = "01/09/2026";
     }),
     TCUC_Base, "Archive du 01/09/2026"},
    {"backup", Avec([](TLigne& L) {
       L.GenreBaseDemandee = GBD_BaseSauvegarde;
       L.StrBase = "02/09/2026";
     }),
     TCUC_Base, "Sauvegarde du 02/09/2026"},
    {"local base named", Avec([](TLigne& L) { L.GenreBaseDemandee = GBD_BaseLocaleClient; }), TCUC_Base, "Base locale au client"},
    {"local base unnamed", Avec([](TLigne& L) {
       // A base local to the client has one fixed text. Its name is not shown when there is one,
       // and its absence does not lead to "Non disponible" as it does for a published base.
       L.GenreBaseDemandee = GBD_BaseLocaleClient;
       L.StrBase.clear();
     }),
     TCUC_Base, "Base locale au client"},
    {"no base", Avec([](TLigne& L) { L.StrBase.clear(); }), TCUC_Base, "Non disponible"},
    {"administrative", Avec([](TLigne& L) { L.GenreUtilisateur = 0; }), TCUC_Mode, "Administratif"},
    {"teacher", Avec([](TLigne& L) { L.GenreUtilisateur = 1; }), TCUC_Mode, "Enseignant"},
    {"school life", Avec([](TLigne& L) { L.GenreUtilisateur = 2; }), TCUC_Mode, "Vie scolaire"},
    {"other kind", Avec([](TLigne& L) { L.GenreUtilisateur = 7; }), TCUC_Mode, ""},
    {"web service", Avec([](TLigne& L) { L.GenreClient = GAI_ServiceWeb; }), TCUC_Mode, "-"},
    {"modification", Avec([](TLigne&) {}), TCUC_EtatCnx, LibelleEtatConnexion(AutoriseModif)},
    {"consultation", Avec([](TLigne& L) { L.Statut = AutoriseConsult; }), TCUC_EtatCnx, LibelleEtatConnexion(AutoriseConsult)},
    {"exclusive client", Avec([](TLigne& L) { L.ModeExclusif = true; }), TCUC_EtatCnx, "Connecté en mode usage exclusif"},
    {"data exchange client", Avec([](TLigne& L) { L.GenreClient = GAI_ClientEchangeData; }), TCUC_EtatCnx, "Connecté"},
    {"40 minutes", Avec([](TLigne& L) { L.HeureConnexion = CMaintenant - 40 * CHeure / 60; }), TCUC_DureeCnx, "00:40:00"},
    {"versions hidden", Avec([](TLigne& L) { L.StrVersion = "BREVANE-2026.1.0.4"; }), TCUC_Appli, ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Service->Connexions = {c.Connexion};
    ASSERT_TRUE(Remplir());
    // With a single row, Ligne(1) is surely that of the case.
    ASSERT_EQ(Table->GetNombreLignes(), 1);
    EXPECT_EQ(Ligne(1).StrAffiche[c.Colonne], c.Attendu);
  }
  // The server in exclusive-use mode: the others read temporarily, a consultation stays one.
  Service->ModeExclusif = true;
  Service->Connexions = {ConnexionEssai("Alice", "PC-A"), ConnexionEssai("Bruno", "PC-B"), ConnexionEssai("Chloé", "PC-C")};
  Service->Connexions[1].Statut = AutoriseConsult;
  // Chloé's own connection is the exclusive one, so she keeps the text for exclusive use while
  // Alice is shown as reading.
  Service->Connexions[2].ModeExclusif = true;
  ASSERT_TRUE(Remplir());
  EXPECT_TRUE(Table->GetServeurModeExclusif());
  EXPECT_EQ(LigneDe("Alice").StrAffiche[TCUC_EtatCnx], "En consultation temporaire");
  EXPECT_EQ(LigneDe("Bruno").StrAffiche[TCUC_EtatCnx], LibelleEtatConnexion(AutoriseConsult));
  EXPECT_EQ(LigneDe("Chloé").StrAffiche[TCUC_EtatCnx], "Connecté en mode usage exclusif");
  // Versions shown: the slice and its numbers.
  Table->SetAvecVersions(true);
  Service->Connexions = {ConnexionEssai("Alice", "PC-A")};
  Service->Connexions[0].StrVersion = "BREVANE-2026.1.0.4";
  ASSERT_TRUE(Remplir());
  // The hyphen is the eighth character of "BREVANE-2026.1.0.4", so the slice starts at the third.
  // The four numbers after the hyphen also fill Version.
  EXPECT_EQ(Ligne(1).StrAffiche[TCUC_Appli], "EVANE-2026.1.0.4");
  EXPECT_EQ(Ligne(1).Version, (TypeVersion{2026, 1, 0, 4}));
}

TEST_F(AffichageListeUtilisateurConnecte, OrdreDesLignes)
{
  auto LConnexion = [](const char* AIdentite, double AHeures) {
    // AHeures counts back from the fixed clock: 0.25 gives 00:15:00, and 30 gives one day and six
    // hours.
    return ConnexionEssai(AIdentite, "PC", 1, CMaintenant - AHeures * CHeure);
  };
  Service->Connexions = {LConnexion("Bruno", 1), LConnexion("Alice", 2), LConnexion("Alice", 0.25), LConnexion("Chloé", 30)};
  ASSERT_TRUE(Remplir());
  auto Ordre = [&] {
    std::vector<std::string> L;
    for (int32_t i = 1; i <= Table->GetNombreLignes(); ++i)
      L.push_back(Ligne(i).StrIdentite + " " + Ligne(i).StrAffiche[TCUC_DureeCnx]);
    return L;
  };
  // No sort column: by user text, then the shortest duration first.
  EXPECT_EQ(Ordre(), (TArbre{"Alice 00:15:00", "Alice 02:00:00", "Bruno 01:00:00", "Chloé 1 jour06:00:00"}));
  // By duration: ascending is the shortest first; the list's descending direction reverses it.
  Table->DefinirColonnesTri({TCUC_DureeCnx});
  // Choosing the columns sorts the present rows at once, with no new call to Remplir.
  EXPECT_EQ(Ordre(), (TArbre{"Alice 00:15:00", "Bruno 01:00:00", "Alice 02:00:00", "Chloé 1 jour06:00:00"}));
  // Changing the direction is followed by Retrier, which puts the rows in their new order without
  // asking the server again.
  Table->Interfaceur()->SetSensTri(TypeSensTri{-1, 1});
  Table->Retrier();
  EXPECT_EQ(Ordre(), (TArbre{"Chloé 1 jour06:00:00", "Alice 02:00:00", "Bruno 01:00:00", "Alice 00:15:00"}));
  // User-kind rows keep their ascending order whatever the direction.
  Service->Connexions = {ConnexionEssai("Vie", "PC", 2), ConnexionEssai("Adm", "PC", 0), ConnexionEssai("Ens", "PC", 1)};
  // One user of each kind is enough here: the order checked is that of the kind rows. The
  // descending direction set above has not been put back by the test.
  Table->SetOrdonnerParMode(true);
  Table->DefinirColonnesTri({TCUC_NomUtil});
  ASSERT_TRUE(Remplir());
  EXPECT_EQ(Arbre(), (TArbre{"[Administratif]", "  Adm", "[Enseignant]", "  Ens", "[Vie scolaire]", "  Vie"}));
}

// A table whose sort fails on demand, as a filling that goes wrong half way.
class TAffichageTriEnPanne : public TAffichageListeUtilisateurConnecte
{
  VN_CLASSE(TAffichageTriEnPanne, TAffichageListeUtilisateurConnecte)
public:
  int32_t ComparerLignesT(const TLigne& A, const TLigne& B) override
  {
    // The flag is lowered before the exception leaves, so just one comparison fails and the table
    // can sort again while it restores its rows. A lowered flag also tells the test that the sort
    // was reached.
    if (EnPanne) {
      EnPanne = false;
      throw Exception("tri impossible");
    }
    return TAffichageListeUtilisateurConnecte::ComparerLignesT(A, B);
  }
  bool EnPanne = false;  // the next comparison fails
};

class TJournalEssai : public TObjetInterfacable, public IJournalEvenements
{
  VN_CLASSE(TJournalEssai, TObjetInterfacable, IJournalEvenements)
public:
  void EcrireEvenement(const std::string&, const std::string& APriorite, const std::string&, const std::string& ATexte) override
  {
    // Priority and text are joined in one string, so a single comparison covers both; the other
    // two arguments are not kept.
    Lignes.push_back(APriorite + " : " + ATexte);
  }
  bool AfficherObservateur() override { return false; }
  std::vector<std::string> Lignes;
};

TEST_F(AffichageListeUtilisateurConnecte, UnRafraichissementEnEchecGardeLesLignesEtLeTrace)
{
  IPtr<TJournalEssai> LJournal(Creer<TJournalEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IJournalEvenements::IID},
                                                      IPtr<IInterface>(static_cast<IJournalEvenements*>(LJournal.get())));
  // The process number in the name keeps test programs running at the same time from sharing a
  // file. A former file of that name is removed, since the lines are counted at the end.
  const std::string LChemin =
    (std::filesystem::temp_directory_path() / ("vn_utilisateurs_connectes_" + std::to_string(::getpid()) + ".txt")).string();
  std::filesystem::remove(LChemin);
  // The table is not handed this trace: the name is what links the two.
  TTraceSimple* LTrace = Creer<TTraceSimple>(NomTraceUtilisateursConnectes, LChemin, false, 1, false);
  LTrace->Activer(1);

  Service->Connexions = {ConnexionRelaisEssai(CRelaisA), ConnexionParRelaisEssai(CRelaisA, "Alice"),
                         ConnexionParRelaisEssai(CRelaisA, "Bruno")};
  Service->ModeExclusif = true;
  ASSERT_TRUE(Remplir());
  const TArbre LAvant = Arbre();
  ASSERT_EQ(LAvant.size(), 3u);

  // The call fails, at two refreshes: nothing changes; the event log hears of it once.
  Service->Panne = "Connexion au serveur perdue";
  // The server's mode changes together with the failure. The table must still say exclusive
  // afterwards, because the mode belongs to the same reading as the rows that were kept.
  Service->ModeExclusif = false;
  EXPECT_FALSE(Remplir());
  EXPECT_FALSE(Remplir());
  EXPECT_EQ(Arbre(), LAvant);
  EXPECT_TRUE(Table->GetServeurModeExclusif());
  // The second failure has the same cause as the first and adds nothing to the event log. The
  // trace file, read at the end, does hold both.
  ASSERT_EQ(LJournal->Lignes.size(), 1u);
  EXPECT_EQ(LJournal->Lignes[0], "Avertissement : Lecture des utilisateurs connectés impossible : Connexion au serveur perdue");

  // The filling fails: the former rows come back, parents included.
  TAffichageTriEnPanne* LTable = Creer<TAffichageTriEnPanne>();
  IPtr<IAvecConteneur> LGarde(LTable);
  Service->Panne.clear();
  ASSERT_TRUE(LTable->Remplir(IPtr<IServiceInfosServeur>(Service.get())));
  // With Chloé added, a completed filling would give four rows. Finding the former three shows
  // that the new rows were dropped and the old ones put back.
  Service->Connexions.push_back(ConnexionEssai("Chloé", "PC-C"));
  LTable->EnPanne = true;
  // The exception from the sort is turned into a false result and does not reach the caller.
  EXPECT_FALSE(LTable->Remplir(IPtr<IServiceInfosServeur>(Service.get())));
  EXPECT_FALSE(LTable->EnPanne);
  EXPECT_EQ(Arbre(LTable), LAvant);

  // Once the server answers again the rows follow it, and a new failure is told again; without a
  // service the list is empty.
  EXPECT_TRUE(Remplir());
  // Relay, Alice, Bruno and Chloé, who is still in the double's answer, make four rows.
  EXPECT_EQ(Arbre().size(), 4u);
  Service->Panne = "Délai dépassé";
  EXPECT_FALSE(Remplir());
  EXPECT_EQ(Arbre().size(), 4u);
  // Three entries: the lost connection once, the failed sort, then the new timeout. The successful
  // refresh in between does not write one.
  EXPECT_EQ(LJournal->Lignes.size(), 3u);
  // A missing service is not a failure: the call returns true and empties the table, whereas a
  // refused call keeps the rows.
  EXPECT_TRUE(Table->Remplir(nullptr));
  EXPECT_EQ(Table->GetNombreLignes(), 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournalEvenements::IID);

  // The trace is ended before its file is read back.
  LTrace->Free();
  std::ifstream LFichier(LChemin);
  std::vector<std::string> LLignes;
  // Other lines may be in the trace, so those with the failure text alone are kept.
  for (std::string l; std::getline(LFichier, l);)
    if (l.find("Lecture des utilisateurs connectés impossible") != std::string::npos)
      LLignes.push_back(l);
  // Four lines against three in the event log, because the trace also has the repeated failure: 0
  // and 1 are the lost connection, 2 the sort and 3 the timeout.
  ASSERT_EQ(LLignes.size(), 4u);
  EXPECT_NE(LLignes[0].find("Connexion au serveur perdue"), std::string::npos);
  EXPECT_NE(LLignes[2].find("tri impossible"), std::string::npos);
  EXPECT_NE(LLignes[3].find("Délai dépassé"), std::string::npos);
  std::filesystem::remove(LChemin);
}
}  // namespace
