#pragma once
// The banner of the product's own data server: the family banner with two more commands under
// "Fichier" (the automatic import of the timetable data, the files for the hosting service) and
// the Configuration menu's "A propos ..." and "A propos de la base ..." opening their dialogs for
// the current server. The instanciator is what the product's application hands to the main
// window to make it.
//
//   IPtr<IInstanciateurFrameAdminServeur> LInstanciateur(Creer<TInstanciateurFrameBandeauServeurBrevane>(LSessions, LAttente));
//   TCustomFrame* LBandeau = LInstanciateur->CreerFrameBandeau(LFenetre, LMenu, LServeur, LSkin, LCouleur, LLogo, LMenuConfiguration,
//                                                        LMenus, LFournisseurAssistance);
//
// Two services belong to later parts of the console and are registered by them
// (DefinirServicesBandeauServeurBrevane): the automatic import form of the timetable data and the
// assistance actions of a server with a database. Until then the import command stays disabled and
// the banner offers no assistance.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Application/I_InstanciateurFrameAdminServeur.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/InformationApplication.h"

class TEntiteAdministrable;
struct ITraitementGenerationFichiersHebergement;

VN_RESOURCESTRING(FrameBandeauServeurBrevane_RS_RecuperationAutomatique, "Récupération automatique des données ...");
VN_RESOURCESTRING(FrameBandeauServeurBrevane_RS_GenererFichiersHebergement, "Générer les fichiers pour l'hébergement ...");
VN_RESOURCESTRING(FrameBandeauServeurBrevane_RS_MenuKlt, "Klt");
VN_RESOURCESTRING(FrameBandeauServeurBrevane_RS_MenuHebergement, "HEBERGEMENT DE BREVANE");
VN_RESOURCESTRING(FrameBandeauServeurBrevane_RS_PasUnServeurAdministre_S, "%s n'est pas un serveur de données administré.");

// The extension of the hosting file made from a database.
inline constexpr const char* CExtensionFichierHebergement = ".HBVN";

// The hosting file's name for a database: its file name, without folder (either separator), its
// extension replaced by ".HBVN" ("/donnees/Lycee.bvn" gives "Lycee.HBVN").
std::string NomFichierHebergement(const std::string& ACheminBase);

// What later parts of the console register for the banner; an empty member means not offered.
struct TypeServicesBandeauServeurBrevane
{
  // Shows the server's automatic import settings of the timetable data ("Mise à jour
  // automatique") with the folder chooser given.
  std::function<void(TGestionServeurAdministre& AServeur, const IPtr<IGUIChoixRepertoire>& AChoixRepertoire)> AfficherImportAutoKlt;
  // The provider of the assistance actions of a server with a database, for the entity, the logo
  // of the assistance form header and the option value.
  std::function<IPtr<IFournisseurActionsAssistance>(TEntiteAdministrable* AEntite, const std::string& ALogo, int AOption)>
    CreerFournisseurAssistance;
};
void DefinirServicesBandeauServeurBrevane(const TypeServicesBandeauServeurBrevane& AServices);
const TypeServicesBandeauServeurBrevane& ServicesBandeauServeurBrevane();

class TFrameBandeauServeurDonneesBrevane : public TFrameBandeauServeurDonneesHlv
{
  VN_CLASSE(TFrameBandeauServeurDonneesBrevane, TFrameBandeauServeurDonneesHlv)
public:
  explicit TFrameBandeauServeurDonneesBrevane(TComponent* AOwner = nullptr);
  void AfterConstruction() override;
  // The Configuration menu gets its own handlers back: it may outlive the banner.
  void BeforeDestruction() override;

  // The family's six groups, then "Klt" (after a separator, 20) and "HEBERGEMENT DE BREVANE" (22).
  void GetInfosMenus(std::vector<TypeInfosMenus>& AMenus) override;
  // The family's hook, then "A propos ..." and "A propos de la base ..." open their dialogs.
  void ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration) override;

  // The identity the About dialog describes: the running server's, or the one the console
  // expects of the server while it is disconnected.
  IPtr<IInformationApplication> IdentiteAPropos() const;

  TAction* ActionRecuperationAutoKlt = nullptr;
  TAction* ActionGenererFichiersHebergement = nullptr;

protected:
  // The dialogs, each shown modally and freed.
  virtual void AfficherAProposDe(const IPtr<IInformationApplication>& AIdentite);
  virtual void AfficherAProposBase(const IPtr<IInformationApplication>& AIdentite);
  virtual void GenererHebergement(const IPtr<ITraitementGenerationFichiersHebergement>& ATraitement,
                                  const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const std::string& ANomFichier,
                                  bool AAfficherStatistiques);
  virtual void AfficherImportAutoKlt(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire);
  // Whether the automatic import form is there to be shown.
  virtual bool ImportAutoKltDisponible() const;

private:
  void RecuperationAutoKltExecute(TObject*);
  void RecuperationAutoKltUpdate(TObject* ASender);
  void GenererFichiersHebergementExecute(TObject*);
  void GenererFichiersHebergementUpdate(TObject* ASender);
  void AProposExecute(TObject*);
  void AProposDeLaBaseExecute(TObject*);
  bool BaseOuverte();
};

class TInstanciateurFrameBandeauServeurBrevane : public TObjetInterfacable, public IInstanciateurFrameAdminServeur
{
  VN_CLASSE(TInstanciateurFrameBandeauServeurBrevane, TObjetInterfacable, IInstanciateurFrameAdminServeur)
public:
  TInstanciateurFrameBandeauServeurBrevane(const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente);

  // AEntite must be a managed server (else an exception, nothing made).
  TCustomFrame* CreerFrameBandeau(TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite, TVnSkinData* ASkinData,
                                  TColor ACouleurFond, const std::string& ALogoEnteteFicheAssistance,
                                  TGestionMenuConfigurationAdminServeur* AMenuConfiguration, std::vector<TypeInfosMenus>& AMenus,
                                  IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance) override;

protected:
  // The banner made for the server; tests give their own.
  virtual TFrameBandeauServeurDonneesBrevane* CreerBandeau(TComponent* AOwner, TVnSkinData* ASkinData);

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
};
