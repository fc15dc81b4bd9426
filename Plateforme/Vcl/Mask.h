#pragma once
// The masked edit of the class library: an edit whose text follows an edit mask, so that the
// user types only where the mask has a place and only what that place accepts, and the literal
// characters of the mask stay where they are.
//
// The mask is "places;keep;blank":
// - places: `0` digit, `9` digit or nothing, `#` digit, sign or nothing, `L` letter, `l` letter
//   or nothing, `A` letter or digit, `a` letter, digit or nothing, `C` any character, `c` any
//   character or nothing; `>` upper case from here, `<` lower case, `<>` as typed; `\` makes
//   the next character a literal, `_` is a literal blank, `:` and `/` the time and date
//   separators of the default format settings; `!` fits a text set by the program from the
//   right, so that missing characters are leading blanks; any other character is a literal.
// - keep: `0` leaves the literals out of `Text`; anything else (or nothing) keeps them.
// - blank: the character shown in an empty place (`_` when none).
//
//   auto* LSaisie = Creer<TMaskEdit>(LFiche);
//   LSaisie->SetEditMask("!90\\/90\\/0000;1;_");
//   LSaisie->SetText("12/05/2024");
//   LSaisie->ValidateEdit();  // EDBEditError while a required place is empty
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/StdCtrls.h"

VN_RESOURCESTRING(Mask_RS_SMaskEditErr, "Valeur saisie incorrecte. Utilisez la touche Échap pour abandonner les modifications");

// What a masked edit raises when its text leaves a required place empty.
VN_DECLARER_EXCEPTION(EDBEditError, Exception);

enum TypeGenrePlaceMasque : uint8_t {
  gpmLitteral,
  gpmChiffre,
  gpmChiffreOptionnel,
  gpmChiffreOuSigne,
  gpmLettre,
  gpmLettreOptionnelle,
  gpmAlphanumerique,
  gpmAlphanumeriqueOptionnel,
  gpmCaractere,
  gpmCaractereOptionnel
};

// An edit mask read once: one entry per character of the edit text.
class TMasqueEdition
{
public:
  struct TPlace
  {
    TypeGenrePlaceMasque Genre = gpmLitteral;
    char32_t Litteral = 0;  // of a literal place
    TEditCharCase Casse = ecNormal;
  };

  TMasqueEdition() = default;
  explicit TMasqueEdition(std::string_view AMasque);

  bool EstVide() const { return FPlaces.empty(); }
  size_t Taille() const { return FPlaces.size(); }
  const TPlace& Place(size_t AIndex) const { return FPlaces[AIndex]; }
  bool Saisissable(size_t AIndex) const { return AIndex < FPlaces.size() && FPlaces[AIndex].Genre != gpmLitteral; }
  bool Requise(size_t AIndex) const;
  // Whether the place takes the character; when it does, the character in the place's case.
  bool Accepte(size_t AIndex, char32_t& ACaractere) const;
  bool AjustementParLaDroite() const { return FParLaDroite; }
  bool GardeLitteraux() const { return FGardeLitteraux; }
  char32_t Blanc() const { return FBlanc; }

  // The first place at or after AIndex that takes a character; Taille() when none.
  size_t SaisissableSuivante(size_t AIndex) const;
  // The last place before AIndex that takes a character; npos when none.
  size_t SaisissablePrecedente(size_t AIndex) const;

private:
  std::vector<TPlace> FPlaces;
  bool FParLaDroite = false;
  bool FGardeLitteraux = true;
  char32_t FBlanc = U'_';
};

class TCustomMaskEdit : public TCustomEdit
{
  VN_CLASSE(TCustomMaskEdit, TCustomEdit)
public:
  explicit TCustomMaskEdit(TComponent* AOwner = nullptr);

  const std::string& GetEditMask() const { return FTexteMasque; }
  // Keeps the value: the text is fitted again into the new mask.
  void SetEditMask(const std::string& AMasque);
  bool IsMasked() const { return !FMasque.EstVide(); }
  const TMasqueEdition& Masque() const { return FMasque; }

  // The text as shown: literals and blanks in their places.
  std::string GetEditText() const { return TCustomEdit::GetText(); }
  // Taken place by place; a character that a place does not take leaves it blank.
  void SetEditText(const std::string& AText);
  // The value: blanks as spaces, the literals only when the mask keeps them.
  std::string GetText() const;
  // A value of the length GetText gives goes place by place (a space is a blank), so that the
  // value read and set again gives the same text; any other is fitted into the mask from the
  // left (from the right with `!`), the literals of the mask skipped in the text when it holds
  // them.
  void SetText(const std::string& AText);

  // Whether a place holds a character the user or the program gave (a blank character that the
  // place would take counts as given when it came from the program).
  bool PlaceRemplie(size_t AIndex) const { return AIndex < FRemplies.size() && FRemplies[AIndex]; }
  // The first required place left empty; -1 when none.
  int PremierePlaceManquante() const;
  // Raises EDBEditError, the caret on the first required place left empty.
  virtual void ValidateEdit();

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  // Leaving a changed text checks it; a refusal is reported, the focus goes on.
  void WndProc(TMessage& AMessage) override;

protected:
  // The refusal of the text: the masked edit's error.
  virtual void ValidateError();
  void TexteRemplace(size_t ADebut, size_t AAnciens, size_t ANouveaux) override;
  void Change() override;

private:
  struct TEtatMasque
  {
    std::u32string Texte;
    std::vector<bool> Remplies;
    size_t Caret;
  };
  // One step of the user's: the text, what is filled, where the caret goes.
  void Appliquer(std::u32string ATexte, std::vector<bool> ARemplies, size_t ACaret);
  void EffacerPlaces(std::u32string& ATexte, std::vector<bool>& ARemplies, size_t ADebut, size_t AFin) const;
  // Types one character at APosition; false when no place takes it.
  bool Saisir(std::u32string& ATexte, std::vector<bool>& ARemplies, size_t& APosition, char32_t ACaractere) const;
  void Coller();
  void Annuler();
  std::vector<bool> RempliesDepuisTexte(const std::u32string& ATexte) const;
  std::u32string TexteComplet() const;
  void DefinirTexteMasque(const std::u32string& ATexte, std::vector<bool> ARemplies);
  // For one replacement of the whole text: what it fills is known, it is not guessed.
  struct TMiseEnForme
  {
    TMiseEnForme(TCustomMaskEdit& AEdit, const std::vector<bool>& ARemplies)
        : Edit(AEdit), Precedentes(AEdit.FRempliesAttendues), Precedente(AEdit.FMiseEnForme)
    {
      Edit.FRempliesAttendues = &ARemplies;
      Edit.FMiseEnForme = true;
    }
    // A handler of the change may set a text meanwhile: the outer replacement is given back.
    ~TMiseEnForme()
    {
      Edit.FRempliesAttendues = Precedentes;
      Edit.FMiseEnForme = Precedente;
    }
    TMiseEnForme(const TMiseEnForme&) = delete;
    TMiseEnForme& operator=(const TMiseEnForme&) = delete;
    TCustomMaskEdit& Edit;
    const std::vector<bool>* Precedentes;
    bool Precedente;
  };

  std::string FTexteMasque;
  TMasqueEdition FMasque;
  std::vector<bool> FRemplies;
  const std::vector<bool>* FRempliesAttendues = nullptr;  // weak: set for one replacement
  std::vector<TEtatMasque> FAnnulations;
  uint32_t FGeneration = 0;  // counts the replacements of the text
  bool FMiseEnForme = false;
};

class TMaskEdit : public TCustomMaskEdit
{
  VN_CLASSE(TMaskEdit, TCustomMaskEdit)
public:
  explicit TMaskEdit(TComponent* AOwner = nullptr) : TCustomMaskEdit(AOwner) {}
};
