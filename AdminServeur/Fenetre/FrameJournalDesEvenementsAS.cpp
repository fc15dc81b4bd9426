/*
 * Feeds a managed server's own operations journal to the inherited journal frame, with the page
 * itself acting as the journal source. Construction stores the arguments; ConstruireFrame hands
 * them to the base, enters the page in the entity's refresh list and reads the check box, and
 * BeforeDestruction takes the page out again. Journal documents and the error report setting are
 * asked of the server through FEntite at the moment they are needed. The page accepts a null
 * entity: documents then come back empty and the box is left alone. The instanciator at the end
 * keeps the same parameters until a page is wanted.
 */
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"

#include <utility>

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/Operations/SourceJournalDistante.h"
#include "Plateforme/Vcl/Controls.h"

TFrameJournalDesEvenementsAS::TFrameJournalDesEvenementsAS(TComponent* AOwner, TGestionServeurAdministre* AEntite,
                                                           const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                           uint32_t ARole, std::vector<std::string> ACategories)
    : TFrameJournalDesEvenements(AOwner),
      FEntite(AEntite),
      FSessionsHttp(ASessionsHttp),
      FAttente(AAttente),
      FRole(ARole),
      FCategories(std::move(ACategories))
{}

void TFrameJournalDesEvenementsAS::ConstruireFrame()
{
  TFrameJournalDesEvenements::ConstruireFrame();
  SetName("FrameJournalDesEvenementsAS");
  // The page passes itself as the source, so the journal's documents come from GetDocumentJournal
  // and GetDocumentExtraction below.
  Initialiser(IPtr<ISourceJournalEvenements>(static_cast<ISourceJournalEvenements*>(this)), FCategories, TypeDescripteurArticle{},
              FEntite ? FEntite->GetInformationApplication() : nullptr, FSessionsHttp, FAttente);
  if (FEntite) {
    // The flag false picks the normal refresh list; BeforeDestruction must pass the same value to
    // leave the same list.
    FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    FInscrit = true;
  }
  AfficherConfigRapportErreur();
}

void TFrameJournalDesEvenementsAS::CreerControlesSupplementaires()
{
  // Margins are given for 96 dpi and scaled to the frame's density: 4 becomes 6 at 144 dpi.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FCaseRapportErreur = Creer<TVnCheckBox>(this);
  FCaseRapportErreur->SetName("CaseRapportErreur");
  FCaseRapportErreur->SetCaption(Frame_JournalEvenementsAS_RS_EnvoiAutomatiqueRapportErreur.Texte());
  FCaseRapportErreur->SetAlign(alTop);
  FCaseRapportErreur->SetAlignWithMargins(true);
  FCaseRapportErreur->Margins().Definir(D(4), D(4), D(4), D(8));
  FCaseRapportErreur->OnClick = TNotifyEvent(this, &TFrameJournalDesEvenementsAS::CaseRapportErreurClick);
  FCaseRapportErreur->SetParent(this);
}

void TFrameJournalDesEvenementsAS::BeforeDestruction()
{
  // The page leaves the list before the base starts tearing it down, since a refresh reaching it
  // later would call a destroyed object.
  if (FInscrit && FEntite)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  TFrameJournalDesEvenements::BeforeDestruction();
}

void TFrameJournalDesEvenementsAS::Actualiser()
{
  TFrameJournalDesEvenements::Actualiser();
  AfficherConfigRapportErreur();
}

void TFrameJournalDesEvenementsAS::AfficherConfigRapportErreur()
{
  if (!FCaseRapportErreur || !FEntite)
    return;
  // The box is set without its click event; otherwise CaseRapportErreurClick would send the value
  // just read straight back to the server.
  SetCocheSansClic(FCaseRapportErreur, FEntite->GetServiceAdministrationApplicatifServeur()->GetConfigRapportErreur());
}

void TFrameJournalDesEvenementsAS::CaseRapportErreurClick(TObject*)
{
  if (!FEntite)
    return;
  try {
    // The box has already changed when the click arrives, so its present state is the new setting
    // to send.
    FEntite->GetServiceAdministrationApplicatifServeur()->SetConfigRapportErreur(FCaseRapportErreur->GetChecked());
  } catch (const std::exception&) {
    // The box stays as the user left it: the next refresh puts the server's value back.
    (void)AfficherInformation(Frame_JournalEvenementsAS_RS_PerteConnexion.Texte(), "");
  }
}

TDocumentXml TFrameJournalDesEvenementsAS::GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  if (!FEntite)
    return {};
  // The interlocutor is looked up by role for each request and is not kept in the page.
  return DocumentJournalDistant(Interroger<IInterlocuteur>(FEntite->GetInterlocuteurDeRole(FRole)), ACategories, AIndiceJournal);
}

TDocumentXml TFrameJournalDesEvenementsAS::GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur)
{
  if (!FEntite)
    return {};
  return DocumentExtractionDistante(Interroger<IInterlocuteur>(FEntite->GetInterlocuteurDeRole(FRole)), ADescripteur);
}

// ---- The instanciator ---------------------------------------------------------------------------

TInstanciateurJournalDesEvenements::TInstanciateurJournalDesEvenements(TEntiteAdministrable* AEntite,
                                                                       const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                                       const IPtr<IAttente>& AAttente, uint32_t ARole)
    : TInstanciateurFrameAS(AEntite), FSessionsHttp(ASessionsHttp), FAttente(AAttente), FRole(ARole)
{}

std::vector<std::string> TInstanciateurJournalDesEvenements::CategoriesParDefaut() const
{
  // The comparison is for equality, not inclusion: Shift alone, or Shift, Ctrl and Alt together,
  // still gives "HIST".
  if (EtatTouches() == TShiftState{ssShift, ssCtrl})
    return {};
  return {"HIST"};
}

TControl* TInstanciateurJournalDesEvenements::CreerFrame(TComponent* AOwner)
{
  // The cast gives null for an entity that is not a managed server, and the page then stays empty.
  // The keys are read here, when the page is made, not when the instanciator is.
  return Creer<TFrameJournalDesEvenementsAS>(AOwner, dynamic_cast<TGestionServeurAdministre*>(FEntite), FSessionsHttp, FAttente, FRole,
                                             CategoriesParDefaut());
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurJournalDesEvenements(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                   const TypeInstanciateurPageServeurAdministre& AArguments)
{
  IPtr<ISessionsClientsHttp> LSessions = TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true);
  // NumeroJournal passes unchanged as the role: a row with 2 reads the journal of the interlocutor
  // of role 2.
  return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurJournalDesEvenements>(
    AServeur, LSessions, AServeur ? AServeur->GetAttente() : nullptr, static_cast<uint32_t>(AArguments.NumeroJournal)));
}
