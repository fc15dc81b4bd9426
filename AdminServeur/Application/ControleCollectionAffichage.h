#pragma once
// The tab strip over a display collection: one TGraphicTab per visible object, in collection
// order. A click activates the tab's object; hovering a captioned tab for 1.5 s, or a right
// click, opens the menu of its sub-objects; in customisation mode each tab carries a check box
// by which the user keeps or hides its object. A strip of work groups and a strip of the current
// group's tabs may be paired.
//
//   auto* LBarre = Creer<TVnControleCollectionAffichage>(LFiche);
//   LBarre->SetParent(LFiche);
//   LBarre->SetAlign(alTop);
//   LBarre->OnPageActivate = TNotifyActionObjetAffichage(this, &TFiche::PageActivee);
//   LBarre->AffecterCollection(LGroupes.get());
//
// The strip does not own its collection; the owner keeps it alive while it is shown (or gives
// nil first). Main thread only.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/Application/CollectionAffichage.h"
#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"

VN_RESOURCESTRING(ControleCollectionAffichage_RS_OngletMasque, "L'onglet précédent a été masqué");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_ReactiveTemporairement, "Cet affichage a été réactivé temporairement");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_Personnalise_DD, "Personnalisé (%d/%d)");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_Personnaliser, "Personnaliser");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_TousVisibles, "Tous visibles");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_ModePersonnalisation, "Vous êtes en mode PERSONNALISATION");
VN_RESOURCESTRING(ControleCollectionAffichage_RS_OubliDescription, " Oubli de la description !");

VN_ENUMERATION(TOrientationGraphicTab, OGT_Horizontal, OGT_Vertical);
VN_ENUMERATION(TypeLook, lookMainForm, lookParam);

// The private message by which a strip frees a pop-up menu it has shown (LParam).
inline constexpr UINT WM_LIBERER_MENU_ONGLET = 0x900;
// The band and label of the customisation mode.
inline constexpr TColor CouleurOr = TColor(0x00D7FF);
inline constexpr uint32_t DelaiMenuSurvol = 1500;  // ms of hover before a tab's menu opens
inline constexpr uint32_t DelaiNotificationOnglet = 5000;  // ms a strip's notice stays

class TVnControleCollectionAffichage;
class TGraphicTab;

using TNotifyQueryActionObjetAffichage = TDelegue<void(TObject* ASender, TObjetAffichage* AObjet, bool& AAutoriser)>;
using TNotifyActionObjetAffichage = TDelegue<void(TObject* ASender, TObjetAffichage* AObjet)>;
using TNotifyTreeSettings = TDelegue<void(TObject* ASender, TypeTreeMode AMode)>;
// The tab class of a strip: makes the tab of one object.
using TClasseGraphicTab = TGraphicTab* (*)(TVnControleCollectionAffichage* ABarre, TObjetAffichage* AObjet);

class TGraphicTab : public TGraphicControl
{
  VN_CLASSE(TGraphicTab, TGraphicControl)
public:
  // Owned by the strip, which is its parent.
  TGraphicTab(TVnControleCollectionAffichage* ABarre, TObjetAffichage* AObjet);
  // Takes the settings that depend on the derived class (re-click, caption, size).
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TObjetAffichage* GetObjet() const { return FObjet; }
  TVnControleCollectionAffichage* GetBarre() const { return FBarre; }
  // True when the object has no glyph: the tab shows a caption.
  bool EstLibelle() const { return FLibelle; }
  const std::string& GetLibelleAffiche() const { return FLibelleAffiche; }
  const TRect& GetRectCoche() const { return FRectCoche; }
  bool GetSurvole() const { return FSurvole; }
  bool GetReclic() const { return FReclic; }
  bool EstCourant() const;
  // The given text, or the caption of the strip's caption mode; the size follows.
  void SetLibelle(const std::optional<std::string>& ATexte = std::nullopt);
  // Shows the sub-objects' menu at the tab's bottom-left corner (APoint in the tab).
  void AfficherMenu(TPoint APoint);
  // The customisation check box of the object.
  void Basculer();

  virtual void DessinerLibelle();
  virtual TPopupMenu* CreerMenu();
  virtual bool ReclicAutorise() { return false; }
  virtual bool PointDansZoneMenu(TPoint) { return false; }
  virtual void RemplirFond(TColor ACouleur);
  virtual void DessinerSeparateur();
  virtual void DessinerFondSelectionne();
  virtual void DessinerFondSurvole();
  virtual void DessinerFondNormal();
  virtual void PreparerPolice();
  virtual TRect RectangleLibelle();
  virtual bool CocheDessinable() { return true; }
  virtual int LargeurNecessaire(int AModeLibelle);

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

protected:
  void Paint() override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
  bool EnModePersonnalisation() const;

private:
  void SurContextPopup(TObject* ASender, TPoint APoint, bool& AGere);
  void SurClicElementMenu(TObject* ASender);
  void RemplirMenu(TMenuItem* AParent, TCollectionAffichage* ACollection);

  TObjetAffichage* FObjet;  // weak: the collection owns it; the strip drops its tabs first
  TVnControleCollectionAffichage* FBarre;  // weak: the tab's owner
  bool FLibelle = true;
  std::string FLibelleAffiche;
  TPoint FPointEnfonce;
  TRect FRectCoche;
  bool FSurvole = false;
  bool FReclic = false;
};

// The one hover timer of all tabs: the hovered tab and since when.
class TUTabTimer : public TTimer
{
  VN_CLASSE(TUTabTimer, TTimer)
public:
  explicit TUTabTimer(TComponent* AOwner = nullptr);
  // Nil until a tab was hovered outside customisation mode.
  static TUTabTimer* Courant();
  static TUTabTimer* Obtenir();
  // A freed tab or strip is forgotten.
  static void Oublier(const TGraphicTab* AOnglet);
  static void Arreter();
  // One tick (the timer's handler; tests call it).
  void Tick(TObject* ASender = nullptr);

  TGraphicTab* Onglet = nullptr;  // weak: forgotten when freed
  int64_t Debut = 0;
  uint32_t Delai = DelaiMenuSurvol;
};

// The strip is also how an administrable entity reaches the tabs that show its pages
// (IControleCollectionAffichage; the entity's reference does not keep the strip alive: whoever
// hands the strip to the entity takes it back before freeing the strip).
class TVnControleCollectionAffichage : public TVnCustomSkinPanel, public IControleCollectionAffichage
{
  VN_CLASSE(TVnControleCollectionAffichage, TVnCustomSkinPanel, IControleCollectionAffichage)
public:
  explicit TVnControleCollectionAffichage(TComponent* AOwner = nullptr);
  ~TVnControleCollectionAffichage() override;
  void BeforeDestruction() override;

  TVnControleCollectionAffichage* GetJumelageControleGroupeEtOnglets() const { return FJumelage; }
  // Pairs both strips with each other (nil unpairs).
  void SetJumelageControleGroupeEtOnglets(TVnControleCollectionAffichage* A);
  TCollectionAffichage* GetCollection() const { return FCollection; }
  TGroupesDeTravail* GetCollectionGroupes() const { return FCollectionGroupes; }
  void AffecterCollection(TCollectionAffichage* ACollection);
  // The tab of the address's first identifier, its deepest object activated; nil when no tab has
  // that identifier, or when it is the current tab and AForcer is false (nothing done then).
  TGraphicTab* OngletDeAdresse(const std::string& AAdresse, bool AForcer);
  TGraphicTab* OngletDeObjet(const TObjetAffichage* AObjet) const;
  TGraphicTab* OngletDeIdentifiant(const std::string& AIdentifiant) const;
  const std::vector<TGraphicTab*>& Onglets() const { return FOnglets; }
  TypeLook GetLook() const { return FLook; }
  void SetLook(TypeLook A);
  TOrientationGraphicTab GetOrientation() const { return FOrientation; }
  void SetOrientation(TOrientationGraphicTab A);
  TypeTreeMode GetModeArbre() const { return FModeArbre; }
  int GetModeLibelle() const { return FModeLibelle; }
  int GetLargeurTotaleOnglets() const { return FLargeurTotale; }
  // The width kept free at the right end.
  int GetLargeurReservee() const { return FLargeurReservee; }
  void SetLargeurReservee(int A);
  void SetClasseOnglet(TClasseGraphicTab A) { FClasseOnglet = A; }
  // The strip that has the customisation button: this one, else the paired one (nil: none).
  TVnControleCollectionAffichage* BarrePersonnalisation();
  void MettreAJourPersonnalisation();

  virtual TColor CouleurFondBarre();
  virtual void ViderOnglets();
  virtual void DisposerOnglets();
  virtual void ChangerModeParametrage(TypeTreeMode AMode);
  virtual bool EstBarreGroupes() { return true; }
  virtual bool DemanderActivationPage(TGraphicTab* AOnglet);
  virtual void ActiverPage(TGraphicTab* AOnglet, uint8_t AValeur);
  virtual void ModeLibelleChange() {}
  virtual TGraphicTab* ConstruireOnglets();
  virtual void MettreAJourOnglets(bool ASansReconstruire);

  // IControleCollectionAffichage: the tab of an address (nothing when it is the current one
  // already), the enabled state, a repaint, the tabs synchronised with the collection.
  void OngletDeAdresse(const std::string& AAdresse) override { (void)OngletDeAdresse(AAdresse, false); }
  void SetEnabled(bool AEnabled) override { TVnCustomSkinPanel::SetEnabled(AEnabled); }
  void Invalidate() override { TVnCustomSkinPanel::Invalidate(); }
  void ReconstruireOnglets() override { MettreAJourOnglets(false); }

  // Hands a shown pop-up menu over to be freed once the current message is done.
  void LibererMenuPlusTard(TPopupMenu* AMenu);

  // The owner's controls and menu items; the strip forgets them when they are freed.
  void SetControleSupplementaire(size_t AIndex, TControl* AControle);
  void SetBoutonBandeau(TVnFlatBoutonImage* ABouton);
  void SetBoutonPersonnalisation(TVnFlatBoutonImage* ABouton);
  void SetElementMenuPersonnalisation(size_t AIndex, TMenuItem* AElement);
  TControl* ControleSupplementaire(size_t AIndex) const { return FControlesSupplementaires.at(AIndex); }
  TVnFlatBoutonImage* BoutonPersonnalisation() const { return FBoutonPersonnalisation; }
  TMenuItem* ElementMenuPersonnalisation(size_t AIndex) const { return FElementsMenu.at(AIndex); }

  bool ControlesSupplementairesActifs = false;
  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate;
  TNotifyActionObjetAffichage OnPageEnter;
  TNotifyActionObjetAffichage OnPageLeave;
  TNotifyTreeSettings OnNotifyTreeSettings;

protected:
  void Paint() override;
  void Resize() override;
  void CMEnabledChanged(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  // Where a notice about a tab shows, on the screen.
  TPoint PointNotification(const TGraphicTab* AOnglet);
  void NotifierPendant(const std::string& ATexte, TPoint AEcran);
  TGraphicTab* CreerOnglet(TObjetAffichage* AObjet);
  friend class TGraphicTab;

private:
  LRESULT ProcedureMessages(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);

  // Weak, free-notified.
  std::array<TControl*, 5> FControlesSupplementaires{};
  TVnFlatBoutonImage* FBoutonBandeau = nullptr;
  TVnFlatBoutonImage* FBoutonPersonnalisation = nullptr;
  std::array<TMenuItem*, 5> FElementsMenu{};
  TVnControleCollectionAffichage* FJumelage = nullptr;  // weak: pairing is undone by the one freed first
  TCollectionAffichage* FCollection = nullptr;  // weak, the owner's
  TGroupesDeTravail* FCollectionGroupes = nullptr;  // weak, FCollection when a group strip shows work groups
  TClasseGraphicTab FClasseOnglet;
  int FLargeurControles = 0;
  int FModeLibelle = 0;
  int FLargeurReservee = 0;
  TOrientationGraphicTab FOrientation = OGT_Horizontal;
  int FLargeurTotale = 0;
  std::vector<TGraphicTab*> FOnglets;  // owned
  TypeLook FLook = lookMainForm;
  TypeTreeMode FModeArbre = tmApplySettings;
  HWND FFenetreMessages = 0;
  std::map<WPARAM, TGardeComposantsPossedee> FMenusALiberer;
  WPARAM FProchainMenu = 1;
};
