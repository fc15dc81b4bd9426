#pragma once
// Display collections: the model behind a strip of tabs. A tree of display objects (work groups,
// tabs, displays), each with an identifier, captions, an icon, visibility and activity flags, a
// check state for the user's customisation and an optional sub-collection; one object of each
// collection is current. Activating an object makes it and its path current once every object
// concerned agreed; an update pass asks each object's callback whether it is visible and active
// now and reports whether the structure or the captions changed.
//
//   IPtr<TCollectionAffichage> LPages(Creer<TCollectionAffichage>(nullptr));
//   auto* LOnglet = Creer<TOnglet>(LPages.get(), "Securite");     // adds itself
//   LOnglet->Libelle = "Sécurité";
//   (void)LOnglet->Activer(false, 0);
//
// The collection owns its objects (freed with it) and an object owns its sub-collection; objects
// are not freed by their reference count. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_CollectionAffichage.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TypeTreeMode, tmApplySettings, tmShowAll, tmChangeSettings);
VN_ENUMERATION(TypeChangementUpdateCollectionAffichage, CUCA_Structure, CUCA_Libelles);
using TypeChangementsUpdateCollectionAffichage = TEnsemble<TypeChangementUpdateCollectionAffichage>;

class TCollectionAffichage;
class TObjetAffichage;

// What an update callback may change.
struct TypeEtatMiseAJourObjetAffichage
{
  bool Visible = false;
  bool Actif = false;
  // True makes the object kept by the customisation.
  bool Check = false;
};

using TSurMiseAJourObjetAffichage = TDelegue<void(TObject* AContexte, TObjetAffichage* AObjet, TypeEtatMiseAJourObjetAffichage& AEtat)>;
// AEstCible: the object Activer was called on (false for its path).
using TSurActivationObjetAffichage = TDelegue<void(TObjetAffichage* AObjet, uint8_t AValeur, bool AEstCible)>;
using TSurDemandeActivationObjetAffichage = TDelegue<void(TObjetAffichage* AObjet, uint8_t AValeur, bool& AAutoriser)>;
using TSurDesactivationObjetAffichage = TDelegue<void(TObjetAffichage* AObjet, uint8_t AValeur)>;

class TObjetAffichage : public TObjetInterfacable, public IObjetAffichage
{
  VN_CLASSE(TObjetAffichage, TObjetInterfacable, IObjetAffichage)
public:
  // Adds itself to ACollection when given.
  TObjetAffichage(TCollectionAffichage* ACollection, const std::string& AIdentifiant);
  ~TObjetAffichage() override;

  // IObjetAffichage, for the managed servers.
  std::string GetIdentifiant() override { return Identifiant; }
  bool EstSelectionnable() override { return Actif && EstVisible(); }
  // The identifiers from the root down, joined by ".".
  std::string GetAdresse() override;

  virtual TColor CouleurSelection() { return 0x0000FF; }
  virtual TColor CouleurFond() { return clBtnFace; }
  virtual TColor CouleurSelectionSecondaire() { return 0xE47501; }
  virtual TColor CouleurFondSecondaire() { return 0x000000; }

  bool EstVisible() const;
  bool EstCourant() const;
  int32_t Position() const;
  TObjetAffichage* Parent() const;
  bool VisibleDansArbre(bool AStrict) const;
  void Cocher(bool AValeur);
  void AfficherTemporairement(bool AValeur);
  TObjetAffichage* ObjetSuivantVisible(bool AFreresSeulement);
  [[nodiscard]] bool Activer(bool AAvecAncetres, uint8_t AValeur);
  // The object owns the collection, which uses the object's dictionaries.
  void SetSousCollection(const IPtr<TCollectionAffichage>& ACollection);
  TCollectionAffichage* GetSousCollection() const { return FSousCollection.get(); }
  TCollectionAffichage* GetCollection() const { return FCollection; }
  TDictionnaireObjetParClasseEx* GetDictionnaireObjets() const { return FDictionnaireObjets; }
  TDictionnaireExtensions* GetExtensions() const { return FExtensions; }

  std::vector<std::string> Chaines;  // free for the derived classes
  TSurMiseAJourObjetAffichage SurMiseAJour;
  TSurActivationObjetAffichage SurActivation;
  TSurDemandeActivationObjetAffichage SurDemandeActivation;
  TSurDesactivationObjetAffichage SurDesactivation;
  std::string Identifiant;
  std::string Libelle;
  std::string LibelleCourt;
  TypeInfoChar Glyphe;
  std::string Indication;
  bool VisibleDroitAcces = true;
  bool Coche = true;
  bool Personnalisable = true;
  bool CompteDansTotal = true;
  bool AfficheTemporairement = false;
  bool NotificationEnAttente = false;
  bool Actif = true;
  TypeTreeMode Mode = tmApplySettings;

private:
  friend class TCollectionAffichage;
  TCollectionAffichage* FCollection = nullptr;  // weak: it owns this object
  TDictionnaireObjetParClasseEx* FDictionnaireObjets = nullptr;  // weak: the collection's
  TDictionnaireExtensions* FExtensions = nullptr;  // weak: the collection's
  IPtr<TCollectionAffichage> FSousCollection;
};

class TCollectionAffichage : public TObjetInterfacable, public ICollectionAffichage
{
  VN_CLASSE(TCollectionAffichage, TObjetInterfacable, ICollectionAffichage)
public:
  // AOwner: the object whose sub-collection this is (nil for a root).
  explicit TCollectionAffichage(TObjetAffichage* AOwner);
  ~TCollectionAffichage() override;

  // −1 when an object of the same identifier (ignoring case) is there already: nothing added.
  int32_t Ajouter(TObjetAffichage* AObjetAffichage);
  TObjetAffichage* Objet(int32_t APosition) const;
  TObjetAffichage* Objet(const std::string& AIdentifiant) const;
  int32_t IndexOf(const TObjetAffichage* AObjet) const;
  bool ADesElementsVisiblesDroitAcces() const;
  bool ADesElementsVisiblesChecked() const;
  // The dictionaries it owned are freed; the given ones are used without being owned.
  void AffecterDictionnaires(TDictionnaireObjetParClasseEx* AObjets, TDictionnaireExtensions* AExtensions);
  void UpdateCounters();
  TypeChangementsUpdateCollectionAffichage Update(TObject* AContexte);

  TObjetAffichage* GetCourant() const { return FObjetAffichageCourant; }
  void SetCourant(TObjetAffichage* AObjet) { FObjetAffichageCourant = AObjet; }
  TObjetAffichage* GetOwner() const { return FOwner; }
  int32_t GetCheckedCnt() const { return FCheckedCnt; }
  int32_t GetAccessCount() const { return FAccessCount; }
  TypeTreeMode GetModeParametrage() const { return FModeParametrage; }
  // Stored and copied into every object of the tree.
  void SetModeParametrage(TypeTreeMode AMode);

  // ICollectionAffichage, for the managed servers.
  IPtr<IObjetAffichage> GetObjetAffichageCourant() override { return IPtr<IObjetAffichage>(FObjetAffichageCourant); }
  void SetObjetAffichageCourant(const IPtr<IObjetAffichage>& AObjet) override;
  IPtr<IObjetAffichage> GetItemFromID(const std::string& AIdentifiant) override { return IPtr<IObjetAffichage>(Objet(AIdentifiant)); }
  IPtr<IObjetAffichage> GetItemFromIndex(int32_t AIndex) override { return IPtr<IObjetAffichage>(Objet(AIndex)); }
  int32_t Nombre() override { return static_cast<int32_t>(FList.size()); }
  // True when the structure changed.
  void Update(bool& AChangements) override { AChangements = Update(nullptr).Contient(CUCA_Structure); }

private:
  void LibererDictionnaires();

  TDictionnaireObjetParClasseEx* FDictionnaireObjets = nullptr;
  TDictionnaireExtensions* FExtensions = nullptr;
  bool FProprietaireDictionnaires = false;
  TObjetAffichage* FObjetAffichageCourant = nullptr;  // weak: one of FList
  std::vector<TObjetAffichage*> FList;  // owned
  TObjetAffichage* FOwner;  // weak: it owns this collection
  int32_t FCheckedCnt = 0;
  int32_t FAccessCount = 0;
  TypeTreeMode FModeParametrage = tmApplySettings;
};

class TGroupeDeTravail;

// A display, the leaf of the tree; its selection colour is that of its work group.
class TAffichage : public TObjetAffichage
{
  VN_CLASSE(TAffichage, TObjetAffichage)
public:
  using TObjetAffichage::TObjetAffichage;
  TColor CouleurSelection() override;
  std::string NomRessourceImage;
};

// A tab: its colours come from the colour set of the object that owns its collection.
class TOnglet : public TObjetAffichage
{
  VN_CLASSE(TOnglet, TObjetAffichage)
public:
  using TObjetAffichage::TObjetAffichage;
  TColor CouleurSelection() override;
  TColor CouleurFond() override;
  TColor CouleurSelectionSecondaire() override;
  TColor CouleurFondSecondaire() override;
};

class TGroupeDeTravail : public TObjetAffichage
{
  VN_CLASSE(TGroupeDeTravail, TObjetAffichage)
public:
  using TObjetAffichage::TObjetAffichage;
  virtual int32_t Genre() { return 0; }
  virtual TJeuxCouleurs JeuCouleurs() { return FJeuCouleurs; }
  TColor CouleurSelection() override { return FJeuCouleurs.CouleurFoncee; }
  TColor CouleurFond() override { return FJeuCouleurs.CouleurClaire; }
  TColor CouleurSelectionSecondaire() override { return FJeuCouleurs.CouleurFoncee; }
  TColor CouleurFondSecondaire() override { return FJeuCouleurs.CouleurClaire; }
  TJeuxCouleurs FJeuCouleurs;
};

class TOnglets : public TCollectionAffichage
{
  VN_CLASSE(TOnglets, TCollectionAffichage)
public:
  using TCollectionAffichage::TCollectionAffichage;
  TOnglet* GetOngletCourant() const { return dynamic_cast<TOnglet*>(GetCourant()); }
  void SetOngletCourant(TOnglet* A) { SetCourant(A); }
};

class TGroupesDeTravail : public TCollectionAffichage
{
  VN_CLASSE(TGroupesDeTravail, TCollectionAffichage)
public:
  using TCollectionAffichage::TCollectionAffichage;
  TGroupeDeTravail* GetGroupeDeTravailCourant() const { return dynamic_cast<TGroupeDeTravail*>(GetCourant()); }
  void SetGroupeDeTravailCourant(TGroupeDeTravail* A) { SetCourant(A); }
  // Also the process-wide font-size level whose default font has this size (0 when none has).
  void SetHauteurPolice(int32_t AHauteur);
  bool FAffichageEnGris = false;
  int32_t FHauteurPolice = 0;
};
