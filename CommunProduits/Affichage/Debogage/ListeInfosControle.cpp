/*
 * Turns one control's state into text lines and lays them out as an HTML table. AjouterProprietes
 * appends to the list it is given without emptying it first, and passes through the anchor and
 * window helpers on the way; anomalies stay among the ordinary lines, in the order they are found.
 * The functions that name set members or tell which editors apply keep no state and can be called
 * on their own.
 */
#include "CommunProduits/Affichage/Debogage/ListeInfosControle.h"

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The names of a set's members, in order, joined by commas.
template <class E, size_t N>
std::string JoindreNoms(const TEnsemble<E>& AEnsemble, const char* const (&ANoms)[N])
{
  // The index is taken as the enumerator's value, so ANoms must follow the order of the enum from
  // 0, without gaps. A member past the end of the table is left out of the text.
  std::string LTexte;
  for (size_t i = 0; i < N; ++i)
    if (AEnsemble.Contient(static_cast<E>(i)))
      LTexte += (LTexte.empty() ? "" : ",") + std::string(ANoms[i]);
  return LTexte;
}

void AjouterAncres(TListeInfosControle& AInfos, const TControl* AControle)
{
  // Any alignment but alNone and alCustom takes charge of the position, so the word Align stands
  // in for the anchors and they are not checked.
  const TAlign LAlign = AControle->GetAlign();
  if (LAlign != alNone && LAlign != alCustom) {
    AInfos.AjouterLigneInfo("Anchors", "Align");
    return;
  }
  const std::string LAncres = TexteAncres(AControle->GetAnchors());
  // alCustom is flagged whatever the anchors, alNone only when they differ from left and top. With
  // alNone and a control also anchored at the right, the anomaly ends in [akLeft,akTop,akRight].
  if (LAlign == alCustom || AControle->GetAnchors() != TAnchors{akLeft, akTop})
    AInfos.AjouterAnomalie(Format(ListeInfos_RS_AnchorsDPI_S.Texte(), {LAncres}));
  else
    AInfos.AjouterLigneInfo("Anchors", LAncres);
}

void AjouterFenetre(TListeInfosControle& AInfos, const TWinControl* AFenetre)
{
  AInfos.AjouterLigneInfo("TabOrder", std::to_string(AFenetre->GetTabOrder()));
  // Only a form has a window of its own; the controls in it draw in the form's.
  std::string LHandle = "n/a";
  if (dynamic_cast<const TCustomForm*>(AFenetre))
    LHandle = AFenetre->HandleAllocated() ? std::to_string(reinterpret_cast<uintptr_t>(AFenetre->Handle())) : "NOT ALLOCATED";
  AInfos.AjouterLigneInfo("Handle", LHandle);
  if (EstDesynchroniseEnabledVisible(AFenetre))
    AInfos.AjouterAnomalie(ListeInfos_RS_Desynchronisation.Texte());
  if (EstSeulFilsAlClient(AFenetre))
    AInfos.AjouterAnomalie(ListeInfos_RS_SeulAlClient.Texte());
}
}  // namespace

void TListeInfosControle::AjouterLigneInfo(const std::string& ANom, const std::string& AValeur)
{
  FLignes.push_back({Format("%13s : %s", {ANom, AValeur}), false});
}

void TListeInfosControle::AjouterAnomalie(const std::string& ATexte) { FLignes.push_back({ATexte, true}); }

std::string TListeInfosControle::TableHTML() const
{
  std::string LHTML = "<table style=\"width: 100%;\">";
  // Two lines make one row. With 5 lines, i takes the values 0, 2 and 4, and the last row has a
  // single cell.
  for (size_t i = 0; i < FLignes.size(); i += 2) {
    const TypeLigneInfo& LPremiere = FLignes[i];
    // The doubled %% comes out of Format as one percent sign, giving width: 50%.
    std::string LCellules =
      Format(LPremiere.Anomalie ? "<td style=\"width: 50%%; color: red;\">%s</td>" : "<td style=\"width: 50%%;\">%s</td>",
             {EchapperXml(LPremiere.Texte, false)});
    if (i + 1 < FLignes.size()) {
      const TypeLigneInfo& LSeconde = FLignes[i + 1];
      LCellules += Format(LSeconde.Anomalie ? "<td style=\"color: red;\">%s</td>" : "<td>%s</td>", {EchapperXml(LSeconde.Texte, false)});
    }
    LHTML += "<tr>" + LCellules + "</tr>";
  }
  return LHTML + "</table>";
}

TypeBornesModifiables BornesModifiables(TAlign AAlign)
{
  // All four start editable and each test removes what the alignment sets itself. alTop leaves Top
  // and Height, alLeft leaves Left and Width, alClient meets both tests and leaves nothing.
  TypeBornesModifiables LBornes;
  if (AAlign == alTop || AAlign == alBottom || AAlign == alClient)
    LBornes.Left = LBornes.Width = false;
  if (AAlign == alLeft || AAlign == alRight || AAlign == alClient)
    LBornes.Top = LBornes.Height = false;
  return LBornes;
}

std::string TexteAncres(TAnchors AAncres)
{
  static const char* const Noms[] = {"akLeft", "akTop", "akRight", "akBottom"};
  return JoindreNoms(AAncres, Noms);
}

std::string TexteScalingFlags(TScalingFlags AFlags)
{
  static const char* const Noms[] = {"sfLeft", "sfTop", "sfWidth", "sfHeight", "sfFont", "sfDesignSize"};
  const std::string LTexte = JoindreNoms(AFlags, Noms);
  return LTexte.empty() ? "aucun" : LTexte;
}

bool AutoSizeModifiable(const TControl* AControle)
{
  return dynamic_cast<const TVnCustomLabel*>(AControle) || dynamic_cast<const TVnButton*>(AControle) ||
    dynamic_cast<const TVnRadioButton*>(AControle) || dynamic_cast<const TVnCustomCheckBox*>(AControle) ||
    dynamic_cast<const TWinControl*>(AControle);
}

void AjouterProprietes(TListeInfosControle& AInfos, const TControl* AControle)
{
  // the skinned kinds size themselves well; any other windowed control fights its layout
  const bool LFenetreGeneriqueAutoSize = AControle->GetAutoSize() && dynamic_cast<const TWinControl*>(AControle) &&
    !dynamic_cast<const TVnButton*>(AControle) && !dynamic_cast<const TVnRadioButton*>(AControle) &&
    !dynamic_cast<const TVnCustomCheckBox*>(AControle);
  if (LFenetreGeneriqueAutoSize)
    AInfos.AjouterAnomalie(ListeInfos_RS_AutosizeFenetre.Texte());
  const TFont& LPolice = AControle->GetFont();
  AInfos.AjouterLigneInfo("ParentFont", AControle->GetParentFont() ? "True" : "False");
  AInfos.AjouterLigneInfo(
    "Font", Format("%s (%d) %dpx, %s", {LPolice.GetName(), LPolice.GetSize(), LPolice.GetHeight(), ColorToString(LPolice.GetColor())}));
  // An empty hint gives no line at all; a hint that ShowHint keeps from appearing gives both its
  // line and an anomaly.
  if (!AControle->GetHint().empty()) {
    AInfos.AjouterLigneInfo("Hint", AControle->GetHint());
    if (!AControle->GetShowHint())
      AInfos.AjouterAnomalie(ListeInfos_RS_HintSansShowHint.Texte() + AControle->GetHint());
  }
  // Concerns only direct children of a title panel. The cast gives null for another kind of parent
  // and for no parent at all, and the check is then skipped.
  auto* LTitre = dynamic_cast<const TVnPanelTitre*>(AControle->GetParent());
  if (LTitre && !LTitre->ControleGere(AControle))
    AInfos.AjouterAnomalie(ListeInfos_RS_DelegateCtrlPos.Texte());
  AjouterAncres(AInfos, AControle);
  AInfos.AjouterLigneInfo("ScalingFlags", TexteScalingFlags(AControle->GetScalingFlags()));
  AInfos.AjouterLigneInfo("CurrentPPI", std::to_string(AControle->GetCurrentPPI()));
  AInfos.AjouterLigneInfo("Tag", std::to_string(AControle->GetTag()));
  if (AControle->GetColor() == LPolice.GetColor())
    AInfos.AjouterAnomalie(ListeInfos_RS_CouleursEgales.Texte());
  if (auto* LFenetre = dynamic_cast<const TWinControl*>(AControle))
    AjouterFenetre(AInfos, LFenetre);
  const TSizeConstraints& C = AControle->GetConstraints();
  // One limit is enough for the line, 0 meaning no limit: a MinWidth of 100 alone gives W(100 > 0)
  // , H(0 > 0 ).
  if (C.MinWidth + C.MaxWidth + C.MinHeight + C.MaxHeight != 0)
    AInfos.AjouterLigneInfo("Constraints", Format("W(%d > %d) , H(%d > %d )", {C.MinWidth, C.MaxWidth, C.MinHeight, C.MaxHeight}));
}
