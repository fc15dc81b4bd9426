#pragma once
// The services a send uses, built from the mail settings: the sending method, the converter of
// HTML mails into SMTP records, and the manager that builds them with the sending protection.
// A feature that sends mail never names SMTP.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "CommunProduits/Messagerie/I_CallbackEMail.h"
#include "CommunProduits/Messagerie/I_ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "CommunProduits/Messagerie/Type_CourrierSmtp.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/I_Resultat.h"

struct IMethodeEnvoiEMail : IInterface
{
  VN_IID(IMethodeEnvoiEMail, "{D43B7E08-29C5-4A61-8F0E-63A9C1B5E742}");
  // ACallback (may be nil) receives the end once, with the result returned.
  virtual IPtr<IResultat> Envoyer(const TypeCourriersSmtp& ACourriers, const IPtr<ICallbackEMail>& ACallback, bool APrioritaire) = 0;
  // Empty when mails go out under the account itself.
  virtual TypeNomEtAdresseEMail GetExpediteurImpose() = 0;
  virtual bool EstUtilisable() = 0;
  virtual void DemanderInterruption(const std::string& ARaison) = 0;
  virtual void SetProgression(const IPtr<IProgression>& AProgression) = 0;
  // Borrowed; may be nil.
  virtual void SetTraceur(TCustomTraceur* ATraceur) = 0;
};

struct IConvertisseurEMail : IInterface
{
  VN_IID(IConvertisseurEMail, "{71E5A2C9-0B83-4D4F-A6C7-9E2D15F83B60}");
  virtual TypeCourriersSmtp Convertir(const TListeCourriersHtml& ACourriers, const TypeNomEtAdresseEMail& AExpediteurImpose,
                                      bool AInhiberCopie) = 0;
};

struct IConstructeurMethodeEnvoiEMail : IInterface
{
  VN_IID(IConstructeurMethodeEnvoiEMail, "{0A9F6D35-C214-4E78-B3A0-58E7C2D1946B}");
  virtual bool Accepte(const TypeParametresSmtp& AParametres) = 0;
  virtual IPtr<IMethodeEnvoiEMail> Construire(const TypeParametresSmtp& AParametres) = 0;
};

struct IInstanciateurConvertisseurEMail : IInterface
{
  VN_IID(IInstanciateurConvertisseurEMail, "{E6C20B74-5F91-4A3D-8D26-B17A40E9C5F2}");
  virtual IPtr<IConvertisseurEMail> Creer(const TypeParametresSmtp& AParametres) = 0;
};

struct IGestionnaireMethodeEnvoiEMail : IInterface
{
  VN_IID(IGestionnaireMethodeEnvoiEMail, "{93B4F1A6-7C02-4E59-A1D8-2F6E05B7C3A9}");
  // Nil when no constructor accepts the settings.
  virtual IPtr<IMethodeEnvoiEMail> CreerMethodeEnvoiEMail(const TypeParametresSmtp& AParametres) = 0;
  virtual IPtr<IConvertisseurEMail> CreerConvertisseurEMail(const TypeParametresSmtp& AParametres) = 0;
  // Nil when no protection applies.
  virtual IPtr<IProtectionEnvoi> CreerProtectionEnvoi(const TypeParametresSmtp& AParametres) = 0;
  virtual void AjouterConstructeur(const IPtr<IConstructeurMethodeEnvoiEMail>& AConstructeur) = 0;
};

// The three service objects of one send.
struct TypeParametresEmail
{
  IPtr<IMethodeEnvoiEMail> MethodeEnvoiEMail;
  IPtr<IConvertisseurEMail> ConvertisseurEMail;
  IPtr<IProtectionEnvoi> ProtectionEnvoi;

  // No method, or one that cannot be used.
  bool ParametresIncomplets() const { return !MethodeEnvoiEMail || !MethodeEnvoiEMail->EstUtilisable(); }
  // Raises Exception ParametresInternet_RS_ParametresIncomplets.
  void Verifier() const;
};
