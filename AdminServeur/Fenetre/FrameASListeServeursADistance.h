#pragma once
// The page of the remote-servers list entity: the servers this console administers at a
// distance, as an editable selection list over the persisted list. The user adds a server on the
// creation line, edits its name, address, port or description in place, deletes it (after a
// question), or asks to administer it: "Administrer" sends BasculerVers with the server's
// identifier to the entity's action subscribers, and the main window switches to that server.
//
//   auto* LPage = Creer<TFrameASListeServeursADistance>(LFenetre, LEntite, 8091, "", "");
//   LPage->SetParent(LPanneau);
//   ...
//   LPage->Actualiser();   // the rows read again from the persisted list
//
// The list file is the only state: every Actualiser rebuilds the rows, and the page follows the
// list's changes (a new address or port gives the entry a new identifier). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"
#include "CommunProduits/Affichage/Selections/TableAff.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TEntiteAdministrableListeServeursADistance;
class TListeSelec;
class TPopupMenu;
class TVnButton;
class TVnPanelTitre;
class TVnSkinPanel;
struct IGestionServeursAdministres;

VN_RESOURCESTRING(FrameAS_ListeServeursADistance_RS_TitreListe, "Liste des serveurs administrés à distance");
VN_RESOURCESTRING(FrameAS_ListeServeursADistance_RS_Cliquez, "Administrer un nouveau serveur");
VN_RESOURCESTRING(FrameAS_ListeServeursADistance_RS_Administrer, "Administrer");
VN_RESOURCESTRING(FrameAS_ListeServeursADistance_RS_SupprimerServeurAdministre, "Supprimer l'administration à distance");
VN_RESOURCESTRING(ContenuServeursADistance_RS_Nom, "Nom");
VN_RESOURCESTRING(ContenuServeursADistance_RS_NomDomaine, "Nom domaine");
VN_RESOURCESTRING(ContenuServeursADistance_RS_Port, "Port");
VN_RESOURCESTRING(ContenuServeursADistance_RS_Description, "Description");
VN_RESOURCESTRING(ContenuServeursADistance_RS_ConfirmezSuppressionDuServeurAdministreADistance,
                  "Confirmez-vous la suppression de l'administration à distance de ce serveur ?");
VN_RESOURCESTRING(ContenuServeursADistance_RS_NomDejaUtilise, "Ce nom est déjà utilisé dans la liste !");

// The columns of the page.
inline constexpr int32_t ColonneServeurNom = 1;
inline constexpr int32_t ColonneServeurNomDomaine = 2;
inline constexpr int32_t ColonneServeurPort = 3;
inline constexpr int32_t ColonneServeurDescription = 4;

// The most characters typed in each column.
inline constexpr int LongueurMaxNomServeur = 100;
inline constexpr int LongueurMaxNomDomaineServeur = 255;
inline constexpr int LongueurMaxDescriptionServeur = 255;

// One row of the page: one entry of the persisted list.
struct TypeAffServeurADistance
{
  int32_t FValeurTri = 0;  // always 0: the rows are ordered by name
  std::string Nom;
  std::string NomDomaine;
  uint16_t Port = 0;
  std::string Description;
  std::string IdentifiantUnique;  // the entry's identifier in the persisted list
};
VN_RECORD(TypeAffServeurADistance, VN_CHAMP(FValeurTri), VN_CHAMP(Nom), VN_CHAMP(NomDomaine), VN_CHAMP(Port), VN_CHAMP(Description),
          VN_CHAMP(IdentifiantUnique));

TypeAffServeurADistance LigneDeServeur(const TypeServeurAdministreADistance& AServeur);

// The rows, keyed by the entry's identifier, ordered by name (locale-aware, without case).
class TTableAffServeurADistance : public TTableAff<TypeAffServeurADistance>
{
  using TBase = TTableAff<TypeAffServeurADistance>;
  VN_CLASSE(TTableAffServeurADistance, TBase)
public:
  TTableAffServeurADistance(TEntiteAdministrableListeServeursADistance* AEntite, const IPtr<IListeServeursAdministresADistance>& AListe);

  // Empties the table and adds one row per entry of the persisted list, in the list's order.
  void Remplir();

  bool EstLigneVisible(uint32_t) override { return true; }
  int32_t ComparerSurColonne(const TypeAffServeurADistance& A, const TypeAffServeurADistance& B, int32_t ACol) override;
  std::string GetTexte(uint32_t ANumero, const TypeAffServeurADistance& AContenu, int32_t ACol) override;

private:
  IPtr<IGestionServeursAdministres> FGestionServeurs;
  TEntiteAdministrableListeServeursADistance* FEntite;  // weak: the entity outlives its page
  IPtr<IListeServeursAdministresADistance> FListe;
};

// The editing of the rows: every change goes to the persisted list first, then to the row.
class TContenuServeursADistance : public TContenuSelecAff<TypeAffServeurADistance>
{
  using TBase = TContenuSelecAff<TypeAffServeurADistance>;
  VN_CLASSE(TContenuServeursADistance, TBase)
public:
  // Takes the table over.
  TContenuServeursADistance(TTableAffServeurADistance* ATable, TEntiteAdministrableListeServeursADistance* AEntite,
                            const IPtr<IListeServeursAdministresADistance>& AListe, uint16_t APortParDefaut);

  TTableAffServeurADistance* GetTable() const { return static_cast<TTableAffServeurADistance*>(FTableAff.get()); }
  // The row of a line; false when the line has none.
  bool LireLigneServeur(int32_t ALigne, TypeAffServeurADistance& AContenu);

  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override;
  // The creation line proposes the default port.
  void PersonnaliserParametres(TypeAffServeurADistance& AContenu) override;
  bool EditerContenu(TListeSelec* AListe, TypeModeEditionSelec AModeEdit, int32_t ACol, int32_t& ARow,
                     TypeAffServeurADistance& AContenu) override;
  // The edited field to the persisted list, then the row to its article.
  void ApresEditionCellule(uint32_t ANumero, const TypeAffServeurADistance& AContenu, int32_t ACol) override;
  // The new server to the persisted list, then its row (with the list's identifier) to the table.
  bool AjouterContenu(const TypeAffServeurADistance& AContenu, uint32_t& ANumero) override;
  // One line with a named server only; the label is its name.
  bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage) override;
  // The question is asked by SupprimerLignes.
  bool ConfirmerSuppression(TListeSelec*, const TypeLignesSelec&) override { return true; }
  void SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes) override;
  // A refusal of the list (EResultatAnnulation) is the duplicate-name warning.
  bool TraiterException(int32_t AOperation, const std::exception& AException) override;

  // True while the content itself changes the persisted list: the page then leaves the rows to it.
  bool ModificationEnCours() const { return FModificationEnCours; }

private:
  // The in-place entry over the cell being edited; the trimmed text when validated.
  bool SaisirTexte(TListeSelec* AListe, int ALongueurMax, std::string& ATexte);

  TEntiteAdministrableListeServeursADistance* FEntite;  // weak: the entity outlives its page
  IPtr<IListeServeursAdministresADistance> FListe;
  uint16_t FPortParDefaut;
  bool FModificationEnCours = false;
};

class TFrameASListeServeursADistance : public TVnSkinFrame, public IContainerListeSelec, public IAbonneListeServeursAdministresADistance
{
  VN_CLASSE(TFrameASListeServeursADistance, TVnSkinFrame, IContainerListeSelec, IAbonneListeServeursAdministresADistance)
public:
  // Empty texts give the defaults.
  TFrameASListeServeursADistance(TComponent* AOwner, TEntiteAdministrableListeServeursADistance* AEntite, uint16_t APortParDefaut,
                                 const std::string& ATitreListe, const std::string& ALibelleLigneCreation);
  ~TFrameASListeServeursADistance() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The rows read again from the persisted list; the selection kept.
  void Actualiser();
  // "Administrer": BasculerVers with the selected server's identifier.
  void Administrer();

  TVnSkinPanel* PanelPrincipal() const { return FPanelPrincipal; }
  TVnPanelTitre* PanelTitreListe() const { return FPanelTitreListe; }
  TVnSkinPanel* PanelListe() const { return FPanelListe; }
  TVnSkinPanel* PanelBouton() const { return FPanelBouton; }
  TVnButton* BtnAdministrer() const { return FBtnAdministrer; }
  TListeSelec* ListeSelec() const { return FListeSelec; }
  TContenuServeursADistance* Contenu() const { return FContenu; }

  // ---- IContainerListeSelec: the selection enables "Administrer"; nothing else matters here.
  void SurChangementSelection(IListeSelec* AListe) override;
  void SurValidation(IListeSelec*, TypeEtatValidation) override {}
  void SurModification(IListeSelec*, int32_t, int32_t) override {}
  void SurEdition(IListeSelec*, bool) override {}
  void Redimensionner(IListeSelec*, int32_t, int32_t) override {}

  // ---- IAbonneListeServeursAdministresADistance: the rows follow the list.
  void SurAjoutServeurAdministreADistance(const std::string& AIdentifiant) override;
  void SurModificationServeurAdministreADistance(const std::string& AIdentifiant) override;
  void SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant) override;

  // The pop-up menu of the list for the selected lines.
  void InitialiserPopupMenuListeServeurs(TPopupMenu* AMenu, TListeSelec* AListe, const TypeLignesSelec& ALignes);

protected:
  void ConstruireFrame() override;

private:
  IListeServeursAdministresADistance* Liste() const;
  // The row of the one selected line; false unless exactly one line is selected.
  bool LigneSelectionnee(TypeAffServeurADistance& AContenu);
  void PanelPrincipalResize(TObject* ASender);
  void BtnAdministrerClick(TObject* ASender);
  void MenuAdministrerClick(TObject* ASender);
  void MenuSupprimerClick(TObject* ASender);
  void Desabonner();

  TEntiteAdministrableListeServeursADistance* FEntite;  // weak: the entity outlives its page
  uint16_t FPortParDefaut;
  std::string FTitreListe;
  std::string FLibelleLigneCreation;
  TListeSelec* FListeSelec = nullptr;  // owned by the frame, freed before the content
  TContenuServeursADistance* FContenu = nullptr;  // owned
  IPtr<TObjInvocateurMultipleInterface> FAbonnementListe;
  bool FEnActualisation = false;

  TVnSkinPanel* FPanelPrincipal = nullptr;
  TVnPanelTitre* FPanelTitreListe = nullptr;
  TVnSkinPanel* FPanelListe = nullptr;
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnButton* FBtnAdministrer = nullptr;
};

class TInstanciateurFrameASListeServeursADistance : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameASListeServeursADistance, TInstanciateurFrameAS)
public:
  TInstanciateurFrameASListeServeursADistance(TEntiteAdministrableListeServeursADistance* AEntite, uint16_t APortParDefaut,
                                              const std::string& ATitreListe, const std::string& ALibelleLigneCreation);
  // A new TFrameASListeServeursADistance for the entity; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;

private:
  uint16_t FPortParDefaut;
  std::string FTitreListe;
  std::string FLibelleLigneCreation;
};
