/*
 * Makes a label into a hyperlink whose address is computed once, in the constructor, from the
 * application's information and the language code.
 */
#include "CommunProduits/Affichage/Langues/LabelLienPolitiqueMdP.h"

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Parametres/LienDocumentation.h"

TLabelLienPolitiqueMdP::TLabelLienPolitiqueMdP(TComponent* AOwner, const IPtr<IInformationApplication>& AInformationApplication)
    : TVnLabel(AOwner)
{
  SetCaption(LabelLienPolitiqueMdP_RS_Caption.Texte());
  SetURL(LienRenforcerSecurite(AInformationApplication, CodeLangueCourante_RS_SP_CodeLangue.Texte(), GenreClientDocumentation));
  SetLblStyle(lHyperText);
  SetAutoSize(true);
  SetLayout(tlCenter);
}

void TLabelLienPolitiqueMdP::OuvrirAdresse(const std::string& AAdresse)
{
  // When AdresseAOuvrir gives no address, nothing is launched; otherwise the shell receives the
  // address it returned, not the one passed in.
  if (std::optional<std::string> LAdresse = AdresseAOuvrir(AAdresse))
    (void)LancerViaShell(*LAdresse, {}, "", "open", false, SW_SHOWNORMAL, true);
}
