/*
 * Lets the user pick one entry, or several, from a set of labels with their hints and images. Each
 * call builds a content from the labels and a form around it, declares a single column as wide as
 * the content needs, runs the choice and frees both. The column must be declared before the choice
 * starts. The single choice also hands back a rectangle for placing a following pop-up, while the
 * multiple choice hands back the modal result.
 */
#include "CommunProduits/Affichage/Selections/SaisieStd.h"

#include <memory>

#include "CommunProduits/Affichage/Selections/ContenuSelecEnum.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
// The form goes before its content: the list it holds still knows the content while it closes.
struct TFicheEtContenu
{
  std::unique_ptr<TContenuSelecEnum> Contenu;
  TVnSelec* Fiche = nullptr;
  // A destructor's body runs before its members are destroyed, so the form is freed while Contenu
  // still exists. This also holds when an exception leaves the calling function.
  ~TFicheEtContenu()
  {
    if (Fiche)
      Fiche->Free();
  }
};

// The top-left corner of the main form's monitor (of the primary monitor without a main form).
TPoint CoinMoniteurPrincipal()
{
  TCustomForm* LPrincipale = Application ? Application->GetMainForm() : nullptr;
  if (LPrincipale) {
    const TMoniteur LMoniteur = MoniteurDeRect(LPrincipale->BoundsRect());
    return {LMoniteur.Limites.Left, LMoniteur.Limites.Top};
  }
  for (const TMoniteur& LMoniteur : Moniteurs())
    if (LMoniteur.Principal)
      return {LMoniteur.Limites.Left, LMoniteur.Limites.Top};
  return {0, 0};
}
}  // namespace

// ARectProtege is a copy here, so the rectangle computed by the call below is dropped and the
// caller's own stays unchanged.
int32_t TSaisieStd::SaisirEnumeration(const std::string& ATitre, const std::vector<std::string>& ALabels,
                                      const std::vector<std::string>& AHints, const std::vector<TGraphic*>& AGraphics,
                                      const std::vector<TypeInfoChar>& AGlyvoFonts, int32_t ADefaut, int32_t AAnnulation,
                                      const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe, TRect ARectProtege,
                                      TControl* AControleParallele)
{
  return SaisirEnumerationAvecRetourPosition(ATitre, ALabels, AHints, AGraphics, AGlyvoFonts, ADefaut, AAnnulation, AOptionsFiche,
                                             AOptionsListe, ARectProtege, AControleParallele);
}

int32_t TSaisieStd::SaisirEnumerationAvecRetourPosition(const std::string& ATitre, const std::vector<std::string>& ALabels,
                                                        const std::vector<std::string>& AHints, const std::vector<TGraphic*>& AGraphics,
                                                        const std::vector<TypeInfoChar>& AGlyvoFonts, int32_t ADefaut, int32_t AAnnulation,
                                                        const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe,
                                                        TRect& ARectProtege, TControl* AControleParallele)
{
  TFicheEtContenu L;
  L.Contenu = std::make_unique<TContenuSelecEnum>(ALabels, AHints, AGraphics, AGlyvoFonts, std::string());
  L.Fiche = Creer<TVnSelec>(ATitre, ARectProtege);
  if (AControleParallele)
    L.Fiche->DefinirControleParallele(AControleParallele, alTop, true);
  // The list makes no column of its own: the labels' column is declared before the simple
  // installer, which keeps it.
  TListeSelec* LListe = L.Fiche->Liste();
  const int32_t LLargeur = L.Contenu->LargeurNecessaire(LListe);
  LListe->DefinirColonnes({0}, {LLargeur});
  // The content is freed here, never by the form.
  TypeOptionsSelec LOptions = AOptionsFiche;
  LOptions.Exclure(cSelecDetruireContenu);
  const int32_t LChoix =
    L.Fiche->ChoisirLigne(L.Contenu.get(), L.Contenu->NombreLabels(), ADefaut, AAnnulation, LOptions, AOptionsListe, LLargeur);
  // A later pop-up placed at (right + 5, bottom + 5) opens on this one's corner.
  const TPoint LCoin = CoinMoniteurPrincipal();
  // Read after the choice, while the form still exists, so it follows a form the user has moved.
  // Example: a form at left 400, top 300 gives right 395 and bottom 295, and adding 5 to each
  // leads back to 400, 300.
  ARectProtege = TRect{LCoin.X, LCoin.Y, L.Fiche->GetLeft() - 5, L.Fiche->GetTop() - 5};
  return LChoix;
}

TypeLignesSelec TSaisieStd::SaisirEnumerationsAvecRetourModalResult(
  const std::string& ATitre, const std::vector<std::string>& ALabels, const std::vector<std::string>& AHints,
  const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AGlyvoFonts, const TypeLignesSelec& ASelection,
  const TRect& ARectProtege, const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe,
  const std::string& ATitreCol, TControl* AControleParallele, TModalResult& AModalResult)
{
  TFicheEtContenu L;
  L.Contenu = std::make_unique<TContenuSelecEnum>(ALabels, AHints, AGraphics, AGlyvoFonts, ATitreCol);
  L.Fiche = Creer<TVnSelec>(ATitre, ARectProtege);
  TListeSelec* LListe = L.Fiche->Liste();
  // A column title needs a fixed row to be drawn in; with an empty title the list starts directly
  // with the labels.
  if (!ATitreCol.empty())
    LListe->SetNombreLignesFixes(1);
  LListe->DefinirColonnes({0}, {L.Contenu->LargeurNecessaire(LListe)});
  // Comes after the column is declared, so that the ideal width takes it into account.
  LListe->SetWidth(LListe->GetLargeurIdeale());
  if (AControleParallele)
    L.Fiche->DefinirControleParallele(AControleParallele, alTop, true);
  TypeOptionsSelec LOptions = AOptionsFiche;
  // Removed even if the caller set it: a form that destroyed the content would leave
  // TFicheEtContenu to free it a second time.
  LOptions.Exclure(cSelecDetruireContenu);
  TypeOptionsListeSelec LOptionsListe = AOptionsListe;
  // Multiple selection is forced whatever options the caller passed, and on a copy, so the
  // caller's set is not changed.
  LOptionsListe.Inclure(cSelecAvecMultiSelection);
  int32_t LModal = 0;
  TypeLignesSelec LChoix = L.Fiche->ChoisirLignes(L.Contenu.get(), L.Contenu->NombreLabels(), ASelection, LOptions, LOptionsListe, LModal);
  AModalResult = LModal;
  return LChoix;
}
