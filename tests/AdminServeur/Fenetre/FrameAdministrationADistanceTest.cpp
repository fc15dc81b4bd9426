// The remote administration page on the headless window back end, over a managed server of the
// tests whose remote-administration service is a double: what a read shows (the enabled states,
// the hints and the red warnings), the switch and its refusals under their titles, the blocks
// added, edited and deleted, the defaults, the port entry, and a refresh pass while the block
// dialog is open.
#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

// The server's remote administration as a server keeps it: a switch refused with a reason keeps
// the administration off and gives the reason with its next reading.
class TAdministrationDistanceEssai : public TObjetInterfacable, public IServiceASAdministrationDistance
{
  VN_CLASSE(TAdministrationDistanceEssai, TObjetInterfacable, IServiceASAdministrationDistance)
public:
  void InitialiserParametres() override
  {
    Appels.push_back("InitialiserParametres");
    if (!RefusDefaut.empty())
      throw Exception(RefusDefaut);
    Parametres = {false, 49352};
    Blocs = {Bloc("127.0.0.0", 8), Bloc("192.168.0.0", 16)};
    Message.clear();
  }
  void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres, std::vector<TypeBlocIp>& ABlocs,
                                   std::string& AMessage) override
  {
    AParametres = Parametres;
    ABlocs = Blocs;
    AMessage = Message;
  }
  void SetParametresAdministration(bool AActiver, uint16_t APortTCP) override
  {
    Appels.push_back(std::string("SetParametresAdministration ") + (AActiver ? "oui " : "non ") + std::to_string(APortTCP));
    Parametres.PortTCP = APortTCP;
    if (!Refus.empty()) {
      Message = Refus;
      throw Exception(Refus);
    }
    Parametres.Activer = AActiver;
    Message.clear();
  }
  void AffecterBlocsIpAutorisees(std::vector<TypeBlocIp> ABlocs) override
  {
    Appels.push_back("AffecterBlocsIpAutorisees");
    Recus.push_back(ABlocs);
    if (!RefusBlocs.empty())
      throw Exception(RefusBlocs);
    Blocs = std::move(ABlocs);
  }

  TypeParametresAdministrationDistance Parametres{false, 49352};
  TypeBlocsIp Blocs;
  std::string Message;
  std::string Refus, RefusBlocs, RefusDefaut;
  std::vector<std::string> Appels;
  std::vector<TypeBlocsIp> Recus;
};

// The boxes with their titles: "kind|title|text".
class TMessagesTitresEssai : public TMessagesSimplesEssai
{
  VN_CLASSE(TMessagesTitresEssai, TMessagesSimplesEssai)
public:
  int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage, TControl*, bool,
                   bool, TypeEmpilement, TypeOptionsMessage) override
  {
    Textes.push_back(std::to_string(AGenre) + "|" + ATitre + "|" + ATexte);
    return 1;
  }
};

class FrameAdministrationADistance : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    FServeur->DefinirLocal(true);
    FAdaptateur = Creer<TGestionASAdministrationADistance>(FServeur.get());  // owned by the entity
    FServeur->FServices[IServiceASAdministrationDistance::IID] =
      IPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(FService.get()));
    // A test gone wrong must not hang in an entry: with nothing left to type, it is abandoned.
    Application->OnIdle = TIdleEvent(this, &FrameAdministrationADistance::Oisif);
  }
  void TearDown() override
  {
    Application->OnIdle = nullptr;
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    Application->ProcessMessages();
    FServeur = nullptr;
    FTraitements->Vider();
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // The page as its tab makes it, once the adapter has read the server.
  TFrameAdministrationADistance* Page()
  {
    FAdaptateur->Actualiser();
    FPage = dynamic_cast<TFrameAdministrationADistance*>(
      IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameAdministrationADistance>(FServeur.get()))->CreerFrame(FFiche));
    EXPECT_NE(nullptr, FPage);
    FPage->SetParent(FFiche);
    Application->ProcessMessages();
    return FPage;
  }
  void Oisif(TObject*, bool& AFini)
  {
    AFini = false;
    if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
      TSingletonGestionSaisies::SortirSiEnSaisie(true);
  }
  // Keys for the next in-place entry, posted before it starts, then Enter.
  void Taper(const std::string& ATexte)
  {
    for (char c : ATexte)
      PostMessage(FFiche->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
    PostMessage(FFiche->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  }
  int32_t LignesDeDonnees() const { return FPage->ListeBlocs()->RowCount() - FPage->ListeBlocs()->FixedRows(); }

  IPtr<TMessagesTitresEssai> FMessages{Creer<TMessagesTitresEssai>()};
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TAdministrationDistanceEssai> FService{Creer<TAdministrationDistanceEssai>()};
  IPtr<TServeurEssai> FServeur;
  TGestionASAdministrationADistance* FAdaptateur = nullptr;  // weak: the entity's
  TFrameAdministrationADistance* FPage = nullptr;
};

TEST_F(FrameAdministrationADistance, LaPageMontreLesTextesEtLesValeursDuServeur)
{
  FService->Parametres = {true, 49400};
  FService->Blocs = {Bloc("10.0.0.0", 8), Bloc("192.168.1.7", 32)};
  TFrameAdministrationADistance* p = Page();
  EXPECT_EQ("", p->PanelTitre()->GetCaption());
  EXPECT_EQ("Autoriser l'administration à distance", p->CaseAutoriser()->GetCaption());
  EXPECT_EQ(p->PanelTitre(), p->CaseAutoriser()->GetParent());
  EXPECT_EQ("Port d'administration TCP", p->LabelPort()->GetCaption());
  EXPECT_EQ("Paramètres de sécurité", p->LabelPolitique()->GetCaption());
  EXPECT_EQ("Valeurs par défaut", p->BoutonDefaut()->GetCaption());
  EXPECT_EQ("Définissez les blocs d'adresses IP autorisées à se connecter au serveur à distance :", p->LabelInfoSecurite()->GetCaption());
  EXPECT_EQ("Ajouter un bloc d'adresses IP", p->ListeBlocs()->GetLibelleCreationCourt());
  EXPECT_EQ(clRed, p->LabelAucuneAdresse()->GetFont().GetColor());
  EXPECT_EQ(clRed, p->LabelErreur()->GetFont().GetColor());
  EXPECT_EQ("", p->LabelExplicationBas()->GetCaption());
  EXPECT_EQ("Pour modifier cette valeur, veuillez cocher l'option \"Configurer l'administration\"", p->PanelPort()->GetHint());

  EXPECT_TRUE(p->CaseAutoriser()->GetChecked());
  EXPECT_EQ("49400", p->PanelPort()->GetCaption());
  EXPECT_EQ(2, LignesDeDonnees());
  EXPECT_EQ(std::vector<std::string>({"10.0.0.0/8", "192.168.1.7/32"}), p->Edition().NomsBlocsIp);
  // The hint and the drag text of the rows, nothing outside the blocks.
  TVnSkinListe* l = p->ListeBlocs();
  int32_t LLargeur = 0;
  EXPECT_EQ("Adresses IP de 10.0.0.0 à 10.255.255.255", l->SurAccederHint(l, 0, l->FixedRows(), "BlocIp", LLargeur));
  EXPECT_EQ("Uniquement l'adresse IP 192.168.1.7", l->SurAccederHint(l, 0, l->FixedRows() + 1, "BlocIp", LLargeur));
  EXPECT_EQ("", l->SurAccederHint(l, 0, l->FixedRows() - 1, "BlocIp", LLargeur));
  EXPECT_TRUE(l->SurForcerHint(l, l->FixedRows(), "BlocIp"));
  EXPECT_EQ("192.168.1.7/32", l->OnDragTitle(l, 0, l->FixedRows() + 1));
  EXPECT_EQ("", l->OnDragTitle(l, 0, l->FixedRows() + 2));
  EXPECT_TRUE(FService->Appels.empty()) << "a read sends nothing";
}

// What the switch and the blocks make of the controls.
TEST_F(FrameAdministrationADistance, LesEtatsSuiventLaCaseEtLesBlocs)
{
  struct TCas
  {
    bool Activer;
    bool AvecBlocs;
    bool Avertissement;
  };
  for (const TCas& c : {TCas{true, false, true}, TCas{true, true, false}, TCas{false, false, false}, TCas{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.Activer) + " " + std::to_string(c.AvecBlocs));
    FService->Parametres = {c.Activer, 49352};
    FService->Blocs = c.AvecBlocs ? TypeBlocsIp{Bloc("10.0.0.0", 8)} : TypeBlocsIp{};
    FAdaptateur->Actualiser();
    TFrameAdministrationADistance* p = FPage ? FPage : Page();
    p->Actualiser();
    EXPECT_EQ(c.Activer, p->CaseAutoriser()->GetChecked());
    EXPECT_EQ(c.Activer, p->PanelPort()->GetEnabled());
    EXPECT_EQ(c.Activer, p->ListeBlocs()->GetEnabled());
    EXPECT_EQ(c.Activer, p->BoutonDefaut()->GetEnabled());
    EXPECT_EQ(!c.Activer, p->PanelPort()->GetShowHint());
    EXPECT_EQ(c.Avertissement, p->LabelAucuneAdresse()->GetVisible());
    EXPECT_EQ(c.AvecBlocs ? 1 : 0, LignesDeDonnees());
  }
  EXPECT_TRUE(FService->Appels.empty());
}

TEST_F(FrameAdministrationADistance, CocherSansBlocAvertitEtDecocherDesactive)
{
  TFrameAdministrationADistance* p = Page();
  ASSERT_FALSE(p->LabelAucuneAdresse()->GetVisible());
  p->CaseAutoriser()->SetChecked(true);
  EXPECT_EQ(std::vector<std::string>({"SetParametresAdministration oui 49352"}), FService->Appels);
  EXPECT_TRUE(p->CaseAutoriser()->GetChecked());
  EXPECT_TRUE(p->LabelAucuneAdresse()->GetVisible());
  EXPECT_EQ("Vous n'avez défini aucun bloc d'adresses IP : personne n'est autorisé à se connecter au serveur à distance",
            p->LabelAucuneAdresse()->GetCaption());
  EXPECT_TRUE(p->PanelPort()->GetEnabled());
  EXPECT_FALSE(p->PanelPort()->GetShowHint());

  p->CaseAutoriser()->SetChecked(false);
  EXPECT_EQ("SetParametresAdministration non 49352", FService->Appels.back());
  EXPECT_FALSE(p->LabelAucuneAdresse()->GetVisible());
  EXPECT_FALSE(p->PanelPort()->GetEnabled());
  EXPECT_FALSE(p->ListeBlocs()->GetEnabled());
  EXPECT_FALSE(p->BoutonDefaut()->GetEnabled());
  EXPECT_TRUE(p->PanelPort()->GetShowHint());
  EXPECT_TRUE(FMessages->Textes.empty());
}

// A refused switch: the box under the title of what was asked, the box back as the server has
// it, its reason in red.
TEST_F(FrameAdministrationADistance, UnRefusSAfficheSousSonTitreEtLaPageReprendLeServeur)
{
  struct TCas
  {
    bool Active;
    const char* Titre;
  };
  for (const TCas& c : {TCas{false, "Impossible d'activer l'administration à distance"},
                        TCas{true, "Impossible de désactiver l'administration à distance"}}) {
    SCOPED_TRACE(c.Titre);
    FService->Parametres = {c.Active, 49352};
    FService->Blocs = {Bloc("10.0.0.0", 8)};
    FService->Message.clear();
    FService->Refus = "Le port TCP 49352 est déjà utilisé par un autre programme.";
    FMessages->Textes.clear();
    FAdaptateur->Actualiser();
    TFrameAdministrationADistance* p = FPage ? FPage : Page();
    p->Actualiser();
    ASSERT_FALSE(p->LabelErreur()->GetVisible());
    p->CaseAutoriser()->SetChecked(!c.Active);
    ASSERT_EQ(1u, FMessages->Textes.size());
    EXPECT_EQ(std::to_string(gmInformation) + "|" + c.Titre + "|" + FService->Refus, FMessages->Textes[0]);
    EXPECT_EQ(c.Active, p->CaseAutoriser()->GetChecked()) << "back to the server's state";
    EXPECT_TRUE(p->LabelErreur()->GetVisible());
    EXPECT_EQ(FService->Refus, p->LabelErreur()->GetCaption());
  }
  // Accepted at last: the reason goes.
  FService->Refus.clear();
  FPage->CaseAutoriser()->SetChecked(false);
  EXPECT_FALSE(FPage->LabelErreur()->GetVisible());
}

TEST_F(FrameAdministrationADistance, LesBlocsAjoutesModifiesOuSupprimesVontAuServeur)
{
  FService->Parametres = {true, 49352};
  FService->Blocs = {Bloc("10.0.0.0", 24)};
  TFrameAdministrationADistance* p = Page();
  TVnSkinListe* l = p->ListeBlocs();
  // The creation row opens the dialog empty; the new block joins the server's list.
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    EXPECT_EQ("", f->ChampAdresseBloc()->GetCaption());
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "10.0.1.0");
    f->ChoisirMasque(8);
    Cliquer(f->BtnOk());
  });
  p->EditerBloc(l->FixedRows() - 1);
  ASSERT_EQ(1u, FService->Recus.size());
  EXPECT_EQ(TypeBlocsIp({Bloc("10.0.0.0", 23)}), FService->Recus.back());
  EXPECT_EQ(1, LignesDeDonnees());
  // A block row opens its block; cancelling sends nothing.
  PendantDialogueModal<TFicheAjoutePlageIP>([](TFicheAjoutePlageIP* f) {
    EXPECT_EQ("10.0.0.0", f->ChampAdresseBloc()->GetCaption());
    Cliquer(f->BtnAnnuler());
  });
  p->EditerBloc(l->FixedRows());
  EXPECT_EQ(1u, FService->Recus.size());
  // Deleting the last block sends an empty list; the warning follows.
  l->Grille()->SelectionnerLigneSeule(TListCoord::Create(0, l->FixedRows()));
  p->ListesSurSuppression(l);
  ASSERT_EQ(2u, FService->Recus.size());
  EXPECT_TRUE(FService->Recus.back().empty());
  EXPECT_EQ(0, LignesDeDonnees());
  EXPECT_TRUE(l->GetSelection().begin() == l->GetSelection().end());
  EXPECT_TRUE(p->LabelAucuneAdresse()->GetVisible());
  // Nothing selected: nothing to delete, nothing sent.
  p->ListesSurSuppression(l);
  EXPECT_EQ(2u, FService->Recus.size());
}

// A list the server refuses: the refusal goes on to the application, the page shows the
// server's blocks again.
TEST_F(FrameAdministrationADistance, UnRefusDesBlocsRemontreCeuxDuServeur)
{
  FService->Parametres = {true, 49352};
  FService->Blocs = {Bloc("10.0.0.0", 8), Bloc("192.168.0.0", 16)};
  FService->RefusBlocs = "Un bloc d'adresses IP autorisées est invalide.";
  TFrameAdministrationADistance* p = Page();
  TVnSkinListe* l = p->ListeBlocs();
  l->Grille()->SelectionnerLigneSeule(TListCoord::Create(0, l->FixedRows()));
  try {
    p->ListesSurSuppression(l);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(FService->RefusBlocs, E.Message);
  }
  EXPECT_EQ(2, LignesDeDonnees());
  EXPECT_EQ(std::vector<std::string>({"10.0.0.0/8", "192.168.0.0/16"}), p->Edition().NomsBlocsIp);
}

// A refresh pass while the dialog is open leaves the list it edits alone: the row it was opened
// on is still the block it shows.
TEST_F(FrameAdministrationADistance, UneActualisationPendantLeDialogueAttendSaFin)
{
  FService->Parametres = {true, 49352};
  FService->Blocs = {Bloc("10.0.0.0", 8), Bloc("192.168.0.0", 16)};
  TFrameAdministrationADistance* p = Page();
  PendantDialogueModal<TFicheAjoutePlageIP>([&](TFicheAjoutePlageIP* f) {
    EXPECT_EQ("192.168.0.0", f->ChampAdresseBloc()->GetCaption());
    // Another console left the server with one block meanwhile.
    FService->Blocs = {Bloc("10.0.0.0", 8)};
    FAdaptateur->Actualiser();
    p->Actualiser();
    f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "172.16.0.0");
    f->ChoisirMasque(12);
    Cliquer(f->BtnOk());
  });
  p->EditerBloc(p->ListeBlocs()->FixedRows() + 1);
  ASSERT_EQ(1u, FService->Recus.size());
  EXPECT_EQ(TypeBlocsIp({Bloc("10.0.0.0", 8), Bloc("172.16.0.0", 20)}), FService->Recus.back());
  EXPECT_EQ(2, LignesDeDonnees());
}

TEST_F(FrameAdministrationADistance, LesValeursParDefautEtLeurRefus)
{
  FService->Parametres = {true, 50000};
  FService->Blocs = {Bloc("10.0.0.0", 8)};
  TFrameAdministrationADistance* p = Page();
  Cliquer(p->BoutonDefaut());
  EXPECT_EQ(std::vector<std::string>({"InitialiserParametres"}), FService->Appels);
  EXPECT_FALSE(p->CaseAutoriser()->GetChecked());
  EXPECT_EQ("49352", p->PanelPort()->GetCaption());
  EXPECT_EQ(std::vector<std::string>({"127.0.0.0/8", "192.168.0.0/16"}), p->Edition().NomsBlocsIp);
  EXPECT_TRUE(FMessages->Textes.empty());

  FService->Parametres = {true, 50000};
  FService->RefusDefaut = "Accès refusé.";
  FAdaptateur->Actualiser();
  p->Actualiser();
  p->btnDefautClick(p->BoutonDefaut());
  ASSERT_EQ(1u, FMessages->Textes.size());
  EXPECT_EQ(std::to_string(gmInformation) + "||Accès refusé.", FMessages->Textes[0]);
  EXPECT_EQ("50000", p->PanelPort()->GetCaption());
}

TEST_F(FrameAdministrationADistance, LePortSaisiVaAuServeurAvecLaCase)
{
  FService->Parametres = {true, 49352};
  TFrameAdministrationADistance* p = Page();
  // Blanks are dropped.
  Taper("50 001");
  p->VnPanelEditPortClick(p->PanelPort());
  EXPECT_EQ(std::vector<std::string>({"SetParametresAdministration oui 50001"}), FService->Appels);
  EXPECT_EQ("50001", p->PanelPort()->GetCaption());
  EXPECT_TRUE(FMessages->Textes.empty());
  // A refused number sends nothing; its reason is shown.
  Taper("0");
  p->VnPanelEditPortClick(p->PanelPort());
  EXPECT_EQ(1u, FService->Appels.size());
  ASSERT_EQ(1u, FMessages->Textes.size());
  EXPECT_NE(std::string::npos, FMessages->Textes[0].find("0 n'est pas un numéro de port valide.")) << FMessages->Textes[0];
  // A reserved port is taken, after its warning.
  Taper("443");
  p->VnPanelEditPortClick(p->PanelPort());
  EXPECT_EQ("SetParametresAdministration oui 443", FService->Appels.back());
  ASSERT_EQ(2u, FMessages->Textes.size());
  EXPECT_NE(std::string::npos, FMessages->Textes[1].find("443 est un numéro de port TCP réservé.")) << FMessages->Textes[1];
  // The box unticked: no entry opens.
  p->CaseAutoriser()->SetChecked(false);
  FService->Appels.clear();
  p->VnPanelEditPortClick(p->PanelPort());
  EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
  EXPECT_TRUE(FService->Appels.empty());
}

// Without the server's service the page shows the adapter's values and sends nothing.
TEST_F(FrameAdministrationADistance, SansLeServiceRienNePart)
{
  FService->Parametres = {true, 49352};
  FService->Blocs = {Bloc("10.0.0.0", 8)};
  TFrameAdministrationADistance* p = Page();
  FServeur->FServices.clear();
  p->CaseAutoriser()->SetChecked(false);
  EXPECT_TRUE(p->CaseAutoriser()->GetChecked()) << "the adapter's state";
  TVnSkinListe* l = p->ListeBlocs();
  l->Grille()->SelectionnerLigneSeule(TListCoord::Create(0, l->FixedRows()));
  p->ListesSurSuppression(l);
  Cliquer(p->BoutonDefaut());
  EXPECT_TRUE(FService->Appels.empty());
  EXPECT_TRUE(FMessages->Textes.empty());
}
}  // namespace
