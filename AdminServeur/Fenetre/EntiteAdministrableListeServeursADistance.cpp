/*
 * Presents the list of remote servers as an entity with a single page, and supplies the factory
 * through which the application obtains that entity and its banner. The constructor stores the
 * texts, port and list; CreerCollectionAffichage later turns them into a tab whose frame maker
 * receives them. Unlocking needs no dialogue, because the entity asks for no authentication.
 */
#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

TEntiteAdministrableListeServeursADistance::TEntiteAdministrableListeServeursADistance(
  const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage, const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
  const std::string& ANom, const std::string& ALibelleOnglet, const std::string& ANomIcone, const std::string& ANomIcone64,
  const IPtr<IListeServeursAdministresADistance>& AListe, uint16_t APortParDefaut, const std::string& ATitreListe,
  const std::string& ALibelleLigneCreation)
    : TEntiteAdministrable(AVerrouillage, ATraitementsDifferes, ANomIcone, ANomIcone64),
      FListeServeurs(AListe),
      FLibelleOnglet(ALibelleOnglet),
      FPortParDefaut(APortParDefaut),
      FTitreListe(ATitreListe),
      FLibelleLigneCreation(ALibelleLigneCreation)
{
  SetNom(ANom);
  // The application information and the special folder come from the extension dictionary, so both
  // services have to be registered before the entity is created.
  SetInformationApplication(TSingletonDictionnaireExtensions::Get<IInformationApplication>(true));
  SetDossierSpecial(TSingletonDictionnaireExtensions::Get<IDossierSpecial>(true));
  // The files and folders chosen for the list are on this machine.
  SetLocal(true);
}

IPtr<ICollectionAffichage> TEntiteAdministrableListeServeursADistance::CreerCollectionAffichage()
{
  IPtr<TCollectionAffichage> LCollection(Creer<TCollectionAffichage>(nullptr));
  // The tab and the frame maker below both receive this entity as a plain pointer.
  auto* LOnglet = Creer<TOngletAS>(nullptr, ClePageListeServeursADistance, this);
  (void)LCollection->Ajouter(LOnglet);
  // Only the tab caption gets its default here; the port, the list title and the creation-row text
  // go on to the frame maker as they were given, empty or not.
  LOnglet->Libelle = FLibelleOnglet.empty() ? Const_AffichageAdministration_RS_AffListeServeursADistance.Texte() : FLibelleOnglet;
  LOnglet->SetIcone(IconePageListeServeursADistance);
  LOnglet->Instanciateur = IPtr<IInstanciateurFrameAS>(
    Creer<TInstanciateurFrameASListeServeursADistance>(this, FPortParDefaut, FTitreListe, FLibelleLigneCreation));
  return IPtr<ICollectionAffichage>(LCollection.get());
}

std::string TEntiteAdministrableListeServeursADistance::GetLibelle()
{
  // The qualified call takes the base class's caption; an unqualified one would call this method
  // again without end.
  return Format("%s - %s",
                {TEntiteAdministrable::GetLibelle(), EntiteAdministrableListeServeursADistance_RS_AdministrationADistance.Texte()});
}

bool TEntiteAdministrableListeServeursADistance::Deverrouiller()
{
  // The lock may be absent, and the answer is still true.
  if (IPtr<IVerrouillageAdministrationAuthentification> LVerrouillage = GetVerrouillage())
    LVerrouillage->SetVerrouille(false);
  return true;
}

// ---- The factory ----------------------------------------------------------------------------

TEntiteAdministrable* TFabriqueEntiteListeServeursADistance::CreerEntite(const TypeParametresEntiteListeServeursADistance& AParametres)
{
  // The four texts in the middle share one type, so a swap of two of them would compile unnoticed:
  // Libelle becomes the entity's name, then come the tab caption, the icon and the 64 icon.
  return Creer<TEntiteAdministrableListeServeursADistance>(
    AParametres.Verrouillage, AParametres.TraitementsDifferes, AParametres.Libelle, AParametres.LibelleOnglet, AParametres.NomIcone,
    AParametres.NomIcone64, AParametres.ListeServeurs, AParametres.PortParDefaut, AParametres.TitreListe, AParametres.LibelleLigneCreation);
}

IPtr<IInstanciateurFrameAdminServeur>
TFabriqueEntiteListeServeursADistance::CreerInstanciateurFrameBandeau(const std::string& ATexte, const std::function<void()>& AAPropos)
{
  // The frame maker takes the callback first and the text second, the reverse of this method's own
  // parameters.
  return IPtr<IInstanciateurFrameAdminServeur>(Creer<TInstanciateurFrameBandeauListeServeursADistance>(AAPropos, ATexte));
}
