#include "CommunProduits/Delegation/ParametresDelegationWsFed.h"

#include "CommunProduits/Delegation/RessourcesDelegation.h"
#include <algorithm>
#include <cstdio>

#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Format.h"

TParametresDelegationWsFed::TParametresDelegationWsFed(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                                                       IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, IPtr<IDossierSpecial> ADossier,
                                                       IPtr<IGestionnaireMiseAjourFichiers> ACache,
                                                       IPtr<IFournisseurUrlSecondaires> ASecondaires, bool ALiberer)
    : TParametresDelegationDe(std::move(AAccesseur), ALiberer),
      FCache(std::move(ACache)),
      FDossier(std::move(ADossier)),
      FSecondaires(std::move(ASecondaires))
{
  B::SetProtocole(daWsFed);
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  FAbonnement.Abonner(FCache, [this](const TGUID& AIdentifiant, bool AAMettreAJour) { SurReponse(AIdentifiant, AAMettreAJour); });
  EnregistrerEntreeCache();
}

TParametresDelegationWsFed::~TParametresDelegationWsFed() { FAbonnement.Desabonner(); }

void TParametresDelegationWsFed::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurParametresDelegationWsFed>(AClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

void TParametresDelegationWsFed::EnregistrerEntreeCache()
{
  if (!FDossier)
    return;
  std::string LDossier = DossierCacheDelegation(FDossier.get());
  if (FCache && B::GetId() != TGUID{})
    FCache->AjouterEntree(B::GetId(), Format(ModeleFichierMetadataWsFed, {B::GetId().Texte()}), LDossier, 0, 0, false, true);
}

void TParametresDelegationWsFed::LireMetadata()
{
  TInterpreteurMetadataWsFed::TResultatInterpretation LResultat =
    TInterpreteurMetadataWsFed::Interpreter(FFichierMetadata, FParam.URLMetadataServeur);
  FParam.UrlLogin = LResultat.ParamAuthWsFed.UrlLogin;
  FParam.Claims = std::move(LResultat.ParamAuthWsFed.Claims);
  FServeurContacte = LResultat.ServeurWsFedContacte;
  FCertificatsSignature = std::move(LResultat.CertificatsSignature);
}

void TParametresDelegationWsFed::SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour)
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

void TParametresDelegationWsFed::SetParamAuthWsFed(const TypeParamAuthWsFed& AParam)
{
  if (AParam.URLMetadataServeur != FParam.URLMetadataServeur && FCache) {
    // Under way until the cache answers, which it may do at once.
    if (!AParam.URLMetadataServeur.empty())
      FServeurContacte = scs_EnCours;
    DirigerEntreeCache(*FCache, B::GetId(), AParam.URLMetadataServeur);
  }
  FParam = AParam;
  if (!FParam.URLMetadataServeur.empty())
    return;
  FFichierMetadata.clear();
  LireMetadata();
}

void TParametresDelegationWsFed::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Serialiser(AFormateur, AFormat);
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("WsFed");
  FParam.SerialiserDansXml(LDocument.Racine(), false);
  AFormateur->EcrireChaine(TXMLUtils::DocumentEnChaine(LDocument.Get(), false));
}

void TParametresDelegationWsFed::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Deserialiser(AFormateur, AFormat);
  // The settings come from a peer: the guarded reader, which raises on a text that does not parse.
  TOptionsLectureXml LOptions;
  LOptions.TailleMax = TailleMaxTexteXmlRecu;
  TDocumentXml LDocument = LireXmlTexte(AFormateur->LireChaine(), LOptions);
  if (xmlNode* LRacine = LDocument.Racine())
    FParam.DeserialiserDepuisXml(LRacine, nullptr);
}

void TParametresDelegationWsFed::EcrireXML(xmlNode* AElement, bool AComplet)
{
  B::EcrireXML(AElement, AComplet);
  if (AComplet)
    FParam.SerialiserDansXml(AElement, false);
}

bool TParametresDelegationWsFed::LireXML(xmlNode* AElement, int32_t AVersion)
{
  bool LResultat = B::LireXML(AElement, AVersion);
  FParam.DeserialiserDepuisXml(AElement, nullptr);
  if (AVersion == 2)
    B::SetActif(TXMLUtils::ValeurBool(AElement, "Actif", false));
  if (!FParam.FEntityId.empty())
    B::AjouterDecoration(
      IDecorationParametresAvecEntityId::IID,
      IPtr<IInterface>(static_cast<IDecorationParametresAvecEntityId*>(Creer<TDecorationParametresAvecEntityId>(FParam.FEntityId))));
  if (!FParam.URLMetadataServeur.empty() && FCache) {
    FCache->SetUrlSource(B::GetId(), FParam.URLMetadataServeur);
    FFichierMetadata = FCache->CheminFichier(B::GetId());
    if (!FFichierMetadata.empty())
      LireMetadata();
  }
  return LResultat;
}

bool TParametresDelegationWsFed::EstIdentique(IParametresDelegationAuthentification* AAutre)
{
  B::EstIdentique(AAutre);
  IPtr<IParametresDelegationAuthentificationWsFed> LAutre;
  if (!Supports(AAutre, LAutre))
    return false;
  const TypeParamAuthWsFed P = LAutre->GetParamAuthWsFed();
  const TypeParamAuthWsFed& M = FParam;
  if (M.RechercheParIdentite != P.RechercheParIdentite || M.LoginDirect != P.LoginDirect || M.DirectToutLeTemps != P.DirectToutLeTemps ||
      M.DirectPasDeReponse != P.DirectPasDeReponse || M.AccesInviteSansWsFed != P.AccesInviteSansWsFed ||
      M.URLMetadataServeur != P.URLMetadataServeur || M.NamespacesAttributs != P.NamespacesAttributs)
    return false;
  for (size_t p = 0; p < M.FiltresGroupes.size(); ++p) {
    if (M.FiltresGroupes[p].size() != P.FiltresGroupes[p].size())
      return false;
    for (const std::string& LValeur : M.FiltresGroupes[p])
      if (std::find(P.FiltresGroupes[p].begin(), P.FiltresGroupes[p].end(), LValeur) == P.FiltresGroupes[p].end())
        return false;
  }
  return true;
}

bool TParametresDelegationWsFed::EstMemeServeur(IParametresDelegationAuthentification* AAutre)
{
  IPtr<IParametresDelegationAuthentificationWsFed> LAutre;
  return B::EstMemeServeur(AAutre) && Supports(AAutre, LAutre) &&
    LAutre->GetParamAuthWsFed().URLMetadataServeur == FParam.URLMetadataServeur;
}

void TParametresDelegationWsFed::CopierParametres(IParametresDelegationAuthentification* AAutre)
{
  B::CopierParametres(AAutre);
  EnregistrerEntreeCache();
  IPtr<IParametresDelegationAuthentificationWsFed> LAutre;
  if (Supports(AAutre, LAutre))
    FParam = LAutre->GetParamAuthWsFed();
  FFichierMetadata.clear();
  if (!FParam.URLMetadataServeur.empty() && FCache) {
    FCache->SetUrlsSources(B::GetId(), {FParam.URLMetadataServeur});
    FCache->MettreAJourMaintenant(B::GetId());
    FFichierMetadata = FCache->CheminFichier(B::GetId());
  }
  LireMetadata();
}

void TParametresDelegationWsFed::Supprimer()
{
  B::Supprimer();
  if (FCache)
    FCache->SupprimerEntree(B::GetId());
  if (!FFichierMetadata.empty())
    std::remove(FFichierMetadata.c_str());
}

void TParametresDelegationWsFed::AlimenterMetadata(xmlNode* AParent, ICertificat* ACertificat)
{
  xmlNode* LRole = TXMLUtils::AjouterNoeudFilsNS(AParent, EspaceNomsMetadataSaml, "RoleDescriptor");
  TXMLUtils::AffecterAttribut(LRole, "xmlns:xsi", EspaceNomsInstanceSchema);
  TXMLUtils::AffecterAttribut(LRole, "xmlns:fed", EspaceNomsFederation);
  TXMLUtils::AffecterAttributNS(LRole, EspaceNomsInstanceSchema, "xsi:type", "fed:ApplicationServiceType");
  TXMLUtils::AffecterAttribut(LRole, "protocolSupportEnumeration", EspaceNomsFederation);
  for (const std::string& LUrl : UrlsServicePubliees(static_cast<IParametresDelegationAuthentificationWsFed*>(this), FSecondaires.get())) {
    xmlNode* LPoint = TXMLUtils::AjouterNoeudFilsNS(LRole, EspaceNomsFederation, "fed:PassiveRequestorEndpoint");
    xmlNode* LReference = TXMLUtils::AjouterNoeudFilsNS(LPoint, EspaceNomsAdressage, "a:EndpointReference");
    xmlNode* LAdresse = TXMLUtils::AjouterNoeudFilsNS(LReference, EspaceNomsAdressage, "a:Address");
    TXMLUtils::AffecterTexte(LAdresse, LUrl);
  }
  if (ACertificat) {
    xmlNode* LCle = TXMLUtils::AjouterNoeudFilsNS(LRole, EspaceNomsMetadataSaml, "KeyDescriptor");
    TXMLUtils::AffecterAttributNS(LCle, EspaceNomsMetadataSaml, "use", "encryption");
    // Created in its namespace below an element of another, the element carries its xmlns.
    xmlNode* LInfo = TXMLUtils::AjouterNoeudFilsNS(LCle, EspaceNomsSignatureXml, "KeyInfo");
    xmlNode* LDonnees = TXMLUtils::AjouterNoeudFilsNS(LInfo, EspaceNomsSignatureXml, "X509Data");
    xmlNode* LCertificat = TXMLUtils::AjouterNoeudFilsNS(LDonnees, EspaceNomsSignatureXml, "X509Certificate");
    std::vector<uint8_t> LDer = ACertificat->Encoder();
    TXMLUtils::AffecterTexte(LCertificat, Base64DepuisOctets(LDer.data(), LDer.size(), 76));
  }
  xmlNode* LDemandes = TXMLUtils::AjouterNoeudFilsNS(LRole, EspaceNomsFederation, "fed:ClaimTypesRequested");
  for (const std::string& LUri : FParam.NamespacesAttributs)
    if (!LUri.empty()) {
      xmlNode* LType = TXMLUtils::AjouterNoeudFilsNS(LDemandes, EspaceNomsAutorisationFederation, "auth:ClaimType");
      TXMLUtils::AffecterAttribut(LType, "Uri", LUri);
      TXMLUtils::AffecterAttribut(LType, "Optional", "true");
    }
}

TObject* TInstanciateurParametresDelegationWsFed::Instancier()
{
  return Creer<TParametresDelegationWsFed>(TGUID{}, std::string(), TGUID{}, nullptr, nullptr, nullptr, nullptr, false);
}

IPtr<IParametresDelegationAuthentification> TInstanciateurParametresDelegationWsFed::Instancier(const TGUID& AId, const std::string& ANom,
                                                                                                const TGUID& AIdSource)
{
  return IPtr<IParametresDelegationAuthentification>(static_cast<IParametresDelegationAuthentificationWsFed*>(
    Creer<TParametresDelegationWsFed>(AId, ANom.empty() ? std::string(NomParDefautDelegationWsFed) : ANom, AIdSource, FAccesseur,
                                      TRessourcesDelegation::Dossier(), TRessourcesDelegation::Cache(), UrlSecondaires())));
}
