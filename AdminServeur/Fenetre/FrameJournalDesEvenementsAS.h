#pragma once
// The operations journal page of a managed server ("Journal des opérations"): the journal frame
// over the server's own journal, read through its journal provider service, with one check box
// above it for the server's automatic sending of its error reports.
//
//   LConstructeur->DefinirCreateur(psaJournalDesEvenements, CreerInstanciateurJournalDesEvenements);
//   ...
//   auto* LPage = Creer<TFrameJournalDesEvenementsAS>(LFenetre, LServeur, LSessions, LAttente, 2, {"HIST"});
//
// A server without the provider shows an empty journal; one without its administration service
// cannot show the page (the check box's reading raises). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHalvec;
class TVnCheckBox;
struct TypeInstanciateurPageServeurAdministre;

VN_RESOURCESTRING(Frame_JournalEvenementsAS_RS_EnvoiAutomatiqueRapportErreur,
                  "Envoyer automatiquement les rapports d'erreurs du service à VARNETH");
VN_RESOURCESTRING(Frame_JournalEvenementsAS_RS_PerteConnexion, "Connexion interrompue");

class TFrameJournalDesEvenementsAS : public TFrameJournalDesEvenements, public ISourceJournalEvenements
{
  VN_CLASSE(TFrameJournalDesEvenementsAS, TFrameJournalDesEvenements, ISourceJournalEvenements)
public:
  // ARole: which of the server's interlocutors holds the journal (the product's is 2). Empty
  // ACategories: every category. The page is in the entity's refresh list while it lives.
  TFrameJournalDesEvenementsAS(TComponent* AOwner, TGestionServeurAdministre* AEntite, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                               const IPtr<IAttente>& AAttente, uint32_t ARole, std::vector<std::string> ACategories);
  void BeforeDestruction() override;

  // The events again, then the check box from the server.
  void Actualiser() override;

  // ISourceJournalEvenements: no document without the role's interlocutor or its provider.
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override;

  void CaseRapportErreurClick(TObject* ASender);

  TVnCheckBox* CaseRapportErreur() const { return FCaseRapportErreur; }
  const std::vector<std::string>& Categories() const { return FCategories; }
  uint32_t Role() const { return FRole; }

protected:
  void ConstruireFrame() override;
  void CreerControlesSupplementaires() override;

private:
  // The server's setting on the box, silently; a failure reaches the caller.
  void AfficherConfigRapportErreur();

  TGestionServeurAdministre* FEntite = nullptr;  // weak: the entity outlives its pages
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  uint32_t FRole = 0;
  std::vector<std::string> FCategories;
  bool FInscrit = false;  // in the entity's refresh list
  TVnCheckBox* FCaseRapportErreur = nullptr;  // owned by the frame
};

class TInstanciateurJournalDesEvenements : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurJournalDesEvenements, TInstanciateurFrameAS)
public:
  TInstanciateurJournalDesEvenements(TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                     const IPtr<IAttente>& AAttente, uint32_t ARole);
  // "HIST" alone, unless exactly Shift and Ctrl are held at that moment: then every category.
  std::vector<std::string> CategoriesParDefaut() const;
  // A new TFrameJournalDesEvenementsAS for the entity as a managed server; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  uint32_t FRole;
};

// The maker the page engine gets for psaJournalDesEvenements: the row's NumeroJournal is the
// interlocutor's role.
IPtr<IInstanciateurFrameAS> CreerInstanciateurJournalDesEvenements(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                   const TypeInstanciateurPageServeurAdministre& AArguments);
