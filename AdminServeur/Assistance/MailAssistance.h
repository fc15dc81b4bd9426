#pragma once
// A support request as the maker's assistance web service receives it: addresses, account
// number, product, subject, the HTML body and the files attached, each uploaded first and then
// named in the request by the identifier the service gave it.
//
//   TMailAssistance LMail;
//   LMail.SetSujet("Sauvegardes");
//   LMail.AjouterFichier("/var/log/brevane/rapport.txt");
//   LMail.AjouterFlux("JournalEvenements.xml", LJournal);          // copied: LJournal stays the caller's
//   std::unique_ptr<TJsonObject> LDemande = LMail.JSONValue();      // what is posted
//
// The attachments are kept in the order they were added, and listed in that order.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/I_RefJsonObject.h"
#include "Plateforme/Systeme/Flux.h"

class TPieceJointeAssistance
{
public:
  // From a file: nothing is opened until the content is asked for.
  static std::unique_ptr<TPieceJointeAssistance> CreerPieceJointeAvecChemin(const std::string& ACheminFichier);
  // From a stream, which the attachment takes.
  static std::unique_ptr<TPieceJointeAssistance> CreerPieceJointeAvecFlux(const std::string& ANom, std::unique_ptr<TStream> AFlux);

  const std::string& NomFichier() const { return FNomFichier; }
  void SetNomFichier(const std::string& ANom) { FNomFichier = ANom; }
  const std::string& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const std::string& AIdentifiant) { FIdentifiant = AIdentifiant; }
  const std::string& CheminFichier() const { return FCheminFichier; }

  // The content at position 0, still the attachment's. A file is opened at the first call,
  // for reading, with writers shut out while it is held; a missing or locked file raises the
  // platform's file error.
  TStream& FluxFichier();
  // Closes the content; the next FluxFichier opens the file again (an attachment made from a
  // stream then has none, and raises).
  void LibererFlux() { FFluxFichier.reset(); }
  // The size of the content held, else of the file (which raises when it cannot be read).
  int32_t Taille() const;
  // {"Nom", "Identifiant"}; nil while the service has given no identifier.
  std::unique_ptr<TJsonObject> JSONValue() const;

private:
  TPieceJointeAssistance() = default;

  std::string FNomFichier;
  std::string FIdentifiant;
  std::string FCheminFichier;
  std::unique_ptr<TStream> FFluxFichier;
};

class TMailAssistance
{
public:
  using TypeListePJ = std::vector<std::pair<std::string, std::unique_ptr<TPieceJointeAssistance>>>;

  const std::string& Sujet() const { return FSujet; }
  void SetSujet(const std::string& A) { FSujet = A; }
  const std::string& Produit() const { return FProduit; }
  void SetProduit(const std::string& A) { FProduit = A; }
  const std::string& ClientId() const { return FClientId; }
  void SetClientId(const std::string& A) { FClientId = A; }
  const std::string& Expediteur() const { return FExpediteur; }
  void SetExpediteur(const std::string& A) { FExpediteur = A; }
  const std::string& Destinataire() const { return FDestinataire; }
  void SetDestinataire(const std::string& A) { FDestinataire = A; }
  // The whole HTML page of the request.
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& A) { FDescription = A; }
  // The sizes of the attachments added, in bytes.
  int32_t TailleTotale() const { return FTailleTotale; }
  // The name and attachment pairs, in the order added.
  const TypeListePJ& ListePJ() const { return FListePJ; }

  // A second attachment under a file name already held is discarded and not counted. The file
  // is measured now: one that cannot be read raises the platform's file error.
  void AjouterFichier(const std::string& ACheminFichier);
  // Copies the whole of AStream, wherever it stands.
  void AjouterFlux(const std::string& ANom, TStream& AStream);
  // "AdresseExpediteur", "AdresseDestinataire", "ClientId", "NomProduit", "Sujet", "Corps"
  // and, when an attachment has an identifier, "PiecesJointes".
  std::unique_ptr<TJsonObject> JSONValue() const;

private:
  void Ajouter(std::unique_ptr<TPieceJointeAssistance> APiece);

  std::string FSujet;
  std::string FProduit;
  std::string FClientId;
  std::string FExpediteur;
  std::string FDestinataire;
  std::string FDescription;
  int32_t FTailleTotale = 0;
  TypeListePJ FListePJ;
};
