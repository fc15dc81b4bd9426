/*
 * Sets up the administration console of one product by overriding the life-cycle steps of
 * TApplicationAdminServeur, from extensions and windows to the end of the main loop. Start-up and
 * running failures become a line on stderr and a process exit code. PersonnaliserAffichage fixes
 * the look and the instanciators of managed servers, while PersonnaliserInstanciateurServeurs adds
 * the remote-servers entity and a banner whose about action comes back to AfficherAPropos.
 * Services travel through the application's extensions, looked up by interface, so they must be
 * registered before the step that asks for them.
 */
#include "AdminServeur/ApplicationAdminServeurBrevane.h"

#include <cstdio>

#include "AdminServeur/Application/FicheAProposDe.h"
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/ChoixApplication.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/InstanciateurGestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Fondation/UtilitaireHlv_Duree.h"

namespace
{
// The TCP port the remote-servers list proposes for a new server.
constexpr uint16_t cPortParDefautServeurADistanceBrevane = 8091;
}  // namespace

TApplicationAdminServeurBrevane::TApplicationAdminServeurBrevane(const IPtr<IInformationApplication>& AInformation,
                                                                 const IPtr<IContexteExecution>& AContexte,
                                                                 std::vector<uint16_t> APortsInterdits)
    : TApplicationAdminServeur(AInformation, AContexte, std::move(APortsInterdits))
{}

void TApplicationAdminServeurBrevane::Initialiser()
{
  // The inherited set-up runs first, then the duration tool is registered and the colours are set.
  // The skin service is optional here: without it the colour step is skipped and start-up goes on.
  TApplicationAdminServeur::Initialiser();
  AjouterExtension(IOutilDuree::IID, IPtr<IOutilDuree>(Creer<TOutilDuree>()));
  if (IPtr<IGestionSkin> LSkin = GetExtension<IGestionSkin>(true))
    LSkin->SetJeuxCouleursApplication(JeuxCouleursIdentiteBrevane());
}

void TApplicationAdminServeurBrevane::CreerFenetres()
{
  // Handlers are tried in order, so EAbort has to come before std::exception: a deliberate stop
  // then leaves no error line and no failure code.
  try {
    TApplicationAdminServeur::CreerFenetres();
  } catch (const EAbort&) {
    throw;  // a quiet end
  } catch (const std::exception& E) {
    // The graphic level shows the message and ends the mode without its loop.
    const Exception* LException = dynamic_cast<const Exception*>(&E);
    // The class name comes from Exception when the object is one. A std::runtime_error("x") fails
    // the cast, so the line carries "std::exception" and "x".
    EcrireErreur(Format(ApplicationVarne_RS_EchecInitialisation_SS, {LException ? LException->ClassName() : "std::exception", E.what()}));
    DefinirCodeSortieApplication(cCodeSortieEchecDemarrageConsole);
    // Rethrows the same object, so the caller still sees the failure; the line and exit code 1 are
    // already in place by then.
    throw;
  }
}

// The inherited handling comes first, then the line on stderr and exit code 1. A null class is
// accepted and gives an empty class name in the line.
void TApplicationAdminServeurBrevane::SurErreurInitialisation(const TClasse* AClasseException, const std::string& AMessage)
{
  TApplicationAdminServeur::SurErreurInitialisation(AClasseException, AMessage);
  EcrireErreur(Format(ApplicationVarne_RS_EchecInitialisation_SS, {AClasseException ? AClasseException->ClassName() : "", AMessage}));
  DefinirCodeSortieApplication(cCodeSortieEchecDemarrageConsole);
}

// Calls the base's start-up handler by its qualified name, which bypasses this class's own
// override. Going through the override would write the start-up text as well and set code 1 before
// code 2.
void TApplicationAdminServeurBrevane::SurErreurExecution(const TClasse* AClasseException, const std::string& AMessage)
{
  // The box of the graphic level, without the start-up's line and code.
  TApplicationAdminServeur::SurErreurInitialisation(AClasseException, AMessage);
  EcrireErreur(Format(ApplicationVarne_RS_EchecExecution_SS, {AClasseException ? AClasseException->ClassName() : "", AMessage}));
  DefinirCodeSortieApplication(cCodeSortieEchecExecutionConsole);
}

void TApplicationAdminServeurBrevane::EcrireErreur(const std::string& ALigne)
{
  // Text and line end go out in one fputs, and the flush hands them to the system at once, so a
  // process that ends soon after does not lose the line.
  std::fputs((ALigne + "\n").c_str(), stderr);
  std::fflush(stderr);
}

// The duration tool is not withdrawn here but in ApresBouclePrincipale.
void TApplicationAdminServeurBrevane::Finaliser() { TApplicationAdminServeur::Finaliser(); }

void TApplicationAdminServeurBrevane::ApresBouclePrincipale()
{
  // Undoes the registration made in Initialiser, before the inherited end of loop runs; code
  // called from that point on can no longer find the tool through the extensions.
  SupprimerExtension(IOutilDuree::IID);
  TApplicationAdminServeur::ApresBouclePrincipale();
}

// Fills the two structures passed by reference: AAffichage with images, colours, minimum width and
// menu text, AInstanciation with the objects that create the banner and the server managers. Both
// instanciators get the same HTTP sessions and wait service.
void TApplicationAdminServeurBrevane::PersonnaliserAffichage(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                                                             bool AListeADistanceActive, TypePersonnalisationAffichage& AAffichage,
                                                             TypePersonnalisationInstanciationServeursAdministres& AInstanciation)
{
  IPtr<IClientSvcMajSecondaire> LClientMaj = GetExtension<IClientSvcMajSecondaire>(true);
  IPtr<IGestionCacheImages> LCacheImages = GetExtension<IGestionCacheImages>(true);
  IPtr<IGestionTraitementDiffere> LTraitements = GetExtension<IGestionTraitementDiffere>();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  IPtr<IMonsieurFiche> LMonsieurFiche = GetExtension<IMonsieurFiche>();

  AAffichage.NomImageProduit = "IconeLogoBV";
  AAffichage.NomImageVerrouillage = "back_BREVANE";
  AAffichage.LogoEnteteFicheAssistance = "IconeLogoBvViewerGeogebra";
  // The same colour set that Initialiser gives to the skin service; change both together or the
  // pages and the skin will differ.
  AAffichage.JeuxCouleursAffichage = JeuxCouleursIdentiteBrevane();
  AAffichage.CouleurFond = CouleurFondPanneau();
  AAffichage.MinWidth = AdapterAuDPICourant(720);
  AAffichage.TitreMenuAjoutServeur = ApplicationAdminServeurBrevane_RS_AjouterUnServeur.Texte();

  AInstanciation.InstanciateurFrameBandeau =
    IPtr<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurFrameBandeauServeurBrevane>(ASessions, AAttente));
  AInstanciation.Instanciateur = IPtr<IInstanciateurGestionServeurAdministre>(Creer<TInstanciateurGestionServeurAdministreServeurBrevane>(
    ASessions, AAttente, nullptr, IPtr<IInterface>(LMonsieurFiche), LCacheImages, LTraitements, LInformation, LClientMaj));
  // Depends on the flag alone: 1 while the remote-servers list is off, 0 while it is on.
  AInstanciation.NombreMaximumServeurs = AListeADistanceActive ? 0 : 1;
}

void TApplicationAdminServeurBrevane::PersonnaliserInstanciateurServeurs(TypePersonnalisationInstanciateurServeurs& APersonnalisation,
                                                                         const IPtr<ISessionsClientsHttp>& ASessions,
                                                                         const IPtr<IAttente>& AAttente, bool AListeADistanceActive)
{
  // The base fills the structure in both cases. The fields assigned below replace its values, so
  // this call must stay first.
  TApplicationAdminServeur::PersonnaliserInstanciateurServeurs(APersonnalisation, ASessions, AAttente, AListeADistanceActive);
  if (!AListeADistanceActive)
    return;
  // The entity and its banner come with the managed servers' subsystem.
  IPtr<IFabriqueEntiteListeServeursADistance> LFabrique = GetExtension<IFabriqueEntiteListeServeursADistance>(true);
  // Without a registered factory the structure keeps what the base put there, and the console goes
  // on without this entity and banner.
  if (!LFabrique)
    return;
  TypeParametresEntiteListeServeursADistance LParametres;
  LParametres.Verrouillage = GetExtension<IVerrouillageAdministrationAuthentification>();
  LParametres.TraitementsDifferes = GetExtension<IGestionTraitementDiffere>();
  LParametres.Libelle = EntiteAdministrableListeServeursADistance_RS_GestionServeurDistants.Texte();
  LParametres.NomIcone = "IconeAjouterServeur";
  LParametres.NomIcone64 = "IconeServeur64";
  LParametres.ListeServeurs = GetExtension<IListeServeursAdministresADistance>();
  LParametres.PortParDefaut = cPortParDefautServeurADistanceBrevane;
  APersonnalisation.EntiteInstanciateurServeurs = LFabrique->CreerEntite(LParametres);
  // The lambda keeps a bare pointer to this application object, so the about action must not be
  // called once the object is destroyed.
  APersonnalisation.InstanciateurFrameBandeau = LFabrique->CreerInstanciateurFrameBandeau({}, [this] { AfficherAPropos(); });
}

void TApplicationAdminServeurBrevane::AfficherAPropos()
{
  // LFiche owns the dialog and frees it on return. ShowModal blocks until the user closes it, so
  // the dialog lives long enough; it gets the product's information before it is shown.
  TObjetPossede<TFicheAProposDeHalvec> LFiche = CreerPossede<TFicheAProposDeHalvec>(nullptr);
  LFiche->Initialiser(GetExtension<IInformationApplication>());
  (void)LFiche->ShowModal();
}
