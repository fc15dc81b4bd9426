#include "CommunProduits/Affichage/Langues/LabelLienPolitiqueMdP.h"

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
