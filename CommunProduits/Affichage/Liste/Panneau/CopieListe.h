#pragma once
// The list panel's copies to the clipboard: the export button's copy and its grouping levels,
// Ctrl+C, and the multi-list manager that, once assigned, gives its own text in place of the
// grid's (and takes the zoom away, the lists it gathers keeping one look). The texts are the
// grid's delimited export with the screen's picture hints (the panel's SurAccederHint). The panel
// inherits it so that its callers keep their calls; it reaches the panel through IHoteCopieListe.
//
// Main thread only.

#include <vector>

#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TRelaisEvenementsListe;
class TVnAscenseurVListe;

// What the copies need of the panel around them.
struct IHoteCopieListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;

protected:
  ~IHoteCopieListe() = default;
};

class TCopieListe : public virtual IPanneauGrille
{
public:
  const IPtr<IGestionExportCSVMultiListes>& GetGestionExportCSVMultiListes() const { return FGestionExportCSVMultiListes; }
  // The export menu follows and the panel lays out again.
  void SetGestionExportCSVMultiListes(const IPtr<IGestionExportCSVMultiListes>& A);
  // The copy of the export button and of one grouping level (-1 every row), straight to the
  // clipboard; a multi-list manager's text instead of the grid's when one is assigned.
  void CopierListe(std::vector<TAbstractInfoColonne*>* AColonnesSansTexte, int32_t ANiveau);
  // Ctrl+C and the selection's menu item: the grid's copy while the export button is offered,
  // else the manager's text, else nothing.
  void CopierListeRaccourci(bool ASelectionSeule);
  // No multi-list manager, and the vertical bar shown.
  bool ZoomPermis() override;

protected:
  // AEmetteur and ARelais give the screen's hint handler and its sender; all are the panel.
  void LierHoteCopie(TObject* AEmetteur, TRelaisEvenementsListe* ARelais, IHoteCopieListe* AHote)
  {
    FEmetteur = AEmetteur;
    FRelais = ARelais;
    FHote = AHote;
  }

private:
  TVarneListe::TParametresExport ParametresCopie();
  void CopierTexteGestionnaire();

  TObject* FEmetteur = nullptr;  // weak: the panel
  TRelaisEvenementsListe* FRelais = nullptr;  // weak: the panel
  IHoteCopieListe* FHote = nullptr;  // weak: the panel
  IPtr<IGestionExportCSVMultiListes> FGestionExportCSVMultiListes;
};
