#pragma once
// The toast window and its factory. A toast is shown over its anchor control (centred, inside
// its bottom-right corner, just below it, or at the rectangle given beforehand), always inside
// the work area of the anchor's monitor, and hidden by a click, by the code or after a delay.
//
//   IPtr<IInstanciateurToast> LFabrique = Creer<TInstanciateurToast>();
//   IPtr<IToast> LToast = LFabrique->CreerToast(LPanneau);
//   LToast->AfficherPendant(GenreToastInformation, "En cours de sélection", PlacementToastCentre, 3000);
//
// The toast form belongs to its interface: it is freed when the last IToast reference goes
// (until it is handed out, counted references do not free it). It is also a component of the
// anchor's form, which frees it with itself: a holder that may outlive that form watches the
// toast's freeing (the forms and panels of the toolkit do). Main thread only.

#include <cstdint>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontImage.h"
#include "CommunProduits/Affichage/Fiches/I_Toast.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// Designed size of the toast, at 96 DPI.
inline constexpr int LargeurToast = 320;
inline constexpr int HauteurToast = 40;

struct TypeGenreToast
{
  TypeCodeChar Glyphe;
  TColor Couleur;
};
// The glyph and background colour of a kind; a kind out of range shows as the last one.
TypeGenreToast GenreToast(uint8_t AGenre);

class TVnToastForm : public TVnSkinForm, public IToast
{
  VN_CLASSE_SANS_RENVOI(TVnToastForm, TVnSkinForm, IToast)
public:
  // Over AControl, owned by AControl when it is a form, else by its form; a nil control gives
  // the application's main form as owner and anchor.
  explicit TVnToastForm(TControl* AControl);
  ~TVnToastForm() override;

  // From now on the last IToast reference frees the form.
  void RemettreAInterface() { FRemiseAInterface = true; }

  // IToast
  void Afficher(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement) override;
  void Masquer() override;
  void DefinirRectangle(const TRect& ARect) override { TVnCustomForm::DefinirRectangle(ARect); }
  void AfficherPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai) override;
  bool EstVisible() override { return GetVisible(); }

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return TVnSkinForm::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override;
  int32_t _Release() override;

  TVnGlyvoFontImage* GlyvoFontImage() const { return FGlyvoFontImage; }
  TControl* Ancre() const { return FAncre; }
  TColor CouleurGenre() const { return FCouleurGenre; }
  // Where the last placement asked the toast to go, before it was kept inside the work area.
  TPoint PointDemande() const { return FPointDemande; }

  void VnSkinFormClick(TObject* ASender);

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void Placer(uint8_t APlacement);
  void SurDelai(TObject*);

  TVnGlyvoFontImage* FGlyvoFontImage = nullptr;  // owned by the form
  TControl* FAncre = nullptr;  // weak, free-notified
  TColor FCouleurGenre = clNone;
  TPoint FPointDemande{};
  TObjetPossede<TTimer> FMinuterieDelai;
  int32_t FReferences = 0;
  bool FRemiseAInterface = false;
};

class TInstanciateurToast : public TObjetInterfacable, public IInstanciateurToast
{
  VN_CLASSE(TInstanciateurToast, TObjetInterfacable, IInstanciateurToast)
public:
  // Nil for a nil control and for a control that is on no form.
  IPtr<IToast> CreerToast(TControl* AControl) override;
};
