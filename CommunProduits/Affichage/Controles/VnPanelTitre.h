#pragma once
// The title bar of a screen or section: a skinned panel of fixed height showing, left to
// right, an optional expand button, an optional left glyph, the caption (plain or HTML), three
// zones of the caller's controls split by thin separators, keyed extra buttons and up to nine
// standard buttons at the right edge. It lays its children out itself: the side zones shrink
// in proportion when space is short (flat image buttons keep their width), the middle zone
// stretches, separators never lead, double or trail.
//
//   auto* LTitre = Creer<TVnPanelTitre>(LFiche);
//   LTitre->SetParent(LFiche);
//   LTitre->SetAlign(alTop);
//   LTitre->SetNiveauTitre(TT_Secondaire);
//   LTitre->SetCaption("Utilisateurs connectés");
//   LTitre->AjouterControle(LRecherche, 0, 5);
//   LTitre->AjouterSeparateur(0);
//   LTitre->SetBouton(btAide, true);
//   LTitre->SetExpandControl(LVolet);      // a sibling placed just below, shown or hidden
//
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_ENUMERATION(TypeTitre, TT_Principal, TT_Secondaire, TT_SecondaireSkin, TT_PiedDePage, TT_CommandesApplication);

VN_RESOURCESTRING(VnPanelTitre_RS_Photo, "Photo");
VN_RESOURCESTRING(VnPanelTitre_RS_FicheContact, "Fiche contact");
VN_RESOURCESTRING(VnPanelTitre_RS_Aide, "Aide");
VN_RESOURCESTRING(VnPanelTitre_RS_ParametresDeLAffichage, "Paramètres de l'affichage");
VN_RESOURCESTRING(VnPanelTitre_RS_ExpandCtrl, "Cliquer ici pour déployer le volet");

class TVnBoutonTitre : public TVnFlatBoutonImage
{
  VN_CLASSE(TVnBoutonTitre, TVnFlatBoutonImage)
public:
  using TVnFlatBoutonImage::TVnFlatBoutonImage;
  bool VisibleDisposition = false;  // as the last layout saw it
  std::string Cle;  // extra buttons are found by key
};

struct IPanelTitre : IInterface
{
  VN_IID(IPanelTitre, "{F23AD680-8A76-4999-8708-601F8CB33B5C}");
  virtual TVnBoutonTitre* AjouterBouton(int AIndex, const std::string& ACle) = 0;
  virtual void SupprimerBouton(const std::string& ACle) = 0;
  virtual int NouveauGroupIndex() = 0;
};

// The thin separator of the zones.
class TTitleSep : public TGraphicControl
{
  VN_CLASSE(TTitleSep, TGraphicControl)
public:
  using TGraphicControl::TGraphicControl;

protected:
  void Paint() override;
};

struct TCtrlRef
{
  int FCtrlRefSpace = 0;  // spacing before the control, px at 96 DPI
  int FCtrlsList = 0;  // its zone
  int FDefaultWidth = 0;
  int FLastWidth = 0;
  bool FLastVisible = false;
  TControl* FCtrl = nullptr;  // weak
  bool TitleSep = false;
};

// The standard buttons, by index.
enum TypeBoutonTitre : uint8_t {
  btBasculeCours = 1,
  btPhoto,
  btContact,
  btAssistant,
  btAide,
  btPunaise,
  btPleinEcran,
  btConfiguration,
  btQuitter
};
inline constexpr int NombreBoutonsTitre = 9;

class TVnCustomPanelTitre : public TVnCustomSkinPanel, public IPanelTitre
{
  VN_CLASSE(TVnCustomPanelTitre, TVnCustomSkinPanel, IPanelTitre)
public:
  explicit TVnCustomPanelTitre(TComponent* AOwner = nullptr);
  ~TVnCustomPanelTitre() override;

  TypeTitre GetNiveauTitre() const { return FNiveau; }
  virtual void SetNiveauTitre(TypeTitre A);
  int HauteurTitre() const { return FHauteurTitre; }
  int Espacement() const { return FEspacement; }

  const std::string& GetCaption() const { return FCaptionTitre; }
  void SetCaption(const std::string& A);
  // An HTML caption takes the place of the plain one while it is not empty.
  const std::string& GetHTMLCaption() const { return FHTMLCaption; }
  void SetHTMLCaption(const std::string& A);
  const TRect& RectCaption() const { return FRectCaption; }

  // -1 when refused (no control, a title button of this title, already placed, zone not 0..2).
  int AjouterControle(TControl* AControl, int AZone, int AEspacement);
  TTitleSep* AjouterSeparateur(int AZone);
  const std::vector<std::unique_ptr<TCtrlRef>>& Zone(int AZone) const { return FZones.at(static_cast<size_t>(AZone)); }
  // Whether the title lays the control out: one of its own title parts (buttons, expand button,
  // left picture) or a control placed in one of its zones.
  bool ControleGere(const TControl* AControl) const;

  // IPanelTitre
  TVnBoutonTitre* AjouterBouton(int AIndex, const std::string& ACle) override;
  void SupprimerBouton(const std::string& ACle) override;
  int NouveauGroupIndex() override;
  const std::vector<TVnBoutonTitre*>& BoutonsSupplementaires() const { return FBoutonsSupp; }

  bool GetBouton(TypeBoutonTitre AIndex) const { return FBoutons[AIndex] != nullptr; }
  void SetBouton(TypeBoutonTitre AIndex, bool AExiste);
  TVnBoutonTitre* Bouton(TypeBoutonTitre AIndex) const { return FBoutons[AIndex]; }
  void DefinirHintBouton(TypeBoutonTitre AIndex, const std::string& ATexte);
  void DefinirCouleurCaption(TColor A);
  void DefinirStyleCaption(TFontStyles A);
  void AffecterGlypheGauche(const TypeInfoChar& AGlyphe);
  TVnGlyvoFontImage* ImageGauche() const { return FImageGauche; }

  bool GetAfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool A);
  const std::string& GetIdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const std::string& A);

  TControl* GetExpandControl() const { return FExpandControl; }
  void SetExpandControl(TControl* A);
  bool GetExpanded() const;
  void SetExpanded(bool A);
  TVnFlatBoutonImage* BoutonExpand() const { return FBoutonExpand; }

  // Lays the children out when asked (not loading, parented, with a window).
  virtual void Disposer();
  void DemanderDisposition();
  bool DispositionNecessaire() const { return FDispositionNecessaire; }
  int LargeurNecessaire(bool AAvecLargeursParDefaut);

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void ChangeScale(int M, int D) override;

  TNotifyEvent OnBasculeCoursClick, OnPhotoClick, OnContactClick, OnAssistantClick, OnAideClick, OnPunaiseClick, OnPleinEcranClick,
    OnConfigurationClick, OnQuitterClick;
  TNotifyEvent OnCtrlPosUpdated, OnExpand, OnCollapse;

protected:
  void Paint() override;
  void InitialiserSkinData(TVnSkinData* ASkinData) override;
  void CMHintShow(TMessage& AMessage) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void CalculerHauteur();
  void BoutonClic(TObject* ASender);
  void ExpandClic(TObject* ASender);
  void Synchroniser();
  bool VerifierDisposition();
  bool AvecCaption() const;
  int LargeurCaption();
  int EspacementDe(const std::vector<std::unique_ptr<TCtrlRef>>& AZone, size_t AIndice) const;
  void MajSeparateurs(std::vector<std::unique_ptr<TCtrlRef>>& AZone);
  void PreparerDocument();

  TypeTitre FNiveau = TT_Principal;
  TFontStyles FStyleCaption;
  TColor FCouleurCaption = clBlack;
  std::string FCaptionTitre, FHTMLCaption;
  THtmlDocument FDocument;
  TRect FRectCaption;
  int FHauteurTitre = 26;
  int FEspacement = 5;
  bool FDispositionNecessaire = true;
  bool FDisposeUneFois = false;
  TControl* FExpandControl = nullptr;  // weak, free-notified
  TVnFlatBoutonImage* FBoutonExpand = nullptr;  // owned
  std::array<TVnBoutonTitre*, NombreBoutonsTitre + 1> FBoutons{};  // owned; [0] unused
  std::vector<TVnBoutonTitre*> FBoutonsSupp;  // owned
  std::array<std::vector<std::unique_ptr<TCtrlRef>>, 3> FZones;
  TVnGlyvoFontImage* FImageGauche = nullptr;  // owned
  bool FAfficherCoursSelection = true;
  std::string FIdentifiantAide;
};

class TVnPanelTitre : public TVnCustomPanelTitre
{
  VN_CLASSE(TVnPanelTitre, TVnCustomPanelTitre)
public:
  using TVnCustomPanelTitre::TVnCustomPanelTitre;
};
