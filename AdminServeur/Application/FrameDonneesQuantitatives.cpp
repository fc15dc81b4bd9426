/*
 * Builds one list per group of counts and docks the lists side by side in a panel. Initialiser
 * creates a table for each group, keeps those with rows, wraps each in a content object and hands
 * it to a new list. The lists then report the size they want through Redimensionner, which keeps
 * the largest width and height; LargeurTotale uses that width, so it is meant to be called after
 * Initialiser. FListes and FContenus grow in step and are emptied together by LibererListes.
 */
#include "AdminServeur/Application/FrameDonneesQuantitatives.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

namespace
{
// Gaps between the lists and above them, at 96 DPI.
constexpr int32_t CMarge = 3;
// The widths of the name and count columns, fixed, at 96 DPI.
constexpr int32_t CLargeurNom = 180;
constexpr int32_t CLargeurNombre = 60;

// Orders two kinds by their enumeration value, so the enumeration's order is the order of the
// rows. Values 2 and 5 give -1, equal values 0.
int32_t Comparer(TypeDonneeQuantitativeBaseHlv A, TypeDonneeQuantitativeBaseHlv B)
{
  const auto a = static_cast<int32_t>(A), b = static_cast<int32_t>(B);
  return a < b ? -1 : (a == b ? 0 : 1);
}

int32_t MargeEcran() { return AdapterAuDPI(CMarge, PixelsPerInchEcran()); }
}  // namespace

// ---- The table of one group ------------------------------------------------------------------

TTableAffHlvDonneesQuantitatives::TTableAffHlvDonneesQuantitatives(int32_t AGroupe,
                                                                   const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseur,
                                                                   const IPtr<IInformationApplication>& AApplication, bool AModeFusionne)
    : TBase("FValeurTri", "", "", "", "", {"FValeurTri", "TypeDonnee"}, nullptr),
      FGroupe(AGroupe),
      FTitre(TitreGroupeDonneesQuantitatives(AGroupe))
{
  const TypeProduitVarneth LProduit = AApplication ? AApplication->GetProduit() : PVN_NONASSIGNE;
  // The mask alone decides which rows exist: kind i gets a row when its bit is set. A missing
  // application is treated as PVN_NONASSIGNE.
  const uint64_t LMasque = MasqueDonneesQuantitativesAffichees(AGroupe, LProduit, AModeFusionne);
  for (int32_t i = 0; i < CNombreDonneesQuantitativesBaseHlv; ++i) {
    const auto LDonnee = static_cast<TypeDonneeQuantitativeBaseHlv>(i);
    if (!(LMasque & BitDonneeQuantitative(LDonnee)))
      continue;
    // FValeurTri keeps its default 0 in each row, so only TypeDonnee tells the rows apart.
    TypeAffDonneeQuantitativeBase LLigne;
    LLigne.TypeDonnee = LDonnee;
    LLigne.NomDonnee = NomDonneeQuantitative(LDonnee, AModeFusionne);
    // A count of 0 still makes a row, so a group is hidden because of the mask and not because its
    // data is empty.
    LLigne.Donnee = AFournisseur ? AFournisseur->GetDonneeQuantitative(LDonnee) : 0;
    (void)FXiT->Ajouter(LLigne);
  }
}

// Walks the whole table on each call. Initialiser uses the result to drop groups without rows.
int32_t TTableAffHlvDonneesQuantitatives::NombreLignes() const
{
  int32_t LNombre = 0;
  for (auto it = FXiT->Iterateur(); it.Suivant();)
    ++LNombre;
  return LNombre;
}

// Returns copies, so changing the vector leaves the table as it was. The sort makes the result
// independent of the order in which the iterator yields the rows.
std::vector<TypeAffDonneeQuantitativeBase> TTableAffHlvDonneesQuantitatives::Lignes() const
{
  std::vector<TypeAffDonneeQuantitativeBase> LLignes;
  for (auto it = FXiT->Iterateur(); it.Suivant();)
    LLignes.push_back(*it.Courant);
  std::stable_sort(LLignes.begin(), LLignes.end(), [](const TypeAffDonneeQuantitativeBase& A, const TypeAffDonneeQuantitativeBase& B) {
    return Comparer(A.TypeDonnee, B.TypeDonnee) < 0;
  });
  return LLignes;
}

std::string TTableAffHlvDonneesQuantitatives::GetTexte(uint32_t, const TypeAffDonneeQuantitativeBase& AContenu, int32_t ACol)
{
  switch (ACol) {
    case 0: return AContenu.NomDonnee;
    case 1: return std::to_string(AContenu.Donnee);
    default: return {};
  }
}

// Whatever the column, the rows keep the kinds' order.
int32_t TTableAffHlvDonneesQuantitatives::ComparerSurColonne(const TypeAffDonneeQuantitativeBase& A, const TypeAffDonneeQuantitativeBase& B,
                                                             int32_t)
{
  return Comparer(A.TypeDonnee, B.TypeDonnee);
}

// ---- The list content of one group -------------------------------------------------------------

TContenuAffHlvDonneesQuantitatives::TContenuAffHlvDonneesQuantitatives(TTableAffHlvDonneesQuantitatives* ATable) : TBase(ATable, {}, false)
{}

// The cast is unchecked; it rests on the constructor, which accepts no other type of table.
TTableAffHlvDonneesQuantitatives* TContenuAffHlvDonneesQuantitatives::GetTable() const
{
  return static_cast<TTableAffHlvDonneesQuantitatives*>(FTableAff.get());
}

std::string TContenuAffHlvDonneesQuantitatives::GetTitre() const { return GetTable()->GetTitre(); }

std::string TContenuAffHlvDonneesQuantitatives::GetTitreColonne(TListeSelec*, int32_t, TypeLigneTitre) { return GetTitre(); }

// The group's title spans both columns.
bool TContenuAffHlvDonneesQuantitatives::GetOptionsAffichageTitre(TListeSelec*, TypeLigneTitre ALigneTitre, int32_t,
                                                                  TypeOptionsAffichageTitre& AOptions)
{
  // Both row arguments are the same title row, so the merge runs across columns 0 and 1 and never
  // down into another row.
  AOptions.FusionnerCellules({0, 1}, ALigneTitre, ALigneTitre);
  return true;
}

bool TContenuAffHlvDonneesQuantitatives::GetOptionsAffichageContenu(TListeSelec*, uint32_t, TypeAffDonneeQuantitativeBase&, int32_t ACol,
                                                                    int32_t, TypeOptionsAffichageCellule& AOptions)
{
  // Only the counts are aligned right; the name column keeps the options it came with.
  if (ACol == 1)
    AOptions.HAlign = taRightJustify;
  return true;
}

// ---- The frame --------------------------------------------------------------------------------

TFrameDonneesQuantitatives::TFrameDonneesQuantitatives(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

// After BeforeDestruction both vectors are empty, so this second call finds nothing left to free.
TFrameDonneesQuantitatives::~TFrameDonneesQuantitatives() { LibererListes(); }

void TFrameDonneesQuantitatives::BeforeDestruction()
{
  LibererListes();
  TVnSkinFrame::BeforeDestruction();
}

void TFrameDonneesQuantitatives::ConstruireFrame()
{
  SetName("FrameDonneesQuantitatives");
  SetBounds(0, 0, 600, 400);
  FPanelDonnees = Creer<TVnSkinPanel>(this);
  FPanelDonnees->SetName("PanelDonnees");
  FPanelDonnees->SetCaption("");
  FPanelDonnees->SetBevelOuter(bvNone);
  FPanelDonnees->SetAlign(alClient);
  FPanelDonnees->SetParent(this);
}

void TFrameDonneesQuantitatives::LibererListes()
{
  // The lists go before their contents: a list still asks its content while it closes.
  for (TListeSelec* LListe : FListes) {
    (void)LListe->ExtraireContenu();
    LListe->Free();
  }
  FListes.clear();
  for (TContenuAffHlvDonneesQuantitatives* LContenu : FContenus)
    delete LContenu;
  FContenus.clear();
  // Redimensionner can only raise these maxima. Without the reset, a second Initialiser would keep
  // the width of lists that no longer exist.
  FLargeurMax = 0;
  FHauteurMax = 0;
}

void TFrameDonneesQuantitatives::Initialiser(const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseur,
                                             const IPtr<IInformationApplication>& AApplication, bool AModeFusionne)
{
  LibererListes();
  const int32_t LMarge = MargeEcran();
  for (int32_t LGroupe = 0; LGroupe < CNombreGroupesDonneesQuantitatives; ++LGroupe) {
    // The unique_ptr owns the content until release() below, so a group skipped for want of rows
    // is freed by the continue.
    auto LContenu = std::make_unique<TContenuAffHlvDonneesQuantitatives>(
      new TTableAffHlvDonneesQuantitatives(LGroupe, AFournisseur, AApplication, AModeFusionne));
    if (LContenu->GetTable()->NombreLignes() == 0)
      continue;
    TListeSelec* LListe = TListeSelec::CreateIntegree(this, this);
    // Read before the push_back, and about the first list built rather than group 0: if group 0
    // has no rows, the list of group 1 gets the zero left margin.
    const bool LPremiere = FListes.empty();
    FListes.push_back(LListe);
    FContenus.push_back(LContenu.release());
    // The name carries the group number, not the position in FListes: with group 1 empty, the
    // names end in 0 and 2.
    LListe->SetName("ListeDonnees" + std::to_string(LGroupe));
    LListe->SetAvecBoutonExportCSV(false);
    // Each list goes right of the ones before it.
    LListe->SetLeft(FPanelDonnees->GetWidth());
    LListe->SetAlign(alLeft);
    LListe->SetAlignWithMargins(true);
    LListe->Margins().Definir(LPremiere ? 0 : LMarge, LMarge, 0, 0);
    LListe->SetParent(FPanelDonnees);
    LListe->SetNombreLignesFixes(1);
    LListe->DefinirColonnes({0, 1}, {-CLargeurNom, -CLargeurNombre});
    (void)LListe->SetContenu(FContenus.back(), {cSelecLectureSeule, cSelecSansBoutonRecherche});
  }
}

// Called with the size a list wants. The two maxima are independent: requests of 240 x 120 and 200
// x 180 leave 240 and 180. The list takes its own width at once and LargeurTotale evens the widths
// out later. A null AListe still counts towards the maxima.
void TFrameDonneesQuantitatives::Redimensionner(IListeSelec* AListe, int32_t ALargeur, int32_t AHauteur)
{
  FLargeurMax = std::max(FLargeurMax, ALargeur);
  FHauteurMax = std::max(FHauteurMax, AHauteur);
  if (TListeSelec* LListe = AListe ? AListe->GetListeSelec() : nullptr)
    LListe->SetWidth(ALargeur);
}

// This changes the lists as well as measuring them. With a largest width of 240 and left margins
// of 0, 3 and 3, each list becomes 240 wide and the result is 240 + 243 + 243 = 726. Without lists
// it is 0.
int32_t TFrameDonneesQuantitatives::LargeurTotale()
{
  int32_t LTotal = 0;
  for (TListeSelec* LListe : FListes) {
    LListe->SetWidth(FLargeurMax);
    LTotal += FLargeurMax + LListe->Margins().GetLeft();
  }
  return LTotal;
}
