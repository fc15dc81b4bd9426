// The copy for the school product: the hosting number or the folder it opens on and writes, the
// validate button's rule, the trigger written (inactive when the destination could not be
// saved), the national number asked first, the activation refused by the server.
#include "AdminServeur/Bases/FrameHlv_ExportBrevane.h"

#include <gtest/gtest.h>

#include <set>

#include "AdminServeur/Bases/FrameHlv_OptionsPourExportBrevane.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// A folder chooser that answers without a window: it picks "/srv/copie" and reports that same
// folder alone as accessible, so a folder obtained through the browse button also passes the
// access test, while a different path would fail it.
class TChoixEssai : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TChoixEssai, TObjetInterfacable, IGUIChoixRepertoire)
public:
  bool ChoisirRepertoire(std::string& ARepertoire, bool, const std::string&, const std::string&) override
  {
    ARepertoire = "/srv/copie";
    return true;
  }
  bool TesterAcces(const std::string& AChemin, bool) override { return AChemin == "/srv/copie"; }
  void OuvrirExplorateur(const std::string&) override {}
};

// The server's side as the access object gives it: one record per kind, "ClientServeur".
class TInfosEssai : public TObjetInterfacable, public IExportKltVersENT_Hlv
{
  VN_CLASSE(TInfosEssai, TObjetInterfacable, IExportKltVersENT_Hlv, IExportKltVersENT)
public:
  TypeDeclencheurTacheAuto LireDeclencheur(uint32_t, const std::string&) override { return Declencheur; }
  bool ModifierDeclencheur(uint32_t, const std::string&, const TypeDeclencheurTacheAuto&) override { return true; }
  TypeExportationNewPourENT LireExportEtablissement(uint32_t, const std::string&) override { return Export; }
  bool ModifierExportEtablissement(uint32_t, const TypeExportationNewPourENT&) override { return true; }
  uint32_t GetNumeroEtablissementPrincipal() override { return 4; }
  std::vector<uint32_t> GetNumerosEtablissements() override { return {4}; }
  std::string GetNomEtablissement(uint32_t) override { return "Lycée"; }
  bool EstExportHebergeActif() override { return false; }
  TypeModeProduitExport GetModeProduit() override { return mpeKlt; }
  bool DeclenchementSurEvenementsPossible() override { return false; }
  bool EstRNEPrincipalRenseigne() override { return RNE; }
  // Refus drives the answer: while it is empty the activation is allowed, and a text in it both
  // refuses and becomes the message. The title is filled in either case, so it says nothing about
  // the outcome.
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override
  {
    ATitre = "Licence";
    AMessage = Refus;
    return Refus.empty();
  }
  TypeErreurExportENT LireInformationSocle(const std::string&, TypeInformationsSocleENT&, std::string&) override { return EEE_OK; }
  IPtr<IGUIChoixRepertoire> GetChoixRepertoire() override { return IPtr<IGUIChoixRepertoire>(Creer<TChoixEssai>()); }
  bool EstUneBaseClient() override { return false; }
  bool ProposerKltALaSemaine(const std::string&) override { return false; }
  std::string GetSujetClientServeur() override { return CSujetClientServeur; }
  TypeDeclencheurTacheAuto LireDeclencheurClientServeur(uint32_t) override { return Declencheur; }
  // The number must be the 4 that GetNumeroEtablissementPrincipal gives. Writes are counted as
  // well as stored, because the stored value alone cannot tell one write from two.
  bool ModifierDeclencheurClientServeur(uint32_t n, const TypeDeclencheurTacheAuto& d) override
  {
    EXPECT_EQ(4u, n);
    Declencheur = d;
    ++EcrituresDeclencheur;
    return true;
  }
  TypeExportationNewPourENT LireExportClientServeur(uint32_t) override { return Export; }
  // The record is stored before the answer is given, so with RefuserExport set the caller learns
  // of the refusal from the return value alone.
  bool ModifierExportClientServeur(uint32_t, const TypeExportationNewPourENT& e) override
  {
    Export = e;
    return !RefuserExport;
  }
  // A folder and a hosting number exclude each other in one direction: with "H-77" stored, writing
  // "/srv/copie" under EG_Brevane empties Hebergement and fills Chemin, while writing a number
  // under EG_BrevaneHeberge leaves Chemin as it was.
  bool ModifierCheminOuHebergement(uint32_t, TypeExportGenre g, const std::string& v) override
  {
    if (g == EG_BrevaneHeberge) {
      Hebergement = v;
    } else {
      Hebergement.clear();
      Chemin = v;
    }
    return true;
  }
  std::string LireCheminOuHebergement(uint32_t, TypeExportGenre g) override { return g == EG_BrevaneHeberge ? Hebergement : Chemin; }
  std::string RechercherSocleENTActif(TypeExportTache) override { return "Aucun"; }
  std::vector<std::string> GetPartenaires() override { return {}; }
  std::vector<std::string> RechercherAutresPartenaires(TypeExportTache, bool) override { return {}; }
  bool GetTousEtabsEnsembles(TypeExportGenre) override { return false; }
  std::vector<std::string> GetSoclesENTProposes() override { return {}; }

  bool RNE = true;
  bool RefuserExport = false;
  std::string Refus;
  TypeDeclencheurTacheAuto Declencheur{true, FE_IntervalleRegulier, 0.25, 60, "", false};
  TypeExportationNewPourENT Export;
  std::string Hebergement, Chemin;
  int EcrituresDeclencheur = 0;
};

class ExportBrevaneTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 650, 500);
    FInfos->Export.GenreFiltres = {Modif_Klt};
  }
  // The stored values have to be set in FInfos before this call, since the frame fills its
  // controls from them in Initialiser. The kind passed is EG_Brevane for each test, so the hosted
  // choice can come only from a stored number or a click.
  TFrame_ExportBrevane* Frame()
  {
    auto* f = Creer<TFrame_ExportBrevane>(FFiche);
    f->SetParent(FFiche);
    EXPECT_TRUE(f->Initialiser(FInfos, EG_Brevane, true));
    return f;
  }
  IPtr<TInfosEssai> FInfos{Creer<TInfosEssai>()};
  // Declared before FInscription, which is built from it: members are initialised in declaration
  // order, so swapping the two would register a pointer that is not yet constructed.
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};

TEST_F(ExportBrevaneTest, LaDestinationEnregistreeChoisitLeBouton)
{
  struct TCas
  {
    const char* Nom;
    std::string Hebergement, Chemin;
    bool Heberge;
  };
  // FInfos outlives each pass, so both destinations are written again, the empty one included.
  // With neither stored the folder button is the default, and the validate button stays off
  // because the automation is active with no destination.
  for (const TCas& C : {TCas{"hébergé", "H-77", "", true}, TCas{"dossier", "", "/srv/copie", false}, TCas{"rien", "", "", false}}) {
    SCOPED_TRACE(C.Nom);
    FInfos->Hebergement = C.Hebergement;
    FInfos->Chemin = C.Chemin;
    TFrame_ExportBrevane* f = Frame();
    EXPECT_EQ(C.Heberge, f->RBHeberge()->GetChecked());
    EXPECT_EQ(!C.Heberge, f->RBPath()->GetChecked());
    EXPECT_EQ(C.Hebergement, f->OptionsHeberge()->Composants().REdit->GetText());
    EXPECT_EQ(C.Chemin, f->OptionsPath()->Composants().REdit->GetText());
    EXPECT_EQ(C.Heberge, f->OptionsHeberge()->Composants().REdit->GetEnabled());
    EXPECT_EQ(!C.Heberge, f->OptionsPath()->Composants().REdit->GetEnabled());
    EXPECT_TRUE(f->CheckBox(0)->GetChecked());
    EXPECT_FALSE(f->CheckBox(1)->GetChecked());
    EXPECT_EQ(C.Nom != std::string("rien"), f->BtnExporter()->GetEnabled());
    f->Free();
  }
}

TEST_F(ExportBrevaneTest, UnDossierEnregistreVideLeNumeroDHebergement)
{
  FInfos->Hebergement = "H-77";
  TFrame_ExportBrevane* f = Frame();
  // Choosing the folder unticks the other button by itself. The folder entry is still empty, which
  // is enough to switch the validate button off until the browse button brings a path.
  f->RBPath()->SetChecked(true);
  EXPECT_FALSE(f->RBHeberge()->GetChecked());
  EXPECT_FALSE(f->BtnExporter()->GetEnabled()) << "no folder yet";
  f->OptionsPath()->BtnParcourirClick(nullptr);
  EXPECT_TRUE(f->BtnExporter()->GetEnabled());
  ASSERT_TRUE(f->Enregistrer());
  EXPECT_EQ("/srv/copie", FInfos->Chemin);
  EXPECT_EQ("", FInfos->Hebergement);
  EXPECT_EQ(CSujetClientServeur, FInfos->Export.Partenaire);
  EXPECT_EQ((TypeFiltresImportExport{Modif_Klt}), FInfos->Export.GenreFiltres);
  EXPECT_TRUE(FInfos->Export.ExportActif);
  EXPECT_TRUE(FInfos->Declencheur.Actif);
  EXPECT_EQ(FE_IntervalleRegulier, FInfos->Declencheur.Frequence);
  f->Free();
}

TEST_F(ExportBrevaneTest, LeNumeroDHebergementEstRogne)
{
  TFrame_ExportBrevane* f = Frame();
  f->RBHeberge()->SetChecked(true);
  // Spaces in front, a space and a tab behind: the save drops both ends and stores the four
  // characters "H-12".
  f->OptionsHeberge()->Composants().REdit->SetText("  H-12 \t");
  ASSERT_TRUE(f->Enregistrer());
  EXPECT_EQ("H-12", FInfos->Hebergement);
  f->Free();
}

TEST_F(ExportBrevaneTest, LeBoutonValiderSuitLAutomatisationEtLesConditions)
{
  FInfos->Hebergement = "H-77";
  TFrame_ExportBrevane* f = Frame();
  EXPECT_TRUE(f->BtnExporter()->GetEnabled());
  // SetUp leaves one condition ticked, so clearing box 0 empties the filter set, and that alone
  // blocks the validate button although the hosting number is still there.
  f->CheckBox(0)->SetChecked(false);
  EXPECT_TRUE(f->Filtres().EstVide());
  EXPECT_FALSE(f->BtnExporter()->GetEnabled()) << "no condition ticked";
  f->OptionsHeberge()->Composants().REdit->SetText("");
  f->FrameAuto()->CheckBoxActiver()->SetChecked(false);
  EXPECT_TRUE(f->BtnExporter()->GetEnabled()) << "automation off, whatever the entries";
  EXPECT_FALSE(f->RBHeberge()->GetEnabled());
  // With the automation off the save succeeds without a destination, the number having been
  // emptied just above. With it on, the same empty entry makes Enregistrer fail, as the next test
  // checks.
  ASSERT_TRUE(f->Enregistrer());
  EXPECT_FALSE(FInfos->Declencheur.Actif) << "an inactive trigger";
  f->Free();
}

TEST_F(ExportBrevaneTest, UneDestinationNonEnregistreeLaisseLeDeclencheurInactif)
{
  struct TCas
  {
    const char* Nom;
    std::string Hebergement;
    bool Refus;
  };
  for (const TCas& C : {TCas{"entrée vide", "", false}, TCas{"écriture refusée", "H-77", true}}) {
    SCOPED_TRACE(C.Nom);
    FInfos->Hebergement = C.Hebergement;
    FInfos->RefuserExport = C.Refus;
    // The preceding pass leaves the trigger inactive and the frame reads it at opening, so it is
    // set active again; otherwise the second case would find it inactive without proving anything.
    FInfos->Declencheur.Actif = true;
    FInfos->EcrituresDeclencheur = 0;
    TFrame_ExportBrevane* f = Frame();
    f->RBHeberge()->SetChecked(true);
    EXPECT_FALSE(f->Enregistrer());
    EXPECT_EQ(1, FInfos->EcrituresDeclencheur) << "the trigger is still written";
    EXPECT_FALSE(FInfos->Declencheur.Actif) << "but never active without a destination";
    f->Free();
  }
}

TEST_F(ExportBrevaneTest, SansNumeroNationalRienNeSOuvre)
{
  FInfos->RNE = false;
  EXPECT_FALSE(OuvrirCopieBrevane(FInfos, EG_Brevane));
  ASSERT_EQ(1u, FMessages->Boites.size());
  EXPECT_EQ("Vous devez préalablement remplir le numéro de votre établissement", FMessages->Boites[0].Texte);
  EXPECT_EQ("Paramètres d'export incomplets", FMessages->Boites[0].Titre);
}

TEST_F(ExportBrevaneTest, LActivationRefuseeParLeServeurEstMontree)
{
  FInfos->Declencheur.Actif = false;
  FInfos->Refus = "Licence expirée";
  TFrame_ExportBrevane* f = Frame();
  // The trigger was made inactive above so that this tick is a real change and asks the server.
  // Once Refus is cleared the same frame accepts a second tick, so a refusal is not remembered.
  f->FrameAuto()->CheckBoxActiver()->SetChecked(true);
  EXPECT_FALSE(f->FrameAuto()->Actif());
  ASSERT_EQ(1u, FMessages->Boites.size());
  EXPECT_EQ("Licence expirée", FMessages->Boites[0].Texte);
  FInfos->Refus.clear();
  f->FrameAuto()->CheckBoxActiver()->SetChecked(true);
  EXPECT_TRUE(f->FrameAuto()->Actif());
  f->Free();
}

// Builds the window for the capture with a server of its own, since a plain TEST has no fixture to
// supply one. The frame is initialised before its width and height are read for the client size.
HWND FicheCopie()
{
  IPtr<TInfosEssai> LInfos(Creer<TInfosEssai>());
  LInfos->Hebergement = "H-77";
  LInfos->Export.GenreFiltres = {Modif_Klt, Modif_Abs};
  auto* f = Creer<TVnSkinForm>(Application, TSansRessource{}, FrameHlv_ExportBrevane_RS_Titre.Texte(), 1);
  auto* LFrame = Creer<TFrame_ExportBrevane>(f);
  LFrame->SetParent(f);
  (void)LFrame->Initialiser(LInfos, EG_Brevane, true);
  f->SetClientSize(LFrame->GetWidth(), LFrame->GetHeight());
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesExportBrevaneDeathTest, CopieHebergee)
{
  // The outer parentheses keep the comma inside the braces from splitting the tolerance into two
  // macro arguments. The DeathTest ending of the suite name makes googletest run it ahead of
  // suites without that ending.
  VN_COMPARER_CAPTURE("Bases/CopieBrevaneHebergee", FicheCopie, (TToleranceCapture{24, 0.002}));
}
}  // namespace
