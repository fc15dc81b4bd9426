// Sorting through the two cursors: the sort menu of a title click and the application of a
// cursor, which asks the data interface to sort again and keeps, across the new order, what the
// user sees attached to the articles: the selection, the rows the search hides and the heights
// a screen gave to rows.

#include <optional>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/Panneau/HauteursParArticle.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

// ---- The sort menu ---------------------------------------------------------------------------------

void TVnCustomSkinListe::ClicMenuTri(TObject* ASender)
{
  const TComponent* LElement = dynamic_cast<const TComponent*>(ASender);
  const std::optional<TMenuTriListe::TypeItem> LItem = LElement ? TMenuTriListe::LireTag(LElement->GetTag()) : std::nullopt;
  if (!LItem)
    return;
  const int32_t c = FMenuTri.Colonne();
  // A title whose name no column has leaves -1: nothing to sort on.
  if (c < 1)
    return;
  TCurseurTri* LCurseur = GetCurseurTri(LItem->Curseur);
  TCurseurTri* LAutre = GetCurseurTri(LItem->Curseur == 1 ? 2 : 1);
  if (!LCurseur || !LAutre)
    return;
  switch (TMenuTriListe::Action(c, *LItem, LCurseur->GetNumeroColonne(), LCurseur->GetSensTri(), LAutre->GetNumeroColonne())) {
    case TMenuTriListe::aRien: return;
    case TMenuTriListe::aEchangerEtTrier:
      // The two sorts exchange their columns; the other keeps its direction.
      LAutre->DefinirColonneEtSens(LCurseur->GetNumeroColonne(), LAutre->GetSensTri());
      LAutre->SetInversionPopup(true);
      break;
    case TMenuTriListe::aTrier: break;
  }
  TrierSurCurseur(LCurseur, c, LItem->Sens);
}

// ---- Applying a cursor -------------------------------------------------------------------------------

void TVnCustomSkinListe::TrierSurCurseur(TCurseurTri* ACurseur, int32_t ANumeroColonne, int8_t ASens)
{
  if (!ACurseur)
    return;
  ACurseur->DefinirColonneEtSens(ANumeroColonne, ASens);
  if (NombreTris() == 0)
    return;
  const size_t k = ACurseur->NumeroTri() == 2 ? 1 : 0;

  FListe->ViderCellulesColonne();
  const IPtr<IInterfaceurListe> LDonnees = FListe->GetInterfaceurListe();
  TIndexComparaison_* LOrdre = LDonnees ? LDonnees->GetClassementTri() : nullptr;
  const bool LModeCellules = FListe->GetOptions().Contient(goCellSelect);

  // What the user sees, by article, before the new order.
  bool LMemoireCopiee = false;
  std::vector<uint32_t> LArticlesSelection;
  TypeEnsemble<uint32_t> LSelectionAvant;
  if (LDonnees && LOrdre) {
    FListe->MemoriserSelection();
    FListe->ArticlesSelection().PourChaque([&](int32_t, uint32_t AArticle) { LArticlesSelection.push_back(AArticle); });
    LMemoireCopiee = true;
    // The rows are found again from the articles alone; cells need their row keys.
    if (!LModeCellules)
      FListe->ArticlesSelection().Clear();
    LSelectionAvant = FListe->Selection();
  }

  // Read before the interface is told: it may sort at once, and rows would then name other
  // articles.
  const bool LRecherche = FiltreRecherche().Actif();
  TFiltreLignesRecherche::TypeMemoireTri LMasques;
  THauteursParArticle LHauteurs;
  const int32_t LFixes = FListe->FixedRows();
  if (LOrdre) {
    if (LRecherche)
      LMasques = FiltreRecherche().MemoriserParArticles(LFixes, [LOrdre](int32_t ARang) { return LOrdre->NumeroAuRang(ARang); });
    if (LOrdre->Nombre() == FListe->RowCount() - LFixes)
      LHauteurs.Memoriser(FListe->RowHeights(), FListe->RowCount(), LFixes,
                          [LOrdre](int32_t ARang) { return LOrdre->NumeroAuRang(ARang); });
  }

  if (LDonnees) {
    TypeSensTri LSensTri = LDonnees->GetSensTri();
    LSensTri[k] = ASens < 0 ? -1 : 1;
    LDonnees->SetSensTri(LSensTri);
    // A screen that sorts by itself, or a stored arrangement being put back, keeps the columns.
    if (!SurTrierColonnes && !FRestaurationTrisEnCours) {
      TypeColonnesTri LColonnes = LDonnees->GetColonnesTri();
      LColonnes[k] = ANumeroColonne;
      // After the menu exchanged the two columns, the other sort must not keep this column too:
      // it takes the one its cursor now holds.
      if (TCurseurTri* LAutre = FCurseursTri[1 - k]; LAutre && NombreTris() == 2 && LColonnes[1 - k] == ANumeroColonne)
        LColonnes[1 - k] = LAutre->GetNumeroColonne();
      LDonnees->SetColonnesTri(LColonnes);
    }
  }

  if (SurTrierColonnes) {
    TCurseurTri* c1 = FCurseursTri[0];
    TCurseurTri* c2 = FCurseursTri[1];
    const bool LDeux = NombreTris() == 2 && c1 && c2;
    if (LDeux && (c1->GetInversionPopup() || c2->GetInversionPopup()))
      SurTrierColonnes(this, TriChange1 | TriChange2);
    else
      SurTrierColonnes(this, ACurseur->NumeroTri() == 2 ? TriChange2 : TriChange1);
  }

  // The handler may have bound another table: the order is asked again.
  LOrdre = FListe->GetInterfaceurListe() ? FListe->GetInterfaceurListe()->GetClassementTri() : nullptr;
  if (LOrdre) {
    if (LMemoireCopiee && FListe->Selection() == LSelectionAvant)
      FListe->RestaurerSelection(std::span<const uint32_t>(LArticlesSelection));
    if (LRecherche)
      FiltreRecherche().RestaurerParArticles(LMasques, LFixes, [LOrdre](uint32_t AArticle) { return LOrdre->RangDeNumero(AArticle); });
    if (!LHauteurs.Vide() && LOrdre->Nombre() == FListe->RowCount() - LFixes) {
      FListe->DebutMiseAJourGrille();
      try {
        for (const auto& [LLigne, LHauteur] :
             LHauteurs.LignesApresTri(LFixes, [LOrdre](uint32_t AArticle) { return LOrdre->RangDeNumero(AArticle); }))
          FListe->SetRowHeights(LLigne, LHauteur);
      } catch (...) {
        FListe->FinMiseAJourGrille();
        throw;
      }
      FListe->FinMiseAJourGrille();
    } else
      Reorganiser();
  } else {
    // Without a display table the rows are the screen's: the search runs again over them.
    RelancerRecherche();
  }

  if (LModeCellules)
    FListe->AfficherCelluleSelectionnee();
  else
    FListe->AfficherSelection();
  Invalidate();
}
