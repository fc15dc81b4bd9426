// The list of address blocks of the security pages and its entry dialog on the headless window
// back end: the masks offered for an address, the blocks of a range, the refused texts, and the
// list after the dialog was validated or cancelled.
#include "AdminServeur/Fenetre/EditionBlocsIp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

// Keeps the order of the list, so comparing the result checks the order of the blocks as well as
// their content.
std::vector<std::string> Textes(const std::vector<TypeBlocIp>& ABlocs)
{
  std::vector<std::string> LTextes;
  for (const TypeBlocIp& b : ABlocs)
    LTextes.push_back(BlocIpVersTexte(b));
  return LTextes;
}

// Each test starts with an empty message recorder. FMessages is declared before FInscription, so
// it is still there when the registration that refers to it is released.
class EditionBlocsIp : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // Messages raised by the dialog land in FMessages->Textes from here on;
    // AdresseInvalideNeChangeRien counts them there.
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
  }
  void TearDown() override
  {
    // Undone in the reverse order of SetUp: the registration goes before the base fixture takes
    // the window down.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Shows the dialog without a modal loop, so a test can call its methods directly. The messages
  // are pumped once so that what Show has queued is handled before the first check. The callers
  // take the raw pointer into a TObjetPossede.
  TFicheAjoutePlageIP* Fiche()
  {
    auto* f = Creer<TFicheAjoutePlageIP>(FFiche);
    f->Show();
    Application->ProcessMessages();
    return f;
  }
  // Must be called before EditerBlocIp, which returns only once the modal dialog has closed: the
  // action handed over here runs while that call is still waiting.
  static void PendantDialogue(std::function<void(TFicheAjoutePlageIP*)> AAction)
  {
    PendantDialogueModal<TFicheAjoutePlageIP>(std::move(AAction));
  }
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
};

TEST_F(EditionBlocsIp, DialogueALaCreation)
{
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  EXPECT_EQ("Saisie des adresses IP", f->GetCaption());
  EXPECT_EQ(520, f->ClientWidth());
  EXPECT_EQ(255, f->ClientHeight());
  EXPECT_EQ(poMainFormCenter, f->GetPosition());
  EXPECT_TRUE(f->GetKeyPreview());
  EXPECT_EQ("Par bloc", f->RadioBloc()->GetCaption());
  EXPECT_EQ("Par plage", f->RadioPlage()->GetCaption());
  // The second button is placed from the actual width of the first, with a gap of 5, so a longer
  // caption must push it to the right.
  EXPECT_EQ(f->RadioBloc()->GetLeft() + f->RadioBloc()->GetWidth() + 5, f->RadioPlage()->GetLeft());
  EXPECT_EQ("Valider", f->BtnOk()->GetCaption());
  EXPECT_EQ("Annuler", f->BtnAnnuler()->GetCaption());
  EXPECT_EQ(mrOk, f->BtnOk()->GetModalResult());
  EXPECT_EQ(mrCancel, f->BtnAnnuler()->GetModalResult());
  // Block mode, nothing entered: nothing to choose, nothing to add.
  EXPECT_TRUE(f->EstModeBloc());
  EXPECT_TRUE(f->RadioBloc()->GetChecked());
  EXPECT_TRUE(f->PanelMasque()->GetVisible());
  EXPECT_FALSE(f->PanelPlage()->GetVisible());
  EXPECT_FALSE(f->BtnOk()->GetEnabled());
  EXPECT_FALSE(f->ComboMasque()->GetEnabled());
  EXPECT_FALSE(f->LabelIndication()->GetVisible());
  EXPECT_FALSE(f->ChampPlageFin()->GetEnabled());
  EXPECT_FALSE(f->ListeBlocsPlage()->GetVisible());
  EXPECT_FALSE(f->LabelBlocsPlage()->GetVisible());
  EXPECT_EQ("Saisir la première adresse du bloc", f->ChampAdresseBloc()->GetHint());
  EXPECT_TRUE(f->ChampAdresseBloc()->GetShowHint());
  EXPECT_FALSE(f->ComboMasque()->GetShowHint());
  // With no mask offered, the measured width is zero.
  EXPECT_EQ(0, f->LargeurElementsMasques(f->ComboMasque()->Canvas()));
  // Nothing of the block panel overlaps: the mask right of the field, the indication below both.
  EXPECT_GT(f->ComboMasque()->GetLeft(), f->ChampAdresseBloc()->GetLeft() + f->ChampAdresseBloc()->GetWidth());
  EXPECT_GT(f->LabelIndication()->GetTop(), f->ChampAdresseBloc()->GetTop() + f->ChampAdresseBloc()->GetHeight());
}

TEST_F(EditionBlocsIp, MasquesProposesPourUneAdresse)
{
  struct TCas
  {
    const char* Adresse;
    const char* Premier;  // as the closed box shows it
    const char* Dernier;
    // Number of masks offered: address length minus shortest prefix, plus one, as both ends are in
    // the list.
    int Nombre;
  };
  const TCas LCas[] = {
    {"192.168.1.0", "/32", "/24", 9}, {"10.0.0.0", "/32", "/7", 26},  // 10 has its last set bit at position 7
    {"0.0.0.0", "/32", "/0", 33},     {"192.168.1.77", "/32", "/32", 1}, {"2001:db8::", "/128", "/29", 100},
  };
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  for (const TCas& C : LCas) {
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), C.Adresse);
    const int n = f->ComboMasque()->Count();
    ASSERT_EQ(C.Nombre, n) << C.Adresse;
    EXPECT_EQ(C.Premier, f->TexteMasqueFerme(0)) << C.Adresse;
    EXPECT_EQ(C.Dernier, f->TexteMasqueFerme(n - 1)) << C.Adresse;
    // The single address is chosen at first, the block is ready to add.
    EXPECT_EQ(0, f->ComboMasque()->GetItemIndex()) << C.Adresse;
    // The row with 100 entries is the IPv6 one, so the count is enough to choose between a full
    // prefix of 128 and one of 32.
    EXPECT_EQ(Bloc(C.Adresse, n == 100 ? 128 : 32), f->BlocCourant()) << C.Adresse;
    // The field shows the address as the program writes it back, not necessarily the text as
    // typed.
    EXPECT_EQ(AdresseIPVersTexte(TexteVersAdresseIP(C.Adresse)), f->ChampAdresseBloc()->GetCaption());
    EXPECT_TRUE(f->ComboMasque()->GetEnabled());
    EXPECT_TRUE(f->ComboMasque()->GetShowHint());
    EXPECT_TRUE(f->LabelIndication()->GetVisible());
    EXPECT_TRUE(f->BtnOk()->GetEnabled());
  }
  f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "10.0.0.0");
  const std::vector<std::string> LEntrees = f->EntreesMasques();
  // An IPv4 entry holds the prefix, the dotted mask and an optional remark, separated by
  // semicolons. Entry i stands for /(32 - i), so entry 24 is /8; entry 25, /7, has no remark and
  // no trailing semicolon.
  EXPECT_EQ("/32;255.255.255.255;(Cette adresse seulement)", LEntrees[0]);
  EXPECT_EQ("/8;255.0.0.0;(Adresse classe A)", LEntrees[24]);
  EXPECT_EQ("/7;254.0.0.0", LEntrees[25]);
  // Kept before the address changes, because the next entry replaces the list that is measured.
  const int LLargeurIPv4 = f->LargeurElementsMasques(f->ComboMasque()->Canvas());
  f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "fe80::");
  EXPECT_EQ("/128", f->EntreesMasques()[0]);
  // IPv6 entries hold the prefix alone, so their list needs less width than the IPv4 one with its
  // masks and remarks.
  EXPECT_GT(LLargeurIPv4, f->LargeurElementsMasques(f->ComboMasque()->Canvas()));

  // An emptied field takes the block away.
  f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "");
  EXPECT_FALSE(f->BtnOk()->GetEnabled());
  EXPECT_FALSE(f->ComboMasque()->GetEnabled());
  EXPECT_FALSE(f->ADesBlocs());
}

TEST_F(EditionBlocsIp, ChoixDuMasqueEtDescription)
{
  struct TCas
  {
    const char* Adresse;
    // Index in the mask list, which starts at the longest prefix: position 8 is /24 for IPv4 (32 -
    // 8), and position 96 is /32 for IPv6 (128 - 96).
    int Position;
    const char* Bloc;
    const char* Indication;
  };
  const TCas LCas[] = {
    {"192.168.1.0", 8, "192.168.1.0/24", "Adresses IP de 192.168.1.0 à 192.168.1.255"},
    {"192.168.1.0", 0, "192.168.1.0/32", "Uniquement l'adresse IP 192.168.1.0"},
    {"10.0.0.0", 24, "10.0.0.0/8", "Adresses IP de 10.0.0.0 à 10.255.255.255"},
    {"2001:db8::", 96, "2001:db8::/32", "Adresses IP de 2001:0db8:0000:0000:0000:0000:0000:0000 à 2001:0db8:ffff:ffff:ffff:ffff:ffff:ffff"},
  };
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  for (const TCas& C : LCas) {
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), C.Adresse);
    // Each row enters its address first, since that refills the mask list and puts the choice back
    // on the single address.
    f->ChoisirMasque(C.Position);
    EXPECT_EQ(C.Bloc, BlocIpVersTexte(f->BlocCourant()));
    EXPECT_EQ(C.Indication, f->LabelIndication()->GetCaption());
    // The dialog's indication and the hints of the list must use the same wording. It spells IPv6
    // bounds out in full groups, whereas the block's own text is the short form.
    EXPECT_EQ(C.Indication, TypeEditionBlocsIp::DescriptionBlocIp(f->BlocCourant()));
  }
}

TEST_F(EditionBlocsIp, PlageConvertieEnBlocs)
{
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  // The block panel and the range panel replace each other, and the range side starts with its
  // last address locked until a first one is entered.
  f->ChoisirModeBloc(false);
  EXPECT_FALSE(f->EstModeBloc());
  EXPECT_FALSE(f->PanelMasque()->GetVisible());
  EXPECT_TRUE(f->PanelPlage()->GetVisible());
  EXPECT_FALSE(f->BtnOk()->GetEnabled());
  EXPECT_FALSE(f->ChampPlageFin()->GetEnabled());

  f->ValiderSaisieAdresse(f->ChampPlageDebut(), "10.0.0.1");
  // A first address alone is a range of one address.
  EXPECT_EQ("10.0.0.1", f->ChampPlageFin()->GetCaption());
  EXPECT_EQ(std::vector<std::string>{"10.0.0.1/32"}, f->ListeBlocsPlage()->GetItems());
  EXPECT_TRUE(f->ChampPlageFin()->GetEnabled());
  EXPECT_TRUE(f->ChampPlageFin()->GetShowHint());
  EXPECT_TRUE(f->BtnOk()->GetEnabled());
  EXPECT_TRUE(f->ListeBlocsPlage()->GetVisible());
  // The list of blocks is a display of the result, not a choice: it is visible but takes no input.
  EXPECT_FALSE(f->ListeBlocsPlage()->GetEnabled());
  EXPECT_EQ(14, f->ListeBlocsPlage()->GetItemHeight());

  f->ValiderSaisieAdresse(f->ChampPlageFin(), "10.0.0.6");
  // Each block starts at a multiple of its size and stays within the range: .1 is odd and stands
  // alone, .2 to .3 and .4 to .5 form pairs, and .6 stands alone because a block of four from .4
  // would reach .7.
  EXPECT_EQ((std::vector<std::string>{"10.0.0.1/32", "10.0.0.2/31", "10.0.0.4/31", "10.0.0.6/32"}), f->ListeBlocsPlage()->GetItems());

  struct TCas
  {
    bool Premiere;  // the field entered
    const char* Texte;
    const char* Debut;  // both fields afterwards
    const char* Fin;
  };
  // From 10.0.0.1 .. 10.0.0.6, one after the other.
  const TCas LCas[] = {
    {false, "10.0.0.0", "10.0.0.0", "10.0.0.0"},  // a last address lower than the first
    {true, "10.0.0.8", "10.0.0.8", "10.0.0.8"},          {false, "10.0.0.15", "10.0.0.8", "10.0.0.15"},
    {true, "2001:db8::1", "2001:db8::1", "2001:db8::1"},  // an IPv6 first after an IPv4 last
    {false, "10.0.0.1", "10.0.0.1", "10.0.0.1"},
  };
  // The rows depend on their order, each starting from the fields left by the one before. When the
  // new address makes the range run backwards or mixes IPv4 with IPv6, the other field takes the
  // same address: .8 entered as first over a last of .0 gives .8 to .8, after which .15 as last
  // leaves the first alone.
  for (const TCas& C : LCas) {
    f->ValiderSaisieAdresse(C.Premiere ? f->ChampPlageDebut() : f->ChampPlageFin(), C.Texte);
    EXPECT_EQ(C.Debut, f->ChampPlageDebut()->GetCaption()) << C.Texte;
    EXPECT_EQ(C.Fin, f->ChampPlageFin()->GetCaption()) << C.Texte;
    EXPECT_EQ(TypePlageIp::Create(TexteVersAdresseIP(C.Debut), TexteVersAdresseIP(C.Fin)), f->PlageCourante()) << C.Texte;
  }

  // Back in block mode with no address there: nothing to add; a range again: its blocks.
  f->ChoisirModeBloc(true);
  EXPECT_FALSE(f->BtnOk()->GetEnabled());
  f->ChoisirModeBloc(false);
  EXPECT_TRUE(f->BtnOk()->GetEnabled());
  EXPECT_EQ(std::vector<std::string>{"10.0.0.1/32"}, f->ListeBlocsPlage()->GetItems());

  // An emptied first address takes the range away.
  f->ValiderSaisieAdresse(f->ChampPlageDebut(), "");
  EXPECT_FALSE(f->BtnOk()->GetEnabled());
  EXPECT_FALSE(f->ListeBlocsPlage()->GetVisible());
  EXPECT_FALSE(f->ADesBlocs());
}

TEST_F(EditionBlocsIp, AdresseInvalideNeChangeRien)
{
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "192.168.1.0");
  f->ChoisirMasque(8);
  // The range is filled while the dialog stays in block mode, so both the current block and the
  // current range have a value that a refused entry could disturb.
  f->ValiderSaisieAdresse(f->ChampPlageDebut(), "10.0.0.1");
  f->ValiderSaisieAdresse(f->ChampPlageFin(), "10.0.0.6");
  const TypeBlocIp LBloc = f->BlocCourant();
  const TypePlageIp LPlage = f->PlageCourante();
  for (TVnPanelEdit* c : {f->ChampAdresseBloc(), f->ChampPlageDebut(), f->ChampPlageFin()}) {
    // In turn: a number above 255, too few numbers, a word, nine IPv6 groups where eight fit, and
    // a block where a plain address is expected.
    for (const char* t : {"300.1.2.3", "10.0.0", "bonjour", "1:2:3:4:5:6:7:8:9", "192.168.1.0/24"}) {
      // Emptied for each text, so the count below means exactly one message per refusal.
      FMessages->Textes.clear();
      const std::string LAvant = c->GetCaption();
      f->ValiderSaisieAdresse(c, t);
      ASSERT_EQ(1u, FMessages->Textes.size()) << t;
      EXPECT_NE(std::string::npos, FMessages->Textes[0].find("|Adresse invalide")) << t;
      EXPECT_EQ(LAvant, c->GetCaption()) << t;
    }
  }
  EXPECT_EQ(LBloc, f->BlocCourant());
  EXPECT_EQ(LPlage, f->PlageCourante());
  EXPECT_EQ(8, f->ComboMasque()->GetItemIndex());
  EXPECT_EQ(4, f->ListeBlocsPlage()->Count());
}

TEST_F(EditionBlocsIp, BlocChargePourEtreModifie)
{
  TObjetPossede<TFicheAjoutePlageIP> f(Fiche());
  // Loading a block fills both modes: the address and its mask, and the first and last addresses
  // of the range it covers.
  f->ChargerBloc(Bloc("10.0.0.0", 24));
  EXPECT_TRUE(f->EstModeBloc());
  EXPECT_EQ("10.0.0.0", f->ChampAdresseBloc()->GetCaption());
  EXPECT_EQ("/24", f->TexteMasqueFerme(f->ComboMasque()->GetItemIndex()));
  EXPECT_EQ("Adresses IP de 10.0.0.0 à 10.0.0.255", f->LabelIndication()->GetCaption());
  EXPECT_EQ("10.0.0.0", f->ChampPlageDebut()->GetCaption());
  EXPECT_EQ("10.0.0.255", f->ChampPlageFin()->GetCaption());
  EXPECT_TRUE(f->BtnOk()->GetEnabled());
  f->ChoisirModeBloc(false);
  EXPECT_EQ(std::vector<std::string>{"10.0.0.0/24"}, f->ListeBlocsPlage()->GetItems());
}

TEST_F(EditionBlocsIp, ListeApresLeDialogue)
{
  struct TCas
  {
    const char* Nom;
    std::vector<TypeBlocIp> Liste;
    // An index within the list replaces that block; any other value tested here, negative or past
    // the end, adds to the list instead.
    int Index;
    std::function<void(TFicheAjoutePlageIP*)> Saisie;
    // What EditerBlocIp returns: true when the list was changed, false when the dialog was
    // cancelled or validated with nothing entered.
    bool Resultat;
    std::vector<std::string> Attendu;
  };
  // Builds the entry of a /24: for the addresses used below, whose last set bit is bit 24,
  // position 8 is the last mask offered. The inner lambda keeps the pointer, which is valid
  // because it is given string literals.
  const auto BlocVingtQuatre = [](const char* AAdresse) {
    return [AAdresse](TFicheAjoutePlageIP* f) {
      f->ValiderSaisieAdresse(f->ChampAdresseBloc(), AAdresse);
      f->ChoisirMasque(8);
      Cliquer(f->BtnOk());
    };
  };
  const std::vector<TypeBlocIp> LListe{Bloc("10.0.0.0", 24)};
  const TCas LCas[] = {
    {"modifier", LListe, 0, BlocVingtQuatre("10.0.1.0"), true, {"10.0.1.0/24"}},
    {"ajouter", LListe, -1, BlocVingtQuatre("10.0.1.0"), true, {"10.0.0.0/23"}},
    {"index hors de la liste", LListe, 1, BlocVingtQuatre("10.0.1.0"), true, {"10.0.0.0/23"}},
    {"plage ajoutée",
     LListe,
     7,
     [](TFicheAjoutePlageIP* f) {
       EXPECT_EQ("", f->ChampAdresseBloc()->GetCaption()) << "an index outside the list opens an empty dialog";
       // The mode is changed through a real click here, not through ChoisirModeBloc, so the radio
       // button's own handling is covered too.
       Cliquer(f->RadioPlage());
       f->ValiderSaisieAdresse(f->ChampPlageDebut(), "10.0.1.0");
       f->ValiderSaisieAdresse(f->ChampPlageFin(), "10.0.1.130");
       Cliquer(f->BtnOk());
     },
     true,
     {"10.0.0.0/24", "10.0.1.0/25", "10.0.1.128/31", "10.0.1.130/32"}},
    {"ajout dans une liste vide", {}, 0, BlocVingtQuatre("192.168.1.0"), true, {"192.168.1.0/24"}},
    {"annuler",
     LListe,
     0,
     [](TFicheAjoutePlageIP* f) {
       f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "10.0.1.0");
       Cliquer(f->BtnAnnuler());
     },
     false,
     {"10.0.0.0/24"}},
    {"valider sans rien saisi", LListe, -1, [](TFicheAjoutePlageIP* f) { f->SetModalResult(mrOk); }, false, {"10.0.0.0/24"}},
  };
  for (const TCas& C : LCas) {
    TypeEditionBlocsIp LEdition;
    LEdition.BlocsIp = C.Liste;
    // BlocsIp was set directly, so the names, hints and count have to be rebuilt from it before
    // the dialog is used.
    LEdition.ConstruireDonneesAffichage();
    PendantDialogue(C.Saisie);
    EXPECT_EQ(C.Resultat, LEdition.EditerBlocIp(FFiche, C.Index)) << C.Nom;
    EXPECT_EQ(C.Attendu, Textes(LEdition.BlocsIp)) << C.Nom;
    // The names, hints and count must follow the blocks after every outcome, including a cancelled
    // dialog.
    EXPECT_EQ(C.Attendu, LEdition.NomsBlocsIp) << C.Nom;
    EXPECT_EQ(static_cast<int>(C.Attendu.size()), LEdition.NombreBlocsIp) << C.Nom;
    EXPECT_EQ(C.Attendu.size(), LEdition.HintsBlocsIp.size()) << C.Nom;
    // The dialog is gone with the call.
    EXPECT_EQ(nullptr, FFiche->FindComponent("FicheAjoutePlageIP")) << C.Nom;
  }
}

TEST_F(EditionBlocsIp, TextesEtSuppression)
{
  TypeEditionBlocsIp LEdition;
  // A /10 fixes the first ten bits: fe80 leaves the last six bits of its group free, hence an
  // upper bound that starts with febf.
  LEdition.BlocsIp = {Bloc("10.0.0.0", 8), Bloc("192.168.1.7", 32), Bloc("fe80::", 10)};
  LEdition.ConstruireDonneesAffichage();
  EXPECT_EQ(3, LEdition.NombreBlocsIp);
  EXPECT_EQ((std::vector<std::string>{"10.0.0.0/8", "192.168.1.7/32", "fe80::/10"}), LEdition.NomsBlocsIp);
  EXPECT_EQ((std::vector<std::string>{"Adresses IP de 10.0.0.0 à 10.255.255.255", "Uniquement l'adresse IP 192.168.1.7",
                                      "Adresses IP de fe80:0000:0000:0000:0000:0000:0000:0000 à "
                                      "febf:ffff:ffff:ffff:ffff:ffff:ffff:ffff"}),
            LEdition.HintsBlocsIp);

  // Indexes outside the list are ignored: below zero, equal to the count, and far beyond it.
  for (int i : {-1, 3, 42})
    LEdition.SupprimerBlocIp(i);
  EXPECT_EQ(3, LEdition.NombreBlocsIp);
  // The middle block is removed, so a name or hint taken from the wrong place would show in the
  // entries that remain.
  LEdition.SupprimerBlocIp(1);
  EXPECT_EQ(2, LEdition.NombreBlocsIp);
  EXPECT_EQ((std::vector<std::string>{"10.0.0.0/8", "fe80::/10"}), Textes(LEdition.BlocsIp));
  EXPECT_EQ((std::vector<std::string>{"10.0.0.0/8", "fe80::/10"}), LEdition.NomsBlocsIp);
  EXPECT_EQ(2u, LEdition.HintsBlocsIp.size());
  EXPECT_EQ("Adresses IP de 10.0.0.0 à 10.255.255.255", LEdition.HintsBlocsIp[0]);
}
}  // namespace

// The mask's combo in the modal dialog, as the user works it: a press on its arrow drops the list
// down, a press on an item of the list chooses it and closes the list.
TEST_F(EditionBlocsIp, LaFlecheDuMasqueDeroulantSaListe)
{
  TypeEditionBlocsIp LEdition;
  LEdition.ConstruireDonneesAffichage();
  // A failed ASSERT inside the lambda leaves the lambda alone, not the test. This flag is set on
  // its last line, so the check at the end also catches an action that stopped early or never ran.
  bool LVu = false;
  PendantDialogue([&LVu](TFicheAjoutePlageIP* f) {
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "192.168.1.0");
    TVnComboBox* LCombo = f->ComboMasque();
    // Half the combo's height in from its right edge and half way down falls on the arrow. The
    // injected mouse takes screen coordinates, hence the conversion.
    const TPoint LFleche = LCombo->ClientToScreen({LCombo->GetWidth() - LCombo->GetHeight() / 2, LCombo->GetHeight() / 2});
    InjecterSouris(WM_LBUTTONDOWN, LFleche, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, LFleche);
    Application->ProcessMessages();
    TCustomListBox* LListe = LCombo->ListeAffichee();
    // Stops here if the list is closed, as the next lines dereference it.
    ASSERT_NE(LListe, nullptr) << "the arrow drops the list down";
    EXPECT_TRUE(LCombo->GetDroppedDown());
    EXPECT_TRUE(IsWindowVisible(LListe->ParentForm()->Handle()));
    // Item 8 is /24 for this address, the ninth and last mask offered.
    const TRect r = LListe->ItemRect(8);
    const TPoint LElement = LListe->ClientToScreen({r.Left + 5, (r.Top + r.Bottom) / 2});
    InjecterSouris(WM_LBUTTONDOWN, LElement, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, LElement);
    Application->ProcessMessages();
    EXPECT_EQ(LCombo->ListeAffichee(), nullptr);
    EXPECT_EQ("192.168.1.0/24", BlocIpVersTexte(f->BlocCourant()));
    // Dropped again, a press elsewhere in the dialog closes the list without a choice.
    InjecterSouris(WM_LBUTTONDOWN, LFleche, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, LFleche);
    Application->ProcessMessages();
    ASSERT_NE(LCombo->ListeAffichee(), nullptr);
    // Near the bottom left corner of the dialog's client area, away from the combo and its list.
    const TPoint LAilleurs = f->ClientToScreen({5, f->ClientHeight() - 5});
    InjecterSouris(WM_LBUTTONDOWN, LAilleurs, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, LAilleurs);
    Application->ProcessMessages();
    EXPECT_EQ(LCombo->ListeAffichee(), nullptr);
    // Closing the list this way must keep the /24 chosen before, not fall back to the single
    // address.
    EXPECT_EQ("192.168.1.0/24", BlocIpVersTexte(f->BlocCourant()));
    LVu = true;
  });
  (void)LEdition.EditerBlocIp(FFiche, -1);
  EXPECT_TRUE(LVu);
}
