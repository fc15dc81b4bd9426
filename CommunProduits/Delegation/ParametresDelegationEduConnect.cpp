#include "CommunProduits/Delegation/ParametresDelegationEduConnect.h"

#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/Serialisation.h"

const std::string& TypeHubsEduConnect::Adresse(TypeEnvironnementDeploiement AEnvironnement) const
{
  switch (AEnvironnement) {
    case ED_PreProduction: return PreProduction;
    case ED_Developpement: return Developpement;
    default: return Production;
  }
}

std::string AdresseHubEduConnect(TypeEnvironnementDeploiement AEnvironnement, const TypeOptionsHubEduConnect& AOptions)
{
  return AOptions.UrlTestsActives ? AOptions.UrlTestHub : AOptions.Hubs.Adresse(AEnvironnement);
}

void AppliquerHubEduConnect(IParametresDelegationAuthentificationCAS* ACas, TypeEnvironnementDeploiement AEnvironnement,
                            const TypeOptionsHubEduConnect& AOptions)
{
  if (!ACas)
    return;
  TypeParamAuthCas LParam = ACas->GetParamAuthCas();
  LParam.UrlServeurCas = AdresseHubEduConnect(AEnvironnement, AOptions);
  LParam.LoginDirect = true;
  ACas->SetParamAuthCas(LParam);
}

TParametresDelegationEduConnect::TParametresDelegationEduConnect(const TGUID& AId, const std::string& ANom,
                                                                 const TGUID& AIdSourceIdentifiant,
                                                                 IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer,
                                                                 TypeEnvironnementDeploiement AEnvironnement,
                                                                 TypeOptionsHubEduConnect AOptions)
    : TParametresDelegationDe(std::move(AAccesseur), ALiberer), FEnvironnement(AEnvironnement), FOptions(std::move(AOptions))
{
  B::SetProtocole(daEduConnect);
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  // The factory holds no CAS instanciator in the console: no inner settings then.
  IPtr<IParametresDelegationAuthentification> LCas =
    TFabriqueDelegationAuthentification::InstancierParametres(daCAS, AId, ANom, AIdSourceIdentifiant);
  Supports(LCas, FCas);
  AppliquerHubEduConnect(FCas.get(), FEnvironnement, FOptions);
}

void TParametresDelegationEduConnect::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurParametresDelegationEduConnect>(AClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

void TParametresDelegationEduConnect::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireByte(FEnvironnement);
}

void TParametresDelegationEduConnect::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Deserialiser(AFormateur, AFormat);
  uint8_t LEnvironnement = AFormateur->LireByte();
  FEnvironnement = LEnvironnement <= ED_Developpement ? static_cast<TypeEnvironnementDeploiement>(LEnvironnement) : ED_Production;
  if (FCas)
    FCas->SetIdSourceIdentifiant(B::GetIdSourceIdentifiant());
  AppliquerHubEduConnect(FCas.get(), FEnvironnement, FOptions);
}

void TParametresDelegationEduConnect::EcrireXML(xmlNode* AElement, bool AComplet)
{
  B::EcrireXML(AElement, AComplet);
  if (FPilote)
    TXMLUtils::AjouterNoeudBool(AElement, "Pilote", true);
  for (const std::string& LUrl : FUrlsServices)
    TXMLUtils::AjouterNoeudTexte(AElement, "UrlServiceDeclaree", LUrl);
}

bool TParametresDelegationEduConnect::LireXML(xmlNode* AElement, int32_t AVersion)
{
  bool LResultat = B::LireXML(AElement, AVersion);
  if (B::GetProtocole() == daAucune)
    return LResultat;
  FPilote = TXMLUtils::ValeurBool(AElement, "Pilote", false);
  FUrlsServices.clear();
  for (xmlNode* LUrl : ElementsFils(AElement, "UrlServiceDeclaree"))
    FUrlsServices.push_back(ContenuTexte(LUrl));
  return LResultat;
}

void TParametresDelegationEduConnect::Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant)
{
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  if (FCas)
    FCas->SetIdSourceIdentifiant(AIdSourceIdentifiant);
}
