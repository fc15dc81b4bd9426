#pragma once

#include <functional>
// What the SAML, WS-Federation and OpenID Connect settings forms are given in tests: providers
// that keep their record in memory and record the checks asked of the server; a real multicast
// invoker of the notifications for the forms to subscribe to (its calls play the server's
// answers); and the save dialog of this machine answering with a chosen path.

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

// The shared operations of a provider of protocol P.
template <class I, TypeDelegationAuthentification P>
class TFournisseurEssaiDe : public TObjetInterfacable, public I
{
public:
  TFournisseurEssaiDe() : TObjetInterfacable(true) {}
  TGUID GetIdParametres() override { return {}; }
  std::string GetNom() override { return Nom; }
  void SetNom(const std::string& ANom) override { Nom = ANom; }
  TypeModesDeLogin GetModesDeLogin() override { return {}; }
  TypeOrdinauxEspaces GetEspaces() override { return {}; }
  TypeDelegationAuthentification GetProtocole() override { return P; }
  bool EntityIdForcePossible() override { return EntityIdPossible; }
  void VerifierCertificat(const IPtr<ICertificat>&) override {}
  TComponent* CreerFrameConfiguration() override { return nullptr; }

  std::string Nom = "Délégation de l'académie";
  bool EntityIdPossible = false;
  int Ecritures = 0;
};

struct TVerificationDemandee
{
  TGUID IdAppel;
  std::string Url;
};

template <class I, class R, TypeDelegationAuthentification P>
class TFournisseurMetadataEssai : public TFournisseurEssaiDe<I, P>
{
public:
  void GetParametres(R& AParametres) override { AParametres = Parametres; }
  void SetParametres(const R& AParametres) override
  {
    Parametres = AParametres;
    ++this->Ecritures;
  }
  std::string GetMetadata() override { return Metadata; }
  void VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl) override
  {
    Verifications.push_back({AIdAppel, AUrl});
    // The server's answer may arrive while the call still waits for its own.
    if (PendantVerification)
      PendantVerification(AIdAppel);
  }

  R Parametres;
  std::function<void(const TGUID&)> PendantVerification;
  std::string Metadata;
  std::vector<TVerificationDemandee> Verifications;
};

class TFournisseurSamlEssai : public TFournisseurMetadataEssai<IFournisseurInformationSaml, TypeParametresSaml, daSAML>
{
  VN_CLASSE(TFournisseurSamlEssai, TObjetInterfacable, IFournisseurInformationSaml)
public:
  std::string GetUrlLogin() override { return {}; }
};

class TFournisseurWsFedEssai : public TFournisseurMetadataEssai<IFournisseurInformationWsFed, TypeParametresWsFed, daWsFed>
{
  VN_CLASSE(TFournisseurWsFedEssai, TObjetInterfacable, IFournisseurInformationWsFed)
};

// Its models' records are made from their numbers; the updates asked are counted.
class TFournisseurOidcEssai : public TFournisseurEssaiDe<IFournisseurInformationOidc, daOidc>
{
  VN_CLASSE(TFournisseurOidcEssai, TObjetInterfacable, IFournisseurInformationOidc)
public:
  void GetParametres(TypeParametresOidc& AParametres) override { AParametres = Parametres; }
  void SetParametres(const TypeParametresOidc& AParametres) override
  {
    Parametres = AParametres;
    ++Ecritures;
  }
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override { AInfos = Modeles; }
  TypeParametresOidc GetModele(uint32_t ANumero) override
  {
    ModelesDemandes.push_back(ANumero);
    TypeParametresOidc L;
    L.Nom = "modèle";
    L.IDModeleConfig = ANumero;
    L.UrlWellKnown = "https://idp" + std::to_string(ANumero) + ".exemple.fr/.well-known/openid-configuration";
    L.UrlDeService = "https://service" + std::to_string(ANumero) + ".exemple.fr/";
    L.LoginDirect = true;
    L.DirectPasDeReponse = true;
    return L;
  }
  void MettreAJourModeles(bool AAvecProgression) override { MisesAJour.push_back(AAvecProgression); }

  TypeParametresOidc Parametres;
  TypeInfosModelesConfiguration Modeles;
  std::vector<uint32_t> ModelesDemandes;
  std::vector<bool> MisesAJour;
};

// The save dialog: each request recorded, answered with Reponse (cancelled when empty).
class TDialoguesFichiersEssai : public TObjetInterfacable, public IDialoguesFichiersLocaux
{
  VN_CLASSE(TDialoguesFichiersEssai, TObjetInterfacable, IDialoguesFichiersLocaux)
public:
  TDialoguesFichiersEssai() : TObjetInterfacable(true) {}
  bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) override
  {
    Demandes.push_back(ADemande);
    if (Reponse.empty())
      return false;
    AChoix = {Reponse};
    return true;
  }
  std::vector<TypeDemandeDialogueFichiers> Demandes;
  std::string Reponse;
};

// Installed in the extension registry for its life.
class TDialoguesFichiersInstalles
{
public:
  TDialoguesFichiersInstalles()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesFichiersLocaux::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(FDialogues.get())));
  }
  ~TDialoguesFichiersInstalles() { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID); }
  TDialoguesFichiersEssai* operator->() const { return FDialogues.get(); }

private:
  IPtr<TDialoguesFichiersEssai> FDialogues = Creer<TDialoguesFichiersEssai>();
};
