// The identity card of a database file: the defaults of an empty root, a read that stops at the
// failing field, the date rule, the categories of quantitative data, and a written card that
// reads back the same.
#include "AdminServeur/Bases/CarteIdentite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Serialisation/FormateurXml.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
IPtr<TCarteIdentiteHlv> NouvelleCarte(bool AEnClair) { return IPtr<TCarteIdentiteHlv>(Creer<TCarteIdentiteHlv>(AEnClair, true)); }

// The elements are inserted without escaping, which lets callers pass tags, or malformed content,
// as they are.
std::string Carte(const std::string& AElements) { return "<CARTEIDENTITE>" + AElements + "</CARTEIDENTITE>"; }

// An empty result means that no Exception was raised. The card is passed by reference, so the
// caller can then inspect what a failed read left in it.
std::string MessageLecture(TCarteIdentiteCP& ACarte, const std::string& ATexte)
{
  try {
    ACarte.LireXML(ATexte);
  } catch (const Exception& E) {
    return E.Message;
  }
  return {};
}

// Adds the time, a fraction of a day, to the whole number of the day. An impossible date fails the
// running test without stopping it.
TDateTime Date(int32_t A, int32_t M, int32_t J, int32_t H, int32_t Mi, int32_t S)
{
  TDateTime LJour = 0;
  EXPECT_TRUE(TryEncodeDate(A, M, J, LJour));
  return LJour + EncodeTime(H, Mi, S, 0);
}

std::string EnTexte(TCarteIdentiteCP& ACarte)
{
  // The inner block destroys the formatter before the stream is read, so that nothing it might
  // still hold is missing from the text.
  TMemoryStream LFlux;
  {
    TFormateurXml LFormateur(&LFlux, false);
    ACarte.EcrireCarte(static_cast<TCustomFormateur&>(LFormateur).CommeFormatter());
  }
  const TBytes LOctets = LFlux.Octets();
  return std::string(LOctets.begin(), LOctets.end());
}
}  // namespace

TEST(CarteIdentiteTest, UneRacineVideDonneLesValeursParDefaut)
{
  for (bool LEnClair : {false, true}) {
    IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(LEnClair);
    // Set beforehand to show that a read also resets fields whose element is absent: 12.5 must
    // become 0.
    LCarte->SetDateEcriture(12.5);
    LCarte->LireXML(Carte(""));
    EXPECT_EQ(LCarte->GetVersion(), "Millesime2018");
    EXPECT_EQ(LCarte->GetReferenceClient(), "AUCUNEVALEUR");
    EXPECT_EQ(LCarte->GetNomBaseOriginal(), "AUCUNEVALEUR");
    EXPECT_EQ(LCarte->GetDateConstruction(), 0);
    EXPECT_EQ(LCarte->GetDateEcriture(), 0);
    // An absent count becomes -1, which is distinct from the 0 of a card that has not been read.
    for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I)
      EXPECT_EQ(LCarte->Nombre(static_cast<TypeNombreCarteIdentite>(I)), -1)
        << ElementNombreCarteIdentite(static_cast<TypeNombreCarteIdentite>(I));
  }
}

TEST(CarteIdentiteTest, UneCarteCompleteEstLueChampParChamp)
{
  IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(false);
  // The order of the children does not matter; the first of a name is the one read.
  LCarte->LireXML(Carte("<NBELEVES>-1</NBELEVES><NBELEVES>7</NBELEVES><NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL><VERSION>V9</VERSION>"
                        "<REFERENCECLIENT>" +
                        TypeLoginOffusque::Create("Client 42").ValeurHexa() +
                        "</REFERENCECLIENT>"
                        "<DATECONSTRUCTION>2024-09-02 17:05:00</DATECONSTRUCTION><NBRESEVALS>33</NBRESEVALS>"));
  EXPECT_EQ(LCarte->GetVersion(), "V9");
  EXPECT_EQ(LCarte->GetReferenceClient(), "Client 42");
  EXPECT_EQ(LCarte->GetNomBaseOriginal(), "Lycee");
  EXPECT_EQ(LCarte->GetDateConstruction(), Date(2024, 9, 2, 17, 5, 0));
  // The first NBELEVES wins, so -1 is kept and 7 ignored; the text form shows -1 as a dash.
  EXPECT_EQ(LCarte->Nombre(NCI_Eleves), -1);
  EXPECT_EQ(LCarte->TexteNombre(NCI_Eleves), "-");
  EXPECT_EQ(LCarte->Nombre(NCI_ResultatsEvaluations), 33);
  EXPECT_EQ(LCarte->TexteNombre(NCI_ResultatsEvaluations), "33");
}

// What stays of the previous values when a read fails: the card starts with the constructor's
// values (texts empty, dates 0, counts 0), then reads.
TEST(CarteIdentiteTest, UneLectureEnEchecSArreteAuChampFautif)
{
  struct TCas
  {
    const char* Nom;
    bool EnClair;
    std::string Texte;
    std::string Message;
    std::string Version, Reference, NomOrigine;
    int32_t Matieres, Eleves, Notes;
  };
  // The notes come after the subjects here so that a failure between the two shows. With the
  // student count "12a", the subjects are already 4 while students and notes stay 0. The name
  // precedes the reference in this text, yet a refused reference leaves it empty: the card's own
  // field order decides, not that of the XML.
  const std::string LDebut = "<VERSION>V1</VERSION><NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL><NBMATIERES>4</NBMATIERES><NBNOTES>9</NBNOTES>";
  const std::vector<TCas> LCas = {
    {"texte vide", false, "", "", "", "", "", 0, 0, 0},
    {"pas du XML", false, "<CARTEIDENTITE>", "Erreur Lecture Carte identite XML", "", "", "", 0, 0, 0},
    {"autre racine", false, "<CARTE><VERSION>V1</VERSION></CARTE>", "Noeud racine invalide", "", "", "", 0, 0, 0},
    {"référence refusée", false, Carte(LDebut + "<REFERENCECLIENT>Client 42</REFERENCECLIENT>"), "*", "V1", "", "", 0, 0, 0},
    {"référence en clair", true, Carte(LDebut + "<REFERENCECLIENT>Client 42</REFERENCECLIENT>"), "", "V1", "Client 42", "Lycee", 4, -1, 9},
    {"nombre incorrect", false, Carte(LDebut + "<NBELEVES>12a</NBELEVES>"), "'12a' n'est pas une valeur entière correcte", "V1",
     "AUCUNEVALEUR", "Lycee", 4, 0, 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(C.EnClair);
    const std::string LMessage = MessageLecture(*LCarte, C.Texte);
    // The star stands for any non-empty message: the wording of a refused reference is not fixed
    // here.
    if (C.Message == "*")
      EXPECT_FALSE(LMessage.empty());
    else
      EXPECT_EQ(LMessage, C.Message);
    EXPECT_EQ(LCarte->GetVersion(), C.Version);
    EXPECT_EQ(LCarte->GetReferenceClient(), C.Reference);
    EXPECT_EQ(LCarte->GetNomBaseOriginal(), C.NomOrigine);
    EXPECT_EQ(LCarte->Nombre(NCI_Matieres), C.Matieres);
    EXPECT_EQ(LCarte->Nombre(NCI_Eleves), C.Eleves);
    EXPECT_EQ(LCarte->Nombre(NCI_Notes), C.Notes);
  }
}

TEST(CarteIdentiteTest, LesDatesSeLisentAnneeMoisJourPuisHeure)
{
  struct TCas
  {
    const char* Texte;
    TDateTime Attendue;
  };
  // Day and time are both required, with nothing after them. 29 February passes in 2024, a leap
  // year, while 30 February and hour 24 are refused. A refused text gives 0, the same as an absent
  // date.
  const std::vector<TCas> LCas = {
    {"2023-06-30 18:45:10", Date(2023, 6, 30, 18, 45, 10)},
    {"2024-02-29 00:00:00", Date(2024, 2, 29, 0, 0, 0)},
    {"30/06/2023", 0},
    {"2023-06-30", 0},
    {"2023-02-30 10:00:00", 0},
    {"2023-06-30 24:00:00", 0},
    {"2023-06-30 18:45:10 de trop", 0},
    {"", 0},
  };
  for (const TCas& C : LCas) {
    EXPECT_EQ(LireDateCarteIdentite(C.Texte), C.Attendue) << C.Texte;
    IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(true);
    // The same text inside a card: a bad date gives 0 and the read goes on, whereas a bad count
    // raises an exception.
    LCarte->LireXML(Carte(std::string("<DATEECRITURE>") + C.Texte + "</DATEECRITURE>"));
    EXPECT_EQ(LCarte->GetDateEcriture(), C.Attendue) << C.Texte;
  }
}

TEST(CarteIdentiteTest, LesCategoriesRenvoientAuxNombresDeLaCarte)
{
  IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(true);
  // Every count different, so that a category sent to the wrong count shows.
  for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I)
    LCarte->SetNombre(static_cast<TypeNombreCarteIdentite>(I), static_cast<int32_t>(100 + I));
  struct TCas
  {
    TypeDonneeQuantitativeBaseHlv Donnee;
    int32_t Attendu;
  };
  auto N = [&](TypeNombreCarteIdentite A) { return LCarte->Nombre(A); };
  // Every count is at least 100, so an expected 0 or -1 cannot be confused with one. Teacher and
  // class absences share a single count. The last row passes the number of categories itself as a
  // category, and expects -1.
  const std::vector<TCas> LCas = {
    {DQ_Matieres, N(NCI_Matieres)},
    {DQ_Professeurs, N(NCI_Profs)},
    {DQ_Classes, N(NCI_Classes)},
    {DQ_Parties, N(NCI_Parties)},
    {DQ_Groupes, N(NCI_Groupes)},
    {DQ_Eleves, N(NCI_Eleves)},
    {DQ_ElevesArchives, N(NCI_AnciensEleves)},
    {DQ_Salles, -1},
    {DQ_Cours, N(NCI_Cours)},
    {DQ_CoursPlaces, N(NCI_CoursPlaces)},
    {DQ_CoursNonPlaces, N(NCI_CoursNonPlaces)},
    {DQ_CoursEnEchec, N(NCI_CoursEnEchec)},
    {DQ_MEFs, N(NCI_Mefs)},
    {DQ_AbsencesProfesseurs, N(NCI_AbsencesRessources)},
    {DQ_AbsencesClasses, N(NCI_AbsencesRessources)},
    {DQ_ConseilsDeClasse, N(NCI_Conseils)},
    {DQ_Rencontres, N(NCI_Rencontres)},
    {DQ_Amenagements, N(NCI_Amenagements)},
    {DQ_Devoirs, N(NCI_Devoirs)},
    {DQ_QCM, 0},
    {DQ_Corriges, 0},
    {DQ_Notes, N(NCI_Notes)},
    {DQ_Evaluations, N(NCI_Evaluations)},
    {DQ_Validations, N(NCI_ResultatsEvaluations)},
    {DQ_Appreciations, N(NCI_Appreciations)},
    {DQ_CahiersDeTextes, N(NCI_CahiersDeTextes)},
    {DQ_DocumentsJoints, N(NCI_DocumentsJoints)},
    {DQ_Absences, N(NCI_AbsencesEleves)},
    {DQ_Retards, N(NCI_Retards)},
    {DQ_Suivis, N(NCI_Suivis)},
    {DQ_Punitions, N(NCI_Punitions)},
    {DQ_Sanctions, N(NCI_Sanctions)},
    {DQ_Orientations, 0},
    {DQ_Stages, 0},
    {DQ_Alerte, -1},
    {DQ_AlerteExercice, -1},
    {static_cast<TypeDonneeQuantitativeBaseHlv>(CNombreDonneesQuantitativesBaseHlv), -1},
  };
  // Questions the same card through its provider interface, so the expected values and the answers
  // come from the same counts.
  IPtr<IFournisseurDonneesQuantitativesBaseHlv> LFournisseur(LCarte);
  for (const TCas& C : LCas)
    EXPECT_EQ(LFournisseur->GetDonneeQuantitative(C.Donnee), C.Attendu) << static_cast<int>(C.Donnee);
}

TEST(CarteIdentiteTest, UneCarteEcriteSeRelitALIdentique)
{
  for (bool LEnClair : {true, false}) {
    SCOPED_TRACE(LEnClair ? "en clair" : "offusquée");
    IPtr<TCarteIdentiteHlv> LCarte = NouvelleCarte(LEnClair);
    // The accent and the angle brackets check that the name is encoded on writing and restored on
    // reading.
    LCarte->SetNomBaseOriginal("Lycée <Victor Hugo>");
    LCarte->SetReferenceClient("Client 42");
    // Counts run from -1 upwards, so that both the value for an absent count and a real 0 must
    // survive the round trip.
    for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I)
      LCarte->SetNombre(static_cast<TypeNombreCarteIdentite>(I), static_cast<int32_t>(I) - 1);
    const std::string LTexte = EnTexte(*LCarte);
    // No version was read or set on this card: writing supplies it, as the first child and with no
    // space between the tags.
    EXPECT_NE(LTexte.find("<CARTEIDENTITE><VERSION>Millesime2018</VERSION>"), std::string::npos) << LTexte;

    IPtr<TCarteIdentiteHlv> LRelue = NouvelleCarte(LEnClair);
    LRelue->LireXML(LTexte);
    EXPECT_EQ(LRelue->GetVersion(), "Millesime2018");
    EXPECT_EQ(LRelue->GetNomBaseOriginal(), LCarte->GetNomBaseOriginal());
    // Without a reference source the obfuscated card carries none.
    EXPECT_EQ(LRelue->GetReferenceClient(), LEnClair ? "Client 42" : "AUCUNEVALEUR");
    // The construction date was never set, and comes back as 0.
    EXPECT_EQ(LRelue->GetDateConstruction(), 0);
    for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I)
      EXPECT_EQ(LRelue->Nombre(static_cast<TypeNombreCarteIdentite>(I)), static_cast<int32_t>(I) - 1);
    // The obfuscated form is salted: only the clear card writes the same text twice.
    if (LEnClair) {
      // Writing the reread card also covers elements that the checks above do not compare one by
      // one.
      EXPECT_EQ(EnTexte(*LRelue), LTexte);
    }
  }
}
