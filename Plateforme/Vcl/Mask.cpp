#include "Plateforme/Vcl/Mask.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Forms.h"

// ---- TMasqueEdition -------------------------------------------------------------------------

namespace
{
void AjouterLitteraux(std::vector<TMasqueEdition::TPlace>& APlaces, std::string_view ATexte, TEditCharCase ACasse)
{
  for (char32_t c : VersPointsCode(ATexte))
    APlaces.push_back({gpmLitteral, c, ACasse});
}

char32_t EnCasse(char32_t c, TEditCharCase ACasse)
{
  switch (ACasse) {
    case ecUpperCase: return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    case ecLowerCase: return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    default: return c;
  }
}
}  // namespace

TMasqueEdition::TMasqueEdition(std::string_view AMasque)
{
  const std::u32string m = VersPointsCode(AMasque);
  TEditCharCase LCasse = ecNormal;
  size_t i = 0;
  for (; i < m.size() && m[i] != U';'; ++i) {
    const char32_t c = m[i];
    switch (c) {
      case U'!': FParLaDroite = true; break;
      case U'>':
        if (i + 1 < m.size() && m[i + 1] == U'<') {
          LCasse = ecNormal;
          ++i;
        } else {
          LCasse = ecUpperCase;
        }
        break;
      case U'<':
        if (i + 1 < m.size() && m[i + 1] == U'>') {
          LCasse = ecNormal;
          ++i;
        } else {
          LCasse = ecLowerCase;
        }
        break;
      case U'\\':
        // A backslash at the very end stands for itself.
        if (i + 1 < m.size())
          ++i;
        FPlaces.push_back({gpmLitteral, m[i], LCasse});
        break;
      case U'_': FPlaces.push_back({gpmLitteral, U' ', LCasse}); break;
      case U':': AjouterLitteraux(FPlaces, FormatSettingsParDefaut().TimeSeparator, LCasse); break;
      case U'/': AjouterLitteraux(FPlaces, FormatSettingsParDefaut().DateSeparator, LCasse); break;
      case U'0': FPlaces.push_back({gpmChiffre, 0, LCasse}); break;
      case U'9': FPlaces.push_back({gpmChiffreOptionnel, 0, LCasse}); break;
      case U'#': FPlaces.push_back({gpmChiffreOuSigne, 0, LCasse}); break;
      case U'L': FPlaces.push_back({gpmLettre, 0, LCasse}); break;
      case U'l': FPlaces.push_back({gpmLettreOptionnelle, 0, LCasse}); break;
      case U'A': FPlaces.push_back({gpmAlphanumerique, 0, LCasse}); break;
      case U'a': FPlaces.push_back({gpmAlphanumeriqueOptionnel, 0, LCasse}); break;
      case U'C': FPlaces.push_back({gpmCaractere, 0, LCasse}); break;
      case U'c': FPlaces.push_back({gpmCaractereOptionnel, 0, LCasse}); break;
      default: FPlaces.push_back({gpmLitteral, c, LCasse});
    }
  }
  if (i >= m.size())
    return;
  const size_t LFinGarde = m.find(U';', i + 1);
  const std::u32string LGarde = m.substr(i + 1, LFinGarde == std::u32string::npos ? std::u32string::npos : LFinGarde - i - 1);
  FGardeLitteraux = LGarde != U"0";
  if (LFinGarde != std::u32string::npos && LFinGarde + 1 < m.size())
    FBlanc = m[LFinGarde + 1];
}

bool TMasqueEdition::Requise(size_t AIndex) const
{
  if (AIndex >= FPlaces.size())
    return false;
  const TypeGenrePlaceMasque g = FPlaces[AIndex].Genre;
  return g == gpmChiffre || g == gpmLettre || g == gpmAlphanumerique || g == gpmCaractere;
}

bool TMasqueEdition::Accepte(size_t AIndex, char32_t& ACaractere) const
{
  if (!Saisissable(AIndex))
    return false;
  const UChar32 c = static_cast<UChar32>(ACaractere);
  bool LAccepte = false;
  switch (FPlaces[AIndex].Genre) {
    case gpmChiffre:
    case gpmChiffreOptionnel: LAccepte = c >= '0' && c <= '9'; break;
    case gpmChiffreOuSigne: LAccepte = (c >= '0' && c <= '9') || c == '+' || c == '-'; break;
    case gpmLettre:
    case gpmLettreOptionnelle: LAccepte = u_isalpha(c); break;
    case gpmAlphanumerique:
    case gpmAlphanumeriqueOptionnel: LAccepte = u_isalpha(c) || (c >= '0' && c <= '9'); break;
    default: LAccepte = c >= 0x20 && c != 0x7F && !u_iscntrl(c); break;
  }
  if (LAccepte)
    ACaractere = EnCasse(ACaractere, FPlaces[AIndex].Casse);
  return LAccepte;
}

size_t TMasqueEdition::SaisissableSuivante(size_t AIndex) const
{
  while (AIndex < FPlaces.size() && !Saisissable(AIndex))
    ++AIndex;
  return std::min(AIndex, FPlaces.size());
}

size_t TMasqueEdition::SaisissablePrecedente(size_t AIndex) const
{
  AIndex = std::min(AIndex, FPlaces.size());
  while (AIndex > 0) {
    --AIndex;
    if (Saisissable(AIndex))
      return AIndex;
  }
  return std::string::npos;
}

// ---- TCustomMaskEdit ------------------------------------------------------------------------

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

std::vector<bool> TCustomMaskEdit::RempliesDepuisTexte(const std::u32string& ATexte) const
{
  // Only the edits made here know a blank from a given character equal to it: a text from
  // elsewhere counts every character its place takes as given.
  std::vector<bool> r(FMasque.Taille(), false);
  for (size_t i = 0; i < r.size() && i < ATexte.size(); ++i) {
    char32_t c = ATexte[i];
    r[i] = FMasque.Accepte(i, c);
  }
  return r;
}

void TCustomMaskEdit::SetEditMask(const std::string& AMasque)
{
  if (AMasque == FTexteMasque)
    return;
  const std::string LValeur = GetText();
  // The limit the old mask set goes with it.
  if (IsMasked() && GetMaxLength() == static_cast<int>(FMasque.Taille()))
    SetMaxLength(0);
  FTexteMasque = AMasque;
  FMasque = TMasqueEdition(AMasque);
  FRemplies.assign(FMasque.Taille(), false);
  FAnnulations.clear();
  // The mask fixes the length; a shorter limit would cut its places off.
  if (IsMasked())
    SetMaxLength(static_cast<int>(FMasque.Taille()));
  SetText(LValeur);
}

void TCustomMaskEdit::DefinirTexteMasque(const std::u32string& ATexte, std::vector<bool> ARemplies)
{
  const uint32_t LGeneration = FGeneration;
  {
    TMiseEnForme LMiseEnForme(*this, ARemplies);
    TCustomEdit::SetText(VersUtf8(ATexte));
  }
  // The same text again sends no change: what is filled is taken all the same.
  if (FGeneration == LGeneration)
    FRemplies = std::move(ARemplies);
  FAnnulations.clear();
}

void TCustomMaskEdit::SetEditText(const std::string& AText)
{
  if (!IsMasked()) {
    TCustomEdit::SetText(AText);
    return;
  }
  const std::u32string v = VersPointsCode(AText);
  std::u32string t(FMasque.Taille(), FMasque.Blanc());
  std::vector<bool> LRemplies(FMasque.Taille(), false);
  for (size_t i = 0; i < t.size(); ++i) {
    if (!FMasque.Saisissable(i)) {
      t[i] = FMasque.Place(i).Litteral;
      continue;
    }
    char32_t c = i < v.size() ? v[i] : FMasque.Blanc();
    if (i < v.size() && FMasque.Accepte(i, c)) {
      t[i] = c;
      LRemplies[i] = true;
    }
  }
  DefinirTexteMasque(t, std::move(LRemplies));
}

std::string TCustomMaskEdit::GetText() const
{
  if (!IsMasked())
    return TCustomEdit::GetText();
  const std::u32string& t = Texte();
  std::u32string r;
  for (size_t i = 0; i < FMasque.Taille() && i < t.size(); ++i) {
    if (!FMasque.Saisissable(i)) {
      if (FMasque.GardeLitteraux())
        r += t[i];
    } else {
      r += PlaceRemplie(i) ? t[i] : U' ';
    }
  }
  return VersUtf8(r);
}

void TCustomMaskEdit::SetText(const std::string& AText)
{
  if (!IsMasked()) {
    TCustomEdit::SetText(AText);
    return;
  }
  const std::u32string v = VersPointsCode(AText);
  const size_t n = FMasque.Taille();
  std::u32string t(n, FMasque.Blanc());
  std::vector<bool> LRemplies(n, false);
  size_t LSaisissables = 0;
  for (size_t i = 0; i < n; ++i)
    if (FMasque.Saisissable(i))
      ++LSaisissables;
  // A text of the value's own length (what GetText gives) goes place by place: a blank of it
  // may look like a literal, so it is not matched against them.
  if (v.size() == (FMasque.GardeLitteraux() ? n : LSaisissables)) {
    for (size_t i = 0, j = 0; i < n; ++i) {
      if (!FMasque.Saisissable(i)) {
        t[i] = FMasque.Place(i).Litteral;
        if (FMasque.GardeLitteraux())
          ++j;
        continue;
      }
      char32_t c = v[j++];
      if (c != U' ' && FMasque.Accepte(i, c)) {
        t[i] = c;
        LRemplies[i] = true;
      }
    }
    DefinirTexteMasque(t, std::move(LRemplies));
    return;
  }
  // Otherwise one place of the mask against the next character of the text, from either end.
  auto LPlace = [&](size_t i, size_t& j, bool ALeft) {
    const bool LReste = ALeft ? j < v.size() : j > 0;
    const char32_t LSuivant = LReste ? v[ALeft ? j : j - 1] : 0;
    auto LConsommer = [&] { ALeft ? ++j : --j; };
    if (!FMasque.Saisissable(i)) {
      t[i] = FMasque.Place(i).Litteral;
      if (LReste && LSuivant == t[i])
        LConsommer();
      return;
    }
    if (!LReste)
      return;
    char32_t c = LSuivant;
    if (c != U' ' && FMasque.Accepte(i, c)) {
      LConsommer();
      t[i] = c;
      LRemplies[i] = true;
      return;
    }
    // A separator of the text that a later literal of the mask matches waits for it: the
    // fields on its two sides stay apart. A blank is a blank place.
    for (size_t k = i; c != U' ' && (ALeft ? k < n : k != std::string::npos); ALeft ? ++k : --k)
      if (!FMasque.Saisissable(k) && FMasque.Place(k).Litteral == c)
        return;
    LConsommer();
  };
  if (FMasque.AjustementParLaDroite()) {
    size_t j = v.size();
    for (size_t i = n; i > 0; --i)
      LPlace(i - 1, j, false);
  } else {
    size_t j = 0;
    for (size_t i = 0; i < n; ++i)
      LPlace(i, j, true);
  }
  DefinirTexteMasque(t, std::move(LRemplies));
}

void TCustomMaskEdit::TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux)
{
  TCustomEdit::TexteRemplace(ADebut, AAnciens, ANouveaux);
  ++FGeneration;
  if (!IsMasked())
    return;
  FRemplies = FRempliesAttendues ? *FRempliesAttendues : RempliesDepuisTexte(Texte());
  FRemplies.resize(FMasque.Taille(), false);
}

void TCustomMaskEdit::Change()
{
  // A text given through the plain edit (its text, SetSelText, its own paste or undo) is fitted
  // into the mask; here the plain edit has finished with it, so it can be set again.
  if (IsMasked() && !FMiseEnForme && Texte().size() != FMasque.Taille()) {
    const bool LModifie = GetModified();
    SetText(VersUtf8(Texte()));
    SetModified(LModifie);
    return;
  }
  TCustomEdit::Change();
}

int TCustomMaskEdit::PremierePlaceManquante() const
{
  for (size_t i = 0; i < FMasque.Taille(); ++i)
    if (FMasque.Requise(i) && !PlaceRemplie(i))
      return static_cast<int>(i);
  return -1;
}

void TCustomMaskEdit::ValidateEdit()
{
  if (!IsMasked())
    return;
  const int p = PremierePlaceManquante();
  if (p < 0)
    return;
  SetSelStart(p);
  ValidateError();
}

void TCustomMaskEdit::ValidateError() { throw EDBEditError(Mask_RS_SMaskEditErr.Texte()); }

void TCustomMaskEdit::WndProc(TMessage& AMessage)
{
  // A changed text is checked as the focus leaves, before the exit events; the focus has already
  // gone on: taking it back from here would tell the next control of a leave it never entered,
  // so the refusal is only reported.
  if (AMessage.Msg == CM_EXIT && IsMasked() && GetModified()) {
    try {
      ValidateEdit();
    } catch (...) {
      if (Application)
        Application->HandleException(this);
    }
  }
  TCustomEdit::WndProc(AMessage);
}

// ---- Editing --------------------------------------------------------------------------------

void TCustomMaskEdit::EffacerPlaces(std::u32string& ATexte, std::vector<bool>& ARemplies, size_t ADebut, size_t AFin) const
{
  for (size_t i = ADebut; i < AFin && i < ATexte.size(); ++i)
    if (FMasque.Saisissable(i)) {
      ATexte[i] = FMasque.Blanc();
      ARemplies[i] = false;
    }
}

bool TCustomMaskEdit::Saisir(std::u32string& ATexte, std::vector<bool>& ARemplies, size_t& APosition, char32_t ACaractere) const
{
  const size_t q = FMasque.SaisissableSuivante(APosition);
  // A literal typed before the next place jumps over it (the separator of a date typed).
  for (size_t r = APosition; r < q; ++r)
    if (FMasque.Place(r).Litteral == ACaractere) {
      APosition = FMasque.SaisissableSuivante(r + 1);
      return true;
    }
  if (q >= FMasque.Taille() || !FMasque.Accepte(q, ACaractere))
    return false;
  ATexte[q] = ACaractere;
  ARemplies[q] = true;
  APosition = FMasque.SaisissableSuivante(q + 1);
  return true;
}

std::u32string TCustomMaskEdit::TexteComplet() const
{
  // A limit set below the mask's length by the program leaves the text short: the missing places
  // are blanks.
  std::u32string t = Texte();
  t.resize(FMasque.Taille(), FMasque.Blanc());
  return t;
}

void TCustomMaskEdit::Appliquer(std::u32string ATexte, std::vector<bool> ARemplies, size_t ACaret)
{
  if (ATexte == Texte() && ARemplies == FRemplies) {
    DeplacerCaret(ACaret, false);
    return;
  }
  FAnnulations.push_back({Texte(), FRemplies, Caret()});
  if (FAnnulations.size() > 100)
    FAnnulations.erase(FAnnulations.begin());
  const uint32_t LGeneration = FGeneration;
  {
    TMiseEnForme LMiseEnForme(*this, ARemplies);
    (void)Remplacer(0, Texte().size(), std::move(ATexte));
  }
  // What the replacement filled is known already, unless nothing was replaced; a handler of the
  // change that set another text has its own.
  if (FGeneration == LGeneration)
    FRemplies = std::move(ARemplies);
  // The steps are this edit's own: the plain edit's would lose what is filled.
  ClearUndo();
  DeplacerCaret(ACaret, false);
}

void TCustomMaskEdit::Annuler()
{
  if (FAnnulations.empty())
    return;
  TEtatMasque e = std::move(FAnnulations.back());
  FAnnulations.pop_back();
  std::vector<bool> LRemplies = std::move(e.Remplies);
  const uint32_t LGeneration = FGeneration;
  {
    TMiseEnForme LMiseEnForme(*this, LRemplies);
    (void)Remplacer(0, Texte().size(), std::move(e.Texte));
  }
  if (FGeneration == LGeneration)
    FRemplies = std::move(LRemplies);
  ClearUndo();
  DeplacerCaret(e.Caret, false);
}

void TCustomMaskEdit::Coller()
{
  std::u32string v = VersPointsCode(LireTextePressePapiers());
  const size_t LFinLigne = v.find_first_of(U"\r\n");
  if (LFinLigne != std::u32string::npos)
    v.resize(LFinLigne);
  std::u32string t = TexteComplet();
  std::vector<bool> LRemplies = FRemplies;
  const size_t d = static_cast<size_t>(GetSelStart()), f = d + static_cast<size_t>(GetSelLength());
  EffacerPlaces(t, LRemplies, d, f);
  size_t p = d;
  // What no place takes is left out; the rest goes on from where it stands.
  for (char32_t c : v) {
    if (FMasque.SaisissableSuivante(p) >= FMasque.Taille())
      break;
    (void)Saisir(t, LRemplies, p, c);
  }
  Appliquer(std::move(t), std::move(LRemplies), p);
}

void TCustomMaskEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (!IsMasked()) {
    TCustomEdit::KeyDown(AKey, AShift);
    return;
  }
  const bool LCtrl = AShift.Contient(ssCtrl), LShift = AShift.Contient(ssShift);
  const bool LColler = (LCtrl && AKey == 'V') || (LShift && AKey == VK_INSERT);
  const bool LCouper = (LCtrl && AKey == 'X') || (LShift && AKey == VK_DELETE);
  const bool LAnnuler = LCtrl && AKey == 'Z';
  const bool LSupprimer = AKey == VK_DELETE && !LShift;
  if (!LColler && !LCouper && !LAnnuler && !LSupprimer) {
    TCustomEdit::KeyDown(AKey, AShift);
    return;
  }
  // The key events first, as the plain edit gives them.
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == 0)
    return;
  AKey = 0;
  if (GetReadOnly())
    return;
  const size_t d = static_cast<size_t>(GetSelStart()), f = d + static_cast<size_t>(GetSelLength());
  if (LColler) {
    Coller();
  } else if (LAnnuler) {
    Annuler();
  } else if (LCouper) {
    if (d == f || GetPasswordChar() != 0)
      return;
    CopyToClipboard();
    std::u32string t = TexteComplet();
    std::vector<bool> LRemplies = FRemplies;
    EffacerPlaces(t, LRemplies, d, f);
    Appliquer(std::move(t), std::move(LRemplies), d);
  } else {
    std::u32string t = TexteComplet();
    std::vector<bool> LRemplies = FRemplies;
    if (d != f) {
      EffacerPlaces(t, LRemplies, d, f);
    } else {
      const size_t q = FMasque.SaisissableSuivante(d);
      EffacerPlaces(t, LRemplies, q, q + 1);
    }
    Appliquer(std::move(t), std::move(LRemplies), d);
  }
}

void TCustomMaskEdit::KeyPress(char16_t& AKey)
{
  if (!IsMasked()) {
    TCustomEdit::KeyPress(AKey);
    return;
  }
  TWinControl::KeyPress(AKey);
  if (AKey == 0)
    return;
  const char16_t c = AKey;
  AKey = 0;
  if (GetReadOnly())
    return;
  std::u32string t = TexteComplet();
  std::vector<bool> LRemplies = FRemplies;
  const size_t d = static_cast<size_t>(GetSelStart()), f = d + static_cast<size_t>(GetSelLength());
  if (c == VK_BACK) {
    if (d != f) {
      EffacerPlaces(t, LRemplies, d, f);
      Appliquer(std::move(t), std::move(LRemplies), d);
      return;
    }
    const size_t r = FMasque.SaisissablePrecedente(d);
    if (r == std::string::npos)
      return;
    EffacerPlaces(t, LRemplies, r, r + 1);
    Appliquer(std::move(t), std::move(LRemplies), r);
    return;
  }
  // Characters outside the basic plane do not fit a place of a mask.
  if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c < 0xE000))
    return;
  size_t p = d;
  std::u32string LEssai = t;
  std::vector<bool> LRempliesEssai = LRemplies;
  EffacerPlaces(LEssai, LRempliesEssai, d, f);
  if (!Saisir(LEssai, LRempliesEssai, p, c))
    return;
  Appliquer(std::move(LEssai), std::move(LRempliesEssai), p);
}
