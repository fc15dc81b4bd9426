// The skinned handler of the simple-message service: the default answers, the buttons the
// bits give, the boxes chosen by kind with and without a control, the fitted width, the
// stacking choice and the delayed form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Controles/MessagesEssai.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Holds the handler under test and a way to find the box it opened, since the handler returns only
// a number and not the box.
class GestionMessageSkin : public MessagesEssai
{
protected:
  // The box on screen, seen from inside its modal loop (the boxes are owned by the main form).
  TVnCustomBoiteDeDialogue* BoiteAffichee() const
  {
    // The loop does not stop at the first match: if several boxes are visible, the last one in the
    // owner's list is returned. With none visible the result is null, which Voir accepts.
    TVnCustomBoiteDeDialogue* LVue = nullptr;
    for (int i = 0; i < FFiche->ComponentCount(); ++i)
      if (auto* b = dynamic_cast<TVnCustomBoiteDeDialogue*>(FFiche->Components(i)); b && b->GetVisible())
        LVue = b;
    return LVue;
  }
  // Built with true, the flag that EstInteractif gives back; a second handler built with false is
  // used to check the other answer.
  IPtr<IGestionMessageSimple> FGestion{Creer<TGestionMessageSimpleSkin>(true)};
};

// A copy of what the box showed. It is filled while the box is open, because an awaited box is
// freed afterwards and can no longer be read by the checks.
struct TVu
{
  std::string Classe;
  std::vector<std::string> Captions;
  std::string Html;
  bool Empilable = false;
  int LargeurCorps = 0;
};

// Reads the box into plain values. A null box gives an empty TVu, so the test fails on the class
// name and does not crash inside the modal loop.
TVu Voir(TVnCustomBoiteDeDialogue* ABoite)
{
  TVu v;
  if (!ABoite)
    return v;
  v.Classe = ABoite->ClassName();
  // The captions follow the order of the button enum, not the order of a request. That is why the
  // tables expect "&Annuler" before "&Valider".
  for (int i = VnBYes; i < NombreGenresBoutons; ++i)
    if (ABoite->Bouton(static_cast<TVnBDBouton>(i)))
      v.Captions.push_back(ABoite->Bouton(static_cast<TVnBDBouton>(i))->GetCaption());
  // Html stays empty and Empilable false when the box lacks the matching type, so these defaults
  // also mean "not applicable".
  if (auto* n = dynamic_cast<TNCheckBoxableDelegue*>(ABoite))
    v.Html = n->FrameNCheck()->HTMLCourant();
  if (auto* m = dynamic_cast<TVnCustomMessage*>(ABoite))
    v.Empilable = m->GetEmpilable();
  v.LargeurCorps = ABoite->TailleCorps().cx;
  return v;
}
}  // namespace

TEST_F(GestionMessageSkin, SansAffichageLaReponseParDefaut)
{
  // The same buttons, value 3, go to each kind, so the kind alone decides the answer. The table of
  // the next test gives the meaning of the numbers: 6 is what VnBYes returns and 1 what VnBFermer
  // returns.
  for (auto [LGenre, LReponse] : std::vector<std::pair<TypeGenreMessage, int>>{
         {gmInformation, 6}, {gmConfirmation, 6}, {gmGeneral, 6}, {gmAvertissement, 1}, {gmMrFiche, 1}, {TypeGenreMessage(5), 6}})
    EXPECT_EQ(FGestion->Afficher(false, "t", "T", LGenre, BoutonsMessageDepuisValeur(3), nullptr, false, true, emDefaut, {}), LReponse)
      << static_cast<int>(LGenre);
  // The boxes belong to the main form, so an empty component list shows that none was created, not
  // merely that none is visible.
  EXPECT_EQ(FFiche->ComponentCount(), 0) << "no window";
  EXPECT_TRUE(FGestion->EstInteractif());
  EXPECT_FALSE(IPtr<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(false))->EstInteractif());
}

TEST_F(GestionMessageSkin, BoitesSansControle)
{
  struct TCas
  {
    TypeGenreMessage Genre;
    uint16_t Boutons;
    std::string Classe;
    std::vector<std::string> Captions;
    TVnBDBouton Presse;  // VnBAucun: Escape
    int Resultat;
  };
  // Value 8 alone shows Fermer, while 12 shows Annuler and Valider. Escape answers according to
  // the buttons present: 1 with Fermer only, 7 with Oui and Non, 2 with Annuler.
  const std::vector<TCas> LCas = {
    {gmInformation, 8, "TVnInformationNCheckBox", {"&Fermer"}, VnBFermer, 1},
    {gmAvertissement, 8, "TVnInformationNCheckBox", {"&Fermer"}, VnBAucun, 1},
    {gmConfirmation, 3, "TVnConfirmationNCheckBox", {"&Oui", "&Non"}, VnBAucun, 7},
    {gmConfirmation, 3, "TVnConfirmationNCheckBox", {"&Oui", "&Non"}, VnBYes, 6},
    {TypeGenreMessage(5), 12, "TVnSkinBoiteDeDialogueNCheckBox", {"&Annuler", "&Valider"}, VnBOK, 1},
    {gmGeneral, 8, "TVnSkinBoiteDeDialogueNCheckBox", {"&Fermer"}, VnBFermer, 1},
    {gmMrFiche, 12, "TVnSkinBoiteDeDialogueNCheckBox", {"&Annuler", "&Valider"}, VnBAucun, 2},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Classe + " " + std::to_string(c.Boutons));
    TVu LVu;
    // Must be queued before Afficher, which blocks until the box closes. The box is read first and
    // closed second, since its contents are wanted while it is still on screen.
    Ensuite([&] {
      TVnCustomBoiteDeDialogue* b = BoiteAffichee();
      LVu = Voir(b);
      if (!b)
        return;
      if (c.Presse == VnBAucun)
        Echap(b);
      else
        Cliquer(b, c.Presse);
    });
    EXPECT_EQ(FGestion->Afficher(true, "Le texte", "Le titre", c.Genre, BoutonsMessageDepuisValeur(c.Boutons), nullptr, false, true,
                                 emNonEmpile, {}),
              c.Resultat);
    EXPECT_EQ(LVu.Classe, c.Classe);
    EXPECT_EQ(LVu.Captions, c.Captions);
    // Relies on the order of the enum: the kinds up to gmAvertissement, except gmGeneral, carry
    // the title inside the body. For the other rows the body holds the text alone.
    const bool LAvecTitre = c.Genre <= gmAvertissement && c.Genre != gmGeneral;
    EXPECT_EQ(LVu.Html, LAvecTitre ? "<div style=\"font-weight: bold;\">Le titre</div><br /><div>Le texte</div>" : "<div>Le texte</div>");
    // The pending messages run before the count, so a release of the box that was posted for later
    // has taken place.
    Application->ProcessMessages();
    EXPECT_EQ(FFiche->ComponentCount(), 0) << "the awaited box is freed";
  }
}

TEST_F(GestionMessageSkin, HtmlEmpilementEtLargeur)
{
  TVu LVu;
  Ensuite([&] {
    LVu = Voir(BoiteAffichee());
    Echap(BoiteAffichee());
  });
  // A line of 120 wide letters between two very short ones, wide enough to go past the minimum
  // width.
  const std::string LLongue(120, 'm');
  (void)FGestion->Afficher(true, "court\r\n" + LLongue + "\rx", "a <b>", gmConfirmation, BoutonsMessageDepuisValeur(3), nullptr, true, true,
                           emEmpile, {omHtml});
  EXPECT_TRUE(LVu.Empilable) << "emEmpile queues even a confirmation";
  // With omHtml the text goes in as it is, line ends included, while the title "a <b>" is still
  // escaped.
  EXPECT_EQ(LVu.Html, "<div style=\"font-weight: bold;\">a &lt;b&gt;</div><br /><div>court\r\n" + LLongue + "\rx</div>");
  // This box is never shown. It only lends its canvas, so that the expected width is measured with
  // the font of the same kind of box.
  auto* LMesure = Creer<TVnConfirmationNCheckBox>(FFiche, TVnBDBoutons{VnBYes});
  const int LAttendue = LargeurAjusteeMessage(LMesure->Canvas(), "court\r\n" + LLongue + "\rx", "a <b>");
  // "\r\n" and a lone "\r" both end a line. The text counts as three lines, "court", the 120
  // letters and "x", and the widest one gives the same width as if it stood alone.
  EXPECT_EQ(LAttendue, LargeurAjusteeMessage(LMesure->Canvas(), LLongue, "")) << "the longest line decides";
  EXPECT_GT(LAttendue, LargeurMinimaleMessageAjuste);
  EXPECT_EQ(LargeurAjusteeMessage(LMesure->Canvas(), "a", "b"), LargeurMinimaleMessageAjuste);
  // A lower bound, not an equality: the body may be wider than the fitted text.
  EXPECT_GE(LVu.LargeurCorps, LAttendue);
  LMesure->Free();
}

TEST_F(GestionMessageSkin, BoitesAvecControle)
{
  struct TCas
  {
    TypeGenreMessage Genre;
    uint16_t Boutons;
    std::string Classe;
    std::vector<std::string> Captions;
    std::string Caption;
  };
  const std::string LSuite = " - " + NomApplicationMessages();
  // Three kinds ignore the value 3 and show only Fermer. The information and confirmation boxes
  // build their caption from their own name and the application's, while the last two rows use the
  // title given.
  const std::vector<TCas> LCas = {
    {gmInformation, 3, "TVnInformation", {"&Fermer"}, "Information" + LSuite},
    {gmAvertissement, 3, "TVnInformation", {"&Fermer"}, "Information" + LSuite},
    {gmConfirmation, 3, "TVnConfirmation", {"&Oui", "&Non"}, "Confirmation" + LSuite},
    {gmMrFiche, 3, "TVnMrFiche", {"&Fermer"}, "Le titre"},
    {gmGeneral, 12, "TVnBoiteDeDialogueGenerale", {"&Annuler", "&Valider"}, "Le titre"},
  };
  // A host and an alClient alignment give the control a state of its own, so both can be checked
  // once the box has handed it back.
  auto* LHote = Creer<TPanel>(FFiche);
  LHote->SetParent(FFiche);
  auto* LControle = Creer<TPanel>(FFiche);
  LControle->SetParent(LHote);
  LControle->SetAlign(alClient);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Classe);
    TVu LVu;
    std::string LCaption;
    TWinControl* LParentPendant = nullptr;
    Ensuite([&] {
      TVnCustomBoiteDeDialogue* b = BoiteAffichee();
      LVu = Voir(b);
      if (!b)
        return;
      LCaption = b->GetCaption();
      // The parent has to be noted during display; by the time Afficher returns the control is
      // back in its host.
      LParentPendant = LControle->GetParent();
      Echap(b);
    });
    (void)FGestion->Afficher(true, "ignoré", "Le titre", c.Genre, BoutonsMessageDepuisValeur(c.Boutons), LControle, true, true, emDefaut,
                             {});
    EXPECT_EQ(LVu.Classe, c.Classe);
    EXPECT_EQ(LVu.Captions, c.Captions);
    EXPECT_EQ(LCaption, c.Caption);
    EXPECT_NE(LParentPendant, LHote);
    EXPECT_EQ(LControle->GetParent(), LHote) << "the parent given back";
    EXPECT_EQ(LControle->GetAlign(), alClient) << "the alignment given back";
  }

  // A queued box not awaited returns at once; the control goes back when it closes.
  EXPECT_EQ(FGestion->Afficher(true, "", "T", gmInformation, BoutonsMessageDepuisValeur(8), LControle, false, false, emDefaut, {}), 0);
  // Afficher has already returned 0 and yet the control is still away from its host: the queued
  // box holds it until it closes, so the caller must keep the control alive until then.
  EXPECT_NE(LControle->GetParent(), LHote) << "borrowed by the waiting box";
  // Queued before AfficherEnAttente, which opens the waiting box; without this click nothing would
  // close it.
  Ensuite([&] { Cliquer(BoiteAffichee(), VnBFermer); });
  TSingletonPileMessagesEnAttente::Instance().AfficherEnAttente();
  EXPECT_EQ(LControle->GetParent(), LHote);
  EXPECT_EQ(LControle->GetAlign(), alClient);
  // Lets the closed box finish its pending work before the fixture is taken down.
  Application->ProcessMessages();
}

TEST_F(GestionMessageSkin, AvecDelaiFermeeParLeDelai)
{
  THorlogeEssai LHorloge;
  for (TypeGenreMessage LGenre : {gmAvertissement, gmConfirmation, gmGeneral}) {
    SCOPED_TRACE(static_cast<int>(LGenre));
    std::string LClasse;
    Ensuite([&] {
      if (TVnCustomBoiteDeDialogue* b = BoiteAffichee())
        LClasse = b->ClassName();
      // One millisecond past the delay of 10000. The class name is read first, since the box
      // closes once the delay has run out.
      LHorloge.Avancer(10001);
    });
    // The answer 0 means that no button was pressed; a click on Fermer gives 1, as the last check
    // of this test shows.
    EXPECT_EQ(FGestion->AfficherAvecDelai("Bientôt fermé", "Délai", 10000, LGenre, BoutonsMessageDepuisValeur(8), true, emNonEmpile, {}),
              0);
    EXPECT_NE(LClasse.find("AvecDelai"), std::string::npos) << LClasse;
  }
  // Without a delay the box waits for its button.
  Ensuite([&] { Cliquer(BoiteAffichee(), VnBFermer); });
  // The clock is not advanced here, so the click is what ends the wait, and its answer of 1 comes
  // back.
  EXPECT_EQ(FGestion->AfficherAvecDelai("t", "T", 0, gmInformation, BoutonsMessageDepuisValeur(8), true, emDefaut, {}), 1);
}

TEST_F(GestionMessageSkin, ParLesFonctionsGlobales)
{
  // The global functions take no handler as argument. They find one through the extension
  // registered under this interface, here a stack that holds the fixture's handler.
  IPtr<IPileGestionMessageSimple> LPile(Creer<TPileGestionMessageSimple>(FGestion));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID}, IPtr<IInterface>(LPile.get()));
  std::vector<std::string> LCaptions;
  Ensuite([&] {
    LCaptions = Voir(BoiteAffichee()).Captions;
    Cliquer(BoiteAffichee(), VnBFermer);
  });
  EXPECT_EQ(AfficherInformation("Sauvegarde terminée", "Sauvegarde"), 1);
  EXPECT_EQ(LCaptions, std::vector<std::string>{"&Fermer"});
  Ensuite([&] { Echap(BoiteAffichee()); });
  // Escape on a question counts as a refusal: 7, the same answer as in the table for Oui and Non.
  EXPECT_EQ(DemanderConfirmation("Continuer ?", "Question"), 7);
  // The dictionary is a singleton and outlives the test; left in place, this entry would still
  // serve the global functions in later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}
