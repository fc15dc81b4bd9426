#pragma once
// The property view of the control-tree inspector: the lines it lists for the selected control
// (properties, and the anomalies it detects in red), the two-column table they make, and which
// position and size editors the control's alignment leaves meaningful.
//
//   TListeInfosControle LInfos;
//   AjouterProprietes(LInfos, LControle);
//   (void)LVue->ChargerHTML(LInfos.TableHTML());

#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Controls.h"

VN_RESOURCESTRING(ListeInfos_RS_AutosizeFenetre, "Autosize non recommandé sur un TWinControl");
VN_RESOURCESTRING(ListeInfos_RS_HintSansShowHint, "Hint sans ShowHint :");
VN_RESOURCESTRING(ListeInfos_RS_DelegateCtrlPos, "Il faut placer ce ctrl avec DelegateCtrlPos");
VN_RESOURCESTRING(ListeInfos_RS_AnchorsDPI_S, "Anchors incompatible DPI ! [%s]");
VN_RESOURCESTRING(ListeInfos_RS_CouleursEgales, "Couleur Font = Arrière-plan !!!");
VN_RESOURCESTRING(ListeInfos_RS_Desynchronisation, "Desynchronisation Vcl Enabled/Visible !");
VN_RESOURCESTRING(ListeInfos_RS_SeulAlClient, "Contrôle seul AlClient");

struct TypeLigneInfo
{
  std::string Texte;
  bool Anomalie = false;
};

class TListeInfosControle
{
public:
  // "%13s : %s": the name right-aligned in 13 characters.
  void AjouterLigneInfo(const std::string& ANom, const std::string& AValeur);
  void AjouterAnomalie(const std::string& ATexte);
  void Vider() { FLignes.clear(); }
  const std::vector<TypeLigneInfo>& Lignes() const { return FLignes; }
  // The lines two by two, anomalies in red; the texts are escaped (a caption may hold markup).
  std::string TableHTML() const;

private:
  std::vector<TypeLigneInfo> FLignes;
};

// Which of Left, Top, Width and Height an editor may change under the given alignment.
struct TypeBornesModifiables
{
  bool Left = true, Top = true, Width = true, Height = true;
  friend bool operator==(const TypeBornesModifiables&, const TypeBornesModifiables&) = default;
};
TypeBornesModifiables BornesModifiables(TAlign AAlign);

// "akLeft,akTop" for the anchors set, in their order.
std::string TexteAncres(TAnchors AAncres);
// "sfLeft,sfTop" for the flags set, "aucun" for none.
std::string TexteScalingFlags(TScalingFlags AFlags);

// Whether the control's kind has an AutoSize the inspector offers to change.
bool AutoSizeModifiable(const TControl* AControle);

// The property lines and anomalies of the control, in the view's order: font, hint, title panel
// placement, anchors, scaling flags, pixels per inch, tag, colours, window, constraints.
void AjouterProprietes(TListeInfosControle& AInfos, const TControl* AControle);
