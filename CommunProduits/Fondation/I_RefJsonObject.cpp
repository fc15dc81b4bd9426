#include "CommunProduits/Fondation/I_RefJsonObject.h"

#include <memory>

TRefJsonObject::TRefJsonObject(nlohmann::json* AObjet, bool AProprietaire)
  : FObjet(AObjet), FProprietaire(AProprietaire)
{
  if (!FObjet)
  {
    FObjet = new nlohmann::json(nlohmann::json::object());
    FProprietaire = true;
  }
  else if (!FObjet->is_object())
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect);
}

TRefJsonObject::~TRefJsonObject()
{
  if (FProprietaire)
    delete FObjet;
}

IPtr<IRefJsonObject> CreerRefJsonObject(nlohmann::json* AObjet, bool AProprietaire)
{
  return IPtr<IRefJsonObject>(Creer<TRefJsonObject>(AObjet, AProprietaire));
}

namespace
{
struct EJsonTropImbrique
{
};
}  // namespace

IPtr<IRefJsonObject> RefJsonObjectDepuisOctets(const TBytes& AOctets, std::string* AErreur)
{
  if (AErreur)
    AErreur->clear();
  if (AOctets.empty())
    return nullptr;

  auto LObjet = std::make_unique<nlohmann::json>();
  try
  {
    *LObjet = nlohmann::json::parse(AOctets.begin(), AOctets.end(),
                                    [](int AProfondeur, nlohmann::json::parse_event_t, nlohmann::json&) {
                                      if (AProfondeur >= ProfondeurMaxJson)  // counted from 0 at the top object
                                        throw EJsonTropImbrique{};
                                      return true;
                                    });
  }
  catch (const nlohmann::json::parse_error& E)
  {
    if (AErreur)
      *AErreur = Format(I_RefJsonObject_RS_JsonMalForme_D, {static_cast<int64_t>(E.byte)});
    LObjet.reset();
  }
  catch (const EJsonTropImbrique&)
  {
    if (AErreur)
      *AErreur = Format(I_RefJsonObject_RS_JsonTropImbrique_D, {ProfondeurMaxJson});
    LObjet.reset();
  }
  if (LObjet && !LObjet->is_object())
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect);
  // A text that did not parse gives nil here, which the holder turns into an empty object.
  IPtr<IRefJsonObject> LRes = CreerRefJsonObject(LObjet.get(), true);
  LObjet.release();
  return LRes;
}

IPtr<IRefJsonObject> RefJsonObjectDepuisTexte(const std::string& ATexte, std::string* AErreur)
{
  return RefJsonObjectDepuisOctets(TBytes(ATexte.begin(), ATexte.end()), AErreur);
}

TBytes RefJsonObjectEnOctets(const IPtr<IRefJsonObject>& AJson)
{
  if (!AJson)
    return {};
  std::string LTexte = AJson->GetJsonObject().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return TBytes(LTexte.begin(), LTexte.end());
}
