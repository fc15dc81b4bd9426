#pragma once
// The application's client of the local update service, as the managed servers, the update
// settings screens and the application levels hold it: the low-level client that keeps the pipe,
// the client that decides, and the secondary client of an application that follows another's
// version (the console administering remote servers follows its servers').
//
//   IPtr<IClientSvcMaj> LClient = GetExtension<IClientSvcMaj>(true);
//   LClient->Demarrer();
//   if (LClient->GetConnecte()) LVersion = LClient->GetMeilleureVersion();
//
// Operations that call the service raise the silent abort while the service is not connected.

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/Types_ConfigMajJournal.h"
#include "Plateforme/Systeme/Interface.h"

struct IClientBasNiveauSvcMaj : IInterface
{
  VN_IID(IClientBasNiveauSvcMaj, "{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
  virtual IPtr<IInformationApplication> GetInformationApplication() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  // Stores, saves and applies the parameters.
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  // The service declared itself ready and the pipe is up.
  virtual bool GetConnecte() = 0;
  // The process was started in the update mode.
  virtual bool GetModeMaj() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
  virtual bool GetNotificationMajProgrammee() = 0;
  virtual void SetNotificationMajProgrammee(bool AActive) = 0;
  // The service has asked the process to stop; never false again.
  virtual bool GetArretPourMajDemande() = 0;
  virtual TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) = 0;
  // That version is downloaded on the machine.
  virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
  virtual int32_t NombreAutresClientsDeMemeExecutable() = 0;
  virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual bool DroitDEcrireDans(const std::string& ACheminUnc) = 0;
  virtual std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) = 0;
  virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) = 0;
  // The executable of that version when it is installed, else empty.
  virtual std::string LaVersionEstInstallee(const TypeVersion& AVersion) = 0;
  // The executable to start once installed, empty when nothing was installed.
  virtual std::string InstallerVersionMajeure(const TypeVersion& AVersion) = 0;
  virtual bool ArretPossiblePourDemandeMaj(std::string& ARaisonRefus) = 0;
  // Starts the connection and its retries.
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  // Connects and waits a short while for the service.
  virtual void AttendreConnexionServiceMaj() = 0;
  // Whether a scheduled update is near now, and what it is.
  virtual bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                             int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
  virtual void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
  virtual void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
};

// The application's update client, registered as an extension of the application object. Its
// journal is the service's; the journal extraction of a data item is refused.
struct IClientSvcMaj : ISourceJournalEvenements
{
  VN_IID(IClientSvcMaj, "{58DA1C67-183D-4814-A268-A8C518F3A919}");
  virtual bool GetConnecte() = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual TypeParamClientSvcMaj GetParam() = 0;
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  virtual IPtr<IInformationApplication> GetInformationApplication() = 0;
  // The version the application follows; for a secondary client, the highest its servers run.
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  virtual void AttendreConnexionServiceMaj() = 0;
  // True when the application is stopping for an installation.
  virtual bool RechercherMaj() = 0;
  virtual bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                             int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) = 0;
  virtual void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
  virtual void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) = 0;
  virtual IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() = 0;
};

// The client of an application that follows another application's version.
struct IClientSvcMajSecondaire : IClientSvcMaj
{
  VN_IID(IClientSvcMajSecondaire, "{C082FC95-59FE-437C-8CD9-1DE78707117F}");
  // Offers to install AVersion (asking the user unless AAutomatique allows it silently; always
  // when AConnexionPossible is false, the running version then cannot connect). True when the
  // application is stopping for the installation.
  virtual bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) = 0;
  // Offers the compatible version of another major version; true when it was started and the
  // application is ending.
  virtual bool InstallerVersionMajeure(const TypeVersion& AVersion) = 0;
};
