// What the user sees of the assistance window on the console's pages: the remote-servers list's
// single answer, and a connected product server's two answers and one service with the forum on.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheAssistance.h"
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
constexpr const char* CLogo = "IconeLogoBvViewerGeogebra";

// Must be called before a provider or an assistance window is created, since it registers the
// image cache; both pages below begin with it.
TForm* FenetrePrincipale()
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 1000, 760);
  Application->SetMainForm(LPrincipale);
  return LPrincipale;
}

// Common end of both pages, so that their captures differ by what the provider offers and not by
// the way the window is opened.
HWND Montrer(TForm* APrincipale, const IPtr<IFournisseurActionsAssistance>& AFournisseur)
{
  auto* f = Creer<TFicheAssistance>(APrincipale, nullptr, AFournisseur);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}

// One server per process, built at the first call and returned by reference, so the state set on
// it by a page is the state its provider sees.
IPtr<TServeurEssai>& Serveur()
{
  // Declared before the server that uses it: static locals are destroyed in the reverse order of
  // their construction, so the server goes first.
  static IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  static IPtr<TServeurEssai> LServeur(Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                           ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
                                                           nullptr));
  return LServeur;
}

// The server is taken as it was built, without marking it connected or turning the forum on.
HWND FicheListeServeurs()
{
  TForm* LPrincipale = FenetrePrincipale();
  return Montrer(LPrincipale, CreerFournisseurAssistanceListeServeursADistance(Serveur().get(), CLogo));
}

HWND FicheServeurBrevane()
{
  TForm* LPrincipale = FenetrePrincipale();
  // The option is global and the server is shared, so both are set before the provider is created
  // and stay set while the window is drawn.
  GOptionsCommunProduits.DemandeAccesForum.actif = true;
  // The connected state is written straight into the test server; no connection is opened.
  Serveur()->FConnecte = true;
  return Montrer(LPrincipale, CreerFournisseurAssistanceServeurBrevane(Serveur().get(), CLogo, 1));
}
}  // namespace

TEST(CapturesFournisseursAssistanceDeathTest, LaFenetreDAssistanceDeLaListeDesServeurs)
{
  VN_COMPARER_CAPTURE("Assistance/FicheAssistanceListeServeurs", FicheListeServeurs, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFournisseursAssistanceDeathTest, LaFenetreDAssistanceDUnServeurConnecteAvecLeForum)
{
  VN_COMPARER_CAPTURE("Assistance/FicheAssistanceServeurBrevane", FicheServeurBrevane, (TToleranceCapture{24, 0.002}));
}
