/*
 * Adapts the shared archive and backup page to a managed server. ConstruireFrame takes the
 * server's archive adapter, narrows the annex file kinds on offer, and subscribes both adapter and
 * page to the server's refreshes; BeforeDestruction reverses those subscriptions. The restore
 * button gathers the server's services and opens the backup list in a mode chosen from the
 * console's product. The page's maker decodes an options integer into the annex kinds that each
 * page it creates will start from.
 */
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"

#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// Product of the running console, not of the managed server. Without application information it is
// PVN_NONASSIGNE, which ModeListeSauvegardesDuProduit treats like any product it does not name.
TypeProduitVarneth ProduitConsole()
{
  IPtr<IInformationApplication> LConsole = InformationApplication(true);
  return LConsole ? LConsole->GetProduit() : PVN_NONASSIGNE;
}

// The console does not know yet which of its servers the maker hosts: the list hints their
// folders. The list does not open without an answer.
class TIndicateurHebergementAS : public TObjetInterfacable, public IIndicateurHebergementServeur
{
  VN_CLASSE(TIndicateurHebergementAS, TObjetInterfacable, IIndicateurHebergementServeur)
public:
  bool EstHebergeParEditeur() override { return false; }
};

// The server's own answer when it has one, else the console's.
IPtr<IIndicateurHebergementServeur> Hebergement(TGestionServeurAdministre* AServeur)
{
  // The cast tests the runtime type, so a server class opts in simply by implementing the
  // interface.
  if (auto* LServeur = dynamic_cast<IIndicateurHebergementServeur*>(AServeur))
    return IPtr<IIndicateurHebergementServeur>(LServeur);
  return IPtr<IIndicateurHebergementServeur>(Creer<TIndicateurHebergementAS>());
}

// Returns its argument so that the check can sit in the constructor's initializer list, before
// FServeur is ever used.
TGestionServeurAdministre* ServeurExige(TGestionServeurAdministre* AServeur)
{
  if (!AServeur)
    throw EArgumentException("Page des sauvegardes sans serveur");
  return AServeur;
}
}  // namespace

// Bit n of AOptions selects the kind whose enum value is n. For instance, 1 << FAA_Photos gives a
// set holding only FAA_Photos, and 0 gives an empty set. Bits outside FAA_Photos to
// FAA_ImagePageEtablissement are ignored, so reordering the enum changes what existing option
// values mean.
TypeFichiersAnnexesArchives FichiersAnnexesDOptions(int32_t AOptions)
{
  TypeFichiersAnnexesArchives LFichiers;
  for (int n = FAA_Photos; n <= FAA_ImagePageEtablissement; ++n)
    if ((static_cast<uint32_t>(AOptions) >> n) & 1u)
      LFichiers.Inclure(static_cast<TypeFichierAnnexeArchive>(n));
  return LFichiers;
}

TypeModeAffichageListeRestauration ModeListeSauvegardesDuProduit(TypeProduitVarneth AProduit)
{
  if (AProduit == PVN_KLT)
    return MALR_Klt;
  if (AProduit == PVN_BREVANEJNV)
    return MALR_BJ;
  return MALR_BVKlt;
}

TFrameGestionArchivageSauvegardeAS::TFrameGestionArchivageSauvegardeAS(TComponent* AOwner, TGestionServeurAdministre* AServeur,
                                                                       TypeFichiersAnnexesArchives AFichiersAnnexes)
    : TFicheCPArchivageEtSauvegarde(AOwner), FServeur(ServeurExige(AServeur)), FFichiersAnnexes(std::move(AFichiersAnnexes))
{}

void TFrameGestionArchivageSauvegardeAS::ConstruireFrame()
{
  TFicheCPArchivageEtSauvegarde::ConstruireFrame();
  // May be null: the page is then built without an archive manager, and later uses of FAdaptateur
  // test for it.
  FAdaptateur = FServeur->Get_<TGestionASArchivageEtSauvegarde>();
  // The timetable product's server knows which kinds its base in memory has.
  TypeFichiersAnnexesArchives LFichiers = FFichiersAnnexes;
  // The server is asked only if attached documents are requested and the console's product is
  // PVN_KLT; otherwise the requested kinds are offered unchanged.
  if (LFichiers.Contient(FAA_DocumentsJoints) && ProduitConsole() == PVN_KLT)
    LFichiers = FServeur->GetService<IServiceInfosFichiersServeur>()->FichiersAnnexesArchivesPertinentsBaseEnMemoire(LFichiers);
  SetFichiersAnnexesProposes(LFichiers);
  if (FAdaptateur) {
    // The adapter is registered with true and the page with false. BeforeDestruction has to pass
    // the same flags when removing them.
    FServeur->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(FAdaptateur)), true);
    // Refreshed before it is handed to the base page, so the page does not start from an adapter
    // that has not been read yet.
    FAdaptateur->Actualiser();
    SetGestionArchivageSauvegarde(IPtr<IAdminGestionArchivageSauvegarde>(static_cast<IAdminGestionArchivageSauvegarde*>(FAdaptateur)));
  }
  FServeur->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = true;
  // Needs the base ConstruireFrame to have run, as the button comes from the base page.
  BtnRestaurerBase()->OnClick = TNotifyEvent(this, &TFrameGestionArchivageSauvegardeAS::BtnRestaurerBaseClick);
  SetChoixRepertoire(FServeur->CreerChoixRepertoireServeur(false, {}));
}

void TFrameGestionArchivageSauvegardeAS::BeforeDestruction()
{
  // Skips the removal if construction stopped before FInscrit was set. The adapter has its own
  // test because a page can be registered without one.
  if (FInscrit) {
    FServeur->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    if (FAdaptateur)
      FServeur->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(FAdaptateur)), true);
  }
  FInscrit = false;
  TFicheCPArchivageEtSauvegarde::BeforeDestruction();
}

void TFrameGestionArchivageSauvegardeAS::BtnRestaurerBaseClick(TObject*)
{
  // Adapters and services are fetched at each click rather than kept, so the page holds no
  // reference to them between two restores.
  TGestionASExploitationArchive* LExploitation = FServeur->Get_<TGestionASExploitationArchive>();
  TGestionASFichierBase* LFichierBase = FServeur->Get_<TGestionASFichierBase>();
  MontrerListeSauvegardes(IPtr<IGestionExploitationArchive>(static_cast<IGestionExploitationArchive*>(LExploitation)),
                          FServeur->GetService<IServiceInfosFichiersServeur>(),
                          FServeur->GetService<IServiceRechercheSauvegardeArchivage>(),
                          IPtr<IASUtilFichier>(static_cast<IASUtilFichier*>(LFichierBase)), OptionsRestaurationMettreEnService,
                          ModeListeSauvegardesDuProduit(ProduitConsole()));
}

// Adds what the page itself knows, its adapter (or null) and the hosting indicator, to the
// services received, then opens the choice. The result is deliberately dropped: nothing here
// depends on whether a backup was put into service.
void TFrameGestionArchivageSauvegardeAS::MontrerListeSauvegardes(const IPtr<IGestionExploitationArchive>& AExploitation,
                                                                 const IPtr<IServiceInfosFichiersServeur>& AFichiers,
                                                                 const IPtr<IServiceRechercheSauvegardeArchivage>& ARecherche,
                                                                 const IPtr<IASUtilFichier>& AFichierBase, TypeOptionsRestauration AOptions,
                                                                 TypeModeAffichageListeRestauration AMode)
{
  (void)ChoisirEtMettreEnService(
    AExploitation, AFichiers, ARecherche,
    FAdaptateur ? IPtr<IAdminGestionArchivageSauvegarde>(static_cast<IAdminGestionArchivageSauvegarde*>(FAdaptateur)) : nullptr,
    Hebergement(FServeur), AFichierBase, AOptions, AMode);
}

// ---- The instanciator ---------------------------------------------------------------------------

TControl* TInstanciateurFrameGestionArchivageEtSauvegarde::CreerFrame(TComponent* AOwner)
{
  // If FEntite is not a TGestionServeurAdministre the cast gives null, and the page's constructor
  // refuses it with EArgumentException.
  return Creer<TFrameGestionArchivageSauvegardeAS>(AOwner, dynamic_cast<TGestionServeurAdministre*>(FEntite), FFichiersAnnexes);
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurSauvegardeEtArchivage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre& AArguments)
{
  // The options are decoded once here; the instanciator keeps the resulting set and gives it to
  // the pages it creates.
  return IPtr<IInstanciateurFrameAS>(
    Creer<TInstanciateurFrameGestionArchivageEtSauvegarde>(AServeur, FichiersAnnexesDOptions(AArguments.Options)));
}
