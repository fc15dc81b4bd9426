#pragma once
// Resource strings: every user text is a named constant whose French text is the default and
// whose translation, when the translation dictionary knows one for the calling thread's
// language, replaces it.
//
//   VN_RESOURCESTRING(DictionnaireExtensions_RS_ExtensionIntrouvable_S, "Extension non recensée %s");
//   throw Exception(Format(DictionnaireExtensions_RS_ExtensionIntrouvable_S, {AGuid.Texte()}));

#include <string>

struct TChaineRessource
{
  const char* Nom;
  const char* TexteParDefaut;

  // The text in the calling thread's language.
  std::string Texte() const;
  operator std::string() const { return Texte(); }
};

#define VN_RESOURCESTRING(Nom, Texte) \
  inline constexpr TChaineRessource Nom { #Nom, Texte }

// The translator that Texte asks is declared in TraducteurChaines.h.
