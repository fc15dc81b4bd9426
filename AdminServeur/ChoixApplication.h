#pragma once
// The mode chooser of the program: it reads the command line once and creates the application
// object of one mode, by this precedence (the first that matches):
//
//   1  first parameter "CONFIG_ADMIN_WINDOWS"    elevated Windows-configuration mode (parameter 2)
//   2  first parameter "IMPORT_CERTIFICAT"       certificate import
//   3  switch -maj or /maj before "--"           update mode
//   4  first parameter "FERMETUREAPPSOEURS"      closing of the other running copies
//   5  first parameter "install" or "uninstall"  installation step (any letter case)
//   6  otherwise                                 the console
//
// The first parameter is compared whole and case-sensitively ("-CONFIG_ADMIN_WINDOWS" or
// "Fermetureappsoeurs" start the console); the switch may stand anywhere before "--".
//
// The update mode, the installation step and the Windows-configuration form come with the
// machine-configuration and update subsystem, which registers their factories in the extension
// registry at start-up. While one is missing, its mode is an application object that says so
// ("Le mode … n'est pas disponible dans cette version.") and ends with cCodeSortieModeIndisponible.
//
//   TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
//   TObjetPossede<TApplicationVarne> LApplication(ChoisirApplication());
//   if (LApplication) LApplication->Execute();
//   return CodeSortieApplication();

#include <array>
#include <cstdint>
#include <string>

#include "AdminServeur/Machine/I_FabriquesModesMachine.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ChoixApplication_RS_ModeIndisponible_S, "Le mode %s n'est pas disponible dans cette version.");
VN_RESOURCESTRING(ChoixApplication_RS_ModeMiseAJour, "de mise à jour");
VN_RESOURCESTRING(ChoixApplication_RS_ModeInstallation, "d'installation");
VN_RESOURCESTRING(ChoixApplication_RS_ModeConfigAdminWindows, "de configuration des paramètres Windows");
VN_RESOURCESTRING(ChoixApplication_RS_SansAffichage_S,
                  "La console ne peut pas s'afficher : aucun affichage graphique n'est accessible (%s). Lancez-la depuis une "
                  "session graphique (X11 ou Wayland).");
VN_RESOURCESTRING(ChoixApplication_RS_VariableAffichage_SS, "%s vaut « %s »");
VN_RESOURCESTRING(ChoixApplication_RS_VariableAffichageAbsente_S, "%s n'est pas définie");

// The words of the first parameter and the update switch.
inline constexpr const char* cParametreConfigAdminWindows = "CONFIG_ADMIN_WINDOWS";
inline constexpr const char* cParametreImportCertificat = "IMPORT_CERTIFICAT";
inline constexpr const char* cCommutateurMiseAJour = "maj";
inline constexpr const char* cParametreFermetureApplicationsSoeurs = "FERMETUREAPPSOEURS";

// The exit code of a mode that this version does not hold.
constexpr int cCodeSortieModeIndisponible = 3;

// The ports that the publication settings refuse, in this order.
inline constexpr std::array<uint16_t, 4> cPortsInterditsAdminServeur = {49300, 49400, 49500, 49600};

// The product's colour set (colours as 0x00BBGGRR).
const TJeuxCouleurs& JeuxCouleursIdentiteBrevane();

// The modes that the chooser knows.
enum class TypeModeApplication {
  ConfigAdminWindows,
  ImportCertificat,
  MiseAJour,
  FermetureApplicationsSoeurs,
  Installation,
  Console,
};

// The mode of the current command line (TLigneDeCommande), by the precedence above.
TypeModeApplication ModeDeLaLigneDeCommande();

// True for "install" and "uninstall" in any letter case: the first parameters of the installation.
bool EstPremierParametreInstallation(const std::string& AParametre);

// A mode that this version does not hold: Executer writes its message on the error output and
// sets the exit code to cCodeSortieModeIndisponible. It registers no service and runs none of the
// start-up checks: it only says so.
class TApplicationModeIndisponible : public TApplicationVarne
{
  VN_CLASSE(TApplicationModeIndisponible, TApplicationVarne)
public:
  // ANomMode: the mode as the message names it ("de mise à jour").
  TApplicationModeIndisponible(const IPtr<IInformationApplication>& AInformation, const std::string& ANomMode);

  std::string Message() const;
  const std::string& GetNomMode() const { return FNomMode; }

protected:
  void Initialiser() override {}
  void Executer() override;
  void Finaliser() override {}
  void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) override;
  // The message's way out (tests capture it).
  virtual void EcrireMessage(const std::string& AMessage);

private:
  std::string FNomMode;
};

// The application object of the current command line; the caller owns it. Never nil.
TApplicationVarne* ChoisirApplication();

// True when the object's mode opens windows (the graphical levels): without a display it would
// wait unseen for a user who cannot reach it, so the program refuses to start it.
bool ModeAvecFenetres(const TApplicationVarne* AApplication);

// What the program says on its error output when a mode with windows finds no display: the
// variables that tell programs where the display is, as they stand.
std::string MessageSansAffichage();
