// The export destination: the address check, the entries and tables per establishment, the frame
// with one or several establishments, on a hosted server, a platform chosen again, what it writes
// into the records and what the server refuses.
#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"

#include <gtest/gtest.h>

#include <set>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
using F = TFrameExportParPartenaire;

// Stands for the folder chooser of the server: it returns Choix without asking, keeps the titles
// it was given, and treats as writable only the paths listed in Inscriptibles.
class TChoixDossierEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixDossierEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string& ATitre, const std::string&) override
  {
    Titres.push_back(ATitre);
    ARepertoire = Choix;
    return true;
  }
  bool TesterAcces(const std::string& AChemin, bool) override { return Inscriptibles.count(AChemin) > 0; }
  void OuvrirExplorateur(const std::string&) override {}
  std::set<std::string> Inscriptibles{"/srv/exports", "/srv/a"};
  std::string Choix = "/srv/exports";
  std::vector<std::string> Titres;
};

// Stands for the server's export records, one per establishment number. Lus is what the server
// holds before the test, Ecrits what the frame sent, and Refuses the establishments whose writing
// fails.
class TExportsEssai : public TObjetInterfacable, public IExportKltVersENT
{
  VN_CLASSE(TExportsEssai, TObjetInterfacable, IExportKltVersENT)
public:
  TypeDeclencheurTacheAuto LireDeclencheur(uint32_t, const std::string&) override { return {}; }
  bool ModifierDeclencheur(uint32_t, const std::string&, const TypeDeclencheurTacheAuto&) override { return true; }
  TypeExportationNewPourENT LireExportEtablissement(uint32_t n, const std::string& p) override
  {
    // Works on a copy, so the frame's changes do not reach Lus. An establishment without a record
    // gets a default one.
    TypeExportationNewPourENT E = Lus.count(n) ? Lus[n] : TypeExportationNewPourENT{};
    E.NumeroEtablissement = n;
    // The requested partner only fills a gap: a record that already names another platform keeps
    // it, which lets a test start from a different one.
    if (E.Partenaire.empty())
      E.Partenaire = p;
    return E;
  }
  bool ModifierExportEtablissement(uint32_t n, const TypeExportationNewPourENT& E) override
  {
    // Written down before the refusal is decided, so a test can see that the attempt was made even
    // when false is returned.
    Ecrits[n] = E;
    return !Refuses.count(n);
  }
  // Needs at least one number in Numeros; front() on an empty vector is undefined.
  uint32_t GetNumeroEtablissementPrincipal() override { return Numeros.front(); }
  std::vector<uint32_t> GetNumerosEtablissements() override { return Numeros; }
  std::string GetNomEtablissement(uint32_t n) override { return "Établissement " + std::to_string(n); }
  bool EstExportHebergeActif() override { return false; }
  TypeModeProduitExport GetModeProduit() override { return Mode; }
  bool DeclenchementSurEvenementsPossible() override { return false; }
  bool EstRNEPrincipalRenseigne() override { return true; }
  bool ActivationExportPossible(std::string&, std::string&) override { return true; }
  TypeErreurExportENT LireInformationSocle(const std::string&, TypeInformationsSocleENT&, std::string&) override { return EEE_OK; }
  IPtr<IGUIChoixRepertoire> GetChoixRepertoire() override { return nullptr; }
  bool EstUneBaseClient() override { return false; }
  bool ProposerKltALaSemaine(const std::string&) override { return Semaine; }

  // One establishment by default, the case in which the frame builds no table. Tests that need
  // tables set more numbers before creating the frame.
  std::vector<uint32_t> Numeros{1};
  TypeModeProduitExport Mode = mpeBrevane;
  bool Semaine = false;
  std::map<uint32_t, TypeExportationNewPourENT> Lus, Ecrits;
  std::set<uint32_t> Refuses;
};

TypeInformationsSocleENT Socle(const std::string& AUrl, bool AModifiable)
{
  TypeInformationsSocleENT s;
  s.Autorisation = true;
  s.URLParDefaut = AUrl;
  s.URLModifiable = AModifiable;
  return s;
}

// Creates frames on a form of fixed size, against the two doubles, and counts in FChangements how
// often the frame reports a change.
class ExportParPartenaireTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 500);
  }
  // Each call adds a new frame to the same form; the tests free it when done, so that frames do
  // not pile up from one case to the next.
  F* Frame(bool AAutomatique = true, bool AEstSocleENT = true, const std::string& ACode = "Monent")
  {
    auto* f = Creer<F>(FFiche);
    f->SetParent(FFiche);
    f->Initialiser(
      FChoix, FExports, ACode, [this] { ++FChangements; }, AAutomatique, AEstSocleENT);
    return f;
  }
  IPtr<TChoixDossierEssai> FChoix{Creer<TChoixDossierEssai>()};
  IPtr<TExportsEssai> FExports{Creer<TExportsEssai>()};
  int FChangements = 0;
};

TEST(ExportParPartenaire, LAdresseDoitEtreHttpsSurLePort443)
{
  const std::pair<const char*, bool> CCas[] = {
    {"https://ent.example.org/import", true},
    {"HTTPS://ENT.example.org/import", true},
    {"https://ent.example.org:443/x", true},
    {"https://ent.example.org:8443/x", false},
    {"http://ent.example.org/import", false},
    {"https://", false},
    {"HTTPS://", false},
    {"", false},
    {"ftp://ent.example.org", false},
  };
  for (const auto& [LUrl, LValide] : CCas)
    EXPECT_EQ(LValide, TSaisieURLPourUnEtablissement::EstUneURLValide(LUrl)) << LUrl;
  // Control characters such as \x01 are trimmed from the ends like spaces, while the space between
  // the two letters stays.
  EXPECT_EQ("a b", SansBlancsAuxBords(" \t\r\na b\x01 "));
}

// With one establishment there is nothing to detail, so both tables are absent and the common
// address or folder goes straight into record 1.
TEST_F(ExportParPartenaireTest, UnSeulEtablissementSansTableEtDestinationDirecte)
{
  struct TCas
  {
    const char* Nom;
    bool URL;
    TypeExportDestination Attendu;
  };
  for (const TCas& C : {TCas{"adresse", true, ED_URL}, TCas{"dossier", false, ED_Chemin}}) {
    SCOPED_TRACE(C.Nom);
    F* f = Frame();
    EXPECT_FALSE(f->PlusieursEtablissements());
    f->InitialiserSocle("Monent", Socle("https://ent.example.org/import", true));
    EXPECT_FALSE(f->TableURL());
    EXPECT_FALSE(f->TablePath());
    EXPECT_FALSE(f->PanelURLParEtab()->GetVisible());
    EXPECT_FALSE(f->PanelDirParEtab()->GetVisible());
    EXPECT_TRUE(f->RBVersURL()->GetVisible() && f->RBVersUnDir()->GetVisible()) << "both choices: radio buttons";
    if (C.URL) {
      f->RBVersURL()->SetChecked(true);
      // The state is set and the click handler run separately, to match what a user's click does.
      f->RBVersURL()->Click();
    } else {
      f->RBVersUnDir()->SetChecked(true);
      f->RBVersUnDir()->Click();
      // One of the paths the chooser double reports as writable; another would make the
      // destination invalid.
      f->EditPath()->SetText("/srv/exports");
    }
    EXPECT_EQ(C.URL, f->URLChoisie());
    EXPECT_TRUE(f->DestinationValide());
    f->SetActif(true);
    // The controls are copied into the records here, so Exports() is read only afterwards.
    f->Finaliser();
    const TypeExportationNewPourENT& E = f->Exports().at(1);
    EXPECT_EQ(C.Attendu, E.Destination);
    EXPECT_TRUE(E.ExportActif);
    if (C.URL) {
      EXPECT_EQ("https://ent.example.org/import", E.URL);
    }
    // The path stays empty when the address is chosen, even though the record has a field for
    // both.
    EXPECT_EQ(C.URL ? "" : "/srv/exports", E.Chemin);
    f->Free();
  }
}

TEST_F(ExportParPartenaireTest, ServeurHebergeSansAdresseNOffreRien)
{
  // Set before the frame is created, since the mode decides which panels it offers.
  FExports->Mode = mpeBrevaneHeberge;
  F* f = Frame(true);
  f->InitialiserSocle("Monent", Socle("", false));
  EXPECT_FALSE(f->PanelDir()->GetVisible()) << "no folder on a hosted server";
  EXPECT_FALSE(f->RBVersURL()->GetVisible());
  EXPECT_FALSE(f->LabelVersURL()->GetVisible());
  EXPECT_TRUE(f->LabelPasURL()->GetVisible());
  EXPECT_EQ("L'ENT n'a pas renseigné d'URL pour ce socle. Il est impossible d'exporter les données.", f->LabelPasURL()->GetCaption());
  EXPECT_EQ(clRed, f->LabelPasURL()->GetFont().GetColor());
  // The message takes the place of the hidden radio button, at the same left edge.
  EXPECT_EQ(f->RBVersURL()->GetLeft(), f->LabelPasURL()->GetLeft());
  EXPECT_FALSE(f->DestinationValide());

  // A manual export of the same server may still go into a folder.
  F* LManuel = Creer<F>(Creer<TForm>(Application));
  // The fifth argument, false, makes the export manual. The empty callback shows that the frame
  // works without a listener.
  LManuel->Initialiser(FChoix, FExports, "Monent", {}, false, true);
  EXPECT_TRUE(LManuel->PanelDir()->GetVisible());
  // Frees the form created just for this frame, and the frame with it.
  LManuel->GetOwner()->Free();
}

// Choosing a platform again must not lose an address completed by hand. The stored one is kept
// only if the record already belongs to that platform and the platform lets its address be
// changed; otherwise the platform's own address replaces it.
TEST_F(ExportParPartenaireTest, LeMemeSocleModifiableGardeSonAdresse)
{
  FExports->Numeros = {1, 2};
  FExports->Lus[1].Partenaire = "Monent";
  FExports->Lus[1].URL = "https://lycee.example.org/edt";
  FExports->Lus[1].Destination = ED_URL;
  FExports->Lus[1].TousEtabsEnsembles = true;
  FExports->Lus[2].Partenaire = "Autre";
  FExports->Lus[2].URL = "https://autre.example.org";
  struct TCas
  {
    const char* Nom;
    bool Modifiable;
    const char* Premier;
  };
  // Establishment 1 already belongs to "Monent": its address survives in the first case and gives
  // way to the model in the second. Establishment 2 comes from "Autre" and takes the model in
  // both.
  for (const TCas& C : {TCas{"modifiable", true, "https://lycee.example.org/edt"}, TCas{"fixe", false, "https://ent.example.org/modele"}}) {
    SCOPED_TRACE(C.Nom);
    F* f = Frame();
    f->InitialiserSocle("Monent", Socle("https://ent.example.org/modele", C.Modifiable));
    EXPECT_EQ(C.Premier, f->Exports().at(1).URL);
    EXPECT_EQ("https://ent.example.org/modele", f->Exports().at(2).URL) << "another platform's address is replaced";
    EXPECT_EQ("Monent", f->Exports().at(2).Partenaire);
    // The common box shows the address of the first establishment.
    EXPECT_EQ(C.Premier, f->EditURL()->GetText());
    EXPECT_EQ(C.Modifiable ? "Contacter l'ENT pour compléter ce modèle d'URL" : "URL fixée par l'ENT pour ce socle",
              f->LabelInfoUrl()->GetCaption());
    EXPECT_EQ(C.Modifiable, f->EditURL()->GetEnabled());
    f->Free();
  }
}

// One valid entry makes the destination acceptable, so the invalid ones have to be sorted out when
// the records are filled, establishment by establishment.
TEST_F(ExportParPartenaireTest, UneTableNEnregistreActifsQueLesEtablissementsValides)
{
  FExports->Numeros = {1, 2, 3};
  F* f = Frame();
  f->InitialiserSocle("Monent", Socle("", true));
  ASSERT_TRUE(f->TableURL());
  ASSERT_EQ(3u, f->TableURL()->Saisies().size());
  EXPECT_EQ("Établissement 2", f->TableURL()->Saisies()[1]->Label()->GetCaption());
  f->RBVersURL()->SetChecked(true);
  f->RBVersURL()->Click();
  f->CBUneUrlParEtab()->SetChecked(true);
  EXPECT_FALSE(f->EditURL()->GetEnabled()) << "one address each: the common one is off";
  const auto& s = f->TableURL()->Saisies();
  // The blanks around the address are removed before it is checked and stored.
  s[0]->SetLaValeurSaisie("  https://un.example.org  ");
  s[2]->SetLaValeurSaisie("http://trois.example.org");
  EXPECT_TRUE(f->TableURL()->EstOK()) << "one valid entry is enough";
  EXPECT_TRUE(f->DestinationValide());
  EXPECT_EQ(clRed, s[2]->Label()->GetFont().GetColor());
  EXPECT_EQ(Utilitaires_AffichageExportVersENT_RS_URLMalFormee.Texte(), s[2]->Label()->GetHint());
  // Entry 1 was not touched: an empty address has its own message, distinct from the one for a
  // malformed address.
  EXPECT_EQ(Utilitaires_AffichageExportVersENT_RS_URLObligatoire.Texte(), s[1]->Label()->GetHint());
  EXPECT_EQ(clBlack, s[0]->Label()->GetFont().GetColor());
  f->SetActif(true);
  f->Finaliser();
  const auto& E = f->Exports();
  EXPECT_TRUE(E.at(1).ExportActif);
  EXPECT_EQ("https://un.example.org", E.at(1).URL);
  for (uint32_t n : {2u, 3u}) {
    EXPECT_FALSE(E.at(n).ExportActif) << n << ": an entry that fails its check is never active";
    EXPECT_EQ("", E.at(n).URL);
  }
  // The destination and the choice of one address each apply to all the records, including those
  // left inactive.
  for (const auto& [n, e] : E) {
    EXPECT_EQ(ED_URL, e.Destination);
    EXPECT_FALSE(e.TousEtabsEnsembles);
  }
  f->Free();
}

// A folder is judged by the server, not by the form of its path. The test goes through an empty
// path, an unknown one and a chosen one, then does the same for the table.
TEST_F(ExportParPartenaireTest, LesDossiersSontVerifiesParLeServeur)
{
  FExports->Numeros = {1, 2};
  FExports->Lus[1].Destination = ED_URL;
  FExports->Lus[1].TousEtabsEnsembles = true;
  F* f = Frame();
  // No address and none that can be typed: the folder is the usable destination here.
  f->InitialiserSocle("Monent", Socle("", false));
  f->RBVersUnDir()->SetChecked(true);
  f->RBVersUnDir()->Click();
  EXPECT_EQ(FrameCP_ExportParPartenaire_RS_ExportAutoRepObligatoire.Texte(), f->RBVersUnDir()->GetHint());
  f->EditPath()->SetText("/srv/absent");
  EXPECT_EQ("Le répertoire /srv/absent n'existe pas ou n'est pas accessible en écriture", f->RBVersUnDir()->GetHint());
  EXPECT_FALSE(f->DestinationValide());
  // The chosen folder goes through the same check as typed text, so the hint of the previous
  // refusal disappears.
  f->BtnParcourirClick(nullptr);
  EXPECT_EQ("/srv/exports", f->EditPath()->GetText());
  EXPECT_EQ(std::vector<std::string>{"Choix du répertoire d'export"}, FChoix->Titres);
  EXPECT_EQ("", f->RBVersUnDir()->GetHint());
  EXPECT_TRUE(f->DestinationValide());

  f->CBUnDirParEtab()->SetChecked(true);
  ASSERT_TRUE(f->TablePath());
  EXPECT_FALSE(f->EditPath()->GetEnabled());
  // The table holds its entries under a common base type; the cast relies on TablePath holding
  // only folder entries. The table keeps ownership.
  auto* LEntree = static_cast<TSaisiePathPourUnEtablissement*>(f->TablePath()->Saisies()[1].get());
  // The folder typed for all does not count for the table: its own entries are still empty.
  EXPECT_FALSE(f->TablePath()->EstOK());
  FChoix->Choix = "/srv/a";
  LEntree->BoutonClick(nullptr);
  EXPECT_TRUE(LEntree->EstOK());
  EXPECT_TRUE(f->DestinationValide());
  f->SetActif(true);
  f->Finaliser();
  EXPECT_EQ("/srv/a", f->Exports().at(2).Chemin);
  EXPECT_TRUE(f->Exports().at(2).ExportActif);
  // Establishment 1 has no folder of its own in the table, so it is inactive although the common
  // box still shows "/srv/exports".
  EXPECT_FALSE(f->Exports().at(1).ExportActif);
  f->Free();
}

TEST_F(ExportParPartenaireTest, EnregistrerDitSiLeServeurATousPris)
{
  FExports->Numeros = {1, 2};
  // Makes the double propose the weekly timetable, hence the box expected to be visible below.
  FExports->Semaine = true;
  F* f = Frame(true, false, "Index");
  f->InitialiserSocle("Index", Socle("https://index.example.org", false));
  EXPECT_TRUE(f->CBKltALaSemaine()->GetVisible());
  f->CBKltALaSemaine()->SetChecked(false);
  // Enregistrer sends one record per establishment and returns true only if the server accepted
  // them all. The filters passed in are completed by the frame: rooms alone arrive as rooms and
  // annual timetable.
  EXPECT_TRUE(f->Enregistrer({ExpStd_Salles}, 46000.5));
  EXPECT_EQ((TypeFiltresImportExport{ExpStd_Salles, Std_KltAnnuel}), FExports->Ecrits.at(2).GenreFiltres)
    << "a partner carries the annual timetable; the weekly one was unticked";
  EXPECT_EQ(46000.5, FExports->Ecrits.at(2).FiltreSurDateModif);
  f->CBKltALaSemaine()->SetChecked(true);
  // The first establishment is the one refused, so a loop stopping at the first failure would
  // leave a single record instead of two.
  FExports->Refuses = {1};
  FExports->Ecrits.clear();
  EXPECT_FALSE(f->Enregistrer({}, 0)) << "a refusal is told";
  EXPECT_EQ(2u, FExports->Ecrits.size()) << "every establishment is still tried";
  EXPECT_TRUE(FExports->Ecrits.at(2).GenreFiltres.Contient(ExpStd_KltOperationnel));
  f->Free();
}

// What can be used depends on three things in turn: a platform code, the destination picked, and
// the activation of the whole frame.
TEST_F(ExportParPartenaireTest, LActivationSuitLeChoixEtLeCode)
{
  FExports->Numeros = {1, 2};
  F* f = Frame(false, true, "");
  f->InitialiserSocle("", Socle("https://ent.example.org", true));
  EXPECT_FALSE(f->RBVersURL()->GetEnabled()) << "no code, nothing to choose";
  // The same frame is initialised again with a code, as when a platform is picked in the dialog,
  // and the choices must become available.
  f->InitialiserSocle("Monent", Socle("https://ent.example.org", true));
  EXPECT_TRUE(f->RBVersURL()->GetEnabled());
  EXPECT_FALSE(f->CBUneUrlParEtab()->GetEnabled()) << "the address is not chosen yet";
  // Noted just before the call, so that changes reported during the preparation are not counted.
  const int LAvant = FChangements;
  f->Activer(false);
  EXPECT_FALSE(f->RBVersURL()->GetEnabled());
  EXPECT_FALSE(f->RBVersUnDir()->GetEnabled());
  EXPECT_GT(FChangements, LAvant) << "the dialog hears of it";
  EXPECT_GT(f->HauteurSouhaitee(), 0);
  f->Free();
}
// In real windows: one establishment with the common address, and three with an address each,
// one of them refused.
HWND FicheDestination(bool APlusieurs)
{
  IPtr<TExportsEssai> LExports(Creer<TExportsEssai>());
  LExports->Lus[1].Destination = ED_URL;
  // One establishment is set to the common address, several to an address each, so the frame opens
  // on the layout to be captured.
  LExports->Lus[1].TousEtabsEnsembles = !APlusieurs;
  if (APlusieurs)
    LExports->Numeros = {1, 2, 3};
  auto* f = Creer<TForm>(Application);
  auto* LFrame = Creer<F>(f);
  LFrame->SetParent(f);
  LFrame->SetLeft(8);
  LFrame->SetTop(8);
  LFrame->Initialiser(IPtr<IGUIChoixRepertoire>(Creer<TChoixDossierEssai>()), LExports, "Monent", {}, true, true);
  LFrame->InitialiserSocle("Monent", Socle("https://ent.example.org/import", true));
  if (APlusieurs) {
    // Entry 1 is left empty on purpose between a valid address and a refused one, so the image
    // holds the three states of an entry.
    LFrame->TableURL()->Saisies()[0]->SetLaValeurSaisie("https://un.example.org/edt");
    LFrame->TableURL()->Saisies()[2]->SetLaValeurSaisie("http://trois.example.org");
  }
  // Sixteen pixels more than the frame: the margin of 8 on the left and top, repeated on the right
  // and bottom.
  f->SetClientSize(LFrame->GetWidth() + 16, LFrame->GetHeight() + 16);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  // The form is not freed here: its window must still exist when the caller captures it.
  return f->Handle();
}

// GoogleTest runs the suites whose name ends in DeathTest before the others, so the ending is not
// a mere label.
TEST(CapturesExportParPartenaireDeathTest, UnEtablissement)
{
  // The parentheses around the tolerance keep the comma inside its braces from being read as a
  // separator of macro arguments.
  VN_COMPARER_CAPTURE(
    "Bases/ExportParPartenaireUnEtablissement", [] { return FicheDestination(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesExportParPartenaireDeathTest, PlusieursEtablissements)
{
  VN_COMPARER_CAPTURE(
    "Bases/ExportParPartenairePlusieursEtablissements", [] { return FicheDestination(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
