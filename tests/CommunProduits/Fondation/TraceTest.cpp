/*
 * Checks two kinds of trace. Tracer objects compose a line, return it, notify an observer and
 * write to a file, or to memory when the file cannot be opened. Named traces are found by name in
 * a register common to the process and filter lines by level. Both must lose a line rather than
 * raise when it cannot be written, and the named ones must also stand up to several threads. Where
 * dates appear, the clock and the zone are fixed so that the expected text is constant.
 */
#include "CommunProduits/Fondation/Trace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "OutilsTestsTraces.h"

namespace
{
// The UTF-8 byte order mark, which tracer objects put once at the head of their output.
const std::string CBom = "\xEF\xBB\xBF";

class TraceTest : public TDossierTraces
{};

// Collects the lines notified by a tracer, in order, and the last tracer that sent one.
class TObservateur
{
public:
  void Changement(TCustomTraceur* ATraceur, const std::string& AChaine)
  {
    Traceur = ATraceur;
    Textes.push_back(AChaine);
  }
  TCustomTraceur* Traceur = nullptr;
  std::vector<std::string> Textes;
};

TEST_F(TraceTest, LignesComposeesEtRetournees)
{
  // An empty path gives a tracer that writes to no file.
  TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(""));
  EXPECT_FALSE(LTrace->EcritDansFichier());
  TObservateur LObservateur;
  LTrace->SetOnTraceChangeEvent(TTraceChangeEvent(&LObservateur, &TObservateur::Changement));

  // An empty text yields no line, uses up no number and notifies nobody.
  EXPECT_EQ(LTrace->TracerChaine(""), "");
  EXPECT_EQ(LTrace->GetLigneCourante(), 0);
  LTrace->SetAvecNumerosDeLigne(true);
  EXPECT_EQ(LTrace->TracerChaine("un"), "[     1 ] un\r\n");
  EXPECT_EQ(LTrace->TracerChaine("%d %s", {42, "deux"}), "[     2 ] 42 deux\r\n");
  LTrace->SetAvecNumerosDeLigne(false);
  EXPECT_EQ(LTrace->TracerAttribut("Serveur", "smtp"), "Serveur = smtp\r\n");
  EXPECT_EQ(LTrace->GetLigneCourante(), 3);

  LTrace->SetIndentation(2);
  // Two levels of two spaces indent both lines of the text, yet the call counts as one: the
  // counter goes from 3 to 4, and the inactive call below leaves it there.
  EXPECT_EQ(LTrace->TracerChaine("a\r\nb"), "    a\r\n    b\r\n");
  LTrace->SetActif(false);
  EXPECT_EQ(LTrace->TracerChaine("rien"), "");
  EXPECT_EQ(LTrace->GetLigneCourante(), 4);

  // Four calls produced text; the empty one and the inactive one sent no notice.
  ASSERT_EQ(LObservateur.Textes.size(), 4u);
  EXPECT_EQ(LObservateur.Traceur, LTrace.get());
  EXPECT_EQ(LObservateur.Textes[2], "Serveur = smtp\r\n");
  // A pattern that does not fit its arguments loses the line rather than raise.
  LTrace->SetActif(true);
  EXPECT_EQ(LTrace->TracerChaine("%d", {"texte"}), "");
}

TEST_F(TraceTest, DateCourteEtBornesDeLIndentation)
{
  TFuseauHoraire LZone("UTC0");
  Regler(CInstant);
  TObjetPossede<TCustomTraceur> LTrace(Creer<TCustomTraceur>(""));
  LTrace->SetAvecDateEtHeure(true);
  LTrace->SetAvecNumerosDeLigne(true);
  EXPECT_EQ(LTrace->TracerChaine("x"), "[     1 ] 18/12/26 10:20:30 | x\r\n");

  struct
  {
    int32_t Valeur, Attendue;
  } CTailles[] = {{0, 1}, {-3, 1}, {1, 1}, {8, 8}, {12, 8}};
  // The size is held between 1 and 8: 0 and -3 become 1, and 12 becomes 8.
  for (auto c : CTailles) {
    LTrace->SetTailleIndent(c.Valeur);
    EXPECT_EQ(LTrace->GetTailleIndent(), c.Attendue) << c.Valeur;
  }
  LTrace->SetIndentation(-2);
  EXPECT_EQ(LTrace->GetIndentation(), 0);
}

TEST_F(TraceTest, ParagraphesDuTraceurTexte)
{
  TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(""));
  // The title is written at the current level, and only the lines after it move in by one.
  EXPECT_EQ(LTrace->TracerDebutParagraphe("", "Connexion"), "Connexion\r\n");
  EXPECT_EQ(LTrace->TracerChaine("EHLO"), "  EHLO\r\n");
  EXPECT_EQ(LTrace->TracerFinParagraphe(""), "");
  // An end without a matching start must not take the level below zero.
  EXPECT_EQ(LTrace->TracerFinParagraphe(""), "");
  EXPECT_EQ(LTrace->GetIndentation(), 0);
  EXPECT_EQ(LTrace->TracerChaine("fin"), "fin\r\n");

  // The base class neither indents nor raises the level.
  TObjetPossede<TCustomTraceur> LBase(Creer<TCustomTraceur>(""));
  LBase->TracerDebutParagraphe("", "Titre");
  EXPECT_EQ(LBase->TracerChaine("x"), "x\r\n");
}

TEST_F(TraceTest, FichierMarqueEnTeteAjoutEtEffacement)
{
  std::string LChemin = FDossier + "TestConfigurationEmailServeur.log";
  {
    TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(LChemin));
    ASSERT_TRUE(LTrace->EcritDansFichier());
    LTrace->TracerChaine("été");
  }
  // Read once the block has closed the tracer, so the file is complete.
  EXPECT_EQ(Lire(LChemin), CBom + "été\r\n");
  {
    TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(LChemin));
    LTrace->TracerChaine("suite");
    // Reopening appends without a second mark. The tracer is still open here, so each line must
    // reach the file at once and the file must stay readable.
    EXPECT_EQ(Lire(LChemin), CBom + "été\r\nsuite\r\n");
    // While it is open, another writer is refused and falls back to memory.
    TObjetPossede<TTraceurTexte> LAutre(Creer<TTraceurTexte>(LChemin));
    EXPECT_FALSE(LAutre->EcritDansFichier());
    EXPECT_EQ(LAutre->TracerChaine("perdu"), "perdu\r\n");

    LTrace->Effacer();
    LTrace->TracerChaine("neuf");
    // Effacer empties the file, but the mark is at its head again before the new line.
    EXPECT_EQ(Lire(LChemin), CBom + "neuf\r\n");
  }
}

TEST_F(TraceTest, DossierInaccessibleDonneUnTraceurEnMemoire)
{
  TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(FDossier + "absent/sous/trace.log"));
  EXPECT_FALSE(LTrace->EcritDansFichier());
  EXPECT_EQ(LTrace->TracerChaine("x"), "x\r\n");
  // The fallback is a memory stream with the same content the file would have had, mark included.
  auto* LMemoire = dynamic_cast<TMemoryStream*>(LTrace->GetStream());
  ASSERT_NE(LMemoire, nullptr);
  EXPECT_EQ(std::string(LMemoire->Octets().begin(), LMemoire->Octets().end()), CBom + "x\r\n");
}

// ---- Named traces ------------------------------------------------------------------------

class TraceSimpleTest : public TDossierTraces
{
protected:
  void TearDown() override
  {
    // Named traces outlive the test body, so they are closed here, before the base class takes its
    // turn; a name left registered would be found by the next test.
    TTraceSimple::FinaliserTraces();
    TDossierTraces::TearDown();
  }
};

TEST_F(TraceSimpleTest, ActivationNiveauxEtLignesDatees)
{
  TFuseauHoraire LZone("CET-1CEST,M3.5.0,M10.5.0/3");
  Regler(CInstant);
  std::string LChemin = CheminTraceMisesAJour(FDossier);
  EXPECT_EQ(LChemin, FDossier + "Journaux/TracesMaj/MisesAJour.traces");
  // The result is not kept because the trace is reached by its name from here on. The third
  // argument asks for dated lines and the last one for notices of activation and deactivation.
  Creer<TTraceSimple>(NomTraceMisesAJour, LChemin, true, 3, true);

  // An inactive trace does not even create its file.
  TTraceSimple::Tracer(NomTraceMisesAJour, "inactive", 1);
  EXPECT_FALSE(Existe(LChemin));
  TTraceSimple::Activer(NomTraceMisesAJour, 1);
  TTraceSimple::Activer(NomTraceMisesAJour, 1);  // no change, no notice
  TTraceSimple::Tracer(NomTraceMisesAJour, "niveau 1", 1);
  // A line passes only if its level does not exceed the active one, so level 2 is dropped while
  // the trace is at 1.
  TTraceSimple::Tracer(NomTraceMisesAJour, "niveau 2", 2);
  TTraceSimple::FormatterEtTracer(NomTraceMisesAJour, "%d fichiers", {3}, 1);
  TTraceSimple* LTrace = TTraceSimple::TrouverTrace(NomTraceMisesAJour);
  ASSERT_NE(LTrace, nullptr);
  LTrace->Indenter();
  LTrace->TracerSi("si vrai", true, 1);
  LTrace->TracerSi("si faux", false, 1);
  LTrace->Desindenter();
  // One more than the calls to Indenter; the extra call must do no harm.
  LTrace->Desindenter();
  LTrace->Desactiver();
  // Already inactive: no second notice is written.
  LTrace->Desactiver();

  // The fixed instant is 10:20:30 in UTC and the zone is an hour ahead in December, hence
  // 11:20:30. The year has four digits here, unlike in the lines of TCustomTraceur.
  const std::string D = "18/12/2026 11:20:30:456 : ";
  EXPECT_EQ(Lire(LChemin),
            D + "Trace activée (1).\r\n" + D + "niveau 1\r\n" + D + "3 fichiers\r\n" + D + "  si vrai\r\n" + D + "Trace désactivée.\r\n");
}

TEST_F(TraceSimpleTest, SansDateNiTracesDeControle)
{
  std::string LChemin = FDossier + "t.traces";
  TTraceSimple* LTrace = Creer<TTraceSimple>("T", LChemin, false, 1, false);
  LTrace->Activer(2);
  LTrace->Tracer("a", 2);
  // Level 0 switches the trace off, so the next line is dropped.
  LTrace->Activer(0);
  LTrace->Tracer("b", 1);
  EXPECT_EQ(Lire(LChemin), "a\r\n");  // no mark, no notice
  // Destroying a trace also takes its name out of the register.
  LTrace->Free();
  EXPECT_EQ(TTraceSimple::TrouverTrace("T"), nullptr);
}

class TTraceDeplacee : public TTraceSimple
{
  VN_CLASSE(TTraceDeplacee, TTraceSimple)
public:
  TTraceDeplacee(const std::string& AChemin) : TTraceSimple("D", "", false, 1, true), FChemin(AChemin) {}

protected:
  // Replaces the empty path given to the base constructor, so the file can only be found through
  // this override.
  std::string GetNomFichier() override { return FChemin; }

private:
  std::string FChemin;
};

TEST_F(TraceSimpleTest, LeNomDeFichierVirtuelServeJusquALaDestruction)
{
  std::string LChemin = FDossier + "deplacee.traces";
  TTraceSimple* LTrace = Creer<TTraceDeplacee>(LChemin);
  LTrace->Activer(1);
  // The trace is still active, so the closing notice is written during Free. It has to go out
  // before the derived part is destroyed: a virtual call made from the base destructor would no
  // longer reach the override or FChemin.
  LTrace->Free();
  EXPECT_EQ(Lire(LChemin), "Trace activée (1).\r\nTrace désactivée.\r\n");
}

TEST_F(TraceSimpleTest, NomsInconnusEtHomonymes)
{
  // A name nobody registered is ignored, so callers need not check that the trace exists.
  EXPECT_NO_THROW(TTraceSimple::Tracer("inconnue", "x", 0));
  EXPECT_NO_THROW(TTraceSimple::Activer("inconnue", 1));
  EXPECT_FALSE(TTraceSimple::EstActive("inconnue"));

  // The first trace created under a name is the one found. Names are compared with their case, so
  // "double" is separate, and neither of the other two files is ever created.
  TTraceSimple* LPremiere = Creer<TTraceSimple>("Double", FDossier + "1.traces", false, 1, false);
  Creer<TTraceSimple>("Double", FDossier + "2.traces", false, 1, false);
  Creer<TTraceSimple>("double", FDossier + "3.traces", false, 1, false);
  EXPECT_EQ(TTraceSimple::TrouverTrace("Double"), LPremiere);
  TTraceSimple::Activer("Double", 1);
  TTraceSimple::Tracer("Double", "x", 1);
  EXPECT_EQ(Lire(FDossier + "1.traces"), "x\r\n");
  EXPECT_FALSE(Existe(FDossier + "2.traces"));
  EXPECT_FALSE(Existe(FDossier + "3.traces"));
}

TEST_F(TraceSimpleTest, FichierInaccessibleLaLigneEstPerdue)
{
  // A file in the way of the folder: the folder cannot be created.
  Ecrire(FDossier + "bloque", 1);
  TTraceSimple* LTrace = Creer<TTraceSimple>("T", FDossier + "bloque/sous/t.traces", true, 1, true);
  // Activation already tries to write its notice, so the failure must be absorbed here as well as
  // in Tracer.
  EXPECT_NO_THROW(LTrace->Activer(1));
  EXPECT_NO_THROW(LTrace->Tracer("perdue", 1));

  // A file taken by another writer: the line is lost at once, nothing waits.
  std::string LChemin = FDossier + "pris.traces";
  TTraceSimple* LPrise = Creer<TTraceSimple>("P", LChemin, false, 1, false);
  LPrise->Activer(1);
  {
    // Holds the file until the end of the block. The line traced meanwhile is not kept for later:
    // only "écrite" is found afterwards.
    TFluxFichierTrace LAutre(LChemin);
    LPrise->Tracer("perdue", 1);
  }
  LPrise->Tracer("écrite", 1);
  EXPECT_EQ(Lire(LChemin), "écrite\r\n");

  // A folder without write permission (root may write anyway: nothing to check then).
  std::string LFerme = FDossier + "ferme/";
  ASSERT_TRUE(CreerDossierSiAbsent(LFerme));
  ::chmod(LFerme.c_str(), 0500);
  TTraceSimple* LFermee = Creer<TTraceSimple>("F", LFerme + "t.traces", false, 1, false);
  LFermee->Activer(1);
  // Only the absence of an exception is checked, and the mode is then restored so that the folder
  // can be written to again.
  EXPECT_NO_THROW(LFermee->Tracer("x", 1));
  ::chmod(LFerme.c_str(), 0700);
}

TEST_F(TraceSimpleTest, DeuxThreadsNePerdentNiNeMelentAucuneLigne)
{
  std::string LChemin = FDossier + "concurrence.traces";
  // No dates and no notices, so the file contains nothing but the lines of the two threads.
  Creer<TTraceSimple>("C", LChemin, false, 1, false);
  TTraceSimple::Activer("C", 1);
  const int CLignes = 300;
  // Both threads go through the static call by name, so the lookup is exercised concurrently as
  // well as the writing.
  auto LEcrire = [&](char ALettre) {
    for (int i = 0; i < CLignes; ++i)
      TTraceSimple::Tracer("C", std::string(40, ALettre), 1);
  };
  std::thread A(LEcrire, 'a'), B(LEcrire, 'b');
  A.join();
  B.join();
  std::string LTexte = Lire(LChemin);
  int LBonnes = 0;
  // A line torn or mixed with another equals neither pattern and is not counted.
  for (const std::string& LLigne : Lignes(LTexte))
    LBonnes += LLigne == std::string(40, 'a') || LLigne == std::string(40, 'b');
  EXPECT_EQ(LBonnes, 2 * CLignes);
  // Each line is 40 letters plus CR LF, so 600 lines make 25200 bytes; the size also reveals stray
  // bytes that the count of good lines would miss.
  EXPECT_EQ(LTexte.size(), static_cast<size_t>(2 * CLignes * 42));
}
}  // namespace
