#pragma once
// The base of the application's main window: a plain form that is also an application service
// (IServiceVarne) refreshing the display at most every 500 ms, that keeps menu shortcuts from
// stealing keys while an input control has the focus, that ends the application on the stop
// message of its copy or at the end of the user's session, and that lets the user move a
// borderless window by a caption-like panel.
//
//   class TFenetreConsole : public TVnFenetrePrincipaleCommune {
//     void ActualiserAffichage() override { ... }
//   };
//   // the derived window registers itself in the application services and removes itself
//
// Main thread only.

#include <cstdint>

#include "CommunProduits/Fondation/I_ServiceVarne.h"
#include "Plateforme/Vcl/Forms.h"

class TVnFenetrePrincipaleCommune : public TForm, public IServiceVarne
{
  VN_CLASSE(TVnFenetrePrincipaleCommune, TForm, IServiceVarne)
public:
  // The least time between two refreshes of the display.
  static constexpr int64_t DelaiActualisation = 500;
  // What the window layer posts when the user's session ends.
  static constexpr UINT MessageFinDeSession = 0x0011;
  // The system command of a move that follows the mouse from the caption.
  static constexpr WPARAM CommandeDeplacementParLegende = 61458;

  explicit TVnFenetrePrincipaleCommune(TComponent* AOwner = nullptr);

  // ---- IServiceVarne ----
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  [[nodiscard]] bool Executer() override { return TraiterActualisation(); }
  bool Entrer() override;
  void Sortir() override { --FEntrees; }

  // The service step: the display refreshed when the last refresh is more than 500 ms old.
  // Always true: the window never keeps the application services busy.
  virtual bool TraiterActualisation();
  // Before the window becomes visible.
  virtual void SurAffichage() {}
  virtual void RamenerAuPremierPlan();
  // First shortcut test: true takes the key as a shortcut whatever has the focus.
  virtual bool EstRaccourciSpecifique(WPARAM AKey, TShiftState AShift) { return false; }
  // The controls whose keys a menu shortcut never takes: edits, combo boxes, list boxes and HTML
  // viewers, and their descendants; false for nil.
  virtual bool EstControleDeSaisie(TControl* AControle);
  // Last shortcut test, before the form's own.
  virtual bool EstRaccourciAutorise(WPARAM AKey, TShiftState AShift) { return false; }
  virtual void ActualiserAffichage() = 0;

  // From a panel's mouse-down handler: a borderless window follows the mouse.
  void DeplacerParLegende(TMouseButton AButton);

  uint32_t GetIdentifiantMessageArret() const { return FIdentifiantMessageArret; }
  int64_t GetProchaineActualisation() const { return FProchaineActualisation; }

protected:
  void WndProc(TMessage& AMessage) override;
  void VisibleChanging() override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  // The stop message of this copy; 0 until it is registered.
  void DefinirIdentifiantMessageArret(uint32_t AIdentifiant) { FIdentifiantMessageArret = AIdentifiant; }

private:
  // Whether the key takes the shortcut path of the form (ctrl, alt, or a function key).
  static bool EstCandidatRaccourci(WPARAM AKey, TShiftState AShift);

  bool FActif = false;
  int32_t FEntrees = 0;
  // Tick count in ms; 0: never refreshed.
  int64_t FProchaineActualisation = 0;
  uint32_t FIdentifiantMessageArret = 0;
};
