// Labels and the standard controls of the toolkit: the styles and the automatic hint of the
// label, links, the self-sizing and packing of buttons, the scroll bar's begin and end of
// scroll with and without end codes, the before-change refusal and the silent setters.
#include "CommunProduits/Affichage/Fiches/VnLabel.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Vcl/ActnList.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Label that records the addresses it is asked to open instead of opening them, so a click in a
// test launches nothing. It also counts its own clicks, which lets a test tell the click event
// from the opening of the link.
class TLabelEspion : public TVnLabel
{
  VN_CLASSE(TLabelEspion, TVnLabel)
public:
  using TVnLabel::TVnLabel;
  std::vector<std::string> Ouvertes;
  int Clics = 0;
  void Compter(TObject*) { ++Clics; }

protected:
  void OuvrirAdresse(const std::string& AAdresse) override { Ouvertes.push_back(AAdresse); }
};

// Keeps the scroll bar's events in order of arrival, so a test compares whole sequences. Avant
// logs nothing: it just answers with Accepter, which a test flips to refuse changes.
struct TJournalBarre
{
  std::vector<std::string> Liste;
  bool Accepter = true;
  void Debut(TObject*) { Liste.push_back("debut"); }
  void Fin(TObject*) { Liste.push_back("fin"); }
  void Change(TObject*) { Liste.push_back("change"); }
  void Avant(TObject*, bool& AAccepte) { AAccepte = Accepter; }
  void Defile(TObject*, TScrollCode, int&) { Liste.push_back("scroll"); }
};

class ControlesStandard : public FicheEssai
{
protected:
  // What the hint of the label gives when the hint timer ends.
  static std::string Bulle(TControl* AControl)
  {
    // Perform returns once the label has handled the message, so a structure on the stack is
    // enough. The label may rewrite HintStr, and an empty result means that no hint would be
    // shown.
    THintInfo LInfo;
    LInfo.HintControl = AControl;
    LInfo.HintStr = GetShortHint(AControl->GetHint());
    (void)AControl->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
    return LInfo.HintStr;
  }
};
}  // namespace

TEST_F(ControlesStandard, StylesDuLabel)
{
  auto* l = Ajouter<TVnLabel>(FFiche, Bounds(10, 10, 100, 16));
  l->SetCaption("Texte");
  // What one style must give to the font, the background and the cursor. Name and size are not in
  // the table because they are the same for the listed styles.
  struct TCas
  {
    TypeLblStyle Style;
    TFontStyles Police;
    TColor Couleur;
    bool Transparent;
    TCursor Curseur;
  };
  const TCas LCas[] = {
    {lDefault, {}, CouleurPolice(true), true, crDefault},
    {LMainInformation, {fsBold}, CouleurPolice(true), true, crDefault},
    {lDark, {}, CouleurPolice(true), false, crDefault},
    {lWarning, {fsBold, fsItalic}, CouleurRouge(), true, crDefault},
    {lBaseConnaissance, {fsUnderline}, CouleurAccent(), true, crCurseurClic},
    {lHyperText, {}, CouleurAccent(), true, crCurseurClic},
  };
  for (const TCas& c : LCas) {
    // The link styles keep the current style: they start from the default one here.
    l->SetLblStyle(lDefault);
    l->SetLblStyle(c.Style);
    EXPECT_EQ(l->GetFont().GetName(), "Arial") << c.Style;
    EXPECT_EQ(l->GetFont().GetSize(), 8) << c.Style;
    EXPECT_EQ(l->GetFont().GetStyle(), c.Police) << c.Style;
    EXPECT_EQ(l->GetFont().GetColor(), c.Couleur) << c.Style;
    EXPECT_EQ(l->GetTransparent(), c.Transparent) << c.Style;
    EXPECT_EQ(l->GetCursor(), c.Curseur) << c.Style;
  }
  // The loop ended on lHyperText, so this also shows that the transparent styles applied after
  // lDark leave the background colour in place.
  EXPECT_EQ(l->GetColor(), CouleurFondGris()) << "lDark is opaque on the grey";

  // Links underline while hovered; the knowledge-base link turns opaque.
  l->Perform(CM_MOUSEENTER);
  // The label still has the style of the table's last case, lHyperText. Ending the table on a
  // style that is not a link would break these hover checks.
  EXPECT_TRUE(l->GetFont().GetStyle().Contient(fsUnderline));
  l->Perform(CM_MOUSELEAVE);
  EXPECT_FALSE(l->GetFont().GetStyle().Contient(fsUnderline));
  // This style is underlined even at rest, so hovering is checked through the background instead:
  // opaque on entry, transparent again on leaving.
  l->SetLblStyle(lBaseConnaissance);
  l->Perform(CM_MOUSEENTER);
  EXPECT_FALSE(l->GetTransparent());
  l->Perform(CM_MOUSELEAVE);
  EXPECT_TRUE(l->GetTransparent());

  // A colour given to a hypertext label stays.
  l->SetLblStyle(lHyperText);
  TFont LPolice;
  // The font is copied, changed and given back whole, so what is tested is that SetFont does not
  // restore the style's accent colour.
  LPolice.Assign(l->GetFont());
  LPolice.SetColor(clGreen);
  l->SetFont(LPolice);
  EXPECT_EQ(l->GetFont().GetColor(), clGreen);
  l->SetEnabled(false);
  l->Perform(CM_MOUSEENTER);
  EXPECT_FALSE(l->GetFont().GetStyle().Contient(fsUnderline)) << "a disabled link does not underline";
}

TEST_F(ControlesStandard, BulleDuLabelSeulementQuandLeTexteEstCoupe)
{
  auto* l = Ajouter<TVnLabel>(FFiche, Bounds(10, 10, 100, 16));
  l->SetCaption("Court");
  EXPECT_EQ(l->GetHint(), "Court") << "the caption is copied while the hint is automatic";
  EXPECT_EQ(Bulle(l), "") << "a caption that fits shows no hint";

  // Automatic sizing goes off first, otherwise the label could widen to its caption and the text
  // would never be cut at 20 pixels.
  l->SetAutoSize(false);
  l->SetWidth(20);
  l->SetCaption("Un texte bien trop long pour vingt pixels");
  EXPECT_EQ(Bulle(l), "Un texte bien trop long pour vingt pixels");

  l->SetHint("Explicite");
  EXPECT_FALSE(l->HintAutomatique());
  // Wide enough for the caption again: an automatic hint would now be empty, so what shows can
  // come just from the explicit one.
  l->SetWidth(400);
  EXPECT_EQ(Bulle(l), "Explicite") << "an explicit hint always shows";
  // Once the hint is explicit, a new caption is no longer copied into it.
  l->SetCaption("Autre");
  EXPECT_EQ(l->GetHint(), "Explicite");
}

// The caption too wide for the label, on the fixed-metrics canvas (5 pixels a character): a path
// gives way in the middle and keeps its file name; the other positions cut at the end, or not at
// all (the edge cuts it).
TEST_F(ControlesStandard, EllipseDuLabel)
{
  // 34 characters, so 170 pixels on this canvas: too wide for 150, where 30 characters fit, and
  // whole in 200.
  const std::string CChemin = "/home/demo/Bases/Demonstration.vnb";
  struct TCas
  {
    TEllipsisPosition Position;
    std::string Texte;
    int Largeur;
    std::string Dessine;
  };
  // In the first case the 18 characters of "/Demonstration.vnb" and the 3 dots leave 9 of the 30
  // for the start of the path, hence "/home/dem". Backslashes work alike: 140 pixels hold 28
  // characters, 7 + 3 + 18. Without a folder the path setting cuts at the end: 17 characters and 3
  // dots in 100 pixels.
  const TCas LCas[] = {
    {epPathEllipsis, CChemin, 150, "/home/dem.../Demonstration.vnb"},
    {epPathEllipsis, CChemin, 200, CChemin},
    {epPathEllipsis, "C:\\Donnees\\Bases\\Demonstration.vnb", 140, "C:\\Donn...\\Demonstration.vnb"},
    {epPathEllipsis, "Demonstration sans dossier.vnb", 100, "Demonstration san..."},
    {epEndEllipsis, CChemin, 150, "/home/demo/Bases/Demonstrat..."},
    {epNone, CChemin, 150, CChemin},
  };
  auto* l = Ajouter<TVnLabel>(FFiche, Bounds(10, 10, 100, 16));
  l->SetAutoSize(false);
  l->SetLayout(tlCenter);
  EXPECT_EQ(epNone, l->GetEllipsisPosition());
  for (const TCas& C : LCas) {
    l->SetEllipsisPosition(C.Position);
    l->SetCaption(C.Texte);
    // A fresh canvas for each case, so the list of drawn texts holds just that case's text and the
    // count of 1 is meaningful.
    TCanvasMetriquesFixes LCanvas;
    LCanvas.Brush().SetStyle(bsClear);
    TRect r = Rect(0, 0, C.Largeur, 13);
    (void)LCanvas.DrawText(l->GetCaption(), r, l->FormatTexteAffiche());
    ASSERT_EQ(1u, LCanvas.Textes().size()) << C.Texte;
    EXPECT_EQ(C.Dessine, LCanvas.Textes()[0].Texte) << C.Texte << " in " << C.Largeur;
  }
}

TEST_F(ControlesStandard, LienDuLabel)
{
  auto* l = Ajouter<TLabelEspion>(FFiche, Bounds(10, 10, 100, 16));
  // The label is its own handler. OnClick fires on the three clicks of this test, whatever the
  // style, while the address is opened just once.
  l->OnClick = TNotifyEvent(l, &TLabelEspion::Compter);
  l->SetLblStyle(lHyperText);
  l->Click();
  EXPECT_EQ(l->Clics, 1);
  EXPECT_TRUE(l->Ouvertes.empty()) << "an empty URL only fires OnClick";
  l->SetURL("www.varneth.fr");
  l->Click();
  EXPECT_EQ(l->Ouvertes, std::vector<std::string>{"www.varneth.fr"});
  // The URL stays set: the change of style alone stops the address from being opened.
  l->SetLblStyle(lDefault);
  l->Click();
  EXPECT_EQ(l->Ouvertes.size(), 1u) << "only link styles open their address";
  EXPECT_EQ(l->Clics, 3);
}

TEST_F(ControlesStandard, AjusterTaillePourLargeur)
{
  auto* l = Ajouter<TVnLabel>(FFiche, Bounds(10, 10, 100, 16));
  l->SetWordWrap(true);
  l->SetAlign(alTop);
  l->SetCaption("Un texte qui passe sur plusieurs lignes quand la largeur est petite");
  TRect r;
  // The rectangle is an output: its width is the 60 pixels asked for and its height comes from the
  // wrapped text. The label is top-aligned beforehand so that the last check can see whether its
  // alignment survived.
  l->AjusterTaillePourLargeur(r, 60, true);
  EXPECT_EQ(r.Width(), 60);
  EXPECT_GT(r.Height(), 2 * l->Canvas().TextHeight("0")) << "the height follows the wrapped lines";
  EXPECT_EQ(l->GetAlign(), alTop) << "the alignment is given back";
}

TEST_F(ControlesStandard, BoutonOKEtAjustementALaLegende)
{
  auto* b = Ajouter<TVnButton>(FFiche);
  b->SetCaption("OK");
  // A short caption does not shrink the button below 69 by 22, so "OK" gives the smallest size.
  EXPECT_EQ(b->GetWidth(), 69);
  EXPECT_EQ(b->GetHeight(), 22);
  EXPECT_EQ(b->GetFont().GetName(), "Arial");
  // Puts the right edge at 200 + 69 = 269, the edge that the growth to the left must keep.
  b->SetLeft(200);
  b->SetCaption("Enregistrer les modifications du serveur");
  // The width is the measured caption plus 15 pixels on each side.
  const int LLargeur = 2 * 15 + b->TailleMesuree().cx;
  EXPECT_EQ(b->GetWidth(), LLargeur);
  EXPECT_EQ(b->GetLeft() + b->GetWidth(), 269) << "right alignment keeps the right edge";
  b->SetGroupeAlignement(taLeftJustify);
  b->SetCaption("OK");
  EXPECT_EQ(b->GetLeft(), 269 - LLargeur) << "left alignment keeps the left edge";
  b->SetAutoSize(false);
  b->SetCaption("Enregistrer les modifications du serveur");
  // The button had shrunk to 69 for "OK". With automatic sizing off, the long caption leaves that
  // width alone.
  EXPECT_EQ(b->GetWidth(), 69);
}

TEST_F(ControlesStandard, GroupesDeBoutons)
{
  // The gap starts at 320 - (231 + 69) = 20 pixels, so the 6 found later can come just from the
  // packing.
  auto* LAnnuler = Ajouter<TVnButton>(FFiche, Bounds(231, 250, 69, 22));
  auto* LValider = Ajouter<TVnButton>(FFiche, Bounds(320, 250, 69, 22));
  auto* LSeul = Ajouter<TVnButton>(FFiche, Bounds(10, 250, 69, 22));
  LAnnuler->SetCaption("Annuler");
  LValider->SetCaption("Valider");
  // Joining the same index ties the two buttons together. The third keeps the default index and
  // must not move with them.
  LAnnuler->SetGroupeAlignementIndex(1);
  LValider->SetGroupeAlignementIndex(1);
  EXPECT_EQ(LValider->GetLeft() - (LAnnuler->GetLeft() + LAnnuler->GetWidth()), 6);
  EXPECT_EQ(LValider->GetLeft(), 320) << "the rightmost stays";

  LValider->SetCaption("Valider et fermer");
  // 389 is 320 + 69, the right edge before the caption grew. The button extends to the left and
  // pushes its neighbour along.
  EXPECT_EQ(LValider->GetLeft() + LValider->GetWidth(), 389);
  EXPECT_EQ(LValider->GetLeft() - (LAnnuler->GetLeft() + LAnnuler->GetWidth()), 6) << "6 px apart after a caption change";
  LAnnuler->SetCaption("Annuler tout");
  EXPECT_EQ(LValider->GetLeft() - (LAnnuler->GetLeft() + LAnnuler->GetWidth()), 6);
  EXPECT_EQ(LSeul->GetLeft(), 10) << "outside the group";

  LAnnuler->SetGroupeAlignement(taLeftJustify);
  EXPECT_EQ(LValider->GetGroupeAlignement(), taLeftJustify) << "copied to the group";
  EXPECT_EQ(LSeul->GetGroupeAlignement(), taRightJustify);
  // From here the leftmost button is the anchor. "Non" brings it back to 69 pixels, so the next
  // one starts 69 + 6 further right.
  const int LGauche = LAnnuler->GetLeft();
  LAnnuler->SetCaption("Non");
  EXPECT_EQ(LAnnuler->GetLeft(), LGauche);
  EXPECT_EQ(LValider->GetLeft(), LGauche + 69 + 6) << "left packing";
}

TEST_F(ControlesStandard, DesactiverPendantClic)
{
  auto* b = Ajouter<TVnButton>(FFiche);
  auto* a = Creer<TAction>(FFiche);
  // Notes whether the button is enabled at the moment the action runs, which cannot be seen once
  // Click has returned.
  struct TEtat
  {
    TVnButton* Bouton;
    std::vector<bool> Actif{};
    void Executer(TObject*) { Actif.push_back(Bouton->GetEnabled()); }
  } e{b};
  a->OnExecute = TNotifyEvent(&e, &TEtat::Executer);
  b->SetAction(a);
  b->Click();
  b->SetDesactiverPendantClic(true);
  b->Click();
  // The first click ran with the option off and found the button enabled. The second found it
  // disabled for the duration of the action.
  EXPECT_EQ(e.Actif, (std::vector<bool>{true, false}));
  EXPECT_TRUE(b->GetEnabled()) << "enabled again after";
}

TEST_F(ControlesStandard, DefilementGlisserFlechesEtMolette)
{
  auto* s = Ajouter<TVnScrollBar>(FFiche, Bounds(0, 0, 200, 17));
  EXPECT_EQ(s->GetWidth(), 200);
  TJournalBarre j;
  s->OnBeginScroll = TNotifyEvent(&j, &TJournalBarre::Debut);
  s->OnEndScroll = TNotifyEvent(&j, &TJournalBarre::Fin);
  FFiche->Show();

  // Dragging the thumb: track codes, then position and end.
  s->Scroll(scTrack, 10);
  s->Scroll(scTrack, 20);
  s->Scroll(scPosition, 20);
  s->Scroll(scEndScroll, 20);
  // Two track codes give a single "debut". The position code and the end code both could close the
  // scroll, yet "fin" comes once.
  EXPECT_EQ(j.Liste, (std::vector<std::string>{"debut", "fin"}));

  // Codes with their end, as the arrows give them.
  j.Liste.clear();
  s->Scroll(scLineDown);
  s->Scroll(scEndScroll);
  EXPECT_EQ(j.Liste, (std::vector<std::string>{"debut", "fin"}));

  // A sequence of codes without scEndScroll, the time left for the timer to act, and the events
  // expected at the end of it.
  struct TCas
  {
    const char* Nom;
    std::vector<TScrollCode> Codes;
    int Attente;  // ms pumped after the codes
    std::vector<std::string> Attendu;
  };
  // The first code opens the scroll and a repeated one starts the 250 ms timer, which is why a
  // single code is still open after 400 ms. The third case waits 0 ms, so its end cannot come from
  // the timer. In the last one the position code ends the scroll and the timer must not add a
  // second "fin".
  const TCas LCas[] = {
    {"one wheel code stays open", {scLineDown}, 400, {"debut"}},
    {"two wheel codes end 250 ms after", {scLineDown, scLineDown}, 600, {"debut", "fin"}},
    {"a page code then a top code end at once", {scPageDown, scPageDown, scTop}, 0, {"debut", "fin"}},
    {"position ends before the timer", {scLineUp, scLineUp, scPosition}, 400, {"debut", "fin"}},
  };
  for (const TCas& c : LCas) {
    j.Liste.clear();
    for (TScrollCode k : c.Codes)
      s->Scroll(k);
    // Messages have to be processed during the wait, or the timer could not fire.
    Pomper(c.Attente);
    EXPECT_EQ(j.Liste, c.Attendu) << c.Nom;
    // The first case leaves the scroll open. It is closed here so that the next one gets its own
    // "debut"; the "fin" this logs is wiped by the clear at the top of the loop.
    if (s->EnDefilement())
      s->Scroll(scEndScroll);
  }

  j.Liste.clear();
  // Two wheel steps are needed, since one alone opens the scroll without starting the end timer.
  s->DoMouseWheel({}, -120, {});
  s->DoMouseWheel({}, -120, {});
  EXPECT_TRUE(s->MinuterieFinEnCours());
  EXPECT_TRUE(AttendreQue([&] { return !s->EnDefilement(); }));
  EXPECT_EQ(j.Liste, (std::vector<std::string>{"debut", "fin"})) << "the wheel";
}

TEST_F(ControlesStandard, AvantChangementEtSettersSansEvenement)
{
  auto* s = Ajouter<TVnScrollBar>(FFiche, Bounds(0, 0, 200, 17));
  TJournalBarre j;
  s->OnChange = TNotifyEvent(&j, &TJournalBarre::Change);
  s->OnBeforeChange = TScrollAcceptEvent(&j, &TJournalBarre::Avant);
  s->OnScroll = TScrollEvent(&j, &TJournalBarre::Defile);
  s->SetPosition(5);
  EXPECT_EQ(j.Liste, std::vector<std::string>{"change"});
  j.Accepter = false;
  s->SetPosition(6);
  s->Scroll(scLineDown);
  // The log still holds the first "change". The refused SetPosition(6) adds nothing, and the
  // refused line step adds its "scroll" event alone.
  EXPECT_EQ(j.Liste, (std::vector<std::string>{"change", "scroll"})) << "refused: no change event";
  j.Accepter = true;
  j.Liste.clear();
  s->SetPositionSansEvenement(50);
  EXPECT_EQ(s->GetPosition(), 50);
  EXPECT_TRUE(j.Liste.empty());
  // 51 differs from the silent 50, so a real change takes place and the handler must hear of it.
  s->SetPosition(51);
  EXPECT_EQ(j.Liste, std::vector<std::string>{"change"}) << "the handler is back";

  // The arguments are minimum, maximum, position and page size, in that order.
  s->DefinirParametres(0, 9, 3, 5);
  EXPECT_EQ(s->GetMax(), 9);
  EXPECT_EQ(s->GetPosition(), 3);
  EXPECT_EQ(s->GetPageSize(), 5);
  s->DefinirParametres(0, 3, 0, 10);
  EXPECT_EQ(s->GetMax(), 3);
  EXPECT_EQ(s->GetPageSize(), 0) << "a page larger than the range is dropped";
}

TEST_F(ControlesStandard, PanneauSaisieListeEtCurseur)
{
  auto* p = Ajouter<TVnPanelEdit>(FFiche);
  EXPECT_EQ(p->GetWidth(), 60);
  EXPECT_EQ(p->GetHeight(), HauteurSaisieStandard());
  // The height asked for is overridden: it follows the standard entry height, not the caller.
  p->SetHeight(50);
  EXPECT_EQ(p->GetHeight(), HauteurSaisieStandard()) << "the height of a one-line entry";
  EXPECT_TRUE(p->GetFont().GetStyle().Contient(fsBold));
  const TRect r = p->RectTexte();
  // The text is inset by 3 pixels on both sides of the 60-pixel width, hence 3 and 57.
  EXPECT_EQ(r.Left, 3);
  EXPECT_EQ(r.Right, 57);
  EXPECT_EQ(r.Height(), p->Canvas().TextHeight("0"));
  IControleFacadeEdition* f = nullptr;
  EXPECT_TRUE(p->GetInterface(IControleFacadeEdition::IID, reinterpret_cast<void**>(&f)));
  EXPECT_EQ(f->GetRectangleEdition(0), r) << "the in-place editors open over the text";

  // Added without bounds, so the sizes read here are the controls' own defaults.
  auto* l = Ajouter<TVnListView>(FFiche);
  EXPECT_EQ(l->GetWidth(), 100);
  EXPECT_EQ(l->GetHeight(), 60);
  auto* t = Ajouter<TVnTrackBar>(FFiche);
  EXPECT_EQ(t->GetWidth(), 60);
  EXPECT_EQ(t->GetHeight(), 20);
  EXPECT_EQ(t->GetFont().GetName(), "Arial");
}
