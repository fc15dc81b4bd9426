// The backups and archives page of a managed server on the headless window back end, over a test
// server: the settings adapter re-read by the refresh passes only while the page lives, the
// annex-file kinds of the row and of the timetable product's server, the backups list opened
// with the console product's display, and a server without the file services.
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The server's settings adapter, counting the readings.
class TArchivageCompteEssai : public TGestionASArchivageEtSauvegarde
{
  VN_CLASSE(TArchivageCompteEssai, TGestionASArchivageEtSauvegarde)
public:
  using TGestionASArchivageEtSauvegarde::TGestionASArchivageEtSauvegarde;
  // The count goes up before the inherited reading runs, so a reading that raises would still be
  // counted.
  void Actualiser() override
  {
    ++Lectures;
    TGestionASArchivageEtSauvegarde::Actualiser();
  }
  int Lectures = 0;
};

// The base's annex kinds as the server narrows them: attached documents and photos only.
class TInfosFichiersEssai : public TObjetInterfacable, public IServiceInfosFichiersServeur
{
  VN_CLASSE(TInfosFichiersEssai, TObjetInterfacable, IServiceInfosFichiersServeur)
public:
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier&, const std::string&, TypesExisteCptr& ACptr) override { ACptr = {}; }
  void SupprimerFichier(const std::string&) override {}
  bool DateHeureDerniereModifFichier(const std::string&, TDateTime&) override { return false; }
  bool TailleFichier(const std::string&, int64_t&) override { return false; }
  std::string NomExecutable() override { return {}; }
  std::string NomCompletBaseEnMemoire() override { return {}; }
  bool ChangerDeSnapshotEnService(const std::string&, bool, bool) override { return false; }
  void ChangerBaseServeurEnService(const std::string&, const std::string&, const TypesActionAFaireAvant&) override {}
  void CreerEtChargerBaseVideServeurEnService(const std::string&, const TypeParametresGrilleNouvelleBase&) override {}
  std::string CarteIdentiteBaseEnMemoire() override { return {}; }
  // Returns the part of A that lies in {FAA_Photos, FAA_DocumentsJoints}: a row of photos,
  // attached documents and QCM comes back without the QCM. The call is counted too, so a test can
  // tell a server that was asked from a row that merely passed through unchanged.
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(const TypeFichiersAnnexesArchives& A) override
  {
    ++Demandes;
    TypeFichiersAnnexesArchives L;
    for (TypeFichierAnnexeArchive f : {FAA_Photos, FAA_DocumentsJoints})
      if (A.Contient(f))
        L.Inclure(f);
    return L;
  }
  void ArchiverManuellement() override {}
  int Demandes = 0;
};

class TRechercheEssai : public TObjetInterfacable, public IServiceRechercheSauvegardeArchivage
{
  VN_CLASSE(TRechercheEssai, TObjetInterfacable, IServiceRechercheSauvegardeArchivage)
public:
  void GetListeBases(const std::vector<std::string>&, const std::vector<TBooleen>&, std::vector<std::string>&, std::vector<int32_t>&,
                     std::vector<double>&) override
  {}
  bool GetInfosBase(const std::string&, const std::string&, std::string&) override { return false; }
};

// The page with the list's opening recorded instead of shown.
class TPageSauvegardesEssai : public TFrameGestionArchivageSauvegardeAS
{
  VN_CLASSE(TPageSauvegardesEssai, TFrameGestionArchivageSauvegardeAS)
public:
  using TFrameGestionArchivageSauvegardeAS::TFrameGestionArchivageSauvegardeAS;
  // One recorded opening. The pointers are raw and own nothing; they serve only to compare
  // identities while the fixture still holds the objects.
  struct TOuverture
  {
    IGestionExploitationArchive* Exploitation;
    IServiceInfosFichiersServeur* Fichiers;
    IServiceRechercheSauvegardeArchivage* Recherche;
    TypeOptionsRestauration Options;
    TypeModeAffichageListeRestauration Mode;
  };
  std::vector<TOuverture> Ouvertures;

protected:
  // Takes the place of the real display, so a click on the restore button ends here with the
  // arguments the page worked out. The IASUtilFichier argument is not recorded.
  void MontrerListeSauvegardes(const IPtr<IGestionExploitationArchive>& AExploitation, const IPtr<IServiceInfosFichiersServeur>& AFichiers,
                               const IPtr<IServiceRechercheSauvegardeArchivage>& ARecherche, const IPtr<IASUtilFichier>&,
                               TypeOptionsRestauration AOptions, TypeModeAffichageListeRestauration AMode) override
  {
    Ouvertures.push_back({AExploitation.get(), AFichiers.get(), ARecherche.get(), AOptions, AMode});
  }
};

// Each test gets a fresh server with two file services and two adapters attached, but no page: the
// test makes the page itself through Page(), after choosing the console's product if that matters.
class FrameGestionArchivageSauvegardeAS : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // The services are keyed by interface identifier, which lets a test withdraw just one of them
    // by erasing its key.
    FServeur->FServices[IServiceInfosFichiersServeur::IID] = IPtr<IInterface>(static_cast<IServiceInfosFichiersServeur*>(FFichiers.get()));
    FServeur->FServices[IServiceRechercheSauvegardeArchivage::IID] =
      IPtr<IInterface>(static_cast<IServiceRechercheSauvegardeArchivage*>(FRecherche.get()));
    FAdaptateur = Creer<TArchivageCompteEssai>(FServeur.get());  // owned by the entity
    FExploitation = Creer<TGestionASExploitationArchive>(FServeur.get());
    // Refreshing is switched on once both adapters are attached, so a count that stays at 0 comes
    // from the absence of a page and not from an idle refresh service.
    FServeur->ActiverActualisation(true);
  }
  // The page goes before the server it was built on. The test leaves FPage non-null when a fatal
  // assertion cuts it short, and this is where such a page is freed.
  void TearDown() override
  {
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    // The console identity sits in a process-wide dictionary; left there, it would change the
    // product seen by the following tests.
    DefinirProduitConsole(std::nullopt);
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  // Replaces the console's identity, or leaves none when AProduit is empty. The old one is removed
  // first because the loops call this once per case. TearDown also calls it after tests that
  // registered nothing, so the removal has to accept an absent entry.
  void DefinirProduitConsole(std::optional<TypeProduitVarneth> AProduit)
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    if (AProduit)
      TSingletonDictionnaireExtensions::AjouterExtensions(
        {IInformationApplication::IID},
        IPtr<IInterface>(static_cast<IInformationApplication*>(Creer<TInformationApplication>(
          "CONSOLE", *AProduit, GAI_AdminServeurDonnees, TypeVersion{2026, 1, 0, 1}, win64, FRANCE, seAucune))));
  }
  // Overwrites FPage without freeing the previous page, so a test that needs several pages frees
  // each one and clears FPage before the next call.
  TPageSauvegardesEssai* Page(TypeFichiersAnnexesArchives AFichiers = {})
  {
    FPage = Creer<TPageSauvegardesEssai>(FFiche, FServeur.get(), AFichiers);
    FPage->SetParent(FFiche);
    return FPage;
  }
  void Passage() { FServeur->GetServiceActualisation()->Actualiser(true); }

  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TInfosFichiersEssai> FFichiers{Creer<TInfosFichiersEssai>()};
  IPtr<TRechercheEssai> FRecherche{Creer<TRechercheEssai>()};
  IPtr<TServeurEssai> FServeur;
  TArchivageCompteEssai* FAdaptateur = nullptr;  // weak: the entity's
  TGestionASExploitationArchive* FExploitation = nullptr;  // weak: the entity's
  TPageSauvegardesEssai* FPage = nullptr;
};
}  // namespace

// Bit n of the number stands for the kind of ordinal n, and zero gives the empty set.
TEST(FichiersAnnexesDOptions, LeBitNEstLeGenreDOrdinalN)
{
  EXPECT_EQ(TypeFichiersAnnexesArchives{}, FichiersAnnexesDOptions(0));
  // The product's row: 153 = 1 + 8 + 16 + 128.
  EXPECT_EQ((TypeFichiersAnnexesArchives{FAA_Photos, FAA_EnvoiDocumentArchive, FAA_DocumentsJoints, FAA_QCM}),
            FichiersAnnexesDOptions(153));
  // Bit 16 is the last one with a kind. Bit 17 is dropped without an error, so a number with
  // higher bits still converts.
  EXPECT_EQ(TypeFichiersAnnexesArchives{FAA_ImagePageEtablissement}, FichiersAnnexesDOptions(1 << 16));
  EXPECT_EQ(TypeFichiersAnnexesArchives{}, FichiersAnnexesDOptions(1 << 17)) << "beyond the last kind";
}

TEST_F(FrameGestionArchivageSauvegardeAS, LAdaptateurNEstReluQueTantQueLaPageExiste)
{
  // The adapter has existed since SetUp, yet the pass leaves it alone: it is the page that brings
  // it into the refresh.
  Passage();
  EXPECT_EQ(0, FAdaptateur->Lectures) << "no page: not refreshed";
  Page();
  EXPECT_EQ(1, FAdaptateur->Lectures) << "read as the page is made";
  Passage();
  EXPECT_EQ(2, FAdaptateur->Lectures);
  // Freeing the page must take the adapter out of the passes again; otherwise the next pass would
  // raise the count to 3.
  FPage->Free();
  FPage = nullptr;
  Passage();
  EXPECT_EQ(2, FAdaptateur->Lectures);
}

// The server is consulted only when two conditions meet: the console's product is PVN_KLT and the
// row holds FAA_DocumentsJoints. Then {photos, attached documents, QCM} shrinks to {photos,
// attached documents}. In the other cases the row is proposed as it stands, QCM included, with no
// request.
TEST_F(FrameGestionArchivageSauvegardeAS, LesGenresAnnexesDuProduitEmploiDuTempsViennentDuServeur)
{
  struct TCas
  {
    const char* Nom;
    std::optional<TypeProduitVarneth> Produit;
    TypeFichiersAnnexesArchives Ligne;
    TypeFichiersAnnexesArchives Proposes;
    int Demandes;
  };
  const TypeFichiersAnnexesArchives LAvecJoints{FAA_Photos, FAA_DocumentsJoints, FAA_QCM}, LSansJoints{FAA_Photos, FAA_QCM};
  for (const TCas& c :
       {TCas{"emploi du temps", PVN_KLT, LAvecJoints, {FAA_Photos, FAA_DocumentsJoints}, 1},
        TCas{"emploi du temps sans documents joints", PVN_KLT, LSansJoints, LSansJoints, 0},
        TCas{"vie scolaire", PVN_BREVANE, LAvecJoints, LAvecJoints, 0}, TCas{"sans identité", std::nullopt, LAvecJoints, LAvecJoints, 0}}) {
    SCOPED_TRACE(c.Nom);
    DefinirProduitConsole(c.Produit);
    // The service double is shared by the cases, so its counter restarts for each one.
    FFichiers->Demandes = 0;
    TPageSauvegardesEssai* p = Page(c.Ligne);
    EXPECT_EQ(c.Proposes, p->GetFichiersAnnexesProposes());
    // The expected count covers both the making of the page and the getter above: one request at
    // most for the two.
    EXPECT_EQ(c.Demandes, FFichiers->Demandes);
    FPage->Free();
    FPage = nullptr;
  }
}

// Two products have a display mode of their own; the others tried, and a console without identity,
// fall back to MALR_BVKlt.
TEST_F(FrameGestionArchivageSauvegardeAS, LaListeDesSauvegardesSeMontreSelonLeProduitDeLaConsole)
{
  struct TCas
  {
    std::optional<TypeProduitVarneth> Produit;
    TypeModeAffichageListeRestauration Mode;
  };
  for (const TCas& c : {TCas{PVN_KLT, MALR_Klt}, TCas{PVN_BREVANEJNV, MALR_BJ}, TCas{PVN_BREVANE, MALR_BVKlt},
                        TCas{PVN_CONSOLEBREVANE, MALR_BVKlt}, TCas{std::nullopt, MALR_BVKlt}}) {
    SCOPED_TRACE(c.Produit ? static_cast<int>(*c.Produit) : -1);
    DefinirProduitConsole(c.Produit);
    TPageSauvegardesEssai* p = Page();
    p->BtnRestaurerBase()->Click();
    // Fatal on purpose: the next line indexes the first opening.
    ASSERT_EQ(1u, p->Ouvertures.size());
    const TPageSauvegardesEssai::TOuverture& o = p->Ouvertures[0];
    EXPECT_EQ(c.Mode, o.Mode);
    // Checked against the constant and then against 4, so that changing the constant's value is
    // noticed as well.
    EXPECT_EQ(OptionsRestaurationMettreEnService, o.Options);
    EXPECT_EQ(4, o.Options);
    // The page was given only the server, so it must have found the attached adapter by itself.
    EXPECT_EQ(static_cast<IGestionExploitationArchive*>(FExploitation), o.Exploitation);
    EXPECT_EQ(static_cast<IServiceInfosFichiersServeur*>(FFichiers.get()), o.Fichiers);
    EXPECT_EQ(static_cast<IServiceRechercheSauvegardeArchivage*>(FRecherche.get()), o.Recherche);
    FPage->Free();
    FPage = nullptr;
  }
}

// Each service is withdrawn in turn while the other stays, which shows that either absence alone
// is enough to stop the opening.
TEST_F(FrameGestionArchivageSauvegardeAS, SansServicesDeFichiersLeClicLeve)
{
  for (const TGUID& LService : {IServiceInfosFichiersServeur::IID, IServiceRechercheSauvegardeArchivage::IID}) {
    SCOPED_TRACE(LService.Texte());
    // The copy keeps hold of the service while its entry is erased, ready to be put back.
    auto LSauve = FServeur->FServices[LService];
    FServeur->FServices.erase(LService);
    TPageSauvegardesEssai* p = Page();
    try {
      // The handler is called directly, so what it raises arrives in this try block. The null
      // sender means it cannot rely on knowing the button.
      p->BtnRestaurerBaseClick(nullptr);
      FAIL() << "opened";
    } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
      // rfind from position 0 is a prefix test; the rest of the message is free to vary.
      EXPECT_EQ(0u, E.Message.rfind("Service non recensé", 0)) << E.Message;
    }
    EXPECT_TRUE(p->Ouvertures.empty());
    // Without this, the second turn would run with both services absent and prove nothing about
    // the second one.
    FServeur->FServices[LService] = LSauve;
    FPage->Free();
    FPage = nullptr;
  }
}
