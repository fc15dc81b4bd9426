// The digital-workspace export: the national number asked first, the platforms offered and what
// each answer of the server about one shows, "Aucun", the button rules, the activation refused,
// the triggers written for every establishment, the immediate export and the refusals that keep
// the dialog open with the server's reason, the platform left behind switched off, the
// send-outside confirmation, the dialog that fits the kind.
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENT.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENTEssais.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Stands in for the folder window: the path it picks is also the one path TesterAcces accepts, so
// a click on the browse button is enough to give the frame a usable folder.
class TChoixEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string&, const std::string&) override
  {
    ARepertoire = "/srv/ent";
    return true;
  }
  bool TesterAcces(const std::string& AChemin, bool) override { return AChemin == "/srv/ent"; }
  void OuvrirExplorateur(const std::string&) override {}
};

// The server as the access object gives it: records and triggers by establishment and platform.
class TInfosEssai : public TObjetInterfacable, public IExportKltVersENT_Hlv
{
  VN_CLASSE(TInfosEssai, TObjetInterfacable, IExportKltVersENT_Hlv, IExportKltVersENT)
public:
  using TCle = std::pair<uint32_t, std::string>;
  // Reading through operator[] adds a default trigger when the pair is unknown, so Declencheurs
  // may hold entries that were never saved; EcrituresDeclencheur is the list that tells what was
  // written.
  TypeDeclencheurTacheAuto LireDeclencheur(uint32_t n, const std::string& s) override { return Declencheurs[{n, s}]; }
  // The attempt is recorded before the refusal is looked at, so a refused trigger still counts as
  // one write, while the stored trigger keeps its earlier value.
  bool ModifierDeclencheur(uint32_t n, const std::string& s, const TypeDeclencheurTacheAuto& d) override
  {
    EcrituresDeclencheur.push_back({n, s});
    if (RefuserDeclencheur)
      return false;
    Declencheurs[{n, s}] = d;
    return true;
  }
  // An unknown pair gives a default record and, unlike LireDeclencheur, adds nothing to the map.
  // The number and platform asked for are stamped on the answer, so asking for 7 and "OZE" returns
  // a record marked 7 and "OZE" even when none was saved.
  TypeExportationNewPourENT LireExportEtablissement(uint32_t n, const std::string& p) override
  {
    TypeExportationNewPourENT E = Exports.count({n, p}) ? Exports[{n, p}] : TypeExportationNewPourENT{};
    E.NumeroEtablissement = n;
    E.Partenaire = p;
    return E;
  }
  // The key is taken from the record's own Partenaire, so a caller that left it empty would save
  // under an empty platform name. A refusal leaves the earlier record untouched.
  bool ModifierExportEtablissement(uint32_t n, const TypeExportationNewPourENT& E) override
  {
    if (RefuserExport)
      return false;
    Exports[{n, E.Partenaire}] = E;
    return true;
  }
  // The first number stands for the main establishment: 4 for {4, 7}. Numeros must not be emptied,
  // as front() on an empty vector is undefined.
  uint32_t GetNumeroEtablissementPrincipal() override { return Numeros.front(); }
  std::vector<uint32_t> GetNumerosEtablissements() override { return Numeros; }
  std::string GetNomEtablissement(uint32_t n) override { return "Établissement " + std::to_string(n); }
  bool EstExportHebergeActif() override { return false; }
  TypeModeProduitExport GetModeProduit() override { return Mode; }
  bool DeclenchementSurEvenementsPossible() override { return false; }
  bool EstRNEPrincipalRenseigne() override { return RNE; }
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override
  {
    ATitre = "Licence";
    AMessage = RefusActivation;
    return RefusActivation.empty();
  }
  // The information and the detail are filled whatever the answer. "Aucun" is decided before the
  // table, so an entry for it in Reponses would have no effect, and a platform without an entry
  // answers EEE_OK.
  TypeErreurExportENT LireInformationSocle(const std::string& s, TypeInformationsSocleENT& AInfos, std::string& AMessage) override
  {
    AInfos = InfosSocle;
    AMessage = Detail;
    if (s == CSocleEntAucun)
      return EEE_ENTAucun;
    return Reponses.count(s) ? Reponses[s] : EEE_OK;
  }
  IPtr<IGUIChoixRepertoire> GetChoixRepertoire() override { return IPtr<IGUIChoixRepertoire>(Creer<TChoixEssai>()); }
  // Each call is counted, and the count is what the tests read as the number of send-outside
  // confirmations.
  bool EstUneBaseClient() override
  {
    ++Confirmations;
    return false;
  }
  bool ProposerKltALaSemaine(const std::string&) override { return false; }
  std::string MotifDernierRefus() override { return Motif; }
  std::string GetSujetClientServeur() override { return CSujetClientServeur; }
  TypeDeclencheurTacheAuto LireDeclencheurClientServeur(uint32_t) override { return {}; }
  bool ModifierDeclencheurClientServeur(uint32_t, const TypeDeclencheurTacheAuto&) override { return true; }
  TypeExportationNewPourENT LireExportClientServeur(uint32_t) override { return {}; }
  bool ModifierExportClientServeur(uint32_t, const TypeExportationNewPourENT&) override { return true; }
  bool ModifierCheminOuHebergement(uint32_t, TypeExportGenre, const std::string&) override { return true; }
  std::string LireCheminOuHebergement(uint32_t, TypeExportGenre) override { return {}; }
  std::string RechercherSocleENTActif(TypeExportTache) override { return SocleActif; }
  std::vector<std::string> GetPartenaires() override { return {}; }
  std::vector<std::string> RechercherAutresPartenaires(TypeExportTache, bool) override { return {}; }
  bool GetTousEtabsEnsembles(TypeExportGenre) override { return false; }
  std::vector<std::string> GetSoclesENTProposes() override { return {"Aucun", "KOSMOS", "ENT02", "OZE"}; }

  bool RNE = true;
  TypeModeProduitExport Mode = mpeKlt;
  std::vector<uint32_t> Numeros{4};
  std::string SocleActif = "KOSMOS";
  TypeInformationsSocleENT InfosSocle{true, MET_XMLV2, true, "https://kosmos.test/import", {}};
  std::map<std::string, TypeErreurExportENT> Reponses;
  std::string Detail;
  std::string RefusActivation;
  bool RefuserExport = false, RefuserDeclencheur = false;
  std::string Motif;
  // The pair of establishment and platform is the key, so changing platform leaves the old records
  // in place and a test can check that they were switched off.
  std::map<TCle, TypeDeclencheurTacheAuto> Declencheurs;
  std::map<TCle, TypeExportationNewPourENT> Exports;
  std::vector<TCle> EcrituresDeclencheur;
  int Confirmations = 0;
  // Both accessors hand out a reference and create the entry when it is missing, so a test can
  // fill a record by assigning to it, and reading a pair that was never written gives a default
  // record, not an error.
  TypeDeclencheurTacheAuto& D(uint32_t n, const std::string& s) { return Declencheurs[{n, s}]; }
  TypeExportationNewPourENT& E(uint32_t n, const std::string& s) { return Exports[{n, s}]; }
};

class ExportKltVersENTTest : public FicheEssai
{
protected:
  // Both establishments get records although Numeros starts as {4}: a test that sets {4, 7} before
  // calling Frame() finds the second one ready.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 640, 720);
    Application->SetMainForm(FFiche);
    // The platform exports every two hours to its address, on timetable changes.
    for (uint32_t n : {4u, 7u}) {
      FInfos->D(n, "KOSMOS") = {true, FE_IntervalleRegulier, 0.25, 120, "", false};
      TypeExportationNewPourENT E;
      E.ExportActif = true;
      E.Automatique = true;
      E.Destination = n == 4 ? ED_URL : ED_VoirEtabPrincipal;
      E.TousEtabsEnsembles = true;
      E.URL = "https://kosmos.test/import";
      E.GenreFiltres = {Modif_Klt};
      FInfos->E(n, "KOSMOS") = E;
    }
    // The lambda holds the fixture's this pointer and reads FInternet at each call, so a test may
    // change the answer between frames. TearDown has to replace it, or a later call would use a
    // destroyed fixture.
    DefinirVerificationAccesInternetExportENT([this] {
      ++FVerificationsInternet;
      return FInternet;
    });
  }
  // The internet check and the main form are given up while the fixture is still whole; the base
  // class goes last, in the reverse order of SetUp.
  void TearDown() override
  {
    DefinirVerificationAccesInternetExportENT({});
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // The frame reads FInfos at this point, so the server's answers must be set first. The test that
  // expects Initialiser to fail builds its frame directly, because this helper requires tec_Ok.
  TFrameExportKltVersENT* Frame(bool AAutomatique = true)
  {
    auto* f = Creer<TFrameExportKltVersENT>(FFiche);
    f->SetParent(FFiche);
    EXPECT_EQ(tec_Ok, f->Initialiser(FInfos, AAutomatique).RetourErreur);
    return f;
  }
  // The list is ordered by display name after "Aucun", so the row is looked up from the code. A
  // code that is not in the list leaves the choice unchanged without failing, hence the checks of
  // Socle() after the call.
  static void Choisir(TFrameExportKltVersENT* f, const std::string& ACode)
  {
    for (size_t i = 0; i < f->Partenaires().size(); ++i)
      if (f->Partenaires()[i].SocleEntPartenaire == ACode)
        f->ComboBoxSocleENT()->Choisir(static_cast<int>(i));
  }
  IPtr<TInfosEssai> FInfos{Creer<TInfosEssai>()};
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  bool FInternet = true;
  int FVerificationsInternet = 0;
};

TEST_F(ExportKltVersENTTest, SansNumeroNationalNiFrameNiDialogue)
{
  FInfos->RNE = false;
  auto* f = Creer<TFrameExportKltVersENT>(FFiche);
  const TypeRetourConfiguration R = f->Initialiser(FInfos, true);
  EXPECT_EQ(tec_ErreurRNE, R.RetourErreur);
  EXPECT_EQ("Paramètres d'export incomplets", R.Titre);
  f->Free();
  EXPECT_FALSE(OuvrirExportKltVersENT(FInfos));
  // One box after both attempts shows that Initialiser displays nothing itself: it returns the
  // code and the title, and the message on screen comes from OuvrirExportKltVersENT.
  ASSERT_EQ(1u, FMessages->Boites.size());
  EXPECT_EQ("Vous devez préalablement remplir le numéro de votre établissement", FMessages->Boites[0].Texte);
  EXPECT_EQ("Paramètres d'export incomplets", FMessages->Boites[0].Titre);
  EXPECT_TRUE(FInfos->EcrituresDeclencheur.empty());
}

TEST_F(ExportKltVersENTTest, OuvreSurLaPlateformeActiveAvecSesReglages)
{
  TFrameExportKltVersENT* f = Frame();
  EXPECT_EQ("Export automatisé de l'emploi du temps vers un socle ENT", f->Titre());
  EXPECT_NE(std::string::npos, f->LabelExplication()->GetCaption().find("générées par KLT sont chiffrées"));
  ASSERT_EQ(4u, f->Partenaires().size());
  EXPECT_EQ("Aucun", f->Partenaires()[0].SocleEntPartenaire) << "first, then by display name";
  EXPECT_EQ("KOSMOS", f->Socle());
  EXPECT_EQ(f->Partenaires()[f->ComboBoxSocleENT()->GetItemIndex()].SocleEntPartenaire, "KOSMOS");
  EXPECT_FALSE(f->PasLesDroits());
  EXPECT_FALSE(f->LabelPasLesDroits()->GetVisible());
  EXPECT_TRUE(f->PanelConditionsExportAuto()->GetVisible());
  EXPECT_FALSE(f->PanelChoixDonneesManuel()->GetVisible());
  EXPECT_TRUE(f->CheckBox(0)->GetChecked());
  EXPECT_FALSE(f->CheckBox(1)->GetChecked());
  EXPECT_TRUE(f->FrameAuto()->Actif());
  EXPECT_EQ(120, f->FrameAuto()->GetIntervalle());
  EXPECT_EQ("&Enregistrer", f->BtnExporter()->GetCaption());
  EXPECT_TRUE(f->BtnExporter()->GetEnabled());
  EXPECT_TRUE(f->BtnExporterImmediatement()->GetEnabled());
  EXPECT_TRUE(f->FrameDestination()->URLChoisie());
  f->Free();

  // "Inconnu" is not among the codes GetSoclesENTProposes returns. A second frame is needed to see
  // the effect, because the first one chose its platform when it was initialised.
  FInfos->SocleActif = "Inconnu";
  f = Frame();
  EXPECT_EQ("Aucun", f->Socle()) << "a code the country does not offer falls back on Aucun";
  EXPECT_EQ(0, f->ComboBoxSocleENT()->GetItemIndex());
  f->Free();
}

TEST_F(ExportKltVersENTTest, ChaqueReponseDuServeurSurLaPlateforme)
{
  // An empty Libelle means that the label's text is not checked. Verifications is the number of
  // internet checks expected: one when the service could not be reached, none for the other
  // answers.
  struct TCas
  {
    const char* Nom;
    TypeErreurExportENT Reponse;
    TypeModeProduitExport Mode;
    bool Internet;
    std::string Libelle;
    std::vector<std::string> Boites;
    int Verifications;
  };
  const std::string LDetail = "Délai dépassé";
  // The three unauthorised cases differ by product mode alone: mpeKlt and mpeKltHeberge name KLT
  // in the sentence, mpeBrevane names BREVANE. For an unreachable service, the internet check
  // decides between a label with a box and another label with no box.
  const TCas LCas[] = {
    {"non autorisé, emploi du temps",
     EEE_ENTNonAutorise,
     mpeKlt,
     true,
     "Cet ENT n'a pas acquis de droits pour récupérer les données générées par KLT.",
     {},
     0},
    {"non autorisé, hébergé",
     EEE_ENTNonAutorise,
     mpeKltHeberge,
     true,
     "Cet ENT n'a pas acquis de droits pour récupérer les données générées par KLT.",
     {},
     0},
    {"non autorisé, produit",
     EEE_ENTNonAutorise,
     mpeBrevane,
     true,
     "Cet ENT n'a pas acquis de droits pour récupérer les données générées par BREVANE.",
     {},
     0},
    {"service injoignable, internet là",
     EEE_EchecCommunicationSweb,
     mpeKlt,
     true,
     "Ce service est momentanément indisponible.",
     {"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement."},
     1},
    {"service injoignable, sans internet", EEE_EchecCommunicationSweb, mpeKlt, false, "Problème d'accès à internet ou au réseau.", {}, 1},
    {"restriction",
     EEE_RestrictionDepartement,
     mpeKlt,
     true,
     "Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.",
     {},
     0},
    {"mauvaise réponse", EEE_MauvaiseReponseSweb, mpeKlt, true, "", {"\r\nDélai dépassé"}, 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The answer is given for OZE alone, so each frame opens on KOSMOS without trouble and the
    // error appears on the choice made by Choisir.
    FInfos->Reponses["OZE"] = C.Reponse;
    FInfos->Mode = C.Mode;
    FInfos->Detail = LDetail;
    FInternet = C.Internet;
    FVerificationsInternet = 0;
    TFrameExportKltVersENT* f = Frame();
    // Cleared after the opening so that the boxes compared below belong to the change of platform.
    // The internet counter is reset before Frame(), so a check made during the opening would show
    // in it.
    FMessages->Boites.clear();
    Choisir(f, "OZE");
    EXPECT_EQ("OZE", f->Socle()) << "the platform stays chosen";
    EXPECT_TRUE(f->PasLesDroits());
    EXPECT_TRUE(f->LabelPasLesDroits()->GetVisible());
    EXPECT_TRUE(f->Image1()->GetVisible());
    if (!C.Libelle.empty()) {
      EXPECT_EQ(C.Libelle, f->LabelPasLesDroits()->GetCaption());
    }
    std::vector<std::string> LBoites;
    for (const auto& b : FMessages->Boites) {
      LBoites.push_back(b.Texte);
      EXPECT_EQ("Export impossible", b.Titre);
    }
    if (C.Reponse == EEE_MauvaiseReponseSweb) {
      ASSERT_EQ(1u, LBoites.size());
      EXPECT_NE(std::string::npos, LBoites[0].find(C.Boites[0]));
    } else {
      EXPECT_EQ(C.Boites, LBoites);
    }
    EXPECT_EQ(C.Verifications, FVerificationsInternet);
    EXPECT_FALSE(f->BtnExporter()->GetEnabled()) << "an active export the platform cannot take";
    EXPECT_FALSE(f->BtnExporterImmediatement()->GetEnabled());
    f->FrameAuto()->CheckBoxActiver()->SetChecked(false);
    EXPECT_TRUE(f->BtnExporter()->GetEnabled()) << "switching the automation off can always be saved";
    f->Free();
  }
}

TEST_F(ExportKltVersENTTest, AucunMasqueDroitsEtConditionsEtEnregistreUnDeclencheurInactif)
{
  // The frame opens on a platform without rights, so the label and the picture are visible at
  // first and choosing "Aucun" has something to hide.
  FInfos->Reponses["KOSMOS"] = EEE_ENTNonAutorise;
  TFrameExportKltVersENT* f = Frame();
  EXPECT_TRUE(f->LabelPasLesDroits()->GetVisible());
  Choisir(f, "Aucun");
  EXPECT_EQ("Aucun", f->Socle());
  EXPECT_FALSE(f->LabelPasLesDroits()->GetVisible());
  EXPECT_FALSE(f->Image1()->GetVisible());
  EXPECT_FALSE(f->PanelConditionsExportAuto()->GetVisible());
  // This save reaches two platforms: "Aucun" ends with an inactive trigger, and KOSMOS, active
  // since SetUp, is switched off in its trigger and in its export record.
  ASSERT_TRUE(f->Enregistrer());
  EXPECT_FALSE(FInfos->D(4, "Aucun").Actif);
  EXPECT_FALSE(FInfos->D(4, "KOSMOS").Actif) << "the platform left behind exports no more";
  EXPECT_FALSE(FInfos->E(4, "KOSMOS").ExportActif);
  f->Free();
}

TEST_F(ExportKltVersENTTest, SansAutomatisationToutEtablissementEstEnregistreInactif)
{
  FInfos->Numeros = {4, 7};
  TFrameExportKltVersENT* f = Frame();
  ASSERT_TRUE(f->FrameDestination()->PlusieursEtablissements());
  // An invalid address blocks the validate button while the automation is on and stops mattering
  // once it is off; the same text is still in the field when the save below goes through.
  f->FrameDestination()->EditURL()->SetText("pas une adresse");
  EXPECT_FALSE(f->BtnExporter()->GetEnabled()) << "active with an invalid address";
  f->FrameAuto()->CheckBoxActiver()->SetChecked(false);
  EXPECT_TRUE(f->BtnExporter()->GetEnabled()) << "whatever the destination";
  EXPECT_FALSE(f->BtnExporterImmediatement()->GetEnabled());
  EXPECT_FALSE(f->CheckBox(0)->GetEnabled());
  FInfos->EcrituresDeclencheur.clear();
  f->BtnExporterClick(nullptr);
  // The extra parentheses hide the commas of the braces from the macro. One write per
  // establishment is expected, in the order of Numeros, and none for another platform.
  EXPECT_EQ((std::vector<TInfosEssai::TCle>{{4, "KOSMOS"}, {7, "KOSMOS"}}), FInfos->EcrituresDeclencheur);
  for (uint32_t n : {4u, 7u}) {
    EXPECT_FALSE(FInfos->D(n, "KOSMOS").Actif) << n;
    EXPECT_FALSE(FInfos->E(n, "KOSMOS").ExportActif) << n;
    EXPECT_EQ(120, FInfos->D(n, "KOSMOS").Intervalle) << "the same values for every establishment";
  }
  EXPECT_EQ(0, FInfos->Confirmations) << "nothing leaves without the automation";
  f->Free();
}

TEST_F(ExportKltVersENTTest, LesConditionsEtLeDeclencheurSontEcritsPourChaqueEtablissement)
{
  FInfos->Numeros = {4, 7};
  TFrameExportKltVersENT* f = Frame();
  // Box 0 goes with Modif_Klt and box 3 with Modif_Ress, so the set passes from {Modif_Klt} to
  // {Modif_Ress}; comparing whole sets also shows that the old condition was removed.
  f->CheckBox(0)->SetChecked(false);
  f->CheckBox(3)->SetChecked(true);
  EXPECT_EQ((TypeFiltresImportExport{Modif_Ress}), f->FrameAuto()->GetFiltres()) << "the trigger frame gets the boxes";
  f->FrameAuto()->SetIntervalle(60);
  ASSERT_TRUE(f->Enregistrer());
  for (uint32_t n : {4u, 7u}) {
    SCOPED_TRACE(n);
    EXPECT_EQ((TypeFiltresImportExport{Modif_Ress}), FInfos->E(n, "KOSMOS").GenreFiltres);
    const TypeDeclencheurTacheAuto& d = FInfos->D(n, "KOSMOS");
    EXPECT_TRUE(d.Actif);
    EXPECT_EQ(FE_IntervalleRegulier, d.Frequence);
    EXPECT_EQ(60, d.Intervalle);
    EXPECT_FALSE(d.DeclenchementForce);
  }
  f->Free();
}

TEST_F(ExportKltVersENTTest, LActivationRefuseeParLeServeurEstMontree)
{
  FInfos->D(4, "KOSMOS").Actif = false;
  FInfos->RefusActivation = "Licence expirée";
  TFrameExportKltVersENT* f = Frame();
  f->FrameAuto()->CheckBoxActiver()->SetChecked(true);
  EXPECT_FALSE(f->FrameAuto()->Actif());
  ASSERT_EQ(1u, FMessages->Boites.size());
  EXPECT_EQ("Licence expirée", FMessages->Boites[0].Texte);
  EXPECT_EQ("Licence", FMessages->Boites[0].Titre);
  f->Free();
}

TEST_F(ExportKltVersENTTest, LaConfirmationDEnvoiSeulementActifVersUneAdresse)
{
  struct TCas
  {
    const char* Nom;
    bool Actif, Dossier;
    int Confirmations;
  };
  for (const TCas& C :
       {TCas{"actif, adresse", true, false, 1}, TCas{"actif, dossier", true, true, 0}, TCas{"inactif, adresse", false, false, 0}}) {
    SCOPED_TRACE(C.Nom);
    FInfos->Confirmations = 0;
    TFrameExportKltVersENT* f = Frame();
    f->FrameAuto()->CheckBoxActiver()->SetChecked(C.Actif);
    // The records of SetUp hold an address and no folder, so the folder button is followed by the
    // browse button, which brings "/srv/ent" from the chooser. The click can then go through, with
    // no confirmation asked.
    if (C.Dossier) {
      f->FrameDestination()->RBVersUnDir()->SetChecked(true);
      f->FrameDestination()->BtnParcourirClick(nullptr);
    }
    f->BtnExporterClick(nullptr);
    EXPECT_EQ(C.Confirmations, FInfos->Confirmations);
    EXPECT_EQ(reeExporter, f->Resultat());
    f->Free();
  }
}

TEST_F(ExportKltVersENTTest, UnRefusGardeLeDialogueOuvertAvecLeMotifDuServeur)
{
  struct TCas
  {
    const char* Nom;
    bool Export, Declencheur;
    std::string Motif, Attendu;
    size_t Ecritures;
  };
  // The number of trigger writes fixes the order of a save: the destination goes first, so its
  // refusal gives 0, and a refused trigger gives 1 because the attempt is counted. With Motif
  // empty the dialog uses a sentence of its own.
  const TCas LCas[] = {
    {"destination refusée", true, false, "Opération refusée par le serveur", "Opération refusée par le serveur", 0},
    {"déclencheur refusé", false, true, "", "Le serveur n'a pas enregistré les paramètres d'export ; rien n'a été perdu de votre saisie.",
     1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FInfos->RefuserExport = C.Export;
    FInfos->RefuserDeclencheur = C.Declencheur;
    FInfos->Motif = C.Motif;
    FInfos->EcrituresDeclencheur.clear();
    FMessages->Boites.clear();
    bool LOuvert = false;
    // Registered before the opening, because OuvrirExportKltVersENT does not return while the
    // dialog is up. The callback plays the user: save, see that the modal result is still mrNone,
    // then cancel so that the call can end.
    PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
      auto* f = dynamic_cast<TFrameExportKltVersENT*>(b->Controle());
      ASSERT_NE(nullptr, f);
      EXPECT_EQ("Export automatisé de l'emploi du temps vers un socle ENT", b->GetCaption());
      f->BtnExporterClick(nullptr);
      LOuvert = b->GetModalResult() == mrNone;
      f->BtnAnnulerClick(nullptr);
    });
    EXPECT_FALSE(OuvrirExportKltVersENT(FInfos));
    EXPECT_TRUE(LOuvert) << "the dialog stays";
    ASSERT_EQ(1u, FMessages->Boites.size());
    EXPECT_EQ(C.Attendu, FMessages->Boites[0].Texte);
    EXPECT_EQ("Enregistrement impossible", FMessages->Boites[0].Titre);
    EXPECT_EQ(C.Ecritures, FInfos->EcrituresDeclencheur.size()) << "no trigger without its destination";
  }
}

TEST_F(ExportKltVersENTTest, LExportImmediatLaisseLeDialogueOuvert)
{
  std::vector<TypeDeclencheurTacheAuto> LEcrits;
  bool LOuvert = false, LValide = false;
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
    auto* f = static_cast<TFrameExportKltVersENT*>(b->Controle());
    f->BtnExporterImmediatementClick(nullptr);
    // Copied at once: the save that follows writes the same pair again and turns
    // DeclenchementForce back to false.
    LEcrits.push_back(FInfos->D(4, "KOSMOS"));
    LOuvert = b->GetModalResult() == mrNone;
    // Running the export immediately does not count as validating the dialog: the result stays
    // reeAnnuler until BtnExporterClick, which is what makes the opening function return true.
    EXPECT_EQ(reeAnnuler, f->Resultat());
    f->BtnExporterClick(nullptr);
    LValide = b->GetModalResult() == mrOk;
  });
  EXPECT_TRUE(OuvrirExportKltVersENT(FInfos)) << "saved by the export button";
  EXPECT_TRUE(LOuvert);
  EXPECT_TRUE(LValide);
  ASSERT_EQ(1u, LEcrits.size());
  EXPECT_TRUE(LEcrits[0].DeclenchementForce);
  EXPECT_TRUE(LEcrits[0].Actif);
  EXPECT_FALSE(FInfos->D(4, "KOSMOS").DeclenchementForce) << "the save after it runs no export";
  ASSERT_FALSE(FMessages->Boites.empty());
  EXPECT_EQ("Déclenchement manuel de l'export automatique effectué.", FMessages->Boites[0].Texte);
  EXPECT_EQ("", FMessages->Boites[0].Titre);
}

TEST_F(ExportKltVersENTTest, UnExportImmediatRefuseNeSeDitPasEffectue)
{
  FInfos->RefuserDeclencheur = true;
  TFrameExportKltVersENT* f = Frame();
  f->BtnExporterImmediatementClick(nullptr);
  // Exactly one box is expected, so the sentence announcing a completed run was not added after
  // the refusal.
  ASSERT_EQ(1u, FMessages->Boites.size());
  EXPECT_EQ("Enregistrement impossible", FMessages->Boites[0].Titre) << "the refusal, not the run";
  f->Free();
}

TEST_F(ExportKltVersENTTest, LeModeManuelChoisitSesDonneesEtEnregistreALaFermeture)
{
  TFrameExportKltVersENT* f = Frame(false);
  EXPECT_EQ("Export de l'emploi du temps vers un socle ENT", f->Titre());
  EXPECT_TRUE(f->PanelChoixDonneesManuel()->GetVisible());
  EXPECT_FALSE(f->GroupBoxAutomatique()->GetVisible());
  EXPECT_FALSE(f->BtnExporterImmediatement()->GetVisible());
  EXPECT_EQ("&Exporter", f->BtnExporter()->GetCaption());
  EXPECT_TRUE(f->BtnExporter()->GetEnabled());
  FInfos->EcrituresDeclencheur.clear();
  // No button is clicked before this, so it is the release of the frame itself that saves in the
  // manual mode. The fixture holds FInfos, which can still be read once the frame has gone.
  f->Free();
  EXPECT_TRUE(FInfos->E(4, "KOSMOS").ExportActif) << "saved when the frame went without a button";
  EXPECT_TRUE(FInfos->EcrituresDeclencheur.empty()) << "no trigger in the manual mode";
}

TEST_F(ExportKltVersENTTest, LeGenreChoisitLeDialogue)
{
  // The copy for the school product asks its own national number first: no dialog either way.
  FInfos->RNE = false;
  for (TypeExportGenre g : {EG_Brevane, EG_BrevaneHeberge, EG_ExportENT}) {
    FMessages->Boites.clear();
    OuvrirParametrageExportAuto(FInfos, g);
    ASSERT_EQ(1u, FMessages->Boites.size()) << g;
  }
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>(
    [](TVnBoiteDeDialogueGenerale* b) { EXPECT_NE(nullptr, dynamic_cast<TFrameExportKltVersENT*>(b->Controle())); });
  FInfos->RNE = true;
  OuvrirParametrageExportAuto(FInfos, EG_ExportENT);
}

// Builds the dialog for the three captures. APlusieurs adds establishment 7, for which LInfos
// holds no record and answers with defaults; ANonAutorise makes KOSMOS answer that it has no
// rights, which brings up the warning.
HWND FicheExport(bool APlusieurs, bool ANonAutorise = false)
{
  IPtr<TInfosEssai> LInfos(Creer<TInfosEssai>());
  if (APlusieurs)
    LInfos->Numeros = {4, 7};
  if (ANonAutorise)
    LInfos->Reponses["KOSMOS"] = EEE_ENTNonAutorise;
  // The warning picture comes from the image cache; the child process ends without freeing it.
  static TCacheImagesEssai LCache;
  LInfos->D(4, "KOSMOS") = {true, FE_IntervalleRegulier, 0.25, 120, "", false};
  TypeExportationNewPourENT E;
  E.ExportActif = true;
  E.Destination = ED_URL;
  E.TousEtabsEnsembles = true;
  E.URL = "https://kosmos.test/import";
  E.GenreFiltres = {Modif_Klt, Modif_Abs};
  LInfos->E(4, "KOSMOS") = E;
  auto* LFrame = Creer<TFrameExportKltVersENT>(nullptr);
  auto* f = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(Application, TVnBDBoutons{}, "", LFrame);
  // The dialog frees its body with it.
  (void)LFrame->Initialiser(LInfos, true);
  // The dialog is created with an empty caption because the title depends on the mode given to
  // Initialiser. Caption and size are therefore taken from the frame after that call; read
  // earlier, they could miss what it sets.
  f->SetCaption(LFrame->Titre());
  f->FixerTaille(LFrame->GetWidth(), LFrame->GetHeight());
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesExportKltVersENTDeathTest, ExportAutomatiseUnEtablissement)
{
  // FicheExport takes parameters, so a lambda without captures fixes them and gives the macro
  // something it can call with none. The tolerance is in parentheses because of the comma in its
  // braces.
  VN_COMPARER_CAPTURE(
    "Bases/ExportKltVersENT", [] { return FicheExport(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesExportKltVersENTDeathTest, ExportAutomatisePlusieursEtablissements)
{
  VN_COMPARER_CAPTURE(
    "Bases/ExportKltVersENTPlusieurs", [] { return FicheExport(true); }, (TToleranceCapture{24, 0.002}));
}
TEST(CapturesExportKltVersENTDeathTest, PlateformeSansDroits)
{
  // The first argument stays false to keep a single establishment, so this picture differs from
  // the first capture by the missing rights alone.
  VN_COMPARER_CAPTURE(
    "Bases/ExportKltVersENTSansDroits", [] { return FicheExport(false, true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
