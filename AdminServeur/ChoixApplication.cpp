#include "AdminServeur/ChoixApplication.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "AdminServeur/Application/ApplicationConfigAdminWindows.h"
#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "AdminServeur/Application/ApplicationsSecondaires.h"
#include "AdminServeur/ApplicationAdminServeurBrevane.h"
#include "AdminServeur/Machine/ApplicationAdminServeurPourMaJ.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"

namespace
{
bool EgalSansCasseAscii(const std::string& A, const char* B)
{
  const std::string LB(B);
  // The sizes are compared first because this form of std::equal reads as many characters from LB
  // as A holds and would run past its end. The casts keep std::tolower defined for bytes above
  // 0x7F.
  return A.size() == LB.size() && std::equal(A.begin(), A.end(), LB.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Callers test the returned pointer: an empty one means that the mode has no factory.
template <InterfaceVn I>
IPtr<I> FabriqueInscrite()
{
  return TSingletonDictionnaireExtensions::Get<I>(true);
}
}  // namespace

const TJeuxCouleurs& JeuxCouleursIdentiteBrevane()
{
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. As an example of the byte order, 0x00DEE3C1 is blue 0xDE, green 0xE3, red 0xC1.
  static const TJeuxCouleurs LJeu{0x00DEE3C1, 0x00AEBF68, 0x00738600, 0x00677224, "Jeu couleur identité BRV"};
  return LJeu;
}

bool EstPremierParametreInstallation(const std::string& AParametre)
{
  return EgalSansCasseAscii(AParametre, "install") || EgalSansCasseAscii(AParametre, "uninstall");
}

// The order of the tests is the precedence. "install /maj" gives the update mode because the
// switch is tested before the installation words, while "IMPORT_CERTIFICAT /maj" stays a
// certificate import. Moving a test changes what such mixed command lines start.
TypeModeApplication ModeDeLaLigneDeCommande()
{
  const std::string LPremier = TLigneDeCommande::ParamStr(1);
  if (LPremier == cParametreConfigAdminWindows)
    return TypeModeApplication::ConfigAdminWindows;
  if (LPremier == cParametreImportCertificat)
    return TypeModeApplication::ImportCertificat;
  if (TLigneDeCommande::ParametrePresent(cCommutateurMiseAJour))
    return TypeModeApplication::MiseAJour;
  if (LPremier == cParametreFermetureApplicationsSoeurs)
    return TypeModeApplication::FermetureApplicationsSoeurs;
  if (EstPremierParametreInstallation(LPremier))
    return TypeModeApplication::Installation;
  return TypeModeApplication::Console;
}

// ---- TApplicationModeIndisponible ------------------------------------------------------------

TApplicationModeIndisponible::TApplicationModeIndisponible(const IPtr<IInformationApplication>& AInformation, const std::string& ANomMode)
    : TApplicationVarne(AInformation, nullptr, false), FNomMode(ANomMode)
{}

// The mode's name is inserted as a phrase with its own preposition: "de mise à jour" gives "Le
// mode de mise à jour n'est pas disponible dans cette version."
std::string TApplicationModeIndisponible::Message() const { return Format(ChoixApplication_RS_ModeIndisponible_S, {FNomMode}); }

void TApplicationModeIndisponible::Executer()
{
  EcrireMessage(Message());
  DefinirCodeSortieApplication(cCodeSortieModeIndisponible);
}

// The exception class may be null, in which case the message carries an empty name. A failure here
// ends with the same exit code as a normal run of this object.
void TApplicationModeIndisponible::EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireMessage(Format(ApplicationVarne_RS_EchecInitialisation_SS, {AClasseException ? AClasseException->ClassName() : "", AMessage}));
  DefinirCodeSortieApplication(cCodeSortieModeIndisponible);
}

void TApplicationModeIndisponible::EchecExecution(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireMessage(Format(ApplicationVarne_RS_EchecExecution_SS, {AClasseException ? AClasseException->ClassName() : "", AMessage}));
  DefinirCodeSortieApplication(cCodeSortieModeIndisponible);
}

// Unlike the two other failure handlers, this one sets no exit code, so the one already set by
// Executer or by an earlier failure stands.
void TApplicationModeIndisponible::EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage)
{
  EcrireMessage(Format(ApplicationVarne_RS_EchecFinalisation_SS, {AClasseException ? AClasseException->ClassName() : "", AMessage}));
}

void TApplicationModeIndisponible::EcrireMessage(const std::string& AMessage)
{
  // Text and line end go out in a single call, then are flushed so that the message is out before
  // the program ends.
  std::fputs((AMessage + "\n").c_str(), stderr);
  std::fflush(stderr);
}

// ---- The chooser -----------------------------------------------------------------------------

TApplicationVarne* ChoisirApplication()
{
  // Held here until the chosen object takes its own reference.
  IPtr<IInformationApplication> LInformation = InformationApplicationConsole();
  // There is no default: the console case leaves the switch and reaches the final return, as would
  // a new mode without a case of its own.
  switch (ModeDeLaLigneDeCommande()) {
    case TypeModeApplication::ConfigAdminWindows:
      // The form is tested before creation, so that a missing one gives the explanatory object
      // instead of a configuration mode without its form.
      if (!FabriquesConfigAdminWindows().Fiche)
        return Creer<TApplicationModeIndisponible>(LInformation, ChoixApplication_RS_ModeConfigAdminWindows.Texte());
      return Creer<TApplicationConfigAdminWindows>(LInformation, TLigneDeCommande::ParamStr(2));
    case TypeModeApplication::ImportCertificat: return Creer<TApplicationImportCertificat>(LInformation, nullptr, false);
    case TypeModeApplication::MiseAJour:
      if (IPtr<IFabriqueApplicationPourMaJ> LFabrique = FabriqueInscrite<IFabriqueApplicationPourMaJ>())
        return LFabrique->CreerApplicationPourMaJ(LInformation, GAI_ServeurDonnees);
      return Creer<TApplicationModeIndisponible>(LInformation, ChoixApplication_RS_ModeMiseAJour.Texte());
    case TypeModeApplication::FermetureApplicationsSoeurs: return Creer<TApplicationFermetureApplicationSoeurs>();
    case TypeModeApplication::Installation:
      if (IPtr<IFabriqueApplicationInstallation> LFabrique = FabriqueInscrite<IFabriqueApplicationInstallation>())
        return LFabrique->CreerApplicationInstallation(LInformation);
      return Creer<TApplicationModeIndisponible>(LInformation, ChoixApplication_RS_ModeInstallation.Texte());
    case TypeModeApplication::Console: break;
  }
  // The constructor receives a vector, so the fixed array is copied into one, in the same order.
  return Creer<TApplicationAdminServeurBrevane>(
    LInformation, nullptr, std::vector<uint16_t>(cPortsInterditsAdminServeur.begin(), cPortsInterditsAdminServeur.end()));
}

bool ModeAvecFenetres(const TApplicationVarne* AApplication)
{
  // The update mode runs the window system's loop but opens no window.
  return dynamic_cast<const TApplicationVarneVcl*>(AApplication) != nullptr &&
    dynamic_cast<const TApplicationAdminServeurPourMaJ*>(AApplication) == nullptr;
}

std::string MessageSansAffichage()
{
  std::string LVariables;
  for (const char* LNom : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* LValeur = std::getenv(LNom);
    if (!LVariables.empty())
      LVariables += ", ";
    // A variable that is set but empty is reported like an absent one; the null test must come
    // first, as getenv returns null for an absent variable. With DISPLAY at ":0" and no
    // WAYLAND_DISPLAY, the list reads "DISPLAY vaut « :0 », WAYLAND_DISPLAY n'est pas définie".
    LVariables += LValeur && *LValeur ? Format(ChoixApplication_RS_VariableAffichage_SS, {LNom, LValeur})
                                      : Format(ChoixApplication_RS_VariableAffichageAbsente_S, {LNom});
  }
  return Format(ChoixApplication_RS_SansAffichage_S, {LVariables});
}
