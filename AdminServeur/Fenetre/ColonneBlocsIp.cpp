/*
 * Draws and edits the single column of a grid of IP blocks; the blocks, their colour and the edit
 * itself come from the hooks of the derived class.
 */
#include "AdminServeur/Fenetre/ColonneBlocsIp.h"

#include <string>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

void TInfoColonneBlocsIp::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  // A missing grid and a grid without a block list both end in the return below, with nothing
  // drawn.
  const TypeEditionBlocsIp* LEdition = LGrille ? EditionDeLaGrille(LGrille) : nullptr;
  // The creation row keeps the text the grid draws there.
  if (!LEdition || LEdition->BlocDeLigne(ARow, LGrille->FixedRows()) < 0)
    return;
  (void)LGrille->DrawStdCell(ARect, LEdition->NomDeLigne(ARow, LGrille->FixedRows()), AState, taLeftJustify, {fsBold},
                             CouleurBlocs(LGrille));
}

void TInfoColonneBlocsIp::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (TVarneListe* LGrille = GetKltStringList())
    (void)LGrille->DrawFixedCell(ARect, EditionBlocsIp_RS_BlocsIp.Texte(), AState, taLeftJustify, {fsBold});
}

void TInfoColonneBlocsIp::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                    bool& AContinuerEdition)
{
  // Set before the grid is looked up, so that editing stops at this cell even without a grid.
  AContinuerEdition = false;
  if (TVarneListe* LGrille = GetKltStringList())
    EditerBloc(LGrille, ARow);
}
