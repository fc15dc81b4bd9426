/*
 * Turns JSON text or bytes into a counted holder of a JSON object, and such a holder back into
 * bytes. Text is first copied to bytes, then AnalyserTexteJson parses them and turns a parse
 * failure into nil plus a reason, and a TRefJsonObject finally takes over the result. Malformed
 * text is thus reported through AErreur, while a top value of the wrong kind raises.
 */
#include "CommunProduits/Fondation/I_RefJsonObject.h"

#include <memory>

TRefJsonObject::TRefJsonObject(TJsonObject* AObjet, bool AProprietaire) : FObjet(AObjet), FProprietaire(AProprietaire)
{
  // The destructor does not run when this constructor throws, so an object refused here still
  // belongs to the caller.
  if (!FObjet) {
    FObjet = new TJsonObject(TJsonObject::object());
    FProprietaire = true;
  } else if (!FObjet->is_object())
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect);
}

TRefJsonObject::~TRefJsonObject()
{
  if (FProprietaire)
    delete FObjet;
}

IPtr<IRefJsonObject> CreerRefJsonObject(TJsonObject* AObjet, bool AProprietaire)
{
  return IPtr<IRefJsonObject>(Creer<TRefJsonObject>(AObjet, AProprietaire));
}

namespace
{
struct EJsonTropImbrique
{};
}  // namespace

std::unique_ptr<TJsonObject> AnalyserTexteJson(std::string_view ATexte, std::string* AErreur)
{
  if (AErreur)
    AErreur->clear();
  auto LObjet = std::make_unique<TJsonObject>();
  try {
    *LObjet = TJsonObject::parse(ATexte.begin(), ATexte.end(), [](int AProfondeur, TJsonObject::parse_event_t, TJsonObject&) {
      // Throwing stops the parse at once; returning false would only drop the value and go on
      // reading.
      if (AProfondeur >= ProfondeurMaxJson)  // counted from 0 at the top object
        throw EJsonTropImbrique{};
      return true;
    });
  } catch (const TJsonObject::parse_error& E) {
    if (AErreur)
      *AErreur = Format(I_RefJsonObject_RS_JsonMalForme_D, {static_cast<int64_t>(E.byte)});
    LObjet.reset();
  } catch (const TJsonObject::out_of_range&) {
    // A number beyond a double ("1e400"): the library tells it apart from a syntax error, but
    // for a reader the text is just as malformed.
    if (AErreur)
      *AErreur = Format(I_RefJsonObject_RS_JsonMalForme_D, {static_cast<int64_t>(0)});
    LObjet.reset();
  } catch (const EJsonTropImbrique&) {
    if (AErreur)
      *AErreur = Format(I_RefJsonObject_RS_JsonTropImbrique_D, {ProfondeurMaxJson});
    LObjet.reset();
  }
  return LObjet;
}

IPtr<IRefJsonObject> RefJsonObjectDepuisOctets(const TBytes& AOctets, std::string* AErreur)
{
  if (AErreur)
    AErreur->clear();
  // No bytes give nil, whereas a single space is a parse error and gives a holder of an empty
  // object.
  if (AOctets.empty())
    return nullptr;

  std::unique_ptr<TJsonObject> LObjet =
    AnalyserTexteJson(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), AErreur);
  if (LObjet && !LObjet->is_object())
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect);
  // A text that did not parse gives nil here, which the holder turns into an empty object.
  IPtr<IRefJsonObject> LRes = CreerRefJsonObject(LObjet.get(), true);
  // Released only once the holder exists: if its creation throws, LObjet still frees the value.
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
  // -1 means no indentation or line breaks, and non-ASCII characters stay as UTF-8. The library's
  // default handler would throw on invalid UTF-8.
  std::string LTexte = AJson->GetJsonObject().dump(-1, ' ', false, TJsonObject::error_handler_t::replace);
  return TBytes(LTexte.begin(), LTexte.end());
}
