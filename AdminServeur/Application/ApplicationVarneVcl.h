#pragma once
// The window-system level of the application object, under every graphical mode (console,
// Windows configuration, certificate import, update mode): it wires the platform's application
// object to the application-services loop, registers the blocking wait of the graphical
// process and runs the platform's message loop with the main-loop condition.
//
//   class TApplicationConfiguration : public TApplicationVarneVcl {
//   protected:
//     void CreerFenetres() override { CreerFiche(FFiche); }   // the first form is the main one
//     void ApresBouclePrincipale() override { ... }
//   };
//
// The loop blocks only when no message waits, every idle service is done, no call queued by
// another thread ran in that step, the application is not terminated and every main-loop
// service is done in that very step; the main-loop services run only at such steps, the idle
// services (and the main thread's timers) at every idle step.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

class TApplicationVarneVcl : public TApplicationVarne
{
  VN_CLASSE(TApplicationVarneVcl, TApplicationVarne)
public:
  using TApplicationVarne::TApplicationVarne;

  // Creates a form of class F owned by the platform's application (the first one created
  // becomes the main form) and gives it the skin of the toolkit's forms.
  template <class F>
  void CreerFiche(F*& AFiche)
  {
    AFiche = Application->CreateForm<F>();
    if (auto* LInitialisable = dynamic_cast<IControleInitialisable*>(AFiche))
      InitialiserSkinFiche(LInitialisable);
  }

protected:
  void Initialiser() override;
  void Executer() override;
  void Finaliser() override;

  // The failures of the three steps: the first two show the message in an information box
  // without title (nothing for an empty message); the third shows nothing.
  virtual void SurErreurInitialisation(const TClasse* AClasseException, const std::string& AMessage);
  virtual void SurErreurExecution(const TClasse* AClasseException, const std::string& AMessage);
  virtual void SurErreurFinalisation(const TClasse* AClasseException, const std::string& AMessage);

  // The platform's short date format: the display pattern of the locale (CalculerFormatsDate).
  virtual void AppliquerFormatDateSysteme();
  // Every message the loop reads: WM_ENDSESSION is handled here and goes no further,
  // WM_SETTINGCHANGE applies the date format again and goes on.
  virtual void SurMessageApplication(TMsg& AMsg, bool& ATraite);
  // Creates the windows before the loop (an exception ends the mode without the loop).
  virtual void CreerFenetres() {}
  // Runs after the loop, before the idle trigger stops.
  virtual void ApresBouclePrincipale() {}
  // Called once, when the loop reads the quit message.
  virtual void SurFermetureApplication() {}

  void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) override
  {
    SurErreurInitialisation(AClasseException, AMessage);
  }
  void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) override
  {
    SurErreurExecution(AClasseException, AMessage);
  }
  void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) override
  {
    SurErreurFinalisation(AClasseException, AMessage);
  }

private:
  // The idle event: the idle services first, always; then the main thread's timers, with the
  // window timer that wakes the loop when the next one falls due.
  void SurInactivite(TObject* ASender, bool& AFini);
  void SurEcheanceMinuteries(TObject*) {}
  void AppelerFermetureApplication() { SurFermetureApplication(); }

  TApplicationEvents* FApplicationEvents = nullptr;
  TTimer* FReveilMinuteries = nullptr;
};
