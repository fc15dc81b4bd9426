#pragma once
// The result of a batch sent over SMTP: accepted and failed mails, the failed recipients, the
// session's errors as sub-results, and the summary shown to the user.
//
//   IPtr<TResultatEnvoiCourriersHtml> R(Creer<TResultatEnvoiCourriersHtml>());
//   R->AjouterSucces();  R->AjouterEchec("550 ...", {"a@ecole.fr"});
//   R->GetMessage();   // "Envoi d'e-mails : 2\r\n\r\nDes e-mails n'ont pas pu être envoyés : 1/2\r\n..."

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Messagerie/I_ResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Serialisation/Resultat.h"

VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_EnvoiEMails_D, "Envoi d'e-mails : %d");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_DontUneCopie_D, "(dont %d copie pour conservation)");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_DontCopies_D, "(dont %d copies pour conservation)");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_Echecs_DD, "Des e-mails n'ont pas pu être envoyés : %d/%d");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_Succes, "L'envoi s'est bien déroulé.");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_UnDestinataire_S, "Le destinataire concerné est %s.");
VN_RESOURCESTRING(ImplResultatEnvoiCourriersHtml_RS_Destinataires, "Les destinataires concernés sont :");

class TResultatEnvoiCourriersHtml : public TResultat, public IResultatEnvoiCourriersHtml
{
  VN_CLASSE(TResultatEnvoiCourriersHtml, TResultat, IResultatEnvoiCourriersHtml)
public:
  explicit TResultatEnvoiCourriersHtml(bool ALiberer = true) : TResultat(ALiberer) {}

  void AjouterSucces() { ++FNbSucces; }
  // A non-empty message becomes an error sub-result.
  void AjouterEchec(const std::string& AMessage, const std::vector<std::string>& ADestinataires);
  void SetAvecCopies(bool AAvecCopies) { FAvecCopies = AAvecCopies; }

  std::string GetMessage() override;
  // A failed mail, or any error among the sub-results: a session that failed before any mail
  // (a test batch that could not connect) is a failure too.
  bool EstErreur() override;

  int32_t GetNbSucces() override { return FNbSucces; }
  int32_t GetNbEchecs() override { return FNbEchecs; }
  std::vector<std::string> GetDestinatairesEnEchec() override { return {FDestinatairesEnEchec.begin(), FDestinatairesEnEchec.end()}; }

  // The sub-results, then the two counts, the failed recipients and the copies flag.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FNbSucces = 0;
  int32_t FNbEchecs = 0;
  std::set<std::string> FDestinatairesEnEchec;
  bool FAvecCopies = false;
};
