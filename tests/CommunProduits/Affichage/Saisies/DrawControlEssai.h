/*
 * Stands in for a real cell control with plain public fields: the host's setters write them for
 * the test to read, and the test presets those the host will ask for. Position, size and bounds
 * all go through the single rectangle Limites, so they cannot disagree. A click needs two calls in
 * order: MouseDown arms Appuye, then Click tells OnClick if the control is still armed and
 * enabled. Nothing is drawn, and several of the host's events are accepted and dropped.
 */
#pragma once
// A cell control for the hosts' tests: it keeps what the host sets, answers its kind, checked
// state and captions as the test sets them, and counts its destructions.

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

class TDrawControlEssai : public TDrawControl
{
  VN_CLASSE(TDrawControlEssai, TDrawControl)
public:
  // ADestructions may be null, and then nothing is counted. Otherwise the counter must outlive the
  // control, since the destructor increments it.
  explicit TDrawControlEssai(std::string ANom = {}, int* ADestructions = nullptr) : Nom(std::move(ANom)), FDestructions(ADestructions) {}
  ~TDrawControlEssai() override
  {
    if (FDestructions)
      ++*FDestructions;
  }

  void Dessiner() override {}
  int CalculerLargeur() override { return Limites.Width(); }
  TCursor GetCurseur() override { return Curseur; }
  TPoint GetPosition() override { return Limites.TopLeft(); }
  std::string GetNom() override { return Nom; }
  std::string GetCaption() override { return Caption; }
  std::string GetHint() override { return Hint; }
  bool GetEnabled() override { return Enabled; }
  bool GetVisible() override { return Visible; }
  int GetWidth() override { return Limites.Width(); }
  int GetHeight() override { return Limites.Height(); }
  TRect GetBoundsRect() override { return Limites; }
  int GetEspacement() override { return 0; }
  // Moves without resizing: from the default bounds, SetPosition at (5, 7) gives a left of 5, a
  // top of 7 and still 16 by 16.
  void SetPosition(const TPoint& APosition) override { Limites = Bounds(APosition.X, APosition.Y, Limites.Width(), Limites.Height()); }
  void SetCaption(const std::string& ACaption) override { Caption = ACaption; }
  void SetHint(const std::string& AHint) override { Hint = AHint; }
  void SetEnabled(bool AEnabled) override { Enabled = AEnabled; }
  void SetVisible(bool AVisible) override { Visible = AVisible; }
  void SetWidth(int AWidth) override { Limites.SetWidth(AWidth); }
  void SetHeight(int AHeight) override { Limites.SetHeight(AHeight); }
  void SetBoundsRect(const TRect& ARect) override { Limites = ARect; }
  // A press on a disabled control does not arm it, and also clears an earlier press.
  void MouseDown(TShiftState AShift, int X, int Y) override { Appuye = Enabled; }
  void MouseMove(TShiftState AShift, int X, int Y) override {}
  // Answers whether a press was pending and disarms in the same step, so a Click that comes after
  // MouseUp tells nothing.
  bool MouseUp(TShiftState AShift, int X, int Y) override { return std::exchange(Appuye, false); }
  void MouseEnter() override {}
  void MouseLeave() override {}
  std::string GetHintAt(int X, int Y) override { return Hint; }
  // A disabled control leaves the host its own default cursor.
  TCursor GetCurseurAt(int X, int Y, TCursor ADefaut) override { return Enabled ? Curseur : ADefaut; }
  // Appuye is still true while the handler runs and is cleared in every case afterwards, so one
  // press gives at most one OnClick.
  void Click() override
  {
    if (Enabled && Appuye && OnClick)
      OnClick(this);
    Appuye = false;
  }
  int GetLargeur() override { return Limites.Width(); }
  void SetBounds(int X, int Y, int AWidth, int AHeight) override { Limites = Bounds(X, Y, AWidth, AHeight); }
  bool GetAjusterLargeur() override { return false; }
  bool GetEtirer() override { return false; }
  // A hidden control contains no point, even inside its bounds, so a test of the mouse has to show
  // it first.
  bool Contient(const TPoint& APoint) override { return Visible && Limites.Contains(APoint); }
  bool VeutCapture() override { return false; }
  TWinControl* GetHote() override { return Hote; }
  // No canvas to offer: a caller has to accept null here.
  TCanvas* GetCanvas() override { return nullptr; }
  void SetDecalageHote(const TPoint& APoint) override { DecalageHote = APoint; }
  void SetOnClick(const TNotifyEvent& AEvent) override { OnClick = AEvent; }
  // This handler and the four that follow are not kept, so a test cannot wait for them to be
  // called.
  void SetOnPeutDessiner(const TEvenementPeutDessiner& AEvent) override {}
  void SetOnPeutDeplacer(const TEvenementPeutDeplacer& AEvent) override {}
  void SetOnApresDessin(const TNotifyEvent& AEvent) override {}
  void SetOnZoom(const TEvenementZoomHote& AEvent) override {}
  void SetOnPolice(const TEvenementPoliceHote& AEvent) override {}
  void SetSurvol(bool AActif, const TSize& ATailleCar) override { Survole = AActif; }
  void DessinerAOrigine(const TPoint& AOrigine, bool ASurvol) override {}
  TypeGenreDrawControl GetGenre() override { return Genre; }
  bool EstCoche() override { return Coche; }
  std::vector<std::string> GetCaptionsSelectionnees() override { return CaptionsSelectionnees; }
  std::string GetTexteAffiche() override { return TexteAffiche; }
  std::string GetLibelleOff() override { return LibelleOff; }
  std::string GetLibelleOn() override { return LibelleOn; }

  std::string Nom, Caption, Hint, TexteAffiche, LibelleOff, LibelleOn;
  std::vector<std::string> CaptionsSelectionnees;
  // Enabled but hidden at first: a control seen as visible was shown by the host or by the test.
  bool Enabled = true, Visible = false, Appuye = false, Survole = false, Coche = false;
  TypeGenreDrawControl Genre = gdcAutre;
  TCursor Curseur = crHandPoint;
  TRect Limites = Bounds(0, 0, 16, 16);
  TPoint DecalageHote;
  TWinControl* Hote = nullptr;
  TNotifyEvent OnClick;

private:
  int* FDestructions;  // weak: the test's counter
};

// Another class, for the removals by class.
class TDrawControlEssaiDerive : public TDrawControlEssai
{
  // Gives this class an identity of its own, as its behaviour is that of its parent.
  VN_CLASSE(TDrawControlEssaiDerive, TDrawControlEssai)
public:
  using TDrawControlEssai::TDrawControlEssai;
};
