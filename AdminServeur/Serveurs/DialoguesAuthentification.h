#pragma once
// The two modal dialogs of the console's login on a managed server: the creation of the first
// super-administrator that a fresh database needs, checked against the server's password policy,
// and the login itself. Each entry function builds its form, shows it once and frees it.
//
// Passwords leave the dialogs obfuscated and exactly as typed: the login digests the typed text,
// so a password trimmed here could never be used again. The edits that held them are emptied
// before the forms go.
//
//   TypeLoginOffusque LLogin;
//   TypeMotDePasseOffusque LMdp;
//   std::string LNom, LPrenom;
//   if (ExecuterCreationNouvelUtilisateur(LTitre, LExplication, LOptions, 8, LInformation, LNom, LPrenom, LLogin, LMdp))
//     ...
//   std::string LSaisi;
//   TypeMotDePasseOffusque LMotDePasse;
//   if (ExecuterVerificationMDP("", "", LDernierLogin, LSaisi, LMotDePasse))
//     ...
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Securite/UtilitaireMotDePasse.h"
#include "Plateforme/Systeme/Interface.h"

class TObject;

// What a caller of the login dialog may take over: the presentation at show, the typed values at
// validation, the cancellation. The console's own callers give none.
struct IGestionnaireVerificationMDP : IInterface
{
  VN_IID(IGestionnaireVerificationMDP, "{640C8B91-B4E2-474F-96C5-42C632373F3F}");
  // An empty ATitre keeps the form's caption.
  virtual void DonnerPresentation(std::string& ATitre, TypeLoginOffusque& AIdentifiant, bool& AIdentifiantModifiable) = 0;
  virtual void SurValidation(const TypeLoginOffusque& AIdentifiant, const TypeMotDePasseOffusque& AMotDePasse) = 0;
  virtual void SurAnnulation(TObject* ASender) = 0;
};

// A password kept obfuscated with every character as typed, spaces included (AffecterValeur
// trims).
TypeMotDePasseOffusque MotDePasseOffusqueTelQueSaisi(std::string_view ATexte);

// True when the user validated a password that meets the policy; ANom, APrenom and ALogin then
// hold the trimmed texts and AMotDePasse the password as typed. False leaves them as given, so a
// caller that shows the dialog again after a refusal finds them typed.
[[nodiscard]] bool ExecuterCreationNouvelUtilisateur(const std::string& ATitre, const std::string& AExplication,
                                                     TypeOptionsGenerationMotDePasse AOptions, int32_t ATailleMin,
                                                     const IPtr<IInformationApplication>& ALienPolitique, std::string& ANom,
                                                     std::string& APrenom, TypeLoginOffusque& ALogin, TypeMotDePasseOffusque& AMotDePasse);

// True when the user validated; ALoginSaisi is the identifier and AMotDePasseSaisi the password,
// both as typed. Both are emptied first.
[[nodiscard]] bool ExecuterVerificationMDP(const std::string& ATitre, const std::string& AExplication, const std::string& ALogin,
                                           std::string& ALoginSaisi, TypeMotDePasseOffusque& AMotDePasseSaisi);
