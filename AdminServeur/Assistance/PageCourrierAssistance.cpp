/*
 * Composes the support mail's subject and its HTML page from one request object.
 * PageCourrierAssistance fills a single growing string through TRedactionPage: head and meta
 * lines, title, ticket table, facts, versions, then either the quick-mode sentence or the
 * description. The order of those calls is the order of the page, and each helper closes the table
 * it opens. Only the description passes through CouperLignesHtml, which works on finished markup
 * and so has to come after escaping and the insertion of tags.
 */
#include "AdminServeur/Assistance/PageCourrierAssistance.h"

#include "AdminServeur/Assistance/CourrierAssistanceSimple.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/EntiteHtml.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Two bytes long, a length that ParagrapheDescription and CouperLignesHtml both count on when they
// step over it.
constexpr const char* CRLF = "\r\n";

// The head as the support's tools expect it, declared 7-bit.
constexpr const char* CEntete = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                                "<html>\r\n"
                                "  <head>\r\n"
                                "    <meta http-equiv=\"Content-Type\"\r\n"
                                "          content=\"text/html; charset=us-ascii\">\r\n";

// Trimming serves the test alone: callers that find text write the value with its blanks.
bool NonVide(const std::string& ATexte) { return !Trim(ATexte).empty(); }
std::string Booleen(bool AValeur) { return AValeur ? "True" : "False"; }

// Gathers the page in one string. Meta and Rangee escape the value but not the name or label, so
// those two must be text that is already fit for HTML.
class TRedactionPage
{
public:
  void Ligne(const std::string& ATexte)
  {
    FPage += ATexte;
    FPage += CRLF;
  }
  // The value goes into an attribute: the quotation mark is escaped too.
  void Meta(const std::string& ANom, const std::string& AValeur)
  {
    Ligne(Format("<meta name=\"%0:s\" content=\"%1:s\"/>", {ANom, EchapperXml(AValeur, true)}));
  }
  void Rangee(const std::string& ALibelle, const std::string& AValeur)
  {
    Ligne("   <tr>");
    Ligne("      <td>" + ALibelle + "</td>");
    Ligne("      <td><b>" + EchapperXml(AValeur, false) + "</b></td>");
    Ligne("   </tr>");
  }
  // Adds no line end, for blocks that bring their own or must have none after them.
  void Ajouter(const std::string& ATexte) { FPage += ATexte; }
  std::string& Page() { return FPage; }

private:
  std::string FPage;
};

std::string TexteFonction(const TCourrierAssistanceSimple& ACourrier)
{
  // Code 12 with the function "Notes" gives "12|Notes".
  return Format("%d|%s", {ACourrier.CodeFonctionDemande(), ACourrier.FonctionDemande()});
}

// Must run while the head is still open. Optional entries are left out altogether rather than
// written with an empty content.
void EcrireMetas(TRedactionPage& APage, const TCourrierAssistanceSimple& ACourrier, bool AModeRapide,
                 const std::string& AIdentifiantSaviste)
{
  IInformationApplication& LInfo = *ACourrier.InformationApplication();
  APage.Meta("ref_client", ACourrier.NumeroClient());
  APage.Meta("cbcdirect", Booleen(AModeRapide));
  // Tested by length, unlike the fields below: an identifier made of blanks is still written.
  if (!AIdentifiantSaviste.empty())
    APage.Meta("identifiant_saviste", AIdentifiantSaviste);
  if (NonVide(ACourrier.RneEtablissement()))
    APage.Meta("rne", ACourrier.RneEtablissement());
  if (NonVide(ACourrier.NomEtablissement()))
    APage.Meta("etablissement", ACourrier.NomEtablissement());
  APage.Meta("heberge", Booleen(ACourrier.VersionHebergee()));
  APage.Meta("logiciel_version", std::string(Trim(LInfo.LibelleVersionDe(ACourrier.VersionLogiciel(), 4, olvSansNom))));
  APage.Meta("plateforme", TextePlateforme(LInfo.GetPlateforme()));
  APage.Meta("gamme", CodeProduit(LInfo.GetProduit()));
  APage.Meta("pays_distribution", CodePays(LInfo.GetPaysDistribution()));
  APage.Meta("langue_logiciel", CodeLangueCourante_RS_SP_CodeLangueIetf.Texte());
  // A code of zero or less means no function was given; EcrireVersions applies the same test to
  // its row.
  if (ACourrier.CodeFonctionDemande() > 0)
    APage.Meta("fonction", TexteFonction(ACourrier));
  if (NonVide(ACourrier.NumTicket()))
    APage.Meta("ref_ticket", ACourrier.NumTicket());
}

void EcrireFaits(TRedactionPage& APage, const TCourrierAssistanceSimple& ACourrier, const std::string& AIdentifiantSaviste)
{
  APage.Ligne("<table>");
  // A hosted account 4242 reads "4242 (Hébergé)"; the meta line ref_client keeps the bare number.
  std::string LCompte = ACourrier.NumeroClient();
  if (ACourrier.VersionHebergee())
    LCompte += " (" + CourrierAssistanceSimple_RS_Heberge.Texte() + ")";
  APage.Rangee(CourrierAssistanceSimple_RS_RefClient, LCompte);
  if (NonVide(ACourrier.RneEtablissement()))
    APage.Rangee(CourrierAssistanceSimple_RS_Rne, ACourrier.RneEtablissement());
  if (NonVide(ACourrier.NomEtablissement()))
    APage.Rangee(CourrierAssistanceSimple_RS_Etablissement, ACourrier.NomEtablissement());
  APage.Rangee(CourrierAssistanceSimple_RS_Expediteur, ACourrier.NomExpediteur());
  const std::string LGenreLigne = ACourrier.TelephoneDirect() ? CourrierAssistanceSimple_RS_Directe.Texte()
                                                              : CourrierAssistanceSimple_RS_CourrierAssistanceStandard.Texte();
  // The label is put together from two resources, for example "Ligne directe :".
  APage.Rangee(CourrierAssistanceSimple_RS_Ligne.Texte() + " " + LGenreLigne + " :", ValeurTelephone(ACourrier.Telephone()));
  APage.Rangee(CourrierAssistanceSimple_RS_Portable, ValeurTelephone(ACourrier.Portable()));
  if (!AIdentifiantSaviste.empty())
    APage.Rangee(CourrierAssistanceSimple_RS_IdSaviste, AIdentifiantSaviste);
  APage.Ligne("</table>");
  APage.Ligne("<br><br>");
}

void EcrireVersions(TRedactionPage& APage, const TCourrierAssistanceSimple& ACourrier)
{
  IInformationApplication& LInfo = *ACourrier.InformationApplication();
  APage.Ligne("<table>");
  // The database version appears only when the request both asks for it and names a zip file.
  if (ACourrier.AvecVersionBase() && !ACourrier.NomFichierZip().empty())
    APage.Rangee(CourrierAssistanceSimple_RS_CourrierAssistanceVersionBase, LInfo.LibelleVersionDe(ACourrier.VersionBase(), 4, olvSansNom));
  // The platform is part of this label, whereas the head gives it in a meta line of its own.
  APage.Rangee(CourrierAssistanceSimple_RS_CourrierAssistanceVersionLogiciel,
               LInfo.LibelleVersionDe(ACourrier.VersionLogiciel(), 4, olvSansNom | olvPlateforme));
  if (ACourrier.CodeFonctionDemande() > 0)
    APage.Rangee(CourrierAssistanceSimple_RS_FonctionDemande, ACourrier.FonctionDemande());
  APage.Ligne("</table>");
  APage.Ligne("<br><br>");
}

// The description escaped, its other characters as references, each line break kept after a
// "<br>", in one bold paragraph whose lines fit a mail line.
std::string ParagrapheDescription(const std::vector<std::string>& ALignes)
{
  std::string LTexte;
  // Every line gets a line end, the last one too: "a" and "b" finish as "a<br>", "b<br>" and then
  // the closing tags. No lines at all give an empty paragraph.
  for (const std::string& L : ALignes)
    LTexte += L + CRLF;
  // Escaping comes first: done after the encoding, it would turn the "&" of each new reference
  // into "&amp;". The "<br>" tags are added later still, for the same reason.
  LTexte = EncoderCaracteresNonRepresentables(EchapperXml(LTexte, false), TEncoding::ASCII(), TEntitesHtmlParDefaut::GetEntitesHtml());
  std::string LAvecSauts;
  for (size_t i = 0; i < LTexte.size(); ++i) {
    if (LTexte.compare(i, 2, CRLF) == 0) {
      LAvecSauts += "<br>";
      LAvecSauts += CRLF;
      // Steps onto the LF; the loop's own increment then passes it, so the pair is not copied
      // twice.
      ++i;
    } else
      LAvecSauts += LTexte[i];
  }
  return CouperLignesHtml("<p><b>" + LAvecSauts + "</b></p>", LongueurMaxLigneCourrier);
}

// Where a line of AS may be broken at most ALargeur characters in: after its last blank, else
// before a reference or tag that the width would cut, else at the width.
size_t FinLigne(std::string_view AS, size_t ALargeur, bool& ACoupee)
{
  // LCoupe is an offset in bytes while n counts characters. LEspace holds the last blank seen and
  // LJeton the start of a reference or tag not yet closed.
  size_t LCoupe = 0, LEspace = std::string_view::npos, LJeton = std::string_view::npos;
  for (size_t n = 0; LCoupe < AS.size() && n < ALargeur; ++n) {
    const char c = AS[LCoupe];
    if (c == ' ')
      LEspace = LCoupe;
    if (c == '&' || c == '<')
      LJeton = LCoupe;
    else if (c == ';' || c == '>')
      LJeton = std::string_view::npos;
    (void)LireCaractereUtf8(AS, LCoupe);
  }
  // Text of exactly ALargeur characters is fully consumed and so is not cut. The flag also ends
  // the caller's loop.
  ACoupee = LCoupe < AS.size();
  if (!ACoupee)
    return AS.size();
  // The blank stays at the end of the line being closed, so the result is at least 1.
  if (LEspace != std::string_view::npos)
    return LEspace + 1;
  // A reference or tag that ends further on moves whole to the next line, unless it starts the line.
  if (LJeton != std::string_view::npos && LJeton > 0) {
    // With width 5, "abc&amp;d" stops at offset 5 with LJeton at 3; the ";" is found at 7 with no
    // rival before it, so the line is "abc" and the next starts with "&amp;". A bare "&" followed
    // by a blank or another "&" before any ";" is plain text and may be cut after.
    const size_t LFermeture = AS.find(AS[LJeton] == '&' ? ';' : '>', LCoupe);
    const size_t LAutre = AS.find_first_of(AS[LJeton] == '&' ? "&< " : "<", LCoupe);
    if (LFermeture != std::string_view::npos && (LAutre == std::string_view::npos || LAutre > LFermeture))
      return LJeton;
  }
  // Falls between two characters, since the loop advances by whole UTF-8 sequences.
  return LCoupe;
}

// Needs ALargeur of at least 1: with 0, FinLigne would return 0 and the loop would never shorten
// AS. The last piece gets no line end, which is left to the caller.
void CouperLigneHtml(std::string_view AS, size_t ALargeur, std::string& ARes)
{
  for (bool LCoupee = true; LCoupee;) {
    const size_t LFin = FinLigne(AS, ALargeur, LCoupee);
    ARes.append(AS.substr(0, LFin));
    if (LCoupee)
      ARes.append(CRLF);
    AS.remove_prefix(LFin);
  }
}
}  // namespace

std::string ValeurTelephone(const TypeTelephone& ATelephone)
{
  // Without both parts the calling code is dropped and the number alone is formatted, even when it
  // is empty.
  if (!Trim(ATelephone.GetIndicatif()).empty() && !Trim(ATelephone.GetNumero()).empty())
    return ATelephone.IndicatifFormate() + " " + ATelephone.NumeroFormate();
  return ATelephone.NumeroFormate();
}

std::string CouperLignesHtml(std::string_view AHtml, size_t ALargeur)
{
  // Keeps the loop of CouperLigneHtml moving forward.
  if (ALargeur < 1)
    ALargeur = 1;
  std::string LRes;
  for (;;) {
    // Existing line ends are kept and each line is measured afresh. When none is left, p is npos
    // and substr takes the whole rest. Text ending in CR LF gives one last empty pass that adds
    // nothing.
    const size_t p = AHtml.find(CRLF);
    CouperLigneHtml(AHtml.substr(0, p), ALargeur, LRes);
    if (p == std::string_view::npos)
      break;
    LRes.append(CRLF);
    AHtml.remove_prefix(p + 2);
  }
  return LRes;
}

std::string SujetCourrierAssistance(const TCourrierAssistanceSimple& ACourrier, bool AModeRapide)
{
  // For account 4242 this part ends in "Client : 4242 - SAV". Nothing is escaped here, as this is
  // plain text; the page escapes it for its title.
  std::string LSujet = ACourrier.InformationApplication()->GetNomProduit() + " - " + CourrierAssistanceSimple_RS_Client.Texte() + " : " +
    ACourrier.NumeroClient() + " - " + CourrierAssistanceSimple_RS_SAV.Texte();
  if (NonVide(ACourrier.ObjetDemande()))
    LSujet += " - " + ACourrier.ObjetDemande();
  if (AModeRapide)
    LSujet += " - " + CourrierAssistanceSimple_RS_EnvoiCBCRapide.Texte();
  return LSujet;
}

// ASujet is handed in rather than computed here, so the title shows whatever subject the caller
// gives.
std::string PageCourrierAssistance(const TCourrierAssistanceSimple& ACourrier, bool AModeRapide, const std::string& AIdentifiantSaviste,
                                   const std::string& ASujet)
{
  TRedactionPage LPage;
  LPage.Ajouter(CEntete);
  EcrireMetas(LPage, ACourrier, AModeRapide, AIdentifiantSaviste);
  LPage.Ligne("    <title>" + EchapperXml(ASujet, false) + "</title>");
  LPage.Ligne("  </head>");
  LPage.Ligne("  <body>");
  // The length decides, not the trimmed text: a ticket of blanks still gets its table.
  if (!ACourrier.NumTicket().empty()) {
    LPage.Ligne("<table>");
    LPage.Rangee(CourrierAssistanceSimple_RS_NumTicket, ACourrier.NumTicket());
    LPage.Ligne("</table>");
    LPage.Ligne("<br>");
  }
  EcrireFaits(LPage, ACourrier, AIdentifiantSaviste);
  LPage.Ligne("<p><b>" + EchapperXml(Trim(ACourrier.InformationApplication()->GetNomComplet()), false) + "</b></p>");
  EcrireVersions(LPage, ACourrier);
  // Quick mode never reads the description: this one sentence stands in its place.
  if (AModeRapide)
    LPage.Ligne("<p><b>" + CourrierAssistanceSimple_RS_EnvoiCBCRapide.Texte() + "</b></p>");
  else {
    LPage.Ligne("<p>" + CourrierAssistanceSimple_RS_Description.Texte() + "</p>");
    LPage.Ligne(ParagrapheDescription(ACourrier.Description()));
  }
  LPage.Ajouter(TCourrierHtml::FinHTML());
  // Page() gives a reference to the member, so the move spares a copy; LPage is not used
  // afterwards.
  return std::move(LPage.Page());
}
