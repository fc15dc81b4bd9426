/*
 * Shows the administered servers as a vertical bar of clickable items, under an optional first
 * item for the entity that gives access to servers. The bar subscribes to the server collection
 * and adds, removes or selects items as it is told, while each server item subscribes to its own
 * server to refresh its texts and state picture. Selectionner moves the selection and announces it
 * to the collection's subscribers, the bar among them. Positionner of the bar sorts and places the
 * items, decides whether the scroll arrows are needed and picks a selection when there is none.
 * The bar creates its items without owner and frees them itself.
 */
#include "AdminServeur/Application/BarreServeursAdministrables.h"

#include <algorithm>

#include "AdminServeur/Application/UtilAffichageListeActions.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/ActnList.h"

namespace
{
constexpr int MargeHautImage = 10;
constexpr int TailleImageParDefaut = 48;
constexpr int MargeGaucheNom = 2;
constexpr int MargeHautNom = 3;
constexpr int MargeImageEtat = 3;
// Between two items, and below the remote-servers item.
constexpr int Ecart = 5;
// The down arrow waits above the bar's top until an item gives it its place.
constexpr int HautFlecheBasAvantPlacement = -10;


// Gives null for an empty name or when no cache is registered, which the items show as no picture.
// The pointer is not freed here and must stay valid for as long as an item draws it.
TVnPngImage* ImageCache(const std::string& ANom)
{
  if (ANom.empty())
    return nullptr;
  IPtr<IGestionCacheImages> LCache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(true);
  return LCache ? LCache->Image(ANom) : nullptr;
}
}  // namespace

// ---- TImageControleServeur ----------------------------------------------------------------

void TImageControleServeur::SetImage(TVnPngImage* AImage, int ATailleSansImage)
{
  // An empty picture counts as none. The control then becomes a square of ATailleSansImage: 48
  // pixels keep the place of a missing entity icon, 0 makes a missing state picture take no room.
  FImage = AImage && !AImage->Empty() ? AImage : nullptr;
  if (FImage)
    SetBounds(GetLeft(), GetTop(), FImage->Width(), FImage->Height());
  else
    SetBounds(GetLeft(), GetTop(), ATailleSansImage, ATailleSansImage);
  // Two pictures of the same size leave the bounds unchanged, so the redraw is asked for
  // explicitly.
  Invalidate();
}

void TImageControleServeur::Paint()
{
  if (FImage)
    FImage->Draw(Canvas(), Rect(0, 0, FImage->Width(), FImage->Height()));
}

// ---- TCustomControleServeurAdministrable ----------------------------------------------------

TCustomControleServeurAdministrable::TCustomControleServeurAdministrable(TComponent* AOwner) : TWinControl(AOwner)
{
  SetCursor(crHandPoint);
  SetShowHint(true);
  SetParentColor(true);
  // The pictures and labels cover most of the item and would keep the clicks for themselves, so
  // each one passes them to a handler of the item.
  const auto Relier = [this](TControl* c) {
    c->OnClick = TNotifyEvent(this, &TCustomControleServeurAdministrable::EnfantClick);
    c->SetParent(this);
  };
  FImageEntite = Creer<TImageControleServeur>(this);
  FImageEntite->SetName("ImageEntite");
  FImageEntite->SetImage(nullptr, TailleImageParDefaut);
  Relier(FImageEntite);
  FLabelNom = Creer<TVnLabelPoliceLibre>(this);
  FLabelNom->SetName("LabelNom");
  FLabelNom->SetAutoSize(false);
  FLabelNom->SetAlignment(taCenter);
  FLabelNom->SetHeight(16);
  Relier(FLabelNom);
  FImageEtat = Creer<TImageControleServeur>(this);
  FImageEtat->SetName("ImageEtat");
  FImageEtat->SetImage(nullptr, 0);
  FImageEtat->SetVisible(false);
  Relier(FImageEtat);
  FLabelEtat = Creer<TVnLabelPoliceLibre>(this);
  FLabelEtat->SetName("LabelEtat");
  FLabelEtat->SetAutoSize(true);
  FLabelEtat->SetAlignment(taCenter);
  Relier(FLabelEtat);
  // Comes last because it reads both labels and then calls Positionner, which reads all four
  // children. Without a parent yet, that layout returns at once.
  AppliquerPolice(false);
}

void TCustomControleServeurAdministrable::InitialiserBase(TBarreServeursAdministrables* ABarre, TEntiteAdministrable* AEntite,
                                                          const TJeuxCouleurs& AJeu, TColor ACouleurSelection)
{
  FBarre = ABarre;
  FEntite = AEntite;
  FJeuCouleurs = AJeu;
  FCouleurSelection = ACouleurSelection;
  // Without an entity the name is empty, so the 48-pixel place stays blank.
  FImageEntite->SetImage(ImageCache(AEntite ? AEntite->GetNomIcone() : std::string()), TailleImageParDefaut);
  if (!FSelectionne)
    SetParentColor(true);
}

// Bold black marks an item that is selected or under the mouse, plain white any other. Both labels
// change together, each from a copy of its font that is then given back, so name and size are
// kept.
void TCustomControleServeurAdministrable::AppliquerPolice(bool AGrasNoir)
{
  for (TVnLabel* l : {FLabelNom, FLabelEtat}) {
    TFont LPolice = l->GetFont();
    LPolice.SetColor(AGrasNoir ? clBlack : clWhite);
    LPolice.SetStyle(AGrasNoir ? TFontStyles{fsBold} : TFontStyles{});
    l->SetFont(LPolice);
  }
  // Bold text is wider: the state group is centred again.
  Positionner();
}

void TCustomControleServeurAdministrable::SetSelectionne(bool ASelectionne)
{
  // Selectionner passes over every item at each change; those whose state stays the same stop
  // here, without new fonts or layout.
  if (ASelectionne == FSelectionne)
    return;
  FSelectionne = ASelectionne;
  // Not selected, the item shows the bar's colour and follows it when it changes.
  if (FSelectionne)
    SetColor(FCouleurSelection);
  else
    SetParentColor(true);
  AppliquerPolice(FSelectionne);
}

void TCustomControleServeurAdministrable::Click()
{
  TWinControl::Click();
  // A click on the selected item announces nothing again.
  if (!FSelectionne && FBarre)
    FBarre->Selectionner(this, true);
}

void TCustomControleServeurAdministrable::CMMouseEnter(TMessage& AMessage)
{
  TWinControl::CMMouseEnter(AMessage);
  FSurvole = true;
  // Hovering changes only the text, not the background. A selected item already has this look and
  // must keep it when the mouse leaves.
  if (!FSelectionne)
    AppliquerPolice(true);
}

void TCustomControleServeurAdministrable::CMMouseLeave(TMessage& AMessage)
{
  TWinControl::CMMouseLeave(AMessage);
  FSurvole = false;
  if (!FSelectionne)
    AppliquerPolice(false);
}

// Lays out the children from top to bottom and derives the item's own height from them; the width
// is the parent's. The top of the item is left to the bar. It must run again after any change of
// text, font or picture, since the label sizes feed the computation.
void TCustomControleServeurAdministrable::Positionner()
{
  if (!GetParent())
    return;
  const int W = GetParent()->ClientWidth();
  TImageControleServeur* p = FImageEntite;
  p->SetTop(MargeHautImage);
  SetWidth(W);
  // In a bar 100 pixels wide, a 48-pixel picture starts at (100 - 48) / 2 = 26.
  p->SetLeft((W - p->GetWidth()) / 2);
  FLabelNom->SetTop(p->GetTop() + p->GetHeight() + MargeHautNom);
  FLabelNom->SetLeft(MargeGaucheNom);
  FLabelNom->SetWidth(W - MargeGaucheNom);
  // With a 48-pixel picture and a 16-pixel name: 10 + 48 + 3 + 16 = 77, plus the bottom margin of
  // 3, gives 80. A 16-pixel state line adds 3 + 16 and makes it 99. The sum uses MargeImageEtat
  // where the name is placed with MargeHautNom; both are 3, so height and positions agree.
  int LHauteur = MargeHautImage + p->GetHeight() + MargeImageEtat + FLabelNom->GetHeight();
  if (FAvecLigneEtat)
    LHauteur += MargeImageEtat + std::max(FLabelEtat->GetHeight(), FImageEtat->GetHeight());
  LHauteur += MargeImageEtat;
  SetHeight(LHauteur);
  if (!FAvecLigneEtat)
    return;
  const bool LAvecImage = FImageEtat->GetVisible();
  // Picture, gap and text are centred as one group. With W = 100, a 12-pixel picture and a
  // 40-pixel text, the group is 55 wide, the picture starts at 22 and the text at 37. Without
  // picture the text alone is centred and starts at 30.
  const int LLargeurImage = LAvecImage ? FImageEtat->GetWidth() + MargeImageEtat : 0;
  const int LGroupe = FLabelEtat->GetWidth() + LLargeurImage;
  FImageEtat->SetTop(FLabelNom->GetTop() + FLabelNom->GetHeight() + MargeImageEtat);
  FImageEtat->SetLeft((W - LGroupe) / 2);
  FLabelEtat->SetTop(FImageEtat->GetTop());
  FLabelEtat->SetLeft(FImageEtat->GetLeft() + LLargeurImage);
}

// ---- TControleInstanciateurServeur ----------------------------------------------------------

void TControleInstanciateurServeur::Initialiser(TBarreServeursAdministrables* ABarre, TEntiteAdministrable* AEntite,
                                                const TJeuxCouleurs& AJeu, TColor ACouleurSelection)
{
  InitialiserBase(ABarre, AEntite, AJeu, ACouleurSelection);
  // Unlike a server's name, this one may wrap over several lines; the label then grows in height
  // and Positionner makes the item taller.
  LabelNom()->SetWordWrap(true);
  LabelNom()->SetAutoSize(true);
  LabelNom()->SetCaption(AEntite ? AEntite->GetNom() : std::string());
  // Takes the state line out of the height as well: hiding the two controls alone would leave its
  // room empty.
  FAvecLigneEtat = false;
  LabelEtat()->SetVisible(false);
  ImageEtat()->SetVisible(false);
  SetShowHint(false);
  SetHint("");
  Positionner();
}

// ---- TControleServeurAdministrable ----------------------------------------------------------

TControleServeurAdministrable::TControleServeurAdministrable(TComponent* AOwner) : TCustomControleServeurAdministrable(AOwner)
{
  FMenu = Creer<TVnPopupMenu>(this);
  FActions = Creer<TActionList>(this);
  // Each action belongs to the item and joins FActions, from which the context menu is built; the
  // order of creation here is the order in that list.
  const auto Action = [this](const std::string& ACaption, void (TControleServeurAdministrable::*AExecution)(TObject*),
                             void (TControleServeurAdministrable::*AMiseAJour)(TObject*)) {
    auto* a = Creer<TAction>(this);
    a->SetCaption(ACaption);
    a->OnExecute = TNotifyEvent(this, AExecution);
    a->OnUpdate = TNotifyEvent(this, AMiseAJour);
    a->SetActionList(FActions);
    return a;
  };
  FActionModifierLibelles =
    Action(ControleServeurAdministrable_RS_ModifierLibelles.Texte(), &TControleServeurAdministrable::ModifierLibellesExecute,
           &TControleServeurAdministrable::ModifierLibellesUpdate);
  FActionSupprimer = Action(ControleServeurAdministrable_RS_Supprimer.Texte(), &TControleServeurAdministrable::SupprimerExecute,
                            &TControleServeurAdministrable::SupprimerUpdate);
  OnContextPopup = TContextPopupEvent(this, &TControleServeurAdministrable::ContextPopup);
}

void TControleServeurAdministrable::BeforeDestruction()
{
  // Unsubscribes while the object is still whole, so that the server cannot call an item being
  // destroyed. FAbonne then goes false, and a second pass does nothing.
  if (FAbonne && FServeur)
    FServeur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)));
  FAbonne = false;
  TCustomControleServeurAdministrable::BeforeDestruction();
}

void TControleServeurAdministrable::Initialiser(TBarreServeursAdministrables* ABarre, TGestionServeurAdministre* AServeur,
                                                const TJeuxCouleurs& AJeu, TColor ACouleurSelection, bool AOcculterModificationLibelles)
{
  InitialiserBase(ABarre, AServeur, AJeu, ACouleurSelection);
  FServeur = AServeur;
  FActions->SetImages(ABarre ? ABarre->ImagesBouclier() : nullptr);
  // The flag keeps the item from being registered twice, which would make it handle each
  // notification twice.
  if (FServeur && !FAbonne)
    FAbonne = FServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)), false);
  FOcculterModificationLibelles = AOcculterModificationLibelles;
  SetSelectionne(false);
  // The texts come before the layout, which needs the final label widths to centre the state line.
  ActualiserTextes();
  Positionner();
}

// Copies the server's hint, name and state into the controls without placing anything; callers run
// a layout afterwards.
void TControleServeurAdministrable::ActualiserTextes()
{
  if (!FServeur)
    return;
  SetHint(FServeur->GetHint());
  LabelNom()->SetCaption(FServeur->GetNom());
  std::string LImage, LTexte;
  FServeur->GetDiode(LImage, LTexte);
  TVnPngImage* LPng = ImageCache(LImage);
  ImageEtat()->SetImage(LPng, 0);
  // Visibility follows the name of the picture, not its presence in the cache. A name the cache
  // does not know gives a visible picture of size 0, for which the layout still counts the 3-pixel
  // gap.
  ImageEtat()->SetVisible(!LImage.empty());
  LabelEtat()->SetCaption(LTexte);
}

void TControleServeurAdministrable::SurSignalement(const IPtr<IGestionServeurAdministre>&)
{
  ActualiserTextes();
  // The whole bar is placed again, because a new name can change this item's rank and a new height
  // moves the items below it.
  if (FBarre)
    FBarre->Positionner();
}

void TControleServeurAdministrable::SurChangementEtat(const IPtr<IGestionServeurAdministre>&)
{
  ActualiserTextes();
  Positionner();
}

void TControleServeurAdministrable::SurModificationLibelles(const IPtr<IGestionServeurAdministre>&)
{
  ActualiserTextes();
  Positionner();
}

void TControleServeurAdministrable::ContextPopup(TObject*, TPoint APoint, bool& AGere)
{
  // Marks the request as handled, so that the platform does not go on with its own treatment of
  // it.
  AGere = true;
  AfficherMenuContextuel(ClientToScreen(APoint));
}

void TControleServeurAdministrable::AfficherMenuContextuel(TPoint APoint)
{
  // Runs the two update handlers now, so that the menu is built from the current visibility,
  // enabled state and shield picture.
  for (TAction* a : {FActionModifierLibelles, FActionSupprimer})
    a->Update();
  // The same menu object serves every time; without this the entries of the previous display would
  // pile up.
  FMenu->Items()->Clear();
  TUtilAffichageListeActions::AjouterListeImage(FActions->GetImages(), FMenu->Items());
  (void)TUtilAffichageListeActions::ConstruireMenu(FActions, FMenu->Items(), false);
  FMenu->Popup(APoint.X, APoint.Y);
}

void TControleServeurAdministrable::ModifierLibellesExecute(TObject*)
{
  if (FServeur)
    FServeur->ModifierLibelles();
}

void TControleServeurAdministrable::ModifierLibellesUpdate(TObject*)
{
  FActionModifierLibelles->SetVisible(!FOcculterModificationLibelles);
  FActionModifierLibelles->SetEnabled(FServeur && !FServeur->EstDeconnecte());
}

void TControleServeurAdministrable::SupprimerExecute(TObject*)
{
  if (!FServeur || !FBarre || !FBarre->TraitementsDifferes())
    return;
  // Once the server is gone, SurSuppressionServeur frees the very item whose menu action is
  // running here. The removal is therefore handed to the deferred treatments rather than made in
  // this handler.
  FBarre->TraitementsDifferes()->AjouterTraitement(
    IPtr<TTraitementDiffere>(Creer<TTraitementDiffereSupprimerServeur>(FBarre->GestionServeurs(), FServeur, true)), true);
}

void TControleServeurAdministrable::SupprimerUpdate(TObject*)
{
  // A remote server can be removed whatever its connection state, and never shows the shield.
  // Without a server the action is disabled.
  if (!FServeur || !FServeur->GetLocal()) {
    FActionSupprimer->SetEnabled(FServeur != nullptr);
    FActionSupprimer->SetImageIndex(-1);
    return;
  }
  // A local server can be removed only while it is disconnected.
  FActionSupprimer->SetEnabled(FServeur->EstDeconnecte());
  auto* LSignale = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur);
  const bool LServiceInstalle = LSignale && LSignale->GetGenreServiceWindows() == 2;
  // Index 0 is the shield, the one picture the bar puts in its list, and -1 means no picture. For
  // a local administrator the bar creates no list, so the index has nothing to show.
  FActionSupprimer->SetImageIndex(LServiceInstalle ? 0 : -1);
}

// ---- TComparateurControleServeurAdministrable ------------------------------------------------

bool TComparateurControleServeurAdministrable::operator()(const TCustomControleServeurAdministrable* A,
                                                          const TCustomControleServeurAdministrable* B) const
{
  // Starts at 0, so names compare as equal unless the comparison says otherwise. Only a strictly
  // negative result means "before": "Alpha" and "alpha" precede each other in neither direction,
  // as the sort requires.
  int32_t r = 0;
  (void)ComparerTexteSansCasse(A->LabelNom()->GetCaption(), B->LabelNom()->GetCaption(), r);
  return r < 0;
}

// ---- TBarreServeursAdministrables -----------------------------------------------------------

TBarreServeursAdministrables::TBarreServeursAdministrables(TComponent* AOwner) : TWinControl(AOwner)
{
  // The bar shows the colour the window gives the panel it stands in (white names on it).
  SetParentColor(true);
  const auto Fleche = [this](const char* ANom, const char* ARessource, void (TBarreServeursAdministrables::*AClic)(TObject*)) {
    auto* b = Creer<TVnFlatBoutonImage>(this);
    b->SetName(ANom);
    // The arrow glyphs are single pictures, not strips of six states.
    b->SetButtonStates(bs1Etat);
    b->AffecterImageRessource(ARessource);
    // Hidden until Positionner finds that the items do not fit.
    b->SetVisible(false);
    b->OnClick = TNotifyEvent(this, AClic);
    b->SetParent(this);
    return b;
  };
  FFlecheHaut = Fleche("FlecheHaut", NomRessourceFlecheHautBarreServeurs, &TBarreServeursAdministrables::FlecheHautClick);
  FFlecheBas = Fleche("FlecheBas", NomRessourceFlecheBasBarreServeurs, &TBarreServeursAdministrables::FlecheBasClick);
  // The list stays null for a local administrator, and each server item takes it as it is in its
  // Initialiser. It must therefore exist before the first item is created.
  if (!EstAdministrateurLocal()) {
    FImagesBouclier = Creer<TImageList>(this);
    TBitmap LBouclier;
    if (ChargerIconeBouclier(LBouclier))
      (void)FImagesBouclier->Add(LBouclier);
  }
}

TBarreServeursAdministrables::~TBarreServeursAdministrables() = default;

void TBarreServeursAdministrables::BeforeDestruction()
{
  // Comes first, so that no addition, removal or selection reaches the bar while its items are
  // being freed.
  if (FAbonne && FServeurs)
    FServeurs->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(this)));
  FAbonne = false;
  if (FControleInstanciateur)
    FControleInstanciateur->Free();
  FControleInstanciateur = nullptr;
  // The items have no owner, so nothing else in the bar's code would free them. It is done before
  // the inherited step, while the bar they have as parent is still complete.
  for (auto& [LCle, LControle] : FControles)
    LControle->Free();
  FControles.clear();
  TWinControl::BeforeDestruction();
}

void TBarreServeursAdministrables::Initialiser(const TJeuxCouleurs& AJeu, TColor ACouleurSelection,
                                               const IPtr<IGestionServeursAdministres>& AServeurs,
                                               const IPtr<IGestionTraitementDiffere>& ATraitements, bool AOcculterModificationLibelles,
                                               int ADecalageHaut)
{
  // Set up once: a second call, or one without a server collection, changes nothing.
  if (FServeurs || !AServeurs)
    return;
  FJeuCouleurs = AJeu;
  FCouleurSelection = ACouleurSelection;
  FServeurs = AServeurs;
  FTraitements = ATraitements;
  FOcculterModificationLibelles = AOcculterModificationLibelles;
  FDecalageHaut = ADecalageHaut;
  const std::vector<TGestionServeurAdministreSignale*> LServeurs = FServeurs->GetServeurs();
  if (TEntiteAdministrable* LListe = FServeurs->GetEntiteInstanciateurServeurs()) {
    FControleInstanciateur = Creer<TControleInstanciateurServeur>(nullptr);
    FControleInstanciateur->SetParent(this);
    FControleInstanciateur->Initialiser(this, LListe, FJeuCouleurs, FCouleurSelection);
    // With no server at all, this item starts selected and Positionner has nothing to choose, so
    // no change is announced. With servers, nothing is selected yet, and the Positionner that ends
    // this method selects the first by name and announces it.
    FControleInstanciateur->SetSelectionne(LServeurs.empty());
  }
  // Subscribed before that first selection, so the bar hears its own announcement too;
  // SurChangementServeurActif then finds the item already selected and stops.
  FAbonne = FServeurs->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(this)), false);
  for (TGestionServeurAdministreSignale* LServeur : LServeurs)
    CreerControleServeur(LServeur, false);
  Positionner();
}

void TBarreServeursAdministrables::CreerControleServeur(TGestionServeurAdministre* AServeur, bool ASelectionner)
{
  // One item per unique identifier: a server announced twice keeps its first item.
  if (!AServeur || FControles.count(AServeur->GetIdentifiantUnique()))
    return;
  auto* LControle = Creer<TControleServeurAdministrable>(nullptr);
  // The parent comes before Initialiser, whose layout takes its width from it. The item stays
  // hidden until the bar gives it a place.
  LControle->SetParent(this);
  LControle->SetVisible(false);
  // Must precede the selection below, because Selectionner only reaches items found in the map.
  FControles[AServeur->GetIdentifiantUnique()] = LControle;
  LControle->Initialiser(this, AServeur, FJeuCouleurs, FCouleurSelection, FOcculterModificationLibelles);
  if (ASelectionner)
    Selectionner(LControle, true);
}

TControleServeurAdministrable* TBarreServeursAdministrables::ControleServeur(const std::string& AIdentifiantUnique) const
{
  auto it = FControles.find(AIdentifiantUnique);
  return it == FControles.end() ? nullptr : it->second;
}

std::vector<TControleServeurAdministrable*> TBarreServeursAdministrables::ControlesTries() const
{
  std::vector<TControleServeurAdministrable*> LControles;
  for (const auto& [LCle, LControle] : FControles)
    LControles.push_back(LControle);
  // Sorted at each call, since names can change while the map is keyed by identifier. Items with
  // equal names keep the map's order, so they do not swap places from one layout to the next.
  std::stable_sort(LControles.begin(), LControles.end(), TComparateurControleServeurAdministrable());
  return LControles;
}

TCustomControleServeurAdministrable* TBarreServeursAdministrables::ControleSelectionne() const
{
  if (FControleInstanciateur && FControleInstanciateur->GetSelectionne())
    return FControleInstanciateur;
  for (const auto& [LCle, LControle] : FControles)
    if (LControle->GetSelectionne())
      return LControle;
  return nullptr;
}

// Leaves AControle as the only selected item and collects the entities before and after in the
// same pass. With A selected and B given, A's turn sets LAvant and clears A, B's turn selects B
// and sets LApres, in whichever order they come.
void TBarreServeursAdministrables::Selectionner(TCustomControleServeurAdministrable* AControle, bool AAvecNotification)
{
  TEntiteAdministrable* LAvant = nullptr;
  TEntiteAdministrable* LApres = nullptr;
  const auto Traiter = [&](TCustomControleServeurAdministrable* c) {
    // Read before the next call changes the flag; afterwards the former selection would be lost.
    if (c->GetSelectionne())
      LAvant = c->GetEntite();
    c->SetSelectionne(c == AControle);
    if (c->GetSelectionne())
      LApres = c->GetEntite();
  };
  for (const auto& [LCle, LControle] : FControles)
    Traiter(LControle);
  if (FControleInstanciateur)
    Traiter(FControleInstanciateur);
  // Sent after the loop, so that subscribers who question the bar find the new selection already
  // in place.
  if (AAvecNotification && FServeurs)
    FServeurs->GetInvocateurAbonnes()->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
      IPtr<IInterface>(LAvant), IPtr<IInterface>(LApres), true);
}

void TBarreServeursAdministrables::Positionner()
{
  const int H = ClientHeight(), W = ClientWidth();
  // Without the first item, the servers start a fifth of the way down: at 120 in a bar 600 high.
  // With it, they start 5 pixels below it.
  int LDebut = H / 5;
  bool LSelection = false;
  if (FControleInstanciateur) {
    FControleInstanciateur->SetLeft(0);
    FControleInstanciateur->SetTop(FDecalageHaut);
    FControleInstanciateur->Positionner();
    FControleInstanciateur->SetVisible(true);
    LDebut = FControleInstanciateur->GetTop() + FControleInstanciateur->GetHeight() + Ecart;
    LSelection = FControleInstanciateur->GetSelectionne();
  }
  const std::vector<TControleServeurAdministrable*> LTries = ControlesTries();
  int LNecessaire = 0;
  for (TControleServeurAdministrable* c : LTries) {
    c->Positionner();
    LNecessaire += c->GetHeight();
  }
  if (!LTries.empty())
    LNecessaire += Ecart;
  // With H = 400, LDebut = 85 and four items of 80 pixels, 4 * 80 + 5 = 325 exceeds the 315
  // available, so the arrows appear.
  const bool LFleches = LNecessaire > H - LDebut;
  int y = LDebut;
  if (LFleches) {
    FFlecheHaut->SetBounds((W - FFlecheHaut->GetWidth()) / 2, LDebut, FFlecheHaut->GetWidth(), FFlecheHaut->GetHeight());
    FFlecheHaut->SetVisible(true);
    FFlecheBas->SetBounds((W - FFlecheBas->GetWidth()) / 2, HautFlecheBasAvantPlacement, FFlecheBas->GetWidth(), FFlecheBas->GetHeight());
    FFlecheBas->SetVisible(true);
    y = LDebut + FFlecheHaut->GetHeight();
  } else {
    // Everything fits again, for instance after a resize or a removal: an offset kept from earlier
    // would leave the first items hidden with no arrow to bring them back.
    FDecalageDefilement = 0;
    FFlecheHaut->SetVisible(false);
    FFlecheBas->SetVisible(false);
  }
  int LDernierPlace = -1;
  for (int i = 0; i < static_cast<int>(LTries.size()); ++i) {
    TControleServeurAdministrable* c = LTries[i];
    // Tested before the hidden items are skipped. Otherwise scrolling the selected server out of
    // view would count as no selection, and the end of the method would select another one.
    LSelection = LSelection || c->GetSelectionne();
    if (i < FDecalageDefilement) {
      c->SetVisible(false);
      continue;
    }
    // With arrows, an item is shown only if the down arrow still fits under it. Continuing the
    // example with 20-pixel arrows, items start at 105, 190 and 275; the fourth would need 360 +
    // 80 + 20 = 460 and is hidden. The down arrow ends at 360, just after the last item placed.
    if (!LFleches || y + c->GetHeight() + FFlecheBas->GetHeight() < H) {
      c->SetLeft(0);
      c->SetTop(y);
      c->SetVisible(true);
      y += c->GetHeight() + Ecart;
      FFlecheBas->SetTop(y);
      LDernierPlace = i;
    } else
      c->SetVisible(false);
  }
  FFlecheHaut->SetEnabled(FDecalageDefilement > 0);
  // In the example LDernierPlace is 2 and the last index 3, so the arrow is enabled. One click
  // hides the first item, the fourth gets a place, and the arrow goes grey.
  FFlecheBas->SetEnabled(LDernierPlace < static_cast<int>(LTries.size()) - 1);
  // Reached at the start and after the selected server is removed. The first server by name is
  // taken, or the first item of the bar when no server is left, and the change is announced.
  if (!LSelection) {
    if (!LTries.empty())
      Selectionner(LTries.front(), true);
    else if (FControleInstanciateur)
      Selectionner(FControleInstanciateur, true);
  }
}

void TBarreServeursAdministrables::Resize()
{
  TWinControl::Resize();
  Positionner();
}

void TBarreServeursAdministrables::FlecheHautClick(TObject*)
{
  // The offset counts hidden items, not pixels, and never goes below 0.
  if (FDecalageDefilement > 0)
    --FDecalageDefilement;
  Positionner();
}

void TBarreServeursAdministrables::FlecheBasClick(TObject*)
{
  // Has no upper limit of its own: the limit lies in Positionner, which disables the arrow once
  // the last item has a place.
  ++FDecalageDefilement;
  Positionner();
}

void TBarreServeursAdministrables::ActualiserServeur(const std::string& AIdentifiantUnique)
{
  // An unknown identifier is ignored. Only the item itself is laid out; its place in the bar is
  // not computed again.
  if (TControleServeurAdministrable* c = ControleServeur(AIdentifiantUnique)) {
    c->ActualiserTextes();
    c->Positionner();
  }
}

void TBarreServeursAdministrables::SurAjoutServeur(const IPtr<IGestionServeurAdministre>& AGestion)
{
  if (!AGestion)
    return;
  // A server added while the bar runs becomes the selected one, and this is announced, unlike
  // those loaded by Initialiser. The item is still hidden until the layout that follows.
  CreerControleServeur(AGestion->GetGestionServeurAdministre(), true);
  Positionner();
}

void TBarreServeursAdministrables::SurSuppressionServeur(const IPtr<IGestionServeurAdministre>& AGestion)
{
  TGestionServeurAdministre* LServeur = AGestion ? AGestion->GetGestionServeurAdministre() : nullptr;
  if (!LServeur)
    return;
  auto it = FControles.find(LServeur->GetIdentifiantUnique());
  if (it == FControles.end())
    return;
  TControleServeurAdministrable* LControle = it->second;
  // Taken out of the map before it is freed, so that no pass over the items can meet a destroyed
  // one.
  FControles.erase(it);
  LControle->Free();
  // Closes the gap and, if the removed item was selected, selects another. That announcement has
  // no previous entity, since the freed item is no longer there to supply it.
  Positionner();
}

void TBarreServeursAdministrables::SurChangementServeurActif(const IPtr<IInterface>&, const IPtr<IInterface>& ANouvelleGestion, bool)
{
  auto* LEntite = dynamic_cast<TEntiteAdministrable*>(ANouvelleGestion.get());
  // A null or foreign object as the new active one leaves the selection as it is.
  if (!LEntite)
    return;
  TCustomControleServeurAdministrable* LControle = nullptr;
  if (FControleInstanciateur && FControleInstanciateur->GetEntite() == LEntite)
    LControle = FControleInstanciateur;
  else
    for (const auto& [LCle, c] : FControles)
      if (c->GetEntite() == LEntite)
        LControle = c;
  // Selects without announcing: this is already the answer to an announcement, and sending another
  // from here would start the round again.
  if (LControle && !LControle->GetSelectionne())
    Selectionner(LControle, false);
}
