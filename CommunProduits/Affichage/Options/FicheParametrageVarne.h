#pragma once
// The option editor's window: the options of one or more sets in a skinned list, one group
// per set, with the buttons that reset, save and delete the sets' override files. Its work is
// TEditionOptions'; the form builds the controls and routes to it what the user does.
//
//   AfficherOptionsDebug(LWrappers, EditionOptions_RS_TitreDebug.Texte(), true);  // not modal, owns LWrappers
//   std::vector<std::string> LASauver, LASupprimer;
//   if (EditerOptionsServeur(LWrappers, LTitre, LASauver, LASupprimer)) ...      // modal
//
// Debug mode applies each change to the process-wide records at once; the other modes leave
// the records alone until the caller uses the wrappers. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Options/ColonnesOptions.h"

class TMenuItem;
class TVnButton;
class TVnPopupMenu;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheParametrage_RS_Caption, "Configuration");
VN_RESOURCESTRING(FicheParametrage_RS_Ok, "Ok");
VN_RESOURCESTRING(FicheParametrage_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheParametrage_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheParametrage_RS_Exemple, "Exemple");
VN_RESOURCESTRING(FicheParametrage_RS_ValeursParDefaut, "Réinitialiser les valeurs par defaut [DEPLOYES]");
VN_RESOURCESTRING(FicheParametrage_RS_Sauvegarder, "Sauvegarder");
VN_RESOURCESTRING(FicheParametrage_RS_HintSauvegarder, "Sauvegarder les options");
VN_RESOURCESTRING(FicheParametrage_RS_SupprimerSauvegarde, "Supprimer sauvegarde");
VN_RESOURCESTRING(FicheParametrage_RS_ValeurParDefaut, "Valeur par défaut");
VN_RESOURCESTRING(FicheParametrage_RS_HintVue, "Options par jeu / toutes les options ensemble");
VN_RESOURCESTRING(FicheParametrage_RS_TitreEchecFichiers, "Fichiers d'options");

class TVnFicheParametrageVarne : public TVnSkinForm
{
  VN_CLASSE(TVnFicheParametrageVarne, TVnSkinForm)
public:
  TVnFicheParametrageVarne(TComponent* AOwner, TypeModeEditionOptions AMode);
  ~TVnFicheParametrageVarne() override;
  void BeforeDestruction() override;

  // The wrapper types its values through the editor's value dialog while the editor lasts.
  void AjouterWrapper(TOptionsWrapper* AWrapper);
  // Until the form starts to go.
  TEditionOptions& Edition() { return *FEdition; }
  TTableAffOptions& Table() { return FEdition->Table(); }

  TVnSkinListe* ListeParam() const { return FListeParam; }
  TVnSkinPanel* PanelBouton() const { return FPanelBouton; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnDemo() const { return FBtnDemo; }
  TVnSkinPanel* PanelValeursParDefaut() const { return FPanelValeursParDefaut; }
  TVnButton* BtnValeursParDefaut() const { return FBtnValeursParDefaut; }
  TVnButton* BtnSave() const { return FBtnSave; }
  TVnButton* BtnDelete() const { return FBtnDelete; }
  TVnPopupMenu* PopUpListe() const { return FPopUpListe; }
  TMenuItem* CmdValeurParDefaut() const { return FCmdValeurParDefaut; }
  TInfoColonneOption* Colonne(TypeColonneListe AColonne) const { return FColonnes[static_cast<size_t>(AColonne)]; }

  // Every row rebuilt from the wrappers' live records, the list told of it.
  void Remplir();
  // What the list's events come to.
  bool EditerCellule(uint32_t ANumero, TypeColonneListe AColonne);
  // The cell under the grid's current position (a double click, Enter).
  bool EditerCelluleCourante();
  void BasculerVue();
  // The list's first sort cursor becomes the table's sort column.
  void AppliquerTri();
  void RemettreSelectionParDefaut();
  void RemettreToutParDefaut();
  void Sauvegarder();
  void SupprimerSauvegarde();
  void Exemple();
  void AfficherLibelles();
  // The article shown at a data row of the grid (from 0); 0 when none.
  uint32_t ArticleDeLigne(int32_t ALigne);

protected:
  void ConstruireFiche() override;
  void DoShow() override;
  void DoClose(TCloseAction& AAction) override;
  void Resize() override;

private:
  void AfficherEchecs(const std::vector<std::string>& AMessages);
  void RafraichirListe();
  void SurClicBouton(TObject* ASender);
  void SurDoubleClic(TObject*);
  void SurToucheGrille(TObject*, WPARAM& AKey, TShiftState);
  void SurRelacheSouris(TObject*, TMouseButton, TShiftState, int, int);
  void SurClicNiveau(TObject*);
  void SurValeurParDefaut(TObject*);
  void SurAfficherInfos(TObject*);
  bool SurRequeteSelection(TObject*, const TListCoord& ACellule);

  std::unique_ptr<TEditionOptions> FEdition;
  IPtr<IOptionSaisiesDiverses> FSaisies;
  std::array<TInfoColonneOption*, 6> FColonnes{};  // owned by the list
  TVnSkinListe* FListeParam = nullptr;  // owned by the form, as the controls below
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnButton* FBtnFermer = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnDemo = nullptr;
  TVnSkinPanel* FPanelValeursParDefaut = nullptr;
  TVnButton* FBtnValeursParDefaut = nullptr;
  TVnButton* FBtnSave = nullptr;
  TVnButton* FBtnDelete = nullptr;
  TVnPopupMenu* FPopUpListe = nullptr;
  TMenuItem* FCmdValeurParDefaut = nullptr;  // owned by the menu
  std::string FTriApplique;
  int8_t FSensApplique = 1;
};

// The editor owned by the application's main form, with its caption and "Exemple" shown or not.
TVnFicheParametrageVarne* CreerFicheParametrage(const std::string& ATitre, bool AAvecExemple, TypeModeEditionOptions AMode);
// Debug mode: the editor takes the wrappers and frees them with itself when closed; not modal.
TVnFicheParametrageVarne* AfficherOptionsDebug(const std::vector<TOptionsWrapper*>& AWrappers, const std::string& ATitre,
                                               bool AAvecExemple);
// Server mode: true with the sorted lists of the sets to save and to delete when the user
// closed with "Ok"; false with empty lists otherwise.
bool EditerOptionsServeur(const std::vector<TOptionsWrapper*>& AWrappers, const std::string& ATitre, std::vector<std::string>& ANomsASauver,
                          std::vector<std::string>& ANomsASupprimer);
// Test mode over the self-test set, its override file read first: the modal result.
int32_t AfficherJeuxDeTests(TOptionsWrapper* AWrapper, const std::string& ATitre);

// Tests answer a shown modal editor in place of the user (FicheParametrageVarneEssais.h).
