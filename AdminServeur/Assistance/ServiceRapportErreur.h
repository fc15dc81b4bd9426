#pragma once
// The report of an unexpected error, sent to the maker's receiver: an XML document
// "RapportErreur" posted on a thread of its own, whose end the main thread notices at idle. The
// sending is fire and forget: neither success nor failure reaches the user, nothing is retried.
//
//   IPtr<TServiceRapportErreur> LService(Creer<TServiceRapportErreur>(LSessions));
//   LService->Envoyer(LRapport);       // returns at once; raises only when the document cannot be made
//
// ModulesAssistance installs it as the sender of the error-report manager, so that the box of an
// unexpected error offers its report button. The address is the development option
// RapportErreurTest.url when active, else the maker's site (HoteSiteEditeur, or the origin of
// VN_URL_ASSISTANCE) with "/rapport-erreur.php"; a machine that names no site sends nothing.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "AdminServeur/Application/GestionRapportErreur.h"
#include "CommunProduits/Serialisation/ServicesThreadSecondaire.h"

inline constexpr const char* CheminRapportErreur = "/rapport-erreur.php";

class TServiceRapportErreur : public TServiceRequeteHttpThreadSecondaire, public IServiceRapportErreur
{
  VN_CLASSE(TServiceRapportErreur, TServiceRequeteHttpThreadSecondaire, IServiceRapportErreur)
public:
  explicit TServiceRapportErreur(IPtr<ISessionsClientsHttp> ASessionsHttp);

  void Envoyer(const TypeRapportErreur& ARapport) override;

  // The document's bytes (UTF-8 with the declaration).
  static std::vector<uint8_t> ConstruireRapport(const TypeRapportErreur& ARapport);
  // Every "<", ">" and "'" becomes a blank, as the receiver wants the comment.
  static std::string NettoyerCommentaire(std::string ACommentaire);
  // The address the report goes to; empty when the machine names none.
  static std::string Url();
  // The platform named in the report for the identity's label ("64bit").
  static std::string Plateforme(const std::string& ALibelleIdentite);

protected:
  void SurReponseHttp(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime, const std::vector<TypeEnteteReponse>& AEntetes,
                      std::exception_ptr AException) override;
  // The answer, whatever it is, is dropped: the report is fire and forget.
  virtual void ExploiterReponse(const std::vector<uint8_t>& AReponse, const std::string& ATypeMime, std::exception_ptr AException);

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
};
