#pragma once
// The skin of a window and the controls that take part in it. A skinned form, frame or panel
// implements ISkinnable by handing every operation to its TVnCustomSkinnable; giving skin data
// to one of them pushes it down the control tree to every skinnable descendant, and a
// skinnable control that gets a parent before it has a skin takes the one of its nearest
// skinned ancestor. Every real change fires the control's initialisation event, through which
// screens recolour themselves.
//
//   FSkinnable = std::make_unique<TVnCustomSkinnable>(this);
//   FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TMaFrame::SkinRecu));
//   ...
//   FSkinnable->SetVnSkinData(LGestionSkin->GetSkinData(0));   // the whole tree follows
//
// Main thread only.

#include <cstdint>
#include <memory>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Vcl/Controls.h"

// The animation of the endless gauges of a skin. One byte, stored by the skin data and set by
// the skin service.
VN_ENUMERATION(TProgressionAnimation, at3CarresAdmin, atRotate, atAlternate, atSpeedVariation, atComboPapillon, atComboAbeille,
               atCarreVarne);

// The default colour set of skins: "NEUTRE" of the drawing layer's built-in sets.
TJeuxCouleurs JeuCouleursParDefaut();

class TVnSkinData : public TComponent
{
  VN_CLASSE(TVnSkinData, TComponent)
public:
  explicit TVnSkinData(TComponent* AOwner = nullptr);

  const TJeuxCouleurs& GetJeuCouleurs() const { return FJeuCouleurs; }
  void SetJeuCouleurs(const TJeuxCouleurs& A) { FJeuCouleurs = A; }
  const TJeuxCouleurs& GetJeuCouleurs2() const { return FJeuCouleurs2; }
  void SetJeuCouleurs2(const TJeuxCouleurs& A) { FJeuCouleurs2 = A; }
  // The colours of the gauges: the application's colour set.
  const TJeuxCouleurs& GetJeuCouleurs3() const { return FJeuCouleurs3; }
  void SetJeuCouleurs3(const TJeuxCouleurs& A) { FJeuCouleurs3 = A; }
  TProgressionAnimation GetAnimation() const { return FAnimation; }
  void SetAnimation(TProgressionAnimation A) { FAnimation = A; }

private:
  TJeuxCouleurs FJeuCouleurs, FJeuCouleurs2, FJeuCouleurs3;
  TProgressionAnimation FAnimation = atComboPapillon;
};

using TEventInitSkinData = TDelegue<void(TVnSkinData*)>;

struct ISkinnable : IInterface
{
  VN_IID(ISkinnable, "{2A68677A-06ED-48F1-96DC-3E322FE499EA}");
  virtual TVnSkinData* GetVnSkinData() = 0;
  virtual void SetVnSkinData(TVnSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AValeur) = 0;
  // True: nil is pushed down the tree (no event); false: this control alone forgets its skin.
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// The companion of a skinnable control, bound to it for its lifetime.
class TVnCustomSkinnable : public TObject
{
  VN_CLASSE(TVnCustomSkinnable, TObject)
public:
  explicit TVnCustomSkinnable(TControl* AControl) : FControl(AControl) {}

  TVnSkinData* GetVnSkinData() const { return FVnSkinData; }
  void SetVnSkinData(TVnSkinData* ASkinData);
  bool IsInitialized() const;
  // Takes the skin of the nearest skinned ancestor; false when there is none.
  bool Init();
  void InitSiNecessaire();
  void ResetSkinData(bool ATraiteControleFils);
  TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData A) { FOnInitialiseSkinData = A; }
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool A) { FUseSkinFont = A; }
  TControl* Control() const { return FControl; }

private:
  // Weak: the skin service owns the skin data and outlives the windows.
  TVnSkinData* FVnSkinData = nullptr;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  TControl* FControl;  // weak: the control owns its companion
};

// ISkinnable handed to the companion, once for every skinned container: the container derives
// from its control class and from this, creates the companion where its skin life starts, and
// lets its class declaration send the three counting operations to its control class.
class TSkinnableDelegue : public ISkinnable
{
public:
  TVnSkinData* GetVnSkinData() override { return FSkinnable->GetVnSkinData(); }
  void SetVnSkinData(TVnSkinData* ASkinData) override { FSkinnable->SetVnSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable->IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable->GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData A) override { FSkinnable->SetOnInitialiseSkinData(A); }
  bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
  void SetUseSkinFont(bool A) override { FSkinnable->SetUseSkinFont(A); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }

protected:
  TSkinnableDelegue() = default;
  ~TSkinnableDelegue() = default;

  std::unique_ptr<TVnCustomSkinnable> FSkinnable;
};

class TOutilSkinnable
{
public:
  TOutilSkinnable() = delete;
  // From the control's parent upward, the first skinnable parent that is initialised gives its
  // skin data; parents that are not skinnable are passed over.
  static bool TrouverSkinData(const TControl* AControl, TVnSkinData*& ASkinData);
  // Every skinnable descendant of a windowed control receives the skin data through its own
  // setter (which carries it further down); other children are searched in the same way.
  static void DiffuserSkinData(TControl* AControl, TVnSkinData* ASkinData);
  // The skinnable interface of a control, nil when it has none.
  static ISkinnable* Skinnable(TControl* AControl);
};
