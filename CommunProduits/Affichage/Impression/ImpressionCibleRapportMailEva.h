#pragma once
// The target that sends a report's documents as letters through the postal-mail service. Each
// document goes to its first recipient: the recipient's postal fields are filled, the country is
// checked against the postage the service offers, and the document is kept as a Base64 PDF. The
// user confirms the pages that will be billed; once the report has archived the documents, one
// manifest per letter is written and handed to the subclass, which speaks to the service.
//
//   class TCibleCourrier : public TCibleRapportMailEva { ... the service operations ... };
//   auto* LCible = Creer<TCibleCourrier>(LRapport);
//   LRapport->ListeCibles()->AjouterCible(LCible, impCibleMaileva);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionCible.h"
#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Affichage/Impression/Type_DestinataireMaileva.h"

VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaFrance, "FRANCE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaAndorre, "ANDORRE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMonaco, "MONACO");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuadeloupe, "GUADELOUPE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuyaneFrancaise, "GUYANE FRANÇAISE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuyane, "GUYANE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaReunion, "RÉUNION");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMartinique, "MARTINIQUE");
VN_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMayotte, "MAYOTTE");

VN_RESOURCESTRING(ImpressionCibleMaileva_RS_CreationFichiers, "Création des fichiers en cours");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_EchecEnvoi,
                  "Veuillez vérifier que tous les destinataires ont une adresse postale complète et que l'archivage des courriers et "
                  "impressions est activé (Paramètres > Communication).");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_TitreEchecEnvoi, "L'envoi via Maileva a échoué.");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_AucunDestinataire, "Il n'y a pas de destinataires pouvant être contactés par Maileva.");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_AucunCourrier, "Aucun courrier à envoyer");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_UnePage_S,
                  "Vous allez envoyer <strong>1</strong> page par Maileva. Cet envoi sera facturé sur la base de l'affranchissement %s.");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_Pages_DS,
                  "Vous allez envoyer <strong>%d</strong> pages par Maileva. Cet envoi sera facturé sur la base de l'affranchissement %s.");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_PagesPorteAdresse,
                  "Certains documents sont au format paysage, Maileva ajoutera des pages porte adresses <strong>facturées</strong> pour "
                  "chaque document au format paysage.");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_ConfirmerEnvoi, "<br />Confirmez-vous l'envoi ?");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_TitreConfirmation, "Envoi par Maileva");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_UnRefuse, "<strong>Le courrier de 1 destinataire ne sera pas envoyé :</strong>");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_Refuses_D, "<strong>Les courriers de %d destinataires ne seront pas envoyés :</strong>");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_PaysHorsAffranchissement, "Pays hors affranchissements disponibles :");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_UnDejaEnvoye,
                  "<strong>Attention un des courriers a déjà été envoyé récemment à Maileva :</strong>");
VN_RESOURCESTRING(ImpressionCibleMaileva_RS_DejaEnvoyes_D,
                  "<strong>Attention certains courriers (%d) ont déjà été envoyés récemment à Maileva :</strong>");

// Why a letter is not sent. The values are the service's: a subclass may record its own kinds
// beside these.
enum TypeRefusEnvoiVersMaileva : int32_t {
  // Before any check.
  remAucunRefus = 100,
  remPaysHorsAffranchissement = 101,
};

// The subclass's link with the service.
struct IContexteEnvoiMaileva : IInterface
{
  VN_IID(IContexteEnvoiMaileva, "{3F0B6C1E-58D2-4A57-9E0F-7C41B2D9A6E3}");
  // True when sending is not possible now; AProbleme says why.
  virtual bool VerifierContexte(std::string& AProbleme) = 0;
};

class TCibleRapportMailEva : public TCibleRapportPDF, public ICibleAvecEnvoiDiffere
{
  VN_CLASSE(TCibleRapportMailEva, TCibleRapportPDF, ICibleAvecEnvoiDiffere)
public:
  explicit TCibleRapportMailEva(TRapport* ARapport);
  void AfterConstruction() override;
  TOptionsCibleMaileva* OptionsMaileva() const { return static_cast<TOptionsCibleMaileva*>(Options()); }

  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCibleMaileva>(); }
  TSize GetTaillePage() override { return TCibleRapportImage::GetTaillePage(); }
  // True when the user confirmed the letters and ValiderEnvoi agreed.
  bool Lancer() override;
  TOptionsCiblePDF* GetOptionsPDF() const override { return FOptionsPDF.get(); }

  // The service's operations.
  virtual void GetIdentifiantPli(std::string& AIdentifiant, TStream& AFlux, const TypeDestinataireMaileva& AChamps) = 0;
  virtual void SignalerRefus(const std::string& AIdentifiant, TypeRefusEnvoiVersMaileva ARefus) = 0;
  // Keyed by submission identifier.
  virtual void EnvoyerManifestes(std::map<std::string, std::vector<uint8_t>>& AManifestes) = 0;
  // After the user confirmed: Lancer's answer.
  virtual bool ValiderEnvoi() = 0;
  virtual int32_t GetIdentifiantLettre(TStream& AFlux) = 0;
  virtual void GetNomLettre(std::string& ANom, TStream& AFlux) = 0;
  virtual void GetContexteEnvoi(IPtr<IContexteEnvoiMaileva>& AContexte) = 0;
  virtual bool PeutEnvoyer();
  virtual void GetDestinatairesDejaEnvoyes(TypeListeDestinatairesCourrier& ADestinataires) = 0;
  void DemarrerEnvoi(const IPtr<IProgression>& AProgression) override = 0;
  virtual bool SansMessageSiAucunCourrier() { return false; }

  // One manifest per letter kept by Lancer; a document whose recipient was refused is signalled.
  void EnvoyerDocuments(const std::string& AUtilisateur, TypeDocumentsArchives& ADocuments) override;

  // ARefus is remAucunRefus when accepted.
  static bool VerifierPays(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva& ARefus);
  void AjouterRefus(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva ARefus);
  bool ChercherRefus(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva& ARefus,
                     TypeDestinataireImpressionCourrier& ATrouve) const;
  int NombreRefuses() const;
  void ViderRefus() { FRefus.clear(); }
  TypeListeDestinatairesCourrier GetRefusesDeType(TypeRefusEnvoiVersMaileva ARefus) const;
  int NombrePaysage() const;
  int NombreAvecPageDeGarde() const;
  std::string GetChaineRefuses() const;
  static std::string GetChaineDestinatairesDejaEnvoyes(const TypeListeDestinatairesCourrier& ADestinataires);

  const TypeListeDestinatairesCourrier& DestinatairesAcceptes() const { return FDestinatairesAcceptes; }
  // Nil outside a confirmed Lancer and its sending.
  const std::vector<std::pair<TypeDestinataireImpressionCourrier, std::string>>* PDFsParDestinataire() const
  {
    return FPDFsParDestinataire ? &*FPDFsParDestinataire : nullptr;
  }

  // The postal settings every letter takes.
  bool FEnCouleur = false;
  bool FRectoVerso = true;
  bool FPND = false;
  bool FAjusterAffranchissement = true;
  TypeAffranchissementMailevaVarneth FAffranchissement = AffranchissementParDefaut;
  // The preview leaves out the envelope window's frame.
  bool FSansCadreApercu = false;

private:
  // The HTML the user confirms.
  std::string TexteConfirmation(int ANbPages, TypeAffranchissementMailevaVarneth AAffranchissement);
  // False when a recipient's postal fields could not be obtained.
  bool PreparerCourriers(int& APagesRefusees, TypeAffranchissementMailevaVarneth& AAffranchissement);

  TypeListeDestinatairesCourrier FDestinatairesAcceptes;
  std::map<TypeRefusEnvoiVersMaileva, TypeListeDestinatairesCourrier> FRefus;
  std::unique_ptr<TOptionsCiblePDF> FOptionsPDF;
  // Recipients compare with Equals, which has no order: a list searched in turn.
  std::optional<std::vector<std::pair<TypeDestinataireImpressionCourrier, std::string>>> FPDFsParDestinataire;
};
