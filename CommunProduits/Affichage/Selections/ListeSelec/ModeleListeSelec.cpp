// The selection list's model: its options, the content's lines, and the mapping between content
// lines and columns and the list control's rows and columns.

#include "CommunProduits/Affichage/Selections/ListeSelec/ModeleListeSelec.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

namespace
{
// A check list whose rows can also be chosen for a line action.
constexpr TypeOptionsListeSelec cOptionsActionsLigne{cSelecEditableDoubleClic,   cSelecEditableCrayon,       cSelecSupprPoubelle,
                                                     cSelecSupprAvecInfoFantome, cSelecSupprSansInfoFantome, cSelecLectureSeule,
                                                     cSelecAvecBoutonsFleches};
// Ties the option set to a four-byte size; an enumeration that outgrows it stops the build here.
static_assert(sizeof(cOptionsActionsLigne) == 4);

bool Contient(const std::vector<int32_t>& AListe, int32_t AValeur)
{
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// Grid data rows are 1-based; content lines from 0.
int32_t RangDeLigne(int32_t ALigne) { return ALigne + 1; }
}  // namespace

// The cast has no run-time check: it holds only because the model is built as a base of
// TListeSelec, so an object of any other derived class must not reach it.
TListeSelec* TModeleListeSelec::Liste() { return static_cast<TListeSelec*>(this); }

const TListeSelec* TModeleListeSelec::Liste() const { return static_cast<const TListeSelec*>(this); }

// ---- Options ------------------------------------------------------------------------------------

void TModeleListeSelec::SetOptions(const TypeOptionsListeSelec& AOptions)
{
  FOptions = AOptions;
  // Decided from the options as given, before they are adjusted below. With cSelecAvecCheck alone
  // the flag is false, so colouring is turned off and multi-selection removed; with
  // cSelecEditableCrayon beside it the flag is true and the options stay as passed. GetOptions may
  // therefore differ from what the owner set.
  FAvecSelectionLignes = FOptions.Contient(cSelecAvecCheck) && !(FOptions * cOptionsActionsLigne).EstVide();
  if (FOptions.Contient(cSelecAvecCheck) && !FAvecSelectionLignes) {
    FOptions.Inclure(cSelecSansColorierSelection);
    FOptions.Exclure(cSelecAvecMultiSelection);
  }
  FOptionsDefinies = true;
}

int32_t TModeleListeSelec::GetHauteurLigneDefaut() const { return FListeChoix ? FListeChoix->DefaultRowHeight() : 0; }

void TModeleListeSelec::SetAvecBoutonExportCSV(bool A) { FListeChoix->SetAvecBoutonExportCSV(A); }

// ---- Lines --------------------------------------------------------------------------------------

TypeLignesSelec TModeleListeSelec::LignesDuContenu(const std::function<bool(int32_t)>& AGarder) const
{
  std::vector<int32_t> L;
  // Without a content the predicate is not called even if FNombreLignes is above 0, so AGarder may
  // use FContenu without testing it.
  if (FContenu)
    for (int32_t l = 0; l < FNombreLignes; ++l)
      if (AGarder(l))
        L.push_back(l);
  return TypeLignesSelec(std::move(L));
}

TypeLignesSelec TModeleListeSelec::FiltrerLignesVisibles(const TypeLignesSelec& ALignes)
{
  // The list control must exist as soon as ALignes holds a line, since it is asked about each one
  // by its 1-based row.
  std::vector<int32_t> L;
  for (int32_t l : ALignes)
    if (!FListeChoix->LigneMasqueeParRecherche(RangDeLigne(l)))
      L.push_back(l);
  return TypeLignesSelec(std::move(L));
}

int32_t TModeleListeSelec::GetRangListe(int32_t ARow) const { return FListeChoix ? ARow - FListeChoix->FixedRows() : ARow; }

int32_t TModeleListeSelec::GetRangVue(int32_t ALigne) const { return FListeChoix ? ALigne + FListeChoix->FixedRows() : ALigne; }

bool TModeleListeSelec::EstLigneNouveau(int32_t ARow) const
{
  // The last fixed row has rank -1 in GetRangListe, which is why EstLigneInvalide lets -1 through
  // when this option is set.
  return FOptions.Contient(cSelecAvecLigneNouveau) && FListeChoix && ARow == FListeChoix->FixedRows() - 1;
}

bool TModeleListeSelec::EstLigneInvalide(int32_t ALigne) const
{
  // Only the lower bound is tested: a line past the end of the content is not reported here.
  return ALigne < -1 || (ALigne == -1 && !FOptions.Contient(cSelecAvecLigneNouveau));
}

// ---- Columns ------------------------------------------------------------------------------------

std::string TModeleListeSelec::GetNomColonne(int32_t AColonne) const
{
  return FModeleColonnes.Nom(AColonne, std::string(Liste()->ClassName()));
}

int32_t TModeleListeSelec::GetColonneDeNom(const std::string& ANom) const
{
  return FModeleColonnes.ColonneDeNom(ANom, std::string(Liste()->ClassName()));
}

bool TModeleListeSelec::AvecColonneCoche() const
{
  return FOptions.Contient(cSelecAvecCheck) && FListeChoix && FListeChoix->NumeroColonne(cNomColonneCoche) >= 0;
}

int32_t TModeleListeSelec::GetColonneListe(int32_t AColonne) const
{
  // The check option is passed on because the check column takes a grid place of its own.
  const int32_t LColonneListe = FModeleColonnes.ColonneListe(AColonne, FOptions.Contient(cSelecAvecCheck));
  if (LColonneListe < 0) {
    // A column given to the list control beside the declared ones is found by its descriptor.
    if (Contient(FModeleColonnes.Colonnes(), AColonne) || !FGrille || AColonne < 0)
      return -1;
    // A declared column stopped above with -1, as it is merely not displayed. The index found here
    // is already a grid place, so nothing is added for the check column. Negative columns were
    // refused earlier because the unsigned cast would turn -1 into 4294967295.
    for (int32_t g = 0; g < FGrille->ColCount(); ++g)
      if (const auto* LInfo = dynamic_cast<const TInfoColonneListeSelec*>(FGrille->ColonneAffichee(g)))
        if (!LInfo->EstColonneCoche() && LInfo->GetColContenu() == static_cast<uint32_t>(AColonne))
          return g;
    return -1;
  }
  return LColonneListe;
}

int32_t TModeleListeSelec::GetColonneContenu(int32_t AColonneListe) const
{
  return FModeleColonnes.ColonneContenu(AColonneListe, FOptions.Contient(cSelecAvecCheck));
}

TypeCoordListeSelec TModeleListeSelec::GetCoordSelec(const TListCoord& ACoord) const
{
  // The "no cell" coordinate gives column 0 and the rank after the last row: with RowCount 11 and
  // one fixed row, rank 10.
  if (ACoord.X == -1 && ACoord.Y == -1)
    return TypeCoordListeSelec::Create(0, GetRangListe(FListeChoix->RowCount()));
  int32_t LColonne = GetColonneContenu(ACoord.X);
  // Whatever the column model answers for grid column 0, the check column is reported as -1, the
  // value ClicListeACocher tests to recognise it.
  if (FOptions.Contient(cSelecAvecCheck) && ACoord.X == 0)
    LColonne = -1;
  return TypeCoordListeSelec::Create(LColonne, GetRangListe(ACoord.Y));
}

TRect TModeleListeSelec::GetRectCellule(int32_t ACol, int32_t ARow) { return FListeChoix->CellRect(ACol, ARow); }

TRect TModeleListeSelec::GetRectLigne(int32_t ARow, bool AAvecCoche)
{
  int32_t LPremiere = AAvecCoche ? 0 : (FOptions.Contient(cSelecAvecCheck) ? 1 : 0);
  // Keeps the last column from falling before the first: a grid holding only the check column,
  // asked without it, gives 1 for both instead of 1 and 0.
  const int32_t LDerniere = std::max(LPremiere, FListeChoix->ColCount() - 1);
  const TRect LGauche = FListeChoix->CellRect(LPremiere, ARow);
  const TRect LDroite = FListeChoix->CellRect(LDerniere, ARow);
  // Top and bottom come from the first cell alone; the larger right edge is kept so that the
  // rectangle does not end left of its first cell.
  return TRect{LGauche.Left, LGauche.Top, std::max(LGauche.Right, LDroite.Right), LGauche.Bottom};
}

int32_t TModeleListeSelec::GetLargeurTexte(const std::string& ATexte) { return FListeChoix->GetCanvas().TextWidth(ATexte); }
