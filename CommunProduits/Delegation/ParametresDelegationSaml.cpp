#include "CommunProduits/Delegation/ParametresDelegationSaml.h"

#include "CommunProduits/Delegation/RessourcesDelegation.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
const char* const CLiaisonsConsommateur[] = {"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect",
                                             "urn:oasis:names:tc:SAML:2.0:bindings:HTTP-POST"};

void EcrireBooleen(IFormatter* AFormateur, bool AValeur) { AFormateur->EcrireByte(AValeur ? 1 : 0); }
bool LireBooleen(IFormatter* AFormateur) { return AFormateur->LireByte() != 0; }
}  // namespace

std::string DossierCacheDelegation(IDossierSpecial* ADossier)
{
  // The common application data of the application, made when missing.
  return ADossier->Dossier(bdsDonneesCommunes, NDS_Application, 1, std::string());
}

TParametresDelegationSaml::TParametresDelegationSaml(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                                                     IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, IPtr<IDossierSpecial> ADossier,
                                                     IPtr<IGestionnaireMiseAjourFichiers> ACache,
                                                     IPtr<IFournisseurUrlSecondaires> ASecondaires, bool ALiberer)
    : TParametresDelegationDe(std::move(AAccesseur), ALiberer),
      FCache(std::move(ACache)),
      FDossier(std::move(ADossier)),
      FSecondaires(std::move(ASecondaires))
{
  B::SetProtocole(daSAML);
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  FAbonnement.Abonner(FCache, [this](const TGUID& AIdentifiant, bool AAMettreAJour) { SurReponse(AIdentifiant, AAMettreAJour); });
  EnregistrerEntreeCache();
}

TParametresDelegationSaml::~TParametresDelegationSaml() { FAbonnement.Desabonner(); }

void TParametresDelegationSaml::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurParametresDelegationSaml>(AClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

void TParametresDelegationSaml::EnregistrerEntreeCache()
{
  if (!FDossier)
    return;
  std::string LDossier = DossierCacheDelegation(FDossier.get());
  if (FCache && B::GetId() != TGUID{})
    FCache->AjouterEntree(B::GetId(), Format(ModeleFichierMetadataSaml, {B::GetId().Texte()}), LDossier, 0, 0, false, true);
}

void TParametresDelegationSaml::LireMetadata()
{
  TResultatInterpretation LResultat = TInterpreteurMetadataSaml::Interpreter(FFichierMetadata, FURLMetadataServeur);
  FUrlLogin = LResultat.UrlLogin;
  FClaims = std::move(LResultat.Claims);
  FServeurContacte = LResultat.ServeurWsFedContacte;
  FCertificatsSignature = std::move(LResultat.CertificatsSignature);
}

void TParametresDelegationSaml::SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour)
{
  if (AIdentifiant != B::GetId() || !FCache)
    return;
  bool LSansFichier = FFichierMetadata.empty();
  FFichierMetadata = FCache->CheminFichier(B::GetId());
  if (LSansFichier || AAMettreAJour)
    LireMetadata();
  else
    FServeurContacte = scs_Contacte;
}

void TParametresDelegationSaml::SetURLMetadataServeur(const std::string& AUrl)
{
  if (AUrl == FURLMetadataServeur)
    return;
  if (FCache) {
    // Under way until the cache answers, which it may do at once.
    if (!AUrl.empty())
      FServeurContacte = scs_EnCours;
    DirigerEntreeCache(*FCache, B::GetId(), AUrl);
  }
  FURLMetadataServeur = AUrl;
  if (!AUrl.empty())
    return;
  FFichierMetadata.clear();
  LireMetadata();
}

void TParametresDelegationSaml::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FURLMetadataServeur);
  AFormateur->EcrireChaine(FUrlLogin);
  AFormateur->EcrireChaine(FIdentifiantUnique);
  EcrireBooleen(AFormateur, FLoginDirect);
  EcrireBooleen(AFormateur, FLoginDirectToutLeTemps);
  EcrireBooleen(AFormateur, FLoginDirectPasDeReponse);
  EcrireBooleen(AFormateur, FAccesInvite);
}

void TParametresDelegationSaml::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Deserialiser(AFormateur, AFormat);
  FURLMetadataServeur = AFormateur->LireChaine();
  FUrlLogin = AFormateur->LireChaine();
  FIdentifiantUnique = AFormateur->LireChaine();
  FLoginDirect = LireBooleen(AFormateur);
  FLoginDirectToutLeTemps = LireBooleen(AFormateur);
  FLoginDirectPasDeReponse = LireBooleen(AFormateur);
  FAccesInvite = LireBooleen(AFormateur);
}

void TParametresDelegationSaml::EcrireXML(xmlNode* AElement, bool AComplet)
{
  B::EcrireXML(AElement, AComplet);
  if (!AComplet)
    return;
  TXMLUtils::AjouterNoeudTexte(AElement, "URLMetadataServeur", FURLMetadataServeur);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirect", FLoginDirect);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirectToutLeTemps", FLoginDirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirectPasDeReponse", FLoginDirectPasDeReponse);
  TXMLUtils::AjouterNoeudTexte(AElement, "IdentifiantUnique", FIdentifiantUnique);
  TXMLUtils::AjouterNoeudBool(AElement, "AccesInvite", FAccesInvite);
}

bool TParametresDelegationSaml::LireXML(xmlNode* AElement, int32_t AVersion)
{
  bool LResultat = B::LireXML(AElement, AVersion);
  FURLMetadataServeur = TXMLUtils::ValeurTexte(AElement, "URLMetadataServeur", "");
  FLoginDirect = TXMLUtils::ValeurBool(AElement, "LoginDirect", false);
  FLoginDirectToutLeTemps = TXMLUtils::ValeurBool(AElement, "LoginDirectToutLeTemps", false);
  FLoginDirectPasDeReponse = TXMLUtils::ValeurBool(AElement, "LoginDirectPasDeReponse", false);
  FIdentifiantUnique = TXMLUtils::ValeurTexte(AElement, "IdentifiantUnique", "");
  FAccesInvite = TXMLUtils::ValeurBool(AElement, "AccesInvite", false);
  if (!FURLMetadataServeur.empty() && FCache) {
    FCache->SetUrlSource(B::GetId(), FURLMetadataServeur);
    FFichierMetadata = FCache->CheminFichier(B::GetId());
    if (!FFichierMetadata.empty())
      LireMetadata();
  }
  return LResultat;
}

void TParametresDelegationSaml::CopierParametres(IParametresDelegationAuthentification* AAutre)
{
  B::CopierParametres(AAutre);
  EnregistrerEntreeCache();
  IPtr<IParametresDelegationAuthentificationSaml> LAutre;
  if (Supports(AAutre, LAutre)) {
    FURLMetadataServeur = LAutre->GetURLMetadataServeur();
    FIdentifiantUnique = LAutre->GetIdentifiantUnique();
    FLoginDirect = LAutre->GetLoginDirect();
    FLoginDirectToutLeTemps = LAutre->GetLoginDirectToutLeTemps();
    FLoginDirectPasDeReponse = LAutre->GetLoginDirectPasDeReponse();
    FAccesInvite = LAutre->GetAccesInvite();
  }
  FFichierMetadata.clear();
  if (!FURLMetadataServeur.empty() && FCache) {
    FCache->SetUrlsSources(B::GetId(), {FURLMetadataServeur});
    FCache->MettreAJourMaintenant(B::GetId());
    FFichierMetadata = FCache->CheminFichier(B::GetId());
  }
  LireMetadata();
}

void TParametresDelegationSaml::AlimenterMetadata(xmlNode* AParent, ICertificat* ACertificat)
{
  xmlNode* LDescripteur = TXMLUtils::AjouterNoeudFilsNS(AParent, EspaceNomsMetadataSaml, "SPSSODescriptor");
  TXMLUtils::AffecterAttribut(LDescripteur, "protocolSupportEnumeration", ProtocoleSaml2);
  TXMLUtils::AffecterAttribut(LDescripteur, "WantAssertionsSigned", "true");
  int LIndex = 0;
  for (const std::string& LUrl : UrlsServicePubliees(static_cast<IParametresDelegationAuthentificationSaml*>(this), FSecondaires.get()))
    for (const char* LLiaison : CLiaisonsConsommateur) {
      xmlNode* LService = TXMLUtils::AjouterNoeudFilsNS(LDescripteur, EspaceNomsMetadataSaml, "AssertionConsumerService");
      TXMLUtils::AffecterAttribut(LService, "Binding", LLiaison);
      TXMLUtils::AffecterAttribut(LService, "Location", LUrl);
      TXMLUtils::AffecterAttribut(LService, "index", std::to_string(LIndex));
      TXMLUtils::AffecterAttribut(LService, "isDefault", LIndex == 0 ? "true" : "false");
      ++LIndex;
    }
  if (!ACertificat)
    return;
  xmlNode* LCle = TXMLUtils::AjouterNoeudFilsNS(LDescripteur, EspaceNomsMetadataSaml, "KeyDescriptor");
  TXMLUtils::AffecterAttributNS(LCle, EspaceNomsMetadataSaml, "use", "encryption");
  // Created in its namespace below an element of another, the element carries the explicit
  // xmlns declaration already: a second one would make the document ill-formed.
  xmlNode* LInfo = TXMLUtils::AjouterNoeudFilsNS(LCle, EspaceNomsSignatureXml, "KeyInfo");
  xmlNode* LDonnees = TXMLUtils::AjouterNoeudFilsNS(LInfo, EspaceNomsSignatureXml, "X509Data");
  xmlNode* LCertificat = TXMLUtils::AjouterNoeudFilsNS(LDonnees, EspaceNomsSignatureXml, "X509Certificate");
  std::vector<uint8_t> LDer = ACertificat->Encoder();
  TXMLUtils::AffecterTexte(LCertificat, Base64DepuisOctets(LDer.data(), LDer.size(), 76));
}

TObject* TInstanciateurParametresDelegationSaml::Instancier()
{
  return Creer<TParametresDelegationSaml>(TGUID{}, std::string(), TGUID{}, nullptr, nullptr, nullptr, nullptr, false);
}

IPtr<IParametresDelegationAuthentification> TInstanciateurParametresDelegationSaml::Instancier(const TGUID& AId, const std::string& ANom,
                                                                                               const TGUID& AIdSource)
{
  return IPtr<IParametresDelegationAuthentification>(
    static_cast<IParametresDelegationAuthentificationSaml*>(Creer<TParametresDelegationSaml>(
      AId, ANom, AIdSource, nullptr, TRessourcesDelegation::Dossier(), TRessourcesDelegation::Cache(), UrlSecondaires())));
}
