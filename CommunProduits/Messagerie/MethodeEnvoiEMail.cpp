#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"

#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "CommunProduits/Messagerie/ImplResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

void TypeParametresEmail::Verifier() const
{
  if (ParametresIncomplets())
    throw Exception(ParametresInternet_RS_ParametresIncomplets.Texte());
}

IPtr<IMethodeEnvoiEMail> TGestionnaireMethodeEnvoiEMail::CreerMethodeEnvoiEMail(const TypeParametresSmtp& AParametres)
{
  for (const IPtr<IConstructeurMethodeEnvoiEMail>& LConstructeur : FConstructeurs)
    if (LConstructeur->Accepte(AParametres))
      return LConstructeur->Construire(AParametres);
  return nullptr;
}

TypeCourriersSmtp TConvertisseurEMail::Convertir(const TListeCourriersHtml& ACourriers, const TypeNomEtAdresseEMail& AExpediteurImpose,
                                                 bool AInhiberCopie)
{
  TypeInfoExpediteurSmtp LCompte = FParametres.GetInfoExpediteur();
  TypeNomEtAdresseEMail::VerifierAdresse(AExpediteurImpose.Adresse);
  if (!AExpediteurImpose.Adresse.empty()) {
    LCompte.AdresseReponse = LCompte.NomEtAdresse.Adresse;
    LCompte.NomEtAdresse.Adresse = AExpediteurImpose.Adresse;
    if (!LCompte.NomEtAdresse.Nom.empty() && !AExpediteurImpose.Nom.empty())
      LCompte.NomEtAdresse.Nom = Format(MethodeEnvoiEMail_RS_ExpediteurVia_SS, {LCompte.NomEtAdresse.Nom, AExpediteurImpose.Nom});
  }
  std::string LDate = TCourrierHtml::GetDateRfc822();
  TypeCourriersSmtp LRes;
  LRes.reserve(ACourriers.size());
  for (const std::unique_ptr<TCourrierHtml>& LCourrier : ACourriers) {
    LCourrier->Finaliser(LDate);
    LRes.push_back(TypeCourrierSmtp::Create(LCourrier->GetIdentifiant(), LCompte.NomEtAdresse, LCourrier->GetDestinataires(),
                                            LCourrier->GetObjet(), LCourrier->GetAvecAttachement(), LCourrier->EntetesEtContenu(LCompte),
                                            ""));
    LCourrier->Vider();
  }
  return LRes;
}

IPtr<IConvertisseurEMail> TInstanciateurConvertisseurStandard::Creer(const TypeParametresSmtp& AParametres)
{
  return IPtr<IConvertisseurEMail>(::Creer<TConvertisseurEMail>(AParametres));
}

IPtr<IResultat> TMethodeSmtp::Envoyer(const TypeCourriersSmtp& ACourriers, const IPtr<ICallbackEMail>& ACallback, bool APrioritaire)
{
  IPtr<TResultatEnvoiCourriersHtml> LResultat(Creer<TResultatEnvoiCourriersHtml>());
  LResultat->SetAvecCopies(FParametres.GetInfoExpediteur().ConserverUneCopie);
  IPtr<ICallBackClientSmtp> LCallBack(Creer<TCallBackClientSmtpEnvoiCourriersHtml>(ACourriers, LResultat, FProgression, FTraceur));
  EnvoyerAvecCallBack(LCallBack);
  IPtr<IResultat> LRes(static_cast<IResultat*>(LResultat.get()));
  if (ACallback)
    ACallback->SurFinEnvoi(LRes, "");
  return LRes;
}

TCallBackClientSmtpEnvoiCourriersHtml::TCallBackClientSmtpEnvoiCourriersHtml(TypeCourriersSmtp ACourriers,
                                                                             IPtr<TResultatEnvoiCourriersHtml> AResultat,
                                                                             IPtr<IProgression> AProgression, TCustomTraceur* ATraceur)
    : FCourriers(std::move(ACourriers)), FResultat(std::move(AResultat)), FProgression(std::move(AProgression)), FTraceur(ATraceur)
{}

TCallBackClientSmtpEnvoiCourriersHtml::~TCallBackClientSmtpEnvoiCourriersHtml() = default;

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterTrace(const std::string& ATrace)
{
  if (FTraceur)
    FTraceur->TracerChaine(ATrace);
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterErreur(const std::string& AErreur)
{
  TraiterTrace(AErreur);
  FResultat->AjouterSousResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AErreur))));
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier)
{
  std::string LMessage = AErreur;
  if (!LMessage.empty()) {
    LMessage += ACourrier.ComplErreur;
    TraiterTrace(LMessage);
  }
  FResultat->AjouterEchec(LMessage, ConcatenerListesAdressesEMail(ACourrier.Destinataires));
}

void TCallBackClientSmtpEnvoiCourriersHtml::TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&)
{
  FResultat->AjouterSucces();
  if (FProgression)
    FProgression->Avancer(1);
}
