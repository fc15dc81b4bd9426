#pragma once
// The operations journal as an attachment of a support request: its current file, all
// categories, as "JournalEvenements.xml". The journal screens create one on their source and
// hand it to the request as its only attachment.
//
//   IPtr<IPieceJointeCourrierAssistance> LPiece(Creer<TPieceJointeJournalEvenement>(LSource));
//   if (LPiece->GetJointe() && LPiece->EcrireDansFlux(LFlux)) ... LPiece->GetNomFichier()

#include "CommunProduits/Fondation/I_PieceJointeCourrierAssistance.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"

VN_RESOURCESTRING(PieceJointeJournalEvenement_RS_JoindreJournalDEvenements, "Joindre le journal d'évènements");
VN_RESOURCESTRING(PieceJointeJournalEvenement_RS_FichierJournalEvenements, "JournalEvenements");

class TPieceJointeJournalEvenement : public TObjetInterfacable, public IPieceJointeCourrierAssistance
{
  VN_CLASSE(TPieceJointeJournalEvenement, TObjetInterfacable, IPieceJointeCourrierAssistance)
public:
  explicit TPieceJointeJournalEvenement(IPtr<ISourceJournalEvenements> ASource) : FSource(std::move(ASource)) {}

  bool GetJointe() override { return FJointe != 0; }
  void SetJointe(bool AValeur) override { FJointe = AValeur ? 1 : 0; }
  bool EstDisponible() override { return true; }
  bool AvecCaseACocher() override { return true; }
  std::string GetLibelle() override { return PieceJointeJournalEvenement_RS_JoindreJournalDEvenements.Texte(); }
  std::string GetNomFichier() override { return PieceJointeJournalEvenement_RS_FichierJournalEvenements.Texte() + ".xml"; }
  // False, without a word, when the journal cannot be read or written: the request then goes
  // without it. The stream may hold part of the document.
  [[nodiscard]] bool EcrireDansFlux(TStream& AFlux) override;

private:
  IPtr<ISourceJournalEvenements> FSource;
  int32_t FJointe = 1;
};
