#pragma once
// The one column of a page's list of IP blocks: each row's block name in bold, in the colour the
// page gives its list, the title "Bloc d'adresses IP", and a click that asks the page to edit the
// row's block (the creation row adds). The pages' columns give the three hooks.
//
//   class TInfoColonnePage : public TInfoColonneBlocsIp { ... EditionDeLaGrille, EditerBloc ... };

#include <cstdint>

#include "AdminServeur/Fenetre/EditionBlocsIp.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"

class TInfoColonneBlocsIp : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneBlocsIp, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  // The page's entry dialog for the row's block; never on to another cell.
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;
  bool EditableAvecProcedureEdition() override { return true; }

protected:
  // The blocks AGrille shows; nil draws nothing.
  virtual const TypeEditionBlocsIp* EditionDeLaGrille(TVarneListe* AGrille) = 0;
  // The colour of the block names of AGrille; clNone, the cell's own.
  virtual TColor CouleurBlocs(TVarneListe*) { return clNone; }
  virtual void EditerBloc(TVarneListe* AGrille, int32_t ARow) = 0;
};
