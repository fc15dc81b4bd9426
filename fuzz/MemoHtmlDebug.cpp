// The developer's HTML source memo over any text: the layout never raises and is stable (a laid
// out text lays out the same again); every line's colour runs stay inside the line; the word at
// the caret, the suggestions and the insertion of a suggestion run at every caret position of
// every line, the word's bounds inside the line and the caret after insertion inside the new
// line, which keeps the text before and after the word.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
void VerifierLigne(const std::u32string& ALigne)
{
  const int n = static_cast<int>(ALigne.size());
  for (const TPlageCouleurHtml& p : ColorationLigneHtml(ALigne))
    if (p.Debut < 0 || p.Longueur < 0 || p.Debut + p.Longueur > n)
      std::abort();
  for (int c = 0; c <= n + 1; ++c) {
    int d = -1, f = -1;
    if (!BornesMotCourant(ALigne, c, d, f))
      continue;
    if (d < 0 || d > c || f < c || f > n)
      std::abort();
    const std::vector<std::string> LSuggestions = SuggestionsHtml(ALigne, c);
    const std::u32string LValeur = LSuggestions.empty() ? std::u32string(U"div") : Utf8VersUtf32(LSuggestions.front());
    int LCaret = -1;
    const std::u32string LNouvelle = LigneAvecSuggestion(ALigne, d, f, LValeur, LCaret);
    if (LCaret < 0 || LCaret > static_cast<int>(LNouvelle.size()) || LNouvelle.compare(0, d, ALigne, 0, d) != 0 ||
        LNouvelle.compare(static_cast<size_t>(d), LValeur.size(), LValeur) != 0 ||
        LNouvelle.compare(LNouvelle.size() - (ALigne.size() - f), std::u32string::npos, ALigne, f) != 0)
      std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // Lines are walked at every position: long inputs only repeat the same work.
  if (ATaille > 4096)
    return 0;
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  const std::string LFormate = FormaterSourceHtml(LTexte);
  if (FormaterSourceHtml(LFormate) != LFormate)
    std::abort();
  for (const std::string* LSource : {&LTexte, &LFormate}) {
    const std::u32string L = Utf8VersUtf32(*LSource);
    size_t p = 0;
    for (;;) {
      const size_t q = L.find(U'\n', p);
      VerifierLigne(L.substr(p, q == std::u32string::npos ? std::u32string::npos : q - p));
      if (q == std::u32string::npos)
        break;
      p = q + 1;
    }
  }
  (void)ConvertirEnChaineCode({LTexte, LFormate});
  return 0;
}
