/*
 * Gathers the sample databases and opens one of them. ListerBasesExemples takes the entries named
 * by the options first, then, unless these replace the official ones, those of the description
 * file that ChercherFichierConfiguration finds and LireFichierConfiguration reads. Ouvrir decides
 * by the length of that list, and a choice is an index into the same list. The folder listings and
 * file tests use error codes instead of exceptions, so an unreadable path shortens the list and
 * does not stop the listing.
 */
#include "AdminServeur/Application/GestionOuvertureBasesExemples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Selections/SaisieStd.h"
#include "CommunProduits/Fondation/FichierIni.h"
#include "CommunProduits/Parametres/InformationApplication.h"

namespace fs = std::filesystem;

namespace
{
bool FinitParSansCasse(const std::string& ATexte, std::string_view AFin)
{
  // Must come first: with a suffix longer than the text, the subtraction below would point before
  // the beginning.
  if (ATexte.size() < AFin.size())
    return false;
  return std::equal(AFin.begin(), AFin.end(), ATexte.end() - static_cast<std::ptrdiff_t>(AFin.size()), [](char a, char b) {
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // can hold for accented letters.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// The entries of a folder sorted by name: the installation's files are listed in the order a
// Windows file system gives them, whatever the order of this one. Unreadable folders: nothing.
std::vector<fs::directory_entry> EntreesTriees(const fs::path& ADossier)
{
  std::vector<fs::directory_entry> LEntrees;
  std::error_code LErreur;
  fs::directory_iterator LIterateur(ADossier, fs::directory_options::skip_permission_denied, LErreur);
  if (LErreur)
    return LEntrees;
  for (const fs::directory_iterator LFin; LIterateur != LFin; LIterateur.increment(LErreur)) {
    // An error in the middle of the listing keeps the entries already read; they are still sorted
    // and returned.
    if (LErreur)
      break;
    LEntrees.push_back(*LIterateur);
  }
  std::sort(LEntrees.begin(), LEntrees.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  return LEntrees;
}

bool EstFichier(const fs::path& AChemin)
{
  std::error_code LErreur;
  // With the error code, a path that cannot be examined is simply not a file; the other overload
  // would throw.
  return fs::is_regular_file(AChemin, LErreur);
}

bool EstDossier(const fs::path& AChemin)
{
  std::error_code LErreur;
  return fs::is_directory(AChemin, LErreur);
}

// A real folder, not a link to one: a link may lead back up the tree.
bool EstSousDossier(const fs::directory_entry& AEntree)
{
  std::error_code LErreur;
  // is_directory follows links, hence the second test. This is also what keeps the recursion of
  // ChercherFichierConfiguration from going round in a loop.
  return AEntree.is_directory(LErreur) && !AEntree.is_symlink(LErreur);
}

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// caller drops the blank ones.
std::vector<std::string> Decouper(const std::string& ATexte, char ASeparateur)
{
  std::vector<std::string> LParties;
  size_t LDebut = 0;
  while (true) {
    const size_t LFin = ATexte.find(ASeparateur, LDebut);
    LParties.push_back(ATexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut));
    if (LFin == std::string::npos)
      return LParties;
    LDebut = LFin + 1;
  }
}

std::string SansBlancs(const std::string& ATexte)
{
  const size_t LDebut = ATexte.find_first_not_of(" \t\r\n");
  if (LDebut == std::string::npos)
    return {};
  // The + 1 turns the last index into a length: in "  ab " the first character kept is at 2 and
  // the last at 3, so 2 characters are taken.
  return ATexte.substr(LDebut, ATexte.find_last_not_of(" \t\r\n") - LDebut + 1);
}

// The INI's Booleans: a number (not 0 is true), or "true" whatever its case; anything else
// keeps the default.
bool LireBooleen(const TFichierIniMemoire& AIni, const std::string& ASection, const char* ACle, bool ADefaut)
{
  std::string LValeur = AIni.LireChaine(ASection, ACle, "");
  if (LValeur.empty())
    return ADefaut;
  std::transform(LValeur.begin(), LValeur.end(), LValeur.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (LValeur == "true")
    return true;
  if (LValeur == "false")
    return false;
  size_t LFin = 0;
  try {
    const long long LNombre = std::stoll(LValeur, &LFin);
    // std::stoll stops at the first character it cannot read, so the whole text must have been
    // used: "1x" reads 1 but stops at 1 of 2 characters and keeps the default, while "-1" is true.
    return LFin == LValeur.size() ? LNombre != 0 : ADefaut;
  } catch (const std::exception&) {
    // Reached for a text that does not start with a number and for a number too large for long
    // long.
    return ADefaut;
  }
}

int32_t ChoisirParPopup(const std::string& ATitre, const std::vector<std::string>& ALignes)
{
  return TSaisieStd::SaisirEnumeration(ATitre, ALignes, {}, {}, {}, 0, -1, {}, {}, TRect{}, nullptr);
}
}  // namespace

TGestionOuvertureBasesExemples::TGestionOuvertureBasesExemples(const TypeOptionsCommunProduits_PersonnalisationBasesExemples& AOptions,
                                                               const std::string& ADossierExecutable)
    : FOptionsDonnees(true), FOptions(AOptions), FDossierExecutable(ADossierExecutable)
{}

std::string TGestionOuvertureBasesExemples::ChercherFichierConfiguration(const std::string& ADossier)
{
  if (ADossier.empty())
    return {};
  const std::vector<fs::directory_entry> LEntrees = EntreesTriees(fs::path(ADossier));
  // All the files of this level are looked at before any subfolder, so a file here wins even over
  // one in a subfolder that sorts earlier.
  for (const fs::directory_entry& LEntree : LEntrees)
    if (LEntree.path().filename() == CNomFichierConfigurationBasesExemples && EstFichier(LEntree.path()))
      return LEntree.path().string();
  for (const fs::directory_entry& LEntree : LEntrees)
    if (EstSousDossier(LEntree)) {
      std::string LTrouve = ChercherFichierConfiguration(LEntree.path().string());
      if (!LTrouve.empty())
        return LTrouve;
    }
  return {};
}

std::vector<TypeBaseExemple> TGestionOuvertureBasesExemples::LireFichierConfiguration(const std::string& AFichierIni)
{
  std::vector<TypeBaseExemple> LBases;
  // Read as the language file is (UTF-8, its mark honoured; names without regard to case).
  const TFichierIniMemoire LIni = TFichierIniMemoire::DepuisFichier(AFichierIni);
  const fs::path LDossier = fs::path(AFichierIni).parent_path();
  for (const std::string& LSection : LIni.Sections()) {
    // Searching backwards from position 0 can only match at the start, so this keeps the sections
    // that begin with the prefix.
    if (LSection.rfind(CPrefixeSectionBaseExemple, 0) != 0)
      continue;
    std::string LRelatif = LIni.LireChaine(LSection, CCleCheminBaseExemple, "");
    // The file is written for Windows installations too.
    std::replace(LRelatif.begin(), LRelatif.end(), '\\', '/');
    // An absolute path must go before the join below, because joining it would replace LDossier
    // altogether; an empty one would name the folder itself.
    if (LRelatif.empty() || fs::path(LRelatif).has_root_path())
      continue;
    const fs::path LChemin = (LDossier / fs::path(LRelatif)).lexically_normal();
    // The file describes the samples beside it: a value that climbs out of its folder ("../")
    // would name any file of the machine.
    const fs::path LDansDossier = LChemin.lexically_relative(LDossier.lexically_normal());
    // The first element tells where the path leads: "Bases/a.bvn" starts with "Bases" and is kept,
    // "Bases/../../a.bvn" normalises to a path starting with ".." and is dropped, and "." is the
    // folder itself.
    if (LDansDossier.empty() || *LDansDossier.begin() == ".." || *LDansDossier.begin() == ".")
      continue;
    if (!EstFichier(LChemin))
      continue;
    TypeBaseExemple LBase;
    LBase.NomFichier = LChemin.string();
    LBase.EstUneArchive = LireBooleen(LIni, LSection, CCleArchiveBaseExemple, false);
    LBases.push_back(std::move(LBase));
  }
  return LBases;
}

std::vector<TypeBaseExemple> TGestionOuvertureBasesExemples::ListerBasesExemples() const
{
  // A reference, not a copy: without given options the global ones are read at each call, so a
  // change made in between is seen.
  const TypeOptionsCommunProduits_PersonnalisationBasesExemples& LOptions =
    FOptionsDonnees ? FOptions : GOptionsCommunProduits.PersonnalisationBasesExemples;
  std::vector<TypeBaseExemple> LBases;
  if (!LOptions.MesBasesExemples.empty()) {
    for (const std::string& LPartieBrute : Decouper(LOptions.MesBasesExemples, ';')) {
      const std::string LPartie = SansBlancs(LPartieBrute);
      if (LPartie.empty())
        continue;
      const fs::path LChemin(LPartie);
      // A folder offers its direct files that bear the sample extension, without going into
      // subfolders. A file named directly is taken whatever its extension.
      if (EstDossier(LChemin)) {
        for (const fs::directory_entry& LEntree : EntreesTriees(LChemin))
          if (EstFichier(LEntree.path()) && FinitParSansCasse(LEntree.path().filename().string(), CExtensionBaseExemple))
            LBases.push_back({LEntree.path().string(), {}, false});
      } else if (EstFichier(LChemin))
        LBases.push_back({LPartie, {}, false});
    }
    // Tested inside the block, so the official samples are left out only when the user's list is
    // not empty. It applies even if none of the user's paths led to a file, and the result may
    // then be empty.
    if (LOptions.IgnorerBasesOfficielles)
      return LBases;
  }
  const std::string LIni = ChercherFichierConfiguration(FOptionsDonnees ? FDossierExecutable : DossierExecutableCourant());
  if (!LIni.empty())
    for (TypeBaseExemple& LBase : LireFichierConfiguration(LIni))
      LBases.push_back(std::move(LBase));
  return LBases;
}

void TGestionOuvertureBasesExemples::Ouvrir(IGestionOuvertureFichierBaseExemple* AGestionOuverture)
{
  const std::vector<TypeBaseExemple> LBases = ListerBasesExemples();
  if (LBases.empty()) {
    AfficherInformation(ImplGestionOuvertureBasesExemples_RS_AucuneBaseExempleTrouvee.Texte(), {});
    return;
  }
  if (LBases.size() == 1) {
    if (AGestionOuverture != nullptr)
      AGestionOuverture->OuvrirBaseExemple(LBases.front());
    return;
  }
  std::vector<std::string> LLignes;
  // One line per sample in the order of LBases, so the index of the line is that of the sample.
  // Two files of the same name in different folders give identical lines but distinct indexes.
  for (const TypeBaseExemple& LBase : LBases)
    LLignes.push_back(fs::path(LBase.NomFichier).filename().string());
  const int32_t LChoix = FChoixLigne ? FChoixLigne(ImplGestionOuvertureBasesExemples_RS_ChoixBaseExemple.Texte(), LLignes)
                                     : ChoisirParPopup(ImplGestionOuvertureBasesExemples_RS_ChoixBaseExemple.Texte(), LLignes);
  // The index comes from a replaceable function, so both bounds are checked before it is used; a
  // cancelled choice is negative and ends here.
  if (LChoix < 0 || LChoix >= static_cast<int32_t>(LBases.size()) || AGestionOuverture == nullptr)
    return;
  AGestionOuverture->OuvrirBaseExemple(LBases[static_cast<size_t>(LChoix)]);
}
