#pragma once
// Reading and writing members of the platform's JSON objects by dotted path ("a.b.c" names
// member c of object b of object a), the typed variables {"_T": code, "V": value} that the
// product's peers exchange, and the small descriptive objects {"G", "L", "P"}. Nothing here
// raises for a bad input: a missing member, a member of another kind or an unreadable number
// gives false, 0, nil or an empty text.
//
//   std::unique_ptr<TJsonObject> LFiche = TJSONUtilitaire::Parse(LTexte);   // nil: not an object
//   std::string LTitre;
//   if (LFiche && TJSONUtilitaire::GetString(LFiche.get(), "entete.titre", LTitre, -1)) ...
//   std::unique_ptr<TJsonObject> LValeur = std::make_unique<TJsonObject>(3);
//   TJSONUtilitaire::AddPair(LFiche.get(), "options.niveau", std::move(LValeur));   // taken
//
// Ownership: a value handed to AddPair, AjouterTableau is taken only when the call answers an
// object; otherwise it stays with the caller. What the readers answer belongs to its parent.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/I_RefJsonObject.h"

// The type codes of typed variables: the low byte of "_T", below NombreTypesHttpVariable.
using TypeHttpVariable = uint8_t;
inline constexpr TypeHttpVariable TypeHttpSetOf_MrFiche = 18;  // a set, as the decimal text of its mask
inline constexpr TypeHttpVariable TypeHttpChaineBrute = 23;  // a text taken as it stands (HTML)
inline constexpr unsigned NombreTypesHttpVariable = 28;

// Borrowed objects, members of a document that outlives the array.
using TJSONHttpObjectDynArray = std::vector<TJsonObject*>;

class TJSONUtilitaire
{
public:
  TJSONUtilitaire() = delete;

  // Nil when the text is not JSON, nests deeper than ProfondeurMaxJson or its root is no object.
  static std::unique_ptr<TJsonObject> Parse(std::string_view ATexte);
  // The compact text; empty for nil or a value that cannot be written (a text not in UTF-8).
  static std::string ToStr(const TJsonObject* AValeur);

  // Sets the member at the path (trimmed of blanks and control characters), creating the
  // objects on the way, replacing members that are not objects; the member moves to the end
  // of its holder. The holder, or nil (nothing changed, AValeur kept) for a nil object or
  // value or a blank path.
  static TJsonObject* AddPair(TJsonObject* AObjet, std::string_view AChemin, std::unique_ptr<TJsonObject>&& AValeur);
  // A text member, its line breaks made LF.
  static TJsonObject* SetString(TJsonObject* AObjet, std::string_view AChemin, std::string_view ATexte);
  static TJsonObject* SetCardinal(TJsonObject* AObjet, std::string_view AChemin, uint32_t AValeur);
  // AObjet itself when the array is nil.
  static TJsonObject* AjouterTableau(TJsonObject* AObjet, std::string_view AChemin, std::unique_ptr<TJsonObject>&& ATableau);
  // An object with G (genre >= 0), L (a label that is not empty) and P (position >= 0).
  static std::unique_ptr<TJsonObject> CreerObjet(int32_t AGenre, std::string_view ALibelle, int32_t APosition);

  [[nodiscard]] static bool GetObjet(const TJsonObject* AObjet, std::string_view AChemin, const TJsonObject*& AResultat);
  [[nodiscard]] static bool GetTableau(const TJsonObject* AObjet, std::string_view AChemin, const TJsonObject*& AResultat);
  // A text member that is not a number, unchanged.
  [[nodiscard]] static bool GetStringNative(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte);
  // The same, then, unless AMaximum is 0, its line breaks made LF and the text cut to AMaximum
  // characters (-1: 10000); its line breaks are always made CR LF at the end, so a text cut
  // at the maximum can come out longer.
  [[nodiscard]] static bool GetString(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte, int32_t AMaximum);
  // Integers only: a fraction or a value out of range gives false and 0.
  [[nodiscard]] static bool GetInteger(const TJsonObject* AObjet, std::string_view AChemin, int32_t& AValeur);
  // A non-negative integer that fits 64 bits; its low 32 bits.
  [[nodiscard]] static bool GetCardinal(const TJsonObject* AObjet, std::string_view AChemin, uint32_t& AValeur);

  // The low byte of "_T" (0 without one); true when it is a known code.
  [[nodiscard]] static bool GetTypeVariable(const TJsonObject* AVariable, TypeHttpVariable& AType);
  // "V", or nil.
  static const TJsonObject* GetValueVariable(const TJsonObject* AVariable);
  // The typed variable at the path (a blank path: the object itself) has the type given and a
  // value; the text form also wants that value to be a text or a number (its decimal form).
  [[nodiscard]] static bool GetVariable(const TJsonObject* AObjet, std::string_view AChemin, TypeHttpVariable AType,
                                        const TJsonObject*& AValeur);
  [[nodiscard]] static bool GetVariable(const TJsonObject* AObjet, std::string_view AChemin, TypeHttpVariable AType, std::string& ATexte);
  // True when the member is an object; the text of its raw-text variable, empty when it is none.
  [[nodiscard]] static bool GetStringBrute(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte);

private:
  static TJsonObject* GetObjetParent(TJsonObject* AObjet, std::string_view AChemin, bool ACreer);
  static std::string_view NomFinalChemin(std::string_view AChemin);
  static const TJsonObject* GetPaire(const TJsonObject* AObjet, std::string_view AChemin);
  static const TJsonObject* GetNombre(const TJsonObject* AObjet, std::string_view AChemin);
  static std::string LimiterLongueur(std::string_view ATexte, int32_t AMaximum);
  [[nodiscard]] static bool NombreEnInteger(const TJsonObject& ANombre, int32_t& AValeur);
  [[nodiscard]] static bool NombreEnCardinal(const TJsonObject& ANombre, uint32_t& AValeur);
};
