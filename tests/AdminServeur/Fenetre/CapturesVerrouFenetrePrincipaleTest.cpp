// The main window locked, in a real window: the lock picture fitted into the page area at the top
// and centred on the picture's own background, the start button in its bottom right corner, the
// lock button up in the tool bar, no page.
#include "tests/Commun/ComparaisonCaptures.h"

#include <string>

#include "AdminServeur/Application/VerrouillageAdminAS.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
// The pictures the console gives its servers (server bar, banner).
const char* const CIcone = "IconeServeur";
const char* const CIcone64 = "IconeServeur64";

class TFichesCaptureEssai : public TObjetInterfacable, public IMonsieurFiche
{
  VN_CLASSE(TFichesCaptureEssai, TObjetInterfacable, IMonsieurFiche)
public:
  int AfficherFiche(const std::string&) override { return mrOk; }
  std::string TitreFiche(const std::string& AIdentifiant) override { return AIdentifiant; }
};

// Everything lives as long as the child process that draws it.
struct TMondeVerrou
{
  IPtr<TTraitementsFenetreEssai> Traitements{Creer<TTraitementsFenetreEssai>()};
  IPtr<TServeursEssai> Serveurs{Creer<TServeursEssai>()};
  // The console's own lock: the lock button with its glyphs, and its automatic lock.
  IPtr<TVerrouillageAdminAS> Verrou{Creer<TVerrouillageAdminAS>(IPtr<IGestionServeursAdministres>(Serveurs.get()), nullptr, nullptr)};
  IPtr<TInstanciateurBandeauEssai> Bandeau{Creer<TInstanciateurBandeauEssai>()};
  IPtr<TFichesCaptureEssai> Fiches{Creer<TFichesCaptureEssai>()};
  std::vector<IPtr<TServeurFenetreEssai>> Possedes;
};

HWND FenetreVerrouillee()
{
  static TMondeVerrou M;
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  for (const char* LNom : {"Alpha", "Beta"}) {
    IPtr<TServeurFenetreEssai> L(Creer<TServeurFenetreEssai>(
      nullptr, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(M.Verrou.get())),
      IPtr<IGestionTraitementDiffere>(M.Traitements.get()), ApplicationAdministrationEssai(), nullptr, false, CIcone, CIcone64,
      GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(LNom);
    L->SetIdentifiantUnique(std::string("id-") + LNom);
    L->DefinirVerrouille(false);
    M.Serveurs->FServeurs.push_back(L.get());
    M.Possedes.push_back(L);
  }
  auto* f = Creer<TFormePrincipaleAdminServeur>(Application);
  f->InitialiserServices(
    nullptr, nullptr, IPtr<IGestionTraitementDiffere>(M.Traitements.get()), nullptr,
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(M.Verrou.get())),
    IPtr<IGestionServeursAdministres>(M.Serveurs.get()), nullptr, ApplicationAdministrationEssai(), IPtr<IMonsieurFiche>(M.Fiches.get()));
  TypePersonnalisationAffichage LPersonnalisation;
  LPersonnalisation.Init();
  LPersonnalisation.JeuxCouleursAffichage = {0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"};
  LPersonnalisation.CouleurFond = LPersonnalisation.JeuxCouleursAffichage.CouleurClaire;
  LPersonnalisation.NomImageVerrouillage = NomRessourceEcranVerrouillage;
  // A picture of its four states side by side, as the button takes it.
  LPersonnalisation.NomImageBoutonDemarrer = "BandeEtatsBouton";
  LPersonnalisation.IdentifiantMFicheDemarrer = "Demarrer";
  f->InitialiserPersonnalisation(false, LPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(M.Bandeau.get()), nullptr);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  TServeurFenetreEssai* LAlpha = M.Possedes[0].get();
  M.Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(f->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(LAlpha)), false);
  M.Traitements->Traiter();
  // The console locks as the inactivity watch makes it lock.
  M.Verrou->Verrouiller();
  for (int i = 0; i < 3; ++i) {
    M.Traitements->TraiterIdle();
    M.Traitements->Traiter();
  }
  return f->Handle();
}

TEST(CapturesVerrouFenetrePrincipaleDeathTest, EcranDeVerrouillageSansPage)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/EcranVerrouillage", []() -> HWND { return FenetreVerrouillee(); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
