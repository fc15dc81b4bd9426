/*
 * Exercises the character entity tables (plain, XML and HTML) and the text functions built on
 * them: escaping, decoding, encoding what a charset lacks and stripping tags. Most tests run a
 * table of inputs and expected texts through one function. The HTML table is shared and fetched
 * anew through a helper at each use, because one test finalises it and expects the next access to
 * work again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Fondation/EntiteHtml.h"
#include "CommunProduits/Fondation/EntiteSgml.h"
#include "CommunProduits/Fondation/FragmentSgml.h"

namespace
{
const TEntitesHtml& Html() { return TEntitesHtmlParDefaut::GetEntitesHtml(); }

// Turns an exception into its message; without one, the fixed text returned matches no expected
// message, so a missing throw fails the comparison.
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "(pas d'exception)";
}
}  // namespace

TEST(EntiteSgml, FormesDUneEntite)
{
  IPtr<IEntiteSgml> LEntite(Creer<TEntiteSgml>(0x1F600u, "sourire"));
  EXPECT_EQ(LEntite->CodeCaractere(), 0x1F600u);
  EXPECT_EQ(LEntite->Caractere(), "\U0001F600");
  EXPECT_EQ(LEntite->EntiteNommee(), "&sourire;");
  EXPECT_EQ(LEntite->EntiteNumerique(), "&#128512;");
  IPtr<IEntiteSgml> LSansNom(Creer<TEntiteSgml>(233u, ""));
  // With no name to show, the named form falls back to the decimal one.
  EXPECT_EQ(LSansNom->EntiteNommee(), "&#233;");
  // a code point that is no character gives the replacement character, never a bad byte
  EXPECT_EQ(IPtr<IEntiteSgml>(Creer<TEntiteSgml>(0xD800u, ""))->Caractere(), "\uFFFD");
}

TEST(EntiteSgml, Tables)
{
  TEntitesSgml LBase;
  TEntitesXml LXml;
  EXPECT_EQ(Html().ChercherEntiteParCaractere(233)->EntiteNommee(), "&eacute;");
  // An unknown code point still gets an entity, without a name, so the search by character can be
  // dereferenced directly.
  EXPECT_EQ(LBase.ChercherEntiteParCaractere(233)->EntiteNommee(), "&#233;");
  EXPECT_EQ(LXml.ChercherEntiteParCaractere(39)->EntiteNommee(), "&apos;");
  EXPECT_EQ(Html().ChercherEntiteParCaractere(39)->EntiteNommee(), "&#39;");
  EXPECT_EQ(Html().ChercherEntiteParNom("diams")->CodeCaractere(), 9830u);
  // Names are case-sensitive: these two differ in their first letter alone and give different
  // characters.
  EXPECT_EQ(Html().ChercherEntiteParNom("Agrave")->CodeCaractere(), 192u);
  EXPECT_EQ(Html().ChercherEntiteParNom("agrave")->CodeCaractere(), 224u);
  EXPECT_EQ(Html().ChercherEntiteParNom("sigmaf")->CodeCaractere(), 962u);

  // 252 names: every code point from nbsp to yuml, and the special and symbol sets
  size_t LNoms = 0;
  // A code without a name comes back as "&#c;"; each comparison that differs therefore adds one
  // named entity.
  for (uint32_t c = 0; c < 10000; ++c)
    LNoms += Html().ChercherEntiteParCaractere(c)->EntiteNommee() != "&#" + std::to_string(c) + ";";
  EXPECT_EQ(LNoms, 252u);

  // After "#" the number is decimal, or hexadecimal behind x, X, 0x or $, so "#$41" is 4 * 16 + 1
  // = 65. The value must fit 32 bits: 4294967295 passes, one more is refused rather than wrapped
  // to 0.
  struct
  {
    std::string Nom;
    bool Trouve;
    uint32_t Code;
  } LCas[] = {
    {"#65", true, 65},
    {"#x41", true, 65},
    {"#X41", true, 65},
    {"#0x41", true, 65},
    {"#$41", true, 65},
    {"#  65", true, 65},
    {"#4294967295", true, 4294967295u},
    {"#4294967296", false, 0},
    {"#-1", false, 0},
    {"#", false, 0},
    {"#6a", false, 0},
    {"amp", true, 38},
    {"EACUTE", false, 0},
    {"", false, 0},
  };
  for (const auto& c : LCas) {
    IPtr<IEntiteSgml> LEntite;
    EXPECT_EQ(Html().TryChercherEntiteParNom(c.Nom, LEntite), c.Trouve) << c.Nom;
    // A failed search leaves the pointer null.
    EXPECT_EQ(static_cast<bool>(LEntite), c.Trouve);
    if (c.Trouve) {
      EXPECT_EQ(LEntite->CodeCaractere(), c.Code) << c.Nom;
    }
  }
  EXPECT_EQ(MessageDe([] { Html().ChercherEntiteParNom("EACUTE"); }), "L'entité 'EACUTE' est inconnue");
}

TEST(EntiteSgml, DoublonRefuse)
{
  // The local subclass gives the test a way to call AjouterEntite.
  struct TTableDoublon : TEntitesSgml
  {
    void Ajouter(uint32_t c, const char* n) { AjouterEntite(c, n); }
  } LTable;
  // Code and name must both be new: 38 already belongs to "amp", and the next line reuses that
  // name under a free code.
  EXPECT_THROW(LTable.Ajouter(38, "esperluette"), EListError);
  EXPECT_THROW(LTable.Ajouter(1000, "amp"), EListError);
  EXPECT_NO_THROW(LTable.Ajouter(1000, "mille"));
}

TEST(EntiteSgml, TablePartageeRefaiteApresFinalisation)
{
  const TEntitesHtml* LPremiere = &Html();
  EXPECT_EQ(&Html(), LPremiere);
  // From here the table is fetched again through Html(); LPremiere may no longer point to a live
  // one.
  TEntitesHtmlParDefaut::Finaliser();
  EXPECT_EQ(Html().ChercherEntiteParNom("euro")->CodeCaractere(), 8364u);
}

TEST(FragmentSgml, EchapperEtDesechapper)
{
  // Each pair is checked in both directions. "&lt;" becomes "&amp;lt;" and must come back as
  // "&lt;", not "<", so one call must undo one level only.
  struct
  {
    std::string Texte;
    bool Guillemets;
    std::string Echappe;
  } LCas[] = {
    {"a<b & c", false, "a&lt;b &amp; c"},
    {"\"x\" 'y'", false, "\"x\" 'y'"},
    {"\"x\" 'y'", true, "&quot;x&quot; 'y'"},
    {"&lt;", false, "&amp;lt;"},
    {"", true, ""},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(EchapperXml(c.Texte, c.Guillemets), c.Echappe);
    EXPECT_EQ(DesechapperXmlSimple(c.Echappe, c.Guillemets), c.Texte);
  }
  // Without the quotes option "&quot;" stays, and "&eacute;" is outside what this simple function
  // replaces.
  EXPECT_EQ(DesechapperXmlSimple("&quot;&eacute;", false), "&quot;&eacute;");
}

TEST(FragmentSgml, DecoderEntites)
{
  // The text is decoded in one pass and the result is not read again: "&#38;amp;" gives "&amp;",
  // not "&". With NonAscii set, references to ASCII characters stay as written, which keeps
  // escaped markup such as "&lt;b&gt;" escaped.
  struct
  {
    std::string Texte;
    bool NonAscii;
    std::string Attendu;
  } LCas[] = {
    {"sans esperluette", false, "sans esperluette"},
    {"&eacute;t&eacute;", false, "été"},
    {"&#x41;&#66;", false, "AB"},
    {"&amp;lt;", false, "&lt;"},
    {"&#38;amp;", false, "&amp;"},
    {"&Eacute;", false, "É"},
    {"&lt;b&gt;caf&eacute;&lt;/b&gt;", true, "&lt;b&gt;café&lt;/b&gt;"},
    {"&#65;&#233;", true, "&#65;é"},
    // an "&" that starts no reference stays as written
    {"a & b", false, "a & b"},
    {"Tom&Jerry", false, "Tom&Jerry"},
    {"fin &", false, "fin &"},
    {"&;&#;&# ;", false, "&;&#;&# ;"},
    {"x &eacute", false, "x &eacute"},
    {"&& &amp;&", false, "&& &&"},
    {"1 &lt 2; &gt;", false, "1 &lt 2; >"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DecoderEntites(c.Texte, Html(), c.NonAscii), c.Attendu) << c.Texte;
  // A well-formed reference to an unknown name or an oversized number throws, unlike a stray "&",
  // which is left alone.
  EXPECT_EQ(MessageDe([] { DecoderEntites("&EACUTE;", Html(), false); }), "L'entité 'EACUTE' est inconnue");
  EXPECT_EQ(MessageDe([] { DecoderEntites("&#99999999999;", Html(), false); }), "L'entité '#99999999999' est inconnue");
  TEntitesXml LXml;
  EXPECT_EQ(DecoderEntites("&apos;&lt;", LXml, false), "'<");
  EXPECT_THROW(DecoderEntites("&eacute;", LXml, false), Exception);
}

TEST(FragmentSgml, DecoderEntitesEnGardantLesInconnues)
{
  struct
  {
    std::string Texte;
    std::string Attendu;
  } LCas[] = {
    {"&EACUTE; &eacute;", "&EACUTE; é"},
    {"&inconnue;&amp;&inconnue;", "&inconnue;&&inconnue;"},
    {"&#99999999999;&#65;", "&#99999999999;A"},
    {"Dupont & Fils", "Dupont & Fils"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DecoderEntites(c.Texte, Html(), false, true), c.Attendu) << c.Texte;
  // Both options together: "&lt;" stays because it is ASCII, "&zz;" because it is unknown.
  EXPECT_EQ(DecoderEntites("&lt;&zz;", Html(), true, true), "&lt;&zz;");
}

TEST(FragmentSgml, EncoderCaracteresNonRepresentables)
{
  const TEncoding& LAscii = TEncoding::ASCII();
  EXPECT_EQ(EncoderCaracteresNonRepresentables("Coût 5 €", LAscii, Html()), "Co&ucirc;t 5 &euro;");
  EXPECT_EQ(EncoderCaracteresNonRepresentables("ŵ ŵ", LAscii, Html()), "&#373; &#373;");
  // Markup characters exist in ASCII and so stay: this function does not escape.
  EXPECT_EQ(EncoderCaracteresNonRepresentables("a < b & c", LAscii, Html()), "a < b & c");
  std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  // Code page 1252 has "û" and "€" but not "ŵ", which has no HTML name either and becomes a
  // number.
  EXPECT_EQ(EncoderCaracteresNonRepresentables("Coût 5 € ŵ", *L1252, Html()), "Coût 5 € &#373;");
  EXPECT_EQ(EncoderCaracteresNonRepresentables("été", TEncoding::UTF8(), Html()), "été");
}

TEST(FragmentSgml, SupprimerBalises)
{
  // Each tag becomes one space, so words on either side of it do not merge. Compacting then turns
  // pairs of spaces into one and trims the ends: " Bonjour  vous  " gives "Bonjour vous". A "<"
  // followed by a space opens no tag.
  struct
  {
    std::string Html;
    bool Compacter;
    std::string Attendu;
  } LCas[] = {
    {"<p>Bonjour <b>vous</b></p>", false, " Bonjour  vous  "},
    {"<p>Bonjour <b>vous</b></p>", true, "Bonjour vous"},
    {"a    b", true, "a  b"},  // one pass halves four spaces into two
    {"1 < 2 et 3 > 2", false, "1 < 2 et 3 > 2"},
    {"<br/>x<img src=\"a.png\">", false, " x "},
    {"&eacute;<i>t</i>&eacute;", true, "&eacute; t &eacute;"},
    {"<é>x", false, " x"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(SupprimerBalises(c.Html, c.Compacter), c.Attendu) << c.Html;
  // copies share the compiled expression and outlive the module's copy
  TRegEx LCopie = TOptimInitRegEx::RegEx();
  TOptimInitRegEx::Finaliser();
  EXPECT_EQ(LCopie.Replace("<b>x</b>", ""), "x");
  // The shared expression is available again after being finalised.
  EXPECT_EQ(SupprimerBalises("<b>y</b>", true), "y");
}
