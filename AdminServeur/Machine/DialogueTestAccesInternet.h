#pragma once
// The internet access check made before the console calls one of the maker's web services: the
// current HTTP configuration is tested under a progress window; when no server answered on a
// secure test address, a box explains what to verify and offers, through its link, the HTTP
// configuration dialog, after which the configuration is tested again.
//
//   if (!VerifierAccesInternet(LSessions, LAttente, false, nullptr))
//     return;                                         // the user was told what to verify
//
// Main thread only; the tests run on the configuration's threads and wait through IAttente.

#include <string>

#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Securite/Type_ResultatTestConfigClientsHttp.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnHTMLViewer;
class TVnCustomHTMLViewer;
class THtmlContent;

VN_RESOURCESTRING(DialogueTestAccesInternet_RS_Verification, "Vérification de la connexion Internet");
VN_RESOURCESTRING(DialogueTestAccesInternet_RS_SessionsSansConfig, "La configuration HTTP de l'application n'est pas disponible.");
// The link of the problem box that opens the HTTP configuration dialog.
inline constexpr const char* CLienConfigurationHttp = "ConfHtml";

// Told when the internet is reachable.
struct IRappelAccesInternet : IInterface
{
  VN_IID(IRappelAccesInternet, "{5B0E2C71-8A3D-4F96-B1C4-7E29D0A6F813}");
  virtual void SurAccesInternet() = 0;
};

// A server answered (with a page or an HTTP error) on a test address beginning with "https://".
bool AccesInternetEtabli(const TypeTabResultatsTestsConfigClientsHttp& AResultats);
// After the user's change of configuration: no address left unanswered nor waiting for the
// proxy's credentials.
bool AccesInternetRetabli(const TypeTabResultatsTestsConfigClientsHttp& AResultats);

// The box that explains what to verify; closed through its link, it says so.
class TVnInformationProblemeInternet : public TVnInformation
{
  VN_CLASSE(TVnInformationProblemeInternet, TVnInformation)
public:
  // AVue: the box's body, which the caller owns.
  TVnInformationProblemeInternet(TComponent* AOwner, TVnHTMLViewer* AVue);
  bool FermeeParLien() const { return FFermeeParLien; }
  TVnHTMLViewer* Vue() const { return FVue; }
  // What a click on a link of the text does: the link is never followed; the configuration's
  // link closes the box.
  void SurLien(const std::string& AAdresse);

private:
  void VueAvantNavigation(TVnCustomHTMLViewer* ASender, THtmlContent* AHC, bool& AExecuter);

  TVnHTMLViewer* FVue;
  bool FFermeeParLien = false;
};

// The text of the box for an application and its executable's file name.
std::string TexteProblemeInternet(const std::string& ANomApplication, const std::string& ANomExecutable);
// The viewer of the box's text, 550 x 400; the caller owns it.
TVnHTMLViewer* CreerVueProblemeInternet(TComponent* AOwner, const std::string& AHtml);

// True when the internet is reachable; ADireSucces: the user is told so. ARappel, when given, is
// called when it is. Any failure is shown and answers false.
bool VerifierAccesInternet(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, bool ADireSucces,
                           const IPtr<IRappelAccesInternet>& ARappel);
