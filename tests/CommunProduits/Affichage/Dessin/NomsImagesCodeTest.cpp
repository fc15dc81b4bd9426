// Every picture that the code names is in the bundle. The checkout's sources are read for the
// names of pictures: the string literals that follow the bundle's naming (a family word such as
// "Icone", "Coche", "Console" before the rest of the name), or that are given to a picture
// variable ("NomImageProduit = ...") or to a call that loads a picture. A name made at run time
// (a literal prefix and a number, a country code, a frame number) must have its expansions
// listed below, so that a new one fails here until its pictures are listed and drawn.

// GCC 12 at -O1 with the sanitizers sees a maybe-uninitialised std::function inside the regex
// automaton of libstdc++ (a false positive of the compiler, in code of the library only).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "Plateforme/Systeme/Format.h"

namespace fs = std::filesystem;

namespace
{
// A string literal of a source, with the statement's code before it (literals as "") and the
// first character after it.
struct TLitteral
{
  std::string Valeur;
  std::string Avant;
  char Suivant = 0;
  int Ligne = 0;
};

size_t FinLitteral(const std::string& T, size_t i)
{
  for (++i; i < T.size() && T[i] != '"' && T[i] != '\n'; ++i)
    if (T[i] == '\\')
      ++i;
  return std::min(i, T.size());
}

// The string literals outside comments; a character literal, a digit separator and a raw
// string are read as such, so that none of them starts a false literal.
std::vector<TLitteral> LitterauxDuSource(const std::string& T)
{
  std::vector<TLitteral> LLitteraux;
  std::string LInstruction;
  int LLigne = 1;
  auto Ajouter = [&](std::string AValeur, size_t AFin) {
    size_t s = AFin;
    while (s < T.size() && std::isspace(static_cast<unsigned char>(T[s])))
      ++s;
    LLitteraux.push_back({std::move(AValeur), LInstruction, s < T.size() ? T[s] : '\0', LLigne});
    LInstruction += "\"\"";
  };
  for (size_t i = 0; i < T.size();) {
    const char c = T[i];
    const bool LApresMot = i > 0 && (std::isalnum(static_cast<unsigned char>(T[i - 1])) || T[i - 1] == '_');
    if (c == '\n') {
      ++LLigne;
      LInstruction += ' ';
      ++i;
    } else if (T.compare(i, 2, "//") == 0) {
      i = T.find('\n', i);
      if (i == std::string::npos)
        break;
    } else if (T.compare(i, 2, "/*") == 0) {
      const size_t f = std::min(T.find("*/", i + 2), T.size());
      LLigne += static_cast<int>(std::count(T.begin() + static_cast<long>(i), T.begin() + static_cast<long>(f), '\n'));
      LInstruction += ' ';
      i = std::min(f + 2, T.size());
    } else if (c == 'R' && T.compare(i + 1, 1, "\"") == 0 && !LApresMot) {
      const size_t p = T.find('(', i + 2);
      const std::string LFin = ")" + T.substr(i + 2, p - i - 2) + "\"";
      const size_t f = std::min(T.find(LFin, p), T.size());
      const std::string LValeur = T.substr(p + 1, f - p - 1);
      LLigne += static_cast<int>(std::count(LValeur.begin(), LValeur.end(), '\n'));
      Ajouter(LValeur, std::min(f + LFin.size(), T.size()));
      i = std::min(f + LFin.size(), T.size());
    } else if (c == '\'' && LApresMot && std::isdigit(static_cast<unsigned char>(T[i - 1]))) {
      ++i;  // 1'000
    } else if (c == '\'') {
      for (++i; i < T.size() && T[i] != '\'' && T[i] != '\n'; ++i)
        if (T[i] == '\\')
          ++i;
      ++i;
    } else if (c == '"') {
      const size_t f = FinLitteral(T, i);
      Ajouter(T.substr(i + 1, f - i - 1), f + 1);
      i = f + 1;
    } else if (c == ';' || c == '{' || c == '}') {
      LInstruction.clear();
      ++i;
    } else {
      LInstruction += c;
      ++i;
    }
  }
  return LLitteraux;
}

// The first words of the bundle's names; a literal made of one of them and more words names a
// picture, and so does one that begins with it and makes part of a built name.
constexpr const char* FamillesImages[] = {"APropos",  "Bande", "Coche",   "Connexion", "Console", "Cumul", "Curseur",
                                          "Deployer", "Diode", "Ecran",   "flag",      "Fond",    "Icone", "Imp",
                                          "Loader",   "Logo",  "Palette", "Sigma",     "Systeme"};

bool DeLaFamille(const std::string& ANom, bool APrefixe)
{
  for (const std::string_view f : FamillesImages) {
    if (ANom.size() < f.size() || std::tolower(static_cast<unsigned char>(ANom[0])) != std::tolower(static_cast<unsigned char>(f[0])) ||
        ANom.compare(1, f.size() - 1, f, 1) != 0)
      continue;
    // The fixed part of a built name may end anywhere in a word ("flag" + the country's code).
    if (APrefixe || ANom.size() == f.size())
      return APrefixe;
    const unsigned char s = static_cast<unsigned char>(ANom[f.size()]);
    if (std::isupper(s) || std::isdigit(s) || s == '%')
      return true;
  }
  return false;
}

const std::regex& VariableImage()
{
  static const std::regex r(R"(\b\w*(Image|Icone|Logo|Drapeau|NomRessource)\w*\s*=\s*$)");
  return r;
}

const std::regex& AppelImage()
{
  static const std::regex r(R"(\b(ChargerPngRessource|ChargerJpegRessource|ChargerBitmapRessource|LoadFromResourceName|)"
                            R"(LoadFromResourceNameNoDPI|AffecterImageRessource|SetIcone|LireRessourceImage|TrouverRessourceImage|)"
                            R"(ImageEnCache|BaliseImgEnCache|BaliseImg|ImageCache|ImageDuCache|CleImage)\s*\(\s*(0\s*,\s*)?$)"
                            R"(|(->|\.)Image\s*\(\s*$)");
  return r;
}

// Whether the literal stands inside the arguments of a call of AFonction.
bool DansAppel(const std::string& AAvant, const std::string& AFonction)
{
  size_t p = AAvant.rfind(AFonction + "(");
  if (p == std::string::npos || (p > 0 && (std::isalnum(static_cast<unsigned char>(AAvant[p - 1])) || AAvant[p - 1] == '_')))
    return false;
  int LOuvertes = 0;
  for (p += AFonction.size(); p < AAvant.size(); ++p)
    LOuvertes += AAvant[p] == '(' ? 1 : AAvant[p] == ')' ? -1 : 0;
  return LOuvertes > 0;
}

// What a literal names: nothing, a picture, or the fixed part of a name made at run time
// (followed or preceded by "+", or holding a "%d" conversion of a formatted name).
enum class TGenreNom { Aucun, Image, Construit };

TGenreNom GenreDuLitteral(const TLitteral& L)
{
  static const std::regex LIdentifiant(R"([A-Za-z][A-Za-z0-9_+]*)");
  static const std::regex LModele(R"([A-Za-z][A-Za-z0-9_]*%[-.0-9]*[ds][A-Za-z0-9_]*)");
  const bool LSimple = std::regex_match(L.Valeur, LIdentifiant);
  const bool LFormat = !LSimple && std::regex_match(L.Valeur, LModele);
  if (!LSimple && !LFormat)
    return TGenreNom::Aucun;
  // A component's name is no picture's, though it may begin alike ("Coche" + its number).
  if (DansAppel(L.Avant, "SetName"))
    return TGenreNom::Aucun;
  std::string LAvant = L.Avant;
  while (!LAvant.empty() && std::isspace(static_cast<unsigned char>(LAvant.back())))
    LAvant.pop_back();
  const bool LPartie = LFormat || L.Suivant == '+' || (!LAvant.empty() && LAvant.back() == '+');
  const bool LImage =
    DeLaFamille(L.Valeur, LPartie) || std::regex_search(L.Avant, VariableImage()) || std::regex_search(L.Avant, AppelImage());
  if (!LImage)
    return TGenreNom::Aucun;
  return LPartie ? TGenreNom::Construit : TGenreNom::Image;
}

std::vector<std::string> Numerotes(const std::string& AModele, int ADebut, int AFin)
{
  std::vector<std::string> LNoms;
  for (int i = ADebut; i <= AFin; ++i)
    LNoms.push_back(Format(AModele, {i}));
  return LNoms;
}

// The names made at run time from the fixed part the code writes, with every name they give.
const std::map<std::string, std::vector<std::string>>& Expansions()
{
  static const std::map<std::string, std::vector<std::string>> LTable = {
    // The flags of the distribution countries, shown only for the foreign ones (the first
    // country shows none).
    {"flag", {"flagIT", "flagBE", "flagNL", "flagDE", "flagCH", "flagGB", "flagMA", "flagCA", "flagUS"}},
    // The cumul levels 1 to 9 of the column chooser (the tenth is "CumulSans").
    {"DeployerPourListe", Numerotes("DeployerPourListe%d", 1, 9)},
    // The frames of the wait animations: 10 butterfly, 10 bee, 26 cube.
    {"LoaderSequencePap%.2d", Numerotes("LoaderSequencePap%.2d", 0, 9)},
    {"LoaderSequenceAb%.2d", Numerotes("LoaderSequenceAb%.2d", 0, 9)},
    {"LoaderSequenceCube%.2d", Numerotes("LoaderSequenceCube%.2d", 0, 25)},
  };
  return LTable;
}

// Literals of the naming that are not pictures.
const std::set<std::string>& PasDesImages()
{
  static const std::set<std::string> LNoms = {
    "SystemeFichiers",  // the demonstration server's folder of files
    "TVnPngImage",  // the class name of the cached pictures
    "images",  // the folder of the pictures of a local web server
    "Imprimable",  // the settings node of each printable of a report ("Imprimable1", …)
  };
  return LNoms;
}

fs::path DossierSources()
{
  if (const char* LSources = std::getenv("VN_SOURCES"); LSources && *LSources)
    return LSources;
  std::error_code e;
  for (fs::path P = fs::read_symlink("/proc/self/exe", e).parent_path(); !P.empty(); P = P.parent_path()) {
    if (fs::is_regular_file(P / "Ressources" / "Images" / "Index.txt", e) && fs::is_directory(P / "AdminServeur", e))
      return P;
    if (P == P.root_path())
      break;
  }
  return {};
}

struct TUsage
{
  std::string Nom;
  TGenreNom Genre;
  std::string Lieu;
};

std::vector<TUsage> NomsDesSources(const fs::path& ARacine, int& AFichiers)
{
  std::vector<TUsage> LUsages;
  AFichiers = 0;
  for (const char* LDossier : {"AdminServeur", "CommunProduits", "Plateforme", "Simulateurs"})
    for (const auto& e : fs::recursive_directory_iterator(ARacine / LDossier)) {
      const std::string LExt = e.path().extension().string();
      if (!e.is_regular_file() || (LExt != ".cpp" && LExt != ".h"))
        continue;
      ++AFichiers;
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      for (const TLitteral& L : LitterauxDuSource(s.str()))
        if (const TGenreNom g = GenreDuLitteral(L); g != TGenreNom::Aucun && !PasDesImages().count(L.Valeur))
          LUsages.push_back({L.Valeur, g, fs::relative(e.path(), ARacine).string() + ":" + std::to_string(L.Ligne)});
    }
  return LUsages;
}

bool DansLeBundle(const std::string& ANom)
{
  std::vector<uint8_t> LOctets;
  for (TypeRessourceImage t : {triPng, triJpeg, triBitmap})
    if (TrouverRessourceImage(ANom, t, LOctets) && !LOctets.empty())
      return true;
  return false;
}

TEST(NomsImagesCode, LecteurTrouveLesNomsDImagesDuSource)
{
  struct TCas
  {
    const char* Cas;
    const char* Source;
    std::vector<std::string> Images, Construits;
  };
  const TCas LCas[] = {
    {"nom de la famille", R"(Bouton("BtnCreer", Texte, "ConsoleSystemeNouveau", 4);)", {"ConsoleSystemeNouveau"}, {}},
    {"minuscule initiale", R"(return "cocheInactiveAvecCadre";)", {"cocheInactiveAvecCadre"}, {}},
    {"mot seul de la famille", R"(Caption = "Connexion"; T = "Console";)", {}, {}},
    {"variable d'image",
     R"(AAffichage.NomImageVerrouillage = "back_BREVANE"; constexpr const char* CImageSigma = "Sigma";)",
     {"back_BREVANE", "Sigma"},
     {}},
    {"appel qui charge",
     R"(x = ChargerPngRessource("Photo"); b->LoadFromResourceName(0, "Plan"); c->Image("Carte");)",
     {"Photo", "Plan", "Carte"},
     {}},
    {"nom d'un composant",
     R"(c->SetName("Coche" + std::to_string(i)); b->SetName("_" + f(i) + "Cumul"); i->SetName("ImageEtat");)",
     {},
     {}},
    {"commentaires", "// Image = \"IconeDuCommentaire\"\n/* \"CocheDuBloc\" */ x = 1;", {}, {}},
    {"caracteres et separateurs", R"(char q = '"'; int n = 1'000; s = "CocheApres";)", {"CocheApres"}, {}},
    {"chaine brute", "h = R\"(<img src=\"IconeDansHtml\">)\"; s = \"IconeApres\";", {"IconeApres"}, {}},
    {"guillemet echappe", R"(s = "a \" IconeCachee"; t = "IconeVraie";)", {"IconeVraie"}, {}},
    {"nom construit",
     R"(return "flag" + CodePays(APays); n = "DeployerPourListe" + std::to_string(i);)",
     {},
     {"flag", "DeployerPourListe"}},
    {"modele formate", R"(return Format("LoaderSequencePap%.2d", {i});)", {}, {"LoaderSequencePap%.2d"}},
    {"texte ordinaire", R"(Erreur("Ressource %s introuvable"); m = "UTILISATEURSCONNECTES";)", {}, {}},
  };
  for (const TCas& C : LCas) {
    std::vector<std::string> LImages, LConstruits;
    for (const TLitteral& L : LitterauxDuSource(C.Source))
      switch (GenreDuLitteral(L)) {
        case TGenreNom::Image: LImages.push_back(L.Valeur); break;
        case TGenreNom::Construit: LConstruits.push_back(L.Valeur); break;
        case TGenreNom::Aucun: break;
      }
    EXPECT_EQ(LImages, C.Images) << C.Cas;
    EXPECT_EQ(LConstruits, C.Construits) << C.Cas;
  }
  // The line of a literal after a comment of three lines and a raw string of two.
  const std::vector<TLitteral> L = LitterauxDuSource("/*\n\n*/ a = R\"(x\ny)\";\n s = \"IconeLigne5\";");
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[1].Ligne, 5);
}

TEST(NomsImagesCode, ChaqueImageNommeeParLeCodeEstDansLeBundle)
{
  const fs::path LRacine = DossierSources();
  ASSERT_FALSE(LRacine.empty()) << "sources introuvables (VN_SOURCES)";
  int LFichiers = 0;
  const std::vector<TUsage> LUsages = NomsDesSources(LRacine, LFichiers);
  // A scan that read nothing would prove nothing.
  ASSERT_GT(LFichiers, 500);
  std::set<std::string> LVus;
  for (const TUsage& u : LUsages) {
    LVus.insert(u.Nom);
    if (u.Genre == TGenreNom::Image) {
      EXPECT_TRUE(DansLeBundle(u.Nom)) << u.Lieu << " : l'image \"" << u.Nom << "\" manque au bundle (Ressources/Images/Index.txt)";
      continue;
    }
    const auto e = Expansions().find(u.Nom);
    if (e == Expansions().end()) {
      ADD_FAILURE() << u.Lieu << " : le nom d'image construit depuis \"" << u.Nom << "\" n'a pas ses noms listés dans ce test";
      continue;
    }
    for (const std::string& n : e->second)
      EXPECT_TRUE(DansLeBundle(n)) << u.Lieu << " : l'image \"" << n << "\" manque au bundle (Ressources/Images/Index.txt)";
  }
  // Pictures of every kind of use were found: a family name, a picture variable, a built name.
  for (const char* n : {"IconeServeur64", "ConsoleJournal", "back_BREVANE", "flag", "LoaderSequenceCube%.2d"})
    EXPECT_TRUE(LVus.count(n)) << n;
  // An expansion no longer made by the code is dropped from the table.
  for (const auto& [LPrefixe, LNoms] : Expansions())
    EXPECT_TRUE(LVus.count(LPrefixe)) << LPrefixe;
}
}  // namespace
