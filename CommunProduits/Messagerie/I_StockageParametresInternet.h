#pragma once
// The one place through which the console reads and writes this machine's mail settings,
// registered in the extension registry under IStockageParametresInternet::IID.
//
//   IPtr<IStockageParametresInternet> LStockage = TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>();
//   TypeParametresEmail LEnvoi = LStockage->GetParametresEmail();   // raises when incomplete

#include <cstdint>

#include "CommunProduits/Messagerie/I_MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/I_StrategiesParametresSMTP.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "Plateforme/Systeme/Interface.h"

class TCustomTraceur;

// The options of an edit (IEditeurParametresEMails::Editer).
inline constexpr uint8_t OptionEditeurMasquerIdentiteConnectee = 1;
inline constexpr uint8_t OptionEditeurMasquerCopieEnvoyes = 2;

// The form that edits the mail settings of a store; the workstation's mail form implements it.
struct IEditeurParametresEMails : IInterface
{
  VN_IID(IEditeurParametresEMails, "{2E7C5B19-4D83-4F6A-9B10-C3A58E2D7F46}");
  // Lets the user edit AParametres; true when validated, AParametres then holding what was
  // entered (untouched otherwise). AOptions: the OptionEditeur… values; ATraceur may be nil;
  // AContexte is the store's editor context, which an editor may ignore.
  virtual bool Editer(TypeParametresSmtp& AParametres, const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire, uint8_t AOptions,
                      TCustomTraceur* ATraceur, const IPtr<IInterface>& AContexte) = 0;
  // True for an editor that shows a form to the user.
  virtual bool EditionInteractive() = 0;
};

// What the accounts' change notifier is told after the sender accounts are written.
struct INotificationComptesExpediteur : IInterface
{
  VN_IID(INotificationComptesExpediteur, "{7B1E4C90-35A2-4D8F-B6E3-9A0C52F1D874}");
  virtual void ComptesExpediteurModifies() = 0;
};

// The answers of the OAuth token refresh (MettreAJourJetonsOAuth, GetEtatMajJetonsOAuth).
inline constexpr uint8_t EtatJetonsEnvoiParServeur = 0;  // mails go through the managed server
inline constexpr uint8_t EtatJetonsParametresIncomplets = 1;
inline constexpr uint8_t EtatJetonsSansOAuth = 2;
inline constexpr uint8_t EtatJetonsUtilisables = 3;
inline constexpr uint8_t EtatJetonsActualisationEnCours = 4;
// Expired, and no request may run: a stop was asked, or the same request failed and may not be
// repeated yet.
inline constexpr uint8_t EtatJetonsActualisationImpossible = 5;

// Option 4 of a store: mails are always sent from this machine.
inline constexpr uint8_t OptionStockageEnvoiDepuisLePoste = 4;
// Option 2 of a store: handed to the settings editor.
inline constexpr uint8_t OptionStockageEditeur = 2;

struct IStockageParametresInternet : IInterface
{
  VN_IID(IStockageParametresInternet, "{4A80024A-ABBA-407A-A938-2A403943EBA9}");
  // Raises EAbort ParametresInternet_RS_ParametresIncomplets for incomplete settings and
  // Exception StockageParametresInternet_RS_JetonsAActualiser when the tokens must first be
  // refreshed.
  virtual TypeParametresEmail GetParametresEmail() = 0;
  virtual TypeParametresSmtp LireParametresSmtp() = 0;
  virtual void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) = 0;
  // The account as stored, whatever option 4 says.
  virtual TypeInfoExpediteurSmtp GetInfoExpediteur() = 0;
  virtual TypeComptesExpediteur LireComptesExpediteur() = 0;
  virtual void EcrireComptesExpediteur(const TypeComptesExpediteur& AComptes) = 0;
  virtual TypeConfigSmtp LireConfigSmtp() = 0;
  virtual void EcrireConfigSmtp(const TypeConfigSmtp& AConfig) = 0;
  // Changes when settings read or written differ from the last (Confirmes aside); 1 after the
  // first read.
  virtual int32_t GetRevisionConfigSmtp() = 0;
  virtual uint8_t GetEtatMajJetonsOAuth() = 0;
  // Nil restores the default strategy of the store's kind.
  virtual void SetStrategieComptesExpediteur(const IPtr<IStrategieComptesExpediteur>& AStrategie) = 0;
  virtual void SetStrategieConfigSmtp(const IPtr<IStrategieConfigSmtp>& AStrategie) = 0;
  virtual uint8_t GetOptions() = 0;
  virtual void SetNotificationComptesExpediteur(const IPtr<IInterface>& ANotification) = 0;
  virtual IPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() = 0;
  virtual void SetGestionnaireMethodeEnvoiEMail(const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire) = 0;
  virtual IPtr<IEditeurParametresEMails> GetEditeurParametresEMails() = 0;
  virtual void SetEditeurParametresEMails(const IPtr<IEditeurParametresEMails>& AEditeur) = 0;
  virtual IPtr<IInterface> GetContexteEditeur() = 0;
  virtual void SetContexteEditeur(const IPtr<IInterface>& AContexte) = 0;
  // Starts or checks the token refresh; AAttendre waits while a refresh runs.
  virtual uint8_t MettreAJourJetonsOAuth(bool AAttendre) = 0;
};
