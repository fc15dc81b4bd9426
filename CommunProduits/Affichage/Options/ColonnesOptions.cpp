/*
 * Describes the option list's columns and fills or edits their cells. Each column borrows the
 * edition and its table as plain pointers, so both must outlive its use by the list. Painting goes
 * from an article number through the table to a cell record; an edit goes straight to the table,
 * with the debug flag and the form.
 */
#include "CommunProduits/Affichage/Options/ColonnesOptions.h"

namespace
{
struct TypeDescriptionColonne
{
  const TChaineRessource* Titre;  // nil: no title
  int32_t NombreMaxChar;
};

const TypeDescriptionColonne& DescriptionColonne(TypeColonneListe AType)
{
  // Indexed by the enum's numeric value, so the entries must stay in TypeColonneListe's order:
  // value 1 gives the "Identifiant" title and 250 characters.
  static const TypeDescriptionColonne LColonnes[] = {
    {nullptr, 5},
    {&ColonnesOptions_RS_Identifiant, 250},
    {&ColonnesOptions_RS_Description, 500},
    {&ColonnesOptions_RS_Type, 15},
    {&ColonnesOptions_RS_Valeur, 100},
    {&ColonnesOptions_RS_Defaut, 10},
  };
  return LColonnes[static_cast<size_t>(AType)];
}
}  // namespace

TInfoColonneOption::TInfoColonneOption(TypeColonneListe AType, TEditionOptions* AEdition, TObject* AFiche)
    : FType(AType), FTableAffOptions(&AEdition->Table()), FFiche(AFiche), FEdition(AEdition)
{
  const TypeDescriptionColonne& LDescription = DescriptionColonne(AType);
  const std::string LTitre = LDescription.Titre ? LDescription.Titre->Texte() : std::string();
  // Created narrow: the list spreads its width over the columns.
  // The number column goes in the flat view; the others always show.
  CreateTitre(NomsColonnesOptions()[static_cast<size_t>(AType)], LTitre, LTitre, 25, "", AType != colId, nullptr);
  NombreMaxChar = LDescription.NombreMaxChar;
  // Allowed, so that the number column comes back when the grouped view does.
  Autorisee = true;
}

bool TInfoColonneOption::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  TypeOption L;
  // L serves only for this test: an unreadable row or a FRootCumul one gets no cell content.
  if (!FTableAffOptions->Lire(ANumero, L) || L.FRootCumul)
    return false;
  TypeCelluleOption LCellule = FTableAffOptions->Cellule(ANumero, FType);
  AInfosCell.FHint = FTableAffOptions->Indication(ANumero);
  AInfosCell.Alterne = LCellule.Ombre;
  // An image wins over text: the cell's text and bold flag are then not looked at.
  if (!LCellule.Image.empty()) {
    AInfosCell.FDrawCell = dwImage;
    AInfosCell.FNomRes = LCellule.Image;
    AInfosCell.FSinglePicHAlign = taCenter;
    return true;
  }
  AInfosCell.FDrawCell = dwTexte;
  AInfosCell.FTexte = LCellule.Texte;
  if (LCellule.Gras)
    AInfosCell.FFontStyle = TFontStyles{fsBold};
  return true;
}

bool TInfoColonneOption::AppliquerProcedureEditionInfosCell(uint32_t ANumero, const TypeInfosCell& AInfosCell,
                                                            TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)
{
  // Set before the edit, so it holds whether the edit succeeds or not.
  AContinuerEdition = false;
  return FTableAffOptions->EditerCellule(ANumero, FType, FEdition->EstDebug(), FFiche);
}
