#include "CommunProduits/Affichage/Liste/Panneau/RechercheLignesListe.h"

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_SmartSearch.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "Plateforme/Threads/Thread.h"

std::vector<TRechercheLignesListe::TypeCandidatRecherche> TRechercheLignesListe::CandidatsRecherche()
{
  std::vector<TypeCandidatRecherche> r;
  const int32_t LFixes = GrilleHote()->FixedRows();
  if (GrilleHote()->RowCount() == 0 || GrilleHote()->RowCount() == LFixes)
    return r;
  // A collapsed group has no text for its rows: every row must be reachable by the search.
  if (const IPtr<IInterfaceurListe>& LInterfaceur = GrilleHote()->GetInterfaceurListe();
      LInterfaceur && LInterfaceur->GetAffichageHierarchique())
    GrilleHote()->DeployerTout(true);
  std::vector<std::string> LTextes;
  FConstructionRechercheEnCours = true;
  try {
    TVarneListe::TParametresExport LParametres;
    LParametres.Delimiteur = u' ';
    LTextes = GrilleHote()->ExporterTexteDelimite(LParametres);
  } catch (...) {
    FConstructionRechercheEnCours = false;
    throw;
  }
  FConstructionRechercheEnCours = false;
  // The texts follow the grid rows, but a creation row exports no line: the texts after the
  // titles are then one place ahead of their rows.
  int32_t LPremier = LFixes, LDecalage = 0;
  if (LFixes > 0 && GrilleHote()->GetKltOptions().Contient(AvecCreation)) {
    LPremier = LFixes - 1;
    LDecalage = 1;
  }
  for (size_t i = static_cast<size_t>(std::max(0, LPremier)); i < LTextes.size(); ++i)
    r.push_back({std::move(LTextes[i]), static_cast<int32_t>(i) + LDecalage});
  return r;
}

void TRechercheLignesListe::FiltrerLignes(TObject* ASender, const std::string& AText, const TSearchResults& AResults)
{
  // The edit's late search of the text cleared at the opening: nothing is filtered, and the
  // selection the user had stays.
  if (AText.empty() && !FFiltre.Actif())
    return;
  FFiltre.Vider();
  if (GrilleHote()->NombreLignesSelectionnees() > 0) {
    GrilleHote()->ViderSelection();
    FHote->NotifierSelection();
  }
  if (!AText.empty()) {
    const IPtr<IInterfaceurListe>& LInterfaceur = GrilleHote()->GetInterfaceurListe();
    TIndexComparaison_* LOrdre = LInterfaceur ? LInterfaceur->GetClassementTri() : nullptr;
    std::vector<int32_t> LTrouvees;
    for (const TResultInfo& LResultat : AResults)
      LTrouvees.push_back(LigneObjetRecherche(LResultat.FObject));
    FFiltre.Filtrer(GrilleHote()->RowCount(), LTrouvees, [&](int32_t ALigne) {
      std::vector<int32_t> LParentes;
      uint32_t LArticle = 0;
      if (!LOrdre || !GrilleHote()->ArticleDeLigne(ALigne, LArticle, false))
        return LParentes;
      // A cycle in a faulty table must not hang the search: a tree is never deeper than its rows.
      int32_t LGarde = GrilleHote()->RowCount();
      for (uint32_t p = LInterfaceur->GetNumeroPere(LArticle); p != 0 && LGarde-- > 0; p = LInterfaceur->GetNumeroPere(p))
        if (const int32_t LRang = LOrdre->RangDeNumero(p); LRang > 0)
          LParentes.push_back(LRang + GrilleHote()->FixedRows() - 1);
      return LParentes;
    });
  }
  ReafficherApresFiltre();
}

void TRechercheLignesListe::MemoriserSelectionAvantRecherche()
{
  std::vector<int32_t> LLignes;
  for (int32_t i = 1; i <= GrilleHote()->NombreLignesSelectionnees(); ++i)
    LLignes.push_back(static_cast<int32_t>(GrilleHote()->LigneSelectionnee(i)));
  FFiltre.MemoriserSelection(LLignes);
}

void TRechercheLignesListe::RestaurerSelectionApresRecherche()
{
  if (GrilleHote()->NombreLignesSelectionnees() == 0) {
    const TypeListe<int32_t>& LAvant = FFiltre.SelectionAvantRecherche();
    for (int32_t i = 0; i < LAvant.Count(); ++i)
      (void)GrilleHote()->SelectionnerLigne(static_cast<uint32_t>(LAvant[i]));
    FHote->NotifierSelection();
  } else
    GrilleHote()->AfficherSelection();
}

void TRechercheLignesListe::AfficherSablier(double AMin, double AMax, double APosition)
{
  // A short collection ends before the countdown would mean anything.
  if (TickMonotoneMs() - FDebutFiltrage <= DelaiSablierMs)
    return;
  if (!FSablier) {
    FSablier = Creer<THourglass>(FConteneur);
    FSablier->SetVisible(false);
    FSablier->SetParent(FConteneur);
  }
  if (!FSablier->GetVisible()) {
    const TRect r = GrilleHote()->BoundsRect();
    const int32_t LDemi =
      std::min(std::min(r.Width(), r.Height()) / 4, static_cast<int32_t>(::AdapterAuDPI(60, GrilleHote()->GetCurrentPPI())));
    const TPoint c{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    FSablier->SetBounds(c.X - LDemi, c.Y - LDemi, 2 * LDemi, 2 * LDemi);
    FSablier->SetVisible(true);
    FSablier->BringToFront();
  }
  FSablier->SetTemps(FDebutFiltrage, AMin, AMax, APosition);
}

void TRechercheLignesListe::MasquerSablier()
{
  if (!FSablier)
    return;
  FSablier->SetVisible(false);
  FSablier->Reinitialiser();
}

// ---- The search edit: its box, its opening and its closing -------------------------------------

bool TRechercheLignesListe::RechercheAffichee() const { return FPanneauRecherche && FPanneauRecherche->GetVisible(); }

void TRechercheLignesListe::DebutCollecteTextes() { SetDebutFiltrage(TickMonotoneMs()); }

bool TRechercheLignesListe::LigneMasqueeParRecherche(int32_t ALigneDonnees)
{
  return FFiltre.Masque(ALigneDonnees + GrilleHote()->FixedRows() - 1);
}

bool TRechercheLignesListe::PreparerRecherche()
{
  std::vector<TypeCandidatRecherche> LCandidats = CandidatsRecherche();
  if (LCandidats.empty())
    return false;
  if (!FPanneauRecherche) {
    // The edit is a control of the entry module: without its factory there is no search box.
    const IPtr<IInstanciateurListeSmartSearch> LFabrique = TServiceInscrit<IInstanciateurListeSmartSearch>::Courant();
    if (!LFabrique)
      return false;
    FPanneauRecherche = Creer<TVnSkinPanel>(FConteneur);
    FPanneauRecherche->SetVisible(false);
    FPanneauRecherche->SetParent(FConteneur);
    FPanneauRecherche->SetColor(CouleurCadreSaisie());
    FRecherche = LFabrique->CreerListeSmartSearch(FPanneauRecherche);
    TWinControl* LEdit = FRecherche->Controle();
    LEdit->Margins().Definir(1, 1, 0, 1);
    LEdit->SetAlignWithMargins(true);
    FRecherche->SetAcceptDropDown(false);
    FRecherche->SetTexteIndicatif(VnSkinListe_RS_HintRechercher.Texte());
    FRecherche->SetMinSearchLength(1);
    FRecherche->SetAlwaysShowButton(true);
    LEdit->SetParent(FPanneauRecherche);
    LEdit->SetAlign(alClient);
    FRecherche->SetOnItemSelected(TNotifyEvent(this, &TRechercheLignesListe::SurRechercheChoisie));
    FRecherche->SetOnButtonUp(TNotifyEvent(this, &TRechercheLignesListe::SurBoutonRecherche));
    FRecherche->SetOnKeyPress(TKeyPressEvent(this, &TRechercheLignesListe::SurToucheRecherche));
    FRecherche->SetOnKillFocus(TNotifyEvent(this, &TRechercheLignesListe::SurSortieRecherche));
  }
  FFiltre.Vider();
  TWinControl* LEdit = FRecherche->Controle();
  TFont LPolice = LEdit->GetFont();
  LPolice.SetSize(GrilleHote()->GetCanvas().Font().GetSize());
  LEdit->SetFont(LPolice);

  // Wide enough for the grey hint and the button, never wider than the list.
  const int32_t LHauteurEdit = LEdit->GetHeight();
  const int32_t LLargeurTexte = GrilleHote()->GetCanvas().TextWidth(VnSkinListe_RS_HintRechercher.Texte());
  const int32_t LLargeur = std::min(FConteneur->GetWidth() - LHauteurEdit, LLargeurTexte + 2 * FRecherche->MargeTexte() + 3 * LHauteurEdit);
  FPanneauRecherche->SetWidth(std::max(0, LLargeur));
  // The edit fills the box: its width with its margins is the box's.
  TSizeConstraints LLimites = FPanneauRecherche->GetConstraints();
  LLimites.MaxWidth = std::max(0, LLargeur);
  FPanneauRecherche->SetConstraints(LLimites);
  FRecherche->SetMaxResults(GrilleHote()->RowCount());
  PlacerRecherche();

  MemoriserSelectionAvantRecherche();

  // Detached while the candidates change: clearing the text must not filter the rows.
  FRecherche->SetOnSearchDone({});
  FRecherche->DebutMiseAJour();
  FRecherche->ViderElements();
  FRecherche->SetTexte("");
  for (const TypeCandidatRecherche& c : LCandidats)
    FRecherche->AjouterElement(c.Texte, ObjetLigneRecherche(c.Ligne));
  FRecherche->FinMiseAJour();
  FRecherche->SetOnSearchDone(TRechercheTermineeEvent(this, &TRechercheLignesListe::FiltrerLignes));
  return true;
}

void TRechercheLignesListe::PlacerRecherche()
{
  if (!FPanneauRecherche || !FHote->AscenseurV())
    return;
  TWinControl* LEdit = FRecherche->Controle();
  const int32_t LDroite = FHote->AscenseurV()->BoundsRect().Right;
  const int32_t LGauche = std::max(0, LDroite - FPanneauRecherche->GetConstraints().MaxWidth);
  const int32_t LHauteur = LEdit->GetHeight() + LEdit->Margins().GetTop() + LEdit->Margins().GetBottom();
  FPanneauRecherche->SetBounds(LGauche, 0, LDroite - LGauche, LHauteur);
}

void TRechercheLignesListe::OuvrirRecherche()
{
  if (!PreparerRecherche())
    return;
  FPanneauRecherche->SetVisible(true);
  PlacerRecherche();
  FPanneauRecherche->BringToFront();
  // The bar's commands would act on rows the filter may hide.
  if (FHote->AscenseurV())
    FHote->AscenseurV()->SauverEtDesactiverBoutons();
  GrilleHote()->Invalidate();
  (void)DonnerFocusSiPossible(FRecherche->Controle());
}

void TRechercheLignesListe::FermerRecherche(bool ARestaurer)
{
  // The edit loses the focus while the list goes: nothing is left to give back.
  if (!EstRechercheActive() || FArretee)
    return;
  // Hidden first: the edit losing the focus meanwhile finds the search closed.
  FPanneauRecherche->SetVisible(false);
  FRecherche->SetOnSearchDone({});
  // The filter goes before the selection comes back: a row it hides could not be selected.
  FFiltre.Vider();
  if (ARestaurer)
    RestaurerSelectionApresRecherche();
  if (FHote->AscenseurV())
    FHote->AscenseurV()->RestaurerBoutons();
  (void)DonnerFocusSiPossible(GrilleHote());
  FHote->MettreAJourEtatBoutons();
  ReafficherApresFiltre();
}

void TRechercheLignesListe::RelancerRecherche()
{
  if (!EstRechercheActive())
    return;
  const std::string LTexte = FRecherche->GetTexte();
  const int LCurseur = FRecherche->GetCurseur();
  const bool LOuvert = FHote->DebutMiseAJour();
  FFiltre.Vider();
  (void)PreparerRecherche();
  // Writing the text back runs the search over the new candidates.
  FRecherche->SetTexte(LTexte);
  FRecherche->SetCurseur(LCurseur);
  // A bracket the caller opened stays the caller's to close.
  if (LOuvert)
    FHote->FinMiseAJour();
}

bool TRechercheLignesListe::FermerSiTexteVide()
{
  if (!EstRechercheActive() || !FRecherche->GetTexte().empty())
    return false;
  FermerRecherche(true);
  return true;
}

void TRechercheLignesListe::ToucheRecherche(WPARAM AKey)
{
  if (AKey == VK_ESCAPE)
    FermerRecherche(true);
}

void TRechercheLignesListe::SurRechercheChoisie(TObject*)
{
  TObject* LObjet = FRecherche ? FRecherche->GetSelectedObject() : nullptr;
  if (!LObjet)
    return;
  const int32_t LLigne = LigneObjetRecherche(LObjet);
  if (LLigne < GrilleHote()->FixedRows() || LLigne >= GrilleHote()->RowCount())
    return;
  GrilleHote()->SetTopRow(LLigne);
  // Refused rows (requests, grouping rows) are only scrolled to.
  GrilleHote()->SelectionnerLigneSeule(TListCoord::Create(std::min(1, GrilleHote()->ColCount() - 1), LLigne));
}

void TRechercheLignesListe::SurBoutonRecherche(TObject*) { FermerRecherche(true); }

void TRechercheLignesListe::SurToucheRecherche(TObject*, char16_t& AKey)
{
  if (AKey == u'\x1B')
    FermerRecherche(true);
}

void TRechercheLignesListe::SurSortieRecherche(TObject*)
{
  if (EstRechercheActive() && FRecherche->GetTexte().empty() && !GrilleHote()->Focused())
    FermerRecherche(true);
}

void TRechercheLignesListe::ReafficherApresFiltre()
{
  if (FHote->AscenseurV())
    FHote->AscenseurV()->MettreAJourVisibilite();
  if (FHote->AscenseurH())
    FHote->AscenseurH()->MettreAJourVisibilite();
  FHote->Reorganiser();
  GrilleHote()->Invalidate();
}
