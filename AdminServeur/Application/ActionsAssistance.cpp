/*
 * Builds the assistance actions and opens the address of a question. TActionQuestion::Execute
 * passes its address to OuvrirAdresseAssistance, which gives it to the launcher that a test has
 * set, or else to the desktop's shell. That launcher is one process-wide value, shared by all
 * callers.
 */
#include "AdminServeur/Application/ActionsAssistance.h"

#include "AdminServeur/Application/ActionsAssistanceEssais.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"

namespace
{
TLanceurAdresseAssistance& LanceurEssai()
{
  // Built at the first call, so it exists whichever unit asks for it first.
  static TLanceurAdresseAssistance LLanceur;
  return LLanceur;
}
}  // namespace

void DefinirLanceurAdresseAssistance(TLanceurAdresseAssistance ALanceur) { LanceurEssai() = std::move(ALanceur); }

TActionAssistance::TActionAssistance(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton)
    : FCaption(ACaption), FImgAssistance(AImg), FLookBouton(ALookBouton)
{}

TActionAssistance::TActionAssistance(const std::string& ACaption, const std::string& ACaptionBis, TypeCodeChar AImg)
    : FCaption(ACaption), FCaptionBis(ACaptionBis), FImgAssistance(AImg), FLookBouton(lbStdRoundRectAvecLabelDessous)
{}

TActionQuestion::TActionQuestion(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton, const std::string& AUrl)
    : TActionAssistance(ACaption, AImg, ALookBouton), FUrl(AUrl)
{}

void OuvrirAdresseAssistance(const std::string& AUrl, int AAffichage)
{
  // An empty std::function reads as false. A launcher that is set replaces the shell call
  // entirely, and AAffichage is then ignored.
  if (LanceurEssai()) {
    LanceurEssai()(AUrl);
    return;
  }
  (void)LancerViaShell(AUrl, {}, "", "open", false, AAffichage, true);
}

void TActionQuestion::Execute() { OuvrirAdresseAssistance(FUrl, SW_SHOWMAXIMIZED); }

TActionFooter::TActionFooter(const std::string& ACaption, TypeCodeChar AImg, TypeLookBouton ALookBouton, TypeCtrlFooter ACtrlFooter)
    : TActionAssistance(ACaption, AImg, ALookBouton), FCtrlFooter(ACtrlFooter)
{}
