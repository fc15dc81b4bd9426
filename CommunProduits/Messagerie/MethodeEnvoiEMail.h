#pragma once
// The standard implementations of the send contracts: the method manager, the converter of
// HTML mails into SMTP records, the abstract SMTP method and the callback through which an SMTP
// session reports to the batch's result.
//
//   IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(Creer<TGestionnaireMethodeEnvoiEMail>(
//     IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()), LProtection));
//   LGestionnaire->AjouterConstructeur(LConstructeurSmtpAsync);

#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/ClientSmtp.h"
#include "CommunProduits/Messagerie/I_InstanciateurProtectionEnvoi.h"
#include "CommunProduits/Messagerie/I_MethodeEnvoiEMail.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(MethodeEnvoiEMail_RS_ExpediteurVia_SS, "%0:s via %1:s");

class TResultatEnvoiCourriersHtml;

class TConstructeurMethodeEnvoiEMail : public TObjetInterfacable, public IConstructeurMethodeEnvoiEMail
{
  VN_CLASSE(TConstructeurMethodeEnvoiEMail, TObjetInterfacable, IConstructeurMethodeEnvoiEMail)
};

class TGestionnaireMethodeEnvoiEMail : public TObjetInterfacable, public IGestionnaireMethodeEnvoiEMail
{
  VN_CLASSE(TGestionnaireMethodeEnvoiEMail, TObjetInterfacable, IGestionnaireMethodeEnvoiEMail)
public:
  // AInstanciateurProtection may be nil: no protection at all.
  TGestionnaireMethodeEnvoiEMail(IPtr<IInstanciateurConvertisseurEMail> AInstanciateurConvertisseur,
                                 IPtr<IInstanciateurProtectionEnvoi> AInstanciateurProtection)
      : FInstanciateurConvertisseur(std::move(AInstanciateurConvertisseur)), FInstanciateurProtection(std::move(AInstanciateurProtection))
  {}
  // The first constructor that accepts the settings, in registration order.
  IPtr<IMethodeEnvoiEMail> CreerMethodeEnvoiEMail(const TypeParametresSmtp& AParametres) override;
  IPtr<IConvertisseurEMail> CreerConvertisseurEMail(const TypeParametresSmtp& AParametres) override
  {
    return FInstanciateurConvertisseur->Creer(AParametres);
  }
  IPtr<IProtectionEnvoi> CreerProtectionEnvoi(const TypeParametresSmtp& AParametres) override
  {
    return FInstanciateurProtection ? FInstanciateurProtection->Creer(AParametres) : nullptr;
  }
  void AjouterConstructeur(const IPtr<IConstructeurMethodeEnvoiEMail>& AConstructeur) override { FConstructeurs.push_back(AConstructeur); }

private:
  std::vector<IPtr<IConstructeurMethodeEnvoiEMail>> FConstructeurs;
  IPtr<IInstanciateurConvertisseurEMail> FInstanciateurConvertisseur;
  IPtr<IInstanciateurProtectionEnvoi> FInstanciateurProtection;
};

// Converts for the account in use; a sender imposed by the method shows the account "via" it
// and takes the replies to the account.
class TConvertisseurEMail : public TObjetInterfacable, public IConvertisseurEMail
{
  VN_CLASSE(TConvertisseurEMail, TObjetInterfacable, IConvertisseurEMail)
public:
  explicit TConvertisseurEMail(const TypeParametresSmtp& AParametres) : FParametres(AParametres.Dupliquer()) {}
  // One Date for the whole call; each mail's parts are freed once written (its headers stay).
  TypeCourriersSmtp Convertir(const TListeCourriersHtml& ACourriers, const TypeNomEtAdresseEMail& AExpediteurImpose,
                              bool AInhiberCopie) override;

private:
  TypeParametresSmtp FParametres;
};

class TInstanciateurConvertisseurStandard : public TObjetInterfacable, public IInstanciateurConvertisseurEMail
{
  VN_CLASSE(TInstanciateurConvertisseurStandard, TObjetInterfacable, IInstanciateurConvertisseurEMail)
public:
  IPtr<IConvertisseurEMail> Creer(const TypeParametresSmtp& AParametres) override;
};

// The SMTP method without its way of running the session (EnvoyerAvecCallBack).
class TMethodeSmtp : public TObjetInterfacable, public IMethodeEnvoiEMail
{
  VN_CLASSE(TMethodeSmtp, TObjetInterfacable, IMethodeEnvoiEMail)
public:
  explicit TMethodeSmtp(const TypeParametresSmtp& AParametres) : FParametres(AParametres.Dupliquer()) {}

  IPtr<IResultat> Envoyer(const TypeCourriersSmtp& ACourriers, const IPtr<ICallbackEMail>& ACallback, bool APrioritaire) override;
  TypeNomEtAdresseEMail GetExpediteurImpose() override { return {}; }
  bool EstUtilisable() override { return true; }
  void DemanderInterruption(const std::string& ARaison) override { DemanderInterruptionSmtp(ARaison); }
  void SetProgression(const IPtr<IProgression>& AProgression) override { FProgression = AProgression; }
  void SetTraceur(TCustomTraceur* ATraceur) override { FTraceur = ATraceur; }

protected:
  virtual void DemanderInterruptionSmtp(const std::string& ARaison) {}
  // Returns when the session is over.
  virtual void EnvoyerAvecCallBack(const IPtr<ICallBackClientSmtp>& ACallBack) = 0;

  TypeParametresSmtp FParametres;
  IPtr<IProgression> FProgression;
  TCustomTraceur* FTraceur = nullptr;  // borrowed
};

// The session's reports turned into the batch's result, on the thread that runs the callback.
class TCallBackClientSmtpEnvoiCourriersHtml : public TObjetInterfacable, public ICallBackClientSmtp
{
  VN_CLASSE(TCallBackClientSmtpEnvoiCourriersHtml, TObjetInterfacable, ICallBackClientSmtp)
public:
  TCallBackClientSmtpEnvoiCourriersHtml(TypeCourriersSmtp ACourriers, IPtr<TResultatEnvoiCourriersHtml> AResultat,
                                        IPtr<IProgression> AProgression, TCustomTraceur* ATraceur);
  ~TCallBackClientSmtpEnvoiCourriersHtml() override;

  // Every mail at the first call, none afterwards.
  TypeCourriersSmtp DemanderApprovisionement() override { return std::exchange(FCourriers, {}); }
  void TraiterTrace(const std::string& ATrace) override;
  void TraiterErreur(const std::string& AErreur) override;
  void TraiterEchecCourrierEnvoye(const std::string& AErreur, const TypeCourrierSmtp& ACourrier) override;
  void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override;

private:
  TypeCourriersSmtp FCourriers;
  IPtr<TResultatEnvoiCourriersHtml> FResultat;
  IPtr<IProgression> FProgression;
  TCustomTraceur* FTraceur;  // borrowed
};
