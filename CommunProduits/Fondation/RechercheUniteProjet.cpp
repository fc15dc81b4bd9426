#include "CommunProduits/Fondation/RechercheUniteProjet.h"

#include <unistd.h>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::string MajusculesAscii(std::string_view ATexte)
{
  std::string LTexte(ATexte);
  for (char& c : LTexte)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return LTexte;
}

// Upper case that keeps every byte position, so that a position found in it is one of the
// line as read.
std::string MajusculesAlignees(std::string_view ATexte)
{
  std::string LTexte = MajusculesInvariantes(ATexte);
  return LTexte.size() == ATexte.size() ? LTexte : MajusculesAscii(ATexte);
}

std::vector<std::string> LireLignes(const std::string& AChemin)
{
  std::vector<uint8_t> LOctets = LireFichier(AChemin);
  std::string LTexte(LOctets.begin(), LOctets.end());
  if (LTexte.compare(0, 3, "\xEF\xBB\xBF") == 0)
    LTexte.erase(0, 3);
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  while (LDebut < LTexte.size()) {
    size_t LFin = LTexte.find('\n', LDebut);
    std::string LLigne = LTexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    LLignes.push_back(std::move(LLigne));
    if (LFin == std::string::npos)
      break;
    LDebut = LFin + 1;
  }
  return LLignes;
}

std::string CheminExecutableCourant()
{
  char LTampon[4096];
  ssize_t n = ::readlink("/proc/self/exe", LTampon, sizeof LTampon - 1);
  return n > 0 ? std::string(LTampon, static_cast<size_t>(n)) : std::string();
}

std::string Minuscules(std::string_view ATexte) { return MinusculesLocaleUtilisateur(Trim(ATexte)); }

// True at the end of the clause.
bool AnalyserLigneUses(const std::string& ALigne, const std::vector<std::string>& ALignesProjet, std::vector<std::string>& AListe)
{
  std::string s = Minuscules(ALigne);
  if (s.rfind("//", 0) == 0) {
    AListe.push_back(s);
    return false;
  }
  bool LFin = !s.empty() && s.back() == ';';
  if (!s.empty() && (s.back() == ';' || s.back() == ','))
    s.pop_back();
  else if (!s.empty() && s.front() == ',')
    s.erase(0, 1);
  std::string LChemin;
  if (ChercherUniteDansListe(ALignesProjet, MajusculesAlignees(s + ExtensionFichierSource), LChemin))
    AListe.push_back(LChemin);
  return LFin;
}

void LireListesImports(TSearchPathUses& AResultat, const std::vector<std::string>& ALignesProjet)
{
  std::vector<std::string> LLignes = LireLignes(AResultat.FilePath);
  int LSections = 0;
  for (size_t i = 0; i < LLignes.size() && LSections < 2; ++i) {
    if (Minuscules(LLignes[i]).rfind(MotCleListeImports, 0) != 0)
      continue;
    std::vector<std::string>& LListe = LSections == 0 ? AResultat.UsesInterfaces : AResultat.UsesImplementation;
    while (++i < LLignes.size())
      if (AnalyserLigneUses(LLignes[i], ALignesProjet, LListe))
        break;
    ++LSections;
  }
}
}  // namespace

bool ChercherUniteDansListe(const std::vector<std::string>& ALignes, const std::string& AMotif, std::string& AChemin)
{
  AChemin.clear();
  if (AMotif.empty())
    return false;
  const std::string LExtension = MajusculesAscii(ExtensionFichierSource);
  for (const std::string& LLigne : ALignes) {
    std::string LMajuscules = MajusculesAlignees(LLigne);
    size_t LPos = LMajuscules.find(AMotif);
    if (LPos == std::string::npos || LPos < 2)
      continue;
    char LAvant = LLigne[LPos - 1];
    if (LAvant != '\'' && LAvant != '\\' && LAvant != '/')
      continue;
    // Project files of the system name drive paths; those of this machine name rooted ones.
    size_t LDebut = LMajuscules.find("C:\\");
    if (LDebut == std::string::npos) {
      size_t LQuote = LLigne.find('\'');
      LDebut = LQuote != std::string::npos && LQuote + 1 < LLigne.size() && LLigne[LQuote + 1] == '/' ? LQuote + 1 : std::string::npos;
    }
    size_t LFin = LMajuscules.find(LExtension);
    if (LDebut != std::string::npos && LFin != std::string::npos && LFin > LDebut)
      AChemin = LLigne.substr(LDebut, LFin + LExtension.size() - LDebut);
    return true;
  }
  return false;
}

bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses)
{
  return ChercherUniteDansDpr(AUnite, AResultat, AAvecUses, CheminExecutableCourant());
}

bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses, const std::string& ACheminExecutable)
{
  AResultat = TSearchPathUses{};
  std::string LDossier = DossierDuChemin(ACheminExecutable);
  std::string LNom = ACheminExecutable.substr(LDossier.size());
  size_t LPoint = LNom.find_last_of('.');
  std::string LProjet = (LPoint == std::string::npos || LPoint == 0 ? LNom : LNom.substr(0, LPoint)) + ExtensionFichierProjet;

  std::string LCheminProjet;
  for (size_t LPos = LDossier.size(); LPos > 0; --LPos) {
    if (LDossier[LPos - 1] != '/')
      continue;
    std::string LCandidat = LDossier.substr(0, LPos) + LProjet;
    if (FichierExiste(LCandidat)) {
      LCheminProjet = LCandidat;
      break;
    }
  }
  if (LCheminProjet.empty()) {
    AResultat.ErrorNotFound = RechercheUniteProjet_RS_ProjetIntrouvable.Texte();
    return false;
  }

  std::vector<std::string> LLignesProjet = LireLignes(LCheminProjet);
  AResultat.ErrorNotFound = RechercheUniteProjet_RS_UniteNonReferencee.Texte();
  std::string LChemin;
  if (!ChercherUniteDansListe(LLignesProjet, MajusculesAlignees(AUnite + ExtensionFichierSource), LChemin))
    return false;
  AResultat.ErrorNotFound.clear();
  AResultat.FilePath = LChemin;
  if (AAvecUses)
    LireListesImports(AResultat, LLignesProjet);
  return true;
}
