#pragma once
// A JSON object held by a counted object, so that a JSON document can be handed between
// subsystems and kept in interface fields like any other object.
//
//   IPtr<IRefJsonObject> LInfos = RefJsonObjectDepuisTexte(R"({"version":3})");
//   int LVersion = LInfos->GetJsonObject().value("version", 0);
//   TBytes LEnvoi = RefJsonObjectEnOctets(LInfos);   // compact UTF-8 text

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Flux.h"

VN_RESOURCESTRING(I_RefJsonObject_RS_JsonMalForme_D, "Le texte JSON est mal formé (octet %d).");
VN_RESOURCESTRING(I_RefJsonObject_RS_JsonTropImbrique_D, "Le texte JSON imbrique plus de %d niveaux.");

// The platform's JSON object: members stay in the order they were added or read, as the
// peers write and expect them.
using TJsonObject = nlohmann::ordered_json;

struct IRefJsonObject : IInterface
{
  VN_IID(IRefJsonObject, "{0C9D8977-009F-4F92-AF69-8208908A81A4}");
  // Borrowed: valid while the holder lives. Always an object.
  virtual TJsonObject& GetJsonObject() = 0;
};

class TRefJsonObject : public TObjetInterfacable, public IRefJsonObject
{
  VN_CLASSE(TRefJsonObject, TObjetInterfacable, IRefJsonObject)
public:
  // With nil, a new empty object that the holder owns (AProprietaire is then ignored). An
  // object given must be a JSON object (EInvalidCast otherwise).
  TRefJsonObject(TJsonObject* AObjet, bool AProprietaire);
  ~TRefJsonObject() override;

  TJsonObject& GetJsonObject() override { return *FObjet; }

private:
  TJsonObject* FObjet;
  bool FProprietaire;
};

// Deeper documents are refused: writing, comparing and copying them recurse.
inline constexpr int ProfondeurMaxJson = 512;

IPtr<IRefJsonObject> CreerRefJsonObject(TJsonObject* AObjet, bool AProprietaire);
// The value of a JSON text, whatever its kind, within the depth limit; nil for a text that does
// not parse or nests too deep, with why in AErreur (when given; emptied on success).
std::unique_ptr<TJsonObject> AnalyserTexteJson(std::string_view ATexte, std::string* AErreur = nullptr);
// Nil for no bytes. Bytes that are not JSON give a holder of an empty object, as the peers
// expect; AErreur (when given) then receives why, and is emptied on success, so that a caller
// can tell a text that did not parse from an empty object. A top value that is not an object
// raises EInvalidCast.
IPtr<IRefJsonObject> RefJsonObjectDepuisOctets(const TBytes& AOctets, std::string* AErreur = nullptr);
IPtr<IRefJsonObject> RefJsonObjectDepuisTexte(const std::string& ATexte, std::string* AErreur = nullptr);
// Compact UTF-8 text; nothing for nil. Strings that are not valid UTF-8 are written with U+FFFD.
TBytes RefJsonObjectEnOctets(const IPtr<IRefJsonObject>& AJson);
