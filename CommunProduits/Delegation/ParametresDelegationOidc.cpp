#include "CommunProduits/Delegation/ParametresDelegationOidc.h"

#include "CommunProduits/Delegation/RessourcesDelegation.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
void EcrireBooleen(IFormatter* AFormateur, bool AValeur) { AFormateur->EcrireByte(AValeur ? 1 : 0); }
bool LireBooleen(IFormatter* AFormateur) { return AFormateur->LireByte() != 0; }
}  // namespace

TParametresDelegationOidc::TParametresDelegationOidc(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant,
                                                     IPtr<IAccesseurEspacesModesDeLogin> AAccesseur,
                                                     IPtr<IGestionnaireMiseAjourFichiers> ACache, IPtr<IDossierSpecial> ADossier,
                                                     bool ALiberer)
    : TParametresDelegationDe(std::move(AAccesseur), ALiberer),
      FCache(std::move(ACache)),
      FDossier(std::move(ADossier)),
      FIdEntreeJwks(TGUID::Nouveau()),
      FReconnaissance(Creer<TReconnaissancePremiereConnexion>())
{
  B::SetProtocole(daOidc);
  B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  FAbonnement.Abonner(FCache, [this](const TGUID& AIdentifiant, bool AAMettreAJour) { SurReponse(AIdentifiant, AAMettreAJour); });
  EnregistrerEntreesCache();
}

TParametresDelegationOidc::~TParametresDelegationOidc() { FAbonnement.Desabonner(); }

void TParametresDelegationOidc::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurParametresDelegationOidc>(AClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

void TParametresDelegationOidc::EnregistrerEntreesCache()
{
  if (!FDossier || !FCache || B::GetId() == TGUID{})
    return;
  std::string LDossier = DossierCacheDelegation(FDossier.get());
  const std::string LId = B::GetId().Texte();
  FCache->AjouterEntree(B::GetId(), Format(ModeleFichierDecouverteOidc, {LId}), LDossier, 0, 0, false, true);
  FCache->AjouterEntree(FIdEntreeJwks, Format(ModeleFichierJwksOidc, {LId}), LDossier, 0, 0, false, true);
}

void TParametresDelegationOidc::LireDecouverte()
{
  TypeResultatInterpretationWellKnown LResultat = TInterpreteurOidc::InterpreterWellKnown(FFichierDecouverte, FURLWellKnown);
  FIssuer = std::move(LResultat.Issuer);
  FUserInfoEndPoint = std::move(LResultat.UserInfoEndPoint);
  FJwksUri = std::move(LResultat.JwksUri);
  FUrlLogout = std::move(LResultat.UrlLogout);
  FClaims = std::move(LResultat.Claims);
  FServeurContacte = LResultat.ServeurContacte;
  if (!FCache)
    return;
  // The key set follows the address the discovery document gives.
  DirigerEntreeCache(*FCache, FIdEntreeJwks, FJwksUri);
}

void TParametresDelegationOidc::LireCles() { FCles = TInterpreteurOidc::InterpreterJwks(FFichierJwks, FJwksUri); }

void TParametresDelegationOidc::SurReponse(const TGUID& AIdentifiant, bool AAMettreAJour)
{
  if (!FCache)
    return;
  if (AIdentifiant == B::GetId()) {
    bool LSansFichier = FFichierDecouverte.empty();
    FFichierDecouverte = FCache->CheminFichier(B::GetId());
    if (LSansFichier || AAMettreAJour)
      LireDecouverte();
    else
      FServeurContacte = scs_Contacte;
  } else if (AIdentifiant == FIdEntreeJwks) {
    bool LSansFichier = FFichierJwks.empty();
    FFichierJwks = FCache->CheminFichier(FIdEntreeJwks);
    if (LSansFichier || AAMettreAJour)
      LireCles();
  }
}

void TParametresDelegationOidc::SetURLWellKnown(const std::string& AUrl)
{
  if (AUrl == FURLWellKnown)
    return;
  if (FCache) {
    // Under way until the cache answers, which it may do at once.
    if (!AUrl.empty())
      FServeurContacte = scs_EnCours;
    DirigerEntreeCache(*FCache, B::GetId(), AUrl);
  }
  FURLWellKnown = AUrl;
  // The cache's notification completes a new address.
  if (!AUrl.empty())
    return;
  FFichierDecouverte.clear();
  FFichierJwks.clear();
  LireDecouverte();
  LireCles();
}

void TParametresDelegationOidc::SetReconnaissancePremiereConnexion(const IPtr<IReconnaissancePremiereConnexion>& AReconnaissance)
{
  // Never nil: a delegation always has its recognition.
  FReconnaissance = AReconnaissance ? AReconnaissance : IPtr<IReconnaissancePremiereConnexion>(Creer<TReconnaissancePremiereConnexion>());
}

void TParametresDelegationOidc::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FURLWellKnown);
  AFormateur->EcrireCardinal(FIDModeleConfig);
  EcrireBooleen(AFormateur, FLoginDirect);
  EcrireBooleen(AFormateur, FLoginDirectToutLeTemps);
  EcrireBooleen(AFormateur, FLoginDirectPasDeReponse);
  TFSTout::Serialiser(AFormat, FReconnaissance.get(), AFormateur);
}

void TParametresDelegationOidc::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  B::Deserialiser(AFormateur, AFormat);
  FURLWellKnown = AFormateur->LireChaine();
  FIDModeleConfig = AFormateur->LireCardinal();
  FLoginDirect = LireBooleen(AFormateur);
  FLoginDirectToutLeTemps = LireBooleen(AFormateur);
  FLoginDirectPasDeReponse = LireBooleen(AFormateur);
  TFSTout::Deserialiser(AFormat, FReconnaissance.get(), AFormateur);
}

void TParametresDelegationOidc::EcrireXML(xmlNode* AElement, bool AComplet)
{
  B::EcrireXML(AElement, AComplet);
  if (!AComplet)
    return;
  TXMLUtils::AjouterNoeudCard(AElement, "IDModeleConfig", FIDModeleConfig);
  TXMLUtils::AjouterNoeudTexte(AElement, "URLWellKnown", FURLWellKnown);
  FReconnaissance->EcrireXML(AElement);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirect", FLoginDirect);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirectToutLeTemps", FLoginDirectToutLeTemps);
  TXMLUtils::AjouterNoeudBool(AElement, "LoginDirectPasDeReponse", FLoginDirectPasDeReponse);
}

bool TParametresDelegationOidc::LireXML(xmlNode* AElement, int32_t AVersion)
{
  bool LResultat = B::LireXML(AElement, AVersion);
  FIDModeleConfig = TXMLUtils::ValeurCardinal(AElement, "IDModeleConfig", 0);
  FURLWellKnown = TXMLUtils::ValeurTexte(AElement, "URLWellKnown", "");
  FReconnaissance->LireXML(AElement);
  FLoginDirect = TXMLUtils::ValeurBool(AElement, "LoginDirect", false);
  FLoginDirectToutLeTemps = TXMLUtils::ValeurBool(AElement, "LoginDirectToutLeTemps", false);
  FLoginDirectPasDeReponse = TXMLUtils::ValeurBool(AElement, "LoginDirectPasDeReponse", false);
  if (!FURLWellKnown.empty() && FCache) {
    FCache->SetUrlSource(B::GetId(), FURLWellKnown);
    FFichierDecouverte = FCache->CheminFichier(B::GetId());
    FFichierJwks = FCache->CheminFichier(FIdEntreeJwks);
    if (!FFichierDecouverte.empty())
      LireDecouverte();
    if (!FFichierJwks.empty())
      LireCles();
  }
  return LResultat;
}

bool TParametresDelegationOidc::EstIdentique(IParametresDelegationAuthentification* AAutre)
{
  B::EstIdentique(AAutre);
  IPtr<IParametresDelegationAuthentificationOidc> LAutre;
  return Supports(AAutre, LAutre) && LAutre->GetIDModeleConfig() == FIDModeleConfig;
}

void TParametresDelegationOidc::CopierParametres(IParametresDelegationAuthentification* AAutre)
{
  B::CopierParametres(AAutre);
  EnregistrerEntreesCache();
  IPtr<IParametresDelegationAuthentificationOidc> LAutre;
  if (Supports(AAutre, LAutre)) {
    FURLWellKnown = LAutre->GetURLWellKnown();
    FIDModeleConfig = LAutre->GetIDModeleConfig();
    FLoginDirect = LAutre->GetLoginDirect();
    FLoginDirectToutLeTemps = LAutre->GetLoginDirectToutLeTemps();
    FLoginDirectPasDeReponse = LAutre->GetLoginDirectPasDeReponse();
    // A copy of its own: editing the copy's recognition must not change the original's.
    FReconnaissance = CopierReconnaissance(LAutre->GetReconnaissancePremiereConnexion().get());
  }
  FFichierDecouverte.clear();
  FFichierJwks.clear();
  if (FCache && !FURLWellKnown.empty()) {
    FCache->SetUrlsSources(B::GetId(), {FURLWellKnown});
    FCache->MettreAJourMaintenant(B::GetId());
    FFichierDecouverte = FCache->CheminFichier(B::GetId());
    FFichierJwks = FCache->CheminFichier(FIdEntreeJwks);
  }
  LireDecouverte();
  LireCles();
}

TObject* TInstanciateurParametresDelegationOidc::Instancier()
{
  return Creer<TParametresDelegationOidc>(TGUID{}, std::string(), TGUID{}, nullptr, nullptr, nullptr, false);
}

IPtr<IParametresDelegationAuthentification> TInstanciateurParametresDelegationOidc::Instancier(const TGUID& AId, const std::string& ANom,
                                                                                               const TGUID& AIdSource)
{
  return IPtr<IParametresDelegationAuthentification>(static_cast<IParametresDelegationAuthentificationOidc*>(
    Creer<TParametresDelegationOidc>(AId, ANom, AIdSource, nullptr, TRessourcesDelegation::Cache(), TRessourcesDelegation::Dossier())));
}
