#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

TTableAffDebug::TTableAffDebug(TCustomXi* ATable, IPtr<IInterfaceurListe> AInterfaceurAppelant)
    : FInterfaceurAppelant(std::move(AInterfaceurAppelant))
{
  DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FVisible");
  Charger(ATable);
  FIndexDistant = CreerIndex(false, {"FNumeroDistant"}, "");
}

void TInfoColonneDebug::CreateColDbg(TVnSkinListe* AListe, TTableAffDebug* AAffichageXi, const std::string& ALong, const TInfoChamp* AChamp)
{
  FIndexChamp = AListe && AListe->Grille() ? AListe->Grille()->NombreColonnes() : 0;
  FAffichageDebug = AAffichageXi;
  CreateCol(AListe, AAffichageXi, -1, ALong, AChamp, nullptr, nullptr);
}

bool TInfoColonneDebug::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  if (!TInfoColXi::GetInfosCell(ANumero, AState, AInfosCell))
    return false;
  TypeLigneTable* LLigne = nullptr;
  const IPtr<IInterfaceurListe>& LAppelant = FAffichageDebug ? FAffichageDebug->InterfaceurAppelant() : IPtr<IInterfaceurListe>();
  TypeInfoCumul LInfo;
  if (LAppelant && FAffichageDebug->TrouverArticle(ANumero, LLigne) && LAppelant->GetInfoCumul(LLigne->FNumeroDistant, LInfo) &&
      LInfo.FLevel != LInfo.FLevelMax)
    if (TVarneListe* LGrille = GetKltStringList())
      AInfosCell.SetCustomBkgColor(LGrille->CouleurFondCumul(AState, LInfo.FLevel, LInfo.FLevelMax));
  return true;
}
