/*
 * Splits server paths into folder and name by text alone, completes a missing extension, and
 * decides whether a chosen path can be accepted. What exists or may be written is asked only
 * through the ATesteur callback, never of the local disk. The validation completes the path first,
 * then tests the file; when saving, a missing file leads to checks of its name and folder, and an
 * existing one to a write check and a question about replacing it.
 */
#include "CommunProduits/Affichage/Selections/ControleCheminADistance.h"

#include <cctype>
#include <exception>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Both separators count, so "D:\a/b.txt" is cut before "b.txt".
size_t DernierSeparateur(const std::string& AChemin) { return AChemin.find_last_of("\\/"); }

std::string EnMinuscules(std::string ATexte)
{
  for (char& c : ATexte)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// One character is kept whatever it is, so a lone "\" survives; "D:\Exports\" becomes
// "D:\Exports".
std::string SansSeparateurFinal(std::string AChemin)
{
  while (AChemin.size() > 1 && (AChemin.back() == '\\' || AChemin.back() == '/'))
    AChemin.pop_back();
  return AChemin;
}

// The box the user reads before trying again; its answer does not matter.
void Informer(const std::string& ATexte, const std::string& ATitre) { (void)AfficherInformation(ATexte, ATitre); }
}  // namespace

std::string DossierCheminADistance(const std::string& AChemin)
{
  // The separator stays with the folder: "D:\Exports\bilan" gives "D:\Exports\", and a bare
  // "bilan" gives an empty text.
  size_t LPos = DernierSeparateur(AChemin);
  return LPos == std::string::npos ? std::string() : AChemin.substr(0, LPos + 1);
}

std::string NomCheminADistance(const std::string& AChemin)
{
  size_t LPos = DernierSeparateur(AChemin);
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

bool AUneExtension(const std::string& AChemin)
{
  // Only the name is searched, so the dot in "D:\v1.2\bilan" does not count. ".xml" and "bilan."
  // have no extension either, as text is needed on both sides of the dot.
  std::string LNom = NomCheminADistance(AChemin);
  size_t LPoint = LNom.rfind('.');
  return LPoint != std::string::npos && LPoint > 0 && LPoint + 1 < LNom.size();
}

std::string AjouterExtensionParDefaut(const std::string& AChemin, const std::string& AExtension)
{
  std::string LExtension = AExtension.starts_with('.') ? AExtension.substr(1) : AExtension;
  // A path without a name (a folder) stays as it is: the missing name is asked for, not hidden
  // behind a bare extension.
  if (LExtension.empty() || NomCheminADistance(AChemin).empty() || AUneExtension(AChemin))
    return AChemin;
  std::string LRes = AChemin;
  // A dot already at the end is reused: "bilan." with "xml" gives "bilan.xml", not two dots.
  if (!LRes.ends_with('.'))
    LRes += ".";
  return LRes + LExtension;
}

bool TesterAccesFichierADistance(const TTesteurAccesChemin& ATesteur, const std::string& AChemin, bool AEcriture)
{
  // The final separator has to go before the split, otherwise the folder of "D:\Exports\" would be
  // that same path instead of "D:\".
  std::string LFichier = SansSeparateurFinal(AChemin);
  bool LExiste = ATesteur(LFichier, true, false, false);
  if (!AEcriture)
    return LExiste;
  // A file that is there already is the one to be replaced: its own rights decide, not only
  // those of its folder.
  if (LExiste)
    return ATesteur(LFichier, true, true, false);
  return ATesteur(DossierCheminADistance(LFichier), false, true, false);
}

bool ValiderCheminChoisi(std::string& AChemin, const std::string& ATitre, const std::string& AExtensionDefaut, bool AModeFichier,
                         bool AEnregistrement, const std::set<std::string>& AExempts, const TTesteurAccesChemin& ATesteur)
{
  std::string LChemin = AjouterExtensionParDefaut(AChemin, AExtensionDefaut);
  // Written back before any check, so the caller sees the completed path even when the choice is
  // refused.
  AChemin = LChemin;
  if (!AModeFichier)
    return true;
  // ATesteur may throw from any of the calls below; the handler turns that into a message and a
  // refusal, so standard exceptions do not reach the caller.
  try {
    bool LAccessible = ATesteur(LChemin, true, false, true);
    // A missing file is normal when saving. The name is checked for forbidden characters before
    // the server is asked about the folder, and the empty name comes last, so "D:\Absent\" reports
    // the folder rather than the name.
    if (!LAccessible && AEnregistrement) {
      std::string LNom = NomCheminADistance(LChemin);
      if (LNom.find_first_of(CCaracteresInterditsNomFichier) != std::string::npos) {
        (void)AfficherAvertissement(Format(ControleChemin_RS_CaracteresInterdits_S.Texte(), {std::string(CCaracteresInterditsNomFichier)}));
        return false;
      }
      std::string LDossier = DossierCheminADistance(LChemin);
      if (!ATesteur(LDossier, false, false, false)) {
        Informer(Format(ControleChemin_RS_RepertoireInaccessible_S.Texte(), {LDossier}), ATitre);
        return false;
      }
      if (LNom.empty()) {
        Informer(ControleChemin_RS_NomFichierObligatoire.Texte(), ATitre);
        return false;
      }
      return true;
    }
    if (!LAccessible) {
      Informer(Format(ControleChemin_RS_FichierInaccessible_S.Texte(), {LChemin}), ATitre);
      return false;
    }
    if (!AEnregistrement)
      return true;
    // An exempt path skips the second call to the server. The whole path is compared in lower
    // case, so an entry of AExempts containing a capital letter would never match.
    bool LModifiable = AExempts.contains(EnMinuscules(LChemin)) || ATesteur(LChemin, true, true, false);
    if (!LModifiable) {
      Informer(Format(ControleChemin_RS_FichierNonModifiable_S.Texte(), {LChemin}), ATitre);
      return false;
    }
    // Any answer other than yes, closing the box included, refuses the path.
    return DemanderConfirmation(Format(ControleChemin_RS_RemplacerFichier_S.Texte(), {LChemin}), ATitre) == mrYes;
  } catch (const std::exception& E) {
    Informer(E.what(), ATitre);
    return false;
  }
}
