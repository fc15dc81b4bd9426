/*
 * Fills an entity table with the HTML names and keeps one shared instance of it. The constructor
 * adds two static lists to the entities that the base class has already entered: one where
 * position gives the code point, one with explicit codes. GetEntitesHtml builds the shared table
 * when its pointer is null and registers the class for finalisation; Finaliser destroys the table
 * and clears the pointer, which allows a later rebuild.
 */
#include "CommunProduits/Fondation/EntiteHtml.h"

namespace
{
// nbsp (160) to yuml (255), one name per code point.
constexpr const char* NomsLatin1[] = {
  "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",  "laquo",  "not",    "shy",
  "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil", "sup1",   "ordm",   "raquo",
  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil", "Egrave", "Eacute",
  "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml",   "times",
  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc", "atilde", "auml",   "aring",
  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",   "ntilde", "ograve", "oacute",
  "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml",
};

// Pairs a code with its name, for the entities whose code points do not follow one another and so
// cannot be told from their position.
struct TEntreeEntite
{
  uint32_t Code;
  // The bare name, without "&" and ";", which TEntiteSgml adds. Case matters: "dagger" and
  // "Dagger" are two entities.
  const char* Nom;
};

// The special and symbol sets, in ascending code-point order.
constexpr TEntreeEntite EntreesSpecialesEtSymboles[] = {
  {338, "OElig"},    {339, "oelig"},    {352, "Scaron"},  {353, "scaron"},  {376, "Yuml"},    {402, "fnof"},    {710, "circ"},
  {732, "tilde"},    {913, "Alpha"},    {914, "Beta"},    {915, "Gamma"},   {916, "Delta"},   {917, "Epsilon"}, {918, "Zeta"},
  {919, "Eta"},      {920, "Theta"},    {921, "Iota"},    {922, "Kappa"},   {923, "Lambda"},  {924, "Mu"},      {925, "Nu"},
  {926, "Xi"},       {927, "Omicron"},  {928, "Pi"},      {929, "Rho"},     {931, "Sigma"},   {932, "Tau"},     {933, "Upsilon"},
  {934, "Phi"},      {935, "Chi"},      {936, "Psi"},     {937, "Omega"},   {945, "alpha"},   {946, "beta"},    {947, "gamma"},
  {948, "delta"},    {949, "epsilon"},  {950, "zeta"},    {951, "eta"},     {952, "theta"},   {953, "iota"},    {954, "kappa"},
  {955, "lambda"},   {956, "mu"},       {957, "nu"},      {958, "xi"},      {959, "omicron"}, {960, "pi"},      {961, "rho"},
  {962, "sigmaf"},   {963, "sigma"},    {964, "tau"},     {965, "upsilon"}, {966, "phi"},     {967, "chi"},     {968, "psi"},
  {969, "omega"},    {977, "thetasym"}, {978, "upsih"},   {982, "piv"},     {8194, "ensp"},   {8195, "emsp"},   {8201, "thinsp"},
  {8204, "zwnj"},    {8205, "zwj"},     {8206, "lrm"},    {8207, "rlm"},    {8211, "ndash"},  {8212, "mdash"},  {8216, "lsquo"},
  {8217, "rsquo"},   {8218, "sbquo"},   {8220, "ldquo"},  {8221, "rdquo"},  {8222, "bdquo"},  {8224, "dagger"}, {8225, "Dagger"},
  {8226, "bull"},    {8230, "hellip"},  {8240, "permil"}, {8242, "prime"},  {8243, "Prime"},  {8249, "lsaquo"}, {8250, "rsaquo"},
  {8254, "oline"},   {8260, "frasl"},   {8364, "euro"},   {8465, "image"},  {8472, "weierp"}, {8476, "real"},   {8482, "trade"},
  {8501, "alefsym"}, {8592, "larr"},    {8593, "uarr"},   {8594, "rarr"},   {8595, "darr"},   {8596, "harr"},   {8629, "crarr"},
  {8656, "lArr"},    {8657, "uArr"},    {8658, "rArr"},   {8659, "dArr"},   {8660, "hArr"},   {8704, "forall"}, {8706, "part"},
  {8707, "exist"},   {8709, "empty"},   {8711, "nabla"},  {8712, "isin"},   {8713, "notin"},  {8715, "ni"},     {8719, "prod"},
  {8721, "sum"},     {8722, "minus"},   {8727, "lowast"}, {8730, "radic"},  {8733, "prop"},   {8734, "infin"},  {8736, "ang"},
  {8743, "and"},     {8744, "or"},      {8745, "cap"},    {8746, "cup"},    {8747, "int"},    {8756, "there4"}, {8764, "sim"},
  {8773, "cong"},    {8776, "asymp"},   {8800, "ne"},     {8801, "equiv"},  {8804, "le"},     {8805, "ge"},     {8834, "sub"},
  {8835, "sup"},     {8836, "nsub"},    {8838, "sube"},   {8839, "supe"},   {8853, "oplus"},  {8855, "otimes"}, {8869, "perp"},
  {8901, "sdot"},    {8968, "lceil"},   {8969, "rceil"},  {8970, "lfloor"}, {8971, "rfloor"}, {9001, "lang"},   {9002, "rang"},
  {9674, "loz"},     {9824, "spades"},  {9827, "clubs"},  {9829, "hearts"}, {9830, "diams"},
};
}  // namespace

// The base constructor runs first, so quot, amp, lt and gt are present before these lists. A name
// or code repeated in either list, or already in the base, makes AjouterEntite raise and the
// construction fail.
TEntitesHtml::TEntitesHtml()
{
  // The code is counted, not stored: "nbsp" gets 160, "eacute", 73 places further, gets 233, and
  // "yuml" 255. Adding, removing or moving a name in the list would shift the code of the names
  // after it.
  uint32_t LCode = 160;
  for (const char* LNom : NomsLatin1)
    AjouterEntite(LCode++, LNom);
  // These codes have gaps (339 is followed by 352), hence the explicit values. Their order has no
  // effect on lookups, which go through hashed dictionaries.
  for (const TEntreeEntite& LEntree : EntreesSpecialesEtSymboles)
    AjouterEntite(LEntree.Code, LEntree.Nom);
}

// The reference is valid until Finaliser runs; code that may run later must call this again and
// not keep the old one.
const TEntitesHtml& TEntitesHtmlParDefaut::GetEntitesHtml()
{
  if (!FEntitesHtml) {
    FEntitesHtml = Creer<TEntitesHtml>();
    // Registered after the table exists, so a failed construction leaves the pointer null and
    // registers nothing. A rebuild after finalisation passes here again, so that the new table is
    // registered too.
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
  }
  return *FEntitesHtml;
}

void TEntitesHtmlParDefaut::Finaliser()
{
  TObject::Detruire(FEntitesHtml);
  // Without this reset, the next GetEntitesHtml would return the destroyed table.
  FEntitesHtml = nullptr;
}
