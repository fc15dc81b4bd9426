// The "Informations sur la base" dialog and what it reads of a managed server: the one call made
// to describe the base, the seventeen answers, the picture and version chosen for the base's
// product, the comment sent on closing only when it changed and may be changed, a refused
// comment that keeps the dialog open, the tabs of the console's product and the frames that other
// parts contribute.
#include "AdminServeur/Application/FicheAProposBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/AfficheurJournalAProposBase.h"
#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"
#include "AdminServeur/Application/FrameDonneesQuantitatives.h"
#include "AdminServeur/Application/GestionAProposBaseAS.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/AdminServeur/Application/AProposBaseEssai.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The frames of the last operations and of the time grid, as the database-files part will make
// them: a panel filling its place, named after the frame; the titles given are kept.
class TInstanciateurFramesEssai : public TObjetInterfacable, public IInstanciateurFramesAProposBase
{
  // Keeps what it reads from the data at the moment a frame is asked for. The tests can then check
  // the title, the operation count and the working days that reached the factory without building
  // real frames.
  VN_CLASSE(TInstanciateurFramesEssai, TObjetInterfacable, IInstanciateurFramesAProposBase)
public:
  TControl* CreerFrameInformationBase(TComponent* AOwner, TWinControl* AParent, const std::string& ATitre,
                                      const IPtr<IGestionAProposBaseHlv>& ADonnees) override
  {
    FTitres.push_back(ATitre);
    FNombresOperations.push_back(ADonnees->GetNombreOperations());
    return Panneau(AOwner, AParent, "FrameHlvInformationBase");
  }
  TControl* CreerFrameStructureGrille(TComponent* AOwner, TWinControl* AParent, const IPtr<IGestionAProposBaseHlv>& ADonnees) override
  {
    FJoursOuvres.push_back(ADonnees->GetInfoParametresGrille().JoursOuvres);
    return Panneau(AOwner, AParent, "FrameInfoStructureGrille");
  }
  std::vector<std::string> FTitres, FJoursOuvres;
  std::vector<int32_t> FNombresOperations;

private:
  static TControl* Panneau(TComponent* AOwner, TWinControl* AParent, const char* ANom)
  {
    // The panel belongs to AOwner, which frees it, so nothing is kept here. The name matters: the
    // tests tell one frame from the other by reading the name of the place's first control.
    auto* p = Creer<TVnSkinPanel>(AOwner);
    p->SetName(ANom);
    p->SetAlign(alClient);
    p->SetParent(AParent);
    return p;
  }
};

class TAfficheurJournalEssai : public TObjetInterfacable, public IAfficheurJournalAProposBase
{
  // Stands in for the display of the event log and records the title and the source instead of
  // opening a window, so a click on the button returns at once and can be checked afterwards.
  VN_CLASSE(TAfficheurJournalEssai, TObjetInterfacable, IAfficheurJournalAProposBase)
public:
  void AfficherJournal(TComponent*, const std::string& ATitre, const IPtr<IInterface>& ASource, const IPtr<IInformationApplication>&,
                       const IPtr<ISessionsClientsHttp>&, const IPtr<IAttente>&) override
  {
    FTitres.push_back(ATitre);
    FSources.push_back(ASource);
  }
  std::vector<std::string> FTitres;
  std::vector<IPtr<IInterface>> FSources;
};

// The adapter of a server whose connected user has the rights of the test.
class TGestionAProposBaseDroitsEssai : public TGestionAProposBaseAS
{
  VN_CLASSE(TGestionAProposBaseDroitsEssai, TGestionAProposBaseAS)
public:
  // The rights are a bit mask given by the test. The rest of the adapter is the real one and still
  // reads the server in the base constructor, so the service double must be ready before this
  // object is made.
  TGestionAProposBaseDroitsEssai(TGestionServeurAdministre* AServeur, uint32_t ADroits) : TGestionAProposBaseAS(AServeur), FDroits(ADroits)
  {}
  // Builds a new rights object from the mask at each call, where the plain adapter over this
  // server double answers null.
  IPtr<IDroitAdministrationServeur> GetDroitsUtilisateur() override
  {
    return IPtr<IDroitAdministrationServeur>(Creer<TDroitAdministrationServeur>(FDroits));
  }

private:
  uint32_t FDroits;
};

TEventBase Operation(bool AAutomatique, const char* ALibelle, const char* ADate, const char* AApplication, TypeProduitVarneth AProduit,
                     TypeGenreApplicationVarne AGenre)
{
  TEventBase E;
  E.OperationAutomatique = AAutomatique;
  E.StrLibelle = ALibelle;
  E.StrDate = ADate;
  E.StrApplicationInfo = AApplication;
  E.Produit = AProduit;
  E.Genre = AGenre;
  return E;
}

class AProposBase : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // The dialog places itself at the centre of the main form (poMainFormCenter), so the fixture's
    // form takes that role before any dialog is opened.
    Application->SetMainForm(FFiche);
    // The dialog looks for this factory while it is being initialised, so it is registered before
    // any test calls Ouvrir. The cast fixes which interface of the object goes into the
    // dictionary.
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateurFramesAProposBase::IID},
                                                        IPtr<IInterface>(static_cast<IInstanciateurFramesAProposBase*>(FFrames.get())));
  }
  void TearDown() override
  {
    // The dictionary is shared by the whole program, so an entry left here would be found by the
    // tests that follow. The dialog is freed and the main form detached before the base class ends
    // its own part, so nothing of this test is still tied to FFiche by then.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurFramesAProposBase::IID);
    if (FDialogue)
      FDialogue->Free();
    FDialogue = nullptr;
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  IPtr<TServiceBaseHalvecEssai> Service() const { return FServeur.Service; }
  // The dialog of a console of AProduit over the server's base.
  TFicheAProposBase* Ouvrir(TypeProduitVarneth AProduit, const IPtr<IGestionAProposBaseHlv>& ADonnees = nullptr,
                            const IPtr<IInterface>& ASourceJournal = nullptr, TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees)
  {
    // The console is kept so that a test can ask the same object for the version text it expects
    // to find in the dialog.
    FConsole = ConsoleAProposBaseEssai(AProduit, AGenre);
    // Without data of its own, a test gets an adapter built here, and that constructor reads the
    // server. Whatever a test changes in Service() must therefore be set before Ouvrir, or the
    // dialog shows the former answers.
    IPtr<IGestionAProposBaseHlv> LDonnees =
      ADonnees ? ADonnees : IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get()));
    IPtr<IFournisseurDonneesQuantitativesBaseHlv> LQuantites(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(FServeur.Serveur.get()));
    // FDialogue remembers one dialog. A test that opens a second one frees the first and clears
    // the pointer beforehand, because TearDown frees just the one stored here.
    FDialogue = Creer<TFicheAProposBase>(FFiche);
    FDialogue->Initialiser(FConsole, LDonnees, LQuantites, ASourceJournal, nullptr, nullptr);
    return FDialogue;
  }

  // The .bvn extension counts: it decides the picture whenever the product read from the file does
  // not.
  TServeurAProposBaseEssai FServeur{"/srv/donnees/Lycée Varne 2026.bvn"};
  // The fixture holds its own reference besides that of the dictionary, so the records stay
  // readable, and the object can be registered again, after a test has taken the entry out.
  IPtr<TInstanciateurFramesEssai> FFrames{Creer<TInstanciateurFramesEssai>()};
  IPtr<IInformationApplication> FConsole;
  TFicheAProposBase* FDialogue = nullptr;
};
}  // namespace

TEST_F(AProposBase, LeServeurNEstAppeleQuUneFoisEtLesDixSeptReponsesEnViennent)
{
  // Operations are numbered from 1 in the order of this list: "Sauvegarde automatique" is number
  // 1, "Import" number 2, "Mise à jour" number 3. The service is filled first, since the adapter
  // reads it when built.
  Service()->FOperations = {
    Operation(true, "Sauvegarde automatique", "11/03/2026", "Serveur BREVANE 2026", PVN_BREVANE, GAI_ServeurDonnees),
    Operation(false, "Import", "12/03/2026", "Inconnue", PVN_NONASSIGNE, GAI_Client),
    Operation(false, "Mise à jour", "13/03/2026", "Client", PVN_KLT, GAI_Indefini)};
  Service()->FGrille.JoursOuvres = "lundi, mardi";
  Service()->FGrille.SequencesParJour = 9;
  IPtr<IGestionAProposBaseHlv> LDonnees(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get()));
  // The count is already 1 before any getter has been called, which shows that the constructor
  // makes the call. The same count at the end of the test shows that the getters answer from what
  // was stored.
  EXPECT_EQ(Service()->FAppelsInfos, 1);

  EXPECT_EQ(LDonnees->GetIdentifiantBase(), "");
  EXPECT_EQ(LDonnees->GetIdentificateurBase(), 0);
  bool LDroit = false;
  EXPECT_EQ(LDonnees->GetCommentaire(LDroit), "Base de l'année");
  EXPECT_TRUE(LDroit);
  EXPECT_EQ(LDonnees->GetVersionFichier(), (TypeVersion{2026, 0x100, 3}));
  EXPECT_EQ(LDonnees->GetProduitFichier(), PVN_BREVANE);
  EXPECT_EQ(LDonnees->GetInfoParametresGrille().JoursOuvres, "lundi, mardi");
  EXPECT_EQ(LDonnees->GetInfoParametresGrille().SequencesParJour, 9u);
  // No session on the double: no rights.
  EXPECT_FALSE(LDonnees->GetDroitsUtilisateur());
  // True asks for the full path, false for the file name alone.
  EXPECT_EQ(LDonnees->GetNomBase(true), "/srv/donnees/Lycée Varne 2026.bvn");
  EXPECT_EQ(LDonnees->GetNomBase(false), "Lycée Varne 2026.bvn");
  std::string LTaille, LDate;
  TDateTime LDateModification = 0;
  LDonnees->GetInfosFichier(LTaille, LDate, LDateModification);
  EXPECT_EQ(LTaille, "1 234 Ko");
  EXPECT_EQ(LDate, "12/03/2026 à 17:45");
  // A TDateTime counts days from 30/12/1899: 46093 is 12/03/2026, and 0.74 of a day is 17.76
  // hours, or 17:45:36. The number thus agrees with the text checked just above.
  EXPECT_DOUBLE_EQ(LDateModification, 46093.74);
  EXPECT_EQ(LDonnees->GetNombreOperations(), 3);
  EXPECT_EQ(LDonnees->GetComplementOperations(), 0);
  EXPECT_TRUE(LDonnees->GetOperationAutomatique(1));
  EXPECT_FALSE(LDonnees->GetOperationAutomatique(2));
  EXPECT_EQ(LDonnees->GetLibelleOperation(1), "Sauvegarde automatique");
  EXPECT_EQ(LDonnees->GetDateOperation(2), "12/03/2026");
  EXPECT_EQ(LDonnees->GetApplicationOperation(3), "Client");
  // Known only with a product and a defined kind.
  const std::vector<std::tuple<int32_t, bool, TypeProduitVarneth, TypeGenreApplicationVarne>> CCas{
    {1, true, PVN_BREVANE, GAI_ServeurDonnees}, {2, false, PVN_NONASSIGNE, GAI_Client}, {3, false, PVN_KLT, GAI_Indefini}};
  for (const auto& [LNumero, LConnue, LProduitAttendu, LGenreAttendu] : CCas) {
    // The starting values are ones that no case expects. The call must therefore write both
    // outputs even when it returns false, as for number 2, which gives back PVN_NONASSIGNE with
    // GAI_Client.
    TypeProduitVarneth LProduit = PVN_QX;
    TypeGenreApplicationVarne LGenre = GAI_Relais;
    EXPECT_EQ(LDonnees->GetProduitEtGenreOperation(LNumero, LProduit, LGenre), LConnue) << LNumero;
    EXPECT_EQ(LProduit, LProduitAttendu);
    EXPECT_EQ(LGenre, LGenreAttendu);
  }
  // With three operations the valid numbers run from 1 to 3, so 0 and 4 are the nearest values
  // outside and -1 checks the negative side.
  for (int32_t LHors : {0, 4, -1})
    EXPECT_THROW((void)LDonnees->GetLibelleOperation(LHors), EArgumentOutOfRangeException) << LHors;
  // Reading again never calls the server.
  (void)LDonnees->GetCommentaire(LDroit);
  EXPECT_EQ(Service()->FAppelsInfos, 1);
}

TEST_F(AProposBase, LeCommentaireNEstEnvoyeQueQuandIlChange)
{
  IPtr<IGestionAProposBaseHlv> LDonnees(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get()));
  // This is the text the server already gave, so the adapter compares, finds no change and sends
  // nothing.
  LDonnees->ModifierCommentaire("Base de l'année");
  EXPECT_TRUE(Service()->FCommentairesEnvoyes.empty());
  LDonnees->ModifierCommentaire("Nouvelle année");
  // The first sending succeeded and its text became the adapter's current comment, so the second
  // call finds no difference and the list below holds a single entry.
  LDonnees->ModifierCommentaire("Nouvelle année");
  EXPECT_EQ(Service()->FCommentairesEnvoyes, std::vector<std::string>{"Nouvelle année"});
  // A refused text is raised and not kept: sent again on the next try.
  Service()->FRefusCommentaire = "Base en lecture seule";
  EXPECT_THROW(LDonnees->ModifierCommentaire("Refusé"), Exception);
  bool LDroit = false;
  // After the refusal the adapter still gives the last text that was accepted. This is also why
  // the next call with "Refusé" counts as a change and goes out again.
  EXPECT_EQ(LDonnees->GetCommentaire(LDroit), "Nouvelle année");
  EXPECT_THROW(LDonnees->ModifierCommentaire("Refusé"), Exception);
  // The double records a text before refusing it: one accepted and two refused make three.
  EXPECT_EQ(Service()->FCommentairesEnvoyes.size(), 3u);
}

TEST_F(AProposBase, UnServeurSansLeServiceOuQuiRefuseNeDonneRien)
{
  Service()->FRefusInfos = "Aucune base en service";
  // The refusal comes out of the constructor, so a caller never holds an adapter without answers
  // and has to be ready for an exception when making one.
  EXPECT_THROW(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get()), Exception);
  // The service is now taken out of the server altogether, which is a different failure from a
  // refusal. The try block serves to read the message, and FAIL() is reached if the constructor
  // returns normally.
  FServeur.Serveur->FServices.erase(IServiceASFichierBaseHalvec::IID);
  try {
    IPtr<IGestionAProposBaseHlv> LDonnees(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get()));
    FAIL();
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("Service non recensé"), std::string::npos) << E.Message;
  }
}

TEST(ImageAProposBase, LeProduitDuFichierPuisLExtensionPuisLaConsole)
{
  struct TCas
  {
    TypeProduitVarneth Fichier, Console;
    const char* Nom;
    const char* Image;
    TypeProduitVarneth Affichage;
  };
  // Three steps are tried in order, and the first that gives a known product wins. A file product
  // equal to the console's does not stop at the first step: with Brevane on both sides,
  // "C:\Bases.bvn\Lycee.Klt" goes on to the extension and gives Klt. The folder's ".bvn" is
  // ignored and the case of ".Klt" does not matter. PVN_BREVANEJNV has a picture at the first step
  // but none at the last, where the console's product is still the one displayed.
  const TCas CCas[] = {
    // Another product of the family than the console's: that product.
    {PVN_KLT, PVN_BREVANE, "Lycee.bvn", "AProposBaseKlt", PVN_KLT},
    {PVN_BREVANE, PVN_KLT, "Lycee.klt", "AProposBaseBV", PVN_BREVANE},
    {PVN_BREVANEJNV, PVN_BREVANE, "Lycee.bvn", "AProposBaseBVJnv", PVN_BREVANEJNV},
    // Then the extension, case ignored, of the name alone.
    {PVN_QX, PVN_BREVANE, "Lycee.BVN", "AProposBaseBV", PVN_BREVANE},
    {PVN_BREVANE, PVN_BREVANE, "C:\\Bases.bvn\\Lycee.Klt", "AProposBaseKlt", PVN_KLT},
    {PVN_NONASSIGNE, PVN_KLT, "/d/Lycee.bvn", "AProposBaseBV", PVN_BREVANE},
    // Then the console's product.
    {PVN_BREVANE, PVN_BREVANE, "/d/Lycee.dat", "AProposBaseBV", PVN_BREVANE},
    {PVN_QX, PVN_KLT, "/d.klt/Lycee", "AProposBaseKlt", PVN_KLT},
    {PVN_BREVANEJNV, PVN_BREVANEJNV, "Lycee.dat", "", PVN_BREVANEJNV},
    {PVN_QX, PVN_QX, "Lycee.dat", "", PVN_QX},
  };
  for (const TCas& c : CCas) {
    // Neither starting value is expected by a case, so both outputs must be written each time.
    // This counts most for the cases without a picture, where the name has to be emptied rather
    // than left alone.
    std::string LImage = "?";
    TypeProduitVarneth LAffichage = PVN_HALVEC;
    ChoisirImageAProposBase(c.Fichier, c.Console, c.Nom, LImage, LAffichage);
    EXPECT_EQ(LImage, c.Image) << c.Nom;
    EXPECT_EQ(LAffichage, c.Affichage) << c.Nom;
  }
}

TEST_F(AProposBase, UneBaseKltDansLaConsoleBrevaneMontreLImageEtLaVersionKlt)
{
  // The file name still ends in .bvn, so the Klt picture can come from the product alone: it ranks
  // before the extension.
  Service()->FProduit = PVN_KLT;
  TFicheAProposBase* f = Ouvrir(PVN_BREVANE);
  EXPECT_EQ(f->GetCaption(), "A Propos de la base Lycée Varne 2026.bvn");
  EXPECT_EQ(f->GetNomImage(), "AProposBaseKlt");
  EXPECT_EQ(f->GetProduitAffichage(), PVN_KLT);
  EXPECT_TRUE(f->Img1()->GetVisible());
  const TypeVersion LVersion{2026, 0x100, 3};
  // The expected text comes from the Brevane console, asked to name the Klt product. The later
  // comparison with the console's own wording shows that the two differ, so the label check cannot
  // pass with the wrong product.
  const std::string LTexteKlt = FConsole->LibelleVersionProduit(LVersion, 4, 0, PVN_KLT, GAI_AdminServeurDonnees);
  EXPECT_EQ(f->LabelValeurVersion()->GetCaption(), LTexteKlt);
  EXPECT_NE(LTexteKlt, FConsole->LibelleVersionDe(LVersion, 4, 0));
  EXPECT_EQ(f->LabelBase()->GetCaption(), "Base :");
  EXPECT_EQ(f->LabelValeurBase()->GetCaption(), "Lycée Varne 2026.bvn");
  EXPECT_EQ(f->LabelDate()->GetCaption(), "Dernière modification :");
  EXPECT_EQ(f->LabelValeurDate()->GetCaption(), "12/03/2026 à 17:45");
  EXPECT_EQ(f->LabelEmplacement()->GetCaption(), "Emplacement :");
  // The location is the folder without the file name and without a closing separator. The hint
  // carries the same path.
  EXPECT_EQ(f->LabelValeurEmplacement()->GetCaption(), "/srv/donnees");
  EXPECT_EQ(f->LabelValeurEmplacement()->GetHint(), "/srv/donnees");
  EXPECT_EQ(f->LabelTaille()->GetCaption(), "Taille du fichier :");
  EXPECT_EQ(f->LabelValeurTaille()->GetCaption(), "1 234 Ko");
  EXPECT_EQ(f->LabelTitreCommentaire()->GetCaption(), "Commentaire sur la base");
  EXPECT_EQ(f->BtnFermer()->GetCaption(), "Fermer");
  EXPECT_EQ(f->TabDernieresOperations()->GetCaption(), "Dernières opérations");
  EXPECT_EQ(f->TabDonnees()->GetCaption(), "Données principales");
  EXPECT_EQ(f->TabStructureGrille()->GetCaption(), "Structure de la grille");
  // The dialog opens on the last operations, whatever the picture chosen.
  EXPECT_EQ(f->PageControlBase()->GetActivePage(), f->TabDernieresOperations());
}

TEST_F(AProposBase, UnFichierBvnDUnAutreProduitMontreLImageBrevaneEtLaVersionDeLaConsole)
{
  // PVN_QX gives no picture of its own, so the choice falls to the .bvn extension, and a Klt
  // console shows Brevane. The version is worded by the console for the product displayed, not for
  // its own.
  Service()->FProduit = PVN_QX;
  TFicheAProposBase* f = Ouvrir(PVN_KLT);
  EXPECT_EQ(f->GetNomImage(), "AProposBaseBV");
  EXPECT_EQ(f->GetProduitAffichage(), PVN_BREVANE);
  EXPECT_TRUE(f->Img1()->GetVisible());
  EXPECT_EQ(f->LabelValeurVersion()->GetCaption(),
            FConsole->LibelleVersionProduit(TypeVersion{2026, 0x100, 3}, 4, 0, PVN_BREVANE, GAI_AdminServeurDonnees));
  // A console of none of the family's products over a base it cannot name: no picture.
  FDialogue->Free();
  FDialogue = nullptr;
  FServeur.ServiceBase->FInfos.NomFichier = "/srv/donnees/Lycée.dat";
  // The file name belongs to the other service double. The refresh makes the managed server take
  // up the new name before the next dialog asks for it.
  FServeur.Serveur->Get_<TGestionASFichierBase>()->Actualiser();
  f = Ouvrir(PVN_QX);
  EXPECT_EQ(f->GetNomImage(), "");
  EXPECT_FALSE(f->Img1()->GetVisible());
  // When the choice ends on the console's own product, the version text is the console's ordinary
  // one.
  EXPECT_EQ(f->LabelValeurVersion()->GetCaption(), FConsole->LibelleVersionDe(TypeVersion{2026, 0x100, 3}, 4, 0));
}

TEST_F(AProposBase, LeCommentaireInchangeOuNonModifiableNEstJamaisEnvoye)
{
  TFicheAProposBase* f = Ouvrir(PVN_BREVANE);
  EXPECT_EQ(f->MemoCommentaire()->GetTexte(), "Base de l'année");
  EXPECT_EQ(f->MemoCommentaire()->GetMaxLength(), 255);
  EXPECT_TRUE(f->MemoCommentaire()->GetEnabled());
  // Closing goes through the button because its click is what compares the memo with the comment
  // received, sends it if needed and sets the modal result.
  f->BtnFermer()->Click();
  EXPECT_EQ(f->GetModalResult(), mrOk);
  EXPECT_TRUE(Service()->FCommentairesEnvoyes.empty());

  // Without the right the memo is off, and a text put there all the same is not sent.
  f->Free();
  // f and FDialogue are the same object. Leaving the pointer set would make TearDown free it a
  // second time if the next opening did not complete.
  FDialogue = nullptr;
  Service()->FDroitDeModifier = false;
  f = Ouvrir(PVN_BREVANE);
  EXPECT_FALSE(f->MemoCommentaire()->GetEnabled());
  // Setting the text by code gets past the disabled memo. That nothing is sent shows that the
  // right is looked at again on closing and does not rest on the state of the control.
  f->MemoCommentaire()->SetTexte("Autre texte");
  f->BtnFermer()->Click();
  EXPECT_EQ(f->GetModalResult(), mrOk);
  EXPECT_TRUE(Service()->FCommentairesEnvoyes.empty());
}

TEST_F(AProposBase, UnCommentaireRefuseLaisseLeDialogueOuvertAvecLeTexteTape)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  // The registration lasts as long as this object. Being declared after LMessages, it is destroyed
  // first, so the receiver outlives it.
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  Service()->FRefusCommentaire = "La base est en lecture seule sur le serveur";
  TFicheAProposBase* f = Ouvrir(PVN_BREVANE);
  f->MemoCommentaire()->SetTexte("Commentaire de juin");
  f->BtnFermer()->Click();
  // A modal form stays open while its result is mrNone. The click must therefore leave that value
  // after a refusal, and leave the memo alone so the user's text is not lost.
  EXPECT_EQ(f->GetModalResult(), mrNone);
  EXPECT_EQ(f->MemoCommentaire()->GetTexte(), "Commentaire de juin");
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  EXPECT_NE(LMessages->Textes[0].find("La base est en lecture seule sur le serveur"), std::string::npos) << LMessages->Textes[0];
  // The recorded message starts with its kind as a number, followed by '|'. The part before the
  // bar is compared with gmAvertissement: a refusal is told as a warning.
  EXPECT_EQ(LMessages->Textes[0].substr(0, LMessages->Textes[0].find('|')), std::to_string(gmAvertissement));
  // The server takes it at the second try: sent again, the dialog closes.
  Service()->FRefusCommentaire.clear();
  f->BtnFermer()->Click();
  EXPECT_EQ(f->GetModalResult(), mrOk);
  // The text appears twice because the double also records the refused try. The second sending
  // happens because the adapter did not keep the refused text and still sees a change.
  EXPECT_EQ(Service()->FCommentairesEnvoyes, (std::vector<std::string>{"Commentaire de juin", "Commentaire de juin"}));
  EXPECT_EQ(Service()->FCommentaire, "Commentaire de juin");
}

TEST_F(AProposBase, LesOngletsSuiventLeProduitDeLaConsoleEtLesFramesInscrites)
{
  // One operation, one working day and one quantity are set before opening. The first two come
  // back through the records of the frame factory, which shows that the dialog hands it its own
  // data.
  Service()->FOperations = {Operation(false, "Import", "12/03/2026", "Client", PVN_BREVANE, GAI_Client)};
  Service()->FGrille.JoursOuvres = "lundi";
  Service()->FQuantites[DQ_Matieres] = 12;
  TFicheAProposBase* f = Ouvrir(PVN_BREVANE);
  EXPECT_TRUE(f->TabDonnees()->GetTabVisible());
  // An assertion that stops the test, since the lines below go through this pointer.
  ASSERT_NE(f->FrameDonnees(), nullptr);
  EXPECT_EQ(f->FrameDonnees()->GetParent(), f->PanelRecapitulatif());
  // Brevane: the resources and the product's own data.
  EXPECT_EQ(f->FrameDonnees()->Listes().size(), 2u);
  EXPECT_EQ(FFrames->FTitres, std::vector<std::string>{"Dernières opérations réalisées"});
  EXPECT_EQ(FFrames->FNombresOperations, std::vector<int32_t>{1});
  EXPECT_EQ(FFrames->FJoursOuvres, std::vector<std::string>{"lundi"});
  ASSERT_EQ(f->PanelHistorique()->ControlCount(), 1);
  EXPECT_EQ(f->PanelHistorique()->Controls(0)->GetName(), "FrameHlvInformationBase");
  ASSERT_EQ(f->PanelStructureBase()->ControlCount(), 1);
  EXPECT_EQ(f->PanelStructureBase()->Controls(0)->GetName(), "FrameInfoStructureGrille");
  // Initialised again, the dialog makes them anew rather than beside the first ones.
  f->Initialiser(FConsole, IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseAS>(FServeur.Serveur.get())), nullptr, nullptr, nullptr,
                 nullptr);
  EXPECT_EQ(f->PanelHistorique()->ControlCount(), 1);
  EXPECT_EQ(f->PanelStructureBase()->ControlCount(), 1);
  EXPECT_EQ(f->PanelRecapitulatif()->ControlCount(), 1);

  // Junvel hides the main data; without frames registered their places stay empty.
  f->Free();
  FDialogue = nullptr;
  // The entry goes before the dialog is opened, because the factory is looked up during
  // initialisation. The tabs themselves do not depend on it: the one for the last operations stays
  // visible over an empty panel.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurFramesAProposBase::IID);
  f = Ouvrir(PVN_BREVANEJNV);
  EXPECT_FALSE(f->TabDonnees()->GetTabVisible());
  EXPECT_TRUE(f->TabDernieresOperations()->GetTabVisible());
  EXPECT_EQ(f->PanelHistorique()->ControlCount(), 0);
  EXPECT_EQ(f->PanelStructureBase()->ControlCount(), 0);
  EXPECT_EQ(f->PageControlBase()->GetActivePage(), f->TabDernieresOperations());
  // TearDown removes this entry, so the test puts it back and leaves the dictionary as SetUp had
  // made it.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateurFramesAProposBase::IID},
                                                      IPtr<IInterface>(static_cast<IInstanciateurFramesAProposBase*>(FFrames.get())));
}

TEST_F(AProposBase, LeJournalNEstOffertQuAvecUneSourceAUnClientQuiEnALeDroit)
{
  IPtr<TAfficheurJournalEssai> LJournal(Creer<TAfficheurJournalEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IAfficheurJournalAProposBase::IID},
                                                      IPtr<IInterface>(static_cast<IAfficheurJournalAProposBase*>(LJournal.get())));
  IPtr<IInterface> LSource(Creer<TObjetInterfacable>());
  struct TCas
  {
    bool Source;
    TypeProduitVarneth Produit;
    TypeGenreApplicationVarne Genre;
    uint32_t Droits;
    bool Visible;
  };
  // The button needs a source, a console of kind GAI_Client, one of the three products Brevane,
  // Klt or Jnv, and the lowest bit of the rights. A mask of 1 is enough, while 14, binary 1110,
  // has three other bits and still hides it.
  const TCas CCas[] = {
    {false, PVN_BREVANE, GAI_Client, 15, false},  // the console gives no source
    {true, PVN_BREVANE, GAI_Client, 15, true},
    {true, PVN_KLT, GAI_Client, 1, true},
    {true, PVN_BREVANEJNV, GAI_Client, 1, true},
    {true, PVN_QX, GAI_Client, 15, false},
    {true, PVN_BREVANE, GAI_AdminServeurDonnees, 15, false},
    {true, PVN_BREVANE, GAI_Client, 14, false},
  };
  for (const TCas& c : CCas) {
    // Each round needs a new dialog, as the product, the kind and the rights are given at opening.
    // On the first round there is none to free.
    if (FDialogue)
      FDialogue->Free();
    FDialogue = nullptr;
    TFicheAProposBase* f =
      Ouvrir(c.Produit, IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseDroitsEssai>(FServeur.Serveur.get(), c.Droits)),
             c.Source ? LSource : nullptr, c.Genre);
    EXPECT_EQ(f->BtnConsulterJournal()->GetVisible(), c.Visible) << c.Produit << " " << c.Genre << " " << c.Droits;
  }
  FDialogue->Free();
  FDialogue = nullptr;
  TFicheAProposBase* f = Ouvrir(
    PVN_BREVANE, IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseDroitsEssai>(FServeur.Serveur.get(), 15)), LSource, GAI_Client);
  EXPECT_EQ(f->BtnConsulterJournal()->GetCaption(), "Consulter le journal des opérations");
  f->BtnConsulterJournal()->Click();
  EXPECT_EQ(LJournal->FTitres, std::vector<std::string>{"Journal des opérations de la base"});
  // The display must receive the very object given to the dialog, not another one that wraps it.
  EXPECT_EQ(LJournal->FSources[0], LSource);
  // TearDown takes out the frame factory alone, so an entry added by a test is removed by that
  // test.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAfficheurJournalAProposBase::IID);
}

// The console's own display: the general journal dialog over the dialog's source, every category.
TEST_F(AProposBase, LeBoutonDuJournalOuvreLaBoiteGeneraleSurLaSource)
{
  // Here the real display is registered instead of the recording one, so the click opens an actual
  // modal dialog.
  TSingletonDictionnaireExtensions::AjouterExtensions({IAfficheurJournalAProposBase::IID}, CreerAfficheurJournalAProposBase());
  IPtr<TSourceJournalEssai> LSource(Creer<TSourceJournalEssai>());
  LSource->Pages[0] = ::Page(Evenement("<CATEGORIE>HIST</CATEGORIE>", "0", "Base ouverte", "2026-12-01T10:00:00.000Z"), false);
  TFicheAProposBase* f =
    Ouvrir(PVN_BREVANE, IPtr<IGestionAProposBaseHlv>(Creer<TGestionAProposBaseDroitsEssai>(FServeur.Serveur.get(), 15)),
           IPtr<IInterface>(static_cast<ISourceJournalEvenements*>(LSource.get())), GAI_Client);
  bool LVue = false;
  // The callback is set before the click, because the click does not return until the modal dialog
  // has closed. An ASSERT inside it leaves the callback alone, not the test.
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* b) {
    LVue = true;
    EXPECT_EQ(b->GetCaption(), "Journal des opérations de la base");
    EXPECT_NE(b->Bouton(VnBFermer), nullptr);
    auto* LFrame = dynamic_cast<TFrameJournalDesEvenements*>(b->Controle());
    ASSERT_NE(LFrame, nullptr);
    EXPECT_EQ(LFrame->Source().get(), static_cast<ISourceJournalEvenements*>(LSource.get()));
    EXPECT_TRUE(LFrame->Table()->Categories().empty()) << "every category";
    EXPECT_EQ(LFrame->Table()->NombreEvenementsAffiches(), 1);
  });
  f->BtnConsulterJournal()->Click();
  // Without this check, a dialog that never appeared would skip the expectations of the callback
  // and the test would still pass.
  EXPECT_TRUE(LVue);
  TSingletonDictionnaireExtensions::SupprimerExtension(IAfficheurJournalAProposBase::IID);
}

TEST_F(AProposBase, LaDispositionAuPremierAffichage)
{
  TFicheAProposBase* f = Ouvrir(PVN_BREVANE);
  f->Show();
  // Positions and sizes are read once the form is shown and its waiting messages have been
  // handled.
  Application->ProcessMessages();
  EXPECT_GE(f->ClientWidth(), 400);
  EXPECT_GE(f->ClientHeight(), 450);
  EXPECT_EQ(f->Img1()->GetLeft(), 10);
  // There is a margin of 10 on either side of the picture: one 100 wide would put the panel at
  // 120. The panel then reaches to 10 from the right edge, so its width follows that of the
  // picture.
  EXPECT_EQ(f->PanelInfosBase()->GetLeft(), f->Img1()->GetLeft() + f->Img1()->GetWidth() + 10);
  EXPECT_EQ(f->PanelInfosBase()->GetLeft() + f->PanelInfosBase()->GetWidth(), f->PanelHaut()->GetWidth() - 10);
  // The lists fit in their page, side by side.
  f->PageControlBase()->SetActivePage(f->TabDonnees());
  Application->ProcessMessages();
  EXPECT_GE(f->TabDonnees()->GetWidth(), f->FrameDonnees()->LargeurTotale());
  // An empty collection would let the loop below pass without comparing anything.
  ASSERT_FALSE(f->FrameDonnees()->Listes().empty());
  for (TListeSelec* LListe : f->FrameDonnees()->Listes())
    EXPECT_GE(LListe->GetHeight(), f->FrameDonnees()->GetHauteurMax());
  // The window can be resized by its border but has no maximise button.
  EXPECT_EQ(f->GetBorderIcons(), (TBorderIcons{biSystemMenu, biMinimize}));
  EXPECT_EQ(f->GetBorderStyle(), bsSizeable);
  EXPECT_EQ(f->GetPosition(), poMainFormCenter);
  EXPECT_TRUE(f->GetKeyPreview());
  f->Hide();

  // Without a picture the information starts at the margin.
  FDialogue->Free();
  FDialogue = nullptr;
  FServeur.ServiceBase->FInfos.NomFichier = "/srv/donnees/Lycée.dat";
  FServeur.Serveur->Get_<TGestionASFichierBase>()->Actualiser();
  // Neither the product, nor the .dat extension, nor the console now leads to a picture. The panel
  // is then expected at 10, with no room kept for the hidden one.
  Service()->FProduit = PVN_QX;
  f = Ouvrir(PVN_QX);
  f->Show();
  Application->ProcessMessages();
  EXPECT_FALSE(f->Img1()->GetVisible());
  EXPECT_EQ(f->PanelInfosBase()->GetLeft(), 10);
  f->Hide();
}

TEST_F(AProposBase, LOuvertureMontreLeDialogueModalEtTaitLesEchecs)
{
  // The server describes its base: the dialog shows, modal, then is freed.
  bool LVu = false;
  // Set before the call below, which runs the modal loop and returns after the dialog has closed.
  // The click is what ends that loop; the comment being unchanged, nothing is sent on the way.
  PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) {
    LVu = true;
    EXPECT_EQ(f->LabelValeurBase()->GetCaption(), "Lycée Varne 2026.bvn");
    f->BtnFermer()->Click();
  });
  EXPECT_TRUE(AfficherAProposBase(FFiche, ConsoleAProposBaseEssai(PVN_BREVANE), FServeur.Serveur.get(), nullptr, nullptr));
  EXPECT_TRUE(LVu);
  Application->ProcessMessages();
  // Either call refused: nothing shows.
  for (std::string TServiceBaseHalvecEssai::*LRefus : {&TServiceBaseHalvecEssai::FRefusInfos, &TServiceBaseHalvecEssai::FRefusQuantites}) {
    (*Service()).*LRefus = "Aucune base en service";
    // LRefus points to one of the two refusal texts of the double. It is set for this call and
    // emptied after it, so the second round meets a server that describes its base but refuses the
    // quantities. In both rounds the failure comes back as false, not as an exception.
    EXPECT_FALSE(AfficherAProposBase(FFiche, ConsoleAProposBaseEssai(PVN_BREVANE), FServeur.Serveur.get(), nullptr, nullptr));
    (*Service()).*LRefus = "";
  }
  // No server at all gives the same answer as a refusal.
  EXPECT_FALSE(AfficherAProposBase(FFiche, ConsoleAProposBaseEssai(PVN_BREVANE), nullptr, nullptr, nullptr));
}
