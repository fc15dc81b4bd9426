#pragma once
// A support request: what the sender states (name, phones, ticket, subject, topic, description,
// attachments) and what the program knows of itself (version, identity, the maker's support
// address), sent to the maker's support by EnvoyerMailAssistance through the assistance web
// service or as an HTML e-mail. The remembered details, the sending strategy and the SMTP road are
// TCourrierAssistance's.
//
//   std::unique_ptr<TCourrierAssistanceSimple> LCourrier =
//     CreerCourrierAssistance<TCourrierAssistanceSimple>(LInformation, LSessions, LAttente);
//   LCourrier->SetNomExpediteur("Mme Martin");
//   LCourrier->SetDescription({"Les sauvegardes échouent depuis lundi."});
//   if (LCourrier->EnvoyerMailAssistance(false, "")) ...   // the outcome has been shown

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Assistance/GestionContactAssistance.h"
#include "AdminServeur/Assistance/Type_FonctionDemande.h"
#include "CommunProduits/Fondation/I_PieceJointeCourrierAssistance.h"
#include "CommunProduits/Fondation/Type_Telephone.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/I_Resultat.h"

class TEnvoiCourriersHtml;

// The web service, or an e-mail through this machine's SMTP settings.
VN_ENUMERATION(TypeMethodeEnvoi, me_Http, me_Smtp);

using TypePiecesJointesCourrierAssistance = std::vector<IPtr<IPieceJointeCourrierAssistance>>;

class TCourrierAssistanceSimple
{
public:
  struct TypeInformationClient
  {
    std::string NumeroClient;
    // The product is hosted by the maker.
    bool VersionHebergee = false;
  };

  // The web-service client takes the maker's assistance address for the application's country
  // (the machine's own when that is empty). Initialiser runs next (CreerCourrierAssistance).
  TCourrierAssistanceSimple(IPtr<IInformationApplication> AInformationApplication, IPtr<ISessionsClientsHttp> ASessionsHttp,
                            IPtr<IAttente> AAttente);
  virtual ~TCourrierAssistanceSimple();
  TCourrierAssistanceSimple(const TCourrierAssistanceSimple&) = delete;
  TCourrierAssistanceSimple& operator=(const TCourrierAssistanceSimple&) = delete;

  // Once, right after construction.
  virtual void Initialiser();
  virtual TypeMethodeEnvoi GetMethodeEnvoi();
  virtual void SetMethodeEnvoi(TypeMethodeEnvoi AMethode) { FMethodeEnvoi = AMethode; }
  // Sends the batch through the SMTP settings; nil here: this request has no SMTP road.
  virtual IPtr<IResultat> EnvoyerParSmtp(TEnvoiCourriersHtml& AEnvoi);

  // Builds the subject and the page, sends them by the request's method and shows the outcome.
  // AModeRapide: a quick send without description. True when the request went.
  bool EnvoyerMailAssistance(bool AModeRapide, const std::string& AIdentifiantSaviste);

  const std::string& NumeroClient() const { return FInformationClient.NumeroClient; }
  virtual void SetNumeroClient(const std::string& AValeur) { FInformationClient.NumeroClient = AValeur; }
  bool VersionHebergee() const { return FInformationClient.VersionHebergee; }
  virtual void SetVersionHebergee(bool AValeur) { FInformationClient.VersionHebergee = AValeur; }
  const std::string& NomEtablissement() const { return FNomEtablissement; }
  virtual void SetNomEtablissement(const std::string& AValeur) { FNomEtablissement = AValeur; }
  const std::string& RneEtablissement() const { return FRneEtablissement; }
  virtual void SetRneEtablissement(const std::string& AValeur) { FRneEtablissement = AValeur; }
  const std::string& NomExpediteur() const { return FNomExpediteur; }
  virtual void SetNomExpediteur(const std::string& AValeur) { FNomExpediteur = AValeur; }
  // The number of ATelephone becomes the landline's (its calling code is SetTelephoneInd's).
  const TypeTelephone& Telephone() const { return FTelephone; }
  virtual void SetTelephone(const TypeTelephone& ATelephone) { FTelephone.SetNumero(ATelephone.GetNumero()); }
  virtual void SetTelephoneInd(const TypeTelephone& ATelephone) { FTelephone.SetIndicatif(ATelephone.GetIndicatif()); }
  const TypeTelephone& Portable() const { return FPortable; }
  virtual void SetPortable(const TypeTelephone& APortable) { FPortable.SetNumero(APortable.GetNumero()); }
  virtual void SetPortableInd(const TypeTelephone& APortable) { FPortable.SetIndicatif(APortable.GetIndicatif()); }
  // The landline is a direct line, not the switchboard.
  bool TelephoneDirect() const { return FTelephoneDirect; }
  virtual void SetTelephoneDirect(bool AValeur) { FTelephoneDirect = AValeur; }
  const std::string& NumTicket() const { return FNumTicket; }
  virtual void SetNumTicket(const std::string& AValeur) { FNumTicket = AValeur; }
  const std::string& ObjetDemande() const { return FObjetDemande; }
  virtual void SetObjetDemande(const std::string& AValeur) { FObjetDemande = AValeur; }
  // The recipient: the maker's support address.
  const std::string& EmailContact() const { return FEMailContact; }
  virtual void SetEmailContact(const std::string& AValeur) { FEMailContact = AValeur; }
  const std::string& AdresseExpediteur() const { return FAdresseExpediteur; }
  virtual void SetAdresseExpediteur(const std::string& AValeur) { FAdresseExpediteur = AValeur; }

  // The topic: a code that no offered topic has changes nothing.
  int32_t CodeFonctionDemande() const { return FCodeFonction; }
  void SetCodeFonctionDemande(int32_t ACode);
  const std::string& FonctionDemande() const { return FFonctionDemande; }
  const TypeFonctionsDemandesWDI& FonctionsDemandes() const { return FFonctionsDemandesWDI; }
  void SetFonctionsDemandes(TypeFonctionsDemandesWDI AFonctions) { FFonctionsDemandesWDI = std::move(AFonctions); }

  // One entry a line.
  const std::vector<std::string>& Description() const { return FDescription; }
  void SetDescription(std::vector<std::string> ALignes) { FDescription = std::move(ALignes); }
  TypePiecesJointesCourrierAssistance& PiecesJointes() { return FPiecesJointes; }
  // The zipped database to attach, empty for none.
  const std::string& NomFichierZip() const { return FNomFichierZip; }
  void SetNomFichierZip(const std::string& AChemin) { FNomFichierZip = AChemin; }
  // The database version is shown only when it differs from the program's (the run decides).
  bool AvecVersionBase() const { return FAvecVersionBase; }
  const TypeVersion& VersionBase() const { return FVersionBase; }
  void SetVersionBase(const TypeVersion& AVersion, bool AAfficher)
  {
    FVersionBase = AVersion;
    FAvecVersionBase = AAfficher;
  }
  const TypeVersion& VersionLogiciel() const { return FVersionLogiciel; }

  const IPtr<IInformationApplication>& InformationApplication() const { return FInformationApplication; }
  const IPtr<ISessionsClientsHttp>& SessionsHttp() const { return FSessionsHttp; }
  const IPtr<IAttente>& Attente() const { return FAttente; }
  TGestionContactAssistance& GestionContactAssistance() { return *FGestionContactAssistance; }
  const IPtr<IProgression>& Progression() const { return FProgression; }
  void SetProgression(IPtr<IProgression> AProgression) { FProgression = std::move(AProgression); }

protected:
  // The remembered method, whatever the strategy.
  TypeMethodeEnvoi MethodeEnvoiRetenue() const { return FMethodeEnvoi; }

  TypeInformationClient FInformationClient;
  std::string FNomEtablissement;
  std::string FRneEtablissement;
  std::string FNomExpediteur;
  TypeTelephone FTelephone;
  TypeTelephone FPortable;
  bool FTelephoneDirect = true;

private:
  IPtr<IResultat> EnvoyerParServiceWeb(const std::string& ASujet, const std::string& APage);
  IPtr<IResultat> EnvoyerParCourriel(const std::string& ASujet, const std::string& APage);

  TypeVersion FVersionLogiciel;
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IProgression> FProgression;
  TypeMethodeEnvoi FMethodeEnvoi = me_Http;
  std::unique_ptr<TGestionContactAssistance> FGestionContactAssistance;
  std::string FFonctionDemande;
  std::string FNumTicket;
  std::string FObjetDemande;
  std::string FAdresseExpediteur;
  std::string FEMailContact;
  int32_t FCodeFonction = 0;
  bool FAvecVersionBase = false;
  std::string FNomFichierZip;
  std::vector<std::string> FDescription;
  TypePiecesJointesCourrierAssistance FPiecesJointes;
  TypeVersion FVersionBase;
  TypeFonctionsDemandesWDI FFonctionsDemandesWDI;
};

// A request of class C made and initialised, as every request is made.
template <class C, class... A>
std::unique_ptr<C> CreerCourrierAssistance(A&&... AArguments)
{
  auto LCourrier = std::make_unique<C>(std::forward<A>(AArguments)...);
  LCourrier->Initialiser();
  return LCourrier;
}
