#include "AdminServeur/Machine/ApplicationInstallation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "Plateforme/Processus/Processus.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Services/ServicesMachine.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The XDG tools are given a little time each; a tool that hangs never holds the installer.
constexpr int CDelaiOutilXdgMs = 30000;

bool EgalSansCasseAscii(const std::string& A, const char* B)
{
  const std::string LB(B);
  return A.size() == LB.size() && std::equal(A.begin(), A.end(), LB.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string NomSansExtension(const std::string& ACheminExe) { return std::filesystem::path(ACheminExe).stem().string(); }

// Letters and digits in lower case, anything else a hyphen.
std::string NomPourFichier(const std::string& ANom)
{
  std::string L;
  for (char c : ANom)
    L += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '-';
  return L;
}

// The CRC of the path in eight lower-case hexadecimal digits, as file names and polkit
// identifiers take it.
std::string EmpreinteChemin(const std::string& ACheminExe)
{
  std::string L = Format("%.8x", {TMethodesMathematique::Crc32_Old(ACheminExe)});
  for (char& c : L)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return L;
}

// A value of the machine's installation key, else its default.
std::string ParametreInstallation(const char* ANom, const char* ADefaut)
{
  TClefRegistre LClef;
  std::string LValeur;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefParametresInstallation, false, LClef) == ERROR_SUCCESS &&
      LClef.LireChaine(ANom, LValeur) == ERROR_SUCCESS && !LValeur.empty())
    return LValeur;
  return ADefaut;
}

// A string of a desktop entry: its escapes (\s \n \t \r \\).
std::string ChaineEntreeBureau(const std::string& ATexte)
{
  std::string L;
  for (char c : ATexte)
    switch (c) {
      case '\\': L += "\\\\"; break;
      case '\n': L += "\\n"; break;
      case '\t': L += "\\t"; break;
      case '\r': L += "\\r"; break;
      default: L += c;
    }
  return L;
}

// The program as the first argument of an Exec key: always quoted, so that blanks and reserved
// characters of the path stay one argument; then the string escapes of the file itself.
std::string ProgrammeExec(const std::string& ACheminExe)
{
  std::string L = "\"";
  for (char c : ACheminExe) {
    if (c == '"' || c == '`' || c == '$' || c == '\\')
      L += '\\';
    if (c == '%')
      L += '%';
    L += c;
  }
  return ChaineEntreeBureau(L + "\"");
}

void Ligne(std::string& ATexte, const std::string& ACle, const std::string& AValeur) { ATexte += ACle + "=" + AValeur + "\n"; }

void EcrireFichierTexte(const std::string& AChemin, const std::string& ATexte)
{
  if (int LErreur = CreerDossiers(std::filesystem::path(AChemin).parent_path().string(), 0755))
    LeverErreurSysteme("mkdir", LErreur);
  EcrireFichierAtomique(AChemin, ATexte, 0644);
}

void EffacerFichier(const std::string& AChemin)
{
  if (::unlink(AChemin.c_str()) != 0 && errno != ENOENT)
    LeverErreurSysteme("unlink", errno);
}

// Runs an XDG tool on a folder when the machine has it; its failure is the tool's business.
void MettreAJourBase(const char* AOutil, const std::string& ADossier)
{
  const std::string LOutil = CheminProgramme(AOutil);
  if (LOutil.empty() || !std::filesystem::is_directory(ADossier))
    return;
  uint32_t LCode = 0;
  (void)LancerEtAttendreFinProcessus(LOutil, {ADossier}, "", "", true, SW_HIDE, false, LCode, nullptr, CDelaiOutilXdgMs);
}
}  // namespace

// ---- Names and texts --------------------------------------------------------------------------

std::string NomRegleParefeu(const std::string& ACheminExe, TypeGenreApplicationVarne AGenre)
{
  if (AGenre == GAI_ServeurHttp)
    return NomSansExtension(ACheminExe) + " (http.sys)";
  return Format("%s (%x)", {NomSansExtension(ACheminExe), TMethodesMathematique::Crc32_Old(ACheminExe)});
}

std::string NomSourceJournalInstallation(const std::string& ACheminExe, const std::string& ANomVersion)
{
  return NomSansExtension(ACheminExe) + " " + ANomVersion;
}

std::string NomFichiersInstallation(const std::string& ACheminExe)
{
  // One set of files per copy of the program: the path tells the copies apart.
  return "varneth-" + NomPourFichier(NomSansExtension(ACheminExe)) + "-" + EmpreinteChemin(ACheminExe);
}

std::string TypeMimeAssociation(const Type_AssociationExtension& AAssociation)
{
  std::string LType = "application/x-";
  for (char c : AAssociation.Nom)
    LType += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-'
      ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
      : '-';
  return LType;
}

std::string TexteEntreeBureau(const std::string& ACheminExe, const std::string& ANom, const std::string& ADescription)
{
  std::string L = "[Desktop Entry]\n";
  Ligne(L, "Type", "Application");
  Ligne(L, "Version", "1.5");
  Ligne(L, "Name", ChaineEntreeBureau(ANom));
  Ligne(L, "Comment", ChaineEntreeBureau(ADescription));
  Ligne(L, "Exec", ProgrammeExec(ACheminExe));
  Ligne(L, "TryExec", ChaineEntreeBureau(ACheminExe));
  Ligne(L, "Terminal", "false");
  Ligne(L, "Categories", "System;Settings;");
  return L;
}

std::string TexteEntreeBureauAssociation(const std::string& ACheminExe, const std::string& ANom,
                                         const Type_AssociationExtension& AAssociation)
{
  std::string L = "[Desktop Entry]\n";
  Ligne(L, "Type", "Application");
  Ligne(L, "Version", "1.5");
  Ligne(L, "Name", ChaineEntreeBureau(ANom));
  Ligne(L, "Comment", ChaineEntreeBureau(AAssociation.Description));
  std::string LExec = ProgrammeExec(ACheminExe);
  if (!AAssociation.CLIArg.empty())
    LExec += " -" + ChaineEntreeBureau(AAssociation.CLIArg);
  Ligne(L, "Exec", LExec + " %f");
  Ligne(L, "TryExec", ChaineEntreeBureau(ACheminExe));
  Ligne(L, "Terminal", "false");
  // Offered to open the type, not listed among the programs.
  Ligne(L, "NoDisplay", "true");
  Ligne(L, "MimeType", TypeMimeAssociation(AAssociation) + ";");
  return L;
}

std::string TextePaquetMime(const std::vector<Type_AssociationExtension>& AAssociations)
{
  std::string L = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const Type_AssociationExtension& A : AAssociations) {
    L += "  <mime-type type=\"" + EchapperXml(TypeMimeAssociation(A), true) + "\">\n";
    L += "    <comment>" + EchapperXml(A.Description, false) + "</comment>\n";
    L += "    <glob pattern=\"*" + EchapperXml(A.Extension, true) + "\"/>\n";
    L += "  </mime-type>\n";
  }
  return L + "</mime-info>\n";
}

std::string IdentifiantActionPolkit(const std::string& ACheminExe)
{
  return "com.varneth.configuration-machine.x" + EmpreinteChemin(ACheminExe);
}

std::string TexteActionPolkit(const std::string& ACheminExe, const std::string& ANom)
{
  // Only this program, and a user who proves he administers the machine; the elevated copy
  // keeps the user's display so that its screen opens.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE policyconfig PUBLIC \"-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd\">\n"
         "<policyconfig>\n"
         "  <vendor>Varneth</vendor>\n"
         "  <action id=\"" +
    IdentifiantActionPolkit(ACheminExe) +
    "\">\n"
    "    <description>" +
    EchapperXml(Format(ApplicationInstallation_RS_DescriptionPolkit_S, {ANom}), false) +
    "</description>\n"
    "    <message>" +
    EchapperXml(Format(ApplicationInstallation_RS_MessagePolkit_S, {ANom}), false) +
    "</message>\n"
    "    <defaults>\n"
    "      <allow_any>auth_admin</allow_any>\n"
    "      <allow_inactive>auth_admin</allow_inactive>\n"
    "      <allow_active>auth_admin_keep</allow_active>\n"
    "    </defaults>\n"
    "    <annotate key=\"org.freedesktop.policykit.exec.path\">" +
    EchapperXml(ACheminExe, false) +
    "</annotate>\n"
    "    <annotate key=\"org.freedesktop.policykit.exec.allow_gui\">true</annotate>\n"
    "  </action>\n"
    "</policyconfig>\n";
}

// ---- TApplicationInstallation -----------------------------------------------------------------

TApplicationInstallation::TApplicationInstallation(const IPtr<IInformationApplication>& AInformationApplication)
    : TApplicationVarneConsole(AInformationApplication, nullptr, false), FCheminVersCetExe(CheminProgrammeCourant())
{}

bool TApplicationInstallation::GereCePremierParametre(const std::string& AParametre)
{
  return EgalSansCasseAscii(AParametre, "install") || EgalSansCasseAscii(AParametre, "uninstall");
}

void TApplicationInstallation::Initialiser()
{
  TApplicationVarneConsole::Initialiser();
  const std::string LPremier = TLigneDeCommande::ParamStr(1);
  if (!GereCePremierParametre(LPremier))
    throw Exception(ApplicationInstallation_RS_ParametreNonGere.Texte() + LPremier);
  FType = EgalSansCasseAscii(LPremier, "install") ? OI_Installation : OI_Desinstallation;
  if (TLigneDeCommande::ParametrePresent("-serveur"))
    FTypeInstallation = GI_Serveur;
  else if (TLigneDeCommande::ParametrePresent("-admin"))
    FTypeInstallation = GI_Admin;
  if (TLigneDeCommande::ParametrePresent("-lang")) {
    std::string LValeur;
    (void)TLigneDeCommande::ValeurParam("-lang", LValeur);
    const int32_t LLangue = StrToInt(LValeur);
    if (LLangue < 0 || LLangue > 0xFFFF)
      throw EConvertError(Format(ApplicationInstallation_RS_LangueIncorrecte_S, {LValeur}));
    FLanguage = static_cast<uint16_t>(LLangue);
  }
  FInstallService = TLigneDeCommande::ParametrePresent("-service");
}

void TApplicationInstallation::Executer()
{
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>();
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>();
  if (FType == OI_Installation)
    Installer(LDossiers, LInformation);
  else
    Desinstaller(LDossiers, LInformation);
}

void TApplicationInstallation::EtapeFacultative(const std::string& ANom, const std::function<void()>& AEtape)
{
  try {
    AEtape();
  } catch (const std::exception& E) {
    EcrireLigne(Format(ApplicationInstallation_RS_EtapeIgnoree_SS, {ANom, E.what()}));
  }
}

void TApplicationInstallation::PreparerDossierCommun(const IPtr<IDossierSpecial>& ADossierSpecial)
{
  const std::string LDossier = ADossierSpecial->Dossier(bdsDonneesCommunes, NDS_Societe, 0, "");
  auto LEchec = [&](const std::string& ARaison) {
    throw Exception(Format(ApplicationInstallation_RS_DossierCommunImpossible_SS, {LDossier, ARaison}));
  };
  if (int LErreur = CreerDossiers(LDossier, 0755))
    LEchec(std::strerror(LErreur));
  // Every user may write there, each keeping his own files: what a service reads stays its own.
  if (uint32_t LCode = AccorderControleTotalUtilisateurs(LDossier, false))
    LEchec(Format("code %d", {static_cast<int>(LCode)}));
  if (int LErreur = EssayerEcrireFichierAtomique(LDossier + NomFichierMarqueurInstallation, std::string_view(), 0644))
    LEchec(std::strerror(LErreur));
}

void TApplicationInstallation::EcrireFichiersBureau(const IPtr<IInformationApplication>& AInformation)
{
  const std::string LPrefixe = ParametreInstallation(NomValeurPrefixeDonneesPartagees, PrefixeDonneesPartageesParDefaut);
  const std::string LBase = NomFichiersInstallation(FCheminVersCetExe);
  const std::string LNom = AInformation->GetNomComplet();
  EcrireFichierTexte(LPrefixe + "/applications/" + LBase + ".desktop",
                     TexteEntreeBureau(FCheminVersCetExe, LNom, AInformation->GetNomAffichage()));
  const std::vector<Type_AssociationExtension> LAssociations = GetAssociationsExtensions(FLanguage);
  for (const Type_AssociationExtension& A : LAssociations)
    EcrireFichierTexte(LPrefixe + "/applications/" + LBase + "-" + NomPourFichier(A.Nom) + ".desktop",
                       TexteEntreeBureauAssociation(FCheminVersCetExe, LNom, A));
  if (!LAssociations.empty()) {
    EcrireFichierTexte(LPrefixe + "/mime/packages/" + LBase + ".xml", TextePaquetMime(LAssociations));
    MettreAJourBase("update-mime-database", LPrefixe + "/mime");
  }
  MettreAJourBase("update-desktop-database", LPrefixe + "/applications");
}

void TApplicationInstallation::EffacerFichiersBureau()
{
  const std::string LPrefixe = ParametreInstallation(NomValeurPrefixeDonneesPartagees, PrefixeDonneesPartageesParDefaut);
  const std::string LBase = NomFichiersInstallation(FCheminVersCetExe);
  // The entries of every file type this copy ever had, not only of today's list.
  std::error_code e;
  for (const auto& LEntree : std::filesystem::directory_iterator(LPrefixe + "/applications", e)) {
    const std::string LFichier = LEntree.path().filename().string();
    if (LFichier == LBase + ".desktop" || (LFichier.rfind(LBase + "-", 0) == 0 && LEntree.path().extension() == ".desktop"))
      EffacerFichier(LEntree.path().string());
  }
  const std::string LPaquet = LPrefixe + "/mime/packages/" + LBase + ".xml";
  if (std::filesystem::exists(LPaquet, e)) {
    EffacerFichier(LPaquet);
    MettreAJourBase("update-mime-database", LPrefixe + "/mime");
  }
  MettreAJourBase("update-desktop-database", LPrefixe + "/applications");
}

// ---- The back end of the machine's services ------------------------------------------------

std::string EnregistrerGenreServicesMachine(const TypeSituationServicesMachine& ASituation)
{
  std::string LRaison;
  std::error_code e;
  if (GenreServicesMachine() == CGenreServicesSystemd)
    LRaison = ApplicationInstallation_RS_RaisonDejaSystemd.Texte();
  else if (!ASituation.Administrateur)
    LRaison = ApplicationInstallation_RS_RaisonSansAdministrateur.Texte();
  else if (!std::filesystem::is_directory(ASituation.DossierSystemdActif, e))
    LRaison = ApplicationInstallation_RS_RaisonSansSystemd.Texte();
  else if (ASituation.ServicesDansLaTable)
    LRaison = ApplicationInstallation_RS_RaisonTableOccupee.Texte();
  if (!LRaison.empty())
    return Format(ApplicationInstallation_RS_GenreServicesInchange_S, {LRaison});
  TClefRegistre LClef;
  int32_t LCode = TClefRegistre::Creer(HKEY_LOCAL_MACHINE, CClefServicesMachine, LClef);
  // The mark first: a choice found without it is never taken back by this step.
  if (LCode == ERROR_SUCCESS)
    LCode = LClef.EcrireEntier32(NomValeurGenreServicesParInstallation, 1);
  if (LCode == ERROR_SUCCESS)
    LCode = LClef.EcrireChaine(CValeurGenreServicesMachine, std::string(CGenreServicesSystemd));
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(MessageErreurRegistre(LCode));
  return ApplicationInstallation_RS_GenreServicesSystemd.Texte();
}

std::string RetirerGenreServicesMachine(bool AServicesRestants)
{
  TClefRegistre LClef;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, CClefServicesMachine, true, LClef) != ERROR_SUCCESS)
    return {};
  uint32_t LMarque = 0;
  std::string LGenre;
  if (LClef.LireEntier32(NomValeurGenreServicesParInstallation, LMarque) != ERROR_SUCCESS || LMarque != 1 ||
      LClef.LireChaine(CValeurGenreServicesMachine, LGenre) != ERROR_SUCCESS || LGenre != CGenreServicesSystemd)
    return {};
  if (AServicesRestants)
    return ApplicationInstallation_RS_GenreServicesConserve.Texte();
  int32_t LCode = LClef.SupprimerValeur(CValeurGenreServicesMachine);
  if (LCode == ERROR_SUCCESS)
    LCode = LClef.SupprimerValeur(NomValeurGenreServicesParInstallation);
  if (LCode != ERROR_SUCCESS)
    throw ERegistryException(MessageErreurRegistre(LCode));
  return {};
}

void TApplicationInstallation::Installer(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation)
{
  if (FTypeInstallation != GI_Serveur)
    PreparerDossierCommun(ADossierSpecial);
  if (FTypeInstallation != GI_Admin)
    EcrireLigne(Format(ApplicationInstallation_RS_PareFeu_S, {NomRegleParefeu(FCheminVersCetExe, AInformation->GetGenre())}));
  if (FLanguage != 0)
    EtapeFacultative(ApplicationInstallation_RS_EtapeLangue.Texte(), [&] {
      EnregistrerLangueExecutable(true, FCheminVersCetExe, FLanguage);
      EffacerLangueExecutable(false, FCheminVersCetExe);
    });
  EtapeFacultative(ApplicationInstallation_RS_EtapeJournal.Texte(), [&] {
    TClefRegistre LClef;
    const std::string LChemin =
      ClefSourcesJournalEvenements + NomSourceJournalInstallation(FCheminVersCetExe, AInformation->GetMillesime());
    int32_t LCode = TClefRegistre::Creer(HKEY_LOCAL_MACHINE, LChemin, LClef);
    if (LCode == ERROR_SUCCESS)
      LCode = LClef.EcrireChaine("EventMessageFile", FCheminVersCetExe);
    if (LCode == ERROR_SUCCESS)
      LCode = LClef.EcrireEntier32("TypesSupported", 7);
    if (LCode != ERROR_SUCCESS)
      throw ERegistryException(MessageErreurRegistre(LCode));
  });
  ApresInstallation(ADossierSpecial, AInformation, FTypeInstallation);
  EtapeFacultative(ApplicationInstallation_RS_EtapeBureau.Texte(), [&] { EcrireFichiersBureau(AInformation); });
  EtapeFacultative(ApplicationInstallation_RS_EtapePolkit.Texte(), [&] {
    const std::string LDossier = ParametreInstallation(NomValeurDossierActionsPolkit, DossierActionsPolkitParDefaut);
    EcrireFichierTexte(LDossier + "/" + IdentifiantActionPolkit(FCheminVersCetExe) + ".policy",
                       TexteActionPolkit(FCheminVersCetExe, AInformation->GetNomComplet()));
  });
  if (FTypeInstallation == GI_Serveur)
    EtapeFacultative(ApplicationInstallation_RS_EtapeGenreServices.Texte(), [&] {
      std::vector<TypeEntreeService> LTable;
      TServicesMachineFichier LFichier(true);
      const bool LOccupee = LFichier.Enumerer(LTable) != CServicesSucces || !LTable.empty();
      EcrireLigne(EnregistrerGenreServicesMachine(
        {::geteuid() == 0, ParametreInstallation(NomValeurDossierSystemdActif, DossierSystemdActifParDefaut), LOccupee}));
    });
  if (FInstallService)
    InstallerService(ADossierSpecial, AInformation, FTypeInstallation);
}

void TApplicationInstallation::Desinstaller(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation)
{
  EtapeFacultative(ApplicationInstallation_RS_EtapeLangue.Texte(), [&] {
    EffacerLangueExecutable(true, FCheminVersCetExe);
    EffacerLangueExecutable(false, FCheminVersCetExe);
    if (FTypeInstallation != GI_Serveur) {
      PurgerLanguesExecutables(true);
      PurgerLanguesExecutables(false);
    }
  });
  EtapeFacultative(ApplicationInstallation_RS_EtapeJournal.Texte(), [&] {
    const int32_t LCode = TClefRegistre::Supprimer(
      HKEY_LOCAL_MACHINE, ClefSourcesJournalEvenements + NomSourceJournalInstallation(FCheminVersCetExe, AInformation->GetMillesime()));
    if (LCode != ERROR_SUCCESS && LCode != ERROR_FILE_NOT_FOUND)
      throw ERegistryException(MessageErreurRegistre(LCode));
  });
  ApresDesinstallation(ADossierSpecial, AInformation, FTypeInstallation);
  if (FTypeInstallation == GI_Serveur)
    EtapeFacultative(ApplicationInstallation_RS_EtapeGenreServices.Texte(), [&] {
      std::vector<TypeEntreeService> LServices;
      const bool LRestants = ServicesMachine()->Enumerer(LServices) != CServicesSucces || !LServices.empty();
      if (const std::string LLigne = RetirerGenreServicesMachine(LRestants); !LLigne.empty())
        EcrireLigne(LLigne);
    });
  EtapeFacultative(ApplicationInstallation_RS_EtapeBureau.Texte(), [&] { EffacerFichiersBureau(); });
  EtapeFacultative(ApplicationInstallation_RS_EtapePolkit.Texte(), [&] {
    EffacerFichier(ParametreInstallation(NomValeurDossierActionsPolkit, DossierActionsPolkitParDefaut) + "/" +
                   IdentifiantActionPolkit(FCheminVersCetExe) + ".policy");
  });
}

void TApplicationInstallation::ApresInstallation(const IPtr<IDossierSpecial>&, const IPtr<IInformationApplication>&, TypeGenreInstallation)
{}

void TApplicationInstallation::ApresDesinstallation(const IPtr<IDossierSpecial>&, const IPtr<IInformationApplication>&,
                                                    TypeGenreInstallation)
{}

void TApplicationInstallation::InstallerService(const IPtr<IDossierSpecial>&, const IPtr<IInformationApplication>&, TypeGenreInstallation)
{
  throw Exception(ApplicationInstallation_RS_ServiceNonSupporte.Texte());
}

std::vector<Type_AssociationExtension> TApplicationInstallation::GetAssociationsExtensions(uint16_t) { return FAssociationsExtensions; }

void TApplicationInstallation::EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage)
{
  TApplicationVarneConsole::EchecInitialisation(AClasseException, AMessage);
  DefinirCodeSortieApplication(cCodeSortieInstallationParametres);
}

void TApplicationInstallation::EchecExecution(const TClasse* AClasseException, const std::string& AMessage)
{
  TApplicationVarneConsole::EchecExecution(AClasseException, AMessage);
  DefinirCodeSortieApplication(cCodeSortieInstallationEchec);
}

void TApplicationInstallation::EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage)
{
  TApplicationVarneConsole::EchecFinalisation(AClasseException, AMessage);
  DefinirCodeSortieApplication(cCodeSortieInstallationEchec);
}
