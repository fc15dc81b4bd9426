#pragma once
// The toolkit's memo input dialog: a modal skinned form that asks the user for a multi-line text
// in a spell-checking edit. The dialog itself comes with the toolkit's small input forms, which
// install it here when their module starts; until then none is installed and SaisirMemo answers
// false (nothing validated), so that a caller never acts on a text nobody typed.
//
//   std::string LTexte;
//   if (SaisieMemoInstallee() && SaisirMemo("Envoi", "Complément :", 0, LTexte, true, "", false))
//     Envoyer(LTexte);

#include <cstdint>
#include <functional>
#include <string>

// ALongueurMax: 0 for no limit. AModifiable: otherwise read-only, and "Valider" disabled.
// AAide: the help line under the edit. AEntreeRetourLigne: Enter inserts a line break (else
// Enter validates and Shift + Enter breaks the line). True when the user validated; ATexte is
// then the edited text and AModifie whether it differs from what was given.
using TypeSaisieMemo = std::function<bool(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte,
                                          bool& AModifie, bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne)>;

void InstallerSaisieMemo(TypeSaisieMemo ASaisie);
bool SaisieMemoInstallee();

bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool& AModifie,
                bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne);
bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool AModifiable,
                const std::string& AAide, bool AEntreeRetourLigne);
