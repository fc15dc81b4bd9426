/*
 * Keeps a 32-bit integer in step with the text of an edit. KeyPress refuses a key whose resulting
 * text would have the wrong shape; Change then reads the new text and either stores its number or
 * puts the last stored one back. Texts the control writes itself go through AfficherTexte, whose
 * flag stops Change from reading them as input.
 */
#include "CommunProduits/Affichage/Fiches/VnEditEntier.h"

#include <charconv>

#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The characters a text of the field may hold, as the system lists them.
constexpr std::string_view CaracteresEntier = "01234567890-";

// The whole text must be consumed: "12-" stops at the minus and fails, as do a lone "-" and a
// number beyond 32 bits.
bool VersEntier(const std::string& ATexte, int32_t& AValeur)
{
  const char* d = ATexte.data();
  const char* f = d + ATexte.size();
  const auto r = std::from_chars(d, f, AValeur);
  return r.ec == std::errc() && r.ptr == f;
}
}  // namespace

TVnEditEntier::TVnEditEntier(TComponent* AOwner) : TCustomEdit(AOwner) { SetAlignment(taRightJustify); }

void TVnEditEntier::AfficherTexte(const std::string& ATexte)
{
  FChangementInterne = true;
  try {
    SetText(ATexte);
  } catch (...) {
    // A flag left at true after an exception would make Change ignore all later typing.
    FChangementInterne = false;
    throw;
  }
  FChangementInterne = false;
}

void TVnEditEntier::SetValeur(int32_t AValeur)
{
  FValeur = AValeur;
  AfficherTexte(std::to_string(AValeur));
}

void TVnEditEntier::SetBornes(bool AAutoriserNegatif, int32_t AMinimum, int32_t AMaximum)
{
  FMinimum = AMinimum;
  FMaximum = AMaximum;
  // Bounds 1 to 65535 refuse the minus even when asked for; 0 and 0 mean no bounds, so the request
  // stands.
  FAutoriserNegatif = AAutoriserNegatif && !(AMinimum >= 0 && AMinimum != AMaximum);
}

void TVnEditEntier::AfficherTexteSpecial(const std::string& ATexte)
{
  if (!ATexte.empty())
    FTexteSpecial = ATexte;
  FValeur = 0;
  AfficherTexte(FTexteSpecial);
}

size_t TVnEditEntier::LongueurMax(bool ANegatif) const
{
  if (!AvecBornes())
    return 0;
  // With -5 to 100, a negative text gets 2 characters and any other 3. With no positive maximum,
  // the minimum's length serves both cases.
  if (FMinimum < 0 && (ANegatif || FMaximum <= 0))
    return std::to_string(FMinimum).size();
  return std::to_string(FMaximum).size();
}

bool TVnEditEntier::FormeAdmise(const std::string& ATexte) const
{
  if (ATexte.find_first_not_of(CaracteresEntier) != std::string::npos)
    return false;
  const size_t LMoins = ATexte.find('-');
  if (LMoins != std::string::npos && (LMoins != 0 || ATexte.find('-', 1) != std::string::npos))
    return false;
  const size_t LMax = LongueurMax(LMoins == 0);
  return LMax == 0 || ATexte.size() <= LMax;
}

void TVnEditEntier::KeyPress(char16_t& AKey)
{
  if (AKey != VK_BACK) {
    // The test is made on the text as it would stand once the key has replaced the selection.
    const std::u32string& t = Texte();
    const size_t d = std::min(t.size(), static_cast<size_t>(GetSelStart()));
    const size_t n = std::min(t.size() - d, static_cast<size_t>(GetSelLength()));
    const std::u32string LAvant = t.substr(0, d), LApres = t.substr(d + n);
    const bool LChiffre = AKey >= u'0' && AKey <= u'9';
    const bool LMoins = AKey == u'-' && FAutoriserNegatif && (LAvant + LApres).find(U'-') == std::u32string::npos;
    if (!(LChiffre || LMoins) || !FormeAdmise(Utf32VersUtf8(LAvant + static_cast<char32_t>(AKey) + LApres))) {
      AKey = 0;
      return;
    }
  }
  TCustomEdit::KeyPress(AKey);
}

bool TVnEditEntier::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  return AKey == VK_TAB || AKey == VK_RETURN || AKey == VK_ESCAPE || (AKey >= VK_LEFT && AKey <= VK_DOWN) ||
    TCustomEdit::VeutTouche(AKey, AShift);
}

void TVnEditEntier::Change()
{
  if (!FChangementInterne) {
    const std::string t = GetText();
    int32_t v = 0;
    if (t.empty()) {
      // Otherwise an emptied field keeps its last value, which DoExit writes back.
      if (FVideVautZero)
        FValeur = 0;
    } else if (t == "-" && FAutoriserNegatif) {
      // The start of a negative number being typed: the value waits for its digits.
    } else if (FormeAdmise(t) && VersEntier(t, v)) {
      FValeur = v;
    } else {
      // Reached, for instance, by "99999999999" without bounds: its shape is right but it
      // overflows.
      AfficherTexte(std::to_string(FValeur));
      return;
    }
  }
  TCustomEdit::Change();
}

void TVnEditEntier::DoExit()
{
  // Leaving normalises the text: "007" becomes "7" and a lone "-" the last value. The special text
  // stays, whatever its case.
  if (MajusculesInvariantes(GetText()) != MajusculesInvariantes(FTexteSpecial))
    AfficherTexte(std::to_string(FValeur));
  TCustomEdit::DoExit();
}
