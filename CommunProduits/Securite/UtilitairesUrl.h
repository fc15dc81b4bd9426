#pragma once
// Web addresses taken apart and put back together, query parameters read, merged and written,
// and texts percent-encoded for addresses and form bodies.
//
//   TypeUrlDecomposee LUrl = TypeUrlDecomposee::Create("https://hote:8443/a/b?x=1#f");
//   LUrl.PortTcp = 9443;
//   LUrl.GetUrlComplete();                                  // "https://hote:9443/a/b?x=1#f"
//   CombinerUrl("http://h/base/?a=1", "/sub?a=2&c=3");      // "http://h/base/sub?a=2&c=3"
//   "?retour=" + EncoderUrl(LAdresseRetour)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TypeUrlDecomposee
{
  bool Https = false;
  // The scheme as written in the source ("http", "https" or another word); empty when the
  // source had none. Another scheme is split and rebuilt as an HTTP address, then written back.
  std::string Protocole;
  std::string NomServeur;
  uint16_t PortTcp = 0;
  std::string Identifiant;
  std::string MotDePasse;
  // The path.
  std::string ParamUrl;
  // Query and fragment, with their leading "?" or "#".
  std::string ExtraInfo;

  // Raises EExceptionWinhttp when AUrl cannot be split.
  static TypeUrlDecomposee Create(std::string_view AUrl);
  // False when AUrl cannot be split; the fields are then unchanged, but for Protocole.
  [[nodiscard]] bool TrySetUrlComplete(std::string_view AUrl);
  void SetUrlComplete(std::string_view AUrl);
  // False with an empty text when no address can be built from the fields (no host name).
  [[nodiscard]] bool TryGetUrlComplete(std::string& AUrl) const;
  std::string GetUrlComplete() const;
  // "Authorization: Basic ..." for Identifiant and MotDePasse; empty without Identifiant.
  std::string AuthentificationBasique() const;

  bool operator==(const TypeUrlDecomposee&) const = default;
};

// Names and values exactly as written in the address: nothing is decoded or encoded.
struct TypeParametreUrl
{
  std::string nom;
  std::string valeur;

  bool operator==(const TypeParametreUrl&) const = default;
};

struct TypeParametresUrl
{
  std::vector<TypeParametreUrl> Liste;

  // The parameters "name=value" that follow "?" or "&" in AUrl; a parameter without a value is
  // ignored and a later one of the same name (case ignored) replaces the earlier one.
  static TypeParametresUrl DecoderUrl(std::string_view AUrl);
  TypeParametresUrl& Ajouter(std::string_view AUrl);
  // "?n1=v1&n2=v2"; empty without parameters.
  std::string EnChaine() const;
};

// AText as one component of an address (a whole address given as a parameter value, say).
std::string EncoderUrl(std::string_view AText);
// AText for an "application/x-www-form-urlencoded" body or query.
std::string EncoderFormulaireUrl(std::string_view AText);

// ABase with AAjout's path appended (unless ASansChemin) and AAjout's parameters merged into
// ABase's; ASansSlashFinal drops a final "/" before a query string.
std::string CombinerUrl(std::string_view ABase, std::string_view AAjout, bool ASansChemin = false, bool ASansSlashFinal = false);

std::string UrlSansParametres(std::string_view AUrl);
std::string AvecSlashFinal(std::string_view ATexte);
std::string SansSlashFinal(std::string_view ATexte);
std::string SansSlashInitial(std::string_view ATexte);
