#pragma once
// The developer trace window: a trace text in a window and, when it differs from the one shown
// before under the same key, a button that opens both in an outside diff program. The displayer
// TAfficheurTraceFicheTrace is what the lower layers reach through IAfficheurTrace; the
// factory hands out one per name.
//
//   IPtr<IAfficheurTrace> LAfficheur(Creer<TAfficheurTraceFicheTrace>("Serveur démo"));
//   LAfficheur->AfficherTrace("ERREURS LECTURE BASE", LTraces, LFichier, false, 2);
//
// The diff program is a setting of the user's registry (Software\Varneth\OutilComparaison:
// "Executable", and "Arguments" as a list of arguments, each one argument whatever it holds,
// where %1 and %2 stand for the old and the new file, %3 and %4 for their captions); without
// it, meld and then kdiff3 are looked for on the PATH. It is always started with an argument
// vector, never through a shell. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Serialisation/AfficheurTrace.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnLabel;
class TVnSkinPanel;
class TVnSpellRichEdit;

VN_RESOURCESTRING(VnEcranTrace_RS_Patientez, "Patientez");
VN_RESOURCESTRING(VnEcranTrace_RS_TracesDifferentes, "La nouvelle trace est différente de l'ancienne !");
VN_RESOURCESTRING(VnEcranTrace_RS_Comparer, "Comparer");
VN_RESOURCESTRING(VnEcranTrace_RS_AncienneTrace, "Ancienne trace");
VN_RESOURCESTRING(VnEcranTrace_RS_NouvelleTrace, "Nouvelle trace");

// The diff program: empty Executable when there is none.
struct TOutilComparaison
{
  std::string Executable;
  std::vector<std::string> Arguments;
};

// The registry's setting, else meld or kdiff3 found on the PATH, else none.
TOutilComparaison LireOutilComparaison();
// The arguments with %1..%4 replaced (a %n inside an argument is replaced in place).
std::vector<std::string> ArgumentsComparaison(const std::vector<std::string>& AModele, const std::string& AAncien,
                                              const std::string& ANouveau);

// Starts the program with its arguments; raises the launcher's error when it cannot.
using TLanceurComparaison = std::function<void(const std::string& AExecutable, const std::vector<std::string>& AArguments)>;

class TFicheTrace : public TVnSkinForm
{
  VN_CLASSE(TFicheTrace, TVnSkinForm)
public:
  TFicheTrace(TComponent* AOwner, const std::string& ACaption, const std::string& ATitreTrace);
  ~TFicheTrace() override;

  void AjouterTrace(const std::string& ATexte);
  // The comparison is offered only when a program is known.
  void DefinirAncienneTrace(const std::string& AAncienneTrace, const TOutilComparaison& AOutil);

  TVnSpellRichEdit* MemoTrace() const { return FMemoTrace; }
  TVnSkinPanel* PanelBouton() const { return FPanelBouton; }
  TVnLabel* LabelTracesDifferentes() const { return FLabelTracesDifferentes; }
  TVnButton* BtnComparaisonTraces() const { return FBtnComparaisonTraces; }
  TVnButton* BtnFermer() const { return FBtnFermer; }
  // The two files of the last comparison (old, new); empty before the first.
  const std::vector<std::string>& FichiersComparaison() const { return FFichiersComparaison; }
  // Replaces the start of the program (tests).
  void SetLanceur(TLanceurComparaison A) { FLanceur = std::move(A); }

  void BtnComparaisonTracesClick(TObject* ASender);

protected:
  void ConstruireFiche() override;

private:
  void BtnFermerClick(TObject* ASender);
  void VnSkinFormClose(TObject* ASender, TCloseAction& AAction);
  // They may hold a database's read errors: they never outlive the window.
  void SupprimerFichiersComparaison();

  std::string FCaption;
  std::string FTitreTrace;
  std::string FAncienneTrace;
  TOutilComparaison FOutil;
  std::vector<std::string> FFichiersComparaison;
  TLanceurComparaison FLanceur;
  TVnSpellRichEdit* FMemoTrace = nullptr;  // controls owned by the form
  TVnSkinPanel* FPanelBouton = nullptr;
  TVnLabel* FLabelTracesDifferentes = nullptr;
  TVnButton* FBtnComparaisonTraces = nullptr;
  TVnButton* FBtnFermer = nullptr;
};

class TAfficheurTraceFicheTrace : public TAfficheurTrace
{
  VN_CLASSE(TAfficheurTraceFicheTrace, TAfficheurTrace)
public:
  explicit TAfficheurTraceFicheTrace(const std::string& ATitre) : TAfficheurTraceFicheTrace(ATitre, LireOutilComparaison()) {}
  TAfficheurTraceFicheTrace(const std::string& ATitre, TOutilComparaison AOutil) : FTitre(ATitre), FOutil(std::move(AOutil)) {}

  const TOutilComparaison& Outil() const { return FOutil; }
  // Each window opened gets it (tests).
  void SetLanceur(TLanceurComparaison A) { FLanceur = std::move(A); }

protected:
  // AMode 0: nothing; 1: the window shows and the call returns; else it shows modally.
  void Afficher(const std::string& ATitreTrace, const std::string& ANouvelleTrace, const std::string& AAncienneTrace,
                uint8_t AMode) override;

private:
  std::string FTitre;
  TOutilComparaison FOutil;
  TLanceurComparaison FLanceur;
};

// One displayer per name, created on first request and kept for the factory's life.
class TFabriqueAfficheursTrace : public TObjetInterfacable, public IFabriqueAfficheursTrace
{
  VN_CLASSE(TFabriqueAfficheursTrace, TObjetInterfacable, IFabriqueAfficheursTrace)
public:
  TFabriqueAfficheursTrace() : TObjetInterfacable(true) {}
  IPtr<IAfficheurTrace> CreerAfficheurTrace(const std::string& ANom) override;

private:
  std::map<std::string, IPtr<IAfficheurTrace>> FAfficheurs;
};
