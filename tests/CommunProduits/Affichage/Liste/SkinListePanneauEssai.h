#pragma once
// A list panel on a form of the headless back end, over the test grid and bound to a display
// table: its layouts are counted, and its grid's protected state is reachable.

#include <cairo.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "tests/Commun/FicheEssai.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

// A pixel of a grid as the window shows it (the form's back buffer), as $BBGGRR.
inline TColor PixelAffiche(TVarneListe& AGrille, HWND AFenetre, TPoint APoint)
{
  cairo_surface_t* LTampon = TamponFenetre(AFenetre);
  cairo_surface_flush(LTampon);
  const TPoint LFiche = ClientToScreen(AFenetre, TPoint{0, 0});
  const TPoint LEcran = AGrille.ClientToScreen(APoint);
  const uint8_t* LLigne = cairo_image_surface_get_data(LTampon) + (LEcran.Y - LFiche.Y) * cairo_image_surface_get_stride(LTampon);
  const uint32_t p = reinterpret_cast<const uint32_t*>(LLigne)[LEcran.X - LFiche.X];
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}

// The grid of the panel: its own notifications untouched, its selection and check column set.
class TGrillePanneauEssai : public TVarneListe
{
  VN_CLASSE(TGrillePanneauEssai, TVarneListe)
public:
  using TVarneListe::TVarneListe;
  void SetPremiereColonneCoche(bool A) { FPremiereColonneCoche = A; }
  void SelectionnerLignes(std::initializer_list<uint32_t> ALignes)
  {
    for (uint32_t l : ALignes)
      (void)FSelection.Inclure(l);
  }
  // A sizing gesture as the mouse leaves it: the state, the column sized and the position.
  void SetDimensionnement(uint8_t AEtat, int32_t ACol, int32_t APosition)
  {
    FEtatSouris = AEtat;
    FSizingCol = ACol;
    FSizingPos = APosition;
  }
  void SetDeplacement(uint8_t AEtat, int32_t ADe, int32_t AVers)
  {
    FEtatSouris = AEtat;
    FMoveFrom = ADe;
    FMoveTo = AVers;
  }
  // A typing search under way, as the keyboard leaves it.
  void SetRecherche(const std::string& ATexte, TypeMethodeParseur AMethode, bool AAvant, int32_t APremiere, int32_t ADerniere)
  {
    FTexteRecherche = ATexte;
    FEtatRecherche = 1;
    FResultatRecherche.Methode = AMethode;
    FResultatRecherche.Avant = AAvant;
    FPremiereLigneRecherche = APremiere;
    FDerniereLigneRecherche = ADerniere;
  }
};

class TPanneauListeEssai : public TVnSkinListe
{
  VN_CLASSE(TPanneauListeEssai, TVnSkinListe)
public:
  using TVnSkinListe::TVnSkinListe;

  TVarneListe* CreerGrille() override
  {
    auto* LGrille = Creer<TGrillePanneauEssai>(this);
    LGrille->CreateListe(this);
    LGrille->DefinirPanneauGrille(this);
    return LGrille;
  }
  // Only the layouts that place the children count, not those an open bracket holds back.
  void Reorganiser() override
  {
    if (!MiseAJourEnCours())
      ++Dispositions;
    TVnSkinListe::Reorganiser();
  }
  TGrillePanneauEssai* G() const { return static_cast<TGrillePanneauEssai*>(Grille()); }
  // The number of sort cursors the panel reports; -1 keeps the panel's own.
  int32_t NombreTris() override { return NombreTrisEssai >= 0 ? NombreTrisEssai : TVnSkinListe::NombreTris(); }
  int32_t NombreTrisEssai = -1;

  int Dispositions = 0;
};

class SkinListePanneauEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    L = Creer<TPanneauListeEssai>(FFiche);
    L->SetBounds(0, 0, 400, 300);
    L->SetParent(FFiche);
  }
  // AColonnes columns "C1"... of ALargeur pixels (one fixed column), ALignes rows in all.
  void Colonnes(int32_t AColonnes, int32_t ALargeur, int32_t ALignes)
  {
    for (int32_t i = 1; i <= AColonnes; ++i)
      (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), ALargeur));
    L->SetFixedCols(std::min(1, AColonnes));
    L->SetRowCount(ALignes);
    L->Reorganiser();
    L->Reorganiser();
  }
  // A display table showing RowCount - FixedRows articles, bound to the panel.
  std::vector<uint32_t> Lier()
  {
    Interfaceur = Creer<TInterfaceurDonneesEssai>();
    Garde = IPtr<IInterfaceurListe>(Interfaceur);
    std::vector<uint32_t> LNumeros = Interfaceur->Remplir(L->RowCount() - L->FixedRows());
    L->SetInterfaceurListe(Garde);
    return LNumeros;
  }
  TVarneListe* Grille() const { return L->Grille(); }

  TPanneauListeEssai* L = nullptr;  // owned by the form
  TInterfaceurDonneesEssai* Interfaceur = nullptr;  // weak: Garde holds it
  IPtr<IInterfaceurListe> Garde;
};
