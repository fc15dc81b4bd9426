#pragma once
// The support request that the console sends, and its run from start to end: the request made
// with the attachments the caller offers, filled from an optional database source, the wizard
// shown, the database zipped into the request's temporary folder when the sender consented to
// it, the request sent, everything freed (the temporary folder with it) whatever the outcome.
//
//   TCourrierAssistanceUtile::Lancer(LInformation, LSessions, LAttente, nullptr,
//                                    {IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeJournalEvenement>(LSource))},
//                                    objSansBaseJointe);
//
// The database goes only after the second step of the wizard, closed with the sender's consent:
// never with objSansBaseJointe, whatever the source says.

#include <functional>
#include <memory>
#include <string>

#include "AdminServeur/Assistance/CourrierAssistance.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"

VN_RESOURCESTRING(Chaine_EnvoiCourrierAssistance_RS_EnvoiEnCours, "Envoi de l'e-mail en cours");
VN_RESOURCESTRING(Chaine_EnvoiCourrierAssistance_RS_AssistantIndisponible,
                  "L'assistant de demande d'assistance n'est pas disponible : la demande ne peut pas être envoyée.");

class TCourrierAssistanceUtile;

// What the second step of the wizard answers.
struct TypeReponseEtape2
{
  // Closed with OK.
  bool Valide = false;
  // The sender allowed the consultation of his data.
  bool Consentement = false;
  // How long the consultation lasts, in days.
  int32_t NbJours = 0;
};

// The wizard's steps as the run shows them, each modal, each writing into the request what the
// sender typed.
class IEtapesCourrierAssistance
{
public:
  virtual ~IEtapesCourrierAssistance() = default;
  // True when closed with OK. AEtapeSuivante: a second step follows.
  virtual bool PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante) = 0;
  virtual TypeReponseEtape2 SecondeEtape(TCourrierAssistanceUtile& ACourrier, TypeOptionBaseJointe AOptionBaseJointe,
                                         const IPtr<IInformationApplication>& AInformationApplication) = 0;
};

// Where the run takes its wizard; the wizard's forms install it at start-up.
using TypeFabriqueEtapesCourrierAssistance = std::function<std::unique_ptr<IEtapesCourrierAssistance>()>;
TypeFabriqueEtapesCourrierAssistance& FabriqueEtapesCourrierAssistance();

class TCourrierAssistanceUtile : public TCourrierAssistance
{
public:
  // The program's sending strategy applies; the attachments are copied in order. Initialiser
  // runs next (CreerCourrierAssistance).
  TCourrierAssistanceUtile(IPtr<IInformationApplication> AInformationApplication, IPtr<ISessionsClientsHttp> ASessionsHttp,
                           IPtr<IAttente> AAttente, IPtr<IInfoBasePourEnvoiAssistance> AInfoBasePourAssistance,
                           const TypePiecesJointesCourrierAssistance& APiecesJointes);

  // The account, the hosting and how to look for database files come from the source; the send
  // shows the wait form "Envoi de l'e-mail en cours".
  void Initialiser() override;
  // The database's version and establishment, from the source, once its path is known.
  void ActualiserVersionBase() override;
  // The zipped copy of the database, from memory or from the database file, written as
  // "<name>.zip" into the temporary folder and attached. Without a copy the request goes without
  // it; a failure to write the file raises.
  void JoindreBase(bool ADepuisMemoire, int32_t ANbJours);

  // One request from start to end, with the wizard of the factory or AEtapes. True when it was
  // sent and its result is not an error; false when the sender cancelled or the send failed.
  static bool Lancer(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                     const IPtr<IAttente>& AAttente, const IPtr<IInfoBasePourEnvoiAssistance>& AInfoBasePourAssistance,
                     const TypePiecesJointesCourrierAssistance& APiecesJointes, TypeOptionBaseJointe AOptionBaseJointe,
                     IEtapesCourrierAssistance* AEtapes = nullptr);

  const IPtr<IInfoBasePourEnvoiAssistance>& InfoBasePourAssistance() const { return FInfoBasePourAssistance; }

protected:
  // The wait form of the send.
  virtual IPtr<IProgression> CreerPatienceEnvoi();

private:
  IPtr<IInfoBasePourEnvoiAssistance> FInfoBasePourAssistance;
};
