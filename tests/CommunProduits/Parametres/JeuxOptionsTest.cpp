/*
 * Pins the content of the console's option sets: their names, option counts, types, defaults and
 * start-up modules. A table of factories drives most tests; each round builds a wrapper, loads its
 * tree from the working record with Reinitialiser, then inspects or changes that tree. The working
 * records are shared by the whole process, so a test that alters one puts the defaults back before
 * it ends. The last tests leave the table and cover the lower modules that read the options, the
 * spell-checker probe and the console's identity.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Parametres/CorrecteurOrthographique.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"
#include "CommunProduits/Parametres/ModulesParametres.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

namespace
{
// One option set as the tests see it. The factories hand over a new object that the caller must
// release, which the tests do through TObjetPossede or a deleter calling Free.
struct TypeJeu
{
  std::function<TOptionsWrapper*()> Creer;
  std::function<TOptionsWrapper*()> CreerAS;  // empty for the console's own set
  const char* Nom;
  // Expected number of options, groups not counted; adding or removing an option in a set means
  // changing this figure.
  int32_t Nombre;
  const char* Module;  // in the settings' start-up list
};

// Wraps the creation of W in a function returning the common base, so wrappers of different
// classes fit in one table. The cast makes the lambda's return type the base pointer.
template <class W>
std::function<TOptionsWrapper*()> Fabrique()
{
  return [] { return static_cast<TOptionsWrapper*>(Creer<W>()); };
}

// The position of a row is its number in the sample table further down (0 for Librairies up to 6
// for Serveur HALVEC). Insert a row in the middle and the numbers there must follow.
const TypeJeu GJeux[] = {
  {Fabrique<TOptionsWrapperLibrairies>(), Fabrique<TOptionsWrapperLibrairiesAS>(), "Options Librairies", 50, "OptionsLibrairies"},
  {Fabrique<TOptionsWrapperAdminServeur>(), nullptr, "Options Admin Serveur", 2, "OptionsAdminServeur"},
  {Fabrique<TOptionsWrapperCommunProduits>(), Fabrique<TOptionsWrapperCommunProduitsAS>(), "Options CommunProduits", 148,
   "OptionsCommunProduits"},
  {Fabrique<TOptionsWrapperCommunProduitsFichiersInternet>(), Fabrique<TOptionsWrapperCommunProduitsFichiersInternetAS>(),
   "Options CommunProduits Fichiers Internet", 23, "OptionsCommunProduitsFichiersInternet"},
  {Fabrique<TOptionsWrapperBREVANE>(), Fabrique<TOptionsWrapperBREVANEAS>(), "Options BREVANE", 70, "OptionsApplication"},
  {Fabrique<TOptionsWrapperHalvec>(), Fabrique<TOptionsWrapperHalvecAS>(), "Options HALVEC", 119, "OptionsHalvec"},
  {Fabrique<TOptionsWrapperServeurHalvec>(), Fabrique<TOptionsWrapperServeurHalvecAS>(), "Options Serveur HALVEC", 8,
   "OptionsServeurHalvec"},
};

// Linear search with an exact, case-sensitive match on the dotted path. It returns -1 when the
// path is missing, so callers check the result before using it as an index.
int32_t Index(const TOptionsWrapper& AWrapper, const std::string& AChemin)
{
  for (int32_t i = 0; i < AWrapper.NombreOptions(); ++i)
    if (AWrapper.NomOption(i) == AChemin)
      return i;
  return -1;
}
}  // namespace

TEST(JeuxOptions, ChaqueJeuASonNomEtToutesSesOptionsEtSaCopiePrivee)
{
  for (const TypeJeu& J : GJeux) {
    TObjetPossede<TOptionsWrapper> LWrapper(J.Creer());
    // Loads the tree from the working record; the options are numbered from that tree, so this
    // comes before any count or index.
    LWrapper->Reinitialiser();
    EXPECT_EQ(LWrapper->GetNom(), J.Nom);
    EXPECT_EQ(LWrapper->NombreOptions(), J.Nombre) << J.Nom;
    EXPECT_EQ(static_cast<int32_t>(LWrapper->NombreInfos()), J.Nombre) << J.Nom;
    // The working record starts at the declared defaults.
    for (int32_t i = 0; i < LWrapper->NombreOptions(); ++i)
      EXPECT_TRUE(LWrapper->EstValeurParDefaut(i)) << J.Nom << " " << LWrapper->NomOption(i);
    // An empty std::function tests as false; this is the row whose second factory is nullptr.
    if (!J.CreerAS)
      continue;
    // Just the name and the count are compared for the private copy. Its values start at zero
    // rather than at the declared defaults, so the default check above would not hold for it.
    TObjetPossede<TOptionsWrapper> LCopie(J.CreerAS());
    LCopie->Reinitialiser();
    EXPECT_EQ(LCopie->GetNom(), J.Nom);
    EXPECT_EQ(LCopie->NombreOptions(), J.Nombre) << J.Nom;
  }
}

TEST(JeuxOptions, UnEchantillonDeChaqueJeuALeTypeEtLeDefautDeclares)
{
  // Defaults are compared in their displayed form: enumerations by name, sets as bracketed lists,
  // Booleans as TRUE or FALSE, strings without quotes. Jeu is the row number in GJeux.
  struct
  {
    int Jeu;
    const char* Chemin;
    const char* Type;
    const char* Defaut;
  } LCas[] = {
    {0, "debug", "Boolean", "FALSE"},
    {0, "trace.tracerblocs", "Cardinal", "0"},
    {0, "xi.decalagenumeros", "TypeOptionDecalage", "cDecalageAucun"},
    {0, "xi.SeuilSuppressionMultiple", "Integer", "20"},
    {0, "assertions.OptionAssertAutreThread", "TypeOptionAssert", "cAssertStd"},
    {0, "resultatbase.profondeurpileappels", "Integer", "-1"},
    {0, "serveurhttp.ActiverKeepAlive", "Boolean", "TRUE"},
    {0, "reseau.TaillePaquetsFlux", "Cardinal", "1024"},
    {0, "Interlocuteur.DelaiAttenteMax", "Integer", "300000"},
    {0, "GuiVarne.DelaiEditabiliteDoubleClicMultilignes", "Cardinal", "160"},
    {0, "GestionThemesVCL.ModeSombre", "Boolean", "FALSE"},
    {0, "LimiteBlocsRangeurOnglets", "Integer", "3000"},
    {1, "ForcerVisibiliteBarre", "Boolean", "FALSE"},
    {2, "SMS.EnvoiServeur", "Boolean", "TRUE"},
    {2, "SMS.PortServeurTest", "Integer", "443"},
    {2, "ApiMaileva.NiveauTrace", "typeNiveauTrace", "ont_Mini"},
    {2, "Partenaires.repertoireFichiers", "STRING", "C:\\TestDonneesExternesPartenaires"},
    {2, "ClientCASTest.nompartenaire", "STRING", "ClientCASTest"},
    {2, "IdentUtilisateurSimuleConsoleHebergement", "Cardinal", "0"},
    {2, "Cloud.SimulerAccident", "TypeAccidentCloud", "cAccidentCloudAucun"},
    {2, "AideContextuelleDyn.ProduitsActifs", "set of TypeProduitVarneth", "[PVN_KLT, PVN_BREVANE, PVN_QX, PVN_BREVANEJNV]"},
    {2, "AideContextuelleDyn.PaysDistributionActifs", "set of TypePaysDistribution",
     "[FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, CANADA, USA]"},
    {2, "ApiCPRO.urlApiCPRO", "TypeURLCpro", "urlcpro_Production"},
    {2, "VerifRegistreMenuVarne", "Boolean", "TRUE"},
    {2, "DelaiGraceMotDePasseExpire", "Integer", "30"},
    {3, "DureeVieMaxPolling", "Integer", "120"},
    {3, "Offuscateur.SupprimerAssert", "Boolean", "FALSE"},
    {3, "TelechargementRessources.RepertoireImagesServeurLocal", "STRING", "images"},
    {4, "EnvironnementEsidoc", "TypeEnvironnementDeploiement", "ED_Production"},
    {4, "ExportLSUN", "Boolean", "TRUE"},
    {4, "VerificationSynchroRequete.actif", "Boolean", "FALSE"},
    {5, "VerificateurSuperpositionCours", "TypeActivationVerificateur", "TAV_ActifEnVerificationManuelle"},
    {5, "GestionSemaines.ModeVerrou", "TypeModeVerrouSemaines", "cVerrousSemainesSecondaires"},
    {5, "evaluateur.coeff_place_unique", "Integer", "234"},
    {5, "evaluateur.avec_cache_parties_liees", "set of TypeCachePartiesLiees", "[cCacheListePartiesLiees, cCacheArbre]"},
    {5, "evaluateur.strategie_cliques", "TypeStrategieCliques", "cCliquesParJour"},
    {5, "NetSynchro.CheminSupp", "STRING", "/netsync/api/flux"},
    {5, "ParamHoraires.DemiPensionIndependante", "Boolean", "TRUE"},
    {6, "WebApiServeur.port", "Cardinal", "443"},
    {6, "TempsMaxFinGenerationBulletin", "Integer", "720"},
  };
  // The wrappers are released with Free, so the pointer type carries its own deleter. They are
  // stored in table order, which is what makes the Jeu number a valid index.
  std::vector<std::unique_ptr<TOptionsWrapper, void (*)(TOptionsWrapper*)>> LWrappers;
  for (const TypeJeu& J : GJeux) {
    LWrappers.emplace_back(J.Creer(), [](TOptionsWrapper* W) { W->Free(); });
    LWrappers.back()->Reinitialiser();
  }
  for (const auto& C : LCas) {
    const TOptionsWrapper& W = *LWrappers[static_cast<size_t>(C.Jeu)];
    const int32_t i = Index(W, C.Chemin);
    // ASSERT rather than EXPECT: going on with -1 would ask the wrapper for an option that does
    // not exist.
    ASSERT_GE(i, 0) << C.Chemin;
    EXPECT_EQ(W.NomTypeOption(i), C.Type) << C.Chemin;
    EXPECT_EQ(W.ValeurOptionEnTexte(i), C.Defaut) << C.Chemin;
  }
  // Descriptions shown by the editor, as the console's readers of these options know them.
  EXPECT_EQ(LWrappers[2]->DescriptionOption(Index(*LWrappers[2], "SimulerMajDisponible")),
            "Simule le fait que la meilleure version est disponible en mise à jour.");
  EXPECT_EQ(LWrappers[1]->DescriptionOption(Index(*LWrappers[1], "ForcerVisibiliteBarre")), "Force la visibilité de la barre de contrôle");
}

TEST(JeuxOptions, LeModuleDeChaqueJeuRemetSonPropreEnregistrementDeTravail)
{
  // Finds a module by name and returns its address inside the list, or null when no name matches.
  // The pointer is valid as long as the list itself.
  auto Module = [](const char* ANom) -> const TModule* {
    for (const TModule& M : ModulesParametres())
      if (std::string(M.Nom) == ANom)
        return &M;
    return nullptr;
  };
  // The first Boolean of the set, inverted in the working record through the process-wide wrapper.
  auto Inverser = [](const TypeJeu& J) {
    TObjetPossede<TOptionsWrapper> LWrapper(J.Creer());
    LWrapper->Reinitialiser();
    for (int32_t i = 0; i < LWrapper->NombreOptions(); ++i)
      if (LWrapper->NomTypeOption(i) == "Boolean") {
        EXPECT_TRUE(LWrapper->ModifierOption(i, nullptr));
        // ModifierOption changes the tree alone; this call copies the tree into the working
        // record, where the module's functions and later wrappers can see it.
        LWrapper->AppliquerProprietes();
        return LWrapper->NomOption(i);
      }
    // Reached when the set has no Boolean. The empty path returned then matches no option.
    ADD_FAILURE() << J.Nom;
    return std::string();
  };
  // Builds a fresh wrapper so the answer comes from the working record as it is now, not from the
  // tree of the wrapper that made the change.
  auto ALeDefaut = [](const TypeJeu& J, const std::string& AChemin) {
    TObjetPossede<TOptionsWrapper> LWrapper(J.Creer());
    LWrapper->Reinitialiser();
    return LWrapper->EstValeurParDefaut(Index(*LWrapper, AChemin));
  };
  for (const TypeJeu& J : GJeux) {
    const TModule* M = Module(J.Module);
    ASSERT_NE(M, nullptr) << J.Module;
    std::string LChemin = Inverser(J);
    // Proves that the inversion reached the record; otherwise the checks on the module's functions
    // would pass without showing anything.
    ASSERT_FALSE(ALeDefaut(J, LChemin)) << J.Nom;
    // Finaliser is optional. When present it must restore the defaults too, and the option is then
    // inverted again so that Initialiser has something to undo.
    if (M->Finaliser) {
      M->Finaliser();
      EXPECT_TRUE(ALeDefaut(J, LChemin)) << J.Module;
      Inverser(J);
    }
    M->Initialiser();
    EXPECT_TRUE(ALeDefaut(J, LChemin)) << J.Module;
  }
}

TEST(JeuxOptions, LesModulesInferieursLisentLEnregistrementDeTravail)
{
  EXPECT_EQ(OptionsAssertions().OptionAssertThreadPrincipal, cAssertStd);
  // Written straight into the process-wide record, without a wrapper: the accessors must show the
  // new value at once, so they cannot hold a copy taken earlier.
  GOptionsLibrairies.assertions.OptionAssertThreadPrincipal = cAssertDialogue;
  GOptionsLibrairies.EspionStructureVarne = true;
  EXPECT_EQ(OptionsAssertions().OptionAssertThreadPrincipal, cAssertDialogue);
  EXPECT_TRUE(EspionStructureVarne());
  // Assigning the whole record undoes both changes, since the tests share it.
  GOptionsLibrairies = OptionsLibrairiesParDefaut;
  EXPECT_FALSE(GOptionsAdminServeur.debug);
  EXPECT_FALSE(GOptionsAdminServeur.ForcerVisibiliteBarre);
}

namespace
{
class TRecensementEssai : public TObjetInterfacable, public IRecensementCorrecteurs
{
  VN_CLASSE(TRecensementEssai, TObjetInterfacable, IRecensementCorrecteurs)
public:
  TRecensementEssai() : TObjetInterfacable(true) {}
  void VerifierFabrique() override
  {
    // Counted before the throw, so a refused check still counts as one call.
    ++Appels;
    if (Echouer)
      throw Exception("Classe non enregistrée");
  }
  bool Echouer = false;
  int Appels = 0;
};
}  // namespace

TEST(JeuxOptions, LaSondeDuCorrecteurNoteSonAbsenceSansRienLever)
{
  // Absent is the flag expected after the probe. In the last row the checker is already noted as
  // missing, so the registry must not be asked at all and the count stays 0.
  struct
  {
    const char* Cas;
    bool AvecRecensement;
    bool Echouer;
    bool DejaAbsent;
    bool Absent;
    int Appels;
  } LCas[] = {
    {"sans recensement", false, false, false, true, 0},
    {"fabrique créée", true, false, false, false, 1},
    {"fabrique refusée", true, true, false, true, 1},
    {"déjà noté absent", true, false, true, true, 0},
  };
  for (const auto& C : LCas) {
    // A reference to process-wide flags: both are set at the start of each round, or one row's
    // result would leak into the next.
    TypeRestrictionsApiWindows& R = RestrictionsApiWindows();
    R.SpellCheckerFactoryNonRecense = C.DejaAbsent;
    R.SpellCheckerFactoryErreurCOM = false;
    IPtr<TRecensementEssai> LRecensement(Creer<TRecensementEssai>());
    LRecensement->Echouer = C.Echouer;
    TInscriptionService<IRecensementCorrecteurs> LInscription(C.AvecRecensement ? IPtr<IRecensementCorrecteurs>(LRecensement.get())
                                                                                : nullptr);
    EXPECT_NO_THROW(VerifierFabriqueCorrecteur()) << C.Cas;
    EXPECT_EQ(R.SpellCheckerFactoryNonRecense, C.Absent) << C.Cas;
    // The COM error is expected only when this very call finds the checker missing. "fabrique
    // refusée" gives true and not false, so true; "déjà noté absent" gives true and not true, so
    // false.
    EXPECT_EQ(R.SpellCheckerFactoryErreurCOM, C.Absent && !C.DejaAbsent) << C.Cas;
    EXPECT_EQ(LRecensement->Appels, C.Appels) << C.Cas;
  }
}

TEST(JeuxOptions, LIdentiteDeLaConsole)
{
  IPtr<IInformationApplication> LInfo = InformationApplicationConsole();
  EXPECT_EQ(LInfo->GetProduit(), PVN_BREVANE);
  // The numbers are pinned beside the names because reordering the enumeration would change them
  // without breaking the build.
  EXPECT_EQ(static_cast<int>(LInfo->GetProduit()), 3);
  EXPECT_EQ(LInfo->GetGenre(), GAI_AdminServeurDonnees);
  EXPECT_EQ(static_cast<int>(LInfo->GetGenre()), 7);
}
