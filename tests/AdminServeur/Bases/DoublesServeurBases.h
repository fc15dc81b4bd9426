#pragma once
// What the database screens ask of a managed server, played by the tests: the database-file
// service, the file search, the backup settings and the put-into-service adapter, each writing
// down its calls.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdminServeur/Bases/FicheRestaurationBase.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Plateforme/Systeme/Exception.h"

// One file the search answers: its name, the index of its mask, its date, and its card (the
// GetInfosBase answer; Absente: the file is not of the base).
struct TFichierServeurEssai
{
  std::string Nom;
  int32_t Masque = 0;
  double Date = 0;
  std::string Carte;
  bool Absente = false;
};

// Both calls read FFichiers: the list gives names, mask indexes and dates, and the card is then
// looked up by one of those names. A test describes a file once and the two answers agree.
class TRechercheSauvegardesEssai : public TObjetInterfacable, public IServiceRechercheSauvegardeArchivage
{
  VN_CLASSE(TRechercheSauvegardesEssai, TObjetInterfacable, IServiceRechercheSauvegardeArchivage)
public:
  void GetListeBases(const std::vector<std::string>& AMasques, const std::vector<TBooleen>& ASousRepertoires,
                     std::vector<std::string>& ANoms, std::vector<int32_t>& AIndex, std::vector<double>& ADates) override
  {
    // Only the last request is kept: the masks are replaced and the flags cleared, so two searches
    // in a row leave the second one. This is done before FEchecListe can throw.
    FMasques = AMasques;
    FSousRepertoires.clear();
    for (const TBooleen& B : ASousRepertoires)
      FSousRepertoires.push_back(B.Valeur);
    // An unset function tests false and the list goes through. A set one has to throw for the
    // search to fail; if it returns, the files are listed as usual.
    if (FEchecListe)
      FEchecListe();
    // The results are appended, not assigned, so the three lists stay aligned only if the caller
    // passes them with equal lengths, normally empty.
    for (const TFichierServeurEssai& F : FFichiers) {
      ANoms.push_back(F.Nom);
      AIndex.push_back(F.Masque);
      ADates.push_back(F.Date);
    }
  }
  bool GetInfosBase(const std::string& AFichier, const std::string& AFiltre, std::string& ACarte) override
  {
    // Filters pile up over the calls, unlike the masks of the list, so their number is also the
    // number of cards asked for.
    FFiltres.push_back(AFiltre);
    // The hook can throw an exception of its own, such as an abort, before answering; answering
    // true gives the ordinary lost connection instead.
    if (FEchecFichier && FEchecFichier(AFichier))
      throw Exception("Connexion perdue");
    // Names are compared exactly, case included, and the first match wins when two entries share a
    // name. An Absente file still fills ACarte but answers false; an unknown name answers false
    // and leaves ACarte as it was.
    for (const TFichierServeurEssai& F : FFichiers)
      if (F.Nom == AFichier) {
        ACarte = F.Carte;
        return !F.Absente;
      }
    return false;
  }

  std::vector<TFichierServeurEssai> FFichiers;
  std::vector<std::string> FMasques;
  std::vector<bool> FSousRepertoires;
  std::vector<std::string> FFiltres;
  std::function<void()> FEchecListe;
  // Raises an abort or another failure for the files it answers true for.
  std::function<bool(const std::string&)> FEchecFichier;
};

class TInfosFichiersServeurEssai : public TObjetInterfacable, public IServiceInfosFichiersServeur
{
  VN_CLASSE(TInfosFichiersServeurEssai, TObjetInterfacable, IServiceInfosFichiersServeur)
public:
  // Existence is told by the lack of an error: ACptr comes back empty for a name found in
  // FExistants, and holds eTEC_FichierNotExiste otherwise. With FExistants empty, as it is by
  // default, no file exists.
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier&, const std::string& ANom, TypesExisteCptr& ACptr) override
  {
    FVerifies.push_back(ANom);
    ACptr = {};
    bool LExiste = false;
    for (const std::string& E : FExistants)
      LExiste = LExiste || E == ANom;
    if (!LExiste)
      ACptr.Inclure(eTEC_FichierNotExiste);
  }
  void SupprimerFichier(const std::string& ANom) override
  {
    // Noted before the refusal, so FSupprimes lists the deletions asked for, not those that
    // succeeded. FExistants is not touched either way.
    FSupprimes.push_back(ANom);
    if (FRefusSuppression)
      throw Exception("Suppression refusée");
  }
  bool DateHeureDerniereModifFichier(const std::string&, TDateTime&) override { return false; }
  bool TailleFichier(const std::string&, int64_t&) override { return false; }
  std::string NomExecutable() override { return {}; }
  std::string NomCompletBaseEnMemoire() override
  {
    if (FEchecNom)
      throw Exception("Connexion perdue");
    return FBaseEnService;
  }
  bool ChangerDeSnapshotEnService(const std::string&, bool, bool) override { return false; }
  void ChangerBaseServeurEnService(const std::string& A, const std::string& B, const TypesActionAFaireAvant&) override
  {
    // The two names are joined by one space and the actions are left out: "a" and "b" are kept as
    // "a b". FBaseEnService does not change, so the base in service remains the one the test set.
    FMisesEnService.push_back(A + " " + B);
  }
  void CreerEtChargerBaseVideServeurEnService(const std::string&, const TypeParametresGrilleNouvelleBase&) override {}
  std::string CarteIdentiteBaseEnMemoire() override
  {
    if (FEchecCarte)
      throw Exception("Connexion perdue");
    return FCarteBase;
  }
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(const TypeFichiersAnnexesArchives& A) override { return A; }
  void ArchiverManuellement() override {}

  std::string FBaseEnService;
  std::string FCarteBase;
  bool FEchecCarte = false;
  bool FEchecNom = false;
  bool FRefusSuppression = false;
  std::vector<std::string> FExistants;
  std::vector<std::string> FVerifies;
  std::vector<std::string> FSupprimes;
  std::vector<std::string> FMisesEnService;
};

// A server whose settings are read from two fields and whose folders are always fine. Changes are
// accepted and dropped, so a later read still gives what the test stored.
class TArchivageSauvegardeEssai : public TObjetInterfacable, public IAdminGestionArchivageSauvegarde
{
  VN_CLASSE(TArchivageSauvegardeEssai, TObjetInterfacable, IAdminGestionArchivageSauvegarde)
public:
  TypeParametresArchivage GetParametresArchivage() override { return FArchivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return FSauvegarde; }
  int32_t GetIntervalleSauvegardes() override { return 24; }
  std::string VerifierRepertoireArchivage() override { return {}; }
  std::string VerifierRepertoireSauvegarde() override { return {}; }
  bool RepertoireArchivageOK() override { return true; }
  bool RepertoireSauvegardeOK() override { return true; }
  bool BaseChargee() override { return true; }
  bool GetContexteSAVBaseClient() override { return false; }
  void Initialiser(bool) override {}
  void InitialiserArchivage(bool) override {}
  void InitialiserSauvegarde() override {}
  void ModifierParametresArchivage(const TypeParametresArchivage&) override {}
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde&) override {}
  void SauvegarderManuellement() override {}
  void Reserve16() override {}
  void LancerArchivageSpecial() override {}

  TypeParametresArchivage FArchivage;
  TypeParametresSauvegarde FSauvegarde;
};

// The put-into-service adapter: the answers the test sets, the calls written down.
class TExploitationArchiveEssai : public TObjetInterfacable, public IGestionExploitationArchive
{
  VN_CLASSE(TExploitationArchiveEssai, TObjetInterfacable, IGestionExploitationArchive)
public:
  // One bit decides, whatever the others are: 0x06 answers true, 0x03 answers false.
  bool OptionPresente(TypeOptionsExploitationArchive AOptions) override { return (AOptions & 0x04) != 0; }
  bool Operation2() override { return false; }
  bool ChangerBaseEnService(const std::string& AFichier, const std::string& ANom, const TypesActionAFaireAvant& AAvant) override
  {
    // The request is kept with its actions even when FAccepter is false, so a test can check what
    // was asked in a refused change.
    FMisesEnService.push_back({AFichier, ANom, AAvant});
    return FAccepter;
  }
  bool CreerEtChargerBaseVide(const std::string&, const TypeParametresGrilleNouvelleBase&) override { return false; }
  std::string LibelleCompose(uint8_t AGenre, const std::string& ATexte1, const std::string& ATexte2) override
  {
    // The texts are joined without a separator, for genres 3 and 4 only: genre 3 with "Lycee" and
    // ".bvn" gives "Lycee.bvn". Another genre, or an empty first text, gives an empty label.
    return (AGenre == 3 || AGenre == 4) && !ATexte1.empty() ? ATexte1 + ATexte2 : std::string();
  }
  bool ConfirmerArretServeur(const std::string&) override
  {
    ++FConfirmations;
    return FConfirmerArret;
  }
  bool ServeurEnModeExclusif() override { return false; }
  bool Operation8() override { return false; }
  // False unless a test turns it on, unlike the two other answers, which start as acceptances.
  bool Operation9() override { return FSuppressionAutorisee; }

  struct TMiseEnService
  {
    std::string Fichier, Nom;
    TypesActionAFaireAvant Avant;
  };
  std::vector<TMiseEnService> FMisesEnService;
  bool FAccepter = true;
  bool FConfirmerArret = true;
  bool FSuppressionAutorisee = false;
  int FConfirmations = 0;
};

// The save-as chooser: answers FNom (FAnnuler: cancelled), keeps the name it started from.
class TUtilFichierEssai : public TObjetInterfacable, public IASUtilFichier
{
  VN_CLASSE(TUtilFichierEssai, TObjetInterfacable, IASUtilFichier)
public:
  bool ChoisirFichierEnregistrerSous(bool, const std::string& ANomInitial, const std::string& ATitre, std::string& ANom) override
  {
    // The proposed name and the title are kept even if the choice is then cancelled; on a cancel
    // ANom keeps the caller's value.
    FNomsInitiaux.push_back(ANomInitial);
    FTitres.push_back(ATitre);
    if (FAnnuler)
      return false;
    ANom = FNom;
    return true;
  }
  std::string FNom;
  bool FAnnuler = false;
  std::vector<std::string> FNomsInitiaux;
  std::vector<std::string> FTitres;
};

class THebergementEssai : public TObjetInterfacable, public IIndicateurHebergementServeur
{
  VN_CLASSE(THebergementEssai, TObjetInterfacable, IIndicateurHebergementServeur)
public:
  bool EstHebergeParEditeur() override { return FHeberge; }
  bool FHeberge = false;
};

// A server whose base C:\Bases\Lycee.bvn has two backups and one archive, on a clock that stands
// on 3 September 2024 at 8:00 for the life of the object.
struct TServeurBasesEssai
{
  TServeurBasesEssai();
  ~TServeurBasesEssai();
  // Not copyable, because the destructor removes the clock: a copy destroyed first would take it
  // away from the object still in use.
  TServeurBasesEssai(const TServeurBasesEssai&) = delete;
  TServeurBasesEssai& operator=(const TServeurBasesEssai&) = delete;

  // Held by concrete type rather than by interface, so that tests can reach the fields that script
  // and record the calls.
  IPtr<TExploitationArchiveEssai> Exploitation{Creer<TExploitationArchiveEssai>()};
  IPtr<TInfosFichiersServeurEssai> Fichiers{Creer<TInfosFichiersServeurEssai>()};
  IPtr<TRechercheSauvegardesEssai> Recherche{Creer<TRechercheSauvegardesEssai>()};
  IPtr<TArchivageSauvegardeEssai> Archivage{Creer<TArchivageSauvegardeEssai>()};
  IPtr<THebergementEssai> Hebergement{Creer<THebergementEssai>()};
  IPtr<TUtilFichierEssai> UtilFichier{Creer<TUtilFichierEssai>()};

  // Prepares ADialogue over this server.
  void Initialiser(TFicheRestaurationBase* ADialogue, TypeOptionsRestauration AOptions,
                   TypeModeAffichageListeRestauration AMode = MALR_BVKlt,
                   TypeGenreAffichageRestaurationBase AGenre = GARB_SauvegardesEtArchives);
};

// A base's history of three operations: a manual backup by the server, an automatic archive by
// an unknown application, a comment changed from a client.
class THistoriqueEssai : public TObjetInterfacable, public IGestionAProposBaseHlv
{
  VN_CLASSE(THistoriqueEssai, TObjetInterfacable, IGestionAProposBaseHlv)
public:
  std::string GetIdentifiantBase() override { return {}; }
  int32_t GetIdentificateurBase() override { return 0; }
  std::string GetCommentaire(bool& ADroit) override { return {}; }
  TypeVersion GetVersionFichier() override { return {}; }
  TypeProduitVarneth GetProduitFichier() override { return PVN_BREVANE; }
  TypeInfoParametresGrille GetInfoParametresGrille() override
  {
    TypeInfoParametresGrille I;
    I.PremierJourSemaine = "Lundi";
    I.JoursOuvres = "Lundi, Mardi, Mercredi, Vendredi, Samedi";
    I.PlacesParSequence = 2;
    I.SequencesParJour = 10;
    // A day fraction worth one hour. The values agree with one another: two places in an hour make
    // the "0h30" step below.
    I.DureeSequence = 1.0 / 24;
    I.GrillesKltEnCycle = TMG_CycleSansFeries;
    I.NbJoursOuvresParCycle = 10;
    I.StrDureePasHoraire = "0h30";
    return I;
  }
  IPtr<IDroitAdministrationServeur> GetDroitsUtilisateur() override { return nullptr; }
  void ModifierCommentaire(const std::string&) override {}
  std::string GetNomBase(bool) override { return {}; }
  void GetInfosFichier(std::string&, std::string&, TDateTime&) override {}
  int32_t GetNombreOperations() override { return static_cast<int32_t>(FLignes.size()); }
  int32_t GetComplementOperations() override { return 0; }
  bool GetOperationAutomatique(int32_t N) override { return Ligne(N).OperationAutomatique; }
  std::string GetLibelleOperation(int32_t N) override { return Ligne(N).StrLibelle; }
  std::string GetDateOperation(int32_t N) override { return Ligne(N).StrDate; }
  std::string GetApplicationOperation(int32_t N) override { return Ligne(N).StrApplicationInfo; }
  bool GetProduitEtGenreOperation(int32_t N, TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenre) override
  {
    AProduit = Ligne(N).Produit;
    AGenre = Ligne(N).Genre;
    return AProduit != PVN_NONASSIGNE && AGenre != GAI_Indefini;
  }
  const TEventBase& Ligne(int32_t N) const
  {
    // Operations are numbered from 1: with the three lines below, 1 reads the first element and 3
    // the last, while 0 and 4 throw instead of reading outside the list.
    if (N < 1 || N > static_cast<int32_t>(FLignes.size()))
      throw std::out_of_range("opération");
    return FLignes[static_cast<size_t>(N - 1)];
  }
  // Newest first. The second line has an empty application name along with its undefined genre,
  // which is the unknown application case.
  TEventsBase FLignes = {
    {false, "BREVANE Serveur 2024.1", "02/09/2024 17:05", "Sauvegarde manuelle", PVN_BREVANE, GAI_ServeurDonnees},
    {true, "", "01/09/2024 02:00", "Archivage automatique", PVN_BREVANE, GAI_Indefini},
    {false, "BREVANE Client 2024.1", "31/08/2024 09:12", "Modification du commentaire", PVN_BREVANE, GAI_Client},
  };
};
