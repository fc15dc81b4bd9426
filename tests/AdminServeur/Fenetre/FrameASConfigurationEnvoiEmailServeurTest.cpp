// The mail-sending page of a managed server on the headless window back end, over a test server
// whose SMTP service is the mail tests' double: the options by right, the refresh list, the
// in-service hook, the previous accounts forced with Shift and Ctrl, and a server without the
// SMTP service.
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"

#include <gtest/gtest.h>

#include <string>

#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Securite/Droits.h"
#include "tests/AdminServeur/Messagerie/ServiceConfigurationSMTPEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Only the first right varies; the others are granted throughout, so a difference in the result
// can come from bit 0 alone.
class TDroitEssai : public TObjetInterfacable, public IDroitAdministrationServeur
{
  VN_CLASSE(TDroitEssai, TObjetInterfacable, IDroitAdministrationServeur)
public:
  explicit TDroitEssai(bool ABit0) : FBit0(ABit0) {}
  bool DroitBit0() override { return FBit0; }
  bool DroitBit1() override { return true; }
  bool DroitBit2() override { return true; }
  bool DroitBit3() override { return true; }
  bool DroitBit4() override { return true; }
  bool FBit0;
};

// Publishing and unpublishing do nothing here. The state is the Publie flag, which a test sets
// itself before having the adapter read it.
class TPublicationEssai : public TObjetInterfacable, public IServiceASPublicationData
{
  VN_CLASSE(TPublicationEssai, TObjetInterfacable, IServiceASPublicationData)
public:
  bool GetEstPublie() override { return Publie; }
  void Publier(TypeContextePublication) override {}
  void Depublier(TypeContexteDepublication) override {}
  bool Publie = false;
};

class FrameASConfigurationEnvoiEmailServeur : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // Services are looked up by interface identifier. Each double is first cast to the service
    // interface it stands for, so that the stored IInterface is the one belonging to that
    // interface. Erasing an entry is enough to make a server without that service.
    FServeur->FServices[IServiceConfigurationSMTPServeur::IID] =
      IPtr<IInterface>(static_cast<IServiceConfigurationSMTPServeur*>(FSmtp.get()));
    FServeur->FServices[IServiceASPublicationData::IID] = IPtr<IInterface>(static_cast<IServiceASPublicationData*>(FPublication.get()));
    FAdaptateurPublication = Creer<TGestionASPublicationData>(FServeur.get());  // owned by the entity
  }
  void TearDown() override
  {
    // The page goes before the server whose refresh list it is on. The pointer may already be
    // null, since several tests free the page themselves to watch what follows.
    if (FPage)
      FPage->Free();
    FPage = nullptr;
    // Key states are recorded outside the fixture. They are released here so that a test stopped
    // while keys are down does not affect the next page created.
    NoterEtatTouche(VK_SHIFT, false);
    NoterEtatTouche(VK_CONTROL, false);
    NoterEtatTouche(VK_MENU, false);
    FServeur = nullptr;
    FTraitements->Vider();
    FichePrincipaleEssai::TearDown();
  }
  TFrameASConfigurationEnvoiEmailServeur* Page()
  {
    // The page is made through its factory, with the form as owner. The factory is a temporary
    // released at the end of this statement, so the page must be able to live without it.
    FPage = dynamic_cast<TFrameASConfigurationEnvoiEmailServeur*>(
      IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv>(FServeur.get(), nullptr, nullptr))
        ->CreerFrame(FFiche));
    EXPECT_NE(nullptr, FPage);
    FPage->SetParent(FFiche);
    return FPage;
  }

  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServiceConfigurationSMTPEssai> FSmtp{Creer<TServiceConfigurationSMTPEssai>()};
  IPtr<TPublicationEssai> FPublication{Creer<TPublicationEssai>()};
  IPtr<TServeurEssai> FServeur;
  TGestionASPublicationData* FAdaptateurPublication = nullptr;  // weak: the entity's
  TFrameASConfigurationEnvoiEmailServeur* FPage = nullptr;
};
}  // namespace

TEST(OptionsEnvoiEmailServeurAS, LesArchivesDemandentLAutorisationEtLeDroit)
{
  struct TCas
  {
    const char* Nom;
    bool Autorisee;
    IPtr<IDroitAdministrationServeur> Droit;
    uint8_t Options;
  };
  const IPtr<IDroitAdministrationServeur> LAvec(Creer<TDroitEssai>(true)), LSans(Creer<TDroitEssai>(false));
  // Archives need both the authorisation and bit 0 of the right. A null right counts as a refusal
  // and not as an absence of restriction, while the two other options are present in each row.
  for (const TCas& c : {TCas{"autorisées, avec le droit", true, LAvec, CfgEnvoiImmediat | CfgAvecTitre | CfgAvecArchives},
                        TCas{"autorisées, droit refusé", true, LSans, CfgEnvoiImmediat | CfgAvecTitre},
                        TCas{"autorisées, sans droit", true, nullptr, CfgEnvoiImmediat | CfgAvecTitre},
                        TCas{"non autorisées, avec le droit", false, LAvec, CfgEnvoiImmediat | CfgAvecTitre}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Options, OptionsEnvoiEmailServeurAS(c.Autorisee, c.Droit));
  }
}

TEST_F(FrameASConfigurationEnvoiEmailServeur, LaPageRelitLeServeurAChaquePassageTantQuElleExiste)
{
  TFrameASConfigurationEnvoiEmailServeur* p = Page();
  EXPECT_EQ(FServeur.get(), p->Serveur());
  // The test server has no session: no right, no archive sections.
  EXPECT_EQ(CfgEnvoiImmediat | CfgAvecTitre, p->Options());
  // The count is kept as a baseline because the number of reads at creation is not part of the
  // contract; what matters is that each later step raises it or leaves it alone.
  const int LLectures = FSmtp->Lectures;
  EXPECT_GT(LLectures, 0) << "read at creation";
  FServeur->ActiverActualisation(true);
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_GT(FSmtp->Lectures, LLectures);
  FPage->Free();
  FPage = nullptr;
  const int LApres = FSmtp->Lectures;
  // The server goes on refreshing after the page is freed. An unchanged count shows that the page
  // took itself off the list; had it stayed there, the refresh would call a destroyed object.
  FServeur->GetServiceActualisation()->Actualiser(false);
  EXPECT_EQ(LApres, FSmtp->Lectures) << "out of the list once gone";
}

TEST_F(FrameASConfigurationEnvoiEmailServeur, LesComptesPrecedentsSontBloquesQuandLeServeurEstEnService)
{
  struct TCas
  {
    bool Connecte, Publie, Bloque;
  };
  TFrameASConfigurationEnvoiEmailServeur* p = Page();
  // Recovery of the previous accounts is blocked only when the server is both connected and
  // published. A server that is published but not connected, as in the third row, leaves it
  // available.
  for (const TCas& c : {TCas{true, true, true}, TCas{true, false, false}, TCas{false, true, false}, TCas{false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.Connecte) + " " + std::to_string(c.Publie));
    FServeur->FConnecte = c.Connecte;
    (void)FServeur->GetEtat();
    FPublication->Publie = c.Publie;
    // Setting the flag changes nothing for the page by itself: the adapter has to read the
    // publication service again. In the same way, GetEtat() above is what makes the new connection
    // value count.
    FAdaptateurPublication->Actualiser();
    EXPECT_EQ(c.Bloque, p->RecuperationComptesPrecedentsBloquee());
  }
}

TEST_F(FrameASConfigurationEnvoiEmailServeur, ShiftEtCtrlTenusMontrentToujoursLesComptesPrecedents)
{
  struct TCas
  {
    const char* Nom;
    std::vector<WPARAM> Touches;
    bool Montre;
  };
  FSmtp->BEEVide = false;  // otherwise shown anyway
  // Shift and Ctrl are both required, and Alt held as well does not cancel them. Ctrl alone is not
  // enough.
  for (const TCas& c : {TCas{"aucune", {}, false}, TCas{"Shift et Ctrl", {VK_SHIFT, VK_CONTROL}, true},
                        TCas{"Shift, Ctrl et Alt", {VK_SHIFT, VK_CONTROL, VK_MENU}, true}, TCas{"Ctrl seul", {VK_CONTROL}, false}}) {
    SCOPED_TRACE(c.Nom);
    for (WPARAM t : c.Touches)
      NoterEtatTouche(t, true);
    TFrameASConfigurationEnvoiEmailServeur* p = Page();
    // The keys are released before the reload, so a visible panel shows that the page noted them
    // when it was created and keeps that choice. Reading the keys during the reload would find
    // them up.
    for (WPARAM t : c.Touches)
      NoterEtatTouche(t, false);
    p->Recharger();
    EXPECT_EQ(c.Montre, p->PanelComptesPrecedents->GetVisible());
    FPage->Free();
    FPage = nullptr;
  }
}

TEST_F(FrameASConfigurationEnvoiEmailServeur, SansServiceSmtpLaPageNeSeCreePas)
{
  // The service is removed before the factory is built. The factory itself can still be made; it
  // is CreerFrame that throws, so no half-built page is returned.
  FServeur->FServices.erase(IServiceConfigurationSMTPServeur::IID);
  IPtr<IInstanciateurFrameAS> LInstanciateur(Creer<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv>(FServeur.get(), nullptr, nullptr));
  try {
    (void)LInstanciateur->CreerFrame(FFiche);
    FAIL() << "created";
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix: the result is 0 when the message begins with the text and npos otherwise.
    EXPECT_EQ(0u, E.Message.rfind("Service non recensé", 0)) << E.Message;
  }
}
