#pragma once
// Error reports: every exception that reaches the loop of the platform's application is shown
// to the user, who may send a report of it to the maker's support service. The manager gathers
// what a report holds (identity, platform, the exception, the details its subscribers add) and
// hands it to the report sender of the support subsystem; the graphic manager adds the box and
// the memo in which the user tells what he was doing.
//
//   IPtr<IGestionRapportErreur> LRapports(Creer<TGestionRapportErreurAppGraphique>(
//     LIdentite, nullptr, nullptr, LSessions, TypeClassesExceptions{}, TypeClassesExceptions{}));
//   // from now on Application->OnException is the manager's; it is cleared when it goes
//
// Only "Valider" in the memo sends a report: a user who cancels it has asked for nothing, and
// the box stays as it was. Main thread only; the sender posts the report on its own thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Vcl/Forms.h"

VN_RESOURCESTRING(GestionRapportErreur_RS_ErreurSurvenue, "Une erreur est survenue");
VN_RESOURCESTRING(GestionRapportErreur_RS_EnvoiRapport, "Envoi du rapport d'erreur");
VN_RESOURCESTRING(GestionRapportErreur_RS_ComplementInformations, "Complément d'informations");
VN_RESOURCESTRING(GestionRapportErreur_RS_InvitationCirconstances,
                  "Merci de saisir ici les circonstances d'utilisation ayant générées l'erreur (fonctionnalité utilisée, commande "
                  "activée ...)");
VN_RESOURCESTRING(GestionRapportErreur_RS_ErreurInfosUtilisateur_S, "Erreur recuparation infos TQui (%s)");
VN_RESOURCESTRING(GestionRapportErreur_RS_ErreurInfosModeConnexion_S, "Erreur recuparation infos mode connexion (%s)");
VN_RESOURCESTRING(GestionRapportErreur_RS_Occurrences_DS, "Cette erreur est apparue %d fois depuis le %s");
VN_RESOURCESTRING(GestionRapportErreur_RS_OccurrencesEtCommentaires_SS, "%s (%s)");
VN_RESOURCESTRING(GestionRapportErreur_RS_Deconnecte, "Deconnecte");
VN_RESOURCESTRING(GestionRapportErreur_RS_Exclusif, "Exclusif");
VN_RESOURCESTRING(GestionRapportErreur_RS_ConsultTemporaire, "ConsultTemporaire");

// The details that subscribers add and the report reads back.
inline constexpr const char* DetailAffichageCourant = "AffichageCourant";
inline constexpr const char* DetailFichesOuvertes = "FichesOuvertes";
inline constexpr const char* DetailMoniteurs = "Moniteurs";

using TypeDetailsRapportErreur = std::map<std::string, std::string>;

// A subscriber that adds named details to a report about the form concerned (nil when unknown).
struct IFournisseurInformationsRapportErreur : IInterface
{
  VN_IID(IFournisseurInformationsRapportErreur, "{D7CD4D6D-E507-472E-A3E6-D7ACBDB91C2F}");
  virtual void CompleterInformations(TypeDetailsRapportErreur& ADetails, TCustomForm* AFiche) = 0;
};

struct IGestionRapportErreur : IInterface
{
  VN_IID(IGestionRapportErreur, "{7910B3FD-17AA-4BCD-8508-0893E635466F}");
  // The exception handler of the platform's application loop.
  virtual void TraiterException(TObject* ASender, const std::exception& E) = 0;
  virtual void AbonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur) = 0;
  virtual void DesabonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur) = 0;
};

// Where a product that has user sessions reads who is connected, for the report.
struct ISourceUtilisateurRapportErreur : IInterface
{
  VN_IID(ISourceUtilisateurRapportErreur, "{C2E7BE83-CA0D-40CB-9A15-1E7519173CF6}");
  virtual std::string TexteEtatConnexion() = 0;
  // The class name of the session object.
  virtual std::string ClasseSession() = 0;
};

// Where a product that connects to a data server reads how it is connected, for the report.
struct ISourceModeConnexionRapportErreur : IInterface
{
  VN_IID(ISourceModeConnexionRapportErreur, "{F981C112-F22B-4F77-A2A2-5E1E88B30120}");
  virtual bool EstConnecte() = 0;
  virtual bool EstModeExclusif() = 0;
  virtual std::string TexteEtatConnexion() = 0;
};

// Everything a report carries to the support service.
struct TypeRapportErreur
{
  // From the identity.
  std::string CodeProduit, Environnement, CodePays, Version, Plateforme;
  std::string AdresseException;
  TDateTime Moment = 0;
  std::string ClasseException, MessageException;
  // The establishment's customer number: empty while the product does not know it.
  std::string NumeroClient;
  std::string NomMachine, SystemeExploitation, SeparateurDecimal;
  std::string AffichageCourant, FichesOuvertes, Moniteurs;
  bool Administrateur = false;
  bool DisqueDistant = false;
  std::string EtatUtilisateur, ClasseSession, ModeConnexion;
  // The comments, or the count and first occurrence around them.
  std::string Occurrences;
};

// The report sender of the support subsystem.
struct IServiceRapportErreur : IInterface
{
  VN_IID(IServiceRapportErreur, "{BC05844E-5FBB-47B4-9186-98381BD5851B}");
  // Posts the report on its own thread; never raises for a report that cannot go.
  virtual void Envoyer(const TypeRapportErreur& ARapport) = 0;
};

// The sender's factory, which the support subsystem installs when it starts; empty until then:
// no report can be sent, and the box offers none.
using TypeFabriqueServiceRapportErreur = std::function<IPtr<IServiceRapportErreur>(const IPtr<ISessionsClientsHttp>&)>;
TypeFabriqueServiceRapportErreur& FabriqueServiceRapportErreur();

using TypeClassesExceptions = std::vector<const TClasse*>;

class TGestionRapportErreur : public TObjetInterfacable, public IGestionRapportErreur
{
  VN_CLASSE(TGestionRapportErreur, TObjetInterfacable, IGestionRapportErreur)
public:
  // AIgnorees: exceptions of these classes (or below) are dropped silently; ASansRapport: shown
  // in a plain information box, without report. Becomes the application's exception handler.
  TGestionRapportErreur(const IPtr<IInformationApplication>& AInformation, const IPtr<ISourceUtilisateurRapportErreur>& AUtilisateur,
                        const IPtr<ISourceModeConnexionRapportErreur>& AModeConnexion, const IPtr<ISessionsClientsHttp>& ASessions,
                        TypeClassesExceptions AIgnorees, TypeClassesExceptions ASansRapport);
  ~TGestionRapportErreur() override;

  // Without a box to ask for comments, the report goes at once, without comments.
  void TraiterException(TObject* ASender, const std::exception& E) override;
  void AbonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur) override;
  void DesabonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur) override;

  // Every failure is swallowed: a report that cannot be made or sent leaves no trace.
  void EnvoyerRapportException(const std::exception& E, TDateTime AMoment, const std::string& ACommentaires, TCustomForm* AFiche);
  void EnvoyerRapport(const std::string& AClasse, const std::string& AMessage, TDateTime APremiereOccurrence, TDateTime AMoment,
                      int ANombre, const std::string& ACommentaires, TCustomForm* AFiche);

  // Whether a report can be sent at all (the support subsystem's sender is installed).
  static bool EnvoiPossible();
  static std::string NomClasseException(const std::exception& E);

protected:
  // True when E was dealt with by the class lists (dropped, or shown without report).
  bool TraiterSelonClasse(const std::exception& E);
  // Mockable platform facts, for the tests.
  virtual bool EstAdministrateur();
  virtual bool ExecutableSurDisqueDistant();

private:
  void SurException(TObject* ASender, const std::exception& E) { TraiterException(ASender, E); }
  std::string TexteModeConnexion();

  IPtr<IInformationApplication> FInformation;
  IPtr<ISourceUtilisateurRapportErreur> FUtilisateur;
  IPtr<ISourceModeConnexionRapportErreur> FModeConnexion;
  IPtr<ISessionsClientsHttp> FSessions;
  std::vector<IPtr<IFournisseurInformationsRapportErreur>> FFournisseurs;
  TypeClassesExceptions FIgnorees, FSansRapport;
};

class TVnCustomBoiteDeDialogue;
class TVnInformationNCheckBox;

class TGestionRapportErreurAppGraphique : public TGestionRapportErreur
{
  VN_CLASSE(TGestionRapportErreurAppGraphique, TGestionRapportErreur)
public:
  using TGestionRapportErreur::TGestionRapportErreur;

  // The box "Une erreur est survenue" with E's message, modal over the main form; with the
  // report button when a report can be sent.
  void TraiterException(TObject* ASender, const std::exception& E) override;

protected:
  // The box of an exception of that message, over the main form, not shown yet.
  TVnInformationNCheckBox* CreerBoite(const std::string& AMessage);

private:
  // The report button: the memo, then the report; a cancelled memo keeps the box open.
  void SurRapport(TObject* ASender);

  // The exceptions whose boxes are open or waiting, with the time each happened.
  struct TExceptionAffichee
  {
    TVnCustomBoiteDeDialogue* Boite;  // weak: the handler's, freed when it returns
    const std::exception* E;  // weak: alive while its handler runs
    TDateTime Moment;
  };
  std::vector<TExceptionAffichee> FEnCours;
};
