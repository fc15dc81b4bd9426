#pragma once
// What the commands of the Configuration menu ask of the subsystems that serve them. The HTTP
// client configuration, the Windows settings screen and the mail-profile dialog belong to
// subsystems that register them in the extension registry; while one is absent, its command
// stays disabled. The other providers are handed to the menu by the window that makes it.

#include <string>

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Vcl/Forms.h"

// The HTTP client sessions of the graphical application: they show their own configuration.
struct ISessionsClientsHttpAppGraphique : IInterface
{
  VN_IID(ISessionsClientsHttpAppGraphique, "{112C7F90-F6DB-4A5B-B7B4-E38926F86DEF}");
  // ARechercher: the dialog looks for a better configuration as soon as it shows.
  virtual void ConfigurerClientsHttp(TWinControl* AProprietaire, const IPtr<IAttente>& AAttente, bool ARechercher) = 0;
};

// Opens the Windows configuration screen (elevated when the user is not an administrator).
struct ILanceurConfigAdminWindows : IInterface
{
  VN_IID(ILanceurConfigAdminWindows, "{6E0C5B0A-2F43-4C1E-9C57-3D0E8A1F7B21}");
  virtual void LancerConfigAdminWindows(TCustomForm* AProprietaire, const TypeParamConfigAdminWindows& AParametres,
                                        const IPtr<IInformationApplication>& AInformation, const IPtr<ISessionsClientsHttp>& ASessions,
                                        const IPtr<IAttente>& AAttente) = 0;
};

// Opens the mail-profile dialog of the server behind AInterlocuteur: the profiles service is
// taken from its proxies (raising when the server does not publish it).
struct IGestionnaireProfilsMessagerie : IInterface
{
  VN_IID(IGestionnaireProfilsMessagerie, "{C4A8E2D1-7B35-4F6A-8E19-52D0B6F3A947}");
  virtual void GererProfilsMessagerie(const IPtr<TInterlocuteur>& AInterlocuteur, const IPtr<IInformationApplication>& AInformation,
                                      const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente) = 0;
};

// The mail configuration whose flag says whether sending profiles are in use.
struct ISourceConfigurationMessagerie : IInterface
{
  VN_IID(ISourceConfigurationMessagerie, "{8D3F61B7-0E2A-4C95-A4D8-1F7E93B25C60}");
  virtual bool ProfilsMessagerieAutorises() = 0;
};

// The holiday file of the product: whether it can be updated now, and the update.
struct IFournisseurFichierVacances : IInterface
{
  VN_IID(IFournisseurFichierVacances, "{A4C0F17C-7EE0-433A-A321-97D663543B14}");
  virtual bool FichierVacancesModifiable() = 0;
  virtual void MettreAJourFichierVacances() = 0;
};

// The network diagnostic: its handlers take the action as sender.
struct TypeFournisseurDiagnosticReseau
{
  TNotifyEvent SurMiseAJour;
  TNotifyEvent SurExecution;
  bool Present() const { return static_cast<bool>(SurMiseAJour) || static_cast<bool>(SurExecution); }
};
