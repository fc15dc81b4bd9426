/*
 * Builds the login and validation addresses of a CAS server and keeps the settings they come from.
 * TypeParamAuthCas holds the plain values, in one of two modes: a single server address to which
 * standard paths are added, or separate login and validation addresses. TParametresDelegationCas
 * wraps them with the shared delegation fields and a recognition object, and each of its save,
 * load, compare and copy methods runs the base's version first, then its own part. Both the binary
 * and the XML forms go through the same pair of XML methods, so a new setting must be added to
 * both of those and to EstIdentique.
 */
#include "CommunProduits/Delegation/ParametresDelegationCas.h"

#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Format.h"

namespace
{

// Only ASCII letters are folded, by adding 32 to capitals, so the result does not depend on the
// locale.
bool FinitParSansCasse(const std::string& ATexte, std::string_view AFin)
{
  // Without this test the unsigned subtraction below would wrap and index outside the text.
  if (ATexte.size() < AFin.size())
    return false;
  for (size_t i = 0; i < AFin.size(); ++i) {
    // Lines up the ends: with 10 characters of text and an ending of 4, i = 0 reads index 6.
    char a = ATexte[ATexte.size() - AFin.size() + i];
    char b = AFin[i];
    if ((a >= 'A' && a <= 'Z' ? a + 32 : a) != (b >= 'A' && b <= 'Z' ? b + 32 : b))
      return false;
  }
  return true;
}

// Removes one slash at most: "cas/" becomes "cas", and "cas//" becomes "cas/".
void RetirerSlashFinal(std::string& AUrl)
{
  if (!AUrl.empty() && AUrl.back() == '/')
    AUrl.pop_back();
}

// The whole return address is encoded, so its own "?" and "&" are not taken for parts of the CAS
// server's query.
std::string ServiceEncode(const std::string& AUrlPubliqueNET, const std::string& AParamUrl)
{
  return EncoderUrl(CombinerUrl(AUrlPubliqueNET, AParamUrl));
}

}  // namespace

void TypeParamAuthCas::Initialiser()
{
  IDModeleConfig = 0;
  ModelePersonnalisee = false;
  LoginDirect = false;
  AccesInviteSansCAS = false;
  DirectToutLeTemps = true;
  ConfigStandard = true;
  UrlServeurCas.clear();
  UrlLoginCas.clear();
  UrlValidationCas.clear();
  UtiliserAttributLogin = false;
  AttributLogin.clear();
  ActiverEMail = false;
  AdresseEMail.clear();
  ErreursAEnvoyer = ErreursAuthentificationParDefaut();
}

// Trims the addresses so that paths starting with "/" can be appended without doubling the slash.
// The answer is true only when neither direct login option was set and one had to be turned on;
// trimmed slashes are not reported.
bool TypeParamAuthCas::Corriger()
{
  RetirerSlashFinal(UrlServeurCas);
  RetirerSlashFinal(UrlValidationCas);
  RetirerSlashFinal(UrlLoginCas);
  if (DirectToutLeTemps || DirectPasDeReponse)
    return false;
  DirectToutLeTemps = true;
  return true;
}

// In separate mode both addresses are needed. A bare "/login" or "/samlValidate" is a path with no
// server in front, so it counts as not filled in.
bool TypeParamAuthCas::UrlCasEstRenseignee() const
{
  if (ConfigStandard)
    return !UrlServeurCas.empty();
  return !UrlLoginCas.empty() && UrlLoginCas != "/login" && !UrlValidationCas.empty() && UrlValidationCas != "/samlValidate";
}

// An empty result means that the address for the current mode is missing. With "S" as server the
// standard mode gives "S/login?service=" and the encoded return address; in separate mode the
// login address is used as it stands, without "/login" added.
std::string TypeParamAuthCas::GetUrlAuthServeurCas(const std::string& AUrlPubliqueNET, const std::string& AParamUrl) const
{
  if (ConfigStandard)
    return UrlServeurCas.empty() ? std::string() : UrlServeurCas + "/login?service=" + ServiceEncode(AUrlPubliqueNET, AParamUrl);
  return UrlLoginCas.empty() ? std::string() : UrlLoginCas + "?service=" + ServiceEncode(AUrlPubliqueNET, AParamUrl);
}

// AReqValidation must start with "/" and end with its parameter and "=", as in
// "/serviceValidate?service=", because the encoded service is appended directly to it.
std::string TypeParamAuthCas::GetUrlValidServeurCas(const std::string& AUrlPubliqueNET, const std::string& AParamUrl,
                                                    const std::string& AReqValidation, const std::string& ATicketCas) const
{
  std::string LUrl;
  if (ConfigStandard) {
    if (!UrlServeurCas.empty())
      LUrl = UrlServeurCas + AReqValidation + ServiceEncode(AUrlPubliqueNET, AParamUrl);
  } else if (!UrlValidationCas.empty()) {
    std::string LMethode;
    // A method named at the end of the configured address wins over AReqValidation:
    // "S/samlValidate" is cut to "S" and followed by "/samlValidate?TARGET=". With no known
    // ending, the address stays whole and AReqValidation is appended.
    std::string LBase = GetUrlValidationCasSansMethode(LMethode);
    LUrl = LBase + (LMethode.empty() ? AReqValidation : LMethode) + ServiceEncode(AUrlPubliqueNET, AParamUrl);
  }
  // The query has already begun with the service, so the ticket joins it with "&". An empty
  // address stays empty rather than becoming a lone ticket parameter.
  if (!LUrl.empty() && !ATicketCas.empty())
    LUrl += "&ticket=" + EncoderUrl(ATicketCas);
  return LUrl;
}

// The argument is output only: it receives the full request of the method found, or is emptied
// when the address ends with none of them.
std::string TypeParamAuthCas::GetUrlValidationCasSansMethode(std::string& AReqValidation) const
{
  struct TMethode
  {
    std::string_view Fin;
    std::string_view Requete;
  };
  // Each method comes with its own query parameter, since SAML validation expects TARGET where the
  // other two expect service. The request uses this spelling, whatever the case typed in the
  // address.
  static constexpr TMethode Methodes[] = {{"/samlValidate", "/samlValidate?TARGET="},
                                          {"/serviceValidate", "/serviceValidate?service="},
                                          {"/proxyValidate", "/proxyValidate?service="}};
  for (const TMethode& LMethode : Methodes)
    if (FinitParSansCasse(UrlValidationCas, LMethode.Fin)) {
      AReqValidation = std::string(LMethode.Requete);
      return UrlValidationCas.substr(0, UrlValidationCas.size() - LMethode.Fin.size());
    }
  AReqValidation.clear();
  return UrlValidationCas;
}

// The node names are the storage format and must match those in DeserialiserDepuisXml; some differ
// from the field, such as "LoginDirectToutLeTemps" for DirectToutLeTemps.
void TypeParamAuthCas::SerialiserDansXml(xmlNode* ANoeud) const
{
  TXMLUtils::AjouterNoeudInt(ANoeud, "Version", 1);
  TXMLUtils::AjouterNoeudCard(ANoeud, "IDModeleConfig", IDModeleConfig);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ModelePersonnalisee", ModelePersonnalisee);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirect", LoginDirect);
  TXMLUtils::AjouterNoeudBool(ANoeud, "AccesInviteSansCAS", AccesInviteSansCAS);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectToutLeTemps", DirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(ANoeud, "LoginDirectPasDeReponse", DirectPasDeReponse);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ConfigStandard", ConfigStandard);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlServeurCas", UrlServeurCas);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlLoginCas", UrlLoginCas);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "UrlValidationCas", UrlValidationCas);
  TXMLUtils::AjouterNoeudBool(ANoeud, "UtiliserAttributLogin", UtiliserAttributLogin);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "AttributLogin", AttributLogin);
  TXMLUtils::AjouterNoeudBool(ANoeud, "ActiverEMail", ActiverEMail);
  TXMLUtils::AjouterNoeudTexte(ANoeud, "AdresseEMail", AdresseEMail);
  xmlNode* LErreurs = TXMLUtils::AjouterNoeudFils(ANoeud, "ErreursAEnvoyer");
  // Errors are saved by name, so their ordinals can change without altering saved documents. The
  // loop stops at eCAS_ErreurFormatDateNaissance: an error added after it would not be saved
  // unless this bound moves.
  for (int e = 0; e <= eCAS_ErreurFormatDateNaissance; ++e)
    if (ErreursAEnvoyer.Contient(static_cast<TypeErreurAuthentification>(e)))
      TXMLUtils::AjouterNoeudTexte(LErreurs, "TypeErreurCAS", NomValeurDelegation(static_cast<TypeErreurAuthentification>(e)));
}

// A missing node gives its field the fallback written here, not the value held before. AJournal
// may be null, in which case unknown error names are dropped silently.
void TypeParamAuthCas::DeserialiserDepuisXml(xmlNode* ANoeud, ICustomJournal* AJournal)
{
  IDModeleConfig = TXMLUtils::ValeurCardinal(ANoeud, "IDModeleConfig", 0);
  ModelePersonnalisee = TXMLUtils::ValeurBool(ANoeud, "ModelePersonnalisee", false);
  LoginDirect = TXMLUtils::ValeurBool(ANoeud, "LoginDirect", false);
  AccesInviteSansCAS = TXMLUtils::ValeurBool(ANoeud, "AccesInviteSansCAS", false);
  // When both direct login nodes are missing, both options become false; Corriger then turns
  // DirectToutLeTemps on.
  DirectToutLeTemps = TXMLUtils::ValeurBool(ANoeud, "LoginDirectToutLeTemps", false);
  DirectPasDeReponse = TXMLUtils::ValeurBool(ANoeud, "LoginDirectPasDeReponse", false);
  ConfigStandard = TXMLUtils::ValeurBool(ANoeud, "ConfigStandard", true);
  UrlServeurCas = TXMLUtils::ValeurTexte(ANoeud, "UrlServeurCas", "");
  UrlLoginCas = TXMLUtils::ValeurTexte(ANoeud, "UrlLoginCas", "");
  UrlValidationCas = TXMLUtils::ValeurTexte(ANoeud, "UrlValidationCas", "");
  UtiliserAttributLogin = TXMLUtils::ValeurBool(ANoeud, "UtiliserAttributLogin", false);
  AttributLogin = TXMLUtils::ValeurTexte(ANoeud, "AttributLogin", "");
  ActiverEMail = TXMLUtils::ValeurBool(ANoeud, "ActiverEMail", false);
  AdresseEMail = TXMLUtils::ValeurTexte(ANoeud, "AdresseEMail", "");
  // No such node at all means that no choice was saved, so the default errors apply.
  if (!TXMLUtils::NoeudExiste(ANoeud, "ErreursAEnvoyer")) {
    ErreursAEnvoyer = ErreursAuthentificationParDefaut();
    return;
  }
  std::vector<xmlNode*> LTextes = TXMLUtils::SelectionnerNoeuds(ANoeud, "ErreursAEnvoyer/TypeErreurCAS/text()");
  if (LTextes.empty())
    return;
  // Starts from an empty set so that only the names listed count: two names of which one is
  // unknown leave a set of one.
  ErreursAEnvoyer = TypeListeErreursAuthentification();
  for (xmlNode* LNoeud : LTextes) {
    std::string LTexte = ContenuTexte(LNoeud);
    TypeErreurAuthentification LErreur;
    if (ValeurDeNomDelegation(LTexte, LErreur))
      ErreursAEnvoyer.Inclure(LErreur);
    else if (AJournal)
      AJournal->Tracer(Format(ParametresCas_RS_ErreurValeurTypeErreurCAS_S, {LTexte}));
  }
}

// The recognition is created here because the other methods use it without testing for nil.
TParametresDelegationCas::TParametresDelegationCas(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                                                   IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer)
    : TParametresDelegationDe(std::move(AAccesseur), ALiberer), FReconnaissance(Creer<TReconnaissancePremiereConnexion>())
{
  // Calls qualified with B go straight to the shared implementation, without virtual dispatch.
  B::SetProtocole(daCAS);
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  FParam.Initialiser();
}

// Attaches the instanciator to the class's meta-information, under the IInstanciateur IID, so that
// code holding only the meta-information can create this class.
void TParametresDelegationCas::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurParametresDelegationCas>(AClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

// Writes the shared fields, then the CAS settings as one XML text, then the recognition;
// Deserialiser relies on that order. Inside the text fields are found by name, so a missing one
// takes its fallback instead of shifting the rest.
void TParametresDelegationCas::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Serialiser(AFormateur, AFormat);
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("Cas");
  FParam.SerialiserDansXml(LDocument.Racine());
  AFormateur->EcrireChaine(TXMLUtils::DocumentEnChaine(LDocument.Get(), false));
  TFSTout::Serialiser(AFormat, FReconnaissance.get(), AFormateur);
}

void TParametresDelegationCas::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Deserialiser(AFormateur, AFormat);
  // The settings come from a peer: the guarded reader, which raises on a text that does not parse.
  TOptionsLectureXml LOptions;
  // The size limit has to be set before the text is parsed, as it bounds what the reader accepts.
  LOptions.TailleMax = TailleMaxTexteXmlRecu;
  TDocumentXml LDocument = LireXmlTexte(AFormateur->LireChaine(), LOptions);
  // The root is taken whatever its name; a document without one leaves the settings as they were.
  if (xmlNode* LRacine = LDocument.Racine())
    FParam.DeserialiserDepuisXml(LRacine, nullptr);
  TFSTout::Deserialiser(AFormat, FReconnaissance.get(), AFormateur);
}

void TParametresDelegationCas::EcrireXML(xmlNode* AElement, bool AComplet)
{
  B::EcrireXML(AElement, AComplet);
  if (!AComplet)
    return;
  // The settings become direct children of the delegation's element, beside those of the base, so
  // a new node must not reuse a name such as "EntityIdForce" or "IdSourceIdentifiant".
  FParam.SerialiserDansXml(AElement);
  FReconnaissance->EcrireXML(AElement);
}

bool TParametresDelegationCas::LireXML(xmlNode* AElement, int32_t AVersion)
{
  bool LResultat = B::LireXML(AElement, AVersion);
  // An element of an unknown protocol holds nothing more to read.
  if (B::GetProtocole() == daAucune)
    return LResultat;
  FParam.DeserialiserDepuisXml(AElement, nullptr);
  FReconnaissance->LireXML(AElement);
  // Version 2 keeps the active state in a child node, and the base reads its "Actif" attribute
  // only for later versions.
  if (AVersion == 2)
    B::SetActif(TXMLUtils::ValeurBool(AElement, "ActiverAuth", false));
  return LResultat;
}

bool TParametresDelegationCas::EstIdentique(IParametresDelegationAuthentification* AAutre)
{
  // Called for its exception on a different protocol; when it returns, the answer is true and
  // needs no test.
  B::EstIdentique(AAutre);
  IPtr<IParametresDelegationAuthentificationCAS> LAutre;
  if (!Supports(AAutre, LAutre))
    return false;
  // The recognition is compared before the settings, and a missing one on the other side counts as
  // different. The id, name, active flag, spaces and modes take no part.
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance = LAutre->GetReconnaissancePremiereConnexion();
  if (!LReconnaissance || !FReconnaissance->EstIdentique(LReconnaissance.get()))
    return false;
  TypeParamAuthCas P = LAutre->GetParamAuthCas();
  const TypeParamAuthCas& M = FParam;
  if (M.IDModeleConfig != P.IDModeleConfig || M.ModelePersonnalisee != P.ModelePersonnalisee || M.LoginDirect != P.LoginDirect ||
      M.AccesInviteSansCAS != P.AccesInviteSansCAS || M.DirectToutLeTemps != P.DirectToutLeTemps ||
      M.DirectPasDeReponse != P.DirectPasDeReponse || M.ConfigStandard != P.ConfigStandard || M.UrlServeurCas != P.UrlServeurCas ||
      M.UrlLoginCas != P.UrlLoginCas || M.UrlValidationCas != P.UrlValidationCas || M.UtiliserAttributLogin != P.UtiliserAttributLogin ||
      M.AttributLogin != P.AttributLogin || M.ActiverEMail != P.ActiverEMail || M.AdresseEMail != P.AdresseEMail)
    return false;
  return (M.ErreursAEnvoyer - P.ErreursAEnvoyer).EstVide();
}

// Compares only the addresses used by the current mode: two standard configurations with the same
// server match even if their unused login addresses differ. The comparison is exact, so case and a
// final slash count.
bool TParametresDelegationCas::EstMemeServeur(IParametresDelegationAuthentification* AAutre)
{
  if (!B::EstMemeServeur(AAutre))
    return false;
  IPtr<IParametresDelegationAuthentificationCAS> LAutre;
  if (!Supports(AAutre, LAutre))
    return false;
  TypeParamAuthCas P = LAutre->GetParamAuthCas();
  if (FParam.ConfigStandard)
    return P.ConfigStandard && P.UrlServeurCas == FParam.UrlServeurCas;
  return !P.ConfigStandard && P.UrlLoginCas == FParam.UrlLoginCas && P.UrlValidationCas == FParam.UrlValidationCas;
}

// A source that is not a CAS delegation gives only what the base copies, and the settings and
// recognition here stay unchanged.
void TParametresDelegationCas::CopierParametres(IParametresDelegationAuthentification* AAutre)
{
  B::CopierParametres(AAutre);
  IPtr<IParametresDelegationAuthentificationCAS> LAutre;
  if (!Supports(AAutre, LAutre))
    return;
  FParam = LAutre->GetParamAuthCas();
  // A copy of its own: editing the copy's recognition must not change the original's.
  FReconnaissance = CopierReconnaissance(LAutre->GetReconnaissancePremiereConnexion().get());
}

// An empty text tells the caller that no particular login attribute is in use.
std::string TParametresDelegationCas::GetAttributLoginQualifie()
{
  return FParam.UtiliserAttributLogin ? EspaceNomsCas + FParam.AttributLogin : std::string();
}

// An attribute with no configured name gives the namespace prefix alone, not an empty text.
std::string TParametresDelegationCas::GetNomAttributQualifie(TypeAttributUtilisateur AAttribut)
{
  return EspaceNomsCas + FReconnaissance->GetNomsAttributs()[AAttribut];
}

// The object given is shared, not copied as in CopierParametres: later changes made through the
// caller's reference show here too.
void TParametresDelegationCas::SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance)
{
  // Never nil: a delegation always has its recognition.
  FReconnaissance = AReconnaissance ? AReconnaissance : IPtr<IReconnaissancePremiereConnexion>(Creer<TReconnaissancePremiereConnexion>());
}

IPtr<IParametresDelegationAuthentification> TInstanciateurParametresDelegationCas::Instancier(const TGUID& AId, const std::string& ANom,
                                                                                              const TGUID& AIdSource)
{
  // An empty name is replaced by the default one, while a given name passes unchanged. The
  // qualified call is needed, since a plain one would come back to this override without end.
  return TInstanciateurParametresDelegationDe::Instancier(AId, ANom.empty() ? std::string(NomParDefautDelegationCas) : ANom, AIdSource);
}
