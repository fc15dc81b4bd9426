#pragma once
// What the "Informations sur la base" dialog reads of a database of the product family, and the
// frames that other parts of the console contribute to it. The dialog, the frame of the last
// operations and the summary of the time grid read everything through IGestionAProposBaseHlv;
// for a managed server TGestionAProposBaseAS (AdminServeur/Application) answers it from one
// remote call.
//
//   IPtr<IGestionAProposBaseHlv> LDonnees = ...;
//   for (int32_t i = 1; i <= LDonnees->GetNombreOperations(); ++i)
//     Ajouter(LDonnees->GetDateOperation(i), LDonnees->GetLibelleOperation(i));
//
// The frames of the last operations and of the time grid, and the journal's modal form, belong
// to the database-files and journal parts of the console: each registers its instanciator under
// its interface in the extension registry; without one the dialog leaves that place empty.
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "CommunProduits/Securite/Droits.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Interface.h"

class TComponent;
class TControl;
class TWinControl;

struct IGestionAProposBaseHlv : IInterface
{
  VN_IID(IGestionAProposBaseHlv, "{95965E7A-1E71-4959-A626-0481C7C3F86A}");
  // The identifier of the base, as a text and as a number.
  virtual std::string GetIdentifiantBase() = 0;
  virtual int32_t GetIdentificateurBase() = 0;
  virtual std::string GetCommentaire(bool& ADroitDeModifier) = 0;
  virtual TypeVersion GetVersionFichier() = 0;
  virtual TypeProduitVarneth GetProduitFichier() = 0;
  virtual TypeInfoParametresGrille GetInfoParametresGrille() = 0;
  // The rights of the connected user; nil without a session.
  virtual IPtr<IDroitAdministrationServeur> GetDroitsUtilisateur() = 0;
  // Sends the comment when it differs from the one read; raises the refusal.
  virtual void ModifierCommentaire(const std::string& ACommentaire) = 0;
  // The full path, or the file name alone.
  virtual std::string GetNomBase(bool ACheminComplet) = 0;
  virtual void GetInfosFichier(std::string& AStrTaille, std::string& AStrDateModification, TDateTime& ADateModification) = 0;
  virtual int32_t GetNombreOperations() = 0;
  // A value of the product's own databases; 0 for a managed server.
  virtual int32_t GetComplementOperations() = 0;
  // The operations are numbered from 1; a number out of 1..GetNombreOperations raises
  // EArgumentOutOfRangeException.
  virtual bool GetOperationAutomatique(int32_t ANumero) = 0;
  virtual std::string GetLibelleOperation(int32_t ANumero) = 0;
  virtual std::string GetDateOperation(int32_t ANumero) = 0;
  virtual std::string GetApplicationOperation(int32_t ANumero) = 0;
  // False when the application that made the operation is not known (no product, or an
  // undefined kind).
  virtual bool GetProduitEtGenreOperation(int32_t ANumero, TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenre) = 0;
};

// The two frames that the database-files part of the console shows in the dialog. Each frame is
// made owned by AOwner and parented into AParent (aligned to fill it) by the instanciator, which
// answers the frame, or nil when it makes none.
struct IInstanciateurFramesAProposBase : IInterface
{
  VN_IID(IInstanciateurFramesAProposBase, "{D6AAFC52-119D-4CAD-89D1-F7B048D6EAFC}");
  // The last operations done on the base, under the title ATitre.
  virtual TControl* CreerFrameInformationBase(TComponent* AOwner, TWinControl* AParent, const std::string& ATitre,
                                              const IPtr<IGestionAProposBaseHlv>& ADonnees) = 0;
  // The read-only summary of the time grid.
  virtual TControl* CreerFrameStructureGrille(TComponent* AOwner, TWinControl* AParent, const IPtr<IGestionAProposBaseHlv>& ADonnees) = 0;
};

// The journal's modal form, which the dialog opens when it was given a journal source (an event
// source of the journal part, passed through as it is).
struct IAfficheurJournalAProposBase : IInterface
{
  VN_IID(IAfficheurJournalAProposBase, "{2427BD7D-9906-4763-81ED-A42FB30FB1B4}");
  virtual void AfficherJournal(TComponent* AOwner, const std::string& ATitre, const IPtr<IInterface>& ASourceJournal,
                               const IPtr<IInformationApplication>& AInformation, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                               const IPtr<IAttente>& AAttente) = 0;
};
