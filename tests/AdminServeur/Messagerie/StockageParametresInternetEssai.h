/*
 * The store keeps a single Parametres, and the readers and writers of the accounts or of the SMTP
 * configuration work on its members, so a part written alone shows in the next whole read. Its
 * three writers share the counter Ecritures. The two strategies and the notification are dropped
 * when given, while the manager, the editor and the context are kept and handed back. The editor
 * notes its arguments before it answers, and changes the caller's parameters only when it accepts
 * and has a Resultat.
 */
#pragma once
// A mail settings store held in memory, for the screens and requests that read and write this
// machine's mail settings, and an editor that answers as the test says while writing down what it
// was given.

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"

// Complete settings: one confirmed account, sent through the managed server.
inline TypeParametresSmtp ParametresSmtpCompletsEssai(const std::string& AAdresse = "secretariat@ecole.fr")
{
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse.Nom = "Secrétariat";
  LCompte.NomEtAdresse.Adresse = AAdresse;
  LCompte.Confirmes = true;
  TypeParametresSmtp LParametres;
  LParametres.ComptesExpediteur.InfoExpediteurs = {LCompte};
  // The same address goes into the account and into CompteUtilise, so the account in use is the
  // one in the list whatever address the caller passes.
  LParametres.ComptesExpediteur.CompteUtilise = AAdresse;
  LParametres.ComptesExpediteur.EnvoyerSurLeServeur = true;
  return LParametres;
}

class TStockageParametresInternetEssai : public TObjetInterfacable, public IStockageParametresInternet
{
  VN_CLASSE(TStockageParametresInternetEssai, TObjetInterfacable, IStockageParametresInternet)
public:
  TypeParametresEmail GetParametresEmail() override
  {
    // Counted before the check, so a call that ends in EAbort counts too.
    ++AppelsGetParametresEmail;
    // Complete parameters give a default-constructed result: nothing of Parametres can be read
    // through this method, only whether it lets the caller go on.
    if (Parametres.ParametresIncomplets())
      throw EAbort(ParametresInternet_RS_ParametresIncomplets.Texte());
    return {};
  }
  TypeParametresSmtp LireParametresSmtp() override { return Parametres; }
  void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) override
  {
    Parametres = AParametres;
    ++Ecritures;
  }
  TypeInfoExpediteurSmtp GetInfoExpediteur() override { return Parametres.GetInfoExpediteur(); }
  TypeComptesExpediteur LireComptesExpediteur() override { return Parametres.ComptesExpediteur; }
  void EcrireComptesExpediteur(const TypeComptesExpediteur& AComptes) override
  {
    Parametres.ComptesExpediteur = AComptes;
    ++Ecritures;
  }
  TypeConfigSmtp LireConfigSmtp() override { return Parametres.ConfigSmtp; }
  void EcrireConfigSmtp(const TypeConfigSmtp& AConfig) override
  {
    Parametres.ConfigSmtp = AConfig;
    ++Ecritures;
  }
  // Stays at 1 even after EcrireConfigSmtp, so code that compares revisions sees no change here.
  int32_t GetRevisionConfigSmtp() override { return 1; }
  uint8_t GetEtatMajJetonsOAuth() override { return EtatJetons; }
  void SetStrategieComptesExpediteur(const IPtr<IStrategieComptesExpediteur>&) override {}
  void SetStrategieConfigSmtp(const IPtr<IStrategieConfigSmtp>&) override {}
  uint8_t GetOptions() override { return Options; }
  void SetNotificationComptesExpediteur(const IPtr<IInterface>&) override {}
  IPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() override { return Gestionnaire; }
  void SetGestionnaireMethodeEnvoiEMail(const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire) override
  {
    Gestionnaire = AGestionnaire;
  }
  IPtr<IEditeurParametresEMails> GetEditeurParametresEMails() override { return Editeur; }
  void SetEditeurParametresEMails(const IPtr<IEditeurParametresEMails>& AEditeur) override { Editeur = AEditeur; }
  IPtr<IInterface> GetContexteEditeur() override { return Contexte; }
  void SetContexteEditeur(const IPtr<IInterface>& AContexte) override { Contexte = AContexte; }
  uint8_t MettreAJourJetonsOAuth(bool AAttendre) override
  {
    // The request to wait is only noted; the answer comes at once from EtatJetons, which the call
    // does not change.
    DemandesJetons.push_back(AAttendre);
    return EtatJetons;
  }

  TypeParametresSmtp Parametres;
  uint8_t Options = 0;
  uint8_t EtatJetons = EtatJetonsEnvoiParServeur;
  IPtr<IGestionnaireMethodeEnvoiEMail> Gestionnaire;
  IPtr<IEditeurParametresEMails> Editeur;
  IPtr<IInterface> Contexte;
  int Ecritures = 0;
  int AppelsGetParametresEmail = 0;
  std::vector<bool> DemandesJetons;
};

// Answers Valider (the parameters then become Resultat when it is set) or, with Valider false, a
// cancelled edit.
class TEditeurParametresEMailsEssai : public TObjetInterfacable, public IEditeurParametresEMails
{
  VN_CLASSE(TEditeurParametresEMailsEssai, TObjetInterfacable, IEditeurParametresEMails)
public:
  struct TAppel
  {
    TypeParametresSmtp Parametres;
    IPtr<IGestionnaireMethodeEnvoiEMail> Gestionnaire;
    uint8_t Options = 0;
    // A plain pointer, kept after Editer has returned: compare it, but do not assume that the
    // tracer still exists.
    TCustomTraceur* Traceur = nullptr;
    IPtr<IInterface> Contexte;
  };

  bool Editer(TypeParametresSmtp& AParametres, const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire, uint8_t AOptions,
              TCustomTraceur* ATraceur, const IPtr<IInterface>& AContexte) override
  {
    // The parameters are copied before Resultat can replace them, so Appels shows what the caller
    // passed in and not what it got back.
    Appels.push_back({AParametres, AGestionnaire, AOptions, ATraceur, AContexte});
    // A cancelled edit leaves AParametres as it came, even when Resultat is set.
    if (!Valider)
      return false;
    if (Resultat)
      AParametres = *Resultat;
    return true;
  }
  bool EditionInteractive() override { return true; }

  bool Valider = true;
  // Empty means that the edit is accepted with the parameters unchanged.
  std::optional<TypeParametresSmtp> Resultat;
  std::vector<TAppel> Appels;
};
