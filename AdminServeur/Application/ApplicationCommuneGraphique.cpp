/*
 * Starts and stops the graphical services of the application. Initialiser registers them in an
 * order where later steps rely on earlier ones: the message stack comes first because refusals are
 * shown through it, and the traces come before the skin service that writes to them. It ends by
 * checking that the data folder can be written, and throws if it cannot. Finaliser withdraws the
 * services and removes the message stack last. SurMessageApplication adds the F11 key, which opens
 * the structure spy.
 */
#include "AdminServeur/Application/ApplicationCommuneGraphique.h"

#include <limits>

#include "AdminServeur/Application/AffichageListeUtilisateurConnecte.h"
#include "AdminServeur/Application/GestionSkin.h"
#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "CommunProduits/Affichage/Debogage/InstanciateurF11.h"
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/InstanciateurStatistiquesListe.h"
#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Affichage/Liste/VnHtmlDebugger.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"
#include "CommunProduits/Affichage/Selections/FabriqueChoixSystemeFichiers.h"
#include "CommunProduits/Affichage/Selections/ServiceSystemeFichiersLocal.h"
#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Serialisation/I_GestionGlobaleEvenements.h"
#include "Plateforme/Vcl/Forms.h"

// Covers the case where Finaliser has not run; Finaliser sets the pointer to null, so the manager
// is not freed twice.
TApplicationCommuneGraphique::~TApplicationCommuneGraphique() { delete FHintMgr; }

// CreerTraces makes one trace for each name in this list, so a new trace name has to be added here
// to get its file.
std::vector<std::string> NomsTracesApplicationGraphique()
{
  return {NomTraceGestionSkin, NomTraceMessagesSansReponse, NomTraceUtilisateursConnectes};
}

std::string CheminTraceApplicationGraphique(const std::string& ADossierDonnees, const std::string& ANomTrace)
{
  // "/data" and "/data/" both give "/data/Journaux/Traces/X.traces" for a trace X. An empty folder
  // gets no leading slash, and the path is then relative.
  std::string LBase = ADossierDonnees;
  if (!LBase.empty() && LBase.back() != '/')
    LBase += '/';
  return LBase + "Journaux/Traces/" + ANomTrace + ".traces";
}

void TApplicationCommuneGraphique::CreerTraces()
{
  const std::string LDossier = DossierDonnees();
  // Without a data folder there is nowhere to write: the lines are dropped, as for an unknown trace.
  if (LDossier.empty())
    return;
  for (const std::string& LNom : NomsTracesApplicationGraphique()) {
    TTraceSimple* LTrace = Creer<TTraceSimple>(LNom, CheminTraceApplicationGraphique(LDossier, LNom), true, 1, false);
    // Kept as plain pointers that Finaliser frees.
    FTraces.push_back(LTrace);
    LTrace->Activer(1);
  }
}


// Initialiser calls this before the base class is initialised, so it cannot count on services that
// are registered later.
IPtr<IGestionMessageSimple> TApplicationCommuneGraphique::CreerGestionMessages()
{
  return IPtr<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true));
}

void TApplicationCommuneGraphique::Initialiser()
{
  // Before the checks below: their refusals are shown through this stack.
  AjouterExtension(IPileGestionMessageSimple::IID,
                   IPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(CreerGestionMessages())));
  auto LComposants = IPtr<TInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>());
  LComposants->DefinirCreateurTVDebugger(CreateurDebuggerHtml);
  LComposants->DefinirCreateurMemoDebugger(CreateurMemoDebugger);
  // Kept in a member because the registration has to outlive this method; Finaliser ends it by
  // resetting the pointer.
  FInscriptionComposants =
    std::make_unique<TInscriptionService<IInstanciateursServicesComposants>>(IPtr<IInstanciateursServicesComposants>(LComposants.get()));
  // The viewers' developer items follow the library option "debug".
  FInscriptionOptionDebugHtml =
    std::make_unique<TInscriptionService<ILecteurOptionDebugHtml>>(IPtr<ILecteurOptionDebugHtml>(Creer<TLecteurOptionDebugHtml>()));
  FInscriptionInspectionStructure = std::make_unique<TInscriptionService<ILecteurInspectionStructure>>(
    IPtr<ILecteurInspectionStructure>(Creer<TLecteurInspectionStructure>()));
  TApplicationCommuneVarne::Initialiser();
  // Before the skin service: a style file it refuses is traced at its creation.
  CreerTraces();

  // The event service may be absent, in which case the skin service is created with a null invoker
  // manager.
  IPtr<IGestionGlobaleEvenements> LEvenements = GetExtension<IGestionGlobaleEvenements>(true);
  FGestionSkin = IPtr<IGestionSkin>(
    Creer<TGestionSkin>(LEvenements ? LEvenements->GetGestionnaireInvocateurs() : nullptr, GOptionsLibrairies.GestionThemesVCL));
  AjouterExtension(IGestionSkin::IID, FGestionSkin);
  AjouterExtension(IGestionCacheImages::IID, IPtr<IGestionCacheImages>(Creer<TGestionCacheImages>()));
  // The list controls find the factories of their column chooser, table viewer and statistics
  // window here; the chooser takes the toolkit's combo box.
  auto LServicesListe = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
  LServicesListe->DefinirCreateurCombo([](TComponent* AOwner) -> TCustomComboBox* { return Creer<TVnComboBox>(AOwner); });
  LServicesListe->SetInstanciateurStatistiques(IPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>()));
  LServicesListe->DefinirCreateurVisualisateur(CreateVisu);
  AjouterExtension(IInstanciateursServicesListe::IID, IPtr<IInstanciateursServicesListe>(LServicesListe.get()));
  // The managed servers' adapters show their traces in the developer trace window.
  AjouterExtension(IFabriqueAfficheursTrace::IID, IPtr<IFabriqueAfficheursTrace>(Creer<TFabriqueAfficheursTrace>()));
  // The chooser dialogs first: the factory that the managed servers ask for their file and folder
  // choosers opens them.
  InscrireDialoguesFichiers();
  InscrireFabriqueChoixSystemeFichiers();

  FHintMgr = new THintManager();
  Application->OnShowHint = TShowHintEvent(FHintMgr, &THintManager::OnShowHint);
  // The settings' start-up probe has told whether the platform checker can run.
  if (RestrictionsApiWindows().SpellCheckerFactoryNonRecense)
    TSpellVarne::Init(
      IPtr<IVarneSpellChecker>(Creer<TWineVarneSpellChecker>([](const std::string& ATexte) { AfficherAvertissement(ATexte); })));
  else
    TSpellVarne::Init(IPtr<IVarneSpellChecker>(Creer<TMSVarneSpellChecker>()));
  // A failed assertion now follows the developer options (dialog, debugger or exception).
  InstallerIntercepteurAssertions();
  // A hint stays until the mouse leaves its control.
  Application->SetHintHidePause(std::numeric_limits<int32_t>::max());

  // May ask the user a question, and throws when the folder stays read-only. By then the services
  // above are already registered.
  VerifierDossierDonnees();
}

std::string TApplicationCommuneGraphique::DossierDonnees()
{
  // Without the folder service the answer is empty, which both CreerTraces and
  // VerifierDossierDonnees take as nothing to do.
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>(true);
  return LDossiers ? LDossiers->Dossier(bdsDonneesCommunes, NDS_Application, odsCreer, "") : std::string();
}

// The repair counts as possible when its launcher is registered, which is the same lookup that
// ReparerDroitsDossier makes.
bool TApplicationCommuneGraphique::PeutReparerDroitsDossier() { return GetExtension<ILanceurConfigAdminWindows>(true) != nullptr; }

void TApplicationCommuneGraphique::ReparerDroitsDossier(const std::string& ADossier)
{
  IPtr<ILanceurConfigAdminWindows> LLanceur = GetExtension<ILanceurConfigAdminWindows>(true);
  if (!LLanceur)
    return;
  // Only the folder's own rights: the repair gives nothing to other users.
  TypeParamConfigAdminWindows LParam;
  LParam.Titre = ApplicationCommuneGraphique_RS_AttributionDroits.Texte();
  LParam.DossierConfig = ADossier;
  LLanceur->LancerConfigAdminWindows(Application->GetMainForm(), LParam, GetExtension<IInformationApplication>(true),
                                     GetExtension<ISessionsClientsHttp>(true), GetExtension<IAttente>(true));
}

void TApplicationCommuneGraphique::VerifierDossierDonnees()
{
  // An unknown folder passes without a question, as does one that can already be written.
  const std::string LDossier = DossierDonnees();
  if (LDossier.empty() || DossierAccessibleEnEcriture(LDossier))
    return;
  // Without a repair to run, the question would offer what cannot be done.
  if (PeutReparerDroitsDossier() &&
      DemanderConfirmation(Format(ApplicationCommuneGraphique_RS_DroitsDossier_S.Texte(), {LDossier}), std::string()) == mrYes)
    ReparerDroitsDossier(LDossier);
  // The folder is tested again because the repair returns no result. A declined question and an
  // absent repair also arrive here, and lead to the exception.
  if (DossierAccessibleEnEcriture(LDossier))
    return;
  throw Exception(ApplicationCommuneGraphique_RS_DroitsInsuffisants.Texte());
}

void TApplicationCommuneGraphique::Finaliser()
{
  DesinstallerIntercepteurAssertions();
  // This reference is dropped as well as the registered one below; while it is held, the skin
  // service stays alive.
  FGestionSkin = nullptr;
  DesinscrireFabriqueChoixSystemeFichiers();
  DesinscrireDialoguesFichiers();
  SupprimerExtension(IFabriqueAfficheursTrace::IID);
  SupprimerExtension(IInstanciateursServicesListe::IID);
  SupprimerExtension(IGestionCacheImages::IID);
  SupprimerExtension(IGestionSkin::IID);
  if (FHintMgr) {
    // Unhooked before the delete, since the event would otherwise still point to a freed hint
    // manager.
    Application->OnShowHint = {};
    delete FHintMgr;
    FHintMgr = nullptr;
  }
  FInscriptionComposants.reset();
  FInscriptionOptionDebugHtml.reset();
  FInscriptionInspectionStructure.reset();
  FInstanciateurF11 = nullptr;
  TSpellVarne::SetNil();
  // Freed after the skin service has been withdrawn, because that service writes to one of these
  // traces.
  for (TTraceSimple* LTrace : FTraces)
    LTrace->Free();
  FTraces.clear();
  TApplicationCommuneVarne::Finaliser();
  // Registered before the base class was initialised and removed after it is finalised, so
  // messages can still be shown during the base class's shutdown.
  SupprimerExtension(IPileGestionMessageSimple::IID);
}

bool TApplicationCommuneGraphique::OuvrirEspionStructure()
{
  // Created at the first request and kept for the next ones, until Finaliser releases it.
  if (!FInstanciateurF11)
    FInstanciateurF11 = Creer<TInstanciateurF11>();
  return FInstanciateurF11->OuvrirFicheEspion();
}

void TApplicationCommuneGraphique::SurMessageApplication(TMsg& AMsg, bool& ATraite)
{
  // The base class sees the message first, and a key that it has handled does not open the spy.
  TApplicationCommuneVarne::SurMessageApplication(AMsg, ATraite);
  constexpr WPARAM LToucheF11 = 0x7A;
  // The tests run from left to right, so the spy is asked to open only for an unhandled release of
  // F11 with its option on. If it does not open, ATraite stays false and the key is left to the
  // usual handling.
  if (!ATraite && AMsg.message == WM_KEYUP && AMsg.wParam == LToucheF11 && GOptionsLibrairies.EspionStructureVarne &&
      OuvrirEspionStructure())
    ATraite = true;
}
