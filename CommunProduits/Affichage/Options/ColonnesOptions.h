#pragma once
// The six columns of the option editor's list. A column describes its cells from the rows of
// the edition's table and runs the edit itself: the list's in-place editing never goes on.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Options/EditionOptions.h"

VN_RESOURCESTRING(ColonnesOptions_RS_Identifiant, "Identifiant");
VN_RESOURCESTRING(ColonnesOptions_RS_Description, "Description");
VN_RESOURCESTRING(ColonnesOptions_RS_Type, "Type");
VN_RESOURCESTRING(ColonnesOptions_RS_Valeur, "Valeur");
VN_RESOURCESTRING(ColonnesOptions_RS_Defaut, "Défaut");

class TInfoColonneOption : public TInfoColonne
{
  VN_CLASSE(TInfoColonneOption, TInfoColonne)
public:
  // AFiche: the form the value dialog centres on (may be nil).
  TInfoColonneOption(TypeColonneListe AType, TEditionOptions* AEdition, TObject* AFiche);

  TypeColonneListe FType;
  TTableAffOptions* FTableAffOptions;
  TObject* FFiche;

  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
  bool AppliquerProcedureEditionInfosCell(uint32_t ANumero, const TypeInfosCell& AInfosCell, TypeToucheDeValidation& AToucheFinale,
                                          bool& AContinuerEdition) override;
  bool EditableAvecProcedureEdition() override { return true; }

private:
  TEditionOptions* FEdition;
};
