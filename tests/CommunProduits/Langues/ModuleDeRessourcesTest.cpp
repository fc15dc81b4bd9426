/*
 * Checks the life of a resource module, from raw archive bytes to the texts and pictures the
 * program reads from it. The fixture builds small archives, writes them beside a made-up
 * executable with a language file naming them, and the tests then load, update and attach them.
 * Updates talk to a local HTTP server that records its requests, so the tests can check what was
 * asked as well as what was stored. The module in force, the current language change, the
 * dictionary and its name maps are shared by the whole process. A test that installs one must
 * therefore take it away again, and the order of forgetting, writing files and installing matters.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Langues/ChangementDeLangueEssais.h"
#include "CommunProduits/Langues/DictionnaireTraductions.h"
#include "CommunProduits/Langues/DictionnaireTraductionsEssais.h"
#include "CommunProduits/Langues/ModuleDeRessources.h"
#include "CommunProduits/Langues/SourceTraductions.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Langues/EssaisLangues.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

using namespace httptest;

using ModuleDeRessources = EssaiLangues;

// Works on bytes in memory, so no file or language change takes part until the last line, which
// opens a missing path.
TEST_F(ModuleDeRessources, ArchiveManifesteEtEntrees)
{
  // The manifest's list and the entries differ on purpose. 1040 is listed but has no CHAINES/1040,
  // so it is dropped; 9999 is kept although its entry is spelled in lower case; the space before
  // 1036 does not matter.
  IPtr<IModuleRessources> M = OuvrirModuleRessourcesDepuisOctets(
    "m",
    OctetsModule(
      "2024.1.0.5", "1033, 1036,9999,1040",
      {{"CHAINES/1036", "fr"}, {"CHAINES/1033", "en"}, {"chaines/9999", "x"}, {"PNG/CurseurClic", "png"}, {"HTML/MFicheDemarrer", "{}"}}));
  EXPECT_EQ((TypeVersion{2024, 1, 0, 5}), M->Version());
  // Only the manifest's languages that have their translations, in its order (names ignore case).
  EXPECT_EQ((std::vector<uint16_t>{1033, 1036, 9999}), M->LanguesChaines());
  std::string LTexte;
  ASSERT_TRUE(M->TrouverChaines(1033, LTexte));
  EXPECT_EQ("en", LTexte);
  EXPECT_FALSE(M->TrouverChaines(1040, LTexte));
  std::vector<uint8_t> LOctets;
  // Kind and name are both matched without regard to case: "png" and "curseurclic" find
  // PNG/CurseurClic.
  ASSERT_TRUE(M->TrouverRessource("png", "curseurclic", LOctets));
  EXPECT_EQ("png", std::string(LOctets.begin(), LOctets.end()));
  EXPECT_TRUE(M->TrouverRessource(GenreRessourceHtml, "MFicheDemarrer", LOctets));
  // The kind is part of the key: a picture's name asked for as HTML finds nothing.
  EXPECT_FALSE(M->TrouverRessource(GenreRessourceHtml, "CurseurClic", LOctets));
  // A name is not resolved as a path, so "../PNG/CurseurClic" does not lead back to the picture
  // that exists.
  EXPECT_FALSE(M->TrouverRessource(GenreRessourcePng, "../PNG/CurseurClic", LOctets));

  EXPECT_EQ((TypeVersion{1}), OuvrirModuleRessourcesDepuisOctets("m", OctetsModule("1.0.0.0", "", {}))->Version());
  EXPECT_EQ((TypeVersion{1}), OuvrirModuleRessourcesDepuisOctets("m", OctetsModule("version", "", {}))->Version());
  EXPECT_TRUE(OuvrirModuleRessourcesDepuisOctets("m", OctetsModule("1", "", {}))->LanguesChaines().empty());
  // AVersion "-" leaves the manifest out. Translations alone do not make a module, so opening it
  // throws instead of giving a module without languages.
  EXPECT_THROW(OuvrirModuleRessourcesDepuisOctets("m", OctetsModule("-", "", {{"CHAINES/1036", "fr"}})), EModuleRessourcesInvalide);
  EXPECT_ANY_THROW(OuvrirModuleRessourcesDepuisOctets("m", Octets("pas une archive")));
  EXPECT_ANY_THROW(OuvrirModuleRessources(FBin + "absent.vnlng"));
}

TEST_F(ModuleDeRessources, EntreeTropGrandeAbsente)
{
  // One byte over the limit for an entry. The module still opens and the entry counts as absent,
  // whereas a whole module over its own limit is refused with an exception.
  IPtr<IModuleRessources> M =
    OuvrirModuleRessourcesDepuisOctets("m", OctetsModule("1", "1036", {{"CHAINES/1036", std::string(TailleMaxEntreeModule + 1, ' ')}}));
  std::string LTexte;
  EXPECT_FALSE(M->TrouverChaines(1036, LTexte));
  EXPECT_THROW(OuvrirModuleRessourcesDepuisOctets("m", std::vector<uint8_t>(TailleMaxModuleRessources + 1)), EModuleRessourcesInvalide);

  // A size the archive declares is refused before anything is inflated; damaged data is absent.
  const std::vector<uint8_t> LSain = OctetsModule("1", "1036", {{"CHAINES/1036", std::string(4000, 'x')}});
  // Two damaged copies of one sound archive: LDeclare lies about the size in the directory, LAbime
  // has a wrong byte in the compressed data. LSain stays as it is and is read last, to prove that
  // the damage alone makes the entry absent.
  std::vector<uint8_t> LDeclare = LSain, LAbime = LSain;
  size_t LCentral = 0;
  // Looks for the entry's record in the archive's central directory: the signature 50 4B 01 02, 46
  // fixed bytes, then the name, whose 12 characters run from 46 to 58. The name has to match too,
  // because the manifest has a record of its own.
  for (size_t i = 0; i + 46 < LSain.size(); ++i)
    if (LSain[i] == 0x50 && LSain[i + 1] == 0x4B && LSain[i + 2] == 1 && LSain[i + 3] == 2 &&
        std::string(LSain.begin() + static_cast<ptrdiff_t>(i) + 46, LSain.begin() + static_cast<ptrdiff_t>(i) + 58) == "CHAINES/1036")
      LCentral = i;
  // Zero means not found: the archive begins with a local header, so no central record can start
  // there. Stopping here keeps the writes below from hitting the wrong bytes.
  ASSERT_NE(0u, LCentral);
  // The uncompressed size is four bytes at offset 24 of the record, lowest byte first. F0 F0 F0 7F
  // reads as 0x7FF0F0F0, about two thousand million bytes, and still positive as a signed 32-bit
  // number.
  for (int k = 0; k < 4; ++k)
    LDeclare[LCentral + 24 + static_cast<size_t>(k)] = k == 3 ? 0x7F : 0xF0;
  EXPECT_FALSE(OuvrirModuleRessourcesDepuisOctets("m", LDeclare)->TrouverChaines(1036, LTexte));
  // The entry's data starts after its local header (30 bytes, the name, no extra field).
  const size_t LLocal = std::string(LSain.begin(), LSain.end()).find("CHAINES/1036");
  // The first occurrence of the name is in the local header, which comes before the central
  // directory. Adding 12 skips the name, and 4 more lands inside the compressed data; the
  // exclusive or with 0xFF is certain to change the byte.
  LAbime[LLocal + 12 + 4] ^= 0xFF;
  EXPECT_FALSE(OuvrirModuleRessourcesDepuisOctets("m", LAbime)->TrouverChaines(1036, LTexte));
  EXPECT_TRUE(OuvrirModuleRessourcesDepuisOctets("m", LSain)->TrouverChaines(1036, LTexte));
  EXPECT_EQ(4000u, LTexte.size());
}

// Handle(false) lends the module and keeps it for later calls; Handle(true) hands the same one
// over and forgets it.
TEST_F(ModuleDeRessources, HandleEtAttache)
{
  EcrireModule(FBin + "m.vnlng", "1");
  TModuleDeRessources LModule(FBin + "m.vnlng");
  IPtr<IModuleRessources> LPremier = LModule.Handle(false);
  ASSERT_TRUE(LPremier);
  EXPECT_EQ(LPremier.get(), LModule.Handle(false).get());
  // The caller who takes it owns it; the next call loads the file again.
  EXPECT_EQ(LPremier.get(), LModule.Handle(true).get());
  // LPremier still holds the first module, so its address cannot be reused and the two pointers
  // can be compared reliably.
  IPtr<IModuleRessources> LSecond = LModule.Handle(false);
  EXPECT_NE(LPremier.get(), LSecond.get());
  LModule.AttacherATousLesModules();
  EXPECT_EQ(LSecond.get(), ModuleRessourcesEnVigueur().get());
  // A missing file gives an empty pointer here, while OuvrirModuleRessources throws for the same
  // path.
  EXPECT_FALSE(TModuleDeRessources(FBin + "absent.vnlng").Handle(false));
}

TEST_F(ModuleDeRessources, RechercheEtSourceDesTraductions)
{
  // Version 2024.1 goes with the fixture's executable, 2024.1.0.9: the last number may differ. The
  // 2024.2 written further down does not pass.
  EcrireModule(FBin + "m.vnlng", "2024.1", "1033,1036", {{"CHAINES/1036", "fr"}, {"CHAINES/1033", "en"}});
  EcrireLng("[Module_M]\nFichier=m.vnlng\nLangues=1036,1033\nLangueParDefaut=1036\n");
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  EXPECT_FALSE(RechercherModuleRessources(FBin + "autre"));
  IPtr<IModuleRessources> M = RechercherModuleRessources(FEnvironnement.CheminExecutable);
  ASSERT_TRUE(M);
  EXPECT_EQ(FBin + "m.vnlng", M->Fichier());

  // What the translation dictionary reads through the registered source.
  OublierModulesRessources();
  // The modules were forgotten just above, so the source has to get the module loaded again by
  // itself through the current language change.
  IPtr<ISourceTraductions> S = TServiceInscrit<ISourceTraductions>::Courant();
  ASSERT_TRUE(S);
  ASSERT_TRUE(S->ModuleAttache());
  // The order is the manifest's, 1033 then 1036, not that of the language file, which lists 1036
  // first.
  EXPECT_EQ((std::vector<uint16_t>{1033, 1036}), S->LanguesChaines());
  EXPECT_EQ("en", S->Chaines(1033).value_or(""));
  EXPECT_FALSE(S->Chaines(12).has_value());
  // Reports the languages the dictionary found, from which the offered ones are built. 12 is a
  // bare language number, in neither the language file nor the module, so two definitions remain;
  // 1036, the default of the language file, is the active one.
  S->LanguesTrouvees({1033, 1036, 12});
  ASSERT_EQ(2u, DefinitionsLangues().size());
  EXPECT_EQ(1033, DefinitionsLangues()[0].IdLangue);
  EXPECT_TRUE(DefinitionsLangues()[1].Actif);
  DefinirChangementDeLangueCourant(nullptr);
  // The definitions belong to the language change in force and go with it.
  EXPECT_TRUE(DefinitionsLangues().empty());

  // A module of another version is not attached: the installation is broken.
  OublierModulesRessources();
  // The file is replaced after the modules were forgotten and before a new language change is
  // installed; otherwise the module already loaded could answer in place of the new file.
  EcrireModule(FBin + "m.vnlng", "2024.2");
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  EXPECT_FALSE(S->ModuleAttache());
  EXPECT_TRUE(S->LanguesChaines().empty());
  DefinirChangementDeLangueCourant(nullptr);
}

namespace
{
// The update server: the module and its digest under /langues/, each with its answer.
struct TServeurModule
{
  // Held by the handler while it records a request and picks its answer, and by Cibles while it
  // copies the targets.
  std::mutex Verrou;
  std::vector<TRequeteRecue> Requetes;
  TReponse Module = Reponse(404, "");
  TReponse Empreinte = Reponse(404, "");
  // Captures this, so the structure must stay in place and outlive the server using the handler.
  // The tests declare it before their TServeurHttp, which is therefore destroyed first.
  TServeurHttp::THandler Gestionnaire = [this](const TRequeteRecue& R) {
    std::lock_guard V(Verrou);
    Requetes.push_back(R);
    if (R.Cible == "/langues/m.vnlng")
      return Module;
    if (R.Cible == "/langues/m.vnlng.md5")
      return Empreinte;
    return Reponse(404, "");
  };
  std::vector<std::string> Cibles()
  {
    std::lock_guard V(Verrou);
    std::vector<std::string> L;
    for (const TRequeteRecue& R : Requetes)
      L.push_back(R.Cible);
    return L;
  }
};

// A body shorter than its announced length, the connection closed after it.
TReponse ReponseCoupee(const std::string& ACorps)
{
  // The announced length is 1000 bytes more than what is sent, so a client that trusts the end of
  // the connection would take a partial file for a whole one. Brut carries the answer's exact
  // text, including that length.
  TReponse R;
  R.Brut = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(ACorps.size() + 1000) + "\r\n\r\n" + ACorps;
  R.Fermer = true;
  return R;
}
}  // namespace

// Each case runs one update against a fresh folder and server, then compares the result, the local
// file and the requests in their order. The digest serves to avoid a download: it is asked for
// when a local file exists, and a match ends the update with success.
TEST_F(ModuleDeRessources, MiseAJourDepuisLeServeur)
{
  const std::string LAncien = "ancien module";
  const std::vector<uint8_t> LOctetsNouveau = OctetsModule("2", "1036", {{"CHAINES/1036", "nouveau"}});
  const std::string LNouveau(LOctetsNouveau.begin(), LOctetsNouveau.end());
  // The digest is that of the old local file, so a server giving it says that nothing has changed,
  // even though it holds a different module.
  const std::string LMd5 = Md5Hexa(LAncien);
  std::string LMd5Minuscules = LMd5;
  std::transform(LMd5Minuscules.begin(), LMd5Minuscules.end(), LMd5Minuscules.begin(), ::tolower);
  struct TCas
  {
    const char* Nom;
    bool FichierLocal;
    TReponse Empreinte, Module;
    // True also when the local file was already up to date and nothing was downloaded.
    bool Resultat;
    std::string Contenu;  // the local file afterwards
    std::vector<std::string> Cibles;
  };
  // The digest comes first, then the module: the order is part of what is checked.
  const std::vector<std::string> LDeux = {"/langues/m.vnlng.md5", "/langues/m.vnlng"};
  // Some answers carry a misleading body on purpose. "empreinte absente" sends the matching digest
  // with a 404, and "erreur du serveur" sends a valid module with a 500: the status decides, so
  // the first downloads and the second keeps the old file.
  const TCas LCas[] = {
    {"sans fichier local", false, Reponse(200, LMd5), Reponse(200, LNouveau), true, LNouveau, {"/langues/m.vnlng"}},
    {"empreinte égale", true, Reponse(200, LMd5), Reponse(200, LNouveau), true, LAncien, {"/langues/m.vnlng.md5"}},
    {"empreinte en minuscules", true, Reponse(200, LMd5Minuscules), Reponse(200, LNouveau), true, LAncien, {"/langues/m.vnlng.md5"}},
    // A line break after the digits never matches: the module is downloaded at every start.
    {"empreinte et saut de ligne", true, Reponse(200, LMd5 + "\r\n"), Reponse(200, LNouveau), true, LNouveau, LDeux},
    {"empreinte absente", true, Reponse(404, LMd5), Reponse(200, LNouveau), true, LNouveau, LDeux},
    {"empreinte autre", true, Reponse(200, Md5Hexa("x")), Reponse(200, LNouveau), true, LNouveau, LDeux},
    {"module absent", true, Reponse(404, ""), Reponse(404, "introuvable"), false, LAncien, LDeux},
    {"erreur du serveur", true, Reponse(404, ""), Reponse(500, LNouveau), false, LAncien, LDeux},
    {"redirection sans suite", true, Reponse(404, ""), Reponse(304, ""), false, LAncien, LDeux},
    // A cut connection keeps the working module.
    // A portal's own page is no module.
    {"page d'un portail", true, Reponse(404, ""), Reponse(200, "<html>Connectez-vous</html>"), false, LAncien, LDeux},
    {"corps coupé", true, Reponse(404, ""), ReponseCoupee(LNouveau), false, LAncien, LDeux},
    {"corps coupé sans fichier", false, Reponse(404, ""), ReponseCoupee(LNouveau), false, "", {"/langues/m.vnlng"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Starts each case from an empty folder, since a file left by the case before would cause a
    // digest request and spoil the count of files.
    std::filesystem::remove_all(FBin + "maj");
    std::filesystem::create_directories(FBin + "maj");
    const std::string LFichier = FBin + "maj/m.vnlng";
    if (C.FichierLocal)
      EcrireFichier(LFichier, LAncien);
    TServeurModule S;
    S.Empreinte = C.Empreinte;
    S.Module = C.Module;
    TServeurHttp LServeur(S.Gestionnaire);
    TModuleDeRessources LModule(LFichier);
    bool LResultat = false;
    // A refusal may come as false or as an exception; both count as a failed update here, and what
    // matters is the state of the file.
    try {
      LResultat = LModule.MettreAJour("http://127.0.0.1:" + std::to_string(LServeur.Port()) + "/langues/");
    } catch (const std::exception&) {
      LResultat = false;
    }
    EXPECT_EQ(C.Resultat, LResultat);
    EXPECT_EQ(C.Contenu, LireFichier(LFichier));
    EXPECT_EQ(C.Cibles, S.Cibles());
    // Nothing is left beside the module.
    size_t LFichiers = 0;
    for (const auto& E : std::filesystem::directory_iterator(FBin + "maj"))
      LFichiers += E.is_regular_file() ? 1 : 0;
    // LireFichier gives an empty text for a missing file as well as for an empty one, so this
    // count is what proves that no file was created. It also catches a temporary file left behind
    // by a failed download.
    EXPECT_EQ(C.Contenu.empty() ? 0u : 1u, LFichiers);
    for (const TRequeteRecue& R : S.Requetes) {
      EXPECT_EQ("GET", R.Methode);
      EXPECT_EQ("MiseAJourModuleDeRessources", R.Entete("user-agent"));
    }
  }
}

// The same address with a name and password is used over plain HTTP and over HTTPS. Both downloads
// succeed, but the Authorization header is sent in the second case only.
TEST_F(ModuleDeRessources, IdentifiantsSeulementSurHttps)
{
  pki::TDossiersMagasins LMagasins;
  IPtr<ICertificat> LAutorite = pki::Autorite();
  OuvrirMagasinCertificats(CMagasinRacines, false)->Ajouter(LAutorite, "");
  SSL_CTX* LTls = pki::ContexteServeurTls(*LAutorite, "DNS:localhost,IP:127.0.0.1");
  {
    for (bool LHttps : {false, true}) {
      SCOPED_TRACE(LHttps);
      TServeurModule S;
      // A manifest without languages or entries is enough for the download to be accepted as a
      // module.
      const std::vector<uint8_t> LModuleServi = OctetsModule("1", "", {});
      S.Module = Reponse(200, std::string(LModuleServi.begin(), LModuleServi.end()));
      TServeurHttp LServeur(S.Gestionnaire, LHttps ? LTls : nullptr);
      TModuleDeRessources LModule(FBin + "m.vnlng");
      EXPECT_TRUE(LModule.MettreAJour(std::string(LHttps ? "https" : "http") +
                                      "://lecteur:sesame@127.0.0.1:" + std::to_string(LServeur.Port()) + "/langues/"));
      ASSERT_EQ(1u, S.Requetes.size());
      const std::string LIdentite = "lecteur:sesame";
      EXPECT_EQ(LHttps ? "Basic " + Base64DepuisOctets(reinterpret_cast<const uint8_t*>(LIdentite.data()), LIdentite.size()) : "",
                S.Requetes[0].Entete("authorization"));
      // Without this, the second round would find a local file and ask for its digest first,
      // making two requests instead of the one expected.
      std::filesystem::remove(FBin + "m.vnlng");
    }
  }
  // Freed after the loop, once the server that was given this context is gone.
  SSL_CTX_free(LTls);
}

// Goes through ChargerModuleDeRessources, which updates from the address in the language file,
// then loads and attaches the file whatever became of the update.
TEST_F(ModuleDeRessources, ChargementAvecMiseAJour)
{
  TServeurModule S;
  const std::vector<uint8_t> LOctets = OctetsModule("2030.9", "1036", {{"CHAINES/1036", "fr"}});
  S.Module = Reponse(200, std::string(LOctets.begin(), LOctets.end()));
  TServeurHttp LServeur(S.Gestionnaire);
  EcrireLng("[Configuration]\nCheminMiseAJour=http://127.0.0.1:" + std::to_string(LServeur.Port()) +
            "/langues/\n[Module_M]\nFichier=m.vnlng\nLangues=1036\n");
  // Downloaded, then attached without a version check.
  TChangementDeLangue L(FEnvironnement);
  // The module is 2030.9 and the executable 2024.1.0.9: without an update address such a
  // difference keeps the module from being attached.
  EXPECT_TRUE(L.ChargerModuleDeRessources());
  ASSERT_TRUE(ModuleRessourcesEnVigueur());
  EXPECT_EQ((TypeVersion{2030, 9}), ModuleRessourcesEnVigueur()->Version());
  // A failed update loads the module on disk.
  OublierModulesRessources();
  // The file from the first load is now on disk, so the digest is asked for; its 500 leads to the
  // download, which is cut. The copy on disk must survive both.
  S.Empreinte = Reponse(500, "");
  S.Module = ReponseCoupee("tronqué");
  EXPECT_TRUE(L.ChargerModuleDeRessources());
  EXPECT_EQ((TypeVersion{2030, 9}), ModuleRessourcesEnVigueur()->Version());
  // An address that cannot be split is swallowed too.
  OublierModulesRessources();
  EcrireLng("[Configuration]\nCheminMiseAJour=http://[\n[Module_M]\nFichier=m.vnlng\n");
  // A new language change is built so that the rewritten language file is read; the module on disk
  // is still the one downloaded earlier.
  EXPECT_TRUE(TChangementDeLangue(FEnvironnement).ChargerModuleDeRessources());
}

// The module the build makes, named by the language file the build puts beside the console.
TEST_F(ModuleDeRessources, ModuleDuProgrammeConstruit)
{
  const std::string LBin = GetDossierBin(1) + "../bin/";
  ASSERT_TRUE(std::filesystem::is_regular_file(LBin + "adminserveur.lng")) << LBin;
  // A copy of the fixture's environment: the paths and version become those of the real program,
  // while the process languages still go to the fixture's vector.
  TEnvironnementLangue E = FEnvironnement;
  E.CheminExecutable = LBin + "adminserveur";
  E.DossierBin = LBin;
  E.VersionExecutable = VersionExecutableCourant();
  TChangementDeLangue L(E);
  EXPECT_EQ((std::vector<uint16_t>{1036}), L.LanguesLng());
  EXPECT_EQ(1036, L.LangueDemarrage());
  ASSERT_TRUE(L.ChargerModuleDeRessources());
  IPtr<IModuleRessources> M = ModuleRessourcesEnVigueur();
  ASSERT_TRUE(M);
  EXPECT_EQ(0, TypeVersion::Comparer(TypeVersion(VersionExecutableCourant(), 3, true), TypeVersion(M->Version(), 3, true)));
  EXPECT_EQ((std::vector<uint16_t>{1036}), M->LanguesChaines());
  std::string LChaines;
  ASSERT_TRUE(M->TrouverChaines(1036, LChaines));
  EXPECT_NE(std::string::npos, LChaines.find("cle=\"CodeLangueCourante_RS_SP_CodeLangue\">fr</chaine>"));
  EXPECT_NE(std::string::npos, LChaines.find("cle=\"Fiche_ChoixLangue_RS_Caption\">Choix de la langue de l'application</chaine>"));
  // The cursors and the help sheets, by their resource names.
  std::vector<uint8_t> LOctets;
  EXPECT_TRUE(M->TrouverRessource(GenreRessourcePng, "CurseurClicDroit", LOctets));
  // 0x89 is the first byte of the PNG signature, so the entry really holds a picture. The test for
  // empty avoids reading a first byte that does not exist.
  EXPECT_EQ(0x89, LOctets.empty() ? 0 : LOctets[0]);
  EXPECT_TRUE(M->TrouverRessource(GenreRessourceHtml, "MFicheDemarrer", LOctets));
  EXPECT_FALSE(M->TrouverRessource(GenreRessourcePng, "CocheVerte", LOctets));
}

// The dictionary built over the module in force: a module with English and French texts, the
// languages offered built from the dictionary's, the text chosen by the thread's languages.
TEST_F(ModuleDeRessources, DictionnaireSurLeModuleEnVigueur)
{
  EcrireModule(FBin + "m.vnlng", "1", "1033,1036",
               {{"CHAINES/1033", "<chaine numero=\"7\" cle=\"Fiche_ChoixLangue_RS_Caption\">Application language</chaine>"},
                {"CHAINES/1036", "<chaine numero=\"7\" cle=\"Fiche_ChoixLangue_RS_Caption\">Langue de l'application</chaine>"}});
  EcrireLng("[Module_M]\nFichier=m.vnlng\nLangues=1036,1033\n");
  // Given before the language change is built: it makes 1033 the active language, checked at the
  // end, although the language file lists 1036 first.
  LigneDeCommande({"-Locale", "1033"});
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  // The map gives the name number 65000 while the module's texts carry 7: the two are joined by
  // the key. Its own text, "Choix", is none of the expected ones, so falling back on it would
  // show.
  const std::string LCarte = "#define Fiche_ChoixLangue_RS_Caption 65000\r\n\tFiche_ChoixLangue_RS_Caption,\tL\"Choix\"\r\n";
  IPtr<TDictionnaireTraductions> D = Creer<TDictionnaireTraductions>(TServiceInscrit<ISourceTraductions>::Courant(),
                                                                     std::vector<TypeCarteNoms>{{InstanceProgramme, LCarte}}, false);
  EXPECT_TRUE(D->EstCharge());
  // 12 is the primary language of 1036 (1036 modulo 1024), so a thread that asks for French in
  // general is served as well.
  EXPECT_EQ((TypeLangues{1033, 1036, 12}), D->Langues());
  const TypeLangues LAvant = LanguesPrefereesThread();
  // These three variables take precedence over LANG; they are removed so that the LANG set below
  // decides the user's language.
  for (const char* LVariable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    ::unsetenv(LVariable);
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  // Each pair gives the thread's languages and the text expected. 1040 and its primary language 16
  // are not in the module, so the third pair gets its text through LANG.
  for (auto [LLangues, LTexte] : {std::pair<TypeLangues, const char*>{{1033, 9}, "Application language"},
                                  {{1036, 12}, "Langue de l'application"},
                                  // The user's language, French here, is among the fallbacks.
                                  {{1040, 16}, "Langue de l'application"}}) {
    DefinirLanguesPrefereesThread(LLangues);
    EXPECT_EQ(LTexte, D->TraductionParCle("Fiche_ChoixLangue_RS_Caption"));
  }
  DefinirLanguesPrefereesThread(LAvant);
  // The languages offered: those of the language file that the module holds, English active.
  const TypeDefinitionsLangues LDefinitions = DefinitionsLangues();
  ASSERT_EQ(2u, LDefinitions.size());
  EXPECT_EQ(1033, LDefinitions[0].IdLangue);
  EXPECT_TRUE(LDefinitions[0].Actif);
  EXPECT_EQ(1036, LDefinitions[1].IdLangue);
  DefinirChangementDeLangueCourant(nullptr);
}

// The first question may come from a picture before any text, and loading the module may ask for
// texts (the failed update's message): the dictionary is still built over the module.
TEST_F(ModuleDeRessources, PremiereQuestionAvantTouteChaine)
{
  EcrireModule(FBin + "m.vnlng", "1", "1036",
               {{"CHAINES/1036", "<chaine numero=\"7\" cle=\"Fiche_ChoixLangue_RS_Caption\">Langue de l'application</chaine>"}});
  // Nothing listens on that port: the update fails with its message.
  uint16_t LPort = 0;
  ::close(EcouterBoucleLocale(LPort));
  EcrireLng("[Configuration]\nCheminMiseAJour=http://127.0.0.1:" + std::to_string(LPort) + "/langues/\n[Module_M]\nFichier=m.vnlng\n");
  // A dictionary left by an earlier test would hide the problem: it is forgotten, and the name
  // maps are set, before the language change is installed.
  OublierDictionnaireTraductionsEssais();
  DefinirCartesNomsEssais(std::vector<TypeCarteNoms>{
    {InstanceProgramme, "#define Fiche_ChoixLangue_RS_Caption 65000\r\n\tFiche_ChoixLangue_RS_Caption,\tL\"Choix\"\r\n"}});
  DefinirChangementDeLangueCourant(std::make_unique<TChangementDeLangue>(FEnvironnement));
  IPtr<IModuleRessources> M = ModuleRessourcesDuProgramme();
  ASSERT_TRUE(M);
  IPtr<TDictionnaireTraductions> D = GetDictionnaire();
  ASSERT_TRUE(D);
  EXPECT_TRUE(D->EstCharge());
  // Same pointer as before: building the dictionary did not load the module a second time.
  EXPECT_EQ(M.get(), ModuleRessourcesDuProgramme().get());
  // Puts the shared state back: the language change goes first, then the dictionary built over its
  // module, then the test's name maps.
  DefinirChangementDeLangueCourant(nullptr);
  OublierDictionnaireTraductionsEssais();
  DefinirCartesNomsEssais(std::nullopt);
}

// A module held before an update is the old file's: the next Handle reads the new one.
TEST_F(ModuleDeRessources, HandleApresMiseAJour)
{
  EcrireModule(FBin + "m.vnlng", "1");
  TServeurModule S;
  const std::vector<uint8_t> LOctets = OctetsModule("3", "1036", {{"CHAINES/1036", "fr"}});
  S.Module = Reponse(200, std::string(LOctets.begin(), LOctets.end()));
  TServeurHttp LServeur(S.Gestionnaire);
  TModuleDeRessources LModule(FBin + "m.vnlng");
  ASSERT_TRUE(LModule.Handle(false));
  // This call makes the object hold version 1, which is what the update must then make it drop.
  EXPECT_EQ((TypeVersion{1}), LModule.Handle(false)->Version());
  // The local file exists, so the digest is asked for first; its default 404 lets the download go
  // ahead.
  ASSERT_TRUE(LModule.MettreAJour("http://127.0.0.1:" + std::to_string(LServeur.Port()) + "/langues/"));
  EXPECT_EQ((TypeVersion{3}), LModule.Handle(false)->Version());
}

// With an update address, a section without a file names no module: nothing is attached and
// nothing escapes.
TEST_F(ModuleDeRessources, SectionSansFichierAvecAdresse)
{
  EcrireLng("[Configuration]\nCheminMiseAJour=http://127.0.0.1:1/\n[Module_M]\nLangues=1036\n");
  TChangementDeLangue L(FEnvironnement);
  // With no file name the path is just the program folder. An update that took it for a file would
  // be aiming at the folder itself, hence the last check that it is still a directory.
  EXPECT_EQ(FBin, L.NomFichierDll());
  EXPECT_FALSE(L.ChargerModuleDeRessources());
  EXPECT_FALSE(ModuleRessourcesEnVigueur());
  EXPECT_TRUE(std::filesystem::is_directory(FBin));
}

// The program's own language change, created by the first question while no dictionary was
// tried: its refusal's message asks the dictionary, which asks the module again; that question
// gets none instead of waiting for the language change being made.
TEST_F(ModuleDeRessources, ChangementDuProgrammeSansFichierLangue)
{
  // Both are cleared so that the next line is truly the first question: a dictionary already tried
  // would not be asked for again, and a language change in place would be returned as it is.
  OublierDictionnaireTraductionsEssais();
  DefinirChangementDeLangueCourant(nullptr);
  EXPECT_THROW(ChangementDeLangueCourant(), Exception);
  // The failed attempt leaves no dictionary, and asking again returns empty instead of throwing;
  // the same holds for the module below.
  EXPECT_FALSE(GetDictionnaire());
  EXPECT_FALSE(ModuleRessourcesDuProgramme());
  // Forgets the failed attempt, so that a later test can build its own dictionary.
  OublierDictionnaireTraductionsEssais();
}
