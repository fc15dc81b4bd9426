/*
 * Checks the cell record and its cumulation companion by building cells through their creators,
 * then comparing texts, numbers, hints and fields with fixed expectations. Most tests loop over a
 * table whose rows hold a name or input and the expected results, so a new case is usually one
 * more row. Small builder functions and two interface doubles feed those tables. A text once
 * computed stays cached in its record, which is why the tables ask each text of a new copy.
 * Creators wipe what was set before them, borders excepted, so fields are adjusted after the
 * creator has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCombobox.h"
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawInterrupteur.h"
#include "tests/CommunProduits/Affichage/Saisies/DrawControlEssai.h"

namespace
{
// The texts are those of the French settings, which the console starts with.
class TextesCellule : public ::testing::Test
{
protected:
  // The expected texts are written with a decimal comma and day-first dates. A fatal assertion
  // here keeps the test body from running, so wrong settings show up as one clear failure instead
  // of dozens of text mismatches.
  void SetUp() override
  {
    ASSERT_EQ(FormatSettingsParDefaut().DecimalSeparator, ",");
    ASSERT_EQ(FormatSettingsParDefaut().ShortDateFormat, "dd/MM/yyyy");
  }
};

// Returns a filled record by value so that a table row can build its cell in place, inside an
// aggregate initialiser where statements are not possible.
TypeInfosCell Cellule(const std::function<void(TypeInfosCell&)>& ARemplir)
{
  TypeInfosCell LCellule;
  ARemplir(LCellule);
  return LCellule;
}

// Fixed grade settings. The expected texts of the grade rows pass the same 20, true and 1 by hand
// to the text functions, so a change here must be repeated in those rows.
class TParametresNotesEssai : public TObjetInterfacable, public IParametresNotes
{
  VN_CLASSE(TParametresNotesEssai, TObjetInterfacable, IParametresNotes)
public:
  TypeNote GetBaremeGeneral() override { return 20; }
  bool GetAvecFelicitations() override { return true; }
  int32_t GetNbDecimalesASaisir() override { return 1; }
};

// Each path answers with its own word: "simple" for the plain call, "centiemes" when the requested
// format arrives intact, "autre" when a different format arrives. The text of the cell therefore
// tells which method was called and with what.
class TOutilDureeEssai : public TObjetInterfacable, public IOutilDureeCP
{
  VN_CLASSE(TOutilDureeEssai, TObjetInterfacable, IOutilDureeCP)
public:
  std::string DureeEnChaine(TypeDuree ADuree) override { return "simple"; }
  bool TryChaineEnDuree(const std::string&, TypeDuree&, std::string&) override { return false; }
  std::string DureeEnChaineAuFormat(TypeDuree ADuree, TypeFormatDureeEnChaine AFormat) override
  {
    return AFormat == fdcHeuresCentiemes ? "centiemes" : "autre";
  }
};

// An image has no text of its own: statistics name it by its resource, exports by its hint, and
// the default text leaves it out.
TElementInfo Png(const std::string& ANom, const std::string& AHint)
{
  TElementInfo LElement;
  LElement.CreatePng(ANom, AHint, taVerticalCenter);
  return LElement;
}

// The hint travels inside the character info, so it is set before the element is created from that
// info. Statistics show the character itself, 0x41 giving "A", and exports show the hint.
TElementInfo Glyphe(TypeCodeChar ACode, const std::string& AHint)
{
  TypeInfoChar LInfo = TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal);
  LInfo.HintGlyvoFont = AHint;
  TElementInfo LElement;
  LElement.CreateGlyvoFont(LInfo, taVerticalCenter);
  return LElement;
}

// Statistics show the hint of a shape. Exports prefer its text in brackets, as in "[B2]", and fall
// back to the hint when the text is empty.
TElementInfo Forme(const std::string& ATexte, const std::string& AHint)
{
  TShapeInfos LForme;
  LForme.FText = ATexte;
  LForme.FHint = AHint;
  TElementInfo LElement;
  LElement.CreateShapeText(LForme, taVerticalCenter);
  return LElement;
}

// Every kind and every use: the default text, the statistics text and the export text.
TEST_F(TextesCellule, LeTexteDeChaqueGenreSelonLUsage)
{
  // Dates count days from 30 December 1899, so 45363 is 12 March 2024 and adding 2 gives the 14th.
  // Being static, the constant can be used in the lambdas without a capture.
  static constexpr TDateTime L12Mars2024 = 45363;
  // The grade creators receive a bare pointer, so this reference is held for the whole test,
  // beyond the last text computed from the table.
  IPtr<IParametresNotes> LNotes(Creer<TParametresNotesEssai>());
  IPtr<IOutilDureeCP> LOutil(Creer<TOutilDureeEssai>());
  // One cell with its three expected texts. For the grade kinds an empty Stat is a shorthand read
  // by the loop below, meaning that all three uses give the default text.
  struct TCas
  {
    const char* Nom;
    TypeInfosCell Cellule;
    std::string Defaut, Stat, Csv;
  };
  // Ties round to even: 2.5 gives "2" and -1234.125, exact in binary, gives "-1234,12". Times and
  // durations are fractions of a day: 0.5 + 1/96 is noon plus 15 minutes, and 1.25 is 30 hours.
  // Half a millisecond counts as zero and follows the zero display, a dash here, whereas one
  // second is not zero and prints "00h00" although no minute has passed.
  const TCas LCas[] = {
    {"texte", Cellule([](auto& C) { C.CreateStd("  Dupont  ", taLeftJustify, "indice"); }), "Dupont", "Dupont", "Dupont"},
    {"nombre entier arrondi au pair", Cellule([](auto& C) { C.CreateNombre(2.5, 0, azVide, false); }), "2", "2", "2"},
    {"nombre à deux décimales", Cellule([](auto& C) { C.CreateNombre(1234.567, 2, azVide, false); }), "1234,57", "1234,57", "1234,57"},
    {"nombre avec milliers", Cellule([](auto& C) { C.CreateNombre(1234567.5, 1, azVide, true); }), "1 234 567,5", "1 234 567,5",
     "1 234 567,5"},
    {"zéro vide", Cellule([](auto& C) { C.CreateNombre(0, 2, azVide, false); }), "", "", ""},
    {"zéro tiret", Cellule([](auto& C) { C.CreateNombre(0, 2, azTiret, false); }), "-", "-", "-"},
    {"zéro formaté", Cellule([](auto& C) { C.CreateNombre(0, 2, azDefaut, false); }), "0,00", "0,00", "0,00"},
    {"monétaire", Cellule([](auto& C) { C.CreateMonetaire(1234.5, 2, "€", true); }), "1 234,50 €", "1 234,50 €", "1 234,50 €"},
    {"monétaire sans milliers, moitié au pair", Cellule([](auto& C) { C.CreateMonetaire(-1234.125, 2, "$", false); }), "-1234,12 $",
     "-1234,12 $", "-1234,12 $"},
    {"date", Cellule([](auto& C) { C.CreateDate(L12Mars2024, {dfAnnee4Digits}, 0); }), "12/03/2024", "12/03/2024", "12/03/2024"},
    {"date nulle", Cellule([](auto& C) { C.CreateDate(0, {dfAnnee4Digits}, 0); }), "", "", ""},
    {"période", Cellule([](auto& C) { C.CreateDate(L12Mars2024, {dfAnnee4Digits}, L12Mars2024 + 2); }), "du 12/03/2024 au 14/03/2024",
     "du 12/03/2024 au 14/03/2024", "du 12/03/2024 au 14/03/2024"},
    {"heure", Cellule([](auto& C) { C.CreateTime(0.5 + 1.0 / 96); }), "12:15", "12:15", "12:15"},
    {"durée sans outil", Cellule([](auto& C) { C.CreateDuree(1.25, nullptr, azVide); }), "30h00", "30h00", "30h00"},
    {"durée d'une demi-milliseconde nulle", Cellule([](auto& C) { C.CreateDuree(0.5 / 86400000, nullptr, azTiret); }), "-", "-", "-"},
    {"durée d'une seconde non nulle", Cellule([](auto& C) { C.CreateDuree(1.0 / 86400, nullptr, azTiret); }), "00h00", "00h00", "00h00"},
    {"durée par l'outil", Cellule([&](auto& C) { C.CreateDuree(1, LOutil, azVide); }), "simple", "simple", "simple"},
    {"durée au format de l'outil", Cellule([&](auto& C) { C.CreateDureeAvecFormat(1, LOutil, fdcHeuresCentiemes, azVide); }), "centiemes",
     "centiemes", "centiemes"},
    {"coche verte", Cellule([](auto& C) { C.CreateCoche(csCocheVerteInactiveAvecCadre, false); }), "[X]", "[X]", "[X]"},
    {"coche grise", Cellule([](auto& C) { C.CreateCoche(csCocheGriseAvecCadre, false); }), "[/]", "[/]", "[/]"},
    {"coche vide", Cellule([](auto& C) { C.CreateCoche(csCocheVideAvecCadre, false); }), "", "", ""},
    {"valeur et unité", Cellule([](auto& C) { C.CreateValTexte(1.5, "kg", "", 2, azVide); }), "1,50 kg", "1,50 kg", "1,50 kg"},
    {"valeur et son texte d'origine", Cellule([](auto& C) { C.CreateValTexte(0.75, "", "3/4", 2, azVide); }), "3/4", "3/4", "3/4"},
    {"valeur nulle", Cellule([](auto& C) { C.CreateValTexte(0, "kg", "0 kg", 2, azTiret); }), "-", "-", "-"},
    {"téléphone complet", Cellule([](auto& C) { C.FDrawCell = dwTel, C.FPrefix = "33", C.FTexte = "612345678"; }), "(+ 33) 612345678",
     "(+ 33) 612345678", "(+ 33) 612345678"},
    {"indicatif seul", Cellule([](auto& C) { C.FDrawCell = dwTel, C.FPrefix = "33"; }), "+ 33", "+ 33", "+ 33"},
    {"HTML exporté seulement", Cellule([](auto& C) { C.CreateHtmlStd("<b>gras</b>"); }), "", "", "<b>gras</b>"},
    {"note", Cellule([&](auto& C) { C.CreateNote(LNotes.get(), 12.25, false, false, true, false); }),
     TUtilitaireNoteString::NoteToStr(12.25, false, 1, 20, true, false, true, false), "", ""},
    {"note absent", Cellule([&](auto& C) { C.CreateNote(LNotes.get(), NoteAbsent(), false, true, false, false); }), "AB", "AB", "AB"},
    {"note sur barème", Cellule([&](auto& C) { C.CreateNoteBareme(LNotes.get(), 8, 10); }),
     TUtilitaireNoteString::NoteToStrBareme(8, 10, 1, 20, true), "", ""},
    {"coefficient", Cellule([&](auto& C) { C.CreateCoefficient(LNotes.get(), 2, true); }),
     TUtilitaireNoteString::CoefficientToStr(2, true, 1), "", ""},
    {"barème", Cellule([&](auto& C) { C.CreateBareme(LNotes.get(), 20, true); }), TUtilitaireNoteString::BaremeToStr(20, true, 1), "", ""},
    {"bonus", Cellule([&](auto& C) { C.CreateBonus(LNotes.get(), 1.5); }), TUtilitaireNoteString::BonusToStr(1.5, 1, 20, true), "", ""},
    {"masquée", Cellule([](auto& C) { C.CreateNombre(42, 0, azVide, false), C.FXXX = true; }), "xxx", "xxx", "xxx"},
    {"image et texte à gauche",
     Cellule([](auto& C) { C.CreateImage("Sigma", taLeftJustify, "Somme", taVerticalCenter), C.FTexte = "total"; }), "total", "total Sigma",
     "total Somme"},
    {"glyphe et texte à droite", Cellule([](auto& C) {
       // With the text aligned right the glyph comes first, "A vu". The image row above sets no
       // text alignment and reads "total Sigma", text first.
       C.CreateGlyvoFontInfos(Glyphe(0x41, "Alerte").FInfoChar, taLeftJustify, taVerticalCenter), C.FTexte = "vu",
                                                                                                  C.FTxtHAlign = taRightJustify;
     }),
     "vu", "A vu", "Alerte vu"},
    {"forme avec texte",
     Cellule([](auto& C) { C.CreateShapeText(Forme("B2", "Niveau").FInfoShape, taLeftJustify, taVerticalCenter, "", taLeftJustify); }), "",
     "Niveau", "[B2]"},
    {"forme sans texte",
     Cellule([](auto& C) { C.CreateShapeText(Forme("", "Niveau").FInfoShape, taLeftJustify, taVerticalCenter, "", taLeftJustify); }), "",
     "Niveau", "Niveau"},
    {"masquée avec ses images", Cellule([](auto& C) {
       // The mask is set after the creator, which starts the record afresh. It hides the text
       // alone: the added image still appears beside "xxx" in statistics and exports.
       C.CreateStd("secret", taLeftJustify, ""), C.FXXX = true;
       C.AddElementsToCell({Png("Cle", "Verrou")}, taRightJustify);
     }),
     "xxx", "xxx Cle", "xxx Verrou"},
    {"éléments dans l'ordre gauche, texte, centre, droite", Cellule([](auto& C) {
       // The elements are added right, centre, then left, the reverse of the expected reading
       // order, to show that position comes from the alignment and not from the order of the
       // calls.
       C.CreateStd("milieu", taLeftJustify, "");
       C.AddElementsToCell({Png("D", "droite")}, taRightJustify);
       C.AddElementsToCell({Png("C", "centre")}, taCenter);
       // The second image has no name and a blank hint. It must add neither a word nor a second
       // space to the texts.
       C.AddElementsToCell({Png("G", "gauche"), Png("", " ")}, taLeftJustify);
     }),
     "milieu", "G milieu C D", "gauche milieu centre droite"},
    {"export personnalisé pour le CSV seulement", Cellule([](auto& C) {
       // The custom export replaces the whole CSV text, image included, and loses its outer
       // spaces. Default and statistics texts ignore it and still give "3" and "Img 3".
       C.CreateNombre(3, 0, azVide, false), C.CustomExportCSV = " trois ";
       C.AddElementsToCell({Png("Img", "image")}, taLeftJustify);
     }),
     "3", "Img 3", "trois"},
    {"cellule partagée", Cellule([](auto& C) {
       // A split cell has no text of its own: the texts of its parts are joined with a space, each
       // formatted by its own rules, so 2 with one decimal gives "2,0".
       C.FDrawCell = dwSplittedCell;
       C.FSplittedCells.resize(2);
       C.FSplittedCells[0].CreateStd("a", taLeftJustify, "");
       C.FSplittedCells[1].CreateNombre(2, 1, azVide, false);
     }),
     "a 2,0", "a 2,0", "a 2,0"},
    {"non remplie", TypeInfosCell(), "", "", ""},
  };
  for (const TCas& C : LCas) {
    // Expectations do not stop the loop, so the name of the row is attached to any failure to tell
    // which case it came from.
    SCOPED_TRACE(C.Nom);
    // A fresh copy per use: the caches would give back the first text computed.
    EXPECT_EQ(TypeInfosCell(C.Cellule).ToString(iceDefault), C.Defaut);
    // The test relies on the grade kinds being contiguous in the enumeration, from dwNote to
    // dwBonus. Other kinds are compared literally, so the empty statistics text of the HTML row is
    // a real expectation. The absent grade is a grade kind too, but its "AB" is not empty and is
    // compared as written.
    if (C.Cellule.FDrawCell < dwNote || C.Cellule.FDrawCell > dwBonus || C.Stat != "") {
      EXPECT_EQ(TypeInfosCell(C.Cellule).ToString(iceStat), C.Stat);
      EXPECT_EQ(TypeInfosCell(C.Cellule).ToString(iceCsv), C.Csv);
    } else {
      EXPECT_EQ(TypeInfosCell(C.Cellule).ToString(iceStat), C.Defaut);
      EXPECT_EQ(TypeInfosCell(C.Cellule).ToString(iceCsv), C.Defaut);
    }
  }
}

// The caches: one shared by the default, statistics and export texts, one for the search, and
// both copied with the record.
TEST_F(TextesCellule, LesCachesDesTextes)
{
  TypeInfosCell LCellule;
  LCellule.CreateStd("Élève", taLeftJustify, "");
  // The image makes the cache visible: computed afresh, the export text would contain "image" and
  // the statistics text "Img". Since the default text is asked first, both later calls return it
  // unchanged.
  LCellule.AddElementsToCell({Png("Img", "image")}, taLeftJustify);
  EXPECT_EQ(LCellule.ToString(iceDefault), "Élève");
  EXPECT_EQ(LCellule.ToString(iceCsv), "Élève");
  EXPECT_EQ(LCellule.ToString(iceStat), "Élève");
  // The search text has its own cache, in lower case and without accents, so the text already
  // stored for display does not leak into it.
  EXPECT_EQ(LCellule.ToString(iceParseur), "eleve");
  EXPECT_EQ(LCellule.FToString, "Élève");
  EXPECT_EQ(LCellule.FStringForParseur, "eleve");

  // Writing a field directly does not empty the caches. The copy made next carries them along and
  // still answers "Élève", so code that changes a cell after reading its text cannot count on a
  // new one.
  LCellule.FTexte = "Autre";
  const TypeInfosCell LCopie = LCellule;
  EXPECT_EQ(LCopie.ToString(iceDefault), "Élève");
  EXPECT_EQ(LCopie.ToString(iceParseur), "eleve");

  TypeInfosCell LAutre;
  // Accents and the cedilla are removed, but the ligature is only lowered: it stays one character
  // and is not split into two letters.
  LAutre.CreateStd("Œuvre Ça", taLeftJustify, "");
  LAutre.PreparerTexteParseur();
  EXPECT_EQ(LAutre.FStringForParseur, "œuvre ca");
  // Preparing the search text leaves the display cache untouched.
  EXPECT_TRUE(LAutre.FToString.empty());
  // Re-created, a record starts with empty caches.
  LAutre.CreateStd("x", taLeftJustify, "");
  EXPECT_TRUE(LAutre.FStringForParseur.empty());
}

// The texts of draw controls for the statistics and the export; the other uses show nothing.
// The kinds are the real ones, made without canvases as a host does before placing them; the
// test control stands for kinds whose answers contradict their kind.
TEST_F(TextesCellule, LesTextesDesControlesDessines)
{
  // The builders return the base pointer so that every row of the table fits one function type.
  // The object is handed over unowned, and the loop below takes charge of it.
  auto Case = [](bool ACoche) {
    auto* D = Creer<TDrawCheckbox>(nullptr, nullptr, nullptr, false, crDefault);
    D->SetChecked(ACoche);
    return static_cast<TDrawControl*>(D);
  };
  auto Radio = [](bool ACoche) {
    auto* D = Creer<TDrawRadioButton>(nullptr, nullptr, nullptr, false, crDefault);
    D->SetChecked(ACoche);
    return static_cast<TDrawControl*>(D);
  };
  auto Interrupteur = [](bool ACoche) {
    auto* D = Creer<TDrawToggleSwitch>(nullptr, nullptr, nullptr, false, crDefault);
    // The first label is for the off state, the second for the on state.
    D->SetLibelles("Non", "Oui");
    D->SetChecked(ACoche);
    return static_cast<TDrawControl*>(D);
  };
  // Lets a row choose the kind, the text and the checked state separately, including combinations
  // that a real control would not give.
  auto Essai = [](std::function<void(TDrawControlEssai&)> ARegler) {
    auto* D = Creer<TDrawControlEssai>();
    ARegler(*D);
    return static_cast<TDrawControl*>(D);
  };
  // A row holds a function and not a control, so each control is created when its turn comes and
  // released before the next one.
  struct TCas
  {
    const char* Nom;
    std::function<TDrawControl*()> CreerControle;
    std::string Texte;
    bool Coche;
  };
  // The kind decides before the answers of the control do: a list that says it is checked still
  // counts as unchecked, and one of kind gdcAutre that says so gives no text either.
  const TCas LCas[] = {
    {"case cochée", [&] { return Case(true); }, "\u25A1", true},
    {"case vide", [&] { return Case(false); }, "\u25A0", false},
    {"radio cochée", [&] { return Radio(true); }, "\u25CF", true},
    {"radio vide", [&] { return Radio(false); }, "\u25CB", false},
    {"liste",
     [] {
       auto* D = Creer<TDrawCombobox>(nullptr, nullptr, nullptr, false, crDefault);
       D->SetElements({"Lundi", "Mardi"});
       D->SetRangChoisi(0);
       return static_cast<TDrawControl*>(D);
     },
     "Lundi", false},
    {"liste sans choix",
     [] {
       auto* D = Creer<TDrawCombobox>(nullptr, nullptr, nullptr, false, crDefault);
       D->SetElements({"Lundi", "Mardi"});
       // Two items have ranks 0 and 1, so rank 2 points past the end. That means no choice, hence
       // an empty text.
       D->SetRangChoisi(2);
       return static_cast<TDrawControl*>(D);
     },
     "", false},
    {"liste qui se dit cochée",
     [&] { return Essai([](auto& D) { D.Genre = gdcListeDeroulante, D.TexteAffiche = "Lundi", D.Coche = true; }); }, "Lundi", false},
    {"interrupteur allumé", [&] { return Interrupteur(true); }, "Oui", true},
    {"interrupteur éteint", [&] { return Interrupteur(false); }, "Non", false},
    {"groupe de boutons",
     [] {
       auto* D = Creer<TDrawGroupButtons>(nullptr, nullptr, nullptr, false, crDefault);
       D->SetModeSelection(2);
       for (const char* c : {"A", "B", "C"})
         D->AjouterBouton(c, clrGreen);
       // Both buttons stay checked in this mode. The text lists the checked captions in brackets
       // and skips B, yet the group as a whole does not count as checked.
       D->SetCoche(0, true);
       D->SetCoche(2, true);
       return static_cast<TDrawControl*>(D);
     },
     "[A] [C]", false},
    {"bouton", [] { return static_cast<TDrawControl*>(Creer<TDrawButton>(nullptr, nullptr, nullptr, false, crDefault)); }, "", false},
    {"autre qui se dit coché", [&] { return Essai([](auto& D) { D.Genre = gdcAutre, D.Coche = true; }); }, "", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The owner is declared before the cell that points to the control, so it is destroyed after
    // it and the pointer stays valid throughout the row.
    TObjetPossede<TDrawControl> LPossede(C.CreerControle());
    TDrawControl& LControle = *LPossede;
    TypeInfosCell LCellule;
    LCellule.FDrawCell = dwDrawCtrl;
    LCellule.FSingleElementInfo.FKind = pkDrawCtrl;
    LCellule.FSingleElementInfo.FDrawCtrl = &LControle;
    EXPECT_EQ(TypeInfosCell(LCellule).ToString(iceStat), C.Texte);
    EXPECT_EQ(TypeInfosCell(LCellule).ToString(iceCsv), C.Texte);
    EXPECT_EQ(TypeInfosCell(LCellule).ToString(iceDefault), "");
    EXPECT_EQ(LCellule.EstCoche(), C.Coche);
    // A checked control weighs 1 in statistics and anything else 0, so a list or a group counts 0
    // even when it has a text.
    EXPECT_EQ(LCellule.GetStatDouble(), C.Coche ? 1 : 0);
    // Placed as an element beside a text, it adds the same text.
    TypeInfosCell LTexte;
    LTexte.CreateStd("t", taLeftJustify, "");
    LTexte.AddElementsToCell({LCellule.FSingleElementInfo}, taRightJustify);
    // An element without text adds no separator either: the result is "t" and not "t" followed by
    // a space.
    EXPECT_EQ(LTexte.ToString(iceCsv), C.Texte.empty() ? "t" : "t " + C.Texte);
  }
}

// The number a statistic reads, kind by kind.
TEST_F(TextesCellule, LeNombreDesStatistiques)
{
  struct TCas
  {
    const char* Nom;
    TypeInfosCell Cellule;
    double Attendu;
  };
  // The number is the raw value, not the displayed one: 12.3456 is kept whole although two
  // decimals are shown. A grade on a scale is multiplied by it, 0.5 on 20 giving 10. A grey tick
  // counts 1 like a green one would show, and the grade rows need no settings to be read.
  const TCas LCas[] = {
    {"nombre", Cellule([](auto& C) { C.CreateNombre(4.5, 1, azVide, false); }), 4.5},
    {"monétaire", Cellule([](auto& C) { C.CreateMonetaire(12.3456, 2, "€", false); }), 12.3456},
    {"coche", Cellule([](auto& C) { C.CreateCoche(csCocheGriseInactiveAvecCadre, true); }), 1},
    {"coche vide", Cellule([](auto& C) { C.CreateCoche(csCocheVideAvecCadre, true); }), 0},
    {"note", Cellule([](auto& C) { C.CreateNote(nullptr, 13, false, false, false, false); }), 13},
    {"bonus", Cellule([](auto& C) { C.CreateBonus(nullptr, 2); }), 2},
    {"note sur barème", Cellule([](auto& C) { C.CreateNoteBareme(nullptr, 0.5, 20); }), 10},
    {"coefficient", Cellule([](auto& C) { C.CreateCoefficient(nullptr, 3, false); }), 3},
    {"barème", Cellule([](auto& C) { C.CreateBareme(nullptr, 40, false); }), 40},
    {"durée", Cellule([](auto& C) { C.CreateDuree(0.25, nullptr, azVide); }), 0.25},
    {"date", Cellule([](auto& C) { C.CreateDate(45000, {}, 0); }), 45000},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_DOUBLE_EQ(C.Cellule.GetStatDouble(), C.Attendu);
  }
  // A special grade is no number to multiply.
  TypeInfosCell LAbsent;
  LAbsent.CreateNoteBareme(nullptr, NoteAbsent(), 20);
  // The marker for an absence must come back as it went in. Scaled by 20 as in the 0.5 row, it
  // would no longer be recognised and would enter the sums as a number.
  EXPECT_TRUE(EstNoteIdentique(LAbsent.GetStatDouble(), NoteAbsent()));
}

// What the constructors set, keep and clear.
TEST_F(TextesCellule, LesConstructeursPartentDUnRecordVideSaufSesBordures)
{
  TypeInfosCell LCellule;
  // These three fields are filled first so that the creator has something to keep or to clear: the
  // borders survive, the hint and the colour do not.
  LCellule.Borders = {cbTop};
  LCellule.FHint = "ancien";
  LCellule.FFontColor = 0x123456;
  LCellule.CreateNombre(1, 2, azTiret, true);
  EXPECT_EQ(LCellule.Borders, TypeCellBorders{cbTop});
  EXPECT_EQ(LCellule.FHint, "");
  EXPECT_EQ(LCellule.FFontColor, 0);
  EXPECT_EQ(LCellule.FTxtHAlign, taRightJustify);
  EXPECT_EQ(LCellule.FDigit, 2);

  // A date with the day name in front is aligned left, while a purely numeric one is centred.
  LCellule.CreateDate(1, {dfPrefixeNomJourLong}, 0);
  EXPECT_EQ(LCellule.FTxtHAlign, taLeftJustify);
  LCellule.CreateDate(1, {dfAnnee2Digits}, 0);
  EXPECT_EQ(LCellule.FTxtHAlign, taCenter);

  LCellule.CreateImage("Sigma", taCenter, "Somme", taAlignBottom);
  EXPECT_EQ(LCellule.FNomRes, "Sigma");
  EXPECT_EQ(LCellule.FSingleElementInfo.FKind, pkPng);
  EXPECT_EQ(LCellule.FSingleElementInfo.FHintPng, "Somme");
  EXPECT_EQ(LCellule.FSinglePicHAlign, taCenter);
  EXPECT_EQ(LCellule.FVAlign, taAlignBottom);

  // The typed text is kept beside the value, so the cell can show "2 kg" as entered while
  // statistics read the number.
  LCellule.CreateValTexte(2, "kg", "2 kg", 1, azTiret);
  EXPECT_EQ(LCellule.FDrawCell, dwValTexte);
  EXPECT_EQ(LCellule.FAffZero, azTiret);
  EXPECT_EQ(LCellule.FTexte, "2 kg");
  EXPECT_EQ(LCellule.FVAlign, taVerticalCenter);

  // Without grade settings the three settings stay zero.
  LCellule.CreateNote(nullptr, 12, true, false, false, false);
  EXPECT_EQ(LCellule.FNbDecimalesASaisir, 0);
  EXPECT_FALSE(LCellule.FAvecFelicitations);

  THtmlDocument LDoc;
  // The cell stores the address of the document and not a copy, so the document has to stay alive
  // as long as the cell may be read.
  LCellule.CreateHtmlCache(&LDoc);
  EXPECT_EQ(LCellule.FHtmlDoc, &LDoc);
  EXPECT_EQ(LCellule.FDrawCell, dwHtml);
}

// The small setters keep to the kinds they are for.
TEST_F(TextesCellule, LesReglagesSelonLeGenre)
{
  TypeInfosCell LLien;
  LLien.FDrawCell = dwLink;
  // A link keeps its own look: the call is ignored without an error, and the style stays empty.
  LLien.SetFontStyle({fsBold});
  EXPECT_TRUE(LLien.FFontStyle.EstVide());
  TypeInfosCell LTexte;
  LTexte.CreateStd("a", taLeftJustify, "");
  LTexte.SetFontStyle({fsItalic});
  EXPECT_EQ(LTexte.FFontStyle, TFontStyles{fsItalic});
  LTexte.SetFontColor(0xFF);
  LTexte.SetCustomBkgColor(0xFF00);
  EXPECT_EQ(LTexte.FFontColor, 0xFF);
  EXPECT_EQ(LTexte.FCustomBkgColor, 0xFF00);

  TElementInfo LPng = Png("P", "p");
  // A text cell has no single element to replace, so the call does nothing. On the image cell
  // below the same call replaces "X" with "P".
  LTexte.SetSingleElementInfo(LPng);
  EXPECT_EQ(LTexte.FSingleElementInfo.FKind, pkEmpty);
  TypeInfosCell LImage;
  LImage.CreateImage("X", taLeftJustify, "", taVerticalCenter);
  LImage.SetSingleElementInfo(LPng);
  EXPECT_EQ(LImage.FSingleElementInfo.FText, "P");

  TElementInfo LGlyphe = Glyphe(0x41, "");
  // An image element refuses a character and its info stays uninitialised. Only an element that is
  // already a glyph takes it, going from 0x42 to 0x41.
  LPng.SetInfoChar(LGlyphe.FInfoChar);
  EXPECT_FALSE(LPng.FInfoChar.Initialized());
  TElementInfo LAutre = Glyphe(0x42, "");
  LAutre.SetInfoChar(LGlyphe.FInfoChar);
  EXPECT_EQ(LAutre.FInfoChar.FCodeChar, 0x41);

  TypeInfosCell LVide;
  // A record without a kind becomes dwCustom as soon as it receives elements.
  LVide.AddElementsToCell({LPng}, taCenter);
  EXPECT_EQ(LVide.FDrawCell, dwCustom);
  EXPECT_EQ(LVide.FCenterElementInfos.size(), 1u);
}

// The look of totals and of the statistics grid.
TEST_F(TextesCellule, LeLookDesTotauxEtDesStatistiques)
{
  // The kind of the cell before conversion, then the alignment, colour and style expected after
  // it.
  struct TCas
  {
    TypeDrawCell Genre;
    TAlignment Alignement;
    TColor Couleur;
    TFontStyles Style;
  };
  const TCas LCas[] = {
    {dwNombre, taRightJustify, 0, {fsBold}},
    {dwValTexte, taRightJustify, 0, {fsBold}},
    {dwDate, taLeftJustify, 0, {fsBold}},
    {dwDuree, taLeftJustify, 0, {fsBold}},
    {dwMail, taLeftJustify, 0xD25214, {fsUnderline}},
    {dwLink, taLeftJustify, 0xD25214, {fsUnderline}},
    {dwTexte, taRightJustify, 0, {fsBold}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Genre);
    TypeInfosCell LCellule;
    LCellule.FDrawCell = C.Genre;
    // The flags, the span and the colour start away from their final values, otherwise the checks
    // below would pass even if the conversion left them alone.
    LCellule.Alterne = LCellule.NonEditable = true;
    LCellule.ColSpan = 2;
    LCellule.FFontColor = 0xFF;
    LCellule.ConvertToStat();
    EXPECT_EQ(LCellule.FLookCell, lcTotal);
    EXPECT_EQ(LCellule.FTotalStyle, tsDarkTotal);
    EXPECT_EQ(LCellule.FTxtHAlign, C.Alignement);
    EXPECT_EQ(LCellule.FFontColor, C.Couleur);
    EXPECT_EQ(LCellule.FFontStyle, C.Style);
    EXPECT_FALSE(LCellule.Alterne || LCellule.NonEditable);
    EXPECT_EQ(LCellule.ColSpan, 0);
  }
}

// A hint set on the cell wins. Without one, the hint is the text of the cell, and for HTML the
// readable text once the markup is gone.
TEST_F(TextesCellule, LIndiceDUneCellule)
{
  TypeInfosCell LCellule;
  LCellule.CreateNombre(3, 0, azVide, false);
  EXPECT_EQ(LCellule.ToHint(), "3");
  LCellule.FHint = "propre";
  EXPECT_EQ(LCellule.ToHint(), "propre");

  TypeInfosCell LHtml;
  // The marker and the bracketed number after it are dropped along with the tags, and the entity
  // is decoded, so "&amp;" is read as "&".
  LHtml.CreateHtmlStd(std::string(MarqueurTexteHTML) + "[80]<b>Dupont</b> &amp; Fils");
  EXPECT_EQ(LHtml.ToHint(), "Dupont & Fils");
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<p>Document</p>");
  // Creating the cell again from a document replaces the HTML string, and the hint follows the new
  // source.
  LHtml.CreateHtmlCache(&LDoc);
  EXPECT_EQ(LHtml.ToHint(), "Document");
}

// Typed texts: a duration, fractions, units, numbers, a time, texts; then texts that start like values and are none.
TEST_F(TextesCellule, UneCelluleDepuisUnTexteTape)
{
  struct TCas
  {
    std::string Texte;
    TypeDrawCell Genre;
    double Valeur;
    int32_t Decimales;
    std::string Prefixe, Suffixe, TexteCellule;
  };
  // A duration is stored in days, so "12h30" is 12.5/24, and its hours and minutes are kept as
  // typed in the prefix and suffix. A fraction is computed but keeps its text. In the last reading
  // any character can act as the decimal separator: "99999999999/2" becomes 99999999999.2 and
  // "25:99" becomes 25.99. A number too large for a double, such as "1,5e999", stays text. A byte
  // that is not valid UTF-8 becomes U+FFFD in the unit, while the cell text keeps the original
  // byte.
  const TCas LCas[] = {
    {"12h30", dwDuree, 12.5 / 24, 0, "12", "30", ""},
    {"3/4", dwValTexte, 0.75, 2, "", "", "3/4"},
    {"3/4 kg", dwValTexte, 0.75, 2, "", "kg", "3/4 kg"},
    {"15€", dwValTexte, 15, 0, "", "€", "15€"},
    {"-1,5", dwNombre, -1.5, 0, "", "", ""},
    {"1,25", dwNombre, 1.25, 2, "", "", ""},
    {"42", dwNombre, 42, 0, "", "", ""},
    {"1.5", dwNombre, 1.5, 1, "", "", ""},
    {"1,5 kg", dwValTexte, 1.5, 2, "", "kg", "1,5 kg"},
    // Without its thousands separator nothing but digits is left, and no value is looked for.
    {"1\u00A0234", dwTexte, 0, 0, "", "", "1\u00A0234"},
    {"12:30", dwTime, 12.5 / 24, 0, "", "", ""},
    {"abc", dwTexte, 0, 0, "", "", "abc"},
    {"h12", dwTexte, 0, 0, "", "", "h12"},
    // Texts that start like values and are none stay text.
    {"/4", dwTexte, 0, 0, "", "", "/4"},
    {"12hxx", dwTexte, 0, 0, "", "", "12hxx"},
    {"1.5.6.7", dwTexte, 0, 0, "", "", "1.5.6.7"},
    {"-", dwTexte, 0, 0, "", "", "-"},
    {"1,5e999", dwTexte, 0, 0, "", "", "1,5e999"},
    // What is no fraction, date or time falls to the last reading: the first character that is
    // no digit as the decimal separator, or, last of the text, as a unit.
    {"1/0", dwNombre, 1, 1, "", "", ""},
    {"1/", dwValTexte, 1, 0, "", "/", "1/"},
    {"99999999999/2", dwNombre, 99999999999.2, 1, "", "", ""},
    {"25:99", dwNombre, 25.99, 2, "", "", ""},
    {std::string("1\xFF", 2), dwValTexte, 1, 0, "", "\uFFFD", std::string("1\xFF", 2)},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TypeInfosCell LCellule;
    LCellule.CreateDepuisTexte(C.Texte);
    EXPECT_EQ(LCellule.FDrawCell, C.Genre);
    // The tolerance serves values such as 12.5/24. For 99999999999.2 it is finer than the gap
    // between neighbouring doubles, so that row demands the very same number.
    EXPECT_NEAR(LCellule.FValue, C.Valeur, 1e-12);
    EXPECT_EQ(LCellule.FDigit, C.Decimales);
    EXPECT_EQ(LCellule.FPrefix, C.Prefixe);
    EXPECT_EQ(LCellule.FSuffix, C.Suffixe);
    EXPECT_EQ(LCellule.FTexte, C.TexteCellule);
  }
  TypeInfosCell LVide;
  // The cell is filled first to show that an empty text clears it instead of leaving the old
  // content in place.
  LVide.CreateStd("x", taLeftJustify, "");
  LVide.CreateDepuisTexte("");
  EXPECT_FALSE(LVide.Initialized());

  TypeInfosCell LDate;
  // Year-first dates are not recognised under these settings and stay plain text.
  LDate.CreateDepuisTexte("2024-03-12");
  EXPECT_EQ(LDate.FDrawCell, dwTexte);
  // Reading with another decimal separator never changes the settings of the process.
  EXPECT_EQ(FormatSettingsParDefaut().DecimalSeparator, ",");
}

TEST(InfoCumul, LesNiveauxEtLeDeploiement)
{
  struct TCas
  {
    int32_t Niveau, NiveauMax;
    TypeDessinCumul Dessin;
    int32_t NiveauAttendu, MaxAttendu;
    bool Deployable;
  };
  // Level 0 becomes 1 and the maximum is raised to at least 2 when there are levels at all: 0 of 1
  // gives 1 of 2, 0 of 3 gives 1 of 3, but 0 of 0 stays as it is. A row can unfold when something
  // lies below it, so 2 of 2 cannot, and a title cannot at any level shown here.
  const TCas LCas[] = {
    {0, 1, dcLigne, 1, 2, true},  {0, 1, dcTitre, 1, 2, false}, {0, 3, dcCellule, 1, 3, true},
    {0, 0, dcLigne, 0, 0, false}, {2, 2, dcLigne, 2, 2, false}, {1, 3, dcCustom, 1, 3, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.Niveau << "/" << C.NiveauMax << " " << C.Dessin);
    TypeInfoCumul LCumul;
    // A leftover text, to show that creating the level clears it.
    LCumul.Texte = "ancien";
    LCumul.CreateLevel(true, C.Niveau, C.NiveauMax, C.Dessin);
    EXPECT_EQ(LCumul.FLevel, C.NiveauAttendu);
    EXPECT_EQ(LCumul.FLevelMax, C.MaxAttendu);
    EXPECT_EQ(LCumul.EstDeployable(), C.Deployable);
    EXPECT_EQ(LCumul.CustomColIndex, -1);
    EXPECT_TRUE(LCumul.AvecCouleurs);
    EXPECT_TRUE(LCumul.Texte.empty());
    EXPECT_TRUE(LCumul.FEstDeploye);
  }
  TypeInfoCumul LSeule;
  // A single line gets the same levels as the 0 of 1 row above, 1 of 2, so it could unfold.
  // Removing the options is enough to forbid it, whatever the levels.
  LSeule.CreateLigneSeule(false, dcLigne);
  EXPECT_EQ(LSeule.FLevel, 1);
  EXPECT_EQ(LSeule.FLevelMax, 2);
  LSeule.OptionsCumul = {};
  EXPECT_FALSE(LSeule.EstDeployable());
  LSeule.DeclarerTypeCellule(ccRepetition);
  EXPECT_EQ(LSeule.FCelluleCumul, ccRepetition);

  // The escape takes exactly four hexadecimal digits, so the 3 is a separate character after the
  // symbol. Level 12 checks that the whole number is written and not a single digit.
  EXPECT_EQ(TexteBoutonNiveau(3), "\uE95D3");
  EXPECT_EQ(TexteBoutonNiveau(12), "\uE95D12");
}
}  // namespace
