// The question before a stop for an installation in a process with windows: the user's answer,
// and the acceptance after 20 seconds without one, on the test clock.

#include <gtest/gtest.h>

#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{

// Makes the question callable from the test: true passed to ArretPossible marks the request as
// coming from the service, the case where the user is asked.
class TClientGraphiqueEssai : public TClientBasNiveauSvcMajGraphique
{
  VN_CLASSE(TClientGraphiqueEssai, TClientBasNiveauSvcMajGraphique)
public:
  TClientGraphiqueEssai() : TClientBasNiveauSvcMajGraphique(nullptr, AttenteConsoleDeTestInterface(), nullptr, nullptr, {}) {}
  bool DemandeDuService(std::string& ARaison) { return ArretPossible(true, ARaison); }
};

class ClientBasNiveauSvcMajGraphiqueTest : public FicheEssai
{
protected:
  // The form comes from the base SetUp, which must therefore run first. TearDown goes the other
  // way and clears the main form before the base cleans up, so Application is not left pointing at
  // the test's form.
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
};

TEST_F(ClientBasNiveauSvcMajGraphiqueTest, ReponseDeLUtilisateurOuAcceptationApresLeDelai)
{
  // Declared before LCas because the third case captures it by reference.
  THorlogeEssai LHorloge;
  IPtr<TClientGraphiqueEssai> LClient(Creer<TClientGraphiqueEssai>());
  struct TCas
  {
    const char* Nom;
    std::function<void(TVnConfirmationNCheckBoxAvecDelai*)> Action;
    bool Accepte;
    std::string Raison;
  } LCas[] = {
    {"OK", [](TVnConfirmationNCheckBoxAvecDelai* B) { B->Bouton(VnBOK)->Click(); }, true, ""},
    {"Annuler", [](TVnConfirmationNCheckBoxAvecDelai* B) { B->Bouton(VnBCancel)->Click(); }, false,
     "L'installation a été annulée par l'utilisateur."},
    {"20 s sans réponse",
     [&](TVnConfirmationNCheckBoxAvecDelai* B) {
       // The delay is in milliseconds. 19000 leaves the box open; 1100 more makes 20100, just past
       // the limit of 20000. ProcessMessages is needed after each step, for the timer to be
       // handled.
       EXPECT_EQ(B->GetDelai(), 20000u);
       LHorloge.Avancer(19000);
       Application->ProcessMessages();
       EXPECT_TRUE(B->GetVisible()) << "still asking after 19 s";
       LHorloge.Avancer(1100);
       Application->ProcessMessages();
     },
     true, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    std::string LTexte;
    // Set up before the call that opens the box, because DemandeDuService returns only once the
    // box is closed. The text is copied inside the action, while the box still exists.
    PendantDialogueModal<TVnConfirmationNCheckBoxAvecDelai>([&](TVnConfirmationNCheckBoxAvecDelai* B) {
      LTexte = B->GetTexteMessage();
      C.Action(B);
    });
    // The starting "?" shows that the call writes the reason itself: an accepted request has to
    // leave it empty, not untouched.
    std::string LRaison = "?";
    EXPECT_EQ(LClient->DemandeDuService(LRaison), C.Accepte);
    EXPECT_EQ(LRaison, C.Raison);
    EXPECT_EQ(LTexte,
              "Le service de mise à jour demande l'arrêt de l'application pour installer une version plus récente. Cliquez sur "
              "\"Annuler\" si vous souhaitez annuler cette installation.");
  }
  // Asked by the application itself, nobody is asked.
  std::string LRaison = "?";
  // No dialogue action is prepared for this call, so it must return without opening a box.
  EXPECT_TRUE(LClient->ArretPossiblePourDemandeMaj(LRaison));
  EXPECT_EQ(LRaison, "");
}

TEST(ClientBasNiveauSvcMajGraphiqueDeathTest, DemandeArretPourMaj)
{
  VN_COMPARER_CAPTURE(
    "Machine/DemandeArretPourMaj",
    []() -> HWND {
      auto* f = Creer<TForm>(Application);
      f->SetBounds(0, 0, 900, 700);
      Application->SetMainForm(f);
      // The box is created directly and opened with Show, not modally, because the lambda has to
      // return its handle for the capture.
      auto* b = CreerBoiteDemandeArretPourMaj(f);
      b->Show();
      return b->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

}  // namespace
