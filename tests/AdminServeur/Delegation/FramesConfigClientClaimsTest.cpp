// The claim-mapping frames on the headless window back end: what a load shows (exact URI
// matches only), what the choice pop-up offers and preselects, the group values read back, the
// enabling of the search by identity, and the layout of the group rows.
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The text shown when an attribute has no matching claim. The frames pair it with an empty URI, so
// reading such an attribute back gives "".
const std::string NePasLire = "Ne pas lire cet attribut";
// The order matters: the tests choose and check rows by position. "Groupe" is row 2 in a pop-up
// that lists the claims alone and row 3 when "not read" stands before them.
const std::vector<TypeClaim> Claims = {{"urn:oid:uid", "Identifiant"}, {"urn:oid:sn", "Nom de famille"}, {"urn:oid:groupe", "Groupe"}};

// Finds the pop-up by its type among the screen's forms. Hidden forms are skipped, so one that is
// closed but still listed does not count; null when none shows.
TVnSelec* SelecOuverte()
{
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* s = dynamic_cast<TVnSelec*>(Screen->Forms(i)); s && s->GetVisible())
      return s;
  return nullptr;
}

// What the pop-up offered, and the line it was validated on (-1: cancelled).
struct TChoixVu
{
  // Written by the deferred block of Repondre, so it tells whether the pop-up was really up when
  // that block ran.
  bool Ouvert = false;
  std::string Titre;
  int32_t Lignes = 0;
  // Rows as the pop-up numbers them, not indexes into Claims: the two differ by one when "not
  // read" is offered.
  std::vector<int32_t> Preselection;
};

// Fixture that hosts a frame on a real form and answers its modal pop-up. A test calls Repondre
// first, then clicks the browse button; the answer runs while the pop-up is open, and FVu holds
// what was seen once the click returns.
class ClaimsDelegation : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The monitor is declared before the base fixture sets up its form, and withdrawn after it in
    // TearDown, so the form lives its whole life on the same screen.
    DefinirMoniteursHeadless({{TRect{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 620, 460);
  }
  void TearDown() override
  {
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({});
  }
  // Once the pop-up runs: notes what it offers, then validates ALigne (-1: cancels).
  void Repondre(int32_t ALigne)
  {
    // Deferred because the click that opens the pop-up returns only once it is closed: code placed
    // after the click would come too late to answer it.
    Differer([this, ALigne] {
      TVnSelec* s = SelecOuverte();
      FVu.Ouvert = s != nullptr;
      if (!s)
        return;
      FVu.Titre = s->GetCaption();
      FVu.Lignes = s->Liste()->GetNombreLignes();
      // The preselection is copied before the answer replaces it; read later, it would only show
      // ALigne.
      const TypeLignesSelec LPre = s->Liste()->GetLignesSelectionnees();
      FVu.Preselection.assign(LPre.begin(), LPre.end());
      if (ALigne < 0) {
        s->BoutonFermer()->Click();
        return;
      }
      s->Liste()->SetLignesSelectionnees(TypeLignesSelec{ALigne});
      s->BoutonValider()->Click();
    });
  }
  TypeParametresWsFed ParametresWsFed(bool ARecherche, const std::string& AUriGroupe)
  {
    // Parents have values here but no row in the frame built by FrameWsFed, which lets a test
    // check that such values survive a load and a read back. The attributes not set below stand
    // for those that are not read.
    TypeParametresWsFed P;
    P.ParamAuthWsFed.Claims = Claims;
    P.ParamAuthWsFed.RechercheParIdentite = ARecherche;
    P.ParamAuthWsFed.NamespacesAttributs[auwfIdentifiantUnique] = "urn:oid:uid";
    P.ParamAuthWsFed.NamespacesAttributs[auwfNom] = "urn:oid:sn";
    P.ParamAuthWsFed.NamespacesAttributs[auwfGroupe] = AUriGroupe;
    P.ParamAuthWsFed.FiltresGroupes[puProfesseurs] = {"enseignants", "profs"};
    P.ParamAuthWsFed.FiltresGroupes[puParents] = {"familles"};
    return P;
  }
  TFrameASConfigClientWsFed* FrameWsFed()
  {
    // Profiles and labels go in pairs by position: puProfesseurs with "Enseignants", puEleves with
    // "Élèves".
    auto* f = Creer<TFrameASConfigClientWsFed>(FFiche, std::vector<TypeProfilUtilisateur>{puProfesseurs, puEleves},
                                               std::vector<std::string>{"Enseignants", "Élèves"});
    f->SetParent(FFiche);
    return f;
  }
  TChoixVu FVu;
};
}  // namespace

TEST_F(ClaimsDelegation, LeChargementSamlNeRetientQueLUriExacte)
{
  // Each case gives the stored URI, the text expected in the edit and the URI read back; an
  // unmatched URI is lost, not kept.
  struct
  {
    const char* Uri;
    std::string Texte;
    std::string Resultat;
  } LCas[] = {
    {"urn:oid:sn", "Nom de famille", "urn:oid:sn"},
    {"URN:OID:SN", NePasLire, ""},  // differs by case only
    {"urn:inconnue", NePasLire, ""},
    {"", NePasLire, ""},
  };
  auto* f = Creer<TFrameASConfigClientSaml>(FFiche);
  f->SetParent(FFiche);
  EXPECT_EQ(f->lblIdentifiantUnique()->GetCaption(), "Identifiant unique");
  for (const auto& c : LCas) {
    // The same frame is loaded again for each case, so a load must also clear what the one before
    // left: the second case follows a successful match.
    f->Charger(Claims, c.Uri);
    EXPECT_EQ(f->edtClaimIdentifiantUnique()->GetText(), c.Texte) << c.Uri;
    // The hint is switched on only when a claim was recognised.
    EXPECT_EQ(f->edtClaimIdentifiantUnique()->GetShowHint(), !c.Resultat.empty()) << c.Uri;
    EXPECT_EQ(f->Resultat(), c.Resultat) << c.Uri;
  }
  // The frame's own list has one entry more than Claims, "not read" at 0, so "Groupe", index 2 in
  // Claims, is at 3.
  ASSERT_EQ(f->Claims().Uris().size(), Claims.size() + 1);
  EXPECT_EQ(f->Claims().Uris()[0], "");
  EXPECT_EQ(f->Claims().Descriptions()[0], NePasLire);
  EXPECT_EQ(f->Claims().Descriptions()[3], "Groupe");
}

TEST_F(ClaimsDelegation, LeChoixSamlNOffrePasDeNePasLireEtPreselectionneLeClaimAffiche)
{
  auto* f = Creer<TFrameASConfigClientSaml>(FFiche);
  f->SetParent(FFiche);
  f->Charger(Claims, "urn:oid:sn");
  Repondre(2);
  f->BtnParcourirClick(f->BtnParcourirIdentifiant());
  ASSERT_TRUE(FVu.Ouvert);
  EXPECT_EQ(FVu.Titre, "Choix de la revendication pour l'attribut : Identifiant unique");
  EXPECT_EQ(FVu.Lignes, 3) << "the claims only";
  // "Nom de famille" is entry 2 in the frame's list but row 1 in the pop-up, which leaves out "not
  // read"; both ways need this shift of one, as the choice of row 2 giving "Groupe" shows.
  EXPECT_EQ(FVu.Preselection, std::vector<int32_t>{1});
  EXPECT_EQ(f->edtClaimIdentifiantUnique()->GetText(), "Groupe");
  EXPECT_EQ(f->Resultat(), "urn:oid:groupe");
  // Cancelled: nothing changes.
  Repondre(-1);
  f->BtnParcourirClick(f->BtnParcourirIdentifiant());
  EXPECT_EQ(f->Resultat(), "urn:oid:groupe");
  // A stored URI that differs by case shows "not read": row 0 then preselects nothing.
  f->Charger(Claims, "URN:OID:GROUPE");
  Repondre(-1);
  f->BtnParcourirClick(f->BtnParcourirIdentifiant());
  EXPECT_TRUE(FVu.Preselection.empty());
  EXPECT_EQ(f->Resultat(), "");
}

TEST_F(ClaimsDelegation, LeChargementWsFedMontreLesAttributsEtLesValeursDesGroupes)
{
  auto* f = FrameWsFed();
  f->Charger(ParametresWsFed(true, "urn:oid:groupe"));
  EXPECT_EQ(f->Edit(auwfIdentifiantUnique)->GetText(), "Identifiant");
  EXPECT_EQ(f->Edit(auwfNom)->GetText(), "Nom de famille");
  EXPECT_EQ(f->Edit(auwfPrenom)->GetText(), NePasLire);
  // The hint carries the URI behind the description shown, hence empty for an attribute that is
  // not read.
  EXPECT_EQ(f->Edit(auwfPrenom)->GetHint(), "");
  EXPECT_EQ(f->Edit(auwfGroupe)->GetHint(), "urn:oid:groupe");
  ASSERT_EQ(f->EditsGroupes().size(), 2u);
  EXPECT_EQ(f->LibellesGroupes()[0]->GetCaption(), "Enseignants :");
  // The label's name is the profile's identifier, while its caption is the text given for it.
  EXPECT_EQ(f->LibellesGroupes()[1]->GetName(), "puEleves");
  EXPECT_EQ(f->EditsGroupes()[0]->GetText(), "enseignants;profs");
  EXPECT_EQ(f->EditsGroupes()[1]->GetText(), "");
  EXPECT_EQ(f->grpGroupes()->GetCaption(), "Personnalisation des valeurs de l'attribut Groupe utilisateur");
  // Tags count from zero in the attributes' order: unique identifier 0, name 1, first name 2,
  // birth date 3, postal code 4.
  EXPECT_EQ(f->Bouton(auwfCodePostal)->GetTag(), 4);
}

TEST_F(ClaimsDelegation, LeResultatWsFedReprendLesValeursUneFoisSansEspaces)
{
  auto* f = FrameWsFed();
  f->Charger(ParametresWsFed(true, "urn:oid:groupe"));
  // Split at the semicolons this gives " profs ", "", "enseignants" and " profs ": the blanks are
  // trimmed, the empty piece and the repeated value dropped, and the result comes back in
  // alphabetical order, not as typed.
  f->EditsGroupes()[0]->SetText(" profs ;;enseignants; profs ");
  f->EditsGroupes()[1]->SetText("eleves");
  const TypeParametresWsFed R = f->Resultat();
  EXPECT_EQ(R.ParamAuthWsFed.FiltresGroupes[puProfesseurs], (std::vector<std::string>{"enseignants", "profs"}));
  EXPECT_EQ(R.ParamAuthWsFed.FiltresGroupes[puEleves], std::vector<std::string>{"eleves"});
  EXPECT_EQ(R.ParamAuthWsFed.FiltresGroupes[puParents], std::vector<std::string>{"familles"}) << "a profile without a row keeps its values";
  EXPECT_EQ(R.ParamAuthWsFed.NamespacesAttributs[auwfNom], "urn:oid:sn");
  EXPECT_EQ(R.ParamAuthWsFed.NamespacesAttributs[auwfPrenom], "");
  EXPECT_TRUE(R.ParamAuthWsFed.RechercheParIdentite);
  EXPECT_EQ(R.ParamAuthWsFed.Claims, Claims);
}

TEST_F(ClaimsDelegation, LaRechercheParIdentiteActiveLesLignesEtLeGroupe)
{
  // The rows depend on the search by identity alone; the group values need both the search and a
  // claim chosen for the group, as the third case shows.
  struct
  {
    bool Recherche;
    const char* UriGroupe;
    bool Lignes;
    bool Groupes;
  } LCas[] = {{false, "urn:oid:groupe", false, false}, {true, "urn:oid:groupe", true, true}, {true, "", true, false}};
  auto* f = FrameWsFed();
  for (const auto& c : LCas) {
    f->Charger(ParametresWsFed(c.Recherche, c.UriGroupe));
    // The unique identifier stays editable whatever the search by identity says.
    EXPECT_TRUE(f->Edit(auwfIdentifiantUnique)->GetEnabled());
    for (TypeAttributUtilisateurWsFed a : {auwfNom, auwfPrenom, auwfDateNaissance, auwfCodePostal, auwfGroupe}) {
      EXPECT_EQ(f->Edit(a)->GetEnabled(), c.Lignes) << c.Recherche << " " << a;
      EXPECT_EQ(f->Bouton(a)->GetEnabled(), c.Lignes) << c.Recherche << " " << a;
    }
    EXPECT_EQ(f->grpGroupes()->GetEnabled(), c.Groupes) << c.Recherche << " " << c.UriGroupe;
  }
  // Ticked by the user: the rows follow.
  f->Charger(ParametresWsFed(false, "urn:oid:groupe"));
  // No load comes after the tick, so the enabling must follow the check box itself.
  f->chkRechercheParIdentite()->SetChecked(true);
  EXPECT_TRUE(f->Edit(auwfNom)->GetEnabled());
  EXPECT_TRUE(f->grpGroupes()->GetEnabled());
}

TEST_F(ClaimsDelegation, ChoisirNePasLireSurLeGroupeDesactiveLesValeurs)
{
  auto* f = FrameWsFed();
  f->Charger(ParametresWsFed(true, "urn:oid:groupe"));
  ASSERT_TRUE(f->grpGroupes()->GetEnabled());
  Repondre(0);
  f->BtnParcourirClick(f->Bouton(auwfGroupe));
  ASSERT_TRUE(FVu.Ouvert);
  EXPECT_EQ(FVu.Lignes, 4) << "\"not read\" first, then the claims";
  // The group's claim is the third one, and "not read" takes row 0, hence row 3.
  EXPECT_EQ(FVu.Preselection, std::vector<int32_t>{3});
  EXPECT_EQ(f->Edit(auwfGroupe)->GetText(), NePasLire);
  EXPECT_FALSE(f->grpGroupes()->GetEnabled());
  // Then a claim again.
  Repondre(3);
  f->BtnParcourirClick(f->Bouton(auwfGroupe));
  EXPECT_EQ(f->Edit(auwfGroupe)->GetHint(), "urn:oid:groupe");
  EXPECT_TRUE(f->grpGroupes()->GetEnabled());
  // Row 0 never offers "not read".
  Repondre(-1);
  f->BtnParcourirClick(f->Bouton(auwfIdentifiantUnique));
  EXPECT_EQ(FVu.Lignes, 3);
}

TEST_F(ClaimsDelegation, LesLignesDesGroupesSontPlaceesEtLesEditsGardentCentPixels)
{
  auto* f = FrameWsFed();
  for (size_t i = 0; i < f->EditsGroupes().size(); ++i) {
    // Rows are 26 pixels apart: the second label is at 24 + 26 = 50 and its edit at 21 + 26 = 47,
    // three pixels higher than the text beside it.
    EXPECT_EQ(f->LibellesGroupes()[i]->GetTop(), 24 + 26 * static_cast<int>(i));
    EXPECT_EQ(f->EditsGroupes()[i]->GetTop(), 21 + 26 * static_cast<int>(i));
    EXPECT_GE(f->EditsGroupes()[i]->GetWidth(), LargeurMinimaleEditClaim);
    EXPECT_EQ(f->LibellesGroupes()[i]->GetAlignment(), taRightJustify);
  }
  for (TypeAttributUtilisateurWsFed a : {auwfIdentifiantUnique, auwfGroupe}) {
    EXPECT_GE(f->Edit(a)->GetWidth(), LargeurMinimaleEditClaim);
    // The edit's right edge may touch its browse button but not run under it, even when the
    // minimum width applies.
    EXPECT_LE(f->Edit(a)->GetLeft() + f->Edit(a)->GetWidth(), f->Bouton(a)->GetLeft());
  }
}
