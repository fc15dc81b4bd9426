/*
 * Passes what the grid reports on to event handlers that the screens assign. Each method tests its
 * event first, then calls it with the sender stored by LierEmetteur, so the sender must be linked
 * before the grid starts notifying. Requests come back as a boolean, while other answers travel
 * through reference parameters. Nothing is cached between calls, so assigning or clearing a
 * handler takes effect at the next notification.
 */
#include "CommunProduits/Affichage/Liste/Panneau/RelaisEvenementsListe.h"

bool TRelaisEvenementsListe::RequeteSelection(const TListCoord& ACellule)
{
  // With no handler the request is granted, and the short circuit keeps an empty delegate from
  // being called. Only a handler that returns false refuses.
  return !SurRequeteSelection || SurRequeteSelection(FEmetteur, ACellule);
}

bool TRelaisEvenementsListe::RequeteModification(const TListCoord& ACellule)
{
  return !SurRequeteModification || SurRequeteModification(FEmetteur, ACellule);
}

bool TRelaisEvenementsListe::RequeteSuppression(const TListCoord& ACellule)
{
  return !SurRequeteSuppression || SurRequeteSuppression(FEmetteur, ACellule);
}

bool TRelaisEvenementsListe::RequeteDeplacement(const TListCoord& ACellule)
{
  return !SurRequeteDeplacement || SurRequeteDeplacement(FEmetteur, ACellule);
}

void TRelaisEvenementsListe::AutoriserChangerTailleColonne(int32_t ACol, bool& AAutorise)
{
  // Without a handler AAutorise keeps the value the caller gave it, so the caller must set it
  // beforehand.
  if (SurAutoriserChangerTailleColonne)
    SurAutoriserChangerTailleColonne(FEmetteur, ACol, AAutorise);
}

// The default is the reverse of the requests above: without a handler the answer is false.
bool TRelaisEvenementsListe::DoCreation() { return SurCreation && SurCreation(FEmetteur); }

void TRelaisEvenementsListe::DoModification()
{
  if (SurModification)
    SurModification(FEmetteur);
}

void TRelaisEvenementsListe::DoSauverPointeurs()
{
  if (SurSauverPointeurs)
    SurSauverPointeurs(FEmetteur);
}

void TRelaisEvenementsListe::DoAccederAuPremier(const TListCoord& ACellule)
{
  // The event type returns a boolean, but this notification has no result to give, so the
  // handler's answer is dropped.
  if (SurAccederAuPremier)
    (void)SurAccederAuPremier(FEmetteur, ACellule);
}

void TRelaisEvenementsListe::DoRestaurerPointeurs()
{
  if (SurRestaurerPointeurs)
    SurRestaurerPointeurs(FEmetteur);
}

void TRelaisEvenementsListe::DessinerCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat)
{
  if (!OnDrawCell)
    return;
  // The event takes a modifiable rectangle while the grid lends a constant one. The copy lets a
  // handler alter it without the change reaching the caller.
  TRect LRect = ARect;
  OnDrawCell(FEmetteur, ACol, ARow, LRect, AEtat);
}

void TRelaisEvenementsListe::DoRowCountChanging()
{
  if (OnRowCountChanging)
    OnRowCountChanging(FEmetteur);
}

void TRelaisEvenementsListe::DoPreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau)
{
  if (OnPreTopLeftChanged)
    OnPreTopLeftChanged(FEmetteur, AAncien, ANouveau);
}

void TRelaisEvenementsListe::DoRowMoved(int32_t ADe, int32_t AVers)
{
  if (OnRowMoved)
    OnRowMoved(FEmetteur, ADe, AVers);
}

std::string TRelaisEvenementsListe::DoDragTitle(int32_t ACol, int32_t ARow)
{
  return OnDragTitle ? OnDragTitle(FEmetteur, ACol, ARow) : std::string();
}

void TRelaisEvenementsListe::DoSelectCustomRect(int32_t ACol, int32_t ARow, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape,
                                                TRect& ARect)
{
  // This event type names a TVnCustomSkinListe as its sender, hence the second stored pointer.
  // ARect is the caller's own, so a handler's changes come back to it.
  if (OnSelectCustomRect)
    OnSelectCustomRect(FEmetteurListe, ACol, ARow, AGenre, AEtape, ARect);
}

void TRelaisEvenementsListe::DoSelectKind(int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre)
{
  if (OnSelectKind)
    OnSelectKind(FEmetteurListe, ACol, ARow, AGenre);
}

void TRelaisEvenementsListe::DoAvancerSur(const TListCoord& ACellule)
{
  if (SurAvancer)
    (void)SurAvancer(FEmetteur, ACellule);
}

bool TRelaisEvenementsListe::DoParseur(const std::string& ATexte, int32_t& ALigne)
{
  if (!SurParseur)
    return false;
  // True means that a handler answered, not that a row was found: ALigne can be negative with a
  // true result.
  ALigne = SurParseur(FEmetteur, ATexte);
  return true;
}

void TRelaisEvenementsListe::DoEditCustomRect(int32_t ACol, int32_t ARow, TRect& ARect)
{
  if (OnEditCustomRect)
    OnEditCustomRect(FEmetteur, ACol, ARow, ARect);
}

bool TRelaisEvenementsListe::DoHintTitre(int32_t ACol, int32_t ARow, std::string& AHint)
{
  if (!OnHintTitre)
    return false;
  AHint = OnHintTitre(FEmetteur, ACol, ARow);
  return true;
}

bool TRelaisEvenementsListe::DoAccederHint(int32_t AColonne, int32_t ALigne, const std::string& ANomColonne, int32_t& ALargeurSup,
                                           std::string& AHint)
{
  if (!SurAccederHint)
    return false;
  AHint = SurAccederHint(FEmetteur, AColonne, ALigne, ANomColonne, ALargeurSup);
  return true;
}

bool TRelaisEvenementsListe::DoForcerHint(int32_t ALigne, const std::string& ANomColonne, bool& AForcer)
{
  if (!SurForcerHint)
    return false;
  // Two booleans are at play: the result says a handler exists, AForcer carries its answer. A
  // handler that declines gives true with AForcer false.
  AForcer = SurForcerHint(FEmetteur, ALigne, ANomColonne);
  return true;
}

bool TRelaisEvenementsListe::DoBoutonCumulHint(uint32_t AArticle, TypeBoutonCumul AGenre, std::string& AHint)
{
  if (!OnBoutonCumulHint)
    return false;
  AHint = OnBoutonCumulHint(AArticle, AGenre);
  return true;
}

void TRelaisEvenementsListe::DoIndexationLigne(int32_t ACol, int32_t ARow, TypeIndexation& AType, std::string& ATexte)
{
  if (OnIndexationLigne)
    OnIndexationLigne(FEmetteur, ACol, ARow, AType, ATexte);
}
