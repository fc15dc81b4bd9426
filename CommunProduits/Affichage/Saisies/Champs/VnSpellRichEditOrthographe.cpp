// The spelling part of TVnSpellRichEdit: the deferred check and its marks, the context menu, the
// dictionary menu and button, and what the correction dialog asks of the edit.
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"

struct TVnSpellRichEdit::TDetailsOrthographe
{};

void TVnSpellRichEdit::TSupprimerDetails::operator()(TDetailsOrthographe* ADetails) const { delete ADetails; }

void TVnSpellRichEdit::CreerMenus() {}
void TVnSpellRichEdit::InitialiserFenetreOrthographe() {}
void TVnSpellRichEdit::LibererFenetreOrthographe() {}
void TVnSpellRichEdit::TopVerification(TObject*) {}
void TVnSpellRichEdit::SetSpellCheckingVarne(bool A) { FSpellCheckingVarne = A; }
void TVnSpellRichEdit::SetSpellChecking(bool A) { FSpellChecking = A; }
void TVnSpellRichEdit::DemanderVerification() {}
bool TVnSpellRichEdit::VerifierOrthographe() { return false; }
bool TVnSpellRichEdit::PremiereErreurDepuisCurseur(TSpellingErrorRec&) { return false; }
void TVnSpellRichEdit::SuggestionsSelection(std::vector<std::string>& ASuggestions, uint32_t& AAction)
{
  ASuggestions.clear();
  AAction = CORRECTIVE_ACTION_NONE;
}
bool TVnSpellRichEdit::RemplacerSelection(const std::string&, bool) { return false; }
bool TVnSpellRichEdit::OuvrirCorrecteurAvance() { return false; }
void TVnSpellRichEdit::OuvrirDictionnairesPersonnalises() {}
void TVnSpellRichEdit::OuvrirParametresLangues() {}
void TVnSpellRichEdit::AfficherMenuContextuel(TPoint) {}
bool TVnSpellRichEdit::MotAuCurseur(std::string&, int&, int&) { return false; }
void TVnSpellRichEdit::ConstruireMenuDictionnaires() {}
void TVnSpellRichEdit::PlacerEntreesDictionnaires() {}
void TVnSpellRichEdit::MettreAJourBoutonDictionnaire() {}
void TVnSpellRichEdit::CliquerBoutonDictionnaire() {}
void TVnSpellRichEdit::ConstruireSuggestions() {}
void TVnSpellRichEdit::SurAjouterAuDictionnaire(TObject*) {}
void TVnSpellRichEdit::SurEffacerMotDuplique(TObject*) {}
void TVnSpellRichEdit::SurSuggestion(TObject*) {}
void TVnSpellRichEdit::SurAnnuler(TObject*) {}
void TVnSpellRichEdit::SurCouper(TObject*) {}
void TVnSpellRichEdit::SurCopier(TObject*) {}
void TVnSpellRichEdit::SurColler(TObject*) {}
void TVnSpellRichEdit::SurSupprimer(TObject*) {}
void TVnSpellRichEdit::SurSelectionnerTout(TObject*) {}
void TVnSpellRichEdit::SurCorrecteurAvance(TObject*) {}
void TVnSpellRichEdit::SurDictionnairesPersonnalises(TObject*) {}
void TVnSpellRichEdit::SurParametresSaisie(TObject*) {}
void TVnSpellRichEdit::SurParametresLangues(TObject*) {}
void TVnSpellRichEdit::SurChoixLangue(TObject*) {}
