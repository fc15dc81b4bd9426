#pragma once
// Text functions over entity tables: XML escaping, decoding of entity references, references
// for the characters that a target encoding cannot hold, and tags stripped from HTML.
//
//   EchapperXml("a<b & c", false);                                     // "a&lt;b &amp; c"
//   DecoderEntites("&eacute;t&eacute;", TEntitesHtmlParDefaut::GetEntitesHtml(), false);   // "été"

#include <string>
#include <string_view>

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/EntiteHtml.h"
#include "CommunProduits/Fondation/RegEx.h"

// "&", "<", ">" and, with AAvecGuillemets, the quotation mark; never the apostrophe.
std::string EchapperXml(std::string_view ATexte, bool AAvecGuillemets);
// The inverse of EchapperXml, "&amp;" last so that "&amp;lt;" gives "&lt;"; no other entity.
std::string DesechapperXmlSimple(std::string_view ATexte, bool AAvecGuillemets);
// Replaces every reference "&name;" or "&#n;" by its character. With ANonAsciiSeulement the
// references of code points up to 127 stay as written, so that escaped markup stays escaped.
// An "&" that starts no reference (a name of letters and digits, or "#" and a number, then
// ";") stays as it is. A well-formed reference of a name that the table does not hold raises
// Exception "L'entité '...' est inconnue", or with AGarderInconnues stays as written (the HTML
// renderer shows outside text so rather than losing it).
std::string DecoderEntites(std::string_view ATexte, const TEntitesSgml& ATable, bool ANonAsciiSeulement, bool AGarderInconnues = false);
// Replaces each character that AEncodage cannot hold by its named reference in ATable (else
// its numeric one). "&", "<" and ">" are left to EchapperXml.
std::string EncoderCaracteresNonRepresentables(std::string_view ATexte, const TEncoding& AEncodage, const TEntitesSgml& ATable);

// The shared expression of an HTML tag, compiled on first use.
class TOptimInitRegEx
{
public:
  static TRegEx RegEx();
  // Module shut-down.
  static void Finaliser();

private:
  static inline TRegEx* FRegEx = nullptr;
};

// Every tag becomes a space; with ACompacter double spaces are halved once and the ends
// trimmed. Entities are left as written.
std::string SupprimerBalises(std::string_view ATexteHtml, bool ACompacter);
