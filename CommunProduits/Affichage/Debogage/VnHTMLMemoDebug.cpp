/*
 * Lays out, colours and edits HTML source in a rich-edit memo, and shows it in a modal window.
 * Free functions work on plain strings and compute the layout, the colour ranges, the word bounds
 * and the suggestions; the memo's methods read the caret's line, call them and write the result
 * back. A typed character goes through KeyDown, then KeyPress, which lets the base class insert
 * it, restarts the colouring timer and refreshes the suggestion list. The bounds kept by
 * MotCourant link a suggestion shown to its later insertion. Recolouring while typing stays off
 * until ColorerTout has run once, which the window triggers when it is shown.
 */
#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 608;
constexpr int HauteurClient = 402;

bool EstSeparateur(char32_t c)
{
  // '=' is not in this set, so in href=x the word covers both sides of the sign.
  static constexpr std::u32string_view LSeparateurs = U"\n\r \"#(),/:;<>[]{}";
  return LSeparateurs.find(c) != std::u32string_view::npos;
}

// What the run-time library's Trim takes off: every control character and the space.
bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Text made only of blanks gives an empty string, because d reaches f before the second loop
// starts. The unsigned comparison in EstBlanc keeps the bytes of multi-byte UTF-8 characters,
// which are above the space.
std::string SansBlancsAutour(const std::string& A)
{
  size_t d = 0, f = A.size();
  while (d < f && EstBlanc(A[d]))
    ++d;
  while (f > d && EstBlanc(A[f - 1]))
    --f;
  return A.substr(d, f - d);
}

// The search resumes in the source text just after each match, so the replacement is not scanned
// again and "<" can be replaced by "\n<" without looping. ADe must not be empty, or p would stop
// advancing.
std::string Remplacer(const std::string& ATexte, const std::string& ADe, const std::string& AVers)
{
  std::string LRes;
  size_t p = 0;
  for (size_t q; (q = ATexte.find(ADe, p)) != std::string::npos; p = q + ADe.size())
    LRes.append(ATexte, p, q - p).append(AVers);
  return LRes.append(ATexte, p, std::string::npos);
}

// Changes ASCII letters alone; the bytes of accented UTF-8 characters pass through unchanged.
std::string Minuscules(std::string A)
{
  for (char& c : A)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return A;
}

TAttributsTexte Format(TColor ACouleur, bool AGras)
{
  TAttributsTexte L;
  L.Couleur = ACouleur;
  if (AGras)
    L.Style.Inclure(fsBold);
  return L;
}

struct TPlageBalise
{
  int Debut, Fin;  // both included
};
}  // namespace

// ---- Plain text -------------------------------------------------------------------------------

std::string FormaterSourceHtml(const std::string& ATexte)
{
  // Tabs go first, so that the indentation computed below is the sole one. The breaks put around
  // tags then leave a tag or a run of text on each line: "<p>a</p>" ends up as "<p>", "a" and
  // "</p>" once empty lines are dropped.
  std::string LTexte = Remplacer(ATexte, "\t", "");
  LTexte = Remplacer(LTexte, ">", ">\n");
  LTexte = Remplacer(LTexte, "</", "\n</");
  LTexte = Remplacer(LTexte, "<", "\n<");
  // "\n</" became "\n\n</": the empty line goes with the others.
  std::vector<std::string> LLignes;
  size_t p = 0;
  for (size_t q; (q = LTexte.find('\n', p)) != std::string::npos; p = q + 1)
    LLignes.push_back(LTexte.substr(p, q - p));
  LLignes.push_back(LTexte.substr(p));
  std::vector<std::string> LGardees;
  for (const std::string& LLigne : LLignes) {
    std::string L = SansBlancsAutour(LLigne);
    if (!L.empty())
      LGardees.push_back(ReduireEspaces(L));
  }
  std::string LRes;
  // d is the depth of open tags. With "<div><p>a</p></div>" the five lines get 0, 2, 4, 2 and 0
  // spaces: an opening line is indented before d grows, a closing one takes the level below the
  // current d.
  int d = 0;
  for (size_t i = 0; i < LGardees.size(); ++i) {
    const std::string& L = LGardees[i];
    int LRetrait = 2 * d;
    if (L.size() >= 2 && L.compare(0, 2, "</") == 0) {
      LRetrait = std::max(0, 2 * (d - 1));
      // d may go below zero when closing tags outnumber opening ones, which is why the indentation
      // is clamped to zero before being turned into a size_t.
      --d;
    } else if (L.size() >= 2 && L[0] == '<' && !(L.size() >= 2 && L.compare(L.size() - 2, 2, "/>") == 0)) {
      ++d;
    }
    if (i > 0)
      LRes += '\n';
    LRes += std::string(static_cast<size_t>(std::max(0, LRetrait)), ' ') + L;
  }
  return LRes;
}

const std::vector<std::string>& VocabulaireHtmlMemo()
{
  // Built on the first call and kept, so the returned reference stays valid. The order of the
  // tables is also the order in which SuggestionsHtml offers its words, and duplicates between
  // tables remain in the list.
  static const std::vector<std::string> LMots = [] {
    std::vector<std::string> L;
    const auto Ajouter = [&L](const auto& ATable) {
      for (std::string_view m : ATable)
        L.emplace_back(m);
    };
    Ajouter(BalisesBlocHtml);
    Ajouter(BalisesEnLigneHtml);
    Ajouter(ProprietesCSS);
    Ajouter(AttributsHtml);
    Ajouter(PrefixesImageDonnees);
    Ajouter(MotsTextDecoration);
    Ajouter(MotsFontStyle);
    Ajouter(MotsFontSize);
    Ajouter(MotsFontWeight);
    Ajouter(TypesListeOrdonnee);
    Ajouter(TypesListeNonOrdonnee);
    Ajouter(TypesInput);
    Ajouter(MotsTextAlign);
    Ajouter(MotsVerticalAlign);
    Ajouter(MotsOverflow);
    Ajouter(MotsTextOverflow);
    Ajouter(MotsWhiteSpace);
    return L;
  }();
  return LMots;
}

// Compares whole words against all the tables together, so an attribute or value word counts as
// known too.
bool MotHtmlConnu(const std::string& AMot)
{
  const std::string LMot = Minuscules(AMot);
  const std::vector<std::string>& LMots = VocabulaireHtmlMemo();
  return std::any_of(LMots.begin(), LMots.end(), [&](const std::string& m) { return Minuscules(m) == LMot; });
}

// Ranges overlap on purpose and later ones win, so their order matters. For <a href="x"> the whole
// line is set to black, then 0 to 11 to the tag colour, 2 to 7 to the attribute colour, 8 to 10 to
// the value colour, and 0 to 2 to the tag colour again.
std::vector<TPlageCouleurHtml> ColorationLigneHtml(const std::u32string& ALigne)
{
  const int n = static_cast<int>(ALigne.size());
  std::vector<TPlageCouleurHtml> LPlages{{0, n, Format(clBlack, false)}};
  int LDepart = 0;
  // The passes start after the indentation. Otherwise the first space-to-'=' match would begin in
  // the margin, be refused for lying partly outside the tag, and the search would resume after the
  // '=', skipping that attribute.
  while (LDepart < n && ALigne[LDepart] == U' ')
    ++LDepart;
  std::vector<TPlageBalise> LBalises;
  const auto DansUneBalise = [&LBalises](int i, int j) {
    return std::any_of(LBalises.begin(), LBalises.end(), [&](const TPlageBalise& b) { return b.Debut <= i && j <= b.Fin; });
  };
  // From an opening to the next closing character, both included, then on after the closing one.
  const auto Passe = [&](char32_t AOuvrant, char32_t AFermant, bool ADansBalise, const TAttributsTexte& AFormat) {
    bool LTrouve = false;
    size_t p = static_cast<size_t>(LDepart);
    for (;;) {
      const size_t i = ALigne.find(AOuvrant, p);
      if (i == std::u32string::npos)
        break;
      const size_t j = ALigne.find(AFermant, i + 1);
      if (j == std::u32string::npos)
        break;
      // A refused match is still stepped over: the search goes on after its closing character, not
      // after its opening one.
      if (!ADansBalise || DansUneBalise(static_cast<int>(i), static_cast<int>(j))) {
        LPlages.push_back({static_cast<int>(i), static_cast<int>(j - i + 1), AFormat});
        LTrouve = true;
      }
      p = j + 1;
    }
    return LTrouve;
  };
  // LBalises is still empty here, so this pass must not ask for a surrounding tag. A line without
  // a complete '<' to '>' pair stays black and skips the check of tag names.
  if (!Passe(U'<', U'>', false, Format(CouleurBaliseMemo, true)))
    return LPlages;
  for (int i = 0; i < n; ++i) {
    if (ALigne[i] == U'<') {
      // A tag is first assumed to run to the end of the line. If another '<' comes before any '>',
      // the earlier tag is cut just before it: in "<a <b>" the ranges become 0 to 2 and 3 to 5.
      if (!LBalises.empty() && LBalises.back().Fin == n - 1 && LBalises.back().Debut < i)
        LBalises.back().Fin = i - 1;
      LBalises.push_back({i, n - 1});
    } else if (ALigne[i] == U'>' && !LBalises.empty()) {
      LBalises.back().Fin = i;
    }
  }
  // The chain stops at the first pass that finds nothing: values are coloured only when an
  // attribute was, and the tag name is painted again only when a value was.
  if (Passe(U' ', U'=', true, Format(CouleurAttributMemo, true)) && Passe(U'"', U'"', true, Format(CouleurValeurMemo, true)))
    Passe(U'<', U' ', true, Format(CouleurBaliseMemo, true));
  for (const TPlageBalise& b : LBalises) {
    int f = b.Debut + 1;
    while (f <= b.Fin && ALigne[f] != U' ' && ALigne[f] != U'/' && ALigne[f] != U'>')
      ++f;
    const std::u32string LNom = ALigne.substr(static_cast<size_t>(b.Debut + 1), static_cast<size_t>(std::max(0, f - b.Debut - 1)));
    // A closing tag gives an empty name, because the scan stops at once on its '/', so it is not
    // checked against the vocabulary.
    if (LNom.empty() || MotHtmlConnu(Utf32VersUtf8(LNom)))
      continue;
    TAttributsTexte LInconnu = Format(CouleurAttributMemo, true);
    LInconnu.Marque = tmVague;
    LInconnu.CouleurMarque = CouleurAttributMemo;
    LPlages.push_back({b.Debut + 1, static_cast<int>(LNom.size()), LInconnu});
  }
  return LPlages;
}

// The caret may touch the word on either side: "<di" with column 3 gives [1, 3). True does not
// promise a word: between two separators both bounds equal AColonne, so callers test for an empty
// range.
bool BornesMotCourant(const std::u32string& ALigne, int AColonne, int& ADebut, int& AFin)
{
  int n = static_cast<int>(ALigne.size());
  while (n > 0 && ALigne[n - 1] == U' ')
    --n;
  if (n == 0 || n < AColonne || AColonne < 0)
    return false;
  ADebut = AColonne;
  while (ADebut > 0 && !EstSeparateur(ALigne[ADebut - 1]))
    --ADebut;
  AFin = AColonne;
  while (AFin < n && !EstSeparateur(ALigne[AFin]))
    ++AFin;
  return true;
}

std::vector<std::string> SuggestionsHtml(const std::u32string& ALigne, int AColonne)
{
  int d = 0, f = 0;
  if (!BornesMotCourant(ALigne, AColonne, d, f) || d >= f)
    return {};
  bool LDansBalise = false;
  // Looks left from the caret for the nearest angle bracket on this line: '<' means inside a tag,
  // '>' or none means outside. A tag opened on an earlier line is therefore not seen.
  for (int i = std::min(AColonne, static_cast<int>(ALigne.size())) - 1; i >= 0; --i) {
    if (ALigne[i] == U'>')
      return {};
    if (ALigne[i] == U'<') {
      LDansBalise = true;
      break;
    }
  }
  if (!LDansBalise)
    return {};
  // The whole word serves as prefix, including the part after the caret, and case counts here,
  // unlike in MotHtmlConnu.
  const std::string LMot = Utf32VersUtf8(ALigne.substr(static_cast<size_t>(d), static_cast<size_t>(f - d)));
  std::vector<std::string> LCandidats;
  // The tables share values ("inherit", "normal"): each is offered once.
  for (const std::string& m : VocabulaireHtmlMemo())
    if (m.compare(0, LMot.size(), LMot) == 0 && std::find(LCandidats.begin(), LCandidats.end(), m) == LCandidats.end())
      LCandidats.push_back(m);
  return LCandidats;
}

// "<di" with bounds 1 and 3 and the value "div" becomes "<div></div>" with the caret at 4, between
// the two tags. "<p cl" completed with "class" gives "<p class", because the space met on the way
// left shows that the word is not the tag's name.
std::u32string LigneAvecSuggestion(const std::u32string& ALigne, int ADebut, int AFin, const std::u32string& AValeur, int& ACaret)
{
  static constexpr std::u32string_view LFinNom = U" \"/:;>";
  ADebut = std::clamp(ADebut, 0, static_cast<int>(ALigne.size()));
  AFin = std::clamp(AFin, ADebut, static_cast<int>(ALigne.size()));
  const std::u32string LAvant = ALigne.substr(0, static_cast<size_t>(ADebut));
  const std::u32string LApres = ALigne.substr(static_cast<size_t>(AFin));
  bool LNomDeBalise = false;
  // When the text after the word starts with one of these characters, the name is already
  // delimited and no closing tag is added. The '/' in the set also keeps "</di" from receiving a
  // second closing tag.
  if (LApres.empty() || LFinNom.find(LApres[0]) == std::u32string_view::npos)
    for (int i = ADebut - 1; i >= 0; --i) {
      if (ALigne[i] == U'<') {
        LNomDeBalise = true;
        break;
      }
      if (LFinNom.find(ALigne[i]) != std::u32string_view::npos)
        break;
    }
  ACaret = ADebut + static_cast<int>(AValeur.size());
  if (LNomDeBalise)
    return LAvant + AValeur + U"></" + AValeur + U">" + LApres;
  return LAvant + AValeur + LApres;
}

// Each line is trimmed, so the indentation is lost; an empty list gives just ";".
std::string ConvertirEnChaineCode(const std::vector<std::string>& ALignes)
{
  std::string LRes;
  for (size_t i = 0; i < ALignes.size(); ++i)
    LRes += (i == 0 ? "  '" : "\n+ '") + SansBlancsAutour(ALignes[i]) + "'";
  return LRes + ";";
}

// ---- The suggestion list ------------------------------------------------------------------------

void TSuggestListBoxHTMLMemoDebug::ValiderSuggestion()
{
  // The index is checked on both ends because it is -1 when nothing is selected.
  if (FMemo && GetItemIndex() >= 0 && GetItemIndex() < Count())
    FMemo->InsererSuggestion(GetItems()[static_cast<size_t>(GetItemIndex())]);
}

// ---- The memo -----------------------------------------------------------------------------------

TVnHTMLMemoDebug::TVnHTMLMemoDebug(TComponent* AOwner) : TCustomRichEdit(AOwner)
{
  TFont LPolice = GetFont();
  LPolice.SetName("Courier New");
  LPolice.SetSize(9);
  SetFont(LPolice);
  SetWantReturns(true);
  SetWantTabs(false);
  SetScrollBars(ssBoth);
  SetWordWrap(false);
  FListeSuggestions = Creer<TSuggestListBoxHTMLMemoDebug>(this, static_cast<IHTMLMemoDebug*>(this));
}

void TVnHTMLMemoDebug::PositionCaret(int& ALigne, int& AColonne, int& ADebutLigne) const
{
  const std::u32string& t = Texte();
  const size_t c = std::min(Caret(), t.size());
  ALigne = static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(c), U'\n'));
  const size_t LDebut = c == 0 ? 0 : t.rfind(U'\n', c - 1);
  ADebutLigne = LDebut == std::u32string::npos || c == 0 ? 0 : static_cast<int>(LDebut + 1);
  if (c > 0 && LDebut == std::u32string::npos)
    ADebutLigne = 0;
  AColonne = static_cast<int>(c) - ADebutLigne;
}

// Returns the line without its line break, and an empty string when the text has fewer lines,
// which callers cannot tell from an empty line.
std::u32string TVnHTMLMemoDebug::LigneCourante(int ALigne) const
{
  const std::u32string& t = Texte();
  size_t p = 0;
  for (int i = 0; i < ALigne; ++i) {
    p = t.find(U'\n', p);
    if (p == std::u32string::npos)
      return {};
    ++p;
  }
  return t.substr(p, t.find(U'\n', p) == std::u32string::npos ? std::u32string::npos : t.find(U'\n', p) - p);
}

void TVnHTMLMemoDebug::RemplacerLigne(int ALigne, const std::u32string& ATexte, int ACaret)
{
  const std::u32string& t = Texte();
  size_t p = 0;
  for (int i = 0; i < ALigne && p != std::u32string::npos; ++i) {
    p = t.find(U'\n', p);
    if (p != std::u32string::npos)
      ++p;
  }
  if (p == std::u32string::npos)
    return;
  // The min turns "no further line break" into the end of the text. The break itself lies outside
  // the replaced range, so the following lines keep their numbers.
  const size_t f = std::min(t.find(U'\n', p), t.size());
  Remplacer(p, f, ATexte);
  // ACaret is a column in the new line, hence the addition of the line's start.
  SetSelStart(static_cast<int>(p) + ACaret);
  SetSelLength(0);
}

void TVnHTMLMemoDebug::FormaterSource()
{
  TFont LPolice = GetFont();
  LPolice.SetName("Courier New");
  LPolice.SetSize(9);
  SetFont(LPolice);
  SetText(FormaterSourceHtml(GetText()));
}

void TVnHTMLMemoDebug::ColorerLigne(int AOffset, int ALigne)
{
  for (const TPlageCouleurHtml& p : ColorationLigneHtml(LigneCourante(ALigne)))
    DefinirAttributs(AOffset + p.Debut, p.Longueur, p.Attributs);
}

void TVnHTMLMemoDebug::ColorerTout()
{
  const std::u32string& t = Texte();
  // Resets the whole text before going line by line. The loop handles a line before looking for
  // its end, so the last line, which has no break after it, is coloured too, as is an empty text.
  DefinirAttributs(0, static_cast<int>(t.size()), Format(clBlack, false));
  int LOffset = 0, LLigne = 0;
  for (;;) {
    ColorerLigne(LOffset, LLigne);
    const size_t f = Texte().find(U'\n', static_cast<size_t>(LOffset));
    if (f == std::u32string::npos)
      break;
    LOffset = static_cast<int>(f + 1);
    ++LLigne;
  }
  // From now on RelancerMinuterie does its work; before this, typing starts no timer.
  FColorationActive = true;
  Invalidate();
}

void TVnHTMLMemoDebug::Reformater(bool AColorer)
{
  const TCursor LAvant = Screen->GetCursor();
  Screen->SetCursor(crHourGlass);
  // The caret is kept as an offset, not as a place in the content: after the layout has moved
  // characters, the same offset may fall on another one, and it is clamped in case the text became
  // shorter.
  const int LCaret = GetSelStart();
  try {
    FormaterSource();
    if (AColorer)
      ColorerTout();
  } catch (...) {
    Screen->SetCursor(LAvant);
    throw;
  }
  SetSelStart(std::min(LCaret, static_cast<int>(Texte().size())));
  Screen->SetCursor(LAvant);
}

// Bounds that cannot be found also invalidate the kept line, so that InsererSuggestion refuses to
// act on an older word.
std::string TVnHTMLMemoDebug::MotCourant()
{
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  const std::u32string L = LigneCourante(LLigne);
  int d = 0, f = 0;
  if (!BornesMotCourant(L, LColonne, d, f)) {
    MasquerSuggestions();
    FLigneMot = -1;
    return {};
  }
  FDebutMot = d;
  FFinMot = f;
  FLigneMot = LLigne;
  return Utf32VersUtf8(L.substr(static_cast<size_t>(d), static_cast<size_t>(f - d)));
}

void TVnHTMLMemoDebug::Suggerer()
{
  // This call does more than test: it stores the bounds that InsererSuggestion will replace, so it
  // has to come before the list is shown.
  if (MotCourant().empty()) {
    MasquerSuggestions();
    return;
  }
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  const std::vector<std::string> LCandidats = SuggestionsHtml(LigneCourante(LLigne), LColonne);
  if (LCandidats.empty()) {
    MasquerSuggestions();
    return;
  }
  FListeSuggestions->SetItems(LCandidats);
  TCanvas& c = Canvas();
  c.Font() = GetFont();
  const int LHauteurLigne = c.TextHeight("0");
  const TPoint LCaret = PointDepuisPosition(Caret());
  const int LHauteur = 6 * FListeSuggestions->GetItemHeight();
  int LHaut = LCaret.Y + LHauteurLigne;
  // The list goes under the caret's line, or above it if its six rows would pass the bottom. With
  // the caret at Y 100, lines of 15, rows of 16 and a client height of 200, the bottom would be
  // 211, so the top becomes 100 - 96 = 4.
  if (LHaut + LHauteur > ClientHeight())
    LHaut = LCaret.Y - LHauteur;
  const TPoint LEcran = ClientToScreen(TPoint{LCaret.X, LHaut});
  // The first candidate is selected at once, so Enter accepts it without an arrow key.
  FListeSuggestions->SetItemIndex(0);
  FListeSuggestions->AfficherDansRect(TRect{LEcran.X, LEcran.Y, LEcran.X + 30 * c.TextWidth("0"), LEcran.Y + LHauteur});
}

void TVnHTMLMemoDebug::InsererSuggestion(const std::string& AValeur)
{
  MasquerSuggestions();
  if (CanFocus())
    SetFocus();
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  // The bounds hold only for the line they were measured on; if the caret has moved to another
  // line, or the line has become too short for them, nothing is inserted.
  if (FLigneMot != LLigne || FDebutMot < 0 || FFinMot < FDebutMot)
    return;
  const std::u32string L = LigneCourante(LLigne);
  if (FFinMot > static_cast<int>(L.size()))
    return;
  int LCaret = 0;
  const std::u32string LNouvelle = LigneAvecSuggestion(L, FDebutMot, FFinMot, Utf8VersUtf32(AValeur), LCaret);
  RemplacerLigne(LLigne, LNouvelle, LCaret);
  // The bounds describe the old text, so they are dropped; the next insertion needs a new call to
  // MotCourant.
  FLigneMot = -1;
}

void TVnHTMLMemoDebug::MasquerSuggestions()
{
  if (FListeSuggestions && FListeSuggestions->Affichee())
    FListeSuggestions->Masquer();
}

void TVnHTMLMemoDebug::RelancerMinuterie()
{
  if (!FColorationActive)
    return;
  if (!FMinuterie) {
    FMinuterie = Creer<TTimer>(this);
    FMinuterie->SetEnabled(false);
    FMinuterie->SetInterval(DelaiColoration);
    FMinuterie->SetOnTimer(TNotifyEvent(this, &TVnHTMLMemoDebug::SurMinuterie));
  }
  // Switching off then on restarts the full delay, so a burst of keystrokes leads to one
  // recolouring, after the last of them.
  FMinuterie->SetEnabled(false);
  FMinuterie->SetEnabled(true);
}

void TVnHTMLMemoDebug::SurMinuterie(TObject*)
{
  // Makes the timer fire once for each pause in typing.
  FMinuterie->SetEnabled(false);
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  const int LCaret = GetSelStart();
  ColorerLigne(LDebutLigne, LLigne);
  SetSelStart(LCaret);
  // Only a caret at the end of its line starts the black typing zone; elsewhere new characters are
  // left as the base class formats them.
  FPositionSaisieNormale = LColonne == static_cast<int>(LigneCourante(LLigne).size()) ? LCaret : -1;
  Invalidate();
}

void TVnHTMLMemoDebug::TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux)
{
  TCustomRichEdit::TexteRemplace(ADebut, AAnciens, ANouveaux);
  if (FPositionSaisieNormale < 0)
    return;
  // A pure insertion exactly at the kept position is painted black and pushes the position along:
  // one character typed at 12 moves it to 13. Any other edit ends the zone until the timer runs
  // again.
  if (AAnciens == 0 && static_cast<int64_t>(ADebut) == FPositionSaisieNormale) {
    DefinirAttributs(static_cast<int>(ADebut), static_cast<int>(ANouveaux), Format(clBlack, false));
    FPositionSaisieNormale += static_cast<int64_t>(ANouveaux);
  } else {
    FPositionSaisieNormale = -1;
  }
}

// Moves the caret to the first character that is not a space: with "    <p>", columns 7 and 2 both
// lead to 4. At column 0 or 4, or without indentation, it returns false and the key keeps its
// usual effect.
bool TVnHTMLMemoDebug::ToucheDebut()
{
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  const std::u32string L = LigneCourante(LLigne);
  int LEspaces = 0;
  while (LEspaces < static_cast<int>(L.size()) && L[LEspaces] == U' ')
    ++LEspaces;
  if (LColonne == 0 || LEspaces == 0 || LColonne == LEspaces)
    return false;
  SetSelStart(LDebutLigne + LEspaces);
  SetSelLength(0);
  return true;
}

// Handles only a run of at least two spaces before the caret; a selection or a shorter run returns
// false, and KeyPress leaves the deletion to the base class.
bool TVnHTMLMemoDebug::ToucheRetourArriere()
{
  if (GetSelLength() > 0)
    return false;
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  const std::u32string L = LigneCourante(LLigne);
  int LEspaces = 0;
  while (LEspaces < LColonne && L[LColonne - 1 - LEspaces] == U' ')
    ++LEspaces;
  if (LEspaces < 2)
    return false;
  std::u32string LNouvelle;
  int LCaret;
  if (LEspaces == LColonne) {
    // Back to the previous line's indentation, or to the margin.
    int LRetrait = 0;
    if (LLigne > 0) {
      const std::u32string LPrecedente = LigneCourante(LLigne - 1);
      while (LRetrait < static_cast<int>(LPrecedente.size()) && LPrecedente[LRetrait] == U' ')
        ++LRetrait;
    }
    // Under a line indented by 4, Backspace at column 8 goes to 4, and a second one goes to 0,
    // since the previous indentation is no longer smaller than the column.
    LCaret = LRetrait >= LColonne ? 0 : LRetrait;
  } else {
    // After some text, the run shrinks to a single space: with "ab" and three spaces, the caret
    // goes from column 5 to 3.
    LCaret = LColonne - LEspaces + 1;
  }
  LNouvelle = L.substr(0, static_cast<size_t>(LCaret)) + L.substr(static_cast<size_t>(LColonne));
  if (LEspaces != LColonne)
    LNouvelle = L.substr(0, static_cast<size_t>(LColonne - LEspaces)) + U" " + L.substr(static_cast<size_t>(LColonne));
  RemplacerLigne(LLigne, LNouvelle, LCaret);
  return true;
}

// Expects the line break to be in the text already and the caret at the start of the new line.
// Text carried over from a split line ends up after the copied spaces.
void TVnHTMLMemoDebug::IndenterNouvelleLigne()
{
  int LLigne, LColonne, LDebutLigne;
  PositionCaret(LLigne, LColonne, LDebutLigne);
  if (LColonne != 0 || LLigne == 0)
    return;
  const std::u32string LPrecedente = LigneCourante(LLigne - 1);
  size_t LRetrait = 0;
  while (LRetrait < LPrecedente.size() && LPrecedente[LRetrait] == U' ')
    ++LRetrait;
  if (LRetrait == 0)
    return;
  // Equal start and end positions make this a pure insertion.
  Remplacer(static_cast<size_t>(LDebutLigne), static_cast<size_t>(LDebutLigne), std::u32string(LRetrait, U' '));
  SetSelStart(LDebutLigne + static_cast<int>(LRetrait));
  SetSelLength(0);
}

void TVnHTMLMemoDebug::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (FListeSuggestions->Affichee()) {
    switch (AKey) {
      case VK_RETURN:
        if (FListeSuggestions->GetItemIndex() >= 0)
          InsererSuggestion(FListeSuggestions->GetItems()[static_cast<size_t>(FListeSuggestions->GetItemIndex())]);
        // Setting AKey to 0 does not stop the character message that Windows sends for the same
        // key, so the flag tells KeyPress to discard it; otherwise Enter would also break the
        // line.
        FAvalerCaractere = true;
        AKey = 0;
        return;
      case VK_ESCAPE: FAvalerCaractere = true; [[fallthrough]];
      case VK_PRIOR:
      case VK_NEXT:
      case VK_END:
      case VK_HOME:
      case VK_LEFT:
      case VK_RIGHT:
        MasquerSuggestions();
        // The key is used up by closing the list: the caret does not move on this press.
        AKey = 0;
        return;
      case VK_UP:
      case VK_DOWN: {
        const int LIndex = FListeSuggestions->GetItemIndex() + (AKey == VK_UP ? -1 : 1);
        // Suggerer shows the list only with at least one candidate, so the upper bound is not
        // below 0. The selection stops at both ends instead of wrapping.
        FListeSuggestions->SetItemIndex(std::clamp(LIndex, 0, FListeSuggestions->Count() - 1));
        AKey = 0;
        return;
      }
      default: break;
    }
  } else if (AKey == VK_HOME && AShift.EstVide() && ToucheDebut()) {
    AKey = 0;
    return;
  }
  TCustomRichEdit::KeyDown(AKey, AShift);
}

void TVnHTMLMemoDebug::KeyPress(char16_t& AKey)
{
  if (FAvalerCaractere) {
    // Cleared on the next character whatever it is, so a flag left over cannot swallow a later
    // Enter.
    FAvalerCaractere = false;
    if (AKey == u'\r' || AKey == 0x1B) {
      AKey = 0;
      return;
    }
  }
  // Kept apart because the base class receives AKey by reference and may change it, while the
  // tests below need the character typed.
  const char16_t c = AKey;
  // Backspace deletes on its character: the indentation rule goes first.
  if (c == VK_BACK && !FListeSuggestions->Affichee() && ToucheRetourArriere()) {
    AKey = 0;
    RelancerMinuterie();
    return;
  }
  // The base class acts first, so the indentation and the suggestions below work on the text with
  // the character already in it.
  TCustomRichEdit::KeyPress(AKey);
  if (c == 0)
    return;
  RelancerMinuterie();
  // These characters do not open the list, but refresh it when it is already open: Backspace
  // narrows or widens the candidates without making a closed list appear.
  static constexpr std::u16string_view LSansSuggestion = u"\b\x1B!\"#$%&'(";
  if (c == u'\r')
    IndenterNouvelleLigne();
  else if (LSansSuggestion.find(c) != std::u16string_view::npos) {
    if (FListeSuggestions->Affichee())
      Suggerer();
  } else {
    Suggerer();
  }
}

void TVnHTMLMemoDebug::WndProc(TMessage& AMessage)
{
  if (AMessage.Msg == WM_CANCELMODE || AMessage.Msg == WM_CAPTURECHANGED)
    MasquerSuggestions();
  TCustomRichEdit::WndProc(AMessage);
}

bool TVnHTMLMemoDebug::AfficherSource(const std::string& ASource, TRect& ARect, const TProcAppliquer& AAppliquer)
{
  TComponent* LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  // LFiche owns the window for the length of this call, and the window owns the memo. The memo
  // shown is a new one, not the one the method is called on.
  TObjetPossede<TShowSourceForm> LFiche(Creer<TShowSourceForm>(LProprietaire));
  auto* LMemo = Creer<TVnHTMLMemoDebug>(LFiche.get());
  LMemo->SetAlign(alClient);
  LMemo->SetParent(LFiche.get());
  LMemo->SetMaxLength(2147483647);
  LMemo->SetText(ASource);
  // The text, the memo and the callback are set before ShowModal, because DoShow lays the text out
  // and colours it as the window appears.
  LFiche->SetMemo(LMemo);
  LFiche->Appliquer = AAppliquer;
  AppliquerTailleFiche(ARect, LFiche.get());
  const bool LOk = LFiche->ShowModal() == mrOk;
  // ARect goes both ways: it sizes the window before it opens and receives its final bounds, even
  // after a cancel.
  ARect = LFiche->BoundsRect();
  return LOk;
}

// ---- The window -----------------------------------------------------------------------------------

TShowSourceForm::TShowSourceForm(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TShowSourceForm::ConstruireFiche()
{
  SetCaption(VnHTMLMemoDebug_RS_Source.Texte());
  SetResizeable(true);
  SetClientSize(LargeurClient, HauteurClient);
  SetPosition(poMainFormCenter);
  // Lets the window see keys before the memo does, which its handling of Escape depends on.
  SetKeyPreview(true);
  FBtnApply = Creer<TVnButton>(this);
  FBtnApply->SetName("BtnApply");
  FBtnApply->SetAlign(alBottom);
  FBtnApply->SetParent(this);
  FBtnApply->SetCaption(VnHTMLMemoDebug_RS_Appliquer.Texte());
  FBtnApply->OnClick = TNotifyEvent(this, &TShowSourceForm::BtnApplyClick);
  FBtnVersChaineCode = Creer<TVnButton>(this);
  FBtnVersChaineCode->SetName("BtnVersChaineCode");
  FBtnVersChaineCode->SetAlign(alBottom);
  FBtnVersChaineCode->SetParent(this);
  FBtnVersChaineCode->SetCaption(VnHTMLMemoDebug_RS_ConvertirEnChaine.Texte());
  FBtnVersChaineCode->OnClick = TNotifyEvent(this, &TShowSourceForm::BtnVersChaineCodeClick);
  // Apply at the very bottom, the conversion above it.
  FBtnVersChaineCode->SetTop(0);
  FBtnApply->SetTop(HauteurClient);
}

void TShowSourceForm::DoShow()
{
  TVnSkinForm::DoShow();
  if (FMemo)
    FMemo->Reformater(true);
}

void TShowSourceForm::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // While the suggestion list is open, Escape is left to the memo, which closes just the list; the
  // next Escape cancels the window.
  if (AKey == VK_ESCAPE && !(FMemo && FMemo->ListeSuggestions()->Affichee())) {
    AKey = 0;
    SetModalResult(mrCancel);
    return;
  }
  TVnSkinForm::KeyDown(AKey, AShift);
}

void TShowSourceForm::BtnApplyClick(TObject*)
{
  // Sets no modal result, so the window stays open and the callback can run again after further
  // edits.
  if (Appliquer && FMemo)
    Appliquer(FMemo->GetText());
}

void TShowSourceForm::BtnVersChaineCodeClick(TObject*)
{
  // Replaces the memo's text, so an Apply after this hands the string expression to the callback.
  if (FMemo)
    FMemo->SetText(ConvertirEnChaineCode(FMemo->GetLines()));
}

IPtr<IHTMLMemoDebug> TInstanciateurMemoDebugger::CreerMemoDebug(TComponent* AOwner)
{
  return IPtr<IHTMLMemoDebug>(static_cast<IHTMLMemoDebug*>(Creer<TVnHTMLMemoDebug>(AOwner)));
}

IPtr<IInstanciateurMemoDebugger> CreateurMemoDebugger() { return IPtr<IInstanciateurMemoDebugger>(Creer<TInstanciateurMemoDebugger>()); }

bool TLecteurOptionDebugHtml::Debug() { return GOptionsLibrairies.debug; }
