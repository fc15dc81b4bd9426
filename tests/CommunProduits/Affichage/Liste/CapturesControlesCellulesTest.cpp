// The look of the draw controls in the cells of a real grid: each kind in its states (normal,
// hovered, pressed, disabled, checked or down), then the four zone-row modes and a group of
// buttons in each of its four modes.
#include <map>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCombobox.h"
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"
#include "CommunProduits/Affichage/Saisies/VnDrawGroupButtons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawInterrupteur.h"
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The grid as the host of its cell controls; until it routes the mouse to them itself, the
// controls the test hovers are drawn by the overlay pass a host makes over the painted image.
class TGrilleControles : public TGrilleDonneesEssai
{
  VN_CLASSE(TGrilleControles, TGrilleDonneesEssai)
public:
  using TGrilleDonneesEssai::TGrilleDonneesEssai;

  // Creates a control on the grid's canvas and registers it in FDrawControls[0]. With ASurvole it
  // also joins the controls that Paint hovers. It shows in a cell only once the caller has stored
  // it in Controles.
  template <class T>
  T* AjouterControle(bool ASurvole)
  {
    T* LControle = ::Creer<T>(this, &GetCanvas(), &GetCanvas(), false, crHandPoint);
    FDrawControls[0].push_back(LControle);
    if (ASurvole)
      FSurvoles.push_back(LControle);
    return LControle;
  }
  void Paint() override
  {
    // Must run first: the hovered controls are drawn over this image, so painting it later would
    // cover them.
    PeindreImage();
    for (TDrawControl* LControle : FSurvoles)
      if (LControle->GetVisible()) {
        const TRect R = LControle->GetBoundsRect();
        LControle->DessinerAOrigine(TPoint{0, 0}, true);
        // The point lies at a quarter of the width and half of the height: a control at Left 100,
        // Top 30, 80 wide and 20 high gets (120, 40).
        LControle->MouseMove(TShiftState{}, R.Left + R.Width() / 4, R.Top + R.Height() / 2);
      }
    // Copied last, so that the window receives the cells and the hovered controls together.
    Canvas().Draw(0, 0, *FBitmap);
  }
  // The control of each (column, row), by article number.
  std::map<std::pair<int32_t, uint32_t>, TDrawControl*> Controles;
  // Article number to data row, counted from 0 without the title.
  std::map<uint32_t, int32_t> Rangs;

private:
  std::vector<TDrawControl*> FSurvoles;
};

// A column that looks up each cell in the grid's Controles by its own number and the article. A
// cell with an entry is drawn by that control, any other as text.
class TColonneControles : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneControles, TColonneDonneesEssai)
public:
  TColonneControles(TGrilleControles* AGrille, const std::string& ANom, int32_t ANumero, int32_t ALargeur)
      : TColonneDonneesEssai(ANom, ALargeur), FGrille(AGrille), FNumero(ANumero)
  {}
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& I) override
  {
    auto it = FGrille->Controles.find({FNumero, ANumero});
    if (it == FGrille->Controles.end()) {
      // A cell without a control is still answered, with the label of its row if the column has
      // one and an empty text otherwise. The operator[] on Rangs would add an unknown article as
      // row 0, so Rangs is filled before the grid is bound.
      I.CreateStd(Libelle ? Libelle(FGrille->Rangs[ANumero]) : std::string(), taLeftJustify, "");
      return true;
    }
    // Clears what the structure held before, so that no text or format of another cell stays
    // beside the control.
    I.Reinitialiser();
    // Both the cell's draw mode and the kind of its single element must name a control, along with
    // the pointer itself.
    I.FDrawCell = dwDrawCtrl;
    I.FSingleElementInfo.FKind = pkDrawCtrl;
    I.FSingleElementInfo.FDrawCtrl = it->second;
    return true;
  }
  // Left empty except on the first column; it is tested before use because calling an empty
  // std::function throws.
  std::function<std::string(int32_t)> Libelle;

private:
  TGrilleControles* FGrille;  // weak
  int32_t FNumero;
};

// A form holding the grid, its columns (the first one labels the rows) and ALignes rows.
TGrilleControles* FicheAvecGrille(int ALargeur, int AHauteur, int32_t ALignes,
                                  const std::vector<std::pair<std::string, int32_t>>& AColonnes,
                                  std::function<std::string(int32_t)> ALibelle)
{
  // Static because the grid keeps a pointer to the panel and goes on painting after this function
  // has returned.
  static TPanneauGrilleEssai LPanneau;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, ALargeur, AHauteur);
  f->SetCaption("Contrôles");
  auto* G = Creer<TGrilleControles>(f);
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(30);
  G->SetHauteurTitre(24);
  G->SetBounds(0, 0, ALargeur, AHauteur);
  InitialiserPoliceParDefaut(&G->GetCanvas().Font());
  int32_t LNumero = 0;
  for (const auto& [LNom, LLargeur] : AColonnes) {
    // The increment comes before the use, so the first column gets number 1, the label column, and
    // controls start at number 2.
    auto* c = Creer<TColonneControles>(G, LNom, ++LNumero, LLargeur);
    c->TitreLong = LNom;
    if (LNumero == 1)
      c->Libelle = ALibelle;
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  // One row more than the data, for the title.
  G->SetRowCount(ALignes + 1);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // Static so that the interface outlives this function; the raw pointer beside it stays valid for
  // the calls below because this reference holds the object.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> LNumeros = LInterfaceur->Remplir(ALignes);
  // Done before the grid is bound and shown, since painting a label reads the row from this map.
  for (int32_t r = 0; r < ALignes; ++r)
    G->Rangs[LNumeros[static_cast<size_t>(r)]] = r;
  G->SetInterfaceurListe(LGarde);
  G->SetParent(f);
  f->Show();
  return G;
}

// Finds the article of a data row by walking the map the other way round. It returns 0 when no
// article has that row, which the callers avoid by asking only for rows they created.
uint32_t NumeroDuRang(TGrilleControles* G, int32_t ARang)
{
  for (const auto& [LNumero, LRang] : G->Rangs)
    if (LRang == ARang)
      return LNumero;
  return 0;
}

// Rows: normal, hovered, pressed, disabled, checked or down.
HWND FicheGenresEtEtats()
{
  // The order must match the tests on r below: index 1 is the hovered row, 2 the pressed one, and
  // so on. The lambda copies this array, as the column keeps calling it after the function has
  // ended.
  const char* LEtats[] = {"Normal", "Survol", "Appuyé", "Inactif", "Coché"};
  TGrilleControles* G = FicheAvecGrille(860, 220, 5,
                                        {{"État", 70},
                                         {"Bouton", 110},
                                         {"Trois points", 60},
                                         {"Image", 50},
                                         {"Champ", 110},
                                         {"Case", 90},
                                         {"Radio", 90},
                                         {"Liste", 120},
                                         {"Interrupteur", 150}},
                                        [LEtats](int32_t r) { return std::string(LEtats[r]); });
  // The form is already shown at this point. A cell painted before its control is stored comes out
  // as an empty text, and a later paint finds the control.
  for (int32_t r = 0; r < 5; ++r) {
    const uint32_t n = NumeroDuRang(G, r);
    // At most one flag is true per row; row 0 has none and gives the normal look.
    const bool LSurvol = r == 1, LAppui = r == 2, LInactif = r == 3, LCoche = r == 4;
    std::vector<TDrawControl*> LRang;
    auto* LBouton = G->AjouterControle<TDrawButton>(LSurvol);
    LBouton->DefinirCaractere(C_icon_pencil, 16, 0);
    LBouton->SetCaption("Modifier");
    LBouton->SetEnfonce(LCoche);
    // The order of these push_back calls is the order of the columns, so a new kind must be
    // inserted at the same place in both lists.
    LRang.push_back(LBouton);
    auto* LTrois = G->AjouterControle<TDrawButton>(LSurvol);
    LTrois->DefinirTaille(18, 24);
    LTrois->SetAvecFleche(true);
    LTrois->SetEnfonce(LCoche);
    LRang.push_back(LTrois);
    auto* LImage = G->AjouterControle<TDrawImage>(LSurvol);
    LImage->DefinirCaractere(LCoche ? C_icon_check : C_icon_star, 18, 0);
    LRang.push_back(LImage);
    auto* LChamp = G->AjouterControle<TDrawEdit>(LSurvol);
    LChamp->SetNombreCaracteres(8);
    // Shows two value types: a duration of 8.5 / 24, eight and a half hours as a fraction of a day
    // (about 0.354), and in the last row a date of 0.
    LChamp->SetValeur(LCoche ? gvDate : gvDuree, LCoche ? 0 : 8.5 / 24);
    LChamp->SetInfoChar(TypeInfoChar::CreateBasic(C_icon_calendar, clNone, efsNormal, rNormal));
    LRang.push_back(LChamp);
    auto* LCase = G->AjouterControle<TDrawCheckbox>(LSurvol);
    LCase->SetCaption("Actif");
    LCase->SetChecked(LCoche);
    LRang.push_back(LCase);
    auto* LRadio = G->AjouterControle<TDrawRadioButton>(LSurvol);
    LRadio->SetCaption("Oui");
    LRadio->SetChecked(LCoche);
    LRang.push_back(LRadio);
    auto* LCombo = G->AjouterControle<TDrawCombobox>(LSurvol);
    LCombo->SetElements({"Lundi", "Mardi", "Mercredi"});
    LCombo->SetNombreCaracteres(9);
    // Ranks count from 0, so 1 is "Mardi", while 7 lies past the three elements and shows the box
    // with a rank that matches none.
    LCombo->SetRangChoisi(LCoche ? 7 : 1);
    LRang.push_back(LCombo);
    auto* LInter = G->AjouterControle<TDrawToggleSwitch>(LSurvol);
    LInter->SetLibelles("Non", "Oui");
    LInter->SetChecked(LCoche);
    LRang.push_back(LInter);
    for (size_t c = 0; c < LRang.size(); ++c) {
      // Column 1 holds the labels, hence the + 2: the button at index 0 goes to column 2 and the
      // toggle at index 7 to column 9.
      G->Controles[{static_cast<int32_t>(c) + 2, n}] = LRang[c];
      if (LAppui)
        LRang[c]->MouseDown(TShiftState{ssLeft}, 1, 1);
      if (LInactif)
        LRang[c]->SetEnabled(false);
    }
  }
  return G->GetParent()->Handle();
}

// Rows: the four modes of the zone row beside a group of buttons in the same mode number.
HWND FicheZonesEtGroupes()
{
  const char* LModes[] = {"Parts", "Pastilles", "Cellules", "Jours"};
  TGrilleControles* G =
    FicheAvecGrille(620, 180, 4, {{"Mode", 80}, {"Zones", 260}, {"Boutons", 260}}, [LModes](int32_t r) { return std::string(LModes[r]); });
  for (int32_t r = 0; r < 4; ++r) {
    const uint32_t n = NumeroDuRang(G, r);
    auto* LZones = G->AjouterControle<TDrawZoneRects>(false);
    // The row number serves as the mode, here and for the group of buttons, so the order of LModes
    // must follow the mode numbers.
    LZones->SetMode(static_cast<uint8_t>(r));
    LZones->SetAjusterLargeur(false);
    switch (r) {
      case 0:
        LZones->AjouterZone(0x30A030, "", 12);
        LZones->AjouterZone(0x3030C0, "", 6);
        LZones->AjouterZone(0xC08030, "Autres", 2);
        LZones->SetAfficherNumeros(true);
        break;
      case 1:
        LZones->SetTexteModele("000");
        // Sixteen zones of equal value in alternating colours, the even ones 0xC08030 and the odd
        // ones 0x30A030.
        for (int i = 0; i < 16; ++i)
          LZones->AjouterZone(i % 2 ? 0x30A030 : 0xC08030, "", 1);
        break;
      case 2: {
        // Created without AjouterControle, so it is neither registered in FDrawControls[0] nor
        // given a cell: it is reached only through the zone row.
        auto* LPicto = ::Creer<TDrawImage>(G, &G->GetCanvas(), &G->GetCanvas(), false, crHandPoint);
        LPicto->DefinirCaractere(C_icon_cog, 16, 0);
        LZones->SetPicto(LPicto);
        for (TColor c : {0x30A030, 0x3030C0, 0xC08030, 0x808080})
          LZones->AjouterZone(c, "", 1);
        LZones->Zone(1).FBrushStyle = bsBDiagonal;
        LZones->Zone(1).FHatchColor = clWhite;
        break;
      }
      default:
        LZones->SetCouleursJours(0xE0A060, 0x60A0E0, PaletteGris[5]);
        LZones->SetAfficherNumeros(true);
        for (int i = 0; i < 10; ++i) {
          const int32_t z = LZones->AjouterZone(0, "", 0);
          // Zones are indexed from 0 but show numbers from 1, so the ten zones read 1 to 10.
          LZones->Zone(z).FNumeroAffiche = z + 1;
          // Indexes 2 to 5 are the zones shown as 3 to 6; the two states set after the loop fall
          // on those shown as 8 and 9.
          if (i >= 2 && i <= 5)
            LZones->Zone(z).FStates.Inclure(zsSelected);
        }
        LZones->Zone(7).FStates.Inclure(zsFerie);
        LZones->Zone(8).FStates.Inclure(zsDisabled);
        break;
    }
    G->Controles[{2, n}] = LZones;

    auto* LGroupe = G->AjouterControle<TDrawGroupButtons>(r == 1);
    LGroupe->SetModeSelection(static_cast<uint8_t>(r));
    LGroupe->SetAjusterLargeur(false);
    LGroupe->AjouterBouton("Présent", clrGreen);
    LGroupe->AjouterBouton("Absent", clrRed);
    LGroupe->AjouterBouton("Retard", clrOrange);
    // Modes 0 and 1 check the first button. Mode 2 checks the third and then the first, to show a
    // multiple choice. Mode 3 checks none and sets the second button down directly.
    if (r != 3)
      LGroupe->SetCoche(r == 2 ? 2 : 0, true);
    if (r == 2)
      LGroupe->SetCoche(0, true);
    if (r == 0)
      LGroupe->Bouton(1).FCompteurMulti = 3;
    if (r == 3)
      LGroupe->Bouton(1).FDown = true;
    G->Controles[{3, n}] = LGroupe;
  }
  return G->GetParent()->Handle();
}
}  // namespace

TEST(CapturesControlesCellulesDeathTest, ChaqueGenreDansSesEtats)
{
  // The parentheses around the tolerance are needed: the preprocessor does not group by braces, so
  // the comma inside them would split the macro argument in two.
  VN_COMPARER_CAPTURE(
    "Liste/ControlesCellules", []() -> HWND { return FicheGenresEtEtats(); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesControlesCellulesDeathTest, ZonesEtGroupesDeBoutons)
{
  VN_COMPARER_CAPTURE(
    "Liste/ZonesEtGroupesCellules", []() -> HWND { return FicheZonesEtGroupes(); }, (TToleranceCapture{24, 0.01}));
}
