#pragma once
// The table and the columns of the developer viewer opened from a list: the table keeps the
// bridge of the list that opened it, to find a source article's row and colour the rows that
// list shows as group rows.
//
//   TTableAffDebug LTable(LSource, LListe->GetInterfaceurListe());
//   Creer<TInfoColonneDebug>()->CreateColDbg(LGrille, &LTable, "Numero", nullptr);

#include <string>

#include "CommunProduits/Affichage/Debogage/VnXiTableOverview.h"

class TTableAffDebug : public TAffichageTableXi
{
  VN_CLASSE(TTableAffDebug, TAffichageTableXi)
public:
  TTableAffDebug(TCustomXi* ATable, IPtr<IInterfaceurListe> AInterfaceurAppelant);

  const IPtr<IInterfaceurListe>& InterfaceurAppelant() const { return FInterfaceurAppelant; }
  // The rows by the number of their source article.
  TIndexComparaison<TypeLigneTable>* IndexDistant() const { return FIndexDistant; }

private:
  IPtr<IInterfaceurListe> FInterfaceurAppelant;
  TIndexComparaison<TypeLigneTable>* FIndexDistant = nullptr;  // a hook of the table, which frees it
};

class TInfoColonneDebug : public TInfoColXi
{
  VN_CLASSE(TInfoColonneDebug, TInfoColXi)
public:
  // The column shows the cell at the grid's column count before it joins: the columns follow
  // the cells in order.
  void CreateColDbg(TVnSkinListe* AListe, TTableAffDebug* AAffichageXi, const std::string& ALong, const TInfoChamp* AChamp);

  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;

private:
  TTableAffDebug* FAffichageDebug = nullptr;  // weak
};
