#include "AdminServeur/Bases/ModulesBases.h"

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Application/OuvertureFichierTrouve.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"

#include "AdminServeur/Bases/CarteIdentite.h"
#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"
#include "AdminServeur/Bases/FicheImportAutoKlt.h"
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENT.h"
#include "AdminServeur/Bases/GestionASInfosExportAutoVersENT.h"
#include "AdminServeur/Bases/InformationBase.h"
#include "AdminServeur/Bases/RechercheFichiers.h"
#include "AdminServeur/Bases/UtilitaireParametresSauvegarde.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// The cards are written as objects named by their class.
void DeclarerCartesIdentite()
{
  DeclarerClasse<TCarteIdentiteCP>();
  DeclarerClasse<TCarteIdentiteHlv>();
}

// The "Informations sur la base" dialog finds its history frame here.
void InscrireFramesAProposBase()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IInstanciateurFramesAProposBase::IID},
    IPtr<IInterface>(static_cast<IInstanciateurFramesAProposBase*>(Creer<TInstanciateurFramesAProposBaseBases>())));
}

void RetirerFramesAProposBase() { TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurFramesAProposBase::IID); }

// The server's base adapter asks the grid of a new base here.
void InscrireParametrageGrille()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IParametrageGrilleNouvelleBase::IID},
    IPtr<IInterface>(static_cast<IParametrageGrilleNouvelleBase*>(Creer<TParametrageGrilleNouvelleBase>())));
}

void RetirerParametrageGrille() { TSingletonDictionnaireExtensions::SupprimerExtension(IParametrageGrilleNouvelleBase::IID); }

// The family server's archive command asks the file and its annexes here.
void InscrireChoixFichierArchive()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IChoixFichierParametresSauvegarde::IID},
    IPtr<IInterface>(static_cast<IChoixFichierParametresSauvegarde*>(Creer<TChoixFichierParametresSauvegarde>())));
}

void RetirerChoixFichierArchive() { TSingletonDictionnaireExtensions::SupprimerExtension(IChoixFichierParametresSauvegarde::IID); }

// The family banner's "Rechercher une base ..." searches the console's disks for the server. The
// slot is shared: what others set stays.
void InscrireRechercheBase()
{
  TypeServicesBandeauServeurHlv LServices = ServicesBandeauServeurHlv();
  LServices.RechercherBase = [](TGestionServeurAdministre& AServeur) {
    IPtr<IActionFichierTrouve> LAction(Creer<TGestionOuvertureFichierTrouveAdminServeur>(&AServeur));
    (void)TRechercheFichiers::Rechercher(CExtensionsRechercheBase, LAction,
                                         TSingletonDictionnaireExtensions::Get<IVerrouillageAdministrationAuthentification>(true),
                                         AServeur.CreerChoixRepertoireServeur(false, {}));
  };
  DefinirServicesBandeauServeurHlv(LServices);
}

void RetirerRechercheBase()
{
  TypeServicesBandeauServeurHlv LServices = ServicesBandeauServeurHlv();
  LServices.RechercherBase = nullptr;
  DefinirServicesBandeauServeurHlv(LServices);
}

// The product banner's "Récupération automatique des données ..." opens the import dialog over the
// server's settings; a server that cannot give them says why. The slot is shared.
void InscrireImportAutoKlt()
{
  TypeServicesBandeauServeurBrevane LServices = ServicesBandeauServeurBrevane();
  LServices.AfficherImportAutoKlt = [](TGestionServeurAdministre& AServeur, const IPtr<IGUIChoixRepertoire>& AChoixRepertoire) {
    IPtr<IConfigurationImportAutoKlt> LConfiguration;
    try {
      LConfiguration = IPtr<IConfigurationImportAutoKlt>(Creer<TConfigurationImportAutoKltAS>(&AServeur));
    } catch (const std::exception& E) {
      (void)AfficherInformation(E.what(), FicheImportAutoKlt_RS_Titre.Texte());
      return;
    }
    (void)ConfigurerImportAutoKlt(true, LConfiguration, AChoixRepertoire, false);
  };
  DefinirServicesBandeauServeurBrevane(LServices);
}

void RetirerImportAutoKlt()
{
  TypeServicesBandeauServeurBrevane LServices = ServicesBandeauServeurBrevane();
  LServices.AfficherImportAutoKlt = nullptr;
  DefinirServicesBandeauServeurBrevane(LServices);
}

// The family banner's "Export automatisé ..." opens the digital-workspace export of the server; a
// server that cannot give its export settings says why. The slot is shared.
void InscrireExportAuto()
{
  TypeServicesBandeauServeurHlv LServices = ServicesBandeauServeurHlv();
  LServices.ParametrerExportAuto = [](TGestionServeurAdministre& AServeur) {
    try {
      // The console has no word of the server's hosting: a server it manages is taken as not hosted.
      IPtr<IExportKltVersENT_Hlv> LInfos(Creer<TInfosExportKltVersENTAS>(&AServeur, EG_ExportENT, false));
      OuvrirParametrageExportAuto(LInfos, EG_ExportENT);
    } catch (const std::exception& E) {
      (void)AfficherInformation(E.what(), FrameHlv_ExportKltVersENT_RS_ExportVersENTAuto.Texte());
    }
  };
  DefinirServicesBandeauServeurHlv(LServices);
}

void RetirerExportAuto()
{
  TypeServicesBandeauServeurHlv LServices = ServicesBandeauServeurHlv();
  LServices.ParametrerExportAuto = nullptr;
  DefinirServicesBandeauServeurHlv(LServices);
}

const TModule GModules[] = {
  {"CartesIdentite", &DeclarerCartesIdentite, nullptr},
  {"FramesAProposBase", &InscrireFramesAProposBase, &RetirerFramesAProposBase},
  {"ParametrageGrille", &InscrireParametrageGrille, &RetirerParametrageGrille},
  {"ChoixFichierArchive", &InscrireChoixFichierArchive, &RetirerChoixFichierArchive},
  {"RechercheBase", &InscrireRechercheBase, &RetirerRechercheBase},
  {"ImportAutoKlt", &InscrireImportAutoKlt, &RetirerImportAutoKlt},
  {"ExportAuto", &InscrireExportAuto, &RetirerExportAuto},
};
}  // namespace

TListeModules ModulesBases() { return GModules; }
