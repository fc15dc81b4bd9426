#pragma once
// What a managed server reports of the mails it sent itself: TResultatEnvoiMailServeur for mails
// that the console handed over, TResultatEnvoiCourrier for one mail campaign of the server's
// sending journal (who sent it, the counts, the failed addresses, the errors as sub-results),
// which is also an event of the operations journal. The console never builds them: it reads
// them from remote calls and journal pages, by class, and shows their texts.
//
//   IPtr<IResultat> R = ...;   // read by the formatter
//   R->GetMessage();   // "3 courriers électroniques sur 4 ont été envoyés au serveur avec succès.\r\n..."

#include <cstdint>
#include <set>
#include <string>

#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "CommunProduits/Serialisation/Resultat.h"

VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_AucunEnvoi, "Aucun e-mail n'a été envoyé");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnEnvoyeServeur, "Le courrier électronique a été envoyé au serveur avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_TousEnvoyesServeur_D,
                  "Les %d courriers électroniques ont été envoyés au serveur avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnNonEnvoye, "L'e-mail n'a pas pu être envoyé.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_AucunEnvoye_D, "Aucun e-mail n'a été envoyé (0/%d).");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnSurServeur_D, "Un courrier électronique sur %d a été envoyé au serveur avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_PlusieursSurServeur_DD,
                  "%0:d courriers électroniques sur %1:d ont été envoyés au serveur avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnEchecSur_D, "Un courrier électronique sur %d n'a pas pu être envoyé.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_PlusieursEchecsSur_DD, "%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnDestinataire_S, "Le destinataire concerné est %s.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_Destinataires, "Les destinataires concernés sont :");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnEnvoye, "Le courrier électronique a été envoyé avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_TousEnvoyes_D, "Les %d courriers électroniques ont été envoyés avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_UnSur_D, "Un courrier électronique sur %d a été envoyé avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_PlusieursSur_DD, "%0:d courriers électroniques sur %1:d ont été envoyés avec succès.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_CertainsNonEnvoyes_DD, "Certains e-mails n'ont pas été envoyés : %0:d/%1:d.");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EnvoiTermine, "L'envoi est terminé");
VN_RESOURCESTRING(ResultatEnvoiMailServeur_RS_EnvoiEchoue, "L'envoi a échoué");

inline constexpr const char* ModeleResumeHtmlEnvoiCourrier =
  "<p><span style=\"font-size: 24px;font-weight: bold;\">%0:s</span><br/><span style=\"color: %1:s;\">%2:s</span></p>";

struct IResultatEnvoiCourrierServeur : IResultat
{
  VN_IID(IResultatEnvoiCourrierServeur, "{3350F02C-A0B7-4F00-A5A3-D2530F3BAC83}");
  virtual std::string ResumeHtml() = 0;
};

struct IEvenementEnvoiCourrier : IEvenementJournal
{
  VN_IID(IEvenementEnvoiCourrier, "{CEF84D29-8F13-4183-B47E-4D7221E6D525}");
  // The counts' lines, without the addresses.
  virtual std::string TexteResume() = 0;
};

// The counts and the sorted failed addresses that both results carry; their binary form follows
// the sub-results: the two counts, the number of addresses, each address.
class TResultatCompteEnvoiMail : public TResultat
{
  VN_CLASSE(TResultatCompteEnvoiMail, TResultat)
public:
  explicit TResultatCompteEnvoiMail(bool ALiberer = true) : TResultat(ALiberer) {}

  bool EstErreur() override { return FNbEchec != 0; }
  int32_t GetNbSucces() const { return FNbSucces; }
  int32_t GetNbEchec() const { return FNbEchec; }
  const std::set<std::string>& GetDestinatairesEnEchec() const { return FDestinataires; }
  void SetNbSucces(int32_t A) { FNbSucces = A; }
  void SetNbEchec(int32_t A) { FNbEchec = A; }
  void AjouterDestinataireEnEchec(const std::string& AAdresse) { FDestinataires.insert(AAdresse); }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  // The line of the one address, or the heading and one line per address (tab first); nothing
  // without failure.
  std::string LignesDestinataires() const;

  int32_t FNbSucces = 0;
  int32_t FNbEchec = 0;
  std::set<std::string> FDestinataires;
};

class TResultatEnvoiMailServeur : public TResultatCompteEnvoiMail
{
  VN_CLASSE(TResultatEnvoiMailServeur, TResultatCompteEnvoiMail)
public:
  explicit TResultatEnvoiMailServeur(bool ALiberer = true) : TResultatCompteEnvoiMail(ALiberer) {}
  std::string GetMessage() override;
};

// The journal's face of the campaign: its text is that of the result with its sub-results. Apart
// so that the journal's GetMessage and the result's do not meet in one overrider.
class TFaceEvenementEnvoiCourrier : public IEvenementEnvoiCourrier
{
public:
  std::string GetMessage() override { return TexteJournal(); }
  virtual std::string TexteJournal() = 0;
};

// The result's face, for the same reason.
class TFaceResultatEnvoiCourrier : public TResultatCompteEnvoiMail, public IResultatEnvoiCourrierServeur
{
  VN_CLASSE(TFaceResultatEnvoiCourrier, TResultatCompteEnvoiMail, TVia<IResultat, IResultatEnvoiCourrierServeur>,
            IResultatEnvoiCourrierServeur)
public:
  explicit TFaceResultatEnvoiCourrier(bool ALiberer = true) : TResultatCompteEnvoiMail(ALiberer) {}
  std::string GetMessage() override { return MessageResultat(); }
  bool EstAnnulation() override { return TResultat::EstAnnulation(); }
  bool EstErreur() override { return TResultatCompteEnvoiMail::EstErreur(); }
  int32_t GetNombreSousResultats() override { return TResultat::GetNombreSousResultats(); }
  std::vector<IPtr<IResultat>> GetSousResultats() override { return TResultat::GetSousResultats(); }
  std::vector<IPtr<IResultat>> GetTousSousResultats() override { return TResultat::GetTousSousResultats(); }
  std::exception_ptr CreerException() override { return TResultat::CreerException(); }
  void AjouterSousResultat(const IPtr<IResultat>& A) override { TResultat::AjouterSousResultat(A); }
  void AjouterA(const IPtr<IResultat>& A) override { TResultat::AjouterA(A); }
  virtual std::string MessageResultat() = 0;
};

class TResultatEnvoiCourrier : public TFaceResultatEnvoiCourrier, public TFaceEvenementEnvoiCourrier
{
  VN_CLASSE(TResultatEnvoiCourrier, TFaceResultatEnvoiCourrier, TVia<IEvenementJournal, IEvenementEnvoiCourrier>,
            TVia<IFSSerialisableXml, IEvenementEnvoiCourrier>, IEvenementEnvoiCourrier)
public:
  explicit TResultatEnvoiCourrier(bool ALiberer = true) : TFaceResultatEnvoiCourrier(ALiberer) {}

  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TFaceResultatEnvoiCourrier::GetMetaInfoClasse(); }

  uint8_t GetGenreUtilisateur() const { return FGenreUtilisateur; }
  int32_t GetIdentUtilisateur() const { return FIdentUtilisateur; }
  void SetGenreUtilisateur(uint8_t A) { FGenreUtilisateur = A; }
  void SetIdentUtilisateur(int32_t A) { FIdentUtilisateur = A; }

  // The summary, then the address lines when a mail failed.
  std::string MessageResultat() override;
  std::string TexteResume() override;
  // The message and each sub-result's, on lines of their own.
  std::string TexteJournal() override;
  std::string ResumeHtml() override;
  void SerialiserDansXml(xmlNode* AElement) override;
  // Counts and numbers that are not decimal raise EConvertError; an address that does not
  // de-obfuscate raises its error; an error that cannot be read is left out.
  void DeserialiserDepuisXml(const xmlNode* AElement) override;

private:
  uint8_t FGenreUtilisateur = 0;
  int32_t FIdentUtilisateur = 0;
};
