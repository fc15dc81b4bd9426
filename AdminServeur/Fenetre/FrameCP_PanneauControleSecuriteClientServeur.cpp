/*
 * Shows the machines connected to a server in a four-column grid, with a button to refresh it and
 * one to lift suspensions. Afficher takes the security level and the records from the cache,
 * Charger stores the records without duplicates, and Construire rebuilds the caption, the columns
 * and the row count. Painting then pulls the data: a column turns a grid row into a rank, and
 * RenduCellule finds the record through the index chosen by FTypeTri. The frame fetches nothing
 * itself; both buttons go through callbacks set by its owner.
 */
#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"

#include <algorithm>
#include <array>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
struct TypeDescriptionColonne
{
  const char* Nom;
  const TChaineRessource* Titre;
  int32_t Largeur;
  const TChaineRessource* Hint;  // nil: none
  // The key GetIndexSelonTri receives when the grid is sorted by this column. Zero is kept for "no
  // such column" and must not be used in the table.
  uint8_t TypeTri;
};

// Description indexes this table with the enum's value, so the rows must stay in the order of
// TypeColListIPPosteConnecte. The titles and hints are pointers to resources, whose text is read
// at each use.
const std::array<TypeDescriptionColonne, 4>& Colonnes()
{
  static const std::array<TypeDescriptionColonne, 4> LColonnes{{
    {"ColPosteconnecteHeure", &PanneauControleSecurite_RS_TitreHeure, 94, nullptr, 1},
    {"ColPosteconnecteIP", &PanneauControleSecurite_RS_TitreIP, 240, &PanneauControleSecurite_RS_HintIP, 2},
    {"ColPosteconnecteEtat", &PanneauControleSecurite_RS_TitreEtat, 54, &PanneauControleSecurite_RS_HintEtat, 3},
    {"ColPosteconnecteNbSusp", &PanneauControleSecurite_RS_TitreNbSusp, 68, &PanneauControleSecurite_RS_HintNbSusp, 4},
  }};
  return LColonnes;
}

// The cast to an unsigned type lets one comparison reject values on both sides: 3 gives the last
// row, 4 or a negative value gives nil. The accessors below turn nil into an empty text or a zero
// width.
const TypeDescriptionColonne* Description(TypeColListIPPosteConnecte AColonne)
{
  const size_t i = static_cast<size_t>(AColonne);
  return i < Colonnes().size() ? &Colonnes()[i] : nullptr;
}

// These two must equal the TypeTri values of the hour and address rows in the table above.
constexpr uint8_t CTriParHeure = 1;
constexpr uint8_t CTriParAdresse = 2;

// The grid's pixels for a length at 96 DPI.
int32_t AuDPI(TControl* AControle, int32_t AValeur) { return ::AdapterAuDPI(AValeur, AControle->GetCurrentPPI()); }

// The separator between an address and the machine behind it.
constexpr const char* SeparateurMachine = " - ";
// A machine among several behind one address, shifted under the others.
constexpr const char* RetraitMachine = "   ";
}  // namespace

std::string NomColonnePosteConnecte(TypeColListIPPosteConnecte AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Nom : "";
}

std::string TitreColonnePosteConnecte(TypeColListIPPosteConnecte AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Titre->Texte() : "";
}

int32_t LargeurColonnePosteConnecte(TypeColListIPPosteConnecte AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Largeur : 0;
}

// Two cases give an empty text: an unknown column, and a known one without a hint, such as the
// hour.
std::string HintColonnePosteConnecte(TypeColListIPPosteConnecte AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D && D->Hint ? D->Hint->Texte() : "";
}

// Goes from the name the grid knows back to the sort key; 0 for a name outside the table, which
// LireTypeTri replaces by the hour.
uint8_t TypeTriDeNomColonne(const std::string& ANom)
{
  for (const TypeDescriptionColonne& D : Colonnes())
    if (ANom == D.Nom)
      return D.TypeTri;
  return 0;
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColonneKltSortedStringListIPPosteConnecte::CreateCol(TFrameCP_PanneauControleSecuriteClientServeur* AFiche, TVnSkinListe* AListe,
                                                               TypeColListIPPosteConnecte AColonne, int32_t ALargeur,
                                                               const std::string& ADefaultHintCelluleTitre)
{
  FFiche = AFiche;
  FColonne = AColonne;
  const std::string LTitre = TitreColonnePosteConnecte(AColonne);
  CreateTitre(AListe, {}, NomColonnePosteConnecte(AColonne), LTitre, LTitre, ALargeur, ADefaultHintCelluleTitre, true, nullptr);
}

// Paints one cell from what RenduCellule decides; the column itself knows only its alignment and
// the colours.
void TInfoColonneKltSortedStringListIPPosteConnecte::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FFiche)
    return;
  // Ranks start at 1 below the title rows: with one fixed row, grid row 1 gives 1 - 1 + 1 = 1.
  const int32_t LRang = ARow - LGrille->FixedRows() + 1;
  // A row without a record is left undrawn.
  if (!FFiche->PosteAuRang(LRang))
    return;
  const TypeRenduCellulePosteConnecte R = FFiche->RenduCellule(FColonne, LRang);
  TFontStyles LStyle;
  if (R.Gras)
    LStyle.Inclure(fsBold);
  if (R.Italique)
    LStyle.Inclure(fsItalic);
  const TColor LPolice = R.TexteRouge ? clRed : clNone;
  if (R.FondRouge) {
    // The suspended mark stands on red whatever the row's state.
    if (!LGrille->CanvasSansHandle()) {
      // The background goes first; the text is then drawn over it with a clear brush, which lets
      // the red show through.
      TCanvas& LCanvas = LGrille->GetCanvas();
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(clRed);
      LCanvas.FillRect(ARect);
    }
    (void)LGrille->DrawStdCell(ARect, R.Texte, AState, taCenter, LStyle, clBlack, bsClear);
    return;
  }
  (void)LGrille->DrawStdCell(ARect, R.Texte, AState, FColonne == colPosteconnecteIP ? taLeftJustify : taCenter, LStyle, LPolice);
}

// ---- Frame ---------------------------------------------------------------------------------------

TFrameCP_PanneauControleSecuriteClientServeur::TFrameCP_PanneauControleSecuriteClientServeur(TComponent* AOwner) : TVnSkinFrame(AOwner)
{
  FPostes = Creer<TXiIPPosteConnecte>();
  // FPostes is the plain pointer used for the calls; this interface reference is what keeps the
  // object alive as long as the frame.
  FGardePostes = IPtr<IInterface>(static_cast<IInterface*>(FPostes));
}

TFrameCP_PanneauControleSecuriteClientServeur::~TFrameCP_PanneauControleSecuriteClientServeur() = default;

void TFrameCP_PanneauControleSecuriteClientServeur::ConstruireFrame()
{
  SetName("FrameCP_PanneauControleSecuriteClientServeur");
  // Lengths are written at 96 DPI and scaled with the frame's resolution at the moment it is
  // built.
  const auto D = [this](int32_t v) { return AuDPI(this, v); };
  const auto Panneau = [this](TWinControl* AParent, const char* ANom, TAlign AAlign) {
    return CreerPanneauNu(this, AParent, ANom, AAlign);
  };

  PanelDerniereConnexion = Panneau(this, "PanelDerniereConnexion", alClient);
  PanelEnTete = Panneau(PanelDerniereConnexion, "PanelEnTete", alTop);
  PanelEnTete->SetHeight(D(36));

  KltSpeedButtonRafraichir = Creer<TVnButton>(this);
  KltSpeedButtonRafraichir->SetName("KltSpeedButtonRafraichir");
  KltSpeedButtonRafraichir->SetCaption(PanneauControleSecurite_RS_Rafraichir.Texte());
  KltSpeedButtonRafraichir->SetAlignWithMargins(true);
  KltSpeedButtonRafraichir->Margins().Definir(0, D(6), D(8), D(6));
  KltSpeedButtonRafraichir->SetAlign(alRight);
  KltSpeedButtonRafraichir->SetParent(PanelEnTete);
  KltSpeedButtonRafraichir->OnClick = TNotifyEvent(this, &TFrameCP_PanneauControleSecuriteClientServeur::KltSpeedButtonRafraichirClick);

  // The main-information style: bold.
  LabelDerniereConnexion = Creer<TVnLabel>(this);
  LabelDerniereConnexion->SetName("LabelDerniereConnexion");
  LabelDerniereConnexion->SetLblStyle(LMainInformation);
  LabelDerniereConnexion->SetCaption("");
  LabelDerniereConnexion->SetLayout(tlCenter);
  LabelDerniereConnexion->SetAlignWithMargins(true);
  LabelDerniereConnexion->Margins().Definir(D(8), 0, D(8), 0);
  LabelDerniereConnexion->SetAlign(alClient);
  LabelDerniereConnexion->SetParent(PanelEnTete);

  KltPanelIPPosteConnecte = Panneau(PanelDerniereConnexion, "KltPanelIPPosteConnecte", alClient);
  KltPanelIPPosteConnecte->SetAlignWithMargins(true);
  KltPanelIPPosteConnecte->Margins().Definir(D(8), 0, D(8), 0);

  LabelIPPosteConnecte = Creer<TVnLabel>(this);
  LabelIPPosteConnecte->SetName("LabelIPPosteConnecte");
  LabelIPPosteConnecte->SetCaption(PanneauControleSecurite_RS_AdressesConnectees.Texte());
  LabelIPPosteConnecte->SetAlignWithMargins(true);
  LabelIPPosteConnecte->Margins().Definir(0, D(2), 0, D(4));
  LabelIPPosteConnecte->SetAlign(alTop);
  LabelIPPosteConnecte->SetParent(KltPanelIPPosteConnecte);

  PanelBoutonsIPPosteConnecte = Panneau(KltPanelIPPosteConnecte, "PanelBoutonsIPPosteConnecte", alBottom);
  PanelBoutonsIPPosteConnecte->SetHeight(D(38));
  VnbsSkinButtonViderListeIPSuspendues1 = Creer<TVnButton>(this);
  VnbsSkinButtonViderListeIPSuspendues1->SetName("VnbsSkinButtonViderListeIPSuspendues1");
  VnbsSkinButtonViderListeIPSuspendues1->SetCaption(PanneauControleSecurite_RS_DebloquerSuspendues.Texte());
  VnbsSkinButtonViderListeIPSuspendues1->SetAlignWithMargins(true);
  VnbsSkinButtonViderListeIPSuspendues1->Margins().Definir(0, D(6), 0, D(6));
  VnbsSkinButtonViderListeIPSuspendues1->SetAlign(alLeft);
  VnbsSkinButtonViderListeIPSuspendues1->SetParent(PanelBoutonsIPPosteConnecte);
  VnbsSkinButtonViderListeIPSuspendues1->OnClick =
    TNotifyEvent(this, &TFrameCP_PanneauControleSecuriteClientServeur::VnbsSkinButtonViderListeIPSuspendues1Click);

  auto* L = Creer<TVnSkinListe>(this);
  KltSortedStringListIPPosteConnecte = L;
  L->SetName("KltSortedStringListIPPosteConnecte");
  // The list takes what the label above it and the button strip below it leave.
  L->SetAlign(alClient);
  L->SetParent(KltPanelIPPosteConnecte);
  L->SetKltOptions({});
  L->SetFixedCols(0);
  L->SetFixedRows(1);
  L->SetDefaultMinColWidth(5);
  // No horizontal bar: AjusterColonneIP fits the columns into the width by stretching or shrinking
  // the address column.
  L->SetScrollBars(ssVertical);
  L->SetShowHintTitre(true);
  L->SetAvecBoutonExportCSV(false);
  L->LibelleExtraction()->SetVisible(false);
  L->LibelleSelection()->SetVisible(false);
  L->SurTrierColonnes = TEvenementTrierColonnes(this, &TFrameCP_PanneauControleSecuriteClientServeur::ListeSurTrierColonnes);
  // One sort level, the one LireTypeTri reads and writes as number 1.
  L->SetNombreTris(1);
  OnPostResize = TNotifyEvent(this, &TFrameCP_PanneauControleSecuriteClientServeur::VnSkinFramePostResize);

  // A first pass over the still empty records, so the grid has its columns before any Afficher.
  Construire();
}

// A nil cache leaves the screen as it was. The level and the records are taken before Construire,
// which reads both.
void TFrameCP_PanneauControleSecuriteClientServeur::Afficher(TGestionCacheParametresSecurite* ACache)
{
  if (!ACache)
    return;
  FNiveau = ACache->GetNiveauSecurite();
  Charger(ACache->GetListePostesConnectes());
  Construire();
}

std::string TFrameCP_PanneauControleSecuriteClientServeur::LibelleDerniereConnexion() const
{
  return LabelDerniereConnexion ? LabelDerniereConnexion->GetCaption() : std::string();
}

// Can run any number of times. The caption is handled before the grid is tested, so it is set even
// when there is no list.
void TFrameCP_PanneauControleSecuriteClientServeur::Construire()
{
  if (LabelDerniereConnexion) {
    switch (FNiveau) {
      case 1: LabelDerniereConnexion->SetCaption(PanneauControleSecurite_RS_Dernieres60.Texte()); break;
      case 2:
      case 3: LabelDerniereConnexion->SetCaption(PanneauControleSecurite_RS_Dernieres30.Texte()); break;
      case 4: LabelDerniereConnexion->SetCaption(PanneauControleSecurite_RS_Dernieres10.Texte()); break;
      default: break;  // a level the server does not give: the label stays
    }
  }
  if (!KltSortedStringListIPPosteConnecte)
    return;
  LireTypeTri();
  DefinirColonnes();
  // The row count comes before the width fit: it can bring in the scroll bar, whose width
  // AjusterColonneIP has to subtract.
  KltSortedStringListIPPosteConnecte->DefinirNombreLignesEtLigneCourante(FPostes->NombreArticles(), 1, 0);
  AjusterColonneIP();
  KltSortedStringListIPPosteConnecte->Invalidate();
}

// Keeps FTypeTri in step with the column the grid is sorted by: "ColPosteconnecteIP" gives 2. When
// the grid names no known column, the hour is chosen and written back to the grid, so that its
// title and the order of the rows agree.
void TFrameCP_PanneauControleSecuriteClientServeur::LireTypeTri()
{
  FTypeTri = TypeTriDeNomColonne(KltSortedStringListIPPosteConnecte->GetNomColonneTri(1));
  if (FTypeTri == 0) {
    FTypeTri = CTriParHeure;
    KltSortedStringListIPPosteConnecte->SetNomColonneTri(1, NomColonnePosteConnecte(colPosteconnecteHeure));
  }
}

void TFrameCP_PanneauControleSecuriteClientServeur::DefinirColonnes()
{
  TVnSkinListe* L = KltSortedStringListIPPosteConnecte;
  // Without this, each call would add four more columns to those already there.
  L->SupprimerColonnes();
  for (TypeColListIPPosteConnecte C : {colPosteconnecteHeure, colPosteconnecteIP, colPosteconnecteEtat, colPosteconnecteNbSusp})
    Creer<TInfoColonneKltSortedStringListIPPosteConnecte>()->CreateCol(this, L, C, LargeurColonnePosteConnecte(C),
                                                                       HintColonnePosteConnecte(C));
}

// Gives the address column the width the others leave. With a list 600 wide, 20 outside the
// columns and the others at 94, 54 and 68, it gets 600 - 20 - 216 = 364.
void TFrameCP_PanneauControleSecuriteClientServeur::AjusterColonneIP()
{
  TVnSkinListe* L = KltSortedStringListIPPosteConnecte;
  if (!L)
    return;
  const std::string LNomIP = NomColonnePosteConnecte(colPosteconnecteIP);
  int32_t LAutres = 0;
  for (TypeColListIPPosteConnecte C : {colPosteconnecteHeure, colPosteconnecteEtat, colPosteconnecteNbSusp}) {
    const std::string LNom = NomColonnePosteConnecte(C);
    // A hidden column takes no room, so its width goes to the address.
    if (L->EstColonneVisible(LNom))
      LAutres += L->GetLargeurColonneParNom(LNom);
  }
  // The grid lines and the scroll bar are in the width outside the columns.
  const int32_t LReste = L->GetWidth() - L->LargeurHorsColonnes() - LAutres;
  // In a narrow list the rest can be negative (200 - 20 - 216 = -36); the column then keeps the
  // minimum width.
  L->SetLargeurColonneParNom(LNomIP, std::max(LReste, L->GetDefaultMinColWidth()));
}

// Sorting moves no record: the new key makes PosteAuRang read through another index, and the
// repaint shows the new order.
void TFrameCP_PanneauControleSecuriteClientServeur::ListeSurTrierColonnes(TObject*, TypeTrisChanges)
{
  if (!KltSortedStringListIPPosteConnecte)
    return;
  LireTypeTri();
  KltSortedStringListIPPosteConnecte->Invalidate();
}

void TFrameCP_PanneauControleSecuriteClientServeur::VnSkinFramePostResize(TObject*) { AjusterColonneIP(); }

// Replaces all the records. The two passes must stay in this order, since the second counts the
// records per address and needs the complete list.
void TFrameCP_PanneauControleSecuriteClientServeur::Charger(const std::vector<TypeIPPosteConnecte>& AListe)
{
  FPostes->Vider();
  for (const TypeIPPosteConnecte& P : AListe) {
    // A number other than zero means the record went in; zero means it was refused.
    if (FPostes->AjouterArticle(P) != 0)
      continue;
    // The address index refuses a second record of the same address and machine: the later
    // one, as the server lists them, replaces the earlier.
    const uint32_t LExistant = FPostes->IndexParAdresse()->NumeroCorrespondant(P, 0);
    // With the same address and machine listed twice, one record remains and holds the second
    // one's values.
    if (LExistant != 0)
      (void)FPostes->ModifierArticle(LExistant, P);
  }
  // When a machine identifier is known for an address, its anonymous duplicate goes.
  std::vector<uint32_t> LNumeros;
  // The numbers are collected first so that no record is deleted while the iterator is running.
  for (auto it = FPostes->Iterateur(); it.Suivant();)
    LNumeros.push_back(it.Numero());
  for (uint32_t n : LNumeros) {
    const TypeIPPosteConnecte* P = FPostes->GetArticle(n, cModeArticleDefaut);
    // Exactly 2 means the anonymous record and one named machine: the anonymous one goes. With two
    // named machines the count is 3 and it stays, as the heading RenduCellule shows above them in
    // the address order.
    if (P && P->IdentifiantMachine.empty() && NombreEnregistremenIPDansListeIPPosteConnecte(*P) == 2)
      (void)FPostes->SupprimerArticle(n);
  }
}

// Counts the records sharing ARecord's address, whatever their machine. A stored record counts
// itself, so 1 means it is alone at its address.
int32_t
TFrameCP_PanneauControleSecuriteClientServeur::NombreEnregistremenIPDansListeIPPosteConnecte(const TypeIPPosteConnecte& ARecord) const
{
  return FPostes->IndexParAdresse()->NombreCorrespondants(ARecord, 1);
}

// Goes from the rank to a record number in the current index, then to the record. Gives nil when
// the sort key has no index or the rank has no record, and callers must test for it.
const TypeIPPosteConnecte* TFrameCP_PanneauControleSecuriteClientServeur::PosteAuRang(int32_t ARang) const
{
  TIndexComparaison<TypeIPPosteConnecte>* LIndex = FPostes->GetIndexSelonTri(FTypeTri);
  if (!LIndex)
    return nullptr;
  const uint32_t n = LIndex->NumeroAuRang(ARang);
  return n != 0 ? FPostes->GetArticle(n, cModeArticleDefaut) : nullptr;
}

// Decides the text and the style without drawing anything. A rank without a record gives the
// default, empty rendering.
TypeRenduCellulePosteConnecte TFrameCP_PanneauControleSecuriteClientServeur::RenduCellule(TypeColListIPPosteConnecte AColonne,
                                                                                          int32_t ARang) const
{
  TypeRenduCellulePosteConnecte R;
  const TypeIPPosteConnecte* P = PosteAuRang(ARang);
  if (!P)
    return R;
  const bool LDebug = GOptionsLibrairies.debug;
  switch (AColonne) {
    case colPosteconnecteHeure:
      // The record holds a tick count, converted here to a date and time of which only the time is
      // shown.
      R.Texte = FormatDateTime(FormatSettingsParDefaut().LongTimeFormat, TickEnDateTime(P->TickcountDernierEvenement, false));
      break;
    case colPosteconnecteIP: {
      const std::string LAdresse = AdresseIPVersTexte(P->IP, CFormatIPv6Compresse);
      // In the other orders the rows of one address can be far apart, so each row carries the full
      // address.
      if (FTypeTri != CTriParAdresse) {
        R.Texte = P->IdentifiantMachine.empty() ? LAdresse : LAdresse + SeparateurMachine + P->IdentifiantMachine;
      } else if (P->IdentifiantMachine.empty()) {
        R.Texte = LAdresse;
        // In the address order an anonymous record stands as the heading of its address, even when
        // it is alone.
        R.Gras = true;
      } else if (NombreEnregistremenIPDansListeIPPosteConnecte(*P) == 1) {
        // The only machine at its address needs no heading: address and machine share one line.
        R.Texte = LAdresse + SeparateurMachine + P->IdentifiantMachine;
      } else {
        // Several records share the address: machine M at address A shows as "   M (A)". The
        // address is repeated because a group of named machines may have no anonymous record as
        // heading.
        R.Texte = RetraitMachine + P->IdentifiantMachine + " (" + LAdresse + ")";
        R.Italique = true;
      }
      break;
    }
    case colPosteconnecteEtat:
      // A machine that is not suspended gets an empty cell on the usual background.
      if (P->EnBlackListe) {
        R.Texte = "S";
        R.FondRouge = true;
      }
      break;
    case colPosteconnecteNbSusp:
      // Two suspensions and 15 points show "2", or "2 (15)" in red with the debug option on.
      if (P->NombreSuspension != 0) {
        R.Texte = std::to_string(P->NombreSuspension);
        if (LDebug)
          R.Texte += " (" + std::to_string(P->PointBlackList) + ")";
        R.TexteRouge = LDebug;
      } else if (LDebug) {
        // With no suspension the points show only in debug, as "(15)"; otherwise the cell stays
        // empty.
        R.Texte = "(" + std::to_string(P->PointBlackList) + ")";
        R.TexteRouge = true;
      }
      break;
  }
  return R;
}

void TFrameCP_PanneauControleSecuriteClientServeur::KltSpeedButtonRafraichirClick(TObject*)
{
  // Hidden while the owner redraws it: no painting of half-rebuilt columns.
  if (KltSortedStringListIPPosteConnecte)
    KltSortedStringListIPPosteConnecte->SetVisible(false);
  try {
    // The owner is expected to read the server again and call Afficher; without a handler the list
    // only disappears and comes back.
    if (SurRafraichir)
      SurRafraichir(this);
  } catch (...) {
    // Shown again before the exception goes on, otherwise a failed refresh would leave the list
    // hidden.
    if (KltSortedStringListIPPosteConnecte)
      KltSortedStringListIPPosteConnecte->SetVisible(true);
    throw;
  }
  if (KltSortedStringListIPPosteConnecte)
    KltSortedStringListIPPosteConnecte->SetVisible(true);
}

void TFrameCP_PanneauControleSecuriteClientServeur::VnbsSkinButtonViderListeIPSuspendues1Click(TObject* ASender)
{
  // The suspensions are lifted before the refresh, so the list read next can show the result. If
  // the handler throws, no refresh takes place.
  if (SurViderListeIPSuspendues)
    SurViderListeIPSuspendues(this);
  KltSpeedButtonRafraichirClick(ASender);
}
