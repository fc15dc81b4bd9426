// What the user sees of the support request's first step: two attachment boxes, the user's
// files, a topic list and a filled request.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheCourrierAssistance.h"
#include "AdminServeur/Assistance/FicheCourrierAssistance_Etape2.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"

namespace
{
// An attachment whose state never changes: present, available and ticked, whatever the form sets.
// Writing it succeeds without producing a byte, which is enough for a form that is drawn and not
// sent.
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

// The setting that both steps share. It has to run before the request and the form are created, as
// it registers the image cache, the folders and the mail settings, and sets the XDG_CONFIG_HOME
// that SecondeEtape reads back.
TForm* Principale()
{
  // Static, like the other objects registered here, so that it outlives this function: the form is
  // drawn after the handle has been returned.
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 900, 900);
  Application->SetMainForm(LPrincipale);
  // mkdtemp writes the final name over the six X, so the template must be a modifiable array and
  // not a pointer to a literal. Since LDossier is static, the folder is created once per process,
  // even if this function runs again.
  static char LModele[] = "/tmp/vn_capture_courrier_XXXXXX";
  static const std::string LDossier = ::mkdtemp(LModele);
  ::setenv("XDG_CONFIG_HOME", (LDossier + "/config").c_str(), 1);
  // The folder is passed with its final slash because TDossiersEssai returns its root unchanged
  // for every folder asked of it.
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IDossierSpecial::IID}, IPtr<IInterface>(static_cast<IDossierSpecial*>(Creer<courrier_essai::TDossiersEssai>(LDossier + "/"))));
  static IPtr<courrier_essai::TStockageEssai> LStockage(Creer<courrier_essai::TStockageEssai>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IStockageParametresInternet::IID},
                                                      IPtr<IInterface>(static_cast<IStockageParametresInternet*>(LStockage.get())));
  return LPrincipale;
}

HWND PremiereEtape()
{
  TForm* LPrincipale = Principale();
  // Static because the form receives a plain pointer to the request and is still on screen when
  // this function returns; a local request would be destroyed under it.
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
  // The assignment replaces the whole list through the returned reference, so the form shows these
  // two boxes and no other: the ticked journal, then the user's own files.
  LCourrier->PiecesJointes() = {IPtr<IPieceJointeCourrierAssistance>(Creer<TCaseCapture>("Joindre le journal d'évènements")),
                                IPtr<IPieceJointeCourrierAssistance>(CreerPieceJointeFichiersLibres().get())};
  auto* f = Creer<TFicheEnvoiCourrierAssistance>(LPrincipale);
  f->Initialiser(LCourrier.get(), true);
  // The form keeps the size it was designed with; only its position is set, so a change of its
  // layout shows in the capture.
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}

// The sender consents; the database file is named and ticked.
HWND SecondeEtape()
{
  TForm* LPrincipale = Principale();
  static auto LCourrier = CreerCourrierAssistance<TCourrierAssistanceUtile>(courrier_essai::Identite(), nullptr, nullptr, nullptr,
                                                                            TypePiecesJointesCourrierAssistance{});
  // The documentation's address is a setting of the machine: the link shows.
  ::setenv(VariableDossierMachine, (std::string(::getenv("XDG_CONFIG_HOME")) + "/../machine").c_str(), 1);
  TClefRegistre LClef;
  // The variable set above must be in place before this key is created, and the address written
  // before the form is built. With a configuration folder /tmp/x/config, the machine folder is
  // /tmp/x/config/../machine, that is /tmp/x/machine, inside the temporary tree.
  if (TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefContactsVarneth, LClef) == ERROR_SUCCESS)
    (void)LClef.EcrireChaine(NomAdresseDocumentation, "https://aide.exemple.test");
  // Nothing here creates this file: the request carries its name, and the tick below is a separate
  // setting.
  LCourrier->SetNomBase("/srv/bases/Lycée Victor Hugo 2024.vnb");
  LCourrier->SetAvecBase(true);
  auto* f = Creer<TFicheEnvoiCourrierAssistance_Etape2>(LPrincipale);
  f->Initialiser(LCourrier.get(), objBaseJointeAChoisir, courrier_essai::Identite());
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  // Consent is given on the form's own button, after it is shown, as the request has no part in it
  // here. The capture therefore shows the state that follows the sender's choice.
  f->RBAutoriser()->SetChecked(true);
  return f->Handle();
}
}  // namespace

TEST(CapturesFicheCourrierAssistanceDeathTest, PremiereEtapeRemplie)
{
  VN_COMPARER_CAPTURE("Assistance/FicheEnvoiCourrierAssistance", PremiereEtape, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheCourrierAssistanceDeathTest, SecondeEtapeAvecConsentement)
{
  // SecondeEtape takes no argument and returns an HWND, so it is passed by name without a lambda.
  VN_COMPARER_CAPTURE("Assistance/FicheEnvoiCourrierAssistanceEtape2", SecondeEtape, (TToleranceCapture{24, 0.002}));
}
