// What the user sees of the support request's first step: two attachment boxes, the user's
// files, a topic list and a filled request.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheCourrierAssistance.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"

namespace
{
class TCaseCapture : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TCaseCapture, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  explicit TCaseCapture(std::string ANom) : FNom(std::move(ANom)) {}
  bool GetJointe() override { return true; }
  void SetJointe(bool) override {}
  bool EstDisponible() override { return true; }
  bool AvecCaseACocher() override { return true; }
  std::string GetLibelle() override { return FNom; }
  std::string GetNomFichier() override { return FNom; }
  bool EcrireDansFlux(TStream&) override { return true; }

private:
  std::string FNom;
};

HWND PremiereEtape()
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 900, 900);
  Application->SetMainForm(LPrincipale);
  static char LModele[] = "/tmp/vn_capture_courrier_XXXXXX";
  static const std::string LDossier = ::mkdtemp(LModele);
  ::setenv("XDG_CONFIG_HOME", (LDossier + "/config").c_str(), 1);
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IDossierSpecial::IID}, IPtr<IInterface>(static_cast<IDossierSpecial*>(Creer<courrier_essai::TDossiersEssai>(LDossier + "/"))));
  static IPtr<courrier_essai::TStockageEssai> LStockage(Creer<courrier_essai::TStockageEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IStockageParametresInternet::IID},
                                                      IPtr<IInterface>(static_cast<IStockageParametresInternet*>(LStockage.get())));
  static auto LCourrier = CreerCourrierAssistance<TCourrierAssistanceUtile>(courrier_essai::Identite(), nullptr, nullptr, nullptr,
                                                                            TypePiecesJointesCourrierAssistance{});
  LCourrier->SetNumeroClient("16335");
  LCourrier->SetNomExpediteur("Mme Martin");
  LCourrier->SetNomEtablissement("Lycée Victor Hugo");
  LCourrier->SetAdresseExpediteur("martin@lycee.fr");
  LCourrier->SetTelephone(TypeTelephone::Create("33", "123456789"));
  LCourrier->SetObjetDemande("Sauvegardes en échec");
  LCourrier->SetDescription({"Les sauvegardes échouent depuis lundi.", "Le journal est joint."});
  LCourrier->SetFonctionsDemandes({TypeFonctionDemandeWDI::Create(12, "Sauvegardes"), TypeFonctionDemandeWDI::Create(13, "Autre")});
  LCourrier->PiecesJointes() = {IPtr<IPieceJointeCourrierAssistance>(Creer<TCaseCapture>("Joindre le journal d'évènements")),
                                IPtr<IPieceJointeCourrierAssistance>(CreerPieceJointeFichiersLibres().get())};
  auto* f = Creer<TFicheEnvoiCourrierAssistance>(LPrincipale);
  f->Initialiser(LCourrier.get(), true);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesFicheCourrierAssistanceDeathTest, PremiereEtapeRemplie)
{
  VN_COMPARER_CAPTURE("Assistance/FicheEnvoiCourrierAssistance", PremiereEtape, (TToleranceCapture{24, 0.002}));
}
