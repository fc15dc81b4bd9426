// The CAS settings form under Xvfb: the standard configuration without model, and the custom
// configuration with a workspace model chosen, its description, documentation link and the
// double-authentication warning.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Delegation/FrameParametresClientCas.h"
#include "tests/AdminServeur/Delegation/DoublesFormeCas.h"

namespace
{
// Everything lives as long as the child process that draws it.
HWND FormeCas(bool AAvecModele)
{
  auto* LFournisseur = Creer<TFournisseurCasEssai>();
  // The reference added here is never given back, so the provider outlives this function along
  // with the form that uses it.
  LFournisseur->_AddRef();
  // P refers to the settings inside the provider. They are complete before the form is created and
  // initialised.
  TypeParametresCas& P = LFournisseur->Parametres;
  P.UrlDeService = "https://brevane.lycee-exemple.fr/";
  P.ParamAuthCas.LoginDirect = true;
  P.ParamAuthCas.DirectToutLeTemps = true;
  if (AAvecModele) {
    // The identifiers are 1 and 3, with a gap, so a choice made by position would not match one
    // made by identifier. IDModeleConfig = 1 designates the entry with the description and the
    // link.
    LFournisseur->Modeles.Modeles = {{1, "ENT Académie du Nord",
                                      "Configuration des établissements de l'académie : validation par un serveur distinct.",
                                      "https://documentation.ent-exemple.fr/cas", "ent-nord.fr"},
                                     {3, "ENT Double", "", "", "ent-double.fr"}};
    P.ParamAuthCas.IDModeleConfig = 1;
    // The custom configuration gives the login and validation addresses separately, here on two
    // different hosts. The standard one below gives a single server address instead.
    P.ParamAuthCas.ConfigStandard = false;
    P.ParamAuthCas.UrlLoginCas = "https://connexion.ent-nord.fr/cas/login";
    P.ParamAuthCas.UrlValidationCas = "https://validation.ent-nord.fr/cas/serviceValidate";
    // This recognition mode is what brings up the double-authentication warning, so the standard
    // branch leaves it unset.
    P.PremierReconnaissance.ModePremiereConnexion = mpcDoubleAuth;
  } else {
    P.ParamAuthCas.ConfigStandard = true;
    P.ParamAuthCas.UrlServeurCas = "https://cas.ent-exemple.fr/cas";
  }
  IPtr<IInformationApplication> LApplication(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
  auto* f = Creer<TFrameParametresClientCasHlv>(Application, LApplication, nullptr, IPtr<IFournisseurInformationCas>(LFournisseur));
  f->Initialiser("Paramètres de la délégation CAS", nullptr, "");
  f->SetPosition(poDesigned);
  f->SetLeft(40);
  f->SetTop(40);
  f->Show();
  return f->Handle();
}
}  // namespace

// Each capture calls FormeCas anew with its own provider, so the model's settings cannot leak into
// the standard picture.
TEST(CapturesFrameParametresClientCasDeathTest, ConfigurationStandardEtPersonnaliseeAvecModele)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresCasStandard", []() -> HWND { return FormeCas(false); }, (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresCasModele", []() -> HWND { return FormeCas(true); }, (TToleranceCapture{24, 0.002}));
}
