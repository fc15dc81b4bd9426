#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"

#include <charconv>
#include <cstdlib>

#include "CommunProduits/Communication/SignalementServeursLocaux.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
bool LirePort(std::string_view ATexte, uint16_t& APort)
{
  unsigned LValeur = 0;
  auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), LValeur);
  if (LErreur != std::errc() || LFin != ATexte.data() + ATexte.size() || LValeur == 0 || LValeur > 65535)
    return false;
  APort = static_cast<uint16_t>(LValeur);
  return true;
}

bool LireDuree(std::string_view ATexte, int32_t& ADuree)
{
  auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), ADuree);
  return LErreur == std::errc() && LFin == ATexte.data() + ATexte.size() && ADuree >= 0;
}
}  // namespace

std::string DossierServeurDemoParDefaut() { return DossierDonneesUtilisateur() + "/Varneth/ServeurDemo"; }

std::string TubeDeclarationConsoleParDefaut(const TypeVersion& AVersionConsole)
{
  // The console's identity as its program entry builds it: the product, the production
  // environment and the first country when no distribution file says otherwise.
  return Format("%s\\%s",
                {NomTubeSignalementServeurs(CodeProduit(PVN_BREVANE), TexteEnvironnement(ED_Production), CodePays(FRANCE), AVersionConsole),
                 "Declaration"});
}

std::string TexteAideServeurDemo()
{
  return "Utilisation : ServeurDemo [options]\n"
         "Serveur de données de démonstration : il répond à la console d'administration comme un serveur\n"
         "du produit, avec un état gardé dans le document ServeurDemo.json de son dossier de données.\n"
         "Au premier démarrage, il crée une base et quelques utilisateurs connectés de démonstration ;\n"
         "la première console qui s'y connecte crée le superadministrateur.\n"
         "\n"
         "Options :\n"
         "  --dossier DOSSIER   dossier de données (par défaut : " +
    DossierServeurDemoParDefaut() +
    ")\n"
    "  --port-tcp PORT     port TCP d'écoute de la console, gardé dans les paramètres\n"
    "  --port-udp PORT     port UDP de la découverte des serveurs, gardé dans les paramètres\n"
    "  --nom NOM           nom du serveur, gardé dans les paramètres\n"
    "  --tube NOM          socket locale tenant lieu du tube du serveur local (sous le dossier\n"
    "                      d'exécution, par exemple Varneth/ServeurDemo), gardée dans les paramètres\n"
    "  --signalement TUBE  tube de déclaration de la console à prévenir du démarrage\n"
    "                      (par défaut : celui de la console construite avec ce serveur)\n"
    "  --attente-utilisateurs MS\n"
    "                      la base des utilisateurs se dit en attente pendant MS millisecondes\n"
    "                      après le démarrage (par défaut : 0)\n"
    "  --periode-planification MS\n"
    "                      les sauvegardes automatiques et l'archivage quotidien ont lieu toutes\n"
    "                      les MS millisecondes (par défaut : selon leurs paramètres)\n"
    "  --hebergement       mode de déverrouillage spécial hébergement : une console de l'hébergeur\n"
    "                      peut demander la connexion sans mot de passe\n"
    "  -h, --help, --aide  affiche cette aide\n"
    "\n"
    "Fichiers du dossier de données : ServeurDemo.json (l'état), Journal/ (le journal des opérations),\n"
    "Bases/, Sauvegardes/, Archives/, Options/, et Pannes.json (les pannes à simuler, relu à chaque\n"
    "modification ; voir la documentation de l'architecture).\n"
    "Clés : la clé de communication partagée et la clé d'échange automatique sont celles de la machine\n"
    "(fichiers cle-communication-partagee et cle-echange-automatique), sauf si l'environnement donne\n"
    "SERVEURDEMO_CLE_COMMUNICATION ou SERVEURDEMO_CLE_ECHANGE_AUTOMATIQUE (64 chiffres hexadécimaux).\n";
}

TResultatLecture<TOptionsServeurDemo> LireOptionsServeurDemo(int AArgc, const char* const* AArgv)
{
  using TResultat = TResultatLecture<TOptionsServeurDemo>;
  TOptionsServeurDemo LOptions;
  LOptions.Dossier = DossierServeurDemoParDefaut();
  for (int i = 1; i < AArgc; ++i) {
    std::string_view LOption = AArgv[i];
    if (LOption == "-h" || LOption == "--help" || LOption == "--aide") {
      LOptions.Aide = true;
      continue;
    }
    if (LOption == "--hebergement") {
      LOptions.Hebergement = true;
      continue;
    }
    if (LOption != "--dossier" && LOption != "--port-tcp" && LOption != "--port-udp" && LOption != "--nom" && LOption != "--tube" &&
        LOption != "--signalement" && LOption != "--attente-utilisateurs" && LOption != "--periode-planification")
      return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_OptionInconnue_S, {std::string(LOption)}));
    if (i + 1 >= AArgc)
      return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_ValeurAttendue_S, {std::string(LOption)}));
    std::string_view LValeur = AArgv[++i];
    if (LOption == "--dossier") {
      if (LValeur.empty())
        return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_DossierVide.Texte()));
      LOptions.Dossier = LValeur;
    } else if (LOption == "--attente-utilisateurs" || LOption == "--periode-planification") {
      if (!LireDuree(LValeur, LOption == "--attente-utilisateurs" ? LOptions.AttenteUtilisateursMs : LOptions.PeriodePlanificationMs))
        return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_DureeInvalide_S, {std::string(LValeur)}));
    } else if (LOption == "--nom") {
      LOptions.Nom = std::string(LValeur);
    } else if (LOption == "--tube" || LOption == "--signalement") {
      if (LValeur.empty())
        return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_TubeAttendu_S, {std::string(LOption)}));
      if (LOption == "--tube")
        LOptions.Tube = std::string(LValeur);
      else
        LOptions.Signalement = LValeur;
    } else {
      uint16_t LPort = 0;
      if (!LirePort(LValeur, LPort))
        return TResultat::Echec(EOptionsServeurDemo(OptionsServeurDemo_RS_PortInvalide_S, {std::string(LValeur)}));
      (LOption == "--port-tcp" ? LOptions.PortTCP : LOptions.PortUDP) = LPort;
    }
  }
  return LOptions;
}

bool AppliquerOptionsServeurDemo(const TOptionsServeurDemo& AOptions, TEtatServeurDemo& AEtat)
{
  if (!AOptions.PortTCP && !AOptions.PortUDP && !AOptions.Nom && !AOptions.Tube)
    return false;
  if (AOptions.PortTCP)
    AEtat.Communication.PortTCP = *AOptions.PortTCP;
  if (AOptions.PortUDP)
    AEtat.Communication.PortUDP = *AOptions.PortUDP;
  if (AOptions.Nom)
    AEtat.NomServeur = *AOptions.Nom;
  if (AOptions.Tube)
    AEtat.TubeLocal = *AOptions.Tube;
  return true;
}

void AppliquerOptionsExecutionServeurDemo(const TOptionsServeurDemo& AOptions, TServeurDemo& AServeur)
{
  AServeur.DefinirAttenteUtilisateurs(AOptions.AttenteUtilisateursMs);
  AServeur.Hebergement = AOptions.Hebergement;
}
