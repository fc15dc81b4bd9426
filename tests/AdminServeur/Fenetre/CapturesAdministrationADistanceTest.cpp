// The look of the remote administration page in a real window: switched on with its blocks and
// the server's red reason for a port it could not listen on; switched on without any block,
// with the red warning that nobody may connect.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/FrameAS_AdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

class TAdministrationDistanceCapture : public TObjetInterfacable, public IServiceASAdministrationDistance
{
  VN_CLASSE(TAdministrationDistanceCapture, TObjetInterfacable, IServiceASAdministrationDistance)
public:
  void InitialiserParametres() override {}
  void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres, std::vector<TypeBlocIp>& ABlocs,
                                   std::string& AMessage) override
  {
    AParametres = {true, 49352};
    ABlocs = Blocs;
    AMessage = Message;
  }
  void SetParametresAdministration(bool, uint16_t) override {}
  void AffecterBlocsIpAutorisees(std::vector<TypeBlocIp>) override {}
  TypeBlocsIp Blocs;
  std::string Message;
};

// The child process ends without freeing: the server and its service stay for the drawing.
HWND PageDansFiche(TypeBlocsIp ABlocs, std::string AMessage)
{
  auto* LService = Creer<TAdministrationDistanceCapture>();
  LService->_AddRef();
  LService->Blocs = std::move(ABlocs);
  LService->Message = std::move(AMessage);
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(Creer<TTraitementsDifferesEssai>()),
                                        ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  LServeur->FServices[IServiceASAdministrationDistance::IID] = IPtr<IInterface>(static_cast<IServiceASAdministrationDistance*>(LService));
  Creer<TGestionASAdministrationADistance>(LServeur)->Actualiser();

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Administration à distance");
  f->SetBounds(40, 40, 660, 480);
  auto* LPage = Creer<TFrameAdministrationADistance>(f, LServeur);
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesAdministrationADistanceDeathTest, BlocsEtRaisonDuServeur)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AdministrationADistanceBlocs",
    []() -> HWND {
      return PageDansFiche({Bloc("10.0.0.0", 8), Bloc("192.168.1.0", 24), Bloc("2001:db8::", 32)},
                           "Le port TCP 49352 est déjà utilisé par un autre programme.");
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesAdministrationADistanceDeathTest, AucunBloc)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AdministrationADistanceAucunBloc", []() -> HWND { return PageDansFiche({}, ""); }, (TToleranceCapture{24, 0.002}));
}
