#pragma once
// The built-in buttons of the list panel's vertical bar as the screens set them: one switch per
// button by its published name. A button is shown or hidden on the bar the panel hands over
// (IHoteBoutonsListe), which lays itself out again; the panel then updates the buttons' states.
// The CSV buttons of a list made while AvecBoutonsCSVMasques was on never show.
//
// Main thread only.

#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"

// What the buttons need of the panel around them.
struct IHoteBoutonsListe
{
  virtual TVnAscenseurVListe* AscenseurV() const = 0;
  virtual void MettreAJourEtatBoutons() = 0;

protected:
  ~IHoteBoutonsListe() = default;
};

class TBoutonsInternesListe
{
public:
  // Shown on the bar; both arrows go together.
  bool GetAvecBouton(TypeBoutonInterne AIndex) const;
  void SetAvecBouton(TypeBoutonInterne AIndex, bool AValeur);
  bool GetAvecBoutonsFleches() const { return GetAvecBouton(bFlecheHaut); }
  void SetAvecBoutonsFleches(bool A) { SetAvecBouton(bFlecheHaut, A); }
  bool GetAvecBoutonExportCSV() const { return GetAvecBouton(bExport); }
  void SetAvecBoutonExportCSV(bool A) { SetAvecBouton(bExport, A); }
  bool GetAvecBoutonImportCSV() const { return GetAvecBouton(bImport); }
  void SetAvecBoutonImportCSV(bool A) { SetAvecBouton(bImport, A); }
  bool GetAvecBoutonRecherche() const { return GetAvecBouton(bRecherche); }
  void SetAvecBoutonRecherche(bool A) { SetAvecBouton(bRecherche, A); }
  bool GetAvecBoutonCle() const { return GetAvecBouton(bCle); }
  void SetAvecBoutonCle(bool A) { SetAvecBouton(bCle, A); }
  bool GetAvecBoutonCrayon() const { return GetAvecBouton(bCrayon); }
  void SetAvecBoutonCrayon(bool A) { SetAvecBouton(bCrayon, A); }
  bool GetAvecBoutonPlus() const { return GetAvecBouton(bPlus); }
  void SetAvecBoutonPlus(bool A) { SetAvecBouton(bPlus, A); }
  bool GetAvecBoutonPoubelle() const { return GetAvecBouton(bPoubelle); }
  void SetAvecBoutonPoubelle(bool A) { SetAvecBouton(bPoubelle, A); }
  bool GetAvecBoutonDeploiement() const { return GetAvecBouton(bDeploiement); }
  void SetAvecBoutonDeploiement(bool A) { SetAvecBouton(bDeploiement, A); }
  bool GetAvecBoutonStat() const { return GetAvecBouton(bStat); }
  void SetAvecBoutonStat(bool A) { SetAvecBouton(bStat, A); }
  bool GetAvecBoutonFamilles() const { return GetAvecBouton(bCumulEnListe); }
  void SetAvecBoutonFamilles(bool A) { SetAvecBouton(bCumulEnListe, A); }
  // The level buttons' no-grouping button.
  bool GetAvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool A);

protected:
  void LierHoteBoutons(IHoteBoutonsListe* AHote, bool ABoutonsCSVMasques)
  {
    FHote = AHote;
    FBoutonsCSVMasques = ABoutonsCSVMasques;
  }
  bool BoutonsCSVMasques() const { return FBoutonsCSVMasques; }

private:
  IHoteBoutonsListe* FHote = nullptr;  // weak: the panel
  bool FBoutonsCSVMasques = false;  // AvecBoutonsCSVMasques when the list was made
};
