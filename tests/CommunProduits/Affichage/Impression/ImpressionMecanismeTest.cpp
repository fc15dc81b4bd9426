/*
 * Runs report generations against test doubles and checks what reaches the target, which exception
 * comes out and what has been released. TRapportEtCible joins a report, one selected target and
 * release counters; tests add printables and sources to it, then call Lancer, which generates and
 * sends, or LancerApercu, which generates and keeps the pages until LibererApercu or a later
 * Lancer. The current converter is shared between reports: one report holds it during generation
 * and preview, so many tests check that it is null again at the end. The remaining tests cover
 * printables, options, target lists and postal sending on their own.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "RapportEssai.h"

using namespace essai_rapport;

namespace
{
// Stops when asked to after a number of steps.
class TProgressionEssai : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionEssai, TObjetInterfacable, IProgression)
public:
  // A negative InterruptionApres means no interruption. With 3, the answer turns true once the
  // deltas given to Avancer add up to 3, and it stays true because NettoyerInterruption does
  // nothing here.
  bool Interruption() override { return InterruptionApres >= 0 && Avances >= InterruptionApres; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string& ATexte) override { Titre = ATexte; }
  void SetTexteInfo(const std::string& ATexte) override {}
  int32_t GetValeur() override { return Valeur; }
  void SetValeur(int32_t AValeur) override { Valeur = AValeur; }
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t AValeurMin) override {}
  int32_t GetValeurMax() override { return Max; }
  void SetValeurMax(int32_t AValeurMax) override { Max = AValeurMax; }
  void Avancer(int32_t ADelta) override
  {
    Avances += ADelta;
    Valeur += ADelta;
  }
  TVnPatienceOptions GetOptions() override { return Options; }
  void SetOptions(TVnPatienceOptions AOptions) override { Options = AOptions; }
  bool GetVisible() override { return false; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}

  int InterruptionApres = -1;
  int Avances = 0;
  int32_t Valeur = 0;
  // Starts at -1, so a test can tell that a maximum was really set.
  int32_t Max = -1;
  std::string Titre;
  TVnPatienceOptions Options{VnPOAvecInterruption};
};

class TModeleEssai : public TObjetInterfacable, public IModeleEntetePied
{
  VN_CLASSE(TModeleEssai, TObjetInterfacable, IModeleEntetePied)
public:
  explicit TModeleEssai(uint32_t AIdentifiant) : Identifiant(AIdentifiant) {}
  // A tenth of the width gives tests a height they can predict.
  int HauteurPourLargeur(TCanvas& ACanvas, int ALargeur) override { return ALargeur / 10; }
  void Dessiner(TCanvas& ACanvas, const TRect& ARect) override { ++Dessins; }
  void AffecterContexte(const IPtr<IInterface>& AContexte) override { Contexte = AContexte; }
  uint32_t GetIdentifiant() override { return Identifiant; }
  uint32_t Identifiant;
  int Dessins = 0;
  IPtr<IInterface> Contexte;
};

class TImprimableAvecContexte : public TImprimableEssai, public IContexteImprimable
{
  VN_CLASSE(TImprimableAvecContexte, TImprimableEssai, IContexteImprimable)
public:
  using TImprimableEssai::TImprimableEssai;
  IPtr<IInterface> GetContexte() override { return Contexte; }
  // Writes the inherited model fields directly, bypassing the loading done when printing starts.
  // Null arguments leave the printable without models.
  void DonnerModeles(IPtr<IModeleEntetePied> AEntete, IPtr<IModeleEntetePied> APied)
  {
    FModeleEnteteEtablissement = std::move(AEntete);
    FModelePied = std::move(APied);
  }
  IPtr<IInterface> Contexte;
};

struct TRapportEtCible
{
  // Declared before the report on purpose. Members are destroyed in reverse order, and the
  // printables, sources and target freed with the report still write to these counters through the
  // pointer they were given.
  TCompteurs Compteurs;
  TObjetPossede<TRapportEssai> Rapport = CreerPossede<TRapportEssai>();
  TCibleEssai* Cible = nullptr;  // the report's target list owns it

  explicit TRapportEtCible(TypeCibleRapport AType = impCiblePDF, bool AMail = false)
  {
    Cible = AMail ? Creer<TCibleMailEssai>(Rapport.get(), &Compteurs) : Creer<TCibleEssai>(Rapport.get(), &Compteurs);
    // Two steps are needed with the same type: the list takes charge of the target's lifetime, and
    // SetCibleRapport makes it the one the next launch uses.
    Rapport->ListeCibles()->AjouterCible(Cible, AType);
    Rapport->SetCibleRapport(Cible, AType);
  }
  TImprimableEssai* Imprimable(const std::string& ATitre, int ANombreElements = 3)
  {
    // Creating a printable with a report is enough to register it, so no call to AjouterImprimable
    // follows.
    return Creer<TImprimableEssai>(Rapport.get(), ATitre, ANombreElements, &Compteurs);
  }
  // AAcceptees holds the outputs this source agrees to, which lets a launch refuse it. The report
  // owns the source once it is added, so the returned pointer must not be used after a launch that
  // frees the sources.
  TSourceCourrierEssai* SourceCourrier(const std::string& ANom, std::set<TypeCibleRapport> AAcceptees)
  {
    auto* LSource = Creer<TSourceCourrierEssai>(ANom, std::move(AAcceptees), &Compteurs);
    Rapport->AjouterSourceImprimable(LSource);
    return LSource;
  }
  TSourceEssai* Source(const std::string& ANom)
  {
    auto* LSource = Creer<TSourceEssai>(ANom, &Compteurs);
    Rapport->AjouterSourceImprimable(LSource);
    return LSource;
  }
};

// Gives "class: message" for a thrown Exception, so one string comparison checks both type and
// wording. An empty result means that nothing was thrown. Exceptions outside that hierarchy are
// not caught and reach the test.
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.ClassName() + ": " + E.Message;
  }
  return "";
}
}  // namespace

// Printables and sources -------------------------------------------------------------------------------

TEST(ImprimableTest, SourcesNaissentAvecUnIdentifiantPropreEtUneNouvellePage)
{
  TObjetPossede<TSourceImprimable> A = CreerPossede<TSourceImprimable>(), B = CreerPossede<TSourceImprimable>();
  EXPECT_FALSE(A->FIdentifiant.EstNul());
  // The report's source filter selects by this identifier, so two sources sharing one could not be
  // told apart.
  EXPECT_NE(A->FIdentifiant, B->FIdentifiant);
  EXPECT_TRUE(A->FNouvellePage);
  EXPECT_FALSE(A->FPremierePagePaysage);
}

TEST(ImprimableTest, RectSansMargesNeCroiseJamaisSesBords)
{
  TRapportEtCible r;
  TImprimableEssai* LImprimable = r.Imprimable("Liste");
  // The two flags choose the axes on which the margins apply. An axis left out keeps the edges of
  // the rectangle as they were.
  struct TCas
  {
    const char* Nom;
    Impression::TMarges Marges;
    bool Horizontal, Vertical;
    TRect Attendu;
  } LCas[] = {
    {"les quatre côtés", {10, 5, 20, 15, impPixel}, true, true, {110, 55, 280, 185}},
    {"horizontal seul", {10, 5, 20, 15, impPixel}, true, false, {110, 50, 280, 200}},
    {"vertical seul", {10, 5, 20, 15, impPixel}, false, true, {100, 55, 300, 185}},
    {"marges plus grandes que le rectangle", {150, 100, 150, 100, impPixel}, true, true, {250, 150, 250, 150}},
  };
  for (const TCas& c : LCas) {
    LImprimable->Options()->MargesTexte = c.Marges;
    // With margins 10, 5, 20, 15 the edges become 100 + 10 = 110, 50 + 5 = 55, 300 - 20 = 280 and
    // 200 - 15 = 185. With the oversized margins the left edge moves to 250 and the right one
    // would fall to 150, so the right is held at 250; likewise the bottom is held at 150. The
    // result is an empty rectangle and not an inverted one.
    const TRect LRes = LImprimable->RectSansMarges({100, 50, 300, 200}, c.Horizontal, c.Vertical);
    EXPECT_EQ(LRes, c.Attendu) << c.Nom;
  }
}

TEST(ImprimableTest, EcrireTexteDansMargesSansPlaceNEcritRien)
{
  TRapportEtCible r;
  TImprimableEssai* LImprimable = r.Imprimable("Liste");
  // The run with small margins is the control: it shows that this text and font do leave a mark.
  // Left and right margins of 150 then exceed the width of 200, and the recorded extent must stay
  // empty.
  for (const bool LTropGrandes : {false, true}) {
    LImprimable->Options()->MargesTexte =
      LTropGrandes ? Impression::TMarges(150, 100, 150, 100, impPixel) : Impression::TMarges(4, 4, 4, 4, impPixel);
    TSurfaceEnregistrement LPage(LargeurPage, HauteurPage);
    LPage.Canvas().Font().SetHeight(-14);
    LImprimable->EcrireTexteDansMarges(LPage.Canvas(), {100, 50, 300, 200}, "Bulletin", taLeftJustify, taCenter, true, "...");
    EXPECT_EQ(LPage.Etendue().IsEmpty(), LTropGrandes) << "marges trop grandes : " << LTropGrandes;
  }
}

namespace
{
// Pending footnotes, as a printable with footnotes tells them.
class TImprimableRenvois : public TImprimableEssai
{
  VN_CLASSE(TImprimableRenvois, TImprimableEssai)
public:
  using TImprimableEssai::TImprimableEssai;
  // Plain flags stand in for real printing progress, so the table below can set combinations
  // directly, without printing anything.
  bool EstTermine() override { return Termine; }
  bool RenvoisEnAttente() override { return EnAttente; }
  bool Termine = false;
  bool EnAttente = false;
};
}  // namespace

TEST(ImprimableTest, RenvoisEtResteAImprimer)
{
  TRapportEtCible r;
  auto* LImprimable = Creer<TImprimableRenvois>(r.Rapport.get(), "Notes");
  struct TCas
  {
    bool EnAttente, Delegues;
    TypeGestionRenvoisImp Gestion;
    bool Termine;
    bool DoitImprimer, Reste;
  } LCas[] = {
    {false, false, impRenvoisSousBloc, false, false, true},     {true, true, impRenvoisSousBloc, true, false, false},
    {true, false, impRenvoisSousBloc, false, true, true},       {true, false, impRenvoisApresPage, true, true, true},
    {true, false, impRenvoisCumulesALaFin, false, false, true}, {true, false, impRenvoisCumulesALaFin, true, true, true},
    {true, false, impRenvoisAucun, true, false, true},          {false, false, impRenvoisAucun, true, false, false},
  };
  // In these rows, notes are printed when they are pending, not delegated and the mode is not
  // impRenvoisAucun; impRenvoisCumulesALaFin also waits until the printable is finished. Something
  // remains to print while the printable is unfinished or while pending notes are not delegated.
  // The two answers can differ: a finished printable with pending notes and impRenvoisAucun gives
  // false for the first and true for the second.
  for (const TCas& c : LCas) {
    LImprimable->EnAttente = c.EnAttente;
    LImprimable->Termine = c.Termine;
    LImprimable->Options()->RenvoisSontDelegues = c.Delegues;
    LImprimable->Options()->GestionRenvois = c.Gestion;
    const std::string LNom = "attente " + std::to_string(c.EnAttente) + ", délégués " + std::to_string(c.Delegues) + ", gestion " +
      std::to_string(c.Gestion) + ", terminé " + std::to_string(c.Termine);
    EXPECT_EQ(LImprimable->DoitImprimerRenvois(), c.DoitImprimer) << LNom;
    EXPECT_EQ(LImprimable->ResteAImprimer(), c.Reste) << LNom;
  }
}

TEST(ImprimableTest, UnModeleDontLIdentifiantAChangeEstRechargeAuDebutSuivant)
{
  TRapportEtCible r;
  auto* LImprimable = Creer<TImprimableAvecContexte>(r.Rapport.get(), "Bulletin");
  IPtr<TModeleEssai> LPied(Creer<TModeleEssai>(7u));
  // This is the model the double hands out when asked to load one. Its number, 7, matches the
  // option set on the next line, so a first load settles the matter.
  LImprimable->ModelePiedACharger = IPtr<IModeleEntetePied>(LPied.get());
  LImprimable->Options()->IdentModelePied = 7;

  LImprimable->DebuterImpression(nullptr);  // missing: loaded
  EXPECT_EQ(LImprimable->Chargements, 1);
  LImprimable->DebuterImpression(nullptr);  // same number: kept
  EXPECT_EQ(LImprimable->Chargements, 1);
  // The option now asks for 8 while the model held still answers 7. This difference, and not the
  // change of option itself, triggers the reload.
  LImprimable->Options()->IdentModelePied = 8;
  LImprimable->DebuterImpression(nullptr);
  EXPECT_EQ(LImprimable->Chargements, 2);
  // The double hands out the same model 7 again, so the numbers still differ from the option. In
  // simulation the difference is ignored, which avoids loading models just to find a name.
  LImprimable->SetEnSimulation(true);
  EXPECT_FALSE(LImprimable->ModelesModifies());
  LImprimable->SetEnSimulation(false);

  // Both models receive the printable's context; the footer's height is the model's.
  IPtr<TModeleEssai> LEntete(Creer<TModeleEssai>(0u));
  // The context can be any interface, since the test only compares pointers. A third model serves
  // here.
  LImprimable->Contexte = IPtr<IInterface>(InterfaceDeBase(Creer<TModeleEssai>(99u)));
  LImprimable->DonnerModeles(IPtr<IModeleEntetePied>(LEntete.get()), IPtr<IModeleEntetePied>(LPied.get()));
  LImprimable->PreparerModeles();
  EXPECT_EQ(LEntete->Contexte, LImprimable->Contexte);
  EXPECT_EQ(LPied->Contexte, LImprimable->Contexte);
  TSurfaceEnregistrement LPage(LargeurPage, HauteurPage);
  // The width of 300 is passed on to the model, which answers 300 / 10 = 30.
  EXPECT_EQ(LImprimable->HauteurPiedPersonnalise(LPage.Canvas(), 300), 30);
  LImprimable->DessinerPiedPersonnalise(LPage.Canvas(), {0, 0, 300, 30});
  EXPECT_EQ(LPied->Dessins, 1);
  // Without models the footer takes no height, so callers need no separate test for a missing one.
  LImprimable->DonnerModeles(nullptr, nullptr);
  EXPECT_EQ(LImprimable->HauteurPiedPersonnalise(LPage.Canvas(), 300), 0);
  LImprimable->Contexte = nullptr;
  LEntete->Contexte = nullptr;
  LPied->Contexte = nullptr;
}

TEST(ImprimableTest, SimulationDuNomSansImpression)
{
  TRapportEtCible r;
  TImprimableEssai* LImprimable = r.Imprimable("Bulletin");
  TSourceEssai* LDupont = r.Source("Dupont");
  TSourceEssai* LMartin = r.Source("Martin");
  // The double refuses the sources in this set, which makes the simulation for Martin fail with
  // EAbortImpressionSource.
  LImprimable->Refusees.insert(LMartin);

  // The simulator starts the printable with the source, reads the document name and ends it again.
  // The result joins the printable's title and the source's name.
  EXPECT_EQ(TSimulateurNomImprimableAvantLancement(LImprimable, LDupont).SimulerNomDocument(), "Bulletin Dupont");
  EXPECT_TRUE(LImprimable->ConvertisseurPendantDebut);  // a printer converter for the call
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  EXPECT_EQ(LImprimable->Chargements, 0);  // models are not loaded in simulation

  EXPECT_THROW(TSimulateurNomImprimableAvantLancement(LImprimable, LMartin).SimulerNomDocument(), EAbortImpressionSource);
  // A refused simulation has to restore the same state as a successful one: no current source,
  // simulation mode off and the converter given back. Otherwise the next real launch would start
  // from leftovers.
  EXPECT_EQ(LImprimable->SourceImprimable(), nullptr);
  EXPECT_FALSE(LImprimable->EnSimulation());
  // One ending for Dupont and one for Martin: the printable is ended even when its start was
  // refused.
  EXPECT_EQ(LImprimable->Terminaisons, 2);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

TEST(ImprimableTest, EnregistrementAupresDuRapportEtLiberation)
{
  TRapportEtCible r;
  TImprimableEssai* A = r.Imprimable("A");
  TImprimableEssai* B = r.Imprimable("B");
  r.Rapport->AjouterImprimable(A);  // already there: once
  EXPECT_EQ(r.Rapport->NombreImprimables(), 2);
  EXPECT_EQ(r.Rapport->GetImprimable(1), B);
  EXPECT_EQ(r.Rapport->GetImprimable(2), nullptr);
  // Freeing a printable directly also removes it from the report, so B moves to index 0 and the
  // report keeps no pointer to the freed one.
  A->Free();
  EXPECT_EQ(r.Rapport->NombreImprimables(), 1);
  EXPECT_EQ(r.Rapport->GetImprimable(0), B);
  EXPECT_EQ(r.Compteurs.ImprimablesLiberes, 1);
}

// The report ---------------------------------------------------------------------------------------

TEST(RapportTest, SansSourceChaqueImprimableUneFois)
{
  TRapportEtCible r;
  TImprimableEssai* A = r.Imprimable("Liste");
  TImprimableEssai* B = r.Imprimable("Synthèse", 2);
  // With no source at all, each printable still counts for one document, here 1 + 1 = 2.
  EXPECT_EQ(r.Rapport->NombreDocumentEstime(), 2);
  EXPECT_TRUE(r.Rapport->Lancer());
  // The single null entry shows that the printable ran once, with no source. Printables must
  // therefore accept a null source.
  EXPECT_EQ(A->Sources, std::vector<TSourceImprimable*>{nullptr});
  EXPECT_EQ(B->Sources, std::vector<TSourceImprimable*>{nullptr});
  EXPECT_EQ(A->Dessines, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.Cible->PagesEnvoyees, std::vector<int>{2});
  EXPECT_EQ(r.Cible->DocumentsEnvoyes, 2);
  // Released after the launch, the converter too.
  EXPECT_EQ(r.Rapport->NumeroDernierePage(), 0);
  EXPECT_EQ(r.Cible->Documents().Count(), 0);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  // Preparation and release of the target go in pairs, one of each for a whole launch, whatever
  // the number of documents.
  EXPECT_EQ(r.Cible->Preparations, 1);
  EXPECT_EQ(r.Cible->Liberations, 1);
}

namespace
{
// Drops every source it is given.
class TImprimableAbandon : public TImprimableEssai
{
  VN_CLASSE(TImprimableAbandon, TImprimableEssai)
public:
  using TImprimableEssai::TImprimableEssai;
  // Throws on the first block and puts the source's name in the message, so the test can find the
  // reason for each abandoned source in the final error.
  bool ImprimerBloc(TBlocImpression&, bool) override { throw EAbortImpressionSource("Adresse incomplète de " + NomSource()); }
};
}  // namespace

TEST(RapportTest, RienDImprimeLaRaisonDitPourquoi)
{
  // The exception type tells why nothing came out: no source was retained, the retained ones were
  // abandoned, or they had nothing to draw. In the second case refusals and abandons occur
  // together, and the abandons decide the type.
  struct TCas
  {
    const char* Nom;
    int Refusees, Retenues;
    bool Abandon;
    std::string Attendu;
  } LCas[] = {
    {"toutes refusées", 3, 0, false,
     "EExceptionImpressionAucunDestinataireValide: Aucun destinataire valide pour le type de sortie sélectionné (0/3)\r\nConsultez "
     "l'aperçu pour plus de détails"},
    {"abandons parmi des refus", 2, 2, true, "EExceptionImpressionToutesSourcesIncompatibles"},
    {"rien à dessiner", 0, 2, false, "EExceptionImpressionAucuneDonnee: Aucune donnée à imprimer !"},
  };
  for (const TCas& c : LCas) {
    TRapportEtCible r(impCibleImprimante);
    // The abandoning printable gets one element because a block must be reached before it can
    // throw. The ordinary one gets none, which produces the case with nothing to draw.
    if (c.Abandon)
      Creer<TImprimableAbandon>(r.Rapport.get(), "Bulletin", 1);
    else
      r.Imprimable("Bulletin", 0);
    // These sources accept mail only while the fixture targets the printer, so each of them is
    // refused. With 3 refused and none retained the message reads 0/3.
    for (int i = 0; i < c.Refusees; ++i)
      r.SourceCourrier("Refusée" + std::to_string(i), {impCibleMail});
    for (int i = 0; i < c.Retenues; ++i)
      r.Source("Retenue" + std::to_string(i));
    const std::string LMessage = MessageDe([&] { r.Rapport->Lancer(); });
    // Only the beginning is compared, because the expected text of the second case is just the
    // class name. Its reasons are looked for separately below.
    EXPECT_EQ(LMessage.substr(0, c.Attendu.size()), c.Attendu) << c.Nom;
    if (c.Abandon) {
      for (const char* LRaison : {"Adresse incomplète de Retenue0", "Adresse incomplète de Retenue1"})
        EXPECT_NE(LMessage.find(LRaison), std::string::npos) << LMessage;
    }
    EXPECT_EQ(r.Rapport->NumeroDernierePage(), 0) << c.Nom;
    EXPECT_EQ(ConvertisseurCourant(), nullptr) << c.Nom;
    EXPECT_TRUE(r.Cible->PagesEnvoyees.empty()) << c.Nom;
  }
}

TEST(RapportTest, ModeDeMailEtSortieDeRepli)
{
  // Demandees is the exact sequence of outputs the source is asked about. Mail comes first; after
  // a refusal, modes 1 and 2 try the printer, mode 3 tries impCibleMaileva, and modes 0 and 9 try
  // nothing else. In mode 2 a source that accepts only impCibleMaileva refuses both mail and
  // printer, so the launch fails. In mode 4 mail is accepted at once, so that row says nothing
  // about a second choice.
  struct TCas
  {
    uint8_t Mode;
    std::set<TypeCibleRapport> Acceptees;
    std::vector<TypeCibleRapport> Demandees;
    bool Imprime;
  } LCas[] = {
    {0, {impCibleImprimante}, {impCibleMail}, false},
    {1, {impCibleImprimante}, {impCibleMail, impCibleImprimante}, true},
    {2, {impCibleMaileva}, {impCibleMail, impCibleImprimante}, false},
    {3, {impCibleMaileva}, {impCibleMail, impCibleMaileva}, true},
    {4, {impCibleMail}, {impCibleMail}, true},
    {9, {impCibleImprimante}, {impCibleMail}, false},
  };
  for (const TCas& c : LCas) {
    TRapportEtCible r(impCibleMail, true);
    // The cast is valid because the second argument given to the fixture made it create a
    // TCibleMailEssai.
    static_cast<TCibleMailEssai*>(r.Cible)->OptionsMail.ModeEnvoiMail = c.Mode;
    r.Imprimable("Bulletin");
    std::vector<TypeCibleRapport> LDemandees;
    // The questions are logged outside the source because a successful launch frees its sources,
    // after which the source's own list could not be read.
    r.SourceCourrier("Durand", c.Acceptees)->Journal = &LDemandees;
    const std::string LMessage = MessageDe([&] { r.Rapport->Lancer(); });
    EXPECT_EQ(LMessage.empty(), c.Imprime) << "mode " << int(c.Mode) << " : " << LMessage;
    EXPECT_EQ(LDemandees, c.Demandees) << "mode " << int(c.Mode);
  }
}

TEST(RapportTest, UnApercuAccepteToutesLesSources)
{
  TRapportEtCible r(impCibleImprimante);
  r.Imprimable("Bulletin");
  TSourceCourrierEssai* LSource = r.SourceCourrier("Durand", {});
  r.Rapport->LancerApercu();
  // The source accepts no output at all, yet its page appears in the preview. A preview does not
  // even ask, so refusals show up only at a real launch.
  EXPECT_TRUE(LSource->Demandees.empty());
  EXPECT_EQ(r.Rapport->NombrePagesApercu(), 1);
  r.Rapport->LibererApercu();
  EXPECT_EQ(r.Rapport->NombrePagesApercu(), 0);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

TEST(RapportTest, FiltreDesSources)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin");
  r.Imprimable("Relevé");
  TSourceEssai* LDupont = r.Source("Dupont");
  r.Source("Martin");
  // The estimate multiplies printables by retained sources: 2 x 2 = 4 without a filter, then 2 x 1
  // = 2 with one identifier.
  EXPECT_EQ(r.Rapport->NombreDocumentEstime(), 4);
  r.Rapport->FiltresSourcesImprimable() = {LDupont->FIdentifiant};
  EXPECT_EQ(r.Rapport->NombreDocumentEstime(), 2);
  // An identifier listed twice counts once, so the estimate stays at 2.
  r.Rapport->FiltresSourcesImprimable() = {LDupont->FIdentifiant, LDupont->FIdentifiant};
  EXPECT_EQ(r.Rapport->NombreDocumentEstime(), 2);
  // An unknown identifier matches nothing and gives 0. This differs from an empty filter, which
  // keeps all the sources.
  r.Rapport->FiltresSourcesImprimable() = {TGUID::Nouveau()};
  EXPECT_EQ(r.Rapport->NombreDocumentEstime(), 0);

  r.Rapport->FiltresSourcesImprimable() = {LDupont->FIdentifiant};
  r.Rapport->LancerApercu();
  // The filter applies to generation as well as to the estimate: each printable makes one document
  // for Dupont and none for Martin.
  ASSERT_EQ(r.Cible->Documents().Count(), 2);
  EXPECT_EQ(r.Cible->Documents().GetValeur(0)->Nom(), "Bulletin Dupont");
  EXPECT_EQ(r.Cible->Documents().GetValeur(1)->Nom(), "Relevé Dupont");
  r.Rapport->LibererApercu();
}

TEST(RapportTest, LancerApresUnApercuEnvoieLesPagesApercues)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin");
  r.Source("Dupont");
  r.Source("Martin");
  r.Rapport->LancerApercu();
  EXPECT_EQ(r.Rapport->SourcesImprimees, 2);
  // Preview pages are numbered from 1. The two sources give pages 1 and 2, and asking for page 3
  // returns null.
  ASSERT_NE(r.Rapport->GetPageApercu(2), nullptr);
  EXPECT_EQ(r.Rapport->GetPageApercu(3), nullptr);
  EXPECT_EQ(r.Rapport->GetCanvasApercu(1), nullptr);  // validated: recordings closed
  // The range is set after the pages exist. It goes to the target's options and affects the
  // sending, not the generation.
  r.Rapport->SetRangePage(2, 0);
  EXPECT_EQ(r.Cible->Options()->GetLimiteNumeroPremierePage(), 2);
  EXPECT_TRUE(r.Rapport->Lancer());
  // Still 2, so the launch has sent the pages already previewed and not generated them again. The
  // target was likewise prepared only once, and the pages are released after the sending.
  EXPECT_EQ(r.Rapport->SourcesImprimees, 2);
  EXPECT_EQ(r.Cible->PagesEnvoyees, std::vector<int>{2});
  EXPECT_EQ(r.Cible->Preparations, 1);
  EXPECT_EQ(r.Rapport->NumeroDernierePage(), 0);
}

TEST(RapportTest, UneInterruptionArreteLaGenerationEtLibereTout)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin", 5);
  r.Source("Dupont");
  IPtr<TProgressionEssai> LProgression(Creer<TProgressionEssai>());
  // The printable has 5 elements, so stopping after 3 falls in the middle of the generation, while
  // pages and converter are held.
  LProgression->InterruptionApres = 3;
  r.Rapport->SetProgression(IPtr<IProgression>(LProgression.get()));
  const std::string LMessage = MessageDe([&] { r.Rapport->Lancer(); });
  EXPECT_EQ(LMessage, "EExceptionImpressionInterruption: Interruption impression utilisateur");
  // Exactly 3 advances: the request is noticed before another element is counted.
  EXPECT_EQ(LProgression->Avances, 3);
  EXPECT_EQ(r.Rapport->NumeroDernierePage(), 0);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  EXPECT_TRUE(r.Cible->PagesEnvoyees.empty());
  r.Rapport->SetProgression(nullptr);
}

TEST(RapportTest, UneErreurDejaSignaleeSauteLElementUneAutreArrete)
{
  {
    TRapportEtCible r;
    TImprimableEssai* LImprimable = r.Imprimable("Bulletin", 3);
    // This kind of error concerns one element only. Element 1 is not drawn, but the printable
    // still moves past it, which gives 3 elements passed for 2 drawn and lets the launch succeed.
    LImprimable->ElementEnErreur = 1;
    EXPECT_TRUE(r.Rapport->Lancer());
    EXPECT_EQ(LImprimable->Dessines, (std::vector<int>{0, 2}));
    EXPECT_EQ(LImprimable->ElementsPasses, 3);
  }
  {
    TRapportEtCible r;
    TImprimableEssai* LImprimable = r.Imprimable("Bulletin", 3);
    // This failure raises std::runtime_error, which leaves Lancer unchanged. Element 2 is not
    // reached, yet the printable is still ended once and the pages and converter are released.
    LImprimable->ElementEnPanne = 1;
    EXPECT_THROW(r.Rapport->Lancer(), std::runtime_error);
    EXPECT_EQ(LImprimable->Dessines, std::vector<int>{0});
    EXPECT_EQ(LImprimable->Terminaisons, 1);
    EXPECT_EQ(r.Rapport->NumeroDernierePage(), 0);
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
  }
}

TEST(RapportTest, UnSeulRapportGenereALaFois)
{
  TRapportEtCible A, B;
  A.Imprimable("Bulletin");
  B.Imprimable("Relevé");
  // The preview keeps the converter after the call returns, so B cannot start until A lets go of
  // it. A failed attempt must leave B without pages and A's preview untouched.
  A.Rapport->LancerApercu();
  EXPECT_THROW(B.Rapport->LancerApercu(), EConvertisseurDetenu);
  EXPECT_EQ(B.Rapport->NombrePagesApercu(), 0);
  A.Rapport->LibererApercu();
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
  // The earlier refusal has no lasting effect: the same report can start as soon as the converter
  // is free.
  B.Rapport->LancerApercu();
  EXPECT_EQ(B.Rapport->NombrePagesApercu(), 1);
  B.Rapport->LibererApercu();
}

TEST(RapportTest, LeLancementRemplaceLesSourcesParLeursObjets)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin");
  TSourceCourrierEssai* LAvecObjet = r.SourceCourrier("Dupont", {impCiblePDF});
  TSourceCourrierEssai* LSansObjet = r.SourceCourrier("Martin", {impCiblePDF});
  r.Source("Sans courrier");
  // Created without being added to the report. The launch finds it through LAvecObjet and makes it
  // the report's next source.
  auto* LSuivante = Creer<TSourceEssai>("Dupont, second envoi", &r.Compteurs);
  // A plain TObject is not a printable source, so the launch must leave it out of the new list.
  // The test keeps ownership of it.
  TObjetPossede<TObject> LAutreObjet(Creer<TObject>());
  LAvecObjet->Objet = LSuivante;
  LSansObjet->Objet = LAutreObjet.get();
  EXPECT_TRUE(r.Rapport->Lancer());
  EXPECT_EQ(r.Rapport->SourcesImprimable(), std::vector<TSourceImprimable*>{LSuivante});
  // The three sources added at the start have been freed. The replacement is not among them, since
  // the report now holds it.
  EXPECT_EQ(r.Compteurs.SourcesLiberees, 3);
  // A report whose sources give no object has none left.
  r.Rapport->ViderSourcesImprimable();
  r.Source("Seule");
  EXPECT_TRUE(r.Rapport->Lancer());
  EXPECT_TRUE(r.Rapport->SourcesImprimable().empty());
}

TEST(RapportTest, ArchivesParLotsDeCentMillionsDOctets)
{
  TRapportEtCible r(impCibleMaileva, true);
  r.Rapport->TailleArchive = 60'000'000;
  r.Rapport->Archivee = true;
  r.Imprimable("Bulletin");
  for (const char* LNom : {"Dupont", "Martin", "Durand"})
    r.Source(LNom);
  r.Cible->SetEnvoiMaileva(true);
  IPtr<TProgressionEssai> LProgression(Creer<TProgressionEssai>());
  r.Rapport->SetProgression(IPtr<IProgression>(LProgression.get()));
  EXPECT_TRUE(r.Rapport->Lancer());
  // Each archive counts for 60 million. Bulletin Martin brings the first lot to 120 million, which
  // closes it, so Bulletin Durand opens a second. The archive that crosses the limit stays in the
  // lot it crossed, so a lot can be larger than the limit.
  EXPECT_EQ(r.Rapport->Lots, (std::vector<std::vector<std::string>>{{"Bulletin Dupont", "Bulletin Martin"}, {"Bulletin Durand"}}));
  // Two lots were made but the sending starts once, after the archives are ready.
  EXPECT_EQ(static_cast<TCibleMailEssai*>(r.Cible)->EnvoisDemarres, 1);
  EXPECT_EQ(LProgression->Titre, "Création des archives...");
  EXPECT_EQ(LProgression->Options.Octets()[0], 0x21);
  // The maximum is the number of documents to archive, 3, and not the number of lots.
  EXPECT_EQ(LProgression->Max, 3);
  r.Rapport->SetProgression(nullptr);

  // Not sent later: no start.
  r.Cible->SetEnvoiMaileva(false);
  r.Rapport->TailleArchive = 10;
  // The previous launch emptied the sources, because none of them gave a replacement object, so a
  // new one is needed to have something to print.
  r.Source("Petit");
  // The double keeps adding to this list from one launch to the next. Without the reset, the size
  // check would include the two earlier lots.
  r.Rapport->Lots.clear();
  EXPECT_TRUE(r.Rapport->Lancer());
  EXPECT_EQ(r.Rapport->Lots.size(), 1u);
  EXPECT_EQ(static_cast<TCibleMailEssai*>(r.Cible)->EnvoisDemarres, 1);
}

TEST(RapportTest, OptionsDansUnArbreDeProprietes)
{
  TRapportEtCible r;
  TImprimableEssai* A = r.Imprimable("A");
  r.Imprimable("B");
  r.Rapport->Options()->Pied = {"Établissement Jules Ferry"};
  A->Options()->IdentModelePied = 12;
  TProprietes LArbre;
  ASSERT_TRUE(r.Rapport->EcrireOptions(LArbre));
  // Nodes are numbered from 1 in registration order and do not carry the printable's title.
  // Changing the order of registration would therefore attach saved options to another printable.
  for (const char* LNoeud : {"OptionsRapport", "Imprimable1.OptionsImprimable", "Imprimable2.OptionsImprimable"})
    EXPECT_TRUE(LArbre.ProprieteExiste(LNoeud)) << LNoeud;

  // A separate report with printables registered in the same order shows that the values come from
  // the tree and not from shared state.
  TRapportEtCible LRelu;
  TImprimableEssai* LA = LRelu.Imprimable("A");
  LRelu.Imprimable("B");
  EXPECT_TRUE(LRelu.Rapport->LireOptions(LArbre));
  EXPECT_EQ(LRelu.Rapport->Options()->Pied, std::vector<std::string>{"Établissement Jules Ferry"});
  EXPECT_EQ(LA->Options()->IdentModelePied, 12u);

  // Every node must be there; writing into a tree that cannot take them answers false.
  LRelu.Imprimable("C");
  EXPECT_ANY_THROW(LRelu.Rapport->LireOptions(LArbre));
  TProprietes LOccupe;
  // The name is already taken by an integer, which cannot hold the report's options as children.
  LOccupe.Ajouter("OptionsRapport", int32_t(1));
  EXPECT_FALSE(r.Rapport->EcrireOptions(LOccupe));
}

TEST(RapportTest, SansSortieChoisieLeMessageLeDit)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin");
  // Selecting no target is allowed at this point. The error comes only at launch, with a message
  // fit to show to the user.
  r.Rapport->SetCibleRapport(nullptr, impCibleAucune);
  EXPECT_EQ(MessageDe([&] { r.Rapport->Lancer(); }), "EExceptionImpression: Aucune sortie n'est choisie pour cette impression.");
}

TEST(RapportTest, LeRapportLibereSesImprimablesEtSesSourcesUneFois)
{
  // Lives outside the inner block so that the counts can still be read once the fixture is gone.
  // The printables and sources receive this object and not the fixture's own counters.
  TCompteurs LCompteurs;
  {
    TRapportEtCible r;
    for (int i = 0; i < 3; ++i)
      Creer<TImprimableEssai>(r.Rapport.get(), "I" + std::to_string(i), 1, &LCompteurs);
    for (int i = 0; i < 4; ++i)
      r.Rapport->AjouterSourceImprimable(Creer<TSourceEssai>("S" + std::to_string(i), &LCompteurs));
    r.Rapport->LancerApercu();  // pages and converter still held
    // The report is destroyed with a preview still open, so its destructor has to release the
    // pages and the converter as well as the objects it owns. The target counts in the fixture's
    // counters, hence the check inside the block.
    r.Rapport.reset();
    EXPECT_EQ(r.Compteurs.CiblesLiberees, 1);
  }
  EXPECT_EQ(LCompteurs.ImprimablesLiberes, 3);
  EXPECT_EQ(LCompteurs.SourcesLiberees, 4);
  EXPECT_EQ(ConvertisseurCourant(), nullptr);
}

TEST(RapportTest, ChampsPostauxVidesParDefautEtDecoupageRegulier)
{
  TRapportEtCible r;
  // The report's default answer has RectoVerso off, while the postal fields of a new courier
  // recipient start with it on. Code that replaces one by the other changes this setting.
  const TypeDestinataireMaileva LChamps = r.Rapport->GetChampsIndividuMaileva({}, 0, true);
  EXPECT_FALSE(LChamps.RectoVerso);
  EXPECT_FALSE(LChamps.AjusterAffranchissement);
  EXPECT_EQ(static_cast<int>(LChamps.Affranchissement), 0);
  EXPECT_TRUE(LChamps.Nom.empty());
  // Two columns and three rows: 100 / 2 = 50 wide and 90 / 3 = 30 high.
  EXPECT_EQ(TRapport::DecoupageRegulier(2, 3, nullptr, {100, 90}), (TSize{50, 30}));
  TGouttieres LEnPixels;
  LEnPixels.SetUnite(impPixel);
  // Gutter 0 lies between columns and gutter 1 between rows. There is one gutter fewer than there
  // are cells on each axis, so (110 - 10) / 2 = 50 and (102 - 2 x 6) / 3 = 30.
  LEnPixels.SetValeur(0, 10);
  LEnPixels.SetValeur(1, 6);
  EXPECT_EQ(TRapport::DecoupageRegulier(2, 3, &LEnPixels, {110, 102}), (TSize{50, 30}));
}

// Targets ---------------------------------------------------------------------------------------

TEST(CibleRapportTest, ListeDesCiblesParGenre)
{
  TCompteurs LCompteurs;
  TObjetPossede<TRapportEssai> LRapport = CreerPossede<TRapportEssai>();
  TListeCibleRapport& LListe = *LRapport->ListeCibles();
  auto* LPremiere = Creer<TCibleEssai>(LRapport.get(), &LCompteurs);
  auto* LSeconde = Creer<TCibleEssai>(LRapport.get(), &LCompteurs);
  LListe.AjouterCible(LPremiere, impCiblePDF);
  LListe.AjouterCible(LPremiere, impCiblePDF);  // the same again: kept
  EXPECT_EQ(LCompteurs.CiblesLiberees, 0);
  // The list keeps one target per type. Adding another of the same type frees the former one, so
  // pointers to it become invalid.
  LListe.AjouterCible(LSeconde, impCiblePDF);
  EXPECT_EQ(LCompteurs.CiblesLiberees, 1);
  EXPECT_EQ(LListe.GetCibleRapport(impCiblePDF), LSeconde);
  EXPECT_EQ(LListe.GetCibleRapport(impCibleImprimante), nullptr);
  // The list takes charge of this target too, although impCibleAucune cannot be looked up. It is
  // the third one counted as freed after Vider.
  LListe.AjouterCible(Creer<TCibleEssai>(LRapport.get(), &LCompteurs), impCibleAucune);
  EXPECT_EQ(LListe.GetCibleRapport(impCibleAucune), nullptr);
  LListe.Vider();
  EXPECT_EQ(LCompteurs.CiblesLiberees, 3);
  EXPECT_EQ(LListe.GetCibleRapport(impCiblePDF), nullptr);
}

TEST(CibleRapportTest, EnvoiPostalEtMargesNonImprimables)
{
  TRapportEtCible r;
  r.Cible->Options()->MargesNonImprimable = Impression::TMarges(0.5, 0.6, 0.7, 0.8);
  // Turning postal sending off leaves the margins alone. Turning it on replaces the four of them
  // with 1.3 cm, so the earlier values have to be set again if they are needed later.
  r.Cible->SetEnvoiMaileva(false);
  EXPECT_EQ(r.Cible->Options()->MargesNonImprimable, Impression::TMarges(0.5, 0.6, 0.7, 0.8));
  EXPECT_FALSE(r.Cible->EstEnvoiMaileva());
  r.Cible->SetEnvoiMaileva(true);
  EXPECT_EQ(r.Cible->Options()->MargesNonImprimable, Impression::TMarges(1.3, 1.3, 1.3, 1.3, impCentimetre));
  EXPECT_TRUE(r.Cible->EstEnvoiMaileva());
  EXPECT_EQ(TCibleEssai(r.Rapport.get()).CreerConvertisseur() != nullptr, true);
}

TEST(CibleRapportTest, ChaquePageFinieRejointSonDocument)
{
  TRapportEtCible r;
  r.Imprimable("Bulletin", 1);
  // Without a source: the empty GUID and no recipient.
  r.Rapport->LancerApercu();
  ASSERT_EQ(r.Cible->Documents().Count(), 1);
  const TDocument* LSansSource = r.Cible->Documents().GetValeur(0);
  EXPECT_EQ(LSansSource->Nom(), "Bulletin sans source");
  EXPECT_EQ(LSansSource->IdsSource().Count(), 0);  // the empty GUID names no source
  EXPECT_TRUE(LSansSource->Destinataires().empty());
  r.Rapport->LibererApercu();

  // The two sources supply recipients in different ways: this one yields a single recipient with
  // its own name, and the next yields a list, whose order is kept in the document.
  TSourceCourrierEssai* LCourrier = r.SourceCourrier("Dupont", {impCiblePDF});
  auto* LListe = Creer<TSourceDestinatairesEssai>("Famille Martin");
  LListe->NomsDestinataires = {"M. Martin", "Mme Martin"};
  r.Rapport->AjouterSourceImprimable(LListe);
  r.Rapport->LancerApercu();
  // The count is 2 and not 3, since releasing the first preview also emptied the target's
  // documents.
  ASSERT_EQ(r.Cible->Documents().Count(), 2);
  const TDocument* LDupont = r.Cible->Documents().GetValeur(0);
  EXPECT_EQ(LDupont->IdsSource().GetElement(0), LCourrier->FIdentifiant);
  ASSERT_EQ(LDupont->Destinataires().size(), 1u);
  EXPECT_EQ(LDupont->Destinataires()[0].FNom, "Dupont");
  const TDocument* LMartin = r.Cible->Documents().GetValeur(1);
  ASSERT_EQ(LMartin->Destinataires().size(), 2u);
  EXPECT_EQ(LMartin->Destinataires()[1].FNom, "Mme Martin");
  r.Rapport->LibererApercu();
}

TEST(CibleRapportTest, LaProgressionVientDeLaFabriqueEnregistree)
{
  // None registered here: the report runs without one.
  EXPECT_FALSE(CreerPossede<TRapportEssai>()->Progression());
}
