// Documents drawn in a real window, compared with their reference pictures: paragraphs,
// nested lists, a table with spans, a field set with its legend; and a message in the HTML
// viewer.
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Paints one document over the whole paint box, as an HTML client does at each paint.
struct TPeintreHtml
{
  // The document is a member, not a local of the paint handler, so its source is set once and
  // later paints draw the same object again.
  THtmlDocument Doc;
  void Peindre(TObject* ASender)
  {
    // The cast is unchecked, so this handler may only be attached to a TPaintBox, as
    // FenetreAvecDocument does.
    auto* LBoite = static_cast<TPaintBox*>(ASender);
    // The error set starts empty at each paint and is dropped afterwards: a document cut short by
    // the window shows only as a difference in the picture.
    TypeDrawErrors LErreurs;
    (void)Doc.Draw(LBoite->Canvas(), LBoite->GetClientRect(), {}, LErreurs);
  }
};

HWND FenetreAvecDocument(std::string_view AHtml, int ALargeur, int AHauteur)
{
  static TPeintreHtml* LPeintre = nullptr;  // lives as long as the child process that shows it
  // The paint event keeps this address after the function returns, so an object on the stack would
  // be gone by the first paint.
  LPeintre = new TPeintreHtml;
  // The source is set before the window is shown, so the first paint already has it.
  LPeintre->Doc.SetHTMLString(AHtml);
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, ALargeur, AHauteur);
  f->SetCaption("Document");
  auto* b = Creer<TPaintBox>(f);
  b->SetAlign(alClient);
  b->OnPaint = TNotifyEvent(LPeintre, &TPeintreHtml::Peindre);
  b->SetParent(f);
  f->Show();
  return f->Handle();
}

// Every comparison in these tests shares this tolerance, so a change here loosens or tightens all
// of them at once.
constexpr TToleranceCapture ToleranceHtml{24, 0.002};
}  // namespace

// GoogleTest runs suites whose names end in DeathTest before the others, so keep the suffix when
// renaming.
TEST(CapturesHtmlDeathTest, Documents)
{
  struct TCas
  {
    const char* Reference;
    const char* Html;
    // These go to the form's SetBounds, so they measure the whole window with its caption and
    // borders; the document is laid out in the smaller client area.
    int Largeur, Hauteur;
  };
  static const TCas LCas[] = {
    {"Affichage/HTML/Paragraphes",
     "<h2>Sauvegardes</h2><p>La sauvegarde automatique de la base a lieu chaque nuit à 02:00, sur le disque du serveur.</p>"
     "<p style=\"text-align: justify\">Les archives anciennes sont supprimées après trente jours ; une archive marquée reste "
     "conservée jusqu'à ce que l'administrateur la retire.</p><div style=\"background-color: #E2E2E2; border: 1px solid "
     "#949494; padding: 4px\">Dernière sauvegarde : réussie</div>",
     320, 240},
    {"Affichage/HTML/ListesImbriquees",
     "<ol><li>Arrêter le serveur<ul><li>prévenir les utilisateurs<ul><li>par message</li><li>par courriel</li></ul></li>"
     "<li>attendre les déconnexions</li></ul></li><li>Restaurer la base</li><li>Redémarrer</li></ol>",
     300, 200},
    {"Affichage/HTML/TableauAvecEtalements",
     "<table border=\"1\" cellpadding=\"3\"><tr><th colspan=\"2\">Serveur</th><th>État</th></tr><tr><td rowspan=\"2\">"
     "Principal</td><td>port 49300</td><td style=\"background-color: #C0DCC0\">démarré</td></tr><tr><td>port 49400</td>"
     "<td>arrêté</td></tr><tr><td colspan=\"3\" style=\"text-align: center\">2 ports publiés</td></tr></table>",
     320, 160},
    {"Affichage/HTML/FieldSetAvecLegende",
     "<fieldset><legend>Connexion</legend><div>Adresse : 10.0.0.5</div><div>Port : 49300</div></fieldset>"
     "<fieldset><div>Sans légende</div></fieldset>",
     300, 160},
  };
  // The lambda holds C by reference and builds the window only when it is called, so it has to run
  // within its own turn of the loop.
  for (const TCas& C : LCas)
    VN_COMPARER_CAPTURE(
      C.Reference, [&C]() -> HWND { return FenetreAvecDocument(C.Html, C.Largeur, C.Hauteur); }, ToleranceHtml);
}

TEST(CapturesHtmlDeathTest, VisionneuseMessage)
{
  VN_COMPARER_CAPTURE(
    "Affichage/HTML/VisionneuseMessage",
    []() -> HWND {
      auto* f = Creer<TForm>(Application);
      f->SetBounds(40, 40, 360, 260);
      f->SetCaption("Message");
      auto* v = Creer<TVnHTMLViewer>(f);
      v->SetAlign(alClient);
      v->SetParent(f);
      // The form is shown first, so the HTML is loaded into a viewer that already has its window
      // and its size.
      f->Show();
      (void)v->ChargerHTML("<p><b>Sauvegarde de la base</b></p><table border=\"1\" cellpadding=\"3\"><tr><th>Serveur</th><th>État</th></tr>"
                           "<tr><td>Principal</td><td>démarré</td></tr><tr><td>Secours</td><td>arrêté</td></tr></table>"
                           "<ul><li>archives conservées trente jours</li><li>copie sur le disque du serveur</li></ul>"
                           "<p>Voir <a href=\"https://exemple.fr/aide\">l'aide en ligne</a>.</p>"
                           "<p><input type=\"checkbox\" checked> Prévenir les utilisateurs <input type=\"button\" value=\"Lancer\"></p>");
      return f->Handle();
    },
    ToleranceHtml);
}

// The viewer under the mouse: a selection over three lines, the list editor open over a select,
// and the ancestors' labels of "Afficher les parents".
namespace
{
// The form belongs to Application and the viewer to the form, so the returned pointer stays valid
// after this function ends.
TVnHTMLViewer* VisionneuseInteraction(const std::string& AHtml)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 320, 220);
  f->SetCaption("Visionneuse");
  auto* v = Creer<TVnHTMLViewer>(f);
  v->SetAlign(alClient);
  v->SetParent(f);
  f->Show();
  (void)v->ChargerHTML(AHtml);
  // the window's first resizes and their layout settle before the mouse comes
  for (int i = 0; i < 30; ++i) {
    (void)AttendreMessage(10);
    // Handling one message can post others, such as a paint after a resize, hence several rounds.
    // Without them the callers could read node positions from a layout that is about to change.
    Application->ProcessMessages();
  }
  return v;
}

// The search follows document order: with a duplicate id the first node wins, and an unknown id
// gives null, which CentreNoeud accepts.
THtmlContent* NoeudId(TVnHTMLViewer* AVue, const std::string& AId)
{
  for (THtmlContent* C : AVue->Document().FlatChildNodes())
    if (C->Id() == AId)
      return C;
  return nullptr;
}

TPoint CentreNoeud(THtmlContent* N)
{
  // A null node gives an empty rectangle, hence the point (0, 0). The halves are whole numbers:
  // edges at 10 and 35 give 22.
  const TRect R = N ? N->ZoneRect() : TRect{};
  return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}
}  // namespace

TEST(CapturesHtmlDeathTest, VisionneuseInteraction)
{
  VN_COMPARER_CAPTURE(
    "Affichage/HTML/VisionneuseSelectionTroisLignes",
    []() -> HWND {
      TVnHTMLViewer* v = VisionneuseInteraction("<p>Première <span id=\"a\">ligne</span> du journal</p><p>Deuxième ligne entière</p>"
                                                "<p>Troisième <span id=\"b\">ligne</span> du journal</p>");
      // Both centres are read before the button goes down, so they come from the same layout.
      const TPoint A = CentreNoeud(NoeudId(v, "a"));
      const TPoint B = CentreNoeud(NoeudId(v, "b"));
      // The handlers are called directly, so the real cursor plays no part. The move carries
      // ssLeft because the button is still held, which makes it a drag; the release passes an
      // empty set because the button is then up.
      v->Zone().MouseDown(mbLeft, {ssLeft}, A.X, A.Y);
      v->Zone().MouseMove({ssLeft}, B.X, B.Y);
      v->Zone().MouseUp(mbLeft, {}, B.X, B.Y);
      return v->ParentForm()->Handle();
    },
    ToleranceHtml);
  VN_COMPARER_CAPTURE(
    "Affichage/HTML/VisionneuseEditeurListe",
    []() -> HWND {
      TVnHTMLViewer* v = VisionneuseInteraction("<p>Couleur du thème : <select id=\"s\"><option>clair</option><option>sombre</option>"
                                                "<option>automatique</option></select></p><p>Appliqué au prochain démarrage.</p>");
      const TPoint P = CentreNoeud(NoeudId(v, "s"));
      // Press and release at the same point make a click, and nothing closes the list before the
      // handle is returned.
      v->Zone().MouseDown(mbLeft, {ssLeft}, P.X, P.Y);
      v->Zone().MouseUp(mbLeft, {}, P.X, P.Y);
      return v->ParentForm()->Handle();
    },
    ToleranceHtml);
  VN_COMPARER_CAPTURE(
    "Affichage/HTML/VisionneuseParents",
    []() -> HWND {
      // The paddings add up inwards: 22 + 22 + 22 + 8 puts the text 74 pixels inside the outermost
      // division, so each ancestor keeps a visible band of its own.
      TVnHTMLViewer* v =
        VisionneuseInteraction("<div id=\"zone\" style=\"padding: 22px\"><div style=\"padding: 22px\"><div style=\"padding: 22px\">"
                               "<div id=\"d\" style=\"padding: 8px\">Sauvegarde quotidienne</div></div></div></div>");
      (void)v->AfficherParents(CentreNoeud(NoeudId(v, "d")));
      return v->ParentForm()->Handle();
    },
    ToleranceHtml);
}
