#pragma once
// One e-mail of the system: an HTML body, optional attachments, recipients by kind, a subject,
// the identification headers and custom headers. Its MIME tree is fixed at creation,
// multipart/mixed > multipart/related > text/html, and collapses level by level so that a mail
// without attachment is one text/html part carrying every header.
//
//   TCourrierHtml LCourrier("Frontiere");
//   LCourrier.AjouterDestinataireDeGenre(TypeNomEtAdresseEMail::Create("", "a@ecole.fr"), gdeDirect);
//   LCourrier.SetObjet("Réunion");
//   LCourrier.SetContenuHtml("<html><body>Été</body></html>");   // stored as "&Eacute;t&eacute;"
//   LCourrier.Finaliser(TCourrierHtml::GetDateRfc822());
//   std::string LTexte = LCourrier.EntetesEtContenu(LExpediteur);
//
// Header values and display names lose their CR and LF, so that no text given by a user can
// add a header; an address holding a control character or an angle bracket is refused as
// malformed when it enters the mail (TypeNomEtAdresseEMail::VerifierAdresse).

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "CommunProduits/Messagerie/ObjetMime.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCourrierHtml : public TObjetMime
{
public:
  explicit TCourrierHtml(std::string_view ASeparateur);

  // The multipart/related body, then its HTML part.
  TObjetMime* GetCorps() const { return GetSection(0); }
  TObjetMime* GetSectionHtml() const { return GetCorps()->GetSection(0); }
  // Stored 7-bit: every character that ASCII cannot hold becomes a character reference.
  void SetContenuHtml(std::string_view AHtml);
  std::string GetContenuHtml() const;

  // Both raise Type_NomEtAdresseEMail_RS_AdresseMalFormee_S for an address that
  // TypeNomEtAdresseEMail::VerifierAdresse refuses, adding none of the list.
  void AjouterDestinataireDeGenre(const TypeNomEtAdresseEMail& ANomEtAdresse, TypeGenreDestinataireEMail AGenre);
  void AjouterDestinatairesDeGenre(const TypeNomsEtAdressesEMail& ANomsEtAdresses, TypeGenreDestinataireEMail AGenre);
  void AjouterEntetePersonnalise(std::string_view AEntete) { FEntetesSup.emplace_back(AEntete); }
  TObjetMime* AjouterPieceJointe(const std::vector<uint8_t>& APieceJointe, std::string_view ANomPieceJointe);
  // Sets the Date header, once per mail just before EntetesEtContenu.
  virtual void Finaliser(std::string_view ADateRfc822) { FDateRfc822 = ADateRfc822; }
  // The whole message: headers, the empty line, the body; lines end in CR LF. Raises
  // Type_NomEtAdresseEMail_RS_AdresseMalFormee_S for a sender or reply address that
  // TypeNomEtAdresseEMail::VerifierAdresse refuses.
  std::string EntetesEtContenu(const TypeInfoExpediteurSmtp& AInfoExpediteur) const;

  const TypeDestinatairesEMail& GetDestinataires() const { return FDestinataires; }
  const std::string& GetObjet() const { return FObjet; }
  void SetObjet(std::string_view AObjet) { FObjet = AObjet; }
  const std::string& GetNomMailer() const { return FNomMailer; }
  void SetNomMailer(std::string_view ANom) { FNomMailer = ANom; }
  // Without angle brackets.
  const std::string& GetIdentifiant() const { return FIdentifiant; }
  void SetIdentifiant(std::string_view AIdentifiant) { FIdentifiant = AIdentifiant; }
  const std::string& GetDateRfc822Courrier() const { return FDateRfc822; }
  // Empty: no Sender header.
  const std::string& GetDeLaPartDe() const { return FDeLaPartDe; }
  void SetDeLaPartDe(std::string_view ADeLaPartDe) { FDeLaPartDe = ADeLaPartDe; }
  bool GetAvecAttachement() const { return FAvecAttachement; }

  // Raises Type_NomEtAdresseEMail_RS_AdresseMalFormee_S with AEmail when the text is not a list of addresses.
  static TypeNomsEtAdressesEMail ConstruireNomsEtAdressesEMail(std::string_view APrenom, std::string_view ANom, std::string_view AEmail);
  // Addresses separated by ",", "/" or ";", each alone or in angle brackets right after a quoted
  // name (which is dropped); every one gets the display name "APrenom ANom".
  [[nodiscard]] static bool TryConstruireNomsEtAdressesEMail(std::string_view APrenom, std::string_view ANom, std::string_view AEmail,
                                                             TypeNomsEtAdressesEMail& ANomsEtAdresses);
  // The local time now, "Tue, 05 Mar 2024 14:03:09 +0100".
  static std::string GetDateRfc822();
  // AHeure as localtime_r gives it, its zone from tm_gmtoff.
  static std::string DateRfc822(const std::tm& AHeure);
  // The text after the first dot: "a.b.pdf" gives "b.pdf".
  static std::string ExtraireExtension(std::string_view ANomCompletFichier);
  static std::string TypeMediaDeExtension(std::string_view AExtension);
  static std::string FinHTML() { return "  </body>\r\n</html>"; }

private:
  TypeDestinatairesEMail FDestinataires;
  std::string FObjet;
  std::string FNomMailer;
  std::string FIdentifiant;
  std::string FDateRfc822;
  std::string FDeLaPartDe;
  std::vector<std::string> FEntetesSup;
  bool FAvecAttachement = false;
};
