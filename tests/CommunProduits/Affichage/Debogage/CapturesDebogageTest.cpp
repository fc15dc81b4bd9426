// The look of the trace window when a new trace differs from the previous one (the title above
// the text, the difference label at the bottom left, Comparer and Fermer at the bottom right), of
// the HTML source memo (coloured source, an unknown tag marked, the suggestion list), of the
// inspector's overlay, of the image-usage table, and of the inspector's property view and debug
// panel over a skinned list with its "Commandes debug" menu.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Debogage/DumpImagesUtilisees.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"
#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Affichage/Debogage/ControlesEspions.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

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

// The inspector's overlay as its own window draws it, over a small form: in mode 0 a panel with
// its children (a label, two buttons with their tab order, a hidden button framed in red); in
// mode 1 a panel aligned with margins and padding; in mode 2 a button that sticks out of its
// panel (arrows and the parent's frame); in modes 3 and 4 the buttons of the form and the panels
// of the tree, counted in the corner.
namespace
{
struct TFicheSurimpression
{
  TForm* Fiche;
  TPanel* Panneau;
  TPanel* AvecMarges;
  TButton* Bouton;
  TButton* Debordant;
  TWCtrlFrameRect* Surimpression;
};

TFicheSurimpression FicheSurimpression()
{
  TFicheSurimpression s;
  s.Fiche = Creer<TForm>(Application);
  s.Fiche->SetBounds(40, 40, 420, 260);
  s.Fiche->SetCaption("Fiche inspectée");
  auto LAjouter = [&](auto* AControle, TWinControl* AParent, TRect ALimites, const char* ATexte) {
    AControle->SetBoundsRect(ALimites);
    AControle->SetCaption(ATexte);
    AControle->SetParent(AParent);
    return AControle;
  };
  s.Panneau = LAjouter(Creer<TPanel>(s.Fiche), s.Fiche, Rect(10, 10, 230, 130), "");
  auto* LLabel = LAjouter(Creer<TLabel>(s.Fiche), s.Panneau, Rect(10, 8, 120, 24), "Identifiant");
  LLabel->SetAutoSize(false);
  s.Bouton = LAjouter(Creer<TButton>(s.Fiche), s.Panneau, Rect(10, 40, 100, 65), "Valider");
  LAjouter(Creer<TButton>(s.Fiche), s.Panneau, Rect(120, 40, 210, 65), "Annuler");
  LAjouter(Creer<TButton>(s.Fiche), s.Panneau, Rect(10, 80, 100, 105), "Caché")->SetVisible(false);
  s.AvecMarges = LAjouter(Creer<TPanel>(s.Fiche), s.Fiche, Rect(250, 20, 400, 120), "");
  s.AvecMarges->SetAlignWithMargins(true);
  s.AvecMarges->Margins().Definir(8, 8, 8, 8);
  s.AvecMarges->Padding().Definir(10, 10, 10, 10);
  auto* LBas = LAjouter(Creer<TPanel>(s.Fiche), s.Fiche, Rect(10, 150, 230, 240), "");
  s.Debordant = LAjouter(Creer<TButton>(s.Fiche), LBas, Rect(160, 30, 260, 55), "Débordant");
  s.Fiche->Show();

  auto* LInspecteur = Creer<TForm>(Application);
  auto* LArbre = Creer<TVnTreeviewListe>(LInspecteur);
  LArbre->SetParent(LInspecteur);
  std::vector<std::pair<TControl*, uint32_t>> LPile{{s.Fiche, 0}};
  while (!LPile.empty()) {
    auto [LControle, LPere] = LPile.back();
    LPile.pop_back();
    const uint32_t LNoeud = LArbre->AjouterNoeud(LPere, DefaultTreeNode(LControle->ClassName(), LControle));
    if (auto* LFenetre = dynamic_cast<TWinControl*>(LControle))
      for (int i = LFenetre->ControlCount() - 1; i >= 0; --i)
        LPile.push_back({LFenetre->Controls(i), LNoeud});
  }
  s.Surimpression = Creer<TWCtrlFrameRect>(LInspecteur);
  s.Surimpression->SetArbre(LArbre);
  s.Surimpression->Show();
  return s;
}

HWND Surimpression(int AMode)
{
  TFicheSurimpression s = FicheSurimpression();
  TControl* LCibles[] = {s.Panneau, s.AvecMarges, s.Debordant, s.Bouton, s.Panneau};
  s.Surimpression->DessinerSurimpression(LCibles[AMode], AMode);
  return s.Surimpression->Handle();
}
}  // namespace

TEST(CapturesSurimpressionDeathTest, CinqModes)
{
  for (int LMode = 0; LMode <= 4; ++LMode)
    VN_COMPARER_CAPTURE(
      "Debogage/SurimpressionMode" + std::to_string(LMode), [LMode]() -> HWND { return Surimpression(LMode); },
      (TToleranceCapture{24, 0.002}));
}

// What a panel draws, as the inspector's "Images" section shows it: a glyph, a picture of the
// image cache, two plain texts (one holding markup, shown as text).
TEST(CapturesDumpImagesDeathTest, TableDansLaVisionneuse)
{
  VN_COMPARER_CAPTURE("Debogage/TableImagesUtilisees", ([]() -> HWND {
                        static TCacheImagesEssai LCache;
                        GOptionsLibrairies.EspionStructureVarne = true;
                        auto* f = Creer<TForm>(Application);
                        f->SetBounds(40, 40, 380, 260);
                        f->SetCaption("Images");
                        auto* LPanneau = Creer<TControleEspion>(f);
                        LPanneau->SetBounds(0, 0, 380, 60);
                        LPanneau->SetAlign(alTop);
                        LPanneau->SetParent(f);
                        LPanneau->Glyphes = TexteCodeChar(C_icon_bug);
                        LPanneau->Image = "CocheVerte";
                        for (const char* LTexte : {"Nom du serveur", "<b>Attention</b> & suite"}) {
                          auto* LLabel = Creer<TGraphiqueEspion>(f);
                          LLabel->SetBounds(0, 0, 10, 10);
                          LLabel->SetParent(LPanneau);
                          LLabel->Texte = LTexte;
                        }
                        auto* v = Creer<TVnHTMLViewer>(f);
                        v->SetAlign(alClient);
                        v->SetParent(f);
                        f->Show();
                        (void)v->ChargerHTML(DumpHTMLImagesUtilisees(LPanneau, 0));
                        return f->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

// The inspector opened over a small form: the tree with its buttons, the marks of a control cut
// off by its panel and of a panel around one client-aligned child, a hidden panel in red, the form
// node bold and green; the property grid with the editors and the property list of the selected
// button, the kind check boxes and the status line.
TEST(CapturesFicheEspionDeathTest, InspecteurSurUneFiche)
{
  VN_COMPARER_CAPTURE("Debogage/FicheEspionStructure", ([]() -> HWND {
                        auto* f = Creer<TForm>(Application);
                        f->SetName("FicheClients");
                        f->SetBounds(20, 20, 300, 200);
                        Application->SetMainForm(f);
                        auto LAjouter = [f](auto* c, TWinControl* AParent, const char* ANom, TRect R) {
                          c->SetName(ANom);
                          c->SetBoundsRect(R);
                          c->SetParent(AParent);
                          return c;
                        };
                        auto* LPanneau = LAjouter(Creer<TPanel>(f), f, "PanneauHaut", Rect(5, 5, 200, 80));
                        auto* LBouton = LAjouter(Creer<TButton>(f), LPanneau, "BtnValider", Rect(5, 5, 85, 30));
                        LAjouter(Creer<TButton>(f), LPanneau, "BtnDebordant", Rect(150, 40, 250, 65));
                        LAjouter(Creer<TPanel>(f), f, "PanneauCache", Rect(210, 5, 290, 80))->SetVisible(false);
                        auto* LEnveloppe = LAjouter(Creer<TPanel>(f), f, "Enveloppe", Rect(5, 90, 200, 180));
                        LAjouter(Creer<TPanel>(f), LEnveloppe, "Contenu", Rect(0, 0, 10, 10))->SetAlign(alClient);
                        f->Show();
                        auto* LEspion = Creer<TFicheEspionStructureF11>(nullptr, TypeOptionsEspionF11{}, LBouton, LBouton);
                        LEspion->SetBounds(340, 20, 1060, 660);
                        LEspion->Show();
                        return LEspion->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

namespace
{
// The inspector opened on a skinned list of four rows, the developer option on.
TFicheEspionStructureF11* EspionSurUneListe()
{
  GOptionsLibrairies.EspionStructureVarne = true;
  auto* f = Creer<TForm>(Application);
  f->SetName("FicheListe");
  f->SetBounds(20, 20, 320, 200);
  Application->SetMainForm(f);
  auto* L = Creer<TPanneauListeEssai>(f);
  L->SetName("ListeClients");
  L->SetAlign(alClient);
  L->SetParent(f);
  for (const char* LNom : {"Nom", "Ville"})
    (void)L->AjouterColonne(Creer<TColonneDonneesEssai>(LNom, 90));
  L->SetRowCount(5);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // The child process ends without freeing it.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGarde);
  f->Show();
  TypeOptionsEspionF11 LOptions;
  LOptions.Images = false;
  auto* LEspion = Creer<TFicheEspionStructureF11>(nullptr, LOptions, L, L);
  LEspion->SetBounds(340, 20, 1060, 660);
  LEspion->Show();
  Application->ProcessMessages();
  return LEspion;
}
}  // namespace

// The list selected: its identity and properties below, the efficiency of its inner controls and
// its own debug texts in the panel at the right.
TEST(CapturesFicheEspionDeathTest, PanneauDebugDUneListe)
{
  VN_COMPARER_CAPTURE("Debogage/PanneauDebugListe", ([]() -> HWND {
                        TFicheEspionStructureF11* LEspion = EspionSurUneListe();
                        // the sections scroll to their end once added: back to the top
                        vn_tests_captures::PomperJusquAuCalme();
                        LEspion->VueDebug()->Defiler(0);
                        return LEspion->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}

// The tree's menu open on "Commandes debug": the list's commands and its grid's.
TEST(CapturesFicheEspionDeathTest, MenuCommandesDebugDUneListe)
{
  VN_COMPARER_CAPTURE("Debogage/MenuCommandesDebug", ([]() -> HWND {
                        TFicheEspionStructureF11* LEspion = EspionSurUneListe();
                        static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
                        LOuvert = std::make_unique<TMenuSurgissantOuvert>(LEspion->MenuArbre(), TPoint{420, 200});
                        LOuvert->Niveau(0).Selectionner(LEspion->MenuArbre()->Items()->IndexOf(LEspion->MenuCommandesDebug()));
                        (void)LOuvert->OuvrirSousMenu(0, false);
                        return LOuvert->Niveau(1).Handle();
                      }),
                      (TToleranceCapture{24, 0.01}));
}

struct TypeArticleCaptureVisu
{
  std::string Nom;
  std::string Ville;
  int32_t Age = 0;
  TColor Couleur = 0;
};
VN_RECORD(TypeArticleCaptureVisu, VN_CHAMP(Nom), VN_CHAMP(Ville), VN_CHAMP(Age), VN_CHAMP_TYPE(Couleur, TTypeInfoColor));

// The table viewer over six articles grouped by town then by name, its rows narrowed to the
// ages above 20: the filter bar on top, the two-line titles, the group rows and the swatches.
TEST(CapturesVisuTableXiDeathTest, DeuxNiveauxEtUnFiltre)
{
  VN_COMPARER_CAPTURE("Debogage/VisuTableXi", ([]() -> HWND {
                        auto* f = Creer<TForm>(Application);
                        f->SetBounds(20, 20, 200, 100);
                        Application->SetMainForm(f);
                        f->Show();
                        auto* LSource = Creer<TXi<TypeArticleCaptureVisu>>();
                        static IPtr<IAvecConteneur> LGarde(LSource);  // outlives the window in this process
                        const TypeArticleCaptureVisu LArticles[] = {{"Alice", "Lyon", 34, clRed},   {"Bruno", "Lyon", 19, clBlue},
                                                                    {"Alice", "Lyon", 41, clGreen}, {"Chloé", "Paris", 27, clOlive},
                                                                    {"David", "Paris", 52, clNavy}, {"Emma", "Nantes", 8, clPurple}};
                        for (const TypeArticleCaptureVisu& A : LArticles)
                          (void)LSource->AjouterArticle(A);
                        auto* v = Creer<TXiOverview>(f);
                        v->Preparer({40, 140, 40, 140}, LSource, nullptr, nullptr, nullptr, true);
                        v->Show();
                        for (const char* LChamp : {"Ville", "Nom"}) {
                          v->OuvrirMenuColonne(v->ColonneDuChamp(LChamp));
                          v->MnuGroupByClick(nullptr);
                        }
                        v->OuvrirMenuColonne(v->ColonneDuChamp("Age"));
                        v->MnuOperatorClick(v->MnuOperateur(ofSuperieur));
                        v->EdFilter()->SetText("20");
                        v->EdFilterItemSelected(v->EdFilter());
                        v->SetBounds(40, 140, 640, 420);
                        vn_tests_captures::PomperJusquAuCalme();
                        return v->Handle();
                      }),
                      (TToleranceCapture{24, 0.002}));
}
