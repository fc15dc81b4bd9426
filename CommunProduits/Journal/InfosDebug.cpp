/*
 * Gathers what a control tells the inspector: HTML texts joined per kind, commands kept in the
 * order they were added, and two formatting helpers for a rectangle and an error.
 */
#include "CommunProduits/Journal/InfosDebug.h"

#include "Plateforme/Systeme/Format.h"

void TypeDicoDebug::AjouterInfo(TypeDebugGenerique AGenre, const std::string& ATexte)
{
  std::string LTexte;
  // The first text of a kind is stored bare, so no separator leads: "a" then "b" give "a<br>b".
  if (TryGetValue(AGenre, LTexte))
    SetItem(AGenre, LTexte + "<br>" + ATexte);
  else
    SetItem(AGenre, ATexte);
}

void TypeDicoDebug::Fusionner(std::unique_ptr<TypeDicoDebug>& AAutre)
{
  if (!AAutre)
    return;
  // Merged into itself, the dictionary would be freed under our feet: it stays as it is.
  if (AAutre.get() == this)
    return;
  AAutre->PourChaque([this](TypeDebugGenerique AGenre, const std::string& ATexte) { AjouterInfo(AGenre, ATexte); });
  AAutre.reset();
}

void TDbgCommandList::AjouterCommande(const std::string& ACaption, const TDbgCommand::TCmdProc& AAction, int32_t ATag, TObject* AData)
{
  TDbgCommand LCommande;
  LCommande.Name = ACaption;
  LCommande.Execute = AAction;
  LCommande.Tag = ATag;
  LCommande.Data = AData;
  FCommandes.push_back(std::move(LCommande));
}

void TDbgCommandList::AjouterOuvertureUnite(const std::string& ACaption, const std::string& AClassName)
{
  TDbgCommand LCommande;
  LCommande.Name = ACaption;
  LCommande.ClassName = AClassName;
  FCommandes.push_back(std::move(LCommande));
}

// A rectangle with Left 1, Top 2, Right 30 and Bottom 40 gives "(1,2) (30,40)".
std::string FormaterRectDebug(const TRect& ARect) { return Format("(%d,%d) (%d,%d)", {ARect.Left, ARect.Top, ARect.Right, ARect.Bottom}); }

std::string FormaterErreurDebug(const std::string& ATexte)
{
  return Format("<div style=\"color: red; font-weight: bold;\">%s</div>", {ATexte});
}
