/*
 * Reads and edits a JSON tree held as ordered lists of pairs and addressed by dotted paths. Parse
 * builds the tree through a SAX reader that keeps repeated names instead of merging them. Readers
 * find their member with GetPaire, which walks the path without creating anything, then check its
 * kind and convert it; the setters end in AddPair, which makes the same walk with creation. No
 * state is kept between calls. The pointers answered lead into the caller's tree and can stop
 * being valid once pairs are added or erased there.
 */
#include "CommunProduits/Fondation/JSONUtilitaire.h"

#include <limits>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int32_t LongueurMaxParDefaut = 10000;

using TPaires = TJsonObject::object_t;

// Names compare exactly; the first pair of a name is the one found.
TPaires::iterator PremierePaire(TPaires& APaires, std::string_view ANom)
{
  for (auto it = APaires.begin(); it != APaires.end(); ++it)
    if (it->first == ANom)
      return it;
  return APaires.end();
}

// Appended even when the name is there already: the object is a list of pairs.
void AjouterEnFin(TPaires& APaires, std::string_view ANom, TJsonObject&& AValeur)
{
  // The cast reaches the underlying container's own emplace_back: the ordered map's emplace would
  // find an existing name and add nothing.
  static_cast<TPaires::Container&>(APaires).emplace_back(std::string(ANom), std::move(AValeur));
}

// Blanks and control characters, as the platform's Trim sees them.
std::string_view SansBlancs(std::string_view AS)
{
  // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, and would
  // be trimmed like a control character.
  while (!AS.empty() && static_cast<unsigned char>(AS.front()) <= ' ')
    AS.remove_prefix(1);
  while (!AS.empty() && static_cast<unsigned char>(AS.back()) <= ' ')
    AS.remove_suffix(1);
  return AS;
}
// Builds the tree as the platform's model reads it: an object keeps every pair, two of one
// name included (the first is the one found). Stops, with nothing, at the first error, a number
// beyond a double, or a nesting deeper than ProfondeurMaxJson.
class TLecteurPaires : public nlohmann::json_sax<TJsonObject>
{
public:
  // Can hold a partly built tree after a failed parse, so it means something only when sax_parse
  // answered true.
  std::unique_ptr<TJsonObject> Racine;

  bool null() override { return Valeur(TJsonObject(nullptr)); }
  bool boolean(bool A) override { return Valeur(TJsonObject(A)); }
  bool number_integer(number_integer_t A) override { return Valeur(TJsonObject(A)); }
  bool number_unsigned(number_unsigned_t A) override { return Valeur(TJsonObject(A)); }
  bool number_float(number_float_t A, const string_t&) override { return Valeur(TJsonObject(A)); }
  bool string(string_t& A) override { return Valeur(TJsonObject(std::move(A))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Ouvrir(TJsonObject::object()); }
  bool key(string_t& A) override
  {
    // Kept until the value arrives. Placer moves it out as soon as a nested object opens, so the
    // inner keys can reuse the field without losing the outer name.
    FNom = std::move(A);
    return true;
  }
  bool end_object() override { return Fermer(); }
  bool start_array(std::size_t) override { return Ouvrir(TJsonObject::array()); }
  bool end_array() override { return Fermer(); }
  // Answering false makes sax_parse end with false instead of raising. A number too large for a
  // double, such as 1e999, is reported here as well.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
  // The value's place in its parent (or the root); nil when the value was refused.
  TJsonObject* Placer(TJsonObject&& AValeur)
  {
    if (FPile.empty()) {
      Racine = std::make_unique<TJsonObject>(std::move(AValeur));
      return Racine.get();
    }
    TJsonObject& LParent = *FPile.back();
    if (LParent.is_array()) {
      LParent.push_back(std::move(AValeur));
      return &LParent.back();
    }
    // Going through the container keeps both pairs of {"a":1,"a":2}, which the map's own insertion
    // would not.
    auto& LPaires = static_cast<TPaires::Container&>(LParent.get_ref<TPaires&>());
    LPaires.emplace_back(std::move(FNom), std::move(AValeur));
    return &LPaires.back().second;
  }
  bool Valeur(TJsonObject&& AValeur) { return Placer(std::move(AValeur)) != nullptr; }
  bool Ouvrir(TJsonObject&& AConteneur)
  {
    // FPile counts the containers already open, so ProfondeurMaxJson nested levels are accepted
    // and the next opening stops the parse.
    if (FPile.size() >= static_cast<size_t>(ProfondeurMaxJson))
      return false;
    FPile.push_back(Placer(std::move(AConteneur)));
    return true;
  }
  bool Fermer()
  {
    FPile.pop_back();
    return true;
  }

  // The open containers, from the root to the innermost, as pointers into the tree. Values are
  // added to the innermost one, whose earlier children are closed and no longer listed, so a
  // reallocation of its storage moves nothing this stack points to.
  std::vector<TJsonObject*> FPile;
  std::string FNom;
};
}  // namespace

std::unique_ptr<TJsonObject> TJSONUtilitaire::Parse(std::string_view ATexte)
{
  TLecteurPaires LLecteur;
  // The kind of the root is tested apart from the result, because texts such as [1] or 3 are valid
  // JSON without being objects.
  if (!TJsonObject::sax_parse(ATexte.begin(), ATexte.end(), &LLecteur) || !LLecteur.Racine || !LLecteur.Racine->is_object())
    return nullptr;
  return std::move(LLecteur.Racine);
}

std::string TJSONUtilitaire::ToStr(const TJsonObject* AValeur)
{
  if (!AValeur)
    return {};
  try {
    return AValeur->dump();
  } catch (const TJsonObject::exception&) {
    return {};
  }
}

std::string_view TJSONUtilitaire::NomFinalChemin(std::string_view AChemin)
{
  // "a.b.c" gives "c" and "c" gives itself; "a." gives an empty name, which is then looked up like
  // another.
  const size_t LPoint = AChemin.rfind('.');
  return LPoint == std::string_view::npos ? AChemin : AChemin.substr(LPoint + 1);
}

// Walks every name of the path except the last. For "a.b.c" it enters a, then b, and answers b's
// object without looking at c; a path without a dot answers AObjet itself.
TJsonObject* TJSONUtilitaire::GetObjetParent(TJsonObject* AObjet, std::string_view AChemin, bool ACreer)
{
  if (!AObjet || !AObjet->is_object())
    return nullptr;
  TJsonObject* LCourant = AObjet;
  size_t LDebut = 0;
  for (size_t LPoint = AChemin.find('.'); LPoint != std::string_view::npos; LPoint = AChemin.find('.', LDebut)) {
    const std::string_view LNom = AChemin.substr(LDebut, LPoint - LDebut);
    LDebut = LPoint + 1;
    TPaires& LPaires = LCourant->get_ref<TPaires&>();
    auto LPaire = PremierePaire(LPaires, LNom);
    if (LPaire != LPaires.end() && LPaire->second.is_object()) {
      LCourant = &LPaire->second;
      continue;
    }
    // A reader stops at the first name that is missing or is not an object; from here on the tree
    // is modified.
    if (!ACreer)
      return nullptr;
    // A member that is not an object gives way to one: with {"a":1} and the path "a.b", the 1 is
    // dropped and a becomes an empty object at the end of the list.
    if (LPaire != LPaires.end())
      LPaires.erase(LPaire);
    AjouterEnFin(LPaires, LNom, TJsonObject::object());
    // Taken from the end of the list after the append, since erasing and appending invalidate
    // LPaire and can move the other pairs.
    LCourant = &static_cast<TPaires::Container&>(LPaires).back().second;
  }
  return LCourant;
}

const TJsonObject* TJSONUtilitaire::GetPaire(const TJsonObject* AObjet, std::string_view AChemin)
{
  // Without creating, the walk changes nothing.
  TJsonObject* LParent = GetObjetParent(const_cast<TJsonObject*>(AObjet), AChemin, false);
  if (!LParent)
    return nullptr;
  TPaires& LPaires = LParent->get_ref<TPaires&>();
  auto LPaire = PremierePaire(LPaires, NomFinalChemin(AChemin));
  return LPaire == LPaires.end() ? nullptr : &LPaire->second;
}

const TJsonObject* TJSONUtilitaire::GetNombre(const TJsonObject* AObjet, std::string_view AChemin)
{
  const TJsonObject* LValeur = GetPaire(AObjet, AChemin);
  // Fractions pass this test too; it is the integer conversions that refuse them.
  return LValeur && LValeur->is_number() ? LValeur : nullptr;
}

TJsonObject* TJSONUtilitaire::AddPair(TJsonObject* AObjet, std::string_view AChemin, std::unique_ptr<TJsonObject>&& AValeur)
{
  // The path is trimmed as a whole, not name by name: " a . b " leads to the names "a " and " b".
  const std::string_view LChemin = SansBlancs(AChemin);
  if (!AObjet || !AValeur || LChemin.empty())
    return nullptr;
  // Once AObjet is an object, a walk with creation always finds a holder, so nil here means
  // another kind of value, and nothing has been changed.
  TJsonObject* LDetenteur = GetObjetParent(AObjet, LChemin, true);
  if (!LDetenteur)
    return nullptr;
  TPaires& LPaires = LDetenteur->get_ref<TPaires&>();
  const std::string_view LNom = NomFinalChemin(LChemin);
  auto LAncienne = PremierePaire(LPaires, LNom);
  if (LAncienne != LPaires.end())
    LPaires.erase(LAncienne);
  // The caller's pointer is emptied only here, after the last refusal, which is how a nil answer
  // leaves the value with the caller.
  std::unique_ptr<TJsonObject> LValeur = std::move(AValeur);
  AjouterEnFin(LPaires, LNom, std::move(*LValeur));
  return LDetenteur;
}

TJsonObject* TJSONUtilitaire::SetString(TJsonObject* AObjet, std::string_view AChemin, std::string_view ATexte)
{
  auto LValeur = std::make_unique<TJsonObject>(ConvertirSautsDeLigne(ATexte, tlbsLF));
  // When AddPair refuses, LValeur still owns the value and frees it on return.
  return AddPair(AObjet, AChemin, std::move(LValeur));
}

TJsonObject* TJSONUtilitaire::SetCardinal(TJsonObject* AObjet, std::string_view AChemin, uint32_t AValeur)
{
  auto LValeur = std::make_unique<TJsonObject>(static_cast<uint64_t>(AValeur));
  return AddPair(AObjet, AChemin, std::move(LValeur));
}

TJsonObject* TJSONUtilitaire::AjouterTableau(TJsonObject* AObjet, std::string_view AChemin, std::unique_ptr<TJsonObject>&& ATableau)
{
  if (!ATableau)
    return AObjet;
  return AddPair(AObjet, AChemin, std::move(ATableau));
}

// Negative numbers and an empty label mean "leave out", while 0 is written: (0, "", 2) gives
// {"G":0,"P":2}.
std::unique_ptr<TJsonObject> TJSONUtilitaire::CreerObjet(int32_t AGenre, std::string_view ALibelle, int32_t APosition)
{
  auto LObjet = std::make_unique<TJsonObject>(TJsonObject::object());
  if (AGenre >= 0)
    SetCardinal(LObjet.get(), "G", static_cast<uint32_t>(AGenre));
  if (!ALibelle.empty())
    SetString(LObjet.get(), "L", ALibelle);
  if (APosition >= 0)
    SetCardinal(LObjet.get(), "P", static_cast<uint32_t>(APosition));
  return LObjet;
}

bool TJSONUtilitaire::GetObjet(const TJsonObject* AObjet, std::string_view AChemin, const TJsonObject*& AResultat)
{
  const TJsonObject* LValeur = GetPaire(AObjet, AChemin);
  AResultat = LValeur && LValeur->is_object() ? LValeur : nullptr;
  return AResultat != nullptr;
}

bool TJSONUtilitaire::GetTableau(const TJsonObject* AObjet, std::string_view AChemin, const TJsonObject*& AResultat)
{
  const TJsonObject* LValeur = GetPaire(AObjet, AChemin);
  AResultat = LValeur && LValeur->is_array() ? LValeur : nullptr;
  return AResultat != nullptr;
}

bool TJSONUtilitaire::GetStringNative(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte)
{
  const TJsonObject* LValeur = GetPaire(AObjet, AChemin);
  if (!LValeur || !LValeur->is_string()) {
    // The output is cleared on failure, so a default put in ATexte beforehand does not survive a
    // missing member.
    ATexte.clear();
    return false;
  }
  ATexte = LValeur->get_ref<const std::string&>();
  return true;
}

std::string TJSONUtilitaire::LimiterLongueur(std::string_view ATexte, int32_t AMaximum)
{
  if (AMaximum == -1)
    AMaximum = LongueurMaxParDefaut;
  // Negative limits other than -1 give an empty text.
  if (AMaximum < 0)
    return {};
  if (NombreCaracteres(ATexte) <= static_cast<size_t>(AMaximum))
    return std::string(ATexte);
  // The limit counts characters while substr counts bytes, hence the conversion to a byte offset;
  // cutting at AMaximum bytes could split a UTF-8 sequence.
  return std::string(ATexte.substr(0, OctetDuCaractere(ATexte, static_cast<size_t>(AMaximum))));
}

bool TJSONUtilitaire::GetString(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte, int32_t AMaximum)
{
  if (!GetStringNative(AObjet, AChemin, ATexte))
    return false;
  // Breaks become LF before the cut so that each counts as one character and no CR LF is split.
  // With a limit of 2, "a", CR LF, "b" is cut to "a", LF and comes out as "a", CR LF: three
  // characters.
  if (AMaximum != 0)
    ATexte = LimiterLongueur(ConvertirSautsDeLigne(ATexte, tlbsLF), AMaximum);
  ATexte = ConvertirSautsDeLigne(ATexte, tlbsCRLF);
  return true;
}

bool TJSONUtilitaire::NombreEnInteger(const TJsonObject& ANombre, int32_t& AValeur)
{
  AValeur = 0;
  // Unsigned must be tested first: is_number_integer is true for unsigned values as well, and
  // reading a huge one as int64_t would turn it negative. 2147483648 is refused here, and
  // -2147483648 is accepted by the signed branch below.
  if (ANombre.is_number_unsigned()) {
    const uint64_t LValeur = ANombre.get<uint64_t>();
    if (LValeur > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      return false;
    AValeur = static_cast<int32_t>(LValeur);
    return true;
  }
  if (ANombre.is_number_integer()) {
    const int64_t LValeur = ANombre.get<int64_t>();
    if (LValeur < std::numeric_limits<int32_t>::min() || LValeur > std::numeric_limits<int32_t>::max())
      return false;
    AValeur = static_cast<int32_t>(LValeur);
    return true;
  }
  return false;
}

bool TJSONUtilitaire::NombreEnCardinal(const TJsonObject& ANombre, uint32_t& AValeur)
{
  AValeur = 0;
  // Parsed non-negative numbers are stored unsigned, but a value built from a plain int is stored
  // signed, so both forms are read and only negative ones refused.
  uint64_t LValeur = 0;
  if (ANombre.is_number_unsigned())
    LValeur = ANombre.get<uint64_t>();
  else if (ANombre.is_number_integer() && ANombre.get<int64_t>() >= 0)
    LValeur = static_cast<uint64_t>(ANombre.get<int64_t>());
  else
    return false;
  // Read as a signed 64-bit number first: beyond it the text does not convert.
  if (LValeur > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return false;
  // Higher bits are dropped without failing: 4294967301 gives 5.
  AValeur = static_cast<uint32_t>(LValeur & 0xFFFFFFFFu);
  return true;
}

bool TJSONUtilitaire::GetInteger(const TJsonObject* AObjet, std::string_view AChemin, int32_t& AValeur)
{
  const TJsonObject* LNombre = GetNombre(AObjet, AChemin);
  // Set before the test, because the conversion does not run when there is no number.
  AValeur = 0;
  return LNombre && NombreEnInteger(*LNombre, AValeur);
}

bool TJSONUtilitaire::GetCardinal(const TJsonObject* AObjet, std::string_view AChemin, uint32_t& AValeur)
{
  const TJsonObject* LNombre = GetNombre(AObjet, AChemin);
  AValeur = 0;
  return LNombre && NombreEnCardinal(*LNombre, AValeur);
}

bool TJSONUtilitaire::GetTypeVariable(const TJsonObject* AVariable, TypeHttpVariable& AType)
{
  uint32_t LCode = 0;
  const bool LLu = GetCardinal(AVariable, "_T", LCode);
  // 274 is 0x112, so its low byte gives type 18. AType is set even when the answer is false: 40 is
  // stored, then refused as not below 28.
  AType = static_cast<TypeHttpVariable>(LCode & 0xFF);
  // LLu is needed because a missing "_T" leaves 0, which would otherwise pass as a known code.
  return LLu && AType < NombreTypesHttpVariable;
}

const TJsonObject* TJSONUtilitaire::GetValueVariable(const TJsonObject* AVariable) { return GetPaire(AVariable, "V"); }

bool TJSONUtilitaire::GetVariable(const TJsonObject* AObjet, std::string_view AChemin, TypeHttpVariable AType, const TJsonObject*& AValeur)
{
  AValeur = nullptr;
  const TJsonObject* LVariable = nullptr;
  if (SansBlancs(AChemin).empty())
    LVariable = AObjet && AObjet->is_object() ? AObjet : nullptr;
  else if (!GetObjet(AObjet, AChemin, LVariable))
    return false;
  TypeHttpVariable LType = 0;
  if (!LVariable || !GetTypeVariable(LVariable, LType) || LType != AType)
    return false;
  // Presence is what counts here: a "V" holding JSON null still answers true, and the text form
  // below is what refuses it.
  AValeur = GetValueVariable(LVariable);
  return AValeur != nullptr;
}

bool TJSONUtilitaire::GetVariable(const TJsonObject* AObjet, std::string_view AChemin, TypeHttpVariable AType, std::string& ATexte)
{
  ATexte.clear();
  const TJsonObject* LValeur = nullptr;
  if (!GetVariable(AObjet, AChemin, AType, LValeur))
    return false;
  // A number is given as its JSON text, so 18 becomes "18"; booleans, null, arrays and objects are
  // refused.
  if (LValeur->is_string())
    ATexte = LValeur->get_ref<const std::string&>();
  else if (LValeur->is_number())
    ATexte = LValeur->dump();
  else
    return false;
  return true;
}

bool TJSONUtilitaire::GetStringBrute(const TJsonObject* AObjet, std::string_view AChemin, std::string& ATexte)
{
  ATexte.clear();
  const TJsonObject* LVariable = nullptr;
  if (!GetObjet(AObjet, AChemin, LVariable))
    return false;
  (void)GetVariable(LVariable, "", TypeHttpChaineBrute, ATexte);
  // The outcome of GetVariable is dropped on purpose: an object with another type code answers
  // true with an empty text, and false is kept for a member that is missing or not an object.
  return true;
}
