/*
 * Keeps a tree in which a collection holds display objects and an object may carry a
 * sub-collection, and works out what is visible, current and counted in it. Parent links run from
 * an object through its collection to that collection's owner, so address, visibility and colour
 * lookups climb, while updates, modes and counters descend. Update lets callbacks refresh the
 * state, then recounts and moves the current object when the structure changed. Activer changes
 * the current object along a whole path, with callbacks that can refuse. Nested collections borrow
 * the two dictionaries of the object that carries them.
 */
#include "AdminServeur/Application/CollectionAffichage.h"

#include <algorithm>

#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Lower-cases both sides without regard to locale, so "Clients" and "CLIENTS" are the same
// identifier on any machine.
bool MemeIdentifiant(const std::string& A, const std::string& B) { return MinusculesInvariantes(A) == MinusculesInvariantes(B); }

// Starts at the parent, so a group is never its own result; the nearest enclosing group wins at
// whatever depth.
TGroupeDeTravail* GroupeDeTravail(const TObjetAffichage* AObjet)
{
  for (TObjetAffichage* L = AObjet->Parent(); L != nullptr; L = L->Parent())
    if (auto* LGroupe = dynamic_cast<TGroupeDeTravail*>(L))
      return LGroupe;
  return nullptr;
}
}  // namespace

// ---- TObjetAffichage ------------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, const std::string& AIdentifiant)
    : TObjetInterfacable(false), Identifiant(AIdentifiant)
{
  // The collection refuses a duplicate identifier; the object is then built but not attached, with
  // Position() at -1.
  if (ACollection != nullptr)
    (void)ACollection->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage() = default;

std::string TObjetAffichage::GetAdresse()
{
  std::string LAdresse = Identifiant;
  // Prepends while climbing, so the root comes first: C inside B inside A gives "A.B.C".
  for (TObjetAffichage* L = Parent(); L != nullptr; L = L->Parent())
    LAdresse = L->Identifiant + "." + LAdresse;
  return LAdresse;
}

// The access right is mandatory; any one of the other four conditions then suffices. Actif is not
// tested here, so callers check it separately.
bool TObjetAffichage::EstVisible() const
{
  return VisibleDroitAcces && (Mode == tmShowAll || Mode == tmChangeSettings || Coche || AfficheTemporairement);
}

bool TObjetAffichage::EstCourant() const { return FCollection != nullptr && FCollection->GetCourant() == this; }

int32_t TObjetAffichage::Position() const { return FCollection != nullptr ? FCollection->IndexOf(this) : -1; }

TObjetAffichage* TObjetAffichage::Parent() const { return FCollection != nullptr ? FCollection->GetOwner() : nullptr; }

// One inactive or hidden ancestor hides the whole branch. Strict mode looks at access rights alone
// and ignores ticks, modes and temporary display.
bool TObjetAffichage::VisibleDansArbre(bool AStrict) const
{
  for (const TObjetAffichage* L = this; L != nullptr; L = L->Parent())
    if (!L->Actif || !(AStrict ? L->VisibleDroitAcces : L->EstVisible()))
      return false;
  return true;
}

void TObjetAffichage::Cocher(bool AValeur)
{
  Coche = AValeur;
  // An explicit tick or untick ends the temporary display, on the ancestors too.
  AfficherTemporairement(false);
}

void TObjetAffichage::AfficherTemporairement(bool AValeur)
{
  // Computed before the loop overwrites the flag: a first call with true raises the pending
  // notification, a second one with true clears it, as does false.
  const bool LNotification = AValeur && AValeur != AfficheTemporairement;
  for (TObjetAffichage* L = this; L != nullptr; L = L->Parent()) {
    L->NotificationEnAttente = LNotification;
    L->AfficheTemporairement = AValeur;
  }
}

// Searches from the start of the list, not from this object's position: in A, B, C, all visible, C
// yields A. When no sibling fits, or the parent is itself hidden, the search moves up to the
// parent's siblings.
TObjetAffichage* TObjetAffichage::ObjetSuivantVisible(bool AFreresSeulement)
{
  auto PremierFrere = [this]() -> TObjetAffichage* {
    if (FCollection == nullptr)
      return nullptr;
    for (int32_t I = 0; I < FCollection->Nombre(); ++I) {
      TObjetAffichage* L = FCollection->Objet(I);
      if (L != this && L->Actif && L->EstVisible())
        return L;
    }
    return nullptr;
  };
  TObjetAffichage* LParent = Parent();
  if (LParent == nullptr || AFreresSeulement)
    return PremierFrere();
  if (LParent->VisibleDansArbre(false))
    if (TObjetAffichage* L = PremierFrere())
      return L;
  return LParent->ObjetSuivantVisible(false);
}

// Works in two passes: the whole path is asked first, then changed. A refusal therefore returns
// false before any current object has moved.
bool TObjetAffichage::Activer(bool AAvecAncetres, uint8_t AValeur)
{
  // Root side first, down to the deepest current object below this one.
  std::vector<TObjetAffichage*> LChemin;
  if (AAvecAncetres)
    for (TObjetAffichage* L = Parent(); L != nullptr; L = L->Parent())
      LChemin.insert(LChemin.begin(), L);
  LChemin.push_back(this);
  for (TCollectionAffichage* L = FSousCollection.get(); L != nullptr && L->GetCourant() != nullptr;
       L = L->GetCourant()->GetSousCollection())
    LChemin.push_back(L->GetCourant());

  for (TObjetAffichage* L : LChemin) {
    if (!L->SurDemandeActivation)
      continue;
    bool LAutoriser = true;
    L->SurDemandeActivation(L, AValeur, LAutoriser);
    if (!LAutoriser)
      return false;
  }

  for (TObjetAffichage* L : LChemin) {
    TCollectionAffichage* LCollection = L->FCollection;
    if (LCollection == nullptr)
      continue;
    if (TObjetAffichage* LAncien = LCollection->GetCourant(); LAncien != nullptr && LAncien != L) {
      // The old branch is told from its top down to its deepest current object, before SetCourant
      // replaces it.
      for (TObjetAffichage* D = LAncien; D != nullptr; D = D->FSousCollection ? D->FSousCollection->GetCourant() : nullptr)
        if (D->SurDesactivation)
          D->SurDesactivation(D, AValeur);
    }
    LCollection->SetCourant(L);
    // The last argument is true just for the object Activer was called on, which tells it from
    // ancestors and descendants activated along with it.
    if (L->SurActivation)
      L->SurActivation(L, AValeur, L == this);
  }
  return true;
}

void TObjetAffichage::SetSousCollection(const IPtr<TCollectionAffichage>& ACollection)
{
  FSousCollection = ACollection;
  if (FSousCollection)
    FSousCollection->AffecterDictionnaires(FDictionnaireObjets, FExtensions);
}

// ---- TCollectionAffichage -------------------------------------------------------------------

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* AOwner) : FOwner(AOwner)
{
  FDictionnaireObjets = Creer<TDictionnaireObjetParClasseEx>(true);
  FExtensions = new TDictionnaireExtensions();
  FProprietaireDictionnaires = true;
}

TCollectionAffichage::~TCollectionAffichage()
{
  FObjetAffichageCourant = nullptr;
  std::vector<TObjetAffichage*> LObjets;
  // The list is emptied before the objects are freed, so a lookup in this collection during their
  // destruction finds nothing. The dictionaries go last because the objects hold pointers to them.
  LObjets.swap(FList);
  for (TObjetAffichage* L : LObjets)
    L->Free();
  LibererDictionnaires();
}

// Does nothing for borrowed dictionaries; clearing the ownership flag makes a second call
// harmless.
void TCollectionAffichage::LibererDictionnaires()
{
  if (!FProprietaireDictionnaires)
    return;
  if (FExtensions != nullptr)
    FExtensions->Vider();
  delete FExtensions;
  if (FDictionnaireObjets != nullptr)
    FDictionnaireObjets->Free();
  FExtensions = nullptr;
  FDictionnaireObjets = nullptr;
  FProprietaireDictionnaires = false;
}

int32_t TCollectionAffichage::Ajouter(TObjetAffichage* AObjetAffichage)
{
  if (AObjetAffichage == nullptr || Objet(AObjetAffichage->Identifiant) != nullptr)
    return -1;
  AObjetAffichage->FCollection = this;
  AObjetAffichage->FDictionnaireObjets = FDictionnaireObjets;
  AObjetAffichage->FExtensions = FExtensions;
  // A late arrival takes the mode already in force, since EstVisible depends on it.
  AObjetAffichage->Mode = FModeParametrage;
  FList.push_back(AObjetAffichage);
  return static_cast<int32_t>(FList.size()) - 1;
}

TObjetAffichage* TCollectionAffichage::Objet(int32_t APosition) const
{
  return APosition >= 0 && APosition < static_cast<int32_t>(FList.size()) ? FList[static_cast<size_t>(APosition)] : nullptr;
}

TObjetAffichage* TCollectionAffichage::Objet(const std::string& AIdentifiant) const
{
  for (TObjetAffichage* L : FList)
    if (MemeIdentifiant(L->Identifiant, AIdentifiant))
      return L;
  return nullptr;
}

int32_t TCollectionAffichage::IndexOf(const TObjetAffichage* AObjet) const
{
  auto LPosition = std::find(FList.begin(), FList.end(), AObjet);
  return LPosition != FList.end() ? static_cast<int32_t>(LPosition - FList.begin()) : -1;
}

bool TCollectionAffichage::ADesElementsVisiblesDroitAcces() const
{
  return std::any_of(FList.begin(), FList.end(), [](const TObjetAffichage* L) { return L->VisibleDroitAcces; });
}

bool TCollectionAffichage::ADesElementsVisiblesChecked() const
{
  return std::any_of(FList.begin(), FList.end(), [](const TObjetAffichage* L) { return L->EstVisible(); });
}

void TCollectionAffichage::AffecterDictionnaires(TDictionnaireObjetParClasseEx* AObjets, TDictionnaireExtensions* AExtensions)
{
  // Must precede the assignments, which would otherwise lose the owned pair. Ownership stays off
  // afterwards, so the lender has to keep the new pair alive.
  LibererDictionnaires();
  FDictionnaireObjets = AObjets;
  FExtensions = AExtensions;
  for (TObjetAffichage* L : FList) {
    L->FDictionnaireObjets = AObjets;
    L->FExtensions = AExtensions;
  }
}

void TCollectionAffichage::SetModeParametrage(TypeTreeMode AMode)
{
  FModeParametrage = AMode;
  for (TObjetAffichage* L : FList) {
    L->Mode = AMode;
    if (L->FSousCollection)
      L->FSousCollection->SetModeParametrage(AMode);
  }
}

void TCollectionAffichage::UpdateCounters()
{
  FCheckedCnt = 0;
  FAccessCount = 0;
  for (TObjetAffichage* L : FList) {
    // An excluded object takes its whole subtree out of the totals. An object with a
    // sub-collection adds its children's totals, not itself: two eligible leaves, one ticked, give
    // 2 accessible and 1 checked.
    if (!L->VisibleDroitAcces || !L->Personnalisable || !L->CompteDansTotal)
      continue;
    if (L->FSousCollection) {
      L->FSousCollection->UpdateCounters();
      FCheckedCnt += L->FSousCollection->FCheckedCnt;
      FAccessCount += L->FSousCollection->FAccessCount;
    } else {
      ++FAccessCount;
      FCheckedCnt += L->Coche ? 1 : 0;
    }
  }
}

TypeChangementsUpdateCollectionAffichage TCollectionAffichage::Update(TObject* AContexte)
{
  TypeChangementsUpdateCollectionAffichage LChangements;
  // A snapshot: a callback that adds objects does not change this pass.
  const std::vector<TObjetAffichage*> LObjets = FList;
  for (TObjetAffichage* L : LObjets) {
    TypeEtatMiseAJourObjetAffichage LEtat{L->VisibleDroitAcces, L->Actif, false};
    const std::string LLibelle = L->Libelle, LLibelleCourt = L->LibelleCourt, LIndication = L->Indication;
    if (L->SurMiseAJour)
      L->SurMiseAJour(AContexte, L, LEtat);
    // Applied after the callback, so it overrides its answer; with Check set, each pass also
    // reports a structure change.
    if (GOptionsLibrairies.AffichagesToujoursVisibles)
      LEtat = {true, true, true};
    if (L->Libelle != LLibelle || L->LibelleCourt != LLibelleCourt || L->Indication != LIndication)
      LChangements.Inclure(CUCA_Libelles);
    if (L->FSousCollection && L->FSousCollection->Nombre() > 0 && LEtat.Visible && LEtat.Actif) {
      LChangements = LChangements + L->FSousCollection->Update(AContexte);
      // A parent stays visible only if a child has the access right, so children are updated
      // first. An empty sub-collection leaves the callback's answer as it is.
      LEtat.Visible = L->FSousCollection->ADesElementsVisiblesDroitAcces();
    }
    if (LEtat.Visible != L->VisibleDroitAcces || LEtat.Actif != L->Actif || LEtat.Check) {
      LChangements.Inclure(CUCA_Structure);
      L->Actif = LEtat.Actif;
      L->VisibleDroitAcces = LEtat.Visible;
      if (LEtat.Check)
        L->Cocher(true);
    }
  }
  if (LChangements.Contient(CUCA_Structure)) {
    UpdateCounters();
    // The replacement is a sibling, set directly without the activation callbacks. With no visible
    // sibling the current object stays.
    if (FObjetAffichageCourant != nullptr && (!FObjetAffichageCourant->EstVisible() || !FObjetAffichageCourant->Actif))
      if (TObjetAffichage* LSuivant = FObjetAffichageCourant->ObjetSuivantVisible(true))
        FObjetAffichageCourant = LSuivant;
  }
  return LChangements;
}

void TCollectionAffichage::SetObjetAffichageCourant(const IPtr<IObjetAffichage>& AObjet)
{
  auto* LObjet = dynamic_cast<TObjetAffichage*>(AObjet.get());
  // Nil, or an object from another collection, clears the current object, because IndexOf returns
  // -1 for both.
  FObjetAffichageCourant = IndexOf(LObjet) >= 0 ? LObjet : nullptr;
}

// ---- Derived classes ------------------------------------------------------------------------

TColor TAffichage::CouleurSelection()
{
  TGroupeDeTravail* LGroupe = GroupeDeTravail(this);
  return LGroupe != nullptr ? LGroupe->CouleurSelection() : 0;
}

namespace
{
// Looks at the direct parent alone, unlike GroupeDeTravail; a tab nested deeper gets the fallback
// colours.
TGroupeDeTravail* Proprietaire(const TObjetAffichage* AObjet) { return dynamic_cast<TGroupeDeTravail*>(AObjet->Parent()); }
}  // namespace

TColor TOnglet::CouleurSelection()
{
  TGroupeDeTravail* L = Proprietaire(this);
  return L != nullptr ? L->JeuCouleurs().CouleurFoncee : 0;
}

TColor TOnglet::CouleurFond()
{
  TGroupeDeTravail* L = Proprietaire(this);
  return L != nullptr ? L->JeuCouleurs().CouleurClaire : clBtnFace;
}

TColor TOnglet::CouleurSelectionSecondaire()
{
  TGroupeDeTravail* L = Proprietaire(this);
  return L != nullptr ? L->JeuCouleurs().CouleurFoncee : 0xE47501;
}

TColor TOnglet::CouleurFondSecondaire()
{
  TGroupeDeTravail* L = Proprietaire(this);
  return L != nullptr ? L->JeuCouleurs().CouleurClaire : 0xE47501;
}

void TGroupesDeTravail::SetHauteurPolice(int32_t AHauteur)
{
  FHauteurPolice = AHauteur;
  SetNiveauTaillePolice(NiveauSelonTaillePolice(AHauteur, fontDefault));
}
