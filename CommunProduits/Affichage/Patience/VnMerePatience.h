#pragma once
// The wait form of long operations (a title, an endless gauge that may show a progress value,
// "Veuillez patienter." and, on request, "&Interrompre"), and the local factory of progress
// indicators that keeps those forms by GUID. Code does not make the forms itself: it asks the
// factory, or CreerProgressionPatience, for an IProgression.
//
//   IPtr<IProgression> LProgression = CreerProgressionPatience({VnPOAvecInterruption}, "Copie des fichiers");
//   LProgression->SetValeurMax(LTotal);
//   LProgression->Afficher();            // the other windows are disabled while it shows
//   for (...) { LProgression->Avancer(1); if (LProgression->Interruption()) break; }
//
// A deferred factory (CreerFabriqueMerePatience(true)) makes no form before the first show: it
// records what is set meanwhile and replays it on the form it makes then. It disables the
// windows from the moment the wait is instanced.
//
// Main thread only. Progress updates may process pending window messages (VnPOAvecInterruption,
// VnPOForcerProcessMessage): their callers must expect message handlers to run meanwhile.
// The factory sits in a library of its own, above the toolkit's forms and the communication
// layer, because it is the local form of a factory that a peer may drive.

#include <cstdint>
#include <map>
#include <string>

#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnLabel;
class TVnButton;
class TVnGaugeInfinie;
class TPanel;

VN_RESOURCESTRING(VnMerePatience_RS_TraitementEnCours, "Traitement en cours...");
VN_RESOURCESTRING(VnMerePatience_RS_VeuillezPatienter, "Veuillez patienter.");
VN_RESOURCESTRING(VnMerePatience_RS_Interrompre, "&Interrompre");

// What a form driven by a progress value offers, in slot order.
struct IProgressable : IInterface
{
  VN_IID(IProgressable, "{7C3B51E4-9A2D-4F86-B0E3-15D8A6C94F21}");
  // Bounds 0..AMaximum, value 0, no option; then shown.
  virtual void Demarrer(int32_t AMaximum) = 0;
  virtual void Avancer(int32_t APas, int32_t AAjoutMaximum) = 0;
  virtual void SetTitre(const std::string& ATexte) = 0;
  virtual int32_t GetValeur() = 0;
  virtual void SetValeur(int32_t AValeur) = 0;
  virtual void SetSablier(bool AActif) = 0;
};

// How a wait form tells its factory that it goes.
struct IFabriqueMerePatience : IInterface
{
  VN_IID(IFabriqueMerePatience, "{2F8E6A91-5C47-4B3D-A1E0-93B7D4C26E58}");
  virtual void OublierMerePatience(const TGUID& AIdentifiant) = 0;
};

class TVnMerePatience : public TVnSkinForm, public IProgressable, public IRequeteFenetreDesactivable
{
  VN_CLASSE(TVnMerePatience, TVnSkinForm, IProgressable, IRequeteFenetreDesactivable)
public:
  // Without a disabler the form makes its own and disables the windows itself when shown; one
  // given is already disabling them. AFabrique is weak: it owns the form.
  TVnMerePatience(TComponent* AOwner, IPtr<IDesactivateurFenetres> ADesactivateur, IFabriqueMerePatience* AFabrique,
                  const TGUID& AIdentifiant, const std::string& ACaption, TVnPatienceOptions AOptions);
  ~TVnMerePatience() override;
  void BeforeDestruction() override;

  const TGUID& Identifiant() const { return FIdentifiant; }
  TVnPatienceOptions GetOptions() const { return FOptions; }
  void SetOptions(TVnPatienceOptions AOptions);
  void SetChangeTitre(const std::string& ATexte);
  const std::string& GetTitre() const { return FTitre; }
  void SetTexteInfo(const std::string& ATexte);
  const std::string& GetTexteInfo() const { return FTexteInfo; }
  int32_t GetValeurMin() const { return FMin; }
  void SetValeurMin(int32_t AValeur);
  int32_t GetValeurMax() const { return FMax; }
  void SetValeurMax(int32_t AValeur);

  // Interruption is true once "&Interrompre" was pressed; the messages waiting are processed first.
  bool Interruption();
  void NettoyerInterruption() { FInterrompu = false; }
  void Afficher();
  void Masquer() { Hide(); }

  TVnLabel* LabelTitre() const { return FLabelTitre; }
  TVnLabel* LabelPatientez() const { return FLabelPatientez; }
  TVnGaugeInfinie* Jauge() const { return FJaugeInfinie; }
  TVnButton* BoutonInterrompre() const { return FBoutonInterrompre; }
  TPanel* PanneauBouton() const { return FPanelPlaceBoutonStatique; }

  // IProgressable
  void Demarrer(int32_t AMaximum) override;
  void Avancer(int32_t APas, int32_t AAjoutMaximum) override;
  void SetTitre(const std::string& ATexte) override { SetChangeTitre(ATexte); }
  int32_t GetValeur() override { return FValeur; }
  void SetValeur(int32_t AValeur) override;
  void SetSablier(bool AActif) override;
  // IRequeteFenetreDesactivable: the wait form stays enabled.
  bool RestePermise() override { return true; }

  bool EstModale() override { return false; }

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  void DoShow() override;
  void DoHide() override;
  void Paint() override;

private:
  void Rafraichir();
  void MettreAJourProgression(bool ARespirer);
  void AvancerDe(int32_t APas);
  void DispositionCompacte();
  void SurSourisEnfoncee(TObject*, TMouseButton ABouton, TShiftState, int, int);
  void SurInterrompre(TObject*);
  void SurFermeture(TObject*, bool& APeutFermer);

  IPtr<IDesactivateurFenetres> FDesactivateur;
  bool FDesactiverSoiMeme = false;
  IFabriqueMerePatience* FFabrique = nullptr;  // weak: the factory owns the form
  TGUID FIdentifiant;
  TVnPatienceOptions FOptions;
  std::string FCaptionInitiale;
  bool FInterrompu = false;
  int32_t FMin = 0;
  int32_t FMax = 100;
  int32_t FValeur = 0;
  std::string FTitre;
  std::string FTexteInfo;
  TVnLabel* FLabelTitre = nullptr;
  TVnGaugeInfinie* FJaugeInfinie = nullptr;
  TVnLabel* FLabelPatientez = nullptr;
  TPanel* FPanelPlaceBoutonStatique = nullptr;
  TVnButton* FBoutonInterrompre = nullptr;
};

// What a deferred factory keeps of a wait it has not shown yet.
struct TypeInfoCreationDiffereeMerePatience
{
  TCustomForm* Proprietaire = nullptr;  // weak: looked at again (by its window) when shown
  HWND FenetreProprietaire = 0;
  IPtr<IDesactivateurFenetres> Desactivateur;
  TVnPatienceOptions Options;
  std::string Caption;
  std::string Titre;
  std::string TexteInfo;
  int32_t Min = 0;
  int32_t Max = 0;
  int32_t Valeur = 0;
  bool TitreDefini = false;
  bool TexteInfoDefini = false;
  bool MinDefini = false;
  bool MaxDefini = false;
  bool ValeurDefinie = false;
};

class TFabriqueMerePatience : public TObjetInterfacable, public IFabriqueMerePatience, public IFabriqueProgressionAsyncLocale
{
  VN_CLASSE(TFabriqueMerePatience, TObjetInterfacable, IFabriqueMerePatience, IFabriqueProgressionAsyncLocale, IFabriqueProgressionAsync)
public:
  explicit TFabriqueMerePatience(bool ADiffere);
  ~TFabriqueMerePatience() override;

  bool EstDiffere() const { return FDiffere; }
  // The form of a wait, nil when none was made (yet).
  TVnMerePatience* MerePatience(const TGUID& AIdentifiant) const;
  // The record of a wait not shown yet, nil when there is none.
  const TypeInfoCreationDiffereeMerePatience* CreationDifferee(const TGUID& AIdentifiant) const;

  // IFabriqueProgressionAsync
  void Instancier(const TGUID& AIdentifiant, TVnPatienceOptions AOptions, const std::string& ACaption) override;
  void Liberer(const TGUID& AIdentifiant) override;
  void Afficher(const TGUID& AIdentifiant) override;
  void Masquer(const TGUID& AIdentifiant) override;
  void SetChangeTitre(const TGUID& AIdentifiant, const std::string& ATexte) override;
  void SetTexteInfo(const TGUID& AIdentifiant, const std::string& ATexte) override;
  void SetValeur(const TGUID& AIdentifiant, int32_t AValeur) override;
  void SetValeurMin(const TGUID& AIdentifiant, int32_t AValeurMin) override;
  void SetValeurMax(const TGUID& AIdentifiant, int32_t AValeurMax) override;
  void SetOptions(const TGUID& AIdentifiant, TVnPatienceOptions AOptions) override;
  // IFabriqueProgressionAsyncLocale. While a wait is only recorded nobody could have pressed
  // its button: not interrupted. A GUID with neither form nor record is.
  bool Interruption(const TGUID& AIdentifiant) override;
  void NettoyerInterruption(const TGUID& AIdentifiant) override;
  TRect GetScreenRect(const TGUID& AIdentifiant) override;
  // IFabriqueMerePatience
  void OublierMerePatience(const TGUID& AIdentifiant) override;

private:
  TypeInfoCreationDiffereeMerePatience* Differee(const TGUID& AIdentifiant);

  bool FDiffere;
  std::map<TGUID, TVnMerePatience*> FMeresPatience;  // owned
  std::map<TGUID, TypeInfoCreationDiffereeMerePatience> FCreationsDifferees;
};

// A factory of wait forms wrapped into the progress-indicator factory.
IPtr<IFabriqueProgression> CreerFabriqueMerePatience(bool ADiffere);
// An indicator over a factory of its own (not deferred).
IPtr<IProgression> CreerProgressionPatience(TVnPatienceOptions AOptions, const std::string& ACaption);
