// The access object to a managed server's automated export settings over a double of the remote
// service that fails on demand: each operation's failure policy, the product mode, the hosted
// copy's rule, the folder or hosting number by kind, the platform without authorisation and the
// establishments taken together.
#include "AdminServeur/Bases/GestionASInfosExportAutoVersENT.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
// The records by establishment, kind and partner; a method named in Echecs raises.
class TExportsEssai : public TObjetInterfacable, public IServiceASParametresTacheAuto
{
  VN_CLASSE(TExportsEssai, TObjetInterfacable, IServiceASParametresTacheAuto)
public:
  using TCle = std::tuple<uint32_t, TypeExportGenre, std::string>;
  // The comma runs the failure check first and then gives the value, so a method told to fail
  // raises before answering. The other one-line methods work the same way.
  TypeInfosBasePourExportAuto LireInfosBasePourExportAuto() override { return Echouer("LireInfosBase"), Base; }
  TypeDeclencheurTacheAuto LireDeclencheurAuto(uint32_t AEtab, TypeExportGenre AGenre, const std::string& ASujet) override
  {
    Echouer("LireDeclencheur");
    // An unknown key creates a default record, so a read never fails for want of data, only when
    // Echecs asks for it.
    return Declencheurs[{AEtab, AGenre, ASujet}];
  }
  void ModifierDeclencheurAuto(uint32_t AEtab, TypeExportGenre AGenre, const std::string& ASujet,
                               const TypeDeclencheurTacheAuto& A) override
  {
    // The check precedes the store, so a write that fails leaves the record as it was.
    Echouer("ModifierDeclencheur");
    Declencheurs[{AEtab, AGenre, ASujet}] = A;
  }
  TypeInfoEtablissementPourExportAuto LireInfosEtablissementBaseNumero(uint32_t AEtab, TypeExportGenre AGenre,
                                                                       const std::string& APart) override
  {
    Echouer("LireEtablissement");
    Lectures.push_back({AEtab, AGenre, APart});
    return Etablissements[{AEtab, AGenre, APart}];
  }
  bool ModifierInfosEtablissementBaseNumero(uint32_t AEtab, TypeExportGenre AGenre, const TypeInfoEtablissementPourExportAuto& A) override
  {
    Echouer("ModifierEtablissement");
    // A write is only logged and does not touch Etablissements: a later read still gives the
    // record the test prepared. The partner in the key is empty because this call does not receive
    // one.
    Ecritures.push_back({{AEtab, AGenre, ""}, A});
    return true;
  }
  // This method and the three after it answer defaults or do nothing, and do not raise even when
  // Echecs holds the star.
  TypeInfoExportCasIdProduit LireInfoExportCasIdProduit() override { return {}; }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit&) override {}
  void GetParametresLectureAutoKlt(TypeParametresLectureAutoKlt&, bool&) override {}
  void ModifierParametresLectureAutoKlt(const TypeParametresLectureAutoKlt&, TypeImportAutomatique) override {}
  std::vector<uint32_t> LireListeNumeroEtablissementsBase() override { return Echouer("LireListe"), Numeros; }
  std::string RechercherSocleENTActif(const TypeExportTache&) override { return Echouer("SocleActif"), std::string("KOSMOS"); }
  std::vector<std::string> RechercherAutresPartenaires(const TypeExportTache&, bool) override
  {
    return Echouer("AutresPartenaires"), std::vector<std::string>{"LAGAPEO"};
  }
  TypeErreurExportENT LireInformationSoclePourEtablissements(const std::string&, const std::vector<uint32_t>& AEtabs,
                                                             TypeInformationsSocleENT& AInfos, std::string& AMessage) override
  {
    // The failure comes before the outputs are filled, so after it AInfos and AMessage still hold
    // what the caller put there.
    Echouer("InformationSocle");
    EtablissementsDemandes = AEtabs;
    // The authorisation and the returned code are set separately, which lets a test combine a good
    // answer with a refused platform, or an error with either.
    AInfos.Autorisation = Autorisation;
    AMessage = "détail";
    return ReponseSocle;
  }
  // Answers true with two texts, the opposite of the answer expected on failure, so the two
  // outcomes cannot be confused. EstUneBaseClient likewise answers false here and true on failure.
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override
  {
    Echouer("ActivationPossible");
    ATitre = "t";
    AMessage = "m";
    return true;
  }
  bool EstUneBaseClient() override { return Echouer("BaseClient"), false; }

  // Raises when the name given, or the star standing for every name, is in Echecs. The names are
  // the short ones written in this class, such as LireInfosBase, and not the full method names; a
  // misspelt one would simply never fail.
  void Echouer(const std::string& AMethode) const
  {
    if (Echecs.count(AMethode) || Echecs.count("*"))
      throw Exception("Connexion perdue");
  }
  std::set<std::string> Echecs;
  // Read once, when the object under test is made. The third value is the main establishment's
  // number, which is why 1 is still answered after every call has begun to fail.
  TypeInfosBasePourExportAuto Base{true, true, 1, "0750001A"};
  // The main establishment and one other: the rules on establishments taken together need at least
  // two.
  std::vector<uint32_t> Numeros{1, 5};
  std::map<TCle, TypeDeclencheurTacheAuto> Declencheurs;
  std::map<TCle, TypeInfoEtablissementPourExportAuto> Etablissements;
  std::vector<TCle> Lectures;
  std::vector<std::pair<TCle, TypeInfoEtablissementPourExportAuto>> Ecritures;
  std::vector<uint32_t> EtablissementsDemandes;
  bool Autorisation = true;
  TypeErreurExportENT ReponseSocle = EEE_OK;
};

class TServeurExportsEssai : public TServeurEssai
{
  VN_CLASSE(TServeurExportsEssai, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  // Sets the product from which the export object works out its mode; the tests call it before
  // making that object. The other values are fixed.
  void Identite(TypeProduitVarneth AProduit)
  {
    SetInformationApplication(IPtr<IInformationApplication>(
      Creer<TInformationApplication>("SERVEUR", AProduit, GAI_ServeurDonnees, TypeVersion{2024, 1}, TypePlateforme{}, FRANCE, seAucune)));
  }
};

class ExportsASTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Made anew for each test, so an identity set by one test does not reach the next.
    FServeur = IPtr<TServeurExportsEssai>(Creer<TServeurExportsEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()),
                                                                      ApplicationAdministrationEssai(), false, "Icone", "Icone64",
                                                                      GAI_ServeurDonnees, nullptr));
    // The service is filed under its interface's identifier. The cast goes through that interface,
    // so the pointer stored is the one belonging to that base of the double and not to another of
    // its bases.
    FServeur->FServices[IServiceASParametresTacheAuto::IID] = IPtr<IInterface>(static_cast<IServiceASParametresTacheAuto*>(FService.get()));
  }
  void TearDown() override
  {
    // The server is released before the treatments are emptied, so that anything it adds to them
    // while going away is cleared too.
    FServeur = nullptr;
    FTraitements->Vider();
  }
  // Each call makes a new object, and making it already reads the base information from the
  // service. Whatever must influence that reading, a failure for example, has to be set up before
  // the call.
  IPtr<IExportKltVersENT_Hlv> Exports(TypeExportGenre AGenre = EG_ExportENT, bool AHeberge = false)
  {
    return IPtr<IExportKltVersENT_Hlv>(Creer<TInfosExportKltVersENTAS>(FServeur.get(), AGenre, AHeberge));
  }
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TExportsEssai> FService{Creer<TExportsEssai>()};
  IPtr<TServeurExportsEssai> FServeur;
};
}  // namespace

TEST_F(ExportsASTest, ChaqueOperationSuitSaRegleDEchec)
{
  // Made while the service still answers; with every method failing, the object could not be
  // created at all.
  IPtr<IExportKltVersENT_Hlv> E = Exports();
  FService->Echecs = {"*"};
  // The console's identity gives the country of the platforms offered.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                      IPtr<IInterface>(ApplicationAdministrationEssai().get()));
  struct TCas
  {
    const char* Operation;
    std::function<std::string()> Appel;
    const char* Attendu;  // nullptr: the failure reaches the caller
  };
  // Shared by the rows below, which capture them by reference. The row for
  // ActivationExportPossible expects both texts empty, so it has to come before any call that
  // fills them.
  std::string t, m;
  TypeInformationsSocleENT LInfos;
  const auto B = [](bool b) { return std::string(b ? "vrai" : "faux"); };
  // There are two policies. Reading a record lets the failure through, so a caller cannot take a
  // default record for the stored one; writing a trigger, or asking a yes or no question, answers
  // a fixed value instead. The rows marked "lecture" are writes that first read the record, and it
  // is that read which raises.
  const std::vector<TCas> LCas = {
    {"LireDeclencheur", [&] { return B(E->LireDeclencheur(1, "KOSMOS").Actif); }, nullptr},
    {"ModifierDeclencheur", [&] { return B(E->ModifierDeclencheur(1, "KOSMOS", {})); }, "faux"},
    {"LireExportEtablissement", [&] { return E->LireExportEtablissement(1, "KOSMOS").Partenaire; }, nullptr},
    {"ModifierExportEtablissement (lecture)", [&] { return B(E->ModifierExportEtablissement(1, {})); }, nullptr},
    {"GetNumeroEtablissementPrincipal", [&] { return std::to_string(E->GetNumeroEtablissementPrincipal()); }, "1"},
    {"GetNumerosEtablissements", [&] { return std::to_string(E->GetNumerosEtablissements().size()); }, nullptr},
    {"GetNomEtablissement", [&] { return E->GetNomEtablissement(1); }, nullptr},
    {"GetModeProduit", [&] { return std::to_string(E->GetModeProduit()); }, "1"},
    {"DeclenchementSurEvenementsPossible", [&] { return B(E->DeclenchementSurEvenementsPossible()); }, "faux"},
    {"EstRNEPrincipalRenseigne", [&] { return B(E->EstRNEPrincipalRenseigne()); }, "vrai"},
    {"ActivationExportPossible", [&] { return B(E->ActivationExportPossible(t, m)) + "|" + t + "|" + m; }, "faux||"},
    {"LireInformationSocle", [&] { return std::to_string(E->LireInformationSocle("KOSMOS", LInfos, m)); }, nullptr},
    {"EstUneBaseClient", [&] { return B(E->EstUneBaseClient()); }, "vrai"},
    {"ProposerKltALaSemaine", [&] { return B(E->ProposerKltALaSemaine("KOSMOS")); }, "faux"},
    {"GetSujetClientServeur", [&] { return E->GetSujetClientServeur(); }, "ClientServeur"},
    {"LireDeclencheurClientServeur", [&] { return B(E->LireDeclencheurClientServeur(1).Actif); }, nullptr},
    {"ModifierDeclencheurClientServeur", [&] { return B(E->ModifierDeclencheurClientServeur(1, {})); }, "faux"},
    {"LireExportClientServeur", [&] { return E->LireExportClientServeur(1).Partenaire; }, nullptr},
    {"ModifierExportClientServeur (lecture)", [&] { return B(E->ModifierExportClientServeur(1, {})); }, nullptr},
    {"ModifierCheminOuHebergement (lecture)", [&] { return B(E->ModifierCheminOuHebergement(1, EG_Brevane, "x")); }, nullptr},
    {"LireCheminOuHebergement", [&] { return E->LireCheminOuHebergement(1, EG_Brevane); }, nullptr},
    {"RechercherSocleENTActif", [&] { return E->RechercherSocleENTActif(ETA_Automatique); }, "Aucun"},
    {"GetPartenaires", [&] { return std::to_string(E->GetPartenaires().size()); }, "16"},
    {"RechercherAutresPartenaires", [&] { return std::to_string(E->RechercherAutresPartenaires(ETA_Automatique, true).size()); }, "0"},
    {"GetTousEtabsEnsembles", [&] { return B(E->GetTousEtabsEnsembles(EG_ExportENT)); }, nullptr},
    {"GetSoclesENTProposes", [&] { return std::to_string(E->GetSoclesENTProposes().size()); }, "13"},
  };
  for (const TCas& C : LCas) {
    if (!C.Attendu) {
      EXPECT_THROW((void)C.Appel(), Exception) << C.Operation;
      continue;
    }
    // Stays empty if the call raises unexpectedly: the failure is reported, then the comparison
    // runs and the loop goes on to the next operation.
    std::string LObtenu;
    EXPECT_NO_THROW(LObtenu = C.Appel()) << C.Operation;
    EXPECT_EQ(C.Attendu, LObtenu) << C.Operation;
  }
  // The dictionary is shared by the whole process, so the identity must not stay behind for other
  // tests. Its removal also prepares the next check.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_TRUE(E->GetSoclesENTProposes().empty()) << "no identity, no country";
  // The writes that follow a good read answer False when they fail.
  FService->Echecs = {"ModifierEtablissement"};
  // Only the write fails now, the read before it succeeds. The same three calls raised earlier,
  // when the read was failing as well.
  EXPECT_FALSE(E->ModifierExportEtablissement(1, {}));
  EXPECT_FALSE(E->ModifierExportClientServeur(1, {}));
  EXPECT_FALSE(E->ModifierCheminOuHebergement(1, EG_Brevane, "x"));
  // Without the service, or when its first read fails, the object is not made.
  FService->Echecs = {"LireInfosBase"};
  EXPECT_THROW((void)Exports(), Exception);
}

TEST_F(ExportsASTest, LeModeSuitLeProduitDuServeurEtSonHebergement)
{
  struct TCas
  {
    TypeProduitVarneth Produit;
    bool Heberge;
    TypeModeProduitExport Mode;
    size_t Partenaires;
  };
  // The number of partners follows the product alone, 5 or 16, while the mode depends on both
  // product and hosting.
  const TCas LCas[] = {{PVN_KLT, false, mpeKlt, 5},
                       {PVN_KLT, true, mpeKltHeberge, 5},
                       {PVN_BREVANE, false, mpeBrevane, 16},
                       {PVN_BREVANE, true, mpeBrevaneHeberge, 16}};
  for (const TCas& C : LCas) {
    // The identity comes first, then a new object, because the hosting is given at creation and
    // cannot be changed from here afterwards.
    FServeur->Identite(C.Produit);
    IPtr<IExportKltVersENT_Hlv> E = Exports(EG_ExportENT, C.Heberge);
    EXPECT_EQ(C.Mode, E->GetModeProduit()) << C.Produit << C.Heberge;
    EXPECT_EQ(C.Partenaires, E->GetPartenaires().size());
  }
}

TEST_F(ExportsASTest, LExportHebergeActifVeutLeDeclencheurEtUnNumeroDHebergement)
{
  struct TCas
  {
    const char* Nom;
    bool Actif;
    std::string HebergementPrincipal, HebergementAutre;
    bool AutreAvecTous;
    bool Attendu;
  };
  // The trigger must be active and a hosting number must count. The main establishment's number
  // counts by itself; another's counts only if that establishment does not follow the main one.
  // With H5 on establishment 5 and none on 1, the answer is true when 5 stands alone and false
  // when it follows.
  const TCas LCas[] = {
    {"déclencheur inactif", false, "H1", "", false, false},
    {"numéro sur le principal", true, "H1", "", true, true},
    {"numéro sur un autre, seul", true, "", "H5", false, true},
    {"numéro sur un autre qui suit le principal", true, "", "H5", true, false},
    {"aucun numéro", true, "", "", false, false},
  };
  for (const TCas& C : LCas) {
    // The trigger is filed under the subject ClientServeur but the hosting numbers under the
    // partner Aucun; a value placed under the other key would not be seen.
    FService->Declencheurs[{1, EG_Brevane, "ClientServeur"}].Actif = C.Actif;
    FService->Etablissements[{1, EG_Brevane, "Aucun"}].Hebergement = C.HebergementPrincipal;
    // True in every case, so this flag on the main establishment is not what separates the
    // results.
    FService->Etablissements[{1, EG_Brevane, "Aucun"}].SocleENT.TousEtabsEnsembles = true;
    FService->Etablissements[{5, EG_Brevane, "Aucun"}].Hebergement = C.HebergementAutre;
    FService->Etablissements[{5, EG_Brevane, "Aucun"}].SocleENT.TousEtabsEnsembles = C.AutreAvecTous;
    EXPECT_EQ(C.Attendu, Exports(EG_Brevane)->EstExportHebergeActif()) << C.Nom;
  }
}

TEST_F(ExportsASTest, LeCheminOuLHebergementSelonLeGenre)
{
  // The reference stays valid when other keys are inserted later, as std::map does not move its
  // elements.
  TypeInfoEtablissementPourExportAuto& LCopie = FService->Etablissements[{1, EG_Brevane, "ClientServeur"}];
  LCopie.Hebergement = "H1";
  LCopie.PathExport = "/ancien";
  struct TCas
  {
    TypeExportGenre Genre;
    std::string Hebergement, PathExport, Chemin;
  };
  // Each kind changes a single field: the hosting number, the export folder or the platform's
  // path. The other two must keep what was read, so EG_ExportENT still shows H1 and /ancien beside
  // its new path.
  const TCas LCas[] = {
    {EG_BrevaneHeberge, "nouveau", "/ancien", ""},
    {EG_Brevane, "", "nouveau", ""},
    {EG_ExportIdBV, "", "nouveau", ""},
    {EG_ExportENT, "H1", "/ancien", "nouveau"},
  };
  IPtr<IExportKltVersENT_Hlv> E = Exports();
  for (const TCas& C : LCas) {
    // Emptied so that the only entry afterwards is this case's write. The record read does not
    // change between cases, since writes are only logged.
    FService->Ecritures.clear();
    ASSERT_TRUE(E->ModifierCheminOuHebergement(1, C.Genre, "nouveau")) << C.Genre;
    ASSERT_EQ(1u, FService->Ecritures.size());
    EXPECT_EQ(EG_Brevane, std::get<1>(FService->Ecritures[0].first)) << "always the copy's record";
    EXPECT_EQ(C.Hebergement, FService->Ecritures[0].second.Hebergement) << C.Genre;
    EXPECT_EQ(C.PathExport, FService->Ecritures[0].second.PathExport) << C.Genre;
    EXPECT_EQ(C.Chemin, FService->Ecritures[0].second.SocleENT.Chemin) << C.Genre;
  }
  // Reading: the copy's record for the two copy kinds, the kind's own otherwise.
  FService->Etablissements[{1, EG_ExportENT, "ClientServeur"}].SocleENT.Chemin = "/ent";
  // Reading does not mirror writing: for EG_ExportENT the write went to the copy's record, but the
  // read uses that kind's own, hence /ent. The old values come back for the copy kinds because the
  // writes were not stored.
  EXPECT_EQ("H1", E->LireCheminOuHebergement(1, EG_BrevaneHeberge));
  EXPECT_EQ("/ancien", E->LireCheminOuHebergement(1, EG_Brevane));
  EXPECT_EQ("/ent", E->LireCheminOuHebergement(1, EG_ExportENT));
}

TEST_F(ExportsASTest, UnSocleSansAutorisationEstRefuse)
{
  IPtr<IExportKltVersENT_Hlv> E = Exports();
  TypeInformationsSocleENT LInfos;
  std::string LMessage;
  // The service itself answers EEE_OK here; it is the object that turns a missing authorisation
  // into EEE_ENTNonAutorise.
  FService->Autorisation = false;
  EXPECT_EQ(EEE_ENTNonAutorise, E->LireInformationSocle("KOSMOS", LInfos, LMessage));
  // The request covers every establishment of the base, not just the main one.
  EXPECT_EQ((std::vector<uint32_t>{1, 5}), FService->EtablissementsDemandes);
  FService->Autorisation = true;
  EXPECT_EQ(EEE_OK, E->LireInformationSocle("KOSMOS", LInfos, LMessage));
  // An error from the service comes before the authorisation check: both are wrong here and the
  // communication error is the one returned.
  FService->ReponseSocle = EEE_EchecCommunicationSweb;
  FService->Autorisation = false;
  EXPECT_EQ(EEE_EchecCommunicationSweb, E->LireInformationSocle("KOSMOS", LInfos, LMessage));
}

TEST_F(ExportsASTest, TousLesEtablissementsEnsembleSelonLeGenre)
{
  // The flag is read from the main establishment's record under a partner that depends on the
  // kind: the active platform, which the double names KOSMOS, for EG_ExportENT, and ClientServeur
  // for the copy.
  FService->Etablissements[{1, EG_ExportENT, "KOSMOS"}].SocleENT.TousEtabsEnsembles = true;
  FService->Etablissements[{1, EG_Brevane, "ClientServeur"}].SocleENT.TousEtabsEnsembles = true;
  IPtr<IExportKltVersENT_Hlv> E = Exports();
  EXPECT_TRUE(E->GetTousEtabsEnsembles(EG_ExportENT));
  EXPECT_TRUE(E->GetTousEtabsEnsembles(EG_Brevane));
  EXPECT_FALSE(E->GetTousEtabsEnsembles(EG_SocleENTPayant));
  // One establishment: never together, whatever is stored.
  FService->Numeros = {1};
  // The object was made when there were two establishments and already answers for one, so the
  // list is read at each call and not kept. The flags stored above are still true.
  for (TypeExportGenre G : {EG_ExportENT, EG_Brevane, EG_BrevaneHeberge, EG_SocleENTPayant})
    EXPECT_FALSE(E->GetTousEtabsEnsembles(G)) << G;
  // A write reads the establishment's record under the export's partner, then replaces its export.
  TypeExportationNewPourENT LExport;
  // The partner carried by the export decides which record is read before the write.
  LExport.Partenaire = "KOSMOS";
  LExport.ExportActif = true;
  // The export does not carry this name; finding it in the write proves that the rest of the
  // record read was kept.
  FService->Etablissements[{1, EG_ExportENT, "KOSMOS"}].NomEtRNE = "Lycée";
  EXPECT_TRUE(E->ModifierExportEtablissement(1, LExport));
  // Stops the test here if nothing was written, since back() on an empty vector is undefined.
  ASSERT_FALSE(FService->Ecritures.empty());
  EXPECT_EQ("Lycée", FService->Ecritures.back().second.NomEtRNE);
  EXPECT_TRUE(FService->Ecritures.back().second.SocleENT.ExportActif);
}

TEST(ErreursExportENTTest, LesTextesSontCeuxDuServeur)
{
  // Three codes have no text of their own: success, no platform, and a bad answer from the
  // service. A caller showing the message must therefore expect an empty one.
  const std::pair<TypeErreurExportENT, const char*> LCas[] = {
    {EEE_OK, ""},
    {EEE_ENTAucun, ""},
    {EEE_ErreurInterneXml, "Erreur interne: problème XML"},
    {EEE_ClientNonRenseigne, "N° de compte non renseigné"},
    {EEE_RNENonRenseigne, "Le code RNE de l'établissement n'est pas renseigné."},
    {EEE_EchecCommunicationSweb, "Problème d'accès à internet ou au réseau."},
    {EEE_MauvaiseReponseSweb, ""},
    {EEE_ENTNonAutorise, "Cet ENT n'a pas acquis de droits pour récupérer les données générées"},
    {EEE_RestrictionDepartement, "Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi."},
  };
  for (const auto& [LErreur, LTexte] : LCas)
    EXPECT_EQ(LTexte, MessageErreurExportENT(LErreur)) << static_cast<int>(LErreur);
  // The detail goes on a second line, after a carriage return and line feed.
  EXPECT_EQ("N° de compte non renseigné\r\ndétail", MessageErreurExportENT(EEE_ClientNonRenseigne, "détail"));
}
