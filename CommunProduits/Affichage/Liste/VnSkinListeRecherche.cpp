// The row search of the list panel: the candidate texts taken from what the grid would export,
// the filter that hides the rows the search edit did not find (their parents stay, so that a
// found row keeps its place in the tree), and the selection given back at the close.

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "Plateforme/Threads/Thread.h"

std::vector<TVnCustomSkinListe::TypeCandidatRecherche> TVnCustomSkinListe::CandidatsRecherche()
{
  std::vector<TypeCandidatRecherche> r;
  const int32_t LFixes = FListe->FixedRows();
  if (FListe->RowCount() == 0 || FListe->RowCount() == LFixes)
    return r;
  // A collapsed group has no text for its rows: every row must be reachable by the search.
  if (const IPtr<IInterfaceurListe>& LInterfaceur = FListe->GetInterfaceurListe(); LInterfaceur && LInterfaceur->GetAffichageHierarchique())
    FListe->DeployerTout(true);
  std::vector<std::string> LTextes;
  FConstructionRechercheEnCours = true;
  try {
    TVarneListe::TParametresExport LParametres;
    LParametres.Delimiteur = u' ';
    LTextes = FListe->ExporterTexteDelimite(LParametres);
  } catch (...) {
    FConstructionRechercheEnCours = false;
    throw;
  }
  FConstructionRechercheEnCours = false;
  // The texts follow the grid rows, but a creation row exports no line: the texts after the
  // titles are then one place ahead of their rows.
  int32_t LPremier = LFixes, LDecalage = 0;
  if (LFixes > 0 && FListe->GetKltOptions().Contient(AvecCreation)) {
    LPremier = LFixes - 1;
    LDecalage = 1;
  }
  for (size_t i = static_cast<size_t>(std::max(0, LPremier)); i < LTextes.size(); ++i)
    r.push_back({std::move(LTextes[i]), static_cast<int32_t>(i) + LDecalage});
  return r;
}

void TVnCustomSkinListe::FiltrerLignes(TObject* ASender, const std::string& AText, const TSearchResults& AResults)
{
  FLignesFiltrees.Vider();
  if (FListe->NombreLignesSelectionnees() > 0) {
    FListe->ViderSelection();
    NotifierSelection();
  }
  if (!AText.empty()) {
    for (int32_t i = 0; i < FListe->RowCount(); ++i)
      FLignesFiltrees.Inclure(i);
    const IPtr<IInterfaceurListe>& LInterfaceur = FListe->GetInterfaceurListe();
    TIndexComparaison_* LOrdre = LInterfaceur ? LInterfaceur->GetClassementTri() : nullptr;
    for (const TResultInfo& LResultat : AResults) {
      const int32_t b = LigneObjetRecherche(LResultat.FObject);
      FLignesFiltrees.Exclure(b);
      uint32_t LArticle = 0;
      if (!LOrdre || !FListe->ArticleDeLigne(b, LArticle, false))
        continue;
      // A cycle in a faulty table must not hang the search: a tree is never deeper than its rows.
      int32_t LGarde = FListe->RowCount();
      for (uint32_t p = LInterfaceur->GetNumeroPere(LArticle); p != 0 && LGarde-- > 0; p = LInterfaceur->GetNumeroPere(p))
        if (const int32_t LRang = LOrdre->RangDeNumero(p); LRang > 0)
          FLignesFiltrees.Exclure(LRang + FListe->FixedRows() - 1);
    }
  }
  if (FAscenseurV)
    FAscenseurV->MettreAJourVisibilite();
  if (FAscenseurH)
    FAscenseurH->MettreAJourVisibilite();
  Reorganiser();
  FListe->Invalidate();
}

void TVnCustomSkinListe::MemoriserSelectionAvantRecherche()
{
  FSelectionAvantRecherche.Vider();
  for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
    FSelectionAvantRecherche.Ajouter(static_cast<int32_t>(FListe->LigneSelectionnee(i)));
}

void TVnCustomSkinListe::RestaurerSelectionApresRecherche()
{
  if (FListe->NombreLignesSelectionnees() == 0) {
    for (int32_t i = 0; i < FSelectionAvantRecherche.Count(); ++i)
      (void)FListe->SelectionnerLigne(static_cast<uint32_t>(FSelectionAvantRecherche[i]));
    NotifierSelection();
  } else
    FListe->AfficherSelection();
}

void TVnCustomSkinListe::AfficherSablier(double AMin, double AMax, double APosition)
{
  // A short collection ends before the countdown would mean anything.
  if (TickMonotoneMs() - FDebutFiltrage <= DelaiSablierMs)
    return;
  if (!FSablier) {
    FSablier = Creer<THourglass>(this);
    FSablier->SetVisible(false);
    FSablier->SetParent(this);
  }
  if (!FSablier->GetVisible()) {
    const TRect r = FListe->BoundsRect();
    const int32_t LDemi = std::min(std::min(r.Width(), r.Height()) / 4, static_cast<int32_t>(::AdapterAuDPI(60, FListe->GetCurrentPPI())));
    const TPoint c{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    FSablier->SetBounds(c.X - LDemi, c.Y - LDemi, 2 * LDemi, 2 * LDemi);
    FSablier->SetVisible(true);
    FSablier->BringToFront();
  }
  FSablier->SetTemps(FDebutFiltrage, AMin, AMax, APosition);
}

void TVnCustomSkinListe::MasquerSablier()
{
  if (!FSablier)
    return;
  FSablier->SetVisible(false);
  FSablier->Reinitialiser();
}
