#pragma once
// The exceptions with which the report engine and its targets stop or refuse a run, the routine
// that shows the right message for each, and a guard that puts a canvas font back.
//
//   try { LRapport.Lancer(); }
//   catch (const Exception& E) { if (!TExceptionImpression::Traiter(E)) throw; }

#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ChainesImpression_RS_AucuneDonneeAImprimer, "Aucune donnée à imprimer !");
VN_RESOURCESTRING(ChainesImpression_RS_AucunDestinataireValide_D,
                  "Aucun destinataire valide pour le type de sortie sélectionné (0/%d)\r\nConsultez l'aperçu pour plus de détails");
VN_RESOURCESTRING(ChainesImpression_RS_EspaceRestreint, "Espace trop restreint sur la page.");
VN_RESOURCESTRING(ChainesImpression_RS_ImpressionImpossible, "Impression impossible !");

// A run stopped without a message.
VN_DECLARER_EXCEPTION(EAbortImpression, EAbort);
VN_DECLARER_EXCEPTION(EExceptionImpression, Exception);
VN_DECLARER_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression);
// Its message is for the user.
VN_DECLARER_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression);
VN_DECLARER_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee);
// Already reported to the user.
VN_DECLARER_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee);

class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee
{
  VN_CLASSE(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)
public:
  EExceptionImpressionAucuneDonnee() : EExceptionImpressionAnnoncee(ChainesImpression_RS_AucuneDonneeAImprimer.Texte()) {}
};

// Every source was refused by the target; the reasons follow the first line, empty ones left out.
class EExceptionImpressionToutesSourcesIncompatibles : public EExceptionImpressionAnnoncee
{
  VN_CLASSE(EExceptionImpressionToutesSourcesIncompatibles, EExceptionImpressionAnnoncee)
public:
  EExceptionImpressionToutesSourcesIncompatibles() : EExceptionImpressionToutesSourcesIncompatibles(std::vector<std::string>{}) {}
  explicit EExceptionImpressionToutesSourcesIncompatibles(const std::vector<std::string>& ARaisonsRefus);
};

class EExceptionImpressionAucunDestinataireValide : public EExceptionImpressionAnnoncee
{
  VN_CLASSE(EExceptionImpressionAucunDestinataireValide, EExceptionImpressionAnnoncee)
public:
  EExceptionImpressionAucunDestinataireValide() : EExceptionImpressionAucunDestinataireValide(0) {}
  explicit EExceptionImpressionAucunDestinataireValide(int ANombreNonValides)
      : EExceptionImpressionAnnoncee(ChainesImpression_RS_AucunDestinataireValide_D, {ANombreNonValides})
  {}
};

class TExceptionImpression
{
public:
  TExceptionImpression() = delete;
  // True when the exception was dealt with (a message shown or none due); false when the caller
  // must pass it on. Never raises.
  static bool Traiter(const std::exception& E);
};

// Puts the font back as it was at creation when it goes, also after a failure.
class TFontSauvegarde
{
public:
  explicit TFontSauvegarde(TFont* AFont);
  ~TFontSauvegarde();
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

private:
  std::unique_ptr<TFont> FFontSauvegarde;
  TFont* FFontReference;  // weak
};
