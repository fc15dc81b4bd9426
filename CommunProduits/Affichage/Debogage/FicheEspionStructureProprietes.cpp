// The inspector's property view: identity, editors and property list of the selected control.
#include <cmath>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/RechercheUniteProjet.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Builds the inspector's editors and fills them, with the property list, from the selected
// control. ConstruireEditeurs has to run first: it creates the check boxes and number fields and
// registers them by name in FCases and FNombres, the maps the filling methods read. RefreshInfos
// then drives each update: it scrolls the control into view, handles the overlay, loads the text
// fields, calls RemplirEditeurs, RemplirBoiteModele and AfficherTexteEditable, and renders FInfos
// as HTML. Data flows from the control to the editors; these methods write no edited value back.
constexpr int HauteurRangee = 26, LargeurTitreRangee = 58, LargeurPaire = 90, LargeurLibellePaire = 36;

// The rows of four number editors: title, then the editors' names and labels.
struct TypeRangeeNombres
{
  const char* Titre;
  const char* Noms[4];
  const char* Libelles[4];
};
// Each name becomes a key in FNombres, and RemplirBoiteModele looks the fields up by the same
// strings, so a name has to change in both places.
const TypeRangeeNombres RangeesNombres[] = {
  {" Box Model", {"EdLeft", "EdTop", "EdWidth", "EdHeight"}, {"Left", "Top", "Width", " Height"}},
  {"Margins", {"EdMgLeft", "EdMgTop", "EdMgRight", "EdMgBottom"}, {"Left", "Top", " Right", "Bottom"}},
  {"Padding", {"EdPdLeft", "EdPdTop", "EdPdRight", "EdPdBottom"}, {"Left", "Top", " Right", "Bottom"}}};

// The unit of the nearest frame or form that holds the control, else the control's own.
const TControl* PorteurUnite(const TControl* AControle)
{
  // The walk starts at the control itself, so a selected form or frame is its own answer. For a
  // button in a frame on a form it stops at the frame.
  for (const TControl* c = AControle; c; c = c->GetParent())
    if (dynamic_cast<const TVnCustomFrame*>(c) || dynamic_cast<const TCustomFrame*>(c) || dynamic_cast<const TCustomForm*>(c))
      return c;
  return AControle;
}

// The module of the class in the source index; the class's name where the index does not know it.
std::string UniteOuClasse(const std::string& AClasse, const std::string& AIndex)
{
  const std::string LUnite = UniteDeClasse(AClasse, AIndex);
  return LUnite.empty() ? AClasse : LUnite;
}

// Through every scrolling parent, so that the control shows in each.
void AmenerControleDansLaVue(TControl* AControle)
{
  // Works outwards: once a scroller has brought its target into view, it becomes the target of the
  // next one. With a control in A and A in B, A scrolls to the control, then B scrolls to A.
  // Starting at the parent keeps a selected scroller from being its own target.
  TControl* LCible = AControle;
  for (TWinControl* p = AControle->GetParent(); p; p = p->GetParent())
    if (auto* LDefilant = dynamic_cast<TScrollingWinControl*>(p)) {
      LDefilant->ScrollInView(LCible);
      LCible = LDefilant;
    }
}
}  // namespace

// Y is the top of the current row and grows by HauteurRangee before each new one: 68, 94 and 120
// for the first three rows, 146, 172 and 198 for the number rows, 224 for the style boxes.
void TFicheEspionStructureF11::ConstruireEditeurs()
{
  auto LCase = [this](const char* ANom, const char* ALibelle, int X, int Y, int ALargeur) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(ANom);
    c->SetCaption(ALibelle);
    c->SetBounds(X, Y, ALargeur, 22);
    c->SetParent(FPanelRight);
    FCases[ANom] = c;
  };
  auto LLibelle = [this](const char* ATexte, int X, int Y, int ALargeur) {
    auto* l = Creer<TVnLabel>(this);
    l->SetCaption(ATexte);
    // The label sits 3 pixels lower than the field beside it, so with Y at 94 it covers 97 to 115
    // within the field's 94 to 116.
    l->SetBounds(X, Y + 3, ALargeur, 18);
    l->SetParent(FPanelRight);
  };
  auto LNombre = [this](const char* ANom, int X, int Y, int ALargeur) {
    auto* e = Creer<TVnNumericEdit>(this);
    e->SetName(ANom);
    e->SetBounds(X, Y, ALargeur, 22);
    e->SetParent(FPanelRight);
    FNombres[ANom] = e;
  };
  // The two controls go back through the reference parameters into members instead of a map, which
  // is why Editeur has to look for them separately. With X at 8 the field covers 50 to 180 and the
  // square 184 to 206, clear of the second group at 214.
  auto LCouleur = [this, &LLibelle](const char* ATexte, const char* ANomEdit, const char* ANomCarre, int X, int Y, TVnEdit*& AEdit,
                                    TPanel*& ACarre) {
    LLibelle(ATexte, X, Y, 40);
    AEdit = Creer<TVnEdit>(this);
    AEdit->SetName(ANomEdit);
    AEdit->SetReadOnly(true);
    AEdit->SetBounds(X + 42, Y, 130, 22);
    AEdit->SetParent(FPanelRight);
    ACarre = Creer<TPanel>(this);
    ACarre->SetName(ANomCarre);
    ACarre->SetBounds(X + 176, Y, 22, 22);
    ACarre->SetParent(FPanelRight);
  };
  LCase("CBAlignWithMargins", "AlignWithMargins", 166, 8, 150);
  int Y = 68;
  LCase("CBEnabled", "Enabled", 8, Y, 100);
  LCase("CBVisible", "Visible", 108, Y, 100);
  LCase("CBShowHint", "ShowHint", 208, Y, 100);
  LCase("CBAutosize", "Autosize", 308, Y, 100);
  Y += HauteurRangee;
  LCase("CBDoubleBuffered", "DoubleBuffered", 8, Y, 120);
  LCase("CBHScroll", "HScroll", 130, Y, 80);
  LCase("CBVScroll", "VScroll", 212, Y, 80);
  LLibelle("FontSize", 300, Y, 60);
  LNombre("EdFontSize", 362, Y, 56);
  Y += HauteurRangee;
  LCouleur("Color", "EdColor", "PColor", 8, Y, FEdColor, FPColor);
  LCouleur("Font", "EdFtClr", "PFtClr", 214, Y, FEdFtClr, FPFtClr);
  for (const TypeRangeeNombres& r : RangeesNombres) {
    Y += HauteurRangee;
    LLibelle(r.Titre, 8, Y, LargeurTitreRangee);
    for (int i = 0; i < 4; ++i) {
      // For i = 2, X is 8 + 58 + 180 = 246; the field starts at 282 and is 90 - 36 - 4 = 50 wide,
      // so it ends at 332, 4 pixels before the next label.
      const int X = 8 + LargeurTitreRangee + i * LargeurPaire;
      LLibelle(r.Libelles[i], X, Y, LargeurLibellePaire);
      LNombre(r.Noms[i], X + LargeurLibellePaire, Y, LargeurPaire - LargeurLibellePaire - 4);
    }
  }
  Y += HauteurRangee;
  LLibelle("StyleElements", 8, Y, 90);
  LCase("CBseBorder", "seBorder", 100, Y, 90);
  LCase("CBseClient", "seClient", 190, Y, 90);
  LCase("CBseFont", "seFont", 280, Y, 90);
  // the class library has no style elements: nothing for these boxes to change
  for (const char* LNom : {"CBseBorder", "CBseClient", "CBseFont"})
    FCases[LNom]->SetEnabled(false);
}

// Looks in the two maps first, then compares names among the editors held as members; an unknown
// name gives nullptr, which the caller must expect.
TControl* TFicheEspionStructureF11::Editeur(const std::string& ANom) const
{
  if (auto c = FCases.find(ANom); c != FCases.end())
    return c->second;
  if (auto n = FNombres.find(ANom); n != FNombres.end())
    return n->second;
  // The explicit element type brings the different editor classes to one base pointer. Members
  // still null are skipped.
  for (TControl* c : std::initializer_list<TControl*>{FEdName, FEdUnit, FEdClassUnit, FEdOwner, FEdClassName, FEdCaption, FEdColor,
                                                      FEdFtClr, FPColor, FPFtClr, FCBAlign, FCBChangeString})
    if (c && c->GetName() == ANom)
      return c;
  return nullptr;
}

void TFicheEspionStructureF11::RefreshInfos()
{
  TControl* LControle = ControleSelectionne();
  // With nothing selected only the overlay goes; the editors and the HTML keep what they last
  // showed.
  if (!LControle) {
    FSurimpression->Hide();
    return;
  }
  // Scrolling comes before drawing, since it can move the control and the overlay has to be drawn
  // at the final position.
  AmenerControleDansLaVue(LControle);
  // Modes 0 to 4 draw an overlay; from 5 upwards there is none.
  if (FModeSurimpression >= 5)
    FSurimpression->Hide();
  else {
    FSurimpression->Show();
    FSurimpression->DessinerSurimpression(LControle, FModeSurimpression);
    // above the overlay, which stays above the inspected window
    if (HandleAllocated())
      SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Two different units: the first belongs to the frame or form that holds the control, the second
  // to the control's own class. For a selected form both are the same.
  FEdUnit->SetText(UniteOuClasse(PorteurUnite(LControle)->ClassName(), FCheminIndex));
  FEdClassUnit->SetText(UniteOuClasse(LControle->ClassName(), FCheminIndex));
  FEdName->SetText(LControle->GetName().empty() ? FicheEspion_RS_SansNom.Texte() : LControle->GetName());
  FEdClassName->SetText(ChaineHeritage(LControle, "TControl"));
  const TComponent* LOwner = LControle->GetOwner();
  FEdOwner->SetText(
    LOwner
      ? Format("%s :%s", {LOwner->GetName().empty() ? FicheEspion_RS_SansNom.Texte() : LOwner->GetName(), std::string(LOwner->ClassName())})
      : std::string("nil"));
  // Emptied before AjouterProprietes adds to it, so that rows of the previous control do not
  // remain in the table built at the end.
  FInfos.Vider();
  // This must precede RemplirBoiteModele, which reads the state of CBAlignWithMargins set here.
  RemplirEditeurs(LControle);
  RemplirBoiteModele(LControle);
  AjouterProprietes(FInfos, LControle);
  AfficherTexteEditable(LControle);
  FEdColor->SetText(ColorToString(LControle->GetColor()));
  FPColor->SetColor(LControle->GetColor());
  FEdFtClr->SetText(ColorToString(LControle->GetFont().GetColor()));
  FPFtClr->SetColor(LControle->GetFont().GetColor());
  (void)FHVLog->ChargerHTML(FInfos.TableHTML());
}

// Enables each box according to what the control supports and loads its state through the setters
// named for not raising a change event, since the values come from the control and not from the
// user.
void TFicheEspionStructureF11::RemplirEditeurs(TControl* AControle)
{
  // Null for a graphic control, whose DoubleBuffered box is then disabled and unchecked.
  auto* LFenetre = dynamic_cast<TWinControl*>(AControle);
  const TAlign LAlign = AControle->GetAlign();
  FCases["CBDoubleBuffered"]->SetEnabled(LFenetre != nullptr);
  FCases["CBAlignWithMargins"]->SetEnabled(LAlign != alNone);
  CocherSansEvenement(FCases["CBAlignWithMargins"], AControle->GetAlignWithMargins());
  // Two families have scroll bars, each with its own way of telling them: a scrolling container
  // has one object per bar, a list has one combined style in which ssBoth sets both boxes. For
  // other controls LBarres turns false and both boxes are disabled and unchecked.
  bool LBarreH = false, LBarreV = false, LBarres = true;
  if (auto* LDefilant = dynamic_cast<TScrollingWinControl*>(AControle)) {
    LBarreH = LDefilant->HorzScrollBar().Visible;
    LBarreV = LDefilant->VertScrollBar().Visible;
  } else if (auto* LListe = dynamic_cast<TVnSkinListe*>(AControle)) {
    const TScrollStyle s = LListe->GetScrollBars();
    LBarreH = s == ssHorizontal || s == ssBoth;
    LBarreV = s == ssVertical || s == ssBoth;
  } else
    LBarres = false;
  FCases["CBHScroll"]->SetEnabled(LBarres);
  FCases["CBVScroll"]->SetEnabled(LBarres);
  CocherSansEvenement(FCases["CBHScroll"], LBarreH);
  CocherSansEvenement(FCases["CBVScroll"], LBarreV);
  const bool LAutoSize = AutoSizeModifiable(AControle);
  FCases["CBAutosize"]->SetEnabled(LAutoSize);
  // A control whose AutoSize cannot be changed shows an unchecked box, whatever its GetAutoSize
  // would return.
  CocherSansEvenement(FCases["CBAutosize"], LAutoSize && AControle->GetAutoSize());
  CocherSansEvenement(FCases["CBEnabled"], AControle->GetEnabled());
  CocherSansEvenement(FCases["CBVisible"], AControle->GetVisible());
  CocherSansEvenement(FCases["CBShowHint"], AControle->GetShowHint());
  CocherSansEvenement(FCases["CBDoubleBuffered"], LFenetre && LFenetre->GetDoubleBuffered());
  for (const char* LNom : {"CBseBorder", "CBseClient", "CBseFont"})
    CocherSansEvenement(FCases[LNom], false);
  // The alignment's numeric value serves as the item index, so the list's items have to stay in
  // the order of TAlign.
  FCBAlign->SetItemIndex(static_cast<int>(LAlign));
  FNombres["EdFontSize"]->SetValueSansOnChange(AControle->GetFont().GetSize());
}

void TFicheEspionStructureF11::RemplirBoiteModele(TControl* AControle)
{
  auto* LFenetre = dynamic_cast<TWinControl*>(AControle);
  // Alignment decides which bounds can be edited; a field that is locked still receives its value
  // below.
  const TypeBornesModifiables LBornes = BornesModifiables(AControle->GetAlign());
  const std::pair<const char*, bool> LActivations[] = {
    {"EdLeft", LBornes.Left}, {"EdTop", LBornes.Top}, {"EdWidth", LBornes.Width}, {"EdHeight", LBornes.Height}};
  for (const auto& [LNom, LActif] : LActivations)
    FNombres[LNom]->SetEnabled(LActif);
  // Read from the box and not from the control, so the margin fields follow what the view shows.
  // The margin values are loaded even while the fields are disabled.
  const bool LMarges = FCases["CBAlignWithMargins"]->GetChecked();
  TMarges& M = AControle->Margins();
  const std::pair<const char*, int> LValeurs[] = {{"EdLeft", AControle->GetLeft()},   {"EdTop", AControle->GetTop()},
                                                  {"EdWidth", AControle->GetWidth()}, {"EdHeight", AControle->GetHeight()},
                                                  {"EdMgLeft", M.GetLeft()},          {"EdMgTop", M.GetTop()},
                                                  {"EdMgRight", M.GetRight()},        {"EdMgBottom", M.GetBottom()}};
  for (const auto& [LNom, LValeur] : LValeurs)
    FNombres[LNom]->SetValueSansOnChange(LValeur);
  for (const char* LNom : {"EdMgLeft", "EdMgTop", "EdMgRight", "EdMgBottom"})
    FNombres[LNom]->SetEnabled(LMarges);
  const char* const LPadding[] = {"EdPdLeft", "EdPdTop", "EdPdRight", "EdPdBottom"};
  // Padding exists only on windowed controls; a graphic control shows four disabled zeros.
  const int P[] = {LFenetre ? LFenetre->Padding().GetLeft() : 0, LFenetre ? LFenetre->Padding().GetTop() : 0,
                   LFenetre ? LFenetre->Padding().GetRight() : 0, LFenetre ? LFenetre->Padding().GetBottom() : 0};
  for (int i = 0; i < 4; ++i) {
    FNombres[LPadding[i]]->SetEnabled(LFenetre != nullptr);
    FNombres[LPadding[i]]->SetValueSansOnChange(P[i]);
  }
}

// Shows the caption, hint or name, as chosen in FCBChangeString. An empty text is replaced by a
// grey placeholder, so the colour tells a placeholder from a real text with the same words.
void TFicheEspionStructureF11::AfficherTexteEditable(TControl* AControle)
{
  std::string LTexte, LVide;
  // Index 1 is the hint and 2 the name; any other index, including -1 for no choice, falls back to
  // the caption.
  switch (FCBChangeString->GetItemIndex()) {
    case 1:
      LTexte = AControle->GetHint();
      LVide = FicheEspion_RS_SansHint.Texte();
      break;
    case 2:
      LTexte = AControle->GetName();
      LVide = FicheEspion_RS_SansNom.Texte();
      break;
    default: LTexte = AControle->GetCaption(); LVide = FicheEspion_RS_SansCaption.Texte();
  }
  // The colour is changed on a copy of the font and set back whole, which keeps the field's other
  // font settings. It is set on both paths, so grey does not linger when a real text follows.
  TFont LPolice = FEdCaption->GetFont();
  LPolice.SetColor(LTexte.empty() ? clGray : clWindowText);
  FEdCaption->SetFont(LPolice);
  FEdCaption->SetText(LTexte.empty() ? LVide : LTexte);
}

// A new choice of text reloads this one field, without the scrolling and redrawing of
// RefreshInfos; with no selection it does nothing.
void TFicheEspionStructureF11::ChangementTexteEditable(TObject*)
{
  if (TControl* LControle = ControleSelectionne())
    AfficherTexteEditable(LControle);
}
