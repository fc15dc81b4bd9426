#pragma once
// The legal notices: the outside libraries and fonts that the console links or ships, one line
// per library with a link to its home page (its name) and a link to its licence (the licence's
// name), in a skinned form that sizes itself to its lines. The about dialog's credits link opens
// it with every usage bit and the application's name:
//
//   AfficherMentionsLegales(UsageMentionsLegalesTous, "Brevane");
//
// The dialog takes its table of libraries (the built-in one by default), so that a caller or a
// test may show another.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(Fiche_MentionsLegales_RS_Caption, "Mentions légales");
VN_RESOURCESTRING(Fiche_MentionsLegales_RS_Fermer, "Fermer");
VN_RESOURCESTRING(Fiche_MentionsLegales_RS_ComposantProduit_S, "Dans %s, VARNETH utilise le composant suivant :");
VN_RESOURCESTRING(Fiche_MentionsLegales_RS_ComposantApplications, "VARNETH utilise le composant suivant dans ses applications :");
VN_RESOURCESTRING(Fiche_MentionsLegales_RS_ComposantsProduit_S, "Dans %s, VARNETH utilise les composants suivants :");
VN_RESOURCESTRING(Fiche_MentionsLegales_RS_ComposantsApplications, "VARNETH utilise les composants suivants dans ses applications :");

// Usage bits of a library: how the console uses it. A line is shown when its bits share one bit
// with those asked for.
inline constexpr uint8_t UsageMentionsLegalesProgramme = 1;  // linked by the console's program
inline constexpr uint8_t UsageMentionsLegalesLivre = 2;  // shipped with it (the icon font)
inline constexpr uint8_t UsageMentionsLegalesExecution = 4;  // read from the system at run time
inline constexpr uint8_t UsageMentionsLegalesTous = 7;

// One library of the legal notices. A row without a licence address shows its licence label
// black and inert; a row without a home address its name label so.
struct TypeComposantMentionsLegales
{
  std::string Nom;
  std::string Adresse;
  std::string Licence;
  std::string AdresseLicence;
  uint8_t Usages = 0;
  // The names under which the build links or ships it (pkg-config modules, libraries, fonts):
  // how the check against the build's own list finds the row.
  std::vector<std::string> NomsLiaison;
};
using TypeComposantsMentionsLegales = std::vector<TypeComposantMentionsLegales>;

// The built-in table: the libraries of this build, in the order shown.
const TypeComposantsMentionsLegales& ComposantsMentionsLegales();

// One shown line: its two labels (owned by the form) and what they open.
struct TypeLigneMentionsLegales
{
  TVnLabel* LabelNom = nullptr;
  std::string Nom;
  std::string Adresse;
  TVnLabel* LabelInfo = nullptr;
  std::string Licence;
  std::string AdresseLicence;
};

class TFicheMentionsLegales : public TVnSkinForm
{
  VN_CLASSE(TFicheMentionsLegales, TVnSkinForm)
public:
  explicit TFicheMentionsLegales(TComponent* AOwner, TypeComposantsMentionsLegales AComposants = ComposantsMentionsLegales());

  // Keeps the product name, hides the two model labels and makes one line per row whose bits
  // share one bit with AUsages, in table order. A second call replaces the lines of the first.
  void RemplirComposants(uint8_t AUsages, const std::string& ANomProduit);

  const std::vector<TypeLigneMentionsLegales>& Lignes() const { return FLignes; }
  bool Rempli() const { return FRempli; }
  const std::string& NomProduit() const { return FNomProduit; }
  // What the content needs, measured on show.
  int LargeurNecessaire() const { return FLargeurNecessaire; }
  int HauteurNecessaire() const { return FHauteurNecessaire; }

  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TVnLabel* LabelModele() const { return FLabelModele; }
  TVnLabel* LabelInfoModele() const { return FLabelInfoModele; }
  TVnSkinPanel* PanelFermer() const { return FPanelFermer; }
  TVnButton* BtnFermer() const { return FBtnFermer; }

  void VnSkinFormArrondieCreate(TObject* ASender);
  void VnSkinFormArrondieShow(TObject* ASender);
  void LabelModeleClick(TObject* ASender);
  void LabelInfoModeleClick(TObject* ASender);

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  // The dialog sizes itself before it is placed and fitted.
  void AvantAffichage() override;
  // Hands a non-empty address to the desktop (LancerViaShell, "open"); tests watch it.
  virtual void OuvrirAdresse(const std::string& AAdresse);

private:
  TVnLabel* CreerLabelLigne(TVnLabel* AModele, int AIndex, const std::string& AAdresse);
  void PlacerLabel(TVnLabel* ALabel, int ALeft, int ATop, const std::string& ACaption);
  void Disposer();

  TypeComposantsMentionsLegales FComposants;
  std::vector<TypeLigneMentionsLegales> FLignes;
  std::string FNomProduit;
  bool FRempli = false;
  int FLargeurNecessaire = 0;
  int FHauteurNecessaire = 0;

  // All owned by the form.
  TVnLabel* FLabelExplication = nullptr;
  TVnLabel* FLabelModele = nullptr;
  TVnLabel* FLabelInfoModele = nullptr;
  TVnSkinPanel* FPanelFermer = nullptr;
  TVnButton* FBtnFermer = nullptr;
};

// Makes the dialog over the built-in table, fills it with the rows of AUsages, shows it modally
// and frees it.
void AfficherMentionsLegales(uint8_t AUsages, const std::string& ANomProduit);
