/*
 * Builds the messages of refused print runs, turns printing exceptions into warnings for the user,
 * and restores a borrowed font. Traiter recognises exceptions by their dynamic type, so the order
 * of its tests matters.
 */
#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

namespace
{
// With no reasons, or only empty ones, the message is just the first line.
std::string MessageSourcesIncompatibles(const std::vector<std::string>& ARaisonsRefus)
{
  std::string LMessage = ChainesImpression_RS_AucuneDonneeAImprimer.Texte();
  for (const std::string& LRaison : ARaisonsRefus)
    if (!LRaison.empty())
      LMessage += "\r\n" + LRaison;
  return LMessage;
}
}  // namespace

EExceptionImpressionToutesSourcesIncompatibles::EExceptionImpressionToutesSourcesIncompatibles(
  const std::vector<std::string>& ARaisonsRefus)
    : EExceptionImpressionAnnoncee(MessageSourcesIncompatibles(ARaisonsRefus))
{}

bool TExceptionImpression::Traiter(const std::exception& E)
{
  try {
    if (dynamic_cast<const EExceptionImpressionInterruption*>(&E))
      return true;
    if (const auto* LAucune = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
      (void)AfficherAvertissementAvecTitre(LAucune->Message, "");
      return true;
    }
    // This class and EExceptionImpressionErreur derive from EExceptionImpressionAnnoncee, so both
    // must be tested before it. Otherwise the first would lose its own title and lead text, and
    // the second would be shown to the user twice.
    if (const auto* LEspace = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
      std::string LTexte = ChainesImpression_RS_EspaceRestreint.Texte();
      if (!LEspace->Message.empty())
        LTexte += "\r\n" + LEspace->Message;
      (void)AfficherAvertissementAvecTitre(LTexte, ChainesImpression_RS_ImpressionImpossible.Texte());
      return true;
    }
    if (dynamic_cast<const EExceptionImpressionErreur*>(&E))
      return true;
    if (const auto* LAnnoncee = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
      (void)AfficherAvertissementAvecTitre(LAnnoncee->Message, "");
      return true;
    }
    // Not a printing exception known here: the caller rethrows it.
    return false;
  } catch (...) {
    // A message box that fails must not hide the printing failure: it was meant for the user.
    return true;
  }
}

// A null font is accepted and makes the guard do nothing. Otherwise the font must outlive the
// guard, which keeps only a pointer to it and writes to it on destruction.
TFontSauvegarde::TFontSauvegarde(TFont* AFont) : FFontSauvegarde(std::make_unique<TFont>()), FFontReference(AFont)
{
  if (FFontReference) {
    FFontSauvegarde->SetPixelsPerInch(FFontReference->GetPixelsPerInch());
    FFontSauvegarde->Assign(*FFontReference);
  }
}

TFontSauvegarde::~TFontSauvegarde()
{
  if (FFontReference)
    FFontReference->Assign(*FFontSauvegarde);
}
