// The base in service of the demonstration server and its hosting files: the services in the
// same process, then the console's calls over TCP.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"
#include "Simulateurs/ServeurDemo/HebergementServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConfigurationUtilisateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"

namespace
{
namespace fs = std::filesystem;

// ANom must be relative, because joining an absolute path would replace the folder. With "/tmp/d"
// and "x.bvn" it gives "/tmp/d/Bases/x.bvn", the full spelling that the tests compare, character
// for character, with the names the server reports.
std::string Bases(const std::string& ADossier, const std::string& ANom) { return (fs::path(ADossier) / "Bases" / ANom).string(); }

// What the console's database commands see of the server.
struct TVueBases
{
  TypeInfosBaseChargee Infos;
  TypeInfosDernieresBasesOuvertesAS Dernieres;
};
// Makes a new GetInfos call and returns what it filled in. The result is a snapshot, so callers
// take another view after each command instead of reading an old one again.
TVueBases Vue(IServiceASFichierBase& AService)
{
  TVueBases L;
  AService.GetInfos(L.Infos, L.Dernieres);
  return L;
}

// The class, title and message of the remote file refusal that AAppel raises.
std::string RefusDe(const std::function<void()>& AAppel)
{
  // The handler that knows the title stands before the general one. In the other order the general
  // one would catch these refusals too and the title would be lost from the text.
  try {
    AAppel();
  } catch (const EExceptionGestionFichierADistance& E) {
    // ClassName gives the class actually raised, so a refusal of a derived class keeps its own
    // name: the read-only case below expects EExceptionGFADDemandeEnregistrerSous from this same
    // handler. An untitled refusal shows as "[]".
    return std::string(E.ClassName()) + " [" + E.Titre() + "]: " + E.Message;
  } catch (const Exception& E) {
    return std::string(E.ClassName()) + ": " + E.Message;
  }
  // A text rather than a failure: an equality check then prints it beside the expected refusal,
  // and a caller that only wants some exception compares against it with EXPECT_NE.
  return "aucune exception";
}

// The whole chain of the console's file commands, the same in the process and over TCP.
void ParcourirCommandesBase(IServiceASFichierBase& AFichier, IServiceASFichierBaseHalvec& AHalvec, const std::string& ADossier)
{
  // The demonstration base exists from the first start.
  TVueBases L = Vue(AFichier);
  // A failed ASSERT leaves only this function, not the test that called it. Callers therefore wrap
  // the call in ASSERT_NO_FATAL_FAILURE so that they stop as well.
  ASSERT_TRUE(L.Infos.BaseChargee);
  const std::string LDemo = L.Infos.NomFichier;
  EXPECT_EQ(LDemo, Bases(ADossier, "Demonstration.vnb"));
  EXPECT_EQ(L.Infos.Version.EnChaine(), "2024.1.0");
  EXPECT_EQ(AHalvec.GetNomEtablissement(), "Démonstration");
  // The same count is asked again once the base has gone through an archive and back, which shows
  // that the contents followed and not just the file name.
  EXPECT_EQ(AHalvec.GetDonneesQuantitativesBaseHlv()[DQ_Eleves], 812);

  // Save as: the copy is in service and first of the recent bases.
  AFichier.EnregistrerBaseSous("Lycee 2024.bvn");
  L = Vue(AFichier);
  EXPECT_EQ(L.Infos.NomFichier, Bases(ADossier, "Lycee 2024.bvn"));
  // Exactly one entry is expected: the demonstration base was in service until now, yet it does
  // not figure among the recent ones.
  EXPECT_EQ(L.Dernieres.DernieresBasesOuvertes, (std::vector<std::string>{Bases(ADossier, "Lycee 2024.bvn")}));
  EXPECT_EQ(L.Dernieres.MaxBasesOuvertesMemorisees, 10);

  // A copy is the file's bytes, a base of this server.
  const std::vector<uint8_t> LCopie = AFichier.CreerCopieDeLaBase();
  // The view borrows the bytes of LCopie, which must outlive the read. Its length is passed
  // explicitly, so a zero byte inside the base does not cut it short.
  EXPECT_EQ(LireBaseDemo(std::string_view(reinterpret_cast<const char*>(LCopie.data()), LCopie.size()), "copie").NomEtablissement,
            "Démonstration");

  // The comment is written into the base at once.
  AHalvec.ModifierCommentaireBase("Base de l'année");
  std::string LCommentaire, LTaille, LDate;
  TypeVersion LVersion;
  // This value, the zero date and the false right below differ from what is expected after the
  // call, so the checks pass only if GetInfosAProposBase really fills its output parameters.
  TypeProduitVarneth LProduit = PVN_NONASSIGNE;
  TDateTime LDateModif = 0;
  TEventsBase LEvenements;
  bool LDroit = false;
  TypeInfoParametresGrille LGrille;
  AHalvec.GetInfosAProposBase(LCommentaire, LVersion, LProduit, LTaille, LDate, LDateModif, LEvenements, LDroit, LGrille);
  EXPECT_EQ(LCommentaire, "Base de l'année");
  EXPECT_EQ(LProduit, PVN_BREVANE);
  EXPECT_TRUE(LDroit);
  EXPECT_EQ(LGrille.JoursOuvres, "Lundi, Mardi, Mercredi, Jeudi, Vendredi");
  EXPECT_EQ(LGrille.StrDureePasHoraire, "30 min");
  EXPECT_GT(LDateModif, 0);
  ASSERT_FALSE(LEvenements.empty());
  EXPECT_EQ(LEvenements.front().StrLibelle, "Création de la base");

  // An archive of the base, then its recovery under another name, opened next.
  AHalvec.FabriquerArchiveBaseLocale("Lycee(bvn).zip", TypeFichiersAnnexesArchives{FAA_JournalEvt});
  EXPECT_TRUE(AHalvec.DecompacterArchiveBase("Lycee(bvn).zip", "Lycee_Archive.bvn", ".bvn"));
  // The content is deliberately not a base: after the refused recovery, finding these five bytes
  // again proves that nothing was written over the file.
  std::ofstream(Bases(ADossier, "Protege.bvn")) << "garde";
  ASSERT_EQ(chmod(Bases(ADossier, "Protege.bvn").c_str(), 0400), 0);
  EXPECT_EQ(RefusDe([&] { AHalvec.DecompacterArchiveBase("Lycee(bvn).zip", "Protege.bvn", ".bvn"); }),
            "EExceptionGestionFichierADistance [Enregistrement impossible]: Le fichier « Protege.bvn » est en lecture seule : il ne peut "
            "pas être modifié.");
  EXPECT_EQ(LireFichierBaseDemo(Bases(ADossier, "Protege.bvn")), (std::vector<uint8_t>{'g', 'a', 'r', 'd', 'e'}));
  // Closing comes first so that the next call meets a server with no base in service. That refusal
  // has an empty title, unlike those about opening or saving.
  AFichier.FermerBase();
  EXPECT_FALSE(Vue(AFichier).Infos.BaseChargee);
  EXPECT_EQ(RefusDe([&] { AHalvec.GetDonneesQuantitativesBaseHlv(); }),
            "EExceptionGestionFichierADistance []: Aucune base n'est en service sur le serveur.");
  // A marker that the call has to replace: finding an empty string afterwards means the server
  // cleared the traces, not that the variable was left untouched.
  std::string LTraces = "?";
  AFichier.ChargerBase("Lycee_Archive.bvn", "", false, false, LTraces);
  EXPECT_EQ(LTraces, "");
  L = Vue(AFichier);
  EXPECT_EQ(L.Infos.NomFichier, Bases(ADossier, "Lycee_Archive.bvn"));
  EXPECT_EQ(AHalvec.GetDonneesQuantitativesBaseHlv()[DQ_Eleves], 812);
  // Most recent first: opening the recovered base puts it at the head and moves "Lycee 2024.bvn"
  // to second place.
  EXPECT_EQ(L.Dernieres.DernieresBasesOuvertes,
            (std::vector<std::string>{Bases(ADossier, "Lycee_Archive.bvn"), Bases(ADossier, "Lycee 2024.bvn")}));

  // A secured archive, deciphered into a zip, recovered as well.
  AHalvec.FabriquerArchiveBaseLocale("Lycee(bvn).archs", {});
  // Only the extension of the requested name asks for a secured archive: ".archs" gives one here,
  // while the ".zip" made earlier is refused further down by DechiffrerArchiveBase as not being
  // secured.
  EXPECT_TRUE(EstArchiveSecuriseeDemo(LireFichierBaseDemo(Bases(ADossier, "Lycee(bvn).archs"))));
  AFichier.DechiffrerArchiveBase("Lycee(bvn).archs", "Lycee-dechiffree.zip");
  EXPECT_TRUE(AHalvec.DecompacterArchiveBase("Lycee-dechiffree.zip", "Lycee_Dechiffree.bvn", ".bvn"));
  // Recovery also takes the secured archive directly, without the deciphered zip in between. The
  // comment read from this result was set before archiving, so it shows that the contents came
  // through.
  EXPECT_TRUE(AHalvec.DecompacterArchiveBase("Lycee(bvn).archs", "Lycee_Securisee.bvn", ".bvn"));
  EXPECT_EQ(ChargerBaseDemo(Bases(ADossier, "Lycee_Securisee.bvn")).Commentaire, "Base de l'année");
  EXPECT_EQ(RefusDe([&] { AFichier.DechiffrerArchiveBase("Lycee(bvn).zip", "x.zip"); }),
            "EExceptionGestionFichierADistance [Ouverture impossible]: Le fichier « Lycee(bvn).zip » n'est pas une archive sécurisée de ce "
            "serveur.");

  // A new empty base, created and put into service.
  TypeParametresGrilleNouvelleBase LNouvelle = GrilleParDefautDemo();
  LNouvelle.SequencesParJour = 10;
  AFichier.FermerBase();
  AHalvec.CreerBaseVide(LNouvelle, "Nouvelle.bvn");
  L = Vue(AFichier);
  EXPECT_EQ(L.Infos.NomFichier, Bases(ADossier, "Nouvelle.bvn"));
  // A value-initialised table means every quantity at zero, against 812 students in the
  // demonstration base: the new base starts empty and inherits nothing from the one closed before
  // it.
  EXPECT_EQ(AHalvec.GetDonneesQuantitativesBaseHlv(), TypeTableauDonneesQuantitativesBaseHlv{});
  // One zero in the grid is enough for a refusal. The check after it requires that no "Vide.bvn"
  // exists, so a refused creation must leave no file behind.
  LNouvelle.SequencesParJour = 0;
  EXPECT_EQ(
    RefusDe([&] { AHalvec.CreerBaseVide(LNouvelle, "Vide.bvn"); }),
    "EExceptionGestionFichierADistance [Enregistrement impossible]: La grille horaire de la nouvelle base est invalide : aucun jour "
    "ouvré, aucune séquence ou aucune place par séquence.");
  EXPECT_FALSE(fs::exists(Bases(ADossier, "Vide.bvn")));
  // This value is read again after the restart in the TCP test, which expects 2 there as well;
  // change both together.
  AFichier.SetMaxDernieresBasesOuvertesVisibles(2);
  EXPECT_EQ(Vue(AFichier).Dernieres.MaxBasesOuvertesVisibles, 2);
}

// An older base opens with its conversion's traces, unless the conversion is forced; a newer
// one, or another file, is refused; a base that cannot be written asks for a new name.
void ParcourirOuverturesParticulieres(IServiceASFichierBase& AFichier, const std::string& ADossier)
{
  // Saved under two names because each of the two openings, with and without the forced
  // conversion, must start from a file still at version 2023.2. Opening the same file twice would
  // leave the second nothing to convert.
  TBaseFichierDemo LAncienne = BaseVideDemo(GrilleParDefautDemo(), {2023, 2}, "Collège Ancien");
  EnregistrerBaseDemo(Bases(ADossier, "Ancienne.bvn"), LAncienne);
  EnregistrerBaseDemo(Bases(ADossier, "Ancienne2.bvn"), LAncienne);
  std::string LTraces;
  AFichier.ChargerBase("Ancienne.bvn", "", false, false, LTraces);
  EXPECT_EQ(LTraces, "Conversion de la base de la version 2023.2 vers la version 2024.1.0.");
  EXPECT_EQ(Vue(AFichier).Infos.NomFichier, Bases(ADossier, "Ancienne.bvn"));
  EXPECT_EQ(Vue(AFichier).Infos.Version.EnChaine(), "2024.1.0");
  AFichier.ChargerBase("Ancienne2.bvn", "", true, false, LTraces);
  // LTraces still held the conversion text of the previous opening, so the empty string shows that
  // the forced opening overwrites it.
  EXPECT_EQ(LTraces, "");
  EXPECT_EQ(ChargerBaseDemo(Bases(ADossier, "Ancienne2.bvn")).Version.EnChaine(), "2024.1.0");

  EnregistrerBaseDemo(Bases(ADossier, "Future.bvn"), BaseVideDemo(GrilleParDefautDemo(), {2030}));
  std::ofstream(Bases(ADossier, "Texte.bvn")) << "pas une base";
  const struct
  {
    const char* Fichier;
    std::string Refus;
  } CCas[] = {
    {"Future.bvn",
     "EExceptionGestionFichierADistance [Ouverture impossible]: La base « Future.bvn » a été enregistrée par une version plus "
     "récente (2030) : ce serveur ne peut pas l'ouvrir."},
    {"Texte.bvn",
     "EExceptionGestionFichierADistance [Ouverture impossible]: Le fichier « Texte.bvn » n'est pas une base de ce serveur : en-tête "
     "absent."},
    {"Absente.bvn",
     "EExceptionGestionFichierADistance [Ouverture impossible]: Le fichier « " + Bases(ADossier, "Absente.bvn") + " » est introuvable."},
  };
  for (const auto& C : CCas) {
    EXPECT_EQ(RefusDe([&] { AFichier.ChargerBase(C.Fichier, "", false, false, LTraces); }), C.Refus) << C.Fichier;
    // A refused opening must not close or replace the current base: after each case
    // "Ancienne2.bvn", the last one opened successfully, is still in service.
    EXPECT_EQ(Vue(AFichier).Infos.NomFichier, Bases(ADossier, "Ancienne2.bvn")) << C.Fichier;
  }

  // Nothing outside the folders of the server's files is reached, whatever the name.
  for (const std::string& LNom : {std::string("/etc/passwd"), std::string("../ServeurDemo.json"), std::string("../Journal/x.bvn"),
                                  std::string("../../x.bvn"), (fs::path(ADossier) / "Options" / "x.bvn").string(), ADossier})
    EXPECT_EQ(RefusDe([&] { AFichier.ChargerBase(LNom, "", false, false, LTraces); }),
              "EExceptionGestionFichierADistance []: Le chemin « " + LNom +
                " » est hors du dossier de données du serveur de démonstration : il n'y est pas accessible.")
      << LNom;
  // Saving is confined to the server's folders just as opening is. Only the fact of a refusal is
  // checked here, not its wording.
  EXPECT_NE(RefusDe([&] { AFichier.EnregistrerBaseSous("../ServeurDemo.json"); }), "aucune exception");

  // Read-only: the server asks for another name, then opens the copy under it.
  ASSERT_EQ(chmod(Bases(ADossier, "Ancienne2.bvn").c_str(), 0400), 0);
  {
    // The empty second argument offers no other name, so the server answers with the distinct
    // class that asks for one. The same call with "Copie.bvn" succeeds below and leaves the
    // protected file as it was.
    EXPECT_EQ(
      RefusDe([&] { AFichier.ChargerBase("Ancienne2.bvn", "", false, false, LTraces); }),
      "EExceptionGFADDemandeEnregistrerSous [Enregistrer la base sous]: La base « Ancienne2.bvn » est en lecture seule : choisissez "
      "un autre emplacement pour l'enregistrer.");
    // Nothing writes over it either.
    EXPECT_EQ(RefusDe([&] { AFichier.EnregistrerBaseSous("Ancienne2.bvn"); }),
              "EExceptionGestionFichierADistance [Enregistrement impossible]: Le fichier « Ancienne2.bvn » est en lecture seule : il ne "
              "peut pas être modifié.");
    EXPECT_EQ(ChargerBaseDemo(Bases(ADossier, "Ancienne2.bvn")).NomEtablissement, "Collège Ancien");
    AFichier.ChargerBase("Ancienne2.bvn", "Copie.bvn", false, false, LTraces);
    EXPECT_EQ(Vue(AFichier).Infos.NomFichier, Bases(ADossier, "Copie.bvn"));
    EXPECT_EQ(ChargerBaseDemo(Bases(ADossier, "Copie.bvn")).NomEtablissement, "Collège Ancien");
  }
}

// Expects ADossier to have no filled "Hebergement" folder yet, since it counts the files there. It
// uses only EXPECT checks, so a failure does not interrupt the steps that follow.
void ParcourirHebergement(IServiceASGestionHebergement& AHebergement, const std::string& ADossier)
{
  const std::string LCible = (fs::path(ADossier) / "Hebergement").string();
  fs::create_directory(LCible);
  TArrayDetailFichierGenereH LDetails;
  EXPECT_EQ(AHebergement.GenererFichiers(LCible, " H-1234 ", false, LDetails), SRG_OK);
  EXPECT_EQ(LDetails[0].NomFichier, LCible + "/Copie.HPhotos");
  EXPECT_EQ(LDetails[4].NomFichier, LCible + "/Copie.HDocJointEleve");
  for (const TypeDetailFichierGenereH& D : LDetails)
    EXPECT_TRUE(fs::exists(D.NomFichier)) << D.NomFichier;
  // Counts everything in the folder, so a leftover working file would fail here even though the
  // five announced files exist. The count is repeated after the replacement, which must add
  // nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(LCible), fs::directory_iterator()), 5);

  // Existing files are kept unless they are to be replaced.
  const auto LDate = fs::last_write_time(LDetails[0].NomFichier);
  TArrayDetailFichierGenereH LSecond;
  // A marker again: after the SRG_FichiersExistants answer the name must be empty, so the server
  // has to reset the details it does not produce.
  LSecond[0].NomFichier = "?";
  EXPECT_EQ(AHebergement.GenererFichiers(LCible, "H-1234", false, LSecond), SRG_FichiersExistants);
  EXPECT_EQ(LSecond[0].NomFichier, "");
  // An unchanged modification time shows that the existing file was not even rewritten with the
  // same contents.
  EXPECT_EQ(fs::last_write_time(LDetails[0].NomFichier), LDate);
  EXPECT_EQ(AHebergement.GenererFichiers(LCible, "H-1234", true, LSecond), SRG_OK);
  EXPECT_EQ(LSecond[0].NomFichier, LDetails[0].NomFichier);
  EXPECT_EQ(std::distance(fs::directory_iterator(LCible), fs::directory_iterator()), 5);

  // A number made of spaces counts as missing, although " H-1234 " with spaces around it was
  // accepted above.
  EXPECT_EQ(RefusDe([&] { AHebergement.GenererFichiers(LCible, "  ", true, LSecond); }),
            "EExceptionGestionFichierADistance [Génération des fichiers d'hébergement]: Le numéro d'hébergement est obligatoire.");
  EXPECT_EQ(RefusDe([&] { AHebergement.GenererFichiers(LCible + "/absent", "H-1", true, LSecond); }),
            "EExceptionGestionFichierADistance [Génération des fichiers d'hébergement]: Le dossier de destination « " + LCible +
              "/absent » n'existe pas.");
}

// Runs the server and a console in one process, linked without a network. The console is
// registered as connected instead of going through the login exchange, so these tests need no
// account.
class FichiersBaseServeurDemo : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    Serveur = std::make_unique<TServeurDemo>(Dossier.Chemin);
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    // The services are attached to the server's interlocutor before the console links to it, so
    // that the console finds them from its first call.
    Serveur->Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
    // Without this the calls would be refused with ESANonAutorise, as the test that forgets the
    // connection shows.
    Serveur->NoterConnexion(Console->Interlocuteur->GetIdentifiant(), false);
  }
  void TearDown() override
  {
    // The console goes first because its destructor closes an interlocutor linked to this one. The
    // server is destroyed last, once nobody can reach its services.
    Console.reset();
    Interlocuteur->Fermer();
    Serveur.reset();
  }
  TConfigurationUtilisateurEssai Configuration;
  // Declared before the server, hence destroyed after it: the folder is removed only when no
  // server works in it, even if TearDown did not release everything.
  TDossierEssai Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
};
}  // namespace

TEST_F(FichiersBaseServeurDemo, LesCommandesDeLaConsoleSurLaBase)
{
  // The proxies returned by Service are temporaries that live until the end of the whole call,
  // which keeps the dereferenced services valid while the function runs.
  ASSERT_NO_FATAL_FAILURE(
    ParcourirCommandesBase(*Console->Service<IServiceASFichierBase>(), *Console->Service<IServiceASFichierBaseHalvec>(), Dossier.Chemin));
  // The state follows: the base in service is the one publication and discovery see.
  ASSERT_FALSE(Serveur->Etat().Bases.empty());
  // The last successful creation counts: the refused "Vide.bvn" came later and must not have taken
  // its place in the state.
  EXPECT_EQ(CheminBaseEnService(*Serveur), Bases(Dossier.Chemin, "Nouvelle.bvn"));
}

TEST_F(FichiersBaseServeurDemo, OuverturesParticulieresEtHebergement)
{
  ASSERT_NO_FATAL_FAILURE(ParcourirOuverturesParticulieres(*Console->Service<IServiceASFichierBase>(), Dossier.Chemin));
  ParcourirHebergement(*Console->Service<IServiceASGestionHebergement>(), Dossier.Chemin);
}

TEST_F(FichiersBaseServeurDemo, UnEvenementQuiNePeutSEcrireLaisseLaBase)
{
  IPtr<IServiceASFichierBaseHalvec> LHalvec = Console->Service<IServiceASFichierBaseHalvec>();
  LHalvec->ModifierCommentaireBase("Premier");
  // A journal folder that is a file now: no event can be written, even by root.
  const fs::path LJournal = fs::path(Dossier.Chemin) / "Journal";
  fs::rename(LJournal, LJournal.string() + ".mis-de-cote");
  std::ofstream(LJournal) << "";
  EXPECT_NE(MessageDe([&] { LHalvec->ModifierCommentaireBase("Second"); }), "aucune exception");
  fs::remove(LJournal);
  fs::rename(LJournal.string() + ".mis-de-cote", LJournal);
  // Read from the file on disk, not through the service: a modification whose event cannot be
  // recorded must not reach the base either.
  EXPECT_EQ(ChargerBaseDemo(CheminBaseEnService(*Serveur)).Commentaire, "Premier");
}

TEST_F(FichiersBaseServeurDemo, UnAppelantNonConnecteEstRefuse)
{
  // Undoes the registration made in SetUp. Building the proxies below still works, as it happens
  // on the console's side; the refusal comes with the calls.
  Serveur->OublierConnexion(Console->Interlocuteur->GetIdentifiant());
  IPtr<IServiceASFichierBase> LFichier = Console->Service<IServiceASFichierBase>();
  IPtr<IServiceASFichierBaseHalvec> LHalvec = Console->Service<IServiceASFichierBaseHalvec>();
  IPtr<IServiceASGestionHebergement> LHebergement = Console->Service<IServiceASGestionHebergement>();
  std::string LTraces;
  TArrayDetailFichierGenereH LDetails;
  // The arguments are plausible, with an existing base, a valid grid and an existing folder, so
  // that the refusal is due to the caller and not to a bad value.
  const std::function<void()> CAppels[] = {
    [&] { Vue(*LFichier); },
    [&] { LFichier->ChargerBase("Demonstration.vnb", "", false, false, LTraces); },
    [&] { LFichier->FermerBase(); },
    [&] { LFichier->CreerCopieDeLaBase(); },
    [&] { LHalvec->CreerBaseVide(GrilleParDefautDemo(), "x.bvn"); },
    [&] { LHalvec->GetNomEtablissement(); },
    [&] { LHalvec->ModifierCommentaireBase("x"); },
    [&] { LHebergement->GenererFichiers(Dossier.Chemin, "1", true, LDetails); },
  };
  // Searching backwards from position 0 tests the prefix alone, whatever message follows the class
  // name. The text after << is evaluated only on failure, and then makes the call a second time.
  for (const auto& A : CAppels)
    EXPECT_EQ(MessageDe(A).rfind("ESANonAutorise", 0), 0u) << MessageDe(A);
  EXPECT_FALSE(Serveur->Etat().Bases.empty());
  EXPECT_FALSE(fs::exists(Bases(Dossier.Chemin, "x.bvn")));
}

TEST(ServeurDemoFichiersBase, LaConsoleOuvreEnregistreEtRecupereSesBasesParTcp)
{
  PreparerConsoleEssai();
  // ParcourirOuverturesParticulieres expects this refusal under its own class name over TCP too,
  // so the class is declared before any call is made.
  DeclarerClasse<EExceptionGFADDemandeEnregistrerSous>();
  TConfigurationUtilisateurEssai LConfiguration;
  TServeurDemoLance LServeur;
  {
    // The block ends this console before the restart below, which needs a new connection and a new
    // login.
    TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LDistante.Console);
    ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(*LDistante.Console));
    ASSERT_NO_FATAL_FAILURE(ParcourirCommandesBase(*LDistante.Console->Service<IServiceASFichierBase>(),
                                                   *LDistante.Console->Service<IServiceASFichierBaseHalvec>(), LServeur.Dossier()));
    ASSERT_NO_FATAL_FAILURE(ParcourirOuverturesParticulieres(*LDistante.Console->Service<IServiceASFichierBase>(), LServeur.Dossier()));
    ASSERT_NO_FATAL_FAILURE(ParcourirHebergement(*LDistante.Console->Service<IServiceASGestionHebergement>(), LServeur.Dossier()));
    // The journal page lists the operations just done.
    const std::string LPage = LDistante.Console->Service<IServiceFournisseurJournalEvenements>()->GetJournal({CategorieJournalBase}, 0);
    // The elements of a braced list in a loop must share one type, hence the explicit std::string
    // around the only text that is not a concatenation.
    for (const std::string& LEvenement : {"La base est enregistrée dans « " + Bases(LServeur.Dossier(), "Lycee 2024.bvn") + " ».",
                                          "La base « " + Bases(LServeur.Dossier(), "Nouvelle.bvn") + " » est créée.",
                                          std::string("Le commentaire de la base a été modifié."),
                                          "La base « " + Bases(LServeur.Dossier(), "Lycee_Archive.bvn") + " » est mise en service."})
      EXPECT_NE(LPage.find(LEvenement), std::string::npos) << LEvenement;
  }
  // The base in service and the recent bases survive a restart.
  LServeur.Redemarrer();
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  // Relies on the account made by CreerPremierAdministrateurEssai before the restart, so this
  // login also shows that users are kept on disk.
  LDistante.Console->SeLoguer("admin", "secret42x");
  TVueBases L = Vue(*LDistante.Console->Service<IServiceASFichierBase>());
  EXPECT_TRUE(L.Infos.BaseChargee);
  ASSERT_FALSE(L.Dernieres.DernieresBasesOuvertes.empty());
  EXPECT_EQ(L.Dernieres.DernieresBasesOuvertes.front(), L.Infos.NomFichier);
  EXPECT_EQ(L.Dernieres.MaxBasesOuvertesVisibles, 2);
}

// Faults injected by the data folder's Pannes.json: a refused save shows the server's message and
// writes nothing; a departure in the middle of a call leaves the base and its file whole.
TEST(ServeurDemoFichiersBase, UnePanneNeLaissePasDeFichierPartiel)
{
  PreparerConsoleEssai();
  TConfigurationUtilisateurEssai LConfiguration;
  TServeurDemoLance LServeur;
  const std::string LDemo = Bases(LServeur.Dossier(), "Demonstration.vnb");
  std::string LAvant;
  {
    TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LDistante.Console);
    ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(*LDistante.Console));
    IPtr<IServiceASFichierBase> LFichier = LDistante.Console->Service<IServiceASFichierBase>();
    LServeur.DefinirPanne("IServiceASFichierBase", "EnregistrerBaseSous", "refus");
    EXPECT_EQ(MessageDe([&] { LFichier->EnregistrerBaseSous("Refusee.bvn"); }),
              "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
    EXPECT_FALSE(fs::exists(Bases(LServeur.Dossier(), "Refusee.bvn")));
    EXPECT_EQ(Vue(*LFichier).Infos.NomFichier, LDemo);
    // Removed before the next step, so that the faults asked for one call do not mix with those of
    // another.
    LServeur.RetirerPannes();
    // Puts a known comment in the file before the departure. Comparing with it afterwards tells a
    // base kept whole from one holding "Pendant" or something partial.
    LDistante.Console->Service<IServiceASFichierBaseHalvec>()->ModifierCommentaireBase("Avant la panne");
    LAvant = ChargerBaseDemo(LDemo).Commentaire;
    EXPECT_EQ(LAvant, "Avant la panne");
    LServeur.DefinirPanne("IServiceASFichierBaseHalvec", "ModifierCommentaireBase", "depart");
    // The server leaves during the call, so only the presence of an exception is checked; its
    // class and text are not fixed here.
    EXPECT_NE(MessageDe([&] { LDistante.Console->Service<IServiceASFichierBaseHalvec>()->ModifierCommentaireBase("Pendant"); }),
              "aucune exception");
    // Done before the restart, so that the new server starts without the departure fault.
    LServeur.RetirerPannes();
  }
  LServeur.Redemarrer();
  EXPECT_EQ(ChargerBaseDemo(LDemo).Commentaire, "Avant la panne");
  // A ".tmp" name here would be the trace of a write interrupted by the departure; the folder must
  // hold none after the restart.
  for (const auto& E : fs::directory_iterator(fs::path(LServeur.Dossier()) / "Bases"))
    EXPECT_EQ(E.path().filename().string().find(".tmp"), std::string::npos) << E.path();
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  LDistante.Console->SeLoguer("admin", "secret42x");
  EXPECT_EQ(Vue(*LDistante.Console->Service<IServiceASFichierBase>()).Infos.NomFichier, LDemo);
}
