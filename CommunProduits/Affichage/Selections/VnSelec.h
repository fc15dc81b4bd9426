#pragma once
// The choice pop-up: a small skinned form holding a selection list over one content, the buttons
// "Annuler" and "Valider" (or a single "Fermer"), an optional custom button and an optional
// control of the caller above, below or beside the list. It opens beside a rectangle of the
// screen it must not cover (the control just clicked) or as a modal window, and answers a modal
// result: 0 still open, 1 validated, 2 cancelled or closed, 3 aborted (the content refused to
// load, or the application is terminating).
//
//   auto* LSelec = Creer<TVnSelec>("Choix", LBouton);      // beside the button
//   LSelec->DefinirBoutonCustom("Nouveau", [](const TRect& AZone) { ...; return 1; });
//   if (LSelec->Executer(LContenu, {}, {cSelecAvecCheck}) == 1)
//     ... LSelec->Liste()->GetLignesCochees() ...
//   LSelec->Free();
//
//   int32_t LChoix = LSelec->ChoisirLigne(LContenu, 5, 0, -1, {}, {}, 0);   // -1: cancelled
//
// The form does not own the content unless cSelecDetruireContenu is given. Without cSelecModale
// the form runs its own loop, one message at a time, and closes itself when it loses the focus
// (unless cSelecResterSurPerteFocus). Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TContenuSelec;
class TListeSelec;
class TPanel;
class TVnButton;
class TVnFlatBoutonImage;
class TVnSkinPanel;

VN_RESOURCESTRING(VnSelec_RS_Caption, "Choix");
VN_RESOURCESTRING(VnSelec_RS_Annuler, "Annuler");
VN_RESOURCESTRING(VnSelec_RS_Valider, "Valider");
VN_RESOURCESTRING(VnSelec_RS_Nouveau, "Nouveau");
VN_RESOURCESTRING(VnSelec_RS_Fermer, "Fermer");

// How one run of the pop-up behaves.
VN_ENUMERATION(TypeOptionSelec,
               cSelecModale,  // the platform's modal loop runs the form
               cSelecResterSurPerteFocus,  // losing the focus does not close the form
               cSelecAutodetruire,  // the form frees itself when closed; the run answers at once
               cSelecDetruireContenu,  // the form frees the content with itself
               cSelecResizeable,  // the user may resize the form
               cSelecAvecBoutonFermer,  // one button "Fermer" instead of Annuler and Valider
               cSelecSansAdapterHauteur,  // the list keeps its height when it asks for another
               cSelecSansAdapterLargeur);  // the list keeps its width when it asks for another
using TypeOptionsSelec = TEnsemble<TypeOptionSelec>;

// The modal results of the pop-up.
inline constexpr int32_t cResultatSelecOuvert = 0;
inline constexpr int32_t cResultatSelecValide = 1;
inline constexpr int32_t cResultatSelecAnnule = 2;
inline constexpr int32_t cResultatSelecAbandon = 3;

// The custom button's action: it gets the screen rectangle of the list's client area and
// answers 0 (nothing to reload), 1 (reload keeping the state) or 2 (reload from scratch).
using TypeActionBoutonCustom = std::function<int32_t(const TRect& AZoneListe)>;

class TVnSelec : public TVnSkinForm, public IContainerListeSelec
{
  VN_CLASSE(TVnSelec, TVnSkinForm, IContainerListeSelec)
public:
  // Beside AControle's screen rectangle; nowhere in particular when AControle is nil.
  TVnSelec(const std::string& ACaption, TControl* AControle);
  // Beside ARectProtege (screen coordinates); an empty rectangle places the form as designed.
  TVnSelec(const std::string& ACaption, const TRect& ARectProtege);
  ~TVnSelec() override;
  void BeforeDestruction() override;

  // ---- Runs
  // Installs the content and runs the form; the modal result, 3 when the content refuses.
  int32_t Executer(TContenuSelec* AContenu, const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe);
  // One line among ANombreLignes of a simple content, ADefaut chosen at first: the line chosen,
  // AAnnulation when cancelled or when nothing is chosen. ALargeurMin: the least width of the
  // list's single column.
  int32_t ChoisirLigne(TContenuSelec* AContenu, int32_t ANombreLignes, int32_t ADefaut, int32_t AAnnulation,
                       const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, int32_t ALargeurMin);
  // Several lines of an enumeration content, ASelection chosen at first: the lines chosen, empty
  // when cancelled; AModalResult gets the modal result.
  TypeLignesSelec ChoisirLignes(TContenuSelec* AContenu, int32_t ANombreLignes, const TypeLignesSelec& ASelection,
                                const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, int32_t& AModalResult);

  // The custom button shows exactly when ACaption is not empty.
  void DefinirBoutonCustom(const std::string& ACaption, TypeActionBoutonCustom AAction);
  // AControle shows with the list: above (alTop), below (alBottom), left or right of it. With
  // AAppliquer the form takes it over: its size is recorded, it is aligned with margins and its
  // room is reserved.
  void DefinirControleParallele(TControl* AControle, TAlign AAlign, bool AAppliquer);

  // ---- IContainerListeSelec
  void SurChangementSelection(IListeSelec* AListe) override;
  void SurValidation(IListeSelec* AListe, TypeEtatValidation AEtat) override;
  void SurModification(IListeSelec* AListe, int32_t AGenre, int32_t ALigne) override;
  void SurEdition(IListeSelec* AListe, bool AEnCours) override;
  void Redimensionner(IListeSelec* AListe, int32_t ALargeur, int32_t AHauteur) override;

  // ---- Parts and state
  TListeSelec* Liste() const { return FListe; }
  TPanel* PanelBoutons() const { return FPanelBoutons; }
  TVnSkinPanel* PanelPrincipal() const { return FPanelPrincipal; }
  TVnButton* BoutonValider() const { return FBoutonValider; }
  TVnButton* BoutonFermer() const { return FBoutonFermer; }
  TVnButton* BoutonCustom() const { return FBoutonCustom; }
  TVnFlatBoutonImage* BoutonAide() const { return FBoutonAide; }
  const TypeOptionsSelec& Options() const { return FOptions; }
  const TRect& RectProtege() const { return FRectProtege; }
  TControl* ControleParallele() const { return FControleParallele; }
  TAlign AlignParallele() const { return FAlignParallele; }
  int32_t LargeurSupp() const { return FLargeurSupp; }
  int32_t HauteurSupp() const { return FHauteurSupp; }
  bool Affiche() const { return FAffiche; }
  bool Redimensionne() const { return FRedimensionne; }
  bool Adapte() const { return FAdapte; }
  // Buttons' width: Annuler, Valider with its margin, the custom button with its margin when shown.
  int32_t LargeurBoutons() const;
  // The work area the form is placed in.
  TRect ZoneTravailSelec();
  // The placement beside the protected rectangle inside AZone for a form of ALargeur x AHauteur:
  // the bounds it takes (right + 5, bottom + 5; moved back inside, above or to the left by the
  // aspect, and cut to the zone's top, 20 pixels at least).
  static TRect CalculerPlacement(const TRect& ARectProtege, const TRect& AZone, int32_t ALargeur, int32_t AHauteur);

  // ---- The handlers, as the form and its controls call them
  void FormCreate(TObject* ASender);
  void VnSkinFormActivate(TObject* ASender);
  void VnSkinFormArrondieClose(TObject* ASender, TCloseAction& AAction);
  void VnSkinFormArrondieDeactivate(TObject* ASender);
  void VnSkinFormArrondieShow(TObject* ASender);
  void VnSkinFormConstrainedResize(TObject* ASender, int& AMinLargeur, int& AMinHauteur, int& AMaxLargeur, int& AMaxHauteur);
  void VnSkinFormResize(TObject* ASender);
  void SelecCanResize(TObject* ASender, int& ANouvelleLargeur, int& ANouvelleHauteur, bool& AAccepte);
  void BoutonFermerClick(TObject* ASender);
  void BoutonValiderClick(TObject* ASender);
  void BoutonCustomClick(TObject* ASender);

  // The form keeps its key preview whatever is asked.
  void SetKeyPreview(bool A) {}
  // A modal result closes the form unless the platform's modal loop runs it.
  void DefinirResultat(int32_t AResultat);

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
  void ConstruireFiche() override;
  void Positionner() override;
  uint8_t AjusterAZoneDeTravail() override;
  void DoHide() override;
  void Activate() override;
  void Deactivate() override;

  void ApresCreation() override;
  void DoShow() override;
  void PeutDefiler(bool& APeutDefiler) override;

  // Show and wait: the modal result.
  int32_t AfficherEtAttendre();
  // The content refused: result 3, the form closed.
  void Abandonner();
  // The single column's width from the least width, its need and the caption; -1 with several.
  int32_t LargeurColonneUnique(int32_t ALargeurMin);
  void PreparerChoix(int32_t ALargeurMin);
  // The client size from the list's size plus the extra sizes.
  void AppliquerTailleListe();
  void AdapterHauteurEcran();
  void Placer();
  void PlacerBoutons();
  void MettreAJourBoutonValider();
  // Valider has nothing to validate: Annuler becomes "Fermer".
  bool ValiderMasque() const;
  int32_t LargeurCadre() const;
  int32_t HauteurHorsListe() const;
  int32_t LargeurHorsListe() const;

  TListeSelec* FListe = nullptr;  // owned as component
  TPanel* FPanelBoutons = nullptr;
  TVnSkinPanel* FPanelPrincipal = nullptr;
  TVnButton* FBoutonValider = nullptr;
  TVnButton* FBoutonFermer = nullptr;
  TVnButton* FBoutonCustom = nullptr;
  TVnFlatBoutonImage* FBoutonAide = nullptr;
  TypeOptionsSelec FOptions;
  TRect FRectProtege{};
  TControl* FControleParallele = nullptr;  // weak: the caller's
  TAlign FAlignParallele = alNone;
  int32_t FLargeurParallele = 0;
  int32_t FHauteurParallele = 0;
  int32_t FLargeurSupp = 0;
  int32_t FHauteurSupp = 0;
  int32_t FLargeurListe = 0;
  TypeActionBoutonCustom FActionCustom;
  bool FAffiche = false;
  bool FRedimensionne = false;
  bool FAdapte = false;
  bool FGardeRedimensionnement = false;  // the resize guard, installed on show
  bool FGardeSuspendue = false;  // the form is being placed
  bool FEnMiseEnPlace = false;
  bool FPlaceParRectangle = false;
  bool FValidationSansFermeture = false;
  bool FEnFermeture = false;
  std::string FCaption;
};
