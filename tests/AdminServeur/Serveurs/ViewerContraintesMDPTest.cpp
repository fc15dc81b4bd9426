// The password rules view on the headless window back end: the document it loads, row by row,
// before any try and after a check, and the check's verdict beside the marks.
#include "tests/Commun/FicheEssai.h"
#include "AdminServeur/Serveurs/ViewerContraintesMDP.h"

#include <gtest/gtest.h>

namespace
{
// Expected documents are title + rows + closing tag, compared as whole strings, so a row missing,
// added or misplaced fails.
const std::string CTitre = "<div>Le mot de passe doit :</div><table>";
const std::string CFin = "</table>";
// The line break is part of the expected HTML and must be kept as \r\n.
const std::string CSpecial = "contenir au moins un caractère spécial \r\n(ni lettre, ni chiffre)";
const std::string CMajMin = "mélanger des minuscules et des majuscules";
const std::string CLogin = "être différent du nom et de l'identifiant";
const std::string CNouveau = "être différent du mot de passe actuel";
const std::string CChiffre = "contenir au moins un caractère numérique";
const std::string CLettre = "contenir au moins une lettre";

// Writes the number as it is, sign included: -3 gives "contenir au moins -3 caractères".
std::string Taille(int ATaille) { return "contenir au moins " + std::to_string(ATaille) + " caractères"; }

// A row before any try: its mark cell is empty but keeps a fixed width.
std::string SansCoche(const std::string& ATexte) { return "<tr><td style=\"width: 22px;\"></td><td>" + ATexte + "</td></tr>"; }

// A row after a check: the image resource, green check or red cross, is the only part that depends
// on the result.
std::string AvecCoche(bool ARespectee, const std::string& ATexte)
{
  return std::string("<tr><td style=\"vertical-align: top;\"><img style=\"margin-left: 3px; margin-right: 3px;\" resourceid=\"") +
    (ARespectee ? "CocheVerte" : "CocheCroixRouge") + "\"/></td><td>" + ATexte + "</td></tr>";
}

// The four character classes without the identifier option. The order here is not that of display,
// where the digit row precedes the letter row.
const TypeOptionsGenerationMotDePasse CToutesClasses = {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                                        OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule};

class ViewerContraintesMDP : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The form gets its size and is shown, with pending messages handled, before a view is created
    // in it: the layout test measures against its width.
    FFiche->SetBounds(50, 50, 420, 300);
    FFiche->Show();
    Application->ProcessMessages();
  }
  static std::string Html(TViewerContraintesMDP* AVue) { return AVue->Document().HTMLString(); }
};
}  // namespace

TEST_F(ViewerContraintesMDP, VueInitialeSansCoches)
{
  struct
  {
    const char* Cas;
    // Before a try, 0 and -4 both list no length row; from 1 upwards the row appears.
    int32_t TailleMin;
    TypeOptionsGenerationMotDePasse Options;
    bool ChainesInterdites, InterdireIdentique;
    // Only the rows; title and closing tag are added at the comparison.
    std::string Lignes;
  } LCas[] = {
    {"no rule at all: the title and an empty table", 0, {}, false, false, ""},
    {"a negative length is no rule before a try", -4, {}, false, false, ""},
    {"the identifier option alone lists nothing", 0, {OGMDP_AvecControleIdentifiantDifferent}, false, false, ""},
    {"every rule, in the display order whatever the order of the options",
     8,
     {OGMDP_AvecMelangeMinusculeMajuscule, OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre},
     true,
     true,
     SansCoche(Taille(8)) + SansCoche(CChiffre) + SansCoche(CLettre) + SansCoche(CSpecial) + SansCoche(CMajMin) + SansCoche(CLogin) +
       SansCoche(CNouveau)},
    {"length and the current password", 1, {}, false, true, SansCoche(Taille(1)) + SansCoche(CNouveau)},
    {"forbidden strings only", 0, {}, true, false, SansCoche(CLogin)},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Cas);
    TViewerContraintesMDP* v = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(FFiche, C.TailleMin, C.Options,
                                                                                            C.ChainesInterdites, C.InterdireIdentique);
    EXPECT_EQ(v->GetOwner(), FFiche);
    EXPECT_EQ(v->GetParent(), FFiche);
    EXPECT_EQ(Html(v), CTitre + C.Lignes + CFin);
    // Each case creates its own view, freed here so that they do not pile up on the form.
    v->Free();
  }
}

TEST_F(ViewerContraintesMDP, MarquesApresVerification)
{
  struct
  {
    const char* Cas;
    // After a check only 0 leaves the length row out. With -3 the row is shown and met, the empty
    // password's length 0 being at least -3.
    int32_t TailleMin;
    TypeOptionsGenerationMotDePasse Options;
    std::string MotDePasse;
    // An empty list gives no row. Otherwise one row covers all the strings, and case is ignored:
    // "DuPont" is refused because of "dupont".
    std::vector<std::string> Interdites;
    // The first flag decides whether the row on the current password exists; the second is the
    // caller's own finding that both are equal. Equal but not forbidden gives no row and is
    // accepted.
    bool InterdireIdentique, Identique;
    // False exactly in the cases whose rows contain a red cross; with no row at all the password
    // is accepted.
    bool Verdict;
    std::string Lignes;
  } LCas[] = {
    {"no rule: an empty table and an accepted password", 0, {}, "", {}, false, false, true, ""},
    {"a length of 0 gives no length line", 0, {OGMDP_AvecAuMoinsUnChiffre}, "x", {}, false, false, false, AvecCoche(false, CChiffre)},
    {"a negative length shows its line once checked", -3, {}, "", {}, false, false, true, AvecCoche(true, Taille(-3))},
    {"too short", 6, {}, "abcde", {}, false, false, false, AvecCoche(false, Taille(6))},
    {"long enough", 6, {}, "abcdef", {}, false, false, true, AvecCoche(true, Taille(6))},
    {"every rule met: only green checks",
     8,
     CToutesClasses,
     "Abcdef1!",
     {"dupont", "jean"},
     true,
     false,
     true,
     AvecCoche(true, Taille(8)) + AvecCoche(true, CChiffre) + AvecCoche(true, CLettre) + AvecCoche(true, CSpecial) +
       AvecCoche(true, CMajMin) + AvecCoche(true, CLogin) + AvecCoche(true, CNouveau)},
    {"each class missing in turn",
     0,
     CToutesClasses,
     "abcdef",
     {},
     false,
     false,
     false,
     AvecCoche(false, CChiffre) + AvecCoche(true, CLettre) + AvecCoche(false, CSpecial) + AvecCoche(false, CMajMin)},
    {"digits and a special character but no letter",
     0,
     CToutesClasses,
     "12#4",
     {},
     false,
     false,
     false,
     AvecCoche(true, CChiffre) + AvecCoche(false, CLettre) + AvecCoche(true, CSpecial) + AvecCoche(false, CMajMin)},
    {"mixed case: lower case only is not met",
     0,
     {OGMDP_AvecMelangeMinusculeMajuscule},
     "abc",
     {},
     false,
     false,
     false,
     AvecCoche(false, CMajMin)},
    {"mixed case: upper case only is not met",
     0,
     {OGMDP_AvecMelangeMinusculeMajuscule},
     "ABC",
     {},
     false,
     false,
     false,
     AvecCoche(false, CMajMin)},
    {"mixed case: both classes meet it", 0, {OGMDP_AvecMelangeMinusculeMajuscule}, "aB", {}, false, false, true, AvecCoche(true, CMajMin)},
    {"the name again, in another case", 0, {}, "DuPont", {"jean", "dupont"}, false, false, false, AvecCoche(false, CLogin)},
    {"the same as the current password", 0, {}, "secret", {}, true, true, false, AvecCoche(false, CNouveau)},
    {"identical but allowed: no line and accepted", 0, {}, "secret", {}, false, true, true, ""},
  };
  // One view serves all the cases, so each check has to replace the document; rows left from the
  // previous case would break the comparison.
  TViewerContraintesMDP* v = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(FFiche, 0, {}, false, false);
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Cas);
    // The call both returns the verdict and rewrites the view, hence the document is read after
    // it.
    EXPECT_EQ(TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(C.TailleMin, C.Options, C.MotDePasse, C.Interdites,
                                                                      C.InterdireIdentique, C.Identique, v),
              C.Verdict);
    EXPECT_EQ(Html(v), CTitre + C.Lignes + CFin);
  }
}

TEST_F(ViewerContraintesMDP, HauteurDuContenuALaLargeurDuParent)
{
  // the view lays out at its parent's width and takes the height of its rows, whatever its own size
  TViewerContraintesMDP* v = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(FFiche, 8, {}, false, false);
  // Height with the single length row, kept as the base for the comparison below.
  const int LUneLigne = v->GetHeight();
  EXPECT_GT(LUneLigne, 0);
  EXPECT_LE(v->GetWidth(), FFiche->GetWidth());
  (void)TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(8, CToutesClasses, "a", {"dupont"}, true, false, v);
  // The check lists seven rows (length, four classes, forbidden strings, current password) instead
  // of one, so the view must have grown, and in height only up to the parent's width.
  EXPECT_GT(v->GetHeight(), LUneLigne);
  EXPECT_LE(v->GetWidth(), FFiche->GetWidth());
}
