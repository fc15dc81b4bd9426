// The look of the trace window when a new trace differs from the previous one (the title above
// the text, the difference label at the bottom left, Comparer and Fermer at the bottom right), and
// of the HTML source memo: coloured source, an unknown tag marked, the suggestion list.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"

TEST(CapturesEcranTraceDeathTest, TraceDifferenteDeLAncienne)
{
  VN_COMPARER_CAPTURE("Debogage/FicheTrace", ([]() -> HWND {
                        auto* f = Creer<TFicheTrace>(Application, "Serveur de démonstration", "ERREURS LECTURE BASE");
                        f->AjouterTrace("Table CLIENTS : 3 enregistrements convertis de la version 12 à la version 14.");
                        f->AjouterTrace("Table FACTURES : index « numéro » reconstruit.");
                        f->DefinirAncienneTrace("Table CLIENTS : 3 enregistrements convertis.", {"/usr/bin/meld", {"%1", "%2"}});
                        f->Show();
                        f->SetLeft(40);
                        f->SetTop(40);
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

namespace
{
// The source window as AfficherSource opens it, shown without its modal loop, the caret at the
// end of "<di" typed on the last line.
TShowSourceForm* FenetreSource()
{
  auto* f = Creer<TShowSourceForm>(Application);
  auto* m = Creer<TVnHTMLMemoDebug>(f);
  m->SetAlign(alClient);
  m->SetParent(f);
  m->SetText("<div class=\"cadre\"><p style=\"color:red\">Bonjour</p><foo/><br/></div>");
  f->SetMemo(m);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  m->SetFocus();
  m->SetSelStart(static_cast<int>(m->GetText().size()));
  for (char16_t c : std::u16string(u"\n<di")) {
    char16_t k = c == u'\n' ? u'\r' : c;
    m->KeyPress(k);
  }
  return f;
}
}  // namespace

TEST(CapturesMemoHtmlDebugDeathTest, SourceColoreeEtSuggestions)
{
  VN_COMPARER_CAPTURE("Debogage/FenetreSource", ([]() -> HWND { return FenetreSource()->Handle(); }), (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE("Debogage/SuggestionsSource",
                      ([]() -> HWND { return FenetreSource()->Memo()->ListeSuggestions()->Fenetre()->Handle(); }),
                      (TToleranceCapture{24, 0.002}));
}
