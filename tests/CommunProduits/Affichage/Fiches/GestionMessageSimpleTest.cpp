// The simple-message service: which handler answers, what the short forms ask, and what is
// answered when nobody can answer.
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// A handler that records each call in one line and answers FReponse.
class TGestionEssai : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TGestionEssai, TObjetInterfacable, IGestionMessageSimple)
public:
  // The default answer 1 differs from every answer the no-handler cases expect (2, 6 and 7), so a
  // call that wrongly reached the handler would show.
  explicit TGestionEssai(int32_t AReponse = 1) : FReponse(AReponse) {}
  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override
  {
    // Flags are written as 0 or 1 and of the options only omHtml is kept. A question with text Q,
    // title T and HTML gives "Afficher 1 Q|T g1 b3 c0 l0 a1 e0 o1". The control is reduced to
    // present or absent, so the line stays the same from run to run.
    FAppels.push_back("Afficher " + std::to_string(AAfficher) + " " + ATexte + "|" + ATitre + " g" + std::to_string(AGenre) + " b" +
                      std::to_string(ValeurBoutonsMessage(ABoutons)) + " c" + std::to_string(AControle != nullptr) + " l" +
                      std::to_string(AAjusterLargeur) + " a" + std::to_string(AAttendre) + " e" + std::to_string(AEmpilement) + " o" +
                      std::to_string(AOptions.Contient(omHtml)));
    return FReponse;
  }
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                            TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override
  {
    // The delayed form has no show flag, control or width parameter, so the line has no c or l
    // field and gains d for the delay.
    FAppels.push_back("Delai " + ATexte + "|" + ATitre + " d" + std::to_string(ADelai) + " g" + std::to_string(AGenre) + " b" +
                      std::to_string(ValeurBoutonsMessage(ABoutons)) + " a" + std::to_string(AAttendre) + " e" +
                      std::to_string(AEmpilement) + " o" + std::to_string(AOptions.Contient(omHtml)));
    return FReponse;
  }
  // True here, so that a stack holding this handler and still answering false shows it does not
  // forward the question.
  bool EstInteractif() override { return true; }

  int32_t FReponse;
  std::vector<std::string> FAppels;
};

class GestionMessageSimple : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    // The process id keeps test processes running at the same time from sharing a trace file. The
    // file is removed first because the tests count its lines from zero.
    FCheminTrace = (std::filesystem::temp_directory_path() / ("vn_messages_" + std::to_string(::getpid()) + ".txt")).string();
    std::filesystem::remove(FCheminTrace);
    FTrace = Creer<TTraceSimple>(NomTraceMessagesSansReponse, FCheminTrace, false, 1, false);
    FTrace->Activer(1);
  }
  void TearDown() override
  {
    // The stack is withdrawn first, so no handler outlives the test that registered it. The trace
    // is freed before its file is removed.
    Desinscrire();
    FTrace->Free();
    std::filesystem::remove(FCheminTrace);
  }
  void Inscrire(const IPtr<TPileGestionMessageSimple>& APile)
  {
    // FPile keeps a reference for the length of the registration and also tells Desinscrire that
    // there is something to withdraw.
    FPile = APile;
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(APile.get())));
  }
  void Desinscrire()
  {
    // Without this check, tests that never registered a stack, or that already called Desinscrire,
    // would remove an extension that is not there when TearDown runs.
    if (FPile)
      TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    FPile = nullptr;
  }
  // Reads the whole file again on each call, so callers compare sizes before and after an action.
  // A file that does not exist yet gives an empty list, and the \r of a Windows line end is
  // dropped.
  std::vector<std::string> LignesTrace() const
  {
    std::vector<std::string> LLignes;
    std::ifstream LFichier(FCheminTrace);
    for (std::string L; std::getline(LFichier, L);) {
      if (!L.empty() && L.back() == '\r')
        L.pop_back();
      LLignes.push_back(L);
    }
    return LLignes;
  }

  std::string FCheminTrace;
  TTraceSimple* FTrace = nullptr;
  IPtr<TPileGestionMessageSimple> FPile;
};

// Every global function, as a call with the buttons it asks.
struct TAppel
{
  const char* Nom;
  std::function<int32_t()> Appeler;
};

// The lambdas capture the button set by value, so they stay valid after this function returns and
// can run on another thread.
std::vector<TAppel> Appels(uint16_t ABoutonsGeneral)
{
  const TypeBoutonsMessage LBoutons = BoutonsMessageDepuisValeur(ABoutonsGeneral);
  return {
    {"AfficherMessageSimple",
     [=] { return AfficherMessageSimple(true, "Texte", "Titre", gmGeneral, LBoutons, nullptr, false, true, emDefaut, {}); }},
    {"AfficherMessageAvecDelai",
     [=] { return AfficherMessageAvecDelai("Texte", "Titre", 10000, gmGeneral, LBoutons, true, emDefaut, {}); }},
  };
}
}  // namespace

// Nobody to answer (no handler, or the call comes from another thread): the answer commits to
// nothing, and each refusal is traced once.
TEST_F(GestionMessageSimple, SansGestionnaireLaReponseNEngageARien)
{
  // Cancel wins over No: 7 is 1 + 2 + 4 and gives 2, while 3 is 1 + 2 and gives 7. With neither
  // button the answer is 6, even when the set is empty or has only Retry.
  struct
  {
    uint16_t Boutons;
    int32_t Reponse;
  } LCas[] = {
    {3, 7},  // {Oui, Non}
    {7, 2},  // {Oui, Non, Annuler}
    {12, 2},  // {Annuler, Valider}
    {8, 6},  // {Valider}
    {0, 6},  // no button at all
    {16, 6},  // {Reessayer}
    {0x80, 6},  // {NonPourTous} is not No
  };
  IPtr<TGestionEssai> LGestion(Creer<TGestionEssai>(1));
  for (bool LAutreThread : {false, true}) {
    // The second pass has a handler ready to answer 1. The expected answers stay the same because
    // the calls then come from another thread.
    if (LAutreThread)
      Inscrire(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LGestion.get())));
    for (const auto& C : LCas)
      for (const TAppel& A : Appels(C.Boutons)) {
        // The difference in line count isolates the trace of this single call. Answers 2 and 7 add
        // one line, answer 6 adds none.
        const size_t LAvant = LignesTrace().size();
        int32_t LReponse = -1;
        // Joining at once makes the answer readable here without a race.
        if (LAutreThread)
          std::thread([&] { LReponse = A.Appeler(); }).join();
        else
          LReponse = A.Appeler();
        EXPECT_EQ(LReponse, C.Reponse) << A.Nom << " " << C.Boutons << " " << LAutreThread;
        EXPECT_EQ(LignesTrace().size() - LAvant, C.Reponse == 6 ? 0u : 1u) << A.Nom << " " << C.Boutons;
      }
  }
  EXPECT_TRUE(LGestion->FAppels.empty());

  // The short forms: only the question refuses.
  Desinscrire();
  EXPECT_EQ(DemanderConfirmation("Supprimer ?", "Serveurs"), 7);
  EXPECT_EQ(AfficherInformation("Info", "T"), 6);
  EXPECT_EQ(AfficherAvertissement("Attention"), 6);
  EXPECT_EQ(AfficherAvertissementAvecTitre("Attention", "T"), 6);
  // The question came first, yet its line is still the last one, since the three notices after it
  // answer 6 and write nothing.
  EXPECT_EQ(LignesTrace().back(), "DemanderConfirmation : réponse 7 sans affichage - [Serveurs] Supprimer ?");
}

TEST_F(GestionMessageSimple, LaTraceGardeLaFonctionLeTitreEtQuatreVingtsCaracteres)
{
  // Each é takes two bytes in UTF-8, so a cut at 80 bytes would keep only 40 of them. The expected
  // text has all 80, which shows that characters are counted.
  std::string LLong;
  for (int i = 0; i < 100; ++i)
    LLong += "é";
  EXPECT_EQ(DemanderConfirmation(LLong + "\r\nsuite", "Titre"), 7);
  EXPECT_EQ(
    AfficherMessageSimple(true, "ligne 1\r\nligne 2", "", gmConfirmation, {bmOui, bmNon, bmAnnuler}, nullptr, true, true, emDefaut, {}), 2);
  std::vector<std::string> LLignes = LignesTrace();
  ASSERT_EQ(LLignes.size(), 2u);
  std::string L80;
  for (int i = 0; i < 80; ++i)
    L80 += "é";
  EXPECT_EQ(LLignes[0], "DemanderConfirmation : réponse 7 sans affichage - [Titre] " + L80);
  // The \r and the \n each become one space, hence the two spaces, and an empty title still leaves
  // its brackets.
  EXPECT_EQ(LLignes[1], "AfficherMessageSimple : réponse 2 sans affichage - [] ligne 1  ligne 2");
}

// What each short form passes to the handler on top of the stack.
TEST_F(GestionMessageSimple, FormesCourtesGenreEtBoutons)
{
  // The handler answers 6 for every form, so the result checks only that its answer comes back;
  // the recorded line checks the arguments.
  IPtr<TGestionEssai> LGestion(Creer<TGestionEssai>(6));
  Inscrire(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LGestion.get())));
  struct
  {
    std::function<int32_t()> Appeler;
    const char* Attendu;
  } LCas[] = {
    {[] { return DemanderConfirmation("Q", "T", {omHtml}); }, "Afficher 1 Q|T g1 b3 c0 l0 a1 e0 o1"},
    {[] { return AfficherInformation("I", "T"); }, "Afficher 1 I|T g0 b8 c0 l0 a1 e0 o0"},
    {[] { return AfficherAvertissement("A"); }, "Afficher 1 A| g3 b8 c0 l0 a1 e0 o0"},
    {[] { return AfficherAvertissementAvecTitre("A", "T", {omHtml}); }, "Afficher 1 A|T g3 b8 c0 l0 a1 e0 o1"},
    {[] {
       // The value 5 is forced through a cast and must reach the handler unchanged, as g5.
       return AfficherMessageSimple(false, "S", "T", static_cast<TypeGenreMessage>(5), {bmAnnuler, bmValider}, nullptr, true, false,
                                    emEmpile, {});
     },
     "Afficher 0 S|T g5 b12 c0 l1 a0 e2 o0"},
    {[] { return AfficherMessageAvecDelai("D", "T", 10000, gmAvertissement, {bmValider}, true, emNonEmpile, {omHtml}); },
     "Delai D|T d10000 g3 b8 a1 e1 o1"},
  };
  for (const auto& C : LCas) {
    LGestion->FAppels.clear();
    EXPECT_EQ(C.Appeler(), 6);
    ASSERT_EQ(LGestion->FAppels.size(), 1u);
    EXPECT_EQ(LGestion->FAppels[0], C.Attendu);
  }
  EXPECT_TRUE(LignesTrace().empty());
}

// The stack answers through its top handler; a nil top answers as nobody would, an empty stack
// raises.
TEST_F(GestionMessageSimple, PileSommetNilEtPileVide)
{
  IPtr<TGestionEssai> LPremier(Creer<TGestionEssai>(1)), LSecond(Creer<TGestionEssai>(4));
  IPtr<TPileGestionMessageSimple> LPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LPremier.get())));
  // The handler inside answers true, but the stack gives its own answer.
  EXPECT_FALSE(LPile->EstInteractif());
  Inscrire(LPile);
  EXPECT_EQ(AfficherInformation("x", ""), 1);
  LPile->Empiler(IPtr<IGestionMessageSimple>(LSecond.get()));
  EXPECT_EQ(AfficherInformation("x", ""), 4);
  LPile->Depiler();
  EXPECT_EQ(AfficherInformation("x", ""), 1);
  // The one reference left is LSecond itself.
  EXPECT_EQ(LSecond->CompteurReferences(), 1);  // popping released it

  LPile->Empiler(nullptr);
  struct
  {
    // The two forms differ only when neither No nor Cancel is offered: for 8 and 0 the plain form
    // answers 6 and the delayed form 0.
    uint16_t Boutons;
    int32_t Afficher, Delai;
  } LCas[] = {{8, 6, 0}, {0, 6, 0}, {3, 7, 7}, {12, 2, 2}};
  for (const auto& C : LCas) {
    const TypeBoutonsMessage B = BoutonsMessageDepuisValeur(C.Boutons);
    EXPECT_EQ(AfficherMessageSimple(true, "t", "", gmGeneral, B, nullptr, false, true, emDefaut, {}), C.Afficher) << C.Boutons;
    EXPECT_EQ(AfficherMessageAvecDelai("t", "", 0, gmGeneral, B, true, emDefaut, {}), C.Delai) << C.Boutons;
  }
  // Button sets 3 and 12 are traced once by each of the two forms, which makes four; sets 8 and 0
  // leave no line.
  EXPECT_EQ(LignesTrace().size(), 4u);

  // Two pops are needed: the nil entry counts as an element above LPremier.
  LPile->Depiler();
  LPile->Depiler();
  EXPECT_EQ(LPile->Nombre(), 0u);
  for (const std::function<void()>& F : std::vector<std::function<void()>>{
         [] { (void)AfficherInformation("x", ""); },
         [] { (void)AfficherMessageAvecDelai("x", "", 0, gmGeneral, {}, true, emDefaut, {}); },
         [&] { LPile->Depiler(); },
       }) {
    try {
      F();
      // Reached only when the call did not raise, which is a failure here.
      ADD_FAILURE();
    } catch (const EListError& E) {
      EXPECT_EQ(E.Message, "Opération de pile ou de file non équilibrée");
    }
  }
  // A nil handler given at construction adds no entry, unlike Empiler(nullptr).
  EXPECT_EQ(IPtr<TPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(nullptr))->Nombre(), 0u);
}

TEST(BoutonsMessage, BitsTraduitsEnBoutonsDuDialogue)
{
  // Bit 8 has two translations: it becomes OK in 12, next to Cancel alone, but the close button in
  // 8, 13 and 0xFFFF. Bits 0x20 and 0xFF00 give no button.
  struct
  {
    uint16_t Valeur;
    std::vector<TVnBDBouton> Boutons;
  } LCas[] = {
    {3, {VnBYes, VnBNo}},
    {8, {VnBFermer}},
    {12, {VnBCancel, VnBOK}},
    {13, {VnBYes, VnBCancel, VnBFermer}},
    {16, {VnBRetry}},
    {0x20, {}},
    {0xC0, {VnBYesToAll, VnBNoToAll}},
    {0xFF00, {}},
    {0xFFFF, {VnBYes, VnBNo, VnBCancel, VnBFermer, VnBRetry, VnBYesToAll, VnBNoToAll}},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(BoutonsDialogue(BoutonsMessageDepuisValeur(C.Valeur)), C.Boutons) << C.Valeur;
    // The round trip must also keep the bits that have no button, such as 0xFF00.
    EXPECT_EQ(ValeurBoutonsMessage(BoutonsMessageDepuisValeur(C.Valeur)), C.Valeur);
  }
  EXPECT_EQ(ValeurBoutonsMessage({bmOui, bmNon}), 3);
}
