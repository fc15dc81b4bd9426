#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "DoublesServeursAdministres.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
class TAbonneListeEssai : public TObjetInterfacable, public IAbonneListeServeursAdministresADistance
{
  VN_CLASSE(TAbonneListeEssai, TObjetInterfacable, IAbonneListeServeursAdministresADistance)
public:
  void SurAjoutServeurAdministreADistance(const std::string& AIdentifiant) override { FEvenements.push_back("ajout " + AIdentifiant); }
  void SurModificationServeurAdministreADistance(const std::string& AIdentifiant) override
  {
    FEvenements.push_back("modification " + AIdentifiant);
  }
  void SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant) override
  {
    FEvenements.push_back("suppression " + AIdentifiant);
  }
  std::vector<std::string> FEvenements;
};

// Takes an outside change in by reading the file again, as the console's settings do.
class TRelectureEssai : public TObjetInterfacable, public ITraitementModifExternePersistanceApplicatif
{
  VN_CLASSE(TRelectureEssai, TObjetInterfacable, ITraitementModifExternePersistanceApplicatif)
public:
  void SurModificationExterne(const IPtr<IPersistanceParametresApplicatif>& APersistance, bool) override
  {
    ++FAppels;
    APersistance->LireFichier();
  }
  int FAppels = 0;
};

class TJournalEssai : public TObjetInterfacable, public IJournalEvenements
{
  VN_CLASSE(TJournalEssai, TObjetInterfacable, IJournalEvenements)
public:
  void EcrireEvenement(const std::string&, const std::string& APriorite, const std::string&, const std::string& ATexte) override
  {
    FLignes.push_back(APriorite + " : " + ATexte);
  }
  bool AfficherObservateur() override { return false; }
  std::vector<std::string> FLignes;
};

TypeServeurAdministreADistance Serveur(std::string AAdresse, uint16_t APort, std::string ANom, std::string AAdresseRetenue = {},
                                       int AFamille = AF_INET)
{
  TypeServeurAdministreADistance S;
  S.AdresseServeur = std::move(AAdresse);
  S.PortServeur = APort;
  S.Nom = std::move(ANom);
  S.Description = "description de " + S.Nom;
  if (!AAdresseRetenue.empty())
    S.AdresseIPRetenue = TexteVersSockAddr(AFamille, AAdresseRetenue);
  return S;
}

class ListeServeursADistanceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_liste_distance_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    FFichier = FDossier + "/adminserveur.xcfg";
    TSingletonDictionnaireExtensions::AjouterExtensions({IJournalEvenements::IID},
                                                        IPtr<IInterface>(static_cast<IJournalEvenements*>(FJournal.get())));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalEvenements::IID);
    std::filesystem::remove_all(FDossier);
  }

  IPtr<TListeServeursAdministresADistance> Ouvrir()
  {
    IPtr<TListeServeursAdministresADistance> LListe(Creer<TListeServeursAdministresADistance>(
      IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FFichier, "1")),
      IPtr<IGestionTraitementDiffere>(static_cast<IGestionTraitementDiffere*>(FTraitements.get())),
      std::vector<uint16_t>{49300, 49400, 49500, 49600}));
    LListe->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneListeServeursAdministresADistance*>(FAbonne.get())), false);
    return LListe;
  }
  static void EcrireFichier(const std::string& AChemin, const std::string& AContenu)
  {
    std::ofstream(AChemin, std::ios::binary) << AContenu;
  }
  void EcrireSection(const std::string& ASection)
  {
    std::ofstream(FFichier, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"1\">" << ASection << "</ROOT>";
  }
  std::string Contenu(const std::string& AChemin) const
  {
    std::vector<uint8_t> LOctets = LireFichier(AChemin);
    return std::string(LOctets.begin(), LOctets.end());
  }
  static std::string EntreeXml(const std::string& ANom, const std::string& APort, const std::string& AFamille = {},
                               const std::string& AAdresse = {})
  {
    std::string LXml =
      "<SERVEUR><NOMDOMAINE>" + ANom + ".exemple.fr</NOMDOMAINE><PORTTCP>" + APort + "</PORTTCP><NOM>" + ANom + "</NOM><DESCRIPTION/>";
    if (!AFamille.empty())
      LXml += "<FAMILLEADRESSERETENUE>" + AFamille + "</FAMILLEADRESSERETENUE><ADRESSERETENUE>" + AAdresse + "</ADRESSERETENUE>";
    return LXml + "</SERVEUR>";
  }
  std::vector<std::filesystem::path> Copies() const
  {
    std::vector<std::filesystem::path> LCopies;
    for (const auto& E : std::filesystem::directory_iterator(FDossier))
      if (E.path().filename().string().rfind("adminserveur_", 0) == 0)
        LCopies.push_back(E.path());
    return LCopies;
  }

  std::string FDossier;
  std::string FFichier;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TAbonneListeEssai> FAbonne{Creer<TAbonneListeEssai>()};
  IPtr<TJournalEssai> FJournal{Creer<TJournalEssai>()};
};
}  // namespace

TEST_F(ListeServeursADistanceTest, SansSectionLaListeEstVideEtInactive)
{
  IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
  EXPECT_TRUE(LListe->GetServeurs().empty());
  EXPECT_FALSE(LListe->EstActive());
  EXPECT_EQ(LListe->GetPortsInterdits(), (std::vector<uint16_t>{49300, 49400, 49500, 49600}));
  // The same value changes nothing and writes nothing.
  LListe->SetActive(false);
  EXPECT_FALSE(std::filesystem::exists(FFichier));
  LListe->SetActive(true);
  EXPECT_TRUE(std::filesystem::exists(FFichier));
  EXPECT_TRUE(FAbonne->FEvenements.empty());
}

TEST_F(ListeServeursADistanceTest, LesEntreesFontLAllerRetourDuFichierSousDeNouveauxIdentifiants)
{
  std::vector<std::string> LIdentifiants;
  {
    IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
    LListe->SetActive(true);
    LIdentifiants.push_back(LListe->AjouterServeur(Serveur("alpha.exemple.fr", 49300, "Alpha", "192.168.1.10:49300")));
    LIdentifiants.push_back(LListe->AjouterServeur(Serveur("beta", 8080, "Bêta", "[fe80::1]:8080", AF_INET6)));
    LIdentifiants.push_back(LListe->AjouterServeur(Serveur("10.0.0.3", 1, "Gamma")));
    EXPECT_EQ(FAbonne->FEvenements,
              (std::vector<std::string>{"ajout " + LIdentifiants[0], "ajout " + LIdentifiants[1], "ajout " + LIdentifiants[2]}));
    EXPECT_EQ(LListe->GetServeur(LIdentifiants[1]).Nom, "Bêta");
  }
  const std::string LXml = Contenu(FFichier);
  EXPECT_NE(LXml.find("<LISTESERVEURSADMINADISTANCE VERSION=\"1\">"), std::string::npos);
  EXPECT_NE(LXml.find("<FAMILLEADRESSERETENUE>23</FAMILLEADRESSERETENUE>"), std::string::npos);
  EXPECT_NE(LXml.find("<ADRESSERETENUE>[fe80::1]:8080</ADRESSERETENUE>"), std::string::npos);
  EXPECT_NE(LXml.find("<ADRESSERETENUE>192.168.1.10:49300</ADRESSERETENUE>"), std::string::npos);
  EXPECT_LT(LXml.find("<NOMDOMAINE>alpha"), LXml.find("<PORTTCP>49300"));
  EXPECT_LT(LXml.find("<PORTTCP>49300"), LXml.find("<NOM>Alpha"));

  IPtr<TListeServeursAdministresADistance> LRelue = Ouvrir();
  IPtr<TListeServeursAdministresADistance> LRelue2 = Ouvrir();
  EXPECT_TRUE(LRelue->EstActive());
  std::vector<TypeServeurAdministreADistance> LServeurs = LRelue->GetServeurs();
  ASSERT_EQ(LServeurs.size(), 3u);
  EXPECT_EQ(LServeurs[0].AdresseServeur, "alpha.exemple.fr");
  EXPECT_EQ(LServeurs[0].PortServeur, 49300);
  EXPECT_EQ(LServeurs[0].Description, "description de Alpha");
  EXPECT_EQ(SockAddrVersTexte(LServeurs[0].AdresseIPRetenue), "192.168.1.10:49300");
  EXPECT_EQ(LServeurs[1].AdresseIPRetenue.ss_family, AF_INET6);
  EXPECT_EQ(SockAddrVersTexte(LServeurs[1].AdresseIPRetenue), "[fe80::1]:8080");
  EXPECT_EQ(LServeurs[2].AdresseIPRetenue.ss_family, 0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(LServeurs[i].Identifiant, LIdentifiants[i]);
    EXPECT_NE(LServeurs[i].Identifiant, LRelue2->GetServeurs()[i].Identifiant);
  }
  EXPECT_TRUE(Copies().empty());
}

TEST_F(ListeServeursADistanceTest, LectureDesEntreesDuFichier)
{
  EcrireSection("<LISTESERVEURSADMINADISTANCE VERSION=\"1\"><ACTIVE>True</ACTIVE><SERVEURS>" + EntreeXml("sansfamille", "49300") +
                EntreeXml("ipv4", "49301", "2", "10.1.2.3:49301") + EntreeXml("zero", "49302", "0", "n'importe quoi") +
                "<SERVEUR><NOM>vide</NOM></SERVEUR></SERVEURS></LISTESERVEURSADMINADISTANCE>");
  IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
  // Only "true" exactly turns it on.
  EXPECT_FALSE(LListe->EstActive());
  std::vector<TypeServeurAdministreADistance> LServeurs = LListe->GetServeurs();
  ASSERT_EQ(LServeurs.size(), 4u);
  EXPECT_EQ(LServeurs[0].AdresseIPRetenue.ss_family, 0);
  EXPECT_EQ(SockAddrVersTexte(LServeurs[1].AdresseIPRetenue), "10.1.2.3:49301");
  EXPECT_EQ(LServeurs[2].AdresseIPRetenue.ss_family, 0);
  EXPECT_EQ(LServeurs[3].Nom, "vide");
  EXPECT_EQ(LServeurs[3].AdresseServeur, "");
  EXPECT_EQ(LServeurs[3].PortServeur, 0);
  // Nothing was dropped: the file is left as it is.
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(FJournal->FLignes.empty());
}

TEST_F(ListeServeursADistanceTest, UneEntreeIllisibleEstRetireeCopieeEtTracee)
{
  struct TCas
  {
    std::string Nom;
    std::string Entree;
    std::string Raison;
  };
  const TCas LCas[] = {
    {"portlettres", EntreeXml("portlettres", "abc"), "port qui n'est pas un nombre"},
    {"porttrop", EntreeXml("porttrop", "70000"), "port hors des ports"},
    {"famille", EntreeXml("famille", "x", "2", "10.0.0.1"), "famille qui n'est pas un nombre"},
    {"familleinconnue", EntreeXml("familleinconnue", "1", "10", "10.0.0.1"), "famille inconnue"},
    {"adresse", EntreeXml("adresse", "1", "2", "300.1.1.1"), "adresse qui ne se convertit pas"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Raison);
    for (const auto& P : Copies())
      std::filesystem::remove(P);
    FJournal->FLignes.clear();
    const std::string LOriginal = "<LISTESERVEURSADMINADISTANCE VERSION=\"1\"><ACTIVE>true</ACTIVE><SERVEURS>" +
      EntreeXml("avant", "49300") + C.Entree + EntreeXml("apres", "49400") + "</SERVEURS></LISTESERVEURSADMINADISTANCE>";
    EcrireSection(LOriginal);
    const std::string LAvant = Contenu(FFichier);

    IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
    std::vector<TypeServeurAdministreADistance> LServeurs = LListe->GetServeurs();
    ASSERT_EQ(LServeurs.size(), 2u);
    EXPECT_EQ(LServeurs[0].Nom, "avant");
    EXPECT_EQ(LServeurs[1].Nom, "apres");
    EXPECT_TRUE(LListe->EstActive());

    // Rewritten without it...
    const std::string LApres = Contenu(FFichier);
    EXPECT_EQ(LApres.find("<NOM>" + C.Nom + "</NOM>"), std::string::npos);
    EXPECT_NE(LApres.find("<NOM>apres</NOM>"), std::string::npos);
    // ...once the file as it was has been kept beside it, and the entry traced with the copy.
    std::vector<std::filesystem::path> LCopies = Copies();
    ASSERT_EQ(LCopies.size(), 1u);
    EXPECT_EQ(Contenu(LCopies[0].string()), LAvant);
    ASSERT_EQ(FJournal->FLignes.size(), 1u);
    EXPECT_NE(FJournal->FLignes[0].find("n° 2"), std::string::npos) << FJournal->FLignes[0];
    EXPECT_NE(FJournal->FLignes[0].find(LCopies[0].string()), std::string::npos) << FJournal->FLignes[0];

    // Read again, nothing more is dropped.
    FJournal->FLignes.clear();
    EXPECT_EQ(Ouvrir()->GetServeurs().size(), 2u);
    EXPECT_TRUE(FJournal->FLignes.empty());
  }
}

TEST_F(ListeServeursADistanceTest, ModifierGardeLIdentifiantSaufPourUneNouvelleAdresseOuUnNouveauPort)
{
  IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
  const std::string LId = LListe->AjouterServeur(Serveur("alpha", 49300, "Alpha", "192.168.1.10:49300"));
  FAbonne->FEvenements.clear();

  TypeServeurAdministreADistance LModifie = LListe->GetServeur(LId);
  LModifie.Nom = "Alpha renommé";
  LModifie.Description = "autre";
  LModifie.AdresseIPRetenue = {};
  LListe->ModifierServeur(LId, LModifie);
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"modification " + LId}));
  TypeServeurAdministreADistance LRelu = LListe->GetServeur(LId);
  EXPECT_EQ(LRelu.Nom, "Alpha renommé");
  EXPECT_EQ(LRelu.Description, "autre");
  EXPECT_EQ(SockAddrVersTexte(LRelu.AdresseIPRetenue), "192.168.1.10:49300");
  EXPECT_FALSE(FTraitements->ContientTraitements());

  FAbonne->FEvenements.clear();
  LModifie.PortServeur = 49400;
  LListe->ModifierServeur(LId, LModifie);
  // Nothing changes before the deferred jobs run, in the main-loop queue.
  EXPECT_TRUE(FAbonne->FEvenements.empty());
  EXPECT_EQ(FTraitements->FBouclePrincipale.size(), 2u);
  EXPECT_EQ(LListe->GetServeur(LId).PortServeur, 49300);
  EXPECT_EQ(FTraitements->Traiter(), 2);
  std::vector<TypeServeurAdministreADistance> LServeurs = LListe->GetServeurs();
  ASSERT_EQ(LServeurs.size(), 1u);
  EXPECT_NE(LServeurs[0].Identifiant, LId);
  EXPECT_EQ(LServeurs[0].PortServeur, 49400);
  EXPECT_EQ(FAbonne->FEvenements, (std::vector<std::string>{"suppression " + LId, "ajout " + LServeurs[0].Identifiant}));

  // An unknown identifier changes nothing.
  FAbonne->FEvenements.clear();
  LListe->ModifierServeur("{inconnu}", LModifie);
  EXPECT_TRUE(FAbonne->FEvenements.empty());
}

TEST_F(ListeServeursADistanceTest, SupprimerEtServeurIntrouvable)
{
  IPtr<TListeServeursAdministresADistance> LListe = Ouvrir();
  const std::string A = LListe->AjouterServeur(Serveur("a", 1, "A"));
  const std::string B = LListe->AjouterServeur(Serveur("b", 2, "B"));
  const std::string C = LListe->AjouterServeur(Serveur("c", 3, "C"));
  LListe->SupprimerServeur(B);
  std::vector<TypeServeurAdministreADistance> LServeurs = LListe->GetServeurs();
  ASSERT_EQ(LServeurs.size(), 2u);
  EXPECT_EQ(LServeurs[0].Identifiant, A);
  EXPECT_EQ(LServeurs[1].Identifiant, C);
  EXPECT_EQ(Ouvrir()->GetServeurs().size(), 2u);
  try {
    LListe->GetServeur(B);
    ADD_FAILURE() << "expected an exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Serveur administre à distance introuvable");
  }
}

TEST_F(ListeServeursADistanceTest, UneModificationExterneDuFichierNePerdAucunDesDeuxChangements)
{
  IPtr<IPersistanceParametresApplicatifPartages> LParametres = TPersistanceParametresApplicatif::CreateAvecVersion(FFichier, "1");
  IPtr<TRelectureEssai> LRelecture(Creer<TRelectureEssai>());
  LParametres->SetTraitementModifExterne(IPtr<ITraitementModifExternePersistanceApplicatif>(LRelecture.get()));
  IPtr<TListeServeursAdministresADistance> LListe(
    Creer<TListeServeursAdministresADistance>(IPtr<IPersistanceParametresApplicatif>(LParametres.get()),
                                              IPtr<IGestionTraitementDiffere>(FTraitements.get()), std::vector<uint16_t>{}));
  LListe->SetActive(true);

  // Another console writes its own section meanwhile.
  std::string LXml = Contenu(FFichier);
  LXml.insert(LXml.rfind("</ROOT>"), "<AUTRESECTION>gardée</AUTRESECTION>");
  EcrireFichier(FFichier, LXml);
  // A date of its own, whatever the clock's grain.
  std::filesystem::last_write_time(FFichier, std::filesystem::last_write_time(FFichier) - std::chrono::seconds(10));

  LListe->AjouterServeur(Serveur("alpha", 1, "Alpha"));
  EXPECT_EQ(LRelecture->FAppels, 1);
  const std::string LApres = Contenu(FFichier);
  EXPECT_NE(LApres.find("<AUTRESECTION>gardée</AUTRESECTION>"), std::string::npos);
  EXPECT_NE(LApres.find("<NOM>Alpha</NOM>"), std::string::npos);
}
