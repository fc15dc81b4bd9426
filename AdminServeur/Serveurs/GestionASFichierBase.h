#pragma once
// The database of a family server: what the server says of its loaded base and of the bases
// opened last, refreshed from it, and the base commands of the server's banner (open, create,
// close, save, save as, copy, recover an archive, decipher, local archive, a recent base, a
// sample base). Every command is one call to the server's base services, framed by a chooser of
// the server (local or remote, as the server decides), by confirmations and by error boxes.
//
//   TGestionASFichierBase* LBase = LServeur->Get_<TGestionASFichierBase>();
//   if (LBase->BaseChargee()) LBase->Enregistrer();
//   LBase->OuvrirFichierBase("/donnees/Lycee.bvn", false);

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_DialoguesFichiersBase.h"
#include "AdminServeur/Serveurs/I_FournisseurInfosFichier.h"
#include "AdminServeur/Serveurs/I_GestionDernieresBasesOuvertes.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Serialisation/I_AfficheurTrace.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

VN_RESOURCESTRING(GestionASFichierBase_RS_TitreEnregistrerSous, "Enregistrer sous");
VN_RESOURCESTRING(GestionASFichierBase_RS_Bases, "Bases");
VN_RESOURCESTRING(GestionASFichierBase_RS_UtilisationFichierReseauDeconseille,
                  "Il est fortement déconseillé de mettre en service un fichier positionné sur un lecteur réseau.\r\n\r\n"
                  "Confirmez-vous malgré tout l'utilisation de ce fichier ?");
VN_RESOURCESTRING(GestionASFichierBase_RS_OuvertureImpossible, "Ouverture impossible");
VN_RESOURCESTRING(GestionASFichierBase_RS_TitreCreerBase, "Créer une base");
VN_RESOURCESTRING(GestionASFichierBase_RS_ChoixUneArchiveRecuperer, "Choix d'une archive à récupérer");
VN_RESOURCESTRING(GestionASFichierBase_RS_FichiersArchives, "Fichiers archives");
VN_RESOURCESTRING(GestionASFichierBase_RS_Archives, "Archives");
VN_RESOURCESTRING(GestionASFichierBase_RS_Sauvegardes, "Sauvegardes");
VN_RESOURCESTRING(GestionASFichierBase_RS_Archive, "_Archive");
VN_RESOURCESTRING(GestionASFichierBase_RS_DechiffrerSauvegardeOuArchive, "Déchiffrer une sauvegarde ou une archive sécurisée");
VN_RESOURCESTRING(GestionASFichierBase_RS_TitreErreursLecture, "ERREURS LECTURE BASE");
VN_RESOURCESTRING(I_GestionOuvertureBasesExemples_RS_EnregistrerSousBaseExemple,
                  "Personnalisez la base exemple en travaillant sur une copie");
VN_RESOURCESTRING(Const_NetBase_RS_FormatNonArchiveSecurisee, "Ce fichier n'est pas une archive sécurisée");

// The options of the choosers that open a file, and of those that save one.
inline constexpr TOpenOptions COptionsChoixOuverture{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist};
inline constexpr TOpenOptions COptionsChoixEnregistrement{ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofPathMustExist,
                                                          ofCreatePrompt};

struct TypeBaseExemple
{
  std::string NomFichier;
  std::string Description;
  bool EstUneArchive = false;
};

struct IGestionOuvertureFichierBaseExemple : IInterface
{
  VN_IID(IGestionOuvertureFichierBaseExemple, "{5B2E8D14-7C3A-4F96-A0E1-3D6B9C4F2A58}");
  virtual void OuvrirBaseExemple(const TypeBaseExemple& ABase) = 0;
};

struct IASUtilFichier : IInterface
{
  VN_IID(IASUtilFichier, "{E7C41A39-5D28-4B6E-9F03-8A1D6E2B7C45}");
  // The chooser of the server (of the console's machine when AForcerLocal) saving a base; ANom
  // starts as ANomInitial. True when a name was chosen.
  [[nodiscard]] virtual bool ChoisirFichierEnregistrerSous(bool AForcerLocal, const std::string& ANomInitial, const std::string& ATitre,
                                                           std::string& ANom) = 0;
};

using TEvenementBasesOuvertes = std::function<void(TypeEvenementBasesOuvertes AEvenement)>;

// A UNC path: two leading path delimiters (the server may be a Windows machine).
bool EstCheminReseau(const std::string& ANomFichier);
// The base name proposed for an archive: its stem (without ".arch.zip" or ".sauv.zip", compared
// without case, else without its extension), then "_Archive", then AExtensionBase.
std::string NomBaseProposeePourArchive(const std::string& ANomArchive, const std::string& AExtensionBase);

class TGestionASFichierBase : public TObjetInterfacable,
                              public IGestionOuvertureFichierBaseExemple,
                              public IASUtilFichier,
                              public IAbonneGestionServeurAdministre,
                              public IGestionDernieresBasesOuvertes,
                              public IActualisable
{
  VN_CLASSE(TGestionASFichierBase, TObjetInterfacable, IGestionOuvertureFichierBaseExemple, IASUtilFichier, IAbonneGestionServeurAdministre,
            IGestionDernieresBasesOuvertes, IActualisable)
public:
  TGestionASFichierBase(TGestionServeurAdministre* AServeur, const IPtr<IFournisseurInfosFichier>& AFournisseurInfosFichier);
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void Actualiser() override;

  void SurSignalement(const IPtr<IGestionServeurAdministre>& AGestion) override { EffacerSiDeconnecte(AGestion); }
  void SurChangementEtat(const IPtr<IGestionServeurAdministre>& AGestion) override { EffacerSiDeconnecte(AGestion); }
  void SurModificationLibelles(const IPtr<IGestionServeurAdministre>&) override {}

  // The recent bases, as the server last gave them.
  int32_t GetNombreBases() override { return NombreDernieresBases(); }
  std::string GetCheminBase(int32_t AIndice) override { return DerniereBase(AIndice); }
  int32_t GetMaxBasesOuvertesVisibles() const { return FMaxBasesOuvertesVisibles; }
  void SetMaxBasesOuvertesVisibles(int32_t AMax);
  int32_t GetMaxBasesOuvertesMemorisees() const { return FMaxBasesOuvertesMemorisees; }
  int32_t NombreDernieresBases() const { return static_cast<int32_t>(FDernieresBasesOuvertes.size()); }
  // Empty beyond the list.
  std::string DerniereBase(int32_t AIndice) const;
  std::vector<TEvenementBasesOuvertes>& GetEvenementBasesOuvertes() { return FEvenementBasesOuvertes; }

  [[nodiscard]] bool ChoisirFichierEnregistrerSous(bool AForcerLocal, const std::string& ANomInitial, const std::string& ATitre,
                                                   std::string& ANom) override;
  void OuvrirBaseExemple(const TypeBaseExemple& ABase) override;

  // The commands of the banner.
  void OuvrirBase();
  void CreerBase();
  void FermerBase();
  void Enregistrer();
  void EnregistrerSous();
  void CreerCopieDeLaBase();
  void RecupererBaseCompactee() { (void)RecupererArchive({}, true); }
  void RecupererBaseChiffree() { (void)RecupererArchive({}, false); }
  void DechiffrerSeulement();
  void FabriquerArchiveLocale(bool AArchiveSimple);
  // The console lock's inactivity watch is suspended while the base loads.
  bool OuvrirFichierBase(const std::string& ANomFichier, bool ABaseExemple);
  // AArchive empty or missing: the user chooses one.
  bool RecupererArchive(const std::string& AArchive, bool AZip);

  bool BaseChargee() const { return FInfosBaseChargee.BaseChargee; }
  const TypeInfosBaseChargee& GetInfosBaseChargee() const { return FInfosBaseChargee; }
  TGestionServeurAdministre* GetServeur() const { return FServeur; }
  IPtr<IFournisseurInfosFichier> GetFournisseurInfosFichier() const { return FFournisseurInfosFichier; }

private:
  void EffacerSiDeconnecte(const IPtr<IGestionServeurAdministre>& AGestion);
  // The refresh then the entity's forced one, after a command that changed the base.
  void ActualiserApresCommande();
  // The call (the proxy taken first, outside the guard), its failure shown, then the refreshes.
  void AppelerPuisActualiser(const std::function<void(IServiceASFichierBase&)>& AAppel);
  // The save chooser from ANomInitial in ARepertoire.
  [[nodiscard]] bool ChoisirNomEnregistrement(bool AForcerLocal, const std::string& ANomInitial, const std::string& ARepertoire,
                                              const std::string& ATitre, std::string& ANom);
  [[nodiscard]] bool ConfirmerCheminReseau(const std::string& ANomFichier);
  [[nodiscard]] bool ChoisirFichierOuverture(std::string& ANom, const std::string& ATitre, const std::string& ARepertoire,
                                             const std::string& AExtension, const TypeDefinitionsFiltre& AFiltres);
  bool ChargerFichierBase(const std::string& ANomFichier, const std::string& ANomEnregistrerSous, bool ABaseExemple);
  bool DecompacterEtOuvrir(const std::string& AArchive, const std::string& ANomBase, bool ABaseExemple);
  std::string RepertoireBaseCourante() const;

  IPtr<IAfficheurTrace> FAfficheurTrace;
  TGestionServeurAdministre* FServeur;  // weak: the entity owns this adapter
  IPtr<TObjInvocateurMultipleInterface> FInvocateurAbonnes;
  IPtr<IFournisseurInfosFichier> FFournisseurInfosFichier;
  TypeInfosBaseChargee FInfosBaseChargee;
  std::vector<TEvenementBasesOuvertes> FEvenementBasesOuvertes;
  int32_t FMaxBasesOuvertesMemorisees = 0;
  int32_t FMaxBasesOuvertesVisibles = 0;
  std::vector<std::string> FDernieresBasesOuvertes;
};
