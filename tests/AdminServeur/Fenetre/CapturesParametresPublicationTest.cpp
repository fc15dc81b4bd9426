// The look of the publication page in a real window: UDP on, UDP off (its fields greyed), and a
// TCP activation error (red group title, the error beside the address, the retry button).
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
class TConfCaptureEssai : public TObjetInterfacable, public IServiceASConfCommunication
{
  VN_CLASSE(TConfCaptureEssai, TObjetInterfacable, IServiceASConfCommunication)
public:
  void GetInfos(TypeParametresConfCommunication& AParametres, TypeEtatActivationCommunication& AEtat) override
  {
    AParametres = FParametres;
    AEtat.ActifTcp = FParametres.ErreurActivationTCP.empty();
  }
  void SetActiverUDP(bool) override {}
  void SetPortUDP(uint16_t) override {}
  void SetAdresseGroupeMulticast(std::vector<uint8_t>) override {}
  void SetPortTCP(uint16_t, const TypeContexteDepublication&) override {}
  void SetIPv6(bool, const TypeContexteDepublication&) override {}
  void SetAdresseEcoute(std::vector<uint8_t>, const TypeContexteDepublication&) override {}
  TypeParametresConfCommunication FParametres;
};

// The page of a local server in a plain form placed away from the screen's centre, where the X
// server's pointer rests. The child process ends with the drawing: the server is left to it.
HWND PageDansFiche(bool AUDP, const std::string& AErreurTCP)
{
  auto* LTraitements = Creer<TTraitementsDifferesEssai>();
  LTraitements->_AddRef();
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements), ApplicationAdministrationEssai(), false,
                                        "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  LServeur->DefinirLocal(true);
  auto* LConf = Creer<TConfCaptureEssai>();
  LConf->FParametres.NomMachineAvecDomaine = "serveur.college.local";
  LConf->FParametres.PortTCP = 49300;
  LConf->FParametres.ErreurActivationTCP = AErreurTCP;
  LConf->FParametres.ActiverUDP = AUDP;
  LConf->FParametres.PortUDP = 49301;
  LConf->FParametres.AdresseGroupeMulticast = {0xff, 0x0e, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
  LServeur->FServices[IServiceASConfCommunication::IID] = IPtr<IInterface>(static_cast<IServiceASConfCommunication*>(LConf));
  auto* LAdaptateur = Creer<TGestionASConfCommunication>(LServeur, "Changement de port");
  LAdaptateur->Actualiser();

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Paramètres de publication");
  f->SetBounds(40, 40, 680, 470);
  auto* LPage = Creer<TFrameParametresPublicationServeurHalvec>(f, LServeur);
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesParametresPublicationDeathTest, UDPActive)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresPublicationUDP", []() -> HWND { return PageDansFiche(true, ""); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesParametresPublicationDeathTest, UDPDesactiveeGrisee)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresPublicationSansUDP", []() -> HWND { return PageDansFiche(false, ""); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesParametresPublicationDeathTest, ErreurActivationTCP)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresPublicationErreurTCP",
    []() -> HWND { return PageDansFiche(true, "Le port 49300 est déjà utilisé par une autre application."); },
    (TToleranceCapture{24, 0.002}));
}
