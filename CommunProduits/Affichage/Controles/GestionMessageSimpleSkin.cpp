/*
 * Turns a message request into a box on the screen and gives back the modal result of the button
 * pressed. The kind of message picks the class of box, and the foremost form or the application
 * owns it. A request with a control wraps that control, while the others show text with check
 * boxes. Awaited boxes are freed here once the result is read. A box not awaited outlives the
 * call, so a borrowed control may have to be handed back later, by an object that the box owns.
 */
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"

namespace
{
constexpr const char* PoliceMoyenneSkin = "Arial";
constexpr int TaillePoliceMoyenneSkin = 9;

// Stands in for the button pressed when a message is not to be shown, so that callers test modal
// results in both cases.
int32_t ResultatParDefaut(TypeGenreMessage AGenre) { return AGenre == gmAvertissement || AGenre == gmMrFiche ? mrOk : mrYes; }

bool GenreInformation(TypeGenreMessage AGenre) { return AGenre == gmInformation || AGenre == gmAvertissement; }

TComponent* ProprietaireDesBoites()
{
  if (TCustomForm* LFiche = FichePremierPlan(nullptr))
    return LFiche;
  return Application;
}

// Gives a control back its alignment and parent when the box that borrowed it closes: a queued
// box not awaited shows the control after the call has returned, and frees itself on closing.
class TRestitutionControle : public TComponent
{
  VN_CLASSE(TRestitutionControle, TComponent)
public:
  TRestitutionControle(TVnCustomBoiteDeDialogue* ABoite, TControl* AControle, TAlign AAlign, TWinControl* AParent)
      : TComponent(ABoite), FControle(AControle), FAlign(AAlign), FParent(AParent)
  {
    // Takes the box's OnClose for itself, replacing a handler set earlier. The box owns this
    // object, so the handler lives as long as the box; the control and its former parent must
    // still exist when it closes.
    ABoite->OnClose = TCloseEvent(this, &TRestitutionControle::SurFermeture);
  }

private:
  void SurFermeture(TObject*, TCloseAction&)
  {
    // Parent first, so that the alignment is applied within the old parent and not within the
    // closing box.
    FControle->SetParent(FParent);
    FControle->SetAlign(FAlign);
  }
  TControl* FControle;
  TAlign FAlign;
  TWinControl* FParent;
};

void AppliquerEmpilement(TObject* ABoite, TypeEmpilement AEmpilement)
{
  if (AEmpilement != emNonEmpile && AEmpilement != emEmpile)
    return;
  if (auto* LEmpilable = dynamic_cast<IGestionEmpilable*>(ABoite))
    LEmpilable->SetEmpilable(AEmpilement == emEmpile);
}

// Steps shared by the boxes with check boxes: width, title, text, show, result.
template <class B>
int32_t AfficherBoiteNCheck(B* ABoite, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, bool AAjusterLargeur,
                            bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions, uint32_t ADelai)
{
  // Holds the box for the length of the call when it is awaited, even if a step throws. Otherwise
  // it holds nothing, since the box is still in use after the return.
  TObjetPossede<B> LPossession(AAttendre ? ABoite : nullptr);
  AppliquerEmpilement(ABoite, AEmpilement);
  if (AAjusterLargeur)
    ABoite->FixerTaille(LargeurAjusteeMessage(ABoite->Canvas(), ATexte, ATitre), ABoite->TailleCorps().cy);
  // Boxes of the other kinds were given their title when they were created.
  if (AGenre == gmInformation || AGenre == gmConfirmation || AGenre == gmAvertissement)
    ABoite->SetTitreMessage(ATitre);
  if (AOptions.Contient(omHtml))
    ABoite->SetDisplayHTML(true);
  ABoite->SetTexteMessage(ATexte);
  if (ADelai > 0)
    if (auto* LDelai = dynamic_cast<IDelai*>(ABoite))
      LDelai->SetDelai(ADelai);
  ABoite->Afficher(AAttendre);
  return TVnCustomBoiteDeDialogue::ResultatDuBouton(ABoite->BoutonEnfonce());
}
}  // namespace

TVnBDBoutons BoutonsDialogueEnsemble(const TypeBoutonsMessage& ABoutons)
{
  TVnBDBoutons LBoutons;
  for (TVnBDBouton b : BoutonsDialogue(ABoutons))
    LBoutons.Inclure(b);
  return LBoutons;
}

int LargeurAjusteeMessage(TCanvas& ACanvas, const std::string& ATexte, const std::string& ATitre)
{
  // The canvas is the caller's, so its font is copied here and put back before the return.
  const TFont LAvant = ACanvas.Font();
  TFont LPolice = ACanvas.Font();
  LPolice.SetName(PoliceMoyenneSkin);
  LPolice.SetSize(TaillePoliceMoyenneSkin);
  LPolice.SetStyle({});
  ACanvas.Font() = LPolice;
  // Starting from the minimum gives the floor: a widest line of 200 yields 230, so 300 is kept,
  // while one of 400 yields 430.
  int LLargeur = LargeurMinimaleMessageAjuste;
  std::string LTexte;
  // Reduces CR LF and a lone CR to LF, so "a\r\nb\rc" is measured as three lines.
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '\r') {
      LTexte += '\n';
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n')
        ++i;
    } else {
      LTexte += ATexte[i];
    }
  }
  size_t LDebut = 0;
  // Equality lets an empty text or an empty last line take its turn. When no LF is left, LFin is
  // the size and LDebut goes one past it, which ends the loop.
  while (LDebut <= LTexte.size()) {
    const size_t LFin = std::min(LTexte.find('\n', LDebut), LTexte.size());
    LLargeur = std::max(LLargeur, ACanvas.TextWidth(std::string_view(LTexte).substr(LDebut, LFin - LDebut)) + MargeLigneMessageAjuste);
    LDebut = LFin + 1;
  }
  LPolice.SetStyle({fsBold});
  ACanvas.Font() = LPolice;
  LLargeur = std::max(LLargeur, ACanvas.TextWidth(ATitre) + MargeLigneMessageAjuste);
  ACanvas.Font() = LAvant;
  return LLargeur;
}

int32_t TGestionMessageSimpleSkin::Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                                            TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre,
                                            TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  if (!AAfficher)
    return ResultatParDefaut(AGenre);
  const TVnBDBoutons LBoutons = BoutonsDialogueEnsemble(ABoutons);
  TComponent* LProprietaire = ProprietaireDesBoites();

  if (AControle) {
    // Noted before the box is created, because the box takes the control over.
    const TAlign LAlign = AControle->GetAlign();
    TWinControl* LParent = AControle->GetParent();
    TVnCustomBoiteDeDialogue* LBoite = nullptr;
    auto Restituer = [&] {
      AControle->SetParent(LParent);
      AControle->SetAlign(LAlign);
    };
    try {
      if (GenreInformation(AGenre))
        LBoite = Creer<TVnInformation>(LProprietaire, AControle);
      else if (AGenre == gmConfirmation)
        LBoite = Creer<TVnConfirmation>(LProprietaire, LBoutons, AControle);
      else if (AGenre == gmMrFiche)
        LBoite = Creer<TVnMrFiche>(LProprietaire, ATitre, AControle);
      else
        LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(LProprietaire, LBoutons, ATitre, AControle);
      LBoite->Afficher(AAttendre);
      const int32_t LResultat = TVnCustomBoiteDeDialogue::ResultatDuBouton(LBoite->BoutonEnfonce());
      auto* LMessage = dynamic_cast<TVnCustomMessage*>(LBoite);
      if (!AAttendre && LMessage && LMessage->LibereALaFermeture()) {
        // Still waiting to be shown: the control goes back when the box closes.
        Creer<TRestitutionControle>(LBoite, AControle, LAlign, LParent);
        return LResultat;
      }
      // Back to its parent before the box is freed, because freeing a parent window also frees the
      // controls in it.
      Restituer();
      if (AAttendre)
        LBoite->Free();
      return LResultat;
    } catch (...) {
      // A failure must not leave the control inside the box: it goes back first, and then an
      // awaited box is freed.
      Restituer();
      if (LBoite && AAttendre)
        LBoite->Free();
      throw;
    }
  }

  // An information box gets an empty set of buttons, whatever the caller asked for.
  if (GenreInformation(AGenre))
    return AfficherBoiteNCheck(Creer<TVnInformationNCheckBox>(LProprietaire, TVnBDBoutons{}), ATexte, ATitre, AGenre, AAjusterLargeur,
                               AAttendre, AEmpilement, AOptions, 0);
  if (AGenre == gmConfirmation)
    return AfficherBoiteNCheck(Creer<TVnConfirmationNCheckBox>(LProprietaire, LBoutons), ATexte, ATitre, AGenre, AAjusterLargeur, AAttendre,
                               AEmpilement, AOptions, 0);
  return AfficherBoiteNCheck(Creer<TVnSkinBoiteDeDialogueNCheckBox>(LProprietaire, LBoutons, ATitre), ATexte, ATitre, AGenre,
                             AAjusterLargeur, AAttendre, AEmpilement, AOptions, 0);
}

int32_t TGestionMessageSimpleSkin::AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai,
                                                     TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons, bool AAttendre,
                                                     TypeEmpilement AEmpilement, TypeOptionsMessage AOptions)
{
  const TVnBDBoutons LBoutons = BoutonsDialogueEnsemble(ABoutons);
  TComponent* LProprietaire = ProprietaireDesBoites();
  if (GenreInformation(AGenre))
    return AfficherBoiteNCheck(Creer<TVnInformationNCheckBoxAvecDelai>(LProprietaire, TVnBDBoutons{}), ATexte, ATitre, AGenre, false,
                               AAttendre, AEmpilement, AOptions, ADelai);
  if (AGenre == gmConfirmation)
    return AfficherBoiteNCheck(Creer<TVnConfirmationNCheckBoxAvecDelai>(LProprietaire, LBoutons), ATexte, ATitre, AGenre, false, AAttendre,
                               AEmpilement, AOptions, ADelai);
  // gmMrFiche and the remaining kinds come here, with the title given at creation.
  return AfficherBoiteNCheck(Creer<TVnSkinBoiteDeDialogueNCheckBoxAvecDelai>(LProprietaire, LBoutons, ATitre), ATexte, ATitre, AGenre,
                             false, AAttendre, AEmpilement, AOptions, ADelai);
}
